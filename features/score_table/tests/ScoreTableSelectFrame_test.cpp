// The prize frame's trail and blink: how fast a left prize dims (from when it was lit) and when
// it hides, the four blink phases after the delay, and which call stops which.
#include "features/score_table/ScoreTableSelectFrame.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace kt {
namespace {

TEST(ScoreTableSelectFrame, TrailDimsFromWhenThePrizeWasLit) {
    struct Case {
        float leftAfter; // seconds after lighting that the prize is left
        float alphaAtLeave;
    };
    const Case cases[] = {{0, 0.8F}, {0.1F, 0.6F}, {0.2F, 0.4F}, {0.5F, 0}};
    for (const Case& c : cases) {
        ScoreTableSelectFrame f;
        f.setSelect(true, true, 0);
        EXPECT_FLOAT_EQ(f.alpha(), 1);
        f.setSelect(false, false, c.leftAfter);
        EXPECT_NEAR(f.alpha(), c.alphaAtLeave, 1e-4) << c.leftAfter;
        EXPECT_TRUE(f.visible()) << c.leftAfter;
        if (c.leftAfter < 0.39F) {
            f.update(0.39F);
            EXPECT_TRUE(f.visible()) << c.leftAfter;
        }
        f.update(std::max(0.4F, c.leftAfter + 0.01F));
        EXPECT_FALSE(f.visible()) << c.leftAfter;
        EXPECT_FALSE(f.isFading());
    }
}

TEST(ScoreTableSelectFrame, BlinkRunsFourPhasesAfterTheDelayAndStaysShown) {
    ScoreTableSelectFrame f;
    f.setChoose(0.3F, 0);
    struct Case {
        float at;
        float alpha;
        bool blinking;
    };
    // Phases of 0.075 s from 0.1 s: out, in, out, in.
    const Case cases[] = {
        {0.05F, 1, true},  {0.1F, 1, true},   {0.175F, 0, true}, {0.25F, 1, true},
        {0.325F, 0, true}, {0.41F, 1, false}, {0.6F, 1, false},
    };
    for (const Case& c : cases) {
        f.update(c.at);
        EXPECT_NEAR(f.alpha(), c.alpha, 1e-3) << c.at;
        EXPECT_EQ(f.isBlinking(), c.blinking) << c.at;
    }
    EXPECT_TRUE(f.visible());
}

TEST(ScoreTableSelectFrame, WhatStopsWhat) {
    ScoreTableSelectFrame f;
    f.setSelect(true, true, 0);
    f.setSelect(false, false, 0.1F);
    f.setChoose(0.3F, 0.1F); // a blink takes over a fade
    EXPECT_FALSE(f.isFading());
    EXPECT_TRUE(f.isBlinking());
    f.setSelect(false, true, 0.2F); // any select ends a blink
    EXPECT_FALSE(f.isBlinking());
    EXPECT_FALSE(f.visible());
    f.setChoose(0, 1);
    f.update(2); // a blink of no length ends without dividing by it
    EXPECT_FALSE(f.isBlinking());
}

} // namespace
} // namespace kt
