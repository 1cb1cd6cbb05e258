/*
 * Keeps the player's progress in each tower and shows a tower's floors as models in one shared
 * scene. Floors form a chain through per_levelid and next_levelid, and a current outpost of 0
 * means the whole tower is passed. Server messages fill PataData, which the level and passed-floor
 * questions read. Entering runs JoinTowerScene, initData and initAllSceneItems, and each model
 * then reports to onInitCreatureFin, whose last call places the floors and hides the loading. The
 * chain questions without a scene argument answer for m_currentsceneId, so it must be set first.
 */
#include "features/campaign/tower/PataManager.h"

#include "battle/flow/BattleManager.h"
#include "core/Global.h"
#include "core/log/LoggerHelper.h"
#include "defs/GameValueDefine.h"
#include "defs/OutPostDefine.h"
#include "defs/ResourceTypeDefine.h"
#include "defs/WndNameDefine.h"
#include "engine/GameObject.h"
#include "features/campaign/FiledManager.h"
#include "features/campaign/tower/FloorPlacement.h"
#include "features/login/loading/LoadingManager.h"
#include "features/mainui/SceneEntry.h"
#include "features/world_map/HeadManager.h"
#include "features/world_map/SceneCameraFocus.h"
#include "features/world_map/SceneHeads.h"
#include "features/world_map/WorldManager.h"
#include "net/NetMsgDispatch.h"
#include "net/NetWorkManager.h"
#include "net/SendRequest.h"
#include "protocol/treasure_outpost_tower.h"
#include "tables/RowIds.h"
#include "tables/RowLookup.h"
#include "tables/map_scene.h"
#include "tables/wild_map.h"
#include "ui/fly/ErrorTips.h"
#include "ui/fly/FlyWordManager.h"
#include "ui/windows/PopWindowManager.h"
#include "world/effect/EffectManager.h"
#include "world/model/BaseModel.h"
#include "world/model/ModelCacheManager.h"
#include "world/scene/SceneManager.h"

#include <algorithm>
#include <limits>
#include <map>

#include <fmt/format.h>

