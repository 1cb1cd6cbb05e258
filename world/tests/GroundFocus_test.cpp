// Centring a map camera on a point: the camera slides over the ground plane and keeps its height.
#include "world/camera/GroundFocus.h"

#include <gtest/gtest.h>

#include <cmath>

namespace kt {
namespace {

TEST(GroundFocusTest, TheCameraSlidesOverTheGroundKeepingItsHeight) {
    const float r = 1.0f / std::sqrt(2.0f);
    struct Case {
        engine::Vector3 camera, forward, target, ground, result;
    } cases[] = {
        // Looking down at 45 degrees onto the ground at 0: the target comes to the centre.
        {{0, 10, -10}, {0, -r, r}, {5, 0, 5}, {0, 0, 0}, {5, 10, -5}},
        // A raised target projects along the view onto the ground.
        {{0, 10, -10}, {0, -r, r}, {0, 2, 0}, {0, 0, 0}, {0, 10, -8}},
        // Straight down.
        {{3, 20, 3}, {0, -1, 0}, {-4, 0, 9}, {0, 0, 0}, {-4, 20, 9}},
        // A ground raised to 4.
        {{0, 10, -10}, {0, -r, r}, {5, 4, 5}, {0, 4, 0}, {5, 10, -1}},
    };
    for (const Case& c : cases) {
        const engine::Vector3 p = Module::groundFocusCameraPos(c.camera, c.forward, c.target, c.ground);
        EXPECT_NEAR(p.x, c.result.x, 1e-4);
        EXPECT_FLOAT_EQ(p.y, c.result.y);
        EXPECT_NEAR(p.z, c.result.z, 1e-4);
    }
    // A view along the ground meets it nowhere: the camera stays.
    const engine::Vector3 flat = Module::groundFocusCameraPos({1, 5, 1}, {1, 0, 0}, {1, 5, 1}, {0, 0, 0});
    EXPECT_FLOAT_EQ(flat.x, 1);
    EXPECT_FLOAT_EQ(flat.z, 1);
}

} // namespace
} // namespace kt
