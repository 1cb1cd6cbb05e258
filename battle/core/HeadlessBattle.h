#pragma once
// Runs a battle without a screen, as the battle flow would: prepare it, let every model complete,
// place the first team at the born point, start it, and then one 30 ms step per job run with the
// flow's time limit after each, the wave change whenever the core asks for it, until the battle
// is decided. The end show is left out: the outcome is fixed by then.
//
// Models complete when the deferred queue is flushed after each call into the core, so a unit
// summoned during the fight always has its model in time.
#include "battle/core/BattleContext.h"
#include "battle/core/BattleCore.h"
#include "battle/core/BattleDigest.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace kt {

struct HeadlessResult {
    BattleCoreEnums::AttackStatu winFaction = BattleCoreEnums::AttackStatu::FIGHTING;
    int32_t battleTime = 0;
    uint64_t steps = 0;
    std::vector<int32_t> waveStartTimes;
    std::vector<qz_net::skill_seq> actions;
    // False when server messages acted: the recorded casts alone do not give this outcome again.
    bool replayable = true;
    std::string digest;
};

class HeadlessBattle final : public IBattleFlow {
public:
    static constexpr int32_t FRAME_TIME = 30;
    // Far beyond the longest time limit: a battle still running then is stuck.
    static constexpr uint64_t MAX_STEPS = 200000;

    HeadlessBattle(std::shared_ptr<const BattleTables> tables, MapLayout layout, BattleInput input);

    // Prepares and starts the battle; battle data the core refuses fails here, and so does a
    // scripted battle, which needs its scenario to run.
    Status start();
    // One run of the flow's job.
    void step();
    bool ended() const { return m_core.Statu() == BattleCoreEnums::BattleStatu::END; }
    // start, then steps until the end.
    Expected<HeadlessResult> run();
    HeadlessResult result() const;

    BattleContext& context() { return m_ctx; }
    BattleCore& core() { return m_core; }
    BattleDigest& digest() { return m_digest; }
    // Whether each step is added to the digest (on by default; the result's step count and digest
    // then stay as they were when it was switched off).
    void setDigesting(bool on) { m_digesting = on; }
    uint64_t stepCount() const { return m_steps; }

    // The run stops at the end by itself (it asks the core after each step); the wave change waits
    // for the end of the step that asked for it; the shows play without a screen.
    void onBattleEnd(BattleCoreEnums::AttackStatu result) override;
    void onNextWaveBattle() override;
    std::unique_ptr<IBattleShow> makeShow(BattleCore& core, int32_t teamIndex,
                                          BattleCoreEnums::BattleActionType type) override;

private:
    Status loadModels();
    void changeWave();

    BattleContext m_ctx;
    BattleCore m_core;
    BattleDigest m_digest;
    int32_t m_lastSecond = 0;
    bool m_digesting = true;
    uint64_t m_steps = 0;
    bool m_nextWave = false;
};

// Reads the battle (see BattleInput), finds its map's layout and checks the data against the
// tables and the layout; nothing is built for data that is refused. `showsMoveLogic` as
// BattleSettings has it (the client's rule when true).
Expected<std::unique_ptr<HeadlessBattle>> loadHeadlessBattle(std::shared_ptr<const BattleTables> tables,
                                                             const BattleLayouts& layouts, std::string_view battleJson,
                                                             bool showsMoveLogic = false);

// loadHeadlessBattle, then the battle run to its end.
Expected<HeadlessResult> runHeadlessBattle(std::shared_ptr<const BattleTables> tables, const BattleLayouts& layouts,
                                           std::string_view battleJson, bool showsMoveLogic = false);

} // namespace kt
