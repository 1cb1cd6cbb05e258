/*
 * Answers rule questions about mounts by looking up table rows and combining them with values from
 * a mount's record. The star read from the record caps both its highest level and its advance
 * level. For skills, the id found for a prototype's slot leads to one add-on per level, and these
 * go into the skill record. getProtoRideVo works the other way round: it fills a new record from
 * the tables, under the same attribute keys the other methods read.
 */
#include "features/mounts/RideUtil.h"

#include "defs/AttrKeyDefine.h"
#include "defs/CreatureDefine.h"
#include "defs/RideDefine.h"
#include "features/recruiting/NewBarHeroLists.h"
#include "features/recruiting/NewBarRoleCell.h"
#include "tables/RowLookup.h"
#include "tables/mount.h"
#include "tables/servant_hero.h"

#include <algorithm>
#include <fmt/format.h>

namespace kt {

using A = AttrKeyDefine;

namespace {

// Key of the tables that are indexed by two numbers: star 5 and level 12 give "5_12". The order
// matters, as "12_5" would name another row.
std::string pairKey(int64_t a, int64_t b) {
    return fmt::format("{}_{}", a, b);
}

// Multiplies as unsigned because signed overflow is undefined behaviour, while this wraps:
// 1073741824 times 4 gives 0.
int32_t wrapMul(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) * static_cast<uint32_t>(b));
}

} // namespace

int32_t RideUtil::getRideSkillId(int32_t rideprotoId, int32_t index) {
    const auto* row = Proto::findRow<Proto::horse_to_skill_proto>(rideprotoId, "the mount's skill slot holds no skill");
    if (!row) {
        return 0;
    }
    switch (index) {
    case 1:
        return row->skill_1;
    case 2:
        return row->skill_2;
    case 3:
        return row->skill_3;
    case 4:
        return row->skill_4;
    default:
        return row->skill_5;
    }
}

std::vector<int32_t> RideUtil::getRideSkillAddIds(int32_t skillid, int32_t level) {
    std::vector<int32_t> adds;
    // A level without a row adds nothing and the walk goes on, so the result can be shorter than
    // the level: with rows for levels 1 and 3 only, level 3 gives two ids.
    for (int32_t step = 1; step <= level; ++step) {
        if (const auto* row =
                Proto::findRow<Proto::horse_skill_develop_proto>(pairKey(skillid, step), Proto::mayLack)) {
            adds.push_back(row->addid);
        }
    }
    return adds;
}

SkillManager::SkillPtr RideUtil::getRideSkillData(int32_t skillid, int32_t level) {
    return SkillManager::createSkillData(skillid, getRideSkillAddIds(skillid, level));
}

int32_t RideUtil::getRideSkillUpCost(int32_t level, int32_t index) {
    const auto* row = Proto::findRow<Proto::horse_skill_cost_proto>(level, Proto::mayLack);
    if (!row) {
        return 0;
    }
    switch (index) {
    case 1:
        return row->cost_1;
    case 2:
        return row->cost_2;
    case 3:
        return row->cost_3;
    case 4:
        return row->cost_4;
    default:
        return row->cost_5;
    }
}

// The row count of the cost table serves as the highest level, so a row added there raises the
// limit by one.
int32_t RideUtil::getRideSkillMaxLevel() {
    return Proto::horse_skill_cost_proto::Instance().Count();
}

// Counts up from level 1 until the star has no row for the next level. With rows "5_1" to "5_60" a
// five-star mount gets 60; a gap ends the count early, and a star without rows gives 0.
int32_t RideUtil::getRideMaxLevel(const World::BaseData& ride) {
    const int32_t star = NewBarHeroLists::starOf(ride);
    const auto& table = Proto::horse_level_proto::Instance();
    // Bounded by the table's rows, so no content can make the walk run on.
    const int32_t rows = table.Count();
    int32_t level = 0;
    while (level < rows && Proto::findRow<Proto::horse_level_proto>(pairKey(star, level + 1), Proto::mayLack)) {
        ++level;
    }
    return level;
}

// Works in 64 bits so that the product and sums below can't overflow. Each hero counts as one
// point of experience.
int32_t RideUtil::getRideLevelUpMaxCostCount(const World::BaseData& ride) {
    const int64_t level = ride.getValueInt32(A::ATTR_LEVEL);
    const int64_t exp = ride.getValueInt32(A::ATTR_SELF_EXP);
    const int64_t perLevel = ride.getValueInt32(A::ATTR_SELF_UPEXP);
    const int64_t maxLevel = getRideMaxLevel(ride);
    // Whole levels that five more heroes would bring, where the 5 has to match
    // RIDE_LEVEL_UP_MAX_VALUE. A record without a cost per level counts as gaining none, which
    // avoids a division by zero.
    const int64_t levels = perLevel == 0 ? 0 : (exp + 5) / perLevel;
    if (level + levels < maxLevel) {
        return RideDefine::RIDE_LEVEL_UP_MAX_VALUE;
    }
    // At the top the missing count can come out negative; a chooser takes no heroes then.
    const int64_t missing = perLevel * (maxLevel - level) - exp;
    // Level 10 of 11 with 3 of 4 points: five heroes would bring 8 / 4 = 2 levels, past the top,
    // so 4 * 1 - 3 = 1 hero is still missing and 1 is returned.
    return static_cast<int32_t>(std::clamp<int64_t>(missing, 0, RideDefine::RIDE_LEVEL_UP_MAX_VALUE));
}

