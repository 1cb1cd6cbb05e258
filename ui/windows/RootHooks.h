#pragma once
// The interface root sits below the window framework; this fills what it asks of the framework
// (UIRootServices) with the session's window manager and the framework's services. Run once at
// set-up.
namespace kt {

void installRootHooks();

} // namespace kt
