#pragma once
// The team instances against the loopback peer on the shipped content: the city, the field with its
// team level and the battle map, the peer's battle, campaign and team answers, and the team
// windows' buttons, which act when the press ends.
#include "battle/flow/tests/BattleFlowTestSupport.h"
#include "engine/ui/UIEventListener.h"
#include "features/world_map/WorldMapServices.h"
#include "tools/peer/BattleAnswers.h"
#include "tools/peer/CampaignAnswers.h"
#include "tools/peer/TeamAnswers.h"
#include "tools/peer/testing/ClientHarness.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace kt::testing {

// The shipped team level, in the shipped first field.
inline constexpr int32_t TEAM_LEVEL = 401;

inline void release(engine::GameObject* go) {
    ASSERT_TRUE(go);
    auto* l = engine::ui::UIEventListener::get(go);
    ASSERT_TRUE(l->onPress);
    l->onPress(go, false);
}

// The peer's battle, campaign and team answers over the client's harness, on the shipped tables.
class TeamPeerTest : public ClientHarness {
protected:
    void SetUp() override {
        ClientHarness::SetUp();
        battle = std::make_unique<peer::BattleAnswers>(*peer);
        campaign = std::make_unique<peer::CampaignAnswers>(*peer, &world, battle.get());
        campaign->with([&](peer::PeerCampaignWorld& w) {
            w.progress.next_outpostid = 101;
            w.sceneOf = {{101, 2}};
        });
        team = std::make_unique<peer::TeamAnswers>(*peer);
    }
    void TearDown() override {
        FlowRecorder::resetFlowHooks();
        WorldMapHooks::reset();
        ClientHarness::TearDown();
        team.reset();
        campaign.reset();
        battle.reset();
    }
    // Two friends of the player on the peer, "Ally" (the given id) and "Second" (the next one).
    void twoFriends(int64_t first) {
        team->with([&](peer::PeerTeamWorld& w) {
            qz_net::group_f f;
            f.roleid = first;
            f.role.rolename = "Ally";
            f.fightforce = 900;
            qz_net::group_f g = f;
            g.roleid = first + 1;
            g.role.rolename = "Second";
            w.friends = {f, g};
        });
    }
    std::vector<std::string> peerRequests() {
        std::vector<std::string> out;
        team->with([&](peer::PeerTeamWorld& w) { out = w.requests; });
        return out;
    }

    std::unique_ptr<peer::BattleAnswers> battle;
    std::unique_ptr<peer::CampaignAnswers> campaign;
    std::unique_ptr<peer::TeamAnswers> team;
};

} // namespace kt::testing
