#include "launcher/HeroRebornWiring.h"

#include "core/Services.h"
#include "defs/RoleUtil.h"
#include "features/city/heroexchange/HeroExchangeWnd.h"
#include "features/heroes/HeroExchangeManager.h"
#include "features/heroes/HeroRebornManager.h"
#include "launcher/GameHook.h"
#include "launcher/GameStart.h"

namespace kt {

void wireHeroReborn() {
    GameHook::setFiller<HeroRebornManager>();
    GameHook::setFiller<HeroExchangeManager>();
    // The exchange building's three windows, with each start's window manager.
    GameStart::addStartStep([](bool) { registerHeroExchangeWindows(); });
    // The unpack return counter of the role rules asks the reborn manager for the floor grade.
    Services<RoleServices>::get().getUnpackLimitLevel = &HeroRebornManager::getUnpackLimitLevel;
}

} // namespace kt
