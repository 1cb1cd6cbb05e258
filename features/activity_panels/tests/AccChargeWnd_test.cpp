// The accumulated-charge panel on its shipped layout: the day bar and the boxes by the charged
// days and claims, the hub's replies redrawing it, its taps and its count-down.
#include "defs/AttrKeyDefine.h"
#include "engine/ui/UIToggle.h"
#include "features/activity/ActivityManager.h"
#include "features/activity/ActivityPanelCalls.h"
#include "features/activity/ActivityPanels.h"
#include "features/activity/ActivityServices.h"
#include "features/activity/ActivityTipManager.h"
#include "features/activity_panels/AccChargeBoxWnd.h"
#include "features/activity_panels/AccChargeChooseWnd.h"
#include "features/activity_panels/AccChargeWnd.h"
#include "features/login/serverlist/ServerDataTimeManager.h"
#include "defs/ResourceTypeDefine.h"
#include "features/mainui/MainUISetup.h"
#include "features/mainui/ResourceBars.h"
#include "features/mainui/tests/ShippedTitles.h"
#include "features/player/tests/PlayerTestSupport.h"
#include "features/recruiting/NewBarRoleCell.h"
#include "protocol/acc_charge_activity.h"
#include "ui/effects/UIParticleEffectManager.h"
#include "ui/fly/FlyWordManager.h"
#include "ui/grid/QVGridList.h"
#include <algorithm>

#include "core/log/LoggerHelper.h"
#include "defs/ColorDefine.h"
#include "engine/Application.h"
#include "engine/Console.h"
#include "ui/text/HtmlUtils.h"
#include "ui/utils/UIUtils.h"

#include <gtest/gtest.h>

