/*
 * Shows one bag item with its price and lets the player pick how many pieces to sell. Opening runs
 * setData, which binds the widgets and click handlers once through _init and then refills the
 * window for the given item through initWnd. The buttons change the shared m_buycount, and
 * updatePrice redraws the count and the prices from it. Selling sends the item's slot and that
 * count to the server, and nothing in the sell step itself closes the window or alters the count.
 */
#include "features/items/sale/ItemSellWnd.h"

#include "core/log/LoggerHelper.h"
#include "defs/ItemAttrKey.h"
#include "defs/WndNameDefine.h"
#include "engine/Instantiate.h"
#include "engine/ui/UILabel.h"
#include "features/items/BaseItem.h"
#include "features/items/ItemManager.h"
#include "features/items/ItemPopupSupport.h"
#include "features/items/ItemTipWidgets.h"
#include "ui/text/ResourceTip.h"
#include "ui/windows/CloseButton.h"

namespace kt {

using K = ItemAttrKey;

namespace {

// Adds the tip component when the node lacks one, so null means that the node itself is missing.
// updatePrice checks for that.
BaseResTips* resTipAt(engine::GameObject* root, std::string_view path) {
    engine::GameObject* go = root->findChild(path);
    return go ? go->GetOrAddComponent<BaseResTips>() : nullptr;
}
} // namespace

// With no template in the open arguments the cell prefab is null; _init then builds no item cell,
// and the rest of the window still works.
void ItemSellWnd::onOpened() {
    setData(m_open.templates.empty() ? nullptr : m_open.templates.front().get(), m_open.item);
}

// Both members are stored before _init, because _init clones the cell from m_itemcellgo. _init
// runs on the first call only, initWnd on each one.
void ItemSellWnd::setData(engine::GameObject* itemcellgo, ItemVoPtr itemdata) {
    m_itemcellgo = itemcellgo;
    m_data = std::move(itemdata);
    is_havedata = true;
    if (!is_init) {
        _init();
    }
    initWnd();
}

void ItemSellWnd::_init() {
    engine::GameObject* root = gameObject();
    m_titleLb = widget::labelAt(root, "titleLb");
    m_itempos = root->findChild("itempos");
    m_itemnameLb = widget::labelAt(root, "itemnameLb");
    m_itemcountLb = widget::labelAt(root, "itemcountLb");
    m_countLb = widget::labelAt(root, "countLb");
    m_sellstrLb = widget::labelAt(root, "sellstrLb");
    m_pricedesLb = widget::labelAt(root, "pricedesLb");
    m_onepriceform = root->findChild("oneprice");
    m_twopriceform = root->findChild("twoprice");
    m_onepriceTip = resTipAt(root, "oneprice/ressp");
    m_twopriceTip = resTipAt(root, "twoprice/ressp");
    m_onepriceLb = widget::labelAt(root, "oneprice/priceLb");
    m_twopriceLb = widget::labelAt(root, "twoprice/priceLb");
    m_addmaxBtnLb = widget::labelAt(root, "addmaxBtn/label");
    m_sellBtnLb = widget::labelAt(root, "sellBtn/label");
    // The cell is cloned once, from the template of the first opening. Later openings only hand it
    // new data in initWnd.
    if (m_itempos && m_itemcellgo) {
        auto* cell = engine::Instantiate(m_itemcellgo.get(), m_itempos.get())->AddComponent<BaseItem>();
        cell->is_needShowCount = false;
        m_itemcell = cell;
    }
    widget::onClick(root->findChild("reduceoneBtn"), this, [](ItemSellWnd& w) { w.onReduceOne(); });
    widget::onClick(root->findChild("addoneBtn"), this, [](ItemSellWnd& w) { w.onAddOne(); });
    widget::onClick(root->findChild("addmaxBtn"), this, [](ItemSellWnd& w) { w.onAddMax(); });
    widget::onClick(root->findChild("sellBtn"), this, [](ItemSellWnd& w) { w.onSellItem(); });
    // The close button acts on release: it passes false, the value on which onAllCloseWnd closes.
    widget::onRelease(root->findChild("closeBtn"), this, [](ItemSellWnd& w) { w.onAllCloseWnd(false); });
    is_init = true;
    widget::setText(m_titleLb.get(), lan("GUILD_LANGUAGE_TRANSFORM_TITLE_STR"));
    widget::setText(m_sellstrLb.get(), lan("ITEM_LANGUAGE_SELL_NUM_STR"));
    widget::setText(m_pricedesLb.get(), lan("ITEM_LANGUAGE_SELL_ONE_PRICE_STR"));
    widget::setText(m_addmaxBtnLb.get(), lan("ITEM_LANGUAGE_MAX_SELL_STR"));
    widget::setText(m_sellBtnLb.get(), lan("ITEM_LANGUAGE_SELL_STR"));
}

void ItemSellWnd::initWnd() {
    // Without an item the window logs an error and keeps the texts it had; the count is not reset
    // either.
    if (!m_data) {
        LoggerHelper::Error("ItemSellWnd: opened without an item");
        return;
    }
    if (m_itemcell) {
        m_itemcell->SetData(m_data);
    }
    widget::setText(m_itemnameLb.get(), m_data->stringOr(K::ITEM_ATTR_NAME));
    ItemUtil::setEquipQualityCorol(m_itemnameLb.get(), m_data->int32Or(K::ITEM_ATTR_QUALITY));
    widget::setText(m_itemcountLb.get(),
                    lan("ITEM_LANGUAGE_ITEM_HAVE_COUNT_STR", {std::to_string(m_data->int32Or(K::ITEM_ATTR_COUNT))}));
    // The count goes back to 1 for each item before the price is drawn, so a count picked for an
    // earlier item does not carry over.
    m_buycount = m_defaultnum;
    updatePrice();
}

int32_t ItemSellWnd::getMaxBuyCount() const {
    return m_data ? m_data->int32Or(K::ITEM_ATTR_COUNT) : 0;
}

// Redraws the count, then the total for each resource the sale returns. Without an item only the
// count is drawn.
void ItemSellWnd::updatePrice() {
    widget::setText(m_countLb.get(), std::to_string(m_buycount));
    if (!m_data) {
        return;
    }
    const auto res = ItemUtil::getSellRes(*m_data);
    struct Part {
        engine::GameObject* form;
        BaseResTips* tip;
        engine::ui::UILabel* label;
    };
    // Entry i of the sale resources goes to parts[i], so the order of getSellRes decides which
    // price form a resource lands in.
    const Part parts[] = {{m_onepriceform.get(), m_onepriceTip.get(), m_onepriceLb.get()},
                          {m_twopriceform.get(), m_twopriceTip.get(), m_twopriceLb.get()}};
    // There are two price forms, so resources after the second are not shown.
    for (size_t i = 0; i < res.size() && i < 2; ++i) {
        const auto& [type, amount] = res[i];
        widget::show(parts[i].form, true);
        if (parts[i].tip) {
            parts[i].tip->setProtoId(type, ITEM_TIP_OFFSET_Y, true);
        }
        // The price is per piece: 250 of a resource at a count of 3 shows 750. The int64_t factor
        // makes the product at least 64 bits wide, so large stacks do not overflow 32 bits.
        widget::setText(parts[i].label, std::to_string(amount * int64_t{m_buycount}));
    }
    // The loop only shows forms. The second one has to be hidden here, or it would keep the price
    // of an earlier item that returned two resources.
    if (res.size() == 1) {
        widget::show(m_twopriceform.get(), false);
    }
}

// Stops at 1, so a sale of zero pieces cannot be chosen.
void ItemSellWnd::onReduceOne() {
    if (m_buycount > 1) {
        --m_buycount;
    }
    updatePrice();
}

// Stops at the pieces owned: with 5 owned, 4 becomes 5 and 5 stays 5.
void ItemSellWnd::onAddOne() {
    if (m_buycount + 1 <= getMaxBuyCount()) {
        ++m_buycount;
    }
    updatePrice();
}

void ItemSellWnd::onAddMax() {
    // An item that claims no pieces still sells at least one: the count never drops below 1.
    m_buycount = std::max(getMaxBuyCount(), 1);
    updatePrice();
}

// Names the item by its bag slot, read from the item data at the moment of the click.
void ItemSellWnd::onSellItem() {
    if (!m_data) {
        return;
    }
    Global::use<ItemManager>().send_sell_item_c2s(m_data->int32Or(K::ITEM_ATTR_SLOT), m_buycount);
}

void ItemSellWnd::onAllCloseWnd(bool pressed) {
    if (!pressed) {
        closeWindow(WndNameDefine::ITEM_SELL_WND_NAME);
    }
}

} // namespace kt
