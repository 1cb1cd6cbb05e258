// The boss scene's windows against the loopback peer, driven by their buttons: a boss's window
// sweeps it five times, and the sweep results play out to their closing entry with the stamina
// used and the money given; a boss not reached yet takes no challenge; the main window's damage
// list opens the full ranking with the player in it. On the package's scene and layouts.
#include "core/util/TimeUtils.h"
#include "defs/AttrKeyDefine.h"
#include "defs/WndNameDefine.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/UIEventListener.h"
#include "features/guild_boss/GuildBossInfoWnd.h"
#include "features/guild_boss/GuildBossManager.h"
#include "features/guild_boss/GuildBossRankWnds.h"
#include "features/guild_boss/GuildBossSwapWnd.h"
#include "features/guild_boss/GuildBossUIWnd.h"
#include "features/player/MainCharManager.h"
#include "features/world_map/testing/WorldEntry.h"
#include "tools/peer/GuildBossAnswers.h"
#include "tools/peer/testing/ClientHarness.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/windows/PopWindowManager.h"
#include "world/scene/SceneManager.h"

#include <gtest/gtest.h>

namespace kt {
namespace guild_boss_windows_end_to_end_test {

using W = WndNameDefine;

class GuildBossWindowsEndToEndTest : public testing::ClientHarness {
protected:
    void SetUp() override {
        ClientHarness::SetUp();
        useShippedContent();
        tables.feed(R"({
          "guild_boss_proto": {
            "101": {"order": 1, "monsterId": 1001, "phy_cost": 5, "scale": 1.0},
            "102": {"order": 2, "monsterId": 1001, "phy_cost": 5, "scale": 1.0}
          },
          "creature_proto": {"1001": {"name": "Ogre", "modelid": 3001}}
        })");
        boss = std::make_unique<peer::GuildBossAnswers>(*peer, &world);
        boss->with([&](peer::PeerGuildBossWorld& w) {
            w.bosses = {101, 102};
            w.hpPercent = 100;
            w.hpPerFight = 10;
            w.damagePerFight = 700;
            w.rewards = {qz_net::rw(3, 25)};
            qz_net::g_boss_d_rank other;
            other.role.roleid = 4242;
            other.role.rolename = "Other";
            other.damage = 1000;
            w.others = {other};
        });
    }
    void TearDown() override {
        ClientHarness::TearDown();
        boss.reset();
    }
    peer::PeerGuildBossWorld peerWorld() {
        peer::PeerGuildBossWorld copy;
        boss->with([&](peer::PeerGuildBossWorld& w) { copy = w; });
        return copy;
    }
    bool inBossScene() {
        return Global::use<SceneManager>().SceneId() == GuildBossManager::BOSS_SCENE &&
               !Global::use<SceneManager>().isLoading() && !Global::use<GuildBossManager>().p_isLoading;
    }
    static int32_t stamina() {
        return Global::use<MainCharManager>().getAttrValueInt32(AttrKeyDefine::ATTR_SELF_PHYSICAL);
    }
    static int64_t money() { return Global::use<MainCharManager>().getAttrValueInt64(AttrKeyDefine::ATTR_SELF_COPPER); }

    std::unique_ptr<peer::GuildBossAnswers> boss;
};

TEST_F(GuildBossWindowsEndToEndTest, ABossIsSweptFiveTimesAndTheDamageRankingShowsThePlayer) {
    ASSERT_TRUE(bootToCity({}, testing::cityShown)) << trace();
    GuildBossManager& mgr = Global::use<GuildBossManager>();
    mgr.send_guild_boss_enter_map_c2s();
    ASSERT_TRUE(runUntil([&] { return inBossScene() && bool(mgr.m_uiwnd); }, 5000)) << trace();
    // Over the scene's touch area, the inspire's price takes the press that shows its tip.
    EXPECT_TRUE(tap(widget::childAt(mgr.m_uiwnd->gameObject(), "inspire/costSp")));

    // The boss not reached yet: its challenge takes no taps.
    Global::use<PopWindowManager>().open(W::GUILDBOSS_INFO_WND_NAME, Args{int32_t{102}});
    ASSERT_TRUE(runUntil([&] { return mgr.m_infownd && mgr.m_infownd->bossId() == 102; })) << trace();
    EXPECT_FALSE(widget::childAt(mgr.m_infownd->gameObject(), "challengeBtn")
                     ->GetComponent<engine::ui::BoxCollider>()
                     ->enabled());
    Global::use<PopWindowManager>().hide(W::GUILDBOSS_INFO_WND_NAME, {});
    ASSERT_TRUE(runUntil([&] { return !mgr.m_infownd; })) << trace();

    // The current boss, swept five times from its window.
    Global::use<PopWindowManager>().open(W::GUILDBOSS_INFO_WND_NAME, Args{int32_t{101}});
    ASSERT_TRUE(runUntil([&] { return bool(mgr.m_infownd); })) << trace();
    const int32_t staminaBefore = stamina();
    const int64_t moneyBefore = money();
    tap(widget::childAt(mgr.m_infownd->gameObject(), "sweepFiveBtn"));
    ASSERT_TRUE(runUntil([&] { return bool(mgr.m_swapwnd); })) << trace();
    EXPECT_EQ(peerWorld().sweeps, (std::vector<std::pair<int32_t, int32_t>>{{101, 5}}));
    GuildBossSwapWnd& swap = *mgr.m_swapwnd;
    ASSERT_EQ(swap.m_data.results.size(), 5u);
    ASSERT_TRUE(runUntil([&] { return swap.m_isfinish; }, 20000)) << trace();
    ASSERT_EQ(swap.p_cells.size(), 6u);
    for (int32_t i = 0; i < 5; ++i) {
        EXPECT_EQ(swap.p_cells[static_cast<size_t>(i)]->GetDataId(), GridDataId(int64_t{i}));
    }
    EXPECT_EQ(swap.p_cells[5]->GetDataId(), GridDataId(int64_t{-1}));
    ASSERT_TRUE(runUntil([&] { return stamina() == staminaBefore - 25 && money() == moneyBefore + 125; })) << trace();
    // Finished: the quick area closes it.
    tap(widget::childAt(swap.gameObject(), "quickArea"));
    ASSERT_TRUE(runUntil([&] { return !mgr.m_swapwnd; })) << trace();
    Global::use<PopWindowManager>().hide(W::GUILDBOSS_INFO_WND_NAME, {});

    // The map again: the player's sweeps rank first; the damage list opens the whole ranking.
    mgr.send_guild_boss_refresh_map_c2s();
    ASSERT_TRUE(runUntil([&] { return mgr.getBossData().p_self_damage == 3500; })) << trace();
    EXPECT_EQ(mgr.getBossData().p_index, 1);
    tap(widget::childAt(mgr.m_uiwnd->gameObject(), "damage/bg"));
    ASSERT_TRUE(runUntil([&] { return bool(mgr.m_damagerankwnd); })) << trace();
    EXPECT_EQ(mgr.m_damagerankwnd->rowCount(), 2u);
}

} // namespace guild_boss_windows_end_to_end_test
} // namespace kt
