#pragma once
// The score-table lottery: row keys of its cost table score_cost_proto for one draw and for ten
// draws, tip kinds and where its sequence window was opened from.
#include <cstdint>
#include <string_view>

namespace kt {

class ScoreTableDefine {
public:
    // Row keys of score_cost_proto.

    enum class SCORETABLE_TIP_TYPE : int32_t {
        TIMESBOXREWARD = 1,
        SEQREWARD = 2,
        SEQBOXREWARD = 3,
    };

    enum class SCORE_SEQ_OPEN_FROM_TYPE : int32_t {
        FROM_SCORETURN = 1,
        FROM_BAR = 2,
    };
};

} // namespace kt
