#include "features/shops/ShopWidgets.h"

#include "core/Global.h"
#include "defs/ItemAttrKey.h"
#include "defs/ResourceTypeDefine.h"
#include "engine/Instantiate.h"
#include "engine/ui/UILabel.h"
#include "features/items/ItemUtil.h"
#include "features/items/ItemVo.h"
#include "features/mainui/ResourceBars.h"
#include "features/player/MainCharManager.h"
#include "features/shops/LeftTip.h"
#include "tables/resource_model.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/windows/PopWindowManager.h"

namespace kt {

int64_t shopHeld(int32_t resType) {
    return Global::get<MainCharManager>()
               ? Global::use<MainCharManager>().getAttrValueInt64(ResourceTypeDefine::getTabType(resType))
               : 0;
}

std::string shopResIcon(int32_t resType) {
    const auto* res = Proto::res_type_proto::Instance().Find(int64_t{resType});
    return res ? res->smallicon : std::string();
}

GridSetup shopGoodsGrid(QVGridList::ScrollDirection dir, int w, int h, int x, int y) {
    GridSetup grid{.direction = dir, .cellW = w, .cellH = h, .colNum = 3, .rowNum = 1, .startX = x, .startY = y};
    grid.width = 680;
    grid.height = 430;
    grid.changePageDis = 150;
    grid.canDrag = false;
    grid.dampen = GridSetup::Dampen{15.0f, 70.0f, 50.0f};
    return grid;
}

GridSetup shopGoodsRows(int startY) {
    GridSetup rows = shopGoodsGrid(QVGridList::ScrollDirection::VERTICAL, 234, 244, 126, startY);
    rows.totaladd = true;
    return rows;
}

void MarketShopWnd::onBuySuccess() {
    if (m_leftTitle) {
        m_leftTitle->onBuyGood();
    }
}

bool MarketShopWnd::takeItemTemplate(engine::GameObject* itemcellgo) {
    m_itemcellGo = itemcellgo;
    m_ishavedata = true;
    if (!m_isinit) {
        m_isinit = true;
        bind();
    }
    if (m_built) {
        return false;
    }
    m_built = true;
    initWnd();
    return true;
}

void MarketShopWnd::bindHeader(engine::GameObject* root, int32_t titleRow) {
    m_buytitleform = widget::childAt(root, "buytitleform");
    if (m_buytitleform && Global::use<PopWindowManager>().p_buytitleTwoGo) {
        engine::GameObject* bar =
            engine::Instantiate(Global::use<PopWindowManager>().p_buytitleTwoGo.get(), m_buytitleform.get());
        bar->SetActive(true);
        bar->AddComponent<TopTitle>()->setResType(ResourceTypeDefine::MONEY, ResourceTypeDefine::GOLD,
                                                  ResourceTypeDefine::FUSHI, false, 0);
    }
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
        nameLb->setText(item->stringOr(ItemAttrKey::ITEM_ATTR_NAME));
        ItemUtil::setEquipQualityCorol(nameLb, item->int32Or(ItemAttrKey::ITEM_ATTR_QUALITY));
    }
}

void watchMainChar(hud::AttrWatch<MainCharManager>& watch, int32_t key, World::AttrListener listener) {
    watch.stop();
    if (Global::get<MainCharManager>()) {
        watch.start(Global::get<MainCharManager>(), key, std::move(listener));
    }
}

void MarketGoodsCell::init() {
    if (!is_init) {
        is_init = true;
        bind();
    }
}

void MarketGoodsCell::placeItem(engine::GameObject* cellgo, bool showName) {
    init();
    if (!m_itemcell) {
        if (BaseItem* item =
                placeTappedItem(cellgo, m_itempos.get(), this, [](MarketGoodsCell& c) { c.onSelectCell(); })) {
            if (showName) {
                item->is_needShowName = true;
            }
            m_itemcell = item;
        }
    }
    is_cellsready = true;
    updateUI();
}

void MarketGoodsCell::SetData(const GridData& data) {
    listen(false);
    takeData(data);
    listen(true);
    is_havedata = true;
    init();
    updateUI();
}

void MarketGoodsCell::listen(bool on) {
    m_watch.stop();
    if (const std::optional<int32_t> resType = on ? priceResource() : std::nullopt) {
        watchMainChar(m_watch, ResourceTypeDefine::getTabType(*resType),
                      World::AttrListener::of(this, &MarketGoodsCell::onPriceChange));
    }
}

void MarketGoodsCell::onPriceChange(int32_t, const World::AttrValue&, const World::AttrValue&) {
    updatePriceColor();
}

void MarketGoodsCell::_OnDestroy() {
    listen(false);
    QVBaseCell::_OnDestroy();
}

} // namespace kt
