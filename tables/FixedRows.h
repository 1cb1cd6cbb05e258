/*
 * Turns one macro list into three things that cannot drift apart: forward declarations of the
 * table classes, a named constant per entry, and the entries that allFixedRows() returns. A reader
 * calls find() on a constant such as fixed_rows::ARENA_SETTINGS, or passes it to the typed readers
 * of the constant tables, and the lookup goes on to findRow with the entry's key. The type of the
 * constant carries the table, so a key cannot be used on another table by mistake. The list takes
 * its two macros as parameters, and each use defines them just before and drops them after.
 */
#pragma once
// Every table row the client reads by a key fixed in its code, in one list: a reader takes its row
// through the list's named entry, and the content check asks the content for every entry, so a
// package that lacks one is found before a player opens the window that reads it.
//
// An entry names its table, its key, the fewest values its row's list `values` must hold (0 for
// no list read) and the reader, as the content check names it. An entry whose reader takes a
// missing row as an ordinary answer is a MAY_LACK one, which says why and what its reader does
// then: the content check asks for every other.
#include "tables/RowLookup.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <type_traits>
#include <utility>

// clang-format off
#define KT_FIXED_ROWS(X, MAY_LACK) \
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
    /* The lords and their models at the role's creation and its change. */ \
    X(LORD_MALE, lord_hero_proto, "1", 0, "the role creation's male lord") \
    X(LORD_FEMALE, lord_hero_proto, "2", 0, "the role creation's female lord") \
    X(MODEL_CREATE_MALE, model_config, "3", 0, "the role creation's male model") \
    X(MODEL_CREATE_FEMALE, model_config, "4", 0, "the role creation's female model") \
    X(MODEL_CHANGE_MALE, model_config, "1", 0, "the role change's male model") \
    X(MODEL_CHANGE_FEMALE, model_config, "2", 0, "the role change's female model") \
    /* The city's settings. */ \
    X(BUILDING_COMMON_VALUE_CHANGE_SHOW, build_com_proto, "1", 0, "the buildings' pictures by level") \
    X(BUILDING_COMMON_VALUE_COST_IRON_START_LEVEL, build_com_proto, "3", 1, "the upgrade costs' iron") \
    X(BUILDING_COMMON_VALUE_OUTPUT_HOURS_LIMIT, build_com_proto, "5", 1, "the resource buildings' output limit") \
    X(BUILDING_COMMON_VALUE_QUIT_RETURN_RES_PERCENT, build_com_proto, "7", 1, "the cancelled upgrade's refund") \
    X(BUILDING_COMMON_VALUE_CANNOT_USE_FREETIME, build_com_proto, "6", 0, "the queues' free finish") \
    X(BUILDING_COMMON_VALUE_HELP_MAX_LIMIT, build_com_proto, "9", 1, "the guild help's daily limit") \
    X(BUILDING_COMMON_VALUE_BUILDING_CALSE, build_com_proto, "10", 1, "the city map's building scale") \
    X(BUILDING_COMMON_VALUE_BUILDINGMAP_FIELDOFVIEW, build_com_proto, "11", 2, "the city map's pinch limits") \
    X(CITY_SCENE, map_proto, "10002", 0, "the city camera's placement") \
    /* The scenes of the city's buildings. */ \
    X(SCENE_MAGIC_SCHOOL, map_proto, "10003", 0, "the magic school's view") \
    X(SCENE_BLACK_MARKET, map_proto, "10004", 0, "the black market's view") \
    X(SCENE_PUB, map_proto, "10005", 0, "the pub's view") \
    X(SCENE_GUILD, map_proto, "10006", 0, "the guild's view and its music") \
    /* The features' settings and texts. */ \
    X(HORSE_RECHARGE_FIRST_TIER, acc_charge_horse_reward_proto, "1", 0, "the horse recharge windows") \
    X(RECHARGE_FIRST_TIER, acc_charge_reward_proto, "1", 0, "the recharge reward windows") \
    X(ACTIVITY_ACCTASK, activity_proto, "15", 0, "the accumulated tasks window's title") \
    X(ACTIVITY_SIGN_IN, activity_proto, "21", 0, "the sign-in window's title") \
    X(ACTIVITY_YAOSHAIZI, activity_proto, "25", 0, "the dice board's title") \
    X(ACTIVITY_BEATBOSS, activity_proto, "26", 0, "the boss activity's title") \
    X(ACTIVITY_DRAWREWARD, activity_proto, "27", 0, "the ten-draw activity's title") \
    X(ACTIVITY_MEAL, activity_proto, "3", 0, "the meal activity's times") \
    X(ARENA_SETTINGS, arena_common_proto, "1", 0, "the arena's free challenges and shop refreshes") \
    X(BLACK_MARKET_SETTINGS, bm_res_mall_common_proto, "1", 0, "the black market's purchases and refreshes") \
    X(BUILDING_EXCHANGE, build_proto, "106", 0, "the exchange building window's title") \
    X(BUILDING_TECH_TOWER, build_proto, "2", 0, "the technology building window's title") \
    X(COLLEGE_SHOP_SETTINGS, college_mall_common_proto, "1", 0, "the college shop") \
    X(COMMON_BUY_CHANGE_NAME_CARD_VALUE, common_data_proto, "1", 0, "the rename window's card price") \
    X(COMMON_HERO_UNPACK_CD_TIME, common_data_proto, "101", 0, "the hero exchange's clear price") \
    X(COMMON_HERO_UNPACK_FORCE_COST, common_data_proto, "102", 0, "the hero exchange's clear price") \
    X(COMMON_HERO_TRANSFER_CD_TIME, common_data_proto, "103", 0, "the hero transfer's cooldown") \
    X(COMMON_HERO_TRANSFER_FORCE_COST, common_data_proto, "104", 0, "the hero transfer's clear price") \
    X(COMMON_DATA_PROTO_MAXLORDLEVEL, common_data_proto, "2", 0, "the points panel's level cap") \
    X(COMMON_DATA_PROTO_MAXHEROLEVEL, common_data_proto, "3", 0, "the points panel's level cap") \
    X(COMMON_PHY_OVER_TIP_VALUE, common_data_proto, "4", 0, "the stamina tip") \
    X(COMMON_EQUIP_ENHANCE_TIP_VALUE, common_data_proto, "5", 0, "the equipment enhance tip") \
    X(COMMON_NIGHTMARE_MAXCHANLLENGE_VALUE, common_data_proto, "6", 0, "the nightmare field's challenge cap") \
    X(COMMON_NIGHTMARE_USESKILL_TIMES_VALUE, common_data_proto, "7", 0, "the nightmare battle's leader skill uses") \
    X(ActivityYaoShaiZiCommonProto, dice_common_proto, "1", 0, "the dice board's reset cost") \
    X(COMMON_PROTO_COST_KEY, dungeon_common_proto, "1", 0, "the dungeon's price") \
    X(COMMON_PROTO_TOTAL_LEVEL_KEY, dungeon_common_proto, "2", 0, "the dungeon's level count") \
    X(COMMON_PROTO_RESET_COST_KEY, dungeon_common_proto, "7", 0, "the dungeon's reset price") \
    X(EQUIP_ENHANCE_SETTINGS, equip_enhance_common_proto, "1", 0, "the equipment enhancement") \
    X(EXPLAIN_EVALUATE, explain_proto, "12", 0, "the evaluation window's explanation") \
    X(EXPLAIN_GOLD_EGG, explain_proto, "13", 0, "the gold egg rules") \
    X(EXPLAIN_ARENA, explain_proto, "2", 0, "the arena rules") \
    X(FIRST_CHARGE, first_charge_proto, "1", 0, "the first-charge windows") \
    X(CAMP_CONST_VALUE_CHANGECOST, force_common_proto, "3", 1, "the camp change price") \
    X(CAMP_CONST_VALUE_JOINCD, force_common_proto, "4", 1, "the camp join cool-down") \
    X(CAMP_CONST_VALUE_MAXACTION, force_common_proto, "6", 1, "the camp supply window") \
    X(CAMP_CONST_VALUE_MAXENERGY, force_common_proto, "7", 1, "the camp supply window") \
    X(CAMP_CONST_VALUE_LEAVEMESSAGECOST, force_common_proto, "8", 1, "the league war letter board") \
    X(FRIEND_SETTINGS, friend_common_proto, "1", 0, "the friend code reward") \
    X(GEMSTONE_MAX_PUNCH_NUM_KEY, gem_stone_common_proto, "1", 0, "the gem sockets") \
    X(GEMSTONE_LEVELUP_NEED_COUNT_KEY, gem_stone_common_proto, "2", 0, "the gem level-up") \
    X(GEMSTONE_PUNCH_COST_COUNT_KEY, gem_stone_common_proto, "3", 0, "the gem socket price") \
    X(GEMSTONE_PUNCH_PROTO_KEY, gem_stone_common_proto, "5", 0, "the gem socket item") \
    X(GEMSTONE_BUY_PUNCH_COST_KEY, gem_stone_common_proto, "6", 0, "the gem socket purchase") \
    X(GOLDEGG_COMMON_PROTO_KEY, goldegg_common_proto, "1", 0, "the gold egg prices") \
    X(ACTIVITYGROWTHPROTO, growth_up_common_proto, "1", 0, "the growth fund") \
    X(GUILDBOUNTY_REFRESH_COST_KEY, guild_bounty_common_proto, "2", 0, "the guild bounty") \
    X(GUILDBOUNTY_REFRESH_TIME_KEY, guild_bounty_common_proto, "3", 0, "the guild bounty") \
    X(GUILDBOUNTY_PUBLISH_VIPLEVEL_KEY, guild_bounty_common_proto, "5", 0, "the guild bounty") \
    X(GUILD_COMMON_DATA_TIME, guild_common_proto, "1", 0, "the guild windows") \
    X(GUILD_FUNC_BATTLE, guild_func_proto, "1", 0, "the guild battle's opening") \
    X(GUILD_FUNC_BOSS, guild_func_proto, "2", 0, "the guild boss's opening") \
    X(GUILD_WAR_POINTS_SMALL, guild_war_point_type_proto, "1", 0, "the guild welfare and war apply windows") \
    X(GUILD_WAR_POINTS_MIDDLE, guild_war_point_type_proto, "2", 0, "the guild welfare and war apply windows") \
    X(GUILD_WAR_POINTS_BIG, guild_war_point_type_proto, "3", 0, "the guild welfare and war apply windows") \
    X(HERO_EXCHANGE_SETTINGS, hero_exchange_proto, "1", 0, "the hero exchange refreshes") \
    X(INTERNAL_QUEST_REFRESH, internal_quest_refresh_proto, "1", 0, "the quest star bonus") \
    X(KING_BOSS_SETTINGS, k_g_boss_act_common_proto, "1", 0, "the boss activity's levels") \
    X(LEAGUE_CONST_VALUE_MAXNUM, league_common_proto, "1", 1, "the league member count") \
    X(LEAGUE_CONST_VALUE_CHANGENAME_COST, league_common_proto, "14", 1, "the league rename price") \
    X(LEAGUE_CONST_VALUE_CREATE_COST, league_common_proto, "2", 1, "the league creation price") \
    X(LEAGUE_CONST_VALUE_CHANGEFLAG_COST, league_common_proto, "3", 1, "the league flag price") \
    X(LEAGUE_GATHER_SEASON, league_gather_proto, "3", 0, "the league war season day") \
    X(LEAGUEWAR_CONST_VALUE_ENERGY_COST, league_war_common_proto, "10", 1, "the league war's energy cost") \
    X(LEAGUEWAR_CONST_VALUE_ACTION_COST, league_war_common_proto, "11", 1, "the league war's action cost") \
    X(LEAGUEWAR_CONST_VALUE_MAX_INVITE, league_war_common_proto, "13", 1, "the league war's invitation slots") \
    X(LEAGUEWAR_CONST_VALUE_MAX_WIN, league_war_common_proto, "14", 1, "the league war's win streak") \
    X(LEAGUEWAR_CONST_VALUE_MAGIC_WIN, league_war_common_proto, "16", 1, "the league war's win streak") \
    X(LEAGUEWAR_CONST_VALUE_MAX_WIN_COST, league_war_common_proto, "18", 1, "the league war's team check") \
    X(LEAGUEWAR_CONST_VALUE_MAX_WIN_SAVE_COST, league_war_common_proto, "19", 1, "the league war's team check") \
    X(LEAGUEWAR_CONST_VALUE_MAGIC_WIN_COST, league_war_common_proto, "20", 1, "the league war's team check") \
    X(LEAGUEWAR_CONST_VALUE_MAGIC_WIN_SAVE_COST, league_war_common_proto, "21", 1, "the league war's team check") \
    X(LEAGUEWAR_CONST_VALUE_MAGIC_WIN_DEFAULT, league_war_common_proto, "23", 1, "the league war's team check") \
    X(LEAGUEWAR_CONST_VALUE_CITYHEAD_SHOWDISTANCE, league_war_common_proto, "25", 1, "the league war map's city heads") \
    X(LEAGUEWAR_CONST_VALUE_REWARD_AW_A, league_war_common_proto, "27", 1, "the league war city's rewards") \
    X(LEAGUEWAR_CONST_VALUE_REWARD_AL_A, league_war_common_proto, "28", 1, "the league war city's rewards") \
    X(LEAGUEWAR_CONST_VALUE_REWARD_DW_A, league_war_common_proto, "29", 1, "the league war city's rewards") \
    X(LEAGUEWAR_CONST_VALUE_COSTITEMID, league_war_common_proto, "3", 1, "the league war city's cost item") \
    X(LEAGUEWAR_CONST_VALUE_REWARD_DL_A, league_war_common_proto, "30", 1, "the league war city's rewards") \
    X(LEAGUEWAR_CONST_VALUE_REWARD_AW, league_war_common_proto, "4", 2, "the league war city's rewards") \
    X(LEAGUEWAR_CONST_VALUE_REWARD_AL, league_war_common_proto, "5", 2, "the league war city's rewards") \
    X(LEAGUEWAR_CONST_VALUE_REWARD_DW, league_war_common_proto, "6", 2, "the league war city's rewards") \
    X(LEAGUEWAR_CONST_VALUE_REWARD_DL, league_war_common_proto, "7", 2, "the league war city's rewards") \
    X(LEVEL_UP_STAMINA, levelattr_growup_proto, "1", 0, "the lord level-up window") \
    X(COMMON_PROTO_MAX_TIMES_VALUE, like_hate_common_proto, "1", 0, "the evaluations' daily count") \
    X(ACTIVITYLOGINGIFTPROTO, login_gift_proto, "1", 0, "the login gift window") \
    X(LUXURY_DRAW_HERO, luxury_ten_hero_free_proto, "1", 0, "the luxury draw's featured hero") \
    X(MAINLAND_KING, mainland_pos_proto, "1", 0, "the king's title") \
    X(ROBMIEM_COMMON_PROTO, mine_common_proto, "1", 0, "the mine seizing's daily times") \
    X(MISC_SETTINGS, misc_common_proto, "1", 0, "the experience rush and stamina purchase") \
    X(POINTS_SETTINGS, points_common_proto, "1", 0, "the point prices") \
    X(REFRESH_GUILD_SHOP, refresh_time_proto, "11", 0, "the guild shop's refresh time") \
    X(REFRESH_COLLEGE_SHOP, refresh_time_proto, "4", 0, "the college shop's refresh time") \
    X(REFRESH_STONE_SHOP, refresh_time_proto, "5", 0, "the stone shop's renewal time") \
    X(REFRESH_TEAM_BOX, refresh_time_proto, "6", 0, "the team instance box") \
    X(REGISTER_GIFT, register_gift_proto, "1", 0, "the registration gift") \
    X(SCORETABLE_ONE_TIME_KEY, score_cost_proto, "1", 0, "the score table's single draw") \
    X(SCORETABLE_TEN_TIME_KEY, score_cost_proto, "2", 0, "the score table's ten draws") \
    X(STAMINA_MEAL_1, snack_physical_proto, "1", 0, "the daily meals' stamina") \
    X(STAMINA_MEAL_2, snack_physical_proto, "2", 0, "the daily meals' stamina") \
    X(STAMINA_MEAL_3, snack_physical_proto, "3", 0, "the daily meals' stamina") \
    X(STONE_SHOP_SETTINGS, stone_mall_common_proto, "1", 0, "the stone shop") \
    X(SUNDRY_SHOP_SETTINGS, sundry_mall_common_proto, "1", 0, "the sundry shop's free refreshes") \
    X(TECH_HERO_TREE, tech_type_proto, "1", 0, "the hero technology tree's title") \
    X(TIMES_PRICE_SHOP_REFRESH, times_price_proto, "0", 0, "the shops' refresh price and every price past the rows") \
    X(FREE_ROB_PROTO_KEY, treasure_common_proto, "1", 0, "the free robs") \
    X(TREASURE_COMMON_PROTO_MAX_LEVEL_KEY, treasure_common_proto, "4", 0, "the treasure level cap") \
    X(TREASURE_COMMON_PROTO_COSTNUM_KEY, treasure_common_proto, "5", 0, "the treasure sale price and level-up") \
    X(TREASURE_COMMON_PROTO_PER_LEVEL_KEY, treasure_common_proto, "6", 0, "the treasure tips") \
    X(CHAT_CONST_MAINLAND_FREETIMES, x_svr_chat_proto, "1", 1, "the mainland chat's free messages") \
    X(CHAT_CONST_FROCE_FREETIMES, x_svr_chat_proto, "2", 1, "the camp chat's free messages") \
    X(CHAT_CONST_MAINLAND_COST, x_svr_chat_proto, "3", 1, "the mainland chat price") \
    X(CHAT_CONST_FORCE_COST, x_svr_chat_proto, "4", 1, "the camp chat price") \
    /* Rows a package may leave out. */ \
    MAY_LACK(ACTIVITY_DISCOUNT_BUYPHY, activity_discount_proto, "17", 0, "the stamina purchase's discount", \
             "a discount activity may run on no rate of its own: the stamina is then sold at half price") \
    MAY_LACK(ACTIVITY_DISCOUNT_EXPRUSH, activity_discount_proto, "18", 0, "the experience rush's discount", \
             "a discount activity may run on no rate of its own: the rush is then sold at half price") \
    MAY_LACK(ACTIVITY_DISCOUNT_COLLECTSHOP, activity_discount_proto, "19", 0, "the college shop's discount", \
             "a discount activity may run on no rate of its own: the goods are then sold at half price")

