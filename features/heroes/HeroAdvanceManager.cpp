/*
 * Works out what a hero's next advance costs, sends the advance request and passes its result to
 * the open window. A cost goes from hero id to record, then to the table row of the next level,
 * then to the column for the hero's star. An advance is either sent at once without a card or
 * handed to the card window, and the item popup hooks lead back to the same request. Creating the
 * manager also registers the three advance windows and ties each to a window pointer of the
 * manager.
 */
#include "features/heroes/HeroAdvanceManager.h"

#include "core/Global.h"
#include "core/log/LoggerHelper.h"
#include "defs/AttrKeyDefine.h"
#include "defs/HeroAdvanceDefine.h"
#include "defs/ItemAttrKey.h"
#include "defs/ItemDefine.h"
#include "defs/WndNameDefine.h"
#include "features/heroes/HeroAdvanceWnd.h"
#include "features/heroes/HeroInfoManager.h"
#include "features/heroes/HeroOrder.h"
#include "features/heroes/HeroSupport.h"
#include "features/items/ItemManager.h"
#include "features/items/ItemPopupServices.h"
#include "net/NetMsgDispatch.h"
#include "net/NetWorkManager.h"
#include "net/SendRequest.h"
#include "protocol/hero_roster.h"
#include "tables/RowLookup.h"
#include "tables/hero_growth.h"
#include "tables/servant_hero.h"
#include "ui/fly/ErrorTips.h"
#include "ui/windows/PopWindowManager.h"
#include "ui/windows/WindowRegistration.h"

