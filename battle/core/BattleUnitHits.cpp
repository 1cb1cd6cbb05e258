// A hit applied to a battle unit: the spell result and attribute records, the hooks around the
// hit, shared shields, the buff it lands, the HP change with healing, invincibility and death, the
// AP gains and costs with the AP aura, life steal and reflection, and the hurt animation.
#include "battle/core/BattleActionNames.h"
#include "battle/core/BattleBaseController.h"
#include "battle/core/BattleCore.h"
#include "battle/core/BattleEffectHooks.h"
#include "battle/core/BattleNumbers.h"
#include "defs/ActionNameDefine.h"
#include "defs/AttrKeyDefine.h"
#include "defs/ColorDefine.h"
#include "defs/GameValueDefine.h"
#include "defs/SpellEffectDefine.h"

#include <algorithm>
#include <fmt/format.h>

namespace kt {

using A = AttrKeyDefine;
using N = BattleNumbers;
using S = BattleStatu;
using World::AttrValue;
using APT = BattleDefine::AP_TYPE;
using SE = SpellEffectDefine;

namespace {

// AP a struck unit gains from a result's first dispatch; leaders gain none.
constexpr int32_t AP_GAIN = 25;
// The AP from which the aura shows: what an active skill costs.
constexpr int32_t AURA_AP = 100;

using battle_actions::IDLE;
const std::string HURT(ActionNameDefine::ACTION_HURT_NORMAL);

// Splits HP change types into gains and losses. procHpChange negates the value of any type not
// listed here, and useSpellResult treats a listed type as no real hit, so a new healing type left
// out of this list would hurt its target.
bool isHeal(int32_t t) {
    return t == BattleDefine::HP_EFFECT_TYPE_BUFF_SUCKHP || t == BattleDefine::HP_EFFECT_TYPE_BUFF_RECOVER ||
           t == BattleDefine::HP_EFFECT_TYPE_BUFF_RECOVER_CRITICAL || t == BattleDefine::HP_EFFECT_TYPE_BUFF_RELIVE;
}

// The immune text over a unit for a resisted or immune buff outcome; 0 for none.
int32_t outcomeText(SpellBuffedType t) {
    switch (t) {
    case SpellBuffedType::IMMU:
    case SpellBuffedType::RESIST:
        return BattleDefine::HP_EFFECT_TYPE_BUFF_IMMU;
    case SpellBuffedType::STUN_RESIST:
        return BattleDefine::HP_EFFECT_TYPE_BUFF_STUN_IMMU;
    case SpellBuffedType::FROZEN_RESIST:
        return BattleDefine::HP_EFFECT_TYPE_BUFF_FROZEN_IMMU;
    case SpellBuffedType::POISION_RESIST:
        return BattleDefine::HP_EFFECT_TYPE_BUFF_POISION_IMMU;
    case SpellBuffedType::PARALYSIS_RESIST:
        return BattleDefine::HP_EFFECT_TYPE_BUFF_PARALYSIS_IMMU;
    case SpellBuffedType::BURNED_RESIST:
        return BattleDefine::HP_EFFECT_TYPE_BUFF_BURNED_IMMU;
    case SpellBuffedType::INJURY_RESIST:
        return BattleDefine::HP_EFFECT_TYPE_BUFF_INJURY_IMMU;
    case SpellBuffedType::KICKDOWN_RESIST:
        return BattleDefine::HP_EFFECT_TYPE_BUFF_KICKDOWN_IMMU;
    case SpellBuffedType::SHEEP_RESIST:
        return BattleDefine::HP_EFFECT_TYPE_BUFF_SHEEP_IMMU;
    case SpellBuffedType::VAMPIRE_RESIST:
        return BattleDefine::HP_EFFECT_TYPE_BUFF_VAMPIRE_IMMU;
    default:
        return 0;
    }
}

} // namespace

// Carries over the amounts, their types, the dispatch count and the delay. The buff and its
// outcome, the caster's AP type, p_selfAddAP and p_addTime stay as the constructor leaves them, so
// the copy does not repeat those side effects of the source.
SpellResult SpellResult::bareCopy() const {
    SpellResult copy(p_caster, p_target, p_skillData, p_isMainTarget);
    copy.p_damage = p_damage;
    copy.p_specialDamage = p_specialDamage;
    copy.p_damageType = p_damageType;
    copy.p_specialDamageType = p_specialDamageType;
    copy.p_DispatchTimes = p_DispatchTimes;
    copy.p_delayTime = p_delayTime;
    return copy;
}

// Empties the result but keeps a type to show: with p_damage at 0, procHpChange displays
// damageType with a zero and leaves HP alone, and p_specialDamageType 0 makes the second HP change
// return at once. Clearing p_delayTime means procSpellResult would apply the result immediately.
void SpellResult::setNoEffect(int32_t damageType) {
    p_damageType = damageType;
    p_casterAPType = APT::AP_TYPE_NULL;
    p_specialDamageType = 0;
    p_damage = 0;
    p_specialDamage = 0;
    p_addTime = 0;
    p_delayTime = 0;
    p_buffAdd.reset();
    p_selfAddAP = true;
    p_buffType = SpellBuffedType::NULL_TYPE;
}

// Values are compared after conversion to whole numbers, so two doubles that differ only in a
// fraction lost by the conversion count as equal.
bool Attr::isEqual(const Attr& x) const {
    return key == x.key && N::doubleToInt64(value) == N::doubleToInt64(x.value);
}

std::string Attr::ToString() const {
    return fmt::format("key - {},value - {}", key, value);
}

// Display helpers.

void BattleBaseController::showFly(BattleFly::BattleFlyType kind, int64_t v1, int64_t v2, int64_t v3) {
    BattleContext& ctx = m_core.context();
    if (ctx.watched()) {
        ctx.display().showBattleFly(*p_creature, kind, v1, v2, v3);
    }
}

// The custom kind travels in v1 and its number in v2.
void BattleBaseController::showFly(BattleFly::BattleFlyCustomType custom, int64_t number) {
    showFly(BattleFly::BattleFlyType::Custom, static_cast<int64_t>(custom), number);
}

// Spell results, HP, AP and death.

void BattleBaseController::procSpellResult(SpellResult spellRe) {
    if (m_isDead) {
        return;
    }
    // A delay below 1 is applied within this call, so the caller sees its effects on return; a
    // longer one waits for useDelaySpellResult.
    if (spellRe.p_delayTime < 1) {
        useSpellResult(spellRe);
        return;
    }
    addDelaySpellResult(std::move(spellRe));
}

// The delay counts from the battle time stamped here, not from when the result was built.
void BattleBaseController::addDelaySpellResult(SpellResult sp) {
    sp.p_addTime = m_core.BattleTime();
    m_delaySpellResult.push_back(std::move(sp));
}

// Works in two passes, applying every due result in queue order and then erasing the due ones.
// Both use the same t, so they agree on what is due. A result queued at 1000 with a delay of 300
// is due once the time reaches 1300; one that procSpellResult queues during the first pass has
// waited 0 against a delay of at least 1, so neither pass touches it. If the unit dies midway both
// loops stop, and the next call clears the list.
void BattleBaseController::useDelaySpellResult() {
    if (m_isDead) {
        m_delaySpellResult.clear();
        return;
    }
    const int32_t t = m_core.BattleTime();
    auto due = [t](const SpellResult& r) { return N::wrapSub(t, r.p_addTime) >= r.p_delayTime; };
    for (size_t i = 0; i < m_delaySpellResult.size() && !m_isDead; ++i) {
        if (due(m_delaySpellResult[i])) {
            // Applied from a copy: the hooks change the result in place, and a push onto the
            // vector meanwhile could move its elements.
            SpellResult r = m_delaySpellResult[i];
            useSpellResult(r);
        }
    }
    // Runs backwards so that an erase does not shift entries still to be checked.
    for (size_t i = m_delaySpellResult.size(); i-- > 0 && !m_isDead;) {
        if (due(m_delaySpellResult[i])) {
            m_delaySpellResult.erase(m_delaySpellResult.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}

// The order matters throughout. The hooks rewrite r first, the flags are read from what they left,
// then come the buff, the HP changes, the target's AP, the hurt action and the caster's AP. The
// after-hit hook is last because it needs the HP really lost.
void BattleBaseController::useSpellResult(SpellResult& r) {
    const BattleActiveSkillData& skill = *r.p_skillData;
    BattleBaseController& caster = *r.p_caster;
    if (skill.m_hit_fx != "0") {
        p_creature->createEffect(N::textToInt32(skill.m_hit_fx), 1.0f, skill.m_hit_fx_scale != 0);
    }
    if (r.p_isMainTarget && skill.m_hit_sound != "0") {
        p_creature->playHurtSound(skill.m_hit_sound);
    }
    if (r.p_isMainTarget && caster.p_isLeader && !skill.isNormalAttack()) {
        m_core.context().display().shakeScreen(skill.m_shake_type, skill.m_shake_duration,
                                               static_cast<float>(skill.m_shake_range) / 1000.0f,
                                               skill.m_shake_interval, skill.m_shake_blur == 1);
    }
    procSpellResultBeforeUsed(r);
    bool real = false;
    bool gainAP = false;
    // A heal is neither a real hit nor a source of AP. Non-zero damage is real and gives AP on the
    // first dispatch, so a skill that hits several times pays once. With zero damage, AP is still
    // given if the damage type is 0 and the skill's effect type is 1.
    if (r.p_damage != 0 && isHeal(r.p_damageType)) {
        real = false;
        gainAP = false;
    } else if (r.p_damage != 0) {
        real = true;
        gainAP = r.p_DispatchTimes == 1 && !p_isLeader;
    } else {
        gainAP = r.p_damageType == 0 && skill.m_effect_type == 1 && r.p_DispatchTimes == 1 && !p_isLeader;
    }
    if (r.p_buffAdd) {
        const int32_t type = skill.m_skillbuffData.m_skilleffectData.type(1);
        // An immune unit gets neither the buff nor its texts. A once-only buff acts on r right
        // here and never enters the buff manager, which is why this block must stay ahead of the
        // HP changes that read r.
        if (!immuneToState(type)) {
            BattleBuffPtr buff = r.p_buffAdd;
            if (buff->isOnce()) {
                m_effects.apply_beattack_effect(*buff, r);
            } else {
                p_buffMgr.addBuff(buff, &caster);
            }
            if (r.p_isMainTarget && !buff->data().caster_fly_name.empty()) {
                caster.showFly(BattleFly::BattleFlyType::Buff, buff->p_buffid);
            }
            if (!buff->data().fly_name.empty()) {
                showFly(BattleFly::BattleFlyType::Buff, buff->p_buffid, 1);
            }
        }
    }
    if (const int32_t text = outcomeText(r.p_buffType); text != 0) {
        showFly(BattleFly::BattleFlyType::Damage, text);
    }
    // Both calls return the change after clamping, so dealt excludes overkill: a unit at 80 HP hit
    // for 100 returns -80, and the caster's total grows by 80. If the first call kills the unit,
    // the second returns 0.
    const int64_t d1 = procHpChange(r.p_damageType, r.p_damage, &caster, caster.p_isLeader);
    const int64_t d2 = procHpChange(r.p_specialDamageType, r.p_specialDamage, &caster, false);
    const int64_t sum = N::wrapAdd64(d1, d2);
    const int64_t dealt = sum < 0 ? -sum : sum;
    if (real) {
        caster.total_damage = N::wrapAdd64(caster.total_damage, dealt);
    }
    // Checked after the HP changes so that a killed unit gains nothing. A block adds the unit's
    // own effect sum to the basic 25.
    if (gainAP && !m_isDead && r.p_selfAddAP) {
        if (r.p_damageType == BattleDefine::HP_EFFECT_TYPE_BLOCK) {
            procApChange(N::wrapAdd(AP_GAIN, effectSum(SE::SPELL_EFFECT_DEACTIVE_BLOCKADDAP)));
        } else {
            procApChange(AP_GAIN);
        }
    }
    if (real && !m_isDead) {
        procHurtAction(skill.isNormalAttack());
    }
    // The caster's AP changes even when the hit was not real or the target died; procApChange
    // itself ignores a leader or a dead caster.
    switch (r.p_casterAPType) {
    case APT::AP_TYPE_FRONTADD:
        caster.procApChange(BattleDefine::FRONT_DAMAGE_AP_ADD);
        break;
    case APT::AP_TYPE_BACKADD:
        caster.procApChange(BattleDefine::BACK_DAMAGE_AP_ADD);
        break;
    case APT::AP_TYPE_SKILLUSE:
        caster.procApChange(-BattleDefine::SKILLUSE_AP_DEC);
        break;
    default:
        break;
    }
    // A killing hit still reaches the hook; only an unreal one or a dead caster stops it.
    if (!real || caster.isDead()) {
        return;
    }
    BattleEffectHooks::afterRealHit(r, dealt);
}

// The caster's effects come first, then the shared shields, then the target's own effects. Each
// step works on the r the previous one left, so swapping them changes the resulting damage. Skills
// of effect type 2 skip all three.
void BattleBaseController::procSpellResultBeforeUsed(SpellResult& r) {
    if (r.p_skillData->m_effect_type == 2) {
        return;
    }
    r.p_caster->effectList().apply_damage_effect(r);
    shiledUsed(r);
    m_effects.suffer_damage_effect(r);
}

void BattleBaseController::shiledUsed(SpellResult& r) {
    BattleEffectHooks::useSharedShields(*this, r);
}

// Takes the amount as a magnitude and gets the sign from the type. Returns the signed change in HP
// after the limits, which callers use as the amount really dealt or healed. Type 0 and dead units
// change nothing and show nothing.
int64_t BattleBaseController::procHpChange(int32_t changeType, int64_t value, BattleBaseController* attacker,
                                           bool isFromLeader) {
    if (changeType == 0 || m_isDead) {
        return 0;
    }
    // A zero amount still shows its type, but skips the HP write and the death check.
    if (value == 0) {
        showFly(BattleFly::BattleFlyType::Damage, changeType, 0, 0);
        return 0;
    }
    if (!isHeal(changeType)) {
        value = -value;
        // Invincibility zeroes the loss instead of returning, so the hit is still shown with a
        // change of 0.
        if (hasEffectType(SE::SPELL_EFFECT_INVINCIBLE)) {
            value = 0;
        }
    }
    // The recovery rate is per mille around 1000 and stops at 0, so healing can be cancelled but
    // not turned into damage. With an effect sum of -300, a heal of 500 becomes 500 * 700 / 1000 =
    // 350. A relive is exempt.
    if (value > 0 && changeType != BattleDefine::HP_EFFECT_TYPE_BUFF_RELIVE) {
        const int64_t rate =
            std::max<int64_t>(0, 1000 + static_cast<int64_t>(effectSum(SE::SPELL_EFFECT_DEACTIVE_HP_RECOVER_RATE)));
        value = N::wrapMul64(value, rate) / 1000;
    }
    World::BaseData& bag = *p_creature->p_Data;
    // Read through the places the unit keeps in its bag: every hit reads both.
    const int64_t old = hp();
    const int64_t max = hpMax();
    const int64_t next = std::min(std::max<int64_t>(0, N::wrapAdd64(old, value)), max);
    const int64_t delta = next - old;
    showFly(BattleFly::BattleFlyType::Damage, changeType, delta, isFromLeader ? 1 : 0);
    if (m_core.getBattleType() == BattleType::GUILDBOSS && delta < 0 && p_teamFaction == Faction::DEFENCE) {
        m_core.context().display().addGuildBossDamage(-delta);
    }
    // HP is written before the rescue and death hooks run, so they find the unit at 0.
    bag.update(A::ATTR_HP, AttrValue(next));
    if (next != 0) {
        return delta;
    }
    // A rescued unit skips the death steps, but the caller still receives the full loss computed
    // above.
    if (BattleEffectHooks::saveFromDeath(*this, attacker)) {
        return delta;
    }
    // The living units' effects react before procDead runs on this one.
    m_core.teamMembersForeach([&](BattleBaseController& u) {
        if (!u.isDead()) {
            u.effectList().apply_on_some_dead(*this, attacker);
        }
    });
    procDead(true, false);
    return delta;
}

// The block on gaining AP stops increases only, so costs still go through. The result is held at 0
// from below, with no upper limit applied here: 10 AP with a change of -25 ends at 0. The aura is
// refreshed after the write because it reads the new AP.
void BattleBaseController::procApChange(int32_t addValue) {
    if (m_isDead || p_isLeader) {
        return;
    }
    if (addValue > 0 && hasEffectType(SE::SPELL_EFFECT_DEACTIVE_CANNOT_GET_AP)) {
        return;
    }
    p_creature->p_Data->update(A::ATTR_AP, AttrValue(std::max(0, N::wrapAdd(ap(), addValue))));
    specialEffectUpdate();
}

// extAcc counts for the front gain only; the other types ignore it.
void BattleBaseController::procApChangeByType(APT type, int32_t extAcc) {
    switch (type) {
    case APT::AP_TYPE_FRONTADD:
        procApChange(N::wrapAdd(extAcc, BattleDefine::FRONT_DAMAGE_AP_ADD));
        break;
    case APT::AP_TYPE_BACKADD:
        procApChange(BattleDefine::BACK_DAMAGE_AP_ADD);
        break;
    case APT::AP_TYPE_SKILLUSE:
        procApChange(-BattleDefine::SKILLUSE_AP_DEC);
        break;
    default:
        break;
    }
}

void BattleBaseController::specialEffectUpdate() {
    if (attrInt32(A::ATTR_PROTOID) != GameValueDefine::HERO_AP_ATTACK_PROTOID) {
        return;
    }
    // Display only: made the first time AP reaches 100, then shown, coloured and hidden with it.
    IBattleDisplay& display = m_core.context().display();
    const int32_t points = ap();
    // Below 100 the aura is hidden, not destroyed, so its handle stays valid for the next time.
    if (points < AURA_AP) {
        if (m_specailEffect != 0 && m_apAuraShown) {
            m_apAuraShown = false;
            display.setApAuraShown(m_specailEffect, false);
        }
        return;
    }
    // A handle of 0 means there is no aura yet. If creation returns 0, the next AP change at 100
    // or more tries again.
    if (m_specailEffect == 0) {
        const bool advanced = attrInt32(A::ATTR_CLOTH_DISPLAYID) == GameValueDefine::HERO_AP_ATTACK_ADVANCEMODELID;
        m_specailEffect = display.createApAura(*p_creature, advanced ? GameValueDefine::HERO_AP_ATTACK_ADVANCE_EFFECT_ID
                                                                     : GameValueDefine::HERO_AP_ATTACK_EFFECT_ID);
        m_apAuraShown = m_specailEffect != 0;
    } else if (!m_apAuraShown) {
        m_apAuraShown = true;
        display.setApAuraShown(m_specailEffect, true);
    }
    if (m_specailEffect != 0) {
        // The bands are tested from the top: 250 AP gives yellow, 300 red, and 400 or more purple.
        display.setApAuraColor(m_specailEffect, points >= 400   ? ColorDefine::PURPLE
                                                : points >= 300 ? ColorDefine::RED
                                                : points >= 200 ? ColorDefine::YELLOW
                                                                : ColorDefine::BLUE_NORMAL);
    }
}

// Normal attacks arriving within the interval are dropped without moving m_lastHurtTime, so a
// steady stream of them still shows a hurt once the interval has passed. Skills are never held
// back, and they restart the interval. A time of 0 means no hurt so far.
void BattleBaseController::procHurtAction(bool isNormalAttack) {
    const int32_t now = m_core.BattleTime();
    if (isNormalAttack && m_lastHurtTime != 0 && N::wrapSub(now, m_lastHurtTime) <= HURT_MIN_TIME_INTERVAL) {
        return;
    }
    m_lastHurtTime = now;
    // Only an idle unit plays the hurt, so other actions are not cut short, though the time above
    // is recorded either way.
    if (Statu.getStatu() == S::STATU_IDLE) {
        p_creature->setAction(HURT, [this](const std::string& action) { onHurtFinCall(action); });
    }
}

void BattleBaseController::onHurtFinCall(const std::string&) {
    // The state may have changed while the hurt played; going to idle regardless would overwrite
    // the newer action.
    if (Statu.getStatu() == S::STATU_IDLE) {
        p_creature->setAction(IDLE);
    }
}

} // namespace kt
