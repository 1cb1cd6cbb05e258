/*
 * Runs the dialog that confirms the purchase of one shop goods entry. Opening it calls setData,
 * which stores the arguments, looks up the widgets on the first run, works out what the goods give
 * and cost through buyGoodsTerms, and fills the item panel and the price line. A watch on the
 * price's resource then recolours the price when the player's holding changes. The Buy button
 * branches on the shop kind: it sends a request, hands over to the market manager's card check, or
 * opens the count window, whose callback closes both windows before it sends the request.
 */
#include "features/shops/BlackBuyWnd.h"

#include "core/Global.h"
#include "core/log/LoggerHelper.h"
#include "defs/AttrKeyDefine.h"
#include "defs/ItemAttrKey.h"
#include "defs/OutPostDefine.h"
#include "defs/ResourceTypeDefine.h"
#include "defs/WndNameDefine.h"
#include "engine/GameObject.h"
#include "engine/Instantiate.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "features/arena/ArenaManager.h"
#include "features/city/SlgEffectManager.h"
#include "features/dungeon/DunGeonManager.h"
#include "features/items/ItemInfoPanel.h"
#include "features/items/ItemTipWidgets.h"
#include "features/items/ItemVo.h"
#include "features/league/LeagueMallData.h"
#include "features/league/LeagueMallManager.h"
#include "features/player/MainCharManager.h"
#include "features/shops/BlackMarketManager.h"
#include "features/shops/BuyGoodsCount.h"
#include "features/shops/ShopSupport.h"
#include "features/shops/ShopWidgets.h"
#include "tables/RowLookup.h"
#include "tables/arena.h"
#include "tables/charge_gift.h"
#include "tables/market_shop.h"
#include "tables/shop_stamina.h"
#include "tables/soul.h"
#include "ui/fly/FlyWordManager.h"
#include "ui/text/ResourceTip.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/utils/WidgetEvents.h"
#include "ui/windows/CloseButton.h"
#include "ui/windows/PopWindowManager.h"
#include "ui/windows/UIServices.h"

#include <algorithm>

