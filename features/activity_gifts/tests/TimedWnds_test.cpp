// The tavern's timed event windows, the timed bonus notices and the new-function notice on their
// shipped layouts: their count-downs, their end states and where their buttons lead.
#include "features/activity_gifts/BonusNoticeWnds.h"
#include "features/activity_gifts/NewFuncNoticeWnd.h"
#include "features/activity_gifts/TavernTimeWnds.h"
#include "features/activity_gifts/tests/GiftSupport.h"
#include "features/login/serverlist/ServerDataTimeManager.h"

#include "engine/Application.h"
#include "engine/Console.h"
#include "features/charging/ChargeManager.h"
#include "features/recruiting/NewBarManager.h"
#include "protocol/hero_discount_shop.h"
#include "protocol/hero_recruit.h"
#include "ui/grid/QVGridList.h"

namespace kt {
namespace {

using testing::GiftTest;

// Shared ground for windows that count down from a time the server sent. Tests deliver the message
// first and open the window afterwards, then move the clock and run frames to see the labels
// change.
class TimedWndsTest : public GiftTest {
protected:
    void SetUp() override {
        GiftTest::SetUp();
        // The windows take their title from the name of their activity row, which is why titleLb
        // reads "FreeTen" or "BarDiscount" below.
        tables.feed(R"({"activity_proto": {"9": {"name": "Limit", "icon": "i9", "show_type": 1, "order": 1},
                                           "16": {"name": "FreeTen", "icon": "i16", "show_type": 1, "order": 1},
                                           "19": {"name": "College", "icon": "i19", "show_type": 1, "order": 1},
                                           "23": {"name": "DoubleVip", "icon": "i23", "show_type": 1, "order": 1},
                                           "28": {"name": "BarDiscount", "icon": "i28", "show_type": 1, "order": 1},
                                           "38": {"name": "SendGold", "icon": "i38", "show_type": 1, "order": 1}}})");
        Global::install<NewBarManager>();
        Global::install<ChargeManager>();
        // Buttons can lead only to windows the manager knows, so these are registered by name;
        // openArgs then shows what they were opened with.
        for (const char* n : {"BlackMarketWnd", "RoleWnd", "ShopBg"}) {
            registerWnd(n);
        }
        engine::Console::setCapture(true);
        engine::Application::setPlatform(engine::RuntimePlatform::WindowsEditor);
    }
    // The tests use tag 1 with time left for a running draw, and tag 0 with no time for one that
    // is over.
    void freeTen(uint8_t tag, int32_t left) {
        qz_net::recruit_free_10_draw_init_s2c m;
        m.activity_tag = tag;
        m.left_sec = left;
        receive(m);
    }
    // The status stays 1 even when left is 0, so the ended look has to follow from the time alone.
    void limit(int32_t left) {
        qz_net::recruit_limit_act_init_s2c m;
        m.status = 1;
        m.left_sec = left;
        receive(m);
    }
};

// Follows two seconds down to zero in one open window, then opens it again after the end. Both
// ways must reach the same look: no button and the caption "Ended".
TEST_F(TimedWndsTest, TheFreeTenDrawCountsDownAndEndsCentredCaption) {
    freeTen(1, 2);
    auto* wnd = open<ActivityFreetenDrawWnd>(ActivityFreetenDrawWnd::NAME);
    ASSERT_TRUE(wnd);
    EXPECT_EQ(text(wnd, "titleLb"), "FreeTen");
    EXPECT_EQ(text(wnd, "limit/countTimeLb"), "00:00:02") << "the first frame shows the time";
    EXPECT_EQ(text(wnd, "limit/countTimeStrLb"), "Ends in:");
    EXPECT_TRUE(shown(wnd, "limit/goBtn"));
    advanceSeconds(1);
    // Moving the clock redraws nothing by itself; the labels change in the frames that follow.
    runFrames(2);
    EXPECT_EQ(text(wnd, "limit/countTimeLb"), "00:00:01");
    advanceSeconds(1);
    runFrames(2);
    // The second step lands exactly on zero, and zero already counts as ended.
    EXPECT_FALSE(wnd->counting());
    EXPECT_FALSE(shown(wnd, "limit/goBtn"));
    EXPECT_FALSE(shown(wnd, "limit/countTimeLb"));
    EXPECT_EQ(text(wnd, "limit/countTimeStrLb"), "Ended");
    // With the time label hidden, the caption moves to x 104 to stand centred alone.
    EXPECT_FLOAT_EQ(child(wnd, "limit/countTimeStrLb")->transform()->localPosition().x, 104.f);
    close(ActivityFreetenDrawWnd::NAME);
    // Opened after the end, it ends at once.
    freeTen(0, 0);
    // The window was closed before the new message, so this opening draws from the ended state and
    // has no count-down to wait for.
    wnd = open<ActivityFreetenDrawWnd>(ActivityFreetenDrawWnd::NAME);
    ASSERT_TRUE(wnd);
    EXPECT_FALSE(shown(wnd, "limit/goBtn"));
    EXPECT_EQ(text(wnd, "limit/countTimeStrLb"), "Ended");
}

