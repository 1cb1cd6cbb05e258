/*
 * Lists rob records in a popup window and lets the player answer them. The window copies the
 * incoming message into shared record objects, sorts them, hands them to a grid and then keeps
 * references to the row cells that the grid made. A row builds its widgets when it gets its first
 * record and redraws its text, date and buttons for later ones. A later change to one record goes
 * to the matching row, which updates its record and buttons and leaves the list alone. Button taps
 * are passed to GemManager with the ids of the record held at that moment.
 */
#include "features/treasures/GemRecordWnd.h"

#include "core/Global.h"
#include "core/log/LoggerHelper.h"
#include "defs/ColorDefine.h"
#include "defs/RoleUtil.h"
#include "defs/SoundDefine.h"
#include "engine/GameObject.h"
#include "engine/Instantiate.h"
#include "engine/Json.h"
#include "engine/ui/UIWidget.h"
#include "features/chat/ChatUtils.h"
#include "features/chat/RichTextView.h"
#include "features/items/ItemUtil.h"
#include "features/login/serverlist/ServerDataTimeManager.h"
#include "features/treasures/GemManager.h"
#include "protocol/treasure_fragment.h"
#include "ui/grid/GridSetup.h"
#include "ui/grid/QVGridList.h"
#include "ui/grid/RowTaps.h"
#include "ui/text/HtmlUtils.h"
#include "ui/text/PlayerText.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/utils/WidgetEvents.h"
#include "ui/windows/CloseButton.h"
#include "ui/windows/PopWindowManager.h"

#include <algorithm>

