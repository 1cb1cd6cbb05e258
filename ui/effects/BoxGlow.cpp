#include "ui/effects/BoxGlow.h"

#include "core/Global.h"
#include "ui/effects/UIParticleEffectManager.h"

#include <string>

namespace kt {

void BoxGlow::show(std::string_view owner, engine::GameObject* at, float lift, bool clipToPanel) {
    if (m_key != 0 || !at) {
        return;
    }
    m_key = Global::use<UIParticleEffectManager>().addUIParticleFX(std::string(owner), "", std::string(FX_NAME), at, 0,
                                                                   0.0f, lift, 0.0f, true, nullptr, nullptr, 1, 1.0f,
                                                                   false, clipToPanel);
}

void BoxGlow::hide() {
    if (m_key == 0) {
        return;
    }
    // The manager show() added it to. None is made for this: once the managers have gone, so has
    // the effect.
    if (auto registered = Global::get<UIParticleEffectManager>()) {
        registered->removeFXByKey(m_key);
    }
    m_key = 0;
}

} // namespace kt
