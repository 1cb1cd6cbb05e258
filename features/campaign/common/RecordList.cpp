#include "features/campaign/common/RecordList.h"

#include "engine/GameObject.h"
#include "ui/grid/QVGridList.h"

namespace kt::campaign {

QVGridList* addRecordList(engine::GameObject* content, engine::GameObject* cellTmpl, int cellH, int startX,
                          const engine::Anchored& owner, engine::Connections& subs,
                          std::function<void(engine::GameObject*)> onCell) {
    if (!content) {
        return nullptr;
    }
    auto* grid = content->AddComponent<QVGridList>();
    grid->cellW = 90;
    grid->cellH = cellH;
    grid->colNum = 1;
    grid->rowNum = 1;
    grid->direction = QVGridList::ScrollDirection::VERTICAL;
    grid->changePageDis = 100;
    grid->m_startX = startX;
    grid->m_startY = -67;
    grid->m_riskdis = -10;
    grid->m_height = 400.0f;
    grid->m_width = 940.0f;
    grid->totaladd = false;
    grid->cellPrefabObj = cellTmpl;
    grid->setDampenMove(15.0f, 70.0f, 50.0f);
    subs += grid->OnCreateCell.connect(owner, std::move(onCell));
    grid->init(nullptr, nullptr);
    return grid;
}

} // namespace kt::campaign
