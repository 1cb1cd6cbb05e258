/*
 * Checks the window base classes: panel depths, the tutorial calls on opening, the colliders that
 * catch taps, the background, one-time set-up, and the title bar. Some tests open a registered
 * window through the window manager; others build one straight from a fixture prefab and add the
 * component themselves. Loads, closing and teardown take effect over frames, so the tests run
 * frames between an action and its check.
 */
#include "core/Global.h"
#include "core/assets/PathManager.h"
#include "defs/WndNameDefine.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"
#include "ui/tests/UiTestSupport.h"

#include <gmock/gmock.h>

namespace kt::testing {
namespace {

using engine::GameObject;
using engine::ui::BoxCollider;
using engine::ui::UIPanel;
using engine::ui::UIWidget;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Interface units to screen pixels on the 1136 x 640 test screen.
engine::Vector2 px(float x, float y) {
    return {568.0f + x, 320.0f + y};
}

class BaseWndTest : public WndTest {
protected:
    // The framework's own windows are the test fixture's window, whatever name they open under:
    // these tests place taps on its widgets.
    void SetUp() override {
        WndTest::SetUp();
        assets->shipped = false;
    }
    // Press and release are in separate frames, so that each is processed on its own.
    void tap(engine::Vector2 at) {
        engine::ui::TouchInput::touchDown(1, at);
        frame();
        engine::ui::TouchInput::touchUp(1, at);
        frame();
    }
    GameObject* instance(const std::string& fixture) {
        auto t = engine::PrefabIO::parse(fixture, readFixture(fixture)).value();
        // Keeps the parsed template referenced for as long as the fixture lives.
        held.push_back(t);
        return engine::Instantiate(t.get(), wndLayer());
    }
    std::vector<engine::AssetRef<GameObject>> held;
};

TEST_F(BaseWndTest, SetDepthNumbersEveryPanelUpwardInTheOrderOfTheirDepths) {
    GameObject* go = instance("ThreePanelWnd.prefab");
    auto* w = go->AddComponent<TestWnd>();
    EXPECT_EQ(w->getDepth(), BaseWnd::UNSOER_DEPTH);
    // Numbering starts at 41 and follows the panels' former order: list 41, tab 42, the window's
    // own panel 43. getDepth then gives 44, the next free depth.
    w->setDepth(41);
    EXPECT_EQ(go->findComponent<UIPanel>()->depth(), 43);
    EXPECT_EQ(go->findChild("list")->findComponent<UIPanel>()->depth(), 41);
    EXPECT_EQ(go->findChild("tab")->findComponent<UIPanel>()->depth(), 42);
    EXPECT_EQ(w->getDepth(), 44);
}

// Opens one window of each kind and compares the tutorial calls made, in order. It also checks the
// outside collider, which is named after the window with "box" added; GuideWnd alone has none.
TEST_F(BaseWndTest, CompletedOpenMakesTheTutorialCallOfEachKindOfWindow) {
    struct Case {
        const char* name;
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {"GuideWnd", {}},
        {"common_dialog", {"guide.stop"}},
        {"top_dialog", {"guide.hide"}},
        {"TaskWnd", {}},
        {"CollegeWnd", {"guide.next", "guide.hide"}},
        {"ExplainTip", {"guide.next"}},
    };
    for (const Case& c : cases) {
        registerWnd(c.name);
        calls->clear();
        TestWnd* w = openShown(c.name);
        ASSERT_NE(w, nullptr) << c.name;
        std::vector<std::string> made;
        for (auto& call : callsLike("guide.")) {
            // The position fix runs on a delay and could fall into any case's list, so it is left
            // out here and checked on its own below.
            if (call != "guide.adjust") {
                made.push_back(call);
            }
        }
        EXPECT_EQ(made, c.calls) << c.name;
        GameObject* box = w->gameObject()->findChildExact(std::string(c.name) + "box");
        EXPECT_EQ(box != nullptr, std::string(c.name) != "GuideWnd") << c.name;
    }
    // The position fix comes 0.01 s later, from the run's own behaviour, even when the window
    // has closed by then.
    frames(3);
    // Lets the fixes still pending from the cases above run out, then clears them, so that the one
    // seen below belongs to LoginBg.
    calls->clear();
    registerWnd("LoginBg");
    pw->open("LoginBg", {});
    frames(2);
    ASSERT_NE(pw->getWndByname("LoginBg"), nullptr);
    pw->hide("LoginBg", {});
    EXPECT_THAT(callsLike("guide.adjust"), IsEmpty());
    frames(2);
    EXPECT_THAT(callsLike("guide.adjust"), ElementsAre("guide.adjust"));
}

TEST_F(BaseWndTest, ClickOutsideColliderCoversThreeScreensBelowTheWindowsWidgets) {
    registerWnd("ExplainTip");
    TestWnd* w = openShown("ExplainTip");
    GameObject* box = w->gameObject()->findChildExact("ExplainTipbox");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->layer(), BaseWnd::UI_LAYER);
    // Below the window's own widgets, so a tap on one of them reaches the widget and not this
    // collider.
    EXPECT_EQ(box->findComponent<UIWidget>()->depth(), -10);
    auto* col = box->findComponent<BoxCollider>();
    EXPECT_TRUE(col->isTrigger());
    EXPECT_EQ(col->size().x, 3 * 1136.0f);
    EXPECT_EQ(col->size().y, 3 * 640.0f);
    EXPECT_EQ(w->bgCollider.get(), box);
}

TEST_F(BaseWndTest, ATapOutsideClosesOnlyListedWindowsThatMayClose) {
    registerWnd("RoleInfoWnd"); // closes on an outside tap
    registerWnd("ExplainTip");  // does not
    TestWnd* w = openShown("RoleInfoWnd");
    // A tap on the window's own button is not outside.
    tap(px(100, 50));
    EXPECT_EQ(closes["RoleInfoWnd"], 0);

    // The same tap outside is tried under three conditions: canClose off, a tutorial step running,
    // and neither. Only the last may close the window.
    w->canClose = false;
    tap(px(-400, -250));
    EXPECT_EQ(closes["RoleInfoWnd"], 0);
    w->canClose = true;
    services->guiding = true;
    tap(px(-400, -250));
    EXPECT_EQ(closes["RoleInfoWnd"], 0);
    services->guiding = false;
    tap(px(-400, -250));
    EXPECT_EQ(closes["RoleInfoWnd"], 1);

    openShown("ExplainTip");
    tap(px(-400, -250));
    EXPECT_EQ(closes["ExplainTip"], 0);
}

// The button spans x 0 to 200 and y 10 to 90, the outside collider's widget -50 to 50 both ways.
// The left edge is -50, the top 90, and the largest sizes are 200 and 100. The centre is therefore
// at -50 + 100 = 50 and 90 - 50 = 40. The box is not the union of the two, which would be 250 x
// 140.
TEST_F(BaseWndTest, OwnSizeColliderTakesTheLeftmostTopmostCornerAndTheLargestSizes) {
    registerWnd("BoxWnd");
    TestWnd* w = openShown("BoxWnd");
    GameObject* self = w->gameObject()->findChildExact("BoxWndselfbox");
    ASSERT_NE(self, nullptr);
    // The button (200 x 80 at 100, 50) and the outside collider's own 100 x 100 widget at 0, 0.
    EXPECT_EQ(self->transform()->localPosition(), engine::Vector3(50, 40, 0));
    EXPECT_EQ(self->findComponent<BoxCollider>()->size(), engine::Vector3(200, 100, 0));
    // One above the outside collider's -10, so that a tap on the window's own area meets this box
    // first.
    EXPECT_EQ(self->findComponent<UIWidget>()->depth(), -9);
    EXPECT_EQ(w->m_bgwCollider.get(), self->findComponent<UIWidget>());
}

// A window that asks for a full-screen background. The flags are set in the constructor, so they
// hold before the component does any work.
class BgWnd : public TestWnd {
public:
    BgWnd() {
        needBg = true;
        isFullBg = true;
    }
};

TEST_F(BaseWndTest, BackgroundIsAtLeast1136WideAndFinishesLoadingOnce) {
    const std::string bgPath = Global::use<PathManager>().getWndPrefabPath("UIbg").front();
    assets->fixtures[bgPath] = "UIbg.prefab";
    auto* root = rootGo->findComponent<engine::ui::UIRoot>();
    root->setScalingStyle(engine::ui::UIRoot::Scaling::Flexible);
    engine::ui::Screen::setSize(1000, 1000);
    UIScreen::Instance().adjustUIScale(root);
    // Guards the set-up: the screen must be narrower than 1136 units, or the minimum width below
    // would prove nothing.
    ASSERT_EQ(UIScreen::Instance().getScreenW(), 1000);

    GameObject* go = instance("Wnd.prefab");
    auto* w = go->AddComponent<BgWnd>();
    // The window does not count as loaded until its background has arrived.
    EXPECT_EQ(w->loadFins, 0);
    EXPECT_FALSE(w->IsFinTrigger());
    frames(2);
    ASSERT_TRUE(w->bg);
    EXPECT_EQ(w->bg->parent(), Global::use<UIManager>().wndBgLayer.get());
    auto* sp = w->bg->findComponent<engine::ui::UISprite>();
    // The 1000-unit screen is widened to the 1136 minimum, while the height follows the screen.
    EXPECT_EQ(sp->width(), 1136);
    EXPECT_EQ(sp->height(), 1000);
    EXPECT_EQ(w->bg->findComponent<BoxCollider>()->size(), engine::Vector3(1136, 1000, 1));
    EXPECT_EQ(w->bg->findChild("UIbg1")->findComponent<engine::ui::UISprite>()->height(), 925);
    EXPECT_EQ(w->loadFins, 1);

    // These references become empty when their objects are destroyed, which the checks after the
    // next frame rely on.
    engine::Ref<GameObject> bg = w->bg;
    engine::Ref<BaseWnd> self(w);
    w->toDestory();
    EXPECT_TRUE(w->IsDestory());
    // Teardown detaches the background and releases its path at once; the objects themselves go in
    // the next frame.
    EXPECT_EQ(bg->parent(), nullptr);
    EXPECT_THAT(assets->releasedNames, ElementsAre(bgPath));
    frame();
    EXPECT_FALSE(bg);
    EXPECT_FALSE(self);

    // Torn down before its background arrives: the background is let go at once.
    assets->releasedNames.clear();
    // The load was already requested when the window is torn down, so the background arrives with
    // no window to take it.
    auto* late = instance("Wnd.prefab")->AddComponent<BgWnd>();
    late->toDestory();
    frames(2);
    EXPECT_THAT(assets->releasedNames, ElementsAre(bgPath));
    EXPECT_EQ(Global::use<UIManager>().wndBgLayer->childCount(), 0u);
}

// Counts the set-up and fill steps. Its CloseWnd ignores the name it is given and passes on
// `closeName`, so a test can choose which window, or none, is closed.
class CountingWnd : public NewBaseWnd {
public:
    int grids = 0, events = 0, fills = 0;
    std::string closeName;
    void initGrid() override { ++grids; }
    void registEvent() override {
        ++events;
        NewBaseWnd::registEvent();
    }
    void initWnd() override { ++fills; }
    void CloseWnd(const std::string&) override { NewBaseWnd::CloseWnd(closeName); }
};

TEST_F(BaseWndTest, NewBaseWndSetsUpOnceAndItsCloseButtonClosesTheNamedWindow) {
    pw->registFunc(
        "ExplainTip",
        [this](const std::vector<GameObject*>& objs, const Args&) -> BaseWnd* {
            auto* w = engine::Instantiate(objs.at(0), wndLayer())->AddComponent<CountingWnd>();
            // The button has to be assigned before the first setData, because that call runs the
            // set-up.
            w->m_closeBtn = w->gameObject()->findChild("btn")->findComponent<engine::ui::UIButton>();
            w->closeName = "ExplainTip";
            return w;
        },
        [this](const Args&) { ++closes["ExplainTip"]; });
    pw->open("ExplainTip", {});
    frames(3);
    auto* w = static_cast<CountingWnd*>(pw->getWndByname("ExplainTip"));
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->hasSetUp()) << "open, but no data yet";
    // The first data sets the window up, which fills it: once.
    w->setData({});
    EXPECT_TRUE(w->hasSetUp());
    EXPECT_EQ(w->grids, 1);
    EXPECT_EQ(w->events, 1);
    EXPECT_EQ(w->fills, 1);
    // Later data only fills the window again; grids and events are not set up a second time, which
    // would register the handlers twice.
    w->setData({});
    EXPECT_EQ(w->grids, 1);
    EXPECT_EQ(w->fills, 2);

