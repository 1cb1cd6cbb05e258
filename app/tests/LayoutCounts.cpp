// The rows windows place by code outside a list, one entry per place (see LayoutCounts.h).
#include "app/tests/LayoutCounts.h"

namespace kt::testing {

const std::vector<PlacedRows>& placedRows() {
    static const std::vector<PlacedRows> rows = {};
    return rows;
}

} // namespace kt::testing
