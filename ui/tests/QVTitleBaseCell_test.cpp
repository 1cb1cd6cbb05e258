/*
 * Tests a titled section of member sub-rows nested as one row in an outer grid 440 high. section()
 * builds the grid, fills the section and lays the grid out again. The tests then read the shared
 * refresh log, the sub-cell positions and the content height to check that a few sub-cells are
 * reused while the outer list scrolls.
 */
#include "ui/grid/QVTitleBaseCell.h"
#include "ui/tests/GridTestSupport.h"

#include <gmock/gmock.h>

namespace kt::testing {
namespace {

using engine::GameObject;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A section of a member list: 60 high with its title, 110 more per member.
class SectionCell : public QVTitleBaseCell {
public:
    GridData data;
    ShowLog subLog;
    bool expanded = true;

    void SetData(const GridData& d) override { data = d; }
    GridData GetData() override { return data; }
    int GetContentHeight() override { return 60 + (expanded ? 110 * static_cast<int>(members) : 0); }
    bool GetIsNeedRefresh() override { return expanded; }
    size_t members = 0;
};

class QVTitleBaseCellTest : public GridTest {
protected:
    SectionCell* section(int members) {
        makeGrid(300, 440, [this](QVGridList& g) {
            g.direction = vertical();
            g.irregularity = true;
            g.istitlecell = true;
            g.cellH = 60;
            g.OnCreateCell.clear();
            g.OnCreateCell.add([this, &g](GameObject* go) {
                auto* s = go->AddComponent<SectionCell>();
                s->p_gridlist = engine::Ref<QVGridList>(&g);
                s->titlecellH = 110;
                s->p_titlestartY = -60;
                // Sub-cells hang under the section's own object and share the fixture's log, so
                // their refreshes land in one list.
                s->OnCreateTitleCell = [this, go]() -> QVBaseCell* {
                    auto* sub = GameObject::Create("member", go)->AddComponent<RecCell>();
                    sub->log = log;
                    ++subCells;
                    return sub;
                };
            });
        });
        grid->SetData(makeItems(1));
        auto* s = grid->getAllCells()[0]->findComponent<SectionCell>();
        s->members = static_cast<size_t>(members);
        s->SetSmallDatas(makeItems(members, 100));
        // members was still 0 while SetData ran, which makes a height of 60; laying out again
        // picks up 60 + 110 * 20 = 2260 for 20 members.
        grid->UpdateCellPos();
        return s;
    }
    int subCells = 0;
};

TEST_F(QVTitleBaseCellTest, ASectionMakesOnlyTheSubCellsItsOuterViewCanShow) {
    SectionCell* s = section(20);
    // 440 / 110 = 4 sub-rows in view, plus one.
    EXPECT_EQ(subCells, 5);
    EXPECT_THAT(*log, ElementsAre(100, 101, 102, 103, 104));
    EXPECT_FLOAT_EQ(s->titleCells()[1]->transform()->localPosition().y, -170);
    EXPECT_EQ(grid->container()->height(), 60 + 110 * 20);

    // A short section makes one sub-cell per member and no more.
    SectionCell* small = section(2);
    // subCells runs on across both sections, so this count is read from the section itself.
    EXPECT_EQ(small->titleCells().size(), 2u);
}

TEST_F(QVTitleBaseCellTest, ScrollingTheOuterListRefreshesTheSubRowsThatEnterItsView) {
    SectionCell* s = section(20);
    log->clear();
    grid->Drag({0, 100});
    // Sub-row 0 ends 60 + 110 = 170 below the section's top, so a drag of 100 leaves it in view
    // and no other sub-row needs its cell.
    EXPECT_THAT(*log, IsEmpty());
    grid->Drag({0, 120});
    // The cell's top is 210 above the view: sub-row 1 is first, sub-row 5 entered.
    EXPECT_THAT(*log, ElementsAre(105));
    EXPECT_EQ(s->titleViewRow()[0], 1);
    // Slot 0, which held sub-row 0, now serves sub-row 5 at -60 - 550 = -610.
    EXPECT_FLOAT_EQ(s->titleCells()[0]->transform()->localPosition().y, -60 - 5 * 110);

    // Collapsed, scrolling refreshes nothing.
    s->expanded = false;
    log->clear();
    grid->Drag({0, 220});
    EXPECT_THAT(*log, IsEmpty());
}

} // namespace
} // namespace kt::testing
