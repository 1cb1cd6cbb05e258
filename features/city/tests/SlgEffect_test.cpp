// The city effects store: replacing keeps duplicates and finds the first, merging overwrites in
// place or appends, and each merged element raises its own event.
#include "features/city/tests/CityTestSupport.h"

#include <gtest/gtest.h>

namespace kt {
namespace {

using testing::kavOf;

class SlgEffectTest : public testing::CityTest {
protected:
    void update(const std::vector<qz_net::kav>& effects) {
        qz_net::slg_effects_update_s2c m;
        m.effects = effects;
        receive(m);
    }
};

TEST_F(SlgEffectTest, AnEffectNeverSentReadsZeroUntilAnUpdateBringsIt) {
    EXPECT_EQ(effects().getEffectValue(18, 3), 0);
    EXPECT_EQ(queues().data().getQueueMaxNumByType(CT::SCENE), 1);
    update({kavOf(18, 3, 1)});
    EXPECT_EQ(effects().getEffectValue(18, 3), 1);
    EXPECT_EQ(queues().data().getQueueMaxNumByType(CT::SCENE), 2);
    EXPECT_EQ(events, std::vector<std::string>{"event 13: 3"});
}

TEST_F(SlgEffectTest, ReplaceKeepsBothCopiesAndMergeChangesTheFirstInPlace) {
    setEffects({kavOf(11, 14, 100), kavOf(11, 14, 200), kavOf(12, 0, 60)});
    EXPECT_EQ(effects().getEffectValue(11, 14), 100);
    update({kavOf(11, 14, 300), kavOf(16, 0, 150)});
    EXPECT_EQ(effects().getEffectValue(11, 14), 300);
    const auto& all = effects().data().all();
    ASSERT_EQ(all.size(), 4u);
    EXPECT_EQ(all[1].p_value, 200); // the second copy is left alone
    EXPECT_EQ(all[3].p_key, 16);    // an unknown pair is appended
    // A replace starts over: nothing of the earlier store survives.
    qz_net::slg_effects_reinit_s2c re;
    re.effects = {kavOf(12, 0, 30)};
    receive(re);
    EXPECT_EQ(effects().getEffectValue(11, 14), 0);
    EXPECT_EQ(effects().getEffectValue(12, 0), 30);
}

TEST_F(SlgEffectTest, EveryMergedElementRaisesItsEventInOrderAlsoWhenUnchanged) {
    setEffects({kavOf(11, 14, 100)});
    update({kavOf(18, 1, 2), kavOf(11, 14, 100), kavOf(12, 0, 5)});
    EXPECT_EQ(events, (std::vector<std::string>{"event 13: 1", "event 51: 14"}));
}

TEST_F(SlgEffectTest, APurchaseWithoutRewardsStillOpensTheRewardWindowAndAnnounces) {
    registerWnd("BoxSuccessWnd");
    registerWnd("BuyGoodsWnd");
    openShown("BuyGoodsWnd");
    qz_net::slg_mall_buy_success_s2c ok;
    receive(ok);
    for (int i = 0; i < 5; ++i) {
        frame();
    }
    ASSERT_EQ(openArgs["BoxSuccessWnd"].size(), 1u);
    const Args& a = openArgs["BoxSuccessWnd"][0];
    ASSERT_EQ(a.size(), 3u);
    EXPECT_EQ(std::any_cast<int32_t>(a[0]), 8);
    EXPECT_TRUE(std::any_cast<std::vector<qz_net::rw>>(a[1]).empty());
    EXPECT_EQ(closes["BuyGoodsWnd"], 1);
    EXPECT_EQ(events.back(), "event 61:");
}

} // namespace
} // namespace kt
