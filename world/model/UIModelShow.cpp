/*
 * Shows a character model inside a UI texture widget by filming it with a camera of its own.
 * RotateModel sits on the widget, loads the camera prefab and takes a model from
 * ModelCacheManager, and once the model is built it passes it to the ModelViewCamera on the loaded
 * instance. That camera hangs the model under its ModelPoint, frames it by height and renders into
 * a texture which it gives to the widget a moment later. ModelViewManager hands out the limited
 * view slots that keep the cameras apart in the world. Loads and builds finish asynchronously, so
 * their callbacks first check that the component, and the model they were started for, are still
 * current.
 */
#include "world/model/UIModelShow.h"

#include "core/Global.h"
#include "core/assets/AssetManager.h"
#include "core/assets/PathManager.h"
#include "core/log/LoggerHelper.h"
#include "core/util/UtilsGame.h"
#include "defs/ActionNameDefine.h"
#include "engine/Animator.h"
#include "engine/ComponentRegistry.h"
#include "engine/Instantiate.h"
#include "engine/Layers.h"
#include "engine/Renderer.h"
#include "engine/Rigidbody.h"
#include "engine/Time.h"
#include "engine/ui/CameraTarget.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UITexture.h"
#include "tables/RowLookup.h"
#include "tables/resource_model.h"
#include "ui/utils/WidgetEvents.h"
#include "world/WorldServices.h"
#include "world/model/ModelCacheManager.h"

#include <cmath>