    // A finger that slides off the close button presses nothing: no sound, no close.
    w->closeName = "ExplainTip";
    // The drag ends 80 units away from the button, so the release is no press.
    ASSERT_TRUE(drag(w->m_closeBtn->gameObject(), {0, 80}));
    EXPECT_TRUE(callsLike("sound").empty());
    EXPECT_EQ(closes["ExplainTip"], 0);
    // The base alone, with the empty name, only plays the sound.
    w->closeName.clear();
    tap(px(100, 50));
    EXPECT_THAT(callsLike("sound"), ElementsAre("sound back.mp3"));
    EXPECT_EQ(closes["ExplainTip"], 0);
    w->closeName = "ExplainTip";
    tap(px(100, 50));
    EXPECT_EQ(closes["ExplainTip"], 1);
}

// A key with no text clears the label, so "old" becomes empty. A label with no key in the list is
// left as it is.
TEST_F(BaseWndTest, FixedLabelsTakeTheirLanguageTexts) {
    GameObject* go = instance("Wnd.prefab");
    auto* w = go->AddComponent<CountingWnd>();
    auto* a = GameObject::Create("a", go)->AddComponent<engine::ui::UILabel>();
    auto* b = GameObject::Create("b", go)->AddComponent<engine::ui::UILabel>();
    b->setText("old");
    w->initFixLb({a, b}, {"Common_Receive_Str", "Missing_key"});
    EXPECT_EQ(a->text(), "Receive");
    EXPECT_EQ(b->text(), "");
    w->initFixLb({a}, {});
    EXPECT_EQ(a->text(), "Receive");
}

