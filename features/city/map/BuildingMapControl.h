#pragma once
// The main city's building map, on the city scene's "3DUI/BuildPanel": one building object per
// location of an open area, the guardian models of the outposts that open locked areas, the lock
// and will-unlock markers, the clouds, the city camera and a guide arrow. It follows building and
// queue events, routes the taps of the city touch area (guardian, will-unlock marker, building,
// lock marker, in that order) and switches between the whole city and one area's outpost view.
// The building manager creates it while the city loads and destroys it when the player leaves.
#include "core/OrderedMap.h"
#include "defs/BuildingDefine.h"
#include "defs/WndNameDefine.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "features/city/BuildingMapView.h"
#include "features/city/map/BuildingMapCameraControl.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace kt::World {
class BaseModel;
}

namespace kt::engine {
class Camera;
class GameObject;
class Transform;
} // namespace kt::engine

namespace kt {

class BaseBuildingObject;
class CloudControler;
class CloudLockObject;
class CloudWillUnLockObject;

struct BuildingMapModel {
    int32_t p_areaId = 0;
    BuildingDefine::BuildingAreaModelType p_modeltype = BuildingDefine::BuildingAreaModelType::ROLE_MODEL;
    std::shared_ptr<World::BaseModel> p_model;
};

class BuildingMapControl : public BuildingMapView, public ICityCameraHost {
public:
    using MapState = BuildingDefine::BuildingMapState;
    using CameraState = BuildingDefine::BuildingCameraState;
    using EndCall = BuildingMapCameraControl::EndCall;

    static constexpr float GUIDE_ROW_UP_OFFSET = 0.1f;
    static constexpr std::string_view AREA_OPEN_WND = WndNameDefine::AREAUNLOCK_NEWAREA_OPEN_WND_NAME;

    BuildingMapControl();
    ~BuildingMapControl() override;

    std::string_view typeName() const override { return "BuildingMapControl"; }

    // The map of the city that shows, if any.
    static BuildingMapControl* current();

    void init() override;
    // `progress` hears whole percentages.
    void preLoadModels(bool isfirstJoin, int32_t lastmapstate, int32_t lastareaId, std::function<void()> endcall,
                       std::function<void(float)> progress) override;
    void CreateBuildings(bool isfirstJoin, bool ishavescennefunc, int32_t lastmapstate, int32_t lastareaId,
                         int32_t lastlocationId, int32_t lastbuildinglocationId) override;
    void toDestory() override;
    int32_t mapState() const override { return static_cast<int32_t>(p_mapstate); }
    int32_t areaId() const override { return p_areaId; }

    void onClickBuildingCollider(engine::GameObject* go) override;
    void onClickCanOpenCloud(int32_t areaId) override;
    void ChangeMapShowModel(MapState mapstate, int32_t areaId) override;
    void MoveToMapLocation(int32_t location, EndCall endcall) override;
    void MoveToMapBeforeArea(EndCall endcall) override;
    void onQuitFromArea(int32_t area) override;
    void showGuideRow(int32_t location);
    void hideGuideRow() override;
    void OnNewFuncOpenIds(const std::vector<int32_t>& newopenIds) override;
    void updateBuildingTipVisibleByBuildingType(int32_t buildingtype, int32_t locationId) override;
    void onChooseBuildAtPos(int32_t buildingposId);
    void onChooseLock(int32_t areaId);
    void setFirstCamera(CameraState state, int32_t levelId);
    void onTouchMove();
    void onTouchEnd();

    engine::Vector3 getMapLocationPos(int32_t location) override;
    engine::Vector3 getTrueMapLocationPos(int32_t location);
    engine::Vector3 getBuildingObjectNamePos(int32_t location) override;
    engine::Transform* getOutpostCameraTranform(int32_t area) override;
    engine::Transform* getoutpostModelPosTransform(int32_t area);

    void Update() override;
    void _OnDestroy() override;

