#pragma once
// The battle simulation: the teams and their formations, every unit by object id, the units
// created during the fight, the battle clock, the queue of fresh deaths and the outcome of the
// battle and of the current wave. Everything that decides the outcome happens inside `onUpdate`,
// in an order fixed by the teams, the random key and the recorded casts, so the same battle data
// gives the same battle. The core reads its tables, layout, generator and display from its
// context, never from global state.
#include "battle/core/BattleBaseController.h"
#include "battle/core/BattleContext.h"
#include "battle/core/BattleFlyObject.h"
#include "battle/core/BattleLayout.h"
#include "battle/core/BattleServerMsg.h"
#include "battle/core/BattleTypes.h"
#include "battle/core/TeamInfo.h"
#include "core/OrderedMap.h"
#include "engine/Expected.h"
#include "engine/Ref.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

namespace kt {

// Anchored: model completions that arrive after the core is gone do nothing.
class BattleCore : public BattleCoreEnums, public engine::Anchored {
public:
    static constexpr int32_t DYNAMIC_CREATE_MS = 500;
    static constexpr int32_t TEAM_INDEX_NULL = -1;
    // A unit created during the fight whose model has not come after this many paused steps (about
    // ten seconds of the flow's job) joins without it, so a lost model cannot hold the battle for good.
    static constexpr int32_t DYNAMIC_MODEL_WAIT_STEPS = 334;

    struct DynamicCall {
        DynamicCall(BattleUnitPtr c, int32_t time) : creature(std::move(c)), createTime(time) {}
        BattleUnitPtr creature;
        int32_t createTime;
        bool isBorn = false;
        int32_t waitedSteps = 0;
    };
    struct DeadInfo {
        int64_t id;
        int32_t pos;
        int32_t teamIndex;
        int32_t faction;
        int32_t battleTime;
    };

    explicit BattleCore(BattleContext& context);
    ~BattleCore();
    BattleCore(const BattleCore&) = delete;
    BattleCore& operator=(const BattleCore&) = delete;

    // Seeds the generator and builds the first wave of both sides from the context's battle data,
    // after checking it: battle data that could be built only in part is refused and nothing is built.
    Status prepareBattle(CombatType type, bool isAuto);
    int32_t updateInitPercent();
    void startWorld();
    void startNextWorld();
    void onUpdate(int32_t FrameTime);
    void procBattleTimeOut();
    void procBattleEndFromServer(int32_t winFaction);
    // Queues a death (the dying unit's report), or handles one at once.
    void deadTrigger(BattleBaseController& deader, int32_t teamIndex);
    void deadTrigger(BattleBaseController& deader);
    void startEndMove();
    bool isAllNoMove(bool isForceStop);
    void playWinAction();
    void destroyAll();
    void pauseBattle(bool gamePause);
    void resumeBattle();
    void pauseUpdate();

