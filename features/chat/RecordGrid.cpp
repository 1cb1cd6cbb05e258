/*
 * Sets up the single-column list that record windows share: it adds a grid under the window's root
 * from the given layout, subscribes the caller's row equipment and initialises the grid.
 */
#include "features/chat/RecordGrid.h"

#include "engine/GameObject.h"
#include "ui/grid/GridSetup.h"
#include "ui/grid/QVGridList.h"
#include "ui/utils/WidgetAccess.h"

namespace kt {

QVGridList* addRecordGrid(engine::GameObject* root, const RecordGridLayout& layout, engine::Connections& subs,
                          const engine::Anchored& owner, std::function<void(engine::GameObject*)> equipRow) {
    auto* grid = addGrid(widget::childAt(root, "list/content"), widget::childAt(root, "recordCellTmpl"),
                         {.direction = QVGridList::ScrollDirection::VERTICAL,
                          .cellW = layout.cellW,
                          .cellH = layout.cellH,
                          .colNum = 1,
                          .rowNum = 1,
                          .startX = layout.startX,
                          .startY = layout.startY,
                          .riskDis = layout.riskDis,
                          .totaladd = false,
                          .dampen = GridSetup::Dampen{15, 70, 50}});
    if (!grid) {
        // Leaves before anything is added to subs, so a failed set-up leaves no subscription
        // behind.
        return nullptr;
    }
    // Connected before init, so no row the grid makes can miss its equipment.
    subs += grid->OnCreateCell.connect(owner, std::move(equipRow));
    grid->init(nullptr, nullptr);
    return grid;
}

} // namespace kt
