/*
 * Takes the program from its first frame to the game start with a state machine that Update steps
 * once a frame. A state does its piece of work and moves on, often to a waiting state that a
 * callback ends. The path runs through the configuration and its language file, the review flag,
 * the SDKs, the version check and the code module to GameStart. Callbacks hold a Ref to the
 * launcher and do nothing once it is gone. The steps share one progress bar and one alert; a file
 * or server that cannot be read stops the path at an alert whose button resumes it.
 */
#include "launcher/GameLauncher.h"

#include "core/Guarded.h"
#include "core/assets/FileUtils.h"
#include "core/config/AppConfig.h"
#include "core/config/ConfigFileParser.h"
#include "core/dev/DebugUtil.h"
#include "core/log/LoggerHelper.h"
#include "core/road/RoadReport.h"
#include "core/util/KeepSettings.h"
#include "core/util/Retry.h"
#include "core/web/WWWLoader.h"
#include "engine/Application.h"
#include "engine/Camera.h"
#include "engine/ComponentRegistry.h"
#include "engine/DeviceSettings.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISystem.h"
#include "launcher/GameLanguageInternal.h"
#include "launcher/GamePerformance.h"
#include "launcher/GameStart.h"
#include "launcher/LauncherSetting.h"
#include "launcher/LauncherSetup.h"
#include "launcher/StringRes.h"
#include "launcher/update/ObbDownloader.h"
#include "launcher/update/VersionUpdateWnd.h"
#include "net/HostUtil.h"
#include "net/NetSettings.h"
#include "platform/ADManager.h"
#include "platform/AnalyticsEvents.h"
#include "platform/AndroidBridge.h"
#include "platform/Facebook.h"
#include "platform/PlatformManager.h"
#include "ui/utils/WidgetEvents.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fmt/format.h>
#include <map>