    // Teams and formations.
    TeamInfo* getTeamInfo(int32_t teamIndex) const;
    Faction teamIndex2Faction(int32_t teamIndex) const;
    int32_t getOpposeTeam(int32_t teamIndex);
    // A guild boss battle keeps the attackers' harmful buffs off the boss's side: whether it refuses
    // a buff of `data` where `unit` (none: never) fights on `side`.
    bool sparesHarmfulBuff(const SkillBuffData& data, const BattleBaseController* unit, Faction side) const;
    int32_t getMultiTargetTeamIndexByFaction(Faction faction);
    static int32_t getTargetPriorityByLocation(int32_t position, int32_t teamIndex);
    BattleUnitPtr getCreatureInPos(int32_t teamIndex, int32_t position) const;
    // The same without a copy of the handle: an empty handle when there is none.
    const BattleUnitPtr& getCreatureRef(int32_t teamIndex, int32_t position) const;
    BattleUnitPtr getLiveLeader(int32_t teamIndex) const;
    std::optional<engine::Vector3> getTeamTransform(int32_t teamIndex) const;
    std::optional<engine::Vector3> getTeamMemberWorldPos(int32_t teamIndex, int32_t position) const;
    // The facing of a formation point; none when the team is unknown or the point missing.
    std::optional<engine::Vector3> getTeamMemberWorldEuler(int32_t teamIndex, int32_t position) const;
    engine::Vector3 getTeamOrigionWorldPos(int32_t teamIndex, int32_t position) const;
    std::optional<Vector3Ext> getTeamMemberWorldPosRelative(int32_t teamIndex, int32_t position) const;
    engine::Vector3 getCenterPos(int32_t teamIndex, int32_t position1, int32_t position2) const;
    engine::Vector3 getTeamCenterPostion(int32_t teamIndex) const;
    engine::Vector3 getRowCenter(int32_t teamIndex, int32_t position) const;
    engine::Vector3 getFrontBackCenter(int32_t teamIndex, int32_t position) const;
    std::vector<engine::Vector3> getALLTeamMemberPoses() const;
    void updateTeamTrans(int32_t teamIndex);
    void reinitTeamPos();
    void initTeamBornPos();
    void reinitTeamBornPos();
    void removeTeamByFaction(Faction faction);

    // The wave change.
    void onBattleWaveEnd();
    void onBattleGoNextWave(Faction winner);
    void clearLastWaveMiddleState(Faction winner);
    void moveWaveUpdate(int32_t FrameTime);
    void onMoveWaveEnd();
    void prepareNextWave();
    void onNextWaveLoadFininsh();
    void startNextPlayShow();
    void startNextBattle();

    // Units.
    void prepareBattleTeam(const qz_net::team_bdata& team, Faction faction);
    BattleUnitPtr createController(int32_t location, int32_t teamIndex, int32_t mainSkillid,
                                   const std::vector<int32_t>& skillids, const std::vector<int32_t>& skilladds,
                                   const qz_net::battle_o& hero_o);
    void setCreaturePos(BattleCreature& goBase);
    // A unit that joins the fight; one the battle data checks would refuse is refused here too.
    Status createDynamicMonster(const qz_net::hero_bdata& hero, int32_t teamIndex, int32_t durationTime);
    bool updateCreateDynamicCreature();
    BattleUnitPtr getCreatureById(int64_t id) const;
    BattleUnitPtr getCreatureByAttr(int32_t teamIndex, int32_t attrkey, const BattleBaseController* owner,
                                    bool needexcepself, bool maxTag, int32_t attrkey2Percent,
                                    const BattleBaseController* fetcher) const;
    // Flying and area spell objects, stepped at the start of each fighting step in order of addition;
    // one added while they are stepped takes its first step in the next fighting step.
    void addVitro(std::unique_ptr<BattleBaseVitro> vitro);
    // Disposes the object without force and drops it.
    void deleteVitro(BattleBaseVitro& vitro);
    void removeAllVitro(bool immediately);
    const std::vector<std::unique_ptr<BattleBaseVitro>>& vitros() const { return m_vitros; }

    // Replays: the first recorded cast of the team due at the current battle time (0 for none, and
    // always 0 in a live battle); live battles record each lord cast the player starts.
    int32_t replaySkillFetch(int32_t teamIndex) const;
    // Applies one server battle message; one that arrives inside a step waits for its end.
    void procBattleMsg(const BattleServerMsg& msg);
    // False once a server message changed the battle: its recorded casts no longer replay it.
    bool isReplayable() const { return !m_usedServerMsg; }

