#pragma once
// The current game language: chosen on a first start from the device's language, kept in the
// device key-value store, switched on the player's request, and asked by display code (Arabic?
// Chinese? dates in plain numbers? which short code in file names?).
#include "core/Services.h"
#include "core/config/AppConfig.h"

#include <cstdint>
#include <functional>
#include <string>

namespace kt {

// What the language service asks of the platform and the launcher, installed as
// Services<GameLanguageServices>: the default locale's ISO 639-2 code (the Android bridge; none
// while it is not there), and the launcher's language record update run after a first-start
// choice (by default the record takes the saved language).
// Filled by the platform wiring.
struct GameLanguageServices {
    Hook<std::string()> iso3Language;
    Hook<void()> launcherLanguageInit;
};

class GameLanguageManager {
public:
    using ELanguage = kt::ELanguage;
    // Called with the error text when a switch could not load any configuration file.
    using FailureCall = std::function<void(const std::string& error)>;

    // Created on first use; lives for the whole process, across game restarts.
    static GameLanguageManager& Instance();

    // The switch of the language choice; when off, init does nothing.
    static inline bool isOpen = true;
    static constexpr const char* LanguageSettingKey = "LanguageSettingKey";

    ELanguage Lan() const { return m_currentLan; }
    bool isArabic() const { return m_currentLan == ELanguage::AR; }
    bool isChineseLan() const { return m_currentLan == ELanguage::ZH_CN || m_currentLan == ELanguage::ZH_TW; }
    // Chinese and Korean write dates with plain numbers.
    bool isSpecialDateFormat() const;
    // Whether the device store holds a chosen language.
    bool isInit() const;

    // The first-start choice (run once the main table files are in): the saved language, or the
    // device's; a language the language table does not mark open becomes English. The result is
    // saved and handed to the launcher's language record.
    void init();
    // The engine's system-language name; on Android an "Unknown" is refined by the locale code.
    std::string getSystemLanguage() const;
    // Malay when the device locale's ISO 639-2 code starts with "may" or "msa", else English.
    ELanguage getUnknownLanguage() const;
    // The game language the device's language stands for (the unknown ones by getUnknownLanguage).
    ELanguage languageOfDevice() const;
    // Makes `lan` current and saves it in the device store.
    void setLan(ELanguage lan);
    // Changes with every switch to another language; caches of language texts compare it.
    uint64_t switches() const { return m_switches; }
    // The player's switch: the language is saved, then its configuration file is merged (the
    // English one when it cannot be had). `onSuccess` runs once that is done; if no file can be
    // had at all, `onFailure` runs with the error, so the caller never waits in vain.
    void switchLanguage(ELanguage lan, std::function<void()> onSuccess, FailureCall onFailure = {});

    // "ar", "ko" ... "ma"; Indonesian is "id" for data files and "in" otherwise; anything else "en".
    static std::string getLanShort(ELanguage lan, bool isData);
    static std::string getLanShort(int32_t lan, bool isData);
    // On Android the default locale's ISO 639-2 code; empty elsewhere.
    static std::string getISO3Language();
    // False only when SETTING/CONFIG_OF_MUTIL_LANGUAGE_OFF is exactly "1".
    static bool SupportMutilLan();

    // Back to English and the default services (tests).
    static void resetForTests();

private:
    GameLanguageManager();
    void resetConfig(ELanguage lan, std::function<void()> onDone, FailureCall onFailure);
    static std::string getConfigExtPath(ELanguage lan);

    ELanguage m_currentLan = ELanguage::EN;
    uint64_t m_switches = 0;
};

} // namespace kt
