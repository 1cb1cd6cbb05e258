// The offers' state as the server's messages leave it: the login gift's day states and its
// all-received rule, the display order of the time-limited packs and their purchase notices, and
// the monthly hero offer's reward picks and first-entry recommendation.
#include "features/offers/tests/OffersTestSupport.h"

#include "defs/MainUIDefine.h"
#include "features/charging/OfferPageLook.h"
#include "features/mainui/MainUITipKeys.h"
#include "features/player/TipSources.h"

#include <gtest/gtest.h>

namespace kt {
namespace {

using testing::OffersTest;

// Drives the managers through received messages, without the offers' own windows except for the
// recommendation, and reads the results from the managers, the tip sources and the hooks other
// features ask.
class OffersStateTest : public OffersTest {};

// Three answers come out of one message: whether a day can be taken, whether the red dot shows,
// and whether the entry button stays. The table of cases keeps them apart, since they do not
// follow the same rule.
TEST_F(OffersStateTest, LoginGiftDayStatesAndTheAllReceivedRule) {
    struct Case {
        const char* name;
        int32_t days;
        std::vector<int32_t> received;
        bool allGet;
        bool dot;
        std::vector<bool> canGet; // days 1..3
    };
    // The table has three days. With 9 days reached and day 2 received, days 1 and 3 can be taken
    // and nothing beyond the table counts. With one day reached and day 3 received, day 1 can be
    // taken and day 3 is not offered a second time.
    const Case cases[] = {
        {"no message yet", 0, {}, false, false, {false, false, false}},
        {"two days reached, one taken", 2, {1}, false, true, {false, true, false}},
        {"days beyond the table", 9, {2}, false, true, {true, false, true}},
        {"a received day stays received with fewer days", 1, {3}, false, true, {true, false, false}},
        {"every day received", 3, {1, 2, 3}, true, false, {false, false, false}},
        // The count decides, duplicates included: day 3 is still to take, yet the button goes.
        {"a day announced twice", 3, {1, 1, 2}, true, true, {false, false, true}},
    };
    for (const Case& c : cases) {
        // Each case sends a whole initial message, which replaces the days and the list the case
        // before it left.
        gifts(c.days, c.received);
        const NewGiftManager& mgr = Global::use<NewGiftManager>();
        EXPECT_EQ(mgr.getIsAllGet(), c.allGet) << c.name;
        EXPECT_EQ(mgr.getTipVisible(), c.dot) << c.name;
        // The plain key is the red dot, on while a day can be taken. The button key is the entry
        // itself, gone once the received count reaches the table's. In the last case the two part:
        // the dot is on for day 3 and the button is gone.
        EXPECT_EQ(TipSources::getTipVisible(MainUIDefine::NEWGIFTTIP), c.dot) << c.name;
        EXPECT_EQ(TipSources::getTipVisible(MainUITipKeys::button(MainUIDefine::NEWGIFTTIP)), !c.allGet) << c.name;
        for (int32_t day = 1; day <= 3; ++day) {
            EXPECT_EQ(mgr.getIsCanGetReward(day), c.canGet[static_cast<size_t>(day - 1)]) << c.name << " day " << day;
        }
    }
    // The tutorial's conditions ask the same.
    gifts(2, {1});
    // These hooks are filled by the feature's set-up entry, so the checks also show that the entry
    // wired them to the manager.
    EXPECT_TRUE(GuideHooks::get().newGiftReceived(1));
    EXPECT_TRUE(GuideHooks::get().newGiftCanReceive(2));
    EXPECT_FALSE(GuideHooks::get().newGiftCanReceive(3));
}

// Goes through the messages one at a time: a claim sends a request and leaves the data alone, an
// added day and a new day count change it, an error does not, and a reward message opens the
// reward window.
TEST_F(OffersStateTest, LoginGiftMessagesChangeTheDataAndAClaimIsOnlySent) {
    gifts(1, {});
    // Taken before the claim, so that the search of the log sees what was sent after this point
    // and not earlier traffic.
    const size_t mark = logMark();
    Global::use<NewGiftManager>().send_fresh_gift_reward_c2s(1);
    EXPECT_TRUE(sentFrom(mark, "fresh_gift_reward_c2s"));
    EXPECT_FALSE(Global::use<NewGiftManager>().getIsHadGetReward(1)) << "nothing changes until the server says so";
    qz_net::fresh_gift_add_recved_s2c got;
    got.day = 1;
    receive(got);
    EXPECT_TRUE(Global::use<NewGiftManager>().getIsHadGetReward(1));
    qz_net::fresh_gift_login_days_update_s2c days;
    days.login_days = 3;
    receive(days);
    EXPECT_TRUE(Global::use<NewGiftManager>().getIsCanGetReward(3));
    qz_net::fresh_gift_error_s2c err;
    err.err_no = 10001;
    receive(err);
    EXPECT_EQ(Global::use<NewGiftManager>().data().p_recved_list, std::vector<int32_t>{1})
        << "an error changes nothing";
    qz_net::fresh_gift_rewards_s2c rewards;
    rewards.day = 2;
    rewards.rewards = {rw(4, 20)};
    receive(rewards);
    // The window is not opened within the message handler's call as far as the test relies on it;
    // a few frames are run before its arguments are read.
    frames(3);
    ASSERT_EQ(openArgs["BoxSuccessWnd"].size(), 1u);
    EXPECT_EQ(std::any_cast<int32_t>(openArgs["BoxSuccessWnd"][0][0]), 8);
    // The pointer form of any_cast gives null when the argument has another type, so a change of
    // the argument's type is reported by the next check instead of thrown.
    const auto* shown = std::any_cast<std::vector<qz_net::rw>>(&openArgs["BoxSuccessWnd"][0][1]);
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->at(0).count, 20) << "the server's rewards, not the table's";
}

// Time left decides first, the longer one in front, then the smaller order of
// time_limit_pack_proto, and full ties keep the order of the message. The times are read once for
// a sort, so a clock that moves on cannot make two comparisons disagree.
TEST_F(OffersStateTest, PacksOrderByTimeLeftThenTableOrderOnTimesReadOnce) {
    struct Case {
        const char* name;
        std::vector<qz_net::tl_pack_info> list;
        int32_t after; // seconds passed before sorting
        std::vector<int32_t> expected;
    };
    // In the run-out case 60 seconds pass over 30, 500 and 20 seconds left, which gives 0, 440 and
    // 0. Pack 9 leads, and 8 and 11 tie at 0, where order 1 goes before order 3. Packs 9 and 10
    // share order 2, so they show that ties keep their places. Pack 77 has no row and goes behind
    // even order 3.
    const Case cases[] = {
        {"more time first", {pack(8, 100), pack(9, 300), pack(10, 200)}, 0, {9, 10, 8}},
        {"a tie goes to the smaller order", {pack(9, 100), pack(8, 100)}, 0, {8, 9}},
        {"equal time and order keep their places", {pack(10, 100), pack(9, 100), pack(8, 50)}, 0, {10, 9, 8}},
        {"equal time and order keep their places (swapped)", {pack(9, 100), pack(10, 100)}, 0, {9, 10}},
        {"run-out packs after every pack with time left", {pack(8, 30), pack(9, 500), pack(11, 20)}, 60, {9, 8, 11}},
        {"a pack without its row sorts last of its time", {pack(77, 100), pack(11, 100)}, 0, {11, 77}},
    };
    for (const Case& c : cases) {
        packs(c.list);
        // Comes after the message, because the time left counts from the moment the message was
        // received.
        advance(c.after);
        EXPECT_EQ(order(), c.expected) << c.name;
    }
    // A list sorted again later may change as countdowns reach zero.
    packs({pack(8, 10), pack(9, 20)});
    // 20 seconds left go before 10, although pack 8 has the smaller table order.
    EXPECT_EQ(order(), (std::vector<int32_t>{9, 8}));
    advance(30);
    EXPECT_EQ(order(), (std::vector<int32_t>{8, 9})) << "both ran out: the table order decides";
    // The comparison is a strict weak order: nothing comes before itself or an equal.
    using K = LimitPacketData::SortKey;
    // A key holds the time left and then the table order. A comparison that called a key smaller
    // than itself would break the sort's precondition.
    EXPECT_FALSE(LimitPacketData::CompareChargeOrder(K{5, 1}, K{5, 1}));
    // One second more wins against a far smaller table order; the order counts only when the times
    // are equal, as in the next check.
    EXPECT_TRUE(LimitPacketData::CompareChargeOrder(K{6, 9}, K{5, 1}));
    EXPECT_TRUE(LimitPacketData::CompareChargeOrder(K{5, 1}, K{5, 2}));
}

// Follows one manager through a run of messages, so each step builds on the state before it: the
// activity off, then all packs bought, then an update with a new pack, then the window seen.
TEST_F(OffersStateTest, PackStateRedDotAndSlideHintRules) {
    LimitPacketManager& mgr = Global::use<LimitPacketManager>();
    const std::string key(MainUIDefine::LIMITPACKETTIP);
    // The arguments after the list are the buy tag, 2, and the activity tag, 0. Pack 8 is bought
    // and 9 is not.
    packs({pack(8, 100, 1), pack(9, 100, 0)}, 2, 0);
    EXPECT_FALSE(mgr.getIsInActivity());
    EXPECT_FALSE(TipSources::getTipVisible(MainUITipKeys::button(key))) << "activity off: no button";
    EXPECT_FALSE(ActivityHooks::get().limitPacketIsInActivity());
    EXPECT_TRUE(mgr.getLimitPacketIsCharged(8));
    EXPECT_FALSE(mgr.getLimitPacketIsCharged(9));
    // An id that is not in the list counts as not bought.
    EXPECT_FALSE(mgr.getLimitPacketIsCharged(42));
    // The dot asks for an unbought pack, here 9, and not for the activity. With the activity off
    // it is the missing button that keeps the entry away.
    EXPECT_TRUE(mgr.getTipsVisible());
    mgr.setCheckedLimit();
    EXPECT_FALSE(mgr.getIsCheckedLimit()) << "a buy tag other than 1 keeps the hint";
    packs({pack(8, 100, 1), pack(9, 100, 1)}, 1, 1);
    EXPECT_TRUE(TipSources::getTipVisible(MainUITipKeys::button(key)));
    EXPECT_FALSE(mgr.getTipsVisible()) << "every pack bought: no dot";
    // The answer is true under buy tag 1 although setCheckedLimit was not called again after the
    // new message.
    EXPECT_TRUE(mgr.getIsCheckedLimit());
    // This message carries the activity tag and the list but no buy tag. Its unbought pack 10
    // brings the dot back.
    qz_net::time_limit_pack_update_s2c up;
    up.act_tag = 1;
    up.charge_list = {pack(10, 50, 0)};
    receive(up);
    EXPECT_EQ(mgr.data().p_buy_tag, 1) << "an update keeps the buy tag";
    EXPECT_TRUE(mgr.getTipsVisible());
    mgr.setOpenCheck();
    EXPECT_FALSE(mgr.getTipsVisible()) << "once the window was opened, the dot stays off";
    EXPECT_FALSE(TipSources::getTipVisible(key));
}

// There is room for one notice. It stays until the reward window of the packs' own type closes,
// because the animation it stands for belongs after that window.
TEST_F(OffersStateTest, APurchaseNoticeWaitsForItsRewardWindowToClose) {
    LimitPacketManager& mgr = Global::use<LimitPacketManager>();
    qz_net::time_limit_pack_buy_s2c first;
    first.buy_id = 8;
    first.new_id = 9;
    receive(first);
    qz_net::time_limit_pack_buy_s2c second;
    second.buy_id = 9;
    second.new_id = 10;
    receive(second);
    ASSERT_TRUE(mgr.pendingBuy());
    EXPECT_EQ(mgr.pendingBuy()->buy_id, 9) << "a later notice replaces one not consumed";
    RewardWndSources::closed(10);
    EXPECT_TRUE(mgr.pendingBuy()) << "another reward window leaves it";
    // With no pack window open there is no page to animate, and the notice is still taken away, so
    // it cannot play later in a window opened for another reason.
    RewardWndSources::closed(LimitPacketManager::REWARD_TYPE);
    EXPECT_FALSE(mgr.pendingBuy()) << "dropped with the pack window closed";
    // The rewards come in a message of their own. It opens the reward window with the type whose
    // closing was played above.
    qz_net::time_limit_pack_rewards_s2c rewards;
    rewards.rewards = {rw(4, 100)};
    receive(rewards);
    frames(3);
    ASSERT_EQ(openArgs["BoxSuccessWnd"].size(), 1u);
    EXPECT_EQ(std::any_cast<int32_t>(openArgs["BoxSuccessWnd"][0][0]), 12);
}

// Three readings of one reward list: the first hero or mount, the total count of such entries, and
// the first resource. They decide by the item's type and the proto id, not by the hero named in
// the message: in the mount case that is 300100 and the pick is 300200.
TEST_F(OffersStateTest, HeroRewardPicks) {
    struct Case {
        const char* name;
        std::vector<qz_net::rw> rewards;
        int32_t hero; // proto id of the hero pick, 0 none
        int32_t heroCount;
        int32_t nums;
        int32_t stone; // proto id of the resource pick, 0 none
    };
    // Item types 6 and 7 count as heroes, so the first case gives 1 + 2 = 3 while the pick itself
    // keeps its count of 1. For resources the border lies between 29, which is picked, and 30,
    // which is not. 300300 has type 1 and 999999 has no row, so neither is a hero.
    const Case cases[] = {
        {"stone and two hero cards", {rw(7, 300), rw(300100, 1), rw(300100, 2)}, 300100, 1, 3, 7},
        {"no resource reward", {rw(300100, 1), rw(100, 5)}, 300100, 1, 1, 0},
        {"a mount counts as a hero", {rw(300300, 1), rw(300200, 2), rw(4, 9)}, 300200, 2, 2, 4},
        {"protoid 30 is neither", {rw(30, 5), rw(300300, 1)}, 0, 0, 0, 0},
        {"an item without its row is no hero", {rw(999999, 1), rw(29, 1)}, 0, 0, 0, 29},
        {"no rewards", {}, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        offer(1, 100, 300100, c.rewards, 0);
        const MonthActivityData& d = Global::use<MonthActivityManager>().data();
        const auto hero = d.getHeroReward();
        // Either pick may be missing; 0 stands for that in the table of cases, as no reward there
        // has the proto id 0.
        EXPECT_EQ(hero ? hero->protoid : 0, c.hero) << c.name;
        if (hero) {
            EXPECT_EQ(hero->count, c.heroCount) << c.name << ": the first of them";
        }
        EXPECT_EQ(d.getRoleNums(), c.nums) << c.name;
        const auto stone = d.getStoneReward();
        EXPECT_EQ(stone ? stone->protoid : 0, c.stone) << c.name;
    }
}

// The recommendation needs the status, the new flag and an unset buy tag together; each later case
// breaks one of the three.
TEST_F(OffersStateTest, TheOfferIsRecommendedOnceOpenNewAndNotBought) {
    struct Case {
        const char* name;
        uint8_t status, bought, isNew;
        bool opens;
    };
    const Case cases[] = {
        {"open, new, not bought", 1, 0, 1, true},
        {"already bought", 1, 1, 1, false},
        {"not new", 1, 0, 0, false},
        {"closed", 0, 0, 1, false},
    };
    for (const Case& c : cases) {
        offer(c.status, 100, 300100, {}, c.bought, c.isNew);
        // The world map's hook stands for the player's entry to the map. Receiving the offer is a
        // separate step.
        WorldMapHooks::get().monthActivityFirstJoin();
        frames(3);
        EXPECT_EQ(bool(Global::use<MonthActivityManager>().m_recomentwnd), c.opens) << c.name;
        // Closes what the case opened. Otherwise the window of the first case would still be there
        // when the second expects none.
        pw->hide(MonthActivityManager::RECOMMEND_WND, {});
        frames(2);
    }
    // The time left counts down from the report and stops at 0; the status does not change by it.
    offer(1, 100, 300100, {}, 0);
    // 100 seconds less 40 leaves 60. The next step brings the passed time to 150, past the end,
    // and the answer is 0 rather than -50.
    advance(40);
    EXPECT_EQ(Global::use<MonthActivityManager>().data().getLeftTime(), 60);
    advance(110);
    EXPECT_EQ(Global::use<MonthActivityManager>().data().getLeftTime(), 0);
    EXPECT_TRUE(ActivityHooks::get().monthActivityIsOpen());
    // It takes a message from the server to close the offer; running out of time did not.
    qz_net::month_act_status_update_s2c st;
    st.status = 0;
    receive(st);
    EXPECT_FALSE(Global::use<MonthActivityManager>().getIsOpen());
    // The red dot does not ask for the status: it is still on with the offer closed and goes with
    // the buy tag.
    const std::string key(MainUIDefine::HEROSELLTTIP);
    EXPECT_TRUE(TipSources::getTipVisible(key));
    qz_net::month_act_buy_tag_update_s2c bt;
    bt.buy_tag = 1;
    receive(bt);
    EXPECT_FALSE(TipSources::getTipVisible(key)) << "bought: no red dot";
}

// The button needs status 1 and the BluePay switch off, so just the first of the four combinations
// shows it.
TEST_F(OffersStateTest, TheHeroSellButtonShowsWhileTheOfferRunsAndBluePayIsOff) {
    const std::string button = MainUITipKeys::button(std::string(MainUIDefine::HEROSELLTTIP));
    struct Case {
        const char* name;
        uint8_t status;
        bool bluePay;
        bool shown;
    };
    const Case cases[] = {
        {"running", 1, false, true},
        {"running where BluePay sells", 1, true, false},
        {"closed", 0, false, false},
        {"closed where BluePay sells", 0, true, false},
    };
    for (const Case& c : cases) {
        // Starts from the default switches in each case, so that bluePay is the one that changes.
        StoreSwitches s;
        s.bluePay = c.bluePay;
        setSwitches(s);
        offer(c.status, 100, 300100, {}, 0);
        EXPECT_EQ(TipSources::getTipVisible(button), c.shown) << c.name;
    }
}

// Positions count from 1. One item takes the position passed in, here 12. Two to five items are
// spread evenly around 0; four run from -190 in steps of 380 / 3. Six keep the start and the step
// of five, so the last one stands at -220 + 5 * 110 = 330 and the row is no longer centred.
TEST_F(OffersStateTest, RewardPositionsByCount) {
    struct Case {
        int32_t total;
        std::vector<float> xs;
    };
    const Case cases[] = {
        {1, {12.0f}},
        {2, {-100.0f, 100.0f}},
        {3, {-140.0f, 0.0f, 140.0f}},
        {4, {-190.0f, -63.333336f, 63.333328f, 190.0f}},
        {5, {-220.0f, -110.0f, 0.0f, 110.0f, 220.0f}},
        {6, {-220.0f, -110.0f, 0.0f, 110.0f, 220.0f, 330.0f}},
    };
    for (const Case& c : cases) {
        for (int32_t i = 1; i <= c.total; ++i) {
            EXPECT_NEAR(offer_page::giftX(i, c.total, 12.0f), c.xs[static_cast<size_t>(i - 1)], 0.001f)
                << c.total << " items, item " << i;
        }
    }
}

} // namespace
} // namespace kt
