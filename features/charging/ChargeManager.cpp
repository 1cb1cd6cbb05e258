/*
 * Turns the server's charging messages into ChargeData writes, then tells the windows, tips and
 * main screen button that show the changed part. Handlers named init or reinit only store, while
 * the update handlers also refresh what is on screen. Purchases go the other way: doCharge parks
 * the caller, ChargeStore runs the channel's store, and the result comes back through
 * proc_callback. Prices are asked of the channel's store first and fall back to the table's
 * default. A handler must store before it refreshes, since the refreshed parts read the state back
 * through this manager.
 */
#include "features/charging/ChargeManager.h"

#include "core/Global.h"
#include "core/config/AppConfig.h"
#include "core/config/ConfigFileParser.h"
#include "core/log/LoggerHelper.h"
#include "defs/ActivityDefine.h"
#include "defs/ChargeDefine.h"
#include "defs/MainUIDefine.h"
#include "defs/WndNameDefine.h"
#include "features/charging/ChargeStore.h"
#include "features/charging/ChargeSuccessWnd.h"
#include "features/charging/FirstChargeWnd.h"
#include "features/charging/NewChargeWnd.h"
#include "features/charging/NewLimitChargeWnd.h"
#include "features/charging/StoreFlows.h"
#include "features/login/loading/LoadingManager.h"
#include "features/mainui/UICenterManager.h"
#include "features/player/TipSources.h"
#include "features/world_map/WorldManager.h"
#include "net/NetMsgDispatch.h"
#include "net/NetWorkManager.h"
#include "net/SendRequest.h"
#include "platform/AndroidBridge.h"
#include "platform/PlatformBaseManager.h"
#include "platform/PlatformManager.h"
#include "protocol/charge_card.h"
#include "protocol/offer_fund_giftcard.h"
#include "tables/RowIds.h"
#include "tables/RowLookup.h"
#include "tables/charge_gift.h"
#include "tables/first_charge.h"
#include "ui/fly/ErrorTips.h"
#include "ui/fly/FlyWordManager.h"
#include "ui/windows/PopWindowManager.h"
#include "ui/windows/RewardWnd.h"
#include "ui/windows/WindowRegistration.h"

#include <fmt/format.h>

#include <cstdlib>
#include <stdexcept>

