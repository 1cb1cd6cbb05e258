/*
 * Turns a building type number into pointers to shared entries of the fixed-row list, so a caller
 * owns nothing and must check each pointer for null.
 */
#include "defs/BuildingEffectRows.h"

#include "defs/BuildingDefine.h"

namespace Proto {

ResourceEffectRows resourceEffectRows(int32_t buildingType) {
    using BT = kt::BuildingDefine::BuildingType;
    namespace rows = fixed_rows;
    // Any number may be cast, as the enum's underlying type is fixed; 101 matches no case and
    // yields two nulls.
    switch (static_cast<BT>(buildingType)) {
    case BT::NONGCHANG:
        return {&rows::EFFECT_OUTPUT_GRAIN, &rows::EFFECT_STORAGE_GRAIN};
    case BT::MUCAICHANG:
        return {&rows::EFFECT_OUTPUT_WOOD, &rows::EFFECT_STORAGE_WOOD};
    case BT::CAISHICHANG:
        return {&rows::EFFECT_OUTPUT_ROCK, &rows::EFFECT_STORAGE_ROCK};
    case BT::MIYINKUANG:
        return {&rows::EFFECT_OUTPUT_IRON, &rows::EFFECT_STORAGE_IRON};
    case BT::FUSHIJUREN:
        return {&rows::EFFECT_OUTPUT_RUNE, nullptr};
    case BT::MOFASHUIJINGTA:
        return {&rows::EFFECT_OUTPUT_CRYSTAL, &rows::EFFECT_STORAGE_CRYSTAL};
    default:
        return {};
    }
}

} // namespace Proto
