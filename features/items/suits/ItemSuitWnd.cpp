/*
 * Shows the pieces of a suit as a one-column list. Opening and reopening both store a prototype id
 * and end in initCells, which turns the id into a list of piece ids and hands it to the grid. The
 * grid makes its cells from the hidden "suitcell" child, and a callback gives each new cell its
 * component and the shared item layout. The grid is made in setUp, and until it exists initCells
 * does nothing.
 */
#include "features/items/suits/ItemSuitWnd.h"

#include "core/log/LoggerHelper.h"
#include "defs/ItemDefine.h"
#include "defs/SoundDefine.h"
#include "defs/WndNameDefine.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UILabel.h"
#include "features/items/ItemTables.h"
#include "features/items/ItemUtil.h"
#include "features/items/bag/ItemCell.h"
#include "tables/RowIds.h"
#include "tables/RowLookup.h"
#include "tables/soul.h"
#include "ui/grid/GridSetup.h"
#include "ui/grid/QVGridList.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/windows/CloseButton.h"
#include "ui/windows/PopWindowManager.h"
#include "ui/windows/UIServices.h"

#include <string>

namespace kt {

std::vector<int32_t> suitWndPieces(int32_t protoId) {
    const auto* row = Proto::findRow<Proto::item_proto>(int64_t{protoId});
    if (!row) {
        return {};
    }
    // The item's type picks the table, so a soul that also has an equipment suit row is still
    // looked up among the souls.
    if (row->type == static_cast<int32_t>(ItemDefine::ItemType::SOUL)) {
        const auto& souls = Proto::soul_base_proto::Instance();
        const auto* own = Proto::findRow<Proto::soul_base_proto>(protoId, "the suit window lists no pieces");
        if (!own) {
            return {};
        }
        std::vector<int32_t> out;
        // Rows are keyed by piece, not by suit, so finding the members takes a pass over the whole
        // table. The item's own row matches too.
        souls.ListItem([&](const Proto::soul_base_protoItem& r) {
            if (r.suitid != own->suitid) {
                return;
            }
            // A row whose id cannot be read as a number is left out of the list.
            if (auto id = Proto::decimalRowId<Proto::soul_base_proto>(r.id)) {
                out.push_back(*id);
            }
        });
        return out;
    }
    const auto* own = Proto::findRow<Proto::equip_suit_proto>(protoId, "the suit window lists no pieces");
    if (!own) {
        return {};
    }
    return ItemUtil::getSuitPieces(own->suitId);
}

} // namespace kt

namespace kt {

void ItemSuitWnd::onOpened() {
    setData(m_open.protoId, m_open.slotId, m_open.templates.empty() ? nullptr : m_open.templates.front().get());
}

void ItemSuitWnd::setData(int32_t equipprotoId, int32_t, engine::GameObject* itemcellLayout) {
    m_equipprotoId = equipprotoId;
    // Stored before the grid can make cells, because the cell callback in setUp reads it.
    m_itemcellGo = itemcellLayout;
    takeData(&ItemSuitWnd::setUp);
    initCells();
}

void ItemSuitWnd::setUp() {
    engine::GameObject* root = gameObject();
    if (auto* title = UIUtils::componentAt<engine::ui::UILabel>(root, "titleLb")) {
        title->setText(UIUtils::lanStr("ITEM_LANGUAGE_EQUIP_SUIT_STR"));
    }
    m_cellGo = root->findChild("suitcell");
    // The template is a child of the window itself and would otherwise show as an extra, unfilled
    // cell.
    if (m_cellGo) {
        m_cellGo->SetActive(false);
    }
    if (engine::GameObject* content = root->findChild("scroll/content")) {
        auto* g = content->AddComponent<QVGridList>();
        setUpGrid(*g, {.direction = QVGridList::ScrollDirection::VERTICAL,
                       .cellW = 500,
                       .cellH = 134,
                       .colNum = 1,
                       .rowNum = 1,
                       .startX = 20,
                       .startY = 0,
                       .cellPrefabObj = m_cellGo});
        engine::Ref<ItemSuitWnd> self(this);
        // Connected before init, so that no cell is made without the callback. The component check
        // keeps a cell that is reported twice from getting a second ItemSuitCell.
        m_subs += g->OnCreateCell.connect(*this, [self](engine::GameObject* cell) {
            if (self && cell && !cell->GetComponent<ItemSuitCell>()) {
                cell->AddComponent<ItemSuitCell>()->setItemGo(self->m_itemcellGo.get());
            }
        });
        g->init();
        m_grid = g;
    }
    closeOnRelease(root->findChild("closeBtn"), WndNameDefine::ITEM_SUIT_WND, CloseSound::Back);
}

void ItemSuitWnd::reOpenWnd(const Args& args) {
    if (templateHasCome()) {
        // The present id is the fallback, so reopening without an argument keeps the same suit.
        m_equipprotoId = itemArgInt32(args, 0, m_equipprotoId);
        initCells();
    }
}

void ItemSuitWnd::initCells() {
    if (m_grid) {
        // An empty list is handed over as well, so reopening on an item without a suit does not
        // leave the earlier pieces in place.
        m_grid->SetData(toGridData(suitWndPieces(m_equipprotoId)));
    }
}

} // namespace kt
