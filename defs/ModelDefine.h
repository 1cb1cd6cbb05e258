#pragma once
// The weapon slot name, model sizes and fashion parts.
#include <cstdint>
#include <string_view>

namespace kt {

class ModelDefine {
public:
    // The slot name of the weapon part, the part of attribute key 3008.
    static constexpr std::string_view PART_WUQI = "part_wq";

    enum class ModelShowRateType : int32_t {
        SMALL = 1,
        NORMAL = 2,
    };

    enum class ModelFashionType : int32_t {
        Christmas_Head = 300001,
        Christmas_Arm = 300002,
        King_Head = 300003,
        King_Arm = 300004,
    };
};

} // namespace kt
