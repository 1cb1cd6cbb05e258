/*
 * Keeps the signed days and taken boxes as the server last sent them and passes changes on to the
 * views. An update message is stored first, then the open window is redrawn or the dialog closed,
 * then the activity hub is told, and the red dots are asked for last, so that all of them read the
 * new state. Requests to sign, make up or take a box change nothing here; the lists change when
 * the server's message arrives. A box's state is worked out from the two lists and the server
 * clock at each call and is not stored.
 */
#include "features/sign_in/SignManager.h"

#include "core/Global.h"
#include "core/log/LoggerHelper.h"
#include "defs/ActivityDefine.h"
#include "defs/RewardGetDefine.h"
#include "defs/WndNameDefine.h"
#include "features/activity/ActivityManager.h"
#include "features/login/serverlist/ServerDataTimeManager.h"
#include "features/sign_in/SignWnds.h"
#include "net/NetMsgDispatch.h"
#include "net/SendRequest.h"
#include "tables/RowIds.h"
#include "tables/score_sign_in.h"
#include "ui/fly/ErrorTips.h"
#include "ui/windows/PopWindowManager.h"
#include "ui/windows/RewardWnd.h"

#include <algorithm>

namespace kt {

namespace {

using W = WndNameDefine;
using AccType = SignDefine::SignAccRewardType;

bool contains(const std::vector<int32_t>& list, int32_t v) {
    return std::find(list.begin(), list.end(), v) != list.end();
}

DateTime serverNow() {
    if (Global::get<ServerDataTimeManager>()) {
        return Global::get<ServerDataTimeManager>()->getCurrentDateTime();
    }
    return Global::use<ServerDataTimeManager>().getCurrentDateTime();
}

// The activity hub passes each change on to its open sign-in window; with no hub running there is
// no such window.
template <class... P, class... A> void tellActivityHub(void (ActivityManager::*change)(P...), A... args) {
    // The change is passed as a member pointer with its arguments, so one helper serves changes
    // with and without a day or box id.
    if (const auto hub = Global::get<ActivityManager>()) {
        ((*hub).*change)(args...);
    }
}

} // namespace

int32_t signToday() {
    return serverNow().day;
}

int32_t signCurrentMonth() {
    return serverNow().month;
}

int32_t signCurrentMaxDay() {
    if (Global::get<ServerDataTimeManager>()) {
        return Global::get<ServerDataTimeManager>()->getCurrentMaxDay();
    }
    return Global::use<ServerDataTimeManager>().getCurrentMaxDay();
}

// ---------------------------------------------------------------- state

void SignData::initData(const std::vector<int32_t>& signed_days, const std::vector<int32_t>& received_acc) {
    // Both lists are replaced whole, so a day or box that the message leaves out no longer counts
    // as signed or taken.
    m_signedDays = signed_days;
    m_getrewardIds = received_acc;
}

bool SignData::getIsSignByDay(int32_t day) const {
    return contains(m_signedDays, day);
}

bool SignData::getIsReceiveAccGet(int32_t accId) const {
    return contains(m_getrewardIds, accId);
}

bool SignData::getIsCanGet(int32_t accId) const {
    return getAccSignNum() >= SignManager::getAccNeedSignDay(accId);
}

// The taken test has to come first: a taken box still has enough signed days and would otherwise
// be offered again.
AccType SignData::getAccReceiveRewardType(int32_t accId) const {
    if (getIsReceiveAccGet(accId)) {
        return AccType::HADGET;
    }
    return getIsCanGet(accId) ? AccType::CANGET : AccType::CANNOTGET;
}

// ---------------------------------------------------------------- messages

SignPacket::SignPacket(SignManager* mgr) : ManagerPacket(mgr) {
    auto d = QZNetLib::NetMsgDispatch::Instance();
    onErrorTips<qz_net::sign_in_error_s2c>(m_mgr, m_subs);
    m_subs += d->on(m_mgr, &M::recv_sign_in_init_s2c);
    m_subs += d->on(m_mgr, &M::recv_sign_in_update_s2c);
    m_subs += d->on(m_mgr, &M::recv_sign_in_signed_update_s2c);
    m_subs += d->on(m_mgr, &M::recv_sign_in_acc_update_s2c);
    m_subs += d->on(m_mgr, &M::recv_sign_in_rewards_s2c);
}

void SignPacket::send_sign_in_sign_c2s(int32_t sign_day) {
    sendRequest(qz_net::sign_in_sign_c2s(sign_day), true);
}

void SignPacket::send_sign_in_remedy_c2s(int32_t sign_day) {
    sendRequest(qz_net::sign_in_remedy_c2s(sign_day), true);
}

void SignPacket::send_sign_in_receive_acc_c2s(int32_t day_acc) {
    sendRequest(qz_net::sign_in_receive_acc_c2s(day_acc), true);
}

// ---------------------------------------------------------------- manager

SignManager::SignManager() : m_packet(this) {}

SignManager::~SignManager() = default;

int32_t SignManager::getAccNeedSignDay(int32_t accId) {
    // The whole-month box has no fixed number: it needs 31 signed days in January and 30 in April.
    // Any other box needs its own id, so box 7 needs 7.
    return accId == SignDefine::SIGNALLSINGTAG ? signCurrentMaxDay() : accId;
}

bool SignManager::getIsHaveCangetAccReward() const {
    bool any = false;
    Proto::sign_in_acc_proto::Instance().ListItem([&](const Proto::sign_in_acc_protoItem& row) {
        // The callback cannot end the walk over the rows, so after a hit the other rows return at
        // once; without this a later row would overwrite the hit with false.
        if (any) {
            return;
        }
        // A row whose id gives no number is passed over.
        if (auto id = Proto::decimalRowId<Proto::sign_in_acc_proto>(row.id)) {
            any = m_data.getAccReceiveRewardType(*id) == AccType::CANGET;
        }
    });
    return any;
}

bool SignManager::getTipVisible() const {
    // Before the first message the signed list is empty, so the dot shows then too.
    if (!m_data.getIsSignByDay(signToday())) {
        return true;
    }
    return getIsHaveCangetAccReward();
}

void SignManager::updateTipVisible() {
    if (Global::get<ActivityManager>()) {
        Global::get<ActivityManager>()->updateTipVisible(ActivityDefine::ActivityTipUpdateType::SING_UP);
    }
}

void SignManager::recv_sign_in_init_s2c(const qz_net::sign_in_init_s2c& msg) {
    m_data.initSignData(msg);
}

void SignManager::recv_sign_in_update_s2c(const qz_net::sign_in_update_s2c& msg) {
    m_data.refreshData(msg);
    if (m_signwnd) {
        m_signwnd->initWnd(false);
    }
    tellActivityHub(&ActivityManager::onMonthChange);
    updateTipVisible();
}

void SignManager::recv_sign_in_signed_update_s2c(const qz_net::sign_in_signed_update_s2c& msg) {
    m_data.addSignData(msg.signed_day);
    if (m_signwnd) {
        m_signwnd->onSignUpdate(msg.signed_day);
    }
    // The make-up dialog closes on any newly signed day, whichever day it was opened for.
    if (m_signrepairwnd) {
        Global::use<PopWindowManager>().hide(W::SIGN_REPAIR_WND_NAME, Args{});
    }
    tellActivityHub(&ActivityManager::onSignUpdate, msg.signed_day);
    updateTipVisible();
}

void SignManager::recv_sign_in_acc_update_s2c(const qz_net::sign_in_acc_update_s2c& msg) {
    m_data.addReceiveAccData(msg.received_acc);
    if (m_signwnd) {
        m_signwnd->onSignAccUpdate(msg.received_acc);
    }
    if (m_accrewardwnd) {
        Global::use<PopWindowManager>().hide(W::SIGN_ACC_REWARD_WND_NAME, Args{});
    }
    tellActivityHub(&ActivityManager::onSignAccUpdate, msg.received_acc);
    updateTipVisible();
}

void SignManager::recv_sign_in_rewards_s2c(const qz_net::sign_in_rewards_s2c& msg) {
    // Only rewards of a make-up close the make-up dialog, while the reward window opens for every
    // type.
    if (msg.type == static_cast<int32_t>(SignDefine::SignGetRewardFormType::REPAIRSIGN) && m_signrepairwnd) {
        Global::use<PopWindowManager>().hide(W::SIGN_REPAIR_WND_NAME, Args{});
    }
    openRewardWnd(msg.rewards);
}

void SignManager::onDayChange() {
    // The stored lists stay as they are; only the day they are compared with has moved, which is
    // enough to turn the red dot on.
    if (m_signwnd) {
        m_signwnd->onDayChange();
    }
    tellActivityHub(&ActivityManager::onDayChange);
    updateTipVisible();
}

} // namespace kt
