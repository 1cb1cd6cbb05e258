#pragma once
// The tower climb: how many entries and cells its window shows.
#include <cstdint>

namespace kt {

class PataDefine {
public:
    static constexpr int32_t PATASHOWNUM = 7;
    static constexpr int32_t PATACELLSHOWNUM = 3;
};

} // namespace kt
