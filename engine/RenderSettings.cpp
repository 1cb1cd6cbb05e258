#include "engine/RenderSettings.h"

#include "engine/GameObject.h"
#include "engine/VisualRecorder.h"

#include <fmt/format.h>

namespace kt::engine {
namespace {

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

Settings& st() {
    static Settings s;
    return s;
}

void recordFog() {
    const Settings& s = st();
    VisualRecorder::record("render.fog", nullptr,
                           fmt::format("{} mode {} colour ({}, {}, {}, {}) {} to {} density {}", s.fog ? "on" : "off",
                                       static_cast<int32_t>(s.mode), s.fogColor.r, s.fogColor.g, s.fogColor.b,
                                       s.fogColor.a, s.fogStart, s.fogEnd, s.fogDensity));
}

void recordAmbient() {
    const Settings& s = st();
    VisualRecorder::record("render.ambient", nullptr,
                           fmt::format("({}, {}, {}, {}) intensity {}", s.ambient.r, s.ambient.g, s.ambient.b,
                                       s.ambient.a, s.ambientIntensity));
}

} // namespace

bool RenderSettings::fog() {
    return st().fog;
}
void RenderSettings::setFog(bool on) {
    st().fog = on;
    recordFog();
}
FogMode RenderSettings::fogMode() {
    return st().mode;
}
void RenderSettings::setFogMode(FogMode mode) {
    st().mode = mode;
    recordFog();
}
Color RenderSettings::fogColor() {
    return st().fogColor;
}
void RenderSettings::setFogColor(Color c) {
    st().fogColor = c;
    recordFog();
}
float RenderSettings::fogStartDistance() {
    return st().fogStart;
}
void RenderSettings::setFogStartDistance(float d) {
    st().fogStart = d;
    recordFog();
}
float RenderSettings::fogEndDistance() {
    return st().fogEnd;
}
void RenderSettings::setFogEndDistance(float d) {
    st().fogEnd = d;
    recordFog();
}
float RenderSettings::fogDensity() {
    return st().fogDensity;
}
void RenderSettings::setFogDensity(float d) {
    st().fogDensity = d;
    recordFog();
}
Color RenderSettings::ambientLight() {
    return st().ambient;
}
void RenderSettings::setAmbientLight(Color c) {
    st().ambient = c;
    recordAmbient();
}
float RenderSettings::ambientIntensity() {
    return st().ambientIntensity;
}
void RenderSettings::setAmbientIntensity(float i) {
    st().ambientIntensity = i;
    recordAmbient();
}

void RenderSettings::reset() {
    st() = Settings{};
}

const std::vector<LightmapData>& LightmapSettings::lightmaps() {
    return st().lightmaps;
}

void LightmapSettings::setLightmaps(std::vector<LightmapData> maps) {
    st().lightmaps = std::move(maps);
    std::string names;
    for (const LightmapData& d : st().lightmaps) {
        names += names.empty() ? "" : " ";
        names += d.lightmapColor ? d.lightmapColor->assetPath() : std::string("-");
    }
    VisualRecorder::record("render.lightmaps", nullptr, names);
}

LightmapsMode LightmapSettings::lightmapsMode() {
    return st().lightmapsMode;
}

void LightmapSettings::setLightmapsMode(LightmapsMode mode) {
    st().lightmapsMode = mode;
}

void LightmapSettings::reset() {
    st().lightmaps.clear();
    st().lightmapsMode = LightmapsMode::NonDirectional;
}

void StaticBatchingUtility::Combine(GameObject* root) {
    VisualRecorder::record("render.batch", root, {});
}

} // namespace kt::engine
