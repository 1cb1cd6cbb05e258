/*
 * Receives the server's mount messages, keeps the mount store up to date and tells the open mount
 * window about them. Building the manager builds its packet, which subscribes the recv_ handlers
 * and also holds the send_ requests. A handler that changes the store does so before it informs
 * the window or the tips, so they can read the new state. The list getters filter the mounts that
 * are not being ridden and sort them by one of two fixed orders.
 */
#include "features/mounts/RideManager.h"

#include "core/Global.h"
#include "core/log/LoggerHelper.h"
#include "defs/AttrKeyDefine.h"
#include "defs/CreatureDefine.h"
#include "defs/NewBarDefine.h"
#include "features/heroes/HeroOrder.h"
#include "features/mounts/RideChooseWnd.h"
#include "features/mounts/RideUtil.h"
#include "features/recruiting/NewBarHeroLists.h"
#include "features/recruiting/NewBarManager.h"
#include "net/NetMsgDispatch.h"
#include "net/NetWorkManager.h"
#include "net/SendRequest.h"
#include "protocol/mount.h"
#include "tables/RowLookup.h"
#include "tables/servant_hero.h"
#include "ui/fly/ErrorTips.h"
#include "ui/fly/FlyWordManager.h"
#include "ui/utils/UIUtils.h"
#include "ui/windows/PopWindowManager.h"

#include <algorithm>

