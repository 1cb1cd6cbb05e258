// The tip windows: which table each reads, how its background follows the text, the running time
// line of a boost item, the mount skill's two blocks and the explanation window.
#include "features/settings/TipWindows.h"
#include "features/settings/tests/TipsTestSupport.h"

#include "defs/WndNameDefine.h"
#include "features/login/serverlist/ServerDataTimeManager.h"

#include <gtest/gtest.h>

namespace kt {
namespace {

using engine::ui::UILabel;

// Feeds small tables, builds tips on blank layouts and checks the texts, visibility and sizes that
// setData produces from an id. Label heights are fixed by hand before the component is added, so
// the expected background heights are exact numbers. Facts from outside the tables, such as a
// boost's remaining time or a mount skill's effect, come through TipsHooks, which a test fills
// before it calls setData. Only the explanation window is opened by name through the window
// manager.
class TipWindowsTest : public testing::TipsTest {
protected:
    void SetUp() override {
        TipsTest::SetUp();
        tables.feed(R"({"res_type_proto": {"29": {"des": "Res 29", "showdes": "a resource"}},
                        "item_proto": {"30": {"name": "Item 30", "simple_des": "[ff0000]plain[-]", "des": "long"},
                                       "31": {"name": "Boost", "simple_des": "fast", "des": "[00ff00]1h[-]"}},
                        "library_proto": {"5": {"name": "Book", "introduce": "Read"}},
                        "explain_proto": {"3": {"des": "Points"}, "4": {"des": "Tasks"}}})");
    }
    // A tip component on a copy of a blank layout whose text label is `textH` high.
    template <class T> T* tipWithText(const char* textPath, int textH) {
        auto* go = engine::GameObject::Create("tip", tipsLayer());
        // Blank mode is set before the lookup, because the new object has no such child yet and
        // the result of findChild is used at once.
        go->setBlank(true);
        fixHeight(go->findChild(textPath)->GetComponent<UILabel>(), textH);
        return go->AddComponent<T>();
    }
    // No expected height is -1, so a missing background fails the comparison instead of being
    // dereferenced.
    static int bgHeight(engine::ui::UISprite* bg) { return bg ? bg->height() : -1; }
};

TEST_F(TipWindowsTest, ItemIdsBelowThirtyAreResources) {
    auto* res = tipWithText<ItemTips>("bgsp/itemdesLb", 10);
    // 29 and 30 are the two sides of the boundary: the last id read from the resource table and
    // the first read from the item table.
    res->setData(29);
    EXPECT_EQ(res->m_nameLb->text(), "Res 29");
    EXPECT_EQ(res->m_desLb->text(), "a resource");
    EXPECT_FALSE(res->m_countLb->gameObject()->activeSelf());

    auto* item = tipWithText<ItemTips>("bgsp/itemdesLb", 10);
    item->setData(30);
    EXPECT_EQ(item->m_nameLb->text(), "Item 30");
    // The row also has "des": "long", so this shows that the text comes from simple_des.
    EXPECT_EQ(item->m_desLb->text(), "plain"); // markup stripped
}

TEST_F(TipWindowsTest, BackgroundsFollowTheTextWithAFloor) {
    struct Case {
        int textH;
        int item, explain, library;
    };
    // Item and explanation backgrounds are the text plus 46, library ones the text plus 50, none
    // below 120. A text of 70 gives 116, raised to 120, and exactly 120 for the library; 74 gives
    // 120 and 124.
    const Case cases[] = {{10, 120, 120, 120}, {100, 146, 146, 150}, {70, 120, 120, 120}, {74, 120, 120, 124}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.textH);
        auto* item = tipWithText<ItemTips>("bgsp/itemdesLb", c.textH);
        item->setData(30);
        EXPECT_EQ(bgHeight(item->m_bgSp.get()), c.item);
        auto* ex = tipWithText<ExplainTips>("bgsp/explainLb", c.textH);
        ex->setData(4);
        EXPECT_EQ(bgHeight(ex->m_bgSp.get()), c.explain);
        EXPECT_EQ(ex->m_titleLb->text(), "Help");
        auto* lib = tipWithText<LibraryTips>("bgsp/skillleffectLb", c.textH);
        lib->setData(5);
        EXPECT_EQ(bgHeight(lib->m_bgSp.get()), c.library);
    }
}

