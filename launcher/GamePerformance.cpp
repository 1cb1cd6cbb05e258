/*
 * Picks a graphics level for the device and writes what it implies to the engine settings.
 * firstLevel proposes a level from platform, density and memory; setLevel applies one, and its
 * start-up call stores the screen size from which later calls scale, so it has to come before
 * them. The shared instance keeps the particle limit of the last setLevel call, and
 * restrictParticles follows it.
 */
#include "launcher/GamePerformance.h"

#include "core/ServiceCatalog.h"
#include "core/log/LoggerHelper.h"
#include "engine/Application.h"
#include "engine/DeviceSettings.h"
#include "engine/Particles.h"
#include "engine/PlayerPrefs.h"
#include "engine/SystemInfo.h"
#include "engine/ui/UISystem.h"

#include <cmath>
#include <vector>

namespace kt {

namespace {

// The scene's answer to a level change is a hook like those of the hook structs.
[[maybe_unused]] const bool g_listed = ServiceCatalog::addMember(
    "kt::GamePerformance", "OnPerformanceChangeCall",
    [] { return static_cast<bool>(GamePerformance::Instance().OnPerformanceChangeCall); },
    &GamePerformance::Instance().OnPerformanceChangeCall);

struct LevelSettings {
    bool particleLimit;
    int shaderLod;
    int quality;
    float resolutionScale;
};

// A level other than 1 or 2 gets the full settings, so 3 and 10 give the same row.
LevelSettings settingsOf(int level) {
    switch (level) {
    case 1:
        return {true, 200, 0, 0.7f};
    case 2:
        return {true, 300, 1, 0.8f};
    default:
        return {false, 900, 1, 1.0f};
    }
}

} // namespace

GamePerformance& GamePerformance::Instance() {
    static GamePerformance instance;
    return instance;
}

int GamePerformance::firstLevel() {
    switch (engine::Application::platform()) {
    case engine::RuntimePlatform::Android:
        // Density decides before memory is looked at: 280 dpi gives 1 however much memory there
        // is, while 320 dpi with a memory size of 800 gives 2.
        if (engine::ui::Screen::dpi() < 300.0f) {
            return 1;
        }
        return engine::SystemInfo::systemMemorySize() < 900 ? 2 : MAX_LEVEL;
    case engine::RuntimePlatform::IPhonePlayer:
        return engine::SystemInfo::systemMemorySize() <= 512 ? 1 : MAX_LEVEL;
    default:
        return MAX_LEVEL;
    }
}

void GamePerformance::setLevel(int level, bool isinit) {
    engine::DeviceSettings::setTargetFrameRate(30);
    m_Level = level;
    if (isinit) {
        m_defaultResolution = Resolution{engine::ui::Screen::width(), engine::ui::Screen::height(), 60};
        // The player's stored switch overrides the level passed in, at start-up only.
        if (engine::PlayerPrefs::GetInt(PerformanceKey, 0) == 1) {
            m_Level = 1;
        }
    }
    const LevelSettings s = settingsOf(m_Level);
    IsUseSceneEffect = true;
    IsPatricelRestrict = s.particleLimit;
    // m_LastLevel starts at 0, so a first call with 1, 2 or 10 gets through; repeating a level
    // leaves the device settings alone.
    if (m_Level != m_LastLevel) {
        m_LastLevel = m_Level;
        engine::DeviceSettings::setGlobalMaximumLOD(s.shaderLod);
        engine::DeviceSettings::SetQualityLevel(s.quality);
        const Resolution& r = m_defaultResolution;
        if (engine::Application::platform() == engine::RuntimePlatform::Android && r.height > 600 && r.width > 600) {
            // Single precision, as the device computes it: 640 / 1080 x 1080 stays 640.
            float scale = s.resolutionScale;
            // At 1920 x 1080 on level 1 the row asks for 0.7, but 640 / 1080 is about 0.593 and
            // wins, giving 1138 x 640. At a height of 620 the 0.7 stands and gives 434.
            if (r.height > 640) {
                scale = std::min(scale, 640.0f / static_cast<float>(r.height));
            }
            const int w = static_cast<int>(std::ceil(scale * static_cast<float>(r.width)));
            const int h = static_cast<int>(std::ceil(scale * static_cast<float>(r.height)));
            engine::DeviceSettings::setFullScreen(true);
            engine::ui::Screen::setSize(w, h);
        }
        LoggerHelper::InfoF("performance level {}", m_Level);
    }
    // Runs even when the level is the same as before, but not during the start-up call.
    if (!isinit && OnPerformanceChangeCall) {
        OnPerformanceChangeCall();
    }
}

void GamePerformance::restrictParticles(engine::GameObject* effect) const {
    if (!IsPatricelRestrict || !effect) {
        return;
    }
    std::vector<engine::ParticleSystem*> systems;
    effect->GetComponentsInChildren(systems, false);
    for (engine::ParticleSystem* ps : systems) {
        ps->maxParticles = LOW_LEVEL_PARTICLE_NUM;
    }
}

void GamePerformance::resetForTests() {
    // The scene's answer to a change stays: the composition installed it once for the process.
    IsUseSceneEffect = true;
    IsPatricelRestrict = false;
    m_Level = MAX_LEVEL;
    m_LastLevel = 0;
    m_defaultResolution = Resolution{};
}

} // namespace kt
