#include "core/tables/TablesConfig.h"

#include <algorithm>

namespace Proto {

bool TablesConfig::isTableName(std::string_view name) {
    return std::find(tableNames.begin(), tableNames.end(), name) != tableNames.end();
}

TableServices TableServices::standIns() {
    TableServices s;
    s.getTable = [](const std::string&) -> Iproto* { return nullptr; };
    s.createTable = [](std::string_view) -> std::unique_ptr<Iproto> { return nullptr; };
    s.languageOpenFlag = [](int32_t) -> std::optional<int32_t> { return std::nullopt; };
    return s;
}

} // namespace Proto
