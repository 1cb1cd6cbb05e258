/*
 * Runs the map in the city scene. The initial setup reads scene anchors into location and area
 * tables; building the map then puts building objects, guardians and area markers on those anchors
 * and places the camera. Guardians must be requested through preLoadModels before CreateBuildings,
 * which positions just the models already in the list. Taps are matched against those objects,
 * while the camera reports its view back through ChangeMapShowModel, which swaps the interface and
 * may start a guardian's end. Building events reach the objects by location id, and Update
 * advances the camera and the clouds until tear-down.
 */
#include "features/city/map/BuildingMapControl.h"

#include "core/EventCenterManager.h"
#include "core/Global.h"
#include "core/log/LoggerHelper.h"
#include "defs/WndNameDefine.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Instantiate.h"
#include "features/city/CityEvents.h"
#include "features/city/map/AreaUnlockManager.h"
#include "features/city/map/BaseBuildingObject.h"
#include "features/city/map/CityMapRecords.h"
#include "features/city/map/CloudControler.h"
#include "tables/FixedRows.h"
#include "tables/RowIds.h"
#include "tables/RowLookup.h"
#include "tables/city_building.h"
#include "tables/wild_map.h"
#include "ui/windows/PopWindowManager.h"
#include "ui/windows/UIServices.h"
#include "world/action/ActionController.h"
#include "world/camera/CameraManager.h"
#include "world/model/BaseModel.h"
#include "world/model/ModelCacheManager.h"

#include <algorithm>

