/*
 * Lists the stones that can go into one hole of an equipment item and sends the inlay request for
 * the one pressed. The window stores the item, the hole number and two template objects, hosts the
 * panel in build, and hands item and hole on in initWnd. The panel needs both a cell template from
 * initCellGo and an item from setData, and draw does nothing until both are there. A pressed cell
 * calls back into the panel, because the panel holds the equipment and hole that the request
 * needs.
 */
#include "features/equipment/EquipGemStoneChangeWnd.h"

#include "core/Global.h"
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
#include "ui/grid/RowTaps.h"
#include "ui/windows/CloseButton.h"

#include <algorithm>

namespace kt {

using K = ItemAttrKey;

// ---------------------------------------------------------------- cell

void EquipGemStoneChangeCell::bindButton() {
    widget::setText(widget::labelAt(gameObject(), "equipBtn/btnLb"), lan("EQUIP_GEMSTONE_INLAY_BTN_STR"));
    // The stone is read when the press comes, so a cell given another stone since binding sends
    // the one it holds now.
    widget::onRowClick(m_equipBtn.get(), this, [](EquipGemStoneChangeCell& c) {
        if (c.p_parent && c.m_data) {
            c.p_parent->onWearEquip(c.m_data);
        }
    });
}

void EquipGemStoneChangeCell::updateUI() {
    // A stone's level is its place in its compose line, not an enhance level.
    drawCommon(ItemUtil::getEquipGemStoneLevel(m_data->int32Or(K::ITEM_ATTR_PROTO)), true);
}

// ---------------------------------------------------------------- panel

ItemList EquipGemStoneChangePanel::candidates(const ItemVo& equipment, int32_t holeIndex) {
    ItemList list = ItemUtil::getEquipGemStoneCanInlayItems(equipment, holeIndex);
    // Stones of level 3 kind 2, level 5 kind 9 and level 5 kind 4 come out as 5/4, 5/9, 3/2.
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
        // The id settles ties between stones of equal level and kind, so rows keep their order
        // from one refresh to the next.
        return a->int64Or(K::ITEM_ATTR_ID) < b->int64Or(K::ITEM_ATTR_ID);
    });
    return list;
}

void EquipGemStoneChangePanel::init() {
    engine::GameObject* root = gameObject();
    widget::setText(widget::labelAt(root, "tiptipLb"), lan("EQUIP_GEMSTONE_INLAY_RULE_TIP_STR"));
    m_emptyNode = root->findChild("empty");
    widget::setText(widget::labelAt(root, "empty/tipLb"), lan("GEMSTONE_CHANGE_EMPTY_TIP_STR"));
    widget::setText(widget::labelAt(root, "empty/gofieldBtn/btnLb"), lan("GEMSTONE_GOFIELD_GET_STR"));
    widget::setText(widget::labelAt(root, "empty/gobuyBtn/btnLb"), lan("GEMSTONE_GOSHOP_GET_STR"));
    widget::onClick(root->findChild("empty/gofieldBtn"), this, [](EquipGemStoneChangePanel&) {
        EquipHooks::call("gem stones", &EquipServices::onGoFiledGetGemStone);
    });
    widget::onClick(root->findChild("empty/gobuyBtn"), this, [](EquipGemStoneChangePanel&) {
        EquipHooks::call("gem stones", &EquipServices::onGoBuyGemStone, 0);
    });
    engine::GameObject* cellTmpl = root->findChild("EquipSelectCell");
    widget::show(cellTmpl, false);
    engine::Ref<EquipGemStoneChangePanel> self(this);
    // The factory keeps its own copy of the template reference, so init must run after
    // m_itemcellgo is set.
    engine::Ref<engine::GameObject> itemcell = m_itemcellgo;
    m_grid = equip::makeCandidateGrid(root->findChild("contentview/content"), cellTmpl,
                                      [self, itemcell](engine::GameObject* go) {
                                          auto* cell = go->AddComponent<EquipGemStoneChangeCell>();
                                          cell->p_parent = self;
                                          cell->setItemCellGo(itemcell.get());
                                      });
    m_slgbuysuccesshandler = Global::use<EventCenterManager>().connect(
        EventCenterDefine::EventCenterType::SLG_MALL_BUY_SUCCESS, [self](const Args&) {
            // The reference is tested because a purchase may be announced after the panel is gone.
            if (self) {
                self->draw();
            }
        });
}

