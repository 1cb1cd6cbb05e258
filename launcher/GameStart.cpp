/*
 * Carries the game from the launcher to the login, and through quitting and restarting. boot reads
 * the installed manifest and preloads two index files; then StartGame sets up the managers,
 * loadInterface fetches the interface prefabs, onInterfaceLoaded runs the start steps and loads
 * the tables, and showLoginWnd asks for the server list. A restart tears the old interface and
 * services down and re-enters at runInGameUpdate, which leads back to StartGame. Each stage starts
 * the next from a callback, so callbacks hold a weak-style reference and check it, because the
 * object may be gone by then.
 */
#include "launcher/GameStart.h"

#include "core/Global.h"
#include "core/SchedulerManager.h"
#include "core/assets/AssetManager.h"
#include "core/assets/FileUtils.h"
#include "core/assets/PathManager.h"
#include "core/assets/ResourceManager.h"
#include "core/assets/ShaderManager.h"
#include "core/config/AppConfig.h"
#include "core/config/ConfigFileParser.h"
#include "core/lang/LanguageManager.h"
#include "core/log/LoggerHelper.h"
#include "core/road/RoadReport.h"
#include "core/sound/SoundManager.h"
#include "core/tables/GameProtoManager.h"
#include "core/web/WWWLoader.h"
#include "defs/WndNameDefine.h"
#include "engine/Application.h"
#include "engine/Asset.h"
#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/Input.h"
#include "engine/Instantiate.h"
#include "engine/SceneLoader.h"
#include "launcher/ClientWiring.h"
#include "launcher/GameHook.h"
#include "launcher/GameLauncher.h"
#include "launcher/update/VersionManager.h"
#include "launcher/update/VersionUpdateWnd.h"
#include "net/HostUtil.h"
#include "net/HttpClientManager.h"
#include "net/NetWorkManager.h"
#include "net/ServerGateMgr.h"
#include "platform/ADManager.h"
#include "platform/AnalyticsEvents.h"
#include "platform/AndroidBridge.h"
#include "platform/ChannelSetup.h"
#include "protocol/login_request_info.h"
#include "protocol/role_client_state.h"
#include "ui/windows/DialogManager.h"
#include "ui/windows/PopWindowManager.h"
#include "world/model/ModelCacheManager.h"

#include <filesystem>
#include <vector>

