#pragma once
// What the gift and fund windows share: taps and release-closes, the resource bar, the activity's
// title, the count-down that redraws once a second, and item cells made from the shared template.
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/UILabel.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace kt {

class BaseItem;
class QVSpriteAnimation;

namespace gifts {

void onTap(engine::GameObject* go, std::function<void()> action);
// The close button acts on release: "back.mp3", then the window hides by its name.
void closeOnRelease(engine::GameObject* go, std::string_view wndName, bool sound = true);
// The stamina, money and gold bar in the slot, made from the window framework's template.
void addTopTitle(engine::GameObject* slot);
// The `name` of the activity's row; empty (logged) without one.
std::string activityTitle(int32_t type);
// An item cell copied from the template (a blank one without it) under `parent` at x, showing the
// proto's item or resource; its name hidden.
BaseItem* makeItemCell(engine::GameObject* itemTemplate, engine::GameObject* parent, float x);
void showItem(BaseItem* cell, int32_t protoId, int32_t count);
// The glow of a take button: shown and playing at the button rate, or hidden and paused.
void setButtonGlow(QVSpriteAnimation* glow, bool on);

// A count-down label: the time left while the activity runs, the zero time once it ends.
class Countdown {
public:
    void bind(engine::ui::UILabel* label) { m_label = label; }
    // Redraws from the running state and the seconds left; counts on while both allow.
    void update(bool running, int32_t left);
    // The per-frame step: redraws through `redraw` once per new whole second while counting.
    void tick(const std::function<void()>& redraw);
    bool counting() const { return m_counting; }

private:
    engine::Ref<engine::ui::UILabel> m_label;
    bool m_counting = false;
    int32_t m_lastTime = 0;
};

} // namespace gifts
} // namespace kt
