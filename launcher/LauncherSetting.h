#pragma once
// A value of the packaged configuration's setting section, empty when it is not set.
#include "core/config/AppConfig.h"
#include "core/config/ConfigFileParser.h"

#include <string>

namespace kt::launch_config::detail {

inline std::string setting(const char* key) {
    return ConfigFileParser::Instance().getValue(AppConfig::SECTION_SETTING, key);
}

} // namespace kt::launch_config::detail
