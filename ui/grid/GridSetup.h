#pragma once
// A grid list's settings in one call: the owner names only what its layout needs, with designated
// initialisers (in the order below), and the rest keeps what the grid has.
//
//     setUpGrid(*grid, {.direction = Dir::VERTICAL, .cellW = 108, .cellH = 107, .colNum = 4,
//                       .cellPrefabObj = cellTmpl});
//
// The settings are those the grid reads at init, so the call belongs before QVGridList::init.
#include "ui/grid/QVGridList.h"

#include <functional>
#include <optional>
#include <string>

namespace kt {

// Where a list stands its first row in its view (the row's point, from the view's top-left corner)
// and the size of a row's place. A list whose row template is laid about another point than its
// place's middle declares this once, as a `static constexpr ListPlace` of its owner, and both the
// code that sets up the grid and the layout description that lays the template read it
// (tools/layouts/parts.py, list_place), so a change moves the rows and their parts together.
struct ListPlace {
    int startX = 0;
    int startY = 0;
    int cellW = 1;
    int cellH = 1;
};

struct GridSetup {
    std::optional<QVGridList::ScrollDirection> direction = {};
    std::optional<int> cellW = {};
    std::optional<int> cellH = {};
    std::optional<int> colNum = {};
    std::optional<int> rowNum = {};
    std::optional<int> startX = {};
    std::optional<int> startY = {};
    std::optional<int> riskDis = {};
    std::optional<int> changePageDis = {};
    std::optional<bool> smoothDrag = {};
    std::optional<bool> onlyGrid = {};
    std::optional<bool> totaladd = {};
    std::optional<bool> irregularity = {};
    std::optional<bool> canDrag = {};
    std::optional<bool> istitlecell = {};
    std::optional<std::string> cellPrefab = {};
    std::optional<engine::Ref<engine::GameObject>> cellPrefabObj = {};
    // The coasting of a released drag (QVGridList::setDampenMove), all three or none.
    struct Dampen {
        float speed = 20.0f;
        float maxMomentum = 60.0f;
        float amount = 40.0f;
    };
    std::optional<Dampen> dampen = {};

    // The settings with a list's start and row place taken from `place`.
    GridSetup at(const ListPlace& place) const {
        GridSetup out = *this;
        out.startX = place.startX;
        out.startY = place.startY;
        out.cellW = place.cellW;
        out.cellH = place.cellH;
        return out;
    }
};

void setUpGrid(QVGridList& grid, const GridSetup& setup);

// A grid list added to `content` and set up, its cells made from `cellTemplate`. The template is
// hidden: it is the pattern of a row, not a row. None when either node is missing.
QVGridList* addGrid(engine::GameObject* content, engine::GameObject* cellTemplate, GridSetup setup);

// A grid without cells of its own on `content` (the child of a clipping panel), so that the long
// detail `content` holds scrolls up and down under a damped drag; its owner sizes it to what it
// shows. None without `content`.
QVGridList* addDetailScroll(engine::GameObject* content);

// A vertical list of cells on `content`, copied from `cellTmpl`; `onCell` adds the cell component
// to each new cell object. With `reuse` the cells in view are reused as the list scrolls. The
// settings after it are left as the grid has them unless given: the border distance (0 unless
// given), the page-change distance and the coasting of a released drag. The visible size is the
// clip region the list's layout gives its view, and nothing else.
struct GridShape {
    int cols = 1;
    int rows = 1;
    int cellW = 1;
    int cellH = 1;
    int startX = 0;
    int startY = 0;
    bool reuse = false;
    int riskDis = 0;
    std::optional<int> changePageDis = {};
    std::optional<GridSetup::Dampen> dampen = {};
};
QVGridList* makeVerticalGrid(engine::GameObject* content, const GridShape& shape, engine::GameObject* cellTmpl,
                             std::function<void(engine::GameObject*)> onCell);

} // namespace kt
