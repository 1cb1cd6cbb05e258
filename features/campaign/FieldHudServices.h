#pragma once
// What a campaign field asks of the field's part of the main screen (its pointers, its special
// pointer's kind, the entry's star reward), of the field's touch area (the limited shop) and of
// the mine seizing, all built by later features and installed at set-up. Until then the field
// works without them (each logged once as not available).
#include "core/Services.h"

#include <cstdint>
#include <functional>

namespace kt {

namespace engine {
class Behaviour;
class GameObject;
} // namespace engine

struct FieldHudServices {
    // A pointer toward the recommended outpost (isOutpost) or the tower or second-field door: on
    // screen (inView, no position), else at the viewport point where the direction leaves the
    // view range.
    Hook<void(bool inView, float viewportX, float viewportY, bool isOutpost)> updatePointer;
    // What the special pointer leads to: 1 the tower of a scene, 2 the door of a second field.
    Hook<void(int32_t pointerType, int32_t sceneId)> setTowerorFieldType;
    // The field entry completed, with the outpost whose star reward flies in (0 for none).
    Hook<void(int32_t fieldId, int32_t outpostId)> onJoinField;
    // The touch area pulls the camera to the limited shop.
    Hook<void(engine::Behaviour* touch, engine::GameObject* shop)> onChooseLimitShop;
    // The mine seizing: its map was entered, or left for a scene other than a battle.
    Hook<void()> mineJoinScene;
    Hook<void(int32_t newMapType)> mineSceneLeave;
};

using FieldHudHooks = Services<FieldHudServices>;

} // namespace kt
