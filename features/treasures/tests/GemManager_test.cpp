// The treasure manager on the player state's test set-up: the outpost chain's state and floors
// (with a loop in the content), the tries and robs left, the fragment checks, what the messages
// change, the purchases and the windows that come back after a rob-related fight.
#include "core/testing/CoreFixture.h"
#include "defs/GemDefine.h"
#include "features/player/TipSources.h"
#include "features/player/tests/PlayerTestSupport.h"
#include "features/treasures/GemManager.h"
#include "protocol/campaign_outpost.h"
#include "protocol/treasure_fragment.h"
#include "protocol/treasure_outpost_tower.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kt {
namespace gem_manager_test {
namespace {

// Two runs of one chain: 1 -> 2 -> 3 in the normal scene, 4 -> 5 in the difficult one; and a
// treasure outpost pair 11 <-> 12 that links back to itself.
constexpr const char* GEM_MANAGER_TABLES = R"({
  "wild_outpost_proto": {
    "1": {"sceneId": 4001, "player_type": 6, "totalcount": 5, "per_levelid": 0, "next_levelid": 2, "is_effect": 1},
    "2": {"sceneId": 4001, "player_type": 6, "totalcount": 5, "per_levelid": 1, "next_levelid": 3, "is_effect": 1},
    "3": {"sceneId": 4001, "player_type": 6, "totalcount": 5, "per_levelid": 2, "next_levelid": 4, "is_effect": 1},
    "4": {"sceneId": 4002, "player_type": 6, "totalcount": 2, "per_levelid": 3, "next_levelid": 5, "is_effect": 1},
    "5": {"sceneId": 4002, "player_type": 6, "totalcount": 2, "per_levelid": 4, "next_levelid": 0, "is_effect": 0},
    "11": {"sceneId": 4003, "player_type": 6, "totalcount": 1, "per_levelid": 12, "next_levelid": 12},
    "12": {"sceneId": 4003, "player_type": 6, "totalcount": 1, "per_levelid": 11, "next_levelid": 11},
    "101": {"sceneId": 1, "player_type": 1, "totalcount": 5, "next_levelid": 0, "is_effect": 1}
  },
  "wild_outpost_rewards_proto": {
    "1": {"outpostId": 2, "rewardId": 9001}, "2": {"outpostId": 5, "rewardId": 9001},
    "3": {"outpostId": 101, "rewardId": 9001}, "4": {"outpostId": 2, "rewardId": 9001},
    "5": {"outpostId": 3, "rewardId": 9001}
  },
  "treasure_common_proto": {"1": {"value": 3}},
  "treasure_compose_proto": {"9001": {"fragmentlist": [801, 802]}, "9002": {"fragmentlist": []},
                             "9003": {"fragmentlist": [803]}},
  "item_proto": {"9001": {"type": 8, "starlevel": 2}, "9003": {"type": 8, "starlevel": 3}}
})";

// Feeds state through the messages the server would send and asks the manager afterwards. No
// window is needed except where a test registers one by name.
class GemManagerTest : public testing::PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        tables.feed(GEM_MANAGER_TABLES);
        Global::install<GemManager>();
    }
    GemManager& gems() { return Global::use<GemManager>(); }
    // Sends an init without records, so the tries made and bought are empty again too. 0 means
    // that the chain is finished.
    void next(int32_t outpost) {
        qz_net::treasure_outpost_init_s2c m;
        m.next_outpostid = outpost;
        receive(m);
    }
    // Replaces the fragment list and both rob counters together. Left out, the counters become 0.
    void chips(std::vector<qz_net::treasure_chip> list, int32_t robs = 0, int32_t bought = 0) {
        qz_net::treasure_chip_init_s2c m;
        m.chip_list = std::move(list);
        m.rob_times = robs;
        m.bought_times = bought;
        receive(m);
    }
    static bool logHas(const std::string& s) { return testing::CoreTest::logText().find(s) != std::string::npos; }
};

