// The rush buy's logic on the gold-egg style layout content/ ships (loaded strictly): the goods in
// table order on its grid, the activity's time line, the refresh countdown that asks once for the
// refreshed pool each time it reaches 0, and counts passed on to the matching row.
#include "core/assets/PathManager.h"
#include "engine/Instantiate.h"
#include "engine/Time.h"
#include "engine/ui/UILabel.h"
#include "features/login/serverlist/ServerDataTimeManager.h"
#include "features/shops/CrossLimit.h"
#include "features/shops/GoldEgg1Wnd.h"
#include "features/shops/tests/ShopTestSupport.h"
#include "ui/grid/QVGridList.h"
#include "ui/root/UIManager.h"

#include <gtest/gtest.h>

namespace kt::testing {
namespace gold_egg1_wnd_test {

// Each test feeds the rush buy an init message, builds the window around a pool, then moves a
// fixed wall clock and runs frames to read the labels. The countdowns run against that shared
// clock, so it is set before the message that starts them. Requests to the server are observed
// through the log line saying they are not sent, counted from an offset taken beforehand. The
// order column below ranks the ids 2, 3, 1, which differs from both the table's keys and the pool
// the tests pass.
constexpr const char* RUSH_TABLES = R"({
  "cross_limit_proto": {"1": {"rewards": [[100, 2]], "limit": 0, "cost": 50, "order": 3},
                        "2": {"rewards": [[100, 5]], "limit": 5, "cost": 80, "order": 1},
                        "3": {"rewards": [[100, 1]], "limit": 5, "cost": 20, "order": 2}}
})";
// In seconds, so that steps can be written as offsets such as T0 + 12.
constexpr int64_t T0 = 1'700'000'000;

class GoldEgg1WndTest : public ShopTest {
protected:
    void SetUp() override {
        ShopTest::SetUp();
        tables.feed(RUSH_TABLES);
        Global::install<CrossLimitManager>();
        setClock(T0);
    }
    // Takes seconds while the engine clock takes milliseconds: T0 + 2 is set as 1,700,000,002,000.
    static void setClock(int64_t s) { engine::Time::setWallClock(s * 1000, 0); }
    void init(uint8_t tag, int32_t left, int32_t refresh) {
        qz_net::x_svr_rush_buy_init_s2c m;
        m.act_tag = tag;
        m.left_sec = left;
        m.refresh_left_sec = refresh;
        receive(m);
    }
    static qz_net::x_svr_rush_buy_pool_data pd(int32_t id, int32_t count) { return {id, count}; }
    // The window on its layout, with the rush buy's item cell, as an owner would make it.
    GoldEgg1Wnd* makeWnd(std::vector<qz_net::x_svr_rush_buy_pool_data> pool) {
        auto* layout =
            dynamic_cast<engine::GameObject*>(assets->objectFor("Prefabs/UI/GoldEgg/GoldEgg1Wnd.prefab").get());
        // The item cell is the second prefab path registered for CrossLimitWnd, so the size is
        // checked before paths[1] is read.
        const auto paths = Global::use<PathManager>().getWndPrefabPath(CrossLimitWnd::NAME);
        auto* itemCell =
            paths.size() > 1 ? dynamic_cast<engine::GameObject*>(assets->objectFor(paths[1]).get()) : nullptr;
        // ASSERT_TRUE cannot be used in a function that returns a value, and ADD_FAILURE does not
        // leave the function; hence the null return, which callers must assert on before using the
        // window.
        if (!layout || !itemCell) {
            ADD_FAILURE() << "the layout or the item cell did not load";
            return nullptr;
        }
        engine::GameObject* go = engine::Instantiate(layout, wndLayer());
        auto* wnd = go->AddComponent<GoldEgg1Wnd>();
        // The pool and the cell are handed over before the first frame, so callers receive a
        // window that has already run one frame with its data.
        wnd->setData(std::move(pool), itemCell);
        frame();
        return wnd;
    }
    // The grid's ids are 64-bit. A cell of another type comes back as null, so callers assert the
    // result.
    static CrossLimitRewardCell* row(GoldEgg1Wnd& w, int32_t id) {
        return dynamic_cast<CrossLimitRewardCell*>(w.m_grid->GetCellById(GridDataId(int64_t{id})));
    }
    // Counts the requests logged at or after the offset. The search resumes one character past
    // each match, and an offset at the log's end gives 0.
    static size_t refreshesFrom(size_t from) {
        size_t n = 0;
        const std::string what = "x_svr_rush_buy_refresh_pool_c2s is not sent";
        const std::string log = logText();
        for (size_t at = log.find(what, from); at != std::string::npos; at = log.find(what, at + 1)) {
            ++n;
        }
        return n;
    }
};

