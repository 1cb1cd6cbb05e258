#pragma once
// What a model needs of the effects attached to it (its own, its equipment's and its mount's):
// play them at a scale, learn when they have loaded, show or hide them, rescale their particles
// and end them. The pooled effects implement it; the effect manager makes them through
// WorldServices (until it is installed a model shows no effects).
#include <cstdint>
#include <functional>
#include <memory>

namespace kt::World {

class ModelEffect {
public:
    virtual ~ModelEffect() = default;
    virtual int32_t effectId() const = 0;
    // 0 to 100; 100 once the effect's assets are in.
    virtual int32_t loadPercent() const = 0;
    // Plays at `scale` and `speed`; `onShow` (may be empty) runs when the effect shows.
    virtual void play(float scale, float speed, std::function<void()> onShow) = 0;
    virtual void setDisplay(bool show) = 0;
    // Rescales; with `particlesOnly` only the particle and trail sizes.
    virtual void resetScale(float scale, bool particlesOnly) = 0;
    virtual void endAndDispose() = 0;
};

using ModelEffectPtr = std::shared_ptr<ModelEffect>;

} // namespace kt::World
