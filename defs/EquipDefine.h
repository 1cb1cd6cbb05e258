#pragma once
// Numbering of the equipment, treasure and soul slots of a line-up position (field): each field
// owns a block of 10 slots of each kind; equipment slots run from 1 to 100, treasure slots from
// 10001 to 10100 and soul slots from 11001 to 11100.
#include <cstdint>

namespace kt {

class EquipDefine {
public:
    static constexpr int32_t LORD_FIELD_ID = 5;
    static constexpr int32_t LORD_FIELD_EQUIP_SLOT_INDEX = 1;
    static constexpr int32_t SERVANT_FIELD_EQUIP_SLOT_INDEX = 11;
    static constexpr int32_t HERO_FIELD_EQUIP_SLOT_NUM = 10;
    static constexpr int32_t HERO_FIELD_EQUIP_SLOT_USE_NUM = 6;
    static constexpr int32_t FIELD_EQUIP_SLOT_END = 100;
    static constexpr int32_t TREASURE_SLOT_INDEX = 10001;
    static constexpr int32_t TREASURE_SLOT_ENDEX = 10100;
    static constexpr int32_t TREASURE_SLOT_NUM_PER_FIELD = 10;
    static constexpr int32_t TREASURE_VALID_SLOT_NUM = 6;
    static constexpr int32_t SOUL_SLOT_INDEX = 11001;
    static constexpr int32_t SOUL_SLOT_ENDEX = 11100;
    static constexpr int32_t SOUL_SLOT_NUM_PER_FIELD = 10;
    static constexpr int32_t SOUL_VALID_SLOT_NUM = 8;
    // Where an equipment tip was opened from.
    static constexpr int32_t MYEQUIP_TIPS_TYPE_FROMBAG = 1;
    static constexpr int32_t MYEQUIP_TIPS_TYPE_FROMSELECT = 2;
    static constexpr int32_t MYEQUIP_TIPS_TYPE_FROM_ROLE = 3;
    static constexpr int32_t MYEQUIP_TIPS_TYPE_FROM_OTHERROLE = 4;
    static constexpr int32_t MYEQUIP_TIPS_TYPE_FROM_OTHER = 5;
    static constexpr int32_t MYEQUIP_TIPS_TYPE_FROM_GEMSTONE_INEQUIP = 6;
    static constexpr int32_t MYEQUIP_TIPS_TYPE_FROM_GEMSTONE_INBAG = 7;

    enum class EquipSlotType : int32_t {
        MAIN_HAND = 1,
        MINOR_HAND = 2,
        CLOTH = 3,
        SHOES = 4,
        NECKLACE = 5,
        RING = 6,
    };

    enum class EquipOwnerType : int32_t {
        MAIN_HAND = 2,
        MINOR_HAND = 1,
    };
};

} // namespace kt
