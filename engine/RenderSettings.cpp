/*
 * Keeps fog, ambient light and light maps in one process-wide Settings object that the static
 * getters and setters of two classes share. A fog or ambient setter stores its value and then
 * records the whole group it belongs to, so one record line describes the state without the
 * earlier ones. Nothing is drawn: the values are there to be read back, and the records show what
 * was asked for.
 */
#include "engine/RenderSettings.h"

#include "engine/GameObject.h"
#include "engine/VisualRecorder.h"

#include <fmt/format.h>

namespace kt::engine {
namespace {

// The initial values here are also what RenderSettings::reset restores, so changing one changes
// both the start state and the state after a reset.
struct Settings {
    bool fog = false;
    FogMode mode = FogMode::ExponentialSquared;
    Color fogColor{0.5f, 0.5f, 0.5f, 1.0f};
    float fogStart = 0.0f;
    float fogEnd = 300.0f;
    float fogDensity = 0.01f;
    Color ambient{0.212f, 0.227f, 0.259f, 1.0f};
    float ambientIntensity = 1.0f;
    std::vector<LightmapData> lightmaps;
    LightmapsMode lightmapsMode = LightmapsMode::NonDirectional;
};

Settings& renderSettings() {
    static Settings s;
    return s;
}

// Runs after the new value is stored, as it reads the shared state. It writes a line for each
// setter call, even when the value did not change; the mode appears as its number, 3 for
// ExponentialSquared.
void recordFog() {
    const Settings& s = renderSettings();
    VisualRecorder::record("render.fog", nullptr,
                           fmt::format("{} mode {} colour ({}, {}, {}, {}) {} to {} density {}", s.fog ? "on" : "off",
                                       static_cast<int32_t>(s.mode), s.fogColor.r, s.fogColor.g, s.fogColor.b,
                                       s.fogColor.a, s.fogStart, s.fogEnd, s.fogDensity));
}

void recordAmbient() {
    const Settings& s = renderSettings();
    VisualRecorder::record("render.ambient", nullptr,
                           fmt::format("({}, {}, {}, {}) intensity {}", s.ambient.r, s.ambient.g, s.ambient.b,
                                       s.ambient.a, s.ambientIntensity));
}

} // namespace

bool RenderSettings::fog() {
    return renderSettings().fog;
}
void RenderSettings::setFog(bool on) {
    renderSettings().fog = on;
    recordFog();
}
FogMode RenderSettings::fogMode() {
    return renderSettings().mode;
}
void RenderSettings::setFogMode(FogMode mode) {
    renderSettings().mode = mode;
    recordFog();
}
Color RenderSettings::fogColor() {
    return renderSettings().fogColor;
}
void RenderSettings::setFogColor(Color c) {
    renderSettings().fogColor = c;
    recordFog();
}
float RenderSettings::fogStartDistance() {
    return renderSettings().fogStart;
}
void RenderSettings::setFogStartDistance(float d) {
    renderSettings().fogStart = d;
    recordFog();
}
float RenderSettings::fogEndDistance() {
    return renderSettings().fogEnd;
}
void RenderSettings::setFogEndDistance(float d) {
    renderSettings().fogEnd = d;
    recordFog();
}
float RenderSettings::fogDensity() {
    return renderSettings().fogDensity;
}
void RenderSettings::setFogDensity(float d) {
    renderSettings().fogDensity = d;
    recordFog();
}
Color RenderSettings::ambientLight() {
    return renderSettings().ambient;
}
void RenderSettings::setAmbientLight(Color c) {
    renderSettings().ambient = c;
    recordAmbient();
}
float RenderSettings::ambientIntensity() {
    return renderSettings().ambientIntensity;
}
void RenderSettings::setAmbientIntensity(float i) {
    renderSettings().ambientIntensity = i;
    recordAmbient();
}

void RenderSettings::reset() {
    // Replaces the whole object, so the light maps and their mode go too, and the textures held
    // there are released. No record is written.
    renderSettings() = Settings{};
}

// The reference is to the live list: a later setLightmaps or reset changes what the caller sees
// and ends the validity of references to its entries.
const std::vector<LightmapData>& LightmapSettings::lightmaps() {
    return renderSettings().lightmaps;
}

void LightmapSettings::setLightmaps(std::vector<LightmapData> maps) {
    renderSettings().lightmaps = std::move(maps);
    std::string names;
    // Reads the stored list because maps has been moved from. An entry without a texture is
    // written as "-" to keep its place: textures a and b around an empty entry give "a - b".
    for (const LightmapData& d : renderSettings().lightmaps) {
        names += names.empty() ? "" : " ";
        names += d.lightmapColor ? d.lightmapColor->assetPath() : std::string("-");
    }
    VisualRecorder::record("render.lightmaps", nullptr, names);
}

LightmapsMode LightmapSettings::lightmapsMode() {
    return renderSettings().lightmapsMode;
}

void LightmapSettings::setLightmapsMode(LightmapsMode mode) {
    renderSettings().lightmapsMode = mode;
}

void LightmapSettings::reset() {
    // Clears just the light map part of the shared state; fog and ambient light keep their values.
    renderSettings().lightmaps.clear();
    renderSettings().lightmapsMode = LightmapsMode::NonDirectional;
}

void StaticBatchingUtility::Combine(GameObject* root) {
    VisualRecorder::record("render.batch", root, {});
}

} // namespace kt::engine
