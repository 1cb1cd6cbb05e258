// The racing window's goal button against the loopback peer, from the main city and from the
// field: a beaten goal asks for its reward, an open outpost loads its field, a closed one leads to
// the next outpost of its chain (framed in the field shown, behind the field overlay, and every
// window closes once it is there), and a chain with nothing left to beat only says so.
#include "defs/WndNameDefine.h"
#include "engine/ui/PlayerTap.h"
#include "engine/ui/TouchInput.h"
#include "engine/ui/UICamera.h"
#include "features/campaign/FiledManager.h"
#include "features/login/loading/LoadingManager.h"
#include "features/login/testing/SentRequests.h"
#include "features/racing/RacingManager.h"
#include "features/racing/RacingWnd.h"
#include "features/world_map/testing/WorldEntry.h"
#include "tools/peer/BattleAnswers.h"
#include "tools/peer/CampaignAnswers.h"
#include "tools/peer/RacingAnswers.h"
#include "tools/peer/testing/ClientHarness.h"
#include "ui/grid/QVGridList.h"
#include "ui/windows/PopWindowManager.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace kt {
namespace racing_end_to_end_test {

constexpr int32_t FIELD = 2;
constexpr int32_t OPEN_LEVEL = 101;   // the next level of the normal chain
constexpr int32_t CLOSED_LEVEL = 102; // later in the same chain
constexpr int32_t HARD_LEVEL = 501;   // a chain with nothing open
constexpr int32_t BEATEN_LEVEL = 103; // its reward waits

class RacingEndToEndTest : public testing::ClientHarness {
protected:
    void SetUp() override {
        ClientHarness::SetUp();
        // The windows tapped here are the shipped ones, on their own layouts.
        useShippedContent();
        assets->fixtures["Prefabs/UI/Race/RaceWnd.prefab"] = kt::testing::contentPath("Prefabs/UI/Race/RaceWnd.prefab");
        tables.feed(R"({
          "out_scene_proto": {"2": {"fieldtype": 1, "mapid": 12001, "rolelevel_restrict": 1, "name": "Meadow"}},
          "wild_outpost_proto": {
            "101": {"sceneId": 2, "player_type": 1, "type": 1, "totalcount": 5, "is_effect": 1, "instanceId": 1, "model_id": 1},
            "102": {"sceneId": 2, "player_type": 1, "type": 1, "totalcount": 5, "is_effect": 1, "instanceId": 1, "model_id": 1},
            "103": {"sceneId": 2, "player_type": 1, "type": 1, "totalcount": 5, "is_effect": 1, "instanceId": 1, "model_id": 1},
            "501": {"sceneId": 2, "player_type": 5, "type": 1, "totalcount": 5, "is_effect": 1, "instanceId": 1, "model_id": 1}},
          "racing_proto": {"101": {"rewards": [[3, 10]]}, "102": {"rewards": [[3, 20]]},
                           "103": {"rewards": [[3, 30]]}, "501": {"rewards": [[3, 40]]}}
        })");
        battle = std::make_unique<peer::BattleAnswers>(*peer);
        campaign = std::make_unique<peer::CampaignAnswers>(*peer, &world, battle.get());
        campaign->with([](peer::PeerCampaignWorld& w) {
            w.progress.next_outpostid = OPEN_LEVEL;
            w.sceneOf = {{OPEN_LEVEL, FIELD}, {CLOSED_LEVEL, FIELD}};
        });
        racing = std::make_unique<peer::RacingAnswers>(*peer, &world);
        racing->with([](peer::PeerRacingWorld& w) {
            w.running = true;
            w.leftSec = 3600;
            w.outposts = {qz_net::racing_data(OPEN_LEVEL, 3), qz_net::racing_data(CLOSED_LEVEL, 3),
                          qz_net::racing_data(BEATEN_LEVEL, 2), qz_net::racing_data(HARD_LEVEL, 3)};
        });
    }
    void TearDown() override {
        ClientHarness::TearDown();
        racing.reset();
        campaign.reset();
        battle.reset();
    }
    RacingWnd* openRacing() {
        pw->open(WndNameDefine::RACING_WND_NAME, {});
        RacingManager& mgr = Global::use<RacingManager>();
        EXPECT_TRUE(runUntil([&] { return mgr.m_wnd && mgr.m_wnd->grid(); })) << trace();
        return mgr.m_wnd.get();
    }
    // Taps the goal button of an outpost's row, once the list shows that row.
    void tapGoal(RacingWnd* wnd, int32_t outpost) {
        ASSERT_TRUE(wnd);
        ASSERT_TRUE(runUntil([&] { return wnd->getGuideWidget(outpost) != nullptr; })) << outpost;
        engine::GameObject* btn = wnd->getGuideWidget(outpost);
        ASSERT_TRUE(tap(btn)) << outpost;
    }
    // A player's drag of the list: a finger goes down on an outpost's button, moves down the screen
    // by `by` pixels in steps and lifts, and the list comes to rest.
    void dragListDown(RacingWnd* wnd, int32_t outpost, float by) {
        ASSERT_TRUE(wnd && wnd->grid());
        ASSERT_TRUE(drag(wnd->getGuideWidget(outpost), {0, -by}, nullptr, 5));
        QVGridList* grid = wnd->grid();
        ASSERT_TRUE(runUntil([&] { return !grid->isCoasting() && !grid->isTweening(); })) << trace();
    }
    static bool fieldLoadingUp() {
        const auto& jobs = Global::use<LoadingManager>().getLoading();
        return std::any_of(jobs.begin(), jobs.end(), [](const auto& j) { return j.p_type == LoadingType::LOAD_FIELD; });
    }

