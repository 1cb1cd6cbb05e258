/*
 * Switches the object first and the animation after it, so the frame rate and Play reach an object
 * that is already active.
 */
#include "ui/utils/ButtonEffect.h"

#include "defs/EffectDefine.h"
#include "engine/GameObject.h"
#include "ui/text/QVSpriteAnimation.h"
#include "ui/utils/UIUtils.h"

namespace kt {

void showButtonEffect(QVSpriteAnimation* animation, bool on) {
    if (!animation) {
        return;
    }
    animation->gameObject()->SetActive(on);
    if (on) {
        // BTN sets 15 frames per second there.
        UIUtils::setUIEffectShow(animation, static_cast<int32_t>(EffectDefine::EffectUIEffectType::BTN), false);
        animation->setFramesFix(false);
        animation->Play();
    } else {
        animation->Pause();
    }
}

} // namespace kt