namespace kt {

namespace {

using engine::GameObject;

// Texts of the alerts that keep start-up from waiting for ever; no configuration text exists
// for them (the first one is shown before there is any).
constexpr const char* kConfigUnreadable = "The game's settings could not be read.";
constexpr const char* kServerUnreachable = "The server could not be reached.";
constexpr const char* kRetry = "Retry";

// A static inside the function, so modules can be added during static initialisation, before this
// file's own globals would be ready.
std::map<std::string, std::shared_ptr<const ScriptLoad::GameCode>>& codeModules() {
    static std::map<std::string, std::shared_ptr<const ScriptLoad::GameCode>> modules;
    return modules;
}

using launch_config::detail::setting;

// Addresses are logged without their query, which may carry identifiers.
std::string withoutQuery(const std::string& url) {
    // Without a question mark find gives npos and the whole address is kept; "a/b?id=7" becomes
    // "a/b".
    return url.substr(0, url.find('?'));
}

// These channels get the extra tips line on the loading screen, see sdkInit.
bool isDastor(PlatformChannelType t) {
    return t == PlatformChannelType::Android_Dastor || t == PlatformChannelType::IOS_Dastor ||
           t == PlatformChannelType::Android_Dastor_YYB;
}

// The host of the developer check: a host name with an optional port, nothing else.
bool isPlainHost(const std::string& host) {
    // The refused characters could add a path, a query, a user name or white space to the address
    // built from the host. "name:8080" passes; "name/path" and "user@name" do not.
    return !host.empty() && host.find_first_of("/?#@ \t\r\n\\") == std::string::npos;
}

bool isLoopback(const std::string& host) {
    const std::string name = HostTable::hostOf("x://" + host);
    // Compared letter by letter, so any other spelling of the local machine counts as remote and
    // gets https.
    return name == "127.0.0.1" || name == "localhost" || name == "[::1]";
}

// A missing root, child or component gives an empty Ref rather than a failure, so a loading screen
// that lacks a part still works; users test get() before each use.
template <class T> engine::Ref<T> componentAt(GameObject* root, std::string_view path) {
    GameObject* go = root ? root->findChild(path) : nullptr;
    return engine::Ref<T>(go ? go->GetComponent<T>() : nullptr);
}

} // namespace

// Written without a default case, so a compiler that checks enum switches can point out a state
// added later. A value outside the enum gives "?".
std::string_view launcherStateName(LauncherState s) {
    switch (s) {
    case LauncherState::WaitInit:
        return "WaitInit";
    case LauncherState::EIdle:
        return "EIdle";
    case LauncherState::EDownLoadObb:
        return "EDownLoadObb";
    case LauncherState::EDownLoadObbIng:
        return "EDownLoadObbIng";
    case LauncherState::ECfgFileParser:
        return "ECfgFileParser";
    case LauncherState::EWaitCfgParser:
        return "EWaitCfgParser";
    case LauncherState::EWaitReviewCheck:
        return "EWaitReviewCheck";
    case LauncherState::EWaitBundleDownloadCheck:
        return "EWaitBundleDownloadCheck";
    case LauncherState::ESdkInit:
        return "ESdkInit";
    case LauncherState::EWaitSdk:
        return "EWaitSdk";
    case LauncherState::EObbFatch:
        return "EObbFatch";
    case LauncherState::EObbCheck:
        return "EObbCheck";
    case LauncherState::EObbLoad:
        return "EObbLoad";
    case LauncherState::ECheckVersion:
        return "ECheckVersion";
    case LauncherState::EVersionUpdate:
        return "EVersionUpdate";
    case LauncherState::ELoadAssembly:
        return "ELoadAssembly";
    case LauncherState::EWaitLoadAssembly:
        return "EWaitLoadAssembly";
    case LauncherState::EGameStart:
        return "EGameStart";
    case LauncherState::EGameRestart:
        return "EGameRestart";
    case LauncherState::ELauncherErr:
        return "ELauncherErr";
    case LauncherState::EGameRunning:
        return "EGameRunning";
    case LauncherState::EGameVersionUpdateInternal:
        return "EGameVersionUpdateInternal";
    }
    return "?";
}

void GameLauncher::runVersionCheck(std::function<void()> done) {
    // The update window runs the check on the launcher's object and reports the end once.
    GameLauncher* l = GameLauncher::Instance();
    // Without a launcher `done` is dropped and never called, so the caller must not count on an
    // end in that case.
    if (!l) {
        LoggerHelper::Error("version check: no launcher to run it on");
        return;
    }
    l->gameObject()->AddComponent<VersionUpdateWnd>()->onUpdateComplete = std::move(done);
}

void GameLauncher::addCodeModule(std::string name, std::shared_ptr<const GameCode> types) {
    // Adding a name again replaces the module for later look-ups; a launcher that already holds
    // the earlier one keeps it through its shared pointer.
    codeModules()[std::move(name)] = std::move(types);
}

// Start-up

void GameLauncher::_Awake() {
    // A later load of the start scene (the login scene of a restart) brings a launcher object of
    // its own; the running launcher lives on across scenes, so the newcomer stands down.
    if (GameLauncher* running = Instance(); running && running != this) {
        // _Start and Update test this flag, because the object may still receive its calls before
        // the destruction takes effect.
        m_standDown = true;
        engine::Object::Destroy(gameObject());
        return;
    }
    wirePlatformServices();
    m_pauseChanged = engine::Application::pauseChanged().connect(*this, [](bool paused) {
        // A phone may end a process in the background without a word, so nothing waits for the
        // save at exit.
        if (paused) {
            keepSettingsNow("the settings, as the application goes to the background");
        }
        FacebookHelper::instance().onPause(paused);
    });
}

void GameLauncher::_Start() {
    if (m_standDown) {
        return;
    }
    AppsFlyerUtils::log_first_launch();
    // Set only past the stand-down test, so Instance() goes on naming the running launcher when a
    // second object appears.
    s_instance = engine::Ref<GameLauncher>(this);
    engine::Object::DontDestroyOnLoad(gameObject());
    engine::DeviceSettings::setRunInBackground(false);
    engine::DeviceSettings::setSleepTimeout(engine::DeviceSettings::NEVER_SLEEP);
    // The log stays on: the host program set it up, and start-up failures must show in it.
    LoggerHelper::InfoF("launcher: starting, state {}", launcherStateName(m_curState));
    GameLanguageInternal::Instance().init();
    InitCompotents(true);
    // Has to follow InitCompotents, which puts the bar back to 0.
    addLoadPercent(0.01f);
    GamePerformance::Instance().setLevel(GamePerformance::firstLevel(), true);
    addLoadPercent(0.01f);
    // The bridge outlives scene changes like the launcher itself, so it is made only when there is
    // none yet.
    if (!AndroidBridge::instance()) {
        GameObject* bridge = GameObject::Create("AndroidBridge");
        engine::Object::DontDestroyOnLoad(bridge);
        bridge->AddComponent<AndroidBridge>();
    }
}

void GameLauncher::_OnDestroy() {
    // A newcomer that stood down is destroyed as well, and must not clear the reference to the
    // launcher that is still running.
    if (s_instance.get() == this) {
        s_instance.reset();
    }
}

// Loading screen

void GameLauncher::InitCompotents(bool needBlack) {
    // Without a loading screen the work goes on: each look-up below then gives nothing, and the
    // texts and percentages are simply not shown.
    GameObject* load = GameObject::Find("DefalutLoad");
    m_defaultLoad = engine::Ref<GameObject>(load);
    if (!load) {
        LoggerHelper::Error("launcher: the scene has no loading screen \"DefalutLoad\"");
    }
    const float s = static_cast<float>(engine::ui::Screen::width()) / static_cast<float>(engine::ui::Screen::height());
    const float c = engine::ui::UIRoot::clipRatio();
    float r = s;
    // A screen wider than the clip ratio is narrowed to it and centred. With s = 2.0 and c = 1.6
    // the camera takes 0.8 of the width and starts at 0.1, leaving a tenth free on each side. A
    // ratio of 0 or less means no clipping.
    if (c > 0 && c < s) {
        r = c;
        if (auto* camera = componentAt<engine::Camera>(load, "Camera").get()) {
            camera->rect = engine::Rect{(1 - c / s) / 2, 0, c / s, 1};
        }
    }
    if (GameObject* logo = load ? load->findChild("logotexture") : nullptr) {
        logo->SetActive(false);
    }
    GameLanguageInternal::Instance().init();
    // The scale is the usable ratio over the design ratio: 1.6 on a design of 2.0 gives 0.8, and
    // an equal ratio gives 1.
    const float k = r / (static_cast<float>(SCREEN_MANUAL_WIDTH) / static_cast<float>(SCREEN_MANUAL_HEIGHT));
    if (GameObject* par = load ? load->findChild("par") : nullptr) {
        par->transform()->setLocalScale({k, k, k});
    }
    // The version label stands in the screen's corner, outside "par": it is scaled and placed with
    // it, so that a narrower screen shows it whole.
    if (GameObject* version = load ? load->findChild("version") : nullptr) {
        engine::Transform* t = version->transform();
        // Dividing by the present scale keeps a second pass from shrinking the position again:
        // from scale 1 to k = 0.8 the position is multiplied by 0.8, and the next time by 0.8 /
        // 0.8 = 1. A scale of 0 or less counts as 1, which avoids a division by zero.
        const float was = t->localScale().x > 0.0f ? t->localScale().x : 1.0f;
        t->setLocalPosition(t->localPosition() * (k / was));
        t->setLocalScale({k, k, k});
    }

    m_loadLabel = componentAt<engine::ui::UILabel>(load, "par/parBg/LoadingTextLable");
    GameObject* tips = load ? load->findChildExact("par/parBg/CNTips") : nullptr;
    m_cnTips = engine::Ref<engine::ui::UILabel>(tips ? tips->GetComponent<engine::ui::UILabel>() : nullptr);
    m_loadSp = componentAt<engine::ui::UIProgressBar>(load, "par/parBg/parSp");
    m_loadSpLabel = componentAt<engine::ui::UILabel>(load, "par/parBg/parTf");
    GameObject* alert = load ? load->findChild("Alert") : nullptr;
    m_alert = engine::Ref<GameObject>(alert);
    m_okButton = componentAt<engine::ui::UIButton>(alert, "okBtn");
    m_okBtnLb = componentAt<engine::ui::UILabel>(alert, "okBtn/Label");
    m_cancelButton = componentAt<engine::ui::UIButton>(alert, "cancelBtn");
    m_cancelBtnLb = componentAt<engine::ui::UILabel>(alert, "cancelBtn/Label");
    m_alertInfo = componentAt<engine::ui::UILabel>(alert, "Label");
    m_versionLb = componentAt<engine::ui::UILabel>(load, "version");
    if (auto* ok = m_okButton.get()) {
        // Remembered because an alert with one button moves it to the middle, and the next one
        // with two has to put it back.
        m_okButtonX = ok->transform()->localPosition().x;
    }
    if (GameObject* bg = load ? load->findChild("par/parBg") : nullptr) {
        widget::onClick(bg, this, &GameLauncher::onClickBgForDebug);
    }

    // Comes after the look-ups above, since it writes to the bar and label they found.
    setLoadPercent(0);
    setLoadText("");
    if (alert) {
        alert->SetActive(false);
    }
    if (auto* v = m_versionLb.get()) {
        v->gameObject()->SetActive(false);
    }
    if (needBlack) {
        if (GameObject* black = load ? load->findChild("BlackSp") : nullptr) {
            black->SetActive(true);
        }
    }
    m_isExitShow = false;
    // Answers left from an earlier screen are dropped here without being called, unlike in
    // showAlertCore.
    m_okFunc = nullptr;
    m_cancelFunc = nullptr;
}

void GameLauncher::setLoadPercent(float percent) {
    if (auto* bar = m_loadSp.get()) {
        bar->setValue(percent);
    }
    if (auto* label = m_loadSpLabel.get()) {
        // The label shows what the bar reports, not the argument, so the two agree; without a bar
        // it shows 0%. The part after the point is cut off: 0.057 gives 5%. A value that is not
        // finite is shown as 0, because converting it to int is undefined.
        const float shown = getLoadPercent() * 100.0f;
        label->setText(fmt::format("{}%", std::isfinite(shown) ? static_cast<int>(shown) : 0));
    }
}

void GameLauncher::addLoadPercent(float addPercent) {
    // Only the top is limited, so a sum beyond 1 stays at 1. The sum is kept in the bar alone;
    // without one, nothing adds up.
    setLoadPercent(std::min(1.0f, getLoadPercent() + addPercent));
}

float GameLauncher::getLoadPercent() const {
    auto* bar = m_loadSp.get();
    return bar ? bar->value() : 0.0f;
}

void GameLauncher::setLoadText(const std::string& text) {
    if (auto* label = m_loadLabel.get()) {
        label->setText(text);
    }
    // An empty text clears the label and leaves no line in the log.
    if (!text.empty()) {
        LoggerHelper::InfoF("launcher: {}", text);
    }
}

void GameLauncher::setVersion(const std::string& ver) {
    if (auto* label = m_versionLb.get()) {
        label->setText("v:" + ver + (DebugUtil::isDebug() ? " Debug" : ""));
        label->gameObject()->SetActive(true);
    }
}

// Alerts

void GameLauncher::showAlert(const std::string& info, const std::string& okBtnTxt, const std::string& cancelBtnTxt,
                             Callback okFunc, Callback cancelFunc) {
    showAlertCore(info, okBtnTxt, cancelBtnTxt, std::move(okFunc), std::move(cancelFunc), false);
}

void GameLauncher::showAlertOneBtn(const std::string& info, const std::string& okBtnTxt,
                                   const std::string& cancelBtnTxt, Callback okFunc, Callback cancelFunc) {
    showAlertCore(info, okBtnTxt, cancelBtnTxt, std::move(okFunc), std::move(cancelFunc), true);
}

void GameLauncher::showAlertCore(const std::string& info, const std::string& okBtnTxt, const std::string& cancelBtnTxt,
                                 Callback okFunc, Callback cancelFunc, bool oneButton) {
    // The alert shown until now is answered as cancelled.
    if (m_cancelFunc) {
        // Moved out and cleared before the call, so that an answer which itself opens an alert
        // does not find the same function and call it again. This happens before the new texts are
        // set, so the new alert is the one left showing.
        Callback earlier = std::move(m_cancelFunc);
        m_cancelFunc = nullptr;
        guardedCall("launcher alert", earlier);
    }
    LoggerHelper::InfoF("launcher alert: {}", info);
    if (auto* l = m_alertInfo.get()) {
        l->setText(info);
    }
    if (auto* l = m_okBtnLb.get()) {
        l->setText(okBtnTxt);
    }
    if (auto* l = m_cancelBtnLb.get(); l && !oneButton) {
        l->setText(cancelBtnTxt);
    }
    // Stored only after the earlier alert has been answered, as that answer could have changed
    // both members.
    m_okFunc = std::move(okFunc);
    m_cancelFunc = std::move(cancelFunc);
    engine::Ref<GameLauncher> self(this);
    if (auto* ok = m_okButton.get()) {
        // The button keeps a Ref and not a bare pointer, so a click that comes after the launcher
        // is gone does nothing. Setting the handler replaces the previous alert's, so handlers do
        // not pile up.
        ok->onClick.set([self] {
            if (auto* l = self.get()) {
                l->onClickOk();
            }
        });
        engine::Vector3 p = ok->transform()->localPosition();
        // One button sits in the middle; two keep the left one at its place in the layout.
        p.x = oneButton ? 0.0f : m_okButtonX;
        ok->transform()->setLocalPosition(p);
    }
    if (auto* cancel = m_cancelButton.get()) {
        cancel->onClick.set([self] {
            if (auto* l = self.get()) {
                l->onClickCancel();
            }
        });
        // Set for both kinds of alert, because the previous one may have left the button hidden.
        cancel->gameObject()->SetActive(!oneButton);
    }
    if (auto* alert = m_alert.get()) {
        alert->SetActive(true);
    }
}

bool GameLauncher::isAlertShow() const {
    auto* alert = m_alert.get();
    return alert && alert->activeSelf();
}

void GameLauncher::onClickOk() {
    answerAlert(m_okFunc);
}

void GameLauncher::onClickCancel() {
    answerAlert(m_cancelFunc);
}

// `chosen` refers to m_okFunc or m_cancelFunc itself, so it has to be moved out before the two are
// cleared, or the answer would be lost with them.
void GameLauncher::answerAlert(Callback& chosen) {
    if (auto* alert = m_alert.get()) {
        // Hidden before the answer runs; done afterwards, it would hide an alert that the answer
        // has just opened.
        alert->SetActive(false);
    }
    // Both answers are forgotten before the chosen one runs: it may open the next alert.
    Callback answer = std::move(chosen);
    m_okFunc = nullptr;
    m_cancelFunc = nullptr;
    if (answer) {
        guardedCall("launcher alert", answer);
    }
}

void GameLauncher::showRetryAlert(const std::string& info, Callback retry) {
    RoadReport::stopped("the start", info);
    // One button: a quit button would quit if a later alert replaced this one.
    showAlertOneBtn(info, kRetry, "", std::move(retry), nullptr);
}

void GameLauncher::destroyLoadWnd() {
    // The object is taken before the references are dropped and destroyed last. From then on
    // setLoadPercent, setLoadText and the alerts find empty references and leave the screen alone.
    GameObject* load = m_defaultLoad.get();
    m_defaultLoad.reset();
    m_loadLabel.reset();
    m_cnTips.reset();
    m_loadSp.reset();
    m_loadSpLabel.reset();
    m_alert.reset();
    m_okButton.reset();
    m_okBtnLb.reset();
    m_cancelButton.reset();
    m_cancelBtnLb.reset();
    m_alertInfo.reset();
    m_versionLb.reset();
    if (load) {
        engine::Object::Destroy(load);
    }
    clickNum_Debug = 0;
}

void GameLauncher::DestoryUI() {
    if (GameObject* load = m_defaultLoad.get()) {
        engine::Object::DestroyImmediate(load);
    }
}

void GameLauncher::showExitGameTips() {
    // When exit() returns true the platform deals with leaving, and no alert is opened here.
    if (PlatformManager::Instance().curPlatformPtr()->exit()) {
        return;
    }
    engine::Ref<GameLauncher> self(this);
    showAlert(
        message(AppConfig::CONFIG_OF_EXIT_GAME_DIALOG_MESSAGE),
        message(AppConfig::CONFIG_OF_EXIT_GAME_DIALOG_BUTTON_OK),
        message(AppConfig::CONFIG_OF_EXIT_GAME_DIALOG_BUTTON_CANCEL),
        [self] {
            if (auto* l = self.get()) {
                l->m_isExitShow = false;
                // The state is read at the click, not when the alert opened: if the game has begun
                // to run in the meantime, the button only closes the alert.
                if (l->m_curState != LauncherState::EGameRunning) {
                    engine::Application::Quit();
                }
            }
        },
        [self] {
            if (auto* l = self.get()) {
                l->m_isExitShow = false;
            }
        });
    // Set after showAlert, because that call may answer an earlier exit alert as cancelled, which
    // clears the flag. While it is set, backKeyStep opens no second exit alert.
    m_isExitShow = true;
}

void GameLauncher::onClickBgForDebug() {
    ++clickNum_Debug;
    // Twenty clicks do nothing; the twenty-first sets the count back to 0 and asks for the debug
    // window.
    if (clickNum_Debug <= 20) {
        return;
    }
    clickNum_Debug = 0;
    engine::Ref<GameLauncher> self(this);
    DebugUtil::openDebugWnd([self](bool allowed) {
        GameLauncher* l = self.get();
        if (!allowed || !l) {
            return;
        }
        // Read once and carried into the button's answer, so that the button does what the
        // question on the screen said.
        const bool on = DebugUtil::isDebug();
        l->showAlert(
            on ? "close debug version?" : "open debug version?", "ok", "cancel",
            [on] {
                if (on) {
                    DebugUtil::closeDebugVersion();
                } else {
                    DebugUtil::openDebugVersion();
                }
                // The mode decides at start-up which configuration file is read, so the switch
                // takes hold with the next run.
                engine::Application::Quit();
            },
            nullptr);
    });
}

void GameLauncher::startVersionUpInternal() {
    // Only a running game can enter this state, and finishVersionUpInternal leads back from it
    // alone, so a stray call during start-up cannot disturb the path.
    if (m_curState == LauncherState::EGameRunning) {
        setState(LauncherState::EGameVersionUpdateInternal);
    }
}

void GameLauncher::finishVersionUpInternal() {
    if (m_curState == LauncherState::EGameVersionUpdateInternal) {
        setState(LauncherState::EGameRunning);
    }
}

// The frame step

void GameLauncher::setState(LauncherState s) {
    // Setting the current state again is neither logged nor reported.
    if (s == m_curState) {
        return;
    }
    m_curState = s;
    LoggerHelper::InfoF("launcher: state {} ({})", launcherStateName(s), static_cast<int32_t>(s));
    RoadReport::reached(fmt::format("at the launcher ({})", launcherStateName(s)));
}

void GameLauncher::Update() {
    // When the back key asks for it, the state's work is left out for this one frame.
    if (!m_standDown && backKeyStep()) {
        stepState();
    }
}

// The result tells Update whether the state may step in this frame. Without a key press it is
// true.
bool GameLauncher::backKeyStep() {
    if (!engine::Input::GetKeyDown(engine::KeyCode::Escape)) {
        return true;
    }
    const auto platform = engine::Application::platform();
    if (platform == engine::RuntimePlatform::IPhonePlayer || platform == engine::RuntimePlatform::WebGLPlayer ||
        m_isExitShow || m_curState == LauncherState::EGameRunning) {
        return false;
    }
    // Tested before the numeric comparison below, so that the download has its own exit question
    // whatever its place in the enum.
    if (m_curState == LauncherState::EDownLoadObbIng) {
        ObbDownloader::showExitGame();
        return false;
    }
    // Relies on the order of the enum: in the states before ESdkInit the key is swallowed, so a
    // new state has to be placed with this in mind.
    if (static_cast<int32_t>(m_curState) < static_cast<int32_t>(LauncherState::ESdkInit)) {
        return false;
    }
    showExitGameTips();
    // The alert does not hold up the start; the state's work goes on behind it.
    return true;
}

void GameLauncher::stepState() {
    // A state that starts something lasting first moves to its waiting state, so the next frame
    // does not start it again.
    switch (m_curState) {
    case LauncherState::WaitInit:
        waitTime += static_cast<float>(engine::Time::deltaTime());
        // Frame times are added up: at 0.03 s a frame the sum reaches 0.21 in the seventh frame.
        // Only then are the black cover and the first picture taken away.
        if (waitTime > 0.2f) {
            setState(LauncherState::EIdle);
            if (GameObject* load = m_defaultLoad.get()) {
                for (const char* name : {"BlackSp", "Texture"}) {
                    if (GameObject* go = load->findChildExact(name)) {
                        engine::Object::DestroyImmediate(go);
                    }
                }
            }
        }
        break;
    case LauncherState::EIdle:
        addLoadPercent(0.01f);
        setState(LauncherState::ECfgFileParser);
        break;
    case LauncherState::ECfgFileParser:
        // Set before the read begins. If the read ended within the call, setting it afterwards
        // would overwrite the state its callback had chosen.
        setState(LauncherState::EWaitCfgParser);
        startConfigRead();
        break;
    case LauncherState::EDownLoadObb:
        // With the file present the path goes on to the configuration; otherwise the loop of the
        // next state runs once a frame.
        setState(ObbDownloader::CheckObbExist() ? LauncherState::ECfgFileParser : LauncherState::EDownLoadObbIng);
        break;
    case LauncherState::EDownLoadObbIng:
        ObbDownloader::DownLoadLoop();
        break;
    case LauncherState::ESdkInit:
        sdkInit();
        break;
    case LauncherState::ECheckVersion:
        checkVersion();
        break;
    case LauncherState::ELoadAssembly:
        loadAssembly();
        break;
    case LauncherState::EGameStart:
        gameStart();
        break;
    default:
        // The other states wait for a callback.
        break;
    }
}

// Configuration

std::string GameLauncher::message(const char* key) const {
    // Reads from the files parsed so far, so a text can be counted on only after the language file
    // is in.
    return ConfigFileParser::Instance().getValue(AppConfig::SECTION_MESSAGE, key);
}

void GameLauncher::startConfigRead() {
    // Developer mode reads its own file, and only ever from the package.
    if (DebugUtil::isDebug()) {
        // The true lets a developer file that cannot be read give way to the normal configuration.
        loadConfigFile(FileUtils::getAppFilePath(AppConfig::DEBUG_CONFIG_FILE), true);
    } else {
        loadConfigFile(FileUtils::getConfigPath(), false);
    }
}

void GameLauncher::loadText(const std::string& url, TextDone onText, TextDone onError) {
    // One loader component serves the reads made here; later calls find it on the launcher's
    // object.
    WWWLoader* loader = gameObject()->GetOrAddComponent<WWWLoader>();
    engine::Ref<GameLauncher> self(this);
    loader->load(
        url,
        [self, onText](const std::shared_ptr<engine::WWW>& www) {
            // Copied out before dispose, which gives the request up. The request is disposed of
            // even when the launcher has gone in the meantime.
            std::string text = www->text();
            if (WWWLoader* l = WWWLoader::Instance()) {
                l->dispose(www->url());
            }
            if (auto* g = self.get()) {
                onText(*g, text);
            }
        },
        [self, onError](const std::string& error) {
            if (auto* g = self.get()) {
                // The callers log this text or show it as a cause, so an empty one is given a
                // word.
                onError(*g, error.empty() ? "time-out" : error);
            }
        },
        LOAD_WAIT_SECONDS);
}

void GameLauncher::loadConfigFile(const std::string& url, bool fallbackToMain) {
    loadText(
        url, [url](GameLauncher& g, const std::string& text) { g.onMainConfig(text, url); },
        [url, fallbackToMain](GameLauncher& g, const std::string& error) {
            if (fallbackToMain) {
                LoggerHelper::WarningF("launcher: {} could not be read ({}); the normal configuration is used", url,
                                       error);
                // Passing false here limits the fallback to one step: if the normal file fails
                // too, the alert follows.
                g.loadConfigFile(FileUtils::getConfigPath(), false);
                return;
            }
            LoggerHelper::ErrorF("launcher: the configuration {} could not be read ({})", url, error);
            g.showRetryAlert(kConfigUnreadable, [self = engine::Ref<GameLauncher>(&g)] {
                if (auto* l = self.get()) {
                    // Goes back to the state instead of the same address, so the next try chooses
                    // between the developer and the normal file anew. Until the click the launcher
                    // stays in EWaitCfgParser.
                    l->setState(LauncherState::ECfgFileParser);
                }
            });
        });
}

void GameLauncher::onMainConfig(const std::string& text, const std::string& url) {
    ConfigFileParser::Instance().parseWithFileContent(text, url);
    addLoadPercent(0.01f);
    // Must come before loadLanguageConfig: the main file may force a language, and the language
    // decides which file is read next.
    checkMutilLanguage();
    loadLanguageConfig(false);
}

void GameLauncher::loadLanguageConfig(bool english) {
    const std::string url = english ? FileUtils::getDefaultConfigExtPath() : FileUtils::getConfigExtPath();
    loadText(
        url, [url](GameLauncher& g, const std::string& text) { g.onLanguageConfig(text, url); },
        [url, english](GameLauncher& g, const std::string& error) {
            LoggerHelper::WarningF("launcher: {} could not be read ({})", url, error);
            // The order is the current language, then English, then the alert. Its button starts
            // with the current language again.
            if (!english) {
                g.loadLanguageConfig(true);
                return;
            }
            g.showRetryAlert(kConfigUnreadable, [self = engine::Ref<GameLauncher>(&g)] {
                if (auto* l = self.get()) {
                    l->loadLanguageConfig(false);
                }
            });
        });
}

void GameLauncher::onLanguageConfig(const std::string& text, const std::string& url) {
    ConfigFileParser::Instance().parseWithFileContent(text, url);
    addLoadPercent(0.01f);
    cfgFileParserComplete();
}

void GameLauncher::cfgFileParserComplete() {
    // Developer mode is the package's own setting: both files read so far are packaged ones.
    NetSettings::adoptPackagedDebugMode();
    // Has to be done before checkiOSReview, whose repeated tries ask HostUtilInternal for the next
    // host.
    HostUtilInternal::parserHost();
    // Asked a second time because the language file has been parsed since, and its values may bear
    // on the same settings.
    checkMutilLanguage();
    configureDebugCheck();
    // The empty address means that no try came before, so the first one uses the configured
    // address as it stands.
    checkiOSReview("");
}

void GameLauncher::checkMutilLanguage() {
    // Only the exact text "1" fixes the language; with any other value the saved or device
    // language stays.
    if (setting(AppConfig::CONFIG_OF_MUTIL_LANGUAGE_OFF) != "1") {
        return;
    }
    const std::string value = setting(AppConfig::CONFIG_OF_DEFAULT_LANGUAGE);
    if (value.empty()) {
        return;
    }
    int32_t lan = 0;
    auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), lan);
    // The whole text has to be a number: "3" gives 3, while "3a", " 3" and a number too large for
    // int32_t are logged and ignored. Whether the number names a known language is not tested
    // here.
    if (ec != std::errc() || end != value.data() + value.size()) {
        LoggerHelper::ErrorF("launcher: {} is not a language number: {}", AppConfig::CONFIG_OF_DEFAULT_LANGUAGE, value);
        return;
    }
    // This also saves the language, so it outlasts the run.
    GameLanguageInternal::Instance().forceSetLan(static_cast<ELanguage>(lan));
}

