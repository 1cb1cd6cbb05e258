#pragma once
// How buffs combine, last and end, as the buff tables hold them.
#include <cstdint>

namespace kt {

class BuffDefine {
public:
    // Combining with a buff already present.
    static constexpr int32_t BUFF_COMBINTYPE_ADD = 1;
    static constexpr int32_t BUFF_COMBINTYPE_NODUP = 2;
    static constexpr int32_t BUFF_COMBINTYPE_REPLACE = 3;
    static constexpr int32_t BUFF_COMBINTYPE_DURATIONADD = 4;
    static constexpr int32_t BUFF_COMBINTYPE_LEVEL_ADD = 5;
    static constexpr int32_t BUFF_COMBINTYPE_TIMEMAX = 6;

    // Kind.
    static constexpr int32_t BUFF_TYPE_BUFF = 1;
    static constexpr int32_t BUFF_TYPE_DEBUFF = 2;
    static constexpr int32_t BUFF_TYPE_CANFORCECLEAR = 1;

    // Duration.
    static constexpr int32_t BUFF_DURATION_TYPE_TIME = 1;
    static constexpr int32_t BUFF_DURATION_TYPE_TIME_CONTENT = 2;
    static constexpr int32_t BUFF_DURATION_TYPE_ONCE = 3;

    // End.
    static constexpr int32_t BUFF_DESTROY_TYPE_DESTROY = 1;
    static constexpr int32_t BUFF_DESTROY_TYPE_UNUDESTROY = 2;
};

} // namespace kt
