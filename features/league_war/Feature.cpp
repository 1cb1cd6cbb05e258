#include "features/league_war/Feature.h"

#include "battle/flow/BattleFlowServices.h"
#include "core/FeatureSetup.h"
#include "core/log/LoggerHelper.h"
#include "defs/ItemAttrKey.h"
#include "features/camp/CampData.h"
#include "features/camp/CampServices.h"
#include "features/chat/ChatServices.h"
#include "features/items/ItemPopupServices.h"
#include "features/items/ItemServices.h"
#include "features/items/ItemVo.h"
#include "features/league/LeagueServices.h"
#include "defs/UIDefine.h"
#include "features/league_war/CampTouch.h"
#include "features/league_war/LeagueWarManager.h"
#include "features/league_war/LeagueWarMsgManager.h"
#include "features/league_war/LeagueWarTaskManager.h"
#include "features/league_war/MainLandManager.h"
#include "features/mainui/MainUIServices.h"
#include "features/player/MainCharManager.h"
#include "features/world_map/HeadServices.h"
#include "tables/camp.h"
#include "tables/item.h"
#include "ui/utils/UIUtils.h"
#include "world/WorldServices.h"

#include <algorithm>
#include <climits>

namespace kt::features::league_war {

namespace {

constexpr int32_t LEAGUE_ACTION = 271;
constexpr int32_t LEAGUE_ENERGY = 272;
constexpr int32_t ATTR_ACTION = 3031;
constexpr int32_t ATTR_ENERGY = 3033;
constexpr int32_t RES_ACTION = 23;
constexpr int32_t RES_ENERGY = 24;

// How many of an action or energy item can be used before the player's value reaches the camp's
// cap: the item's first use pair names the kind and the amount per item.
int32_t usableSupplies(const ItemVo& item) {
    const int32_t detail = item.int32Or(ItemAttrKey::ITEM_ATTR_DETAILTYPE);
    if (detail != LEAGUE_ACTION && detail != LEAGUE_ENERGY) {
        return 0;
    }
    const bool action = detail == LEAGUE_ACTION;
    const auto* row = Proto::item_proto::Instance().Find(int64_t{item.int32Or(ItemAttrKey::ITEM_ATTR_PROTO)});
    if (!row || row->use_param.empty() || !row->use_param[0] || row->use_param[0]->size() < 2) {
        LoggerHelper::Error("item_proto: an action or energy item has no use pair; none of it is used");
        return 0;
    }
    const auto& use = *row->use_param[0];
    const int32_t amount = use.at(1);
    if (use.at(0) != (action ? RES_ACTION : RES_ENERGY) || amount <= 0) {
        return 0;
    }
    const int32_t cap =
        campConstValue(action ? CampDefine::CAMP_CONST_VALUE_MAXACTION : CampDefine::CAMP_CONST_VALUE_MAXENERGY);
    const int32_t now =
        Global::mainCharMgr ? Global::mainCharMgr->getAttrValueInt32(action ? ATTR_ACTION : ATTR_ENERGY) : 0;
    const int64_t room = std::max<int64_t>(0, int64_t{cap} - now);
    return static_cast<int32_t>(std::min<int64_t>(room / amount, item.int32Or(ItemAttrKey::ITEM_ATTR_COUNT)));
}

} // namespace

void registerFeature(FeatureSetup& setup) {
    setup.manager<LeagueWarManager>();
    setup.manager<LeagueWarMsgManager>();
    setup.manager<LeagueWarTaskManager>();
    setup.manager<MainLandManager>();
    setup.provides([] {
        auto& chat = ChatHooks::get();
        // Gathering ids are 32-bit; a link that names another number is not followed.
        chat.goJoinGather = [](int32_t cityId, int64_t gatherId) {
            if (gatherId < INT32_MIN || gatherId > INT32_MAX) {
                LoggerHelper::ErrorF("league war: a link names gathering {}, which is no gathering id", gatherId);
                return;
            }
            leagueWarManager().send_league_war_query_gather_c2s(static_cast<int32_t>(gatherId), cityId);
        };
        chat.getCampName = [](int32_t force) {
            const auto* row = Proto::force_proto::Instance().Find(int64_t{force});
            return row ? UIUtils::lanStr(row->name_key.str()) : std::string();
        };
        chat.getCampPositionName = [](int32_t position) {
            const auto* row = Proto::force_pos_proto::Instance().Find(int64_t{position});
            return row ? UIUtils::lanStr(row->name_key.str()) : std::string();
        };
        Services<BattleLeaveServices>::get().joinLeagueWarCamp = [] {
            leagueWarManager().JoinLastCityCampScene(nullptr);
        };
        HeadHooks::get().selfForceIsGather = [](int32_t cityId) {
            return leagueWarManager().data().getSelfForceIsGather(cityId);
        };
        ItemPopupHooks::get().getMaxActionOrEnergyCanUsedNums = [](const ItemVo& item) { return usableSupplies(item); };
        ItemHooks::get().getIsInLeagueWarKingScene = [] { return LeagueWarManager::getIsInKingScene(); };
        auto& main = MainUIHooks::get();
        // The camp map's touch area is the war's; every other mode keeps the handler before.
        main.addTouch = [before = main.addTouch](int32_t mode, engine::GameObject& touchArea) -> engine::Behaviour* {
            if (mode == UIDefine::UITYPE_MAINUI_CAMP) {
                return touchArea.GetOrAddComponent<CampTouch>();
            }
            return before ? before(mode, touchArea) : nullptr;
        };
        main.send_force_letter_check_c2s = [] { leagueWarMsgManager().send_force_letter_check_c2s(); };
        main.send_league_war_query_self_gather_list_c2s = [] {
            leagueWarManager().send_league_war_query_self_gather_list_c2s();
        };
        main.send_league_war_query_self_report_c2s = [] { leagueWarManager().send_league_war_query_self_report_c2s(); };
        World::WorldHooks::get().leaveCampScene = [](bool isActive) { leagueWarManager().leaveCampScene(isActive); };
        CampHooks::get().isSeasonBeGoingToEnd = [] { return leagueWarManager().getIsBegoingtoend(); };
        CampHooks::get().joinCampScene = [](int32_t city) { leagueWarManager().JoinCampScene(city, nullptr, false); };
        LeagueHooks::get().goToGathering = [](int32_t gatherId, int32_t cityId) {
            leagueWarManager().setFocusToPointId(cityId, true);
            leagueWarManager().send_league_war_query_gather_c2s(gatherId, cityId);
        };
    });
}

} // namespace kt::features::league_war
