#include "launcher/CoreWiring.h"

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
#include "launcher/GameHook.h"
#include "launcher/GameStart.h"
#include "net/NetWorkManager.h"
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
#include "world/action/ActionController.h"
#include "world/model/ModelCacheManager.h"

namespace kt {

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

    LanguageManager::setWordLookup([](std::string_view key) -> std::optional<std::string_view> {
        const auto* row = Proto::localization::Instance().Find(key);
        if (!row) {
            return std::nullopt;
        }
        return row->word;
    });

    SoundManager::Services sound;
    sound.mapMusic = [](const std::string& mapId) -> std::optional<std::string> {
        const auto* row = Proto::map_proto::Instance().Find(std::string_view(mapId));
        if (!row) {
            return std::nullopt;
        }
        return row->music;
    };
    SoundManager::setServices(std::move(sound));

    ResourceTypeDefine::setResIconLookup([](int32_t type) -> std::optional<std::string> {
        const auto* row = Proto::res_type_proto::Instance().Find(static_cast<int64_t>(type));
        if (!row) {
            return std::nullopt;
        }
        return row->smallicon;
    });

    GameHook::setFiller("pathMgr", [] { Global::pathMgr = PathManager::Instance(); });
    GameHook::setFiller("soundMgr", [] { Global::soundMgr = SoundManager::Instance(); });
    GameHook::setFiller("gameProtoMgr", [] { Global::gameProtoMgr = GameProtoManager::Instance(); });
    GameHook::setFiller("popWndMgr", [] { Global::popWndMgr = PopWindowManager::Instance(); });
    GameHook::setFiller("asynpanelMgr", [] { Global::asynpanelMgr = AsynPanelManager::Instance(); });
    GameHook::setFiller("flyWordMgr", [] { Global::flyWordMgr = FlyWordManager::Instance(); });
    GameHook::setFiller("uiEffectMgr", [] { Global::uiEffectMgr = UIParticleEffectManager::Instance(); });
    GameHook::setFiller("uiMgr", [] { Global::uiMgr = UIManager::Instance(); });
    GameHook::setFiller("dialogMgr", [] { Global::dialogMgr = DialogManager::Instance(); });
    GameHook::setFiller("netWorkMgr", [] { Global::netWorkMgr = NetWorkManager::Instance(); });
    GameHook::setFiller("languageMgr", [] { Global::languageMgr = LanguageManager::Instance(); });
    GameHook::setFiller("modelCacheMgr", [] { Global::modelCacheMgr = ModelCacheManager::Instance(); });
    // The model cache parks its models under the game-start node once, at the first start.
    GameStart::addStartStep([](bool restart) {
        if (!restart) {
            ModelCacheManager::Instance()->start();
        }
    });
    GameHook::setTableReset([] {
        if (Global::gameProtoMgr) {
            Global::gameProtoMgr->doDestory();
        }
    });

    // The table loader and the network layer show dialogs and close windows through the framework.
    installLowerLayerHooks();
    UIServices::factories().gameStart = []() -> KetravoBehaviour* { return GameStart::Instance(); };

    TableLoadServices::Hooks hooks;
    hooks.restartGame = [] {
        if (GameStart* gs = GameStart::Instance()) {
            gs->restartGame(false);
        }
    };
    TableLoadServices::setHooks(std::move(hooks));
}

} // namespace kt
