#pragma once
// The toolkit's tween components. A tween moves its factor from 0 to 1 (or back) over its
// duration, after its delay, and writes the value of its kind for the curved factor.
//
// Timing, exactly:
//  - The tween's clock is the scaled game time, or the real time with ignoreTimeScale, in whole
//    microseconds. A run starts when the tween is played, reset or added; its elapsed time grows
//    by the clock's advance at each of the tween's Updates (time while it is disabled or its
//    object inactive does not count).
//  - After a reset (and when first added) the delay applies once: no value is written while the
//    elapsed time is below the delay. A play without a reset starts from the current factor with
//    no delay.
//  - Once: at the first Update where the time past the delay reaches the rest of the duration
//    (the whole duration from factor 0), the factor becomes exactly 1 (0 playing backwards), the
//    end value is written, the tween disables itself, and then its finish list runs (so a finish
//    handler may play it again). A duration of 0 finishes at the first Update past the delay.
//  - Loop wraps the factor back to 0; ping-pong runs it back and forth; neither finishes.
//  - Several tweens of one kind on one object run independently; in one frame the later one
//    (in the order they were added) writes last.
// The method shapes the factor first (ease in/out by a quarter sine, bounce by the usual bounce),
// then the curve maps it.
#include "engine/Behaviour.h"
#include "engine/Signal.h"
#include "engine/ui/AnimationCurve.h"

#include <cstdint>

namespace kt::engine::ui {

class UITweener : public Behaviour {
public:
    enum class Method { Linear, EaseIn, EaseOut, EaseInOut, BounceIn, BounceOut };
    enum class Style { Once, Loop, PingPong };

    Method method = Method::Linear;
    Style style = Style::Once;
    AnimationCurve animationCurve;
    bool ignoreTimeScale = false;
    float delay = 0.0f;
    float duration = 1.0f;
    int tweenGroup = 0;
    Signal<> onFinished;

    // The tween whose finish list is running.
    static UITweener* current();

    float tweenFactor() const { return m_factor; }
    void setTweenFactor(float f);
    bool isForward() const { return m_forward; }

    // Writes the value for a factor (shaped by the method and the curve).
    void sample(float factor, bool isFinished);
    void play(bool forward);
    void playForward() { play(true); }
    void playReverse() { play(false); }
    void toggle() { play(!m_forward); }
    // Back to the start of the direction it plays in, without writing a value; the delay applies again.
    void resetToBeginning();

    // The finish list: set one handler as the only one, add one, remove one.
    uint64_t setOnFinished(Signal<>::Fn fn) { return onFinished.set(std::move(fn)); }
    uint64_t addOnFinished(Signal<>::Fn fn) { return onFinished.add(std::move(fn)); }
    bool removeOnFinished(uint64_t id) { return onFinished.remove(id); }

    void Update() override;
    void OnEnable() override;

    // Shapes a factor by a method (the curve not applied).
    static float shape(Method m, float factor);

    void loadProperties(const JsonValue& props) override;
    void saveProperties(JsonValue& props) const override;

protected:
    // Writes the value of the tween's kind for a curved factor.
    virtual void onUpdate(float factor, bool isFinished) = 0;

    // Gets the first tween of kind T on `go` (adding one when there is none), aimed over `duration`.
    template <class T> static T* beginTween(GameObject* go, float duration) {
        if (!go) {
            return nullptr;
        }
        T* t = go->findComponent<T>();
        if (!t) {
            t = go->AddComponent<T>();
        }
        t->duration = duration;
        t->m_factor = 0.0f;
        t->m_forward = true;
        t->m_delayPending = true;
        t->restartRun();
        t->setEnabled(true);
        return t;
    }
    // For beginTween: a zero duration writes the end value at once and stops.
    void finishAtOnceIfInstant();

private:
    int64_t clock() const;
    void restartRun();
    void finish();

    float m_factor = 0.0f;
    bool m_forward = true;
    float m_runStartFactor = 0.0f;
    int64_t m_elapsed = 0;
    int64_t m_lastClock = 0;
    bool m_delayPending = true;
};

} // namespace kt::engine::ui
