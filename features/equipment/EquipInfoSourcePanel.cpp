/*
 * Builds the list of ways to obtain one item and shows it in a scrolling single-column grid.
 * sourceRows does the gathering: it merges the table's own sources with the levels that drop the
 * item and puts a special source in front for some kinds. setData stores the goal before it
 * reports the data, because drawing reads those fields. Drawing passes through initWnd, which does
 * nothing until both the template and the data have come. When no row is found, a tip takes the
 * place of the list.
 */
#include "features/equipment/EquipInfoSourcePanel.h"

#include "features/equipment/EquipCommon.h"
#include "features/items/ItemPopupSupport.h"
#include "features/items/ItemTables.h"
#include "features/items/ItemUtil.h"

#include "core/log/LoggerHelper.h"
#include "engine/ui/UILabel.h"
#include "tables/RowLookup.h"
#include "ui/grid/GridSetup.h"
#include "ui/grid/QVGridList.h"

namespace kt {

using FromType = ItemDefine::ItemFromType;

namespace {

TaskObtainVoPtr row(FromType type, int32_t levelId, bool canshowgo) {
    auto vo = std::make_shared<TaskObtainVo>();
    vo->p_fromtype = static_cast<int32_t>(type);
    vo->p_levelId = levelId;
    vo->p_canshowgo = canshowgo;
    return vo;
}

// A treasure and its fragment count as one kind here, so both use the same level lookup and row
// type.
bool isTreasureKind(int32_t type) {
    return type == static_cast<int32_t>(ItemType::TREASURE) || type == static_cast<int32_t>(ItemType::TREASUREFRAGMENT);
}

} // namespace

// The order of the insertions is the order on screen: table sources, then levels, with a dungeon
// or shop row pushed to the front last. A gem stone with two table pairs and one level, asked for
// outside a task, gives four rows: shop, both pairs, level. An id without a table row gets type
// -1, so it can only yield level rows.
std::vector<TaskObtainVoPtr> EquipInfoSourcePanel::sourceRows(int32_t goalId, bool canshowgo, bool istask) {
    std::vector<TaskObtainVoPtr> rows;
    const Proto::item_protoItem* proto = Proto::findRow<Proto::item_proto>(int64_t{goalId});
    const int32_t type = proto ? proto->type : -1;
    const bool treasure = isTreasureKind(type);
    std::vector<int32_t> levels;
    if (istask) {
        levels = EquipHooks::call("outposts", &EquipServices::getAllLevelIdscanGetTaskId, goalId);
    } else if (treasure) {
        levels = EquipHooks::call("outposts", &EquipServices::getAllLevelIdscanGetTreasureClip, goalId);
    } else {
        levels = EquipHooks::call("outposts", &EquipServices::getAllLevelIdscanGetProtoId, goalId);
    }
    // A task goal skips the table's sources and keeps the levels found for the task.
    if (!istask && proto) {
        for (const auto& [from, level] : items_detail::pairsOf(proto->otherfrom)) {
            rows.push_back(row(static_cast<FromType>(from), level, canshowgo));
        }
    }
    for (int32_t level : levels) {
        rows.push_back(row(treasure ? FromType::FROMTREASURE : FromType::FROMLEVEL, level, canshowgo));
    }
    if (type == static_cast<int32_t>(ItemType::SOUL) && !ItemUtil::getIsSuit(goalId)) {
        rows.insert(rows.begin(), row(FromType::FROMDUNGEON, 0, canshowgo));
    } else if (type == static_cast<int32_t>(ItemType::GEMSTONE)) {
        // The shop row carries the goal's prototype id in the level field, where the dungeon row
        // carries 0.
        rows.insert(rows.begin(), row(FromType::FROMVIPSHOP, goalId, canshowgo));
    }
    return rows;
}

void EquipInfoSourcePanel::init() {
    engine::GameObject* root = gameObject();
    m_tipLb = widget::labelAt(root, "tipLb");
    m_obtaincellPrefabObj = root->findChild("TaskObtainCell");
    widget::show(m_obtaincellPrefabObj.get(), false);
    if (engine::GameObject* content = root->findChild("contentview/content"); content && m_obtaincellPrefabObj) {
        auto* grid = content->AddComponent<QVGridList>();
        setUpGrid(*grid, {.direction = QVGridList::ScrollDirection::VERTICAL,
                          .cellW = 500,
                          .cellH = 134,
                          .colNum = 1,
                          .rowNum = 4,
                          .startX = 82,
                          .startY = -14,
                          .cellPrefabObj = m_obtaincellPrefabObj});
        // Connected before the grid's init so that cells made there also get the component; the
        // check avoids adding a second one.
        grid->OnCreateCell.add([](engine::GameObject* go) {
            if (!go->GetComponent<TaskObtainCell>()) {
                go->AddComponent<TaskObtainCell>();
            }
        });
        grid->init();
        m_grid = grid;
    }
}

void EquipInfoSourcePanel::setData(int32_t goalId, bool canshowgo, bool is_taskgole) {
    m_taskgoalId = goalId;
    m_canshowgo = canshowgo;
    m_istask = is_taskgole;
    const auto* proto = Proto::findRow<Proto::item_proto>(int64_t{goalId});
    m_istreasure = proto && isTreasureKind(proto->type);
    dataCame([this] { init(); });
}

void EquipInfoSourcePanel::initWnd() {
    if (!templateHasCome() || !dataHasCome()) {
        return;
    }
    const auto rows = sourceRows(m_taskgoalId, m_canshowgo, m_istask);
    if (m_grid) {
        m_grid->SetData(toGridData(rows));
    }
    // Set on every draw, so a tip left by an earlier goal without sources disappears once rows
    // exist.
    widget::show(m_tipLb ? m_tipLb->gameObject() : nullptr, rows.empty());
    if (rows.empty()) {
        widget::setText(m_tipLb.get(), lan("TASK_LANGUAGE_NO_ORIGIN_STR"));
    }
}

} // namespace kt
