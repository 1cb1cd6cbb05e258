#include "ui/grid/QVDragScrollView.h"

#include "engine/Time.h"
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

bool QVDragScrollView::canSend() const {
    return scrollView && enabled() && gameObject()->activeInHierarchy();
}

void QVDragScrollView::onTouchBegin() {
    BaseTouchArea::onTouchBegin();
    if (!scrollView) {
        scrollView = engine::Ref<QVGridList>(engine::ui::UITools::findInParents<QVGridList>(gameObject()));
    }
    m_lastCallPos = m_startPos;
    m_lastCallTime = now();
    if (canSend()) {
        scrollView->Press(true, 0.0f);
    }
}

void QVDragScrollView::onTouchMove() {
    BaseTouchArea::onTouchMove();
    if (canSend()) {
        engine::Vector2 delta = m_callPos - m_lastCallPos;
        m_lastCallPos = m_callPos;
        m_lastCallTime = now();
        scrollView->Drag(delta);
    }
}

void QVDragScrollView::onTouchEnd() {
    BaseTouchArea::onTouchEnd();
    if (canSend()) {
        scrollView->Press(false, now() - m_lastCallTime);
    }
}

} // namespace kt
