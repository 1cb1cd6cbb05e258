/*
 * Builds a character model, with its mount if it has one, from a bag of attributes and table rows,
 * and keeps it dressed, scaled, animated and lit by material effects until it is destroyed. A load
 * runs from startLoad through startAssets, the asset manager's callback and onLoaded to
 * buildEffects, and ends in onCreateAllFin once the effects are in, or in failLoad. Callers and
 * observers wait in two lists that are emptied at whichever end comes first, onDestroy included.
 * IsLoadingModel, m_loadCount and m_loadCompleted tell a late callback whether it still counts.
 */
#include "world/model/BaseModel.h"

#include "core/KetravoBehaviour.h"
#include "core/assets/AssetManager.h"
#include "core/assets/PathManager.h"
#include "core/assets/ShaderManager.h"
#include "core/log/LoggerHelper.h"
#include "core/util/UtilsGame.h"
#include "defs/ActionNameDefine.h"
#include "defs/AttrKeyDefine.h"
#include "defs/CreatureDefine.h"
#include "defs/RoleUtil.h"
#include "engine/Instantiate.h"
#include "engine/Layers.h"
#include "engine/Prefab.h"
#include "tables/RowLookup.h"
#include "tables/equip_attr.h"
#include "tables/frame_fashion.h"
#include "tables/resource_model.h"
#include "world/WorldServices.h"

#include <algorithm>

