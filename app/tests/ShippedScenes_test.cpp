// What the shipped content gives the running client beyond its windows: the tables' rows that
// readers walk and the scenes' own objects, on the package's content as the launcher runs it.
#include "core/assets/AssetManager.h"
#include "core/assets/PathManager.h"
#include "defs/GuildBattleDefine.h"
#include "defs/RoleUtil.h"
#include "defs/SceneDefine.h"
#include "engine/Prefab.h"
#include "engine/ui/UISprite.h"
#include "features/campaign/FiledManager.h"
#include "features/campaign/field/FieldUI.h"
#include "features/campaign/tower/PataManager.h"
#include "features/city/map/BaseBuildingObject.h"
#include "features/city/map/BuildingMapControl.h"
#include "features/dungeon/DunGeonManager.h"
#include "features/guild_boss/GuildBossManager.h"
#include "features/guild_escort/GuildEscortManager.h"
#include "features/guild_war/GuildBattleManager.h"
#include "features/league_war/LeagueWarManager.h"
#include "features/lord/CollegeWnd.h"
#include "features/lord/CreateRoleManager.h"
#include "features/mainui/MainUIWnd.h"
#include "features/mainui/UICenterManager.h"
#include "features/treasures/GemManager.h"
#include "features/world_map/WorldCityBuilding.h"
#include "features/world_map/WorldManager.h"
#include "features/world_map/testing/WorldEntry.h"
#include "tables/field_outpost.h"
#include "tables/growth_misc.h"
#include "tables/guild_boss_war.h"
#include "tables/map_scene.h"
#include "tools/peer/ChannelServices.h"
#include "tools/peer/LogUploadAnswers.h"
#include "tools/peer/LoginServices.h"
#include "tools/peer/PeerFamily.h"
#include "tools/peer/TechAnswers.h"
#include "tools/peer/UnlockedAccount.h"
#include "tools/peer/WorldAnswers.h"
#include "tools/peer/testing/ClientHarness.h"
#include "ui/windows/BaseWnd.h"
#include "ui/windows/PopWindowManager.h"
#include "world/camera/BaseMapDrag.h"
#include "world/scene/SceneManager.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace kt {
namespace {

// The mine field's scene, and the first field with its scene.
constexpr int32_t MINE_FIELD_SCENE = 12009;
constexpr int32_t OPENING_FIELD = 2;
constexpr int32_t OPENING_FIELD_SCENE = 12001;
// What a touch area logs when its map has no corners.
constexpr const char* PANS_UNBOUNDED = "the camera pans without bounds";
constexpr int SCENE_CHANGE_MS = 5000;

// The peer's families the harness does not make itself.
std::vector<const peer::PeerFamily*> otherFamilies() {
    const peer::PeerFamily* harnessOwn[] = {&peer::ChannelServices::family, &peer::LoginServices::family,
                                            &peer::LogUploadAnswers::family, &peer::WorldAnswers::family,
                                            &peer::TechAnswers::family};
    std::vector<const peer::PeerFamily*> out;
    for (const peer::PeerFamily* f : peer::peerFamilyList()) {
        if (std::find(std::begin(harnessOwn), std::end(harnessOwn), f) == std::end(harnessOwn)) {
            out.push_back(f);
        }
    }
    return out;
}

// The scene and map templates the scene manager loads for a map (the city shows its building
// map, whose folder names both); none without a map row.
struct SceneTemplates {
    std::string scene, map;
};
std::optional<SceneTemplates> templatesOf(int32_t id) {
    using SD = SceneDefine;
    const auto* row = Proto::map_proto::Instance().Find(int64_t{id});
    if (!row) {
        return std::nullopt;
    }
    const bool city = id == SD::SCENE_ID_MAINCITY;
    const std::string scenePath = city ? fmt::format("{0}/{0}", SD::MAIN_BUILDING_PREFIX) : std::string(row->path);
    const std::string name = SceneManager::getSceneNameByPath(scenePath);
    const std::string tmpl = city                      ? std::string(SD::MAIN_BUILDING_PREFABNAME)
                             : row->prefabName.empty() ? name + std::string(SceneManager::DEFAULT_PREFAB_SUFFIX)
                                                       : std::string(row->prefabName);
    return SceneTemplates{PathManager::getScenePrefabPath(scenePath), PathManager::getMapPrefab(name, tmpl)};
}

class ShippedScenesTest : public testing::ClientHarness {
protected:
    void SetUp() override {
        ClientHarness::SetUp();
        families = std::make_unique<peer::PeerFamilies>(*peer, world, peer::PeerKeys{},
                                                        peer::PeerFamilies::Scope::Program, otherFamilies());
        peer::unlockEverything(world, *families, "1001");
    }
    void TearDown() override {
        ClientHarness::TearDown();
        families.reset();
    }

    // Taps the building at `location`, as a player does, and waits for its scene.
    bool goTo(int32_t location, int32_t scene) {
        BuildingMapControl* map = BuildingMapControl::current();
        BaseBuildingObject* b = map ? map->buildingAt(location) : nullptr;
        if (!b || !b->buildSprite()) {
            return false;
        }
        map->onClickBuildingCollider(b->buildSprite()->gameObject());
        return runUntil([&] { return Global::use<SceneManager>().SceneId() == scene && settled(); }, SCENE_CHANGE_MS);
    }

