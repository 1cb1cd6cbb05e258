#pragma once
// Damage and rate modifiers: effects that only change numbers the unit reads while it resolves a
// hit or changes HP or AP (attribute changes, damage bonuses, critical bonuses, unmissable hits,
// the healing rate, the skill damage rate). None of them acts on an event of its own.
#include "battle/core/BattleBaseController.h"
#include "battle/core/BattleEffect.h"
#include "battle/core/BattleNumbers.h"

#include <string>

namespace kt {

class BattleBuff;
struct SkillBuffData;

// The buff that carries an effect, none for a passive skill.
BattleBuff* effectCarrierBuff(const EffectCarrier* carrier);
// The level of the buff that carries an effect; 1 for a passive skill, which has no level.
int32_t effectCarrierLevel(const EffectCarrier* carrier);
// A unit's attributes as its bag holds them, 0 when absent. Inline: the rules read them on most
// hits, HP and its maximum through the places the unit keeps.
inline int32_t attrOf(const BattleBaseController& unit, int32_t key) {
    return BattleBag::int32At(unit.attrPlace(key), key);
}
inline int64_t attr64Of(const BattleBaseController& unit, int32_t key) {
    switch (key) {
    case AttrKeyDefine::ATTR_HP:
        return unit.hp();
    case AttrKeyDefine::ATTR_HPMAX:
        return unit.hpMax();
    default:
        return BattleBag::int64At(unit.attrPlace(key), key);
    }
}
// Inline: effects that watch HP read them for every unit on every step.
inline int64_t hpMaxOf(const BattleBaseController& unit) {
    return unit.hpMax();
}
// A unit's HP per mille of its maximum, and the per mille it has lost; 0 without maximum HP.
inline int64_t hpPerMille(const BattleBaseController& unit) {
    return BattleNumbers::divOrZero(BattleNumbers::wrapMul64(unit.hp(), 1000), unit.hpMax());
}
inline int64_t lostHpPerMille(const BattleBaseController& unit) {
    return BattleNumbers::divOrZero(BattleNumbers::wrapMul64(BattleNumbers::wrapSub64(unit.hpMax(), unit.hp()), 1000),
                                    unit.hpMax());
}
// A buff's record by id for an effect of `effectType`; null, logged, for a buff without a row.
const SkillBuffData* effectBuffData(const BattleBaseController& holder, int32_t buffId, int32_t effectType);
// The holder gives itself a buff of the tables at once, as its own caster.
void giveOwnBuff(BattleBaseController& holder, int32_t buffId, int32_t effectType);
// Positions 6 and 7, where summoned units stand.
bool isSummonPosition(int32_t position);

// The states a state mode accepts (mode 1 any of them, in this order), with the special damage
// type each stands for.
struct BattleStateMode {
    int32_t mode;
    int32_t effectType;
    int32_t damageType;
    // The first row the mode accepts that the unit holds, null for none.
    static const BattleStateMode* heldBy(int32_t mode, const BattleBaseController& unit);
};

// Type 1: pairs (attribute-effect key, value). Never enters the effect list: its changes are
// folded into the carrier's attributes.
class BattleEffectAttrs final : public BattleBaseEffect {
public:
    using BattleBaseEffect::BattleBaseEffect;
    // The list asks every entering effect for its changes; this one's are its pairs, read from its
    // arguments each time (an effect is made with every buff that carries it).
    std::optional<std::vector<Attr>> on_passtive_attrs() override;
    bool append_passtive_attrs(std::vector<Attr>& out) override;
};

// Types 3 and 4: [0] scope (0 every hit, else active skills only), [1] per mille, times the
// carrier buff's level. Asked with 1 for a skill that is not a normal attack.
class BattleEffectDamageAdd final : public BattleBaseEffect {
public:
    using BattleBaseEffect::BattleBaseEffect;
    int32_t get_value(const BattleBaseController* other, int64_t isSkill) override;
};

// Types 16, 17, 45, 57 and 87: their value is argument 0.
class BattleEffectArgValue final : public BattleBaseEffect {
public:
    using BattleBaseEffect::BattleBaseEffect;
    int32_t get_value(const BattleBaseController*, int64_t) override { return arg(0); }
};

// Type 19: [1] per mille for a leader with at least [0] active skills; its passive skill's
// display shows only then.
class BattleEffectMagicNumValueAdd final : public BattleBaseEffect {
public:
    using BattleBaseEffect::BattleBaseEffect;
    bool isShowFx() const override;
    int32_t get_value(const BattleBaseController*, int64_t) override { return isShowFx() ? arg(1) : 0; }
};

// Type 31: [0] state mode the attacked unit must hold, [1] critical chance, [2] optional critical
// damage; the answer packs both as chance + damage x 10000.
class BattleEffectAddCrt final : public BattleBaseEffect {
public:
    using BattleBaseEffect::BattleBaseEffect;
    int32_t get_value(const BattleBaseController* attacked, int64_t) override;
    static int32_t get_crt(int32_t value) { return value % 10000; }
    static int32_t get_crt_damage(int32_t value) { return value / 10000; }
};

// Types 34, 88, 89 and 90: the rule is their presence (34 has none).
class BattleEffectMarker final : public BattleBaseEffect {
public:
    using BattleBaseEffect::BattleBaseEffect;
};

// Types 68, 69, 83 and 95: a per mille added to the caster's skill damage rate multiplier, from
// the attacked unit's HP, AP or lost HP, or from the carrier buff's level.
class BattleEffectSkillDamageRateMul final : public BattleBaseEffect {
public:
    using BattleBaseEffect::BattleBaseEffect;
    int32_t getSkillDamageRateMulAdd(const BattleBaseController* target) const;
};

// Type 106 (an active effect of a skill's buff): when the buff's holder holds a state of mode [0],
// [1] + [2] x the buff's level per mille of special damage of that state's damage type.
class BattleEffectActiveSkillDmgAdd final : public BattleBaseEffect {
public:
    BattleEffectActiveSkillDmgAdd(int32_t type, const std::vector<int32_t>& values, BattleBaseController* caster,
                                  BattleBaseController& holder)
        : BattleBaseEffect(type, values, caster, holder) {
        IsActive = true;
    }
    int32_t getSkillDamageRateAdd(int32_t& damageType) const;
};

// Types 110 and 111 (active effects of a skill's buff): a skill damage rate from the caster's
// lost HP in percent or its AP, [1] / [0], capped by [2] for 111.
class BattleEffectActiveSkillDmgRate final : public BattleBaseEffect {
public:
    BattleEffectActiveSkillDmgRate(int32_t type, const std::vector<int32_t>& values, BattleBaseController* caster,
                                   BattleBaseController& holder)
        : BattleBaseEffect(type, values, caster, holder) {
        IsActive = true;
    }
    int32_t getSkillDamageRateAdd() const;
};

// Tip texts that types of the damage, drain, transform and timed families share, each of one
// argument (`argIndex`, -1 for the whole effect).
struct BattleEffectModsText {
    // Type 1: a key's name, a value signed (a percentage for keys above 100 and the item rules'
    // percentage keys), or, for no argument of the list, every pair as the item texts write it.
    static std::string attributes(const std::vector<int32_t>& args, int32_t argIndex);
    // Type 18: one resistance text per (state, rate) pair.
    static std::string resistances(const std::vector<int32_t>& args, int32_t argIndex);
    // Argument 1 in tenths as a percentage, whatever the index.
    static std::string secondInTenthsPercent(const std::vector<int32_t>& args, int32_t argIndex);
    // Argument 0 as it is, whatever the index.
    static std::string first(const std::vector<int32_t>& args, int32_t argIndex);
    // The argument named, as it is.
    static std::string named(const std::vector<int32_t>& args, int32_t argIndex);
    // Argument 0 in whole tenths as a percentage.
    static std::string firstInWholePercent(const std::vector<int32_t>& args, int32_t argIndex);
    // Argument 0 in tenths as a percentage.
    static std::string firstInTenthsPercent(const std::vector<int32_t>& args, int32_t argIndex);
    // Type 106: the state's damage text with the size of argument 1 in tenths.
    static std::string stateDamageAdd(const std::vector<int32_t>& args, int32_t argIndex);
    // The size of the argument named, in tenths.
    static std::string namedSizeInTenths(const std::vector<int32_t>& args, int32_t argIndex);
};

} // namespace kt
