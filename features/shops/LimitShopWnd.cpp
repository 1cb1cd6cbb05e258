/*
 * Shows the goods that the merchant table assigns to one scene and keeps their sold marks and
 * price colours current. setData picks the ids by scene and gives them to the grid; each cell
 * holds just its id and looks its row up again when it draws, recolours or names its price
 * resource. Whether a good was bought is asked of BlackMarketManager each time, so the cells keep
 * no sold state of their own. Id 0 stands for a cell without goods.
 */
#include "features/shops/LimitShopWnd.h"

#include "core/Global.h"
#include "defs/BlackMarketDefine.h"
#include "defs/ResourceTypeDefine.h"
#include "engine/GameObject.h"
#include "engine/Instantiate.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "features/items/BaseItem.h"
#include "features/items/ItemVo.h"
#include "features/mainui/MainUIWnd.h"
#include "features/mainui/ResourceBars.h"
#include "features/mainui/UICenterManager.h"
#include "features/player/MainCharManager.h"
#include "features/shops/BlackBuyWnd.h"
#include "features/shops/BlackMarketManager.h"
#include "features/shops/LeftTip.h"
#include "features/shops/ShopSupport.h"
#include "features/shops/ShopWidgets.h"
#include "tables/RowIds.h"
#include "tables/RowLookup.h"
#include "tables/charge_gift.h"
#include "tables/resource_model.h"
#include "ui/grid/GridCells.h"
#include "ui/grid/GridSetup.h"
#include "ui/grid/QVGridList.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/utils/WidgetEvents.h"
#include "ui/windows/CloseButton.h"
#include "ui/windows/UIServices.h"
#include "world/camera/BaseMapDrag.h"

#include <charconv>

