/*
 * Turns the gold-egg event's server messages into local state, and that state into windows, tips
 * and the main-screen button. The packet object subscribes the manager's recv_ methods and sends
 * its requests. A handler that carries event state first stores it in m_data, then tells the event
 * window if one is held, and last asks for the tips to be looked at again. Tip questions are
 * answered from m_data on demand, so the data must be current before updateTips runs. Server gifts
 * are passed on to ServerGiftManager and not kept here.
 */
#include "features/gold_egg/GoldEggManager.h"

#include "core/Global.h"
#include "core/log/LoggerHelper.h"
#include "core/util/TimeUtils.h"
#include "defs/MainUIDefine.h"
#include "defs/RewardGetDefine.h"
#include "defs/WndNameDefine.h"
#include "features/campaign/CampaignWindows.h"
#include "features/gold_egg/GoldEggWnds.h"
#include "features/gold_egg/RewardWithGiftWnds.h"
#include "features/gold_egg/ServerGiftManager.h"
#include "features/mainui/MainUITipKeys.h"
#include "features/mainui/UICenterManager.h"
#include "features/player/TipSources.h"
#include "net/NetMsgDispatch.h"
#include "net/SendRequest.h"
#include "tables/RowIds.h"
#include "tables/RowLookup.h"
#include "tables/gold_egg.h"
#include "ui/fly/ErrorTips.h"
#include "ui/windows/PopWindowManager.h"
#include "ui/windows/RewardWnd.h"

#include <algorithm>
#include <charconv>
#include <memory>

