/*
 * Plays a section of guild war fights as a timed show, one room per fight with an attacking and a
 * defending team. showBattle assigns fights to rooms and starts the CLEAR step; the handle's
 * onUpdate then creates the teams, waits for their models and runs the walk, two strikes and the
 * step after each, passing step and progress down to rooms and teams. Damage, health and deaths
 * are read from the fight record. startShowBattle must come first, because it creates the rooms. A
 * team whose role fights on in the same room is kept for the next section; a replaced one is
 * disposed of.
 */
#include "features/guild_war/GuildBattleShowHandle.h"

#include "core/Global.h"
#include "core/log/LoggerHelper.h"
#include "defs/AttrKeyDefine.h"
#include "defs/EmBattleDefine.h"
#include "defs/GameValueDefine.h"
#include "defs/GroupBattleDefine.h"
#include "defs/GuildBattleDefine.h"
#include "defs/LoadingDefine.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Tweens.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "features/login/loading/LoadingManager.h"
#include "features/mainui/SceneEntry.h"
#include "features/world_map/HeadManager.h"
#include "features/world_map/SceneHeads.h"
#include "features/world_map/WorldManager.h"
#include "tables/RowLookup.h"
#include "tables/lord_level.h"
#include "tables/servant_hero.h"
#include "ui/battle/BattleFly.h"
#include "ui/fly/FlyWordManager.h"
#include "world/camera/CameraManager.h"
#include "world/effect/BaseEffect.h"
#include "world/effect/EffectManager.h"
#include "world/model/BaseModel.h"
#include "world/model/ModelCacheManager.h"
#include "world/scene/SceneManager.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace kt {

namespace {

using LT = Module::LoadingDefine::LoadingType;
using S = GuildBattleShowHandle;

engine::GameObject* showRoot() {
    return GuildBattleShowHandle::sceneRoot();
}

engine::GameObject* childOf(engine::GameObject* root, const std::string& path) {
    return root ? root->findChild(path) : nullptr;
}

// A missing object counts as the origin. With (2, 0, 0) and (6, 0, 4) the result is (4, 0, 2).
engine::Vector3 midpoint(engine::GameObject* a, engine::GameObject* b) {
    const engine::Vector3 pa = a ? a->transform()->position() : engine::Vector3{};
    const engine::Vector3 pb = b ? b->transform()->position() : engine::Vector3{};
    return (pa + pb) * 0.5f;
}

// The model of a hero of the fight record: the lord's at the lord's line-up slot, else the
// servant's; 0 without a row.
int32_t heroModelId(const qz_net::g_war_m_hero& hero) {
    // Lord and servant ids are looked up in different tables, so the line-up location decides
    // which one to read. createTeam skips a hero whose model id comes back as 0.
    if (hero.location == EmBattleDefine::LORD_FIELD_ID) {
        if (const auto* row = Proto::findRow<Proto::lord_hero_proto>(hero.hero_protoid, "the lord is not shown")) {
            return row->res_id;
        }
    } else if (const auto* row = Proto::findRowF<Proto::servant_hero_proto>(
                   hero.hero_protoid, "the hero at location {} is not shown", int32_t{hero.location})) {
        return row->resId;
    }
    return 0;
}

} // namespace

// --- Team ---

GuildBattleTeam::GuildBattleTeam(int32_t room, bool isAttack, GuildBattleOverviewBattleVo info, int32_t time)
    : p_id(info.p_roleid), m_room(room), m_isAttack(isAttack), m_info(std::move(info)), m_battleTime(time) {}

GuildBattleTeam::~GuildBattleTeam() {
    // Before the models go: what their teardown calls back must find the team gone.
    endLifetime();
}

engine::GameObject* GuildBattleTeam::root() const {
    return m_root.get();
}

