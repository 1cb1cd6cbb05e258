#pragma once
// The world's own set-up, run once by the launcher: the effects of models come from the effect
// manager, the scene models hear of the asset manager when it wakes, the window framework
// reaches the cameras through the camera manager, and templates may name the world's components.
namespace kt::World {

void installWorldWiring();

} // namespace kt::World
