/*
 * Builds both services on engine coroutines: each step keeps its state in its captures and returns
 * a Yield that says when to step again.
 */
#include "core/KetravoBehaviour.h"

#include <algorithm>
#include <cmath>

namespace kt {

void KetravoBehaviour::DelayCall(float time, std::function<void()> action) {
    // A negative, infinite or NaN time counts as 0, and the action still waits for the second
    // step.
    double seconds = std::isfinite(time) ? std::max(0.0, static_cast<double>(time)) : 0.0;
    bool waited = false;
    StartCoroutine([seconds, waited, action = std::move(action)]() mutable -> engine::Yield {
        if (!waited) {
            waited = true;
            return engine::Yield::waitSeconds(seconds);
        }
        if (action) {
            action();
        }
        return engine::Yield::done();
    });
}

engine::Coroutine KetravoBehaviour::StartTween(std::shared_ptr<BaseTween> tween) {
    if (!tween) {
        return {};
    }
    return StartCoroutine([tween = std::move(tween)]() -> engine::Yield {
        // Updated before the end test, so the final update precedes onFininsh.
        tween->onUpdate();
        if (tween->isEnd()) {
            tween->onFininsh();
            return engine::Yield::done();
        }
        return engine::Yield::nextFrame();
    });
}

} // namespace kt
