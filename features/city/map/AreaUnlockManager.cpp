/*
 * Two progress tracks, one for city areas and one for building positions, are copied from server
 * messages, each as a last beaten and a next outpost. Challenges go out through the packet, and
 * the results come back as messages handed to the battle manager; progress itself changes only
 * through the init and update messages. Queries combine these ids with tables: wild_outpost_proto
 * links outposts into a chain, build_area_proto says which outpost opens an area, and
 * build_pos_proto which one frees a building position. The cityarea functions put the same state
 * to use per area.
 */
#include "features/city/map/AreaUnlockManager.h"

#include "battle/flow/BattleManager.h"
#include "core/Global.h"
#include "core/log/LoggerHelper.h"
#include "defs/BuildingDefine.h"
#include "features/city/map/AreaUnlockNewAreaOpenWnd.h"
#include "features/city/map/CityMapRecords.h"
#include "net/NetMsgDispatch.h"
#include "net/NetWorkManager.h"
#include "net/SendRequest.h"
#include "protocol/city_area.h"
#include "protocol/frame_function_ctrl.h"
#include "tables/RowIds.h"
#include "tables/RowLookup.h"
#include "tables/city_building.h"
#include "tables/wild_map.h"
#include "ui/fly/ErrorTips.h"
#include "ui/windows/WindowRegistration.h"

#include <memory>

