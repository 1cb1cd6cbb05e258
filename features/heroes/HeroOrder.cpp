/*
 * Ranks hero records by a list of keys, each ascending or descending. heroOrder builds the list,
 * compareByOrder walks it to the first difference, and sorting and single comparisons both go
 * through it, so they agree.
 */
#include "features/heroes/HeroOrder.h"

#include "core/log/LoggerHelper.h"
#include "defs/AttrKeyDefine.h"
#include "features/items/ItemServices.h"
#include "tables/RowLookup.h"
#include "tables/servant_hero.h"

#include <algorithm>

namespace kt {

using A = AttrKeyDefine;

// An unreadable attribute counts as 0, so a comparison never throws in the middle of a sort.
int64_t roleAttr(const World::BaseData& data, int32_t key) {
    try {
        return data.getValueInt64(key);
    } catch (const World::ConvertError& e) {
        LoggerHelper::ErrorF("hero record: attribute {} is not a number: {}", key, e.what());
        return 0;
    }
}

int32_t protoStar(const World::BaseData& data) {
    const int64_t proto = roleAttr(data, A::ATTR_PROTOID);
    const auto* row = Proto::findRow<Proto::servant_hero_proto>(proto, Proto::mayLack);
    return row ? row->star : 0;
}

int32_t compareByOrder(const World::BaseData* a, const World::BaseData* b, const RoleOrder& order) {
    if (a == b) {
        return 0;
    }
    // A missing record goes last, so that the order stays strict with holes in a list.
    if (!a || !b) {
        return a ? -1 : 1;
    }
    for (const RoleOrderKey& key : order) {
        const int64_t va = key.value(*a);
        const int64_t vb = key.value(*b);
        if (va != vb) {
            // The inequality flips the result for descending keys. Levels 30 and 20, descending:
            // va < vb is false, which differs from true, so −1 puts the 30 first.
            return (va < vb) != key.descending ? -1 : 1;
        }
    }
    // The id settles full ties, so two different heroes keep a definite order.
    const int64_t ia = roleAttr(*a, A::ATTR_ID);
    const int64_t ib = roleAttr(*b, A::ATTR_ID);
    if (ia == ib) {
        return 0;
    }
    return ia < ib ? -1 : 1;
}

RoleOrder heroOrder(std::function<bool(int64_t heroId)> inLineUp) {
    auto attr = [](int32_t key) { return [key](const World::BaseData& d) { return roleAttr(d, key); }; };
    RoleOrder order;
    order.push_back({attr(A::ATTR_HERO_TYPE), false});
    order.push_back({[inLineUp = std::move(inLineUp)](const World::BaseData& d) -> int64_t {
                         // Heroes in the line-up get 0 and so come first. Without a function
                         // everyone gets 1 and the key decides nothing.
                         return inLineUp && inLineUp(roleAttr(d, A::ATTR_ID)) ? 0 : 1;
                     },
                     false});
    order.push_back({attr(A::ATTR_UPGRADE_LEVEL), true});
    order.push_back({[](const World::BaseData& d) -> int64_t { return protoStar(d); }, true});
    order.push_back({attr(A::ATTR_LEVEL), true});
    order.push_back({attr(A::ATTR_PROTOID), true});
    return order;
}

const RoleOrder& heroOrder() {
    // The key list is built once, but the line-up is asked at each comparison, so it must not
    // change during a sort.
    static const RoleOrder order =
        heroOrder([](int64_t id) { return ItemHooks::callOr("line-up", &ItemServices::isInBattleRole, false, id); });
    return order;
}

int32_t heroCompare(const World::BaseData* a, const World::BaseData* b) {
    return compareByOrder(a, b, heroOrder());
}

void sortByHeroOrder(std::vector<World::BaseDataPtr>& list) {
    std::sort(list.begin(), list.end(), RoleOrderLess{&heroOrder()});
}

} // namespace kt