TEST_F(GemManagerTest, TheChainSaysWhichOutpostsAreBeatenAndOpen) {
    struct Case {
        int32_t next;
        int32_t outpost;
        bool challenged;
        bool open;
    };
    // An outpost is beaten when it comes before the next one on the chain, and open when it is
    // beaten or is the next one itself. With next 4, outposts 3 and 1 are beaten although they lie
    // in another scene, and 5 is closed. With next 0 the whole chain is beaten.
    const std::vector<Case> cases{
        {2, 1, true, true}, {2, 2, false, true},  {2, 3, false, false}, {4, 3, true, true},
        {4, 1, true, true}, {4, 5, false, false}, {0, 5, true, true},   {0, 1, true, true},
    };
    for (const auto& c : cases) {
        next(c.next);
        EXPECT_EQ(gems().getOutPostIsChallenged(c.outpost), c.challenged) << c.next << " " << c.outpost;
        EXPECT_EQ(gems().getOutPostIsOpen(c.outpost), c.open) << c.next << " " << c.outpost;
    }
}

TEST_F(GemManagerTest, RunsAndFloorsFollowTheLinksOfTheChosenScene) {
    GemManager& g = gems();
    next(2);
    EXPECT_EQ(g.getEndoutpostId(), 5);
    // A run ends where the link leaves the scene: 3 leads to 4, which is in scene 4002, so 3 is
    // the last of 4001.
    EXPECT_EQ(g.getEndoutpostIdBySceneId(4001), 3);
    EXPECT_EQ(g.getEndoutpostIdBySceneId(4002), 5);
    EXPECT_EQ(g.getStartoutpostIdByCurrentChooseId(3), 1);
    // Going back from 5 stops at 4, because the one before it, 3, belongs to the normal scene.
    EXPECT_EQ(g.getStartoutpostIdByCurrentChooseId(5), 4);
    EXPECT_EQ(g.getMaxOutPostIdBySceneId(4001), 2);
    // No outpost of the difficult scene is open: the walk stops at its first.
    EXPECT_EQ(g.getMaxOutPostIdBySceneId(4002), 4);
    EXPECT_EQ(g.getMaxOutPostId(), 2);
    // Floor numbers are relative to the run of the chosen outpost. Choosing 5 makes the run 4 ->
    // 5, so 4 is floor 1 and 5 is floor 2.
    g.m_chooseoutpostId = 5;
    EXPECT_EQ(g.getLevelByOutpostId(4), 1);
    EXPECT_EQ(g.getLevelByOutpostId(0), 2);
    // Floor 0 gives the first outpost of the run, and a floor beyond the last gives 0.
    EXPECT_EQ(g.getOutpostIdByLevel(0), 4);
    EXPECT_EQ(g.getOutpostIdByLevel(2), 5);
    EXPECT_EQ(g.getOutpostIdByLevel(3), 0);
    // An outpost the run never reaches: the floor after the run's last.
    EXPECT_EQ(g.getLevelByOutpostId(1), 3);
    // With the chain finished, the furthest outpost is its last one, 5. That is floor 2 of the run
    // still chosen above.
    next(0);
    EXPECT_EQ(g.getMaxOutPostId(), 5);
    EXPECT_EQ(g.getCurrentLevel(), 2);
    EXPECT_TRUE(g.getIsGemNormaloutPostId(1));
    EXPECT_FALSE(g.getIsGemNormaloutPostId(4));
}

TEST_F(GemManagerTest, AWalkAroundALoopInTheContentStopsAndIsLogged) {
    GemManager& g = gems();
    // 11 and 12 link to each other, so a walk in search of 99 meets neither its target nor a 0
    // link. It has to give up by counting steps: for the eight rows fed here gemOutpostWalkLimit()
    // comes to 9.
    next(11);
    EXPECT_FALSE(g.getOutPostIsChallenged(99));
    EXPECT_TRUE(logHas("the outpost chain loops"));
    g.m_chooseoutpostId = 11;
    // The walk back loops in the same way and falls back on the outpost it started from.
    EXPECT_EQ(g.getStartoutpostIdByCurrentChooseId(11), 11);
    // The result does not matter here; the call has to return.
    g.getLevelByOutpostId(99);
    // Without a limit on the steps, the two outposts would be counted round and round up to floor
    // 1000000 and one of them returned.
    EXPECT_EQ(g.getOutpostIdByLevel(1000000), 0);
    EXPECT_EQ(g.getMaxOutPostIdBySceneId(4003), 0);
}

