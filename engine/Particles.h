#pragma once
// Particle systems and trails as state: nothing is simulated, but whether a system plays, its
// speed, size and gravity multipliers, its particle cap, start colour and simulation speed are
// real, and every play, stop and clear is recorded.
#include "engine/GameObject.h"
#include "engine/Json.h"

#include <cstdint>

namespace kt::engine {

class ParticleSystem : public Component {
public:
    float startSpeedMultiplier = 1.0f;
    float startSizeMultiplier = 1.0f;
    float gravityModifierMultiplier = 1.0f;
    // How fast the system runs, 1 for its own pace.
    float simulationSpeed = 1.0f;
    int32_t maxParticles = 1000;
    Color startColor = Color::white();

    // A system plays from the start (as one set to play on wake does) until it is stopped.
    bool isPlaying() const { return m_playing; }
    void Play();
    void Stop();

    // Prefabs and copies.
    std::string_view typeName() const override { return "ParticleSystem"; }
    void loadProperties(const JsonValue& p) override;
    void saveProperties(JsonValue& p) const override;

private:
    bool m_playing = true;
};

class TrailRenderer : public Component {
public:
    float startWidth = 1.0f;
    float endWidth = 1.0f;

    // Drops the trail drawn so far (recorded).
    void Clear();

    std::string_view typeName() const override { return "TrailRenderer"; }
    void loadProperties(const JsonValue& p) override;
    void saveProperties(JsonValue& p) const override;
};

} // namespace kt::engine
