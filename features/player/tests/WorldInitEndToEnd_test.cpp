// The login road's world initialisation fills the player's store: the client harness with the
// player state's managers, booted to "logged in, world initialised" against the peer.
#include "tools/peer/testing/ClientHarness.h"

#include "defs/AttrKeyDefine.h"
#include "features/player/FunctionOpenManager.h"
#include "features/player/MainCharManager.h"
#include "features/player/MainLordManager.h"
#include "features/player/PlayerSetup.h"

#include <gtest/gtest.h>

namespace kt {
namespace {

class WorldInitEndToEndTest : public testing::ClientHarness {
protected:
    void SetUp() override {
        ClientHarness::SetUp();
    }
};

TEST_F(WorldInitEndToEndTest, ThePlayersAttributesArriveWithTheFirstEntry) {
    {
        std::lock_guard lock(world.mu);
        auto& role = world.rolesOf("1001").front(); // the channel services give the first device uid 1001
        role.gold = 4321;
        role.copper = 9876543210;
    }
    ASSERT_TRUE(bootToWorld()) << trace();
    MainCharManager& mc = Global::use<MainCharManager>();
    EXPECT_EQ(mc.getAttrValueInt32(3005), 4321);
    EXPECT_EQ(mc.getAttrValueInt64(4005), 9876543210);
    EXPECT_TRUE(mc.getIsSelf(LoginData::Instance().roleId));
}

} // namespace
} // namespace kt
