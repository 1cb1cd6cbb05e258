/*
 * Takes the server's guild help messages, keeps the small state that outlives the window, and
 * passes the rest to the window while it is open. The packet subscribes the manager's handlers and
 * sends the requests; a query is answered with a panel message, and that message is what opens the
 * window. Applied queue ids and the pool size are stored here and read by the queue checks and the
 * main screen's red dot. The lists of requests are not stored: with no window their changes are
 * dropped, and the next panel brings them whole.
 */
#include "features/guild_help/GuildHelpManager.h"

#include "core/EventCenterManager.h"
#include "core/Global.h"
#include "core/log/LoggerHelper.h"
#include "defs/BuildingDefine.h"
#include "defs/MainUIDefine.h"
#include "defs/WndNameDefine.h"
#include "features/guide/GuideManager.h"
#include "features/guild_help/GuildHelpWnd.h"
#include "features/mainui/UICenterManager.h"
#include "features/player/TipSources.h"
#include "net/NetMsgDispatch.h"
#include "net/SendRequest.h"
#include "tables/FixedRows.h"
#include "tables/RowLookup.h"
#include "tables/city_building.h"
#include "ui/fly/ErrorTips.h"
#include "ui/fly/FlyWordManager.h"
#include "ui/text/PlayerText.h"
#include "ui/utils/UIUtils.h"
#include "ui/windows/PopWindowManager.h"
#include "ui/windows/WindowRegistration.h"

#include <algorithm>

