#pragma once
// Battle numbers: one queued request to show a number or word over a battle unit, and what the
// floating texts need of a unit.
#include "engine/GameObject.h"
#include "engine/Math.h"

#include <cstdint>
#include <vector>

namespace kt {

class BattleFly {
public:
    enum class BattleFlyType : int32_t { Damage = 1, Buff = 2, Custom = 3, EFFECT = 4 };
    enum class BattleFlyCustomType : int32_t { MUTIL_ATTACK = 1, BUFF_RAND_DURATION = 2 };

    engine::Vector3 targetpos;
    BattleFlyType type = BattleFlyType::Damage;
    // By type: Damage {kind, change, from the lord}; Buff {buff id, over the target};
    // EFFECT {effect type, over the target}; Custom {custom type, number}.
    std::vector<int64_t> args;
};

// A battle unit as the numbers see it: its model's object (none while the model is not loaded)
// and the anchor above the model where labels appear.
class IBattleFlyUnit {
public:
    virtual ~IBattleFlyUnit() = default;
    virtual engine::GameObject* modelObject() const = 0;
    virtual engine::Transform* billboard() const = 0;
};

} // namespace kt
