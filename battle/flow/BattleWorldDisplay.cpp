// The battle's units in the world: their world creatures, models, actions and special moves,
// shapes, tints and fades, sounds, numbers, name plates, and the camera and screen calls. The
// effects and spell objects are in BattleWorldEffects.cpp.
#include "battle/flow/BattleWorldDisplay.h"

#include "battle/core/BattleCreature.h"
#include "battle/flow/BattleFlowServices.h"
#include "battle/flow/BattleWorldDisplaySlots.h"
#include "battle/flow/WorldObjectsManager.h"
#include "battle/flow/ui/BattleScreenView.h"
#include "core/Global.h"
#include "core/KetravoBehaviour.h"
#include "core/log/LoggerHelper.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "tables/resource_model.h"
#include "tables/skill_action_speedup.h"
#include "ui/fly/FlyWordManager.h"
#include "world/WorldServices.h"
#include "world/camera/CameraManager.h"
#include "world/model/ModelCacheManager.h"
#include "world/model/RendererMaterialSetter.h"
#include "world/objects/GOBase.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace kt {

namespace {

using FS = Services<BattleFlowServices>;
using engine::Vector3;

// A special move that never reports its end gives the unit's actions back after this long.
constexpr int32_t SPECIAL_MOVE_MAX_MS = 5000;
// A sheep grows with a large unit, up to this factor.
constexpr float SHEEP_MAX_GROWTH = 4.0f;

// The state tints of the hurt material: its "_Type", and the colour where the type takes one.
MaterRenderJob::Args tintArgs(int32_t kind) {
    using J = MaterRenderJob;
    switch (kind) {
    case 8: // burned
        return std::vector<RenderArg>{J::makeArgInt("_Type", 0), J::makeArgColor("_TinyColor", {0.68f, 0, 0, 1})};
    case 9: // poisoned
        return std::vector<RenderArg>{J::makeArgInt("_Type", 0), J::makeArgColor("_TinyColor", {0, 0.68f, 0, 1})};
    case 10: // frozen
        return std::vector<RenderArg>{J::makeArgInt("_Type", 0), J::makeArgColor("_TinyColor", {0, 0.5f, 1, 1})};
    case 12: // paralysed
        return std::vector<RenderArg>{J::makeArgInt("_Type", 1)};
    case 2: // a shield
        return std::vector<RenderArg>{J::makeArgInt("_Type", 2)};
    default:
        return std::nullopt;
    }
}

} // namespace

BattleWorldDisplay::BattleWorldDisplay(BattleDeferred& deferred, std::function<WorldObjectsManager*()> objects,
                                       std::function<bool()> waitForModels)
    : m_deferred(deferred), m_objects(std::move(objects)), m_waitForModels(std::move(waitForModels)) {}

BattleWorldDisplay::~BattleWorldDisplay() {
    // Callbacks that the clearing itself sets off find the display gone already.
    endLifetime();
    clear();
}

void BattleWorldDisplay::cannotShow(const std::string& what) {
    if (m_reported.insert(what).second) {
        LoggerHelper::WarningF("battle display: {}", what);
    }
}

BattleWorldDisplay::Shown* BattleWorldDisplay::find(int64_t id) {
    auto it = m_shown.find(id);
    return it == m_shown.end() ? nullptr : it->second.get();
}

const BattleWorldDisplay::Shown* BattleWorldDisplay::find(int64_t id) const {
    auto it = m_shown.find(id);
    return it == m_shown.end() ? nullptr : it->second.get();
}

std::shared_ptr<World::GOBaseCreature> BattleWorldDisplay::objectOf(const BattleCreature& creature) const {
    const Shown* s = find(creature.Id);
    return s ? s->object : nullptr;
}

World::GOBaseCreature* BattleWorldDisplay::ready(const Shown& s) const {
    return s.joined && s.object && !s.object->isDesTroyed() ? s.object.get() : nullptr;
}

