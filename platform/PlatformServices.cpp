/*
 * Reads the role id from PlayerIds, and player attributes and language texts through the installed
 * hooks, at each call and without keeping a copy. Whatever a hook cannot supply becomes 0 or empty
 * text.
 */
#include "platform/PlatformServices.h"

#include "core/PlayerIds.h"
#include "defs/AttrKeyDefine.h"

namespace kt {

PlatformSettings& PlatformSettings::get() {
    static PlatformSettings settings;
    return settings;
}

int64_t playerRoleId() {
    return PlayerIds::role().value();
}

// No installed hook and a player without the attribute both arrive as nullopt, so one value_or
// covers the two.
std::string playerRoleName() {
    return PlatformHooks::callOr("player attributes", &PlatformServices::playerAttrText, std::nullopt,
                                 AttrKeyDefine::ATTR_NAME)
        .value_or(std::string());
}

// The attribute is 64 bits wide and the cast narrows it to 32.
int32_t playerLevel() {
    return static_cast<int32_t>(PlatformHooks::callOr("player attributes", &PlatformServices::playerAttrInt,
                                                      std::nullopt, AttrKeyDefine::ATTR_LEVEL)
                                    .value_or(0));
}

} // namespace kt

namespace kt {

std::string channelText(const std::string& key) {
    return PlatformHooks::callOr("language texts", &PlatformServices::languageText, std::string(), key);
}

} // namespace kt