    static engine::Rect boundsOf(engine::Behaviour* touch) {
        auto* drag = dynamic_cast<Module::BaseMapDrag*>(touch);
        return drag ? drag->restrictRect() : engine::Rect{};
    }

    std::unique_ptr<peer::PeerFamilies> families;
};

TEST_F(ShippedScenesTest, TheShippedHeroHasItsSpecialSkillAndTheFieldAndCampPanWithinTheirCorners) {
    useShippedContent();
    ASSERT_TRUE(bootToCity({}, testing::cityShown)) << trace();

    // The hero's advance rows start at level 0, where the walk for special skills begins.
    std::vector<std::pair<int32_t, int32_t>> skills;
    RoleUtil::getHeroSpecialSkills(1).forEach(
        [&](const int32_t& level, int32_t& skill) { skills.emplace_back(level, skill); });
    EXPECT_EQ(skills, (std::vector<std::pair<int32_t, int32_t>>{{10, 101}}));

    struct Case {
        int32_t location, scene;
        engine::Rect bounds; // x, z, width, depth of the scene's corner objects
    } cases[] = {
        {27, MINE_FIELD_SCENE, {-40, -40, 80, 70}},
        {30, LeagueWarManager::LEAGUE_WAR_SCENE_ID, {-16, -24, 32, 34}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        ASSERT_TRUE(goTo(c.location, c.scene)) << "scene " << Global::use<SceneManager>().SceneId();
        // The mine field's window holds the field's touch handler; the camp map's is the main screen's.
        engine::Behaviour* touch = nullptr;
        if (c.scene == MINE_FIELD_SCENE) {
            ASSERT_TRUE(runUntil([this] { return pw->getWndByname("RobMineUIWnd") != nullptr; }));
            engine::GameObject* area = pw->getWndByname("RobMineUIWnd")->gameObject()->findChild("TouchArea");
            touch = area ? area->GetComponent<FieldTouch>() : nullptr;
        } else {
            touch = Global::use<UICenterManager>().getCampTouch();
        }
        ASSERT_NE(touch, nullptr);
        const engine::Rect r = boundsOf(touch);
        EXPECT_FLOAT_EQ(r.x, c.bounds.x);
        EXPECT_FLOAT_EQ(r.y, c.bounds.y);
        EXPECT_FLOAT_EQ(r.width, c.bounds.width);
        EXPECT_FLOAT_EQ(r.height, c.bounds.height);
        EXPECT_EQ(logText().find(PANS_UNBOUNDED), std::string::npos) << logText();
        Global::use<WorldManager>().backToMainCity(true);
        ASSERT_TRUE(runUntil([this] { return inMainCity(); }, SCENE_CHANGE_MS));
    }

    // The first field: its corners stand in its map template, under its ground; the camera placed
    // beyond them stays at the corner.
    Global::use<FiledManager>().showField(OPENING_FIELD, 0);
    ASSERT_TRUE(runUntil(
        [this] {
            MainUIWnd* hud = Global::use<UICenterManager>().getMainWnd();
            return Global::use<FiledManager>().FieldId() == OPENING_FIELD && settled() && hud && hud->getFieldTouch();
        },
        SCENE_CHANGE_MS));
    EXPECT_EQ(Global::use<SceneManager>().SceneId(), OPENING_FIELD_SCENE);
    auto* field = dynamic_cast<FieldTouch*>(Global::use<UICenterManager>().getMainWnd()->getFieldTouch());
    ASSERT_NE(field, nullptr);
    const engine::Rect r = field->restrictRect();
    EXPECT_EQ(std::vector<float>({r.x, r.y, r.width, r.height}), std::vector<float>({-30, -30, 60, 60}));
    field->setCameraFromOut({100, 20, -100}, engine::Vector3::zero());
    EXPECT_EQ(field->worldCamera()->transform()->position(), engine::Vector3(30, 20, -30));
    EXPECT_EQ(logText().find(PANS_UNBOUNDED), std::string::npos) << logText();
}

// Every scene the client's code enters by id, as each feature names it, and every map the shipped
// tables send a field or a battle to: each has its map row, and its scene and map templates are
// in the content (the scene manager's naming, the city's own for the city).
TEST_F(ShippedScenesTest, EverySceneTheClientEntersHasItsMapRowAndItsTemplates) {
    useShippedContent();
    ASSERT_TRUE(bootToCity({}, testing::cityShown)) << trace();

    using SD = SceneDefine;
    using View = MainCityCameraType;
    // The scenes the features enter are the ones the scene ids list.
    constexpr auto listed = [](int32_t id) {
        return std::find(SD::MAP_SCENE_IDS.begin(), SD::MAP_SCENE_IDS.end(), id) != SD::MAP_SCENE_IDS.end();
    };
    static_assert(listed(CreateRoleManager::CREATE_ROLE_SCENE));
    static_assert(listed(GuildEscortManager::ESCORT_SCENE));
    static_assert(listed(PataManager::TOWER_SCENE));
    static_assert(listed(GuildBattleManager::WAR_MAP_SCENE));
    static_assert(listed(GuildBattleManager::SHOW_SCENE));
    static_assert(listed(GuildBossManager::BOSS_SCENE));
    static_assert(listed(GemManager::TREASURE_SCENE));
    static_assert(listed(DunGeonManager::SCENE_ID));
    static_assert(listed(LeagueWarManager::LEAGUE_WAR_SCENE_ID));
    static_assert(listed(LeagueWarManager::KING_SCENE_ID));
    std::set<int32_t> entered(SD::MAP_SCENE_IDS.begin(), SD::MAP_SCENE_IDS.end());
    // The city and its interiors.
    for (View view : {View::City, View::School, View::BLACKMARKET, View::Pub, View::Guild}) {
        EXPECT_TRUE(listed(WorldCityBuilding::sceneIdOf(view))) << static_cast<int>(view);
        entered.insert(WorldCityBuilding::sceneIdOf(view));
    }
    Proto::out_scene_proto::Instance().ListItem([&](const Proto::out_scene_protoItem& r) {
        if (r.mapid != 0) {
            entered.insert(r.mapid);
        }
    });
    Proto::instance_proto::Instance().ListItem([&](const Proto::instance_protoItem& r) { entered.insert(r.map_id); });

    auto real = [](const std::string& path) {
        std::ifstream in(kt::testing::contentDir() + "/" + path);
        if (!in) {
            return false;
        }
        std::stringstream text;
        text << in.rdbuf();
        return engine::PrefabIO::parse(path, text.str()).ok();
    };
    for (int32_t id : entered) {
        SCOPED_TRACE(id);
        const auto paths = templatesOf(id);
        if (!paths) {
            ADD_FAILURE() << "no map_proto row";
            continue;
        }
        EXPECT_TRUE(real(paths->scene)) << paths->scene;
        EXPECT_TRUE(real(paths->map)) << paths->map;
    }
}

// The objects the code finds by name in a scene's template, as the running asset manager loads
// the template with nothing standing in: the college's door anchors, one per place, the war map's
// point object of every war point, and the first field's objects that its row names.
TEST_F(ShippedScenesTest, TheAnchorsTheCodeFindsInTheScenesTemplatesAreThere) {
    useShippedContent();
    ASSERT_TRUE(bootToCity({}, testing::cityShown)) << trace();

    struct Case {
        int32_t scene;
        std::vector<std::string> anchors;
    };
    std::vector<std::string> doors;
    for (int32_t school = 1; school <= CollegeWnd::PLACES; ++school) {
        doors.push_back(CollegeWnd::DOOR_ANCHOR_PREFIX + std::to_string(school));
    }
    std::vector<std::string> points;
    for (const auto& r : Proto::guild_war_point_proto::Instance().table()) {
        points.push_back(std::string(GuildBattleDefine::GUILD_BATTLE_TAG_STR) + r.id);
    }
    ASSERT_GT(points.size(), 1u) << "a war names several points";
    // The first field's tower, the door to its second field and its library, as its row names them.
    const auto* first = Proto::out_scene_proto::Instance().Find(int64_t{OPENING_FIELD});
    ASSERT_TRUE(first);
    std::vector<std::string> fieldObjects;
    if (first->towertag == 1) {
        fieldObjects.push_back(FiledManager::TOWER_TAG_STR + std::to_string(first->tower_ownscene));
    }
    if (first->secondfield_ownscene != 0) {
        fieldObjects.push_back(FiledManager::FIELD_TAG_STR + std::to_string(first->secondfield_ownscene));
    }
    if (first->librarytag == 1) {
        fieldObjects.push_back(FiledManager::LIBRARY_TAG_STR);
    }
    ASSERT_EQ(fieldObjects.size(), 3u) << "the first field has a tower, a second field and a library";
    const Case cases[] = {
        {WorldCityBuilding::sceneIdOf(MainCityCameraType::School), doors},
        {GuildBattleManager::WAR_MAP_SCENE, points},
        {first->mapid, fieldObjects},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        const auto paths = templatesOf(c.scene);
        ASSERT_TRUE(paths);
        engine::PrefabIO::setBlankMode(false);
        bool done = false;
        AssetObject got;
        AssetManager::Instance()->getResource(
            paths->map,
            [&](const AssetObject& o) {
                got = o;
                done = true;
            },
            nullptr, false);
        const bool arrived = runUntil([&] { return done; });
        engine::PrefabIO::setBlankMode(true);
        ASSERT_TRUE(arrived) << paths->map;
        auto* root = dynamic_cast<engine::GameObject*>(got.get());
        ASSERT_TRUE(root && !root->isBlank()) << paths->map;
        for (const std::string& name : c.anchors) {
            engine::GameObject* at = BaseWnd::findChild(root, name);
            EXPECT_TRUE(at && !at->isBlank()) << paths->map << " has no " << name;
        }
        AssetManager::Instance()->release(got.get());
    }
}

} // namespace
} // namespace kt
