#include "features/guild_war/Feature.h"

#include "battle/flow/BattleFlowServices.h"
#include "battle/flow/ui/BattleScreenView.h"
#include "core/FeatureSetup.h"
#include "features/guild/GuildServices.h"
#include "features/guild_war/GuildBattleManager.h"
#include "features/guild_war/GuildBattleWindows.h"
#include "features/war/LeagueWarRounds.h"
#include "features/world_map/HeadServices.h"
#include "world/WorldServices.h"

namespace kt::features::guild_war {

void registerFeature(FeatureSetup& setup) {
    setup.manager<GuildBattleManager>();
    setup.windows([] { registerGuildBattleWindows(); });
    // The guild's war red dots, tip refreshes and war button; the way back to the war map after a
    // replayed fight; the scene manager's teardown of the war map and the show scene; and what the
    // point heads read.
    setup.provides([] {
        auto& guild = GuildHooks::get();
        guild.warCanApply = [] { return Global::use<GuildBattleManager>().getIsHavaCanApplyPoint(); };
        guild.warCanJoin = [] { return Global::use<GuildBattleManager>().getIsHavaCanJoinTeam(); };
        guild.warNewReport = [] { return Global::use<GuildBattleManager>().getIsHavaNewReport(); };
        guild.warUpdateTipVisible = [](int32_t type) { Global::use<GuildBattleManager>().updateTipVisible(type); };
        guild.send_guild_war_query_map_c2s = [] { Global::use<GuildBattleManager>().send_guild_war_query_map_c2s(); };
        BattleLeaveHooks::get().joinLastGuildBattleScene = [] {
            Global::use<GuildBattleManager>().JoinLastGuildBattleScene(nullptr);
        };
        // A replayed duel names its two sides as the request that asked for it kept them.
        BattleScreenHooks::get().duelNames = [](BattleType type) -> std::pair<std::string, std::string> {
            if (type == BattleType::LEAGUE_WAR) {
                return LeagueWarRoundHooks::call("a league war duel's names", &LeagueWarRoundServices::duelNames);
            }
            const GuildBattleManager& war = Global::use<GuildBattleManager>();
            return {war.getHintAttacker(), war.getHintDefencer()};
        };
        auto& world = World::WorldHooks::get();
        world.leaveGuildBattleScene = [](bool isActive) {
            Global::use<GuildBattleManager>().leaveGuildBattleScene(isActive);
        };
        world.leaveGuildBattleInBattleScene = [](bool isActive) {
            Global::use<GuildBattleManager>().leaveGuildBattleInBattleScene(isActive);
        };
        auto& heads = HeadHooks::get();
        heads.guildBattlePoint = [](int32_t protoId) -> std::optional<GuildBattlePointRecord> {
            const GuildMapPointVo* p = Global::use<GuildBattleManager>().getMapPointVoByProtoId(protoId);
            if (!p) {
                return std::nullopt;
            }
            return GuildBattlePointRecord{p->p_is_in_battle, p->p_own_guildid, p->p_own_guildname,
                                          p->p_own_guild_badge};
        };
        heads.guildBattlePointIsApply = [](int32_t protoId) {
            return Global::use<GuildBattleManager>().getPointIsApply(protoId);
        };
    });
}

} // namespace kt::features::guild_war
