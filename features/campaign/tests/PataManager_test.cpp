// The tower's floors counted along its outpost chain, which floors are passed, and a chain that
// loops in the content.
#include "features/campaign/PataManager.h"
#include "features/player/tests/PlayerTestSupport.h"
#include "protocol/treasure_outpost_tower.h"

#include <gtest/gtest.h>

namespace kt {
namespace {

// The fixture feeds two towers. Scene 801 is a straight chain, 1001 to 1002 to 1003. In scene 802
// the floors 2001 and 2002 name each other on both sides, while 2003 leads into that loop and no
// floor leads back to it.
class PataManagerTest : public testing::PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        tables.feed(R"({"wild_outpost_proto": {
            "1001": {"sceneId": 801, "player_type": 4, "per_levelid": 0, "next_levelid": 1002},
            "1002": {"sceneId": 801, "player_type": 4, "per_levelid": 1001, "next_levelid": 1003},
            "1003": {"sceneId": 801, "player_type": 4, "per_levelid": 1002, "next_levelid": 0},
            "2001": {"sceneId": 802, "player_type": 4, "per_levelid": 2002, "next_levelid": 2002},
            "2002": {"sceneId": 802, "player_type": 4, "per_levelid": 2001, "next_levelid": 2001},
            "2003": {"sceneId": 802, "player_type": 4, "per_levelid": 0, "next_levelid": 2001}}})");
        Global::install<PataManager>();
    }
    PataManager& tower() { return *Global::pataMgr; }
    // Goes through the message handler, so the whole list of towers is replaced, as when the
    // server sends it.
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
    // Outpost 0 stands for the end of the chain, 1003, hence level 3. 9999 is not on the chain, so
    // the walk runs out after 1003 and answers one past the last level, 4.
    for (const auto& [outpost, level] :
         std::vector<std::pair<int32_t, int32_t>>{{1001, 1}, {1002, 2}, {1003, 3}, {0, 3}, {9999, 4}}) {
        EXPECT_EQ(tower().getLevelByOutpostId(outpost), level) << outpost;
    }
    EXPECT_EQ(tower().getOutpostIdByLevel(1), 1001);
    EXPECT_EQ(tower().getOutpostIdByLevel(3), 1003);
    // Two steps past the end, the walk has stopped at 0.
    EXPECT_EQ(tower().getOutpostIdByLevel(5), 0);

    towers(1002, 2001);
    EXPECT_EQ(tower().getCurrentLevel(), 2);
    // The walk for passed floors begins below the current one, so 1002 itself does not count as
    // passed.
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
    // Only 2003 has nothing below it, so it is the start although the loop is entered from there.
    EXPECT_EQ(tower().getStartoutpostId(), 2003);
    // From the current floor down the loop never meets 2003; from the start up it never meets 9999.
    EXPECT_FALSE(tower().getoutpostIdIsPass(2003));
    // The step limit ends this walk: with just the six rows fed it is 7 steps, and the level,
    // counted from 2, comes out at 9.
    EXPECT_GT(tower().getLevelByOutpostId(9999), 3);
    tower().data().updateData(qz_net::tower_data(802, 2001));
    tower().setCurrentTowerSceneId(801);
    // The straight chain ends at its last floor, well before the limit.
    EXPECT_EQ(tower().getLevelByOutpostId(9999), 4);
}

} // namespace
} // namespace kt
