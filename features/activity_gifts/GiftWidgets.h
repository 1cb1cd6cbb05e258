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

} // namespace gifts
} // namespace kt
