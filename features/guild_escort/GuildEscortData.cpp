/*
 * Holds the vans, crews, teams and counters of the escort and moves each van along a straight
 * route. A van stores the seconds left it was given and the clock reading of that moment, and its
 * place is worked out from that pair whenever it is asked for. The data object owns the vans: it
 * fills them from the server's list, starts their models and destroys them before dropping them.
 * Models load asynchronously, and the van is placed, coloured and given its head once both are
 * accounted for. The route's ends, the player's ids and the requests come from the manager, whose
 * timer drives the movement.
 */
#include "features/guild_escort/GuildEscortData.h"

#include "core/Global.h"
#include "core/log/LoggerHelper.h"
#include "core/util/TimeUtils.h"
#include "core/util/UtilsGame.h"
#include "defs/GameValueDefine.h"
#include "defs/ResourceTypeDefine.h"
#include "engine/GameObject.h"
#include "features/guild_escort/GuildEscortManager.h"
#include "features/world_map/HeadManager.h"
#include "features/world_map/HeadServices.h"
#include "features/world_map/SceneHeads.h"
#include "tables/FixedRows.h"
#include "tables/RowLookup.h"
#include "tables/guild_core.h"
#include "world/model/BaseModel.h"
#include "world/model/ModelCacheManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace kt {

EscortSettings escortSettings() {
    const auto* row = Proto::fixed_rows::GUILD_COMMON_DATA_TIME.find("the escort has no settings");
    if (!row) {
        return {};
    }
    // Filled by position: the order must match the fields of EscortSettings. They share one type,
    // so a swapped pair would still compile.
    return {row->send_goods_times, row->robot_goods_times, row->robot_goods_rate, row->send_goods_time};
}

void GuildEscortCarRoleVo::initData(const qz_net::g_c_role& r) {
    p_roleid = r.roleid;
    p_rolename = r.rolename;
    p_rolelevel = r.rolelevel;
    p_title = r.title;
    p_icon = r.icon;
    p_frame = r.frame;
    p_goods_id = r.goods_id;
}

void GuildEscortTeamVo::initData(const qz_net::g_c_team& team) {
    p_index = team.index;
    p_guildid = team.guildid;
    p_leftRole.initData(team.left_role);
    p_rightRole.initData(team.right_role);
}

// Van.

GuildEscortCarVo::~GuildEscortCarVo() {
    // Before the models go: what their teardown calls back must find the van gone.
    endLifetime();
}

void GuildEscortCarVo::initData(const qz_net::g_cargo& cargo, int64_t nowMs, int32_t sendGoodsTime) {
    p_carId = cargo.id;
    p_guildid = cargo.guildid;
    p_guildname = cargo.guildname;
    m_left_sec = cargo.left_sec;
    // The seconds left and this stamp belong together. Later calls must pass readings of the same
    // clock, or the difference means nothing.
    m_timeStampMs = nowMs;
    escortTimeMs = static_cast<float>(sendGoodsTime) * 1000.0f;
    // Emptied first, so a second call replaces the crew instead of adding to it.
    p_carRole.clear();
    for (const auto& r : cargo.roles) {
        GuildEscortCarRoleVo vo;
        vo.initData(r);
        p_carRole.push_back(vo);
    }
}

bool GuildEscortCarVo::getIsSelfCar(int64_t selfRoleId) const {
    return std::any_of(p_carRole.begin(), p_carRole.end(),
                       [selfRoleId](const GuildEscortCarRoleVo& r) { return r.p_roleid == selfRoleId; });
}

