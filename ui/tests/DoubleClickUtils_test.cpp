/*
 * Feeds taps to one deciding utility while the tests step game time by hand, and collects every
 * reported decision with its object, kind and time. A tap is not answered at once: the answer
 * comes about 300 ms after the tap that opened the decision, so a test taps, runs frames and then
 * reads the list. The utility belongs to the fixture and is dropped before the base set-up is torn
 * down.
 */
#include "engine/Time.h"
#include "ui/tests/UiTestSupport.h"
#include "ui/touch/DoubleClickUtils.h"

#include <gmock/gmock.h>

namespace kt::testing {
namespace {

using engine::GameObject;

class DoubleClickUtilsTest : public WndTest {
protected:
    struct Call {
        GameObject* obj;
        bool isDouble;
        double atMs;
    };
    void SetUp() override {
        WndTest::SetUp();
        a = GameObject::Create("a");
        b = GameObject::Create("b");
        taps = std::make_unique<DoubleClickUtils>([this](GameObject* obj, bool isDouble) {
            calls.push_back({obj, isDouble, engine::Time::time() * 1000.0});
        });
        // Game time must not be 0 at the first tap (0 means no tap pending).
        frame();
    }
    void TearDown() override {
        taps.reset();
        WndTest::TearDown();
    }
    double nowMs() const { return engine::Time::time() * 1000.0; }

    GameObject* a = nullptr;
    GameObject* b = nullptr;
    std::unique_ptr<DoubleClickUtils> taps;
    std::vector<Call> calls;
};

TEST_F(DoubleClickUtilsTest, TwoTapsOnOneObjectWithinTheTimeAreOneDoubleTap) {
    const double first = nowMs();
    taps->onClick(a);
    frames(20);
    taps->onClick(a);
    frames(20);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].obj, a);
    EXPECT_TRUE(calls[0].isDouble);
    EXPECT_NEAR(calls[0].atMs - first, 300, 10);
    EXPECT_FALSE(taps->isPending());

    // The utility decides the next taps too.
    taps->onClick(b);
    frames(40);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[1].obj, b);
    EXPECT_FALSE(calls[1].isDouble);
}

// b is tapped 100 ms after a, and the 300 ms count anew from b: one answer, for b, and none for a.
TEST_F(DoubleClickUtilsTest, ATapOnAnotherObjectRestartsTheDecisionWithIt) {
    taps->onClick(a);
    frames(10);
    const double second = nowMs();
    taps->onClick(b);
    frames(40);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].obj, b);
    EXPECT_FALSE(calls[0].isDouble);
    EXPECT_NEAR(calls[0].atMs - second, 300, 10);
}

TEST_F(DoubleClickUtilsTest, ALateTapWhileTheDecisionWaitsChangesNothing) {
    // Game time goes on while the scheduler makes no pass.
    taps->onClick(a);
    scheduler->stop();
    frames(40);
    // This tap comes 400 ms after the first, past the 300 ms, but before a pass could report the
    // first one. It neither makes a double tap nor opens a second decision.
    taps->onClick(a);
    scheduler->start();
    frames(40);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_FALSE(calls[0].isDouble);
}

} // namespace
} // namespace kt::testing
