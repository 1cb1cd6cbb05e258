/*
 * Draws one goods of a shop grid from two inputs that may arrive in either order: the item
 * template through setItemGo and the goods id through SetData. Whichever comes first runs init,
 * and drawGoods, supplied by the derived cell, is called once both are there and again for each
 * later id. The derived cell draws through drawItem and drawPrice.
 */
#include "features/items/ShopGoodsCell.h"

#include "core/Global.h"
#include "core/log/LoggerHelper.h"
#include "defs/ResourceTypeDefine.h"
#include "engine/GameObject.h"
#include "engine/Instantiate.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UILabel.h"
#include "features/items/BaseItem.h"
#include "features/items/ItemTipWidgets.h"
#include "features/items/ItemVo.h"
#include "features/player/MainCharManager.h"
#include "ui/grid/RowTaps.h"
#include "ui/text/ResourceTip.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/utils/WidgetEvents.h"

#include <memory>
#include <optional>
#include <string>

namespace kt {

// Without a main character manager the player counts as holding 0, so prices can be drawn before
// one exists.
int64_t shopHeld(int32_t resType) {
    return Global::get<MainCharManager>()
               ? Global::use<MainCharManager>().getAttrValueInt64(ResourceTypeDefine::getTabType(resType))
               : 0;
}

GridSetup shopSectionsGrid(engine::GameObject* sectionTemplate) {
    return {.direction = QVGridList::ScrollDirection::VERTICAL,
            .cellW = 219,
            .cellH = 229,
            .startX = 28,
            .startY = -29,
            .riskDis = 2,
            .totaladd = true,
            .irregularity = true,
            .cellPrefabObj = engine::Ref<engine::GameObject>(sectionTemplate),
            .dampen = GridSetup::Dampen{15.0f, 70.0f, 50.0f}};
}

void ShopGoodsCell::init() {
    // Set before initGoods runs, so a derived set-up that itself calls SetData or setItemGo does
    // not start init a second time.
    is_init = true;
    engine::GameObject* root = gameObject();
    if (engine::GameObject* icon = widget::childAt(root, "priceIcon")) {
        icon->GetOrAddComponent<BaseResTips>();
    }
    if (engine::GameObject* bg = widget::childAt(root, "bg")) {
        // The goods scroll with the grid when dragged.
        widget::onRowClick(bg, this, [](ShopGoodsCell& s) { s.onClickBg(); });
    }
    initGoods();
}

void ShopGoodsCell::setItemGo(engine::GameObject* itemgo) {
    // Grids reuse cells, so a repeated call must not put a second item object under itemPos.
    if (is_cellready) {
        return;
    }
    if (!is_init) {
        init();
    }
    if (engine::GameObject* pos = widget::childAt(gameObject(), "itemPos")) {
        // Without a template an empty object stands in, and the BaseItem component is added to it
        // below.
        engine::GameObject* go = itemgo ? engine::Instantiate(itemgo, pos) : engine::GameObject::Create("item", pos);
        go->SetActive(true);
        go->transform()->setLocalScale(engine::Vector3::one());
        go->transform()->setLocalPosition(engine::Vector3::zero());
        m_itemgo = go;
        auto* item = go->GetOrAddComponent<BaseItem>();
        item->is_needShowName = true;
        m_itemcell = item;
    }
    // Set even when the layout has no itemPos. m_itemcell is then null and drawItem does nothing,
    // but the price and the rest of the cell are still drawn.
    is_cellready = true;
    if (is_havedata) {
        drawGoods();
    }
}

void ShopGoodsCell::SetData(const GridData& data) {
    // Checked before anything changes, so refused data keeps the earlier id and drawing.
    const std::optional<int64_t> id = data.asNumber();
    if (!id) {
        LoggerHelper::Error(std::string(typeName()) +
                            ": a goods cell was given something other than a goods id; it is left as it was");
        return;
    }
    if (!is_init) {
        init();
    }
    m_goodsId = static_cast<int32_t>(*id);
    is_havedata = true;
    // Before the template arrives the id is only stored, and setItemGo does the first drawing. On
    // a reused cell each new id redraws at once.
    if (is_cellready) {
        drawGoods();
    }
}

void ShopGoodsCell::drawItem(int32_t protoId, int32_t count) {
    if (!m_itemcell) {
        return;
    }
    auto vo = std::make_shared<ItemVo>();
    // The item is made from the table alone, with level 0. If the prototype cannot be filled,
    // SetData is skipped and the cell keeps showing what it had, though the name layout below is
    // still applied.
    if (vo->initDataByProtoId(protoId, count, 0)) {
        m_itemcell->SetData(vo);
    }
    // The item takes no touches of its own, which leaves the tap to the click handler on bg.
    m_itemcell->setTouchEnable(false);
    m_itemcell->setNameFontSize(22);
    m_itemcell->setNamePos(0, 76);
    m_itemcell->setNameoverflowMethod(engine::ui::UILabel::Overflow::ResizeHeight, 156);
}

// Can run on every redraw: the tip component added in init is found again and pointed at the new
// currency. The price is written as plain decimal digits, so 15000 reads "15000". The label is
// returned for the caller to colour, for instance after comparing the price with shopHeld.
engine::ui::UILabel* ShopGoodsCell::drawPrice(int32_t priceType, int64_t price) {
    engine::GameObject* root = gameObject();
    if (engine::GameObject* icon = widget::childAt(root, "priceIcon")) {
        icon->GetOrAddComponent<BaseResTips>()->setProtoId(priceType, ITEM_TIP_OFFSET_Y, true);
    }
    engine::ui::UILabel* label = widget::labelAt(root, "priceLb");
    widget::setText(label, std::to_string(price));
    return label;
}

} // namespace kt
