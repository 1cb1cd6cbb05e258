/*
 * Gives the item code its shared vocabulary: fixed ids, sprite and prefab names, and enumerations
 * whose explicit numbers stand for item kinds, tabs and sources. An item is classified in two
 * steps, first by ItemType and then by a detail type whose meaning depends on that first step.
 * Quality is a separate scale, which getQualityKuang turns into a frame and QUALITY_TEXTS into
 * names. The enumerations are scoped, so a raw number from a table needs a cast before it can be
 * compared with them.
 */
#pragma once
// Item types, qualities, cost detail types, sources, bag and equipment tabs, special prototype ids
// and the frame sprite of each quality.
#include "core/lang/TextFamily.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace kt {

class ItemDefine {
public:
    // The views point at string literals, so they stay valid for the whole run of the program and
    // can be returned or stored without copying.
    static constexpr std::string_view ITEMQUALITYKUANG_1 = "wupinkuang_bai";
    static constexpr std::string_view ITEMQUALITYKUANG_2 = "wupinkuang_lv";
    static constexpr std::string_view ITEMQUALITYKUANG_3 = "wupinkuang_lan";
    static constexpr std::string_view ITEMQUALITYKUANG_4 = "wupinkuang_zi";
    static constexpr std::string_view ITEMQUALITYKUANG_5 = "wupinkuang_jin";
    static constexpr std::string_view ITEMQUALITYKUANG_6 = "wupinkuang_hong";
    // The same sprite as quality 5, so the frame alone cannot tell qualities 5 and 7 apart.
    static constexpr std::string_view ITEMQUALITYKUANG_7 = "wupinkuang_jin";
    // Not among the results of getQualityKuang; code that wants this frame has to name it.
    static constexpr std::string_view ITEMSOUL_KUANG = "putonglinghun_kuang";
    // Each box's key has the box's id plus 3: gold 300029 and 300032, silver 300028 and 300031,
    // copper 300027 and 300030.
    static constexpr int32_t GOLD_BOX_PROTOID = 300029;
    static constexpr int32_t SILVER_BOX_PROTOID = 300028;
    static constexpr int32_t COPPER_BOX_PROTOID = 300027;
    static constexpr int32_t GOLD_BOX_KEY_PROTOID = 300032;
    static constexpr int32_t SILVER_BOX_KEY_PROTOID = 300031;
    static constexpr int32_t COPPER_BOX_KEY_PROTOID = 300030;
    static constexpr int32_t HERO_UPGRADE_CARD = 300044;
    static constexpr int32_t FROST_WYRM = 6005;
    static constexpr int32_t PRINCIPAL_SAMA = 6010;
    static constexpr int32_t BROKEN_SOUL = 8003;
    static constexpr int32_t CARD_COST_NUM = 1;
    static constexpr int32_t CARD_MAGIC_LEGEND_STONE = 1000;
    static constexpr int32_t CARD_MAGIC_SUPER_STONE = 2000;
    static constexpr int32_t CARD_MAGIC_SUPER_STONE_REBATE = 70;
    static constexpr int32_t STAR_MAX_STAR = 7;
    static constexpr std::string_view ITEMCELLPATH = "Item/itemCell";
    static constexpr std::string_view ITEMCELLBgPATH = "Item/itemCellBg";
    static constexpr int32_t TREASURE_LEVEL_UP_MAX_VALUE = 5;
    // The same numbers as GENERAL_TIME_CARD (241) to CRYSTAL_CARD (248) in Item_Cost_DetailType,
    // so the two must change together. The size is written out: a ninth value does not compile
    // until it is raised, and removing one without lowering it leaves a 0 at the end.
    static constexpr std::array<int32_t, 8> ITEM_COST_NEED_EFFECT_TYPE = {241, 242, 243, 244, 245, 246, 247, 248};

    // The same scale that getQualityKuang takes. WHITE has no case there and gets its frame from
    // the default branch.
    enum class ItemQuility : int32_t {
        WHITE = 1,
        GREEN = 2,
        BLUE = 3,
        PURPLE = 4,
        GOLD = 5,
        RED = 6,
        ORANGE = 7,
    };

    enum class ItemGrowth : int32_t {
        ONE = 1,
        TWO = 2,
        THREE = 3,
        FOUR = 4,
        FIVE = 5,
        SIX = 6,
    };

