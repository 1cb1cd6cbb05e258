/*
 * Runs one unit of a battle through its life: set-up, the step, movement, the choice of targets
 * and death. `onUpdate` branches on the state held by `Statu`; most changes of state are asked for
 * by handing `Statu` an order, while the `setStatu...` methods carry out what a state shows.
 * Targeting and movement share `m_defaultTarget`, `p_movedir` and `p_moveAttackMM`: together they
 * decide whether `m_moveToTargetTag` sends an idle unit walking or lets it cast. `onJoinWorld` has
 * to run before `onTeamInitFin`, because it works out the direction and reach that the first
 * choice of target measures with.
 */
#include "battle/core/BattleBaseController.h"

#include "battle/core/BattleActionNames.h"
#include "battle/core/BattleBag.h"
#include "battle/core/BattleCore.h"
#include "battle/core/BattleNumbers.h"
#include "core/log/LoggerHelper.h"
#include "core/util/UtilsGame.h"
#include "defs/ActionNameDefine.h"
#include "defs/AttrKeyDefine.h"
#include "defs/CreatureDefine.h"
#include "defs/GameValueDefine.h"
#include "defs/SpellEffectDefine.h"

#include <algorithm>
#include <array>
#include <fmt/format.h>

namespace kt {

using engine::Vector3;
using A = AttrKeyDefine;
using N = BattleNumbers;
using S = BattleStatu;
using World::AttrValue;

namespace {

using battle_actions::IDLE;
using battle_actions::RUN;
const std::string HANG(ActionNameDefine::ACTION_HANG);
const std::string STANDUP(ActionNameDefine::ACTION_STANDUP);
const std::string DEAD(ActionNameDefine::ACTION_DEAD);
const std::string WIN(ActionNameDefine::ACTION_WIN);
const std::string DIZZY(ActionNameDefine::ACTION_DIZZY);
const std::string BOSS_WIN(ActionNameDefine::ACTION_BOSS_WIN);

constexpr int32_t MATER_DEADFADE_SECONDS = 2;

// The span borrows the array's storage, so it suits the constant position tables and would dangle
// on a temporary.
template <size_t K> std::span<const int32_t> spanOf(const std::array<int32_t, K>& a) {
    return std::span<const int32_t>(a.data(), a.size());
}

} // namespace

// The initialisers read `p_creature` and not the parameter, which has been moved from by then.
// Members are initialised in the order of their declaration, so `p_creature` must stay declared
// ahead of `p_battleAttrsMgr`. `kvs` is likewise read by the attribute manager before the body
// moves it into `m_kvs`. The lambda keeps a reference to the core, which therefore has to outlive
// the manager.
BattleBaseController::BattleBaseController(BattleCore& core, int32_t position, int32_t teamIndex,
                                           BattleCreaturePtr baseCreature, std::vector<qz_net::kvobject> oriAttrs,
                                           std::vector<qz_net::kvobject> kvs,
                                           std::shared_ptr<BattleActiveSkillData> normalSkill,
                                           std::vector<std::shared_ptr<BattleActiveSkillData>> skillDatas,
                                           std::vector<BattleDeActiveSkillPtr> deActiveSkillDatas)
    : p_creature(std::move(baseCreature)), Statu(*this), m_core(core), p_buffMgr(*this),
      p_battleAttrsMgr(p_creature->p_Data, kvs, [&core] { return core.IsServerControl(); }), m_effects(*this),
      p_battleDeActiveSkillManager({}, *this) {
    p_position = position;
    p_teamIndex = teamIndex;
    p_posType = BattleDefine::TEAM_POS_TYPE{0};
    // -1 stands for no time limit; `onUpdate` counts down any other value.
    p_liveTime = -1;
    if (position == BattleDefine::TEAM_POSITION_LEADER) {
        p_isLeader = true;
        p_posType = BattleDefine::TEAM_POS_TYPE::LEADER;
    } else {
        const auto& fronts = BattleDefine::TEAM_POSITION_FRONTS;
        const bool front = std::find(fronts.begin(), fronts.end(), position) != fronts.end();
        // A position that is neither the leader's nor listed among the fronts counts as back.
        p_posType = front ? BattleDefine::TEAM_POS_TYPE::FRONT : BattleDefine::TEAM_POS_TYPE::BACK;
    }
    m_oriAttrs = std::move(oriAttrs);
    m_kvs = std::move(kvs);
    p_classType = BattleBag::int32Of(*p_creature->p_Data, A::ATTR_CLASSTYPE);
    m_isDead = false;
    near_death_times = 0;
    initMain(std::move(normalSkill), std::move(skillDatas), std::move(deActiveSkillDatas));
    total_damage = 0;
    initSkill();
    initMove();
    initHurt();
}

BattleBaseController::~BattleBaseController() {
    // The fighting actions call back into the unit by a plain pointer; none may outlive it.
    if (p_creature) {
        p_creature->clearActionFin();
    }
}

void BattleBaseController::initMain(std::shared_ptr<BattleActiveSkillData> normalSkill,
                                    std::vector<std::shared_ptr<BattleActiveSkillData>> skillDatas,
                                    std::vector<BattleDeActiveSkillPtr> deActiveDatas) {
    m_skillDatas = std::move(skillDatas);
    m_normalSkill = std::move(normalSkill);
    // The manager was built with an empty list; it gets its skills here, and they are applied
    // later, in `onJoinWorld`.
    p_battleDeActiveSkillManager.setSkills(std::move(deActiveDatas));
    m_skillLastMagicTime = 0;
    m_defaultTarget.reset();
    m_skillSetId = 0;
    m_skillLastAttackTime = CONST_INIT_ATTACK_TIME;
    // A new unit is taken to be out of reach. The first idle steps check the distance, and
    // `procMoveToTarget` drops the flag when no walk is needed.
    m_moveToTargetTag = true;
}

void BattleBaseController::initSkill() {
    resetSkillState();
    m_skillDeleyList.clear();
    m_reflectList.clear();
    m_delaySpellResult.clear();
    // Room for the usual traffic, so that steady fighting does not allocate.
    m_reflectList.reserve(32);
    m_delaySpellResult.reserve(8);
    m_skillIntervalResult.reserve(8);
    m_skillDeleyList.reserve(2);
    // A release hits at most the seven places of a team.
    m_targetScratch.reserve(7);
}

BattleRandom& BattleBaseController::random() {
    return m_core.random();
}

void BattleBaseController::initMove() {
    m_moveTargetPos = Vector3Ext::zero();
    p_movedir = Vector3Ext::zero();
    m_moveNeedMove = false;
    m_moveNeedTrun = false;
    m_durationTime = 0;
    m_moveTime = 0;
    m_moveSpeed = 0;
    p_moveBeAttackMM = 0;
    m_moveTrunSpeed = 0.0f;
    // No angle is known yet. `turnUpdate` does not read it while `m_moveNeedTrun` is false, and
    // `setTrunData` fills in both together.
    m_moveTrunAngle = std::numeric_limits<float>::quiet_NaN();
}

void BattleBaseController::initHurt() {
    m_lastHurtTime = 0;
    m_effectsDisplay.clear();
}

// Lets const queries hand out the unit as a target. `shared_from_this` needs an existing shared
// owner, so this cannot be called from the constructor.
BattleUnitPtr BattleBaseController::self() const {
    return std::const_pointer_cast<BattleBaseController>(shared_from_this());
}

BattleUnitPtr BattleBaseController::unitAt(int32_t teamIndex, int32_t position) const {
    return m_core.getCreatureInPos(teamIndex, position);
}

// Two units that target each other keep each other alive through `m_defaultTarget`. Clearing the
// references breaks that ring so that both can be freed.
void BattleBaseController::dropReferences() {
    m_defaultTarget.reset();
    p_Leader.reset();
}

// Set-up.

void BattleBaseController::setAIController(const std::vector<int32_t>* aiSkills, bool isAuto) {
    // Switching off also discards the skill list, so the next switch on builds it afresh.
    // Switching on twice in a row keeps the list of the first call.
    if (!isAuto) {
        m_isAILeader = false;
        m_aiSkills.clear();
        return;
    }
    if (m_isAILeader) {
        return;
    }
    m_isAILeader = true;
    m_aiSkills.clear();
    // A list that is passed in keeps its order and its repeats, but ids the unit has no skill for
    // are left out. If nothing remains, the list stays empty; the rounds below are not used in its
    // place.
    if (aiSkills) {
        for (int32_t id : *aiSkills) {
            if (getSkill(id)) {
                m_aiSkills.push_back(id);
            }
        }
        return;
    }
    // Rounds: each skill as often as it has uses left, spread over the rounds.
    for (int32_t round = 0;; ++round) {
        bool added = false;
        for (const auto& s : m_skillDatas) {
            // With 2 uses left for skill a and 1 for skill b, round 0 adds a and b, round 1 adds
            // a, and round 2 adds nothing and ends the loop: a, b, a. The list is as long as the
            // sum of the uses left.
            if (s->getLeftCanUseTimes() > round) {
                m_aiSkills.push_back(s->skillId());
                added = true;
            }
        }
        if (!added) {
            break;
        }
    }
}

// The normal skill is compared first, so it wins if a skill in the list has the same id. An
// unknown id gives null.
std::shared_ptr<BattleActiveSkillData> BattleBaseController::getSkill(int32_t skillId) const {
    if (m_normalSkill && m_normalSkill->skillId() == skillId) {
        return m_normalSkill;
    }
    for (const auto& s : m_skillDatas) {
        if (s->skillId() == skillId) {
            return s;
        }
    }
    return nullptr;
}

void BattleBaseController::setCanuseTimes(int32_t n) {
    // The normal skill is not in this list, so its uses are not touched.
    for (const auto& s : m_skillDatas) {
        s->setCanUseTimes(n);
    }
}

void BattleBaseController::onJoinWorld() {
    // Room for the control states a unit can be under at once, so that the first ones of the fight
    // grow nothing.
    m_effectsDisplay.reserve(8);
    p_enemyTeamIndex = m_core.getOpposeTeam(p_teamIndex);
    p_teamFaction = m_core.teamIndex2Faction(p_teamIndex);
    // Needs `p_enemyTeamIndex` from above, since direction and reach are both measured against the
    // enemy team's places.
    createFinInitMove();
    p_battleDeActiveSkillManager.applyDeActiveSkills();
}

void BattleBaseController::onTeamInitFin() {
    p_battleDeActiveSkillManager.showDeActiveEffects();
    // Comes before `ATTR_HPMAX` is read, because the HP below is capped by that maximum.
    p_battleAttrsMgr.apply_changed(true);
    World::BaseData& bag = *p_creature->p_Data;
    const int64_t hpmax = BattleBag::int64Of(bag, A::ATTR_HPMAX);
    if (bag.has(A::ATTR_HP)) {
        bag.update(A::ATTR_HP, AttrValue(std::min(hpmax, BattleBag::int64Of(bag, A::ATTR_HP))));
    } else {
        BattleBag::write(bag, A::ATTR_HP, AttrValue(hpmax));
    }
    if (bag.has(A::ATTR_AP)) {
        bag.update(A::ATTR_AP, bag.get(A::ATTR_AP));
    } else {
        BattleBag::write(bag, A::ATTR_AP, AttrValue(int32_t{0}));
    }
    // The unit's original attributes are gone through after the defaults above, so an AP or HP
    // share given there replaces them.
    for (const auto& kv : m_oriAttrs) {
        if (kv.key == static_cast<uint32_t>(A::ATTR_AP)) {
            bag.update(A::ATTR_AP, AttrValue::fromKv(kv.value));
        } else if (kv.key == static_cast<uint32_t>(A::ATTR_SELF_HP_PERCEN)) {
            // A share that is not stored as an `int32_t` counts as 0. The maximum is read again
            // and caps the result, so a share above the whole cannot lift HP over it.
            const auto* per = kv.value.get_if<int32_t>();
            const int64_t max = BattleBag::int64Of(bag, A::ATTR_HPMAX);
            bag.update(A::ATTR_HP, AttrValue(std::min(max, MathUtil::GetCalFinalValue(max, per ? *per : 0, 1000))));
        }
    }
    updateTarget(nullptr);
    p_Leader = unitAt(p_teamIndex, BattleDefine::TEAM_POSITION_LEADER);
}

void BattleBaseController::onStartBattle() {
    // An exception is logged and goes no further, so the caller can carry on with the start. If
    // the start effects throw, the new choice of target is skipped and the unit keeps the one it
    // had.
    try {
        Statu.setIdle(S::STATU_INIT);
        m_effects.apply_start_battle();
        updateTarget(nullptr);
    } catch (const std::exception& e) {
        LoggerHelper::Error(std::string("BattleBaseController onStartBattle with Exception:") + e.what());
    }
}

void BattleBaseController::onReStartBattle() {
    Statu.setIdle(S::STATU_INIT);
    updateTarget(nullptr);
}

void BattleBaseController::procClearToNext() {
    // The skill and the walk are stopped first, while the unit is still in the state they belong
    // to. The order for the next wave goes to `Statu` last, after buffs, reactions and delayed
    // work have been dealt with.
    if (m_skill) {
        procSkillStop(true);
    }
    interrupt_move();
    p_buffMgr.removeDebuffs();
    m_effects.on_goto_next_wave();
    clearReflect();
    clearDelaySkill();
    Statu.proc(World::BattleGoNextOrder());
}

// The step.

[[gnu::always_inline]] inline void BattleBaseController::creatureUpdate(int32_t FrameTime) {
    if (p_creature->hasStepWork()) {
        p_creature->onUpdate(FrameTime);
    }
}

// Inline in the step: every living unit runs it on every step, and mostly finds nothing queued.
[[gnu::always_inline]] inline bool BattleBaseController::stepQueuedWork(int32_t FrameTime) {
    // Reactions, delayed hits, extra hits of random-target skills, buffs and the effect list, each
    // followed by a stop when the unit has died.
    // Each list is mostly empty, and its step does nothing then: the calls are skipped.
    if (!m_reflectList.empty()) {
        useAllReflect();
    }
    if (m_isDead) {
        // False makes `onUpdate` leave out the state's own step, so a unit killed by a reaction
        // neither walks nor casts in the same step.
        return false;
    }
    if (!m_delaySpellResult.empty()) {
        useDelaySpellResult();
    }
    if (m_isDead) {
        return false;
    }
    if (!m_skillDeleyList.empty()) {
        update_delay_skill();
    }
    if (m_isDead) {
        return false;
    }
    p_buffMgr.onUpdate(FrameTime);
    if (m_isDead) {
        return false;
    }
    m_effects.onUpdate();
    if (m_isDead) {
        return false;
    }
    // Only the lord a player controls replays casts.
    if (p_isPlayerControll) {
        applyReplayCast();
    }
    return true;
}

void BattleBaseController::applyReplayCast() {
    // Tested again here so that the method can be called for any unit: a live battle never reaches
    // the fetch. An id of 0 from the fetch means there is nothing to cast.
    if (!p_isPlayerControll || !m_core.context().isReplay()) {
        return;
    }
    // A recorded cast is replayed with force: it bypasses the use and cooldown checks.
    if (const int32_t id = m_core.replaySkillFetch(p_teamIndex); id != 0) {
        manualcast_immediately(id, false, true);
    }
}

void BattleBaseController::onUpdate(int32_t FrameTime, bool /*isFirst*/) {
    // A dead unit and one whose battle has ended still update their creature, but run no queues,
    // buffs or skills. After the battle's end the walk goes on too, which is what lets
    // `procEndMove` bring a unit forward in that state.
    switch (Statu.getStatu()) {
    case S::STATU_DEAD:
        creatureUpdate(FrameTime);
        return;
    case S::STATU_BATTLEEND:
        creatureUpdate(FrameTime);
        moveUpdate(FrameTime);
        return;
    case S::STATU_BATTLENEXT:
        creatureUpdate(FrameTime);
        break;
    default:
        break;
    }
    if (p_liveTime != -1) {
        // With 100 left and steps of 40 the value goes 60, 20, -20, and the unit dies in the third
        // step. The count never rests on -1, the mark for no limit, because a value of 0 or less
        // ends in death at once.
        p_liveTime = N::wrapSub(p_liveTime, FrameTime);
        if (p_liveTime <= 0) {
            procDead(true, true);
            return;
        }
    }
    creatureUpdate(FrameTime);
    if (!stepQueuedWork(FrameTime)) {
        return;
    }
    // The state is read again and not kept from above: the queued work may have changed it, for
    // example by a control effect that makes the unit motionless.
    switch (Statu.getStatu()) {
    case S::STATU_IDLE:
        idleUpdate(FrameTime);
        break;
    case S::STATU_MOVE:
        moveUpdate(FrameTime);
        break;
    case S::STATU_SKILL:
        skillUpdate(FrameTime);
        break;
    case S::STATU_MOTIONLESS:
        motionLessUpdate(FrameTime);
        break;
    default:
        break;
    }
}

void BattleBaseController::idleUpdate(int32_t FrameTime) {
    // A bewitched unit looks for its target in its own team, and does so anew in each idle step.
    // It does not exclude itself, so the choice can fall on the unit itself; it then does nothing
    // for this step.
    if (hasEffectType(SpellEffectDefine::SPELL_EFFECT_DEACTIVE_BEWITCH)) {
        m_defaultTarget = getTargetDefault(true, true, false);
        if (m_defaultTarget.get() == this) {
            return;
        }
    }
    turnUpdate(FrameTime);
    // Reach comes before casting. While the flag is up the step ends here, even when
    // `procMoveToTarget` has just found the unit close enough, so the first cast is considered one
    // step later.
    if (m_moveToTargetTag) {
        if (canMove()) {
            procMoveToTarget();
        }
        return;
    }
    // Either switch, the core's or the unit's own, stops the unit from choosing skills. Turning
    // and walking have been handled above and go on under scenario control.
    if (m_core.IsScenarioControl || IsScenarioControl) {
        return;
    }
    if (m_isAILeader) {
        updateAILeaderSkill();
    }
    // A skill that is already set is kept and goes straight to the cast. An id of 0 means none is
    // set, and the step ends if the interval skill gives none either.
    if (m_skillSetId == 0) {
        setSkillSetId(getIntervalSkill());
        if (m_skillSetId == 0) {
            return;
        }
    }
    procCastSetSkill();
}

// Death and the end.

void BattleBaseController::procDead(bool isTriggerCore, bool isDynamicTimeEnd) {
    // The skill and the walk are ended before the die order, so that both are wound up from a
    // living unit's state.
    if (m_skill) {
        interrupt_skill();
    }
    interrupt_move();
    p_buffMgr.clearAll();
    p_battleDeActiveSkillManager.cancelDeActiveSkillsOnDead();
    procStatuDead(isDynamicTimeEnd);
    BattleBag::write(*p_creature->p_Data, A::ATTR_STATE,
                     AttrValue(static_cast<uint8_t>(BattleDefine::CREATURE_STATE_DEAD)));
    // Set before the core is told. Target selection passes over dead units, so units that choose
    // again in answer to `deadTrigger` must already find this one dead.
    m_isDead = true;
    if (isDynamicTimeEnd) {
        p_creature->createEffect(GameValueDefine::EFFECT_ID_DYNAMIC_DISPARE);
    }
    m_core.updateCameraFollower();
    // With `isTriggerCore` false the unit dies the same way, but this method does not report the
    // death to the core.
    if (isTriggerCore) {
        m_core.deadTrigger(*this, p_teamIndex);
    }
}

void BattleBaseController::setStatuDead(bool isDynamic) {
    // A unit whose time ran out skips the death action and starts to fade at once; otherwise the
    // fade waits for the action's end. The action holds a weak pointer, so it neither keeps the
    // unit alive nor calls into one that is gone.
    if (isDynamic) {
        onDeadFinCall(DEAD);
    } else {
        std::weak_ptr<BattleBaseController> weak = weak_from_this();
        p_creature->setAction(DEAD, [weak](const std::string& action) {
            if (auto u = weak.lock()) {
                u->onDeadFinCall(action);
            }
        });
    }
    p_creature->disPoseHead();
}

void BattleBaseController::onDeadFinCall(const std::string&) {
    p_creature->setShadow(false);
    // The fade is the creature's own and goes with it, so it may name the creature plainly.
    p_creature->startDeathFade(static_cast<float>(MATER_DEADFADE_SECONDS), [c = p_creature.get()] {
        // The creature may have been destroyed in another way while the fade ran; the test keeps
        // `onDestroy` from running a second time.
        if (!c->isDesTroyed()) {
            c->onDestroy();
        }
    });
}

void BattleBaseController::procBattleEnd(bool) {
    p_buffMgr.removeAllBuffExcept(SpellEffectDefine::SPELL_EFFECT_DEACTIVE_AVATAR);
    // A dead unit is left out because its fade may still be running on the creature.
    if (!m_isDead) {
        p_creature->clearMaterialEffects();
    }
    Statu.proc(World::BattleEndOrder());
}

void BattleBaseController::playIdle() {
    p_creature->setAction(IDLE);
}

void BattleBaseController::startPlayWin() {
    const int32_t kind = BattleBag::creatureType(*p_creature->p_Data);
    // A final boss plays its win action and then returns to idle through the callback. A player's
    // win action has no callback here, so nothing in this method follows it with idle.
    if (kind == CreatureDefine::TYPE_FINALBOSS) {
        std::weak_ptr<BattleBaseController> weak = weak_from_this();
        p_creature->setAction(BOSS_WIN, [weak](const std::string&) {
            if (auto u = weak.lock()) {
                u->playIdle();
            }
        });
    } else if (kind == CreatureDefine::TYPE_PLAYER) {
        // Without a win action a player falls back to idle, which is not started over if it is
        // already playing.
        if (p_creature->hasAction(WIN)) {
            p_creature->setAction(WIN);
        } else if (!p_creature->isAction(IDLE)) {
            playIdle();
        }
    } else {
        playIdle();
    }
}

// Orders.

void BattleBaseController::procStatuDead(bool isDynamicTimeEnd) {
    Statu.proc(World::DieOrder(isDynamicTimeEnd));
}

void BattleBaseController::procStatuMotionLess(int32_t effectType) {
    // The list is filled before the order is sent, because `updateStatuMotionLess` reads it to
    // decide what to show. Repeats are kept on purpose of counting: two stuns make two entries.
    m_effectsDisplay.push_back(effectType);
    Statu.proc(World::MotionLessOrder());
}

void BattleBaseController::procStatuMotionLessFin(int32_t effectType) {
    // Removes one entry, not all of the type: after two stuns the first end leaves one entry, and
    // `isHasMotionLessStatu` still reports the stun. The order is sent even if no entry was found.
    auto it = std::find(m_effectsDisplay.begin(), m_effectsDisplay.end(), effectType);
    if (it != m_effectsDisplay.end()) {
        m_effectsDisplay.erase(it);
    }
    Statu.proc(World::MotionLessFin());
}

void BattleBaseController::interrupt_skill() {
    if (m_skill) {
        Statu.proc(World::SkillFinOrder(true));
    }
}

void BattleBaseController::interrupt_move() {
    // Sent without looking at the state. The false tells this stop apart from the one
    // `onTargetAtRange` sends on arrival.
    Statu.proc(World::MoveStopOrder(false));
}

// Queries.

bool BattleBaseController::isHasMotionLessStatu(int32_t effectType) const {
    return std::find(m_effectsDisplay.begin(), m_effectsDisplay.end(), effectType) != m_effectsDisplay.end();
}

// Every class type other than `CLASSTYPE_FORCE` uses the magic attribute, here and in
// `getDefence`. The type is the copy that the constructor took from the bag, so a later change in
// the bag is not followed.
int32_t BattleBaseController::getPower() const {
    return attrInt32(p_classType == CreatureDefine::CLASSTYPE_FORCE ? A::ATTR_FORCE_POWER : A::ATTR_MAGIC_POWER);
}

int32_t BattleBaseController::getDefence() const {
    return attrInt32(p_classType == CreatureDefine::CLASSTYPE_FORCE ? A::ATTR_FORCE_DEFENSE : A::ATTR_MAGIC_DEFENSE);
}

// The pointer leads into `m_oriAttrs` and is good for as long as that list is not changed. It is
// null when the attribute is absent and also when it is stored as another kind of value.
const std::vector<int32_t>* BattleBaseController::getSoulSuitInfo() const {
    for (const auto& kv : m_oriAttrs) {
        if (kv.key == static_cast<uint32_t>(A::ATTR_SELF_SOUL_SUIT_LEVELS)) {
            return kv.value.get_if<std::vector<int32_t>>();
        }
    }
    return nullptr;
}

std::string BattleBaseController::ToString() const {
    return fmt::format("[BattleBaseController: id = {},Team={},Creature={}]", id(), p_teamIndex, p_creature->Id);
}

// Order machine entries.

void BattleBaseController::setStatuIdle(int32_t lastStatu) {
    // Coming from the start or from a skill, whatever action is playing is left to run on.
    if (lastStatu == S::STATU_INIT || lastStatu == S::STATU_SKILL) {
        return;
    }
    if (p_creature->isAction(HANG)) {
        std::weak_ptr<BattleBaseController> weak = weak_from_this();
        p_creature->setAction(STANDUP, [weak](const std::string&) {
            // Standing up takes time, and the unit may have left the idle state meanwhile. Without
            // the second test a late callback would put idle over a run or a skill.
            if (auto u = weak.lock(); u && u->Statu.getStatu() == S::STATU_IDLE) {
                u->playIdle();
            }
        });
    } else if (!p_creature->isAction(IDLE)) {
        playIdle();
    }
}

void BattleBaseController::updateStatuMotionLess() {
    // Freezing outranks the other states, and being kicked down outranks the dizzy action. A unit
    // both frozen and stunned is just paused; when the freeze ends first, the next call resumes
    // the creature and then starts `DIZZY`.
    if (isHasMotionLessStatu(SpellEffectDefine::SPELL_EFFECT_DEACTIVE_FROZEN)) {
        p_creature->pauseAction();
    } else if (p_creature->isPause()) {
        p_creature->resumeAction();
    }
    if (isHasMotionLessStatu(SpellEffectDefine::SPELL_EFFECT_DEACTIVE_STUN) &&
        !isHasMotionLessStatu(SpellEffectDefine::SPELL_EFFECT_DEACTIVE_FROZEN) &&
        !isHasMotionLessStatu(SpellEffectDefine::SPELL_EFFECT_DEACTIVE_KICKDOWN)) {
        p_creature->setAction(DIZZY);
    }
}

void BattleBaseController::clearStatuMotionLess() {
    p_creature->resumeAction();
}

// Movement and facing.

void BattleBaseController::updateMoveDir() {
    // The direction runs from the own leader's place to the enemy leader's, flattened to the
    // ground. A place that cannot be found counts as the origin.
    const Vector3Ext enemy(
        m_core.getTeamMemberWorldPos(p_enemyTeamIndex, BattleDefine::TEAM_POSITION_LEADER).value_or(Vector3{}));
    const Vector3Ext own(
        m_core.getTeamMemberWorldPos(p_teamIndex, BattleDefine::TEAM_POSITION_LEADER).value_or(Vector3{}));
    Vector3Ext d = enemy - own;
    d.y = 0;
    p_movedir = d.normalized();
}

// The distance from a place of the own team to the first front place of the enemy, measured along
// `p_movedir`. It serves as the reach of the unit at that place, so `p_movedir` must be set before
// the call.
int32_t BattleBaseController::getAttackMM(int32_t pos) {
    Vector3Ext enemy(
        m_core.getTeamMemberWorldPos(p_enemyTeamIndex, BattleDefine::TEAM_POSITION_FRONT_1).value_or(Vector3{}));
    Vector3Ext own(m_core.getTeamMemberWorldPos(p_teamIndex, pos).value_or(Vector3{}));
    return getDistanceVerticalMM(enemy, own);
}

// Measures how far apart two points are along the line of battle, so a sideways offset does not
// count. The arguments are flattened in place, which means the caller's vectors have y at 0
// afterwards.
int32_t BattleBaseController::getDistanceVerticalMM(Vector3Ext& pos1, Vector3Ext& pos2) {
    pos1.y = 0;
    pos2.y = 0;
    const Vector3Ext d = (pos2 - pos1).normalized();
    const int64_t dot = Vector3Ext::Dot(d, p_movedir);
    const int64_t dist = Vector3Ext::Distance(pos2, pos1);
    // Both direction vectors have a length of 1000, hence the division by a million. For points
    // 5000 apart at 60 degrees to `p_movedir`, the dot product is 500000 and the result is 5000 *
    // 500000 / 1000000 = 2500. The product is taken in 64 bits because it would overflow 32.
    const int64_t r = dist * dot / 1000000;
    return static_cast<int32_t>(r < 0 ? -r : r);
}

int32_t BattleBaseController::getDistanceToAttackMM() {
    // A missing target or position gives 0, the same answer as being in reach, so `moveUpdate`
    // ends a walk whose target is gone.
    if (!m_defaultTarget) {
        return 0;
    }
    const auto& own = p_creature->getLogicLocation();
    const auto& other = m_defaultTarget->p_creature->getLogicLocation();
    if (!own || !other) {
        return 0;
    }
    const int32_t a = getDistanceVerticalMM(*own, *other);
    // The reach is the attacker's own plus the target's. At a distance of 5000 with 2000 and 500
    // the gap is 2500; at 2400 it is 0.
    const int32_t reach = N::wrapAdd(p_moveAttackMM, m_defaultTarget->p_moveBeAttackMM);
    return a > reach ? N::wrapSub(a, reach) : 0;
}

bool BattleBaseController::isTargetInRange(bool isAccurate) {
    const int32_t d = getDistanceToAttackMM();
    // The loose test accepts a gap of up to 999, the same limit at which `procMoveToTarget` sees
    // no need to walk.
    return isAccurate ? d == 0 : d < 1000;
}

bool BattleBaseController::canMove() const {
    if (m_isDead) {
        return false;
    }
    // While one of these effects lasts and the target is out of reach, the unit does not cast
    // either, because `idleUpdate` returns before it comes to the skills.
    for (int32_t t : {SpellEffectDefine::SPELL_EFFECT_DEACTIVE_SHEEP, SpellEffectDefine::SPELL_EFFECT_DEACTIVE_FROZEN,
                      SpellEffectDefine::SPELL_EFFECT_DEACTIVE_STUN, SpellEffectDefine::SPELL_EFFECT_DEACTIVE_PARALYSIS,
                      SpellEffectDefine::SPELL_EFFECT_DEACTIVE_KICKDOWN}) {
        if (hasEffectType(t)) {
            return false;
        }
    }
    return true;
}

void BattleBaseController::createFinInitMove() {
    // Comes first, because `getAttackMM` projects onto `p_movedir`.
    updateMoveDir();
    if (p_position == BattleDefine::TEAM_POSITION_LEADER) {
        p_callFrontmoveAttackMM = getAttackMM(BattleDefine::TEAM_POSITION_CALL_FRONT);
        p_callBackmoveAttackMM = getAttackMM(BattleDefine::TEAM_POSITION_CALL_BACK);
    }
    const BattleUnitPtr leader = unitAt(p_teamIndex, BattleDefine::TEAM_POSITION_LEADER);
    // The two call places take the reach that the leader measured for them when it joined, so the
    // leader has to join before them. Without a leader the unit measures for itself below.
    if (p_position == BattleDefine::TEAM_POSITION_CALL_FRONT && leader) {
        p_moveAttackMM = leader->p_callFrontmoveAttackMM;
    } else if (p_position == BattleDefine::TEAM_POSITION_CALL_BACK && leader) {
        p_moveAttackMM = leader->p_callBackmoveAttackMM;
    } else {
        p_moveAttackMM = getAttackMM(p_position);
    }
}

void BattleBaseController::procMoveToTarget() {
    const int32_t a = getDistanceToAttackMM();
    // Gaps under 1000 are not worth a walk. The flag is dropped instead, which lets `idleUpdate`
    // go on to the skills.
    if (a <= 999) {
        m_moveToTargetTag = false;
        return;
    }
    const auto& logic = p_creature->getLogicLocation();
    const Vector3Ext end = (logic ? *logic : Vector3Ext::zero()) + (p_movedir * static_cast<float>(a)) / 1000.0f;
    // The gap is multiplied by 1000 before the division so that whole-number division keeps the
    // fraction of a second: at a speed of 4000, a gap of 6000 would take 1500.
    Statu.proc(World::MoveOrder(end, N::wrapMul(a, 1000) / CreatureDefine::MOVE_SPEED_SEC_MM));
}

// Starts a walk without an order, so the unit stays in its present state. The walk is carried on
// by `moveUpdate`, which runs in the move state and after the battle's end. A distance too short
// to give a time above 0 is not walked.
void BattleBaseController::procMoveToNoStatuChange(const Vector3Ext& pos) {
    const auto& logic = p_creature->getLogicLocation();
    const Vector3Ext from = logic ? *logic : Vector3Ext::zero();
    const int32_t t = N::wrapMul((pos - from).magnitude(), 1000) / CreatureDefine::MOVE_SPEED_SEC_MM;
    if (t != 0) {
        setStatuMove(pos, t);
    }
}

void BattleBaseController::setMoveData(const Vector3Ext& targetPos, int32_t moveTime) {
    m_durationTime = moveTime;
    m_moveTime = 0;
    m_moveTargetPos = targetPos;
    m_moveNeedMove = true;
    m_moveTrunAngle = 0.0f;
    m_moveNeedTrun = false;
    m_moveTrunSpeed = 0.0f;
    const auto& logic = p_creature->getLogicLocation();
    const int32_t dist = Vector3Ext::Distance(logic ? *logic : Vector3Ext::zero(), targetPos);
    // The speed is a whole number, so it is rounded down: 7000 in a time of 2000 gives 3, which
    // covers less than the whole way. `moveUpdate` makes up the rest when the time is over. A time
    // of 0 gives speed 0 and an arrival in the next move step.
    m_moveSpeed = N::divOrZero(dist, moveTime);
    setTrunData(targetPos.toVector3());
}

void BattleBaseController::setStatuMove(const Vector3Ext& targetPos, int32_t moveTime) {
    setMoveData(targetPos, moveTime);
    // A new target can send a walking unit on a new walk; the run is then not started over.
    if (!p_creature->isAction(RUN)) {
        p_creature->setAction(RUN);
    }
}

void BattleBaseController::moveUpdate(int32_t FrameTime) {
    m_moveTime = N::wrapAdd(m_moveTime, FrameTime);
    // Units on both sides may be walking, so the target can come into reach before the end point.
    // The unit then stops where it is and does not jump to the end. After the battle's end the
    // target no longer matters and the walk runs to its end point.
    if (Statu.getStatu() != S::STATU_BATTLEEND && getDistanceToAttackMM() == 0) {
        onTargetAtRange();
        return;
    }
    turnUpdate(FrameTime);
    if (!m_moveNeedMove) {
        return;
    }
    const auto& logic = p_creature->getLogicLocation();
    const Vector3Ext v = m_moveTargetPos - (logic ? *logic : Vector3Ext::zero());
    const int32_t len = v.magnitude();
    if (len != 0 && m_moveTime < m_durationTime) {
        // Limited to the way that is left, so a long step cannot carry the unit past the end
        // point.
        const int32_t step = std::min(N::wrapMul(FrameTime, m_moveSpeed), len);
        p_creature->setPositionAcc((v.normalized() * static_cast<float>(step)) / 1000.0f);
        return;
    }
    // The last step lands exactly on the end point.
    p_creature->setLogicPosition(m_moveTargetPos, true);
    onTargetAtRange();
}

void BattleBaseController::onTargetAtRange() {
    m_moveToTargetTag = false;
    // With a target the unit turns to it and asks `Statu` for the stop. After the battle's end, or
    // with no target, no order is sent: the walk is cleared here and idle is played directly, so
    // the state stays as it is.
    if (Statu.getStatu() != S::STATU_BATTLEEND && m_defaultTarget) {
        setTrunData(m_defaultTarget->p_creature->getLocation());
        Statu.proc(World::MoveStopOrder(true));
        return;
    }
    clearMoveData();
    playIdle();
}

void BattleBaseController::clearMoveData() {
    m_moveTargetPos = Vector3Ext::zero();
    m_moveNeedMove = false;
    m_moveTime = 0;
    m_durationTime = 0;
    m_moveSpeed = 0;
    m_moveTrunAngle = 0.0f;
    m_moveNeedTrun = false;
    m_moveTrunSpeed = 0.0f;
}

void BattleBaseController::clearMove(bool) {
    clearMoveData();
    const BattleUnitPtr leader = m_core.getLiveLeader(p_teamIndex);
    // The team's transform is refreshed when its leader stops or when the unit that stops is the
    // one `getLiveLeader` names, which may stand in another place. Other members stop without
    // touching it.
    if (p_isLeader || (leader && leader->p_position == p_position)) {
        m_core.updateTeamTrans(p_teamIndex);
    }
}

void BattleBaseController::setTrunData(Vector3 targetLookAt) {
    m_moveNeedTrun = true;
    const Vector3 shown = p_creature->getLocation();
    // The zero vector counts as no place given, and the unit then looks along the line of battle.
    if (targetLookAt == Vector3{}) {
        targetLookAt = shown + p_movedir.toVector3() * 10.0f;
    }
    // The height is taken from the unit itself, so the angle depends on the ground direction
    // alone.
    m_moveTrunAngle = UtilsGame::caclLookAtAngleY(shown, Vector3(targetLookAt.x, shown.y, targetLookAt.z));
    m_moveTrunSpeed = CreatureDefine::ROTATE_SPEED;
}

void BattleBaseController::turnUpdate(int32_t FrameTime) {
    if (!m_moveNeedTrun) {
        return;
    }
    const float current = p_creature->getRoationY();
    float diff = m_moveTrunAngle - current;
    if (UtilsGame::floatZero(diff)) {
        m_moveNeedTrun = false;
        return;
    }
    // Takes the shorter way round. From 350 to 10 the difference is -340, which becomes 20, so the
    // unit turns 20 forward and not 340 back.
    if (diff > 180.0f) {
        diff -= 360.0f;
    }
    if (diff < -180.0f) {
        diff += 360.0f;
    }
    const float sign = diff > 0.0f ? 1.0f : -1.0f;
    // Limited to the angle that is left, so the turn ends on the wanted angle without swinging
    // past it. The flag falls in the next step, when the difference is found to be zero.
    const float turn = std::min(static_cast<float>(FrameTime) * m_moveTrunSpeed, std::fabs(diff));
    p_creature->setRotationY(current + sign * turn);
}

void BattleBaseController::procEndMove() {
    if (m_core.Type() == BattleCoreEnums::CombatType::TYPE_3v1 || getDistanceToAttackMM() <= 999) {
        return;
    }
    const auto& logic = p_creature->getLogicLocation();
    const Vector3Ext from = logic ? *logic : Vector3Ext::zero();
    // The walk is started without an order, so a unit whose battle has ended can close the gap and
    // stay in that state.
    procMoveToNoStatuChange(from + (p_movedir * static_cast<float>(getDistanceToAttackMM())) / 1000.0f);
}

// Targets.

void BattleBaseController::updateTarget(const BattleBaseController* deader) {
    // With null the target is chosen anew in any case. With a dead unit given, those that were
    // aiming at another one keep their target.
    if (deader != nullptr && deader != m_defaultTarget.get()) {
        return;
    }
    p_enemyTeamIndex = m_core.getOpposeTeam(p_teamIndex);
    procUpdateTarget();
}

void BattleBaseController::procUpdateTarget() {
    m_defaultTarget = getTargetDefault(true, hasEffectType(SpellEffectDefine::SPELL_EFFECT_DEACTIVE_BEWITCH), false);
    if (m_defaultTarget) {
        // In this type of combat units do not walk to their target, so casting is open to them
        // from the start.
        if (m_core.Type() == BattleCoreEnums::CombatType::TYPE_3v1) {
            m_moveToTargetTag = false;
            return;
        }
        m_moveToTargetTag = getDistanceToAttackMM() > 999;
        // A unit already under way is sent to the new target at once, or stopped if that one is in
        // reach; an idle unit finds the flag in its next step.
        if (Statu.getStatu() == S::STATU_MOVE) {
            if (m_moveToTargetTag) {
                procMoveToTarget();
            } else {
                onTargetAtRange();
            }
        }
        return;
    }
    // A bewitched unit has searched its own team above, so the enemy team is asked before the
    // battle is ended for it. Null is rarer than it looks: `getTargetDefault` falls back on a dead
    // unit in the last place of its order.
    if (!getTargetDefault(true, false, false)) {
        Statu.proc(World::BattleEndOrder());
    }
}

std::span<const int32_t> BattleBaseController::getTargetsFrontFirst(int32_t pos) {
    // Places 2 and 4 have an order of their own; every other place, the leader's and the call
    // places included, uses that of 1 and 3.
    return pos == 2 || pos == 4 ? spanOf(BattleDefine::BATTLE_TARGET_ORDERS_POS_2_4)
                                : spanOf(BattleDefine::BATTLE_TARGET_ORDERS_POS_1_3);
}

std::span<const int32_t> BattleBaseController::getTargetsBackFirst(int32_t pos) {
    return pos == 2 || pos == 4 ? spanOf(BattleDefine::BATTLE_TARGET_BACKORDERS_POS_2_4)
                                : spanOf(BattleDefine::BATTLE_TARGET_BACKORDERS_POS_1_3);
}

// Takes the first living unit in the order that belongs to this unit's own place. If none lives
// the answer can be a dead unit or null, so a caller that needs a living one has to test for both.
BattleUnitPtr BattleBaseController::getTargetDefault(bool isFrontFirst, bool isSelf, bool isExceptSelf) const {
    const auto order = isFrontFirst ? getTargetsFrontFirst(p_position) : getTargetsBackFirst(p_position);
    const int32_t team = isSelf ? p_teamIndex : p_enemyTeamIndex;
    // Looked at in place: only the unit chosen is handed out with a reference.
    for (int32_t pos : order) {
        const BattleUnitPtr& u = m_core.getCreatureRef(team, pos);
        if (u && !u->isDead() && !(isExceptSelf && u.get() == this)) {
            return u;
        }
    }
    // Nobody alive: the last position's unit as it is.
    BattleUnitPtr last = unitAt(team, order.back());
    if (last && isExceptSelf && last.get() == this) {
        return nullptr;
    }
    return last;
}

BattleUnitPtr BattleBaseController::getTargetByType(int32_t targetType, bool isSelf, bool isExceptSelf) const {
    const int32_t team = isSelf ? p_teamIndex : p_enemyTeamIndex;
    const BattleBaseController* except = isExceptSelf ? this : nullptr;
    switch (targetType) {
    case 0:
        // The unit itself, whichever team was asked for and even if it was to be left out.
        return self();
    case 1:
        return getTargetDefault(true, isSelf, isExceptSelf);
    case 2:
        return getTargetDefault(false, isSelf, isExceptSelf);
    case 3:
    case 4:
        return getCallTarget(isSelf, isExceptSelf);
    case 5: {
        // An empty leader's place gives null straight away. A leader that is dead or left out is
        // replaced by the default target, front order first and then back order.
        BattleUnitPtr leader = unitAt(team, BattleDefine::TEAM_POSITION_LEADER);
        if (!leader) {
            return nullptr;
        }
        if (!leader->isDead() && leader.get() != except) {
            return leader;
        }
        if (BattleUnitPtr t = getTargetDefault(true, isSelf, isExceptSelf)) {
            return t;
        }
        return getTargetDefault(false, isSelf, isExceptSelf);
    }
    case 6:
        return m_core.getCreatureByAttr(team, A::ATTR_HP, this, isExceptSelf, true, A::ATTR_HPMAX, nullptr);
    case 7:
        return m_core.getCreatureByAttr(team, A::ATTR_HP, this, isExceptSelf, false, A::ATTR_HPMAX, nullptr);
    case 8:
        return m_core.getCreatureByAttr(team, A::ATTR_AP, this, isExceptSelf, false, 0, this);
    case 9:
        return m_core.getCreatureByAttr(team, A::ATTR_AP, this, isExceptSelf, true, 0, nullptr);
    case 10:
        return m_core.getCreatureByAttr(team, A::ATTR_FORCE_POWER, this, isExceptSelf, false, 0, nullptr);
    case 11:
        return m_core.getCreatureByAttr(team, A::ATTR_FORCE_POWER, this, isExceptSelf, true, 0, nullptr);
    case 12:
        return getHpMinInTeamExceptSelf(team);
    case 13: {
        auto r = getRandomTargets(1, isSelf, isExceptSelf);
        return r.empty() ? nullptr : r.front();
    }
    default:
        return nullptr;
    }
}

std::optional<std::vector<BattleUnitPtr>>
BattleBaseController::getSkillTargetsBySelfPos(const BattleActiveSkillData& skillData) const {
    std::vector<BattleUnitPtr> list;
    if (!getSkillTargetsBySelfPos(skillData, list)) {
        return std::nullopt;
    }
    return list;
}

// Clears the list first, so one buffer can serve many casts. False means that no first target was
// found; a random pick that finds nobody still returns true with an empty list, so callers must
// allow for that.
bool BattleBaseController::getSkillTargetsBySelfPos(const BattleActiveSkillData& skillData,
                                                    std::vector<BattleUnitPtr>& list) const {
    list.clear();
    const bool bewitched = hasEffectType(SpellEffectDefine::SPELL_EFFECT_DEACTIVE_BEWITCH);
    // Effect type 2 is meant for the own team, and being bewitched swaps the sides. A bewitched
    // unit's type 1 skill therefore falls on its own team, with the unit itself left out as the
    // first target, and its type 2 skill goes to the enemy.
    const bool isSelf = (skillData.m_effect_type == 2) != bewitched;
    const bool isExceptSelf = isSelf && skillData.m_effect_type == 1;
    if (skillData.m_target_type == 13) {
        getRandomTargets(1, isSelf, isExceptSelf, list);
        return true;
    }
    BattleUnitPtr t = getTargetByType(skillData.m_target_type, isSelf, isExceptSelf);
    if (!t) {
        return false;
    }
    list.push_back(t);
    static constexpr std::array<int32_t, 7> WHOLE_TEAM_AND_CALL_BACK = {6, 1, 2, 3, 4, 5, 7};
    // The first target stays at the head of the list and the group is added after it. Rows and
    // ranks are those of the target's place, not of the caster's. Any other value hits the first
    // target alone.
    switch (skillData.m_target_effect_type) {
    case 2:
        addTargetsByPoses(getTargetsSameRow(t->p_position), list, isSelf);
        break;
    case 3:
        addTargetsByPoses(getTargetsSameRank(t->p_position), list, isSelf);
        break;
    case 4:
        addTargetsByPoses(isSelf ? spanOf(WHOLE_TEAM_AND_CALL_BACK)
                                 : spanOf(BattleDefine::BATTLE_TARGET_ORDERS_POS_1_3),
                          list, isSelf);
        break;
    case 5:
        addTargetsByPoses(spanOf(BattleDefine::BATTLE_TARGET_CALLS), list, isSelf);
        break;
    case 6:
        addTargetsByPoses(spanOf(BattleDefine::BATTLE_TARGET_ALL), list, isSelf);
        break;
    default:
        break;
    }
    return true;
}

std::vector<BattleUnitPtr> BattleBaseController::getRandomTargets(int32_t num, bool isSelf, bool isExceptSelf) const {
    std::vector<BattleUnitPtr> out;
    getRandomTargets(num, isSelf, isExceptSelf, out);
    return out;
}

void BattleBaseController::getRandomTargets(int32_t num, bool isSelf, bool isExceptSelf,
                                            std::vector<BattleUnitPtr>& out) const {
    const int32_t team = isSelf ? p_teamIndex : p_enemyTeamIndex;
    // At most the seven places of a team: no list is allocated.
    std::array<BattleBaseController*, 7> candidates{};
    int32_t found = 0;
    for (int32_t pos = 1; pos <= 7; ++pos) {
        const BattleUnitPtr& u = m_core.getCreatureRef(team, pos);
        // The call place at the back is never drawn, unlike the one at the front.
        if (u && !u->isDead() && pos != BattleDefine::TEAM_POSITION_CALL_BACK && !(isExceptSelf && u.get() == this)) {
            candidates[static_cast<size_t>(found++)] = u.get();
        }
    }
    if (found == 0) {
        return;
    }
    BattleRandom& random = m_core.random();
    // `num` is the upper bound for a count that is itself drawn. Each pick is independent, so one
    // unit can come up more than once. The count is drawn before the picks and nothing is drawn
    // when nobody is alive; changing that order would shift the results of all later draws.
    const int32_t count = random.uniform(num, DrawSite::RANDOM_TARGET_COUNT);
    for (int32_t i = 0; i < count; ++i) {
        const int32_t pick = random.uniform(found, DrawSite::RANDOM_TARGET_PICK) - 1;
        // The draw counts from 1: with three candidates a draw of 3 means index 2. The clamp keeps
        // the index inside the filled part of the array.
        out.push_back(candidates[static_cast<size_t>(std::clamp<int32_t>(pick, 0, found - 1))]->shared_from_this());
    }
}

BattleUnitPtr BattleBaseController::getCallTarget(bool isSelf, bool isExceptSelf) const {
    const int32_t team = isSelf ? p_teamIndex : p_enemyTeamIndex;
    BattleUnitPtr front = unitAt(team, BattleDefine::TEAM_POSITION_CALL_FRONT);
    if (front && !front->isDead() && !(isExceptSelf && front.get() == this)) {
        return front;
    }
    // The back unit is returned without a look at whether it lives, so the result can be dead as
    // well as null.
    BattleUnitPtr back = unitAt(team, BattleDefine::TEAM_POSITION_CALL_BACK);
    if (back && isExceptSelf && back.get() == this) {
        return nullptr;
    }
    return back;
}

// Leaves the unit itself out of the search, yet returns it when no other living unit is found, so
// the result is not null.
BattleUnitPtr BattleBaseController::getHpMinInTeamExceptSelf(int32_t teamIndex) const {
    BattleUnitPtr best;
    int64_t bestValue = 0;
    for (int32_t pos = 1; pos <= 7; ++pos) {
        BattleUnitPtr u = unitAt(teamIndex, pos);
        if (!u || u->isDead() || u.get() == this) {
            continue;
        }
        const int64_t max = BattleBag::int64Of(*u->p_creature->p_Data, A::ATTR_HPMAX);
        // Whole percents are compared: 451 and 459 of 1000 both count as 45, and the strict
        // comparison then keeps the unit at the lower place.
        const int64_t value = N::divOrZero(u->hp() * 100, max);
        if (!best || value < bestValue) {
            best = std::move(u);
            bestValue = value;
        }
    }
    return best ? best : self();
}

// Adds to what is already in the list and keeps the order of the places. Empty places, dead units
// and units already listed are passed over, so the first target is not hit twice.
void BattleBaseController::addTargetsByPoses(std::span<const int32_t> poses, std::vector<BattleUnitPtr>& targetsList,
                                             bool isSelf) const {
    const int32_t team = isSelf ? p_teamIndex : p_enemyTeamIndex;
    for (int32_t pos : poses) {
        BattleUnitPtr u = unitAt(team, pos);
        if (u && !u->isDead() && std::find(targetsList.begin(), targetsList.end(), u) == targetsList.end()) {
            targetsList.push_back(std::move(u));
        }
    }
}

std::span<const int32_t> BattleBaseController::getTargetsSameRank(int32_t pos) {
    switch (pos) {
    case 1:
    case 2:
    case 6:
        return spanOf(BattleDefine::BATTLE_TARGET_FRONTS);
    case 3:
    case 4:
        return spanOf(BattleDefine::BATTLE_TARGET_BACKS);
    default:
        // A place without a rank gives an empty span, so the skill stays with its first target.
        return {};
    }
}

std::span<const int32_t> BattleBaseController::getTargetsSameRow(int32_t pos) {
    switch (pos) {
    case 1:
    case 3:
        return spanOf(BattleDefine::BATTLE_TARGET_SAMEROW_1_3);
    case 2:
    case 4:
        return spanOf(BattleDefine::BATTLE_TARGET_SAMEROW_2_4);
    default:
        // Here the leader's place has no row either, so a row skill aimed at it hits that unit
        // alone.
        return {};
    }
}

} // namespace kt
