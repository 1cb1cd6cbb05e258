// The growth fund, login gift, open gift, gold spending, charge card and VIP experience windows on
// their shipped layouts: what each shows from the activity state and the tables, the hub's replies
// redrawing them while they are open, and their count-downs.
#include "features/activity_gifts/tests/GiftSupport.h"

#include "engine/Application.h"
#include "engine/Console.h"
#include "engine/ui/Tweens.h"
#include "features/charging/ChargeManager.h"
#include "features/items/BaseItem.h"
#include "features/login/loading/LoadingManager.h"
#include "features/login/serverlist/ServerDataTimeManager.h"
#include "platform/PlatformBaseManager.h"
#include "platform/PlatformManager.h"
#include "protocol/acc_charge_activity.h"
#include "protocol/activity_gift.h"
#include "protocol/offer_fund_giftcard.h"
#include "ui/fly/FlyWordManager.h"
#include "ui/grid/QVGridList.h"

namespace kt {
namespace {

using testing::GiftTest;

// The rows are picked for their edges. The fund's counts add up to 650 over mixed resources, the
// spending grades stand out of number order with 10 first, and grade 1 has five rewards where a
// cell has four slots.
constexpr const char* FUND_TABLES = R"({
 "activity_proto": {"11": {"name": "Fund", "icon": "i11", "show_type": 2, "order": 1},
                    "29": {"name": "Spend", "icon": "i29", "show_type": 1, "order": 1},
                    "32": {"name": "OpenGift", "icon": "i32", "show_type": 1, "order": 1},
                    "33": {"name": "LoginGift", "icon": "i33", "show_type": 1, "order": 1}},
 "growth_fund_proto": {"10": {"reward_type": 4, "reward_count": 100}, "20": {"reward_type": 3, "reward_count": 500},
                       "30": {"reward_type": 4, "reward_count": 50}},
 "growth_up_common_proto": {"1": {"chargeId": 101}},
 "recharge_proto": {"101": {"type": 3, "vipexp": 300, "price": 6, "itemdes": "Fund"}},
 "login_gift_proto": {"1": {"rewards": [[4, 100], [3, 200], [1001, 1]]}},
 "christmas_gift_proto": {"1": {"cost_gold": 10, "return_gold": [12, 20]}, "2": {"cost_gold": 20, "return_gold": [24, 40]},
                          "3": {"cost_gold": 30, "return_gold": [36, 60]}, "4": {"cost_gold": 40, "return_gold": [48, 80]},
                          "5": {"cost_gold": 50, "return_gold": [60, 100]}},
 "acccost_proto": {"10": {"accgold": 3000, "rewards": [[4, 1], [3, 2]]}, "2": {"accgold": 1000, "rewards": [[4, 1]]},
                   "1": {"accgold": 500, "rewards": [[4, 1], [3, 1], [1001, 1], [1002, 1], [1003, 1]]}}})";

// Feeds the tables on top of GiftTest's set-up and captures the console, so that a test can check
// both what a window draws and which request a click makes. The replies are handed in by the tests
// themselves, through receive.
class GiftWindowsTest : public GiftTest {
protected:
    void SetUp() override {
        GiftTest::SetUp();
        tables.feed(FUND_TABLES);
        engine::Console::setCapture(true);
        // The log reaches the console, where the test reads the requests, on an editor platform.
        engine::Application::setPlatform(engine::RuntimePlatform::WindowsEditor);
    }
    // Sets the whole fund state in one message: whether it is bought, and the levels already
    // taken.
    void fund(uint8_t bought, std::vector<int32_t> taken) {
        qz_net::growth_fund_init_s2c m;
        m.tag = bought;
        m.recved_list = std::move(taken);
        receive(m);
    }
    // The id is the row's own number, a fund level or a spending grade, not its place in the list.
    // A missing grid or cell gives null, which on and textAt accept.
    static engine::GameObject* cellOf(QVGridList* grid, int64_t id) {
        QVBaseCell* c = grid ? grid->GetCellById(id) : nullptr;
        return c ? c->gameObject() : nullptr;
    }
    static bool on(engine::GameObject* go, const char* path) {
        auto* c = go ? go->findChild(path) : nullptr;
        // Reads the object's own switch, unlike GiftTest's shown, which also needs its parents to
        // be active.
        return c && c->activeSelf();
    }
    static std::string textAt(engine::GameObject* go, const char* path) {
        return text(go ? go->findChild(path) : nullptr);
    }
    static size_t sent(std::string_view name) {
        size_t n = 0;
        for (const auto& e : engine::Console::captured()) {
            // Counts log entries that name the request as not sent. An entry adds one at most,
            // however often the text occurs in it.
            n += e.text.find(std::string(name) + " is not sent") != std::string::npos ? 1 : 0;
        }
        return n;
    }
};

