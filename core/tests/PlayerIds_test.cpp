#include "core/Global.h"
#include "core/PlayerIds.h"

#include <gtest/gtest.h>
#include <type_traits>

namespace kt {
namespace {

// A role id is never a hero id, and neither is a plain number, in either direction.
static_assert(!std::is_convertible_v<RoleId, HeroId> && !std::is_convertible_v<HeroId, RoleId>);
static_assert(!std::is_constructible_v<HeroId, RoleId> && !std::is_constructible_v<RoleId, HeroId>);
static_assert(!std::is_convertible_v<int64_t, RoleId> && !std::is_convertible_v<int64_t, HeroId>);
static_assert(!std::is_convertible_v<RoleId, int64_t> && !std::is_convertible_v<HeroId, int64_t>);

TEST(PlayerIds, EachIdHasItsOwnOwnerAndAFreshRegistryForgetsBoth) {
    PlayerIds::joined(RoleId(700001));
    PlayerIds::lordIs(HeroId(7000011));
    EXPECT_EQ(PlayerIds::role(), RoleId(700001));
    EXPECT_EQ(PlayerIds::role().text(), "700001");
    EXPECT_EQ(PlayerIds::lord().value(), 7000011);

    Global::clearAll();
    EXPECT_FALSE(PlayerIds::role().known());
    EXPECT_FALSE(PlayerIds::lord().known());
    EXPECT_EQ(PlayerIds::role().text(), "0");
}

// No id is the player's while no role is known, not even the "no id" 0 that a message may carry.
TEST(PlayerIds, OnlyTheJoinedRoleIsTheSelf) {
    Global::clearAll();
    EXPECT_FALSE(PlayerIds::isSelf(RoleId()));
    EXPECT_FALSE(PlayerIds::isSelf(RoleId(700001)));
    PlayerIds::joined(RoleId(700001));
    EXPECT_TRUE(PlayerIds::isSelf(RoleId(700001)));
    EXPECT_FALSE(PlayerIds::isSelf(RoleId(700002)));
    EXPECT_FALSE(PlayerIds::isSelf(RoleId()));
    Global::clearAll();
}

} // namespace
} // namespace kt
