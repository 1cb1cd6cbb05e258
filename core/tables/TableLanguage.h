#pragma once
// The game language as table loading and the tables see it: the current language number, the
// start-up choice, and the short codes of the overlay files. The language service takes these
// over through a provider when it is set up; until then a plain value serves, English at start.
#include <cstdint>
#include <functional>
#include <string>

namespace kt {

class TableLanguage {
public:
    TableLanguage() = delete;

    enum ELanguage : int32_t {
        EN = 1,
        AR = 2,
        KO = 3,
        JA = 4,
        FR = 5,
        RU = 6,
        DE = 7,
        TR = 8,
        ES = 9,
        PT = 10,
        ZH_CN = 11,
        ZH_TW = 12,
        INA = 13,
        VN = 14,
        TH = 15,
        IT = 16,
        DU = 17,
        PO = 18,
        MA = 19
    };
    static constexpr const char* SETTING_KEY = "LanguageSettingKey";

    struct Provider {
        std::function<int32_t()> current;
        // Makes the language current and saves it in the device store.
        std::function<void(int32_t)> setLan;
        // The start-up choice, run once the main table files are in.
        std::function<void()> init;
        // The engine's system-language name, refined for the device.
        std::function<std::string()> systemLanguage;
    };

    static int32_t current();
    static bool isArabic() { return current() == AR; }
    static void setLan(int32_t lan);
    static void init();
    static std::string systemLanguage();
    // "ar", "ko", ... "ma"; 13 gives "id" for data files and "in" otherwise; anything else "en".
    static std::string getLanShort(int32_t lan, bool isData);

    // Replaces the parts the provider fills; empty parts keep the plain behaviour.
    static void setProvider(Provider p);
    // Back to the plain value (English) and no provider (tests).
    static void reset();
};

} // namespace kt
