/*
 * Ties the tavern's messages, data, windows and red dots together. NewBarPacket subscribes the
 * manager's recv_ methods to the server messages and sends the requests. A handler that carries
 * tavern state stores it in m_data first and only then tells the open windows and the tips,
 * because many of those calls pass no values and leave the receiver to read the stored ones.
 * Windows are reached through their slots by interface, so a closed window is simply skipped and
 * misses nothing that m_data holds. Prices, card choice and the source for the hero lists are
 * worked out here as well.
 */
#include "features/recruiting/NewBarManager.h"

#include "core/Global.h"
#include "defs/CreatureDefine.h"
#include "defs/ItemAttrKey.h"
#include "defs/ItemDefine.h"
#include "defs/MainUIDefine.h"
#include "defs/NewBarDefine.h"
#include "defs/WndNameDefine.h"
#include "features/heroes/HeroInfoManager.h"
#include "features/items/ItemServices.h"
#include "features/items/ItemUtil.h"
#include "features/mainui/UICenterManager.h"
#include "features/player/PlayerServices.h"
#include "features/player/TipSources.h"
#include "features/recruiting/NewBarServices.h"
#include "net/NetMsgDispatch.h"
#include "net/NetWorkManager.h"
#include "net/SendRequest.h"
#include "platform/AnalyticsEvents.h"
#include "protocol/hero_discount_shop.h"
#include "protocol/hero_recruit.h"
#include "tables/RowLookup.h"
#include "tables/servant_hero.h"
#include "tables/tavern.h"
#include "ui/fly/ErrorTips.h"
#include "ui/fly/FlyWordManager.h"
#include "ui/utils/UIUtils.h"
#include "ui/windows/PopWindowManager.h"

#include <cmath>

