// The activity manager: every activity message reaches its one handler, the listing rules and the
// display order, the choice of a row (seen marks, the reminder check, the window opened), the
// red-dot rules with their tip-update table, the list windows on their shipped layouts, and the
// links out of the game.
#include "features/activity/ActivityListWnds.h"
#include "features/activity/ActivityManager.h"
#include "features/activity/ActivityPanelCalls.h"
#include "features/activity/ActivityPanels.h"
#include "features/activity/ActivityServices.h"
#include "features/activity/ActivityTipManager.h"

#include "core/config/AppConfig.h"
#include "core/config/ConfigFileParser.h"
#include "defs/MainUIDefine.h"
#include "engine/Application.h"
#include "engine/Console.h"
#include "engine/Time.h"
#include "engine/ui/UILabel.h"
#include "features/mainui/MainUITipKeys.h"
#include "features/player/TipSources.h"
#include "features/player/tests/PlayerTestSupport.h"
#include "net/NetMsgDispatch.h"
#include "platform/Facebook.h"
#include "protocol/acc_charge_activity.h"
#include "protocol/boss_win_count.h"
#include "protocol/dice.h"
#include "ui/grid/QVGridList.h"

#include <gtest/gtest.h>
#include <set>

namespace kt {
namespace {

using T = ActivityDefine::ActivityType;

// Rows that the listing and red-dot tests below read by id, show type and order. Their expected
// lists depend on these numbers: for show type 1, ids 15, 13 and 8 come out as 15, 13, 8 because
// their orders are 1, 3 and 9. The dice activity has no row on purpose, and the red-dot test
// relies on that. The two growth fund levels, 10 and 20, are what a message must name to use the
// fund up.
constexpr const char* ACTIVITY_ROWS = R"({"activity_proto": {
  "3":  {"name": "Food", "icon": "i3", "show_type": 3, "order": 2},
  "4":  {"name": "Cards", "icon": "i4", "show_type": 2, "order": 4},
  "8":  {"name": "Restricted", "icon": "i8", "show_type": 1, "order": 9},
  "11": {"name": "Fund", "icon": "i11", "show_type": 2, "order": 1},
  "13": {"name": "AccCharge", "icon": "i13", "show_type": 1, "order": 3},
  "14": {"name": "Fans", "icon": "i14", "show_type": 3, "order": 1},
  "15": {"name": "Quests", "icon": "i15", "show_type": 1, "order": 1},
  "22": {"name": "Money", "icon": "i22", "show_type": 1, "order": 5},
  "30": {"name": "Cross", "icon": "i30", "show_type": 1, "order": 0},
  "31": {"name": "Egg", "icon": "i31", "show_type": 1, "order": 0},
  "33": {"name": "Login", "icon": "i33", "show_type": 1, "order": 3},
  "36": {"name": "NewFunc", "icon": "i36", "show_type": 3, "order": 3}},
 "growth_fund_proto": {"10": {}, "20": {}}})";

// The panel names the hub does not build itself, and the other features' windows it opens.
std::vector<std::string> awaitedNames() {
    std::vector<std::string> out;
    for (const auto& p : activityPanels()) {
        if (!p.install) {
            out.emplace_back(p.name);
        }
    }
    for (const char* n : {"MonthActivityWnd", "NewLimitChargeWnd", "LimitPacketWnd", "Notice"}) {
        out.emplace_back(n);
    }
    return out;
}

// Fixture that feeds server messages to a fresh manager pair and reads the result through the
// manager, the recorded window opens and the captured console. State builds up inside one test, so
// later expectations often depend on earlier messages of the same test.
class ActivityManagerTest : public testing::PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        // Hooks are process-wide, so answers set by an earlier test are dropped before this one
        // starts; TearDown drops them again. Tests here install lambdas such as getIsInGTMAct,
        // which would otherwise keep answering for the tests that follow.
        ActivityHooks::reset();
        FaceBookUtil::resetForTests(); // the open state is read once, maybe by an earlier test's configuration
        tables.feed(ACTIVITY_ROWS);
        for (const auto& n : awaitedNames()) {
            registerWnd(n);
        }
        Global::install<ActivityManager>();
        Global::install<ActivityTipManager>();
        // requestsSent and the refused-link checks read this capture, so it has to be on before a
        // test triggers any logging.
        engine::Console::setCapture(true);
    }
    void TearDown() override {
        ActivityHooks::reset();
        PlayerTest::TearDown();
    }
    ActivityManager& mgr() { return *Global::get<ActivityManager>(); }
    // Delivers the init message, which carries the open ids and the reminders together. Leaving
    // out the second argument sends an empty reminder list, so a test that needs a waiting
    // reminder must pass it with the ids.
    void openList(std::vector<int32_t> ids, std::vector<qz_net::event_rmder> rmders = {}) {
        qz_net::event_reminder_init_s2c m;
        m.open_activity_ids = std::move(ids);
        m.rmder_list = std::move(rmders);
        receive(m);
    }
    // Returns the ids in the order the manager gives them, so comparing with a vector checks
    // filtering and sorting at once. A show type of -1 asks for every type. The row id is text,
    // and std::stoi throws if it is not a number.
    std::vector<int32_t> listed(int32_t showType) {
        std::vector<int32_t> out;
        for (const auto* row : mgr().getSortActivity(showType)) {
            out.push_back(std::stoi(row->id.str()));
        }
        return out;
    }
    // Opening, closing and filling a window are checked only after some frames have run, so call
    // this between an action and the expectation about windows or grid rows.
    void runFrames(int n = 5) {
        for (int i = 0; i < n; ++i) {
            frame();
        }
    }
    // The log reaches the console (where the test reads it) on an editor platform only.
    static void logToConsole() { engine::Application::setPlatform(engine::RuntimePlatform::WindowsEditor); }
    // Requests the manager tried to send; the test has no transport, so each is logged as not sent.
    static size_t requestsSent(std::string_view name) {
        // Counts the log lines that say the named message was not sent. The count runs over the
        // whole capture, so it adds up across a test until the capture is cleared. Call
        // logToConsole first: without the editor platform the lines do not reach the console and
        // the count stays 0 even when a request was tried.
        size_t n = 0;
        for (const auto& e : engine::Console::captured()) {
            n += e.text.find(std::string(name) + " is not sent") != std::string::npos ? 1 : 0;
        }
        return n;
    }
    // The count test comes first because operator[] on the map would insert an empty entry for an
    // unopened window. That entry would upset the tests that check openArgs.empty() or compare its
    // size.
    size_t opens(const std::string& name) { return openArgs.count(name) ? openArgs[name].size() : 0; }
};

