// The links of a chat line against the loopback peer, from the main city on the shipped content: the
// server broadcasts a lord's call to the world channel, which names the lord, his team and a
// gathering, each a link of the line; the player opens the chat from the main screen's mini chat
// and taps each link where the chat window shows it. The lord's link inspects the lord and the
// inspection window opens on the answer, the team's link joins the team and the team window opens
// on its level, the gathering's link asks for the gathering and its window opens.
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "features/campaign/team/TeamInstanceManager.h"
#include "features/login/testing/SentRequests.h"
#include "features/mainui/MainUIWnd.h"
#include "features/mainui/UICenterManager.h"
#include "features/world_map/testing/WorldEntry.h"
#include "protocol/broadcast.h"
#include "protocol/inspection.h"
#include "protocol/league_war_gathering.h"
#include "protocol/team_lobby.h"
#include "tools/peer/ChatAnswers.h"
#include "tools/peer/LeagueWarAnswers.h"
#include "tools/peer/TeamAnswers.h"
#include "tools/peer/testing/ClientHarness.h"
#include "ui/windows/PopWindowManager.h"

#include <gtest/gtest.h>

#include <string>

namespace kt {
namespace chat_links_end_to_end_test {

constexpr int64_t OTHER = 880123;
constexpr const char* OTHER_NAME = "Ysolde";
constexpr int32_t TEAM_LEVEL = 401; // the package's team level of the goblins' throne
constexpr int64_t TEAM = 7001;
constexpr int32_t CITY = 1; // the package's first war city
constexpr int32_t GATHERING = 8101;
// The test's own broadcast: the package's two rows carry no team and no gathering.
constexpr int32_t CALL = 9001;

class ChatLinksEndToEndTest : public testing::ClientHarness {
protected:
    void SetUp() override {
        ClientHarness::SetUp();
        useShippedContent();
        // Broadcasts come over the push connection, as the game server sends them.
        world.pushChannel = true;
        tables.feed(R"({"broadcast_proto": {"9001": {"position": 1, "count": 1, "font_size": 22,
            "message": "[L|00ff00] calls for [L|ffffff|a team] and [L|ffffff|a gathering]!"}}})");
        chat = std::make_unique<peer::ChatAnswers>(*peer);
        chat->with([](peer::PeerChatWorld& w) {
            qz_net::inspect_role_base_s2c profile;
            profile.d_role.roleid = OTHER;
            profile.d_role.rolename = OTHER_NAME;
            profile.d_role.rolelevel = 20;
            profile.d_role.role_title = 1;
            profile.d_role.icon = 1;
            profile.d_role.frame = 1;
            profile.is_same_server = 1;
            w.profiles[OTHER] = profile;
        });
        team = std::make_unique<peer::TeamAnswers>(*peer);
        team->with(
            [](peer::PeerTeamWorld& w) { w.openLeader = qz_net::group_member_o(OTHER, OTHER_NAME, 900, 0, 1, 1, 1); });
        war = std::make_unique<peer::LeagueWarAnswers>(*peer, &world, nullptr);
        war->with([](peer::PeerLeagueWarWorld& w) {
            peer::PeerGathering g;
            g.gatherId = GATHERING;
            g.city = CITY;
            g.leagueName = "Lanterns";
            w.gatherings.push_back(g);
        });
    }
    void TearDown() override {
        ClientHarness::TearDown();
        war.reset();
        team.reset();
        chat.reset();
    }

    // The server's call of the other lord: his name, his team at its level, a gathering of a war
    // city.
    void broadcastTheCall() {
        qz_net::system_broadcast_s2c call;
        call.id = CALL;
        qz_net::rkv lord;
        lord.type = 1;
        lord.detail = {qz_net::kvobject(4101, OTHER), qz_net::kvobject(5101, std::string(OTHER_NAME)),
                       qz_net::kvobject(3101, int32_t{1})};
        qz_net::rkv group;
        group.type = 4;
        group.detail = {qz_net::kvobject(3001, TEAM_LEVEL), qz_net::kvobject(3002, static_cast<int32_t>(TEAM))};
        qz_net::rkv gathering;
        gathering.type = 8;
        gathering.detail = {qz_net::kvobject(3004, CITY), qz_net::kvobject(3005, GATHERING)};
        call.param = {lord, group, gathering};
        ASSERT_TRUE(runUntil([&] { return peer->hasTcpClient(); })) << trace();
        ASSERT_TRUE(chat->broadcast(call));
    }

    // The chat, opened as a player opens it from the main screen: a tap on the mini chat's newest
    // line (the call), which the mini chat shows over its background.
    BaseWnd* openChat() {
        MainUIWnd* hud = Global::use<UICenterManager>().getMainWnd();
        engine::GameObject* mini = hud ? hud->gameObject()->findChild("TopLeft/MiniChat/scroll/grid") : nullptr;
        EXPECT_TRUE(mini);
        engine::GameObject* line = nullptr;
        runUntil([&] {
            for (size_t i = 0; mini && i < mini->childCount(); ++i) {
                engine::GameObject* cell = mini->child(i);
                if (cell->activeInHierarchy() && cell->findChild("back")) {
                    line = cell->findChild("back");
                }
            }
            return line != nullptr && settled();
        });
        EXPECT_TRUE(line) << "the mini chat shows no line";
        if (!line || !tap(line)) {
            return nullptr;
        }
        EXPECT_TRUE(runUntil([&] { return pw->getWndByname("ChatWnd") && settled(); })) << trace();
        return pw->getWndByname("ChatWnd");
    }

    // The link of the chat window's line that shows `text`, once the line is there.
    engine::GameObject* linkShowing(BaseWnd* chatWnd, const std::string& text) {
        engine::GameObject* found = nullptr;
        runUntil([&] {
            std::vector<engine::ui::UILabel*> labels;
            chatWnd->gameObject()->GetComponentsInChildren(labels);
            for (engine::ui::UILabel* l : labels) {
                const auto* listener = l->gameObject()->findComponent<engine::ui::UIEventListener>();
                if (l->gameObject()->activeInHierarchy() && listener && listener->onClick &&
                    l->text().find(text) != std::string::npos) {
                    found = l->gameObject();
                }
            }
            return found != nullptr && settled();
        });
        EXPECT_TRUE(found) << "no link shows '" << text << "'";
        return found;
    }

    // The player goes back to the city: every window closes.
    void backToTheCity() {
        pw->hideAll();
        ASSERT_TRUE(runUntil([&] { return pw->showingNames().size() <= 1 && settled(); })) << trace();
    }

    std::unique_ptr<peer::ChatAnswers> chat;
    std::unique_ptr<peer::TeamAnswers> team;
    std::unique_ptr<peer::LeagueWarAnswers> war;
};

