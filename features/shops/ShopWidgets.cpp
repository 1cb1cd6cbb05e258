/*
 * Builds the parts the market's shop windows share: price icons and colours, grid layouts, copied
 * items, and the base classes of the windows and their goods cells. A window gets its item
 * template through takeItemTemplate, which on the first call binds the widgets and then builds the
 * window. A cell needs its entry (SetData) and its item (placeItem); these may come in either
 * order, as both run init and then report to DrawsWhenReady, which leads to updateUI. Between
 * draws, a watch on the main character's holding of the price's resource recolours the price.
 */
#include "features/shops/ShopWidgets.h"

#include "core/Global.h"
#include "core/log/LoggerHelper.h"
#include "defs/ColorDefine.h"
#include "defs/ItemAttrKey.h"
#include "defs/ResourceTypeDefine.h"
#include "engine/Instantiate.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "features/items/ItemPopupSupport.h"
#include "features/items/ItemTipWidgets.h"
#include "features/items/ItemUtil.h"
#include "features/items/ItemVo.h"
#include "features/items/ShopGoodsCell.h"
#include "features/mainui/ResourceBars.h"
#include "features/player/MainCharManager.h"
#include "features/shops/BlackBuyWnd.h"
#include "features/shops/LeftTip.h"
#include "features/shops/ShopSupport.h"
#include "tables/RowLookup.h"
#include "tables/resource_model.h"
#include "ui/fly/FlyWordManager.h"
#include "ui/grid/RowTaps.h"
#include "ui/text/ResourceTip.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/utils/WidgetEvents.h"
#include "ui/windows/PopWindowManager.h"
#include "ui/windows/WndTitle.h"

#include <memory>