namespace kt {
namespace {

class AccChargeWndTest : public testing::PlayerTest {
protected:
    // The hooks are reset before the installs, so the resets cannot undo them, and ActivityManager
    // is installed before any test feeds a reply that it has to keep.
    void SetUp() override {
        PlayerTest::SetUp();
        ActivityHooks::reset();
        ActivityPanelHooks::reset();
        // The rows are keyed by activity type: 13 is the plain panel. The horse variant's row, 20,
        // is fed by the test that reads its title.
        tables.feed(R"({"activity_proto": {"13": {"name": "AccCharge", "icon": "i13", "show_type": 1, "order": 3}}})");
        for (const char* n : {"BoxSuccessWnd", "BarRecruitSuccessWnd", "RideInfoWnd", "BarRecuitWnd"}) {
            registerWnd(n);
        }
        // Both flags are read here, so a derived fixture has to set them in its constructor, which
        // gtest runs before SetUp; set any later they would have no effect. With a flag off the
        // name is still registered, so a tap has a window to open and its arguments can be read
        // from openArgs.
        if (realChoose) {
            installActivityPanel(AccChargeChooseWnd::NAME, &installAccChargeChooseWnd);
        } else {
            registerWnd("AccChargeChooseWnd");
        }
        if (realBox) {
            installActivityPanel(AccChargeBoxPreviewWnd::NAME, &installAccChargeBoxWnd);
        } else {
            registerWnd("AccChargeBoxWnd");
        }
        Global::install<UIParticleEffectManager>()->start();
        installActivityPanel(ActivityAccChargeWnd::NAME, &installAccChargeWnd);
        installActivityPanel(ActivityAccChargeHorseWnd::NAME, &installAccChargeHorseWnd);
        installAccChargeCalls();
        Global::install<ActivityManager>();
        Global::install<ActivityTipManager>();
        useShippedLayouts();
        installMainUIServices();
    }
    // The two box windows get a null installer whatever the flags were, so a fixture that turned
    // them on needs no tear-down of its own. The base tear-down comes last, mirroring SetUp.
    void TearDown() override {
        installActivityPanel(AccChargeBoxPreviewWnd::NAME, nullptr);
        installActivityPanel(AccChargeChooseWnd::NAME, nullptr);
        ActivityPanelHooks::reset();
        ActivityHooks::reset();
        PlayerTest::TearDown();
    }
    bool realBox = false;
    bool realChoose = false;
    // Tests call this after opening, closing or tapping, before they look at the outcome. Replies
    // passed to receive are checked at once instead, so a panel has to redraw within the reply's
    // own handling.
    void runFrames(int n = 5) {
        for (int i = 0; i < n; ++i) {
            frame();
        }
    }
    // Feeds the init reply of the plain variant only; tests of the horse variant fill
    // acc_charge_horse_init_s2c themselves. The defaults describe a running activity with an hour
    // left, so most tests need to give just the days and the two claim flags.
    void charge(int32_t days, uint8_t tag3, uint8_t tag7, int32_t leftSec = 3600, uint8_t running = 1) {
        qz_net::acc_charge_init_s2c m;
        m.activity_tag = running;
        m.acc_charge_days = days;
        m.recv_tag_3 = tag3;
        m.recv_tag_7 = tag7;
        m.left_sec = leftSec;
        receive(m);
    }
    // The cast gives null when the window did not open or is of another class, so callers assert
    // the result before using it.
    ActivityAccChargeWnd* open() {
        auto* wnd = dynamic_cast<ActivityAccChargeWnd*>(openWnd(ActivityAccChargeWnd::NAME));
        runFrames();
        return wnd;
    }
    // The player taps the three-day box, closes what it opened, then taps the seven-day box: each
    // opens its window with the panel's activity type.
    void tapBoxes(ActivityAccChargeWnd& w, int32_t type) {
        for (const auto& [box, opens] :
             {std::pair{"threeBoxSp", "AccChargeBoxWnd"}, std::pair{"sevenBoxSp", "AccChargeChooseWnd"}}) {
            SCOPED_TRACE(box);
            click(w.gameObject()->findChild(box));
            runFrames();
            // Guards the [0] on the next line. A failed ASSERT leaves only this helper, not the
            // test that called it, so later checks of that test still run.
            ASSERT_EQ(openArgs[opens].size(), 1u);
            EXPECT_EQ(argAt<int32_t>(openArgs[opens][0], 0), type);
            pw->hide(opens, {});
            runFrames();
        }
    }
    // The sprite's last digit tells the box state that accChargeBox chose: 1 locked, 2 claimable,
    // 3 claimed. Tests therefore compare names rather than ask the panel for its state.
    static std::string boxSprite(ActivityAccChargeWnd& w, const char* box) {
        return w.gameObject()->findChild(box)->GetComponent<engine::ui::UISprite>()->spriteName();
    }
    // Gives how many marks are lit, not which ones. The marks are named finish1 to finish7, so the
    // result cannot pass 7 however many days were charged.
    static int marksShown(ActivityAccChargeWnd& w) {
        int n = 0;
        for (int i = 1; i <= 7; ++i) {
            n += w.gameObject()->findChild("daywg/finish" + std::to_string(i))->activeSelf() ? 1 : 0;
        }
        return n;
    }
};

// Every row sends a fresh init reply and opens the panel anew, so this covers the first drawing;
// redrawing an open panel is covered by RepliesRedrawTheOpenPanel.
TEST_F(AccChargeWndTest, DayBarAndBoxesFollowTheDaysAndClaims) {
    struct Case {
        int32_t days;
        uint8_t tag3, tag7;
        int marks;
        int marker; // day mark under the current-day marker, 0: hidden
        const char *three, *seven;
        bool glow3, glow7;
    };
    // In the last row nine days light all seven marks and keep the marker on finish7, since
    // accChargeMarkerIndex(9) is 6 and the names count from 1. The three-day box is claimed and
    // the seven-day box is not, so only the latter glows.
    const Case cases[] = {
        {0, 0, 0, 0, 0, "jinbaoxiang1", "zibaoxiang1", false, false},
        {2, 1, 0, 2, 2, "jinbaoxiang1", "zibaoxiang1", false, false}, // a claim ahead of the days
        {3, 0, 0, 3, 3, "jinbaoxiang2", "zibaoxiang1", true, false},
        {3, 1, 0, 3, 3, "jinbaoxiang3", "zibaoxiang1", false, false},
        {9, 1, 0, 7, 7, "jinbaoxiang3", "zibaoxiang2", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.days);
        charge(c.days, c.tag3, c.tag7);
        ActivityAccChargeWnd* wnd = open();
        ASSERT_TRUE(wnd);
        EXPECT_EQ(marksShown(*wnd), c.marks);
        engine::GameObject* marker = wnd->gameObject()->findChild("daywg/currentSp");
        // With no charged day accChargeMarkerIndex gives nothing, and the marker has to be hidden
        // rather than left on some mark.
        EXPECT_EQ(marker->activeSelf(), c.marker > 0);
        if (c.marker > 0) {
            // The expected place is read from the mark itself, so moving the marks in the layout
            // does not break the test.
            const auto at = wnd->gameObject()->findChild("daywg/finish" + std::to_string(c.marker));
            EXPECT_EQ(marker->transform()->localPosition(), at->transform()->localPosition());
        }
        EXPECT_EQ(boxSprite(*wnd, "threeBoxSp"), c.three);
        EXPECT_EQ(boxSprite(*wnd, "sevenBoxSp"), c.seven);
        // Only whether glowOf is 0 matters here: 0 stands for no glow, and any other value for a
        // running one.
        EXPECT_EQ(wnd->glowOf(3) != 0, c.glow3);
        EXPECT_EQ(wnd->glowOf(7) != 0, c.glow7);
        // Without closing, the next row would meet the panel that is already open instead of a new
        // one.
        pw->hide(ActivityAccChargeWnd::NAME, {});
        runFrames();
        EXPECT_FALSE(openAccChargeWnd());
    }
}

// The expected pairs go by the layout's node names, which do not tell the balance shown: phynode
// counts GOLD, glodnode MONEY and creditnode PHYSICAL.
TEST_F(AccChargeWndTest, ThePanelCarriesTheStaminaMoneyAndGoldBar) {
    charge(1, 0, 0);
    ActivityAccChargeWnd* wnd = open();
    ASSERT_TRUE(wnd);
    engine::GameObject* holder = wnd->gameObject()->findChild("topbar");
    ASSERT_TRUE(holder);
    ASSERT_EQ(holder->childCount(), 1u);
    auto* bar = holder->child(0)->GetComponent<TopTitle>();
    ASSERT_TRUE(bar);
    // A counter for each balance, gold among them: the panel sells for gold.
    testing::expectCounters(*bar, {{"creditnode", ResourceTypeDefine::PHYSICAL},
                                   {"glodnode", ResourceTypeDefine::MONEY},
                                   {"phynode", ResourceTypeDefine::GOLD}});
}

TEST_F(AccChargeWndTest, RepliesRedrawTheOpenPanel) {
    charge(3, 0, 0);
    ActivityAccChargeWnd* wnd = open();
    ASSERT_TRUE(wnd);
    // The glow has to be there first, or finding it gone after the claim would prove nothing.
    ASSERT_NE(wnd->glowOf(3), 0);
    // This reply brings the claim flag but no days, so the box can turn from claimable to claimed
    // only if the 3 days of the init reply were kept.
    qz_net::acc_charge_3_day_rewards_s2c taken;
    taken.recv_tag_3 = 1;
    receive(taken);
    EXPECT_EQ(boxSprite(*wnd, "threeBoxSp"), "jinbaoxiang3");
    EXPECT_EQ(wnd->glowOf(3), 0) << "the glow goes with the claim";
    // Only the days change here; the seven-day flag is still 0 from the init reply, so reaching 7
    // makes that box claimable.
    qz_net::acc_charge_acc_days_update_s2c days;
    days.acc_charge_days = 7;
    receive(days);
    EXPECT_EQ(marksShown(*wnd), 7);
    EXPECT_EQ(boxSprite(*wnd, "sevenBoxSp"), "zibaoxiang2");
    EXPECT_NE(wnd->glowOf(7), 0);
    // The mount variant's replies leave the hero panel alone.
    qz_net::acc_charge_horse_acc_days_update_s2c horse;
    // A value far from the 7 on show: had the panel taken it, the marks would fall to 1.
    horse.acc_charge_days = 1;
    receive(horse);
    EXPECT_EQ(marksShown(*wnd), 7);
}

TEST_F(AccChargeWndTest, TapsOpenTheBoxWindowsAndCloseDropsThePanel) {
    // One day is short of both 3 and 7, so both boxes are locked when they are tapped.
    charge(1, 0, 0);
    ActivityAccChargeWnd* wnd = open();
    ASSERT_TRUE(wnd);
    // Locked boxes open their windows too.
    tapBoxes(*wnd, 13);
    // The close button is driven with release, while the boxes above are driven with click; the
    // other tests here close their windows through closeBtn in the same way.
    release(wnd->gameObject()->findChild("closeBtn"));
    runFrames();
    EXPECT_FALSE(openAccChargeWnd());
}

TEST_F(AccChargeWndTest, CountDownStopsAtZeroAndWhenNotRunning) {
    struct Case {
        int32_t left;
        uint8_t running;
        int64_t shown;
        bool counting;
    };
    // 90061 seconds is one day, one hour, one minute and one second, so each part of the text is
    // non-zero. The last row has 5000 seconds left but is not running, and must show 0 without
    // counting.
    const Case cases[] = {{90061, 1, 90061, true}, {0, 1, 0, false}, {5000, 0, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.left);
        charge(1, 0, 0, c.left, c.running);
        ActivityAccChargeWnd* wnd = open();
        ASSERT_TRUE(wnd);
        // The expected text comes from the formatter itself, so this checks which number of
        // seconds is shown and not how it is worded.
        EXPECT_EQ(wnd->gameObject()->findChild("timeLb")->GetComponent<engine::ui::UILabel>()->text(),
                  ServerDataTimeManager::getHaveDayInfoTime(c.shown));
        EXPECT_EQ(wnd->counting(), c.counting);
        pw->hide(ActivityAccChargeWnd::NAME, {});
        runFrames();
    }
}

TEST_F(AccChargeWndTest, TheMountPanelKeepsItsOwnDaysAndShowsTheDaysVipExperience) {
    // The minvalue of 60 is what the reward label must quote further down; the name fills the
    // title.
    tables.feed(R"({"activity_proto": {"20": {"name": "AccMount", "icon": "i20", "show_type": 1, "order": 3}},
                    "acc_charge_horse_reward_proto": {"1": {"three_rewards": [], "seven_rewards": [5101],
                                                            "minvalue": 60}}})");
    // The plain variant gets 3 days and the horse variant 2, so a panel reading the wrong one
    // would light a third mark and open the three-day box.
    charge(3, 0, 0);
    qz_net::acc_charge_horse_init_s2c horse;
    horse.activity_tag = 1;
    horse.acc_charge_days = 2;
    horse.left_sec = 100;
    horse.day_vip_exp = 15;
    receive(horse);
    auto* wnd = dynamic_cast<ActivityAccChargeHorseWnd*>(openWnd(ActivityAccChargeHorseWnd::NAME));
    runFrames();
    ASSERT_TRUE(wnd);
    // Looks the label up again at each call, so the same helper serves before and after a reply
    // changes the text.
    auto text = [wnd](const char* path) {
        return wnd->gameObject()->findChild(path)->GetComponent<engine::ui::UILabel>()->text();
    };
    EXPECT_EQ(text("titleLb"), "AccMount");
    EXPECT_EQ(text("rewardLb"),
              HtmlUtils::getWidgetColorText(UIUtils::lanStr("ACTIVITY_ACCCHARGE_HORSE_TIP_STR", {"60"}),
                                            ColorDefine::NORMALDESCOLOR));
    EXPECT_EQ(text("vipExpLb"), UIUtils::lanStr("ACTIVITY_ACC_HORSE_DAY_VIP_EXP_STR", {"15"}));
    EXPECT_EQ(marksShown(*wnd), 2);
    EXPECT_EQ(boxSprite(*wnd, "threeBoxSp"), "jinbaoxiang1") << "the hero variant's 3 days do not count here";
    EXPECT_TRUE(wnd->counting());

