#pragma once
// Attack-triggered effects: passive effects that act when their holder attacks (some also when it
// is hit). They land buffs on the target, on the holder, on its team or on the enemy team; they
// change the hit itself (more damage, a finishing blow, healing the holder's side on a critical
// hit); or they move attributes from the target to the holder for a while.
#include "battle/core/BattleAttrsManager.h"
#include "battle/core/BattleEffect.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace kt {

// Type 30: [0] mode, [1] chance, [2] buff landed on the target, [3] effect type of a chance bonus.
class BattleEffectAttackWithBuff : public BattleBaseEffect {
public:
    using BattleBaseEffect::BattleBaseEffect;
    void apply_damage_effect(SpellResult& r) override;
    static void values_add(std::vector<int32_t>& values, const std::vector<int32_t>& addValues);
    static std::string getEffectDesc(const std::vector<int32_t>& args, int32_t argIndex);

protected:
    // Whether the first buff was queued.
    bool landFirstBuff(SpellResult& r);
};

// Type 304: as type 30, then [5] lands too unless the target has an effect of type [4].
class BattleEffectDeactiveAttackWithTwoBuff final : public BattleEffectAttackWithBuff {
public:
    using BattleEffectAttackWithBuff::BattleEffectAttackWithBuff;
    void apply_damage_effect(SpellResult& r) override;
};

// Type 85: [0] least chance, [1] chance at full HP, [2] chance lost per percent of the target's HP
// lost, [3] buff.
class BattleEffectAddBuffToTargetByHp final : public BattleBaseEffect {
public:
    using BattleBaseEffect::BattleBaseEffect;
    void apply_damage_effect(SpellResult& r) override;
    static int64_t getRand(int32_t least, int32_t full, int32_t perPercent, int64_t lostPercent);
};

// Type 40: [0] mode, [1] chance, [2] buff the holder gets from its first hit on the main target.
class BattleEffectAttackMainTargetAddSelfBuff final : public BattleBaseEffect {
public:
    using BattleBaseEffect::BattleBaseEffect;
    void apply_damage_effect(SpellResult& r) override;
    static void values_add(std::vector<int32_t>& values, const std::vector<int32_t>& addValues);
    static std::string getEffectDesc(const std::vector<int32_t>& args, int32_t argIndex);
};

// Type 54: [0] buff the holder gets from its first critical hit.
class BattleEffectAddBuffAfterCrt final : public BattleBaseEffect {
public:
    using BattleBaseEffect::BattleBaseEffect;
    void apply_damage_effect(SpellResult& r) override;
};

// Type 303: mode, chance, target kind (1 the holder's team) and buff, copied at creation.
class BattleEffectDeActiveAttackAddBuff final : public BattleBaseEffect {
public:
    BattleEffectDeActiveAttackAddBuff(int32_t type, const std::vector<int32_t>& values, BattleBaseController* caster,
                                      BattleBaseController& holder);
    void apply_damage_effect(SpellResult& r) override;

    int32_t m_applytype;
    int32_t m_buffrate;
    int32_t m_targettype;
    int32_t m_buffid;
};

// Type 37: [0] chance, [1] buff for every slot of the leader's team on its active skill's first
// damaging hit on the main target.
class BattleEffectLordAddBuffAfterAttack final : public BattleBaseEffect {
public:
    using BattleBaseEffect::BattleBaseEffect;
    void apply_damage_effect(SpellResult& r) override;
    static void values_add(std::vector<int32_t>& values, const std::vector<int32_t>& addValues);
    static std::string getEffectDesc(const std::vector<int32_t>& args, int32_t argIndex);
};

// Type 78: [0] buff per damaging hit, [1] stack at which [2] lands too, [3] most stacks; the
// stack is the target's, shared by all attackers.
class BattleEffectAttackAddBuffAndTriggerEffect final : public BattleBaseEffect {
public:
    using BattleBaseEffect::BattleBaseEffect;
    void apply_damage_effect(SpellResult& r) override;
};

// Type 74: chance, bonus effect type, landing kind (1 the enemy team), a fixed buff and candidate
// buffs of which one is drawn, copied at creation.
class BattleEffectDeActiveTriggerOtherSkillEffect final : public BattleBaseEffect {
public:
    BattleEffectDeActiveTriggerOtherSkillEffect(int32_t type, const std::vector<int32_t>& values,
                                                BattleBaseController* caster, BattleBaseController& holder);
    void apply_damage_effect(SpellResult& r) override;

    int32_t m_addpercent;
    int32_t m_beaffectid;
    int32_t m_buffaddtype;
    int32_t m_fixbuffid;
    std::vector<int32_t> m_rondombuffid;
};

// Type 92: [0] chance, [1] buff, [2] duration ms, [3] 1 the target's stun, paralysis and
// knock-down lengthen it by [4] and are removed when it lands, [5] effect type of a chance bonus.
class BattleEffectDeActiveBewitchTrigger final : public BattleBaseEffect {
public:
    using BattleBaseEffect::BattleBaseEffect;
    void apply_damage_effect(SpellResult& r) override;
};

