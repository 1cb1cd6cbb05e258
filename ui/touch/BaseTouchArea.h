#pragma once
// Raw touches on an interface area turned into a few overridable hooks: begin, move (at least
// 2 pixels from the last accepted position), end, a two-finger pinch and an after-frame step.
// Positions reach the hooks in units of a 640-unit-high screen (pixels / m_ScaleRate).
//
// The toolkit reports a press and a release on the area's collider; while a touch is in
// progress the area follows the finger (or the mouse) itself, each frame. Mouse platforms are
// the desktop editors and the web player, touch platforms the phones; on any other platform the
// area does nothing.
#include "core/KetravoBehaviour.h"
#include "engine/Math.h"
#include "engine/ui/UICamera.h"

#include <cstdint>

namespace kt {

class BaseTouchArea : public KetravoBehaviour, public engine::ui::UIEventReceiver {
public:
    static constexpr int32_t FINGER_ID_NULL = -10000;

    // Allows the two-finger pinch; set on the component in its layout.
    bool p_multiTouch = false;

    void _Awake() override;
    void Update() override;
    void LateUpdate() override;

    void OnPress(bool pressed) override;

    // True drops a touch in progress without onTouchEnd and ignores touches until switched off.
    void setTouchIgnor(bool isIgnor);
    engine::Vector2 touch2LocalPos(engine::Vector2 touchPos) const;
    // A move of the finger in the units the hooks get, as the same move in the space of `space`
    // (a node's own units, however its parents scale it); the move itself without a space or an
    // interface root.
    engine::Vector2 moveIn(const engine::Transform* space, engine::Vector2 move) const;

    bool isFire() const { return m_isFire; }
    bool isMulti() const { return m_isMulti; }
    int32_t fireId() const { return m_fireId; }
    float scaleRate() const { return m_ScaleRate; }
    engine::Vector2 startPos() const { return m_startPos; }
    engine::Vector2 callPos() const { return m_callPos; }

    // Subclasses that layouts carry give their own type name; the base reads the pinch switch.
    void loadProperties(const engine::JsonValue& props) override;
    void saveProperties(engine::JsonValue& props) const override;

    virtual bool getIsLocked() { return false; }
    // Each frame of a pinch: the change of finger distance in scaled units (positive = apart).
    virtual void onMultiZoom(float /*dis*/) {}
    virtual void onInit() {}
    virtual void onTouchBegin() {}
    // m_callPos holds the new position.
    virtual void onTouchMove() {}
    // m_isMulti still tells whether the touch was a pinch.
    virtual void onTouchEnd() {}
    // Every frame, after all updates.
    virtual void onLastUpdate() {}
    // A new finger at that pixel position is accepted only when this is true.
    virtual bool canBeTouched(engine::Vector2 /*touchPos*/) { return true; }

protected:
    int32_t m_fireId = FINGER_ID_NULL;
    float m_ScaleRate = 1.0f;
    engine::Vector2 m_startPos;
    engine::Vector2 m_callPos;
    engine::Vector2 m_touchScreenPos;
    bool m_isFire = false;
    bool m_touchIgnor = false;
    float m_minTouchMoveCallDis = 2.0f;
    int32_t m_multiHelperId = FINGER_ID_NULL;
    float m_multiLastDistance = 0.0f;
    bool m_isMulti = false;

private:
    enum class InputKind { Mouse, Touch, None };
    static InputKind inputKind();
    void touchStep(bool begin);
    void touchBegin(engine::Vector2 position, int32_t id);
    void touchUpdate(engine::Vector2 position);
    void endTouch();
    void dropTouch();
};

} // namespace kt
