#pragma once
// The floors of the tower scene and of the treasure outpost scene hang in the scene's slots
// "LevelPos/<tag>", each placed, turned and scaled by its outpost's row of the floor placements.
#include <cstdint>
#include <string>

namespace kt {

namespace engine {
class GameObject;
}
namespace World {
class BaseModel;
}

// Hangs the floor model in `sceneRoot`'s slot `tag` and places it from outpost `outpostId`'s row
// (at the slot's origin, unturned and unscaled without a row). A missing slot leaves the model
// where it hangs, still placed, and is answered false; a model without its node is left alone.
bool placeFloorModel(World::BaseModel& model, engine::GameObject* sceneRoot, const std::string& tag, int32_t outpostId);

} // namespace kt