TEST_F(GemManagerTest, TriesAndRobsLeftNeverGoBelowZero) {
    qz_net::treasure_outpost_init_s2c init;
    init.next_outpostid = 2;
    // Each record is outpost, tries made, tries bought. Outpost 1 has 5 + 1 - 7 = -1, which is
    // shown as 0, and outpost 2 has 5 + 1 - 2 = 4. Outpost 3 has no record and keeps its full 5;
    // 77 has no table row and gives 0.
    init.records = {qz_net::orecord(1, 7, 1), qz_net::orecord(2, 2, 1)};
    receive(init);
    GemManager& g = gems();
    EXPECT_EQ(g.getLeftChallengeTimes(1), 0);
    EXPECT_EQ(g.getLeftChallengeTimes(2), 4);
    EXPECT_EQ(g.getLeftChallengeTimes(3), 5);
    EXPECT_EQ(g.getLeftChallengeTimes(77), 0);
    EXPECT_EQ(g.getBoughtTimesByOutPostId(2), 1);

    struct Case {
        int32_t made, bought, left;
    };
    // The common table gives 3 robs, to which bought ones are added and made ones subtracted: 3 +
    // 2 - 5 = 0, 3 + 1 - 1 = 3, and 3 + 0 - 9 = -6 is held at 0.
    for (const auto& c : std::vector<Case>{{5, 2, 0}, {1, 1, 3}, {0, 0, 3}, {9, 0, 0}}) {
        chips({}, c.made, c.bought);
        EXPECT_EQ(g.getClipRobLeftTimes(), c.left) << c.made << " made, " << c.bought << " bought";
    }
}

TEST_F(GemManagerTest, FragmentChecksNeedEveryFragmentOfANonEmptyList) {
    GemManager& g = gems();
    chips({qz_net::treasure_chip(801, 1)});
    // One fragment of the list is enough for this check, while composing needs both 801 and 802.
    EXPECT_TRUE(g.getTreasureIsHaveCostbyProtoId(9001));
    EXPECT_FALSE(g.getIsCanComposeByProtoId(9001));
    EXPECT_FALSE(g.getIsHaveCanCompose());
    qz_net::treasure_chip_add_s2c add;
    add.add_list = {qz_net::treasure_chip(802, 2)};
    receive(add);
    EXPECT_TRUE(g.getIsCanComposeByProtoId(9001));
    EXPECT_TRUE(g.getIsHaveCanCompose());
    // 9001 is the two-star treasure and now complete. The three-star 9003 needs 803, which is not
    // held.
    EXPECT_TRUE(g.getIsHaveCanComposeByStar(2));
    EXPECT_FALSE(g.getIsHaveCanComposeByStar(3));
    // An empty list misses no fragment, and still composes nothing; an unknown treasure neither.
    EXPECT_FALSE(g.getIsCanComposeByProtoId(9002));
    EXPECT_FALSE(g.getIsCanComposeByProtoId(5555));
    EXPECT_TRUE(g.getTipVisible());
    // The same answer has to be reachable by name through TipSources, where a tip can ask for it
    // without knowing the manager.
    EXPECT_TRUE(TipSources::getTipVisible("GemTitleTip"));
}

TEST_F(GemManagerTest, FragmentMessagesChangeTheFirstEntryAndLeaveTheOutpostsAlone) {
    GemManager& g = gems();
    qz_net::treasure_outpost_init_s2c init;
    init.next_outpostid = 3;
    init.records = {qz_net::orecord(1, 2, 0)};
    receive(init);
    chips({qz_net::treasure_chip(801, 1), qz_net::treasure_chip(802, 1)}, 1, 0);
    qz_net::treasure_chip_add_s2c add;
    add.add_list = {qz_net::treasure_chip(801, 4)};
    receive(add);
    // An added fragment becomes an entry of its own even if one for it exists: 801 x1, 802 x1, 801
    // x4.
    ASSERT_EQ(g.getAllTreasureClipDatas().size(), 3u);
    qz_net::treasure_chip_update_s2c up;
    // The update sets the first 801 entry to 9 and leaves the later one at 4. 999 is not held, and
    // it is skipped without creating an entry.
    up.update_list = {qz_net::treasure_chip(801, 9), qz_net::treasure_chip(999, 1)};
    receive(up);
    EXPECT_EQ(g.getAllTreasureClipDatas()[0].p_count, 9);
    EXPECT_EQ(g.getAllTreasureClipDatas()[2].p_count, 4);
    qz_net::treasure_chip_delete_s2c del;
    // Takes out one entry per id, the first 801. What stays is 802 and the 801 with count 4, moved
    // up by one place.
    del.chip_protoids = {801, 999};
    receive(del);
    ASSERT_EQ(g.getAllTreasureClipDatas().size(), 2u);
    EXPECT_EQ(g.getAllTreasureClipDatas()[0].p_protoid, 802);
    EXPECT_EQ(g.getAllTreasureClipDatas()[1].p_count, 4);
    EXPECT_EQ(g.getChallengeTimes(1), 2);
    EXPECT_EQ(g.getNextOutPostId(), 3);

    // A reinit of the outposts keeps the fragments; a reinit of the fragments keeps the outposts.
    qz_net::treasure_outpost_reinit_s2c re;
    re.next_outpostid = 4;
    receive(re);
    EXPECT_EQ(g.getAllTreasureClipDatas().size(), 2u);
    // The message replaces the records as well, and it carries none, so the two tries made at
    // outpost 1 are forgotten.
    EXPECT_EQ(g.getChallengeTimes(1), 0);
    qz_net::treasure_outpost_challenge_buy_record_update_s2c one;
    // Outpost 2 has no record at this point, so the single update has to create one.
    one.record = qz_net::orecord(2, 1, 1);
    receive(one);
    qz_net::treasure_chip_reinit_s2c chipsAgain;
    receive(chipsAgain);
    EXPECT_TRUE(g.getAllTreasureClipDatas().empty());
    EXPECT_EQ(g.getBoughtTimesByOutPostId(2), 1);
    EXPECT_EQ(g.getNextOutPostId(), 4);
}

