/*
 * Checks what a resource type number leads to: its attribute key, whether buildings produce it,
 * and its small icon. The first two are plain lookups, while the icon goes through a hook in
 * ResourceTypeServices, so its test needs a fixture that resets the hook.
 */
#include "defs/ResourceTypeDefine.h"
#include "defs/RewardGetDefine.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

namespace kt {
namespace {

using R = ResourceTypeDefine;

// The key can't be computed from the type: types 1, 2 and 9 share 4001, and the numbers jump
// between the 3000s and the 4000s. A result of 0 means no key, so callers have to test for it
// before reading an attribute.
TEST(ResourceTypeDefineTest, AttributeKeyOfEveryType) {
    const std::pair<int32_t, int32_t> cases[] = {
        {1, 4001},
        {2, 4001},
        {3, 4005},
        {4, 3005},
        {5, 3007},
        {6, 3009},
        {7, 3011},
        {8, 3013},
        {9, 4001},
        {10, 3019},
        {11, 0},
        {12, 3023},
        {13, 3025},
        {14, 4007},
        {15, 4009},
        {16, 4011},
        {17, 4013},
        {18, 4015},
        {19, 0},
        {20, 4017},
        {21, 3027},
        {22, 3029},
        {23, 3031},
        {24, 3033},
        {25, 3035},
        {26, 3037},
        // No key: types 11 and 19, and everything outside 1..26.
        {0, 0},
        {27, 0},
        {30, 0},
        {-1, 0},
        {INT32_MAX, 0},
    };
    for (auto& [type, key] : cases) {
        EXPECT_EQ(R::getTabType(type), key) << type;
    }
}

TEST(ResourceTypeDefineTest, BuildingResources) {
    const std::pair<int32_t, bool> cases[] = {
        {R::GRAIN, true},   {R::WOOD, true},  {R::ROCK, true}, {R::IRON, true},
        {R::CRYSTAL, true}, {R::FUSHI, true}, // produced, though it has no storage limit
        {R::MONEY, false},  {R::GOLD, false}, {0, false},      {31, false},
    };
    for (auto& [type, produced] : cases) {
        EXPECT_EQ(R::IsBuildingRes(type), produced) << type;
    }
    // Being produced and having a storage limit are separate facts, so FUSHI passes IsBuildingRes
    // above yet must be absent from this list.
    EXPECT_EQ(std::count(R::BUILD_RES_TYPE_HAD_LIMIT.begin(), R::BUILD_RES_TYPE_HAD_LIMIT.end(), R::FUSHI), 0);
}

class ResourceIconTest : public kt::testing::EngineTest {
protected:
    void TearDown() override {
        // The services outlive a single test, so the icon hook is dropped here or it would answer
        // in the next one.
        Services<ResourceTypeServices>::reset();
        EngineTest::TearDown();
    }
};

TEST_F(ResourceIconTest, SmallIconComesFromTheTableRow) {
    EXPECT_EQ(R::getRespath(R::GOLD), ""); // nothing set up yet
    Services<ResourceTypeServices>::get().resIcon = [](int32_t type) -> std::optional<std::string> {
        if (type == R::GOLD) {
            return "icon_gold";
        }
        // No row for the type: getRespath turns this into an empty string, the same result as with
        // no hook set.
        return std::nullopt;
    };
    EXPECT_EQ(R::getRespath(R::GOLD), "icon_gold");
    EXPECT_EQ(R::getRespath(99), "");
}

// Two enumerators share the value 2, so a switch can't have a case for both.
TEST(RewardGetDefineTest, SharedValue) {
    using B = RewardGetDefine::BoxRewardGetType;
    EXPECT_EQ(static_cast<int32_t>(B::FROM_SCORE_SEQ_BOX), 2);
    EXPECT_EQ(B::FROM_SCORE_SEQ_BOX, B::FROM_DUNGEON_BOX);
}

} // namespace
} // namespace kt
