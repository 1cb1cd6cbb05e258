/*
 * Carries letter-box traffic between the server and the windows. The packet object registers the
 * manager's recv_ methods with the network dispatcher when it is built and wraps the outgoing
 * requests. Received messages change the two tags and refresh the tips, open the letter window, or
 * pass board messages on to LeagueWarManager. The manager's constructor also registers the letter
 * window and a tip source that reads the tags.
 */
#include "features/league_war/messages/LeagueWarMsgManager.h"
#include "defs/MainUIDefine.h"
#include "features/league_war/messages/LeagueWarMsgWnd.h"
#include "ui/windows/PopWindowManager.h"
#include "ui/windows/WindowRegistration.h"

#include "core/Global.h"
#include "core/log/LoggerHelper.h"
#include "core/util/UtilsGame.h"
#include "features/league_war/LeagueWarManager.h"
#include "features/mainui/UICenterManager.h"
#include "features/player/TipSources.h"
#include "net/NetMsgDispatch.h"
#include "net/SendRequest.h"
#include "ui/fly/ErrorTips.h"

#include <memory>

namespace kt {

LeagueWarMsgBoardVo::LeagueWarMsgBoardVo(const qz_net::force_board& b)
    : p_id(b.id), p_role(b.role), p_content(b.content), p_mainland_position(b.mainland_position),
      p_force_position(b.force_position), p_timestamp(b.timestamp) {
    // Id, role id, text and timestamp are joined without separators and hashed, so the same
    // message gets the same key each time it arrives. Id 7 from role 1001 with text "hi" at time
    // 500 hashes "71001hi500".
    const std::string key = UtilsGame::MD5Encrypt(std::to_string(p_id) + std::to_string(p_role.roleid) + p_content +
                                                  std::to_string(p_timestamp));
    initTranslat(key, p_content, TranslatTipsType::LEAGUE_BROAD, 0);
}

LeagueWarMsgPacket::LeagueWarMsgPacket(LeagueWarMsgManager* mgr) : ManagerPacket(mgr) {
    auto d = QZNetLib::NetMsgDispatch::Instance();
    onErrorTips<qz_net::force_letter_error_s2c>(m_mgr, m_subs);
    m_subs += d->on(m_mgr, &M::recv_force_letter_init_s2c);
    m_subs += d->on(m_mgr, &M::recv_force_letter_reinit_s2c);
    m_subs += d->on(m_mgr, &M::recv_force_letter_board_tag_update_s2c);
    m_subs += d->on(m_mgr, &M::recv_force_letter_event_tag_update_s2c);
    m_subs += d->on(m_mgr, &M::recv_force_letter_content_s2c);
    m_subs += d->on(m_mgr, &M::recv_force_letter_board_message_s2c);
    m_subs += d->on(m_mgr, &M::recv_force_letter_add_board_message_s2c);
    m_subs += d->on(m_mgr, &M::recv_force_letter_add_board_message_success_s2c);
}

void LeagueWarMsgPacket::send_force_letter_check_c2s() {
    sendRequest(qz_net::force_letter_check_c2s{}, true);
}

void LeagueWarMsgPacket::send_force_letter_check_board_c2s() {
    sendRequest(qz_net::force_letter_check_board_c2s{}, true);
}

void LeagueWarMsgPacket::send_force_letter_add_board_message_c2s(const std::string& content) {
    sendRequest(qz_net::force_letter_add_board_message_c2s(content), true);
}

LeagueWarMsgManager::LeagueWarMsgManager() : m_packet(this) {
    WindowCalls<LeagueWarMsgWnd> wnd;
    wnd.opened = [](LeagueWarMsgWnd& w, const Args& args) {
        using Msg = std::shared_ptr<const qz_net::force_letter_content_s2c>;
        w.setMyWndname(std::string(MSG_WND));
        // The argument must have exactly this type, const included, as
        // recv_force_letter_content_s2c sends it. Without such an argument the window gets a null
        // letter.
        w.setData(argIs<Msg>(args, 0) ? std::any_cast<Msg>(args[0]) : nullptr);
    };
    registerWindow<LeagueWarMsgWnd>(MSG_WND, WindowLayer::Wnd, &LeagueWarMsgManager::m_msgwnd, std::move(wnd));
    m_tips +=
        TipSources::add(MainUIDefine::LEAGUELETTER, [] { return Global::use<LeagueWarMsgManager>().getTipVisible(); });
}

void LeagueWarMsgManager::recv_force_letter_init_s2c(const qz_net::force_letter_init_s2c& msg) {
    // Only stores the tags; unlike the later updates it does not ask the interface to refresh.
    m_data.initData(msg);
}

void LeagueWarMsgManager::recv_force_letter_reinit_s2c(const qz_net::force_letter_reinit_s2c& msg) {
    m_data.reinitData(msg);
    updateTipVisible(TipType::NEWMESSAGE);
}

void LeagueWarMsgManager::recv_force_letter_board_tag_update_s2c(const qz_net::force_letter_board_tag_update_s2c& msg) {
    m_data.m_board_tag = msg.board_tag;
    updateTipVisible(TipType::NEWMESSAGE);
}

void LeagueWarMsgManager::recv_force_letter_event_tag_update_s2c(const qz_net::force_letter_event_tag_update_s2c& msg) {
    m_data.m_event_tag = msg.event_tag;
    updateTipVisible(TipType::NEWEVENT);
}

void LeagueWarMsgManager::recv_force_letter_content_s2c(const qz_net::force_letter_content_s2c& msg) {
    if (Global::get<PopWindowManager>()) {
        // The message is copied into a shared object, because the window may need it after this
        // handler's reference has ended.
        Global::use<PopWindowManager>().open(MSG_WND,
                                             Args{std::make_shared<const qz_net::force_letter_content_s2c>(msg)});
    }
}

void LeagueWarMsgManager::recv_force_letter_board_message_s2c(const qz_net::force_letter_board_message_s2c& msg) {
    Global::use<LeagueWarManager>().onRecvBoardMessage(
        std::make_shared<const qz_net::force_letter_board_message_s2c>(msg));
}

void LeagueWarMsgManager::recv_force_letter_add_board_message_s2c(
    const qz_net::force_letter_add_board_message_s2c& msg) {
    // A new board message has two possible receivers: the windows behind LeagueWarManager and the
    // letter window, if it is open. Each makes its own record from it.
    Global::use<LeagueWarManager>().onRecvAddBoardMessage(msg.board);
    if (m_msgwnd) {
        m_msgwnd->onRecvAddBoardMessage(msg.board);
    }
}

// The tags must be stored before this call, since the tip source registered in the constructor
// reads them through getTipVisible. The type goes only to the letter window; the main interface
// tips are refreshed whichever tag changed.
void LeagueWarMsgManager::updateTipVisible(TipType type) {
    if (Global::get<UICenterManager>()) {
        Global::get<UICenterManager>()->UpdataTips(std::string(MainUIDefine::LEAGUELETTER), false);
        Global::get<UICenterManager>()->UpdataTips(std::string(MainUIDefine::LEAGUE_GATHER_TIP), false);
    }
    if (m_msgwnd) {
        m_msgwnd->updateTipVisible(type);
    }
}

} // namespace kt
