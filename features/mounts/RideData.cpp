/*
 * Holds the player's mounts and the two prototype lists of the collection, and answers questions
 * about them. Server messages fill and change the lists; lookups walk the mounts in the order they
 * were added and stop at the first matching id. The advance and awakening queries share one test
 * for mounts that may be used up, and the advance query then sorts what is left by cost. Collected
 * and prompted prototypes are kept apart, so one can be collected and still be prompted as new.
 */
#include "features/mounts/RideData.h"

#include "core/log/LoggerHelper.h"
#include "defs/AttrKeyDefine.h"
#include "features/heroes/HeroOrder.h"
#include "features/mounts/RideUtil.h"
#include "features/recruiting/NewBarData.h"
#include "features/recruiting/NewBarHeroLists.h"
#include "protocol/mount.h"
#include "tables/servant_hero.h"

#include <algorithm>

namespace kt {

using A = AttrKeyDefine;

namespace {
// Lowest level, then the fewest stones returned beyond the sell price, then the newest (largest id).
const RoleOrder& costOrder() {
    // The flag is true for descending order. Of mounts at level 1 returning 20 stones, level 1
    // returning 0 and level 5 returning 0, the second comes first, then the first, then the third.
    // The list is static, so the pointer handed to the sort stays valid.
    static const RoleOrder order{
        {[](const World::BaseData& d) { return roleAttr(d, A::ATTR_LEVEL); }, false},
        {[](const World::BaseData& d) -> int64_t { return RideUtil::getRideAsCostTurnBackStone(d); }, false},
        {[](const World::BaseData& d) { return roleAttr(d, A::ATTR_ID); }, true}};
    return order;
}

bool contains(const std::vector<int32_t>& list, int32_t id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

// Ridden, advanced, awakened or super-awakened mounts are ruled out. The level is not tested, so a
// levelled mount can still be a material; costOrder just puts it later.
bool untouched(const World::BaseData& d) {
    return d.getValueInt32(A::ATTR_RIDE) == 0 && d.getValueInt32(A::ATTR_UPGRADE_LEVEL) == 0 &&
           d.getValueInt32(A::ATTR_WEAK) == 0 && d.getValueInt32(A::ATTR_SUPER_WEAK) == 0;
}
} // namespace

void RideData::initData(const qz_net::horse_init_s2c& msg) {
    // The message replaces the whole list; without clearing, a second one would double every
    // mount.
    p_rideDatas.clear();
    addRideDatas(msg.horses);
}

// The id is not looked up first, so callers must add a mount only once: lookup and deletion both
// stop at the first match.
RideVoPtr RideData::addRideData(const qz_net::horse& horsedata) {
    auto vo = std::make_shared<RideVo>();
    vo->initData(horsedata);
    p_rideDatas.push_back(vo);
    return vo;
}

void RideData::addRideDatas(const std::vector<qz_net::horse>& horsedata) {
    for (const qz_net::horse& h : horsedata) {
        addRideData(h);
    }
}

RideVoPtr RideData::deleteRideData(int64_t horseid) {
    auto it = std::find_if(p_rideDatas.begin(), p_rideDatas.end(),
                           [horseid](const RideVoPtr& r) { return r->p_horseid == horseid; });
    if (it == p_rideDatas.end()) {
        return nullptr;
    }
    // Copied before the erase, which invalidates the iterator; the returned pointer keeps the
    // removed mount alive for the caller. An unknown id gives null and changes nothing.
    RideVoPtr gone = *it;
    p_rideDatas.erase(it);
    return gone;
}

void RideData::deleteRideDatas(const std::vector<int64_t>& horseids) {
    for (int64_t id : horseids) {
        deleteRideData(id);
    }
}

// A change for a mount that isn't held is dropped silently, as in the two skill updates below.
void RideData::updataRideAttrData(int64_t horseid, const std::vector<qz_net::kvobject>& changed_attrs) {
    if (RideVoPtr r = getOneRideData(horseid)) {
        r->updataRideAttrData(changed_attrs);
    }
}

void RideData::updataRideSkillData(int64_t horseid, const qz_net::horse_skill& skilldata) {
    if (RideVoPtr r = getOneRideData(horseid)) {
        r->updataRideSkillData(skilldata);
    }
}

void RideData::updateRideSkills(int64_t horseId, const std::vector<qz_net::horse_skill>& skills) {
    if (RideVoPtr r = getOneRideData(horseId)) {
        for (const qz_net::horse_skill& s : skills) {
            r->updataRideSkillData(s);
        }
    }
}

// Replaces both lists, unlike addCollectprotoid, which appends to the collected one.
void RideData::initCollectData(const qz_net::horse_collect_init_s2c& msg) {
    p_collect_protoids = msg.collect_protoids;
    p_prompt_protoids = msg.prompt_protoids;
}

void RideData::addCollectprotoid(const std::vector<int32_t>& protoids) {
    p_collect_protoids.insert(p_collect_protoids.end(), protoids.begin(), protoids.end());
}

// Ids that are not prompted are skipped. The collected list stays as it is, so the mount loses
// only its mark as new.
void RideData::deletePromptprotoid(const std::vector<int32_t>& protoids) {
    for (int32_t id : protoids) {
        auto it = std::find(p_prompt_protoids.begin(), p_prompt_protoids.end(), id);
        if (it != p_prompt_protoids.end()) {
            p_prompt_protoids.erase(it);
        }
    }
}

RideBags RideData::getAllRideBaseData() const {
    RideBags out;
    out.reserve(p_rideDatas.size());
    for (const RideVoPtr& r : p_rideDatas) {
        out.push_back(r->p_horseData);
    }
    return out;
}

RideVoPtr RideData::getOneRideData(int64_t rideId) const {
    for (const RideVoPtr& r : p_rideDatas) {
        if (r->p_horseid == rideId) {
            return r;
        }
    }
    return nullptr;
}

std::vector<RideSkillVoPtr> RideData::getRideSkillDatas(int64_t rideId) const {
    RideVoPtr r = getOneRideData(rideId);
    return r ? r->getAllSkillDatas() : std::vector<RideSkillVoPtr>{};
}

// Needs a record in every held mount. For mount 7 of prototype 100, with untouched 8 of prototype
// 100, ridden 9 of prototype 100 and untouched 10 of prototype 200, the result is 8 alone. The id
// test keeps a mount from being its own material.
std::vector<RideVoPtr> RideData::materialsOf(const World::BaseData& ride) const {
    const int64_t id = ride.getValueInt64(A::ATTR_ID);
    const int32_t proto = ride.getValueInt32(A::ATTR_PROTOID);
    std::vector<RideVoPtr> out;
    for (const RideVoPtr& r : p_rideDatas) {
        const World::BaseData& d = *r->p_horseData;
        if (d.getValueInt64(A::ATTR_ID) != id && d.getValueInt32(A::ATTR_PROTOID) == proto && untouched(d)) {
            out.push_back(r);
        }
    }
    return out;
}

int32_t RideData::getCanAdvanceCount(const World::BaseData& ride) const {
    return static_cast<int32_t>(materialsOf(ride).size());
}

int RideData::ComparewithCost(const World::BaseDataPtr& one, const World::BaseDataPtr& two) {
    return compareByOrder(one.get(), two.get(), costOrder());
}

// Picks the single cheapest material, or null when there is none. The sort works on a separate
// list, so the order of the held mounts doesn't change.
World::BaseDataPtr RideData::getAdvanceCostData(const World::BaseData& ride) const {
    std::vector<RideVoPtr> materials = materialsOf(ride);
    if (materials.empty()) {
        return nullptr;
    }
    RideBags bags;
    for (const RideVoPtr& r : materials) {
        bags.push_back(r->p_horseData);
    }
    std::sort(bags.begin(), bags.end(), RoleOrderLess{&costOrder()});
    return bags.front();
}

// Unlike materialsOf, this asks for the same star grade and not the same prototype. The result
// keeps the order of the held mounts and is empty when none fits.
RideBags RideData::getCanAwakeRideDatas(const World::BaseData& ride) const {
    const int64_t id = ride.getValueInt64(A::ATTR_ID);
    const int32_t star = NewBarHeroLists::starOf(ride);
    RideBags out;
    for (const RideVoPtr& r : p_rideDatas) {
        const World::BaseData& d = *r->p_horseData;
        if (d.getValueInt64(A::ATTR_ID) != id && untouched(d) && NewBarHeroLists::starOf(d) == star) {
            out.push_back(r->p_horseData);
        }
    }
    return out;
}

// Returns the first mount whose ride value is 1, or null when none is ridden.
World::BaseDataPtr RideData::getCurrentRideData() const {
    for (const RideVoPtr& r : p_rideDatas) {
        if (r->p_horseData->getValueInt32(A::ATTR_RIDE) == 1) {
            return r->p_horseData;
        }
    }
    return nullptr;
}

OrderedMap<int32_t, int32_t> RideData::GetAddAttrs() const {
    return collectionBonusOf(p_collect_protoids);
}

bool RideData::GetIsHadCollected(int32_t protoId) const {
    return contains(p_collect_protoids, protoId);
}

// Looks at the prompted prototypes only; collected ones that are no longer prompted don't count.
bool RideData::GetIsHaveNewProtoByStar(int32_t star) const {
    return hasProtoOfStar(p_prompt_protoids, star);
}

bool RideData::GetIsNewRideProto(int32_t protoId) const {
    return contains(p_prompt_protoids, protoId);
}

} // namespace kt
