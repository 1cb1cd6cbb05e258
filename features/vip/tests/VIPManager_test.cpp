// The VIP standing: its queries from the zeroed state to the top level, the gift lookups, a need
// of zero experience, the messages that change it and the hooks other features read it through.
#include "features/vip/tests/VipTestSupport.h"

#include "features/activity/ActivityServices.h"
#include "features/mainui/MainUIServices.h"

#include <cmath>
#include <gtest/gtest.h>

namespace kt {
namespace {

using testing::VipTest;

class VIPManagerTest : public VipTest {};

// All cases run against one manager, and each init replaces the standing of the case before. The
// case without a message must therefore stay first, as it is the only one to see the zeroed state.
TEST_F(VIPManagerTest, QueriesFromTheZeroedStateToTheTopLevel) {
    struct Case {
        const char* what;
        // False skips the message and leaves the manager as it was constructed.
        bool init;
        int32_t level, exp;
        std::vector<int32_t> bought;
        bool fill;
        int32_t need;
        float fraction;
        int32_t unboughtLevel;
        // The value of effect 101 with parameter 0 at the player's level.
        int32_t effect101;
    };
    // In the third case the need comes from row 3, so 300 of 600 gives 0.5, and gift 21 is the
    // first one missing, at level 2. The two top cases both expect 3, once because 31 is unbought
    // and once as the fallback when nothing is left. Level 7 has no rows, hence need and effect 0,
    // yet counts as filled.
    const Case cases[] = {
        {"no message yet", false, 0, 0, {}, false, 100, 0.0f, 1, 0},
        {"level 1 half way", true, 1, 200, {12}, false, 300, 200.0f / 300.0f, 1, 5},
        {"level 2, level 1 bought", true, 2, 300, {11, 12}, false, 600, 0.5f, 2, 9},
        {"the top level", true, 3, 700, {11, 12, 21}, true, 600, 1.0f, 3, 12},
        {"top, every gift bought", true, 3, 900, {11, 12, 21, 31}, true, 600, 1.0f, 3, 12},
        {"past the tables", true, 7, 900, {}, true, 0, 1.0f, 1, 0},
    };
    for (const Case& c : cases) {
        if (c.init) {
            standing(c.level, c.exp, c.bought);
        }
        EXPECT_EQ(vip().getVipLevel(), c.level) << c.what;
        EXPECT_EQ(VIPManager::getMaxVipLevel(), 3) << c.what;
        EXPECT_EQ(vip().getIsVipFill(), c.fill) << c.what;
        EXPECT_EQ(vip().getNeedCurrency(), c.need) << c.what;
        EXPECT_FLOAT_EQ(vip().getExpFraction(), c.fraction) << c.what;
        EXPECT_EQ(vip().getHadnotGetVipGiftlevel(), c.unboughtLevel) << c.what;
        EXPECT_EQ(vip().getVipEffectByEffectId(101, 0), c.effect101) << c.what;
        // Level 1 holds [101, 0, 5] and [102, 1, 7], so comparing only the id would return 5 and
        // comparing only the parameter 7.
        EXPECT_EQ(vip().getVipEffectByEffectId(101, 1), 0) << c.what << ": the first parameter must match too";
    }
    EXPECT_EQ(VIPManager::getVipString(3), "V3");
}

// Gift 11 stands in the rows of levels 1 and 3 and resolves to 3; 99 is in no row and keeps the
// starting value 1.
TEST_F(VIPManagerTest, AGiftBelongsToTheLastLevelListingItAndAnUnlistedOneToLevelOne) {
    const std::pair<int32_t, int32_t> cases[] = {{11, 3}, {12, 1}, {21, 2}, {31, 3}, {99, 1}};
    for (auto [gift, level] : cases) {
        EXPECT_EQ(VIPManager::getVipLevelByGift(gift), level) << gift;
    }
}

TEST_F(VIPManagerTest, ANeedOfZeroExperienceNeverDivides) {
    // Three rows put the top at 2, so level 0 isn't filled and the need, read from row 1, is what
    // has to stop the division. Unguarded, 0 experience would give 0/0 and 30 would give 30/0.
    tables.feed(R"({"vip_currency_proto": {"0": {"chargenum": 0}, "1": {"chargenum": 0}, "2": {"chargenum": 50}}})");
    for (int32_t exp : {0, 30}) {
        standing(0, exp);
        EXPECT_EQ(vip().getNeedCurrency(), 0);
        const float f = vip().getExpFraction();
        EXPECT_TRUE(std::isfinite(f)) << exp;
        EXPECT_FLOAT_EQ(f, 1.0f) << exp;
    }
    // With no rows the top is 0, so the standing at level 0 now counts as filled and the fraction
    // is full by that route.
    tables.feed(R"({"vip_currency_proto": {}})");
    EXPECT_EQ(VIPManager::getMaxVipLevel(), 0) << "an empty table has no negative top";
    EXPECT_TRUE(std::isfinite(vip().getExpFraction()));
}

TEST_F(VIPManagerTest, MessagesChangeTheStandingAndTheRequestsGoOut) {
    standing(1, 120, {12}, 30);
    EXPECT_TRUE(vip().getGiftIsBuy(12));
    receive(qz_net::vip_gift_update_s2c(11));
    // Sent twice on purpose: the list keeps both entries, and the lookup still answers true.
    receive(qz_net::vip_gift_update_s2c(11));
    EXPECT_TRUE(vip().getGiftIsBuy(11));
    EXPECT_EQ(vip().data().p_received_gift_ids, (std::vector<int32_t>{12, 11, 11})) << "kept as the server sent it";
    // The waiting amount defaults to 0 here, so this init also has to wipe the 30 set at the
    // start.
    standing(2, 0, {21});
    EXPECT_FALSE(vip().getGiftIsBuy(12)) << "an init replaces the bought list";
    EXPECT_EQ(vip().getVipCanGetExp(), 0);

    receive(qz_net::vip_update_s2c(3, 650));
    EXPECT_EQ(vip().getVipLevel(), 3);
    EXPECT_EQ(vip().getCurrency(), 650);
    receive(qz_net::vip_can_rec_exp_update_s2c(44));
    EXPECT_EQ(vip().getVipCanGetExp(), 44);

    vip().send_vip_buy_gift_c2s(3, 31);
    vip().send_vip_receive_exp_c2s();
    // The count comes from log lines about requests dropped for want of a network, so 1 means that
    // the request was made exactly once.
    EXPECT_EQ(sent("vip_buy_gift_c2s"), 1u);
    EXPECT_EQ(sent("vip_receive_exp_c2s"), 1u);

    qz_net::vip_error_s2c err;
    err.err_no = 7;
    receive(err);
    // Level 3 dates from the update message above, so it shows that the error left the standing
    // alone.
    EXPECT_EQ(vip().getVipLevel(), 3) << "an error changes nothing";
}

TEST_F(VIPManagerTest, OtherFeaturesReadTheStandingThroughTheirHooks) {
    // Level 2, experience 10 and waiting 25 all differ, so a hook that reads the wrong field shows
    // up. The -1 passed to callOr is a value none of them has, which sets a missing hook apart
    // from a real answer.
    standing(2, 10, {}, 25);
    EXPECT_EQ(MainUIHooks::callOr("vip", &MainUIServices::getVipLevel, -1), 2);
    EXPECT_EQ(QuestBoardHooks::callOr("vip", &QuestBoardServices::getVipLevel, -1), 2);
    EXPECT_EQ(SimpleWndHooks::callOr("vip", &SimpleWndServices::getVipLevel, -1), 2);
    EXPECT_EQ(PlatformHooks::callOr("vip", &PlatformServices::vipLevel, -1), 2);
    EXPECT_EQ(ActivityHooks::callOr("vip", &ActivityServices::getVipCanGetExp, -1), 25);
}

} // namespace
} // namespace kt
