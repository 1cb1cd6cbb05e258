// The gift windows against the loopback peer: the growth fund's level reward is taken and reaches
// the player's gold, the login gift is taken once, and an open-gift step costs its gold, counts on
// and shows its rewards; the peer keeps each claim and refuses it a second time.
#include "defs/AttrKeyDefine.h"
#include "engine/ui/PlayerTap.h"
#include "engine/ui/UIEventListener.h"
#include "features/activity/ActivityManager.h"
#include "features/activity_gifts/AccCostWnd.h"
#include "features/activity_gifts/DailyGiftWnds.h"
#include "features/activity_gifts/GrowthFundWnd.h"
#include "features/activity_gifts/LoginGiftWnd.h"
#include "features/activity_gifts/OpenGiftWnd.h"
#include "features/activity_gifts/TavernTimeWnds.h"
#include "features/items/testing/ItemEntry.h"
#include "features/login/loading/LoadingManager.h"
#include "features/player/MainCharManager.h"
#include "features/world_map/testing/WorldEntry.h"
#include "tools/peer/ActivityGiftAnswers.h"
#include "tools/peer/HeroAnswers.h"
#include "tools/peer/testing/ClientHarness.h"
#include "ui/grid/QVGridList.h"
#include "ui/tests/ShownParts.h"
#include "ui/windows/PopWindowManager.h"
#include "world/scene/SceneManager.h"

#include <gtest/gtest.h>

namespace kt {
namespace {

// Drives the client's gift windows through real taps and checks the outcome on both sides: what
// the window and ActivityManager show, and what the peer has recorded or paid. A shared fixture
// seeds the client's tables and the peer's gift world with matching numbers, then each test boots
// to the city and opens its window by name. Answers arrive asynchronously, so a test waits with
// runUntil for a state before it reads anything that depends on it. Gold is the common measure:
// the role starts with 100, and the paying tests expect an exact total computed from that.
int32_t gold() {
    return Global::use<MainCharManager>().getAttrValueInt32(AttrKeyDefine::ATTR_SELF_GOLD);
}

// Holds the two answerers that play the server's part for heroes and gifts. Tests change or read
// the peer's state through gifts->with, and the client's state through the managers.
class GiftsEndToEndTest : public testing::ClientHarness {
protected:
    // The base SetUp comes first because the steps below use the harness's assets, tables, peer
    // and world. A test that needs a different peer state can still change it at its start, before
    // bootToCity.
    void SetUp() override {
        ClientHarness::SetUp();
        // The windows tapped here are the shipped ones, on their own layouts.
        useShippedContent();
        // A test that opens a further window on its shipped layout needs the prefab's name in this
        // list, which maps its relative path to the shipped content.
        for (const char* p : {"ActivityGropupGiftWnd", "ActivityLoginRewardWnd", "ActivityOpenGiftWnd",
                              "ActivityAccCostGoldWnd", "ActivityFoodShopWnd", "DownLoadGiftWnd"}) {
            const std::string rel = std::string("Prefabs/UI/Activity/") + p + ".prefab";
            assets->fixtures[rel] = kt::testing::contentPath(rel);
        }
        // The client's half of the numbers. The peer's half is set below and has to agree: growth
        // level 10 pays 100 in both, and spending grade 1 asks 100 and pays 25 in both. Changing
        // one half alone makes the window show something other than what the peer pays.
        tables.feed(R"({"growth_fund_proto": {"10": {"reward_type": 4, "reward_count": 100},
                                              "30": {"reward_type": 4, "reward_count": 300}},
                        "login_gift_proto": {"1": {"rewards": [[4, 50]]}},
                        "acccost_proto": {"1": {"accgold": 100, "rewards": [[4, 25]]},
                                          "2": {"accgold": 900, "rewards": [[4, 90]]}},
                        "snack_physical_proto": {"1": {"physical": 40}},
                        "christmas_gift_proto": {"1": {"cost_gold": 20, "return_gold": [30, 40]},
                                                 "2": {"cost_gold": 40, "return_gold": [60, 80]}}})");
        heroes = std::make_unique<peer::HeroAnswers>(*peer, &world);
        gifts = std::make_unique<peer::ActivityGiftAnswers>(*peer, &world);
        // Sets every activity the tests rely on as running, with one hour left where it has a
        // time. The first rw argument, 4, is the same reward type the tables use, and the second
        // is the count.
        gifts->with([](peer::PeerGiftWorld& w) {
            w.growthTag = 1;
            w.growthRewards[10] = {qz_net::rw(4, 100)};
            w.growthRewards[30] = {qz_net::rw(4, 300)};
            w.loginGiftTag = 1;
            w.loginGiftLeftSec = 3600;
            w.loginGiftRewards = {qz_net::rw(4, 50)};
            w.openGiftTag = 1;
            w.openGiftLeftSec = 3600;
            w.openGiftSteps = {{20, {qz_net::rw(4, 30)}}, {40, {qz_net::rw(4, 60)}}};
            w.accCostTag = 1;
            w.accCostLeftSec = 3600;
            w.accCostGold = 150;
            w.accCostGrades[1] = {100, {qz_net::rw(4, 25)}};
            w.accCostGrades[2] = {900, {qz_net::rw(4, 90)}};
            w.foodType = 2;
            w.foodStamina = 40;
        });
        {
            // The role is changed under the world's mutex, and the inner block releases it before
            // the push connection is announced. Level 20 lies between the fund's levels 10 and 30,
            // so one reward is claimable and the other is not.
            std::lock_guard lock(world.mu);
            world.rolesOf("1001").front().gold = 100;
            world.rolesOf("1001").front().level = 20;
        }
        announcePushConnection();
    }
    // The harness goes down first, then the answerers in the reverse of the order they were made.
    // The window manager is dropped last, so that no open window carries over into the next test.
    void TearDown() override {
        ClientHarness::TearDown();
        gifts.reset();
        heroes.reset();
        PopWindowManager::dropInstance();
    }
    // Waits for the reward window and returns false if it does not open in time, so callers must
    // assert the result.
    bool rewardShown() {
        return runUntil([] { return Global::use<PopWindowManager>().isOpen("BoxSuccessWnd"); });
    }

