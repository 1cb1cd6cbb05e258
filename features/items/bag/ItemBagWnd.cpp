/*
 * Builds the window's widgets once, then turns tab changes, cell taps and item events into changes
 * of the grid and the detail side. A tab change refills the grid through onUpdateRightByIndex(); a
 * tap goes from ItemCell to onCellClick() and on to showRight(), which picks the panel by item
 * kind. p_selectData holds the selected item and p_selectCell the cell showing it, which the cells
 * also keep up to date as the grid reuses them. The event handlers redraw the panel named by
 * m_currentpanel, where -1 means none. setData() comes first, since it builds what the rest works
 * on.
 */
#include "features/items/bag/ItemBagWnd.h"

#include "core/EventCenterManager.h"
#include "core/log/LoggerHelper.h"
#include "defs/ItemAttrKey.h"
#include "defs/ItemDefine.h"
#include "defs/ResourceTypeDefine.h"
#include "defs/SoundDefine.h"
#include "defs/WndNameDefine.h"
#include "engine/Instantiate.h"
#include "engine/ui/Tweens.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIWidget.h"
#include "features/items/ItemDetailPanels.h"
#include "features/items/ItemManager.h"
#include "features/items/ItemPanelParts.h"
#include "features/items/bag/ItemCell.h"
#include "ui/fly/FlyWordManager.h"
#include "ui/grid/GridSetup.h"
#include "ui/grid/QVGridList.h"
#include "ui/grid/RowTaps.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/utils/WidgetEvents.h"
#include "ui/widgets/QVIconTab.h"
#include "ui/windows/CloseButton.h"
#include "ui/windows/PopWindowManager.h"
#include "ui/windows/UIServices.h"

