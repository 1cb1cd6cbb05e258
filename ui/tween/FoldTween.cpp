/*
 * Restarts one scale tween and one rotation tween on each call, reusing the components already on
 * the two objects, so a new fold takes over the running one instead of stacking on it.
 */
#include "ui/tween/FoldTween.h"

#include "engine/GameObject.h"
#include "engine/ui/Tweens.h"

namespace kt {

engine::ui::TweenScale* playFold(engine::GameObject* content, engine::GameObject* arrow, bool open, float seconds) {
    engine::ui::TweenScale* scale = nullptr;
    if (content) {
        scale = content->GetOrAddComponent<engine::ui::TweenScale>();
        // Handlers of an earlier fold would otherwise run again at the end of this one.
        scale->onFinished.clear();
        scale->from = {1.0f, open ? 0.0f : 1.0f, 1.0f};
        scale->to = {1.0f, open ? 1.0f : 0.0f, 1.0f};
        scale->duration = seconds;
        scale->delay = 0.0f;
        scale->resetToBeginning();
        scale->playForward();
    }
    if (arrow) {
        auto* turn = arrow->GetOrAddComponent<engine::ui::TweenRotation>();
        turn->from = {0.0f, 0.0f, open ? 0.0f : -90.0f};
        turn->to = {0.0f, 0.0f, open ? -90.0f : 0.0f};
        turn->duration = seconds;
        turn->delay = 0.0f;
        turn->resetToBeginning();
        turn->playForward();
    }
    return scale;
}

} // namespace kt
