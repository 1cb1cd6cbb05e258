// The tower's floors counted along its outpost chain, which floors are passed, a chain that loops
// in the content, the camera plan and floors a tower shows, and a floor's resource rewards.
#include "features/campaign/tower/PataManager.h"
#include "features/player/tests/PlayerTestSupport.h"
#include "protocol/treasure_outpost_tower.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace kt {
namespace {

// Checks the tower manager's answers against small content tables fed in by the fixture: a
// three-floor tower 801, a looping tower 802 and a twenty-floor tower 803. Floors are rows linked
// by per_levelid and next_levelid, and the manager counts along those links. Progress reaches it
// as protocol messages passed to receive or, in one step, by updating its data directly. The floor
// queries answer for the tower chosen with setCurrentTowerSceneId, so the tests select a scene
// before asking.
class PataManagerTest : public testing::PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        // A tower of twenty floors, 5001 at the bottom to 5020 at the top, beside the small ones.
        std::string rows;
        // A link of 0 marks an end of the chain: n = 1 writes 5001 with per_levelid 0 and
        // next_levelid 5002, n = 20 writes 5020 with 5019 and 0.
        for (int n = 1; n <= 20; ++n) {
            rows += fmt::format(R"("{}": {{"sceneId": 803, "player_type": 4, "per_levelid": {}, "next_levelid": {}}},)",
                                5000 + n, n > 1 ? 5000 + n - 1 : 0, n < 20 ? 5000 + n + 1 : 0);
        }
        // Scene 802 starts at 2003, its one row with per_levelid 0, then goes 2001, 2002, 2001 and
        // so on, never reaching a next_levelid of 0. No row links back down to 2003 either.
        // Outpost 1002 mixes resource rows, an item row (1001) and a row of outposttype 3 for the
        // reward sum.
        tables.feed(R"({"wild_outpost_proto": {)" + rows + R"(
            "1001": {"sceneId": 801, "player_type": 4, "per_levelid": 0, "next_levelid": 1002},
            "1002": {"sceneId": 801, "player_type": 4, "per_levelid": 1001, "next_levelid": 1003},
            "1003": {"sceneId": 801, "player_type": 4, "per_levelid": 1002, "next_levelid": 0},
            "2001": {"sceneId": 802, "player_type": 4, "per_levelid": 2002, "next_levelid": 2002},
            "2002": {"sceneId": 802, "player_type": 4, "per_levelid": 2001, "next_levelid": 2001},
            "2003": {"sceneId": 802, "player_type": 4, "per_levelid": 0, "next_levelid": 2001}},
          "wild_outpost_rewards_proto": {
            "1": {"outpostId": 1002, "outposttype": 1, "rewardId": 3, "rewardcount": 100},
            "2": {"outpostId": 1002, "outposttype": 1, "rewardId": 1001, "rewardcount": 1},
            "3": {"outpostId": 1002, "outposttype": 3, "rewardId": 4, "rewardcount": 7},
            "4": {"outpostId": 1002, "outposttype": 2, "rewardId": 3, "rewardcount": 50},
            "5": {"outpostId": 1002, "outposttype": 1, "rewardId": 2, "rewardcount": 9},
            "6": {"outpostId": 1003, "outposttype": 1, "rewardId": 3, "rewardcount": 5}}})");
        Global::install<PataManager>();
    }
    PataManager& tower() { return *Global::get<PataManager>(); }
    // Each argument is the outpost id of the floor to fight next in that tower, not a floor
    // number; 0 means that every floor is beaten.
    void towers(int32_t cur801, int32_t cur802) {
        qz_net::tower_init_s2c m;
        m.towers = {qz_net::tower_data(801, cur801), qz_net::tower_data(802, cur802)};
        receive(m);
    }
};

TEST_F(PataManagerTest, FloorsAreCountedAlongTheChainAndOnlyThoseBelowTheCurrentArePassed) {
    tower().setCurrentTowerSceneId(801);
    EXPECT_EQ(tower().getStartoutpostId(), 1001);
    EXPECT_EQ(tower().getEndoutpostId(), 1003);
    // Id 0 stands for the end of the chain and gives the top floor, 3. An id that is not in the
    // chain gives one more than the top, 4, so a caller can tell the two apart.
    for (const auto& [outpost, level] :
         std::vector<std::pair<int32_t, int32_t>>{{1001, 1}, {1002, 2}, {1003, 3}, {0, 3}, {9999, 4}}) {
        EXPECT_EQ(tower().getLevelByOutpostId(outpost), level) << outpost;
    }
    EXPECT_EQ(tower().getOutpostIdByLevel(1), 1001);
    EXPECT_EQ(tower().getOutpostIdByLevel(3), 1003);
    EXPECT_EQ(tower().getOutpostIdByLevel(5), 0);

    // With 1002 as the floor to fight, only 1001 below it counts as passed; the current floor
    // itself does not.
    towers(1002, 2001);
    EXPECT_EQ(tower().getCurrentLevel(), 2);
    EXPECT_TRUE(tower().getoutpostIdIsPass(1001));
    EXPECT_FALSE(tower().getoutpostIdIsPass(1002));
    EXPECT_FALSE(tower().getoutpostIdIsPass(1003));
    EXPECT_FALSE(tower().getPataIsAllPassBySceneId(801));

    // The last floor beaten: every floor is passed.
    qz_net::tower_cur_id_update_s2c up;
    up.tower = qz_net::tower_data(801, 0);
    receive(up);
    EXPECT_TRUE(tower().getoutpostIdIsPass(1003));
    EXPECT_TRUE(tower().getPataIsAllPassBySceneId(801));
    EXPECT_FALSE(tower().getPataIsAllPassBySceneId(999)); // an unknown tower
}

