#pragma once
// The city map on the demo content: the city tables and the main city's map template of content/,
// the unlock manager, the building manager and the construct queues in the registry, the building
// records the test writes (location -> type, level) handed to the building manager, the windows the
// map opens recorded by name, and the city touch area the camera drives.
#include "core/EventCenterManager.h"
#include "defs/BuildingDefine.h"
#include "engine/Camera.h"
#include "engine/Instantiate.h"
#include "engine/Prefab.h"
#include "features/city/BuildingManager.h"
#include "features/city/CityServices.h"
#include "features/city/SlgEffectManager.h"
#include "features/city/map/AreaUnlockManager.h"
#include "features/city/map/BuildingEntries.h"
#include "features/city/map/BuildingMapControl.h"
#include "features/city/map/BuildingUITouch.h"
#include "features/city/map/CityMapRecords.h"
#include "features/city/queues/ConstructQueueManager.h"
#include "features/player/tests/PlayerTestSupport.h"
#include "protocol/building.h"
#include "protocol/city_area.h"
#include "protocol/frame_function_ctrl.h"
#include "tables/city_building.h"
#include "tools/peer/testing/ShippedTables.h"
#include "world/camera/CameraManager.h"

#include <map>
#include <string>
#include <vector>

namespace kt::testing {

// The places the content's table gives an area.
inline size_t placesOfArea(int32_t area) {
    size_t n = 0;
    Proto::build_pos_proto::Instance().ListItem(
        [&](const Proto::build_pos_protoItem& row) { n += row.own_area == area ? 1 : 0; });
    return n;
}

// The main city's map template as the content ships it, where the scene manager asks for it.
inline constexpr const char* CITY_TEMPLATE = "Prefabs/Scenes/Wallmap/WallmapPrefab.prefab";

class CityMapFixture : public PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        // Before the building manager, whose own registrations of these windows would stay.
        for (const std::string& w : recordedWindows) {
            recordWindow(w);
        }
        Global::install<EventCenterManager>();
        Global::install<AreaUnlockManager>();
        Global::install<SlgEffectManager>();
        Global::install<BuildingManager>();
        Global::install<ConstructQueueManager>();
        installCityMapServices();
        tables.feed(shippedTables({"build_area_proto", "build_pos_proto", "build_com_proto", "build_proto", "map_proto",
                                   "wild_outpost_proto"}));
        for (int32_t type : BuildingEntries::passedOn()) {
            BuildingEntries::add(type, [this, type](const CityMapBuilding& b) {
                record("entry " + std::to_string(type) + " at " + std::to_string(b.location));
                return entryTakes;
            });
        }
    }
    void TearDown() override {
        if (city) {
            engine::Object::DestroyImmediate(city.get());
        }
        CityHooks::reset();
        BuildingEntries::clear();
        PlayerTest::TearDown();
    }

    // The main city's map template of the content, with its camera made the world camera and a touch area.
    void loadCity(bool attachMap = true) {
        handRecordsOver();
        auto tmpl = engine::PrefabIO::parse(CITY_TEMPLATE, shippedFile(CITY_TEMPLATE));
        ASSERT_TRUE(tmpl) << tmpl.error().message;
        cityTemplate = *tmpl;
        city = engine::Ref<engine::GameObject>(engine::Instantiate(cityTemplate.get()));
        camera = engine::Ref<engine::Camera>(city->findChild("3DUI/BuildCamera")->GetComponent<engine::Camera>());
        Global::install<CameraManager>();
        Global::get<CameraManager>()->setWorldCamera(camera.get());
        engine::GameObject* touchGo = engine::GameObject::Create("TouchArea");
        touch = engine::Ref<BuildingUITouch>(touchGo->AddComponent<BuildingUITouch>());
        if (attachMap) {
            map =
                engine::Ref<BuildingMapControl>(city->findChild("3DUI/BuildPanel")->AddComponent<BuildingMapControl>());
            map->init();
            touch->initDrag();
        }
    }
    void build(BuildingMapControl::MapState last = BuildingMapControl::MapState::WORLD, int32_t lastArea = 0,
               int32_t lastLocation = 0, int32_t lastBuilding = 0, bool firstJoin = false) {
        handRecordsOver();
        map->preLoadModels(firstJoin, static_cast<int32_t>(last), lastArea, nullptr, nullptr);
        map->CreateBuildings(firstJoin, false, static_cast<int32_t>(last), lastArea, lastLocation, lastBuilding);
    }
    void areaProgress(int32_t lastClick, int32_t lastBeaten, int32_t next) {
        receive(qz_net::area_unlock_init_s2c(lastClick, lastBeaten, next));
    }
    void gridProgress(int32_t lastBeaten, int32_t next) { receive(qz_net::grid_unlock_init_s2c(lastBeaten, next)); }
    // Windows opened through the window manager, recorded as "open <name> <location>": the first
    // argument, a number or the building record handed to a building's window.
    void recordWindow(std::string_view name) {
        pw->registFunc(
            name,
            [this, name = std::string(name)](const std::vector<engine::GameObject*>&, const Args& a) -> BaseWnd* {
                record("open " + name + " " + std::to_string(firstLocation(a)));
                return nullptr;
            },
            [](const Args&) {});
    }
    static int32_t firstLocation(const Args& a) {
        if (a.empty()) {
            return 0;
        }
        if (const auto* vo = std::any_cast<BaseBuildingVoPtr>(&a[0]); vo && *vo) {
            return (*vo)->p_locationId;
        }
        return argAt<int32_t>(a, 0, 0);
    }
    static CityMapBuilding building(int32_t type, int32_t level) {
        CityMapBuilding b;
        b.type = type;
        b.level = level;
        return b;
    }
    // The test's records as the building manager's store, as a session's first building list.
    void handRecordsOver() {
        qz_net::building_init_s2c init;
        for (const auto& [location, b] : records) {
            qz_net::building_data d;
            d.location = location;
            d.type = b.type;
            d.level = b.level;
            d.status = static_cast<uint8_t>(b.constructing ? BuildingDefine::BuildingState::UPGRADEING
                                                           : BuildingDefine::BuildingState::NORMAL);
            init.list.push_back(d);
        }
        receive(init);
    }
    // A stored building starts or stops being upgraded, unannounced (its queue tells of it).
    void setConstructing(int32_t location, bool constructing) {
        const BaseBuildingVoPtr vo = Global::use<BuildingManager>().getBuildDataAtPos(location);
        ASSERT_TRUE(vo) << location;
        vo->p_buildstatus = static_cast<int32_t>(constructing ? BuildingDefine::BuildingState::UPGRADEING
                                                              : BuildingDefine::BuildingState::NORMAL);
    }
    // The location the map told the building manager was chosen.
    int32_t chosenLocation() const { return Global::use<BuildingManager>().p_lastbuildinglocationId; }
    bool saw(const std::string& s) const { return std::find(seen.begin(), seen.end(), s) != seen.end(); }
    bool called(const std::string& s) const { return std::find(calls->begin(), calls->end(), s) != calls->end(); }
    engine::GameObject* at(std::string_view path) const { return city->findChild(path); }

    // The windows recorded in place of opening, named by a test before this fixture's set-up.
    std::vector<std::string> recordedWindows;
    std::map<int32_t, CityMapBuilding> records;
    bool entryTakes = false;
    engine::AssetRef<engine::GameObject> cityTemplate;
    engine::Ref<engine::GameObject> city;
    engine::Ref<engine::Camera> camera;
    engine::Ref<BuildingUITouch> touch;
    engine::Ref<BuildingMapControl> map;
};

} // namespace kt::testing
