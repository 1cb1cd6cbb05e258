#pragma once
// One fighter of a battle: a hero, the lord, a monster or a summoned creature. It drives its
// world creature (position, bag, animations), gives its order machine orders, walks towards its
// default target along the march axis, faces it, picks targets by the position orders of the
// teams, chooses and casts its normal attack and active skills, resolves the hits it deals,
// applies the hits it takes with their HP and AP, queues and applies reactions, and carries its
// buffs and attributes. The core steps it once per 30 ms of battle time.
#include "battle/core/BattleAttrsManager.h"
#include "battle/core/BattleBag.h"
#include "battle/core/BattleBuff.h"
#include "battle/core/BattleCreature.h"
#include "battle/core/BattleDeActiveSkill.h"
#include "battle/core/BattleDisplayEffect.h"
#include "battle/core/BattleEffectList.h"
#include "battle/core/BattleRandom.h"
#include "battle/core/BattleSkillData.h"
#include "battle/core/BattleSpell.h"
#include "battle/core/BattleStatuMachine.h"
#include "battle/core/BattleTypes.h"
#include "core/util/Vector3Ext.h"
#include "defs/AttrKeyDefine.h"
#include "defs/BattleDefine.h"
#include "engine/Math.h"
#include "protocol/kvobject.h"
#include "ui/battle/BattleFly.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace kt {

class BattleCore;
class BattleBaseController;
using BattleUnitPtr = std::shared_ptr<BattleBaseController>;

// How a buff from another unit fares on a unit (see `BattleBaseController::buffLanding`).
struct BuffLanding {
    enum class Outcome : uint8_t { SPARED, IMMUNE, RESISTED, LANDS };
    Outcome outcome = Outcome::SPARED;
    // The buff's first effect type; 0 for a spared buff.
    int32_t state = 0;
    // What the unit's resistance took off the chance: 10000 for immunity, 0 without a draw.
    int32_t resistance = 0;
    bool lands() const { return outcome == Outcome::LANDS; }
};

// The chance per mille a buff is tried with, and the site of its draw.
struct BuffChance {
    int32_t perMille;
    DrawSite site;
};

class BattleBaseController final : public BattleStatuOwner, public std::enable_shared_from_this<BattleBaseController> {
public:
    using Faction = BattleCoreEnums::Faction;

    static constexpr int32_t HURT_MIN_TIME_INTERVAL = 300;
    static constexpr int32_t CONST_INIT_ATTACK_TIME = -1;
    static constexpr int32_t SKILL_DELAY_TIME_MS = 1000;

    BattleBaseController(BattleCore& core, int32_t position, int32_t teamIndex, BattleCreaturePtr baseCreature,
                         std::vector<qz_net::kvobject> oriAttrs, std::vector<qz_net::kvobject> kvs,
                         std::shared_ptr<BattleActiveSkillData> normalSkill,
                         std::vector<std::shared_ptr<BattleActiveSkillData>> skillDatas,
                         std::vector<BattleDeActiveSkillPtr> deActiveSkillDatas);
    ~BattleBaseController();
    BattleBaseController(const BattleBaseController&) = delete;
    BattleBaseController& operator=(const BattleBaseController&) = delete;

    void initMain(std::shared_ptr<BattleActiveSkillData> normalSkill,
                  std::vector<std::shared_ptr<BattleActiveSkillData>> skillDatas,
                  std::vector<BattleDeActiveSkillPtr> deActiveDatas);
    void initSkill();
    void initMove();
    void initHurt();

    // Set-up by the core.
    void setPlayerControll() { p_isPlayerControll = true; }
    void setAIController(const std::vector<int32_t>* aiSkills, bool isAuto);
    void setDyanamicDuration(int32_t duration) { p_liveTime = duration; }
    void onJoinWorld();
    void onTeamInitFin();
    void onStartBattle();
    void onReStartBattle();
    void procClearToNext();

    // The step.
    void onUpdate(int32_t FrameTime, bool isFirst);
    void creatureUpdate(int32_t FrameTime);

