// The tavern manager: ten-draw costs, the draw path with the half-price card and the free
// ten-draw, the red dots, the message handlers' effects on windows, and the windows' arguments.
#include "features/recruiting/tests/RecruitingTestSupport.h"

#include "defs/MainUIDefine.h"
#include "features/items/ItemUtil.h"
#include "features/player/TipSources.h"
#include "platform/AndroidBridge.h"
#include "platform/FakeActivity.h"
#include "protocol/hero_discount_shop.h"
#include "protocol/hero_recruit.h"
#include "protocol/shared_records.h"

#include <gtest/gtest.h>

namespace kt {
namespace {

constexpr const char* NEW_BAR_MANAGER_TABLES = R"({
  "bar_draw_proto": {"1": {"ten_cost": 2800, "activity_price": 2000},
                     "2": {"ten_cost": 1999, "activity_price": 1500, "cost_type": 4}},
  "item_proto": {"2053": {"name": "Half draw", "type": 0, "detailtype": 53},
                 "2054": {"name": "Other card", "type": 0, "detailtype": 54}},
  "servant_hero_proto": {"501": {"star": 5, "herotype": 2, "isshow": 1},
                         "502": {"star": 5, "herotype": 2, "isshow": 0},
                         "601": {"star": 6, "herotype": 3, "isshow": 1}}
})";

// Drives the manager as the game does, with received messages and draw calls, and looks at the
// windows, log entries and tips that result. The set-up sends countdowns of 100 seconds for both
// draws, so a test that needs a free draw has to move the clock that far.
class NewBarManagerTest : public testing::RecruitingTest {
protected:
    void SetUp() override {
        RecruitingTest::SetUp();
        tables.feed(NEW_BAR_MANAGER_TABLES);
        // Has to run before a test opens an item window, because openArgsOf reads the arguments
        // back from the recorded window.
        recordItemWindows();
        // Nothing free, nothing new: every red dot starts off.
        qz_net::recruit_init_s2c init;
        init.left_sec_normal = 100;
        init.left_sec_luxury = 100;
        receive(init);
    }
    // Waits up to ten frames for the window, then returns what it was opened with. Item windows
    // give their arguments as passed; tavern windows give a list rebuilt from the values they
    // parsed. The result is empty if the window never appears or the tavern window got no
    // prototype ids, so callers check the size before reading.
    Args openArgsOf(std::string_view name) {
        for (int i = 0; i < 10 && !pw->getWndByname(name); ++i) {
            frame();
        }
        if (auto* w = dynamic_cast<ItemWindow*>(pw->getWndByname(name))) {
            return w->m_open.args;
        }
        if (auto* w = dynamic_cast<NewBarWindow*>(pw->getWndByname(name))) {
            return w->m_open.protoids.empty() ? Args{}
                                              : Args{w->m_open.protoids, w->m_open.drawType, w->m_open.useCard};
        }
        return {};
    }
    // Starts the free ten-draw activity. leftLuxury is the number of luxury ten-draws still to be
    // paid before the free one, so 0 makes the next one free.
    void startFreeTen(int32_t leftLuxury) {
        qz_net::recruit_free_10_draw_update_s2c m;
        m.activity_tag = 1;
        m.left_sec = 600;
        m.left_times_luxury = static_cast<uint8_t>(leftLuxury);
        m.left_times_normal = 3;
        receive(m);
    }
};

TEST_F(NewBarManagerTest, TenDrawCostFloorsTheSinglePrecisionProduct) {
    // The discount is in thousandths: 2800 * 800 / 1000 = 2240, and 1999 * 900 / 1000 = 1799.1,
    // cut to 1799. While the limited activity runs, its price takes the place of the ten-draw cost
    // and is discounted in turn: 2000 * 900 / 1000 = 1800.
    struct Case {
        int32_t type;
        int32_t discount;
        bool limitedActivity;
        int32_t expected;
    } cases[] = {
        {1, 800, false, 2240}, {1, 1000, false, 2800}, {2, 900, false, 1799}, // 1799.1 floored
        {2, 1000, true, 1500},                                                // the activity's price
        {1, 900, true, 1800},  {3, 1000, false, 0},                           // no row: 0, logged
    };
    for (const Case& c : cases) {
        discount = c.discount;
        qz_net::recruit_limit_act_update_s2c act;
        // Sent for every case, since the manager keeps the activity from one case to the next.
        // Zero seconds ends the one before it.
        act.left_sec = c.limitedActivity ? 60 : 0;
        receive(act);
        EXPECT_EQ(bar().getTenDrawCost(c.type), c.expected) << c.type << " " << c.discount;
    }
}

