#pragma once
// Particle systems and trails, as far as code scales them; nothing is simulated.
#include "engine/GameObject.h"

namespace kt::engine {

class ParticleSystem : public Component {
public:
    float startSpeedMultiplier = 1.0f;
    float startSizeMultiplier = 1.0f;
    float gravityModifierMultiplier = 1.0f;
};

class TrailRenderer : public Component {
public:
    float startWidth = 1.0f;
    float endWidth = 1.0f;
};

} // namespace kt::engine
