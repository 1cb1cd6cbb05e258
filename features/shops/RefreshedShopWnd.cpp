/*
 * Runs a shop whose goods are renewed by time or by a refresh, with the differences between shops
 * held in a Kind of member pointers and functions. initWnd builds the grid, buttons and resource
 * watch once; refreshWnd later redraws the offer, time and goods from BlackMarketManager. Update
 * counts the time down between redraws, and a change of the watched resource recolours the refresh
 * price alone. Cells keep their goods entry and ask the manager whether it can still be bought.
 */
#include "features/shops/RefreshedShopWnd.h"

#include "core/Global.h"
#include "core/log/LoggerHelper.h"
#include "core/util/TimeUtils.h"
#include "defs/ItemAttrKey.h"
#include "defs/ResourceTypeDefine.h"
#include "engine/GameObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "features/items/BaseItem.h"
#include "features/items/ItemUtil.h"
#include "features/items/ItemVo.h"
#include "features/items/ShopGoodsCell.h"
#include "features/shops/BlackMarketManager.h"
#include "features/shops/LeftTip.h"
#include "features/shops/MallShopWnd.h"
#include "tables/FixedRows.h"
#include "tables/RowLookup.h"
#include "tables/pack_price_title.h"
#include "ui/grid/GridCells.h"
#include "ui/grid/GridSetup.h"
#include "ui/grid/QVGridList.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/utils/WidgetEvents.h"
#include "ui/windows/CloseButton.h"