TEST_F(TimedWndsTest, LimitedRecruitingShowsHoursBeyondADay) {
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds. 90000 seconds are 25 hours, which this
    // window writes as 25 and does not turn into a day and an hour.
    for (auto [left, shownText] : {std::pair{3725, "01:02:05"}, std::pair{90000, "25:00:00"}}) {
        limit(left);
        auto* wnd = open<ActivityLimitWnd>(ActivityLimitWnd::NAME);
        ASSERT_TRUE(wnd);
        EXPECT_EQ(text(wnd, "limit/countTimeLb"), shownText);
        EXPECT_EQ(text(wnd, "limit/tipsLb"), "Limited-time recruit");
        // Each turn closes the window so that the next one opens on the newly delivered time.
        close(ActivityLimitWnd::NAME);
    }
    limit(0);
    auto* wnd = open<ActivityLimitWnd>(ActivityLimitWnd::NAME);
    ASSERT_TRUE(wnd);
    EXPECT_FALSE(shown(wnd, "limit/goBtn"));
    EXPECT_FALSE(shown(wnd, "limit/countTimeLb"));
    EXPECT_EQ(text(wnd, "limit/countTimeStrLb"), "Ended");
}

// One window is taken across two borders: from more than a day to exactly a day, where the format
// changes, and from there to zero, where the count-down stops but the notice keeps its text and
// button.
TEST_F(TimedWndsTest, ABonusNoticeShowsADayAndMoreThenStopsAtZero) {
    qz_net::hero_discount_act_tag_init_s2c m;
    m.act_tag = 1;
    // One second more than a day, so that a single step of the clock reaches the change of format.
    m.left_sec = 86401;
    receive(m);
    auto* wnd = open<ActivityBonusNoticeWnd>("ActivityBarDiscountActWnd");
    ASSERT_TRUE(wnd);
    EXPECT_EQ(text(wnd, "titleLb"), "BarDiscount");
    EXPECT_EQ(text(wnd, "countTime/timeLb"), ServerDataTimeManager::getHaveDayInfoTime(86401));
    // The comparison above follows whatever the time helper returns; this check makes sure that
    // the day part is really in it.
    EXPECT_NE(text(wnd, "countTime/timeLb").find("d "), std::string::npos);
    EXPECT_TRUE(shown(wnd, "content/textLb")) << "its text shows while the discount runs";
    EXPECT_EQ(text(wnd, "content/goBtn/btnLb"), "Recruit");
    advanceSeconds(1);
    runFrames(2);
    // Exactly 86400 seconds are shown as 24 hours, so the day form needs more than a full day.
    EXPECT_EQ(text(wnd, "countTime/timeLb"), "24:00:00");
    // Exactly the time that is left, so the clock stops at zero and does not pass it.
    advanceSeconds(86400);
    runFrames(2);
    EXPECT_EQ(text(wnd, "countTime/timeLb"), "00:00:00");
    EXPECT_FALSE(wnd->counting());
    EXPECT_TRUE(shown(wnd, "content/textLb")) << "the text stays as it was";
    EXPECT_TRUE(shown(wnd, "content/goBtn"));
}

