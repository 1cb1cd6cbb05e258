/*
 * Keeps the server's latest output record for each resource building, keyed by location, and
 * answers from it whether a building is full or has something to collect. Server messages arrive
 * through the packet object's subscriptions: init and reinit replace the stored records, while
 * update merges into them and then refreshes building tips, listeners and the resource window.
 * Limits and capacities are not stored but computed again for each question. A collection runs in
 * two halves: gainRes remembers a start position and sends the request, and the success message
 * later reads that position for the flying icons.
 */
#include "features/city/resources/BuildingResManager.h"

#include "core/EventCenterManager.h"
#include "core/Global.h"
#include "core/log/LoggerHelper.h"
#include "defs/BuildingDefine.h"
#include "defs/BuildingEffectRows.h"
#include "defs/ResourceTypeDefine.h"
#include "features/city/BuildingManager.h"
#include "features/city/BuildingUtil.h"
#include "features/city/CityEvents.h"
#include "features/city/SlgEffectManager.h"
#include "features/city/resources/BuildingResWnds.h"
#include "net/NetMsgDispatch.h"
#include "net/NetWorkManager.h"
#include "net/SendRequest.h"
#include "protocol/building.h"
#include "tables/FixedRows.h"
#include "ui/fly/ErrorTips.h"
#include "ui/fly/FlyWordManager.h"
#include "ui/utils/UIUtils.h"
#include "ui/windows/PopWindowManager.h"
#include "ui/windows/UIServices.h"
#include "ui/windows/WindowRegistration.h"

