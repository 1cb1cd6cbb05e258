/*
 * Gives world code its version number, lasting behaviour and managers, with a fallback where a
 * hook or registry entry is unset.
 */
#include "world/WorldServices.h"

#include "core/Global.h"
#include "core/assets/AssetManager.h"
#include "core/sound/SoundManager.h"
#include "ui/windows/UIServices.h"
#include "world/model/ModelCacheManager.h"

namespace kt::World {

int32_t androidVersionCode() {
    const auto& fn = WorldHooks::get().androidVersionCode;
    // At 0 ActionController::setAction leaves the animator's speed alone.
    return fn ? fn() : 0;
}

KetravoBehaviour* gameStartBehaviour() {
    return persistentBehaviour();
}

AssetManager* assetManager() {
    if (AssetManager* m = Global::get<AssetManager>()) {
        return m;
    }
    return AssetManager::Instance();
}

SoundManager* soundManager() {
    if (Global::get<SoundManager>()) {
        return Global::get<SoundManager>().get();
    }
    return &Global::use<SoundManager>();
}

} // namespace kt::World
