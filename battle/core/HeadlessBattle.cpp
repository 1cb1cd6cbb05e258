/*
 * Runs a whole battle without a display: the battle text is read and checked, built into a
 * HeadlessBattle, stepped by a fixed frame time until it ends, and summed up in a result. start()
 * has to succeed before step() is used, and run() keeps that order. The host and the core share
 * one context, whose deferred work is flushed after each stage so that its callbacks do not pile
 * up. The core reports back through the flow interface; a request for the next wave only raises a
 * flag, which step() acts on once its update is done.
 */
#include "battle/core/HeadlessBattle.h"

#include "battle/core/BattleShows.h"
#include "core/log/LoggerHelper.h"

#include <fmt/format.h>

namespace kt {

using Statu = BattleCoreEnums::BattleStatu;

namespace {

// Must not read in.data: the constructor moves it in the same argument list, where the order of
// evaluation is not fixed.
BattleSettings settingsOf(const BattleInput& in) {
    BattleSettings s;
    s.battleType = in.type;
    s.replayType = in.replay;
    s.isLookOnlyBattle = in.lookOnly;
    s.lordId = in.lordId;
    s.showsMoveLogic = in.showsMoveLogic;
    return s;
}

} // namespace

// m_core is built on m_ctx, so m_ctx has to be declared ahead of it in the class.
HeadlessBattle::HeadlessBattle(std::shared_ptr<const BattleTables> tables, MapLayout layout, BattleInput input)
    : m_ctx(std::move(tables), std::move(layout), std::move(input.data), settingsOf(input)), m_core(m_ctx) {
    m_ctx.setFlow(this);
}

Status HeadlessBattle::loadModels() {
    // Every model is asked for by now; each flush may ask for more (none do yet).
    for (int round = 0; round < 8; ++round) {
        m_ctx.deferred().flush();
        if (m_core.updateInitPercent() == 100) {
            // One more flush runs whatever the completed load itself deferred.
            m_ctx.deferred().flush();
            return {};
        }
    }
    return fail(ErrorKind::Internal, "headless battle: the units' models did not complete");
}

Status HeadlessBattle::start() {
    const BattleSettings& s = m_ctx.settings();
    if (s.battleType == BattleType::SCENARIO) {
        return fail(ErrorKind::Refused, "headless battle: a scripted battle runs only with its scenario");
    }
    // The teams must be prepared before their models can load, and both must succeed before units
    // are placed and the world starts. A failure leaves early with its own error.
    if (auto p = m_core.prepareBattle(combatTypeOf(s.battleType), s.isLookOnlyBattle); !p) {
        return p;
    }
    if (auto l = loadModels(); !l) {
        return l;
    }
    m_core.initTeamBornPos();
    m_core.startWorld();
    m_ctx.deferred().flush();
    return {};
}

void HeadlessBattle::step() {
    if (ended()) {
        return;
    }
    // A failed step still counts below, so a battle that fails every time reaches MAX_STEPS
    // instead of looping forever.
    try {
        m_core.onUpdate(FRAME_TIME);
    } catch (const BattleSimError& e) {
        // As the flow's job: the rest of this step is undone and the next run steps again.
        LoggerHelper::Error(std::string("battle step failed: ") + e.what());
    }
    m_ctx.deferred().flush();
    if (!ended()) {
        const int32_t limit = battleTimeLimitSec(m_ctx.settings().battleType);
        const int32_t second = m_core.BattleTime() / 1000;
        // The limit is tested once per whole second. With a limit of 90, a time of 89999 gives
        // second 89 and 90000 gives 90, which ends the battle. A limit of 0 or less means none.
        if (second != m_lastSecond) {
            m_lastSecond = second;
            if (limit > 0 && second >= limit) {
                m_core.procBattleTimeOut();
            }
        }
    }
    ++m_steps;
    if (m_digesting) {
        m_digest.addStep(m_core);
    }
    // The wave changes last, so the digest records the finished step before the units are
    // replaced.
    if (m_nextWave && !ended()) {
        changeWave();
    }
}

void HeadlessBattle::onBattleEnd(BattleCoreEnums::AttackStatu) {}

void HeadlessBattle::onNextWaveBattle() {
    // Only noted here, because preparing a wave inside the core's own update would change the
    // teams under it.
    m_nextWave = true;
}

std::unique_ptr<IBattleShow> HeadlessBattle::makeShow(BattleCore& core, int32_t teamIndex,
                                                      BattleCoreEnums::BattleActionType type) {
    return makeHeadlessShow(core, teamIndex, type);
}

void HeadlessBattle::changeWave() {
    // Cleared first, so a request raised while the new wave starts is kept for the next step.
    m_nextWave = false;
    m_core.prepareNextWave();
    if (auto l = loadModels(); !l) {
        // Nothing of a wave's loading can fail without a display; a stuck load would end here.
        m_core.procBattleTimeOut();
        return;
    }
    m_core.onNextWaveLoadFininsh();
    m_core.startNextWorld();
    m_ctx.deferred().flush();
}

HeadlessResult HeadlessBattle::result() const {
    HeadlessResult r;
    r.winFaction = m_core.WinFaction;
    r.battleTime = m_core.BattleTime();
    // Steps and digest both come from m_digest, which is fed only while m_digesting is set, unlike
    // m_steps.
    r.steps = m_digest.steps();
    r.waveStartTimes = m_ctx.data().p_waveStartTimes;
    r.actions = m_ctx.data().p_actions;
    r.replayable = m_core.isReplayable();
    r.digest = m_digest.hex();
    return r;
}

// Reaching MAX_STEPS is reported as an error, so the caller gets no partial result.
Expected<HeadlessResult> HeadlessBattle::run() {
    KT_TRY(start());
    while (!ended()) {
        if (m_steps >= MAX_STEPS) {
            return fail(ErrorKind::Internal, fmt::format("headless battle: still running after {} steps", MAX_STEPS));
        }
        step();
    }
    return result();
}

Expected<std::unique_ptr<HeadlessBattle>> loadHeadlessBattle(std::shared_ptr<const BattleTables> tables,
                                                             const BattleLayouts& layouts, std::string_view battleJson,
                                                             bool showsMoveLogic) {
    KT_TRY_ASSIGN(auto input, readBattleInput(battleJson, *tables));
    input.showsMoveLogic = showsMoveLogic;
    const MapLayout* layout = layouts.find(input.mapId);
    if (!layout) {
        return fail(ErrorKind::Refused, fmt::format("headless battle: no layout for map {}", input.mapId));
    }
    // Refused as it is read, before anything is built.
    KT_TRY(validateBattleData(input.data, *tables, *layout, combatTypeOf(input.type)));
    // The tables are moved only now, after the reading and checking that use them. The layout is
    // copied, so the battle does not depend on the lifetime of layouts.
    return std::make_unique<HeadlessBattle>(std::move(tables), *layout, std::move(input));
}

Expected<HeadlessResult> runHeadlessBattle(std::shared_ptr<const BattleTables> tables, const BattleLayouts& layouts,
                                           std::string_view battleJson, bool showsMoveLogic) {
    KT_TRY_ASSIGN(auto battle, loadHeadlessBattle(std::move(tables), layouts, battleJson, showsMoveLogic));
    return battle->run();
}

} // namespace kt
