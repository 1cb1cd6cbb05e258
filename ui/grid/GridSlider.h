#pragma once
// A developer panel with three sliders ("dampenSpeed", "maxMomentum", "momentumAmount", each a
// child holding a slider and a "Label") that tune the coast settings of one grid while it runs.
// Sliders show a setting / 100; the first three change notifications after init are its own.
#include "core/KetravoBehaviour.h"

#include <array>

namespace kt {

class QVGridList;

class GridSlider : public KetravoBehaviour {
public:
    static constexpr std::array<const char*, 3> SETTING_NAMES = {"dampenSpeed", "maxMomentum", "momentumAmount"};

    // The panel made last.
    static GridSlider* Instace() { return s_instace.get(); }

    // Slider notifications still to ignore.
    int changeWait = 3;

    void _Awake() override;
    void init(QVGridList* list, float dampenSpeed, float maxMomentum, float momentumAmount);
    void uninit(QVGridList* list);
    // Bound to the change notification of the three sliders.
    void onValueChange();

    QVGridList* list() const { return m_list.get(); }

    std::string_view typeName() const override { return "GridSlider"; }

private:
    static inline engine::Ref<GridSlider> s_instace;
    engine::Ref<QVGridList> m_list;
};

} // namespace kt
