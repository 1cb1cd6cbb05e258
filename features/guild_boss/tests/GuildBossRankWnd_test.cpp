// The guilds' kill ranking on the layout the guild boss ships: the own guild's progress and place,
// a row per guild with its place (top sprites for the first three), its kills as a bar until it
// has killed every boss and then the time of its last kill, and the guild experience of its place.
#include "features/guild/tests/GuildTestSupport.h"
#include "features/guild_boss/GuildBossManager.h"

#include "defs/WndNameDefine.h"
#include "engine/ui/UISprite.h"
#include "features/guild_boss/GuildBossRankWnds.h"
#include "features/items/Feature.h"
#include "features/items/ItemTipWidgets.h"
#include "features/player/testing/WindowParts.h"
#include "ui/grid/QVGridList.h"
#include "ui/text/ResourceTip.h"
#include "ui/utils/WidgetAccess.h"

#include <gtest/gtest.h>

namespace kt {
namespace guild_boss_rank_wnd_test {

// Builds one ranking entry. The name is made from the id, so killer(2, 1) is guild "G2" with one
// kill. lastKill stays 0 for a guild that still has bosses left, since its row shows the bar and
// not a time.
qz_net::g_boss_k_rank killer(int64_t id, int32_t kills, int32_t lastKill = 0) {
    qz_net::g_boss_k_rank g;
    g.guildid = id;
    g.guildname = "G" + std::to_string(id);
    g.guild_level = 2;
    g.kill_count = kills;
    g.last_skill_timestamp = lastKill;
    return g;
}

class GuildBossRankWndTest : public testing::GuildTest, protected testing::WindowParts {
protected:
    void SetUp() override {
        GuildTest::SetUp();
        useShippedLayouts();
        // The tables go in before any window opens, because the expected texts come from them.
        // Three boss rows make the "/3" of the progress and the count a guild needs to be
        // finished. Only places 1 and 2 have a reward row, so a guild at place 3 or below has
        // none.
        tables.feed(R"({
          "guild_boss_proto": {"101": {"order": 1}, "102": {"order": 2}, "103": {"order": 3}},
          "guild_boss_kill_reward_proto": {"1": {"reward_count": 500}, "2": {"reward_count": 300}}
        })");
        Global::install<GuildBossManager>();
        registerGuildBossWindows();
        // Resource icons get their press tip from the items feature, as in the client.
        savedResTips = ResCellHooks::get().addResTips;
        // Replaces the shared addResTips hook, so the old one has to be saved first. TearDown()
        // puts it back, or later tests would run with this one.
        features::items::installResourceTips();
    }
    void TearDown() override {
        ResCellHooks::get().addResTips = savedResTips;
        GuildTest::TearDown();
    }
    // Opens the window with the message as its argument, as there is no manager data to prepare.
    // The five frames give the list time to make its rows before rows() looks for them. The
    // pointer comes from the manager's m_rankwnd and is null if the window did not open, so
    // callers assert it first.
    GuildBossRankWnd* open(const qz_net::guild_boss_kill_rank_list_s2c& msg) {
        openWnd(WndNameDefine::GUILDBOSS_RANK_WND_NAME, Args{msg});
        for (int i = 0; i < 5; ++i) {
            frame();
        }
        return Global::use<GuildBossManager>().m_rankwnd.get();
    }
    // The rows the list made, by place.
    static std::map<int64_t, engine::GameObject*> rows(GuildBossRankWnd* w) {
        // Searches inactive objects too, then keeps the cells whose data id holds an int64_t,
        // which is the place. A cell with another kind of id is skipped. Two cells with the same
        // place would fall into one entry, so the map's size counts distinct places.
        std::vector<GuildBossRankCell*> cells;
        w->gameObject()->GetComponentsInChildren(cells, true);
        std::map<int64_t, engine::GameObject*> out;
        for (GuildBossRankCell* c : cells) {
            const GridDataId id = c->GetDataId();
            if (const auto* place = std::get_if<int64_t>(&id)) {
                out[*place] = c->gameObject();
            }
        }
        return out;
    }

