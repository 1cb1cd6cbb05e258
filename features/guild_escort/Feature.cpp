#include "features/guild_escort/Feature.h"

#include "battle/flow/BattleFlowServices.h"
#include "battle/flow/lineup/DefenceSkillSets.h"
#include "core/FeatureSetup.h"
#include "features/guild/GuildServices.h"
#include "features/guild_escort/GuildEscortManager.h"
#include "features/guild_escort/GuildEscortWnds.h"
#include "features/mail/MailServices.h"
#include "world/WorldServices.h"

namespace kt::features::guild_escort {

void registerFeature(FeatureSetup& setup) {
    setup.manager<GuildEscortManager>();
    setup.windows([] { registerGuildEscortWindows(); });
    // The guild's red dots and their refreshes, the way back to the escort map after an escort
    // fight and the chaining of its replays, the scene manager's teardown of the escort map, the
    // line-up's skill changes for the escort screen's slots, and the replay a foe letter asks for.
    setup.provides([] {
        auto& guild = GuildHooks::get();
        guild.escortHaveCanEscortGoods = [] { return Global::use<GuildEscortManager>().getIsHaveCanEscortGoods(); };
        guild.escortInvadeTip = [] { return Global::use<GuildEscortManager>().getIsInvadeTip(); };
        guild.escortResultTip = [] { return Global::use<GuildEscortManager>().getIsResultTip(); };
        guild.escortUpdateTipVisible = [](int32_t type) { Global::use<GuildEscortManager>().updateTipVisible(type); };
        guild.escortGoCargoMap = [] { Global::use<GuildEscortManager>().applyGoCargoMap(true); };
        auto& leave = BattleLeaveHooks::get();
        leave.escortGoCargoMap = [](int32_t) { Global::use<GuildEscortManager>().applyGoCargoMap(false); };
        leave.escortHasReplay = [] { return Global::use<GuildEscortManager>().isStillHasReply(); };
        leave.escortShowNextReply = [] { Global::use<GuildEscortManager>().showNextReply(); };
        World::WorldHooks::get().guildEscortSceneLeave = [](World::MapType next) {
            Global::use<GuildEscortManager>().onSceneLeave(static_cast<int32_t>(next));
        };
        DefenceSkillSets::add(DefenceSkillSets::Mode::GUILDESCORT, [](const qz_net::slot_skill& slot) {
            Global::use<GuildEscortManager>().onChangeEquipSkill(slot);
        });
        // A foe letter's check replays the robbed escort's battles.
        MailHooks::get().escortReplay = [](int64_t recordId) {
            Global::use<GuildEscortManager>().send_g_cargo_battle_hint_c2s(recordId);
        };
    });
}

} // namespace kt::features::guild_escort
