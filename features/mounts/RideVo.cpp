/*
 * Turns the server's mount data into a record of attributes and skill slots, then applies later
 * changes to it in place. initData has to come first, because a skill update only finds slots that
 * already exist. Attribute changes are also reported to RideManager, while slot locks are worked
 * out from the attributes on each call.
 */
#include "features/mounts/RideVo.h"

#include "defs/AttrKeyDefine.h"
#include "defs/CreatureDefine.h"
#include "features/mounts/RideManager.h"
#include "protocol/mount.h"

namespace kt {

using A = AttrKeyDefine;

void RideSkillVo::initData(const qz_net::horse_skill& skill) {
    p_index = skill.index;
    p_level = skill.level;
}

// Leaves the slot number alone, since the caller has already matched the entry by it.
void RideSkillVo::updateData(const qz_net::horse_skill& skill) {
    p_level = skill.level;
}

void RideVo::initData(const qz_net::horse& horsedata) {
    p_horseid = horsedata.horseid;
    p_horseData->init(A::ATTR_ID, World::AttrValue(horsedata.horseid));
    for (const qz_net::kvobject& kv : horsedata.attrs) {
        p_horseData->init(static_cast<int32_t>(kv.key), World::AttrValue::fromKv(kv.value));
    }
    p_horseData->init(A::ATTR_HERO_TYPE, World::AttrValue(CreatureDefine::HEROTYPE_RIDE));
    // Without this, a second call would append the slots again. The new list holds new objects, so
    // a skill pointer kept from before gets no further updates.
    p_skills.clear();
    for (const qz_net::horse_skill& s : horsedata.skills) {
        auto vo = std::make_shared<RideSkillVo>();
        vo->initData(s);
        p_skills.push_back(std::move(vo));
    }
}

void RideVo::updataRideAttrData(const std::vector<qz_net::kvobject>& changed_attrs) {
    for (const qz_net::kvobject& kv : changed_attrs) {
        const int32_t key = static_cast<int32_t>(kv.key);
        // Has to be read before the update below, or the manager would be told the new value
        // twice.
        World::AttrValue oldValue = p_horseData->get(key);
        World::AttrValue newValue = World::AttrValue::fromKv(kv.value);
        p_horseData->update(key, newValue);
        // The record is updated even when no manager exists. Each change is reported before the
        // next one is applied.
        if (Global::get<RideManager>()) {
            Global::use<RideManager>().updateOnRideAttrChange(p_horseid, key, newValue, oldValue);
        }
    }
}

void RideVo::updataRideSkillData(const qz_net::horse_skill& skilldata) {
    for (const RideSkillVoPtr& s : p_skills) {
        // The first entry with this slot number is changed in place, so holders of its pointer see
        // the new level. A slot not in the list is ignored.
        if (s->p_index == skilldata.index) {
            s->updateData(skilldata);
            return;
        }
    }
}

// Slot 2 opens at level 5 and slot 4 at advance level 6. Slots 3 and 5 need their flag to be
// exactly 1, and a number outside 1 to 5 counts as locked.
bool RideVo::getIsUnLockSkillByIndex(int32_t index) const {
    switch (index) {
    case 1:
        return true;
    case 2:
        return p_horseData->getValueInt32(A::ATTR_LEVEL) > 4;
    case 3:
        return p_horseData->getValueInt32(A::ATTR_WEAK) == 1;
    case 4:
        return p_horseData->getValueInt32(A::ATTR_UPGRADE_LEVEL) > 5;
    case 5:
        return p_horseData->getValueInt32(A::ATTR_SUPER_WEAK) == 1;
    default:
        return false;
    }
}

} // namespace kt
