#pragma once
// The rights of the positions a position table holds (a league's, a guild's): each row lists the
// operations its holders may apply and an order, a smaller order commanding a larger one. A
// position without a row holds no rights.
#include "tables/RowIds.h"
#include "tables/RowLookup.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

namespace Proto {

// `Rights` is the row's list of operations.
template <class Table, class Row, auto Rights> struct PositionRights {
    static const Row* row(int32_t position) { return findRow<Table>(position, "that position holds no rights"); }
    static bool lists(const Row& r, int32_t operation) {
        const auto& ops = r.*Rights;
        return std::find(ops.begin(), ops.end(), operation) != ops.end();
    }
    static bool has(int32_t position, int32_t operation) {
        const Row* r = row(position);
        return r && lists(*r, operation);
    }
    // Whether a holder of `own` may apply the operation to a holder of `target`: the holder of
    // `top` on anyone, any other only on a strictly larger order.
    static bool over(int32_t own, int32_t target, int32_t operation, int32_t top) {
        const Row* mine = row(own);
        if (!mine || !lists(*mine, operation)) {
            return false;
        }
        if (own == top) {
            return true;
        }
        const Row* theirs = row(target);
        return theirs && mine->order < theirs->order;
    }
    // The positions whose rows list the operation, in file order.
    static std::vector<int32_t> with(int32_t operation) {
        std::vector<int32_t> out;
        Table::Instance().ListItem([&](const Row& r) {
            if (!lists(r, operation)) {
                return;
            }
            if (const auto id = decimalRowId<Table>(r.id)) {
                out.push_back(*id);
            }
        });
        return out;
    }
    static std::optional<int32_t> orderOf(int32_t position) {
        const Row* r = row(position);
        return r ? std::optional<int32_t>(r->order) : std::nullopt;
    }
};

} // namespace Proto
