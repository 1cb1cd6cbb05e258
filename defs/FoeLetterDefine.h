#pragma once
// Notices of attacks by other players, by what was attacked.
#include <cstdint>

namespace kt {

class FoeLetterDefine {
public:
    enum class FoeLetterType : int32_t {
        FROMMINE = 1,
        ESCORT = 2,
        TREASURE = 3,
    };
};

} // namespace kt
