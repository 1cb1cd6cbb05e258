#pragma once
// One fighter of a battle: a hero, the lord, a monster or a summoned creature. It drives its
// world creature (position, bag, animations), gives its order machine orders, walks towards its
// default target along the march axis, faces it, and picks targets by the position orders of the
// teams. The core steps it once per 30 ms of battle time.
//
// Still to come with the fighting rules: the reactions, delayed hits, buffs and effect list that
// the step walks before the state's own step (their lists are empty until then, and every effect
// query answers "absent"), attacks and casting (an idle unit in range chooses nothing yet), the
// attribute calculator and passive skills.
#include "battle/core/BattleCreature.h"
#include "battle/core/BattleSkillData.h"
#include "battle/core/BattleStatuMachine.h"
#include "battle/core/BattleTypes.h"
#include "core/util/Vector3Ext.h"
#include "defs/BattleDefine.h"
#include "engine/Math.h"
#include "protocol/kvobject.h"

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

class BattleBaseController final : public BattleStatuOwner, public std::enable_shared_from_this<BattleBaseController> {
public:
    using Faction = BattleCoreEnums::Faction;

    static constexpr int32_t HURT_MIN_TIME_INTERVAL = 300;
    static constexpr int32_t CONST_INIT_ATTACK_TIME = -1;
    static constexpr int32_t SKILL_DELAY_TIME_MS = 1000;
    // Effects shown on a unit: a summon whose time ran out.
    static constexpr int32_t EFFECT_DYNAMIC_END = 100007;

    BattleBaseController(BattleCore& core, int32_t position, int32_t teamIndex, BattleCreaturePtr baseCreature,
                         std::vector<qz_net::kvobject> oriAttrs, std::vector<qz_net::kvobject> kvs,
                         std::shared_ptr<BattleActiveSkillData> normalSkill,
                         std::vector<std::shared_ptr<BattleActiveSkillData>> skillDatas,
                         std::vector<BattleDeActiveSkillData> deActiveSkillDatas);
    BattleBaseController(const BattleBaseController&) = delete;
    BattleBaseController& operator=(const BattleBaseController&) = delete;

    void initMain(std::shared_ptr<BattleActiveSkillData> normalSkill,
                  std::vector<std::shared_ptr<BattleActiveSkillData>> skillDatas,
                  std::vector<BattleDeActiveSkillData> deActiveDatas);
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
    // Whether the unit's effect list holds an effect of the type (none yet: no effects exist).
    bool hasEffectType(int32_t type) const;
    // How many buffs the unit carries (none yet).
    int32_t buffCount() const { return 0; }
    int64_t id() const { return p_creature->Id; }
    int32_t statu() const { return Statu.getStatu(); }
    // The bag's HP (64-bit) and AP; 0 when absent.
    int64_t hp() const;
    int32_t ap() const;
    const std::vector<int32_t>& aiSkills() const { return m_aiSkills; }
    const std::vector<std::shared_ptr<BattleActiveSkillData>>& skills() const { return m_skillDatas; }
    std::shared_ptr<BattleActiveSkillData> getSkill(int32_t skillId) const;
    void setCanuseTimes(int32_t n);
    // Clears what refers to other units, so that units that point at each other can go.
    void dropReferences();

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
    std::vector<BattleUnitPtr> getRandomTargets(int32_t num, bool isSelf, bool isExceptSelf) const;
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

private:
    void idleUpdate(int32_t FrameTime);
    // The reaction, delayed-hit, extra-hit, buff and effect steps; none of their lists fill yet.
    bool stepQueuedWork(int32_t FrameTime);
    int32_t attrInt32(int32_t key) const;
    BattleUnitPtr unitAt(int32_t teamIndex, int32_t position) const;
    BattleUnitPtr self() const;
    void playIdle();

    BattleCore& m_core;
    bool m_isAILeader = false;
    std::vector<int32_t> m_aiSkills;
    bool m_isDead = false;
    std::vector<qz_net::kvobject> m_oriAttrs;
    std::vector<qz_net::kvobject> m_kvs;
    std::vector<int32_t> m_effectsDisplay;
    int32_t m_lastHurtTime = 0;
    std::vector<BattleDeActiveSkillData> m_deActiveSkills;
    std::vector<std::shared_ptr<BattleActiveSkillData>> m_skillDatas;
    std::shared_ptr<BattleActiveSkillData> m_normalSkill;
    int32_t m_skillSetId = 0;
    int32_t m_skillLastAttackTime = CONST_INIT_ATTACK_TIME;
    int32_t m_skillLastMagicTime = 0;
    std::shared_ptr<BattleActiveSkillData> m_skill;
};

} // namespace kt
