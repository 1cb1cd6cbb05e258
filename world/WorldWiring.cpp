/*
 * Fills the hook tables through which the world, the window framework and the battle numbers reach
 * the effect, scene and camera managers, then registers component types. The lambdas capture
 * nothing and look their manager up when they are called, so set-up holds no pointer that could go
 * stale.
 */
#include "world/WorldWiring.h"

#include "core/assets/AssetManager.h"
#include "tables/RowLookup.h"
#include "tables/map_scene.h"
#include "ui/fly/FlyWordHooks.h"
#include "ui/windows/UIServices.h"
#include "world/WorldServices.h"
#include "world/camera/CameraManager.h"
#include "world/camera/CaptureBG.h"
#include "world/effect/EffectManager.h"
#include "world/effect/ParticalCombinArgs.h"
#include "world/effect/TrailLine.h"
#include "world/model/UIModelShow.h"
#include "world/scene/SceneEffects.h"
#include "world/scene/SceneManager.h"
#include "world/scene/SceneModel.h"

#include "core/Services.h"

#include <memory>
#include <optional>

namespace kt::World {

void installWorldWiring() {
    WorldServices& hooks = WorldHooks::get();
    hooks.createEffectByModel = [](int32_t id, BaseModel* model, bool cached) -> IBaseEffectPtr {
        return Global::use<EffectManager>().createEffectByModel(id, model, cached);
    };
    hooks.createRideEffectByModel = [](int32_t id, BaseModel* model, bool cached) -> IBaseEffectPtr {
        return Global::use<EffectManager>().createRideEffectByModel(id, model, cached);
    };
    hooks.isSceneLoading = [] { return Global::use<SceneManager>().isLoading(); };
    hooks.mapLayoutName = [] {
        const SceneManager& scenes = Global::use<SceneManager>();
        // Before the first map there is no layout: markers go by their bare names.
        if (scenes.SceneName().empty()) {
            return std::string();
        }
        // The row's prefabName wins. A missing row and an empty name both fall through to the
        // scene name with the suffix, so a scene "town" without a row gives "townPrefab".
        if (const auto* map = Proto::findRow<Proto::map_proto>(int64_t{scenes.SceneId()},
                                                               "the map's layout is named after its scene")) {
            if (!map->prefabName.empty()) {
                return std::string(map->prefabName);
            }
        }
        return scenes.SceneName() + std::string(SceneManager::DEFAULT_PREFAB_SUFFIX);
    };
    AssetManager::sceneAssetMgrSink = [](IAssetLoaderManager* mgr) {
        // The cast yields null for a loader manager of another type, so the scene models then see
        // no manager instead of a wrong one.
        SceneModel::sceneAssetMgr = dynamic_cast<AssetManager*>(mgr);
    };
    // The window framework's view of the cameras.
    UIServices& ui = Services<UIServices>::get();
    ui.GetUIRootCamera = [] { return Global::use<CameraManager>().GetUIRootCamera(); };
    ui.GetWorldCamera = [] { return Global::use<CameraManager>().GetWorldCamera(); };
    ui.setWorldCameraShow = [](bool show) { Global::use<CameraManager>().setWorldCameraShow(show); };
    ui.Capture = [](engine::Behaviour* camera, float blurSize, int32_t downSample, int32_t iterations) {
        return Module::CaptureBG::Instance()->Capture(camera, blurSize, downSample, iterations);
    };
    // Battle numbers start over the world point as the current world camera sees it.
    Services<FlyWordHooks>::get().worldToViewport = [](engine::Vector3 world) -> std::optional<engine::Vector2> {
        // The manager is tested before it is used, because this may be asked before there is a
        // camera. Callers get nullopt then and must do without a start point.
        const engine::Camera* cam =
            Global::get<CameraManager>() ? Global::get<CameraManager>()->GetWorldCamera() : nullptr;
        if (!cam) {
            return std::nullopt;
        }
        const engine::Vector3 vp = cam->WorldToViewportPoint(world);
        // The depth in z is dropped; callers get the position on the screen and nothing about the
        // distance.
        return engine::Vector2{vp.x, vp.y};
    };
    Services<UIFactories>::get().mirrorCamera = [](engine::GameObject& camera) {
        // An existing mirror component is reused, so asking twice for the same camera does not
        // stack two.
        camera.GetOrAddComponent<Module::MirrorCamera>();
    };
    SceneEffects::registerTypes();
    ParticalCombinArgs::registerType();
    BrenvoLine::registerTrailTypes();
    registerModelShowTypes();
}

} // namespace kt::World
