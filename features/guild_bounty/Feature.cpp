#include "features/guild_bounty/Feature.h"

#include "core/FeatureSetup.h"
#include "features/guild/GuildServices.h"
#include "features/guild_bounty/GuildDissuasionManager.h"

namespace kt::features::guild_bounty {

void registerFeature(FeatureSetup& setup) {
    setup.manager<GuildDissuasionManager>();
    setup.windows([] { registerGuildDissuasionWindows(); });
    // The guild function window's task button opens the bounties; the guild's red dots ask for
    // theirs and pass their refreshes on to the open bounty window.
    setup.provides([] {
        auto& guild = GuildHooks::get();
        guild.bountyOpenWnd = [] { Global::use<GuildDissuasionManager>().onOpenWnd(); };
        guild.bountyHaveTips = [] { return Global::use<GuildDissuasionManager>().getIsHaveTips(); };
        guild.bountyUpdateTipVisible = [](int32_t type) {
            Global::use<GuildDissuasionManager>().updateTipVisible(type);
        };
    });
}

} // namespace kt::features::guild_bounty
