/*
 * Keeps the offer's state from server messages and passes changes on to the interface.
 * MonthActivityPacket subscribes the manager's handlers; they write to MonthActivityData first and
 * then refresh the open window or the main screen's button, which read that data back through the
 * manager. The tip sources registered in the constructor work the same way, computing their answer
 * when asked. The windows themselves are registered separately by registerMonthActivityWindows.
 */
#include "features/offers/MonthActivityManager.h"

#include "core/Global.h"
#include "core/log/LoggerHelper.h"
#include "core/util/TimeUtils.h"
#include "defs/ItemDefine.h"
#include "defs/MainUIDefine.h"
#include "defs/ResourceTypeDefine.h"
#include "defs/WndNameDefine.h"
#include "features/charging/ChargeStore.h"
#include "features/login/loading/LoadingManager.h"
#include "features/mainui/MainUITipKeys.h"
#include "features/mainui/UICenterManager.h"
#include "features/offers/MonthActivityWnd.h"
#include "features/player/TipSources.h"
#include "net/NetMsgDispatch.h"
#include "tables/RowLookup.h"
#include "tables/item.h"
#include "ui/fly/FlyWordManager.h"
#include "ui/windows/PopWindowManager.h"
#include "ui/windows/RewardWnd.h"
#include "ui/windows/WindowRegistration.h"

#include <algorithm>
#include <climits>