void GameLauncher::configureDebugCheck() {
    const std::string host = setting(AppConfig::CONFIG_OF_DEBUG_CHECK_HOST);
    DebugUtil::successWord = "ok";
    // Cleared first, so each early return below leaves no address for the check.
    DebugUtil::getidurl.clear();
    if (host.empty()) {
        return;
    }
    if (!isPlainHost(host)) {
        LoggerHelper::ErrorF("launcher: {} must be a host name (with a port at most): {}",
                             AppConfig::CONFIG_OF_DEBUG_CHECK_HOST, host);
        return;
    }
    // The answer unlocks developer mode, so it must come over TLS; only this machine itself is
    // trusted without it.
    DebugUtil::getidurl = (isLoopback(host) ? "http://" : "https://") + host + "/ip/show";
}

// Review check, content server, SDKs

void GameLauncher::checkiOSReview(const std::string& lastUrl) {
    setState(LauncherState::EWaitReviewCheck);
    const std::string url = setting(AppConfig::CONFIG_OF_REVIEW_FLAG_URL);
    if (url.empty()) {
        // With no address configured the flag keeps its value and the start goes straight on.
        bundleDownloadCheck();
        return;
    }
    using Review = Retry<std::string>;
    // The address of the last try: each try after it goes to the next host of the list.
    auto tried = std::make_shared<std::string>(lastUrl);
    engine::Ref<GameLauncher> self(this);
    // The first try uses the configured address, and each later one asks fetchUrl for the host
    // after the one just tried. Waiting between tries goes through DelayCall on the launcher, so
    // it does not block the frame.
    Review::run(
        RetryPolicy{REVIEW_ATTEMPTS, REVIEW_FIRST_BACKOFF_SECONDS, REVIEW_MAX_BACKOFF_SECONDS},
        [self](float seconds, std::function<void()> next) {
            if (auto* g = self.get()) {
                g->DelayCall(seconds, std::move(next));
            }
        },
        [self, url, tried](const Review::Try& attempt) {
            auto* g = self.get();
            if (!g) {
                return;
            }
            *tried = tried->empty() ? url : HostUtilInternal::fetchUrl(url, *tried);
            g->loadText(
                *tried, [attempt](GameLauncher&, const std::string& body) { attempt.done(body); },
                [attempt, at = *tried](GameLauncher&, const std::string& error) {
                    LoggerHelper::WarningF("launcher: review check {} failed ({}), try {} of {}", withoutQuery(at),
                                           error, attempt.number(), REVIEW_ATTEMPTS);
                    // Kept as a cause for the report, which showRetryAlert makes if the tries run
                    // out.
                    RoadReport::noteCause(withoutQuery(at) + ": " + error);
                    attempt.failed(error);
                });
        },
        [self, tried](RetryEnd<std::string> end) {
            auto* g = self.get();
            if (!g) {
                return;
            }
            if (!end) {
                // The last address goes along, so a retry carries on from the host after it
                // instead of beginning again with the first one.
                g->showRetryAlert(kServerUnreachable, [self, last = *tried] {
                    if (auto* l = self.get()) {
                        l->checkiOSReview(last);
                    }
                });
                return;
            }
            // The flag is only ever turned on here; an answer without it does not turn off one set
            // earlier.
            if (reviewFlagOf(*end.value)) {
                isIOSReview = true;
            }
            LoggerHelper::InfoF("launcher: review flag {}", isIOSReview ? "on" : "off");
            g->bundleDownloadCheck();
        });
}

