// From the main city against the loopback peer, on the shipped content, through the guild hall's
// entry: a player without a guild founds one in the join window's creation tab (the peer sets the
// player's guild before its success), is congratulated and goes into the guild window over the
// guild hall, whose characters it takes over; and a second player, invited by a guild another
// player founded, accepts in the invitation tab, joins it (the peer's guild lists both) and sees
// the same window. A leader disbands the guild from the manage window, and the guild hall offers
// guilds to join again; a member's request to disband is refused.
#include "defs/BuildingDefine.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "features/city/map/BuildingEntries.h"
#include "features/guild/GuildConfirmWnds.h"
#include "features/guild/GuildCreatePanel.h"
#include "features/guild/GuildCreateSuccessWnd.h"
#include "features/guild/GuildFalgCell.h"
#include "features/guild/GuildJoinWnd.h"
#include "features/guild/GuildManager.h"
#include "features/guild/GuildMangerWnd.h"
#include "features/guild/GuildWnd.h"
#include "features/world_map/WorldCityBuilding.h"
#include "features/world_map/WorldManager.h"
#include "features/world_map/testing/WorldEntry.h"
#include "net/NetMsgDispatch.h"
#include "tools/peer/GuildAnswers.h"
#include "tools/peer/testing/ClientHarness.h"
#include "ui/grid/QVGridList.h"
#include "world/action/ActionController.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <sstream>

namespace kt {
namespace guild_end_to_end_test {

constexpr int64_t HARBOR = 8100;
constexpr int64_t CAPTAIN = 900;

class GuildEndToEndTest : public testing::ClientHarness {
protected:
    void SetUp() override {
        ClientHarness::SetUp();
        useShippedContent();
        world.newRoleLevel = 23; // the lord for whom the package opens the guild
        tables.feed(R"({
          "guild_pos_proto": {"1": {"name": "Leader", "competence": [1, 2, 3], "order": 1},
                              "6": {"name": "Member", "competence": [], "order": 6}},
          "guild_level_proto": {"1": {"maxnum": 20}},
          "guild_common_proto": {"1": {"create_cost_type": 4, "create_cost": 200, "autodis_time": 172800,
                                       "autodis_level": 1}},
          "guild_badge_proto": {"1": {"icon": "badge_a"}, "2": {"icon": "badge_b"},
                                "3": {"icon": "badge_c", "cost_type": 4, "cost_count": 50}}
        })");
        guilds = std::make_unique<peer::GuildAnswers>(*peer, &world);
    }
    void TearDown() override {
        ClientHarness::TearDown();
        guilds.reset();
    }
    bool enterCity() { return bootToCity({}, testing::cityShown); }
    // A tap on the guild hall in the city, as the city passes it on to the guild.
    void tapGuildHall() {
        CityMapBuilding hall;
        hall.type = static_cast<int32_t>(BuildingDefine::BuildingType::GONGHUI);
        ASSERT_TRUE(BuildingEntries::run(hall.type, hall));
    }
    static std::string text(engine::GameObject* root, std::string_view path) {
        auto* go = root ? root->findChild(path) : nullptr;
        auto* lb = go ? go->GetComponent<engine::ui::UILabel>() : nullptr;
        return lb ? lb->text() : "<none>";
    }
    // The guild window built over the guild hall with its data shown.
    bool guildWndShown() {
        GuildManager& mgr = Global::use<GuildManager>();
        return mgr.m_wnd && mgr.m_wnd->isBuilt() && !Global::get<HttpClientManager>()->inFlight();
    }
    // The guild hall the window stands over: the city's guild view, loaded and shown, with each of
    // its characters driven by the window.
    static void expectHallShown() {
        WorldCityBuilding* hall = Global::use<WorldManager>().getBuilding(MainCityCameraType::Guild);
        ASSERT_TRUE(hall && hall->isLoaded && hall->CityThingGo);
        EXPECT_FALSE(hall->CityThingGo->isBlank());
        EXPECT_TRUE(hall->CityThingGo->activeInHierarchy());
        for (const char* holder : GuildWnd::m_rolegoPath) {
            engine::GameObject* role = hall->CityThingGo->findChildExact(holder);
            ASSERT_TRUE(role && role->childCount() > 0) << holder;
            EXPECT_TRUE(role->child(0)->findComponent<ActionController>()) << holder;
        }
    }

