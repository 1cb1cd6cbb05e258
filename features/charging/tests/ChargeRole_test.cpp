// The role a purchase and its order addresses carry is the role the game was joined with, from
// the join on (before the world initialisation fills the player's attributes), and none once the
// restart's clean-up has forgotten it, although the login data keeps its last role.
#include "tools/peer/testing/ClientHarness.h"

#include "core/PlayerIds.h"
#include "defs/AttrKeyDefine.h"
#include "features/charging/ChargeStore.h"
#include "features/player/MainCharManager.h"

#include <gtest/gtest.h>

#include <optional>

namespace kt {
namespace {

class ChargeRoleTest : public testing::ClientHarness {};

TEST_F(ChargeRoleTest, APurchaseCarriesTheJoinedRoleFromTheJoinUntilTheCleanUp) {
    int64_t joined = 0;
    {
        std::lock_guard lock(world.mu);
        joined = world.rolesOf("1001").front().roleid;
    }
    boot();
    // Between the join and the world initialisation the player's attributes hold no role yet.
    std::optional<int64_t> beforeInit;
    ASSERT_TRUE(runUntil([&] {
        const bool attributesEmpty = Global::use<MainCharManager>().getAttrValueInt64(AttrKeyDefine::ATTR_ID) == 0;
        if (PlayerIds::role().known() && attributesEmpty && !beforeInit) {
            beforeInit = ChargeStore::roleId();
        }
        return loggedIn();
    })) << trace();
    ASSERT_TRUE(beforeInit) << "no frame between the join and the world initialisation";
    EXPECT_EQ(*beforeInit, joined);
    EXPECT_EQ(ChargeStore::roleId(), joined);

    PlayerIds::forget(); // as the restart's clean-up does
    EXPECT_EQ(LoginData::Instance().roleId, joined);
    EXPECT_EQ(ChargeStore::roleId(), 0);
}

} // namespace
} // namespace kt