TEST_F(GiftWindowsTest, TheGrowthFundCellsFollowThePurchaseTheClaimsAndTheLordLevel) {
    // Lord level 20 with level 10 taken puts the three rows in three different states: taken at
    // 10, claimable at 20 and out of reach at 30.
    setLordLevel(20);
    fund(1, {10});
    auto* wnd = open<ActivityGropUpWnd>(ActivityGropUpWnd::NAME);
    ASSERT_TRUE(wnd);
    EXPECT_EQ(text(wnd, "titleLb"), "Fund");
    // 100 + 500 + 50 from the three fund rows.
    EXPECT_EQ(text(wnd, "rewardNumLb"), "650") << "every row's count, whatever its resource";
    EXPECT_EQ(text(wnd, "vipTipLb"), "Also gives 300 VIP experience");
    EXPECT_EQ(wnd->startPos(), 2) << "the first level not taken";
    EXPECT_FALSE(shown(wnd, "buyBtn"));
    EXPECT_TRUE(shown(wnd, "hadBuy"));
    auto* grid = wnd->grid();
    ASSERT_TRUE(grid);
    engine::GameObject* taken = cellOf(grid, 10);
    engine::GameObject* now = cellOf(grid, 20);
    engine::GameObject* later = cellOf(grid, 30);
    ASSERT_TRUE(taken && now && later);
    EXPECT_TRUE(on(taken, "hadGet"));
    EXPECT_FALSE(on(taken, "getBtn"));
    EXPECT_TRUE(on(now, "getBtn")) << "a lord exactly at the level can take it";
    EXPECT_TRUE(on(now, "getBtn/glowSp"));
    EXPECT_FALSE(on(now, "conditionLb"));
    EXPECT_EQ(textAt(later, "conditionLb"), "Claim at level 30");
    EXPECT_FALSE(on(later, "getBtn"));

    click(now->findChild("getBtn"));
    // The click itself changes nothing that is checked here; the cell turns to taken on the reply
    // that follows.
    EXPECT_EQ(sent("growth_fund_reward_c2s"), 1u);
    // The reply marks the level taken and redraws only its cell; the rewards show.
    receive(qz_net::growth_fund_add_recved_s2c(20));
    EXPECT_TRUE(on(now, "hadGet"));
    EXPECT_FALSE(on(now, "getBtn"));
    qz_net::growth_fund_rewards_s2c rewards;
    rewards.rewards = {qz_net::rw(3, 500)};
    receive(rewards);
    ASSERT_EQ(rewardWindows(), 1u);
    EXPECT_EQ(argAt<int32_t>(openArgs["BoxSuccessWnd"][0], 0), 8);
}

