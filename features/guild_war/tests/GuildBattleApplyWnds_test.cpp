// The guilds that applied for a point, strongest first, and the application limits grouped by
// consecutive guild levels, on their shipped layouts.
#include "engine/GameObject.h"
#include "engine/ui/UILabel.h"
#include "features/guild/tests/GuildTestSupport.h"
#include "features/guild_war/GuildBattleApplyWnds.h"
#include "features/guild_war/GuildBattleManager.h"
#include "features/guild_war/GuildBattleWindows.h"
#include "features/guild_war/tests/GuildWarTestSupport.h"
#include "ui/grid/QVGridList.h"

#include <gtest/gtest.h>

namespace kt {
namespace guild_battle_apply_wnds_test {

// One guild's application as the server lists it, with only the fields the row order and the
// labels depend on. The name is built from the id, so 2 becomes "G2".
qz_net::g_war_g_base applied(int64_t id, int32_t level, int64_t power) {
    qz_net::g_war_g_base g;
    g.guildid = id;
    g.guildname = "G" + std::to_string(id);
    g.level = level;
    g.fightforce = power;
    return g;
}

class GuildBattleApplyWndsTest : public testing::GuildWarWndTest {
protected:
    // The three point types are fed before the war starts. The limits test relies on the names,
    // since it expects "Small" in the first name label.
    void SetUp() override {
        GuildWarWndTest::SetUp();
        tables.feed(R"({"guild_war_point_type_proto": {"1": {"des": "Small"}, "2": {"des": "Middle"},
                                                       "3": {"des": "Big"}}})");
        startWar();
    }
};

// Guild 2 leads through level 5 although its power of 100 is the lowest. Among the level 3 guilds,
// 3 leads with 900, and the tie at 500 between 1 and 4 goes to the larger id, giving 2, 3, 4, 1.
TEST_F(GuildBattleApplyWndsTest, AppliedGuildsByLevelThenPowerThenId) {
    qz_net::guild_war_applied_guilds_s2c msg;
    msg.protoid = 101;
    msg.guilds = {applied(1, 3, 500), applied(2, 5, 100), applied(3, 3, 900), applied(4, 3, 500)};
    // Nothing here opens the window; receiving the answer has to bring it up and fill the
    // manager's slot.
    receive(msg);
    GuildBattleApplyListWnd* w = waitFor(Global::use<GuildBattleManager>().m_applylistwnd);
    ASSERT_NE(w, nullptr);
    const auto* rows = w->grid()->getDatas();
    ASSERT_NE(rows, nullptr);
    const int64_t order[] = {2, 3, 4, 1};
    ASSERT_EQ(rows->size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        const auto vo = (*rows)[i].as<GuildBattleApplyCellVo>();
        EXPECT_EQ(vo->p_applyVo.p_guildId, order[i]) << i;
        EXPECT_EQ(vo->p_rank, static_cast<int32_t>(i) + 1);
        EXPECT_EQ(vo->p_protoId, 101);
    }
    // Cells are found by guild id, not by row number, so id 2 gives the cell ranked 1. The id must
    // be passed as a 64-bit value.
    auto* first = w->grid()->GetCellById(GridDataId(int64_t{2}));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(text(first->gameObject(), "rankLb"), "1");
    EXPECT_EQ(text(first->gameObject(), "levelLb"), "Lv.5");
    EXPECT_EQ(text(first->gameObject(), "fightLb"), "100");

    msg.guilds.clear();
    EXPECT_TRUE(guildBattleAppliedOrder(msg).empty());
}

TEST_F(GuildBattleApplyWndsTest, LimitsGroupConsecutiveLevelsWithEqualLimits) {
    struct Case {
        const char* what;
        const char* table;
        std::vector<std::vector<int32_t>> groups;
    } cases[] = {
        {"1..3 equal, 4 other",
         R"({"guild_level_proto": {"1": {"little_max": 1}, "2": {"little_max": 1}, "3": {"little_max": 1},
                                   "4": {"little_max": 2}}})",
         {{1, 2, 3}, {4}}},
        {"a return to earlier limits starts a new group",
         R"({"guild_level_proto": {"1": {"little_max": 1}, "2": {"little_max": 2}, "3": {"little_max": 1}}})",
         {{1}, {2}, {3}}},
        {"a missing row inside the range does not break a group",
         R"({"guild_level_proto": {"1": {"big_max": 1}, "3": {"big_max": 1}, "4": {"big_max": 1}}})",
         {{1, 3}}},
    };
    // Each feed replaces the whole level table: the third case needs row 2 of the second case to
    // be gone.
    for (const Case& c : cases) {
        tables.feed(c.table);
        std::vector<std::vector<int32_t>> got;
        for (const auto& g : guildBattleApplyLimitGroups()) {
            got.push_back(g->p_level);
        }
        EXPECT_EQ(got, c.groups) << c.what;
    }
    // The window shows the table fed last, so this part depends on the order of the cases. Its
    // first group holds levels 1 and 3, which gives the title "1 ~3", and the big limit of 1
    // appears in numLb3.
    pw->open(WndNameDefine::GUILDBATTLE_APPLY_EXPLAIN_NAME, {});
    GuildBattleApplyExplainWnd* w = waitFor(Global::use<GuildBattleManager>().m_applyexplainwnd);
    ASSERT_NE(w, nullptr);
    auto* cell = w->grid()->GetCellById(GridDataId(int64_t{1}));
    ASSERT_NE(cell, nullptr);
    EXPECT_NE(text(cell->gameObject(), "titleLb").find("1 ~3"), std::string::npos)
        << text(cell->gameObject(), "titleLb");
    EXPECT_EQ(text(cell->gameObject(), "numLb3"), "1");
    // rfind with position 0 matches only at the start, so text may follow the name.
    EXPECT_EQ(text(cell->gameObject(), "nameLb1").rfind("Small", 0), 0u);
}

} // namespace guild_battle_apply_wnds_test
} // namespace kt
