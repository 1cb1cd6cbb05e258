/*
 * Stores the requested device settings in one file-wide record that the getters read and the
 * setters overwrite. Nothing here acts on a value or checks its range, and there is no locking
 * around the record.
 */
#include "engine/DeviceSettings.h"

namespace kt::engine {
namespace {
// The initialisers are the start values, both at program start and after reset().
struct DeviceState {
    int targetFrameRate = -1;
    bool runInBackground = true;
    int sleepTimeout = DeviceSettings::SYSTEM_SETTING;
    int qualityLevel = 2;
    int globalMaximumLOD = -1;
    bool fullScreen = true;
};
DeviceState g_state;
} // namespace

int DeviceSettings::targetFrameRate() {
    return g_state.targetFrameRate;
}
void DeviceSettings::setTargetFrameRate(int fps) {
    g_state.targetFrameRate = fps;
}
bool DeviceSettings::runInBackground() {
    return g_state.runInBackground;
}
void DeviceSettings::setRunInBackground(bool run) {
    g_state.runInBackground = run;
}
int DeviceSettings::sleepTimeout() {
    return g_state.sleepTimeout;
}
void DeviceSettings::setSleepTimeout(int timeout) {
    g_state.sleepTimeout = timeout;
}
int DeviceSettings::qualityLevel() {
    return g_state.qualityLevel;
}
void DeviceSettings::SetQualityLevel(int level) {
    g_state.qualityLevel = level;
}
int DeviceSettings::globalMaximumLOD() {
    return g_state.globalMaximumLOD;
}
void DeviceSettings::setGlobalMaximumLOD(int lod) {
    g_state.globalMaximumLOD = lod;
}
bool DeviceSettings::fullScreen() {
    return g_state.fullScreen;
}
void DeviceSettings::setFullScreen(bool full) {
    g_state.fullScreen = full;
}
void DeviceSettings::reset() {
    // Assigning a fresh record restores every field, so a new setting needs only an initialiser
    // above to take part in the reset.
    g_state = DeviceState{};
}

} // namespace kt::engine