namespace kt {

namespace {
using engine::GameObject;
constexpr int32_t LIMIT_SHOP_TITLE = static_cast<int32_t>(BlackMarketDefine::MARKET_LEFT_TYPE::LIMIT_SHOP);

// Used where a missing row simply means no price to name or colour; updateUI does its own lookup
// with a message for that case.
const Proto::limit_merchant_goods_protoItem* merchantGoodsRow(int32_t id) {
    return Proto::findRow<Proto::limit_merchant_goods_proto>(id, Proto::mayLack);
}
} // namespace

std::vector<int32_t> limitMerchantGoods(int32_t sceneId) {
    std::vector<int32_t> out;
    Proto::limit_merchant_goods_proto::Instance().ListItem([&](const Proto::limit_merchant_goods_protoItem& r) {
        if (r.own_scene != sceneId) {
            return;
        }
        // The table's row id has to be turned into a number, because the cells and the buy dialog
        // work with int32 ids. A row whose id gives no number is left out of the list.
        const auto number = Proto::decimalRowId<Proto::limit_merchant_goods_proto>(r.id);
        if (!number) {
            return;
        }
        const int32_t id = *number;
        out.push_back(id);
    });
    return out;
}

// Cell.

void LimitShopCell::bind() {
    bindSale();
    GameObject* root = gameObject();
    m_origionpriceSp = widget::spriteAt(root, "bgBtn/origion/priceSp");
    m_origionpriceLb = widget::labelAt(root, "bgBtn/origion/priceLb");
    m_nowpriceSp = widget::spriteAt(root, "bgBtn/now/priceSp");
    m_nowpriceLb = widget::labelAt(root, "bgBtn/now/priceLb");
    // The two captions are the same for all goods, so they are set once here and not at each draw.
    widget::setText(widget::labelAt(root, "bgBtn/origion/captionLb"),
                    UIUtils::lanStr("BLACKMARKET_LANGUAGE_SHOP_ORIGION_STR"));
    widget::setText(widget::labelAt(root, "bgBtn/now/captionLb"), UIUtils::lanStr("BLACKMARKET_LANGUAGE_SHOP_NOW_STR"));
}

void LimitShopCell::takeData(const GridData& data) {
    // Data that is not a number becomes 0, the empty id that updateUI, priceResource,
    // updatePriceColor and onSelectCell each check for.
    m_goods_Id = static_cast<int32_t>(data.asNumber().value_or(0));
}

// Names the resource the price is in, or none for an empty cell or an id without a row.
std::optional<int32_t> LimitShopCell::priceResource() const {
    const auto* row = m_goods_Id != 0 ? merchantGoodsRow(m_goods_Id) : nullptr;
    return row ? std::optional<int32_t>(row->price_type) : std::nullopt;
}

void LimitShopCell::updateUI() {
    // Data may arrive before the cell is set up, so drawing waits until it is initialised, ready
    // and holds a real id.
    if (!is_init || !readyToDraw() || m_goods_Id == 0) {
        return;
    }
    const auto* row =
        Proto::findRow<Proto::limit_merchant_goods_proto>(m_goods_Id, "the limit merchant's cell stays empty");
    if (!row) {
        return;
    }
    const ItemVoPtr item = shopItem(row->goods_id, row->goods_num, "limit merchant");
    // The item view can be absent; the prices and the sold mark are drawn all the same.
    if (m_itemcell) {
        m_itemcell->SetData(item);
        m_itemcell->setNameFontSize(22);
        m_itemcell->setNamePos(0, 78);
    }
    // Both prices are in the same resource, so one price_type gives both icons.
    for (auto* sp : {m_origionpriceSp.get(), m_nowpriceSp.get()}) {
        showPriceIcon(sp, row->price_type);
    }
    widget::setText(m_origionpriceLb, std::to_string(row->price_origion));
    widget::setText(m_nowpriceLb, std::to_string(row->price_now));
    updatePriceColor();
    updateSellout();
}

void LimitShopCell::updatePriceColor() {
    // Looks the row up again instead of taking it from updateUI, so the colour can be renewed
    // without a full redraw. Just the current price is coloured, as it is the one paid.
    if (const auto* row = m_goods_Id != 0 ? merchantGoodsRow(m_goods_Id) : nullptr) {
        colorShopPrice(m_nowpriceLb.get(), row->price_type, row->price_now);
    }
}

void LimitShopCell::updateSellout() {
    // Does not check for id 0 itself: updateUI has done so before calling, and the window reaches
    // the cell by the id of a bought good.
    showSold(Global::use<BlackMarketManager>().getLimitDataIsBought(m_goods_Id));
}

void LimitShopCell::onSelectCell() {
    if (m_goods_Id != 0) {
        // The sold state is read at the moment of the tap, not taken from the mark last drawn, so
        // a purchase made since then counts.
        buyOrSaySold(m_goods_Id, Global::use<BlackMarketManager>().getLimitDataIsBought(m_goods_Id),
                     "BLACKMARKET_LANGUAGE_MALL_HADBUY_STR", BuyGoodsKind::LIMIT);
    }
}

// Window.

void LimitShopWnd::setData(int32_t sceneid, GameObject* itemcellgo) {
    // The scene is stored first and the grid is tested last, after the template has been handed
    // over, since it is bind that asks for the grid. Without a grid no goods are listed.
    m_ownsceneId = sceneid;
    takeItemTemplate(itemcellgo);
    if (m_itemgrid) {
        GridDataList goods;
        for (int32_t id : limitMerchantGoods(m_ownsceneId)) {
            goods.emplace_back(id);
        }
        m_itemgrid->SetData(goods);
    }
}

void LimitShopWnd::bind() {
    GameObject* root = gameObject();
    bindHeader(root, LIMIT_SHOP_TITLE);
    m_toptipLb = widget::labelAt(root, "toptipLb");
    m_limitcellGo = widget::childAt(root, "LimitCell");
    widget::setText(m_toptipLb, UIUtils::lanStr("LIMIT_SHOP_LANGUAGE_TOP_TIP_STR"));
    // m_limitcellGo has to be bound by now, as the grid makes its cells from it.
    if (QVGridList* grid = addGoodsGrid(m_limitcellGo.get(), shopGoodsRows(-172))) {
        addCellsOf<LimitShopCell>(*grid, this, m_subs, [](LimitShopCell& cell, LimitShopWnd& w) {
            cell.setCellsObject(w.m_itemcellGo.get());
        });
    }
    // The field camera comes back from the merchant.
    closeOnRelease(m_closeBtn.get(), NAME, CloseSound::Back, [] {
        // Each step here may find nothing: no UI centre, no main window, or a field touch that is
        // not a BaseMapDrag. The camera is then left as it is.
        MainUIWnd* main = Global::get<UICenterManager>() ? Global::use<UICenterManager>().getMainWnd() : nullptr;
        if (main) {
            if (auto* drag = dynamic_cast<Module::BaseMapDrag*>(main->getFieldTouch())) {
                drag->returnPull();
            }
        }
    });
}

void LimitShopWnd::onBuySuccess(int32_t goodsId) {
    // Just the bought good's cell is updated, found by the id that GetDataId gives. The mark comes
    // from BlackMarketManager, so the purchase must be recorded there before this call. The base's
    // own step follows even when no cell is found.
    if (auto* cell = cellOf<LimitShopCell>(m_itemgrid.get(), goodsId)) {
        cell->updateSellout();
    }
    MarketShopWnd::onBuySuccess();
}

} // namespace kt
