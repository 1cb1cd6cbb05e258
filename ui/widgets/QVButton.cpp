/*
 * Turns touch and hover input into hooks, scaling, sound and held-down repeats. The scale
 * behaviour records the target's resting scale once and aims each tween at a multiple of it. The
 * long-press behaviour splits its work: onPress keeps the state of the press and settles it on
 * release, while Update measures the hold and fires the repeats.
 */
#include "ui/widgets/QVButton.h"

#include "core/Guarded.h"
#include "engine/Time.h"
#include "engine/ui/Tweens.h"
#include "engine/ui/UIProps.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/utils/WidgetEvents.h"

namespace kt {

using engine::GameObject;
using engine::Vector3;
using engine::ui::UICamera;
namespace props = engine::ui::props;

// QVButton

void QVButton::OnDrag(engine::Vector2 delta) {
    UIButton::OnDrag(delta);
    // Runs a copy, so a handler that replaces or clears the hook does not destroy the callable it
    // is running in.
    if (auto h = DragHandler) {
        h(delta);
    }
}

void QVButton::OnPress(bool isPressed) {
    UIButton::OnPress(isPressed);
    if (auto h = PressHandler) {
        h(isPressed);
    }
}

// QVButtonScale

void QVButtonScale::startOnce() {
    if (mStarted) {
        return;
    }
    mStarted = true;
    if (!tweenTarget) {
        tweenTarget = gameObject();
    }
    if (GameObject* t = tweenTarget.get()) {
        mScale = t->transform()->localScale();
    }
}

void QVButtonScale::_Start() {
    KetravoBehaviour::_Start();
    startOnce();
}

void QVButtonScale::tweenTo(Vector3 scale) {
    if (GameObject* t = tweenTarget.get()) {
        if (auto* ts = engine::ui::TweenScale::begin(t, duration, scale)) {
            ts->method = engine::ui::UITweener::Method::EaseInOut;
        }
    }
}

void QVButtonScale::OnHover(bool over) {
    if (!enabled()) {
        return;
    }
    startOnce();
    // Multiplies the resting scale and not the current one, so repeated events do not add up: a
    // resting 2 with a factor of 1.15 gives 2.3 each time.
    tweenTo(over ? Vector3::Scale(mScale, hover) : mScale);
}

void QVButtonScale::OnPress(bool isPressed) {
    if (!enabled()) {
        return;
    }
    startOnce();
    if (isPressed) {
        tweenTo(Vector3::Scale(mScale, pressed));
    } else {
        // A release goes back to the hover size while the pointer is still on the button,
        // otherwise to the resting size.
        tweenTo(UICamera::isHighlighted(gameObject()) ? Vector3::Scale(mScale, hover) : mScale);
    }
}

void QVButtonScale::OnSelect(bool selected) {
    // Losing the selection ends the hover look under any control scheme; gaining it counts as
    // hover only with a controller.
    if (enabled() && (!selected || UICamera::currentScheme() == UICamera::ControlScheme::Controller)) {
        OnHover(selected);
    }
}

void QVButtonScale::_OnEnable() {
    KetravoBehaviour::_OnEnable();
    // Before the start mScale is still its default of one, not the target's own scale, so the
    // first enable must not tween to it.
    if (mStarted) {
        OnHover(UICamera::isHighlighted(gameObject()));
    }
}

void QVButtonScale::_OnDisable() {
    KetravoBehaviour::_OnDisable();
    if (!mStarted) {
        return;
    }
    if (GameObject* t = tweenTarget.get()) {
        if (auto* ts = t->findComponent<engine::ui::TweenScale>()) {
            // Restores the resting scale at once and stops the tween, so a button disabled while
            // pressed does not come back at its pressed size.
            ts->setValue(mScale);
            ts->setEnabled(false);
        }
    }
}

void QVButtonScale::loadProperties(const engine::JsonValue& p) {
    props::loadEnabled(*this, p);
    hover = props::getVec3(p, "hover", hover);
    pressed = props::getVec3(p, "pressed", pressed);
    duration = props::getFloat(p, "duration", duration);
    props::loadLink(p, "tweenTarget", [this](GameObject* go) { tweenTarget = go; });
}

void QVButtonScale::saveProperties(engine::JsonValue& p) const {
    props::saveEnabled(*this, p);
    p.set("hover", props::vec3(hover));
    p.set("pressed", props::vec3(pressed));
    p.set("duration", static_cast<double>(duration));
    // A target that is the button's own object is left out, because startOnce fills in that
    // default.
    if (tweenTarget && tweenTarget.get() != gameObject()) {
        props::saveLink(p, "tweenTarget", tweenTarget.get());
    }
}

// QVButtonSound

void QVButtonSound::OnClick() {
    if (!enabled()) {
        return;
    }
    mStarted = true;
    widget::playSound(p_soundfile.empty() ? m_defaultsoundfile : p_soundfile);
}

void QVButtonSound::loadProperties(const engine::JsonValue& p) {
    props::loadEnabled(*this, p);
    p_soundfile = props::getString(p, "soundFile", p_soundfile);
}

void QVButtonSound::saveProperties(engine::JsonValue& p) const {
    props::saveEnabled(*this, p);
    if (!p_soundfile.empty()) {
        p.set("soundFile", p_soundfile);
    }
}

// QVLongPressButton

void QVLongPressButton::_Awake() {
    KetravoBehaviour::_Awake();
    widget::onPress(gameObject(), this, [](QVLongPressButton& b, bool pressed) { b.onPress(pressed); });
}

void QVLongPressButton::callAction(const std::function<void(GameObject*, bool)>& action, bool value,
                                   const char* where) {
    if (auto a = action) {
        guardedCall(where, [&] { a(gameObject(), value); });
    }
}

// A tap calls the press action with false and then the finish action with false. A long press,
// whose press action Update has already called with true, gets only the finish action with true. A
// release without a press before it does nothing.
void QVLongPressButton::onPress(bool pressed) {
    if (pressed) {
        m_ispress = true;
        m_pressduratime = 0;
        return;
    }
    if (!m_ispress) {
        return;
    }
    engine::Ref<QVLongPressButton> self(this);
    // Kept in a local because the state is cleared before the callbacks, which therefore find the
    // button idle.
    bool longPress = m_ispressAction;
    m_ispress = false;
    m_ispressAction = false;
    m_pressduratime = 0;
    m_useitemduratime = 0;
    if (!longPress) {
        callAction(p_pressAction, false, "QVLongPressButton press action");
    }
    // The press action may have destroyed this button; the reference tells before a member is
    // touched.
    if (self) {
        callAction(p_finishAction, longPress, "QVLongPressButton finish action");
    }
}

void QVLongPressButton::Update() {
    const auto dt = static_cast<float>(engine::Time::deltaTime());
    engine::Ref<QVLongPressButton> self(this);
    if (m_ispress && !m_ispressAction) {
        m_pressduratime += dt;
        if (m_pressduratime > m_maxpresstime) {
            m_ispressAction = true;
            m_useitemduratime = 0;
            callAction(p_pressAction, true, "QVLongPressButton press action");
        }
    }
    // Checks self first, as the action above may have destroyed the button, and then the flags
    // again, as it may have ended the press.
    if (self && m_ispress && m_ispressAction) {
        m_useitemduratime += dt;
        if (m_useitemduratime > m_maxuseitemtime) {
            m_useitemduratime = 0;
            callAction(p_pressAction, true, "QVLongPressButton press action");
        }
    }
}

void QVLongPressButton::loadProperties(const engine::JsonValue& p) {
    props::loadEnabled(*this, p);
    m_maxpresstime = props::getFloat(p, "maxPressTime", m_maxpresstime);
    m_maxuseitemtime = props::getFloat(p, "repeatTime", m_maxuseitemtime);
}

void QVLongPressButton::saveProperties(engine::JsonValue& p) const {
    props::saveEnabled(*this, p);
    p.set("maxPressTime", static_cast<double>(m_maxpresstime));
    p.set("repeatTime", static_cast<double>(m_maxuseitemtime));
}

} // namespace kt
