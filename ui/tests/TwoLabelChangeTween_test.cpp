#include "ui/anim/TwoLabelChangeTween.h"

#include "ui/tests/WidgetTestSupport.h"

#include <gtest/gtest.h>

namespace kt {
namespace {

using engine::ui::UILabel;

class TwoLabelChangeTweenTest : public testing::WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        lb = child(layer, "lb")->AddComponent<UILabel>();
        lb->setColor(engine::Color(0.2f, 0.4f, 0.6f, 0.5f));
        tween = lb->gameObject()->AddComponent<TwoLabelChangeTween>();
    }
    // Runs 50 ms frames until the label shows another text (or alpha 1 after a fade); returns the seconds run.
    double untilNextText(int limit = 400) {
        for (int i = 1; i <= limit; ++i) {
            bool fading = lb->alpha() < 1.0f;
            std::string before = lb->text();
            frame(50);
            if (lb->text() != before || (fading && lb->alpha() == 1.0f)) {
                return i * 0.05;
            }
        }
        return -1;
    }
    UILabel* lb = nullptr;
    TwoLabelChangeTween* tween = nullptr;
};

TEST_F(TwoLabelChangeTweenTest, TextsTakeTurnsHeldWholeDeviceSecondsThenFading) {
    tween->setShowTwoStr(lb, {"first", "second"});
    EXPECT_EQ(lb->text(), "first");
    EXPECT_EQ(lb->alpha(), 1.0f);
    EXPECT_EQ(lb->color().r, 0.2f) << "the colour is kept";
    // Held for 4 whole seconds of the device clock (3 to 4 s of time), then 1.2 s of fading.
    double t = untilNextText();
    EXPECT_GT(t, 3.0 + 1.2);
    EXPECT_LE(t, 4.05 + 1.25);
    EXPECT_EQ(lb->text(), "second");
    EXPECT_EQ(lb->alpha(), 1.0f);
    untilNextText();
    EXPECT_EQ(lb->text(), "first");

    // Stopped, it keeps what it shows; replayed, it starts from the first text.
    frames(90, 50);
    ASSERT_LT(lb->alpha(), 1.0f);
    tween->stopPlay();
    float alpha = lb->alpha();
    frames(100, 50);
    EXPECT_EQ(lb->alpha(), alpha);
    tween->RePlay();
    EXPECT_EQ(lb->text(), "first");
    EXPECT_EQ(lb->alpha(), 1.0f);
}

TEST_F(TwoLabelChangeTweenTest, OneTextFadesAndComesBackAndNoTextsShowNothing) {
    tween->setShowTwoStr(lb, {"only"});
    double t = untilNextText();
    EXPECT_GT(t, 4.0);
    EXPECT_EQ(lb->text(), "only");
    EXPECT_EQ(lb->alpha(), 1.0f);

    lb->setText("kept");
    tween->setShowTwoStr(lb, {});
    frames(200, 50);
    tween->RePlay();
    frames(10, 50);
    EXPECT_EQ(lb->text(), "kept");
    EXPECT_EQ(lb->alpha(), 1.0f);
}

} // namespace
} // namespace kt