    // Death and the end.
    void procDead(bool isTriggerCore, bool isDynamicTimeEnd);
    void procBattleEnd(bool isWin);
    void startPlayWin();
    void onDeadFinCall(const std::string& action);

    // Orders.
    void procStatuDead(bool isDynamicTimeEnd);
    // A control effect (by its type) starts or ends holding the unit.
    void procStatuMotionLess(int32_t effectType);
    void procStatuMotionLessFin(int32_t effectType);
    void interrupt_skill();
    void interrupt_move();

    // Queries.
    bool isDead() const { return m_isDead; }
    bool IsAIController() const { return m_isAILeader; }
    bool isHasMotionLessStatu(int32_t effectType) const;
    int32_t getPower() const;
    int32_t getDefence() const;
    // The soul-suit levels the server sent; none without them.
    const std::vector<int32_t>* getSoulSuitInfo() const;
    std::string ToString() const;
    // Whether the unit's effect list holds an effect of the type.
    bool hasEffectType(int32_t type) const;
    int32_t effectSum(int32_t type, const BattleBaseController* other = nullptr, int64_t arg = 0) const {
        return m_effects.getEffectsAccValue(type, other, arg);
    }
    int32_t buffCount() const { return p_buffMgr.count(); }
    int64_t id() const { return p_creature->Id; }
    int32_t statu() const { return Statu.getStatu(); }
    // The bag's HP and maximum HP (64-bit) and AP; 0 when absent.
    int64_t hp() const;
    int64_t hpMax() const;
    int32_t ap() const;
    const std::vector<int32_t>& aiSkills() const { return m_aiSkills; }
    // The normal attack as the unit fights with it (none only for a unit built without one).
    const std::shared_ptr<BattleActiveSkillData>& normalSkill() const { return m_normalSkill; }
    const std::vector<std::shared_ptr<BattleActiveSkillData>>& skills() const { return m_skillDatas; }
    std::shared_ptr<BattleActiveSkillData> getSkill(int32_t skillId) const;
    void setCanuseTimes(int32_t n);
    // Clears what refers to other units, so that units that point at each other can go.
    void dropReferences();

    // Managers.
    BattleBuffManager& buffMgr() { return p_buffMgr; }
    BattleDisPlayEffectManager& displayMgr() { return p_displayMgr; }
    BattleAttrsManager& attrsMgr() { return p_battleAttrsMgr; }
    BattleEffectList& effectList() { return m_effects; }
    BattleDeActiveSkillManager& deActiveSkillMgr() { return p_battleDeActiveSkillManager; }
    const BattleEffectList& effectList() const { return m_effects; }
    BattleCore& core() { return m_core; }
    const BattleCore& core() const { return m_core; }
    // Floating texts and buff displays over the unit, through the display; a custom text shows
    // its kind's words with the number.
    void showFly(BattleFly::BattleFlyType kind, int64_t v1, int64_t v2 = 0, int64_t v3 = 0);
    void showFly(BattleFly::BattleFlyCustomType custom, int64_t number);

    // Attacks and skill choice.
    int64_t getAttackSpeedX1k(int32_t fac1k) const;
    float getAttackSpeed(float fac) const;
    bool isIntervalAttackTime() const;
    bool isMagicCoolDown() const;
    void setNormalCD(int32_t time) { m_skillLastAttackTime = time; }
    void setSkillCD(int32_t time) { m_skillLastMagicTime = time; }
    int32_t getAttackStatu(int32_t skillId) const;
    bool canMagicAttack() const;
    bool canNormalAttack() const;
    bool canCastSkill() const { return getIntervalSkill() != 0; }
    int32_t getIntervalSkill() const;
    void setSkillSetId(int32_t skillId);
    void clearSetSkillId();
    bool isHasPreSet() const { return m_skillSetId != 0; }
    int32_t skillSetId() const { return m_skillSetId; }
    int32_t pre_manualcast(int32_t skillId);
    int32_t manualcast_immediately(int32_t skillId, bool isAI, bool force);
    void tryAISetSkill();
    void updateAILeaderSkill();
    void onAISkillRemove(int32_t skillId);
    void cancelAISkill();
    std::vector<int32_t> getControllerSkills() const;
    // The normal attack takes another skill's data (the avatar effect); the places are not used.
    void setAvatarSkill(int32_t skillId);
    // The player's unit starts the battle with its skill cooldown at 0 on the battle screen.
    void InitMagicUICd();
    void procCastSetSkill();
    void motionLessUpdate(int32_t FrameTime);
    int32_t lastAttackTime() const { return m_skillLastAttackTime; }

