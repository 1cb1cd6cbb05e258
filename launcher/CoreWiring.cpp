#include "launcher/CoreWiring.h"

#include "battle/flow/lineup/EmBattleManager.h"
#include "core/AppServices.h"
#include "core/Global.h"
#include "core/assets/PathManager.h"
#include "core/dev/DebugGUIWnd.h"
#include "core/lang/LanguageManager.h"
#include "core/sound/SoundManager.h"
#include "core/tables/GameProtoManager.h"
#include "core/tables/TableLoadServices.h"
#include "defs/ResourceTypeDefine.h"
#include "engine/Animator.h"
#include "engine/Renderer.h"
#include "launcher/BattleWiring.h"
#include "launcher/GameHook.h"
#include "launcher/GameLauncher.h"
#include "launcher/GamePerformance.h"
#include "launcher/GameStart.h"
#include "net/NetWorkManager.h"
#include "platform/VoiceDevice.h"
#include "tables/TableRegistry.h"
#include "tables/language.h"
#include "tables/map_scene.h"
#include "tables/resource_model.h"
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

} // namespace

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

    Services<LanguageServices>::get().findWord = [](std::string_view key) -> std::optional<std::string_view> {
        const auto* row = Proto::localization::Instance().Find(key);
        if (!row) {
            return std::nullopt;
        }
        return row->word;
    };

    Services<SoundServices>::get().mapMusic = [](const std::string& mapId) -> std::optional<std::string> {
        const auto* row = Proto::map_proto::Instance().Find(std::string_view(mapId));
        if (!row) {
            return std::nullopt;
        }
        return row->music;
    };

    Services<ResourceTypeServices>::get().resIcon = [](int32_t type) -> std::optional<std::string> {
        const auto* row = Proto::res_type_proto::Instance().Find(static_cast<int64_t>(type));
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
    GameHook::setFiller<ModelCacheManager>();
    GameHook::setFiller<ModelViewManager>();
    // The headless client records voice with the stand-in recogniser.
    StandInVoiceDevice::install();
    // The model cache parks its models under the game-start node once, at the first start.
    GameStart::addStartStep([](bool restart) {
        if (!restart) {
            ModelCacheManager::Instance()->start();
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
            cameraManager().start();
        }
    });
    GameHook::setTableReset([] {
        if (Global::gameProtoMgr) {
            Global::gameProtoMgr->doDestory();
        }
    });

    // The table loader and the network layer show dialogs and close windows through the framework.
    installLowerLayerHooks();
    Services<UIFactories>::get().gameStart = []() -> KetravoBehaviour* { return GameStart::Instance(); };

    Services<TableLoadServices>::get().restartGame = [] { restartGame(false); };
    installAppServices();
}

} // namespace kt
