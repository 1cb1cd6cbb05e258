#pragma once
// What the world layer needs from the layers above it and from the later parts of its own
// subsystem, installed at set-up (kt::Services): the effects of models, and the facts about the
// installed application that the launcher reads at start-up.
#include "core/Services.h"
#include "world/effect/ModelEffect.h"

#include <cstdint>
#include <functional>

namespace kt {
class KetravoBehaviour;
}

namespace kt::World {

class BaseModel;

struct WorldServices {
    // An effect by id on a model (the model's own and its equipment's), and on its mount; none
    // when the effect cannot be made. `cached` says whether the effect may come from the pool.
    std::function<ModelEffectPtr(int32_t effectId, BaseModel* model, bool cached)> createEffectByModel;
    std::function<ModelEffectPtr(int32_t effectId, BaseModel* model, bool cached)> createRideEffectByModel;
    // The installed package's version code, read once at start-up (0 when it cannot be read).
    std::function<int32_t()> androidVersionCode;
};

using WorldHooks = Services<WorldServices>;

// The version code, 0 while no launcher installed it. Actions apply their play speed only above 26.
int32_t androidVersionCode();
// The behaviour alive for the whole run (the game-start behaviour once the launcher runs), on which
// the world's delayed calls and frame-stepped routines run.
KetravoBehaviour* gameStartBehaviour();

} // namespace kt::World