TEST_F(GemManagerTest, TheTreasureListsReadTheTablesInOrder) {
    // Outpost 101 is no treasure outpost, 5 is switched off, 2 is listed twice.
    EXPECT_EQ(gems().getAllLevelIdsCanGetTreasureId(9001), (std::vector<int32_t>{2, 3}));
}

TEST_F(GemManagerTest, PurchasesGoThroughTheSharedDialogAndNeedAnOutpost) {
    registerWnd("FieldBuyLeftCountWnd");
    GemManager& g = gems();
    // Nothing chosen yet: the purchase is not sent.
    g.send_treasure_outpost_buy_times_c2s(2);
    // The manager itself turns the purchase down. The other text is what a request leaves when it
    // gets as far as sending in this test, so its absence shows that none was made.
    EXPECT_TRUE(logHas("nothing is sent"));
    EXPECT_FALSE(logHas("treasure_outpost_buy_times_c2s is not sent"));

    // No tries left before any outpost: the error is shown, no dialog.
    qz_net::treasure_outpost_error_s2c err;
    err.err_no = GemDefine::TREASURE_LEFT_COUNT_UNENOUGH;
    receive(err);
    frame();
    // The error message does not name an outpost, and with none challenged before there is nothing
    // a purchase could be for.
    EXPECT_TRUE(openArgs["FieldBuyLeftCountWnd"].empty());

    qz_net::treasure_outpost_init_s2c init;
    init.records = {qz_net::orecord(2, 5, 3)};
    receive(init);
    // The request stores its outpost as the last one, which is how the error that follows can be
    // tied to outpost 2.
    g.send_treasure_outpost_challenge_c2s(2);
    EXPECT_EQ(g.m_lastoutpostId, 2);
    receive(err);
    for (int i = 0; i < 5 && openArgs["FieldBuyLeftCountWnd"].empty(); ++i) {
        frame();
    }
    ASSERT_EQ(openArgs["FieldBuyLeftCountWnd"].size(), 1u);
    const Args& a = openArgs["FieldBuyLeftCountWnd"][0];
    ASSERT_EQ(a.size(), 4u);
    // any_cast throws if the stored type differs, so these lines check the types handed to the
    // dialog as well as the values.
    EXPECT_EQ(std::any_cast<int32_t>(a[0]), 3);
    EXPECT_EQ(std::any_cast<int32_t>(a[1]), 2);
    EXPECT_EQ(std::any_cast<int32_t>(a[2]), 6);

    // The first dialog has to be closed, and the close given a frame, before the second request
    // can open it anew.
    pw->hideAll();
    frame();
    qz_net::treasure_chip_error_s2c robs;
    robs.err_no = GemDefine::TREASURE_ROB_LEFT_COUNT_UNENOUGH;
    receive(robs);
    for (int i = 0; i < 10 && openArgs["FieldBuyLeftCountWnd"].size() < 2; ++i) {
        frame();
    }
    ASSERT_EQ(openArgs["FieldBuyLeftCountWnd"].size(), 2u);
    // Tries and robs share one dialog, and the third argument tells them apart: 6 for outposts, 13
    // for robs.
    EXPECT_EQ(std::any_cast<int32_t>(openArgs["FieldBuyLeftCountWnd"][1][2]), 13);
}

