#include "features/guild_help/Feature.h"

#include "core/FeatureSetup.h"
#include "features/city/CityServices.h"
#include "features/guild_help/GuildHelpManager.h"
#include "features/mainui/MainUIServices.h"

namespace kt::features::guild_help {

void registerFeature(FeatureSetup& setup) {
    setup.manager<GuildHelpManager>();
    setup.windows([] { registerGuildHelpWindows(); });
    // The queues and the main screen's queue bar ask whether they asked for help and ask for it;
    // the main screen's help button opens the window.
    setup.provides([] {
        auto applied = [](int32_t queueId) { return Global::use<GuildHelpManager>().getQueueIsHadApplyHelp(queueId); };
        auto& city = CityHooks::get();
        city.getQueueIsHadApplyHelp = applied;
        city.send_guild_queue_help_apply_c2s = [](int32_t queueId) {
            Global::use<GuildHelpManager>().send_guild_queue_help_apply_c2s(queueId);
        };
        auto& main = MainUIHooks::get();
        main.isHelpApplied = applied;
        main.send_guild_queue_help_apply_c2s = [](int32_t queueId) {
            Global::use<GuildHelpManager>().send_guild_queue_help_apply_c2s(queueId);
        };
        main.guildHelpOpenWnd = [] { Global::use<GuildHelpManager>().DoOpenGuildHelpWnd(); };
    });
}

} // namespace kt::features::guild_help
