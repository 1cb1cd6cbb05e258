#include "world/WorldServices.h"

#include "core/Global.h"
#include "core/assets/AssetManager.h"
#include "core/sound/SoundManager.h"
#include "ui/windows/UIServices.h"
#include "world/model/ModelCacheManager.h"

namespace kt::World {

int32_t androidVersionCode() {
    const auto& fn = WorldHooks::get().androidVersionCode;
    return fn ? fn() : 0;
}

KetravoBehaviour* gameStartBehaviour() {
    return persistentBehaviour();
}

AssetManager* assetManager() {
    if (AssetManager* m = Global::assetMgr.get()) {
        return m;
    }
    return AssetManager::Instance();
}

SoundManager* soundManager() {
    if (Global::soundMgr) {
        return Global::soundMgr.get();
    }
    return SoundManager::Instance().get();
}

ModelCacheManager& modelCache() {
    if (Global::modelCacheMgr) {
        return *Global::modelCacheMgr;
    }
    return *ModelCacheManager::Instance();
}

} // namespace kt::World
