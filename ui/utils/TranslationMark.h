#pragma once
// The mark beside a text the player asked to have translated: it turns while the translation is
// on its way and rests on its own picture once the text shows translated.
#include "engine/Ref.h"

#include <string>

namespace kt {

namespace engine::ui {
class UISprite;
}
class QVSpriteAnimation;

class TranslationMark {
public:
    // The mark's sprite, whose current picture is the resting one; none leaves the mark idle. With
    // `addAnimation` a sprite without a turning animation is given one, held still until asked.
    void bind(engine::ui::UISprite* sprite, bool addAnimation = false);
    void show(bool translated, bool translating);
    engine::ui::UISprite* sprite() const { return m_sprite.get(); }

private:
    engine::Ref<engine::ui::UISprite> m_sprite;
    engine::Ref<QVSpriteAnimation> m_anim;
    std::string m_frame;
};

} // namespace kt
