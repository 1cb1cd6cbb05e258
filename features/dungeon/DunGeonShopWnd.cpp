/*
 * Shows the soul shop's goods in a grid and keeps the player's chip count beside them. The
 * window's setData stores the item template and hands build to takeData; build makes the grid and
 * starts watching the chip attribute, and initWnd fills in the count and the goods. Each cell
 * looks up its table row by goods id and colours its price by the chips held. A chip change
 * rewrites the count, while a successful purchase goes through the window to the cells and
 * recolours their prices.
 */
#include "features/dungeon/DunGeonShopWnd.h"

#include "core/Global.h"
#include "core/log/LoggerHelper.h"
#include "defs/AttrKeyDefine.h"
#include "defs/ColorDefine.h"
#include "defs/ResourceTypeDefine.h"
#include "defs/ShopDefine.h"
#include "defs/SoundDefine.h"
#include "defs/WndNameDefine.h"
#include "engine/GameObject.h"
#include "engine/Instantiate.h"
#include "engine/ui/UILabel.h"
#include "features/items/BaseItem.h"
#include "features/items/ItemTipWidgets.h"
#include "features/items/ItemVo.h"
#include "features/player/MainCharManager.h"
#include "tables/RowIds.h"
#include "tables/RowLookup.h"
#include "tables/soul.h"
#include "ui/grid/GridSetup.h"
#include "ui/grid/QVDragScrollView.h"
#include "ui/grid/QVGridList.h"
#include "ui/text/ResourceTip.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/windows/CloseButton.h"
#include "ui/windows/PopWindowManager.h"
#include "ui/windows/UIServices.h"

#include <algorithm>

