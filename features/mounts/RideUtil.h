#pragma once
// The static rules over the mount tables: skill ids per slot and add-ons per level, skill costs
// and the highest skill level, the highest mount level and how many heroes one level-up may take,
// the advance limit, a mount's model id by advance level, the star sprite of a record, whether a
// prototype is a mount, the stones a mount returns beyond its sell price, and a mount record built
// from the tables alone. Nothing is kept between calls; a missing row never stops a call (0, none,
// or the fallback stated).
#include "defs/RoleUtil.h"
#include "features/heroes/SkillManager.h"
#include "features/mounts/RideVo.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace kt {

// A mount's (or hero's) bag as the role rules read it.
class BaseDataBag final : public IAttrBag {
public:
    explicit BaseDataBag(const World::BaseData& data) : m_data(data) {}
    int32_t getValueInt32(int32_t key) const override { return m_data.getValueInt32(key); }
    int64_t getValueInt64(int32_t key) const override { return m_data.getValueInt64(key); }
    std::optional<std::string> getValueString(int32_t key) const override { return m_data.getValueString(key); }

private:
    const World::BaseData& m_data;
};

class RideUtil {
public:
    RideUtil() = delete;

    // skill_1 .. skill_4 for slots 1 to 4, skill_5 for any other slot.
    static int32_t getRideSkillId(int32_t rideprotoId, int32_t index);
    // The add-on skill ids a mount skill has gained by a level, in level order.
    static std::vector<int32_t> getRideSkillAddIds(int32_t skillid, int32_t level);
    // The skill record of a mount skill at a level, with those add-ons; level 0 or less gives the bare
    // skill.
    static SkillManager::SkillPtr getRideSkillData(int32_t skillid, int32_t level);
    // cost_1 .. cost_4 for slots 1 to 4, cost_5 for any other; 0 without the level's row.
    static int32_t getRideSkillUpCost(int32_t level, int32_t index);
    static int32_t getRideSkillMaxLevel();
    static int32_t getRideMaxSkillLevel() { return getRideSkillMaxLevel(); }
    static int32_t getRideMaxLevel(const World::BaseData& ride);
    // At most 5, fewer when fewer heroes are missing to the highest level; never below 0.
    static int32_t getRideLevelUpMaxCostCount(const World::BaseData& ride);
    static int32_t getMaxUpGrade(const World::BaseData& ride);
    static bool getIsMaxUpGrade(const World::BaseData& ride);
    static int32_t getRideResId(int32_t protoId, int32_t upgradelevel);
    static int32_t getRideResIdByBaseData(const World::BaseData& ride);
    static bool getIsRideByProtoId(int32_t protoId);
    static std::string_view getStarSpriteName(const World::BaseData& data);
    static int32_t getRideAsCostTurnBackStone(const World::BaseData& ride);
    // A mount nobody owns: id 0, the given levels and flags, the row's attributes, one level-0 slot
    // per skill of its row. The kind key stays unset, as in every table-only record.
    static RideVoPtr getProtoRideVo(int32_t protoId, int32_t advancelevel, int32_t level, int32_t awake,
                                    int32_t superawake);
};

} // namespace kt
