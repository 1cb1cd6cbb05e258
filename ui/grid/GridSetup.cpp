/*
 * Copies optional settings onto a grid list and offers ready-made ways to add one to a content
 * node. addGrid, addDetailScroll and makeVerticalGrid all go through setUpGrid, and differ in
 * their fixed settings and in who calls init. Each returns null when a node it needs is missing,
 * before adding a component.
 */
#include "ui/grid/GridSetup.h"

#include "core/log/LoggerHelper.h"

namespace kt {

namespace {

// Only an absent value is skipped. A given 0 or false is written, so startX = 0 replaces what the
// grid had, while leaving startX out keeps it.
template <class T, class U> void assign(T& field, const std::optional<U>& value) {
    if (value) {
        field = *value;
    }
}

} // namespace

void setUpGrid(QVGridList& grid, const GridSetup& s) {
    assign(grid.direction, s.direction);
    assign(grid.cellW, s.cellW);
    assign(grid.cellH, s.cellH);
    assign(grid.colNum, s.colNum);
    assign(grid.rowNum, s.rowNum);
    assign(grid.m_startX, s.startX);
    assign(grid.m_startY, s.startY);
    assign(grid.m_riskdis, s.riskDis);
    assign(grid.changePageDis, s.changePageDis);
    assign(grid.smoothDrag, s.smoothDrag);
    assign(grid.onlyGrid, s.onlyGrid);
    assign(grid.totaladd, s.totaladd);
    assign(grid.irregularity, s.irregularity);
    assign(grid.canDrag, s.canDrag);
    assign(grid.istitlecell, s.istitlecell);
    assign(grid.cellPrefab, s.cellPrefab);
    assign(grid.cellPrefabObj, s.cellPrefabObj);
    if (s.dampen) {
        grid.setDampenMove(s.dampen->speed, s.dampen->maxMomentum, s.dampen->amount);
    }
}

// Takes the setup by value because it puts its own template into cellPrefabObj, replacing one the
// caller may have set. It leaves init to the caller, who can still adjust the grid first.
QVGridList* addGrid(engine::GameObject* content, engine::GameObject* cellTemplate, GridSetup setup) {
    if (!content || !cellTemplate) {
        return nullptr;
    }
    cellTemplate->SetActive(false);
    auto* grid = content->AddComponent<QVGridList>();
    setup.cellPrefabObj = engine::Ref<engine::GameObject>(cellTemplate);
    setUpGrid(*grid, setup);
    return grid;
}

QVGridList* addDetailScroll(engine::GameObject* content) {
    if (!content) {
        return nullptr;
    }
    auto* grid = content->AddComponent<QVGridList>();
    setUpGrid(*grid, {.direction = QVGridList::ScrollDirection::VERTICAL,
                      .colNum = 1,
                      .rowNum = 1,
                      .startX = 0,
                      .startY = 0,
                      .changePageDis = 150,
                      .irregularity = true,
                      .dampen = GridSetup::Dampen{10.0f, 30.0f, 40.0f}});
    // Runs init itself, so the caller must not count on changing init-time settings afterwards.
    grid->init();
    return grid;
}

QVGridList* makeVerticalGrid(engine::GameObject* content, const GridShape& shape, engine::GameObject* cellTmpl,
                             std::function<void(engine::GameObject*)> onCell) {
    if (!content || !cellTmpl) {
        // Unlike addGrid, this logs which node is missing; when both are, it names the content
        // node.
        LoggerHelper::ErrorF("a vertical list without {}", content ? "its cell template" : "its content node");
        return nullptr;
    }
    auto* grid = content->AddComponent<QVGridList>();
    setUpGrid(*grid, {.direction = QVGridList::ScrollDirection::VERTICAL,
                      .cellW = shape.cellW,
                      .cellH = shape.cellH,
                      .colNum = shape.cols,
                      .rowNum = shape.rows,
                      .startX = shape.startX,
                      .startY = shape.startY,
                      .riskDis = shape.riskDis,
                      .changePageDis = shape.changePageDis,
                      .totaladd = !shape.reuse,
                      .cellPrefabObj = cellTmpl,
                      .dampen = shape.dampen});
    // Added before init, so that a cell made during init already gets its component from onCell.
    grid->OnCreateCell.add(std::move(onCell));
    grid->init();
    return grid;
}

} // namespace kt
