#pragma once
// Login: the attribute keys of the user authentication request and the length limits of account
// names, passwords and mobile numbers.
#include <cstdint>

namespace kt {

class LoginDefine {
public:
    // Attribute keys of the user authentication request, in the text range 5001 to 6000. PLATFORMNAME and
    // CHANNELNAME carry the configuration values "CONFIG_OF_PLATFORM_NAME" and "CONFIG_OF_CHANNEL_NAME" of section
    // "SETTING"; LAN carries the language number as text.
    static constexpr uint32_t OPENID = 5001;
    static constexpr uint32_t OPENKEY = 5002;
    static constexpr uint32_t PLATFORMNAME = 5003;
    static constexpr uint32_t SERVERID = 5012;
    static constexpr uint32_t SESSIONID = 5021;
    static constexpr uint32_t SUID = 5022;
    static constexpr uint32_t LOGINTIME = 5023;
    static constexpr uint32_t SIGNATURE = 5024;
    static constexpr uint32_t MAC = 5025;
    static constexpr uint32_t LAN = 5026;
    static constexpr uint32_t CHANNELNAME = 5027;

    // Length limits in characters (unsigned 32-bit).
    static constexpr uint32_t MIN_ACCOUNT_LENGTH = 5;
    static constexpr uint32_t MAX_ACCOUNT_LENGTH = 16;
    static constexpr uint32_t MIN_PASSWORD_LENGTH = 6;
    static constexpr uint32_t MAX_PASSWORD_LENGTH = 16;
    static constexpr uint32_t MOBILE_NUM_LENGTH = 11;
};

} // namespace kt
