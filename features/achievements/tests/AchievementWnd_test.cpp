// The achievement window on its shipped layout: the fixed stack above a list that shrinks for it,
// the empty-list tip, the cells' claim and go buttons by state and group, the list's answers to
// the server's changes, and the cells' hold on their records when the list is replaced.
#include "features/achievements/AchievementManager.h"
#include "features/achievements/AchievementWnd.h"

#include "defs/WndNameDefine.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "features/achievements/tests/AchievementTestSupport.h"
#include "features/player/tests/PlayerTestSupport.h"
#include "ui/grid/QVGridList.h"

#include <gtest/gtest.h>

namespace kt {
namespace {

using engine::GameObject;

using testing::ac;

// Drives the manager with server messages and reads the result off the window's nodes, so each
// test covers the path from message to label. The table rows fed in the set-up decide which
// entries are fixed and what each button does.
class AchievementWndTest : public testing::PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        useShippedLayouts();
        assets->fixtures["Prefabs/UI/Achievement/AchievementWnd.prefab"] =
            kt::testing::contentPath("Prefabs/UI/Achievement/AchievementWnd.prefab");
        assets->fixtures["Prefabs/UI/Item/itemCell.prefab"] =
            kt::testing::contentPath("Prefabs/UI/Item/itemCell.prefab");
        // Group 1: 11-13 fixed (show index 0), 21-23 in the list; group 2: 41 (a dungeon kind) and 42.
        tables.feed(R"({"achieve_proto": {
          "11": {"show_type": 1, "show_index": 0, "name_type": 1, "goal_value": 5, "des": "fixed one"},
          "12": {"show_type": 1, "show_index": 0, "name_type": 1, "goal_value": 5},
          "13": {"show_type": 1, "show_index": 0, "name_type": 1, "goal_value": 5},
          "21": {"show_type": 1, "show_index": 3, "name_type": 1, "type": 2, "goal_value": 10, "des": "reach ten",
                 "rewards": [[4, 50]]},
          "22": {"show_type": 1, "show_index": 1, "name_type": 1, "type": 1, "goal_value": 3},
          "23": {"show_type": 1, "show_index": 2, "name_type": 1, "type": 6, "detalitype": 610, "goal_value": 3},
          "41": {"show_type": 2, "show_index": 1, "name_type": 1, "type": 2, "goal_value": 8},
          "42": {"show_type": 2, "show_index": 2, "name_type": 1, "type": 2, "goal_value": 8}
        },
        "achieve_type_proto": {"1": {"name": "Growth", "icon": "cj_growth"}}})");
        Global::install<AchievementManager>();
        registerAchievementWindows();
    }
    // Dereferences without a check, so it may be used only after the set-up has installed the
    // manager.
    AchievementManager& mgr() { return *Global::get<AchievementManager>(); }
    // Runs at most 20 frames and tests before each one, so a condition that already holds costs no
    // frame. The condition is evaluated once more for the result and must therefore have no side
    // effects.
    template <class Pred> bool runUntil(Pred pred) {
        for (int i = 0; i < 20 && !pred(); ++i) {
            frame();
        }
        return pred();
    }
    // The list goes to the manager before the window opens, because the window draws from what the
    // manager holds. The returned pointer is not owned and may be null; after a hide it must be
    // fetched anew.
    AchievementWnd* open(std::vector<qz_net::ac> list, int32_t group) {
        qz_net::achieve_init_s2c m;
        m.achieves = std::move(list);
        receive(m);
        openWnd(WndNameDefine::ACHIEVEMENT_WND_NAME, {group});
        return mgr().m_wnd.get();
    }
    // A cell may need some frames to appear, hence the wait. Gives null when none shows the id in
    // time.
    AchievementCell* listCell(AchievementWnd* w, int32_t id) {
        runUntil([&] { return w->grid()->GetCellById(GridDataId(int64_t{id})) != nullptr; });
        return dynamic_cast<AchievementCell*>(w->grid()->GetCellById(GridDataId(int64_t{id})));
    }
    static std::string text(GameObject* root, std::string_view path) {
        auto* go = root ? root->findChild(path) : nullptr;
        auto* lb = go ? go->GetComponent<engine::ui::UILabel>() : nullptr;
        return lb ? lb->text() : "<none>";
    }
    // Reads the node's own flag only, so a hidden parent does not matter. A missing node counts as
    // hidden too.
    static bool shown(GameObject* root, std::string_view path) {
        auto* go = root ? root->findChild(path) : nullptr;
        return go && go->activeSelf();
    }
    // A grid that was never given data counts as empty.
    static size_t listed(AchievementWnd* w) { return w->grid()->getDatas() ? w->grid()->getDatas()->size() : 0; }
};

