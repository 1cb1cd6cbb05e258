#pragma once
// Two values of the main line.
#include <cstdint>

namespace kt::Module {

class MainLineDefine {
public:
    static constexpr int32_t WAIT_NEXT_TIME = 20;
    static constexpr int32_t MAX_DISPLAY_NUM = 20;
};

} // namespace kt::Module
