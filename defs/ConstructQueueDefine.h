#pragma once
// Kinds of work in the city's work queues and the ways to speed a piece of work up.
#include <cstdint>

namespace kt {

class ConstructQueueDefine {
public:
    // What a queue entry works on.
    enum class ConstructType : int32_t {
        BUILD = 1,
        TASK = 2,
        SCENE = 3,
    };

    // How a speed-up is paid.
    enum class ConstructSpeedUpMothod : int32_t {
        IMMIDIATELY = 1,
        FREETIME = 2,
        USEITEM = 3,
        BUYANDUSEITEM = 4,
    };
};

} // namespace kt
