// The scripted battles' windows: the closing card's timing and its one leave, the talk box's
// flight, and the boss card's grey scene.
#include "features/guide/tests/GuideTestSupport.h"

#include "core/assets/PathManager.h"
#include "defs/WndNameDefine.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIWidget.h"
#include "features/guide/ScenarioWnds.h"
#include "ui/tests/ShownParts.h"

#include <gtest/gtest.h>

namespace kt {
namespace {

// The windows run on game time moved by hand, and leaving the battle is replaced by a counter, so
// a test can tell one leave from two.
class ScenarioWndsTest : public testing::GuideTest {
protected:
    void SetUp() override {
        GuideTest::SetUp();
        const std::string dir = kt::testing::contentDir() + "/Prefabs/UI/Guide/";
        for (const char* f : {"ScenarioWnd", "ScenarioBossWnd", "ScenarioTalkWnd"}) {
            assets->fixtures[std::string("Prefabs/UI/Guide/") + f + ".prefab"] = dir + f + ".prefab";
        }
        GuideHooks::get().leaveBattleFinished = [this] { ++leaves; };
    }
    // Runs frames of `ms` until `seconds` of game time passed.
    void runFor(float seconds, int ms = 100) {
        // Whole frames are run, so a time that is no multiple of `ms` is rounded up. This matters
        // for 3.1f - 3.0f, which falls just under 0.1 yet still gives one frame of 100 ms.
        for (int t = 0; t < static_cast<int>(seconds * 1000); t += ms) {
            frame(ms);
        }
    }
    int leaves = 0;
};

TEST_F(ScenarioWndsTest, TheClosingCardLeavesTheBattleOnceAfterItsTextShows) {
    struct Case {
        const char* what;
        float tapAt; // seconds; negative: no tap
        float leftBy;
    };
    // Both times count from the opening of the window. The two taps lie on either side of the
    // moment the text appears, and 5.3 leaves a little room after the five seconds.
    const Case cases[] = {
        {"a tap before the text does nothing", 1.0f, 5.3f},
        {"a tap after the text leaves at once", 3.0f, 3.1f},
        {"without a tap it leaves after five seconds", -1.0f, 5.3f},
    };
    for (const Case& c : cases) {
        leaves = 0;
        auto* w = dynamic_cast<FirstScenarioWnd*>(openWnd(WndNameDefine::FIRSTSCENARIO_WND_NAME));
        ASSERT_TRUE(w) << c.what;
        EXPECT_EQ(w->content()->text(), "Darkness falls on the mainland. Only you can lead its heroes to victory.");
        EXPECT_FALSE(w->content()->gameObject()->activeSelf());
        float t = 0;
        if (c.tapAt >= 0) {
            runFor(c.tapAt);
            t = c.tapAt;
            click(w->gameObject()->findChild("BlackSp"));
            EXPECT_EQ(leaves, c.tapAt > 2 ? 1 : 0) << c.what;
        }
        // Only the rest of the time is run: after a tap at 1.0 that is 4.3 seconds, which brings
        // the total to 5.3.
        runFor(c.leftBy - t);
        EXPECT_EQ(leaves, 1) << c.what;
        click(w->gameObject()->findChild("BlackSp"));
        // In the case tapped at 3.0 this runs past the five-second mark, so a timer still going
        // after the tap would show up as a second leave.
        runFor(3);
        EXPECT_EQ(leaves, 1) << c.what << ": never twice";
        pw->hide(WndNameDefine::FIRSTSCENARIO_WND_NAME, {});
        frames(3);
    }
}

TEST_F(ScenarioWndsTest, ATalkBoxWithoutRotationFliesStraightUpAndCloses) {
    auto* w = dynamic_cast<ScenarioTalkWnd*>(openWnd(WndNameDefine::SCENARIOTALK_WND_NAME));
    ASSERT_TRUE(w);
    const engine::Vector3 start = w->box()->transform()->localPosition();
    // Just short of two seconds the box must still be in its first step and exactly where it
    // started.
    runFor(1.9f);
    EXPECT_EQ(w->step(), 1);
    EXPECT_EQ(w->box()->transform()->localPosition(), start);
    runFor(0.6f); // 0.5 s into the flight: a quarter of the way
    EXPECT_EQ(w->step(), 2);
    const engine::Vector3 mid = w->box()->transform()->localPosition();
    EXPECT_FLOAT_EQ(mid.x, start.x);
    // A quarter of 1600 is 400, with 80 allowed either way. By the time the next 0.6 seconds have
    // passed the flight is over and the window closes.
    EXPECT_NEAR(mid.y - start.y, 1600 * 0.25f, 1600 * 0.05f);
    runFor(0.6f);
    frames(3);
    EXPECT_FALSE(pw->isOpen(WndNameDefine::SCENARIOTALK_WND_NAME));
}

// The closing card's black takes every tap of the screen, on a phone of any shape: a tap that
// reached the battle beneath would act there.
TEST_F(ScenarioWndsTest, TheClosingCardCoversTheScreenAtEveryAspect) {
    const struct { int w, h; } screens[] = {{1024, 768}, {1136, 640}, {2340, 1080}, {2560, 1080}};
    for (const auto& size : screens) {
        // A named local lives until the end of the iteration, so the window is opened, tapped and
        // closed under the same screen size.
        const testing::WideScreen screen(rootGo, size.w, size.h);
        auto* w = dynamic_cast<FirstScenarioWnd*>(openWnd(WndNameDefine::FIRSTSCENARIO_WND_NAME));
        ASSERT_TRUE(w) << size.w << " x " << size.h;
        frames(2);
        engine::GameObject* black = w->gameObject()->findChild("BlackSp");
        ASSERT_TRUE(black);
        for (engine::Vector2 at : testing::screenPoints()) {
            EXPECT_TRUE(engine::ui::PlayerTap::aim(black, at).lands)
                << size.w << " x " << size.h << " at (" << at.x << ", " << at.y << ")";
        }
        // Closed within the loop, so that the next size opens the window anew instead of finding
        // one laid out for the previous screen.
        pw->hide(WndNameDefine::FIRSTSCENARIO_WND_NAME, {});
        frames(3);
    }
}

TEST_F(ScenarioWndsTest, TheBossCardShowsTheGreySceneItOwns) {
    auto grey = std::make_shared<engine::ui::Texture>("grey", 1136, 640);
    // The lambda captures the texture by reference and so adds no owner. A capture by value would
    // raise both counts checked below by one.
    GuideHooks::get().captureGrayScene = [&] { return grey; };
    auto* w = dynamic_cast<ScenarioBossWnd*>(openWnd(WndNameDefine::SCENARIOBOSS_WND_NAME));
    ASSERT_TRUE(w);
    EXPECT_EQ(w->nameLabel()->text(), "Demon Lord");
    EXPECT_EQ(w->comeLabel()->text(), "A powerful enemy approaches!");
    EXPECT_EQ(w->grayTexture(), grey);
    EXPECT_EQ(grey.use_count(), 3); // the test, the window and its texture widget
    pw->hide(WndNameDefine::SCENARIOBOSS_WND_NAME, {});
    frames(3);
    // Once the window is gone only the test's own pointer is left, so neither the window nor its
    // widget keeps the texture alive.
    EXPECT_EQ(grey.use_count(), 1);
}

TEST_F(ScenarioWndsTest, TheBossCardsLabelsFollowTheWarningEffect) {
    // The effect's usual path is pointed at a small test prefab. The three alphas expected below
    // all differ, so a part that follows the wrong widget is noticed.
    assets->fixtures[PathManager::getUIEffectsPath(ScenarioBossWnd::EFFECT_NAME)] =
        "../../../features/guide/tests/fixtures/BossComeEffect.prefab";
    auto* w = dynamic_cast<ScenarioBossWnd*>(openWnd(WndNameDefine::SCENARIOBOSS_WND_NAME));
    ASSERT_TRUE(w);
    frames(3);
    ASSERT_NE(w->effectKey(), 0);
    ASSERT_TRUE(w->nameLabel()->gameObject()->activeSelf());
    ASSERT_TRUE(w->comeLabel()->gameObject()->activeSelf());
    const engine::Color name = w->nameLabel()->color();
    EXPECT_FLOAT_EQ(name.a, 0.5f);
    // The arrival line: the name label's colour with its own widget's alpha.
    const engine::Color come = w->comeLabel()->color();
    // Alpha is set to 1 on both sides so that only red, green and blue are compared; the alphas
    // differ on purpose and are checked separately.
    EXPECT_EQ((engine::Color{come.r, come.g, come.b, 1}), (engine::Color{name.r, name.g, name.b, 1}));
    EXPECT_FLOAT_EQ(come.a, 0.25f);
    EXPECT_FLOAT_EQ(w->dangerFrame()->alpha(), 0.75f);
    EXPECT_EQ(w->nameLabel()->transform()->localScale(), (engine::Vector3{1.5f, 1.5f, 1}));
}

} // namespace
} // namespace kt