// No bonus message is received here, so every notice opens as not running. The three windows share
// one class and differ in whether their text hides, whether they have a button, and where it
// leads.
TEST_F(TimedWndsTest, BonusNoticesNotRunningHideTheirTextAndLeadWhereTheBonusApplies) {
    auto* college = open<ActivityBonusNoticeWnd>("ActivityCollectDiscountWnd");
    ASSERT_TRUE(college);
    // The type name and the name the window is opened under are different words; isOpen and close
    // need the latter.
    EXPECT_EQ(college->typeName(), "ActivityDiscountCollectWnd");
    EXPECT_EQ(text(college, "countTime/timeLb"), "00:00:00");
    EXPECT_FALSE(college->counting());
    EXPECT_FALSE(shown(college, "content/textLb")) << "not running: the text hides";
    click(child(college, "content/goBtn"));
    runFrames();
    EXPECT_FALSE(pw->isOpen("ActivityCollectDiscountWnd")) << "every window closes first";
    // Exactly one opening, with 0 as its first argument.
    ASSERT_EQ(openArgs["BlackMarketWnd"].size(), 1u);
    EXPECT_EQ(argAt<int32_t>(openArgs["BlackMarketWnd"][0], 0), 0);

    auto* vip = open<ActivityBonusNoticeWnd>("ActivityDoubleVIPExpWnd");
    ASSERT_TRUE(vip);
    EXPECT_TRUE(shown(vip, "content/textLb")) << "its text always shows";
    // The button must be absent from the layout, not just hidden.
    EXPECT_EQ(child(vip, "content")->findChildExact("goBtn"), nullptr) << "the close button only";
    close("ActivityDoubleVIPExpWnd");

    auto* send = open<ActivityBonusNoticeWnd>("ActivityChargeSendGoldWnd");
    ASSERT_TRUE(send);
    click(child(send, "content/goBtn"));
    runFrames();
    // Unlike the college notice, this one is still open after its button was used.
    EXPECT_TRUE(pw->isOpen("ActivityChargeSendGoldWnd"));
}

TEST_F(TimedWndsTest, TheNewFunctionNoticeListsShownFeaturesByLevel) {
    // Rows 1, 2 and 4 have a nonzero isneeddisplay, either 1 or 2, and are listed; row 3 has 0 and
    // is not, although its level is the lowest.
    tables.feed(R"({"funcopen_proto": {"1": {"level": 30, "isneeddisplay": 1, "resname": "a", "tips": "Thirty"},
                                       "2": {"level": 5, "isneeddisplay": 2, "resname": "b", "tips": "Five"},
                                       "3": {"level": 1, "isneeddisplay": 0, "resname": "c", "tips": "Hidden"},
                                       "4": {"level": 12, "isneeddisplay": 1, "resname": "d", "tips": "Twelve"}}})");
    auto* wnd = open<NewFuncOpenNoticeWnd>(NewFuncOpenNoticeWnd::NAME);
    ASSERT_TRUE(wnd && wnd->grid());
    EXPECT_EQ(text(wnd, "titleLb"), "New Feature");
    std::vector<std::string> shownTips;
    for (const char* id : {"2", "4", "1"}) {
        // Cells are looked up by the row's key as a string; a number would be another kind of id.
        QVBaseCell* c = wnd->grid()->GetCellById(std::string(id));
        ASSERT_TRUE(c) << id;
        shownTips.push_back(text(c->gameObject()->findChild("desLb")));
    }
    EXPECT_EQ(shownTips, (std::vector<std::string>{"Five", "Twelve", "Thirty"}));
    ASSERT_TRUE(wnd->grid()->getDatas());
    // Three of the four rows are left, and the hidden one has no cell either.
    EXPECT_EQ(wnd->grid()->getDatas()->size(), 3u);
    EXPECT_EQ(wnd->grid()->GetCellById(std::string("3")), nullptr);
    // A press does not close it; the release does.
    ASSERT_TRUE(fingerDown(child(wnd, "closeBtn")));
    runFrames();
    EXPECT_TRUE(pw->isOpen(NewFuncOpenNoticeWnd::NAME));
    fingerUp();
    runFrames();
    EXPECT_FALSE(pw->isOpen(NewFuncOpenNoticeWnd::NAME));
}

// With its only row hidden, the list must still receive data, an empty list and not null, so that
// the window opens normally with nothing in it.
TEST_F(TimedWndsTest, NoFeatureToShowGivesAnEmptyNotice) {
    tables.feed(R"({"funcopen_proto": {"1": {"level": 3, "isneeddisplay": 0, "resname": "a", "tips": "x"}}})");
    auto* wnd = open<NewFuncOpenNoticeWnd>(NewFuncOpenNoticeWnd::NAME);
    ASSERT_TRUE(wnd && wnd->grid() && wnd->grid()->getDatas());
    EXPECT_TRUE(wnd->grid()->getDatas()->empty());
}

} // namespace
} // namespace kt
