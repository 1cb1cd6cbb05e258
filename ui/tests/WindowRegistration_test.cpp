/*
 * Drives registerWindow through whole open and close cycles: a window class is tied to a layer and
 * to a member of a manager singleton, then opened and hidden by name while frames are run. The
 * tests look at the manager's slot after an open, after a close, with the manager gone and with a
 * layout that fails to load. They share one window name and one manager class, so the manager must
 * not outlive a test.
 */
#include "ui/tests/UiTestSupport.h"
#include "ui/windows/WindowRegistration.h"

#include <gtest/gtest.h>

namespace kt::testing {
namespace {

// A name on none of the framework's lists.
constexpr const char* kDemo = "ExplainTip";

class DemoWnd : public BaseWnd {
public:
    std::string shown;
};

// A feature manager that keeps its open window.
class DemoManager : public BaseManager<DemoManager> {
public:
    engine::Ref<DemoWnd> m_demoWnd;
    engine::Ref<BaseWnd> m_anyWnd;
};

class WindowRegistrationTest : public WndTest {
protected:
    void TearDown() override {
        // Goes before the base tear-down, so the next test starts with a fresh manager and empty
        // slots.
        DemoManager::dropInstance();
        WndTest::TearDown();
    }
    void closeAndSettle(const char* name) {
        pw->hide(name, {});
        frames(12);
    }
};

TEST_F(WindowRegistrationTest, TheOpenFillsTheManagersSlotUnderItsLayerAndTheCloseEmptiesIt) {
    auto mgr = DemoManager::Instance();
    WindowCalls<DemoWnd> calls;
    calls.opened = [](DemoWnd& w, const Args& list) { w.shown = argAt<std::string>(list, 0, ""); };
    ASSERT_TRUE(registerWindow<DemoWnd>(kDemo, WindowLayer::PopWnd, &DemoManager::m_demoWnd, std::move(calls)));
    EXPECT_FALSE(registerWindow<DemoWnd>(kDemo, WindowLayer::Wnd, &DemoManager::m_demoWnd)); // once per name

    pw->open(kDemo, {std::string("hello")});
    frames(3);
    ASSERT_TRUE(mgr->m_demoWnd);
    EXPECT_EQ(pw->getWndByname(kDemo), mgr->m_demoWnd.get());
    EXPECT_EQ(mgr->m_demoWnd->shown, "hello"); // the arguments reach the window before it is handed back
    EXPECT_EQ(mgr->m_demoWnd->gameObject()->parent(), Global::use<UIManager>().popWndLayer.get());

    // A second reference beside the manager's slot: the slot could be emptied while the window
    // lived on, and this one reads false only when the window itself is gone.
    engine::Ref<DemoWnd> opened = mgr->m_demoWnd;
    closeAndSettle(kDemo);
    EXPECT_FALSE(mgr->m_demoWnd);
    EXPECT_FALSE(opened); // torn down
    EXPECT_FALSE(pw->isOpen(kDemo));
}

TEST_F(WindowRegistrationTest, ASlotOfTheBaseTypeHoldsTheWindowAndNothingOpensOnceTheManagerIsGone) {
    ASSERT_TRUE(registerWindow<DemoWnd>(kDemo, WindowLayer::Wnd, &DemoManager::m_anyWnd));
    auto mgr = DemoManager::Instance();
    pw->open(kDemo, {});
    frames(3);
    ASSERT_TRUE(mgr->m_anyWnd);
    // The slot only knows the base type, so the cast shows that the registered class was created.
    EXPECT_NE(dynamic_cast<DemoWnd*>(mgr->m_anyWnd.get()), nullptr);
    EXPECT_EQ(mgr->m_anyWnd->gameObject()->parent(), wndLayer());
    closeAndSettle(kDemo);
    EXPECT_FALSE(mgr->m_anyWnd);

    mgr->doClean();
    mgr.reset();
    // Counted before the open, so a layout copy made and then abandoned would show as a
    // difference.
    const size_t children = wndLayer()->childCount();
    pw->open(kDemo, {});
    frames(3);
    EXPECT_FALSE(pw->isOpen(kDemo));
    EXPECT_EQ(wndLayer()->childCount(), children) << "no copy of the layout is left behind";
    EXPECT_FALSE(DemoManager::hasInstance()) << "the open does not make the manager";
}

TEST_F(WindowRegistrationTest, ALayoutThatDidNotLoadOpensNothing) {
    auto mgr = DemoManager::Instance();
    ASSERT_TRUE(registerWindow<DemoWnd>(kDemo, WindowLayer::Wnd, &DemoManager::m_demoWnd));
    // While held, the request stays in pending, which gives time to mark its paths as failing
    // before it is answered.
    assets->hold = true;
    pw->open(kDemo, {});
    frame();
    ASSERT_FALSE(assets->pending.empty());
    for (const std::string& path : assets->pending.back().names) {
        assets->failing.insert(path);
    }
    assets->hold = false;
    frames(3);
    EXPECT_FALSE(mgr->m_demoWnd);
    EXPECT_FALSE(pw->isOpen(kDemo));
    EXPECT_NE(logText().find("window ExplainTip: its layout did not load"), std::string::npos);
}

} // namespace
} // namespace kt::testing
