#pragma once
// Every table row the client reads by a key fixed in its code, in one list: a reader takes its row
// through the list's named entry, and the content check asks the content for every entry, so a
// package that lacks one is found before a player opens the window that reads it.
//
// An entry names its table, its key, the fewest values its row's list `values` must hold (0 for
// no list read) and the reader, as the content check names it.
#include "tables/RowLookup.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

// clang-format off
#define KT_FIXED_ROWS(X) \
    /* The building detail window's column titles and the resource windows' hints: an effect and */ \
    /* its parameter (a resource type, or 0). */ \
    X(EFFECT_STUDY_SPEED, building_effect_show_proto, "2_0", 0, "the technology tower's detail window") \
    X(EFFECT_DRUG_TIME, building_effect_show_proto, "4_0", 0, "the alchemy lab's detail window") \
    X(EFFECT_HERO_TRANSFER_CD, building_effect_show_proto, "8_0", 0, "the hero altar's detail window") \
    X(EFFECT_DRUG_TIME_PERCENT, building_effect_show_proto, "13_0", 0, "the alchemy lab's detail window") \
    X(EFFECT_OUTPUT_WOOD, building_effect_show_proto, "9_14", 0, "the lumber mill's detail and output windows") \
    X(EFFECT_OUTPUT_ROCK, building_effect_show_proto, "9_15", 0, "the quarry's detail and output windows") \
    X(EFFECT_OUTPUT_IRON, building_effect_show_proto, "9_16", 0, "the mine's detail and output windows") \
    X(EFFECT_OUTPUT_GRAIN, building_effect_show_proto, "9_17", 0, "the farm's detail and output windows") \
    X(EFFECT_OUTPUT_CRYSTAL, building_effect_show_proto, "9_18", 0, "the crystal tower's detail and output windows") \
    X(EFFECT_OUTPUT_RUNE, building_effect_show_proto, "9_7", 0, "the rune giant's detail and output windows") \
    X(EFFECT_STORAGE_WOOD, building_effect_show_proto, "11_14", 0, "the warehouse's detail and the lumber mill's output windows") \
    X(EFFECT_STORAGE_ROCK, building_effect_show_proto, "11_15", 0, "the warehouse's detail and the quarry's output windows") \
    X(EFFECT_STORAGE_IRON, building_effect_show_proto, "11_16", 0, "the warehouse's detail and the mine's output windows") \
    X(EFFECT_STORAGE_GRAIN, building_effect_show_proto, "11_17", 0, "the warehouse's detail and the farm's output windows") \
    X(EFFECT_STORAGE_CRYSTAL, building_effect_show_proto, "11_18", 0, "the warehouse's detail and the crystal tower's output windows") \
    /* The city map's settings. */ \
    X(CITY_NO_FREE_TIME_QUEUES, build_com_proto, "6", 0, "the queues' free finish") \
    X(CITY_HELP_DAILY_LIMIT, build_com_proto, "9", 1, "the guild help's daily limit") \
    X(CITY_BUILDING_SCALE, build_com_proto, "10", 1, "the city map's building scale") \
    X(CITY_FIELD_OF_VIEW, build_com_proto, "11", 2, "the city map's pinch limits") \
    X(CITY_SCENE, map_proto, "10002", 0, "the city camera's placement") \
    /* The rest, by table and key. */ \
    X(ACC_CHARGE_HORSE_REWARD_1, acc_charge_horse_reward_proto, "1", 0, "AccChargeBoxWnd, AccChargeChooseWnd, AccChargeWnd") \
    X(ACC_CHARGE_REWARD_1, acc_charge_reward_proto, "1", 0, "AccChargeBoxWnd, AccChargeChooseWnd") \
    X(ACTIVITY_21, activity_proto, "21", 0, "ActivitySignWnd") \
    X(ACTIVITY_3, activity_proto, "3", 0, "CoreWiring") \
    X(ARENA_COMMON_1, arena_common_proto, "1", 0, "ArenaData, ArenaShop") \
    X(BM_RES_MALL_COMMON_1, bm_res_mall_common_proto, "1", 0, "BlackMarketData, ResShopWnd") \
    X(BUILD_COM_6, build_com_proto, "6", 0, "ConstructQueueRules") \
    X(BUILD_106, build_proto, "106", 0, "ExchangeBuildingWnd") \
    X(BUILD_2, build_proto, "2", 0, "TechBuildingWnd") \
    X(COLLEGE_MALL_COMMON_1, college_mall_common_proto, "1", 0, "CollegeShop") \
    X(COMMON_DATA_1, common_data_proto, "1", 0, "ChangeNameWnd") \
    X(COMMON_DATA_101, common_data_proto, "101", 0, "HeroExchangeManager") \
    X(COMMON_DATA_102, common_data_proto, "102", 0, "HeroExchangeManager") \
    X(COMMON_DATA_2, common_data_proto, "2", 0, "RoleAddPointExpPanel") \
    X(COMMON_DATA_3, common_data_proto, "3", 0, "RoleAddPointExpPanel") \
    X(COMMON_DATA_4, common_data_proto, "4", 0, "MainCharManager") \
    X(COMMON_DATA_5, common_data_proto, "5", 0, "ItemUtilWear") \
    X(COMMON_DATA_6, common_data_proto, "6", 0, "FieldRewardWnd, OutPostData") \
    X(COMMON_DATA_7, common_data_proto, "7", 0, "BattleCore") \
    X(DICE_COMMON_1, dice_common_proto, "1", 0, "DiceBoardWnd") \
    X(DUNGEON_COMMON_1, dungeon_common_proto, "1", 0, "DunGeonFateWnd, ItemCarduseWnd") \
    X(DUNGEON_COMMON_2, dungeon_common_proto, "2", 0, "DunGeonUIWnd") \
    X(DUNGEON_COMMON_7, dungeon_common_proto, "7", 0, "DunGeonUIWnd") \
    X(EQUIP_ENHANCE_COMMON_1, equip_enhance_common_proto, "1", 0, "EquipStrengthSide, ItemUtilAttr") \
    X(EXPLAIN_12, explain_proto, "12", 0, "EvaluateWnds") \
    X(EXPLAIN_13, explain_proto, "13", 0, "GoldEggWnds") \
    X(EXPLAIN_2, explain_proto, "2", 0, "ArenaInfoWnds") \
    X(FIRST_CHARGE_1, first_charge_proto, "1", 0, "FirstChargeWnd, NewLimitChargeWnd") \
    X(FORCE_COMMON_3, force_common_proto, "3", 1, "CampWindows") \
    X(FORCE_COMMON_4, force_common_proto, "4", 1, "CampData") \
    X(FORCE_COMMON_6, force_common_proto, "6", 1, "CampSupplyWnds") \
    X(FORCE_COMMON_7, force_common_proto, "7", 1, "CampSupplyWnds") \
    X(FORCE_COMMON_8, force_common_proto, "8", 1, "LeagueWarLetterBoard") \
    X(FRIEND_COMMON_1, friend_common_proto, "1", 0, "FriendInventPanel, FriendManager") \
    X(GEM_STONE_COMMON_1, gem_stone_common_proto, "1", 0, "ItemUtilGem, NewItemTipsGemStonePanel") \
    X(GEM_STONE_COMMON_2, gem_stone_common_proto, "2", 0, "ItemUtilGem") \
    X(GEM_STONE_COMMON_3, gem_stone_common_proto, "3", 0, "ItemUtilGem, NewItemTipsGemStonePanel") \
    X(GEM_STONE_COMMON_5, gem_stone_common_proto, "5", 0, "ItemBatchWnds, NewItemTipsGemStonePanel") \
    X(GEM_STONE_COMMON_6, gem_stone_common_proto, "6", 0, "ItemBatchWnds") \
    X(GOLDEGG_COMMON_1, goldegg_common_proto, "1", 0, "GoldEggWnds") \
    X(GROWTH_UP_COMMON_1, growth_up_common_proto, "1", 0, "GrowthFundWnd") \
    X(GUILD_BOUNTY_COMMON_2, guild_bounty_common_proto, "2", 0, "GuildDissuasionManager") \
    X(GUILD_BOUNTY_COMMON_3, guild_bounty_common_proto, "3", 0, "GuildDissuasionManager") \
    X(GUILD_BOUNTY_COMMON_5, guild_bounty_common_proto, "5", 0, "GuildDissuasionManager") \
    X(GUILD_COMMON_1, guild_common_proto, "1", 0, "BuyCountWnd, GuildBossUIWnd, GuildChangeFlagWnd, GuildCheckTeamWnd, GuildCreatePanel, GuildEscortData, GuildTaskWnds, GuildWnd") \
    X(GUILD_FUNC_1, guild_func_proto, "1", 0, "GuildBattleManager") \
    X(GUILD_FUNC_2, guild_func_proto, "2", 0, "GuildActivityWnd") \
    X(GUILD_WAR_POINT_TYPE_1, guild_war_point_type_proto, "1", 0, "GuildWelfareWnd") \
    X(GUILD_WAR_POINT_TYPE_2, guild_war_point_type_proto, "2", 0, "GuildWelfareWnd") \
    X(GUILD_WAR_POINT_TYPE_3, guild_war_point_type_proto, "3", 0, "GuildWelfareWnd") \
    X(HERO_EXCHANGE_1, hero_exchange_proto, "1", 0, "HeroExchangeWnd") \
    X(INTERNAL_QUEST_REFRESH_1, internal_quest_refresh_proto, "1", 0, "ItemUtilDisplay") \
    X(K_G_BOSS_ACT_COMMON_1, k_g_boss_act_common_proto, "1", 0, "BossAndDrawWnds") \
    X(LEAGUE_COMMON_1, league_common_proto, "1", 1, "LeagueManagerWnd, LeagueUtil") \
    X(LEAGUE_COMMON_14, league_common_proto, "14", 1, "LeagueDialogs") \
    X(LEAGUE_COMMON_2, league_common_proto, "2", 1, "LeagueJoinWnd") \
    X(LEAGUE_COMMON_3, league_common_proto, "3", 1, "LeagueChangeFlagWnd") \
    X(LEAGUE_GATHER_3, league_gather_proto, "3", 0, "LeagueWarManager") \
    X(LEAGUE_WAR_COMMON_10, league_war_common_proto, "10", 1, "LeagueUtil") \
    X(LEAGUE_WAR_COMMON_11, league_war_common_proto, "11", 1, "LeagueUtil") \
    X(LEAGUE_WAR_COMMON_13, league_war_common_proto, "13", 1, "LeagueWarData") \
    X(LEAGUE_WAR_COMMON_14, league_war_common_proto, "14", 1, "LeagueUtil") \
    X(LEAGUE_WAR_COMMON_16, league_war_common_proto, "16", 1, "LeagueUtil") \
    X(LEAGUE_WAR_COMMON_18, league_war_common_proto, "18", 1, "LeagueWarCheckTeamWnd") \
    X(LEAGUE_WAR_COMMON_19, league_war_common_proto, "19", 1, "LeagueWarCheckTeamWnd") \
    X(LEAGUE_WAR_COMMON_20, league_war_common_proto, "20", 1, "LeagueWarCheckTeamWnd") \
    X(LEAGUE_WAR_COMMON_21, league_war_common_proto, "21", 1, "LeagueWarCheckTeamWnd") \
    X(LEAGUE_WAR_COMMON_23, league_war_common_proto, "23", 1, "LeagueWarCheckTeamWnd, LeagueWarData") \
    X(LEAGUE_WAR_COMMON_27, league_war_common_proto, "27", 1, "LeagueWarCityWnd") \
    X(LEAGUE_WAR_COMMON_28, league_war_common_proto, "28", 1, "LeagueWarCityWnd") \
    X(LEAGUE_WAR_COMMON_29, league_war_common_proto, "29", 1, "LeagueWarCityWnd") \
    X(LEAGUE_WAR_COMMON_3, league_war_common_proto, "3", 1, "LeagueWarCityWnd") \
    X(LEAGUE_WAR_COMMON_30, league_war_common_proto, "30", 1, "LeagueWarCityWnd") \
    X(LEAGUE_WAR_COMMON_4, league_war_common_proto, "4", 2, "LeagueWarCityWnd") \
    X(LEAGUE_WAR_COMMON_5, league_war_common_proto, "5", 2, "LeagueWarCityWnd") \
    X(LEAGUE_WAR_COMMON_6, league_war_common_proto, "6", 2, "LeagueWarCityWnd") \
    X(LEAGUE_WAR_COMMON_7, league_war_common_proto, "7", 2, "LeagueWarCityWnd") \
    X(LEVELATTR_GROWUP_1, levelattr_growup_proto, "1", 0, "RoleLevelUpWnd") \
    X(LIKE_HATE_COMMON_1, like_hate_common_proto, "1", 0, "EvaluateManager") \
    X(LOGIN_GIFT_1, login_gift_proto, "1", 0, "LoginGiftWnd") \
    X(LUXURY_TEN_HERO_FREE_1, luxury_ten_hero_free_proto, "1", 0, "BossAndDrawWnds") \
    X(MAINLAND_POS_1, mainland_pos_proto, "1", 0, "MainLandManager") \
    X(MISC_COMMON_1, misc_common_proto, "1", 0, "BuyresMananger, HeroInfoData") \
    X(POINTS_COMMON_1, points_common_proto, "1", 0, "BuyCountWnd, ItemCarduseWnd, RolePointResetWnd") \
    X(REFRESH_TIME_11, refresh_time_proto, "11", 0, "GuildShopWnd") \
    X(REFRESH_TIME_4, refresh_time_proto, "4", 0, "CollegeShop") \
    X(REFRESH_TIME_5, refresh_time_proto, "5", 0, "StoneShopWnd") \
    X(REFRESH_TIME_6, refresh_time_proto, "6", 0, "TeamInstanceWnd") \
    X(REGISTER_GIFT_1, register_gift_proto, "1", 0, "AccountWindows, LoginRegistGiftManager") \
    X(SCORE_COST_1, score_cost_proto, "1", 0, "ScoreTableWnd") \
    X(SCORE_COST_2, score_cost_proto, "2", 0, "ScoreTableWnd") \
    X(SNACK_PHYSICAL_1, snack_physical_proto, "1", 0, "CardWnd, DailyGiftWnds") \
    X(SNACK_PHYSICAL_2, snack_physical_proto, "2", 0, "CardWnd") \
    X(SNACK_PHYSICAL_3, snack_physical_proto, "3", 0, "CardWnd") \
    X(STONE_MALL_COMMON_1, stone_mall_common_proto, "1", 0, "StoneShopWnd") \
    X(SUNDRY_MALL_COMMON_1, sundry_mall_common_proto, "1", 0, "MallShopWnd") \
    X(TECH_TYPE_1, tech_type_proto, "1", 0, "TechHeroListWnd") \
    X(TIMES_PRICE_0, times_price_proto, "0", 0, "RefreshedShopWnd") \
    X(TREASURE_COMMON_1, treasure_common_proto, "1", 0, "GemManager") \
    X(TREASURE_COMMON_4, treasure_common_proto, "4", 0, "ItemUtilDisplay, NewItemTipsTreasurePanel") \
    X(TREASURE_COMMON_5, treasure_common_proto, "5", 0, "ItemUtilDisplay, NewItemTipsTreasurePanel") \
    X(TREASURE_COMMON_6, treasure_common_proto, "6", 0, "NewItemTipsTreasurePanel") \
    X(X_SVR_CHAT_3, x_svr_chat_proto, "3", 0, "ChatManager") \
    X(X_SVR_CHAT_4, x_svr_chat_proto, "4", 0, "ChatManager")

