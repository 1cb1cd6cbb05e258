// The cast of a battle unit: its wind-up with the special move, the release with its targets and
// results, the repeated hits of a channel and the extra hits of a random-target skill, the hand-out
// of the results (by flying objects or at once), and the cast's end.
#include "battle/core/BattleActionNames.h"
#include "battle/core/BattleBag.h"
#include "battle/core/BattleBaseController.h"
#include "battle/core/BattleCore.h"
#include "battle/core/BattleEffectHooks.h"
#include "battle/core/BattleFlyObject.h"
#include "battle/core/BattleNumbers.h"
#include "core/log/LoggerHelper.h"
#include "defs/AttrKeyDefine.h"
#include "defs/CreatureDefine.h"
#include "defs/GameValueDefine.h"
#include "defs/SpellEffectDefine.h"

#include <algorithm>
#include <fmt/format.h>
#include <iterator>

namespace kt {

using A = AttrKeyDefine;
using N = BattleNumbers;
using S = BattleStatu;
using APT = BattleDefine::AP_TYPE;
using engine::Vector3;
using SE = SpellEffectDefine;

namespace {

using battle_actions::ATTACK;
using battle_actions::IDLE;

// "<prefix><n>" with n in two digits at least, in the string's own storage.
void actionName(std::string& out, const char* prefix, int32_t n) {
    // The string is emptied, not replaced, so repeated calls can reuse the room it already has.
    out.clear();
    // Prefix "skill_" with 3 gives "skill_03" and with 12 gives "skill_12"; a number of three
    // digits is written in full.
    fmt::format_to(std::back_inserter(out), "{}{:02}", prefix, n);
}

// The play speed of an effect or an action whose time was scaled by x (per mille).
float speedOf(int64_t x) {
    // A time scaled to 500 plays at 2.0 and one scaled to 1000 at 1.0. Zero or a negative scale
    // falls back to normal speed, which also keeps the division from a zero divisor.
    return x > 0 ? 1000.0f / static_cast<float>(x) : 1.0f;
}

} // namespace

// Casting and handing out hits.

bool BattleBaseController::setSkillStatu(int32_t skillId) {
    // The skill is stored before any check, so each failing path below must run clearSkillStatu
    // before it returns false. True means the cast was begun, even if a skill without wind-up was
    // released before the return.
    m_skill = getSkill(skillId);
    if (!m_skill) {
        // Only skills of the unit are ever chosen; an unknown id is dropped like a cast without target.
        LoggerHelper::ErrorF("battle: {} has no skill {}", ToString(), skillId);
        clearSkillStatu(true);
        return false;
    }
    // This is the pause after the cast, stretched or shortened by the attack speed: a scale of 800
    // leaves four fifths of SKILL_DELAY_TIME_MS. skillUpdate starts to count it down only when the
    // cast duration has run out.
    m_skilledDelayTime = getAttackSpeedX1k(1000) * SKILL_DELAY_TIME_MS / 1000;
    // A set skill left from before would make skillUpdate cut the closing pause of this new cast
    // short.
    if (m_skillSetId != 0) {
        setSkillSetId(0);
    }
    const BattleActiveSkillData& skill = *m_skill;
    const bool bewitched = hasEffectType(SE::SPELL_EFFECT_DEACTIVE_BEWITCH);
    // Effect type 2 aims at the own side, and bewitchment flips the side: a bewitched unit's type
    // 2 skill goes to the enemy, and its other skills go to its own team.
    const bool isSelf = (skill.m_effect_type == 2) != bewitched;
    // This can be true only for a bewitched unit, since type 1 reaches the own side in no other
    // way; it then asks for a target other than the caster.
    const bool isExceptSelf = isSelf && skill.m_effect_type == 1;
    const BattleUnitPtr target = getTargetByType(skill.m_target_type, isSelf, isExceptSelf);
    if (!target || target->isDead()) {
        // The tip is for a player's chosen skill only; normal attacks and casts of an AI leader
        // fail silently.
        if (!m_isAILeader && p_isPlayerControll && !skill.isNormalAttack()) {
            const bool call = skill.m_target_type == 3 || skill.m_target_type == 4;
            m_core.context().display().systemTip(call ? "BATTLE_COMBAT_ERROR_NOCALL" : "BATTLE_COMBAT_ERROR_NOTARGET");
        }
        clearSkillStatu(true);
        return false;
    }
    // The test reads the skill's own effect type, not isSelf, so a bewitched attacker still turns
    // to the ally it is about to hit.
    if (skill.m_effect_type != 2) {
        if (skill.m_target_effect_type != 1 && p_isLeader) {
            setTrunData(m_core.getTeamCenterPostion(target->p_teamIndex));
        } else {
            setTrunData(target->p_creature->getLocation());
        }
    }
    m_skillIsChant = true;
    const int64_t c = getAttackSpeedX1k(500);
    // With c at 800 and a sing time of 1500 the wind-up takes 1200. skillUpdate subtracts the
    // frame time from it until it reaches zero.
    m_skillChant = c * skill.m_sing_time / 1000;
    if (p_isLeader && !skill.isNormalAttack()) {
        const bool player =
            p_isPlayerControll || BattleBag::creatureType(*p_creature->p_Data) == CreatureDefine::TYPE_PLAYER;
        p_creature->createEffect(player ? GameValueDefine::EFFECT_ID_SKILL_CAST_PLAYER
                                        : GameValueDefine::EFFECT_ID_SKILL_CAST_MONSTER,
                                 speedOf(c));
        IBattleDisplay& display = m_core.context().display();
        // Both parts are summed before the one division: 800 * 1000 for the wind-up and 600 * 500
        // for the cast give 1100. The wind-up gains half the attack speed, the cast all of it.
        display.blackScreen((c * skill.m_sing_time + getAttackSpeedX1k(1000) * skill.m_cast_time) / 1000);
        if (p_isPlayerControll) {
            display.onCastSkill(skillId);
            display.disableSkill(false);
            m_core.playerRecord(p_teamIndex, skillId);
        }
    }
    // The wind-up action has to be set before the release below, because spell_go may replace it
    // with the cast action.
    setSkillAction(target.get());
    // The text "0" stands for no sound, and likewise for no effect below.
    if (skill.m_sing_sound != "0") {
        p_creature->playSkillSound(skill.m_sing_sound);
    }
    if (skill.m_sing_fx != "0") {
        setCastEffect(
            p_creature->createCastEffect(N::textToInt32(skill.m_sing_fx), speedOf(c), skill.m_cast_fx_scale != 0));
    }
    // Without a wind-up the release happens at once instead of at the next update. spell_go sets
    // m_skillIsGoing, which keeps skillUpdate from releasing the skill a second time.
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
    // A sing action of -1 belongs to the leap in showSpecialAction, so here it falls back to the
    // plain attack animation, as 0 does.
    if (!skill.isNormalAttack() && skill.m_sing_action > 0) {
        actionName(m_skillAction, "skill_", skill.m_sing_action);
    } else {
        m_skillAction = ATTACK;
    }
    // The wind-up plays at the pace of its own time, which gains half the attack speed.
    const float speed = speedOf(getAttackSpeedX1k(500));
    // With no cast action, clearSkillStatu plays no finishing action, so the end of this animation
    // must bring the unit back to idle itself. Otherwise the callback hangs on the "castfin_"
    // action.
    if (skill.m_cast_action == 0) {
        p_creature->setAction(
            m_skillAction, [this](const std::string& action) { onSkillActionFinCall(action); }, speed);
    } else {
        p_creature->setAction(m_skillAction, nullptr, speed);
    }
}

void BattleBaseController::showSpecialAction(const BattleActiveSkillData& skill, const BattleBaseController* target) {
    const Vector3 here = p_creature->getLocation();
    // The point past the enemy leader's place: half as far again as the leader stands.
    auto leap = [&]() -> std::optional<Vector3> {
        // When nobody stands in that slot, no point is returned and the leap is left out.
        const std::optional<Vector3> leader = m_core.getTeamMemberWorldPos(p_enemyTeamIndex, 5);
        if (!leader) {
            return std::nullopt;
        }
        // With the caster at 0 and the leader at 10 on an axis, the leap ends at 15.
        return here + (*leader - here) * 1.5f;
    };
    // The division is done in floating point, so short times are not cut to zero: a scale of 1000
    // and a sing time of 500 give 2.0.
    const float time = static_cast<float>(getAttackSpeedX1k(500)) * static_cast<float>(skill.m_sing_time) / 250000.0f;
    // This case is settled before the table is looked at: it uses move 1 with the leap point and
    // ignores the skill's special sing action.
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
    // A missing row costs only the special move; setSkillAction goes on and plays the wind-up
    // animation.
    if (!row) {
        LoggerHelper::ErrorF("battle: special_skill_action_proto has no row {}; skill {} plays no special move",
                             skill.m_special_sing_action, skill.skillId());
        return;
    }
    // The point stays empty for a row type other than 1 or 2, for type 2 without a target and for
    // a leap without an enemy leader; then no move is played.
    std::optional<Vector3> at;
    if (row->type == 2 && target) {
        Vector3 base;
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
        // The offset is measured along the line from the caster through the base point. With the
        // base 10 away, an offset of 2 ends at 12, behind it, and -2 ends at 8, in front of it.
        at = base + (base - here).normalized() * row->offset;
    } else if (row->type == 1) {
        at = leap();
    }
    if (at) {
        p_creature->setSpecialAction(skill.m_special_sing_action, *at, time);
    }
}

// clearSkillStatu ends only the handle held here, and 0 means that there is none.
void BattleBaseController::setCastEffect(int64_t handle) {
    // A later effect of the same cast takes the place; the earlier one runs out by itself.
    m_castEffect = handle;
}

// Called by clearSkillStatu for a cast that ended without interruption, while m_skill is still
// set, since the data passed in comes from there.
void BattleBaseController::setCastFinAction(const BattleActiveSkillData& data) {
    if (data.m_cast_action == 0) {
        return;
    }
    actionName(m_skillAction, "castfin_", data.m_cast_action);
    p_creature->setAction(
        m_skillAction, [this](const std::string& action) { onSkillActionFinCall(action); },
        speedOf(getAttackSpeedX1k(1000)));
}

// The state may have changed while the animation ran. Only in these three states is the unit put
// back to idle; in others the action that now plays is left alone.
void BattleBaseController::onSkillActionFinCall(const std::string&) {
    const int32_t st = Statu.getStatu();
    if (st == S::STATU_IDLE || st == S::STATU_SKILL || st == S::STATU_BATTLEEND) {
        p_creature->setAction(IDLE);
    }
}

void BattleBaseController::skillUpdate(int32_t FrameTime) {
    // Turning goes on even when there is no skill, so it comes before the check.
    turnUpdate(FrameTime);
    if (!m_skill) {
        LoggerHelper::Debug("Error SkillUpdate but m_skill null");
        return;
    }
    if (m_skillIsChant) {
        // The countdowns stop at exactly zero, because the steps below test for equality: 20 left
        // and a frame of 33 give 0, not -13.
        m_skillChant = std::max<int64_t>(0, m_skillChant - FrameTime);
    }
    // A hit handed out during the cast can end it and empty the skill (a caster among its own
    // targets may die of it): each step goes on only while there is still one.
    if (m_skillIsGoing && m_skillDuration != 0) {
        // The interval is checked after the subtraction, so a hit that falls due in the frame in
        // which the duration ends is still handed out.
        m_skillDuration = std::max<int64_t>(0, m_skillDuration - FrameTime);
        onSkillInterval();
    }
    // A wind-up that ended in this very frame is released in it. If the cast has no duration, the
    // closing pause below starts to run in the same frame too.
    if (m_skill && m_skillChant == 0 && !m_skillIsGoing) {
        spell_go();
    }
    if (m_skill && m_skillIsGoing && m_skillDuration == 0) {
        m_skilledDelayTime = std::max<int64_t>(0, m_skilledDelayTime - FrameTime);
        // A waiting set skill ends the cast without letting the pause run out.
        if (m_skilledDelayTime == 0 || m_skillSetId != 0) {
            procSkillStop(false);
            // The set skill survives this stop because clearSkillStatu drops it only on an
            // interrupt. The running cast must be stopped before the next one is started.
            if (m_skillSetId != 0) {
                procCastSetSkill();
            }
        } else if (getIntervalSkill() != 0) {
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
    BattleActiveSkillData& skill = *skillPtr;
    // The flags change before anything is handed out, so that the update sees the skill as
    // released and does not release it again.
    m_skillIsGoing = true;
    m_skillIsChant = false;
    const int64_t a = getAttackSpeedX1k(1000);
    // A scale of 800 and a cast time of 500 give a duration of 400. Zero means a single release,
    // with no cast sound, effect or action of its own.
    m_skillDuration = a * skill.m_cast_time / 1000;
    // The cost and the cooldown are booked before targets are sought, so a release that finds
    // nobody still pays for them.
    onSpelledSkill(skill);
    if (m_skillDuration != 0) {
        if (skill.m_cast_sound != "0") {
            p_creature->playSkillSound(skill.m_cast_sound);
        }
        if (skill.m_cast_fx != "0") {
            setCastEffect(
                p_creature->createCastEffect(N::textToInt32(skill.m_cast_fx), speedOf(a), skill.m_cast_fx_scale != 0));
        }
        if (skill.m_cast_action != 0) {
            actionName(m_skillAction, "cast_", skill.m_cast_action);
            p_creature->setAction(m_skillAction);
        }
    }
    // This list is shared with update_delay_skill, so each path empties it as soon as the targets
    // are no longer needed.
    std::vector<BattleUnitPtr>& targets = m_targetScratch;
    const bool found = getSkillTargetsBySelfPos(skill, targets);
    const bool anyAlive =
        found && std::any_of(targets.begin(), targets.end(), [](const BattleUnitPtr& u) { return !u->isDead(); });
    // With nobody alive to hit, the duration is dropped to zero while m_skillIsGoing stays true;
    // skillUpdate then only runs the closing pause and ends the cast.
    if (!anyAlive) {
        targets.clear();
        m_skillDuration = 0;
        return;
    }
    // Results for all targets are worked out before the first is handed out, so no hit of this
    // release influences the draws of another. The first target counts as the main one.
    for (size_t i = 0; i < targets.size(); ++i) {
        SpellResult result = caclSpellResult(*this, *targets[i], skill, i == 0);
        // Only the first result of a normal attack by a unit other than the leader is marked for
        // AP. A miss has damage 0 and stays unmarked, while effect type 2 is marked in spite of
        // having no damage.
        if (i == 0 && !p_isLeader && skill.isNormalAttack() && (result.p_damage != 0 || skill.m_effect_type == 2)) {
            result.p_casterAPType =
                p_posType == BattleDefine::TEAM_POS_TYPE::FRONT ? APT::AP_TYPE_FRONTADD : APT::AP_TYPE_BACKADD;
        }
        m_skillIntervalResult.push_back(std::move(result));
    }
    targets.clear();
    if (skill.m_target_type == 13 && skill.hasRow()) {
        // Both ends are included: a minimum of 2 and a maximum of 4 give a span of 3, and a draw
        // of 2 then gives 2 + 2 - 1 = 3 hits.
        const int32_t span = N::wrapAdd(N::wrapSub(skill.m_rand_target_max, skill.m_rand_target_min), 1);
        const int32_t n =
            N::wrapSub(N::wrapAdd(skill.m_rand_target_min, random().uniform(span, DrawSite::EXTRA_TARGETS)), 1);
        // The first hit is part of this release, so only n - 1 go to the list. The time stored is
        // now, so the first extra hit waits a full delay.
        if (n > 1) {
            m_skillDeleyList.push_back(
                SkillDelay{skillPtr.get(), n - 1, skill.m_rand_target_delay_time, m_core.BattleTime()});
            showFly(BattleFly::BattleFlyCustomType::MUTIL_ATTACK, n);
        }
    }
    int32_t applyTimes = 0;
    // A cast time of 1000 with an interval of 250 gives 4 + 1 = 5 shares, the first of them handed
    // out at once. Unscaled times will do, because the attack speed stretches duration and
    // interval alike.
    if (m_skillDuration != 0 && skill.m_damage_interval != 0) {
        applyTimes = N::wrapAdd(N::divOrZero(skill.m_cast_time, skill.m_damage_interval), 1);
    }
    apply_skill(applyTimes);
}

// Books the release: every skill stamps the attack time, a normal attack ends there, other units
// than the leader pay AP, and a leader stamps the magic time instead.
void BattleBaseController::onSpelledSkill(BattleActiveSkillData& skill) {
    if (skill.m_skilltype == 2) {
        BattleEffectHooks::onSpelledActiveSkill(*this);
    }
    m_skillLastAttackTime = m_core.BattleTime();
    if (skill.isNormalAttack()) {
        return;
    }
    if (!p_isLeader) {
        procApChange(-BattleDefine::SKILLUSE_AP_DEC);
        return;
    }
    if (m_isAILeader) {
        onAISkillRemove(skill.skillId());
    }
    m_skillLastMagicTime = m_core.BattleTime();
    if (p_isPlayerControll) {
        skill.setUsed();
        m_core.context().display().playSkillCd(skill.skillId(), attrInt32(A::ATTR_MAGIC_CD));
    }
}

// The argument has three meanings: 0 hands out the whole result once, a positive number splits it
// and hands out the first share of a channel, and -1 hands out a later share that is already
// split.
void BattleBaseController::apply_skill(int32_t applyTimes) {
    const BattleActiveSkillData* skill = m_skill.get();
    if (skill && skill->m_vitro_type != 0 && skill->m_vitro_id != 0) {
        // The flying objects carry this hit's share; the stored results stay for the next hit.
        auto share = [applyTimes](SpellResult& r) {
            if (applyTimes == 0) {
                return r;
            }
            // The split divides r in place and returns the result for the next hit. r is then
            // moved out to be carried, and the next one takes its place in the list.
            SpellResult next = caclSplitSpellResult(r, applyTimes);
            SpellResult carried = std::move(r);
            r = std::move(next);
            return carried;
        };
        // A still object takes the results of all targets together; other types get one object for
        // each target.
        if (skill->m_vitro_type == BattleBaseVitro::VITRO_TYPE_STILL) {
            std::vector<SpellResult> carried = BattleBaseVitro::takeResultList();
            carried.reserve(m_skillIntervalResult.size());
            for (SpellResult& r : m_skillIntervalResult) {
                carried.push_back(share(r));
            }
            m_core.addVitro(
                std::make_unique<BattleBaseVitro>(m_core, skill->m_vitro_time, skill->m_vitro_id, std::move(carried)));
        } else {
            // One object a hit, each with a recycled list that any list's room fits: no list of
            // all the hits is staged, which a recycled single-hit list would have to grow for.
            for (SpellResult& r : m_skillIntervalResult) {
                std::vector<SpellResult> one = BattleBaseVitro::takeResultList();
                one.push_back(share(r));
                m_core.addVitro(
                    std::make_unique<BattleBaseVitro>(m_core, skill->m_vitro_time, skill->m_vitro_id, std::move(one)));
            }
        }
    } else {
        dispatchSpellResults(m_skillIntervalResult, applyTimes);
    }
    // A channel keeps its results and starts the interval clock from now; a single release has no
    // further use for the list.
    if (applyTimes != 0) {
        m_skillIntervalLast = m_core.BattleTime();
    } else {
        m_skillIntervalResult.clear();
    }
}

// With multiples other than 0 each entry is replaced by its successor for the next hit; with 0 the
// entries are left as they are and copies are handed out.
void BattleBaseController::dispatchSpellResults(std::vector<SpellResult>& list, int32_t multiples) {
    // An index walk: the list may be emptied when the cast is stopped by a hit it hands out.
    for (size_t i = 0; i < list.size(); ++i) {
        if (multiples != 0) {
            // The successor is stored before procSpellResult runs, since the entry may be gone
            // afterwards. The hit itself works on a local result that outlives the list's.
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

SpellResult BattleBaseController::caclSplitSpellResult(SpellResult& r, int32_t times) {
    // A positive count divides r itself, so the successor copies the divided amounts: 100 in 3
    // shares gives 33 each and the remainder is dropped. With -1 the amounts were divided by the
    // first hit and must not shrink again.
    if (times > 0) {
        r.p_damage /= times;
        r.p_specialDamage /= times;
    }
    SpellResult copy = r.bareCopy();
    // The count tells the hits of one channel apart, as each successor is one higher than the hit
    // before it.
    copy.p_DispatchTimes = N::wrapAdd(r.p_DispatchTimes, 1);
    return copy;
}

void BattleBaseController::onSkillInterval() {
    if (!m_skill || m_skill->m_damage_interval == 0) {
        return;
    }
    // The elapsed time is multiplied by 1000 instead of dividing the other side, which would
    // round. At a scale of 800 an interval of 250 is due once 200 have passed.
    const int64_t since = static_cast<int64_t>(N::wrapSub(m_core.BattleTime(), m_skillIntervalLast)) * 1000;
    if (since >= getAttackSpeedX1k(1000) * m_skill->m_damage_interval) {
        // At most one share is handed out per update, and the clock restarts from the current
        // time, so time beyond the interval is not carried over.
        apply_skill(-1);
        m_skillIntervalLast = m_core.BattleTime();
    }
}

void BattleBaseController::update_delay_skill() {
    const int32_t now = m_core.BattleTime();
    for (size_t i = 0; i < m_skillDeleyList.size(); ++i) {
        // The entry is copied because handing out the hit may change the list under a reference.
        const SkillDelay entry = m_skillDeleyList[i];
        if (N::wrapSub(now, entry.m_lastApplyTime) < entry.m_delayTime) {
            continue;
        }
        std::vector<BattleUnitPtr>& targets = m_targetScratch;
        // Without a target the entry keeps its count and its time, so it is due again at the next
        // call.
        if (!getSkillTargetsBySelfPos(*entry.m_skill, targets) || targets.empty()) {
            targets.clear();
            return;
        }
        BattleBaseController& first = *targets.front();
        targets.clear();
        // Each extra hit selects targets anew and takes the first, with fresh draws. It is never
        // the main hit.
        SpellResult result = caclSpellResult(*this, first, *entry.m_skill, false);
        apply_delay_skill(*entry.m_skill, std::move(result));
        // The list may have become shorter while the hit was handed out, so the index is checked
        // again before the count and time are written back.
        if (i < m_skillDeleyList.size()) {
            m_skillDeleyList[i] = SkillDelay{entry.m_skill, entry.m_leftTargetNum - 1, entry.m_delayTime, now};
        }
    }
    // Used-up entries are removed from the back, so that an erase does not move entries still to
    // be visited.
    for (size_t i = m_skillDeleyList.size(); i-- > 0;) {
        if (m_skillDeleyList[i].m_leftTargetNum < 1) {
            m_skillDeleyList.erase(m_skillDeleyList.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}

void BattleBaseController::apply_delay_skill(const BattleActiveSkillData& skill, SpellResult result) {
    const bool hasVitro = skill.m_vitro_type != 0 && skill.m_vitro_id != 0;
    // Extra hits go out directly or in a still object; with another object type the hit is logged
    // and dropped.
    if (hasVitro && skill.m_vitro_type != BattleBaseVitro::VITRO_TYPE_STILL) {
        LoggerHelper::Error("not support mutil vitro!!!!");
        return;
    }
    // The recycled list passes to the new object, or is given back below once the hit has been
    // dispatched directly.
    std::vector<SpellResult> one = BattleBaseVitro::takeResultList();
    one.push_back(std::move(result));
    if (hasVitro) {
        m_core.addVitro(
            std::make_unique<BattleBaseVitro>(m_core, skill.m_vitro_time, skill.m_vitro_id, std::move(one)));
    } else {
        dispatchSpellResults(one, 0);
        BattleBaseVitro::giveResultList(std::move(one));
    }
}

void BattleBaseController::procSkillStop(bool isInterrupt) {
    // The stop goes through the state machine as an order; the skill fields are not touched here.
    Statu.proc(World::SkillFinOrder(isInterrupt));
}

// Extra hits in m_skillDeleyList are not dropped here, nor is the cast effect, which
// clearSkillStatu has to end before.
void BattleBaseController::resetSkillState() {
    m_skill.reset();
    m_skillChant = 0;
    m_skillDuration = 0;
    m_skillIsGoing = false;
    m_skillIsChant = false;
    m_skillIntervalResult.clear();
    m_skillIntervalLast = 0;
}

void BattleBaseController::clearSkillStatu(bool isInterrupt) {
    // The finishing action reads the skill, so it must come before resetSkillState lets go of it.
    if (!isInterrupt && m_skill) {
        setCastFinAction(*m_skill);
    }
    if (m_castEffect != 0) {
        m_core.context().display().endCastEffect(m_castEffect, isInterrupt);
        m_castEffect = 0;
    }
    // Only an interrupt gives up the set skill, the waiting cast on display and the sounds. After
    // an orderly end the set skill is kept for skillUpdate to start.
    if (isInterrupt) {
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
    // The id is checked before the running cast is stopped, so an unknown skill does not interrupt
    // anything.
    if (!getSkill(skillid)) {
        LoggerHelper::Error("procCastFromServer:" + ToString() + " No skillId" + std::to_string(skillid));
        return;
    }
    // The old cast must be ended before the order for the new one, because setSkillStatu
    // overwrites m_skill.
    if (m_skill) {
        procSkillStop(true);
    }
    Statu.proc(World::UseSkillOrder(skillid));
}

} // namespace kt
