/*
 * Takes a battle from received data to its result, with m_statu deciding what each clock tick
 * does. The entry points fill p_data and meet in createBattleByData, which has the map scene
 * loaded; onSceneReady then builds the context, the core and the scenario manager and starts the
 * clock. From there onUpdate hands each tick to the loading, scenario, fighting, next-wave or
 * end-show handler. What the core wants shown waits in the display, so calls that change the core
 * are followed by flushDisplay. Scenes, windows, sounds and the battle screen are reached through
 * service hooks, and callbacks that arrive late are matched against m_generation and m_statu.
 */
#include "battle/flow/BattleManager.h"

#include "battle/core/BattleBuff.h"
#include "battle/core/BattleCreature.h"
#include "battle/flow/BattleShowHandle.h"
#include "battle/flow/BattleWorldDisplay.h"
#include "battle/flow/WorldObjectsManager.h"
#include "core/Global.h"
#include "core/PlayerIds.h"
#include "core/lang/GameLanguageManager.h"
#include "core/log/LoggerHelper.h"
#include "defs/AttrKeyDefine.h"
#include "defs/CreatureDefine.h"
#include "defs/LoadingDefine.h"
#include "defs/UIDefine.h"
#include "defs/WndNameDefine.h"
#include "engine/Time.h"
#include "protocol/arena.h"
#include "protocol/dungeon.h"
#include "protocol/exchange_ladder.h"
#include "protocol/instance_map_join.h"
#include "protocol/team_instance.h"
#include "protocol/treasure_outpost_tower.h"
#include "ui/windows/PopWindowManager.h"
#include "ui/windows/WindowRegistration.h"

#include <algorithm>
#include <cmath>

