/*
 * Connects the league war to the rest of the client. registerFeature registers the four managers
 * and hands over two set-up steps: one adds the league building's tap entry, the other fills hook
 * tables that chat, battle, items, main UI, world, camp, league and round windows call into. Those
 * callers thus reach the war without including its managers. The callbacks capture nothing and
 * fetch the manager they need on each call, so they hold no pointer that could go stale.
 */
#include "features/league_war/Feature.h"

#include "battle/flow/BattleFlowServices.h"
#include "core/FeatureSetup.h"
#include "core/log/LoggerHelper.h"
#include "defs/BuildingDefine.h"
#include "defs/UIDefine.h"
#include "features/camp/CampServices.h"
#include "features/camp/CampSupplyWnds.h"
#include "features/chat/ChatServices.h"
#include "features/city/map/BuildingEntries.h"
#include "features/items/ItemPopupServices.h"
#include "features/items/ItemServices.h"
#include "features/items/ItemVo.h"
#include "features/league/LeagueServices.h"
#include "features/league_war/CampLookups.h"
#include "features/league_war/CampTouch.h"
#include "features/league_war/LeagueWarManager.h"
#include "features/league_war/king/MainLandManager.h"
#include "features/league_war/messages/LeagueWarMsgManager.h"
#include "features/league_war/tasks/LeagueWarTaskManager.h"
#include "features/mainui/MainUIServices.h"
#include "features/mainui/MainUITouches.h"
#include "features/war/LeagueWarRounds.h"
#include "features/world_map/HeadServices.h"
#include "world/WorldServices.h"

#include <climits>
#include <utility>

