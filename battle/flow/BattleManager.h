#pragma once
// The one battle of the client at a time: built from the battle data a feature receives, its map
// scene loaded, the core driven by a 30 ms clock that advances exactly one step per run whatever
// the frame time, the time limit, the wave changes, the end show, the result reported or shown,
// and the way back to where the battle was started from.
//
// Live battles (the player fights and the client reports the outcome), a local re-run of the
// battle just fought, battles the server computed and the client replays, and the scripted plot
// battle of the first login.
#include "battle/core/BattleContext.h"
#include "battle/core/BattleCore.h"
#include "battle/core/BattleDigest.h"
#include "battle/flow/BattleFlowData.h"
#include "battle/flow/BattleFlowServices.h"
#include "battle/flow/BattlePacket.h"
#include "battle/flow/scenario/ScenarioManager.h"
#include "core/Args.h"
#include "core/BaseManager.h"
#include "core/ScheduledJob.h"
#include "defs/WndNameDefine.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "protocol/battle_duel.h"
#include "protocol/campaign_outpost.h"
#include "protocol/item_use_training.h"
#include "protocol/role_stamina.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace qz_net {
struct instance_leave_s2c;
struct group_outpost_result_s2c;
} // namespace qz_net

namespace kt {

class BaseWnd;
class BattleWorldDisplay;

enum class BattleMgrStatu : int32_t {
    NULL_STATU = 0,
    START_UP = 1,
    CREATING = 2,
    SCENARIOPLAYING = 3,
    FIGHTING = 4,
    NEXT_CREATING = 5,
    ENDSHOW = 6,
    EXITTING = 7,
};

struct BattleFlowDefine {
    enum class BattleIsFinish : int32_t { UNFINISH = 0, FINISH = 1 };
    enum class BattleLevelType : int32_t { NORMAL = 1, CLICKLEARNSKILL = 2, CLICKEHANCE = 3, CLICKLEVELUP = 4 };
};

class BattleManager : public BaseManager<BattleManager>, public engine::Anchored, public IBattleFlow {
public:
    static constexpr int32_t FRAME_TIME = 30;
    static constexpr int32_t BATTLE_MAX_TIME_SEC = 180;
    static constexpr int32_t BATTLE_3WAVE_MAX_TIME_SEC = 300;
    static constexpr float BATTLE_END_SLOW_TIME = 1.0f;
    static constexpr float BATTLE_END_WIN_TIME = 2.2f;
    static constexpr float BATTLE_END_SHOWRESULT_TIME = 3.5f;
    // A live battle whose result was sent but never answered leaves after this much real time, so
    // a lost answer cannot keep the player in the battle scene for good.
    static constexpr double RESULT_WAIT_SEC = 30.0;
    static constexpr int32_t GUIDE_JOIN_SCENE = 1;
    static constexpr std::string_view PAUSE_WND = WndNameDefine::BATTLE_PAUSE_WND;

    BattleManager();
    ~BattleManager() override;

    // Entry points.
    void createBattle(const qz_net::battle_data_init_s2c& msg);
    void createScenarioBattle(const qz_net::plot_script_battle_data_s2c& msg);
    void createReplyFromServer(int32_t instanceId, const qz_net::battle_data& data, BattleType battleType,
                               int32_t winFaction, ReplayType replayType);
    void createReplyForMultiTimes(int32_t times, int32_t instanceId, const qz_net::battle_data& data,
                                  BattleType battleType, ReplayType replayType, int32_t winFaction);
    void createBattleReply();

    // Queries.
    bool IsInbattleScene() const { return m_statu != BattleMgrStatu::NULL_STATU; }
    bool IsInbattle() const { return m_statu == BattleMgrStatu::FIGHTING; }
    int32_t GetBattleTotalTime() const;
    BattleMgrStatu statu() const { return m_statu; }

    // Called by the core.
    void onBattleEnd(BattleCoreEnums::AttackStatu result) override;
    void onNextWaveBattle() override;
    std::unique_ptr<IBattleShow> makeShow(BattleCore& core, int32_t teamIndex,
                                          BattleCoreEnums::BattleActionType type) override;

    // Loading and the clock.
    void onNotifyLoading(int32_t percent);
    void startBattle();
    void startFighting();
    // The script's cue: the units hidden for the opening scene return and start; nothing without a
    // running battle.
    void scenarioShow();
    void startTimer();
    void stopTimer();
    // One run of the clock job.
    void onUpdate();

    // Results and leaving.
    void sendBattleResult();
    void onBattleResultRecv(qz_net::MessagePtr message, bool isShowNow);
    void showResultWnd();
    void onLeaveBattle(BattleFlowDefine::BattleIsFinish isfinish, BattleFlowDefine::BattleLevelType leaveway);
    void leaveBattle();
    void cleanBattle();

    // Requests that only go through to the packet.
    void send_set_auto_battle_c2s(bool isAuto) { m_packet->send_set_auto_battle_c2s(isAuto); }
    void send_start_attack_c2s(int32_t skillId) { m_packet->send_start_attack_c2s(skillId); }
    void send_battle_quit_c2s() { m_packet->send_battle_quit_c2s(); }