TEST_F(PataManagerTest, AChainThatLoopsEndsItsWalks) {
    towers(1002, 2001);
    tower().setCurrentTowerSceneId(802);
    EXPECT_EQ(tower().getStartoutpostId(), 2003);
    // From the current floor down the loop never meets 2003; from the start up it never meets 9999.
    EXPECT_FALSE(tower().getoutpostIdIsPass(2003));
    // The walk has to stop by itself although the chain never ends. Only a result above the three
    // distinct floors is expected, not an exact count.
    EXPECT_GT(tower().getLevelByOutpostId(9999), 3);
    // After work on the looping tower, selecting 801 must again give its own count, 4 for an
    // unknown id.
    tower().data().updateData(qz_net::tower_data(802, 2001));
    tower().setCurrentTowerSceneId(801);
    EXPECT_EQ(tower().getLevelByOutpostId(9999), 4);
}

// Each shown floor as "floor:slot".
std::vector<std::string> shown(const PataShowPlan& plan) {
    std::vector<std::string> out;
    for (const auto& f : plan.floors) {
        out.push_back(fmt::format("{}:{}", f.level, f.tag));
    }
    return out;
}

// Expected list for the twenty-floor tower: consecutive floors in consecutive slots, then the top
// floor in LPT. For example floors(14, 19, -6) gives 14:LP-6 up to 19:LP-1, then 20:LPT.
std::vector<std::string> floors(int from, int to, int firstTag) {
    std::vector<std::string> out;
    for (int n = from; n <= to; ++n) {
        out.push_back(fmt::format("{}:LP{}", n, firstTag + (n - from)));
    }
    out.push_back("20:LPT");
    return out;
}

TEST_F(PataManagerTest, TheCameraPlanAndTheFloorsShownFollowHowFarTheCurrentFloorIsBelowTheTop) {
    struct Case {
        int32_t scene;
        // A floor number counted from 1, not an outpost id.
        int32_t current;
        PosType type;
        std::vector<std::string> cameras;
        std::vector<std::string> floors;
    };
    const std::vector<std::string> low = {"CP1", "CP2", "CPT"};
    // The plan depends on d, the top floor minus the current one. In the low plan the seven floors
    // start in steps of three, so current 5 starts at 4 and current 9 at 7. Tower 801 has d = 2
    // and only two floors below its top, which fill the slots from LP-6 upward and leave the rest
    // empty.
    const std::vector<Case> cases = {
        {803, 1, PosType::Buttom, low, floors(1, 7, 1)},
        {803, 2, PosType::Buttom, low, floors(1, 7, 1)},
        {803, 5, PosType::Buttom, low, floors(4, 10, 1)},
        {803, 9, PosType::Buttom, low, floors(7, 13, 1)},
        {803, 12, PosType::Buttom, low, floors(10, 16, 1)},                     // d = 8, the last low plan
        {803, 13, PosType::Top_2, {"CP-2", "CP-1", "CPT"}, floors(13, 19, -7)}, // d = 7
        {803, 14, PosType::Top_2, {"CP-2", "CP-1", "CPT"}, floors(13, 19, -7)},
        {803, 16, PosType::Top_1, {"CP-1", "CPT"}, floors(14, 19, -6)},
        {803, 17, PosType::Top_1, {"CP-1", "CPT"}, floors(14, 19, -6)},
        {803, 20, PosType::Top, {"CPT"}, {"20:LPT"}},
        {801, 1, PosType::Top_1, {"CP-1", "CPT"}, {"1:LP-6", "2:LP-5", "3:LPT"}},
    };
    for (const auto& c : cases) {
        tower().setCurrentTowerSceneId(c.scene);
        // Id 0 gives the floor count of the selected scene, 20 for 803 and 3 for 801, so the scene
        // must be set first.
        const int32_t top = tower().getLevelByOutpostId(0);
        const PataShowPlan plan = tower().getShowPlan(top, c.current);
        const std::string what = fmt::format("scene {} floor {}", c.scene, c.current);
        EXPECT_EQ(plan.posType, c.type) << what;
        EXPECT_EQ(plan.cameraPoints, c.cameras) << what;
        EXPECT_EQ(shown(plan), c.floors) << what;
    }
    // The outposts behind the floors: floor n of the twenty is 5000 + n.
    tower().setCurrentTowerSceneId(803);
    // The case loop ended on scene 801, so 803 has to be selected again before its outpost ids can
    // be compared.
    for (const auto& f : tower().getShowPlan(20, 9).floors) {
        EXPECT_EQ(f.outpostId, 5000 + f.level);
    }
    // A looping chain still gives a bounded plan.
    tower().setCurrentTowerSceneId(802);
    // Eight is the largest plan seen above: seven numbered slots and LPT.
    EXPECT_LE(tower().getShowPlan(tower().getLevelByOutpostId(0), 1).floors.size(), 8u);
}

TEST_F(PataManagerTest, AFloorsResourceRewardsAreSummedPerTypeWithoutItemsOrRowsOfTheExcludedKind) {
    const auto rewards = tower().getResRewardById(1002);
    std::vector<std::string> got;
    for (const auto& r : rewards) {
        got.push_back(fmt::format("{}={}", r.restype, r.resvalue));
    }
    // Type 3 sums the rows of outposttype 1 and 2, 100 + 50 = 150. The item row 1001 and the
    // outposttype 3 row are left out, and the types come in ascending order although type 3 was
    // fed before type 2.
    EXPECT_EQ(got, (std::vector<std::string>{"2=9", "3=150"}));
    EXPECT_TRUE(tower().getResRewardById(4242).empty());
}

} // namespace
} // namespace kt
