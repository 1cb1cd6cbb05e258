#pragma once
// The player's mounts, in arrival order, and the mount collection: the collected prototypes (the
// same one may stand more than once) and those still to be shown as new. Only the mount manager
// changes it; every query reads it as it stands.
#include "core/OrderedMap.h"
#include "features/mounts/RideVo.h"

#include <cstdint>
#include <vector>

namespace qz_net {
struct horse_init_s2c;
struct horse_collect_init_s2c;
} // namespace qz_net

namespace kt {

using RideBags = std::vector<World::BaseDataPtr>;

class RideData {
public:
    void initData(const qz_net::horse_init_s2c& msg);
    RideVoPtr addRideData(const qz_net::horse& horsedata);
    void addRideDatas(const std::vector<qz_net::horse>& horsedata);
    RideVoPtr deleteRideData(int64_t horseid);
    void deleteRideDatas(const std::vector<int64_t>& horseids);
    // Changes for a mount the store does not hold are ignored.
    void updataRideAttrData(int64_t horseid, const std::vector<qz_net::kvobject>& changed_attrs);
    void updataRideSkillData(int64_t horseid, const qz_net::horse_skill& skilldata);
    void updateRideSkills(int64_t horseId, const std::vector<qz_net::horse_skill>& skills);
    void initCollectData(const qz_net::horse_collect_init_s2c& msg);
    void addCollectprotoid(const std::vector<int32_t>& protoids);
    void deletePromptprotoid(const std::vector<int32_t>& protoids);

    RideBags getAllRideBaseData() const;
    RideVoPtr getOneRideData(int64_t rideId) const;
    std::vector<RideSkillVoPtr> getRideSkillDatas(int64_t rideId) const;
    // Copies of the mount usable as advance material: same prototype, another id, not ridden,
    // advanced or awakened.
    int32_t getCanAdvanceCount(const World::BaseData& ride) const;
    // The material an advance spends: the lowest level, then the least invested, then the newest.
    World::BaseDataPtr getAdvanceCostData(const World::BaseData& ride) const;
    // Mounts of the same star that may be sacrificed to awaken it, in store order.
    RideBags getCanAwakeRideDatas(const World::BaseData& ride) const;
    World::BaseDataPtr getCurrentRideData() const;
    OrderedMap<int32_t, int32_t> GetAddAttrs() const;
    bool GetIsHadCollected(int32_t protoId) const;
    int32_t GetCollectNum() const { return static_cast<int32_t>(p_collect_protoids.size()); }
    bool GetIsHaveNewProtoByStar(int32_t star) const;
    bool GetIsNewRideProto(int32_t protoId) const;
    bool GetIsHaveNewRide() const { return !p_prompt_protoids.empty(); }

    const std::vector<RideVoPtr>& rides() const { return p_rideDatas; }
    const std::vector<int32_t>& collectProtoids() const { return p_collect_protoids; }
    const std::vector<int32_t>& promptProtoids() const { return p_prompt_protoids; }

    // -1, 0 or 1: level ascending, then stones returned beyond the sell price ascending, then id
    // descending; equal ids compare equal.
    static int ComparewithCost(const World::BaseDataPtr& one, const World::BaseDataPtr& two);

private:
    std::vector<RideVoPtr> materialsOf(const World::BaseData& ride) const;

    std::vector<RideVoPtr> p_rideDatas;
    std::vector<int32_t> p_collect_protoids;
    std::vector<int32_t> p_prompt_protoids;
};

} // namespace kt