    // The day's VIP experience changes its label alone; the hero variant's days leave the panel be.
    qz_net::acc_charge_horse_acc_day_vip_exp_s2c exp;
    exp.day_vip_exp = 40;
    receive(exp);
    EXPECT_EQ(text("vipExpLb"), UIUtils::lanStr("ACTIVITY_ACC_HORSE_DAY_VIP_EXP_STR", {"40"}));
    qz_net::acc_charge_acc_days_update_s2c heroDays;
    // Seven days would light every mark if this panel listened to the plain variant's reply; it
    // has to stay at 2.
    heroDays.acc_charge_days = 7;
    receive(heroDays);
    EXPECT_EQ(marksShown(*wnd), 2);
    qz_net::acc_charge_horse_acc_days_update_s2c days;
    // The third day meets the size of the small box while its claim flag is unset, so its sprite
    // moves from jinbaoxiang1 to jinbaoxiang2.
    days.acc_charge_days = 3;
    receive(days);
    EXPECT_EQ(marksShown(*wnd), 3);
    EXPECT_EQ(boxSprite(*wnd, "threeBoxSp"), "jinbaoxiang2");

    tapBoxes(*wnd, 20);
    release(wnd->gameObject()->findChild("closeBtn"));
    runFrames();
    EXPECT_FALSE(openAccChargeHorseWnd());
}

// Swaps in the real three-day box window and gives it rewards to show. Claims are checked by the
// console lines they leave, which is why the console is captured for the whole test.
class AccChargeBoxWndTest : public AccChargeWndTest {
protected:
    AccChargeBoxWndTest() { realBox = true; }
    void SetUp() override {
        AccChargeWndTest::SetUp();
        // The plain row has three rewards and the horse row two, so both the pair spacing and the
        // general spacing of accChargeRewardX are met.
        tables.feed(R"({"acc_charge_reward_proto": {"1": {"three_rewards": [[1001, 2], [1002, 1], [1003, 5]],
                                                          "seven_rewards": [4101, 4102]}},
                        "acc_charge_horse_reward_proto": {"1": {"three_rewards": [[2001, 1], [2002, 3]],
                                                                "seven_rewards": [5101]}}})");
        engine::Application::setPlatform(engine::RuntimePlatform::WindowsEditor);
        // Has to be on before the first claim is tapped, as requestsSent sees nothing but captured
        // lines.
        engine::Console::setCapture(true);
    }
    // A request made in these tests shows up as a console line with its name followed by "is not
    // sent", and those lines are counted. The plain names are not contained in the horse ones
    // (acc_charge_3 against acc_charge_horse_3), so each variant is counted apart.
    static size_t requestsSent(std::string_view name) {
        size_t n = 0;
        for (const auto& e : engine::Console::captured()) {
            n += e.text.find(std::string(name) + " is not sent") != std::string::npos ? 1 : 0;
        }
        return n;
    }
};

