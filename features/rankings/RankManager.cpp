/*
 * Turns the server's ranking replies into open windows. RankPacket sends the two requests and
 * subscribes the manager's recv_ methods. A reply with one ranking's list is stored in RankData by
 * type and then opens the detail window; the reply with the player's own places goes straight to
 * the overview without being stored. registerRankWindows connects both windows to the window
 * manager, and its callbacks unpack the message each was opened with.
 */
#include "features/rankings/RankManager.h"

#include "core/Global.h"
#include "core/log/LoggerHelper.h"
#include "defs/WndNameDefine.h"
#include "features/rankings/RankWnds.h"
#include "net/NetMsgDispatch.h"
#include "net/SendRequest.h"
#include "ui/fly/ErrorTips.h"
#include "ui/windows/PopWindowManager.h"
#include "ui/windows/WindowRegistration.h"

namespace kt {

namespace {
using W = WndNameDefine;
} // namespace

// Runs while RankManager is still being built: m_packet is declared before m_data, so the lists do
// not exist yet. Register handlers here, but do not touch the manager's data.
RankPacket::RankPacket(RankManager* mgr) : ManagerPacket(mgr) {
    auto d = QZNetLib::NetMsgDispatch::Instance();
    onErrorTips<qz_net::rank_error_s2c>(m_mgr, m_subs);
    m_subs += d->on(m_mgr, &M::recv_rank_infos_s2c);
    m_subs += d->on(m_mgr, &M::recv_rank_self_indexs_s2c);
}

void RankPacket::send_rank_query_self_indexs_c2s() {
    sendRequest(qz_net::rank_query_self_indexs_c2s{}, true);
}

void RankPacket::send_rank_infos_c2s(uint8_t type) {
    sendRequest(qz_net::rank_infos_c2s(type), true);
}

void RankData::AddRankData(RankListPtr msg) {
    if (!msg) {
        return;
    }
    // std::move is only a cast here; msg is emptied inside the assignment, after the key has been
    // read from msg->type.
    m_rankdatas[int32_t{msg->type}] = std::move(msg);
}

// Null means the type is not cached, which RankTypeCell::onDetail takes as the sign to request it.
RankListPtr RankData::GetRankData(int32_t type) const {
    auto it = m_rankdatas.find(type);
    return it == m_rankdatas.end() ? nullptr : it->second;
}

// The type is passed in by the caller, which takes it from the list as a whole; the other fields
// are copied from the row.
RankVo::RankVo(const qz_net::msg_rank_info& info, int32_t type)
    : p_type(type), p_index(info.index), rank_id(info.rank_id), p_additional_id(info.additional_id),
      p_quality(info.quality), p_rank_value(info.rank_value), p_roleid(info.roleid), p_rolename(info.role.rolename),
      p_vip_level(info.vip_level), p_title(info.role.role_title), p_level(info.role.rolelevel),
      p_fightvalue(info.fightforce), p_roleInfo(info.role), p_servername(info.servername) {}

RankManager::RankManager() : m_packet(this) {}

void registerRankWindows() {
    WindowCalls<RankWnd> overview;
    overview.opened = [](RankWnd& w, const Args& list) {
        w.setMyWndname(std::string(W::RANK_WND_NAME));
        using P = std::shared_ptr<const qz_net::rank_self_indexs_s2c>;
        w.setData(argIs<P>(list, 0) ? std::any_cast<P>(list[0]) : nullptr);
    };
    // Leaving the overview drops every cached list: the next stay fetches them afresh.
    overview.closed = [](const Args&) { Global::use<RankManager>().clearCache(); };
    registerWindow<RankWnd>(W::RANK_WND_NAME, WindowLayer::Wnd, &RankManager::m_rankwnd, std::move(overview));

    WindowCalls<RankDetailWnd> detail;
    detail.opened = [](RankDetailWnd& w, const Args& list) {
        w.setMyWndname(std::string(W::RANK_DEAILWND_NAME));
        // The argument must hold exactly a RankListPtr. A missing argument or one of another type
        // becomes null, which setData logs and refuses.
        w.setData(argIs<RankListPtr>(list, 0) ? std::any_cast<RankListPtr>(list[0]) : nullptr);
    };
    registerWindow<RankDetailWnd>(W::RANK_DEAILWND_NAME, WindowLayer::Wnd, &RankManager::m_rankDetailwnd,
                                  std::move(detail));
}

RankManager::~RankManager() = default;

void RankManager::recv_rank_infos_s2c(const qz_net::rank_infos_s2c& msg) {
    auto list = std::make_shared<const qz_net::rank_infos_s2c>(msg);
    // Cached before the window manager is looked up, so the list is kept even when there is none
    // to open a window.
    m_data.AddRankData(list);
    if (Global::get<PopWindowManager>()) {
        Global::use<PopWindowManager>().open(W::RANK_DEAILWND_NAME, Args{RankListPtr(list)});
    }
}

void RankManager::recv_rank_self_indexs_s2c(const qz_net::rank_self_indexs_s2c& msg) {
    if (Global::get<PopWindowManager>()) {
        Global::use<PopWindowManager>().open(W::RANK_WND_NAME,
                                             Args{std::make_shared<const qz_net::rank_self_indexs_s2c>(msg)});
    }
}

} // namespace kt
