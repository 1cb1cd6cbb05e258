#pragma once
// What the reward box previews ask of the features that own the boxes (the beat-boss activity,
// the score table, the dungeon), installed by each owner at set-up as Services<BoxRewardServices>,
// and the score-table records a sequence box is opened with. Until installed, a box reads as not
// taken and not takeable, and a request does nothing (logged once).
#include "core/Services.h"
#include "protocol/records.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace kt {

// One box of a score-table sequence: its id, the number it needs, and its rewards.
struct ScoreTableSeqnoBoxVo {
    int32_t p_id = 0;
    int32_t p_number = 0;
    std::vector<qz_net::rw> p_rewards;
};

// A score-table sequence, as far as its boxes need it.
struct ScoreTableSeqprotoVo {
    int32_t p_offer_no_number = 0;
    // Every hero or mount of the sequence is active for the player (the score table answers it).
    bool p_isActive = false;
};

struct BoxRewardServices {
    // Filled by activity.
    // The beat-boss activity's boxes by accumulated number.
    Hook<bool(int32_t number)> getBeatBossIsRecved;
    Hook<bool(int32_t number)> getBeatBossIsCanRecved;
    Hook<void(int32_t number)> send_k_g_boss_act_recv_reward_c2s;
    // Filled by score_table.
    // The score table's sequence boxes.
    Hook<bool(int32_t boxId)> getScoreTableSeqBoxRewardIsGot;
    Hook<bool(const ScoreTableSeqprotoVo& seq)> getScoreTableSeqIsActive;
    Hook<void(int32_t boxId)> send_score_table_recv_seq_number_box_c2s;
    // Filled by dungeon.
    // The dungeon's progress boxes.
    Hook<bool(int32_t boxId)> getBoxIsHadGet;
    Hook<bool(int32_t boxId)> getBoxIsCanGet;
    Hook<void(int32_t boxId)> send_dungeon_recv_box_c2s;
};

using BoxRewardHooks = Services<BoxRewardServices>;

} // namespace kt
