#pragma once
// How the application comes up: the component types its first scene names, the services the
// lower layers reach the device through, and the start of the launcher itself.
namespace kt {

// The toolkit's, the camera's and the launcher's component types by name, and the game's code
// module with its behaviour types. Calling it again does nothing.
void registerLauncherComponents();

// Fills what the core services ask of the platform: the device locale and the launcher's language
// record for the language service, the activity's id for the device id, the activity's store and
// fan-page links and the channel test for the store links. Runs once.
void wirePlatformServices();
// Fills the launcher's own hooks that the platform wiring gave it again, once that wiring has run:
// the wiring runs once a process, and a reset of the launcher's hooks must not leave them empty.
void rewireLauncherHooks();

// Loads the first scene "StartScene" (the loading screen and the launcher), after the wiring the
// launcher reads before the game start (the platform's, and the core's language answers); without
// that scene, a bare launcher object starts without a loading screen. The launcher runs from the
// next frames.
void startLauncher();

} // namespace kt
