#pragma once
// Objects and kinds of stage maps.
#include <cstdint>

namespace kt {

class FieldDefine {
public:
    enum class FieldObjectType : int32_t {
        MONSTER = 1,
        BOX = 2,
        TREASURE = 3,
    };

    enum class FieldType : int32_t {
        MAIN_FIELD = 1,
        SENCOND_FIELD = 2,
        TREASURE_FIELD = 3,
        TOWER = 4,
    };

    enum class HeadTargetType : int32_t {
        NULL_ = 0, // NULL, which the language reserves
        POINTER_TARGET = 1,
        RECOMMENT_TARGET = 2,
        ENEMY_TARGET = 3,
    };
};

} // namespace kt
