#include "engine/ui/UIButton.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UILabel.h"
#include "features/league/GroupJoinWnd.h"
#include "ui/tests/ShippedTexts.h"
#include "ui/tests/UiTestSupport.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace kt::testing {
namespace {

using engine::GameObject;

// The panel keeps a reference to its window and the window's build names the panel type, so one of
// the two has to be declared ahead.
class TestGroupWnd;

class TestTabPanel : public GroupJoinTabPanel {
public:
    // Counts instead of filling, so a test can tell a tab chosen twice (2) from one never chosen
    // (0).
    void initPanel() override { ++fills; }
    engine::Ref<TestGroupWnd> p_parent;
    int fills = 0;
};

class TestGroupWnd : public GroupJoinWnd {
public:
    using GroupJoinWnd::markApplied;
    using GroupJoinWnd::panelOf;
    using GroupJoinWnd::setApplied;

    // The index given to addPanel and the place in the addTabs list must agree: tab 1 is both
    // "Create" and "top/createbtn". The names must match the nodes that makeWnd creates, including
    // the lower case of "invite".
    void build(GameObject*) override {
        ++builds;
        addPanel<TestTabPanel>(0, "Join", this);
        addPanel<TestTabPanel>(1, "Create", this);
        addPanel<TestTabPanel>(2, "invite", this);
        addTabs({{{"top/joinbtn", "JOIN_KEY"}, {"top/createbtn", "CREATE_KEY"}, {"top/invitebtn", "INVITE_KEY"}}});
    }
    // An opening with the window's data, as the join windows' own do.
    void open() {
        dataCame([this] { init(); });
    }
    void drawWhenReady() override { ++draws; }
    // A dynamic_cast of null gives null, so a tab whose node is missing comes back as nullptr.
    TestTabPanel* tab(size_t i) const { return dynamic_cast<TestTabPanel*>(panelOf(i)); }
    int builds = 0;
    int draws = 0;
};

class GroupJoinWndTest : public WndTest {
protected:
    // The window's layout: the three panel nodes (those named) and the three tab buttons.
    TestGroupWnd* makeWnd(std::initializer_list<const char*> panels = {"Join", "Create", "invite"}) {
        // The whole node tree stands before the window component is added at the end, so the
        // window finds its nodes whenever it looks for them.
        GameObject* root = GameObject::Create("GroupJoin", wndLayer());
        GameObject* content = GameObject::Create("contentnode", root);
        for (const char* p : panels) {
            GameObject::Create(p, content);
        }
        GameObject* top = GameObject::Create("top", root);
        for (const char* b : {"joinbtn", "createbtn", "invitebtn"}) {
            GameObject::Create(b, top)->AddComponent<engine::ui::UIButton>();
        }
        return root->AddComponent<TestGroupWnd>();
    }
    // A missing panel counts as not shown; a test that must tell the two apart checks the pointer
    // first.
    static bool shown(const TestTabPanel* p) { return p && p->gameObject()->activeSelf(); }
};

TEST_F(GroupJoinWndTest, ATabShowsOnlyItsPanelFilledAgainEachTimeAndAnIndexOutOfRangeIsIgnored) {
    TestGroupWnd* w = makeWnd();
    w->open();
    // The second opening draws again but does not build again, hence 1 build and 2 draws.
    w->open();
    EXPECT_EQ(w->builds, 1);
    EXPECT_EQ(w->draws, 2);
    for (size_t i = 0; i < GroupJoinWnd::TAB_COUNT; ++i) {
        ASSERT_NE(w->tab(i), nullptr);
        EXPECT_EQ(w->tab(i)->p_parent.get(), w);
    }
    EXPECT_EQ(w->currentTab(), -1);

    w->onSelectTab(1);
    w->onSelectTab(1);
    EXPECT_EQ(w->currentTab(), 1);
    EXPECT_TRUE(shown(w->tab(1)));
    EXPECT_FALSE(shown(w->tab(0)));
    EXPECT_FALSE(shown(w->tab(2)));
    EXPECT_EQ(w->tab(1)->fills, 2);
    EXPECT_EQ(w->tab(0)->fills, 0);

    // The values just outside the valid 0 to 2: tab 1 stays current and visible after both.
    for (int32_t out : {-1, 3}) {
        w->onSelectTab(out);
        EXPECT_EQ(w->currentTab(), 1);
        EXPECT_TRUE(shown(w->tab(1)));
    }
}

TEST_F(GroupJoinWndTest, ATabWithoutItsPanelNodeStaysEmptyAndChoosingItStillHidesTheOthers) {
    TestGroupWnd* w = makeWnd({"Join", "Create"});
    w->open();
    EXPECT_EQ(w->panelOf(2), nullptr);
    // Tab 0 is shown first, so its being hidden afterwards is the work of choosing tab 2, which
    // has a button but no panel.
    w->onSelectTab(0);
    w->onSelectTab(2);
    EXPECT_EQ(w->currentTab(), 2);
    EXPECT_FALSE(shown(w->tab(0)));
    EXPECT_FALSE(shown(w->tab(1)));
}

TEST_F(GroupJoinWndTest, TheEmptyTipShowsWhileThereIsNoRowEvenWithoutAGrid) {
    GameObject* tip = GameObject::Create("emptytipLb", wndLayer());
    GroupJoinWnd::showRows(nullptr, tip, toGridData(std::vector<int64_t>{7, 8}));
    EXPECT_FALSE(tip->activeSelf());
    GroupJoinWnd::showRows(nullptr, tip, {});
    EXPECT_TRUE(tip->activeSelf());
    // Hidden by hand, so that the next check passes only if the call itself shows the tip; a null
    // grid counts as having no rows.
    tip->SetActive(false);
    GroupJoinWnd::showTipWhenEmpty(nullptr, tip);
    EXPECT_TRUE(tip->activeSelf());
}

TEST_F(GroupJoinWndTest, ARowListNeedsBothTheContentAndTheRowTemplate) {
    GameObject* panel = GameObject::Create("Join", wndLayer());
    // The panel has the row template but no content node, and that alone makes addRowList return
    // null, as a null panel does.
    GameObject::Create("JoinCell", panel);
    EXPECT_EQ(GroupJoinWnd::addRowList(panel, GroupJoinWnd::JOIN_ROWS, [](GameObject&) {}), nullptr);
    EXPECT_EQ(GroupJoinWnd::addRowList(nullptr, GroupJoinWnd::JOIN_ROWS, [](GameObject&) {}), nullptr);
}

TEST_F(GroupJoinWndTest, AnApplicationIsListedOnceAndOneWithdrawalEndsIt) {
    TestGroupWnd* w = makeWnd();
    // The list goes from 4, 9 to 4, 9, 7; the second 7 adds nothing, taking out 4 leaves 9, 7, and
    // taking out 5, which is not there, changes nothing.
    w->setApplied({4, 9});
    w->markApplied(7, true);
    w->markApplied(7, true);
    w->markApplied(4, false);
    w->markApplied(5, false);
    EXPECT_THAT(w->appliedIds(), ::testing::ElementsAre(9, 7));
    w->markApplied(7, false);
    EXPECT_FALSE(w->isApplied(7));
    EXPECT_TRUE(w->isApplied(9));
}

TEST_F(GroupJoinWndTest, TheApplyButtonAsksForTheOppositeOfWhatThePlayerHasAndNothingWithoutAGroup) {
    GameObject* row = GameObject::Create("JoinCell", wndLayer());
    GameObject* btn = GameObject::Create("applybtn", row);
    auto* caption = GameObject::Create("btnLb", btn)->AddComponent<engine::ui::UILabel>();
    // The callbacks capture these locals by reference, so the button sees the group and the
    // applications as they are at the tap, not as they were when it was made.
    std::optional<int64_t> group;
    std::vector<int64_t> applied;
    std::vector<std::string> asked;
    engine::ui::UILabel* got = GroupJoinWnd::addApplyButton(
        row, [&] { return group; },
        {.applied = [&](int64_t id) { return std::find(applied.begin(), applied.end(), id) != applied.end(); },
         .apply = [&](int64_t id) { asked.push_back("apply " + std::to_string(id)); },
         .cancel = [&](int64_t id) { asked.push_back("cancel " + std::to_string(id)); }});
    EXPECT_EQ(got, caption);
    auto tap = [&] { engine::ui::UIEventListener::get(btn)->onClick(btn); };

    // The first tap finds no group and asks for nothing; the second gives "apply 3", and the
    // third, with 3 among the applied, "cancel 3".
    tap();
    group = 3;
    tap();
    applied = {3};
    tap();
    EXPECT_THAT(asked, ::testing::ElementsAre("apply 3", "cancel 3"));

    // The caption says what a tap does now.
    const ShippedTexts texts;
    for (bool yes : {true, false}) {
        GroupJoinWnd::showApplied(caption, yes);
        EXPECT_EQ(caption->text(), yes ? "Cancel" : "Apply");
    }
}

} // namespace
} // namespace kt::testing