namespace kt {

using A = AttrKeyDefine;

namespace {

// The line a request without a network manager leaves in the log.
constexpr std::string_view DROPPED = "mount request {}: no network manager";

constexpr int32_t NEW_RIDE_TIP = static_cast<int32_t>(NewBarDefine::NewBarTipUpdateType::NEW_RIDE);
constexpr int32_t SIX_STARS = 6;

// Flag set first.
RoleOrderKey flagFirst(int32_t key) {
    // Only the value 1 counts as set; any other value sorts together with 0.
    return {[key](const World::BaseData& d) -> int64_t { return roleAttr(d, key) == 1 ? 1 : 0; }, true};
}

RoleOrderKey higherFirst(int32_t key) {
    return {[key](const World::BaseData& d) { return roleAttr(d, key); }, true};
}

// The star comes from the prototype, not from an attribute of the record, so it needs its own key.
RoleOrderKey star(bool descending) {
    return {[](const World::BaseData& d) -> int64_t { return protoStar(d); }, descending};
}

// The general order. Earlier keys outweigh later ones, so a mount with the weak flag comes before
// an unflagged one even if that one has more stars. The list is built on first use and shared
// afterwards.
const RoleOrder& rideOrder() {
    static const RoleOrder order{flagFirst(A::ATTR_RIDE),
                                 flagFirst(A::ATTR_SUPER_WEAK),
                                 flagFirst(A::ATTR_WEAK),
                                 higherFirst(A::ATTR_UPGRADE_LEVEL),
                                 star(true),
                                 higherFirst(A::ATTR_LEVEL),
                                 higherFirst(A::ATTR_PROTOID)};
    return order;
}

// The order for selling puts the star second and ascending: a mount of three stars comes before
// one of five, whatever their flags and levels. After the star the keys follow the general order.
const RoleOrder& sellOrder() {
    static const RoleOrder order{flagFirst(A::ATTR_RIDE),
                                 star(false),
                                 flagFirst(A::ATTR_SUPER_WEAK),
                                 flagFirst(A::ATTR_WEAK),
                                 higherFirst(A::ATTR_UPGRADE_LEVEL),
                                 higherFirst(A::ATTR_LEVEL),
                                 higherFirst(A::ATTR_PROTOID)};
    return order;
}

// Does nothing while there is no NewBarManager, so the collection handlers can call it at any
// time.
void tellNewBar(int32_t kind) {
    if (Global::get<NewBarManager>()) {
        Global::use<NewBarManager>().updateTipVisible(kind);
    }
}

} // namespace

// ---------------------------------------------------------------- requests

RidePacket::RidePacket(RideManager* mgr) : ManagerPacket(mgr) {
    // Each handler's parameter type tells the dispatcher which message it takes. A new recv_
    // method must be subscribed here too, or it is never called.
    auto d = QZNetLib::NetMsgDispatch::Instance();
    onErrorTips<qz_net::horse_error_s2c>(m_mgr, m_subs);
    m_subs += d->on(m_mgr, &M::recv_horse_init_s2c);
    m_subs += d->on(m_mgr, &M::recv_horse_add_s2c);
    m_subs += d->on(m_mgr, &M::recv_horse_skill_up_s2c);
    m_subs += d->on(m_mgr, &M::recv_horse_update_s2c);
    m_subs += d->on(m_mgr, &M::recv_horse_delete_s2c);
    m_subs += d->on(m_mgr, &M::recv_horse_weak_s2c);
    m_subs += d->on(m_mgr, &M::recv_horse_upgrade_s2c);
    m_subs += d->on(m_mgr, &M::recv_horse_levelup_s2c);
    m_subs += d->on(m_mgr, &M::recv_horse_add_collect_protoids_s2c);
    m_subs += d->on(m_mgr, &M::recv_horse_collect_delete_prompt_s2c);
    m_subs += d->on(m_mgr, &M::recv_horse_ride_s2c);
    m_subs += d->on(m_mgr, &M::recv_horse_dismount_s2c);
    m_subs += d->on(m_mgr, &M::recv_horse_sell_success_s2c);
    m_subs += d->on(m_mgr, &M::recv_horse_collect_init_s2c);
    m_subs += d->on(m_mgr, &M::recv_horse_super_weak_s2c);
    m_subs += d->on(m_mgr, &M::recv_horse_skillinfos_update_s2c);
}

// Like the other requests, this changes nothing in the store; the outcome arrives later as a
// message of its own. The request's name goes into the DROPPED line if there is no network
// manager.
void RidePacket::send_horse_skill_up_c2s(int64_t horseid, int32_t index) {
    sendRequest(qz_net::horse_skill_up_c2s(horseid, index), true, DROPPED);
}

void RidePacket::send_horse_weak_c2s(int64_t horseid, const std::vector<int64_t>& cost_horseids) {
    sendRequest(qz_net::horse_weak_c2s(horseid, cost_horseids), true, DROPPED);
}

void RidePacket::send_horse_upgrade_c2s(int64_t horseid, int64_t costhorseid) {
    sendRequest(qz_net::horse_upgrade_c2s(horseid, costhorseid), true, DROPPED);
}

// The cost here is a list of hero ids, while the weak, super weak and upgrade requests take mount
// ids.
void RidePacket::send_horse_levelup_c2s(int64_t horseid, const std::vector<int64_t>& heroids) {
    sendRequest(qz_net::horse_levelup_c2s(horseid, heroids), true, DROPPED);
}

void RidePacket::send_horse_check_collect_c2s() {
    sendRequest(qz_net::horse_check_collect_c2s{}, true, DROPPED);
}

void RidePacket::send_horse_ride_c2s(int64_t horseid) {
    sendRequest(qz_net::horse_ride_c2s(horseid), true, DROPPED);
}

void RidePacket::send_horse_dismount_c2s(int64_t horseid) {
    sendRequest(qz_net::horse_dismount_c2s(horseid), true, DROPPED);
}

void RidePacket::send_horse_sell_c2s(const std::vector<int64_t>& rideids) {
    sendRequest(qz_net::horse_sell_c2s(rideids), true, DROPPED);
}

void RidePacket::send_horse_super_weak_c2s(int64_t horseid, const std::vector<int64_t>& cost_horseids) {
    sendRequest(qz_net::horse_super_weak_c2s(horseid, cost_horseids), true, DROPPED);
}

// ---------------------------------------------------------------- the manager

namespace {

// The open mount window, told what the manager passes on.
RideWndCalls* rideWndCalls(const engine::Ref<RideWindow>& wnd) {
    // A dynamic_cast of null gives null, so a closed window and one without these calls look the
    // same, and callers need a single test.
    return dynamic_cast<RideWndCalls*>(wnd.get());
}

} // namespace

// The handlers are subscribed while m_packet is built, before the body registers the windows.
RideManager::RideManager() : m_packet(this) {
    registerRideWindows();
}

void RideManager::updateOnRideAttrChange(int64_t rideId, int32_t attrkey, const World::AttrValue& newvalue,
                                         const World::AttrValue& oldvalue) {
    // Nothing is stored here: without an open mount window the change is simply not passed on.
    if (RideWndCalls* w = rideWndCalls(m_wnd)) {
        w->updateOnRideAttrChange(rideId, attrkey, newvalue, oldvalue);
    }
}

void RideManager::OnChooseTag(int32_t tag) {
    if (RideWndCalls* w = rideWndCalls(m_wnd)) {
        w->onChooseTabbar(tag);
    }
}

// Walks the whole prototype table on each call and counts the mounts marked as shown, whether or
// not the player has them.
int32_t RideManager::GetCollectTotalNum() const {
    int32_t n = 0;
    Proto::servant_hero_proto::Instance().ListItem([&](const Proto::servant_hero_protoItem& r) {
        if (r.isshow == 1 && r.herotype == CreatureDefine::HEROTYPE_RIDE) {
            ++n;
        }
    });
    return n;
}

int RideManager::CompareFunc(const World::BaseDataPtr& a, const World::BaseDataPtr& b) {
    return compareByOrder(a.get(), b.get(), rideOrder());
}

int RideManager::CompareFuncWithStar(const World::BaseDataPtr& a, const World::BaseDataPtr& b) {
    return compareByOrder(a.get(), b.get(), sellOrder());
}

// Shared by the list getters: leaves out the mount being ridden, keeps what the filter accepts and
// sorts the result. The list is new, so the sorting does not touch the order in the store.
RideBags RideManager::unridden(const std::function<bool(const World::BaseData&)>& keep,
                               int (*order)(const World::BaseDataPtr&, const World::BaseDataPtr&)) const {
    RideBags out;
    for (const World::BaseDataPtr& bag : m_data.getAllRideBaseData()) {
        if (bag->getValueInt32(A::ATTR_RIDE) != 1 && keep(*bag)) {
            out.push_back(bag);
        }
    }
    // The compare functions give a negative number when a comes first. Testing for below 0 yields
    // the strict less-than std::sort needs, with equal mounts false both ways.
    std::sort(out.begin(), out.end(),
              [order](const World::BaseDataPtr& a, const World::BaseDataPtr& b) { return order(a, b) < 0; });
    return out;
}

// Every mount that is not being ridden can be sold, so the filter accepts all and only the order
// differs from the other lists.
RideBags RideManager::GetAllCansellRide() const {
    return unridden([](const World::BaseData&) { return true; }, &CompareFuncWithStar);
}

// With a mount to compare, only others of the same star remain, and the mount itself is left out
// by id. Without one, all mounts not being ridden are returned.
RideBags RideManager::getAllCanTransferRideBaseData(const World::BaseDataPtr& comparedata) const {
    if (!comparedata) {
        return unridden([](const World::BaseData&) { return true; }, &CompareFunc);
    }
    // Id and star are read once and captured by value, so the filter does not look them up again
    // for each mount.
    const int64_t id = comparedata->getValueInt64(A::ATTR_ID);
    const int32_t star = NewBarHeroLists::starOf(*comparedata);
    return unridden(
        [id, star](const World::BaseData& d) {
            return d.getValueInt64(A::ATTR_ID) != id && NewBarHeroLists::starOf(d) == star;
        },
        &CompareFunc);
}

RideBags RideManager::getAllCanUnPackRideBaseData() const {
    return unridden([](const World::BaseData& d) { return RoleUtil::getRideIsCanUnPack(BaseDataBag(d)); },
                    &CompareFunc);
}

RideBags RideManager::getAllCanDirectTransferRideBaseData() const {
    return unridden(
        [](const World::BaseData& d) {
            const auto* row =
                Proto::findRow<Proto::servant_hero_proto>(d.getValueInt32(A::ATTR_PROTOID), Proto::mayLack);
            // All conditions must hold, and a mount whose prototype has no row is left out, since
            // the null row is tested first.
            return row && row->star == SIX_STARS && row->fromtype == 0 && row->special_weight > 0;
        },
        &CompareFunc);
}

// ---------------------------------------------------------------- handlers

void RideManager::recv_horse_init_s2c(const qz_net::horse_init_s2c& msg) {
    m_data.initData(msg);
}

void RideManager::recv_horse_add_s2c(const qz_net::horse_add_s2c& msg) {
    m_data.addRideDatas(msg.horse_list);
}

void RideManager::recv_horse_skill_up_s2c(const qz_net::horse_skill_up_s2c& msg) {
    // The store is updated before the window is told, so a window that reads the mount again finds
    // the new skill.
    m_data.updataRideSkillData(msg.horseid, msg.skill);
    if (RideWndCalls* w = rideWndCalls(m_wnd)) {
        w->OnRideSkillChange(msg);
    }
}

void RideManager::recv_horse_skillinfos_update_s2c(const qz_net::horse_skillinfos_update_s2c& msg) {
    m_data.updateRideSkills(msg.horseid, msg.skillinfos);
}

void RideManager::recv_horse_update_s2c(const qz_net::horse_update_s2c& msg) {
    m_data.updataRideAttrData(msg.horseid, msg.changed_attrs);
}

void RideManager::recv_horse_delete_s2c(const qz_net::horse_delete_s2c& msg) {
    // Deleted from the store first, so a window that rebuilds its list on this call no longer
    // finds these mounts.
    m_data.deleteRideDatas(msg.horseids);
    if (RideWndCalls* w = rideWndCalls(m_wnd)) {
        w->onRideDelete(msg.horseids);
    }
}

// Takes nothing from the message: success only closes the awake window, if it is open.
void RideManager::recv_horse_weak_s2c(const qz_net::horse_weak_s2c&) {
    if (m_awakewnd) {
        Global::use<PopWindowManager>().hide(WndNameDefine::RIDE_AWAKE_WND_NAME, {});
    }
}

void RideManager::recv_horse_super_weak_s2c(const qz_net::horse_super_weak_s2c&) {
    if (m_awakewnd) {
        Global::use<PopWindowManager>().hide(WndNameDefine::RIDE_AWAKE_WND_NAME, {});
    }
}

void RideManager::recv_horse_upgrade_s2c(const qz_net::horse_upgrade_s2c& msg) {
    if (RideWndCalls* w = rideWndCalls(m_wnd)) {
        w->OnRideUpgradeSuccess(msg);
    }
}

// Only passes the success on. The store is not changed here, so the window must not take this call
// as a sign that it holds the new level.
void RideManager::recv_horse_levelup_s2c(const qz_net::horse_levelup_s2c& msg) {
    if (RideWndCalls* w = rideWndCalls(m_wnd)) {
        w->OnRideLevelUpSuccess(msg);
    }
}

void RideManager::recv_horse_add_collect_protoids_s2c(const qz_net::horse_add_collect_protoids_s2c& msg) {
    // The collection changes before the tip is refreshed; the other way round, the tip would be
    // judged by the old state.
    m_data.addCollectprotoid(msg.collect_protoids);
    tellNewBar(NEW_RIDE_TIP);
}

void RideManager::recv_horse_collect_delete_prompt_s2c(const qz_net::horse_collect_delete_prompt_s2c& msg) {
    m_data.deletePromptprotoid(msg.protoids);
    tellNewBar(NEW_RIDE_TIP);
}

void RideManager::recv_horse_ride_s2c(const qz_net::horse_ride_s2c& msg) {
    if (RideWndCalls* w = rideWndCalls(m_wnd)) {
        // The changed attributes go to the window as they came; with no mount window open they are
        // not used here.
        w->updateRideInfo(msg.horseid, msg.change_attrs);
    }
}

void RideManager::recv_horse_dismount_s2c(const qz_net::horse_dismount_s2c& msg) {
    if (RideWndCalls* w = rideWndCalls(m_wnd)) {
        w->updateRideCellState(msg.horseid);
    }
    // The message to the player appears even when no mount window is open.
    Global::use<FlyWordManager>().showSystemTips(UIUtils::lanStr("RIDE_DISMOUNT_SUCCESS_STR"));
}

// Announces the sale and its rewards; no mount is taken out of m_data here.
void RideManager::recv_horse_sell_success_s2c(const qz_net::horse_sell_success_s2c& msg) {
    Global::use<NewBarManager>().OnSellRideSuccess();
    Global::use<FlyWordManager>().showSystemTips(
        UIUtils::lanStr("NEW_BAR_SELL_SUCCESS_RIDE_TIP_STR", {NewBarManager::rewardText(msg.rewards)}));
}

void RideManager::recv_horse_collect_init_s2c(const qz_net::horse_collect_init_s2c& msg) {
    m_data.initCollectData(msg);
}

} // namespace kt
