/*
 * Fills the hook tables of other features with functions that answer their questions about mounts.
 * Owned mounts are looked up through RideManager by id, and mounts known by prototype alone are
 * built or tested by RideUtil. The lambdas capture nothing and fetch the manager when they are
 * called, so installing stores functions only and each answer follows the manager's state at that
 * moment. The last step registers three mount tabs with the hero window under their panel names.
 */
#include "features/mounts/MountsSetup.h"

#include "defs/AttrKeyDefine.h"
#include "defs/PanelNameDefine.h"
#include "defs/RoleUtil.h"
#include "features/hero_window/RoleTabFrame.h"
#include "features/hero_window/RoleWnd.h"
#include "features/hero_window/attributes/RoleAttrCell.h"
#include "features/items/ItemServices.h"
#include "features/mounts/RideLevelupPanel.h"
#include "features/mounts/RideManager.h"
#include "features/mounts/RideOtherAdvancePanel.h"
#include "features/mounts/RideSkillPanel.h"
#include "features/mounts/RideUtil.h"
#include "features/mounts/RideVo.h"
#include "features/mounts/RideWindows.h"
#include "features/recruiting/HeroCollectionServices.h"
#include "features/recruiting/NewBarServices.h"
#include "protocol/mount.h"
#include "ui/windows/PopWindowManager.h"

#include <algorithm>

namespace kt {

void installMountServices() {
    Services<RoleServices>::get().getRideResId = &RoleUtil::rideResIdFromTables;
    Services<RoleServices>::get().getOneRideData =
        [](int64_t rideId) -> std::optional<std::vector<RoleUtil::RideSkill>> {
        RideVoPtr ride = Global::use<RideManager>().getOneRideData(rideId);
        // An unknown id gives nullopt while a mount without skills gives an empty vector, so the
        // caller can tell the two apart.
        if (!ride) {
            return std::nullopt;
        }
        std::vector<RoleUtil::RideSkill> skills;
        for (const RideSkillVoPtr& s : ride->p_skills) {
            skills.push_back({s->p_index, s->p_level});
        }
        return skills;
    };
    Services<RoleAttrServices>::get().getCurrentRideData = [] {
        return Global::use<RideManager>().getCurrentRideData();
    };
    auto& items = ItemHooks::get();
    items.isRideProto = [](int32_t protoId) { return RideUtil::getIsRideByProtoId(protoId); };
    items.protoRide = [](int32_t protoId, int32_t advance) -> std::any {
        // The advance step comes from the caller and the other three arguments stay 0. Since the
        // result travels in a std::any, the reader has to cast to exactly the type getProtoRideVo
        // returns.
        return RideUtil::getProtoRideVo(protoId, advance, 0, 0, 0);
    };
    // The tavern's windows: mount prototypes, new mounts in the collection, and the information
    // window of a mount of the table alone (never advanced, levelled or awakened).
    auto& bar = NewBarHooks::get();
    bar.getIsRideByProtoId = [](int32_t protoId) { return RideUtil::getIsRideByProtoId(protoId); };
    bar.getIsHaveNewRide = [] { return Global::use<RideManager>().GetIsHaveNewRide(); };
    bar.openRideInfoOfProto = [](int32_t protoId) {
        RideVoPtr ride = RideUtil::getProtoRideVo(protoId, 0, 0, 0, 0);
        // A prototype without mount data opens no window, and false tells the caller so.
        if (!ride) {
            return false;
        }
        Global::use<PopWindowManager>().open(WndNameDefine::RIDE_INFO_WND_NAME, {ride, true});
        return true;
    };
    auto& recycle = HeroRecycleHooks::get();
    recycle.getAllCansellRide = [] { return Global::use<RideManager>().GetAllCansellRide(); };
    recycle.getOneRideData = [](int64_t rideId) -> World::BaseDataPtr {
        RideVoPtr ride = Global::use<RideManager>().getOneRideData(rideId);
        return ride ? ride->p_horseData : nullptr;
    };
    recycle.getRideShowIndex = [](int64_t rideId) {
        RideBags all = Global::use<RideManager>().getAllRideBaseData();
        // CompareFunc gives a signed number, and testing it for below zero makes the ordering
        // stable_sort needs. Mounts that compare equal keep the manager's order.
        std::stable_sort(all.begin(), all.end(), [](const World::BaseDataPtr& a, const World::BaseDataPtr& b) {
            return RideManager::CompareFunc(a, b) < 0;
        });
        for (size_t i = 0; i < all.size(); ++i) {
            if (all[i] && all[i]->getValueInt64(AttrKeyDefine::ATTR_ID) == rideId) {
                // The index counts from 1, which leaves 0 free to mean that the mount is not in
                // the list. A mount sorted third is found at i = 2 and returns 3.
                return static_cast<int32_t>(i + 1);
            }
        }
        return int32_t{0};
    };
    recycle.sendHorseSell = [](const std::vector<int64_t>& rideIds) {
        Global::use<RideManager>().send_horse_sell_c2s(rideIds);
    };
    // The hero window: an inspected player's mount, the mount's stars and its three tab panels.
    auto& role = RoleWndHooks::get();
    role.rideRecord = [](const qz_net::horse& horse) -> World::BaseDataPtr {
        // The RideVo serves only to convert the protocol message. It ends with the call, and just
        // its attribute record goes to the caller.
        RideVo ride;
        ride.initData(horse);
        return ride.p_horseData;
    };
    role.starSpriteName = [](const World::BaseData& record) {
        return std::string(RideUtil::getStarSpriteName(record));
    };
    addRoleTabPanel<RideSkillPanel>(PanelNameDefine::RIDE_SKILL_PANEL);
    addRoleTabPanel<RideLevelupPanel>(PanelNameDefine::RIDE_LEVELUP_PANEL);
    addRoleTabPanel<RideOtherAdvancePanel>(PanelNameDefine::RIDE_OTHER_ADVANCE_PANEL);
}

} // namespace kt
