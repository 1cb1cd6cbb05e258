#include "features/guild_boss/Feature.h"

#include "battle/flow/BattleFlowServices.h"
#include "battle/flow/lineup/DefenceSkillSets.h"
#include "core/FeatureSetup.h"
#include "features/guild/GuildServices.h"
#include "features/guild_boss/GuildBossManager.h"
#include "features/world_map/HeadServices.h"
#include "world/WorldServices.h"

namespace kt::features::guild_boss {

void registerFeature(FeatureSetup& setup) {
    setup.manager<GuildBossManager>();
    setup.windows([] { registerGuildBossWindows(); });
    // The guild's red dot and the activity window's boss entry (challenges left, the way in), the
    // way back into the boss scene after a boss fight, the scene manager's teardown of the boss
    // scene, the current boss for its head, and the line-up's skill changes for the main window's
    // slots.
    setup.provides([] {
        auto& guild = GuildHooks::get();
        guild.bossCanBeat = [] { return Global::use<GuildBossManager>().getIshaveCanBeatBoss(); };
        guild.bossLeftCount = [] { return Global::use<GuildBossManager>().getBossLeftCount(); };
        guild.bossEnterMap = [] { Global::use<GuildBossManager>().send_guild_boss_enter_map_c2s(); };
        BattleLeaveHooks::get().guildBossEnterMap = [] {
            Global::use<GuildBossManager>().send_guild_boss_enter_map_c2s();
        };
        World::WorldHooks::get().leaveGuildBossScene = [](bool isActive) {
            Global::use<GuildBossManager>().leaveGuildBossScene(isActive);
        };
        HeadHooks::get().guildBossCurrentBossId = [] { return Global::use<GuildBossManager>().getCurrentBossId(); };
        DefenceSkillSets::add(DefenceSkillSets::Mode::GUILDBOSS, [](const qz_net::slot_skill& slot) {
            Global::use<GuildBossManager>().onChangeEquipSkill(slot);
        });
    });
}

} // namespace kt::features::guild_boss
