/*
 * Keeps the racing event's state from server messages and passes changes on to the window and the
 * main screen's button. The packet subscribes the manager's handlers; most of them write to the
 * data first and then refresh what shows it. The window may be closed at any time, so the
 * refreshes check for it, while the data is kept regardless.
 */
#include "features/racing/RacingManager.h"

#include "core/Global.h"
#include "core/util/TimeUtils.h"
#include "defs/MainUIDefine.h"
#include "defs/WndNameDefine.h"
#include "features/mainui/MainUITipKeys.h"
#include "features/mainui/UICenterManager.h"
#include "features/player/TipSources.h"
#include "features/racing/RacingWnd.h"
#include "net/NetMsgDispatch.h"
#include "net/SendRequest.h"
#include "ui/fly/ErrorTips.h"
#include "ui/windows/RewardWnd.h"
#include "ui/windows/WindowRegistration.h"

#include <algorithm>

namespace kt {

// Replaces the whole list, so an empty message leaves no outposts.
void RacingData::initData(const std::vector<qz_net::racing_data>& datas) {
    m_racdata.clear();
    for (const auto& d : datas) {
        m_racdata.emplace_back(d);
    }
}

// Only the tag of a known outpost changes. With outposts 1 to 3 in the list, an update for 4 is
// ignored and adds no entry.
void RacingData::updateData(const qz_net::racing_data& data) {
    auto it = std::find_if(m_racdata.begin(), m_racdata.end(),
                           [&](const RacingVo& v) { return v.p_outpostId == data.outpostid; });
    if (it != m_racdata.end()) {
        it->p_tag = data.tag;
    }
}

// The result points into m_racdata and is null for an unknown id. Do not keep it across messages:
// initData clears the list under it.
const RacingVo* RacingData::getDataById(int32_t outpostId) const {
    auto it =
        std::find_if(m_racdata.begin(), m_racdata.end(), [&](const RacingVo& v) { return v.p_outpostId == outpostId; });
    return it == m_racdata.end() ? nullptr : &*it;
}

int32_t RacingData::getRewardType(int32_t outpostId) const {
    const RacingVo* v = getDataById(outpostId);
    return v ? v->p_tag : RacingRewardTag::CANNOTGET;
}

bool RacingData::getIshaveUnGetReward() const {
    return std::any_of(m_racdata.begin(), m_racdata.end(),
                       [](const RacingVo& v) { return v.p_tag == RacingRewardTag::CATGET; });
}

// The time is stored with the moment it was set, and getLeftTime works out the rest from both, so
// nothing has to count down here.
void RacingData::setLeftTime(int32_t time) {
    m_leftTime = time;
    m_timestamp = TimeUtils::GetTime();
}

int32_t RacingData::getLeftTime() const {
    return TimeUtils::getLeftTime(m_timestamp, m_leftTime);
}

RacingPacket::RacingPacket(RacingManager* mgr) : ManagerPacket(mgr) {
    auto d = QZNetLib::NetMsgDispatch::Instance();
    onErrorTips<qz_net::racing_error_s2c>(m_mgr, m_subs);
    m_subs += d->on(m_mgr, &M::recv_racing_info_s2c);
    m_subs += d->on(m_mgr, &M::recv_racing_rewards_s2c);
    m_subs += d->on(m_mgr, &M::recv_racing_update_s2c);
    m_subs += d->on(m_mgr, &M::recv_racing_init_s2c);
    m_subs += d->on(m_mgr, &M::recv_racing_over_s2c);
    m_subs += d->on(m_mgr, &M::recv_racing_add_s2c);
}

void RacingPacket::send_racing_query_c2s() {
    // The query leaves the screen free: the window shows while the time left is on its way.
    sendRequest(qz_net::racing_query_c2s{}, false);
}

// The reward itself comes back in a separate message, which opens the reward window.
void RacingPacket::send_racing_receive_c2s(int32_t outpostId) {
    sendRequest(qz_net::racing_receive_c2s(outpostId), true);
}

RacingManager::RacingManager() : m_packet(this) {
    const std::string key(MainUIDefine::RACINGBTN);
    // Two sources for one button: the plain key answers for its tip, the key from
    // MainUITipKeys::button for whether the event still runs.
    m_tips += TipSources::add(key, [] { return Global::use<RacingManager>().getTipVisible(); });
    m_tips += TipSources::add(MainUITipKeys::button(key), [] { return !Global::use<RacingManager>().getIsOver(); });
}

void registerRacingWindows() {
    WindowCalls<RacingWnd> calls;
    calls.opened = [](RacingWnd& w, const Args&) {
        w.setMyWndname(std::string(WndNameDefine::RACING_WND_NAME));
        w.setUp();
    };
    registerWindow<RacingWnd>(WndNameDefine::RACING_WND_NAME, WindowLayer::Wnd, &RacingManager::m_wnd,
                              std::move(calls));
}

void RacingManager::undateTime() {
    if (m_wnd) {
        m_wnd->updateTime();
    }
}

void RacingManager::updateGetRewardTag(int32_t outpostId) {
    if (m_wnd) {
        m_wnd->updateGetRewardTag(outpostId);
    }
}

// Messages may come while there is no UICenterManager; the refresh is then skipped.
void RacingManager::updateTipVisible() {
    if (Global::get<UICenterManager>()) {
        Global::use<UICenterManager>().UpdataTips(std::string(MainUIDefine::RACINGBTN), false);
    }
}

void RacingManager::onRacingOver() {
    if (Global::get<UICenterManager>()) {
        Global::use<UICenterManager>().UpdateBtnVisible(std::string(MainUIDefine::RACINGBTN));
    }
}

void RacingManager::recv_racing_info_s2c(const qz_net::racing_info_s2c& msg) {
    m_data.setLeftTime(msg.left_sec);
    undateTime();
}

void RacingManager::recv_racing_rewards_s2c(const qz_net::racing_rewards_s2c& msg) {
    openRewardWnd(RewardKind::FROM_RACING, msg.rewards);
}

void RacingManager::recv_racing_update_s2c(const qz_net::racing_update_s2c& msg) {
    // The data goes first: the window is handed only the outpost's id, not its new tag.
    m_data.updateData(msg.data);
    updateGetRewardTag(msg.data.outpostid);
    updateTipVisible();
}

void RacingManager::recv_racing_init_s2c(const qz_net::racing_init_s2c& msg) {
    // List, time and over flag are set together, so nothing of an earlier event remains.
    m_data.initData(msg.list);
    m_data.setLeftTime(msg.left_sec);
    m_data.p_isover = false;
}

void RacingManager::recv_racing_over_s2c(const qz_net::racing_over_s2c&) {
    // The flag must be set before the button refresh, because the button's source asks getIsOver.
    // The list and the time stay as they were.
    m_data.p_isover = true;
    onRacingOver();
}

void RacingManager::recv_racing_add_s2c(const qz_net::racing_add_s2c& msg) {
    m_data.addData(msg.data);
    updateGetRewardTag(msg.data.outpostid);
    updateTipVisible();
}

} // namespace kt