// Takes the box through locked, claimable and claimed for the plain type, then claimable for the
// horse type, checking layout, button and request together.
TEST_F(AccChargeBoxWndTest, RewardsAndClaimRowByTypeDaysAndClaim) {
    struct Case {
        int32_t type, days;
        uint8_t tag3;
        std::vector<float> xs;
        bool claim;
        std::string status; // empty: hidden
        const char* request;
    };
    // The horse row's two rewards sit at -82 and -82 + 170 = 88; the three plain ones step by 100
    // from -120. In each row either the claim button or the status text is shown, never both.
    const Case cases[] = {
        {13, 1, 0, {-120, -20, 80}, false, UIUtils::lanStr("ACTIVITY_ACCCHARGE_CONDITION_STR", {"3"}), nullptr},
        {13, 3, 0, {-120, -20, 80}, true, "", "acc_charge_3_day_rewards_c2s"},
        {13, 5, 1, {-120, -20, 80}, false, UIUtils::lanStr("FIELD_BOX_HAD_GET_STR"), nullptr},
        {20, 4, 0, {-82, 88}, true, "", "acc_charge_horse_3_day_rewards_c2s"},
    };
    for (const Case& c : cases) {
        // Type and days are folded into one number that names the row in a failure: type 13 with 5
        // days reads 1305.
        SCOPED_TRACE(c.type * 100 + c.days);
        if (c.type == 13) {
            charge(c.days, c.tag3, 0);
        } else {
            qz_net::acc_charge_horse_init_s2c m;
            m.activity_tag = 1;
            m.acc_charge_days = c.days;
            m.recv_tag_3 = c.tag3;
            receive(m);
        }
        auto* wnd = dynamic_cast<AccChargeBoxPreviewWnd*>(openWnd(AccChargeBoxPreviewWnd::NAME, Args{c.type}));
        runFrames();
        ASSERT_TRUE(wnd);
        engine::GameObject* area = wnd->gameObject()->findChild("itemwg");
        ASSERT_EQ(area->childCount(), c.xs.size());
        for (size_t i = 0; i < c.xs.size(); ++i) {
            // Children are compared in reward order. Exact equality holds because the coordinates
            // are whole numbers, which a float keeps without rounding.
            EXPECT_EQ(area->child(i)->transform()->localPosition(), engine::Vector3(c.xs[i], 0, 0));
        }
        engine::GameObject* get = wnd->gameObject()->findChild("getBtn");
        engine::GameObject* status = wnd->gameObject()->findChild("statusLb");
        EXPECT_EQ(get->activeSelf(), c.claim);
        EXPECT_EQ(status->activeSelf(), !c.status.empty());
        if (!c.status.empty()) {
            EXPECT_EQ(status->GetComponent<engine::ui::UILabel>()->text(), c.status);
        }
        if (c.request) {
            click(get);
            // The capture is not restarted between rows, so the count runs over all of them; a
            // further row sending the same request would find 2 here.
            EXPECT_EQ(requestsSent(c.request), 1u);
        }
        release(wnd->gameObject()->findChild("closeBtn"));
        runFrames();
        EXPECT_FALSE(pw->isOpen(AccChargeBoxPreviewWnd::NAME));
    }
}