    std::unique_ptr<peer::HeroAnswers> heroes;
    std::unique_ptr<peer::ActivityGiftAnswers> gifts;
};

TEST_F(GiftsEndToEndTest, AGrowthFundLevelIsTakenOnceAndPaysItsGold) {
    ASSERT_TRUE(bootToCity({}, testing::cityShown)) << trace();
    ActivityManager& mgr = Global::use<ActivityManager>();
    ASSERT_TRUE(mgr.getIsChargeGrowth()) << trace();
    // Waiting for the starting gold fixes the baseline, so the later 200 can only be read as 100
    // held plus 100 paid.
    ASSERT_TRUE(runUntil([] { return gold() == 100; })) << trace();

    Global::use<PopWindowManager>().open(ActivityGropUpWnd::NAME, {});
    ASSERT_TRUE(runUntil([] { return openGrowthFundWnd() != nullptr; })) << trace();
    ActivityGropUpWnd* wnd = openGrowthFundWnd();
    ASSERT_TRUE(wnd->grid());
    // The cell's id is the level that keys growth_fund_proto, not the row's position in the list.
    QVBaseCell* cell = wnd->grid()->GetCellById(int64_t{10});
    ASSERT_TRUE(cell);
    engine::GameObject* get = cell->gameObject()->findChild("getBtn");
    ASSERT_TRUE(get->activeSelf()) << "level 10 is reached";
    EXPECT_FALSE(wnd->grid()->GetCellById(int64_t{30})->gameObject()->findChild("getBtn")->activeSelf());
    tap(get);
    ASSERT_TRUE(runUntil([&] { return mgr.getIsGetGrowthReward(10); })) << trace();
    // Checked with no further wait: once the manager reports the level as taken, the open window
    // must already have redrawn its cell.
    EXPECT_TRUE(cell->gameObject()->findChild("hadGet")->activeSelf()) << "the open window redraws the level";
    EXPECT_FALSE(get->activeSelf());
    ASSERT_TRUE(rewardShown()) << trace();
    ASSERT_TRUE(runUntil([] { return gold() == 200; })) << "the reward reaches the player's gold; " << trace();
    std::vector<int32_t> taken;
    gifts->with([&](peer::PeerGiftWorld& w) { taken = w.growthTaken; });
    EXPECT_EQ(taken, std::vector<int32_t>{10});

    // A second claim and one of a level not reached are refused; nothing more is paid.
    mgr.send_growth_fund_reward_c2s(10);
    mgr.send_growth_fund_reward_c2s(30);
    // The condition is never true, so this runs the client for the whole limit and gives any wrong
    // payment time to arrive. Its false result is expected and therefore not asserted. Without the
    // wait, the gold check would pass before an answer could come.
    runUntil([] { return false; }, 300);
    // A repeated payment for level 10 would give 300, and one for level 30 would give 500.
    EXPECT_EQ(gold(), 200);
    EXPECT_FALSE(mgr.getIsGetGrowthReward(30));
}