TEST_F(NewBarManagerTest, LuxuryTenDrawOffersTheHalfPriceCardUnlessTheTenDrawIsFree) {
    // The other card lies in the earlier slot and has detailtype 54, so a search that took the
    // first item it met would return the wrong one.
    addToBag({testing::itemRec(91, 2054, 1, 4), testing::itemRec(92, 2053, 1, 7)});
    ASSERT_TRUE(bar().getCard(2));
    EXPECT_FALSE(bar().getCard(1)) << "only the luxury draw takes the card";

    bar().onRecruitDraw(2, 10);
    Args args = openArgsOf("CarduseWnd");
    ASSERT_EQ(args.size(), 3u);
    EXPECT_EQ(argAt<int32_t>(args, 0), 3);
    // Slot 7 holds the half-price card; slot 4 would mean the other card was offered.
    EXPECT_EQ(argAt<ItemVoPtr>(args, 1)->int32Or(ItemAttrKey::ITEM_ATTR_SLOT), 7);
    EXPECT_EQ(argAt<int32_t>(args, 2), 2);
    pw->hide("CarduseWnd", {});
    frame();

    // The normal draw and the one-draw never ask; neither does a free ten-draw.
    bar().onRecruitDraw(1, 10);
    bar().onRecruitDraw(2, 1);
    startFreeTen(0);
    bar().onRecruitDraw(2, 10);
    // Windows can take some frames to appear, so the absence is checked only after a few have run.
    for (int i = 0; i < 3; ++i) {
        frame();
    }
    EXPECT_FALSE(pw->getWndByname("CarduseWnd"));
    // With draws still to pay before the free one, the card is offered again.
    startFreeTen(2);
    bar().onRecruitDraw(2, 10);
    EXPECT_EQ(openArgsOf("CarduseWnd").size(), 3u);
}

TEST_F(NewBarManagerTest, RedDotFollowsFreeDrawsNewHeroesOffersAndTheScoreTable) {
    EXPECT_FALSE(bar().getTipVisible());
    // The 100 seconds sent in the set-up have now run out, which makes a draw free. The clock is
    // then set back, so that the dot is off again and each later cause is tested alone.
    setClock(testing::kClock + 100);
    EXPECT_TRUE(bar().getIsHaveFreeChance());
    EXPECT_TRUE(bar().getTipVisible());
    setClock(testing::kClock);

    qz_net::recruit_add_collect_protoids_s2c add;
    add.collect_protoids = {501};
    receive(add);
    EXPECT_TRUE(bar().getTipVisible());
    qz_net::recruit_delete_prompt_star_s2c del;
    del.protoids = {501};
    receive(del);
    EXPECT_FALSE(bar().getTipVisible());

    qz_net::hero_discount_update_s2c offers;
    offers.list.resize(2);
    // Only the second offer is given something left, so the dot must look past the first entry of
    // the list.
    offers.list[1].left_count = 1;
    receive(offers);
    EXPECT_TRUE(bar().getTipVisible()) << "one offer with one left keeps the dot on, no window open";
    offers.list.clear();
    receive(offers);
    EXPECT_FALSE(bar().getTipVisible());

    EXPECT_FALSE(TipSources::getTipVisible(MainUIDefine::NEWBARTITLE));
    // All other causes are off at this point, so the score table alone has to light the dot.
    scoreTableTip = true;
    EXPECT_TRUE(bar().getTipVisible());
    // The main screen asks the same question by its tip name.
    EXPECT_TRUE(TipSources::getTipVisible(MainUIDefine::NEWBARTITLE));
    // Every refresh reaches the tavern building of the city.
    EXPECT_FALSE(std::find(seen.begin(), seen.end(), "building tip 101 0") == seen.end());
}

TEST_F(NewBarManagerTest, FreeTenDrawLookedAtFlagCountsOnlyWhileTheActivityRuns) {
    // Without a running activity the flag reads as looked at, so nothing asks for attention.
    // Starting one makes it false until the player has looked.
    EXPECT_TRUE(bar().getIsFree10DrawCheck());
    startFreeTen(3);
    EXPECT_FALSE(bar().getIsFree10DrawCheck());
    bar().setFree10DrawCheck(true);
    EXPECT_TRUE(bar().getIsFree10DrawCheck());
    EXPECT_FALSE(std::find(seen.begin(), seen.end(), "activity tip 16") == seen.end());
    // Of the three rows only 501 counts: 502 is not shown, and 601 has herotype 3.
    EXPECT_EQ(bar().GetCollectTotalNum(), 1) << "shown heroes only, mounts left out";
}

TEST_F(NewBarManagerTest, DrawSuccessOpensTheResultAndReportsTenDraws) {
    // The fake activity's count may already hold earlier entries, so the test compares with this
    // starting value instead of with 0 and 1.
    const size_t before = AndroidBridge::fakeActivity()->count("firebase_log");
    qz_net::recruit_success_s2c one;
    // Nine heroes are one short of a ten-draw: the result window opens, but no event is logged.
    // The same message with ten adds exactly one.
    one.protoids = std::vector<int32_t>(9, 501);
    one.type = 2;
    one.use_card = 1;
    receive(one);
    Args args = openArgsOf("BarRecruitSuccessWnd");
    ASSERT_EQ(args.size(), 3u);
    EXPECT_EQ(argAt<std::vector<int32_t>>(args, 0).size(), 9u);
    EXPECT_EQ(argAt<int32_t>(args, 1), 2);
    EXPECT_EQ(argAt<int32_t>(args, 2), 1);
    EXPECT_EQ(AndroidBridge::fakeActivity()->count("firebase_log"), before);
    // The first result is closed, so that the second message doesn't meet a window still open.
    pw->hide("BarRecruitSuccessWnd", {});
    frame();
    qz_net::recruit_success_s2c ten = one;
    ten.protoids = std::vector<int32_t>(10, 501);
    receive(ten);
    EXPECT_EQ(AndroidBridge::fakeActivity()->count("firebase_log"), before + 1);
}

