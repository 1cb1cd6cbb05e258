/*
 * Builds and redraws a fight record's row. SetData in the header runs initRecordRow once, while
 * is_init is false, and then drawRecordRow for each record, so the widgets and the rich text view
 * are reused while the date and the line change.
 */
#include "features/chat/FightRecordCell.h"

#include "core/Global.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UIWidget.h"
#include "features/chat/RichTextView.h"
#include "features/login/serverlist/ServerDataTimeManager.h"
#include "ui/grid/RowTaps.h"
#include "ui/text/HtmlUtils.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/utils/WidgetEvents.h"

namespace kt {

namespace {
constexpr const char* TEXT_COLOR = "ffffff";
}

FightRecordCell::FightRecordCell() = default;
FightRecordCell::~FightRecordCell() = default;

void FightRecordCell::initRecordRow() {
    is_init = true;
    engine::GameObject* root = gameObject();
    if (engine::GameObject* content = widget::childAt(root, "info/msgContent")) {
        // No face template is passed, so take() finds none for a face code and layoutFace leaves
        // that code out of the line.
        m_richText = std::make_unique<RichTextView>(content, widget::childAt(root, "info/logLb"), nullptr);
        m_richText->setStartPos(0, 0);
        if (auto* w = content->GetComponent<engine::ui::UIWidget>()) {
            m_richText->cellWidth(w->width());
        }
        m_richText->p_minWidth = 100;
    }
    widget::setText(widget::labelAt(root, "watchBtn/btnLb"), UIUtils::lanStr("ARENA_LANGUAGE_WATCH_REPLAY_BTN_STR"));
    if (engine::GameObject* watch = widget::childAt(root, "watchBtn")) {
        widget::onRowClick(watch, this, [](FightRecordCell& s) { s.onClickWatch(); });
    }
}

void FightRecordCell::drawRecordRow(int64_t timestamp, const std::string& text) {
    // Without the time manager the date is empty, which blanks the label instead of leaving an
    // earlier record's date on it.
    const std::string date = Global::get<ServerDataTimeManager>()
                                 ? Global::get<ServerDataTimeManager>()->getDateTimeStrExcetyToday(timestamp)
                                 : std::string();
    widget::setText(widget::labelAt(gameObject(), "dateLb"), date);
    if (m_richText) {
        RichLine line;
        HtmlUtils::getRichlineContent(text, line, TEXT_COLOR);
        m_richText->setRichLine(line);
    }
}

void FightRecordCell::_OnDestroy() {
    if (m_richText) {
        // destory() destroys the label objects the view made, both shown and pooled; the reset
        // then makes a repeated call skip this block.
        m_richText->destory();
        m_richText.reset();
    }
    QVBaseCell::_OnDestroy();
}

} // namespace kt