    // COST is 0, so a type that was zeroed and not yet filled in reads as a cost item. RES stands
    // apart at 999, so the values cannot serve as indexes into a compact array.
    enum class ItemType : int32_t {
        COST = 0,
        EQUIP = 1,
        EQUIPMATERIAL = 2,
        EQUIPFRAGMENT = 3,
        GEMSTONE = 4,
        TASK = 5,
        HERO = 6,
        RIDE = 7,
        TREASURE = 8,
        TREASUREFRAGMENT = 9,
        SKILL_COST = 10,
        FASHION_EQUIP = 11,
        SOUL = 12,
        ENCHANT_STONE = 13,
        ENCHANT_STONE_FRAGMENT = 14,
        RES = 999,
    };

    // These numbers overlap those of Item_EQUIP_Type: 1 is a force-power gem here but a main-hand
    // piece there. Check the item's type before reading its detail type.
    enum class Item_GemStone_DetailType : int32_t {
        GEM_STONE_FORCE_POWER = 1,
        GEM_STONE_MAGIC_POWER = 2,
        GEM_STONE_FORCE_DEFENSE = 3,
        GEM_STONE_MAGIC_DEFENSE = 4,
        GEM_STONE_HPMAX = 5,
    };

    // The black-market sources are 4, 5 and 11, not one run, so a range test would miss
    // BLACKMARKET_RES.
    enum class ITEM_CARD_FROM_TYPE : int32_t {
        SKILL = 1,
        LIBRARY = 2,
        BAR = 3,
        BLACKMARKET_COLLEGE = 4,
        BLACKMARKET_MALL = 5,
        POINT_ATTR = 6,
        POINT_POTENTIAL = 7,
        ADVANCE = 8,
        TREAUSRE = 9,
        FATE_CHANGE = 10,
        BLACKMARKET_RES = 11,
        POINT_SUPER_ATTR = 12,
        POINT_SUPER_POTENTIAL = 13,
    };

    enum class Item_EQUIP_Type : int32_t {
        MAINHAND = 1,
        VICEHAND = 2,
        CLOTHES = 3,
        HAT = 4,
        RING = 5,
        NECKLACE = 6,
    };

    // Numbered slot for slot like Item_EQUIP_Type, RING being 5 in both. They are still distinct
    // types, so comparing a stone with a piece of gear takes a cast.
    enum class Item_enchant_stone_type : int32_t {
        MAINHAND = 1,
        VICEHAND = 2,
        CLOTHES = 3,
        HAT = 4,
        RING = 5,
        NECKLACE = 6,
    };

    enum class ItemIsCanUse : int32_t {
        CANNOTUSE = 0,
        CANUSE = 1,
    };

    enum class EQUIT_ENHANCE_ISUSEGOLD : int32_t {
        NO_USE = 0,
        USE_GOLD = 1,
    };

    // The value is the number of times itself, not an index: TEN is 10, not 2.
    enum class EQUIT_ENHANCE_TIMES : int32_t {
        ONE = 1,
        TEN = 10,
    };

    enum class ItemIsNewAdd : int32_t {
        NEWADD = 1,
        NOTNEWADD = 0,
    };

    enum class ItemCanBatchUse : int32_t {
        NOT = 0,
        CAN = 1,
    };

    enum class ITEM_IS_SUIT : int32_t {
        IS_NOT_SUIT = 0,
        IS_SUIT = 1,
    };

    // Tab positions, not item types: gem stones are tab 3 but type 4, treasures tab 4 but type 8,
    // souls tab 5 but type 12. Casting one to the other picks the wrong kind.
    enum class ItemTabIndex : int32_t {
        PROP = 0,
        EQUIP = 1,
        FRAGMEMT = 2,
        GEMSTONE = 3,
        TREASURE = 4,
        SOUL = 5,
    };

    enum class ItemTipUpdateType : int32_t {
        FRAGMENT = 1,
        NEWADD = 2,
    };

    // FROMTREASURE (4) and FORMTREASURE (7) are two different sources despite names one swapped
    // letter pair apart.
    enum class ItemFromType : int32_t {
        FROMLEVEL = 0,
        FROMBLACKMARKET = 1,
        FROMVIPGIFT = 2,
        FROMBOX = 3,
        FROMTREASURE = 4,
        FROMSHOP = 5,
        FORMACTIVITY = 6,
        FORMTREASURE = 7,
        FORMFIELDBOX = 8,
        FROMDUNGEON = 9,
        FROMVIPSHOP = 10,
    };

    enum class EquipInfoTag : int32_t {
        INFO = 0,
        CHANGE = 1,
        SOURCE = 2,
        ENCHANT = 3,
        ENHANCE = 4,
        GEMSTONE = 5,
        GEMSTONECHANGE = 6,
    };