namespace kt {

namespace {

constexpr int32_t TAVERN_LOCATION = 0;

// The open window of a slot as the interface of its name; none when closed.
template <class Calls> Calls* barCalls(const engine::Ref<NewBarWindow>& wnd) {
    // dynamic_cast turns a null pointer into null, and does the same for a window that does not
    // implement Calls. Callers therefore need one test for both cases.
    return dynamic_cast<Calls*>(wnd.get());
}

} // namespace

// ---------------------------------------------------------------- requests

NewBarPacket::NewBarPacket(NewBarManager* mgr) : ManagerPacket(mgr) {
    auto d = QZNetLib::NetMsgDispatch::Instance();
    // The two error messages share this one registration and have no recv_ method of their own.
    onErrorTips<qz_net::recruit_error_s2c, qz_net::hero_discount_error_s2c>(m_mgr, m_subs);
    m_subs += d->on(m_mgr, &M::recv_recruit_success_s2c);
    m_subs += d->on(m_mgr, &M::recv_recruit_init_s2c);
    m_subs += d->on(m_mgr, &M::recv_recruit_free_update_s2c);
    m_subs += d->on(m_mgr, &M::recv_recruit_add_collect_protoids_s2c);
    m_subs += d->on(m_mgr, &M::recv_recruit_delete_prompt_star_s2c);
    m_subs += d->on(m_mgr, &M::recv_recruit_sell_success_s2c);
    m_subs += d->on(m_mgr, &M::recv_recruit_update_first_cost_draw_s2c);
    m_subs += d->on(m_mgr, &M::recv_recruit_limit_act_init_s2c);
    m_subs += d->on(m_mgr, &M::recv_recruit_limit_act_update_s2c);
    m_subs += d->on(m_mgr, &M::recv_hero_discount_init_s2c);
    m_subs += d->on(m_mgr, &M::recv_hero_discount_update_s2c);
    m_subs += d->on(m_mgr, &M::recv_hero_discount_buy_success_s2c);
    m_subs += d->on(m_mgr, &M::recv_hero_discount_act_tag_init_s2c);
    m_subs += d->on(m_mgr, &M::recv_hero_discount_act_tag_update_s2c);
    m_subs += d->on(m_mgr, &M::recv_recruit_free_10_draw_init_s2c);
    m_subs += d->on(m_mgr, &M::recv_recruit_free_10_draw_reinit_s2c);
    m_subs += d->on(m_mgr, &M::recv_recruit_free_10_draw_update_s2c);
    m_subs += d->on(m_mgr, &M::recv_recruit_free_10_draw_update_left_times_s2c);
    m_subs += d->on(m_mgr, &M::recv_recruit_get_horse_by_card_success_s2c);
    m_subs += d->on(m_mgr, &M::recv_recruit_get_hero_by_card_success_s2c);
}

// The parameters have the narrow types the request is built with; the manager's method of the same
// name does the narrowing from int32_t.
void NewBarPacket::send_recruit_draw_c2s(uint8_t type, int16_t times, int32_t cardSlot) {
    sendRequest(qz_net::recruit_draw_c2s(type, times, cardSlot), true);
}

void NewBarPacket::send_recruit_sell_hero_c2s(const std::vector<int64_t>& heroids) {
    sendRequest(qz_net::recruit_sell_hero_c2s(heroids), true);
}

void NewBarPacket::send_recruit_check_collect_c2s() {
    sendRequest(qz_net::recruit_check_collect_c2s{}, false);
}

void NewBarPacket::send_hero_discount_buy_c2s(uint8_t num, int32_t protoid) {
    sendRequest(qz_net::hero_discount_buy_c2s(num, protoid), true);
}

void NewBarPacket::send_recruit_get_horse_by_card_c2s(int32_t protoid, int32_t cardSlot) {
    sendRequest(qz_net::recruit_get_horse_by_card_c2s(protoid, cardSlot), true);
}

void NewBarPacket::send_recruit_get_hero_by_card_c2s(int32_t protoid, int32_t cardSlot) {
    sendRequest(qz_net::recruit_get_hero_by_card_c2s(protoid, cardSlot), true);
}

// ---------------------------------------------------------------- the manager

NewBarManager::NewBarManager() : m_packet(this) {
    registerNewBarWindows();
    // The tips are functions that compute their answer when called, so they follow m_data without
    // being pushed a value. They capture `this`, so the registrations held in m_tips must not
    // outlive the manager.
    m_tips += TipSources::add(MainUIDefine::NEWBARTITLE, [this] { return getTipVisible(); });
    m_tips += TipSources::add(MainUIDefine::NEWBARACTIVITY,
                              [this] { return getIsInActivity() || getIsInFree10DrawActivity(); });
}

// Sends the draw at once, unless it is a ten-draw for which the player holds a fitting card; then
// the card window opens instead. A single draw or a normal ten-draw goes straight out, since
// getCard finds cards for the luxury type alone.
void NewBarManager::onRecruitDraw(int32_t type, int32_t times) {
    if (times == 10) {
        // While the free ten-draw activity runs and the count for this type stands at 0, the draw
        // counts as free and no card is offered for it.
        const bool freeTen = m_data.getIsInFree10DrawActivity() && m_data.getFree10DrawLeftTimes(type) == 0;
        if (!freeTen) {
            if (ItemVoPtr card = getCard(type)) {
                Global::use<PopWindowManager>().open(
                    WndNameDefine::ITEM_CARD_USE_WND,
                    {static_cast<int32_t>(ItemDefine::ITEM_CARD_FROM_TYPE::BAR), card, type});
                // Nothing has been sent at this point: the draw request waits for a later call of
                // send_recruit_draw_c2s.
                return;
            }
        }
    }
    // Slot 0 goes out where no card was picked.
    send_recruit_draw_c2s(type, times, 0);
}

void NewBarManager::send_recruit_draw_c2s(int32_t type, int32_t times, int32_t cardSlot) {
    // The casts keep only the low 8 bits of the type and the low 16 of the count, so callers must
    // stay within those ranges: a type of 257 would go out as 1.
    m_packet.send_recruit_draw_c2s(static_cast<uint8_t>(type), static_cast<int16_t>(times), cardSlot);
}

// Gives the first luxury half-price ten-draw card in the bag, or null when there is none or the
// type is not luxury. Callers must test the result.
ItemVoPtr NewBarManager::getCard(int32_t type) const {
    if (type != DRAW_LUXURY) {
        return nullptr;
    }
    ItemList cards =
        ItemUtil::bagByKeys({{ItemAttrKey::ITEM_ATTR_TYPE, static_cast<int32_t>(ItemDefine::ItemType::COST)},
                             {ItemAttrKey::ITEM_ATTR_DETAILTYPE,
                              static_cast<int32_t>(ItemDefine::Item_Cost_DetailType::CARD_LUXURY_TEN_HALF_PRICE)}});
    return cards.empty() ? nullptr : cards.front();
}

// The discount is in thousandths and 1000 means full price, which is also the fallback. A base of
// 2500 with a discount of 800 costs 2000. Without a price row the cost is 0, so a 0 here does not
// prove that a draw is free.
int32_t NewBarManager::getTenDrawCost(int32_t type) const {
    const auto* row = Proto::findRow<Proto::bar_draw_proto>(type, "the ten-draw costs 0");
    if (!row) {
        return 0;
    }
    // The base follows the limited activity's countdown at the moment of the call, so the price
    // can change between two calls without any message in between.
    const int32_t base = m_data.getIsInActivity() ? row->activity_price : row->ten_cost;
    const int32_t discount = NewBarHooks::callOr("score table", &NewBarServices::getTenRecruitDisCount, 1000, type);
    // Single precision, as the price list was made: 1999 x 0.9 gives 1799.1, floored to 1799.
    const float cost = static_cast<float>(base) * (static_cast<float>(discount) / 1000.0f);
    if (!std::isfinite(cost)) {
        return 0;
    }
    const float floored = std::floor(cost);
    // Converting a float outside the int32_t range is undefined, hence the clamps. 2147483647 has
    // no exact float and the literal becomes 2147483648; the next float below it is 2147483520,
    // which still fits, so `>=` catches exactly the values that are too large.
    if (floored >= 2147483647.0f) {
        return INT32_MAX;
    }
    if (floored <= -2147483648.0f) {
        return INT32_MIN;
    }
    return static_cast<int32_t>(floored);
}

bool NewBarManager::getIsFree10DrawCheck() const {
    // Outside the activity the answer is true whatever the flag says; only while it runs does the
    // stored flag count. Activity on and flag false is the one case that gives false.
    return !m_data.getIsInFree10DrawActivity() || m_data.getIsFree10DrawCheck();
}

void NewBarManager::setFree10DrawCheck(bool check) {
    // The flag is stored before the activity hub is told, so a hub that looks at the tip at once
    // sees the new value.
    m_data.setFree10DrawCheck(check);
    NewBarHooks::call("activity hub", &NewBarServices::activityUpdateTipVisible, FREETENDRAW_TIP);
}

void NewBarManager::send_send_hero_discount_buy_c2s(int32_t num, int32_t protoid) {
    // The slot number is cut to 8 bits, so it must lie between 0 and 255.
    m_packet.send_hero_discount_buy_c2s(static_cast<uint8_t>(num), protoid);
}

void NewBarManager::send_recruit_sell_hero_c2s(const std::vector<int64_t>& heroids) {
    m_packet.send_recruit_sell_hero_c2s(heroids);
}

void NewBarManager::OnSellRideSuccess() {
    if (auto* w = barCalls<RecycleWndCalls>(m_recyclewnd)) {
        w->OnSellRideSuccess();
    }
}

void NewBarManager::send_recruit_get_hero_by_card_c2s(int32_t protoid, int32_t cardSlot) {
    m_packet.send_recruit_get_hero_by_card_c2s(protoid, cardSlot);
}

void NewBarManager::send_recruit_get_horse_by_card_c2s(int32_t protoid, int32_t cardSlot) {
    m_packet.send_recruit_get_horse_by_card_c2s(protoid, cardSlot);
}

void NewBarManager::send_recruit_check_collect_c2s() {
    m_packet.send_recruit_check_collect_c2s();
}

int32_t NewBarManager::GetCollectTotalNum() const {
    int32_t n = 0;
    // Counts shown heroes by walking the whole table on every call; mounts are left out. Nothing
    // is cached, so a caller that needs the number repeatedly should keep it.
    Proto::servant_hero_proto::Instance().ListItem([&](const Proto::servant_hero_protoItem& r) {
        if (r.isshow == 1 && r.herotype == CreatureDefine::HEROTYPE_HERO) {
            ++n;
        }
    });
    return n;
}

// The roster is fetched once, here, while the two functions ask for the current state at each
// call. They capture nothing, so the source does not depend on the manager's lifetime. When the
// line-up question falls back to false, lined-up heroes are no longer filtered out by it.
HeroListSource NewBarManager::heroListSource() {
    HeroListSource src;
    src.roster = Global::use<HeroInfoManager>().getAllHeroData();
    src.inLineUp = [](int64_t id) { return ItemHooks::callOr("line-up", &ItemServices::isInBattleRole, false, id); };
    src.hadBoughtAttr = [](int64_t id) { return Global::use<HeroInfoManager>().checkHeroHadBoughtAttr(id); };
    return src;
}

// ---------------------------------------------------------------- red dots

bool NewBarManager::getIsHaveFreeChance() const {
    // Comparing with 0 is enough because a countdown never reads negative. One type is sufficient:
    // normal at 300 seconds and luxury at 0 gives true.
    return m_data.GetfreeTime(DRAW_NORMAL) == 0 || m_data.GetfreeTime(DRAW_LUXURY) == 0;
}

bool NewBarManager::getIsHaveDiscountHero() const {
    for (const NewBarDiscount& d : m_data.getDiscountData()) {
        if (d.left_count >= 1) {
            return true;
        }
    }
    return false;
}

bool NewBarManager::getTipVisible() const {
    // The stored data is asked first; the call to the activity hub is made only when none of it
    // already lights the dot.
    return getIsHaveFreeChance() || m_data.GetIsHaveNewHero() || getIsHaveDiscountHero() ||
           NewBarHooks::callOr("activity hub", &NewBarServices::getScoreTableTipsVisible, false);
}

// The tavern's state shows in three places outside its windows: two main-screen entries and the
// city building. They are refreshed together so that they do not disagree.
void NewBarManager::refreshMainAndCity() {
    Global::use<UICenterManager>().UpdataTips(std::string(MainUIDefine::NEWBARTITLE), false);
    Global::use<UICenterManager>().UpdataTips(std::string(MainUIDefine::NEWBARACTIVITY), false);
    PlayerHooks::call("city buildings", &PlayerServices::updateBuildingTipVisibleByBuildingType, TAVERN_BUILDING,
                      TAVERN_LOCATION);
}

// The kind is passed on to the open windows only. The main screen and the city are refreshed for
// every kind, also when no tavern window is open.
void NewBarManager::updateTipVisible(Tip kind) {
    if (auto* w = barCalls<TavernWndCalls>(m_wnd)) {
        w->updateTipVisible(kind);
    }
    if (auto* w = barCalls<DiscountWndCalls>(m_discountwnd)) {
        w->updateTipVisible(kind);
    }
    refreshMainAndCity();
}

void NewBarManager::onScoreTableDrawStateChange() {
    updateTipVisible(static_cast<Tip>(NewBarDefine::NewBarTipUpdateType::SCORE_TABLE_DISCOUNT));
    // A non-null w proves that m_wnd is filled, so hasSetUp() may be called on it. A window that
    // has not been set up yet is left alone.
    if (auto* w = barCalls<TavernWndCalls>(m_wnd); w && m_wnd->hasSetUp()) {
        w->updateActivityStateChange();
    }
}

void NewBarManager::onBackShowTitle() {
    // Only one window gets its title back: the discount window when it is open, otherwise the
    // tavern window.
    if (auto* d = barCalls<DiscountWndCalls>(m_discountwnd)) {
        d->setTitleShow(true);
    } else if (auto* w = barCalls<TavernWndCalls>(m_wnd)) {
        w->setTitleShow(true);
    }
}

// Hides or shows the windows without closing them. Their slots stay filled, so handlers still
// reach a hidden window and it stays up to date.
void NewBarManager::setOtherWndForShow(bool show) {
    if (m_recruitwnd) {
        m_recruitwnd->gameObject()->SetActive(show);
    }
    if (m_discountwnd) {
        m_discountwnd->gameObject()->SetActive(show);
    }
}

std::string NewBarManager::rewardText(const std::vector<qz_net::rw>& rewards) {
    std::string text;
    for (const qz_net::rw& r : rewards) {
        text += ItemUtil::getItemName(r.protoid);
        // Entries follow each other without a separator: 20 of an item with id 5 named Gold give
        // "Gold<5>20". An empty list gives an empty text.
        text += "<" + std::to_string(r.protoid) + ">" + std::to_string(r.count);
    }
    return text;
}

// ---------------------------------------------------------------- handlers

using T = NewBarDefine::NewBarTipUpdateType;

void NewBarManager::recv_recruit_success_s2c(const qz_net::recruit_success_s2c& msg) {
    // The window takes its arguments by position: ids, draw type, card marker. onCardExchanged
    // opens the same window and must keep the same order.
    Global::use<PopWindowManager>().open(
        WndNameDefine::NEWBAR_RECRUIT_SUCCESS_WND_NAME,
        {msg.protoids, static_cast<int32_t>(msg.type), static_cast<int32_t>(msg.use_card)});
    Global::use<PopWindowManager>().hide(WndNameDefine::ITEM_CARD_USE_WND, {});
    // The analytics event depends on the number of results alone, so ten-draws of either type
    // count, paid or not.
    if (msg.protoids.size() == 10) {
        FireBaseUtils::draw_10();
    }
}

void NewBarManager::recv_recruit_init_s2c(const qz_net::recruit_init_s2c& msg) {
    // The init handlers only store. Refreshing windows and tips is left to the update messages.
    m_data.InitData(msg);
}

void NewBarManager::recv_recruit_free_update_s2c(const qz_net::recruit_free_update_s2c& msg) {
    m_data.UpdateLeftTime(msg.type, msg.left_sec);
    if (auto* w = barCalls<RecruitWndCalls>(m_recruitwnd)) {
        // The window is given only the type and has to read the seconds from m_data, so
        // UpdateLeftTime must run first.
        w->OnFreetimeUpdate(msg.type);
    }
    updateTipVisible(static_cast<Tip>(T::FREE_RECRUIT));
}

void NewBarManager::recv_recruit_add_collect_protoids_s2c(const qz_net::recruit_add_collect_protoids_s2c& msg) {
    m_data.AddNewProto(msg);
    updateTipVisible(static_cast<Tip>(T::NEW_HERO));
}

void NewBarManager::recv_recruit_delete_prompt_star_s2c(const qz_net::recruit_delete_prompt_star_s2c& msg) {
    // Despite its name the message carries prototype ids, not stars. Removing them can put the
    // new-hero dot out, so the same tip kind is sent as when heroes are added.
    m_data.DeletePromptProtos(msg.protoids);
    updateTipVisible(static_cast<Tip>(T::NEW_HERO));
}

void NewBarManager::recv_recruit_sell_success_s2c(const qz_net::recruit_sell_success_s2c& msg) {
    if (auto* w = barCalls<RecycleWndCalls>(m_recyclewnd)) {
        w->OnSellSuccess();
    }
    // The income is announced even when the recycle window has been closed in the meantime.
    Global::use<FlyWordManager>().showSystemTips(
        UIUtils::lanStr("NEW_BAR_SELL_SUCCESS_TIP_STR", {rewardText(msg.income)}));
}

void NewBarManager::recv_recruit_update_first_cost_draw_s2c(const qz_net::recruit_update_first_cost_draw_s2c& msg) {
    m_data.UpdateFirstCostDraw(msg.type, msg.cost_draw_tag);
    if (auto* w = barCalls<RecruitWndCalls>(m_recruitwnd)) {
        // No tip is refreshed here, because getTipVisible does not read the first-draw tag.
        w->UpdateFirstCostDraw(msg.type, msg.cost_draw_tag);
    }
}

void NewBarManager::recv_recruit_limit_act_init_s2c(const qz_net::recruit_limit_act_init_s2c& msg) {
    m_data.initActData(msg);
}

void NewBarManager::recv_recruit_limit_act_update_s2c(const qz_net::recruit_limit_act_update_s2c& msg) {
    m_data.updateActData(msg);
    if (auto* w = barCalls<TavernWndCalls>(m_wnd)) {
        w->updateActivityStateChange();
    }
    if (auto* w = barCalls<RecruitWndCalls>(m_recruitwnd)) {
        w->onActivityStateChange();
    }
    // The title entry is left out, as getTipVisible reads nothing of the limited activity; the
    // activity entry does, through getIsInActivity.
    Global::use<UICenterManager>().UpdataTips(std::string(MainUIDefine::NEWBARACTIVITY), false);
    PlayerHooks::call("city buildings", &PlayerServices::updateBuildingTipVisibleByBuildingType, TAVERN_BUILDING,
                      TAVERN_LOCATION);
}

void NewBarManager::recv_hero_discount_init_s2c(const qz_net::hero_discount_init_s2c& msg) {
    m_data.initDiscountData(msg);
}

void NewBarManager::recv_hero_discount_update_s2c(const qz_net::hero_discount_update_s2c& msg) {
    m_data.updateDiscountData(msg);
    if (auto* w = barCalls<DiscountWndCalls>(m_discountwnd)) {
        // initHero takes no arguments, so the new offers must already be in m_data.
        w->initHero();
    }
    updateTipVisible(static_cast<Tip>(T::HAVE_DISCOUNT));
}

// The message changes nothing here: the purchases left are replaced when the next offer list
// arrives.
void NewBarManager::recv_hero_discount_buy_success_s2c(const qz_net::hero_discount_buy_success_s2c&) {}

void NewBarManager::recv_hero_discount_act_tag_init_s2c(const qz_net::hero_discount_act_tag_init_s2c& msg) {
    m_data.initDiscountActData(msg);
}

void NewBarManager::recv_hero_discount_act_tag_update_s2c(const qz_net::hero_discount_act_tag_update_s2c& msg) {
    m_data.updateDiscountActData(msg);
    NewBarHooks::call("activity hub", &NewBarServices::activityUpdateTipVisible, DRAWREWARD_TIP);
}

void NewBarManager::recv_recruit_free_10_draw_init_s2c(const qz_net::recruit_free_10_draw_init_s2c& msg) {
    m_data.initFree10DrawDatas(msg);
}

void NewBarManager::recv_recruit_free_10_draw_reinit_s2c(const qz_net::recruit_free_10_draw_reinit_s2c& msg) {
    m_data.reinitFree10DrawDatas(msg);
    if (auto* w = barCalls<TavernWndCalls>(m_wnd)) {
        w->updateActivityStateChange();
    }
}

void NewBarManager::recv_recruit_free_10_draw_update_s2c(const qz_net::recruit_free_10_draw_update_s2c& msg) {
    m_data.updateFree10DrawDatas(msg);
    if (auto* w = barCalls<RecruitWndCalls>(m_recruitwnd)) {
        // The message brings the counts of both draw types, so both displays are renewed.
        w->UpdateFree10Draw(DRAW_NORMAL);
        w->UpdateFree10Draw(DRAW_LUXURY);
    }
    if (auto* w = barCalls<TavernWndCalls>(m_wnd)) {
        w->updateActivityStateChange();
    }
    // The activity entry on the main screen depends on the tag just stored, so it has to be asked
    // again.
    updateTipVisible(static_cast<Tip>(T::HAVE_FREEDRAWACTIVITY));
}

void NewBarManager::recv_recruit_free_10_draw_update_left_times_s2c(
    const qz_net::recruit_free_10_draw_update_left_times_s2c& msg) {
    // Only one type's count changes. The tip sources registered in the constructor read the
    // activity's tag and not its counts, so no refresh follows.
    m_data.updatefree10drawlefttimes(msg.type, msg.left_times);
    if (auto* w = barCalls<RecruitWndCalls>(m_recruitwnd)) {
        w->UpdateFree10Draw(msg.type);
    }
}

void NewBarManager::onCardExchanged(int32_t protoid) {
    // Hiding comes before opening; the other way round, the result window could be hidden along
    // with the rest.
    Global::use<PopWindowManager>().hideAllWithOutUIWnd();
    // An exchange is shown like a draw with a single result. The type is luxury for mounts and
    // heroes alike, and CARD_EXCHANGE_MARKER takes the place of the use_card value, which lets the
    // window tell the two apart.
    Global::use<PopWindowManager>().open(WndNameDefine::NEWBAR_RECRUIT_SUCCESS_WND_NAME,
                                         {std::vector<int32_t>{protoid}, DRAW_LUXURY, CARD_EXCHANGE_MARKER});
}

void NewBarManager::recv_recruit_get_horse_by_card_success_s2c(
    const qz_net::recruit_get_horse_by_card_success_s2c& msg) {
    onCardExchanged(msg.protoid);
}

void NewBarManager::recv_recruit_get_hero_by_card_success_s2c(const qz_net::recruit_get_hero_by_card_success_s2c& msg) {
    onCardExchanged(msg.protoid);
}

} // namespace kt