void GameLauncher::bundleDownloadCheck() {
    // Filled in before the SDK and version steps, which come after it in the path.
    cdnUrl = setting(AppConfig::CONFIG_OF_DEFAULT_CDN_URL);
    setState(LauncherState::ESdkInit);
}

void GameLauncher::sdkInit() {
    // Comes before initSdk, because a channel may report its start within that call. Set
    // afterwards, it would overwrite ECheckVersion and the launcher would wait for good.
    setState(LauncherState::EWaitSdk);
    PlatformManager& platforms = PlatformManager::Instance();
    platforms.initPlatform();
    // A failed advertising start is logged and does not hold up the path, which depends only on
    // the channel's report.
    try {
        GoogleAdMob::initAdmob();
    } catch (const std::exception& e) {
        LoggerHelper::ErrorF("Google Admob init Failed. ({})", e.what());
    }
    engine::Ref<GameLauncher> self(this);
    try {
        platforms.initSdk([self] {
            if (auto* g = self.get()) {
                g->sdkInitComplete();
            }
        });
    } catch (const std::exception& e) {
        // The channel never reports its start; the launcher stays in EWaitSdk.
        LoggerHelper::Except(e, "launcher: the channel SDK did not start");
    }
    // Runs whether or not the channel has reported yet; an exception here is kept from ending the
    // step.
    guardedCall("Facebook start", [] { FacebookHelper::instance().initFB(nullptr); });
    if (isDastor(platforms.curPlatform().channelType)) {
        if (auto* tips = m_cnTips.get()) {
            tips->setText(message(AppConfig::CONFIG_OF_CN_TIPS_MSG));
            tips->gameObject()->SetActive(true);
        }
    }
}

