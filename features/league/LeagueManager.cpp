/*
 * Connects the player's league data, the league windows and the league messages. LeaguePacket
 * sends each request and subscribes the manager's recv_ handlers to the replies. A handler stores
 * what it gets in m_data, passes it to a window that is already held, opens a window with the
 * reply as its argument, or shows a tip and hides the dialog that asked. Window creation is set up
 * once, in the constructor, through callbacks that unpack those arguments, so the type a handler
 * packs has to match the type the callback reads. The rest answers questions about rights,
 * refreshes the league tip and orders members for the lists.
 */
#include "features/league/LeagueManager.h"

#include "core/Global.h"
#include "core/log/LoggerHelper.h"
#include "defs/MainUIDefine.h"
#include "features/league/LeagueActionWnd.h"
#include "features/league/LeagueChangeFlagWnd.h"
#include "features/league/LeagueDialogs.h"
#include "features/league/LeagueJoinWnd.h"
#include "features/league/LeagueManagerWnd.h"
#include "features/league/LeagueOtherWnds.h"
#include "features/league/LeagueWarScene.h"
#include "features/league/LeagueWndSupport.h"
#include "features/mainui/UICenterManager.h"
#include "features/player/TipSources.h"
#include "net/NetMsgDispatch.h"
#include "net/SendRequest.h"
#include "ui/fly/ErrorTips.h"
#include "ui/windows/PopWindowManager.h"
#include "ui/windows/WindowRegistration.h"

#include <algorithm>
#include <climits>
#include <memory>
#include <type_traits>