World::GOBaseCreature* BattleWorldDisplay::ready(const BattleCreature& creature) const {
    const Shown* s = find(creature.Id);
    return s ? ready(*s) : nullptr;
}

// The flow's calls.

void BattleWorldDisplay::flush() {
    m_deferred.flush();
}

void BattleWorldDisplay::onStepped(int32_t frameTime) {
    for (auto& [id, s] : m_shown) {
        World::GOBaseCreature* o = ready(*s);
        if (!o) {
            continue;
        }
        o->onUpdate(frameTime);
        if (s->special != 0) {
            s->specialLeftMs -= frameTime;
            if (s->specialLeftMs <= 0) {
                endSpecial(*s);
            }
        }
    }
}

void BattleWorldDisplay::clear() {
    ++m_generation;
    m_deferred = BattleDeferred();
    m_reported.clear();
    endAllEffects();
    if (m_shown.empty()) {
        return;
    }
    auto shown = std::move(m_shown);
    m_shown.clear();
    for (auto& [id, s] : shown) {
        releaseObject(id, *s);
    }
}

// Units.

void BattleWorldDisplay::createModel(BattleCreature& creature, float delaySec, std::function<void()> done) {
    WorldObjectsManager* objects = m_objects ? m_objects() : nullptr;
    const bool wait = objects && m_waitForModels && m_waitForModels();
    if (!wait) {
        m_deferred.post(std::move(done));
    }
    if (!objects) {
        cannotShow("no world-object registry: the battle's units are not shown");
        return;
    }
    // A unit made again under its id (a wave's unit replacing a beaten one) gets a new object.
    if (find(creature.Id)) {
        destroyModel(creature);
    }
    auto shown = std::make_unique<Shown>();
    shown->creature = creature.weak_from_this();
    if (wait) {
        shown->done = std::move(done);
    }
    m_shown[creature.Id] = std::move(shown);

    const int64_t id = creature.Id;
    const uint32_t generation = m_generation;
    KetravoBehaviour* host = World::gameStartBehaviour();
    if (delaySec > 0.0f && host) {
        host->DelayCall(delaySec, engine::whileAlive(this, [this, id, generation] { startObject(id, generation); }));
    } else {
        startObject(id, generation);
    }
}

void BattleWorldDisplay::startObject(int64_t id, uint32_t generation) {
    Shown* s = generation == m_generation ? find(id) : nullptr;
    if (!s || s->object) {
        return;
    }
    auto creature = s->creature.lock();
    WorldObjectsManager* objects = m_objects ? m_objects() : nullptr;
    if (!creature || creature->isDesTroyed() || !objects) {
        giveUpWaiting(id, generation);
        return;
    }
    std::shared_ptr<World::GOBaseCreature> object;
    try {
        object = std::make_shared<World::GOBaseCreature>(creature->p_Data);
    } catch (const std::exception& e) {
        LoggerHelper::ErrorF("battle unit {}: no world object ({}); it is not shown", id, e.what());
        giveUpWaiting(id, generation);
        return;
    }
    object->setOnJoinWorldCall(
        engine::whileAlive(this, [this, generation](int64_t joined) { onJoined(joined, generation); }));
    // A model that cannot be built never joins the world: the unit then fights unseen rather than
    // holding the loading for good.
    object->p_Model->addLoadObserver(engine::whileAlive(this, [this, id, generation](bool built) {
        if (!built) {
            LoggerHelper::ErrorF("battle unit {}: its model could not be built; it fights unseen", id);
            giveUpWaiting(id, generation);
        }
    }));
    s->object = object;
    if (!objects->addObjectToCreating(object, false)) {
        s->object.reset();
        giveUpWaiting(id, generation);
    }
}

