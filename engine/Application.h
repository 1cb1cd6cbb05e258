#pragma once
// Facts about the running application: its folders, platform kind and version. All settable,
// so tests and the command line can place them.
#include "engine/Signal.h"

#include <cstdint>
#include <string>

namespace kt::engine {

enum class RuntimePlatform { Android, IPhonePlayer, WebGLPlayer, WindowsEditor, OSXEditor, LinuxEditor, LinuxPlayer };

class Application {
public:
    // Writable folder of the application's own data (logs, downloaded bundles, saved files).
    static std::string persistentDataPath();
    static void setPersistentDataPath(std::string path);
    // The settings folder beside (never inside) the persistent data path, where the device
    // key-value store lives, as the phone keeps its preferences apart from the data files.
    static std::string settingsPath();
    // Read-only folder shipped with the package.
    static std::string streamingAssetsPath();
    static void setStreamingAssetsPath(std::string path);
    // Read-only packaged resources folder ("QxResources/..." assets without a bundle).
    static std::string resourcesPath();
    static void setResourcesPath(std::string path);
    static std::string temporaryCachePath();

    // Android unless set otherwise, so the shipped platform's branches are the ones that run.
    static RuntimePlatform platform();
    static void setPlatform(RuntimePlatform p);
    static bool isEditor();
    static bool isMobilePlatform();

    static std::string version();
    static void setVersion(std::string v);
    // The installed package's version code, as the package manager gives it.
    static int32_t versionCode();
    static void setVersionCode(int32_t code);
    static std::string systemLanguage();
    static void setSystemLanguage(std::string lang);

    // Recorded: the frame loop of the app stops when it sees the request.
    static void Quit();
    static bool quitRequested();
    static int quitCount();
    // The system sent the application to the background (true) or brought it back. Handlers run
    // on the thread that reports the change (the frame loop), once per real change.
    static Signal<bool>& pauseChanged();
    static void setPaused(bool paused);
    static bool isPaused();

    // Recorded; the desktop app may hand the address to the system.
    static void OpenURL(const std::string& url);
    static std::string lastOpenedUrl();

    // Restores every default (tests).
    static void reset();
};

} // namespace kt::engine