    std::unique_ptr<peer::BattleAnswers> battle;
    std::unique_ptr<peer::CampaignAnswers> campaign;
    std::unique_ptr<peer::RacingAnswers> racing;
};

TEST_F(RacingEndToEndTest, TheGoalButtonCollectsOrLeadsToTheOutpostToBeat) {
    ASSERT_TRUE(bootToCity({}, testing::cityShown)) << trace();
    FiledManager& fields = Global::use<FiledManager>();
    RacingWnd* wnd = openRacing();

    // A beaten goal: its reward is asked for.
    tapGoal(wnd, BEATEN_LEVEL);
    ASSERT_TRUE(runUntil([&] { return !testing::sentTo<qz_net::racing_receive_c2s>(*peer).empty(); })) << trace();
    const auto asked = testing::sentTo<qz_net::racing_receive_c2s>(*peer);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].outpostid, BEATEN_LEVEL);

    // A chain with nothing left open: only the tip, the window stays.
    tapGoal(wnd, HARD_LEVEL);
    ASSERT_TRUE(runUntil([&] { return tipSeen("This level is not open yet."); })) << trace();
    EXPECT_TRUE(wndOpen(WndNameDefine::RACING_WND_NAME));
    EXPECT_FALSE(fields.IsInField());

    // The open outpost from the city: the list opened on the waiting reward, at its end, so the
    // player drags the first goal into view; its field loads and the window goes with the others.
    dragListDown(wnd, HARD_LEVEL, 120.0f);
    tapGoal(wnd, OPEN_LEVEL);
    ASSERT_TRUE(runUntil([&] { return fields.FieldId() == FIELD && !fields.isLoading(); }, 30000)) << trace();
    EXPECT_FALSE(wndOpen(WndNameDefine::RACING_WND_NAME));

    // In that field, a closed outpost of the chain leads to the chain's next one, framed where the
    // player stands: the field overlay covers the camera's move, and once there every window closes
    // and the overlay goes.
    wnd = openRacing();
    tapGoal(wnd, CLOSED_LEVEL);
    EXPECT_EQ(fields.FieldId(), FIELD) << "the field shown is not loaded again";
    ASSERT_TRUE(runUntil([&] { return !wndOpen(WndNameDefine::RACING_WND_NAME) && !fieldLoadingUp(); })) << trace();
    EXPECT_EQ(fields.FieldId(), FIELD);
    EXPECT_FALSE(fields.isLoading());
    EXPECT_EQ(testing::sentTo<qz_net::racing_receive_c2s>(*peer).size(), 1u) << "no reward is asked for on the way";
}

} // namespace racing_end_to_end_test
} // namespace kt
