/*
 * Builds a window from a prefab fixture that already carries a GridList and checks what the list
 * creates for itself and for its values. Creation makes the collider, the grid object and the
 * scroll bar; setList then fills the grid with one cell per value. The last test adds a GridList
 * to an empty object instead, to show how far creation gets without a cell template.
 */
#include "engine/Application.h"
#include "engine/Console.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UIWidget.h"
#include "ui/grid/GridList.h"
#include "ui/grid/GridRegistration.h"
#include "ui/tests/UiTestSupport.h"

#include <gmock/gmock.h>

namespace kt::testing {
namespace {

using engine::GameObject;
using ::testing::ElementsAre;

class GridListTest : public WndTest {
protected:
    void SetUp() override {
        WndTest::SetUp();
        // The grid components are registered before the prefab that uses them is parsed and
        // instantiated.
        registerGridComponents();
        engine::Application::setResourcesPath(kt::testing::contentDir() + "/Resources");
        auto parsed = engine::PrefabIO::parse("GridListWnd.prefab", readFixture("GridListWnd.prefab"));
        ASSERT_TRUE(parsed) << parsed.error().message;
        tmpl = *parsed;
        wnd = engine::Instantiate(tmpl.get(), wndLayer());
        list = wnd->findChild("servers")->findComponent<GridList>();
        ASSERT_NE(list, nullptr);
    }
    // Indices run from 0 in list order, so the third cell is expected to report 2.
    static std::vector<GridVOPtr> values(int n) {
        std::vector<GridVOPtr> out;
        for (int i = 0; i < n; ++i) {
            auto v = std::make_shared<GridVO>();
            v->index = i;
            out.push_back(v);
        }
        return out;
    }
    engine::AssetRef<GameObject> tmpl;
    GameObject* wnd = nullptr;
    GridList* list = nullptr;
};

TEST_F(GridListTest, CreationSetsUpColliderGridAndTheWantedBars) {
    EXPECT_FLOAT_EQ(list->clipWidth(), 400);
    EXPECT_FLOAT_EQ(list->clipHeight(), 300);
    auto* box = list->gameObject()->findComponent<engine::ui::BoxCollider>();
    ASSERT_NE(box, nullptr);
    EXPECT_FLOAT_EQ(box->size().x, 400);
    ASSERT_NE(list->gridLayout(), nullptr);
    EXPECT_EQ(list->gridObject()->name(), "Grid");
    EXPECT_FLOAT_EQ(list->gridLayout()->cellHeight, 80);
    EXPECT_EQ(list->gridLayout()->maxPerLine, 1);
    // Custom movement (0, 1): only the vertical bar, half the clip width to the right of the list.
    EXPECT_EQ(list->horizontalScrollBar(), nullptr);
    ASSERT_NE(list->verticalScrollBar(), nullptr);
    GameObject* bar = list->verticalScrollBar()->gameObject();
    EXPECT_EQ(bar->name(), "GridListScrollBarV");
    // The bar hangs under the window, not the list, so its position is in window coordinates: the
    // list's own x of 10 plus half of the 400 clip width.
    EXPECT_EQ(bar->parent(), wnd);
    EXPECT_FLOAT_EQ(bar->transform()->localPosition().x, 10 + 200);
    EXPECT_FLOAT_EQ(bar->transform()->localPosition().y, 20);
    EXPECT_EQ(wnd->findChildExact("GridListScrollBarH"), nullptr);
}

TEST_F(GridListTest, SetListMakesOneNumberedCellPerValue) {
    list->setList(values(3));
    ASSERT_EQ(list->childList().size(), 3u);
    std::vector<std::string> names;
    std::vector<int> depths;
    for (auto& c : list->childList()) {
        names.push_back(c->name());
        depths.push_back(c->findComponent<engine::ui::UIWidget>()->depth());
        auto* cell = c->findComponent<GridCell>();
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->scrollView(), list);
    }
    // Numbers go up by two per cell, the name taking the even one and the widget depth the odd one
    // after it: cell 2 is named 5100 + 2 * 2 = 5104 and has depth 5105.
    EXPECT_THAT(names, ElementsAre("GridListCell_5100", "GridListCell_5102", "GridListCell_5104"));
    EXPECT_THAT(depths, ElementsAre(5101, 5103, 5105));
    EXPECT_EQ(list->childList()[2]->findComponent<GridCell>()->index(), 2);
    // One cell height of 80 below the first, as y grows upwards and there is one cell per line.
    EXPECT_FLOAT_EQ(list->childList()[1]->transform()->localPosition().y, -80);

    // A new list replaces every cell; an empty one leaves none.
    GameObject* old = list->childList()[0].get();
    // Old cells must leave the grid within the call, with no frame in between. The raw pointer is
    // read afterwards, so this check relies on the object not being freed inside setList.
    list->setList({});
    EXPECT_TRUE(list->childList().empty());
    EXPECT_EQ(old->parent(), nullptr);
    EXPECT_EQ(list->gridObject()->childCount(), 0u);
}

TEST_F(GridListTest, AListWithoutACellTemplateFailsAtCreationAfterItsSetUp) {
    // Capture has to be on before AddComponent, because creation and its error message happen
    // inside that call.
    engine::Console::setCapture(true);
    GameObject* go = GameObject::Create("plain", wndLayer());
    auto* bare = go->AddComponent<GridList>();
    EXPECT_TRUE(engine::Console::contains("GridCellType cannot be null"));
    EXPECT_NE(bare->gridObject(), nullptr);
    EXPECT_NE(go->findComponent<engine::ui::BoxCollider>(), nullptr);
    bare->setList(values(2));
    EXPECT_TRUE(bare->childList().empty());
    engine::Console::setCapture(false);
}

} // namespace
} // namespace kt::testing
