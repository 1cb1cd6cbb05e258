// The on-screen stick: the square in which a touch may start it, the dead zone, the travel and
// strength, the end call, and the finger it follows.
#include "battle/flow/ui/JoyStick.h"
#include "battle/flow/ui/tests/BattleScreenTestSupport.h"
#include "engine/Application.h"
#include "engine/ui/TouchInput.h"

#include <gtest/gtest.h>

#include <tuple>

namespace kt {
namespace {

using engine::Vector2;
using engine::ui::TouchInput;

// Drives a stick built from its layout, either by calling touchBegin, touchMove and touchEnd
// directly or by feeding TouchInput and running frames, and checks what reaches the callback.
// makeStick() installs a callback that appends to sent, so a test reads the pushes in order with
// the end call last. The callback holds the fixture's this, and sticks made in one test share the
// same list. The listener-free test adds the component itself, so that no callback is set.
class JoyStickTest : public testing::BattleScreenTest {
protected:
    JoyStick* makeStick() {
        engine::GameObject* go = fixtureLayout("JoyStick");
        auto* stick = go->AddComponent<JoyStick>();
        stick->setCallBack(
            [this](int32_t kind, Vector2 dir, float strength) { sent.emplace_back(kind, dir, strength); });
        return stick;
    }
    std::vector<std::tuple<int32_t, Vector2, float>> sent;
};

TEST_F(JoyStickTest, APushSendsItsDirectionAndStrengthOutsideTheDeadZoneAndTheEndOnRelease) {
    JoyStick& stick = *makeStick();
    stick.touchBegin({300.0f, 200.0f}, 0);
    // Only 10 units from where the touch began, which is still inside the dead zone.
    stick.touchMove({310.0f, 200.0f});
    EXPECT_TRUE(sent.empty());
    // 150 units out against a travel of 100: the strength is capped at 1 instead of reaching 1.5.
    stick.touchMove({450.0f, 200.0f});
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(std::get<0>(sent[0]), JoyStick::CALL_TYPE_TOUCHED);
    EXPECT_NEAR(std::get<1>(sent[0]).x, 1.0f, 1e-6);
    EXPECT_NEAR(std::get<1>(sent[0]).y, 0.0f, 1e-6);
    EXPECT_FLOAT_EQ(std::get<2>(sent[0]), 1.0f);
    // The knob stops at its travel.
    EXPECT_FLOAT_EQ(stick.callPos().x, 400.0f);
    // Direction and strength are measured from where the touch began, not from the last position:
    // 50 units straight up from (300, 200) gives (0, 1) and 50 / 100 = 0.5.
    stick.touchMove({300.0f, 250.0f});
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_NEAR(std::get<1>(sent[1]).y, 1.0f, 1e-6);
    EXPECT_FLOAT_EQ(std::get<2>(sent[1]), 0.5f);
    stick.touchEnd();
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[2], std::make_tuple(JoyStick::CALL_TYPE_END, Vector2{}, 0.0f));
    EXPECT_FALSE(stick.isFire());
    EXPECT_EQ(stick.fireId(), JoyStick::FINGER_ID_NULL);
    // Knob and background are back at rest.
    EXPECT_FLOAT_EQ(stick.gameObject()->findChild("Stick")->transform()->localPosition().x, 160.0f);
    EXPECT_FLOAT_EQ(stick.gameObject()->findChild("StickBG")->transform()->localPosition().x, 160.0f);
}

// The square reaches 200 units from the rest on both axes and its edge is outside: x = 359 is 199
// away and starts the stick, x = 360 is 200 away and does not.
TEST_F(JoyStickTest, ATouchStartsTheStickOnlyInsideTheSquareAroundItsRest) {
    // Rest at (160, 120) in stick units.
    const std::tuple<int, Vector2, bool> cases[] = {
        {640, {359.0f, 120.0f}, true},  {640, {360.0f, 120.0f}, false}, {640, {160.0f, -79.0f}, true},
        {640, {-40.0f, 320.0f}, false}, {1280, {718.0f, 240.0f}, true}, {1280, {720.0f, 240.0f}, false},
    };
    for (const auto& [height, p, inside] : cases) {
        // Touches come in pixels, so the same square covers twice as many at height 1280: 718 / 2
        // = 359 is inside, 720 / 2 = 360 is not.
        engine::ui::Screen::setSize(1136 * height / 640, height);
        JoyStick& stick = *makeStick();
        EXPECT_EQ(stick.canBeTouched(p), inside) << height << " " << p.x << "," << p.y;
    }
}

TEST_F(JoyStickTest, OnAPhoneTheStickFollowsTheFingerThatStartedIt) {
    engine::Application::setPlatform(engine::RuntimePlatform::Android);
    JoyStick& stick = *makeStick();
    TouchInput::touchDown(3, {900.0f, 500.0f}); // outside the square: not this stick's finger
    TouchInput::touchDown(7, {170.0f, 130.0f});
    frame();
    // The press names no finger; the stick has to pick one from the current touches.
    stick.OnPress(true);
    ASSERT_TRUE(stick.isFire());
    EXPECT_EQ(stick.fireId(), 7);
    // Finger 3 now enters the square, but the stick is already bound to 7, whose 60 units upwards
    // give the strength 0.6.
    TouchInput::touchMove(3, {100.0f, 100.0f});
    TouchInput::touchMove(7, {170.0f, 190.0f});
    frame();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_NEAR(std::get<1>(sent[0]).y, 1.0f, 1e-6);
    EXPECT_FLOAT_EQ(std::get<2>(sent[0]), 0.6f);
    stick.OnPress(false);
    EXPECT_EQ(std::get<0>(sent.back()), JoyStick::CALL_TYPE_END);
}

TEST_F(JoyStickTest, InTheEditorTheMouseDrivesTheStickFromAnywhere) {
    engine::Application::setPlatform(engine::RuntimePlatform::WindowsEditor);
    JoyStick& stick = *makeStick();
    // 740 units to the right of the rest, where a finger on a phone would not start the stick.
    TouchInput::mouseDown(0, {900.0f, 500.0f});
    frame();
    stick.OnPress(true);
    EXPECT_TRUE(stick.isFire());
    EXPECT_EQ(stick.fireId(), 0);
    TouchInput::mouseMove({900.0f, 430.0f});
    frame();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_NEAR(std::get<1>(sent[0]).y, -1.0f, 1e-6);
    EXPECT_FLOAT_EQ(std::get<2>(sent[0]), 0.7f);
    // A player without stick input leaves it alone.
    engine::Application::setPlatform(engine::RuntimePlatform::WebGLPlayer);
    JoyStick& other = *makeStick();
    other.OnPress(true);
    EXPECT_FALSE(other.isFire());
}

TEST_F(JoyStickTest, WithoutAListenerTheKnobStillMoves) {
    engine::GameObject* go = fixtureLayout("JoyStick");
    // Added without makeStick(), so moving and ending must both cope with having no callback.
    JoyStick& stick = *go->AddComponent<JoyStick>();
    stick.touchBegin({300.0f, 200.0f}, 0);
    stick.touchMove({350.0f, 200.0f});
    EXPECT_FLOAT_EQ(go->findChild("Stick")->transform()->localPosition().x, 350.0f);
    stick.touchEnd();
    EXPECT_FALSE(stick.isFire());
}

} // namespace
} // namespace kt
