#pragma once
// The top places' medal of a ranking row: places 1 to 3 show their medal sprite, and the effect
// under the role ("role/effectSp") plays with it; any other place shows its number.
#include "engine/GameObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"

#include <cstdint>
#include <functional>

namespace kt {

class QVSpriteAnimation;

namespace rank_medal {

bool hasMedal(int32_t place);
// Shows the place on `medal` or `number`; returns whether it is a medal place. The caller starts or
// stops the effect from it.
bool show(int32_t place, engine::ui::UISprite* medal, engine::ui::UILabel* number);
QVSpriteAnimation* effect(engine::GameObject* cell);
bool effectShown(engine::GameObject* cell);
// Shows the effect as `effectType` and plays it from its start; `onStart` then runs (a window uses
// it to keep the rows' effects in step).
void startEffect(engine::GameObject* cell, int32_t effectType, const std::function<void()>& onStart);
void stopEffect(engine::GameObject* cell);
// Plays a medal place's effect from its start again; nothing for another place.
void restartEffect(engine::GameObject* cell, int32_t place);

} // namespace rank_medal
} // namespace kt
