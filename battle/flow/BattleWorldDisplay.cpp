#include "battle/flow/BattleWorldDisplay.h"

#include "battle/core/BattleCreature.h"
#include "battle/flow/WorldObjectsManager.h"
#include "core/KetravoBehaviour.h"
#include "core/log/LoggerHelper.h"
#include "engine/GameObject.h"
#include "world/WorldServices.h"
#include "world/objects/GOBase.h"

namespace kt {

struct BattleWorldDisplay::Shown {
    std::weak_ptr<BattleCreature> creature;
    std::shared_ptr<World::GOBaseCreature> object;
    // The unit's own completion while it waits for the world's model; empty once called or when
    // the unit does not wait.
    std::function<void()> done;
    bool joined = false;
    bool active = true;
};

BattleWorldDisplay::BattleWorldDisplay(BattleDeferred& deferred, std::function<WorldObjectsManager*()> objects,
                                       std::function<bool()> waitForModels)
    : m_deferred(deferred), m_objects(std::move(objects)), m_waitForModels(std::move(waitForModels)) {}

BattleWorldDisplay::~BattleWorldDisplay() {
    // Callbacks that the clearing itself sets off find the display gone already.
    endLifetime();
    clear();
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

World::GOBaseCreature* BattleWorldDisplay::ready(const BattleCreature& creature) const {
    const Shown* s = find(creature.Id);
    return s && s->joined && s->object && !s->object->isDesTroyed() ? s->object.get() : nullptr;
}

void BattleWorldDisplay::createModel(BattleCreature& creature, float delaySec, std::function<void()> done) {
    WorldObjectsManager* objects = m_objects ? m_objects() : nullptr;
    const bool wait = objects && m_waitForModels && m_waitForModels();
    if (!wait) {
        m_deferred.post(std::move(done));
    }
    if (!objects) {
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

// A model that comes after the unit moved or acted shows where the unit is now and what it does.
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
}

void BattleWorldDisplay::destroyModel(BattleCreature& creature) {
    auto it = m_shown.find(creature.Id);
    if (it == m_shown.end()) {
        return;
    }
    std::unique_ptr<Shown> s = std::move(it->second);
    m_shown.erase(it);
    if (s->done) {
        m_deferred.post(std::move(s->done));
    }
    WorldObjectsManager* objects = m_objects ? m_objects() : nullptr;
    if (!s->object || !objects) {
        return;
    }
    // Only the object this display made: the registry may hold another under the id by now.
    if (objects->getObjectInWorldOrCreating(creature.Id) == s->object) {
        objects->destroyObject(creature.Id);
    } else if (!s->object->isDesTroyed()) {
        s->object->onDestroy();
    }
}

void BattleWorldDisplay::clear() {
    ++m_generation;
    if (m_shown.empty()) {
        return;
    }
    auto shown = std::move(m_shown);
    m_shown.clear();
    WorldObjectsManager* objects = m_objects ? m_objects() : nullptr;
    for (auto& [id, s] : shown) {
        if (!s->object) {
            continue;
        }
        if (objects && objects->getObjectInWorldOrCreating(id) == s->object) {
            objects->destroyObject(id);
        } else if (!s->object->isDesTroyed()) {
            s->object->onDestroy();
        }
    }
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

void BattleWorldDisplay::playAction(BattleCreature& creature, const std::string& action) {
    playActionSpeed(creature, action, 1.0f);
}

void BattleWorldDisplay::playActionSpeed(BattleCreature& creature, const std::string& action, float speed) {
    if (World::GOBaseCreature* o = ready(creature)) {
        o->setAction(action, nullptr, 1.0f, false, ActionController::NO_DURATION, speed);
    }
}

bool BattleWorldDisplay::hasAction(const BattleCreature& creature, const std::string& action) const {
    World::GOBaseCreature* o = ready(creature);
    return o && o->hasAction(action);
}

void BattleWorldDisplay::pauseAction(BattleCreature& creature) {
    if (World::GOBaseCreature* o = ready(creature)) {
        o->pauseAction();
    }
}

void BattleWorldDisplay::resumeAction(BattleCreature& creature) {
    if (World::GOBaseCreature* o = ready(creature)) {
        o->resumeAction();
    }
}

void BattleWorldDisplay::setShadow(BattleCreature& creature, bool shadow) {
    if (World::GOBaseCreature* o = ready(creature)) {
        o->setShadow(shadow);
    }
}

void BattleWorldDisplay::setModelActive(BattleCreature& creature, bool active) {
    Shown* s = find(creature.Id);
    if (!s) {
        return;
    }
    s->active = active;
    if (World::GOBaseCreature* o = ready(creature)) {
        if (engine::GameObject* node = o->p_Model ? o->p_Model->p_ModelNode() : nullptr) {
            node->SetActive(active);
        }
    }
}

void BattleWorldDisplay::createEffect(BattleCreature& creature, int32_t effectId) {
    World::GOBaseCreature* o = ready(creature);
    if (!o || !o->p_Model) {
        return;
    }
    World::IBaseEffectPtr effect = World::WorldHooks::callOr(
        "battle effects", &World::WorldServices::createEffectByModel, nullptr, effectId, o->p_Model.get(), true);
    if (effect) {
        effect->play(nullptr, 1.0f, 1.0f);
    }
}

} // namespace kt
