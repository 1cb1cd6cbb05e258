/*
 * Starts scale, position and alpha tweens on an object: each builder fetches or adds the tween at
 * an index, writes its settings, and then calls restart, which rewinds and plays it. A null object
 * gives a null result.
 */
#include "ui/fly/FlyTweenUtil.h"

namespace kt::flytween {
namespace {

template <class T> void restart(T* t, int index) {
    t->ignoreTimeScale = false;
    t->resetToBeginning();
    // A tween with a higher index may still be waiting out its delay; writing its start value here
    // would overwrite what index 0 shows. A shrink from 2 to 1 queued behind a growth would force
    // size 2 at once.
    if (index == 0) {
        t->sample(0.0f, false);
    }
    t->playForward();
    t->setEnabled(true);
}

} // namespace

engine::ui::TweenScale* addScaleTween(engine::GameObject* go, int index, float time, float delay, float fromScale,
                                      float toScale, Method method) {
    auto* t = obtTweenOrCreate<engine::ui::TweenScale>(go, index);
    if (!t) {
        return nullptr;
    }
    t->from = {fromScale, fromScale, fromScale};
    t->to = {toScale, toScale, toScale};
    t->duration = time;
    t->delay = delay;
    t->method = method;
    restart(t, index);
    return t;
}

engine::ui::TweenPosition* addpositionTween(engine::GameObject* go, int index, float delaytime, Method method,
                                            float durationtime, float yOffset, float xOffset) {
    auto* t = obtTweenOrCreate<engine::ui::TweenPosition>(go, index);
    if (!t) {
        return nullptr;
    }
    // The path is fixed from where the object stands now, so it must be placed before this call.
    engine::Vector3 from = go->transform()->localPosition();
    t->worldSpace = false;
    t->from = from;
    t->to = from + engine::Vector3(xOffset, yOffset, 0.0f);
    t->duration = durationtime;
    t->delay = delaytime;
    t->method = method;
    restart(t, index);
    return t;
}

engine::ui::TweenAlpha* addAlphaTween(engine::GameObject* go, int index, float delaytime, float durationtime,
                                      float from, float to) {
    auto* t = obtTweenOrCreate<engine::ui::TweenAlpha>(go, index);
    if (!t) {
        return nullptr;
    }
    t->from = from;
    t->to = to;
    t->duration = durationtime;
    t->delay = delaytime;
    restart(t, index);
    return t;
}

} // namespace kt::flytween