// The fund's levels show whole inside the rows the list gives them, which lie inside its view: the
// level, the reward's caption, icon and count, the item, and the claim button or the condition; the
// reward's icon shows its tip while a finger holds it.
TEST_F(GiftsEndToEndTest, TheFundsLevelsShowWholeInsideTheirRows) {
    ASSERT_TRUE(bootToCity({}, testing::cityShown)) << trace();
    Global::use<PopWindowManager>().open(ActivityGropUpWnd::NAME, {});
    // Waits for the row as well as the window, since the rows are used right below. The null check
    // has to come first, as the wait starts before the window is there.
    ASSERT_TRUE(runUntil([] { return openGrowthFundWnd() && openGrowthFundWnd()->grid()->GetCellById(int64_t{30}); }))
        << trace();
    ActivityGropUpWnd* wnd = openGrowthFundWnd();
    // Comparing with an empty list, rather than testing a flag, makes a failure print the
    // offending entries.
    EXPECT_EQ(testing::rowsPastTheirPlaces(*wnd->grid()), std::vector<std::string>{});
    engine::GameObject* reached = wnd->grid()->GetCellById(int64_t{10})->gameObject();
    engine::GameObject* waiting = wnd->grid()->GetCellById(int64_t{30})->gameObject();
    EXPECT_TRUE(reached->findChild("getBtn")->activeSelf());
    EXPECT_TRUE(waiting->findChild("conditionLb")->activeSelf()) << "level 30 waits for the lord";
    for (engine::GameObject* row : {reached, waiting}) {
        engine::GameObject* icon = row->findChild("rewardSp");
        // The finger has to stay down while the tip is read. After fingerUp no tip may remain, or
        // the second row's check could be met by the first row's tip.
        ASSERT_TRUE(fingerDown(icon));
        EXPECT_EQ(testing::openItemTipName(), "Gold") << engine::ui::PlayerTap::pathOf(icon);
        fingerUp();
        EXPECT_EQ(testing::openItemTipName(), std::nullopt);
    }
}

TEST_F(GiftsEndToEndTest, TheLoginGiftIsTakenOnce) {
    ASSERT_TRUE(bootToCity({}, testing::cityShown)) << trace();
    ActivityManager& mgr = Global::use<ActivityManager>();
    ASSERT_TRUE(mgr.getIsInLoginGiftAct()) << trace();
    ASSERT_FALSE(mgr.getLoginGiftIsHadGet());
    Global::use<PopWindowManager>().open(ActivityLoginGiftWnd::NAME, {});
    ASSERT_TRUE(runUntil([] { return openLoginGiftWnd() != nullptr; })) << trace();
    ActivityLoginGiftWnd* wnd = openLoginGiftWnd();
    engine::GameObject* get = wnd->gameObject()->findChild("getBtn");
    ASSERT_TRUE(get->activeSelf());
    EXPECT_TRUE(wnd->counting());
    tap(get);
    ASSERT_TRUE(runUntil([&] { return mgr.getLoginGiftIsHadGet(); })) << trace();
    EXPECT_FALSE(get->activeSelf());
    EXPECT_TRUE(wnd->gameObject()->findChild("hadGet")->activeSelf());
    ASSERT_TRUE(rewardShown()) << trace();
    ASSERT_TRUE(runUntil([] { return gold() == 150; })) << trace();
    // Sent through the manager because the button is hidden after the first take and can no longer
    // be tapped. A second payment would raise the gold from 150 to 200.
    mgr.send_login_gift_recv_c2s();
    runUntil([] { return false; }, 300);
    EXPECT_EQ(gold(), 150) << "a second take is refused";
}

