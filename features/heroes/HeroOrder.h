#pragma once
// The orders of hero and mount lists. A list order is a sequence of keys, each ascending or
// descending, closed by the record id ascending; records with equal ids compare equal, so the
// order is a strict weak order whatever the data (table-only records share the proto id as id).
// The same record compares equal to itself; a missing record sorts after every present one.
#include "world/data/BaseData.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace kt {

struct RoleOrderKey {
    std::function<int64_t(const World::BaseData&)> value;
    bool descending = false;
};
using RoleOrder = std::vector<RoleOrderKey>;

// −1 when a goes before b, 1 when after, 0 when neither (the same id, or both missing).
int32_t compareByOrder(const World::BaseData* a, const World::BaseData* b, const RoleOrder& order);

// A strict "goes before" of an order, for std::sort and std::stable_sort.
struct RoleOrderLess {
    const RoleOrder* order;
    bool operator()(const World::BaseDataPtr& a, const World::BaseDataPtr& b) const {
        return compareByOrder(a.get(), b.get(), *order) < 0;
    }
};

// An attribute of a record as a 64-bit number; 0 when absent or not a number (logged).
int64_t roleAttr(const World::BaseData& data, int32_t key);
// The star of the record's hero kind (`servant_hero_proto` by its proto id); 0 without a row.
int32_t protoStar(const World::BaseData& data);

// The hero order: kind ascending (the lord first, heroes, then mounts), line-up heroes first,
// advance level, star, level and proto id descending, id ascending. `inLineUp` answers whether a
// hero id stands in the line-up.
RoleOrder heroOrder(std::function<bool(int64_t heroId)> inLineUp);
// The hero order with the line-up of the item feature's line-up hook.
const RoleOrder& heroOrder();
int32_t heroCompare(const World::BaseData* a, const World::BaseData* b);
// Sorts in the hero order.
void sortByHeroOrder(std::vector<World::BaseDataPtr>& list);

} // namespace kt
