/*
 * Negates the x scale of the object's sprite once, on awakening under Arabic, so 2 becomes -2; a
 * later language change is not followed.
 */
#include "ui/text/QVWordSprite.h"

#include "core/config/AppConfig.h"
#include "engine/ui/UISprite.h"

namespace kt {

void QVWordSprite::_Awake() {
    KetravoBehaviour::_Awake();
    if (AppConfig::Language != ELanguage::AR) {
        return;
    }
    if (auto* sprite = gameObject()->findComponent<engine::ui::UISprite>()) {
        engine::Transform* t = sprite->transform();
        engine::Vector3 s = t->localScale();
        t->setLocalScale({-s.x, s.y, s.z});
    }
}

} // namespace kt