namespace kt {

std::string shopResIcon(int32_t resType) {
    const auto* res = Proto::findRow<Proto::res_type_proto>(resType, Proto::mayLack);
    return res ? res->smallicon : std::string();
}

void showPriceIcon(engine::ui::UISprite* icon, int32_t resType) {
    if (!icon) {
        return;
    }
    widget::setSprite(icon, shopResIcon(resType));
    // The tip component is fetched or added, so drawing the same icon again changes the resource
    // of its one tip instead of stacking a second.
    icon->gameObject()->GetOrAddComponent<BaseResTips>()->setProtoId(resType, ITEM_TIP_OFFSET_Y, false);
}

void colorShopPrice(engine::ui::UILabel* priceLb, int32_t resType, int64_t price) {
    if (priceLb) {
        // Holding exactly the price counts as enough: at a price of 100, 99 held gives the
        // unfinished colour and 100 the finished one.
        priceLb->setColor(shopHeld(resType) < price ? ColorDefine::UnFinishConditionColor
                                                    : ColorDefine::FinishConditionColor);
    }
}

ItemVoPtr shopItem(int32_t protoId, int32_t count, std::string_view what) {
    if (ItemVoPtr item = item_popup::tableItem(protoId, count)) {
        return item;
    }
    LoggerHelper::ErrorF("{}: item {} is unknown; an empty item is shown", what, protoId);
    // The result is thus never null, which showShopItem relies on when it reads the name and
    // quality.
    return std::make_shared<ItemVo>();
}

GridSetup shopGoodsGrid(QVGridList::ScrollDirection dir, int w, int h, int x, int y) {
    GridSetup grid{.direction = dir, .cellW = w, .cellH = h, .colNum = 3, .rowNum = 1, .startX = x, .startY = y};
    grid.changePageDis = 150;
    grid.canDrag = false;
    grid.dampen = GridSetup::Dampen{15.0f, 70.0f, 50.0f};
    return grid;
}

GridSetup shopGoodsRows(int startY) {
    constexpr int CELL_H = 244;
    GridSetup rows = shopGoodsGrid(QVGridList::ScrollDirection::VERTICAL, 234, CELL_H, 126, startY);
    rows.totaladd = true;
    // A set may hold more lines of goods than the view shows: a finger drags the rest in. The first
    // line hangs below the view's top by what its start leaves over half a cell; the far end lets
    // the grid move that much further, so that the last line shows whole.
    rows.canDrag = true;
    // With startY at -150 this gives -150 + 122 = -28; at -122 the two cancel out and no extra
    // distance is left.
    rows.riskDis = startY + CELL_H / 2;
    return rows;
}

void MarketShopWnd::onBuySuccess() {
    if (m_leftTitle) {
        m_leftTitle->onBuyGood();
    }
}

bool MarketShopWnd::takeItemTemplate(engine::GameObject* itemcellgo) {
    // Stored before the window is built, because initWnd may hand this template to the cells it
    // sets up. Later calls replace the template without binding again.
    m_itemcellGo = itemcellgo;
    return firstDataCame([this] { bind(); });
}

QVGridList* MarketShopWnd::addGoodsGrid(engine::GameObject* cellTemplate, GridSetup setup) {
    QVGridList* grid = addGrid(widget::childAt(gameObject(), "grid/content"), cellTemplate, std::move(setup));
    if (grid) {
        m_itemgrid = grid;
    }
    return grid;
}

void MarketShopWnd::bindHeader(engine::GameObject* root, int32_t titleRow) {
    m_buytitleform = widget::childAt(root, "buytitleform");
    attachResourceBar(m_buytitleform.get(), ResourceTypeDefine::MONEY, ResourceTypeDefine::GOLD,
                      ResourceTypeDefine::FUSHI, typeName());
    // Without a "title" node m_leftTitle stays empty, and onBuySuccess then does nothing.
    if (engine::GameObject* title = widget::childAt(root, "title")) {
        m_leftTitle = title->GetOrAddComponent<LeftTip>();
        m_leftTitle->setData(titleRow);
    }
    m_closeBtn = widget::childAt(root, "closeBtn");
}

BaseItem* placeShopItem(engine::GameObject* itemTemplate, engine::GameObject* pos) {
    if (!itemTemplate || !pos) {
        return nullptr;
    }
    // The copy becomes a child of `pos`, so the zero position and unit scale below are relative to
    // that node. It is activated explicitly in case the template itself is kept inactive.
    engine::GameObject* go = engine::Instantiate(itemTemplate, pos);
    go->SetActive(true);
    go->transform()->setLocalPosition(engine::Vector3::zero());
    go->transform()->setLocalScale(engine::Vector3::one());
    return go->GetOrAddComponent<BaseItem>();
}

void showShopItem(BaseItem* itemcell, engine::ui::UILabel* nameLb, const ItemVoPtr& item) {
    if (itemcell) {
        itemcell->SetData(item);
    }
    if (nameLb) {
        // `item` is read here without a null check, so a caller with a name label must pass a real
        // item, as shopItem provides.
        nameLb->setText(item->stringOr(ItemAttrKey::ITEM_ATTR_NAME));
        ItemUtil::setEquipQualityCorol(nameLb, item->int32Or(ItemAttrKey::ITEM_ATTR_QUALITY));
    }
}

void watchMainChar(hud::AttrWatch<MainCharManager>& watch, int32_t key, World::AttrListener listener) {
    // Stopped before the check, so that a call made without a main character also ends the earlier
    // watch instead of leaving it on the old attribute.
    watch.stop();
    if (Global::get<MainCharManager>()) {
        watch.start(Global::get<MainCharManager>(), key, std::move(listener));
    }
}

void MarketGoodsCell::init() {
    if (is_init) {
        return;
    }
    // Set before bind runs, so a nested call to init returns at once and the widgets are bound
    // once.
    is_init = true;
    // Where the cell has a background button, the goods' icon stands on it, as its child.
    engine::GameObject* bg = gameObject()->findChildExact("bgBtn");
    // Has to come before placeItem copies the item, since the copy is parented to this node.
    m_itempos = widget::childAt(bg ? bg : gameObject(), "itemPos");
    bind();
}

void MarketGoodsCell::bindSale() {
    engine::GameObject* root = gameObject();
    m_selloutform = widget::childAt(root, "sellout");
    m_bgBtn = widget::childAt(root, "bgBtn");
    widget::setText(widget::labelAt(root, "sellout/Label"), UIUtils::lanStr("ARENA_LANGUAGE_HONOUR_SELLOUT_STR"));
    widget::onRowClick(m_bgBtn.get(), this, [](MarketGoodsCell& c) { c.onSelectCell(); });
}

void MarketGoodsCell::placeItem(engine::GameObject* cellgo, bool showName, bool tapBuys) {
    init();
    // The item is copied once per cell; later calls keep it. If the template or "itemPos" was
    // missing, m_itemcell is still empty and the next call tries again.
    if (!m_itemcell) {
        BaseItem* item =
            tapBuys ? placeTappedItem(cellgo, m_itempos.get(), this, [](MarketGoodsCell& c) { c.onSelectCell(); })
                    : placeShopItem(cellgo, m_itempos.get());
        if (item) {
            if (showName) {
                item->is_needShowName = true;
            }
            m_itemcell = item;
        }
    }
    templateCame();
}

void MarketGoodsCell::showSold(bool sold) {
    widget::show(m_selloutform.get(), sold);
}

void MarketGoodsCell::buyOrSaySold(int32_t goodsId, bool sold, std::string_view hadBuyKey, int32_t buyKind) {
    // A sold entry ends here with the tip, so the buy dialog does not open for it.
    if (sold) {
        Global::use<FlyWordManager>().showSystemTips(UIUtils::lanStr(std::string(hadBuyKey)));
        return;
    }
    Global::use<PopWindowManager>().open(BlackBuyWnd::NAME, Args{goodsId, buyKind});
}

void MarketGoodsCell::SetData(const GridData& data) {
    // The watch is tied to the resource of the current entry, so it stops before the entry is
    // replaced and starts again after, when priceResource() answers for the new one. init comes
    // before dataCame because drawing needs the bound widgets.
    listen(false);
    takeData(data);
    listen(true);
    init();
    dataCame();
}

void MarketGoodsCell::listen(bool on) {
    m_watch.stop();
    // Without a price resource nothing is watched and the colour stays as last drawn. The resource
    // type is turned into an attribute key first, as the watch works on the character's
    // attributes.
    if (const std::optional<int32_t> resType = on ? priceResource() : std::nullopt) {
        watchMainChar(m_watch, ResourceTypeDefine::getTabType(*resType),
                      World::AttrListener::of(this, &MarketGoodsCell::onPriceChange));
    }
}

void MarketGoodsCell::onPriceChange(int32_t, const World::AttrValue&, const World::AttrValue&) {
    updatePriceColor();
}

void MarketGoodsCell::_OnDestroy() {
    // The listener points at this cell, so it is removed before the base class tears the cell
    // down.
    listen(false);
    QVBaseCell::_OnDestroy();
}

} // namespace kt