    // The battle screen's casts of the player's lord; each answers its refusal value without a
    // lord (-1, false, 1 or an empty list), and in a replay every cast is refused.
    const BattleUnitPtr& getPlayerController() const { return m_playerController; }
    bool isPlayerControllerDead() const;
    std::vector<int32_t> getPlayerControllerSkillids() const;
    bool isDisablePlayerControllerSkill(int32_t skillId) const;
    int32_t getPlayerControllerSkillCanUseTimes(int32_t skillId) const;
    int32_t castPlayerControllerSkill(int32_t skillId, bool isPre);
    bool isCanSetSkill() const;
    void setAIAutoSkill(bool isAuto);
    // Far more casts than a battle's time limit allows the lord; a longer list is cut there.
    static constexpr size_t MAX_REPLAY_ACTIONS = 20000;
    void playerRecord(int32_t teamIndex, int32_t skillId);
    // The core's part of the camera follow; the display decides whom it follows.
    void updateCameraFollower();

    // Scripted scenes: the defence's units other than its leaders leave their team slots and the
    // id table (their heads gone, their models hidden) until ScenarioShow puts them back, in the
    // order they left, and starts them; in between they neither act, nor die, nor are targeted.
    void ScenarioHide();
    void ScenarioShow();
    const std::vector<BattleUnitPtr>& scenarioHides() const { return m_scenarioHides; }

    // Walks: team-table order; within a team, positions 7 to 1 or 1 to 7; empty slots skipped.
    template <class F> void teamMembersForeach(F&& action, int32_t teamIndex = TEAM_INDEX_NULL) {
        m_teams.forEach([&](const int32_t& index, std::unique_ptr<TeamInfo>& team) {
            if (teamIndex != TEAM_INDEX_NULL && index != teamIndex) {
                return;
            }
            for (int32_t p = 7; p >= 1; --p) {
                if (BattleUnitPtr u = team->getMember(p)) {
                    action(*u);
                }
            }
        });
    }
    // The same walk, each member unheld: for an action that changes no team's slots, as the
    // looks of every hit, which would take and drop a reference per member.
    template <class F> void teamMembersForeachUnheld(F&& action, int32_t teamIndex = TEAM_INDEX_NULL) {
        m_teams.forEach([&](const int32_t& index, std::unique_ptr<TeamInfo>& team) {
            if (teamIndex != TEAM_INDEX_NULL && index != teamIndex) {
                return;
            }
            for (int32_t p = 7; p >= 1; --p) {
                if (BattleBaseController* u = team->getMember(p).get()) {
                    action(*u);
                }
            }
        });
    }
    template <class F> void teamMembersForeachByFaction(F&& action, Faction faction = Faction::NULL_FACTION) {
        m_teams.forEach([&](const int32_t&, std::unique_ptr<TeamInfo>& team) {
            if (faction != Faction::NULL_FACTION && team->p_faction != faction) {
                return;
            }
            for (int32_t p = 1; p <= 7; ++p) {
                if (BattleUnitPtr u = team->getMember(p)) {
                    action(*u);
                }
            }
        });
    }
    template <class F> void teamsForeach(F&& action, int32_t teamIndex = TEAM_INDEX_NULL) {
        m_teams.forEach([&](const int32_t& index, std::unique_ptr<TeamInfo>& team) {
            if (teamIndex == TEAM_INDEX_NULL || index == teamIndex) {
                action(*team);
            }
        });
    }
    template <class F> void teamsForeachByFaction(F&& action, Faction faction = Faction::NULL_FACTION) {
        m_teams.forEach([&](const int32_t&, std::unique_ptr<TeamInfo>& team) {
            if (faction == Faction::NULL_FACTION || team->p_faction == faction) {
                action(*team);
            }
        });
    }
    // Every unit in the order of the fighting step: teams in table order, positions 1 to 7.
    template <class F> void unitsInStepOrder(F&& action) const {
        m_teams.forEach([&](const int32_t&, const std::unique_ptr<TeamInfo>& team) {
            for (int32_t p = 1; p <= 7; ++p) {
                if (const BattleUnitPtr& u = team->getMember(p)) {
                    action(*u);
                }
            }
        });
    }

