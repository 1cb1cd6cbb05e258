/*
 * Builds the rows of the activity lists, fills the scrolling grids with them and reacts to taps.
 * Both kinds of window take the same path: setData hands init to dataCame, init wires the title,
 * close button and grid, and initWnd later puts the rows in through SetData. Rows come from
 * ActivityManager as copied ActivityRowVo objects, and each cell keeps a shared pointer to the one
 * it shows. A tap in the wonderful and charge lists goes back to ActivityManager::onChooseTag,
 * while a daily row opens its window itself. Dots are refreshed separately from the row contents,
 * by asking ActivityManager again.
 */
#include "features/activity/ActivityListWnds.h"

#include "core/Global.h"
#include "core/Services.h"
#include "core/log/LoggerHelper.h"
#include "defs/WndNameDefine.h"
#include "engine/GameObject.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UISprite.h"
#include "features/activity/ActivityManager.h"
#include "features/guide/GuideManager.h"
#include "tables/RowIds.h"
#include "ui/grid/GridSetup.h"
#include "ui/grid/QVGridList.h"
#include "ui/grid/RowTaps.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/utils/WidgetEvents.h"
#include "ui/windows/CloseButton.h"
#include "ui/windows/PopWindowManager.h"
#include "ui/windows/UIServices.h"

namespace kt {

namespace {

constexpr const char* GO_TEXT = "GUIDE_LANGUAGE_TOUCH_GO_STR";
using T = ActivityDefine::ActivityType;
constexpr int32_t FACEPAGE = static_cast<int32_t>(T::FACEPAGE);

// Keeps the order getSortActivity returns, so a grid index is also the display position. A row
// whose id does not parse as a decimal number is left out, and with no open activity the list is
// empty.
GridDataList rowsOf(int32_t showType) {
    GridDataList out;
    for (const auto* row : Global::use<ActivityManager>().getSortActivity(showType)) {
        const auto id = Proto::decimalRowId<Proto::activity_proto>(row->id);
        if (!id) {
            continue;
        }
        auto vo = std::make_shared<ActivityRowVo>();
        vo->id = *id;
        vo->name = row->name.str();
        vo->icon = row->icon.str();
        out.emplace_back(std::shared_ptr<const ActivityRowVo>(std::move(vo)));
    }
    return out;
}

// Works on a copy of the caller's setup and then overwrites direction, column and row count,
// damping and prefab, so values given for those fields have no effect. A missing node gives null,
// which is why the code that uses the grid tests it first.
QVGridList* makeGrid(engine::GameObject* content, engine::GameObject* cellTemplate, const GridSetup& setup) {
    if (!content || !cellTemplate) {
        LoggerHelper::Error("activity list: the layout has no list or no row template; nothing is listed");
        return nullptr;
    }
    auto* grid = content->AddComponent<QVGridList>();
    GridSetup s = setup;
    s.direction = QVGridList::ScrollDirection::VERTICAL;
    s.colNum = 1;
    s.rowNum = 1;
    s.dampen = GridSetup::Dampen{15.0f, 70.0f, 50.0f};
    s.cellPrefabObj = engine::Ref<engine::GameObject>(cellTemplate);
    setUpGrid(*grid, s);
    return grid;
}

} // namespace

// --- Rows of the wonderful and charge lists.

engine::GameObject* ActivityTotalCell::goButton() const {
    return widget::childAt(gameObject(), "chooseBtn");
}

void ActivityTotalCell::init() {
    if (m_isinit) {
        return;
    }
    // SetData calls init for every row the cell is given; the flag keeps the click handler from
    // being attached a second time.
    m_isinit = true;
    widget::setText(widget::labelAt(gameObject(), "chooseBtn/btnLb"), UIUtils::lanStr(GO_TEXT));
    widget::onRowClick(goButton(), this, [](ActivityTotalCell& s) { s.onChoose(); });
}

void ActivityTotalCell::SetData(const GridData& data) {
    auto vo = data.as<const ActivityRowVo>();
    if (!vo) {
        LoggerHelper::Error("ActivityTotalCell: a row that is not an activity is not shown");
        return;
    }
    // Data of another type has returned before this point, so m_data still holds the previous row,
    // or null if there was none.
    m_data = std::move(vo);
    init();
    updateUI();
}

void ActivityTotalCell::updateUI() {
    if (!m_data) {
        return;
    }
    auto* icon = widget::spriteAt(gameObject(), "tagSp");
    widget::setSprite(icon, m_data->icon);
    widget::setText(widget::labelAt(gameObject(), "tagLb"), m_data->name);
    if (icon) {
        UIUtils::changeSpriteToFixNormal(icon, 1.0f);
    }
}

void ActivityTotalCell::updateTip() {
    if (m_data) {
        widget::show(widget::childAt(gameObject(), "chooseBtn/tipSp"),
                     Global::use<ActivityManager>().getTipsVisibleByType(m_data->id));
    }
}

void ActivityTotalCell::onChoose() {
    if (m_data) {
        Global::use<ActivityManager>().onChooseTag(m_data->id);
    }
}

// --- The wonderful and charge lists.

void ActivityTotalListWnd::setData(int32_t tag, engine::GameObject* cellTemplate) {
    // The tag and the template are stored before dataCame, because init reads the template and
    // initWnd reads the tag.
    m_currentActivity = tag;
    TagCellGo = engine::Ref<engine::GameObject>(cellTemplate);
    dataCame([this] { init(); });
}

void ActivityTotalListWnd::init() {
    engine::GameObject* go = gameObject();
    widget::setText(widget::labelAt(go, "titleLb"), UIUtils::lanStr(std::string(titleKey())));
    const std::string name(wndName());
    closeOnRelease(widget::childAt(go, "closeBtn"), name, CloseSound::Back, [] {
        // Closing the window moves the tutorial on, but the guide manager may not exist, so it is
        // looked up at the moment of closing.
        if (Global::get<GuideManager>()) {
            Global::use<GuideManager>().execuitNextGuide();
        }
    });
    m_taggrid = makeGrid(widget::childAt(go, "tagwg/content"), TagCellGo.get(),
                         {.cellW = 420, .cellH = 108, .startX = 348, .startY = -58, .riskDis = -10, .totaladd = true});
    if (m_taggrid) {
        // Added before the grid's own init, so that cells created from there on get their row
        // component. The component check keeps a cell that already has one from getting a second.
        m_taggrid->OnCreateCell.add([](engine::GameObject* cell) {
            if (cell && !cell->GetComponent<ActivityTotalCell>()) {
                cell->AddComponent<ActivityTotalCell>();
            }
        });
        m_taggrid->init();
    }
}

void ActivityTotalListWnd::initWnd() {
    if (!m_taggrid) {
        return;
    }
    GridDataList rows = rowsOf(showType());
    // One-based position of the chosen activity, with 0 meaning not listed. If the tag is the
    // third row, the loop stops at i = 2 and start becomes 3; with the initial tag of -1 and no
    // such id, it stays 0.
    int start = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        auto vo = rows[i].as<const ActivityRowVo>();
        if (vo && vo->id == m_currentActivity) {
            start = static_cast<int>(i) + 1;
            break;
        }
    }
    if (start == 0) {
        m_taggrid->SetData(std::move(rows));
    } else {
        m_taggrid->SetData(std::move(rows), start, true, true);
    }
    // Comes after SetData because it walks the grid's cells, and updateUI does not set the dots.
    updateTipVisible(static_cast<int32_t>(ActivityDefine::ActivityTipUpdateType::ALL), true);
}

