#pragma once
// Small widget steps the tavern's windows share: showing a node that may be missing, writing a
// label that may be missing, the interface sound, tap and release handlers, the bob of a marker
// and the x places of a row of star grades.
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

// The tavern's name for showing and hiding: a node, or a component's node.
inline void setActive(engine::GameObject* go, bool on) {
    widget::show(go, on);
}
inline void setActive(engine::Component* c, bool on) {
    widget::show(c, on);
}
using widget::setText;

inline void playSound(const char* name) {
    Services<UIServices>::call("interface sound", &UIServices::playUIEffectSound, std::string(name), false);
}

inline void onClick(engine::GameObject* go, std::function<void()> fn) {
    if (go) {
        engine::ui::UIEventListener::get(go)->onClick = [fn = std::move(fn)](engine::GameObject*) { fn(); };
    }
}

// Acts when the press ends (close buttons and the cards' tap areas).
inline void onRelease(engine::GameObject* go, std::function<void()> fn) {
    if (go) {
        engine::ui::UIEventListener::get(go)->onPress = [fn = std::move(fn)](engine::GameObject*, bool press) {
            if (!press) {
                fn();
            }
        };
    }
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