    int32_t BattleTime() const { return m_battleTime; }
    BattleStatu Statu() const { return m_statu; }
    CombatType Type() const { return m_type; }
    BattleType getBattleType() const { return m_battletype; }
    bool IsBoosBattle() const { return static_cast<bool>(p_bossController); }
    bool IsServerControl() const { return false; }
    BattleContext& context() { return m_ctx; }
    const BattleContext& context() const { return m_ctx; }
    BattleRandom& random() { return m_ctx.random(); }
    const std::vector<DynamicCall>& dynamicCreating() const { return m_dynamicCreating; }
    const std::vector<DeadInfo>& deadList() const { return deadList_; }
    size_t teamCount() const { return m_teams.size(); }

    int32_t createIndex = 0;
    BattleUnitPtr p_bossController;
    int32_t p_attackwaveindex = 1;
    int32_t p_defensewaveindex = 1;
    AttackStatu WinFaction = AttackStatu::FIGHTING;
    AttackStatu waveWinFaction = AttackStatu::FIGHTING;
    bool IsScenarioControl = false;

private:
    void applyBattleMsg(const BattleServerMsg& msg);
    void onUpdateStep(int32_t FrameTime);
    bool m_usedServerMsg = false;
    bool m_inStep = false;
    std::vector<BattleServerMsg> m_pendingServerMsgs;
    static uint64_t replayKey(int32_t time, int32_t team) {
        return (static_cast<uint64_t>(static_cast<uint32_t>(time)) << 32) | static_cast<uint32_t>(team);
    }
    void indexReplayActions() const;
    mutable std::unordered_map<uint64_t, int32_t> m_replayIndex;
    mutable size_t m_replayIndexed = 0;
    mutable bool m_replayOverLogged = false;

    void updateBattle(int32_t FrameTime);
    void updateVitros(int32_t FrameTime);
    void endUpdate(int32_t FrameTime);
    void playShowUpdate(int32_t FrameTime);
    void startPlayShow();
    void showEnd();
    void startBattle();
    void handleDeathQueue();
    void deadTrigger1(BattleBaseController& deader, int32_t teamIndex);
    void onTeamDown(int32_t teamIndex);
    void procSetWinFaction(AttackStatu w);
    void onBattleEnd();
    void computeFrontFlags(int32_t teamIndex);
    std::unique_ptr<IBattleShow> runShow(int32_t teamIndex, BattleActionType type);

    BattleContext& m_ctx;
    BattleScene m_scene;
    OrderedMap<int32_t, std::unique_ptr<TeamInfo>> m_teams;
    OrderedMap<int64_t, BattleUnitPtr> m_creatures;
    // Units a later unit with the same id took the place of (a summon where an earlier one stood):
    // kept to the end of the battle, since hits and flying objects under way still name them.
    std::vector<BattleUnitPtr> m_replaced;
    std::vector<BattleUnitPtr> m_scenarioHides;
    BattleType m_battletype = BattleType::FEILD_1V1;
    std::vector<DynamicCall> m_dynamicCreating;
    BattleUnitPtr m_playerController;
    int32_t m_battleTime = 0;
    // After the units: an object's results name units, so the objects go first.
    std::vector<std::unique_ptr<BattleBaseVitro>> m_vitros;
    std::vector<BattleBaseVitro*> m_delVitros;
    std::vector<std::unique_ptr<IBattleShow>> m_showHandles;
    std::vector<std::unique_ptr<IBattleShow>> m_movewaveshowHandles;
    BattleStatu m_statu = BattleStatu::PREPARE;
    BattleStatu m_pauseBackup = BattleStatu::PREPARE;
    bool m_isTeamInit = false;
    bool m_isAuto = false;
    CombatType m_type = CombatType::TYPE_1v1;
    std::vector<BattleUnitPtr> dead_trigger;
    std::vector<DeadInfo> deadList_;
    bool m_front1IsDead = false;
    bool m_front2IsDead = false;
    int32_t m_lastTeamIndex = -99;
    // The faction whose teams the current wave change rebuilt.
    Faction m_newWaveFaction = Faction::DEFENCE;
};

} // namespace kt