TEST_F(ActivityManagerTest, EveryActivityMessageReachesExactlyOneHandler) {
    // The dispatcher is asked directly how many handlers a message id has, so registration is
    // checked without sending the messages.
    auto* d = QZNetLib::NetMsgDispatch::Instance().get();
    std::set<uint32_t> ids = {
        qz_net::level_pack_error_s2c::MSG_ID,
        qz_net::level_pack_init_s2c::MSG_ID,
        qz_net::level_pack_add_s2c::MSG_ID,
        qz_net::level_pack_rewards_s2c::MSG_ID,
        qz_net::level_pack_update_s2c::MSG_ID,
        qz_net::snack_error_s2c::MSG_ID,
        qz_net::snack_init_s2c::MSG_ID,
        qz_net::snack_update_s2c::MSG_ID,
        qz_net::snack_physical_update_s2c::MSG_ID,
        qz_net::socially_google_favor_rewards_s2c::MSG_ID,
        qz_net::socially_google_rmder_status_init_s2c::MSG_ID,
        qz_net::socially_google_rmder_status_update_s2c::MSG_ID,
        qz_net::growth_fund_error_s2c::MSG_ID,
        qz_net::growth_fund_init_s2c::MSG_ID,
        qz_net::growth_fund_update_s2c::MSG_ID,
        qz_net::growth_fund_add_recved_s2c::MSG_ID,
        qz_net::growth_fund_rewards_s2c::MSG_ID,
        qz_net::group_purchase_error_s2c::MSG_ID,
        qz_net::group_purchase_init_s2c::MSG_ID,
        qz_net::group_purchase_update_s2c::MSG_ID,
        qz_net::group_purchase_package_update_s2c::MSG_ID,
        qz_net::group_purchase_rewards_s2c::MSG_ID,
        qz_net::acc_charge_error_s2c::MSG_ID,
        qz_net::acc_charge_init_s2c::MSG_ID,
        qz_net::acc_charge_reinit_s2c::MSG_ID,
        qz_net::acc_charge_3_day_rewards_s2c::MSG_ID,
        qz_net::acc_charge_7_day_rewards_s2c::MSG_ID,
        qz_net::acc_charge_activity_tag_update_s2c::MSG_ID,
        qz_net::acc_charge_acc_days_update_s2c::MSG_ID,
        qz_net::acc_quest_error_s2c::MSG_ID,
        qz_net::acc_quest_init_s2c::MSG_ID,
        qz_net::acc_quest_reinit_s2c::MSG_ID,
        qz_net::acc_quest_rewards_s2c::MSG_ID,
        qz_net::acc_quest_update_s2c::MSG_ID,
        qz_net::acc_quest_update_finish_count_s2c::MSG_ID,
        qz_net::fandom_init_s2c::MSG_ID,
        qz_net::fandom_reinit_s2c::MSG_ID,
        qz_net::fandom_update_s2c::MSG_ID,
        qz_net::acc_charge_horse_error_s2c::MSG_ID,
        qz_net::acc_charge_horse_init_s2c::MSG_ID,
        qz_net::acc_charge_horse_reinit_s2c::MSG_ID,
        qz_net::acc_charge_horse_3_day_rewards_s2c::MSG_ID,
        qz_net::acc_charge_horse_7_day_rewards_s2c::MSG_ID,
        qz_net::acc_charge_horse_activity_tag_update_s2c::MSG_ID,
        qz_net::acc_charge_horse_acc_days_update_s2c::MSG_ID,
        qz_net::acc_charge_horse_acc_day_vip_exp_s2c::MSG_ID,
        qz_net::set_option_return_s2c::MSG_ID,
        qz_net::init_option_s2c::MSG_ID,
        qz_net::dice_error_s2c::MSG_ID,
        qz_net::dice_init_s2c::MSG_ID,
        qz_net::dice_reinit_s2c::MSG_ID,
        qz_net::dice_open_panel_ok_s2c::MSG_ID,
        qz_net::dice_throw_s2c::MSG_ID,
        qz_net::dice_reset_success_s2c::MSG_ID,
        qz_net::dice_forward_s2c::MSG_ID,
        qz_net::dice_recved_nums_update_s2c::MSG_ID,
        qz_net::dice_rewards_s2c::MSG_ID,
        qz_net::dice_rmder_tag_update_s2c::MSG_ID,
        qz_net::dice_close_result_panel_s2c::MSG_ID,
        qz_net::k_g_boss_act_error_s2c::MSG_ID,
        qz_net::k_g_boss_act_init_s2c::MSG_ID,
        qz_net::k_g_boss_act_reinit_s2c::MSG_ID,
        qz_net::k_g_boss_act_update_s2c::MSG_ID,
        qz_net::k_g_boss_act_win_times_update_s2c::MSG_ID,
        qz_net::k_g_boss_act_recv_reward_success_s2c::MSG_ID,
        qz_net::luxury_ten_hero_free_act_init_s2c::MSG_ID,
        qz_net::luxury_ten_hero_free_act_reinit_s2c::MSG_ID,
        qz_net::luxury_ten_hero_free_act_update_s2c::MSG_ID,
        qz_net::luxury_ten_hero_free_act_update_times_s2c::MSG_ID,
        qz_net::acc_consume_gold_error_s2c::MSG_ID,
        qz_net::acc_consume_gold_init_s2c::MSG_ID,
        qz_net::acc_consume_gold_reinit_s2c::MSG_ID,
        qz_net::acc_consume_gold_update_s2c::MSG_ID,
        qz_net::acc_consume_gold_update_acc_s2c::MSG_ID,
        qz_net::acc_consume_gold_reward_s2c::MSG_ID,
        qz_net::open_gift_error_s2c::MSG_ID,
        qz_net::open_gift_init_s2c::MSG_ID,
        qz_net::open_gift_reinit_s2c::MSG_ID,
        qz_net::open_gift_update_s2c::MSG_ID,
        qz_net::open_gift_update_count_s2c::MSG_ID,
        qz_net::open_gift_open_success_s2c::MSG_ID,
        qz_net::open_gift_update_count_day_s2c::MSG_ID,
        qz_net::login_gift_error_s2c::MSG_ID,
        qz_net::login_gift_init_s2c::MSG_ID,
        qz_net::login_gift_reinit_s2c::MSG_ID,
        qz_net::login_gift_update_s2c::MSG_ID,
        qz_net::login_gift_recv_tag_update_s2c::MSG_ID,
        qz_net::login_gift_recv_success_s2c::MSG_ID,
    };
    // A set drops duplicates, so a total of 88 shows that no two message types in the list share
    // an id. When a message is added above, raise this number too. The check stands before the
    // three numeric ids are inserted, because they are not part of the count.
    EXPECT_EQ(ids.size(), 88u) << "every registered id is distinct";
    for (uint32_t id : {1651u, 1652u, 1654u}) {
        ids.insert(id);
    }
    for (uint32_t id : ids) {
        // Zero would mean the message is ignored, and two would mean it is handled twice, for
        // example after a second registration.
        EXPECT_EQ(d->handlerCount(id), 1u) << "message " << id;
    }
    // Each handler is the one of its own message: a stored value of each kind arrives.
    qz_net::acc_quest_init_s2c quests;
    // A handler count of 1 cannot tell whether an id is tied to the right handler. These three
    // messages carry distinct values, 6 four-star quests, 40 experience and a receive tag of 1,
    // and each is read back through its own getter below.
    quests.activity_tag = 1;
    quests.star_4_count = 6;
    receive(quests);
    qz_net::acc_charge_horse_acc_day_vip_exp_s2c exp;
    exp.day_vip_exp = 40;
    receive(exp);
    qz_net::login_gift_recv_tag_update_s2c login;
    login.recv_tag = 1;
    receive(login);
    EXPECT_TRUE(mgr().getIsInAccTaskActivity());
    EXPECT_EQ(mgr().getAccTaskFinishNum(4), 6);
    EXPECT_EQ(mgr().getAccChargeHorseDayVipExp(), 40);
    EXPECT_TRUE(mgr().getLoginGiftIsHadGet());
}

