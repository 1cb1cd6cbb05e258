#include "launcher/CoreWiring.h"

#include "battle/flow/lineup/EmBattleManager.h"
#include "core/AppServices.h"
#include "core/Global.h"
#include "core/assets/PathManager.h"
#include "core/dev/DebugGUIWnd.h"
#include "core/lang/GameLanguageManager.h"
#include "core/lang/LanguageManager.h"
#include "core/lang/TableLanguageWiring.h"
#include "core/log/LoggerHelper.h"
#include "core/sound/SoundManager.h"
#include "core/tables/GameProtoManager.h"
#include "core/tables/TableLoadServices.h"
#include "core/web/WWWLoader.h"
#include "defs/ResourceTypeDefine.h"
#include "engine/Animator.h"
#include "engine/Application.h"
#include "engine/Renderer.h"
#include "launcher/BattleWiring.h"
#include "launcher/GameHook.h"
#include "launcher/GameLauncher.h"
#include "launcher/GamePerformance.h"
#include "launcher/GameStart.h"
#include "net/NetHooks.h"
#include "net/NetWorkManager.h"
#include "platform/PlatformManager.h"
#include "platform/PlatformServices.h"
#include "platform/VoiceDevice.h"
#include "tables/FixedRows.h"
#include "tables/RowLookup.h"
#include "tables/TableRegistry.h"
#include "tables/activity.h"
#include "tables/language.h"
#include "tables/map_scene.h"
#include "tables/resource_model.h"
#include "tables/store_recharge.h"
#include "ui/effects/UIEffect.h"
#include "ui/effects/UIParticleEffectManager.h"
#include "ui/fly/FlyWordManager.h"
#include "ui/grid/GridRegistration.h"
#include "ui/root/UIManager.h"
#include "ui/widgets/WidgetRegistration.h"
#include "ui/windows/AsynPanelManager.h"
#include "ui/windows/DialogManager.h"
#include "ui/windows/LowerLayerHooks.h"
#include "ui/windows/PopWindowManager.h"
#include "ui/windows/UIServices.h"
#include "world/WorldServices.h"
#include "world/WorldWiring.h"
#include "world/action/ActionController.h"
#include "world/camera/CameraManager.h"
#include "world/effect/EffectManager.h"
#include "world/model/ModelCacheManager.h"
#include "world/model/UIModelShow.h"
#include "world/scene/SceneEffects.h"
#include "world/scene/SceneManager.h"