int32_t RideUtil::getMaxUpGrade(const World::BaseData& ride) {
    return NewBarHeroLists::starOf(ride);
}

// A mount at or above its star counts as finished: with star 5, advance level 4 gives false, 5 and
// 6 give true.
bool RideUtil::getIsMaxUpGrade(const World::BaseData& ride) {
    return ride.getValueInt32(A::ATTR_UPGRADE_LEVEL) >= getMaxUpGrade(ride);
}

int32_t RideUtil::getRideResId(int32_t protoId, int32_t upgradelevel) {
    return RoleUtil::rideResIdFromTables(protoId, upgradelevel);
}

int32_t RideUtil::getRideResIdByBaseData(const World::BaseData& ride) {
    return getRideResId(ride.getValueInt32(A::ATTR_PROTOID), ride.getValueInt32(A::ATTR_UPGRADE_LEVEL));
}

bool RideUtil::getIsRideByProtoId(int32_t protoId) {
    const auto* row = Proto::findRow<Proto::servant_hero_proto>(protoId, Proto::mayLack);
    return row && row->herotype == CreatureDefine::HEROTYPE_RIDE;
}

std::string_view RideUtil::getStarSpriteName(const World::BaseData& data) {
    return starSpriteNameOf(data);
}

int32_t RideUtil::getRideAsCostTurnBackStone(const World::BaseData& ride) {
    const auto* row = Proto::findRow<Proto::servant_hero_proto>(ride.getValueInt32(A::ATTR_PROTOID), Proto::mayLack);
    const int32_t price = row ? row->sell_price : 0;
    const int32_t stones = RoleUtil::getHeroOrRideCostStone(BaseDataBag(ride));
    // Can be negative: 120 stones against a price of 150 give -30. Without a table row the price
    // is 0 and the full stone count comes back. The unsigned subtraction wraps instead of
    // overflowing.
    return static_cast<int32_t>(static_cast<uint32_t>(stones) - static_cast<uint32_t>(price));
}

RideVoPtr RideUtil::getProtoRideVo(int32_t protoId, int32_t advancelevel, int32_t level, int32_t awake,
                                   int32_t superawake) {
    auto vo = std::make_shared<RideVo>();
    World::BaseData& bag = *vo->p_horseData;
    const auto* row =
        Proto::findRow<Proto::servant_hero_proto>(protoId, "the table-only mount has no force, magic or endurance");
    const int32_t force = row ? row->force : 0;
    const int32_t magic = row ? row->magic : 0;
    const int32_t endurance = row ? row->endurance : 0;
    bag.init(A::ATTR_ID, World::AttrValue(int64_t{0}));
    bag.init(A::ATTR_PROTOID, World::AttrValue(protoId));
    bag.init(A::ATTR_UPGRADE_LEVEL, World::AttrValue(advancelevel));
    bag.init(A::ATTR_LEVEL, World::AttrValue(level));
    bag.init(A::ATTR_RIDE, World::AttrValue(int32_t{0}));
    bag.init(A::ATTR_WEAK, World::AttrValue(awake));
    bag.init(A::ATTR_SUPER_WEAK, World::AttrValue(superawake));
    bag.init(A::ATTR_FORCE, World::AttrValue(force));
    // Power, defence and health are derived from the base attributes by fixed factors: force 100
    // gives power 400 and defence 300, and endurance 100 gives 4000 health.
    bag.init(A::ATTR_FORCE_POWER, World::AttrValue(wrapMul(force, 4)));
    bag.init(A::ATTR_FORCE_DEFENSE, World::AttrValue(wrapMul(force, 3)));
    bag.init(A::ATTR_MAGIC, World::AttrValue(magic));
    bag.init(A::ATTR_MAGIC_POWER, World::AttrValue(wrapMul(magic, 4)));
    bag.init(A::ATTR_MAGIC_DEFENSE, World::AttrValue(wrapMul(magic, 3)));
    bag.init(A::ATTR_ENDURANCE, World::AttrValue(endurance));
    bag.init(A::ATTR_HPMAX, World::AttrValue(wrapMul(endurance, 40)));
    if (const auto* skills = Proto::findRow<Proto::horse_to_skill_proto>(protoId, Proto::mayLack)) {
        const int32_t ids[] = {skills->skill_1, skills->skill_2, skills->skill_3, skills->skill_4, skills->skill_5};
        for (int32_t slot = 1; slot <= 5; ++slot) {
            // An id of 0 means the slot has no skill. Slots keep their own number rather than
            // closing up, so ids 11, 0, 13, 0, 0 give entries for slots 1 and 3; read p_index, not
            // the position in the list.
            if (ids[slot - 1] != 0) {
                auto s = std::make_shared<RideSkillVo>();
                s->p_index = slot;
                vo->p_skills.push_back(std::move(s));
            }
        }
    }
    return vo;
}

} // namespace kt
