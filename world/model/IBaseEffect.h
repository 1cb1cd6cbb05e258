#pragma once
// What a model needs of the pooled effects attached to it (its own, its equipment's and its
// mount's): play them at a scale, learn when they have loaded, show or hide them, rescale their
// particles and end them. The pooled effect (World::BaseEffect) implements it; the effect manager
// makes them through WorldServices, so the model needs nothing of the effect code itself.
#include <cstdint>
#include <functional>
#include <memory>

namespace kt::World {

class IBaseEffect {
public:
    virtual ~IBaseEffect() = default;
    virtual int32_t effectId() const = 0;
    // 0 to 100; 100 once the effect's assets are in.
    virtual int32_t loadPercent() const = 0;
    // Plays at `scale` and `speed`; `showCall` (may be empty) runs each time the effect shows.
    virtual void play(std::function<void()> showCall, float scale, float speed) = 0;
    virtual void setDisplay(bool show) = 0;
    // Rescales; with `isOnlyParticle` only the particle and trail sizes.
    virtual void resetScale(float scale, bool isOnlyParticle) = 0;
    virtual void endAndDispose() = 0;
};

using IBaseEffectPtr = std::shared_ptr<IBaseEffect>;

} // namespace kt::World
