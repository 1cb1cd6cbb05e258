/*
 * Keeps the state of particle systems and trails, and moves it to and from JSON under the same
 * keys in both directions. Play, Stop and Clear go to VisualRecorder, while loading sets the
 * fields directly and records nothing. Loading a saved object therefore restores its state without
 * counting as a visual call.
 */
#include "engine/Particles.h"

#include "engine/VisualRecorder.h"

namespace kt::engine {
namespace {

// The fallback serves both a missing key and, through asDouble, a value it cannot read as a
// number.
float number(const JsonValue& p, std::string_view key, float fallback) {
    const JsonValue* v = p.get(key);
    return v ? static_cast<float>(v->asDouble(fallback)) : fallback;
}

} // namespace

// Recorded on each call, even when the system is already playing.
void ParticleSystem::Play() {
    m_playing = true;
    VisualRecorder::record("particles.play", this, {});
}

void ParticleSystem::Stop() {
    m_playing = false;
    VisualRecorder::record("particles.stop", this, {});
}

void ParticleSystem::loadProperties(const JsonValue& p) {
    // These four go back to 1 when their key is missing. The cap, the playing state and the colour
    // below keep their present value instead.
    startSpeedMultiplier = number(p, "startSpeed", 1.0f);
    startSizeMultiplier = number(p, "startSize", 1.0f);
    gravityModifierMultiplier = number(p, "gravity", 1.0f);
    simulationSpeed = number(p, "simulationSpeed", 1.0f);
    if (const JsonValue* v = p.get("maxParticles")) {
        maxParticles = static_cast<int32_t>(v->asInt(1000));
    }
    if (const JsonValue* v = p.get("playing")) {
        m_playing = v->asBool(true);
    }
    // Only an array of exactly four entries is taken, so the at() calls below stay in range;
    // anything else leaves the colour alone.
    if (const JsonValue* c = p.get("startColor"); c && c->isArray() && c->size() == 4) {
        startColor = {static_cast<float>(c->at(0)->asDouble(1.0)), static_cast<float>(c->at(1)->asDouble(1.0)),
                      static_cast<float>(c->at(2)->asDouble(1.0)), static_cast<float>(c->at(3)->asDouble(1.0))};
    }
}

void ParticleSystem::saveProperties(JsonValue& p) const {
    p.set("startSpeed", static_cast<double>(startSpeedMultiplier));
    p.set("startSize", static_cast<double>(startSizeMultiplier));
    p.set("gravity", static_cast<double>(gravityModifierMultiplier));
    p.set("simulationSpeed", static_cast<double>(simulationSpeed));
    p.set("maxParticles", static_cast<int64_t>(maxParticles));
    p.set("playing", m_playing);
    JsonValue c = JsonValue::array();
    // The order r, g, b, a has to match the indices that loadProperties reads.
    for (float v : {startColor.r, startColor.g, startColor.b, startColor.a}) {
        c.push(static_cast<double>(v));
    }
    p.set("startColor", std::move(c));
}

// There is no trail geometry to drop, so the record is the whole effect.
void TrailRenderer::Clear() {
    VisualRecorder::record("trail.clear", this, {});
}

// Unlike the particle cap, both widths return to 1 when their key is missing.
void TrailRenderer::loadProperties(const JsonValue& p) {
    startWidth = number(p, "startWidth", 1.0f);
    endWidth = number(p, "endWidth", 1.0f);
}

void TrailRenderer::saveProperties(JsonValue& p) const {
    p.set("startWidth", static_cast<double>(startWidth));
    p.set("endWidth", static_cast<double>(endWidth));
}

} // namespace kt::engine
