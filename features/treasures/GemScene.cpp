// The treasure outpost scene: entering and leaving it, the layouts of its floors, the reuse of
// floor models between layouts, the plates over the floors, the chosen floor's effect and the
// camera anchors.
#include "features/treasures/GemManager.h"
#include "features/treasures/GemSupport.h"

#include "core/Global.h"
#include "core/log/LoggerHelper.h"
#include "defs/FunctionOpenDefine.h"
#include "defs/GameValueDefine.h"
#include "defs/GemDefine.h"
#include "defs/LoadingDefine.h"
#include "defs/WndNameDefine.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "features/campaign/tower/FloorPlacement.h"
#include "features/login/loading/LoadingManager.h"
#include "features/mainui/SceneEntry.h"
#include "features/player/FunctionOpenManager.h"
#include "features/player/PlayerServices.h"
#include "features/world_map/HeadManager.h"
#include "features/world_map/SceneCameraFocus.h"
#include "features/world_map/SceneHeads.h"
#include "features/world_map/WorldManager.h"
#include "tables/wild_map.h"
#include "ui/windows/PopWindowManager.h"
#include "world/camera/CameraManager.h"
#include "world/effect/BaseEffect.h"
#include "world/effect/EffectManager.h"
#include "world/model/BaseModel.h"
#include "world/model/ModelCacheManager.h"
#include "world/scene/SceneManager.h"

#include <algorithm>