// Takes the side's root from the scene, moves it to the start of its walk and begins loading the
// heroes. Without a root it stops before any model is made; the empty team then counts as ready at
// once, so the other teams are not held up.
void GuildBattleTeam::createTeam() {
    engine::GameObject* scene = showRoot();
    const std::string points = fmt::format("TeamPoints{}", m_room);
    engine::GameObject* team1 = childOf(scene, points + "/Team1");
    engine::GameObject* team2 = childOf(scene, points + "/Team2");
    engine::GameObject* root = m_isAttack ? team1 : team2;
    if (!root) {
        LoggerHelper::ErrorF("guild war show: the scene has no {}/{}; the side is not shown", points,
                             m_isAttack ? "Team1" : "Team2");
        return;
    }
    m_root = root;
    // The positions are read before the root is moved. Only the attacker plays the effect at
    // m_fxPos, and createBattle builds it before the defender, so a room that builds both measures
    // the midpoint with the two roots still at their fighting places.
    m_fxPos = midpoint(team1, team2);
    m_flyPos = midpoint(root->findChild("P4"), root->findChild("P1"));
    m_attackPos = root->transform()->position();
    m_startPos = m_attackPos;
    m_startPos.x += m_isAttack ? ATTACK_MOVE_RANGE : -ATTACK_MOVE_RANGE;
    root->transform()->setPosition(m_startPos);

    for (const auto& hero : m_info.p_heros) {
        const int32_t modelId = heroModelId(hero);
        if (modelId == 0 || !Global::get<ModelCacheManager>()) {
            continue;
        }
        auto model = Global::get<ModelCacheManager>()->loadFromCacheOrCreate(
            modelId, World::BaseModel::NO_SCALE, World::BaseModel::ModelType::GUILD_BATTLE_SHOW, 0, 0);
        if (!model) {
            continue;
        }
        const int32_t location = hero.location;
        model->setDataValue(AttrKeyDefine::ATTR_LOCATION_INDEX, location);
        // Added before loading starts, so IsReady waits for this model too. The list also keeps it
        // alive, which keeps the raw pointers in m_failed and m_dispareList valid until dispose
        // clears all three.
        m_models.push_back(model);
        std::weak_ptr<World::BaseModel> weak = model;
        engine::Ref<engine::GameObject> rootRef = m_root;
        World::BaseModel* raw = model.get();
        // whileAlive ties the callback to the team's lifetime, and the weak pointer lets a
        // released model go instead of being held by its own callback. The raw pointer only serves
        // to identify a failed model.
        model->asyncCreateModel(engine::whileAlive(this, [this, raw, weak, rootRef, location](bool built) {
            if (!built) {
                // A model that could not be built is noted so that IsReady can pass over it;
                // otherwise the show would stay in LOADING.
                m_failed.push_back(raw);
                return;
            }
            auto m = weak.lock();
            if (!m || !rootRef || !m->p_Node()) {
                return;
            }
            engine::GameObject* marker = rootRef->findChild(fmt::format("P{}", location));
            m->p_Node()->setParent(marker ? marker : rootRef.get());
            m->p_Node()->transform()->setLocalPosition({});
            m->p_Node()->transform()->setLocalEulerAngles({});
        }));
    }
    if (Global::get<HeadManager>()) {
        m_header = Global::use<HeadManager>().createGuildBattleShowHeader(m_isAttack, m_info.p_rolename, root);
        if (m_header) {
            m_header->setHpRate(m_info.p_startHpRate);
        }
    }
}

// Called when the same role fights on in the next section: models and header stay, only the record
// changes. The rate the health bar shows now, or 1.0 without a header, goes into the new record
// through adjustHpRate.
void GuildBattleTeam::resetBattleInfo(GuildBattleOverviewBattleVo info, int32_t time) {
    m_info = std::move(info);
    m_isHasCacl = false;
    m_battleTime = time;
    m_info.adjustHpRate(m_header ? m_header->getHpRate() : 1.0f);
}

bool GuildBattleTeam::IsReady() const {
    return std::all_of(m_models.begin(), m_models.end(), [this](const auto& m) {
        const bool failed = std::find(m_failed.begin(), m_failed.end(), m.get()) != m_failed.end();
        return failed || (m->p_Node() != nullptr && !m->IsLoadingModel);
    });
}

bool GuildBattleTeam::isFaded(const World::BaseModel& model) const {
    return std::find(m_dispareList.begin(), m_dispareList.end(), &model) != m_dispareList.end();
}

void GuildBattleTeam::foreachLive(const std::function<void(World::BaseModel&)>& action) {
    // A copy: an action may fade the model it is given.
    const auto models = m_models;
    for (const auto& m : models) {
        if (!isFaded(*m)) {
            action(*m);
        }
    }
}