namespace kt {

using engine::GameObject;
using engine::Vector3;
using ET = EventCenterType;

namespace {

// The slot is created on first use and shared by the whole program. CreateBuildings and init fill
// it, and tear-down empties it, so readers have to expect null.
engine::Ref<BuildingMapControl>& currentSlot() {
    static engine::Ref<BuildingMapControl> slot;
    return slot;
}

// A missing object is logged and comes back as an empty reference, so setup goes on and later code
// has to test for null. A null parent also counts as missing: without "Cloud", both "Cloud" and
// its "lockparent" are reported.
engine::Ref<GameObject> child(GameObject* parent, std::string_view name) {
    GameObject* go = parent ? parent->findChild(name) : nullptr;
    if (!go) {
        LoggerHelper::ErrorF("city map: no \"{}\" in the city scene", name);
    }
    return engine::Ref<GameObject>(go);
}

// Climbs from the tapped object through its parents, so a hit on a nested part counts for the
// whole model. The object itself counts as inside, and a null on either side gives false.
bool isWithin(const GameObject* go, const GameObject* root) {
    for (const GameObject* at = go; at; at = at->parent()) {
        if (at == root) {
            return true;
        }
    }
    return false;
}

void openWnd(std::string_view name, const Args& args) {
    if (Global::get<PopWindowManager>()) {
        Global::get<PopWindowManager>()->open(name, args);
    }
}

} // namespace

BuildingMapControl::BuildingMapControl() = default;

BuildingMapControl::~BuildingMapControl() = default;

BuildingMapControl* BuildingMapControl::current() {
    return currentSlot().get();
}

// Without an assigned root, the root is taken to be two levels above this object. If either level
// is absent the result is null, which child() then reports for the name being looked up.
GameObject* BuildingMapControl::cityThingGo() const {
    if (m_cityThing) {
        return m_cityThing.get();
    }
    GameObject* panel = gameObject();
    GameObject* ui3d = panel ? panel->parent() : nullptr;
    return ui3d ? ui3d->parent() : nullptr;
}

// The position is a world position, and the angles are the camera's, as copied in CreateBuildings,
// so whatever is placed here has the same tilt as the view.
void BuildingMapControl::placeTransform(engine::Transform* t, Vector3 pos) const {
    t->setPosition(pos);
    t->setEulerAngles(m_mapAngles);
    t->setLocalScale({m_buildingscale, m_buildingscale, m_buildingscale});
}

// Runs once, from the first CreateBuildings. It caches the templates and the anchor positions, so
// anchors moved afterwards have no effect on where objects are placed.
void BuildingMapControl::init() {
    currentSlot() = engine::Ref<BuildingMapControl>(this);
    GameObject* self = gameObject();
    m_buildparentform = child(self, "buildparent");
    m_areaposform = child(self, "AreaPos");
    m_buildingposform = child(self, "BuildingPos");
    m_lockposform = child(self, "LockPos");
    m_cloudform = child(self, "Cloud");
    m_lockform = child(m_cloudform.get(), "lockparent");
    m_buildGo = child(self, "buildcell");
    m_lockGo = child(self, "lockcell");
    m_willunlockGo = child(self, "lockEffectcell");
    m_guiderow = child(self, "guiderow");
    m_buildings.clear();
    m_locks.clear();
    m_willunlocks.clear();

    const auto* scaleRow =
        Proto::fixed_rows::BUILDING_COMMON_VALUE_BUILDING_CALSE.find("building objects keep scale 1");
    // The table holds a percentage: a first value of 150 gives a scale of 1.5. With no row or an
    // empty one, the scale is left as it was.
    if (scaleRow && !scaleRow->values.empty()) {
        m_buildingscale = static_cast<float>(scaleRow->values[0]) / 100.0f;
    } else if (scaleRow) {
        LoggerHelper::ErrorF("table build_com_proto row {} has no values: building objects keep scale 1",
                             Proto::fixed_rows::BUILDING_COMMON_VALUE_BUILDING_CALSE.key);
    }
    if (m_guiderow) {
        engine::Transform* t = m_guiderow->transform();
        t->setLocalScale({m_buildingscale, m_buildingscale, m_buildingscale});
        t->setEulerAngles(m_mapAngles);
        m_guiderow->SetActive(false);
    }
    m_modelparent = child(cityThingGo(), "ModelParent");

    m_buildpos.clear();
    Proto::build_pos_proto::Instance().ListItem([&](const Proto::build_pos_protoItem& row) {
        // Rows whose id cannot be read as a number are skipped.
        const auto posId = Proto::decimalRowId<Proto::build_pos_proto>(row.id);
        if (!posId) {
            return;
        }
        const int32_t id = *posId;
        GameObject* anchor =
            m_buildingposform ? m_buildingposform->findChild("BuildPos_" + std::to_string(id)) : nullptr;
        if (!anchor) {
            // The location stays off the map rather than standing at the origin.
            LoggerHelper::ErrorF("city map: location {} has no anchor \"BuildPos_{}\"", id, id);
            return;
        }
        m_buildpos.put(id, anchor->transform()->position());
    });
    m_lockpos.clear();
    Proto::build_area_proto::Instance().ListItem([&](const Proto::build_area_protoItem& row) {
        const auto areaId = Proto::decimalRowId<Proto::build_area_proto>(row.id);
        if (!areaId) {
            return;
        }
        const int32_t id = *areaId;
        // A missing lock anchor is not reported here, because an area may never need a marker;
        // placeMarker logs it when one is asked for.
        if (GameObject* anchor =
                m_lockposform ? m_lockposform->findChildExact("LockPos_" + std::to_string(id)) : nullptr) {
            m_lockpos.put(id, anchor->transform()->position());
        }
    });
    m_isInit = true;
}

// ---------------------------------------------------------------- guardians

void BuildingMapControl::createGuardian(int32_t area) {
    // Two rows are needed: the outpost row names the model and the area row gives its scale. If
    // either is missing the area simply has no guardian.
    const int32_t outpost = citytables::areaOutpost(area);
    const auto* op = Proto::findRowF<Proto::wild_outpost_proto>(outpost, "area {} gets no guardian", area);
    const auto* ar = Proto::findRow<Proto::build_area_proto>(area, "the area gets no guardian");
    if (!op || !ar) {
        return;
    }
    if (!Global::get<ModelCacheManager>()) {
        LoggerHelper::ErrorF("city map: no model cache for the guardian of area {}", area);
        return;
    }
    // The scale is stored in percent, so 120 becomes 1.2.
    auto model = Global::get<ModelCacheManager>()->loadFromCacheOrCreate(
        op->model_id, static_cast<float>(ar->model_scale) / 100.0f, World::BaseModel::ModelType::BATTLE, 0, 0);
    if (!model) {
        return;
    }
    m_models.push_back({area, BuildingDefine::BuildingAreaModelType::ROLE_MODEL, std::move(model)});
}

// Requests the guardians and calls endcall once every request has answered, whether it succeeded
// or not. With nothing to load, endcall runs before this method returns and progress is not
// called.
void BuildingMapControl::preLoadModels(bool /*isfirstJoin*/, int32_t lastmapstate, int32_t lastareaId,
                                       std::function<void()> endcall, std::function<void(float)> progress) {
    // Models from an earlier call go back to the cache first, so the list and the total below
    // count this call's guardians alone.
    releaseModels();
    const int32_t current = Global::use<AreaUnlockManager>().getCurrentArea();
    if (cityarea::getIsHaveLockArea() && current != 0) {
        createGuardian(current);
    }
    // The comparison with the current area keeps one area from getting two guardians, so the list
    // holds at most two models.
    if (lastmapstate == static_cast<int32_t>(MapState::OUTPOST) && lastareaId != 0 && lastareaId != current &&
        cityarea::getIsUnLockAtArea(lastareaId)) {
        // The player won that area's battle before coming back: its guardian has its end to play.
        createGuardian(lastareaId);
    }
    m_finishfunc = std::move(endcall);
    m_progressfunc = std::move(progress);
    if (m_models.empty()) {
        // The callback is moved out of the member before it runs, so it may start another load
        // without its new callback being wiped afterwards. The explicit null is needed because a
        // moved-from std::function has no guaranteed state.
        if (auto fn = std::move(m_finishfunc)) {
            m_finishfunc = nullptr;
            fn();
        }
        return;
    }
    m_loadFinCount = 0;
    // Taken before any request is made, because dropGuardian shortens the list. Comparing against
    // the live size would end the count too early after a failure.
    const int32_t total = static_cast<int32_t>(m_models.size());
    engine::Ref<BuildingMapControl> self(this);
    // A copy: a guardian that fails is taken out of the list while the others are asked for.
    const std::vector<BuildingMapModel> asked = m_models;
    for (const auto& m : asked) {
        // A weak pointer, so that a pending request does not keep a released model alive. If the
        // model is gone by then, lock() gives null and dropGuardian finds nothing to remove.
        std::weak_ptr<World::BaseModel> weak = m.p_model;
        const int32_t area = m.p_areaId;
        m.p_model->asyncCreateModel([self, total, weak, area](bool built) {
            BuildingMapControl* me = self.get();
            if (!me) {
                return;
            }
            if (!built) {
                // The area stands without its guardian; the map does not wait for it.
                LoggerHelper::ErrorF("city map: the guardian of area {} could not be built; it is left out", area);
                me->dropGuardian(weak.lock());
            }
            // Failures are counted too; otherwise one broken model would hold back endcall for
            // good. Progress is in whole percent: with two guardians it reports 50 and then 100.
            ++me->m_loadFinCount;
            if (me->m_progressfunc) {
                me->m_progressfunc(static_cast<float>(me->m_loadFinCount * 100 / total));
            }
            if (me->m_loadFinCount == total && me->m_finishfunc) {
                auto fn = std::move(me->m_finishfunc);
                me->m_finishfunc = nullptr;
                fn();
            }
        });
    }
}

// A null model matches no entry. The caller passes its own shared pointer rather than one inside
// the list, so the reference stays valid across the erase.
void BuildingMapControl::dropGuardian(const std::shared_ptr<World::BaseModel>& model) {
    auto it = std::find_if(m_models.begin(), m_models.end(),
                           [&](const BuildingMapModel& m) { return model && m.p_model == model; });
    if (it == m_models.end()) {
        return;
    }
    if (Global::get<ModelCacheManager>()) {
        Global::get<ModelCacheManager>()->release(model);
    }
    m_models.erase(it);
}

// Hands each model back to the cache. If the cache is already gone, clearing the list just drops
// the references held here.
void BuildingMapControl::releaseModels() {
    for (auto& m : m_models) {
        if (m.p_model && Global::get<ModelCacheManager>()) {
            Global::get<ModelCacheManager>()->release(m.p_model);
        }
    }
    m_models.clear();
}

// ---------------------------------------------------------------- building the map

void BuildingMapControl::CreateBuildings(bool isfirstJoin, bool ishavescennefunc, int32_t lastmapstate,
                                         int32_t lastareaId, int32_t lastlocationId, int32_t lastbuildinglocationId) {
    // Setup happens once, but the rest runs on each call. Objects are created before the camera is
    // placed, because that placement already acts on them.
    if (!m_isInit) {
        init();
    }
    // Set again here because tear-down empties the slot and init does not run a second time.
    currentSlot() = engine::Ref<BuildingMapControl>(this);
    registEvent();

    p_camera3DUI = child(cityThingGo(), "3DUI");
    p_camera = engine::Ref<engine::Camera>(p_camera3DUI ? p_camera3DUI->GetComponentInChildren<engine::Camera>(true)
                                                        : nullptr);
    m_cameracontroler = std::make_unique<BuildingMapCameraControl>(*this);
    m_cameracontroler->CameraInit(p_camera.get());
    // The angles have to be read before any building or marker is created, since placeTransform
    // copies them into each one.
    if (p_camera) {
        m_mapAngles = p_camera->transform()->localEulerAngles();
    }

    // Locations in areas that are still locked get no building object.
    Proto::build_pos_proto::Instance().ListItem([&](const Proto::build_pos_protoItem& row) {
        if (!cityarea::getIsUnLockAtArea(row.own_area)) {
            return;
        }
        if (const auto id = Proto::decimalRowId<Proto::build_pos_proto>(row.id)) {
            createBuildingAtPos(*id);
        }
    });
    // A guardian without a node or without its "AreaPos_" anchor is left where it is. The position
    // is copied in world space, after the change of parent, while the angles are copied as local
    // ones.
    for (auto& m : m_models) {
        GameObject* go = m.p_model ? m.p_model->p_Node() : nullptr;
        engine::Transform* anchor = getoutpostModelPosTransform(m.p_areaId);
        if (!go || !anchor) {
            continue;
        }
        go->setParent(m_modelparent.get());
        go->transform()->setPosition(anchor->position());
        go->transform()->setLocalEulerAngles(anchor->localEulerAngles());
    }
    std::vector<int32_t> areas;
    Proto::build_area_proto::Instance().ListItem([&](const Proto::build_area_protoItem& row) {
        if (const auto id = Proto::decimalRowId<Proto::build_area_proto>(row.id)) {
            areas.push_back(*id);
        }
    });
    // Areas that getIsUnCheckArea picks out get the marker that a tap turns into an unlock
    // request.
    for (int32_t area : areas) {
        if (cityarea::getIsUnCheckArea(area)) {
            createWillUnLockAtArea(area);
        }
    }
    m_cloudcontroler = std::make_unique<CloudControler>(m_cloudform.get());
    const int32_t current = cityarea::getCurrentCanBeatArea();
    // Locked areas get a lock marker, apart from the one returned by getCurrentCanBeatArea.
    for (int32_t area : areas) {
        if (!cityarea::getIsUnLockAtArea(area) && area != current) {
            createLockAtArea(area);
        }
    }

    // The first matching case wins: a first join or a waiting scene function shows the whole city
    // even if the player left from an outpost. After that come the last outpost, the last battle
    // location and the last building. This step stays at the end because the camera reports its
    // view through ChangeMapShowModel, which can hide the buildings and look for a guardian.
    if (isfirstJoin || ishavescennefunc) {
        m_cameracontroler->setCameraPos(CameraState::WORLD, 0);
    } else if (lastmapstate == static_cast<int32_t>(MapState::OUTPOST) && lastareaId != 0) {
        m_cameracontroler->setCameraPos(CameraState::OUTPOST, lastareaId);
    } else if (lastlocationId != 0) {
        m_cameracontroler->setCameraPos(CameraState::BUILDING, lastlocationId);
        onBackFormBuildingBattle(lastlocationId);
    } else if (lastbuildinglocationId != 0) {
        m_cameracontroler->setCameraPos(CameraState::BUILDING, lastbuildinglocationId);
    } else {
        m_cameracontroler->setCameraPos(CameraState::WORLD, 0);
    }
    LoggerHelper::InfoF("city map built: {} building objects, {} guardians, {} lock markers", m_buildings.size(),
                        m_models.size(), m_locks.size());
}

// Repeated calls for one location are ignored, so no second object is stacked on the first. A
// location without an anchor was already logged in init and is passed over quietly.
void BuildingMapControl::createBuildingAtPos(int32_t pos) {
    if (m_buildings.contains(pos) || !m_buildGo || !m_buildparentform) {
        return;
    }
    const Vector3* anchor = m_buildpos.find(pos);
    if (!anchor) {
        return;
    }
    GameObject* go = engine::Instantiate(m_buildGo.get(), m_buildparentform.get());
    go->setName("building_" + std::to_string(pos));
    go->transform()->setLocalPosition(Vector3::zero());
    go->transform()->setLocalEulerAngles(Vector3::zero());
    go->transform()->setLocalScale(Vector3::one());
    go->setLayer(m_buildparentform->layer());
    go->SetActive(true);
    auto* obj = go->AddComponent<BaseBuildingObject>();
    obj->setMap(this);
    // The stored anchor is raised by the building offset, and this world placement replaces the
    // local values set above.
    placeTransform(go->transform(), *anchor + Vector3::up() * m_buildupoffset);
    obj->setData(pos);
    m_buildings.put(pos, engine::Ref<BaseBuildingObject>(obj));
}

// Shared by both marker kinds, which differ in template and map. The result is null when the area
// already has a marker, or when the template, the parent or the anchor is missing.
template <class Marker>
Marker* BuildingMapControl::placeMarker(GameObject* tmpl, int32_t area,
                                        OrderedMap<int32_t, engine::Ref<Marker>>& into) {
    if (into.contains(area) || !tmpl || !m_lockform) {
        return nullptr;
    }
    const Vector3* anchor = m_lockpos.find(area);
    if (!anchor) {
        LoggerHelper::ErrorF("city map: area {} has no anchor \"LockPos_{}\"; it gets no marker", area, area);
        return nullptr;
    }
    GameObject* go = engine::Instantiate(tmpl, m_lockform.get());
    go->SetActive(true);
    auto* marker = go->AddComponent<Marker>();
    marker->setData(area);
    into.put(area, engine::Ref<Marker>(marker));
    placeTransform(go->transform(), *anchor + Vector3::up() * m_lockupoffset);
    return marker;
}

void BuildingMapControl::createLockAtArea(int32_t area) {
    placeMarker(m_lockGo.get(), area, m_locks);
}

void BuildingMapControl::createWillUnLockAtArea(int32_t area) {
    placeMarker(m_willunlockGo.get(), area, m_willunlocks);
}

// ---------------------------------------------------------------- taps

void BuildingMapControl::onClickBuildingCollider(GameObject* go) {
    // Tries guardians first, then unlock markers, buildings and locks, and stops at the first kind
    // that matches, so a guardian takes the tap from anything behind it in that order.
    if (!go) {
        return;
    }
    for (const auto& m : m_models) {
        GameObject* node = m.p_model ? m.p_model->p_Node() : nullptr;
        if (node && isWithin(go, node)) {
            // While the area still waits to be opened, its guardian acts like the unlock marker;
            // otherwise the tap starts a flight to the outpost view.
            if (cityarea::getIsUnCheckArea(m.p_areaId)) {
                onClickCanOpenCloud(m.p_areaId);
            } else if (m_cameracontroler) {
                m_cameracontroler->changeCameraState(CameraState::OUTPOST, m.p_areaId, false, nullptr);
            }
            return;
        }
    }
    // Zero means that no marker was hit. The loop just remembers the first hit, because
    // onClickCanOpenCloud erases from this same map and must not run while it is being walked.
    int32_t willUnlock = 0;
    m_willunlocks.forEach([&](const int32_t& area, const engine::Ref<CloudWillUnLockObject>& w) {
        if (willUnlock == 0 && w && w->getIsClickSelf(go)) {
            willUnlock = area;
        }
    });
    if (willUnlock != 0) {
        onClickCanOpenCloud(willUnlock);
        return;
    }
    // As above, the hit is kept and acted on after the walk, and the first match wins.
    BaseBuildingObject* building = nullptr;
    m_buildings.forEach([&](const int32_t&, const engine::Ref<BaseBuildingObject>& b) {
        if (!building && b && b->getIsClickSelf(go)) {
            building = b.get();
        }
    });
    if (building) {
        building->onChooseBuilding();
        return;
    }
    CloudLockObject* lock = nullptr;
    m_locks.forEach([&](const int32_t&, const engine::Ref<CloudLockObject>& l) {
        if (!lock && l && l->getIsClickSelf(go)) {
            lock = l.get();
        }
    });
    if (lock) {
        lock->onChooseLock();
    }
}

// Reached from taps and, through the host interface, from the camera. The request is sent even if
// the area has no marker, and it carries the outpost id, not the area id.
void BuildingMapControl::onClickCanOpenCloud(int32_t areaId) {
    if (auto* w = m_willunlocks.find(areaId)) {
        // The object is destroyed while the entry still refers to it; erasing first would lose the
        // way to reach it.
        if (*w) {
            engine::Object::Destroy((*w)->gameObject());
        }
        m_willunlocks.erase(areaId);
    }
    if (m_cloudcontroler) {
        m_cloudcontroler->ClickCanOpenCloud();
    }
    Global::use<AreaUnlockManager>().send_area_unlock_click_c2s(citytables::areaOutpost(areaId));
}

// ---------------------------------------------------------------- views

void BuildingMapControl::ChangeMapShowModel(MapState mapstate, int32_t areaId) {
    // Called by the camera after a placement or a flight, and directly by onQuitFromArea. Entering
    // the outpost view hides buildings and main interface, and any other state brings them back,
    // so both branches must switch the same things.
    p_mapstate = mapstate;
    p_areaId = areaId;
    if (mapstate == MapState::OUTPOST) {
        if (m_buildparentform) {
            m_buildparentform->SetActive(false);
        }
        Services<UIServices>::call("main interface", &UIServices::setMainUIVisible, false);
        // An area that is already unlocked leads to its guardian's end and the way back to the
        // city. One still to be won opens the reward window, which is given the outpost id.
        if (cityarea::getIsUnLockAtArea(areaId)) {
            onPassOutPostId(areaId);
        } else {
            openWnd(WndNameDefine::FIELD_REWARD, {citytables::areaOutpost(areaId)});
        }
    } else {
        if (m_buildparentform) {
            m_buildparentform->SetActive(true);
        }
        Services<UIServices>::call("main interface", &UIServices::setMainUIVisible, true);
        if (Global::get<PopWindowManager>() &&
            Global::get<PopWindowManager>()->isOpen(WndNameDefine::BUILDING_AREA_WND_NAME)) {
            Global::get<PopWindowManager>()->hide(WndNameDefine::BUILDING_AREA_WND_NAME, {});
        }
    }
}

void BuildingMapControl::onPassOutPostId(int32_t areaId) {
    // Points into the guardian list, so it is valid just until that list changes. The delayed call
    // below therefore captures the area id and references, not this pointer.
    const BuildingMapModel* guardian = nullptr;
    for (const auto& m : m_models) {
        if (m.p_areaId == areaId) {
            guardian = &m;
            break;
        }
    }
    GameObject* node = guardian && guardian->p_model ? guardian->p_model->p_Node() : nullptr;
    // With no guardian to play its end, the camera flies straight back to the whole city.
    if (!node) {
        if (m_cameracontroler) {
            m_cameracontroler->changeCameraState(CameraState::WORLD, 0, false, nullptr);
        }
        return;
    }
    auto* action = node->findComponent<ActionController>();
    // A controller already on the node is reused as it is; init is called for a newly added one
    // alone.
    if (!action) {
        action = node->AddComponent<ActionController>();
        action->init(guardian->p_model->p_animator.get(), nullptr);
    }
    engine::Ref<ActionController> actionRef(action);
    Services<UIServices>::call("tutorial", &UIServices::HideCurGuideShow);
    engine::Ref<BuildingMapControl> self(this);
    // The end starts one second after the view is reached. Map or guardian may be gone by then, so
    // both are checked again, and the map once more when the action finishes.
    DelayCall(1.0f, [self, actionRef, areaId] {
        ActionController* a = actionRef.get();
        if (!self || !a) {
            return;
        }
        a->setAction(
            "dead",
            [self, areaId](const std::string&) {
                if (BuildingMapControl* me = self.get()) {
                    me->onDeadFinCall(areaId);
                }
            },
            1.0f, false, ActionController::NO_DURATION, 1.0f);
    });
}

// Takes the guardian out after its end has played, then flies back. Erasing returns the next
// entry, so the iterator moves on by itself in the other branch alone.
void BuildingMapControl::onDeadFinCall(int32_t areaId) {
    for (auto it = m_models.begin(); it != m_models.end();) {
        if (it->p_areaId == areaId) {
            if (it->p_model && Global::get<ModelCacheManager>()) {
                Global::get<ModelCacheManager>()->release(it->p_model);
            }
            it = m_models.erase(it);
        } else {
            ++it;
        }
    }
    if (!m_cameracontroler) {
        return;
    }
    // The flight's result is ignored, so the tutorial display comes back whether or not the target
    // was reached. The area window follows if the area lists building types and no tutorial is
    // guiding; without a tutorial service the answer counts as not guiding.
    m_cameracontroler->changeCameraState(CameraState::WORLD, 0, false, [areaId](bool) {
        Services<UIServices>::call("tutorial", &UIServices::ShowCurGuideShow);
        const auto* row = Proto::findRow<Proto::build_area_proto>(areaId, Proto::mayLack);
        const bool guiding = Services<UIServices>::callOr("tutorial", &UIServices::getIsGuiding, false);
        if (row && !row->building_type.empty() && !guiding) {
            openWnd(AREA_OPEN_WND, {areaId});
        }
    });
}

void BuildingMapControl::onBackFormBuildingBattle(int32_t lastbuildinglocationId) {
    // After a lost battle nothing changes. After a win the building plays its unlock action, which
    // needs the objects created earlier in CreateBuildings.
    if (!Global::use<AreaUnlockManager>().getBuildingIsBeatenByLocation(lastbuildinglocationId)) {
        return;
    }
    if (BaseBuildingObject* b = buildingAt(lastbuildinglocationId)) {
        b->PlayUnLockAction();
    }
    if (Global::use<AreaUnlockManager>().getBuildingOutPostIsAllBeaten()) {
        // The fixed buildings shown as ruins until the last grid fell.
        forEachBuilding([](BaseBuildingObject& b) {
            if (citymap::getIsCanNotUnLockFixBuildingByOutPost(b.getLocation())) {
                b.PlayUnLockAction();
            }
        });
    }
}

// The guide row appears at once, not on arrival, and also when there is no camera. In that case
// endcall gets false straight away.
void BuildingMapControl::MoveToMapLocation(int32_t location, EndCall endcall) {
    if (m_cameracontroler) {
        m_cameracontroler->changeCameraState(CameraState::BUILDING, location, false, std::move(endcall));
    } else if (endcall) {
        endcall(false);
    }
    showGuideRow(location);
}

void BuildingMapControl::MoveToMapBeforeArea(EndCall endcall) {
    const int32_t area = Global::use<AreaUnlockManager>().getCurrentArea();
    // Area 0 means there is no current area. The caller still gets its answer, as false, so it is
    // not left waiting.
    if (area == 0 || !m_cameracontroler) {
        if (endcall) {
            endcall(false);
        }
        return;
    }
    m_cameracontroler->changeCameraState(CameraState::OUTPOST, area, false, std::move(endcall));
}

void BuildingMapControl::onQuitFromArea(int32_t /*area*/) {
    // Switching the view first brings buildings and interface back before the flight begins rather
    // than at its end. The camera reports the view again on arrival, which sets the same values a
    // second time.
    ChangeMapShowModel(MapState::WORLD, 0);
    if (m_cameracontroler) {
        m_cameracontroler->changeCameraState(CameraState::WORLD, 0, false, nullptr);
    }
}

void BuildingMapControl::showGuideRow(int32_t location) {
    const Vector3* anchor = m_buildpos.find(location);
    // For an unknown location the row keeps its old place and visibility; it is not hidden.
    if (!anchor || !m_guiderow) {
        return;
    }
    m_guiderow->transform()->setPosition(*anchor + Vector3::up() * m_guiderowupoffset);
    m_guiderow->SetActive(true);
}

void BuildingMapControl::hideGuideRow() {
    if (m_guiderow) {
        m_guiderow->SetActive(false);
    }
}

// Places the camera without a flight. The meaning of the id follows the state: an area for the
// outpost view, a location for a building.
void BuildingMapControl::setFirstCamera(CameraState state, int32_t levelId) {
    if (m_cameracontroler) {
        m_cameracontroler->setCameraPos(state, levelId);
    }
}

// ---------------------------------------------------------------- tips and tutorial

void BuildingMapControl::forEachBuilding(const std::function<void(BaseBuildingObject&)>& fn) {
    // Each key is looked up again before use, and entries that are missing or whose object is gone
    // are skipped, so fn gets a live reference.
    for (int32_t loc : m_buildings.keys()) {
        if (auto* b = m_buildings.find(loc); b && *b) {
            fn(**b);
        }
    }
}

// Works in two steps: the opened function ids are turned into building types, then buildings of
// those types refresh their tag. If id 12 opens and the row of type 3 has funcopenId 12, each
// location whose record has type 3 is refreshed. A funcopenId of 0 means the type depends on no
// function.
void BuildingMapControl::OnNewFuncOpenIds(const std::vector<int32_t>& newopenIds) {
    std::vector<int32_t> types;
    Proto::build_proto::Instance().ListItem([&](const Proto::build_protoItem& row) {
        if (row.funcopenId != 0 &&
            std::find(newopenIds.begin(), newopenIds.end(), row.funcopenId) != newopenIds.end()) {
            if (const auto id = Proto::decimalRowId<Proto::build_proto>(row.id)) {
                types.push_back(*id);
            }
        }
    });
    forEachBuilding([&](BaseBuildingObject& b) {
        const auto rec = citymap::getBuildDataAtPos(b.getLocation());
        if (rec && std::find(types.begin(), types.end(), rec->type) != types.end()) {
            b.updateBuildingTag();
        }
    });
}

void BuildingMapControl::updateBuildingTipVisibleByBuildingType(int32_t buildingtype, int32_t locationId) {
    // Visibility is worked out once and given to each matching building. Location 0 stands for all
    // buildings of the type; any other value narrows it to that one.
    const bool v = citymap::getBuildingTipVisibleByBuildingType(buildingtype, locationId);
    forEachBuilding([&](BaseBuildingObject& b) {
        const auto rec = citymap::getBuildDataAtPos(b.getLocation());
        if (rec && rec->type == buildingtype && (locationId == 0 || b.getLocation() == locationId)) {
            b.updateFuncVisible(v);
        }
    });
}

// Has the same effect as tapping the building, and does nothing if the location has no object.
void BuildingMapControl::onChooseBuildAtPos(int32_t buildingposId) {
    if (BaseBuildingObject* b = buildingAt(buildingposId)) {
        b->onChooseBuilding();
    }
}

void BuildingMapControl::onChooseLock(int32_t areaId) {
    if (CloudLockObject* l = lockAt(areaId)) {
        l->onChooseLock();
    }
}

// A moving touch is passed to the buildings as onTouchBegin, so that call can reach them
// repeatedly before the matching onTouchEnd.
void BuildingMapControl::onTouchMove() {
    forEachBuilding([](BaseBuildingObject& b) { b.onTouchBegin(); });
}

void BuildingMapControl::onTouchEnd() {
    forEachBuilding([](BaseBuildingObject& b) { b.onTouchEnd(); });
}

// ---------------------------------------------------------------- positions

BaseBuildingObject* BuildingMapControl::buildingAt(int32_t location) const {
    // Null covers both an unknown location and an entry whose object is gone, so callers need just
    // one test.
    const auto* b = m_buildings.find(location);
    return b ? b->get() : nullptr;
}

CloudLockObject* BuildingMapControl::lockAt(int32_t area) const {
    const auto* l = m_locks.find(area);
    return l ? l->get() : nullptr;
}

CloudWillUnLockObject* BuildingMapControl::willUnlockAt(int32_t area) const {
    const auto* w = m_willunlocks.find(area);
    return w ? w->get() : nullptr;
}

// The camera's focus point, lifted slightly above the anchor: (3, 0, 5) becomes (3, 0.1, 5). An
// unknown location gives the origin, which a caller cannot tell from a real position there.
Vector3 BuildingMapControl::getMapLocationPos(int32_t location) {
    const Vector3* anchor = m_buildpos.find(location);
    return anchor ? *anchor + Vector3{0.0f, 0.1f, 0.0f} : Vector3::zero();
}

// Prefers the live object's own position and falls back to the bare anchor, without the lift used
// for the camera, when nothing stands there.
Vector3 BuildingMapControl::getTrueMapLocationPos(int32_t location) {
    if (BaseBuildingObject* b = buildingAt(location)) {
        return b->getGuildWorldPos();
    }
    const Vector3* anchor = m_buildpos.find(location);
    return anchor ? *anchor : Vector3::zero();
}

Vector3 BuildingMapControl::getBuildingObjectNamePos(int32_t location) {
    if (BaseBuildingObject* b = buildingAt(location)) {
        return b->getBuildingObjectNamePos();
    }
    const Vector3* anchor = m_buildpos.find(location);
    return anchor ? *anchor : Vector3::zero();
}

// For area 3 this finds "AreaCameraPos_3", while the guardian's place is "AreaPos_3" under the
// same parent. A missing anchor gives null without a log entry.
engine::Transform* BuildingMapControl::getOutpostCameraTranform(int32_t area) {
    GameObject* go = m_areaposform ? m_areaposform->findChild("AreaCameraPos_" + std::to_string(area)) : nullptr;
    return go ? go->transform() : nullptr;
}

engine::Transform* BuildingMapControl::getoutpostModelPosTransform(int32_t area) {
    GameObject* go = m_areaposform ? m_areaposform->findChild("AreaPos_" + std::to_string(area)) : nullptr;
    return go ? go->transform() : nullptr;
}

// ---------------------------------------------------------------- events

void BuildingMapControl::onBuildingEvent(int32_t location, void (BaseBuildingObject::*reaction)(), bool refreshAll) {
    // The reaction is a member function pointer, so one path serves the different events. With
    // refreshAll, the level-up check runs on all buildings even if the given location has no
    // object.
    if (BaseBuildingObject* b = buildingAt(location)) {
        (b->*reaction)();
    }
    if (refreshAll) {
        forEachBuilding([](BaseBuildingObject& o) { o.updateIsCanLevelUp(); });
    }
}

void BuildingMapControl::registEvent() {
    if (!Global::get<EventCenterManager>()) {
        LoggerHelper::ErrorF("city map: no event centre; the map will not follow building events");
        return;
    }
    // CreateBuildings can run more than once; without this test each event would be handled twice
    // after the second run.
    if (!m_events.empty()) {
        return;
    }
    auto on = [this](ET type, std::function<void(BuildingMapControl&, const Args&)> fn) {
        m_events += cityListen<BuildingMapControl>(type, this, std::move(fn));
    };
    using B = BaseBuildingObject;
    // A missing first argument reads as 0, so the reaction is skipped unless a building is stored
    // under 0.
    auto loc = [](const Args& a) { return argAt<int32_t>(a, 0, 0); };
    on(ET::START_CREATE_BUILDING,
       [loc](BuildingMapControl& m, const Args& a) { m.onBuildingEvent(loc(a), &B::onStartCreateBuilding, true); });
    on(ET::CREATE_BUILDING_FINISH,
       [loc](BuildingMapControl& m, const Args& a) { m.onBuildingEvent(loc(a), &B::onCreateBuildingFinish, true); });
    on(ET::START_LEVEL_UP_BUILDING,
       [loc](BuildingMapControl& m, const Args& a) { m.onBuildingEvent(loc(a), &B::onStartLevelingUp, true); });
    on(ET::LEVEL_UP_BUILDING_FINISH,
       [loc](BuildingMapControl& m, const Args& a) { m.onBuildingEvent(loc(a), &B::onLevelingUpFinish, true); });
    // Unlike creating and levelling, the two removal events leave the other buildings' level-up
    // check alone.
    on(ET::START_REMOVE_BUILDING,
       [loc](BuildingMapControl& m, const Args& a) { m.onBuildingEvent(loc(a), &B::onStartRemoveBuilding, false); });
    on(ET::REMOVE_BUILDING_FINISH,
       [loc](BuildingMapControl& m, const Args& a) { m.onBuildingEvent(loc(a), &B::onRemoveBuildingFinish, false); });
    // The first argument is the kind of queue and the second the location: (1, 7) reaches the
    // building at 7, while (2, 7) is ignored.
    on(ET::CONSTRUCT_QUEUE_QUIT, [](BuildingMapControl& m, const Args& a) {
        // Only a building queue stands on a location.
        if (argAt<int32_t>(a, 0, 0) == 1) {
            m.onBuildingEvent(argAt<int32_t>(a, 1, 0), &B::onQuitBuilding, false);
        }
    });
    on(ET::CONSTRUCT_QUEUE_REINIT,
       [](BuildingMapControl& m, const Args&) { m.forEachBuilding([](B& b) { b.onBuildingReinit(); }); });
}

void BuildingMapControl::unregistEvent() {
    m_events.clear();
}

// ---------------------------------------------------------------- frame and tear-down

void BuildingMapControl::Update() {
    // Both controllers are created in CreateBuildings, so frames before that do nothing.
    if (m_cameracontroler) {
        m_cameracontroler->updataCamera();
    }
    if (m_cloudcontroler) {
        m_cloudcontroler->updateCloud();
    }
}

// Listening stops first, so no building event arrives while the models and controllers are being
// taken down.
void BuildingMapControl::toDestory() {
    unregistEvent();
    releaseModels();
    if (m_cameracontroler) {
        m_cameracontroler->toDestory();
    }
    if (m_cloudcontroler) {
        m_cloudcontroler->toDestroy();
    }
    if (Global::get<CameraManager>()) {
        Global::get<CameraManager>()->remove3DUICamera();
    }
    // The slot is emptied only if it still refers to this map; another one may have taken it over
    // in the meantime.
    if (currentSlot().get() == this) {
        currentSlot().reset();
    }
}

// Covers an object destroyed without toDestory. After a toDestory the steps simply find nothing
// left to do.
void BuildingMapControl::_OnDestroy() {
    unregistEvent();
    if (currentSlot().get() == this) {
        currentSlot().reset();
    }
}

} // namespace kt
