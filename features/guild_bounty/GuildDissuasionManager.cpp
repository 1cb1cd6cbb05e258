/*
 * Receives the bounty messages, applies them to the lists and keeps the open window and the
 * guild's red dots in step. The handlers that change a list share one order: m_data first, then
 * m_wnd if it is set, then guildTips when rewards or pending checks changed, since the dots are
 * worked out from the lists. Sending a request changes nothing locally; the lists move only when a
 * server message arrives. Prices and other settings are read from tables and fall back to 0 when a
 * row is missing.
 */
#include "features/guild_bounty/GuildDissuasionManager.h"

#include "core/Global.h"
#include "defs/GuildDefine.h"
#include "defs/WndNameDefine.h"
#include "features/guild/GuildManager.h"
#include "features/guild_bounty/GuildDissuasionWnd.h"
#include "net/NetMsgDispatch.h"
#include "net/SendRequest.h"
#include "tables/FixedRows.h"
#include "tables/RowLookup.h"
#include "tables/guild_boss_war.h"
#include "ui/fly/ErrorTips.h"
#include "ui/fly/FlyWordManager.h"
#include "ui/utils/UIUtils.h"
#include "ui/windows/PopWindowManager.h"
#include "ui/windows/RewardWnd.h"
#include "ui/windows/WindowRegistration.h"

