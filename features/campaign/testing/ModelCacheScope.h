#pragma once
// A model cache of the test's own: started afresh over an asset manager on an object of its own,
// and both gone when the scope ends, so that the models a window loads come and go with the test.
// A test that changes scenes keeps the asset manager across them.
#include "core/assets/AssetManager.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "world/model/ModelCacheManager.h"

namespace kt::testing {

class ModelCacheScope {
public:
    explicit ModelCacheScope(bool acrossScenes = false) {
        ModelCacheManager::resetInstance();
        Global::use<ModelCacheManager>().start();
        m_assets = engine::GameObject::Create("Assets");
        m_assets->AddComponent<AssetManager>();
        if (acrossScenes) {
            engine::Object::DontDestroyOnLoad(m_assets.get());
        }
    }
    ~ModelCacheScope() {
        ModelCacheManager::resetInstance();
        if (m_assets) {
            engine::Object::DestroyImmediate(m_assets.get());
        }
    }
    ModelCacheScope(const ModelCacheScope&) = delete;
    ModelCacheScope& operator=(const ModelCacheScope&) = delete;

private:
    engine::Ref<engine::GameObject> m_assets;
};

} // namespace kt::testing