namespace kt {

namespace {

using W = WndNameDefine;
// The source number given to the titled reward window; the feature's set-up registers the same
// value, which is how that window's closing finds its way to onCloseRewardWnd.
constexpr int32_t FROME_TITLE_GOLDEGG =
    static_cast<int32_t>(RewardGetDefine::RewardWithTitleGetType::FROME_TITLE_GOLDEGG);

} // namespace

// Stamps and later readings both come from this one clock, so a difference between device and
// server time does not shift the countdowns.
int32_t GoldEggData::now() {
    return TimeUtils::GetTime();
}

// The duration and its stamp must change together, or the new wait would be measured from the old
// arrival. A wait of 60 received at clock 1000 ends at 1060.
void GoldEggData::updateFreeData(int32_t freeMore, int32_t freeAfterSec) {
    p_free_more = freeMore;
    m_free_after_sec = freeAfterSec;
    m_free_current_time = now();
}

int32_t GoldEggData::getActLeftTime() const {
    return TimeUtils::getLeftTime(m_left_current_time, m_left_sec, now());
}

int32_t GoldEggData::getFreeLeftTime() const {
    return TimeUtils::getLeftTime(m_free_current_time, m_free_after_sec, now());
}

bool GoldEggData::getRewardIsGet(int32_t rewardId) const {
    return std::find(p_recved_list.begin(), p_recved_list.end(), rewardId) != p_recved_list.end();
}

bool GoldEggData::getRewardIsCanRecved(int32_t rewardId) const {
    // Checked before the table, so a reward already received needs no row and logs nothing.
    if (getRewardIsGet(rewardId)) {
        return false;
    }
    const auto* row = Proto::findRow<Proto::goldegg_target_reward_proto>(int64_t{rewardId}, "it is not claimable");
    if (!row) {
        return false;
    }
    // Reaching the target is enough: with a target of 50, a count of 50 qualifies and 49 does not.
    return p_acc_count >= row->target;
}

// Runs while the manager is still being built and its m_data does not exist yet, so it may only
// register handlers, not use the manager's state. A new recv_ method needs its own line here to be
// subscribed.
GoldEggPacket::GoldEggPacket(GoldEggManager* mgr) : ManagerPacket(mgr) {
    auto d = QZNetLib::NetMsgDispatch::Instance();
    onErrorTips<qz_net::egg_error_s2c>(m_mgr, m_subs);
    m_subs += d->on(m_mgr, &M::recv_egg_init_s2c);
    m_subs += d->on(m_mgr, &M::recv_egg_reinit_s2c);
    m_subs += d->on(m_mgr, &M::recv_egg_update_s2c);
    m_subs += d->on(m_mgr, &M::recv_egg_update_free_s2c);
    m_subs += d->on(m_mgr, &M::recv_egg_smash_rewards_s2c);
    m_subs += d->on(m_mgr, &M::recv_egg_return_rank_s2c);
    m_subs += d->on(m_mgr, &M::recv_egg_recv_acc_rewards_success_s2c);
    m_subs += d->on(m_mgr, &M::recv_egg_new_gift_s2c);
    m_subs += d->on(m_mgr, &M::recv_egg_recv_gift_success_s2c);
    m_subs += d->on(m_mgr, &M::recv_egg_acc_count_update_s2c);
    m_subs += d->on(m_mgr, &M::recv_egg_self_rank_index_s2c);
    m_subs += d->on(m_mgr, &M::recv_egg_self_rank_index_update_s2c);
    m_subs += d->on(m_mgr, &M::recv_egg_delete_gift_s2c);
}

void GoldEggPacket::send_egg_smash_normal_c2s(int32_t grade) {
    // The grade travels as one byte, so callers must keep it within 0 to 255; 256 would go out as
    // 0.
    sendRequest(qz_net::egg_smash_normal_c2s(static_cast<uint8_t>(grade)), true);
}
void GoldEggPacket::send_egg_smash_super_c2s() {
    sendRequest(qz_net::egg_smash_super_c2s{}, true);
}
void GoldEggPacket::send_egg_query_rank_c2s() {
    sendRequest(qz_net::egg_query_rank_c2s{}, true);
}
void GoldEggPacket::send_egg_open_panel_c2s() {
    sendRequest(qz_net::egg_open_panel_c2s{}, true);
}
void GoldEggPacket::send_egg_recv_acc_rewards_c2s(int32_t id) {
    sendRequest(qz_net::egg_recv_acc_rewards_c2s(id), true);
}
void GoldEggPacket::send_egg_recv_gift_c2s(int32_t giftId) {
    sendRequest(qz_net::egg_recv_gift_c2s(giftId), true);
}

// Registers two answers under related keys: the plain key tells whether there is something to
// claim or smash, the button key only whether the event runs. The lambdas look the manager up when
// asked instead of holding a pointer to it.
GoldEggManager::GoldEggManager() : m_packet(this) {
    const std::string key(MainUIDefine::GOLDEGGTIP);
    m_tips += TipSources::add(key, [] { return Global::use<GoldEggManager>().getTipsVisible(); });
    m_tips +=
        TipSources::add(MainUITipKeys::button(key), [] { return Global::use<GoldEggManager>().getIsInActivity(); });
}

GoldEggManager::~GoldEggManager() = default;

int32_t GoldEggManager::getLastAccCount(int32_t currenttimes) {
    int32_t best = 0;
    Proto::goldegg_target_reward_proto::Instance().ListItem([&](const Proto::goldegg_target_reward_protoItem& row) {
        // Strictly below, so with targets 10, 30 and 50 a count of 30 gives 10, while 31 gives 30.
        // Taking the maximum makes the row order irrelevant.
        if (row.target < currenttimes) {
            best = std::max(best, row.target);
        }
    });
    return best;
}

int32_t GoldEggManager::getMyDailyRewardId(int32_t rank) {
    int32_t id = -1;
    Proto::goldegg_rank_reward_proto::Instance().ListItem([&](const Proto::goldegg_rank_reward_protoItem& row) {
        // Both ends are needed before they are indexed below. The return leaves only this row's
        // callback, so the walk goes on with the next row.
        if (row.rankarea.size() < 2) {
            LoggerHelper::ErrorF("goldegg_rank_reward_proto row {}: the band has no first and last place",
                                 std::string_view(row.id));
            return;
        }
        // Both ends belong to the band: 4 to 10 holds places 4 and 10. A matching row whose id is
        // not a decimal number leaves the earlier result in place.
        if (row.rankarea[0] <= rank && rank <= row.rankarea[1]) {
            if (const auto value = Proto::decimalRowId<Proto::goldegg_rank_reward_proto>(row.id)) {
                id = *value;
            }
        }
    });
    return id;
}

bool GoldEggManager::getIsFreeTipsVisible() const {
    // The activity check matters because the countdown fields start at zero, which would otherwise
    // read as a free smash before any state has arrived.
    return getIsInActivity() && getFreeLeftTime() == 0;
}

bool GoldEggManager::getIsSuperTipsVisible() const {
    return getIsInActivity() && m_data.p_free_more == 0;
}

bool GoldEggManager::getIsCanGetSelfGiftVisible() const {
    if (!getIsInActivity()) {
        return false;
    }
    bool any = false;
    Proto::goldegg_target_reward_proto::Instance().ListItem([&](const Proto::goldegg_target_reward_protoItem& row) {
        const auto id = Proto::decimalRowId<Proto::goldegg_target_reward_proto>(row.id);
        // The same test as getRewardIsCanRecved, made on the row at hand, which spares a lookup
        // for each reward.
        if (id && !m_data.getRewardIsGet(*id) && m_data.p_acc_count >= row.target) {
            any = true;
        }
    });
    return any;
}

bool GoldEggManager::getTipsVisible() const {
    // The table walk comes last and is skipped when either cheaper test already holds.
    return getIsInActivity() && (getIsFreeTipsVisible() || getIsSuperTipsVisible() || getIsCanGetSelfGiftVisible());
}

void GoldEggManager::updateTips() {
    if (Global::get<UICenterManager>()) {
        Global::use<UICenterManager>().UpdataTips(std::string(MainUIDefine::GOLDEGGTIP), false);
    }
}

void GoldEggManager::refreshButton() {
    if (Global::get<UICenterManager>()) {
        Global::use<UICenterManager>().UpdateBtnVisible(std::string(MainUIDefine::GOLDEGGTIP));
    }
}

// Only stores the state; unlike the reinit handler it refreshes neither window, button nor tips.
void GoldEggManager::recv_egg_init_s2c(const qz_net::egg_init_s2c& msg) {
    m_data.initData(msg);
    Global::use<ServerGiftManager>().initData(msg.gift_list);
}

void GoldEggManager::recv_egg_reinit_s2c(const qz_net::egg_reinit_s2c& msg) {
    m_data.initData(msg);
    Global::use<ServerGiftManager>().initData(msg.gift_list);
    if (m_wnd) {
        m_wnd->RefreshWnd();
    }
    refreshButton();
    updateTips();
}

// Replaces the event state but leaves the gift list alone, since only the init and reinit handlers
// pass one on.
void GoldEggManager::recv_egg_update_s2c(const qz_net::egg_update_s2c& msg) {
    m_data.initData(msg);
    if (m_wnd) {
        m_wnd->RefreshWnd();
    }
    refreshButton();
    updateTips();
}

void GoldEggManager::recv_egg_update_free_s2c(const qz_net::egg_update_free_s2c& msg) {
    m_data.updateFreeData(msg.free_more, msg.free_after_sec);
    updateTips();
}

void GoldEggManager::recv_egg_smash_rewards_s2c(const qz_net::egg_smash_rewards_s2c& msg) {
    // The open window plays the hammer first; its end shows the rewards.
    if (m_wnd && m_wnd->isInit()) {
        m_wnd->onSmashSuccess(msg);
        return;
    }
    // With no initialised window there is no hammer to wait for, so the rewards show at once.
    showEggSmashReward(msg);
}

void GoldEggManager::showEggSmashReward(const qz_net::egg_smash_rewards_s2c& msg) {
    std::vector<BoxSuccessTitleData> groups;
    // An empty list gets no group, so the window receives no title without rewards under it.
    if (!msg.normal_rewards.empty()) {
        groups.emplace_back(GoldEggKind::NORMAL, msg.normal_rewards);
    }
    if (!msg.super_rewards.empty()) {
        groups.emplace_back(GoldEggKind::SUPER, msg.super_rewards);
    }
    if (Global::get<PopWindowManager>()) {
        Global::use<PopWindowManager>().open(W::BOX_REWARD_SUCCESS_WITH_TITLE_WND,
                                             Args{FROME_TITLE_GOLDEGG, std::move(groups), Args{int32_t{msg.grade}}});
    }
}

void GoldEggManager::onCloseRewardWnd() {
    if (m_wnd) {
        m_wnd->onCloseRewardWnd();
    }
}

void GoldEggManager::recv_egg_return_rank_s2c(const qz_net::egg_return_rank_s2c& msg) {
    if (Global::get<PopWindowManager>()) {
        // The message is copied into shared ownership, so the window can keep the ranking after
        // this handler returns.
        Global::use<PopWindowManager>().open(W::GOLDEGG_RANK_WND_NAME,
                                             Args{std::make_shared<const qz_net::egg_return_rank_s2c>(msg)});
    }
}

void GoldEggManager::recv_egg_recv_acc_rewards_success_s2c(const qz_net::egg_recv_acc_rewards_success_s2c& msg) {
    // Recorded before the window is told, so that it already finds the reward received when it
    // redraws. A repeated id is harmless to getRewardIsGet, which looks for any match.
    m_data.addRecveId(msg.id);
    if (m_wnd) {
        m_wnd->onUpdateAccRewardState(msg.id);
    }
    if (Global::get<PopWindowManager>()) {
        Global::use<PopWindowManager>().hide(W::COMMON_REWARD_WITH_GIFT_WND_NAME, Args{});
        openRewardWnd(msg.rewards);
    }
    updateTips();
}

void GoldEggManager::recv_egg_new_gift_s2c(const qz_net::egg_new_gift_s2c& msg) {
    Global::use<ServerGiftManager>().addNewGiftId(msg.gift_id, msg.gift_type);
}

void GoldEggManager::recv_egg_recv_gift_success_s2c(const qz_net::egg_recv_gift_success_s2c& msg) {
    if (!Global::get<PopWindowManager>()) {
        return;
    }
    // Closes a success window left from an earlier gift as well as the claiming window, so the new
    // result opens afresh.
    Global::use<PopWindowManager>().hide(W::SERVERGIFT_ROB_SUCCESS_WND, Args{});
    Global::use<PopWindowManager>().hide(W::SERVERGIFT_ROB_WND_NAME, Args{});
    Global::use<PopWindowManager>().open(W::SERVERGIFT_ROB_SUCCESS_WND,
                                         {static_cast<int32_t>(RewardGetDefine::RewardGetType::FROM_SERVER_GIFT),
                                          msg.rewards, Args{msg.role, int32_t{msg.gift_type}}});
}

// This is where the event window opens: onOpenGoldEggWnd merely sends a request, and the player's
// rank index arrives here as the window's argument.
void GoldEggManager::recv_egg_self_rank_index_s2c(const qz_net::egg_self_rank_index_s2c& msg) {
    if (Global::get<PopWindowManager>()) {
        Global::use<PopWindowManager>().open(W::GOLDEGG_WND_NAME, Args{int32_t{msg.self_index}});
    }
}

void GoldEggManager::recv_egg_self_rank_index_update_s2c(const qz_net::egg_self_rank_index_update_s2c& msg) {
    // The index is not kept in m_data, so without a window the update is dropped.
    if (m_wnd) {
        m_wnd->onSelfRankIndexChange(msg.self_index);
    }
}

void GoldEggManager::recv_egg_acc_count_update_s2c(const qz_net::egg_acc_count_update_s2c& msg) {
    // Stored first because onAccCountChange is given no count.
    m_data.updateAccCountData(msg.acc_count);
    if (m_wnd) {
        m_wnd->onAccCountChange();
    }
    updateTips();
}

void GoldEggManager::recv_egg_delete_gift_s2c(const qz_net::egg_delete_gift_s2c& msg) {
    Global::use<ServerGiftManager>().removeGiftId(msg.gift_id);
}

} // namespace kt