TEST_F(AccChargeBoxWndTest, AMissingRewardRowShowsAnEmptyBox) {
    // Feeds the table again with no rows, so the lookup of the plain rewards that SetUp provided
    // now finds nothing.
    tables.feed(R"({"acc_charge_reward_proto": {}})");
    charge(3, 0, 0);
    auto* wnd = dynamic_cast<AccChargeBoxPreviewWnd*>(openWnd(AccChargeBoxPreviewWnd::NAME, Args{13}));
    runFrames();
    ASSERT_TRUE(wnd);
    EXPECT_EQ(wnd->gameObject()->findChild("itemwg")->childCount(), 0u);
    // The button depends on the days and the claim flag alone: 3 days without a claim stay
    // claimable even with no reward to draw.
    EXPECT_TRUE(wnd->gameObject()->findChild("getBtn")->activeSelf());
}

// Makes the seven-day choice window real as well, keeping the captured console and reward rows of
// its base; the base constructor has already set realBox.
class AccChargeChooseWndTest : public AccChargeBoxWndTest {
protected:
    AccChargeChooseWndTest() { realChoose = true; }
    void SetUp() override {
        AccChargeBoxWndTest::SetUp();
        // Installed only when there is none yet, so an existing instance is kept. tipQueued needs
        // one, as the empty choice reports itself through it.
        if (!Global::get<FlyWordManager>()) {
            Global::install<FlyWordManager>();
        }
        // One row for each id that the seven_rewards lists offer, so every offered cell has data
        // to draw from.
        tables.feed(R"({"servant_hero_proto": {"4101": {"name": "HeroA", "herotype": 2, "star": 3},
                                               "4102": {"name": "HeroB", "herotype": 2, "star": 4},
                                               "5101": {"name": "MountA", "herotype": 3, "star": 3}}})");
    }
    AccChargeChooseWnd* openChoose(int32_t type) {
        auto* wnd = dynamic_cast<AccChargeChooseWnd*>(openWnd(AccChargeChooseWnd::NAME, Args{type}));
        runFrames();
        return wnd;
    }
    // Cells are found by the offered id, not by their place in the grid. The result is null when
    // there is no such cell, so callers assert it.
    static AccChargeChooseCell* cell(AccChargeChooseWnd& w, int32_t id) {
        return dynamic_cast<AccChargeChooseCell*>(w.grid()->GetCellById(GridDataId(int64_t{id})));
    }
    // The player's tap on the offer's tick box, where its tick is not as wanted yet.
    void tick(AccChargeChooseCell& c, bool on) {
        // A tap flips the tick, so tapping a box that is already as wanted would undo it.
        if (c.isChosen() != on) {
            EXPECT_TRUE(tap(c.gameObject()->findChild("toggle")));
        }
    }
    // Looks into the list of tips still waiting, so it is asked straight after the click, before
    // further frames run.
    static bool tipQueued(const std::string& text) {
        const auto& queued = Global::use<FlyWordManager>().m_tipsList;
        return std::find(queued.begin(), queued.end(), text) != queued.end();
    }
};

