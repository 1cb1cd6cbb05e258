#pragma once
// The behaviour of the first scene that takes the application from a cold start to the running
// game: it owns the loading screen (progress bar with its percentage, status line, version label,
// notice line and a two-button alert), reads the configuration files, asks whether the build is
// under store review, takes the content-server address, starts the distribution channel and the
// SDKs, runs the resource version check and attaches the game start. It stays alive afterwards:
// the update and the game start keep driving its loading screen until the login window closes it.
//
// Every state change is logged. Where start-up would otherwise wait for ever (a configuration
// file that cannot be read, a review endpoint that does not answer), the alert offers a retry.
#include "core/KetravoBehaviour.h"
#include "core/Services.h"
#include "core/assets/ScriptLoad.h"
#include "engine/Ref.h"
#include "engine/Signal.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace kt::engine {
class Camera;
namespace ui {
class UIButton;
class UILabel;
class UIProgressBar;
} // namespace ui
} // namespace kt::engine

namespace kt {

enum class LauncherState : int32_t {
    WaitInit = -1,
    EIdle = 0,
    EDownLoadObb = 1,
    EDownLoadObbIng = 2,
    ECfgFileParser = 3,
    EWaitCfgParser = 4,
    EWaitReviewCheck = 5,
    EWaitBundleDownloadCheck = 6,
    ESdkInit = 7,
    EWaitSdk = 8,
    EObbFatch = 9,
    EObbCheck = 10,
    EObbLoad = 11,
    ECheckVersion = 12,
    EVersionUpdate = 13,
    ELoadAssembly = 14,
    EWaitLoadAssembly = 15,
    EGameStart = 16,
    EGameRestart = 17,
    ELauncherErr = 18,
    EGameRunning = 19,
    EGameVersionUpdateInternal = 20,
};

std::string_view launcherStateName(LauncherState s);

// The version check the launcher starts, installed by the platform wiring as
// Services<LauncherServices>: the launcher's own update window, which a test replaces to keep the
// launcher waiting in the version update.
// Filled by the platform wiring.
struct LauncherServices {
    // Runs the resource version check and update under the update window; `done` once the game may start.
    Hook<void(std::function<void()> done)> checkVersion;
};

class GameLauncher : public KetravoBehaviour {
public:
    using Callback = std::function<void()>;
    using GameCode = ScriptLoad::GameCode;

    static constexpr int SCREEN_MANUAL_WIDTH = 1136;
    static constexpr int SCREEN_MANUAL_HEIGHT = 640;
    // The code module that holds the game's behaviour types.
    static constexpr const char* GAME_CODE_MODULE = "Ketravo.Game";
    // How often the review flag is asked before the alert offers a retry, and the first pause
    // between two tries (doubled after each, up to the cap).
    static constexpr int REVIEW_ATTEMPTS = 5;
    static constexpr float REVIEW_FIRST_BACKOFF_SECONDS = 0.5f;
    static constexpr float REVIEW_MAX_BACKOFF_SECONDS = 4.0f;
    // Every configuration and review load gives up after this long.
    static constexpr float LOAD_WAIT_SECONDS = 10.0f;

    static GameLauncher* Instance() { return s_instance.get(); }

    // Set when the review-flag endpoint answered exactly "1".
    static inline bool isIOSReview = false;
    // The review service's answer: the flag is on only for the answer "1".
    static bool reviewFlagOf(std::string_view body) { return body == "1"; }
    // Nothing sets it; the version check reads it.
    static inline bool isBundleDownload = false;
    static const std::string& getCDNUrl() { return cdnUrl; }
    static void setCDNUrl(std::string url) { cdnUrl = std::move(url); }

    // Runs the resource version check and update under the update window on the launcher.
    static void runVersionCheck(std::function<void()> done);
    // The code modules of the application, by name; nothing is loaded at run time.
    static void addCodeModule(std::string name, std::shared_ptr<const GameCode> types);
    // The game's code once found (and again when the game start sets it); none before.
    std::shared_ptr<const GameCode> Assembly;

    LauncherState state() const { return m_curState; }

