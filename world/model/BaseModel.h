#pragma once
// The 3D model of a character, monster, item or mount, assembled from the model table: a holder
// node that the owner moves and turns, the character instance under it, optionally a mount with
// the rider on its riding point, their animators, the body, arm and mount renderers, the named
// bones that effects and head displays hang on, a material setter, and the effects of the model,
// its equipment and its mount.
//
// Models are built asynchronously, all of their assets in one batched load, and reused through
// the model cache. Held by std::shared_ptr (create), so that a load arriving after the model was
// dropped still gives its assets back.
//
// Every table row a model needs is checked: a missing `model_config` row (of the model or of its
// mount) is logged with the table and the id, and the model is not built. A part whose asset fails
// to load is left out (the mount, a controller); only a missing character template leaves the
// model unbuilt. A model that cannot be built ends its load all the same: its finish calls and its
// load observers hear of the failure, so nothing waits on it for good.
#include "core/preload/ModelPreLoadWithRide.h"
#include "engine/Animator.h"
#include "engine/Asset.h"
#include "engine/GameObject.h"
#include "engine/Renderer.h"
#include "world/data/BaseData.h"
#include "world/model/IBaseEffect.h"
#include "world/model/ModelEquipSlots.h"
#include "world/model/RendererMaterialSetter.h"

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Proto {
struct model_configItem;
}

namespace kt {

namespace World {

class BaseModel : public std::enable_shared_from_this<BaseModel> {
public:
    enum class ModelType : int32_t {
        NORMAL = 0,
        NAKED_NOACTION = 1,
        BATTLE = 2,
        GUILD_ESCORT = 3,
        GUILD_BATTLE_SHOW = 4
    };

    static constexpr int32_t LOADER_TYPE_INSTACE = 1;
    static constexpr int32_t LOADER_TYPE_RESOURCE = 2;
    static constexpr float NO_SCALE = std::numeric_limits<float>::quiet_NaN();

    // Run once when the load ends: with true once the model is built, with false when it cannot be.
    using LoadEndCall = std::function<void(bool built)>;

    BaseModel(int32_t modelId, int32_t arm, ModelType modelType, float scale, int32_t rideId, int32_t ridegradelevelid);
    static std::shared_ptr<BaseModel> create(int32_t modelId, int32_t arm, ModelType modelType, float scale,
                                             int32_t rideId, int32_t ridegradelevelid);
    // A model dropped without onDestroy still takes its nodes and assets with it.
    ~BaseModel();
    BaseModel(const BaseModel&) = delete;
    BaseModel& operator=(const BaseModel&) = delete;

    static BaseDataPtr makeModelBaseData(int32_t modelId, int32_t arm, int32_t rideId, int32_t levelId);
    void setData(BaseDataPtr data, bool isUI);
    const BaseDataPtr& getData() const { return m_data; }
    void setDataValue(int32_t key, AttrValue value);
    AttrValue getDataValue(int32_t key) const;
    ModelType getModelType() const { return m_modelType; }
    // The folder of the template path; the model's text form.
    const std::string& ToString() const { return p_resPath; }

    engine::GameObject* p_ModelNode() const { return m_modelNode.get(); }
    void setModelNode(engine::GameObject* go) { m_modelNode = go; }
    engine::GameObject* p_Node() const { return m_node.get(); }
    void setNode(engine::GameObject* go) { m_node = go; }
    engine::GameObject* p_RideNode() const { return m_rideNode.get(); }
    void setRideNode(engine::GameObject* go) { m_rideNode = go; }

    // Building. Every finish call handed in here is answered exactly once, built or not, and never
    // inside the call that handed it in: a model that cannot be built, or is destroyed first, answers
    // false on a later step, as one asked after it was destroyed does.
    //
    // asyncCreateModel: the model's user asks for it. A built model answers true after 0.01 s; a
    // request during a load joins it, and every request of that load hears its outcome, in the order
    // they came (the same user asking twice, or a user taking a model a preload is still building).
    void asyncCreateModel(LoadEndCall endCall);
    // reSetLoadingModel: the model changed hands during its load (the cache took it back): the calls
    // asked so far no longer own it and are answered false on a later step, and `endCall` becomes the
    // load's only one. On a model not loading it changes nothing and `endCall` hears, on a later
    // step, whether the model stands built.
    void reSetLoadingModel(LoadEndCall endCall);
    // addLoadObserver: for a holder that watches a load without owning the model (the cache counting
    // its preloads, the battle watching its units' models), whose user may change meanwhile: told
    // the outcome once, after the finish calls, and never handed over by reSetLoadingModel.
    void addLoadObserver(std::function<void(bool built)> observer);

    // Display.
    void updateArmsDisplay();
    void updateBillBord();
    void setScale(float scale);
    float getScale() const { return m_scale; }
    void setScaleTemp(float scale);
    void resumeScale();
    void setShadowDisplay(bool isShow);
    void setEffectsShow(bool show);
    void setVisble(bool isVisble);
    void SetMaterialEffect(int32_t index, float durationSec, MaterRenderJob::EndCall CallBack, const std::string& key,
                           MaterRenderJob::Args args);
    void UnSetMaterialEffect(const std::string& key);
    void clearMaterialEffects();
    bool isRendering() const;