// Sums over the crew, so two members whose goods give the same type end up in one entry. With a
// rate of 25, a member of level 30 and a money count of 100, the share is 0.25 * 100 * 30 = 750;
// another type with a count of 10 gives 2.5, which rounds to 2.
std::map<int32_t, int64_t> GuildEscortCarVo::getRobReward(int32_t robotGoodsRate) const {
    std::map<int32_t, int64_t> out;
    const float rate = static_cast<float>(robotGoodsRate) / 100.0f;
    for (const auto& role : p_carRole) {
        const auto* goods =
            Proto::findRow<Proto::guild_goods_proto>(int64_t{role.p_goods_id}, "its share of the estimate is left out");
        if (!goods) {
            continue;
        }
        // Parallel lists: only the pairs both hold.
        const size_t n = std::min(goods->reward_types.size(), goods->reward_counts.size());
        for (size_t i = 0; i < n; ++i) {
            const int32_t type = goods->reward_types[i];
            float amount = static_cast<float>(goods->reward_counts[i]);
            // Money alone grows with the crew member's level; the other types are taken as listed.
            if (type == ResourceTypeDefine::MONEY) {
                amount *= static_cast<float>(role.p_rolelevel);
            }
            // In single precision, rounded to the nearest with halves to even (the default mode).
            const float share = rate * amount;
            // Just below the largest int64_t. Casting a float beyond that range is undefined, so
            // the share is clamped first, and one that is not finite counts as 0.
            constexpr float LIMIT = 9.0e18f;
            const int64_t whole =
                std::isfinite(share) ? static_cast<int64_t>(std::nearbyint(std::clamp(share, -LIMIT, LIMIT))) : 0;
            out[type] += whole;
        }
    }
    return out;
}

// A van given 90 seconds at stamp 10000 has 90 * 1000 + 10000 - 40000 = 60000 ms left at 40000.
// The product is widened to 64 bits before it can overflow, and a van past its time gives 0, not a
// negative number.
int64_t GuildEscortCarVo::getLeftTimeMs(int64_t nowMs) const {
    return std::max<int64_t>(0, int64_t{m_left_sec} * 1000 + m_timeStampMs - nowMs);
}

float GuildEscortCarVo::routeShare(int64_t nowMs) const {
    if (escortTimeMs <= 0.0f) {
        // No travel time: every van stands at its end.
        return 1.0f;
    }
    // With 600 seconds of travel and 150 left this is (600000 - 150000) / 600000 = 0.75. More time
    // left than the whole journey takes would give a negative share, which the clamp turns into
    // the start of the route.
    const float t = (escortTimeMs - static_cast<float>(getLeftTimeMs(nowMs))) / escortTimeMs;
    return std::clamp(t, 0.0f, 1.0f);
}

// The new pair must be stored before setShouldPos, which reads it. Clearing the end flag lets
// onUpdateMove run again for a van that had already arrived.
void GuildEscortCarVo::updateLeftTime(int32_t seconds, int64_t nowMs) {
    m_left_sec = seconds;
    m_timeStampMs = nowMs;
    setShouldPos();
    p_isEndPos = false;
}

int32_t GuildEscortCarVo::getShowGoodsId() const {
    if (p_carRole.empty()) {
        return 0;
    }
    // Looks at the first two crew members at most; a tie keeps the first one's goods.
    if (p_carRole.size() > 1 && p_carRole[1].p_goods_id > p_carRole[0].p_goods_id) {
        return p_carRole[1].p_goods_id;
    }
    return p_carRole[0].p_goods_id;
}

void GuildEscortCarVo::Create() {
    if (!Global::get<ModelCacheManager>()) {
        LoggerHelper::Error("escort: no model cache; the van is not drawn");
        // Marking it disposable also makes it settled, so the scene's loading does not wait for
        // this van; the manager's update then drops it from the list.
        p_isDispose = true;
        return;
    }
    p_carModel = Global::get<ModelCacheManager>()->loadFromCacheOrCreate(
        GameValueDefine::ITEM_MODEL_GUILDCARD_ID, World::BaseModel::NO_SCALE, World::BaseModel::ModelType::GUILD_ESCORT,
        0, 0);
    const auto* goods =
        Proto::findRowF<Proto::guild_goods_proto>(getShowGoodsId(), "van {} carries no goods model", p_carId);
    if (goods) {
        p_heroModel = Global::get<ModelCacheManager>()->loadFromCacheOrCreate(
            goods->modelId, goods->modelScale, World::BaseModel::ModelType::GUILD_ESCORT, 0, 0);
    }
    // A model that cannot be made counts as loaded, so the scene's loading does not wait for it.
    modelLoadedNum = (p_carModel ? 0 : 1) + (p_heroModel ? 0 : 1);
    // The count starts at one for each missing model. With the hero missing it starts at 1, and
    // the car's callback brings it to 2 and finishes the van.
    for (const auto& model : {p_carModel, p_heroModel}) {
        if (model) {
            // A model that cannot be built counts as loaded all the same.
            model->asyncCreateModel(engine::whileAlive(this, [this](bool) { onCreateModelFin(); }));
        }
    }
    // With neither model made no callback will come, so the van is finished here.
    if (modelLoadedNum >= 2) {
        onCreateAllFin();
    }
}

