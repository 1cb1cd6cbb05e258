#pragma once
// Prices of repeated purchases: row "n" of times_price_proto prices the n-th purchase, row "0"
// every purchase past the numbered rows. Every reader takes its row through here.
#include "tables/pack_price_title.h"

#include <cstdint>

namespace Proto {

// The row that prices purchase `n`: row n, or row "0" where n has none. None, logged, when row "0"
// is missing too; the reader logs what it does without a price.
const times_price_protoItem* timesPriceRow(int64_t n);

} // namespace Proto
