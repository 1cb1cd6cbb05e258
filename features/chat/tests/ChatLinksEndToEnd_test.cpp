// The links of a chat line against the loopback peer, from the main city: a player's link inspects
// the player and the inspection window opens on the answer, a team's link joins the team and the
// team window opens on its level, a gathering's link asks for the gathering and its window opens.
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIWidget.h"
#include "features/campaign/team/TeamInstanceManager.h"
#include "features/chat/ChatUtils.h"
#include "features/chat/RichTextView.h"
#include "features/login/testing/SentRequests.h"
#include "features/world_map/testing/WorldEntry.h"
#include "protocol/inspection.h"
#include "protocol/league_war_gathering.h"
#include "protocol/team_lobby.h"
#include "tools/peer/ChatAnswers.h"
#include "tools/peer/LeagueWarAnswers.h"
#include "tools/peer/TeamAnswers.h"
#include "tools/peer/testing/ClientHarness.h"
#include "ui/text/PlayerText.h"
#include "ui/windows/PopWindowManager.h"

#include <gtest/gtest.h>

namespace kt {
namespace chat_links_end_to_end_test {

constexpr int64_t OTHER = 880123;
constexpr int32_t TEAM_LEVEL = 401;
constexpr int64_t TEAM = 7001;
constexpr int32_t CITY = 101;
constexpr int32_t GATHERING = 8101;

class ChatLinksEndToEndTest : public testing::ClientHarness {
protected:
    void SetUp() override {
        ClientHarness::SetUp();
        tables.feed(R"({
          "map_proto": {"10002": {"music": "city.mp3", "maptype": 1}},
          "out_scene_proto": {"2": {"fieldtype": 1, "mapid": 12001, "rolelevel_restrict": 1, "name": "Meadow"}},
          "wild_outpost_proto": {"401": {"sceneId": 2, "player_type": 2, "per_levelid": 0, "cost": 1, "name": "Ogre"}},
          "league_city_proto": {"101": {"namekey": "CITY_101", "own_force": 1, "type": 1}}
        })");
        chat = std::make_unique<peer::ChatAnswers>(*peer);
        chat->with([](peer::PeerChatWorld& w) {
            qz_net::inspect_role_base_s2c profile;
            profile.d_role.roleid = OTHER;
            profile.d_role.rolename = "Ysolde";
            profile.d_role.rolelevel = 20;
            profile.is_same_server = 1;
            w.profiles[OTHER] = profile;
        });
        team = std::make_unique<peer::TeamAnswers>(*peer);
        team->with(
            [](peer::PeerTeamWorld& w) { w.openLeader = qz_net::group_member_o(OTHER, "Ysolde", 900, 0, 1, 1, 1); });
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
        view.reset();
        ClientHarness::TearDown();
        war.reset();
        team.reset();
        chat.reset();
    }
    // A chat line holding one link of the given data, laid out as a chat cell lays it out.
    engine::GameObject* showLink(const engine::JsonValue& data) {
        engine::GameObject* widget = engine::GameObject::Create("content");
        widget->AddComponent<engine::ui::UIWidget>();
        engine::GameObject* tmpl = engine::GameObject::Create("text");
        tmpl->AddComponent<engine::ui::UILabel>();
        tmpl->SetActive(false);
        view = std::make_unique<RichTextView>(widget, tmpl);
        view->cellWidth(600);
        view->cellHeight(30);
        RichLine line;
        HtmlUtils::getRichlineContent("See " + PlayerText::link(data, "here", "00ff00"), line, "ffffff");
        view->setRichLine(line);
        for (const auto& label : view->placedLabels()) {
            if (label && label->text().find("here") != std::string::npos) {
                return label->gameObject();
            }
        }
        ADD_FAILURE() << "the link is not laid out";
        return nullptr;
    }
    static void click(engine::GameObject* go) {
        ASSERT_TRUE(go);
        engine::ui::UIEventListener::get(go)->onClick(go);
    }
    static engine::JsonValue link(std::initializer_list<std::pair<std::string_view, engine::JsonValue>> fields) {
        engine::JsonValue data = engine::JsonValue::object();
        for (const auto& [key, value] : fields) {
            data.set(std::string(key), value);
        }
        return data;
    }

    std::unique_ptr<peer::ChatAnswers> chat;
    std::unique_ptr<peer::TeamAnswers> team;
    std::unique_ptr<peer::LeagueWarAnswers> war;
    std::unique_ptr<RichTextView> view;
};

TEST_F(ChatLinksEndToEndTest, PlayerTeamAndGatheringLinksActThroughThePeer) {
    ASSERT_TRUE(bootToCity({}, testing::cityShown)) << trace();
    PopWindowManager& windows = Global::use<PopWindowManager>();

    // A player: inspected by id, as a look from the city (type 0); the window shows the answer.
    click(showLink(link({{ChatUtils::JSON_DATE_TYPE, 1},
                         {ChatUtils::ROLEID, std::to_string(OTHER)},
                         {ChatUtils::ROLENAME, "Ysolde"}})));
    ASSERT_TRUE(runUntil([&] { return windows.getWndByname("CheckRoleWnd") != nullptr; })) << trace();
    const auto inspected = testing::sentTo<qz_net::inspect_role_base_generic_c2s>(*peer);
    ASSERT_EQ(inspected.size(), 1u);
    EXPECT_EQ(inspected[0].roleid, OTHER);
    EXPECT_EQ(inspected[0].type, 0);
    windows.hide("CheckRoleWnd", {});
    ASSERT_TRUE(runUntil([&] { return !windows.isOpen("CheckRoleWnd"); })) << trace();

    // A team: joined on its level; the team's answer opens the team window there.
    MutilPlayerInstanceManager& teams = Global::use<MutilPlayerInstanceManager>();
    click(showLink(link({{ChatUtils::JSON_DATE_TYPE, 4},
                         {ChatUtils::OUTPOSTID, TEAM_LEVEL},
                         {ChatUtils::TEAMID, std::to_string(TEAM)}})));
    ASSERT_TRUE(runUntil([&] { return teams.m_wnd && teams.getData().hasTeam(); })) << trace();
    const auto joins = testing::sentTo<qz_net::group_join_c2s>(*peer);
    ASSERT_EQ(joins.size(), 1u);
    EXPECT_EQ(joins[0].outpostid, TEAM_LEVEL);
    EXPECT_EQ(joins[0].groupid, TEAM);
    EXPECT_EQ(teams.getData().LevelId(), TEAM_LEVEL);
    windows.hideAll();
    ASSERT_TRUE(runUntil([&] { return !teams.m_wnd; })) << trace();

    // A gathering of a war city: asked for, and the gathering's window opens on the answer.
    watchOpens("LeagueWarCheckSingleTeamWnd");
    click(showLink(link({{ChatUtils::JSON_DATE_TYPE, 8},
                         {ChatUtils::CITYID, CITY},
                         {ChatUtils::GATHERID, std::to_string(GATHERING)}})));
    ASSERT_TRUE(runUntil([&] { return !opensOf("LeagueWarCheckSingleTeamWnd").empty(); })) << trace();
    const auto asked = testing::sentTo<qz_net::league_war_query_gather_c2s>(*peer);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].gatherid, GATHERING);
    EXPECT_EQ(asked[0].city, CITY);
}

} // namespace chat_links_end_to_end_test
} // namespace kt