namespace kt {

using namespace itempanel;
using K = ItemAttrKey;
using P = ItemPanelIndex;

namespace {

// The panel nodes of the layout, in panel index order.
constexpr const char* PANEL_NODES[P::COUNT] = {"propoPanel",        "equipPanel", "fragmentPanel",
                                               "goldFragmentPanel", "taskPanel",  "treasurePanel",
                                               "fashionPanel",      "soulPanel",  "gemstonePanel"};
// The position is the tab index that onUpdateRightByIndex() hands to
// ItemUtil::getOrderedItemsByTab(), so the texts must keep the order of that function's tabs.
constexpr const char* TAB_TEXTS[ItemWnd::TAB_BTN_NUM] = {"ITEM_LANGUAGE_TAG_STR_2", "ITEM_LANGUAGE_TAG_STR_3",
                                                         "ITEM_LANGUAGE_TAG_STR_4", "ITEM_LANGUAGE_GEM_STONE_STR",
                                                         "TREASURE_TITLE_STR",      "SOUL_ITEM_WND_TAB_BTN_STR"};
constexpr int32_t FRAGMENT_TAB = static_cast<int32_t>(ItemDefine::ItemTabIndex::FRAGMEMT);

// Returns the new component as its base, so that all the makers share one function type and fit in
// a table.
template <class Panel> ItemBasePanel* attach(engine::GameObject* go) {
    return go->AddComponent<Panel>();
}
using Attach = ItemBasePanel* (*)(engine::GameObject*);
// Runs parallel to PANEL_NODES: entry 0 puts ItemPropoPanel on "propoPanel". A new panel kind
// needs an entry in both, at its ItemPanelIndex. With too few entries the array still compiles,
// but its tail is null and build() would call it.
constexpr Attach PANEL_MAKERS[P::COUNT] = {
    attach<ItemPropoPanel>,        attach<ItemEquipPanel>, attach<ItemFragmentPanel>,
    attach<ItemGoldFragmentPanel>, attach<ItemTaskPanel>,  attach<ItemTreasurePanel>,
    attach<ItemFashionPanel>,      attach<ItemSoulPanel>,  attach<ItemGemStonePanel>};

} // namespace

ItemWnd::ItemWnd() : m_tabbar(std::make_unique<QVIconTab>()) {}

// Defined here, where QVIconTab is a complete type; the header only declares it, and the
// unique_ptr could not delete it there.
ItemWnd::~ItemWnd() = default;

void ItemWnd::onOpened() {
    // A template the opener left out arrives as null, not as a read past the end of the list.
    auto tmpl = [this](size_t i) { return i < m_open.templates.size() ? m_open.templates[i].get() : nullptr; };
    setData(tmpl(0), tmpl(1), tmpl(2));
}

// Runs on each opening, but builds the widgets only the first time. The order matters: build()
// connects the tab bar's signal before a tab is set here, and updateTipVisible() does nothing
// until templateHasCome() holds.
void ItemWnd::setData(engine::GameObject* wndtitlego, engine::GameObject* itemcellgo, engine::GameObject* gemcellgo) {
    m_wndtitleGo = wndtitlego;
    m_baseitemcellgo = itemcellgo;
    m_gemstonecellgo = gemcellgo;
    if (!templateHasCome()) {
        build();
    }
    m_tabbar->SetCrtTabIndex(0);
    updateTipVisible(static_cast<int32_t>(ItemTipUpdateType::FRAGMENT));
}

void ItemWnd::build() {
    engine::GameObject* root = gameObject();
    engine::GameObject* top = root->findChild("top");
    m_right = root->findChild("right");
    m_itemcellGo = root->findChild("middle/itemcell");
    // This node is the grid's cell prefab, given to setUpGrid() below, so the node itself stays
    // hidden.
    widget::show(m_itemcellGo.get(), false);

    if (top && m_wndtitleGo) {
        engine::GameObject* title = engine::Instantiate(m_wndtitleGo.get(), top);
        title->transform()->setLocalPosition({0, 0, 0});
        auto* t = title->AddComponent<BaseWndTitle>();
        t->setResType(ResourceTypeDefine::MONEY, ResourceTypeDefine::PHYSICAL, 0);
        widget::setText(t->p_titleLb.get(), UIUtils::lanStr("NEW_MAINUI_PACKET_BTN_STR"));
        if (t->p_closeBtn) {
            widget::onRelease(t->p_closeBtn->gameObject(), this, [](ItemWnd& w) { w.onCloseWnd(); });
        }
    }

    if (m_right) {
        for (int32_t i = 0; i < P::COUNT; ++i) {
            engine::GameObject* go = m_right->findChild(PANEL_NODES[i]);
            // A layout without the node gets an empty one. That way each slot of m_panels is
            // filled, which the loops here, in showRight() and in fadeOutRight() count on when
            // they use the entries.
            if (!go) {
                go = engine::GameObject::Create(PANEL_NODES[i], m_right.get());
            }
            m_panels[static_cast<size_t>(i)] = PANEL_MAKERS[i](go);
        }
        for (auto& p : m_panels) {
            p->setItemCellGo(m_baseitemcellgo.get(), m_gemstonecellgo.get());
        }
    }
    widget::setText(widget::labelAt(root, "middle/onekeysellBtn/label"), UIUtils::lanStr("ITEM_LANGUAGE_ONE_KEY_SELL"));

    if (engine::GameObject* tags = root->findChild("left/tagscroll/tagcontent")) {
        auto* g = tags->AddComponent<QVGridList>();
        setUpGrid(*g, {.direction = QVGridList::ScrollDirection::VERTICAL,
                       .startX = 18,
                       .startY = -2,
                       .changePageDis = 100,
                       .irregularity = true});
        g->init();
        g->setContainerSize(140, 560);
        m_lefttaggrid = g;
        for (int32_t i = 0; i < TAB_BTN_NUM; ++i) {
            engine::GameObject* tab = tags->findChild("tab" + std::to_string(i));
            auto* btn = tab ? tab->GetComponent<engine::ui::UIButton>() : nullptr;
            // A tab node that is absent or has no button is logged and left out; the other tabs
            // are still set up.
            if (!btn) {
                LoggerHelper::ErrorF("ItemWnd: tab {} has no button", i);
                continue;
            }
            widget::dragsList(tab, g);
            auto* lb = widget::labelAt(tab, "label");
            widget::setText(lb, UIUtils::lanStr(TAB_TEXTS[i]));
            m_tabbar->addBtn(
                QVIconButton(btn, lb, widget::spriteAt(tab, "icon"), "zuoyeqian_dangqian", "zuoyeqian_changtai", 1));
        }
        // The mark sits on the fragment tab alone. updateTipVisible() switches it.
        m_tabTip = tags->findChild("tab" + std::to_string(FRAGMENT_TAB) + "/tipsp");
    }
    m_subs += m_tabbar->OnTabChange.connect(*this, [this](int32_t index) { onSelectTab(index); });

    if (engine::GameObject* content = root->findChild("middle/gridscroll/gridcontent")) {
        auto* g = content->AddComponent<QVGridList>();
        setUpGrid(*g, {.direction = QVGridList::ScrollDirection::VERTICAL,
                       .cellW = 108,
                       .cellH = 107,
                       .colNum = 4,
                       .rowNum = 1,
                       .startX = 18,
                       .startY = -2,
                       .riskDis = -10,
                       .totaladd = false,
                       .cellPrefabObj = m_itemcellGo});
        // The callback holds a Ref and tests it at each call, so a cell created after the window
        // is gone is left alone.
        engine::Ref<ItemWnd> self(this);
        m_subs += g->OnCreateCell.connect(*this, [self](engine::GameObject* cell) {
            // A cell object that already carries an ItemCell must not get a second one. p_parent
            // is set only after AddComponent() returns, which does no harm: a new cell holds no
            // item to draw yet.
            if (self && cell && !cell->GetComponent<ItemCell>()) {
                cell->AddComponent<ItemCell>()->p_parent = self;
            }
        });
        // Comes after the hook above, so that no cell can be created without its ItemCell and
        // parent.
        g->init();
        m_grild = g;
    }

    if (engine::GameObject* sell = root->findChild("middle/onekeysellBtn")) {
        widget::onClick(sell, this,
                        [](auto&) { Global::use<PopWindowManager>().open(WndNameDefine::ITEM_ONEKEY_SELL_WND, {}); });
    }
    // Subscribes once; a second connection would redraw the cell and panel twice for each event.
    // The item id is the event's first argument, read as 0 if it is absent.
    if (!m_itemupdatekey.connected()) {
        m_itemupdatekey = Global::use<EventCenterManager>().connect(EventCenterDefine::EventCenterType::ITEM_UPDATE,
                                                                    [self = engine::Ref<ItemWnd>(this)](const Args& a) {
                                                                        if (self) {
                                                                            self->onItemUpdate(argAt<int64_t>(a, 0, 0));
                                                                        }
                                                                    });
    }
    templateCame();
    // Nothing is selected yet, so the detail side stays hidden until showRight() brings it up.
    widget::show(m_right.get(), false);
}

// An index outside the table gives null, which covers the -1 of m_currentpanel when no panel is
// up. Callers that have not already matched the index against a real panel must test the result.
ItemBasePanel* ItemWnd::panel(int32_t index) const {
    if (index < 0 || index >= P::COUNT) {
        return nullptr;
    }
    return m_panels[static_cast<size_t>(index)].get();
}

// m_currentTab starts at -1, so the first selection of tab 0 passes the test; picking the current
// tab again does nothing, and so keeps the grid and the selection as they are.
void ItemWnd::onSelectTab(int32_t index) {
    if (index == m_currentTab) {
        return;
    }
    onUpdateRightByIndex(index, true, true);
    m_currentTab = index;
    m_tabbar->OnSetSelected(index);
}

// Refills the middle grid, despite its name, and touches the right side only if the tab turns out
// empty. An index outside 0..5, such as the initial -1, counts as an empty tab.
void ItemWnd::onUpdateRightByIndex(int32_t index, bool needselect, bool isneedtostartpos) {
    if (p_selectCell) {
        p_selectCell->setSelected(false);
    }
    // Cleared before SetData(), because a cell that draws the selected item puts itself back into
    // p_selectCell. Clearing it afterwards would lose that.
    p_selectCell.reset();
    const ItemList list = index >= 0 && index < TAB_BTN_NUM ? ItemUtil::getOrderedItemsByTab(index) : ItemList{};
    if (m_grild) {
        GridDataList data;
        for (const auto& it : list) {
            data.emplace_back(it);
        }
        // The second argument is 1 only when a selection is asked for and there is an item to
        // select, otherwise 0.
        m_grild->SetData(std::move(data), needselect && !list.empty() ? 1 : 0, false, isneedtostartpos);
    }
    // With items in the list, the side keeps the earlier selection until another cell is picked.
    // An empty tab offers nothing to pick, so the selection ends here.
    if (list.empty() && p_selectData) {
        fadeOutRight();
        p_selectData.reset();
    }
}

// Moves the highlight, then shows the item. The old cell is switched off before the new one is
// switched on, so a second tap on the same cell ends with it lit.
void ItemWnd::onCellClick(ItemCell* cell) {
    if (!cell || !cell->item()) {
        return;
    }
    if (p_selectCell) {
        p_selectCell->setSelected(false);
    }
    cell->setSelected(true);
    p_selectCell = cell;
    p_selectData = cell->item();
    showRight(p_selectData);
}

// Brings up the detail side for an item, also in the middle of a fade-out, and hands the item to
// the panel of its kind.
void ItemWnd::showRight(const ItemVoPtr& item) {
    if (!m_right || !item) {
        return;
    }
    if (auto* fade = m_right->GetComponent<engine::ui::TweenAlpha>()) {
        // A fade still running would go on lowering the alpha and, at its end, hide the panel
        // shown below and set m_currentpanel to -1. It is removed at once, and the alpha it had
        // reached is put back to full.
        engine::Object::DestroyImmediate(fade);
    }
    if (auto* w = m_right->GetComponent<engine::ui::UIWidget>()) {
        w->setAlpha(1.0f);
    }
    m_right->SetActive(true);
    // The flag turns true with the first slide and stays so. With a resting x of 300 the side
    // starts at 700 and takes 0.3 seconds to reach 300.
    if (!m_rightIsFirst) {
        m_rightIsFirst = true;
        // Slides in from the right once per window.
        const engine::Vector3 at = m_right->transform()->localPosition();
        auto* slide = engine::ui::TweenPosition::begin(m_right.get(), 0.3f, at);
        if (slide) {
            slide->from = {at.x + 400.0f, at.y, at.z};
            slide->to = at;
            slide->resetToBeginning();
            slide->playForward();
        }
    }
    const int32_t index = itemPanelFor(*item);
    // Two items of the same kind in a row keep the panel up and only change its data. After a
    // finished fade m_currentpanel is -1, so the panel is shown again even for the same kind.
    if (index != m_currentpanel) {
        for (auto& p : m_panels) {
            widget::show(p.get(), false);
        }
        widget::show(panel(index), true);
    }
    if (ItemBasePanel* p = panel(index)) {
        p->setData(item);
    }
    m_currentpanel = index;
}

// Starts the fade and returns at once; the panels are hidden when it ends. Callers clear
// p_selectData right after, which keeps refreshIf() from redrawing the fading panel meanwhile.
void ItemWnd::fadeOutRight() {
    if (!m_right) {
        return;
    }
    if (auto* fade = UIUtils::addAlphaTween(m_right.get(), 0, 0.0f, 0.5f, 1.0f, 0.0f)) {
        // Faded out, the side keeps no panel: its buttons would act, unseen, on the item no longer
        // shown. The next pick shows its panel afresh.
        fade->setOnFinished([self = engine::Ref<ItemWnd>(this)] {
            // The window may be gone by the time the tween finishes.
            if (ItemWnd* w = self.get()) {
                for (auto& p : w->m_panels) {
                    widget::show(p.get(), false);
                }
                w->m_currentpanel = -1;
            }
        });
    }
}

// Redraws the visible panel if it is among those an event concerns, at most once. After an
// enhancement with the fashion panel up, for instance, nothing is redrawn.
void ItemWnd::refreshIf(std::initializer_list<int32_t> panels) {
    if (!p_selectData) {
        return;
    }
    for (int32_t p : panels) {
        if (p == m_currentpanel) {
            if (ItemBasePanel* cur = currentPanel()) {
                cur->updatePanel();
            }
            return;
        }
    }
}

void ItemWnd::onItemUpdate(int64_t itemid) {
    if (!m_grild) {
        return;
    }
    // The cast gives null both when the grid has no cell for this id and when the cell is of
    // another type.
    auto* cell = dynamic_cast<ItemCell*>(m_grild->GetCellById(GridDataId(itemid)));
    if (!cell) {
        return;
    }
    cell->onItemUpdate();
    // Compared by item id, so the panel is redrawn only when the changed item is the one it shows.
    if (p_selectData && p_selectData->int64Or(K::ITEM_ATTR_ID) == itemid) {
        if (ItemBasePanel* cur = currentPanel()) {
            cur->updatePanel();
        }
    }
}

void ItemWnd::onItemUseSuccess(int64_t) {
    refreshIf({P::PROP_PANEL});
}

void ItemWnd::onEquipSellSuccess() {
    widget::playSound(SoundDefine::RECEIVEGOLD);
    if (p_selectData) {
        if (ItemBasePanel* cur = currentPanel()) {
            cur->updatePanel();
        }
    }
}

void ItemWnd::onBagEquipEnhanceSuccess() {
    refreshIf({P::SOUL_PANEL, P::TREASURE_PANEL, P::EQUIP_PANEL});
}

void ItemWnd::onEquipcomposeSuccess() {
    if (!p_selectData || (m_currentpanel != P::FRAGMENT_PANEL && m_currentpanel != P::GOLD_FRAGMENT_PANEL)) {
        return;
    }
    // Needs no null test: the check above leaves only two panel indices, both inside the table.
    currentPanel()->updatePanel();
    if (m_grild) {
        if (auto* cell =
                dynamic_cast<ItemCell*>(m_grild->GetCellById(GridDataId(p_selectData->int64Or(K::ITEM_ATTR_ID)))))
            cell->onUpdateTip();
    }
}

// Serves both putting on and taking off. The slot is looked up afterwards: an item in it means the
// fashion was put on, an empty slot that it was taken off, and the tip text follows.
void ItemWnd::onEquipSuccess(int32_t dessolt) {
    if (m_currentpanel != P::FASHION_PANEL || !ItemUtil::getIsFashionBySolt(dessolt)) {
        return;
    }
    if (p_selectData) {
        currentPanel()->updatePanel();
    }
    const bool worn = Global::use<ItemManager>().getItemDataBySlot(dessolt) != nullptr;
    Global::use<FlyWordManager>().showSystemTips(
        UIUtils::lanStr(worn ? "ITEM_EQUIP_FASHION_SUCCESS_STR" : "ITEM_UNEQUIP_FASHION_SUCCESS_STR"));
}

void ItemWnd::onItemAdd(const ItemVoPtr&) {
    // The whole list is fetched again, because the new item's place depends on the tab's order.
    // Both flags are false, so no cell is picked and no return to the start is asked for.
    onUpdateRightByIndex(m_currentTab, false, false);
}

void ItemWnd::onItemDelete(const ItemVoPtr& item) {
    if (m_grild && item) {
        m_grild->RemoveCellByData(GridData(item));
    }
    checkSelectionGone();
}

void ItemWnd::onItemsDelete(const ItemList& items) {
    for (const auto& item : items) {
        if (m_grild && item) {
            m_grild->RemoveCellByData(GridData(item));
        }
    }
    // Checked once after all removals, so that deleting many items starts at most one fade.
    checkSelectionGone();
}

// Asks the manager by id, not the grid. The manager must therefore have dropped the item before
// the delete handlers run, or the selection stays.
void ItemWnd::checkSelectionGone() {
    if (p_selectData && !Global::use<ItemManager>().getItemData(p_selectData->int64Or(K::ITEM_ATTR_ID))) {
        fadeOutRight();
        p_selectData.reset();
        p_selectCell.reset();
    }
}

void ItemWnd::updateTipVisible(int32_t type) {
    if (type != static_cast<int32_t>(ItemTipUpdateType::FRAGMENT) || !templateHasCome()) {
        return;
    }
    widget::show(m_tabTip.get(), Global::use<ItemManager>().getIsHaveCanComposeFragment());
}

void ItemWnd::onCloseWnd() {
    closeWindow(WndNameDefine::ITEM_WND_NAME);
}

} // namespace kt
