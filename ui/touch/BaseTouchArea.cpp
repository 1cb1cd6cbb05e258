#include "ui/touch/BaseTouchArea.h"

#include "engine/Application.h"
#include "engine/ui/TouchInput.h"
#include "engine/ui/UIProps.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISystem.h"
#include "ui/windows/UIServices.h"

#include <algorithm>

namespace kt {

using engine::Vector2;
using engine::ui::TouchInput;
using engine::ui::TouchPhase;

namespace {

constexpr float DESIGN_HEIGHT = 640.0f;

const engine::ui::Touch* findTouch(int32_t fingerId) {
    for (const auto& t : TouchInput::touches()) {
        if (t.fingerId == fingerId) {
            return &t;
        }
    }
    return nullptr;
}

float distance(Vector2 a, Vector2 b) {
    return (a - b).magnitude();
}

} // namespace

BaseTouchArea::InputKind BaseTouchArea::inputKind() {
    switch (engine::Application::platform()) {
    case engine::RuntimePlatform::Android:
    case engine::RuntimePlatform::IPhonePlayer:
        return InputKind::Touch;
    case engine::RuntimePlatform::WindowsEditor:
    case engine::RuntimePlatform::OSXEditor:
    case engine::RuntimePlatform::WebGLPlayer:
        return InputKind::Mouse;
    default:
        return InputKind::None;
    }
}

void BaseTouchArea::_Awake() {
    KetravoBehaviour::_Awake();
    m_isFire = false;
    m_touchIgnor = false;
    m_fireId = FINGER_ID_NULL;
    m_multiHelperId = FINGER_ID_NULL;
    // The screen is never 0 pixels high, but a rate of 0 would turn every position infinite.
    m_ScaleRate = std::max(1.0f, static_cast<float>(engine::ui::Screen::height())) / DESIGN_HEIGHT;
    onInit();
}

void BaseTouchArea::OnPress(bool pressed) {
    if (m_touchIgnor) {
        return;
    }
    if (pressed) {
        if (!m_isFire) {
            touchStep(true);
        }
        return;
    }
    // A release without a touch of this area in progress (dropped, or never accepted) ends nothing.
    if (m_isFire) {
        endTouch();
    }
}

void BaseTouchArea::Update() {
    if (m_isFire) {
        touchStep(false);
    }
}

void BaseTouchArea::LateUpdate() {
    onLastUpdate();
}

void BaseTouchArea::touchStep(bool begin) {
    if (m_touchIgnor) {
        return;
    }
    switch (inputKind()) {
    case InputKind::Mouse: {
        Vector2 pos = TouchInput::mousePosition();
        if (begin) {
            touchBegin(pos, 0);
        } else {
            touchUpdate(pos);
        }
        return;
    }
    case InputKind::Touch:
        break;
    case InputKind::None:
        return;
    }

    if (begin) {
        for (const auto& t : TouchInput::touches()) {
            if (t.phase == TouchPhase::Began && canBeTouched(t.position)) {
                if (!m_isFire) {
                    touchBegin(t.position, t.fingerId);
                }
                return;
            }
        }
        return;
    }

    const engine::ui::Touch* fire = findTouch(m_fireId);
    if (!fire) {
        // The finger went without a release reaching this area (cancelled, or released while the
        // area was inactive): end the touch, or the area would refuse every later press.
        endTouch();
        return;
    }
    const int count = TouchInput::touchCount();
    if (m_multiHelperId != FINGER_ID_NULL && count >= 2) {
        float dis = distance(TouchInput::getTouch(0).position, TouchInput::getTouch(1).position);
        onMultiZoom((dis - m_multiLastDistance) / m_ScaleRate);
        m_multiLastDistance = dis;
    } else if (p_multiTouch && count >= 2) {
        for (const auto& t : TouchInput::touches()) {
            if (t.fingerId != m_fireId) {
                m_multiHelperId = t.fingerId;
                m_isMulti = true;
                m_multiLastDistance = distance(m_touchScreenPos, t.position);
                break;
            }
        }
    } else if (!m_isMulti) {
        touchUpdate(fire->position);
    }
}

void BaseTouchArea::touchBegin(Vector2 position, int32_t id) {
    m_fireId = id;
    m_touchScreenPos = position;
    m_isFire = true;
    m_isMulti = false;
    m_multiHelperId = FINGER_ID_NULL;
    m_startPos = touch2LocalPos(position);
    m_callPos = m_startPos;
    onTouchBegin();
}

void BaseTouchArea::touchUpdate(Vector2 position) {
    if (distance(position, m_touchScreenPos) < m_minTouchMoveCallDis) {
        return;
    }
    if (Services<UIServices>::call("tutorial", &UIServices::getIsGuiding)) {
        return;
    }
    m_touchScreenPos = position;
    m_callPos = touch2LocalPos(position);
    onTouchMove();
}

void BaseTouchArea::endTouch() {
    bool ended = m_fireId == 0;
    if (!ended) {
        const engine::ui::Touch* t = findTouch(m_fireId);
        ended = !t || t->phase == TouchPhase::Ended;
    }
    if (!ended) {
        return;
    }
    m_isFire = false;
    m_multiHelperId = FINGER_ID_NULL;
    m_fireId = FINGER_ID_NULL;
    m_multiLastDistance = 0.0f;
    // What the release does may end this area (a tap that leaves the scene).
    const engine::Ref<BaseTouchArea> self(this);
    onTouchEnd();
    if (self) {
        m_isMulti = false;
    }
}

void BaseTouchArea::dropTouch() {
    m_isFire = false;
    m_isMulti = false;
    m_multiHelperId = FINGER_ID_NULL;
    m_fireId = FINGER_ID_NULL;
    m_multiLastDistance = 0.0f;
}

void BaseTouchArea::setTouchIgnor(bool isIgnor) {
    if (isIgnor) {
        dropTouch();
    }
    m_touchIgnor = isIgnor;
}

Vector2 BaseTouchArea::touch2LocalPos(Vector2 touchPos) const {
    return touchPos * (1.0f / m_ScaleRate);
}

Vector2 BaseTouchArea::moveIn(const engine::Transform* space, Vector2 move) const {
    const engine::ui::UIRoot* root = engine::ui::UIRoot::findFor(gameObject());
    if (!space || !root) {
        return move;
    }
    // Back to pixels and into the interface root's units (a screen taller than the design's makes
    // the interface more than 640 units high), then down through the scales of the nodes between
    // the root and the space. An unscaled space takes the move as it is.
    Vector2 scale{m_ScaleRate * root->pixelSizeAdjustment(), m_ScaleRate * root->pixelSizeAdjustment()};
    for (const engine::Transform* t = space; t && t != root->transform(); t = t->parent()) {
        const engine::Vector3 s = t->localScale();
        // A node scaled to nothing shows nothing to follow.
        if (s.x == 0.0f || s.y == 0.0f) {
            return {};
        }
        scale = {scale.x / s.x, scale.y / s.y};
    }
    return {move.x * scale.x, move.y * scale.y};
}

void BaseTouchArea::loadProperties(const engine::JsonValue& p) {
    engine::ui::props::loadEnabled(*this, p);
    p_multiTouch = engine::ui::props::getBool(p, "p_multiTouch", p_multiTouch);
}

void BaseTouchArea::saveProperties(engine::JsonValue& p) const {
    engine::ui::props::saveEnabled(*this, p);
    if (p_multiTouch) {
        p.set("p_multiTouch", true);
    }
}

} // namespace kt
