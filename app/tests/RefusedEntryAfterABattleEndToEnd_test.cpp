// The scene entries a battle's end leads into (the field after an outpost battle, the tower after a
// tower battle, the treasure outposts after theirs, the guild boss after a boss fight, field 2
// after the first battle), refused right after the battle is left: the battle's scene has no
// screen to give back, so the player is taken to the main city, which shows in its city mode with
// the overlay down, and no load is tried again. With the city refused as well (after a battle, or
// as a session's first entry), the player is left at the exit dialog, whose button restarts the
// game.
#include "battle/flow/BattleManager.h"
#include "defs/SceneDefine.h"
#include "defs/UIDefine.h"
#include "defs/WndNameDefine.h"
#include "engine/ui/UIEventListener.h"
#include "features/campaign/FiledManager.h"
#include "features/campaign/OutPostManager.h"
#include "features/campaign/field/FieldSceneWnds.h"
#include "features/campaign/field/FieldUI.h"
#include "features/campaign/tower/PataManager.h"
#include "features/guide/GuideManager.h"
#include "features/guide/ScenarioWnds.h"
#include "features/guild_boss/GuildBossManager.h"
#include "features/login/loading/LoadingManager.h"
#include "features/mainui/MainUIWnd.h"
#include "features/mainui/UICenterManager.h"
#include "features/treasures/GemManager.h"
#include "features/world_map/WorldManager.h"
#include "features/world_map/testing/WorldEntry.h"
#include "tools/peer/BattleAnswers.h"
#include "tools/peer/CampaignAnswers.h"
#include "tools/peer/GuildBossAnswers.h"
#include "tools/peer/HeroAnswers.h"
#include "tools/peer/ItemAnswers.h"
#include "tools/peer/LineupAnswers.h"
#include "tools/peer/PeerFamily.h"
#include "tools/peer/TechAnswers.h"
#include "tools/peer/TowerAnswers.h"
#include "tools/peer/TreasureAnswers.h"
#include "tools/peer/WorldAnswers.h"
#include "tools/peer/testing/ClientHarness.h"
#include "tools/peer/testing/ShownDialog.h"
#include "ui/windows/PopWindowManager.h"
#include "world/scene/SceneManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace kt {
namespace refused_entry_after_a_battle_test {
namespace {

using W = WndNameDefine;

constexpr int32_t FIELD = 2; // a shipped main field, on map 12001

constexpr int32_t OUTPOST = 101;        // the shipped field's first outpost
constexpr int32_t TOWER = 801;          // the shipped tower
constexpr int32_t FLOOR = 301;          // its floor
constexpr int32_t TREASURE_POST = 4101; // the shipped first treasure outpost
constexpr int32_t BOSS = 1;             // the shipped guild boss
constexpr std::string_view CITY_MAP = "10002";

// The families these battles use, as the program makes them.
constexpr const peer::PeerFamily* kBattleFamilies[] = {&peer::HeroAnswers::family,     &peer::LineupAnswers::family,
                                                       &peer::BattleAnswers::family,   &peer::CampaignAnswers::family,
                                                       &peer::TowerAnswers::family,    &peer::ItemAnswers::family,
                                                       &peer::TreasureAnswers::family, &peer::GuildBossAnswers::family};

class RefusedEntryAfterABattleTest;

struct AfterBattleCase {
    const char* name;
    int16_t lordLevel;
    // Null: a new account's first entry, which is the first battle. Else from the main city to
    // the battle, through the scene the battle starts from.
    std::function<void(RefusedEntryAfterABattleTest&)> toTheBattle;
    BattleType battle;
    const char* map;  // the map of the entry the battle's end leads into, left out
    const char* what; // that entry's name in the log
    // The main city's map is left out as well.
    bool cityRefusedToo;
};

std::ostream& operator<<(std::ostream& os, const AfterBattleCase& c) {
    return os << c.name;
}

class RefusedEntryAfterABattleTest : public testing::ClientHarness,
                                     public ::testing::WithParamInterface<AfterBattleCase> {
public:
    using ClientHarness::logText;
    using ClientHarness::playBattle;
    using ClientHarness::restarts;
    using ClientHarness::runUntil;
    using ClientHarness::trace;
    using ClientHarness::wndOpen;

    void SetUp() override {
        ClientHarness::SetUp();
        families = std::make_unique<peer::PeerFamilies>(*peer, world, peer::PeerKeys{},
                                                        peer::PeerFamilies::Scope::Program, kBattleFamilies);
        // The program's outpost battle is the fight of every challenge here.
        const qz_net::battle_data_init_s2c live = peer::BattleAnswers::outpostBattle();
        families->get<peer::TowerAnswers>().with([&](peer::PeerTowerWorld& w) {
            w.towers = {qz_net::tower_data(TOWER, FLOOR)};
            w.live = live;
        });
        families->get<peer::TreasureAnswers>().with([&](peer::PeerTreasureWorld& w) {
            w.nextOutpostId = TREASURE_POST;
            w.totalOf = {{TREASURE_POST, 5}};
            w.live = live;
        });
        families->get<peer::GuildBossAnswers>().with([&](peer::PeerGuildBossWorld& w) {
            w.bosses = {BOSS};
            w.battle.attack = live.attack;
            w.battle.defense = live.defense;
            w.battle.random_key = live.random_key;
            w.battle.instance_protoid = live.instance_protoid;
        });
    }
    void TearDown() override {
        ClientHarness::TearDown();
        families.reset();
    }

    BattleManager& flow() { return Global::use<BattleManager>(); }
    UICenterManager& center() { return Global::use<UICenterManager>(); }
    bool overlayDown() { return !Global::use<LoadingManager>().isInSceneLoading(); }
    bool sceneSettled() { return overlayDown() && !Global::use<SceneManager>().isLoading(); }
    // The main city shown to its end, its main screen in the city mode.
    bool inTheCity() {
        return Global::use<SceneManager>().SceneId() == SceneDefine::SCENE_ID_MAINCITY && sceneSettled() &&
               testing::cityShown() && center().mainMode() == UIDefine::UITYPE_MAINUI_MAIN_BUILDING;
    }
    // How often a scene load was refused since `from` in the log.
    size_t refusals(size_t from) {
        const std::string log = logText().substr(from);
        size_t n = 0;
        for (size_t at = log.find(" did not load"); at != std::string::npos; at = log.find(" did not load", at + 1)) {
            ++n;
        }
        return n;
    }
    // The exit dialog stands over the scene that stays, with the overlay down; its button asks
    // for the restart, and no scene load is tried again meanwhile.
    void offersTheRestartAndLoadsNothingMore(size_t mark, size_t refusalsSoFar) {
        ASSERT_TRUE(runUntil([] { return testing::shownDialog() != nullptr; })) << trace();
        EXPECT_NE(logText().find("world: scene 10002 did not load, with nothing to go back to", mark),
                  std::string::npos)
            << logText().substr(mark);
        EXPECT_EQ(testing::shownDialog()->data()->info, "The main city cannot be shown. Please restart the game.");
        frames(10);
        EXPECT_TRUE(sceneSettled());
        EXPECT_NE(Global::use<SceneManager>().SceneId(), SceneDefine::SCENE_ID_MAINCITY);
        EXPECT_EQ(refusals(mark), refusalsSoFar) << logText().substr(mark);
        EXPECT_TRUE(restarts().empty());
        ASSERT_TRUE(testing::pressDialogButton(testing::shownDialog()->m_midBtn.get()));
        EXPECT_EQ(restarts(), std::vector<bool>{false});
        frames(10);
        EXPECT_EQ(refusals(mark), refusalsSoFar) << logText().substr(mark);
    }
    FirstScenarioWnd* card() { return Global::use<GuideManager>().showMgr().m_firstScenarioWnd.get(); }

    std::unique_ptr<peer::PeerFamilies> families;
};

TEST_P(RefusedEntryAfterABattleTest, TakesThePlayerToTheMainCityOrElseToTheExitDialog) {
    const AfterBattleCase& c = GetParam();
    useShippedContent();
    recordRestarts();
    {
        std::lock_guard lock(world.mu);
        world.newRoleLevel = c.lordLevel;
    }
    if (c.toTheBattle) {
        ASSERT_TRUE(bootToCity({}, testing::cityShown)) << trace();
        c.toTheBattle(*this);
    } else {
        {
            std::lock_guard lock(world.mu);
            world.plotOpen = 1;
        }
        worldAnswers = std::make_unique<peer::WorldAnswers>(*peer, &world);
        techAnswers = std::make_unique<peer::TechAnswers>(*peer, &world);
        boot();
    }
    ASSERT_TRUE(playBattle([&] { return Global::get<BattleManager>() && flow().IsInbattle(); })) << trace();
    ASSERT_EQ(flow().p_battleType, c.battle);
    ASSERT_EQ(Global::use<SceneManager>().mapType(), SceneManager::MapType::BATTLE);
    tables.feed(c.cityRefusedToo ? testing::shippedTableWithout("map_proto", {c.map, CITY_MAP})
                                 : testing::shippedTableWithout("map_proto", {c.map}));
    tables.overlay();
    const size_t mark = logText().size();

    // The player leaves the battle: the first one through its closing card, the others by quitting.
    if (c.battle == BattleType::SCENARIO) {
        ASSERT_TRUE(playBattle([&] { return card() && card()->step() == 1; })) << trace();
        engine::GameObject* black = card()->gameObject()->findChild("BlackSp");
        ASSERT_TRUE(black);
        ASSERT_TRUE(tap(black));
    } else {
        flow().onLeaveBattle(BattleFlowDefine::BattleIsFinish::UNFINISH, BattleFlowDefine::BattleLevelType::NORMAL);
    }
    const std::string refused = std::string(c.what) + ": scene " + c.map + " did not load, with nothing to go back to";
    ASSERT_TRUE(runUntil([&] { return logText().find(refused, mark) != std::string::npos; })) << trace();
    // The way home is the world map's own.
    EXPECT_EQ(logText().find("unanswered: ", mark), std::string::npos) << logText().substr(mark);

    if (!c.cityRefusedToo) {
        ASSERT_TRUE(runUntil([&] { return inTheCity(); })) << "mode " << center().mainMode() << "\n" << trace();
        frames(10);
        EXPECT_TRUE(inTheCity());
        EXPECT_FALSE(flow().IsInbattleScene());
        EXPECT_EQ(refusals(mark), 1u) << logText().substr(mark);
        EXPECT_EQ(logText().find("world: the main city cannot be shown", mark), std::string::npos);
        return;
    }
    // The city is refused too.
    offersTheRestartAndLoadsNothingMore(mark, 2);
}

// A new session whose main city does not load has no screen before it either: the restart is
// offered there too.
TEST_F(RefusedEntryAfterABattleTest, TheCitysFirstEntryRefusedOffersTheRestart) {
    useShippedContent();
    recordRestarts();
    tables.feed(testing::shippedTableWithout("map_proto", {CITY_MAP}));
    const size_t mark = logText().size();
    worldAnswers = std::make_unique<peer::WorldAnswers>(*peer, &world);
    techAnswers = std::make_unique<peer::TechAnswers>(*peer, &world);
    boot();
    offersTheRestartAndLoadsNothingMore(mark, 1);
    EXPECT_EQ(center().mainMode(), 0);
}

// The ways to each battle.
using A = RefusedEntryAfterABattleTest;

void anOutpostFromItsField(A& t) {
    FiledManager& field = Global::use<FiledManager>();
    field.showField(FIELD, 0);
    ASSERT_TRUE(t.runUntil([&] { return field.IsInField() && !field.isLoading() && t.sceneSettled(); })) << t.trace();
    Global::use<OutPostManager>().send_outpost_challenge_c2s(OUTPOST);
}
void aFloorFromTheTower(A& t) {
    PataManager& tower = Global::use<PataManager>();
    tower.JoinTowerScene(TOWER);
    ASSERT_TRUE(t.runUntil([&] { return tower.m_uiwnd && t.sceneSettled(); })) << t.trace();
    tower.send_tower_challenge_c2s(FLOOR);
}
void aTreasureOutpostFromItsScene(A& t) {
    GemManager& gems = Global::use<GemManager>();
    gems.onGoToOutpost(TREASURE_POST);
    ASSERT_TRUE(t.runUntil([&] {
        return Global::use<SceneManager>().SceneId() == SceneDefine::SCENE_ID_TREASURE && t.sceneSettled() &&
               t.wndOpen(W::GEM_CHALLENGE_UI_NAME);
    })) << t.trace();
    gems.send_treasure_outpost_challenge_c2s(TREASURE_POST);
}
void theBossFromItsScene(A& t) {
    GuildBossManager& boss = Global::use<GuildBossManager>();
    boss.send_guild_boss_enter_map_c2s();
    ASSERT_TRUE(t.runUntil([&] {
        return Global::use<SceneManager>().SceneId() == GuildBossManager::BOSS_SCENE && t.sceneSettled() &&
               !boss.p_isLoading;
    })) << t.trace();
    boss.challenge(BOSS);
}

const AfterBattleCase AFTER_BATTLE_CASES[] = {
    // clang-format off
    {"FieldAfterAnOutpostBattle", 1, anOutpostFromItsField, BattleType::FEILD_1V1, "12001", "campaign", false},
    {"TowerAfterATowerBattle", 1, aFloorFromTheTower, BattleType::PATA, "11002", "tower", false},
    {"TreasureOutpostsAfterTheirBattle", 31, aTreasureOutpostFromItsScene, BattleType::TREASURE_OUTPOST, "11006",
     "treasures", false},
    {"GuildBossAfterABossFight", 1, theBossFromItsScene, BattleType::GUILDBOSS, "11005", "guild boss", false},
    {"SecondFieldAfterTheFirstBattle", 1, nullptr, BattleType::SCENARIO, "12001", "campaign", false},
    {"FieldAndTheCityAfterAnOutpostBattle", 1, anOutpostFromItsField, BattleType::FEILD_1V1, "12001", "campaign",
     true},
    {"SecondFieldAndTheCityAfterTheFirstBattle", 1, nullptr, BattleType::SCENARIO, "12001", "campaign", true},
    // clang-format on
};

INSTANTIATE_TEST_SUITE_P(EveryReturn, RefusedEntryAfterABattleTest, ::testing::ValuesIn(AFTER_BATTLE_CASES),
                         [](const ::testing::TestParamInfo<AfterBattleCase>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
} // namespace refused_entry_after_a_battle_test
} // namespace kt
