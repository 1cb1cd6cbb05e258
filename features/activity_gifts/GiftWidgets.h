#pragma once
// What the gift and fund windows share beside the widgets of every activity window (close on
// release, the resource bar, item cells): the activity's title, the glow of a take button and the
// list of a window's gifts.
#include "engine/Ref.h"
#include "engine/ui/UILabel.h"
#include "features/activity/ActivityWidgets.h"
#include "ui/grid/GridSetup.h"
#include "ui/utils/WidgetAccess.h"

#include <cstdint>
#include <string>

namespace kt {

class QVSpriteAnimation;

namespace gifts {

// The `name` of the activity's row; empty (logged) without one.
std::string activityTitle(int32_t type);
// The glow of a take button: shown and playing at the button rate, or hidden and paused.
void setButtonGlow(QVSpriteAnimation* glow, bool on);

// The window's list of gifts under "scroll/content": one column of cells `cellHeight` high, each a
// `Cell` handed the window's item template when it is made. None when the window lacks the content
// or the cell template.
template <class Cell>
QVGridList* addGiftList(engine::GameObject* window, engine::GameObject* cellTemplate, int cellHeight,
                        const engine::Ref<engine::GameObject>& itemTemplate) {
    engine::GameObject* content = widget::childAt(window, "scroll/content");
    if (!content || !cellTemplate) {
        return nullptr;
    }
    QVGridList* grid = addGrid(content, cellTemplate,
                               {.direction = QVGridList::ScrollDirection::VERTICAL,
                                .cellW = 700,
                                .cellH = cellHeight,
                                .colNum = 1,
                                .rowNum = 1,
                                .startX = 174,
                                .startY = -122,
                                .riskDis = 2,
                                .totaladd = false,
                                .dampen = GridSetup::Dampen{15, 70, 50}});
    if (!grid) {
        return nullptr;
    }
    // The item template is read when a cell is made: the window may find it after the list.
    grid->OnCreateCell.add([item = &itemTemplate](engine::GameObject* cell) {
        if (!cell->GetComponent<Cell>()) {
            cell->AddComponent<Cell>()->setCellsObject(item->get());
        }
    });
    grid->init();
    return grid;
}

} // namespace gifts
} // namespace kt