namespace kt {

namespace {
// Proto ids up to this one name resources; above it, items.
constexpr int32_t LAST_RESOURCE = 29;

// Takes away the waiting overlay when the server has answered, with an error or with a purchase.
// The loading manager may not exist at that moment, so its presence is tested first.
void hideOverlay() {
    if (Global::get<LoadingManager>()) {
        Global::use<LoadingManager>().HideLoading(Module::LoadingDefine::LoadingType::CONNECT_SERVER);
    }
}
} // namespace

void MonthActivityData::initData(const qz_net::month_act_init_s2c& m) {
    reInitData(m.status, m.left_sec, m.hero_item_protoid, m.rewards, m.buy_tag, m.chargeid, m.is_new_hero);
}

void MonthActivityData::updateData(const qz_net::month_act_update_s2c& m) {
    reInitData(m.status, m.left_sec, m.hero_item_protoid, m.rewards, m.buy_tag, m.chargeid, m.is_new_hero);
}

// Replaces the whole offer, so nothing of an earlier one survives. The local time is stamped
// together with left_sec because getLeftTime works from the pair; a new remainder with an old
// stamp would be counted from the wrong moment.
void MonthActivityData::reInitData(int32_t status, int32_t left_sec, int32_t hero_item_protoid,
                                   const std::vector<qz_net::rw>& rewards, int32_t buy_tag, int32_t chargeid,
                                   int32_t is_new_hero) {
    p_status = status;
    m_left_sec = left_sec;
    m_currenttime = TimeUtils::GetTime();
    p_hero_item_protoid = hero_item_protoid;
    m_rewards.assign(rewards.begin(), rewards.end());
    p_buy_tag = buy_tag;
    p_chargeid = chargeid;
    p_is_new_hero = is_new_hero;
}

// Worked out on demand from the stored pair, so no timer has to lower m_left_sec.
int32_t MonthActivityData::getLeftTime() const {
    return TimeUtils::getLeftTime(m_currenttime, m_left_sec);
}

// Tells hero cards and mounts from other rewards. Ids up to MAXVALUE are resources and are turned
// away before the item table is searched; an id without an item row does not count as a hero
// either.
bool MonthActivityData::isHeroReward(const qz_net::rw& reward) {
    if (reward.protoid <= ResourceTypeDefine::MAXVALUE) {
        return false;
    }
    const auto* row = Proto::findRow<Proto::item_proto>(int64_t{reward.protoid}, "the reward is not taken for a hero");
    if (!row) {
        return false;
    }
    using T = ItemDefine::ItemType;
    return row->type == static_cast<int32_t>(T::HERO) || row->type == static_cast<int32_t>(T::RIDE);
}

// The order of the server's list decides: with several heroes the first is returned, as a copy. An
// offer without one gives an empty optional, which callers must test.
std::optional<qz_net::rw> MonthActivityData::getHeroReward() const {
    for (const auto& r : m_rewards) {
        if (isHeroReward(r)) {
            return r;
        }
    }
    return std::nullopt;
}

// Returns the first reward whose id lies within the resource range: 29 still matches, 30 does not.
std::optional<qz_net::rw> MonthActivityData::getStoneReward() const {
    for (const auto& r : m_rewards) {
        if (r.protoid <= LAST_RESOURCE) {
            return r;
        }
    }
    return std::nullopt;
}

// Adds up the counts of all hero and mount rewards. Two of a hero, three of a mount and 500 of a
// resource give 5. The sum is kept in 64 bits and clamped, since adding large 32-bit counts could
// overflow.
int32_t MonthActivityData::getRoleNums() const {
    int64_t sum = 0;
    for (const auto& r : m_rewards) {
        if (isHeroReward(r)) {
            sum += r.count;
        }
    }
    return static_cast<int32_t>(std::clamp<int64_t>(sum, INT32_MIN, INT32_MAX));
}

// Each handler is a member of the manager, and the subscriptions are collected in m_subs. A new
// message of this offer needs its line here, or its handler is not called.
MonthActivityPacket::MonthActivityPacket(MonthActivityManager* mgr) : ManagerPacket(mgr) {
    auto d = QZNetLib::NetMsgDispatch::Instance();
    m_subs += d->on(m_mgr, &M::recv_month_act_error_s2c);
    m_subs += d->on(m_mgr, &M::recv_month_act_init_s2c);
    m_subs += d->on(m_mgr, &M::recv_month_act_update_s2c);
    m_subs += d->on(m_mgr, &M::recv_month_act_status_update_s2c);
    m_subs += d->on(m_mgr, &M::recv_month_act_buy_tag_update_s2c);
    m_subs += d->on(m_mgr, &M::recv_month_act_buy_success_s2c);
}

// m_packet is declared before m_data and so is built first; its constructor may store the
// manager's pointer and subscribe, but must not read the offer.
MonthActivityManager::MonthActivityManager() : m_packet(this) {
    const std::string key(MainUIDefine::HEROSELLTTIP);
    // True until the buy tag becomes 1. The lambdas fetch the manager through Global rather than
    // capturing this.
    m_tips += TipSources::add(key, [] { return !Global::use<MonthActivityManager>().getIsBought(); });
    // Where BluePay sells, the offer's store purchase is not sold: the button stays away.
    m_tips += TipSources::add(MainUITipKeys::button(key), [] {
        return Global::use<MonthActivityManager>().getIsOpen() && !StoreSwitches::fromConfig().bluePay;
    });
}

// Opens the recommendation for a new hero whose offer is open and not yet bought. Nothing here
// remembers an earlier call, so showing it once depends on the caller.
void MonthActivityManager::onFirstJoinGame() {
    if (m_data.p_status == 1 && m_data.p_buy_tag != 1 && m_data.p_is_new_hero == 1 && Global::get<PopWindowManager>()) {
        Global::use<PopWindowManager>().open(RECOMMEND_WND, {});
    }
}

// Asks the main screen to work out the button's visibility again. Call it after the data has
// changed, since the button's source reads the current status.
void MonthActivityManager::refreshButton() {
    if (Global::get<UICenterManager>()) {
        Global::use<UICenterManager>().UpdateBtnVisible(std::string(MainUIDefine::HEROSELLTTIP));
    }
}

void MonthActivityManager::recv_month_act_error_s2c(const qz_net::month_act_error_s2c& msg) {
    hideOverlay();
    Global::use<FlyWordManager>().showSystemError(msg.err_no);
}

void MonthActivityManager::recv_month_act_init_s2c(const qz_net::month_act_init_s2c& msg) {
    m_data.initData(msg);
}

// The data is replaced first because both the window and the button read it from here. The window
// may be closed, hence the test.
void MonthActivityManager::recv_month_act_update_s2c(const qz_net::month_act_update_s2c& msg) {
    m_data.updateData(msg);
    if (m_wnd) {
        m_wnd->updateBuyState();
    }
    refreshButton();
}

void MonthActivityManager::recv_month_act_status_update_s2c(const qz_net::month_act_status_update_s2c& msg) {
    m_data.openStateChange(msg.status);
    refreshButton();
}

void MonthActivityManager::recv_month_act_buy_tag_update_s2c(const qz_net::month_act_buy_tag_update_s2c& msg) {
    m_data.buyStateChange(msg.buy_tag);
    if (m_wnd) {
        m_wnd->updateBuyState();
    }
    if (Global::get<UICenterManager>()) {
        Global::use<UICenterManager>().UpdataTips(std::string(MainUIDefine::HEROSELLTTIP), false);
    }
}

// Shows the rewards carried by the message and leaves the stored offer alone; the bought state
// arrives in the buy tag message.
void MonthActivityManager::recv_month_act_buy_success_s2c(const qz_net::month_act_buy_success_s2c& msg) {
    hideOverlay();
    if (Global::get<PopWindowManager>()) {
        openRewardWnd(msg.rewards);
    }
}

void registerMonthActivityWindows() {
    LayoutWindowCalls<MonthActivityWnd> offer;
    offer.opened = [](MonthActivityWnd& w, const std::vector<engine::GameObject*>& objs, const Args&) {
        w.setMyWndname(std::string(MonthActivityManager::WND));
        // The second loaded object is used as the item template. With fewer than two objects null
        // is passed, and the window's init creates a bare item node instead.
        w.setData(objs.size() > 1 ? objs[1] : nullptr);
    };
    registerWindow<MonthActivityWnd>(MonthActivityManager::WND, WindowLayer::Wnd, &MonthActivityManager::m_wnd,
                                     std::move(offer));
    WindowCalls<MonthActivityNewRecomentWnd> recommend;
    recommend.opened = [](MonthActivityNewRecomentWnd& w, const Args&) {
        w.setMyWndname(std::string(MonthActivityManager::RECOMMEND_WND));
        w.setData();
    };
    registerWindow<MonthActivityNewRecomentWnd>(MonthActivityManager::RECOMMEND_WND, WindowLayer::Wnd,
                                                &MonthActivityManager::m_recomentwnd, std::move(recommend));
}

} // namespace kt
