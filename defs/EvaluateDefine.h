#pragma once
// Like and dislike evaluations: the two thumb sprites and the two kinds. The row of the table
// like_hate_common_proto is an entry of the fixed-row list (tables/FixedRows.h).
#include <cstdint>
#include <string_view>

namespace kt {

class EvaluateDefine {
public:
    static constexpr std::string_view LIKE_SP_NAME = "dianzandamuzhi";
    static constexpr std::string_view HATE_SP_NAME = "dianzandamuzhi1";

    enum class LIKE_HATE_TYPE : int32_t {
        LIKE = 1,
        HATE = 2,
    };
};

} // namespace kt
