/*
 * Moves a factor between 0 and 1 over time and hands the shaped result to onUpdate. Each Update
 * adds the clock time since the last one, waits out the delay, then works out the factor from
 * where the run started and how long it has lasted. Since the factor is not built up in steps,
 * rounding errors do not accumulate. A Once run ends in finish; Loop and PingPong runs go on until
 * something else stops them.
 */
#include "engine/ui/UITweener.h"

#include "engine/Time.h"
#include "engine/ui/UIProps.h"

#include <algorithm>
#include <cmath>

namespace kt::engine::ui {

namespace {
UITweener* g_current = nullptr;
// Saved properties hold these names, so renaming one breaks data already saved.
constexpr std::array<std::string_view, 6> METHOD_NAMES = {"Linear",    "EaseIn",   "EaseOut",
                                                          "EaseInOut", "BounceIn", "BounceOut"};
constexpr std::array<std::string_view, 3> STYLE_NAMES = {"Once", "Loop", "PingPong"};
constexpr float PI = 3.14159265358979f;

// Negative, infinite and NaN times count as 0, and the cap of 1e9 seconds keeps the result well
// inside int64_t. 0.15 gives 150000.
int64_t toMicros(float seconds) {
    if (!std::isfinite(seconds) || seconds <= 0) {
        return 0;
    }
    return std::llround(std::min(static_cast<double>(seconds), 1e9) * 1e6);
}

// Four joined parabolas, the later ones dipping to 0.75, 0.9375 and 0.984375 at their middles. For
// example, 0.5 falls in the second and gives about 0.766.
float bounce(float v) {
    if (v < 0.363636f) {
        return 7.5685f * v * v;
    }
    if (v < 0.727272f) {
        v -= 0.545454f;
        return 7.5625f * v * v + 0.75f;
    }
    if (v < 0.909090f) {
        v -= 0.818181f;
        return 7.5625f * v * v + 0.9375f;
    }
    v -= 0.9545454f;
    return 7.5625f * v * v + 0.984375f;
}
} // namespace

UITweener* UITweener::current() {
    return g_current;
}

float UITweener::shape(Method m, float f) {
    float v = std::clamp(std::isfinite(f) ? f : 0.0f, 0.0f, 1.0f);
    switch (m) {
    case Method::Linear:
        return v;
    case Method::EaseIn:
        return 1.0f - std::sin(0.5f * PI * (1.0f - v));
    case Method::EaseOut:
        return std::sin(0.5f * PI * v);
    case Method::EaseInOut:
        return v - std::sin(2.0f * PI * v) / (2.0f * PI);
    case Method::BounceIn:
        // BounceOut turned round in both time and value, so the bounces come at the start.
        return 1.0f - bounce(1.0f - v);
    case Method::BounceOut:
        return bounce(v);
    }
    return v;
}

int64_t UITweener::clock() const {
    return ignoreTimeScale ? Time::realtimeMicros() : Time::timeMicros();
}

void UITweener::restartRun() {
    m_runStartFactor = m_factor;
    m_elapsed = 0;
    m_lastClock = clock();
}

void UITweener::setTweenFactor(float f) {
    // NaN is tested first because clamp would let it through.
    m_factor = std::isfinite(f) ? std::clamp(f, 0.0f, 1.0f) : 0.0f;
    restartRun();
}

void UITweener::sample(float factor, bool isFinished) {
    float f = std::isfinite(factor) ? std::clamp(factor, 0.0f, 1.0f) : 0.0f;
    onUpdate(animationCurve.evaluate(shape(method, f)), isFinished);
}

// Keeps the factor, so a tween turned round at 0.3 runs back from 0.3 to 0. A delay already served
// is not waited for again.
void UITweener::play(bool forward) {
    m_forward = forward;
    restartRun();
    setEnabled(true);
}

void UITweener::resetToBeginning() {
    m_factor = m_forward ? 0.0f : 1.0f;
    m_delayPending = true;
    restartRun();
}

void UITweener::OnEnable() {
    // Time spent disabled or inactive does not count.
    m_lastClock = clock();
}

void UITweener::finish() {
    m_factor = m_forward ? 1.0f : 0.0f;
    sample(m_factor, true);
    Ref<UITweener> self(this);
    // Disabling comes before the handlers run, so that one of them can start the tween again with
    // play. The Ref catches the tween being destroyed by the disabling itself.
    setEnabled(false);
    if (!self) {
        return;
    }
    UITweener* before = g_current;
    g_current = this;
    onFinished.emitAs("tween finished");
    g_current = before;
}

// With no delay and no duration the end value is applied here without waiting for an Update;
// onFinished is not emitted.
void UITweener::finishAtOnceIfInstant() {
    if (toMicros(duration) == 0 && toMicros(delay) == 0) {
        m_factor = 1.0f;
        sample(1.0f, true);
        setEnabled(false);
    }
}

void UITweener::Update() {
    int64_t now = clock();
    // The clock can seem to run backwards, for example when ignoreTimeScale is switched during a
    // run; such a step counts as 0.
    m_elapsed += std::max<int64_t>(0, now - m_lastClock);
    m_lastClock = now;
    if (m_delayPending) {
        int64_t d = toMicros(delay);
        if (m_elapsed < d) {
            return;
        }
        // Time beyond the delay goes to the run: a 0.1 s delay noticed after 0.13 s starts it 0.03
        // s in.
        m_elapsed -= d;
        m_delayPending = false;
    }
    const int64_t len = toMicros(duration);
    const double dir = m_forward ? 1.0 : -1.0;
    if (style == Style::Once) {
        // Only the remaining part of the range takes time. With a duration of 2 s, a run from 0.25
        // needs 1.5 s forward or 0.5 s backward.
        double span = m_forward ? 1.0 - m_runStartFactor : m_runStartFactor;
        int64_t needed = std::llround(span * static_cast<double>(len));
        if (len == 0 || m_elapsed >= needed) {
            finish();
            return;
        }
        m_factor = static_cast<float>(m_runStartFactor + dir * static_cast<double>(m_elapsed) / len);
        sample(m_factor, false);
        return;
    }
    double raw = len == 0 ? 1.0 : m_runStartFactor + dir * static_cast<double>(m_elapsed) / len;
    double f;
    if (style == Style::Loop) {
        // Using floor keeps backward runs in range: 1.25 gives 0.25 and -0.25 gives 0.75.
        f = raw - std::floor(raw);
    } else {
        // Folds the value into a there-and-back cycle of length 2, so 1.25 gives 0.75. fmod keeps
        // the sign, hence the shift: -0.25 becomes 1.75 and then 0.25.
        double p = std::fmod(raw, 2.0);
        if (p < 0) {
            p += 2.0;
        }
        f = p <= 1.0 ? p : 2.0 - p;
    }
    m_factor = static_cast<float>(f);
    sample(m_factor, false);
}

void UITweener::loadProperties(const JsonValue& p) {
    props::loadEnabled(*this, p);
    method = props::getEnum(p, "method", method, METHOD_NAMES);
    style = props::getEnum(p, "style", style, STYLE_NAMES);
    if (const JsonValue* c = p.get("curve")) {
        animationCurve.fromJson(*c);
    }
    ignoreTimeScale = props::getBool(p, "ignoreTimeScale", ignoreTimeScale);
    delay = std::max(0.0f, props::getFloat(p, "delay", delay));
    duration = std::max(0.0f, props::getFloat(p, "duration", duration));
    tweenGroup = props::getInt(p, "tweenGroup", tweenGroup);
}

// Saves the settings but not the progress: factor, direction and elapsed time are left out.
void UITweener::saveProperties(JsonValue& p) const {
    props::saveEnabled(*this, p);
    p.set("method", std::string(props::enumName(method, METHOD_NAMES)));
    p.set("style", std::string(props::enumName(style, STYLE_NAMES)));
    if (!animationCurve.isIdentity()) {
        p.set("curve", animationCurve.toJson());
    }
    if (ignoreTimeScale) {
        p.set("ignoreTimeScale", true);
    }
    p.set("delay", static_cast<double>(delay));
    p.set("duration", static_cast<double>(duration));
    if (tweenGroup != 0) {
        p.set("tweenGroup", tweenGroup);
    }
}

} // namespace kt::engine::ui