TEST_F(ActivityManagerTest, DownloadGiftFlagFollowsTheOptions) {
    EXPECT_TRUE(mgr().IsGotDownLoadGift()) << "unknown until the options arrive: the button stays hidden";
    const std::string button = MainUITipKeys::button(MainUIDefine::WIFIDOWN);
    EXPECT_FALSE(TipSources::getTipVisible(button));
    qz_net::init_option_s2c init;
    // The gift flag travels as option 105. False means the gift is not yet taken, so the getter
    // turns false and the main screen's button becomes visible; the two are opposites throughout
    // this test.
    init.kv.emplace_back(105u, qz_net::KvValue(false));
    receive(init);
    EXPECT_FALSE(mgr().IsGotDownLoadGift());
    EXPECT_TRUE(TipSources::getTipVisible(button));
    qz_net::set_option_return_s2c failed;
    // A non-zero error code must leave the flag as it was. The reply after it has its error code
    // at the default, counts as success and sets the flag without a new options message.
    failed.errcode = 3;
    receive(failed);
    EXPECT_FALSE(mgr().IsGotDownLoadGift()) << "a refused option change takes nothing";
    receive(qz_net::set_option_return_s2c{});
    EXPECT_TRUE(mgr().IsGotDownLoadGift());
}

TEST_F(ActivityManagerTest, ListingRulesAndOrder) {
    struct Case {
        const char* what;
        std::function<void()> arrange;
        int32_t showType;
        std::vector<int32_t> expected;
    };
    // The build's BluePay switch.
    const auto bluePay = [](const char* on) {
        // Switches the setting in the shared configuration, which the manager consults when it
        // builds a list. The value stays until the next call, so the case that needs BluePay off
        // again has to say so itself.
        ConfigFileParser::Instance().addValue(AppConfig::SECTION_SETTING, AppConfig::CONFIG_OF_SUPPORT_BLUEPAY, on);
    };
    auto quests = [this](uint8_t tag) {
        qz_net::acc_quest_init_s2c m;
        m.activity_tag = tag;
        receive(m);
    };
    // The cases are steps of one story and not independent: each arrange adds to the state left by
    // the ones before it. The quests started in the third case still run in the last one. Moving
    // or removing a case changes what the later ones should expect.
    const Case cases[] = {
        {"nothing open before the reminders arrive", [] {}, -1, {}},
        {"open but not running: the quests are hidden; the restricted gift needs no run",
         [&] {
             // Five open ids of show type 1 leave only 8. Neither 15 nor 13 has been reported as
             // running, and 30 and 31 stay out even though their order of 0 would put them first.
             openList({8, 15, 13, 30, 31});
         },
         1,
         {8}},
        {"running quests come first by order; cross-server and egg never listed", [&] { quests(1); }, 1, {15, 8}},
        {"a running activity that the server does not list stays out", [&] { openList({8}); }, 1, {8}},
        {"the fund is listed while a level is left; cards without BluePay",
         [&] {
             // Both ids have show type 2; 11 has order 1 and 4 has order 4, so the fund leads. No
             // fund message has arrived yet, which means no level counts as taken. Ids 8 and 15
             // are open too but belong to show type 1.
             openList({4, 11, 8, 15});
         },
         2,
         {11, 4}},
        {"BluePay payments hide the cards and the fund", [&] { bluePay("1"); }, 2, {}},
        {"every level taken hides the fund",
         [&] {
             // BluePay goes off first, since it alone would hide the fund. With it off, 4 returns,
             // and 11 is absent only because the received levels 10 and 20 cover both rows of
             // growth_fund_proto.
             bluePay("0");
             qz_net::growth_fund_init_s2c g;
             g.tag = 1;
             g.recved_list = {10, 20};
             receive(g);
         },
         2,
         {4}},
        {"the owner's answer lists the gold-to-money activity",
         [&] {
             // Three different sources decide here: 15 still runs from the earlier quest message,
             // 33 runs through the login gift's act_tag, and 22 is listed because the hook answers
             // true. Id 13 is open but was never started, so it stays out. The orders 1, 3 and 5
             // give 15, 33, 22.
             openList({22, 15, 13, 33});
             ActivityHooks::get().getIsInGTMAct = [] { return true; };
             qz_net::login_gift_init_s2c l;
             l.act_tag = 1;
             receive(l);
         },
         1,
         {15, 33, 22}},
        {"every show type at once, in order",
         [&] {
             // With -1 the show types are mixed and only the order counts: 15 has 1, 3 has 2, 36
             // has 3 and 4 has 4. Id 4 appears because BluePay is still off from the case before
             // last.
             openList({3, 36, 15, 4});
         },
         -1,
         {15, 3, 36, 4}},
    };
    for (const Case& c : cases) {
        c.arrange();
        EXPECT_EQ(listed(c.showType), c.expected) << c.what;
    }
    openList({});
    EXPECT_EQ(mgr().getFirstTag(), 0) << "no open activity";
    // The ids are sent with the later row first. Id 3 has order 2 and id 36 has order 3, so an
    // answer of 3 can come only from the sorting, not from the position in the message.
    openList({36, 3});
    EXPECT_EQ(mgr().getFirstTag(), 3) << "the row of the smallest order";
}