// clang-format on

namespace Proto {

// Declares a table's class without defining it, so this header does not pull in the header of
// every table. Many entries share a table, which repeats the declaration, and C++ allows that. The
// trailing dots let the macro take the five arguments of an ordinary entry as well as the six of a
// MAY_LACK one. The entry LORD_MALE, for instance, becomes `class lord_hero_proto;`.
#define KT_FIXED_ROW_TABLE(name, table, key, values, reader, ...) class table;
// The same macro serves as both parameters, as the kind of an entry makes no difference to its
// class. This has to come before the named constants below, whose types mention these classes.
KT_FIXED_ROWS(KT_FIXED_ROW_TABLE, KT_FIXED_ROW_TABLE)
#undef KT_FIXED_ROW_TABLE

// One entry of the list, as the content check reads it.
struct FixedRowEntry {
    // The table's own name, taken from its class's kName. The entries are filled by position, so
    // the order of these members must stay the order in which FixedRows.cpp lists them: table,
    // key, values, reader, absent.
    std::string_view table;
    // Text and not a number, because some tables join two numbers in a key: "9_14" is effect 9
    // with parameter 14. A key means something only together with its table; "1" alone occurs for
    // lord_hero_proto, model_config and many others.
    std::string_view key;
    // One more than the highest index the reader takes: a reader of elements 0 and 1 needs 2, as
    // the city map's pinch limits do. The typed list readers do not compare their index with this
    // number, so a reader that starts to use a further element needs it raised here by hand.
    size_t values = 0;
    // Free text for people, not an identifier: several entries may name the same reader, as those
    // of the league war city's rewards do.
    std::string_view reader;
    // Why a package may leave the row out, and what the reader does then; empty for a row the
    // content check asks for.
    std::string_view absent;
};

// The key of an entry, with what the content check says of it.
struct FixedRowKey {
    // The table is missing here because the derived types carry it as their template argument. The
    // view points at a string literal of the list, so it stays valid however the constant is
    // copied.
    std::string_view key;
    // Not looked at by find() or findF(): a row with too short a list is still returned, and
    // whoever indexes `values` has to check its size, as ConstantListTable::at does.
    size_t values = 0;
    // Plays no part in the lookup either; a message about a missing row gets its wording from the
    // `what` of the call.
    std::string_view reader;

