#pragma once
// Models that their users gave back, kept so that the next request for the same model (id, type
// and mount) takes a finished one instead of loading and assembling it again; the preloading of
// lists of models (one creation started per frame); and the free-standing models of scene objects.
// A model that cannot be built is never kept: a preload counts it and drops it, and one given back
// unbuilt is let go.
//
// Released models are parked, hidden, under "CacheModels", a child of the game-start node far
// from anything a camera shows. The cache empties on every scene change (`clearAll`). An
// application pause only lets the parked models go: a model still in use stays with its user.
//
// Code reaches the cache through the registry alone, Global::use<ModelCacheManager>(). There is one
// cache for the process (models still loading when a registry is emptied land in it), started once
// by the launcher and put in the field at each set-up.
#include "core/Global.h"
#include "engine/Coroutine.h"
#include "engine/GameObject.h"
#include "world/model/BaseModel.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace kt {

class IModelCacheManager {
public:
    virtual ~IModelCacheManager() = default;
    // `finCall` hears the model's holder node once it is built, or nullptr when it cannot be.
    virtual void createForSceneModel(int32_t ModelId, std::function<void(engine::GameObject*)> finCall,
                                     float fixedScale, bool isNormal) = 0;
    virtual void releaseForSceneModel(engine::GameObject* obj) = 0;
};

class ModelCacheManager final : public IModelCacheManager, public std::enable_shared_from_this<ModelCacheManager> {
public:
    static constexpr int32_t MAX_CACHED_NUM = 5;
    static constexpr int32_t MAX_CACHED_IPHONE_NUM = 5;
    using ModelType = World::BaseModel::ModelType;
    using BaseModelPtr = World::BaseModelPtr;

    struct ModelCatch {
        bool isUse = false;
        World::BaseModelPtr model;
        // Given back during its load: parked when the load ends, and handed to nobody before, so a
        // late answer to its earlier user can never reach a new one.
        bool parking = false;
    };

    // A fresh cache at the next use: the process's one and the field's are let go (tests).
    static void resetInstance();
    // What scene objects reach the cache through: the registry's.
    static IModelCacheManager* sceneModelMgr();

    ModelCacheManager();
    ~ModelCacheManager() override;

    void start();
    void onQuit();
    BaseModelPtr loadFromCacheOrCreate(int32_t modelId, float fixedScale, ModelType modelType, int32_t rideprotoid,
                                       int32_t ridegradelevel);
    void release(const BaseModelPtr& model);
    void setCachedNum(int32_t num);
    int32_t cachedLimit() const { return m_maxCachedNum; }

    void createForSceneModel(int32_t ModelId, std::function<void(engine::GameObject*)> finCall, float fixedScale,
                             bool isNormal) override;
    void createForSceneModel(int32_t ModelId, std::function<void(engine::GameObject*)> finCall, float fixedScale,
                             ModelType modelType);
    void releaseForSceneModel(engine::GameObject* obj) override;

    using FinCall = std::function<void()>;
    using ProcessCall = std::function<void(int32_t percent)>;
    void preLoadModels(const std::vector<int32_t>& modelIds, FinCall FinCall, ProcessCall processCall,
                       ModelType modelType);
    void preLoadModelsWithRide(const std::vector<ModelPreLoadWithRide>& modelIds, FinCall FinCall,
                               ProcessCall processCall, ModelType modelType);
    int32_t getLoadedNum() const;
    void clearAll();
    void ApplicationPauseHook(bool pause);

    // Read back (tests and tools).
    const std::optional<std::vector<ModelCatch>>& entries() const { return m_modelList; }
    const std::vector<BaseModelPtr>& sceneModels() const { return m_modelSceneList; }
    engine::GameObject* modelBox() const { return m_modelBox.get(); }
    bool isLoading() const { return m_isloading; }

private:
    friend class Global;
    // The process's cache, for the registry's field.
    static std::shared_ptr<ModelCacheManager> Instance();

    void cleanModel(const BaseModelPtr& model, bool isInit);
    // Drops a model that cannot be built (or was given back unbuilt) from the list.
    void forget(const BaseModelPtr& model);
    bool isListed(const BaseModelPtr& model) const;
    ModelCatch* entryOf(const BaseModelPtr& model);
    void startPreload(FinCall finCall, ProcessCall processCall);
    void onPrepareFin(const FinCall& finCall);

    engine::Ref<engine::GameObject> m_modelBox;
    std::optional<std::vector<ModelCatch>> m_modelList;
    std::vector<BaseModelPtr> m_modelSceneList;
    int32_t m_maxCachedNum = MAX_CACHED_NUM;
    bool m_isloading = false;
    engine::Coroutine m_preload;
    // Changes with every clearAll, so a preload of the scene left reports nothing.
    uint64_t m_generation = 0;
};

} // namespace kt
