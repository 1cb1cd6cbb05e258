/*
 * Connects the guild to the rest of the client: it registers GuildManager, adds the guild hall's
 * tap entry and fills the hooks through which chat, city, guide, battle and other features ask
 * about the guild. Those features call plain functions and need not know the manager. Each
 * function looks the manager up when it is called and stores no pointer to it. The question
 * whether the player has a guild and the request to enter the hall are each written once and
 * shared by several hooks.
 */
#include "features/guild/Feature.h"

#include "battle/flow/BattleFlowServices.h"
#include "battle/flow/lineup/LineupServices.h"
#include "core/FeatureSetup.h"
#include "defs/BuildingDefine.h"
#include "defs/GuildDefine.h"
#include "defs/WndNameDefine.h"
#include "engine/GameObject.h"
#include "features/chat/ChatServices.h"
#include "features/city/CityServices.h"
#include "features/city/map/BuildingEntries.h"
#include "features/guide/GuideServices.h"
#include "features/guild/GuildFalgCell.h"
#include "features/guild/GuildManager.h"
#include "features/mainui/MainUIServices.h"
#include "features/quests/QuestBoardServices.h"
#include "features/settings/SimpleWndManager.h"
#include "features/world_map/HeadServices.h"
#include "platform/PlatformServices.h"
#include "ui/windows/PopWindowManager.h"

#include <optional>
#include <string>

namespace kt::features::guild {
namespace {

// A tap on the guild hall asks to enter it without a guild, and opens the guild window with one.
void addGuildHallEntry() {
    // The membership is read at the moment of the tap, so joining or leaving a guild changes what
    // the next tap does without registering the entry again. Both branches return true.
    BuildingEntries::add(static_cast<int32_t>(BuildingDefine::BuildingType::GONGHUI), [](const CityMapBuilding&) {
        GuildManager& guild = Global::use<GuildManager>();
        if (!guild.GetIsHaveGuild()) {
            guild.send_guild_enter_building_c2s();
        } else {
            Global::use<PopWindowManager>().open(WndNameDefine::GUILD_WND_NAME, {});
        }
        return true;
    });
}

} // namespace

void registerFeature(FeatureSetup& setup) {
    setup.manager<GuildManager>();
    setup.provides([] { addGuildHallEntry(); });
    setup.provides([] {
        // Neither lambda captures anything, so copies can be handed to several hooks without any
        // lifetime to watch.
        auto inGuild = [] { return Global::use<GuildManager>().GetIsHaveGuild(); };
        auto enterHall = [] { Global::use<GuildManager>().send_guild_enter_building_c2s(); };

        auto& chat = ChatHooks::get();
        chat.isHaveGuild = inGuild;
        chat.guildCanAddMember = [] {
            return Global::use<GuildManager>().getIshaveCompetence(GuildDefine::GuildOptType::ADDMEMBER);
        };
        chat.sendGuildInvite = [](int64_t roleId) { Global::use<GuildManager>().send_guild_invite_other_c2s(roleId); };

        auto& city = CityHooks::get();
        city.GetIsHaveGuild = inGuild;
        city.guildTipVisible = [] { return Global::use<GuildManager>().getTipVisible(); };

        // The guide's hooks get the same two functions as the hall entry above uses, so a building
        // tap handled there makes the same choice by membership.
        auto& guide = GuideHooks::get();
        guide.GetIsHaveGuild = inGuild;
        guide.send_guild_enter_building_c2s = enterHall;

        MainUIHooks::get().isInGuild = inGuild;
        LineupHooks::get().enterGuildBuilding = enterHall;
        BattleLeaveHooks::get().guildChangePosBack = [] { Global::use<GuildManager>().onChangePosBattleBack(); };
        QuestBoardHooks::get().getIshaveMyAcceptFin = [] { return Global::use<GuildManager>().getIshaveMyAcceptFin(); };

        auto& simple = SimpleWndHooks::get();
        simple.GetIsHaveGuild = inGuild;
        simple.GetMyGuildName = [] { return Global::use<GuildManager>().GetMyGuildName(); };

        PlatformHooks::get().guildName = []() -> std::optional<std::string> {
            const GuildManager& mgr = Global::use<GuildManager>();
            // Without a guild the answer is nullopt and not an empty name, so the caller can tell
            // the two apart.
            return mgr.GetIsHaveGuild() ? std::optional<std::string>(mgr.GetMyGuildName()) : std::nullopt;
        };

        auto& heads = HeadHooks::get();
        heads.myGuildId = [] { return Global::use<GuildManager>().GetMyGuildId(); };
        // A name plate's badge: the badge cell on the plate's sprite.
        heads.setGuildBadge = [](engine::GameObject* cell, int32_t badge) {
            // A missing cell is ignored. The badge component is reused if the cell already has
            // one, so setting a plate's badge again updates it and adds no second component.
            if (cell) {
                cell->GetOrAddComponent<GuildFalgCell>()->setBadgeId(badge, false);
            }
        };
    });
}

} // namespace kt::features::guild
