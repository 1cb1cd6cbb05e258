// The cross-server rush buy: the red dot, the pool window in table order with each row's count,
// price and rush button or bought and sold-out texts, the two countdowns, and the refreshed pool
// asked for once each time the refresh countdown reaches 0.
#include "core/assets/PathManager.h"
#include "engine/Prefab.h"
#include "engine/Time.h"
#include "engine/ui/UILabel.h"
#include "features/items/BaseItem.h"
#include "features/login/serverlist/ServerDataTimeManager.h"
#include "features/shops/CrossLimit.h"
#include "features/shops/tests/ShopTestSupport.h"
#include "ui/grid/QVGridList.h"

#include <gtest/gtest.h>

namespace kt::testing {
namespace {

// Feeds the rush-buy manager with server messages and checks its red dot, its pool window and the
// requests it sends back. A test first calls init() for the activity's state, then openPool(),
// whose pool message is what opens the window; update() and the single-row messages then change
// what is on show. Both countdowns follow the wall clock, so a test sets the clock and runs a
// frame before it reads them. The three goods are listed out of their display order, and only good
// 1 has a limit of 0.
constexpr const char* RUSH_TABLES = R"({
  "cross_limit_proto": {"1": {"rewards": [[100, 2], [100, 1]], "limit": 0, "cost": 50, "order": 3},
                        "2": {"rewards": [[100, 5]], "limit": 5, "cost": 80, "order": 1},
                        "3": {"rewards": [[100, 1]], "limit": 5, "cost": 20, "order": 2}}
})";

