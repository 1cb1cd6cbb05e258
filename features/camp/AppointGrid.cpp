/*
 * Adds the appoint list to its content node as a one-column vertical grid of 400 by 80 cells,
 * returned before init so the caller can still hook up row creation.
 */
#include "features/camp/AppointGrid.h"

#include "ui/grid/GridSetup.h"
#include "ui/grid/QVGridList.h"

namespace kt {

QVGridList* addAppointGrid(engine::GameObject* content, engine::GameObject* rowTemplate) {
    return addGrid(content, rowTemplate,
                   {.direction = QVGridList::ScrollDirection::VERTICAL,
                    .cellW = 400,
                    .cellH = 80,
                    .colNum = 1,
                    .rowNum = 1,
                    .startX = 164,
                    .startY = -37,
                    .riskDis = -10,
                    .totaladd = false});
}

} // namespace kt
