/*
 * Holds the shared workings of a window for finding a group: tab switching, one-column lists of
 * groups, the apply button and the list of groups applied to. A derived window supplies `build`,
 * where it can add its panels, tabs and top bar; a tab choice then runs through the tab bar's
 * signal to `onSelectTab`, which shows one panel and has it fill itself. The list helpers are
 * static, so a panel can use them without the window, and GroupRows ties a list to its tip for the
 * empty case. Missing layout nodes mostly cost only the part that needed them.
 */
#include "features/league/GroupJoinWnd.h"

#include "core/log/LoggerHelper.h"
#include "engine/Instantiate.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "ui/grid/GridSetup.h"
#include "ui/grid/QVGridList.h"
#include "ui/grid/RowTaps.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/utils/WidgetEvents.h"
#include "ui/windows/PopWindowManager.h"

#include <algorithm>

namespace kt {

QVGridList* GroupJoinWnd::addRowList(engine::GameObject* panel, const RowList& rows,
                                     std::function<void(engine::GameObject&)> onCreate) {
    engine::GameObject* content = widget::childAt(panel, "contentview/content");
    engine::GameObject* cellTmpl = widget::childAt(panel, rows.cell);
    if (!content || !cellTmpl) {
        return nullptr;
    }
    QVGridList* grid = addGrid(content, cellTmpl,
                               {.direction = QVGridList::ScrollDirection::VERTICAL,
                                .cellW = 420,
                                .cellH = rows.cellH,
                                .colNum = 1,
                                .rowNum = 1,
                                .startX = 446,
                                .startY = rows.startY,
                                .riskDis = -10,
                                .totaladd = false});
    if (!grid) {
        return nullptr;
    }
    // The handler is attached before `init`, so rows created during that call are dressed as well.
    // It owns `onCreate`, which must therefore stay callable for as long as the grid can create
    // rows.
    grid->OnCreateCell.add([onCreate = std::move(onCreate)](engine::GameObject* cellGo) {
        if (cellGo) {
            onCreate(*cellGo);
        }
    });
    grid->init();
    return grid;
}

void GroupJoinWnd::showRows(QVGridList* grid, engine::GameObject* emptyTip, GridDataList rows) {
    // Taken before the move below, after which `rows` can no longer tell whether it was empty.
    const bool none = rows.empty();
    if (grid) {
        grid->SetData(std::move(rows));
    }
    widget::show(emptyTip, none);
}

// Only ever shows the tip; hiding it again is left to `showRows`. A missing grid, or one without
// data, counts as empty.
void GroupJoinWnd::showTipWhenEmpty(QVGridList* grid, engine::GameObject* emptyTip) {
    const GridDataList* left = grid ? grid->getDatas() : nullptr;
    if (!left || left->empty()) {
        widget::show(emptyTip, true);
    }
}

void GroupRows::build(engine::GameObject* panel, const char* emptyKey, const GroupJoinWnd::RowList& rows,
                      std::function<void(engine::GameObject&)> onCreate, std::string_view owner,
                      std::string_view what) {
    // The tip is kept even when the list cannot be built, so a later `show` with no rows can still
    // display it.
    emptyTip = widget::childAt(panel, "emptytipLb");
    widget::keyText(widget::labelAt(panel, "emptytipLb"), emptyKey);
    grid = GroupJoinWnd::addRowList(panel, rows, std::move(onCreate));
    if (!grid) {
        LoggerHelper::ErrorF("{}: the layout has no list or no row; no {} is listed", owner, what);
    }
}

engine::ui::UILabel* GroupJoinWnd::addApplyButton(engine::GameObject* row,
                                                  std::function<std::optional<int64_t>()> groupOf,
                                                  ApplyRequests requests) {
    // The row holds what the button asks for, so the row owns the binding.
    widget::onRowClick(widget::childAt(row, "applybtn"), row,
                       [groupOf = std::move(groupOf), requests = std::move(requests)](engine::GameObject&) {
                           // Asked at the tap and not when the button is bound, so a row that has
                           // been given another group since acts on the one it holds now.
                           const std::optional<int64_t> id = groupOf();
                           // Tests for a missing id, not for zero: a group with id 0 would still
                           // be acted on.
                           if (!id) {
                               return;
                           }
                           // Also asked at the tap, so the same button applies first and cancels
                           // later without being bound again. The caption is not touched here; the
                           // caller redraws it with `showApplied`.
                           if (requests.applied(*id)) {
                               requests.cancel(*id);
                           } else {
                               requests.apply(*id);
                           }
                       });
    return widget::labelAt(row, "applybtn/btnLb");
}

void GroupJoinWnd::showApplied(engine::ui::UILabel* caption, bool applied) {
    widget::keyText(caption, applied ? "GUILD_LANGUAGE_JOINCELL_QUIT_APPLY_STR" : "GUILD_LANGUAGE_JOINCELL_APPLY_STR");
}

bool GroupJoinWnd::isApplied(int64_t groupId) const {
    return std::find(m_appliedIds.begin(), m_appliedIds.end(), groupId) != m_appliedIds.end();
}

// Repeating a call is harmless: with 5 listed, marking 5 again adds nothing, and unmarking 7
// removes nothing. This keeps a group from being entered twice, so one erase is enough to unlist
// it.
void GroupJoinWnd::markApplied(int64_t groupId, bool applied) {
    auto it = std::find(m_appliedIds.begin(), m_appliedIds.end(), groupId);
    if (applied && it == m_appliedIds.end()) {
        m_appliedIds.push_back(groupId);
    } else if (!applied && it != m_appliedIds.end()) {
        m_appliedIds.erase(it);
    }
}

void GroupJoinWnd::init() {
    build(gameObject());
}

engine::GameObject* GroupJoinWnd::addTopBar() {
    engine::GameObject* slot = widget::childAt(gameObject(), "TopRight");
    // The template is tested as well as the slot, because both are needed for the clone and the
    // template belongs to PopWindowManager, not to this window.
    if (!slot || !Global::use<PopWindowManager>().p_buytitleTwoGo) {
        return nullptr;
    }
    return engine::Instantiate(Global::use<PopWindowManager>().p_buytitleTwoGo.get(), slot);
}

engine::GameObject* GroupJoinWnd::panelNode(const char* node) {
    engine::GameObject* go = widget::childAt(widget::childAt(gameObject(), "contentnode"), node);
    if (!go) {
        LoggerHelper::ErrorF("{}: the layout has no panel {}", typeName(), node);
    }
    return go;
}

void GroupJoinWnd::addTabs(const std::array<TabDef, TAB_COUNT>& tabs) {
    engine::GameObject* go = gameObject();
    for (const TabDef& t : tabs) {
        engine::GameObject* btnGo = widget::childAt(go, t.button);
        auto* btn = btnGo ? btnGo->GetComponent<engine::ui::UIButton>() : nullptr;
        auto* lb = widget::labelAt(btnGo, "btnLb");
        // The caption is set before the button is checked, so a node that has a label but no
        // button still shows its text.
        widget::keyText(lb, t.key);
        if (!btn) {
            LoggerHelper::ErrorF("{}: the layout has no tab {}", typeName(), t.button);
            continue;
        }
        m_tabbar->addBtn(
            QVIconButton(btn, lb, widget::spriteAt(btnGo, "Sprite"), "zuoyeqian_dangqian", "zuoyeqian_changtai", 1));
    }
    // The connection is kept in `m_subs`, a member of the window, because the handler calls back
    // into this object.
    m_subs += m_tabbar->OnTabChange.connect(*this, [this](int32_t index) { onSelectTab(index); });
}

void GroupJoinWnd::onSelectTab(int32_t index) {
    // Tabs run from 0 to 2. A rejected index leaves the current tab, the tab bar and the panels as
    // they were.
    if (index < 0 || index >= static_cast<int32_t>(m_panels.size())) {
        return;
    }
    // Set before the panel fills itself, so that `shownPanel` already answers for the new tab if
    // it is asked during `initPanel`.
    m_currentTab = index;
    m_tabbar->OnSetSelected(index);
    for (int32_t i = 0; i < static_cast<int32_t>(m_panels.size()); ++i) {
        if (i != index && m_panels[i]) {
            m_panels[i]->gameObject()->SetActive(false);
        }
    }
    // The panel is made active first and filled second, on every selection, including a second
    // choice of the same tab. A tab without a panel still becomes the current one; the others are
    // hidden and nothing is shown.
    if (auto& panel = m_panels[index]) {
        panel->gameObject()->SetActive(true);
        panel->initPanel();
    }
}

} // namespace kt
