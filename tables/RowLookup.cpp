#include "tables/RowLookup.h"

#include <fmt/format.h>

namespace Proto {

std::string RowKey::text() const {
    if (const auto* n = std::get_if<int64_t>(&m_key)) {
        return fmt::format("{}", *n);
    }
    return std::string(std::get<std::string_view>(m_key));
}

void logMissingRow(std::string_view table, const RowKey& key, std::string_view what, kt::SourceLocation loc) {
    if (!kt::LoggerHelper::isEnabled(kt::LogLevel::ERROR)) {
        return;
    }
    if (what.empty()) {
        kt::LoggerHelper::Error(fmt::format("{} has no row {}", table, key.text()), false, loc);
    } else {
        // A note in brackets follows the id as it stands; any other text after a semicolon.
        const char* sep = what.front() == '(' ? " " : "; ";
        kt::LoggerHelper::Error(fmt::format("{} has no row {}{}{}", table, key.text(), sep, what), false, loc);
    }
}

} // namespace Proto