namespace kt::features::league_war {
namespace {

// A tap on the league building enters the camp map at the player's own city.
void addCampEntry() {
    BuildingEntries::add(static_cast<int32_t>(BuildingDefine::BuildingType::LEAGUE), [](const CityMapBuilding&) {
        Global::use<LeagueWarManager>().JoinCampScene(-1, nullptr, false);
        return true;
    });
}

} // namespace

// The callbacks depend on the managers registered here: a hook that uses a manager needs its
// registration to stay in this list.
void registerFeature(FeatureSetup& setup) {
    setup.manager<LeagueWarManager>();
    setup.manager<LeagueWarMsgManager>();
    setup.manager<LeagueWarTaskManager>();
    setup.manager<MainLandManager>();
    setup.provides([] { addCampEntry(); });
    setup.provides([] {
        auto& chat = ChatHooks::get();
        // Gathering ids are 32-bit; a link that names another number is not followed.
        chat.goJoinGather = [](int32_t cityId, int64_t gatherId) {
            // The range is tested before the cast because narrowing would turn a wrong number into
            // a plausible one: 4294967297 would become 1 and query gathering 1. Both limits,
            // INT32_MIN and INT32_MAX, are themselves let through.
            if (gatherId < INT32_MIN || gatherId > INT32_MAX) {
                LoggerHelper::ErrorF("league war: a link names gathering {}, which is no gathering id", gatherId);
                return;
            }
            // The hook receives the city first, but the request takes the gathering first. Both
            // are int32_t after the cast, so the compiler would not notice a swap.
            Global::use<LeagueWarManager>().send_league_war_query_gather_c2s(static_cast<int32_t>(gatherId), cityId);
        };
        // The lambda's body finds the free function getCampName of namespace kt, not the hook
        // member of the same name it is assigned to.
        chat.getCampName = [](int32_t force) { return getCampName(force); };
        chat.getCampPositionName = [](int32_t position) { return getCampPositionName(position); };
        BattleLeaveHooks::get().joinLeagueWarCamp = [] {
            Global::use<LeagueWarManager>().JoinLastCityCampScene(nullptr);
        };
        HeadHooks::get().selfForceIsGather = [](int32_t cityId) {
            return Global::use<LeagueWarManager>().data().getSelfForceIsGather(cityId);
        };
        // The batch use of a supply item stops where the camp's cap is reached.
        ItemPopupHooks::get().getMaxActionOrEnergyCanUsedNums = [](const ItemVo& item) {
            return CampUtil::getMaxActionOrEnergyCanUsedNums(item);
        };
        // This is a static query, so unlike its neighbours it needs no manager instance.
        ItemHooks::get().getIsInLeagueWarKingScene = [] { return LeagueWarManager::getIsInKingScene(); };
        auto& main = MainUIHooks::get();
        // The camp map's touch area is the war's.
        MainUITouches::add(UIDefine::UITYPE_MAINUI_CAMP, [](engine::GameObject& touchArea) -> engine::Behaviour* {
            // GetOrAddComponent reuses a CampTouch already on the touch area, so asking again for
            // the same area does not stack a second one that would answer each tap too.
            return touchArea.GetOrAddComponent<CampTouch>();
        });
        main.send_force_letter_check_c2s = [] { Global::use<LeagueWarMsgManager>().send_force_letter_check_c2s(); };
        main.send_league_war_query_self_gather_list_c2s = [] {
            Global::use<LeagueWarManager>().send_league_war_query_self_gather_list_c2s();
        };
        main.send_league_war_query_self_report_c2s = [] {
            Global::use<LeagueWarManager>().send_league_war_query_self_report_c2s();
        };
        World::WorldHooks::get().leaveCampScene = [](bool isActive) {
            Global::use<LeagueWarManager>().leaveCampScene(isActive);
        };
        CampHooks::get().isSeasonBeGoingToEnd = [] { return Global::use<LeagueWarManager>().getIsBegoingtoend(); };
        // The camp feature comes back through this hook to go on with a join into the given city,
        // which is why it calls continueJoinAfterCamp and not JoinCampScene.
        CampHooks::get().joinCampScene = [](int32_t city) {
            Global::use<LeagueWarManager>().continueJoinAfterCamp(city);
        };
        CampHooks::get().mainlandPosition = [] { return Global::use<MainLandManager>().getPosition(); };
        CampHooks::get().send_mainland_position_list_c2s = [] {
            Global::use<MainLandManager>().send_mainland_position_list_c2s();
        };
        CampHooks::get().send_mainland_query_position_left_c2s = [](int64_t roleid) {
            Global::use<MainLandManager>().send_mainland_query_position_left_c2s(roleid);
        };
        // Here the gathering comes first and the city second, the reverse of chat's goJoinGather,
        // although both end in the same query. The focus is set on the city before the query is
        // sent, so it is already in place when the answer arrives.
        LeagueHooks::get().goToGathering = [](int32_t gatherId, int32_t cityId) {
            Global::use<LeagueWarManager>().setFocusToPointId(cityId, true);
            Global::use<LeagueWarManager>().send_league_war_query_gather_c2s(gatherId, cityId);
        };
        // A city's rounds as the guild war's round windows and replays show them.
        auto& rounds = LeagueWarRoundHooks::get();
        // City, timestamp and index together pick one round; they are the same three values a
        // LeagueWarReportVo carries, and they are passed on in the same order for details and
        // overview.
        rounds.send_league_war_battle_details_c2s = [](int32_t city, int32_t timestamp, int32_t index) {
            Global::use<LeagueWarManager>().send_league_war_battle_details_c2s(city, timestamp, index);
        };
        rounds.send_league_war_battle_overview_c2s = [](int32_t city, int32_t timestamp, int32_t index) {
            Global::use<LeagueWarManager>().send_league_war_battle_overview_c2s(city, timestamp, index);
        };
        rounds.duelNames = [] {
            const LeagueWarManager& league = Global::use<LeagueWarManager>();
            // The order is part of the contract: the attacker is first and the defender second.
            return std::make_pair(league.hintAttacker(), league.hintDefencer());
        };
    });
}

} // namespace kt::features::league_war