    // Casting and handing out hits.
    void skillUpdate(int32_t FrameTime);
    void update_delay_skill();
    void spell_go();
    void onSpelledSkill(BattleActiveSkillData& skill);
    void onSkillInterval();
    void apply_skill(int32_t applyTimes);
    // One extra hit of a random-target skill: carried by a flying object of type 1, dropped (logged)
    // with one of another type, else handed out at once.
    void apply_delay_skill(const BattleActiveSkillData& skill, SpellResult result);
    // Hands each result to its target in list order; a non-zero multiple renews each for the next
    // landing first (a positive one also splits its damage).
    static void dispatchSpellResults(std::vector<SpellResult>& list, int32_t multiples);
    static SpellResult caclSplitSpellResult(SpellResult& curResult, int32_t times);
    void procSkillStop(bool isInterrupt);
    void procCastFromServer(int32_t skillid);
    const BattleActiveSkillData* castingSkill() const { return m_skill.get(); }
    bool isChanting() const { return m_skillIsChant; }
    bool isSkillGoing() const { return m_skillIsGoing; }
    int64_t skillChant() const { return m_skillChant; }
    int64_t skillDuration() const { return m_skillDuration; }
    const std::vector<SkillDelay>& skillDelays() const { return m_skillDeleyList; }

    // Damage resolution.
    SpellResult caclSpellResult(BattleBaseController& caster, BattleBaseController& target,
                                BattleActiveSkillData& skillData, bool isMain);
    void caclSkillBuff(BattleBaseController& caster, BattleBaseController& target, BattleActiveSkillData& skillData,
                       SpellResult& result, bool isMain);
    void caclSkillDamage(BattleBaseController& caster, BattleBaseController& target, BattleActiveSkillData& skillData,
                         SpellResult& result);
    void caclSpecialBuff(BattleBaseController& caster, BattleBaseController& target, BattleActiveSkillData& skillData,
                         BattleBuff& buffadd);
    int64_t caclSkillDamageValue(BattleBaseController& caster, BattleBaseController& target, int64_t& specialDamage,
                                 int32_t skillBaseDamage, int32_t skillDamageRate, int64_t criticalDamage,
                                 int32_t specialDamageRateAdd, int32_t damageEffectAdd, int64_t damageAddOrDec);
    int64_t calcNormalDamage(const BattleBaseController& caster, const BattleBaseController& target,
                             int32_t& baseDamage, int64_t& baseRate, int32_t skillBaseDamage, int32_t skillDamageRate,
                             int64_t criticalDamage, int32_t damageEffectAdd, bool calhujia) const;
    int64_t caclDamageValueWithCritalAndHujia(BattleBaseController& caster, BattleBaseController& target,
                                              bool& isCritical, bool calCrit, bool calwithdeCrit, bool calwithhujia);
    int64_t caclDamageValueWithOutCritalAndHujia(BattleBaseController& caster, BattleBaseController& target);
    int64_t caclDamageValue(BattleBaseController& caster, BattleBaseController& target);
    int64_t DamageNormalize(int64_t damage);
    static int64_t damageFlaot2Int(double damageFloat);
    static SpellBuffedType resistTypeOf(int32_t effectType);
    static bool isAnormalEffect(int32_t effectType);