namespace kt {

namespace {

// The line a request without a network manager leaves in the log.
constexpr std::string_view RES_DROPPED = "resource output request {}: no network manager";

using E = EventCenterDefine::EventCenterType;
using Effect = BuildingDefine::BUILDING_EFFECT_ID;

} // namespace

// ---------------------------------------------------------------- the records

int32_t BuildingResData::hourlyOutput(int32_t buildingType, int32_t level) {
    // The building type is used twice: as the building whose effect is read and, through
    // getBuildingResType, as the resource the effect is asked for.
    return BuildingUtil::getBuildingEffectValue(buildingType, static_cast<int32_t>(Effect::RES_PRODCTION_PER_HOUR),
                                                level, BuildingUtil::getBuildingResType(buildingType));
}

int32_t BuildingResData::outputHoursLimit() {
    const auto values = BuildingUtil::getBuildingCommonValue(
        Proto::fixed_rows::BUILDING_COMMON_VALUE_OUTPUT_HOURS_LIMIT, "a resource building holds no output");
    // The first value is the limit. An empty list gives 0, which makes outputLimit 0 and leaves
    // the window's bar empty.
    return values.empty() ? 0 : values.front();
}

// For example, 1200 an hour with a limit of 10 hours gives 12000. An hourly output of -1 (no level
// effect) enters the product as 4294967295 and comes back as -10, so callers must expect limits of
// zero or less.
int32_t BuildingResData::outputLimit(int32_t buildingType, int32_t level) {
    // The product wraps as the server's 32-bit arithmetic does.
    const uint32_t p =
        static_cast<uint32_t>(hourlyOutput(buildingType, level)) * static_cast<uint32_t>(outputHoursLimit());
    // The product is taken unsigned because signed overflow is undefined in C++; this cast turns
    // the low 32 bits back into a signed value.
    return static_cast<int32_t>(p);
}

int64_t BuildingResData::storageCapacity(int32_t resType) {
    // The capacity is asked per resource type, so two buildings that yield the same resource are
    // measured against the same figure.
    return Global::use<SlgEffectManager>().getEffectValue(static_cast<int32_t>(Effect::RES_AMOUNT_LIMIT), resType);
}

// Clearing first drops buildings the new list does not name, which updateResInfo would keep. It
// also invalidates every pointer handed out by getDataBylocaitonid.
void BuildingResData::initResData(const std::vector<qz_net::resource_output>& list) {
    m_resInfoDic.clear();
    for (const auto& r : list) {
        m_resInfoDic.insert_or_assign(r.location, r);
    }
}

// A location listed twice is returned twice, while the map keeps its last record: records for 3,
// 5, 3 return 3, 5, 3 and leave two entries.
std::vector<int32_t> BuildingResData::updateResInfo(const std::vector<qz_net::resource_output>& list) {
    std::vector<int32_t> locations;
    for (const auto& r : list) {
        m_resInfoDic.insert_or_assign(r.location, r);
        locations.push_back(r.location);
    }
    return locations;
}

// The pointer refers into the map and is null when the location has no record. An update rewrites
// the record in place, but initResData destroys it, so callers should look it up again rather than
// keep it.
const qz_net::resource_output* BuildingResData::getDataBylocaitonid(int32_t locationID) const {
    auto it = m_resInfoDic.find(locationID);
    return it == m_resInfoDic.end() ? nullptr : &it->second;
}

bool BuildingResData::checkReachBuildingMaxLimit(int32_t locationid, int32_t buildingType,
                                                 int32_t buildingLevel) const {
    const auto* rec = getDataBylocaitonid(locationid);
    // Reaching the limit exactly counts as full: with a limit of 12000, an output of 12000 is full
    // and 11999 is not. Without a record the answer is false.
    return rec && rec->output >= outputLimit(buildingType, buildingLevel);
}

bool BuildingResData::checkReachBuildingMaxLimit(int32_t locationid, int32_t buildingType) const {
    // The level is read from the building now at the location; the type is used as the caller
    // gives it.
    BaseBuildingVoPtr b = Global::use<BuildingManager>().getBuildDataAtPos(locationid);
    return b && checkReachBuildingMaxLimit(locationid, buildingType, b->p_buildlevel);
}

const qz_net::resource_output* BuildingResData::getBuildingResOutputByType(int32_t buildingtype) const {
    const auto buildings = Global::use<BuildingManager>().getbuildingVoByType(buildingtype);
    // The first building of the type stands for the type; further ones are not looked at.
    if (buildings.empty() || !buildings.front()) {
        return nullptr;
    }
    return getDataBylocaitonid(buildings.front()->p_locationId);
}

bool BuildingResData::checkResCanGain(int32_t resType) const {
    for (const auto& [location, rec] : m_resInfoDic) {
        // A record carries a location but its resource is found through the building there, so
        // records whose location has no building are skipped. An output of 1 is already enough for
        // true.
        BaseBuildingVoPtr b = Global::use<BuildingManager>().getBuildDataAtPos(location);
        if (b && BuildingUtil::getBuildingResType(b->p_buildtype) == resType && rec.output != 0) {
            return true;
        }
    }
    return false;
}

bool BuildingResData::checkResReachMaxLimit(int32_t locationid, int32_t buildingtype) const {
    // The building is looked up just to prove that one stands there; its level plays no part in
    // the storage question.
    if (!Global::use<BuildingManager>().getBuildDataAtPos(locationid)) {
        return false;
    }
    const int32_t resType = BuildingUtil::getBuildingResType(buildingtype);
    // Rune stones have no storage limit, so they leave before the comparison and never count as
    // full.
    if (resType == ResourceTypeDefine::FUSHI) {
        return false;
    }
    // This compares the amount already held, not the building's uncollected output, with the
    // capacity.
    return BuildingUtil::heldAmount(resType) >= storageCapacity(resType);
}

// Builds the rows in display order: hourly output, output bar, storage if the type has that
// effect, and the server's hourly total. An empty result means no building stands at the record's
// location, and BuildingResWnd::UpdateInfo then hides its button.
std::vector<BuildingResInfoCellVoPtr> BuildingResData::getResInfoVo(const qz_net::resource_output& record) const {
    std::vector<BuildingResInfoCellVoPtr> rows;
    BaseBuildingVoPtr b = Global::use<BuildingManager>().getBuildDataAtPos(record.location);
    if (!b) {
        return rows;
    }
    const int32_t type = b->p_buildtype;
    const int32_t resType = BuildingUtil::getBuildingResType(type);
    const int32_t hourly = hourlyOutput(type, b->p_buildlevel);
    const int32_t limit = outputLimit(type, b->p_buildlevel);
    // The row joins the list before it is filled. The lambda returns a copy of the shared pointer,
    // so it stays valid when a later row makes the vector grow.
    auto row = [&rows] {
        rows.push_back(std::make_shared<BuildingResInfoCellVo>());
        return rows.back();
    };
    auto r1 = row();
    const Proto::ResourceEffectRows effects = Proto::resourceEffectRows(type);
    r1->p_hintStr = effects.output ? BuildingUtil::getSlgEffectStr(*effects.output) : std::string();
    r1->p_resSpName = ResourceTypeDefine::getRespath(resType);
    r1->p_amount = hourly;
    auto r2 = row();
    r2->p_hintStr = UIUtils::lanStr("BUILDING_RES_CUR_OUTPUT");
    r2->p_showBar = true;
    // A building without an output limit shows an empty bar rather than a bar of NaN.
    r2->p_barValue = limit > 0 ? static_cast<float>(record.output) / static_cast<float>(limit) : 0.0f;
    // With an output of 300 and a limit of 1200 the bar stands at 0.25 and the text reads
    // 300/1200. The text keeps the real figures even when the limit is zero or less.
    r2->p_barStr = std::to_string(record.output) + "/" + std::to_string(limit);
    // Rune stones have no storage limit, so the rune giant shows no storage row.
    if (effects.storage != nullptr) {
        auto r3 = row();
        r3->p_hintStr = BuildingUtil::getSlgEffectStr(*effects.storage);
        r3->p_resSpName = "jz_cunchuliang";
        r3->p_amount = storageCapacity(resType);
    }
    auto r4 = row();
    r4->p_hintStr = UIUtils::lanStr("BUILDING_RES_PER_HOUR_EARN");
    r4->p_resSpName = ResourceTypeDefine::getRespath(resType);
    // This figure comes from the server's record, whereas the first row's is computed from the
    // building's type and level, so the two can differ.
    r4->p_amount = record.hour_total_output;
    return rows;
}

// ---------------------------------------------------------------- requests

BuildingResPacket::BuildingResPacket(BuildingResManager* mgr) : ManagerPacket(mgr) {
    // The manager declares its packet before its data, so this constructor runs while m_data is
    // not yet constructed. It may register handlers but must not use the manager's records.
    auto d = QZNetLib::NetMsgDispatch::Instance();
    onErrorTips<qz_net::building_res_error_s2c>(m_mgr, m_subs);
    m_subs += d->on(m_mgr, &M::recv_building_res_collect_init_s2c);
    m_subs += d->on(m_mgr, &M::recv_building_res_collect_reinit_s2c);
    m_subs += d->on(m_mgr, &M::recv_building_res_collect_update_s2c);
    m_subs += d->on(m_mgr, &M::recv_building_res_collect_success_s2c);
}

void BuildingResPacket::send_building_res_collect_c2s(int32_t location) {
    sendRequest(qz_net::building_res_collect_c2s(location), true, RES_DROPPED);
}

void BuildingResPacket::send_building_res_collect_one_key_c2s() {
    sendRequest(qz_net::building_res_collect_one_key_c2s(), true, RES_DROPPED);
}

// ---------------------------------------------------------------- the manager

BuildingResManager::BuildingResManager() : m_packet(this) {
    registerWindows();
}

void BuildingResManager::registerWindows() {
    using T = std::vector<engine::GameObject*>;
    // A missing layout object becomes null instead of a read past the end: with two objects, index
    // 3 gives null.
    auto at = [](const T& objs, size_t i) { return i < objs.size() ? objs[i] : nullptr; };
    LayoutWindowCalls<BuildingResWnd> res;
    // The window receives a pointer to the manager's own data, so it sees later updates without
    // being handed them. If the first argument is absent the building is null, and SetData logs
    // that and stops.
    res.opened = [at](BuildingResWnd& w, const T& objs, const Args& list) {
        w.SetData(&Global::use<BuildingResManager>().data(), argAt<BaseBuildingVoPtr>(list, 0, nullptr), at(objs, 1),
                  at(objs, 2), at(objs, 3));
    };
    // The update handler tests m_buildingreswnd before it redraws, so the window has to be
    // registered with that member.
    registerWindow<BuildingResWnd>(RES_WND, WindowLayer::Wnd, &BuildingResManager::m_buildingreswnd, std::move(res));
    LayoutWindowCalls<BuildingWarehouseWnd> warehouse;
    warehouse.opened = [at](BuildingWarehouseWnd& w, const T& objs, const Args& list) {
        w.SetData(argAt<BaseBuildingVoPtr>(list, 0, nullptr), at(objs, 1), at(objs, 2), at(objs, 3));
    };
    registerWindow<BuildingWarehouseWnd>(WAREHOUSE_WND, WindowLayer::Wnd, &BuildingResManager::m_warehousewnd,
                                         std::move(warehouse));
}

void BuildingResManager::gainRes(int32_t locationid, engine::Vector3 startPos) {
    // The success handler takes the start of the flying icons from this member, so it is set
    // before the request goes out. There is one slot, and a further call replaces it.
    m_flyEffectStartPos = startPos;
    m_packet.send_building_res_collect_c2s(locationid);
}

bool BuildingResManager::checkResReachBuildingMaxLimit(int32_t locationid, int32_t buildingtype) const {
    BaseBuildingVoPtr b = Global::use<BuildingManager>().getBuildDataAtPos(locationid);
    return b && m_data.checkReachBuildingMaxLimit(locationid, buildingtype, b->p_buildlevel);
}

// Stops at the first resource building that is at its output limit while getIsArriveMaxRes is
// false for its resource. A full building whose resource is at its maximum does not count.
bool BuildingResManager::getIsHaveReachBuildingMaxLimitAndNotOver() const {
    for (const BaseBuildingVoPtr& b : Global::use<BuildingManager>().getAllBuildingVos()) {
        if (!b || !BuildingUtil::IsResBuilding(b->p_buildtype)) {
            continue;
        }
        if (!BuildingUtil::getIsArriveMaxRes(BuildingUtil::getBuildingResType(b->p_buildtype)) &&
            m_data.checkReachBuildingMaxLimit(b->p_locationId, b->p_buildtype)) {
            return true;
        }
    }
    return false;
}

const qz_net::resource_output* BuildingResManager::getResOutputDataByBuildingtype(int32_t buildingtype) const {
    return m_data.getBuildingResOutputByType(buildingtype);
}

// Init and reinit both replace the whole set and, unlike the update handler, send no event and
// redraw no window.
void BuildingResManager::recv_building_res_collect_init_s2c(const qz_net::building_res_collect_init_s2c& msg) {
    m_data.initResData(msg.output_list);
}

void BuildingResManager::recv_building_res_collect_reinit_s2c(const qz_net::building_res_collect_reinit_s2c& msg) {
    m_data.initResData(msg.output_list);
}

void BuildingResManager::recv_building_res_collect_update_s2c(const qz_net::building_res_collect_update_s2c& msg) {
    // The whole list is merged before the loop body first runs, so code reached through a tip
    // refresh already sees the new output of every building in the message.
    for (int32_t location : m_data.updateResInfo(msg.output_list)) {
        if (BaseBuildingVoPtr b = Global::use<BuildingManager>().getBuildDataAtPos(location)) {
            Global::use<BuildingManager>().updateBuildingTipVisibleByBuildingType(b->p_buildtype, location);
        }
    }
    // Sent once per message, after the tips, however many locations changed.
    cityDispatch(E::BUILDING_RES_OUTPOST_CHANGE);
    if (m_buildingreswnd) {
        m_buildingreswnd->UpdateInfo();
    }
}

void BuildingResManager::recv_building_res_collect_success_s2c(const qz_net::building_res_collect_success_s2c& msg) {
    const bool resWndOpen = Global::use<PopWindowManager>().isOpen(RES_WND);
    for (const auto& reward : msg.items) {
        Global::use<FlyWordManager>().showSystemTips(fmt::format(
            "{} <{}> {}", UIUtils::lanStr("ROBMINE_LANGUAGE_HARVEST_BTN_STR"), reward.protoid, reward.count));
        // Rune stone collected in its own window stays there: its window shows the new output.
        if (reward.protoid == ResourceTypeDefine::FUSHI && resWndOpen) {
            // The system tip has been shown by now; this skips just the flying icon.
            continue;
        }
        Global::use<FlyWordManager>().FlyitemSp(ItemFlyVo(reward.protoid, m_flyEffectStartPos, nullptr));
    }
    // Runs once per success message after the rewards, even if the item list is empty.
    Services<UIServices>::call("tutorial", &UIServices::execuitNextGuide);
}

} // namespace kt