void GuildEscortCarVo::onCreateModelFin() {
    ++modelLoadedNum;
    // A van destroyed while its models were loading still counts them but is not finished.
    if (modelLoadedNum == 2 && !p_isDestroy) {
        onCreateAllFin();
    }
}

void GuildEscortCarVo::onCreateAllFin() {
    // Set before setShouldPos, which does nothing for a van that is not yet created.
    p_isCreate = true;
    setShouldPos();
    GuildEscortManager& mgr = Global::use<GuildEscortManager>();
    const float heading = UtilsGame::caclLookAtAngleY(mgr.p_startPos, mgr.p_endPos);
    for (const auto& model : {p_carModel, p_heroModel}) {
        if (model && model->p_Node()) {
            model->p_Node()->transform()->setEulerAngles({0.0f, heading, 0.0f});
        }
    }
    // The hero is hung on the car's bone first and zeroed afterwards, because a local position is
    // relative to the parent. From then on moving the car's node carries the hero along.
    if (p_heroModel && p_heroModel->p_Node() && p_carModel && p_carModel->p_ModelNode()) {
        if (engine::GameObject* bone = p_carModel->p_ModelNode()->findChild("Bone005")) {
            p_heroModel->p_Node()->setParent(bone);
            p_heroModel->p_Node()->transform()->setLocalPosition({0, 0, 0});
        }
        p_heroModel->simplePlayAction("biaoche", false, 1.0f);
    }
    setColor();
    if (p_carModel && p_carModel->p_Billboard && Global::get<HeadManager>()) {
        std::vector<EscortCarRole> roles;
        for (const auto& r : p_carRole) {
            roles.push_back({r.p_icon, r.p_frame});
        }
        m_header = Global::use<HeadManager>().createBiaoCheHead(p_carModel->p_Billboard.get(), std::move(roles));
    }
    // The manager turns the camera to the player's own van here, unless the scene is still
    // loading.
    if (getIsSelfCar(mgr.selfRoleId())) {
        mgr.onSelfCarCreate(*this);
    }
}

// Green for the player's own van, red for another guild's, and no outline for a guild mate's. The
// own van is tested first, as it also belongs to the player's guild.
void GuildEscortCarVo::setColor() {
    GuildEscortManager& mgr = Global::use<GuildEscortManager>();
    std::optional<engine::Color> colour;
    if (getIsSelfCar(mgr.selfRoleId())) {
        colour = engine::Color{0.0f, 0.635f, 0.0f, 1.0f};
    } else if (!getIsSameGuild(mgr.myGuildId())) {
        colour = engine::Color{0.84f, 0.0f, 0.0f, 1.0f};
    }
    if (!colour) {
        return;
    }
    for (const auto& model : {p_carModel, p_heroModel}) {
        if (!model) {
            continue;
        }
        // Dividing by the scale offsets the model's size: scale 2 gives a width of 0.001, scale
        // 0.5 gives 0.004.
        const float scale = model->p_Node() ? model->p_Node()->transform()->localScale().x : 1.0f;
        // A model of no size gets the plain width rather than an infinite one.
        const float width = (std::isfinite(scale) && std::fabs(scale) > 1e-6f) ? 0.002f / scale : 0.002f;
        model->SetMaterialEffect(1, MaterRenderJob::INFINITE, nullptr, "click",
                                 std::vector<MaterRenderJob::RenderArg>{
                                     MaterRenderJob::makeArgColor("_OutlineColor", *colour),
                                     MaterRenderJob::RenderArg("_Outline", width, MaterRenderJob::ArgType::Float)});
    }
}

