/*
 * Keeps the server's counts and activity states for stamina purchases and gold-to-money exchanges,
 * and leads the player to the right prompt for a resource that is short. A prompt's confirm either
 * sends a request through the packet object or opens another window; neither changes the stored
 * state. That state changes in the message handlers, which the packet subscribes on construction.
 * Handlers write m_data first and then notify whatever reads it: the money window, the activity
 * dots and the main screen's tips.
 */
#include "features/shops/BuyresMananger.h"

#include "core/Global.h"
#include "core/log/LoggerHelper.h"
#include "defs/ActivityDefine.h"
#include "defs/MainUIDefine.h"
#include "defs/NewBarDefine.h"
#include "defs/ResourceTypeDefine.h"
#include "defs/SceneDefine.h"
#include "defs/SoundDefine.h"
#include "defs/WndNameDefine.h"
#include "features/mainui/MainUIServices.h"
#include "features/mainui/UICenterManager.h"
#include "features/player/PlayerServices.h"
#include "features/player/TipSources.h"
#include "features/shops/BuyMoneyWnd.h"
#include "features/shops/ShopSupport.h"
#include "net/NetMsgDispatch.h"
#include "net/SendRequest.h"
#include "protocol/offer_fund_giftcard.h"
#include "protocol/role_stamina.h"
#include "tables/FixedRows.h"
#include "tables/RowLookup.h"
#include "tables/TimesPrice.h"
#include "tables/pack_price_title.h"
#include "tables/resource_model.h"
#include "ui/fly/ErrorTips.h"
#include "ui/fly/FlyWordManager.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/windows/DialogManager.h"
#include "ui/windows/PopWindowManager.h"
#include "ui/windows/UIServices.h"
#include "ui/windows/WindowRegistration.h"
#include "world/scene/SceneManager.h"

