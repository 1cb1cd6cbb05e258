#include "features/chat/ChatUtils.h"

#include "core/lang/TextFamily.h"
#include "defs/ChatDefine.h"
#include "features/player/PlayerServices.h"
#include "ui/windows/UIServices.h"

namespace kt {

// The channels' names, which the chat's cells, tabs and mini panel show by channel number.
const TextFamily CHANNEL_NAMES{"CHAT_LANGUAGE_CHANEL_NAME_", static_cast<int64_t>(ChatChannelType::SYSTEM),
                               static_cast<int64_t>(ChatChannelType::LEAGUE)};

std::string ChatUtils::lan(const std::string& key, const std::vector<std::string>& params) {
    return Services<UIServices>::call("language texts", &UIServices::getLanStr, key, params).value_or(key);
}

std::string ChatUtils::channelName(ChatChannelType type) {
    return lan(CHANNEL_NAMES.key(static_cast<int64_t>(type)));
}

bool ChatUtils::inBattle() {
    return PlayerHooks::callOr("battle scene", &PlayerServices::isInbattleScene, false);
}

} // namespace kt