    // The number the key spells, for a reader that takes a numeric id; a key that is no number
    // does not compile there.
    consteval int32_t id() const {
        // Built up digit by digit while compiling. An empty key would never enter the loop and
        // give 0. A number above 2147483647 overflows int32_t, which is not allowed in a constant
        // expression, so it stops the build instead of wrapping round.
        int32_t v = 0;
        for (char c : key) {
            // Only the ten digits pass. A joined key such as "9_14" gets through its 9 and stops
            // at the underscore, and a minus sign stops at once, so an id is never negative.
            if (c < '0' || c > '9') {
                // Nothing is thrown at run time. Reaching this line means the call is no constant
                // expression, and a consteval function must be one, so the compiler rejects the
                // reader that asked for the id.
                throw "the key is no number";
            }
            // C++ guarantees that the digits follow one another in the character set, so the
            // difference is the digit's value. For "106" v goes 1, 10, 106.
            v = v * 10 + (c - '0');
        }
        // The result is a plain constant in the calling code. The call therefore needs an entry
        // the compiler knows, such as a name from fixed_rows; on a FixedRow that arrives as a
        // function parameter it does not compile.
        return v;
    }
};

// One entry, as a reader takes its row: the table's class and the key.
template <class T> struct FixedRow : FixedRowKey {
    // The row; none, logged with `what` (what the reader does without it).
    template <class U = T>
    const typename U::Item* find(std::string_view what = {},
                                 kt::SourceLocation loc = kt::SourceLocation::current()) const {
        // U stands in for T so that U::Item is looked up only when a reader calls this. With T
        // itself, the constants below would need every table's full class, while here the classes
        // are just declared. The reader must include the header of its own table, and must test
        // the result for null before using it. loc is handed on so that the log can point at the
        // caller's place and not at this line.
        return findRow<U>(key, what, loc);
    }
    // The same, with `what` formatted from `args` (only when the row is missing).
    template <class U = T, class... A>
    const typename U::Item* findF(kt::LogFormat<std::type_identity_t<A>...> what, A&&... args) const {
        // type_identity_t keeps `what` out of the deduction, so the argument types come from
        // `args` alone and the format string is then matched to them. Without it a plain string
        // literal could not be passed, as no argument types can be deduced from it. U defers the
        // lookup of Item in the same way as in find().
        return findRowF<U>(key, what, std::forward<A>(args)...);
    }
};

// An entry whose row a package may leave out: its reader takes none as an ordinary answer, which
// the entry explains, and logs nothing.
template <class T> struct MayLackFixedRow : FixedRowKey {
    // The reason given as the last argument of a MAY_LACK entry. This type is not derived from
    // FixedRow<T>, so the typed readers that take a FixedRow<T>, and would report a missing row,
    // do not accept such an entry; a reader has to go through find() below and deal with none
    // itself.
    std::string_view absent;

    // mayLack takes the place of the message, and with no message there is no `what` or location
    // to pass. Null is an expected result here: for ACTIVITY_DISCOUNT_BUYPHY it means that the
    // reader falls back to half price, as the entry says.
    template <class U = T> const typename U::Item* find() const { return findRow<U>(key, mayLack); }
};

namespace fixed_rows {
// The inner braces fill the FixedRowKey base, the outer ones the FixedRow around it.
// ARENA_SETTINGS becomes a FixedRow<arena_common_proto> with the key "1", no list values and its
// reader's text. As an inline variable it is one object for the whole program, however many
// sources include this header.
#define KT_FIXED_ROW_NAME(name, table, key, values, reader)                                                            \
    inline constexpr FixedRow<table> name{{key, values, reader}};
// The reason stands outside the inner braces because it belongs to the derived type and not to the
// base. The different type is what gives these entries a find() without a message.
#define KT_MAY_LACK_ROW_NAME(name, table, key, values, reader, absent)                                                 \
    inline constexpr MayLackFixedRow<table> name{{key, values, reader}, absent};
// All names land in one namespace, so two entries of the same name do not compile, even for
// different tables. A new line in the list is enough to get the constant, the declaration and the
// content check's entry; a table used for the first time must also be defined through AllTables.h,
// since FixedRows.cpp reads its kName.
KT_FIXED_ROWS(KT_FIXED_ROW_NAME, KT_MAY_LACK_ROW_NAME)
#undef KT_MAY_LACK_ROW_NAME
#undef KT_FIXED_ROW_NAME
} // namespace fixed_rows

// Every entry of the list, in its order.
std::span<const FixedRowEntry> allFixedRows();

} // namespace Proto
