#include "features/guild_boss/Feature.h"

#include "battle/flow/BattleFlowServices.h"
#include "core/FeatureSetup.h"
#include "features/guild/GuildServices.h"
#include "features/guild_boss/GuildBossManager.h"
#include "features/world_map/HeadServices.h"
#include "world/WorldServices.h"

namespace kt::features::guild_boss {

void registerFeature(FeatureSetup& setup) {
    setup.manager<GuildBossManager>();
    setup.windows([] { registerGuildBossWindows(); });
    // The guild's red dot (challenges left), the way back into the boss scene after a boss fight,
    // the scene manager's teardown of the boss scene, and the current boss for its head.
    setup.provides([] {
        GuildHooks::get().bossCanBeat = [] { return guildBossManager().getIshaveCanBeatBoss(); };
        Services<BattleLeaveServices>::get().guildBossEnterMap = [] {
            guildBossManager().send_guild_boss_enter_map_c2s();
        };
        World::WorldHooks::get().leaveGuildBossScene = [](bool isActive) {
            guildBossManager().leaveGuildBossScene(isActive);
        };
        HeadHooks::get().guildBossCurrentBossId = [] { return guildBossManager().getCurrentBossId(); };
    });
}

} // namespace kt::features::guild_boss