void ActivityTotalListWnd::updateTipVisible(int32_t type, bool isall) {
    if (!m_taggrid) {
        return;
    }
    if (type == static_cast<int32_t>(ActivityDefine::ActivityTipUpdateType::ALL) || isall) {
        for (QVBaseCell* cell : m_taggrid->GetAllCells()) {
            if (auto* row = dynamic_cast<ActivityTotalCell*>(cell)) {
                row->updateTip();
            }
        }
        return;
    }
    // Type is an update kind, not an activity id, so it is translated first; the cell is then
    // found by the id its GetDataId reports. If the activity is not in this list, the cast yields
    // null and nothing changes.
    const int32_t id = ActivityManager::getTipsTypeByUpdateType(type);
    if (auto* row = dynamic_cast<ActivityTotalCell*>(m_taggrid->GetCellById(GridDataId(int64_t{id})))) {
        row->updateTip();
    }
}

engine::GameObject* ActivityTotalListWnd::getWidgetByIndex(int32_t activityId) {
    if (!m_taggrid) {
        return nullptr;
    }
    // Stays 0 when the activity is not listed, so the grid then goes to its first row. If an id
    // occurred twice, the last one would count.
    int at = 0;
    if (const GridDataList* rows = m_taggrid->getDatas()) {
        for (size_t i = 0; i < rows->size(); ++i) {
            auto vo = (*rows)[i].as<const ActivityRowVo>();
            if (vo && vo->id == activityId) {
                at = static_cast<int>(i);
            }
        }
    }
    // The grid moves before the cell is looked up, so the button comes from the list at its new
    // position.
    m_taggrid->DirectToIndex(at);
    auto* cell = dynamic_cast<ActivityTotalCell*>(m_taggrid->GetCellById(GridDataId(int64_t{activityId})));
    return cell ? cell->goButton() : nullptr;
}