void GameLauncher::sdkInitComplete() {
    addLoadPercent(0.01f);
    // The text comes from the configuration, which has been read in full by this state.
    setLoadText(message(AppConfig::VERSIONUP_MSG_DOWN_VERSION_FILE));
    setState(LauncherState::ECheckVersion);
}

void GameLauncher::checkVersion() {
    // Set first for the same reason as in sdkInit: a check that ends at once moves on to
    // ELoadAssembly, and that must not be overwritten.
    setState(LauncherState::EVersionUpdate);
    engine::Ref<GameLauncher> self(this);
    // The check is reached through LauncherServices, so the launcher does not depend on which
    // function was installed for it.
    Services<LauncherServices>::call("version check", &LauncherServices::checkVersion, [self] {
        if (auto* g = self.get()) {
            g->checkVersionComplete();
        }
    });
}

void GameLauncher::checkVersionComplete() {
    setState(LauncherState::ELoadAssembly);
    setLoadText(message(AppConfig::VERSIONUP_MSG_VERSIONUP_FINISH));
    addLoadPercent(0.01f);
}

// The game's code and the game start

void GameLauncher::loadAssembly() {
    addLoadPercent(0.01f);
    // Moves on before the look-up, so a missing module is logged once and gameStart then reports
    // that it cannot start.
    setState(LauncherState::EGameStart);
    auto it = codeModules().find(GAME_CODE_MODULE);
    if (it == codeModules().end()) {
        LoggerHelper::ErrorF("launcher: no code module {}", GAME_CODE_MODULE);
        return;
    }
    Assembly = it->second;
    ScriptLoad::setGameCode(Assembly);
}

void GameLauncher::gameStart() {
    addLoadPercent(0.01f);
    engine::Component* start = nullptr;
    // The module must exist and list GameStart, and the engine must know a component of that name;
    // if one of these is lacking, nothing is added.
    if (Assembly && Assembly->contains("GameStart") && engine::ComponentRegistry::has("GameStart")) {
        start = gameObject()->AddComponentByName("GameStart");
    } else {
        LoggerHelper::Error("launcher: the game's code has no GameStart; the game cannot start");
    }
    // Set before boot, so that code called from there already finds a running game, which
    // startVersionUpInternal asks for. It is set without a GameStart too, so this step is not
    // repeated in the next frame.
    setState(LauncherState::EGameRunning);
    // The game start takes over from here.
    if (auto* gs = dynamic_cast<GameStart*>(start)) {
        gs->boot();
    }
}

void GameLauncher::resetForTests() {
    s_instance.reset();
    cdnUrl.clear();
    isIOSReview = false;
    isBundleDownload = false;
    // Services are emptied first and the launcher's own hooks wired again after; the other way
    // round the hooks would be lost. Code modules added earlier stay.
    Services<LauncherServices>::reset();
    rewireLauncherHooks();
}

} // namespace kt
