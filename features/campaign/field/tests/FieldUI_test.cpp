// The field screen on its shipped layout: where the progress bar stops between the box markers,
// the stars of a win flying onto it one point each, the claim tip, the pointers, and the field
// touch's zoom and scene-object names.
#include "features/campaign/tests/FieldWindowsTestSupport.h"

#include "engine/Instantiate.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UISystem.h"
#include "features/campaign/field/FieldUI.h"
#include "ui/root/UIManager.h"

#include <cmath>
#include <gtest/gtest.h>

namespace kt {
namespace {

// The fed scene row, the boxes' and outpost's scene ids and the progress message must all carry
// this id, or the screen would find no boxes or stars for the field it joins.
constexpr int32_t SCENE = 8;

// Each screen test sends the star count first, then builds the screen and joins the field, because
// the bar, boxes and stars in flight are worked out from that count.
class FieldUITest : public testing::FieldWindowsTest {
protected:
    void SetUp() override {
        FieldWindowsTest::SetUp();
        // The boxes are listed out of order; the screen sorts them by their thresholds.
        tables.feed(R"({
          "out_scene_proto": {"8": {"fieldtype": 1, "worldid": 1, "mapid": 20008}},
          "wild_outpost_proto": {"801": {"sceneId": 8, "player_type": 1, "type": 1, "totalcount": 5}},
          "wild_box_proto": {
            "83": {"sceneid": 8, "type": 1, "process": 100, "closepath": "c", "openpath": "o", "hadgetpath": "h"},
            "81": {"sceneid": 8, "type": 1, "process": 30, "closepath": "c", "openpath": "o", "hadgetpath": "h"},
            "82": {"sceneid": 8, "type": 1, "process": 60, "closepath": "c", "openpath": "o", "hadgetpath": "h"}}
        })");
        // A failed assertion here ends the set-up, and gtest then skips the test body, so no test
        // instantiates a missing layout.
        auto parsed = testing::uiLayout("MainUI", "FieldUI");
        ASSERT_TRUE(parsed) << parsed.error().message;
        layout = *parsed;
    }
    // Plays the server's opening message: the scene's star total and the boxes already claimed,
    // none unless given.
    void progress(int32_t stars, std::vector<int32_t> claimed = {}) {
        qz_net::outpost_init_s2c m;
        m.process = {qz_net::scene_process(SCENE, stars)};
        m.received_boxids = std::move(claimed);
        receive(m);
    }
    FieldUI* screen() {
        engine::GameObject* go = engine::Instantiate(layout.get(), rootGo);
        return go->AddComponent<FieldUI>();
    }
    // A marker at x 150, for example, gives 150 / 600 = 0.25.
    static float markerBar(float x) { return x / 600.0f; } // the bar at x 0, its foreground 600 wide