// Fixed and scrolling entries are sent mixed, to show that the window separates them itself. The
// three fixed rows stand 118 apart, and the list keeps a height of 160 of the 448 it has without a
// stack, so the stack takes 288.
TEST_F(AchievementWndTest, ThreeFixedAchievementsStandAboveAShorterList) {
    AchievementWnd* w = open({ac(21), ac(11), ac(22), ac(12), ac(13)}, 1);
    ASSERT_TRUE(w);
    GameObject* root = w->gameObject();
    ASSERT_EQ(w->fixCells().size(), 3u);
    const float ys[] = {0.0f, -118.0f, -236.0f};
    const int32_t order[] = {11, 12, 13};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(w->fixCells()[i]->transform()->localPosition().y, ys[i]);
        EXPECT_EQ(w->fixCells()[i]->achievement()->p_protoId, order[i]);
    }
    EXPECT_EQ(w->grid()->m_height, 160.0f);
    EXPECT_EQ(root->findChild("contentbgSp")->GetComponent<engine::ui::UISprite>()->height(), 164);
    EXPECT_EQ(root->findChild("contentpanel")->transform()->localPosition().y, -124.0f);
    // The separator lies between the last fixed row (108 high, hung from its top) and the list.
    const auto y = [root](GameObject* g) {
        // The compared nodes hang from different parents, so their positions are brought into the
        // root's space first.
        return root->transform()->InverseTransformPoint(g->transform()->position()).y;
    };
    // The third row starts at -236 in its parent and is 108 high, which puts its bottom at -344
    // there.
    const float lastRowBottom = y(w->fixCells()[2]->gameObject()) - 108.0f;
    EXPECT_LE(y(root->findChild("xianSp")), lastRowBottom);
    EXPECT_GE(y(root->findChild("xianSp")), y(root->findChild("contentpanel")));
    EXPECT_TRUE(shown(root, "topform"));
    EXPECT_FALSE(shown(root, "tipLb"));
    // The list holds the others by show index.
    ASSERT_EQ(listed(w), 2u);
    // 21 was sent first, but its show index 3 places it behind 22 with index 1.
    EXPECT_EQ((*w->grid()->getDatas())[0].as<AchievementVo>()->p_protoId, 22);
    EXPECT_EQ(text(root, "titleLb"), "Achievements");
    // A fixed cell drops its backgrounds.
    EXPECT_FALSE(shown(w->fixCells()[0]->gameObject(), "bgSp"));
    EXPECT_EQ(text(w->fixCells()[0]->gameObject(), "desLb"), "fixed one");
    // The tutorial finds list cells only.
    EXPECT_EQ(w->getWidgetByIndex(11), nullptr);
    ASSERT_TRUE(listCell(w, 21));
    EXPECT_EQ(w->getWidgetByIndex(21), listCell(w, 21)->gameObject()->findChild("goBtn"));
}

// The tip depends on the scrolling list alone, not on the stack. The window starts with one entry
// of each kind, 11 fixed and 21 listed, and loses them one by one.
TEST_F(AchievementWndTest, EmptyListTipAndDeletions) {
    // Only fixed ones: no tip, an empty list.
    AchievementWnd* w = open({ac(11), ac(21)}, 1);
    ASSERT_TRUE(w);
    GameObject* root = w->gameObject();
    EXPECT_FALSE(shown(root, "tipLb"));
    EXPECT_TRUE(shown(root, "xianSp"));

    // The last list entry goes while a fixed one stays: the tip shows, the separator hides.
    qz_net::achieve_delete_s2c del;
    del.protoid = 21;
    receive(del);
    EXPECT_EQ(listed(w), 0u);
    EXPECT_TRUE(shown(root, "tipLb"));
    EXPECT_FALSE(shown(root, "xianSp"));
    EXPECT_EQ(w->fixCells().size(), 1u);

    // The fixed one goes: the stack empties and the list is made again.
    del.protoid = 11;
    receive(del);
    EXPECT_TRUE(w->fixCells().empty());
    EXPECT_FALSE(shown(root, "topform"));
    // With no fixed row left the list is back at its full height, against 160 under three rows.
    EXPECT_EQ(w->grid()->m_height, 448.0f);

    pw->hide(WndNameDefine::ACHIEVEMENT_WND_NAME, {});
    // The manager's reference must be empty before the next opening, or open() could hand back the
    // window being closed.
    ASSERT_TRUE(runUntil([&] { return !mgr().m_wnd; }));
    w = open({}, 2);
    ASSERT_TRUE(w);
    EXPECT_TRUE(shown(w->gameObject(), "tipLb"));
    EXPECT_EQ(text(w->gameObject(), "tipLb"), "Complete achievements to earn rewards.");
}

