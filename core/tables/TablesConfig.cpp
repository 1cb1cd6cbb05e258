/*
 * Matches a name exactly, case included, by scanning the registry linearly.
 */
#include "core/tables/TablesConfig.h"

#include <algorithm>

namespace Proto {

bool TablesConfig::isTableName(std::string_view name) {
    return std::find(tableNames.begin(), tableNames.end(), name) != tableNames.end();
}

} // namespace Proto
