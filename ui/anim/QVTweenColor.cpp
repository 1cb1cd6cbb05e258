/*
 * Flashes a widget's colour for a limited time and then puts the old colour back. _Awake reads the
 * colour to return to, enabling stamps the start time, and Update works out each frame's colour
 * from the time since that stamp, so nothing adds up from frame to frame. Disabling and destroying
 * write the old colour too, so a flash cut short leaves no tint.
 */
#include "ui/anim/QVTweenColor.h"

#include "engine/Time.h"
#include "engine/ui/UIProps.h"
#include "engine/ui/UIWidget.h"

#include <cmath>
#include <vector>

namespace kt {

using engine::Color;

namespace {
Color blendColor(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
} // namespace

void QVTweenColor::cache() {
    if (mCached) {
        return;
    }
    // Set before the search, so the search runs once even if it finds nothing; a widget added
    // later is not picked up.
    mCached = true;
    engine::GameObject* go = gameObject();
    auto* w = go->findComponent<engine::ui::UIWidget>();
    if (!w) {
        std::vector<engine::ui::UIWidget*> below;
        go->GetComponentsInChildren(below, false);
        for (auto* c : below) {
            if (c->gameObject() != go) {
                w = c;
                break;
            }
        }
    }
    mWidget = w;
}

Color QVTweenColor::value() {
    cache();
    if (auto* w = mWidget.get()) {
        return w->color();
    }
    return {0, 0, 0, 1};
}

void QVTweenColor::setValue(Color c) {
    cache();
    if (auto* w = mWidget.get()) {
        w->setColor(c);
    }
}

void QVTweenColor::_Awake() {
    KetravoBehaviour::_Awake();
    backcolor = value();
}

void QVTweenColor::_OnEnable() {
    KetravoBehaviour::_OnEnable();
    mStartTime = engine::Time::time();
    if (duration <= 0.0f) {
        duration = 1.0f;
    }
}

void QVTweenColor::start() { // NOLINT(bugprone-virtual-near-miss): the flash restart, not the engine hook
    // Switching on leaves the time stamp to _OnEnable; a flash already running only gets a new
    // stamp.
    if (!enabled()) {
        setEnabled(true);
    } else {
        mStartTime = engine::Time::time();
    }
}

void QVTweenColor::Update() {
    double e = engine::Time::time() - mStartTime;
    if (e > static_cast<double>(duration)) {
        setValue(backcolor);
        setEnabled(false);
        return;
    }
    double ms = std::ceil(e * 1000.0);
    double is = std::ceil(static_cast<double>(interval) * 1000.0);
    // Must come before the casts: a value beyond int64_t makes them undefined, and an interval of
    // 0 would make m % i divide by zero.
    if (!std::isfinite(ms) || !std::isfinite(is) || is < 1.0 || ms < 0.0 || ms > 9.0e18 || is > 9.0e18) {
        // Without an interval nothing flashes.
        setValue(backcolor);
        return;
    }
    const auto m = static_cast<int64_t>(ms);
    const auto i = static_cast<int64_t>(is);
    // With interval 0.25 and 0.3125 s gone, m is 313 and i is 250: the remainder 63 gives t =
    // 0.748, about a quarter of the way from backcolor to from.
    float t = 1.0f - static_cast<float>(m % i) / static_cast<float>(i);
    setValue(blendColor(from, backcolor, t));
}

void QVTweenColor::_OnDisable() {
    KetravoBehaviour::_OnDisable();
    setValue(backcolor);
}

void QVTweenColor::_OnDestroy() {
    setValue(backcolor);
    KetravoBehaviour::_OnDestroy();
}

void QVTweenColor::loadProperties(const engine::JsonValue& p) {
    namespace props = engine::ui::props;
    props::loadEnabled(*this, p);
    from = props::getColor(p, "from", from);
    duration = props::getFloat(p, "duration", duration);
    interval = props::getFloat(p, "interval", interval);
}

void QVTweenColor::saveProperties(engine::JsonValue& p) const {
    namespace props = engine::ui::props;
    props::saveEnabled(*this, p);
    p.set("from", props::color(from));
    p.set("duration", static_cast<double>(duration));
    p.set("interval", static_cast<double>(interval));
}

} // namespace kt
