/*
 * Brings the launcher up: it registers the component types, fills the hook tables that core code
 * calls through, and then loads the start scene or, failing that, creates a bare launcher object.
 * startLauncher runs these steps in order, so the type names and hooks are in place before a scene
 * is requested. Both the registration and the platform wiring are guarded by a flag and do their
 * work once per process. The hooks are mostly small lambdas that look up the platform, bridge or
 * manager when they are called, not when they are installed.
 */
#include "launcher/LauncherSetup.h"

#include "core/ServiceCatalog.h"
#include "core/lang/GameLanguageManager.h"
#include "core/log/LoggerHelper.h"
#include "core/util/UtilsGame.h"
#include "engine/Camera.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/SceneLoader.h"
#include "engine/ui/UIRegistration.h"
#include "launcher/CoreWiring.h"
#include "launcher/GameLanguageInternal.h"
#include "launcher/GameLauncher.h"
#include "launcher/GameStart.h"
#include "launcher/OptionalHooks.h"
#include "net/HostUtil.h"
#include "platform/AndroidBridge.h"
#include "platform/ElvaChat.h"
#include "platform/Notifications.h"
#include "platform/PlatformBaseManager.h"
#include "platform/PlatformManager.h"
#include "ui/widgets/WidgetRegistration.h"

#include <memory>

namespace kt {

namespace {
// Holds the same text as GameStart::LOGIN_SCENE, which a restart loads; the two are separate
// constants, so a renamed scene needs both changed.
constexpr const char* kStartScene = "StartScene";
} // namespace

// Later calls return at once, because the static flag is set before the first registration. It is
// a plain bool without a lock, so calls must not overlap on different threads.
void registerLauncherComponents() {
    static bool done = false;
    if (done) {
        return;
    }
    done = true;
    engine::ui::registerComponents();
    registerWidgetComponents();
    engine::Camera::registerTypes();
    engine::ComponentRegistry::registerType<GameLauncher>("GameLauncher");
    engine::ComponentRegistry::registerType<GameStart>("GameStart");
    // The name in the game code is the one GameStart is registered under just above and returns
    // from typeName(); keep the three equal when renaming.
    GameLauncher::addCodeModule(GameLauncher::GAME_CODE_MODULE,
                                std::make_shared<const ScriptLoad::GameCode>(ScriptLoad::GameCode{"GameStart"}));
}

namespace {

// Set by wirePlatformServices and not cleared here. It also tells rewireLauncherHooks whether
// there was a first wiring to repeat.
bool platformWired = false;
// The owner of the hooks installed here, whenever they are put in again.
constexpr const char* kPlatformWiring = "the platform wiring";

// Shared by the first wiring and the rewiring, so a launcher hook added here is put in by both.
void fillLauncherHooks(LauncherServices& launcher) {
    launcher.checkVersion = [](std::function<void()> done) { GameLauncher::runVersionCheck(std::move(done)); };
}

} // namespace

// Puts back the LauncherServices hooks only, under the same owner name as the first time; the
// language, device id, start and link hooks are left as they are. Before wirePlatformServices has
// run it does nothing.
void rewireLauncherHooks() {
    if (platformWired) {
        const ServiceCatalog::OwnerScope scope(kPlatformWiring);
        fillLauncherHooks(Services<LauncherServices>::get());
    }
}

void wirePlatformServices() {
    if (platformWired) {
        return;
    }
    platformWired = true;
    declareOptionalHooks();
    // Lives until the function returns, so every hook assigned below falls within this owner's
    // scope, while declareOptionalHooks has already run outside it.
    const ServiceCatalog::OwnerScope scope(kPlatformWiring);

    auto& lan = Services<GameLanguageServices>::get();
    lan.iso3Language = [] { return AndroidBridge::activity().defaultLocaleISO3(); };
    lan.launcherLanguageInit = [] { GameLanguageInternal::Instance().init(); };

    // The device id is built from the engine's own id or the activity's install id: the client
    // reads no hardware identifiers (telephony id, secure settings id), which would follow the
    // person across installs. Both sources answer none, as a call the device refuses does.
    auto& ids = Services<DeviceIdSources>::get();
    ids.telephonyDeviceId = []() -> std::optional<std::string> { return std::nullopt; };
    ids.androidId = []() -> std::optional<std::string> { return std::nullopt; };
    ids.activityUUID = []() -> std::optional<std::string> {
        // An empty result from the bridge is passed on as no id; otherwise the answer is converted
        // to a native string first.
        auto answer = AndroidBridge::tryCall("getUUID");
        if (!answer) {
            return std::nullopt;
        }
        return nativeString(*answer);
    };

    fillLauncherHooks(Services<LauncherServices>::get());

    auto& start = Services<GameStartServices>::get();
    // With no platform object the && stops at the null pointer and the answer is false; exitgame
    // below likewise does nothing then.
    start.exitgameHook = [] {
        auto* pf = PlatformBaseManager::Instance().PF();
        return pf && pf->exitgame_hook();
    };
    start.exitgame = [] {
        if (auto* pf = PlatformBaseManager::Instance().PF()) {
            pf->exitgame();
        }
    };
    start.applicationPauseHook = [](bool paused) { NotificationManager::Instance().ApplicationPauseHook(paused); };
    start.applicationExitHook = [] { NotificationManager::Instance().ApplicationExitHook(); };
    start.customerServiceLogout = [] { ElvaChatManager::logout(); };

    auto& links = Services<UtilsGame::StoreLinkServices>::get();
    // A call the activity cannot serve throws, and the links open the browser instead.
    links.openFacebookIntent = [](const std::string& pageUrl, const std::string& pageId) {
        AndroidBridge::call("OpenFacebookIntent", pageUrl, pageId);
    };
    links.openMarketActivity = [] { AndroidBridge::call("OpenMarket"); };
    // The market-link request moves to the next host of the launcher's host list after a failure.
    links.fetchUrl = [](const std::string& service, const std::string& lastUsed) {
        return HostUtilInternal::fetchUrl(service, lastUsed);
    };
    links.isGooglePlayChannel = [] {
        return PlatformManager::Instance().curPlatform().channelType == PlatformChannelType::Android_GooglePlay;
    };
}

void startLauncher() {
    registerLauncherComponents();
    wirePlatformServices();
    wireLauncherCoreServices();
    // Without the scene there is no load to wait for, so the launcher object is created right here
    // and the function ends.
    if (!engine::SceneLoader::sceneExists(kStartScene)) {
        LoggerHelper::WarningF("start: no scene {}; the launcher starts without a loading screen", kStartScene);
        engine::GameObject::Create("GameLauncher")->AddComponent<GameLauncher>();
        return;
    }
    auto op = engine::SceneLoader::LoadSceneAsync(kStartScene, engine::LoadSceneMode::Single);
    // The callback handles a failed load as well: it logs the error and carries on to the check
    // below, which then supplies the launcher the scene could not.
    op->setCompleted([](engine::AsyncOperation& done) {
        if (!done.succeeded()) {
            LoggerHelper::ErrorF("start: the scene {} could not be loaded; the launcher starts without it",
                                 kStartScene);
        }
        // Creates a launcher only if neither the instance nor an object of that name exists. A
        // scene that brought its own "GameLauncher" object therefore gets no second one, even if
        // Instance() is still null at this point.
        if (!GameLauncher::Instance() && !engine::GameObject::Find("GameLauncher")) {
            engine::GameObject::Create("GameLauncher")->AddComponent<GameLauncher>();
        }
    });
}

} // namespace kt
