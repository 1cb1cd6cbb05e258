/*
 * Names the numbers under which an item's values are filed in its attribute bag. They form two
 * separate runs, 1000 to 1023 and 3001 to 3009, so both kinds of value can share one bag without
 * clashing. A new key must be unique across both runs.
 */
#pragma once
// Keys of an item's attribute bag: the server's item fields and the item table's columns.
#include <cstdint>

namespace kt {

class ItemAttrKey {
public:
    // These numbers mean something only in an item's bag: GuildDefine uses 3001 to 3009 too, where
    // 3004 is the guild level, not ITEM_ATTR_PROTO.
    static constexpr int32_t ITEM_ATTR_COUNT = 3001;
    static constexpr int32_t ITEM_ATTR_SLOT = 3002;
    static constexpr int32_t ITEM_ATTR_ISBONDED = 3003;
    static constexpr int32_t ITEM_ATTR_PROTO = 3004;
    static constexpr int32_t ITEM_ATTR_STONE = 3005;
    static constexpr int32_t ITEM_ATTR_FIGHTFORCE = 3006;
    static constexpr int32_t ITEM_ATTR_ENHANCE = 3007;
    static constexpr int32_t ITEM_ATTR_ENHANCE_PROC = 3008;
    static constexpr int32_t ITEM_ATTR_ENCHANT_STONE = 3009;
    static constexpr int32_t ITEM_ATTR_ID = 1000;
    static constexpr int32_t ITEM_ATTR_NAME = 1001;
    static constexpr int32_t ITEM_ATTR_DES = 1002;
    static constexpr int32_t ITEM_ATTR_TYPE = 1003;
    static constexpr int32_t ITEM_ATTR_DETAILTYPE = 1004;
    static constexpr int32_t ITEM_ATTR_QUALITY = 1005;
    static constexpr int32_t ITEM_ATTR_LEVEL = 1006;
    static constexpr int32_t ITEM_ATTR_USELEVEL = 1007;
    static constexpr int32_t ITEM_ATTR_MAXPILE = 1008;
    static constexpr int32_t ITEM_ATTR_EQUIPSLOT = 1009;
    static constexpr int32_t ITEM_ATTR_HEROTYPE = 1010;
    static constexpr int32_t ITEM_ATTR_PRICE = 1011;
    static constexpr int32_t ITEM_ATTR_CANUSE = 1012;
    static constexpr int32_t ITEM_ATTR_CANDESTROY = 1013;
    static constexpr int32_t ITEM_ATTR_SIMPLEDES = 1014;
    static constexpr int32_t ITEM_ATTR_ICON = 1015;
    static constexpr int32_t ITEM_ATTR_GROWTH = 1016;
    static constexpr int32_t ITEM_ATTR_NEWADD = 1017;
    static constexpr int32_t ITEM_ATTR_STARLEVEL = 1018;
    // The run jumps from 1018 to 1021; 1019 and 1020 have no name here.
    static constexpr int32_t ITEM_ATTR_BASEATTRTYPE = 1021;
    static constexpr int32_t ITEM_ATTR_BASEATTRVALUE = 1022;
    static constexpr int32_t ITEM_ATTR_CANBATCHUSE = 1023;
};

} // namespace kt