TEST_F(BaseWndTest, FindChildSearchesDepthFirstBelowTheRoot) {
    GameObject* root = GameObject::Create("btn");
    GameObject* x = GameObject::Create("x", root);
    GameObject* deep = GameObject::Create("btn", x);
    // A direct child of the root with the same name, created after `x`. The search goes to the
    // bottom of `x` first, so it returns `deep`; the root itself is not matched, though it has the
    // name too.
    GameObject::Create("btn", root);
    EXPECT_EQ(BaseWnd::findChild(root, "btn"), deep);
    EXPECT_EQ(BaseWnd::findChild(root, ""), nullptr);
    EXPECT_EQ(BaseWnd::findChild(nullptr, "btn"), nullptr);
    EXPECT_EQ(BaseWnd::findChild(root, "none"), nullptr);
}

// Records the arguments that the title bar passes on, with the flag as 1 or 0.
class TestTopTitle : public TopTitleBase {
public:
    std::vector<int32_t> args;
    void setResType(int32_t a, int32_t b, int32_t c, bool undo, int32_t edge) override {
        args = {a, b, c, undo ? 1 : 0, edge};
    }
};

TEST_F(BaseWndTest, TitleBarSetsItselfUpOnFirstUse) {
    // Set before the first use, because the title bar makes its resource display through this
    // factory.
    Services<UIFactories>::get().topTitle = [](GameObject& go) { return go.AddComponent<TestTopTitle>(); };
    GameObject* go = engine::Instantiate(pw->p_wndtitleGo.get(), wndLayer());
    auto* title = go->AddComponent<BaseWndTitle>();
    // No set-up call comes first: setResType has to find the label, the button and the resource
    // node before it can pass its values on.
    title->setResType(3, 4, 0);
    ASSERT_TRUE(title->m_init);
    EXPECT_EQ(title->p_titleLb.get(), go->findChild("titleLb")->findComponent<engine::ui::UILabel>());
    EXPECT_EQ(title->p_closeBtn.get(), go->findChild("closebgsp/btnClose")->findComponent<engine::ui::UIButton>());
    auto* res = go->findChild("buyform/BuyTitleTwo")->findComponent<TestTopTitle>();
    ASSERT_NE(res, nullptr);
    // The two arguments left out above arrive as false and 0.
    EXPECT_THAT(res->args, ElementsAre(3, 4, 0, 0, 0));
}

} // namespace
} // namespace kt::testing
