#pragma once
// The records a hit leaves behind: the outcome of one hit of one skill on one unit, the
// reactions queued on a unit for its next step, the pending extra hits of a random-target cast,
// and one attribute change.
#include "defs/BattleDefine.h"

#include <cstdint>
#include <memory>
#include <string>

namespace kt {

class BattleBaseController;
class BattleActiveSkillData;
class BattleBuff;
class BattleBaseEffect;

// What became of the buff a hit carries.
enum class SpellBuffedType : int32_t {
    NULL_TYPE = 0,
    ADDED = 1,
    MISS = 2,
    RESIST = 3,
    IMMU = 4,
    STUN_RESIST = 5,
    FROZEN_RESIST = 6,
    POISION_RESIST = 7,
    PARALYSIS_RESIST = 8,
    BURNED_RESIST = 9,
    INJURY_RESIST = 10,
    KICKDOWN_RESIST = 11,
    SHEEP_RESIST = 12,
    VAMPIRE_RESIST = 13,
};

// One hit of one skill on one unit. Units live as long as their core, so the record names them
// by plain pointers; the skill is the caster's own, which lives as long as the caster.
struct SpellResult {
    SpellResult() = default;
    SpellResult(BattleBaseController* caster, BattleBaseController* target, const BattleActiveSkillData* skill,
                bool isMain)
        : p_caster(caster), p_target(target), p_skillData(skill), p_isMainTarget(isMain) {}

    // Turns the result into one that does nothing (the absolute miss).
    void setNoEffect(int32_t damageType);
    // A new result for the same caster, target, skill and main-target flag with this one's damage,
    // special damage, their types, dispatch count and delay; everything else as a new result has it.
    SpellResult bareCopy() const;
    // A death blow, which the effects that soften or answer a hit leave alone.
    bool isDeathBlow() const { return p_damageType == BattleDefine::HP_EFFECT_TYPE_DEATHBLOW; }
    // The first dispatch of a hit: effects that answer a hit once look at that one only.
    bool isFirstHit() const { return p_DispatchTimes == 1; }

    BattleBaseController* p_caster = nullptr;
    BattleBaseController* p_target = nullptr;
    BattleDefine::DAMAGE_FROM_TYPE p_damagefromType = BattleDefine::DAMAGE_FROM_TYPE::DIRECT_SELF;
    BattleDefine::AP_TYPE p_casterAPType = BattleDefine::AP_TYPE::AP_TYPE_NULL;
    bool p_selfAddAP = true;
    int32_t p_DispatchTimes = 1;
    int32_t p_damageType = 0;
    int64_t p_damage = 0;
    int32_t p_specialDamageType = 0;
    int64_t p_specialDamage = 0;
    std::shared_ptr<BattleBuff> p_buffAdd;
    const BattleActiveSkillData* p_skillData = nullptr;
    SpellBuffedType p_buffType = SpellBuffedType::NULL_TYPE;
    bool p_isMainTarget = false;
    int32_t p_addTime = 0;
    int32_t p_delayTime = 0;
    int32_t p_phantomDispatchTimes = 0;
};

enum class SpellReflectType : int32_t {
    SUCK_HP = 0,
    DAMAGE_REFLECT = 1,
    SUCK_AP = 2,
    ADD_BUFF = 3,
    HP_CHANGE = 4,
    ADD_BUFF_WITH_DURATION = 5,
    ATTR_CHANGE = 6,
};

// A reaction queued on a unit and applied at the start of its next step. Its arguments by type:
// SUCK_HP the unit itself; DAMAGE_REFLECT the unit that reflected; ADD_BUFF the buff's caster;
// HP_CHANGE the unit that caused it; ADD_BUFF_WITH_DURATION the duration and the caster;
// ATTR_CHANGE the attribute-effect key and the effect that makes the change.
struct SpellReflect {
    SpellReflectType p_type = SpellReflectType::SUCK_HP;
    int64_t p_value = 0;
    BattleBaseController* p_unit = nullptr;
    int32_t p_number = 0;
    const BattleBaseEffect* p_effect = nullptr;
};

// The pending extra hits of one random-target cast.
struct SkillDelay {
    BattleActiveSkillData* m_skill = nullptr;
    int32_t m_leftTargetNum = 0;
    int32_t m_delayTime = 0;
    int32_t m_lastApplyTime = 0;
};

// One attribute value or change: an attribute-effect key (or an attribute id in a result) and a
// double value.
struct Attr {
    uint32_t key = 0;
    double value = 0.0;
    // Equal keys and equal values once both are truncated to 64-bit integers.
    bool isEqual(const Attr& x) const;
    std::string ToString() const;
};

} // namespace kt
