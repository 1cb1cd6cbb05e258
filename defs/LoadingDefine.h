#pragma once
// Loading message keys, and the reasons with which the loading overlay is shown and hidden.
#include <cstdint>
#include <string_view>

namespace kt::Module {

class LoadingDefine {
public:
    // Language keys of loading messages.
    static constexpr std::string_view LOADING_TYPE_NORMAL = "Common_notice_text_00010";
    static constexpr std::string_view LOADING_TYPE_INIT = "Common_notice_text_00015";
    static constexpr std::string_view LOADING_TYPE_CONNECT = "Common_notice_text_00020";

    // The overlay keeps one entry per reason, and for OPEN_WND one per window name.
    enum class LoadingType : int32_t {
        MSG = 1,
        CHANGE_SCENE = 2,
        CONNECT_SERVER = 3,
        JOIN_GAME = 4,
        OPEN_WND = 5,
        SERVER_INFO = 6,
        LOAD_FIELD = 7,
        TCP_CONNECT = 8,
        BUILDING_LOAD = 9,
        GUILDBATTLE_RESLOAD = 10,
        WIAIACTION = 11,
        LOAD_AD = 12,
    };
};

} // namespace kt::Module