namespace kt::World {
namespace {

using A = AttrKeyDefine;
using C = CreatureDefine;
// Marks an asset that was not requested. As the largest size_t it lies past the end of any result
// list, so the lookup in onLoaded yields an empty reference for it.
constexpr size_t NONE = static_cast<size_t>(-1);

engine::GameObject* childNamed(engine::GameObject* root, std::string_view name) {
    if (!root) {
        return nullptr;
    }
    engine::Transform* t = UtilsGame::GetChild(root->transform(), name);
    return t ? t->gameObject() : nullptr;
}

// The controllers lie beside the template, so its folder is what the paths are built from:
// "a/b/c.prefab" gives "a/b", and a path without a slash gives an empty string.
std::string folderOf(const std::string& path) {
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

std::string controllerPath(const std::string& folder, BaseModel::ModelType type) {
    return folder + "/" +
           std::string(type == BaseModel::ModelType::BATTLE ? ActionNameDefine::ACTION_CONTROLLER_BATTLE
                                                            : ActionNameDefine::ACTION_CONTROLLER_NORMAL);
}

// Battle models show effects just when the row's setting is the always value, and guild battle
// show models never do; the other types ignore the row's setting.
bool effectsAllowed(BaseModel::ModelType type, int32_t effectShow) {
    switch (type) {
    case BaseModel::ModelType::BATTLE:
        return effectShow == C::SHOW_EFFECT_TYPE_ALWAYS;
    case BaseModel::ModelType::GUILD_BATTLE_SHOW:
        return false;
    default:
        return true;
    }
}

std::vector<engine::SkinnedMeshRenderer*> skinnedOf(engine::GameObject* root) {
    std::vector<engine::SkinnedMeshRenderer*> all;
    if (root) {
        root->GetComponentsInChildren(all, true);
    }
    return all;
}

// Pass false for unitScale to keep the scale the child has; the character on a mount needs that,
// since its scale is settled separately against the mount's.
void placeUnder(engine::GameObject* child, engine::GameObject* parent, bool unitScale) {
    child->setParent(parent);
    child->transform()->setLocalEulerAngles(engine::Vector3::zero());
    child->transform()->setLocalPosition(engine::Vector3::zero());
    if (unitScale) {
        child->transform()->setLocalScale(engine::Vector3::one());
    }
}

} // namespace

// The ids go into a bag of the same shape that setData later takes, so the rest of the class reads
// one source. A NaN scale means the scale of the model's table row, filled in by startAssets.
BaseModel::BaseModel(int32_t modelId, int32_t arm, ModelType modelType, float scale, int32_t rideId,
                     int32_t ridegradelevelid)
    : m_modelType(modelType), m_scale(scale) {
    m_ridescale = 1.0f;
    m_data = makeModelBaseData(modelId, arm, rideId, ridegradelevelid);
    p_modelId = modelId;
    p_ridemodelId = RoleUtil::rideResIdFromTables(rideId, ridegradelevelid);
}

// Models must be held by a shared pointer: the asset, effect and delayed callbacks reach the model
// through weak_from_this, which finds nothing for one made in another way.
std::shared_ptr<BaseModel> BaseModel::create(int32_t modelId, int32_t arm, ModelType modelType, float scale,
                                             int32_t rideId, int32_t ridegradelevelid) {
    return std::make_shared<BaseModel>(modelId, arm, modelType, scale, rideId, ridegradelevelid);
}

BaseModel::~BaseModel() {
    if (!IsDestroyed) {
        onDestroy();
    }
}

BaseDataPtr BaseModel::makeModelBaseData(int32_t modelId, int32_t arm, int32_t rideId, int32_t levelId) {
    auto data = std::make_shared<BaseData>();
    data->init(A::ATTR_CLOTH_DISPLAYID, AttrValue(modelId));
    data->init(A::ATTR_ARM_DISPLAYID, AttrValue(arm));
    data->init(A::ATTR_RIDE_PROTOID, AttrValue(rideId));
    data->init(A::ATTR_HAT_DISPLAYID, AttrValue(int32_t{0}));
    data->init(A::ATTR_RIDE_UPGRADE_LEVEL, AttrValue(levelId));
    return data;
}

// Zero stands for "none" throughout the class, so a missing bag or a value that cannot be read as
// a number counts as no weapon, hat or mount instead of stopping a build.
int32_t BaseModel::bagInt(int32_t key) const {
    if (!m_data) {
        return 0;
    }
    try {
        return m_data->getValueInt32(key);
    } catch (const std::exception& e) {
        LoggerHelper::ErrorF("model {}: attribute {} is not a number ({})", p_modelId, key, e.what());
        return 0;
    }
}

const Proto::model_configItem* BaseModel::modelRow(int32_t id, const char* purpose) const {
    const auto* row = Proto::findRowF<Proto::model_config>(static_cast<int64_t>(id), "({})", purpose);
    return row;
}

// Changes the ids alone; what is already built stays until a load or updateArmsDisplay runs. With
// isUI the mount id is kept as it was, whatever the new bag says about a mount.
void BaseModel::setData(BaseDataPtr data, bool isUI) {
    if (!data) {
        LoggerHelper::Error("BaseModel.setData without a bag");
        return;
    }
    m_data = std::move(data);
    p_modelId = bagInt(A::ATTR_CLOTH_DISPLAYID);
    if (!isUI) {
        p_ridemodelId = RoleUtil::rideResIdFromTables(bagInt(A::ATTR_RIDE_PROTOID), bagInt(A::ATTR_RIDE_UPGRADE_LEVEL));
    }
}

void BaseModel::setDataValue(int32_t key, AttrValue value) {
    m_data->init(key, std::move(value));
}

AttrValue BaseModel::getDataValue(int32_t key) const {
    return m_data->get(key);
}

// Gives back one object received from getResources. Each one must be returned once, either where a
// load is dropped or in onDestroy through the reference that kept it.
void BaseModel::releaseAsset(const engine::Object* obj) {
    if (!obj) {
        return;
    }
    if (AssetManager* mgr = assetManager()) {
        mgr->release(obj);
    }
}

// Building

void BaseModel::addLoadObserver(std::function<void(bool)> observer) {
    if (observer) {
        m_loadObservers.push_back(std::move(observer));
    }
}

// The lists are emptied before anyone is called, so a callback that asks for another load joins a
// fresh list and nobody is answered twice.
std::pair<std::vector<BaseModel::LoadEndCall>, std::vector<BaseModel::LoadEndCall>> BaseModel::takeWaiting() {
    return {std::exchange(m_loadFinCalls, {}), std::exchange(m_loadObservers, {})};
}

// Works on lists of its own and touches no member, so a callback may let the model go. Finish
// calls may be empty functions and are checked; observers need no check, since addLoadObserver
// turns empty ones away.
void BaseModel::answer(std::vector<LoadEndCall> calls, std::vector<LoadEndCall> observers, bool built) {
    for (auto& c : calls) {
        if (c) {
            c(built);
        }
    }
    for (auto& o : observers) {
        o(built);
    }
}

void BaseModel::answerLater(std::vector<LoadEndCall> calls, std::vector<LoadEndCall> observers, bool built,
                            float delaySec) {
    if (calls.empty() && observers.empty()) {
        return;
    }
    // The answer needs nothing of the model: it may be gone by then (or be going now, in its
    // destructor), and its callers still wait.
    if (KetravoBehaviour* host = gameStartBehaviour()) {
        host->DelayCall(delaySec, [calls = std::move(calls), observers = std::move(observers), built]() mutable {
            answer(std::move(calls), std::move(observers), built);
        });
        return;
    }
    // The game-start behaviour is never none; should it be, the callers still hear, at once.
    LoggerHelper::Error("model: no game-start behaviour to answer on a later step; answered at once");
    answer(std::move(calls), std::move(observers), built);
}

void BaseModel::failLoad(const std::string& why) {
    LoggerHelper::Error(why);
    // Reset before the answers go out, so a callback that asks again starts a new load instead of
    // joining the one that just failed.
    IsLoadingModel = false;
    // The load has ended: whoever waits on it hears that nothing was built, the finish calls before
    // the observers.
    auto [calls, observers] = takeWaiting();
    if (m_starting) {
        // Found inside the request itself: the callers hear of it on a later step, as of any load;
        // the observers (a holder's bookkeeping) at once.
        answerLater(std::move(calls), {}, false, 0.0f);
        answer({}, std::move(observers), false);
        return;
    }
    answer(std::move(calls), std::move(observers), false);
}

// Hands a running load over to a new caller: the assets under way are kept, the earlier callers
// hear false, and endCall alone waits for the end. Observers stay, as they follow the load and not
// a caller. Without a running load the caller is just told whether a built model stands.
void BaseModel::replaceLoadEnd(LoadEndCall endCall) {
    if (!IsLoadingModel) {
        LoggerHelper::Error("reSetLoadingModel but has been loaded!");
        // Nothing changes hands, but the caller still hears how the model stands.
        std::vector<LoadEndCall> call;
        call.push_back(std::move(endCall));
        answerLater(std::move(call), {}, p_ModelNode() != nullptr && !IsDestroyed, 0.0f);
        return;
    }
    // The node exists while the load still waits for its effects; the holder is then put back to
    // its starting place and scale for the new caller.
    if (p_ModelNode()) {
        reInitModel();
    }
    // The earlier callers gave the model up: this load builds nothing for them.
    answerLater(std::exchange(m_loadFinCalls, {}), {}, false, 0.0f);
    m_loadFinCalls.push_back(std::move(endCall));
}

void BaseModel::reSetLoadingModel(LoadEndCall endCall) {
    replaceLoadEnd(std::move(endCall));
}

void BaseModel::asyncCreateModel(LoadEndCall endCall) {
    startLoad(std::move(endCall));
}

void BaseModel::answerBuiltAgain(LoadEndCall endCall) {
    std::weak_ptr<BaseModel> weak = weak_from_this();
    // The game-start behaviour is never none; should it be, the caller still hears, inside its
    // request.
    KetravoBehaviour* host = gameStartBehaviour();
    if (!host) {
        LoggerHelper::ErrorF("model {}: no game-start behaviour to answer on a later step; answered at once",
                             p_modelId);
        if (endCall) {
            endCall(true);
        }
        answer({}, std::exchange(m_loadObservers, {}), true);
        return;
    }
    // Holds the model weakly, so the short wait does not keep it alive; the caller is answered
    // either way.
    host->DelayCall(0.01f, [weak, call = std::move(endCall)] {
        auto self = weak.lock();
        // Destroyed meanwhile: its observers heard so from the destroy; the caller hears it here.
        const bool built = self && !self->IsDestroyed && self->p_ModelNode();
        if (call) {
            call(built);
        }
        // The observers are taken after the call has run. If the call destroyed the model,
        // onDestroy has already emptied the list and told them, and nothing is left here to answer
        // a second time with true.
        if (built) {
            answer({}, std::exchange(self->m_loadObservers, {}), true);
        }
    });
}

// Takes one of four ways: a destroyed model answers false, a running load gains a caller, a built
// model is reset and answers true shortly after, and otherwise a new load starts. The caller gets
// an answer in each.
void BaseModel::startLoad(LoadEndCall completeCall) {
    // A failure found here is told at once to the observers, and one of them may let the model go:
    // it stays until the request is over.
    const std::shared_ptr<BaseModel> keep = weak_from_this().lock();
    if (IsDestroyed) {
        // The caller is still there and waits on the answer: nothing will be built.
        LoggerHelper::ErrorF("model {}: asyncCreateModel after it was destroyed; answered not built", p_modelId);
        std::vector<LoadEndCall> call;
        call.push_back(std::move(completeCall));
        answerLater(std::move(call), {}, false, 0.0f);
        return;
    }
    if (IsLoadingModel) {
        // One more caller of the running load.
        m_loadFinCalls.push_back(std::move(completeCall));
        return;
    }
    if (p_ModelNode()) {
        reInitModel();
        // The bag may have changed since the build, so weapon, hat and their effects are matched
        // to it before the model is handed out again.
        updateArmsDisplay();
        answerBuiltAgain(std::move(completeCall));
        return;
    }
    IsLoadingModel = true;
    m_loadFinCalls.push_back(std::move(completeCall));
    // The number goes along with this load's effect callbacks; onShowEffect drops those that carry
    // an older one.
    ++m_loadCount;
    m_loadCompleted = false;
    // While this is set, failLoad puts off the answers to the finish calls, so a caller is not
    // called back for a failure before its own request has returned.
    m_starting = true;
    startAssets();
    m_starting = false;
}

// Works out the sizes and the list of assets, then requests them all in one go. The rows and the
// asset manager are checked first, so a failure here leaves nothing to release.
void BaseModel::startAssets() {
    const int32_t modelId = bagInt(A::ATTR_CLOTH_DISPLAYID);
    const auto* row = modelRow(modelId, "the model is not built");
    if (!row) {
        failLoad("model " + std::to_string(modelId) + " is not built: no model_config row");
        return;
    }
    // Both limits are excluded. Item models have their own template folder, and updateBillBord
    // does not report a missing head point for them.
    m_isItemModel = modelId > C::ITEM_MODEL_ID_INDEX && modelId < C::RIDE_MODEL_ID_INDEX;
    const std::string templatePath =
        m_isItemModel ? PathManager::getItemModelPrefab(row->prefab) : PathManager::getModelPrefab(row->prefab);
    p_resPath = folderOf(templatePath);
    if (std::isnan(m_scale)) {
        m_scale = row->scale;
    }
    // The table holds thousandths: a scale of 1.2 and a row height of 1800 give 2.16. The NaN case
    // has to be settled above, or the three sizes would be NaN too.
    p_depth = m_scale * static_cast<float>(row->depth) / 1000.0f;
    p_width = m_scale * static_cast<float>(row->width) / 1000.0f;
    p_height = m_scale * static_cast<float>(row->height) / 1000.0f;

    // The results are found again by position, so each index is noted just before its name is
    // added. A battle model with a mount asks for template 0, controller 1, mount 2 and mount
    // controller 3; for NAKED_NOACTION the mount moves up to 1 and both controller positions stay
    // NONE.
    std::vector<std::string> names{templatePath};
    size_t controllerAt = NONE;
    size_t rideAt = NONE;
    size_t rideControllerAt = NONE;
    if (m_modelType != ModelType::NAKED_NOACTION) {
        controllerAt = names.size();
        names.push_back(controllerPath(p_resPath, m_modelType));
    }
    if (p_ridemodelId != 0) {
        const auto* rideRow = modelRow(p_ridemodelId, "the mount of a model");
        if (!rideRow) {
            failLoad("model " + std::to_string(modelId) + " is not built: no model_config row for its mount " +
                     std::to_string(p_ridemodelId));
            return;
        }
        const std::string ridePath = PathManager::getModelPrefab(rideRow->prefab);
        rideAt = names.size();
        names.push_back(ridePath);
        if (m_modelType != ModelType::NAKED_NOACTION) {
            rideControllerAt = names.size();
            names.push_back(controllerPath(folderOf(ridePath), m_modelType));
        }
    }
    AssetManager* mgr = assetManager();
    if (!mgr) {
        failLoad("model " + std::to_string(modelId) + " is not built: there is no asset manager");
        return;
    }
    std::weak_ptr<BaseModel> weak = weak_from_this();
    if (weak.expired()) {
        LoggerHelper::ErrorF("model {} is not held by a shared pointer; its load cannot come back", modelId);
    }
    mgr->getResources(
        names,
        [weak, controllerAt, rideAt, rideControllerAt](const std::vector<engine::AssetRef<engine::Object>>& objs) {
            auto self = weak.lock();
            // Nobody else holds the objects of a load whose model is gone, so they are released
            // here.
            if (!self || self->IsDestroyed) {
                for (const auto& o : objs) {
                    releaseAsset(o.get());
                }
                return;
            }
            self->onLoaded(objs, controllerAt, rideAt, rideControllerAt);
        },
        nullptr, false);
}

// Turns the loaded assets into the node tree. The template and the table rows are required; a
// mount that did not load is logged and left out. The order counts: renderers are sorted before
// the material setter is made, and the tree stands before effects are attached to it.
void BaseModel::onLoaded(const std::vector<engine::AssetRef<engine::Object>>& objs, size_t controllerAt, size_t rideAt,
                         size_t rideControllerAt) {
    auto at = [&objs](size_t i) { return i < objs.size() ? objs[i] : engine::AssetRef<engine::Object>(); };
    const int32_t modelId = bagInt(A::ATTR_CLOTH_DISPLAYID);
    const auto* row = modelRow(modelId, "the model is not built");
    const Proto::model_configItem* rideRow = nullptr;
    if (row && p_ridemodelId != 0) {
        rideRow = modelRow(p_ridemodelId, "the mount of a model");
    }
    engine::AssetRef<engine::Object> templ = at(0);
    if (!row || (p_ridemodelId != 0 && !rideRow) || !templ) {
        for (const auto& o : objs) {
            releaseAsset(o.get());
        }
        failLoad(
            "model " + std::to_string(modelId) +
            (templ ? " is not built: a model_config row went missing" : " is not built: its template did not load"));
        return;
    }

    // The character.
    p_prefab = templ;
    engine::GameObject* node = engine::Instantiate(templ.get());
    if (!node) {
        for (const auto& o : objs) {
            releaseAsset(o.get());
        }
        // Must be empty again, because onDestroy releases whatever this still holds and would give
        // the template back a second time.
        p_prefab.reset();
        failLoad("model " + std::to_string(modelId) + " is not built: its template is not a prefab");
        return;
    }
    m_node = node;
    std::string templName = templ->name();
    // This extra node above the character and the mount carries the model's scale, place and
    // visibility, so both move as one and their own transforms stay free for fitting the rider.
    m_modelNode = engine::GameObject::Create(templName + "ModelObject");
    p_BoneRoot = childNamed(node, C::BONE_ROOT_NAME);
    p_HeadTop = childNamed(node, C::HEAD_POS_NAME);
    p_shadow = childNamed(node, C::SHADOW_NAME);
    p_animator = node->GetComponent<engine::Animator>();
    if (controllerAt != NONE) {
        p_prefabAction = at(controllerAt);
        if (p_animator) {
            p_animator->setRuntimeAnimatorController(dynamic_cast<engine::AnimatorController*>(p_prefabAction.get()));
        }
    }

    // The mount, when one loaded; without it the model is built as if it had none.
    engine::GameObject* ride = nullptr;
    if (rideAt != NONE) {
        p_rideprefab = at(rideAt);
        if (p_rideprefab) {
            ride = engine::Instantiate(p_rideprefab.get());
        }
        if (!ride) {
            LoggerHelper::ErrorF("model {}: its mount {} did not load; the model goes without it", modelId,
                                 p_ridemodelId);
        }
    }
    if (ride) {
        m_rideNode = ride;
        p_RideRoot = childNamed(ride, C::RIDE_ROOT_NAME);
        p_RideBoneRoot = childNamed(ride, C::BONE_ROOT_NAME);
        p_RideHeadTop = childNamed(ride, C::HEAD_POS_NAME);
        p_Rideshadow = childNamed(ride, C::SHADOW_NAME);
        p_rideanimator = ride->GetComponent<engine::Animator>();
        if (rideControllerAt != NONE) {
            p_rideprefabAction = at(rideControllerAt);
            auto* rc = dynamic_cast<engine::AnimatorController*>(p_rideprefabAction.get());
            if (p_rideanimator && rc) {
                p_rideanimator->setRuntimeAnimatorController(rc);
            }
        }
    }

    // Renderers.
    auto kept = GetAndSetSkinnerRenderVisible(skinnedOf(node), modelId);
    m_armRenders.clear();
    // The first kept renderer is the body, and all after it count as arms: three kept ones make
    // one body and two arms. Templates therefore need their body renderer first. A model without
    // skinned renderers falls back to a plain mesh renderer and has no arms.
    if (!kept.empty()) {
        m_bodyRender = kept.front();
        for (size_t i = 1; i < kept.size(); ++i) {
            m_armRenders.emplace_back(kept[i]);
        }
    } else {
        m_bodyMeshRender = node->findComponent<engine::MeshRenderer>();
    }
    if (ride) {
        auto rideKept = GetAndSetSkinnerRenderVisible(skinnedOf(ride), p_ridemodelId);
        if (!rideKept.empty()) {
            m_rideRender = rideKept.front();
        } else {
            m_rideMeshRender = ride->findComponent<engine::MeshRenderer>();
        }
    }

    // The node tree.
    if (ride) {
        // The mount hangs under the holder and the character under the mount's ride root, or under
        // the mount itself when it has no such node, so the rider follows the mount's movement.
        placeUnder(ride, m_modelNode.get(), true);
        placeUnder(node, p_RideRoot ? p_RideRoot.get() : ride, false);
        const float r = rideRow ? rideRow->rideer_scale : 1.0f;
        // The mount grows by the row's factor and the rider shrinks by its inverse: with 1.25 the
        // rider gets 0.8, and 1.25 x 0.8 leaves the size as it was. A factor of 0 cannot be
        // inverted and is treated as 1.
        if (r != 1.0f && r != 0.0f) {
            m_ridescale = r;
            ride->transform()->setLocalScale({r, r, r});
            node->transform()->setLocalScale({1.0f / r, 1.0f / r, 1.0f / r});
        } else {
            m_ridescale = 1.0f;
        }
    } else {
        placeUnder(node, m_modelNode.get(), true);
    }
    reInitModel();
    // Comes after reInitModel, because the billboard is set a fixed world height above the head,
    // and the head's world position depends on the holder's scale.
    updateBillBord();

    // Materials.
    MaterialSetter = std::make_shared<RendererMaterialSetter>(this);
    MaterialSetter->Init();
    ShaderManager& shaders = ShaderManager::Instance();
    MaterialSetter->AddMatrial(RendererMaterialSetter::MATER_FLASH_INDEX,
                               shaders.getShader(m_modelType == ModelType::GUILD_ESCORT
                                                     ? C::SHADER_CHARACTER_OUTLINE_NAME
                                                     : C::SHADER_CHARACTER_FLASH_NAME),
                               true);
    if (m_modelType == ModelType::BATTLE || m_modelType == ModelType::GUILD_BATTLE_SHOW) {
        MaterialSetter->AddMatrial(RendererMaterialSetter::MATER_DEADFADE_INDEX,
                                   shaders.getShader(C::SHADER_CHARACTER_DEAD_NAME), false);
        MaterialSetter->AddMatrial(RendererMaterialSetter::MATER_HURT_INDEX,
                                   shaders.getShader(C::SHADER_CHARACTER_HURT_NAME), false);
    }

    buildEffects();
}

// Makes the model's own, its equipment's and its mount's effects, then plays them. The load ends
// here if there are none, and otherwise in onShowEffect. An effect that could not be made is left
// out of the lists, so the load does not wait for it.
void BaseModel::buildEffects() {
    const int32_t modelId = bagInt(A::ATTR_CLOTH_DISPLAYID);
    const auto* row = modelRow(modelId, "model effects");
    if (row && effectsAllowed(m_modelType, row->effect_show)) {
        for (int32_t id : row->effects) {
            if (auto e = WorldHooks::call("model effects", &WorldServices::createEffectByModel, id, this, false)) {
                m_modelEfects.push_back(std::move(e));
            }
        }
        for (int32_t id : getEquipEffectIds()) {
            if (auto e = WorldHooks::call("model effects", &WorldServices::createEffectByModel, id, this, false)) {
                m_equipEfects.push_back(std::move(e));
            }
        }
    }
    if (p_RideNode() && p_ridemodelId != 0) {
        const auto* rideRow = modelRow(p_ridemodelId, "mount effects");
        // The mount passes the gate with the setting of its own row, so in battle it may show
        // effects while its rider shows none, or the other way round.
        if (rideRow && effectsAllowed(m_modelType, rideRow->effect_show)) {
            for (int32_t id : rideRow->effects) {
                if (auto e =
                        WorldHooks::call("mount effects", &WorldServices::createRideEffectByModel, id, this, false)) {
                    m_ridemodelEffects.push_back(std::move(e));
                }
            }
        }
    }
    if (m_modelEfects.empty() && m_equipEfects.empty() && m_ridemodelEffects.empty()) {
        m_loadCompleted = true;
        onCreateAllFin();
        return;
    }
    const uint64_t load = m_loadCount;
    std::weak_ptr<BaseModel> weak = weak_from_this();
    auto onShow = [weak, load] {
        if (auto self = weak.lock()) {
            self->onShowEffect(load);
        }
    };
    // Copies: a show callback may come inside play and change the lists.
    auto own = m_modelEfects;
    auto equip = m_equipEfects;
    auto rides = m_ridemodelEffects;
    // Playing starts after all three lists are complete. Were each effect played as it is made,
    // the first to show could find the lists ready and end the load before the others existed.
    for (auto& e : own) {
        e->play(onShow, m_scale, 1.0f);
    }
    for (auto& e : equip) {
        e->play(onShow, m_scale, 1.0f);
    }
    for (auto& e : rides) {
        // The mount is drawn larger by its rider factor, and its effects follow: a model scale of
        // 2 and a factor of 1.25 play them at 2.5.
        e->play(onShow, m_scale * m_ridescale, 1.0f);
    }
}

// Runs whenever an effect of the load shows and looks at all lists again. With three effects that
// load one after another, the first two calls find a percentage below 100 and do nothing, and the
// third ends the load. m_loadCompleted keeps a later show from ending it twice.
void BaseModel::onShowEffect(uint64_t load) {
    if (load != m_loadCount || m_loadCompleted || IsDestroyed) {
        return;
    }
    auto ready = [](const std::vector<IBaseEffectPtr>& list) {
        return std::all_of(list.begin(), list.end(), [](const IBaseEffectPtr& e) { return e->loadPercent() >= 100; });
    };
    if (ready(m_modelEfects) && ready(m_equipEfects) && ready(m_ridemodelEffects)) {
        m_loadCompleted = true;
        onCreateAllFin();
    }
}

void BaseModel::onCreateAllFin() {
    if (IsDestroyed) {
        return;
    }
    // Cleared before the answers, so that a callback asking for the model again takes the way of a
    // built one, and so that setScale reaches the nodes. The outfit is also settled first, and
    // callers receive the model dressed.
    IsLoadingModel = false;
    updateArmsDisplay();
    // Taken together: a caller that lets the model go still leaves the observers the outcome.
    auto [calls, observers] = takeWaiting();
    if (std::none_of(calls.begin(), calls.end(), [](const LoadEndCall& c) { return bool(c); })) {
        LoggerHelper::ErrorF("model {} was built without a completion callback", p_modelId);
    }
    answer(std::move(calls), std::move(observers), true);
}

// Brings the holder to the state in which a model is handed out, for a new build and for a reused
// one alike: base scale, active, and at world z 10000. Whoever receives the model has to place it.
void BaseModel::reInitModel() {
    engine::GameObject* holder = p_ModelNode();
    if (!holder) {
        return;
    }
    holder->transform()->setLocalScale({m_scale, m_scale, m_scale});
    holder->transform()->setLocalEulerAngles({1.0f, 1.0f, 1.0f});
    holder->transform()->setPosition({0.0f, 0.0f, 10000.0f});
    holder->SetActive(true);
    // Layer 1 holds the riding pose. It gets full weight with a mount and none without; an
    // animator with a single layer has nothing to set.
    if (p_animator && p_animator->layerCount() > 1) {
        if (p_RideNode()) {
            p_animator->SetLayerWeight(1, 1.0f);
            p_animator->SetBool(ActionNameDefine::RIDE_LAYER_PLAY_CONDITION, true);
        } else {
            p_animator->SetLayerWeight(1, 0.0f);
        }
    }
}

// Display

void BaseModel::updateArmsDisplay() {
    if (m_armRenders.empty()) {
        return;
    }
    int32_t chosenWeapon = 0;
    int32_t chosenHat = 0;
    for (int32_t key : {A::ATTR_ARM_DISPLAYID, A::ATTR_HAT_DISPLAYID}) {
        AttrValue v = m_data ? m_data->get(key) : AttrValue();
        // A value that is not stored as a 32-bit integer counts as nothing chosen, the same as 0.
        if (const auto* i = v.get_if<int32_t>(); i && *i != 0) {
            (key == A::ATTR_ARM_DISPLAYID ? chosenWeapon : chosenHat) = *i;
        }
    }
    // Objects whose names are not in this list are never switched, so other parts of the body stay
    // as they are. With weapon 7 and a weapon row of id "7", that row's object is shown, "wuqi" is
    // hidden, and without a hat all hat objects are hidden.
    std::vector<std::string> known{"wuqi"};
    std::vector<std::string> shown;
    if (chosenWeapon == 0) {
        shown.emplace_back("wuqi");
    }
    const auto& fashion = Proto::fashion_model_proto::Instance();
    for (const auto& r : fashion.table()) {
        known.push_back(r.modelpath);
        // Any key other than the weapon's counts as a hat, so a row always belongs to one of the
        // two slots.
        const int32_t slot = r.modelkey == A::ATTR_ARM_DISPLAYID ? A::ATTR_ARM_DISPLAYID : A::ATTR_HAT_DISPLAYID;
        const int32_t chosen = slot == A::ATTR_ARM_DISPLAYID ? chosenWeapon : chosenHat;
        if (chosen != 0 && std::to_string(chosen) == r.id) {
            shown.push_back(r.modelpath);
        }
    }
    for (auto& r : m_armRenders) {
        engine::SkinnedMeshRenderer* sr = r.get();
        if (!sr) {
            continue;
        }
        const std::string& name = sr->gameObject()->name();
        if (std::find(known.begin(), known.end(), name) != known.end()) {
            sr->gameObject()->SetActive(std::find(shown.begin(), shown.end(), name) != shown.end());
        }
    }
    updateArmsEffect();
}

std::vector<int32_t> BaseModel::getEquipEffectIds() const {
    int32_t weapon = bagInt(A::ATTR_ARM_DISPLAYID);
    const int32_t hat = bagInt(A::ATTR_HAT_DISPLAYID);
    if (weapon == 0) {
        if (const auto* row = modelRow(bagInt(A::ATTR_CLOTH_DISPLAYID), "equipment effects")) {
            weapon = row->equip_effect;
        }
    }
    std::vector<int32_t> ids;
    for (int32_t id : {weapon, hat}) {
        if (id == 0) {
            continue;
        }
        if (const auto* row = Proto::findRow<Proto::equip_effect_config>(id, Proto::mayLack)) {
            ids.insert(ids.end(), row->effects.begin(), row->effects.end());
        }
    }
    return ids;
}

// Compares the running equipment effects with the wanted ones and changes just the difference:
// with 11 and 12 running and 12 and 13 wanted, 11 is ended, 12 plays on and 13 is made.
void BaseModel::updateArmsEffect() {
    // Equipment effects pass the gate of the model's own, here as at the build: a type that shows
    // no effects by its row's setting wears none.
    const auto* row =
        Proto::findRow<Proto::model_config>(static_cast<int64_t>(bagInt(A::ATTR_CLOTH_DISPLAYID)), Proto::mayLack);
    const std::vector<int32_t> wanted =
        row && !effectsAllowed(m_modelType, row->effect_show) ? std::vector<int32_t>{} : getEquipEffectIds();
    std::vector<int32_t> gone;
    for (const auto& e : m_equipEfects) {
        if (std::find(wanted.begin(), wanted.end(), e->effectId()) == wanted.end()) {
            gone.push_back(e->effectId());
        }
    }
    // The ids were collected first because the list shrinks in this loop. Each effect is taken out
    // before it is ended, so the list never holds one that is already disposed of.
    for (int32_t id : gone) {
        auto it = std::find_if(m_equipEfects.begin(), m_equipEfects.end(),
                               [id](const IBaseEffectPtr& e) { return e->effectId() == id; });
        if (it != m_equipEfects.end()) {
            IBaseEffectPtr e = *it;
            m_equipEfects.erase(it);
            e->endAndDispose();
        }
    }
    for (int32_t id : wanted) {
        bool running = std::any_of(m_equipEfects.begin(), m_equipEfects.end(),
                                   [id](const IBaseEffectPtr& e) { return e->effectId() == id; });
        if (running) {
            continue;
        }
        if (auto e = WorldHooks::call("model effects", &WorldServices::createEffectByModel, id, this, false)) {
            // Played without a callback: these effects are no part of a load, and nobody waits for
            // them.
            e->play(nullptr, m_scale, 1.0f);
            m_equipEfects.push_back(std::move(e));
        }
    }
}

// The billboard node is made once as a child of the head point and then just placed again. The
// offset is added in world units, so it does not grow with the model.
void BaseModel::updateBillBord() {
    if (p_HeadTop) {
        if (!p_Billboard) {
            engine::GameObject* bb = engine::GameObject::Create(std::string(C::BILLBOARD_POS_NAME), p_HeadTop.get());
            p_Billboard = bb;
        }
        engine::Vector3 head = p_HeadTop->transform()->position();
        p_Billboard->transform()->setPosition({head.x, head.y + C::CREATURE_HEAD_POSY_ADD, head.z});
    } else if (!m_isItemModel) {
        LoggerHelper::Error("No HeadTop in " + ToString());
    }
}

// Keeps the scale as the model's base, unlike setScaleTemp. During a load just the number and the
// sizes change; a scale set before the assets arrive reaches the nodes through reInitModel in
// onLoaded.
void BaseModel::setScale(float scale) {
    m_scale = scale;
    if (!IsLoadingModel) {
        if (engine::GameObject* holder = p_ModelNode()) {
            holder->transform()->setLocalScale({scale, scale, scale});
        }
        for (auto& e : m_modelEfects) {
            e->resetScale(scale, true);
        }
        for (auto& e : m_equipEfects) {
            e->resetScale(scale, true);
        }
        for (auto& e : m_ridemodelEffects) {
            e->resetScale(scale * m_ridescale, true);
        }
    }
    if (const auto* row = modelRow(bagInt(A::ATTR_CLOTH_DISPLAYID), "model sizes")) {
        p_depth = scale * static_cast<float>(row->depth) / 1000.0f;
        p_width = scale * static_cast<float>(row->width) / 1000.0f;
        p_height = scale * static_cast<float>(row->height) / 1000.0f;
    }
}

// Leaves m_scale, the sizes and the effects alone, which is what lets resumeScale return to the
// base scale.
void BaseModel::setScaleTemp(float scale) {
    if (engine::GameObject* holder = p_ModelNode()) {
        holder->transform()->setLocalScale({scale, scale, scale});
    }
}

void BaseModel::resumeScale() {
    setScaleTemp(m_scale);
}

// A mounted model shows one shadow, the mount's. The character's own is kept off whichever value
// is asked for, and is used again just when there is no mount shadow.
void BaseModel::setShadowDisplay(bool isShow) {
    if (p_Rideshadow) {
        p_Rideshadow->SetActive(isShow);
        if (p_shadow) {
            p_shadow->SetActive(false);
        }
    } else if (p_shadow) {
        p_shadow->SetActive(isShow);
    }
}

void BaseModel::setEffectsShow(bool show) {
    for (auto* list : {&m_modelEfects, &m_equipEfects, &m_ridemodelEffects}) {
        for (auto& e : *list) {
            e->setDisplay(show);
        }
    }
}

void BaseModel::setVisble(bool isVisble) {
    for (auto& r : m_armRenders) {
        if (r) {
            r->setEnabled(isVisble);
        }
    }
    if (m_bodyRender) {
        m_bodyRender->setEnabled(isVisble);
    }
    if (p_BoneRoot) {
        p_BoneRoot->SetActive(isVisble);
    }
    if (engine::GameObject* ride = p_RideNode()) {
        ride->SetActive(isVisble);
        // The character hangs under the mount, so switching the mount off takes the character's
        // animator with it. The riding layer's weight and condition are therefore set again.
        if (p_animator && p_animator->layerCount() > 1) {
            p_animator->SetLayerWeight(1, 1.0f);
            p_animator->SetBool(ActionNameDefine::RIDE_LAYER_PLAY_CONDITION, true);
        }
    }
}

// Before the model is built there is no setter: the call does nothing and CallBack is not run.
void BaseModel::SetMaterialEffect(int32_t index, float durationSec, MaterRenderJob::EndCall CallBack,
                                  const std::string& key, MaterRenderJob::Args args) {
    if (MaterialSetter) {
        MaterialSetter->SetMaterial(index, durationSec, key, std::move(CallBack), std::move(args));
    }
}

void BaseModel::UnSetMaterialEffect(const std::string& key) {
    if (MaterialSetter) {
        MaterialSetter->UnsetMaterial(key);
    }
}

void BaseModel::clearMaterialEffects() {
    if (MaterialSetter) {
        MaterialSetter->clear();
    }
}

bool BaseModel::isRendering() const {
    return MaterialSetter && MaterialSetter->isRendering();
}

// Materials

void BaseModel::setBodyMatrial(engine::Material* mat) {
    if (m_bodyRender) {
        m_bodyRender->setSharedMaterial(mat);
    } else if (m_bodyMeshRender) {
        m_bodyMeshRender->setSharedMaterial(mat);
    }
}

engine::Material* BaseModel::createBodyMatrial() {
    if (m_bodyRender) {
        return m_bodyRender->material();
    }
    if (m_bodyMeshRender) {
        return m_bodyMeshRender->material();
    }
    return nullptr;
}

// All arms share one material, which is why getArmMatrial can speak for them by reading the first.
void BaseModel::setArmMatrial(engine::Material* mat) {
    for (auto& r : m_armRenders) {
        if (r) {
            r->setSharedMaterial(mat);
        }
    }
}

engine::Material* BaseModel::getArmMatrial() {
    if (m_armRenders.empty() || !m_armRenders.front()) {
        return nullptr;
    }
    return m_armRenders.front()->material();
}

void BaseModel::setRideMatrial(engine::Material* mat) {
    if (m_rideRender) {
        m_rideRender->setSharedMaterial(mat);
    } else if (m_rideMeshRender) {
        m_rideMeshRender->setSharedMaterial(mat);
    }
}

engine::Material* BaseModel::getRideMatrial() {
    if (m_rideRender) {
        return m_rideRender->material();
    }
    if (m_rideMeshRender) {
        return m_rideMeshRender->material();
    }
    return nullptr;
}

// Animation

void BaseModel::simplePlayAction(std::string_view action, bool crossFade, float speed) {
    // The character decides: if it lacks the state, the mount does not play either.
    if (!p_animator || !p_animator->HasState(0, action)) {
        return;
    }
    // At 26 or below the speed argument has no effect and the animators keep the speed they had.
    if (androidVersionCode() > 26) {
        try {
            setAnimatorSpeed(speed);
        } catch (...) {
            // An animator that refuses the speed keeps its own.
        }
    }
    if (crossFade) {
        p_animator->CrossFade(action, 0.3f, 0);
    } else {
        p_animator->Play(action, 0, 0.0f);
    }
    if (p_rideanimator) {
        // The mount follows with its own version of the action, and just when it has that state
        // and the action is on the list a mount may play; otherwise it goes on with what it was
        // doing.
        std::string rideAction = changeRoleActionToRideAction(action);
        if (p_rideanimator->HasState(0, rideAction) && getIsCanRidePlayAction(rideAction)) {
            if (crossFade) {
                p_rideanimator->CrossFade(rideAction, 0.3f, 0);
            } else {
                p_rideanimator->Play(rideAction, 0, 0.0f);
            }
        }
    }
}

void BaseModel::setAnimatorSpeed(float speed) {
    if (p_animator) {
        p_animator->setSpeed(speed);
    }
    if (p_rideanimator) {
        p_rideanimator->setSpeed(speed);
    }
}

// Mounts have no separate skill or cast actions: any name starting with one of those prefixes
// becomes the plain attack, and other names pass through unchanged.
std::string BaseModel::changeRoleActionToRideAction(std::string_view action) {
    if (action.starts_with(ActionNameDefine::ACTION_SKILL_INDEX) ||
        action.starts_with(ActionNameDefine::ACTION_CAST_INDEX)) {
        return std::string(ActionNameDefine::ACTION_ATTACK);
    }
    return std::string(action);
}

bool BaseModel::getIsCanRidePlayAction(std::string_view action) {
    return ActionNameDefine::ACTION_DEFINE_RIDE_PLAY_ACTIONS.contains(action);
}

bool BaseModel::isAction(std::string_view action) const {
    return p_animator && p_animator->GetCurrentAnimatorStateInfo(0).IsName(action);
}

void BaseModel::pauseAction() {
    if (p_animator) {
        p_animator->setEnabled(false);
    }
    if (p_rideanimator) {
        p_rideanimator->setEnabled(false);
    }
}

void BaseModel::resumeAction() {
    if (p_animator) {
        p_animator->setEnabled(true);
    }
    if (p_rideanimator) {
        p_rideanimator->setEnabled(true);
    }
}

// A model without an animator counts as paused, also before it is built.
bool BaseModel::isPauseAnimator() const {
    return !p_animator || !p_animator->enabled();
}

// Reuse and release

void BaseModel::cleanToReuse(engine::GameObject* rubbishBox) {
    if (const auto* row = modelRow(bagInt(A::ATTR_CLOTH_DISPLAYID), "a parked model's scale")) {
        setScale(row->scale);
    }
    clearMaterialEffects();
    setShadowDisplay(true);
    setEffectsShow(true);
    if (engine::GameObject* holder = p_ModelNode()) {
        holder->setParent(rubbishBox);
        holder->transform()->setLocalPosition(engine::Vector3::zero());
        holder->SetActive(false);
        UtilsGame::SetObjectLayer(engine::LayerMask::NameToLayer("Default"), holder);
    }
}

// Despite its name, showskin lists what to hide: renderers on objects with those names are
// switched off and left out of the result. The order of the rest is kept, since onLoaded takes the
// first as the body. Without a row nothing is returned.
std::vector<engine::SkinnedMeshRenderer*>
BaseModel::GetAndSetSkinnerRenderVisible(const std::vector<engine::SkinnedMeshRenderer*>& skinners, int32_t modelId) {
    const auto* row = Proto::findRow<Proto::model_config>(static_cast<int64_t>(modelId), "(renderers to hide)");
    if (!row) {
        return {};
    }
    std::vector<engine::SkinnedMeshRenderer*> kept;
    for (engine::SkinnedMeshRenderer* r : skinners) {
        const std::string& name = r->gameObject()->name();
        if (std::find(row->showskin.begin(), row->showskin.end(), name) != row->showskin.end()) {
            r->gameObject()->SetActive(false);
        } else {
            kept.push_back(r);
        }
    }
    return kept;
}

void BaseModel::onDestroy() {
    IsLoadingModel = false;
    // Set before anything is torn down, because callbacks that are still to come check it and turn
    // away.
    IsDestroyed = true;
    // Whoever still waits on a load (or on the answer of a built model) hears that nothing was
    // built, on a later step.
    auto [calls, observers] = takeWaiting();
    answerLater(std::move(calls), std::move(observers), false, 0.0f);
    for (auto* list : {&m_modelEfects, &m_equipEfects, &m_ridemodelEffects}) {
        // The list is emptied before its effects are ended, so code that runs while they end does
        // not meet them in the model.
        auto effects = std::move(*list);
        list->clear();
        for (auto& e : effects) {
            e->endAndDispose();
        }
    }
    m_equipSlots.releaseAll();
    // The instances go before the assets they were made from are released below. The nodes hang
    // under one another, but each is destroyed by its own reference, so a part that is no longer
    // under the holder goes too.
    for (engine::GameObject* go : {m_node.get(), m_rideNode.get(), m_modelNode.get()}) {
        if (go) {
            engine::Object::Destroy(go);
        }
    }
    m_node.reset();
    m_rideNode.reset();
    m_modelNode.reset();
    // These four references are the model's share of what getResources delivered; clearing them
    // keeps a second release from happening.
    for (auto* a : {&p_prefab, &p_rideprefab, &p_prefabAction, &p_rideprefabAction}) {
        releaseAsset(a->get());
        a->reset();
    }
    if (MaterialSetter) {
        MaterialSetter->onDestroy();
    }
}

} // namespace kt::World
