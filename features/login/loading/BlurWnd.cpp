/*
 * Keeps one texture and puts it on a widget once both the texture and the component are there, in
 * either order.
 */
#include "features/login/loading/BlurWnd.h"

#include "engine/GameObject.h"
#include "engine/ui/UITexture.h"

namespace kt {

void BlurWnd::_Awake() {
    m_transform = gameObject()->transform();
    if (engine::GameObject* n = gameObject()->findChild("blurTexture")) {
        m_texture = n->GetComponent<engine::ui::UITexture>();
    }
    templateCame();
}

void BlurWnd::setBlurTexture(engine::ui::TexturePtr texture) {
    // Kept even while m_texture is unset, so that initTexture can apply it later.
    m_blurtexture = std::move(texture);
    if (m_texture) {
        m_texture->setEnabled(true);
    }
    dataCame();
}

void BlurWnd::initTexture() {
    if (m_texture) {
        m_texture->setMainTexture(m_blurtexture);
    }
}

void BlurWnd::closeBlur() {
    if (m_texture) {
        m_texture->setEnabled(false);
    }
}

} // namespace kt