namespace kt {

namespace {

using engine::GameObject;
using widget::setText;

// Base colour handed to the rich text parser for the record line; the fragment name is wrapped in
// its own colour in recordText.
constexpr std::string_view RECORD_TEXT_COLOR = "ffffff";

} // namespace

// Row.

std::string GemFragmentRecordCell::recordText(const GemCilpRobRecordVo& record) {
    // The link is built from the robber's role id, name and title together, all taken from the
    // record's p_rob_role.
    const std::string link =
        PlayerText::roleLink(record.p_rob_role.roleid, record.p_rob_role.rolename, record.p_rob_role.role_title);
    const int32_t chip = record.p_chip_protoid;
    const std::string fragment = HtmlUtils::getWidgetColorText(
        ItemUtil::getItemName(chip), ColorDefine::getQualityColor(ItemUtil::getItemQuality(chip)));
    // The role link is the first argument and the coloured fragment name the second, for the
    // success text and the failure text alike, so both language entries must take them in this
    // order.
    return UIUtils::lanStr(record.getIsWin() ? "TREASURE_ROB_RECORD_SUCCESS_STR" : "TREASURE_ROB_RECORD_FAIL_STR",
                           {link, fragment});
}

void GemFragmentRecordCell::SetData(const GridData& data) {
    // The grid hands over untyped data, so the type is tested before the cast. A mismatch is
    // logged and the row keeps its earlier record and drawing.
    if (!data.is<GemCilpRobRecordVo>()) {
        LoggerHelper::Error("GemFragmentRecordCell: data that is not a rob record; the row is left as it was");
        return;
    }
    SetData(data.as<GemCilpRobRecordVo>());
}

void GemFragmentRecordCell::SetData(const std::shared_ptr<GemCilpRobRecordVo>& record) {
    m_vo = record;
    // A null record is stored before this return, so GetDataId then gives 0 and the tap handlers
    // do nothing, while the drawn widgets are left untouched.
    if (!m_vo) {
        return;
    }
    // Built on first use and ahead of the drawing below, because m_richText is created in build().
    if (!m_built) {
        build();
    }
    GameObject* root = gameObject();
    // Stays null when the layout has no recordInfo/MsgContent; the date and the buttons are still
    // drawn then.
    if (m_richText) {
        RichLine line;
        HtmlUtils::getRichlineContent(recordText(*m_vo), line, RECORD_TEXT_COLOR);
        m_richText->setRichLine(line);
    }
    // The date is left empty while no time manager exists.
    setText(widget::labelAt(root, "dateLb"),
            Global::get<ServerDataTimeManager>()
                ? Global::get<ServerDataTimeManager>()->getDateTimeStrExcetyToday(m_vo->p_timestamp)
                : "");
    updateButtons();
}

GridDataId GemFragmentRecordCell::GetDataId() {
    // A row without a record reports id 0. The braces make the compiler refuse a p_recordid type
    // that would narrow to int64_t.
    return int64_t{m_vo ? m_vo->p_recordid : 0};
}

void GemFragmentRecordCell::build() {
    m_built = true;
    GameObject* root = gameObject();
    if (GameObject* content = widget::childAt(root, "recordInfo/MsgContent")) {
        m_richText = std::make_unique<RichTextView>(content, widget::childAt(root, "recordInfo/ChatLabel"), nullptr);
        m_richText->setStartPos(0, 0);
        // The wrapping width follows the content widget's own width; a content node without a
        // UIWidget leaves the text view's width as it was.
        if (auto* w = content->GetComponent<engine::ui::UIWidget>()) {
            m_richText->cellWidth(w->width());
        }
        m_richText->p_minWidth = 100;
    }
    setText(widget::labelAt(root, "watchBtn/btnLb"), UIUtils::lanStr("ARENA_LANGUAGE_WATCH_REPLAY_BTN_STR"));
    setText(widget::labelAt(root, "revengeBtn/btnLb"), UIUtils::lanStr("TREASURE_REVENGE_BTN_STR"));
    // Both handlers read m_vo when the tap comes, not when they are registered, so one
    // registration serves whatever record the row holds later.
    widget::onRowClick(widget::childAt(root, "watchBtn"), this, [](GemFragmentRecordCell& s) {
        if (s.m_vo) {
            Global::use<GemManager>().onWatchRobRecord(*s.m_vo);
        }
    });
    widget::onRowClick(widget::childAt(root, "revengeBtn"), this, [](GemFragmentRecordCell& s) {
        if (s.m_vo) {
            Global::use<GemManager>().send_treasure_chip_revenge_c2s(s.m_vo->p_recordid, s.m_vo->p_rob_role.roleid,
                                                                     s.m_vo->p_chip_protoid);
        }
    });
}

void GemFragmentRecordCell::updateButtons() {
    if (!m_vo) {
        return;
    }
    GameObject* root = gameObject();
    // One flag drives both buttons, so exactly one of them is meant to show: revenge while the
    // record allows it, otherwise the replay. It runs after a full redraw and after a single
    // record update, since the flag can change with either.
    const bool revenge = m_vo->getIsCanRevenge();
    widget::show(widget::childAt(root, "revengeBtn"), revenge);
    widget::show(widget::childAt(root, "watchBtn"), !revenge);
}

void GemFragmentRecordCell::_OnDestroy() {
    if (m_richText) {
        // The text view is torn down through its own call before the pointer is dropped, and both
        // come before the base class destroys the cell.
        m_richText->destory();
        m_richText.reset();
    }
    QVBaseCell::_OnDestroy();
}

// Window.

void GemRecordWnd::setData(const qz_net::treasure_chip_return_records_s2c& msg) {
    // The widgets and the grid are set up once, on the first message; later messages only replace
    // the rows.
    if (!m_isinit) {
        build();
    }
    GameObject* root = gameObject();
    std::vector<std::shared_ptr<GemCilpRobRecordVo>> rows;
    for (const auto& r : msg.records) {
        rows.push_back(std::make_shared<GemCilpRobRecordVo>(r));
    }
    // Newest first. The sort is stable, so records with equal times keep the message's order:
    // times 100, 300, 300 become the two 300s as they came, then 100.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const auto& a, const auto& b) { return a->p_timestamp > b->p_timestamp; });
    // Has to read rows before the move below, which leaves the local vector in an unspecified
    // state.
    widget::show(widget::childAt(root, "emptyLb"), rows.empty());
    m_rows = std::move(rows);
    // Cleared before the grid check, so references to rows of an earlier list are dropped even
    // when there is no grid.
    m_cells.clear();
    if (!m_grid) {
        return;
    }
    m_grid->SetData(toGridData(m_rows));
    // The cells are collected after SetData, when the grid has its rows for the new list, and
    // onRecordUpdate searches this collection.
    for (QVBaseCell* c : m_grid->GetAllCells()) {
        if (auto* row = dynamic_cast<GemFragmentRecordCell*>(c)) {
            // Rows are named by their place in the list.
            row->gameObject()->setName("row_" + std::to_string(c->index));
            m_cells.emplace_back(row);
        }
    }
}

void GemRecordWnd::build() {
    m_isinit = true;
    GameObject* root = gameObject();
    setText(widget::labelAt(root, "titleLb"), UIUtils::lanStr("TREASURE_BEROB_RECORD_TITLE_STR"));
    setText(widget::labelAt(root, "emptyLb"), UIUtils::lanStr("TREASURE_BEROB_RECORD_EMPTY_STR_STR"));
    // The grid callback holds this reference and tests it, so a cell created after the window is
    // gone is ignored.
    engine::Ref<GemRecordWnd> self(this);
    if (QVGridList* grid = addGrid(widget::childAt(root, "list/content"), widget::childAt(root, "list/cellTmpl"),
                                   {.direction = QVGridList::ScrollDirection::VERTICAL,
                                    .cellW = 700,
                                    .cellH = static_cast<int>(CELL_H),
                                    .colNum = 1,
                                    .startX = 17,
                                    .startY = -49,
                                    .riskDis = 2,
                                    .dampen = GridSetup::Dampen{15.0f, 70.0f, 50.0f}})) {
        // Added before init(), so cells made from then on get the row component. Without it the
        // cast in setData would find no rows.
        grid->OnCreateCell.add([self](GameObject* go) {
            if (!go || !self) {
                return;
            }
            go->GetOrAddComponent<GemFragmentRecordCell>();
        });
        grid->init();
        m_grid = grid;
    } else {
        LoggerHelper::Error("GemRecordWnd: the layout has no record list; the records are not shown");
    }
    widget::onRelease(widget::childAt(root, "closeBtn"), this, [](GemRecordWnd& s) { s.onClickClose(); });
}

void GemRecordWnd::onRecordUpdate(const qz_net::t_chip_rob_data& record) {
    // Before the first setData there are no rows to update, so the change is dropped; the full
    // list comes with setData.
    if (!m_isinit) {
        return;
    }
    for (const auto& cell : m_cells) {
        // References can be empty and a row can lack a record, so both are tested before the id is
        // compared. An id that no row holds changes nothing.
        if (cell && cell->m_vo && cell->m_vo->p_recordid == record.recordid) {
            cell->m_vo->updateRobRecordVo(record);
            // Only the buttons are redrawn. The text, the date and the row's place in the list
            // stay as setData left them.
            cell->updateButtons();
            return;
        }
    }
}

void GemRecordWnd::onClickClose() {
    closeWindow(WND);
}

} // namespace kt