    // The log's lines of the world and the guild, for failure messages.
    static std::string worldLines() {
        std::string out;
        std::istringstream in(logText());
        for (std::string line; std::getline(in, line);) {
            if (line.find("world") != std::string::npos || line.find("uild") != std::string::npos ||
                line.find("scene") != std::string::npos) {
                out += line + "\n";
            }
        }
        return out;
    }

    std::unique_ptr<peer::GuildAnswers> guilds;
};

TEST_F(GuildEndToEndTest, APlayerFoundsAGuildAndGoesIntoItsWindow) {
    ASSERT_TRUE(enterCity()) << trace();
    GuildManager& mgr = Global::use<GuildManager>();
    EXPECT_FALSE(mgr.GetIsHaveGuild());

    tapGuildHall();
    ASSERT_TRUE(runUntil([&] { return bool(mgr.m_jionwnd); })) << trace();
    GuildJoinWnd& join = *mgr.m_jionwnd;
    tap(join.gameObject()->findChild("top/createbtn"));
    GuildCreatePanel* create = join.createPanel();
    ASSERT_TRUE(create && create->input());
    EXPECT_EQ(create->cells().size(), 3u);
    create->input()->setValue("Lanterns");
    tap(create->cells()[1]->gameObject()->findChild("flagSp"));
    tap(create->gameObject()->findChild("createbtn"));

    // The guild's state comes before the success, which closes the join window and congratulates.
    ASSERT_TRUE(runUntil([&] { return mgr.GetIsHaveGuild() && bool(mgr.m_createsuccesswnd); })) << trace();
    EXPECT_FALSE(mgr.m_jionwnd);
    EXPECT_EQ(mgr.GetMyGuildName(), "Lanterns");
    EXPECT_TRUE(mgr.IsGuildLeader());
    EXPECT_EQ(mgr.GetGuildBagge(), 2);
    std::vector<qz_net::guild_create_c2s> creates;
    guilds->with([&](peer::PeerGuildWorld& w) { creates = w.creates; });
    ASSERT_EQ(creates.size(), 1u);
    EXPECT_EQ(creates[0].guildname, "Lanterns");
    EXPECT_EQ(creates[0].badge, 2);

    // Going in: the hall is entered again, and the guild window opens over it.
    tap(mgr.m_createsuccesswnd->gameObject()->findChild("gobtn"));
    ASSERT_TRUE(runUntil([&] { return guildWndShown(); }, 5000))
        << trace() << "window " << bool(mgr.m_wnd) << " built " << (mgr.m_wnd && mgr.m_wnd->isBuilt()) << " open "
        << wndOpen("GuildWnd") << " in flight " << Global::get<HttpClientManager>()->inFlight() << "\n"
        << worldLines();
    EXPECT_FALSE(mgr.m_createsuccesswnd);
    expectHallShown();
    GuildWnd& wnd = *mgr.m_wnd;
    EXPECT_EQ(text(wnd.gameObject(), "top/nameLb"), "Lanterns Lv.1");
    EXPECT_EQ(text(wnd.gameObject(), "top/numLb"), "1/20");
    ASSERT_TRUE(wnd.badge());
    EXPECT_EQ(wnd.badge()->badgeId(), 2);
    // Level 1 is at the dissolution level: the warning counts down from the two days the rules give.
    EXPECT_TRUE(wnd.isCounting());
    EXPECT_TRUE(wnd.node("top/distip")->activeSelf());
    EXPECT_EQ(text(wnd.gameObject(), "top/distip/tipLb")
                  .find("A guild that stays below level 2 is disbanded after 2 days. Disbands in "),
              0u);
    EXPECT_EQ(text(wnd.gameObject(), "memberbtn/btnLb"), "Members");
    int entries = 0;
    guilds->with([&](peer::PeerGuildWorld& w) { entries = w.entries; });
    EXPECT_EQ(entries, 2);

    // One level above the dissolution level the warning goes with the level's update.
    qz_net::guild_update_info_s2c up;
    up.key_value = {qz_net::kvobject(GuildDefine::GUILD_ATTR_LEVEL, qz_net::KvValue(int32_t{2}))};
    QZNetLib::NetMsgDispatch::Instance()->DispatchEvnet(up);
    EXPECT_FALSE(wnd.isCounting());
    EXPECT_FALSE(wnd.node("top/distip")->activeSelf());
    EXPECT_EQ(text(wnd.gameObject(), "top/nameLb"), "Lanterns Lv.1") << "a level change redraws only the warning";

    // The close button acts on the release of its press.
    engine::GameObject* close = wnd.node("btnClose");
    ASSERT_TRUE(fingerDown(close));
    runUntil([] { return false; }, 100);
    EXPECT_TRUE(mgr.m_wnd);
    fingerUp();
    ASSERT_TRUE(runUntil([&] { return !mgr.m_wnd; })) << trace();
}

TEST_F(GuildEndToEndTest, AMembersTapOnTheGuildHallOpensTheGuildWindow) {
    guilds->with([](peer::PeerGuildWorld& w) {
        peer::PeerGuild& harbor = w.joinOne(HARBOR, "Harbor");
        harbor.info.badge = 1;
        harbor.info.member_count = 1;
        w.position = peer::GuildAnswers::LEADER;
    });
    ASSERT_TRUE(enterCity()) << trace();
    GuildManager& mgr = Global::use<GuildManager>();
    ASSERT_TRUE(mgr.GetIsHaveGuild());
    watchOpens("GuildWnd");
    tapGuildHall();
    ASSERT_TRUE(runUntil([&] { return !opensOf("GuildWnd").empty(); })) << trace();
    EXPECT_FALSE(mgr.m_jionwnd) << "a member is not asked to join";
}

TEST_F(GuildEndToEndTest, ASecondPlayerAcceptsAnInvitationAndSeesTheGuildWindow) {
    guilds->with([](peer::PeerGuildWorld& w) {
        peer::PeerGuild harbor;
        harbor.info.guildid = HARBOR;
        harbor.info.guildname = "Harbor";
        harbor.info.badge = 1;
        harbor.info.guild_level = 1;
        harbor.info.leaderid = CAPTAIN;
        harbor.info.leadername = "Captain";
        qz_net::guild_member_info captain;
        captain.roleid = CAPTAIN;
        captain.position = peer::GuildAnswers::LEADER;
        harbor.members = {captain};
        harbor.info.member_count = 1;
        w.guilds = {harbor};
        w.invitedBy = {HARBOR};
    });
    ASSERT_TRUE(enterCity()) << trace();
    GuildManager& mgr = Global::use<GuildManager>();
    EXPECT_TRUE(mgr.getIshaveInvite()) << "the invitation came with the world";
    EXPECT_TRUE(mgr.getTipVisible());

    tapGuildHall();
    ASSERT_TRUE(runUntil([&] { return bool(mgr.m_jionwnd); })) << trace();
    GuildJoinWnd& join = *mgr.m_jionwnd;
    EXPECT_TRUE(join.gameObject()->findChild("top/invitebtn/tipsp")->activeSelf());
    tap(join.gameObject()->findChild("top/invitebtn"));
    QVGridList* grid = join.invitePanel()->grid();
    ASSERT_TRUE(grid);
    auto* row = dynamic_cast<GuildInviteCell*>(grid->GetCellById(GridDataId(HARBOR)));
    ASSERT_TRUE(row);
    tap(row->gameObject()->findChild("agreebtn"));

    // The acceptance closes every window and enters the hall again; the player is a member.
    ASSERT_TRUE(runUntil([&] { return mgr.GetIsHaveGuild() && guildWndShown(); }, 5000)) << trace();
    EXPECT_EQ(mgr.GetMyGuildId(), HARBOR);
    EXPECT_EQ(mgr.GetMySelfPosition(), peer::GuildAnswers::MEMBER);
    EXPECT_FALSE(mgr.getIshaveInvite());
    EXPECT_TRUE(tipSeen("You joined the guild."));
    EXPECT_EQ(text(mgr.m_wnd->gameObject(), "top/nameLb"), "Harbor Lv.1");
    EXPECT_EQ(text(mgr.m_wnd->gameObject(), "top/numLb"), "2/20");
    expectHallShown();
    std::vector<int64_t> accepts, deletes;
    std::vector<int64_t> memberIds;
    guilds->with([&](peer::PeerGuildWorld& w) {
        accepts = w.accepts;
        deletes = w.inviteDeletes;
        for (const auto& m : w.guilds[0].members) {
            memberIds.push_back(m.roleid);
        }
    });
    EXPECT_EQ(accepts, std::vector<int64_t>{HARBOR});
    EXPECT_EQ(deletes, std::vector<int64_t>{HARBOR}) << "the acceptance takes the invitation away";
    ASSERT_EQ(memberIds.size(), 2u);
    EXPECT_EQ(memberIds[0], CAPTAIN);

    // The member button asks for the roster, which the guild now holds with both players in it.
    tap(mgr.m_wnd->gameObject()->findChild("memberbtn"));
    ASSERT_TRUE(runUntil([&] { return mgr.data().m_memberInfo.size() == 2u; })) << trace();
    EXPECT_EQ(mgr.getGuildMemberInfos().front()->p_roleid, CAPTAIN) << "the leader first";
}

TEST_F(GuildEndToEndTest, ALeaderDisbandsTheGuildAndTheHallOffersGuildsAgain) {
    guilds->with([](peer::PeerGuildWorld& w) {
        peer::PeerGuild& harbor = w.joinOne(HARBOR, "Harbor");
        qz_net::guild_member_info captain;
        captain.roleid = CAPTAIN;
        captain.position = 2;
        harbor.members = {captain};
        harbor.info.member_count = 2;
        w.position = peer::GuildAnswers::MEMBER;
    });
    ASSERT_TRUE(enterCity()) << trace();
    GuildManager& mgr = Global::use<GuildManager>();
    ASSERT_TRUE(mgr.GetIsHaveGuild());
    const auto disbands = [&] {
        int n = 0;
        guilds->with([&](peer::PeerGuildWorld& w) { n = w.disbands; });
        return n;
    };

    // A member may not disband: the guild stays.
    mgr.send_guild_disband_c2s("secret");
    ASSERT_TRUE(runUntil([&] { return disbands() == 1 && !Global::get<HttpClientManager>()->inFlight(); })) << trace();
    EXPECT_TRUE(mgr.GetIsHaveGuild());
    guilds->with([](peer::PeerGuildWorld& w) {
        EXPECT_EQ(w.guildId, HARBOR);
        EXPECT_EQ(w.guilds.size(), 1u);
    });

    // The leader: the manage window's quit button asks for the password of the disbanding.
    guilds->with([](peer::PeerGuildWorld& w) { w.position = peer::GuildAnswers::LEADER; });
    qz_net::guild_update_info_s2c leader;
    leader.key_value = {qz_net::kvobject(GuildDefine::GUILD_ATTR_POSITION, qz_net::KvValue(int32_t{1}))};
    QZNetLib::NetMsgDispatch::Instance()->DispatchEvnet(leader);
    ASSERT_TRUE(mgr.IsGuildLeader());
    mgr.send_guild_query_info_c2s();
    ASSERT_TRUE(runUntil([&] { return bool(mgr.m_mamgerwnd); })) << trace();
    tap(mgr.m_mamgerwnd->gameObject()->findChild("bottom/quitbtn"));
    ASSERT_TRUE(runUntil([&] { return bool(mgr.m_disbandwnd); })) << trace();
    GuildDisbandTipWnd& disband = *mgr.m_disbandwnd;
    ASSERT_TRUE(disband.input());
    disband.input()->setValue("secret");
    tap(disband.gameObject()->findChild("surebtn"));

    // The guild is gone: the peer forgets it, the client is without a guild and its windows close.
    ASSERT_TRUE(runUntil([&] { return !mgr.GetIsHaveGuild() && !mgr.m_mamgerwnd; })) << trace();
    EXPECT_TRUE(tipSeen("The guild was disbanded."));
    guilds->with([](peer::PeerGuildWorld& w) {
        EXPECT_EQ(w.guildId, 0);
        EXPECT_TRUE(w.guilds.empty());
    });
    tapGuildHall();
    ASSERT_TRUE(runUntil([&] { return bool(mgr.m_jionwnd); })) << trace();
}

} // namespace guild_end_to_end_test
} // namespace kt