TEST_F(GiftWindowsTest, AnUnboughtFundShowsItsPriceUntilThePurchaseArrives) {
    // Level 40 is above all three rows, so the missing purchase is the one thing that keeps the
    // cells from being claimable.
    setLordLevel(40);
    fund(0, {});
    auto* wnd = open<ActivityGropUpWnd>(ActivityGropUpWnd::NAME);
    ASSERT_TRUE(wnd);
    EXPECT_TRUE(shown(wnd, "buyBtn"));
    EXPECT_FALSE(shown(wnd, "hadBuy"));
    EXPECT_EQ(wnd->startPos(), 1);
    engine::GameObject* cell = cellOf(wnd->grid(), 10);
    ASSERT_TRUE(cell);
    EXPECT_EQ(textAt(cell, "conditionLb"), "Buy the growth fund first");
    EXPECT_FALSE(on(cell, "getBtn"));
    qz_net::growth_fund_update_s2c bought;
    bought.tag = 1;
    receive(bought);
    EXPECT_FALSE(shown(wnd, "buyBtn"));
    EXPECT_TRUE(shown(wnd, "hadBuy"));
    // The cell pointer was taken before the purchase, so this also shows that the update redraws
    // the standing cell instead of replacing it.
    EXPECT_TRUE(on(cell, "getBtn")) << "every cell redraws on the purchase";
    close(ActivityGropUpWnd::NAME);
    EXPECT_FALSE(openGrowthFundWnd());
    // Closed, an update changes only the stored state.
    receive(qz_net::growth_fund_add_recved_s2c(10));
    EXPECT_TRUE(Global::use<ActivityManager>().getIsGetGrowthReward(10));
}

// A store channel that records the purchase it is handed and answers when the test says.
struct RecordingStore : PlatformBase {
    std::string goods, chargeId;
    std::function<void(bool)> answer;
    void charge(const std::string& g, const std::string& c, std::function<void(bool)> cb, const Args&) override {
        goods = g;
        chargeId = c;
        // Keeping the callback instead of calling it lets the test look at the overlay while the
        // purchase is pending. A second purchase overwrites the first one's callback.
        answer = std::move(cb);
    }
};

TEST_F(GiftWindowsTest, BuyingTheFundGoesToTheStoreWithTheOverlayUpUntilTheFundArrives) {
    // Row 101 is fed again with a store product id and a dollar price, which the shared tables
    // leave out. The store is later handed that product id together with the row's number as text.
    tables.feed(R"({"recharge_proto": {"101": {"type": 3, "vipexp": 300, "price": 6, "itemdes": "Fund",
                                               "goolgleplay_id": "fund_6", "us_price": 5.99}}})");
    Global::install<LoadingManager>();
    Global::install<ChargeManager>();
    auto store = std::make_shared<RecordingStore>();
    store->channelType = PlatformChannelType::Android_GooglePlay;
    // The store goes into the shared PlatformManager, which is why the test resets it at the end;
    // otherwise the tests after it would find this channel.
    PlatformManager::Instance().install(store);
    fund(0, {});
    auto* wnd = open<ActivityGropUpWnd>(ActivityGropUpWnd::NAME);
    ASSERT_TRUE(wnd);
    EXPECT_EQ(text(wnd, "buyBtn/priceLb"), "$5.99") << "no local store price: the default one";
    // True while a connect job is among the running loading jobs.
    auto overlay = [] {
        for (const auto& job : Global::use<LoadingManager>().getLoading()) {
            if (job.p_type == Module::LoadingDefine::LoadingType::CONNECT_SERVER) {
                return true;
            }
        }
        return false;
    };
    click(child(wnd, "buyBtn"));
    EXPECT_EQ(store->goods, "fund_6");
    EXPECT_EQ(store->chargeId, "101");
    ASSERT_TRUE(store->answer);
    EXPECT_TRUE(overlay());
    // Held by reference, so tips added by the later answers are seen as well.
    const auto& tips = Global::use<FlyWordManager>().m_tipsList;
    // A failed purchase takes the overlay down.
    store->answer(false);
    EXPECT_FALSE(overlay());
    EXPECT_NE(std::find(tips.begin(), tips.end(), "Purchase failed."), tips.end());
    // A successful one keeps it until the fund's update.
    click(child(wnd, "buyBtn"));
    // A good answer from the store only reports the purchase. The overlay and the buy button wait
    // for the server's growth_fund_update_s2c, so the player cannot buy again in between.
    store->answer(true);
    EXPECT_NE(std::find(tips.begin(), tips.end(), "Purchase complete."), tips.end());
    EXPECT_TRUE(overlay()) << "bought, but the fund's update has not arrived";
    EXPECT_TRUE(shown(wnd, "buyBtn"));
    qz_net::growth_fund_update_s2c bought;
    bought.tag = 1;
    receive(bought);
    EXPECT_FALSE(overlay());
    EXPECT_FALSE(shown(wnd, "buyBtn"));
    PlatformManager::Instance().resetForTests();
}

