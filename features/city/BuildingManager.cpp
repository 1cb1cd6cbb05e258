/*
 * Server messages come in through the packet's subscriptions and change the store or raise city
 * events, and player actions go out through the same packet as requests. Record queries look in
 * the store first and then fall back to the table's default building, so callers should ask the
 * manager rather than the store when default buildings matter. The map is attached by
 * preLoadModels, filled by CreateMainCityBuildings and dropped by LeaveMainCityBuildings, in that
 * order. The p_last fields carry its state from one map to the next. Calls that need a map do
 * nothing, or report false to their callback, while none is held.
 */
#include "features/city/BuildingManager.h"

#include "core/Global.h"
#include "core/log/LoggerHelper.h"
#include "defs/ActivityDefine.h"
#include "defs/AttrKeyDefine.h"
#include "defs/ChargeDefine.h"
#include "defs/ResourceTypeDefine.h"
#include "defs/WndNameDefine.h"
#include "engine/GameObject.h"
#include "features/city/BuildingMapView.h"
#include "features/city/BuildingUtil.h"
#include "features/city/CityEvents.h"
#include "features/city/CityServices.h"
#include "features/guide/GuideManager.h"
#include "features/player/CommonResAndTimeCostWnd.h"
#include "features/player/MainCharManager.h"
#include "features/recruiting/NewBarManager.h"
#include "net/NetMsgDispatch.h"
#include "net/NetWorkManager.h"
#include "net/SendRequest.h"
#include "protocol/building.h"
#include "tables/RowIds.h"
#include "tables/RowLookup.h"
#include "tables/city_building.h"
#include "ui/fly/FlyWordManager.h"
#include "ui/utils/UIUtils.h"
#include "ui/windows/DialogManager.h"
#include "ui/windows/PopWindowManager.h"
#include "ui/windows/WindowRegistration.h"

#include <memory>