namespace kt {

namespace {

using FS = Services<BattleFlowServices>;
using Statu = BattleMgrStatu;
using AttackStatu = BattleCoreEnums::AttackStatu;

// The loading overlay's reason for a scene change.
constexpr int32_t LOADING_CHANGE_SCENE = static_cast<int32_t>(Module::LoadingDefine::LoadingType::CHANGE_SCENE);
// Index into the received replay list where the sweep begins; a list of 268 entries or fewer gives
// it nothing to request.
constexpr int32_t SWEEP_START_INDEX = 268;
constexpr int64_t ONE_REPLAY_ID = 289760;
constexpr int32_t ONE_REPLAY_INDEX = 194;
constexpr int32_t SWEEP_RETRY_MS = 2000;
constexpr double SWEEP_TIME_SCALE = 10.0;
// Slow motion from the end of the fight until updateBattleEnd puts the scale back to 1.0.
constexpr double END_TIME_SCALE = 0.2;
// Counted in real seconds from the end of the fight, not from the moment the wait window opens.
constexpr double ESCORT_NEXT_REPLAY_SEC = 6.5;
// Summed from deltaTime on each tick, whereas the end show reads the real-time clock.
constexpr float WAVE_WAIT_SEC = 0.5f;

// The answer reaches the core twice, in the settings and as an argument of prepareBattle. A type
// not listed here counts as not look-only.
bool lookOnly(BattleType t) {
    switch (t) {
    case BattleType::ONLINE3V1:
    case BattleType::GUILD_SCROT:
    case BattleType::ROBMINE:
    case BattleType::GUILDBATTLE_SINGLE:
    case BattleType::GUILDCHANGE_POS:
    case BattleType::GUILDBOSS:
    case BattleType::TREASURE_ROB:
    case BattleType::LEAGUE_WAR:
        return true;
    default:
        return false;
    }
}

// Kept apart from lookOnly because the two lists differ: GUILDBATTLE_SINGLE, GUILDCHANGE_POS and
// LEAGUE_WAR are look-only and can still be quit. ARENA is the one type that depends on the replay
// type: a live fight cannot be quit, a replay can.
bool canQuit(BattleType t, ReplayType r) {
    switch (t) {
    case BattleType::ONLINE3V1:
    case BattleType::SCENARIO:
    case BattleType::GUILD_SCROT:
    case BattleType::ROBMINE:
    case BattleType::GUILDBOSS:
    case BattleType::TREASURE_ROB:
        return false;
    case BattleType::ARENA:
        return r != ReplayType::NULL_TYPE;
    default:
        return true;
    }
}

// The end show changes the time scale, so its thresholds need a clock that the scale does not slow
// down.
double realNow() {
    return engine::Time::realtimeSinceStartup();
}

// The battle data names its sides by role id.
int64_t playerRole() {
    return PlayerIds::role().value();
}

} // namespace

// The world objects manager is looked up when the display asks for it, so it need not exist yet at
// this point.
BattleManager::BattleManager()
    : m_packet(std::make_unique<BattlePacket>(this)),
      m_display(std::make_unique<BattleWorldDisplay>(
          m_deferred, [] { return Global::get<WorldObjectsManager>().get(); },
          // The core is not stepped while a battle or its next wave loads.
          [this] {
              return m_statu == Statu::START_UP || m_statu == Statu::CREATING || m_statu == Statu::NEXT_CREATING;
          })) {
    registPauseWnd();
}

BattleManager::~BattleManager() = default;

// Called from the constructor, so the window manager has to be in Global by then; otherwise no
// pause window is registered and the battle manager carries on without one.
void BattleManager::registPauseWnd() {
    if (!Global::get<PopWindowManager>()) {
        LoggerHelper::Warning("battle: no window manager; the pause window is not registered");
        return;
    }
    registerMemberHandlers(*Global::get<PopWindowManager>(), PAUSE_WND, this, &BattleManager::OpenPauseWnd,
                           &BattleManager::ClosePauseWnd);
}

// Gives null when the layout copy cannot be made, and also when the hook is unset or makes no
// window. The result is remembered so that ClosePauseWnd can find it.
BaseWnd* BattleManager::OpenPauseWnd(const std::vector<engine::GameObject*>& objs, const Args&) {
    engine::GameObject* layout = instantiateWindowLayout(objs, WindowLayer::Wnd, PAUSE_WND);
    if (!layout) {
        return nullptr;
    }
    BaseWnd* wnd = FS::callOr("battle pause window", &BattleFlowServices::makePauseWnd, nullptr, layout);
    m_pauseWnd = engine::Ref<BaseWnd>(wnd);
    return wnd;
}

// Destroys the whole window object, not just its behaviour. The reference is emptied afterwards,
// so a second close does nothing.
void BattleManager::ClosePauseWnd(const Args&) {
    if (BaseWnd* wnd = m_pauseWnd.get()) {
        engine::Object::Destroy(wnd->gameObject());
    }
    m_pauseWnd = {};
}

// Entry points.

void BattleManager::createBattle(const qz_net::battle_data_init_s2c& msg) {
    // Tested before p_data is touched, so a battle under way keeps its data and the new message is
    // dropped.
    if (m_statu != Statu::NULL_STATU) {
        LoggerHelper::Error("battle_data_init_s2c reinit!");
        return;
    }
    p_data.initBattle(msg.instance_protoid, msg.attack, msg.defense, msg.random_key, 0);
    createBattleByData(ReplayType::NULL_TYPE, static_cast<BattleType>(msg.battle_type));
}

// Same guard and data as createBattle, but the type is fixed to SCENARIO instead of being read
// from the message.
void BattleManager::createScenarioBattle(const qz_net::plot_script_battle_data_s2c& msg) {
    if (m_statu != Statu::NULL_STATU) {
        LoggerHelper::Error("battle_data_init_s2c reinit!");
        return;
    }
    p_data.initBattle(msg.instance_protoid, msg.attack, msg.defense, msg.random_key, 0);
    createBattleByData(ReplayType::NULL_TYPE, BattleType::SCENARIO);
}

// Starts a battle from recorded data. At its end updateBattleEnd opens the result window for a
// replay instead of sending a result, so the result message is made up here, in the form the
// battle type uses, and stored in p_data.p_result beforehand.
void BattleManager::createReplyFromServer(int32_t instanceId, const qz_net::battle_data& data, BattleType battleType,
                                          int32_t winFaction, ReplayType replayType) {
    p_data.onClean();
    p_data.initBattle(instanceId, data.attack, data.defense, data.random_key, 0);
    p_data.p_actions.insert(p_data.p_actions.end(), data.skill_seqs.begin(), data.skill_seqs.end());
    // 1 when the attacking side won, 2 for any other winFaction, including 0.
    const uint8_t result = winFaction == 1 ? 1 : 2;
    // Run only by the cases whose message carries an outpost id; it gives 0 while the hook is
    // unset.
    auto outpost = [&] {
        return Services<BattleLeaveServices>::callOr("replayed outpost", &BattleLeaveServices::replayOutpostId, 0,
                                                     static_cast<int32_t>(battleType));
    };
    qz_net::MessagePtr made;
    switch (battleType) {
    case BattleType::FEILD_1V1:
    case BattleType::FEILD_3WAVE:
    case BattleType::REAL_OUTPOST: {
        auto m = std::make_shared<qz_net::outpost_result_s2c>();
        m->result = result;
        m->outpost_id = outpost();
        made = m;
        break;
    }
    case BattleType::EXCHANGE_1V1: {
        auto m = std::make_shared<qz_net::exchange_result_s2c>();
        m->result = result;
        made = m;
        break;
    }
    case BattleType::ARENA: {
        auto m = std::make_shared<qz_net::arena_battle_result_s2c>();
        // The arena result is told from the player's side when the player took part. Example: the
        // player defended and winFaction is 2, so won is true and the result is 1. For a fight
        // between others, the attackers' win counts as the win.
        const int64_t role = playerRole();
        bool won = winFaction == 1;
        if (p_data.getIsSelfBattle(role)) {
            won = p_data.getIsAttack(role) ? winFaction == 1 : winFaction == 2;
        }
        m->result = won ? 1 : 2;
        made = m;
        break;
    }
    case BattleType::PATA: {
        auto m = std::make_shared<qz_net::tower_result_s2c>();
        m->result = result;
        m->outpostid = outpost();
        made = m;
        break;
    }
    case BattleType::TREASURE_OUTPOST: {
        auto m = std::make_shared<qz_net::treasure_outpost_challenge_result_s2c>();
        m->result = result;
        made = m;
        break;
    }
    case BattleType::DUNGEON: {
        auto m = std::make_shared<qz_net::dungeon_battle_result_s2c>();
        m->result = 1;
        made = m;
        break;
    }
    default:
        // Types without a result message of their own get a bare message, so p_result is not null
        // for them either.
        made = std::make_shared<qz_net::base_message>(0);
        break;
    }
    p_data.p_result = made;
    createBattleByData(replayType, battleType);
}

// For times 0 there is no earlier battle to clear; any other value cleans up the previous one
// before the next replay starts.
void BattleManager::createReplyForMultiTimes(int32_t times, int32_t instanceId, const qz_net::battle_data& data,
                                             BattleType battleType, ReplayType replayType, int32_t winFaction) {
    if (times != 0) {
        cleanBattle();
    }
    createReplyFromServer(instanceId, data, battleType, winFaction, replayType);
}

// Runs the same battle again from what p_data holds. The type and replay type are copied before
// cleanBattle, so the restart does not depend on what the cleaning resets. A live battle becomes a
// SINGLE_REPLAY, while a replay keeps its own type.
void BattleManager::createBattleReply() {
    const BattleType type = p_battleType;
    const ReplayType replay = p_replayType == ReplayType::NULL_TYPE ? ReplayType::SINGLE_REPLAY : p_replayType;
    cleanBattle();
    // The wave start times belong to the run that recorded them; the replay records its own.
    p_data.p_waveStartTimes.clear();
    createBattleByData(replay, type);
}

// In seconds. updateFighting compares it with the core's battle time and derives the countdown
// from it.
int32_t BattleManager::GetBattleTotalTime() const {
    return p_battleType == BattleType::FEILD_3WAVE || p_battleType == BattleType::REAL_OUTPOST
               ? BATTLE_3WAVE_MAX_TIME_SEC
               : BATTLE_MAX_TIME_SEC;
}

// Where all the entry points meet; p_data must be filled before the call, as the map is found
// through its p_protoId.
void BattleManager::createBattleByData(ReplayType replayType, BattleType battleType) {
    p_replayType = replayType;
    p_battleType = battleType;
    p_isLookOnlyBattle = lookOnly(battleType);
    p_isCanQuitBattle = canQuit(battleType, replayType);
    // Above zero only for a live ONLINE3V1 battle. It selects the multi-team loading panel in
    // showBattleScene and onNotifyLoading.
    m_multiTeamLoadNum = replayType == ReplayType::NULL_TYPE && battleType == BattleType::ONLINE3V1
                             ? static_cast<int32_t>(p_data.p_attack.size())
                             : 0;
    // Set before showScene is called, because the scene callbacks do nothing in any other state.
    m_statu = Statu::START_UP;
    // Negative means that no answer to a result is awaited; the time-out in updateBattleEnd acts
    // only on values from 0 up.
    m_resultSentAt = -1.0;
    auto tables = FS::callOr("battle tables", &BattleFlowServices::battleTables, nullptr);
    const auto* row = tables ? tables->instances().Find(static_cast<int64_t>(p_data.p_protoId)) : nullptr;
    if (!row) {
        // Nothing to show a battle in: the battle is dropped rather than left half made.
        LoggerHelper::ErrorF("battle: no instance_proto row {} (or no battle tables); the battle is not started",
                             p_data.p_protoId);
        // Back to NULL_STATU, or createBattle would refuse every later battle.
        m_statu = Statu::NULL_STATU;
        p_battleType = BattleType::NULL_TYPE;
        return;
    }
    FS::call("battle loading", &BattleFlowServices::showLoading, LOADING_CHANGE_SCENE, row->map_id);
    showBattleScene(row->map_id);
}

// Starts the scene change and returns; the battle goes on in the callbacks. A panel left from an
// earlier load is removed before a new one may be made.
void BattleManager::showBattleScene(int32_t mapId) {
    FS::call("battle loading", &BattleFlowServices::removeMultiLoading);
    if (Global::get<PopWindowManager>()) {
        Global::get<PopWindowManager>()->hideAll();
    }
    if (m_multiTeamLoadNum > 0) {
        FS::call("battle loading", &BattleFlowServices::showLoadingBar, false);
        FS::call("battle loading", &BattleFlowServices::createMultiLoading, p_data.getAttackLeaders());
    }
    // whileAlive covers the manager's own lifetime, and this number covers the battle's: a
    // callback that comes back after m_generation has moved on belongs to an earlier battle and is
    // ignored.
    const uint32_t gen = m_generation;
    auto progress = engine::whileAlive(this, [this, gen](int32_t percent) {
        if (gen == m_generation && m_statu == Statu::START_UP) {
            // The scene load fills the lower half of the bar: 50 becomes 24 (24.5 cut off) and 100
            // becomes 49. onSceneReady then reports 50.
            onNotifyLoading(static_cast<int32_t>(percent * 0.49));
        }
    });
    auto done = engine::whileAlive(this, [this, gen, mapId]() {
        // The check is made here and again after the interface switch, since the battle can be
        // left during either wait.
        if (gen != m_generation || m_statu != Statu::START_UP) {
            return;
        }
        FS::call("battle interface", &BattleFlowServices::changeMainUI, UIDefine::UITYPE_WNDUI_BATTLE,
                 engine::whileAlive(this, [this, gen, mapId]() {
                     if (gen == m_generation && m_statu == Statu::START_UP) {
                         m_mapId = mapId;
                         onSceneReady();
                     }
                 }));
    });
    FS::call("battle scene", &BattleFlowServices::showScene, mapId, progress, done);
}

// Runs once the scene and the battle interface are both in place. It builds the battle's objects,
// queues their resources and hands over to the clock.
void BattleManager::onSceneReady() {
    onNotifyLoading(50);
    auto tables = FS::callOr("battle tables", &BattleFlowServices::battleTables, nullptr);
    auto layout = FS::callOr("battle map layout", &BattleFlowServices::mapLayout, std::nullopt, m_mapId);
    // The loading overlay is up and the scene has changed by now, so the battle goes out through
    // leaveBattle, not by a bare state reset as in createBattleByData.
    if (!tables || !layout) {
        LoggerHelper::ErrorF("battle: no layout of map {}; the battle is left", m_mapId);
        leaveBattle();
        return;
    }
    BattleSettings settings;
    settings.battleType = p_battleType;
    settings.replayType = p_replayType;
    settings.isLookOnlyBattle = p_isLookOnlyBattle;
    settings.showsMoveLogic = true;
    settings.arabicLanguage = GameLanguageManager::Instance().isArabic();
    if (p_battleType == BattleType::ONLINE3V1) {
        // The player's own unit among the attackers is the lord hero's, never the role's.
        settings.lordId = PlayerIds::lord().value();
    }
    // The core works on its own copy. p_data keeps the starting data for a later replay, and
    // onBattleEnd copies back just the recorded actions and wave start times.
    BattleData data = p_data;
    // Drops whatever an earlier battle left waiting, before the new context is given this display.
    m_display->clear();
    // The tables, the layout and the data copy are moved from here; below this line they are
    // reached through the context.
    m_ctx = std::make_unique<BattleContext>(std::move(tables), std::move(*layout), std::move(data), settings);
    // The display and the flow are attached before the core exists, so they are in place when
    // prepareBattle runs.
    m_ctx->setDisplay(m_display.get());
    m_ctx->setFlow(this);
    p_BattleCore = std::make_unique<BattleCore>(*m_ctx);
    p_ScenarioMgr = std::make_unique<ScenarioManager>(*p_BattleCore);
    m_digest = BattleDigest();
    if (auto s = p_BattleCore->prepareBattle(combatTypeOf(p_battleType), p_isLookOnlyBattle); !s) {
        LoggerHelper::ErrorF("battle: the battle data is refused ({}); the battle is left", s.error().describe());
        leaveBattle();
        return;
    }
    // Queued before the units' models start loading; the loading screen waits for all of it.
    FS::call("battle preload", &BattleFlowServices::preloadQueue, *p_BattleCore);
    flushDisplay();
    if (p_battleType == BattleType::ONLINE3V1) {
        FS::call("team instance", &BattleFlowServices::registTeamSceneChanged);
    }
    FS::call("battle preload", &BattleFlowServices::preloadStart);
    FS::call("battle sounds", &BattleFlowServices::preloadSkillSound, std::string("walk"));
    // Set last, when the core is prepared and the preload is running: CREATING lets the ticks poll
    // the loading and lets recv_update_loading_s2c start the battle.
    m_statu = Statu::CREATING;
    startTimer();
}

// One percentage for whichever overlay is in use; a m_multiTeamLoadNum of 0 means the ordinary
// one.
void BattleManager::onNotifyLoading(int32_t percent) {
    if (m_multiTeamLoadNum == 0) {
        FS::call("battle loading", &BattleFlowServices::setLoadingPercent, percent);
    } else {
        FS::call("battle loading", &BattleFlowServices::multiLoadingPercent, percent);
    }
}

// Can be called when no battle runs, hence the test. The flush shows the units at once instead of
// on the next tick.
void BattleManager::scenarioShow() {
    if (!p_BattleCore) {
        LoggerHelper::Warning("battle: no battle runs; the scenario's hidden units are not shown");
        return;
    }
    p_BattleCore->ScenarioShow();
    flushDisplay();
}

void BattleManager::flushDisplay() {
    m_display->flush();
}

void BattleManager::clearDisplay() {
    m_display->clear();
}

// Advances the core by frameTime milliseconds and then shows the outcome. A BattleSimError is
// caught here so that it does not escape into the clock; the flush and onStepped follow even then.
// p_BattleCore must exist.
void BattleManager::stepCore(int32_t frameTime) {
    try {
        p_BattleCore->onUpdate(frameTime);
    } catch (const BattleSimError& e) {
        // The rest of the step is undone; the next run steps again.
        LoggerHelper::Error(std::string("battle step failed: ") + e.what());
    }
    flushDisplay();
    m_display->onStepped(frameTime);
}

// The clock.

void BattleManager::startTimer() {
    // A clock already running is kept, so a second call does not start it again.
    if (m_clock.running()) {
        return;
    }
    m_clock.start([this](int32_t, int32_t) { onUpdate(); }, FRAME_TIME, false, "battle clock");
}

void BattleManager::stopTimer() {
    m_clock.stop();
}

// One tick of the clock. START_UP has no case because the scene callbacks move that state on, not
// the clock.
void BattleManager::onUpdate() {
    switch (m_statu) {
    case Statu::CREATING:
        updateBattleLoading();
        break;
    case Statu::SCENARIOPLAYING:
        // true means the script still holds the battle; the first false ends the opening and
        // starts the fight.
        if (!p_ScenarioMgr->onUpdate(FRAME_TIME)) {
            startFighting();
        }
        break;
    case Statu::FIGHTING:
        updateFighting();
        break;
    case Statu::NEXT_CREATING:
        updateNextBattle();
        break;
    case Statu::ENDSHOW:
        updateBattleEnd();
        break;
    default:
        break;
    }
}

// Polls the upper half of the loading bar, a quarter each for the core and the preload.
void BattleManager::updateBattleLoading() {
    flushDisplay();
    const double core = p_BattleCore->updateInitPercent();
    flushDisplay();
    // With no preload hook installed this counts as finished, so the battle does not wait for it.
    const double preload = FS::callOr("battle preload", &BattleFlowServices::preloadPercent, 100);
    // Core 100 and preload 60 give 50 + 25 + 15 = 90. The fraction is cut off, so 100 needs both
    // to be complete: core 99 and preload 100 give 49.75, shown as 99.
    const int32_t percent = 50 + static_cast<int32_t>(0.25 * core + 0.25 * preload);
    if (percent >= 100) {
        startBattle();
    } else {
        onNotifyLoading(percent);
    }
}

// Reached from the loading poll or from recv_update_loading_s2c. It resets the counters of the
// fight and of the end show, takes the overlays down and places the teams before anything moves.
void BattleManager::startBattle() {
    m_battleEndTime = 0.0f;
    m_battleTimeS = 0;
    m_endStep = 0;
    FS::call("battle loading", &BattleFlowServices::removeMultiLoading);
    // The preload lists are cleared ahead of the purge, which drops only the resources nothing
    // holds.
    FS::call("battle preload", &BattleFlowServices::preloadClear);
    FS::call("battle preload", &BattleFlowServices::purgeBaseResources);
    FS::call("battle loading", &BattleFlowServices::hideLoading, LOADING_CHANGE_SCENE);
    p_BattleCore->initTeamBornPos();
    flushDisplay();
    // A scenario plays its opening script first, with units hidden and their heads gone;
    // startFighting makes the heads again. Other types fight at once.
    if (p_battleType == BattleType::SCENARIO) {
        m_statu = Statu::SCENARIOPLAYING;
        p_ScenarioMgr->trigger(ScenarioManager::ScenarioStart, 0);
        p_BattleCore->ScenarioHide();
        p_BattleCore->unitsInStepOrder([](const BattleBaseController& u) { u.p_creature->disPoseHead(); });
    } else {
        startFighting();
    }
    // Of the replay types, SINGLE_REPLAY alone raises no tutorial event here.
    if (p_replayType != ReplayType::SINGLE_REPLAY) {
        const int32_t scene = FS::callOr("current scene", &BattleFlowServices::currentSceneId, 0);
        FS::call("tutorial", &BattleFlowServices::guideTrigger, GUIDE_JOIN_SCENE, scene);
    }
}

// Entered straight from startBattle or, for a scenario, from the tick on which its opening script
// ends.
void BattleManager::startFighting() {
    m_statu = Statu::FIGHTING;
    FS::call("battle screen", &BattleFlowServices::initBattleUI, p_BattleCore->IsBoosBattle(), 1,
             p_data.p_defensemaxwave);
    FS::call("battle screen", &BattleFlowServices::setBattleLeftTime, GetBattleTotalTime());
    if (p_data.p_defensemaxwave > 1) {
        FS::call("battle screen", &BattleFlowServices::flyBattleWave, p_BattleCore->p_defensewaveindex);
    }
    p_BattleCore->startWorld();
    flushDisplay();
    // Restores the heads that startBattle disposed of, except the final boss's.
    if (p_battleType == BattleType::SCENARIO) {
        p_BattleCore->unitsInStepOrder([](const BattleBaseController& u) {
            if (u.p_creature->p_Data->getValueInt32(AttrKeyDefine::ATTR_TYPE) != CreatureDefine::TYPE_FINALBOSS) {
                FS::call("battle heads", &BattleFlowServices::createHead, *u.p_creature);
            }
        });
    }
}

// One tick of the fight. In a scenario the script goes first, and while it holds the battle the
// core is not stepped, so battle time stands still; the countdown and the time limit below do not
// apply there.
void BattleManager::updateFighting() {
    if (p_battleType == BattleType::SCENARIO) {
        if (!p_ScenarioMgr->onUpdate(FRAME_TIME)) {
            stepCore(FRAME_TIME);
            m_digest.addStep(*p_BattleCore);
            if (p_ScenarioMgr) {
                p_ScenarioMgr->trigger(ScenarioManager::Battle, p_BattleCore->BattleTime());
            }
        }
        return;
    }
    stepCore(FRAME_TIME);
    const int32_t limit = GetBattleTotalTime();
    const int32_t seconds = p_BattleCore->BattleTime() / 1000;
    // Entered when the whole second changes: 12,340 ms gives 12, and nothing more happens here
    // until 13,000 ms. The time limit is tested in the same place.
    if (seconds != m_battleTimeS) {
        m_battleTimeS = seconds;
        FS::call("battle screen", &BattleFlowServices::setBattleLeftTime, std::max(0, limit - seconds));
        if (seconds >= limit) {
            p_BattleCore->procBattleTimeOut();
            flushDisplay();
        }
    }
    // Added after the time-out handling, so the digest covers its effect as well.
    m_digest.addStep(*p_BattleCore);
}

// Only resets the step counter and switches the state; the next wave is prepared on a later tick,
// in updateNextBattle.
void BattleManager::onNextWaveBattle() {
    m_nextwavestepTagTime = 0.0f;
    m_nextwavestepTag = 0;
    m_statu = Statu::NEXT_CREATING;
}

// The action is already running when the handle is returned, and the caller owns the handle.
std::unique_ptr<IBattleShow> BattleManager::makeShow(BattleCore& core, int32_t teamIndex,
                                                     BattleCoreEnums::BattleActionType type) {
    auto handle = std::make_unique<BattleShowHandle>(core, teamIndex);
    handle->run(type);
    return handle;
}

// Works through m_nextwavestepTag: 0 prepares the wave, 1 waits for it to load, 2 pauses briefly,
// 3 is done. The tests follow one another without else, so a wave that is ready at once goes from
// 0 to 2 in a single tick.
void BattleManager::updateNextBattle() {
    if (m_nextwavestepTag == 0) {
        p_BattleCore->prepareNextWave();
        flushDisplay();
        m_nextwavestepTag = 1;
    }
    if (m_nextwavestepTag == 1) {
        if (p_BattleCore->updateInitPercent() == 100) {
            // Pending display work is shown before the core hears that loading is finished, and
            // what that call adds is flushed before the transfer overlay goes.
            flushDisplay();
            p_BattleCore->onNextWaveLoadFininsh();
            flushDisplay();
            FS::call("battle loading", &BattleFlowServices::hideLoadingTransfer);
            m_nextwavestepTagTime = 0.0f;
            m_nextwavestepTag = 2;
        }
    }
    if (m_nextwavestepTag == 2) {
        m_nextwavestepTagTime += static_cast<float>(engine::Time::deltaTime());
        if (m_nextwavestepTagTime > WAVE_WAIT_SEC) {
            startNextFighting();
            m_nextwavestepTagTime = 0.0f;
            m_nextwavestepTag = 3;
        }
    }
}

// Counterpart of startFighting for later waves: the battle screen is updated, not set up again,
// and the core goes on with startNextWorld.
void BattleManager::startNextFighting() {
    m_statu = Statu::FIGHTING;
    FS::call("battle screen", &BattleFlowServices::setBattleWave, p_BattleCore->p_defensewaveindex);
    FS::call("battle screen", &BattleFlowServices::flyBattleWave, p_BattleCore->p_defensewaveindex);
    p_BattleCore->startNextWorld();
    flushDisplay();
}

// The outcome passed in is not used; updateBattleEnd reads WinFaction from the core. The time
// taken here is the zero point of the end show's thresholds.
void BattleManager::onBattleEnd(BattleCoreEnums::AttackStatu) {
    m_statu = Statu::ENDSHOW;
    m_endStep = 0;
    m_battleEndTime = static_cast<float>(realNow());
    engine::Time::setTimeScale(END_TIME_SCALE);
    if (m_ctx) {
        // What the core recorded (the player's casts, the wave start times) is the battle's report.
        p_data.p_actions = m_ctx->data().p_actions;
        p_data.p_waveStartTimes = m_ctx->data().p_waveStartTimes;
    }
}

// Works through m_endStep: 0 slow motion, 1 units coming to rest, 2 waiting for the win action, 3
// waiting for the result, 4 result sent or shown, or a script or replay pending, 5 finished. A
// late tick can pass several steps at once. Paths that do not return early still step the core at
// the bottom.
void BattleManager::updateBattleEnd() {
    const double now = realNow();
    // Applies once a result has been sent and stays unanswered, whichever step the show is in. The
    // mark is cleared before leaving, so the time-out is acted on once.
    if (m_resultSentAt >= 0.0 && now - m_resultSentAt > RESULT_WAIT_SEC) {
        LoggerHelper::ErrorF("battle: no answer to the battle result within {} s; the battle is left", RESULT_WAIT_SEC);
        m_resultSentAt = -1.0;
        leaveBattle();
        return;
    }
    const double t = now - m_battleEndTime;
    if (m_endStep == 0 && t > BATTLE_END_SLOW_TIME) {
        m_endStep = 1;
        engine::Time::setTimeScale(1.0);
        p_BattleCore->startEndMove();
        flushDisplay();
    }
    if (m_endStep == 1 && p_BattleCore->isAllNoMove(t > BATTLE_END_SHOWRESULT_TIME)) {
        m_endStep = 2;
    }
    if (m_endStep == 2 && t > BATTLE_END_WIN_TIME) {
        const bool won = p_BattleCore->WinFaction == AttackStatu::FACTION_ATTACK;
        FS::call("battle sounds", &BattleFlowServices::playSceneSound, std::string(won ? "win01.mp3" : "lose01.mp3"));
        m_endStep = 3;
        p_BattleCore->playWinAction();
        flushDisplay();
    }
    if (m_endStep == 3 && t > BATTLE_END_SHOWRESULT_TIME) {
        if (p_battleType == BattleType::GUILD_SCROT) {
            // Set before the wait window opens, so it opens once; step 4 then shows the next
            // replay after ESCORT_NEXT_REPLAY_SEC. With no replay left, the result window opens
            // and the show is finished.
            m_endStep = 4;
            if (Services<BattleLeaveServices>::callOr("escort replays", &BattleLeaveServices::escortHasReplay, false)) {
                FS::call("battle windows", &BattleFlowServices::openWindow,
                         std::string(WndNameDefine::GUILDESCORT_REPLY_WAIT_NAME), Args{});
                return;
            }
            showResultWnd();
            m_endStep = 5;
            return;
        }
        if (p_battleType == BattleType::SCENARIO) {
            // The closing script is started here and run by step 4, which opens the last window
            // when the script ends.
            m_endStep = 4;
            p_ScenarioMgr->trigger(ScenarioManager::ScenarioBattleEnd, 0);
            return;
        }
        // A replay has its result in p_data already; a live battle has to report to the server
        // first.
        if (p_replayType != ReplayType::NULL_TYPE) {
            showResultWnd();
        } else {
            sendBattleResult();
        }
        m_endStep = 4;
        // If showing or sending the result has changed the state, the end show is over and nothing
        // below may run.
        if (m_statu != Statu::ENDSHOW) {
            return;
        }
    }
    if (m_endStep == 4) {
        if (p_battleType == BattleType::GUILD_SCROT) {
            if (t > ESCORT_NEXT_REPLAY_SEC &&
                Services<BattleLeaveServices>::callOr("escort replays", &BattleLeaveServices::escortHasReplay, false)) {
                m_endStep = 5;
                Services<BattleLeaveServices>::call("escort replays", &BattleLeaveServices::escortShowNextReply);
                return;
            }
        } else if (p_battleType == BattleType::SCENARIO) {
            // While the closing script runs, the tick ends here and the core is not stepped.
            if (p_ScenarioMgr->onUpdate(FRAME_TIME)) {
                return;
            }
            m_endStep = 5;
            FS::call("battle windows", &BattleFlowServices::openWindow,
                     std::string(WndNameDefine::FIRSTSCENARIO_WND_NAME), Args{});
            return;
        }
    }
    if (p_BattleCore && m_statu == Statu::ENDSHOW) {
        // The step follows the time scale, so the core slows down with the picture. Rounding up
        // keeps it at 1 ms or more for any scale above zero: a 33 ms frame at 0.2 gives 6.6,
        // stepped as 7.
        stepCore(static_cast<int32_t>(std::ceil(engine::Time::timeScale() * FRAME_TIME)));
    }
}

// Messages.

void BattleManager::recv_instance_leave_s2c(const qz_net::instance_leave_s2c& /*msg*/) {
    leaveBattle();
}

void BattleManager::recv_group_outpost_result_s2c(const qz_net::group_outpost_result_s2c& msg) {
    // Stored first, so that p_result holds this message when the result window is opened.
    p_data.p_result = std::make_shared<qz_net::group_outpost_result_s2c>(msg);
    showResultWnd();
}

// The battle starts when every team reports 100; with 100, 100 and 80 only the panel is updated.
void BattleManager::recv_update_loading_s2c(const qz_net::update_loading_s2c& msg) {
    std::vector<std::pair<int32_t, int32_t>> percents;
    bool all = true;
    for (const qz_net::u_p& p : msg.percents) {
        percents.emplace_back(p.teamid, p.percent);
        all = all && p.percent == 100;
    }
    FS::call("battle loading", &BattleFlowServices::multiLoadingTeams, percents);
    // The state test keeps a repeated message from starting a battle that already runs.
    if (all && m_statu == Statu::CREATING) {
        startBattle();
    }
}

void BattleManager::recv_battle_set_offline_s2c(const qz_net::battle_set_offline_s2c& msg) {
    // The battle screen is set up in startFighting, so notices from before the fight are dropped.
    if (m_statu == Statu::FIGHTING) {
        FS::call("battle screen", &BattleFlowServices::setMultiOffLine, msg.team_index);
    }
}

// Messages that arrive while loading, between waves or in the end show are dropped. The effect of
// an accepted one is flushed at once, without waiting for the next tick.
void BattleManager::procBattleMsg(const BattleServerMsg& msg) {
    if (!p_BattleCore || m_statu != Statu::FIGHTING) {
        return;
    }
    p_BattleCore->procBattleMsg(msg);
    flushDisplay();
}

// The developer replay sweep.

void BattleManager::start_test_replay() {
    // The old list is emptied before the request; the sweep goes on in
    // recv_outpost_hint_list_test_s2c when the new one arrives.
    m_lastRePlayList.clear();
    curReplayId = 0;
    curReplayindex = SWEEP_START_INDEX;
    m_packet->send_outpost_hint_list_test_c2s();
}

void BattleManager::recv_outpost_hint_list_test_s2c(const qz_net::outpost_hint_list_test_s2c& msg) {
    m_lastRePlayList = msg.rep_list;
    curReplayindex = SWEEP_START_INDEX;
    next_replay_debug();
}

// Requests the replay at curReplayindex. While a battle is still on, it tries again after
// SWEEP_RETRY_MS; an index past the end of the list ends the sweep without a message.
void BattleManager::next_replay_debug() {
    if (m_statu != Statu::NULL_STATU) {
        m_sweepRetry.start(
            [this](int32_t, int32_t) {
                // Stopped first, since the call below starts the same timer again if the battle is
                // still on.
                m_sweepRetry.stop();
                next_replay_debug();
            },
            SWEEP_RETRY_MS, false, "battle replay sweep");
        return;
    }
    if (curReplayindex >= 0 && static_cast<size_t>(curReplayindex) < m_lastRePlayList.size()) {
        m_packet->send_outpost_hint_test_c2s(m_lastRePlayList[static_cast<size_t>(curReplayindex)].video_id);
    }
}

// Requests one fixed replay directly, without fetching the list.
void BattleManager::start_one_replay() {
    curReplayId = ONE_REPLAY_ID;
    curReplayindex = ONE_REPLAY_INDEX;
    m_packet->send_outpost_hint_test_c2s(ONE_REPLAY_ID);
}

void BattleManager::recv_outpost_hint_test_s2c(const qz_net::outpost_hint_test_s2c& msg) {
    curReplayId = msg.video_id;
    // Moved on as soon as a replay arrives, so the next request takes the following entry.
    ++curReplayindex;
    // Holds through the fight; onBattleEnd replaces it with the slow motion, and normal speed
    // follows.
    engine::Time::setTimeScale(SWEEP_TIME_SCALE);
    const int32_t instance = Services<BattleLeaveServices>::callOr(
        "outpost instance", &BattleLeaveServices::outpostInstanceId, 0, msg.outpost_id);
    // Sweep replays run as FEILD_1V1 with the attackers given as winners, so the prepared result
    // is 1 whatever the simulated fight ends in.
    createReplyFromServer(instance, msg.replay_data, BattleType::FEILD_1V1, 1, ReplayType::SERVER_REPLAY);
}

} // namespace kt
