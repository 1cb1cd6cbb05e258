// The fighting rules of a battle unit: the choice of what to cast, the cast with its phases, the
// resolution of every hit with its exact order of draws, the application of hits with HP, AP and
// death, and the reactions and server changes applied in the unit's step.
#include "battle/core/BattleActionNames.h"
#include "battle/core/BattleBag.h"
#include "battle/core/BattleBaseController.h"
#include "battle/core/BattleCore.h"
#include "battle/core/BattleEffectTypes.h"
#include "battle/core/BattleEffectsActive.h"
#include "battle/core/BattleEffectsControl.h"
#include "battle/core/BattleEffectsDamage.h"
#include "battle/core/BattleEffectsDrain.h"
#include "battle/core/BattleEffectsShield.h"
#include "battle/core/BattleEffectsTransform.h"
#include "battle/core/BattleFlyObject.h"
#include "battle/core/BattleNumbers.h"
#include "battle/core/BattlePool.h"
#include "core/log/LoggerHelper.h"
#include "defs/ActionNameDefine.h"
#include "defs/AttrKeyDefine.h"
#include "defs/CreatureDefine.h"

#include <algorithm>
#include <cstdlib>
#include <fmt/format.h>
#include <iterator>

namespace kt {

using A = AttrKeyDefine;
using N = BattleNumbers;
using S = BattleStatu;
using World::AttrValue;
using APT = BattleDefine::AP_TYPE;
using engine::Vector3;

namespace {

// Effect types the rules ask about.
constexpr int32_t E_DAMAGEADD = 3;
constexpr int32_t E_BEDAMAGEADD = 4;
constexpr int32_t E_SHIELD = 5;
constexpr int32_t E_SHEEP = 6;
constexpr int32_t E_FROZEN = 10;
constexpr int32_t E_DISMAGIC = 13;
constexpr int32_t E_DISNORMALSKILL = 14;
constexpr int32_t E_DAMAGEVALUEADD = 16;
constexpr int32_t E_DAMAGEVALUEDEC = 17;
constexpr int32_t E_EFFECT_RESIST = 18;
constexpr int32_t E_MAGICNUM_ADD = 19;
constexpr int32_t E_BLOCKADDAP = 23;
// The sum of this effect packs two figures: the remainder by 10000 adds to the critical chance and
// the quotient to the critical damage. A sum of 2000150 means 150 more chance and 200 more damage.
// The chance parts of several effects must stay below 10000 together, or they carry into the
// damage part.
constexpr int32_t E_ADD_CRT = 31;
constexpr int32_t E_DIRECT_HIT = 45;
constexpr int32_t E_INVINCIBLE = 49;
constexpr int32_t E_HP_RECOVER_RATE = 57;
constexpr int32_t E_IMMUNIZATION_DAMAGE = 82;
constexpr int32_t E_LOSE_DEFENCE = 88;
constexpr int32_t E_CANNOT_GET_AP = 89;
constexpr int32_t E_DISREGARD_DEFENCE = 90;
constexpr int32_t E_BEWITCH = 91;
// A skill with this effect may be cast while the unit is a sheep, frozen or stunned, and
// motionLessUpdate starts it from the motionless state.
constexpr int32_t E_ACTIVE_CLEAR = 104;
// Cancels E_DISMAGIC: a unit holding both may still cast its skills.
constexpr int32_t E_DISMAGIC_IMMUNIZATION = 305;

// Kind that showFly passes on for a buff's name text, with the buff id as first value; the calls
// over the unit that received the buff add 1 as second value.
constexpr int32_t FLY_BUFF = 2;

// These codes are the answers of getAttackStatu, where 0 means the unit may act.
// manualcast_immediately hands them on to its caller unchanged.
constexpr int32_t STATUS_DEAD = 10101;
constexpr int32_t STATUS_SHEEP = 10102;
constexpr int32_t STATUS_FROZEN = 10103;
constexpr int32_t STATUS_STUNNED = 10104;
// Answer of manualcast_immediately for a skill the unit lacks, has used up or cannot cast yet
// because of the magic cooldown.
constexpr int32_t STATUS_NO_USE = 10105;

// AP at which getIntervalSkill picks the unit's first skill instead of its normal attack;
// specialEffectUpdate uses the same mark for the aura.
constexpr int32_t AP_SKILL = 100;
// AP a unit gains from being hit, granted for the first share of a split hit and not for the later
// ones.
constexpr int32_t AP_GAIN = 25;
constexpr int32_t AURA_CREATURE = 6018;

using battle_actions::IDLE;
const std::string ATTACK(ActionNameDefine::ACTION_ATTACK);
const std::string HURT(ActionNameDefine::ACTION_HURT_NORMAL);

// Decides the sign in procHpChange: these types raise HP, while the value of a type outside this
// list is negated and taken off. Callers therefore pass damage as a positive number.
bool isHeal(int32_t t) {
    return t == BattleDefine::HP_EFFECT_TYPE_BUFF_SUCKHP || t == BattleDefine::HP_EFFECT_TYPE_BUFF_RECOVER ||
           t == BattleDefine::HP_EFFECT_TYPE_BUFF_RECOVER_CRITICAL || t == BattleDefine::HP_EFFECT_TYPE_BUFF_RELIVE;
}

// "<prefix><n>" with n in two digits at least, in the string's own storage.
void actionName(std::string& out, const char* prefix, int32_t n) {
    // Emptying before the append lets the string reuse its storage. "cast_" with 3 gives
    // "cast_03", with 12 "cast_12".
    out.clear();
    fmt::format_to(std::back_inserter(out), "{}{:02}", prefix, n);
}

// The play speed of an effect or an action whose time was scaled by x (per mille).
float speedOf(int64_t x) {
    // A time scaled to 500 per mille is half as long, so the animation must run at 1000 / 500 = 2
    // times its speed. Zero or less falls back to normal speed.
    return x > 0 ? 1000.0f / static_cast<float>(x) : 1.0f;
}

int32_t effectIdOf(const std::string& text) {
    // Every hit reads its skill's id: the plain digits of the tables are read here, anything
    // else as the C library reads it.
    if (!text.empty() && text.size() <= 9) {
        // The limit of nine digits keeps the sum below within int32_t, since 999999999 still fits.
        // "307" builds up as 3, 30, 307.
        int32_t id = 0;
        for (const char c : text) {
            if (c < '0' || c > '9') {
                // A sign, a blank or a letter sends the whole text to strtol from its start, so
                // "12a" gives 12 and "abc" gives 0.
                return static_cast<int32_t>(std::strtol(text.c_str(), nullptr, 10));
            }
            id = id * 10 + (c - '0');
        }
        return id;
    }
    return static_cast<int32_t>(std::strtol(text.c_str(), nullptr, 10));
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
    // ADDED and NULL_TYPE end here, so useSpellResult shows no immune text for a buff that took
    // hold or simply failed its draw.
    default:
        return 0;
    }
}

} // namespace

// Makes the later shares of a split hit. The buff, the buff outcome and the caster's AP type are
// left out on purpose of the copy: only the first share may add the buff and pay the caster, while
// the damage and its types repeat.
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

// Turns a computed hit into one that changes no HP, adds no buff and gives the caster no AP. With
// a damageType other than 0, procHpChange still shows that type's text with the value 0; with 0 it
// returns at once.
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

// The values are compared after conversion to whole numbers, so a difference that the conversion
// drops does not count as a change.
bool Attr::isEqual(const Attr& x) const {
    return key == x.key && N::doubleToInt64(value) == N::doubleToInt64(x.value);
}

std::string Attr::ToString() const {
    return fmt::format("key - {},value - {}", key, value);
}

// Display helpers.

void BattleBaseController::showFly(int32_t kind, int64_t v1, int64_t v2, int64_t v3) {
    BattleContext& ctx = m_core.context();
    // The display is told only in a watched battle. Nothing in the rules may depend on this call,
    // or watched and unwatched battles would part ways.
    if (ctx.watched()) {
        ctx.display().showBattleFly(*p_creature, kind, v1, v2, v3);
    }
}

// Attacks and skill choice.

int64_t BattleBaseController::getAttackSpeedX1k(int32_t fac1k) const {
    const int32_t s = attrInt32(A::ATTR_ATTACK_SPEED);
    // The cooldown is read only for a positive speed, the one case in which attackSpeedX1kOf uses
    // it.
    return attackSpeedX1kOf(s, s > 0 ? attrInt32(A::ATTR_ATTACK_CD) : 0, fac1k);
}

// Returns the per mille factor by which a time is scaled: 1000 leaves it as it is, less shortens
// it, more stretches it. fac1k weighs the speed attribute, so 500 lets only half of it count and
// 1200 more than all of it.
int64_t BattleBaseController::attackSpeedX1kOf(int32_t s, int32_t c, int32_t fac1k) {
    if (s == 0) {
        return 1000;
    }
    if (s < 0) {
        // Negative speed stretches in a straight line: -500 with fac1k 1000 gives (1000000 +
        // 500000) / 1000 = 1500. The floor of -9000 limits that to 10000, ten times the time.
        return (1000000 - static_cast<int64_t>(std::max(s, -9000)) * fac1k) / 1000;
    }
    // Caps the speed so that the attack interval, which uses fac1k 1200, does not fall under about
    // 500. For a cooldown of 2000, t is 250, u is 40000 and cap is 30000 / 12 = 2500; the factor
    // is then 1000000000 / 4000000 = 250, and 2000 * 250 / 1000 = 500. The divisions are
    // whole-number ones, so their order is part of the result.
    const int32_t t = N::divOrZero(int32_t{500000}, c);
    const int32_t u = N::divOrZero(int32_t{10000000}, t);
    const int32_t cap = N::divOrZero(N::wrapSub(u, 10000), int32_t{12});
    // With a cooldown of 2000, a speed of 1000 and fac1k 1000 the denominator is 2000000 and the
    // factor 500. A speed of 3000 counts as the cap, 2500, and gives 285.
    const int64_t denominator = static_cast<int64_t>(std::min(cap, s)) * fac1k + 1000000;
    return N::divOrZero(int64_t{1000000000}, denominator);
}

// The same curve in floating point, with fac 1.0 in the place of fac1k 1000. Rounding can differ
// slightly from the whole-number form, so the two should not be mixed within one timing rule.
float BattleBaseController::getAttackSpeed(float fac) const {
    const int32_t s = attrInt32(A::ATTR_ATTACK_SPEED);
    if (s == 0) {
        return 1.0f;
    }
    if (s < 0) {
        return (1000.0f - static_cast<float>(std::max(s, -9000)) * fac) / 1000.0f;
    }
    const float c = static_cast<float>(attrInt32(A::ATTR_ATTACK_CD));
    // For a cooldown of 2000 this is (1000 / 0.25 - 1000) / 1.2 = 2500, the cap of the
    // whole-number form.
    const float cap = (1000.0f / (500.0f / c) - 1000.0f) / 1.2f;
    return 1000.0f / (std::min(cap, static_cast<float>(s)) * fac + 1000.0f);
}