// clang-format on

namespace Proto {

#define KT_FIXED_ROW_TABLE(name, table, key, values, reader) class table;
KT_FIXED_ROWS(KT_FIXED_ROW_TABLE)
#undef KT_FIXED_ROW_TABLE

// One entry of the list, as the content check reads it.
struct FixedRowEntry {
    std::string_view table;
    std::string_view key;
    size_t values = 0;
    std::string_view reader;
};

// One entry, as a reader takes its row: the table's class and the key.
template <class T> struct FixedRow {
    std::string_view key;
    size_t values = 0;
    std::string_view reader;

    // The row; none, logged with `what` (what the reader does without it).
    template <class U = T>
    const typename U::Item* find(std::string_view what = {},
                                 kt::SourceLocation loc = kt::SourceLocation::current()) const {
        return findRow<U>(key, what, loc);
    }
};

namespace fixed_rows {
#define KT_FIXED_ROW_NAME(name, table, key, values, reader) inline constexpr FixedRow<table> name{key, values, reader};
KT_FIXED_ROWS(KT_FIXED_ROW_NAME)
#undef KT_FIXED_ROW_NAME
} // namespace fixed_rows

// Every entry of the list, in its order.
std::span<const FixedRowEntry> allFixedRows();

// A resource building's output and storage effect rows, by the building's type; none for a type
// that produces nothing, and no storage for the rune giant, whose stones have no limit.
struct ResourceEffectRows {
    const FixedRow<building_effect_show_proto>* output = nullptr;
    const FixedRow<building_effect_show_proto>* storage = nullptr;
};
ResourceEffectRows resourceEffectRows(int32_t buildingType);

} // namespace Proto
