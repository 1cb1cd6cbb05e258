#pragma once
// One mount and its skill slots: the player's own mounts in the mount store, another player's
// mount from an inspected profile, and mounts known only from the tables. The record owns its bag
// and its skill slots; lists handed out share them, so a holder sees later changes.
#include "world/data/BaseData.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace qz_net {
class kvobject;
struct horse;
struct horse_skill;
} // namespace qz_net

namespace kt {

class RideSkillVo {
public:
    int32_t p_index = 0;
    int32_t p_level = 0;

    void initData(const qz_net::horse_skill& skill);
    // The level only.
    void updateData(const qz_net::horse_skill& skill);
};

using RideSkillVoPtr = std::shared_ptr<RideSkillVo>;

class RideVo {
public:
    int64_t p_horseid = 0;
    World::BaseDataPtr p_horseData = std::make_shared<World::BaseData>();
    std::vector<RideSkillVoPtr> p_skills;

    // From the server record: id, attributes in message order (quietly), kind 3 whatever the server
    // sent, and the skill slots in message order.
    void initData(const qz_net::horse& horsedata);
    // Each change in message order: the bag's listeners, then the mount manager's relay.
    void updataRideAttrData(const std::vector<qz_net::kvobject>& changed_attrs);
    // The first slot with the same number takes the level; no slot is added.
    void updataRideSkillData(const qz_net::horse_skill& skilldata);
    std::vector<RideSkillVoPtr> getAllSkillDatas() const { return p_skills; }
    bool getIsUnLockSkillByIndex(int32_t index) const;
};

using RideVoPtr = std::shared_ptr<RideVo>;

} // namespace kt
