#pragma once
// The score-table lottery: tip kinds and where its sequence window was opened from. The rows of its
// cost table score_cost_proto are entries of the fixed-row list (tables/FixedRows.h).
#include <cstdint>
#include <string_view>

namespace kt {

class ScoreTableDefine {
public:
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
