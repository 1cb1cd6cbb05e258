/*
 * Fades a black sprite that _Awake looks up; until it is found, setBlackValue does nothing.
 */
#include "features/login/loading/BlackWnd.h"

#include "engine/GameObject.h"
#include "engine/ui/UISprite.h"

#include <algorithm>
#include <cmath>

namespace kt {

void BlackWnd::_Awake() {
    m_transform = gameObject()->transform();
    if (engine::GameObject* n = gameObject()->findChild("blacksp")) {
        m_blackSp = n->GetComponent<engine::ui::UISprite>();
    }
}

void BlackWnd::setBlackValue(float value) {
    if (!m_blackSp) {
        return;
    }
    engine::Color c = m_blackSp->color();
    // NaN is tested first because std::clamp would let it through; 1.7 becomes 1.
    c.a = std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f);
    m_blackSp->setColor(c);
}

} // namespace kt
