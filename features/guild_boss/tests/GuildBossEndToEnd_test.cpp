// From the main city against the loopback peer: the guild's boss button asks for the map and the
// boss scene loads with the bosses still standing; a challenge of the current boss plays the
// server's fight, whose rewards arrive during it and are held; leaving the fight asks for the map
// again, the scene comes back with the player now in the damage ranking, the stamina used and the
// rewards given, and the held rewards show. A second fight kills the boss: the next one is
// current and one boss fewer is left. The guild's kill ranking is answered and shown by name.
#include "battle/flow/BattleManager.h"
#include "battle/flow/tests/BattleFlowTestSupport.h"
#include "core/util/TimeUtils.h"
#include "defs/AttrKeyDefine.h"
#include "defs/SceneDefine.h"
#include "defs/WndNameDefine.h"
#include "features/campaign/OutPostManager.h"
#include "features/campaign/outposts/FieldResultWnd.h"
#include "features/guild/GuildServices.h"
#include "features/guild_boss/GuildBossManager.h"
#include "features/guild_boss/GuildBossRankWnds.h"
#include "features/login/loading/LoadingManager.h"
#include "features/mainui/UICenterManager.h"
#include "features/player/MainCharManager.h"
#include "features/world_map/testing/WorldEntry.h"
#include "tools/peer/GuildBossAnswers.h"
#include "tools/peer/testing/ClientHarness.h"
#include "ui/windows/PopWindowManager.h"
#include "world/scene/SceneManager.h"

#include <gtest/gtest.h>

#include <string_view>
#include <utility>

namespace kt {
namespace guild_boss_end_to_end_test {

class GuildBossEndToEndTest : public testing::ClientHarness {
protected:
    void SetUp() override {
        ClientHarness::SetUp();
        tables.feed(R"({
          "guild_boss_proto": {
            "101": {"order": 1, "monsterId": 1001, "phy_cost": 5, "scale": 1.0},
            "102": {"order": 2, "monsterId": 1001, "phy_cost": 5, "scale": 1.0},
            "103": {"order": 3, "monsterId": 1001, "phy_cost": 5, "scale": 1.0}
          }
        })");
        boss = std::make_unique<peer::GuildBossAnswers>(*peer, &world);
        const auto input = testing::battleInput("battle_normal5v5.json");
        boss->with([&](peer::PeerGuildBossWorld& w) {
            w.bosses = {101, 102, 103};
            w.hpPercent = 60;
            w.hpPerFight = 40;
            w.damagePerFight = 1500;
            w.leftSec = 43200;
            w.rewards = {qz_net::rw(3, 25)};
            w.battle = testing::replayData(input);
            qz_net::g_boss_d_rank other;
            other.role.roleid = 4242;
            other.role.rolename = "Other";
            other.damage = 1000;
            w.others = {other};
            qz_net::g_boss_k_rank guild;
            guild.guildid = 77;
            guild.guildname = "Wolves";
            guild.kill_count = 2;
            w.killRank = {guild};
        });
    }
    void TearDown() override {
        ClientHarness::TearDown();
        boss.reset();
    }
    bool play(const std::function<bool()>& pred) { return playBattle(pred); }
    peer::PeerGuildBossWorld peerWorld() {
        peer::PeerGuildBossWorld copy;
        boss->with([&](peer::PeerGuildBossWorld& w) { copy = w; });
        return copy;
    }
    bool inBossScene() {
        return Global::use<SceneManager>().SceneId() == GuildBossManager::BOSS_SCENE &&
               !Global::use<SceneManager>().isLoading() && !Global::use<GuildBossManager>().p_isLoading;
    }
    // A fight from the scene to its result window, and back into the scene.
    void fightAndComeBack(int32_t bossId, int32_t entersBefore) {
        GuildBossManager& mgr = Global::use<GuildBossManager>();
        const size_t shownBefore = opensOf("BoxSuccessWnd").size();
        mgr.challenge(bossId);
        BattleManager& flow = *Global::get<BattleManager>();
        ASSERT_TRUE(play([&] { return flow.m_statu != BattleMgrStatu::NULL_STATU; })) << trace();
        EXPECT_EQ(flow.p_battleType, BattleType::GUILDBOSS);
        OutPostManager& outposts = Global::use<OutPostManager>();
        ASSERT_TRUE(play([&] { return bool(outposts.m_resultWnd); })) << trace();
        // The rewards came during the fight: held, not shown over it.
        EXPECT_TRUE(mgr.m_bossrewards);
        EXPECT_EQ(opensOf("BoxSuccessWnd").size(), shownBefore);
        outposts.m_resultWnd->onClickSure();
        ASSERT_TRUE(play([&] {
            return flow.m_statu == BattleMgrStatu::NULL_STATU && inBossScene() && peerWorld().enters > entersBefore;
        })) << trace();
    }