namespace kt {

using engine::GameObject;
using engine::Vector3;

// ModelViewManager

int32_t ModelViewManager::requireViewIndex() {
    // In m_viewList true means free. The lowest free slot is taken, and -1 tells the caller that
    // none is left.
    for (int32_t i = 0; i < MAX_VIEW_NUM; ++i) {
        if (m_viewList[static_cast<size_t>(i)]) {
            m_viewList[static_cast<size_t>(i)] = false;
            return i;
        }
    }
    return -1;
}

// Marks the slot free without checking that it was taken, so a holder must forget its index after
// handing it back, as ModelViewCamera::_OnDestroy does.
void ModelViewManager::turnbackViewIndex(int32_t index) {
    if (index < 0 || index >= MAX_VIEW_NUM) {
        LoggerHelper::ErrorF("model view slot {} does not exist", index);
        return;
    }
    m_viewList[static_cast<size_t>(index)] = true;
}

bool ModelViewManager::isFree(int32_t index) const {
    return index >= 0 && index < MAX_VIEW_NUM && m_viewList[static_cast<size_t>(index)];
}

// ModelViewCamera

engine::Camera* ModelViewCamera::camera() const {
    return GetComponent<engine::Camera>();
}

void ModelViewCamera::_Awake() {
    m_index = Global::use<ModelViewManager>().requireViewIndex();
    if (m_index < 0) {
        // Without a slot the method ends before ModelPoint is looked up, so setModelDisplay
        // refuses every model and the positioning methods find no point to move.
        LoggerHelper::Error("every model view slot is taken; this model camera shows nothing");
        return;
    }
    tempVec = Vector3::zero();
    if (engine::Transform* point = transform()->Find(MODEL_POINT_NAME)) {
        ModelPoint = point->gameObject();
    } else {
        LoggerHelper::ErrorF("model camera {} has no {}", gameObject()->name(), MODEL_POINT_NAME);
    }
    // Each slot gets its own place, 15 units from the next along x: slot 0 stands at -1000, slot 2
    // at -970. Two cameras at one place would film each other's models.
    transform()->setPosition({15.0f * static_cast<float>(m_index) - 1000.0f, 0.0f, 4.0f});
}

void ModelViewCamera::_OnDestroy() {
    // Only a manager that is there: a camera torn down after the restart's clean-up has no slot
    // left to hand back, and asking for the manager would make one again.
    if (m_index >= 0 && Global::get<ModelViewManager>()) {
        Global::use<ModelViewManager>().turnbackViewIndex(m_index);
    }
    // Forgetting the index keeps a second call from handing back a slot that another camera may
    // hold by then.
    m_index = -1;
    releaseTexture();
}

void ModelViewCamera::releaseTexture() {
    if (!m_rdTxture) {
        return;
    }
    // The camera lets go of the texture before it is released, so it is never left rendering into
    // a released target.
    if (engine::Camera* cam = camera()) {
        engine::ui::CameraTarget::setTargetTexture(*cam, nullptr);
    }
    m_rdTxture->release();
    m_rdTxture.reset();
}

void ModelViewCamera::setModelDisplay(const World::BaseModelPtr& model, GameObject* textureObj, bool autoPosition,
                                      int32_t tw, int32_t th, float xAdd, float yAdd, float zAdd, float rxAdd,
                                      float ryAdd, float rzAdd) {
    if (m_index < 0 || !model) {
        return;
    }
    // The order matters: _SetCamera sets the field of view that the framing divides by, and
    // _SetPrefabInfo hangs the model in place before SetPosition measures it and overrides the
    // point's position.
    _SetCamera();
    GameObject* holder = model->p_ModelNode();
    float angle = 0.0f;
    if (const auto* row = Proto::findRow<Proto::model_config>(static_cast<int64_t>(model->p_modelId),
                                                              "(the turn of a model shown in a window)")) {
        angle = row->angle;
    }
    // The model's own turn from its table row is added to the caller's: an angle of 180 with a
    // ryAdd of 30 gives 210 degrees. Without a row only the caller's turn counts.
    _SetPrefabInfo(holder, xAdd, yAdd, zAdd, rxAdd, angle + ryAdd, rzAdd);
    if (autoPosition) {
        SetPosition(holder);
    }
    releaseTexture();
    // Numbers the request so that, of several made within the short delay, only the last creates a
    // texture. The widget is held through a Ref because it may be destroyed before the delay ends.
    const uint64_t request = ++m_request;
    engine::Ref<GameObject> widgetNode(textureObj);
    DelayCall(0.01f, [this, request, widgetNode, tw, th] {
        if (request != m_request) {
            return; // a later request shows instead
        }
        // A texture of an earlier request that slipped in goes before the new one is made.
        releaseTexture();
        m_rdTxture = std::make_shared<engine::ui::RenderTexture>(tw, th, DEPTH_BITS);
        m_rdTxture->create();
        if (engine::Camera* cam = camera()) {
            engine::ui::CameraTarget::setTargetTexture(*cam, m_rdTxture);
        }
        GameObject* node = widgetNode.get();
        auto* widget = node ? node->GetComponent<engine::ui::UITexture>() : nullptr;
        if (!widget) {
            LoggerHelper::Error("a model camera's picture has no texture widget to show it");
            return;
        }
        widget->setMainTexture(m_rdTxture);
        // A square texture on an oblong widget would look stretched, so the widget's width is made
        // equal to its height.
        if (tw == th) {
            widget->setWidth(widget->height());
        }
    });
}

void ModelViewCamera::_SetCamera() {
    if (engine::Camera* cam = camera()) {
        cam->clearFlags = engine::CameraClearFlags::SolidColor;
        cam->fieldOfView = FIELD_OF_VIEW;
        cam->rect = {0.0f, 0.0f, 1.0f, 1.0f};
        engine::ui::CameraTarget::setRenderingPath(*cam, engine::ui::RenderingPath::Forward);
    }
    if (GameObject* point = ModelPoint.get()) {
        point->transform()->setLocalPosition({0.0f, -0.884f, 5.05f});
    }
}

// Hangs the model under ModelPoint with the given offset and turn. The point itself goes to
// tempVec, which is zero until SetModuleViewPos stores another position.
void ModelViewCamera::_SetPrefabInfo(GameObject* go, float xAdd, float yAdd, float zAdd, float rxAdd, float ryAdd,
                                     float rzAdd) {
    GameObject* point = ModelPoint.get();
    if (!go || !point) {
        return;
    }
    go->setParent(point);
    go->transform()->setLocalPosition({xAdd, yAdd, zAdd});
    go->transform()->setLocalEulerAngles({rxAdd, ryAdd, rzAdd});
    point->transform()->setLocalPosition(tempVec);
    std::vector<engine::Rigidbody*> bodies;
    go->GetComponentsInChildren(bodies, true);
    // The model is held in place by its parent; with gravity left on, its rigid bodies would fall
    // out of view. Bodies on inactive children are included, so one switched on later does not
    // fall either.
    for (engine::Rigidbody* b : bodies) {
        b->useGravity = false;
    }
    UtilsGame::SetObjectLayer(engine::LayerMask::NameToLayer("UIModel"), go);
}

void ModelViewCamera::SetPosition(GameObject* go) {
    if (!go) {
        return;
    }
    // The box starts as a single point at the model's origin and grows over the active skinned
    // renderers. The origin is therefore always inside it, and a model without such renderers
    // measures zero.
    engine::Bounds box{go->transform()->position(), Vector3::zero()};
    std::vector<engine::SkinnedMeshRenderer*> skins;
    go->GetComponentsInChildren(skins, false);
    for (engine::SkinnedMeshRenderer* s : skins) {
        box.Encapsulate(s->bounds());
    }
    const float h = box.size().y;
    // Adds two ninths of the height as margin: a model 1.8 high is framed with a view height of
    // 2.2.
    SetPositionByHegit(h + 2.0f * h / 9.0f);
}

// Places the point so that `height` exactly fills the picture from top to bottom. A camera sees 2
// * distance * tan(fov / 2) at a given distance, and this is solved for the distance.
void ModelViewCamera::SetPositionByHegit(float height) {
    engine::Camera* cam = camera();
    GameObject* point = ModelPoint.get();
    if (!cam || !point) {
        return;
    }
    const float t = std::tan(cam->fieldOfView * engine::Mathf::Deg2Rad / 2.0f);
    const float distance = 0.5f * height / t;
    // The point sits 3/7 of the view height below the centre, which leaves 1/14 beneath it. For a
    // height of 2.8 the view reaches from -1.4 to 1.4 and the point is at -1.2, 0.2 above the
    // lower edge.
    point->transform()->setLocalPosition({0.0f, -3.0f * height / 7.0f, distance});
    // The far plane moves with the distance, so a tall model placed far away is not cut off; 10
    // units remain behind the point.
    cam->farClipPlane = distance + 10.0f;
}

void ModelViewCamera::SetModuleViewPos(Vector3 vec) {
    // Remembered as well as applied, because _SetPrefabInfo puts the point back to this value for
    // each model it hangs.
    tempVec = vec;
    if (GameObject* point = ModelPoint.get()) {
        point->transform()->setLocalPosition(vec);
    }
}

void ModelViewCamera::setCameraBackColor() {
    if (engine::Camera* cam = camera()) {
        cam->backgroundColor = engine::Color(0.0f, 0.0f, 0.0f, 0.0f);
    }
}

// The state is given as a hash, so the controller's states are searched for the name that hashes
// to it. An unknown hash, or an object without a controller, changes nothing.
void ModelViewCamera::PlayAnimator(GameObject* go, int32_t animatorState) {
    engine::Animator* animator = go ? go->GetComponent<engine::Animator>() : nullptr;
    const engine::AnimatorController* controller = animator ? animator->runtimeAnimatorController() : nullptr;
    if (!controller) {
        return;
    }
    for (const engine::AnimatorStateDef& s : controller->states()) {
        if (engine::Animator::StringToHash(s.name) == animatorState) {
            animator->Play(s.name, 0);
            return;
        }
    }
}

void ModelViewCamera::SetDisable(bool disable) {
    if (GameObject* point = ModelPoint.get()) {
        point->SetActive(disable);
    }
}

// RotateModel

std::pair<int32_t, int32_t> RotateModel::textureSize(int32_t w, int32_t h) {
    if (w <= 0 || h <= 0) {
        return {TEXTURE_SHORT_SIDE, TEXTURE_SHORT_SIDE};
    }
    const auto longer = [](int32_t lo, int32_t hi) {
        // Adding lo - 1 rounds the division up, so the longer side never falls short of the
        // proportion. The product is formed in 64 bits because a large widget side could overflow
        // 32.
        return static_cast<int32_t>((static_cast<int64_t>(TEXTURE_SHORT_SIDE) * hi + lo - 1) / lo);
    };
    if (w > h) {
        return {longer(h, w), TEXTURE_SHORT_SIDE};
    }
    return {TEXTURE_SHORT_SIDE, longer(w, h)};
}

std::string RotateModel::templatePath() const {
    return PathManager::getUIPrefabPath(MODEL_CAMERA_NAME);
}

// Null until the camera prefab has been loaded and instantiated, so every caller has to check.
ModelViewCamera* RotateModel::viewCamera() const {
    GameObject* cam = m_modelCamera.get();
    return cam ? cam->GetComponent<ModelViewCamera>() : nullptr;
}

void RotateModel::_Awake() {
    m_roletexture = GetComponent<engine::ui::UITexture>();
    if (engine::ui::UITexture* w = m_roletexture.get()) {
        // Decided before loadOtherRes starts, since the load's completion reads the flag to choose
        // a transparent camera background.
        p_needclearbackgroundcolor = w->shaderName().find("ModelUI") != std::string::npos;
    } else {
        LoggerHelper::ErrorF("{} shows a model but has no texture widget", gameObject()->name());
    }
    GameObject* touched = gameObject();
    widget::onPressAndTap(touched, this, [touched](RotateModel& s, bool pressed) { s.onPress(touched, pressed); });
    // The listener belongs to the widget's object and may call after this component is gone; the
    // Ref then gives null and the drag is ignored.
    engine::Ref<RotateModel> self(this);
    engine::ui::UIEventListener::get(touched)->onDrag = [self](GameObject* go, engine::Vector2 delta) {
        if (RotateModel* s = self.get()) {
            s->onDrag(go, delta);
        }
    };
    loadOtherRes();
}

void RotateModel::loadOtherRes() {
    AssetManager* mgr = World::assetManager();
    if (!mgr) {
        LoggerHelper::Error("there is no asset manager for " + templatePath());
        return;
    }
    engine::Ref<RotateModel> self(this);
    const std::string path = templatePath();
    mgr->getResource(
        path,
        [self, path](const AssetObject& obj) {
            // The prefab may arrive after the component was destroyed. It is then released here,
            // because no _OnDestroy will follow to do it.
            if (RotateModel* s = self.get(); s && !s->m_destroy) {
                s->loadOtherPrefabCompleted(obj);
            } else if (AssetManager* m = World::assetManager(); m && obj) {
                m->release(obj.get());
            }
        },
        nullptr, false);
}

void RotateModel::loadOtherPrefabCompleted(const engine::AssetRef<engine::Object>& obj) {
    AssetManager* mgr = World::assetManager();
    if (m_destroy) {
        if (mgr && obj) {
            mgr->release(obj.get());
        }
        return;
    }
    GameObject* cam = obj ? engine::Instantiate(obj.get()) : nullptr;
    if (!cam) {
        LoggerHelper::ErrorF("{} did not load; {} shows no model", templatePath(), gameObject()->name());
        if (mgr && obj) {
            mgr->release(obj.get());
        }
        return;
    }
    // From here on the prefab stays held along with its instance. _OnDestroy releases it by path,
    // and only when this camera was made, which matches the failure branch above that releases at
    // once.
    m_modelCamera = cam;
    if (p_needclearbackgroundcolor) {
        if (ModelViewCamera* v = viewCamera()) {
            v->setCameraBackColor();
        }
    }
    templateCame();
}

void RotateModel::setData(int32_t resid, EndCall endcall, int32_t rideId, World::BaseDataPtr roledata,
                          int32_t ratetype) {
    // All values are stored before dataCame is called. An end callback still waiting from an
    // earlier setData is overwritten and will not run.
    m_resId = resid;
    m_modelratetype = ratetype;
    m_endcall = std::move(endcall);
    m_roledata = std::move(roledata);
    m_rideId = rideId;
    dataCame();
}

void RotateModel::setDataWithRateType(int32_t resid, int32_t ratetype, EndCall endcall, int32_t rideId,
                                      World::BaseDataPtr roledata) {
    setData(resid, std::move(endcall), rideId, std::move(roledata), ratetype);
}

// The position is kept for onModelBuilt when the camera is not there yet. Zero counts as no
// position of its own, and the model is then framed by its table rate.
void RotateModel::setModelPosition(Vector3 pos) {
    m_modelPos = pos;
    if (ModelViewCamera* v = viewCamera()) {
        v->SetModuleViewPos(pos);
    }
}

void RotateModel::playAction(const std::string& name, bool crossfade) {
    if (p_rolemodel) {
        p_rolemodel->simplePlayAction(name, crossfade, 1.0f);
    }
}

void RotateModel::initModle(int32_t resid, int32_t rideid) {
    ModelCacheManager& cache = Global::use<ModelCacheManager>();
    // The previous model goes back to the cache before the next is asked for, and p_rolemodel is
    // emptied first so that nothing here can reach a model already given back.
    if (p_rolemodel) {
        World::BaseModelPtr previous = std::move(p_rolemodel);
        p_rolemodel.reset();
        cache.release(previous);
    }
    using Type = World::BaseModel::ModelType;
    p_rolemodel = cache.loadFromCacheOrCreate(resid, World::BaseModel::NO_SCALE,
                                              p_haveaction ? Type::NORMAL : Type::NAKED_NOACTION, rideid, 0);
    if (!p_rolemodel) {
        return;
    }
    if (m_roledata) {
        p_rolemodel->setData(m_roledata, true);
    }
    engine::Ref<RotateModel> self(this);
    // A weak reference, so a pending build does not by itself keep the model alive. p_rolemodel
    // was set before the build starts, which lets the callback recognise an outdated model by
    // comparison.
    std::weak_ptr<World::BaseModel> weak = p_rolemodel;
    p_rolemodel->asyncCreateModel([self, weak](bool built) {
        World::BaseModelPtr model = weak.lock();
        if (!model) {
            return;
        }
        RotateModel* s = self.get();
        if (!s || s->m_destroy) {
            Global::use<ModelCacheManager>().release(model);
            return;
        }
        if (model != s->p_rolemodel) {
            return; // given back already; a newer model is on its way
        }
        if (built) {
            s->onModelBuilt(model);
        } else {
            s->onModelFailed(model);
        }
    });
}

void RotateModel::onModelFailed(const World::BaseModelPtr& model) {
    LoggerHelper::ErrorF("{} shows no model: model {} could not be built", gameObject()->name(), m_resId);
    // `model` is held by the caller, so it survives this reset and can still be handed to the
    // cache.
    p_rolemodel.reset();
    Global::use<ModelCacheManager>().release(model);
    endWith(false);
}

void RotateModel::endWith(bool shown) {
    if (m_endcall) {
        // The callback is taken out of the member before it runs. It therefore runs once at most,
        // and a new one that it sets through setData is not wiped afterwards.
        EndCall call = std::move(m_endcall);
        m_endcall = nullptr;
        call(shown);
    }
}

void RotateModel::onModelBuilt(const World::BaseModelPtr& model) {
    engine::ui::UITexture* widget = m_roletexture.get();
    ModelViewCamera* view = viewCamera();
    if (!widget || !view) {
        return;
    }
    const auto [tw, th] = textureSize(widget->width(), widget->height());
    // Comes before the positioning below: it sets the field of view and places the point by the
    // measured bounds, and either branch that follows then overrides that placing.
    view->setModelDisplay(model, widget->gameObject(), true, tw, th, 0, 0, 0, 0, 0, 0);
    const auto* row = Proto::findRow<Proto::model_config>(m_resId, Proto::mayLack);
    if (m_modelPos != Vector3::zero()) {
        view->SetModuleViewPos(m_modelPos);
    } else {
        int32_t rate = row ? (m_modelratetype == 1 ? row->rate : row->rate2) : 0;
        if (rate <= 0) {
            // No usable rate: the view spans the model's own height.
            LoggerHelper::ErrorF("model_config {} has no usable {} ({}); the model is fitted to its height", m_resId,
                                 m_modelratetype == 1 ? "rate" : "rate2", rate);
            rate = 100;
        }
        // The rate is the percentage of the view height the model should fill: a model 2 high at
        // rate 80 gets a view 2 / 0.8 = 2.5 high, and a rate above 100 makes the view smaller than
        // the model.
        view->SetPositionByHegit(model->p_height / (static_cast<float>(rate) / 100.0f));
    }
    if (row && !row->init_action.empty() && p_needInitAction) {
        model->simplePlayAction(row->init_action, false, 1.0f);
    }
    // Runs last, so the callback finds the model already placed and its first action started.
    endWith(true);
}

void RotateModel::onPress(GameObject* /*go*/, bool pressed) {
    if (pressed) {
        m_starttime = engine::Time::timeMicros();
        return;
    }
    // A press counts as a tap when it is released in less than m_timedelay milliseconds: 150000
    // microseconds are 150 ms. A longer hold plays nothing.
    const double heldMs = static_cast<double>(engine::Time::timeMicros() - m_starttime) / 1000.0;
    if (heldMs < static_cast<double>(m_timedelay)) {
        doAction();
    }
}

void RotateModel::doAction() {
    if (!p_rolemodel || p_rolemodel->IsLoadingModel || !p_needaction) {
        return;
    }
    // An attack already playing is left to go on, so quick taps do not restart it.
    if (p_rolemodel->isAction(ActionNameDefine::ACTION_ATTACK)) {
        return;
    }
    p_rolemodel->simplePlayAction(ActionNameDefine::ACTION_ATTACK, false, 1.0f);
}

void RotateModel::onDrag(GameObject* /*go*/, engine::Vector2 delta) {
    if (!p_drag || !p_rolemodel) {
        return;
    }
    GameObject* holder = p_rolemodel->p_ModelNode();
    if (!holder) {
        return;
    }
    Vector3 e = holder->transform()->localEulerAngles();
    // Turns the model one degree per unit of horizontal drag, on top of the angle setModelDisplay
    // gave the same node: a delta.x of 30 lowers the angle by 30.
    e.y -= delta.x;
    holder->transform()->setLocalEulerAngles(e);
}

void RotateModel::_OnDestroy() {
    KetravoBehaviour::_OnDestroy();
    // Tells load and build callbacks that arrive later to give back what they bring instead of
    // using it.
    m_destroy = true;
    if (GameObject* cam = m_modelCamera.get()) {
        // The model goes back to the cache before the camera is destroyed, because it hangs under
        // that camera's ModelPoint and destroying the camera takes along whatever is still beneath
        // it.
        if (p_rolemodel) {
            World::BaseModelPtr model = std::move(p_rolemodel);
            p_rolemodel.reset();
            Global::use<ModelCacheManager>().release(model);
        }
        engine::Object::Destroy(cam);
        m_modelCamera.reset();
        if (AssetManager* mgr = World::assetManager()) {
            mgr->release(templatePath());
        }
    }
}

void registerModelShowTypes() {
    // The checks let this be called more than once without registering either component type
    // again.
    if (!engine::ComponentRegistry::has("ModelViewCamera")) {
        engine::ComponentRegistry::registerType<ModelViewCamera>("ModelViewCamera");
    }
    if (!engine::ComponentRegistry::has("RotateModel")) {
        engine::ComponentRegistry::registerType<RotateModel>("RotateModel");
    }
    engine::Rigidbody::registerType();
}

} // namespace kt
