// The attack side of a battle unit's fighting rules: its attack speed and timers, whether it may
// attack or cast now and with what, the chosen next skill, the manual and the leader's automatic
// casts, and its skills.
#include "battle/core/BattleBaseController.h"
#include "battle/core/BattleCore.h"
#include "battle/core/BattleNumbers.h"
#include "defs/AttrKeyDefine.h"
#include "defs/ErrorMsgDefine.h"
#include "defs/SpellEffectDefine.h"

#include <algorithm>

namespace kt {

using A = AttrKeyDefine;
using N = BattleNumbers;
using S = BattleStatu;
using SE = SpellEffectDefine;
using E = Module::ErrorMsgDefine;

namespace {

constexpr int32_t AP_SKILL = 100;

} // namespace

// Attacks and skill choice.

int64_t BattleBaseController::getAttackSpeedX1k(int32_t fac1k) const {
    const int32_t s = attrInt32(A::ATTR_ATTACK_SPEED);
    // The cooldown only matters for the cap on a positive speed, so it is not read otherwise.
    return attackSpeedX1kOf(s, s > 0 ? attrInt32(A::ATTR_ATTACK_CD) : 0, fac1k);
}

// The factor on the attack interval in thousandths: 1000 leaves it as it is, less is faster. fac1k
// is in thousandths as well. With fac1k 1000, speed -500 gives 1500; speed 500 with cooldown 2000
// gives t 250, u 40000, cap 2500, denominator 1500000 and so 666.
int64_t BattleBaseController::attackSpeedX1kOf(int32_t s, int32_t c, int32_t fac1k) {
    if (s == 0) {
        return 1000;
    }
    if (s < 0) {
        // The floor of -9000 limits the slowdown: with fac1k 1000 the interval grows to ten times
        // at most.
        return (1000000 - static_cast<int64_t>(std::max(s, -9000)) * fac1k) / 1000;
    }
    const int32_t t = N::divOrZero(int32_t{500000}, c);
    const int32_t u = N::divOrZero(int32_t{10000000}, t);
    // The cap keeps a fast unit's interval from shrinking without end: cooldown 2000 at fac1k 1200
    // gives at least 250 thousandths, an interval of 500. Each division truncates, so regrouping
    // them changes results: cooldown 1500 gives 1669 here, exact arithmetic 1666.
    const int32_t cap = N::divOrZero(N::wrapSub(u, 10000), int32_t{12});
    const int64_t denominator = static_cast<int64_t>(std::min(cap, s)) * fac1k + 1000000;
    return N::divOrZero(int64_t{1000000000}, denominator);
}

// The same rule in floats, with 1.0 as the unchanged interval and a plain factor: speed 500,
// cooldown 2000 and fac 1 give about 0.667.
float BattleBaseController::getAttackSpeed(float fac) const {
    const int32_t s = attrInt32(A::ATTR_ATTACK_SPEED);
    if (s == 0) {
        return 1.0f;
    }
    if (s < 0) {
        return (1000.0f - static_cast<float>(std::max(s, -9000)) * fac) / 1000.0f;
    }
    const float c = static_cast<float>(attrInt32(A::ATTR_ATTACK_CD));
    const float cap = (1000.0f / (500.0f / c) - 1000.0f) / 1.2f;
    return 1000.0f / (std::min(cap, static_cast<float>(s)) * fac + 1000.0f);
}

bool BattleBaseController::isIntervalAttackTime() const {
    const int32_t now = m_core.BattleTime();
    // Before the first attack there is no time to count from, so the battle clock itself is
    // compared with a cooldown of its own.
    if (m_skillLastAttackTime == CONST_INIT_ATTACK_TIME) {
        return now >= attrInt32(A::ATTR_FIRST_ATTACK_CD);
    }
    const int32_t cd = attrInt32(A::ATTR_ATTACK_CD);
    const int32_t speed = attrInt32(A::ATTR_ATTACK_SPEED);
    // The interval is kept until speed or cooldown changes; both must be compared, since both
    // enter it.
    if (!m_hasInterval || speed != m_intervalSpeed || cd != m_intervalCd) {
        m_interval = N::wrapMul64(attackSpeedX1kOf(speed, cd, 1200), cd);
        m_intervalSpeed = speed;
        m_intervalCd = cd;
        m_hasInterval = true;
    }
    // The stored interval is thousandths times cooldown, hence the 1000 on the elapsed time. Speed
    // 0 and cooldown 2000 store 2000000, so the attack is due from 2001 on.
    return m_interval < static_cast<int64_t>(N::wrapSub(now, m_skillLastAttackTime)) * 1000;
}

// True once the cooldown has run out, not while it runs. A last cast time of 0 stands for no cast
// yet and selects the initial cooldown.
bool BattleBaseController::isMagicCoolDown() const {
    const int32_t now = m_core.BattleTime();
    if (m_skillLastMagicTime == 0) {
        return attrInt32(A::ATTR_ATTACK_INITCD) < now;
    }
    return attrInt32(A::ATTR_MAGIC_CD) < N::wrapSub(now, m_skillLastMagicTime);
}

// 0 means the unit may act, anything else is the error to report. A skill with the clearing effect
// passes all control effects but not death; with several control effects the first one checked is
// reported.
int32_t BattleBaseController::getAttackStatu(int32_t skillId) const {
    if (m_isDead) {
        return E::ERROR_SKILL_CAST_ISDEAD;
    }
    if (skillId != 0) {
        if (auto skill = getSkill(skillId); skill && skill->isHasEffect(SE::SPELL_EFFECT_ACTIVE_CLEAR)) {
            return 0;
        }
    }
    if (hasEffectType(SE::SPELL_EFFECT_DEACTIVE_SHEEP)) {
        return E::ERROR_SKILL_CAST_ERROR_SHEEP;
    }
    if (hasEffectType(SE::SPELL_EFFECT_DEACTIVE_FROZEN)) {
        return E::ERROR_SKILL_CAST_ERROR_FROZEN;
    }
    if (hasEffectType(SE::SPELL_EFFECT_DEACTIVE_STUN) || hasEffectType(SE::SPELL_EFFECT_DEACTIVE_PARALYSIS) ||
        hasEffectType(SE::SPELL_EFFECT_DEACTIVE_KICKDOWN)) {
        return E::ERROR_SKILL_CAST_ERROR_STUN;
    }
    return 0;
}

bool BattleBaseController::canMagicAttack() const {
    return !hasEffectType(SE::SPELL_EFFECT_DEACTIVE_DISMAGIC) ||
           hasEffectType(SE::SPELL_EFFECT_DEACTIVE_DISMAGIC_IMMUNIZATION);
}

bool BattleBaseController::canNormalAttack() const {
    return !hasEffectType(SE::SPELL_EFFECT_DEACTIVE_DISNORMALSKILL);
}

int32_t BattleBaseController::getIntervalSkill() const {
    if (!isIntervalAttackTime() || getAttackStatu(0) != 0) {
        return 0;
    }
    // A leader's active skills are not picked here; they come through the chosen skill. Other
    // units prefer the first skill of their list at 100 AP and otherwise fall through to the
    // normal attack.
    if (!p_isLeader && canMagicAttack() && !m_skillDatas.empty() && ap() >= AP_SKILL) {
        return m_skillDatas.front()->skillId();
    }
    if (canNormalAttack() && m_normalSkill) {
        return m_normalSkill->skillId();
    }
    return 0;
}

void BattleBaseController::setSkillSetId(int32_t skillId) {
    // The display has to drop the waiting mark of the old skill before its id is overwritten, also
    // when the choice is cleared with 0.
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

int32_t BattleBaseController::pre_manualcast(int32_t skillId) {
    if (m_skillSetId != 0 || !getSkill(skillId)) {
        return -1;
    }
    setSkillSetId(skillId);
    return 0;
}

// Only chooses the skill, procCastSetSkill gives the order. Returns 0 when chosen, else a status
// or -1. With force, state, use count and cooldown are passed over.
int32_t BattleBaseController::manualcast_immediately(int32_t skillId, bool isAI, bool force) {
    if (!force) {
        if (const int32_t status = getAttackStatu(skillId); status != 0) {
            return status;
        }
        if (!canMagicAttack() || skillId == m_skillSetId) {
            return -1;
        }
        if (m_skill && !m_skill->isNormalAttack()) {
            return -1;
        }
    }
    // Stands outside the force check: while the AI leads, even a forced manual cast is refused.
    if (!isAI && m_isAILeader) {
        return -1;
    }
    auto skill = getSkill(skillId);
    if (skill && (force || (skill->m_usedtimes < skill->m_canusetimes && isMagicCoolDown()))) {
        setSkillSetId(skillId);
        return 0;
    }
    // An id the unit has no skill for ends here as well.
    return E::ERROR_SKILL_CAST_ERROR_COOLDOWN;
}

void BattleBaseController::updateAILeaderSkill() {
    if (!p_isLeader || !isMagicCoolDown() || m_aiSkills.empty()) {
        return;
    }
    // A motionless unit takes the first skill that getAttackStatu lets through, even over one
    // already chosen; otherwise a pending choice is left alone.
    if (Statu.getStatu() == S::STATU_MOTIONLESS) {
        for (int32_t id : m_aiSkills) {
            if (getAttackStatu(id) == 0) {
                manualcast_immediately(id, true, false);
                return;
            }
        }
        return;
    }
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

void BattleBaseController::onAISkillRemove(int32_t skillId) {
    auto it = std::find(m_aiSkills.begin(), m_aiSkills.end(), skillId);
    if (it != m_aiSkills.end()) {
        m_aiSkills.erase(it);
    }
}

void BattleBaseController::cancelAISkill() {
    m_aiSkills.clear();
    // Dropping the flag also opens manual casts again.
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
    // The normal skill is overwritten in place, so holders of its pointer see the new data. The
    // additions are carried along, but their values are not applied to the new row.
    m_normalSkill->resetAvatarSkillData(other);
}

void BattleBaseController::InitMagicUICd() {
    if (p_isPlayerControll) {
        m_core.context().display().firstplaySkillCd(0);
    }
}

void BattleBaseController::procCastSetSkill() {
    Statu.proc(World::UseSkillOrder(m_skillSetId));
}

void BattleBaseController::motionLessUpdate(int32_t) {
    // The AI chooses first, so its skill can be cast in this same update. Only a skill with the
    // clearing effect is cast from here.
    if (m_isAILeader) {
        updateAILeaderSkill();
    }
    if (m_skillSetId != 0) {
        if (auto skill = getSkill(m_skillSetId); skill && skill->isHasEffect(SE::SPELL_EFFECT_ACTIVE_CLEAR)) {
            procCastSetSkill();
        }
    }
}

} // namespace kt
