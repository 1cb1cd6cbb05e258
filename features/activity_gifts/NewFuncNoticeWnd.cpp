/*
 * Fills a vertical one-column grid with the rows of funcopen_proto that are marked for display,
 * sorted by level. init() builds the grid from the layout's own cell object and puts the cell
 * component on what the grid creates; initWnd() then collects, sorts and hands over the rows. Grid
 * data and cells point straight at the table's rows without keeping them alive, so the table must
 * leave those rows in place for as long as the grid uses them.
 */
#include "features/activity_gifts/NewFuncNoticeWnd.h"

#include "engine/ui/UIEventListener.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "features/activity_gifts/GiftWidgets.h"
#include "ui/grid/GridSetup.h"
#include "ui/grid/QVGridList.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/windows/CloseButton.h"
#include "ui/windows/PopWindowManager.h"
#include "ui/windows/WindowRegistration.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace kt {

namespace {

using Row = Proto::funcopen_protoItem;

engine::Ref<NewFuncOpenNoticeWnd>& noticeSlot() {
    static engine::Ref<NewFuncOpenNoticeWnd> wnd;
    return wnd;
}

} // namespace

void NewFuncOpenNoticeCell::SetData(const GridData& data) {
    is_init = true;
    // The rows belong to their table; the cell holds them without owning them.
    m_row = data.is<const Row>() ? data : GridData();
    is_havedata = true;
    const auto row = m_row.as<const Row>();
    engine::GameObject* go = gameObject();
    // Without a row both widgets are set to an empty string, so the cell does not go on showing
    // the row it held before.
    widget::setSprite(widget::spriteAt(go, "iconSp"), row ? row->resname.str() : std::string());
    widget::setText(widget::labelAt(go, "desLb"), row ? row->tips.str() : std::string());
}

GridDataId NewFuncOpenNoticeCell::GetDataId() {
    const auto row = m_row.as<const Row>();
    if (!row) {
        return {};
    }
    return row->id.str();
}

void NewFuncOpenNoticeWnd::setData() {
    dataCame([this] { init(); });
}

void NewFuncOpenNoticeWnd::init() {
    engine::GameObject* go = gameObject();
    engine::GameObject* row = widget::childAt(go, "newfeatureCell");
    if (auto* content = widget::childAt(go, "contentwg/content"); content && row) {
        auto* grid = addGrid(content, row,
                             {.direction = QVGridList::ScrollDirection::VERTICAL,
                              .cellW = 700,
                              .cellH = 107,
                              .colNum = 1,
                              .rowNum = 1,
                              .startX = 213,
                              .startY = -60,
                              .riskDis = -8,
                              .totaladd = true,
                              .dampen = GridSetup::Dampen{15, 70, 50}});
        if (grid) {
            // The handler is added before init(), so cells the grid makes from then on get the
            // component; the test avoids a second one on an object that already has it.
            grid->OnCreateCell.add([](engine::GameObject* cell) {
                if (!cell->GetComponent<NewFuncOpenNoticeCell>()) {
                    cell->AddComponent<NewFuncOpenNoticeCell>();
                }
            });
            grid->init();
            m_grid = grid;
        }
    }
    closeOnRelease(widget::childAt(go, "closeBtn"), NAME, CloseSound::None);
    widget::setText(widget::labelAt(go, "titleLb"), UIUtils::lanStr("NEW_FUNC_OPEN_TITLE_STR"));
}

void NewFuncOpenNoticeWnd::initWnd() {
    std::vector<const Row*> rows;
    Proto::funcopen_proto::Instance().ListItem([&](const Row& r) {
        if (r.isneeddisplay != 0) {
            rows.push_back(&r);
        }
    });
    // Equal levels keep their file order.
    std::stable_sort(rows.begin(), rows.end(), [](const Row* a, const Row* b) { return a->level < b->level; });
    GridDataList data;
    data.reserve(rows.size());
    for (const Row* r : rows) {
        // The aliasing constructor with an empty owner gives a pointer to the row without a
        // control block: nothing is counted, and nothing is deleted when the last copy goes.
        data.emplace_back(std::shared_ptr<const Row>(std::shared_ptr<const Row>{}, r));
    }
    // There is no grid when the layout lacks newfeatureCell or contentwg/content, or when addGrid
    // returned none; the rows are then dropped.
    if (m_grid) {
        m_grid->SetData(std::move(data));
    }
}

void installNewFuncNoticeWnd() {
    WindowCalls<NewFuncOpenNoticeWnd> calls;
    calls.opened = [](NewFuncOpenNoticeWnd& wnd, const Args&) { wnd.setData(); };
    registerWindow<NewFuncOpenNoticeWnd, NewFuncOpenNoticeWnd>(
        Global::use<PopWindowManager>(), NewFuncOpenNoticeWnd::NAME, WindowLayer::Wnd, [] { return &noticeSlot(); },
        std::move(calls));
}

} // namespace kt
