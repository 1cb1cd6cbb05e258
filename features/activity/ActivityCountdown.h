#pragma once
// The count-down label of an activity window: the time left while the activity runs, the zero time
// once it ends or when it does not run, which also stops the count.
#include "engine/Ref.h"
#include "engine/ui/UILabel.h"
#include "ui/utils/SecondTick.h"

#include <cstdint>

namespace kt {

class ActivityCountdown {
public:
    void bind(engine::ui::UILabel* label);
    // Redraws from the running state and the seconds left; counts on while both allow.
    void refresh(bool running, int32_t left);
    // True once per new device second while it counts: the moment to redraw.
    bool due() { return m_counting && m_tick.due(); }
    bool counting() const { return m_counting; }

private:
    engine::Ref<engine::ui::UILabel> m_label;
    bool m_counting = false;
    SecondTick m_tick;
};

} // namespace kt
