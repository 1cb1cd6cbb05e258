// What the lower layers and the earlier features are told once the client is wired the way it
// starts: the answers come from the stores and tables of the features that own them, not from the
// callers' fallbacks (no record, level 0).
#include "core/Global.h"
#include "core/PlayerIds.h"
#include "core/lang/LanguageManager.h"
#include "core/tables/GameProtoManager.h"
#include "core/testing/CoreFixture.h"
#include "defs/AttrKeyDefine.h"
#include "engine/Application.h"
#include "features/city/BuildingManager.h"
#include "features/guide/GuideCondition.h"
#include "features/items/ItemServices.h"
#include "features/login/login/LoginManager.h"
#include "features/login/serverlist/ServerListManager.h"
#include "features/player/MainCharManager.h"
#include "features/tech/TechManager.h"
#include "launcher/GameStart.h"
#include "launcher/LauncherSetup.h"
#include "platform/PlatformServices.h"
#include "protocol/building.h"
#include "protocol/records.h"
#include "protocol/technology.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

using namespace kt;

namespace {

class HookAnswersTest : public kt::testing::CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        engine::Application::setResourcesPath(kt::testing::contentDir());
        wirePlatformServices();
        engine::GameObject::Create("GameStart")->AddComponent<GameStart>(); // wires the rest
    }
    void TearDown() override {
        // The stores the tests fill are single instances the next game start takes up again.
        MainCharManager::dropInstance();
        LoginManager::dropInstance();
        BuildingManager::dropInstance();
        TechManager::dropInstance();
        if (GameProtoManager::hasInstance()) {
            GameProtoManager::Instance()->doDestory();
            GameProtoManager::Instance()->doClean();
        }
        LanguageManager::dropInstance();
        CoreTest::TearDown();
    }
    void loadTables() {
        bool loaded = false;
        GameProtoManager::Instance()->initAllTables([&] { loaded = true; }, nullptr);
        for (int i = 0; i < 50 && !loaded; ++i) {
            frame();
        }
        ASSERT_TRUE(loaded);
    }
};

// The channels' placements, meal-time notices and notice texts come from the packaged tables.
TEST_F(HookAnswersTest, TheChannelsReadThePackagedTables) {
    loadTables();
    const auto rows =
        PlatformHooks::callOr("rewarded-video table", &PlatformServices::adInfoRows, std::vector<AdInfoRow>{});
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].id, "1");
    EXPECT_EQ(rows[0].PlacementId, "sample_rewarded_unit_1");
    EXPECT_EQ(rows[0].MaxTimes, 5);
    EXPECT_EQ(rows[0].CD, 60);
    EXPECT_EQ(rows[0].RequestTiming, (std::vector<int32_t>{1, 2}));
    EXPECT_TRUE(rows[0].RequestParams.empty());
    EXPECT_EQ(rows[0].Desc, "AD_REWARD_TITLE_1");

    const auto meals =
        PlatformHooks::callOr("meal times", &PlatformServices::mealTimes, std::vector<std::vector<int32_t>>{});
    EXPECT_EQ(meals, (std::vector<std::vector<int32_t>>{{12, 0, 0}, {18, 0, 0}, {21, 0, 0}}));

    const auto word = [](const std::string& key) {
        return PlatformHooks::callOr("localization table", &PlatformServices::localizationWord, std::nullopt, key);
    };
    EXPECT_EQ(word("Common_Receive_Str"), std::optional<std::string>("Receive"));
    EXPECT_EQ(word("NO_SUCH_KEY_AT_ALL"), std::nullopt);
}

// The channels' reports read the player's store and the chosen server as they stand; before
// there is either, they read none.
TEST_F(HookAnswersTest, TheChannelsReadThePlayerAndTheChosenServer) {
    using A = AttrKeyDefine;
    const auto server = [] {
        return PlatformHooks::callOr("chosen server", &PlatformServices::serverId, std::nullopt);
    };
    EXPECT_EQ(playerRoleId(), 0);
    EXPECT_EQ(playerRoleName(), "");
    EXPECT_EQ(server(), std::nullopt);

    Global::install<MainCharManager>()->initBaseData(qz_net::o(
        77, {qz_net::kvobject(A::ATTR_NAME, std::string("Ann")), qz_net::kvobject(A::ATTR_LEVEL, int32_t(12))}));
    EXPECT_EQ(playerRoleId(), 0) << "the role is the joined one, not read from the attributes";
    PlayerIds::joined(RoleId(77));
    EXPECT_EQ(playerRoleId(), 77);
    EXPECT_EQ(playerRoleName(), "Ann");
    EXPECT_EQ(playerLevel(), 12);
    // A text is no integer, and an attribute the player lacks is none.
    EXPECT_EQ(PlatformHooks::callOr("player attributes", &PlatformServices::playerAttrInt, std::nullopt, A::ATTR_NAME),
              std::nullopt);
    EXPECT_EQ(
        PlatformHooks::callOr("player attributes", &PlatformServices::playerAttrText, std::nullopt, A::ATTR_SELF_GOLD),
        std::nullopt);

    auto chosen = std::make_shared<ServerZoneVO>();
    chosen->serverID = "s7";
    chosen->serverName = "Seventh";
    Global::install<LoginManager>()->setCurServerVo(chosen);
    EXPECT_EQ(server(), std::optional<std::string>("s7"));
    EXPECT_EQ(PlatformHooks::callOr("chosen server", &PlatformServices::serverName, std::nullopt),
              std::optional<std::string>("Seventh"));
}

// The tutorial's conditions on the city and its research hold on what the city and technology
// stores hold; the items read the same buildings.
TEST_F(HookAnswersTest, TheTutorialsCityConditionsReadTheCityAndTechnologyStores) {
    qz_net::building_init_s2c buildings;
    buildings.list = {qz_net::building_data(1, 5, 2, 0), qz_net::building_data(2, 5, 1, 0)};
    Global::install<BuildingManager>()->recv_building_init_s2c(buildings);
    qz_net::tech_init_s2c techs;
    techs.list = {qz_net::tech(101, 3, 1)};
    Global::install<TechManager>()->recv_tech_init_s2c(techs);

    const GuideCondition conditions;
    struct Case {
        const char* text;
        bool holds;
    };
    for (const Case& c : {
             Case{"34(5,2)", true}, // two buildings of type 5
             Case{"34(5,1)", false},
             Case{"34(6,0)", true},   // none of type 6
             Case{"36(101,3)", true}, // the record's level
             Case{"36(101,0)", false},
             Case{"36(102,0)", true}, // no record counts as level 0
             Case{"43(0,0)", true},   // outside the building map
             Case{"43(0,1)", false},
         }) {
        EXPECT_EQ(conditions.Decide(c.text), c.holds) << c.text;
    }
    EXPECT_EQ(
        ItemHooks::callOr("city buildings", &ItemServices::getFirstBuildingLevelByType, std::optional<int32_t>{}, 5),
        std::optional<int32_t>(2));
    EXPECT_EQ(
        ItemHooks::callOr("city buildings", &ItemServices::getFirstBuildingLevelByType, std::optional<int32_t>{}, 6),
        std::nullopt);
}

} // namespace