TEST_F(AccChargeChooseWndTest, OffersAndConfirmRowByTypeDaysAndClaim) {
    struct Case {
        int32_t type, days;
        uint8_t tag7;
        std::vector<int32_t> offers;
        bool confirm;
        std::string status;
    };
    // The rows stand on both sides of the limit: 6 days fall one short, 7 just reach it, and 9
    // with the flag set show the claim text instead of the button.
    const Case cases[] = {
        {13, 6, 0, {4101, 4102}, false, UIUtils::lanStr("ACTIVITY_ACCCHARGE_CONDITION_STR", {"7"})},
        {13, 7, 0, {4101, 4102}, true, ""},
        {13, 9, 1, {4101, 4102}, false, UIUtils::lanStr("FIELD_BOX_HAD_GET_STR")},
        {20, 7, 0, {5101}, true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type * 100 + c.days);
        if (c.type == 13) {
            charge(c.days, 0, c.tag7);
        } else {
            qz_net::acc_charge_horse_init_s2c m;
            m.activity_tag = 1;
            m.acc_charge_days = c.days;
            m.recv_tag_7 = c.tag7;
            receive(m);
        }
        AccChargeChooseWnd* wnd = openChoose(c.type);
        ASSERT_TRUE(wnd);
        ASSERT_TRUE(wnd->grid());
        // The count together with the lookup of each id proves that exactly these offers are
        // shown, whatever their order.
        ASSERT_EQ(wnd->grid()->getCellsNum(), static_cast<int>(c.offers.size()));
        for (int32_t id : c.offers) {
            AccChargeChooseCell* one = cell(*wnd, id);
            ASSERT_TRUE(one) << id;
            ASSERT_TRUE(one->roleCell());
            // Being found under the id is not enough: the role data inside the cell has to carry
            // the same id, or the picture would show another offer.
            EXPECT_EQ(one->roleCell()->data()->getValueInt32(AttrKeyDefine::ATTR_PROTOID), id);
        }
        engine::GameObject* sure = wnd->gameObject()->findChild("sureBtn");
        engine::GameObject* status = wnd->gameObject()->findChild("statusLb");
        EXPECT_EQ(sure->activeSelf(), c.confirm);
        EXPECT_EQ(status->activeSelf(), !c.status.empty());
        if (!c.status.empty()) {
            EXPECT_EQ(status->GetComponent<engine::ui::UILabel>()->text(), c.status);
        }
        release(wnd->gameObject()->findChild("closeBtn"));
        runFrames();
        EXPECT_FALSE(pw->isOpen(AccChargeChooseWnd::NAME));
    }
}

