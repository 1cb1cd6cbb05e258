/*
 * Keeps the packs the server sends, tells the pack window and the main screen when they change,
 * and holds a purchase notice until its rewards were seen. Messages reach the manager through the
 * subscriptions of LimitPacketPacket. A list message rebuilds the pack list whole; reinit and
 * update then refresh the screens through afterListChange, while init only stores. A buy message
 * waits in m_msgdata until onCloseRewardWnd hands it to the window.
 */
#include "features/offers/LimitPacketManager.h"

#include "core/Global.h"
#include "core/log/LoggerHelper.h"
#include "core/util/TimeUtils.h"
#include "defs/MainUIDefine.h"
#include "features/login/loading/LoadingManager.h"
#include "features/mainui/MainUITipKeys.h"
#include "features/mainui/UICenterManager.h"
#include "features/offers/LimitPacketWnd.h"
#include "features/player/TipSources.h"
#include "net/NetMsgDispatch.h"
#include "tables/RowLookup.h"
#include "tables/pack_price_title.h"
#include "ui/windows/RewardWnd.h"
#include "ui/windows/WindowRegistration.h"

#include <algorithm>
#include <climits>
#include <numeric>

namespace kt {

LimitPacketInfoVo::LimitPacketInfoVo(const qz_net::tl_pack_info& info)
    : LimitPacketInfoVo(info.chargeid, info.tag, info.left_sec) {}

// Notes the clock at construction, because the server's seconds count from then: 100 seconds
// received at 1000 leave 70 at 1030.
LimitPacketInfoVo::LimitPacketInfoVo(int32_t chargeId, int32_t tag, int32_t leftSec)
    : p_chargeid(chargeId), p_tag(tag), m_left_sec(leftSec), m_current_sec(TimeUtils::GetTime()) {}

int32_t LimitPacketInfoVo::getLeftTime() const {
    return TimeUtils::getLeftTime(m_current_sec, m_left_sec);
}

void LimitPacketData::_initData(int32_t acttag, const std::vector<qz_net::tl_pack_info>& packinfos) {
    p_act_tag = acttag;
    // Packs are made anew and not updated, so each countdown starts from this message; a pointer
    // kept from an earlier list still shows the old state.
    p_packinfos.clear();
    for (const auto& p : packinfos) {
        p_packinfos.push_back(std::make_shared<LimitPacketInfoVo>(p));
    }
}

void LimitPacketData::initData(const qz_net::time_limit_pack_init_s2c& msg) {
    _initData(msg.act_tag, msg.charge_list);
    p_buy_tag = msg.buy_tag;
}

void LimitPacketData::reinitData(const qz_net::time_limit_pack_reinit_s2c& msg) {
    _initData(msg.act_tag, msg.charge_list);
    p_buy_tag = msg.buy_tag;
}

void LimitPacketData::updateData(const qz_net::time_limit_pack_update_s2c& msg) {
    // This message sets no buy tag, so p_buy_tag keeps its value from the last init or reinit.
    _initData(msg.act_tag, msg.charge_list);
}

int32_t LimitPacketData::tableOrder(int32_t chargeId) {
    if (const auto* row =
            Proto::findRow<Proto::time_limit_pack_proto>(int64_t{chargeId}, "the pack sorts last of its time")) {
        return row->order;
    }
    return INT32_MAX;
}

bool LimitPacketData::CompareChargeOrder(const SortKey& one, const SortKey& two) {
    // Time decides before order: a pack with 50 seconds left and order 9 comes before one with 20
    // seconds and order 1.
    if (one.left != two.left) {
        return one.left > two.left;
    }
    return one.order < two.order;
}

const std::vector<LimitPacketInfoPtr>& LimitPacketData::getOrderedPackInfos() {
    // The clock is read once per pack before sorting: a second that passes during the sort must
    // not change what a comparison answers.
    struct Entry {
        SortKey key;
        LimitPacketInfoPtr pack;
    };
    std::vector<Entry> entries;
    entries.reserve(p_packinfos.size());
    for (auto& p : p_packinfos) {
        entries.push_back({{p->getLeftTime(), tableOrder(p->p_chargeid)}, p});
    }
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry& a, const Entry& b) { return CompareChargeOrder(a.key, b.key); });
    // There is one entry per pack, so the indexes match and every slot is refilled.
    for (size_t i = 0; i < entries.size(); ++i) {
        p_packinfos[i] = std::move(entries[i].pack);
    }
    return p_packinfos;
}

bool LimitPacketData::getLimitPacketIsCharged(int32_t chargeId) const {
    auto it = std::find_if(p_packinfos.begin(), p_packinfos.end(),
                           [&](const LimitPacketInfoPtr& p) { return p->p_chargeid == chargeId; });
    // An id that is not in the list gives false, the same as a pack not yet bought.
    return it != p_packinfos.end() && (*it)->p_tag == 1;
}