namespace kt {

namespace {

using engine::GameObject;
using engine::Vector3;
using engine::ui::UILabel;
using widget::setText;

// The room between the soul's caption and its count.
constexpr float VALUE_GAP = 8.0f;

// Gives 0 when there is no MainCharManager, so a goods with a positive cost is then coloured as
// unaffordable.
int64_t soulChips() {
    return Global::get<MainCharManager>()
               ? Global::use<MainCharManager>().getAttrValueInt64(AttrKeyDefine::ATTR_SELF_SOUL_CHIP)
               : 0;
}

const Proto::soul_clip_shop_protoItem* goodsRow(int32_t id) {
    return Proto::findRow<Proto::soul_clip_shop_proto>(id, "the dungeon goods is not shown");
}

} // namespace

// A goods.

void DunGeonShopCell::drawGoods() {
    const auto* row = goodsRow(m_goodsId);
    if (!row) {
        return;
    }
    // The first two entries of woods are read as item id and count, so a shorter list would be
    // read past its end. Such a row loses only its item; its price is still drawn below.
    if (row->woods.size() < 2) {
        LoggerHelper::ErrorF("dungeon: soul goods {} names no item and count; its item is not shown", m_goodsId);
    } else {
        drawItem(static_cast<int32_t>(row->woods.data()[0]), static_cast<int32_t>(row->woods.data()[1]));
    }
    drawPrice(ResourceTypeDefine::SOUL, row->cost);
    colourPrice();
}

// Kept apart from drawGoods so that a purchase can refresh the colour without redrawing the item.
// It finds the row and label again on each call and does nothing if either is absent.
void DunGeonShopCell::colourPrice() {
    const auto* row = goodsRow(m_goodsId);
    if (auto* price = widget::labelAt(gameObject(), "priceLb"); price && row) {
        // Holding exactly the cost is enough: at a cost of 100, 99 chips give the unfinished
        // colour and 100 the finished one.
        price->setColor(soulChips() < row->cost ? ColorDefine::UnFinishConditionColor
                                                : ColorDefine::FinishConditionColor);
    }
}

void DunGeonShopCell::onBuySuccess() {
    // A cell that has not been given a goods has no price to recolour.
    if (is_havedata) {
        colourPrice();
    }
}

void DunGeonShopCell::onClickBg() {
    if (is_havedata) {
        // The shop type travels with the goods id because the buy window is shared between shops.
        Global::use<PopWindowManager>().open(WndNameDefine::BLACKMARKET_MALLSHOP_BUY_WND,
                                             Args{m_goodsId, static_cast<int32_t>(ShopDefine::SHOP_TYPE::SOULSHOP)});
    }
}

// The window.

void DunGeonShopWnd::setData(GameObject* itemgo) {
    // Stored before takeData because the cell hook in build hands this object to each new cell.
    m_itemgo = itemgo;
    takeData(&DunGeonShopWnd::build);
}

void DunGeonShopWnd::build() {
    GameObject* root = gameObject();
    if (GameObject* icon = widget::childAt(root, "soulIcon")) {
        icon->GetOrAddComponent<BaseResTips>();
    }
    m_shopcellgo = widget::childAt(root, "DunGeonShopCell");
    // The template serves as the grid's cell prefab and is hidden so that it does not show up as a
    // goods itself.
    widget::show(m_shopcellgo.get(), false);
    if (GameObject* content = widget::childAt(root, "list/content")) {
        auto* grid = content->AddComponent<QVGridList>();
        setUpGrid(*grid, {.direction = QVGridList::ScrollDirection::VERTICAL,
                          .cellW = 164,
                          .cellH = 229,
                          .colNum = 5,
                          .rowNum = 1,
                          .startX = 108,
                          .startY = -119,
                          .riskDis = 2,
                          .totaladd = false,
                          .cellPrefabObj = m_shopcellgo,
                          .dampen = GridSetup::Dampen{15, 70, 50}});
        engine::Ref<DunGeonShopWnd> self(this);
        // Connected before init, so that cells made from then on get their component. The check
        // for an existing one keeps a cell object from carrying two, and the Ref lets the hook
        // notice that the window has gone.
        m_subs += grid->OnCreateCell.connect(*this, [self](GameObject* go) {
            if (self && go && !go->GetComponent<DunGeonShopCell>()) {
                go->AddComponent<DunGeonShopCell>()->setItemGo(self->m_itemgo.get());
            }
        });
        grid->init(nullptr, nullptr);
        m_grid = grid;
    }
    closeOnRelease(widget::childAt(root, "closeBtn"), NAME, CloseSound::Back);
    // Without a MainCharManager there is nothing to watch, and the count shown is the one initWnd
    // writes.
    if (Global::get<MainCharManager>()) {
        m_soulWatch.start(Global::get<MainCharManager>(), AttrKeyDefine::ATTR_SELF_SOUL_CHIP,
                          World::AttrListener::of(this, &DunGeonShopWnd::soulChange));
    }
    setText(widget::labelAt(root, "titleLb"), UIUtils::lanStr("DUNGEON_SHOP_BTN_STR"));
    setText(widget::labelAt(root, "soulCaptionLb"), UIUtils::lanStr("DUNGEON_CURRENT_SOUL_STR"));
    // Comes after the caption's text is set, since the count is placed by where the caption ends.
    widget::placeAfter(widget::labelAt(root, "soulCaptionLb"), widget::childAt(root, "soulLb"), VALUE_GAP);
}

// Sorts by the row's order and returns only the ids. Rows whose id does not convert to a number
// are left out. The sort is stable, so equal orders keep the table's sequence: ids 3, 1, 2 with
// orders 2, 1, 2 come out as 1, 3, 2.
std::vector<int32_t> DunGeonShopWnd::goodsIds() {
    const auto& table = Proto::soul_clip_shop_proto::Instance();
    std::vector<std::pair<int32_t, int32_t>> goods;
    for (const auto& row : table.table()) {
        if (const auto id = Proto::decimalRowId<Proto::soul_clip_shop_proto>(row.id)) {
            goods.emplace_back(*id, row.order);
        }
    }
    std::stable_sort(goods.begin(), goods.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
    std::vector<int32_t> ids;
    ids.reserve(goods.size());
    for (const auto& g : goods) {
        ids.push_back(g.first);
    }
    return ids;
}

void DunGeonShopWnd::initWnd() {
    GameObject* root = gameObject();
    if (GameObject* icon = widget::childAt(root, "soulIcon")) {
        icon->GetOrAddComponent<BaseResTips>()->setProtoId(ResourceTypeDefine::SOUL, ITEM_TIP_OFFSET_Y, true);
    }
    setText(widget::labelAt(root, "soulLb"), std::to_string(soulChips()));
    // The grid is made in build, so build has to have run for any goods to appear. It is missing
    // when the layout has no list content.
    if (m_grid) {
        m_grid->SetData(toGridData(goodsIds()), 0, true, true);
    }
}

std::vector<DunGeonShopCell*> DunGeonShopWnd::cells() const {
    std::vector<DunGeonShopCell*> out;
    if (m_grid) {
        for (QVBaseCell* c : m_grid->GetAllCells()) {
            // The grid hands back its cells as the base type; any that is not a shop cell is
            // skipped.
            if (auto* cell = dynamic_cast<DunGeonShopCell*>(c)) {
                out.push_back(cell);
            }
        }
    }
    return out;
}

void DunGeonShopWnd::onBuySuccess() {
    // A purchase can be reported before the window's template has arrived, when there are no cells
    // to recolour.
    if (!templateHasCome()) {
        return;
    }
    for (DunGeonShopCell* c : cells()) {
        c->onBuySuccess();
    }
}

void DunGeonShopWnd::soulChange(int32_t, const World::AttrValue&, const World::AttrValue&) {
    // The values passed in are ignored and the count is read again through soulChips, so initWnd
    // and this show the same figure.
    setText(widget::labelAt(gameObject(), "soulLb"), std::to_string(soulChips()));
}

void DunGeonShopWnd::_OnDestroy() {
    // The watch calls back into this window, so it is stopped before the base class tears the
    // window down.
    m_soulWatch.stop();
    NewBaseWnd::_OnDestroy();
}

} // namespace kt
