#include "world/WorldWiring.h"

#include "core/assets/AssetManager.h"
#include "ui/windows/UIServices.h"
#include "world/WorldServices.h"
#include "world/camera/CameraManager.h"
#include "world/effect/EffectManager.h"
#include "world/effect/ParticalCombinArgs.h"
#include "world/scene/SceneEffects.h"
#include "world/scene/SceneModel.h"

#include <memory>

namespace kt::World {
namespace {

// The window framework's view of the cameras.
class CameraService final : public ICameraService {
public:
    engine::Behaviour* GetUIRootCamera() override { return cameraManager().GetUIRootCamera(); }
    engine::Behaviour* GetWorldCamera() override { return cameraManager().GetWorldCamera(); }
    void setWorldCameraShow(bool show) override { cameraManager().setWorldCameraShow(show); }
};

} // namespace

void installWorldWiring() {
    WorldServices& hooks = WorldHooks::get();
    hooks.createEffectByModel = [](int32_t id, BaseModel* model, bool cached) -> IBaseEffectPtr {
        return effectManager().createEffectByModel(id, model, cached);
    };
    hooks.createRideEffectByModel = [](int32_t id, BaseModel* model, bool cached) -> IBaseEffectPtr {
        return effectManager().createRideEffectByModel(id, model, cached);
    };
    AssetManager::sceneAssetMgrSink = [](IAssetLoaderManager* mgr) {
        SceneModel::sceneAssetMgr = dynamic_cast<AssetManager*>(mgr);
    };
    UIServices::setCamera(std::make_shared<CameraService>());
    SceneEffects::registerTypes();
    ParticalCombinArgs::registerType();
}

} // namespace kt::World
