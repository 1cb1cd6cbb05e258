/*
 * Pairs each component class with the name under which layouts and copies find it, so a new grid
 * component or cell class that layouts carry needs its own registration.
 */
#include "ui/grid/GridRegistration.h"

#include "engine/ComponentRegistry.h"
#include "ui/grid/ChatGrid.h"
#include "ui/grid/GridList.h"
#include "ui/grid/GridSlider.h"
#include "ui/grid/QVDragScrollView.h"
#include "ui/utils/ComponentByName.h"

namespace kt {

namespace {

using ui_registration::detail::byName;

} // namespace

void registerGridComponents() {
    byName<ChatGrid>("ChatGrid");
    byName<GridList>("GridList");
    byName<NewGridList>("NewGridList");
    byName<GridCell>("GridCell");
    byName<GridSlider>("GridSlider");
    byName<QVDragScrollView>("QVDragScrollView");
}

} // namespace kt