// --- The daily list.

void DailyActivityTypeCell::init() {
    if (m_isinit) {
        return;
    }
    m_isinit = true;
    widget::setText(widget::labelAt(gameObject(), "detailBtn/btnLb"), UIUtils::lanStr(GO_TEXT));
    widget::onRowClick(widget::childAt(gameObject(), "detailBtn"), this,
                       [](DailyActivityTypeCell& s) { s.onClickDetail(); });
}

void DailyActivityTypeCell::SetData(const GridData& data) {
    // Runs ahead of the type check, so the button is wired even when the data is refused;
    // onClickDetail therefore tests m_data itself.
    init();
    auto vo = data.as<const ActivityRowVo>();
    if (!vo) {
        LoggerHelper::Error("DailyActivityTypeCell: a row that is not an activity is not shown");
        return;
    }
    m_data = std::move(vo);
    widget::setText(widget::labelAt(gameObject(), "titleLb"), m_data->name);
    auto* icon = widget::spriteAt(gameObject(), "typeSp");
    widget::setSprite(icon, m_data->icon);
    if (icon) {
        UIUtils::changeSpriteToFixNormal(icon, 1.0f);
    }
}

void DailyActivityTypeCell::updateTip(bool visible) {
    if (m_data) {
        widget::show(widget::childAt(gameObject(), "detailBtn/tipSp"), visible);
    }
}

void DailyActivityTypeCell::onClickDetail() {
    if (!m_data) {
        return;
    }
    // The row's id doubles as the activity type. A daily row of a type without a case here is
    // still shown, but its button does nothing.
    switch (static_cast<T>(m_data->id)) {
    case T::NOTICE:
        Global::use<PopWindowManager>().open(WndNameDefine::NOTICE, {});
        break;
    case T::GOOGLE:
        Global::use<PopWindowManager>().open(WndNameDefine::ACTIVITY_GOOGLE_WND_NAME, {});
        break;
    case T::FACEPAGE: {
        ActivityManager& mgr = Global::use<ActivityManager>();
        // Recorded before the refresh, since updateDailyActivityTip leads back to
        // updateTipVisible, which asks for the dot's state anew.
        mgr.setHasClickedFansPageUI(true);
        mgr.updateDailyActivityTip(FACEPAGE);
        Global::use<PopWindowManager>().open(WndNameDefine::FANS_PAGE_WND_NAME, {});
        break;
    }
    case T::FUNC_OPEN:
        Global::use<PopWindowManager>().open(WndNameDefine::NEW_FUNCOPEN_WND, {});
        break;
    default:
        break;
    }
}

void DailyActivityWnd::setData() {
    dataCame([this] { init(); });
    // Follows dataCame so that it finds the grid if init has already run; otherwise m_grid is null
    // and the call does nothing.
    updateTipVisible(FACEPAGE);
}

void DailyActivityWnd::init() {
    engine::GameObject* go = gameObject();
    widget::setText(widget::labelAt(go, "titleLb"), UIUtils::lanStr("CITY_MAIN_BUILDING_gonggao"));
    closeOnRelease(widget::childAt(go, "closeBtn"), WndNameDefine::DAILY_ACTIVITY_WND_NAME, CloseSound::None);
    engine::GameObject* tmpl = widget::childAt(go, "activityCell");
    if (tmpl) {
        // The template is a node of this window's own layout, so it is hidden to keep it from
        // showing as an extra row.
        tmpl->SetActive(false);
    }
    m_grid = makeGrid(widget::childAt(go, "contentwg/content"), tmpl,
                      {.cellW = 700, .cellH = 109, .startX = 318, .startY = -55, .riskDis = -6, .totaladd = false});
    if (m_grid) {
        m_grid->OnCreateCell.add([](engine::GameObject* cell) {
            if (cell && !cell->GetComponent<DailyActivityTypeCell>()) {
                cell->AddComponent<DailyActivityTypeCell>();
            }
        });
        m_grid->init();
    }
}

void DailyActivityWnd::initWnd() {
    if (m_grid) {
        m_grid->SetData(rowsOf(static_cast<int32_t>(ActivityDefine::ActivityShowType::DAILY_ACTIVIYT)));
    }
}

void DailyActivityWnd::updateTipVisible(int32_t type) {
    // The fan page is the one daily row whose dot is driven from here; other types are ignored.
    if (type != FACEPAGE || !m_grid) {
        return;
    }
    if (auto* row = dynamic_cast<DailyActivityTypeCell*>(m_grid->GetCellById(GridDataId(int64_t{FACEPAGE})))) {
        row->updateTip(Global::use<ActivityManager>().getIsFacePageShowTips());
    }
}

} // namespace kt
