#pragma once
// The client's mirror of the player's line-up: the hero positions 1 to 4 (position 5 is always the
// lord and never stored), the lord's battle skill slots (mode 0) and one defence skill set per
// other mode. Maps enumerate in the order their entries were first stored.
//
// The position and skill rules read the hero store and the lord through LineupServices, and the
// hero and slot tables directly.
#include "core/OrderedMap.h"
#include "defs/EmBattleDefine.h"
#include "protocol/line_up.h"
#include "protocol/skill.h"
#include "world/data/BaseData.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace kt {

// A position record and a slot record, as the messages carry them.
qz_net::field lineupField(int32_t index, int64_t heroId);
qz_net::slot_skill lineupSlot(int32_t slot, int32_t skillId);

// One slot of a skill bar as the windows show it.
struct EmBattleVo {
    bool p_isOpen = false;
    int32_t p_slot = 0;
    int32_t p_skillId = 0;
    friend bool operator==(const EmBattleVo&, const EmBattleVo&) = default;
};

class EmBattleData {
public:
    using SlotSet = OrderedMap<int32_t, qz_net::slot_skill>;
    static constexpr int32_t LORD_FIELD_ID = EmBattleDefine::LORD_FIELD_ID;
    static constexpr int32_t MODE_EMBATTLE = static_cast<int32_t>(EmBattleDefine::EMBATTLE_WND_TYPE::EMBATTLE);

    SlotSet p_emSkills;
    OrderedMap<int32_t, SlotSet> p_defenceSkills;
    OrderedMap<int32_t, qz_net::field> p_emRoles;

    // Lord and heroes.
    static int64_t lordId();
    bool isInBattleRole(int64_t heroId) const;
    int32_t getHeroIndex(int64_t heroId) const;
    int64_t getHeroIdByfieldId(int32_t fieldId) const;
    std::optional<std::string> getHeronameByfieldId(int32_t fieldId) const;
    std::optional<qz_net::field> getFieldDataByIndex(int32_t index) const;
    std::vector<qz_net::field> getAllEmRoleData() const;
    std::vector<int64_t> getAllFieldRoleIds() const;
    int32_t getFieldFollowerNum() const;
    World::BaseDataPtr getOneHeroDataInField() const;
    bool getIshaveEmptyField() const;

    // The positions a hero may take, first to last (none: no allowed position).
    static std::optional<std::pair<int32_t, int32_t>> getFieldStartToEnd(int64_t heroId);
    bool isCanGoBattle(int64_t heroId) const;
    bool isCanGoBattleIndex(int64_t heroId, int32_t index) const;
    // The lowest free position of the hero's range; 0 for none.
    int32_t getRoleIndexCanEquip(int64_t heroId) const;

    // Writes a hero id into the stored record of its position; false when the position is not
    // stored (nothing changes then).
    bool setFieldHero(int32_t index, int64_t heroId);
    // Stores the records of an init message (positions outside 1..4 are logged and skipped).
    void storeFields(const std::vector<qz_net::field>& fields);

    // Skills, by mode (0: the lord's battle skills, else that mode's defence set).
    static int32_t getTotalSkillSlotNum();
    // The mode's set; none for a defence mode the server has not sent.
    const SlotSet* skillSet(int32_t type) const;
    SlotSet* skillSet(int32_t type);
    bool getSkillSlotIsOpen(int32_t slot) const;
    int32_t getSkillIdBySlot(int32_t slot, int32_t type) const;
    int32_t getSlotBySkillID(int32_t skillId, int32_t type) const;
    bool getIshaveEmptySkill(int32_t type) const;
    bool getIshaveCanEquipSkill(int32_t type) const;
    bool getIshaveEmptyAndcanequipSkill(int32_t type) const;
    // The lowest open empty slot of the mode; 0 for none.
    int32_t getMinSlotCanEquip(int32_t type) const;
    std::vector<EmBattleVo> getEmBattleData(int32_t type) const;
    // The slot's skill id becomes r's when the mode's set has the slot; the skill id it held
    // before, none when nothing changed.
    std::optional<int32_t> updateEmskill(const qz_net::slot_skill& r, int32_t type);
};

} // namespace kt