    // Loading screen.
    void addLoadPercent(float addPercent);
    void setLoadPercent(float percent);
    float getLoadPercent() const;
    void setLoadText(const std::string& text);
    void setVersion(const std::string& ver);
    void showAlert(const std::string& info, const std::string& okBtnTxt, const std::string& cancelBtnTxt,
                   Callback okFunc, Callback cancelFunc);
    void showAlertOneBtn(const std::string& info, const std::string& okBtnTxt, const std::string& cancelBtnTxt,
                         Callback okFunc, Callback cancelFunc);
    bool isAlertShow() const;
    void onClickOk();
    void onClickCancel();
    // Forgets the loading screen and destroys it (the login window calls it once it is open).
    void destroyLoadWnd();
    void DestoryUI();
    void showExitGameTips();
    bool isExitShow() const { return m_isExitShow; }
    // (Re)binds the loading screen "DefalutLoad"; a restart calls it with false.
    void InitCompotents(bool needBlack);
    // A tap on the loading screen's background: the 21st asks for the developer switch.
    void onClickBgForDebug();
    int debugClicks() const { return clickNum_Debug; }

    // The in-game resource update holds the launcher in its own state meanwhile.
    void startVersionUpInternal();
    void finishVersionUpInternal();
    bool isVersionUpInternal() const { return m_curState == LauncherState::EGameVersionUpdateInternal; }

    void _Awake() override;
    void _Start() override;
    void _OnDestroy() override;
    void Update() override;
    std::string_view typeName() const override { return "GameLauncher"; }

    // The class-wide values back to their start (tests).
    static void resetForTests();
    // Puts the launcher in a state the start-up sequence does not enter (the expansion-file states).
    void enterStateForTests(LauncherState s) { setState(s); }

private:
    void setState(LauncherState s);
    void stepState();
    bool backKeyStep();
    using TextDone = std::function<void(GameLauncher& self, const std::string& text)>;
    // Loads a text through the web loader (LOAD_WAIT_SECONDS at most): `onText` gets the body,
    // `onError` the error ("time-out" after the wait); neither runs once the launcher is gone.
    void loadText(const std::string& url, TextDone onText, TextDone onError);
    void startConfigRead();
    void loadConfigFile(const std::string& url, bool fallbackToMain);
    void onMainConfig(const std::string& text, const std::string& url);
    void loadLanguageConfig(bool english);
    void onLanguageConfig(const std::string& text, const std::string& url);
    void cfgFileParserComplete();
    void checkMutilLanguage();
    void checkiOSReview(const std::string& lastUrl);
    void bundleDownloadCheck();
    void sdkInit();
    void sdkInitComplete();
    void checkVersion();
    void checkVersionComplete();
    void loadAssembly();
    void gameStart();
    void showAlertCore(const std::string& info, const std::string& okBtnTxt, const std::string& cancelBtnTxt,
                       Callback okFunc, Callback cancelFunc, bool oneButton);
    void showRetryAlert(const std::string& info, Callback retry);
    // Hides the alert and runs the answer `chosen` (one of the two held callbacks).
    void answerAlert(Callback& chosen);
    void configureDebugCheck();
    std::string message(const char* key) const;

    static inline engine::Ref<GameLauncher> s_instance;
    engine::Connection m_pauseChanged;
    static inline std::string cdnUrl;

    engine::Ref<engine::GameObject> m_defaultLoad;
    engine::Ref<engine::ui::UILabel> m_loadLabel;
    engine::Ref<engine::ui::UILabel> m_cnTips;
    engine::Ref<engine::ui::UIProgressBar> m_loadSp;
    engine::Ref<engine::ui::UILabel> m_loadSpLabel;
    engine::Ref<engine::GameObject> m_alert;
    engine::Ref<engine::ui::UIButton> m_okButton;
    engine::Ref<engine::ui::UILabel> m_okBtnLb;
    engine::Ref<engine::ui::UIButton> m_cancelButton;
    engine::Ref<engine::ui::UILabel> m_cancelBtnLb;
    engine::Ref<engine::ui::UILabel> m_alertInfo;
    engine::Ref<engine::ui::UILabel> m_versionLb;
    // The left button's place in the two-button alert.
    float m_okButtonX = 0;

    float lastCheckTime = 0;
    float waitTime = 0;
    Callback m_okFunc;
    Callback m_cancelFunc;
    bool m_isExitShow = false;
    // Another launcher already runs: this one does nothing and goes.
    bool m_standDown = false;
    LauncherState m_curState = LauncherState::WaitInit;
    int clickNum_Debug = 0;
};

} // namespace kt
