#pragma once
// The application configuration's file and section names, and the language in use.
#include <cstdint>

namespace kt {

// The game languages; the numbers are stored on the device and sent to services.
enum class ELanguage : int32_t {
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
    MA = 19,
};

class AppConfig {
public:
    static constexpr const char* CONFIG_FILE = "config.ini";
    static constexpr const char* DEBUG_CONFIG_FILE = "debug_config.ini";
    static constexpr const char* CONFIG_EXTEND_FILE = "config_extend_{0}.ini";
    static constexpr const char* SECTION_SETTING = "SETTING";
    static constexpr const char* SECTION_MESSAGE = "MESSAGE";
    static constexpr const char* SECTION_HOST = "HOST";
    static constexpr const char* ASSET_FILE_HEAD = "file:///";
    static constexpr const char* RESOURCE_FOLDER = "QxResources/";

    // The language in use; decides whether MESSAGE values are shaped for right-to-left display.
    static inline ELanguage Language = ELanguage::EN;
    static inline bool IS_NEED_UPDATE = true;
};

} // namespace kt
