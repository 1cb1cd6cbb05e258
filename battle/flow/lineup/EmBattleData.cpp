/*
 * Answers questions about the stored line-up and applies changes to it. Hero positions and skill
 * slots follow one convention: a missing entry is not available, while an entry with id 0 is
 * available but empty. Position queries treat the lord apart, taking his id from LineupServices
 * instead of the map. Skill queries first pick the mode's set through skillSet and cope with a set
 * that is absent. Most numeric lookups use 0 for nothing found, as positions and slots count from
 * 1.
 */
#include "battle/flow/lineup/EmBattleData.h"

#include "battle/flow/lineup/LineupServices.h"
#include "core/log/LoggerHelper.h"
#include "defs/AttrKeyDefine.h"
#include "tables/RowLookup.h"
#include "tables/servant_hero.h"
#include "tables/skill_college.h"

#include <algorithm>

namespace kt {

namespace {

using A = AttrKeyDefine;
using PosType = EmBattleDefine::EMBATTLE_POS_TYPE;

constexpr int32_t FIRST_HERO_FIELD = 1;
constexpr int32_t LAST_HERO_FIELD = 4;

} // namespace

// The index is narrowed to 8 bits, so a value above 255 would wrap: 257 would become 1.
qz_net::field lineupField(int32_t index, int64_t heroId) {
    qz_net::field f;
    f.index = static_cast<uint8_t>(index);
    f.heroid = heroId;
    return f;
}

qz_net::slot_skill lineupSlot(int32_t slot, int32_t skillId) {
    qz_net::slot_skill s;
    s.slot = static_cast<uint16_t>(slot);
    s.skillid = skillId;
    return s;
}

int64_t EmBattleData::lordId() {
    return LineupHooks::callOr("lord", &LineupServices::lordId, 0);
}

bool EmBattleData::isInBattleRole(int64_t heroId) const {
    // Id 0 marks an empty position and is also the fallback of lordId, so without this test 0
    // could pass as the lord.
    if (heroId == 0) {
        return false;
    }
    return heroId == lordId() || getHeroIndex(heroId) != 0;
}

int32_t EmBattleData::getHeroIndex(int64_t heroId) const {
    if (heroId != 0 && heroId == lordId()) {
        return LORD_FIELD_ID;
    }
    int32_t index = 0;
    p_emRoles.forEach([&](const int32_t& pos, const qz_net::field& f) {
        // The walk goes on over the remaining entries, so the index == 0 test keeps the first
        // match from being overwritten.
        if (index == 0 && heroId != 0 && f.heroid == heroId) {
            index = pos;
        }
    });
    return index;
}

int64_t EmBattleData::getHeroIdByfieldId(int32_t fieldId) const {
    if (fieldId == LORD_FIELD_ID) {
        return lordId();
    }
    const qz_net::field* f = p_emRoles.find(fieldId);
    // 0 covers both a position that is not stored and one that stands empty; getFieldDataByIndex
    // tells the two apart.
    return f ? f->heroid : 0;
}

std::optional<std::string> EmBattleData::getHeronameByfieldId(int32_t fieldId) const {
    int64_t heroId = getHeroIdByfieldId(fieldId);
    if (heroId == 0) {
        return std::nullopt;
    }
    auto hero = lineupHeroData(heroId);
    return hero ? hero->getValueString(A::ATTR_NAME) : std::nullopt;
}

std::optional<qz_net::field> EmBattleData::getFieldDataByIndex(int32_t index) const {
    if (index == LORD_FIELD_ID) {
        return lineupField(LORD_FIELD_ID, lordId());
    }
    const qz_net::field* f = p_emRoles.find(index);
    return f ? std::optional<qz_net::field>(*f) : std::nullopt;
}

std::vector<qz_net::field> EmBattleData::getAllEmRoleData() const {
    std::vector<qz_net::field> out;
    p_emRoles.forEach([&](const int32_t&, const qz_net::field& f) {
        if (f.heroid != 0) {
            out.push_back(f);
        }
    });
    return out;
}

std::vector<int64_t> EmBattleData::getAllFieldRoleIds() const {
    // The lord's id leads the list whatever it is; the heroes follow in stored order, without
    // empty positions.
    std::vector<int64_t> out{lordId()};
    for (const auto& f : getAllEmRoleData()) {
        out.push_back(f.heroid);
    }
    return out;
}

int32_t EmBattleData::getFieldFollowerNum() const {
    return static_cast<int32_t>(getAllEmRoleData().size());
}

World::BaseDataPtr EmBattleData::getOneHeroDataInField() const {
    auto placed = getAllEmRoleData();
    // Takes the first hero in stored order, which need not be the one at the lowest position.
    return placed.empty() ? nullptr : lineupHeroData(placed.front().heroid);
}

bool EmBattleData::getIshaveEmptyField() const {
    bool empty = false;
    // Looks at stored records, so a line-up with no positions stored yet has no empty field.
    p_emRoles.forEach([&](const int32_t&, const qz_net::field& f) { empty = empty || f.heroid == 0; });
    return empty;
}

std::optional<std::pair<int32_t, int32_t>> EmBattleData::getFieldStartToEnd(int64_t heroId) {
    auto hero = lineupHeroData(heroId);
    if (!hero) {
        LoggerHelper::WarningF(" NOT HAVE THIS HERO{}", heroId);
        return std::nullopt;
    }
    std::string proto = hero->getValueString(A::ATTR_PROTOID).value_or(std::string());
    // A hero whose prototype the client does not know cannot be placed safely anywhere.
    const auto* row = Proto::findRowF<Proto::servant_hero_proto>(proto, "line-up: hero {} is not placed", heroId);
    if (!row) {
        return std::nullopt;
    }
    switch (static_cast<PosType>(row->pos)) {
    case PosType::FRONT:
        return std::pair{1, 2};
    case PosType::BACK:
        return std::pair{3, 4};
    case PosType::ALL:
        return std::pair{1, 4};
    }
    // Other values of pos leave the hero position 1 alone.
    return std::pair{1, 1};
}

int32_t EmBattleData::getRoleIndexCanEquip(int64_t heroId) const {
    auto range = getFieldStartToEnd(heroId);
    if (!range) {
        return 0;
    }
    // A position must be stored and empty to count. For a BACK hero the range is 3 to 4; if 3 is
    // taken and 4 holds id 0, the result is 4, and if 4 is not stored it is 0.
    for (int32_t pos = range->first; pos <= range->second; ++pos) {
        const qz_net::field* f = p_emRoles.find(pos);
        if (f && f->heroid == 0) {
            return pos;
        }
    }
    return 0;
}

bool EmBattleData::isCanGoBattle(int64_t heroId) const {
    return getRoleIndexCanEquip(heroId) != 0;
}

// Checks the range alone, not whether the position is stored or taken, so a true result does not
// mean that it is free. The lord is refused because his position is fixed.
bool EmBattleData::isCanGoBattleIndex(int64_t heroId, int32_t index) const {
    if (heroId == lordId()) {
        return false;
    }
    auto range = getFieldStartToEnd(heroId);
    return range && index >= range->first && index <= range->second;
}

bool EmBattleData::setFieldHero(int32_t index, int64_t heroId) {
    qz_net::field* f = p_emRoles.find(index);
    if (!f) {
        LoggerHelper::WarningF("line-up: position {} is not held; hero {} not written", index, heroId);
        return false;
    }
    f->heroid = heroId;
    return true;
}

void EmBattleData::storeFields(const std::vector<qz_net::field>& fields) {
    for (const auto& f : fields) {
        if (f.index < FIRST_HERO_FIELD || f.index > LAST_HERO_FIELD) {
            // The lord's position is answered from the lord himself; others do not exist.
            LoggerHelper::WarningF("line-up: position {} of the server is not a hero position; skipped", f.index);
            continue;
        }
        // Stores by position without clearing the map first, so positions the message leaves out
        // keep their record.
        p_emRoles.put(f.index, f);
    }
}

int32_t EmBattleData::getTotalSkillSlotNum() {
    return Proto::skill_slot_proto::Instance().Count();
}

const EmBattleData::SlotSet* EmBattleData::skillSet(int32_t type) const {
    return type == MODE_EMBATTLE ? &p_emSkills : p_defenceSkills.find(type);
}

// Returns a pointer into the stored sets, so a write through it, as in updateEmskill, changes the
// line-up itself.
EmBattleData::SlotSet* EmBattleData::skillSet(int32_t type) {
    return type == MODE_EMBATTLE ? &p_emSkills : p_defenceSkills.find(type);
}

bool EmBattleData::getSkillSlotIsOpen(int32_t slot) const {
    // A slot is open when it has an entry, even with skill 0. This asks the battle set, not a
    // defence set.
    return p_emSkills.contains(slot);
}

int32_t EmBattleData::getSkillIdBySlot(int32_t slot, int32_t type) const {
    const SlotSet* set = skillSet(type);
    const qz_net::slot_skill* s = set ? set->find(slot) : nullptr;
    return s ? s->skillid : 0;
}

int32_t EmBattleData::getSlotBySkillID(int32_t skillId, int32_t type) const {
    const SlotSet* set = skillSet(type);
    int32_t slot = 0;
    if (set) {
        set->forEach([&](const int32_t&, const qz_net::slot_skill& s) {
            // As in getHeroIndex, the first match is kept. Asked for skill 0, this gives the first
            // open empty slot in stored order.
            if (slot == 0 && s.skillid == skillId) {
                slot = s.slot;
            }
        });
    }
    return slot;
}

bool EmBattleData::getIshaveEmptySkill(int32_t type) const {
    const SlotSet* set = skillSet(type);
    bool empty = false;
    if (set) {
        set->forEach([&](const int32_t&, const qz_net::slot_skill& s) { empty = empty || s.skillid == 0; });
    }
    return empty;
}

bool EmBattleData::getIshaveCanEquipSkill(int32_t type) const {
    auto skills = LineupHooks::callOr("lord skills", &LineupServices::lordActiveSkills, {});
    // A skill can be equipped when it has no slot in this mode. With no set for the mode,
    // getSlotBySkillID gives 0 for every skill, so one nonzero skill is enough for true.
    return std::any_of(skills.begin(), skills.end(),
                       [&](int32_t id) { return id != 0 && getSlotBySkillID(id, type) == 0; });
}

bool EmBattleData::getIshaveEmptyAndcanequipSkill(int32_t type) const {
    // Both halves are needed: for a mode without a set the second may be true, but the first is
    // false, as there is no slot to fill.
    return getIshaveEmptySkill(type) && getIshaveCanEquipSkill(type);
}

int32_t EmBattleData::getMinSlotCanEquip(int32_t type) const {
    const SlotSet* set = skillSet(type);
    if (!set) {
        return 0;
    }
    const int32_t n = getTotalSkillSlotNum();
    // Counts by slot number because the set enumerates in stored order. With slots 1 to 3 open and
    // holding 7, 0 and 0 the result is 2; closed slots have no entry and are passed over.
    for (int32_t slot = 1; slot <= n; ++slot) {
        const qz_net::slot_skill* s = set->find(slot);
        if (s && s->skillid == 0) {
            return slot;
        }
    }
    return 0;
}

std::vector<EmBattleVo> EmBattleData::getEmBattleData(int32_t type) const {
    const SlotSet* set = skillSet(type);
    const int32_t n = getTotalSkillSlotNum();
    std::vector<EmBattleVo> out;
    // A negative count cast to size_t would become a huge reservation, hence the floor of 0.
    out.reserve(static_cast<size_t>(std::max(n, 0)));
    // The highest slot comes first, so the first element is not slot 1. With 4 slots in the table
    // and 1 and 2 open, the result is 4 closed, 3 closed, 2 open, 1 open. Without a set there are
    // still n entries, but with p_slot 0 and closed, so a screen keeps its full row.
    for (int32_t slot = n; slot >= 1; --slot) {
        EmBattleVo vo;
        if (set) {
            vo.p_slot = slot;
            if (const qz_net::slot_skill* s = set->find(slot)) {
                vo.p_isOpen = true;
                vo.p_skillId = s->skillid;
            }
        }
        out.push_back(vo);
    }
    return out;
}

std::optional<int32_t> EmBattleData::updateEmskill(const qz_net::slot_skill& r, int32_t type) {
    SlotSet* set = skillSet(type);
    qz_net::slot_skill* s = set ? set->find(r.slot) : nullptr;
    // A slot that is not in the set is not opened by an update. A returned 0 means the slot was
    // empty before and has been written, unlike none.
    if (!s) {
        return std::nullopt;
    }
    int32_t before = s->skillid;
    s->skillid = r.skillid;
    return before;
}

} // namespace kt
