#pragma once
// A block that folds open and shut, as the report rows do: its content scales along y from nothing
// to full (or back) and its arrow turns from 0 to -90 degrees (or back), both over `seconds`.
namespace kt {

namespace engine {
class GameObject;
namespace ui {
class TweenScale;
}
} // namespace engine

// Returns the content's tween (its finish handlers cleared), for a caller that acts once a shut
// has played out; null without a content, when only the arrow turns.
engine::ui::TweenScale* playFold(engine::GameObject* content, engine::GameObject* arrow, bool open, float seconds);

} // namespace kt
