/*
 * Keeps an object turning by half turns: the finish callback of one tween sets up and starts the
 * next.
 */
#include "ui/anim/CountDownTween.h"

#include "engine/ui/Tweens.h"

namespace kt {

using engine::ui::TweenRotation;

void CountDownTween::_Awake() {
    KetravoBehaviour::_Awake();
    turn();
}

void CountDownTween::turn() {
    index = (index + 1) % 2;
    auto* t = gameObject()->findComponent<TweenRotation>();
    if (!t) {
        t = gameObject()->AddComponent<TweenRotation>();
    }
    // 360 and 0 degrees look the same, so the second half turn goes on where the first one ended.
    if (index == 1) {
        t->from = {0, 0, 180};
        t->to = {0, 0, 360};
    } else {
        t->from = {0, 0, 0};
        t->to = {0, 0, 180};
    }
    t->method = engine::ui::UITweener::Method::Linear;
    t->style = engine::ui::UITweener::Style::Once;
    t->delay = 0.4f;
    t->duration = 0.6f;
    // The callback goes through a Ref and checks it, as the tween can finish when this component
    // is gone.
    engine::Ref<CountDownTween> self(this);
    t->setOnFinished([self] {
        if (CountDownTween* c = self.get()) {
            c->turn();
        }
    });
    t->resetToBeginning();
    t->playForward();
}

} // namespace kt