TEST_F(ActivityManagerTest, ChoosingARowMarksItSeenAndOpensItsWindow) {
    struct Case {
        T tag;
        const char* window; // none: nothing opens
        // A pointer to the flag in ActivityData that choosing the row must set, or null for a row
        // whose flag is not checked here. It lets one loop read a different field for each case.
        bool ActivityData::*seen;
    };
    const Case cases[] = {
        {T::FOOD, "ActivityFoodShopWnd", nullptr},
        {T::HEROSELL, "MonthActivityWnd", nullptr},
        {T::ACCCHARGE, "ActivityAccChargeWnd", &ActivityData::p_isacc_charge_Check},
        {T::BUY_MONEY, "ActivityBuyMoneyCritWnd", &ActivityData::p_buymoney_Check},
        {T::VIPEXP_DOUBLE, "ActivityDoubleVIPExpWnd", &ActivityData::p_vipexpdouble_Check},
        {T::ACCCOST, "ActivityAccCostGoldWnd", &ActivityData::p_acccost_Check},
        {T::SCORE_TABLE, "ActivityScoreTableWnd", &ActivityData::p_scoretable_Check},
        {T::LIMIT_PACKET, "LimitPacketWnd", nullptr},
        {T::LEVELGIFT, "ActivityLevelGiftWnd", nullptr},
        {T::FACEBOOK, nullptr, nullptr},
        {T::FACEPAGE, nullptr, nullptr},
        {T::GOLD_EGG, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        // A copy of the record from before the choice. Opening a window under a new name adds an
        // entry, so an unchanged size afterwards shows that the choice opened no new window. An
        // empty check would not work, as earlier cases have already left entries.
        const auto before = openArgs;
        mgr().onChooseTag(static_cast<int32_t>(c.tag));
        runFrames();
        if (c.seen) {
            EXPECT_TRUE(mgr().data().*c.seen) << static_cast<int32_t>(c.tag);
        }
        if (c.window) {
            EXPECT_EQ(opens(c.window), 1u) << c.window;
        } else {
            EXPECT_EQ(openArgs.size(), before.size()) << "nothing opens for " << static_cast<int32_t>(c.tag);
        }
    }
    // The seen mark turns the offer's dot off for good.
    ActivityHooks::get().getIsInGTMAct = [] { return true; };
    // The hook makes the offer run, so the dot would have a reason to show. It stays off because
    // the loop above already chose this row and set its seen mark.
    EXPECT_FALSE(mgr().getTipsVisibleByType(static_cast<int32_t>(T::BUY_MONEY)));
}

TEST_F(ActivityManagerTest, TheRestrictedGiftRowOnlyChecksAWaitingReminder) {
    // This must come before the first choice. Otherwise the expected count of 0 would hold for the
    // wrong reason, as nothing would reach the console.
    logToConsole();
    openList({8});
    mgr().onChooseTag(static_cast<int32_t>(T::REETRICTGIFT));
    EXPECT_EQ(requestsSent("event_reminder_check_c2s"), 0u) << "without a waiting reminder nothing at all happens";
    // The activity has id 8 but its reminder has type 9, and choosing row 8 looks at the reminder.
    // State 1 means it is waiting.
    qz_net::event_rmder waiting;
    waiting.type = 9;
    waiting.state = 1;
    openList({8}, {waiting});
    mgr().onChooseTag(static_cast<int32_t>(T::REETRICTGIFT));
    // The capture is not cleared between the two choices, so a total of 1 also confirms that the
    // first one sent nothing.
    EXPECT_EQ(requestsSent("event_reminder_check_c2s"), 1u) << "with one only the check is sent";
    EXPECT_TRUE(openArgs.empty());
    // Puts back the platform that logToConsole changed, since the setting belongs to the process
    // and not to this test.
    engine::Application::reset();
}

TEST_F(ActivityManagerTest, RemindersReplaceWholeListsAndUpdateOnlyKnownTypes) {
    ActivityTipManager& tips = *Global::get<ActivityTipManager>();
    auto rmder = [](int32_t type, uint8_t state) {
        qz_net::event_rmder r;
        r.type = type;
        r.state = state;
        return r;
    };
    EXPECT_FALSE(tips.getIsHaveTip(9)) << "before the first list";
    openList({15, 8}, {rmder(4, 1)});
    EXPECT_FALSE(tips.getIsHaveTip(9)) << "a list without type 9";
    qz_net::event_reminder_update_s2c one;
    // The known list holds type 4 only. An update for type 9 is therefore ignored, while the next
    // one, for type 4 with state 0, is accepted and clears that reminder.
    one.rmder = rmder(9, 1);
    receive(one);
    EXPECT_FALSE(tips.getIsHaveTip(9)) << "an update of a type the list did not hold adds nothing";
    one.rmder = rmder(4, 0);
    receive(one);
    EXPECT_FALSE(tips.getIsHaveTip(4));

    qz_net::event_reminder_update_list_s2c list;
    // Unlike the single update, the list message may bring in a type not held before: type 9
    // counts now, although its update was dropped above. The open ids are replaced in the same
    // step, so 15, open since the first list, is closed.
    list.rmder_list = {rmder(9, 1)};
    list.open_activity_ids = {8};
    receive(list);
    EXPECT_TRUE(tips.getIsHaveTip(9));
    EXPECT_FALSE(tips.getIsHaveTip(4)) << "the list replaces the whole map";
    EXPECT_TRUE(tips.getActivityIsOpen(8));
    EXPECT_FALSE(tips.getActivityIsOpen(15)) << "an id left out of the list is no longer open";
    EXPECT_EQ(listed(1), std::vector<int32_t>{8});
}

TEST_F(ActivityManagerTest, TipsTypeByUpdateType) {
    // The pairs are update type, then tip type. Types 2 to 5 move up by one, 6 and 7 share 8, and
    // 8 and 9 move up by two. The types from 13 to 39 in the first rows map to themselves. The
    // last row holds types without a mapping of their own, including 0 and negative ones, which
    // fall back to 21.
    const std::pair<int32_t, int32_t> cases[] = {
        {1, 1},   {2, 3},   {3, 4},   {4, 5},   {5, 6},   {6, 8},   {7, 8},   {8, 10},
        {9, 11},  {13, 13}, {20, 20}, {29, 29}, {32, 32}, {33, 33}, {38, 38}, {39, 39},
        {-1, 21}, {10, 21}, {12, 21}, {30, 21}, {34, 21}, {37, 21}, {40, 21}, {0, 21},
    };
    for (auto [update, type] : cases) {
        EXPECT_EQ(ActivityManager::getTipsTypeByUpdateType(update), type) << update;
    }
}

TEST_F(ActivityManagerTest, RedDotRulesByShowTypeAndOpenList) {
    // Five points of experience are waiting for the whole test. The row's own rule lights its dot
    // from that alone, while the main screen's dot stays dark because no open list has been
    // delivered.
    ActivityHooks::get().getVipCanGetExp = [] { return 5; };
    EXPECT_TRUE(mgr().getTipsVisibleByType(static_cast<int32_t>(T::VIPEXP)))
        << "a list row shows waiting experience without the open-list test";
    EXPECT_FALSE(mgr().getTipVisible(-1)) << "the main screen's dot needs the activity listed open";

    // The accumulated charge (show type 1): its offer dot until chosen, then its 3-day reward.
    qz_net::acc_charge_init_s2c charge;
    charge.activity_tag = 1;
    // One charged day is below the 3-day reward, so the dot that follows can come only from the
    // offer not yet looked at. That is why setAccChargeCheck alone is enough to turn it off.
    charge.acc_charge_days = 1;
    receive(charge);
    EXPECT_TRUE(mgr().getTipVisible(1));
    EXPECT_FALSE(mgr().getTipVisible(2)) << "a show-type-1 dot does not light the charge list";
    // The two main screen keys follow different lists. Row 13 has show type 1, so it lights the
    // city key and leaves the other one dark.
    EXPECT_TRUE(TipSources::getTipVisible(MainUITipKeys::ACTIVITY_CITY));
    EXPECT_FALSE(TipSources::getTipVisible(MainUIDefine::ACTIVITY));
    mgr().setAccChargeCheck();
    EXPECT_FALSE(mgr().getTipVisible(1));
    qz_net::acc_charge_acc_days_update_s2c days;
    // Reaching 3 days makes the first box available. The dot returns although the seen mark is
    // still set, so the mark silences the offer and not a reward.
    days.acc_charge_days = 3;
    receive(days);
    EXPECT_TRUE(mgr().getTipVisible(1)) << "3 days charged, the 3-day reward untaken";

    // A type without an activity_proto row takes part only in the dot of every show type.
    mgr().data() = ActivityData{};
    qz_net::dice_rmder_tag_update_s2c dice;
    dice.rmder_tag = 1;
    receive(dice);
    EXPECT_TRUE(mgr().getTipVisible(-1));
    EXPECT_FALSE(mgr().getTipVisible(1));
    EXPECT_FALSE(mgr().getTipVisible(3));
}

TEST_F(ActivityManagerTest, ListWindowsOnTheirShippedLayouts) {
    useShippedLayouts();
    // The ids cover both lists: 15, 8, 13 and 22 have show type 1, while 3, 14 and 36 have show
    // type 3 and belong to the daily list. Id 22 is open but not running, since no hook answers
    // for it here, so it must not appear among the rows.
    openList({15, 8, 13, 22, 3, 14, 36});
    qz_net::acc_quest_init_s2c quests;
    quests.activity_tag = 1;
    receive(quests);
    qz_net::acc_charge_init_s2c charge;
    charge.activity_tag = 1;
    receive(charge);

    auto* wnd = dynamic_cast<ActivityWonderfulWnd*>(openWnd("ActivityWanderFulWnd"));
    ASSERT_TRUE(wnd);
    // The grid gets its rows and cells over the following frames. Reading it straight after the
    // open could find no data.
    runFrames();
    ASSERT_TRUE(wnd->grid());
    std::vector<int64_t> rows;
    for (const auto& d : *wnd->grid()->getDatas()) {
        rows.push_back(d.as<const ActivityRowVo>()->id);
    }
    EXPECT_EQ(rows, (std::vector<int64_t>{15, 13, 8})) << "open and running, by order";
    EXPECT_TRUE(openArgs.empty()) << "opened with no argument, no activity window opens";
    auto* accCharge = wnd->grid()->GetCellById(GridDataId(int64_t{13}));
    ASSERT_TRUE(accCharge);
    EXPECT_EQ(accCharge->gameObject()->findChild("tagLb")->GetComponent<engine::ui::UILabel>()->text(), "AccCharge");
    engine::GameObject* dot = accCharge->gameObject()->findChild("chooseBtn/tipSp");
    EXPECT_TRUE(dot->activeSelf()) << "the offer not yet looked at";
    // The index is the activity id and not the position in the list: 13 finds the second row's
    // button. An id that has no row gives null, so a caller has to check the result.
    EXPECT_EQ(wnd->getWidgetByIndex(13), accCharge->gameObject()->findChild("chooseBtn"));
    EXPECT_EQ(wnd->getWidgetByIndex(99), nullptr) << "an activity not listed";

    click(accCharge->gameObject()->findChild("chooseBtn"));
    runFrames();
    EXPECT_EQ(opens("ActivityAccChargeWnd"), 1u);
    // The pointer was taken before the click, so this also shows that the existing cell was
    // refreshed in place and the list did not have to be reopened.
    EXPECT_FALSE(dot->activeSelf()) << "the seen mark refreshes the row at once";

    // Back from the activity's window, the player closes the list.
    pw->hide("ActivityAccChargeWnd", {});
    runFrames();
    // The close button is driven by release, whereas the row buttons above and below are driven by
    // click.
    release(wnd->gameObject()->findChild("closeBtn"));
    runFrames();
    EXPECT_FALSE(mgr().m_wonderfulwnd) << "the close drops the manager's reference";

    // The daily list: the fans-page row's dot clears before its window opens.
    qz_net::fandom_init_s2c fans;
    // The fans page must be running before its row in the daily list can show a dot. The main
    // screen's notice dot follows the same state, so both are checked before the click and again
    // after it.
    fans.activity_tag = 1;
    receive(fans);
    auto* daily = dynamic_cast<DailyActivityWnd*>(openWnd("DailyActivityWnd"));
    ASSERT_TRUE(daily);
    runFrames();
    auto* fansRow = daily->grid()->GetCellById(GridDataId(int64_t{14}));
    ASSERT_TRUE(fansRow);
    engine::GameObject* fansDot = fansRow->gameObject()->findChild("detailBtn/tipSp");
    EXPECT_TRUE(fansDot->activeSelf());
    EXPECT_TRUE(TipSources::getTipVisible(MainUIDefine::GONGGAOTIP));
    click(fansRow->gameObject()->findChild("detailBtn"));
    runFrames();
    EXPECT_FALSE(fansDot->activeSelf());
    EXPECT_FALSE(TipSources::getTipVisible(MainUIDefine::GONGGAOTIP));
    EXPECT_EQ(opens("FacePageWnd"), 1u);
}

TEST_F(ActivityManagerTest, LinksOpenOnlyWebPagesOfThePackagesHosts) {
    auto& cfg = ConfigFileParser::Instance();
    // The allowed hosts are separated by commas, and the semicolon ends the setting. Both hosts
    // are used by the cases below, one for https and one for plain http on the local device.
    cfg.parseWithFileContent("[SETTING]\nCONFIG_OF_LINK_HOSTS = fans.example.com,127.0.0.1;\n", "test.ini");
    // The second value tells whether the address may open. The scheme is matched without regard to
    // case, and a port does not spoil the host match. In an address with an @, the part before it
    // is user information, so the host compared is the one after it. Addresses with an empty host
    // or no scheme are refused.
    const std::pair<const char*, bool> cases[] = {
        {"https://fans.example.com/page", true},
        {"HTTP://127.0.0.1:18480/fanpage", true},
        {"market://details?id=ketravo", true},
        // Plain http leaves the device only in the clear; other hosts are not the package's.
        {"http://x", false},
        {"http://fans.example.com/page", false},
        {"https://elsewhere.example.com/page", false},
        {"https://fans.example.com@elsewhere.example.com/", false},
        {"javascript:alert(1)", false},
        {"intent://scan/#Intent;scheme=zxing;end", false},
        {"file:///data/data/app/settings.db", false},
        {"https:///nohost", false},
        {"https://", false},
        {"//example.com/page", false},
        {"", false},
    };
    for (auto [url, ok] : cases) {
        // The reset clears the last opened address but also the platform, so logToConsole has to
        // follow it. The capture is cleared as well, or a refusal from the previous address would
        // count for this one.
        engine::Application::reset();
        logToConsole();
        engine::Console::clearCaptured();
        mgr().gotoAppsByWebPath(url);
        runFrames();
        // An accepted address must arrive exactly as it was given, upper-case scheme included. A
        // refused one leaves the empty string from the reset, and the next check expects one
        // outcome or the other: opened, or refused with a log line.
        EXPECT_EQ(engine::Application::lastOpenedUrl(), ok ? url : "") << url;
        EXPECT_EQ(engine::Console::contains("activity link refused (fan page row)"), !ok) << url;
    }

    // The fan page from the settings: a non-web setting opens nothing; the upvote is sent anyway.
    cfg.clear();
    cfg.parseWithFileContent("[SETTING]\nCONFIG_OF_FACEBOOK_LINK_URL = intent://fans;\n", "test.ini");
    engine::Application::reset();
    logToConsole();
    mgr().gotoFaceBook();
    runFrames();
    EXPECT_EQ(engine::Application::lastOpenedUrl(), "");
    EXPECT_EQ(requestsSent("socially_upvote_c2s"), 1u);

    // The community board without a setting of its own opens the package's built-in page.
    cfg.clear();
    // The configuration has just been emptied, so the address can come only from the default
    // inside the manager.
    engine::Application::reset();
    mgr().gotoApps();
    runFrames();
    EXPECT_EQ(engine::Application::lastOpenedUrl(), "https://community.ketravo.example/board");
    engine::Application::reset();
}

} // namespace
} // namespace kt

