/*
 * Sells stones for money, credit or gold, with one grid cell per currency. Each cell holds its
 * currency's id and derives the rest from it: the stones per purchase from the settings row, and
 * the price from the times_price_proto row of the next purchase. Tapping the buy button sends the
 * currency to BlackMarketManager, whose purchase counts refreshWnd later reads back into the
 * cells. The window also shows the player's credit and follows it with an attribute watch that
 * must be stopped on destruction.
 */
#include "features/shops/StoneShopWnd.h"

#include "core/Global.h"
#include "core/config/AppConfig.h"
#include "core/log/LoggerHelper.h"
#include "defs/AttrKeyDefine.h"
#include "defs/BlackMarketDefine.h"
#include "defs/ItemAttrKey.h"
#include "defs/ResourceTypeDefine.h"
#include "engine/GameObject.h"
#include "engine/Instantiate.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "features/items/BaseItem.h"
#include "features/items/ItemTipWidgets.h"
#include "features/items/ItemUtil.h"
#include "features/items/ItemVo.h"
#include "features/mainui/ResourceBars.h"
#include "features/player/MainCharManager.h"
#include "features/shops/BlackMarketManager.h"
#include "features/shops/LeftTip.h"
#include "features/shops/ShopSupport.h"
#include "features/shops/ShopWidgets.h"
#include "tables/FixedRows.h"
#include "tables/RowLookup.h"
#include "tables/TimesPrice.h"
#include "tables/charge_gift.h"
#include "tables/pack_price_title.h"
#include "tables/resource_model.h"
#include "tables/shop_stamina.h"
#include "ui/grid/GridCells.h"
#include "ui/grid/GridSetup.h"
#include "ui/grid/QVGridList.h"
#include "ui/grid/RowTaps.h"
#include "ui/text/ResourceTip.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/utils/WidgetEvents.h"
#include "ui/windows/CloseButton.h"
#include "ui/windows/PopWindowManager.h"
#include "ui/windows/UIServices.h"

