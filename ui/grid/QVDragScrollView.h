#pragma once
// Turns touches on an object into the Press and Drag calls of a grid list. The grid puts one on
// its touch widget; cells put one on each control that should scroll the list when dragged.
// Without a grid set, the nearest one on the object or above it is taken at the first touch; with
// no grid above, the nearest scroll view is dragged as the toolkit's own drag forwarder drags it,
// and an object under neither says so once in the log.
#include "engine/Math.h"
#include "engine/Ref.h"
#include "ui/touch/BaseTouchArea.h"

namespace kt {

namespace engine::ui {
class UIScrollView;
}
class QVGridList;

class QVDragScrollView : public BaseTouchArea {
public:
    engine::Ref<QVGridList> scrollView;

    std::string_view typeName() const override { return "QVDragScrollView"; }

protected:
    void onInit() override;
    void onTouchBegin() override;
    void onTouchMove() override;
    void onTouchEnd() override;

private:
    bool canSend() const;
    // Finds the list to drag at the first touch: a grid above, else a scroll view above.
    void findList();

    engine::Ref<engine::Transform> mTrans;
    engine::Ref<engine::ui::UIScrollView> m_scrollView;
    bool m_toldNoList = false;
    engine::Vector2 m_lastCallPos;
    float m_lastCallTime = 0.0f;
};

} // namespace kt
