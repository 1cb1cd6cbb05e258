#pragma once
// An on-screen stick: a knob that follows one finger (the mouse on desktop platforms) within a
// fixed travel around where the touch began, and a listener told the direction and strength of
// the push while the knob is outside a small dead zone, and told when the finger lifts.
//
// Positions are in stick units: screen pixels divided by screen height / 640, which the layout
// is expected to match to the local coordinates of the stick's parent.
#include "core/KetravoBehaviour.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/ui/UICamera.h"

#include <cstdint>
#include <functional>

namespace kt {

class JoyStick : public KetravoBehaviour, public engine::ui::UIEventReceiver {
public:
    static constexpr int32_t CALL_TYPE_TOUCHED = 1;
    static constexpr int32_t CALL_TYPE_END = 2;
    static constexpr int32_t FINGER_ID_NULL = -10000;
    using CallBack = std::function<void(int32_t kind, engine::Vector2 direction, float strength)>;

    std::string_view typeName() const override { return "JoyStick"; }

    // Set at construction; a layout may override them.
    engine::Ref<engine::Behaviour> UICamera;
    float MAX_FIRE_RANGE = 200.0f;
    float MIN_CALLBACK_RANGE = 20.0f;
    float MAX_STICK_MOVE_RANGE = 100.0f;

    void setCallBack(CallBack callBack) { m_callBack = std::move(callBack); }

    void _Awake() override;
    void Update() override;
    // A press on the stick's own collider begins, its release ends.
    void OnPress(bool pressed) override;

    bool canBeTouched(engine::Vector2 screenPos) const;
    void touchBegin(engine::Vector2 screenPos, int32_t finger);
    void touchMove(engine::Vector2 screenPos);
    void touchEnd();

    bool isFire() const { return m_isFire; }
    int32_t fireId() const { return m_fireId; }
    engine::Vector2 firePos() const { return m_firePos; }
    engine::Vector2 callPos() const { return m_callPos; }
    float scaleRate() const { return m_ScaleRate; }

private:
    void beginByInput();
    void moveByInput();
    void fireCallback();
    void placeAt(engine::Vector2 stickPos, bool background);

    int32_t m_fireId = FINGER_ID_NULL;
    engine::Vector2 m_firePos;
    engine::Vector2 m_callPos;
    engine::Vector2 m_oriPos;
    float m_ScaleRate = 1.0f;
    engine::Ref<engine::GameObject> m_pStick;
    engine::Ref<engine::GameObject> m_pBackGound;
    CallBack m_callBack;
    bool m_isFire = false;
};

} // namespace kt