TEST_F(ChatLinksEndToEndTest, PlayerTeamAndGatheringLinksActThroughThePeer) {
    ASSERT_TRUE(bootToCity({}, testing::cityShown)) << trace();
    closeLoginNotice();
    broadcastTheCall();
    PopWindowManager& windows = Global::use<PopWindowManager>();

    // The lord: inspected by id, as a look from the city (type 0); the window shows the answer.
    BaseWnd* chatWnd = openChat();
    ASSERT_TRUE(chatWnd);
    engine::GameObject* lord = linkShowing(chatWnd, OTHER_NAME);
    ASSERT_TRUE(lord);
    ASSERT_TRUE(tap(lord));
    ASSERT_TRUE(runUntil([&] { return windows.getWndByname("CheckRoleWnd") != nullptr; })) << trace();
    const auto inspected = testing::sentTo<qz_net::inspect_role_base_generic_c2s>(*peer);
    ASSERT_EQ(inspected.size(), 1u);
    EXPECT_EQ(inspected[0].roleid, OTHER);
    EXPECT_EQ(inspected[0].type, 0);
    backToTheCity();

    // The team: joined on its level; the team's answer opens the team window there.
    MutilPlayerInstanceManager& teams = Global::use<MutilPlayerInstanceManager>();
    chatWnd = openChat();
    ASSERT_TRUE(chatWnd);
    engine::GameObject* group = linkShowing(chatWnd, "a team");
    ASSERT_TRUE(group);
    ASSERT_TRUE(tap(group));
    ASSERT_TRUE(runUntil([&] { return teams.m_wnd && teams.getData().hasTeam(); })) << trace();
    const auto joins = testing::sentTo<qz_net::group_join_c2s>(*peer);
    ASSERT_EQ(joins.size(), 1u);
    EXPECT_EQ(joins[0].outpostid, TEAM_LEVEL);
    EXPECT_EQ(joins[0].groupid, TEAM);
    EXPECT_EQ(teams.getData().LevelId(), TEAM_LEVEL);
    backToTheCity();
    ASSERT_TRUE(runUntil([&] { return !teams.m_wnd; })) << trace();

    // A gathering of a war city: asked for, and the gathering's window opens on the answer.
    watchOpens("LeagueWarCheckSingleTeamWnd");
    chatWnd = openChat();
    ASSERT_TRUE(chatWnd);
    engine::GameObject* gathering = linkShowing(chatWnd, "a gathering");
    ASSERT_TRUE(gathering);
    ASSERT_TRUE(tap(gathering));
    ASSERT_TRUE(runUntil([&] { return !opensOf("LeagueWarCheckSingleTeamWnd").empty(); })) << trace();
    const auto asked = testing::sentTo<qz_net::league_war_query_gather_c2s>(*peer);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].gatherid, GATHERING);
    EXPECT_EQ(asked[0].city, CITY);
}

} // namespace chat_links_end_to_end_test
} // namespace kt