    // The city scene object (the grandparent of the map's own object unless set).
    engine::GameObject* cityThingGo() const;
    void setCityThingGo(engine::GameObject* go) { m_cityThing = engine::Ref<engine::GameObject>(go); }

    MapState p_mapstate{0};
    int32_t p_areaId = 0;

    // Observable state.
    BaseBuildingObject* buildingAt(int32_t location) const;
    CloudLockObject* lockAt(int32_t area) const;
    CloudWillUnLockObject* willUnlockAt(int32_t area) const;
    const std::vector<BuildingMapModel>& models() const { return m_models; }
    BuildingMapCameraControl* cameraControl() const { return m_cameracontroler.get(); }
    CloudControler* cloudControl() const { return m_cloudcontroler.get(); }
    engine::GameObject* guideRow() const { return m_guiderow.get(); }
    engine::GameObject* buildParent() const { return m_buildparentform.get(); }
    float buildingScale() const { return m_buildingscale; }
    size_t buildingCount() const { return m_buildings.size(); }

private:
    void createBuildingAtPos(int32_t pos);
    void createLockAtArea(int32_t area);
    void createWillUnLockAtArea(int32_t area);
    template <class Marker>
    Marker* placeMarker(engine::GameObject* tmpl, int32_t area, OrderedMap<int32_t, engine::Ref<Marker>>& into);
    void createGuardian(int32_t area);
    void placeTransform(engine::Transform* t, engine::Vector3 pos) const;
    void onPassOutPostId(int32_t areaId);
    void onDeadFinCall(int32_t areaId);
    void onBackFormBuildingBattle(int32_t lastbuildinglocationId);
    void registEvent();
    void unregistEvent();
    void forEachBuilding(const std::function<void(BaseBuildingObject&)>& fn);
    void onBuildingEvent(int32_t location, void (BaseBuildingObject::*reaction)(), bool refreshAll);
    void releaseModels();
    // A guardian whose model cannot be built leaves the list (and the model goes back).
    void dropGuardian(const std::shared_ptr<World::BaseModel>& model);

    engine::Ref<engine::GameObject> p_camera3DUI;
    engine::Ref<engine::Camera> p_camera;
    engine::Ref<engine::GameObject> m_cityThing;
    engine::Ref<engine::GameObject> m_buildparentform;
    engine::Ref<engine::GameObject> m_areaposform;
    engine::Ref<engine::GameObject> m_buildingposform;
    engine::Ref<engine::GameObject> m_lockposform;
    engine::Ref<engine::GameObject> m_cloudform;
    engine::Ref<engine::GameObject> m_lockform;
    engine::Ref<engine::GameObject> m_buildGo;
    OrderedMap<int32_t, engine::Ref<BaseBuildingObject>> m_buildings;
    OrderedMap<int32_t, engine::Vector3> m_buildpos;
    OrderedMap<int32_t, engine::Ref<CloudLockObject>> m_locks;
    OrderedMap<int32_t, engine::Vector3> m_lockpos;
    engine::Ref<engine::GameObject> m_lockGo;
    engine::Ref<engine::GameObject> m_willunlockGo;
    engine::Ref<engine::GameObject> m_modelparent;
    std::vector<BuildingMapModel> m_models;
    OrderedMap<int32_t, engine::Ref<CloudWillUnLockObject>> m_willunlocks;
    engine::Ref<engine::GameObject> m_guiderow;
    bool m_isInit = false;
    float m_buildupoffset = 0.0f;
    float m_lockupoffset = 0.0f;
    float m_guiderowupoffset = GUIDE_ROW_UP_OFFSET;
    engine::Vector3 m_mapAngles{40.0f, 185.0f, 3.0f};
    float m_buildingscale = 1.0f;
    std::unique_ptr<CloudControler> m_cloudcontroler;
    std::unique_ptr<BuildingMapCameraControl> m_cameracontroler;
    engine::Connections m_events;
    int32_t m_loadFinCount = 0;
    std::function<void()> m_finishfunc;
    std::function<void(float)> m_progressfunc;
};

} // namespace kt
