#include "launcher/BattleWiring.h"

#include "battle/core/BattleBaseController.h"
#include "battle/core/BattleCreature.h"
#include "battle/core/BattleLayout.h"
#include "battle/core/BattleTables.h"
#include "battle/flow/BattleFlowServices.h"
#include "battle/flow/BattleManager.h"
#include "battle/flow/WorldObjectsManager.h"
#include "battle/flow/preload/BattlePreload.h"
#include "battle/flow/preload/BattlePreloadWiring.h"
#include "battle/flow/scenario/ScenarioHost.h"
#include "battle/flow/ui/BattleScreenView.h"
#include "battle/flow/ui/BattleSideWnds.h"
#include "battle/flow/ui/BattleUIWnd.h"
#include "core/Global.h"
#include "core/assets/AssetManager.h"
#include "core/log/LoggerHelper.h"
#include "core/preload/PreloadManager.h"
#include "core/sound/SoundManager.h"
#include "core/tables/TableLoadServices.h"
#include "features/login/LoginServices.h"
#include "launcher/GameHook.h"
#include "launcher/GameStart.h"
#include "protocol/role_stamina.h"
#include "ui/fly/FlyWordHooks.h"
#include "ui/fly/FlyWordManager.h"
#include "ui/windows/PopWindowManager.h"
#include "world/WorldServices.h"
#include "world/action/ActionController.h"
#include "world/camera/CameraManager.h"
#include "world/objects/GOBase.h"
#include "world/scene/SceneManager.h"

#include <memory>
#include <string>

