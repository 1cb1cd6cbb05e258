#pragma once
// The toolkit tweens the floating texts start, addressed by their index among the tweens of one
// kind on an object: the index-th one is reused (its finish list cleared), and when the object
// has no more than `index` of that kind one more is added. Each is set to scaled game time,
// reset to its beginning (the start value written at once for index 0 only; other indices write
// theirs when they begin after their delay) and played forward.
#include "engine/GameObject.h"
#include "engine/ui/Tweens.h"

#include <vector>

namespace kt::flytween {

using Method = engine::ui::UITweener::Method;

template <class T> T* obtTweenOrCreate(engine::GameObject* go, int index) {
    if (!go) {
        return nullptr;
    }
    std::vector<T*> all;
    go->GetComponents(all);
    if (index >= 0 && static_cast<size_t>(index) < all.size()) {
        T* t = all[static_cast<size_t>(index)];
        t->onFinished.clear();
        return t;
    }
    return go->AddComponent<T>();
}

engine::ui::TweenScale* addScaleTween(engine::GameObject* go, int index, float time, float delay, float fromScale,
                                      float toScale, Method method);
// From the current local position to that position plus (xOffset, yOffset, 0).
engine::ui::TweenPosition* addpositionTween(engine::GameObject* go, int index, float delaytime, Method method,
                                            float durationtime, float yOffset, float xOffset);
// The curve is left as the component has it.
engine::ui::TweenAlpha* addAlphaTween(engine::GameObject* go, int index, float delaytime, float durationtime,
                                      float from, float to);

} // namespace kt::flytween