    // Materials, for the material setter.
    void setBodyMatrial(engine::Material* mat);
    engine::Material* createBodyMatrial();
    void setArmMatrial(engine::Material* mat);
    engine::Material* getArmMatrial();
    void setRideMatrial(engine::Material* mat);
    engine::Material* getRideMatrial();

    // Animation.
    void simplePlayAction(std::string_view action, bool crossFade, float speed);
    void setAnimatorSpeed(float speed);
    static std::string changeRoleActionToRideAction(std::string_view action);
    static bool getIsCanRidePlayAction(std::string_view action);
    bool isAction(std::string_view action) const;
    void pauseAction();
    void resumeAction();
    bool isPauseAnimator() const;

    // Reuse and release.
    void cleanToReuse(engine::GameObject* rubbishBox);
    void onDestroy();

    // Equipment parts in the named slots of the character (released with the model).
    ModelEquipSlots& equipSlots() { return m_equipSlots; }

    // Effects.
    std::vector<int32_t> getEquipEffectIds() const;
    // Keeps the renderers whose node the model row does not list in `showskin`; the others'
    // nodes are switched off. Nothing is kept (and an error logged) without the row.
    static std::vector<engine::SkinnedMeshRenderer*>
    GetAndSetSkinnerRenderVisible(const std::vector<engine::SkinnedMeshRenderer*>& skinners, int32_t modelId);

    // Fields read by the model's users.
    bool m_isItemModel = false;
    int32_t p_modelId = 0;
    int32_t p_ridemodelId = 0;
    float m_ridescale = 1.0f;
    float p_height = 0.0f;
    float p_width = 0.0f;
    float p_depth = 0.0f;
    std::string p_resPath;
    bool IsLoadingModel = false;
    bool IsDestroyed = false;

    engine::Ref<engine::SkinnedMeshRenderer> m_bodyRender;
    engine::Ref<engine::MeshRenderer> m_bodyMeshRender;
    std::vector<engine::Ref<engine::SkinnedMeshRenderer>> m_armRenders;
    engine::Ref<engine::SkinnedMeshRenderer> m_rideRender;
    engine::Ref<engine::MeshRenderer> m_rideMeshRender;
    engine::Ref<engine::GameObject> p_BoneRoot;
    engine::Ref<engine::GameObject> p_Billboard;
    engine::Ref<engine::GameObject> p_HeadTop;
    engine::Ref<engine::GameObject> p_shadow;
    engine::Ref<engine::GameObject> p_RideRoot;
    engine::Ref<engine::GameObject> p_RideBoneRoot;
    engine::Ref<engine::GameObject> p_RideHeadTop;
    engine::Ref<engine::GameObject> p_Rideshadow;
    engine::Ref<engine::Animator> p_animator;
    engine::Ref<engine::Animator> p_rideanimator;
    engine::AssetRef<engine::Object> p_prefab;
    engine::AssetRef<engine::Object> p_prefabAction;
    engine::AssetRef<engine::Object> p_rideprefab;
    engine::AssetRef<engine::Object> p_rideprefabAction;
    std::shared_ptr<RendererMaterialSetter> MaterialSetter;
    std::vector<IBaseEffectPtr> m_modelEfects;
    std::vector<IBaseEffectPtr> m_ridemodelEffects;
    std::vector<IBaseEffectPtr> m_equipEfects;

private:
    void onLoaded(const std::vector<engine::AssetRef<engine::Object>>& objs, size_t controllerAt, size_t rideAt,
                  size_t rideControllerAt);
    void onCreateAllFin();
    void onShowEffect(uint64_t load);
    void failLoad(const std::string& why);
    void startLoad(LoadEndCall endCall);
    void startAssets();
    void replaceLoadEnd(LoadEndCall endCall);
    void answerBuiltAgain(LoadEndCall endCall);
    void reInitModel();
    void updateArmsEffect();
    void buildEffects();
    // Takes the calls and observers waiting on the load, so that each is answered once.
    std::pair<std::vector<LoadEndCall>, std::vector<LoadEndCall>> takeWaiting();
    static void answer(std::vector<LoadEndCall> calls, std::vector<LoadEndCall> observers, bool built);
    static void answerLater(std::vector<LoadEndCall> calls, std::vector<LoadEndCall> observers, bool built,
                            float delaySec);
    int32_t bagInt(int32_t key) const;
    const Proto::model_configItem* modelRow(int32_t id, const char* purpose) const;
    static void releaseAsset(const engine::Object* obj);

    BaseDataPtr m_data;
    ModelType m_modelType;
    float m_scale;
    engine::Ref<engine::GameObject> m_modelNode;
    engine::Ref<engine::GameObject> m_node;
    engine::Ref<engine::GameObject> m_rideNode;
    // The requests of the running load.
    std::vector<LoadEndCall> m_loadFinCalls;
    // Set while asyncCreateModel runs: a failure found there is told on a later step.
    bool m_starting = false;
    std::vector<LoadEndCall> m_loadObservers;
    // Counts loads, so that a show callback of an earlier load completes nothing.
    uint64_t m_loadCount = 0;
    bool m_loadCompleted = false;
    ModelEquipSlots m_equipSlots{*this};
};

using BaseModelPtr = std::shared_ptr<BaseModel>;

} // namespace World
} // namespace kt
