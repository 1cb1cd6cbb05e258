// The guide window on its own layout: the blocker's hit test and its cells, targets by path and
// through the target registry, a target that is not found, text layouts and pointer kinds.
#include "features/guide/tests/GuideTestSupport.h"

#include "defs/WndNameDefine.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/Tweens.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIWidget.h"
#include "features/guide/GuideWnd.h"

#include <gtest/gtest.h>

namespace kt {
namespace {

using T = Module::GuideDefine::GuideTriggerType;
using engine::GameObject;
using engine::Vector3;
using engine::ui::UIWidget;

// Every test goes through show(), which writes one step's row, fires its trigger and hands back
// the window that opened. The tests then read areas, positions and node states from that window.
class GuideWndTest : public testing::GuideTest {
protected:
    void SetUp() override {
        GuideTest::SetUp();
        // The window is built from the real content prefab, because the tests look up nodes such
        // as fingernode/fingersp by their path in that layout.
        assets->fixtures["Prefabs/UI/Guide/GuideWnd.prefab"] =
            kt::testing::contentPath("Prefabs/UI/Guide/GuideWnd.prefab");
    }
    // Shows one step (its row completed with the given columns) and returns the window.
    GuideWnd* show(const std::string& columns) {
        // The trigger key "2_Step" is matched by the OpenWnd event with the parameter "Step" sent
        // below, and it leads to show row 40. The columns are pasted in as raw JSON after the
        // type, so they must be comma-separated pairs with no trailing comma.
        tables.feed(R"({"guide_trigger_config": {"2_Step": {"show_type": [40]}},
                        "guide_show_config": {"40": {"type": 1, )" +
                    columns + "}}}");
        // A test may call show() several times, so the running guide is stopped first and the new
        // row starts from a fresh trigger.
        guide().stopGuide();
        guide().TriggerEvent(T::OpenWnd, {std::string("Step")});
        frames(4);
        // The cast gives null when no guide window is there, so callers that use the result assert
        // it first. After another show() use the new result, not the earlier pointer.
        return dynamic_cast<GuideWnd*>(pw->getWndByname(WndNameDefine::GUIDE_WND_NAME));
    }
    // A widget under the interface root, at a path whose first object was made from a template.
    UIWidget* panelButton() {
        // The steps ask for "TestPanel/Btn", so the lookup has to match this object in spite of
        // its "(Clone)" ending. The button's place under the root is 100 + 30 = 130 across and 20
        // up, the centre the tests expect.
        GameObject* panel = GameObject::Create("TestPanel(Clone)", rootGo);
        panel->transform()->setLocalPosition({100, 0, 0});
        GameObject* btn = GameObject::Create("Btn", panel);
        btn->transform()->setLocalPosition({30, 20, 0});
        auto* w = btn->AddComponent<UIWidget>();
        w->setDimensions(80, 40);
        return w;
    }
    // Asks the colliders themselves, as a second opinion beside onGuideCheck. One cell containing
    // the point is enough, and empty slots in the list are skipped.
    static bool caughtByCells(const GuideWnd& w, Vector3 world) {
        for (const auto& c : w.blockerCells()) {
            if (c && c->GetComponent<engine::ui::BoxCollider>()->containsWorldPoint(world)) {
                return true;
            }
        }
        return false;
    }
    static GameObject* part(GuideWnd* w, std::string_view path) { return w->gameObject()->findChild(path); }
};

TEST_F(GuideWndTest, AForcedStepPassesTouchesStrictlyInsideItsAreaOnly) {
    GuideWnd* w = show(R"("pos_type": 2, "areapos": [100, 50], "areawh": [200, 100], "area_type": 1, "isforce": 1,
                          "arrow_type": 1)");
    ASSERT_TRUE(w);
    EXPECT_EQ(w->touchArea(), (GuideArea{100, 50, 200, 100}));
    struct Case {
        float x, y;
        bool caught;
    };
    // The area is given by its centre and size: 200 x 100 around (100, 50) spans x from 0 to 200
    // and y from 0 to 100. A point exactly on the border counts as caught, so 0.5 passes while 0
    // does not.
    const Case cases[] = {
        {100, 50, false},  {0.5f, 50, false},  {199.5f, 99.5f, false}, // inside
        {0, 50, true},     {200, 50, true},    {100, 100, true},       // on an edge
        {-0.5f, 50, true}, {200.5f, 50, true}, {100, -1, true},        // outside
    };
    for (const Case& c : cases) {
        // The cases are in the window's own space, while both checks take world points, so each is
        // converted first.
        const Vector3 world = w->transform()->TransformPoint({c.x, c.y, 0});
        // True means that the blocker keeps the touch; false lets it through to what lies beneath.
        EXPECT_EQ(w->onGuideCheck(world), c.caught) << c.x << "," << c.y;
        EXPECT_EQ(caughtByCells(*w, world), c.caught) << "cells at " << c.x << "," << c.y;
    }
    // Hidden: every touch is caught, and taps on the blocker do nothing.
    guide().HideCurGuideShow();
    EXPECT_TRUE(w->isHidden());
    const Vector3 centre = w->transform()->TransformPoint({100, 50, 0});
    // The centre passed while the step was shown, so a catch here can only come from the hiding.
    // Showing the step again must bring the opening back, as the last check of the test asks.
    EXPECT_TRUE(w->onGuideCheck(centre));
    EXPECT_TRUE(caughtByCells(*w, centre));
    w->onClickPrevent();
    EXPECT_TRUE(guide().getIsGuiding());
    guide().ShowCurGuideShow();
    EXPECT_FALSE(w->onGuideCheck(centre));
}

TEST_F(GuideWndTest, TargetsAreFoundByPathAndThroughTheirFeature) {
    panelButton();
    GuideWnd* w = show(R"("pos_type": 1, "widgit_path": "TestPanel/Btn", "area_type": 1, "posoffset": [5, -5])");
    ASSERT_TRUE(w);
    EXPECT_EQ(w->touchArea(), (GuideArea{130, 20, 80, 40})); // area type 1: own size, not moved
    // The offset of (5, -5) moves the touch position from (130, 20) to (135, 15), while the area
    // above stays on the button.
    EXPECT_EQ(w->touchPos(), (engine::Vector2{135, 15}));
    // The finger taps from there (its tween has started moving it).
    EXPECT_EQ(part(w, "fingernode/fingersp")->GetComponent<engine::ui::TweenPosition>()->from, (Vector3{135, 15, 0}));

    // The hero window's cell at index 2, through the registry; area type 0 makes it 90 x 90.
    UIWidget* cell = panelButton();
    auto reg = GuideTargets::add(GuideTargets::AreaType::ROLE_UI_AREA, [&](const std::string& p) -> GameObject* {
        // The step's path reaches the finder as the text "2". Another path would give no target,
        // so a window with the right area also proves that the path was handed over unchanged.
        return p == "2" ? cell->gameObject() : nullptr;
    });
    w = show(R"("pos_type": 7, "widgit_path": "2", "area_type": 0, "posoffset": [5, -5])");
    ASSERT_TRUE(w);
    // With area type 0 the offset does move the area: 130 + 5 = 135 and 20 - 5 = 15. The button's
    // own 80 x 40 is not used.
    EXPECT_EQ(w->touchArea(), (GuideArea{135, 15, 90, 90}));
}

TEST_F(GuideWndTest, ATargetThatIsNotFoundStopsTheGuide) {
    const char* steps[] = {
        R"("pos_type": 1, "widgit_path": "TestPanel/Missing")",
        R"("pos_type": 24, "widgit_path": "1")",   // the arena's rival cell: no feature answers
        R"("pos_type": 8, "widgit_path": "1001")", // a monster no feature points at
    };
    for (const char* s : steps) {
        // The returned window is ignored, since the guide is expected to have stopped by now. The
        // extra frames below let the window finish closing before it is checked.
        show(s);
        EXPECT_FALSE(guide().getIsGuiding()) << s;
        frames(3);
        EXPECT_FALSE(pw->isOpen(WndNameDefine::GUIDE_WND_NAME)) << s;
    }
}

TEST_F(GuideWndTest, AMonsterStepWithoutTouchAreaShowsTheHintAndAdvancesOnAnyTap) {
    GameObject* monster = GameObject::Create("monster");
    auto reg =
        GuideTargets::add(GuideTargets::AreaType::FIELD_MONSTER_ROW, [&](const std::string&) { return monster; });
    // The hook ignores the scene position it gets and answers with the world point of (-200, 100)
    // under the root. Reading the same numbers back from touchPos shows that the window converts
    // the answer into its own space.
    GuideHooks::get().sceneToUIWorld = [this](Vector3) -> std::optional<Vector3> {
        return rootGo->transform()->TransformPoint({-200, 100, 0});
    };
    GuideWnd* w = show(R"("pos_type": 12, "trigger_event": 0, "isforce": 1, "is_hasword": 1, "arrow_type": 1)");
    ASSERT_TRUE(w);
    EXPECT_EQ(w->touchArea().w, 0);
    EXPECT_EQ(w->touchPos(), (engine::Vector2{-200, 100}));
    EXPECT_TRUE(part(w, "wordnode/Container/tipnode")->activeSelf());
    EXPECT_TRUE(part(w, "fingernode")->activeSelf());
    // front() on an empty list is undefined, so this has to stop the test rather than just record
    // a failure.
    ASSERT_FALSE(w->blockerCells().empty());
    click(w->blockerCells().front().get());
    EXPECT_FALSE(guide().getIsGuiding());
}

TEST_F(GuideWndTest, TapActionsMoveTheCityCameraOrPressTheHerosButton) {
    bool onMap = true;
    std::function<void(bool)> moveEnd;
    int32_t movedTo = 0;
    auto& g = GuideHooks::get();
    g.getIsInMapBuildingScene = [&] { return onMap; };
    // The end callback is kept instead of being run, so the test can look at the window during the
    // move and then choose how the move ends.
    g.MoveToMapBeforeArea = [&](int32_t area, std::function<void(bool)> end) {
        movedTo = area;
        moveEnd = std::move(end);
    };
    // A camera move to area 12: the display hides until it ends, a normal end advances.
    GuideWnd* w = show(R"("pos_type": 2, "areapos": [0, 0], "areawh": [10, 10], "isforce": 1, "trigger_event": 2,
                          "widgit_path": "12")");
    ASSERT_TRUE(w);
    w->onClickPrevent();
    EXPECT_EQ(movedTo, 12);
    EXPECT_TRUE(w->isHidden());
    // Calling an empty std::function throws, so the test makes sure that the tap really handed
    // over a callback.
    ASSERT_TRUE(moveEnd);
    moveEnd(false); // abnormal: shown again, the step stays
    EXPECT_FALSE(w->isHidden());
    EXPECT_TRUE(guide().getIsGuiding());
    // The step is still the same after the abnormal end, so this tap starts a second move and
    // replaces the stored callback.
    w->onClickPrevent();
    moveEnd(true);
    EXPECT_FALSE(guide().getIsGuiding());

    // The hero's line-up button: without the hero window open the guide stops.
    w = show(R"("pos_type": 2, "areapos": [0, 0], "areawh": [10, 10], "trigger_event": 4, "widgit_path": "3")");
    ASSERT_TRUE(w);
    EXPECT_TRUE(part(w, "guideeventcollider")->activeSelf());
    click(part(w, "guideeventcollider"));
    EXPECT_FALSE(guide().getIsGuiding());
}

TEST_F(GuideWndTest, TheTextBoxNarrowsWithItsEdgeDistance) {
    struct Case {
        int32_t edge;
        int bg, label, rule;
    };
    // The background loses exactly the edge distance: 1136 - 80 = 1056 and 1136 - 150 = 986. The
    // label and the rules keep their full width at 80 and are both 50 narrower at 150, so a rule
    // stays 104 wider than the label.
    const Case cases[] = {{0, 1136, 596, 700}, {80, 1056, 596, 700}, {150, 986, 546, 650}};
    for (const Case& c : cases) {
        GuideWnd* w = show(R"("pos_type": 2, "areapos": [0, 0], "areawh": [10, 10], "is_hasword": 1, "word": "Hi",
                              "edge_distance": )" +
                           std::to_string(c.edge));
        ASSERT_TRUE(w);
        auto width = [w](std::string_view p) { return part(w, p)->GetComponent<UIWidget>()->width(); };
        EXPECT_EQ(width("wordnode/Container/leftnode/infobgsp"), c.bg) << c.edge;
        EXPECT_EQ(width("wordnode/Container/middlenode/infoLb"), c.label) << c.edge;
        EXPECT_EQ(width("wordnode/Container/middlenode/topxiansp"), c.rule) << c.edge;
        EXPECT_EQ(width("wordnode/Container/middlenode/bnottomxiansp"), c.rule) << c.edge;
        EXPECT_EQ(part(w, "wordnode/Container/middlenode/infoLb")->GetComponent<engine::ui::UILabel>()->text(), "Hi");
    }
}

TEST_F(GuideWndTest, PointerKindsAndTheSmallTextBox) {
    // Arrow type 4 shows neither finger nor circle, yet the large text box still appears: the
    // pointer and the text are chosen separately.
    GuideWnd* w = show(R"("pos_type": 2, "areapos": [0, 0], "areawh": [10, 10], "arrow_type": 4, "is_hasword": 1)");
    ASSERT_TRUE(w);
    EXPECT_FALSE(part(w, "fingernode/fingersp")->activeSelf());
    EXPECT_FALSE(part(w, "fingernode/circlesp")->activeSelf());
    EXPECT_TRUE(part(w, "wordnode/Container")->activeSelf());

    // With is_hasword 2 the text moves to the small box under fingernode, and the large container
    // is off.
    w = show(R"("pos_type": 2, "areapos": [0, 0], "areawh": [10, 10], "arrow_type": 2, "is_hasword": 2,
                "word": "Tap")");
    ASSERT_TRUE(w);
    EXPECT_TRUE(part(w, "fingernode/circlesp")->activeSelf());
    EXPECT_FALSE(part(w, "wordnode/Container")->activeSelf());
    auto* small = part(w, "fingernode/onlywordnode/onlywoldLb")->GetComponent<engine::ui::UILabel>();
    EXPECT_LT(small->width(), GuideWnd::MAXSINGLEWIDTH);
    // Kept as the height of a short text, to show further down that the long one wraps and grows
    // taller.
    const int shortHeight = small->height();

    w = show(R"("pos_type": 2, "areapos": [0, 0], "areawh": [10, 10], "arrow_type": 1, "is_hasword": 2, "word":
                "A much longer line of words that certainly runs past the widest single line of the small box")");
    ASSERT_TRUE(w);
    // Looked up again because show() has been called since; the label found before may belong to
    // an earlier window.
    small = part(w, "fingernode/onlywordnode/onlywoldLb")->GetComponent<engine::ui::UILabel>();
    EXPECT_EQ(small->width(), GuideWnd::MAXSINGLEWIDTH);
    EXPECT_GT(small->height(), shortHeight);
    // The background follows the label after wrapping, with 42 added to its width and 30 to its
    // height.
    auto* bg = part(w, "fingernode/onlywordnode/onlywodbg")->GetComponent<UIWidget>();
    EXPECT_EQ(bg->width(), GuideWnd::MAXSINGLEWIDTH + 42);
    EXPECT_EQ(bg->height(), small->height() + 30);
}

TEST_F(GuideWndTest, TopLeftCornersFollowThePivot) {
    using engine::ui::Pivot;
    struct Case {
        Pivot pivot;
        float x, y;
    };
    // A 40 x 30 widget at (10, 20).
    const Case cases[] = {{Pivot::TopLeft, 10, 20},    {Pivot::Top, -10, 20},    {Pivot::TopRight, -30, 20},
                          {Pivot::Left, 10, 35},       {Pivot::Center, -10, 35}, {Pivot::Right, -30, 35},
                          {Pivot::BottomLeft, 10, 50}, {Pivot::Bottom, -10, 50}, {Pivot::BottomRight, -30, 50}};
    GameObject* go = GameObject::Create("w", rootGo);
    go->transform()->setLocalPosition({10, 20, 0});
    auto* w = go->AddComponent<UIWidget>();
    w->setDimensions(40, 30);
    for (const Case& c : cases) {
        // Only the pivot changes and the object stays at (10, 20), so the rectangle shifts around
        // that point. If the position were corrected along with the pivot, all nine corners would
        // be equal.
        w->setRawPivot(c.pivot);
        EXPECT_EQ(GuideUtils::GetSpriteTopLeftLoc(w), (Vector3{c.x, c.y, 0})) << static_cast<int>(c.pivot);
    }
    w->setRawPivot(Pivot::TopLeft);
    // From the top-left pivot the centre lies half a width right and half a height down: 10 + 20 =
    // 30 and 20 - 15 = 5.
    EXPECT_EQ(GuideUtils::GetSpriteCenterLoc(w), (Vector3{30, 5, 0}));
}

} // namespace
} // namespace kt
