#pragma once
// A league's flag as the camp and league screens draw it: the flag id packs the background id and
// the emblem id (background x 10000 + emblem), and the background is tinted in the colour of the
// camp that flies it.
#include "engine/Math.h"
#include "engine/ui/UIForward.h"

#include <cstdint>
#include <optional>

namespace kt {

namespace CampFlag {

inline constexpr int32_t FLAG_BASE = 10000;

// Both parts are below 10000 in the tables; the packed id is kept in range for any input.
int32_t makeFlagId(int32_t bgId, int32_t iconId);
void splitFlagId(int32_t flagId, int32_t& bgId, int32_t& iconId);
// The camp's colour (force_proto -> color_proto); none (logged) when a row is missing.
std::optional<engine::Color> forceColor(int32_t forceId);
// False (sprite left as it was, logged) when the background, camp or colour row is missing: such
// a flag cannot be drawn.
bool setFlagBgSp(engine::ui::UISprite* flagbgSp, int32_t flagbgId, int32_t forceId);

} // namespace CampFlag

} // namespace kt
