// A new account against the loopback peer through the client harness: its empty role list leads
// into role creation, the proposed name is taken, the server creates the role, and the client
// joins with it and enters the main city.
#include "tools/peer/testing/ClientHarness.h"
#include "features/lord/CreateRoleManager.h"
#include "features/lord/CreateRoleWnd.h"
#include "features/lord/LordSetup.h"
#include "features/world_map/WorldMapServices.h"
#include "features/world_map/testing/WorldEntry.h"

#include "engine/ui/UIInput.h"
#include "protocol/role_stamina.h"
#include "tools/peer/LordAnswers.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace kt {
namespace {

class LordRoleCreationTest : public testing::ClientHarness {
protected:
    void SetUp() override {
        ClientHarness::SetUp();
        {
            std::lock_guard lock(world.mu);
            world.newUsersWithoutRole = true;
        }
        lord = std::make_unique<peer::LordAnswers>(*peer, &world);
    }
    void TearDown() override {
        WorldMapHooks::reset();
        ClientHarness::TearDown();
        lord.reset();
    }
    std::unique_ptr<peer::LordAnswers> lord;
};

TEST_F(LordRoleCreationTest, ANewAccountCreatesItsRoleAndEntersTheCity) {
    // The road stops in the create-role window until the player creates the lord.
    EXPECT_FALSE(bootToCity({}, testing::cityShown, 200));
    // The empty role list opens the create-role window, which asks for a name at once.
    ASSERT_TRUE(runUntil([&] {
        auto& w = Global::use<CreateRoleManager>().m_createRoleWnd;
        return w && w->m_input && w->m_input->value() == "Aldric";
    })) << trace();
    {
        std::lock_guard lock(world.mu);
        EXPECT_TRUE(world.joinedRoles.empty());
    }
    // One name asked for, for the male lord, before the player does anything.
    lord->with([](peer::PeerLordWorld& w) {
        EXPECT_EQ(std::count(w.answered.begin(), w.answered.end(), qz_net::random_create_role_c2s::MSG_ID), 1);
    });
    Global::use<CreateRoleManager>().m_createRoleWnd->setChangeChoose(CreateRoleWnd::FEMALE, false);
    Global::use<CreateRoleManager>().createRole(Global::use<CreateRoleManager>().m_createRoleWnd->m_input->value(),
                                                Global::use<CreateRoleManager>().m_createRoleWnd->m_classType);
    ASSERT_TRUE(runUntil([&] { return inMainCity(); }, 5000)) << trace();
    // The entry's own requests answered too, so that no connection holds the peer's stop.
    runUntil([this] { return !Global::get<HttpClientManager>()->inFlight() && loader->inFlight() == 0; }, 1000);
    peer::PeerLordWorld seen;
    lord->with([&](peer::PeerLordWorld& w) { seen = w; });
    EXPECT_EQ(seen.createdNames, std::vector<std::string>{"Aldric"});
    EXPECT_EQ(seen.createdClasses, std::vector<int32_t>{2});
    std::lock_guard lock(world.mu);
    ASSERT_EQ(world.joinedRoles.size(), 1u);
    EXPECT_FALSE(pw->isOpen("CreateRole"));
}

} // namespace
} // namespace kt
