// The city's area and grid unlock battles from the main city against the loopback peer, with the
// peer's families made as the program makes them (its guard battle included): the player
// challenges the next outpost from its reward window, the battle plays on the outpost's map, the
// peer answers the result with the chain's new progress, the result window shows the win and the
// unlock manager the progress; the result's button leaves the battle back to the main city.
#include "battle/flow/BattleManager.h"
#include "battle/flow/tests/BattleFlowTestSupport.h"
#include "features/campaign/OutPostManager.h"
#include "features/campaign/outposts/FieldResultWnd.h"
#include "features/campaign/outposts/FieldRewardWnd.h"
#include "features/city/map/AreaUnlockManager.h"
#include "features/player/PlayerServices.h"
#include "features/world_map/WorldMapServices.h"
#include "features/world_map/testing/WorldEntry.h"
#include "tools/peer/BattleAnswers.h"
#include "tools/peer/CityUnlockAnswers.h"
#include "tools/peer/PeerFamily.h"
#include "tools/peer/testing/ClientHarness.h"
#include "ui/windows/PopWindowManager.h"
#include "world/scene/SceneManager.h"

#include <gtest/gtest.h>

namespace kt {
namespace {

constexpr const peer::PeerFamily* kFamilies[] = {&peer::BattleAnswers::family, &peer::CityUnlockAnswers::family};

struct UnlockCase {
    const char* name;
    bool grid;
    int32_t outpost;
    uint8_t battleType;
};

class CityUnlockBattleEndToEndTest : public testing::ClientHarness,
                                     public ::testing::WithParamInterface<UnlockCase> {
protected:
    void SetUp() override {
        ClientHarness::SetUp();
        families = std::make_unique<peer::PeerFamilies>(*peer, world, peer::PeerKeys{},
                                                        peer::PeerFamilies::Scope::Program, kFamilies);
        battle = &families->get<peer::BattleAnswers>();
        unlock = &families->get<peer::CityUnlockAnswers>();
    }
    void TearDown() override {
        testing::FlowRecorder::resetFlowHooks();
        WorldMapHooks::reset();
        PlayerHooks::reset();
        ClientHarness::TearDown();
        families.reset();
    }
    bool play(const std::function<bool()>& pred) { return playBattle(pred); }

    std::unique_ptr<peer::PeerFamilies> families;
    peer::BattleAnswers* battle = nullptr;
    peer::CityUnlockAnswers* unlock = nullptr;
};

TEST_P(CityUnlockBattleEndToEndTest, TheChallengedOutpostIsFoughtWonAndTheProgressShown) {
    const UnlockCase c = GetParam();
    ASSERT_TRUE(bootToCity({}, testing::cityShown)) << trace();
    AreaUnlockManager& unlocks = Global::use<AreaUnlockManager>();
    OutPostManager& outposts = Global::use<OutPostManager>();
    if (c.grid) {
        ASSERT_FALSE(unlocks.getBuildingOutPostIsAllBeaten());
    } else {
        ASSERT_EQ(unlocks.getNextoutpostid(), c.outpost);
    }

    // The outpost's window, as the city opens it for a locked area or position; its challenge.
    Global::use<PopWindowManager>().open("FieldRewardWnd", {c.outpost});
    ASSERT_TRUE(runUntil([&] { return bool(outposts.m_rewardWnd); })) << trace();
    outposts.m_rewardWnd->onChallenge();

    BattleManager& flow = *Global::get<BattleManager>();
    ASSERT_TRUE(play([&] { return bool(outposts.m_resultWnd); })) << trace();
    EXPECT_EQ(static_cast<int32_t>(flow.p_battleType), c.battleType);
    EXPECT_EQ(outposts.m_resultWnd->p_data.result, 1);
    EXPECT_EQ(outposts.m_resultWnd->p_data.outpostId, c.outpost);

    std::vector<int32_t> challenges;
    std::vector<qz_net::battle_result_c2s> results;
    size_t areasBeaten = 0, gridsBeaten = 0;
    unlock->with([&](peer::PeerCityUnlockWorld& w) {
        challenges = w.challenges;
        areasBeaten = w.areas.beaten;
        gridsBeaten = w.grids.beaten;
    });
    battle->with([&](peer::PeerBattleWorld& w) { results = w.results; });
    EXPECT_EQ(challenges, std::vector<int32_t>{c.outpost});
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].win_faction, 1) << "the challenger's side won the guard's battle";
    EXPECT_EQ(areasBeaten, c.grid ? 0u : 1u);
    EXPECT_EQ(gridsBeaten, c.grid ? 1u : 0u);

    // The client shows the chain moved on.
    if (c.grid) {
        EXPECT_TRUE(unlocks.getBuildingoutpostIdIsBeaten(c.outpost));
        EXPECT_TRUE(unlocks.getBuildingOutPostIsAllBeaten());
        EXPECT_EQ(unlocks.getNextoutpostid(), 7001) << "the area chain stays";
    } else {
        EXPECT_EQ(unlocks.getLastBeatenoutpostid(), c.outpost);
        EXPECT_EQ(unlocks.getNextoutpostid(), 7002);
        EXPECT_TRUE(unlocks.getoutpostIdIsBeaten(c.outpost));
    }

    // The result's button leaves the battle for the main city.
    outposts.m_resultWnd->onClickSure();
    ASSERT_TRUE(play([&] {
        return flow.m_statu == BattleMgrStatu::NULL_STATU && Global::use<SceneManager>().SceneId() == 10002 &&
               !Global::use<SceneManager>().isLoading();
    })) << trace();
}

INSTANTIATE_TEST_SUITE_P(Chains, CityUnlockBattleEndToEndTest,
                         ::testing::Values(UnlockCase{"Area", false, 7001, peer::CityUnlockAnswers::BATTLE_AREA},
                                           UnlockCase{"Grid", true, 8001, peer::CityUnlockAnswers::BATTLE_GRID}),
                         [](const ::testing::TestParamInfo<UnlockCase>& i) { return std::string(i.param.name); });

} // namespace
} // namespace kt