TEST_F(GiftWindowsTest, AChannelWithoutAStoreBuysNothing) {
    Global::install<LoadingManager>();
    fund(0, {});
    auto* wnd = open<ActivityGropUpWnd>(ActivityGropUpWnd::NAME);
    ASSERT_TRUE(wnd);
    // A reference into the current platform: assigning to it switches the channel in place. The
    // old value goes back right after the click, before any check.
    auto& channel = PlatformManager::Instance().curPlatform().channelType;
    const PlatformChannelType before = channel;
    channel = PlatformChannelType::BrenvoGame;
    click(child(wnd, "buyBtn"));
    channel = before;
    const auto& tips = Global::use<FlyWordManager>().m_tipsList;
    EXPECT_NE(std::find(tips.begin(), tips.end(), "This feature is not open yet."), tips.end());
    // The click must end before the overlay is raised, since no answer would come to take it down.
    EXPECT_TRUE(Global::use<LoadingManager>().getLoading().empty());
}

TEST_F(GiftWindowsTest, TheLoginGiftShowsItsItemsAndItsTakenState) {
    qz_net::login_gift_init_s2c init;
    init.act_tag = 1;
    init.left_sec = 3600;
    // The gift starts out as taken, so the window first shows its claimed mark and the later
    // update with 0 has something to turn back.
    init.recv_tag = 1;
    receive(init);
    auto* wnd = open<ActivityLoginGiftWnd>(ActivityLoginGiftWnd::NAME);
    ASSERT_TRUE(wnd);
    engine::GameObject* items = child(wnd, "itemPos");
    ASSERT_TRUE(items);
    ASSERT_EQ(items->childCount(), 3u);
    // The cells stand 122 apart, one for each of the table's three rewards.
    const float xs[] = {0.f, 122.f, 244.f};
    for (size_t i = 0; i < 3; ++i) {
        engine::GameObject* cell = items->child(i);
        EXPECT_FLOAT_EQ(cell->transform()->localPosition().x, xs[i]);
        ASSERT_TRUE(cell->GetComponent<BaseItem>());
        EXPECT_FALSE(cell->GetComponent<BaseItem>()->is_needShowName);
    }
    EXPECT_FALSE(shown(wnd, "getBtn"));
    EXPECT_TRUE(shown(wnd, "hadGet"));
    EXPECT_EQ(text(wnd, "hadGet/hadGetLb"), "Claimed");
    receive(qz_net::login_gift_recv_tag_update_s2c(0));
    EXPECT_TRUE(shown(wnd, "getBtn")) << "the update brings the button back";
    click(child(wnd, "getBtn"));
    EXPECT_EQ(sent("login_gift_recv_c2s"), 1u);
    // The click has only logged its request, so the server's reply is made up here.
    qz_net::login_gift_recv_success_s2c got;
    got.rewards = {qz_net::rw(4, 100)};
    receive(got);
    EXPECT_EQ(rewardWindows(), 1u);
}