    // Spell results, HP, AP and death.
    void procSpellResult(SpellResult spellRe);
    void addDelaySpellResult(SpellResult sp);
    void useDelaySpellResult();
    void useSpellResult(SpellResult& spellRe);
    void procSpellResultBeforeUsed(SpellResult& spellRe);
    void shiledUsed(SpellResult& spellRe);
    int64_t procHpChange(int32_t changeType, int64_t value, BattleBaseController* attackercontroller,
                         bool isFromLeader);
    void procApChange(int32_t addValue);
    void procApChangeByType(BattleDefine::AP_TYPE type, int32_t extAcc);
    void procHurtAction(bool isNormalAttack);
    void onHurtFinCall(const std::string& action);
    void specialEffectUpdate();
    size_t delayedResultCount() const { return m_delaySpellResult.size(); }

    // Reactions and server-driven changes.
    void addSpellReflectEffect(const SpellReflect& reflect) { m_reflectList.push_back(reflect); }
    void useAllReflect();
    void useBuffReflect(const SpellReflect& reflect);
    // Queues the buff when it lands with `buffrate` (a refusal shows its label); a duration of -1
    // keeps the buff's own. Whether it lands.
    bool addSpellReflectBuffFromEnemy(int32_t buffid, BattleBaseController* caster, int32_t buffrate, int32_t duration);
    // The one landing rule of a buff from another unit: a guild boss battle refuses harmful buffs
    // where `sparedBy` fights on `sparedSide` (see `BattleCore::sparesHarmfulBuff`); immunity to the
    // buff's first effect stops it without a draw; else, with a chance, one draw against the chance
    // less the unit's resistance to that effect decides, and without one it lands. Shows nothing.
    BuffLanding buffLanding(const SkillBuffData& data, const BattleBaseController* sparedBy,
                            std::optional<BuffChance> chance, Faction sparedSide = Faction::ATTACK);
    // The landing of the buff of that id from `caster` with a chance; a buff immunity or a failed
    // draw refuses shows its resist label. Whether it lands: the caller queues it.
    bool landsBuffFromEnemy(int32_t buffId, const BattleBaseController* caster, int32_t chance, DrawSite site);
    // The resist label of a landing that immunity or resistance refused.
    void showRefusal(const BuffLanding& landing);
    // Immunity to a state, and the resistance to it; neither for a type they do not cover.
    bool immuneToState(int32_t state) const;
    int32_t resistanceToState(int32_t state) const;
    // The resist label of a buff's first effect type over the unit; nothing for a resistance of 0 or
    // less (10000 stands for immunity).
    void showResistFly(int32_t buffResistType, int32_t rateDec);
    bool hadEffectWithReflect(int32_t effecttype) const;
    void removeBuffByEffectWithReflect(int32_t effecttype);
    void procAttrChangeByBattleEffect(int32_t attreffecttype, int64_t attrchangevelue,
                                      const BattleBaseEffect* battleeffect);
    // The same for an effect that files again every step: `memo` (the effect's, for this unit)
    // spares the search of its set while the filing stands as it was.
    void procAttrChangeByBattleEffect(int32_t attreffecttype, int64_t attrchangevelue,
                                      const BattleBaseEffect* battleeffect, BattleAttrsManager::EffectAttrMemo& memo);
    void procFlyFromServer(uint8_t flytype, const std::vector<int64_t>& args);
    void procAddBuffFromServer(int64_t casterId, int32_t skillid, int32_t buffid);
    void procRemoveBuffFromServer(int64_t casterId, int32_t skillid, int32_t buffid);
    void interruptFromServer(int32_t skillid, uint8_t isCD);
    void updateCreatureAttrs(const std::vector<qz_net::kvobject>& attrs);
    void procDeadFromServer();
    void clearReflect();
    void clearDelaySkill() { m_skillDeleyList.clear(); }
    const std::vector<SpellReflect>& reflects() const { return m_reflectList; }