    std::unique_ptr<peer::GuildBossAnswers> boss;
};

TEST_F(GuildBossEndToEndTest, AFightIsPlayedItsRewardsShowBackInTheSceneAndTheRankingCounts) {
    ASSERT_TRUE(bootToCity({}, testing::cityShown)) << trace();
    GuildBossManager& mgr = Global::use<GuildBossManager>();
    EXPECT_EQ(mgr.getBossLeftCount(), 3);
    EXPECT_TRUE(GuildHooks::get().bossCanBeat());

    // The guild's boss button.
    mgr.send_guild_boss_enter_map_c2s();
    ASSERT_TRUE(runUntil([&] { return inBossScene(); }, 5000))
        << trace() << " scene " << Global::use<SceneManager>().SceneId() << " loading "
        << Global::use<SceneManager>().isLoading() << " boss loading " << mgr.p_isLoading << " enters "
        << peerWorld().enters << " bosses " << mgr.m_bosses.size() << " job " << mgr.m_timer.handle() << " created "
        << (mgr.m_bosses.empty() ? -1 : int(mgr.m_bosses[0]->p_isCreate)) << " model "
        << (mgr.m_bosses.empty() ? -1 : int(bool(mgr.m_bosses[0]->p_bossModel)));
    EXPECT_EQ(mgr.getCurrentBossId(), 101);
    ASSERT_EQ(mgr.m_bosses.size(), 3u) << "no boss is beaten yet";
    EXPECT_NE(mgr.m_timer.handle(), 0);
    // Half the walk left when the map came, a moment of loading since.
    const int32_t left = mgr.getBossData().getBossLeftTime(TimeUtils::GetTime());
    EXPECT_LE(left, 43200);
    EXPECT_GE(left, 43190);

    watchOpens("BoxSuccessWnd");
    const int32_t stamina = Global::use<MainCharManager>().getAttrValueInt32(AttrKeyDefine::ATTR_SELF_PHYSICAL);
    fightAndComeBack(101, 1);
    ASSERT_EQ(opensOf("BoxSuccessWnd").size(), 1u) << "the held rewards show once the scene is back";
    EXPECT_FALSE(mgr.m_bossrewards);
    EXPECT_EQ(Global::use<MainCharManager>().getAttrValueInt32(AttrKeyDefine::ATTR_SELF_PHYSICAL), stamina - 5);
    // The player's damage now leads the ranking.
    const GuildBossData& d = mgr.getBossData();
    EXPECT_EQ(d.p_self_damage, 1500);
    EXPECT_EQ(d.p_index, 1);
    ASSERT_EQ(d.getUIShowRankData().size(), 2u);
    EXPECT_EQ(d.getUIShowRankData()[1].p_damagerank.role.rolename, "Other");
    EXPECT_EQ(d.p_left_hp_percent, 20);
    EXPECT_EQ(mgr.getCurrentBossId(), 101);

    // The second fight kills it: the next boss is current, one fewer is left and the beaten one
    // is not in the scene.
    fightAndComeBack(101, 2);
    EXPECT_EQ(mgr.getCurrentBossId(), 102);
    EXPECT_EQ(mgr.getBossLeftCount(), 2);
    EXPECT_EQ(mgr.m_bosses.size(), 2u);
    EXPECT_EQ(mgr.getBossData().p_self_damage, 3000);
    EXPECT_EQ(peerWorld().challenges, (std::vector<int32_t>{101, 101}));

    // The guild kill ranking.
    mgr.send_guild_boss_query_kill_rank_c2s();
    ASSERT_TRUE(runUntil([&] { return bool(mgr.m_rankwnd); })) << trace();
    EXPECT_EQ(peerWorld().killRankQueries, 1);
    std::vector<GuildBossRankCell*> rows;
    mgr.m_rankwnd->gameObject()->GetComponentsInChildren(rows, true);
    ASSERT_FALSE(rows.empty());
    const auto row = rows.front()->GetData().as<GuildBossRankVo>();
    ASSERT_TRUE(row);
    EXPECT_EQ(row->p_guildname, "Wolves");
    EXPECT_EQ(row->p_kill_count, 2);
    Global::use<PopWindowManager>().hide("GuildBossRankWnd", {});

    // The close button's way out goes back to the city (whose guild hall then opens the guild
    // window once its view has loaded).
    mgr.leaveGuildBossScene(true);
    ASSERT_TRUE(runUntil(
        [&] {
            return Global::use<SceneManager>().SceneId() == SceneDefine::SCENE_ID_MAINCITY &&
                   !Global::use<SceneManager>().isLoading();
        },
        5000))
        << trace();
    EXPECT_TRUE(mgr.m_bosses.empty());
    EXPECT_EQ(mgr.m_timer.handle(), 0);
}

// A boss scene that does not load (no map row for it: the package ships one, so the test's table
// leaves it out) leaves the player where they were: the overlay down, the city screen back in its
// mode, the guild's windows open again, and neither the boss window nor a boss scene that is still
// loading.
TEST_F(GuildBossEndToEndTest, ABossSceneThatDoesNotLoadGivesTheCityAndTheGuildsWindowsBack) {
    tables.feed(testing::shippedTableWithout("map_proto", {"11005"}));
    ASSERT_TRUE(bootToCity({}, testing::cityShown)) << trace();
    GuildBossManager& mgr = Global::use<GuildBossManager>();
    UICenterManager& center = Global::use<UICenterManager>();
    PopWindowManager& windows = Global::use<PopWindowManager>();
    const int32_t mode = center.mainMode();
    ASSERT_NE(mode, 0);
    // The boss button lies in the guild's activity window, which the guild window opened on one of
    // its characters.
    const Args onTheManager{int32_t{1}};
    for (const auto& [name, args] : {std::pair<std::string_view, Args>{WndNameDefine::GUILD_WND_NAME, onTheManager},
                                     std::pair<std::string_view, Args>{WndNameDefine::GUILD_ACTIVITY_WND_NAME, {}}}) {
        windows.open(name, args);
        ASSERT_TRUE(runUntil([&] { return windows.getWndByname(name) != nullptr; })) << name << trace();
    }
    watchOpens(WndNameDefine::GUILD_WND_NAME);

    mgr.send_guild_boss_enter_map_c2s();
    ASSERT_TRUE(runUntil([&] { return peerWorld().enters == 1 && mgr.getCurrentBossId() == 101; })) << trace();
    ASSERT_TRUE(runUntil([&] {
        return !Global::use<LoadingManager>().isInSceneLoading() && center.getMainWnd() &&
               windows.getWndByname(WndNameDefine::GUILD_ACTIVITY_WND_NAME);
    })) << trace();
    EXPECT_EQ(Global::use<SceneManager>().SceneId(), SceneDefine::SCENE_ID_MAINCITY);
    EXPECT_EQ(center.mainMode(), mode);
    EXPECT_TRUE(windows.getWndByname(WndNameDefine::GUILD_WND_NAME));
    // Open again on the character it showed.
    ASSERT_EQ(opensOf(WndNameDefine::GUILD_WND_NAME).size(), 1u);
    EXPECT_EQ(argAt<int32_t>(opensOf(WndNameDefine::GUILD_WND_NAME).back(), 0, -1), 1);
    EXPECT_FALSE(mgr.p_isLoading);
    EXPECT_FALSE(mgr.m_uiwnd);
    EXPECT_FALSE(windows.isOpen(WndNameDefine::GUILDBOSS_UIWND_NAME));
    EXPECT_NE(logText().find("guild boss: scene 11005 did not load; the player stays where they were"),
              std::string::npos);
}

} // namespace guild_boss_end_to_end_test
} // namespace kt
