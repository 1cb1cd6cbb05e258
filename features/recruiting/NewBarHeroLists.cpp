/*
 * Builds the hero lists by one path: build() drops missing records, lords and line-up heroes and
 * applies the list's own filter, then the result is sorted by one of two key orders. The transfer
 * lists are sorted ascending and then reversed. The prototype functions work on the hero table
 * instead of the roster and use Compare for their order.
 */
#include "features/recruiting/NewBarHeroLists.h"

#include "defs/AttrKeyDefine.h"
#include "defs/CreatureDefine.h"
#include "defs/RoleUtil.h"
#include "features/heroes/HeroOrder.h"
#include "tables/RowIds.h"
#include "tables/RowLookup.h"
#include "tables/servant_hero.h"

#include <algorithm>
#include <charconv>
#include <string>

namespace kt {

using A = AttrKeyDefine;

namespace {

constexpr int32_t SIX_STARS = 6;

// The lambda captures the key by value, because it is kept in the static orders long after this
// call has returned.
RoleOrderKey ascending(int32_t key) {
    return {[key](const World::BaseData& d) { return roleAttr(d, key); }, false};
}

RoleOrderKey starAscending() {
    return {[](const World::BaseData& d) -> int64_t { return protoStar(d); }, false};
}

// Star, advance level, level, proto id.
const RoleOrder& sellOrder() {
    // Built on the first call and kept for the whole run, so the pointer sortBy hands to
    // RoleOrderLess stays valid.
    static const RoleOrder order{starAscending(), ascending(A::ATTR_UPGRADE_LEVEL), ascending(A::ATTR_LEVEL),
                                 ascending(A::ATTR_PROTOID)};
    return order;
}

// Star, level, advance level.
const RoleOrder& transferOrder() {
    static const RoleOrder order{starAscending(), ascending(A::ATTR_LEVEL), ascending(A::ATTR_UPGRADE_LEVEL)};
    return order;
}

bool isLord(const World::BaseData& d) {
    return d.getValueInt32(A::ATTR_HERO_TYPE) == CreatureDefine::HEROTYPE_LORD;
}

// The roster's records off the line-up (the lord is always in it) that pass `keep`, in order.
HeroRecords build(const HeroListSource& src, const std::function<bool(const World::BaseData&)>& keep) {
    HeroRecords out;
    for (const World::BaseDataPtr& r : src.roster) {
        // The null test must come first, as isLord takes a reference.
        if (!r || isLord(*r)) {
            continue;
        }
        const int64_t id = r->getValueInt64(A::ATTR_ID);
        // Without an inLineUp function no hero counts as lined up; calling an empty std::function
        // would throw. `keep` runs last, so its table lookups are spent only on heroes still in
        // question.
        if ((src.inLineUp && src.inLineUp(id)) || !keep(*r)) {
            continue;
        }
        out.push_back(r);
    }
    return out;
}

void sortBy(HeroRecords& list, const RoleOrder& order) {
    std::sort(list.begin(), list.end(), RoleOrderLess{&order});
}

// Highest star, level and advance first.
void sortForTransfer(HeroRecords& list) {
    sortBy(list, transferOrder());
    // Reversing also turns the closing id round: among equal heroes the larger id comes first.
    // build() has dropped missing records, so none can move to the front.
    std::reverse(list.begin(), list.end());
}

} // namespace

int32_t NewBarHeroLists::starOfProto(int32_t protoId) {
    const auto* row = Proto::findRow<Proto::servant_hero_proto>(protoId, "the hero counts as 0 stars");
    if (!row) {
        return 0;
    }
    return row->star;
}

int32_t NewBarHeroLists::starOf(const World::BaseData& data) {
    return protoStar(data);
}

int NewBarHeroLists::CompareFunc(const World::BaseDataPtr& a, const World::BaseDataPtr& b) {
    return compareByOrder(a.get(), b.get(), sellOrder());
}

int NewBarHeroLists::CompareFuncForTransfer(const World::BaseDataPtr& a, const World::BaseDataPtr& b) {
    return compareByOrder(a.get(), b.get(), transferOrder());
}

// A negative result puts protoA first: 6 stars against 5 gives -1, and with equal stars id 20 goes
// before id 10. A prototype without a row sorts as 0 stars, behind the starred ones.
int NewBarHeroLists::Compare(int32_t protoA, int32_t protoB) {
    const int32_t sa = starOfProto(protoA);
    const int32_t sb = starOfProto(protoB);
    if (sa != sb) {
        return sa > sb ? -1 : 1;
    }
    return protoA == protoB ? 0 : (protoA > protoB ? -1 : 1);
}

HeroRecords NewBarHeroLists::GetAllCansellHero(const HeroListSource& src) {
    HeroRecords list = build(src, [](const World::BaseData&) { return true; });
    sortBy(list, sellOrder());
    return list;
}

HeroRecords NewBarHeroLists::GetAllCanLevelUpRideHeros(const HeroListSource& src, const World::BaseData& ride) {
    const auto* rideRow = Proto::findRow<Proto::servant_hero_proto>(ride.getValueInt32(A::ATTR_PROTOID),
                                                                    "the mount is offered no heroes");
    // Without the mount's row there is no star to match, so the list is empty rather than filled
    // with 0-star heroes.
    if (!rideRow) {
        return {};
    }
    const int32_t star = rideRow->star;
    HeroRecords list = build(src, [star](const World::BaseData& d) {
        return d.getValueInt32(A::ATTR_UPGRADE_LEVEL) == 0 && starOf(d) == star;
    });
    sortBy(list, sellOrder());
    return list;
}

HeroRecords NewBarHeroLists::GetAllCanUnPackHeros(const HeroListSource& src) {
    HeroRecords list = build(src, [](const World::BaseData& d) {
        const int32_t advance = d.getValueInt32(A::ATTR_UPGRADE_LEVEL);
        if (advance <= 0) {
            return false;
        }
        // The limit is asked per prototype, with the id as text, and only for advanced heroes.
        // With a limit of 3, advance level 4 passes and 3 does not.
        const int32_t limit = Services<RoleServices>::call("heroes", &RoleServices::getUnpackLimitLevel,
                                                           std::to_string(d.getValueInt32(A::ATTR_PROTOID)));
        return advance > limit;
    });
    sortBy(list, sellOrder());
    return list;
}

HeroRecords NewBarHeroLists::GetAllCanExchangeHeros(const HeroListSource& src) {
    // Capturing src by reference is sound because build() has finished with the filter before this
    // method returns. Without a hadBoughtAttr function no hero counts as having bought attributes.
    HeroRecords list = build(src, [&src](const World::BaseData& d) {
        return d.getValueInt32(A::ATTR_UPGRADE_LEVEL) == 0 && starOf(d) == SIX_STARS &&
               !(src.hadBoughtAttr && src.hadBoughtAttr(d.getValueInt64(A::ATTR_ID)));
    });
    sortBy(list, sellOrder());
    return list;
}

HeroRecords NewBarHeroLists::GetAllCanDirectTransferData(const HeroListSource& src) {
    HeroRecords list = build(src, [](const World::BaseData& d) {
        const auto* row = Proto::findRow<Proto::servant_hero_proto>(d.getValueInt32(A::ATTR_PROTOID), Proto::mayLack);
        // The row is tested before its fields are read, so a hero without one drops out.
        return row && row->star == SIX_STARS && row->fromtype == 0 && row->special_weight > 0;
    });
    sortForTransfer(list);
    return list;
}

HeroRecords NewBarHeroLists::GetAllUnBattleHerosExpectOne(const HeroListSource& src,
                                                          const std::vector<int64_t>* exclude) {
    // A null pointer gives no heroes at all, while an empty vector excludes nobody and gives every
    // hero build() lets through.
    if (!exclude) {
        return {};
    }
    HeroRecords list = build(src, [exclude](const World::BaseData& d) {
        return std::find(exclude->begin(), exclude->end(), d.getValueInt64(A::ATTR_ID)) == exclude->end();
    });
    sortForTransfer(list);
    return list;
}

std::vector<int32_t> NewBarHeroLists::getShownProtoIds(int32_t type) {
    std::vector<int32_t> ids;
    Proto::servant_hero_proto::Instance().ListItem([&](const Proto::servant_hero_protoItem& r) {
        if (r.isshow != 1 || r.herotype != type) {
            return;
        }
        const auto number = Proto::decimalRowId<Proto::servant_hero_proto>(r.id);
        // A row whose id yields no number is left out, since callers work with numeric ids.
        if (!number) {
            return;
        }
        const int32_t id = *number;
        ids.push_back(id);
    });
    std::sort(ids.begin(), ids.end(), [](int32_t a, int32_t b) { return Compare(a, b) < 0; });
    return ids;
}

int32_t NewBarHeroLists::getNextProtoId(int32_t protoId, bool forward, int32_t type) {
    const std::vector<int32_t> ids = getShownProtoIds(type);
    if (ids.empty()) {
        return 0;
    }
    auto it = std::find(ids.begin(), ids.end(), protoId);
    // With ids {30, 20, 10}, forward from 30 gives 20 and forward from 10 gives 0; backward from
    // 30 gives 0. An unknown id is treated like 30, so forward skips the first entry and gives 20.
    const size_t pos = it == ids.end() ? 0 : static_cast<size_t>(it - ids.begin());
    if (forward) {
        return pos + 1 >= ids.size() ? 0 : ids[pos + 1];
    }
    return pos == 0 ? 0 : ids[pos - 1];
}

} // namespace kt