namespace kt {
namespace {

// The battle maps' layouts, read once from the content at the first start; none until then.
std::shared_ptr<const BattleLayouts>& battleLayouts() {
    static std::shared_ptr<const BattleLayouts> layouts;
    return layouts;
}

void loadBattleLayouts() {
    if (battleLayouts()) {
        return;
    }
    const std::string path(BattleLayouts::CONTENT_PATH);
    Services<TableLoadServices>::call(
        "battle layouts", &TableLoadServices::loadText, path, [path](std::optional<std::string> text) {
            if (!text) {
                LoggerHelper::ErrorF("battle: {} could not be read", path);
                return;
            }
            auto parsed = BattleLayouts::parse(*text);
            Services<TableLoadServices>::call("battle layouts", &TableLoadServices::releaseAsset, path);
            if (!parsed) {
                LoggerHelper::ErrorF("battle: {}: {}", path, parsed.error().message);
                return;
            }
            battleLayouts() = std::make_shared<const BattleLayouts>(std::move(*parsed));
        });
}

// The world object that shows a battle unit; none while it has none.
std::shared_ptr<World::GOBase> worldObjectOf(const BattleBaseController& unit) {
    if (!unit.p_creature || !Global::get<WorldObjectsManager>()) {
        return nullptr;
    }
    return Global::get<WorldObjectsManager>()->getObjectInWorldOrCreating(unit.id());
}

void installScenarioHooks() {
    auto& h = ScenarioHooks::get();
    // The map content of the scene the battle loaded: the points a script names lie below it.
    h.battleRoot = []() -> engine::GameObject* {
        if (!Global::get<BattleManager>() || !Global::get<BattleManager>()->IsInbattleScene() ||
            !Global::get<SceneManager>()) {
            return nullptr;
        }
        return Global::get<SceneManager>()->prefabRoot();
    };
    h.unitModel = [](const BattleBaseController& unit) -> std::shared_ptr<World::BaseModel> {
        auto object = worldObjectOf(unit);
        return object ? object->p_Model : nullptr;
    };
    // A world object without a running animation controller would never report the end, and the
    // script would wait for good: the simulation's own unit plays it then, and its end is seen at
    // the battle's next step.
    h.unitAction = [](const BattleBaseController& unit, const std::string& action, std::function<void()> onEnd) {
        auto creature = std::dynamic_pointer_cast<World::GOBaseCreature>(worldObjectOf(unit));
        if (!creature || !creature->getCurController()) {
            if (!unit.p_creature) {
                LoggerHelper::WarningF("scenario: the unit at {} of team {} has no creature to play {}",
                                       unit.p_position, unit.p_teamIndex, action);
                if (onEnd) {
                    onEnd();
                }
                return;
            }
            BattleCreature::FinCall fin;
            if (onEnd) {
                fin = [onEnd = std::move(onEnd)](const std::string&) { onEnd(); };
            }
            unit.p_creature->setAction(action, std::move(fin));
            return;
        }
        ActionController::FinCall fin;
        if (onEnd) {
            fin = [onEnd = std::move(onEnd)](const std::string&) { onEnd(); };
        }
        creature->setAction(action, std::move(fin), 1.0f, false, ActionController::NO_DURATION, 1.0f);
    };
    h.scenarioShow = [] {
        if (Global::get<BattleManager>()) {
            Global::get<BattleManager>()->scenarioShow();
        }
    };
    h.playUnitSound = [](const BattleBaseController& unit, const std::string& sound) {
        if (auto object = worldObjectOf(unit)) {
            object->playSkillSound(sound, false);
        }
    };
}

void installFlowServices() {
    auto& fs = BattleFlowHooks::get();
    // Made anew for each battle, so a battle after a table reload reads the reloaded rows.
    fs.battleTables = [] { return std::make_shared<const BattleTables>(BattleTables::fromLoaded()); };
    // A layout lays out the scene of its map: while another scene stands (the map did not load)
    // there is none, and the battle is turned back.
    fs.mapLayout = [](int32_t mapId) -> std::optional<MapLayout> {
        if (Global::get<SceneManager>() && Global::get<SceneManager>()->SceneId() != mapId) {
            return std::nullopt;
        }
        const auto& layouts = battleLayouts();
        const MapLayout* layout = layouts ? layouts->find(mapId) : nullptr;
        return layout ? std::optional<MapLayout>(*layout) : std::nullopt;
    };

    // A map that does not load still ends the wait; its layout is then missing, which turns the
    // battle back.
    fs.showScene = [](int32_t mapId, std::function<void(int32_t)> progress, std::function<void()> done) {
        if (!Global::get<SceneManager>()) {
            LoggerHelper::ErrorF("battle: no scene manager; map {} is not shown", mapId);
            if (done) {
                done();
            }
            return;
        }
        Global::get<SceneManager>()->showScene(
            mapId,
            [mapId, done = std::move(done)](bool loaded) {
                if (!loaded) {
                    LoggerHelper::ErrorF("battle: map {} did not load; the battle is turned back", mapId);
                }
                if (done) {
                    done();
                }
            },
            std::move(progress));
    };
    // Preloading is the registry's preload manager's; without one there is nothing to load.
    fs.preloadQueue = [](const BattleCore& core) {
        if (Global::get<PreloadManager>()) {
            queueBattlePreload(core, *Global::get<PreloadManager>());
        }
    };
    fs.preloadUnit = [](const BattleBaseController& unit) {
        if (const auto preload = Global::get<PreloadManager>()) {
            queueUnitPreload(unit, *preload);
            preload->startLoad();
        }
    };
    fs.preloadStart = [] {
        if (Global::get<PreloadManager>()) {
            Global::get<PreloadManager>()->startLoad();
        }
    };
    fs.preloadPercent = [] {
        return Global::get<PreloadManager>() ? Global::get<PreloadManager>()->getPercent() : 100;
    };
    fs.preloadClear = [] {
        if (Global::get<PreloadManager>()) {
            Global::get<PreloadManager>()->clear();
        }
    };
    fs.openWindow = [](const std::string& name, const Args& args) {
        if (Global::get<PopWindowManager>()) {
            Global::get<PopWindowManager>()->open(name, args);
        } else {
            LoggerHelper::ErrorF("battle: no window manager; {} does not open", name);
        }
    };
    fs.purgeBaseResources = [] {
        if (AssetManager* assets = AssetManager::Instance()) {
            assets->purgeBaseResources();
        }
    };
    fs.currentSceneId = [] { return Global::get<SceneManager>() ? Global::get<SceneManager>()->SceneId() : 0; };

    fs.preloadSkillSound = [](const std::string& name) {
        if (Global::get<SoundManager>()) {
            Global::get<SoundManager>()->preloadSkillSound(name);
        }
    };
    fs.playSceneSound = [](const std::string& name) {
        if (Global::get<SoundManager>()) {
            Global::get<SoundManager>()->playSceneSound(name, false);
        }
    };

    Services<FlyWordHooks>::get().isInbattleScene = [] {
        return Global::get<BattleManager>() && Global::get<BattleManager>()->IsInbattleScene();
    };
}

// The world creature that shows a battle creature; none while it has none.
std::shared_ptr<World::GOBaseCreature> creatureObjectOf(const BattleCreature& creature) {
    if (!Global::get<WorldObjectsManager>()) {
        return nullptr;
    }
    return std::dynamic_pointer_cast<World::GOBaseCreature>(
        Global::get<WorldObjectsManager>()->getObjectInWorldOrCreating(creature.Id));
}

// Name plates, loop sounds and the camera of a battle act on the world creatures that show its units.
void installWorldDisplay() {
    auto& fs = BattleFlowHooks::get();
    fs.createHead = [](BattleCreature& c) {
        if (auto o = creatureObjectOf(c)) {
            o->createHead();
        }
    };
    fs.disposeHead = [](BattleCreature& c) {
        if (auto o = creatureObjectOf(c)) {
            o->disPoseHead();
        }
    };
    fs.updateHeads = [] { World::WorldHooks::call("creature name plates", &World::WorldServices::updateHeads); };
    // Every plate a battle made belongs to a world creature, which forgets it when it goes.
    fs.disposeAllHeads = [] {
        if (Global::get<WorldObjectsManager>()) {
            Global::get<WorldObjectsManager>()->foreachObjectsInWorld([](World::GOBase& o) {
                if (auto* creature = dynamic_cast<World::GOBaseCreature*>(&o)) {
                    creature->disPoseHead();
                }
            });
        }
    };
    fs.playLoopSound = [](BattleCreature& c, const std::string& name) {
        if (auto o = creatureObjectOf(c)) {
            o->playSkillSound(name, true);
        }
    };
    fs.stopLoopSound = [](BattleCreature& c) {
        if (auto o = creatureObjectOf(c)) {
            o->stopSound();
        }
    };
    fs.cameraFollow = [](BattleCreature& c) {
        auto o = creatureObjectOf(c);
        engine::GameObject* model = o && o->p_Model ? o->p_Model->p_ModelNode() : nullptr;
        if (!model) {
            LoggerHelper::WarningF("battle: unit {} has no model yet; the camera does not follow it", c.Id);
            return;
        }
        Global::use<CameraManager>().setFollow(model);
    };
    fs.cameraStopFollow = [] { Global::use<CameraManager>().stopFollow(); };
}

// The battle's pause window is the battle flow's own; its tips float as every system tip does.
void installBattleScreen() {
    BattleFlowHooks::get().makePauseWnd = [](engine::GameObject* layout) -> BaseWnd* {
        return layout ? layout->AddComponent<BattlePauseWnd>() : nullptr;
    };
    BattleScreenHooks::get().flyTip = [](const std::string& key) {
        if (Global::get<FlyWordManager>()) {
            Global::get<FlyWordManager>()->showSystemTipsWithLanguageKey(key);
        } else {
            LoggerHelper::ErrorF("battle: no floating tips; {} is not shown", key);
        }
    };
}

// The opening scenario the login's first entry asks for is the battle flow's scripted battle.
void installLoginScenario() {
    Services<LoginHooks>::get().createScenarioBattle = [](const qz_net::plot_script_battle_data_s2c& msg) {
        Global::use<BattleManager>().createScenarioBattle(msg);
    };
}

} // namespace

void wireBattleFlow() {
    GameHook::setFiller<WorldObjectsManager>();
    GameHook::setFiller<PreloadManager>();
    GameHook::setFiller<BattleManager>();
    installBattlePreloadWiring();
    installScenarioHooks();
    installFlowServices();
    installWorldDisplay();
    installBattleScreen();
    installLoginScenario();
    GameStart::addStartStep([](bool) { loadBattleLayouts(); });
}

} // namespace kt
