// The alchemy and the boosts against the loopback peer through the client harness: the world
// initialisation fills the drug countdowns and the boosts, a ready drug is collected and brews
// again, and a speed-up shortens a running countdown.
#include "core/EventCenterManager.h"
#include "features/city/BuildingManager.h"
#include "features/city/SlgEffectManager.h"
#include "features/city/alchemy/AlchemyManager.h"
#include "features/city/alchemy/AttrAddManager.h"
#include "tools/peer/testing/ClientHarness.h"
#include "tools/peer/AlchemyAnswers.h"

#include <gtest/gtest.h>

namespace kt {
namespace {

constexpr int64_t T0 = 1767225600;

class AlchemyEndToEndTest : public testing::ClientHarness {
protected:
    void SetUp() override {
        ClientHarness::SetUp();
        holdClock(T0);
        alchemy = std::make_unique<peer::AlchemyAnswers>(*peer, &world);
        alchemy->with([](peer::PeerAlchemyWorld& w) {
            w.now = T0;
            w.brewSeconds = 3600;
            w.drugs = {{5, 9001, T0}, {6, 9002, T0 + 1200}};
            w.speedupSeconds = {{31, 300}};
            qz_net::attr_add_data b;
            b.attr_effect_id = 71;
            b.left_sec = 90;
            w.boosts = {b};
        });
    }
    void TearDown() override {
        ClientHarness::TearDown();
        alchemy.reset();
    }

    std::unique_ptr<peer::AlchemyAnswers> alchemy;
};

TEST_F(AlchemyEndToEndTest, ADrugIsCollectedAndAnotherSpedUp) {
    ASSERT_TRUE(bootToWorld()) << trace();
    AlchemyManager& a = *Global::get<AlchemyManager>();
    EXPECT_TRUE(a.canGainDrug(5));
    EXPECT_NEAR(a.getAlchemyLeftTime(6), 1200, 1);
    ASSERT_TRUE(Global::get<AttrAddManager>()->getIsHaveAttrAdd(71));
    EXPECT_NEAR(Global::get<AttrAddManager>()->getAttrAddData(71)->getLeftTime(), 90, 1);

    a.gain(5, {0, 0, 0});
    ASSERT_TRUE(runUntil([&] { return !a.canGainDrug(5); })) << trace();
    EXPECT_NEAR(a.getAlchemyLeftTime(5), 3600, 1);

    a.alchemySpeedupC2s(31, 2, 6, 600);
    ASSERT_TRUE(runUntil([&] { return a.getAlchemyLeftTime(6) < 1000; })) << trace();
    EXPECT_NEAR(a.getAlchemyLeftTime(6), 600, 1);
    alchemy->with([](peer::PeerAlchemyWorld& w) { EXPECT_EQ(w.answered, (std::vector<uint32_t>{3335, 3336})); });
}

} // namespace
} // namespace kt