namespace kt {

namespace {

using engine::GameObject;
// Red while the player holds less than the refresh price, green from the exact price upwards.
constexpr engine::Color REFRESH_SHORT{240 / 255.0f, 72 / 255.0f, 72 / 255.0f, 1};
constexpr engine::Color REFRESH_ENOUGH{26 / 255.0f, 221 / 255.0f, 21 / 255.0f, 1};

} // namespace

void RefreshedShopCell::bind() {
    bindSale();
    GameObject* root = gameObject();
    m_nameLb = widget::labelAt(root, "nameLb");
    m_priceSp = widget::spriteAt(root, "bgBtn/priceSp");
    m_priceLb = widget::labelAt(root, "priceLb");
}

void RefreshedShopCell::showEntry(int32_t protoId, int32_t count, int32_t resType, std::string price) {
    showShopItem(m_itemcell.get(), m_nameLb.get(), shopItem(protoId, count, m_kind.what));
    showPriceIcon(m_priceSp.get(), resType);
    widget::setText(m_priceLb, std::move(price));
    // The colour and the sold mark are separate steps because each is also renewed alone, the mark
    // through refreshCell.
    updatePriceColor();
    updateCanBuy();
}

void RefreshedShopCell::updateCanBuy() {
    if (m_goodId) {
        // canBuy is a pointer to a BlackMarketManager method, called on the global manager. Its
        // answer is turned round, since the mark shows what can no longer be bought.
        showSold(!(Global::use<BlackMarketManager>().*m_kind.canBuy)(*m_goodId));
    }
}

void RefreshedShopCell::onSelectCell() {
    if (m_goodId) {
        buyOrSaySold(*m_goodId, !(Global::use<BlackMarketManager>().*m_kind.canBuy)(*m_goodId), m_kind.hadBuyKey,
                     m_kind.buyKind);
    }
}

void RefreshedShopCell::takeData(const GridData& data) {
    m_goodId = takeEntry(data);
    // The data is kept only together with an id, so GetData and GetDataId agree: either both give
    // the entry or both are empty.
    m_grid = m_goodId ? data : GridData();
    if (!m_goodId) {
        LoggerHelper::ErrorF("{}: a cell was given something other than a goods entry; it shows none", m_kind.what);
    }
}

GridDataId RefreshedShopCell::GetDataId() {
    return m_goodId ? GridDataId(int64_t{*m_goodId}) : GridDataId();
}

void RefreshedShopWnd::setData(GameObject* itemcellgo) {
    // Redraws only when takeItemTemplate returns false and the shop's Kind asks for it; the sundry
    // shop does not. refreshWnd still does nothing if the window is not built.
    if (!takeItemTemplate(itemcellgo) && m_kind.redrawOnSetData) {
        refreshWnd();
    }
}

void RefreshedShopWnd::bind() {
    GameObject* root = gameObject();
    bindHeader(root, m_kind.title);
    m_costform = widget::childAt(root, "refresh/costform");
    m_priceSp = widget::spriteAt(root, "refresh/costform/priceSp");
    m_priceLb = widget::labelAt(root, "refresh/costform/priceLb");
    m_refreshtipLb = widget::labelAt(root, "refresh/tipLb");
    m_refreshTimeLb = widget::labelAt(root, "refresh/timeLb");
    m_refreshBtn = widget::childAt(root, "refresh/refreshBtn");
    m_refreshBtnLb = widget::labelAt(root, "refresh/refreshBtn/btnLb");
    m_freecountLb = widget::labelAt(root, "refresh/freecountLb");
    m_mallcellGo = widget::childAt(root, m_kind.cellNode);
    // The shop's own nodes come after the shared ones, so an override may rely on those being
    // bound.
    bindMore(root);
    widget::setText(m_refreshtipLb, UIUtils::lanStr("BLACKMARKET_LANGUAGE_NEXT_REFRESH_STR"));
    widget::setText(m_refreshBtnLb, UIUtils::lanStr("Common_Refresh_Str"));
}

void RefreshedShopWnd::initWnd() {
    // The grid is made first and filled last, by initGoods at the end, when the cell maker is in
    // place.
    if (QVGridList* grid = addGoodsGrid(m_mallcellGo.get(), shopGoodsRows(-189))) {
        onNewCells(*grid, this, m_subs, [](GameObject* go, RefreshedShopWnd& w) {
            w.m_kind.addCell(go, w.m_itemcellGo.get(), w.gameObject());
        });
    }
    closeOnRelease(m_closeBtn.get(), m_kind.name, CloseSound::Back);
    widget::onClick(m_refreshBtn.get(), this, [](RefreshedShopWnd& w) { w.onClickRefresh(); });
    // The refresh price's colour follows the resource of row "0".
    if (Global::get<MainCharManager>()) {
        // The resource to watch is the first entry of row 0's refresh price. A missing row or an
        // empty list falls back to gold, so the price colour still follows some holding.
        const auto* row0 =
            Proto::fixed_rows::TIMES_PRICE_SHOP_REFRESH.findF("{}: the refresh price watches gold", m_kind.what);
        if (row0 && row0->mallrefresh_price.empty()) {
            LoggerHelper::ErrorF("{}: times_price_proto row 0 names no refresh resource; gold is watched", m_kind.what);
        }
        const int32_t resType =
            row0 && !row0->mallrefresh_price.empty() ? row0->mallrefresh_price[0] : ResourceTypeDefine::GOLD;
        watchMainChar(m_watch, ResourceTypeDefine::getTabType(resType),
                      World::AttrListener::of(this, &RefreshedShopWnd::onResChange));
    }
    drawMore();
    updateTopRefresh();
    initGoods();
}

void RefreshedShopWnd::onResChange(int32_t, const World::AttrValue&, const World::AttrValue&) {
    updateIsPriceEnough();
}

void RefreshedShopWnd::updateTopRefresh() {
    // A free offer shows the count of free refreshes left and hides the cost block; a paid one
    // does the opposite, so the two never show together.
    const MallRefreshOffer offer = mallRefreshOffer(refreshesDone(), freeRefreshes());
    widget::show(m_costform.get(), !offer.free);
    widget::show(m_freecountLb, offer.free);
    if (offer.free) {
        widget::setText(m_freecountLb, UIUtils::lanStr("BLACKMARKET_LANGUAGE_MALL_BUYFREE_STR", {offer.freeText}));
    } else {
        showPriceIcon(m_priceSp.get(), offer.resType);
        widget::setText(m_priceLb, std::to_string(offer.price));
    }
    updateRefreshTime();
    updateIsPriceEnough();
}

void RefreshedShopWnd::updateRefreshTime() {
    const int32_t left = secondsLeft();
    // A time of 0 switches the counting in Update off until a later redraw finds time left.
    m_iscounttime = left != 0;
    m_shownLeft = left;
    widget::setText(m_refreshTimeLb, TimeUtils::formatTime(int64_t{left}));
}

void RefreshedShopWnd::updateIsPriceEnough() {
    // The offer is worked out again because onResChange comes here directly, without
    // updateTopRefresh.
    const MallRefreshOffer offer = mallRefreshOffer(refreshesDone(), freeRefreshes());
    if (offer.free || !m_priceLb) {
        return;
    }
    // With a price of 50, holding 49 shows red and holding 50 shows green.
    m_priceLb->setColor(shopHeld(offer.resType) < offer.price ? REFRESH_SHORT : REFRESH_ENOUGH);
}

void RefreshedShopWnd::initGoods() {
    if (m_itemgrid) {
        m_itemgrid->SetData(m_kind.goods());
    }
}

void RefreshedShopWnd::refreshWnd() {
    // Calls that come before the window is built are dropped; initWnd draws the same parts itself
    // when it runs.
    if (!built()) {
        return;
    }
    updateTopRefresh();
    initGoods();
    drawMore();
}

void RefreshedShopWnd::refreshCell(int32_t goodId) {
    // Without a cell for the good nothing needs doing, since showEntry asks for the current state
    // when one is drawn.
    if (auto* cell = cellOf<RefreshedShopCell>(m_itemgrid.get(), goodId)) {
        cell->updateCanBuy();
    }
}

// Sends the request and changes nothing on screen; the new count, price and goods appear with the
// next refreshWnd.
void RefreshedShopWnd::onClickRefresh() {
    (Global::use<BlackMarketManager>().*m_kind.sendRefresh)();
}

int32_t RefreshedShopWnd::refreshesDone() const {
    return (Global::use<BlackMarketManager>().*m_kind.refreshesDone)();
}

int32_t RefreshedShopWnd::freeRefreshes() const {
    return m_kind.freeRefreshes(m_kind.what);
}

int32_t RefreshedShopWnd::secondsLeft() const {
    return (Global::use<BlackMarketManager>().*m_kind.secondsLeft)();
}

void RefreshedShopWnd::Update() {
    if (!m_iscounttime) {
        return;
    }
    // The time is read from the manager each frame, but the text is written only when the second
    // changes: 65 held over many frames is written once, then 64.
    const int32_t left = secondsLeft();
    if (left >= 1) {
        if (left != m_shownLeft) {
            m_shownLeft = left;
            widget::setText(m_refreshTimeLb, TimeUtils::formatTime(int64_t{left}));
        }
    } else {
        // Shows the end of the countdown and, at 0, clears m_iscounttime, so later frames return
        // at once.
        updateRefreshTime();
    }
}

void RefreshedShopWnd::_OnDestroy() {
    // The watch calls back into this window, so it is stopped before the base takes the window
    // down.
    m_watch.stop();
    BaseWnd::_OnDestroy();
}

} // namespace kt
