#include "ui/anim/QVTweenColor.h"

#include "ui/tests/WidgetTestSupport.h"

#include <gtest/gtest.h>

namespace kt {
namespace {

using engine::Color;

using QVTweenColorTest = testing::WidgetTest;

TEST_F(QVTweenColorTest, FlashesOncePerIntervalAndEndsOnTheColourItWasMadeWith) {
    auto* w = child(layer, "lb")->AddComponent<engine::ui::UIWidget>();
    w->setColor(Color(1, 1, 1, 1));
    auto* flash = w->gameObject()->AddComponent<QVTweenColor>();
    w->setColor(Color(0.5f, 0.5f, 0.5f, 1)); // changes after creation are not what it returns to
    flash->from = Color(0, 1, 0, 1);
    flash->interval = 0.2f;
    flash->duration = 0.6f;
    flash->start();

    // The red channel slides from 1 (the colour at creation) towards 0 (the flash colour) within
    // each interval and jumps back at the next.
    int flashes = 0;
    float prev = 1.0f;
    for (int i = 0; i < 80 && flash->enabled(); ++i) {
        frame(10);
        float r = w->color().r;
        if (r < 0.5f && prev >= 0.5f) {
            ++flashes;
        }
        prev = r;
    }
    EXPECT_EQ(flashes, 3);
    EXPECT_FALSE(flash->enabled());
    EXPECT_EQ(w->color(), Color(1, 1, 1, 1));

    // Started again, it flashes again; switched off, the colour returns at once.
    flash->start();
    frames(5, 10);
    EXPECT_LT(w->color().r, 1.0f);
    flash->setEnabled(false);
    EXPECT_EQ(w->color(), Color(1, 1, 1, 1));
}

TEST_F(QVTweenColorTest, TheTargetIsTheObjectsWidgetElseTheFirstBelowElseNone) {
    engine::GameObject* parent = child(layer, "parent");
    auto* below = child(parent, "below")->AddComponent<engine::ui::UIWidget>();
    below->setColor(Color(0.25f, 0.5f, 0.75f, 1));
    auto* flash = parent->AddComponent<QVTweenColor>();
    EXPECT_EQ(flash->value(), below->color());
    flash->setValue(Color(0, 0, 1, 1));
    EXPECT_EQ(below->color(), Color(0, 0, 1, 1));

    engine::GameObject* bare = child(layer, "bare");
    auto* none = bare->AddComponent<QVTweenColor>();
    EXPECT_EQ(none->value(), Color(0, 0, 0, 1));
    none->setValue(Color(1, 0, 0, 1)); // nothing to write to
    none->start();
    frames(110, 10);
    EXPECT_FALSE(none->enabled());
}

TEST_F(QVTweenColorTest, AZeroIntervalShowsNoFlashAndAZeroDurationLastsASecond) {
    auto* w = child(layer, "lb")->AddComponent<engine::ui::UIWidget>();
    auto* flash = w->gameObject()->AddComponent<QVTweenColor>();
    flash->setEnabled(false);
    flash->from = Color(0, 0, 0, 1);
    flash->interval = 0.0f;
    flash->duration = 0.0f;
    flash->start();
    EXPECT_EQ(flash->duration, 1.0f);
    frames(50, 10);
    EXPECT_TRUE(flash->enabled());
    EXPECT_EQ(w->color(), Color::white());
    frames(51, 10);
    EXPECT_FALSE(flash->enabled());
}

} // namespace
} // namespace kt
