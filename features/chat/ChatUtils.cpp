#include "features/chat/ChatUtils.h"

#include "features/player/PlayerServices.h"
#include "ui/windows/UIServices.h"

namespace kt {

std::string ChatUtils::lan(const std::string& key, const std::vector<std::string>& params) {
    return Services<UIServices>::call("language texts", &UIServices::getLanStr, key, params).value_or(key);
}

bool ChatUtils::inBattle() {
    return PlayerHooks::callOr("battle scene", &PlayerServices::isInbattleScene, false);
}

} // namespace kt