    // Movement and facing.
    void createFinInitMove();
    void updateMoveDir();
    int32_t getAttackMM(int32_t pos);
    // The distance along the march axis; both points lose their height, in place.
    int32_t getDistanceVerticalMM(Vector3Ext& pos1, Vector3Ext& pos2);
    int32_t getDistanceToAttackMM();
    bool isTargetInRange(bool isAccurate);
    bool canMove() const;
    void procMoveToTarget();
    void procMoveToNoStatuChange(const Vector3Ext& pos);
    void setMoveToTargetTag(bool isNeedMove) { m_moveToTargetTag = isNeedMove; }
    void setMoveData(const Vector3Ext& targetPos, int32_t moveTime);
    void moveUpdate(int32_t FrameTime);
    void onTargetAtRange();
    void clearMoveData();
    void setTrunData(engine::Vector3 targetLookAt);
    void lookAt(engine::Vector3 position) { setTrunData(position); }
    void setSmoothTrun(engine::Vector3 targetLookAt, float /*time*/) { setTrunData(targetLookAt); }
    void turnUpdate(int32_t FrameTime);
    void procEndMove();
    bool isEndMoving() const { return !m_moveNeedMove; }

    // Targets.
    void updateTarget(const BattleBaseController* deader);
    void procUpdateTarget();
    BattleUnitPtr getTargetDefault(bool isFrontFirst, bool isSelf, bool isExceptSelf) const;
    static std::span<const int32_t> getTargetsFrontFirst(int32_t pos);
    static std::span<const int32_t> getTargetsBackFirst(int32_t pos);
    BattleUnitPtr getTargetByType(int32_t targetType, bool isSelf, bool isExceptSelf) const;
    // The units a skill hits, its main target first; none when it has no main target.
    std::optional<std::vector<BattleUnitPtr>> getSkillTargetsBySelfPos(const BattleActiveSkillData& skillData) const;
    // The same into `list` (emptied first); false when there is no main target.
    bool getSkillTargetsBySelfPos(const BattleActiveSkillData& skillData, std::vector<BattleUnitPtr>& list) const;
    std::vector<BattleUnitPtr> getRandomTargets(int32_t num, bool isSelf, bool isExceptSelf) const;
    void getRandomTargets(int32_t num, bool isSelf, bool isExceptSelf, std::vector<BattleUnitPtr>& out) const;
    BattleUnitPtr getCallTarget(bool isSelf, bool isExceptSelf) const;
    BattleUnitPtr getHpMinInTeamExceptSelf(int32_t teamIndex) const;
    void addTargetsByPoses(std::span<const int32_t> poses, std::vector<BattleUnitPtr>& targetsList, bool isSelf) const;
    static std::span<const int32_t> getTargetsSameRank(int32_t pos);
    static std::span<const int32_t> getTargetsSameRow(int32_t pos);
    static bool canBeTarget(const BattleBaseController* creature) { return creature && !creature->isDead(); }

    // Order machine entries.
    void setStatuIdle(int32_t lastStatu) override;
    void setStatuMove(const Vector3Ext& targetPos, int32_t moveTime) override;
    void clearMove(bool isArrived) override;
    bool setSkillStatu(int32_t skillId) override;
    void clearSkillStatu(bool isInterrupt) override;
    void updateStatuMotionLess() override;
    void clearStatuMotionLess() override;
    bool isMotionLess() const override { return !m_effectsDisplay.empty(); }
    void setStatuDead(bool isDynamic) override;
    void setStatuBattleGoNext() override {}
    void setStatuBattleEnd() override {}

    BattleCreaturePtr p_creature;
    bool p_isPlayerControll = false;
    bool p_isLeader = false;
    BattleDefine::TEAM_POS_TYPE p_posType{};
    int32_t p_teamIndex = 0;
    Faction p_teamFaction = Faction::NULL_FACTION;
    int32_t p_enemyTeamIndex = 0;
    int32_t p_position = 0;
    int32_t p_classType = 0;
    int32_t p_liveTime = -1;
    int32_t near_death_times = 0;
    int64_t total_damage = 0;
    BattleStatuMachine Statu;
    BattleUnitPtr p_Leader;
    bool IsScenarioControl = false;

    Vector3Ext p_movedir;
    int32_t p_moveBeAttackMM = 0;
    int32_t p_callFrontmoveAttackMM = 0;
    int32_t p_callBackmoveAttackMM = 0;
    int32_t p_moveAttackMM = 0;