bool BattleBaseController::isIntervalAttackTime() const {
    const int32_t now = m_core.BattleTime();
    // Before the first attack there is no earlier time to measure from, so the battle time itself
    // is held against the first attack cooldown.
    if (m_skillLastAttackTime == CONST_INIT_ATTACK_TIME) {
        return now >= attrInt32(A::ATTR_FIRST_ATTACK_CD);
    }
    const int32_t cd = attrInt32(A::ATTR_ATTACK_CD);
    const int32_t speed = attrInt32(A::ATTR_ATTACK_SPEED);
    // The interval is kept until speed or cooldown changes, because this question is asked far
    // more often than those attributes move. A further input to the formula would have to join
    // this test.
    if (!m_hasInterval || speed != m_intervalSpeed || cd != m_intervalCd) {
        m_interval = N::wrapMul64(attackSpeedX1kOf(speed, cd, 1200), cd);
        m_intervalSpeed = speed;
        m_intervalCd = cd;
        m_hasInterval = true;
    }
    // m_interval is in thousandths of the time unit, so the elapsed time is multiplied instead of
    // dividing the interval. The comparison is strict: at speed 0 and cooldown 2000 an elapsed
    // 2000 is not enough, 2001 is.
    return m_interval < static_cast<int64_t>(N::wrapSub(now, m_skillLastAttackTime)) * 1000;
}

bool BattleBaseController::isMagicCoolDown() const {
    const int32_t now = m_core.BattleTime();
    // Zero stands for no leader skill released so far; until then the battle time is compared with
    // the initial cooldown.
    if (m_skillLastMagicTime == 0) {
        return attrInt32(A::ATTR_ATTACK_INITCD) < now;
    }
    return attrInt32(A::ATTR_MAGIC_CD) < N::wrapSub(now, m_skillLastMagicTime);
}

// Tells why the unit cannot act, or 0. Death comes first and nothing overrides it; then a skill
// with E_ACTIVE_CLEAR passes all the control effects. The order of the later tests decides which
// code is reported when several effects are held. An id of 0 asks about acting in general.
int32_t BattleBaseController::getAttackStatu(int32_t skillId) const {
    if (m_isDead) {
        return STATUS_DEAD;
    }
    if (skillId != 0) {
        if (auto skill = getSkill(skillId); skill && skill->isHasEffect(E_ACTIVE_CLEAR)) {
            return 0;
        }
    }
    if (hasEffectType(E_SHEEP)) {
        return STATUS_SHEEP;
    }
    if (hasEffectType(E_FROZEN)) {
        return STATUS_FROZEN;
    }
    // Three effects share one code, so a caller cannot tell a stun from a paralysis or a knockdown
    // by the answer.
    if (hasEffectType(E_STUN) || hasEffectType(E_PARALYSIS) || hasEffectType(E_KICKDOWN)) {
        return STATUS_STUNNED;
    }
    return 0;
}

bool BattleBaseController::canMagicAttack() const {
    return !hasEffectType(E_DISMAGIC) || hasEffectType(E_DISMAGIC_IMMUNIZATION);
}

bool BattleBaseController::canNormalAttack() const {
    return !hasEffectType(E_DISNORMALSKILL);
}

// Names the skill a unit would start by itself now, or 0 for none. It changes nothing, so
// skillUpdate can use it merely to ask whether the next attack is due.
int32_t BattleBaseController::getIntervalSkill() const {
    if (!isIntervalAttackTime() || getAttackStatu(0) != 0) {
        return 0;
    }
    // A leader's skills are cast by order through m_skillSetId and are not picked here. Other
    // units use the first skill of their list once they hold 100 AP.
    if (!p_isLeader && canMagicAttack() && !m_skillDatas.empty() && ap() >= AP_SKILL) {
        return m_skillDatas.front()->skillId();
    }
    // Also reached with full AP when magic is barred, so such a unit goes on with normal attacks.
    if (canNormalAttack() && m_normalSkill) {
        return m_normalSkill->skillId();
    }
    return 0;
}

// Replaces the waiting order. Each change goes through here so that the display's waiting mark of
// the old skill is taken away, also when the new id is 0.
void BattleBaseController::setSkillSetId(int32_t skillId) {
    if (m_skillSetId != 0 && p_isPlayerControll) {
        if (auto old = getSkill(m_skillSetId); old && !old->isNormalAttack()) {
            m_core.context().display().clearWaitCast(m_skillSetId);
        }
    }
    m_skillSetId = skillId;
}

void BattleBaseController::clearSetSkillId() {
    if (m_skillSetId != 0) {
        setSkillSetId(0);
    }
}

// Notes an order without looking at control effects, cooldown or uses. It refuses with -1 when
// another order waits already, so it does not overwrite one.
int32_t BattleBaseController::pre_manualcast(int32_t skillId) {
    if (m_skillSetId != 0 || !getSkill(skillId)) {
        return -1;
    }
    setSkillSetId(skillId);
    return 0;
}

// Accepts or refuses an order; the cast itself starts later, when skillUpdate or motionLessUpdate
// picks up m_skillSetId. Returns 0 when accepted, a status code from getAttackStatu or
// STATUS_NO_USE, or -1 for the other refusals.
int32_t BattleBaseController::manualcast_immediately(int32_t skillId, bool isAI, bool force) {
    if (!force) {
        if (const int32_t status = getAttackStatu(skillId); status != 0) {
            return status;
        }
        // The id that already waits is refused, so a repeated order is not reported as a new one.
        if (!canMagicAttack() || skillId == m_skillSetId) {
            return -1;
        }
        // A running skill is not pushed aside by another order, but a running normal attack may
        // be.
        if (m_skill && !m_skill->isNormalAttack()) {
            return -1;
        }
    }
    // Stands outside the force block: while the AI leads, an order that does not come from it is
    // refused even when forced.
    if (!isAI && m_isAILeader) {
        return -1;
    }
    auto skill = getSkill(skillId);
    // Force skips the use count and the cooldown, but the unit must still own the skill.
    if (skill && (force || (skill->m_usedtimes < skill->m_canusetimes && isMagicCoolDown()))) {
        setSkillSetId(skillId);
        return 0;
    }
    return STATUS_NO_USE;
}

// Chooses the leader's next AI skill. m_aiSkills is a queue in casting order, from which
// onSpelledSkill removes a skill once it is released, so the front is the next one due.
void BattleBaseController::updateAILeaderSkill() {
    if (!p_isLeader || !isMagicCoolDown() || m_aiSkills.empty()) {
        return;
    }
    // While held down, a skill with status 0 is one that carries E_ACTIVE_CLEAR, so the list is
    // searched for the first such skill instead of taking the front.
    if (Statu.getStatu() == S::STATU_MOTIONLESS) {
        for (int32_t id : m_aiSkills) {
            if (getAttackStatu(id) == 0) {
                manualcast_immediately(id, true, false);
                return;
            }
        }
        return;
    }
    // An order is waiting already; it must be cast before the next one is chosen.
    if (m_skillSetId != 0) {
        return;
    }
    manualcast_immediately(m_aiSkills.front(), true, false);
}

void BattleBaseController::tryAISetSkill() {
    if (m_isAILeader) {
        updateAILeaderSkill();
    }
}

// Removes the first occurrence only: taking 5 out of 5, 7, 5 leaves 7, 5, so a skill listed twice
// is cast twice.
void BattleBaseController::onAISkillRemove(int32_t skillId) {
    auto it = std::find(m_aiSkills.begin(), m_aiSkills.end(), skillId);
    if (it != m_aiSkills.end()) {
        m_aiSkills.erase(it);
    }
}

// Dropping the AI flag also lifts the refusal of other orders in manualcast_immediately.
void BattleBaseController::cancelAISkill() {
    m_aiSkills.clear();
    m_isAILeader = false;
}

std::vector<int32_t> BattleBaseController::getControllerSkills() const {
    std::vector<int32_t> ids;
    if (p_isLeader) {
        for (const auto& s : m_skillDatas) {
            ids.push_back(s->skillId());
        }
    }
    return ids;
}

void BattleBaseController::setAvatarSkill(int32_t skillId) {
    if (!m_normalSkill) {
        return;
    }
    const BattleTables& tables = m_core.context().tables();
    const BattleActiveSkillData other(skillId, m_normalSkill->skillAdds(),
                                      tables.activeSkills().Find(static_cast<int64_t>(skillId)), tables);
    // The normal skill's own object is kept and given the new data, so an m_skill that points to
    // it stays valid during a cast.
    m_normalSkill->resetAvatarSkillData(other);
}

void BattleBaseController::InitMagicUICd() {
    if (p_isPlayerControll) {
        m_core.context().display().firstplaySkillCd(0);
    }
}

void BattleBaseController::procCastSetSkill() {
    // The waiting id is not cleared here; setSkillStatu clears it when it takes up the cast.
    Statu.proc(World::UseSkillOrder(m_skillSetId));
}

void BattleBaseController::motionLessUpdate(int32_t) {
    if (m_isAILeader) {
        updateAILeaderSkill();
    }
    if (m_skillSetId != 0) {
        // Out of the motionless state only a skill with E_ACTIVE_CLEAR is started. Another waiting
        // order stays noted and untouched.
        if (auto skill = getSkill(m_skillSetId); skill && skill->isHasEffect(E_ACTIVE_CLEAR)) {
            procCastSetSkill();
        }
    }
}

// Casting and handing out hits.