namespace kt {

namespace {

using leaguewnd::translatedTip;

using leaguewnd::hideWindow;

using leaguewnd::openWindow;

} // namespace

// Packet.

LeaguePacket::LeaguePacket(LeagueManager* mgr) : ManagerPacket(mgr) {
    // No message type is named in the on() calls, because it follows from the parameter of the
    // handler passed in. A new reply therefore needs a handler with the right parameter and its
    // own line here, or nothing in this table routes it to the manager. m_subs collects the
    // subscriptions, error tips included.
    auto d = QZNetLib::NetMsgDispatch::Instance();
    onErrorTips<qz_net::league_error_s2c>(m_mgr, m_subs);
    m_subs += d->on(m_mgr, &M::recv_league_init_s2c);
    m_subs += d->on(m_mgr, &M::recv_league_reinit_s2c);
    m_subs += d->on(m_mgr, &M::recv_league_create_success_s2c);
    m_subs += d->on(m_mgr, &M::recv_league_apply_success_s2c);
    m_subs += d->on(m_mgr, &M::recv_league_update_info_s2c);
    m_subs += d->on(m_mgr, &M::recv_league_enter_ok_s2c);
    m_subs += d->on(m_mgr, &M::recv_league_list_s2c);
    m_subs += d->on(m_mgr, &M::recv_league_add_be_invited_s2c);
    m_subs += d->on(m_mgr, &M::recv_league_add_applied_s2c);
    m_subs += d->on(m_mgr, &M::recv_league_delete_applied_s2c);
    m_subs += d->on(m_mgr, &M::recv_league_cancel_apply_success_s2c);
    m_subs += d->on(m_mgr, &M::recv_league_be_invited_delete_s2c);
    m_subs += d->on(m_mgr, &M::recv_league_accept_invite_success_s2c);
    m_subs += d->on(m_mgr, &M::recv_league_be_invited_clear_s2c);
    m_subs += d->on(m_mgr, &M::recv_league_invite_other_success_s2c);
    m_subs += d->on(m_mgr, &M::recv_league_log_list_s2c);
    m_subs += d->on(m_mgr, &M::recv_league_quit_success_s2c);
    m_subs += d->on(m_mgr, &M::recv_league_modify_notice_success_s2c);
    m_subs += d->on(m_mgr, &M::recv_league_modify_pw_success_s2c);
    m_subs += d->on(m_mgr, &M::recv_league_disband_success_s2c);
    m_subs += d->on(m_mgr, &M::recv_league_change_flag_success_s2c);
    m_subs += d->on(m_mgr, &M::recv_league_change_language_success_s2c);
    m_subs += d->on(m_mgr, &M::recv_league_modify_leaguename_success_s2c);
    m_subs += d->on(m_mgr, &M::recv_league_query_rank_s2c);
    m_subs += d->on(m_mgr, &M::recv_league_info_s2c);
    m_subs += d->on(m_mgr, &M::recv_league_add_memeber_s2c);
    m_subs += d->on(m_mgr, &M::recv_league_delete_member_data_s2c);
    m_subs += d->on(m_mgr, &M::recv_league_kick_member_success_s2c);
    m_subs += d->on(m_mgr, &M::recv_league_position_left_s2c);
    m_subs += d->on(m_mgr, &M::recv_league_update_member_position_s2c);
    m_subs += d->on(m_mgr, &M::recv_league_appoint_success_s2c);
    m_subs += d->on(m_mgr, &M::recv_league_transfer_leader_success_s2c);
    m_subs += d->on(m_mgr, &M::recv_league_members_s2c);
    m_subs += d->on(m_mgr, &M::recv_league_apply_list_s2c);
    m_subs += d->on(m_mgr, &M::recv_league_accept_apply_success_s2c);
    m_subs += d->on(m_mgr, &M::recv_league_delete_apply_data_s2c);
    m_subs += d->on(m_mgr, &M::recv_league_league_info_s2c);
    m_subs += d->on(m_mgr, &M::recv_league_be_applied_count_update_s2c);
}

// Like the other send methods, this only builds the message and hands it over. No local state
// changes at this point; the effect comes with the replies, here recv_league_enter_ok_s2c, which
// opens the management window.
void LeaguePacket::send_league_enter_c2s() {
    sendRequest(qz_net::league_enter_c2s{}, true);
}
// The arguments go out as given. On success recv_league_create_success_s2c closes the join window
// and sends the enter request, so creating a league leads into the management window without a
// further click.
void LeaguePacket::send_league_create_c2s(const std::string& leaguename, int32_t flag, int32_t language) {
    sendRequest(qz_net::league_create_c2s(leaguename, flag, language), true);
}
void LeaguePacket::send_league_apply_c2s(int32_t leagueid) {
    sendRequest(qz_net::league_apply_c2s(leagueid), true);
}
void LeaguePacket::send_league_cancel_apply_c2s(int32_t leagueid) {
    sendRequest(qz_net::league_cancel_apply_c2s(leagueid), true);
}
// Role ids are 64-bit while league ids are 32-bit, here and in the other requests; keep the two
// apart when adding a call.
void LeaguePacket::send_league_invite_other_c2s(int64_t other_roleid) {
    sendRequest(qz_net::league_invite_other_c2s(other_roleid), true);
}
void LeaguePacket::send_league_delete_be_invited_c2s(int32_t leagueid) {
    sendRequest(qz_net::league_delete_be_invited_c2s(leagueid), true);
}
void LeaguePacket::send_league_accept_invite_c2s(int32_t leagueid) {
    sendRequest(qz_net::league_accept_invite_c2s(leagueid), true);
}
void LeaguePacket::send_league_quit_c2s() {
    sendRequest(qz_net::league_quit_c2s{}, true);
}
void LeaguePacket::send_league_modify_notice_c2s(const std::string& notice) {
    sendRequest(qz_net::league_modify_notice_c2s(notice), true);
}
void LeaguePacket::send_league_modify_pw_c2s(const std::string& ori_pw, const std::string& new_pw) {
    sendRequest(qz_net::league_modify_pw_c2s(ori_pw, new_pw), true);
}
void LeaguePacket::send_league_disband_c2s(const std::string& password) {
    sendRequest(qz_net::league_disband_c2s(password), true);
}
void LeaguePacket::send_league_change_flag_c2s(int32_t flag) {
    sendRequest(qz_net::league_change_flag_c2s(flag), true);
}
void LeaguePacket::send_league_change_language_c2s(int32_t language) {
    sendRequest(qz_net::league_change_language_c2s(language), true);
}
void LeaguePacket::send_league_modify_leaguename_c2s(const std::string& leaguename) {
    sendRequest(qz_net::league_modify_leaguename_c2s(leaguename), true);
}
void LeaguePacket::send_league_query_rank_c2s() {
    sendRequest(qz_net::league_query_rank_c2s{}, true);
}
void LeaguePacket::send_league_query_info_c2s() {
    sendRequest(qz_net::league_query_info_c2s{}, true);
}
void LeaguePacket::send_league_kick_member_c2s(int64_t roleid) {
    sendRequest(qz_net::league_kick_member_c2s(roleid), true);
}
// The answer, recv_league_position_left_s2c, opens the appoint window with the free positions, so
// this request has to come before send_league_appoint_c2s in that flow.
void LeaguePacket::send_league_query_position_left_c2s(int64_t roleid) {
    sendRequest(qz_net::league_query_position_left_c2s(roleid), true);
}
void LeaguePacket::send_league_appoint_c2s(int64_t roleid, int32_t target_position) {
    sendRequest(qz_net::league_appoint_c2s(roleid, target_position), true);
}
void LeaguePacket::send_league_transfer_leader_c2s(int64_t roleid, const std::string& password) {
    sendRequest(qz_net::league_transfer_leader_c2s(roleid, password), true);
}
void LeaguePacket::send_league_query_members_c2s(int32_t leagueid) {
    sendRequest(qz_net::league_query_members_c2s(leagueid), true);
}
void LeaguePacket::send_league_query_apply_list_c2s() {
    sendRequest(qz_net::league_query_apply_list_c2s{}, true);
}
void LeaguePacket::send_league_accept_apply_c2s(int64_t roleid) {
    sendRequest(qz_net::league_accept_apply_c2s(roleid), true);
}
void LeaguePacket::send_league_refuse_apply_c2s(int64_t roleid) {
    sendRequest(qz_net::league_refuse_apply_c2s(roleid), true);
}
void LeaguePacket::send_league_query_log_c2s() {
    sendRequest(qz_net::league_query_log_c2s{}, true);
}
void LeaguePacket::send_league_query_league_info_c2s(int32_t leagueid) {
    sendRequest(qz_net::league_query_league_info_c2s(leagueid), true);
}

// Manager.

void LeagueManager::registerWindows() {
    using Layouts = std::vector<engine::GameObject*>;
    // Index 0 is the window's own layout, so the additional cell templates start at 1. An index
    // past the end gives null instead of reading outside the vector: with two loaded objects,
    // index 1 is the second one and index 2 is null.
    auto layoutAt = [](const Layouts& objs, size_t i) { return i < objs.size() ? objs[i] : nullptr; };
    LayoutWindowCalls<LeagueJoinWnd> join;
    // The callbacks run after registerWindows has returned, which is why layoutAt is captured by
    // value; a reference to the local lambda would dangle by then.
    join.opened = [layoutAt](LeagueJoinWnd& w, const Layouts& objs, const Args& list) {
        w.setMyWndname(std::string(WndNameDefine::LEAGUE_JOIN_WND));
        // std::any_cast throws on a type mismatch, so the type is tested first and a missing or
        // different argument reaches the window as null. The stored type has to be the pointer to
        // const, as recv_league_list_s2c packs it.
        w.setData(argIs<std::shared_ptr<const qz_net::league_list_s2c>>(list, 0)
                      ? std::any_cast<std::shared_ptr<const qz_net::league_list_s2c>>(list[0])
                      : nullptr,
                  layoutAt(objs, 1));
    };
    // The member pointer names the field that handlers such as recv_league_add_applied_s2c test
    // before they pass data on to the window.
    registerWindow<LeagueJoinWnd>(WndNameDefine::LEAGUE_JOIN_WND, WindowLayer::Wnd, &LeagueManager::m_jionwnd,
                                  std::move(join));
    LayoutWindowCalls<LeagueChangeFlagWnd> flag;
    // Takes no arguments, only the extra layout at index 1, so the opener may pass an empty list.
    flag.opened = [layoutAt](LeagueChangeFlagWnd& w, const Layouts& objs, const Args&) {
        w.setMyWndname(std::string(WndNameDefine::LEAGUE_CHANGEFLAG_WND));
        w.setData(layoutAt(objs, 1));
    };
    registerWindow<LeagueChangeFlagWnd>(WndNameDefine::LEAGUE_CHANGEFLAG_WND, WindowLayer::Wnd,
                                        &LeagueManager::m_changeflagwnd, std::move(flag));
    // The window layout, then the flag cell, the role head cell and the member panel cell.
    LayoutWindowCalls<LeagueManagerWnd> manager;
    // The order of the three layouts is a contract with the layout list the window is loaded with;
    // changing one side alone puts the wrong template in each place.
    manager.opened = [layoutAt](LeagueManagerWnd& w, const Layouts& objs, const Args&) {
        w.setMyWndname(std::string(WndNameDefine::LEAGUE_MANAGER_WND));
        w.setData(layoutAt(objs, 1), layoutAt(objs, 2), layoutAt(objs, 3));
    };
    registerWindow<LeagueManagerWnd>(WndNameDefine::LEAGUE_MANAGER_WND, WindowLayer::Wnd, &LeagueManager::m_managerwnd,
                                     std::move(manager));
    // Plain WindowCalls hands the callback the arguments without a layout list, which fits windows
    // that need no cell templates.
    WindowCalls<LeagueActionWnd> action;
    action.opened = [](LeagueActionWnd& w, const Args& list) {
        w.setMyWndname(std::string(WndNameDefine::LEAGUE_ACTION_WND));
        w.setData(argAt<std::shared_ptr<LeagueMemberInfoVo>>(list, 0, nullptr));
    };
    registerWindow<LeagueActionWnd>(WndNameDefine::LEAGUE_ACTION_WND, WindowLayer::PopWnd, &LeagueManager::m_actionwnd,
                                    std::move(action));
    WindowCalls<LeagueAppointWnd> appoint;
    appoint.opened = [](LeagueAppointWnd& w, const Args& list) {
        w.setMyWndname(std::string(WndNameDefine::LEAGUE_APPOINT_WND));
        auto msg = argAt<std::shared_ptr<const qz_net::league_position_left_s2c>>(list, 0, nullptr);
        // Without the reply the window keeps its name but setData is skipped, since it takes the
        // message by reference and there is nothing to refer to.
        if (!msg) {
            LoggerHelper::Error("LeagueAppointWnd: opened without the free positions; nothing is listed");
            return;
        }
        w.setData(*msg);
    };
    registerWindow<LeagueAppointWnd>(WndNameDefine::LEAGUE_APPOINT_WND, WindowLayer::PopWnd,
                                     &LeagueManager::m_appointwnd, std::move(appoint));
    // The window layout, then the league cell and the flag cell.
    LayoutWindowCalls<LeagueRankWnd> rank;
    rank.opened = [layoutAt](LeagueRankWnd& w, const Layouts& objs, const Args& list) {
        w.setMyWndname(std::string(WndNameDefine::LEAGUE_RANK_WND));
        auto msg = argAt<std::shared_ptr<const qz_net::league_query_rank_s2c>>(list, 0, nullptr);
        // A missing reply is replaced by a default-constructed message, so the window still
        // receives its two cell layouts. The appoint and member windows log and stop in the same
        // case.
        w.setData(msg ? *msg : qz_net::league_query_rank_s2c{}, layoutAt(objs, 1), layoutAt(objs, 2));
    };
    registerWindow<LeagueRankWnd>(WndNameDefine::LEAGUE_RANK_WND, WindowLayer::Wnd, &LeagueManager::m_leaguerankwnd,
                                  std::move(rank));
    // The window layout, then the role head cell and the member panel cell.
    LayoutWindowCalls<LeagueMemberWnd> members;
    members.opened = [layoutAt](LeagueMemberWnd& w, const Layouts& objs, const Args& list) {
        w.setMyWndname(std::string(WndNameDefine::LEAGUE_MEMBER_WND));
        auto msg = argAt<std::shared_ptr<const qz_net::league_members_s2c>>(list, 0, nullptr);
        // The return also skips handing over the layouts, so nothing later in this callback may be
        // relied on when the reply is absent.
        if (!msg) {
            LoggerHelper::Error("LeagueMemberWnd: opened without the members; nothing is listed");
            return;
        }
        w.setData(*msg, layoutAt(objs, 1), layoutAt(objs, 2));
    };
    registerWindow<LeagueMemberWnd>(WndNameDefine::LEAGUE_MEMBER_WND, WindowLayer::Wnd,
                                    &LeagueManager::m_leaguememberwnd, std::move(members));
    // The management window's layout, then the flag cell, the role head cell and the member panel cell.
    LayoutWindowCalls<LeagueCheckOtherWnd> other;
    other.opened = [layoutAt](LeagueCheckOtherWnd& w, const Layouts& objs, const Args& list) {
        w.setMyWndname(std::string(WndNameDefine::LEAGUE_CHECK_OTHER_WND));
        // The reply travels as a pointer and may be null here, unlike the member window above,
        // which is given the message itself. Handling that case is left to the window's setData.
        w.setData(argAt<LeagueCheckOtherWnd::Reply>(list, 0, nullptr), layoutAt(objs, 1), layoutAt(objs, 2),
                  layoutAt(objs, 3));
    };
    registerWindow<LeagueCheckOtherWnd>(WndNameDefine::LEAGUE_CHECK_OTHER_WND, WindowLayer::Wnd,
                                        &LeagueManager::m_checkotherwnd, std::move(other));
    WindowCalls<LeaguePositionActionWnd> posaction;
    posaction.opened = [](LeaguePositionActionWnd& w, const Args& list) {
        w.setMyWndname(std::string(WndNameDefine::LEAGUE_POSITIONACTION_WND));
        w.setData(argAt<LeaguePositionActionWnd::Reply>(list, 0, nullptr));
    };
    registerWindow<LeaguePositionActionWnd>(WndNameDefine::LEAGUE_POSITIONACTION_WND, WindowLayer::PopWnd,
                                            &LeagueManager::m_posactionwnd, std::move(posaction));
    registerDialogs();
}

namespace {
// Registers one of the small dialogs that share the m_dialogs array, with slot as its index. The
// name is captured as a string_view, so the text behind it has to live as long as the registered
// callback; the WndNameDefine constants are what registerDialogs passes.
template <class W> void registerDialog(std::string_view name, size_t slot) {
    WindowCalls<W> calls;
    calls.opened = [name](W& w, const Args& args) {
        w.setMyWndname(std::string(name));
        // The choice is made at compile time. The transfer dialog needs to know which member is
        // meant and goes through setData; the others are built without arguments, and because the
        // discarded branch is not instantiated for them they need no setData taking a role id.
        if constexpr (std::is_same_v<W, LeagueTransferTipWnd>) {
            // Transferring leadership without a known target must not go ahead on the fallback id
            // 0, so the dialog is left without its data and the reason is logged. Openers have to
            // pass the id as int64_t.
            if (!argIs<int64_t>(args, 0)) {
                LoggerHelper::Error("LeagueTransferTipWnd: opened without the member's role id; nothing is sent");
                return;
            }
            w.setData(argAt<int64_t>(args, 0, 0));
        } else {
            w.build();
        }
    };
    // A pointer to member cannot name a single array element, so the slot is found by a function
    // instead. It looks the manager up on every call and gives null when there is none, so no
    // pointer to the manager is kept: for slot 4 it yields the address of m_dialogs[4] while the
    // manager exists.
    std::function<engine::Ref<LeagueDialogWnd>*()> slotOf = [slot]() -> engine::Ref<LeagueDialogWnd>* {
        return Global::get<LeagueManager>() ? &Global::get<LeagueManager>()->m_dialogs[slot] : nullptr;
    };
    // The second template argument is the type the slot holds, the common base LeagueDialogWnd,
    // while W is the dialog actually created.
    registerWindow<W, LeagueDialogWnd>(Global::use<PopWindowManager>(), name, WindowLayer::PopWnd, std::move(slotOf),
                                       WindowCalls<W>(std::move(calls)));
}
} // namespace

// Each dialog needs an index of its own, 0 to 4 here, and m_dialogs has to be large enough for the
// highest. Two dialogs with the same index would share one reference, and one would overwrite the
// other.
void LeagueManager::registerDialogs() {
    registerDialog<LeagueChangeNameWnd>(WndNameDefine::LEAGUE_CHANGENAME_WND, 0);
    registerDialog<LeagueChangePasswordWnd>(WndNameDefine::LEAGUE_CHANGEPASSWORD_WND, 1);
    registerDialog<LeagueDisbandTipWnd>(WndNameDefine::LEAGUE_DISBAND_WND, 2);
    registerDialog<LeagueQuitTipWnd>(WndNameDefine::LEAGUE_QUITTIP_WND, 3);
    registerDialog<LeagueTransferTipWnd>(WndNameDefine::LEAGUE_TRANSFERTIP_WND, 4);
}

// The packet is built in the initialiser list, so the replies are subscribed before the windows
// are registered. The tip callback captures nothing and reaches the manager through Global at the
// time of the call; m_tips holds its registration.
LeagueManager::LeagueManager() : m_packet(this) {
    registerWindows();
    m_tips += TipSources::add(MainUIDefine::LEAGUETIP, [] { return Global::use<LeagueManager>().getTipVisible(); });
}

// Defaulted in this source file, where the included window headers make the window classes
// complete types.
LeagueManager::~LeagueManager() = default;

// Fills m_data only; windows opened later read from it, and none is notified here.
void LeagueManager::recv_league_init_s2c(const qz_net::league_init_s2c& msg) {
    m_data.initData(msg);
}

void LeagueManager::recv_league_reinit_s2c(const qz_net::league_reinit_s2c& msg) {
    m_data.reinitData(msg);
}

// The join window goes first, then the enter request is sent; its reply opens the management
// window in its place.
void LeagueManager::recv_league_create_success_s2c(const qz_net::league_create_success_s2c&) {
    hideWindow(WndNameDefine::LEAGUE_JOIN_WND);
    translatedTip("LEAGUE_CREATE_SUCCESS_TIP_STR");
    send_league_enter_c2s();
}

void LeagueManager::recv_league_apply_success_s2c(const qz_net::league_apply_success_s2c&) {
    translatedTip("LEAGUE_APPLY_SUCCESS_TIP");
}

// The values are stored before the league test, so the test runs on the state after this message.
// If the player has no league any more, the management window is not given the changed values and
// the exit handling runs instead. That branch is taken for every such update while no league is
// held, so onExitLeague has to bear being called repeatedly.
void LeagueManager::recv_league_update_info_s2c(const qz_net::league_update_info_s2c& msg) {
    m_data.updateData(msg.keyvalues);
    if (!GetIsHaveLeague()) {
        onExitLeague();
    } else if (m_managerwnd) {
        m_managerwnd->onSelfLeagueInfoUpdate(msg.keyvalues);
    }
}

void LeagueManager::recv_league_enter_ok_s2c(const qz_net::league_enter_ok_s2c&) {
    openWindow(WndNameDefine::LEAGUE_MANAGER_WND, {});
    // The check mark is set before the tip is refreshed; in the other order the refresh would
    // still work from the old mark.
    m_data.setIsUnJoinLeagueCheck(true);
    updateTipVisible(TipType::UnJoinLeague);
}

void LeagueManager::recv_league_list_s2c(const qz_net::league_list_s2c& msg) {
    // The message arrives by reference, so a copy is made that the window arguments own.
    // make_shared of the const type matters: a pointer to non-const is a different type inside
    // std::any, and the callback registered for the join window would then pass null.
    openWindow(WndNameDefine::LEAGUE_JOIN_WND, Args{std::make_shared<const qz_net::league_list_s2c>(msg)});
    m_data.setIsUnJoinLeagueCheck(true);
    updateTipVisible(TipType::UnJoinLeague);
}

// Only the stored invitations change; an open join window is not told, whereas a deleted
// invitation reaches both.
void LeagueManager::recv_league_add_be_invited_s2c(const qz_net::league_add_be_invited_s2c& msg) {
    m_data.addInviteLeagueId(msg.leagueid);
}

// The applied marks are passed to the join window alone and not kept in m_data, so without that
// window the message has no effect.
void LeagueManager::recv_league_add_applied_s2c(const qz_net::league_add_applied_s2c& msg) {
    if (m_jionwnd) {
        m_jionwnd->onAddAppliedLeague(msg.leagueid);
    }
}

void LeagueManager::recv_league_delete_applied_s2c(const qz_net::league_delete_applied_s2c& msg) {
    if (m_jionwnd) {
        m_jionwnd->onDeleteAppliedLeague(msg.leagueid);
    }
}

void LeagueManager::recv_league_cancel_apply_success_s2c(const qz_net::league_cancel_apply_success_s2c&) {
    translatedTip("LEAGUE_CANCEL_APPLY_SUCCESS_TIP");
}

// Stored list first, then the window, so that the window finds the invitation already gone if it
// reads the manager's data while updating.
void LeagueManager::recv_league_be_invited_delete_s2c(const qz_net::league_be_invited_delete_s2c& msg) {
    m_data.deleteInviteLeagueId(msg.leagueid);
    if (m_jionwnd) {
        m_jionwnd->onDeleteInviteLeague(msg.leagueid);
    }
}

void LeagueManager::recv_league_accept_invite_success_s2c(const qz_net::league_accept_invite_success_s2c&) {
    translatedTip("LEAGUE_ACCEPT_INVITE_SUCCESS_STR");
    // The open windows are hidden before the enter request goes out. The management window opens
    // on the reply to that request and so is not caught by this sweep. The lookup guard skips the
    // hiding when there is no window manager, and the request is still sent.
    if (Global::get<PopWindowManager>()) {
        Global::use<PopWindowManager>().hideAllWithOutUIWnd();
    }
    send_league_enter_c2s();
}

void LeagueManager::recv_league_be_invited_clear_s2c(const qz_net::league_be_invited_clear_s2c&) {
    m_data.clearInviteLeagueId();
}

void LeagueManager::recv_league_invite_other_success_s2c(const qz_net::league_invite_other_success_s2c&) {
    translatedTip("LEAGUE_INVITE_OTHER_SUCCESS_STR");
}

// The management window's lists arrive for its tabs; without the window they are dropped.
void LeagueManager::recv_league_log_list_s2c(const qz_net::league_log_list_s2c& msg) {
    if (m_managerwnd) {
        m_managerwnd->onReceiveLogList(msg);
    }
}
void LeagueManager::recv_league_info_s2c(const qz_net::league_info_s2c& msg) {
    if (m_managerwnd) {
        m_managerwnd->onReceiveMemberList(msg);
    }
}
void LeagueManager::recv_league_apply_list_s2c(const qz_net::league_apply_list_s2c& msg) {
    if (m_managerwnd) {
        m_managerwnd->onReceiveApplyList(msg);
    }
}
// Unlike the full member list above, this carries a single member to be added to what the window
// already shows.
void LeagueManager::recv_league_add_memeber_s2c(const qz_net::league_add_memeber_s2c& msg) {
    if (m_managerwnd) {
        m_managerwnd->onReceiveAddMember(msg.member);
    }
}
void LeagueManager::recv_league_delete_member_data_s2c(const qz_net::league_delete_member_data_s2c& msg) {
    if (m_managerwnd) {
        m_managerwnd->onReceiveDeleteMember(msg.roleid);
    }
}
// Removes one application from the window's list by role id. The applicant count behind the tip is
// not touched here; it comes with recv_league_be_applied_count_update_s2c.
void LeagueManager::recv_league_delete_apply_data_s2c(const qz_net::league_delete_apply_data_s2c& msg) {
    if (m_managerwnd) {
        m_managerwnd->onDeleteApplyData(msg.roleid);
    }
}

// Closes the confirmation only. The membership in m_data is left alone and changes with the update
// that recv_league_update_info_s2c handles, which also does the exit handling.
void LeagueManager::recv_league_quit_success_s2c(const qz_net::league_quit_success_s2c&) {
    translatedTip("LEAGUE_QUIT_SUCCESS_STR");
    hideWindow(WndNameDefine::LEAGUE_QUITTIP_WND);
}

// There is no dialog to hide, as with the language change; the management window itself is told so
// that it can finish the edit.
void LeagueManager::recv_league_modify_notice_success_s2c(const qz_net::league_modify_notice_success_s2c&) {
    translatedTip("LEAGUE_MODIFY_NOTICE_SUCCESS_TIP");
    if (m_managerwnd) {
        m_managerwnd->onReceiveModifyNoticeSuccess();
    }
}

void LeagueManager::recv_league_modify_pw_success_s2c(const qz_net::league_modify_pw_success_s2c&) {
    translatedTip("LEAGUE_MODIFY_PW_SUCCESS_TIP");
    hideWindow(WndNameDefine::LEAGUE_CHANGEPASSWORD_WND);
}

// As with quitting, m_data is not changed here; this handler only confirms and closes the dialog.
void LeagueManager::recv_league_disband_success_s2c(const qz_net::league_disband_success_s2c&) {
    translatedTip("LEAGUE_DISBAND_SUCCESS_TIP");
    hideWindow(WndNameDefine::LEAGUE_DISBAND_WND);
}

void LeagueManager::recv_league_change_flag_success_s2c(const qz_net::league_change_flag_success_s2c&) {
    translatedTip("LEAGUE_CHANGE_FLAG_SUCCESS_TIP");
    hideWindow(WndNameDefine::LEAGUE_CHANGEFLAG_WND);
}

void LeagueManager::recv_league_change_language_success_s2c(const qz_net::league_change_language_success_s2c&) {
    translatedTip("LEAGUE_CHANGE_LANGUAGE_SUCCESS_TIP");
    if (m_managerwnd) {
        m_managerwnd->onReceiveChangeLanguageSuccess();
    }
}

void LeagueManager::recv_league_modify_leaguename_success_s2c(const qz_net::league_modify_leaguename_success_s2c&) {
    translatedTip("LEAGUE_CHANGE_LEAGUENAME_SUCCESS_TIP");
    hideWindow(WndNameDefine::LEAGUE_CHANGENAME_WND);
}

// The copy is packed as a pointer to const because the rank window's callback asks for exactly
// that type; with another type it would show an empty reply.
void LeagueManager::recv_league_query_rank_s2c(const qz_net::league_query_rank_s2c& msg) {
    openWindow(WndNameDefine::LEAGUE_RANK_WND, Args{std::make_shared<const qz_net::league_query_rank_s2c>(msg)});
}

void LeagueManager::recv_league_kick_member_success_s2c(const qz_net::league_kick_member_success_s2c&) {
    translatedTip("LEAGUE_KICK_MEMBER_SUCCESS_STR");
    hideWindow(WndNameDefine::LEAGUE_ACTION_WND);
}

// The appoint window is opened by this reply and not by the click, since it has nothing to list
// until the free positions are known.
void LeagueManager::recv_league_position_left_s2c(const qz_net::league_position_left_s2c& msg) {
    openWindow(WndNameDefine::LEAGUE_APPOINT_WND, Args{std::make_shared<const qz_net::league_position_left_s2c>(msg)});
}

// The new positions go to the management window first. Then both windows that act on a member are
// closed, whoever caused the change, because what they offer was based on the positions before it.
void LeagueManager::recv_league_update_member_position_s2c(const qz_net::league_update_member_position_s2c& msg) {
    if (m_managerwnd) {
        m_managerwnd->onReceiveUpdateMemberPositin(msg.pos_list);
    }
    hideWindow(WndNameDefine::LEAGUE_ACTION_WND);
    hideWindow(WndNameDefine::LEAGUE_APPOINT_WND);
}

// Shows the tip only; closing the appoint window is the work of
// recv_league_update_member_position_s2c.
void LeagueManager::recv_league_appoint_success_s2c(const qz_net::league_appoint_success_s2c&) {
    translatedTip("LEAGUE_APPOINT_SUCCESS_TIP");
}

void LeagueManager::recv_league_transfer_leader_success_s2c(const qz_net::league_transfer_leader_success_s2c&) {
    translatedTip("LEAGUE_TRANSFER_LEADER_SUCCESS_TIP");
    hideWindow(WndNameDefine::LEAGUE_TRANSFERTIP_WND);
}

void LeagueManager::recv_league_members_s2c(const qz_net::league_members_s2c& msg) {
    openWindow(WndNameDefine::LEAGUE_MEMBER_WND, Args{std::make_shared<const qz_net::league_members_s2c>(msg)});
}

void LeagueManager::recv_league_accept_apply_success_s2c(const qz_net::league_accept_apply_success_s2c&) {
    translatedTip("LEAGUE_ACCEPT_APPLY_SUCCESS_TIP");
}

// The reply becomes the argument of the window that shows another league; the window is opened
// from here and not by whoever sent the query.
void LeagueManager::recv_league_league_info_s2c(const qz_net::league_league_info_s2c& msg) {
    openWindow(WndNameDefine::LEAGUE_CHECK_OTHER_WND,
               Args{std::make_shared<const qz_net::league_league_info_s2c>(msg)});
}

void LeagueManager::recv_league_be_applied_count_update_s2c(const qz_net::league_be_applied_count_update_s2c& msg) {
    // The count is stored before the refresh, which would otherwise be worked out from the
    // previous number of applicants.
    m_data.updateBeAppliedCount(msg.be_applied_count);
    updateTipVisible(TipType::MemberApply);
}

// The answer comes from the join window, which holds the applied marks. Without that window the
// result is false, which then means unknown and not that no application exists.
bool LeagueManager::getLeagueIsApply(int32_t leagueId) const {
    return m_jionwnd && m_jionwnd->getLeagueIsApply(leagueId);
}

// The league test comes first, so a position left in m_data from an earlier league grants nothing.
bool LeagueManager::getIshaveCompetence(Opt type) const {
    return GetIsHaveLeague() && LeagueRights::positionHas(m_data.p_position, type);
}

bool LeagueManager::getIshaveCompetenceToPosition(Opt type, int32_t position) const {
    // Outside a league the player holds no position, so no right over anyone.
    return GetIsHaveLeague() && LeagueRights::positionOver(m_data.p_position, position, type);
}

// The type matters only to the management window. The main UI has a single league entry, so it is
// refreshed under LEAGUETIP whatever the type: MemberApply and UnJoinLeague both end in the same
// call there. Either receiver may be absent and is then skipped.
void LeagueManager::updateTipVisible(TipType type) {
    if (m_managerwnd) {
        m_managerwnd->updateTipVisible(type);
    }
    if (Global::get<UICenterManager>()) {
        Global::get<UICenterManager>()->UpdataTips(std::string(MainUIDefine::LEAGUETIP), false);
    }
}

// Sets the mark without refreshing the tip; the reply handlers above call updateTipVisible
// themselves after setting it.
void LeagueManager::setIsUnJoinLeagueCheck(bool leaguecheck) {
    m_data.setIsUnJoinLeagueCheck(leaguecheck);
}

// Hides windows only when the player is in the league war scene; elsewhere, losing the league
// leaves the open windows as they are.
void LeagueManager::onExitLeague() {
    if (LeagueWarScene::getIsInLeagueWarScene() && Global::get<PopWindowManager>()) {
        Global::use<PopWindowManager>().hideAllWithOutUIWnd();
    }
}

// Orderings.

namespace {
// Compares instead of subtracting, so large 64-bit ids or fight values cannot overflow or be cut
// down to 32 bits. The result is -1 when a goes first: (9, 4) gives -1, (4, 9) gives 1 and (5, 5)
// gives 0.
template <class T> int32_t higherFirst(T a, T b) {
    return a > b ? -1 : (a < b ? 1 : 0);
}
} // namespace

// Negative means a is listed before b, as in the orderings below. Orders 1 and 3 give -1. With
// equal orders, or when neither position has a row and both count as INT32_MAX, the higher role id
// goes first: ids 20 and 10 give -1. Only the same role id gives 0, which keeps the order
// definite.
int32_t LeagueManager::ComPareMemberByPosition(const LeagueMemberInfoVo& a, const LeagueMemberInfoVo& b) {
    // Lower order first; a position without a row sorts last.
    const int32_t oa = LeagueRights::orderOf(a.p_position).value_or(INT32_MAX);
    const int32_t ob = LeagueRights::orderOf(b.p_position).value_or(INT32_MAX);
    if (oa != ob) {
        return oa < ob ? -1 : 1;
    }
    return higherFirst(a.p_roleid, b.p_roleid);
}

// Equal levels give 0 with no second criterion, so the order among such members is up to the sort
// that uses this. The same holds for the orderings by fight, battle times and offline time.
int32_t LeagueManager::ComPareMemberByLevel(const LeagueMemberInfoVo& a, const LeagueMemberInfoVo& b) {
    return higherFirst(a.p_role.rolelevel, b.p_role.rolelevel);
}

int32_t LeagueManager::ComPareMemberByFight(const LeagueMemberInfoVo& a, const LeagueMemberInfoVo& b) {
    return higherFirst(a.p_fightforce, b.p_fightforce);
}

int32_t LeagueManager::ComPareMemberByBattleTime(const LeagueMemberInfoVo& a, const LeagueMemberInfoVo& b) {
    return higherFirst(a.p_battle_times, b.p_battle_times);
}

// The sign is turned round, so the smaller offline time goes first: for 0 and 3600 higherFirst
// gives 1, and the result is -1.
int32_t LeagueManager::ComPareMemberByOffLine(const LeagueMemberInfoVo& a, const LeagueMemberInfoVo& b) {
    return -higherFirst(a.p_offline_time, b.p_offline_time);
}

} // namespace kt
