/*
 * Turns a camp or position id into its name by passing the table row's name key to lanStr; mayLack
 * admits ids without a row, for which COMMON_EMPTY_STR is the key.
 */
#include "features/league_war/CampLookups.h"

#include "tables/RowLookup.h"
#include "tables/camp.h"
#include "ui/utils/UIUtils.h"

namespace kt {

std::string getCampName(int32_t forceId) {
    const auto* row = Proto::findRow<Proto::force_proto>(forceId, Proto::mayLack);
    return UIUtils::lanStr(row ? row->name_key.str() : std::string("COMMON_EMPTY_STR"));
}

std::string getCampPositionName(int32_t position) {
    const auto* row = Proto::findRow<Proto::force_pos_proto>(position, Proto::mayLack);
    return UIUtils::lanStr(row ? row->name_key.str() : std::string("COMMON_EMPTY_STR"));
}

} // namespace kt