// A reward held under the finger shows its item's tip; the tip goes when the finger lifts, and
// when the window goes down beneath the finger.
TEST_F(GiftWindowsTest, AHeldRewardShowsItsTipUntilTheFingerLiftsOrItsWindowCloses) {
    // A material: its cell answers a press with the tip, not with a window.
    tables.feed(R"({"item_proto": {"1001": {"name": "Scroll", "type": 2}}})");
    qz_net::login_gift_init_s2c init;
    init.act_tag = 1;
    init.left_sec = 3600;
    receive(init);
    auto* wnd = open<ActivityLoginGiftWnd>(ActivityLoginGiftWnd::NAME);
    ASSERT_TRUE(wnd);
    engine::GameObject* items = child(wnd, "itemPos");
    ASSERT_TRUE(items && items->childCount() == 3u);
    // The third cell holds the table's [1001, 1] reward, the item just named Scroll.
    auto* scroll = items->child(2)->GetComponent<BaseItem>();
    ASSERT_TRUE(scroll && scroll->m_iconGo);

    ASSERT_TRUE(fingerDown(scroll->m_iconGo.get()));
    EXPECT_EQ(testing::openItemTipName(), "Scroll");
    fingerUp();
    EXPECT_EQ(testing::openItemTipName(), std::nullopt);

    ASSERT_TRUE(fingerDown(scroll->m_iconGo.get()));
    ASSERT_TRUE(testing::openItemTipName());
    // The window closes with the finger still down, so no lift can be what removes the tip. The
    // finger is lifted afterwards, when its cell's window is already closed, to end the press.
    close(ActivityLoginGiftWnd::NAME);
    EXPECT_EQ(testing::openItemTipName(), std::nullopt);
    fingerUp();
}

TEST_F(GiftWindowsTest, AnEndedLoginGiftStillOffersItsGift) {
    qz_net::login_gift_init_s2c init;
    init.act_tag = 0;
    // The seconds left are set on purpose although the activity has ended: the label must show the
    // text for 0, not for 500, and no count-down may run.
    init.left_sec = 500;
    receive(init);
    auto* wnd = open<ActivityLoginGiftWnd>(ActivityLoginGiftWnd::NAME);
    ASSERT_TRUE(wnd);
    EXPECT_TRUE(shown(wnd, "getBtn"));
    EXPECT_EQ(text(wnd, "timeLb"), ServerDataTimeManager::getHaveDayInfoTime(0));
    EXPECT_FALSE(wnd->counting());
}

TEST_F(GiftWindowsTest, TheOpenGiftShowsTheNextStepAndWhatIsLeft) {
    struct Case {
        uint8_t count;
        const char *cost, *reward, *left;
    };
    // The row shown is the step after the opened count, and the rest is 5 minus that count: 2
    // opened shows row 3 and 3 left. With all 5 opened the step wraps round to row 1.
    const Case cases[] = {
        {0, "10", "Get 12 to 20 gold back", "Left: 5/5"},
        {2, "30", "Get 36 to 60 gold back", "Left: 3/5"},
        {5, "10", "Get 12 to 20 gold back", "All used"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.count));
        qz_net::open_gift_init_s2c init;
        init.act_tag = 1;
        init.left_sec = 100;
        init.count = c.count;
        receive(init);
        auto* wnd = open<ActivityChristmasGiftWnd>(ActivityChristmasGiftWnd::NAME);
        ASSERT_TRUE(wnd);
        EXPECT_EQ(text(wnd, "getBtn/costLb"), c.cost);
        EXPECT_EQ(text(wnd, "rewardLb"), c.reward);
        EXPECT_EQ(text(wnd, "leftTimesLb"), c.left);
        EXPECT_TRUE(shown(wnd, "getBtn")) << "the button stays, even when everything was opened";
        // Closing makes the next round open the window afresh from its own init message.
        close(ActivityChristmasGiftWnd::NAME);
    }
}

TEST_F(GiftWindowsTest, OnlyTheDayCounterRedrawsTheOpenGift) {
    qz_net::open_gift_init_s2c init;
    init.act_tag = 1;
    init.left_sec = 100;
    receive(init);
    auto* wnd = open<ActivityChristmasGiftWnd>(ActivityChristmasGiftWnd::NAME);
    ASSERT_TRUE(wnd);
    // Both counters are sent in turn with different values, so the label tells which one caused
    // the redraw: 2 would give 3 left, while 3 gives 2 left.
    receive(qz_net::open_gift_update_count_s2c(2));
    EXPECT_EQ(Global::use<ActivityManager>().getOpenGiftCount(), 2);
    EXPECT_EQ(text(wnd, "leftTimesLb"), "Left: 5/5") << "the plain counter redraws nothing";
    receive(qz_net::open_gift_update_count_day_s2c(3));
    EXPECT_EQ(text(wnd, "leftTimesLb"), "Left: 2/5");
}

