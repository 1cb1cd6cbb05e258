#include "features/charging/SlgShopPanel.h"

#include "defs/ChargeDefine.h"
#include "defs/ColorDefine.h"
#include "defs/ItemAttrKey.h"
#include "defs/ItemDefine.h"
#include "defs/ResourceTypeDefine.h"
#include "defs/ShopDefine.h"
#include "defs/WndNameDefine.h"
#include "engine/GameObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "features/items/ItemUtil.h"
#include "features/items/ItemVo.h"
#include "tables/RowIds.h"
#include "tables/RowLookup.h"
#include "tables/item.h"
#include "tables/shop_stamina.h"
#include "ui/grid/GridSetup.h"
#include "ui/grid/QVGridList.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/utils/WidgetEvents.h"
#include "ui/widgets/TabSupport.h"
#include "ui/windows/PopWindowManager.h"

#include <algorithm>

namespace kt {

namespace {

using engine::GameObject;
constexpr const char* TAB_SELECTED = "jiugongge_shangyeqian_dq";
constexpr const char* TAB_NORMAL = "jiugongge_shangyeqian_ct";
constexpr const char* BUTTONS[3] = {"gemstoneBtn", "resBtn", "speedBtn"};
constexpr const char* BUTTON_KEYS[3] = {"ITEM_LANGUAGE_GEM_STONE_STR", "SLG_SHOP_TAG_1_STR", "SLG_SHOP_TAG_2_STR"};

bool inTag(const Proto::slg_mall_protoItem& row, int32_t tag) {
    using Tag = ChargeDefine::SLG_Shop_Tag;
    switch (static_cast<Tag>(tag)) {
    case Tag::GEMSTONE: {
        const auto* item = Proto::findRow<Proto::item_proto>(row.res_type, Proto::mayLack);
        return item && item->type == static_cast<int32_t>(ItemDefine::ItemType::GEMSTONE);
    }
    case Tag::RES:
        return row.res_type >= ResourceTypeDefine::WOOD && row.res_type <= ResourceTypeDefine::CRYSTAL;
    case Tag::TIMESPEED:
        return row.res_type == ResourceTypeDefine::ADDTIME;
    default:
        return false;
    }
}

} // namespace

std::vector<int32_t> slgShopGoods(int32_t tag) {
    const auto& table = Proto::slg_mall_proto::Instance();
    std::vector<std::pair<int32_t, int32_t>> goods;
    for (const auto& row : table.table()) {
        if (!inTag(row, tag)) {
            continue;
        }
        if (const auto id = Proto::decimalRowId<Proto::slg_mall_proto>(row.id)) {
            goods.emplace_back(*id, row.order);
        }
    }
    // Equal orders keep the table's order.
    std::stable_sort(goods.begin(), goods.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
    std::vector<int32_t> ids;
    for (const auto& g : goods) {
        ids.push_back(g.first);
    }
    return ids;
}

void SlgShopCell::drawGoods() {
    const auto* row = Proto::findRow<Proto::slg_mall_proto>(m_goodsId, "the gem shop does not show it");
    if (!row) {
        return;
    }
    drawItem(row->protoId, row->count);
    auto vo = std::make_shared<ItemVo>();
    if (vo->initDataByProtoId(row->protoId, row->count, 0)) {
        engine::ui::UILabel* name = widget::labelAt(gameObject(), "nameLb");
        widget::setText(name, vo->find(ItemAttrKey::ITEM_ATTR_NAME)
                                  ? vo->find(ItemAttrKey::ITEM_ATTR_NAME)->toString().value_or("")
                                  : std::string());
        if (const ItemValue* q = vo->find(ItemAttrKey::ITEM_ATTR_QUALITY); q && name) {
            ItemUtil::setEquipQualityCorol(name, q->toInt32().valueOr(0));
        }
    }
    drawPrice(row->price_type, row->price_count);
}

void SlgShopCell::onClickBg() {
    if (is_havedata) {
        Global::use<PopWindowManager>().open(WndNameDefine::BLACKMARKET_MALLSHOP_BUY_WND,
                                             Args{m_goodsId, static_cast<int32_t>(ShopDefine::SHOP_TYPE::SLG_SHOP)});
    }
}

void SlgShopPanel::setData(GameObject* itemgo, int32_t) {
    m_itemcellGo = itemgo;
    dataCame([this] { init(); });
}

void SlgShopPanel::init() {
    GameObject* root = gameObject();
    m_shopcellGo = widget::childAt(root, "SlgShopCell");
    widget::show(m_shopcellGo.get(), false);
    engine::Ref<SlgShopPanel> self(this);
    for (int32_t i = 0; i < 3; ++i) {
        GameObject* btn = widget::childAt(root, std::string("tagform/") + BUTTONS[i]);
        widget::setText(widget::labelAt(btn, "btnLb"), UIUtils::lanStr(BUTTON_KEYS[i]));
        if (btn) {
            btn->GetOrAddComponent<TabButton>();
        }
        widget::onClick(btn, this, [i](SlgShopPanel& p) { p.onSelectTab(i); });
    }
    if (GameObject* content = widget::childAt(root, "contentform/content")) {
        auto* grid = content->AddComponent<QVGridList>();
        setUpGrid(*grid, {.direction = QVGridList::ScrollDirection::VERTICAL,
                          .cellW = 245,
                          .cellH = 248,
                          .colNum = 4,
                          .rowNum = 1,
                          .startX = 120,
                          .startY = -128,
                          .riskDis = 2,
                          .changePageDis = 100,
                          .totaladd = false,
                          .cellPrefabObj = m_shopcellGo,
                          .dampen = GridSetup::Dampen{15, 70, 50}});
        m_subs += grid->OnCreateCell.connect(*this, [self](GameObject* go) {
            if (self && go && !go->GetComponent<SlgShopCell>()) {
                go->AddComponent<SlgShopCell>()->setItemGo(self->m_itemcellGo.get());
            }
        });
        grid->init(nullptr, nullptr);
        m_grid = grid;
    }
}

void SlgShopPanel::onSelectTab(int32_t index) {
    if (index < 0 || index > 2 || index == m_currentTab) {
        return;
    }
    m_currentTab = index;
    GameObject* root = gameObject();
    for (int32_t i = 0; i < 3; ++i) {
        GameObject* btn = widget::childAt(root, std::string("tagform/") + BUTTONS[i]);
        widget::setSprite(btn ? btn->GetComponent<engine::ui::UISprite>() : nullptr,
                          i == index ? TAB_SELECTED : TAB_NORMAL);
        if (auto* lb = widget::labelAt(btn, "btnLb")) {
            lb->setColor(i == index ? ColorDefine::TopTabSelectColor : ColorDefine::TopTabNormalColor);
        }
    }
    if (m_grid) {
        m_grid->SetData(toGridData(slgShopGoods(index)), 0, true, true);
    }
}

std::vector<SlgShopCell*> SlgShopPanel::cells() const {
    std::vector<SlgShopCell*> out;
    if (m_grid) {
        for (QVBaseCell* c : m_grid->GetAllCells()) {
            if (auto* cell = dynamic_cast<SlgShopCell*>(c)) {
                out.push_back(cell);
            }
        }
    }
    return out;
}

} // namespace kt
