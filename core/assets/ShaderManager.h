#pragma once
// Shaders and fonts loaded at game start and held for the whole process. Both are process
// singletons by design, not registry managers: reached through their Instance() only, and they
// survive restarts.
#include "engine/Asset.h"

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace kt {

class ShaderManager {
public:
    static constexpr const char* SHADER_UI_BLUR = "ui/MobileBlur";
    static constexpr const char* SHADER_UI_GRAY = "ui/BrenvoUnlitTransparentGrayColored";
    static constexpr const char* SHADER_UI_ETC = "ui/BrenvoUnlitTransparentColored";
    static constexpr const char* SHADER_UI_ETC_1 = "ui/BrenvoUnlitTransparentColored 1";
    static constexpr const char* SHADER_UI_ETC_2 = "ui/BrenvoUnlitTransparentColored 2";
    static constexpr const char* SHADER_UI_ETC_3 = "ui/BrenvoUnlitTransparentColored 3";
    static const std::vector<std::string>& preLoadShaderList();

    static ShaderManager& Instance();
    // Asks the asset manager for every listed shader, once: nothing when the cache holds an entry.
    void InitShaders();
    // The cached shader; for a name without an entry the built-in "Unlit/Texture". An entry whose
    // object was not a shader gives none.
    engine::Shader* getShader(std::string_view name) const;
    size_t cachedCount() const { return mShaderCache.size(); }
    // Empties the cache (tests).
    void reset() { mShaderCache.clear(); }

private:
    std::unordered_map<std::string, engine::AssetRef<engine::Shader>> mShaderCache;
};

class FontManager {
public:
    static constexpr const char* DefaultFontResourcePath = "Font/FZHJT.TTF";
    static constexpr const char* FontResouceJC = "Font/FZHJTJC.ttf";
    static constexpr const char* FontResoucePW = "Font/FZPW.ttf";

    static FontManager& Instance();
    const std::vector<std::string>& preLoadFontNameList() const { return m_names; }
    // Asks the asset manager for all three fonts in one request, once.
    void InitFonts();
    // In delivery order; an entry whose object was not a font is empty.
    const std::vector<engine::AssetRef<engine::Font>>& fonts() const { return mFontCache; }
    void reset() { mFontCache.clear(); }

private:
    std::vector<std::string> m_names = {DefaultFontResourcePath, FontResouceJC, FontResoucePW};
    std::vector<engine::AssetRef<engine::Font>> mFontCache;
};

} // namespace kt
