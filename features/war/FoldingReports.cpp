/*
 * Runs the two-tab reports window and the rows that fold open in it, along with the helpers that
 * fill a round row. Set-up builds the tabs and the list, drawing selects tab 0, and selecting a
 * tab hands its reports to the list. Each list cell receives the round template and the list when
 * it is created, which must happen before its first opening, as rounds are made only then. A tap
 * flips the row's open flag, and the end of the fold builds the rounds if needed and has the list
 * place its cells again by the new height.
 */
#include "features/war/FoldingReports.h"

#include "core/log/LoggerHelper.h"
#include "core/util/TimeUtils.h"
#include "engine/Instantiate.h"
#include "engine/ui/Tweens.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "ui/grid/GridSetup.h"
#include "ui/grid/QVGridList.h"
#include "ui/grid/RowTaps.h"
#include "ui/tween/FoldTween.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/utils/WidgetEvents.h"
#include "ui/windows/CloseButton.h"

namespace kt {

// Any result other than 1 is drawn as a loss, 0 included. A null label is ignored.
void setReportResultLabel(engine::ui::UILabel* label, int32_t result) {
    if (!label) {
        return;
    }
    const bool win = result == 1;
    // Takes channels from 0 to 255 and gives an opaque colour in the engine's 0 to 1 range, so 55
    // becomes about 0.216.
    auto rgb = [](int r, int g, int b) { return engine::Color{r / 255.0f, g / 255.0f, b / 255.0f, 1.0f}; };
    label->setText(UIUtils::lanStr(win ? "GUILDBATTLE_RESULT_LANGUAGE_RESULT_WIN_STR"
                                       : "GUILDBATTLE_RESULT_LANGUAGE_RESULT_LOSE_STR"));
    label->setApplyGradient(true);
    label->setGradientTop(win ? rgb(255, 216, 216) : rgb(199, 227, 255));
    label->setGradientBottom(win ? rgb(200, 19, 19) : rgb(122, 122, 122));
    label->setEffectStyle(engine::ui::UILabel::Effect::Outline8);
    label->setEffectDistance({2.0f, 2.0f});
    label->setEffectColor(rgb(55, 15, 15));
}

// The attacker's result decides both marks: 1 gives the attacker the win and the defender the
// loss, and any other value swaps them, so a draw cannot be shown.
void showWarRound(engine::GameObject* row, const WarRoundSides& sides, int32_t index, std::string_view attacker,
                  std::string_view defender, int32_t attackResult) {
    widget::keyText(widget::labelAt(row, "titleLb"), "GUILDBATTLE_LANGUAGE_SCHEDULE_INDEX_STR",
                    {std::to_string(index)});
    widget::setPlayerText(widget::labelAt(row, sides.attackName), attacker);
    widget::setPlayerText(widget::labelAt(row, sides.defenseName), defender);
    const bool won = attackResult == 1;
    widget::setSprite(widget::spriteAt(row, sides.attackMark), won ? "win_biao" : "lost_biao");
    widget::setSprite(widget::spriteAt(row, sides.defenseMark), won ? "lost_biao" : "win_biao");
}

void labelWarRoundButtons(engine::GameObject* row) {
    widget::keyText(widget::labelAt(row, "checkBtn/btnLb"), "GUILDBATTLE_RESULT_LANGUAGE_CHECK_BTN_STR");
    widget::keyText(widget::labelAt(row, "detailBtn/btnLb"), "GUILDBATTLE_APPLY_LANGUAGE_DETAIL_BTN_STR");
}

// --- Report row ---

void FoldingReportCell::setUpFold() {
    // Reached from both SetContentGo and startReport, whichever comes first; the flag keeps the
    // second call from registering the tap again.
    if (m_isinit) {
        return;
    }
    m_isinit = true;
    engine::GameObject* go = gameObject();
    widget::keyText(widget::labelAt(go, m_paths.defendLb), m_paths.defendKey);
    widget::keyText(widget::labelAt(go, m_paths.attackLb), m_paths.attackKey);
    if (engine::GameObject* bg = widget::childAt(go, m_paths.background)) {
        widget::onRowClick(bg, this, [](FoldingReportCell& c) { c.onClickTitle(); });
    }
}

// Needed before the first opening: without the template no round row can be made, and without the
// list a fold moves no neighbouring rows.
void FoldingReportCell::SetContentGo(engine::GameObject* roundTemplate, QVGridList* grid) {
    m_roundTemplate = roundTemplate;
    m_gridlist = grid;
    setUpFold();
}

// Only resets flags; showHeader must follow to hide the content and turn the arrow back. The old
// round count may stay, since it is not read while the row is shut and is replaced on the next
// opening.
void FoldingReportCell::startReport() {
    setUpFold();
    m_hasreport = true;
    m_isshow = false;
    m_iscreate = false;
}

// With three rounds of height 100, an open row is 3 * 100 + 60 = 360 high and a shut one 60.
int FoldingReportCell::GetContentHeight() {
    return m_isshow ? m_shownums * m_roundHeight + BASE_HEIGHT : BASE_HEIGHT;
}

void FoldingReportCell::showHeader(const FoldingReportHeader& header) {
    engine::GameObject* go = gameObject();
    widget::setSprite(widget::spriteAt(go, m_paths.side), header.defence ? "fangshou" : "jingong");
    widget::show(widget::childAt(go, m_paths.defendLb), header.defence);
    widget::show(widget::childAt(go, m_paths.attackLb), !header.defence);
    widget::show(widget::childAt(go, m_paths.newMark), header.isNew);
    // A reused row may still have its arrow turned from an earlier report that was open.
    if (engine::GameObject* arrow = widget::childAt(go, m_paths.arrow)) {
        arrow->transform()->setLocalEulerAngles({0.0f, 0.0f, 0.0f});
    }
    auto* result = widget::labelAt(go, m_paths.result);
    setReportResultLabel(result, header.result);
    auto* name = widget::labelAt(go, m_paths.name);
    widget::setText(name, header.name);
    widget::setText(widget::labelAt(go, m_paths.time), TimeUtils::formatTime("yy/MM/dd HH:mm:ss", header.timestamp));
    // The result's text is set first because its width fixes the name's place: a result at x 10
    // and 80 wide puts the name at 10 + 80 + 40 = 130.
    if (result && name) {
        engine::Vector3 at = name->transform()->localPosition();
        at.x = result->transform()->localPosition().x + static_cast<float>(result->width()) + 40.0f;
        name->transform()->setLocalPosition(at);
    }
    widget::show(widget::childAt(go, m_paths.content), m_isshow);
}

// The tap is live from set-up, which can come before any report, so a row without one ignores it.
void FoldingReportCell::onClickTitle() {
    if (m_hasreport) {
        setExpanded(!m_isshow);
    }
}

// The flag flips before the animation, so the height already answers for the target state. Opening
// builds the rounds and makes room at once, while shutting keeps the room until the tween ends.
// Asking for the current state does nothing.
void FoldingReportCell::setExpanded(bool open) {
    if (open == m_isshow) {
        return;
    }
    m_isshow = open;
    engine::GameObject* content = widget::childAt(gameObject(), m_paths.content);
    engine::GameObject* arrow = widget::childAt(gameObject(), m_paths.arrow);
    if (engine::ui::TweenScale* scale = playFold(content, arrow, open, FOLD_TIME); scale && !open) {
        // The list closes the gap once the shut has played out, not before.
        engine::Ref<FoldingReportCell> self(this);
        scale->setOnFinished([self] {
            // The row may be gone when the tween ends, or opened again during it; in the second
            // case the opening has already placed the list.
            if (self && !self->m_isshow) {
                self->onFoldEnd();
            }
        });
    }
    if (open || !content) {
        onFoldEnd();
    }
}

// Rounds are built once per report, so folding again reuses them. The count must be stored before
// the list is updated, because the row's height depends on it.
void FoldingReportCell::onFoldEnd() {
    widget::show(widget::childAt(gameObject(), m_paths.content), m_isshow);
    if (m_isshow && !m_iscreate) {
        m_iscreate = true;
        m_shownums = buildRounds();
    }
    if (m_gridlist) {
        m_gridlist->UpdateCellPos();
    }
}

// Returns null when the template or the form is missing; placeRounds then logs it and stops adding
// rows.
engine::GameObject* FoldingReportCell::makeRoundRow() {
    engine::GameObject* form = widget::childAt(gameObject(), m_paths.form);
    if (!m_roundTemplate || !form) {
        return nullptr;
    }
    engine::GameObject* go = engine::Instantiate(m_roundTemplate.get(), form);
    // The template is kept hidden, so its copy has to be switched on.
    go->SetActive(true);
    return go;
}

// With a round height of 100 the rows sit at y 19, -81 and -181, the same step that
// GetContentHeight counts.
void FoldingReportCell::placeRound(engine::GameObject* row, size_t index) const {
    row->transform()->setLocalPosition(
        {-9.0f, 19.0f - static_cast<float>(m_roundHeight) * static_cast<float>(index), 0.0f});
}

// Destroys the whole row object, not just its cell component.
void FoldingReportCell::dropRound(QVBaseCell* cell) {
    if (cell) {
        engine::Object::Destroy(cell->gameObject());
    }
}

void FoldingReportCell::logMissing(std::string_view message) {
    LoggerHelper::Error(message);
}

// --- Reports window ---

void FoldingReportWnd::logNoReports() const {
    LoggerHelper::ErrorF("{}: opened without reports; nothing is shown", typeName());
}

// The reports must be stored before this call, since drawing reads them to decide the marks.
void FoldingReportWnd::showReports() {
    dataCame([this] { setUp(); });
}

void FoldingReportWnd::drawWhenReady() {
    engine::GameObject* root = gameObject();
    // The marks come before the tab is selected, because selecting tab 0 hides its mark again.
    for (int32_t tab = 0; tab < 2; ++tab) {
        widget::show(widget::childAt(root, m_layout.tips[tab]), hasNewReport(tab));
    }
    // With -1 stored, the check below can tell whether the tab bar's signal already selected tab
    // 0; if not, it is selected directly.
    m_currentTab = -1;
    m_tabbar->SetCrtTabIndex(0);
    if (m_currentTab != 0) {
        onSelectTab(0);
    }
}

void FoldingReportWnd::setUp() {
    engine::GameObject* root = gameObject();
    widget::keyText(widget::labelAt(root, m_layout.title), m_layout.titleKey);
    closeOnRelease(widget::childAt(root, m_layout.close), m_layout.wndName, CloseSound::Back);
    for (int32_t tab = 0; tab < 2; ++tab) {
        engine::GameObject* btnGo = widget::childAt(root, m_layout.tabs[tab]);
        auto* btn = btnGo ? btnGo->GetComponent<engine::ui::UIButton>() : nullptr;
        auto* lb = widget::labelAt(btnGo, "btnLb");
        widget::keyText(lb, m_layout.tabKeys[tab]);
        if (!btn) {
            LoggerHelper::Error(m_layout.noTab);
            continue;
        }
        m_tabbar->addBtn(
            QVIconButton(btn, lb, widget::spriteAt(btnGo, "iconsp"), "2ji_yeqian_di", "jiugongge_touming_di", 2));
    }
    m_subs += m_tabbar->OnTabChange.connect(*this, [this](int32_t i) { onSelectTab(i); });
    engine::GameObject* round = widget::childAt(root, "RoundResultCell");
    widget::show(round, false);
    // The reports fold open in place, so each row is its own cell of its own height.
    QVGridList* grid = addGrid(widget::childAt(root, "contentview/content"), widget::childAt(root, "ResultBigCell"),
                               {.direction = QVGridList::ScrollDirection::VERTICAL,
                                .cellW = 180,
                                .cellH = 177,
                                .colNum = 1,
                                .rowNum = 1,
                                .startX = 446,
                                .startY = -42,
                                .riskDis = -10,
                                .changePageDis = 100,
                                .totaladd = true,
                                .irregularity = true,
                                .dampen = GridSetup::Dampen{.speed = 15.0f, .maxMomentum = 70.0f, .amount = 50.0f}});
    if (!grid) {
        LoggerHelper::Error(m_layout.noList);
        return;
    }
    // The callback lives on the list, so it holds references it can test instead of a bare window
    // pointer.
    engine::Ref<FoldingReportWnd> self(this);
    engine::Ref<engine::GameObject> roundRef(round);
    // Added before init, so that cells made there also get their template and list.
    grid->OnCreateCell.add([self, roundRef](engine::GameObject* cellGo) {
        if (!cellGo || !self) {
            return;
        }
        if (FoldingReportCell* row = self->rowOn(cellGo)) {
            row->SetContentGo(roundRef.get(), self->m_grid.get());
        }
    });
    // In its slot before it lays out: a row's set-up reaches the grid.
    m_grid = grid;
    grid->init();
}

// Needs stored reports, as tabRows reads them unchecked, and an index of 0 or 1, as the layout has
// two marks.
void FoldingReportWnd::onSelectTab(int32_t index) {
    if (!hasReports() || index < 0 || index > 1) {
        return;
    }
    m_currentTab = index;
    m_tabbar->OnSetSelected(index);
    GridDataList rows = tabRows(index);
    // Read before the rows are moved into the list, after which their content can no longer be
    // relied on.
    const bool empty = rows.empty();
    if (m_grid) {
        m_grid->SetData(std::move(rows));
    }
    auto* emptyLb = widget::labelAt(gameObject(), "emptyLb");
    widget::keyText(emptyLb, m_layout.emptyKey);
    widget::show(emptyLb, empty);
    // Opening a tab clears its mark only; the reports keep their own new flags, which their rows
    // still show.
    widget::show(widget::childAt(gameObject(), m_layout.tips[index]), false);
}

} // namespace kt
