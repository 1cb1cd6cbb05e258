#pragma once
// The touch area of the treasure outpost scene: a touch on a floor model highlights it and, when
// the finger comes up close to where it went down, opens that outpost's challenge window.
#include "engine/Ref.h"
#include "ui/touch/BaseTouchArea.h"
#include "world/model/RendererMaterialSetter.h"

#include <string_view>

namespace kt {

namespace engine::ui {
class BoxCollider;
}

class GemTouch : public BaseTouchArea {
public:
    static constexpr const char* HIGHLIGHT_KEY = "click";

    std::string_view typeName() const override { return "GemTouch"; }

    void onInit() override;
    void onTouchBegin() override;
    void onTouchMove() override {}
    void onTouchEnd() override;
    void onLastUpdate() override {}

    void onTouchCollider(engine::ui::BoxCollider* co);
    void onMoveUpCollider(engine::GameObject* go);
    void setSelect(bool on, engine::GameObject* go);

    float m_dragMax = 40.0f;
    engine::Ref<engine::GameObject> m_clickGo;
    MaterRenderJob::Args m_clickRenderArgs;
};

} // namespace kt
