/*
 * Applies the server's quest messages to the quest data, then refreshes the open windows and the
 * guild's red dots. The order inside a handler matters: the data changes first, because both the
 * window and the dot checks read it back. Sending a request changes nothing locally; the lists
 * move when the server's pushes arrive. Opening the quest window is a round trip as well, since
 * the answer to the can-accept query either opens it or turns an open one to that tab. A dot
 * refresh goes out to the guild manager and comes back through updateTipVisible.
 */
#include "features/guild_quests/GuildTaskManager.h"

#include "core/Global.h"
#include "defs/GuildDefine.h"
#include "defs/TaskDefine.h"
#include "defs/WndNameDefine.h"
#include "features/guild/GuildManager.h"
#include "features/guild_quests/GuildTaskWnds.h"
#include "net/NetMsgDispatch.h"
#include "net/SendRequest.h"
#include "ui/fly/ErrorTips.h"
#include "ui/fly/FlyWordManager.h"
#include "ui/utils/UIUtils.h"
#include "ui/windows/PopWindowManager.h"
#include "ui/windows/WindowRegistration.h"

#include <algorithm>

namespace kt {

namespace {

using TipType = GuildDefine::GuildTipUpdateType;


// The guild refreshes its own dots and passes the kind back to the quests.
void guildTips(TipType type) {
    // Without a guild manager the refresh is dropped; the quest data has already been changed by
    // then.
    if (Global::get<GuildManager>()) {
        Global::use<GuildManager>().updateTipVisible(type);
    }
}

} // namespace

// The message type is taken from the handler's parameter, so a new push needs a handler and one
// line here. The subscriptions are collected in m_subs.
GuildTaskPacket::GuildTaskPacket(GuildTaskManager* mgr) : ManagerPacket(mgr) {
    auto d = QZNetLib::NetMsgDispatch::Instance();
    onErrorTips<qz_net::guild_q_error_s2c>(m_mgr, m_subs);
    m_subs += d->on(m_mgr, &M::recv_guild_q_init_s2c);
    m_subs += d->on(m_mgr, &M::recv_guild_q_update_s2c);
    m_subs += d->on(m_mgr, &M::recv_guild_q_can_accept_list_s2c);
    m_subs += d->on(m_mgr, &M::recv_guild_q_refresh_dispatch_s2c);
    m_subs += d->on(m_mgr, &M::recv_guild_q_dispatch_success_s2c);
    m_subs += d->on(m_mgr, &M::recv_guild_q_can_dispatch_update_s2c);
    m_subs += d->on(m_mgr, &M::recv_guild_q_delete_add_can_dispatch_s2c);
    m_subs += d->on(m_mgr, &M::recv_guild_q_accept_success_s2c);
    m_subs += d->on(m_mgr, &M::recv_guild_q_delete_can_accept_s2c);
    m_subs += d->on(m_mgr, &M::recv_guild_q_add_dispatched_s2c);
    m_subs += d->on(m_mgr, &M::recv_guild_q_add_accepted_s2c);
    m_subs += d->on(m_mgr, &M::recv_guild_q_update_status_s2c);
    m_subs += d->on(m_mgr, &M::recv_guild_q_delete_dispatched_s2c);
    m_subs += d->on(m_mgr, &M::recv_guild_q_delivery_success_s2c);
    m_subs += d->on(m_mgr, &M::recv_guild_q_delete_accepted_s2c);
    m_subs += d->on(m_mgr, &M::recv_guild_q_dispatched_rewards_s2c);
    m_subs += d->on(m_mgr, &M::recv_guild_q_all_dispatched_rewards_s2c);
}

void GuildTaskPacket::send_guild_q_can_accept_list_c2s() {
    sendRequest(qz_net::guild_q_can_accept_list_c2s{}, true);
}
void GuildTaskPacket::send_guild_q_refresh_dispatch_c2s() {
    sendRequest(qz_net::guild_q_refresh_dispatch_c2s{}, true);
}
void GuildTaskPacket::send_guild_q_dispatch_c2s(int32_t id, int32_t count) {
    sendRequest(qz_net::guild_q_dispatch_c2s(id, count), true);
}
void GuildTaskPacket::send_guild_q_accept_c2s(int64_t questid) {
    sendRequest(qz_net::guild_q_accept_c2s(questid), true);
}
void GuildTaskPacket::send_guild_q_abandon_c2s(int64_t questid) {
    sendRequest(qz_net::guild_q_abandon_c2s(questid), true);
}
void GuildTaskPacket::send_guild_q_delivery_c2s(int64_t questid) {
    sendRequest(qz_net::guild_q_delivery_c2s(questid), true);
}
void GuildTaskPacket::send_guild_q_recv_dispatched_rewards_c2s(int64_t questid) {
    sendRequest(qz_net::guild_q_recv_dispatched_rewards_c2s(questid), true);
}
void GuildTaskPacket::send_guild_q_recv_all_dispatched_rewards_c2s() {
    sendRequest(qz_net::guild_q_recv_all_dispatched_rewards_c2s{}, true);
}

GuildTaskManager::GuildTaskManager() : m_packet(this) {}

void registerGuildTaskWindows() {
    using W = WndNameDefine;
    LayoutWindowCalls<GuildTaskWnd> quests;
    quests.opened = [](GuildTaskWnd& wnd, const std::vector<engine::GameObject*>& objs, const Args& list) {
        wnd.setMyWndname(std::string(W::GUILD_TASK_WND_NAME));
        // Without an argument the window starts on tab 0.
        const int32_t first = list.empty() ? 0 : argAt<int32_t>(list, 0, 0);
        // The second loaded object is the template for the list's rows. If it is missing, null is
        // passed on, and the window logs that and lists nothing.
        wnd.setData(&Global::use<GuildTaskManager>().data(), objs.size() > 1 ? objs[1] : nullptr, first);
    };
    registerWindow<GuildTaskWnd>(W::GUILD_TASK_WND_NAME, WindowLayer::Wnd, &GuildTaskManager::m_wnd, std::move(quests));

    WindowCalls<GuildTaskDisWnd> dispatch;
    dispatch.opened = [](GuildTaskDisWnd& wnd, const Args& list) {
        wnd.setMyWndname(std::string(W::GUILD_TASK_DIS_WND_NAME));
        // An argument of another type, or none, becomes null, which setData logs and turns away.
        wnd.setData(argIs<GuildIssueVoPtr>(list, 0) ? std::any_cast<GuildIssueVoPtr>(list[0]) : nullptr);
    };
    registerWindow<GuildTaskDisWnd>(W::GUILD_TASK_DIS_WND_NAME, WindowLayer::Wnd, &GuildTaskManager::m_diswnd,
                                    std::move(dispatch));
}

void GuildTaskManager::updateTipVisible(int32_t type) {
    if (m_wnd) {
        m_wnd->updateTipVisible(type);
    }
}

// Reads the data and not the window, so the dot can be worked out while the window is closed.
bool GuildTaskManager::getIshaveMyAcceptFin() const {
    return std::any_of(m_data.m_acceptData.begin(), m_data.m_acceptData.end(),
                       [](const auto& e) { return e.second->getTaskState() == 1; });
}

bool GuildTaskManager::getIshaveMyDisFin() const {
    return std::any_of(m_data.m_disData.begin(), m_data.m_disData.end(),
                       [](const auto& e) { return e.second->getTaskState() == 4; });
}

// Fills the lists without touching a window; the update message below carries the same three lists
// and also redraws.
void GuildTaskManager::recv_guild_q_init_s2c(const qz_net::guild_q_init_s2c& msg) {
    m_data.initTaskData(msg.acc_list, msg.dis_list, msg.can_dis_list);
}

void GuildTaskManager::recv_guild_q_update_s2c(const qz_net::guild_q_update_s2c& msg) {
    m_data.initTaskData(msg.acc_list, msg.dis_list, msg.can_dis_list);
    if (m_wnd && m_wnd->selectTab() >= 0) {
        // Forced, because the tab stays the same and an unforced call would return without
        // reloading. A negative tab means none has been chosen yet.
        m_wnd->onSelectTab(m_wnd->selectTab(), true);
    }
}

void GuildTaskManager::recv_guild_q_can_accept_list_s2c(const qz_net::guild_q_can_accept_list_s2c& msg) {
    m_data.initCanAcceptData(msg.list);
    // The answer serves two callers: a click on this tab in an open window, and openWnd, in which
    // case the tab travels as the window's first argument.
    constexpr int32_t canAcceptTab = static_cast<int32_t>(TaskDefine::GuildTaskTabType::CANACCEPT);
    if (m_wnd) {
        m_wnd->onSelectTab(canAcceptTab, true);
    } else if (Global::get<PopWindowManager>()) {
        Global::use<PopWindowManager>().open(TASK_WND, Args{canAcceptTab});
    }
}

void GuildTaskManager::recv_guild_q_refresh_dispatch_s2c(const qz_net::guild_q_refresh_dispatch_s2c& msg) {
    m_data.refreshCandisTask(msg.list);
    if (m_wnd) {
        // Turns the window to the dispatch tab even if another one is showing, unlike the
        // single-entry swap further down, which redraws only when that tab is current.
        m_wnd->onSelectTab(1, true);
    }
}

void GuildTaskManager::recv_guild_q_dispatch_success_s2c(const qz_net::guild_q_dispatch_success_s2c&) {
    systemTip("GUILD_TASK_LANGUAGE_DIS_TASK_SUCCESS_TIP_STR");
    // The reply carries nothing used here: it only closes the dispatch window. New quests and
    // changed counts come in pushes of their own.
    if (m_diswnd && Global::get<PopWindowManager>()) {
        Global::use<PopWindowManager>().hide(WndNameDefine::GUILD_TASK_DIS_WND_NAME, {});
    }
}

void GuildTaskManager::recv_guild_q_can_dispatch_update_s2c(const qz_net::guild_q_can_dispatch_update_s2c& msg) {
    // Nothing is redrawn here; the new count takes effect the next time GuildTaskDisWnd::maxCount
    // runs.
    m_data.updateCaddisCount(msg.can_dispatch_q);
}

void GuildTaskManager::recv_guild_q_delete_add_can_dispatch_s2c(
    const qz_net::guild_q_delete_add_can_dispatch_s2c& msg) {
    m_data.deleteAndAdd(msg.id, msg.can_dispatch_q);
    if (m_wnd && m_wnd->selectTab() == 1) {
        m_wnd->onSelectTab(1, true);
    }
}

void GuildTaskManager::recv_guild_q_accept_success_s2c(const qz_net::guild_q_accept_success_s2c&) {
    systemTip("GUILD_TASK_LANGUAGE_ACCEPT_TASK_SUCCESS_TIP_STR");
}

void GuildTaskManager::recv_guild_q_delete_can_accept_s2c(const qz_net::guild_q_delete_can_accept_s2c& msg) {
    // The window can still find the row afterwards, because it searches the records its grid shows
    // and not this data.
    m_data.deleteCanAccept(msg.questid);
    if (m_wnd) {
        m_wnd->onDeleteCanAccept(msg.questid);
    }
}

void GuildTaskManager::recv_guild_q_add_dispatched_s2c(const qz_net::guild_q_add_dispatched_s2c& msg) {
    m_data.addMyDisTask(msg.list);
}

void GuildTaskManager::recv_guild_q_add_accepted_s2c(const qz_net::guild_q_add_accepted_s2c& msg) {
    m_data.addAcceptTask(msg.quest);
}

void GuildTaskManager::recv_guild_q_update_status_s2c(const qz_net::guild_q_update_status_s2c& msg) {
    const int32_t kind = m_data.undateMyTaskState(msg.quest);
    // Kind 0 means the quest is in neither list, so no dot can have changed.
    if (kind != 0) {
        guildTips(static_cast<TipType>(kind));
    }
    if (m_wnd) {
        m_wnd->onUpdateTaskSate(msg.quest.questid);
    }
}

void GuildTaskManager::recv_guild_q_delete_dispatched_s2c(const qz_net::guild_q_delete_dispatched_s2c& msg) {
    m_data.deleteDisTask(msg.questids);
    if (m_wnd) {
        m_wnd->onDeleteMyDisTask();
    }
    // Comes after the deletion, so that a check of the dispatched quests no longer counts the
    // removed ones.
    guildTips(TipType::MYDISFIN);
}

void GuildTaskManager::recv_guild_q_delivery_success_s2c(const qz_net::guild_q_delivery_success_s2c& msg) {
    systemTip("GUILD_TASK_LANGUAGE_DELIVE_SUCCESS_TIP_STR", {guildTaskRewardText(msg.rewards)});
}

void GuildTaskManager::recv_guild_q_delete_accepted_s2c(const qz_net::guild_q_delete_accepted_s2c& msg) {
    // Must come before the window call, which fetches the fresh list to find the neighbour to
    // select.
    m_data.deleteAcceptTask(msg.questid);
    if (m_wnd) {
        m_wnd->onDeleteMyAcceptTask(msg.questid);
    }
    guildTips(TipType::MYACCEPTFIN);
}

void GuildTaskManager::recv_guild_q_dispatched_rewards_s2c(const qz_net::guild_q_dispatched_rewards_s2c& msg) {
    // This reply is for one quest, so the count in the text is a fixed 1; the reply for all of
    // them brings its own count.
    systemTip("GUILD_TASK_LANGUAGE_GET_DISREWARD_TIP_STR", {"1", guildTaskRewardText(msg.rewards)});
}

void GuildTaskManager::recv_guild_q_all_dispatched_rewards_s2c(const qz_net::guild_q_all_dispatched_rewards_s2c& msg) {
    systemTip("GUILD_TASK_LANGUAGE_GET_DISREWARD_TIP_STR",
        {std::to_string(msg.reward_count), guildTaskRewardText(msg.rewards)});
}

} // namespace kt
