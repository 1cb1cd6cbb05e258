// The side windows of the battle screen: the team HP panel's slots and percentages, the boost tip's
// cells, the arc camera's distance, and the pause window.
#include "battle/flow/ui/BattleSideWnds.h"
#include "battle/flow/ui/BattleUIWnd.h"
#include "battle/flow/ui/tests/BattleScreenTestSupport.h"
#include "defs/AttrKeyDefine.h"
#include "engine/Camera.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UIWidget.h"
#include "ui/tests/PlayerTextChecks.h"
#include "world/camera/CameraManager.h"

#include <gtest/gtest.h>

namespace kt {
namespace {

using engine::GameObject;
using engine::Vector3;
using A = AttrKeyDefine;

// The values are set with init, before a panel can listen. Tests then call update, which is what
// notifies listeners, even when it writes the value already there.
World::BaseDataPtr unit(int64_t hp, int64_t hpMax) {
    auto d = std::make_shared<World::BaseData>();
    d->init(A::ATTR_HP, World::AttrValue(hp));
    d->init(A::ATTR_HPMAX, World::AttrValue(hpMax));
    return d;
}

// The level follows from the team (team 2 gives 32), so leaders of different teams differ in it.
BattleFlowData::LoaderInfo leader(int32_t team, std::string name) {
    BattleFlowData::LoaderInfo l;
    l.teamIndex = team;
    l.name = std::move(name);
    l.level = 30 + team;
    return l;
}

class BattleSideWndsTest : public testing::BattleScreenTest {
protected:
    // Loads a new copy of the fixture on every call. The panel reads the view's leaders and teams
    // as it is set up, so those must be set before this is called.
    MultiBattleWnd* multiPanel() { return fixtureLayout("MutilContainer")->AddComponent<MultiBattleWnd>(); }
    static Vector3 pos(GameObject* go) { return go->transform()->localPosition(); }
};

// Icons are placed in order, and a slot counts as free when its own icon is hidden. With teams 2
// and 3, icon 2 moves to slot 0, which icon 1 left empty, while icon 3 stays in slot 2: the place
// icon 2 moved out of is not offered again. With teams 1 and 3, icon 3 moves to slot 1.
TEST_F(BattleSideWndsTest, APresentLeaderTakesTheEarliestFreeSlotBeforeIt) {
    // This copy gets no panel component, so its icons still stand where the layout puts them and
    // give the reference positions.
    GameObject* layout = fixtureLayout("MutilContainer");
    const Vector3 slot[] = {pos(layout->findChild("Icon1")), pos(layout->findChild("Icon2")),
                            pos(layout->findChild("Icon3"))};
    struct Case {
        std::vector<int32_t> teams;
        // Per icon 1..3: shown, and the slot it stands in (0-based), -1 when hidden.
        int at[3];
    } cases[] = {
        {{2, 3}, {-1, 0, 2}},
        {{1, 3}, {0, -1, 1}},
        {{3}, {-1, -1, 0}},
        {{1, 2, 3}, {0, 1, 2}},
    };
    for (const auto& c : cases) {
        view.leaders.clear();
        for (int32_t t : c.teams) {
            view.leaders.push_back(leader(t, "lord" + std::to_string(t)));
        }
        MultiBattleWnd* panel = multiPanel();
        for (int i = 0; i < 3; ++i) {
            GameObject* icon = panel->gameObject()->findChild("Icon" + std::to_string(i + 1));
            EXPECT_EQ(icon->activeSelf(), c.at[i] >= 0) << "icon " << i + 1;
            if (c.at[i] >= 0) {
                EXPECT_EQ(pos(icon), slot[c.at[i]]) << "icon " << i + 1;
                EXPECT_EQ(icon->findChild("NameLabel")->GetComponent<engine::ui::UILabel>()->text(),
                          "lord" + std::to_string(i + 1));
                // No units are set for these teams, and the label still reads 100%: that is what
                // it shows before a first refresh.
                EXPECT_EQ(icon->findChild("par/parTf")->GetComponent<engine::ui::UILabel>()->text(), "100%");
            }
        }
    }
}

// The name contains markup, which must appear as typed characters and not be applied as
// formatting.
TEST_F(BattleSideWndsTest, ATeamLeadersNameShowsAsWritten) {
    const std::string name = std::string(testing::MARKUP_NAME) + "L";
    view.leaders = {leader(1, name)};
    MultiBattleWnd* panel = multiPanel();
    EXPECT_TRUE(testing::showsLiterally(panel->gameObject(), "Icon1/NameLabel", name));
}

TEST_F(BattleSideWndsTest, ATeamsHpIsRefreshedOnceAFrameAfterAChangeWithoutItsSummons) {
    view.leaders = {leader(1, "a"), leader(2, "b")};
    auto hero = unit(333, 1000);
    // A summon with no HP left and a large maximum makes a wrong sum obvious: counted in, the team
    // would stand at 333 of 5000 + 1000, or 6%, instead of 34%.
    auto summon = unit(0, 5000);
    // A maximum of zero must give 0% and an empty bar, with no division by zero.
    auto empty = unit(0, 0);
    view.teams[1] = {{1, hero}, {6, summon}};
    view.teams[2] = {{1, empty}};
    MultiBattleWnd* panel = multiPanel();
    const auto* one = panel->teamShow(1);
    const auto* two = panel->teamShow(2);
    ASSERT_TRUE(one && two);
    // Writes the value the bag already has. The update alone marks the team as changed; the number
    // need not differ.
    hero->update(A::ATTR_HP, World::AttrValue(int64_t{333}));
    // Still the starting text: the update only notes that a refresh is due, and the next frame
    // does the work.
    EXPECT_EQ(one->label->text(), "100%");
    frame();
    // 333 of 1000 is 33.3%, which the label rounds up to 34%, while the bar keeps the unrounded
    // 0.333.
    EXPECT_EQ(one->label->text(), "34%");
    EXPECT_NEAR(one->bar->value(), 0.333f, 1e-6);
    empty->update(A::ATTR_HP, World::AttrValue(int64_t{0}));
    frame();
    EXPECT_EQ(two->label->text(), "0%");
    EXPECT_FLOAT_EQ(two->bar->value(), 0.0f);
    // Without a core nothing is refreshed.
    view.core = false;
    hero->update(A::ATTR_HP, World::AttrValue(int64_t{500}));
    frame();
    EXPECT_EQ(one->label->text(), "34%");
    // No further HP update follows. The change made while there was no core is still pending, and
    // the first frame with a core shows it as 500 of 1000.
    view.core = true;
    frame();
    EXPECT_EQ(one->label->text(), "50%");
    // The panel's listeners go with it.
    engine::Object::Destroy(panel->gameObject());
    // Destroy takes effect with the frame, so the listener count is read after it.
    frame();
    EXPECT_EQ(hero->listenerCount(A::ATTR_HP), 0u);
}

// The shipped panel's label shows the team's share rounded up to a whole percent, worked out
// exactly: a share that single-precision arithmetic puts a hair above a whole percent shows that
// percent, not the next one.
TEST_F(BattleSideWndsTest, ATeamsHpPercentIsItsExactShareRoundedUp) {
    // A single maximum of BIG + BIG / 2 is 9 x 10^18 and still fits a signed 64-bit value; adding
    // two of them, or multiplying by 100, does not. The expected share is 12 of 18, or 66.67%,
    // shown as 67%.
    constexpr int64_t BIG = int64_t{6} * 1000 * 1000 * 1000 * 1000 * 1000 * 1000; // sums past 64 bits
    // The cases cover exact percents that must not be pushed up, shares that do round up (1 of 3
    // gives 34%), a tiny share that must not read as 0% (1 of 1000000 gives 1%), and both ends of
    // the range.
    struct Case {
        std::vector<std::pair<int64_t, int64_t>> units; // HP and maximum HP
        const char* label;
        float fill;
    } cases[] = {
        {{{15, 100}}, "15%", 0.15f},
        {{{27, 100}}, "27%", 0.27f},
        {{{30, 100}}, "30%", 0.30f},
        {{{54, 100}}, "54%", 0.54f},
        {{{60, 100}}, "60%", 0.60f},
        {{{10, 50}, {5, 50}}, "15%", 0.15f},
        {{{333, 1000}}, "34%", 0.333f},
        {{{1, 3}}, "34%", 1.0f / 3.0f},
        {{{1, 1000000}}, "1%", 0.000001f},
        {{{0, 100}}, "0%", 0.0f},
        {{{100, 100}}, "100%", 1.0f},
        {{{0, 0}}, "0%", 0.0f},
        {{{BIG, BIG + BIG / 2}, {BIG, BIG + BIG / 2}}, "67%", 2.0f / 3.0f},
    };
    view.leaders = {leader(1, "a")};
    for (const Case& c : cases) {
        std::vector<World::BaseDataPtr> bags;
        view.teams[1].clear();
        for (size_t i = 0; i < c.units.size(); ++i) {
            bags.push_back(unit(c.units[i].first, c.units[i].second));
            // The unit numbers start at 1 and stay at 1 or 2 here, well below the 6 that stands
            // for a summon in the test above, so both units count towards the sum.
            view.teams[1].push_back({static_cast<int32_t>(i + 1), bags.back()});
        }
        auto* panel = contentLayout("MutilPlayerIntance/MutilContainer")->AddComponent<MultiBattleWnd>();
        const auto* show = panel->teamShow(1);
        ASSERT_TRUE(show && show->label && show->bar);
        // Rewriting the first unit's HP unchanged is enough to have the whole team added up on the
        // next frame.
        bags.front()->update(A::ATTR_HP, World::AttrValue(c.units.front().first));
        frame();
        EXPECT_EQ(show->label->text(), c.label) << c.units.front().first << " of " << c.units.front().second;
        EXPECT_NEAR(show->bar->value(), c.fill, 1e-6) << c.label;
        // The panel is gone before the next case refills the team, so one panel at a time reacts
        // to the updates.
        engine::Object::Destroy(panel->gameObject());
        frame();
    }
}

// Cells stand 34 apart in a row and rows 31 apart. Cell 6 ends the first row at 6 x 34 = 204; cell
// 7 starts the second at (0, -31) and cell 8 follows at (34, -31). On the defender's side x is
// negated, so its cell 1 is at -34.
TEST_F(BattleSideWndsTest, TheBoostTipLaysOutSevenCellsARowAndMirrorsTheDefenderSide) {
    view.attackIds = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    view.defenceIds = {21, 22};
    std::vector<std::pair<std::string, int32_t>> cells;
    auto& sh = BattleScreenHooks::get();
    // Attribute 22 has no item. Its cell is still made, with item 0, so the number of cells
    // matches the number of boosts.
    sh.boostItemId = [](int32_t attr) { return attr == 22 ? 0 : attr * 100; };
    sh.makeItemCell = [&](GameObject& cell, int32_t item) {
        // Climbs four parents from the cell to the corner node of the layout, whose name tells the
        // attacker's side from the defender's.
        cells.emplace_back(cell.transform()->parent()->parent()->parent()->parent()->gameObject()->name(), item);
    };
    GameObject* hud = contentLayout("Battle/BattleUI");
    auto* tip = hud->AddComponent<BattleAttrAddTip>();
    GameObject* tmpl = GameObject::Create("itemCell");
    tip->setItemGo(tmpl);
    // The template alone builds nothing; the cells appear once the battle's data is announced as
    // well.
    EXPECT_TRUE(cells.empty());
    tip->setHaveData();
    ASSERT_EQ(cells.size(), 11u);
    EXPECT_EQ(cells[0], std::make_pair(std::string("TopLeft"), 100));
    // The nine attacker cells come first, so index 10 is the defender's second boost, attribute
    // 22.
    EXPECT_EQ(cells[10], std::make_pair(std::string("TopRight"), 0));
    EXPECT_EQ(tip->countLb(true)->text(), "9");
    EXPECT_EQ(tip->countLb(false)->text(), "2");
    auto cellPos = [tip](bool left, size_t j) { return tip->itemPos(left)->child(j)->transform()->localPosition(); };
    EXPECT_EQ(cellPos(true, 6), (Vector3{204.0f, 0.0f, 0.0f}));
    EXPECT_EQ(cellPos(true, 7), (Vector3{0.0f, -31.0f, 0.0f}));
    EXPECT_EQ(cellPos(true, 8), (Vector3{34.0f, -31.0f, 0.0f}));
    EXPECT_EQ(cellPos(false, 1), (Vector3{-34.0f, 0.0f, 0.0f}));
    EXPECT_FLOAT_EQ(tip->itemPos(true)->child(0)->transform()->localScale().x, 0.32f);
    // Folded until its button is clicked.
    EXPECT_FALSE(tip->info(true)->activeSelf());
    tip->onClickSide(true);
    EXPECT_TRUE(tip->info(true)->activeSelf());
    tip->onClickSide(true);
    EXPECT_FALSE(tip->info(true)->activeSelf());
}

// Each side's boost panel lies on the screen, and every boost cell inside it, at every count up to
// a line past the two lines the panel holds as laid out: the panel grows down for a third line. The
// defender's cells grow leftwards from the panel's right end as the attacker's grow rightwards from
// its left end.
TEST_F(BattleSideWndsTest, TheBoostPanelsLieOnTheScreenWithEveryCellInside) {
    auto& sh = BattleScreenHooks::get();
    sh.boostItemId = [](int32_t attr) { return attr * 100; };
    sh.makeItemCell = [](GameObject&, int32_t) {};
    struct Box {
        float x0, y0, x1, y1;
    };
    // Allows a hundredth of a unit on each edge, so rounding in the corner transforms does not
    // fail a cell that lies exactly on the border.
    auto inside = [](const Box& in, const Box& out) {
        return in.x0 >= out.x0 - 0.01f && in.x1 <= out.x1 + 0.01f && in.y0 >= out.y0 - 0.01f && in.y1 <= out.y1 + 0.01f;
    };
    const Box screen{-568, -320, 568, 320};
    // One cell, one full row, two full rows, the first cell of a third row and a full third row:
    // the counts at which the panel's needed height changes, and the fullest case of the three
    // lines.
    for (int32_t count : {1, 7, 14, 15, 3 * BattleAttrAddTip::ROW_CELLS}) {
        SCOPED_TRACE(std::to_string(count) + " boosts");
        view.attackIds.clear();
        view.defenceIds.clear();
        for (int32_t i = 1; i <= count; ++i) {
            view.attackIds.push_back(i);
            view.defenceIds.push_back(20 + i);
        }
        GameObject* hud = contentLayout("Battle/BattleUI");
        GameObject* cellTemplate = contentLayout("Item/itemCell");
        ASSERT_TRUE(hud && cellTemplate);
        cellTemplate->SetActive(false);
        auto* tip = hud->AddComponent<BattleAttrAddTip>();
        tip->setItemGo(cellTemplate);
        tip->setHaveData();
        // The screen is 1136 x 640 around the interface's centre, the HUD's origin.
        auto boxOf = [hud](GameObject* go) {
            const auto c = go->findComponent<engine::ui::UIWidget>()->worldCorners();
            // Two opposite corners are enough for the box. Taking the smaller and larger value of
            // each axis keeps it valid whichever corner comes out first after the transform.
            const Vector3 a = hud->transform()->InverseTransformPoint(c[0]);
            const Vector3 b = hud->transform()->InverseTransformPoint(c[2]);
            return Box{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
        };
        for (bool left : {true, false}) {
            const Box panel = boxOf(tip->info(left));
            EXPECT_TRUE(inside(panel, screen)) << (left ? "attacker " : "defender ") << panel.x0 << ".." << panel.x1;
            GameObject* pos = tip->itemPos(left);
            ASSERT_EQ(pos->childCount(), static_cast<size_t>(count));
            for (size_t j = 0; j < pos->childCount(); ++j) {
                const Box cell = boxOf(pos->child(j));
                EXPECT_TRUE(inside(cell, panel))
                    << (left ? "attacker" : "defender") << " cell " << j << " at " << cell.x0 << ", " << cell.y0;
            }
        }
        // Removed at once rather than at the next frame, since no frame runs between the counts.
        engine::Object::DestroyImmediate(hud);
        engine::Object::DestroyImmediate(cellTemplate);
    }
}

TEST_F(BattleSideWndsTest, TheBoostTipHidesSidesWithoutBoostsAndInTeamAndScriptedBattles) {
    // Each row holds the battle type, the attacker's boosts, and whether the attacker's and the
    // defender's side are shown. The defender has no boosts in any row, so its side is hidden
    // throughout, even in the field battle that shows the attacker's.
    const std::tuple<BattleType, std::vector<int32_t>, bool, bool> cases[] = {
        {BattleType::FEILD_1V1, {5}, true, false},
        {BattleType::ONLINE3V1, {5}, false, false},
        {BattleType::SCENARIO, {5}, false, false},
        {BattleType::ARENA, {}, false, false},
    };
    for (const auto& [type, ids, left, right] : cases) {
        view.type = type;
        view.attackIds = ids;
        GameObject* hud = contentLayout("Battle/BattleUI");
        auto* tip = hud->AddComponent<BattleAttrAddTip>();
        // Data first and template second, the reverse of the tests above: the sides must come out
        // right in either order.
        tip->setHaveData();
        tip->setItemGo(GameObject::Create("itemCell"));
        EXPECT_EQ(tip->form(true)->activeSelf(), left) << static_cast<int>(type);
        EXPECT_EQ(tip->form(false)->activeSelf(), right) << static_cast<int>(type);
    }
}

// The touch area with the drag the base would have measured.
class DraggedTouch : public MultiInstanceUITouch {
public:
    // Writes the move directly, so a test needs no touch input. The vertical part is zero because
    // the arc is followed by horizontal drags.
    void drag(float x) { m_dragMove = {x, 0.0f}; }
};

// The three camera points lie at distances 0, 50 and 100 along the path. A drag to the left moves
// forward by a twentieth of its length: -200 gives 10 and -1000 gives 50. The result is held
// between the first and last mark, so 200 stays at 0 and -5000, which would be 250, stops at 100.
TEST_F(BattleSideWndsTest, AHorizontalDragMovesTheCameraAlongTheArcWithinItsMarks) {
    engine::Camera* cam = battleMapWithCameraPoints();
    const auto& p = CAMERA_POINTS;
    int heads = 0;
    BattleFlowHooks::get().updateHeads = [&] { ++heads; };

    auto* touch = GameObject::Create("touchCollider")->AddComponent<DraggedTouch>();
    touch->setCameraPos(1);
    EXPECT_EQ(cam->transform()->position(), p[0]);
    // Placing the camera also has the unit heads updated, exactly once.
    EXPECT_EQ(heads, 1);
    EXPECT_FLOAT_EQ(touch->distances()[1], 50.0f);
    EXPECT_FLOAT_EQ(touch->maxDistance(), 100.0f);
    Vector3 at;
    Vector3 angle;
    struct Case {
        float dragX;
        float distance;
    } cases[] = {{-200.0f, 10.0f}, {200.0f, 0.0f}, {-5000.0f, 100.0f}, {-1000.0f, 50.0f}};
    for (const auto& c : cases) {
        touch->onTouchBegin();
        touch->drag(c.dragX);
        touch->caclCameraDragPos(at, angle);
        EXPECT_FLOAT_EQ(touch->curDistance(), c.distance) << c.dragX;
        // Back to the first mark, so that every drag in the table starts from distance 0 and the
        // cases do not add up.
        touch->setCameraPos(1);
    }
    // On a mark the camera stands on its point, with its angles.
    touch->placeForDistance(50.0f, at, angle);
    EXPECT_NEAR(Vector3::Distance(at, p[1]), 0.0f, 1e-3);
    EXPECT_NEAR(angle.y, 10.0f, 1e-4);
    touch->placeForDistance(75.0f, at, angle);
    // 75 is halfway between the marks at 50 and 100, so the yaw is halfway between 10 and 20
    // degrees.
    EXPECT_NEAR(angle.y, 15.0f, 1e-4);
    touch->setCameraPos(3);
    EXPECT_FLOAT_EQ(touch->curDistance(), 100.0f);
    EXPECT_EQ(cam->transform()->position(), p[2]);
}

TEST_F(BattleSideWndsTest, ThePauseWindowShowsItsTextsAndResumesTheGameOnBothButtons) {
    GameObject* go = contentLayout("Battle/BattlePauseWnd");
    auto* wnd = go->AddComponent<BattlePauseWnd>();
    EXPECT_EQ(wnd->tipLb()->text(), "The battle is paused.");
    EXPECT_EQ(wnd->againLb()->text(), "Resume");
    EXPECT_EQ(wnd->quitLb()->text(), "Leave Battle");
    scheduler->pauseGame();
    wnd->onAgain();
    EXPECT_FALSE(scheduler->isPaused());
    // The first button has resumed the game, so it is paused again to show that the second one
    // resumes it by itself.
    scheduler->pauseGame();
    wnd->onQuit();
    EXPECT_FALSE(scheduler->isPaused());
}

} // namespace
} // namespace kt