TEST_F(GoldEgg1WndTest, TheWindowListsThePoolInTableOrderOnItsLayout) {
    init(1, 3600, 600);
    GoldEgg1Wnd* w = makeWnd({pd(1, 0), pd(2, 3), pd(3, 4)});
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->m_closeBtn && w->m_topTitle && w->m_rewardBtn && w->m_detailBtn && w->m_rankBtn && w->m_eggSp &&
                w->m_eggCountLb && w->m_rankLb && w->m_normalform && w->m_specialform);
    ASSERT_EQ(w->m_finishs.size(), 7u);
    for (const auto& mark : w->m_finishs) {
        EXPECT_TRUE(mark);
    }
    EXPECT_EQ(w->m_titleLb->text(), "Cross-Server Rush");

    const QVGridList* grid = w->m_grid.get();
    ASSERT_TRUE(grid);
    EXPECT_EQ(grid->direction, QVGridList::ScrollDirection::VERTICAL);
    EXPECT_EQ(grid->cellW, 560);
    EXPECT_EQ(grid->cellH, 152);
    EXPECT_EQ(grid->m_width, 560.0f);
    EXPECT_EQ(grid->m_height, 400.0f);
    EXPECT_EQ(grid->m_riskdis, -10);
    // Compared after multiplying by the grid's own scale, with a tolerance of 1, so the expected
    // 150 holds whatever that scale is.
    EXPECT_NEAR(static_cast<float>(grid->changePageDis) * grid->uiScale(), 150.0f, 1.0f);
    EXPECT_EQ(grid->dampenSpeed, 15.0f);
    EXPECT_EQ(grid->maxMomentum, 70.0f);
    EXPECT_EQ(grid->momentumAmount, 50.0f);
    ASSERT_TRUE(grid->getDatas());
    std::vector<int32_t> order;
    for (const GridData& d : *grid->getDatas()) {
        order.push_back(d.as<CrossLimitPoolVo>()->p_id);
    }
    // Ids 2, 3 and 1 carry order 1, 2 and 3.
    EXPECT_EQ(order, (std::vector<int32_t>{2, 3, 1}));

    // A changed count reaches its own row only.
    CrossLimitRewardCell* two = row(*w, 2);
    CrossLimitRewardCell* three = row(*w, 3);
    ASSERT_TRUE(two && three);
    w->onBuyUpdate(pd(2, 1));
    EXPECT_EQ(two->m_data->p_count, 1);
    EXPECT_EQ(three->m_data->p_count, 4);
}

// The time line counts the activity down each second; the refresh shows its normal block above
// 10 s and the bare number from 10 down, and at 0 asks once however long it stays there.
TEST_F(GoldEgg1WndTest, TheRefreshIsAskedForOnceEachTimeTheCountdownReachesZero) {
    init(1, 3600, 12);
    GoldEgg1Wnd* w = makeWnd({pd(1, 0)});
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->m_timecount);
    // Taken after the window's first frame, so the counts below cover only what the steps cause.
    const size_t mark = logText().size();
    struct Step {
        int64_t at;
        bool special;
        std::string shown;
        size_t sent;
    };
    // The sent column is the running total since the mark, not a count per step. With 12 s to go,
    // T0 + 2 leaves exactly 10 and already shows the bare number; T0 + 15 is 3 s past the end, yet
    // shows 0 and adds no request.
    const Step steps[] = {
        {T0, false, ServerDataTimeManager::getHaveDayInfoTime(12), 0},
        {T0 + 2, true, "10", 0},
        {T0 + 11, true, "1", 0},
        {T0 + 12, true, "0", 1},
        {T0 + 15, true, "0", 1},
    };
    // The clock jumps up to 9 s between single frames, so the labels must follow the clock and not
    // the number of frames.
    for (const Step& s : steps) {
        setClock(s.at);
        frame();
        SCOPED_TRACE(s.at - T0);
        EXPECT_EQ(w->m_timeLb->text(),
                  std::string(ServerDataTimeManager::getHaveDayInfoTime(3600 - (s.at - T0))) + " left");
        EXPECT_EQ(w->m_specialform->activeSelf(), s.special);
        EXPECT_EQ(w->m_normalform->activeSelf(), !s.special);
        EXPECT_EQ(s.special ? w->m_specialLb->text() : w->m_normalTimeLb->text(), s.shown);
        EXPECT_EQ(refreshesFrom(mark), s.sent);
    }
    // A new countdown arms the request again.
    init(1, 3500, 2);
    // The new countdown of 2 s began at T0 + 15, so it ends at T0 + 17. This frame still has 1 s
    // left and the one at T0 + 18 is past the end, which brings the total to 2.
    setClock(T0 + 16);
    frame();
    setClock(T0 + 18);
    frame();
    EXPECT_EQ(refreshesFrom(mark), 2u);
}

TEST_F(GoldEgg1WndTest, OutsideTheActivityTheTimeLineShowsZeroAndNothingIsAsked) {
    init(0, 0, 0);
    // Taken before the window is made, so a request sent while it is being created would be
    // counted too.
    const size_t mark = logText().size();
    GoldEgg1Wnd* w = makeWnd({pd(1, 0)});
    ASSERT_TRUE(w);
    EXPECT_EQ(w->m_timeLb->text(), std::string(ServerDataTimeManager::getHaveDayInfoTime(0)) + " left");
    EXPECT_FALSE(w->m_timecount);
    setClock(T0 + 5);
    frame();
    EXPECT_EQ(refreshesFrom(mark), 0u);
}

} // namespace gold_egg1_wnd_test
} // namespace kt::testing
