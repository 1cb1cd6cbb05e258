// The camp state as the server keeps it, the join cooldown against the server clock, and the camp
// rights of positions.
#include "features/camp/CampManager.h"
#include "features/player/tests/PlayerTestSupport.h"
#include "protocol/camp.h"

#include <gtest/gtest.h>

namespace kt {
namespace {

using Opt = CampDefine::CampOptType;

// Drives CampManager with server messages and checks the state it derives from them. The small
// tables fed in SetUp give a cooldown of 3600 and four positions whose orders and operations
// decide the rights. setCamp() delivers the whole state in one message, so a test can move from
// case to case without installing the manager again. The tables are fed before the manager is
// installed, and the clock is passed in as an argument where the cooldown is checked.
class CampManagerTest : public testing::PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        // Positions 2 and 3 share order 2 so that equal ranks can be compared, and position 9,
        // used below, has no row on purpose.
        tables.feed(R"({
          "force_common_proto": {"4": {"values": [3600]}},
          "force_pos_proto": {
            "1": {"authority": [1, 2, 4], "order": 1},
            "2": {"authority": [1, 2], "order": 2},
            "3": {"authority": [1], "order": 2},
            "5": {"authority": [5], "order": 5}
          }
        })");
        Global::install<CampManager>();
    }
    CampManager& camp() { return *Global::get<CampManager>(); }
    void setCamp(uint8_t force, int32_t joined, uint8_t position) {
        qz_net::force_init_s2c m;
        m.force = force;
        m.last_join_timestamp = joined;
        m.force_position = position;
        receive(m);
    }
};

TEST_F(CampManagerTest, TheJoinCooldownEndsExactlyAtTheJoinTimePlusTheCooldown) {
    struct Case {
        int32_t now;
        int32_t left;
    };
    // The join at 1000 plus 3600 ends at 4600: at 4599 one second is left, and from 4600 on the
    // result stays 0 instead of going negative. A clock of 0, before the join, gives 4600, so the
    // time left is not limited to the length of the cooldown.
    const Case cases[] = {{1000, 3600}, {4599, 1}, {4600, 0}, {4601, 0}, {0, 4600}};
    setCamp(2, 1000, 5);
    for (const Case& c : cases) {
        EXPECT_EQ(camp().data().getLeftCdJoinTime(c.now), c.left) << "now " << c.now;
        EXPECT_EQ(camp().data().getIsInJoinCd(c.now), c.left > 0) << "now " << c.now;
    }
    // Without a camp the cooldown still counts from the stored join time.
    setCamp(0, 1000, 0);
    // 1000 + 3600 - 4000 = 600.
    EXPECT_EQ(camp().data().getLeftCdJoinTime(4000), 600);
    EXPECT_EQ(camp().getMySelfForce(), 0);
}

TEST_F(CampManagerTest, CampRightsFollowTheKingAndStrictlyHigherRanks) {
    struct Case {
        uint8_t force;
        uint8_t own;
        int32_t target;
        Opt type;
        bool allowed;
    };
    // A position other than the king's needs the operation in its own row and a smaller order than
    // the target's. Position 2 (order 2) may act on 5 (order 5) but not on 3 (also order 2).
    const Case cases[] = {
        {1, 1, 1, Opt::APPOINTMENT, true},                                       // the king over another king
        {1, 1, 9, Opt::KICKOUTGATHER, true},                                     // the king, whatever the target
        {1, 1, 5, Opt::LEAVEMESAGE, false},                                      // the king without the operation
        {1, 2, 5, Opt::KICKOUTGATHER, true}, {1, 2, 3, Opt::APPOINTMENT, false}, // equal orders
        {1, 2, 9, Opt::APPOINTMENT, false},                                      // a target without a row
        {1, 9, 5, Opt::APPOINTMENT, false}, // a position without a row holds nothing
        {0, 1, 5, Opt::APPOINTMENT, false}, // no camp
    };
    for (const Case& c : cases) {
        setCamp(c.force, 0, c.own);
        EXPECT_EQ(camp().getIshaveCompetenceToPosition(c.type, c.target), c.allowed)
            << "force " << int(c.force) << " own " << int(c.own) << " target " << c.target;
    }
    // Position 1 would hold the right, but force 0 means no camp, and that decides first.
    setCamp(0, 0, 1);
    EXPECT_FALSE(camp().getIshaveCompetence(Opt::APPOINTMENT));
    setCamp(1, 0, 9);
    EXPECT_FALSE(camp().getIshaveCompetence(Opt::APPOINTMENT));
    setCamp(1, 0, 2);
    EXPECT_TRUE(camp().getIshaveCompetence(Opt::APPOINTMENT));
    // The rows of positions 1, 2 and 3 have the number 1 in common, and position 5 lists 5 alone,
    // so it is missing here.
    EXPECT_EQ(camp().getOptList(Opt::APPOINTMENT), (std::vector<int32_t>{1, 2, 3}));
}

TEST_F(CampManagerTest, EveryStateMessageOverwritesAllThreeValuesAndAPositionUpdateOnlyThePosition) {
    setCamp(2, 100, 3);
    // This message carries no join time, so the 100 stored by setCamp() has to survive it.
    qz_net::force_position_update_s2c pos;
    pos.position = 1;
    receive(pos);
    EXPECT_EQ(camp().getMySelfPosition(), 1);
    EXPECT_EQ(camp().data().lastJoinTimestamp(), 100);
    qz_net::force_update_s2c up;
    up.force = 3;
    up.last_join_timestamp = 200;
    up.force_position = 5;
    receive(up);
    EXPECT_EQ(camp().getMySelfForce(), 3);
    EXPECT_EQ(camp().data().lastJoinTimestamp(), 200);
    EXPECT_EQ(camp().getMySelfPosition(), 5);
    EXPECT_TRUE(camp().getIsHaveForce());
}

} // namespace
} // namespace kt
