/*
 * Passes a touch on to one list as a press, drag moves and a release. The first touch picks the
 * target, a QVGridList before a UIScrollView, and later touches keep it while the reference holds.
 * Each move sends the step since the last one sent, which is why the start of a touch stores its
 * position and time.
 */
#include "ui/grid/QVDragScrollView.h"

#include "core/log/LoggerHelper.h"
#include "engine/Time.h"
#include "engine/ui/PlayerTap.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UITools.h"
#include "ui/grid/QVGridList.h"

namespace kt {

namespace {
float now() {
    return static_cast<float>(engine::Time::realtimeSinceStartup());
}
} // namespace

void QVDragScrollView::onInit() {
    BaseTouchArea::onInit();
    mTrans = engine::Ref<engine::Transform>(transform());
}

// Needs a target and an active, enabled object. Callers test it first, so after it they only have
// to tell the two kinds of list apart.
bool QVDragScrollView::canSend() const {
    return (scrollView || m_scrollView) && enabled() && gameObject()->activeInHierarchy();
}

void QVDragScrollView::findList() {
    if (scrollView || m_scrollView) {
        return;
    }
    scrollView = engine::Ref<QVGridList>(engine::ui::UITools::findInParents<QVGridList>(gameObject()));
    if (scrollView) {
        return;
    }
    m_scrollView = engine::Ref<engine::ui::UIScrollView>(
        engine::ui::UITools::findInParents<engine::ui::UIScrollView>(gameObject()));
    if (!m_scrollView && !m_toldNoList) {
        m_toldNoList = true;
        LoggerHelper::Warning("drag scroll view: " + engine::ui::PlayerTap::pathOf(gameObject()) +
                              " lies in no list; a drag on it scrolls nothing");
    }
}

void QVDragScrollView::onTouchBegin() {
    BaseTouchArea::onTouchBegin();
    findList();
    m_lastCallPos = m_startPos;
    m_lastCallTime = now();
    if (!canSend()) {
        return;
    }
    if (scrollView) {
        scrollView->Press(true, 0.0f);
    } else {
        m_scrollView->press(true);
    }
}

void QVDragScrollView::onTouchMove() {
    BaseTouchArea::onTouchMove();
    if (!canSend()) {
        return;
    }
    const engine::Vector2 delta = m_callPos - m_lastCallPos;
    m_lastCallPos = m_callPos;
    m_lastCallTime = now();
    if (scrollView) {
        // The list moves in its parent's space, which a layout may scale: it follows the finger
        // there, so what lies under the finger stays under it.
        scrollView->Drag(moveIn(scrollView->transform()->parent(), delta));
    } else {
        // The toolkit's scroll view takes the move in screen pixels.
        m_scrollView->drag(delta * m_ScaleRate);
    }
}

void QVDragScrollView::onTouchEnd() {
    BaseTouchArea::onTouchEnd();
    if (!canSend()) {
        return;
    }
    if (scrollView) {
        // The second argument is the time the finger rested before it lifted: a last move at 12.00
        // s and a release at 12.25 s give 0.25.
        scrollView->Press(false, now() - m_lastCallTime);
    } else {
        m_scrollView->press(false);
    }
}

} // namespace kt
