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
#include "features/chat/BroadCastManager.h"
#include "features/chat/ChatManager.h"
#include "features/chat/ChatMiniPanel.h"
#include "features/chat/ChatWnd.h"
#include "features/chat/VoiceChatInput.h"
#include "features/city/BuildingManager.h"
#include "features/city/CitySetup.h"
#include "features/city/SlgEffectManager.h"
#include "features/city/alchemy/AlchemyManager.h"
#include "features/city/alchemy/AttrAddManager.h"
#include "features/city/map/AreaUnlockManager.h"
#include "features/city/map/CityMapServices.h"
#include "features/city/queues/ConstructQueueManager.h"
#include "features/city_queues/BuildingResManager.h"
#include "features/city_queues/CityQueueSetup.h"
#include "features/equipment/EquipSetup.h"
#include "features/guide/GuideManager.h"
#include "features/guide/GuideSetup.h"
#include "features/hero_window/RoleManager.h"
#include "features/heroes/HeroAdvanceManager.h"
#include "features/heroes/HeroInfoManager.h"
#include "features/heroes/HeroSetup.h"
#include "features/heroes/SkillManager.h"
#include "features/items/CheckOtherManager.h"
#include "features/items/ItemHooksForEarlierFeatures.h"
#include "features/items/ItemManager.h"
#include "features/items/ItemPanelSetup.h"
#include "features/login/LoadingManager.h"
#include "features/login/LoginSetup.h"
#include "features/login/ServerDataTimeManager.h"
#include "features/lord/BuyIconManager.h"
#include "features/lord/ChangeRoleFrameManager.h"
#include "features/lord/CollegeManager.h"
#include "features/lord/CreateRoleManager.h"
#include "features/lord/LibraryManager.h"
#include "features/lord/LordSetup.h"
#include "features/mainui/CommonBoxRewardWnd.h"
#include "features/mainui/MainUIServices.h"
#include "features/mainui/MainUISetup.h"
#include "features/mainui/UICenterManager.h"
#include "features/mounts/MountsSetup.h"
#include "features/mounts/RideManager.h"
#include "features/player/FunctionOpenManager.h"
#include "features/player/MainCharManager.h"
#include "features/player/MainLordManager.h"
#include "features/player/PlayerSetup.h"
#include "features/recruiting/NewBarManager.h"
#include "features/recruiting/NewBarRoleCell.h"
#include "features/recruiting/NewBarServices.h"
#include "features/recruiting/RecruitingSetup.h"
#include "features/world_map/WorldManager.h"
#include "launcher/BattleWiring.h"
#include "launcher/GameHook.h"
#include "launcher/GameStart.h"
#include "launcher/HeroRebornWiring.h"
#include "launcher/LineupWiring.h"
#include "launcher/LoginWiring.h"
#include "launcher/SettingsWiring.h"
#include "launcher/TipsWiring.h"
#include "launcher/WorldMapWiring.h"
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
    // The features' managers and what they install into the layers below.
    GameHook::setFiller<LoadingManager>();
    GameHook::setFiller<ServerDataTimeManager>();
    GameHook::setFiller<MainCharManager>();
    GameHook::setFiller<MainLordManager>();
    GameHook::setFiller<FunctionOpenManager>();
    wireSettings();
    GameHook::setFiller<ItemManager>();
    installItemHooksForEarlierFeatures();
    GameHook::setFiller<CheckOtherManager>();
    GameHook::setFiller<UICenterManager>();
    installItemPopupWindows();
    GameStart::addStartStep([](bool) { registerTaskObtainWnd(); });
    GameHook::setFiller<GuideManager>();
    GameHook::setFiller<ChatManager>();
    // The headless client records voice with the stand-in recogniser; the start node carries the
    // one voice input.
    StandInVoiceDevice::install();
    GameHook::setFiller(GlobalField::voiceChatInput, [] {
        if (GameStart* start = GameStart::Instance()) {
            Global::install(start->gameObject()->GetOrAddComponent<VoiceChatInput>());
        }
    });
    GameHook::setFiller<BroadCastManager>();
    GameStart::addStartStep([](bool) { installChatWindows(); });
    GameHook::setFiller<HeroInfoManager>();
    GameHook::setFiller<SkillManager>();
    GameHook::setFiller<RoleManager>();
    GameHook::setFiller<HeroAdvanceManager>();
    installHeroServices();
    installHeroWindowServices();
    installEquipWindows();
    GameStart::addStartStep([](bool) { registerEquipWindows(); });
    GameHook::setFiller<NewBarManager>();
    GameHook::setFiller<RideManager>();
    installRecruitingServices();
    // The advance window's list shows the tavern's head cell, which comes after the heroes.
    auto& heads = HeroHeadCellHooks::get();
    heads.attach = [](engine::GameObject& go, std::function<void(const World::BaseDataPtr&)> onClick) {
        auto* cell = go.GetOrAddComponent<NewBarRoleCell>();
        cell->p_isshowLevel = true;
        cell->p_isshowTag = true;
        cell->onClick = std::move(onClick);
    };
    heads.setData = [](engine::GameObject& go, const World::BaseDataPtr& hero) {
        if (auto* cell = go.GetComponent<NewBarRoleCell>(); cell && hero) {
            cell->SetData(hero);
        }
    };
    heads.setSelect = [](engine::GameObject& go, bool selected) {
        if (auto* cell = go.GetComponent<NewBarRoleCell>()) {
            cell->setSelect(selected);
        }
    };
    heads.setBottomPos = [](engine::GameObject& go, int32_t x, int32_t y) {
        if (auto* cell = go.GetComponent<NewBarRoleCell>()) {
            cell->SetBottomPos(x, y);
        }
    };
    installMountServices();
    wireHeroReborn();
    GameHook::setFiller<CreateRoleManager>();
    GameHook::setFiller<BuyIconManager>();
    GameHook::setFiller<ChangeRoleFrameManager>();
    GameHook::setFiller<CollegeManager>();
    GameHook::setFiller<LibraryManager>();
    installLordServices();
    GameHook::setFiller<SlgEffectManager>();
    GameHook::setFiller<BuildingManager>();
    GameHook::setFiller<ConstructQueueManager>();
    GameHook::setFiller<AreaUnlockManager>();
    GameHook::setFiller<AttrAddManager>();
    GameHook::setFiller<AlchemyManager>();
    installCityServices();
    installAlchemyServices();
    installAttrAddServices();
    // The construct queues' poll runs from every game start, also after a restart.
    GameStart::addStartStep([](bool) { constructQueueManager().start(); });
    GameHook::setFiller<BuildingResManager>();
    // The queue and resource windows, with each start's window manager.
    GameStart::addStartStep([](bool) { registerCityQueueWindows(); });
    wireTipsAndTranslation();
    wireLoginRoad();
    installLoginServices();
    installPlayerServices();
    installMainUIServices();
    installBoxRewardWindows();
    installChatMiniPanelHooks();
    installItemPanelWindows();
    installGuideServices();
    // After the tutorial's: the city adds its touch handler to the main screen's.
    installCityMapServices();
    // After the city map's: resource buildings collect on a tap.
    installCityQueueServices();
    GameStart::addStartStep([](bool) { createLoadingOverlay(); });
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
    // After the login road and the battle flow: the world manager takes over their first entry
    // and their way back to the main city.
    wireWorldMap();
    // The tavern's windows turn the city camera onto the tavern building's content and back.
    NewBarHooks::get().getBuilding = [](int32_t type) -> engine::GameObject* {
        WorldCityBuilding* b = worldManager().getBuilding(static_cast<MainCityCameraType>(type));
        return b ? b->CityThingGo.get() : nullptr;
    };
    NewBarHooks::get().setShowBuilding = [](int32_t type, std::function<void()> arrived) {
        worldManager().setShowBuilding(static_cast<MainCityCameraType>(type), std::move(arrived), false);
    };
    NewBarHooks::get().backToMainCity = [](bool changeMainUI) { worldManager().backToMainCity(changeMainUI); };
    // Plates and titles over buildings and characters follow them through the cameras' lenses.
    NewBarHooks::get().cameraToUI = [](engine::Behaviour* camera, engine::Vector3 world) {
        auto* lens = dynamic_cast<engine::Camera*>(camera);
        return lens ? cameraManager().worldToUI(world, lens) : std::nullopt;
    };
    MainUIHooks::get().worldToUI = [](engine::Vector3 world) { return cameraManager().worldToUI(world); };
    wireLineup();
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

    Services<TableLoadServices>::get().restartGame = [] {
        if (GameStart* gs = GameStart::Instance()) {
            gs->restartGame(false);
        }
    };
}

} // namespace kt
