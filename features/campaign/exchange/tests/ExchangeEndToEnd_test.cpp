// The exchange ladder against the loopback peer: the beaten colleges and today's counters arrive
// with the world initialisation, the window opens on the first college not beaten, and buying
// challenges there is answered by the peer, which the window shows at once. And a college fought
// from its own window: the peer starts the ladder's battle, and its result marks the college
// beaten, counts the try and gives the rewards, which the client shows.
#include "battle/flow/BattleManager.h"
#include "battle/flow/tests/BattleFlowTestSupport.h"
#include "defs/AttrKeyDefine.h"
#include "defs/WndNameDefine.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UILabel.h"
#include "features/campaign/OutPostManager.h"
#include "features/campaign/exchange/ExChangeManager.h"
#include "features/campaign/exchange/ExchangeWnd.h"
#include "features/campaign/outposts/BuyCountWnd.h"
#include "features/campaign/outposts/FieldResultWnd.h"
#include "features/player/MainCharManager.h"
#include "features/world_map/WorldMapServices.h"
#include "features/world_map/testing/WorldEntry.h"
#include "tables/tests/FedTables.h"
#include "tools/peer/BattleAnswers.h"
#include "tools/peer/CampaignAnswers.h"
#include "tools/peer/testing/ClientHarness.h"

#include <gtest/gtest.h>

namespace kt {
namespace {

class ExchangeEndToEndTest : public testing::ClientHarness {
protected:
    void SetUp() override {
        ClientHarness::SetUp();
        // The windows on the layouts the package ships, where a finger meets what a player's does.
        useShippedContent();
        tables.feed(R"({
          "exchange_proto": {"1": {"education": 0, "outpostid": 6001, "finishdes": "First"},
                             "2": {"education": 0, "outpostid": 6002, "finishdes": "Second"},
                             "3": {"education": 0, "outpostid": 6003, "finishdes": "Third"}},
          "wild_outpost_proto": {"6001": {"cost": 6, "totalcount": 3, "instanceId": 1},
                                 "6002": {"cost": 6, "totalcount": 3, "instanceId": 1},
                                 "6003": {"cost": 0, "totalcount": 3, "instanceId": 1, "model_id": 1}}
        })");
        battle = std::make_unique<peer::BattleAnswers>(*peer);
        battle->with([](peer::PeerBattleWorld& w) {
            w.live = testing::initMessage(testing::battleInput("battle_normal5v5.json"));
        });
        campaign = std::make_unique<peer::CampaignAnswers>(*peer, &world, battle.get());
        campaign->with([](peer::PeerCampaignWorld& w) {
            w.exchangeBeaten = {1};
            qz_net::orecord used;
            used.outpost_id = 2;
            used.challenge_times = 3;
            w.exchangeRecords = {used};
            w.exchangeRewards = {qz_net::rw(3, 70)};
        });
    }
    void TearDown() override {
        testing::FlowRecorder::resetFlowHooks();
        WorldMapHooks::reset();
        ClientHarness::TearDown();
        campaign.reset();
        battle.reset();
    }
    bool play(const std::function<bool()>& pred) { return playBattle(pred); }

