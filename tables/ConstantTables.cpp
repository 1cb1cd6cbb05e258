/*
 * Logs a constant row whose value list is too short, and formats nothing when errors are not
 * logged.
 */
#include "tables/ConstantTables.h"

#include "core/log/LoggerHelper.h"

#include <fmt/format.h>

namespace Proto {

void logShortConstantList(std::string_view table, const RowKey& key, size_t index, std::string_view what,
                          kt::SourceLocation loc) {
    if (!kt::LoggerHelper::isEnabled(kt::LogLevel::ERROR)) {
        return;
    }
    std::string line = fmt::format("{} row {} has no value {}", table, key.text(), index);
    if (!what.empty()) {
        // A note in brackets follows a space, any other a semicolon.
        line += fmt::format("{}{}", what.front() == '(' ? " " : "; ", what);
    }
    kt::LoggerHelper::Error(line, false, loc);
}

} // namespace Proto