    enum class EquipInfoFromType : int32_t {
        HERO = 1,
        PACKET = 2,
    };

    enum class ChooseItemType : int32_t {
        Common = 1,
        HeroExchange = 2,
    };

    enum class ItemBacthBuyType : int32_t {
        PUNCH_ITEM = 1,
    };

    enum class EquipInfoWndType : int32_t {
        NORMAL = 1,
        SECOND_LEVEL = 2,
    };

    // Detail types of cost items.
    enum class Item_Cost_DetailType : int32_t {
        // The numbers come in loose groups with gaps between them, so test for named values rather
        // than assume that each number up to the last is in use.
        EXPITEM = 2,
        RECRUITNEW_CARD = 6,
        RECRUITNEW_HEROCARD = 7,
        RECRUITNEW_SPECHEROCARD5_STAR = 8,
        RECRUITNEW_SPECHEROCARD6_STAR = 9,
        RECRUITNEW_SPECHEROROLECARD6_STAR = 10,
        CARD_MAGIC_PRIMARY = 11,
        CARD_MAGIC_MIDDLE = 12,
        CARD_MAGIC_HIGH = 13,
        CARD_MAGIC_COLLEGE = 14,
        CARD_MAGIC_LEGEND = 15,
        CARD_SUPER_MAGIC_PRIMARY = 21,
        CARD_SUPER_MAGIC_MIDDLE = 22,
        CARD_SUPER_MAGIC_HIGH = 23,
        CARD_SUPER_MAGIC_COLLEGE = 24,
        CARD_SUPER_MAGIC_LEGEND = 25,
        CARD_SUPER_MAGIC_LEGEND_REBATE_7 = 26,
        CARD_FINAL_MAGIC_LEGEND = 27,
        CARD_BOOK_PRIMARY = 31,
        CARD_BOOK_MIDDLE = 32,
        CARD_BOOK_HIGH = 33,
        CARD_BOOK_COLLEGE = 34,
        CARD_SUPER_BOOK_PRIMARY = 41,
        CARD_SUPER_BOOK_MIDDLE = 42,
        CARD_SUPER_BOOK_HIGH = 43,
        CARD_SUPER_BOOK_COLLEGE = 44,
        CARD_FINAL_BOOK_COLLEGE = 45,
        CARD_HERO_REBATE_MONEY_7 = 51,
        CARD_HERO_REBATE_HIGH_7 = 52,
        CARD_LUXURY_TEN_HALF_PRICE = 53,
        BOX = 61,
        BOX_KEY = 62,
        CARD_COLLEGE_HALF_PRICE = 71,
        CARD_BM_GLOBAL_HALF_PRICE = 72,
        CARD_POINT_ATTR = 81,
        CARD_POINT_POTENTIAL = 82,
        CARD_ATTR_SUPER_POINT = 83,
        CARD_POTENTIAL_SUPER_POINT = 84,
        CARD_ADVANCE = 91,
        CHANGE_NAME_CARD = 101,
        // Sits at 201, far from its six-star counterpart at 10, so a test for 6 to 10 does not
        // cover all the RECRUITNEW cards.
        RECRUITNEW_SPECHEROROLECARD5_STAR = 201,
        TREASURE_ENHANCE_HALF_BLUE = 211,
        TREASURE_ENHANCE_HALF_PURPLE = 212,
        TREASURE_ENHANCE_HALF_GOLD = 213,
        ATTR_ADD_ITEM = 221,
        DUNGEON_FATE_CARD = 231,
        GENERAL_TIME_CARD = 241,
        BUILDING_TIME_CARD = 242,
        TECH_TIME_CARD = 243,
        GRAIN_CARD = 244,
        WOOD_CARD = 245,
        IRON_CARD = 246,
        ROCK_CARD = 247,
        CRYSTAL_CARD = 248,
        PUNCH_DRILL = 251,
        TRANSFER_CARD_HERO = 261,
        TRANSFER_CARD_HORSE = 262,
        LEAGUE_ACTION = 271,
        LEAGUE_ENERGY = 272,
        // Boxes are spread over two groups: BOX is 61, while these two kinds are 281 and 282, so a
        // check for BOX alone does not match them.
        BOX_TO_SPECIFY = 281,
        BOX_TO_OBTAIN_ALL = 282,
    };

    // The item frame sprite of a quality; an unknown quality gives the first frame.
    static std::string_view getQualityKuang(int32_t quality);
    // The name of each quality an item can have: those the one-key sale chooses (1 to 4) and every
    // quality the item table gives.
    static const TextFamily QUALITY_TEXTS;
};

} // namespace kt