namespace kt {
namespace {

// What the handlers told the panels, as "call:value" lines.
struct PanelLog {
    // The lines are kept in call order, and tests compare the whole vector. An extra or repeated
    // panel call therefore fails a test just as an absent one does.
    std::vector<std::string> lines;
    void install() {
        auto& h = ActivityPanelHooks::get();
        // The lambda holds a pointer to this log and is copied into each hook. The log must stay
        // where it is while the hooks are set, which is why the fixture resets them in TearDown
        // before its members go.
        auto line = [this](std::string s) { lines.push_back(std::move(s)); };
        h.accChargeRewardGet = [line](int32_t t) { line("reward:" + std::to_string(t)); };
        h.accChargeDaysUpdate = [line](int32_t t) { line("days:" + std::to_string(t)); };
        h.accChargeHorseDayVipExp = [line] { line("vipexp"); };
        h.accTaskGetReward = [line](int32_t id) { line("task:" + std::to_string(id)); };
        h.accTaskOpenCloseUpdate = [line] { line("taskupdate"); };
        // Packs two numbers into one: star 4 with count 9 gives 4 * 100 + 9 = 409. The parts stay
        // readable as long as the count is below 100.
        h.accTaskUpdateCount = [line](int32_t s, int32_t c) { line("count:" + std::to_string(s * 100 + c)); };
        h.diceReinit = [line] { line("dicereinit"); };
        h.diceThrowFinish = [line](const qz_net::dice_throw_s2c& m) { line("throw:" + std::to_string(m.target_num)); };
        h.diceSureGo = [line](const qz_net::dice_rewards_s2c& m) { line("go:" + std::to_string(m.add_num)); };
        h.beatBossActChange = [line] { line("boss"); };
        h.beatBossProgressChange = [line] { line("bossprogress"); };
        h.drawTenHeroActChange = [line] { line("draw"); };
        h.drawTenHeroProgressChange = [line] { line("drawprogress"); };
    }
};

class ActivityPanelMessagesTest : public ActivityManagerTest {
protected:
    void SetUp() override {
        ActivityManagerTest::SetUp();
        ActivityPanelHooks::reset();
        for (const char* n : {"BoxSuccessWnd", "BarRecruitSuccessWnd"}) {
            registerWnd(n);
        }
        log.install();
    }
    void TearDown() override {
        ActivityPanelHooks::reset();
        ActivityManagerTest::TearDown();
    }
    bool isOpen(const char* name) { return pw->isOpen(name); }
    PanelLog log;

public:
    // Public because the lambdas made in accChargeCase live outside the fixture and need a way to
    // hand it a message.
    template <class M> void deliver(const M& m) { receive(m); }
};

qz_net::rw reward(int32_t id, int32_t num) {
    return qz_net::rw(id, num);
}

// One activity's version of the shared scenario: two actions that deliver its messages and two
// questions that read the result. The functions hide the message types, so the test loop is the
// same for both activities.
struct AccChargeCase {
    int32_t type;
    std::function<void(ActivityPanelMessagesTest&)> takeBox, takeChoice;
    std::function<bool()> boxTaken, choiceTaken;
};

// The hero and the mount activities take their boxes through messages of one shape: the 3-day box
// with its rewards, the 7-day choice with the hero or mount chosen; `taken` reads either back.
template <class BoxMsg, class ChoiceMsg, class Chosen>
AccChargeCase accChargeCase(int32_t type, Chosen ChoiceMsg::*chosen, bool (ActivityManager::*taken)(int32_t) const) {
    // BoxMsg is named by the caller, while ChoiceMsg and Chosen follow from the member pointer.
    // The two readers differ only in the argument, 3 or 7, and look the manager up when called, so
    // they see the state after the message.
    return {type,
            [](ActivityPanelMessagesTest& t) {
                BoxMsg m;
                m.recv_tag_3 = 1;
                m.rewards = {reward(7, 2)};
                t.deliver(m);
            },
            [chosen](ActivityPanelMessagesTest& t) {
                ChoiceMsg m;
                m.recv_tag_7 = 1;
                // The hero and mount messages name this field differently, hence the member
                // pointer. The same 4101 is expected later as the id shown in the success window.
                m.*chosen = 4101;
                t.deliver(m);
            },
            [taken] { return (Global::use<ActivityManager>().*taken)(3); },
            [taken] { return (Global::use<ActivityManager>().*taken)(7); }};
}

TEST_F(ActivityPanelMessagesTest, AccumulatedChargeBoxesCloseTheirWindowsAndShowWhatWasTaken) {
    const AccChargeCase cases[] = {
        accChargeCase<qz_net::acc_charge_3_day_rewards_s2c>(13, &qz_net::acc_charge_7_day_rewards_s2c::hero_protoid,
                                                            &ActivityManager::getAccChargeIsGetbyType),
        accChargeCase<qz_net::acc_charge_horse_3_day_rewards_s2c>(
            20, &qz_net::acc_charge_horse_7_day_rewards_s2c::horse_protoid,
            &ActivityManager::getAccChargeHorseIsGetbyType),
    };
    for (const AccChargeCase& c : cases) {
        SCOPED_TRACE(c.type);
        // The second round starts from nothing: windows closed, records and log emptied. Without
        // this the counts of 1 and the two-line log would include the first activity's round.
        pw->hideAll();
        runFrames();
        openArgs.clear();
        closes.clear();
        log.lines.clear();
        const char* panel = c.type == 13 ? "ActivityAccChargeWnd" : "ActivityAccChargeHorseWnd";
        ASSERT_TRUE(openShown(panel));
        ASSERT_TRUE(openShown("AccChargeBoxWnd", Args{c.type}));

        // The 3-day box: the preview closes, the rewards show, the panel stays open.
        c.takeBox(*this);
        runFrames();
        EXPECT_TRUE(c.boxTaken());
        EXPECT_FALSE(isOpen("AccChargeBoxWnd"));
        ASSERT_EQ(opens("BoxSuccessWnd"), 1u);
        EXPECT_EQ(argAt<int32_t>(openArgs["BoxSuccessWnd"][0], 0), 8);
        // The size counts reward entries and not items: the message holds one entry with a number
        // of 2, so one is expected.
        EXPECT_EQ(argAt<std::vector<qz_net::rw>>(openArgs["BoxSuccessWnd"][0], 1).size(), 1u);
        EXPECT_TRUE(isOpen(panel));

        // The 7-day choice: every window closes, then the chosen hero or mount shows.
        ASSERT_TRUE(openShown("AccChargeChooseWnd", Args{c.type}));
        // The box's success window is still open from the step before, so this also shows that the
        // choice closes windows it has nothing to do with, and not just the chooser and the panel.
        c.takeChoice(*this);
        runFrames();
        EXPECT_TRUE(c.choiceTaken());
        EXPECT_FALSE(isOpen("AccChargeChooseWnd"));
        EXPECT_FALSE(isOpen(panel));
        EXPECT_FALSE(isOpen("BoxSuccessWnd"));
        ASSERT_EQ(opens("BarRecruitSuccessWnd"), 1u);
        const Args& shown = openArgs["BarRecruitSuccessWnd"][0];
        EXPECT_EQ(argAt<std::vector<int32_t>>(shown, 0), std::vector<int32_t>{4101});
        EXPECT_EQ(argAt<int32_t>(shown, 1), 1);
        EXPECT_EQ(argAt<int32_t>(shown, 2), 2);
        const std::string r = "reward:" + std::to_string(c.type);
        // Taking the box and taking the choice each notify the panel once, with the activity's own
        // type. For type 13 the log is reward:13 twice.
        EXPECT_EQ(log.lines, (std::vector<std::string>{r, r}));
    }
}

TEST_F(ActivityPanelMessagesTest, OnlyTheDaysMessageChangesTheChargedDays) {
    qz_net::acc_charge_init_s2c init;
    init.activity_tag = 1;
    init.acc_charge_days = 2;
    receive(init);
    qz_net::acc_charge_activity_tag_update_s2c tag;
    tag.activity_tag = 1;
    receive(tag);
    // The tag message sets no days and the count stays at 2, so a tag change must not write the
    // day count.
    EXPECT_EQ(mgr().getAccChargeDays(), 2);
    qz_net::acc_charge_acc_days_update_s2c days;
    days.acc_charge_days = 5;
    receive(days);
    EXPECT_EQ(mgr().getAccChargeDays(), 5);
    qz_net::acc_charge_horse_acc_days_update_s2c horseDays;
    horseDays.acc_charge_days = 4;
    receive(horseDays);
    qz_net::acc_charge_horse_acc_day_vip_exp_s2c exp;
    exp.day_vip_exp = 30;
    receive(exp);
    EXPECT_EQ(mgr().getAccChargeHorseDays(), 4);
    // Five messages give four lines: the first two together cause a single reward line, and the
    // other three add one each. The type in the line, 13 or 20, tells the two activities apart.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"reward:13", "days:13", "days:20", "vipexp"}));
}

TEST_F(ActivityPanelMessagesTest, QuestRewardsAppendAndShow) {
    qz_net::acc_quest_rewards_s2c m;
    m.reward_id = 4;
    m.rewards = {reward(1, 1)};
    receive(m);
    // The same reward is delivered again before any frame runs. Both messages reach the panel, as
    // the two task lines show, yet only one success window opens.
    receive(m);
    EXPECT_TRUE(mgr().getAccTaskRewardIsGet(4));
    runFrames();
    EXPECT_EQ(opens("BoxSuccessWnd"), 1u) << "the second open of a showing window is kept back";
    qz_net::acc_quest_update_finish_count_s2c count;
    count.star = 4;
    count.count = 9;
    receive(count);
    EXPECT_EQ(mgr().getAccTaskFinishNum(4), 9);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"task:4", "task:4", "count:409"}));
}