// Follows one choice through ticking, switching and unticking, then confirms once with nothing
// chosen and once with an offer.
TEST_F(AccChargeChooseWndTest, OneTickAtMostAndAnEmptyChoiceSendsNothing) {
    charge(7, 0, 0);
    AccChargeChooseWnd* wnd = openChoose(13);
    ASSERT_TRUE(wnd);
    AccChargeChooseCell* a = cell(*wnd, 4101);
    AccChargeChooseCell* b = cell(*wnd, 4102);
    ASSERT_TRUE(a && b);
    tick(*a, true);
    EXPECT_EQ(wnd->choice(), 4101);
    tick(*b, true);
    EXPECT_EQ(wnd->choice(), 4102);
    EXPECT_FALSE(a->isChosen()) << "ticking B unticks A";
    EXPECT_TRUE(b->isChosen());
    // Unticking the chosen offer brings the choice back to 0, which stands for nothing chosen; it
    // does not fall back to A.
    tick(*b, false);
    EXPECT_EQ(wnd->choice(), 0);

    engine::GameObject* sure = wnd->gameObject()->findChild("sureBtn");
    click(sure);
    EXPECT_TRUE(tipQueued(UIUtils::lanStr("ACTIVITY_ACCCHARGE_CHOOSE_EMPTY_TIP_STR")));
    // Checked before the valid claim because captured lines add up: 0 here and 1 after the second
    // click show that only the second one sent a request.
    EXPECT_EQ(requestsSent("acc_charge_7_day_rewards_c2s"), 0u);
    // A lost its tick when B was ticked, so this really taps it.
    tick(*a, true);
    click(sure);
    EXPECT_EQ(requestsSent("acc_charge_7_day_rewards_c2s"), 1u);
}

