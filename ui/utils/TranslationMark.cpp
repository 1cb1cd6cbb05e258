/*
 * Remembers the sprite's resting picture at bind and lets show switch between the playing
 * animation and that picture.
 */
#include "ui/utils/TranslationMark.h"

#include "engine/GameObject.h"
#include "engine/ui/UISprite.h"
#include "ui/text/QVSpriteAnimation.h"
#include "ui/utils/WidgetAccess.h"

namespace kt {

void TranslationMark::bind(engine::ui::UISprite* sprite, bool addAnimation) {
    m_sprite = sprite;
    m_anim = nullptr;
    m_frame.clear();
    if (!sprite) {
        return;
    }
    // Read before the animation can change the picture, since show puts this name back.
    m_frame = sprite->spriteName();
    if (addAnimation) {
        m_anim = sprite->gameObject()->GetOrAddComponent<QVSpriteAnimation>();
        m_anim->Pause();
    } else {
        m_anim = sprite->gameObject()->GetComponent<QVSpriteAnimation>();
    }
}

void TranslationMark::show(bool translated, bool translating) {
    if (!m_sprite) {
        return;
    }
    widget::show(m_sprite, translated || translating);
    if (!m_anim) {
        return;
    }
    if (translating) {
        m_anim->Play();
    } else {
        // Paused before the picture is set, so the animation does not replace it with a frame of
        // its own.
        m_anim->Pause();
        widget::setSprite(m_sprite, m_frame);
    }
}

} // namespace kt