namespace kt {

// ---------------------------------------------------------------- data

void AreaUnlockData::initData(const qz_net::area_unlock_init_s2c& msg) {
    p_last_click_outpostid = msg.last_click_outpostid;
    p_last_beaten_outpostid = msg.last_beaten_outpostid;
    p_next_outpostid = msg.next_outpostid;
}

// Leaves the last clicked outpost alone, since it arrives in a message of its own; only initData
// sets all three fields.
void AreaUnlockData::updateProgress(const qz_net::area_unlock_update_s2c& msg) {
    p_last_beaten_outpostid = msg.last_beaten_outpostid;
    p_next_outpostid = msg.next_outpostid;
}

// The building track has its own pair of fields, so its messages never disturb the area progress.
void AreaUnlockData::initBuildingUnLockData(const qz_net::grid_unlock_init_s2c& msg) {
    p_last_building_beaten_outpostid = msg.last_beanten_outpostid;
    p_next_building_outpostid = msg.next_outpostid;
}

void AreaUnlockData::updateBuildingUnLockData(const qz_net::grid_unlock_update_s2c& msg) {
    p_last_building_beaten_outpostid = msg.last_beanten_outpostid;
    p_next_building_outpostid = msg.next_outpostid;
}

// ---------------------------------------------------------------- requests

namespace {

// Takes the message by shared pointer and moves it on to the battle manager. Without that manager
// the result is only logged and then dropped.
void toBattle(qz_net::MessagePtr msg) {
    if (!Global::get<BattleManager>()) {
        LoggerHelper::ErrorF("unlock battle result {}: no battle manager", msg->msgid);
        return;
    }
    Global::get<BattleManager>()->onBattleResultRecv(std::move(msg), true);
}

} // namespace

AreaUnlockPacket::AreaUnlockPacket(AreaUnlockManager* mgr) : ManagerPacket(mgr) {
    auto d = QZNetLib::NetMsgDispatch::Instance();
    onErrorTips<qz_net::area_unlock_error_s2c, qz_net::grid_unlock_error_s2c>(m_mgr, m_subs);
    m_subs += d->on(m_mgr, &M::recv_area_unlock_init_s2c);
    m_subs += d->on(m_mgr, &M::recv_area_unlock_update_s2c);
    m_subs += d->on(m_mgr, &M::recv_area_unlock_update_last_click_s2c);
    m_subs += d->on(m_mgr, &M::recv_area_unlock_result_s2c);
    m_subs += d->on(m_mgr, &M::recv_grid_unlock_init_s2c);
    m_subs += d->on(m_mgr, &M::recv_grid_unlock_update_s2c);
    m_subs += d->on(m_mgr, &M::recv_grid_unlock_result_s2c);
}

void AreaUnlockPacket::send_area_unlock_challenge_c2s(int32_t outpost) {
    sendRequest(qz_net::area_unlock_challenge_c2s(outpost));
}

void AreaUnlockPacket::send_area_unlock_click_c2s(int32_t outpost) {
    sendRequest(qz_net::area_unlock_click_c2s(outpost));
}

void AreaUnlockPacket::send_grid_unlock_challenge_c2s(int32_t outpost) {
    // The building side remembers the position, so the camera comes back to it after the battle.
    citymap::onChallengeBuildingUnLock(outpost);
    sendRequest(qz_net::grid_unlock_challenge_c2s(outpost));
}

// ---------------------------------------------------------------- manager

AreaUnlockManager::AreaUnlockManager() : m_packet(this) {
    WindowCalls<AreaUnlockNewAreaOpenWnd> calls;
    // A window opened without an argument gets area 0.
    calls.opened = [](AreaUnlockNewAreaOpenWnd& wnd, const Args& list) { wnd.setData(argAt<int32_t>(list, 0, 0)); };
    registerWindow<AreaUnlockNewAreaOpenWnd>(NEW_AREA_OPEN_WND, WindowLayer::Wnd, &AreaUnlockManager::m_areaopenwnd,
                                             std::move(calls));
}

// Follows next_levelid from outpost and tells whether last lies on the way. With links 1 to 2, 2
// to 3 and 3 to 0, going from 1 to 3 is true and from 3 to 1 is false. Equal ids count as reached
// without looking at the table, even if no such row exists.
bool AreaUnlockManager::chainReaches(int32_t outpost, int32_t last) {
    if (outpost == last) {
        return true;
    }
    const auto& table = Proto::wild_outpost_proto::Instance();
    // Content can link a chain back into itself; no chain is longer than the table.
    size_t steps = 0;
    // The row count bounds the walk below. In a table of three rows the longest chain without a
    // loop ends by the third step, so using up all four rounds proves that some outpost was
    // visited twice.
    table.ListItem([&](const Proto::wild_outpost_protoItem&) { ++steps; });
    int32_t at = outpost;
    for (size_t i = 0; i <= steps; ++i) {
        const auto* row = Proto::findRow<Proto::wild_outpost_proto>(at, Proto::mayLack);
        if (!row) {
            return false;
        }
        at = row->next_levelid;
        // Zero marks the end of the chain and is tested before the comparison with last, so a last
        // of 0 is reached only when outpost is 0 as well.
        if (at == 0) {
            return false;
        }
        if (at == last) {
            return true;
        }
    }
    LoggerHelper::ErrorF("wild_outpost_proto: the chain from outpost {} loops; outpost {} counts as not reached",
                         outpost, last);
    return false;
}

namespace {

// Areas that open once an outpost is beaten; its id is the first condition parameter.
constexpr int32_t OPENS_BY_OUTPOST = static_cast<int32_t>(BuildingDefine::BuildingAreaOpenType::OUTPOST);

// The area rows opened by `outpost`, in table order.
template <class F> void areasOpenedBy(int32_t outpost, F&& fn) {
    Proto::build_area_proto::Instance().ListItem([&](const Proto::build_area_protoItem& row) {
        // The order of the tests matters: the list must be known to hold something before its
        // first element is read.
        if (row.contiditon_type != OPENS_BY_OUTPOST || row.contiditon_params.empty() ||
            row.contiditon_params[0] != outpost) {
            return;
        }
        if (const auto id = Proto::decimalRowId<Proto::build_area_proto>(row.id)) {
            fn(*id);
        }
    });
}

// Each match overwrites the one before, so the last row in table order wins. If areas 4 and 7, in
// that order, both open by outpost 120, this gives 7, while getAreaIdByOutpostId gives 4. No match
// gives 0.
int32_t lastAreaOpenedBy(int32_t outpost) {
    int32_t found = 0;
    areasOpenedBy(outpost, [&](int32_t id) { found = id; });
    return found;
}

} // namespace

int32_t AreaUnlockManager::getCurrentArea() const {
    // With no next outpost the answer is 0 at once, so a table row whose parameter happens to be 0
    // cannot be matched.
    if (m_data.p_next_outpostid == 0) {
        return 0;
    }
    return lastAreaOpenedBy(m_data.p_next_outpostid);
}

int32_t AreaUnlockManager::getAreaIdByOutpostId(int32_t outpost) {
    int32_t found = 0;
    areasOpenedBy(outpost, [&](int32_t id) {
        // Keeps the first match, the opposite of lastAreaOpenedBy; the two differ only when one
        // outpost opens several areas.
        if (found == 0) {
            found = id;
        }
    });
    return found;
}

bool AreaUnlockManager::getBuildingIsBeatenByLocation(int32_t location) const {
    const auto* row = Proto::findRow<Proto::build_pos_proto>(location, Proto::mayLack);
    if (!row) {
        return false;
    }
    // A position without an unlock outpost is free from the start. Others are judged by the
    // building track, not by the area progress. A location missing from the table has already
    // counted as not beaten.
    return row->unlock_outpostid == 0 || getBuildingoutpostIdIsBeaten(row->unlock_outpostid);
}

void AreaUnlockManager::recv_area_unlock_init_s2c(const qz_net::area_unlock_init_s2c& msg) {
    m_data.initData(msg);
}

void AreaUnlockManager::recv_area_unlock_update_s2c(const qz_net::area_unlock_update_s2c& msg) {
    m_data.updateProgress(msg);
}

void AreaUnlockManager::recv_area_unlock_update_last_click_s2c(const qz_net::area_unlock_update_last_click_s2c& msg) {
    m_data.updateLastClickOutpostId(msg.last_click_outpostid);
}

void AreaUnlockManager::recv_area_unlock_result_s2c(const qz_net::area_unlock_result_s2c& msg) {
    // The handler gets the message by reference, while the battle manager takes a shared pointer,
    // so a copy is made that can outlive this call.
    toBattle(std::make_shared<qz_net::area_unlock_result_s2c>(msg));
}

void AreaUnlockManager::recv_grid_unlock_init_s2c(const qz_net::grid_unlock_init_s2c& msg) {
    m_data.initBuildingUnLockData(msg);
}

void AreaUnlockManager::recv_grid_unlock_update_s2c(const qz_net::grid_unlock_update_s2c& msg) {
    m_data.updateBuildingUnLockData(msg);
}

void AreaUnlockManager::recv_grid_unlock_result_s2c(const qz_net::grid_unlock_result_s2c& msg) {
    toBattle(std::make_shared<qz_net::grid_unlock_result_s2c>(msg));
}

// ---------------------------------------------------------------- area queries

namespace cityarea {

bool getIsUnLockAtArea(int32_t area) {
    return citymap::getIsUnLockAtArea(area);
}

int32_t getCurrentCanBeatArea() {
    return lastAreaOpenedBy(Global::use<AreaUnlockManager>().getNextoutpostid());
}

bool getIsCanBeatAtArea(int32_t area) {
    // Compares with a single area: when the next outpost opens several, only the last of them in
    // table order passes.
    return area == getCurrentCanBeatArea();
}

bool getIsUnCheckArea(int32_t area) {
    const auto* row = Proto::findRow<Proto::build_area_proto>(area, Proto::mayLack);
    if (!row || row->contiditon_type != OPENS_BY_OUTPOST || row->contiditon_params.empty()) {
        return false;
    }
    const AreaUnlockManager& m = Global::use<AreaUnlockManager>();
    const int32_t outpost = row->contiditon_params[0];
    // True for an area whose outpost is next in line but not yet clicked. The test compares
    // outposts, not areas, so areas that share an outpost all pass together. Areas opened by
    // another kind of condition were turned away above.
    return outpost == m.getNextoutpostid() && !m.getoutpostIsClicked(outpost);
}

bool getIsHaveLockArea() {
    bool locked = false;
    Proto::build_area_proto::Instance().ListItem([&](const Proto::build_area_protoItem& row) {
        // Once a locked area is found, the remaining rows are passed over without further queries.
        // An empty table, or one without readable ids, gives false.
        if (locked) {
            return;
        }
        if (const auto id = Proto::decimalRowId<Proto::build_area_proto>(row.id)) {
            locked = !getIsUnLockAtArea(*id);
        }
    });
    return locked;
}

} // namespace cityarea

} // namespace kt
