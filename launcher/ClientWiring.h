#pragma once
// The whole client's set-up: the core services, then every feature's set-up entry in the build
// order of the feature list. Runs once, before the first game start.
namespace kt {

void wireClient();
// The features' entries alone, in list order (wireClient runs them after the core services).
void registerFeatures();

} // namespace kt
