/*
 * Finds a purchase's price row by number, with one fixed row as fallback.
 */
#include "tables/TimesPrice.h"

#include "tables/FixedRows.h"

namespace Proto {

const times_price_protoItem* timesPriceRow(int64_t n) {
    const auto& table = times_price_proto::Instance();
    // Matches decimal text: 7 finds "7".
    if (const auto* row = table.Find(n)) {
        return row;
    }
    return fixed_rows::TIMES_PRICE_SHOP_REFRESH.find("no price is known past the table's rows");
}

} // namespace Proto
