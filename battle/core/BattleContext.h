#pragma once
// Everything one battle reads and draws from, handed to its core instead of global state: the
// tables, its map's layout, the battle data, how the battle is run, its own random generator, the
// display it feeds and the flow it tells. Two battles with two contexts share nothing but the
// read-only tables, so they can run one after another or on two threads.
#include "battle/core/BattleData.h"
#include "battle/core/BattleLayout.h"
#include "battle/core/BattleRandom.h"
#include "battle/core/BattleSink.h"
#include "battle/core/BattleSkillData.h"
#include "battle/core/BattleTables.h"
#include "battle/core/BattleTypes.h"

#include <memory>
#include <unordered_map>

namespace kt {

struct BattleSettings {
    BattleType battleType = BattleType::FEILD_1V1;
    ReplayType replayType = ReplayType::NULL_TYPE;
    bool isLookOnlyBattle = false;
    // The player's lord among the attackers of a three-against-one battle (0 for none).
    int64_t lordId = 0;
    // The client's rule: the shows between fights move the logic positions with the shown ones,
    // so the fight starts where the show ended. Off, logic positions stay where units were placed.
    bool showsMoveLogic = false;
    // The game's language is Arabic: a sheep given two models turns into the second.
    bool arabicLanguage = false;
};

class BattleContext {
public:
    // A headless context: the null display over the context's own deferred queue, and a flow that
    // plays the shows without a screen and is told nothing.
    BattleContext(std::shared_ptr<const BattleTables> tables, MapLayout layout, BattleData data,
                  BattleSettings settings);
    BattleContext(const BattleContext&) = delete;
    BattleContext& operator=(const BattleContext&) = delete;

    const BattleTables& tables() const { return *m_tables; }
    // The buff record of an id (empty for 0 or an id without a row), read from the tables once and
    // shared by every buff made from it.
    const std::shared_ptr<const SkillBuffData>& buffRecord(int32_t buffId) const;
    const MapLayout& layout() const { return m_layout; }
    BattleData& data() { return m_data; }
    const BattleData& data() const { return m_data; }
    const BattleSettings& settings() const { return m_settings; }
    bool isReplay() const { return m_settings.replayType != ReplayType::NULL_TYPE; }

    BattleRandom& random() { return m_random; }
    BattleDeferred& deferred() { return m_deferred; }
    // When set, the type of every effect the battle's factory makes is appended (tests of what a
    // battle carries; null by default).
    void setEffectTrace(std::vector<int32_t>* trace) { m_effectTrace = trace; }
    std::vector<int32_t>* effectTrace() const { return m_effectTrace; }
    IBattleDisplay& display() { return *m_display; }
    // Whether a display other than the headless one shows the battle: the headless one shows no
    // fly texts, and a step that would make many can skip the calls.
    bool watched() const { return m_display != &m_nullDisplay; }
    IBattleFlow& flow() { return *m_flow; }
    // Replace the display or the flow; none puts the headless one back. The caller keeps what it
    // passes alive for as long as the battle runs.
    void setDisplay(IBattleDisplay* display) { m_display = display ? display : &m_nullDisplay; }
    void setFlow(IBattleFlow* flow) { m_flow = flow ? flow : &m_headlessFlow; }

private:
    std::shared_ptr<const BattleTables> m_tables;
    MapLayout m_layout;
    BattleData m_data;
    BattleSettings m_settings;
    BattleRandom m_random;
    std::vector<int32_t>* m_effectTrace = nullptr;
    BattleDeferred m_deferred;
    NullBattleDisplay m_nullDisplay{m_deferred};
    NullBattleFlow m_headlessFlow;
    IBattleDisplay* m_display = &m_nullDisplay;
    IBattleFlow* m_flow = &m_headlessFlow;
};

} // namespace kt
