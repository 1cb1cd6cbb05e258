#pragma once
// Particle systems and trails, as far as code scales them; nothing is simulated.
#include "engine/GameObject.h"
#include "engine/Json.h"

namespace kt::engine {

class ParticleSystem : public Component {
public:
    float startSpeedMultiplier = 1.0f;
    float startSizeMultiplier = 1.0f;
    float gravityModifierMultiplier = 1.0f;
    // The most particles alive at once.
    int maxParticles = 1000;

    // Prefabs and copies.
    std::string_view typeName() const override { return "ParticleSystem"; }
    void loadProperties(const JsonValue& p) override {
        startSpeedMultiplier = static_cast<float>(p.get("startSpeed") ? p.get("startSpeed")->asDouble(1.0) : 1.0);
        startSizeMultiplier = static_cast<float>(p.get("startSize") ? p.get("startSize")->asDouble(1.0) : 1.0);
        gravityModifierMultiplier = static_cast<float>(p.get("gravity") ? p.get("gravity")->asDouble(1.0) : 1.0);
        maxParticles = p.get("maxParticles") ? static_cast<int>(p.get("maxParticles")->asInt(1000)) : 1000;
    }
    void saveProperties(JsonValue& p) const override {
        p.set("startSpeed", static_cast<double>(startSpeedMultiplier));
        p.set("startSize", static_cast<double>(startSizeMultiplier));
        p.set("gravity", static_cast<double>(gravityModifierMultiplier));
        p.set("maxParticles", maxParticles);
    }
};

class TrailRenderer : public Component {
public:
    float startWidth = 1.0f;
    float endWidth = 1.0f;

    std::string_view typeName() const override { return "TrailRenderer"; }
    void loadProperties(const JsonValue& p) override {
        startWidth = static_cast<float>(p.get("startWidth") ? p.get("startWidth")->asDouble(1.0) : 1.0);
        endWidth = static_cast<float>(p.get("endWidth") ? p.get("endWidth")->asDouble(1.0) : 1.0);
    }
    void saveProperties(JsonValue& p) const override {
        p.set("startWidth", static_cast<double>(startWidth));
        p.set("endWidth", static_cast<double>(endWidth));
    }
};

} // namespace kt::engine
