/*
 * Ties the camp's server messages to its data and its windows. CampPacket subscribes the manager's
 * handlers and sends the requests; a handler either updates m_data, shows a tip and closes
 * windows, or passes its message on to a window. Windows are opened by name with an argument list,
 * which the opened callbacks set up in registerWindows take apart by position. The order and types
 * of the arguments a handler packs must therefore match what the callback for that window reads.
 */
#include "features/camp/CampManager.h"

#include "defs/WndNameDefine.h"
#include "features/camp/CampDonateWnd.h"
#include "features/camp/CampPositionWnds.h"
#include "features/camp/CampSupplyWnds.h"

#include "core/Global.h"
#include "core/log/LoggerHelper.h"
#include "defs/ResourceTypeDefine.h"
#include "features/camp/CampServices.h"
#include "features/camp/CampWindows.h"
#include "features/login/serverlist/ServerDataTimeManager.h"
#include "net/NetMsgDispatch.h"
#include "net/SendRequest.h"
#include "ui/fly/ErrorTips.h"
#include "ui/fly/FlyWordManager.h"
#include "ui/windows/PopWindowManager.h"
#include "ui/windows/WindowRegistration.h"

namespace kt {

namespace {

// Without a window manager the request is dropped, so a handler may run before or after the window
// system exists.
void open(std::string_view name, const Args& args) {
    if (Global::get<PopWindowManager>()) {
        Global::use<PopWindowManager>().open(name, args);
    }
}

void hide(std::string_view name) {
    if (Global::get<PopWindowManager>()) {
        Global::use<PopWindowManager>().hide(name, {});
    }
}

} // namespace

// Each subscription is collected in m_subs and names the manager, not the packet, as the receiver.
// A new message needs both its handler and a line here, or it is not delivered.
CampPacket::CampPacket(CampManager* mgr) : ManagerPacket(mgr) {
    auto d = QZNetLib::NetMsgDispatch::Instance();
    onErrorTips<qz_net::force_error_s2c, qz_net::mainland_error_s2c>(m_mgr, m_subs);
    m_subs += d->on(m_mgr, &M::recv_force_init_s2c);
    m_subs += d->on(m_mgr, &M::recv_force_reinit_s2c);
    m_subs += d->on(m_mgr, &M::recv_force_update_s2c);
    m_subs += d->on(m_mgr, &M::recv_force_position_list_s2c);
    m_subs += d->on(m_mgr, &M::recv_force_position_update_s2c);
    m_subs += d->on(m_mgr, &M::recv_force_info_s2c);
    m_subs += d->on(m_mgr, &M::recv_force_join_success_s2c);
    m_subs += d->on(m_mgr, &M::recv_force_rank_s2c);
    m_subs += d->on(m_mgr, &M::recv_force_position_appoint_success_s2c);
    m_subs += d->on(m_mgr, &M::recv_force_position_left_s2c);
    m_subs += d->on(m_mgr, &M::recv_league_war_one_key_add_action_success_s2c);
    m_subs += d->on(m_mgr, &M::recv_league_war_one_key_add_energy_success_s2c);
    m_subs += d->on(m_mgr, &M::recv_force_donate_success_s2c);
    m_subs += d->on(m_mgr, &M::recv_mainland_position_list_s2c);
}

namespace {
// Camp ids and positions travel as single bytes; a value outside one is refused before sending.
bool fitsByte(int32_t v, std::string_view what) {
    // The senders cast to uint8_t after this check. Without it the value would wrap, and 257 would
    // go out as camp 1.
    if (v < 0 || v > 255) {
        LoggerHelper::ErrorF("camp: {} {} does not fit the request; it is not sent", what, v);
        return false;
    }
    return true;
}
} // namespace

void CampPacket::send_force_query_info_c2s(int32_t force) {
    if (fitsByte(force, "camp")) {
        sendRequest(qz_net::force_query_info_c2s(static_cast<uint8_t>(force)), true);
    }
}

void CampPacket::send_force_join_c2s(int32_t force) {
    if (fitsByte(force, "camp")) {
        sendRequest(qz_net::force_join_c2s(static_cast<uint8_t>(force)), true);
    }
}

void CampPacket::send_force_query_rank_c2s() {
    sendRequest(qz_net::force_query_rank_c2s{}, true);
}

void CampPacket::send_force_query_position_list_c2s() {
    sendRequest(qz_net::force_query_position_list_c2s{}, true);
}

void CampPacket::send_force_position_appoint_c2s(int64_t roleid, int32_t target_position) {
    // Only the position is narrowed to a byte and needs the check; the role id is passed on in its
    // full 64 bits.
    if (fitsByte(target_position, "position")) {
        sendRequest(qz_net::force_position_appoint_c2s(roleid, static_cast<uint8_t>(target_position)), true);
    }
}

void CampPacket::send_force_query_position_left_c2s(int64_t roleid) {
    sendRequest(qz_net::force_query_position_left_c2s(roleid), true);
}

void CampPacket::send_force_donate_c2s(int32_t id) {
    sendRequest(qz_net::force_donate_c2s(id), true);
}

void CampPacket::send_league_war_one_key_add_action_c2s() {
    sendRequest(qz_net::league_war_one_key_add_action_c2s{}, true);
}

void CampPacket::send_league_war_one_key_add_energy_c2s() {
    sendRequest(qz_net::league_war_one_key_add_energy_c2s{}, true);
}

// Registers every camp window with its name, its layer, the member that refers to it and the
// callback that feeds it when opened. The handlers test some of those members to choose between
// updating a window and opening it.
void CampManager::registerWindows() {
    // The window layout, then the item cell.
    LayoutWindowCalls<CampDonateWnd> donate;
    donate.opened = [](CampDonateWnd& w, const std::vector<engine::GameObject*>& objs, const Args&) {
        w.setMyWndname(std::string(WndNameDefine::CAMP_DONATE_WND));
        // The second object is the item cell. When the layout came alone the window gets null, and
        // its rows then show blank icons.
        w.setData(objs.size() > 1 ? objs[1] : nullptr);
    };
    registerWindow<CampDonateWnd>(WndNameDefine::CAMP_DONATE_WND, WindowLayer::Wnd, &CampManager::m_donatewnd,
                                  std::move(donate));
    WindowCalls<CampJoinWnd> join;
    join.opened = [](CampJoinWnd& w, const Args& args) {
        w.setMyWndname(std::string(WndNameDefine::CAMP_JOIN_WND));
        // Without a tab the shops show while the war's season is about to end, else the ranking.
        int32_t tab = CampJoinWnd::SECOND_CAMP_TAG;
        if (args.empty()) {
            // The season is asked about only when no argument was given, so a caller that names a
            // tab gets it at any time. With no answer from the service the fallback is false and
            // the ranking tab stays.
            if (CampHooks::callOr("the league war's season", &CampServices::isSeasonBeGoingToEnd, false)) {
                tab = CampJoinWnd::FIRST_SHOP_TAG;
            }
        } else {
            tab = argAt<int32_t>(args, 0, CampJoinWnd::SECOND_CAMP_TAG);
        }
        // The window sees the second argument as the first of its own data: the tab and ranking
        // packed by recv_force_rank_s2c arrive as the tab and a list holding just the ranking.
        // With one argument the list is empty.
        Args data;
        if (args.size() > 1) {
            data.push_back(args[1]);
        }
        w.setData(tab, data);
    };
    registerWindow<CampJoinWnd>(WndNameDefine::CAMP_JOIN_WND, WindowLayer::Wnd, &CampManager::m_joinwnd,
                                std::move(join));
    WindowCalls<CampInfoWnd> info;
    info.opened = [](CampInfoWnd& w, const Args& args) {
        using Msg = std::shared_ptr<const qz_net::force_info_s2c>;
        w.setMyWndname(std::string(WndNameDefine::CAMP_INFO_WND));
        // The type is tested first because any_cast throws on a mismatch. The match is exact, so
        // the caller must pack a shared pointer to a const message, as recv_force_info_s2c does;
        // otherwise the window gets null.
        w.setData(argIs<Msg>(args, 0) ? std::any_cast<Msg>(args[0]) : nullptr);
    };
    registerWindow<CampInfoWnd>(WndNameDefine::CAMP_INFO_WND, WindowLayer::Wnd, &CampManager::m_campinfownd,
                                std::move(info));
    WindowCalls<CampPositionListWnd> list;
    list.opened = [](CampPositionListWnd& w, const Args& args) {
        w.setMyWndname(std::string(WndNameDefine::CAMP_POSITION_LIST_WND));
        // As with the join window, the second argument is handed on as data. It has to fit the
        // first: the camp's list message for CAMPPOSITION, the mainland's for MAINLANDPOSITION.
        Args data;
        if (args.size() > 1) {
            data.push_back(args[1]);
        }
        w.setData(argAt<int32_t>(args, 0, CampPositionListWnd::CAMPPOSITION), data);
    };
    registerWindow<CampPositionListWnd>(WndNameDefine::CAMP_POSITION_LIST_WND, WindowLayer::Wnd,
                                        &CampManager::m_camplistwnd, std::move(list));
    WindowCalls<CampAppointWnd> appoint;
    appoint.opened = [](CampAppointWnd& w, const Args& args) {
        w.setMyWndname(std::string(WndNameDefine::CAMP_APPOINT_WND));
        auto msg = argAt<std::shared_ptr<const qz_net::force_position_left_s2c>>(args, 0, nullptr);
        // The message is dereferenced below, so a null or absent one has to end here; the window
        // then stays open without data.
        if (!msg) {
            LoggerHelper::Error("CampAppointWnd: opened without the free positions; nothing is listed");
            return;
        }
        w.setData(*msg);
    };
    registerWindow<CampAppointWnd>(WndNameDefine::CAMP_APPOINT_WND, WindowLayer::PopWnd, &CampManager::m_campappointwnd,
                                   std::move(appoint));
    WindowCalls<CampSupplementWnd> supplement;
    supplement.opened = [](CampSupplementWnd& w, const Args&) {
        w.setMyWndname(std::string(WndNameDefine::CAMP_SUPPLEMENT_WND));
        w.setData();
    };
    registerWindow<CampSupplementWnd>(WndNameDefine::CAMP_SUPPLEMENT_WND, WindowLayer::Wnd,
                                      &CampManager::m_campsupplementwnd, std::move(supplement));
    // The window layout, then the item cell.
    LayoutWindowCalls<CampSuppleunEnougthWnd> supply;
    supply.opened = [](CampSuppleunEnougthWnd& w, const std::vector<engine::GameObject*>& objs, const Args& args) {
        w.setMyWndname(std::string(WndNameDefine::CAMP_SUPPLEMENTENOUGTH_WND));
        // One window serves several resources and the first argument picks which; without it the
        // window is opened for ACTION. The item cell may be null, as for donations.
        w.setData(argAt<int32_t>(args, 0, ResourceTypeDefine::ACTION), objs.size() > 1 ? objs[1] : nullptr);
    };
    registerWindow<CampSuppleunEnougthWnd>(WndNameDefine::CAMP_SUPPLEMENTENOUGTH_WND, WindowLayer::Wnd,
                                           &CampManager::m_campsuppleenougthwnd, std::move(supply));
}

// The packet subscribes with a manager that is still being built, so no message may be dispatched
// to it until this constructor has finished.
CampManager::CampManager() : m_packet(this) {
    registerWindows();
}

CampManager::~CampManager() = default;

void CampManager::recv_force_init_s2c(const qz_net::force_init_s2c& msg) {
    m_data.initForceData(msg);
}

void CampManager::recv_force_reinit_s2c(const qz_net::force_reinit_s2c& msg) {
    m_data.reinitForceData(msg);
}

void CampManager::recv_force_update_s2c(const qz_net::force_update_s2c& msg) {
    m_data.updateForceData(msg);
}

// Changes the position alone; the camp and the join time stay as the last full message set them.
void CampManager::recv_force_position_update_s2c(const qz_net::force_position_update_s2c& msg) {
    m_data.updatePosition(msg.position);
}

void CampManager::recv_force_position_list_s2c(const qz_net::force_position_list_s2c& msg) {
    // The message is only borrowed for the length of this call. The shared copy lets a window hold
    // it for longer, or receive it once it has finished opening.
    auto list = std::make_shared<const qz_net::force_position_list_s2c>(msg);
    if (m_camplistwnd) {
        m_camplistwnd->onReceCampPositionList(list);
    } else {
        open(WndNameDefine::CAMP_POSITION_LIST_WND, Args{CampPositionListWnd::CAMPPOSITION, list});
    }
}

void CampManager::onReceMainlandPositionList(const qz_net::mainland_position_list_s2c& msg) {
    auto list = std::make_shared<const qz_net::mainland_position_list_s2c>(msg);
    // Camp and mainland lists share one window, so an open one is given the new list whichever
    // kind it was opened for. Otherwise the tag in the arguments tells it which kind it gets.
    if (m_camplistwnd) {
        m_camplistwnd->onReceMainlandPositionList(list);
    } else {
        open(WndNameDefine::CAMP_POSITION_LIST_WND, Args{CampPositionListWnd::MAINLANDPOSITION, list});
    }
}

void CampManager::recv_force_info_s2c(const qz_net::force_info_s2c& msg) {
    if (Global::get<PopWindowManager>()) {
        Global::use<PopWindowManager>().open(WndNameDefine::CAMP_INFO_WND,
                                             Args{std::make_shared<const qz_net::force_info_s2c>(msg)});
    }
}

void CampManager::recv_force_join_success_s2c(const qz_net::force_join_success_s2c&) {
    Global::use<FlyWordManager>().showSystemTipsWithLanguageKey("FORCE_JOIN_SUCCESS_TIP_STR");
    // Both windows are closed before the map is asked for, so that neither stays up over it.
    hide(WndNameDefine::CAMP_INFO_WND);
    hide(WndNameDefine::CAMP_JOIN_WND);
    CampHooks::call("the league war map", &CampServices::joinCampScene, -1);
}

void CampManager::recv_force_rank_s2c(const qz_net::force_rank_s2c& msg) {
    auto ranking = std::make_shared<const qz_net::force_rank_s2c>(msg);
    if (m_joinwnd) {
        // A window still loading drops the ranking.
        m_joinwnd->onReceiveRankList(ranking);
    } else if (Global::get<PopWindowManager>()) {
        // The tab is named explicitly, so the ranking shows even when the season is about to end
        // and an opening without arguments would choose the shops.
        Global::use<PopWindowManager>().open(WndNameDefine::CAMP_JOIN_WND, Args{CampJoinWnd::SECOND_CAMP_TAG, ranking});
    }
}

void CampManager::recv_force_position_appoint_success_s2c(const qz_net::force_position_appoint_success_s2c&) {
    Global::use<FlyWordManager>().showSystemTipsWithLanguageKey("FORCE_APPOINT_SUCCESS_TIP_STR");
    // The appointment leaves these windows out of date or done with, including two that are not
    // registered here. Hiding goes by name, so the manager needs no reference to them.
    hide(WndNameDefine::CAMP_APPOINT_WND);
    hide(WndNameDefine::CAMP_POSITION_LIST_WND);
    hide(WndNameDefine::CHECK_ROLE_WND_NAME);
    hide(WndNameDefine::LEAGUE_POSITIONACTION_WND);
}

void CampManager::recv_force_position_left_s2c(const qz_net::force_position_left_s2c& msg) {
    // An open appointment window keeps the player it was opened for.
    open(WndNameDefine::CAMP_APPOINT_WND, Args{std::make_shared<const qz_net::force_position_left_s2c>(msg)});
}

void CampManager::recv_league_war_one_key_add_action_success_s2c(
    const qz_net::league_war_one_key_add_action_success_s2c&) {
    Global::use<FlyWordManager>().showSystemTipsWithLanguageKey("LEAGUEWAR_ONEKEY_ADDACTION_SUCCESS_STR");
    // Hides the same window as the energy reply below, since the one supply window handles either
    // resource according to the argument it was opened with.
    hide(WndNameDefine::CAMP_SUPPLEMENTENOUGTH_WND);
}

void CampManager::recv_league_war_one_key_add_energy_success_s2c(
    const qz_net::league_war_one_key_add_energy_success_s2c&) {
    Global::use<FlyWordManager>().showSystemTipsWithLanguageKey("LEAGUEWAR_ONEKEY_ADDENERGY_SUCCESS_STR");
    hide(WndNameDefine::CAMP_SUPPLEMENTENOUGTH_WND);
}

// No window is closed, so the player can donate again straight away; the counters in the donation
// window update through their own watches.
void CampManager::recv_force_donate_success_s2c(const qz_net::force_donate_success_s2c&) {
    Global::use<FlyWordManager>().showSystemTipsWithLanguageKey("FORCE_DONATE_SUCCESS_STR");
}

// The cooldown is measured on the server's clock, not the device's. While there is no time
// manager, now counts as 0, so a join at 1000 with a cooldown of 600 reads as 1600 seconds left.
int32_t CampManager::getLeftCdJoinTime() const {
    const int32_t now =
        Global::get<ServerDataTimeManager>() ? Global::get<ServerDataTimeManager>()->getCurrentTimeStamp() : 0;
    return m_data.getLeftCdJoinTime(now);
}

// The camp is tested first, so a position still stored while the camp is 0 gives no rights.
bool CampManager::getIshaveCompetence(OptType type) const {
    return m_data.getIsHaveForce() && CampRights::positionHas(m_data.getMySelfPosition(), type);
}

// Compares the player's own position with the given one, whereas getIshaveCompetence asks just
// whether the player's position lists the operation.
bool CampManager::getIshaveCompetenceToPosition(OptType type, int32_t position) const {
    return m_data.getIsHaveForce() && CampRights::positionOver(m_data.getMySelfPosition(), position, type);
}

int32_t CampManager::getMainlandPosition() const {
    // The position comes from a service outside the camp data; 0 is returned when that service
    // gives no answer.
    return CampHooks::callOr("mainland position", &CampServices::mainlandPosition, 0);
}

} // namespace kt