TEST_F(GiftWindowsTest, AnOpeningShakesTheGiftAndShowsTheRewardsOnce) {
    qz_net::open_gift_init_s2c init;
    init.act_tag = 1;
    init.left_sec = 100;
    receive(init);
    qz_net::open_gift_open_success_s2c opened;
    opened.rewards = {qz_net::rw(4, 12)};
    // Without the window the rewards show at once.
    receive(opened);
    EXPECT_EQ(rewardWindows(), 1u);
    close("BoxSuccessWnd");

    auto* wnd = open<ActivityChristmasGiftWnd>(ActivityChristmasGiftWnd::NAME);
    ASSERT_TRUE(wnd);
    // The counter comes before the opening reply and redraws nothing by itself. The label is read
    // again only after the animation, where 5 - 1 gives 4 left.
    receive(qz_net::open_gift_update_count_s2c(1));
    receive(opened);
    runFrames(2);
    EXPECT_EQ(rewardWindows(), 1u) << "the open window keeps them for the end of its animation";
    std::vector<engine::ui::TweenRotation*> shakes;
    child(wnd, "rewardtagSp")->GetComponents(shakes);
    // The shake is four rotation tweens on one sprite, set apart by their delays. The last one
    // ends at angle 0, so the sprite is left upright.
    ASSERT_EQ(shakes.size(), 4u);
    EXPECT_FLOAT_EQ(shakes[1]->delay, 0.1f);
    EXPECT_FLOAT_EQ(shakes[3]->to.z, 0.f);
    // The loop ends as soon as the second reward window is recorded, and the bound of 80 rounds
    // turns an animation that never finishes into a failed check instead of a hang. Asking for the
    // count runs two frames of its own.
    for (int i = 0; i < 80 && rewardWindows() < 2; ++i) {
        frame(10);
    }
    ASSERT_EQ(rewardWindows(), 2u);
    EXPECT_EQ(text(wnd, "leftTimesLb"), "Left: 4/5") << "the end of the animation shows a counter that came meanwhile";
}

TEST_F(GiftWindowsTest, CountDownsShowHoursUpToADayAndStopAtZero) {
    struct Case {
        int32_t left;
        const char* shown;
    };
    // 86,400 s is still the hour form; one second more takes the day form.
    const Case cases[] = {{86400, "24:00:00"}, {3, "00:00:03"}};
    // Each round sends its own init and closes the window again, so a count-down from one case
    // cannot carry over into the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.left);
        qz_net::open_gift_init_s2c init;
        init.act_tag = 1;
        init.left_sec = c.left;
        receive(init);
        auto* wnd = open<ActivityChristmasGiftWnd>(ActivityChristmasGiftWnd::NAME);
        ASSERT_TRUE(wnd);
        EXPECT_EQ(text(wnd, "timeLb"), c.shown);
        EXPECT_TRUE(wnd->counting());
        close(ActivityChristmasGiftWnd::NAME);
    }
    qz_net::open_gift_init_s2c init;
    init.act_tag = 1;
    init.left_sec = 86401;
    receive(init);
    auto* wnd = open<ActivityChristmasGiftWnd>(ActivityChristmasGiftWnd::NAME);
    ASSERT_TRUE(wnd);
    EXPECT_NE(text(wnd, "timeLb").find("d "), std::string::npos) << text(wnd, "timeLb");
    // 86,401 - 1 leaves exactly a day, so the label changes from the day form to the hour form
    // while the window is open.
    advanceSeconds(1);
    runFrames(2);
    EXPECT_EQ(text(wnd, "timeLb"), "24:00:00");
    // Uses up the remaining 86,400 seconds in one step, so the count-down must land on zero from
    // the clock and not by counting frames.
    advanceSeconds(86400);
    runFrames(2);
    EXPECT_EQ(text(wnd, "timeLb"), "00:00:00");
    EXPECT_FALSE(wnd->counting());
    advanceSeconds(5);
    runFrames(2);
    EXPECT_EQ(text(wnd, "timeLb"), "00:00:00") << "stopped, it stays at zero";
}

