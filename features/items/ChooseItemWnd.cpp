/*
 * Lets the player pick one item from a grid and use it on a destination slot. onOpened repacks the
 * opening arguments for setData, whose fields init, initGrid and initWnd then rely on, above all
 * the cell template that both the grid and the preview cell are made from. A click on a grid cell
 * reaches onItemSelected, which moves the highlight, fills the preview and remembers the item's
 * slot. The button passes that slot and the destination to the item manager and hides the window.
 */
#include "features/items/ChooseItemWnd.h"

#include "core/log/LoggerHelper.h"
#include "defs/ItemAttrKey.h"
#include "defs/WndNameDefine.h"
#include "engine/Instantiate.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "features/items/BaseItem.h"
#include "features/items/ItemManager.h"
#include "features/items/ItemPopupSupport.h"
#include "tables/RowLookup.h"
#include "tables/enchant_stone.h"
#include "ui/grid/QVGridList.h"
#include "ui/windows/PopWindowManager.h"

namespace kt {

using K = ItemAttrKey;

namespace {
}

// Builds the fixed four-entry list that setData reads by position. Missing arguments become empty
// values, so the template stays at index 3 however few were given.
void ChooseItemWnd::onOpened() {
    const Args& a = m_open.args;
    Args list{a.size() > 0 ? a[0] : std::any(), a.size() > 1 ? a[1] : std::any(), a.size() > 2 ? a[2] : std::any(),
              m_open.templates.empty() ? nullptr : m_open.templates.front().get()};
    setData(list);
}

// An entry of another type than ItemList gives an empty list instead of a failed cast. The fields
// are stored before the base call, so whatever that call runs already sees them.
void ChooseItemWnd::setData(const Args& list) {
    m_itemType = itemArgInt32(list, 0, 0);
    m_itemlist = argIs<ItemList>(list, 1) ? std::any_cast<ItemList>(list[1]) : ItemList();
    m_desSlot = itemArgInt32(list, 2, 0);
    m_itemCellGo = argAt<engine::GameObject*>(list, 3, nullptr);
    NewBaseWnd::setData(list);
}

void ChooseItemWnd::init() {
    engine::GameObject* root = gameObject();
    m_titleLb = widget::labelAt(root, "titleLb");
    m_leftEmptyLb = widget::labelAt(root, "leftEmptyLb");
    m_rightEmptyLb = widget::labelAt(root, "rightEmptyLb");
    m_nameLb = widget::labelAt(root, "nameLb");
    m_attrTitleLb = widget::labelAt(root, "attrTitleLb");
    m_attrTemplate = root->findChild("attrLb");
    m_attrform = root->findChild("attrform");
    m_chooseBtn = root->findChild("chooseBtn");
    m_chooseLb = widget::labelAt(root, "chooseBtn/label");
    if (engine::GameObject* close = root->findChild("closeBtn")) {
        m_closeBtn = close->GetOrAddComponent<engine::ui::UIButton>();
    }
    widget::show(m_attrTemplate.get(), false);
    // The preview cell is a copy of the grid's cell template, so without a template there is none
    // and later code tests for it. It takes no default action, so clicking it opens no window, and
    // it stays hidden until the first pick.
    if (engine::GameObject* at = root->findChild("itempos"); at && m_itemCellGo) {
        auto* cell = engine::Instantiate(m_itemCellGo.get(), at)->AddComponent<BaseItem>();
        cell->is_needAction = false;
        m_selectedItemCell = cell;
        cell->gameObject()->SetActive(false);
    }
    widget::setText(m_leftEmptyLb.get(), lan("FRIEND_LANGUAGE_NO_FRIEND"));
    widget::setText(m_rightEmptyLb.get(), lan("ENCHANT_STONE_NO_ENCHANT"));
    NewBaseWnd::init();
}

void ChooseItemWnd::initGrid() {
    engine::Ref<ChooseItemWnd> self(this);
    m_grid =
        makeVerticalGrid(gameObject()->findChild("scroll/content"), {4, 3, 105, 105, 55, -55}, m_itemCellGo.get(),
                         [self](engine::GameObject* go) {
                             // Each new cell object gets its BaseItem here, with clicks sent to
                             // onItemSelected in place of the default detail window.
                             widget::onClick(go->AddComponent<BaseItem>(), self.get(), &ChooseItemWnd::onItemSelected);
                         });
}

void ChooseItemWnd::registEvent() {
    NewBaseWnd::registEvent();
    widget::onClick(m_chooseBtn.get(), this, [](ChooseItemWnd& w) { w.onUseItem(); });
}

// An empty list also hides the preview and the button, as there is nothing to pick or use. The
// right-hand hint depends on the pick instead and shows while there is none.
void ChooseItemWnd::initWnd() {
    const bool empty = m_itemlist.empty();
    widget::show(m_leftEmptyLb ? m_leftEmptyLb->gameObject() : nullptr, empty);
    widget::show(m_rightEmptyLb ? m_rightEmptyLb->gameObject() : nullptr, !m_selectedItemVo);
    if (empty) {
        widget::show(m_selectedItemCell ? m_selectedItemCell->gameObject() : nullptr, false);
        widget::show(m_chooseBtn.get(), false);
    }
    if (m_grid) {
        m_grid->SetData(toGridData(m_itemlist), 0, true, true);
    }
    // Any other kind keeps the texts these labels already have.
    if (m_itemType == KIND_ENCHANT_STONE) {
        widget::setText(m_titleLb.get(), lan("ENCHANT_STONE_CHOOSE_STONE"));
        widget::setText(m_attrTitleLb.get(), lan("ENCHANT_STONE_ATTR_TITLE"));
        widget::setText(m_chooseLb.get(), lan("ENCHANT_STONE_TITLE"));
    }
}

void ChooseItemWnd::onItemSelected(const ItemVoPtr& item) {
    if (!item) {
        return;
    }
    if (m_lastSelectedCell) {
        m_lastSelectedCell->setSelected(false);
    }
    // The old highlight is dropped before the lookup, because the grid may have no cell for this
    // item; then no cell is marked and no stale one is remembered. The id used here is the one
    // BaseItem::GetDataId reports.
    m_lastSelectedCell.reset();
    if (m_grid) {
        if (auto* cell = dynamic_cast<BaseItem*>(m_grid->GetCellById(GridDataId(item->int64Or(K::ITEM_ATTR_ID))))) {
            cell->setSelected(true);
            m_lastSelectedCell = cell;
        }
    }
    m_selectedItemVo = item;
    m_useItemSlot = item->int32Or(K::ITEM_ATTR_SLOT);
    if (m_selectedItemCell) {
        m_selectedItemCell->gameObject()->SetActive(true);
        m_selectedItemCell->SetData(item);
    }
    widget::show(m_rightEmptyLb ? m_rightEmptyLb->gameObject() : nullptr, false);
    widget::setText(m_nameLb.get(), item->stringOr(K::ITEM_ATTR_NAME));
    ItemUtil::setEquipQualityCorol(m_nameLb.get(), item->int32Or(K::ITEM_ATTR_QUALITY));
    // One effect line at most: the lines of the previous pick go first.
    if (m_attrform) {
        // The loop runs on the child count, so the lines must be destroyed at once; a deferred
        // destroy would leave the count unchanged and the loop would not end.
        while (m_attrform->childCount() > 0) {
            engine::Object::DestroyImmediate(m_attrform->child(0));
        }
        const auto* row = Proto::findRow<Proto::enchant_stone_proto>(item->int32Or(K::ITEM_ATTR_PROTO), Proto::mayLack);
        if (row && m_attrTemplate) {
            engine::GameObject* line = engine::Instantiate(m_attrTemplate.get(), m_attrform.get());
            // The template was hidden in init and its copy starts out hidden too.
            line->SetActive(true);
            widget::setText(line->GetComponent<engine::ui::UILabel>(), lan(std::string(row->effectStr)));
        }
    }
}

// Acts for enchant stones only; for another kind the button does nothing and the window stays
// open. The source slot was stored by onItemSelected, the destination by setData.
void ChooseItemWnd::onUseItem() {
    if (m_itemType != KIND_ENCHANT_STONE) {
        return;
    }
    Global::use<ItemManager>().attachEnchantStone(m_useItemSlot, m_desSlot);
    Global::use<PopWindowManager>().hide(WndNameDefine::CHOOSE_ITEM_WND, {});
}

// The name passed in is ignored, so the window closes under its own name.
void ChooseItemWnd::CloseWnd(const std::string&) {
    NewBaseWnd::CloseWnd(std::string(WndNameDefine::CHOOSE_ITEM_WND));
}

} // namespace kt