class CrossLimitTest : public ShopTest {
protected:
    void SetUp() override {
        ShopTest::SetUp();
        tables.feed(RUSH_TABLES);
        Global::install<CrossLimitManager>();
        registerCrossLimitWindows();
        setClock(1'700'000'000);
    }
    // Takes whole seconds and converts them to the milliseconds the engine clock uses.
    static void setClock(int64_t s) { engine::Time::setWallClock(s * 1000, 0); }
    CrossLimitManager& rush() { return Global::use<CrossLimitManager>(); }
    void init(uint8_t tag, int32_t left, std::vector<int32_t> bought, int32_t refresh) {
        qz_net::x_svr_rush_buy_init_s2c m;
        m.act_tag = tag;
        m.left_sec = left;
        m.bought_list = std::move(bought);
        m.refresh_left_sec = refresh;
        receive(m);
    }
    void update(uint8_t tag, int32_t left, int32_t refresh) {
        qz_net::x_svr_rush_buy_update_s2c m;
        m.act_tag = tag;
        m.left_sec = left;
        m.refresh_left_sec = refresh;
        receive(m);
    }
    static qz_net::x_svr_rush_buy_pool_data pd(int32_t id, int32_t count) { return {id, count}; }
    // No click is needed, as receiving the pool opens the window. It may take some frames to
    // appear, so up to ten are run; the result is null if it has not come by then, and callers
    // assert it.
    CrossLimitWnd* openPool(std::vector<qz_net::x_svr_rush_buy_pool_data> pool) {
        qz_net::x_svr_rush_buy_return_pool_s2c m;
        m.pool = std::move(pool);
        receive(m);
        for (int i = 0; i < 10 && !rush().m_wnd; ++i) {
            frame();
        }
        return rush().m_wnd.get();
    }
    CrossLimitRewardCell* row(CrossLimitWnd& w, int32_t id) {
        return dynamic_cast<CrossLimitRewardCell*>(w.m_grid->GetCellById(GridDataId(int64_t{id})));
    }
    // Each attempted request leaves a line in the log saying that it is not sent, so counting
    // those lines from a mark counts the requests. The search resumes one character after each
    // hit, which keeps it from finding the same line again.
    static size_t refreshesFrom(size_t from) {
        size_t n = 0;
        const std::string what = "x_svr_rush_buy_refresh_pool_c2s is not sent";
        for (size_t at = logText().find(what, from); at != std::string::npos; at = logText().find(what, at + 1)) {
            ++n;
        }
        return n;
    }
};

TEST_F(CrossLimitTest, TheRedDotShowsUntilThePoolIsOpenedAndReturnsWithAnUpdateWhileClosed) {
    init(1, 3600, {}, 600);
    EXPECT_TRUE(rush().getTipsVisible());
    CrossLimitWnd* w = openPool({pd(1, 0)});
    ASSERT_TRUE(w);
    EXPECT_FALSE(rush().getTipsVisible());
    // The same kind of message has two outcomes: while the pool is open the player already sees
    // it, so no dot appears, but after the window has closed it brings the dot back. A tag of 0
    // then removes the dot.
    update(1, 3500, 500);
    EXPECT_FALSE(rush().getTipsVisible()) << "the pool is open";
    pw->hide(CrossLimitWnd::NAME, {});
    for (int i = 0; i < 30 && rush().m_wnd; ++i) {
        frame();
    }
    // A refreshed pool for a closed window is dropped.
    qz_net::x_svr_rush_buy_refresh_pool_s2c late;
    late.pool = {pd(2, 1)};
    receive(late);
    EXPECT_FALSE(rush().m_wnd);
    update(1, 3400, 400);
    EXPECT_TRUE(rush().getTipsVisible());
    update(0, 0, 0);
    EXPECT_FALSE(rush().getTipsVisible());
    // Negative seconds from the server are read as 0, so no countdown runs below zero.
    init(1, -5, {}, -1);
    EXPECT_EQ(rush().getActivityLeftTime(), 0);
    EXPECT_EQ(rush().getActivityRefreshLeftTime(), 0);
}

TEST_F(CrossLimitTest, RowsFollowTheTableOrderAndShowBoughtSoldOutOrTheRushButton) {
    // Good 3 is bought although four are left, and good 2 is not bought but has none left, so each
    // text has one cause. The 90'000 seconds are 25 hours, which takes the activity time past a
    // full day.
    init(1, 90'000, {3}, 600);
    CrossLimitWnd* w = openPool({pd(1, 0), pd(2, 0), pd(3, 4)});
    ASSERT_TRUE(w && w->m_grid);
    const auto order = CrossLimitWnd::sortedPool(w->m_pool);
    ASSERT_EQ(order.size(), 3u);
    EXPECT_EQ(order[0].p_id, 2);
    EXPECT_EQ(order[1].p_id, 3);
    EXPECT_EQ(order[2].p_id, 1);
    EXPECT_EQ(w->m_leftTimeLb->text(), ServerDataTimeManager::getHaveDayInfoTime(90'000));

    CrossLimitRewardCell* unlimited = row(*w, 1);
    CrossLimitRewardCell* soldOut = row(*w, 2);
    CrossLimitRewardCell* bought = row(*w, 3);
    ASSERT_TRUE(unlimited && soldOut && bought);
    EXPECT_TRUE(unlimited->m_getBtn->activeSelf()) << "no limit: a count of 0 still sells";
    EXPECT_EQ(unlimited->m_leftcountLb->text(), "[78AACA]Unlimited[-]");
    EXPECT_EQ(unlimited->m_costLb->text(), "50");
    EXPECT_FALSE(soldOut->m_getBtn->activeSelf());
    EXPECT_EQ(soldOut->m_hadgetLb->text(), "Sold out");
    EXPECT_EQ(soldOut->m_leftcountLb->text(), "[78AACA]Left: [FF1B1B](0/5)[-][-]");
    EXPECT_FALSE(bought->m_getBtn->activeSelf());
    EXPECT_EQ(bought->m_hadgetLb->text(), "Bought");
    // Good 1 has two rewards, so cells 0 and 1 are in use and cell 2 must be hidden.
    EXPECT_TRUE(unlimited->m_itemcells[1]->gameObject()->activeSelf());
    EXPECT_FALSE(unlimited->m_itemcells[2]->gameObject()->activeSelf());

    // The shared count returns: the row sells again.
    qz_net::x_svr_rush_buy_update_one_data_s2c one;
    // The message carries one row, and the cell fetched earlier is checked again without a new
    // lookup, so the row must be refreshed in place. With a count of 3 of 5 its button returns and
    // can be tapped.
    one.data = pd(2, 3);
    receive(one);
    EXPECT_TRUE(soldOut->m_getBtn->activeSelf());
    const size_t mark = logMark();
    ASSERT_TRUE(tap(soldOut->m_getBtn.get()));
    EXPECT_TRUE(sentFrom(mark, "x_svr_rush_buy_do_c2s"));
}

// A rush buy that succeeds, as the server tells it (the bought mark pushed before the success): the
// open pool shows the good bought, and the rewards come up in the reward window of kind 8.
TEST_F(CrossLimitTest, ASuccessfulRushBuyMarksTheGoodBoughtAndShowsItsRewards) {
    registerWnd("BoxSuccessWnd");
    // Each prefab path of the reward window gets a blank template, so the window can be created
    // without its real assets.
    for (const std::string& path : Global::use<PathManager>().getWndPrefabPath("BoxSuccessWnd")) {
        assets->templates[path] = engine::PrefabIO::blank(path);
    }
    init(1, 3600, {}, 600);
    CrossLimitWnd* w = openPool({pd(1, 0), pd(3, 4)});
    ASSERT_TRUE(w);
    CrossLimitRewardCell* good = row(*w, 3);
    ASSERT_TRUE(good);
    ASSERT_TRUE(good->m_getBtn->activeSelf());
    const size_t mark = logMark();
    ASSERT_TRUE(tap(good->m_getBtn.get()));
    ASSERT_TRUE(sentFrom(mark, "x_svr_rush_buy_do_c2s"));

    qz_net::x_svr_rush_buy_add_bought_s2c bought;
    bought.id = 3;
    receive(bought);
    qz_net::x_svr_rush_buy_do_success_s2c success;
    success.id = 3;
    qz_net::rw reward;
    reward.protoid = 100;
    reward.count = 1;
    success.rewards = {reward};
    receive(success);
    EXPECT_TRUE(rush().getIsBought(3));
    EXPECT_FALSE(good->m_getBtn->activeSelf());
    EXPECT_EQ(good->m_hadgetLb->text(), "Bought");
    EXPECT_TRUE(row(*w, 1)->m_getBtn->activeSelf()) << "the other good still sells";
    for (int i = 0; i < 10 && openArgs["BoxSuccessWnd"].empty(); ++i) {
        frame();
    }
    ASSERT_EQ(openArgs["BoxSuccessWnd"].size(), 1u);
    // The arguments are the kind, then the rewards exactly as the success message listed them,
    // then an empty argument list.
    const Args& shown = openArgs["BoxSuccessWnd"][0];
    EXPECT_EQ(argAt<int32_t>(shown, 0), 8);
    const auto rewards = argAt<std::vector<qz_net::rw>>(shown, 1);
    ASSERT_EQ(rewards.size(), 1u);
    EXPECT_EQ(rewards[0].protoid, 100);
    EXPECT_EQ(rewards[0].count, 1);
    EXPECT_TRUE(argAt<Args>(shown, 2).empty());
}

// The refresh countdown: the normal block above 10 s, the bare number from 10 down, and at 0 one
// request however long it stays there; a new countdown above 0 arms it again.
TEST_F(CrossLimitTest, TheRefreshIsAskedForOnceEachTimeTheCountdownReachesZero) {
    init(1, 3600, {}, 12);
    CrossLimitWnd* w = openPool({pd(1, 0)});
    ASSERT_TRUE(w);
    const size_t mark = logMark();
    struct Step {
        int64_t at;
        bool special;
        const char* shown;
        size_t sent;
    };
    const int64_t t0 = 1'700'000'000;
    // The countdown starts at 12, so one second later it reads 11 in the normal block, and at 10
    // it moves to the special one. The sent column is a running total since the mark: it becomes 1
    // at second 12 and must still be 1 at seconds 13 and 20, though the countdown stays at 0.
    const Step steps[] = {
        {t0 + 1, false, "00:00:11", 0}, {t0 + 2, true, "10", 0}, {t0 + 11, true, "1", 0},
        {t0 + 12, true, "0", 1},        {t0 + 13, true, "0", 1}, {t0 + 20, true, "0", 1},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.at - t0);
        setClock(s.at);
        frame();
        EXPECT_EQ(w->m_specialform->activeSelf(), s.special);
        EXPECT_EQ(s.special ? w->m_specialLb->text() : w->m_refreshTimeLb->text(), s.shown);
        EXPECT_EQ(refreshesFrom(mark), s.sent);
    }
    // The clock stands at t0 + 20 when this arrives, so the new two-second countdown ends at t0 +
    // 22. At t0 + 21 the total is still 1, and one second later the second request goes out.
    update(1, 3500, 2);
    setClock(t0 + 21);
    frame();
    EXPECT_EQ(refreshesFrom(mark), 1u);
    setClock(t0 + 22);
    frame();
    EXPECT_EQ(refreshesFrom(mark), 2u);

    // The refreshed pool replaces the list.
    qz_net::x_svr_rush_buy_refresh_pool_s2c fresh;
    fresh.pool = {pd(2, 5), pd(3, 5)};
    receive(fresh);
    // The window held good 1 alone. Two rows now, not three, show that the new pool took the old
    // one's place instead of being added to it.
    EXPECT_EQ(w->m_pool.size(), 2u);
    EXPECT_TRUE(row(*w, 2));

    // The activity ends: the refresh block says so and the activity time reads 0.
    update(0, 0, 0);
    setClock(t0 + 23);
    frame();
    EXPECT_FALSE(w->m_specialform->activeSelf());
    EXPECT_EQ(w->m_refreshCaptionLb->text(), "Ended");
    EXPECT_EQ(w->m_refreshTimeLb->text(), "");
    EXPECT_EQ(w->m_leftTimeLb->text(), ServerDataTimeManager::getHaveDayInfoTime(0));
    // The end of the activity also sets the refresh time to 0, but a countdown that is 0 because
    // the activity is over must not ask for another pool.
    EXPECT_EQ(refreshesFrom(mark), 2u);
}

} // namespace
} // namespace kt::testing
