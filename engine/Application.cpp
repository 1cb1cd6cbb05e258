/*
 * Holds process-wide facts about the application in one shared record and reads or writes them
 * under that record's mutex. The mutex is not recursive, so methods built on another getter, such
 * as the settings folder or the quit check, take no lock of their own. String getters return
 * copies, which stay valid after a later set. A pause change is stored first and announced through
 * a signal once the lock is free, while quit and URL requests are only recorded.
 */
#include "engine/Application.h"

#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <unistd.h>

namespace kt::engine {
namespace {

// The version code of this build's package.
constexpr int32_t kDefaultVersionCode = 62;

// The mutex guards the fields below it. An empty persistent path means that none is chosen yet.
// The defaults are repeated in reset(), so a new field needs its default in both places.
struct AppState {
    std::mutex mu;
    std::string persistent;
    std::string streaming;
    std::string resources;
    RuntimePlatform platform = RuntimePlatform::Android;
    std::string version = "1.0.0";
    int32_t versionCode = kDefaultVersionCode;
    std::string systemLanguage = "English";
    int quits = 0;
    bool paused = false;
    std::string lastUrl;
};

AppState& appState() {
    static AppState s;
    return s;
}

// An empty KT_DATA_DIR counts as unset. The fallback ends in the user id, so two users on one
// machine get separate folders.
std::string defaultBase() {
    if (const char* env = std::getenv("KT_DATA_DIR"); env && *env) {
        return env;
    }
    return "/tmp/ketravo-" + std::to_string(static_cast<long>(getuid()));
}

// "/data/files//" becomes "/data/files", but "/" alone stays. A slash left at the end would make
// parent_path() return the data folder itself and put the settings inside it.
std::string stripSlash(std::string p) {
    while (p.size() > 1 && p.back() == '/') {
        p.pop_back();
    }
    return p;
}

} // namespace

std::string Application::persistentDataPath() {
    std::lock_guard lock(appState().mu);
    if (appState().persistent.empty()) {
        // Worked out on the first read and then kept, so a later change of the environment has no
        // effect until reset() or a set to an empty path.
        appState().persistent = defaultBase() + "/files";
    }
    return appState().persistent;
}

void Application::setPersistentDataPath(std::string path) {
    std::lock_guard lock(appState().mu);
    appState().persistent = stripSlash(std::move(path));
}

std::string Application::settingsPath() {
    std::filesystem::path p(persistentDataPath());
    std::filesystem::path parent = p.parent_path();
    // A bare relative path such as "files" has no parent, so the result becomes "./shared_prefs".
    if (parent.empty()) {
        parent = ".";
    }
    return (parent / "shared_prefs").string();
}

std::string Application::streamingAssetsPath() {
    std::lock_guard lock(appState().mu);
    return appState().streaming;
}

void Application::setStreamingAssetsPath(std::string path) {
    std::lock_guard lock(appState().mu);
    appState().streaming = stripSlash(std::move(path));
}

std::string Application::resourcesPath() {
    std::lock_guard lock(appState().mu);
    return appState().resources;
}

void Application::setResourcesPath(std::string path) {
    std::lock_guard lock(appState().mu);
    appState().resources = stripSlash(std::move(path));
}

std::string Application::temporaryCachePath() {
    std::filesystem::path p(persistentDataPath());
    return (p.parent_path() / "cache").string();
}

RuntimePlatform Application::platform() {
    std::lock_guard lock(appState().mu);
    return appState().platform;
}

void Application::setPlatform(RuntimePlatform p) {
    std::lock_guard lock(appState().mu);
    appState().platform = p;
}

bool Application::isEditor() {
    RuntimePlatform p = platform();
    return p == RuntimePlatform::WindowsEditor || p == RuntimePlatform::OSXEditor || p == RuntimePlatform::LinuxEditor;
}

bool Application::isMobilePlatform() {
    RuntimePlatform p = platform();
    return p == RuntimePlatform::Android || p == RuntimePlatform::IPhonePlayer;
}

std::string Application::version() {
    std::lock_guard lock(appState().mu);
    return appState().version;
}

void Application::setVersion(std::string v) {
    std::lock_guard lock(appState().mu);
    appState().version = std::move(v);
}

int32_t Application::versionCode() {
    std::lock_guard lock(appState().mu);
    return appState().versionCode;
}

void Application::setVersionCode(int32_t code) {
    std::lock_guard lock(appState().mu);
    appState().versionCode = code;
}

std::string Application::systemLanguage() {
    std::lock_guard lock(appState().mu);
    return appState().systemLanguage;
}

void Application::setSystemLanguage(std::string lang) {
    std::lock_guard lock(appState().mu);
    appState().systemLanguage = std::move(lang);
}

void Application::Quit() {
    std::lock_guard lock(appState().mu);
    appState().quits++;
}

// Kept outside the shared record, so reset() leaves connected handlers in place.
Signal<bool>& Application::pauseChanged() {
    static Signal<bool> changed;
    return changed;
}

void Application::setPaused(bool paused) {
    {
        // The inner block frees the lock before the emit; otherwise a handler calling isPaused()
        // would deadlock. Setting the value already stored returns without a signal.
        std::lock_guard lock(appState().mu);
        if (appState().paused == paused) {
            return;
        }
        appState().paused = paused;
    }
    pauseChanged().emit(paused);
}

bool Application::isPaused() {
    std::lock_guard lock(appState().mu);
    return appState().paused;
}

bool Application::quitRequested() {
    return quitCount() > 0;
}

int Application::quitCount() {
    std::lock_guard lock(appState().mu);
    return appState().quits;
}

void Application::OpenURL(const std::string& url) {
    std::lock_guard lock(appState().mu);
    appState().lastUrl = url;
}

std::string Application::lastOpenedUrl() {
    std::lock_guard lock(appState().mu);
    return appState().lastUrl;
}

// Writes the pause flag directly, so no handler hears of it.
void Application::reset() {
    std::lock_guard lock(appState().mu);
    AppState& s = appState();
    s.persistent.clear();
    s.streaming.clear();
    s.resources.clear();
    s.platform = RuntimePlatform::Android;
    s.version = "1.0.0";
    s.versionCode = kDefaultVersionCode;
    s.paused = false;
    s.systemLanguage = "English";
    s.quits = 0;
    s.lastUrl.clear();
}

} // namespace kt::engine