TEST_F(GiftsEndToEndTest, AnOpenGiftStepCostsItsGoldAndCountsOn) {
    ASSERT_TRUE(bootToCity({}, testing::cityShown)) << trace();
    ActivityManager& mgr = Global::use<ActivityManager>();
    ASSERT_TRUE(mgr.getIsInOpenGiftAct()) << trace();
    ASSERT_TRUE(runUntil([] { return gold() == 100; })) << trace();
    Global::use<PopWindowManager>().open(ActivityChristmasGiftWnd::NAME, {});
    ASSERT_TRUE(runUntil([] { return openOpenGiftWnd() != nullptr; })) << trace();
    ActivityChristmasGiftWnd* wnd = openOpenGiftWnd();
    // Reads the text afresh at each call, so the same path can be compared before and after the
    // opening. The path must exist and carry a UILabel, since neither lookup is checked, and the
    // window must still be open.
    auto label = [wnd](const char* path) {
        return wnd->gameObject()->findChild(path)->GetComponent<engine::ui::UILabel>()->text();
    };
    EXPECT_EQ(label("getBtn/costLb"), "20");
    EXPECT_EQ(label("leftTimesLb"), "Left: 2/2");
    tap(wnd->gameObject()->findChild("getBtn"));
    ASSERT_TRUE(runUntil([&] { return mgr.getOpenGiftCount() == 1; })) << trace();
    ASSERT_TRUE(rewardShown()) << "the rewards show after the opening; " << trace();
    // The peer's count indexes its steps: with none opened the cost is 20, with one opened it is
    // 40, and one of the two openings is left.
    EXPECT_EQ(label("getBtn/costLb"), "40") << "the next step";
    EXPECT_EQ(label("leftTimesLb"), "Left: 1/2");
    ASSERT_TRUE(runUntil([] { return gold() == 110; })) << "20 paid, 30 back; " << trace();
    int32_t count = 0;
    gifts->with([&](peer::PeerGiftWorld& w) { count = w.openGiftCount; });
    EXPECT_EQ(count, 1);
}

TEST_F(GiftsEndToEndTest, AReachedSpendingGradeIsTakenAndAMealRestoresStamina) {
    ASSERT_TRUE(bootToCity({}, testing::cityShown)) << trace();
    ActivityManager& mgr = Global::use<ActivityManager>();
    ASSERT_TRUE(mgr.getIsInAccCostAct()) << trace();
    ASSERT_TRUE(runUntil([] { return gold() == 100; })) << trace();
    Global::use<PopWindowManager>().open(ActivityAccCostWnd::NAME, {});
    ASSERT_TRUE(runUntil([] { return openAccCostWnd() != nullptr; })) << trace();
    ActivityAccCostWnd* cost = openAccCostWnd();
    QVBaseCell* reached = cost->grid()->GetCellById(int64_t{1});
    QVBaseCell* far = cost->grid()->GetCellById(int64_t{2});
    ASSERT_TRUE(reached && far);
    // The peer holds 150 spent, which passes grade 1 at 100 but not grade 2 at 900, so the far row
    // shows its progress instead.
    EXPECT_EQ(far->gameObject()->findChild("conditionLb")->GetComponent<engine::ui::UILabel>()->text(), "150/900");
    tap(reached->gameObject()->findChild("getBtn"));
    ASSERT_TRUE(runUntil([&] { return mgr.getAccCostIsReceved(1); })) << trace();
    EXPECT_TRUE(reached->gameObject()->findChild("hadGet")->activeSelf());
    ASSERT_TRUE(rewardShown()) << trace();
    // Only the reward moves the gold, 100 + 25; claiming a grade costs nothing.
    ASSERT_TRUE(runUntil([] { return gold() == 125; })) << trace();
    // Clears the spending and reward windows before the meal, so that neither can lie over the
    // button tapped next.
    Global::use<PopWindowManager>().hideAll();
    runUntil([] { return openAccCostWnd() == nullptr; });

    ASSERT_EQ(mgr.getEatFoodType(), 2);
    // Taken before the meal so that the check rests on the gain of 40, not on the stamina the role
    // happens to start with.
    const int32_t before = Global::use<MainCharManager>().getAttrValueInt32(AttrKeyDefine::ATTR_SELF_PHYSICAL);
    Global::use<PopWindowManager>().open(ActivityFoodWnd::NAME, {});
    ASSERT_TRUE(runUntil([] { return openFoodWnd() != nullptr; })) << trace();
    engine::GameObject* eat = openFoodWnd()->gameObject()->findChild("eatPart/eatBtn");
    ASSERT_TRUE(openFoodWnd()->gameObject()->findChild("eatPart")->activeSelf());
    tap(eat);
    ASSERT_TRUE(runUntil([&] { return mgr.getEatFoodType() == 0; })) << trace();
    // The food window stays open after the meal and only its eating part is hidden.
    EXPECT_FALSE(openFoodWnd()->gameObject()->findChild("eatPart")->activeSelf()) << "the meal is eaten";
    ASSERT_TRUE(runUntil([&] {
        return Global::use<MainCharManager>().getAttrValueInt32(AttrKeyDefine::ATTR_SELF_PHYSICAL) == before + 40;
    })) << trace();
}