TEST_F(GiftWindowsTest, SpendingGradesSortOpenAtTheFirstClaimableAndFollowTheGold) {
    qz_net::acc_consume_gold_init_s2c init;
    init.act_tag = 1;
    init.left_sec = 600;
    // 1200 lies between the grades' 500, 1000 and 3000: the first two are reached and the third is
    // not.
    init.acc_consume_gold = 1200;
    receive(init);
    auto* wnd = open<ActivityAccCostWnd>(ActivityAccCostWnd::NAME);
    ASSERT_TRUE(wnd);
    ASSERT_TRUE(wnd->grid());
    const auto* data = wnd->grid()->getDatas();
    ASSERT_TRUE(data);
    ASSERT_EQ(data->size(), 3u);
    // The ids are compared as numbers. Sorted as text, 10 would come before 2.
    EXPECT_EQ((*data)[0].asNumber(), 1);
    EXPECT_EQ((*data)[1].asNumber(), 2);
    EXPECT_EQ((*data)[2].asNumber(), 10);
    EXPECT_EQ(wnd->startPos(), 1);
    EXPECT_EQ(text(wnd, "hadCostLb"), "1200");
    engine::GameObject* first = cellOf(wnd->grid(), 1);
    engine::GameObject* second = cellOf(wnd->grid(), 2);
    engine::GameObject* top = cellOf(wnd->grid(), 10);
    ASSERT_TRUE(first && second && top);
    EXPECT_TRUE(on(first, "getBtn"));
    EXPECT_TRUE(on(first, "getBtn/glowSp"));
    EXPECT_TRUE(on(second, "getBtn")) << "spent 1,200 of 1,000";
    EXPECT_EQ(textAt(top, "conditionLb"), "1200/3000");
    EXPECT_FALSE(on(top, "getBtn/glowSp"));
    // A grade of two rewards shows two slots; one of five shows the first four.
    engine::GameObject* slots = top->findChild("itemPos");
    // The cell keeps its four slot objects and switches off the spare ones, so the child count
    // stays 4 for a grade of two rewards and the active flags tell how many show.
    ASSERT_EQ(slots->childCount(), 4u);
    EXPECT_TRUE(slots->child(1)->activeSelf());
    EXPECT_FALSE(slots->child(2)->activeSelf());
    EXPECT_TRUE(first->findChild("itemPos")->child(3)->activeSelf());

    // The taken grade is stored before the window hears of it.
    qz_net::acc_consume_gold_reward_s2c got;
    got.grade = 1;
    got.rewards = {qz_net::rw(4, 1)};
    // Grade 1's cell is redrawn from the stored state, so it would still show its button if the
    // window were told before the grade was stored.
    receive(got);
    EXPECT_TRUE(on(first, "hadGet"));
    EXPECT_FALSE(on(first, "getBtn"));
    EXPECT_EQ(rewardWindows(), 1u);
    // Raises only the gold spent; the grades already taken stay as they are.
    receive(qz_net::acc_consume_gold_update_acc_s2c(3000));
    EXPECT_EQ(text(wnd, "hadCostLb"), "3000");
    EXPECT_TRUE(on(top, "getBtn")) << "gold equal to the grade's";
    // An ended activity keeps what was reached claimable.
    qz_net::acc_consume_gold_update_s2c ended;
    ended.act_tag = 0;
    ended.acc_consume_gold = 3000;
    ended.reced_grade_list = {1};
    receive(ended);
    EXPECT_FALSE(shown(wnd, "contentLb"));
    EXPECT_FALSE(wnd->counting());
    // Grade 1 is taken, so the list now opens at grade 2, the second position.
    EXPECT_EQ(wnd->startPos(), 2);
    // The cell is looked up again, so the check does not depend on whether the update kept the old
    // cell objects.
    EXPECT_TRUE(on(cellOf(wnd->grid(), 10), "getBtn"));
}

} // namespace
} // namespace kt
