// The league's shared rules: the flag id and its parts, table constants with a missing row, and
// the league-war caps from the player's points, the camp position and the war constants.
#include "features/league/tests/LeagueTestSupport.h"

#include "engine/ui/UISprite.h"
#include "features/league/LeagueUtil.h"
#include "protocol/camp.h"

#include <gtest/gtest.h>

namespace kt {
namespace league_util_test {

// Checks the league's shared helpers directly, without opening a window. The inputs come from
// three places: proto tables fed as JSON, player attributes written into the main character's
// data, and a camp message passed through receive. LeagueTest's set-up has already fed
// LEAGUE_TABLES, so the first test reads those rows, while the second feeds its own war tables
// before each group of checks.
class LeagueUtilTest : public testing::LeagueTest {
protected:
    void setPoints(int32_t action, int32_t energy) {
        Global::use<MainCharManager>().getMainCharData()->init(AttrKeyDefine::ATTR_SELF_ACTION, action);
        Global::use<MainCharManager>().getMainCharData()->init(AttrKeyDefine::ATTR_SELF_ENERGY, energy);
    }
};

TEST_F(LeagueUtilTest, AFlagIdHoldsTheBackgroundTimesTenThousandPlusTheEmblem) {
    EXPECT_EQ(LeagueUtil::getFlagId(12, 7), 120007);
    int32_t bg = 0;
    int32_t icon = 0;
    // The id splits by division and remainder: 120007 / 10000 is 12 and 120007 % 10000 is 7.
    LeagueUtil::getBgAndIconIdByFlagId(120007, bg, icon);
    EXPECT_EQ(bg, 12);
    EXPECT_EQ(icon, 7);
    LeagueUtil::getBgAndIconIdByFlagId(30012, bg, icon);
    EXPECT_EQ(bg, 3);
    EXPECT_EQ(icon, 12);
    EXPECT_EQ(LeagueUtil::getFlagId(5, 7), 50007);
    // A setting is its row's first value; 0 without the row.
    EXPECT_EQ(LeagueUtil::getConstValue(Proto::fixed_rows::LEAGUE_CONST_VALUE_MAXNUM), 30);
    // LEAGUE_TABLES feeds only rows 1 to 3 of league_common_proto, and no war constants.
    EXPECT_EQ(LeagueUtil::getConstValue(Proto::fixed_rows::LEAGUE_CONST_VALUE_CHANGENAME_COST), 0);
    EXPECT_EQ(LeagueUtil::getLeagueWarConstValue(Proto::fixed_rows::LEAGUEWAR_CONST_VALUE_MAX_INVITE), 0);
    // A camp without a colour row leaves the background as it was.
    engine::GameObject* go = engine::GameObject::Create("sp");
    auto* sp = go->AddComponent<engine::ui::UISprite>();
    // Camp 2 has a row in force_proto, but its colour 9 is not in color_proto, which holds colour
    // 1 alone.
    EXPECT_FALSE(LeagueUtil::setFlagBgSp(sp, 1, 2));
    EXPECT_TRUE(LeagueUtil::setFlagBgSp(sp, 1, 1));
    EXPECT_EQ(sp->spriteName(), "bg1");
    engine::GameObject::DestroyImmediate(go);
}

TEST_F(LeagueUtilTest, WarCapsDivideThePlayersPointsByTheCostsAndAddTheCampPositionsPurchases) {
    struct Case {
        const char* tables;
        int32_t action;
        int32_t energy;
        int32_t actionSaves;
        int32_t magicSaves;
    };
    // Row 11 divides the action points and row 10 the energy: 25 / 10 gives 2 and 7 / 5 gives 1. A
    // magic save needs both, so the last case gives the smaller of 9 / 3 = 3 and 20 / 2 = 10. A
    // cost that is zero or has no row gives 0 for both caps.
    const Case cases[] = {
        {R"({"league_war_common_proto": {"10": {"values": [5]}, "11": {"values": [10]}}})", 25, 7, 2, 1},
        {R"({"league_war_common_proto": {"10": {"values": [5]}, "11": {"values": [0]}}})", 25, 7, 0, 0},
        {R"({"league_war_common_proto": {"10": {"values": [5]}}})", 25, 7, 0, 0},
        {R"({"league_war_common_proto": {"10": {"values": [2]}, "11": {"values": [3]}}})", 9, 20, 3, 3},
    };
    for (const Case& c : cases) {
        tables.feed(c.tables);
        setPoints(c.action, c.energy);
        EXPECT_EQ(LeagueUtil::getLeagueMaxActionSaveTimes(), c.actionSaves) << c.tables;
        EXPECT_EQ(LeagueUtil::getLeagueMaxMagicSaveTimes(), c.magicSaves) << c.tables;
    }
    tables.feed(R"({"league_war_common_proto": {"14": {"values": [3]}, "16": {"values": [2]}},
                   "force_pos_proto": {"2": {"buy_win_times": 4, "buy_magic_times": 1}}})");
    qz_net::force_init_s2c camp;
    camp.force = 1;
    camp.force_position = 2;
    receive(camp);
    // The war constant and the position's purchases add up: 3 + 4 = 7 wins here, and 2 + 1 = 3
    // magics below.
    EXPECT_EQ(LeagueUtil::getLeagueMaxWinTimes(), 7);
    EXPECT_EQ(LeagueUtil::getLeagueMaxMagicTimes(), 3);
    camp.force_position = 5;
    receive(camp);
    EXPECT_EQ(LeagueUtil::getLeagueMaxWinTimes(), 3) << "a position without a row adds nothing";
}

} // namespace league_util_test
} // namespace kt
