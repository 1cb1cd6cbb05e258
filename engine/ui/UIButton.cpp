/*
 * Drives the look of a button from its state and runs its click list. Input notifications,
 * enabling and the colour setters lead to applyState, where the base class tints the target widget
 * and UIButton then also picks the sprite. The normal colour and normal sprite are captured lazily
 * from the target itself, so each has to be read before the first state look overwrites it.
 */
#include "engine/ui/UIButton.h"

#include "engine/ui/BoxCollider.h"
#include "engine/ui/UIProps.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIWidget.h"

namespace kt::engine::ui {

namespace {
UIButton* g_currentButton = nullptr;
}

GameObject* UIButtonColor::tweenTarget() const {
    return m_tweenTarget ? m_tweenTarget.get() : gameObject();
}

void UIButtonColor::setTweenTarget(GameObject* go) {
    m_tweenTarget = Ref<GameObject>(go);
    // Clearing the flag makes init capture the default colour again, this time from the new
    // target, unless a colour was set explicitly.
    m_inited = false;
    init();
}

UIWidget* UIButtonColor::targetWidget() const {
    GameObject* t = tweenTarget();
    return t ? t->findComponent<UIWidget>() : nullptr;
}

// Const because getters such as defaultColor trigger the capture; the fields it writes are
// mutable. The flag is set even when the target has no widget, so the capture is not retried and
// the default colour keeps its earlier value, white at first.
void UIButtonColor::init() const {
    if (m_inited) {
        return;
    }
    m_inited = true;
    if (!m_defaultSet) {
        if (UIWidget* w = targetWidget()) {
            m_defaultColor = w->color();
        }
    }
}

Color UIButtonColor::defaultColor() const {
    init();
    return m_defaultColor;
}

void UIButtonColor::setDefaultColor(Color c) {
    init();
    m_defaultColor = c;
    // Marks the colour as explicit, so that a later change of target does not replace it with the
    // new widget's colour.
    m_defaultSet = true;
    if (m_state == State::Normal) {
        applyState(m_state);
    }
}

void UIButtonColor::setHoverColor(Color c) {
    hover = c;
    if (m_state == State::Hover) {
        applyState(m_state);
    }
}

void UIButtonColor::setPressedColor(Color c) {
    pressed = c;
    if (m_state == State::Pressed) {
        applyState(m_state);
    }
}

void UIButtonColor::setDisabledColor(Color c) {
    disabledColor = c;
    if (m_state == State::Disabled) {
        applyState(m_state);
    }
}

Color UIButtonColor::colorOf(State s) const {
    switch (s) {
    case State::Hover:
        return hover;
    case State::Pressed:
        return pressed;
    case State::Disabled:
        return disabledColor;
    case State::Normal:
        break;
    }
    return m_defaultColor;
}

void UIButtonColor::applyState(State s) {
    init();
    if (UIWidget* w = targetWidget()) {
        w->setColor(colorOf(s));
    }
}

// The look is applied even when the state is unchanged, so a repeated call refreshes the target.
void UIButtonColor::setState(State s, bool) {
    init();
    m_state = s;
    applyState(s);
}

void UIButtonColor::setIsEnabled(bool on) {
    setEnabled(on);
    // Comes after setEnabled so that it has the last word over any state OnEnable or OnDisable
    // chooses.
    setState(on ? State::Normal : State::Disabled);
}

void UIButtonColor::OnEnable() {
    // Before init has run there is no captured colour to return to, so nothing is applied.
    // isEnabled is virtual: a UIButton whose collider is off keeps its state here.
    if (m_inited && isEnabled()) {
        setState(UICamera::isHighlighted(gameObject()) ? State::Hover : State::Normal);
    }
}

void UIButtonColor::OnDisable() {
    // A hover or pressed look is dropped, but the disabled look stays.
    if (m_inited && m_state != State::Disabled) {
        setState(State::Normal);
    }
}

void UIButtonColor::OnPress(bool isPressed) {
    if (!isEnabled()) {
        return;
    }
    if (isPressed) {
        setState(State::Pressed);
    } else {
        // UICamera erases a touch before it sends the release, so a lifted finger normally leads
        // to Normal, while a mouse still hovering over the button leads to Hover.
        setState(UICamera::isHighlighted(gameObject()) ? State::Hover : State::Normal);
    }
}

void UIButtonColor::OnHover(bool over) {
    // Hover changes are ignored while pressed, so the pressed look lasts until the release.
    if (!isEnabled() || m_state == State::Pressed) {
        return;
    }
    setState(over ? State::Hover : State::Normal);
}

void UIButtonColor::loadProperties(const JsonValue& p) {
    props::loadEnabled(*this, p);
    hover = props::getColor(p, "hover", hover);
    pressed = props::getColor(p, "pressed", pressed);
    disabledColor = props::getColor(p, "disabledColor", disabledColor);
    duration = props::getFloat(p, "duration", duration);
    if (p.get("defaultColor")) {
        m_defaultColor = props::getColor(p, "defaultColor", m_defaultColor);
        m_defaultSet = true;
    }
    // The field is written directly because setTweenTarget would run init and capture a colour at
    // once.
    props::loadLink(p, "tweenTarget", [this](GameObject* go) { m_tweenTarget = Ref<GameObject>(go); });
}

void UIButtonColor::saveProperties(JsonValue& p) const {
    props::saveEnabled(*this, p);
    p.set("hover", props::color(hover));
    p.set("pressed", props::color(pressed));
    p.set("disabledColor", props::color(disabledColor));
    p.set("duration", static_cast<double>(duration));
    // A captured colour is saved too. Otherwise a button saved while hovered could, after loading,
    // take the hover tint for its normal colour.
    if (m_defaultSet || m_inited) {
        p.set("defaultColor", props::color(m_defaultColor));
    }
    if (m_tweenTarget) {
        props::saveLink(p, "tweenTarget", m_tweenTarget.get());
    }
}

// UIButton

UIButton* UIButton::current() {
    return g_currentButton;
}

// The first call fixes the name; later sprite changes on the target are not picked up. Without a
// sprite the name stays empty and is not looked for again.
const std::string& UIButton::normalSprite() const {
    if (!m_normalCaptured) {
        m_normalCaptured = true;
        GameObject* t = tweenTarget();
        if (auto* s = t ? t->findComponent<UISprite>() : nullptr) {
            m_normalSprite = s->spriteName();
        }
    }
    return m_normalSprite;
}

void UIButton::setNormalSprite(std::string name) {
    m_normalCaptured = true;
    m_normalSprite = std::move(name);
    if (m_state == State::Normal) {
        applyState(m_state);
    }
}

void UIButton::applyState(State s) {
    UIButtonColor::applyState(s);
    GameObject* t = tweenTarget();
    auto* sprite = t ? t->findComponent<UISprite>() : nullptr;
    if (!sprite) {
        return;
    }
    // Must run before setSpriteName, since the first call reads the name off the target. With the
    // target showing "a" and hoverSprite "b", "a" is captured, "b" is shown, and a return to
    // Normal restores "a".
    const std::string& normal = normalSprite();
    const std::string* name = &normal;
    if (s == State::Hover && !hoverSprite.empty()) {
        name = &hoverSprite;
    } else if (s == State::Pressed && !pressedSprite.empty()) {
        name = &pressedSprite;
    } else if (s == State::Disabled && !disabledSprite.empty()) {
        name = &disabledSprite;
    }
    // With neither a state sprite nor a normal one, the target keeps what it shows.
    if (!name->empty()) {
        sprite->setSpriteName(*name);
    }
}

bool UIButton::isEnabled() const {
    if (!enabled()) {
        return false;
    }
    auto* c = gameObject()->findComponent<BoxCollider>();
    return !c || c->enabled();
}

void UIButton::setIsEnabled(bool on) {
    if (auto* c = gameObject()->findComponent<BoxCollider>()) {
        c->setEnabled(on);
    } else {
        setEnabled(on);
    }
    setState(on ? State::Normal : State::Disabled);
}

void UIButton::OnClick() {
    // A handler that clicks its own button again while that button is current is ignored, which
    // stops direct recursion.
    if (!isEnabled() || g_currentButton == this) {
        return;
    }
    UIButton* before = g_currentButton;
    g_currentButton = this;
    Ref<UIButton> self(this);
    onClick.emitAs("button click");
    // Restores the outer button: when A's click list clicks B, current() is B during B's list and
    // A again afterwards.
    g_currentButton = before;
}

void UIButton::loadProperties(const JsonValue& p) {
    UIButtonColor::loadProperties(p);
    // The presence of the key counts, not its content: even an empty name stops the capture from
    // the target.
    if (p.get("normalSprite")) {
        m_normalSprite = props::getString(p, "normalSprite", "");
        m_normalCaptured = true;
    }
    hoverSprite = props::getString(p, "hoverSprite", hoverSprite);
    pressedSprite = props::getString(p, "pressedSprite", pressedSprite);
    disabledSprite = props::getString(p, "disabledSprite", disabledSprite);
    dragHighlight = props::getBool(p, "dragHighlight", dragHighlight);
    pixelSnap = props::getBool(p, "pixelSnap", pixelSnap);
}

void UIButton::saveProperties(JsonValue& p) const {
    UIButtonColor::saveProperties(p);
    // Reads the field rather than calling normalSprite(), so saving does not itself trigger the
    // capture.
    if (m_normalCaptured) {
        p.set("normalSprite", m_normalSprite);
    }
    if (!hoverSprite.empty()) {
        p.set("hoverSprite", hoverSprite);
    }
    if (!pressedSprite.empty()) {
        p.set("pressedSprite", pressedSprite);
    }
    if (!disabledSprite.empty()) {
        p.set("disabledSprite", disabledSprite);
    }
    if (dragHighlight) {
        p.set("dragHighlight", true);
    }
    if (pixelSnap) {
        p.set("pixelSnap", true);
    }
}

} // namespace kt::engine::ui