bool BattleBaseController::setSkillStatu(int32_t skillId) {
    // Starts a cast: the skill is fixed, a target is looked for, and the chant begins. False means
    // the cast was dropped and its state cleared, so the caller must not go on as if casting.
    m_skill = getSkill(skillId);
    if (!m_skill) {
        // Only skills of the unit are ever chosen; an unknown id is dropped like a cast without target.
        LoggerHelper::ErrorF("battle: {} has no skill {}", ToString(), skillId);
        clearSkillStatu(true);
        return false;
    }
    // The pause after the cast, shortened by attack speed. skillUpdate counts it down once the
    // cast's duration is over.
    m_skilledDelayTime = getAttackSpeedX1k(1000) * SKILL_DELAY_TIME_MS / 1000;
    // The order is used up before the search for a target, so it does not come back if that search
    // fails.
    if (m_skillSetId != 0) {
        setSkillSetId(0);
    }
    const BattleActiveSkillData& skill = *m_skill;
    const bool bewitched = hasEffectType(E_BEWITCH);
    // Effect type 2 aims at the caster's own side, and bewitchment turns the side round. A
    // bewitched attack thus looks among its own team, and a bewitched type 2 skill among the
    // enemy.
    const bool isSelf = (skill.m_effect_type == 2) != bewitched;
    // True just for a bewitched skill of effect type 1: it strikes its own side but must not
    // choose the caster.
    const bool isExceptSelf = isSelf && skill.m_effect_type == 1;
    const BattleUnitPtr target = getTargetByType(skill.m_target_type, isSelf, isExceptSelf);
    if (!target || target->isDead()) {
        // The tip answers an order given by the player, so normal attacks and casts made by the AI
        // stay silent.
        if (!m_isAILeader && p_isPlayerControll && !skill.isNormalAttack()) {
            const bool call = skill.m_target_type == 3 || skill.m_target_type == 4;
            m_core.context().display().systemTip(call ? "BATTLE_COMBAT_ERROR_NOCALL" : "BATTLE_COMBAT_ERROR_NOTARGET");
        }
        clearSkillStatu(true);
        return false;
    }
    // Skills of type 2 leave the facing alone. A leader turns to the middle of the target's team,
    // unless the skill's m_target_effect_type is 1; other units turn to the target itself.
    if (skill.m_effect_type != 2) {
        if (skill.m_target_effect_type != 1 && p_isLeader) {
            setTrunData(m_core.getTeamCenterPostion(target->p_teamIndex));
        } else {
            setTrunData(target->p_creature->getLocation());
        }
    }
    m_skillIsChant = true;
    // The weight 500 lets attack speed shorten the chant only in part. With speed 1000 and
    // cooldown 2000 the factor is 1000000000 / 1500000 = 666, so a sing time of 900 becomes 599.
    const int64_t c = getAttackSpeedX1k(500);
    m_skillChant = c * skill.m_sing_time / 1000;
    if (p_isLeader && !skill.isNormalAttack()) {
        // A leader of player type counts even when this client does not control it, so it gets the
        // same cast effect.
        const bool player =
            p_isPlayerControll || BattleBag::creatureType(*p_creature->p_Data) == CreatureDefine::TYPE_PLAYER;
        p_creature->createEffect(player ? 100000 : 100005, speedOf(c));
        IBattleDisplay& display = m_core.context().display();
        // The dark screen covers chant and cast together. Each part has its own speed factor, and
        // the sum is divided by 1000 once at the end.
        display.blackScreen((c * skill.m_sing_time + getAttackSpeedX1k(1000) * skill.m_cast_time) / 1000);
        if (p_isPlayerControll) {
            display.onCastSkill(skillId);
            display.disableSkill(false);
            m_core.playerRecord(p_teamIndex, skillId);
        }
    }
    setSkillAction(target.get());
    if (skill.m_sing_sound != "0") {
        p_creature->playSkillSound(skill.m_sing_sound);
    }
    if (skill.m_sing_fx != "0") {
        setCastEffect(
            p_creature->createCastEffect(effectIdOf(skill.m_sing_fx), speedOf(c), skill.m_cast_fx_scale != 0));
    }
    // A skill without a chant, or one whose scaled chant rounds down to 0, is released in the same
    // step. The answer is true whatever comes of the release.
    if (m_skillChant == 0) {
        spell_go();
    }
    return true;
}

void BattleBaseController::setSkillAction(const BattleBaseController* target) {
    // Leaps and special moves are the display's; the simulation plays the cast animation all the
    // same, so that a shown battle takes the course of one nobody watches.
    const BattleActiveSkillData& skill = *m_skill;
    if (m_core.context().watched()) {
        showSpecialAction(skill, target);
    }
    // Values of m_sing_action of 0 or below name no numbered animation; -1 is the leap of
    // showSpecialAction. These cases play the plain attack.
    if (!skill.isNormalAttack() && skill.m_sing_action > 0) {
        actionName(m_skillAction, "skill_", skill.m_sing_action);
    } else {
        m_skillAction = ATTACK;
    }
    // Without a cast action this animation is the last of the cast, so its end must bring the unit
    // back to idle. Otherwise spell_go or setCastFinAction sets the following animation.
    if (skill.m_cast_action == 0) {
        p_creature->setAction(m_skillAction, [this](const std::string& action) { onSkillActionFinCall(action); });
    } else {
        p_creature->setAction(m_skillAction);
    }
}

void BattleBaseController::showSpecialAction(const BattleActiveSkillData& skill, const BattleBaseController* target) {
    const Vector3 here = p_creature->getLocation();
    // The point past the enemy leader's place: half as far again as the leader stands.
    auto leap = [&]() -> std::optional<Vector3> {
        const std::optional<Vector3> leader = m_core.getTeamMemberWorldPos(p_enemyTeamIndex, 5);
        if (!leader) {
            return std::nullopt;
        }
        // With the leader 10 away, the leap ends 15 away on the same line.
        return here + (*leader - here) * 1.5f;
    };
    const float time = static_cast<float>(getAttackSpeedX1k(500)) * static_cast<float>(skill.m_sing_time) / 250000.0f;
    // This leap needs no table row: it always plays special action 1, and only if the enemy
    // leader's place is known.
    if (skill.m_sing_action == -1) {
        if (const std::optional<Vector3> at = leap()) {
            p_creature->setSpecialAction(1, *at, time);
        }
        return;
    }
    if (skill.m_special_sing_action == 0) {
        return;
    }
    const auto* row =
        m_core.context().tables().specialActions().Find(static_cast<int64_t>(skill.m_special_sing_action));
    if (!row) {
        LoggerHelper::ErrorF("battle: special_skill_action_proto has no row {}; skill {} plays no special move",
                             skill.m_special_sing_action, skill.skillId());
        return;
    }
    // Stays empty when no row type applies or a place is lacking, and then no special move is
    // played.
    std::optional<Vector3> at;
    if (row->type == 2 && target) {
        Vector3 base;
        // Chooses what the move is aimed at: the target team's centre, the target's row, the
        // centre of its front or back line, or the target itself for other values.
        switch (row->postype) {
        case 2:
            base = m_core.getTeamCenterPostion(target->p_teamIndex);
            break;
        case 4:
            base = m_core.getRowCenter(target->p_teamIndex, target->p_position);
            break;
        case 5:
            base = m_core.getFrontBackCenter(target->p_teamIndex, target->p_position);
            break;
        default:
            base = target->p_creature->getLocation();
            break;
        }
        // Shifts the point along the line from the caster to the base. With the base 10 away, an
        // offset of 2 ends 12 away and one of -2 ends 8 away.
        at = base + (base - here).normalized() * row->offset;
    } else if (row->type == 1) {
        at = leap();
    }
    if (at) {
        p_creature->setSpecialAction(skill.m_special_sing_action, *at, time);
    }
}

void BattleBaseController::setCastEffect(int64_t handle) {
    // A later effect of the same cast takes the place; the earlier one runs out by itself.
    m_castEffect = handle;
}

void BattleBaseController::setCastFinAction(const BattleActiveSkillData& data) {
    // With no cast action the animation started in setSkillAction already returns the unit to idle
    // by its own callback.
    if (data.m_cast_action == 0) {
        return;
    }
    actionName(m_skillAction, "castfin_", data.m_cast_action);
    p_creature->setAction(m_skillAction, [this](const std::string& action) { onSkillActionFinCall(action); });
}

void BattleBaseController::onSkillActionFinCall(const std::string&) {
    // The animation may end after the unit has moved to another state. Idle is set only in these
    // three, so that the action of any other state is not overwritten.
    const int32_t st = Statu.getStatu();
    if (st == S::STATU_IDLE || st == S::STATU_SKILL || st == S::STATU_BATTLEEND) {
        p_creature->setAction(IDLE);
    }
}

// Drives a cast through chant, release, interval hits and the pause after it. Several stages can
// pass in one step: a chant that reaches 0 is released at once, and a cast without duration starts
// its pause in the same step.
void BattleBaseController::skillUpdate(int32_t FrameTime) {
    turnUpdate(FrameTime);
    if (!m_skill) {
        LoggerHelper::Debug("Error SkillUpdate but m_skill null");
        return;
    }
    // The remaining time stops at 0 because the tests below ask for exactly 0.
    if (m_skillIsChant) {
        m_skillChant = std::max<int64_t>(0, m_skillChant - FrameTime);
    }
    // A hit handed out during the cast can end it and empty the skill (a caster among its own
    // targets may die of it): each step goes on only while there is still one.
    if (m_skillIsGoing && m_skillDuration != 0) {
        // The time is reduced before the interval is checked, so the step in which the duration
        // ends may still hand out a hit.
        m_skillDuration = std::max<int64_t>(0, m_skillDuration - FrameTime);
        onSkillInterval();
    }
    if (m_skill && m_skillChant == 0 && !m_skillIsGoing) {
        spell_go();
    }
    // Duration 0 means either that the cast had none or that it has run out; both lead into the
    // pause.
    if (m_skill && m_skillIsGoing && m_skillDuration == 0) {
        m_skilledDelayTime = std::max<int64_t>(0, m_skilledDelayTime - FrameTime);
        // A waiting order cuts the pause short and is started straight after the stop, since the
        // state must leave the old cast before it takes the new one.
        if (m_skilledDelayTime == 0 || m_skillSetId != 0) {
            procSkillStop(false);
            if (m_skillSetId != 0) {
                procCastSetSkill();
            }
        } else if (getIntervalSkill() != 0) {
            // The pause also ends early when the unit's own next attack is due, so it cannot slow
            // a fast attacker.
            procSkillStop(false);
        }
    }
}

void BattleBaseController::spell_go() {
    // The cast may be stopped while its hits are handed out; the skill stays alive meanwhile.
    const std::shared_ptr<BattleActiveSkillData> skillPtr = m_skill;
    if (!skillPtr) {
        return;
    }
    // From here on the local skill is used instead of m_skill, which a hit may reset.
    BattleActiveSkillData& skill = *skillPtr;
    m_skillIsGoing = true;
    m_skillIsChant = false;
    // The cast takes the full weight 1000 of attack speed, while the chant took 500.
    const int64_t a = getAttackSpeedX1k(1000);
    m_skillDuration = a * skill.m_cast_time / 1000;
    // AP, uses and cooldowns are paid before the targets are looked up, so a skill that finds
    // nobody is spent all the same.
    onSpelledSkill(skill);
    if (m_skillDuration != 0) {
        if (skill.m_cast_sound != "0") {
            p_creature->playSkillSound(skill.m_cast_sound);
        }
        if (skill.m_cast_fx != "0") {
            setCastEffect(
                p_creature->createCastEffect(effectIdOf(skill.m_cast_fx), speedOf(a), skill.m_cast_fx_scale != 0));
        }
        if (skill.m_cast_action != 0) {
            actionName(m_skillAction, "cast_", skill.m_cast_action);
            p_creature->setAction(m_skillAction);
        }
    }
    std::vector<BattleUnitPtr>& targets = m_targetScratch;
    // The scratch list is a member shared with update_delay_skill, so its content holds only until
    // the next search.
    const bool found = getSkillTargetsBySelfPos(skill, targets);
    const bool anyAlive =
        found && std::any_of(targets.begin(), targets.end(), [](const BattleUnitPtr& u) { return !u->isDead(); });
    if (!anyAlive) {
        targets.clear();
        // No living target: the duration is dropped, and skillUpdate goes on to the pause with no
        // hit handed out.
        m_skillDuration = 0;
        return;
    }
    for (size_t i = 0; i < targets.size(); ++i) {
        // The results for all targets are computed before the first is applied, so the HP loss or
        // death of one target does not alter the figures of the next. It also fixes the order of
        // draws.
        SpellResult result = caclSpellResult(*this, *targets[i], skill, i == 0);
        // Only the first target can earn the caster AP, so a normal attack on several units pays
        // once. A miss, with damage 0, pays nothing unless the skill is of type 2.
        if (i == 0 && !p_isLeader && skill.isNormalAttack() && (result.p_damage != 0 || skill.m_effect_type == 2)) {
            result.p_casterAPType =
                p_posType == BattleDefine::TEAM_POS_TYPE::FRONT ? APT::AP_TYPE_FRONTADD : APT::AP_TYPE_BACKADD;
        }
        m_skillIntervalResult.push_back(std::move(result));
    }
    // Emptied before any hit goes out, as the results now hold what is needed and the list is
    // shared.
    targets.clear();
    if (skill.m_target_type == 13 && skill.hasRow()) {
        // With a minimum of 2 and a maximum of 4 the span is 3; a draw of 2 then gives 2 + 2 - 1 =
        // 3 targets in total.
        const int32_t span = N::wrapAdd(N::wrapSub(skill.m_rand_target_max, skill.m_rand_target_min), 1);
        const int32_t n =
            N::wrapSub(N::wrapAdd(skill.m_rand_target_min, random().uniform(span, DrawSite::EXTRA_TARGETS)), 1);
        // One target has been hit by the cast itself, so n - 1 hits remain for update_delay_skill.
        if (n > 1) {
            // The entry keeps a plain pointer to the skill, so the unit must hold on to that skill
            // object for as long as the entry waits.
            m_skillDeleyList.push_back(
                SkillDelay{skillPtr.get(), n - 1, skill.m_rand_target_delay_time, m_core.BattleTime()});
            showFly(FLY_CUSTOM, 1, n);
        }
    }
    int32_t applyTimes = 0;
    if (m_skillDuration != 0 && skill.m_damage_interval != 0) {
        // Number of shares: a cast time of 1000 with an interval of 300 gives 3 + 1 = 4, the first
        // now and the others from onSkillInterval. Both times are unscaled, as attack speed
        // changes them by the same factor.
        applyTimes = N::wrapAdd(N::divOrZero(skill.m_cast_time, skill.m_damage_interval), 1);
    }
    apply_skill(applyTimes);
}