// Faded models stay in m_models, so onUpdate keeps advancing their fade. The list only keeps them
// out of later actions and makes a second call do nothing.
void GuildBattleTeam::procDispare(World::BaseModel& model) {
    if (isFaded(model)) {
        return;
    }
    m_dispareList.push_back(&model);
    model.setShadowDisplay(false);
    model.SetMaterialEffect(RendererMaterialSetter::MATER_DEADFADE_INDEX, 1.0f, nullptr, "", std::nullopt);
}

void GuildBattleTeam::procDispareAll() {
    foreachLive([this](World::BaseModel& m) { procDispare(m); });
    if (m_header && Global::get<HeadManager>()) {
        Global::use<HeadManager>().dispose(m_header);
    }
    m_header.reset();
}

// Gives the models and the header back to their managers. The destructor does not do so, which is
// why a room calls this before it drops a team.
void GuildBattleTeam::dispose() {
    for (const auto& m : m_models) {
        if (Global::get<ModelCacheManager>()) {
            Global::get<ModelCacheManager>()->release(m);
        }
    }
    m_models.clear();
    m_dispareList.clear();
    m_failed.clear();
    if (m_header && Global::get<HeadManager>()) {
        Global::use<HeadManager>().dispose(m_header);
    }
    m_header.reset();
    if (m_root) {
        // createTeam reads the fighting place from the root itself, so the root has to be back
        // there. Left at the start of the walk, it would give the next team that point as its
        // target.
        m_root->transform()->setPosition(m_attackPos);
    }
}

void GuildBattleTeam::onUpdate(int32_t statu, float rate) {
    const int32_t ms = static_cast<int32_t>(engine::Time::deltaTime() * 1000.0);
    for (const auto& m : m_models) {
        if (m->MaterialSetter) {
            m->MaterialSetter->onUpdate(ms);
        }
    }
    if (statu == S::ATTACK1 || statu == S::ATTACK2) {
        // Ends the walk for this team: resetBattleInfo does not set the flag again, so a team kept
        // for another section stands still through its FORWARD step.
        m_needMove = false;
        // The strike begins on a call with a rate of exactly 0, which also rearms the hit. Once
        // the rate passes 0.5 the hit lands, and m_isHasCacl keeps later frames of the step from
        // repeating it.
        if (rate == 0.0f) {
            m_isHasCacl = false;
            foreachLive([](World::BaseModel& m) { m.simplePlayAction("attack", false, 1.0f); });
        }
        if (rate > 0.5f && !m_isHasCacl) {
            applyHit(statu);
        }
        return;
    }
    if (statu == S::FORWARD && m_needMove) {
        if (m_root) {
            // Quadratic ease-in over the walk.
            const float t = rate * rate;
            // Halfway through the time t is 0.25, so only a quarter of the distance is covered.
            m_root->transform()->setPosition(engine::Vector3::Lerp(m_startPos, m_attackPos, t));
        }
        if (m_header && Global::get<HeadManager>()) {
            Global::use<HeadManager>().updateHeadpos(m_header.get());
        }
    }
}

void GuildBattleTeam::applyHit(int32_t statu) {
    m_isHasCacl = true;
    const bool first = statu == S::ATTACK1;
    // Both teams come here for the same strike, but the room needs the effect once, so the
    // attacker alone creates it.
    if (m_isAttack && Global::get<EffectManager>()) {
        if (auto fx = Global::use<EffectManager>().createWorldEffect(GameValueDefine::EFFECT_ID_GUILD_BATTLESHOW,
                                                                     m_fxPos, {}, true, nullptr)) {
            fx->play(nullptr, 1.0f, 1.0f);
        }
    }
    // The flash comes before the deaths are worked out, so a hero that falls to this hit still
    // flashes.
    foreachLive([](World::BaseModel& m) {
        m.SetMaterialEffect(RendererMaterialSetter::MATER_FLASH_INDEX, 0.1f, nullptr, "",
                            RendererMaterialSetter::DefaltFlashRenderArgs());
    });
    const int64_t damage = first ? m_info.p_damageHalf : m_info.p_damageLast;
    if (Global::get<FlyWordManager>()) {
        // A loss shows as a negative number; none shows as +0 in the gain style.
        Global::use<FlyWordManager>().showBattleFly(
            m_flyPos, BattleFly::BattleFlyType::Damage,
            {damage > 0 ? 1 : 101, damage == INT64_MIN ? INT64_MAX : -damage, 0});
    }
    if (m_header) {
        m_header->setHpRate(first ? m_info.p_halfHpRate : m_info.p_endHpRate);
    }
    // The first hit takes the deaths up to the middle of the fight, the second those up to its
    // full time. With a time of 9 the first limit is 4: a hero dead at 4 falls at the first hit,
    // one dead at 5 at the second.
    const int32_t limit = first ? m_battleTime / 2 : m_battleTime;
    foreachLive([&](World::BaseModel& m) {
        const int32_t location = m.getDataValue(AttrKeyDefine::ATTR_LOCATION_INDEX).toInt32();
        for (const auto& dead : m_info.p_herodeads) {
            if (dead.location == location && limit >= dead.timestamp) {
                procDispare(m);
                break;
            }
        }
    });
    if (!first && m_info.p_straight != 0 && onWinFly) {
        onWinFly(m_room, m_info.p_straight, m_flyPos, m_isAttack, m_info.p_straight_max);
    }
}