namespace kt {
namespace {

// What the application offers the features: they reach the game start, the launcher and the
// performance level only through these.
void installAppServices() {
    auto& app = Services<AppServices>::get();
    app.restartGame = [](bool kickedOut) {
        if (GameStart* gs = GameStart::Instance()) {
            gs->restartGame(kickedOut);
        }
    };
    app.exitGame = [](bool proactive) {
        if (GameStart* gs = GameStart::Instance()) {
            gs->exit(proactive);
        }
    };
    app.showRestartGameTips = [] {
        if (GameStart* gs = GameStart::Instance()) {
            gs->showRestartGameTips();
        }
    };
    app.isIOSReview = [] { return GameLauncher::isIOSReview; };
    app.destroyLoadWnd = [] {
        if (GameLauncher* l = GameLauncher::Instance()) {
            l->destroyLoadWnd();
        }
    };
    app.setPerformanceLevel = [](int32_t level) { GamePerformance::Instance().setLevel(level, false); };
    app.resetPerformance = [] { GamePerformance::Instance().reset(); };
}

// The transport's texts, its way back to the login and the channel its gate list depends on.
void installNetHooks() {
    auto& net = Services<NetHooks>::get();
    net.getLanStr = [](const std::string& key) { return Global::use<LanguageManager>().getLanStr(key); };
    net.restartGame = [](bool kickedOut) { restartGame(kickedOut); };
    net.platformChannel = [] { return static_cast<int32_t>(PlatformManager::Instance().curPlatform().channelType); };
}

// The placements of the rewarded-video table, in file order.
std::vector<AdInfoRow> adInfoRows() {
    std::vector<AdInfoRow> rows;
    Proto::AdInfo::Instance().ListItem([&rows](const Proto::AdInfoItem& r) {
        AdInfoRow row;
        row.id = r.id.str();
        row.AdId = r.AdId;
        row.PlatformId = r.PlatformId;
        row.ChannelId = r.ChannelId;
        row.PlacementId = r.PlacementId.str();
        row.MaxTimes = r.MaxTimes;
        row.CD = r.CD;
        row.Available = r.Available;
        row.RequestTiming.assign(r.RequestTiming.begin(), r.RequestTiming.end());
        row.RequestParams.assign(r.RequestParams.begin(), r.RequestParams.end());
        row.Desc = r.Desc.str();
        rows.push_back(std::move(row));
    });
    return rows;
}

// The daily meal times: the "time" column of activity row 3, one [hour, minute, second] each.
std::vector<std::vector<int32_t>> mealTimes() {
    std::vector<std::vector<int32_t>> times;
    const auto* row = Proto::fixed_rows::ACTIVITY_MEAL.find();
    if (!row) {
        return times;
    }
    for (const auto& entry : row->time) {
        if (!entry) {
            LoggerHelper::Error("meal times: an entry of activity_proto row 3 is no list; it is left out");
            continue;
        }
        times.emplace_back(entry->list.begin(), entry->list.end());
    }
    return times;
}

// What the channel layer asks of the application and the tables.
void installPlatformServices() {
    auto& p = PlatformHooks::get();
    p.restartGame = [](bool kickedOut) { restartGame(kickedOut); };
    // Quitting from a channel prompt is the player's own: the session says goodbye to the server.
    p.exitGame = [](bool proactive) {
        if (GameStart* gs = GameStart::Instance()) {
            gs->exit(proactive);
        } else {
            engine::Application::Quit();
        }
    };
    p.showTopDialog = [](const DialogArgs& args) { return Global::use<DialogManager>().ShowTopDialog(args); };
    p.showCommonDialog = [](const DialogArgs& args) { Global::use<DialogManager>().ShowCommonDialog(args); };
    p.showSystemTips = [](const std::string& text) { Global::use<FlyWordManager>().showSystemTips(text); };
    p.showTipsOfKey = [](const std::string& key) { Global::use<FlyWordManager>().showSystemTipsWithLanguageKey(key); };
    p.languageText = [](const std::string& key) { return Global::use<LanguageManager>().getLanStr(key); };
    p.isArabic = [] { return GameLanguageManager::Instance().isArabic(); };
    p.showRestartGameTips = [] { Services<AppServices>::call("restart question", &AppServices::showRestartGameTips); };
    p.isIOSReview = [] { return Services<AppServices>::callOr("review build", &AppServices::isIOSReview, false); };
    p.localizationWord = [](const std::string& key) -> std::optional<std::string> {
        const auto* row = Proto::findRow<Proto::localization>(key, Proto::mayLack);
        if (!row) {
            return std::nullopt;
        }
        return row->word.str();
    };
    p.adInfoRows = [] { return adInfoRows(); };
    p.mealTimes = [] { return mealTimes(); };
}

// The scene the sound and the world read, and the package's version code as the game start read it.
void installSceneServices() {
    Services<SoundServices>::get().sceneId = [] {
        return Global::get<SceneManager>() ? Global::get<SceneManager>()->SceneId() : 0;
    };
    World::WorldHooks::get().androidVersionCode = [] { return engine::Application::versionCode(); };
}

// The performance level caps interface particles, scales effects, and has the scene re-apply its
// fog and ambient light when it changes in play.
void installPerformanceServices() {
    auto& effects = Services<UIEffectHooks>::get();
    effects.restrictParticles = [](engine::GameObject* effect) {
        GamePerformance::Instance().restrictParticles(effect);
    };
    effects.setParticleScale = &UIParticleEffectManager::scaleParticles;
    GamePerformance::Instance().OnPerformanceChangeCall = [] {
        if (auto scene = Global::get<SceneManager>()) {
            scene->onPerformanceChange();
        }
    };
}

} // namespace

void wireLauncherCoreServices() {
    installTableLanguageServices();
}

void wireCoreServices() {
    static bool wired = false;
    if (wired) {
        return;
    }
    wired = true;

    Proto::installTables();
    DebugGUIWnd::registerType();
    // Layouts may name the framework's own behaviours; copies keep them.
    registerWidgetComponents();
    registerGridComponents();
    registerUIEffectComponents();
    // Model templates and animation controllers name the 3D layer's components and state behaviours.
    engine::Animator::registerType();
    engine::registerRendererTypes();
    ActionActor::registerType();

    // The language service answers the tables' language and the configuration's Arabic shaping.
    wireLauncherCoreServices();
    Services<LanguageServices>::get().findWord = [](std::string_view key) -> std::optional<std::string_view> {
        const auto* row = Proto::findRow<Proto::localization>(key, Proto::mayLack);
        if (!row) {
            return std::nullopt;
        }
        return row->word;
    };

    Services<SoundServices>::get().mapMusic = [](const std::string& mapId) -> std::optional<std::string> {
        const auto* row = Proto::findRow<Proto::map_proto>(mapId, Proto::mayLack);
        if (!row) {
            return std::nullopt;
        }
        return row->music;
    };

    Services<ResourceTypeServices>::get().resIcon = [](int32_t type) -> std::optional<std::string> {
        const auto* row = Proto::findRow<Proto::res_type_proto>(type, Proto::mayLack);
        if (!row) {
            return std::nullopt;
        }
        return row->smallicon;
    };

    GameHook::setFiller<PathManager>();
    GameHook::setFiller<SoundManager>();
    GameHook::setFiller<GameProtoManager>();
    GameHook::setFiller<PopWindowManager>();
    GameHook::setFiller<AsynPanelManager>();
    GameHook::setFiller<FlyWordManager>();
    GameHook::setFiller<UIParticleEffectManager>();
    GameHook::setFiller<UIManager>();
    GameHook::setFiller<DialogManager>();
    GameHook::setFiller<NetWorkManager>();
    GameHook::setFiller<LanguageManager>();
    // The model cache outlives restarts: a restart's set-up keeps the one it started.
    GameHook::setFiller(GlobalField::modelCacheMgr, [] { Global::use<ModelCacheManager>(); });
    GameHook::setFiller<ModelViewManager>();
    // The headless client records voice with the stand-in recogniser.
    StandInVoiceDevice::install();
    // The model cache parks its models under the game-start node once, at the first start.
    GameStart::addStartStep([](bool restart) {
        if (!restart) {
            Global::use<ModelCacheManager>().start();
        }
    });
    // Scenes, effects and cameras; the camera manager is made anew by every start, and finds the
    // interface camera once the interface root is in.
    World::installWorldWiring();
    wireBattleFlow();
    GameHook::setFiller<EmBattleManager>();
    GameHook::setFiller<SceneManager>();
    GameHook::setFiller<EffectManager>();
    GameHook::setFiller<CameraManager>();
    GameHook::setFiller<SceneEffectManager>();
    GameStart::addStartStep([](bool) {
        if (engine::GameObject::Find(CameraManager::UI_ROOT_CAMERA_PATH)) {
            Global::use<CameraManager>().start();
        }
    });
    GameHook::setTableReset([] {
        if (Global::get<GameProtoManager>()) {
            Global::get<GameProtoManager>()->doDestory();
        }
    });

    // The table loader and the network layer show dialogs and close windows through the framework.
    installLowerLayerHooks();
    installCoreUIServices();
    Services<UIFactories>::get().gameStart = []() -> KetravoBehaviour* { return GameStart::Instance(); };

    installCoreTableLoading();
    Services<TableLoadServices>::get().restartGame = [] { restartGame(false); };
    installAppServices();
    installNetHooks();
    installPlatformServices();
    installSceneServices();
    // Both reach whichever loader and floating-text service are current when they are called.
    WWWLoader::installLinkWebServices();
    installFlyWordServices();
    installPerformanceServices();
}

} // namespace kt
