/*
 * Builds the announcement window from the manager's list. The window attaches the panel when it
 * wakes, and the panel either clones a template line per announcement, shows a hint for an empty
 * list, or asks the manager to fetch and waits. A successful fetch comes back through the panel's
 * listener into the same layout routine. Once lines are laid out, isSetData stops the refresh
 * paths from adding them again. Each line reports its height from its widgets' bounds, and the
 * scroll position is reset whenever the grid repositions.
 */
#include "features/login/notices/NoticeWnd.h"

#include "core/log/LoggerHelper.h"
#include "defs/WndNameDefine.h"
#include "engine/GameObject.h"
#include "engine/Instantiate.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UIScrollView.h"
#include "features/login/notices/NoticeServices.h"
#include "ui/grid/ChatGrid.h"
#include "ui/root/UIManager.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/windows/CloseButton.h"
#include "ui/windows/PopWindowManager.h"

#include <cmath>

namespace kt {
namespace {

using engine::GameObject;
using engine::ui::UILabel;

// The height of the rectangle covering the enabled widgets under `go`, truncated. The rectangle
// goes through the transforms (the window scales while it opens), so a hair below a whole unit is
// that unit, not one less.
int boundsHeight(GameObject* go) {
    if (!go) {
        return 0;
    }
    engine::Vector2 min, max;
    if (!engine::ui::UIPanel::relativeWidgetBounds(go->transform(), go, min, max)) {
        return 0;
    }
    // 39.9995 gives 40, while 39.5 still gives 39.
    return static_cast<int>(std::trunc(max.y - min.y + 1e-3f));
}

} // namespace

// ---- NoticeCell ----

void NoticeCell::_Awake() {
    QVBaseCell::_Awake();
    GameObject* go = gameObject();
    m_Transform = go;
    m_titleBtn = widget::childAt(go, "TitleBtn");
    m_title = widget::labelAt(go, "TitleBtn/Title");
    m_context = widget::labelAt(go, "context");
    // A drag that starts on a title scrolls the list, which is a scroll view. So does one that
    // starts on a text: a text taller than the view may leave no title in it to drag.
    if (m_titleBtn) {
        m_titleBtn->GetOrAddComponent<engine::ui::UIDragScrollView>();
    }
    if (m_context) {
        m_context->gameObject()->GetOrAddComponent<engine::ui::UIDragScrollView>();
    }
    // Set before the call, because fill does nothing until the labels have been found.
    isInit = true;
    fill();
}

// Takes the drag components off the title and the text, whether _Awake added them or found them
// there.
void NoticeCell::_OnDestroy() {
    for (GameObject* go : {m_titleBtn.get(), m_context ? m_context->gameObject() : nullptr}) {
        if (auto* drag = go ? go->GetComponent<engine::ui::UIDragScrollView>() : nullptr) {
            engine::Object::Destroy(drag);
        }
    }
    QVBaseCell::_OnDestroy();
}

// Without an announcement the error is logged and the labels keep what they showed before.
void NoticeCell::SetData(const GridData& data) {
    m_data = data.as<NoticeVo>();
    if (!m_data) {
        LoggerHelper::Error("notice: a line was given no announcement");
    }
    fill();
}

// Needs both the labels from _Awake and the data from SetData; whichever comes second does the
// filling, so the two may run in either order.
void NoticeCell::fill() {
    if (!isInit || !m_data) {
        return;
    }
    widget::setText(m_title, m_data->title);
    widget::setText(m_context, m_data->context);
    // The grid measures the lines before the frame's fill pass: the labels take their sizes now.
    for (auto* l : {m_title.get(), m_context.get()}) {
        if (l) {
            l->processText();
        }
    }
    // The text's box takes its drags over all of the text as laid out.
    if (m_context) {
        engine::ui::BoxCollider::updateWidgetCollider(m_context->gameObject());
    }
}

void NoticeCell::SetParent(NoticePanel* panel) {
    m_wnd = panel;
}

// With a title of 40 and a text of 100, a shown text gives 40 + 100 + 30 = 170 and a hidden one 40
// + 10 = 50. A missing widget counts as 0.
int NoticeCell::GetContentHeight() {
    const int h = boundsHeight(m_titleBtn.get());
    if (isShow) {
        return h + boundsHeight(m_context ? m_context->gameObject() : nullptr) + 30;
    }
    return h + 10;
}

// Applies isShow to the text but does not ask the grid for a new layout, although GetContentHeight
// changes with the same flag.
void NoticeCell::showContext() {
    widget::show(m_context, isShow);
}

// ---- NoticePanel ----

void NoticePanel::_Awake() {
    KetravoBehaviour::_Awake();
    GameObject* go = gameObject();
    m_transform = go;
    widget::setText(widget::labelAt(go, "titlelb"), UIUtils::lanStr("Notice_Title_Str"));
    m_scrollView = UIUtils::componentAt<engine::ui::UIScrollView>(go, "ScrollView");
    m_scrollBar = UIUtils::componentAt<engine::ui::UIScrollBar>(go, "scrollbar");
    m_Tips = widget::labelAt(go, "Tips");
    m_Loading = widget::labelAt(go, "Tips/loading");
    m_cell = widget::childAt(go, "Cell");
    widget::show(m_Tips, false);
    widget::show(m_Loading, false);
    // The template stays hidden; initCell activates each clone.
    widget::show(m_cell, false);
    if (GameObject* gridGo = widget::childAt(go, "ScrollView/Grid")) {
        auto* grid = gridGo->GetOrAddComponent<ChatGrid>();
        grid->arrangement = ChatGrid::Arrangement::Vertical;
        engine::Ref<NoticePanel> self(this);
        grid->onReposition = [self] {
            if (self) {
                self->onGridReposition();
            }
        };
        m_grid = grid;
    }
    // Comes last because announcements already held are laid out at once, which needs the
    // template, grid and scroll view found above.
    initUI(true);
}

void NoticePanel::_OnDestroy() {
    m_listen.disconnect();
    KetravoBehaviour::_OnDestroy();
}

// Only _Awake passes true, so the request and the listener are made at most once per panel; later
// calls just redraw. A list without a value means nothing has arrived yet, while an empty one is
// an answer with no announcements. The empty case leaves isSetData false, so a later success can
// still bring lines in.
void NoticePanel::initUI(bool isFirst) {
    widget::show(m_Tips, false);
    widget::show(m_Loading, false);
    isLoading = false;
    NoticeManager& mgr = Global::use<NoticeManager>();
    if (const auto& data = mgr.getNotices()) {
        if (data->empty()) {
            widget::show(m_Tips, true);
            widget::setText(m_Tips, UIUtils::lanStr("Notice_Not_Exist"));
            return;
        }
        isSetData = true;
        for (const NoticeVo& vo : *data) {
            initCell(vo);
        }
        if (m_scrollView) {
            m_scrollView->resetPosition();
        }
        return;
    }
    if (isFirst) {
        mgr.tryReqNotice();
        engine::Ref<NoticePanel> self(this);
        m_listen = mgr.registEvent(this, [self] {
            if (self) {
                self->refreshUI();
            }
        });
    }
    widget::show(m_Tips, true);
    widget::setText(m_Tips, UIUtils::lanStr("Notice_Req_tips"));
    widget::show(m_Loading, true);
    widget::setText(m_Loading, "");
    // Both counters restart, so the next FixedUpdate writes the first entry of loadingStr.
    loading = 0;
    lastFrame = 0;
    isLoading = true;
}

// Runs on each successful fetch; without the guard a second success would append every line again.
void NoticePanel::refreshUI() {
    if (!isSetData) {
        initUI(false);
    }
}

void NoticePanel::initCell(const NoticeVo& vo) {
    if (!m_cell || !m_grid) {
        LoggerHelper::Error("notice: the panel has no line template or no list; an announcement is left out");
        return;
    }
    GameObject* go = engine::Instantiate(m_cell.get(), m_grid->gameObject());
    if (!go) {
        return;
    }
    m_grid->AddChild(go);
    go->SetActive(true);
    go->transform()->setLocalScale(engine::Vector3(1, 1, 1));
    // Guarantees the clone carries a NoticeCell, which the next statement uses without a null
    // check.
    onCreateCallback(go);
    auto* cell = go->GetComponent<NoticeCell>();
    // Each line gets its own copy, so it does not depend on the manager's list staying unchanged.
    cell->SetData(GridData(std::make_shared<NoticeVo>(vo)));
    cell->SetParent(this);
    m_cells.emplace_back(cell);
    updateScrollView();
}

void NoticePanel::updateScrollView() {
    if (m_grid) {
        m_grid->setRepositionNow(true);
    }
}

void NoticePanel::onCreateCallback(GameObject* node) {
    if (node && !node->GetComponent<NoticeCell>()) {
        node->AddComponent<NoticeCell>();
    }
}

// The reset in initUI comes right after the lines are added; this one follows the grid's own
// placing of them, so the view starts from the final layout.
void NoticePanel::onGridReposition() {
    if (m_scrollView) {
        m_scrollView->resetPosition();
    }
}

void NoticePanel::FixedUpdate() {
    if (!isLoading) {
        return;
    }
    // The text changes every 30 fixed steps: steps 0, 30, 60 and 90 show none, one, two and three
    // dots, and step 120 starts over. The modulo keeps the index within loadingStr's four entries.
    if (lastFrame % 30 == 0) {
        widget::setText(m_Loading, loadingStr[loading]);
        loading = (loading + 1) % 4;
    }
    ++lastFrame;
}

// ---- NoticeWnd ----

void NoticeWnd::_Awake() {
    BaseWnd::_Awake();
    UIScreen::Instance().keepDesignedSize(gameObject());
    GameObject* go = gameObject();
    m_transform = go;
    widget::setText(widget::labelAt(go, "btnOk/Label"), UIUtils::lanStr("Common_notice_text_0001"));
    m_btnOk = widget::childAt(go, "btnOk");
    if (GameObject* panel = widget::childAt(go, "Panel")) {
        m_panel = panel->GetOrAddComponent<NoticePanel>();
    }
    closeOnRelease(m_btnOk.get(), WndNameDefine::NOTICE, CloseSound::None);
}

void NoticeWnd::refreshUI() {
    if (m_panel && !m_panel->isSetData) {
        // Passing false redraws without a second request or listener.
        m_panel->initUI(false);
    }
}

void NoticeWnd::toDestory() {
    // Runs before the base teardown, while the panel and button can still be reached.
    onClean();
    BaseWnd::toDestory();
}

void NoticeWnd::onClean() {
    if (m_panel) {
        engine::Object::Destroy(m_panel.get());
        // Cleared so that a repeated call skips the panel.
        m_panel = nullptr;
    }
    if (m_btnOk) {
        if (auto* l = m_btnOk->GetComponent<engine::ui::UIEventListener>()) {
            engine::Object::Destroy(l);
        }
    }
    // Called last, once the panel has been told to go, and on every call, even when there was no
    // panel or button.
    NoticeHooks::call("the server gifts' announcement", &NoticeServices::showNewGiftTip);
}

} // namespace kt