    engine::AssetRef<engine::GameObject> layout;
};

TEST_F(FieldUITest, TheBarStopsInTheSegmentOfTheFirstBoxNotReached) {
    // Here k counts the thresholds reached and fraction is the way from the last one reached to
    // the next.
    struct Case {
        int32_t shown;
        std::vector<int32_t> parts;
        int32_t k;
        float fraction;
    };
    // With 45 stars, 30 is reached and 60 is not, so k is 1 and the fraction is (45 - 30) / (60 -
    // 30) = 0.5. Before the first threshold the segment starts at zero: 10 of 40 gives 0.25.
    // Meeting a threshold exactly counts as reaching it, passing the last leaves fraction 0, a
    // negative count stays at 0, and a repeated threshold causes no division by zero.
    for (const auto& c : std::vector<Case>{{45, {30, 60, 100}, 1, 0.5f},
                                           {10, {40, 100}, 0, 0.25f},
                                           {100, {10, 20, 30, 40, 50, 100}, 6, 0.0f},
                                           {100, {10, 20, 30, 40}, 4, 0.0f},
                                           {30, {30, 60}, 1, 0.0f},
                                           {-3, {30}, 0, 0.0f},
                                           {5, {30, 30, 60}, 0, 5.0f / 30.0f}}) {
        const auto s = FieldUI::segmentOf(c.shown, c.parts);
        EXPECT_EQ(s.k, c.k) << c.shown;
        EXPECT_FLOAT_EQ(s.fraction, c.fraction) << c.shown;
    }
    // Segment k runs from marker k - 1 to marker k: k 1 with fraction 0.5 lies midway between 100
    // and 200, at 150. With k 6 there is no marker to move towards, so the bar stays on the last
    // one.
    const std::array<float, 6> markers{100, 200, 300, 400, 500, 600};
    EXPECT_FLOAT_EQ(FieldUI::barValue({1, 0.5f}, 0, 600, markers), 150.0f / 600.0f);
    EXPECT_FLOAT_EQ(FieldUI::barValue({4, 0.0f}, 0, 600, markers), 400.0f / 600.0f);
    EXPECT_FLOAT_EQ(FieldUI::barValue({6, 0.0f}, 0, 600, markers), 1.0f);
    EXPECT_FLOAT_EQ(FieldUI::barValue({1, 0.5f}, 0, 0, markers), 0.0f); // no width: no NaN
}

TEST_F(FieldUITest, StarsOfAWinCountByTheOutpostsTypeAndSpreadAboutTheCentre) {
    // Outpost 801 is fed as type 1 and gives three stars; zero and an id without a row give none.
    EXPECT_EQ(FieldUI::flyStarCount(801), 3);
    EXPECT_EQ(FieldUI::flyStarCount(0), 0);
    EXPECT_EQ(FieldUI::flyStarCount(999), 0);
    // Neighbours stand 1.5 times the last argument apart, centred on zero: three stars at 10 give
    // -15, 0 and 15, while two give -7.5 and 7.5.
    EXPECT_FLOAT_EQ(FieldUI::starOffset(0, 3, 10), -15);
    EXPECT_FLOAT_EQ(FieldUI::starOffset(1, 3, 10), 0);
    EXPECT_FLOAT_EQ(FieldUI::starOffset(2, 3, 10), 15);
    EXPECT_FLOAT_EQ(FieldUI::starOffset(0, 2, 10), -7.5f);
    EXPECT_FLOAT_EQ(FieldUI::starOffset(1, 2, 10), 7.5f);
}

TEST_F(FieldUITest, TheScreenShowsTheMarkersReachedAndAimsAtTheNextBox) {
    progress(45);
    FieldUI* ui = screen();
    ui->onJoinField(SCENE, 0);
    engine::GameObject* root = ui->gameObject();
    EXPECT_TRUE(shown(root, "progress"));
    EXPECT_EQ(ui->m_partStars, (std::vector<int32_t>{30, 60, 100}));
    EXPECT_EQ(ui->p_activeCells, 3);
    EXPECT_TRUE(shown(root, "progress/markers/marker1"));
    EXPECT_FALSE(shown(root, "progress/markers/marker2"));
    EXPECT_FALSE(shown(root, "progress/boxes/box4"));
    // 45 is halfway from 30 to 60, so the bar ends halfway between the first two markers, at 100
    // and 200.
    EXPECT_FLOAT_EQ(ui->p_barValue, markerBar(150));
    EXPECT_EQ(text(root, "progress/boxes/box1/numLb"), "30");
}

TEST_F(FieldUITest, EachLandingStarAddsAPointAndTheLastRunsTheClaimCheckOnce) {
    progress(33);
    FieldUI* ui = screen();
    ui->onJoinField(SCENE, 801);
    EXPECT_EQ(ui->m_needFlyStar, 3);
    EXPECT_FLOAT_EQ(ui->p_barValue, markerBar(100)); // 30 shown while three are in flight
    // By now every star has been launched but none needs to have landed.
    frames(2, 20);
    EXPECT_EQ(ui->m_hasFlyStar, 3);
    EXPECT_EQ(ui->p_flying.size(), 3u);
    frames(80, 20);
    EXPECT_EQ(ui->m_leftFlyStar, 0);
    // All 33 stars now count: 3 of the 30 between the first two thresholds is a tenth of the way
    // from marker 100 to 200, hence 110.
    EXPECT_FLOAT_EQ(ui->p_barValue, markerBar(110));
    EXPECT_EQ(soundsOf("show.mp3"), 3u);
    // Box 81 (30) is claimable: the tip sits over its cell.
    EXPECT_EQ(ui->p_tipCell, 0);
    EXPECT_TRUE(shown(ui->gameObject(), "progress/tip"));
    // A second join of the same screen flies nothing more.
    ui->onJoinField(SCENE, 801);
    frames(10, 20);
    // Landed stars keep their entries in the list, so a second flight would show as a larger size.
    EXPECT_EQ(ui->p_flying.size(), 3u);
}

TEST_F(FieldUITest, TheStarsRiseFromBelowTheMiddleOfTheScreen) {
    progress(33);
    FieldUI* ui = screen();
    ui->onJoinField(SCENE, 801);
    // Just one frame runs, so the stars are still at their starting height when measured.
    frames(1, 20);
    ASSERT_EQ(ui->p_flying.size(), 3u);
    engine::ui::UICamera* cam = Global::use<UIManager>().uiCamera.get();
    ASSERT_TRUE(cam);
    const float w = static_cast<float>(engine::ui::Screen::width());
    const float h = static_cast<float>(engine::ui::Screen::height());
    // The first move only spreads them sideways; the middle one of three stays on the point.
    for (const auto& star : ui->p_flying) {
        ASSERT_TRUE(star);
        EXPECT_NEAR(cam->worldToScreenPoint(star->transform()->position()).y, h / 1.5f, 0.01f);
    }
    EXPECT_NEAR(cam->worldToScreenPoint(ui->p_flying[1]->transform()->position()).x, w / 2.0f, 0.01f);
}

TEST_F(FieldUITest, AClaimedBoxTurnsBlackAndLosesItsEffect) {
    progress(45);
    FieldUI* ui = screen();
    ui->onJoinField(SCENE, 0);
    FieldBoxCell* first = ui->m_cells[0].get();
    ASSERT_TRUE(first);
    // 45 stars reach the box at 30, so it glows and wears the open picture from its table row.
    EXPECT_NE(first->m_glow.key(), 0);
    auto* sp = UIUtils::componentAt<engine::ui::UISprite>(first->gameObject(), "boxSp");
    ASSERT_TRUE(sp);
    EXPECT_EQ(sp->spriteName(), "o");
    // The claimed list arrives before the screen is told which box changed, the order in which the
    // cell can read its new state.
    progress(45, {81});
    ui->onUpdateFieldBoxState(81);
    EXPECT_EQ(sp->spriteName(), "h");
    EXPECT_EQ(first->m_glow.key(), 0);
    EXPECT_EQ(sp->color().r, 0.0f);
    // The second box needs 60 stars, so the claim next to it must leave its closed picture alone.
    EXPECT_EQ(UIUtils::componentAt<engine::ui::UISprite>(ui->m_cells[1]->gameObject(), "boxSp")->spriteName(), "c");
}

TEST_F(FieldUITest, PointersHideInViewAndSitOnTheEllipseOtherwise) {
    FieldUI* ui = screen();
    engine::GameObject* pointer = ui->gameObject()->findChildExact("outpostPointer");
    // The target is out of view at the middle of the bottom edge, so the pointer sits straight
    // below the centre, turned to 270 degrees. The last argument picks the outpost pointer rather
    // than the special one.
    ui->updatePointer(false, 0.5f, 0.0f, true);
    ASSERT_TRUE(pointer->activeSelf());
    EXPECT_NEAR(pointer->transform()->localPosition().x, 0.0f, 1e-4);
    EXPECT_NEAR(pointer->transform()->localPosition().y, -200.0f, 1e-4);
    EXPECT_NEAR(pointer->transform()->localEulerAngles().z, 270.0f, 1e-3);
    ui->updatePointer(true, 0, 0, true);
    EXPECT_FALSE(pointer->activeSelf());
    // The special pointer turns its arrow only, signed about the upper left.
    EXPECT_NEAR(FieldUI::pointerPlace(0.0f, 1.0f, false).angle, 0.0f, 1e-3);
    // Upper left is angle 0; the upper right corner is a quarter turn clockwise, so -90, and the
    // lower left a quarter turn the other way.
    EXPECT_NEAR(FieldUI::pointerPlace(1.0f, 1.0f, false).angle, -90.0f, 1e-3);
    EXPECT_NEAR(FieldUI::pointerPlace(0.0f, 0.0f, false).angle, 90.0f, 1e-3);
    ui->setTowerorFieldType(FieldUI::FIELD_TARGET_TYPE_TOWER, 801);
    EXPECT_EQ(UIUtils::componentAt<engine::ui::UISprite>(ui->gameObject(), "specialPointer/tagSp")->spriteName(),
              "yewaipsta");
}

TEST(FieldTouchTest, PinchZoomStaysWithinSeventyAndAHundredPercent) {
    // The view angle drops by a twentieth of the pinch: 40 - 100 / 20 = 35. The next two would
    // reach -15 and 50, and are held at 28, which is 70 percent of the base 40, and at 40 itself.
    EXPECT_FLOAT_EQ(FieldTouch::zoomedFov(40, 100, 40), 35);
    EXPECT_FLOAT_EQ(FieldTouch::zoomedFov(35, 1000, 40), 28);
    EXPECT_FLOAT_EQ(FieldTouch::zoomedFov(30, -400, 40), 40);
    EXPECT_EQ(FieldTouch::idAfter("Tower_801", "Tower_"), 801);
    EXPECT_EQ(FieldTouch::idAfter("Field_2", "Field_"), 2);
    // The prefix must open the name and be followed by digits alone; anything else yields no id
    // rather than a partial number such as 8.
    EXPECT_EQ(FieldTouch::idAfter("xTower_801", "Tower_"), std::nullopt);
    EXPECT_EQ(FieldTouch::idAfter("Tower_", "Tower_"), std::nullopt);
    EXPECT_EQ(FieldTouch::idAfter("Tower_8a", "Tower_"), std::nullopt);
}

} // namespace
} // namespace kt
