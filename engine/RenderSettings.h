#pragma once
// The scene-wide look headless: fog, ambient light and the light maps are real state that code
// sets and reads back; static batching only records what was combined. Every change of the
// settings is recorded ("render.fog", "render.ambient", "render.lightmaps", "render.batch").
#include "engine/Asset.h"
#include "engine/Math.h"

#include <cstdint>
#include <vector>

namespace kt::engine {

class GameObject;

enum class FogMode : int32_t { Linear = 1, Exponential = 2, ExponentialSquared = 3 };

class RenderSettings {
public:
    static bool fog();
    static void setFog(bool on);
    static FogMode fogMode();
    static void setFogMode(FogMode mode);
    static Color fogColor();
    static void setFogColor(Color c);
    static float fogStartDistance();
    static void setFogStartDistance(float d);
    static float fogEndDistance();
    static void setFogEndDistance(float d);
    static float fogDensity();
    static void setFogDensity(float d);
    static Color ambientLight();
    static void setAmbientLight(Color c);
    static float ambientIntensity();
    static void setAmbientIntensity(float i);
    // The engine's start values (engine reset).
    static void reset();
};

// One light map of a scene: its colour texture (none for an empty entry).
struct LightmapData {
    AssetRef<Texture2D> lightmapColor;
};

enum class LightmapsMode : int32_t { NonDirectional = 0, CombinedDirectional = 1 };

class LightmapSettings {
public:
    static const std::vector<LightmapData>& lightmaps();
    // The settings hold the textures loaded while they are installed.
    static void setLightmaps(std::vector<LightmapData> maps);
    static LightmapsMode lightmapsMode();
    static void setLightmapsMode(LightmapsMode mode);
    static void reset();
};

class StaticBatchingUtility {
public:
    // Combines the static meshes under `root` (recorded; nothing is drawn headless).
    static void Combine(GameObject* root);
};

} // namespace kt::engine
