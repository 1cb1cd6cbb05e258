#pragma once
// Treasures: server error codes, counts shown and rob battles. The rows of treasure_common_proto are
// entries of the fixed-row list (tables/FixedRows.h).
#include <cstdint>
#include <string_view>

namespace kt {

class GemDefine {
public:
    // Server error code: no treasure-outpost challenges left; the treasure feature then opens the purchase window of
    // challenges for the last challenged outpost, if any.
    static constexpr int32_t TREASURE_LEFT_COUNT_UNENOUGH = 11362;
    // Server error code: no robberies left; the treasure feature then opens the purchase window of robberies.
    static constexpr int32_t TREASURE_ROB_LEFT_COUNT_UNENOUGH = 11370;
    static constexpr int32_t TREASUREFIRSTNUM = 4;
    static constexpr int32_t TREASURESHOWNUM = 7;
    static constexpr int32_t TREASURECELLSHOWNUM = 3;
    static constexpr int32_t TREASURECELLBOTTOMSHOWNUM = 3;
    static constexpr int32_t TREASURESHOWBOTTOM2NUM = 6;

    enum class GemRobBattleType : int32_t {
        NULL_ = 0, // NULL, which the language reserves
        ROB = 1,
        REVENGE = 2,
        RECORD = 3,
        TREASUREOUTPOST = 4,
    };

    enum class GemRobResult : int32_t {
        WIN = 1,
        LOSE = 2,
    };

    enum class GemRobIsBattleBack : int32_t {
        BACK = 1,
        UNBACK = 0,
    };

    enum class GemTipUpdateType : int32_t {
        CANCOMPOSE = 1,
        HADRECORD = 2,
    };
};

} // namespace kt
