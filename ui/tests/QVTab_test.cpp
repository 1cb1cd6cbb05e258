/*
 * Checks three tab bars by tapping real buttons and reading back events, the current index and
 * each button's look. QVTab and QVIconTab are plain objects given their buttons through addBtn;
 * QVTabbar is a component that gathers buttons from its children. In the first two, the owner
 * listens to OnTabChange and calls OnSetSelected to settle the looks. The three differ in what
 * they do with a disabled tab and with the current tab's button, so an expectation for one must
 * not be carried over to another.
 */
#include "ui/widgets/QVIconTab.h"
#include "ui/widgets/QVTab.h"
#include "ui/widgets/QVTabbar.h"

#include "defs/ColorDefine.h"
#include "engine/Console.h"
#include "engine/Instantiate.h"
#include "ui/tests/WidgetTestSupport.h"
#include "ui/widgets/TabSupport.h"

#include <gtest/gtest.h>

namespace kt {
namespace {

using engine::GameObject;
using engine::ui::TouchInput;
using engine::ui::UIButton;
using engine::ui::UILabel;
using engine::ui::UISprite;

class TabTest : public testing::WidgetTest {
protected:
    // The buttons stand 150 apart, from x = -300, so that a tap reaches just one of them.
    std::vector<UIButton*> buttons(int n, GameObject* parent = nullptr) {
        std::vector<UIButton*> out;
        for (int i = 0; i < n; ++i) {
            std::string name = "tab" + std::to_string(i);
            out.push_back(touchable<UIButton>(name.c_str(), {-300.0f + 150.0f * i, 0, 0}, parent));
        }
        return out;
    }
    std::vector<std::string> events;
};

TEST_F(TabTest, ASwitchedOffTabRaisesOnlyItsOwnEventAtPressReleaseAndClick) {
    QVTab tab;
    auto b = buttons(3);
    for (auto* x : b) {
        tab.addBtn(x);
    }
    tab.OnTabChange.add([&](int32_t i) { events.push_back("change " + std::to_string(i)); });
    tab.OnTabPress.add([&](int32_t i, bool p) { events.push_back("press " + std::to_string(i) + (p ? "+" : "-")); });
    tab.OnDisableTabClick.add([&](int32_t i) { events.push_back("disabled " + std::to_string(i)); });
    tab.SetCrtTabIndex(0);
    EXPECT_FALSE(b[0]->isEnabled());
    tab.SetDisableIndex(2);
    EXPECT_TRUE(b[2]->isEnabled()) << "only the current tab's button is switched off";
    events.clear();

    tap(b[2]->gameObject());
    // A tap is a press, a release and a click, and each of the three is turned into the disabled
    // event. No press or change event comes through and the current tab stays at 0.
    EXPECT_EQ(events, (std::vector<std::string>{"disabled 2", "disabled 2", "disabled 2"}));
    EXPECT_EQ(tab.Crtindex(), 0);

    events.clear();
    tap(b[1]->gameObject());
    EXPECT_EQ(events, (std::vector<std::string>{"press 1+", "press 1-", "change 1"}));
    EXPECT_EQ(tab.Crtindex(), 1);
    // The press already made tab 1 current, so the click re-enabled tab 1 rather than tab 0;
    // the owner's selection gives every other tab its button back.
    EXPECT_FALSE(b[0]->isEnabled());
    EXPECT_FALSE(b[1]->isEnabled());
    tab.OnSetSelected(1, "sel", "norm");
    EXPECT_TRUE(b[0]->isEnabled());

    // Disabling the current tab leaves no current tab and switches its button off.
    tab.SetDisableIndex(1);
    EXPECT_EQ(tab.Crtindex(), -1);
    EXPECT_FALSE(b[1]->isEnabled());
    tab.ResetDisableIndex(1);
    EXPECT_TRUE(tab.disableTabs == std::vector<int32_t>{2});
    EXPECT_FALSE(b[1]->isEnabled()) << "the button's state is left as it is";
    // Index 7 has no tab and 2 is already listed, so neither call adds an entry.
    tab.SetDisableIndex(7);
    tab.SetDisableIndex(2);
    EXPECT_TRUE(tab.disableTabs == std::vector<int32_t>{2});
}

TEST_F(TabTest, QVTabSelectionSwapsSpritesAndAnUnknownObjectLeavesNoTab) {
    QVTab tab;
    auto b = buttons(2);
    for (auto* x : b) {
        tab.addBtn(x);
    }
    tab.SetCrtTabIndex(1);
    tab.OnSetSelected(1, "sel", "norm");
    EXPECT_EQ(b[1]->normalSprite(), "sel");
    EXPECT_EQ(b[0]->normalSprite(), "norm");
    EXPECT_FALSE(b[1]->isEnabled());
    EXPECT_EQ(tab.Crtindex(), 1);
    // There are two tabs, so index 2 is one past the end and the sprites stay as they were.
    tab.OnSetSelected(2, "x", "y");
    EXPECT_EQ(b[0]->normalSprite(), "norm");

    int changes = 0;
    tab.OnTabChange.add([&](int32_t) { ++changes; });
    // An object that is no tab still ends the current selection: the index becomes -1 and the old
    // button is switched on again, but no change is announced.
    tab.OnTabClick(child(layer, "stranger"));
    EXPECT_EQ(tab.Crtindex(), -1);
    EXPECT_TRUE(b[1]->isEnabled());
    EXPECT_EQ(changes, 0);
}

TEST_F(TabTest, TheTabBarsHandlersDieWithIt) {
    auto b = buttons(2);
    int changes = 0;
    {
        QVTab tab;
        tab.addBtn(b[0]);
        tab.OnTabChange.add([&](int32_t) { ++changes; });
    }
    // The bar is destroyed at the end of the block while the button lives on. Its handlers must be
    // off the button by now, or this tap would call into an object that no longer exists.
    tap(b[0]->gameObject());
    EXPECT_EQ(changes, 0);
}

TEST_F(TabTest, IconTabsShowTheirLookByScheme) {
    auto b = buttons(2);
    auto* lb = child(b[0]->gameObject(), "lb")->AddComponent<UILabel>();
    auto* icon = child(b[0]->gameObject(), "icon")->AddComponent<UISprite>();
    QVIconButton first(b[0], lb, icon, "", "", 1);
    // Label and icon are optional; setIsSelected has to pass over the nulls.
    QVIconButton second(b[1], nullptr, nullptr, "tab_sel", "tab_norm", 2);
    const float grey = 114.0f / 255.0f;

    first.setIsSelected(false);
    // An unselected tab is tinted 114 / 255, about 0.447, on button and icon, while the label
    // takes colours of its own. Selecting it turns both back to white.
    EXPECT_NEAR(b[0]->defaultColor().r, grey, 1e-6);
    EXPECT_EQ(lb->color(), ColorDefine::LeftTabNormalColor);
    EXPECT_EQ(lb->effectColor(), ColorDefine::LeftTabNormal_OutLineColor);
    EXPECT_NEAR(icon->color().g, grey, 1e-6);
    first.setIsSelected(true);
    EXPECT_EQ(b[0]->defaultColor(), engine::Color::white());
    EXPECT_EQ(lb->color(), ColorDefine::LeftTabSelectColor);
    EXPECT_EQ(icon->color(), engine::Color::white());

    // Switched off beforehand so that the check for an enabled button shows setIsSelected turning
    // it on.
    b[1]->setIsEnabled(false);
    second.setIsSelected(false);
    EXPECT_EQ(b[1]->normalSprite(), "tab_norm");
    EXPECT_TRUE(b[1]->isEnabled());
    second.setIsSelected(true);
    EXPECT_EQ(b[1]->normalSprite(), "tab_sel");
}

TEST_F(TabTest, IconTabPressShowsSelectedAtOnceAndAReleaseOutsideUndoesIt) {
    QVIconTab tab;
    auto b = buttons(3);
    for (auto* x : b) {
        tab.addBtn(QVIconButton(x, nullptr, nullptr, "sel", "norm", 1));
    }
    // Stands in for the owner: it answers a change by handing the index back to OnSetSelected. It
    // is added before SetCrtTabIndex so that it is in place for the first selection.
    tab.OnTabChange.add([&](int32_t i) {
        events.push_back("change " + std::to_string(i));
        tab.OnSetSelected(i);
    });
    tab.SetCrtTabIndex(0);
    EXPECT_EQ(tab.Crtindex(), 0);
    EXPECT_EQ(b[0]->normalSprite(), "sel");

    // The press changes the look only; the index waits for the click. A release elsewhere brings
    // no click, so the look has to be put back from the current index, which is still 0.
    press(b[2]->gameObject());
    EXPECT_EQ(b[2]->normalSprite(), "sel");
    release(px(500, 300)); // away from the button: no click
    EXPECT_EQ(b[2]->normalSprite(), "norm");
    EXPECT_EQ(tab.Crtindex(), 0);

    // The current tab keeps its look on such a release.
    press(b[0]->gameObject());
    release(px(500, 300));
    EXPECT_EQ(b[0]->normalSprite(), "sel");

    tap(b[1]->gameObject());
    EXPECT_EQ(events.back(), "change 1");
    EXPECT_EQ(tab.Crtindex(), 1);
    EXPECT_EQ(b[1]->normalSprite(), "sel");
    EXPECT_EQ(b[0]->normalSprite(), "norm");

    tab.OnSetSelected(3); // one past the tabs: nothing
    EXPECT_EQ(tab.Crtindex(), 1);
    // Unlike an index past the end, -1 is accepted and clears the selection, giving all tabs the
    // normal sprite.
    tab.OnSetSelected(-1);
    EXPECT_EQ(tab.Crtindex(), -1);
    for (auto* x : b) {
        EXPECT_EQ(x->normalSprite(), "norm");
    }
}

// A tab bar that has taken its buttons copies whole: the mark that makes a button a tab comes
// along, with no engine error for a type the copy cannot make.
TEST_F(TabTest, CopyingATabBarThatHasTakenItsButtonsKeepsTheirTabMarks) {
    GameObject* bar = child(layer, "bar");
    auto b = buttons(2, bar);
    QVIconTab tab;
    for (auto* x : b) {
        tab.addBtn(QVIconButton(x, nullptr, nullptr, "sel", "norm", 1));
    }
    // Makes sure the originals carry the mark; otherwise its absence from the copy would prove
    // nothing.
    ASSERT_TRUE(b[0]->gameObject()->GetComponent<TabButton>());
    engine::Console::setCapture(true);
    // Drops what was captured earlier, so the loop below judges the messages of the copying alone.
    engine::Console::clearCaptured();
    GameObject* copy = engine::Instantiate(bar, layer);
    ASSERT_TRUE(copy);
    for (const auto& e : engine::Console::captured()) {
        EXPECT_NE(e.type, engine::LogType::Error) << e.text;
        EXPECT_NE(e.type, engine::LogType::Warning) << e.text;
    }
    for (const char* name : {"tab0", "tab1"}) {
        GameObject* copied = copy->findChild(name);
        ASSERT_TRUE(copied) << name;
        EXPECT_TRUE(copied->GetComponent<TabButton>()) << name;
    }
    engine::Console::setCapture(false);
}

TEST_F(TabTest, IconTabsWithEnablingSwitchTheCurrentButtonOff) {
    QVIconTab tab;
    // With this flag OnSetSelected also sets the enabled state: the current button goes off and
    // the others come on.
    tab.isSetEnabled = true;
    auto b = buttons(2);
    for (auto* x : b) {
        tab.addBtn(QVIconButton(x, nullptr, nullptr, "", "", 1));
    }
    tab.OnTabChange.add([&](int32_t i) { tab.OnSetSelected(i); });
    tab.SetCrtTabIndex(1);
    EXPECT_FALSE(b[1]->isEnabled());
    EXPECT_TRUE(b[0]->isEnabled());
    tab.SetCrtTabIndex(0);
    EXPECT_FALSE(b[0]->isEnabled());
    EXPECT_TRUE(b[1]->isEnabled());
}

TEST_F(TabTest, TheTabbarGathersItsActiveButtonsAndStartsOnTheFirst) {
    GameObject* bar = child(layer, "bar");
    auto b = buttons(3, bar);
    // Hidden before the component is added, because the gathering happens then. Indices count the
    // gathered buttons only, so b[2] becomes tab 1.
    b[1]->gameObject()->SetActive(false);
    int own = 0;
    b[2]->onClick.add([&] { ++own; });
    auto* tabbar = bar->AddComponent<QVTabbar>();
    ASSERT_EQ(tabbar->tabs.size(), 2u);
    EXPECT_EQ(tabbar->tabs[1].get(), b[2]);
    EXPECT_EQ(tabbar->Crtindex(), 0);
    EXPECT_FALSE(b[0]->isEnabled());

    int changes = 0;
    tabbar->OnTabChange.add([&] { ++changes; });
    tap(b[2]->gameObject());
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(own, 1) << "handlers already on the button are kept";
    EXPECT_EQ(tabbar->Crtindex(), 1);
    EXPECT_TRUE(b[0]->isEnabled());
    EXPECT_FALSE(b[2]->isEnabled());

    // Switching the current tab off gives its button back.
    tabbar->SetDisableIndex(1);
    EXPECT_EQ(tabbar->Crtindex(), -1);
    // This is the reverse of QVTab, where disabling the current tab switches its button off. Here
    // the button stays tappable so that a tap can raise the disabled event, and it does so once
    // per tap rather than three times.
    EXPECT_TRUE(b[2]->isEnabled());
    std::vector<int32_t> disabled;
    tabbar->OnDisableTabClick.add([&](int32_t i) { disabled.push_back(i); });
    tap(b[2]->gameObject());
    EXPECT_EQ(disabled, std::vector<int32_t>{1});
    EXPECT_EQ(changes, 1);

    // Destroying the component must take off only its own handlers: b[0] is left with none, and
    // b[2] keeps the one added by the test.
    engine::Object::DestroyImmediate(tabbar);
    tabbar = nullptr;
    tap(b[0]->gameObject());
    EXPECT_EQ(b[0]->onClick.size(), 0u);
    EXPECT_EQ(b[2]->onClick.size(), 1u);
}

} // namespace
} // namespace kt