namespace kt {

namespace {

using Kind = GemDefine::GemRobBattleType;

// Every layout in getShowPlan lists this camera anchor, and in the lowest layout it is the only
// one.
constexpr const char* CPT = "CameraPos/CPT";
constexpr int32_t BOTTOM_1_FLOORS = 3;
constexpr int32_t BOTTOM_2_FLOORS = 6;

// Hands a model back to the cache manager; null is accepted because a floor whose model failed to
// build keeps an empty pointer.
void releaseModel(const std::shared_ptr<World::BaseModel>& model) {
    if (model) {
        Global::use<ModelCacheManager>().release(model);
    }
}

} // namespace

engine::GameObject* GemManager::sceneRoot() const {
    return shownSceneRoot();
}

void GemManager::onGoToOutpost(int32_t outpostid) {
    // While the function is locked this shows its tip and stops, before a window is closed or a
    // scene is changed.
    if (!Global::use<FunctionOpenManager>().checkandFlyTip(FunctionOpenDefine::FUNCTION_OPEN_ID_TREASURE)) {
        return;
    }
    Global::use<PopWindowManager>().hide(WndNameDefine::COMMON_DIALOG, {});
    // Inside the scene a new choice only needs another floor layout; from elsewhere the scene has
    // to be loaded first.
    if (Global::use<SceneManager>().SceneId() == TREASURE_SCENE) {
        Global::use<PopWindowManager>().hide(WndNameDefine::GEM_FRAGMENT_NAME, {});
        initModelsAfterChooseOutPost(outpostid);
    } else {
        // The entry closes the fragment window with the others, and opens it again when the scene
        // does not load.
        JoinTowerScene(outpostid);
    }
}

void GemManager::JoinTowerScene(int32_t outpostId) {
    // Kept for the refused callback: with 12 remembered and 15 requested, a refusal puts 12 back.
    const int32_t before = m_lastoutpostId;
    m_lastoutpostId = outpostId;
    // The callbacks run later, so they hold a weak reference and do nothing once the manager is
    // gone.
    auto self = weakSelf(this);
    SceneEntry entry;
    entry.what = "treasures";
    entry.sceneId = TREASURE_SCENE;
    // Scene loading fills the first half of the progress bar; onFloorReady fills the second half,
    // from 50 to 100.
    entry.progressScale = 0.5;
    entry.backWindows = {std::string(WndNameDefine::GEM_FRAGMENT_NAME)};
    entry.loaded = [self] {
        if (!self) {
            return;
        }
        // Tells the next initModelsAfterChooseOutPost that no floors are standing yet, so it
        // neither raises its own loading nor caches old floors.
        self->m_isfirstjoinscene = true;
        Global::use<PopWindowManager>().open(WndNameDefine::GEM_CHALLENGE_UI_NAME, Args{self->m_lastoutpostId});
        if (Global::get<WorldManager>()) {
            Global::get<WorldManager>()->callSceneChangedFunc();
        }
    };
    entry.refused = [self, before] {
        if (self) {
            self->m_lastoutpostId = before;
        }
    };
    enterScene(std::move(entry));
}

void GemManager::JoinLastTowerScene() {
    if (m_lastoutpostId != 0) {
        // The fight just won made the next outpost the one to beat: come back at it.
        if (const auto* last = gemOutpostRow(m_lastoutpostId); last && last->next_levelid != 0 &&
                                                               getOutPostIsOpen(last->next_levelid) &&
                                                               !getOutPostIsChallenged(last->next_levelid)) {
            // Moves on by one outpost at most, and only if the next one exists, is open and has
            // not been challenged. Otherwise the last outpost is entered again.
            m_lastoutpostId = last->next_levelid;
        }
    }
    JoinTowerScene(m_lastoutpostId);
}

GemShowPlan GemManager::getShowPlan(int32_t chooseLevel, int32_t levelMax) const {
    // Picks the layout, its camera anchors and its floors from the distance between the chosen
    // level and the top level. It changes no state, but it reads m_maxLevelOutpostId and
    // m_chooseoutpostId, so buildFloors sets both before calling it.
    GemShowPlan plan;
    const int32_t c = chooseLevel;
    const int32_t L = levelMax;
    const int32_t last = m_maxLevelOutpostId;
    // Names the scene anchor for a floor at zero-based position i. Index 0 gives LP1 in Top, LPM1
    // in MIDDLE, LP-3 in Bottom_1 and LP-6 in Bottom_2; the run's last floor gets LPT in any
    // layout. It captures the plan by reference, so posType must be set before the first call.
    auto tagged = [&](int32_t id, int32_t i) {
        if (id == last) {
            return std::string("LPT");
        }
        switch (plan.posType) {
        case GemPosType::Top:
            return "LP" + std::to_string(i + 1);
        case GemPosType::MIDDLE:
            return "LPM" + std::to_string(i + 1);
        case GemPosType::Bottom_1:
            return "LP" + std::to_string(i - 3);
        case GemPosType::Bottom_2:
            return "LP" + std::to_string(i - 6);
        default:
            return std::string("LPT");
        }
    };
    std::vector<int32_t> ids;
    if (c >= L) {
        // The chosen floor is the last of its run, so that floor is shown alone.
        plan.posType = GemPosType::Bottom;
        plan.cameraPoints = {CPT};
        if (last != 0) {
            ids.push_back(last);
        }
    } else if (c <= 4 || L - c >= SHOWN_FLOORS) {
        const bool top = c <= 4;
        plan.posType = top ? GemPosType::Top : GemPosType::MIDDLE;
        plan.cameraPoints = top ? std::vector<std::string>{"CameraPos/CP1", "CameraPos/CP2", CPT}
                                : std::vector<std::string>{"CameraPos/CPM1", "CameraPos/CPM2", CPT};
        // Groups of three floors start at floors 1, 4, 7, ...
        const int32_t start = c <= 1 ? m_chooseoutpostId : getOutpostIdByLevel(c - ((c - 1) % 3));
        int32_t id = start;
        // The step limit ends the walk even if the next_levelid links form a loop.
        for (int32_t steps = gemOutpostWalkLimit();
             id != 0 && static_cast<int32_t>(ids.size()) < SHOWN_FLOORS && steps > 0; --steps) {
            ids.push_back(id);
            // The run ends here: what follows is the other section's.
            if (id == last) {
                break;
            }
            const auto* r = gemOutpostRow(id);
            // A missing row ends the walk in the same way as a next id of 0.
            id = r ? r->next_levelid : 0;
        }
    } else {
        // Chosen floors one to three levels below the top use the smaller layout; from four levels
        // below, the larger one applies.
        const bool two = L - c >= 4;
        plan.posType = two ? GemPosType::Bottom_2 : GemPosType::Bottom_1;
        plan.cameraPoints = two ? std::vector<std::string>{"CameraPos/CP-2", "CameraPos/CP-1", CPT}
                                : std::vector<std::string>{"CameraPos/CP-1", CPT};
        const int32_t want = two ? BOTTOM_2_FLOORS : BOTTOM_1_FLOORS;
        // Back along the run only: the run may start earlier than the floors wanted.
        int32_t cur = last;
        for (int32_t steps = gemOutpostWalkLimit(); static_cast<int32_t>(ids.size()) < want && steps > 0; --steps) {
            const auto* r = gemOutpostRow(cur);
            const auto* prev = r ? gemOutpostRow(r->per_levelid) : nullptr;
            // Stops at the first missing row or at a change of scene id, which marks the start of
            // the run.
            if (!prev || prev->sceneId != r->sceneId) {
                break;
            }
            ids.push_back(r->per_levelid);
            cur = r->per_levelid;
        }
        // The walk went downwards, so the order is turned round to lowest first. The tags depend
        // on it: in Bottom_1 the indices 0, 1, 2 become LP-3, LP-2, LP-1.
        std::reverse(ids.begin(), ids.end());
    }
    for (size_t i = 0; i < ids.size(); ++i) {
        plan.floors.push_back({ids[i], getLevelByOutpostId(ids[i]), tagged(ids[i], static_cast<int32_t>(i))});
    }
    return plan;
}

int32_t GemManager::getLevelInOwnRun(int32_t outpostId) const {
    // Counts floors from the start of the outpost's own run, beginning at 1: in a run 101, 102,
    // 103 the outpost 103 gives 3. The result is 0 when the links end, a row is missing or the
    // step limit is reached before the outpost is found.
    int32_t cur = getStartoutpostIdByCurrentChooseId(outpostId);
    for (int32_t floor = 1, limit = gemOutpostWalkLimit(); floor <= limit; ++floor) {
        if (cur == outpostId) {
            return floor;
        }
        const auto* r = gemOutpostRow(cur);
        if (!r || r->next_levelid == 0) {
            return 0;
        }
        cur = r->next_levelid;
    }
    return 0;
}

void GemManager::initModelsAfterChooseOutPost(int32_t outpostId) {
    // An id of 0 stands for no particular choice and is replaced by getMaxOutPostId().
    const int32_t chosen = outpostId == 0 ? getMaxOutPostId() : outpostId;
    m_chooseoutpostId = chosen;
    const auto at = std::find_if(m_showLevels.begin(), m_showLevels.end(),
                                 [&](const GemLevelModel& l) { return l.p_outpostid == chosen; });
    // A floor that is already standing usually needs only the effect and the camera moved. The
    // exception is the last shown floor in the Top and MIDDLE layouts, which falls through to a
    // rebuild so that the floors beyond it come into view.
    if (at != m_showLevels.end()) {
        const bool lastShown = at + 1 == m_showLevels.end();
        const bool pages = m_posType == GemPosType::Top || m_posType == GemPosType::MIDDLE;
        if (!lastShown || !pages) {
            moveChooseEffect();
            const int32_t f = at->p_level;
            // The level offset from the lowest shown floor selects the camera. With floors from
            // level 4 in MIDDLE, level 6 has offset 2 and uses CPM1, while level 7 has offset 3
            // and uses CPM2.
            const int32_t m = m_showLevels.front().p_level;
            const bool isLast = chosen == m_maxLevelOutpostId;
            switch (m_posType) {
            case GemPosType::Top:
                moveCameraTo(isLast ? CPT : (f - m >= 3 ? "CameraPos/CP2" : "CameraPos/CP1"));
                break;
            case GemPosType::MIDDLE:
                moveCameraTo(f - m >= 3 ? "CameraPos/CPM2" : "CameraPos/CPM1");
                break;
            case GemPosType::Bottom_1:
                moveCameraTo(isLast ? CPT : "CameraPos/CP-1");
                break;
            case GemPosType::Bottom_2:
                moveCameraTo(isLast ? CPT : (f - m >= 4 ? "CameraPos/CP-1" : "CameraPos/CP-2"));
                break;
            case GemPosType::Bottom:
                moveCameraTo(m_startCameraPos.name);
                break;
            }
            return;
        }
    }
    bool first = false;
    if (m_isfirstjoinscene) {
        m_isfirstjoinscene = false;
        first = true;
    } else {
        Global::use<LoadingManager>().ShowLoading(LoadingType::WIAIACTION);
        // The effect is attached to a floor's model, so it is ended before the models are put
        // aside.
        destroyChooseEffect();
        cacheShownFloors();
    }
    buildFloors(first);
    // Has to follow buildFloors, which chooses m_startCameraPos. If no anchor was found the name
    // is empty and the camera stays where it is.
    moveCameraTo(m_startCameraPos.name);
}

void GemManager::cacheShownFloors() {
    for (auto& level : m_showLevels) {
        // The cache holds one entry per outpost. A second model for the same outpost is released
        // instead of replacing the entry, which would lose the earlier model without handing it
        // back.
        if (m_cacheLevels.count(level.p_outpostid)) {
            releaseModel(level.p_model);
        } else {
            m_cacheLevels[level.p_outpostid] = std::move(level);
        }
    }
    m_showLevels.clear();
    m_showTags.clear();
    for (auto& h : m_ShowHead) {
        if (h.head) {
            // Plates are hidden and kept, not disposed, because onLayoutFinished can show them
            // again for floors that keep their model.
            h.head->setActive(false);
        }
        m_HeaderCache.push_back(std::move(h));
    }
    m_ShowHead.clear();
    // Build callbacks still pending for the old layout carry the earlier number and are ignored by
    // onFloorReady.
    ++m_generation;
}

void GemManager::buildFloors(bool firstBuild) {
    m_buildIsFirst = firstBuild;
    m_moveCameraPoses.clear();
    m_showLevels.clear();
    m_showTags.clear();
    m_startCameraPos = {};
    // The last outpost of the run comes first, since m_levelMax is derived from it and getShowPlan
    // compares both levels.
    m_maxLevelOutpostId = getEndoutpostIdByCurrentChooseId(m_chooseoutpostId);
    m_levelMax = getLevelByOutpostId(m_maxLevelOutpostId);
    m_chooseLevel = getLevelByOutpostId(m_chooseoutpostId);
    m_loadFinCount = 0;

    const GemShowPlan plan = getShowPlan(m_chooseLevel, m_levelMax);
    m_posType = plan.posType;
    // The plan names its anchors with their folder.
    std::vector<std::string> missing;
    m_moveCameraPoses = findFloorCameraPoints(sceneRoot(), plan.cameraPoints, "", missing);
    for (const auto& name : missing) {
        LoggerHelper::ErrorF("treasures: the scene has no camera anchor {}", name);
    }
    // Only anchors that exist in the scene are in this list, so the start falls to the first one
    // found, not necessarily the first one planned.
    if (!m_moveCameraPoses.empty()) {
        m_startCameraPos = m_moveCameraPoses.front();
    }

    // Runs parallel to m_showLevels: entry i tells whether floor i took its model from the
    // previous layout.
    std::vector<bool> reused;
    for (const auto& floor : plan.floors) {
        if (auto hit = m_cacheLevels.find(floor.outpostId); hit != m_cacheLevels.end()) {
            GemLevelModel level = std::move(hit->second);
            level.p_level = floor.level;
            // Taken out of the cache at once, so the release loop below does not hand back a model
            // that is in use again.
            m_cacheLevels.erase(hit);
            m_showLevels.push_back(std::move(level));
            reused.push_back(true);
        } else {
            const auto* r = gemOutpostRow(floor.outpostId);
            auto model = Global::use<ModelCacheManager>().loadFromCacheOrCreate(
                r ? r->model_id : 0, World::BaseModel::NO_SCALE, World::BaseModel::ModelType::NORMAL, 0, 0);
            m_showLevels.push_back({floor.outpostId, floor.level, model});
            reused.push_back(false);
        }
        m_showTags.push_back(floor.tag);
    }
    // Floors of the previous layout that this one does not show go back to the model cache.
    for (auto& [id, level] : m_cacheLevels) {
        releaseModel(level.p_model);
    }
    m_cacheLevels.clear();

    if (m_showLevels.empty()) {
        // With no floors there will be no onFloorReady call to finish the layout, so both loadings
        // are taken down here.
        LoggerHelper::ErrorF("treasures: outpost {} has no floors to show", m_chooseoutpostId);
        Global::use<LoadingManager>().HideLoading(LoadingType::CHANGE_SCENE);
        Global::use<LoadingManager>().HideLoading(LoadingType::WIAIACTION);
        return;
    }
    ++m_generation;
    const uint32_t gen = m_generation;
    // Reporting begins only after m_showLevels is complete, because onFloorReady compares its
    // count with the size of that list; earlier reports could finish the layout after a few
    // floors.
    for (size_t i = 0; i < m_showLevels.size(); ++i) {
        if (reused[i]) {
            onFloorReady(i, true, gen);
        }
    }
    auto self = weakSelf(this);
    for (size_t i = 0; i < m_showLevels.size(); ++i) {
        if (reused[i]) {
            continue;
        }
        // This local copy keeps the model alive during the call, since a failed build resets the
        // pointer stored in m_showLevels.
        const auto model = m_showLevels[i].p_model;
        if (!model) {
            // A floor without a model is still reported, as the layout finishes only when the
            // count reaches the number of floors.
            onFloorReady(i, false, gen);
            continue;
        }
        // Told built or not: a floor that cannot be built must not keep the loading up.
        model->asyncCreateModel([self, gen, i](bool built) {
            if (self) {
                self->onFloorReady(i, built, gen);
            }
        });
    }
}

void GemManager::onFloorReady(size_t index, bool built, uint32_t generation) {
    // Drops reports that belong to a layout since replaced or released; their index would now
    // point at another floor or past the end.
    if (generation != m_generation || index >= m_showLevels.size()) {
        return;
    }
    if (!built && m_showLevels[index].p_model) {
        LoggerHelper::ErrorF("treasures: the model of floor {} could not be built", m_showLevels[index].p_outpostid);
        releaseModel(m_showLevels[index].p_model);
        // Emptied so that the later steps skip this floor. It still counts as finished below, and
        // the other floors are shown.
        m_showLevels[index].p_model.reset();
    }
    ++m_loadFinCount;
    const auto count = static_cast<int32_t>(m_showLevels.size());
    if (m_buildIsFirst) {
        // Integer arithmetic over the second half of the bar: with 7 floors the first report gives
        // 50 + 50 / 7 = 57 and the last gives 100.
        Global::use<LoadingManager>().setPercent(50 + m_loadFinCount * 50 / count);
    }
    if (m_loadFinCount == count) {
        onLayoutFinished();
    }
}

void GemManager::onLayoutFinished() {
    for (size_t i = 0; i < m_showLevels.size(); ++i) {
        const GemLevelModel& level = m_showLevels[i];
        // The model of this floor could not be built or was never made, so it gets no plate,
        // effect or place.
        if (!level.p_model) {
            continue;
        }
        // A plate hidden with the previous layout comes back when its floor kept its model.
        auto hit = std::find_if(m_HeaderCache.begin(), m_HeaderCache.end(), [&](const CachedHead& h) {
            return h.outpostId == level.p_outpostid && h.model.lock() == level.p_model;
        });
        CachedHead shown;
        if (hit != m_HeaderCache.end()) {
            shown = std::move(*hit);
            // Removed from the cache list after the move, so the disposal loop below sees only
            // plates that were not taken back.
            m_HeaderCache.erase(hit);
            if (shown.head) {
                shown.head->setActive(true);
            }
        } else {
            const auto* r = gemOutpostRow(level.p_outpostid);
            // The plate records its outpost and its model, the two values compared above when a
            // later layout looks for a plate to bring back.
            shown = {level.p_outpostid, level.p_model,
                     Global::use<HeadManager>().createTreasureHeader(
                         level.p_model, level.p_level, r ? r->battlelevel : int64_t{0}, level.p_outpostid)};
        }
        if (level.p_outpostid == m_chooseoutpostId) {
            destroyChooseEffect();
            m_chooseeffect = Global::use<EffectManager>().createEffectByModel(GameValueDefine::EFFECT_ID_PATA_CREATURE,
                                                                              level.p_model.get(), false);
            if (m_chooseeffect) {
                m_chooseeffect->play(nullptr, 1.0f, 1.0f);
            }
        }
        placeFloor(level, m_showTags[i]);
        // The plate is positioned after the floor has been placed, because its position depends on
        // where the model stands.
        if (shown.head) {
            Global::use<HeadManager>().updateHeadpos(shown.head.get());
        }
        m_ShowHead.push_back(std::move(shown));
    }
    // The other hidden plates belonged to floors whose models went back to the cache.
    for (auto& h : m_HeaderCache) {
        if (h.head) {
            Global::use<HeadManager>().dispose(h.head);
        }
    }
    m_HeaderCache.clear();
    // Either loading may be up, from the scene change or from a new layout inside the scene, so
    // both are hidden.
    Global::use<LoadingManager>().HideLoading(LoadingType::CHANGE_SCENE);
    Global::use<LoadingManager>().HideLoading(LoadingType::WIAIACTION);
}

void GemManager::placeFloor(const GemLevelModel& level, const std::string& tag) {
    // Dereferences the model, so callers must leave out floors without one, as onLayoutFinished
    // does. A missing anchor is only logged.
    if (!placeFloorModel(*level.p_model, sceneRoot(), tag, level.p_outpostid)) {
        LoggerHelper::ErrorF("treasures: the scene has no floor anchor LevelPos/{}", tag);
    }
}

void GemManager::moveChooseEffect() {
    // Used when the floors stay and only the choice changes. The old effect goes first, so a
    // chosen floor whose model node is not there leaves no effect showing.
    destroyChooseEffect();
    for (const auto& level : m_showLevels) {
        if (level.p_outpostid == m_chooseoutpostId && level.p_model && level.p_model->p_ModelNode()) {
            m_chooseeffect = Global::use<EffectManager>().createEffectByModel(GameValueDefine::EFFECT_ID_PATA_CREATURE,
                                                                              level.p_model.get(), false);
            if (m_chooseeffect) {
                m_chooseeffect->play(nullptr, 1.0f, 1.0f);
            }
            return;
        }
    }
}

void GemManager::destroyChooseEffect() {
    // Does nothing without an effect, which lets callers use it before creating one as well as
    // during cleanup.
    if (m_chooseeffect) {
        m_chooseeffect->endAndDispose();
        m_chooseeffect.reset();
    }
}

void GemManager::moveCameraTo(const std::string& anchor) {
    // The start position has an empty name when the layout found no camera anchor.
    if (anchor.empty()) {
        return;
    }
    engine::GameObject* root = sceneRoot();
    engine::Transform* t = root ? root->transform()->Find(anchor) : nullptr;
    engine::Camera* cam = gemWorldCamera();
    if (!t || !cam) {
        if (!t) {
            LoggerHelper::ErrorF("treasures: the scene has no camera anchor {}", anchor);
        }
        return;
    }
    // Recorded only once the anchor and the camera are both known, so it names the last anchor the
    // camera really moved to.
    m_cameraAt = anchor;
    cam->transform()->setPosition(t->position());
    cam->transform()->setEulerAngles(t->eulerAngles());
    // The plates are updated after the camera has its new position and angles, so that they match
    // the new view.
    Global::use<HeadManager>().update();
}

void GemManager::releaseAllFloors() {
    for (auto& level : m_showLevels) {
        releaseModel(level.p_model);
    }
    // Floors set aside for reuse hold models as well, so both collections are handed back before
    // they are cleared.
    for (auto& [id, level] : m_cacheLevels) {
        releaseModel(level.p_model);
    }
    m_showLevels.clear();
    m_showTags.clear();
    m_cacheLevels.clear();
    // Makes onFloorReady ignore builds that are still running for the released floors.
    ++m_generation;
}

void GemManager::leaveTowerScene(bool isActive, bool isfromui) {
    releaseAllFloors();
    m_startCameraPos = {};
    m_moveCameraPoses.clear();
    m_cameraAt.clear();
    destroyChooseEffect();
    Global::use<HeadManager>().disposeAll();
    // disposeAll has already dealt with the plates, so these lists only drop their entries.
    m_ShowHead.clear();
    m_HeaderCache.clear();
    // An inactive leave ends after the cleanup: no window is queued and the city is not loaded.
    if (!isActive) {
        return;
    }
    if (isfromui && m_robbattledata.p_battletype == static_cast<int32_t>(Kind::TREASUREOUTPOST)) {
        // Reset so that the fragment window is brought back once for this battle, not again on a
        // later leave.
        m_robbattledata.p_battletype = static_cast<int32_t>(Kind::NULL_);
        // The ids are copied into the callback, so later changes to m_robbattledata do not affect
        // what the window opens with.
        const Args back{m_robbattledata.p_targetid, m_robbattledata.p_enemyRoleId, m_robbattledata.p_chip_protoid};
        // Registered before backToMainCity below, so that the callback is in place when the scene
        // changes.
        PlayerHooks::call(
            "scene change", &PlayerServices::addSceneChangedFunc,
            [back] { Global::use<PopWindowManager>().open(WndNameDefine::GEM_FRAGMENT_NAME, back); },
            SceneCallPriority::BACK_WND);
    }
    if (Global::get<WorldManager>()) {
        Global::use<WorldManager>().backToMainCity(true);
    } else {
        LoggerHelper::Error("treasures: no world manager; leaving the outpost scene stays where it is");
    }
}

void GemManager::onClickModel(const GemLevelModel& model) {
    Global::use<PopWindowManager>().open(WndNameDefine::FIELD_REWARD, Args{model.p_outpostid});
}

const GemLevelModel* GemManager::getLevelByGameObj(const engine::GameObject* go) const {
    if (!go) {
        return nullptr;
    }
    for (const auto& level : m_showLevels) {
        // Only a floor's own node matches, not an object beneath it. The returned pointer refers
        // into m_showLevels and must not be kept across a new layout or a leave.
        if (level.p_model && level.p_model->p_Node() == go) {
            return &level;
        }
    }
    return nullptr;
}

} // namespace kt
