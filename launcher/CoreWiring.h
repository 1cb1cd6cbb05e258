#pragma once
// Connects the core services to what they read from the layers above them: language strings and
// scene music from the tables, resource icons for the constants, the registry fields of the core
// managers, and the in-process restart for the table loader. Runs once, before the first set-up.
namespace kt {

void wireCoreServices();

// The part of the core wiring that the launcher reads before the game start wires the rest: the
// language service's answers, with the Arabic shaping of the configuration's start-up texts (the
// launcher shows them while it reads the configuration and checks the version). Runs at the
// launcher's start; wireCoreServices runs it as well, so either order leaves them installed.
void wireLauncherCoreServices();

} // namespace kt
