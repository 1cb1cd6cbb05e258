#pragma once
// The touch area of the tower scene: a touch on a floor model highlights it and, when the finger
// comes up close to where it went down, clicks it; a drag up or down steps the world camera to
// the next camera point of the tower in half a second.
#include "engine/Ref.h"
#include "features/campaign/PataManager.h"
#include "ui/touch/BaseTouchArea.h"
#include "world/model/RendererMaterialSetter.h"

#include <string_view>
#include <vector>

namespace kt {

namespace engine::ui {
class BoxCollider;
}

class PataTouch : public BaseTouchArea {
public:
    static constexpr float MOVE_TIME = 0.5f;
    static constexpr const char* HIGHLIGHT_KEY = "click";

    std::string_view typeName() const override { return "PataTouch"; }

    void onInit() override;
    void onTouchBegin() override;
    void onTouchMove() override;
    void onTouchEnd() override;
    void onLastUpdate() override {}

    void onTouchCollider(engine::ui::BoxCollider* co);
    void onClickCollider(engine::GameObject* go);
    void onMoveUpCollider(engine::GameObject* go);
    void setSelect(bool on, engine::GameObject* go);
    // Steps the camera to the next point above (up) or below, unless a step runs or there is none.
    void startMove(bool up);
    bool isCanSendMessage() const;

    bool isMoving() const { return m_isMove; }
    const PataCameraPoint& currentPoint() const { return m_curCemeraT; }

    float m_dragMax = 40.0f;
    engine::Ref<engine::GameObject> m_clickGo;
    MaterRenderJob::Args m_clickRenderArgs;
    std::vector<PataCameraPoint> m_cameraTrans;
    PataCameraPoint m_curCemeraT;
    bool m_isMove = false;
};

} // namespace kt
