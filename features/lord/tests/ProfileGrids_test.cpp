// The profile's icon and frame lists on their shipped layouts, opened as the player opens them: each
// grid scrolls one row a page with its own columns, cells, start and view, a -10 border, a page
// turned after 100 units and the shared coasting; the icon list reuses its cells in view.
#include "defs/WndNameDefine.h"
#include "features/lord/ChangeRoleFrameManager.h"
#include "features/lord/ChangeRoleWnds.h"
#include "tools/peer/testing/ClientHarness.h"
#include "ui/grid/QVGridList.h"
#include "ui/windows/PopWindowManager.h"

#include <gtest/gtest.h>

namespace kt {
namespace profile_grids_test {

class ProfileGridsTest : public testing::ClientHarness {
protected:
    void SetUp() override {
        ClientHarness::SetUp();
        useShippedContent();
    }
};

struct Want {
    const char* list;
    int cols, cellW, cellH, startX, startY;
    float width, height;
    bool totaladd;
};

void expectGrid(const QVGridList* grid, const Want& w) {
    SCOPED_TRACE(w.list);
    ASSERT_TRUE(grid);
    EXPECT_EQ(grid->direction, QVGridList::ScrollDirection::VERTICAL);
    EXPECT_EQ(grid->colNum, w.cols);
    EXPECT_EQ(grid->rowNum, 1);
    EXPECT_EQ(grid->cellW, w.cellW);
    EXPECT_EQ(grid->cellH, w.cellH);
    EXPECT_EQ(grid->m_startX, w.startX);
    EXPECT_EQ(grid->m_startY, w.startY);
    EXPECT_EQ(grid->m_riskdis, -10);
    EXPECT_EQ(grid->m_width, w.width);
    EXPECT_EQ(grid->m_height, w.height);
    EXPECT_EQ(grid->totaladd, w.totaladd);
    // The page distance is kept in screen units: the interface scale brings it back to 100.
    EXPECT_NEAR(static_cast<float>(grid->changePageDis) * grid->uiScale(), 100.0f, 1.0f);
    EXPECT_EQ(grid->dampenSpeed, 15.0f);
    EXPECT_EQ(grid->maxMomentum, 70.0f);
    EXPECT_EQ(grid->momentumAmount, 50.0f);
}

TEST_F(ProfileGridsTest, TheIconAndFrameListsScrollAsTheProfileLaysThemOut) {
    ASSERT_TRUE(bootToWorld()) << trace();
    ChangeRoleFrameManager& mgr = Global::use<ChangeRoleFrameManager>();
    Global::use<PopWindowManager>().open(WndNameDefine::CHANGEROLEICONANDFRAME_WND_NAME, {});
    ASSERT_TRUE(runUntil([&] { return mgr.m_changewnd && mgr.m_changewnd->m_iconpanel; })) << trace();
    ChangeRoleIconAndFrameWnd* wnd = mgr.m_changewnd.get();
    expectGrid(wnd->m_iconpanel->m_grid.get(), {"icon panel", 6, 110, 108, 72, -60, 700, 380, false});

    wnd->onSelectTab(ChangeRoleIconAndFrameWnd::FRAMEINDEX);
    ASSERT_TRUE(wnd->m_framepanel);
    expectGrid(wnd->m_framepanel->m_list.grid(), {"frame panel", 2, 330, 106, 78, -55, 700, 380, true});

    Global::use<PopWindowManager>().open(WndNameDefine::CHANGEROLEFRAME_WND_NAME, {});
    ASSERT_TRUE(runUntil([&] { return bool(mgr.m_wnd); })) << trace();
    expectGrid(mgr.m_wnd->m_list.grid(), {"frame window", 1, 90, 113, 103, -51, 940, 400, true});
}

} // namespace profile_grids_test
} // namespace kt
