#pragma once
// The game-start behaviour: it starts the scheduler, sets up the registry and, on a restart,
// takes everything down and starts again.
#include "core/KetravoBehaviour.h"
#include "core/assets/FileXmlParser.h"

#include <memory>

#include <functional>
#include <string>
#include <string_view>

namespace kt {

class GameStart : public KetravoBehaviour {
public:
    static GameStart* Instance() { return s_instance.get(); }

    // Adds (or reuses) the scheduler and the HTTP client on this object, starts the scheduler,
    // sets up every manager and enters LOADING.
    void StartGame(bool restart);
    // The hand-over from the launcher: takes the content-server address, gives the resource index
    // its address, small version and routine host, reads the installed manifest, preloads the bundle
    // manifest and the packaged file list, and then runs StartGame(false).
    void boot();
    // Reads the save folder's "files.xml" into fileXmlParser and smallversion (errors are logged).
    static void readInstalledManifest();

    static inline std::string smallversion;
    static inline std::shared_ptr<const Version::FileXmlParser> fileXmlParser;
    static const std::string& getCDNUrl() { return cdnUrl; }
    static void setCDNUrl(std::string url) { cdnUrl = std::move(url); }
    // Stops the scheduler and this behaviour's routines, loads the login scene and, once it is
    // loaded, drops the scheduler, cleans the registry and starts the game again.
    void restartGame(bool kickedOut);

    // Steps of the later start-up (fonts, shaders, the interface root, tables) join here.
    using StartStep = std::function<void(bool restart)>;
    static void addStartStep(StartStep step);
    static void clearStartSteps();

    // The game's attribution events go through here.
    static void appsflyer_log_once(const std::string& eventName);
    static void appsflyer_log_repeate(const std::string& eventName);

    void _Awake() override;
    std::string_view typeName() const override { return "GameStart"; }
    void _OnDestroy() override;

    int startCount() const { return m_startCount; }

private:
    void preload();
    void preloadDone(bool ok);
    void runInGameUpdate();
    void Invoke0(double seconds, std::function<void()> fn);

    static inline engine::Ref<GameStart> s_instance;
    static inline std::string cdnUrl;
    int m_preloaded = 0;
    int m_startCount = 0;
    bool m_restarting = false;
};

} // namespace kt