namespace kt {

namespace {
using engine::GameObject;
using R = ResourceTypeDefine;
constexpr int32_t STONE_SHOP_TITLE = static_cast<int32_t>(BlackMarketDefine::MARKET_LEFT_TYPE::STONE_SHOP);

// Gives 0 while no main character is registered, so the label can be filled at any time.
int32_t credit() {
    return Global::get<MainCharManager>()
               ? Global::use<MainCharManager>().getAttrValueInt32(AttrKeyDefine::ATTR_SELF_CREDIT)
               : 0;
}
} // namespace

int32_t stoneBuyCount(int32_t resId) {
    const auto* row = Proto::fixed_rows::STONE_SHOP_SETTINGS.find("a purchase shows no stones");
    if (!row) {
        return 0;
    }
    // Any id other than MONEY or GOLD falls through to the credit count; stoneBuyCost chooses its
    // list the same way, so the two stay in step.
    return resId == R::MONEY ? row->money_count : resId == R::GOLD ? row->gold_count : row->credit_count;
}

int32_t stoneBuyCost(int32_t resId, int32_t bought) {
    // The row is that of the purchase about to be made: 0 bought reads row 1, 3 bought reads row
    // 4. The sum is done in 64 bits so that the largest int32_t count cannot overflow.
    const auto* row = Proto::timesPriceRow(int64_t{bought} + 1);
    if (!row) {
        LoggerHelper::ErrorF("stone shop: times_price_proto has neither row {} nor row 0", int64_t{bought} + 1);
        return 0;
    }
    const auto& list = resId == R::MONEY  ? row->money_to_stone
                       : resId == R::GOLD ? row->gold_to_stone
                                          : row->creidt_to_stone;
    // The price is the second element, so a list with fewer than two entries is logged and costs 0
    // instead of being read past its end.
    if (list.size() < 2) {
        LoggerHelper::ErrorF("stone shop: times_price_proto has no stone price for currency {}", resId);
        return 0;
    }
    return list[1];
}

// Cell.

void StoneShopCell::bind() {
    GameObject* root = gameObject();
    m_nameLb = widget::labelAt(root, "nameLb");
    m_resSp = widget::spriteAt(root, "resSp");
    m_pricestrLb = widget::labelAt(root, "pricestrLb");
    m_priceLb = widget::labelAt(root, "priceLb");
    m_hadbuystrLb = widget::labelAt(root, "hadbuystrLb");
    m_hadbuytimeLb = widget::labelAt(root, "hadbuytimeLb");
    m_buyBtn = widget::childAt(root, "buyBtn");
    m_buyBtnLb = widget::labelAt(root, "buyBtn/btnLb");
    widget::setText(m_hadbuystrLb, UIUtils::lanStr("BLACKMARKET_LANGUAGE_HAD_BUY_STR"));
    widget::setText(m_buyBtnLb, UIUtils::lanStr("Common_Buy_Str"));
    const std::string price = UIUtils::lanStr("Common_Price_STR");
    const std::string colon = UIUtils::lanStr("Common_ChineseMaohao_STR");
    // In Arabic the colon is put in front of the word, in other languages behind it.
    widget::setText(m_pricestrLb, AppConfig::Language == ELanguage::AR ? colon + price : price + colon);
    // The currency is read at the tap, not when the button is bound, so a cell that was given
    // other data buys with its present currency.
    widget::onRowClick(m_buyBtn.get(), this,
                       [](StoneShopCell& c) { Global::use<BlackMarketManager>().send_bm_stone_buy_c2s(c.m_resId); });
}

void StoneShopCell::takeData(const GridData& data) {
    // Data that is not a number leaves the id at 0.
    m_resId = static_cast<int32_t>(data.asNumber().value_or(0));
}

void StoneShopCell::updateUI() {
    // Widgets, entry and item must all be there; an earlier call draws nothing and leaves the cell
    // as it is.
    if (!is_init || !readyToDraw()) {
        return;
    }
    showShopItem(m_itemcell.get(), m_nameLb.get(), shopItem(R::FUSHI, stoneBuyCount(m_resId), "stone shop"));
    showPriceIcon(m_resSp.get(), m_resId);
    updateOnBuy();
    if (m_resSp && m_priceLb) {
        auto* t = m_priceLb->gameObject()->transform();
        // Places the price half the icon's width past the icon's own position: an icon at x = 10
        // and 40 wide puts it at 10 + 20 = 30. Both are direct children of the cell, so their
        // local positions can be compared. The label keeps its y.
        const float x =
            m_resSp->gameObject()->transform()->localPosition().x + static_cast<float>(m_resSp->width() / 2);
        t->setLocalPosition(engine::Vector3(x, t->localPosition().y, 0));
    }
}

// Redraws what a purchase changes, the next price and the count, and leaves the item and icon
// alone. One count feeds both labels: after 2 purchases the price is that of the third.
void StoneShopCell::updateOnBuy() {
    const int32_t n = Global::use<BlackMarketManager>().getHadBuyCount(m_resId);
    widget::setText(m_priceLb, std::to_string(stoneBuyCost(m_resId, n)));
    widget::setText(m_hadbuytimeLb, UIUtils::lanStr("BLACKMARKET_LANGUAGE_SHOP_BUY_COUTN_STR", {std::to_string(n)}));
}

// Window.

void StoneShopWnd::setData(GameObject* itemcellgo) {
    takeItemTemplate(itemcellgo);
}

void StoneShopWnd::bind() {
    GameObject* root = gameObject();
    bindHeader(root, STONE_SHOP_TITLE);
    m_stonestrLb = widget::labelAt(root, "credit/captionLb");
    m_stoneSp = widget::spriteAt(root, "credit/creditSp");
    m_stoneLb = widget::labelAt(root, "credit/amountLb");
    m_refreshTimeLb = widget::labelAt(root, "refreshTimeLb");
    m_stonecellGo = widget::childAt(root, "StoneCell");
    // Without the credit icon there is nothing to hang the tip on, and m_restip stays empty.
    if (m_stoneSp) {
        m_restip = m_stoneSp->gameObject()->GetOrAddComponent<BaseResTips>();
        m_restip->setProtoId(R::CREDIT, ITEM_TIP_OFFSET_Y, true);
    }
}

void StoneShopWnd::initWnd() {
    widget::setText(m_stonestrLb, UIUtils::lanStr("COMMON_MAOHAO_STR", {ItemUtil::getItemName(R::CREDIT)}));
    // With the "StoneCell" template or the grid's node missing no grid is made, and the check on
    // m_itemgrid below skips the data; the labels and close button still work.
    if (QVGridList* grid = addGoodsGrid(m_stonecellGo.get(),
                                        shopGoodsGrid(QVGridList::ScrollDirection::HORIZONTAL, 240, 220, 124, -194))) {
        // The setup is connected before the grid starts, so cells made from then on get a
        // StoneShopCell and the item template, without which they would not draw.
        addCellsOf<StoneShopCell>(*grid, this, m_subs, [](StoneShopCell& cell, StoneShopWnd& w) {
            cell.setCellsObject(w.m_itemcellGo.get());
        });
    }
    closeOnRelease(m_closeBtn.get(), NAME, CloseSound::Back);
    watchMainChar(m_watch, AttrKeyDefine::ATTR_SELF_CREDIT,
                  World::AttrListener::of(this, &StoneShopWnd::onCreditChange));
    // If the settings row is missing, the text shows 0 as its time.
    const auto* refresh = Proto::fixed_rows::REFRESH_STONE_SHOP.find("the renewal time is not shown");
    widget::setText(m_refreshTimeLb, UIUtils::lanStr("BLACKMARKET_LANGUAGE_STONE_REFRESHTIME",
                                                     {std::to_string(refresh ? refresh->time : 0)}));
    // Written here directly, so that the label has a value before the first change of credit
    // arrives.
    widget::setText(m_stoneLb, std::to_string(credit()));
    if (m_itemgrid) {
        // The order of this list is the order of the entries in the grid; the ids are what
        // StoneShopCell::takeData reads back as numbers.
        m_itemgrid->SetData(GridDataList{GridData(R::MONEY), GridData(R::CREDIT), GridData(R::GOLD)});
    }
}

void StoneShopWnd::onCreditChange(int32_t, const World::AttrValue&, const World::AttrValue&) {
    // The passed values are ignored and the credit is read again, so this label and the first one
    // written in initWnd come from the same place.
    widget::setText(m_stoneLb, std::to_string(credit()));
}

void StoneShopWnd::refreshWnd() {
    // Runs after purchase counts change; it updates the existing cells in place and does not set
    // the grid's data again.
    eachCell<StoneShopCell>(m_itemgrid.get(), [](StoneShopCell& cell) { cell.updateOnBuy(); });
}

void StoneShopWnd::_OnDestroy() {
    // The watch calls back into this window, so it ends before the base class cleans up.
    m_watch.stop();
    BaseWnd::_OnDestroy();
}

} // namespace kt
