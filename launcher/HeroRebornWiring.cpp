#include "launcher/HeroRebornWiring.h"

#include "core/Services.h"
#include "defs/RoleUtil.h"
#include "features/city/heroexchange/HeroExchangeWnd.h"
#include "features/heroes/HeroExchangeManager.h"
#include "features/heroes/HeroRebornManager.h"
#include "features/mounts/RideManager.h"
#include "features/recruiting/NewBarManager.h"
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
    auto& h = HeroRebornHooks::get();
    h.getOneRideData = [](int64_t rideId) -> World::BaseDataPtr {
        const RideVoPtr ride = rideManager().getOneRideData(rideId);
        return ride ? ride->p_horseData : nullptr;
    };
    h.getAllCanTransferRideBaseData = [](const World::BaseDataPtr& compare) {
        return rideManager().getAllCanTransferRideBaseData(compare);
    };
    h.getAllCanUnPackRideBaseData = [] { return rideManager().getAllCanUnPackRideBaseData(); };
    h.getAllCanDirectTransferRideBaseData = [] { return rideManager().getAllCanDirectTransferRideBaseData(); };
    h.GetAllCanUnPackHeros = [] { return newBarManager().GetAllCanUnPackHeros(); };
    h.GetAllCanDirectTransferData = [] { return newBarManager().GetAllCanDirectTransferData(); };
    h.GetAllUnBattleHerosExpectOne = [](std::optional<int64_t> except) {
        std::vector<int64_t> exclude;
        if (except) {
            exclude.push_back(*except);
        }
        return newBarManager().GetAllUnBattleHerosExpectOne(&exclude);
    };
}

} // namespace kt