TEST_F(AchievementWndTest, ButtonsByStateAndGroup) {
    struct Case {
        const char* what;
        int32_t id, state, group;
        bool enabled;
        const char* label;
        bool progress, highlight;
    };
    // The group blocks going, not claiming: 41 in state 1 can be claimed, while 42 in state 0 of
    // the same group has a disabled button. A disabled button still reads "Claim", so the label
    // alone does not tell whether a reward is ready.
    const Case cases[] = {
        {"claimable in the dungeon group", 41, 1, 2, true, "Claim", false, true},
        {"running in the dungeon group: no go", 42, 0, 2, false, "Claim", true, false},
        {"running, a kind that goes", 21, 0, 1, true, "Go", true, false},
        {"running, kind 1 goes nowhere", 22, 0, 1, false, "Claim", true, false},
        {"running, kind 6 detail 610 goes nowhere", 23, 0, 1, false, "Claim", true, false},
    };
    // Each case sends a list of one record with value 2 and opens a window of its own, so no cell
    // or state carries over.
    for (const Case& c : cases) {
        AchievementWnd* w = open({ac(c.id, c.state, 2)}, c.group);
        ASSERT_TRUE(w) << c.what;
        AchievementCell* cell = listCell(w, c.id);
        ASSERT_TRUE(cell) << c.what;
        GameObject* go = cell->gameObject();
        EXPECT_EQ(go->findChild("goBtn")->GetComponent<engine::ui::UIButton>()->isEnabled(), c.enabled) << c.what;
        EXPECT_EQ(text(go, "goBtn/goLb"), c.label) << c.what;
        EXPECT_EQ(shown(go, "progressLb"), c.progress) << c.what;
        EXPECT_EQ(shown(go, "goBtn/effectSp"), c.highlight) << c.what;
        if (c.progress) {
            // The second number is the row's goal value: 10 for 21, 8 for the dungeon group's rows
            // and 3 for 22 and 23.
            EXPECT_EQ(text(go, "progressLb"), c.id == 21 ? "2/10" : c.id >= 41 ? "2/8" : "2/3") << c.what;
        }
        EXPECT_EQ(text(go, "nameLb"), "Growth") << c.what;
        pw->hide(WndNameDefine::ACHIEVEMENT_WND_NAME, {});
        ASSERT_TRUE(runUntil([&] { return !mgr().m_wnd; })) << c.what;
    }
}

TEST_F(AchievementWndTest, ProgressRedrawsListCellsOnly) {
    AchievementWnd* w = open({ac(11, 0, 1), ac(21, 0, 1)}, 1);
    ASSERT_TRUE(w);
    AchievementCell* cell = listCell(w, 21);
    ASSERT_TRUE(cell);
    GameObject* fixed = w->fixCells()[0]->gameObject();
    qz_net::achieve_update_s2c up;
    // One message changes both kinds. The manager takes both values, but only the list cell
    // redraws: it goes to 7/10 while the fixed one stays at 1/5.
    up.achieves = {ac(21, 0, 7), ac(11, 0, 4)};
    receive(up);
    EXPECT_EQ(text(cell->gameObject(), "progressLb"), "7/10");
    EXPECT_EQ(text(fixed, "progressLb"), "1/5") << "a fixed cell is not redrawn by progress";
    // A rebuild of the stack shows the new value.
    qz_net::achieve_add_s2c add;
    // 12 has show index 0, so adding it makes the stack anew, and the cell of 11 then picks up the
    // 4 it had missed.
    add.achieves = {ac(12)};
    receive(add);
    ASSERT_EQ(w->fixCells().size(), 2u);
    EXPECT_EQ(text(w->fixCells()[0]->gameObject(), "progressLb"), "4/5");
    // Reached: the claim button and its highlight.
    up.achieves = {ac(21, 1, 10)};
    receive(up);
    EXPECT_FALSE(shown(cell->gameObject(), "progressLb"));
    EXPECT_TRUE(shown(cell->gameObject(), "goBtn/effectSp"));
}

