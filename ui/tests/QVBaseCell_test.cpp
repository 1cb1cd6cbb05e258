/*
 * Checks which cell a grid makes by itself, in what order a cell binds and shows, and how it fills
 * its fixed labels. One test goes through a grid; the others put an OrderCell on a bare object and
 * call it directly.
 */
#include "engine/ui/UILabel.h"
#include "ui/tests/GridTestSupport.h"

#include <gmock/gmock.h>

namespace kt::testing {
namespace {

using ::testing::ElementsAre;

class OrderCell : public NewQVBaseCell {
public:
    std::vector<std::string> steps;
    void registEvent() override { steps.emplace_back("regist"); }
    void initCell() override { steps.emplace_back("show"); }
};

class QVBaseCellTest : public GridTest {};

TEST_F(QVBaseCellTest, AGridWithoutASubscriberGivesEachCellAPlainCell) {
    makeGrid(300, 443, [](QVGridList& g) {
        g.OnCreateCell.clear();
        g.direction = vertical();
        g.cellH = 100;
    });
    grid->SetData(makeItems(3));
    ASSERT_EQ(grid->getCellsNum(), 3);
    for (auto& c : grid->getAllCells()) {
        auto* cell = c->findComponent<QVBaseCell>();
        ASSERT_NE(cell, nullptr);
        // typeid compares the dynamic type, so a subclass of QVBaseCell would fail here.
        EXPECT_EQ(typeid(*cell), typeid(QVBaseCell));
        EXPECT_FALSE(cell->GetData());
    }
    EXPECT_EQ(grid->getAllCells()[2]->findComponent<QVBaseCell>()->index, 2);
    // Cells without data are not among the cells that show something.
    EXPECT_TRUE(grid->GetAllCells().empty());
}

TEST_F(QVBaseCellTest, ANewCellBindsItsControlsOnceAndShowsEveryItem) {
    auto* cell = engine::GameObject::Create("cell")->AddComponent<OrderCell>();
    cell->SetData(makeItems(1)[0]);
    cell->SetData(makeItems(1)[0]);
    EXPECT_THAT(cell->steps, ElementsAre("regist", "show", "show"));
}

TEST_F(QVBaseCellTest, FixedLabelsTakeTheLanguageTextsOfTheirKeys) {
    engine::GameObject* go = engine::GameObject::Create("cell");
    auto* cell = go->AddComponent<OrderCell>();
    auto* a = engine::GameObject::Create("a", go)->AddComponent<engine::ui::UILabel>();
    auto* b = engine::GameObject::Create("b", go)->AddComponent<engine::ui::UILabel>();
    b->setText("keep");
    // Labels and keys pair up by position: the second key has no label and is dropped. In the next
    // call the labels have no keys and keep their texts.
    cell->initFixLb({a}, {"Common_Receive_Str", "Cell_more"});
    cell->initFixLb({a, b}, {});
    EXPECT_EQ(a->text(), "Receive");
    EXPECT_EQ(b->text(), "keep");
}

} // namespace
} // namespace kt::testing
