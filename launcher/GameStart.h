#pragma once
// The game-start behaviour: it starts the scheduler, sets up the registry and, on a restart,
// takes everything down and starts again.
#include "core/KetravoBehaviour.h"
#include "core/assets/AssetType.h"
#include "core/assets/FileXmlParser.h"
#include "engine/Signal.h"

#include <memory>

#include "core/Services.h"
#include "net/GameStartServices.h"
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
    // loaded, binds the launcher's loading screen in it again, drops the scheduler and the interface
    // root, cleans the registry and starts the game again.
    void restartGame(bool kickedOut);
    // The login scene is the start scene: the launcher's loading screen is in it (the launcher
    // object it also holds stands down, since the running one is kept across scenes).
    static constexpr const char* LOGIN_SCENE = "StartScene";
    // Asks before restarting; the exit prompt (or the channel's own, or the binding window).
    void showRestartGameTips();
    void showExitGameTips();
    // Records whether the player chose to quit, and quits.
    void exit(bool isProactive);
    // Tells the server (only for a chosen quit), clears the network and stops.
    void gameQuitOrRestart(bool kickedOut);
    // The application's own events, from the host.
    void OnApplicationPause(bool paused);
    void OnApplicationQuit();
    // Once the tables are in: the server list loads and the login follows.
    void showLoginWnd();
    bool isExitShow() const { return m_isExitShow; }
    bool isExitProactive() const { return m_isExitProactive; }
    bool isLoadServer() const { return m_isLoadServer; }

    // Steps of the later start-up (fonts, shaders, the interface root, tables) join here.
    using StartStep = std::function<void(bool restart)>;
    static void addStartStep(StartStep step);

    // The game's attribution events go through here.
    static void appsflyer_log_once(const std::string& eventName);
    static void appsflyer_log_repeate(const std::string& eventName);

    void _Awake() override;
    void Update() override;
    std::string_view typeName() const override { return "GameStart"; }
    void _OnDestroy() override;

    int startCount() const { return m_startCount; }

private:
    void preload();
    void loadInterface(bool restart);
    void onInterfaceLoaded(bool restart, const std::vector<AssetObject>& objects);
    void preloadDone(bool ok);
    void runInGameUpdate();
    void onLoginSceneLoaded();
    // More interface roots than a start ever makes: the clean-up's bound.
    static constexpr int MAX_UI_ROOTS = 8;
    void Invoke0(double seconds, std::function<void()> fn);

    static inline engine::Ref<GameStart> s_instance;
    engine::Connection m_pauseChanged;
    static inline std::string cdnUrl;
    int m_preloaded = 0;
    bool m_isExitProactive = true;
    bool m_isExitShow = false;
    bool m_isLoadServer = false;
    bool m_isLoadPause = false;
    void onLoadServerSuccess();
    void onLoadServerError();
    void startLoadProgress();
    void topDialogForExit(std::function<void()> left, std::function<void()> right);
    int m_startCount = 0;
    bool m_restarting = false;
};

} // namespace kt