TEST_F(AchievementWndTest, CellsKeepTheirRecordsWhenTheListIsReplaced) {
    AchievementWnd* w = open({ac(11, 0, 1), ac(21, 0, 3)}, 1);
    ASSERT_TRUE(w);
    AchievementCell* cell = listCell(w, 21);
    ASSERT_TRUE(cell);
    // Weak pointers watch the records without keeping them alive, so expired() would reveal a cell
    // that had let go of its own.
    std::weak_ptr<AchievementVo> shownRecord = cell->achievement();
    std::weak_ptr<AchievementVo> fixedRecord = w->fixCells()[0]->achievement();

    qz_net::achieve_reinit_s2c re;
    re.achieves = {ac(11, 1, 5), ac(21, 1, 10)};
    receive(re);
    // The manager's list has new records; the cells still hold theirs, alive and unchanged.
    ASSERT_FALSE(shownRecord.expired());
    ASSERT_FALSE(fixedRecord.expired());
    EXPECT_NE(mgr().GetAchieveData().entries()[1], shownRecord.lock());
    EXPECT_EQ(cell->achievement(), shownRecord.lock());
    EXPECT_EQ(cell->achievement()->p_value, 3);
    // The new record has value 10 and state 1, so a cell that had switched to it would hide its
    // progress instead of showing 3/10.
    EXPECT_EQ(text(cell->gameObject(), "progressLb"), "3/10") << "the redraw shows the held record";
    EXPECT_TRUE(shown(cell->gameObject(), "progressLb"));

    // Reopened, the window shows the new list.
    pw->hide(WndNameDefine::ACHIEVEMENT_WND_NAME, {});
    ASSERT_TRUE(runUntil([&] { return !mgr().m_wnd; }));
    // Opened directly, because open() would first send an initial list and so replace the one
    // under test.
    openWnd(WndNameDefine::ACHIEVEMENT_WND_NAME, {1});
    w = mgr().m_wnd.get();
    ASSERT_TRUE(w);
    AchievementCell* fresh = listCell(w, 21);
    ASSERT_TRUE(fresh);
    EXPECT_EQ(fresh->achievement()->p_state, 1);
}

TEST_F(AchievementWndTest, AnotherGroupsAdditionRefreshesWithTheWindowsOwnGroup) {
    AchievementWnd* w = open({ac(21)}, 1);
    ASSERT_TRUE(w);
    qz_net::achieve_add_s2c add;
    // 41 belongs to group 2 while the window shows group 1, so the refresh must leave 21 as the
    // only row.
    add.achieves = {ac(41)};
    receive(add);
    EXPECT_EQ(listed(w), 1u);
    EXPECT_EQ((*w->grid()->getDatas())[0].as<AchievementVo>()->p_protoId, 21);
    add.achieves = {ac(22)};
    receive(add);
    ASSERT_EQ(listed(w), 2u);
    EXPECT_EQ((*w->grid()->getDatas())[0].as<AchievementVo>()->p_protoId, 22) << "by show index";
    // A replacement of a list entry by a fixed one moves it to the stack.
    add.achieves = {ac(13)};
    // Names the entry that the new one replaces. The two earlier additions leave this field unset
    // and only add.
    add.ori_protoid = 21;
    receive(add);
    // Of 22 and 21 only 22 stays listed; 13 has show index 0 and so goes to the stack instead of
    // taking the freed row.
    EXPECT_EQ(listed(w), 1u);
    ASSERT_EQ(w->fixCells().size(), 1u);
    EXPECT_EQ(w->fixCells()[0]->achievement()->p_protoId, 13);
}

} // namespace
} // namespace kt