namespace kt {

namespace {

using E = EventCenterDefine::EventCenterType;
using BT = BuildingDefine::BuildingType;
// Held as plain integers because mapState() and p_lastmapstate are int32_t, so they compare
// without a cast at each use.
constexpr int32_t WORLD = static_cast<int32_t>(BuildingDefine::BuildingMapState::WORLD);
constexpr int32_t OUTPOST = static_cast<int32_t>(BuildingDefine::BuildingMapState::OUTPOST);
constexpr int32_t CITY_CAMERA = 0;
// Has the width of the is_immediately field: it is sent in requests and compared with the flag in
// success messages.
constexpr uint8_t IMMEDIATE = static_cast<uint8_t>(BuildingDefine::BuildingIsImmediately::IMMEDIATE);

bool contains(const Proto::TableList<int32_t>& list, int32_t v) {
    for (int32_t x : list) {
        if (x == v) {
            return true;
        }
    }
    return false;
}

// Without a guide manager the step is skipped, so message handlers can call this unconditionally.
void nextGuide() {
    if (Global::get<GuideManager>()) {
        Global::use<GuideManager>().execuitNextGuide();
    }
}

} // namespace

// ---------------------------------------------------------------- requests

BuildingPacket::BuildingPacket(BuildingManager* mgr) : ManagerPacket(mgr) {
    // A new recv_ handler needs its own line here, or the dispatcher won't call it. The
    // subscriptions are collected in m_subs.
    auto d = QZNetLib::NetMsgDispatch::Instance();
    m_subs += d->on(m_mgr, &M::recv_building_error_s2c);
    m_subs += d->on(m_mgr, &M::recv_building_init_s2c);
    m_subs += d->on(m_mgr, &M::recv_building_reinit_s2c);
    m_subs += d->on(m_mgr, &M::recv_building_update_data_s2c);
    m_subs += d->on(m_mgr, &M::recv_building_add_data_s2c);
    m_subs += d->on(m_mgr, &M::recv_building_delete_data_s2c);
    m_subs += d->on(m_mgr, &M::recv_building_construct_success_s2c);
    m_subs += d->on(m_mgr, &M::recv_building_upgrade_success_s2c);
    m_subs += d->on(m_mgr, &M::recv_building_start_construct_s2c);
    m_subs += d->on(m_mgr, &M::recv_building_start_upgrade_s2c);
    m_subs += d->on(m_mgr, &M::recv_building_start_remove_s2c);
    m_subs += d->on(m_mgr, &M::recv_building_remove_success_s2c);
}

// Type comes before location and both are int32_t, so swapped arguments would still compile. The
// upgrade and remove requests take the location alone.
void BuildingPacket::send_building_construct_c2s(int32_t type, int32_t location, uint8_t is_immediately) {
    sendRequest(qz_net::building_construct_c2s(type, location, is_immediately));
}

void BuildingPacket::send_building_upgrade_c2s(int32_t location, uint8_t is_immediately) {
    sendRequest(qz_net::building_upgrade_c2s(location, is_immediately));
}

void BuildingPacket::send_building_remove_c2s(int32_t location, uint8_t is_immediately) {
    sendRequest(qz_net::building_remove_c2s(location, is_immediately));
}

// ---------------------------------------------------------------- record queries

BuildingManager::BuildingManager() : m_packet(this) {
    registerBuildingManagerWindows();
}

// For a function building the store isn't consulted: the answer is 1 even when no record of that
// type exists. Other types are counted from stored records, which leaves out default buildings.
int32_t BuildingManager::getHadBuildingNumsByBuildingType(int32_t type) const {
    return BuildingUtil::getIsFuncBuilding(type) ? 1 : m_data.getHadBuildingNumsByBuildingType(type);
}

int32_t BuildingManager::getMaxLevelByType(int32_t type) const {
    return BuildingUtil::getIsFuncBuilding(type) ? 1 : m_data.getMaxLevelByType(type);
}

// Decides from the area's table row whether it is open. A missing row or a condition type other
// than the two handled here leaves the area closed.
bool BuildingManager::getIsUnLockAtArea(int32_t area) const {
    const auto* row = Proto::findRow<Proto::build_area_proto>(int64_t{area});
    if (!row) {
        return false;
    }
    using Open = BuildingDefine::BuildingAreaOpenType;
    if (row->contiditon_type == static_cast<int32_t>(Open::DIRECT)) {
        return true;
    }
    if (row->contiditon_type == static_cast<int32_t>(Open::OUTPOST)) {
        // The list must be checked before its first entry is read. Only that entry counts: with
        // parameters 12 and 15, beating outpost 12 opens the area and 15 is ignored.
        if (row->contiditon_params.empty()) {
            LoggerHelper::ErrorF("build_area_proto {}: no outpost to beat", area);
            return false;
        }
        return CityHooks::callOr("area unlocking", &CityServices::getoutpostIdIsBeaten, false,
                                 row->contiditon_params[0]);
    }
    return false;
}

// Must agree with getBuildDataAtPos, which applies the same tests: stored record, then a position
// row with a non-zero default_build in an open area. If one changes, change the other, or a
// location could count as occupied yet give no record.
bool BuildingManager::getIsHaveBuildAtPos(int32_t location) const {
    if (m_data.getIsHaveBuildAtPos(location)) {
        return true;
    }
    const auto* pos = Proto::findRow<Proto::build_pos_proto>(int64_t{location});
    if (!pos) {
        return false;
    }
    return pos->default_build != 0 && getIsUnLockAtArea(pos->own_area);
}

// The result may be null, and its kind matters to whoever keeps it. A stored record is shared and
// shows later updates, while a default building's record is a separate object that no message will
// change.
BaseBuildingVoPtr BuildingManager::getBuildDataAtPos(int32_t location) const {
    if (BaseBuildingVoPtr stored = m_data.getBuildDataAtPos(location)) {
        return stored;
    }
    const auto* pos = Proto::findRow<Proto::build_pos_proto>(int64_t{location});
    if (!pos) {
        return nullptr;
    }
    if (pos->default_build == 0 || !getIsUnLockAtArea(pos->own_area)) {
        return nullptr;
    }
    // Made afresh on every call and never stored.
    return std::make_shared<BaseBuildingVo>(location);
}

// ---------------------------------------------------------------- the city map

bool BuildingManager::getIsInOutPostBuildingMap() const {
    return p_buildingmapcontrol && p_buildingmapcontrol->mapState() == OUTPOST;
}

// Attaches the map to the city scene and starts its loading with the remembered state. Each early
// exit still calls endcall, since the caller waits for it to go on; progress isn't called on those
// paths. The first argument is ignored and the map is given false.
void BuildingManager::preLoadModels(bool, std::function<void()> endcall, std::function<void(float)> progress) {
    auto done = [&endcall] {
        if (endcall) {
            endcall();
        }
    };
    // A map already held is left as it is, so a second call neither attaches another nor loads
    // again.
    if (!CityHooks::callOr("world manager", &CityServices::isShowBuilding, false) || p_buildingmapcontrol) {
        done();
        return;
    }
    engine::GameObject* city = CityHooks::callOr("world manager", &CityServices::getBuilding, nullptr, CITY_CAMERA);
    engine::GameObject* panel = city ? city->findChild("3DUI/BuildPanel") : nullptr;
    if (!panel) {
        // Without the node the map cannot stand; the scene change goes on without it.
        LoggerHelper::ErrorF("the city scene has no 3DUI/BuildPanel: no building map");
        done();
        return;
    }
    BuildingMapView* map = CityHooks::callOr("city map", &CityServices::attachBuildingMap, nullptr, *panel);
    if (!map) {
        done();
        return;
    }
    // Stored before init, so that code reached from init or the loading already finds the map
    // through the manager.
    p_buildingmapcontrol = map;
    map->init();
    map->preLoadModels(false, p_lastmapstate, p_lastareaId, std::move(endcall), std::move(progress));
}

// Hands the remembered state to the map and then clears it, so it serves for one build only. For
// example, a remembered outpost map in area 3 is shown once, and the next build starts from WORLD
// and area 0 unless LeaveMainCityBuildings or another call has set the fields again.
void BuildingManager::CreateMainCityBuildings(bool isfirstJoin, bool ishavefunc) {
    if (p_buildingmapcontrol) {
        p_buildingmapcontrol->CreateBuildings(isfirstJoin, ishavefunc, p_lastmapstate, p_lastareaId,
                                              p_lastbeatlocationId, p_lastbuildinglocationId);
    }
    // The reset runs even when no map is held, so a location chosen earlier doesn't linger until a
    // later build.
    p_lastmapstate = WORLD;
    p_lastareaId = 0;
    p_lastbeatlocationId = 0;
    p_lastbuildinglocationId = 0;
}

void BuildingManager::LeaveMainCityBuildings() {
    if (!p_buildingmapcontrol) {
        return;
    }
    // State and area have to be read before toDestory and the reset, after which the map can't be
    // asked. The emptied reference is also what lets preLoadModels attach a new map next time.
    p_lastmapstate = p_buildingmapcontrol->mapState();
    p_lastareaId = p_buildingmapcontrol->areaId();
    p_buildingmapcontrol->toDestory();
    p_buildingmapcontrol.reset();
}

void BuildingManager::onClickBuildingCollider(engine::GameObject* object) {
    if (p_buildingmapcontrol) {
        p_buildingmapcontrol->onClickBuildingCollider(object);
    }
}

void BuildingManager::onQuitFromArea(int32_t area) {
    if (p_buildingmapcontrol) {
        p_buildingmapcontrol->onQuitFromArea(area);
    }
}

void BuildingManager::hideGuideRow() {
    if (p_buildingmapcontrol) {
        p_buildingmapcontrol->hideGuideRow();
    }
}

void BuildingManager::OnNewFuncOpenIds(const std::vector<int32_t>& ids) {
    if (p_buildingmapcontrol) {
        p_buildingmapcontrol->OnNewFuncOpenIds(ids);
    }
}

void BuildingManager::updateBuildingTipVisibleByBuildingType(int32_t type, int32_t location) {
    if (p_buildingmapcontrol) {
        p_buildingmapcontrol->updateBuildingTipVisibleByBuildingType(type, location);
    }
}

// With no map the callback is run at once with false, so a caller that waits for the move isn't
// left hanging.
void BuildingManager::MoveToMapLocation(int32_t location, std::function<void(bool)> endcall) {
    if (p_buildingmapcontrol) {
        p_buildingmapcontrol->MoveToMapLocation(location, std::move(endcall));
    } else if (endcall) {
        endcall(false);
    }
}

void BuildingManager::MoveToCurrentArea(std::function<void(bool)> endcall) {
    if (p_buildingmapcontrol) {
        p_buildingmapcontrol->MoveToMapBeforeArea(std::move(endcall));
    } else if (endcall) {
        endcall(false);
    }
}

// The area argument has no effect; the map's own notion of the current area decides.
void BuildingManager::MoveToMapBeforeArea(int32_t, std::function<void(bool)> endcall) {
    MoveToCurrentArea(std::move(endcall));
}

// Looks only at stored records, so a default building isn't a target. Without a record the camera
// goes to a free place where the type could be built, and without such a place to the current
// area.
void BuildingManager::MoveToMaxLevelBuild(int32_t type) {
    BaseBuildingVoPtr b = m_data.getMaxLevelBuildDataByType(type);
    const int32_t location = b ? b->p_locationId : getCanBuildingLocationByBuildingType(type);
    if (location == 0) {
        MoveToCurrentArea();
    } else {
        MoveToMapLocation(location);
    }
}

void BuildingManager::MoveToMinLevelBuild(int32_t type) {
    BaseBuildingVoPtr b = m_data.getMinLevelBuildDataByType(type);
    const int32_t location = b ? b->p_locationId : getCanBuildingLocationByBuildingType(type);
    if (location == 0) {
        MoveToCurrentArea();
    } else {
        MoveToMapLocation(location);
    }
}

// Finds the first position, in table order, that lies in an open area allowing the type and has no
// building. The result is 0 when there is none, so 0 can't serve as a real location here.
int32_t BuildingManager::getCanBuildingLocationByBuildingType(int32_t type) const {
    int32_t found = 0;
    Proto::build_pos_proto::Instance().ListItem([&](const Proto::build_pos_protoItem& pos) {
        // The walk goes on after a hit, so this test keeps the first match from being overwritten
        // by later rows.
        if (found != 0) {
            return;
        }
        const auto* area = Proto::findRow<Proto::build_area_proto>(pos.own_area, Proto::mayLack);
        if (!area || !contains(area->building_type, type) || !getIsUnLockAtArea(pos.own_area)) {
            return;
        }
        const auto id = Proto::decimalRowId<Proto::build_pos_proto>(pos.id);
        // The manager's own query is used, not the store's, so a place taken by a default building
        // doesn't count as free.
        if (id && !getIsHaveBuildAtPos(*id)) {
            found = *id;
        }
    });
    return found;
}

// ---------------------------------------------------------------- function tips

bool BuildingManager::getBuildingTipVisibleByBuildingType(int32_t type, int32_t location) const {
    using S = CityServices;
    switch (static_cast<BT>(type)) {
    case BT::JIUGUAN:
        return Global::get<NewBarManager>() && Global::use<NewBarManager>().getTipVisible();
    case BT::GONGHUI:
        return CityHooks::callOr("guild tip", &S::guildTipVisible, false);
    case BT::HUODONG:
        return CityHooks::callOr("activity tip", &S::activityTipVisible, false,
                                 static_cast<int32_t>(ActivityDefine::ActivityShowType::WONDERFULL_ACTIVITY));
    case BT::JINGJICHANG:
        return CityHooks::callOr("arena tip", &S::arenaTipVisible, false);
    case BT::ZIYUANMIJING:
        return CityHooks::callOr("mine tip", &S::robMineTipVisible, false);
    case BT::DILAO:
        return CityHooks::callOr("dungeon tip", &S::dungeonTipsVisible, false);
    case BT::SHANGDIAN:
        // Only a tag of exactly 1 shows the tip; the fallback of 0 hides it.
        return CityHooks::callOr("college shop discount", &S::collegeDiscountTag, 0) == 1;
    case BT::KEJITA:
        return constructqueues::haveFreeQueueOfType(ConstructQueueDefine::ConstructType::SCENE);
    case BT::MAOXIAN:
        return Global::use<MainCharManager>().getIsOverPhyTip();
    case BT::LIANJINSHI:
        return CityHooks::callOr("alchemy tip", &S::checkCanGainAnyDurgs, false);
    default:
        break;
    }
    if (BuildingUtil::IsResBuilding(type)) {
        return CityHooks::callOr("resource output", &S::checkResReachBuildingMaxLimit, false, location, type);
    }
    return false;
}

// False for the four listed types and true for every other value, including one that matches no
// known type.
bool BuildingManager::getBuildingShareOneFuncTipByBuildingType(int32_t type) {
    const auto kind = static_cast<BT>(type);
    return kind != BT::NONGCHANG && kind != BT::MUCAICHANG && kind != BT::CAISHICHANG && kind != BT::MIYINKUANG;
}

// ---------------------------------------------------------------- unlock battles

void BuildingManager::onChallengeBuildingUnLock(int32_t outpostid) {
    Proto::build_pos_proto::Instance().ListItem([&](const Proto::build_pos_protoItem& pos) {
        if (pos.unlock_outpostid != outpostid) {
            return;
        }
        if (const auto id = Proto::decimalRowId<Proto::build_pos_proto>(pos.id)) {
            p_lastbeatlocationId = *id;
            p_lastbuildinglocationId = p_lastbeatlocationId;
        }
    });
}

void BuildingManager::onBackFromAreaUnLockBattle(bool iswin) {
    // After a defeat with a pending scene-change function, the remembered map is dropped and the
    // city opens on WORLD. After a victory the fields are kept, so the next build returns to the
    // same map and area. The return to the city is requested in either case.
    if (!iswin && CityHooks::callOr("world manager", &CityServices::getIsHaveSceneChangedFunc, false)) {
        p_lastmapstate = WORLD;
        p_lastareaId = 0;
        p_lastbeatlocationId = 0;
    }
    CityHooks::call("world manager", &CityServices::backToMainCity, true);
}

void BuildingManager::onBackFromBuildingUnLockBattle(bool iswin) {
    // Resets only map state and area; the beaten location is kept here, unlike in the area
    // variant.
    if (!iswin && CityHooks::callOr("world manager", &CityServices::getIsHaveSceneChangedFunc, false)) {
        p_lastmapstate = WORLD;
        p_lastareaId = 0;
    }
    CityHooks::call("world manager", &CityServices::backToMainCity, true);
}

// ---------------------------------------------------------------- finish at once

void BuildingManager::onImmiteFinishBuilding(const BaseBuildingVo& record) {
    if (!BuildingUtil::getBuildingIsPreBuilingReady(record)) {
        Global::use<FlyWordManager>().showSystemTips(UIUtils::lanStr("BUILDING_NOT_HAVE_PRE_BUILDING_TIP"));
        return;
    }
    // Either condition sends the request straight away, so neither the gold comparison nor the
    // window below is reached.
    if (Global::use<DialogManager>().getResAndTimeTag() ||
        BuildingUtil::getBuildingLevelUpImmatiateCostGold(record) == 0) {
        sendImmidility(record);
        return;
    }
    BuildingCost cost = BuildingUtil::getBuildingLevelUpCostRes(record);
    // The pointer refers into cost, so it must not be used after cost is moved into the window's
    // data. A cost without gold skips the comparison. With a price of 50, holding 30 opens the
    // charge window, while holding exactly 50 goes on to the confirmation.
    if (const int64_t* gold = cost.find(ResourceTypeDefine::GOLD)) {
        if (Global::use<MainCharManager>().getAttrValueInt32(AttrKeyDefine::ATTR_SELF_GOLD) < *gold) {
            CityHooks::call("charging", &CityServices::onOpenChargeWnd, -1, -1, -1);
            return;
        }
    }
    auto data = std::make_shared<CommonResAndTimeCostData>();
    data->p_costtime = BuildingUtil::getBuildingLevelUpLeftWithFreeTime(record);
    data->p_costres = std::move(cost);
    // The window may outlive the caller's record: it keeps its own copy.
    data->p_middlefunc = [copy = record](MessageResult) { Global::use<BuildingManager>().sendImmidility(copy); };
    Global::use<PopWindowManager>().open(WndNameDefine::COMMON_RESANDTIME_COST, {data});
}

// The record's status chooses the request: an empty one is constructed and so needs its type,
// while any other status is sent as an upgrade of what stands at the location.
void BuildingManager::sendImmidility(const BaseBuildingVo& record) {
    if (record.getIsEmptyBuilding()) {
        send_building_construct_c2s(record.p_buildtype, record.p_locationId, IMMEDIATE);
    } else {
        send_building_upgrade_c2s(record.p_locationId, IMMEDIATE);
    }
}

// ---------------------------------------------------------------- messages

void BuildingManager::recv_building_error_s2c(const qz_net::building_error_s2c& msg) {
    // The dialog replaces the plain error only when both hold: the queue is full and the player
    // has no month card. A card holder with a full queue gets the ordinary error text.
    if (msg.err_no == ResourceTypeDefine::BUILDINGQUEUE_NOT_ENOUGH &&
        !CityHooks::callOr("charging", &CityServices::getIshaveCard, false,
                           static_cast<int32_t>(ChargeDefine::ChargeType::MONTH))) {
        DialogArgs args;
        args.info = UIUtils::lanStr("BUILDING_QUEUE_UNENOUGH_TOBUY_MONTH_TIP");
        args.btnLeftstr = UIUtils::lanStr("ITEM_LANGUAGE_FORM_VIP_GO_BTN_STR");
        args.btnLeftFunc = [](MessageResult) {
            CityHooks::call("charging", &CityServices::onOpenChargeWnd, -1, 0, -1);
        };
        Global::use<DialogManager>().ShowCommonDialog(args);
        return;
    }
    Global::use<FlyWordManager>().showSystemError(msg.err_no);
}

void BuildingManager::recv_building_init_s2c(const qz_net::building_init_s2c& msg) {
    m_data.initData(msg);
}
void BuildingManager::recv_building_reinit_s2c(const qz_net::building_reinit_s2c& msg) {
    m_data.reinitData(msg);
}
// Init, reinit and update only change the store and raise no event from here; the start and
// success handlers make the announcements.
void BuildingManager::recv_building_update_data_s2c(const qz_net::building_update_data_s2c& msg) {
    m_data.updateData(msg);
}

// The record is stored before the choice window is hidden, so code that runs on hiding already
// finds the building.
void BuildingManager::recv_building_add_data_s2c(const qz_net::building_add_data_s2c& msg) {
    m_data.addBuildingData(msg.data);
    Global::use<PopWindowManager>().hide(WndNameDefine::BUILDING_CREATECHOOSE_WND_NAME, {});
}

// The location may still report a building afterwards, because the queries fall back to its
// default one.
void BuildingManager::recv_building_delete_data_s2c(const qz_net::building_delete_data_s2c& msg) {
    m_data.deleteBuildingData(msg.location);
}

// Level and name come from the record as it stands now, since the caller passes just a location. A
// record at level 3 fills the text with "3" and then the building's name, so the language string
// must expect that order. With no record, no tip appears.
void BuildingManager::successTip(const char* key, int32_t location) {
    if (BaseBuildingVoPtr b = getBuildDataAtPos(location)) {
        Global::use<FlyWordManager>().showSystemTips(
            UIUtils::lanStr(key, {std::to_string(b->p_buildlevel), BuildingUtil::getBuildingName(b->p_buildtype)}));
    }
}

void BuildingManager::recv_building_start_construct_s2c(const qz_net::building_start_construct_s2c& msg) {
    // The guide advances before the event goes out; the upgrade handler below does it the other
    // way round.
    nextGuide();
    cityDispatch(E::START_CREATE_BUILDING, {msg.location});
}

// Listeners hear of the finish first, for both kinds of construction. Only an immediate one then
// closes windows, moves the camera to the building and advances the guide; a timed one just shows
// the tip, leaving the player's current view alone.
void BuildingManager::recv_building_construct_success_s2c(const qz_net::building_construct_success_s2c& msg) {
    cityDispatch(E::CREATE_BUILDING_FINISH, {msg.location});
    if (msg.is_immediately == IMMEDIATE) {
        Global::use<PopWindowManager>().hideAllWithOutUIWnd();
        MoveToMapLocation(msg.location);
        nextGuide();
    }
    successTip("BUILDING_CONSTRUCT_SUCCESS_TIP_STR", msg.location);
}

void BuildingManager::recv_building_start_upgrade_s2c(const qz_net::building_start_upgrade_s2c& msg) {
    cityDispatch(E::START_LEVEL_UP_BUILDING, {msg.location});
    nextGuide();
}

// Follows the construction handler, except that an immediate upgrade doesn't advance the guide
// here.
void BuildingManager::recv_building_upgrade_success_s2c(const qz_net::building_upgrade_success_s2c& msg) {
    cityDispatch(E::LEVEL_UP_BUILDING_FINISH, {msg.location});
    if (msg.is_immediately == IMMEDIATE) {
        Global::use<PopWindowManager>().hideAllWithOutUIWnd();
        MoveToMapLocation(msg.location);
    }
    successTip("BUILDING_LEVELUP_SUCCESS_TIP_STR", msg.location);
}

void BuildingManager::recv_building_start_remove_s2c(const qz_net::building_start_remove_s2c& msg) {
    cityDispatch(E::START_REMOVE_BUILDING, {msg.location});
}

// Only announces the removal: the record leaves the store through the delete message, so listeners
// shouldn't take this event as proof that it is gone.
void BuildingManager::recv_building_remove_success_s2c(const qz_net::building_remove_success_s2c& msg) {
    cityDispatch(E::REMOVE_BUILDING_FINISH, {msg.location});
}

} // namespace kt