// Pays for a skill at its release, not when it is ordered, so a cast interrupted during the chant
// costs nothing here.
void BattleBaseController::onSpelledSkill(BattleActiveSkillData& skill) {
    if (skill.m_skilltype == 2) {
        BattleCastRules::onSpelledActiveSkill(*this);
    }
    // Set for skills as well as normal attacks, so a skill also restarts the attack interval.
    m_skillLastAttackTime = m_core.BattleTime();
    if (skill.isNormalAttack()) {
        return;
    }
    if (!p_isLeader) {
        // Units pay in AP; a leader pays with the magic cooldown below instead.
        procApChange(-BattleDefine::SKILLUSE_AP_DEC);
        return;
    }
    if (m_isAILeader) {
        onAISkillRemove(skill.skillId());
    }
    m_skillLastMagicTime = m_core.BattleTime();
    // Uses are counted here only for the leader the player controls.
    if (p_isPlayerControll) {
        skill.setUsed();
        m_core.context().display().playSkillCd(skill.skillId(), attrInt32(A::ATTR_MAGIC_CD));
    }
}

// The argument says how the stored results are shared out. A positive number is the first of so
// many shares and divides the damage, -1 is a later share of damage already divided, and 0 is a
// single full hit after which the results are dropped.
void BattleBaseController::apply_skill(int32_t applyTimes) {
    const BattleActiveSkillData* skill = m_skill.get();
    if (skill && skill->m_vitro_type != 0 && skill->m_vitro_id != 0) {
        // The flying objects carry this hit's share; the stored results stay for the next hit.
        std::vector<SpellResult> carried = BattleBaseVitro::takeResultList();
        if (applyTimes != 0) {
            carried.reserve(m_skillIntervalResult.size());
            // The current share, which still has its buff, moves into the flying object, and the
            // bare copy takes its place for the next interval.
            for (SpellResult& r : m_skillIntervalResult) {
                SpellResult next = caclSplitSpellResult(r, applyTimes);
                carried.push_back(std::move(r));
                r = std::move(next);
            }
        } else {
            carried.assign(m_skillIntervalResult.begin(), m_skillIntervalResult.end());
        }
        // A still object carries the hits on all targets together; a moving one needs a target of
        // its own, so each result gets its own object.
        if (skill->m_vitro_type == BattleBaseVitro::VITRO_TYPE_STILL) {
            m_core.addVitro(
                std::make_unique<BattleBaseVitro>(m_core, skill->m_vitro_time, skill->m_vitro_id, std::move(carried)));
        } else {
            for (SpellResult& r : carried) {
                std::vector<SpellResult> one = BattleBaseVitro::takeResultList();
                one.push_back(std::move(r));
                m_core.addVitro(
                    std::make_unique<BattleBaseVitro>(m_core, skill->m_vitro_time, skill->m_vitro_id, std::move(one)));
            }
            // The results were moved out one by one; the empty list goes back so that
            // takeResultList can hand it out again.
            BattleBaseVitro::giveResultList(std::move(carried));
        }
    } else {
        dispatchSpellResults(m_skillIntervalResult, applyTimes);
    }
    if (applyTimes != 0) {
        m_skillIntervalLast = m_core.BattleTime();
    } else {
        // A single hit is finished, so nothing may stay behind for a later interval to hand out
        // again.
        m_skillIntervalResult.clear();
    }
}

void BattleBaseController::dispatchSpellResults(std::vector<SpellResult>& list, int32_t multiples) {
    // An index walk: the list may be emptied when the cast is stopped by a hit it hands out.
    for (size_t i = 0; i < list.size(); ++i) {
        if (multiples != 0) {
            // Split and stored before the hit is applied, because procSpellResult may end the cast
            // and clear this list. The hit itself runs on a local object.
            SpellResult copy = caclSplitSpellResult(list[i], multiples);
            SpellResult r = std::move(list[i]);
            list[i] = std::move(copy);
            r.p_target->procSpellResult(std::move(r));
        } else {
            SpellResult r = list[i];
            r.p_target->procSpellResult(std::move(r));
        }
    }
}

// Divides the damage in place and returns the bare follow-up share. 1003 over 4 shares leaves 250
// in both, and the remainder of 3 is lost. With -1 nothing is divided, so the later shares keep
// 250.
SpellResult BattleBaseController::caclSplitSpellResult(SpellResult& r, int32_t times) {
    if (times > 0) {
        r.p_damage /= times;
        r.p_specialDamage /= times;
    }
    SpellResult copy = r.bareCopy();
    // useSpellResult gives the hit unit AP only at count 1, so the raised count stops the
    // following shares from paying again.
    copy.p_DispatchTimes = N::wrapAdd(r.p_DispatchTimes, 1);
    return copy;
}

void BattleBaseController::onSkillInterval() {
    if (!m_skill || m_skill->m_damage_interval == 0) {
        return;
    }
    const int64_t since = static_cast<int64_t>(N::wrapSub(m_core.BattleTime(), m_skillIntervalLast)) * 1000;
    // Both sides are in thousandths. With an interval of 300 and a factor of 500, 150000 is
    // needed, that is 150 since the last share.
    if (since >= getAttackSpeedX1k(1000) * m_skill->m_damage_interval) {
        apply_skill(-1);
        m_skillIntervalLast = m_core.BattleTime();
    }
}

