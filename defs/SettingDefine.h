#pragma once
// Device settings: the keys under which the settings live in the engine's key-value store on the
// device, the sprites of the slide switch, and the open and close tags.
#include <cstdint>
#include <string_view>

namespace kt {

class SettingDefine {
public:
    // Keys of the device key-value store; each holds a SettingOpenTag value as an integer.
    static constexpr std::string_view EFFECT_SOUND_KEY = "effectsoundkey";
    static constexpr std::string_view PERFORMANCE_KEY = "performancekey";
    static constexpr std::string_view BG_SOUND_KEY = "bgsoundkey";
    static constexpr std::string_view PHYFILL_KEY = "phyfillkey";
    static constexpr std::string_view PHYGET_KEY = "phygetkey";
    static constexpr std::string_view AUTOBATTLE_KEY = "autobattlekey";

    // Sprites of the slide switch in its on and off positions.
    static constexpr std::string_view OPENPATH = "sz_kaiguan_kaiqi";
    static constexpr std::string_view CLOTHPATH = "sz_kaiguan_guanbi";

    // Language value that stands for all languages.
    static constexpr int32_t LANGUAGE_ALL = 0;

    // Closed is 2, not 0.
    enum class SettingOpenTag : int32_t {
        OPEN = 1,
        CLOSE = 2,
    };

    // Here closed is 0.
    enum class SettingLanguageOpenTag : int32_t {
        OPNE = 1,
        CLOSE = 0,
    };

    enum class SettingLanguageTag : int32_t {
        OPEN = 1,
        CLOSE = 2,
    };

    // Set to CLOSE by the constructor.
    SettingLanguageTag SETTINGLANGUAGETAG = SettingLanguageTag::CLOSE;
};

} // namespace kt
