/*
 * Animates one property of an object per class: position, scale, opacity, rotation or colour.
 * `begin` obtains the tween through beginTween, takes the current value as its start and the
 * argument as its end. onUpdate blends the two by a factor and writes the result through setValue.
 * Loading and saving call UITweener first and then handle the endpoints.
 */
#include "engine/ui/Tweens.h"

#include "engine/ui/UIPanel.h"
#include "engine/ui/UIProps.h"
#include "engine/ui/UIWidget.h"

#include <algorithm>

namespace kt::engine::ui {

namespace {
// Gives exactly `a` at 0 and `b` at 1. The factor is not clamped, so one beyond 1 runs past the
// end: from 0 to 10, a factor of 1.2 gives 12.
Vector3 lerp(Vector3 a, Vector3 b, float f) {
    return a * (1.0f - f) + b * f;
}
float lerp(float a, float b, float f) {
    return a * (1.0f - f) + b * f;
}
} // namespace

// Position

Vector3 TweenPosition::value() const {
    return worldSpace ? transform()->position() : transform()->localPosition();
}

void TweenPosition::setValue(Vector3 v) {
    if (worldSpace) {
        transform()->setPosition(v);
    } else {
        transform()->setLocalPosition(v);
    }
}

void TweenPosition::onUpdate(float f, bool) {
    setValue(lerp(from, to, f));
}

TweenPosition* TweenPosition::begin(GameObject* go, float duration, Vector3 pos, bool world) {
    auto* t = beginTween<TweenPosition>(go, duration);
    // Without a tween there is nothing to set up, and the caller gets null.
    if (t) {
        // Must be set before `value` is read, because it chooses between world and local position.
        // In the other order, a tween last used in the other space would start from the wrong
        // coordinates.
        t->worldSpace = world;
        t->from = t->value();
        t->to = pos;
        // Stays after both endpoints: a tween that finishes inside this call would otherwise end
        // on an old `to`.
        t->finishAtOnceIfInstant();
    }
    return t;
}

void TweenPosition::loadProperties(const JsonValue& p) {
    UITweener::loadProperties(p);
    from = props::getVec3(p, "from", from);
    to = props::getVec3(p, "to", to);
    // The current value is handed over as the fallback, which fits the saving side, where
    // `worldSpace` is written only when true.
    worldSpace = props::getBool(p, "worldSpace", worldSpace);
}

void TweenPosition::saveProperties(JsonValue& p) const {
    UITweener::saveProperties(p);
    p.set("from", props::vec3(from));
    p.set("to", props::vec3(to));
    if (worldSpace) {
        p.set("worldSpace", true);
    }
}

// Scale

Vector3 TweenScale::value() const {
    return transform()->localScale();
}
void TweenScale::setValue(Vector3 v) {
    transform()->setLocalScale(v);
}
void TweenScale::onUpdate(float f, bool) {
    setValue(lerp(from, to, f));
}

TweenScale* TweenScale::begin(GameObject* go, float duration, Vector3 scale) {
    auto* t = beginTween<TweenScale>(go, duration);
    if (t) {
        // Reading the present scale lets a new move take over from a running one without a jump:
        // interrupted at 1.5 on the way from 1 to 2, it starts at 1.5.
        t->from = t->value();
        t->to = scale;
        t->finishAtOnceIfInstant();
    }
    return t;
}

void TweenScale::loadProperties(const JsonValue& p) {
    UITweener::loadProperties(p);
    from = props::getVec3(p, "from", from);
    to = props::getVec3(p, "to", to);
}

void TweenScale::saveProperties(JsonValue& p) const {
    UITweener::saveProperties(p);
    p.set("from", props::vec3(from));
    p.set("to", props::vec3(to));
}

// Alpha

UIRect* TweenAlpha::target() const {
    GameObject* go = gameObject();
    // A widget goes before a panel when the object has both. With neither the result is null:
    // `value` then answers 1 and `setValue` does nothing.
    if (auto* w = go->findComponent<UIWidget>()) {
        return w;
    }
    return go->findComponent<UIPanel>();
}

float TweenAlpha::value() const {
    UIRect* r = target();
    return r ? r->alpha() : 1.0f;
}

void TweenAlpha::setValue(float a) {
    if (UIRect* r = target()) {
        r->setAlpha(a);
    }
}

void TweenAlpha::onUpdate(float f, bool) {
    // Clamped because a factor beyond 1 overshoots: from 0.2 to 1, a factor of 1.1 gives 1.08,
    // which is held at 1.
    setValue(std::clamp(lerp(from, to, f), 0.0f, 1.0f));
}

TweenAlpha* TweenAlpha::begin(GameObject* go, float duration, float alpha) {
    auto* t = beginTween<TweenAlpha>(go, duration);
    if (t) {
        t->from = t->value();
        t->to = alpha;
        t->finishAtOnceIfInstant();
    }
    return t;
}

void TweenAlpha::loadProperties(const JsonValue& p) {
    UITweener::loadProperties(p);
    from = props::getFloat(p, "from", from);
    to = props::getFloat(p, "to", to);
}

void TweenAlpha::saveProperties(JsonValue& p) const {
    UITweener::saveProperties(p);
    p.set("from", static_cast<double>(from));
    p.set("to", static_cast<double>(to));
}

// Rotation

Vector3 TweenRotation::value() const {
    return transform()->localEulerAngles();
}
void TweenRotation::setValue(Vector3 e) {
    transform()->setLocalEulerAngles(e);
}
void TweenRotation::onUpdate(float f, bool) {
    // Each angle is blended as a plain number, with no search for the shorter way round: from 350
    // to 10 the halfway point is 180, not 0. For the short turn, pass 370 as the end.
    setValue(lerp(from, to, f));
}

TweenRotation* TweenRotation::begin(GameObject* go, float duration, Vector3 euler) {
    auto* t = beginTween<TweenRotation>(go, duration);
    if (t) {
        t->from = t->value();
        t->to = euler;
        t->finishAtOnceIfInstant();
    }
    return t;
}

void TweenRotation::loadProperties(const JsonValue& p) {
    UITweener::loadProperties(p);
    from = props::getVec3(p, "from", from);
    to = props::getVec3(p, "to", to);
}

void TweenRotation::saveProperties(JsonValue& p) const {
    UITweener::saveProperties(p);
    p.set("from", props::vec3(from));
    p.set("to", props::vec3(to));
}

// Colour

UIWidget* TweenColor::target() const {
    GameObject* go = gameObject();
    // The object's own widget wins. Otherwise only the first widget found below is coloured, not
    // the whole group. The search runs anew on each call, so the answer can change while the tween
    // runs.
    if (auto* w = go->findComponent<UIWidget>()) {
        return w;
    }
    std::vector<UIWidget*> below;
    go->GetComponentsInChildren(below, true);
    return below.empty() ? nullptr : below.front();
}

Color TweenColor::value() const {
    UIWidget* w = target();
    // White is the start value when there is no widget; `setValue` then has nothing to write to.
    return w ? w->color() : Color::white();
}

void TweenColor::setValue(Color c) {
    if (UIWidget* w = target()) {
        w->setColor(c);
    }
}

void TweenColor::onUpdate(float f, bool) {
    // Alpha is blended like the other channels, so `to` must carry the wanted alpha too: an end
    // colour with alpha 0 takes the widget's colour to alpha 0 as well.
    setValue({lerp(from.r, to.r, f), lerp(from.g, to.g, f), lerp(from.b, to.b, f), lerp(from.a, to.a, f)});
}

TweenColor* TweenColor::begin(GameObject* go, float duration, Color color) {
    auto* t = beginTween<TweenColor>(go, duration);
    if (t) {
        t->from = t->value();
        t->to = color;
        t->finishAtOnceIfInstant();
    }
    return t;
}

void TweenColor::loadProperties(const JsonValue& p) {
    UITweener::loadProperties(p);
    from = props::getColor(p, "from", from);
    to = props::getColor(p, "to", to);
}

void TweenColor::saveProperties(JsonValue& p) const {
    UITweener::saveProperties(p);
    p.set("from", props::color(from));
    p.set("to", props::color(to));
}

} // namespace kt::engine::ui