namespace kt {

namespace {

using W = WndNameDefine;
using TipType = GuildDefine::GuildTipUpdateType;

// The guild refreshes its own dots and then passes the type on to this feature's window.
void guildTips(TipType type) {
    // Skipped when there is no guild manager. The call comes back to updateTipVisible of this
    // feature through the guild's hook, so handlers do not refresh the window's dots themselves.
    if (Global::get<GuildManager>()) {
        Global::use<GuildManager>().updateTipVisible(type);
    }
}

// A missing row gives 0, so callers cannot tell it from a row whose value is 0.
int32_t setting(const Proto::FixedRow<Proto::guild_bounty_common_proto>& setting) {
    const auto* row = setting.find("the setting reads 0");
    if (!row) {
        return 0;
    }
    return row->value;
}

// Both reward replies, for a single bounty and for all at once, end here. Without a window manager
// the rewards are not shown; the lists are not touched either way, as the removal of collected
// bounties comes in its own message.
void openRewards(const std::vector<qz_net::rw>& rewards) {
    if (!Global::get<PopWindowManager>()) {
        return;
    }
    openRewardWnd(rewards);
}

} // namespace

// Binds each message type to its handler on the manager and collects the subscriptions in m_subs.
// A new server message needs a line here as well as a handler, or it never reaches the manager.
// Errors go to the shared tip helper and have no handler of their own.
GuildDissuasionPacket::GuildDissuasionPacket(GuildDissuasionManager* mgr) : ManagerPacket(mgr) {
    auto d = QZNetLib::NetMsgDispatch::Instance();
    onErrorTips<qz_net::guild_bounty_error_s2c>(m_mgr, m_subs);
    m_subs += d->on(m_mgr, &M::recv_guild_bounty_init_s2c);
    m_subs += d->on(m_mgr, &M::recv_guild_bounty_reinit_s2c);
    m_subs += d->on(m_mgr, &M::recv_guild_bounty_publish_success_s2c);
    m_subs += d->on(m_mgr, &M::recv_guild_bounty_delete_publish_data_s2c);
    m_subs += d->on(m_mgr, &M::recv_guild_bounty_return_ongoing_s2c);
    m_subs += d->on(m_mgr, &M::recv_guild_bounty_publish_list_update_s2c);
    m_subs += d->on(m_mgr, &M::recv_guild_bounty_add_reward_data_s2c);
    m_subs += d->on(m_mgr, &M::recv_guild_bounty_delete_reward_data_s2c);
    m_subs += d->on(m_mgr, &M::recv_guild_bounty_reward_success_s2c);
    m_subs += d->on(m_mgr, &M::recv_guild_bounty_delete_pending_s2c);
    m_subs += d->on(m_mgr, &M::recv_guild_bounty_add_pending_s2c);
    m_subs += d->on(m_mgr, &M::recv_guild_bounty_verify_success_s2c);
    m_subs += d->on(m_mgr, &M::recv_guild_bounty_can_reward_list_update_s2c);
    m_subs += d->on(m_mgr, &M::recv_guild_bounty_pending_list_update_s2c);
    m_subs += d->on(m_mgr, &M::recv_guild_bounty_ongoing_tag_s2c);
    m_subs += d->on(m_mgr, &M::recv_guild_bounty_one_key_reward_success_s2c);
}

void GuildDissuasionPacket::send_guild_bounty_publish_c2s(int32_t index) {
    sendRequest(qz_net::guild_bounty_publish_c2s(index), true);
}
void GuildDissuasionPacket::send_guild_bounty_query_ongoing_c2s() {
    sendRequest(qz_net::guild_bounty_query_ongoing_c2s{}, true);
}
void GuildDissuasionPacket::send_guild_bounty_refresh_publish_list_c2s() {
    sendRequest(qz_net::guild_bounty_refresh_publish_list_c2s{}, true);
}
void GuildDissuasionPacket::send_guild_bounty_reward_c2s(int64_t bountyid) {
    sendRequest(qz_net::guild_bounty_reward_c2s(bountyid), true);
}
// The verify type is narrowed to one byte, so it must lie within 0 to 255; 257 would be sent as 1.
void GuildDissuasionPacket::send_guild_bounty_verify_c2s(int64_t bountyid, int32_t verifyType) {
    sendRequest(qz_net::guild_bounty_verify_c2s(bountyid, static_cast<uint8_t>(verifyType)), true);
}
void GuildDissuasionPacket::send_guild_bounty_one_key_reward_c2s() {
    sendRequest(qz_net::guild_bounty_one_key_reward_c2s{}, true);
}

GuildDissuasionManager::GuildDissuasionManager() : m_packet(this) {}

// Registered with each start's window manager, as every feature's windows are.
void registerGuildDissuasionWindows() {
    LayoutWindowCalls<GuildDissuasionWnd> calls;
    calls.opened = [](GuildDissuasionWnd& wnd, const std::vector<engine::GameObject*>& objs, const Args& list) {
        wnd.setMyWndname(std::string(W::GUILDDISSUASION_WND_NAME));
        // The first open argument picks the starting tab and defaults to 0 when the window is
        // opened without one. The reply to the ongoing query passes GOING here.
        const int32_t first = argAt<int32_t>(list, 0, 0);
        // The second loaded object goes to the window, or null when fewer than two were loaded.
        wnd.setData(objs.size() > 1 ? objs[1] : nullptr, first);
    };
    registerWindow<GuildDissuasionWnd>(W::GUILDDISSUASION_WND_NAME, WindowLayer::Wnd, &GuildDissuasionManager::m_wnd,
                                       std::move(calls));
}

int32_t GuildDissuasionManager::getBountyPublishCost() {
    return setting(Proto::fixed_rows::GUILDBOUNTY_REFRESH_COST_KEY);
}

int32_t GuildDissuasionManager::getBountyPublishRefreshTime() {
    return setting(Proto::fixed_rows::GUILDBOUNTY_REFRESH_TIME_KEY);
}

int32_t GuildDissuasionManager::getBountyPublishNeedVipLevel() {
    return setting(Proto::fixed_rows::GUILDBOUNTY_PUBLISH_VIPLEVEL_KEY);
}

// Takes two lookups: the bounty row gives the star, and the star's row gives the gold. A bounty 12
// of star 3 costs the costgold of star row 3. When the bounty row is missing the star lookup is
// skipped, and either miss gives a price of 0.
int32_t GuildDissuasionManager::getBountyPublishCostByProtoId(int32_t protoId) {
    const auto* bounty = Proto::findRow<Proto::guild_bounty_proto>(protoId, "its price reads 0");
    const auto* star =
        bounty
            ? Proto::findRowF<Proto::guild_bounty_star_proto>(bounty->star, "the price of bounty {} reads 0", protoId)
            : nullptr;
    if (!star) {
        return 0;
    }
    return star->costgold;
}

void GuildDissuasionManager::updateTipVisible(int32_t type) {
    if (m_wnd) {
        m_wnd->updateTipVisible(type);
    }
}

// Only shows a tip. The publish list changes through the delete and list update messages, so
// nothing is removed here.
void GuildDissuasionManager::recv_guild_bounty_publish_success_s2c(const qz_net::guild_bounty_publish_success_s2c&) {
    systemTip("GUILD_BOUNTY_PUBLISH_SUCCESS_STR");
}

void GuildDissuasionManager::recv_guild_bounty_delete_publish_data_s2c(
    const qz_net::guild_bounty_delete_publish_data_s2c& msg) {
    m_data.deletepublishData(msg.index);
    if (m_wnd) {
        m_wnd->onDeletePublishData(msg.index);
    }
}

// The list is stored before the tab is selected or the window opened, so the tab has the new
// records to show. An open window is switched to the ongoing tab; otherwise this reply is what
// opens it, with the same tab as its argument.
void GuildDissuasionManager::recv_guild_bounty_return_ongoing_s2c(const qz_net::guild_bounty_return_ongoing_s2c& msg) {
    m_data.initongoingData(msg);
    if (m_wnd) {
        m_wnd->onSelectTab(static_cast<int32_t>(GuildDissuasionTag::GOING), true);
    } else if (Global::get<PopWindowManager>()) {
        Global::use<PopWindowManager>().open(W::GUILDDISSUASION_WND_NAME,
                                             Args{static_cast<int32_t>(GuildDissuasionTag::GOING)});
    }
}

void GuildDissuasionManager::recv_guild_bounty_publish_list_update_s2c(
    const qz_net::guild_bounty_publish_list_update_s2c& msg) {
    m_data.refreshpublishData(msg);
    if (m_wnd) {
        m_wnd->onRefreshPublishData();
    }
}

// The window gets the very record that was put in the list, not a copy, so both refer to one
// object.
void GuildDissuasionManager::recv_guild_bounty_add_reward_data_s2c(
    const qz_net::guild_bounty_add_reward_data_s2c& msg) {
    auto vo = m_data.addcanrewardData(msg.can_reward_data);
    if (m_wnd) {
        m_wnd->onAddRewardData(vo);
    }
    guildTips(TipType::GUILD_DIS_CAN_REWARD);
}

void GuildDissuasionManager::recv_guild_bounty_delete_reward_data_s2c(
    const qz_net::guild_bounty_delete_reward_data_s2c& msg) {
    m_data.deletecanrewardData(msg.bountyids);
    if (m_wnd) {
        m_wnd->onDeleteRewardData(msg.bountyids);
    }
    guildTips(TipType::GUILD_DIS_CAN_REWARD);
}

void GuildDissuasionManager::recv_guild_bounty_reward_success_s2c(const qz_net::guild_bounty_reward_success_s2c& msg) {
    openRewards(msg.rewards);
}

// The record leaves the list before the dot is refreshed; in the other order the dot would still
// count the last pending bounty.
void GuildDissuasionManager::recv_guild_bounty_delete_pending_s2c(const qz_net::guild_bounty_delete_pending_s2c& msg) {
    m_data.deletependingData(msg.bountyid);
    if (m_wnd) {
        m_wnd->onDeletePendingData(msg.bountyid);
    }
    guildTips(TipType::GUILD_DIS_HAVE_PENDING);
}

void GuildDissuasionManager::recv_guild_bounty_add_pending_s2c(const qz_net::guild_bounty_add_pending_s2c& msg) {
    auto vo = m_data.addpendingData(msg.data);
    if (m_wnd) {
        m_wnd->onAddPendingData(vo);
    }
    guildTips(TipType::GUILD_DIS_HAVE_PENDING);
}

// Type 1 shows the pass tip and any other value the refusal tip.
void GuildDissuasionManager::recv_guild_bounty_verify_success_s2c(const qz_net::guild_bounty_verify_success_s2c& msg) {
    systemTip(msg.verify_type == 1 ? "GUILD_BOUNTY_PENDING_PASS_SUCCESS_STR"
                                   : "GUILD_BOUNTY_PENDING_REFUSE_SUCCESS_STR");
}

void GuildDissuasionManager::recv_guild_bounty_can_reward_list_update_s2c(
    const qz_net::guild_bounty_can_reward_list_update_s2c& msg) {
    m_data.reinitcanrewardData(msg.list);
    if (m_wnd) {
        m_wnd->onReinitRewardData();
    }
    guildTips(TipType::GUILD_DIS_CAN_REWARD);
}

// Replaces the whole pending list, so countdowns start again from the seconds in this message.
void GuildDissuasionManager::recv_guild_bounty_pending_list_update_s2c(
    const qz_net::guild_bounty_pending_list_update_s2c& msg) {
    m_data.reinitpendingData(msg.list);
    if (m_wnd) {
        m_wnd->onReInitPendingData();
    }
    guildTips(TipType::GUILD_DIS_HAVE_PENDING);
}

// Stores the tag alone; the ongoing list stays as it is until the next ongoing reply. The window
// is not called directly, but hears of the change through guildTips.
void GuildDissuasionManager::recv_guild_bounty_ongoing_tag_s2c(const qz_net::guild_bounty_ongoing_tag_s2c& msg) {
    m_data.updateOnGoingTag(msg.ongoing_tag);
    guildTips(TipType::GUILD_DIS_HAVE_GOING);
}

void GuildDissuasionManager::recv_guild_bounty_one_key_reward_success_s2c(
    const qz_net::guild_bounty_one_key_reward_success_s2c& msg) {
    openRewards(msg.rewards);
}

} // namespace kt
