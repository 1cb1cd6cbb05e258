#pragma once
// The launcher's language choice, made before any table or window exists: the saved choice, or
// else the device's language (then not saved). The current language is also AppConfig::Language,
// which decides the per-language configuration file and the shaping of MESSAGE texts.
#include "core/config/AppConfig.h"

#include <string>

namespace kt {

class GameLanguageInternal {
public:
    static GameLanguageInternal& Instance();

    static constexpr const char* LanguageSettingKey = "LanguageSettingKey";
    // Language detection; while it is off, init leaves the language as it is.
    bool isOpen = true;

    ELanguage current() const { return m_currentLan; }
    void init();
    // Makes `lan` current and saves it, also when it is current already.
    void forceSetLan(ELanguage lan);
    // "en", "ar", ... "ma" (Indonesian "in"); any other value "en".
    static std::string getLanShort(ELanguage lan);
    // The device's language as the engine reports it, refined on Android by the locale's code.
    static std::string getSystemLanguage();

    // English again and detection on (tests).
    void resetForTests();

private:
    GameLanguageInternal() = default;
    ELanguage m_currentLan = ELanguage::EN;
};

} // namespace kt