namespace kt {

using W = WndNameDefine;

// Error replies go to the error tips and only a success reaches the manager, so the card window is
// not hidden by this manager when an advance is refused.
HeroAdvancePacket::HeroAdvancePacket(HeroAdvanceManager* mgr) : ManagerPacket(mgr) {
    auto d = QZNetLib::NetMsgDispatch::Instance();
    onErrorTips<qz_net::hero_upgrade_error_s2c>(m_mgr, m_subs);
    m_subs += d->on(m_mgr, &HeroAdvanceManager::recv_hero_upgrade_success_s2c);
}

// A card_slot of 0 stands for an advance without a card, as onAdvanceHero sends it when it finds
// none.
void HeroAdvancePacket::send_hero_upgrade_exe_c2s(int64_t heroid, int32_t card_slot) {
    sendRequest(qz_net::hero_upgrade_exe_c2s(heroid, card_slot), true, heroes_detail::HERO_REQUEST_DROPPED);
}

// The packet receives `this` before the constructor body has run, so its constructor may subscribe
// the pointer but must not rely on the manager's state.
HeroAdvanceManager::HeroAdvanceManager() : m_packet(this) {
    registerHeroAdvanceWindows();
}

// An id without a row is an expected case and gives false. A star equal to the limit is enough.
bool HeroAdvanceManager::getIsCanAdvance(int32_t protoId) {
    const auto* row = Proto::findRow<Proto::servant_hero_proto>(protoId, Proto::mayLack);
    return row && row->star >= HeroAdvanceDefine::HEROCANADVANCESTAR;
}

namespace {

// The cost row of the hero's next advance level and the hero's star; none (logged) without rows.
struct NextCost {
    const Proto::hero_upgrade_cost_protoItem* row = nullptr;
    int32_t star = 0;
};

NextCost nextCost(const World::BaseData& hero) {
    NextCost c;
    // Rows are keyed by the level to be reached: a hero at upgrade level 2 reads row 3. Where the
    // table has no next row, the row stays null and both costs come out as 0.
    const int64_t next = roleAttr(hero, AttrKeyDefine::ATTR_UPGRADE_LEVEL) + 1;
    c.row = Proto::findRow<Proto::hero_upgrade_cost_proto>(next, "the advance costs read as 0");
    c.star = protoStar(hero);
    return c;
}

} // namespace

int32_t HeroAdvanceManager::getCostStone(const World::BaseData& hero) {
    const NextCost c = nextCost(hero);
    if (!c.row) {
        return 0;
    }
    // The column number is one below the star: six stars read stonecost_5, five stars stonecost_4.
    // Any other star costs 0, the same answer as a missing row.
    return c.star == 6 ? c.row->stonecost_5 : c.star == 5 ? c.row->stonecost_4 : 0;
}

int32_t HeroAdvanceManager::getCostHeroNum(const World::BaseData& hero) {
    const NextCost c = nextCost(hero);
    if (!c.row) {
        return 0;
    }
    // Follows the star rule of getCostStone; the two must change together, or the stones and cards
    // shown for one advance would belong to different stars.
    return c.star == 6 ? c.row->cardcost_5 : c.star == 5 ? c.row->cardcost_4 : 0;
}

int32_t HeroAdvanceManager::getCostStoneByHeroId(int64_t heroId) {
    const World::BaseDataPtr hero = Global::use<HeroInfoManager>().getHeroDataById(heroId);
    // An unknown hero also gives 0, so a caller cannot take 0 as proof that the advance is free.
    return hero ? getCostStone(*hero) : 0;
}

int32_t HeroAdvanceManager::getCostHeroNumById(int64_t heroId) {
    const World::BaseDataPtr hero = Global::use<HeroInfoManager>().getHeroDataById(heroId);
    return hero ? getCostHeroNum(*hero) : 0;
}

// Null has two causes: a failed search, which is logged, and a bag without such a card, which is
// not. Of several cards the first one found is returned.
ItemVoPtr HeroAdvanceManager::getAdvanceCard() {
    using Cost = ItemDefine::Item_Cost_DetailType;
    auto found = Global::use<ItemManager>().getItemByKeys(
        {ItemFindCondition{ItemAttrKey::ITEM_ATTR_TYPE, ItemValue(static_cast<int32_t>(ItemDefine::ItemType::COST))},
         ItemFindCondition{ItemAttrKey::ITEM_ATTR_DETAILTYPE, ItemValue(static_cast<int32_t>(Cost::CARD_ADVANCE))}});
    if (!found) {
        LoggerHelper::ErrorF("hero advance: bag search for an advance card: {}", found.error().message);
        return nullptr;
    }
    return found->empty() ? nullptr : found->front();
}

void HeroAdvanceManager::onAdvanceHero(int64_t heroId) {
    ItemVoPtr card = getAdvanceCard();
    // A failed bag search lands here too, so the advance is still requested, with slot 0. With a
    // card in the bag nothing is sent yet: the card window gets the card and the hero id.
    if (!card) {
        send_hero_upgrade_exe_c2s(heroId, 0);
        return;
    }
    Global::use<PopWindowManager>().open(
        W::ITEM_CARD_USE_WND, {static_cast<int32_t>(ItemDefine::ITEM_CARD_FROM_TYPE::ADVANCE), card, heroId});
}

void HeroAdvanceManager::recv_hero_upgrade_success_s2c(const qz_net::hero_upgrade_success_s2c& msg) {
    Global::use<PopWindowManager>().hide(W::ITEM_CARD_USE_WND, {});
    // The reply can arrive after the advance window has closed, and then there is nothing to
    // update.
    if (m_wnd) {
        m_wnd->onUpgradeSuccess(msg.heroid, msg.change_attrs);
    }
}

void registerHeroAdvanceWindows() {
    using Objs = std::vector<engine::GameObject*>;
    // A layout may bring fewer objects than a window expects; a missing one becomes null instead
    // of a read past the end. The callbacks copy this lambda because they are kept after the
    // function returns.
    auto at = [](const Objs& objs, size_t i) { return i < objs.size() ? objs[i] : nullptr; };

    LayoutWindowCalls<HeroAdvanceWnd> advance;
    advance.opened = [at](HeroAdvanceWnd& wnd, const Objs& objs, const Args& list) {
        // The type is checked before the read, so a window opened without a hero record gets null.
        const World::BaseDataPtr hero =
            argIs<World::BaseDataPtr>(list, 0) ? argAt<World::BaseDataPtr>(list, 0) : nullptr;
        wnd.setData(at(objs, 1), at(objs, 2), at(objs, 3), hero);
    };
    registerWindow<HeroAdvanceWnd>(W::HEROADVANCE_WND_NAME, WindowLayer::Wnd, &HeroAdvanceManager::m_wnd,
                                   std::move(advance));

    WindowCalls<HeroAdvancePreWnd> pre;
    pre.opened = [](HeroAdvancePreWnd& wnd, const Args& list) {
        // The second argument is optional: {7} gives 7 and 0, {7, 2} gives 7 and 2.
        wnd.setData(argAt<int32_t>(list, 0, 0), list.size() > 1 ? argAt<int32_t>(list, 1, 0) : 0);
    };
    registerWindow<HeroAdvancePreWnd>(W::HEROADVANCE_PRE_WND_NAME, WindowLayer::Wnd, &HeroAdvanceManager::m_prewnd,
                                      std::move(pre));

    LayoutWindowCalls<HeroAdvanceModelPreWnd> model;
    model.opened = [at](HeroAdvanceModelPreWnd& wnd, const Objs& objs, const Args& list) {
        wnd.setData(at(objs, 1), argAt<int32_t>(list, 0, 0));
    };
    registerWindow<HeroAdvanceModelPreWnd>(W::HERO_ADVANCE_MODELPRE_WND_NAME, WindowLayer::Wnd,
                                           &HeroAdvanceManager::m_modelprewnd, std::move(model));
}

void installHeroAdvanceServices() {
    auto& h = ItemPopupHooks::get();
    h.getCostStoneByHeroId = [](int64_t heroId) { return int64_t{HeroAdvanceManager::getCostStoneByHeroId(heroId)}; };
    h.getCostHeroNum = [](int64_t heroId) { return HeroAdvanceManager::getCostHeroNumById(heroId); };
    // Takes the same path as an advance without a card; only the slot differs.
    h.send_hero_upgrade_exe_c2s = [](int64_t heroId, int32_t slot) {
        Global::use<HeroAdvanceManager>().send_hero_upgrade_exe_c2s(heroId, slot);
    };
}

} // namespace kt
