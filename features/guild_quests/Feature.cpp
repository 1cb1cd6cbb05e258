#include "features/guild_quests/Feature.h"

#include "core/FeatureSetup.h"
#include "features/guild/GuildServices.h"
#include "features/guild_quests/GuildTaskManager.h"

namespace kt::features::guild_quests {

void registerFeature(FeatureSetup& setup) {
    setup.manager<GuildTaskManager>();
    setup.windows([] { registerGuildTaskWindows(); });
    // The guild function window's quest entry opens the quests (the window opens on the answer);
    // the guild's entry dot asks for finished accepted quests and rewards waiting for the
    // player's dispatched ones, and passes its dot refreshes on to the quests.
    setup.provides([] {
        auto& guild = GuildHooks::get();
        guild.taskOpenWnd = [] { Global::use<GuildTaskManager>().openWnd(); };
        guild.taskHaveMyAcceptFin = [] { return Global::use<GuildTaskManager>().getIshaveMyAcceptFin(); };
        guild.taskHaveMyDisFin = [] { return Global::use<GuildTaskManager>().getIshaveMyDisFin(); };
        guild.taskUpdateTipVisible = [](int32_t type) { Global::use<GuildTaskManager>().updateTipVisible(type); };
    });
}

} // namespace kt::features::guild_quests