TEST_F(NewBarManagerTest, CardExchangeClosesOtherWindowsAndShowsTheOneHero) {
    pw->open("BarWnd", {int32_t{1}});
    // Called only to run frames until the window is up; its result isn't needed.
    openArgsOf("BarWnd");
    pw->open("BarCardWnd", {});
    openArgsOf("BarCardWnd");
    // The card window must be known to the manager first, otherwise finding it gone later would
    // prove nothing.
    ASSERT_TRUE(bar().m_recruitwnd);
    qz_net::recruit_get_horse_by_card_success_s2c got;
    got.protoid = 601;
    receive(got);
    Args args = openArgsOf("BarRecruitSuccessWnd");
    EXPECT_FALSE(bar().m_recruitwnd);
    EXPECT_TRUE(bar().m_wnd) << "the tavern is part of the city's scene and stays";
    ASSERT_EQ(args.size(), 3u);
    // The single prototype id is wrapped in a list, because the result window takes the same three
    // arguments as for a draw. The last one is 3 here, where a draw passes its use_card value.
    EXPECT_EQ(argAt<std::vector<int32_t>>(args, 0), std::vector<int32_t>{601});
    EXPECT_EQ(argAt<int32_t>(args, 1), 2);
    EXPECT_EQ(argAt<int32_t>(args, 2), 3);
}

TEST_F(NewBarManagerTest, SaleIncomeNamesEachRewardWithItsIdAndCount) {
    std::vector<qz_net::rw> income(2);
    income[0].protoid = 3;
    income[0].count = 100;
    income[1].protoid = 4;
    income[1].count = 5;
    // Each reward is written as name, id in angle brackets, then count, and the rewards follow
    // each other with no separator. An empty list gives empty text.
    EXPECT_EQ(NewBarManager::rewardText(income),
              ItemUtil::getItemName(3) + "<3>100" + ItemUtil::getItemName(4) + "<4>5");
    EXPECT_EQ(NewBarManager::rewardText({}), "");
}

// Integers of any width used here are accepted, such as int64_t for the advance level and uint8_t
// for the draw type, but an integer in place of the bool is refused. Arguments that may be left
// out are still checked when given, as the string for the recruit window shows. The result window
// needs all three of its arguments.
TEST_F(NewBarManagerTest, WindowsRefuseMissingOrMistypedArguments) {
    struct Case {
        std::string_view name;
        Args args;
        bool accepted;
    } cases[] = {
        {WndNameDefine::NEWBAR_INFO_WND_NAME, {}, false},
        {WndNameDefine::NEWBAR_INFO_WND_NAME, {std::string("501")}, false},
        {WndNameDefine::NEWBAR_INFO_WND_NAME, {int32_t{501}}, true},
        {WndNameDefine::NEWBAR_INFO_WND_NAME, {int32_t{501}, int32_t{1}}, false},
        {WndNameDefine::NEWBAR_INFO_WND_NAME, {int32_t{501}, true, int64_t{2}}, true},
        {WndNameDefine::NEWBAR_RECRUIT_SUCCESS_WND_NAME, {int32_t{501}, int32_t{2}, int32_t{0}}, false},
        {WndNameDefine::NEWBAR_RECRUIT_SUCCESS_WND_NAME, {std::vector<int32_t>{501}, int32_t{2}}, false},
        {WndNameDefine::NEWBAR_RECRUIT_SUCCESS_WND_NAME, {std::vector<int32_t>{501}, uint8_t{2}, uint8_t{0}}, true},
        {WndNameDefine::NEWBAR_RECRUIT_WND_NAME, {}, true},
        {WndNameDefine::NEWBAR_RECRUIT_WND_NAME, {std::string("x")}, false},
        {WndNameDefine::NEWBAR_WND_NAME, {int32_t{1}, false}, true},
        {WndNameDefine::NEWBAR_TEHUI_WND_NAME, {}, true},
    };
    for (const Case& c : cases) {
        // A new object for each case, so values read for one case can't carry over into the next.
        NewBarOpenData d;
        EXPECT_EQ(NewBarWindow::readOpenArgs(c.name, c.args, d), c.accepted) << c.name << " " << c.args.size();
    }
    // Through the open road: the window stays empty and says why.
    pw->open(WndNameDefine::NEWBAR_INFO_WND_NAME, {std::string("501")});
    for (int i = 0; i < 5; ++i) {
        frame();
    }
    ASSERT_TRUE(bar().m_infownd);
    EXPECT_FALSE(bar().m_infownd->m_openValid);
    EXPECT_NE(logText().find("BarRecuitWnd: argument 0 is missing or not an integer"), std::string::npos);
}

} // namespace
} // namespace kt
