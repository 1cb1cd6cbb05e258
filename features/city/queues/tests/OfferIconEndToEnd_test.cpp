// A tap on an offered good's icon, through the client harness on the package's layouts: where the
// player makes up a resource (the shortfall and the top-up windows) it opens the good's tip, so
// the player sees what the good is before paying gold for it; in the speed-up list the icon is a
// picture only. No offer's icon shows a count: the held count has a label of its own.
#include "features/city/queues/ConstructQueueManager.h"
#include "features/city/queues/ConstructSpeedUpWnd.h"
#include "features/city/resources/ResUnenougthWnds.h"
#include "features/city/tests/CityTestSupport.h"
#include "features/items/BaseItem.h"
#include "tools/peer/CityAnswers.h"
#include "tools/peer/CityQueueAnswers.h"
#include "tools/peer/testing/ClientHarness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace kt {
namespace {

constexpr int64_t OFFERS_CLOCK = 1767225600;

class OfferIconEndToEndTest : public testing::ClientHarness {
protected:
    void SetUp() override {
        ClientHarness::SetUp();
        holdClock(OFFERS_CLOCK);
        useShippedContent();
        city = std::make_unique<peer::CityAnswers>(*peer, &world);
        queues = std::make_unique<peer::CityQueueAnswers>(*peer, &world, city.get());
        city->with([](peer::PeerCityWorld& w) {
            w.buildings = {testing::buildingRec(11, 31, 2, 3)};
            w.effects = {testing::kavOf(12, 0, 0)};
            w.now = OFFERS_CLOCK;
            peer::PeerCityQueue q;
            q.q = testing::queueRec(101, 1, 600, {11}, 600);
            q.end = OFFERS_CLOCK + 600;
            w.queues = {q};
        });
    }
    void TearDown() override {
        ClientHarness::TearDown();
        queues.reset();
        city.reset();
    }

    // The item icon of the first row of the open window whose offer is a shop good.
    template <class Cell> static BaseItem* goodsIcon(std::string_view wnd) {
        BaseWnd* w = Global::use<PopWindowManager>().getWndByname(wnd);
        std::vector<Cell*> cells;
        if (w) {
            w->gameObject()->GetComponentsInChildren(cells);
        }
        std::erase_if(cells, [](Cell* c) { return !c->m_data || !isGood(*c->m_data); });
        std::sort(cells.begin(), cells.end(), [](Cell* a, Cell* b) { return a->index < b->index; });
        return cells.empty() ? nullptr : cells[0]->m_row.itemcell.get();
    }
    static bool isGood(const ResUnenougthCellData& d) { return !d.p_ishaveitem; }
    static bool isGood(const ConstructSpeedUpCellData& d) {
        return d.p_mothod == ConstructSpeedUpMothod::BUYANDUSEITEM;
    }

    std::unique_ptr<peer::CityAnswers> city;
    std::unique_ptr<peer::CityQueueAnswers> queues;
};

TEST_F(OfferIconEndToEndTest, AGoodsIconOpensItsTipWhereAResourceIsMadeUpAndNothingInTheSpeedUpList) {
    ASSERT_TRUE(bootToWorld()) << trace();
    ConstructQueueVoPtr running = Global::use<ConstructQueueManager>().getBuildingQueueByLocation(11);
    ASSERT_TRUE(running);
    watchOpens(WndNameDefine::PROPO_TIP_WND_NAME);

    struct Case {
        std::string_view wnd;
        Args args;
        // The good of the first shop row, whose tip a tap opens; 0: the tap opens nothing.
        int32_t tipOf;
    };
    // Grain is made up from the package's grain sack (item 300604) the shop sells, none held; the
    // queue's time from the good of the package's time item.
    const Case cases[] = {
        {ResUnenougthWnd::WND, {int32_t{17}, int64_t{100}}, 300604},
        {ResUseAddWnd::WND, {int32_t{17}}, 300604},
        {ConstructSpeedUpWnd::WND, {running}, 0},
    };
    PopWindowManager& windows = Global::use<PopWindowManager>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wnd);
        windows.open(c.wnd, c.args);
        ASSERT_TRUE(runUntil([&] { return windows.getWndByname(c.wnd) != nullptr; })) << trace();
        BaseItem* icon = c.wnd == ConstructSpeedUpWnd::WND ? goodsIcon<ConstructSpeedUpCell>(c.wnd)
                                                           : goodsIcon<ResUnenougthCell>(c.wnd);
        ASSERT_TRUE(icon && icon->item());
        EXPECT_FALSE(icon->m_countLb->gameObject()->activeSelf());
        const size_t before = opensOf(WndNameDefine::PROPO_TIP_WND_NAME).size();
        tap(icon->m_iconGo.get());
        int frames = 0;
        runUntil([&] { return ++frames > 10; });
        EXPECT_EQ(windows.isOpen(WndNameDefine::PROPO_TIP_WND_NAME), c.tipOf != 0);
        const std::vector<Args>& tips = opensOf(WndNameDefine::PROPO_TIP_WND_NAME);
        ASSERT_EQ(tips.size(), before + (c.tipOf != 0 ? 1 : 0));
        if (c.tipOf != 0) {
            EXPECT_EQ(argAt<int32_t>(tips.back(), 0, 0), c.tipOf);
            windows.hide(WndNameDefine::PROPO_TIP_WND_NAME, {});
        }
        windows.hide(c.wnd, {});
        ASSERT_TRUE(runUntil([&] {
            return !windows.isOpen(c.wnd) && !windows.isOpen(WndNameDefine::PROPO_TIP_WND_NAME);
        })) << trace();
    }
}

} // namespace
} // namespace kt