// --- Room ---

void GuildBattleRoom::setBattle(GuildBattleOverviewPtr info) {
    // Compares the new fight with the previous one and disposes of a side whose role has changed;
    // a side left in place is reused by createBattle. On a room's first fight there is nothing to
    // compare.
    if (m_battleInfo && info) {
        if (p_attackteam && info->p_attack.p_roleid != m_battleInfo->p_attack.p_roleid) {
            p_attackteam->dispose();
            p_attackteam.reset();
        }
        if (p_defenseteam && info->p_defense.p_roleid != m_battleInfo->p_defense.p_roleid) {
            p_defenseteam->dispose();
            p_defenseteam.reset();
        }
    }
    IsInit = true;
    IsEmpty = false;
    m_battleInfo = std::move(info);
}

void GuildBattleRoom::createBattle() {
    if (!m_battleInfo) {
        return;
    }
    const GuildBattleOverviewVo& info = *m_battleInfo;
    if (p_attackteam) {
        p_attackteam->resetBattleInfo(info.p_attack, info.p_time);
    } else {
        p_attackteam = std::make_unique<GuildBattleTeam>(info.p_room, true, info.p_attack, info.p_time);
        p_attackteam->onWinFly = onWinFly;
        p_attackteam->createTeam();
    }
    if (p_defenseteam) {
        p_defenseteam->resetBattleInfo(info.p_defense, info.p_time);
    } else {
        p_defenseteam = std::make_unique<GuildBattleTeam>(info.p_room, false, info.p_defense, info.p_time);
        p_defenseteam->onWinFly = onWinFly;
        p_defenseteam->createTeam();
    }
}

void GuildBattleRoom::clear() {
    if (p_defenseteam) {
        p_defenseteam->dispose();
    }
    if (p_attackteam) {
        p_attackteam->dispose();
    }
    p_defenseteam.reset();
    p_attackteam.reset();
    IsInit = false;
}

bool GuildBattleRoom::IsReady() const {
    // An empty room has no teams to wait for and must not hold up the others.
    if (IsEmpty) {
        return true;
    }
    return p_attackteam && p_defenseteam && p_attackteam->IsReady() && p_defenseteam->IsReady();
}

void GuildBattleRoom::onUpdate(int32_t statu, float rate) {
    if (!IsInit || IsEmpty) {
        return;
    }
    if (p_attackteam) {
        p_attackteam->onUpdate(statu, rate);
    }
    if (p_defenseteam) {
        p_defenseteam->onUpdate(statu, rate);
    }
}

void GuildBattleRoom::procBattleEnd() {
    if (IsEmpty) {
        return;
    }
    auto end = [](GuildBattleTeam* team) {
        if (!team) {
            return;
        }
        // A team stays on the field only if it won and its streak is not at the maximum: a winner
        // at 2 of 5 stays, one at 5 of 5 fades like a loser.
        const auto& info = team->info();
        if (info.p_result != static_cast<int32_t>(GuildBattleDefine::GUILD_RESULT_TYPE::WIN) ||
            info.p_straight == info.p_straight_max) {
            team->procDispareAll();
        }
    };
    end(p_attackteam.get());
    end(p_defenseteam.get());
}

// --- Handle ---

engine::GameObject* GuildBattleShowHandle::sceneRoot() {
    return Global::get<SceneManager>() ? Global::use<SceneManager>().root() : nullptr;
}

