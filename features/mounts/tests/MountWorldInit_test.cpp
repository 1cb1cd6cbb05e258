// The tavern and the mounts in the world initialisation of the real client stack: the peer's
// start-up messages of both come after the heroes' and fill the two stores.
#include "tools/peer/testing/ClientHarness.h"
#include "features/mainui/UICenterManager.h"
#include "features/mounts/RideManager.h"
#include "features/player/FunctionOpenManager.h"
#include "features/player/MainCharManager.h"
#include "features/player/MainLordManager.h"
#include "features/recruiting/NewBarManager.h"

#include "tools/peer/MountAnswers.h"
#include "tools/peer/TavernAnswers.h"

#include <gtest/gtest.h>

namespace kt {
namespace {

class MountWorldInitTest : public testing::ClientHarness {
protected:
    void SetUp() override {
        ClientHarness::SetUp();
        tavern = std::make_unique<peer::TavernAnswers>(*peer, &world);
        mounts = std::make_unique<peer::MountAnswers>(*peer, &world);
        mounts->with([](peer::PeerMountWorld& w) {
            w.horses = {peer::MountAnswers::horse(11, 951, 3)};
            w.collected = {951};
        });
    }
    void TearDown() override {
        ClientHarness::TearDown();
        // The peer's answers go once the peer has stopped: a request in flight reads them.
        mounts.reset();
        tavern.reset();
    }
    std::unique_ptr<peer::TavernAnswers> tavern;
    std::unique_ptr<peer::MountAnswers> mounts;
};

TEST_F(MountWorldInitTest, TheWorldInitialisationFillsTheTavernAndTheMounts) {
    ASSERT_TRUE(bootToWorld()) << trace();
    EXPECT_EQ(Global::use<NewBarManager>().GetfreeTime(1), 0);
    EXPECT_GT(Global::use<NewBarManager>().GetfreeTime(2), 3000);
    ASSERT_EQ(Global::use<RideManager>().getAllRideBaseData().size(), 1u);
    EXPECT_TRUE(Global::use<RideManager>().GetIsHadCollected(951));
}

} // namespace
} // namespace kt