namespace kt {
namespace {
// A local static is built at first use, so a step can be added while other files' statics are
// still being initialised.
std::vector<GameStart::StartStep>& startSteps() {
    static std::vector<GameStart::StartStep> steps;
    return steps;
}
} // namespace

// Steps run in the order they were added, and again on every restart, so a step has to bear being
// run more than once.
void GameStart::addStartStep(StartStep step) {
    startSteps().push_back(std::move(step));
}

void GameStart::_Awake() {
    wireClient();
    s_instance = engine::Ref<GameStart>(this);
    engine::Object::DontDestroyOnLoad(gameObject());
    // The web loader and the asset manager live on this object across every restart; the asset
    // manager puts itself and the resource index in the registry.
    Global::install(gameObject()->GetOrAddComponent<WWWLoader>());
    gameObject()->GetOrAddComponent<AssetManager>();
    // The rewarded-video service lives on this object as well, so that it stands before the first
    // join of the game (which initialises it) and survives every restart.
    gameObject()->GetOrAddComponent<ADManager>();
    // The package's version code, read once: the effects' play speed, the social and push
    // services and the game services are offered by build.
    engine::Application::setVersionCode(AndroidBridge::activity().packageVersionCode());
    m_pauseChanged =
        engine::Application::pauseChanged().connect(*this, [this](bool paused) { OnApplicationPause(paused); });
}

// The shared reference is cleared only if it still points here; another instance that has taken it
// over keeps it.
void GameStart::_OnDestroy() {
    if (s_instance.get() == this) {
        s_instance.reset();
    }
}

void GameStart::appsflyer_log_once(const std::string& eventName) {
    AppsFlyerUtilsExt::log_once(eventName);
}

void GameStart::appsflyer_log_repeate(const std::string& eventName) {
    AppsFlyerUtilsExt::log_repeate(eventName);
}

namespace {
// The wait given to each preload. Running out counts as a failure, and the empty error that comes
// with it is logged as "time-out".
constexpr float PRELOAD_SECONDS = 10.0f;
std::string settingValue(const char* key) {
    return ConfigFileParser::Instance().getValue(AppConfig::SECTION_SETTING, key);
}
std::string messageValue(const char* key) {
    return ConfigFileParser::Instance().getValue(AppConfig::SECTION_MESSAGE, key);
}
} // namespace

// A manifest that is missing, larger than 64 MiB or unparsable is logged, and the parser is
// installed all the same. The resource manager thus gets the result of this read and does not keep
// an earlier manifest.
void GameStart::readInstalledManifest() {
    const std::string path = FileUtils::getSaveFilePath() + "files.xml";
    auto parser = std::make_shared<Version::FileXmlParser>();
    auto bytes = engine::readWholeFile(path, uint64_t(64) << 20);
    if (!bytes) {
        LoggerHelper::Error("Parse Files.xml Error:" + bytes.error().message);
    } else if (Status s = parser->parseFile(*bytes); !s) {
        LoggerHelper::Error("Parse Files.xml Error:" + s.error().message);
    }
    smallversion = parser->smallVersion();
    fileXmlParser = parser;
    ResourceManager::Instance()->setNewestManifest(parser);
}

// The resource manager gets functions for the address and the small version, not values, so the
// address that StartGame sets later reaches it too. They are installed before preload, which asks
// the manager for a load address.
void GameStart::boot() {
    // The channel's manager lives on the bridge object, where its SDK's messages arrive.
    attachChannelManagers(AndroidBridge::instance() ? AndroidBridge::instance()->gameObject() : nullptr);
    cdnUrl = GameLauncher::getCDNUrl();
    HostUtil::parserHost();
    const auto& rm = ResourceManager::Instance();
    rm->setCdnUrl([] { return GameStart::getCDNUrl(); });
    rm->setSmallVersion([] { return VersionManager::Instance().getNewSmallVersionStr(); });
    rm->setRoutineHost(this);
    readInstalledManifest();
    preload();
}

// Starts two independent loads, the bundle index and the inner file list. Whichever finishes last,
// well or badly, starts the game through preloadDone, so neither can hold up the start for longer
// than its own wait.
void GameStart::preload() {
    WWWLoader* loader = WWWLoader::Instance();
    m_preloaded = 0;
    engine::Ref<GameStart> self(this);
    const std::string saved = FileUtils::getSaveFilePath() + ResourceManager::metaFileName;
    // A copy in the save folder wins over the manager's load address. With the error code, a
    // failing file check counts as "no copy" instead of throwing.
    std::error_code ec;
    const std::string metaUrl = std::filesystem::is_regular_file(saved, ec)
                                    ? saved
                                    : ResourceManager::Instance()->getResourceLoadUrl(ResourceManager::metaFileName);
    auto load = [&](const std::string& url, std::function<void(const std::vector<uint8_t>&)> use) {
        loader->load(
            url,
            [self, use](const std::shared_ptr<engine::WWW>& www) {
                // The body is copied out before the loader disposes of the request that holds it.
                std::vector<uint8_t> body = www->bytes();
                if (WWWLoader* l = WWWLoader::Instance()) {
                    l->dispose(www->url());
                }
                // The data is put to use before the load is counted, because the second count
                // starts the game, which needs the index. Content that cannot be parsed is logged
                // and still counted as loaded.
                use(body);
                if (auto* g = self.get()) {
                    g->preloadDone(true);
                }
            },
            [self, url](const std::string& error) {
                // A package without bundles serves its resources loose: the index stays empty.
                LoggerHelper::InfoF("game start: {} not loaded ({}); resources are read from the folder",
                                    engine::redactUrl(url), error.empty() ? "time-out" : error);
                if (auto* g = self.get()) {
                    g->preloadDone(false);
                }
            },
            PRELOAD_SECONDS);
    };
    load(metaUrl, [](const std::vector<uint8_t>& b) {
        if (Status s = ResourceManager::Instance()->initMetaOfResource(b); !s) {
            LoggerHelper::Error("game start: bundle.xml: " + s.error().message);
        }
    });
    load(FileUtils::getAppFilePath(ResourceManager::innerFileName), [](const std::vector<uint8_t>& b) {
        if (Status s = ResourceManager::Instance()->initInnerFiles(b); !s) {
            LoggerHelper::Error("game start: files.xml: " + s.error().message);
        }
    });
}

// The bar moves for a success, while the count goes up for failures too. With one file loaded and
// one missing, the bar gains 0.01, the count reaches 2 and the game starts.
void GameStart::preloadDone(bool ok) {
    if (ok) {
        if (GameLauncher* l = GameLauncher::Instance()) {
            l->addLoadPercent(0.01f);
        }
    }
    if (++m_preloaded == 2) {
        StartGame(false);
    }
}

// The common end of every restart. With updates switched off it goes to StartGame after a short
// pause; otherwise the update window runs first and its completion does the same.
void GameStart::runInGameUpdate() {
    if (!AppConfig::IS_NEED_UPDATE) {
        engine::Ref<GameStart> self(this);
        Invoke0(0.1, [self] {
            if (auto* g = self.get()) {
                g->StartGame(true);
            }
        });
        return;
    }
    GameLauncher* l = GameLauncher::Instance();
    // Only a launcher in the running state is moved to the internal update state. While it is
    // there, Update ignores the Escape key, so no exit prompt opens over the update.
    if (l && l->state() == LauncherState::EGameRunning) {
        l->startVersionUpInternal();
    }
    engine::Ref<GameStart> self(this);
    gameObject()->AddComponent<VersionUpdateWnd>()->onUpdateComplete = [self] {
        if (GameLauncher* gl = GameLauncher::Instance(); gl && gl->isVersionUpInternal()) {
            gl->finishVersionUpInternal();
        }
        // The update may have replaced the installed files, so the manifest is read again before
        // the game starts on them.
        readInstalledManifest();
        if (auto* g = self.get()) {
            g->Invoke0(0.1, [self] {
                if (auto* g2 = self.get()) {
                    g2->StartGame(true);
                }
            });
        }
    };
}

// Runs a function once after a delay. The coroutine's first pass returns the wait and its second
// runs the function; the mutable flag tells them apart. StopAllCoroutines in restartGame drops
// calls that are still waiting.
void GameStart::Invoke0(double seconds, std::function<void()> fn) {
    bool waited = false;
    StartCoroutine([waited, seconds, fn]() mutable {
        if (!waited) {
            waited = true;
            return engine::Yield::waitSeconds(seconds);
        }
        fn();
        return engine::Yield::done();
    });
}

// Runs for the first start and for each restart; the flag keeps the entry event to the first.
// GetOrAddComponent makes new scheduler and HTTP components on a restart, because
// onLoginSceneLoaded has destroyed the old ones.
void GameStart::StartGame(bool restart) {
    if (!restart) {
        appsflyer_log_once("app_entergame");
    }
    Global::install(gameObject()->GetOrAddComponent<SchedulerManager>())->start();
    Global::install(gameObject()->GetOrAddComponent<HttpClientManager>());
    GameHook::initMgr();
    if (GameLauncher* l = GameLauncher::Instance()) {
        l->addLoadPercent(0.01f);
        l->setLoadText(messageValue(AppConfig::CONFIG_OF_LOADING_GAME_MSG));
    }
    Global::gameState = GameState::LOADING;
    // From here the address in the configuration replaces the one boot took from the launcher, and
    // the launcher is given the same value.
    cdnUrl = settingValue(AppConfig::CONFIG_OF_DEFAULT_CDN_URL);
    GameLauncher::setCDNUrl(cdnUrl);
    FontManager::Instance().InitFonts();
    ShaderManager::Instance().InitShaders();
    ++m_startCount;
    LoggerHelper::InfoF("game {}: {} managers set up", restart ? "restarted" : "started",
                        Global::m_managerList ? Global::m_managerList->size() : 0);
    loadInterface(restart);
}

// The order of the names is a contract with onInterfaceLoaded, which picks objects by position: 0
// root, 1 loading, 2 blur, 3 black, 4 to 6 the titles. A new name belongs at the end, or those
// positions have to change as well.
void GameStart::loadInterface(bool restart) {
    // The interface root, the loading, blur and black layers, the window title and the buy titles.
    std::vector<std::string> names = {PathManager::getUIPrefabPath("UIRoot")};
    for (std::string_view wnd : {WndNameDefine::LOADING_WND, WndNameDefine::BLUR_WND, WndNameDefine::BLACK_WND}) {
        std::vector<std::string> paths =
            Global::get<PathManager>() ? Global::get<PathManager>()->getWndPrefabPath(wnd) : std::vector<std::string>();
        // A window without a path still takes its place with an empty name, so the later positions
        // do not shift.
        names.push_back(paths.empty() ? std::string() : paths.front());
    }
    for (const char* name : {"Base/BaseWndTitleNode", "BuyTitle", "BuyTitleTwo"}) {
        names.push_back(PathManager::getUIPrefabPath(name));
    }
    GameLauncher* l = GameLauncher::Instance();
    // The bar's value is taken once, because progress is reported as a share of what was left at
    // this moment.
    const float bar = l ? l->getLoadPercent() : 0.0f;
    AssetManager* assets = AssetManager::Instance();
    if (!assets) {
        LoggerHelper::Error("game start: no asset manager for the interface root");
        // Goes on with an empty list, so the start steps and the tables still get their turn
        // without an interface root.
        onInterfaceLoaded(restart, {});
        return;
    }
    engine::Ref<GameStart> self(this);
    assets->getResources(
        names,
        [self, restart](const std::vector<AssetObject>& objects) {
            if (auto* g = self.get()) {
                g->onInterfaceLoaded(restart, objects);
            }
        },
        [bar](float p) {
            if (GameLauncher* gl = GameLauncher::Instance()) {
                // This stage may use a fifth of the remaining bar: from 0.5, full progress gives
                // 0.5 + 1 x 0.2 x 0.5 = 0.6.
                gl->setLoadPercent(bar + p * 0.2f * (1.0f - bar));
            }
        },
        false);
}

void GameStart::onInterfaceLoaded(bool restart, const std::vector<AssetObject>& objects) {
    // Gives null for a position past the end, an object that did not load or one that is not a
    // game object, so callers need a single check.
    auto at = [&objects](size_t i) -> engine::GameObject* {
        return i < objects.size() ? dynamic_cast<engine::GameObject*>(objects[i].get()) : nullptr;
    };
    if (engine::GameObject* tpl = at(0)) {
        if (engine::GameObject* root = engine::Instantiate(tpl)) {
            // onLoginSceneLoaded finds the root by this name. As the root outlives scene changes,
            // a restart has to destroy it by hand.
            root->setName("UIRoot");
            engine::Object::DontDestroyOnLoad(root);
        }
    } else {
        LoggerHelper::Error("game start: the interface root could not be loaded");
    }
    GameHook::start(restart);
    for (auto& step : startSteps()) {
        // A step that throws a standard exception is logged and the remaining steps still run.
        try {
            step(restart);
        } catch (const std::exception& e) {
            LoggerHelper::Except(e, "start-up step");
        }
    }
    if (Global::get<PopWindowManager>()) {
        if (engine::GameObject* blur = at(2)) {
            Global::get<PopWindowManager>()->createBlurLayer(blur);
        }
        if (engine::GameObject* black = at(3)) {
            Global::get<PopWindowManager>()->createBlackLayer(black);
        }
        Global::get<PopWindowManager>()->createBaseWndGos(at(4), at(5), at(6));
    }
    GameLauncher* l = GameLauncher::Instance();
    const float bar = l ? l->getLoadPercent() : 0.0f;
    if (l) {
        l->setLoadText(messageValue(AppConfig::CONFIG_OF_INIT_DATA_MSG));
    }
    if (!Global::get<GameProtoManager>()) {
        return;
    }
    engine::Ref<GameStart> self(this);
    // The login opens from the completion callback, since its texts come from the language manager
    // and the tables have to be in place first.
    Global::get<GameProtoManager>()->initAllTables(
        [self] {
            LoggerHelper::InfoF("configuration tables loaded: {}",
                                Global::get<GameProtoManager>() ? Global::get<GameProtoManager>()->tableCount() : 0);
            if (auto* g = self.get()) {
                g->showLoginWnd();
            }
        },
        [bar](float p) {
            if (GameLauncher* gl = GameLauncher::Instance()) {
                // The tables take half of what is left: from 0.6, full progress gives 0.6 + 0.4 x
                // 0.5 = 0.8. The remainder is for the server list.
                gl->setLoadPercent(bar + (1.0f - bar) * p * 0.5f);
            }
        });
}

// Escape, which is also the back key on Android, asks to leave the game. It is ignored in the
// browser and during an internal update.
void GameStart::Update() {
    if (!engine::Input::GetKeyDown(engine::KeyCode::Escape) ||
        engine::Application::platform() == engine::RuntimePlatform::WebGLPlayer) {
        return;
    }
    if (GameLauncher* l = GameLauncher::Instance(); l && l->isVersionUpInternal()) {
        return;
    }
    const bool topOpen =
        Global::get<PopWindowManager>() && Global::get<PopWindowManager>()->isOpen(WndNameDefine::TOP_DIALOG);
    // The flag alone does not block the prompt: if it is still set but the top dialog has gone,
    // the next press shows the prompt again.
    if (!m_isExitShow || !topOpen) {
        showExitGameTips();
    }
}

// Builds the two-button prompt shared by leaving and restarting. Closing it counts as the
// right-hand answer, so a dismissed prompt does not quit or restart.
void GameStart::topDialogForExit(std::function<void()> left, std::function<void()> right) {
    DialogArgs args;
    // The language texts need the tables. Until those are complete, the wording comes from the
    // configuration file's messages.
    const bool tables = Global::get<GameProtoManager>() && Global::get<GameProtoManager>()->isInitComplete() &&
                        Global::get<LanguageManager>();
    if (tables) {
        args.info = Global::get<LanguageManager>()->getLanStr("Common_exit_game");
        args.btnLeftstr = Global::get<LanguageManager>()->getLanStr("Common_exit_game_yes");
        args.btnRightstr = Global::get<LanguageManager>()->getLanStr("Common_exit_game_no");
    } else {
        args.info = messageValue("CONFIG_OF_EXIT_GAME_DIALOG_MESSAGE");
        args.btnLeftstr = messageValue("CONFIG_OF_EXIT_GAME_DIALOG_BUTTON_OK");
        args.btnRightstr = messageValue("CONFIG_OF_EXIT_GAME_DIALOG_BUTTON_CANCEL");
    }
    args.btnLeftFunc = [left](MessageResult) { left(); };
    args.btnRightFunc = [right](MessageResult) { right(); };
    args.closeFunc = [right](MessageResult) { right(); };
    if (!Global::get<DialogManager>() || !Global::get<DialogManager>()->ShowTopDialog(args)) {
        LoggerHelper::Warning("game start: the exit prompt cannot be shown");
    }
}

// Three answers are tried in turn: the publisher's own exit, the window for an unbound account,
// then the game's prompt. The first two end the request when they return true; false is the
// fallback for both.
void GameStart::showExitGameTips() {
    if (Services<GameStartServices>::callOr("publisher exit", &GameStartServices::exitgameHook, false)) {
        return;
    }
    if (Services<GameStartServices>::callOr("account binding", &GameStartServices::unboundGooglePlayAccount, false)) {
        if (Global::get<PopWindowManager>()) {
            Global::get<PopWindowManager>()->open(WndNameDefine::LOGOUT_ACCOUNT_INFO_WND, {});
        }
        return;
    }
    m_isExitShow = true;
    engine::Ref<GameStart> self(this);
    topDialogForExit(
        [self] {
            if (auto* g = self.get()) {
                // Marks the exit as the player's own choice before quitting, because
                // gameQuitOrRestart reads the mark to decide whether to tell the server.
                g->m_isExitProactive = true;
                g->m_isExitShow = false;
            }
            // Stands outside the check, so the application quits even if this object has gone in
            // the meantime.
            engine::Application::Quit();
        },
        [self] {
            if (auto* g = self.get()) {
                g->m_isExitShow = false;
            }
        });
}

void GameStart::showRestartGameTips() {
    engine::Ref<GameStart> self(this);
    topDialogForExit(
        [self] {
            if (auto* g = self.get()) {
                g->restartGame(false);
            }
        },
        [] {});
}

void GameStart::exit(bool isProactive) {
    m_isExitProactive = isProactive;
    engine::Application::Quit();
}

// The clean-up shared by quitting and restarting. The server and the publisher hear of an exit
// only when the player chose it and was not kicked out.
void GameStart::gameQuitOrRestart(bool kickedOut) {
    if (!kickedOut && m_isExitProactive && Global::get<NetWorkManager>()) {
        Global::get<NetWorkManager>()->SendMsg(qz_net::user_exit_c2s(), false, true);
        if (Services<GameStartServices>::has(&GameStartServices::exitgame)) {
            Services<GameStartServices>::call("publisher exit", &GameStartServices::exitgame);
        }
    }
    // Clearing comes after the exit message, which still needs the network manager's connection.
    if (Global::get<NetWorkManager>()) {
        Global::get<NetWorkManager>()->clear();
    }
    Services<GameStartServices>::call("notifications", &GameStartServices::applicationExitHook);
    Global::gameState = GameState::STOP;
}

void GameStart::OnApplicationQuit() {
    if (Global::get<ModelCacheManager>()) {
        Global::get<ModelCacheManager>()->onQuit();
    }
    // The state has to be read before gameQuitOrRestart, which sets it to STOP; after that the
    // logout would be skipped.
    if (Global::gameState == GameState::GAMING) {
        Services<GameStartServices>::call("customer service", &GameStartServices::customerServiceLogout);
    }
    gameQuitOrRestart(false);
}

// Pauses outside play are ignored. On return, the server is told after one second, and the state
// is checked again because play may have ended during the wait.
void GameStart::OnApplicationPause(bool paused) {
    if (Global::gameState != GameState::GAMING) {
        return;
    }
    Services<GameStartServices>::call("notifications", &GameStartServices::applicationPauseHook, paused);
    if (!paused) {
        Invoke0(1.0, [] {
            if (Global::gameState == GameState::GAMING && Global::get<NetWorkManager>()) {
                Global::get<NetWorkManager>()->SendMsg(qz_net::client_goto_foreground_c2s(), false, true);
            }
        });
    }
}

// Asks for the server list and keeps the bar moving meanwhile. The login itself follows in
// onLoadServerSuccess, once the gates have been checked.
void GameStart::showLoginWnd() {
    appsflyer_log_once("app_show_login");
    if (Global::get<SoundManager>()) {
        Global::get<SoundManager>()->playSceneSound("yewai.mp3", true);
    }
    if (GameLauncher* l = GameLauncher::Instance()) {
        l->addLoadPercent(0.01f);
        l->setLoadText(
            Global::get<LanguageManager>() ? Global::get<LanguageManager>()->getLanStr("Common_Load_ServerList") : "");
    }
    engine::Ref<GameStart> self(this);
    Services<GameStartServices>::call(
        "server list", &GameStartServices::startLoadServer,
        [self] {
            if (auto* g = self.get()) {
                g->onLoadServerSuccess();
            }
        },
        [self] {
            if (auto* g = self.get()) {
                g->onLoadServerError();
            }
        });
    m_isLoadServer = true;
    m_isLoadPause = false;
    startLoadProgress();
    Global::gameState = GameState::LOGIN;
    LoggerHelper::Info("game start: the login begins");
}

// Adds 0.01 to the bar each second while the list is awaited; the first pass only waits. If the
// wait ends after 3.5 seconds, the ticks at 1, 2 and 3 add 0.03 and the fourth finds
// m_isLoadServer false and stops.
void GameStart::startLoadProgress() {
    bool first = true;
    engine::Ref<GameStart> self(this);
    StartCoroutine([self, first]() mutable {
        auto* g = self.get();
        if (!g) {
            return engine::Yield::done();
        }
        if (!first) {
            if (!g->m_isLoadServer) {
                return engine::Yield::done();
            }
            if (!g->m_isLoadPause) {
                if (GameLauncher* l = GameLauncher::Instance()) {
                    l->addLoadPercent(0.01f);
                }
            }
        }
        first = false;
        return engine::Yield::waitSeconds(1.0);
    });
}

void GameStart::onLoadServerSuccess() {
    engine::Ref<GameStart> self(this);
    Services<GameStartServices>::call("server gates", &GameStartServices::checkServerGates, [self] {
        auto* g = self.get();
        if (!g) {
            return;
        }
        // Cleared here and not when the list arrives, so the bar keeps moving through the gate
        // check as well.
        g->m_isLoadServer = false;
        if (GameLauncher* l = GameLauncher::Instance()) {
            l->setLoadPercent(1.0f);
            l->setLoadText(Global::get<LanguageManager>()
                               ? Global::get<LanguageManager>()->getLanStr("Common_notice_text_00015")
                               : "");
        }
        Services<GameStartServices>::call("login", &GameStartServices::autoLogin);
    });
}

void GameStart::onLoadServerError() {
    m_isLoadServer = false;
    m_isLoadPause = true;
    // The road stands at the retry dialog; the server list's own reason was noted with the failure.
    RoadReport::stopped("the login", "the server list could not be loaded");
    DialogArgs args;
    auto lan = [](const char* key) {
        // Without a language manager the key itself is shown, so the dialog still has text and
        // buttons.
        return Global::get<LanguageManager>() ? Global::get<LanguageManager>()->getLanStr(key) : std::string(key);
    };
    args.info = lan("ServerListGetError");
    args.btnLeftstr = lan("ServerListReqErrorExit");
    args.btnRightstr = lan("ServerListReqRetry");
    engine::Ref<GameStart> self(this);
    args.btnLeftFunc = [self](MessageResult) {
        if (auto* g = self.get()) {
            // Leaving from this dialog is not marked as the player's exit, so gameQuitOrRestart
            // sends no exit message.
            g->m_isExitProactive = false;
        }
        engine::Application::Quit();
    };
    // Serves both the right button and closing the dialog, so leaving takes the left button. The
    // five-second pause spaces out repeated requests.
    auto retry = [self](MessageResult) {
        if (auto* g = self.get()) {
            g->Invoke0(5.0, [self] {
                if (auto* g2 = self.get()) {
                    g2->m_isLoadServer = true;
                    g2->m_isLoadPause = false;
                    Services<GameStartServices>::call("server list", &GameStartServices::startLoadLoop);
                }
            });
        }
    };
    args.btnRightFunc = retry;
    args.closeFunc = retry;
    if (Global::get<DialogManager>()) {
        Global::get<DialogManager>()->ShowTopDialog(args);
    }
}

// Shuts the running game down in order: log out, tell the server if needed, hide the windows, stop
// the timers, then change the scene. onLoginSceneLoaded does the rest once the scene is there.
void GameStart::restartGame(bool kickedOut) {
    // Further requests are dropped until onLoginSceneLoaded clears the flag, so two teardowns
    // cannot overlap.
    if (m_restarting) {
        return;
    }
    m_restarting = true;
    LoggerHelper::InfoF("restarting the game{}", kickedOut ? " (kicked out)" : "");
    Services<GameStartServices>::call("customer service", &GameStartServices::customerServiceLogout);
    gameQuitOrRestart(kickedOut);
    if (Global::get<PopWindowManager>()) {
        Global::get<PopWindowManager>()->hideAll();
    }
    if (auto* s = Global::get<SchedulerManager>()) {
        s->stop();
    }
    // Ends delayed calls and the progress loop of the old run. It has to come before the coroutine
    // below, which it would otherwise stop too.
    StopAllCoroutines();
    engine::Ref<GameStart> self(this);
    if (GameLauncher::Instance() && engine::SceneLoader::sceneExists(LOGIN_SCENE)) {
        // The login scene carries the launcher's loading screen, which shows the new start.
        auto op = engine::SceneLoader::LoadSceneAsync(LOGIN_SCENE, engine::LoadSceneMode::Single);
        op->setCompleted([self](engine::AsyncOperation& done) {
            // A failed load is logged and the restart goes on; stopping here would leave
            // m_restarting set and block later restarts.
            if (!done.succeeded()) {
                LoggerHelper::ErrorF("restart: the scene {} could not be loaded; the game starts without its loading "
                                     "screen",
                                     LOGIN_SCENE);
            }
            if (auto* g = self.get()) {
                g->onLoginSceneLoaded();
            }
        });
        return;
    }
    // Without the launcher there is no loading screen to show: a bare scene stands for the login
    // scene, in place on the next frame.
    engine::Engine::instance().replaceScenes("Login", 1);
    bool waited = false;
    StartCoroutine([self, waited]() mutable -> engine::Yield {
        if (!waited) {
            waited = true;
            return engine::Yield::nextFrame();
        }
        if (auto* g = self.get()) {
            g->onLoginSceneLoaded();
        }
        return engine::Yield::done();
    });
}

// Removes what is left of the old run, then starts anew. The launcher binds its loading screen
// first, so the progress added below shows on the screen of the new scene.
void GameStart::onLoginSceneLoaded() {
    LoggerHelper::Debug("-----restartGame SCENE_ID_LOGIN ");
    GameLauncher* launcher = GameLauncher::Instance();
    if (launcher) {
        launcher->InitCompotents(false);
    }
    if (auto* s = Global::get<SchedulerManager>()) {
        // Immediately, so that the new start makes a fresh scheduler instead of reusing it.
        engine::Object::DestroyImmediate(s);
    }
    // Empties the registry entry of the destroyed component, so that nothing is found there until
    // StartGame installs a new one.
    Global::slot<SchedulerManager>().reset();
    if (auto* h = Global::get<HttpClientManager>()) {
        engine::Object::DestroyImmediate(h);
    }
    Global::slot<HttpClientManager>().reset();
    // The old interface goes now: the new start makes its own root, which the managers must find
    // by name instead of this one.
    for (int i = 0; i < MAX_UI_ROOTS; ++i) {
        // Immediate destruction lets the next search find a further root and not the same one
        // again. MAX_UI_ROOTS bounds the loop if roots keep turning up.
        engine::GameObject* root = engine::GameObject::Find("UIRoot");
        if (!root) {
            break;
        }
        engine::Object::DestroyImmediate(root);
    }
    if (launcher) {
        launcher->addLoadPercent(0.01f);
    }
    GameHook::doClean();
    // Comes after the old interface and the managers' clean-up, since assets that are still
    // referenced count as used.
    engine::AssetStore::UnloadUnusedAssets();
    // Fetched again, because the pointer taken before the clean-up may no longer be valid.
    if ((launcher = GameLauncher::Instance())) {
        launcher->addLoadPercent(0.01f);
    }
    // Cleared before the update begins, so a new restart request is accepted from here on.
    m_restarting = false;
    runInGameUpdate();
}

} // namespace kt