// Step lengths in seconds. The walk takes 0.5 and the four steps after it 1.0 each, so a section
// runs about 4.5 from FORWARD on. LOADING is left when all rooms are ready, not when its time is
// up.
float GuildBattleShowHandle::durationOf(int32_t statu) {
    switch (statu) {
    case CLEAR:
        return 0.1f;
    case LOADING:
    case FORWARD:
        return 0.5f;
    case ATTACK1:
    case CACL1:
    case ATTACK2:
    case CACL2:
        return 1.0f;
    default:
        return 0.0f;
    }
}

void GuildBattleShowHandle::joinScene(std::function<void()> endcall) {
    SceneEntry entry;
    entry.what = "guild war show";
    entry.sceneId = SCENE_ID;
    entry.loaded = [endcall = std::move(endcall)] {
        if (Global::get<LoadingManager>()) {
            Global::use<LoadingManager>().HideLoading(LT::CHANGE_SCENE);
        }
        if (endcall) {
            endcall();
        }
        if (Global::get<WorldManager>()) {
            Global::get<WorldManager>()->callSceneChangedFunc();
        }
    };
    enterScene(std::move(entry));
}

void GuildBattleShowHandle::leaveScene(int32_t groupbattletype, bool isActive) {
    clearBattle();
    if (!isActive) {
        return;
    }
    if (groupbattletype == static_cast<int32_t>(GroupBattleDefine::GroupBattleType::LeagueWar)) {
        if (backToLeagueWarMap) {
            backToLeagueWarMap();
        }
    } else if (backToWarMap) {
        backToWarMap();
    }
}

void GuildBattleShowHandle::clearBattle() {
    if (Global::get<ModelCacheManager>()) {
        Global::get<ModelCacheManager>()->setCachedNum(0);
    }
    if (Global::get<HeadManager>()) {
        Global::use<HeadManager>().disposeAll();
    }
    for (auto& room : m_curshowBattle) {
        room->clear();
    }
    m_curshowBattle.clear();
}

void GuildBattleShowHandle::startShowBattle(const std::vector<GuildBattleOverviewPtr>& battles) {
    if (Global::get<ModelCacheManager>()) {
        Global::get<ModelCacheManager>()->setCachedNum(CACHED_MODEL_NUM);
    }
    for (auto& room : m_curshowBattle) {
        room->clear();
    }
    m_curshowBattle.clear();
    for (int32_t i = 0; i < BATTLE_ROOM_NUM; ++i) {
        auto room = std::make_unique<GuildBattleRoom>();
        // Forwards to the handle's own onWinFly at the moment it fires, so a listener set after
        // the rooms were made is still reached.
        room->onWinFly = [this](int32_t r, int32_t serise, engine::Vector3 pos, bool isAttack, int32_t max) {
            if (onWinFly) {
                onWinFly(r, serise, pos, isAttack, max);
            }
        };
        m_curshowBattle.push_back(std::move(room));
    }
    showBattle(battles);
}

void GuildBattleShowHandle::showBattle(const std::vector<GuildBattleOverviewPtr>& battles) {
    if (m_curshowBattle.size() != static_cast<size_t>(BATTLE_ROOM_NUM)) {
        LoggerHelper::Error("guild war show: a section came before the show was started; it is not shown");
        return;
    }
    std::vector<bool> used(BATTLE_ROOM_NUM, false);
    for (const auto& fight : battles) {
        // Rooms come from the server: one outside the three is dropped.
        if (!fight || fight->p_room < 1 || fight->p_room > BATTLE_ROOM_NUM) {
            LoggerHelper::ErrorF("guild war show: a fight names room {}, which the show does not have",
                                 fight ? fight->p_room : 0);
            continue;
        }
        // Room numbers start at 1 and indexes at 0, so room 3 is index 2. If two fights name the
        // same room, the later one stays in it.
        const size_t i = static_cast<size_t>(fight->p_room - 1);
        m_curshowBattle[i]->setBattle(fight);
        used[i] = true;
    }
    for (size_t i = 0; i < used.size(); ++i) {
        if (!used[i]) {
            m_curshowBattle[i]->setBattleEmpty();
        }
    }
    setStatuStep(CLEAR);
}

