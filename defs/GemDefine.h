#pragma once
// Treasures: table row keys, server error codes, counts shown and rob battles.
#include <cstdint>
#include <string_view>

namespace kt {

class GemDefine {
public:
    // Row key of the free robbery count.
    static constexpr std::string_view FREE_ROB_PROTO_KEY = "1";
    // Row keys of treasure_common_proto.
    static constexpr std::string_view TREASURE_COMMON_PROTO_MAX_LEVEL_KEY = "4";
    static constexpr std::string_view TREASURE_COMMON_PROTO_COSTNUM_KEY = "5";
    static constexpr std::string_view TREASURE_COMMON_PROTO_PER_LEVEL_KEY = "6";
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