void EquipGemStoneChangePanel::initCellGo(engine::GameObject* itemcellgo) {
    if (!itemcellgo) {
        return;
    }
    m_itemcellgo = itemcellgo;
    // The grid is built once, and before templateCame, so that a draw started from there finds it.
    if (!templateHasCome()) {
        init();
    }
    templateCame();
}

void EquipGemStoneChangePanel::setData(const ItemVoPtr& equipment, int32_t holeIndex) {
    // A null item leaves the former item and hole in place and starts no draw.
    if (!equipment) {
        LoggerHelper::ErrorF("EquipGemStoneChangePanel: no equipment");
        return;
    }
    m_itemdata = equipment;
    m_hole_index = holeIndex;
    dataCame();
}

void EquipGemStoneChangePanel::draw() {
    // A purchase event can arrive before setData, and m_itemdata is dereferenced just below.
    if (!getIsReady()) {
        return;
    }
    const ItemList list = candidates(*m_itemdata, m_hole_index);
    if (m_grid) {
        m_grid->SetData(toGridData(list));
    }
    widget::show(m_emptyNode.get(), list.empty());
}

void EquipGemStoneChangePanel::onWearEquip(const ItemVoPtr& gem) {
    if (!gem || !m_itemdata) {
        return;
    }
    // Holes count from 1 and travel as one byte: 256 would wrap to 0 in the cast, so it is refused
    // here.
    if (m_hole_index < 1 || m_hole_index > 255) {
        LoggerHelper::ErrorF("EquipGemStoneChangePanel: no hole {}", m_hole_index);
        return;
    }
    // Both the equipment and the stone are named to the server by their slots, read at the moment
    // of the press.
    EquipHooks::call("gem stones", &EquipServices::send_gem_stone_inlay_c2s, m_itemdata->int32Or(K::ITEM_ATTR_SLOT),
                     gem->int32Or(K::ITEM_ATTR_SLOT), static_cast<uint8_t>(m_hole_index));
}

// ---------------------------------------------------------------- window

void EquipGemStoneChangeWnd::setData(const ItemVoPtr& equipment, int32_t holeIndex, engine::GameObject* panelgo,
                                     engine::GameObject* itemcellgo) {
    // The fields are filled before takeData, since build reads both template objects from them.
    m_itemdata = equipment;
    m_hole_index = holeIndex;
    m_panelgo = panelgo;
    m_itemcellgo = itemcellgo;
    takeData(&EquipGemStoneChangeWnd::build);
}

void EquipGemStoneChangeWnd::build() {
    engine::GameObject* root = gameObject();
    m_titleLb = widget::labelAt(root, "titleLb");
    m_panel = equip::hostPanel<EquipGemStoneChangePanel>(root, m_panelgo.get(), m_itemcellgo.get());
    closeOnRelease(root->findChild("btnClose"), WndNameDefine::EQUIP_GEM_STONE_WND_NAME, CloseSound::Back);
    engine::Ref<EquipGemStoneChangeWnd> self(this);
    m_slgbuyhandler = Global::use<EventCenterManager>().connect(
        EventCenterDefine::EventCenterType::SLG_MALL_BUY_SUCCESS, [self](const Args&) {
            if (self && self->dataHasCome() && self->m_panel) {
                self->m_panel->setData(self->m_itemdata, self->m_hole_index);
            }
        });
}

void EquipGemStoneChangeWnd::initWnd() {
    widget::setText(m_titleLb.get(), lan("EQUIP_GEMSTONE_TITLE_STR"));
    // Without a panel or an item only the title is set.
    if (m_panel && m_itemdata) {
        m_panel->setData(m_itemdata, m_hole_index);
    }
}

void EquipGemStoneChangeWnd::_OnDestroy() {
    // The purchase subscription is dropped before the base class takes the window down.
    m_slgbuyhandler = {};
    NewBaseWnd::_OnDestroy();
}

} // namespace kt