void GuildBattleShowHandle::onUpdate() {
    if (p_showStatu == NULL_STATU) {
        return;
    }
    p_stepTime += static_cast<float>(engine::Time::deltaTime());
    const int32_t began = p_showStatu;
    const float d = durationOf(began);
    if (began == CLEAR) {
        if (p_stepTime > d) {
            for (auto& room : m_curshowBattle) {
                if (!room->IsEmpty) {
                    room->createBattle();
                }
            }
            setStatuStep(LOADING);
        }
        return;
    }
    if (began == LOADING) {
        if (std::all_of(m_curshowBattle.begin(), m_curshowBattle.end(), [](const auto& r) { return r->IsReady(); })) {
            setStatuStep(FORWARD);
            for (auto& room : m_curshowBattle) {
                room->onUpdate(FORWARD, 0.0f);
            }
        }
        return;
    }
    if (p_stepTime > d) {
        if (began == CACL2) {
            // Set before the callback, since onSectionEnd may call showBattle, whose CLEAR step
            // would otherwise be overwritten and the next section would not start.
            setStatuStep(NULL_STATU);
            if (onSectionEnd) {
                onSectionEnd();
            }
            return;
        }
        // Adding 1 leads from FORWARD to CACL2 only while the steps are numbered in playing order.
        setStatuStep(began + 1);
        if (p_showStatu == CACL2) {
            // The losers begin to fade as the last step starts, which leaves its 1.0 second for
            // the fade before onSectionEnd.
            procBattleEndShow();
        }
    }
    if (p_showStatu >= FORWARD) {
        // On the frame of a change d still belongs to the step that ended. The teams start a
        // strike only at a rate of exactly 0, so they depend on p_stepTime being 0 when the new
        // step first reaches them.
        const float rate = d > 0.0f ? p_stepTime / d : 0.0f;
        for (auto& room : m_curshowBattle) {
            room->onUpdate(p_showStatu, rate);
        }
    }
}

void GuildBattleShowHandle::procBattleEndShow() {
    for (auto& room : m_curshowBattle) {
        room->procBattleEnd();
    }
}

// --- Win-streak label ---

void GuildBattleShowFly::_Awake() {
    if (engine::GameObject* sp = gameObject()->findChild("SeriseSp")) {
        SeriseSp = sp->GetComponent<engine::ui::UISprite>();
    }
    if (engine::GameObject* lb = gameObject()->findChild("SeriseSp/SeriseLb")) {
        m_seriseLb = lb->GetComponent<engine::ui::UILabel>();
    }
    if (engine::GameObject* max = gameObject()->findChild("MaxSeriseTagSp")) {
        MaxSeriseTagSp = max->GetComponent<engine::ui::UISprite>();
    }
    gameObject()->SetActive(false);
}

void GuildBattleShowFly::playAction(int32_t serise, engine::Vector3 worldPos, bool isAttack, int32_t max_serise) {
    engine::GameObject* go = gameObject();
    go->SetActive(true);
    if (m_seriseLb) {
        m_seriseLb->setText(serise == 1 ? std::string("!") : fmt::format("X{}!", serise));
    }
    if (MaxSeriseTagSp) {
        MaxSeriseTagSp->gameObject()->SetActive(max_serise == serise);
    }
    engine::Vector3 at = go->transform()->position();
    if (Global::get<CameraManager>()) {
        if (auto ui = Global::get<CameraManager>()->worldToUI(worldPos)) {
            at = *ui;
        }
    }
    go->transform()->setPosition(at);
    // The shifts are in local units, so the label is first put at its UI position and then
    // adjusted from the local position that results, with z set to 0.
    engine::Vector3 local = go->transform()->localPosition();
    local.x += isAttack ? ATTACK_SHIFT_X : DEFENSE_SHIFT_X;
    local.y += SHIFT_Y;
    local.z = 0.0f;
    go->transform()->setLocalPosition(local);
    engine::Vector3 to = local;
    to.x += isAttack ? FLY_X : -FLY_X;
    if (auto* move = engine::ui::TweenPosition::begin(go, 0.5f, to)) {
        move->from = local;
        move->method = engine::ui::UITweener::Method::EaseOut;
        move->tweenGroup = 0;
    }
    // The fade follows the move: the label travels for 0.5 seconds, the fade waits those 0.5 and
    // takes 0.5 more, so the object is switched off after about 1 second.
    if (auto* fade = engine::ui::TweenAlpha::begin(go, 0.5f, 0.0f)) {
        fade->from = 1.0f;
        fade->delay = 0.5f;
        fade->tweenGroup = 0;
        engine::Ref<engine::GameObject> self(go);
        fade->setOnFinished([self] {
            if (self) {
                self->SetActive(false);
            }
        });
    }
}

} // namespace kt