TEST_F(ActivityPanelMessagesTest, DiceRepliesPassToTheBoardAndTheReceivedSquaresCloseTheResult) {
    qz_net::dice_init_s2c init;
    init.recved_nums = {1, 2};
    receive(init);
    // With no result window open, the close message is harmless.
    receive(qz_net::dice_close_result_panel_s2c{});
    qz_net::dice_throw_s2c thrown;
    thrown.point = 3;
    thrown.target_num = 5;
    thrown.is_new = 1;
    receive(thrown);
    // The received squares are 1 and 2, and the current one is 2. The throw names 5 as its target,
    // but the position moves only when the received-squares message adds 5, so the board can play
    // the throw first.
    EXPECT_EQ(mgr().getCurrentDiceNum(), 2) << "a throw stores nothing";
    ASSERT_TRUE(openShown("YaoShaiziTipWnd"));
    qz_net::dice_recved_nums_update_s2c reached;
    reached.add_num = 5;
    receive(reached);
    runFrames();
    EXPECT_EQ(mgr().getCurrentDiceNum(), 5);
    EXPECT_FALSE(isOpen("YaoShaiziTipWnd"));
    qz_net::dice_rewards_s2c go;
    go.add_num = 5;
    receive(go);
    receive(qz_net::dice_reinit_s2c{});
    // The log shows the throw with its target and then the reward. The received-squares message
    // and the close message leave no line, because they reach the result window and not the
    // board's hooks.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"throw:5", "go:5", "dicereinit"}));
}