TEST_F(GemManagerTest, AfterARobFightTheRightWindowsComeBackInOrder) {
    using K = GemDefine::GemRobBattleType;
    for (const char* n : {"GemFragmentWnd", "BoxSuccessWnd"}) {
        registerWnd(n);
    }
    struct Case {
        const char* name;
        K kind;
        int32_t result;
        int64_t enemy;
        std::vector<std::string> opens;
        size_t fragmentArgs;
        const char* request; // the request sent after, or none
    };
    // Result 1 is a fight won and 2 a fight lost. The box window follows wins of a rob or revenge;
    // the fragment window gets four arguments with it, two when it goes back to an enemy, and
    // otherwise one.
    const std::vector<Case> cases{
        {"rob won", K::ROB, 1, 0, {"GemFragmentWnd", "BoxSuccessWnd"}, 4, nullptr},
        {"rob lost on an enemy", K::ROB, 2, 555, {"GemFragmentWnd"}, 2, nullptr},
        {"rob lost on own", K::ROB, 2, 0, {"GemFragmentWnd"}, 1, "treasure_chip_query_owner_c2s"},
        {"revenge won", K::REVENGE, 1, 0, {"GemFragmentWnd", "BoxSuccessWnd"}, 4, nullptr},
        {"revenge lost", K::REVENGE, 2, 0, {"GemFragmentWnd"}, 1, "treasure_chip_query_records_c2s"},
        {"record", K::RECORD, 1, 0, {"GemFragmentWnd"}, 1, "treasure_chip_query_records_c2s"},
        {"outpost", K::TREASUREOUTPOST, 1, 0, {}, 0, nullptr},
    };
    for (const auto& c : cases) {
        openArgs.clear();
        pw->hideAll();
        frame();
        // The log grows over all cases, so each case searches from here on and does not find the
        // requests of the one before.
        const size_t from = testing::CoreTest::logText().size();
        GemRobBattleData& d = gems().robBattleData();
        // Filled by position: kind, fragment, treasure, result, an unused 0 here, enemy. A change
        // in the order of the struct's fields would have to be followed here.
        d = GemRobBattleData{static_cast<int32_t>(c.kind), 801, 9001, c.result, 0, c.enemy};
        gems().openAfterRobBattle();
        // Runs all ten frames without stopping early, so a window that should stay closed has had
        // time to appear.
        for (int i = 0; i < 10; ++i) {
            frame();
        }
        std::vector<std::string> opened;
        for (const char* n : {"GemFragmentWnd", "BoxSuccessWnd"}) {
            if (!openArgs[n].empty()) {
                opened.emplace_back(n);
            }
        }
        EXPECT_EQ(opened, c.opens) << c.name;
        if (c.fragmentArgs > 0 && !openArgs["GemFragmentWnd"].empty()) {
            const Args& a = openArgs["GemFragmentWnd"][0];
            ASSERT_EQ(a.size(), c.fragmentArgs) << c.name;
            EXPECT_EQ(std::any_cast<int32_t>(a[0]), 9001) << c.name;
            // Two arguments mean the view of the enemy just fought, given by role id as int64_t.
            if (c.fragmentArgs == 2) {
                EXPECT_EQ(std::any_cast<int64_t>(a[1]), 555) << c.name;
            }
            // With four arguments the last one carries the kind of fight, so a rob and a revenge
            // stay distinguishable.
            if (c.fragmentArgs == 4) {
                EXPECT_EQ(std::any_cast<int32_t>(a[3]), static_cast<int32_t>(c.kind)) << c.name;
            }
        }
        for (const char* req : {"treasure_chip_query_owner_c2s", "treasure_chip_query_records_c2s"}) {
            const bool sent =
                testing::CoreTest::logText().find(std::string(req) + " is not sent", from) != std::string::npos;
            // Each request is checked both ways: the expected one must be in the log and the other
            // must not. A case without a request stops at the null test, before a string is built
            // from it.
            EXPECT_EQ(sent, c.request && std::string(c.request) == req) << c.name << " " << req;
        }
    }
}

} // namespace
} // namespace gem_manager_test
} // namespace kt