void BattleBaseController::update_delay_skill() {
    const int32_t now = m_core.BattleTime();
    for (size_t i = 0; i < m_skillDeleyList.size(); ++i) {
        // A copy, since the hit handed out below may change the list and move its entries.
        const SkillDelay entry = m_skillDeleyList[i];
        if (N::wrapSub(now, entry.m_lastApplyTime) < entry.m_delayTime) {
            continue;
        }
        std::vector<BattleUnitPtr>& targets = m_targetScratch;
        if (!getSkillTargetsBySelfPos(*entry.m_skill, targets) || targets.empty()) {
            targets.clear();
            return;
        }
        BattleBaseController& first = *targets.front();
        targets.clear();
        // Drawn afresh for each delayed hit, with the attributes of this moment. It is not a main
        // target, so the hit sound and the screen shake do not repeat.
        SpellResult result = caclSpellResult(*this, first, *entry.m_skill, false);
        apply_delay_skill(*entry.m_skill, std::move(result));
        // Checked again because the list may have become shorter while the hit was applied.
        if (i < m_skillDeleyList.size()) {
            m_skillDeleyList[i] = SkillDelay{entry.m_skill, entry.m_leftTargetNum - 1, entry.m_delayTime, now};
        }
    }
    // Finished entries are erased from the back, so the indices still to be visited do not shift.
    for (size_t i = m_skillDeleyList.size(); i-- > 0;) {
        if (m_skillDeleyList[i].m_leftTargetNum < 1) {
            m_skillDeleyList.erase(m_skillDeleyList.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}

void BattleBaseController::apply_delay_skill(const BattleActiveSkillData& skill, SpellResult result) {
    const bool hasVitro = skill.m_vitro_type != 0 && skill.m_vitro_id != 0;
    // A delayed hit supports a still object or none. With a moving one the hit is logged and
    // dropped.
    if (hasVitro && skill.m_vitro_type != BattleBaseVitro::VITRO_TYPE_STILL) {
        LoggerHelper::Error("not support mutil vitro!!!!");
        return;
    }
    std::vector<SpellResult> one = BattleBaseVitro::takeResultList();
    one.push_back(std::move(result));
    if (hasVitro) {
        m_core.addVitro(
            std::make_unique<BattleBaseVitro>(m_core, skill.m_vitro_time, skill.m_vitro_id, std::move(one)));
    } else {
        // Zero shares out nothing: the hit lands in full.
        dispatchSpellResults(one, 0);
        BattleBaseVitro::giveResultList(std::move(one));
    }
}

void BattleBaseController::procSkillStop(bool isInterrupt) {
    Statu.proc(World::SkillFinOrder(isInterrupt));
}

// Clears what belongs to the running cast. The waiting order and the delayed extra hits are kept,
// as they outlive the cast that came before them.
void BattleBaseController::resetSkillState() {
    m_skill.reset();
    m_skillChant = 0;
    m_skillDuration = 0;
    m_skillIsGoing = false;
    m_skillIsChant = false;
    m_skillIntervalResult.clear();
    m_skillIntervalLast = 0;
}

// Ends a cast, either finished or interrupted. The closing animation, the sounds and the waiting
// mark need m_skill, so the reset has to come last.
void BattleBaseController::clearSkillStatu(bool isInterrupt) {
    if (!isInterrupt && m_skill) {
        setCastFinAction(*m_skill);
    }
    if (m_castEffect != 0) {
        m_core.context().display().endCastEffect(m_castEffect, isInterrupt);
        // Forgetting the handle keeps a second call from ending the same effect again.
        m_castEffect = 0;
    }
    if (isInterrupt) {
        // An interruption drops the waiting order too; a cast that ends normally keeps it, and
        // skillUpdate starts it next.
        if (m_skillSetId != 0) {
            setSkillSetId(0);
        }
        if (m_skill && p_isPlayerControll) {
            m_core.context().display().clearWaitCast(m_skill->skillId());
        }
        if (m_skill && (m_skill->m_cast_sound != "0" || m_skill->m_sing_sound != "0")) {
            p_creature->stopSkillSound();
        }
    }
    resetSkillState();
}

void BattleBaseController::procCastFromServer(int32_t skillid) {
    if (!getSkill(skillid)) {
        LoggerHelper::Error("procCastFromServer:" + ToString() + " No skillId" + std::to_string(skillid));
        return;
    }
    // The running cast is interrupted before the new order is processed. Cooldown, AP and control
    // effects are not checked on this path.
    if (m_skill) {
        procSkillStop(true);
    }
    Statu.proc(World::UseSkillOrder(skillid));
}

// Damage resolution.

bool BattleBaseController::isAnormalEffect(int32_t t) {
    return BattleStateKeys::isAnormalEffect(t);
}

// Maps an effect type to the outcome that outcomeText later turns into the matching immune text;
// types without their own text share RESIST.
SpellBuffedType BattleBaseController::resistTypeOf(int32_t t) {
    switch (t) {
    case 6:
        return SpellBuffedType::SHEEP_RESIST;
    case 8:
        return SpellBuffedType::BURNED_RESIST;
    case 9:
        return SpellBuffedType::POISION_RESIST;
    case 10:
        return SpellBuffedType::FROZEN_RESIST;
    case 11:
        return SpellBuffedType::STUN_RESIST;
    case 12:
        return SpellBuffedType::PARALYSIS_RESIST;
    case 24:
        return SpellBuffedType::KICKDOWN_RESIST;
    case 25:
        return SpellBuffedType::VAMPIRE_RESIST;
    case 33:
        return SpellBuffedType::INJURY_RESIST;
    default:
        return SpellBuffedType::RESIST;
    }
}

// The order matters. The buff is drawn first because the damage reads its burst and rate parts; a
// miss then removes the buff; and only a buff that survived gets its healing or shield value,
// which may draw again.
SpellResult BattleBaseController::caclSpellResult(BattleBaseController& caster, BattleBaseController& target,
                                                  BattleActiveSkillData& skillData, bool isMain) {
    SpellResult result(&caster, &target, &skillData, isMain);
    caclSkillBuff(caster, target, skillData, result, isMain);
    caclSkillDamage(caster, target, skillData, result);
    if (result.p_buffAdd) {
        caclSpecialBuff(caster, target, skillData, *result.p_buffAdd);
    }
    return result;
}

void BattleBaseController::caclSkillBuff(BattleBaseController& caster, BattleBaseController& target,
                                         BattleActiveSkillData& skillData, SpellResult& result, bool isMain) {
    // Leaves before any draw, so a skill without a buff takes nothing from the random sequence.
    if (skillData.m_buffid == 0) {
        return;
    }
    const SkillBuffData& data = skillData.m_skillbuffData;
    if (data.m_buffId == 0) {
        // The buff's row is missing: a data error, so the skill carries no buff.
        LoggerHelper::ErrorF("battle: skill {} names buff {}, which has no row", skillData.skillId(),
                             skillData.m_buffid);
        return;
    }
    // In a guild boss battle the attackers' buffs of type 2 do not take hold. This is settled
    // without a draw.
    if (m_core.getBattleType() == BattleType::GUILDBOSS && caster.p_teamFaction == Faction::ATTACK &&
        data.m_type == 2) {
        result.p_buffType = SpellBuffedType::IMMU;
        return;
    }
    const int32_t type = data.m_skilleffectData.type(1);
    const bool abnormal = isAnormalEffect(type);
    // Immunity is decided before the draw and uses none up, unlike resistance, which only lowers
    // the chance.
    if (abnormal && target.effectSum(E_IMMUNIZATION, nullptr, type) > 0) {
        result.p_buffType = resistTypeOf(type);
        return;
    }
    const int32_t resistance = abnormal ? target.effectSum(E_EFFECT_RESIST, nullptr, type) : 0;
    // Drawn even when the rate makes the outcome certain, so the sequence of draws does not depend
    // on rate or resistance.
    const int32_t r = random().uniform(1000, DrawSite::BUFF);
    // A rate of 800 against a resistance of 300 takes hold for draws up to 500.
    if (N::wrapSub(skillData.m_buff_rate, resistance) >= r) {
        result.p_buffAdd = skillData.m_sharedBuffData
                               ? battlepool::makeShared<BattleBuff>(target, &caster, skillData.m_sharedBuffData, isMain)
                               : battlepool::makeShared<BattleBuff>(target, &caster, data, isMain);
        result.p_buffType = SpellBuffedType::ADDED;
    } else {
        // Without resistance a failed draw shows nothing. With some, the failure is shown as
        // resisted, even if the draw would have failed anyway.
        result.p_buffType = resistance == 0 ? SpellBuffedType::NULL_TYPE : resistTypeOf(type);
    }
}

void BattleBaseController::caclSkillDamage(BattleBaseController& caster, BattleBaseController& target,
                                           BattleActiveSkillData& skillData, SpellResult& result) {
    // Such a skill makes no hit, dodge or critical draw. Type 0 lets procHpChange skip it, and a
    // buff added before stays in the result.
    if (skillData.m_effect_type == 2 || skillData.m_damage_rate == 0) {
        result.p_damageType = 0;
        result.p_damage = 0;
        return;
    }
    const int32_t burst = BattleEffectActiveBurst::burstOf(result.p_buffAdd.get());
    // The caster's class alone picks the pair of attributes on both sides: hit against dodge and
    // force power against force defence, or their magic counterparts.
    const bool physical = caster.p_classType == CreatureDefine::CLASSTYPE_FORCE;
    const int32_t hit = caster.attrInt32(physical ? A::ATTR_FORCE_HIT : A::ATTR_MAGIC_HIT);
    const int32_t dodge = target.attrInt32(physical ? A::ATTR_DODGE : A::ATTR_RESIST);
    BattleRandom& rnd = random();
    bool miss = false;
    if (target.hasEffectType(E_IMMUNIZATION_DAMAGE)) {
        // Drawn only when the target holds the effect. Adding, removing or reordering a draw
        // changes every later outcome of the battle.
        const int32_t v = target.effectSum(E_IMMUNIZATION_DAMAGE, &caster);
        miss = v >= rnd.uniform(1000, DrawSite::DAMAGE_IMMUNITY);
    }
    if (!miss) {
        // A direct hit skips the dodge draw altogether; otherwise a second draw decides on the
        // miss.
        const int32_t v = caster.effectSum(E_DIRECT_HIT, &target);
        const int32_t d1 = rnd.uniform(1000, DrawSite::DIRECT_HIT);
        if (v >= d1) {
            if (result.p_isMainTarget) {
                caster.showFly(FLY_DAMAGE, BattleDefine::HP_EFFECT_TYPE_DIRECT_HIT);
            }
        } else {
            const int32_t d2 = rnd.uniform(1000, DrawSite::DODGE);
            // A hit of 950 against a dodge of 100 misses for draws above 850.
            miss = N::wrapSub(hit, dodge) < d2;
        }
    }
    if (miss) {
        result.p_damageType = physical ? BattleDefine::HP_EFFECT_TYPE_MISS : BattleDefine::HP_EFFECT_TYPE_IMMU;
        result.p_damage = 0;
        // A missed hit brings no buff either, and the cleared outcome keeps an immune text from
        // appearing beside the miss.
        result.p_buffType = SpellBuffedType::NULL_TYPE;
        result.p_buffAdd.reset();
        return;
    }
    const int32_t sumCrit = caster.effectSum(E_ADD_CRT, &target);
    const int32_t r = rnd.uniform(1000, DrawSite::CRITICAL);
    // With a sum of 2000150, a critical attribute of 300 and a reduction of 50 the chance is 150 +
    // 300 - 50 = 400.
    const int32_t chance = N::wrapSub(N::wrapAdd(sumCrit % 10000, caster.attrInt32(A::ATTR_CRITICAL)),
                                      target.attrInt32(A::ATTR_DECRITICAL));
    const bool critical = chance >= r;
    int64_t criticalDamage = 1000;
    if (critical) {
        // The attributes count for at least 1000, so a critical hit is not weaker than a normal
        // one through the target's reduction. 1800 less 500 is 1300, and the 200 from the sum
        // 2000150 makes 1500.
        criticalDamage = sumCrit / 10000 + std::max(N::wrapSub(caster.attrInt32(A::ATTR_CRITICAL_DAMAGE),
                                                               target.attrInt32(A::ATTR_DECRITICAL_DAMAGE)),
                                                    int32_t{1000});
    }
    const bool isSkill = !skillData.isNormalAttack();
    // Per mille bonus from both sides: what the caster adds and what the target suffers more.
    // E_MAGICNUM_ADD counts for skills but not for normal attacks.
    const int32_t damageEffectAdd = N::wrapAdd(
        N::wrapAdd(caster.effectSum(E_DAMAGEADD, nullptr, isSkill), isSkill ? caster.effectSum(E_MAGICNUM_ADD) : 0),
        target.effectSum(E_BEDAMAGEADD, nullptr, isSkill));
    // A flat amount, added after all the rates in caclSkillDamageValue.
    const int64_t damageAddOrDec =
        static_cast<int64_t>(caster.effectSum(E_DAMAGEVALUEADD)) - target.effectSum(E_DAMAGEVALUEDEC);
    const BattleSkillRateParts parts = BattleSkillRateParts::of(caster, target, result.p_buffAdd.get());
    const int32_t specialDamageRateAdd = parts.specialRateAdd;
    result.p_specialDamageType = parts.specialDamageType;
    const int32_t rateAdd = parts.rateAdd;
    const int32_t mul = parts.mul;
    // In calcNormalDamage a rate of 100 stands for the plain attack. With mul 200, rateAdd 0,
    // burst 50 and a damage rate of 150 this is 1200 * 200 / 1000 = 240.
    const int32_t skillDamageRate =
        N::wrapMul(N::wrapAdd(mul, 1000), N::wrapAdd(N::wrapAdd(rateAdd, burst), skillData.m_damage_rate)) / 1000;
    result.p_damageType = critical ? BattleDefine::HP_EFFECT_TYPE_CRITICAL : BattleDefine::HP_EFFECT_TYPE_NORMAL;
    // The call also fills p_specialDamage through its reference parameter.
    result.p_damage =
        caclSkillDamageValue(caster, target, result.p_specialDamage, skillData.m_base_damage, skillDamageRate,
                             criticalDamage, specialDamageRateAdd, damageEffectAdd, damageAddOrDec);
}

void BattleBaseController::caclSpecialBuff(BattleBaseController& caster, BattleBaseController& target,
                                           BattleActiveSkillData& skillData, BattleBuff& buffadd) {
    // Without a default target the hit's own target is measured.
    BattleBaseController& own = m_defaultTarget ? *m_defaultTarget : target;
    if (buffadd.hasEffectOfType(E_ACTIVE_HP)) {
        // The amount is fixed now from the caster's attack and stored in the buff, without
        // critical and armour. Effect type 1 is measured against the hit unit, other types against
        // the default target if there is one.
        BattleEffectActiveHP::setHpEffectValue(
            buffadd, caclDamageValueWithOutCritalAndHujia(caster, skillData.m_effect_type == 1 ? target : own));
    }
    if (buffadd.hasEffectOfType(E_SHIELD)) {
        bool critical = false;
        // A shield's strength is computed like an attack: it may be critical, against the
        // reduction of the measured unit, but armour is left out. The critical needs a draw of its
        // own.
        const int64_t value = caclDamageValueWithCritalAndHujia(caster, own, critical, true, true, false);
        if (critical) {
            caster.showFly(FLY_DAMAGE, BattleDefine::HP_EFFECT_TYPE_CRITICAL_WITHOUT_NO);
        }
        BattleEffectShield::resetBuffInfo(buffadd, value);
    }
}

// Returns the normal damage and passes back the special damage, which is a share of the same base
// damage and is applied as a separate HP change.
int64_t BattleBaseController::caclSkillDamageValue(BattleBaseController& caster, BattleBaseController& target,
                                                   int64_t& specialDamage, int32_t skillBaseDamage,
                                                   int32_t skillDamageRate, int64_t criticalDamage,
                                                   int32_t specialDamageRateAdd, int32_t damageEffectAdd,
                                                   int64_t damageAddOrDec) {
    int32_t baseDamage = 0;
    int64_t baseRate = 0;
    const int64_t raw = calcNormalDamage(caster, target, baseDamage, baseRate, skillBaseDamage, skillDamageRate,
                                         criticalDamage, damageEffectAdd, true);
    // The flat bonus is added before normalizing, so a reduction that takes the damage to 0 or
    // below still ends in the small drawn value.
    const int64_t damage = DamageNormalize(N::wrapAdd64(raw, damageAddOrDec));
    // Single precision, as the rule computes it.
    const int64_t product = N::wrapMul64(N::wrapMul64(baseRate, specialDamageRateAdd), baseDamage);
    // With a baseRate of 1000, a special rate of 50 and a base damage of 200 this gives 10, so the
    // special rate is per mille.
    const float x = static_cast<float>(product) / 1000000.0f;
    int64_t special;
    // A fraction below 1 is rounded away from zero, so 0.4 still counts as 1.
    if (x > 0.0f && x < 1.0f) {
        special = 1;
    } else if (x < 0.0f && x > -1.0f) {
        special = -1;
    } else {
        special = N::doubleToInt64(static_cast<double>(x));
    }
    // A positive special rate deals at least 1, even when the defence has taken the whole base
    // damage.
    if (special == 0 && specialDamageRateAdd > 0) {
        special = 1;
    }
    specialDamage = special;
    return damage;
}

// The formula shared by attacks, shields and healing. It draws nothing, and it hands back
// baseDamage and baseRate because the special damage is built on them.
int64_t BattleBaseController::calcNormalDamage(const BattleBaseController& caster, const BattleBaseController& target,
                                               int32_t& baseDamage, int64_t& baseRate, int32_t skillBaseDamage,
                                               int32_t skillDamageRate, int64_t criticalDamage, int32_t damageEffectAdd,
                                               bool calhujia) const {
    const bool physical = caster.p_classType == CreatureDefine::CLASSTYPE_FORCE;
    const bool ignoreDefence = target.hasEffectType(E_LOSE_DEFENCE) || caster.hasEffectType(E_DISREGARD_DEFENCE);
    const int32_t attack = caster.attrInt32(physical ? A::ATTR_FORCE_POWER : A::ATTR_MAGIC_POWER);
    const int32_t defence =
        ignoreDefence ? 0 : target.attrInt32(physical ? A::ATTR_FORCE_DEFENSE : A::ATTR_MAGIC_DEFENSE);
    // Defence cannot turn an attack into healing: the difference stops at 0.
    baseDamage = std::max(N::wrapSub(attack, defence), int32_t{0});
    const int32_t lvKey = physical ? A::ATTR_FORCE : A::ATTR_MAGIC;
    // The difference in force or magic moves the damage by one percent a point, kept between 50
    // and 150 percent.
    const int32_t lv = std::clamp(N::wrapSub(caster.attrInt32(lvKey), target.attrInt32(lvKey)), -50, 50);
    // Result in per mille. Critical damage 1500, a bonus of 200 and a difference of 10 give 1500 *
    // 1200 * 110 / 100000 = 1980.
    baseRate = N::wrapMul64(N::wrapMul64(criticalDamage, int64_t{damageEffectAdd} + 1000), int64_t{lv} + 100) / 100000;
    int64_t armour = 1000;
    if (calhujia) {
        // Each point of armour above the spike takes 2.5 percent: 10 points leave 750 and 40 leave
        // nothing. Spike beyond the armour adds no damage.
        const int64_t diff = static_cast<int64_t>(caster.attrInt32(A::ATTR_SPIKE)) - target.attrInt32(A::ATTR_ARMOR);
        armour = std::clamp<int64_t>(diff * 25 + 1000, 0, 1000);
    }
    // 200 base damage at a rate of 240 and a baseRate of 1980 gives 950. An armour factor of 750
    // leaves 712, and a skill base damage of 30 makes 742; that last part passes the armour
    // untouched.
    const int64_t scaled = N::wrapMul64(N::wrapMul64(baseDamage, skillDamageRate), baseRate) / 100000;
    return N::wrapAdd64(N::wrapMul64(scaled, armour) / 1000, skillBaseDamage);
}

int64_t BattleBaseController::caclDamageValueWithCritalAndHujia(BattleBaseController& caster,
                                                                BattleBaseController& target, bool& isCritical,
                                                                bool calCrit, bool calwithdeCrit, bool calwithhujia) {
    isCritical = false;
    int64_t criticalDamage = 1000;
    // Without calCrit no draw is made, so the flag changes the random sequence as well as the
    // value.
    if (calCrit) {
        const int32_t sumCrit = caster.effectSum(E_ADD_CRT, &target);
        const int32_t r = random().uniform(1000, DrawSite::SHIELD_CRITICAL);
        const int32_t deCrit = calwithdeCrit ? target.attrInt32(A::ATTR_DECRITICAL) : 0;
        const int32_t deCritDamage = calwithdeCrit ? target.attrInt32(A::ATTR_DECRITICAL_DAMAGE) : 0;
        const int32_t chance = N::wrapSub(N::wrapAdd(sumCrit % 10000, caster.attrInt32(A::ATTR_CRITICAL)), deCrit);
        if (chance >= r) {
            isCritical = true;
            criticalDamage =
                sumCrit / 10000 +
                std::max(N::wrapSub(caster.attrInt32(A::ATTR_CRITICAL_DAMAGE), deCritDamage), int32_t{1000});
        }
    }
    int32_t baseDamage = 0;
    int64_t baseRate = 0;
    // Rate 100 with no base damage and no bonus: the plain attack value before armour and critical
    // are considered.
    return DamageNormalize(
        calcNormalDamage(caster, target, baseDamage, baseRate, 0, 100, criticalDamage, 0, calwithhujia));
}

int64_t BattleBaseController::caclDamageValueWithOutCritalAndHujia(BattleBaseController& caster,
                                                                   BattleBaseController& target) {
    int32_t baseDamage = 0;
    int64_t baseRate = 0;
    return DamageNormalize(calcNormalDamage(caster, target, baseDamage, baseRate, 0, 100, 1000, 0, false));
}

int64_t BattleBaseController::caclDamageValue(BattleBaseController& caster, BattleBaseController& target) {
    int32_t baseDamage = 0;
    int64_t baseRate = 0;
    return DamageNormalize(calcNormalDamage(caster, target, baseDamage, baseRate, 0, 100, 1000, 0, true));
}

int64_t BattleBaseController::DamageNormalize(int64_t damage) {
    // The draw is made only for damage of 0 or less, so a hit that was not missed still does a
    // little.
    return damage > 0 ? damage : random().uniform(10, DrawSite::NORMALIZE);
}

// Rounds fractions between -1 and 1 away from zero, so a small effect is not lost; larger values
// go through the common conversion.
int64_t BattleBaseController::damageFlaot2Int(double d) {
    if (d > 0.0 && d < 1.0) {
        return 1;
    }
    if (d < 0.0 && d > -1.0) {
        return -1;
    }
    return N::doubleToInt64(d);
}

// Spell results, HP, AP and death.

void BattleBaseController::procSpellResult(SpellResult spellRe) {
    if (m_isDead) {
        return;
    }
    // A hit without a delay is used at once; one with a delay waits with the unit it will strike.
    if (spellRe.p_delayTime < 1) {
        useSpellResult(spellRe);
        return;
    }
    addDelaySpellResult(std::move(spellRe));
}

void BattleBaseController::addDelaySpellResult(SpellResult sp) {
    sp.p_addTime = m_core.BattleTime();
    m_delaySpellResult.push_back(std::move(sp));
}

void BattleBaseController::useDelaySpellResult() {
    // Hits still under way to a unit that has died are dropped, not kept for a later revival.
    if (m_isDead) {
        m_delaySpellResult.clear();
        return;
    }
    // The time is read once, so both passes agree on what is due. A hit queued by procSpellResult
    // during the first pass has a delay of at least 1 and is not yet due, so the second pass
    // cannot erase it unused.
    const int32_t t = m_core.BattleTime();
    auto due = [t](const SpellResult& r) { return N::wrapSub(t, r.p_addTime) >= r.p_delayTime; };
    for (size_t i = 0; i < m_delaySpellResult.size() && !m_isDead; ++i) {
        if (due(m_delaySpellResult[i])) {
            // Used on a copy, as applying it may add entries and move the list's storage.
            SpellResult r = m_delaySpellResult[i];
            useSpellResult(r);
        }
    }
    // Erased from the back so that the remaining indices hold. If the unit died in the first pass,
    // the next call clears the whole list.
    for (size_t i = m_delaySpellResult.size(); i-- > 0 && !m_isDead;) {
        if (due(m_delaySpellResult[i])) {
            m_delaySpellResult.erase(m_delaySpellResult.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}

// Applies one hit in a fixed order: effects and shields adjust it, the buff is added, HP changes,
// then AP for both sides, and drains last. Each step reads what the ones before it left in r.
void BattleBaseController::useSpellResult(SpellResult& r) {
    const BattleActiveSkillData& skill = *r.p_skillData;
    BattleBaseController& caster = *r.p_caster;
    if (skill.m_hit_fx != "0") {
        p_creature->createEffect(effectIdOf(skill.m_hit_fx), 1.0f, skill.m_hit_fx_scale != 0);
    }
    if (r.p_isMainTarget && skill.m_hit_sound != "0") {
        p_creature->playHurtSound(skill.m_hit_sound);
    }
    if (r.p_isMainTarget && caster.p_isLeader && !skill.isNormalAttack()) {
        m_core.context().display().shakeScreen(skill.m_shake_type, skill.m_shake_duration,
                                               static_cast<float>(skill.m_shake_range) / 1000.0f,
                                               skill.m_shake_interval, skill.m_shake_blur == 1);
    }
    // Must come first, since it may change the damage and its type, from which the decisions below
    // are made.
    procSpellResultBeforeUsed(r);
    bool real = false;
    bool gainAP = false;
    if (r.p_damage != 0 && isHeal(r.p_damageType)) {
        real = false;
        gainAP = false;
    } else if (r.p_damage != 0) {
        real = true;
        // A hit split into shares pays AP for the first share only, and a leader gains none.
        gainAP = r.p_DispatchTimes == 1 && !p_isLeader;
    } else {
        // A skill of effect type 1 that deals no damage by design, with type 0, still gives the
        // hit unit AP. A miss carries its own text type and gives none.
        gainAP = r.p_damageType == 0 && skill.m_effect_type == 1 && r.p_DispatchTimes == 1 && !p_isLeader;
    }
    if (r.p_buffAdd) {
        const int32_t type = skill.m_skillbuffData.m_skilleffectData.type(1);
        // Immunity was checked when the hit was computed, but a delayed or flying hit can land
        // after the unit has become immune.
        const bool blocked = isAnormalEffect(type) && effectSum(E_IMMUNIZATION, nullptr, type) >= 1;
        if (!blocked) {
            BattleBuffPtr buff = r.p_buffAdd;
            // A buff that works once acts on this hit directly and is not kept in the buff list.
            if (buff->isOnce()) {
                m_effects.apply_beattack_effect(*buff, r);
            } else {
                p_buffMgr.addBuff(buff, &caster);
            }
            if (r.p_isMainTarget && !buff->data().caster_fly_name.empty()) {
                caster.showFly(FLY_BUFF, buff->p_buffid);
            }
            if (!buff->data().fly_name.empty()) {
                showFly(FLY_BUFF, buff->p_buffid, 1);
            }
        }
    }
    if (const int32_t text = outcomeText(r.p_buffType); text != 0) {
        showFly(FLY_DAMAGE, text);
    }
    const int64_t d1 = procHpChange(r.p_damageType, r.p_damage, &caster, caster.p_isLeader);
    // If the first change killed the unit, procHpChange returns 0 here and the special damage does
    // not count.
    const int64_t d2 = procHpChange(r.p_specialDamageType, r.p_specialDamage, &caster, false);
    const int64_t sum = N::wrapAdd64(d1, d2);
    const int64_t dealt = sum < 0 ? -sum : sum;
    if (real) {
        // Credits the HP really lost, after shields and without the part beyond 0. Healing does
        // not count.
        caster.total_damage = N::wrapAdd64(caster.total_damage, dealt);
    }
    if (gainAP && !m_isDead && r.p_selfAddAP) {
        if (r.p_damageType == BattleDefine::HP_EFFECT_TYPE_BLOCK) {
            procApChange(N::wrapAdd(AP_GAIN, effectSum(E_BLOCKADDAP)));
        } else {
            procApChange(AP_GAIN);
        }
    }
    if (real && !m_isDead) {
        procHurtAction(skill.isNormalAttack());
    }
    // The caster is paid after the hit has been applied, and only the main hit of a normal attack
    // was given such a type in spell_go.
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
    // Drains need a hit that did damage and a caster still alive to profit from it.
    if (!real || caster.isDead()) {
        return;
    }
    BattleDrainRules::afterRealHit(r, dealt);
}

void BattleBaseController::procSpellResultBeforeUsed(SpellResult& r) {
    if (r.p_skillData->m_effect_type == 2) {
        return;
    }
    // The caster's effects change the hit first, then the team's shared shields take their part,
    // and the target's own effects meet what is left. Another order would change how much each
    // shield absorbs.
    r.p_caster->effectList().apply_damage_effect(r);
    shiledUsed(r);
    m_effects.suffer_damage_effect(r);
}

BattleEffectShield* BattleBaseController::firstShield() const {
    // Null when the unit has no such effect; callers test the pointer.
    return dynamic_cast<BattleEffectShield*>(m_effects.findEffect(E_SHIELD));
}

void BattleBaseController::shiledUsed(SpellResult& r) {
    // Gathered first: a shield's use may not change which shields take part in this hit.
    std::vector<BattleEffectPtr> shields;
    m_core.teamMembersForeachUnheld(
        [&](BattleBaseController& u) {
            if (u.isDead()) {
                return;
            }
            // Most members hold no shield: the look takes no reference.
            BattleBaseEffect* e = u.effectList().findEffect(E_SHIELD);
            if (auto* s = dynamic_cast<BattleEffectShield*>(e); s && s->isSharedShield()) {
                // The list holds a reference, so a shield that is used up and removed during the
                // loop below stays valid until its turn is over.
                shields.push_back(u.effectList().getEffect(E_SHIELD));
            }
        },
        p_teamIndex);
    for (const BattleEffectPtr& e : shields) {
        // Each shield sees the hit as the one before it left it.
        e->suffer_damage_effect(r);
    }
}

// Changes HP and returns the signed change that really took place. The value comes in positive for
// damage and healing alike, and the type decides the sign. Reaching 0 leads on to death from here.
int64_t BattleBaseController::procHpChange(int32_t changeType, int64_t value, BattleBaseController* attacker,
                                           bool isFromLeader) {
    if (changeType == 0 || m_isDead) {
        return 0;
    }
    // A type with value 0, such as a miss, only shows its text.
    if (value == 0) {
        showFly(FLY_DAMAGE, changeType, 0, 0);
        return 0;
    }
    if (!isHeal(changeType)) {
        value = -value;
        if (hasEffectType(E_INVINCIBLE)) {
            // The hit runs on with 0, so it is still shown while the HP stays as it is.
            value = 0;
        }
    }
    if (value > 0 && changeType != BattleDefine::HP_EFFECT_TYPE_BUFF_RELIVE) {
        // A recovery rate of -300 turns 200 healing into 200 * 700 / 1000 = 140. The floor of 0
        // keeps a large reduction from turning healing into damage. Revival is exempt.
        const int64_t rate = std::max<int64_t>(0, 1000 + static_cast<int64_t>(effectSum(E_HP_RECOVER_RATE)));
        value = N::wrapMul64(value, rate) / 1000;
    }
    World::BaseData& bag = *p_creature->p_Data;
    // Read through the places the unit keeps in its bag: every hit reads both.
    const int64_t old = hp();
    const int64_t max = hpMax();
    // HP stays between 0 and the maximum. A loss of 250 at 100 HP gives 0 and a delta of -100, so
    // the surplus enters neither the shown number nor the damage totals.
    const int64_t next = std::min(std::max<int64_t>(0, N::wrapAdd64(old, value)), max);
    const int64_t delta = next - old;
    showFly(FLY_DAMAGE, changeType, delta, isFromLeader ? 1 : 0);
    if (m_core.getBattleType() == BattleType::GUILDBOSS && delta < 0 && p_teamFaction == Faction::DEFENCE) {
        m_core.context().display().addGuildBossDamage(-delta);
    }
    bag.update(A::ATTR_HP, AttrValue(next));
    if (next != 0) {
        return delta;
    }
    // Asked before anyone learns of the death, so a saved unit sets off no reactions to it.
    if (BattleDrainRules::saveFromDeath(*this, attacker)) {
        return delta;
    }
    // Runs before procDead, while the dying unit is not yet marked dead and its state can still be
    // read.
    m_core.teamMembersForeach([&](BattleBaseController& u) {
        if (!u.isDead()) {
            u.effectList().apply_on_some_dead(*this, attacker);
        }
    });
    procDead(true, false);
    return delta;
}

// Adds or takes AP for a living unit that is no leader. E_CANNOT_GET_AP stops gains only, so a
// skill can still be paid for. 30 less 100 ends at 0, and no upper limit is set here.
void BattleBaseController::procApChange(int32_t addValue) {
    if (m_isDead || p_isLeader) {
        return;
    }
    if (addValue > 0 && hasEffectType(E_CANNOT_GET_AP)) {
        return;
    }
    p_creature->p_Data->update(A::ATTR_AP, AttrValue(std::max(0, N::wrapAdd(ap(), addValue))));
    specialEffectUpdate();
}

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
    if (attrInt32(A::ATTR_PROTOID) != AURA_CREATURE) {
        return;
    }
    // The aura is display only: made once when AP reaches 100.
    if (ap() >= AP_SKILL && !m_apAuraShown) {
        // The flag keeps the effect from being created again at each further gain; falling below
        // 100 resets it.
        m_apAuraShown = true;
        p_creature->createEffect(attrInt32(A::ATTR_CLOTH_DISPLAYID) == 1056 ? 30146 : 30104);
    } else if (ap() < AP_SKILL) {
        m_apAuraShown = false;
    }
}

void BattleBaseController::procHurtAction(bool isNormalAttack) {
    const int32_t now = m_core.BattleTime();
    // Normal hits in quick succession do not restart the hurt action, while a skill hit always
    // may. Zero means the unit has not been hurt so far.
    if (isNormalAttack && m_lastHurtTime != 0 && N::wrapSub(now, m_lastHurtTime) <= HURT_MIN_TIME_INTERVAL) {
        return;
    }
    m_lastHurtTime = now;
    // Only an idle unit flinches, so the animation of a cast is not broken off.
    if (Statu.getStatu() == S::STATU_IDLE) {
        p_creature->setAction(HURT, [this](const std::string& action) { onHurtFinCall(action); });
    }
}

void BattleBaseController::onHurtFinCall(const std::string&) {
    // The unit may have begun a cast meanwhile, whose animation must not be replaced by idle.
    if (Statu.getStatu() == S::STATU_IDLE) {
        p_creature->setAction(IDLE);
    }
}

// Reactions and server-driven changes.

void BattleBaseController::useAllReflect() {
    if (m_reflectList.empty()) {
        return;
    }
    size_t n = m_reflectList.size();
    int64_t suck = 0;
    int64_t plus = 0;
    int64_t minus = 0;
    BattleBaseController* plusUnit = nullptr;
    BattleBaseController* minusUnit = nullptr;
    size_t taken = 0;
    bool diedOnTake = false;
    // Reactions queued while these are applied wait for the next step: at most n are taken.
    while (taken < m_reflectList.size() && n > 0) {
        // A copy, because applying a reaction may queue more and move the list.
        const SpellReflect r = m_reflectList[taken];
        ++taken;
        // A unit that died of an earlier reaction takes no further ones.
        if (m_isDead) {
            diedOnTake = true;
            break;
        }
        --n;
        switch (r.p_type) {
        case SpellReflectType::SUCK_HP:
            // Drained HP is only summed here, so the unit gets a single change and one number on
            // the screen instead of many.
            suck = N::wrapAdd64(suck, r.p_value);
            break;
        case SpellReflectType::DAMAGE_REFLECT:
            // Applied at once and not summed: it may kill the unit and end the loop.
            procHpChange(BattleDefine::HP_EFFECT_TYPE_REFLECT, r.p_value, r.p_unit, false);
            break;
        case SpellReflectType::SUCK_AP:
            procApChange(static_cast<int32_t>(r.p_value));
            break;
        case SpellReflectType::ADD_BUFF:
        case SpellReflectType::ADD_BUFF_WITH_DURATION:
            useBuffReflect(r);
            break;
        case SpellReflectType::HP_CHANGE:
            // Gains and losses are summed apart: 50, -30 and 20 give a recovery of 70 and a loss
            // of 30. Each sum is credited to the last unit named for it.
            if (r.p_value <= 0) {
                minus = N::wrapAdd64(minus, r.p_value);
                if (r.p_unit) {
                    minusUnit = r.p_unit;
                }
            } else {
                plus = N::wrapAdd64(plus, r.p_value);
                if (r.p_unit) {
                    plusUnit = r.p_unit;
                }
            }
            break;
        case SpellReflectType::ATTR_CHANGE:
            procAttrChangeByBattleEffect(r.p_number, r.p_value, r.p_effect);
            break;
        }
    }
    if (diedOnTake) {
        m_reflectList.clear();
    } else {
        m_reflectList.erase(m_reflectList.begin(), m_reflectList.begin() + static_cast<std::ptrdiff_t>(taken));
    }
    // Healing comes before the loss, so it can carry the unit through; if the unit is dead
    // already, procHpChange ignores all three.
    if (suck > 0) {
        procHpChange(BattleDefine::HP_EFFECT_TYPE_BUFF_SUCKHP, suck, this, false);
    }
    if (plus > 0) {
        procHpChange(BattleDefine::HP_EFFECT_TYPE_BUFF_RECOVER, plus, plusUnit, false);
    }
    if (minus < 0) {
        // Negated because procHpChange expects damage as a positive value.
        procHpChange(BattleDefine::HP_EFFECT_TYPE_NORMAL, -minus, minusUnit, false);
    }
}

// Adds a buff queued by a reaction. Chance and immunity are not looked at here; for buffs from
// addSpellReflectBuffFromEnemy they were settled when the buff was queued.
void BattleBaseController::useBuffReflect(const SpellReflect& reflect) {
    const int32_t buffId = static_cast<int32_t>(reflect.p_value);
    const std::shared_ptr<const SkillBuffData>& record = m_core.context().buffRecord(buffId);
    const SkillBuffData& data = *record;
    if (data.m_buffId == 0) {
        LoggerHelper::ErrorF("battle: a reaction names buff {}, which has no row", buffId);
        return;
    }
    BattleBaseController* caster = reflect.p_unit;
    bool stopped = false;
    if (data.m_type == 2) {
        // A shared shield of the team pays the harmful buff's shield cost and stops it.
        m_core.teamMembersForeach(
            [&](BattleBaseController& u) {
                // The first shared shield with strength left pays alone; the remaining members are
                // passed over.
                if (stopped || u.isDead()) {
                    return;
                }
                BattleEffectShield* s = u.firstShield();
                if (s && s->isSharedShield() && s->buff() && s->buff()->getDecDurationValue() > 0) {
                    stopped = true;
                    // This buff is never added to the unit. It is built only to ask for its cost
                    // to a shield.
                    BattleBuff stoppedBuff(*this, caster, record, true);
                    s->onResumeDamage(stoppedBuff.getCostDecDurationValue());
                }
            },
            p_teamIndex);
        // Else the unit's own shield, while it has strength left, blocks it without cost.
        if (!stopped) {
            BattleEffectShield* own = firstShield();
            stopped = own && own->buff() && own->buff()->getDecDurationValue() > 0;
        }
    }
    if (!stopped) {
        auto buff = battlepool::makeShared<BattleBuff>(*this, caster, record, true);
        if (reflect.p_type == SpellReflectType::ADD_BUFF_WITH_DURATION) {
            // The duration given with the reaction takes the place of the buff's own.
            buff->p_durationTime = reflect.p_number;
        }
        p_buffMgr.addBuff(buff, caster);
    }
    // The texts appear even when a shield has stopped the buff.
    if (!data.caster_fly_name.empty() && caster) {
        caster->showFly(FLY_BUFF, buffId);
    }
    if (!data.fly_name.empty()) {
        showFly(FLY_BUFF, buffId, 1);
    }
}

// Decides whether an enemy's buff takes hold and queues it for useAllReflect instead of adding it
// in the midst of another unit's action. True means queued; a shield may still stop it later.
bool BattleBaseController::addSpellReflectBuffFromEnemy(int32_t buffid, BattleBaseController* caster, int32_t buffrate,
                                                        int32_t duration) {
    const SkillBuffData& data = *m_core.context().buffRecord(buffid);
    if (m_core.getBattleType() == BattleType::GUILDBOSS && caster && caster->p_teamFaction == Faction::ATTACK &&
        data.m_type == 2) {
        return false;
    }
    const int32_t type = data.m_skilleffectData.type(1);
    const bool abnormal = isAnormalEffect(type);
    int32_t rateDec = 0;
    if (abnormal && effectSum(E_IMMUNIZATION, nullptr, type) > 0) {
        // Immunity needs no draw. The value serves the display alone and is above 0, so
        // showResistFly reports it.
        rateDec = 10000;
    } else {
        rateDec = abnormal ? effectSum(E_EFFECT_RESIST, nullptr, type) : 0;
        const int32_t r = random().uniform(1000, DrawSite::ENEMY_BUFF);
        // A rate of 600 against a resistance of 200 succeeds for draws up to 400.
        if (N::wrapSub(buffrate, rateDec) >= r) {
            SpellReflect q;
            q.p_value = buffid;
            q.p_unit = caster;
            // A duration of -1 means the buff keeps its own.
            if (duration == -1) {
                q.p_type = SpellReflectType::ADD_BUFF;
            } else {
                q.p_type = SpellReflectType::ADD_BUFF_WITH_DURATION;
                q.p_number = duration;
            }
            addSpellReflectEffect(q);
            return true;
        }
    }
    showResistFly(type, rateDec);
    return false;
}

void BattleBaseController::showResistFly(int32_t buffResistType, int32_t rateDec) {
    BattleContext& ctx = m_core.context();
    // With a reduction of 0 the buff merely failed its draw, and nothing was resisted that could
    // be shown.
    if (rateDec > 0 && ctx.watched()) {
        ctx.display().showBattleResistFly(*p_creature, buffResistType, rateDec);
    }
}

// Also counts buffs that are queued but not yet added, so a caller does not take the unit for free
// of an effect that arrives with the next useAllReflect.
bool BattleBaseController::hadEffectWithReflect(int32_t effecttype) const {
    if (hasEffectType(effecttype)) {
        return true;
    }
    for (const SpellReflect& r : m_reflectList) {
        if (r.p_type == SpellReflectType::ADD_BUFF || r.p_type == SpellReflectType::ADD_BUFF_WITH_DURATION) {
            const SkillBuffData& data = *m_core.context().buffRecord(static_cast<int32_t>(r.p_value));
            if (data.m_skilleffectData.checkType(effecttype)) {
                return true;
            }
        }
    }
    return false;
}

void BattleBaseController::removeBuffByEffectWithReflect(int32_t effecttype) {
    p_buffMgr.removeBuffByEffectType(effecttype);
    const BattleContext& context = m_core.context();
    // The queued buffs must go as well, or the effect just removed would return in the next step.
    // A queued buff is matched by its first effect.
    std::erase_if(m_reflectList, [&](const SpellReflect& r) {
        if (r.p_type != SpellReflectType::ADD_BUFF && r.p_type != SpellReflectType::ADD_BUFF_WITH_DURATION) {
            return false;
        }
        return context.buffRecord(static_cast<int32_t>(r.p_value))->m_skilleffectData.type(1) == effecttype;
    });
}

void BattleBaseController::procAttrChangeByBattleEffect(int32_t attreffecttype, int64_t attrchangevelue,
                                                        const BattleBaseEffect* battleeffect) {
    // The change is filed under the key of the effect's carrier. The view does not own the text,
    // so the effect must live until the call is done.
    const std::string_view key = battleeffect ? battleeffect->carrierKey() : std::string_view();
    p_battleAttrsMgr.set_effect_attr(key,
                                     Attr{static_cast<uint32_t>(attreffecttype), static_cast<double>(attrchangevelue)});
    p_battleAttrsMgr.apply_changed(false);
}

void BattleBaseController::procAttrChangeByBattleEffect(int32_t attreffecttype, int64_t attrchangevelue,
                                                        const BattleBaseEffect* battleeffect,
                                                        BattleAttrsManager::EffectAttrMemo& memo) {
    const Attr attr{static_cast<uint32_t>(attreffecttype), static_cast<double>(attrchangevelue)};
    // The memo spares filing the same value again. apply_changed still runs each time, because
    // other changes may be waiting.
    if (!p_battleAttrsMgr.stillFiled(memo, attr)) {
        p_battleAttrsMgr.set_effect_attr(battleeffect ? battleeffect->carrierKey() : std::string_view(), attr, memo);
    }
    p_battleAttrsMgr.apply_changed(false);
}

void BattleBaseController::procFlyFromServer(uint8_t flytype, const std::vector<int64_t>& args) {
    // Missing arguments are read as 0, so a short list from the server is accepted.
    auto at = [&args](size_t i) { return i < args.size() ? args[i] : 0; };
    showFly(flytype == 1 ? FLY_DAMAGE : FLY_BUFF, at(0), at(1), at(2));
}

void BattleBaseController::procAddBuffFromServer(int64_t casterId, int32_t skillid, int32_t) {
    BattleUnitPtr caster = m_core.getCreatureById(casterId);
    std::shared_ptr<BattleActiveSkillData> skill = caster ? caster->getSkill(skillid) : nullptr;
    if (!skill || skill->m_skillbuffData.m_buffId == 0) {
        LoggerHelper::ErrorF("battle: a server buff names caster {} and skill {}, which carry none", casterId, skillid);
        return;
    }
    // The buff is added without a draw and without an immunity check, as the server has already
    // settled that it applies.
    p_buffMgr.addBuffFromServer(battlepool::makeShared<BattleBuff>(*this, caster.get(), skill->m_skillbuffData, true),
                                caster.get());
}

void BattleBaseController::procRemoveBuffFromServer(int64_t casterId, int32_t, int32_t buffid) {
    // The key joins caster and buff id, so the same buff from another caster stays. An unknown key
    // is ignored.
    if (BattleBuffPtr b = p_buffMgr.getBuffByKey(BattleBuff::makeBuffKey(casterId, buffid))) {
        p_buffMgr.removeBuff(b, true);
    }
}

void BattleBaseController::interruptFromServer(int32_t skillid, uint8_t isCD) {
    if (m_skill) {
        procSkillStop(true);
    }
    // With isCD equal to 1 the interrupted skill is charged as if released: its use is counted and
    // the cooldown shown, for the player's own unit only.
    if (isCD == 1 && p_isPlayerControll) {
        auto skill = getSkill(skillid);
        if (skill && skill->canUse() && !skill->isNormalAttack()) {
            skill->setUsed();
            m_core.context().display().playSkillCd(skillid, attrInt32(A::ATTR_MAGIC_CD));
        }
    }
}

void BattleBaseController::updateCreatureAttrs(const std::vector<qz_net::kvobject>& attrs) {
    for (const auto& kv : attrs) {
        // Written straight into the unit's data, past procHpChange and procApChange: an HP of 0
        // from here shows no number and starts no death.
        p_creature->p_Data->update(static_cast<int32_t>(kv.key), AttrValue::fromKv(kv.value));
    }
}

void BattleBaseController::procDeadFromServer() {
    procDead(false, false);
    // The death trigger is called directly here, after the unit has been put through procDead.
    m_core.deadTrigger(*this);
}

void BattleBaseController::clearReflect() {
    // Drops both queues, waiting reactions and delayed hits, so that nothing from before reaches
    // the unit afterwards.
    m_reflectList.clear();
    m_delaySpellResult.clear();
}

} // namespace kt
