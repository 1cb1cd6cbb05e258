// The developer test windows in the running client on the shipped layouts, loaded with blank mode
// off so that a node the layout lacks fails: nothing opens the test window by name, and made by
// the manager's own open function it lists fifty items and fifteen hand-made cells; the tween pair
// and the drag behave as a player's presses and drags make them.
#include "core/assets/PathManager.h"
#include "defs/AttrKeyDefine.h"
#include "defs/WndNameDefine.h"
#include "engine/Prefab.h"
#include "engine/ui/PlayerTap.h"
#include "engine/ui/TouchInput.h"
#include "engine/ui/Tweens.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIScrollView.h"
#include "features/settings/Testmanager.h"
#include "tools/peer/testing/ClientHarness.h"
#include "ui/grid/QVGridList.h"
#include "ui/root/UIManager.h"
#include "ui/windows/PopWindowManager.h"
#include "world/data/BaseData.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace kt {
namespace test_windows_test {

using engine::GameObject;
using engine::ui::TouchInput;

class TestWindowsTest : public testing::ClientHarness {
protected:
    void SetUp() override {
        ClientHarness::SetUp();
        useShippedContent();
    }
    void TearDown() override {
        engine::PrefabIO::setBlankMode(true);
        ClientHarness::TearDown();
    }
    // The test window made as the manager's open function makes it, on its shipped layout; with
    // `strictUntilCells` blank mode stays off until the test turns it on again, so that the cell
    // template the window loads must be shipped too.
    TestWnd* makeTestWnd(bool strictUntilCells = false) {
        // The log-in's pop-ups (the announcements) close first, so that a touch reaches the window.
        Global::use<PopWindowManager>().hideAll();
        for (int i = 0; i < 10; ++i) {
            frame();
        }
        const std::vector<std::string> paths = PathManager::Instance()->getWndPrefabPath(WndNameDefine::TEST_WND);
        EXPECT_FALSE(paths.empty());
        engine::PrefabIO::setBlankMode(false);
        std::vector<AssetObject> got;
        bool done = false;
        Services<UIAssets>::call("interface assets", &UIAssets::getResources, paths,
                                 [&](const std::vector<AssetObject>& objs) {
                                     got = objs;
                                     done = true;
                                 });
        if (!runUntil([&] { return done; }) || got.empty() || !got[0]) {
            ADD_FAILURE() << "the test window's layout did not load";
            return nullptr;
        }
        std::vector<GameObject*> objs;
        for (const auto& o : got) {
            objs.push_back(dynamic_cast<GameObject*>(o.get()));
        }
        auto* wnd = dynamic_cast<TestWnd*>(Global::use<Testmanager>().openLoginWnd(objs, {}));
        if (!strictUntilCells) {
            engine::PrefabIO::setBlankMode(true);
        }
        return wnd;
    }
    static engine::Vector2 at(const GameObject* go) { return engine::ui::UICamera::screenPointOf(go); }
    static std::string nameOf(const GridData& d) {
        auto bag = d.as<World::BaseData>();
        return bag ? bag->getValueString(AttrKeyDefine::ATTR_NAME).value_or("") : "(none)";
    }
};

TEST_F(TestWindowsTest, NothingOpensTheTestWindowByName) {
    ASSERT_TRUE(bootToWorld()) << trace();
    ASSERT_TRUE(Global::get<Testmanager>()) << "the package's developer mode makes the test manager";
    const size_t before = logText().size();
    Global::use<PopWindowManager>().open(WndNameDefine::TEST_WND, {});
    frame();
    EXPECT_FALSE(pw->isOpen(WndNameDefine::TEST_WND));
    EXPECT_FALSE(Global::use<Testmanager>().m_testWnd);
    EXPECT_NE(logText().find("window handlers unregister  wndName=TestWnd", before), std::string::npos)
        << logText().substr(before);
}

TEST_F(TestWindowsTest, TheTestWindowListsFiftyItemsAndFifteenCellsHighestFirst) {
    ASSERT_TRUE(bootToWorld()) << trace();
    TestWnd* wnd = makeTestWnd(true);
    ASSERT_TRUE(wnd);
    EXPECT_EQ(Global::use<Testmanager>().m_testWnd.get(), wnd);
    EXPECT_TRUE(wnd->m_closeBtn && wnd->m_sprite && wnd->m_scrollView && wnd->m_uiGrid && wnd->m_content);

    const QVGridList* list = wnd->m_gridList.get();
    ASSERT_TRUE(list);
    EXPECT_EQ(list->direction, QVGridList::ScrollDirection::HORIZONTAL);
    EXPECT_EQ(list->cellW, 150);
    EXPECT_EQ(list->cellH, 110);
    EXPECT_EQ(list->colNum, 1);
    EXPECT_EQ(list->rowNum, 1);
    EXPECT_EQ(list->m_width, 452.0f);
    EXPECT_EQ(list->m_height, 800.0f);
    EXPECT_NEAR(static_cast<float>(list->changePageDis) * list->uiScale(), 50.0f, 1.0f);
    ASSERT_TRUE(list->getDatas());
    ASSERT_EQ(list->getDatas()->size(), 50u);
    EXPECT_EQ(nameOf(list->getDatas()->front()), "name0");
    EXPECT_EQ(nameOf(list->getDatas()->back()), "name49");

    const float scrollY = wnd->m_scrollView->transform()->localPosition().y;
    ASSERT_TRUE(runUntil([&] { return wnd->m_cells.size() == 15u; })) << trace();
    engine::PrefabIO::setBlankMode(true);
    ASSERT_TRUE(wnd->m_cellTemplate);
    EXPECT_FALSE(wnd->m_cellTemplate->isBlank());
    frame();
    // The toolkit grid lays the cells out highest index first, each dragging the scroll view.
    const std::vector<GameObject*> order = wnd->m_uiGrid->getChildList();
    ASSERT_EQ(order.size(), 15u);
    for (size_t i = 0; i < order.size(); ++i) {
        const auto* cell = order[i]->findComponent<TestCell>();
        ASSERT_TRUE(cell);
        EXPECT_EQ(cell->index, static_cast<int32_t>(14 - i));
        ASSERT_TRUE(cell->m_nameLab && cell->m_btnSure && cell->m_sprite);
        EXPECT_EQ(cell->m_nameLab->text(), "name" + std::to_string(cell->index));
        const auto* drag = order[i]->findComponent<engine::ui::UIDragScrollView>();
        EXPECT_TRUE(drag && drag->scrollView() == wnd->m_scrollView.get());
    }
    EXPECT_GT(order[0]->transform()->localPosition().y, order[1]->transform()->localPosition().y);
    EXPECT_FLOAT_EQ(wnd->m_scrollView->transform()->localPosition().y, scrollY + 200.0f);

    // A cell's button says which cell it is: the first cell whose button shows on the screen.
    const auto shown = std::find_if(wnd->m_cells.begin(), wnd->m_cells.end(), [](const auto& cell) {
        return cell && engine::ui::PlayerTap::aim(cell->m_btnSure.get()).lands;
    });
    ASSERT_NE(shown, wnd->m_cells.end());
    const size_t before = logText().size();
    tap((*shown)->m_btnSure.get());
    EXPECT_NE(logText().find("---->onClockSure" + std::to_string((*shown)->index), before), std::string::npos)
        << logText().substr(before);
}

TEST_F(TestWindowsTest, TheTweenPairOpensAndShutsOnEachPress) {
    ASSERT_TRUE(bootToWorld()) << trace();
    TestWnd* wnd = makeTestWnd();
    ASSERT_TRUE(wnd);
    GameObject* node = wnd->gameObject()->findChild("tween");
    ASSERT_TRUE(node);
    auto* tween = node->AddComponent<TestTween>();
    ASSERT_TRUE(tween->m_isinit && tween->m_topTween && tween->m_bottomTween && tween->m_button);
    GameObject* top = tween->m_topTween->gameObject();
    GameObject* bottom = tween->m_bottomTween->gameObject();
    const engine::Vector3 topShut = top->transform()->localPosition();
    const engine::Vector3 bottomShut = bottom->transform()->localPosition();

    struct Step {
        bool open;
        engine::Vector3 top, bottom;
    };
    const Step steps[] = {{true, tween->m_topTween->to, tween->m_bottomTween->to},
                          {false, topShut, bottomShut},
                          {true, tween->m_topTween->to, tween->m_bottomTween->to}};
    for (const Step& s : steps) {
        tap(tween->m_button.get());
        EXPECT_EQ(tween->m_isopen, s.open);
        for (int i = 0; i < 20; ++i) {
            frame(50);
        }
        EXPECT_EQ(top->transform()->localPosition(), s.top) << s.open;
        EXPECT_EQ(bottom->transform()->localPosition(), s.bottom) << s.open;
    }
    EXPECT_NE(tween->m_topTween->to, topShut) << "the layout's tween moves nothing";
}

TEST_F(TestWindowsTest, ADragLandsOnTheTaggedPlaceAndGoesBackFromAnywhereElse) {
    ASSERT_TRUE(bootToWorld()) << trace();
    TestWnd* wnd = makeTestWnd();
    ASSERT_TRUE(wnd);
    GameObject* item = wnd->gameObject()->findChild("dragItem");
    GameObject* place = wnd->gameObject()->findChild("dropBox");
    ASSERT_TRUE(item && place);
    ASSERT_EQ(place->tag(), TestDrag::CONTAINER_TAG);
    auto* drag = item->AddComponent<TestDrag>();
    place->AddComponent<TestContainer>();
    GameObject* home = item->parent();
    const engine::Vector3 start = item->transform()->localPosition();
    frame();

    auto dragTo = [&](engine::Vector2 to) {
        const engine::Vector2 from = at(item);
        TouchInput::touchDown(1, from);
        frame();
        for (int i = 1; i <= 4; ++i) {
            TouchInput::touchMove(1, from + (to - from) * (static_cast<float>(i) / 4.0f));
            frame();
            if (i == 1) {
                // While it moves it hangs on the message layer.
                EXPECT_EQ(item->parent(), Global::use<UIManager>().msgLayer.get());
            }
        }
        TouchInput::touchUp(1, to);
        frame();
    };
    // Dropped on the window's empty middle: back where it started.
    dragTo(at(wnd->gameObject()));
    EXPECT_FALSE(drag->isDragging());
    EXPECT_EQ(item->parent(), home);
    EXPECT_EQ(item->transform()->localPosition(), start);

    dragTo(at(place));
    EXPECT_EQ(item->parent(), place);
    EXPECT_EQ(item->transform()->localPosition(), engine::Vector3());
    EXPECT_EQ(drag->origionpos, start);
}

} // namespace test_windows_test
} // namespace kt
