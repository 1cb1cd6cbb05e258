#pragma once
// The once-a-second beat of a window's countdown: its Update asks every frame, and redraws only
// when the device second has moved on since the last redraw, rather than on every frame.
#include "core/util/TimeUtils.h"

#include <cstdint>

namespace kt {

class SecondTick {
public:
    // True once a second later than the last one noted comes: the moment to redraw. A clock set
    // back keeps it quiet until the clock passes that second again.
    bool due() {
        const int32_t now = TimeUtils::GetTime();
        if (now <= m_last) {
            return false;
        }
        m_last = now;
        return true;
    }
    // True whenever the second differs from the last one noted, a clock set back included.
    bool moved() {
        const int32_t now = TimeUtils::GetTime();
        if (now == m_last) {
            return false;
        }
        m_last = now;
        return true;
    }
    // The current second counts as drawn: a redraw made outside the beat (on opening, on new
    // data) keeps the beat from drawing again within the same second.
    void note() { m_last = TimeUtils::GetTime(); }

private:
    int32_t m_last = 0;
};

} // namespace kt