namespace kt {

namespace {

using W = WndNameDefine;

} // namespace

// Ties each message type to the manager's handler of the same name. The subscriptions are
// collected in m_subs, so they are held by the packet, which is itself a member of the manager
// that the handlers run on.
GuildHelpPacket::GuildHelpPacket(GuildHelpManager* mgr) : ManagerPacket(mgr) {
    auto d = QZNetLib::NetMsgDispatch::Instance();
    // The error message has no handler in the manager; it goes straight to the shared error tips.
    onErrorTips<qz_net::guild_queue_help_error_s2c>(m_mgr, m_subs);
    m_subs += d->on(m_mgr, &M::recv_guild_queue_help_panel_s2c);
    m_subs += d->on(m_mgr, &M::recv_guild_queue_help_add_s2c);
    m_subs += d->on(m_mgr, &M::recv_guild_queue_help_delete_s2c);
    m_subs += d->on(m_mgr, &M::recv_guild_queue_help_update_s2c);
    m_subs += d->on(m_mgr, &M::recv_guild_queue_help_be_s2c);
    m_subs += d->on(m_mgr, &M::recv_guild_queue_help_clear_other_s2c);
    m_subs += d->on(m_mgr, &M::recv_guild_queue_help_update_self_s2c);
    m_subs += d->on(m_mgr, &M::recv_guild_queue_help_init_s2c);
    m_subs += d->on(m_mgr, &M::recv_guild_queue_help_reinit_s2c);
    m_subs += d->on(m_mgr, &M::recv_guild_queue_help_add_applied_s2c);
    m_subs += d->on(m_mgr, &M::recv_guild_queue_help_delete_applied_s2c);
    m_subs += d->on(m_mgr, &M::recv_guild_queue_help_obt_contribute_update_s2c);
    m_subs += d->on(m_mgr, &M::recv_guild_queue_help_pool_size_s2c);
    m_subs += d->on(m_mgr, &M::recv_guild_queue_help_do_success_s2c);
    m_subs += d->on(m_mgr, &M::recv_guild_queue_help_do_all_success_s2c);
}

// Asks for the panel; the window opens when the answer reaches recv_guild_queue_help_panel_s2c,
// not here.
void GuildHelpPacket::send_guild_queue_help_query_c2s() {
    sendRequest(qz_net::guild_queue_help_query_c2s{}, true);
}
// Sent by the window as it is destroyed, to tell the server that its panel is closed.
void GuildHelpPacket::send_guild_queue_help_close_panel_c2s() {
    sendRequest(qz_net::guild_queue_help_close_panel_c2s{}, false);
}
void GuildHelpPacket::send_guild_queue_help_do_c2s(int32_t id) {
    sendRequest(qz_net::guild_queue_help_do_c2s(id), true);
}
void GuildHelpPacket::send_guild_queue_help_do_all_c2s() {
    sendRequest(qz_net::guild_queue_help_do_all_c2s{}, true);
}
void GuildHelpPacket::send_guild_queue_help_apply_c2s(int32_t queueId) {
    sendRequest(qz_net::guild_queue_help_apply_c2s(queueId), true);
}

// Registered with each start's window manager, as every feature's windows are.
void registerGuildHelpWindows() {
    LayoutWindowCalls<GuildHelpWnd> calls;
    calls.opened = [](GuildHelpWnd& w, const std::vector<engine::GameObject*>& objs, const Args& list) {
        w.setMyWndname(std::string(W::GUILDHELPWND_WND_NAME));
        using P = std::shared_ptr<const qz_net::guild_queue_help_panel_s2c>;
        // A missing or different argument becomes null, which the window logs and does not draw.
        // objs[1] is the role head template, looked at only if a second object was loaded.
        w.setData(argIs<P>(list, 0) ? std::any_cast<P>(list[0]) : nullptr, objs.size() > 1 ? objs[1] : nullptr);
    };
    registerWindow<GuildHelpWnd>(W::GUILDHELPWND_WND_NAME, WindowLayer::Wnd, &GuildHelpManager::m_guildhelpwnd,
                                 std::move(calls));
}

// The tip source looks the manager up when it is asked instead of holding this; the connection is
// kept in m_tips.
GuildHelpManager::GuildHelpManager() : m_packet(this) {
    m_tips +=
        TipSources::add(MainUIDefine::GUILD_HELP_TIP, [] { return Global::use<GuildHelpManager>().getTipsVisiable(); });
}

// Defined here, where GuildHelpWnd is a complete type; the header only forward-declares it for its
// reference member.
GuildHelpManager::~GuildHelpManager() = default;

// A linear search over the confirmed requests; an id is found as long as one entry of it is left.
bool GuildHelpManager::getQueueIsHadApplyHelp(int32_t queueId) const {
    const auto& ids = m_data.m_applied_queue_ids;
    return std::find(ids.begin(), ids.end(), queueId) != ids.end();
}

int32_t GuildHelpManager::getHelpMaxNums() {
    // The daily limit of contribution from helping: the first value of the building common row.
    const auto* row = Proto::fixed_rows::BUILDING_COMMON_VALUE_HELP_MAX_LIMIT.find("the daily help limit reads 0");
    if (!row || row->values.empty()) {
        // The row exists but has no values, a case that find does not cover, so it is logged here.
        // Both cases return 0, and the window's progress bar handles a limit of 0.
        if (row) {
            LoggerHelper::ErrorF("build_com_proto has no values in row {}; the daily help limit reads 0",
                                 Proto::fixed_rows::BUILDING_COMMON_VALUE_HELP_MAX_LIMIT.key);
        }
        return 0;
    }
    return row->values[0];
}

// Replaces both values outright, so ids from before a new init do not linger. Used alike for the
// first state and for a later one.
void GuildHelpManager::initApplied(const std::vector<int32_t>& ids, int32_t pool) {
    m_data.m_applied_queue_ids = ids;
    m_data.m_pool_size = pool;
}

void GuildHelpManager::recv_guild_queue_help_panel_s2c(const qz_net::guild_queue_help_panel_s2c& msg) {
    // Checked first because a message can arrive when no window manager is registered; the panel
    // is then dropped.
    if (Global::get<PopWindowManager>()) {
        Global::use<PopWindowManager>().open(W::GUILDHELPWND_WND_NAME,
                                             Args{std::make_shared<const qz_net::guild_queue_help_panel_s2c>(msg)});
    }
}

void GuildHelpManager::recv_guild_queue_help_add_s2c(const qz_net::guild_queue_help_add_s2c& msg) {
    if (m_guildhelpwnd) {
        m_guildhelpwnd->addOther(msg.data);
    }
}

void GuildHelpManager::recv_guild_queue_help_delete_s2c(const qz_net::guild_queue_help_delete_s2c& msg) {
    if (m_guildhelpwnd) {
        m_guildhelpwnd->deleteOther(msg.id);
    }
}

void GuildHelpManager::recv_guild_queue_help_update_s2c(const qz_net::guild_queue_help_update_s2c& msg) {
    if (m_guildhelpwnd) {
        m_guildhelpwnd->updateOther(msg.data);
    }
}

void GuildHelpManager::recv_guild_queue_help_be_s2c(const qz_net::guild_queue_help_be_s2c& msg) {
    // The helper's name was chosen by a player, so it is passed as literal text and not as part of
    // the tip's markup.
    systemTip("GUILD_HELP_HELP_BE_SOMEONE_STR", {PlayerText::literal(msg.other_rolename)});
}

void GuildHelpManager::recv_guild_queue_help_clear_other_s2c(const qz_net::guild_queue_help_clear_other_s2c&) {
    if (m_guildhelpwnd) {
        m_guildhelpwnd->clearOthers();
    }
}

void GuildHelpManager::recv_guild_queue_help_update_self_s2c(const qz_net::guild_queue_help_update_self_s2c& msg) {
    if (m_guildhelpwnd) {
        m_guildhelpwnd->updateSelf(msg.self_data);
    }
}

void GuildHelpManager::recv_guild_queue_help_init_s2c(const qz_net::guild_queue_help_init_s2c& msg) {
    initApplied(msg.applied_queue_ids, msg.pool_size);
}

void GuildHelpManager::recv_guild_queue_help_reinit_s2c(const qz_net::guild_queue_help_reinit_s2c& msg) {
    initApplied(msg.applied_queue_ids, msg.pool_size);
}

void GuildHelpManager::recv_guild_queue_help_add_applied_s2c(const qz_net::guild_queue_help_add_applied_s2c& msg) {
    // Stored before the event and the guide step below, so a listener that asks
    // getQueueIsHadApplyHelp during the dispatch already gets true.
    m_data.m_applied_queue_ids.push_back(msg.queue_id);
    if (Global::get<EventCenterManager>()) {
        Global::get<EventCenterManager>()->disPatch(EventCenterDefine::EventCenterType::GUILD_HELP_APPLY_SUCCESS,
                                                    Args{msg.queue_id});
    }
    if (Global::get<GuideManager>()) {
        Global::use<GuideManager>().execuitNextGuide();
    }
}

void GuildHelpManager::recv_guild_queue_help_delete_applied_s2c(
    const qz_net::guild_queue_help_delete_applied_s2c& msg) {
    auto& ids = m_data.m_applied_queue_ids;
    // Removes one entry, the first match, and ignores an unknown id. With {4, 7, 4}, deleting 4
    // leaves {7, 4}, and queue 4 still counts as applied.
    if (auto it = std::find(ids.begin(), ids.end(), msg.queue_id); it != ids.end()) {
        ids.erase(it);
    }
}

void GuildHelpManager::recv_guild_queue_help_obt_contribute_update_s2c(
    const qz_net::guild_queue_help_obt_contribute_update_s2c& msg) {
    if (m_guildhelpwnd) {
        // The day's contribution is held in the window's copy of the panel, not in the manager, so
        // there is nothing to store while it is closed.
        m_guildhelpwnd->updateContribute(msg.obt_contribute_today);
    }
}

void GuildHelpManager::recv_guild_queue_help_pool_size_s2c(const qz_net::guild_queue_help_pool_size_s2c& msg) {
    // The size has to be stored before the main screen is told to refresh: the tip source
    // registered in the constructor answers from m_pool_size.
    m_data.m_pool_size = msg.pool_size;
    if (Global::get<UICenterManager>()) {
        Global::get<UICenterManager>()->UpdataTips(std::string(MainUIDefine::GUILD_HELP_TIP), false);
    }
}

void GuildHelpManager::recv_guild_queue_help_do_success_s2c(const qz_net::guild_queue_help_do_success_s2c&) {
    systemTip("GUILD_QUEUE_HELP_DO_SUCCESS_TIP");
}

void GuildHelpManager::recv_guild_queue_help_do_all_success_s2c(const qz_net::guild_queue_help_do_all_success_s2c&) {
    systemTip("GUILD_QUEUE_HELP_DO_ALL_SUCCESS_TIP");
}

} // namespace kt