void BattleWorldDisplay::giveUpWaiting(int64_t id, uint32_t generation) {
    Shown* s = generation == m_generation ? find(id) : nullptr;
    if (!s || !s->done) {
        return;
    }
    // Never inside the call that asked: the failure may come from inside the model's own start.
    m_deferred.post(std::move(s->done));
    s->done = nullptr;
}

void BattleWorldDisplay::onJoined(int64_t id, uint32_t generation) {
    Shown* s = generation == m_generation ? find(id) : nullptr;
    if (!s || !s->object || s->object->Id != id) {
        return;
    }
    s->joined = true;
    if (auto creature = s->creature.lock(); creature && !creature->isDesTroyed()) {
        sync(*s, *creature);
    }
    if (s->done) {
        auto done = std::move(s->done);
        s->done = nullptr;
        done();
    }
}

void BattleWorldDisplay::sync(Shown& s, BattleCreature& creature) {
    World::GOBaseCreature& o = *s.object;
    o.setPosition(creature.getLocation(), false);
    o.setRoation(creature.getRoation());
    if (!creature.currentAction().empty()) {
        o.setAction(creature.currentAction(), nullptr, 1.0f, false, ActionController::NO_DURATION, 1.0f);
    }
    if (creature.isPause()) {
        o.pauseAction();
    }
    if (!s.active) {
        if (engine::GameObject* node = o.p_Model ? o.p_Model->p_ModelNode() : nullptr) {
            node->SetActive(false);
        }
    }
    for (const auto& [key, kind] : s.tints) {
        applyTint(o, key, kind);
    }
    for (Avatar& a : s.avatars) {
        if (a.built && !a.on) {
            putOnAvatar(creature.Id, m_generation, a.serial);
        }
    }
    for (auto& [handle, slot] : m_effects) {
        if (slot->unit == creature.Id && slot->pending) {
            makeLasting(handle, *slot, o);
        }
    }
}

void BattleWorldDisplay::releaseObject(int64_t id, Shown& s) {
    if (s.done) {
        m_deferred.post(std::move(s.done));
        s.done = nullptr;
    }
    takeOffAvatars(s);
    WorldObjectsManager* objects = m_objects ? m_objects() : nullptr;
    if (!s.object) {
        return;
    }
    // Only the object this display made: the registry may hold another under the id by now.
    if (objects && objects->getObjectInWorldOrCreating(id) == s.object) {
        objects->destroyObject(id);
    } else if (!s.object->isDesTroyed()) {
        s.object->onDestroy();
    }
}

void BattleWorldDisplay::destroyModel(BattleCreature& creature) {
    auto it = m_shown.find(creature.Id);
    if (it == m_shown.end()) {
        return;
    }
    std::unique_ptr<Shown> s = std::move(it->second);
    m_shown.erase(it);
    releaseObject(creature.Id, *s);
}

void BattleWorldDisplay::moved(BattleCreature& creature) {
    Shown* s = find(creature.Id);
    if (!s || !s->object || s->object->isDesTroyed()) {
        return;
    }
    // Only the shown position: sharing the unit's logic vector would make every step of its walk
    // a new vector.
    World::GOBaseCreature& o = *s->object;
    o.setPosition(creature.getLocation(), false);
    if (s->joined) {
        o.setRoation(creature.getRoation());
    }
}

void BattleWorldDisplay::setModelActive(BattleCreature& creature, bool active) {
    Shown* s = find(creature.Id);
    if (!s) {
        return;
    }
    s->active = active;
    if (World::GOBaseCreature* o = ready(*s)) {
        if (engine::GameObject* node = o->p_Model ? o->p_Model->p_ModelNode() : nullptr) {
            node->SetActive(active);
        }
    }
}

void BattleWorldDisplay::setShadow(BattleCreature& creature, bool shadow) {
    if (World::GOBaseCreature* o = ready(creature)) {
        o->setShadow(shadow);
    }
}

