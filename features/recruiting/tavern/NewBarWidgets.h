#pragma once
// The tavern's windows' widget steps: the shared ones (a label that may be missing, a bobbing
// marker) under the tavern's names, and the x places of a row of star grades.
#include "engine/GameObject.h"
#include "engine/ui/Tweens.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UILabel.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/windows/UIServices.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <string>

namespace kt::newbar {

inline constexpr int32_t STAR_PLACES = 6;

using widget::bob;
using widget::setText;

// The x of each star of a grade in a row of six places `width` apart, the grade's stars centred
// (a grade beyond six shows six).
inline std::array<int32_t, STAR_PLACES> starXs(int32_t width, int32_t grade) {
    const int32_t shown = std::clamp(grade, 0, STAR_PLACES);
    const auto start = static_cast<int32_t>(width * (STAR_PLACES - shown) * 0.5);
    std::array<int32_t, STAR_PLACES> xs{};
    for (int32_t i = 0; i < STAR_PLACES; ++i) {
        xs[static_cast<size_t>(i)] = start + width * i;
    }
    return xs;
}

} // namespace kt::newbar