bool LimitPacketData::getIsHaveUnBought() const {
    // False for an empty list, so the red dot stays off without packs.
    return std::any_of(p_packinfos.begin(), p_packinfos.end(),
                       [](const LimitPacketInfoPtr& p) { return p->p_tag != 1; });
}

LimitPacketPacket::LimitPacketPacket(LimitPacketManager* mgr) : ManagerPacket(mgr) {
    auto d = QZNetLib::NetMsgDispatch::Instance();
    m_subs += d->on(m_mgr, &M::recv_time_limit_pack_init_s2c);
    m_subs += d->on(m_mgr, &M::recv_time_limit_pack_reinit_s2c);
    m_subs += d->on(m_mgr, &M::recv_time_limit_pack_update_s2c);
    m_subs += d->on(m_mgr, &M::recv_time_limit_pack_rewards_s2c);
    m_subs += d->on(m_mgr, &M::recv_time_limit_pack_buy_s2c);
}

LimitPacketManager::LimitPacketManager() : m_packet(this) {
    const std::string key(MainUIDefine::LIMITPACKETTIP);
    m_tips += TipSources::add(key, [] { return Global::use<LimitPacketManager>().getTipsVisible(); });
    // A second source under the button's key: the activity decides whether the button shows, the
    // source above whether it has a dot.
    m_tips +=
        TipSources::add(MainUITipKeys::button(key), [] { return Global::use<LimitPacketManager>().getIsInActivity(); });
}

void LimitPacketManager::setOpenCheck() {
    // Set before the refresh below, so that getTipsVisible already answers false when the tip is
    // asked for.
    m_data.setOpenCheck();
    if (Global::get<UICenterManager>()) {
        Global::use<UICenterManager>().UpdataTips(std::string(MainUIDefine::LIMITPACKETTIP), false);
    }
}

void LimitPacketManager::onCloseRewardWnd() {
    if (!m_msgdata) {
        return;
    }
    // Copied and cleared before the window is called, so one notice is played at most once.
    // Without a window it is dropped.
    const qz_net::time_limit_pack_buy_s2c msg = *m_msgdata;
    m_msgdata.reset();
    if (m_wnd) {
        m_wnd->onBoughtSuccess(msg);
    }
}

void LimitPacketManager::afterListChange() {
    // Callers replace the data first, since the window and the button read it during these
    // refreshes. Each manager is checked for presence before use.
    if (Global::get<LoadingManager>()) {
        Global::use<LoadingManager>().HideLoading(Module::LoadingDefine::LoadingType::CONNECT_SERVER);
    }
    if (m_wnd) {
        m_wnd->onRefreshWnd();
    }
    if (Global::get<UICenterManager>()) {
        const std::string key(MainUIDefine::LIMITPACKETTIP);
        Global::use<UICenterManager>().UpdateBtnVisible(key);
        Global::use<UICenterManager>().UpdataTips(key, false);
    }
}

void LimitPacketManager::recv_time_limit_pack_init_s2c(const qz_net::time_limit_pack_init_s2c& msg) {
    m_data.initData(msg);
}

void LimitPacketManager::recv_time_limit_pack_reinit_s2c(const qz_net::time_limit_pack_reinit_s2c& msg) {
    m_data.reinitData(msg);
    afterListChange();
}

void LimitPacketManager::recv_time_limit_pack_update_s2c(const qz_net::time_limit_pack_update_s2c& msg) {
    m_data.updateData(msg);
    afterListChange();
}

void LimitPacketManager::recv_time_limit_pack_rewards_s2c(const qz_net::time_limit_pack_rewards_s2c& msg) {
    openRewardWnd(RewardKind{REWARD_TYPE}, msg.rewards);
}

void LimitPacketManager::recv_time_limit_pack_buy_s2c(const qz_net::time_limit_pack_buy_s2c& msg) {
    // Only stored here; the window hears of the purchase when the reward window closes. One notice
    // is held at a time.
    m_msgdata = msg;
}

void registerLimitPacketWindows() {
    LayoutWindowCalls<LimitPacketWnd> calls;
    calls.opened = [](LimitPacketWnd& w, const std::vector<engine::GameObject*>& objs, const Args&) {
        w.setMyWndname(std::string(LimitPacketManager::WND));
        // The window's second object is optional; null is passed when the list is shorter.
        w.setData(objs.size() > 1 ? objs[1] : nullptr);
    };
    registerWindow<LimitPacketWnd>(LimitPacketManager::WND, WindowLayer::Wnd, &LimitPacketManager::m_wnd,
                                   std::move(calls));
}

} // namespace kt
