#pragma once
// The city map on the demo content: the city tables and the main city's map template of content/,
// the unlock manager in the registry, building records kept by the test (location -> type, level),
// the windows the map opens recorded by name, and the city touch area served to the camera.
#include "core/EventCenterManager.h"
#include "engine/Camera.h"
#include "engine/Instantiate.h"
#include "engine/Prefab.h"
#include "features/city/CityServices.h"
#include "features/city/map/AreaUnlockManager.h"
#include "features/city/map/BuildingEntries.h"
#include "features/city/map/BuildingMapControl.h"
#include "features/city/map/BuildingUITouch.h"
#include "features/city/map/CityMapServices.h"
#include "features/player/tests/PlayerTestSupport.h"
#include "protocol/city_area.h"
#include "protocol/frame_function_ctrl.h"
#include "tables/city_building.h"
#include "world/camera/CameraManager.h"

#include <fstream>
#include <map>
#include <sstream>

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

inline std::string contentFile(const std::string& rel) {
    std::ifstream in(std::string(KT_SOURCE_DIR) + "/content/" + rel, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

class CityMapFixture : public PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        Global::install<EventCenterManager>();
        Global::install<AreaUnlockManager>();
        installCityMapServices();
        feedContentTables({"build_area_proto", "build_pos_proto", "build_com_proto", "build_proto", "map_proto",
                           "wild_outpost_proto"});
        auto& h = CityMapHooks::get();
        h.getBuildDataAtPos = [this](int32_t loc) -> std::optional<CityMapBuilding> {
            auto it = records.find(loc);
            if (it == records.end()) {
                return std::nullopt;
            }
            CityMapBuilding b = it->second;
            b.location = loc;
            b.record = loc;
            return b;
        };
        h.setChooseBuildingLocation = [this](int32_t loc) { record("choose " + std::to_string(loc)); };
        h.getBuildingName = [](int32_t type) { return "B" + std::to_string(type); };
        h.getIsCanLevelUp = [](int32_t) { return true; };
        for (int32_t type : BuildingEntries::passedOn()) {
            BuildingEntries::add(type, [this, type](const CityMapBuilding& b) {
                record("entry " + std::to_string(type) + " at " + std::to_string(b.location));
                return entryTakes;
            });
        }
        h.getBuildTouch = [this]() -> engine::Behaviour* { return touch.get(); };
    }
    void TearDown() override {
        if (city) {
            engine::Object::DestroyImmediate(city.get());
        }
        CityMapHooks::reset();
        CityHooks::reset();
        BuildingEntries::clear();
        PlayerTest::TearDown();
    }

    void feedContentTables(std::initializer_list<const char*> names) {
        std::string doc = "{";
        bool first = true;
        for (const char* n : names) {
            doc +=
                (first ? "\"" : ",\"") + std::string(n) + "\":" + contentFile("GameData/" + std::string(n) + ".bytes");
            first = false;
        }
        doc += "}";
        tables.feed(doc);
    }

    // The main city's map template of the content, with its camera made the world camera and a touch area.
    void loadCity(bool attachMap = true) {
        auto tmpl = engine::PrefabIO::parse(CITY_TEMPLATE, contentFile(CITY_TEMPLATE));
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
        map->preLoadModels(firstJoin, static_cast<int32_t>(last), lastArea, nullptr, nullptr);
        map->CreateBuildings(firstJoin, false, static_cast<int32_t>(last), lastArea, lastLocation, lastBuilding);
    }
    void areaProgress(int32_t lastClick, int32_t lastBeaten, int32_t next) {
        receive(qz_net::area_unlock_init_s2c(lastClick, lastBeaten, next));
    }
    void gridProgress(int32_t lastBeaten, int32_t next) { receive(qz_net::grid_unlock_init_s2c(lastBeaten, next)); }
    // Windows opened through the window manager, recorded as "open <name> <first int argument>".
    void recordWindow(std::string_view name) {
        pw->registFunc(
            name,
            [this, n = std::string(name)](const std::vector<engine::GameObject*>&, const Args& a) -> BaseWnd* {
                record("open " + n + " " + std::to_string(argAt<int32_t>(a, 0, 0)));
                return nullptr;
            },
            [](const Args&) {});
    }
    static CityMapBuilding building(int32_t type, int32_t level) {
        CityMapBuilding b;
        b.type = type;
        b.level = level;
        return b;
    }
    bool saw(const std::string& s) const { return std::find(seen.begin(), seen.end(), s) != seen.end(); }
    bool called(const std::string& s) const { return std::find(calls->begin(), calls->end(), s) != calls->end(); }
    engine::GameObject* at(std::string_view path) const { return city->findChild(path); }

    std::map<int32_t, CityMapBuilding> records;
    bool entryTakes = false;
    engine::AssetRef<engine::GameObject> cityTemplate;
    engine::Ref<engine::GameObject> city;
    engine::Ref<engine::Camera> camera;
    engine::Ref<BuildingUITouch> touch;
    engine::Ref<BuildingMapControl> map;
};

} // namespace kt::testing
