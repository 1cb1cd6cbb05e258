// The alchemy and the boosts against the loopback peer through the client harness: the world
// initialisation fills the drug countdowns and the boosts, a ready drug is collected and brews
// again, and a speed-up shortens a running countdown.
#include "core/EventCenterManager.h"
#include "defs/BuildingDefine.h"
#include "features/city/BuildingManager.h"
#include "features/city/SlgEffectManager.h"
#include "features/city/alchemy/AlchemyManager.h"
#include "features/city/alchemy/AttrAddManager.h"
#include "features/city/map/BuildingEntries.h"
#include "tools/peer/testing/ClientHarness.h"
#include "tools/peer/AlchemyAnswers.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace kt {
namespace {

constexpr int64_t T0 = 1767225600;

class AlchemyEndToEndTest : public testing::ClientHarness {
protected:
    // The peer's drugs: effect id, item id and the second at which each is ready.
    virtual std::vector<peer::PeerDrug> drugs() const { return {{5, 9001, T0}, {6, 9002, T0 + 1200}}; }

    void SetUp() override {
        ClientHarness::SetUp();
        holdClock(T0);
        alchemy = std::make_unique<peer::AlchemyAnswers>(*peer, &world);
        alchemy->with([this](peer::PeerAlchemyWorld& w) {
            w.now = T0;
            w.brewSeconds = 3600;
            w.drugs = drugs();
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

// A tap on the alchemy house through the city's building entries: it gains every drug that is
// ready, each asked before any is gained, and answers whether it took the tap (none ready lets the
// house open its window).
struct AlchemyTap {
    const char* what;
    int64_t firstReady;  // the peer's second at which drug 5 is ready
    int64_t secondReady; // and drug 6
    bool taken;
    std::vector<int32_t> gained;
};

class AlchemyTapEndToEndTest : public AlchemyEndToEndTest, public ::testing::WithParamInterface<AlchemyTap> {
protected:
    std::vector<peer::PeerDrug> drugs() const override {
        return {{5, 9001, GetParam().firstReady}, {6, 9002, GetParam().secondReady}};
    }
};

TEST_P(AlchemyTapEndToEndTest, ATapGainsEveryReadyDrug) {
    const AlchemyTap& c = GetParam();
    ASSERT_TRUE(bootToWorld()) << trace();
    AlchemyManager& a = *Global::get<AlchemyManager>();
    CityMapBuilding house;
    house.type = static_cast<int32_t>(BuildingDefine::BuildingType::LIANJINSHI);
    EXPECT_EQ(BuildingEntries::run(house.type, house), c.taken);
    auto gained = [&](int32_t effect) { return std::find(c.gained.begin(), c.gained.end(), effect) != c.gained.end(); };
    ASSERT_TRUE(runUntil([&] {
        size_t answered = 0;
        alchemy->with([&](peer::PeerAlchemyWorld& w) { answered = w.answered.size(); });
        return answered == c.gained.size() &&
               std::none_of(c.gained.begin(), c.gained.end(), [&](int32_t e) { return a.canGainDrug(e); });
    })) << trace();
    for (const auto& [effect, readyAt] : {std::pair{5, c.firstReady}, std::pair{6, c.secondReady}}) {
        const int64_t left = gained(effect) ? 3600 : readyAt - T0;
        EXPECT_NEAR(a.getAlchemyLeftTime(effect), left, 1) << "drug " << effect;
    }
}

const AlchemyTap kTaps[] = {
    {"BothReady", T0, T0, true, {5, 6}},
    {"OnlyTheSecondReady", T0 + 1200, T0, true, {6}},
    {"OnlyTheFirstReady", T0, T0 + 600, true, {5}},
    {"NoneReady", T0 + 1200, T0 + 600, false, {}},
};

INSTANTIATE_TEST_SUITE_P(Drugs, AlchemyTapEndToEndTest, ::testing::ValuesIn(kTaps),
                         [](const ::testing::TestParamInfo<AlchemyTap>& info) { return info.param.what; });

} // namespace
} // namespace kt
