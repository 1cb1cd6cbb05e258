/*
 * Plays a list of scales against a list of times, pairing them by index; surplus entries of the
 * longer list are ignored. Enabling records the current scale as the base, and Update finds the
 * running segment afresh each frame from the time elapsed. Destroying the component writes the
 * base scale back.
 */
#include "ui/anim/QVTweenScale.h"

#include "core/Guarded.h"
#include "engine/Json.h"
#include "engine/Time.h"
#include "engine/ui/UIProps.h"

#include <algorithm>

namespace kt {

using engine::Vector3;

Vector3 QVTweenScale::value() const {
    return transform()->localScale();
}

void QVTweenScale::setValue(Vector3 s) {
    transform()->setLocalScale(s);
}

void QVTweenScale::OnEnable() {
    mBackScale = value();
    from = mBackScale;
    mStartTime = engine::Time::time();
    mLenth = segments();
}

void QVTweenScale::start(std::function<void()> endcall) {
    mendCall = std::move(endcall);
    if (!enabled()) {
        setEnabled(true);
        return;
    }
    // Already running: begin again from the base scale recorded on enabling, not from the scale
    // reached so far.
    mStartTime = engine::Time::time();
    from = mBackScale;
    mLenth = segments();
}

void QVTweenScale::Update() {
    const double e = engine::Time::time() - mStartTime;
    double s = 0;
    // The lists are public and may have shrunk since the start, so the count is taken again to
    // keep the indices in range.
    const int32_t n = std::min(mLenth, segments());
    for (int32_t i = 0; i < n; ++i) {
        const double t = tweenTimes[static_cast<size_t>(i)];
        // A segment is current only while e < s + t with e >= s, so its time is positive here.
        if (e < s + t) {
            if (i > 0 && !(from == tweens[static_cast<size_t>(i) - 1])) {
                from = tweens[static_cast<size_t>(i) - 1];
            }
            // With times 0.5 and 0.25 and e = 0.625, the first segment is over, s is 0.5 and f =
            // 0.125 / 0.25 = 0.5, halfway from tweens[0] to tweens[1].
            const auto f = static_cast<float>((e - s) / t);
            setValue(from * (1.0f - f) + tweens[static_cast<size_t>(i)] * f);
            return;
        }
        s += t;
    }
    setEnabled(false);
    // Called after switching off, so the callback may call start() again; the copy stays alive
    // when that replaces mendCall.
    if (auto call = mendCall) {
        guardedCall("QVTweenScale end", call);
    }
}

void QVTweenScale::OnDestroy() {
    setValue(mBackScale);
}

void QVTweenScale::loadProperties(const engine::JsonValue& p) {
    namespace props = engine::ui::props;
    props::loadEnabled(*this, p);
    if (const engine::JsonValue* v = p.get("tweens"); v && v->isArray()) {
        tweens.clear();
        for (const auto& item : v->items()) {
            engine::JsonValue holder = engine::JsonValue::object();
            holder.set("v", item);
            tweens.push_back(props::getVec3(holder, "v", Vector3::one()));
        }
    }
    if (const engine::JsonValue* v = p.get("tweenTimes"); v && v->isArray()) {
        tweenTimes.clear();
        for (const auto& item : v->items()) {
            // An entry that is no number becomes 0. Update passes over such a segment, yet its
            // scale is still where the next one starts.
            tweenTimes.push_back(static_cast<float>(item.asDouble(0.0)));
        }
    }
}

void QVTweenScale::saveProperties(engine::JsonValue& p) const {
    namespace props = engine::ui::props;
    props::saveEnabled(*this, p);
    engine::JsonValue ts = engine::JsonValue::array();
    for (const auto& t : tweens) {
        ts.push(props::vec3(t));
    }
    p.set("tweens", ts);
    engine::JsonValue tt = engine::JsonValue::array();
    for (float t : tweenTimes) {
        tt.push(static_cast<double>(t));
    }
    p.set("tweenTimes", tt);
}

} // namespace kt