void BattleWorldDisplay::deathFade(BattleCreature& creature, float seconds) {
    Shown* s = find(creature.Id);
    if (!s) {
        return;
    }
    if (seconds <= 0.0f) {
        // The fade is dropped with every other look: the unit shows its own materials again.
        s->tints.clear();
        if (World::GOBaseCreature* o = ready(*s)) {
            o->clearMaterialEffects();
        }
        return;
    }
    // The simulation ends the unit after the fade; the model only fades meanwhile.
    if (World::GOBaseCreature* o = ready(*s)) {
        o->SetMaterialEffect(RendererMaterialSetter::MATER_DEADFADE_INDEX, seconds, nullptr, std::string(),
                             std::nullopt);
    }
}

void BattleWorldDisplay::applyTint(World::GOBaseCreature& o, const std::string& key, int32_t kind) {
    MaterRenderJob::Args args = tintArgs(kind);
    if (!args) {
        LoggerHelper::ErrorF("battle display: no tint of kind {}; unit {} is not tinted", kind, o.Id);
        return;
    }
    o.SetMaterialEffect(RendererMaterialSetter::MATER_HURT_INDEX, MaterRenderJob::INFINITE, nullptr, key,
                        std::move(args));
}

void BattleWorldDisplay::materialTint(BattleCreature& creature, std::string_view key, int32_t kind, bool shown) {
    Shown* s = find(creature.Id);
    if (!s) {
        return;
    }
    const std::string k(key);
    auto it = std::find_if(s->tints.begin(), s->tints.end(), [&](const auto& t) { return t.first == k; });
    if (shown) {
        // A key given again replaces its tint and becomes the newest, as the material jobs do.
        if (it != s->tints.end()) {
            s->tints.erase(it);
        }
        s->tints.emplace_back(k, kind);
        if (World::GOBaseCreature* o = ready(*s)) {
            applyTint(*o, k, kind);
        }
        return;
    }
    if (it != s->tints.end()) {
        s->tints.erase(it);
    }
    if (World::GOBaseCreature* o = ready(*s)) {
        o->UnSetMaterialEffect(k);
    }
}

void BattleWorldDisplay::modelAvatar(BattleCreature& creature, int32_t modelId, BattleAvatarKind kind, bool shown) {
    Shown* s = find(creature.Id);
    if (!s) {
        return;
    }
    if (shown) {
        Avatar& a = s->avatars.emplace_back();
        a.serial = ++m_serial;
        a.modelId = modelId;
        a.kind = kind;
        buildAvatar(a, creature.Id);
        return;
    }
    // The newest shape of the model leaves: an older one of the same id stays on.
    auto it =
        std::find_if(s->avatars.rbegin(), s->avatars.rend(), [&](const Avatar& a) { return a.modelId == modelId; });
    if (it == s->avatars.rend()) {
        return;
    }
    Avatar a = std::move(*it);
    s->avatars.erase(std::next(it).base());
    if (a.on) {
        if (World::GOBaseCreature* o = ready(*s)) {
            o->removeAvatarModel(a.model);
        }
    }
    // A shape destroyed by the creature leaves the cache's list; one still building goes back to it.
    ModelCacheManager::Instance()->release(a.model);
}

void BattleWorldDisplay::buildAvatar(Avatar& a, int64_t id) {
    const bool sheep = a.kind == BattleAvatarKind::SHEEP;
    a.model = ModelCacheManager::Instance()->loadFromCacheOrCreate(
        a.modelId, World::BaseModel::NO_SCALE,
        sheep ? World::BaseModel::ModelType::NORMAL : World::BaseModel::ModelType::BATTLE, 0, 0);
    const uint32_t generation = m_generation;
    const uint64_t serial = a.serial;
    const int32_t modelId = a.modelId;
    a.model->addLoadObserver(engine::whileAlive(this, [id, modelId](bool built) {
        if (!built) {
            LoggerHelper::ErrorF("battle unit {}: model {} of its other shape could not be built; it keeps its own", id,
                                 modelId);
        }
    }));
    // A model the cache hands back finished completes too, on a later frame.
    a.model->asyncCreateModel(engine::whileAlive(this, [this, id, generation, serial] {
        Shown* shown = generation == m_generation ? find(id) : nullptr;
        if (!shown) {
            return;
        }
        for (Avatar& mine : shown->avatars) {
            if (mine.serial == serial) {
                mine.built = true;
            }
        }
        putOnAvatar(id, generation, serial);
    }));
}

