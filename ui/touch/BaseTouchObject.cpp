/*
 * Switches a model's click highlight on and off under one shared key.
 */
#include "ui/touch/BaseTouchObject.h"

#include <limits>

namespace kt {

void BaseTouchObject::onTouchUp() {
    // Deselects first, so onResponseEvent already finds selected false.
    setSelected(false);
    onResponseEvent();
}

void BaseTouchObject::setSelected(bool isSelected) {
    selected = isSelected;
    if (!m_model) {
        return;
    }
    if (isSelected) {
        // While the model loads, only the flag changes.
        if (!m_model->IsLoadingModel()) {
            m_model->SetMaterialEffect(CLICK_EFFECT_INDEX, std::numeric_limits<float>::infinity(), nullptr,
                                       CLICK_EFFECT_KEY, getRenderArg());
        }
    } else {
        m_model->UnSetMaterialEffect(CLICK_EFFECT_KEY);
    }
}

} // namespace kt
