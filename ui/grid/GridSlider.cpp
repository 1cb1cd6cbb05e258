/*
 * Binds three sliders to the coast settings of one grid list: init shows the values it is given,
 * and a later slider change writes one setting back to the grid. Sliders and settings are matched
 * by the name of the slider's holder, so the layout and SETTING_NAMES have to agree. The bindings
 * are made in _Awake, which also hides the panel until init gives it a grid.
 */
#include "ui/grid/GridSlider.h"

#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "ui/grid/QVGridList.h"

#include <fmt/format.h>

#include <string>

namespace kt {

using engine::GameObject;
using engine::ui::UILabel;
using engine::ui::UIProgressBar;

namespace {

UIProgressBar* sliderIn(GameObject* holder) {
    return holder ? holder->GetComponentInChildren<UIProgressBar>(true) : nullptr;
}

void showValue(GameObject* holder, float value) {
    GameObject* lb = holder ? holder->findChildExact("Label") : nullptr;
    if (UILabel* label = lb ? lb->findComponent<UILabel>() : nullptr) {
        label->setText(fmt::format("{}", value));
    }
}

} // namespace

void GridSlider::_Awake() {
    KetravoBehaviour::_Awake();
    s_instace = engine::Ref<GridSlider>(this);
    // The sliders report to this panel (a layout binds them so).
    engine::Ref<GridSlider> self(this);
    // The callback holds a Ref and tests it, so a change that comes after the panel is gone does
    // nothing.
    for (const char* name : SETTING_NAMES) {
        if (UIProgressBar* slider = sliderIn(gameObject()->findChildExact(name))) {
            slider->onChange.add([self] {
                if (self) {
                    self->onValueChange();
                }
            });
        }
    }
    gameObject()->SetActive(false);
}

void GridSlider::init(QVGridList* list, float dampenSpeed, float maxMomentum, float momentumAmount) {
    m_list = engine::Ref<QVGridList>(list);
    // Set before the sliders are moved, so that onValueChange swallows their notifications instead
    // of writing them back.
    changeWait = 3;
    gameObject()->SetActive(true);
    const std::array<float, 3> values = {dampenSpeed, maxMomentum, momentumAmount};
    for (size_t i = 0; i < SETTING_NAMES.size(); ++i) {
        GameObject* holder = gameObject()->findChildExact(SETTING_NAMES[i]);
        if (UIProgressBar* slider = sliderIn(holder)) {
            slider->setValue(values[i] / 100.0f);
        }
        showValue(holder, values[i]);
    }
}

void GridSlider::onValueChange() {
    if (changeWait > 0) {
        --changeWait;
        return;
    }
    // One handler serves the three sliders, so the one now notifying is asked for here. A slider
    // at 0.25 stands for a setting of 25.
    UIProgressBar* slider = UIProgressBar::current();
    if (!slider) {
        return;
    }
    GameObject* holder = slider->gameObject()->parent();
    const float value = slider->value() * 100.0f;
    showValue(holder, value);
    QVGridList* grid = m_list.get();
    if (!holder || !grid || !grid->isActiveAndEnabled()) {
        return;
    }
    const std::string& name = holder->name();
    if (name == "dampenSpeed") {
        grid->dampenSpeed = value;
    } else if (name == "maxMomentum") {
        grid->maxMomentum = value;
    } else if (name == "momentumAmount") {
        grid->momentumAmount = value;
    }
}

// A grid that has lost the panel to another can't close it for the new one.
void GridSlider::uninit(QVGridList* list) {
    if (m_list.get() == list) {
        m_list.reset();
        gameObject()->SetActive(false);
    }
}

} // namespace kt
