#pragma once
// The game language as table loading and the tables see it: the current language number, the
// start-up choice, and the short codes of the overlay files. The language service takes these
// over when it is set up; until then a plain value serves, English at start.
#include "core/Services.h"
#include "core/config/AppConfig.h"

#include <cstdint>

#include <functional>
#include <string>

namespace kt {

class TableLanguage {
public:
    TableLanguage() = delete;

    // The game's language number (ELanguage) as the integer the table code stores and compares.
    static constexpr int32_t lan(ELanguage l) { return static_cast<int32_t>(l); }
    static constexpr const char* SETTING_KEY = "LanguageSettingKey";

    static int32_t current();
    static bool isArabic() { return current() == lan(ELanguage::AR); }
    static void setLan(int32_t lan);
    static void init();
    static std::string systemLanguage();
    // "ar", "ko", ... "ma"; 13 gives "id" for data files and "in" otherwise; anything else "en".
    static std::string getLanShort(int32_t lan, bool isData);
};

// The language service's side of the above, installed as Services<TableLanguageServices> when it
// is set up.
// Filled by the core wiring.
struct TableLanguageServices {
    Hook<int32_t()> current;
    // Makes the language current and saves it in the device store.
    Hook<void(int32_t)> setLan;
    // The start-up choice, run once the main table files are in.
    Hook<void()> init;
    // The engine's system-language name, refined for the device.
    Hook<std::string()> systemLanguage;
};

} // namespace kt
