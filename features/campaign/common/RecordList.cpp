/*
 * Adds a one-column grid to a content object, hooks up the caller's cell callback and starts the
 * grid.
 */
#include "features/campaign/common/RecordList.h"

#include "engine/GameObject.h"
#include "ui/grid/GridSetup.h"
#include "ui/grid/QVGridList.h"

namespace kt::campaign {

QVGridList* addRecordList(engine::GameObject* content, engine::GameObject* cellTmpl, int cellH, int startX,
                          const engine::Anchored& owner, engine::Connections& subs,
                          std::function<void(engine::GameObject*)> onCell) {
    // Leaves before anything is connected, so subs stays untouched and the caller must expect a
    // null grid.
    if (!content) {
        return nullptr;
    }
    // Every call adds another grid component, so call this once per content object.
    auto* grid = content->AddComponent<QVGridList>();
    // Only the cell height, startX and the template come from the caller; changing any other value
    // here alters every list built through this function.
    setUpGrid(*grid, {.direction = QVGridList::ScrollDirection::VERTICAL,
                      .cellW = 90,
                      .cellH = cellH,
                      .colNum = 1,
                      .rowNum = 1,
                      .startX = startX,
                      .startY = -67,
                      .riskDis = -10,
                      .changePageDis = 100,
                      .totaladd = false,
                      .cellPrefabObj = engine::Ref<engine::GameObject>(cellTmpl),
                      .dampen = GridSetup::Dampen{15.0f, 70.0f, 50.0f}});
    // Connected before init so that cells made from init onwards reach onCell; in the other order,
    // any made during init would be missed and stay unprepared.
    subs += grid->OnCreateCell.connect(owner, std::move(onCell));
    grid->init(nullptr, nullptr);
    return grid;
}

} // namespace kt::campaign
