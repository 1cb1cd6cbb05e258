/*
 * Builds a world object from its attribute bag and drives its model, position, sounds and actions.
 * The constructor reads the ids and fetches the model, create() builds it asynchronously, and only
 * a successful build adds the action controller and the audio sources, so sounds and actions asked
 * for earlier are dropped. After onDestroy the position and rotation setters do nothing. The
 * creature class adds a name plate and a list of avatar models that stand in for its own model;
 * actions go to the newest avatar while there is one.
 */
#include "world/objects/GOBase.h"

#include "core/Global.h"
#include "core/assets/AssetManager.h"
#include "core/log/LoggerHelper.h"
#include "core/sound/SoundManager.h"
#include "core/util/UtilsGame.h"
#include "defs/ActionNameDefine.h"
#include "defs/AttrKeyDefine.h"
#include "defs/CreatureDefine.h"
#include "engine/Layers.h"
#include "world/model/ModelCacheManager.h"

#include <fmt/format.h>

namespace kt::World {

using engine::GameObject;
using engine::Vector3;
using A = AttrKeyDefine;

namespace {

// Any integer kind; absent (or another kind, logged) counts 0.
int32_t anyInt(const BaseData& bag, int32_t key) {
    try {
        return bag.getValueInt32(key);
    } catch (const std::exception& e) {
        LoggerHelper::ErrorF("world object: attribute {} is not a whole number ({}); 0 is used", key, e.what());
        return 0;
    }
}

int32_t characterLayer() {
    return engine::LayerMask::NameToLayer("Character");
}

} // namespace

// GOBase

GOBase::GOBase(BaseDataPtr data) : p_Data(std::move(data)) {
    // Stays true until onModelComplete has run through; a failed build leaves it true.
    m_isCreating = true;
    m_isDestroyed = false;
    if (!p_Data) {
        throw WorldObjectError("a world object needs an attribute bag");
    }
    const AttrValue id = p_Data->get(A::ATTR_ID);
    // The kind must match exactly: an id stored as a 32-bit value is refused, not widened. The
    // model id below is checked the same way.
    const auto* id64 = id.get_if<int64_t>();
    if (!id64) {
        throw WorldObjectError(fmt::format("a world object needs its id ({}) as a 64-bit value", A::ATTR_ID));
    }
    Id = *id64;
    const AttrValue model = p_Data->get(A::ATTR_CLOTH_DISPLAYID);
    const auto* model32 = model.get_if<int32_t>();
    if (!model32) {
        throw WorldObjectError(
            fmt::format("world object {} needs its model id ({}) as a 32-bit value", Id, A::ATTR_CLOTH_DISPLAYID));
    }
    // The ride attributes are optional: anyInt turns an absent one into 0, while a missing model
    // id has already thrown.
    p_Model = Global::use<ModelCacheManager>().loadFromCacheOrCreate(
        *model32, BaseModel::NO_SCALE, BaseModel::ModelType::BATTLE, anyInt(*p_Data, A::ATTR_RIDE_PROTOID),
        anyInt(*p_Data, A::ATTR_RIDE_UPGRADE_LEVEL));
    p_Model->setData(p_Data, false);
}

GOBase::~GOBase() = default;

void GOBase::create(CreateCall callBack) {
    m_isCreating = true;
    // The build may end after this object is gone. The callback then gets null from the reference
    // and returns without running callBack; a failed build does not run it either.
    engine::Ref<GOBase> self(this);
    const int64_t id = Id;
    p_Model->asyncCreateModel([self, id, callBack = std::move(callBack)](bool built) {
        GOBase* o = self.get();
        if (!o) {
            return;
        }
        if (!built) {
            LoggerHelper::ErrorF("world object {}: its model could not be built; it stays creating", id);
            return;
        }
        o->onModelComplete(callBack);
    });
}

// Finishes the object in a fixed order. The controller and audio sources exist before
// onCreateFinish, so overrides can use them, and m_isCreating is cleared before callBack, which
// therefore sees a finished object. Without a holder node none of this happens and the object
// stays creating.
void GOBase::onModelComplete(const CreateCall& callBack) {
    GameObject* node = holder();
    if (!node) {
        LoggerHelper::ErrorF("world object {}: its model has no holder node", Id);
        return;
    }
    p_actionController = node->AddComponent<ActionController>();
    m_skillSource = node->AddComponent<engine::AudioSource>();
    m_hurtSource = node->AddComponent<engine::AudioSource>();
    p_actionController->init(p_Model->p_animator.get(), this);
    onCreateFinish();
    m_isCreating = false;
    if (callBack) {
        callBack(this);
    }
}

void GOBase::onUpdate(int32_t /*FrameTime*/) {}

void GOBase::onJoinWorld() {
    if (m_onJoinWorldCall) {
        // Copied first, so the callback may replace or clear m_onJoinWorldCall while it runs.
        auto call = m_onJoinWorldCall;
        call(Id);
    }
}

void GOBase::onLeaveWorld() {}

void GOBase::onCreateFinish() {}

// Works once; later calls return at the flag. The animator's controller asset is released on its
// own, and before the model, because it is reached through the model's animator.
void GOBase::onDestroy() {
    if (m_isDestroyed) {
        return;
    }
    if (p_Model && p_Model->p_animator && p_Model->p_animator->runtimeAnimatorController()) {
        if (AssetManager* mgr = assetManager()) {
            mgr->release(p_Model->p_animator->runtimeAnimatorController());
        }
    }
    m_isDestroyed = true;
    Global::use<ModelCacheManager>().release(p_Model);
}

// Moves the shown position and, with updateLogic, the logic position too. The two setPosition
// overloads call each other, each passing false, so a change crosses over once and does not bounce
// back. Without a holder node the position is still kept in m_location.
void GOBase::setPosition(Vector3 p, bool updateLogic) {
    if (m_isDestroyed) {
        return;
    }
    m_location = p;
    if (GameObject* node = holder()) {
        node->transform()->setPosition(p);
    }
    if (updateLogic) {
        setPosition(std::make_shared<Vector3Ext>(p), false);
    }
}

void GOBase::setPositionAcc(Vector3 d) {
    if (m_isDestroyed) {
        return;
    }
    // Counts from m_location, the last position set here, not from the node's transform, and
    // carries the logic position along.
    setPosition(m_location + d, true);
}

// Takes over the logic position; a null one clears it and moves nothing.
void GOBase::setPosition(std::shared_ptr<Vector3Ext> q, bool updateTransForm) {
    if (m_isDestroyed) {
        return;
    }
    m_logicLocation = std::move(q);
    if (updateTransForm && m_logicLocation) {
        GameObject* node = holder();
        // Only x and z come from the logic position; the height stays that of the node. With the
        // node at y = 1.2, a logic position that converts to (3, 0, 5) shows the object at (3,
        // 1.2, 5).
        const float y = node ? node->transform()->position().y : m_location.y;
        const Vector3 shown = m_logicLocation->toVector3();
        setPosition(Vector3(shown.x, y, shown.z), false);
    }
}

void GOBase::setPositionAcc(const Vector3Ext& d) {
    if (m_isDestroyed) {
        return;
    }
    if (!m_logicLocation) {
        throw std::logic_error(fmt::format("world object {}: setPositionAcc before any logic position", Id));
    }
    // The sum goes into a new object because the current one is shared with whoever passed it in,
    // and they must not see it move.
    setPosition(std::make_shared<Vector3Ext>(*m_logicLocation + d), true);
}

Vector3 GOBase::getRoation() const {
    GameObject* node = holder();
    if (m_isDestroyed || !node) {
        return m_eulerAngle;
    }
    return node->transform()->eulerAngles();
}

void GOBase::setRoation(Vector3 e) {
    if (m_isDestroyed) {
        return;
    }
    if (GameObject* node = holder()) {
        node->transform()->setEulerAngles(e);
    }
}

float GOBase::getRoationY() const {
    GameObject* node = holder();
    if (m_isDestroyed || !node) {
        return 0.0f;
    }
    return node->transform()->eulerAngles().y;
}

void GOBase::setRotationY(float y) {
    if (m_isDestroyed) {
        return;
    }
    if (GameObject* node = holder()) {
        // Sets all three angles, so any tilt is lost: a node at (10, 20, 5) turned to y = 90 ends
        // at (0, 90, 0).
        node->transform()->setEulerAngles({0.0f, y, 0.0f});
    }
}

std::string GOBase::ToString() const {
    return fmt::format("GOBase {}", Id);
}

void GOBase::playSkillSound(const std::string& soundFile, bool isLoop) {
    if (!m_skillSource) {
        return;
    }
    if (SoundManager* sound = soundManager()) {
        sound->playSkillSound(m_skillSource.get(), soundFile, isLoop);
    }
    // Remembered for stopSound, which stops the sound by its file name. Hurt sounds are not
    // recorded, so stopSound leaves them playing.
    m_LastSoundFile = soundFile;
}

void GOBase::playHurtSound(const std::string& soundFile) {
    if (!m_hurtSource) {
        return;
    }
    if (SoundManager* sound = soundManager()) {
        sound->playSkillSound(m_hurtSource.get(), soundFile, false);
    }
}

void GOBase::stopSound() {
    if (!m_skillSource) {
        return;
    }
    if (m_LastSoundFile) {
        if (SoundManager* sound = soundManager()) {
            sound->stopSkillSound(*m_LastSoundFile);
        }
    }
    m_LastSoundFile.reset();
    m_skillSource->Stop();
}

// Unlike anyInt, this has no fallback: an absent hero type, or one held as another integer kind,
// throws.
uint8_t GOBase::GetCreatureType() const {
    const AttrValue v = p_Data->get(A::ATTR_HERO_TYPE);
    if (const auto* b = v.get_if<uint8_t>()) {
        return *b;
    }
    throw ConvertError(ConvertError::Kind::InvalidCast,
                       fmt::format("world object {}: the hero type ({}) is not an 8-bit value", Id, A::ATTR_HERO_TYPE));
}

// Without a model or its material setter nothing is started and CallBack is not run, so callers
// must not rely on it to finish their own work.
void GOBase::SetMaterialEffect(int32_t index, float durationSec, MaterRenderJob::EndCall CallBack,
                               const std::string& key, MaterRenderJob::Args args) {
    if (p_Model && p_Model->MaterialSetter) {
        p_Model->MaterialSetter->SetMaterial(index, durationSec, key, std::move(CallBack), std::move(args));
    }
}

void GOBase::UnSetMaterialEffect(const std::string& key) {
    if (p_Model && p_Model->MaterialSetter) {
        p_Model->MaterialSetter->UnsetMaterial(key);
    }
}

void GOBase::clearMaterialEffects() {
    if (p_Model && p_Model->MaterialSetter) {
        p_Model->MaterialSetter->clear();
    }
}

bool GOBase::isRendering() const {
    return p_Model && p_Model->MaterialSetter && p_Model->MaterialSetter->isRendering();
}

// GOBaseCreature

GOBaseCreature::GOBaseCreature(BaseDataPtr data) : GOBase(std::move(data)) {}

GOBaseCreature::~GOBaseCreature() = default;

std::string GOBaseCreature::ToString() const {
    return p_Model ? p_Model->ToString() : std::string();
}

void GOBaseCreature::onUpdate(int32_t FrameTime) {
    // While an avatar is up, its materials are advanced in place of those of the object's own
    // model.
    const BaseModelPtr& shown = m_modelAvatar ? m_modelAvatar : p_Model;
    if (shown && shown->MaterialSetter) {
        shown->MaterialSetter->onUpdate(FrameTime);
    }
}

void GOBaseCreature::onJoinWorld() {
    GOBase::onJoinWorld();
}

void GOBaseCreature::onLeaveWorld() {
    GOBase::onLeaveWorld();
}

void GOBaseCreature::onCreateFinish() {
    GOBase::onCreateFinish();
    // Final bosses get no name plate. An absent type counts as 0 here.
    if (anyInt(*p_Data, A::ATTR_TYPE) != CreatureDefine::TYPE_FINALBOSS) {
        createHead();
    }
    // Covers what hangs under the holder now; an avatar attached later gets its layer in
    // setModelAvatar.
    UtilsGame::SetObjectLayer(characterLayer(), holder());
}

void GOBaseCreature::onDestroy() {
    // Checked here as well, and before the base call, because GOBase::onDestroy sets this flag.
    if (m_isDestroyed) {
        return;
    }
    GOBase::onDestroy();
    disPoseHead();
}

void GOBaseCreature::createHead() {
    if (!m_head) {
        m_head = WorldHooks::call("creature name plates", &WorldServices::createCreatureHead, this);
    }
}

void GOBaseCreature::disPoseHead() {
    if (m_head) {
        // The member is emptied before the hook runs, so a nested call finds no plate and cannot
        // dispose of it twice.
        auto head = std::move(m_head);
        m_head.reset();
        WorldHooks::call("creature name plates", &WorldServices::disposeHead, head);
    }
}

void GOBaseCreature::updateHeadPos() {
    if (m_head) {
        m_head->updatePos();
    }
}

GameObject* GOBaseCreature::getBillBord() const {
    const BaseModelPtr& shown = m_modelAvatar ? m_modelAvatar : p_Model;
    return shown ? shown->p_Billboard.get() : nullptr;
}

engine::Transform* GOBaseCreature::billboard() const {
    GameObject* bb = getBillBord();
    return bb ? bb->transform() : nullptr;
}

// Set on both models, so the object's own model has the right shadow when it comes back into view
// after an avatar.
void GOBaseCreature::setShadow(bool shadow) {
    if (m_modelAvatar) {
        m_modelAvatar->setShadowDisplay(shadow);
    }
    if (p_Model) {
        p_Model->setShadowDisplay(shadow);
    }
}

ActionController* GOBaseCreature::getCurController() const {
    if (m_modelAvatar && m_modelAvatarController) {
        return m_modelAvatarController.get();
    }
    return p_actionController.get();
}

void GOBaseCreature::setAction(const std::string& action, ActionController::FinCall onActionFin, float normalLizedFin,
                               bool crossfade, float duration, float speed) {
    if (!m_modelAvatar || !m_modelAvatarController) {
        if (p_actionController) {
            p_actionController->setAction(action, std::move(onActionFin), normalLizedFin, crossfade, duration, speed);
        }
        return;
    }
    ActionController* avatar = m_modelAvatarController.get();
    // A shape lacks the unit's own skills and victory pose: it plays its own stand-ins first.
    if (action.starts_with(ActionNameDefine::ACTION_SKILL_INDEX)) {
        // onActionFin is copied here and moved only in the last call below, which still needs it.
        avatar->setAction(std::string(ActionNameDefine::ACTION_AVATAR_SKILL), onActionFin, normalLizedFin, crossfade,
                          duration, speed);
    } else if (action == ActionNameDefine::ACTION_WIN) {
        avatar->setAction(std::string(ActionNameDefine::ACTION_BOSS_WIN), onActionFin, normalLizedFin, crossfade,
                          duration, speed);
    }
    avatar->setAction(action, std::move(onActionFin), normalLizedFin, crossfade, duration, speed);
}

bool GOBaseCreature::setSpecialAction(int32_t specialactionId, Vector3 wantPos, ActionController::FinCall FinCall,
                                      float time) {
    ActionController* c = getCurController();
    return c && c->setSpecialAction(specialactionId, wantPos, std::move(FinCall), time);
}

bool GOBaseCreature::hasAction(const std::string& action) const {
    ActionController* c = getCurController();
    return c && c->hasAction(action);
}

bool GOBaseCreature::isAction(const std::string& name) const {
    ActionController* c = getCurController();
    return c && c->isAction(name);
}

bool GOBaseCreature::isPause() const {
    ActionController* c = getCurController();
    // An object without a controller, such as one still being built, counts as paused.
    return !c || c->isPauseAnimator();
}

void GOBaseCreature::pauseAction() {
    if (ActionController* c = getCurController()) {
        c->pauseAction(false);
    }
}

void GOBaseCreature::resumeAction() {
    if (ActionController* c = getCurController()) {
        c->resumeAction();
    }
}

// Half the model's height, but only above 2: a height of 6 gives 3, while heights of 4 and 3 both
// give 1, as does having no model.
float GOBaseCreature::getFxScale() const {
    const float half = p_Model ? p_Model->p_height / 2.0f : 0.0f;
    return half > 2.0f ? half : 1.0f;
}

// Scales the object's own model to an avatar's height. The original height is recorded only while
// the avatar list is empty, so callers must run this before adding the first avatar. The ratio
// refers to that original: with a height of 2, an avatar of 5 gives 2.5, and a second one of 3
// gives 1.5, not 3/5.
void GOBaseCreature::setAvatarHeight(float height) {
    if (m_avatarList.empty()) {
        m_oriHight = p_Model->p_height;
    }
    if (m_oriHight > 0.0f) {
        p_Model->setScaleTemp(height / m_oriHight);
    } else {
        LoggerHelper::ErrorF("world object {}: its model has no height; an avatar does not rescale it", Id);
    }
    p_Model->p_height = height;
}

void GOBaseCreature::setModelAvatar(const BaseModelPtr& model) {
    if (!model || !model->p_ModelNode() || !holder()) {
        LoggerHelper::ErrorF("world object {}: an avatar needs a built model", Id);
        return;
    }
    setAvatarHeight(model->p_height);
    GameObject* avatarNode = model->p_ModelNode();
    avatarNode->setParent(holder());
    avatarNode->transform()->setLocalPosition(Vector3::zero());
    avatarNode->transform()->setLocalEulerAngles(Vector3::zero());
    // Picked before the new avatar joins the list; afterwards back() would be the new one itself.
    BaseModelPtr previous = m_avatarList.empty() ? p_Model : m_avatarList.back();
    previous->setVisble(false);
    m_avatarList.push_back(model);
    UtilsGame::SetObjectLayer(characterLayer(), avatarNode);
    m_modelAvatar = model;
    setAvatarAction(model, previous);
    updateHeadPos();
}

// Hands the running action from the last model to the new one. If the last model's node carries a
// controller, its action and finish callback are taken and it is paused; otherwise the new
// controller is merely resumed. A null model means no avatar is left, and control returns to the
// object's own controller.
void GOBaseCreature::setAvatarAction(const BaseModelPtr& model, const BaseModelPtr& lastModel) {
    std::string action;
    ActionController::FinCall finCall;
    if (GameObject* lastNode = lastModel ? lastModel->p_ModelNode() : nullptr) {
        if (auto* last = lastNode->findComponent<ActionController>()) {
            std::tie(action, finCall) = last->getCurAction();
            last->pauseAction(false);
        }
    }
    ActionController* chosen = nullptr;
    if (model) {
        GameObject* node = model->p_ModelNode();
        chosen = node->findComponent<ActionController>();
        // An avatar node that already carries a controller keeps it; only a new one is
        // initialised, and without an owning object.
        if (!chosen) {
            chosen = node->AddComponent<ActionController>();
            chosen->init(model->p_animator.get(), nullptr);
        }
        m_modelAvatarController = chosen;
        chosen->resumeAction();
    } else {
        m_modelAvatarController.reset();
        chosen = p_actionController.get();
        if (chosen) {
            chosen->resumeAction();
        }
    }
    if (chosen && !action.empty()) {
        chosen->setAction(action, finCall, 1.0f, false, ActionController::NO_DURATION, 1.0f);
    }
}

// Takes out an avatar from anywhere in the list; one that is null or not listed is ignored, so
// removing it twice does no harm.
void GOBaseCreature::removeAvatarModel(const BaseModelPtr& model) {
    auto it = std::find(m_avatarList.begin(), m_avatarList.end(), model);
    if (!model || it == m_avatarList.end()) {
        return;
    }
    m_avatarList.erase(it);
    if (!m_avatarList.empty()) {
        m_modelAvatar = m_avatarList.back();
        m_modelAvatar->setVisble(true);
        // Entries remain in the list, so this rescales from the recorded original height and does
        // not overwrite it.
        setAvatarHeight(m_modelAvatar->p_height);
    } else {
        // No avatar is left: the own model is shown again with its former scale and the height
        // recorded before the first avatar.
        p_Model->setVisble(true);
        p_Model->resumeScale();
        p_Model->p_height = m_oriHight;
        m_modelAvatar.reset();
    }
    setAvatarAction(m_modelAvatar, model);
    updateHeadPos();
    // Comes last because setAvatarAction still reads the current action from the removed model's
    // controller.
    model->onDestroy();
}

} // namespace kt::World