void BattleWorldDisplay::putOnAvatar(int64_t id, uint32_t generation, uint64_t serial) {
    Shown* s = generation == m_generation ? find(id) : nullptr;
    World::GOBaseCreature* o = s ? ready(*s) : nullptr;
    if (!o) {
        return;
    }
    for (Avatar& a : s->avatars) {
        if (a.serial != serial || a.on || !a.built) {
            continue;
        }
        if (a.kind == BattleAvatarKind::SHEEP) {
            // A sheep grows with a large unit.
            const float factor = std::min(SHEEP_MAX_GROWTH, std::max(1.0f, 0.5f * o->p_Model->p_height));
            if (factor > 1.0f) {
                const auto* row = Proto::model_config::Instance().Find(static_cast<int64_t>(a.modelId));
                a.model->setScale(factor * (row ? row->scale : 1.0f));
            }
        }
        o->setModelAvatar(a.model);
        a.on = true;
    }
}

void BattleWorldDisplay::takeOffAvatars(Shown& s) {
    World::GOBaseCreature* o = ready(s);
    for (auto it = s.avatars.rbegin(); it != s.avatars.rend(); ++it) {
        if (it->on && o) {
            o->removeAvatarModel(it->model);
        }
        ModelCacheManager::Instance()->release(it->model);
    }
    s.avatars.clear();
}

std::optional<Vector3> BattleWorldDisplay::boneWorldPosition(const BattleCreature& creature,
                                                             const std::string& bone) const {
    World::GOBaseCreature* o = ready(creature);
    engine::GameObject* found = battleNodeNamed(o && o->p_Model ? o->p_Model->p_BoneRoot.get() : nullptr, bone);
    if (!found) {
        return std::nullopt;
    }
    return found->transform()->position();
}

// Actions.

void BattleWorldDisplay::playAction(BattleCreature& creature, const std::string& action) {
    playActionSpeed(creature, action, 1.0f);
}

void BattleWorldDisplay::playActionSpeed(BattleCreature& creature, const std::string& action, float speed) {
    Shown* s = find(creature.Id);
    World::GOBaseCreature* o = s ? ready(*s) : nullptr;
    if (!o) {
        return;
    }
    if (s->special != 0) {
        // The special move plays on; the unit shows its latest action when the move ends.
        s->heldAction = std::make_pair(action, speed);
        return;
    }
    o->setAction(action, nullptr, 1.0f, false, ActionController::NO_DURATION, speed);
}

bool BattleWorldDisplay::hasAction(const BattleCreature& creature, const std::string& action) const {
    World::GOBaseCreature* o = ready(creature);
    return o && o->hasAction(action);
}

bool BattleWorldDisplay::finishesActionsAtOnce() const {
    // The simulation's actions end at the unit's next step whatever the model plays, so the course
    // of a shown battle is the course of one nobody watches.
    return true;
}

void BattleWorldDisplay::pauseAction(BattleCreature& creature) {
    Shown* s = find(creature.Id);
    World::GOBaseCreature* o = s ? ready(*s) : nullptr;
    if (!o) {
        return;
    }
    // A pause cuts a special move short: the unit stands in its latest action.
    endSpecial(*s);
    o->pauseAction();
}

void BattleWorldDisplay::resumeAction(BattleCreature& creature) {
    if (World::GOBaseCreature* o = ready(creature)) {
        o->resumeAction();
    }
}

