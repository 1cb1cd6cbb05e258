#pragma once
// Finding a grid's cells by their kind: the one showing an entry, and each one in view.
#include "ui/grid/GridData.h"
#include "ui/grid/QVBaseCell.h"
#include "ui/grid/QVGridList.h"

#include <cstdint>

namespace kt {

// The cell showing entry `id` in `grid`, when it is a `T`; none without a grid.
template <class T> T* cellOf(const QVGridList* grid, int64_t id) {
    return grid ? dynamic_cast<T*>(grid->GetCellById(GridDataId(id))) : nullptr;
}

// `f(cell)` for each cell of `grid` that is a `T`, in the grid's order.
template <class T, class F> void eachCell(const QVGridList* grid, F f) {
    if (!grid) {
        return;
    }
    for (QVBaseCell* c : grid->GetAllCells()) {
        if (auto* cell = dynamic_cast<T*>(c)) {
            f(*cell);
        }
    }
}

} // namespace kt