TEST_F(AccChargeChooseWndTest, TheMountOfferClaimsAsAMountAndItsPictureOpensTheMountWindow) {
    // The claim flag is left unset, so with 7 days the offer can be claimed and the confirm button
    // is there for the last step.
    qz_net::acc_charge_horse_init_s2c m;
    m.activity_tag = 1;
    m.acc_charge_days = 7;
    receive(m);
    AccChargeChooseWnd* wnd = openChoose(20);
    ASSERT_TRUE(wnd);
    AccChargeChooseCell* mount = cell(*wnd, 5101);
    ASSERT_TRUE(mount && mount->roleCell());
    // The tap goes to the portrait's frame and not to the tick box, so it opens a window and
    // leaves the choice alone.
    ASSERT_TRUE(tap(mount->roleCell()->m_portrait.frame->gameObject()));
    runFrames();
    EXPECT_EQ(openArgs["RideInfoWnd"].size(), 1u);
    EXPECT_TRUE(openArgs["BarRecuitWnd"].empty());
    // Back from the mount's window, the player ticks the mount and confirms.
    pw->hide("RideInfoWnd", {});
    runFrames();
    // A single offer is not chosen by itself; it needs its tick before the confirm button sends
    // the claim.
    tick(*mount, true);
    click(wnd->gameObject()->findChild("sureBtn"));
    // The request has to be the horse variant's own, since the plain one would claim from the
    // other activity.
    EXPECT_EQ(requestsSent("acc_charge_horse_7_day_rewards_c2s"), 1u);
}

} // namespace
} // namespace kt
