#pragma once
// Small widget steps the tavern's windows share: writing a label that may be missing and acting
// on a release (both the shared helpers), the interface sound, the bob of a marker and the x
// places of a row of star grades.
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

// Close buttons and the cards' tap areas act when the press ends.
using widget::onRelease;
using widget::setText;

inline void playSound(const char* name) {
    Services<UIServices>::call("interface sound", &UIServices::playUIEffectSound, std::string(name), false);
}

// A marker at `at` bobbing `rise` units up and back once a second, from the start.
inline void bob(engine::GameObject* go, engine::Vector3 at, float rise) {
    if (!go) {
        return;
    }
    go->transform()->setLocalPosition(at);
    auto* t = UIUtils::obtTweenOrCreate<engine::ui::TweenPosition>(go, 0);
    t->from = at;
    t->to = engine::Vector3(at.x, at.y + rise, at.z);
    t->duration = 1.0f;
    t->delay = 0.0f;
    t->method = engine::ui::UITweener::Method::Linear;
    t->style = engine::ui::UITweener::Style::PingPong;
    t->resetToBeginning();
    t->playForward();
}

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
