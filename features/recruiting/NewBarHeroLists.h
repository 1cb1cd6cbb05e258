#pragma once
// The hero lists the tavern offers other features for choosing heroes to give up (selling,
// feeding a mount, unpacking, exchange, transfer), and the stepping through the shown hero or mount
// prototypes of the information windows. Each list is a fresh list of the roster's records (the
// records themselves are shared) that pass its filter, in a fixed order. Heroes in the line-up,
// and the lord, are never in a list.
//
// The orders are the roster's: keys in turn, closed by the id, records with equal ids equal and a
// missing record last, so any sort of them is well defined. A record whose hero row is missing
// counts as 0 stars.
#include "world/data/BaseData.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace kt {

using HeroRecords = std::vector<World::BaseDataPtr>;

// What a list is built from: the roster in its order, and the roster's own questions.
struct HeroListSource {
    HeroRecords roster;
    std::function<bool(int64_t heroId)> inLineUp;
    std::function<bool(int64_t heroId)> hadBoughtAttr;
};

class NewBarHeroLists {
public:
    NewBarHeroLists() = delete;

    // The `star` of the record's hero row (attribute 3014); 0 without a row (the second logged).
    static int32_t starOf(const World::BaseData& data);
    static int32_t starOfProto(int32_t protoId);

    // -1, 0 or 1. Star, advance level, level, proto id, id, all ascending.
    static int CompareFunc(const World::BaseDataPtr& a, const World::BaseDataPtr& b);
    // Star, level, advance level, ascending; then the id, so distinct heroes never tie.
    static int CompareFuncForTransfer(const World::BaseDataPtr& a, const World::BaseDataPtr& b);
    // Prototype ids: more stars first, then the larger id first.
    static int Compare(int32_t protoA, int32_t protoB);

    static HeroRecords GetAllCansellHero(const HeroListSource& src);
    // Unadvanced heroes of the mount's star (the mount's own hero row, by its attribute 3014).
    static HeroRecords GetAllCanLevelUpRideHeros(const HeroListSource& src, const World::BaseData& ride);
    static HeroRecords GetAllCanUnPackHeros(const HeroListSource& src);
    static HeroRecords GetAllCanExchangeHeros(const HeroListSource& src);
    static HeroRecords GetAllCanDirectTransferData(const HeroListSource& src);
    static HeroRecords GetAllUnBattleHerosExpectOne(const HeroListSource& src, const std::vector<int64_t>* exclude);

    // The shown prototypes (isshow 1) of `type` (2 heroes, 3 mounts) in the `Compare` order.
    static std::vector<int32_t> getShownProtoIds(int32_t type);
    // The shown prototype (isshow 1) of `type` (2 heroes, 3 mounts) after or before `protoId` in
    // the `Compare` order; 0 at either end. An id not in the list stands at the first place.
    static int32_t getNextProtoId(int32_t protoId, bool forward, int32_t type);
};

} // namespace kt
