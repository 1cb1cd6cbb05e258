#include "tables/FixedRows.h"

#include "defs/BuildingDefine.h"
#include "tables/AllTables.h"

#include <array>

namespace Proto {
namespace {

// Each entry's table is named as its class names itself.
#define KT_FIXED_ROW_CHECK(name, table, key, values, reader)                                                           \
    static_assert(table::kName == #table, "the list names " #table " by another name");
KT_FIXED_ROWS(KT_FIXED_ROW_CHECK)
#undef KT_FIXED_ROW_CHECK

#define KT_FIXED_ROW_ENTRY(name, table, key, values, reader) FixedRowEntry{table::kName, key, values, reader},
constexpr std::array kEntries = {KT_FIXED_ROWS(KT_FIXED_ROW_ENTRY)};
#undef KT_FIXED_ROW_ENTRY

} // namespace

std::span<const FixedRowEntry> allFixedRows() {
    return kEntries;
}

ResourceEffectRows resourceEffectRows(int32_t buildingType) {
    using BT = kt::BuildingDefine::BuildingType;
    namespace rows = fixed_rows;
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