    BattleUnitPtr m_defaultTarget;
    bool m_moveToTargetTag = true;
    int32_t m_durationTime = 0;
    int32_t m_moveTime = 0;
    int32_t m_moveSpeed = 0;
    Vector3Ext m_moveTargetPos;
    bool m_moveNeedMove = false;
    bool m_moveNeedTrun = false;
    float m_moveTrunAngle = 0.0f;
    float m_moveTrunSpeed = 0.0f;

    // The value of an attribute in the unit's bag, null when absent; combat attributes' places
    // are kept once found.
    const World::AttrValue* attrPlace(int32_t key) const;

private:
    void idleUpdate(int32_t FrameTime);
    // The reaction, delayed-hit, extra-hit, buff and effect steps; none of their lists fill yet.
    bool stepQueuedWork(int32_t FrameTime);
    int32_t attrInt32(int32_t key) const;
    // Places in the unit's bag of the attributes read every step, found once each: a bag never
    // drops a stored key. A different bag (a unit given a new one) starts them afresh.
    enum class HotAttr : uint8_t { HP, HP_MAX, AP, ATTACK_CD, ATTACK_SPEED, FIRST_ATTACK_CD, COUNT };
    // The combat attributes' ids lie together; their places are kept as they are found, so that
    // the reads of a hit (attack, defence, critical chance, armour) take no hash lookup.
    static constexpr int32_t COMBAT_ATTR_FIRST = 3900;
    static constexpr int32_t COMBAT_ATTR_COUNT = 128;
    struct HotAttrs {
        const World::BaseData* bag = nullptr;
        std::array<const World::AttrValue*, static_cast<size_t>(HotAttr::COUNT)> at{};
        std::array<const World::AttrValue*, static_cast<size_t>(COMBAT_ATTR_COUNT)> combat{};
    };
    const World::AttrValue* hotAttr(HotAttr slot, int32_t key) const;
    mutable HotAttrs m_hot;
    // The attack speed factor from the unit's attack speed and attack cooldown attributes.
    static int64_t attackSpeedX1kOf(int32_t speed, int32_t attackCd, int32_t fac1k);
    BattleRandom& random();
    BattleUnitPtr unitAt(int32_t teamIndex, int32_t position) const;
    BattleUnitPtr self() const;
    void playIdle();

    void resetSkillState();
    void setSkillAction(const BattleBaseController* target);
    // The display's special move of a cast's wind-up (a leap or a slide), where the skill has one.
    void showSpecialAction(const BattleActiveSkillData& skill, const BattleBaseController* target);
    void setCastEffect(int64_t handle);
    void setCastFinAction(const BattleActiveSkillData& data);
    void onSkillActionFinCall(const std::string& action);
    BattleUnitPtr skillTarget();
    void applyReplayCast();

    BattleCore& m_core;
    BattleDisPlayEffectManager p_displayMgr{*this};
    BattleBuffManager p_buffMgr;
    BattleAttrsManager p_battleAttrsMgr;
    BattleEffectList m_effects;
    BattleDeActiveSkillManager p_battleDeActiveSkillManager;
    std::vector<SpellReflect> m_reflectList;
    std::vector<SpellReflect> m_reflectWork;
    std::vector<SpellResult> m_delaySpellResult;
    std::vector<SpellResult> m_skillIntervalResult;
    std::vector<SkillDelay> m_skillDeleyList;
    // The targets of the release being handed out, kept for its capacity.
    std::vector<BattleUnitPtr> m_targetScratch;
    int64_t m_skilledDelayTime = 0;
    int64_t m_skillChant = 0;
    int64_t m_skillDuration = 0;
    bool m_skillIsChant = false;
    bool m_skillIsGoing = false;
    int32_t m_skillIntervalLast = 0;
    std::string m_skillAction;
    // The display's handle of the effect of the current wind-up or cast (0 for none).
    int64_t m_castEffect = 0;
    // The display's handle of the AP aura (0 before it is made), and whether it is shown.
    int64_t m_specailEffect = 0;
    bool m_apAuraShown = false;
    bool m_isAILeader = false;
    std::vector<int32_t> m_aiSkills;
    bool m_isDead = false;
    std::vector<qz_net::kvobject> m_oriAttrs;
    std::vector<qz_net::kvobject> m_kvs;
    std::vector<int32_t> m_effectsDisplay;
    int32_t m_lastHurtTime = 0;
    std::vector<std::shared_ptr<BattleActiveSkillData>> m_skillDatas;
    std::shared_ptr<BattleActiveSkillData> m_normalSkill;
    int32_t m_skillSetId = 0;
    int32_t m_skillLastAttackTime = CONST_INIT_ATTACK_TIME;
    // The attack interval of the last attack speed and cooldown seen: asked every step, it takes
    // four divisions, and the two attributes change only when a buff or effect changes them.
    mutable int32_t m_intervalSpeed = 0;
    mutable int32_t m_intervalCd = 0;
    mutable int64_t m_interval = 0;
    mutable bool m_hasInterval = false;
    int32_t m_skillLastMagicTime = 0;
    std::shared_ptr<BattleActiveSkillData> m_skill;
};