void GuildEscortCarVo::setShouldPos() {
    if (!p_isCreate || p_isDestroy || !p_carModel || !p_carModel->p_Node()) {
        return;
    }
    const GuildEscortManager& mgr = Global::use<GuildEscortManager>();
    const float t = routeShare(TimeUtils::GetTimeStampMS64(true));
    const engine::Vector3 pos = mgr.p_startPos + (mgr.p_endPos - mgr.p_startPos) * t;
    p_carModel->p_Node()->transform()->setPosition(pos);
    if (m_header) {
        m_header->updatePos();
    }
}

// The end flag makes the arrival happen once, not on every tick. The player's own van reports it
// to the server and stays in the list; another van is marked for the manager to drop.
void GuildEscortCarVo::onUpdateMove() {
    if (!p_isCreate || p_isEndPos) {
        return;
    }
    setShouldPos();
    if (getLeftTimeMs(TimeUtils::GetTimeStampMS64(true)) > 0) {
        return;
    }
    p_isEndPos = true;
    GuildEscortManager& mgr = Global::use<GuildEscortManager>();
    if (getIsSelfCar(mgr.selfRoleId())) {
        mgr.send_g_cargo_client_over_c2s();
    } else {
        p_isDispose = true;
    }
}

// The van's destructor does not hand its models back to the cache, so the owner calls this before
// erasing a van. The flag goes up first so that a late model callback cannot finish the van. A
// second call finds the pointers empty and releases nothing.
void GuildEscortCarVo::Destroy() {
    p_isDestroy = true;
    p_isCreate = false;
    for (auto* model : {&p_carModel, &p_heroModel}) {
        if (*model && Global::get<ModelCacheManager>()) {
            Global::get<ModelCacheManager>()->release(*model);
        }
        model->reset();
    }
    if (m_header && Global::get<HeadManager>()) {
        Global::use<HeadManager>().dispose(m_header);
    }
    m_header.reset();
}

bool GuildEscortCarVo::isMyModel(const engine::GameObject* object) const {
    // Without this test a null object would match a model whose node is null.
    if (!object) {
        return false;
    }
    return (p_carModel && p_carModel->p_ModelNode() == object) || (p_heroModel && p_heroModel->p_ModelNode() == object);
}

// Data.

void GuildEscortData::rebuildCars(const std::vector<qz_net::g_cargo>& cargos, bool createModels, int64_t nowMs) {
    // Destroys the old vans, so pointers obtained from getCarById before this call are no longer
    // valid.
    clearAllCar();
    const int32_t sendTime = escortSettings().send_goods_time;
    const bool inEscort = Global::use<GuildEscortManager>().p_isInEscort;
    for (const auto& c : cargos) {
        auto car = std::make_unique<GuildEscortCarVo>();
        car->initData(c, nowMs, sendTime);
        // The van lives on the heap, so this pointer survives both the move into the list and the
        // list's growth.
        GuildEscortCarVo* raw = car.get();
        p_carDatas.push_back(std::move(car));
        if (createModels && inEscort) {
            raw->Create();
        }
    }
}

// An id that is not on the map changes nothing.
void GuildEscortData::deleteMapData(int64_t id) {
    auto it = std::find_if(p_carDatas.begin(), p_carDatas.end(), [id](const auto& c) { return c->p_carId == id; });
    if (it != p_carDatas.end()) {
        (*it)->Destroy();
        p_carDatas.erase(it);
    }
}

void GuildEscortData::clearAllCar() {
    for (auto& c : p_carDatas) {
        c->Destroy();
    }
    p_carDatas.clear();
}

GuildEscortCarVo* GuildEscortData::getCarById(int64_t id) {
    for (auto& c : p_carDatas) {
        if (c->p_carId == id) {
            return c.get();
        }
    }
    return nullptr;
}

// In seconds, unlike the vans' own times: 120 seconds left at time 1000 gives 70 at 1050. The sum
// is made in 64 bits and clamped, so the cast back cannot overflow.
int32_t GuildEscortData::getLeftTime(int32_t now) const {
    const int64_t left = int64_t{m_self_left_sec} + m_self_current_time - now;
    return static_cast<int32_t>(std::clamp<int64_t>(left, 0, std::numeric_limits<int32_t>::max()));
}

// An id alone is not enough: the van must also be in the current list.
bool GuildEscortData::selfCarOnMap() {
    return p_self_cargo_id != 0 && getCarById(p_self_cargo_id) != nullptr;
}

} // namespace kt