void BattleWorldDisplay::playSpecialAction(BattleCreature& creature, int32_t specialActionId, Vector3 wantPos,
                                           float time) {
    Shown* s = find(creature.Id);
    World::GOBaseCreature* o = s ? ready(*s) : nullptr;
    if (!o) {
        return;
    }
    const auto* row = Proto::special_skill_action_proto::Instance().Find(static_cast<int64_t>(specialActionId));
    if (!row) {
        LoggerHelper::ErrorF("battle display: special_skill_action_proto has no row {}; unit {} plays no special move",
                             specialActionId, creature.Id);
        return;
    }
    endSpecial(*s);
    const uint64_t serial = ++m_serial;
    const int64_t id = creature.Id;
    const uint32_t generation = m_generation;
    s->special = serial;
    s->specialLeftMs = SPECIAL_MOVE_MAX_MS;
    s->heldAction.reset();
    o->setSpecialAction(specialActionId, wantPos,
                        engine::whileAlive(this, [this, id, generation, serial](
                                                     const std::string&) { onSpecialEnd(id, generation, serial); }),
                        time);
}

void BattleWorldDisplay::onSpecialEnd(int64_t id, uint32_t generation, uint64_t serial) {
    Shown* s = generation == m_generation ? find(id) : nullptr;
    if (s && s->special == serial) {
        endSpecial(*s);
    }
}

void BattleWorldDisplay::endSpecial(Shown& s) {
    if (s.special == 0) {
        return;
    }
    s.special = 0;
    std::optional<std::pair<std::string, float>> held = std::move(s.heldAction);
    s.heldAction.reset();
    World::GOBaseCreature* o = ready(s);
    if (!o) {
        return;
    }
    if (ActionController* c = o->getCurController()) {
        c->cancelSpecial();
    }
    if (held) {
        o->setAction(held->first, nullptr, 1.0f, false, ActionController::NO_DURATION, held->second);
    } else if (auto creature = s.creature.lock(); creature && !creature->currentAction().empty()) {
        o->setAction(creature->currentAction(), nullptr, 1.0f, false, ActionController::NO_DURATION, 1.0f);
    }
}

// Name plates.

void BattleWorldDisplay::createHead(BattleCreature& c) {
    FS::call("battle heads", &BattleFlowServices::createHead, c);
}

void BattleWorldDisplay::disposeHead(BattleCreature& c) {
    FS::call("battle heads", &BattleFlowServices::disposeHead, c);
}

void BattleWorldDisplay::updateHeads() {
    FS::call("battle heads", &BattleFlowServices::updateHeads);
}

// Sounds.

void BattleWorldDisplay::playSkillSound(BattleCreature& creature, const std::string& sound) {
    if (World::GOBaseCreature* o = ready(creature)) {
        o->playSkillSound(sound, false);
    }
}

void BattleWorldDisplay::playHurtSound(BattleCreature& creature, const std::string& sound) {
    if (World::GOBaseCreature* o = ready(creature)) {
        o->playHurtSound(sound);
    }
}

void BattleWorldDisplay::stopSkillSound(BattleCreature& creature) {
    if (World::GOBaseCreature* o = ready(creature)) {
        o->stopSound();
    }
}

void BattleWorldDisplay::playLoopSound(BattleCreature& c, const std::string& name) {
    FS::call("battle sounds", &BattleFlowServices::playLoopSound, c, name);
}

void BattleWorldDisplay::stopLoopSound(BattleCreature& c) {
    FS::call("battle sounds", &BattleFlowServices::stopLoopSound, c);
}

// Floating texts.

void BattleWorldDisplay::showBattleFly(BattleCreature& creature, int32_t kind, int64_t v1, int64_t v2, int64_t v3) {
    World::GOBaseCreature* o = ready(creature);
    if (!o) {
        return;
    }
    FlyWordManager* fly = flyWordManagerIfAny();
    if (!fly) {
        cannotShow("no floating-text service: the battle's numbers are not shown");
        return;
    }
    fly->showBattleFly(o, static_cast<BattleFly::BattleFlyType>(kind), {v1, v2, v3});
}