// The reads every step makes of every unit (the step itself, the digest, the attack timing), inline.
inline const World::AttrValue* BattleBaseController::hotAttr(HotAttr slot, int32_t key) const {
    const World::BaseData* bag = p_creature->p_Data.get();
    if (bag != m_hot.bag) [[unlikely]] {
        m_hot = HotAttrs{bag, {}, {}};
    }
    const World::AttrValue*& at = m_hot.at[static_cast<size_t>(slot)];
    if (!at) {
        // Not stored yet: looked up again next time, until it is.
        at = bag->find(key);
    }
    return at;
}

inline const World::AttrValue* BattleBaseController::attrPlace(int32_t key) const {
    const World::BaseData* bag = p_creature->p_Data.get();
    const uint32_t i = static_cast<uint32_t>(key - COMBAT_ATTR_FIRST);
    if (i >= static_cast<uint32_t>(COMBAT_ATTR_COUNT)) {
        return bag->find(key);
    }
    if (bag != m_hot.bag) [[unlikely]] {
        m_hot = HotAttrs{bag, {}, {}};
    }
    const World::AttrValue*& at = m_hot.combat[i];
    if (!at) {
        at = bag->find(key);
    }
    return at;
}

inline int32_t BattleBaseController::attrInt32(int32_t key) const {
    switch (key) {
    case AttrKeyDefine::ATTR_ATTACK_CD:
        return BattleBag::int32At(hotAttr(HotAttr::ATTACK_CD, key), key);
    case AttrKeyDefine::ATTR_ATTACK_SPEED:
        return BattleBag::int32At(hotAttr(HotAttr::ATTACK_SPEED, key), key);
    case AttrKeyDefine::ATTR_FIRST_ATTACK_CD:
        return BattleBag::int32At(hotAttr(HotAttr::FIRST_ATTACK_CD, key), key);
    default:
        return BattleBag::int32At(attrPlace(key), key);
    }
}

inline int64_t BattleBaseController::hp() const {
    // An absent value reads 0.
    return BattleBag::int64At(hotAttr(HotAttr::HP, AttrKeyDefine::ATTR_HP), AttrKeyDefine::ATTR_HP);
}

inline int64_t BattleBaseController::hpMax() const {
    return BattleBag::int64At(hotAttr(HotAttr::HP_MAX, AttrKeyDefine::ATTR_HPMAX), AttrKeyDefine::ATTR_HPMAX);
}

inline int32_t BattleBaseController::ap() const {
    return BattleBag::int32At(hotAttr(HotAttr::AP, AttrKeyDefine::ATTR_AP), AttrKeyDefine::ATTR_AP);
}

inline bool BattleBaseController::hasEffectType(int32_t type) const {
    return m_effects.hasEffectType(type);
}

// Queues a buff reaction on `receiver` from `from` (a duration of -1 keeps the buff's own); it
// lands in the receiver's next step without immunity or resistance test.
void queueAddBuff(BattleBaseController& receiver, int32_t buffId, BattleBaseController* from, int32_t duration = -1);

} // namespace kt
