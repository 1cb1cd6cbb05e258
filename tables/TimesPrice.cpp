#include "tables/TimesPrice.h"

namespace Proto {

const times_price_protoItem* timesPriceRow(int64_t n) {
    const auto& table = times_price_proto::Instance();
    if (const auto* row = table.Find(n)) {
        return row;
    }
    return table.Find(int64_t{0});
}

} // namespace Proto
