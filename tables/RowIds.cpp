/*
 * Reads a row id with decimalId and logs each failure, including digits too large for 32 bits,
 * like 2147483648.
 */
#include "tables/RowIds.h"

#include "core/log/LoggerHelper.h"

namespace Proto::detail {

std::optional<int32_t> decimalRowId(std::string_view table, std::string_view id) {
    const auto v = decimalId(id);
    if (!v) {
        kt::LoggerHelper::ErrorF("{}: row id '{}' is no number; the row is skipped", table, id);
    }
    return v;
}

} // namespace Proto::detail
