#pragma once
// City quests: internal and building quests and their states.
#include <cstdint>

namespace kt {

class CommonTaskDefine {
public:
    // Kinds of city quest.
    enum class TaskTypeDefine : int32_t {
        INTERNAL = 0,
        BUILDING = 1,
    };

    // State of a city quest.
    enum class Status : int32_t {
        CAN_NOT_ACCEPT = 0,
        HAS_ACCEPT = 1,
        HAS_FINISHED = 2,
        CAN_ACCEPT = 3,
    };
};

} // namespace kt