TEST_F(ActivityPanelMessagesTest, BossRewardClosesTheSharedBoxAndShowsTheRewards) {
    // The reward can arrive with the shared box open or already closed. Both rounds must end the
    // same way: no box, one success window and the reward marked as taken.
    for (bool boxOpen : {true, false}) {
        SCOPED_TRACE(boxOpen);
        openArgs.clear();
        pw->hideAll();
        runFrames();
        if (boxOpen) {
            // The inner argument list is handed on to the box's content; its 10 matches the win
            // count in the message below.
            pw->open("CommonRewardBoxWnd", Args{1, Args{10}});
            runFrames();
            ASSERT_TRUE(isOpen("CommonRewardBoxWnd"));
        }
        qz_net::k_g_boss_act_recv_reward_success_s2c m;
        m.add_recved_times = 10;
        m.rewards = {reward(2, 5)};
        receive(m);
        runFrames();
        EXPECT_TRUE(mgr().getBeatBossIsRecved(10));
        EXPECT_FALSE(isOpen("CommonRewardBoxWnd"));
        EXPECT_EQ(opens("BoxSuccessWnd"), 1u);
    }
    qz_net::luxury_ten_hero_free_act_update_times_s2c draws;
    draws.luxury_times = 3;
    receive(draws);
    EXPECT_EQ(mgr().getDrawTenHeroDrawTimes(), 3);
    // One progress line comes from each boss round and one from the draws. The general change
    // hooks of both activities stay silent, since only progress was updated.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"bossprogress", "bossprogress", "drawprogress"}));
}

} // namespace
} // namespace kt
