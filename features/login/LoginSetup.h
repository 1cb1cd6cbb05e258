#pragma once
// What the lower layers ask of login's services, filled at set-up: the loading overlay for the
// window framework, the transport and the scene loader; the server clock's hour for the city's
// day and night; the black and blurred backdrops for the window framework. Each hook reaches the
// session's manager of the moment. Runs once; the managers themselves are made by the registry's
// set-up.
namespace kt {

void installLoginServices();

// Loads the overlay's template "LoadingWnd" and hands it to the session's loading manager (a
// start step: every start and restart makes a new manager and so a new overlay).
void createLoadingOverlay();

} // namespace kt
