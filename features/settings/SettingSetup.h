#pragma once
// What the settings feature installs into the layers below at set-up: the switches that the sound
// service, the stamina notices and the battle screen obey. Each hook reaches the session's
// settings manager of the moment. Runs once; the manager itself is made by the registry's set-up.
namespace kt {

void installSettingServices();

} // namespace kt
