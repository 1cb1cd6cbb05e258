// The hero window as a player's finger meets it, on its shipped layouts against the loopback peer:
// the lord's magic tab shows its two sub-tabs under the title bar, and a tap on each shows its page,
// the library's too; the points tab's content, far taller than its view, scrolls under a drag that
// starts on a row until its last potential row can be tapped.
#include "defs/RoleDefine.h"
#include "features/hero_window/RoleWnd.h"
#include "features/hero_window/tests/HeroWindowHarness.h"
#include "features/heroes/tests/ListDrags.h"
#include "ui/windows/PopWindowManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kt {
namespace {

using engine::GameObject;
using Bar = RoleRight::Bar;

class HeroWindowTapsTest : public testing::ListDrags<testing::HeroWindowHarness> {
protected:
    void SetUp() override {
        HeroWindowHarness::SetUp();
        useShippedContent();
    }
    // The hero window opened on the lord, with the panel of the lord's tab `tab` shown by a tap on
    // that tab's button.
    GameObject* lordTab(int32_t tab) {
        pw->open("RoleWnd", {});
        EXPECT_TRUE(runUntil([&] { return pw->getWndByname("RoleWnd") && settled(); })) << trace();
        auto* w = dynamic_cast<RoleWnd*>(pw->getWndByname("RoleWnd"));
        if (!w || !w->tabFrame()) {
            ADD_FAILURE() << "no hero window";
            return nullptr;
        }
        RoleRight* right = w->tabFrame();
        EXPECT_EQ(right->shownBar(), Bar::LORD);
        GameObject* button =
            w->gameObject()->findChildExact("Right/lefttoppanel/lefttag/Main/btn" + std::to_string(tab + 1));
        EXPECT_TRUE(tap(button)) << tab;
        EXPECT_TRUE(runUntil([&] { return right->panelOf(Bar::LORD, tab) && settled(); })) << tab;
        auto* panel = right->panelOf(Bar::LORD, tab);
        return panel ? panel->gameObject() : nullptr;
    }
};

TEST_F(HeroWindowTapsTest, TheLordsMagicTabShowsTheLibraryPageOnItsSecondSubTab) {
    ASSERT_TRUE(bootToWorld()) << trace();
    GameObject* magic = lordTab(static_cast<int32_t>(RoleDefine::RoleMainTag::MAGIC));
    ASSERT_TRUE(magic);
    GameObject* skillsPage = magic->findChildExact("magic");
    GameObject* libraryPage = magic->findChildExact("book");
    ASSERT_TRUE(skillsPage && libraryPage);
    EXPECT_TRUE(skillsPage->activeSelf());
    EXPECT_FALSE(libraryPage->activeSelf());
    // Each sub-tab is what a tap on it meets, and shows its page; the page's list lies in view.
    ASSERT_TRUE(tap(magic->findChildExact("top/btn2")));
    EXPECT_TRUE(libraryPage->activeSelf());
    EXPECT_FALSE(skillsPage->activeSelf());
    GameObject* firstShelf = libraryPage->findChildExact("Librview/magicgrid");
    ASSERT_TRUE(runUntil([&] { return firstShelf->childCount() > 0; }));
    EXPECT_TRUE(reachable(libraryPage->findChildExact("Librview/touchwidget")));
    ASSERT_TRUE(tap(magic->findChildExact("top/btn1")));
    EXPECT_TRUE(skillsPage->activeSelf());
    EXPECT_FALSE(libraryPage->activeSelf());
}

TEST_F(HeroWindowTapsTest, ThePointsContentScrollsUnderADragOnItsRowsToTheLastPotential) {
    ASSERT_TRUE(bootToWorld()) << trace();
    GameObject* points = lordTab(static_cast<int32_t>(RoleDefine::RoleMainTag::ADDPOINT));
    ASSERT_TRUE(points);
    GameObject* rows = points->findChildExact("node/contentview/content/pointnode");
    ASSERT_TRUE(rows);
    GameObject* last = rows->findChildExact("Bottom/addP11/bgsp");
    ASSERT_TRUE(last);
    ASSERT_FALSE(reachable(last)) << "the last potential row shows before any drag";
    // The finger goes down on a row's background, of a basic attribute or a potential, wherever
    // one shows.
    std::vector<GameObject*> handles;
    for (int i = 1; i <= 3; ++i) {
        handles.push_back(rows->findChildExact("Top/addAttr" + std::to_string(i) + "/bgsp"));
    }
    for (int i = 1; i <= 11; ++i) {
        handles.push_back(rows->findChildExact("Bottom/addP" + std::to_string(i) + "/bgsp"));
    }
    EXPECT_TRUE(dragUntil([&] { return handles; }, {0.0f, 200.0f}, [&] { return reachable(last); })) << trace();
    // A press on the row brought into view shows its point tip.
    ASSERT_TRUE(fingerDown(last));
    EXPECT_TRUE(rows->findChildExact("ItempointTip")->activeSelf());
    fingerUp();
}

} // namespace
} // namespace kt
