/*
 * Brings the league into the client: it registers the two league managers and fills the hook
 * tables of camp, chat, the main screen, the world map heads, items and the world. Calls then run
 * from those features through a hook into the league's manager or static helpers. The hooks
 * capture nothing; those that need a manager look it up when they are called, so no manager
 * pointer is held between calls.
 */
#include "features/league/Feature.h"

#include "core/FeatureSetup.h"
#include "core/log/LoggerHelper.h"
#include "engine/GameObject.h"
#include "engine/ui/UISprite.h"
#include "features/camp/CampServices.h"
#include "features/chat/ChatServices.h"
#include "features/items/ItemServices.h"
#include "features/league/LeagueMallManager.h"
#include "features/league/LeagueManager.h"
#include "features/league/LeagueUtil.h"
#include "features/league/LeagueWarScene.h"
#include "features/mainui/MainUIServices.h"
#include "features/world_map/HeadServices.h"
#include "world/WorldServices.h"

#include <climits>

namespace kt::features::league {

void registerFeature(FeatureSetup& setup) {
    setup.manager<LeagueManager>();
    setup.manager<LeagueMallManager>();
    setup.provides([] {
        CampHooks::get().queryLeagueRank = [] { Global::use<LeagueManager>().send_league_query_rank_c2s(); };
        // openCampShop answers whether it knows the shop type; a false only leaves a warning in
        // the log, and the caller is not told.
        CampHooks::get().openShop = [](int32_t shopType) {
            if (!Global::use<LeagueMallManager>().openCampShop(shopType)) {
                LoggerHelper::WarningF("league shops: {} is no camp shop; nothing is opened", shopType);
            }
        };
        auto& chat = ChatHooks::get();
        chat.isHaveLeague = [] { return Global::use<LeagueManager>().GetIsHaveLeague(); };
        chat.leagueCanAddMember = [] {
            // The right asked for is the combined one for adding and kicking members, the same one
            // the member action window checks before it enables its kick button.
            return Global::use<LeagueManager>().getIshaveCompetence(LeagueDefine::LeagueOptType::ADD_OR_KICKOUT_MEMBER);
        };
        chat.sendLeagueInvite = [](int64_t roleId) {
            Global::use<LeagueManager>().send_league_invite_other_c2s(roleId);
        };
        // League ids are 32-bit; a link that names another number is not asked about.
        chat.queryLeagueInfo = [](int64_t leagueId) {
            // The check has to come before the cast below, which would keep only the low 32 bits:
            // a link naming 4294967297 would otherwise ask about league 1. Both limits themselves
            // pass.
            if (leagueId < INT32_MIN || leagueId > INT32_MAX) {
                LoggerHelper::ErrorF("league: a link names league {}, which is no league id; it is not asked about",
                                     leagueId);
                return;
            }
            Global::use<LeagueManager>().send_league_query_league_info_c2s(static_cast<int32_t>(leagueId));
        };
        MainUIHooks::get().leagueOnClick = [] { Global::use<LeagueManager>().onClickLeague(); };
        // The city heads of the war map draw their league's flag.
        HeadHooks::get().setLeagueFlag = [](engine::GameObject* bg, engine::GameObject* icon, int32_t bgId,
                                            int32_t iconId, int32_t force) {
            // Either node may be null. The null sprite is then handed on, so LeagueUtil is called
            // for both parts in every case and one missing node does not keep the other from being
            // drawn.
            LeagueUtil::setFlagBgSp(bg ? bg->GetComponent<engine::ui::UISprite>() : nullptr, bgId, force);
            LeagueUtil::setFlagIconSp(icon ? icon->GetComponent<engine::ui::UISprite>() : nullptr, iconId);
        };
        // Whether the player is on the league-war map, for the items, the main screen and the world.
        ItemHooks::get().getIsInLeagueWarScene = [] { return LeagueWarScene::getIsInLeagueWarScene(); };
        // Three hook tables get the same answer from one source, so items, the main screen and the
        // world cannot disagree about the map the player is on.
        MainUIHooks::get().isInLeagueWarScene = [] { return LeagueWarScene::getIsInLeagueWarScene(); };
        World::WorldHooks::get().isInLeagueWarScene = [] { return LeagueWarScene::getIsInLeagueWarScene(); };
    });
}

} // namespace kt::features::league