// Type 71: [0] starting trigger chance, [1] buff landed on the enemy on the first hit either way.
class BattleEffectAttackOrBeDmgAddBuffCanBeEffect final : public BattleBaseEffect {
public:
    BattleEffectAttackOrBeDmgAddBuffCanBeEffect(int32_t type, const std::vector<int32_t>& values,
                                                BattleBaseController* caster, BattleBaseController& holder)
        : BattleBaseEffect(type, values, caster, holder), m_triggerrate(arg(0)) {}
    void apply_damage_effect(SpellResult& r) override;
    void suffer_damage_effect(SpellResult& r) override;
    void add_be_effect_value(int32_t value) override;
    void addTriggerBuff(BattleBaseController& unit);
    int32_t triggerRate() const { return m_triggerrate; }

private:
    int32_t m_triggerrate;
};

// Type 36: [0] per mille of a critical hit healed on every slot of the caster's team, shared.
class BattleEffectCrtRecoverTeamHp final : public BattleBaseEffect {
public:
    using BattleBaseEffect::BattleBaseEffect;
    void apply_damage_effect(SpellResult& r) override;
    static void values_add(std::vector<int32_t>& values, const std::vector<int32_t>& addValues);
};

// Types 51 and 52: [0] per mille more damage on the holder's next hit after a hit on it missed
// (51) or met immunity (52).
class BattleEffectAddDmgAfterFlag : public BattleBaseEffect {
public:
    BattleEffectAddDmgAfterFlag(int32_t type, const std::vector<int32_t>& values, BattleBaseController* caster,
                                BattleBaseController& holder, int32_t damageType)
        : BattleBaseEffect(type, values, caster, holder), m_damageType(damageType) {}
    void apply_damage_effect(SpellResult& r) override;
    void suffer_damage_effect(SpellResult& r) override;
    bool isSet() const { return m_flag; }

private:
    int32_t m_damageType;
    bool m_flag = false;
};

class BattleEffectAddDmgAdfterMiss final : public BattleEffectAddDmgAfterFlag {
public:
    BattleEffectAddDmgAdfterMiss(int32_t type, const std::vector<int32_t>& values, BattleBaseController* caster,
                                 BattleBaseController& holder);
};

class BattleEffectAddDmgAdfterResist final : public BattleEffectAddDmgAfterFlag {
public:
    BattleEffectAddDmgAdfterResist(int32_t type, const std::vector<int32_t>& values, BattleBaseController* caster,
                                   BattleBaseController& holder);
};

// Type 56: [0] HP share below which the target takes [1] per mille more.
class BattleEffectHpLessThanXDmgAdd final : public BattleBaseEffect {
public:
    using BattleBaseEffect::BattleBaseEffect;
    void apply_damage_effect(SpellResult& r) override;
};

// Type 96: [0] HP share at or below which a damaging hit finishes the target.
class BattleEffectDeActiveDeathBlowHp final : public BattleBaseEffect {
public:
    using BattleBaseEffect::BattleBaseEffect;
    void apply_damage_effect(SpellResult& r) override;
};

// Type 75: [0] HP share at or below which the holder enters bloodthirst, [1] least time between
// entries, [2] how long it lasts, [3] its value to others, [4] per mille of the target's HP added.
class BattleEffectBloodthirsty final : public BattleBaseEffect {
public:
    using BattleBaseEffect::BattleBaseEffect;
    void apply_damage_effect(SpellResult& r) override;
    void onUpdate() override;
    int32_t get_value(const BattleBaseController* other, int64_t arg) override;
    const std::vector<int32_t>* get_effectother_values() override;
    bool isInBloodthirsty() const;
    int32_t lastEntry() const { return m_lastgoinbloodthirstytime; }

private:
    int32_t m_lastgoinbloodthirstytime = 0;
    std::vector<int32_t> m_other;
};

// Type 66: [0] attribute-effect key taken from each first damaging hit's target, [1] most per hit,
// [2] 1 on, [3] total cap, [4] 1 gives it back when the effect leaves.
class BattleEffectAttackWithAttrChange final : public BattleBaseEffect {
public:
    using BattleBaseEffect::BattleBaseEffect;
    void apply_damage_effect(SpellResult& r) override;
    void off_passtive_attrs() override;
    int64_t total() const { return m_hadchangevelue; }

private:
    int64_t m_hadchangevelue = 0;
    // Pooled: the lists of effects that come with every buff.
    std::vector<std::pair<BattleBaseController*, int64_t>,
                battlepool::Allocator<std::pair<BattleBaseController*, int64_t>>>
        m_targets;
};

// Type 80: [0] chance, [1] attack-cooldown share taken from a damaged target, [2] for how long.
class BattleEffectAttackRobSpeed final : public BattleBaseEffect {
public:
    using BattleBaseEffect::BattleBaseEffect;
    void apply_damage_effect(SpellResult& r) override;
    void off_passtive_attrs() override;
    void onUpdate() override;
    size_t robbedCount() const { return m_target.size(); }

private:
    struct Target {
        BattleBaseController* p_target;
        int32_t p_begintime;
    };
    std::vector<Target, battlepool::Allocator<Target>> m_target;
    // The holder's share as last filed: the holder files it again on every step it robs.
    BattleAttrsManager::EffectAttrMemo m_filed;
};

} // namespace kt
