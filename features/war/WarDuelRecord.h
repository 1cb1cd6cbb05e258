#pragma once
// One duel of a war battle as the guild war's and the league war's duel lists keep it: the round,
// both players, whether the attacker won (1), and the replay to ask for.
#include "protocol/records.h"

#include <cstdint>

namespace kt {

struct WarDuelRecordVo {
    int32_t p_round = 0;
    qz_net::display_role p_attack;
    qz_net::display_role p_defense;
    int32_t p_attack_result = 0;
    int64_t p_videoid = 0;

    // From either war's duel message; they carry the same fields.
    template <class Msg> void initData(const Msg& msg) {
        p_round = msg.round;
        p_attack = msg.attack;
        p_defense = msg.defense;
        p_attack_result = msg.attack_result;
        p_videoid = msg.videoid;
    }
};

} // namespace kt
