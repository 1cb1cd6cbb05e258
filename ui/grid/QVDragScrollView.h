#pragma once
// Turns touches on an object into the Press and Drag calls of a grid list. The grid puts one on
// its touch widget; cells put one on each control that should scroll the list when dragged.
// Without a grid set, the nearest one on the object or above it is taken at the first touch.
#include "engine/Math.h"
#include "ui/touch/BaseTouchArea.h"

namespace kt {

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

    engine::Ref<engine::Transform> mTrans;
    engine::Vector2 m_lastCallPos;
    float m_lastCallTime = 0.0f;
};

} // namespace kt
