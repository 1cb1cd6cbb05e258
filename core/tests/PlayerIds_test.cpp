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

} // namespace
} // namespace kt
