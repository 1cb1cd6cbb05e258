#pragma once
// Small helpers the platform managers share: their settings live in the packaged configuration's
// setting section, and a restart goes through the installed platform services.

#include "core/config/AppConfig.h"
#include "core/config/ConfigFileParser.h"
#include "platform/PlatformServices.h"

#include <string>

namespace kt::platform_detail {

inline std::string setting(const char* key) {
    return ConfigFileParser::Instance().getValue(AppConfig::SECTION_SETTING, key);
}

inline void restartGame() {
    PlatformHooks::call("game restart", &PlatformServices::restartGame, false);
}

} // namespace kt::platform_detail
