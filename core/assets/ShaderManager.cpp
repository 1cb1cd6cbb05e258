/*
 * Requests the listed shaders and the fonts from the asset manager and keeps what its callbacks
 * deliver in two singleton caches. An AssetManager must exist before InitShaders or InitFonts
 * runs; without one they log and return, and can be called again. Until a shader is delivered,
 * getShader answers with the built-in one.
 */
#include "core/assets/ShaderManager.h"

#include "core/assets/AssetManager.h"
#include "core/assets/PathManager.h"
#include "core/log/LoggerHelper.h"

namespace kt {

// Each name is both the key for getShader and the input to getShaderPath.
const std::vector<std::string>& ShaderManager::preLoadShaderList() {
    static const std::vector<std::string> list = {"character/character_reflectrim",
                                                  "character/character_fade",
                                                  "character/character_hurt",
                                                  "character/out_line",
                                                  SHADER_UI_BLUR,
                                                  SHADER_UI_GRAY,
                                                  SHADER_UI_ETC,
                                                  SHADER_UI_ETC_1,
                                                  SHADER_UI_ETC_2,
                                                  SHADER_UI_ETC_3};
    return list;
}

ShaderManager& ShaderManager::Instance() {
    static ShaderManager m;
    return m;
}

void ShaderManager::InitShaders() {
    // Looks at deliveries, not requests: after an attempt that delivered nothing, a later call
    // asks again.
    if (!mShaderCache.empty()) {
        return;
    }
    AssetManager* am = AssetManager::Instance();
    if (!am) {
        LoggerHelper::Error("ShaderManager: no asset manager");
        return;
    }
    for (const std::string& name : preLoadShaderList()) {
        am->getResource(
            PathManager::getShaderPath(name),
            [this, name](const AssetObject& obj) {
                // The first delivery of a name stays; a second one is the same asset.
                mShaderCache.emplace(name, obj.as<engine::Shader>());
            },
            nullptr, false);
    }
}

engine::Shader* ShaderManager::getShader(std::string_view name) const {
    auto it = mShaderCache.find(std::string(name));
    if (it == mShaderCache.end()) {
        // Also the answer before delivery, so a caller that keeps this pointer does not pick up
        // the real shader later.
        return engine::Shader::Find("Unlit/Texture");
    }
    return it->second.get();
}

FontManager& FontManager::Instance() {
    static FontManager m;
    return m;
}

void FontManager::InitFonts() {
    if (!mFontCache.empty()) {
        return;
    }
    AssetManager* am = AssetManager::Instance();
    if (!am) {
        LoggerHelper::Error("FontManager: no asset manager");
        return;
    }
    am->getResources(
        m_names,
        [this](const std::vector<AssetObject>& objs) {
            // Failed casts are stored too, so positions follow those in objs.
            for (auto& o : objs) {
                mFontCache.push_back(o.as<engine::Font>());
            }
        },
        nullptr, false);
}

} // namespace kt