    std::function<BaseResTipsBase*(engine::GameObject&)> savedResTips;
};

TEST_F(GuildBossRankWndTest, RowsShowPlaceKillsOrTheLastKillAndThePlacesReward) {
    qz_net::guild_boss_kill_rank_list_s2c msg;
    // 1970-01-02 03:04:05 UTC for the guild that killed every boss.
    msg.rank = {killer(1, 3, 86400 + 3 * 3600 + 4 * 60 + 5), killer(2, 1), killer(3, 0), killer(4, 0)};
    // Index 0 stands for no place and gives "Unranked", even though this guild's entry is also in
    // the list. The own progress comes from self_guild_rank_info: one kill of three bosses is
    // "1/3".
    msg.self_guild_index = 0;
    msg.self_guild_rank_info = killer(2, 1);
    GuildBossRankWnd* w = open(msg);
    ASSERT_TRUE(w);
    EXPECT_EQ(text(w->gameObject(), "progressLb"), "1/3");
    EXPECT_EQ(text(w->gameObject(), "myRankLb"), "Unranked");
    EXPECT_FALSE(shown(w->gameObject(), "emptyLb"));
    const auto byPlace = rows(w);
    // Stops the test here if a row is missing, because the at() calls below would throw.
    ASSERT_EQ(byPlace.size(), 4u);

    engine::GameObject* first = byPlace.at(1);
    EXPECT_TRUE(shown(first, "rankSp"));
    EXPECT_FALSE(shown(first, "rankLb"));
    EXPECT_EQ(widget::spriteAt(first, "rankSp")->spriteName(), "ph_haihang1");
    EXPECT_TRUE(shown(first, "passTimeLb"));
    // The timestamp is 86400 + 10800 + 240 + 5 = 97445 seconds. The whole day falls away and only
    // the time of day is shown, which matches only when it is formatted in UTC.
    EXPECT_EQ(text(first, "passTimeLb"), "03:04:05");
    EXPECT_FALSE(shown(first, "bar"));
    EXPECT_EQ(text(first, "reward/countLb"), "500");
    EXPECT_EQ(text(first, "reward/rewardStrLb"), "Rewards");
    EXPECT_EQ(text(first, "passSp/passLb"), "Cleared");

    engine::GameObject* second = byPlace.at(2);
    EXPECT_FALSE(shown(second, "passTimeLb"));
    EXPECT_TRUE(shown(second, "bar"));
    // One kill of three is short of the full count, so this row keeps the bar and hides the time.
    EXPECT_EQ(text(second, "bar/barLb"), "1/3");
    EXPECT_EQ(text(second, "passStrLb"), "Progress");

    engine::GameObject* fourth = byPlace.at(4);
    EXPECT_FALSE(shown(fourth, "rankSp"));
    EXPECT_EQ(text(fourth, "rankLb"), "4");
    EXPECT_FALSE(shown(fourth, "reward")) << "no reward row for the place";
}

TEST_F(GuildBossRankWndTest, TheRankingOpensAtItsFirstRowAndARewardIconTellsItsResource) {
    qz_net::guild_boss_kill_rank_list_s2c msg;
    // Eight guilds make a list long enough for the question of where it starts to matter.
    for (int64_t id = 1; id <= 8; ++id) {
        msg.rank.push_back(killer(id, 1));
    }
    GuildBossRankWnd* w = open(msg);
    ASSERT_TRUE(w && w->grid());
    EXPECT_FLOAT_EQ(w->grid()->transform()->localPosition().y, 0.0f) << "the list is not scrolled to its end";
    const auto byPlace = rows(w);
    ASSERT_TRUE(byPlace.count(1));
    // The tip component is on the icon only because of the hook installed in SetUp(). Without it
    // GetComponent() finds nothing and the assert below fails.
    auto* tip = widget::childAt(byPlace.at(1), "reward/resSp")->GetComponent<BaseResTips>();
    ASSERT_TRUE(tip);
    EXPECT_EQ(tip->m_protoId, 11) << "guild experience";
    EXPECT_EQ(tip->m_posydis, 80);
}

TEST_F(GuildBossRankWndTest, AnEmptyRankingShowsTheEmptyText) {
    qz_net::guild_boss_kill_rank_list_s2c msg;
    // An index with no rows at all shows that the own place is read from the index and not looked
    // up in the list.
    msg.self_guild_index = 5;
    GuildBossRankWnd* w = open(msg);
    ASSERT_TRUE(w);
    EXPECT_TRUE(shown(w->gameObject(), "emptyLb"));
    EXPECT_EQ(text(w->gameObject(), "myRankLb"), "5");
    EXPECT_TRUE(rows(w).empty());
}

} // namespace guild_boss_rank_wnd_test
} // namespace kt
