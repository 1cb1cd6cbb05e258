// The exchange ladder against the loopback peer: the beaten colleges and today's counters arrive
// with the world initialisation, the window opens on the first college not beaten, and buying
// challenges there is answered by the peer, which the window shows at once.
#include "defs/WndNameDefine.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UILabel.h"
#include "features/campaign/CampaignSetup.h"
#include "features/campaign/ExChangeManager.h"
#include "features/campaign/ExchangeWnd.h"
#include "features/campaign/FiledManager.h"
#include "features/campaign/OutPostManager.h"
#include "tools/peer/testing/ClientHarness.h"
#include "features/world_map/WorldMapServices.h"
#include "features/world_map/testing/WorldEntry.h"
#include "tables/tests/FedTables.h"
#include "tools/peer/CampaignAnswers.h"

#include <gtest/gtest.h>

namespace kt {
namespace {

// Runs one purchase through the whole client and checks it at both ends. The set-up feeds a ladder
// of three colleges and gives the peer a world in which college 1 is beaten and college 2 has used
// its three challenges. The test then boots to the city, opens the ladder window, clicks through
// to the buy window and waits for the label to change. Last, it reads the purchases the peer
// recorded.
class ExchangeEndToEndTest : public testing::ClientHarness {
protected:
    void SetUp() override {
        ClientHarness::SetUp();
        tables.feed(R"({
          "map_proto": {"10002": {"music": "city.mp3", "maptype": 1}},
          "exchange_proto": {"1": {"education": 0, "outpostid": 6001, "finishdes": "First"},
                             "2": {"education": 0, "outpostid": 6002, "finishdes": "Second"},
                             "3": {"education": 0, "outpostid": 6003, "finishdes": "Third"}},
          "wild_outpost_proto": {"6001": {"cost": 6, "totalcount": 3}, "6002": {"cost": 6, "totalcount": 3},
                                 "6003": {"cost": 6, "totalcount": 3}}
        })");
        campaign = std::make_unique<peer::CampaignAnswers>(*peer, &world);
        // The record is keyed by the ladder's id 2, not by its outpost 6002. Three challenges used
        // against a totalcount of 3 leave none, so the count can only rise through a purchase.
        campaign->with([](peer::PeerCampaignWorld& w) {
            w.exchangeBeaten = {1};
            qz_net::orecord used;
            used.outpost_id = 2;
            used.challenge_times = 3;
            w.exchangeRecords = {used};
        });
    }
    void TearDown() override {
        WorldMapHooks::reset();
        ClientHarness::TearDown();
        // Released last, so the peer's answers outlive the harness's own teardown.
        campaign.reset();
    }
    std::unique_ptr<peer::CampaignAnswers> campaign;
};

TEST_F(ExchangeEndToEndTest, ChallengesBoughtInTheLadderWindowAreCountedAtOnce) {
    ASSERT_TRUE(bootToCity(
        [] {
            Global::install<FiledManager>();
            Global::install<OutPostManager>();
            Global::install<ExChangeManager>();
            installCampaignServices();
        },
        testing::cityShown))
        << trace();
    ExChangeManager& ladder = exChangeManager();
    EXPECT_TRUE(ladder.getFinished(1));
    EXPECT_EQ(ladder.getLeftCount(2), 0);

    popWindowManager().open(WndNameDefine::EXCHANGE_WND_NAME, {});
    // The window is not assumed to exist right after open, so frames run until the manager holds
    // it; only then is the raw pointer taken.
    ASSERT_TRUE(runUntil([&] { return bool(ladder.m_wnd); })) << trace();
    NewExChangeWnd* wnd = ladder.m_wnd.get();
    EXPECT_EQ(wnd->m_selectcollegeId, 2);
    // Looks the label up afresh on each call, so the same lambda can be polled while frames run.
    auto left = [&] {
        return wnd->gameObject()->findChild("bottom/costnode/leftcountLb")->GetComponent<engine::ui::UILabel>()->text();
    };
    EXPECT_EQ(left(), "0");

    // The add button opens the shared buy window for the exchange; its answer buys two.
    engine::GameObject* add = wnd->gameObject()->findChild("bottom/costnode/addbtn");
    engine::ui::UIEventListener::get(add)->onClick(add);
    OutPostManager& outposts = outPostManager();
    ASSERT_TRUE(runUntil([&] { return bool(outposts.m_buyWnd); })) << trace();
    EXPECT_EQ(outposts.m_buyWnd->p_kind, static_cast<int32_t>(OutPostDefine::OutPostBuyLeftType::AUTO));
    EXPECT_EQ(outposts.m_buyWnd->p_buyType, static_cast<int32_t>(OutPostDefine::BUY_TIMES_TYPE::EXCHANGE));
    // Stops the test here if no buy callback is set, since the next line calls it directly in
    // place of a press in the window.
    ASSERT_TRUE(outposts.m_buyWnd->p_buy);
    outposts.m_buyWnd->p_buy(2);

    // Three allowed plus two bought, less three used, gives 2.
    ASSERT_TRUE(runUntil([&] { return left() == "2"; })) << trace();
    EXPECT_EQ(ladder.getDataBuyTimesByLevelId(2), 2);
    // The purchase closed the buy window with its success tip.
    ASSERT_TRUE(runUntil([&] { return !outposts.m_buyWnd; })) << trace();
    // Copied out inside the callback, so the comparison works on the test's own list; exactly one
    // purchase must have reached the peer.
    std::vector<std::pair<int32_t, int32_t>> bought;
    campaign->with([&](peer::PeerCampaignWorld& w) { bought = w.exchangePurchases; });
    EXPECT_EQ(bought, (std::vector<std::pair<int32_t, int32_t>>{{2, 2}}));
}

} // namespace
} // namespace kt