    std::unique_ptr<peer::BattleAnswers> battle;
    std::unique_ptr<peer::CampaignAnswers> campaign;
};

TEST_F(ExchangeEndToEndTest, ChallengesBoughtInTheLadderWindowAreCountedAtOnce) {
    ASSERT_TRUE(bootToCity({}, testing::cityShown)) << trace();
    // The announcements show at login; the player reads and closes them before anything else.
    ASSERT_TRUE(closeLoginNotice());
    ExChangeManager& ladder = Global::use<ExChangeManager>();
    EXPECT_TRUE(ladder.getFinished(1));
    EXPECT_EQ(ladder.getLeftCount(2), 0);

    Global::use<PopWindowManager>().open(WndNameDefine::EXCHANGE_WND_NAME, {});
    ASSERT_TRUE(runUntil([&] { return bool(ladder.m_wnd); })) << trace();
    NewExChangeWnd* wnd = ladder.m_wnd.get();
    EXPECT_EQ(wnd->m_selectcollegeId, 2);
    auto left = [&] {
        return wnd->gameObject()->findChild("bottom/costnode/leftcountLb")->GetComponent<engine::ui::UILabel>()->text();
    };
    EXPECT_EQ(left(), "0");

    // The add button opens the shared buy window for the exchange; its answer buys two.
    engine::GameObject* add = wnd->gameObject()->findChild("bottom/costnode/addbtn");
    ASSERT_TRUE(tap(add));
    OutPostManager& outposts = Global::use<OutPostManager>();
    ASSERT_TRUE(runUntil([&] { return bool(outposts.m_buyWnd); })) << trace();
    EXPECT_EQ(outposts.m_buyWnd->p_kind, static_cast<int32_t>(OutPostDefine::OutPostBuyLeftType::AUTO));
    EXPECT_EQ(outposts.m_buyWnd->p_buyType, static_cast<int32_t>(OutPostDefine::BUY_TIMES_TYPE::EXCHANGE));
    ASSERT_TRUE(outposts.m_buyWnd->p_buy);
    outposts.m_buyWnd->p_buy(2);

    ASSERT_TRUE(runUntil([&] { return left() == "2"; })) << trace();
    EXPECT_EQ(ladder.getDataBuyTimesByLevelId(2), 2);
    // The purchase closed the buy window with its success tip.
    ASSERT_TRUE(runUntil([&] { return !outposts.m_buyWnd; })) << trace();
    std::vector<std::pair<int32_t, int32_t>> bought;
    campaign->with([&](peer::PeerCampaignWorld& w) { bought = w.exchangePurchases; });
    EXPECT_EQ(bought, (std::vector<std::pair<int32_t, int32_t>>{{2, 2}}));
}

TEST_F(ExchangeEndToEndTest, ACollegeWonFromItsWindowIsBeatenWithItsTryCountedAndItsRewardGiven) {
    ASSERT_TRUE(bootToCity({}, testing::cityShown)) << trace();
    ExChangeManager& ladder = Global::use<ExChangeManager>();
    ASSERT_FALSE(ladder.getFinished(3));
    ASSERT_EQ(ladder.getLeftCount(3), 3);
    const int64_t moneyBefore = Global::use<MainCharManager>().getAttrValueInt64(AttrKeyDefine::ATTR_SELF_COPPER);

    Global::use<PopWindowManager>().open(WndNameDefine::EXCHANGE_REWARD_WND, Args{int32_t{3}});
    ASSERT_TRUE(runUntil([&] { return bool(ladder.m_rewardwnd); })) << trace();
    ExChangeRewardWnd& college = *ladder.m_rewardwnd;
    auto leftShown = [&] {
        return college.gameObject()->findChild("costnode/leftLb")->GetComponent<engine::ui::UILabel>()->text();
    };
    EXPECT_EQ(leftShown(), "3");
    engine::GameObject* challenge = college.gameObject()->findChild("challengeBtn");
    ASSERT_TRUE(tap(challenge));

    BattleManager& flow = *Global::get<BattleManager>();
    ASSERT_TRUE(play([&] { return flow.m_statu == BattleMgrStatu::FIGHTING; })) << trace();
    EXPECT_EQ(flow.p_battleType, BattleType::EXCHANGE_1V1);
    OutPostManager& outposts = Global::use<OutPostManager>();
    ASSERT_TRUE(play([&] { return bool(outposts.m_resultWnd); })) << trace();
    EXPECT_EQ(outposts.m_resultWnd->p_data.result, 1);

    // The peer applied the step to its world and pushed it before the result.
    std::vector<int32_t> beaten;
    std::vector<int32_t> challenges;
    std::vector<uint8_t> results;
    campaign->with([&](peer::PeerCampaignWorld& w) {
        beaten = w.exchangeBeaten;
        challenges = w.exchangeChallenges;
        results = w.exchangeResults;
    });
    EXPECT_EQ(beaten, (std::vector<int32_t>{1, 3}));
    EXPECT_EQ(challenges, std::vector<int32_t>{3});
    EXPECT_EQ(results, std::vector<uint8_t>{1});
    EXPECT_TRUE(ladder.getFinished(3));
    EXPECT_EQ(ladder.getLeftCount(3), 2);
    EXPECT_EQ(Global::use<MainCharManager>().getAttrValueInt64(AttrKeyDefine::ATTR_SELF_COPPER), moneyBefore + 70);

    flow.onLeaveBattle(BattleFlowDefine::BattleIsFinish::FINISH, BattleFlowDefine::BattleLevelType::NORMAL);
    ASSERT_TRUE(play([&] { return flow.m_statu == BattleMgrStatu::NULL_STATU; })) << trace();
}

} // namespace
} // namespace kt
