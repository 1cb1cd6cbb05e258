#pragma once
// A model cache of the test's own: started afresh over an asset manager on an object of its own,
// and both gone when the scope ends, so that the models a window loads come and go with the test.
#include "core/assets/AssetManager.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "world/model/ModelCacheManager.h"

namespace kt::testing {

class ModelCacheScope {
public:
    ModelCacheScope() {
        ModelCacheManager::resetInstance();
        ModelCacheManager::Instance()->start();
        m_assets = engine::GameObject::Create("Assets");
        m_assets->AddComponent<AssetManager>();
    }
    ~ModelCacheScope() {
        ModelCacheManager::resetInstance();
        engine::Object::DestroyImmediate(m_assets);
    }
    ModelCacheScope(const ModelCacheScope&) = delete;
    ModelCacheScope& operator=(const ModelCacheScope&) = delete;

private:
    engine::GameObject* m_assets = nullptr;
};

} // namespace kt::testing