namespace kt {

namespace {

using engine::GameObject;
using K = BuyGoodsKind;
using BuyType = OutPostDefine::BUY_TIMES_TYPE;

// The first goods and the first cost of a league goods object, of any of the four shops.
template <class Vo> std::optional<BuyGoodsTerms> leagueTerms(const std::any& goods) {
    // The pointer form of any_cast gives null for an empty any or another stored type instead of
    // throwing, so a wrong argument ends in the log line below. The second test catches a
    // shared_ptr of the right type that points to nothing.
    const auto* vo = std::any_cast<std::shared_ptr<Vo>>(&goods);
    if (!vo || !*vo) {
        LoggerHelper::Error("buy dialog: league goods opened without their goods object; nothing is shown");
        return std::nullopt;
    }
    // An empty goods or cost list is not a failure: the fields it would fill stay 0.
    BuyGoodsTerms t;
    if (!(*vo)->p_goods.empty()) {
        t.protoId = (*vo)->p_goods.front().protoid;
        t.count = (*vo)->p_goods.front().count;
    }
    if (!(*vo)->p_cost_res.empty()) {
        t.priceType = (*vo)->p_cost_res.front().protoid;
        t.price = (*vo)->p_cost_res.front().count;
    }
    return t;
}

// Reads the holding under the attribute key that getTabType gives for the resource. setData maps
// the watched key the same way, and the two must agree or the price would be recoloured for
// changes of another resource. Without a main character manager the holding counts as 0.
int64_t balanceOf(int32_t resType) {
    return Global::get<MainCharManager>()
               ? Global::use<MainCharManager>().getAttrValueInt64(ResourceTypeDefine::getTabType(resType))
               : 0;
}

} // namespace

// The table-backed kinds copy item, count, price resource and price from their own row types,
// whose column names differ. The league kinds read the goods object and leave goodsId unused, and
// boughtTimes matters for RES alone.
std::optional<BuyGoodsTerms> buyGoodsTerms(int32_t kind, int32_t goodsId, const std::any& goods, int32_t boughtTimes) {
    switch (kind) {
    case K::SUNDRY:
        if (const auto* r = Proto::findRow<Proto::sundry_mall_goods_proto>(goodsId, "the buy dialog shows nothing")) {
            return BuyGoodsTerms{r->protoId, r->count, r->needres_type, r->needres_count};
        }
        return std::nullopt;
    case K::ARENA:
        if (const auto* r = Proto::findRow<Proto::arena_mall_proto>(goodsId, "the buy dialog shows nothing")) {
            return BuyGoodsTerms{r->protoId, r->count, r->pricetype, r->pricenum};
        }
        return std::nullopt;
    case K::LIMIT:
        if (const auto* r =
                Proto::findRow<Proto::limit_merchant_goods_proto>(goodsId, "the buy dialog shows nothing")) {
            return BuyGoodsTerms{r->goods_id, r->goods_num, r->price_type, r->price_now};
        }
        return std::nullopt;
    case K::SOUL:
        if (const auto* r = Proto::findRow<Proto::soul_clip_shop_proto>(goodsId, "the buy dialog shows nothing")) {
            // The item id is read from index 0 and the count from index 1, so a shorter list is
            // refused before either is touched. The price resource does not come from the row; it
            // is fixed to SOUL.
            if (r->woods.size() < 2) {
                LoggerHelper::ErrorF("buy dialog: soul_clip_shop_proto row {} names no goods and count", goodsId);
                return std::nullopt;
            }
            return BuyGoodsTerms{r->woods[0], r->woods[1], ResourceTypeDefine::SOUL, r->cost};
        }
        return std::nullopt;
    case K::SLG:
        if (const auto* r = Proto::findRow<Proto::slg_mall_proto>(goodsId, "the buy dialog shows nothing")) {
            return BuyGoodsTerms{r->protoId, r->count, r->price_type, r->price_count};
        }
        return std::nullopt;
    case K::RES:
        if (const auto* r = Proto::findRow<Proto::bm_res_mall_goods_proto>(goodsId, "the buy dialog shows nothing")) {
            // This test has to come before step: for an empty list size() - 1 would wrap to the
            // largest size_t and the index would run past the end.
            if (r->item_count.empty() || r->need_rescount.empty()) {
                LoggerHelper::ErrorF("buy dialog: bm_res_mall_goods_proto row {} has no purchase steps", goodsId);
                return std::nullopt;
            }
            // Past the last step the next purchase is priced as the last one.
            const auto step = [&](const auto& list) {
                // With a list of {5, 10, 20}, a boughtTimes of 0 picks 5, 2 picks 20, and 7 is cut
                // to index 2 and picks 20 again. A negative value is raised to 0 before the cast
                // to unsigned. Each list is clamped by its own length, so counts and prices may
                // differ in length.
                const size_t i = std::min(static_cast<size_t>(std::max(boughtTimes, 0)), list.size() - 1);
                return list[i];
            };
            return BuyGoodsTerms{r->protoId, step(r->item_count), r->need_restype, step(r->need_rescount)};
        }
        return std::nullopt;
    case K::LEAGUE_NORMAL:
        return leagueTerms<LeagueNormalMallVo>(goods);
    case K::LEAGUE_PERSONAL:
        return leagueTerms<LeaguePersonalMallVo>(goods);
    case K::LEAGUE_FORCE:
        return leagueTerms<LeagueForceMallVo>(goods);
    case K::LEAGUE_MAINLAND:
        return leagueTerms<LeagueMainLandMallVo>(goods);
    default:
        return std::nullopt;
    }
}

void BlackBuyWnd::setData(GameObject* iteminfoGo, GameObject* itemcellgo, int32_t goodsId, int32_t type,
                          std::any paramadata) {
    if (is_havedata) {
        // A second opening while shown keeps the first goods.
        return;
    }
    m_iteminfoGo = iteminfoGo;
    m_itemcellGo = itemcellgo;
    m_goodsId = goodsId;
    m_shoptype = type;
    // The goods object is stored before buyGoodsTerms runs because that call reads m_paramdata;
    // onClickBuy reads it again for the normal league shop.
    m_paramdata = std::move(paramadata);
    is_havedata = true;
    // The template objects must already be stored here, since initScript clones m_iteminfoGo and
    // hands m_itemcellGo to the clone. The flag keeps the clone and the click handlers to a single
    // run.
    if (!is_init) {
        initScript();
    }
    const int32_t bought = type == K::RES ? Global::use<BlackMarketManager>().getResBoughtTimes(goodsId) : 0;
    m_terms = buyGoodsTerms(type, goodsId, m_paramdata, bought);
    // The item object is created even without terms, so the panel receives an empty item and not
    // null. After a failed initDataByProtoId it is replaced, so that no partly filled item is
    // shown.
    m_itemdata = std::make_shared<ItemVo>();
    if (m_terms && !m_itemdata->initDataByProtoId(m_terms->protoId, m_terms->count, 0)) {
        LoggerHelper::ErrorF("buy dialog: item {} is unknown; an empty item is shown", m_terms->protoId);
        m_itemdata = std::make_shared<ItemVo>();
    }
    if (m_baseiteminfo) {
        m_baseiteminfo->setData(m_itemdata);
    }
    initBottom();
    // Without terms there is no price resource to follow, so no watch is started.
    if (m_terms) {
        m_listenKey = ResourceTypeDefine::getTabType(m_terms->priceType);
        watchMainChar(m_priceWatch, m_listenKey, World::AttrListener::of(this, &BlackBuyWnd::onPriceChange));
    }
}

void BlackBuyWnd::initScript() {
    is_init = true;
    GameObject* root = gameObject();
    m_closeBtn = widget::childAt(root, "closeBtn");
    m_titleLb = widget::labelAt(root, "titleLb");
    m_infoform = widget::childAt(root, "infoform");
    m_buySp = widget::spriteAt(root, "bottom/buySp");
    m_buyLb = widget::labelAt(root, "bottom/buyLb");
    m_buyBtn = widget::childAt(root, "buyBtn");
    m_buyBtnLb = widget::labelAt(root, "buyBtn/btnLb");
    if (m_infoform && m_iteminfoGo) {
        // The clone is parented under infoform, then activated and moved to the parent's origin.
        // It gets its item cell template here, before setData fills it with the item.
        GameObject* panel = engine::Instantiate(m_iteminfoGo.get(), m_infoform.get());
        panel->SetActive(true);
        panel->transform()->setLocalPosition(engine::Vector3::zero());
        auto* info = panel->GetOrAddComponent<ItemBaseInfoPanel>();
        info->setItemCellGo(m_itemcellGo.get());
        m_baseiteminfo = info;
    }
    if (m_buySp) {
        m_buyresTip = m_buySp->gameObject()->GetOrAddComponent<BaseResTips>();
    }
    closeOnRelease(m_closeBtn.get(), NAME, CloseSound::Back);
    if (m_buyBtn) {
        widget::onClick(m_buyBtn.get(), this, [](BlackBuyWnd& s) { s.onClickBuy(); });
    }
    widget::setText(m_buyBtnLb, UIUtils::lanStr("Common_Buy_Str"));
    widget::setText(m_titleLb, UIUtils::lanStr("GUILD_LANGUAGE_TRANSFORM_TITLE_STR"));
}

void BlackBuyWnd::initBottom() {
    // Without terms the price text stays as the layout has it and only its colour is set; 0
    // against 0 counts as affordable.
    if (!m_terms) {
        updateIsPriceEnough();
        return;
    }
    if (m_buyresTip) {
        m_buyresTip->setProtoId(m_terms->priceType, ITEM_TIP_OFFSET_Y, true);
    }
    widget::setText(m_buyLb, m_shoptype == K::SLG ? UIUtils::getBigNumFormatByType(m_terms->priceType, m_terms->price)
                                                  : std::to_string(m_terms->price));
    // m_price serves the kinds that pass a price to the count window: SOUL, SLG and LEAGUE_NORMAL.
    // The >= test also takes in the other league kinds, whose requests do not use it.
    if (m_shoptype == K::SOUL || m_shoptype == K::SLG || m_shoptype >= K::LEAGUE_NORMAL) {
        m_price = m_terms->price;
    }
    if (m_buySp && m_buyLb) {
        // The text was changed just above, so it is laid out again before printedWidth is read; a
        // stale width would misplace the icon and the price.
        m_buyLb->processText();
        const int32_t sw = m_buySp->width();
        const int32_t lw = m_buyLb->printedWidth();
        // Places icon and price as one group, shifted 8 units to the left. With sw 40 and lw 60
        // the icon goes to -100 / 2 + 20 - 8 = -38 and the label to -38 + 20 = -18. The divisions
        // are integer ones, so odd widths drop the half unit.
        const int32_t spx = (-(sw + lw)) / 2 + sw / 2 - 8;
        auto* st = m_buySp->gameObject()->transform();
        auto* lt = m_buyLb->gameObject()->transform();
        st->setLocalPosition(engine::Vector3(static_cast<float>(spx), st->localPosition().y, st->localPosition().z));
        lt->setLocalPosition(
            engine::Vector3(static_cast<float>(spx + sw / 2), lt->localPosition().y, lt->localPosition().z));
    }
    updateIsPriceEnough();
}

void BlackBuyWnd::updateIsPriceEnough() {
    const int64_t balance = m_terms ? balanceOf(m_terms->priceType) : 0;
    const int64_t amount = m_terms ? m_terms->price : 0;
    if (m_buyLb) {
        // A holding equal to the price is enough: 100 against 100 gets the normal colour, 99 the
        // short one. Only the label changes; the Buy button is not disabled.
        m_buyLb->setColor(balance < amount ? SHOP_PRICE_SHORT : SHOP_PRICE_ENOUGH);
    }
    if (m_terms && m_shoptype == K::RES && m_buyresTip) {
        m_buyresTip->setProtoId(m_terms->priceType, ITEM_TIP_OFFSET_Y, true);
    }
}

// The values passed in are ignored. The balance is read again, so a change goes through the same
// comparison as the first display.
void BlackBuyWnd::onPriceChange(int32_t, const World::AttrValue&, const World::AttrValue&) {
    updateIsPriceEnough();
}

void BlackBuyWnd::openCountWnd(int32_t buyType, std::function<void(int32_t)> buy, Args params) {
    Global::use<PopWindowManager>().open(WndNameDefine::FIELD_BUY_LEFT_COUNT_WND,
                                         Args{m_goodsId, int32_t{1}, buyType, std::move(buy), std::move(params)});
}

void BlackBuyWnd::onClickBuy() {
    if (!is_havedata) {
        return;
    }
    engine::Ref<BlackBuyWnd> self(this);
    // The count window may run the returned function when this dialog is already gone, so it
    // captures a Ref and tests it before calling the member.
    auto callback = [self](void (BlackBuyWnd::*fn)(int32_t)) {
        return std::function<void(int32_t)>([self, fn](int32_t count) {
            if (self) {
                (self.get()->*fn)(count);
            }
        });
    };
    switch (m_shoptype) {
    case K::SUNDRY:
        // This goes through the manager's card check, so a card window may open instead of a
        // request being sent. The dialog is not closed here; recv_bm_sundry_item_update_s2c hides
        // it when the server answers.
        Global::use<BlackMarketManager>().onBmsundrybuy(m_goodsId);
        break;
    case K::ARENA:
        Global::use<ArenaManager>().send_arena_mall_buy_c2s(m_goodsId);
        break;
    case K::LIMIT:
        Global::use<BlackMarketManager>().send_limit_merchant_purchase_c2s(m_goodsId);
        break;
    case K::SOUL:
        // An empty soul holding ends here with a message and sends nothing.
        if (balanceOf(ResourceTypeDefine::SOUL) < 1) {
            Global::use<FlyWordManager>().showSystemTips(UIUtils::lanStr("Error_10061"));
            break;
        }
        // Soul goods other than SOUL_CHIP_PROTO are requested as one piece at once, without the
        // count window.
        if (m_terms && m_terms->protoId != SOUL_CHIP_PROTO) {
            Global::use<DunGeonManager>().send_soul_mall_buy_c2s(m_goodsId, 1);
            break;
        }
        openCountWnd(static_cast<int32_t>(BuyType::SOUL_CHIP), callback(&BlackBuyWnd::callbackBuySoul),
                     Args{static_cast<int32_t>(m_price)});
        break;
    case K::SLG:
        openCountWnd(static_cast<int32_t>(BuyType::SLG_BUY), callback(&BlackBuyWnd::callbackBuySlg),
                     Args{static_cast<int32_t>(m_price)});
        break;
    case K::RES:
        Global::use<BlackMarketManager>().onBmResbuy(m_goodsId);
        break;
    case K::LEAGUE_NORMAL:
        // The count window's parameters need the cost list, the day limit and today's purchases,
        // which m_terms does not carry, so the goods object is unpacked again. If it is absent,
        // the click does nothing.
        if (const auto* vo = std::any_cast<std::shared_ptr<LeagueNormalMallVo>>(&m_paramdata); vo && *vo) {
            openCountWnd(static_cast<int32_t>(BuyType::LEAGUEMALL_NORMALSHOP),
                         callback(&BlackBuyWnd::callbackBuyLeagueWarNormal),
                         leagueNormalCountParams(static_cast<int32_t>(m_price), (*vo)->p_cost_res, (*vo)->p_day_limit,
                                                 (*vo)->p_today_bought));
        }
        break;
    case K::LEAGUE_PERSONAL:
        Global::use<LeagueMallManager>().send_league_mall_person_buy_c2s(m_goodsId);
        break;
    case K::LEAGUE_FORCE:
        Global::use<LeagueMallManager>().send_league_mall_force_buy_c2s(m_goodsId);
        break;
    case K::LEAGUE_MAINLAND:
        Global::use<LeagueMallManager>().send_league_mall_mainland_buy_c2s(m_goodsId);
        break;
    default:
        break;
    }
}

void BlackBuyWnd::callbackBuySoul(int32_t count) {
    // The id is copied first because the next call hides this very window, whose members should
    // not be relied on afterwards.
    const int32_t id = m_goodsId;
    Global::use<PopWindowManager>().hide(NAME, {});
    Global::use<PopWindowManager>().hide(WndNameDefine::FIELD_BUY_LEFT_COUNT_WND, {});
    // A count of 0 or less is raised to 1, so the request asks for at least one piece.
    Global::use<DunGeonManager>().send_soul_mall_buy_c2s(id, std::max(count, 1));
}

void BlackBuyWnd::callbackBuySlg(int32_t count) {
    const int32_t id = m_goodsId;
    Global::use<PopWindowManager>().hide(NAME, {});
    Global::use<PopWindowManager>().hide(WndNameDefine::FIELD_BUY_LEFT_COUNT_WND, {});
    Global::use<SlgEffectManager>().send_slg_mall_buy_c2s(id, std::max(count, 1));
}

void BlackBuyWnd::callbackBuyLeagueWarNormal(int32_t count) {
    const int32_t id = m_goodsId;
    Global::use<PopWindowManager>().hide(NAME, {});
    Global::use<PopWindowManager>().hide(WndNameDefine::FIELD_BUY_LEFT_COUNT_WND, {});
    Global::use<LeagueMallManager>().send_league_mall_normal_buy_c2s(id, std::max(count, 1));
}

void BlackBuyWnd::_OnDestroy() {
    // The watch calls a member of this object, so it is stopped before the base class tears the
    // window down; a later change of the holding must not reach a destroyed dialog.
    m_priceWatch.stop();
    BaseWnd::_OnDestroy();
}

} // namespace kt