namespace kt {

bool towerIsAllPassed(int32_t sceneId) {
    return Global::use<PataManager>().getPataIsAllPassBySceneId(sceneId);
}

namespace {

constexpr int32_t PATA = static_cast<int32_t>(OutPostDefine::OutPostLevelPlayerType::PATA);
// Reward ids from 1 to the resource bound are resource types; random drops are never resources.
constexpr int32_t RES_TYPE_MIN = 1;
// How many floors each plan shows below the top floor's slot.
constexpr size_t TOP_1_FLOORS = 7;
// This count takes in the top floor itself: eight floors are LP-7 to LP-1 and LPT.
constexpr size_t TOP_2_FLOORS = 8;
// This one leaves the top floor out, as it is added after the window, so up to eight floors are
// shown.
constexpr size_t BUTTOM_FLOORS = 7;

using LoadType = Module::LoadingDefine::LoadingType;

// Null for an id without a row, 0 among them, which lets the chain walks end on a broken link.
const Proto::wild_outpost_protoItem* row(int32_t id) {
    return Proto::findRow<Proto::wild_outpost_proto>(id, Proto::mayLack);
}

// Chain walks stop after as many steps as the table has rows, so a loop in the content ends.
int32_t walkLimit() {
    return Proto::wild_outpost_proto::Instance().Count() + 1;
}

} // namespace

// Data.

void PataData::initData(const qz_net::tower_init_s2c& msg) {
    // The message carries the full list, so towers it no longer names are dropped.
    p_towerdata.clear();
    for (const auto& t : msg.towers) {
        p_towerdata.push_back(PataVo{t.scene_id, t.cur_outpostid});
    }
}

// Changes only a tower already in the list. A scene that initData did not bring is ignored, not
// added.
void PataData::updateData(const qz_net::tower_data& tower) {
    for (auto& vo : p_towerdata) {
        if (vo.p_sceneId == tower.scene_id) {
            vo.p_cur_outpostid = tower.cur_outpostid;
        }
    }
}

// Answers 0 both for a passed tower and for an unknown scene. Where the two must be told apart,
// use getPataIsAllPassBySceneId, which answers false for an unknown one.
int32_t PataData::getCurOutpostIdBySceneId(int32_t sceneId) const {
    for (const auto& vo : p_towerdata) {
        if (vo.p_sceneId == sceneId) {
            return vo.p_cur_outpostid;
        }
    }
    return 0;
}

bool PataData::getPataIsAllPassBySceneId(int32_t sceneId) const {
    for (const auto& vo : p_towerdata) {
        if (vo.p_sceneId == sceneId) {
            return vo.p_cur_outpostid == 0;
        }
    }
    return false;
}

// Packet.

PataPacket::PataPacket(PataManager* mgr) : ManagerPacket(mgr) {
    auto d = QZNetLib::NetMsgDispatch::Instance();
    onErrorTips<qz_net::tower_error_s2c>(m_mgr, m_subs);
    m_subs += d->on(m_mgr, &M::recv_tower_init_s2c);
    m_subs += d->on(m_mgr, &M::recv_tower_cur_id_update_s2c);
    m_subs += d->on(m_mgr, &M::recv_tower_result_s2c);
}

void PataPacket::send_tower_challenge_c2s(int32_t outpostid) {
    sendRequest(qz_net::tower_challenge_c2s(outpostid), true,
                fmt::format("tower: no network manager; floor {} is not challenged", outpostid));
}

// Manager.

PataManager::PataManager() : m_packet(this) {
    registerPataWindows();
}

PataManager::~PataManager() = default;

void PataManager::recv_tower_init_s2c(const qz_net::tower_init_s2c& msg) {
    m_data.initData(msg);
}

void PataManager::recv_tower_cur_id_update_s2c(const qz_net::tower_cur_id_update_s2c& msg) {
    m_data.updateData(msg.tower);
}

void PataManager::recv_tower_result_s2c(const qz_net::tower_result_s2c& msg) {
    // The battle shows the result, so it gets its own copy, which can outlive the message. Without
    // a battle manager the result is dropped.
    if (Global::get<BattleManager>()) {
        Global::get<BattleManager>()->onBattleResultRecv(std::make_shared<qz_net::tower_result_s2c>(msg), true);
    }
}

// The start is the current scene's tower floor with nothing below it. It is 0 if there is none,
// and if several qualify the last one listed counts. Rows whose id is not a decimal number are
// skipped.
int32_t PataManager::getStartoutpostId() const {
    int32_t found = 0;
    Proto::wild_outpost_proto::Instance().ListItem([&](const Proto::wild_outpost_protoItem& r) {
        if (r.player_type == PATA && r.sceneId == m_currentsceneId && r.per_levelid == 0) {
            if (const auto id = Proto::decimalRowId<Proto::wild_outpost_proto>(r.id)) {
                found = *id;
            }
        }
    });
    return found;
}

// The mirror of getStartoutpostId: the floor with nothing above it. A chain that closes into a
// loop has none and gives 0.
int32_t PataManager::getEndoutpostId() const {
    int32_t found = 0;
    Proto::wild_outpost_proto::Instance().ListItem([&](const Proto::wild_outpost_protoItem& r) {
        if (r.player_type == PATA && r.sceneId == m_currentsceneId && r.next_levelid == 0) {
            if (const auto id = Proto::decimalRowId<Proto::wild_outpost_proto>(r.id)) {
                found = *id;
            }
        }
    });
    return found;
}

int32_t PataManager::getLevelByOutpostId(int32_t outpostId) const {
    // A passed tower has 0 as its current outpost, so it counts as standing on the top level.
    if (outpostId == 0) {
        outpostId = getEndoutpostId();
    }
    int32_t id = getStartoutpostId();
    if (id == outpostId) {
        return 1;
    }
    // The loop compares the floor above `id`, so its first answer is already level 2. On a chain
    // 1001, 1002, 1003, asking for 1003 sees 1002 at level 2 and 1003 at level 3. An outpost not
    // on the chain gets one past the last level, here 4.
    int32_t level = 2;
    for (int32_t steps = walkLimit(); steps > 0; --steps, ++level) {
        const auto* r = row(id);
        const int32_t next = r ? r->next_levelid : 0;
        if (next == outpostId || next == 0) {
            return level;
        }
        id = next;
    }
    // Reached only when the walk met neither the outpost nor an end within the limit. The level
    // returned is then just the step count.
    LoggerHelper::ErrorF("tower: the floors of scene {} loop", m_currentsceneId);
    return level;
}

int32_t PataManager::getOutpostIdByLevel(int32_t level) const {
    int32_t id = getStartoutpostId();
    // Needs no walk limit, as `level` bounds the steps. A level of 1 or less gives the start, and
    // one above the top gives 0.
    for (int32_t n = 1; n < level && id != 0; ++n) {
        const auto* r = row(id);
        id = r ? r->next_levelid : 0;
    }
    return id;
}

int32_t PataManager::getCurrentLevel() const {
    return getLevelByOutpostId(m_data.getCurOutpostIdBySceneId(m_currentsceneId));
}

bool PataManager::getoutpostIdIsPass(int32_t outpostId) const {
    // The outpost's own scene picks the tower, so this works for towers other than the current
    // one. A 0 from the lookup, also given for an outpost without a row, answers true at once.
    const auto* own = row(outpostId);
    const int32_t cur = own ? m_data.getCurOutpostIdBySceneId(own->sceneId) : 0;
    if (cur == 0) {
        return true;
    }
    const auto* r = row(cur);
    if (!r) {
        return false;
    }
    // Starts one below the current floor, which is still to be beaten, and goes down until it
    // meets the outpost, the bottom or the step limit.
    int32_t id = r->per_levelid;
    for (int32_t steps = walkLimit(); steps > 0 && id != 0; --steps) {
        if (id == outpostId) {
            return true;
        }
        const auto* below = row(id);
        id = below ? below->per_levelid : 0;
    }
    return false;
}

std::vector<FieldResReward> PataManager::getResRewardById(int32_t outpostId) const {
    // Summed wide and kept within the record's 32 bits, so content with huge counts cannot wrap.
    std::map<int32_t, int64_t> sums;
    Proto::wild_outpost_rewards_proto::Instance().ListItem([&](const Proto::wild_outpost_rewards_protoItem& r) {
        // Only resources are summed: ids above the resource bound are left out, and so are random
        // drops.
        if (r.outpostId == outpostId && r.rewardId >= RES_TYPE_MIN && r.rewardId <= ResourceTypeDefine::MAXVALUE &&
            r.outposttype != static_cast<int32_t>(OutPostDefine::OutPostRewardType::RANDOM)) {
            sums[r.rewardId] += r.rewardcount;
        }
    });
    std::vector<FieldResReward> out;
    for (const auto& [type, sum] : sums) {
        FieldResReward f;
        f.restype = type;
        // Two rewards of 2,000,000,000 add up to 4,000,000,000 and are kept at 2,147,483,647.
        f.resvalue = static_cast<int32_t>(
            std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
        out.push_back(f);
    }
    // The map keeps them by resource type, lowest first.
    return out;
}

// The scene.

PataShowPlan PataManager::getShowPlan(int32_t levelMax, int32_t curLevel) const {
    PataShowPlan plan;
    const int32_t top = getEndoutpostId();
    // How far the current floor is below the top. This distance alone picks the layout: with a top
    // of 20, floor 20 gives Top, 16 to 19 Top_1, 13 to 15 Top_2, and lower ones Buttom.
    const int32_t d = levelMax - curLevel;
    auto tagOf = [](int32_t n) { return "LP" + std::to_string(n); };
    if (d <= 0) {
        plan.posType = PosType::Top;
        plan.cameraPoints = {"CPT"};
        if (top != 0) {
            plan.floors.push_back({top, levelMax, "LPT"});
        }
        return plan;
    }
    if (d <= 7) {
        // The counts keep the current floor in view. Seven floors reach six below the top, enough
        // for a distance of 4, and eight reach seven below, so at a distance of 7 the current
        // floor is the lowest one shown.
        const bool one = d <= 4;
        plan.posType = one ? PosType::Top_1 : PosType::Top_2;
        plan.cameraPoints =
            one ? std::vector<std::string>{"CP-1", "CPT"} : std::vector<std::string>{"CP-2", "CP-1", "CPT"};
        const size_t count = one ? TOP_1_FLOORS : TOP_2_FLOORS;
        // Down from the top floor, then turned round to list the lowest first.
        std::vector<int32_t> ids;
        int32_t id = top;
        // Ends at the bottom of a short tower, at the wanted count, or at the step limit if the
        // content loops.
        for (int32_t steps = walkLimit(); id != 0 && ids.size() < count && steps > 0; --steps) {
            ids.push_back(id);
            const auto* r = row(id);
            id = r ? r->per_levelid : 0;
        }
        std::reverse(ids.begin(), ids.end());
        // With seven floors this is 6, so the tags run from LP-6 at index 0 to LP-1 at index 5,
        // and index 6, the top, takes LPT.
        const int32_t first = static_cast<int32_t>(count) - 1;
        for (size_t i = 0; i < ids.size(); ++i) {
            const bool isTop = i + 1 == ids.size();
            // Counted back from the top: with levelMax 20 and seven floors, index 0 is level 14
            // and index 6 is level 20.
            const int32_t level = levelMax - static_cast<int32_t>(ids.size() - 1 - i);
            plan.floors.push_back({ids[i], level, isTop ? "LPT" : tagOf(static_cast<int32_t>(i) - first)});
        }
        return plan;
    }
    plan.posType = PosType::Buttom;
    plan.cameraPoints = {"CP1", "CP2", "CPT"};
    // The window of seven starts at floor 1, 4, 7, ... so the current floor is among its first three.
    const int32_t s = curLevel <= 1 ? 1 : (curLevel - 1) - ((curLevel - 2) % 3);
    // For current floor 6 the start is 5 - (4 % 3) = 4, so the window covers floors 4 to 10.
    // Current floors 1 to 4 start at 1, and 5 to 7 start at 4.
    int32_t id = getOutpostIdByLevel(s);
    for (int32_t steps = walkLimit(); id != 0 && id != top && plan.floors.size() < BUTTOM_FLOORS && steps > 0;
         --steps) {
        const int32_t i = static_cast<int32_t>(plan.floors.size());
        plan.floors.push_back({id, s + i, tagOf(i + 1)});
        const auto* r = row(id);
        id = r ? r->next_levelid : 0;
    }
    // The top floor is shown above the window in a slot of its own. The loop stops at it, so it is
    // not hung twice.
    if (top != 0) {
        plan.floors.push_back({top, levelMax, "LPT"});
    }
    return plan;
}

engine::GameObject* PataManager::sceneRoot() const {
    return shownSceneRoot();
}

void PataManager::JoinTowerScene(int32_t sceneId) {
    const int32_t before = m_currentsceneId;
    // Set before the scene is entered, because initData reads the chain of this tower when the
    // loading starts. The old value is kept so that a refused entry can put it back.
    m_currentsceneId = sceneId;
    auto self = weakSelf(this);
    SceneEntry entry;
    entry.what = "tower";
    // All towers share this one scene. The `sceneId` passed in only picks which chain of floors is
    // hung in it.
    entry.sceneId = TOWER_SCENE;
    // The scene fills the first half of the loading bar, and onInitCreatureFin fills the rest from
    // 50 to 100.
    entry.progressScale = 0.5;
    entry.started = [self] {
        if (self) {
            self->initData();
        }
    };
    entry.loaded = [self] {
        // The callbacks run later, when the manager may be gone, so each one checks its weak
        // reference first.
        if (!self) {
            return;
        }
        self->initAllSceneItems();
        Global::use<PopWindowManager>().open(WndNameDefine::PATA_UI_WND_NAME, {});
        if (Global::get<WorldManager>()) {
            Global::get<WorldManager>()->callSceneChangedFunc();
        }
    };
    entry.refused = [self, before] {
        if (self) {
            self->m_currentsceneId = before;
        }
    };
    enterScene(std::move(entry));
}

void PataManager::JoinLastTowerScene() {
    // Set when a tower is left, so before the first visit this does nothing.
    if (m_lastsceneId != 0) {
        JoinTowerScene(m_lastsceneId);
    }
}

void PataManager::initData() {
    // A join over a tower still shown gives its floors back first.
    releaseShownFloors();
    m_moveCameraPoses.clear();
    m_startCameraPos = {};
    // These figures are taken once on entering, and the scene keeps using them until the next
    // join.
    m_maxLevelOutpostId = getEndoutpostId();
    m_levelMax = getLevelByOutpostId(m_maxLevelOutpostId);
    m_curLevel = getLevelByOutpostId(m_data.getCurOutpostIdBySceneId(m_currentsceneId));
    m_loadFinCount = 0;
}

// Gives the models back to the cache and empties both lists together, since they are matched by
// index.
void PataManager::releaseShownFloors() {
    for (auto& level : m_showLevels) {
        if (level.p_model) {
            Global::use<ModelCacheManager>().release(level.p_model);
        }
    }
    m_showLevels.clear();
    m_showTags.clear();
    // Model callbacks carry the generation they were asked in. Raising it makes late ones fall
    // through, so they cannot count towards the floors of a newer load.
    ++m_generation;
}

void PataManager::initAllSceneItems() {
    const PataShowPlan plan = getShowPlan(m_levelMax, m_curLevel);
    m_posType = plan.posType;
    std::vector<std::string> missing;
    m_moveCameraPoses = findFloorCameraPoints(sceneRoot(), plan.cameraPoints, "CameraPos/", missing);
    for (const auto& name : missing) {
        LoggerHelper::ErrorF("tower: the scene has no camera point {}", name);
    }
    m_startCameraPos = m_moveCameraPoses.empty() ? PataCameraPoint{} : m_moveCameraPoses.front();

    releaseShownFloors();
    for (const auto& floor : plan.floors) {
        const auto* r = row(floor.outpostId);
        // A floor without a row still asks for model 0 and keeps its place in the lists, so
        // levels, tags and the load count stay in step.
        auto model = Global::use<ModelCacheManager>().loadFromCacheOrCreate(
            r ? r->model_id : 0, World::BaseModel::NO_SCALE, World::BaseModel::ModelType::NORMAL, 0, 0);
        m_showLevels.push_back({floor.outpostId, floor.level, model});
        m_showTags.push_back(floor.tag);
    }
    // With no floor there is no callback that would hide the loading, so it is hidden here.
    if (m_showLevels.empty()) {
        LoggerHelper::ErrorF("tower: scene {} has no floors to show", m_currentsceneId);
        Global::use<LoadingManager>().HideLoading(LoadType::CHANGE_SCENE);
        return;
    }
    auto self = weakSelf(this);
    // Taken after the release above, which raised it. An earlier copy would make each callback of
    // this load look stale.
    const uint32_t gen = m_generation;
    // Models are asked for only once the list is complete. A report can come at once, as for a
    // missing model here, and onInitCreatureFin compares its count with the list's size, so a
    // half-filled list would look finished too early.
    for (size_t i = 0; i < m_showLevels.size(); ++i) {
        const auto& model = m_showLevels[i].p_model;
        if (!model) {
            onInitCreatureFin(i, false);
            continue;
        }
        // Told built or not: a floor that cannot be built must not keep the loading up.
        model->asyncCreateModel([self, gen, i](bool built) {
            if (self && self->m_generation == gen) {
                self->onInitCreatureFin(i, built);
            }
        });
    }
}

void PataManager::onInitCreatureFin(size_t index, bool built) {
    // A model that failed goes back to the cache and its pointer is cleared, so the loop below
    // skips it. The entry stays, which keeps the indices and the total right.
    if (!built && index < m_showLevels.size() && m_showLevels[index].p_model) {
        LoggerHelper::ErrorF("tower: the model of floor {} could not be built", m_showLevels[index].p_outpostid);
        Global::use<ModelCacheManager>().release(m_showLevels[index].p_model);
        m_showLevels[index].p_model.reset();
    }
    ++m_loadFinCount;
    const auto count = static_cast<int32_t>(m_showLevels.size());
    // The third of eight floors gives 50 + 150 / 8 = 68. The count cannot be 0, as an empty list
    // returned before any report.
    Global::use<LoadingManager>().setPercent(50 + (m_loadFinCount * 50) / count);
    // Only the last report goes on, so heads and places are set once, with all models settled.
    if (m_loadFinCount != count) {
        return;
    }
    // It is 0 for a passed tower and shown floors have ids other than 0, so then no floor is
    // marked as current and none gets the effect.
    const int32_t cur = m_data.getCurOutpostIdBySceneId(m_currentsceneId);
    for (size_t i = 0; i < m_showLevels.size(); ++i) {
        const LevelModel& level = m_showLevels[i];
        if (!level.p_model) {
            continue;
        }
        const auto* r = row(level.p_outpostid);
        Global::use<HeadManager>().createPaTaHeader(level.p_model, level.p_level, r ? r->battlelevel : int64_t{0},
                                                    level.p_outpostid == cur);
        if (level.p_outpostid == cur) {
            if (auto fx = Global::use<EffectManager>().createEffectByModel(GameValueDefine::EFFECT_ID_PATA_CREATURE,
                                                                           level.p_model.get(), false)) {
                fx->play(nullptr, 1.0f, 1.0f);
            }
        }
        initPosByTag(level, m_showTags[i]);
    }
    Global::use<LoadingManager>().HideLoading(LoadType::CHANGE_SCENE);
}

void PataManager::initPosByTag(const LevelModel& level, const std::string& tag) {
    // False means only that the slot is missing. The model has been placed where it hangs, so an
    // error in the log is enough.
    if (!placeFloorModel(*level.p_model, sceneRoot(), tag, level.p_outpostid)) {
        LoggerHelper::ErrorF("tower: the scene has no floor slot {}", tag);
    }
}

// Clears what the scene shows and remembers the tower for JoinLastTowerScene. With `isActive`
// false it stops there. Otherwise it also goes on, to the last field if there was one and else to
// the main city.
void PataManager::leaveTowerScene(bool isActive) {
    releaseShownFloors();
    m_moveCameraPoses.clear();
    m_startCameraPos = {};
    m_lastsceneId = m_currentsceneId;
    Global::use<HeadManager>().disposeAll();
    if (!isActive) {
        return;
    }
    if (Global::use<FiledManager>().getLastFieldSceneId() != 0) {
        Global::use<FiledManager>().showLastField();
    } else {
        Global::use<WorldManager>().backToMainCity(true);
    }
}

void PataManager::onClickModel(const LevelModel& levelModel) {
    const int32_t cur = m_data.getCurOutpostIdBySceneId(m_currentsceneId);
    // Only the current floor can be challenged. The test against 0 keeps a passed tower from
    // sending a challenge.
    if (cur != 0 && levelModel.p_outpostid == cur) {
        send_tower_challenge_c2s(cur);
        return;
    }
    // Floors above the current level get one tip and the others the second. In a tower already
    // passed on entering, m_curLevel is the top level, so each floor gets the second.
    Global::use<FlyWordManager>().showSystemTipsWithLanguageKey(
        levelModel.p_level > m_curLevel ? "PATA_LANGUAGE_ERROR_LAST_LEVEL" : "PATA_LANGUAGE_ERROR_FIRST_LEVEL");
}

// Matches the touched object with a model's p_Node. The pointer leads into m_showLevels and is
// good only until the floors are released or rebuilt, so a caller that goes on to change them
// needs a copy.
const LevelModel* PataManager::getLevelByGameObj(const engine::GameObject* go) const {
    if (!go) {
        return nullptr;
    }
    for (const auto& level : m_showLevels) {
        if (level.p_model && level.p_model->p_Node() == go) {
            return &level;
        }
    }
    return nullptr;
}

// Null for a floor that is not shown or whose model failed. It answers the model's p_ModelNode,
// not the p_Node that touches are matched with.
engine::GameObject* PataManager::getTowerByLevelId(int32_t outpostId) const {
    for (const auto& level : m_showLevels) {
        if (level.p_outpostid == outpostId && level.p_model) {
            return level.p_model->p_ModelNode();
        }
    }
    return nullptr;
}

} // namespace kt
