#pragma once
// Every generated table class, and the set-up that lets the table loader create tables by name.
#include "tables/TableFrame.h"

#include <memory>
#include <string_view>
#include <vector>

namespace Proto {

// Every generated table, grouped by schema file.
const std::vector<TableEntry>& allTables();
// A new, empty object of the named table's class; none for a name without a class.
std::unique_ptr<Iproto> createTableByName(std::string_view name);
// Installs the constructor lookup and the language-table lookup as Services<TableServices>.
// Called once at set-up, before the table loader runs.
void installTables();

} // namespace Proto
