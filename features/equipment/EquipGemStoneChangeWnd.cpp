#include "features/equipment/EquipGemStoneChangeWnd.h"

#include "features/equipment/EquipCommon.h"
#include "features/items/BaseItem.h"
#include "features/items/ItemPopupSupport.h"
#include "features/items/ItemUtil.h"

#include "core/EventCenterManager.h"
#include "core/log/LoggerHelper.h"
#include "defs/ItemAttrKey.h"
#include "defs/WndNameDefine.h"
#include "engine/Instantiate.h"
#include "engine/ui/UILabel.h"
#include "ui/grid/QVGridList.h"

#include <algorithm>

namespace kt {

using namespace item_popup;
using K = ItemAttrKey;

// ---------------------------------------------------------------- cell

GridDataId EquipGemStoneChangeCell::GetDataId() {
    return GridDataId(m_data ? m_data->int64Or(K::ITEM_ATTR_ID) : int64_t{0});
}

void EquipGemStoneChangeCell::init() {
    engine::GameObject* root = gameObject();
    m_iconpos = root->findChild("iconform/iconpos");
    m_levelLb = labelAt(root, "iconform/levelLb");
    m_nameLb = labelAt(root, "nameLb");
    m_equipBtn = root->findChild("equipBtn");
    m_attrpos = root->findChild("attrpos");
    m_attrNode = root->findChild("AttrNode");
    show(m_attrNode.get(), false);
    is_init = true;
}

void EquipGemStoneChangeCell::setItemCellGo(engine::GameObject* itemcellgo) {
    if (!is_cellready && itemcellgo) {
        is_cellready = true;
        if (!is_init) {
            init();
        }
        setText(labelAt(gameObject(), "equipBtn/btnLb"), lan("EQUIP_GEMSTONE_INLAY_BTN_STR"));
        onClick<EquipGemStoneChangeCell>(m_equipBtn.get(), this, [](EquipGemStoneChangeCell& c) {
            if (c.p_parent && c.m_data) {
                c.p_parent->onWearEquip(c.m_data);
            }
        });
        if (m_iconpos) {
            auto* icon = engine::Instantiate(itemcellgo, m_iconpos.get())->AddComponent<BaseItem>();
            icon->is_needShowCount = false;
            m_icon = icon;
        }
    }
    if (getIsReady()) {
        updateUI();
    }
}

void EquipGemStoneChangeCell::SetData(const GridData& data) {
    auto item = data.as<ItemVo>();
    if (!item) {
        LoggerHelper::ErrorF("EquipGemStoneChangeCell: the data is not an item");
        return;
    }
    m_data = std::move(item);
    is_havedata = true;
    if (getIsReady()) {
        updateUI();
    }
}

void EquipGemStoneChangeCell::updateUI() {
    const ItemVo& it = *m_data;
    setText(m_nameLb.get(), it.stringOr(K::ITEM_ATTR_NAME));
    ItemUtil::setEquipQualityCorol(m_nameLb.get(), it.int32Or(K::ITEM_ATTR_QUALITY));
    setText(m_levelLb.get(), lan("EQUIP_LANGUAGE_LEVEL_STR",
                                 {std::to_string(ItemUtil::getEquipGemStoneLevel(it.int32Or(K::ITEM_ATTR_PROTO)))}));
    if (m_icon) {
        m_icon->SetData(m_data);
    }
    equip::drawAttrLines(m_attrpos.get(), m_attrNode.get(), it, STARTX, STARTY);
}

// ---------------------------------------------------------------- panel

ItemList EquipGemStoneChangePanel::candidates(const ItemVo& equipment, int32_t holeIndex) {
    ItemList list = ItemUtil::getEquipGemStoneCanInlayItems(equipment, holeIndex);
    std::stable_sort(list.begin(), list.end(), [](const ItemVoPtr& a, const ItemVoPtr& b) {
        const int32_t la = ItemUtil::getEquipGemStoneLevel(a->int32Or(K::ITEM_ATTR_PROTO));
        const int32_t lb = ItemUtil::getEquipGemStoneLevel(b->int32Or(K::ITEM_ATTR_PROTO));
        if (la != lb) {
            return la > lb;
        }
        const int32_t ka = a->int32Or(K::ITEM_ATTR_DETAILTYPE), kb = b->int32Or(K::ITEM_ATTR_DETAILTYPE);
        if (ka != kb) {
            return ka < kb;
        }
        return a->int64Or(K::ITEM_ATTR_ID) < b->int64Or(K::ITEM_ATTR_ID);
    });
    return list;
}

void EquipGemStoneChangePanel::init() {
    engine::GameObject* root = gameObject();
    setText(labelAt(root, "tiptipLb"), lan("EQUIP_GEMSTONE_INLAY_RULE_TIP_STR"));
    m_emptyNode = root->findChild("contentview/empty");
    setText(labelAt(root, "contentview/empty/tipLb"), lan("GEMSTONE_CHANGE_EMPTY_TIP_STR"));
    setText(labelAt(root, "contentview/empty/gofieldBtn/btnLb"), lan("GEMSTONE_GOFIELD_GET_STR"));
    setText(labelAt(root, "contentview/empty/gobuyBtn/btnLb"), lan("GEMSTONE_GOSHOP_GET_STR"));
    onClick<EquipGemStoneChangePanel>(
        root->findChild("contentview/empty/gofieldBtn"), this,
        [](EquipGemStoneChangePanel&) { EquipHooks::call("gem stones", &EquipServices::onGoFiledGetGemStone); });
    onClick<EquipGemStoneChangePanel>(
        root->findChild("contentview/empty/gobuyBtn"), this,
        [](EquipGemStoneChangePanel&) { EquipHooks::call("gem stones", &EquipServices::onGoBuyGemStone, 0); });
    engine::GameObject* cellTmpl = root->findChild("EquipSelectCell");
    show(cellTmpl, false);
    engine::Ref<EquipGemStoneChangePanel> self(this);
    engine::Ref<engine::GameObject> itemcell = m_itemcellgo;
    if (engine::GameObject* content = root->findChild("contentview/content"); content && cellTmpl) {
        auto* grid = content->AddComponent<QVGridList>();
        grid->direction = QVGridList::ScrollDirection::VERTICAL;
        grid->colNum = 2;
        grid->rowNum = 3;
        grid->cellW = 406;
        grid->cellH = 130;
        grid->cellPrefabObj = cellTmpl;
        grid->OnCreateCell.add([self, itemcell](engine::GameObject* go) {
            auto* cell = go->AddComponent<EquipGemStoneChangeCell>();
            cell->p_parent = self;
            cell->setItemCellGo(itemcell.get());
        });
        grid->init();
        grid->setDampenMove(15, 70, 50);
        m_grid = grid;
    }
    m_slgbuysuccesshandler = EventCenterManager::Instance()->connect(
        EventCenterDefine::EventCenterType::SLG_MALL_BUY_SUCCESS, [self](const Args&) {
            if (self) {
                self->draw();
            }
        });
    m_isInit = true;
}

void EquipGemStoneChangePanel::initCellGo(engine::GameObject* itemcellgo) {
    if (!itemcellgo) {
        return;
    }
    m_itemcellgo = itemcellgo;
    m_iscellready = true;
    if (!m_isInit) {
        init();
    }
    draw();
}

void EquipGemStoneChangePanel::setData(const ItemVoPtr& equipment, int32_t holeIndex) {
    if (!equipment) {
        LoggerHelper::ErrorF("EquipGemStoneChangePanel: no equipment");
        return;
    }
    m_itemdata = equipment;
    m_hole_index = holeIndex;
    m_isInitData = true;
    draw();
}

void EquipGemStoneChangePanel::draw() {
    if (!getIsReady()) {
        return;
    }
    const ItemList list = candidates(*m_itemdata, m_hole_index);
    if (m_grid) {
        m_grid->SetData(toGridData(list));
    }
    show(m_emptyNode.get(), list.empty());
}

void EquipGemStoneChangePanel::onWearEquip(const ItemVoPtr& gem) {
    if (!gem || !m_itemdata) {
        return;
    }
    if (m_hole_index < 1 || m_hole_index > 255) {
        LoggerHelper::ErrorF("EquipGemStoneChangePanel: no hole {}", m_hole_index);
        return;
    }
    EquipHooks::call("gem stones", &EquipServices::send_gem_stone_inlay_c2s, m_itemdata->int32Or(K::ITEM_ATTR_SLOT),
                     gem->int32Or(K::ITEM_ATTR_SLOT), static_cast<uint8_t>(m_hole_index));
}

// ---------------------------------------------------------------- window

void EquipGemStoneChangeWnd::setData(const ItemVoPtr& equipment, int32_t holeIndex, engine::GameObject* panelgo,
                                     engine::GameObject* itemcellgo) {
    m_itemdata = equipment;
    m_hole_index = holeIndex;
    m_panelgo = panelgo;
    m_itemcellgo = itemcellgo;
    m_isInitData = true;
    if (!m_isInit) {
        build();
    }
    initWnd();
}

void EquipGemStoneChangeWnd::build() {
    engine::GameObject* root = gameObject();
    m_titleLb = labelAt(root, "titleLb");
    if (engine::GameObject* infonode = root->findChild("infonode"); infonode && m_panelgo) {
        engine::GameObject* go = engine::Instantiate(m_panelgo.get(), infonode);
        go->SetActive(true);
        auto* panel = go->AddComponent<EquipGemStoneChangePanel>();
        m_panel = panel;
        panel->initCellGo(m_itemcellgo.get());
    }
    onRelease<EquipGemStoneChangeWnd>(root->findChild("btnClose"), this, [](EquipGemStoneChangeWnd&) {
        closeWithSound(WndNameDefine::EQUIP_GEM_STONE_WND_NAME);
    });
    engine::Ref<EquipGemStoneChangeWnd> self(this);
    m_slgbuyhandler = EventCenterManager::Instance()->connect(
        EventCenterDefine::EventCenterType::SLG_MALL_BUY_SUCCESS, [self](const Args&) {
            if (self && self->m_isInitData && self->m_panel) {
                self->m_panel->setData(self->m_itemdata, self->m_hole_index);
            }
        });
    m_isInit = true;
}

void EquipGemStoneChangeWnd::initWnd() {
    setText(m_titleLb.get(), lan("EQUIP_GEMSTONE_TITLE_STR"));
    if (m_panel && m_itemdata) {
        m_panel->setData(m_itemdata, m_hole_index);
    }
}

void EquipGemStoneChangeWnd::_OnDestroy() {
    m_slgbuyhandler = {};
    NewBaseWnd::_OnDestroy();
}

} // namespace kt