namespace kt {

namespace {

using LT = Module::LoadingDefine::LoadingType;
using CT = PlatformChannelType;

CT channel() {
    return PlatformManager::Instance().curPlatform().channelType;
}

// Null when the table has no row with this id; the callers in this file test for it and each picks
// its own fallback.
const Proto::recharge_protoItem* rechargeRow(int32_t chargeId) {
    const auto* row = Proto::findRow<Proto::recharge_proto>(int64_t{chargeId});
    return row;
}

// The activity hub's tip kinds these messages refresh.
using Tip = ActivityDefine::ActivityTipUpdateType;

// The hook takes a plain number, so that this feature need not know the activity hub's own types;
// hence the cast.
void activityTip(Tip type) {
    ChargeHooks::call("activity tips", &ChargeServices::activityUpdateTipVisible, static_cast<int32_t>(type));
}

// Does nothing while there is no UICenterManager, so handlers can call it without a test of their
// own.
void hudButton() {
    if (Global::get<UICenterManager>()) {
        Global::use<UICenterManager>().UpdateBtnVisible(std::string(MainUIDefine::FIRSTCHARGE));
    }
}

// Fits any message with a rewards field, which lets the first charge, restricted gift, card and
// newcomer pack handlers share it.
template <class M> void rewards(const M& msg) {
    openRewardWnd(msg.rewards);
}

} // namespace

// Packet.

ChargePacket::ChargePacket(ChargeManager* mgr) : ManagerPacket(mgr) {
    // The handler's parameter tells which message it takes, so a new message needs both a recv_
    // method and a line here; without the line the method is not called. The subscriptions are
    // gathered in m_subs.
    auto d = QZNetLib::NetMsgDispatch::Instance();
    m_subs += d->on(m_mgr, &M::recv_charge_error_s2c);
    m_subs += d->on(m_mgr, &M::recv_charge_first_state_s2c);
    m_subs += d->on(m_mgr, &M::recv_charge_first_rewards_s2c);
    m_subs += d->on(m_mgr, &M::recv_charge_recharge_wnd_s2c);
    m_subs += d->on(m_mgr, &M::recv_charge_first_state_update_s2c);
    m_subs += d->on(m_mgr, &M::recv_charge_recharge_wnd_update_s2c);
    m_subs += d->on(m_mgr, &M::recv_charge_success_s2c);
    m_subs += d->on(m_mgr, &M::recv_charge_restrict_gift_init_s2c);
    m_subs += d->on(m_mgr, &M::recv_charge_restrict_gift_update_s2c);
    m_subs += d->on(m_mgr, &M::recv_charge_restrict_gift_reward_s2c);
    m_subs += d->on(m_mgr, &M::recv_charge_double_vip_exp_act_init_s2c);
    m_subs += d->on(m_mgr, &M::recv_charge_double_vip_exp_act_reinit_s2c);
    m_subs += d->on(m_mgr, &M::recv_charge_double_vip_exp_act_update_s2c);
    // These two errors only need the shared error tip. charge_error_s2c has a handler of its own
    // because it must also take the loading overlay down.
    onErrorTips<qz_net::card_error_s2c, qz_net::fresh_restrict_error_s2c>(m_mgr, m_subs);
    m_subs += d->on(m_mgr, &M::recv_card_init_s2c);
    m_subs += d->on(m_mgr, &M::recv_card_mcard_rewards_s2c);
    m_subs += d->on(m_mgr, &M::recv_card_gcard_rewards_s2c);
    m_subs += d->on(m_mgr, &M::recv_card_update_s2c);
    m_subs += d->on(m_mgr, &M::recv_card_pcard_rewards_s2c);
    m_subs += d->on(m_mgr, &M::recv_card_double_left_day_update_s2c);
    m_subs += d->on(m_mgr, &M::recv_fresh_restrict_init_s2c);
    m_subs += d->on(m_mgr, &M::recv_fresh_restrict_reinit_s2c);
    m_subs += d->on(m_mgr, &M::recv_fresh_restrict_update_s2c);
    m_subs += d->on(m_mgr, &M::recv_fresh_restrict_add_bought_id_s2c);
    m_subs += d->on(m_mgr, &M::recv_fresh_restrict_rewards_s2c);
    m_subs += d->on(m_mgr, &M::recv_charge_gift_init_s2c);
    m_subs += d->on(m_mgr, &M::recv_charge_gift_reinit_s2c);
    m_subs += d->on(m_mgr, &M::recv_charge_gift_update_s2c);
}

// Manager.

ChargeManager::ChargeManager() : m_packet(this) {
    // defaultRmb is copied once and kept for the manager's life, while the price methods call
    // fromConfig() again for the myCard and oneStore switches.
    const StoreSwitches switches = StoreSwitches::fromConfig();
    defaultRmb = switches.defaultRmb;
    // The check also runs when the charge window opens and closes; this call covers a session in
    // which the player never opens it.
    checkGooglePlayOrder();
    // The store flows of the build's switches stand from here on, so a store's callback that comes
    // before the first purchase (its price list, a receipt it replays) finds its flow.
    installStoreFlows();
    // The sale mark on the main screen's gold cell, while gold comes with every charge.
    m_tips += TipSources::add(MainUIDefine::GOLDTIP, [] {
        // Looks the manager up at each question instead of capturing it, so the answer is simply
        // false when there is none.
        return Global::get<ChargeManager>() && Global::get<ChargeManager>()->getIsInChargeSendGoldAct();
    });
}

void registerChargeWindows() {
    LayoutWindowCalls<NewChargeWnd> charge;
    charge.opened = [](NewChargeWnd& wnd, const std::vector<engine::GameObject*>& objs, const Args&) {
        ChargeManager& m = Global::use<ChargeManager>();
        // Comes before setData, so that a price asked for while the window is being filled already
        // finds the store's list.
        m.initLocalItemPrice();
        if (StoreSwitches::fromConfig().myCard) {
            StoreFlowHooks::call("MyCard activity", &StoreFlowServices::myCardCheckActivity);
        }
        // The three choices were saved by onOpenChargeWnd, because the window may open only after
        // a server answer and cannot receive them directly. The second layout object is optional
        // and is passed as null when the layout brought just one.
        wnd.setData(m.m_chooseChargeId, m.m_chooseTabIndex, m.m_additionparams, objs.size() > 1 ? objs[1] : nullptr);
        Global::use<PopWindowManager>().hide(WndNameDefine::GEMSTONE_UNENOUGTH_WND_NAME, {});
    };
    // Gets no window, so it works through the manager and the hooks alone: it looks for open
    // orders once more and drops the VIP panel that the VIP tab registered.
    charge.closed = [](const Args&) {
        Global::use<ChargeManager>().checkGooglePlayOrder();
        ChargeHooks::call("VIP panel", &ChargeServices::clearVipPanel);
    };
    // Handing over m_chargewnd lets the registration tie it to the window; the methods below test
    // it to learn whether there is a window to refresh.
    registerWindow<NewChargeWnd>(ChargeManager::WND, WindowLayer::Wnd, &ChargeManager::m_chargewnd, std::move(charge));
    registerChargeSuccessWnd();
    registerFirstChargeWnd();
    registerNewLimitChargeWnd();
}

// Saves the choices first, then takes one of two ways. With a window present it opens at once;
// otherwise it asks the server, and recv_charge_recharge_wnd_s2c opens it. For example, (-1, 2,
// -1) without a window stores tab 2 and sends the request; the answer fills the ids and opens the
// window, whose opened callback reads tab 2.
void ChargeManager::onOpenChargeWnd(int32_t chooseChargeId, int32_t chooseTabIndex, int32_t additionparames) {
    m_chooseChargeId = chooseChargeId;
    m_chooseTabIndex = chooseTabIndex;
    m_additionparams = additionparames;
    if (m_chargewnd) {
        Global::use<PopWindowManager>().open(WND, {});
        return;
    }
    send_charge_recharge_wnd_c2s();
}

void ChargeManager::doCharge(int32_t chargeid, std::function<void(bool)> callback) {
    // Parked before the dispatch, so that a result given while dispatch is still running finds the
    // new caller and not the previous one.
    m_callBack.replace(std::move(callback), "charge");
    // The store can answer long after the call, so only a weak reference is held; if the manager
    // is gone by then, the result is dropped.
    ChargeStore::dispatch(chargeid, [self = weakSelf(this)](bool ok) {
        if (self) {
            self->proc_callback(ok);
        }
    });
}

void ChargeManager::proc_callback(bool ok) {
    m_callBack.answer(ok);
}

void ChargeManager::force_heartbeat() {
    if (Global::get<NetWorkManager>()) {
        Global::get<NetWorkManager>()->ForceHeartBeat();
    }
}

// Prices.

std::string ChargeManager::getDefaultPrice(const Proto::recharge_protoItem& row) const {
    // The order decides when several switches are on: defaultRmb wins over both stores, and MyCard
    // wins over ONE store. The dollar price is left for when none is set.
    const StoreSwitches s = StoreSwitches::fromConfig();
    if (defaultRmb) {
        // The ".00" is fixed text, not formatting: a price of 6 becomes "¥6.00".
        return fmt::format("¥{}.00", row.price);
    }
    if (s.myCard || s.oneStore) {
        // A store price is asked by the row's number; a row without one has no store price.
        const auto id = Proto::decimalRowId<Proto::recharge_proto>(row.id);
        if (!id) {
            return std::string();
        }
        return s.myCard ? StoreFlowHooks::call("MyCard prices", &StoreFlowServices::myCardPrice, *id)
                        : StoreFlowHooks::call("ONE store prices", &StoreFlowServices::oneStorePrice, *id);
    }
    // The shortest decimal text that reads back as the same float: 4.99 stays "4.99", 5 is "5".
    return fmt::format("${}", row.us_price);
}

// Each source uses one of the two keys: MyCard and ONE store go by the charge id, the Google Play
// list by goodsId. The switches are tested first, so with either of them on the Google Play list
// is not consulted.
std::string ChargeManager::getGooglePlayItemLocalPrice(const std::string& goodsId, const std::string& chargeid) const {
    const StoreSwitches s = StoreSwitches::fromConfig();
    // atoi gives 0 for text that does not start with a number; getStoreLocalPrice passes the text
    // of a number.
    const int32_t id = std::atoi(chargeid.c_str());
    if (s.myCard) {
        return StoreFlowHooks::call("MyCard prices", &StoreFlowServices::myCardPrice, id);
    }
    if (s.oneStore) {
        return StoreFlowHooks::call("ONE store prices", &StoreFlowServices::oneStorePrice, id);
    }
    // A lookup with find leaves the list unchanged for an unknown product. The empty text returned
    // then makes getChargeCost fall back to the default price.
    auto it = googlePlayGoodsList.find(goodsId);
    return it == googlePlayGoodsList.end() ? std::string() : it->second;
}

std::string ChargeManager::getAppleStoreLocalPrice(const std::string& goodsId) const {
    return StoreFlowHooks::call("iOS store prices", &StoreFlowServices::iosProductPrice, goodsId);
}

// An unknown id gives empty text, so callers must be ready for that. Otherwise the store's price
// wins if there is one: on Google Play with no store switch on, a row with us_price 4.99 shows the
// listed price, or "$4.99" when the list has no entry for its product.
std::string ChargeManager::getChargeCost(int32_t chargeid) {
    const auto* row = rechargeRow(chargeid);
    if (!row) {
        return {};
    }
    std::string text = getStoreLocalPrice(*row, chargeid);
    return text.empty() ? getDefaultPrice(*row) : text;
}

std::string ChargeManager::getStoreLocalPrice(const Proto::recharge_protoItem& row, int32_t chargeid) const {
    // Both iOS channels ask by the App Store product, both Android ones by the Google Play product
    // and charge id. Any other channel has no store price here, and the empty text leads to the
    // default.
    switch (channel()) {
    case CT::IOS:
    case CT::IOS_Dastor:
        return getAppleStoreLocalPrice(std::string(row.applestore_id));
    case CT::Android_GooglePlay:
    case CT::Android_Oblin:
        return getGooglePlayItemLocalPrice(std::string(row.goolgleplay_id), std::to_string(chargeid));
    default:
        return std::string();
    }
}

void ChargeManager::initLocalItemPrice() {
    // The price list is asked for only on the first call, since it costs one bridge call per table
    // row. The order check below runs on every call.
    if (!isInitPrice) {
        initGooglePlayGoods();
        isInitPrice = true;
    }
    checkGooglePlayOrder();
}

void ChargeManager::initGooglePlayGoods() {
    const CT c = channel();
    // Other channels leave before the first bridge call. The flag in initLocalItemPrice is set for
    // them all the same, so they do not come back here through it.
    if (c != CT::Android_GooglePlay && c != CT::Android_Oblin) {
        return;
    }
    for (const auto& row : Proto::recharge_proto::Instance().table()) {
        const std::string product(row.goolgleplay_id);
        const auto answer = AndroidBridge::tryCall("getSkuPriceStr", product);
        // A failed call skips this product only; the rest of the table is still asked.
        if (!answer) {
            continue;
        }
        std::string price = nativeString(*answer);
        // An empty answer is not stored, so a price learned in an earlier run stays in the list.
        if (!price.empty()) {
            googlePlayGoodsList[product] = std::move(price);
        }
    }
}

void ChargeManager::checkGooglePlayOrder() {
    // Narrower than the price list: Android_Oblin shares the prices but not this check.
    if (channel() == CT::Android_GooglePlay) {
        AndroidBridge::tryCall("check_order");
    }
}

void ChargeManager::charge_log(int32_t chargeid) {
    // Zero stands for no pack and is passed over silently, whereas an unknown id other than zero
    // is reported as an error below.
    if (chargeid == 0) {
        return;
    }
    const auto* row = rechargeRow(chargeid);
    if (!row) {
        LoggerHelper::Except(std::runtime_error("no recharge_proto row"), "charge log of " + std::to_string(chargeid));
        return;
    }
    // The bridge comes first: when it fails, the error is logged and the method ends, so
    // pay_complete is reached only after the store side took the entry. The price travels as text,
    // for example "4.99".
    if (!AndroidBridge::tryCall("consumeLog", std::string(row->goolgleplay_id), fmt::format("{}", row->us_price))) {
        LoggerHelper::Except(std::runtime_error("the store side did not take it"),
                             "charge log of " + std::to_string(chargeid));
        return;
    }
    // Without a platform object this last step is left out, and that is not treated as an error.
    if (PlatformBaseManager::IPlatform* pf = PlatformBaseManager::Instance().PF()) {
        pf->pay_complete(chargeid, std::string(row->itemdes), row->price);
    }
}

// Requests.

void ChargeManager::send_charge_recharge_wnd_c2s() {
    // Not a silent refresh of the ids: the handler of the answer also opens the charge window.
    sendRequest(qz_net::charge_recharge_wnd_c2s());
}
void ChargeManager::send_charge_first_rewards_c2s() {
    sendRequest(qz_net::charge_first_rewards_c2s());
}
void ChargeManager::send_card_receive_mcard_c2s() {
    sendRequest(qz_net::card_receive_mcard_c2s());
}
void ChargeManager::send_card_receive_gcard_c2s() {
    sendRequest(qz_net::card_receive_gcard_c2s());
}
void ChargeManager::send_card_pcard_rewards_c2s() {
    sendRequest(qz_net::card_pcard_rewards_c2s());
}
void ChargeManager::send_charge_restrict_gift_reward_c2s() {
    sendRequest(qz_net::charge_restrict_gift_reward_c2s());
}

// Window callbacks.

void ChargeManager::updateWnd() {
    // With no window there is nothing to redraw, and the new state is already in m_data for the
    // next opening.
    if (m_chargewnd) {
        m_chargewnd->updateWnd();
    }
}

void ChargeManager::onGrouppurchaseUpdate(int32_t chargeId) {
    if (m_chargewnd) {
        m_chargewnd->onGrouppurchaseUpdate(chargeId);
    }
}

void ChargeManager::updateonBuyCard() {
    if (m_chargewnd) {
        m_chargewnd->updateonBuyCard();
    }
}

// Queries.

bool ChargeManager::getIshaveCard(int32_t type) const {
    using Card = ChargeDefine::ChargeType;
    // Any state other than 0 counts as having the card, so 1 and 2 both give true. A type that is
    // not one of the three cards gives false.
    switch (static_cast<Card>(type)) {
    case Card::MONTH:
        return m_data.getMcardstate() != 0;
    case Card::SURPER:
        return m_data.getGcardstate() != 0;
    case Card::PHY_CARD:
        return m_data.getPcardstate() != 0;
    default:
        return false;
    }
}

int32_t ChargeManager::getCardstate(int32_t type) const {
    using Card = ChargeDefine::ChargeType;
    if (type == static_cast<int32_t>(Card::MONTH)) {
        return m_data.getMcardstate();
    }
    if (type == static_cast<int32_t>(Card::SURPER)) {
        return m_data.getGcardstate();
    }
    // Every type other than MONTH and SURPER ends here, so the caller must pass a card type;
    // unlike getIshaveCard, this method does not turn others away.
    return m_data.getPcardstate();
}

// Only state 1 counts as a card with something to collect. States 2, 0, 1 give true because of the
// last card; 2, 0, 2 give false, though two cards are held.
bool ChargeManager::getIshaveUngetCard() const {
    return m_data.getMcardstate() == 1 || m_data.getGcardstate() == 1 || m_data.getPcardstate() == 1;
}

bool ChargeManager::getIsGrouppurchaseByChargeId(int32_t chargeId) {
    const auto* row = rechargeRow(chargeId);
    using Charge = ChargeDefine::ChargeType;
    // An id without a row is treated as NORMAL, which is none of the three kinds below, so the
    // answer is false and no null row is read.
    const auto kind = row ? static_cast<Charge>(row->type) : Charge::NORMAL;
    return kind == Charge::EVERYDAY || kind == Charge::EVERYWEEK || kind == Charge::EVERYMONTH;
}

bool ChargeManager::getIsCardByChargeId(int32_t chargeId) {
    const auto* row = rechargeRow(chargeId);
    using Charge = ChargeDefine::ChargeType;
    const auto kind = row ? static_cast<Charge>(row->type) : Charge::NORMAL;
    // The same three types that getIshaveCard knows; a type added to one list belongs in the other
    // too.
    return kind == Charge::MONTH || kind == Charge::SURPER || kind == Charge::PHY_CARD;
}

// Walks the pack table and stops at the first pack not yet bought. With packs 1, 2 and 3 and
// bought ids 1 and 2, pack 3 gives true; once 3 is added the answer is false. An empty table gives
// false as well. getIsChargeVisible builds on this.
bool ChargeManager::getIsHaveUnCharged() const {
    const auto& table = Proto::fresh_restrict_proto::Instance();
    for (const auto& row : table.table()) {
        const auto id = Proto::decimalRowId<Proto::fresh_restrict_proto>(row.id);
        // A row whose id does not give a number cannot be matched with a bought id, so it is
        // skipped rather than counted as unbought.
        if (id && !m_data.getNewLimitIsCharged(*id)) {
            return true;
        }
    }
    return false;
}

// Handlers.

void ChargeManager::hideOverlay() {
    // Takes down only the CONNECT_SERVER kind of loading, and does nothing while there is no
    // LoadingManager.
    if (Global::get<LoadingManager>()) {
        Global::use<LoadingManager>().HideLoading(LT::CONNECT_SERVER);
    }
}

void ChargeManager::recv_charge_error_s2c(const qz_net::charge_error_s2c& msg) {
    Global::use<FlyWordManager>().showSystemError(static_cast<int32_t>(msg.err_no));
    // A refused charge ends the wait too; without this the overlay would stay up after the error
    // tip.
    hideOverlay();
}

void ChargeManager::recv_charge_first_state_s2c(const qz_net::charge_first_state_s2c& msg) {
    m_data.initfirstChargeState(msg.state);
}

void ChargeManager::recv_charge_first_rewards_s2c(const qz_net::charge_first_rewards_s2c& msg) {
    rewards(msg);
}

void ChargeManager::recv_charge_recharge_wnd_s2c(const qz_net::charge_recharge_wnd_s2c& msg) {
    // The ids go in before the window opens, so that it finds the new list. This is the second
    // half of onOpenChargeWnd.
    m_data.initChargeIds(msg.chargeids);
    Global::use<PopWindowManager>().open(WND, {});
}

void ChargeManager::recv_charge_first_state_update_s2c(const qz_net::charge_first_state_update_s2c& msg) {
    // Stored first, because the windows and the button below are refreshed from this state.
    m_data.updatefirstChargeState(msg.state);
    if (NewLimitChargeWnd* limit = NewLimitChargeWnd::current()) {
        limit->updateOnFirstStateChange();
    }
    if (FirstChargeWnd* wnd = FirstChargeWnd::current()) {
        wnd->updateOnFirstStateChange();
        // State 2 means the first charge reward has been taken, as getFirstChargeIsGet reads it,
        // so the window has nothing left to offer and closes.
        if (msg.state == 2) {
            Global::use<PopWindowManager>().hide(FirstChargeWnd::NAME, {});
        }
    }
    // The first charge state is one half of getIsChargeVisible, so the button is brought up to
    // date whenever it changes.
    hudButton();
    if (Global::get<UICenterManager>()) {
        Global::use<UICenterManager>().UpdataTips(std::string(MainUIDefine::FIRSTCHARGE), false);
    }
}

void ChargeManager::recv_charge_recharge_wnd_update_s2c(const qz_net::charge_recharge_wnd_update_s2c& msg) {
    // Overwrites the shared list in place, so whoever holds the pointer from getChargeIds already
    // sees the new ids before updateWnd runs.
    m_data.updateChargeIds(msg.chargeids);
    updateWnd();
}

void ChargeManager::recv_charge_success_s2c(const qz_net::charge_success_s2c& msg) {
    // Only a charge that brought gold shows the success window and sends the fetch request. With
    // change_gold 0 and chargeid 5 both are skipped, but the overlay still comes down and pack 5
    // is still logged.
    if (msg.change_gold >= 1) {
        Global::use<PopWindowManager>().open(WndNameDefine::CHARGE_SUCCESS_WND, Args{msg});
        if (Global::get<WorldManager>()) {
            Global::use<WorldManager>().send_fetch_http_msg_c2s();
        }
    }
    hideOverlay();
    // Last, since it may return early on a missing row or a failed bridge call; the player's side
    // is finished by then.
    charge_log(msg.chargeid);
}

void ChargeManager::recv_charge_restrict_gift_init_s2c(const qz_net::charge_restrict_gift_init_s2c& msg) {
    m_data.updateRestrict(msg.state);
}

void ChargeManager::recv_charge_restrict_gift_update_s2c(const qz_net::charge_restrict_gift_update_s2c& msg) {
    // Stored before the hooks run, so that the activity page and its tip see the new state when
    // they ask for it.
    m_data.updateRestrict(msg.state);
    ChargeHooks::call("activity restricted gift", &ChargeServices::activityOnRestrictStateChange);
    activityTip(Tip::RESTRICT);
}

void ChargeManager::recv_charge_restrict_gift_reward_s2c(const qz_net::charge_restrict_gift_reward_s2c& msg) {
    hideOverlay();
    rewards(msg);
}

void ChargeManager::recv_charge_double_vip_exp_act_init_s2c(const qz_net::charge_double_vip_exp_act_init_s2c& msg) {
    // The setter stamps the current time as well, so left_sec must be stored as soon as the
    // message arrives; holding it back would lengthen the activity.
    m_data.setDoubleVipExpAct(msg.act_tag, msg.left_sec);
}

void ChargeManager::recv_charge_double_vip_exp_act_reinit_s2c(const qz_net::charge_double_vip_exp_act_reinit_s2c& msg) {
    m_data.setDoubleVipExpAct(msg.act_tag, msg.left_sec);
}

void ChargeManager::recv_charge_double_vip_exp_act_update_s2c(const qz_net::charge_double_vip_exp_act_update_s2c& msg) {
    m_data.setDoubleVipExpAct(msg.act_tag, msg.left_sec);
    // An update may start or end the activity while the hub is on screen, so its tip is worked out
    // again.
    activityTip(Tip::VIPEXP_DOUBLE);
}

void ChargeManager::recv_card_init_s2c(const qz_net::card_init_s2c& msg) {
    m_data.setCards(msg.mcard_state, msg.mcard_left_days, msg.gcard_state, msg.pcard_state, msg.card_double_left_day);
}

void ChargeManager::recv_card_mcard_rewards_s2c(const qz_net::card_mcard_rewards_s2c& msg) {
    rewards(msg);
}

void ChargeManager::recv_card_gcard_rewards_s2c(const qz_net::card_gcard_rewards_s2c& msg) {
    rewards(msg);
}

void ChargeManager::recv_card_update_s2c(const qz_net::card_update_s2c& msg) {
    // The message carries all five card values, and they are replaced together before the charge
    // window and the activity hub are told.
    m_data.setCards(msg.mcard_state, msg.mcard_left_days, msg.gcard_state, msg.pcard_state, msg.card_double_left_day);
    updateonBuyCard();
    ChargeHooks::call("activity cards", &ChargeServices::activityOnCardUpdate);
    activityTip(Tip::CARD);
}

void ChargeManager::recv_card_pcard_rewards_s2c(const qz_net::card_pcard_rewards_s2c& msg) {
    rewards(msg);
}

void ChargeManager::recv_card_double_left_day_update_s2c(const qz_net::card_double_left_day_update_s2c& msg) {
    // Only the day count changes; the card states stay as they are. A count of -1 means that no
    // double period runs, as getIsInDoubleCard reads it.
    m_data.updateCardDoubleLeftday(msg.card_double_left_day);
    ChargeHooks::call("activity cards", &ChargeServices::activityOnCardUpdate);
}

void ChargeManager::recv_fresh_restrict_init_s2c(const qz_net::fresh_restrict_init_s2c& msg) {
    m_data.initLimitChargeData(msg.chargeids);
}

void ChargeManager::recv_fresh_restrict_reinit_s2c(const qz_net::fresh_restrict_reinit_s2c& msg) {
    m_data.initLimitChargeData(msg.chargeids);
}

void ChargeManager::recv_fresh_restrict_update_s2c(const qz_net::fresh_restrict_update_s2c& msg) {
    // Replaces the whole list of bought packs, unlike the add_bought_id message, which appends
    // one.
    m_data.initLimitChargeData(msg.chargeids);
    if (NewLimitChargeWnd* wnd = NewLimitChargeWnd::current()) {
        wnd->onRefreshWnd();
    }
    hideOverlay();
    // Has to follow the new list: whether a pack is still unbought decides part of
    // getIsChargeVisible.
    hudButton();
}

void ChargeManager::recv_fresh_restrict_add_bought_id_s2c(const qz_net::fresh_restrict_add_bought_id_s2c& msg) {
    // Appends without looking for the id first. A repeated id would stand in the list twice, but
    // getNewLimitIsCharged answers the same.
    m_data.addLimitChargeData(msg.chargeid);
    if (NewLimitChargeWnd* wnd = NewLimitChargeWnd::current()) {
        // The window gets the single id, so it can deal with that pack alone instead of the full
        // refresh an update asks for.
        wnd->onAddBoughtId(msg.chargeid);
    }
    hideOverlay();
    hudButton();
}

void ChargeManager::recv_fresh_restrict_rewards_s2c(const qz_net::fresh_restrict_rewards_s2c& msg) {
    rewards(msg);
}

void ChargeManager::recv_charge_gift_init_s2c(const qz_net::charge_gift_init_s2c& msg) {
    m_data.setChargeSendGoldAct(msg.act_tag, msg.left_sec);
}

void ChargeManager::recv_charge_gift_reinit_s2c(const qz_net::charge_gift_reinit_s2c& msg) {
    m_data.setChargeSendGoldAct(msg.act_tag, msg.left_sec);
}

void ChargeManager::recv_charge_gift_update_s2c(const qz_net::charge_gift_update_s2c& msg) {
    // Stored first, because the mark on the gold cell, the hub's tip and the charge window all
    // depend on the new tag.
    m_data.setChargeSendGoldAct(msg.act_tag, msg.left_sec);
    activityTip(Tip::CHARGE_SEND_GOLD);
    // The window may be closed when the update comes; the gold tip below is refreshed either way.
    if (m_chargewnd) {
        m_chargewnd->onChargeGiftUpdate();
    }
    if (Global::get<UICenterManager>()) {
        Global::use<UICenterManager>().UpdataTips("GoldTip", false);
    }
}

} // namespace kt