TEST_F(TipWindowsTest, ABoostItemCountsItsTimeDownWhileHeld) {
    TipsHooks::get().getIsAttrAddItem = [](int32_t id) { return id == 31; };
    // Captured by reference, so a test step changes the remaining time by assigning here; empty
    // means that no boost is running.
    std::optional<int64_t> left;
    TipsHooks::get().getAttrAddLeftTime = [&](int32_t) { return left; };

    auto* idle = tipWithText<ItemTips>("bgsp/itemdesLb", 10);
    idle->setData(31);
    // For a boost item the des text, stripped of its markup, follows simple_des in brackets:
    // "fast" and "1h" become "fast(1h)".
    EXPECT_EQ(idle->m_desLb->text(), "fast(1h)");
    EXPECT_FALSE(idle->m_countLb->gameObject()->activeSelf()); // no running boost
    EXPECT_FALSE(idle->m_iscounttime);

    left = 7200;
    auto* running = tipWithText<ItemTips>("bgsp/itemdesLb", 10);
    running->setData(31);
    ASSERT_TRUE(running->m_iscounttime);
    const std::string first = running->m_countLb->text();
    EXPECT_EQ(first, ServerDataTimeManager::getHaveDayInfoTime(7200));
    // A drop of 200 seconds within one frame cannot come from a local countdown, so the tip must
    // ask the hook again as frames pass.
    left = 7000;
    frame();
    EXPECT_EQ(running->m_countLb->text(), ServerDataTimeManager::getHaveDayInfoTime(7000));
}

TEST_F(TipWindowsTest, AMountSkillBelowTheTopShowsItsNextLevel) {
    auto& h = TipsHooks::get();
    h.getRideMaxSkillLevel = [] { return 5; };
    h.getRideSkillEffect = [](int32_t, int32_t level) {
        // The effect text carries the level it was asked for, so "e5" on a label proves which
        // level was looked up.
        return std::optional<std::string>("e" + std::to_string(level));
    };
    auto make = [&] {
        auto* go = engine::GameObject::Create("ride", tipsLayer());
        go->setBlank(true);
        fixHeight(go->findChild("bgsp/current/skillleffectLb")->GetComponent<UILabel>(), 40);
        fixHeight(go->findChild("bgsp/next/skillleffectLb")->GetComponent<UILabel>(), 30);
        return go->AddComponent<RideInfoTips>();
    };
    RideInfoTips* below = make();
    EXPECT_EQ(below->getHeight(), 0); // nodes not looked up before the data
    // Level 4 is below the maximum of 5, so the second block is shown and filled with the effect
    // of level 4 + 1.
    below->setData(1, 4);
    EXPECT_TRUE(below->m_nextform->activeSelf());
    EXPECT_EQ(below->m_nextDesLb->text(), "e5");
    EXPECT_FLOAT_EQ(below->m_nextform->transform()->localPosition().y, -90.0f);
    // The next text (30), the current text (40) and a fixed 100 make 170.
    EXPECT_EQ(below->getHeight(), 30 + 40 + 100);

    RideInfoTips* top = make();
    // At the maximum there is no level 6 to describe, so the next block is hidden and the current
    // one shows "e5".
    top->setData(1, 5);
    EXPECT_FALSE(top->m_nextform->activeSelf());
    EXPECT_EQ(top->m_currentDesLb->text(), "e5");
    EXPECT_EQ(top->getHeight(), 120);
}

TEST_F(TipWindowsTest, TheExplanationWindowTitlesAddPointsAndClosesOnRelease) {
    // The other tests add their components by hand; this one opens its window by name, so the
    // manager is installed first.
    Global::install<TipsManager>();
    frame();
    auto* w = dynamic_cast<ExplainWnd*>(openWnd(WndNameDefine::EXPLAIN_WND, {int32_t{3}}));
    ASSERT_TRUE(w);
    // The explain rows hold only a des, so the title is chosen by id: 3 has its own, while 4 below
    // gets the general one.
    EXPECT_EQ(w->m_titleLb->text(), "About Attribute Points");
    EXPECT_EQ(w->m_desLb->text(), "Points");
    EXPECT_EQ(w->gameObject()->parent(), wndLayer());
    // A finger held on the close closes nothing until it lifts.
    ASSERT_TRUE(fingerDown(w->m_closeBtn.get()));
    frame();
    EXPECT_TRUE(pw->isOpen(WndNameDefine::EXPLAIN_WND));
    fingerUp();
    for (int i = 0; i < 5; ++i) {
        frame();
    }
    EXPECT_FALSE(pw->isOpen(WndNameDefine::EXPLAIN_WND));
    // Press, hold and release together play the closing sound once.
    EXPECT_EQ(callsLike("sound back.mp3").size(), 1u);

    auto* task = dynamic_cast<ExplainWnd*>(openWnd(WndNameDefine::EXPLAIN_WND, {int32_t{4}}));
    ASSERT_TRUE(task);
    EXPECT_EQ(task->m_titleLb->text(), "How It Works");
}

TEST_F(TipWindowsTest, AnIdWithoutARowLeavesTheLayoutAsItIs) {
    auto* tip = tipWithText<ExplainTips>("bgsp/explainLb", 10);
    // Text is put in beforehand, so a setData that cleared the label for an unknown id would be
    // noticed.
    tip->m_explainLb->setText("layout text");
    tip->setData(999);
    EXPECT_EQ(tip->m_explainLb->text(), "layout text");
}

} // namespace
} // namespace kt
