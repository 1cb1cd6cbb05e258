/*
 * Turns table names into empty table objects through a name index built once from allTables(), and
 * hands the loader that lookup together with a language flag read from a table row.
 */
#include "tables/TableRegistry.h"

#include "core/tables/TablesConfig.h"
#include "tables/RowLookup.h"
#include "tables/language.h"

#include <unordered_map>

namespace Proto {

std::unique_ptr<Iproto> createTableByName(std::string_view name) {
    static const auto byName = [] {
        std::unordered_map<std::string_view, const TableEntry*> m;
        for (const auto& e : allTables()) {
            // Keys view the descriptors' own names; emplace keeps the first entry if a name
            // repeats.
            m.emplace(e.desc->name, &e);
        }
        return m;
    }();
    if (auto it = byName.find(name); it != byName.end()) {
        return it->second->create();
    }
    return nullptr;
}

void installTables() {
    auto& tables = kt::Services<TableServices>::get();
    tables.createTable = [](std::string_view name) { return createTableByName(name); };
    tables.languageOpenFlag = [](int32_t lan) -> std::optional<int32_t> {
        const auto* row = findRow<mutil_language_setting>(lan, mayLack);
        // No row gives nullopt, distinct from a stored 0.
        if (row == nullptr) {
            return std::nullopt;
        }
        return row->isopen;
    };
}

} // namespace Proto