    // The developer replay sweep.
    void start_test_replay();
    void next_replay_debug();
    void start_one_replay();
    void recv_outpost_hint_list_test_s2c(const qz_net::outpost_hint_list_test_s2c& msg);
    void recv_outpost_hint_test_s2c(const qz_net::outpost_hint_test_s2c& msg);
    int64_t getReplayId() const { return curReplayId; }

    // The messages BattlePacket hands over.
    void recv_instance_leave_s2c(const qz_net::instance_leave_s2c& msg);
    void recv_group_outpost_result_s2c(const qz_net::group_outpost_result_s2c& msg);
    void recv_update_loading_s2c(const qz_net::update_loading_s2c& msg);
    void recv_battle_set_offline_s2c(const qz_net::battle_set_offline_s2c& msg);
    void procBattleMsg(const BattleServerMsg& msg);
    // The fight's own messages, applied by the core between steps.
    void recv_start_sing_s2c(const qz_net::start_sing_s2c& msg) { procBattleMsg(msg); }
    void recv_skill_fly_s2c(const qz_net::skill_fly_s2c& msg) { procBattleMsg(msg); }
    void recv_skill_add_buff_s2c(const qz_net::skill_add_buff_s2c& msg) { procBattleMsg(msg); }
    void recv_skill_remove_buff_s2c(const qz_net::skill_remove_buff_s2c& msg) { procBattleMsg(msg); }
    void recv_skill_interrupt_s2c(const qz_net::skill_interrupt_s2c& msg) { procBattleMsg(msg); }
    void recv_skill_proc_buffeffect_s2c(const qz_net::skill_proc_buffeffect_s2c& msg) { procBattleMsg(msg); }
    void recv_create_dynamic_monster_s2c(const qz_net::create_dynamic_monster_s2c& msg) { procBattleMsg(msg); }
    void recv_battle_object_update_s2c(const qz_net::battle_object_update_s2c& msg) { procBattleMsg(msg); }
    void recv_be_killed_s2c(const qz_net::be_killed_s2c& msg) { procBattleMsg(msg); }
    void recv_be_battle_end_s2c(const qz_net::be_battle_end_s2c& msg) { procBattleMsg(msg); }

    // The running battle's digest: every step the core took while the battle was undecided.
    const BattleDigest& digest() const { return m_digest; }

    BattleMgrStatu m_statu = BattleMgrStatu::NULL_STATU;
    BattleType p_battleType = BattleType::NULL_TYPE;
    std::unique_ptr<BattleCore> p_BattleCore;
    std::unique_ptr<ScenarioManager> p_ScenarioMgr;
    BattleFlowData p_data;
    ReplayType p_replayType = ReplayType::NULL_TYPE;
    bool p_isLookOnlyBattle = false;
    bool p_isCanQuitBattle = false;
    int32_t m_multiTeamLoadNum = 0;
    float m_battleEndTime = 0.0f;
    int32_t m_battleTimeS = 0;
    int32_t m_endStep = 0;
    BattleFlowDefine::BattleLevelType m_leavetype = BattleFlowDefine::BattleLevelType::NORMAL;
    engine::Ref<BaseWnd> m_pauseWnd;
    float m_nextwavestepTagTime = 0.0f;
    int32_t m_nextwavestepTag = 0;
    int32_t schedulerHandle() const { return m_clock.handle(); }

    // The developer replay sweep's state.
    std::vector<qz_net::outpost_replay> m_lastRePlayList;
    int64_t curReplayId = 0;
    int32_t curReplayindex = 0;

private:
    void createBattleByData(ReplayType replayType, BattleType battleType);
    void showBattleScene(int32_t mapId);
    void onSceneReady();
    void updateBattleLoading();
    void updateFighting();
    void updateNextBattle();
    void startNextFighting();
    void updateBattleEnd();
    // Steps the core once and completes what that step asked of the display.
    void stepCore(int32_t frameTime);
    void flushDisplay();
    void clearDisplay();
    void afterLeaving(BattleType type, bool won);
    void registPauseWnd();
    BaseWnd* OpenPauseWnd(const std::vector<engine::GameObject*>& objs, const Args& args);
    void ClosePauseWnd(const Args& args);

    std::unique_ptr<BattlePacket> m_packet;
    std::unique_ptr<BattleContext> m_ctx;
    // Before the display, which keeps a reference to it.
    BattleDeferred m_deferred;
    std::unique_ptr<BattleWorldDisplay> m_display;
    BattleDigest m_digest;
    ScheduledJob m_clock;
    ScheduledJob m_sweepRetry;
    int32_t m_mapId = 0;
    // Real time at which a live battle's result went out; negative while none is awaited.
    double m_resultSentAt = -1.0;
    // Bumped at every clean-up, so a scene load of an earlier battle finds itself stale.
    uint32_t m_generation = 0;
};

} // namespace kt