namespace kt {

namespace {

using R = ResourceTypeDefine;
// The tavern's page where heroes are given up for stone.
constexpr int32_t BAR_SELL_PAGE = static_cast<int32_t>(NewBarDefine::NewBarFirstOpenIndex::SELL);
// The money activity's tip type in the activity hub's red dots.
constexpr int32_t TIP_BUY_MONEY = static_cast<int32_t>(ActivityDefine::ActivityTipUpdateType::BUY_MONEY);

// Call it after m_data has been written, because the tip sources registered in the constructor
// answer from that data.
void refreshMainTip(std::string_view tip) {
    if (Global::get<UICenterManager>()) {
        Global::use<UICenterManager>().UpdataTips(std::string(tip), false);
    }
}

void openChargeWnd() {
    MainUIHooks::call("charge window", &MainUIServices::onOpenChargeWnd, -1, -1, -1);
}

} // namespace

// Packet.

BuyresPacket::BuyresPacket(BuyresMananger* mgr) : ManagerPacket(mgr) {
    auto d = QZNetLib::NetMsgDispatch::Instance();
    // Both error messages share one helper, so they have no handler of their own among the
    // subscriptions below.
    onErrorTips<qz_net::physical_error_s2c, qz_net::gold_to_money_error_s2c>(m_mgr, m_subs);
    m_subs += d->on(m_mgr, &M::recv_physical_buy_times_s2c);
    m_subs += d->on(m_mgr, &M::recv_physical_act_init_s2c);
    m_subs += d->on(m_mgr, &M::recv_physical_act_reinit_s2c);
    m_subs += d->on(m_mgr, &M::recv_physical_act_update_s2c);
    m_subs += d->on(m_mgr, &M::recv_gold_to_money_init_s2c);
    m_subs += d->on(m_mgr, &M::recv_gold_to_money_update_s2c);
    m_subs += d->on(m_mgr, &M::recv_gold_to_money_buy_success_s2c);
    m_subs += d->on(m_mgr, &M::recv_gold_to_money_activity_init_s2c);
    m_subs += d->on(m_mgr, &M::recv_gold_to_money_activity_reinit_s2c);
    m_subs += d->on(m_mgr, &M::recv_gold_to_money_activity_update_s2c);
}

void BuyresPacket::send_physical_buy_c2s() {
    sendRequest(qz_net::physical_buy_c2s());
}

// addtimes is a number of exchanges, such as the window's 1, 10 or 100, and not an amount of gold.
void BuyresPacket::send_money_buy_c2s(int32_t addtimes) {
    sendRequest(qz_net::gold_to_money_buy_c2s(addtimes));
}

// Manager.

BuyresMananger::BuyresMananger() : m_packet(this) {
    // The main screen's sale marks over stamina and money show while their activities run.
    m_tips += TipSources::add(MainUIDefine::BUYPHYTIP, [] { return Global::use<BuyresMananger>().getIsInPhyAct(); });
    // Both sources look the manager up when asked instead of capturing this. They test the
    // activity tag alone, so a countdown that reaches zero does not remove the mark; a message
    // with another tag does.
    m_tips += TipSources::add(MainUIDefine::MONEYCRITTIP, [] { return Global::use<BuyresMananger>().getIsInGTMAct(); });
}

void registerBuyResWindows() {
    WindowCalls<BuyMoneyWnd> money;
    // Argument 0 is the flag openBuyMoneyWnd passes; opened without it, the window shows no
    // shortage notice.
    money.opened = [](BuyMoneyWnd& wnd, const Args& list) { wnd.setData(argAt<bool>(list, 0, false)); };
    // Names m_buymoneyWnd as the window's reference, the one the handlers test before they touch
    // the window.
    registerWindow<BuyMoneyWnd>(WndNameDefine::BUY_MONEY_WND, WindowLayer::Wnd, &BuyresMananger::m_buymoneyWnd,
                                std::move(money));
}

std::optional<PhysicalOffer> BuyresMananger::physicalOffer() const {
    // Rows are chosen by the purchase about to be made: after 3 purchases the 4th is priced.
    // Before the first report the count is -1, which gives 0. Widening first keeps the addition
    // from overflowing.
    const int64_t next = int64_t{m_data.p_physicalBuyTime} + 1;
    const auto* row = Proto::timesPriceRow(next);
    // The price is read from index 1, so a list with fewer than two entries counts as no price.
    if (!row || row->physical_price.size() < 2) {
        LoggerHelper::ErrorF("times_price_proto has no stamina price for purchase {} nor in row 0; no purchase is "
                             "offered",
                             next);
        return std::nullopt;
    }
    // The amount comes from a separate settings row; without it there is no offer, even though a
    // price was found.
    const auto* misc = Proto::fixed_rows::MISC_SETTINGS.find("no stamina purchase is offered");
    if (!misc) {
        return std::nullopt;
    }
    PhysicalOffer offer;
    offer.price = row->physical_price[1];
    // The table price is set first and then replaced by the reduced one. discounted follows the
    // activity and not the result, so the dialog mentions the activity even if the price comes out
    // the same.
    if (m_data.getIsInPhyAct()) {
        offer.discounted = true;
        offer.price = static_cast<int32_t>(
            collegePrice(offer.price, true, activityDiscount(Proto::fixed_rows::ACTIVITY_DISCOUNT_BUYPHY)));
    }
    offer.amount = misc->buyphy_num;
    // Shows purchases already made, while the price belongs to the next one: after 3 purchases the
    // counter begins with 3 and the price is the 4th's.
    offer.counter = std::to_string(m_data.p_physicalBuyTime) + "/" + std::to_string(ResourceTypeDefine::MAXBUYPHYVALUE);
    return offer;
}

void BuyresMananger::openBuyPhysicalWnd(bool isauto) {
    const std::optional<PhysicalOffer> offer = physicalOffer();
    // Without an offer no dialog appears; physicalOffer decides that.
    if (!offer) {
        return;
    }
    const std::string price = std::to_string(offer->price);
    const std::string amount = std::to_string(offer->amount);
    // The two texts number their parameters differently: the second takes "<4>" first, which moves
    // price, amount and counter one place along. A translation of one cannot stand in for the
    // other.
    std::string text = isauto ? UIUtils::lanStr("BUY_PHYSICAL", {price, amount, offer->counter})
                              : UIUtils::lanStr("BUY_PHYSICAL_BEAUTO", {"<4>", price, amount, offer->counter});
    if (offer->discounted) {
        text += "\n" + UIUtils::lanStr("DISCOUNT_ACTIVITY_BUY_PHY_STR");
    }
    const engine::Ref<BuyresMananger> self(this);
    Global::use<DialogManager>().showDialog(
        text,
        [self](MessageResult) {
            if (self) {
                // The request carries neither price nor count, so the figures in the dialog are
                // for display. The stored count waits for the server's report.
                self->send_physical_buy_c2s();
            }
        },
        nullptr);
}

void BuyresMananger::goForStone(bool toShop) {
    // A missing scene manager counts as being outside the main city.
    const bool inCity =
        Global::get<SceneManager>() && Global::get<SceneManager>()->SceneId() == SceneDefine::SCENE_ID_MAINCITY;
    if (!inCity) {
        // Outside the city the trip ends with a tip that names the chosen route, and the windows
        // other than the dialog are left alone.
        Global::use<PopWindowManager>().hide(WndNameDefine::COMMON_DIALOG, {});
        Global::use<FlyWordManager>().showSystemTips(UIUtils::lanStr(
            toShop ? "BUY_LANGUAGE_STONE_GOMAINCITY_TIP_STR" : "BUY_LANGUAGE_STONE_NEWBAR_GOMAINCITY_TIP_STR"));
        return;
    }
    // If the destination is already open, closing the dialog is enough. Going on would close that
    // window with the rest and open it anew.
    if (Global::use<PopWindowManager>().isOpen(toShop ? WndNameDefine::BLACKMARKET_STONESHOP_WND
                                                      : WndNameDefine::NEWBAR_RECYCLE_WND_NAME)) {
        Global::use<PopWindowManager>().hide(WndNameDefine::COMMON_DIALOG, {});
        return;
    }
    // Has to come before the open calls below, or it would close the window they open.
    Global::use<PopWindowManager>().hideAll();
    if (toShop) {
        Global::use<PopWindowManager>().open(WndNameDefine::BLACKMARKET_UIWND_NAME, Args{SHOP_STONE_KEEPER});
    } else {
        Global::use<PopWindowManager>().open(WndNameDefine::NEWBAR_WND_NAME, Args{BAR_SELL_PAGE});
    }
}

// The flag picks the wording alone; the buttons and their routes are the same either way.
void BuyresMananger::openBuyStoneWnd(bool isselfauto) {
    const engine::Ref<BuyresMananger> self(this);
    DialogArgs args;
    args.info = UIUtils::lanStr(isselfauto ? "BUY_LANGUAGE_SHONE_STR" : "BUY_LANGUAGE_SHONE_FORMSERVER_STR");
    args.btnLeftstr = UIUtils::lanStr("BUY_LANGUAGE_SHONE_GO_BLACKMARKET_STR");
    args.btnRightstr = UIUtils::lanStr("BUY_LANGUAGE_SHONE_GO_BAR_STR");
    // Left leads to the market and right to the tavern, matching the button texts set above.
    // goForStone hides the dialog itself on each of its paths.
    args.btnLeftFunc = [self](MessageResult) {
        if (self) {
            self->goForStone(true);
        }
    };
    args.btnRightFunc = [self](MessageResult) {
        if (self) {
            self->goForStone(false);
        }
    };
    // The close button has its own callback and starts neither route.
    args.closeFunc = [](MessageResult) { Global::use<PopWindowManager>().hide(WndNameDefine::COMMON_DIALOG, {}); };
    args.IsShowcloseBtn = true;
    Global::use<DialogManager>().ShowTopDialog(args);
}

// Either wording leads to the same charge window; the flag has no other effect.
void BuyresMananger::openBuyGoldWnd(bool isselfauto) {
    Global::use<DialogManager>().showDialog(
        UIUtils::lanStr(isselfauto ? "BUY_LANGUAGE_GOLD_STR" : "BUY_LANGUAGE_GOLD_FORMSERVER_STR"),
        [](MessageResult) { openChargeWnd(); }, nullptr);
}

void BuyresMananger::openBuyMoneyTipWnd() {
    const engine::Ref<BuyresMananger> self(this);
    Global::use<DialogManager>().showDialog(
        UIUtils::lanStr("BUY_LANGUAGE_MONEY_UNENOUGH_STR"),
        [self](MessageResult) {
            // The dialog is hidden before the money window opens, so it does not stay over it. The
            // true passed on makes that window show its shortage notice.
            Global::use<PopWindowManager>().hide(WndNameDefine::COMMON_DIALOG, {});
            if (self) {
                self->openBuyMoneyWnd(true);
            }
        },
        nullptr);
}

// The flag reaches the window as isunenough: true from the shortage dialog, false when the player
// picks money through onBuyResByType.
void BuyresMananger::openBuyMoneyWnd(bool isauto) {
    Global::use<PopWindowManager>().open(WndNameDefine::BUY_MONEY_WND, Args{isauto});
}

void BuyresMananger::openGetScoreTipWnd(bool isselfauto) {
    Global::use<DialogManager>().showDialog(
        UIUtils::lanStr(isselfauto ? "BUY_LANGUAGE_SCORE_STR" : "BUY_LANGUAGE_SCORE_FORMSERVER_STR"),
        [](MessageResult) { BuyResHooks::call("the tavern's draw page", &BuyResServices::onGoToBarToDraw); }, nullptr);
}

// Types without a case do nothing, so a caller gets no sign that a resource has no prompt.
void BuyresMananger::onBuyResByType(int32_t restype) {
    switch (restype) {
    case R::MONEY:
        openBuyMoneyWnd(false);
        return;
    case R::GOLD:
        openChargeWnd();
        return;
    case R::PHYSICAL:
        // Passing true selects the stamina text without the "<4>" parameter.
        openBuyPhysicalWnd(true);
        return;
    case R::FUSHI:
        openBuyStoneWnd(true);
        return;
    case R::WOOD:
    case R::ROCK:
    case R::IRON:
    case R::GRAIN:
    case R::CRYSTAL:
        // These five share one window, which learns from the argument which resource was asked
        // for.
        Global::use<PopWindowManager>().open(WndNameDefine::RES_USEADD_WND_NAME, Args{restype});
        return;
    case R::ACTION:
    case R::ENERGY:
        // Action and energy open the same window with no argument, so it is not told which of the
        // two ran short.
        Global::use<PopWindowManager>().open(WndNameDefine::CAMP_SUPPLEMENT_WND, Args{});
        return;
    default:
        return;
    }
}

// Handlers.

void BuyresMananger::recv_physical_buy_times_s2c(const qz_net::physical_buy_times_s2c& msg) {
    // The report at login is the count, not a purchase.
    if (m_data.p_physicalBuyTime != -1) {
        widget::playSound(SoundDefine::BUY_SUCCESS);
    }
    // Must follow the test above: storing first would overwrite the -1 and play the purchase sound
    // at login. The message holds the full count, so it replaces the old one and is not added to
    // it.
    m_data.p_physicalBuyTime = msg.buy_times;
}

void BuyresMananger::recv_physical_act_init_s2c(const qz_net::physical_act_init_s2c& msg) {
    // Stores the state without refreshing the main screen's tip, which the reinit and update
    // handlers do.
    m_data.m_phy_act_tag = msg.act_tag;
    m_data.m_phy_act.set(msg.left_sec);
}

void BuyresMananger::recv_physical_act_reinit_s2c(const qz_net::physical_act_reinit_s2c& msg) {
    m_data.m_phy_act_tag = msg.act_tag;
    m_data.m_phy_act.set(msg.left_sec);
    refreshMainTip(MainUIDefine::BUYPHYTIP);
}

void BuyresMananger::recv_physical_act_update_s2c(const qz_net::physical_act_update_s2c& msg) {
    m_data.m_phy_act_tag = msg.act_tag;
    // The tag decides whether the discount applies, while the seconds feed the countdown alone;
    // both are replaced together so they describe the same activity.
    m_data.m_phy_act.set(msg.left_sec);
    refreshMainTip(MainUIDefine::BUYPHYTIP);
}

void BuyresMananger::recv_gold_to_money_init_s2c(const qz_net::gold_to_money_init_s2c& msg) {
    m_data.p_goldBuyTime = msg.buy_times;
}

void BuyresMananger::recv_gold_to_money_update_s2c(const qz_net::gold_to_money_update_s2c& msg) {
    // The count is stored before the redraw because updateUI prices the next exchanges from it.
    // With the window closed, storing is enough: the next opening reads the new value.
    m_data.p_goldBuyTime = msg.buy_times;
    if (m_buymoneyWnd) {
        m_buymoneyWnd->updateUI();
    }
}

// Leaves the exchange count alone, which comes in the update message. The success tip appears even
// with the window closed, but the multiples are then dropped.
void BuyresMananger::recv_gold_to_money_buy_success_s2c(const qz_net::gold_to_money_buy_success_s2c& msg) {
    Global::use<FlyWordManager>().showSystemTips(UIUtils::lanStr("BUY_MONEY_SUCCESS_TIPS_STR"));
    if (m_buymoneyWnd) {
        m_buymoneyWnd->onCrit(msg);
    }
}

void BuyresMananger::recv_gold_to_money_activity_init_s2c(const qz_net::gold_to_money_activity_init_s2c& msg) {
    m_data.m_gold_to_money_act_tag = msg.act_tag;
    m_data.m_gold_to_money_act.set(msg.left_sec);
}

void BuyresMananger::recv_gold_to_money_activity_reinit_s2c(const qz_net::gold_to_money_activity_reinit_s2c& msg) {
    m_data.m_gold_to_money_act_tag = msg.act_tag;
    m_data.m_gold_to_money_act.set(msg.left_sec);
}

void BuyresMananger::recv_gold_to_money_activity_update_s2c(const qz_net::gold_to_money_activity_update_s2c& msg) {
    // The tag has to be stored before the calls below, since updateIsInAct and the main screen's
    // tip source read it back from m_data.
    m_data.m_gold_to_money_act_tag = msg.act_tag;
    m_data.m_gold_to_money_act.set(msg.left_sec);
    PlayerHooks::call("activity dots", &PlayerServices::updateTipVisible, TIP_BUY_MONEY);
    if (m_buymoneyWnd) {
        // Adds or removes the critical notice in an open window without touching the choice or the
        // totals.
        m_buymoneyWnd->updateIsInAct();
    }
    refreshMainTip(MainUIDefine::MONEYCRITTIP);
}

} // namespace kt
