/*
 * Turns one finger's press into a direction and a strength for a listener. OnPress starts the push
 * through beginByInput and ends it through touchEnd; in between, Update polls the same pointer
 * each frame while m_isFire is set, and touchMove moves the knob and calls back. All positions
 * pass through m_ScaleRate first, so _Awake has to run before any input is measured. The start
 * point m_firePos stays fixed for the whole push, and each reading is taken against it.
 */
#include "battle/flow/ui/JoyStick.h"

#include "core/log/LoggerHelper.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/ui/TouchInput.h"
#include "engine/ui/UISystem.h"

#include <algorithm>
#include <cmath>

namespace kt {

namespace {

using engine::RuntimePlatform;
using engine::Vector2;
using engine::ui::TouchInput;
using engine::ui::TouchPhase;

// The mouse stands for the finger in the editors; phones use their touches; other players have
// no stick input.
bool usesMouse() {
    switch (engine::Application::platform()) {
    case RuntimePlatform::WindowsEditor:
    case RuntimePlatform::OSXEditor:
    case RuntimePlatform::LinuxEditor:
        return true;
    default:
        return false;
    }
}

bool usesTouches() {
    const RuntimePlatform p = engine::Application::platform();
    return p == RuntimePlatform::Android || p == RuntimePlatform::IPhonePlayer;
}

} // namespace

void JoyStick::_Awake() {
    // A screen 1280 pixels high gives a rate of 2, so a touch at pixel (300, 200) becomes (150,
    // 100) in stick units.
    m_ScaleRate = static_cast<float>(engine::ui::Screen::height()) / 640.0f;
    m_fireId = FINGER_ID_NULL;
    m_pStick = engine::Ref<engine::GameObject>(gameObject()->findChild("Stick"));
    m_pBackGound = engine::Ref<engine::GameObject>(gameObject()->findChild("StickBG"));
    m_isFire = false;
    m_firePos = {};
    m_callPos = {};
    // The background's place in the layout is the rest position: touchEnd sends both parts back to
    // it, and canBeTouched measures from it.
    if (engine::GameObject* bg = m_pBackGound.get()) {
        const engine::Vector3 p = bg->transform()->localPosition();
        m_oriPos = {p.x, p.y};
    } else {
        LoggerHelper::ErrorF("JoyStick: the layout lacks StickBG");
    }
    DelayCall(0.1f, [this] {
        LoggerHelper::DebugF("JoyStick: screen height {}, rest ({}, {}), scale rate {}", engine::ui::Screen::height(),
                             m_oriPos.x, m_oriPos.y, m_ScaleRate);
    });
}

void JoyStick::OnPress(bool pressed) {
    if (pressed) {
        beginByInput();
    } else {
        touchEnd();
    }
}

void JoyStick::Update() {
    if (m_isFire) {
        moveByInput();
    }
}

void JoyStick::beginByInput() {
    if (usesMouse()) {
        touchBegin(TouchInput::mousePosition(), 0);
        return;
    }
    if (!usesTouches()) {
        return;
    }
    // OnPress doesn't say which finger pressed, so the first touch that began this frame within
    // reach is taken and its id kept. If none qualifies, the stick stays idle.
    for (const auto& t : TouchInput::touches()) {
        if (t.phase == TouchPhase::Began && canBeTouched(t.position)) {
            touchBegin(t.position, t.fingerId);
            return;
        }
    }
}

void JoyStick::moveByInput() {
    if (usesMouse()) {
        touchMove(TouchInput::mousePosition());
        return;
    }
    if (!usesTouches()) {
        return;
    }
    // Only the finger that began the push moves the knob; others on the screen are ignored. If it
    // isn't in the list this frame, the knob stays where it was.
    for (const auto& t : TouchInput::touches()) {
        if (t.fingerId == m_fireId) {
            touchMove(t.position);
            return;
        }
    }
}

// The reach is a square, not a circle, and its edges are excluded. With a rest position of (120,
// 120) and a range of 200, (310, 310) is accepted because each axis is 190 away.
bool JoyStick::canBeTouched(Vector2 screenPos) const {
    const Vector2 q = screenPos * (1.0f / m_ScaleRate);
    return std::fabs(q.x - m_oriPos.x) < MAX_FIRE_RANGE && std::fabs(q.y - m_oriPos.y) < MAX_FIRE_RANGE;
}

void JoyStick::placeAt(Vector2 stickPos, bool background) {
    auto place = [stickPos](engine::GameObject* go) {
        if (!go) {
            return;
        }
        // Only x and y change; z is kept so that the parts hold their depth.
        const engine::Vector3 p = go->transform()->localPosition();
        go->transform()->setLocalPosition({stickPos.x, stickPos.y, p.z});
    };
    place(m_pStick.get());
    if (background) {
        place(m_pBackGound.get());
    }
}

void JoyStick::touchBegin(Vector2 screenPos, int32_t finger) {
    m_isFire = true;
    m_fireId = finger;
    const Vector2 q = screenPos * (1.0f / m_ScaleRate);
    m_firePos = q;
    m_callPos = q;
    placeAt(q, true);
    LoggerHelper::DebugF("JoyStick: begins at ({}, {})", q.x, q.y);
}

void JoyStick::touchMove(Vector2 screenPos) {
    Vector2 q = screenPos * (1.0f / m_ScaleRate);
    const Vector2 v = q - m_firePos;
    const float d = v.magnitude();
    // Past the travel limit the knob stays on the line to the finger, but at the limit. With a
    // limit of 100, an offset of (150, 200) is 250 long, is scaled by 0.4 and becomes (60, 80).
    if (d > MAX_STICK_MOVE_RANGE) {
        q = m_firePos + v * (MAX_STICK_MOVE_RANGE / d);
    }
    m_callPos = q;
    placeAt(q, false);
    fireCallback();
}

void JoyStick::fireCallback() {
    if (!m_callBack || m_callPos == Vector2{}) {
        return;
    }
    const Vector2 v = m_callPos - m_firePos;
    const float d = v.magnitude();
    if (d < MIN_CALLBACK_RANGE || d <= 0.0f) {
        return;
    }
    // A range set to 0 by a layout gives full strength, never a division by zero.
    const float strength = MAX_STICK_MOVE_RANGE > 0.0f ? std::min(1.0f, d / MAX_STICK_MOVE_RANGE) : 1.0f;
    // The direction has length 1 and the strength is a share of the full travel: an offset of (30,
    // 40) with a travel of 100 gives (0.6, 0.8) and 0.5.
    m_callBack(CALL_TYPE_TOUCHED, v * (1.0f / d), strength);
}

void JoyStick::touchEnd() {
    m_fireId = FINGER_ID_NULL;
    m_isFire = false;
    m_firePos = {};
    m_callPos = {};
    placeAt(m_oriPos, true);
    // The state is cleared before the listener is told, so a listener that asks the stick during
    // this call already finds it at rest.
    if (m_callBack) {
        m_callBack(CALL_TYPE_END, Vector2{}, 0.0f);
    }
}

} // namespace kt