void BattleWorldDisplay::showBattleResistFly(BattleCreature& creature, int32_t effectType, int32_t rateDec) {
    World::GOBaseCreature* o = ready(creature);
    if (!o) {
        return;
    }
    FlyWordManager* fly = flyWordManagerIfAny();
    if (!fly) {
        cannotShow("no floating-text service: the battle's numbers are not shown");
        return;
    }
    fly->showBattleResistFly(o, effectType, rateDec);
}

// The camera.

void BattleWorldDisplay::shakeScreen(int32_t type, int32_t durationMs, float range, int32_t interval, bool blur) {
    if (!Global::get<CameraManager>()) {
        cannotShow("no camera manager: the screen does not shake or darken");
        return;
    }
    Global::get<CameraManager>()->ShakeScreen(type, durationMs, range, interval, false, blur);
}

void BattleWorldDisplay::blackScreen(int64_t durationMs) {
    if (!Global::get<CameraManager>()) {
        cannotShow("no camera manager: the screen does not shake or darken");
        return;
    }
    const int64_t ms = std::clamp<int64_t>(durationMs, 0, std::numeric_limits<int32_t>::max());
    Global::get<CameraManager>()->BlackScreen(static_cast<int32_t>(ms), nullptr);
}

void BattleWorldDisplay::cameraFollow(BattleCreature& c) {
    FS::call("battle camera", &BattleFlowServices::cameraFollow, c);
}

void BattleWorldDisplay::cameraStopFollow() {
    FS::call("battle camera", &BattleFlowServices::cameraStopFollow);
}

// The entrance's leader and the dungeon's lord team are followed by the same world camera.
void BattleWorldDisplay::showCameraFollow(BattleCreature& c) {
    FS::call("battle camera", &BattleFlowServices::cameraFollow, c);
}

void BattleWorldDisplay::showCameraStopFollow() {
    FS::call("battle camera", &BattleFlowServices::cameraStopFollow);
}

void BattleWorldDisplay::placeWorldCamera(Vector3 position, Vector3 euler) {
    engine::Camera* cam = Global::get<CameraManager>() ? Global::get<CameraManager>()->GetWorldCamera() : nullptr;
    if (!cam) {
        cannotShow("no world camera: the next wave's camera place is not taken");
        return;
    }
    cam->transform()->setLocalPosition(position);
    cam->transform()->setLocalEulerAngles(euler);
}

// The battle screen.

void BattleWorldDisplay::disableSkill(bool isForever) {
    FS::call("battle screen", &BattleFlowServices::disableSkill, isForever);
}

void BattleWorldDisplay::firstplaySkillCd(int32_t cdMs) {
    FS::call("battle screen", &BattleFlowServices::firstplaySkillCd, cdMs);
}

void BattleWorldDisplay::onCastSkill(int32_t skillId) {
    FS::call("battle screen", &BattleFlowServices::onCastSkill, skillId);
}

void BattleWorldDisplay::playSkillCd(int32_t skillId, int32_t cdMs) {
    FS::call("battle screen", &BattleFlowServices::playSkillCd, skillId, cdMs);
}

void BattleWorldDisplay::clearWaitCast(int32_t skillId) {
    FS::call("battle screen", &BattleFlowServices::clearWaitCast, skillId);
}

void BattleWorldDisplay::addGuildBossDamage(int64_t damage) {
    FS::call("battle screen", &BattleFlowServices::addGuildBossDamage, damage);
}

void BattleWorldDisplay::systemTip(const std::string& languageKey) {
    BattleScreenHooks::call("battle tips", &BattleScreenServices::flyTip, languageKey);
}

} // namespace kt