TEST_F(GiftsEndToEndTest, TheDownloadGiftIsTakenOnceAndPaysItsGold) {
    // Must precede the boot, so that the client learns of an untaken gift when it enters.
    gifts->with([](peer::PeerGiftWorld& w) { w.downloadGiftTaken = false; });
    ASSERT_TRUE(bootToCity({}, testing::cityShown)) << trace();
    ActivityManager& mgr = Global::use<ActivityManager>();
    ASSERT_TRUE(runUntil([&] { return !mgr.IsGotDownLoadGift(); })) << trace();
    ASSERT_TRUE(runUntil([] { return gold() == 100; })) << trace();
    Global::use<PopWindowManager>().open(DownLoadGiftWnd::NAME, {});
    ASSERT_TRUE(runUntil([] { return Global::use<PopWindowManager>().getWndByname(DownLoadGiftWnd::NAME) != nullptr; }))
        << trace();
    tap(Global::use<PopWindowManager>().getWndByname(DownLoadGiftWnd::NAME)->gameObject()->findChild("getBtn"));
    ASSERT_TRUE(runUntil([&] { return mgr.IsGotDownLoadGift(); })) << trace();
    // Unlike the other gift windows here, this one closes itself once its gift is taken.
    ASSERT_TRUE(runUntil([] { return !Global::use<PopWindowManager>().isOpen(DownLoadGiftWnd::NAME); })) << trace();
    ASSERT_TRUE(rewardShown()) << trace();
    // The total means a payment of 500 on top of the starting 100. That amount is not among the
    // numbers SetUp feeds.
    ASSERT_TRUE(runUntil([] { return gold() == 600; })) << "the peer pays what the client shows; " << trace();
    bool taken = false;
    gifts->with([&](peer::PeerGiftWorld& w) { taken = w.downloadGiftTaken; });
    EXPECT_TRUE(taken);
}

TEST_F(GiftsEndToEndTest, ClosingTheOpenGiftDuringItsOpeningLeavesNoWaitOverlay) {
    ASSERT_TRUE(bootToCity({}, testing::cityShown)) << trace();
    ActivityManager& mgr = Global::use<ActivityManager>();
    Global::use<PopWindowManager>().open(ActivityChristmasGiftWnd::NAME, {});
    ASSERT_TRUE(runUntil([] { return openOpenGiftWnd() != nullptr; })) << trace();
    // Looks for a wait-action job among the loading manager's jobs, which is how the overlay is
    // observed. It captures nothing, so it can be passed to runUntil directly or negated.
    auto waiting = [] {
        for (const auto& job : Global::use<LoadingManager>().getLoading()) {
            if (job.p_type == Module::LoadingDefine::LoadingType::WIAIACTION) {
                return true;
            }
        }
        return false;
    };
    tap(openOpenGiftWnd()->gameObject()->findChild("getBtn"));
    ASSERT_TRUE(runUntil(waiting)) << "the opening plays; " << trace();
    // The count has already moved on while the opening still plays, so closing the window now
    // interrupts only the display, not the claim.
    EXPECT_EQ(mgr.getOpenGiftCount(), 1);
    Global::use<PopWindowManager>().hide(ActivityChristmasGiftWnd::NAME, {});
    // The result is asserted because a job left behind by the closed window would keep the overlay
    // up, and this wait would then run out.
    EXPECT_TRUE(runUntil([&] { return !waiting(); })) << "the overlay comes down with the window gone";
}

TEST_F(GiftsEndToEndTest, TheWayToTheTavernFromTheCityClosesEveryWindowFirst) {
    ASSERT_TRUE(bootToCity({}, testing::cityShown)) << trace();
    Global::use<PopWindowManager>().open(ActivityLimitWnd::NAME, {});
    ASSERT_TRUE(runUntil([] {
        return Global::use<PopWindowManager>().getWndByname(ActivityLimitWnd::NAME) != nullptr;
    })) << trace();
    ASSERT_EQ(Global::use<SceneManager>().SceneId(), 10002) << "in the main city";
    goToTavern();
    ASSERT_TRUE(runUntil([] { return Global::use<PopWindowManager>().isOpen("BarWnd"); })) << trace();
    // Read as soon as the tavern's window is open, without another wait, so the limit window has
    // to be closed by then.
    EXPECT_FALSE(Global::use<PopWindowManager>().isOpen(ActivityLimitWnd::NAME));
}

} // namespace
} // namespace kt
