/*
 * Settles the launcher's language from the saved setting or the device, and mirrors it in
 * AppConfig::Language for code that reads the configuration.
 */
#include "launcher/GameLanguageInternal.h"

#include "core/lang/GameLanguageManager.h"
#include "core/tables/TableLanguage.h"
#include "engine/PlayerPrefs.h"

namespace kt {

GameLanguageInternal& GameLanguageInternal::Instance() {
    static GameLanguageInternal instance;
    return instance;
}

void GameLanguageInternal::init() {
    // With detection off, neither the saved setting nor the device is asked.
    if (!isOpen) {
        return;
    }
    if (engine::PlayerPrefs::HasKey(LanguageSettingKey)) {
        // A saved value outside the known languages is kept as it is; its files are the English ones.
        m_currentLan = static_cast<ELanguage>(
            engine::PlayerPrefs::GetInt(LanguageSettingKey, static_cast<int32_t>(ELanguage::EN)));
    } else {
        m_currentLan = GameLanguageManager::Instance().languageOfDevice();
    }
    AppConfig::Language = m_currentLan;
}

void GameLanguageInternal::forceSetLan(ELanguage lan) {
    if (lan != AppConfig::Language) {
        AppConfig::Language = lan;
        m_currentLan = lan;
    }
    // Saved outside the test above, so that a language taken from the device becomes a lasting
    // choice once it is forced; the next init then reads it from the setting.
    engine::PlayerPrefs::SetInt(LanguageSettingKey, static_cast<int32_t>(lan));
    engine::PlayerPrefs::Save();
}

std::string GameLanguageInternal::getLanShort(ELanguage lan) {
    return TableLanguage::getLanShort(static_cast<int32_t>(lan), false);
}

std::string GameLanguageInternal::getSystemLanguage() {
    return GameLanguageManager::Instance().getSystemLanguage();
}

// The saved setting is not removed, so a later init still finds it.
void GameLanguageInternal::resetForTests() {
    m_currentLan = ELanguage::EN;
    isOpen = true;
    AppConfig::Language = ELanguage::EN;
}

} // namespace kt
