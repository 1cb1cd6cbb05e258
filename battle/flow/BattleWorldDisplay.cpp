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
#include "tables/RowLookup.h"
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
#include <deque>
#include <limits>

namespace kt {

namespace {

using engine::Vector3;

// A special move that never reports its end gives the unit's actions back after this long.
constexpr int32_t SPECIAL_MOVE_MAX_MS = 5000;
// What waits for the end of a clip that never ends (its model stands still, a script took the
// model over) shows after this long.
constexpr int32_t CLIP_WAIT_MAX_MS = 5000;
// A dead unit's model stays for its fade at most this long after the battle is done with the unit.
constexpr int32_t LEAVING_MAX_MS = 5000;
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

// What the battle went on with after an action it had ended: an action, or the death fade.
struct BattleWorldDisplay::Next {
    // Empty for the fade or a shadow change.
    std::string action;
    float speed = 1.0f;
    float fadeSeconds = 0.0f;
    std::optional<bool> shadow;
    bool isFade() const { return action.empty() && !shadow; }
};

struct BattleWorldDisplay::Unit {
    Shown shown;
    // The display's own clip the model plays (its serial, 0 for none) and whether it has run to its
    // end.
    uint64_t clip = 0;
    bool clipEnded = true;
    // What waits for that end, first to last, and how long the first has waited.
    std::deque<Next> next;
    int32_t waitedMs = 0;
    // How long the shown death fade still runs; and once the battle is done with the unit, how long
    // its model may still stay for it.
    int32_t fadeLeftMs = 0;
    int32_t leaveLeftMs = 0;

    // The model has a death fade running or still to come.
    bool fading() const {
        return fadeLeftMs > 0 || std::any_of(next.begin(), next.end(), [](const Next& n) { return n.isFade(); });
    }
};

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

void BattleWorldDisplay::tellShown() {
    if (!m_hadUnits) {
        return;
    }
    const Showed& n = m_showed;
    LoggerHelper::InfoF("battle display: showed {} numbers, {} spell objects, {} effects, {} tints, {} avatars, "
                        "{} sounds",
                        n.numbers, n.spellObjects, n.effects, n.tints, n.avatars, n.sounds);
    m_showed = Showed();
    m_hadUnits = false;
}

BattleWorldDisplay::Unit* BattleWorldDisplay::unitOf(int64_t id) {
    auto it = m_shown.find(id);
    return it == m_shown.end() ? nullptr : it->second.get();
}

BattleWorldDisplay::Unit* BattleWorldDisplay::unitOrLeaving(int64_t id) {
    if (Unit* u = unitOf(id)) {
        return u;
    }
    auto it = m_leaving.find(id);
    return it == m_leaving.end() ? nullptr : it->second.get();
}

BattleWorldDisplay::Shown* BattleWorldDisplay::find(int64_t id) {
    Unit* u = unitOf(id);
    return u ? &u->shown : nullptr;
}

const BattleWorldDisplay::Shown* BattleWorldDisplay::find(int64_t id) const {
    auto it = m_shown.find(id);
    return it == m_shown.end() ? nullptr : &it->second->shown;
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
    for (auto& [id, u] : m_shown) {
        if (World::GOBaseCreature* o = ready(u->shown)) {
            stepUnit(*u, *o, frameTime);
        }
    }
    for (auto it = m_leaving.begin(); it != m_leaving.end();) {
        Unit& u = *it->second;
        World::GOBaseCreature* o = ready(u.shown);
        if (o) {
            stepUnit(u, *o, frameTime);
        }
        u.leaveLeftMs -= frameTime;
        if (o && u.leaveLeftMs > 0 && u.fading()) {
            ++it;
            continue;
        }
        std::unique_ptr<Unit> gone = std::move(it->second);
        const int64_t id = it->first;
        it = m_leaving.erase(it);
        releaseObject(id, gone->shown);
    }
}

void BattleWorldDisplay::stepUnit(Unit& u, World::GOBaseCreature& o, int32_t frameTime) {
    o.onUpdate(frameTime);
    if (u.fadeLeftMs > 0) {
        u.fadeLeftMs = std::max(0, u.fadeLeftMs - frameTime);
    }
    if (u.shown.special != 0) {
        u.shown.specialLeftMs -= frameTime;
        if (u.shown.specialLeftMs <= 0) {
            endSpecial(u);
        }
    } else if (!u.next.empty()) {
        u.waitedMs += frameTime;
        if (u.waitedMs >= CLIP_WAIT_MAX_MS) {
            LoggerHelper::InfoF("battle unit {}: its model did not end its action; what followed shows now", o.Id);
            u.clipEnded = true;
            showNext(u);
        }
    }
}

void BattleWorldDisplay::clear() {
    ++m_generation;
    m_deferred = BattleDeferred();
    m_reported.clear();
    endAllEffects();
    tellShown();
    auto shown = std::move(m_shown);
    m_shown.clear();
    auto leaving = std::move(m_leaving);
    m_leaving.clear();
    for (auto* units : {&shown, &leaving}) {
        for (auto& [id, u] : *units) {
            releaseObject(id, u->shown);
        }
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
    // A unit made again under its id (a wave's unit replacing a beaten one) gets a new object; a
    // model still fading under the id goes now.
    if (find(creature.Id)) {
        destroyModel(creature);
    }
    if (auto it = m_leaving.find(creature.Id); it != m_leaving.end()) {
        std::unique_ptr<Unit> gone = std::move(it->second);
        m_leaving.erase(it);
        releaseObject(creature.Id, gone->shown);
    }
    auto unit = std::make_unique<Unit>();
    unit->shown.creature = creature.weak_from_this();
    if (wait) {
        unit->shown.done = std::move(done);
    }
    m_shown[creature.Id] = std::move(unit);
    m_hadUnits = true;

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
    Unit* u = generation == m_generation ? unitOf(id) : nullptr;
    Shown* s = u ? &u->shown : nullptr;
    if (!s || !s->object || s->object->Id != id) {
        return;
    }
    s->joined = true;
    if (auto creature = s->creature.lock(); creature && !creature->isDesTroyed()) {
        sync(*u, *creature);
    }
    if (s->done) {
        auto done = std::move(s->done);
        s->done = nullptr;
        done();
    }
}

void BattleWorldDisplay::sync(Unit& u, BattleCreature& creature) {
    Shown& s = u.shown;
    World::GOBaseCreature& o = *s.object;
    o.setPosition(creature.getLocation(), false);
    o.setRoation(creature.getRoation());
    if (!creature.currentAction().empty()) {
        showClip(u, o, creature.currentAction(), creature.currentActionSpeed());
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
    std::unique_ptr<Unit> u = std::move(it->second);
    m_shown.erase(it);
    // The battle is done with the unit when its own fade ends, while its model may still be showing
    // "dead" or its fade: the model stays for them.
    if (u->fading() && ready(u->shown)) {
        u->leaveLeftMs = LEAVING_MAX_MS;
        m_leaving[creature.Id] = std::move(u);
        return;
    }
    releaseObject(creature.Id, u->shown);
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

void BattleWorldDisplay::setShadow(BattleCreature& creature, bool shadow, BattleShowStart start) {
    Unit* u = unitOf(creature.Id);
    World::GOBaseCreature* o = u ? ready(u->shown) : nullptr;
    if (!o) {
        return;
    }
    if (start == BattleShowStart::AFTER_SHOWN && waits(*u)) {
        Next n;
        n.shadow = shadow;
        u->next.push_back(std::move(n));
        return;
    }
    o->setShadow(shadow);
}

void BattleWorldDisplay::deathFade(BattleCreature& creature, float seconds, BattleShowStart start) {
    Unit* u = unitOf(creature.Id);
    if (!u) {
        return;
    }
    if (seconds <= 0.0f) {
        // The fade is dropped with every other look: the unit shows its own materials again.
        u->shown.tints.clear();
        std::erase_if(u->next, [](const Next& n) { return n.isFade(); });
        u->fadeLeftMs = 0;
        if (World::GOBaseCreature* o = ready(u->shown)) {
            o->clearMaterialEffects();
        }
        return;
    }
    World::GOBaseCreature* o = ready(u->shown);
    if (!o) {
        return;
    }
    if (start == BattleShowStart::AFTER_SHOWN && waits(*u)) {
        u->next.push_back(Next{std::string(), 1.0f, seconds, std::nullopt});
        return;
    }
    startFade(*u, *o, seconds);
}

void BattleWorldDisplay::startFade(Unit& u, World::GOBaseCreature& o, float seconds) {
    // The battle ends the unit after its own fade; the model only fades meanwhile.
    o.SetMaterialEffect(RendererMaterialSetter::MATER_DEADFADE_INDEX, seconds, nullptr, std::string(), std::nullopt);
    u.fadeLeftMs = static_cast<int32_t>(std::ceil(seconds * 1000.0f));
}

void BattleWorldDisplay::applyTint(World::GOBaseCreature& o, const std::string& key, int32_t kind) {
    MaterRenderJob::Args args = tintArgs(kind);
    if (!args) {
        LoggerHelper::ErrorF("battle display: no tint of kind {}; unit {} is not tinted", kind, o.Id);
        return;
    }
    o.SetMaterialEffect(RendererMaterialSetter::MATER_HURT_INDEX, MaterRenderJob::INFINITE, nullptr, key,
                        std::move(args));
    ++m_showed.tints;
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
    Global::use<ModelCacheManager>().release(a.model);
}

void BattleWorldDisplay::buildAvatar(Avatar& a, int64_t id) {
    const bool sheep = a.kind == BattleAvatarKind::SHEEP;
    a.model = Global::use<ModelCacheManager>().loadFromCacheOrCreate(
        a.modelId, World::BaseModel::NO_SCALE,
        sheep ? World::BaseModel::ModelType::NORMAL : World::BaseModel::ModelType::BATTLE, 0, 0);
    const uint32_t generation = m_generation;
    const uint64_t serial = a.serial;
    const int32_t modelId = a.modelId;
    // A model the cache hands back finished completes too, on a later frame.
    a.model->asyncCreateModel(engine::whileAlive(this, [this, id, generation, serial, modelId](bool built) {
        if (!built) {
            LoggerHelper::ErrorF("battle unit {}: model {} of its other shape could not be built; it keeps its own", id,
                                 modelId);
            return;
        }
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
                const auto* row = Proto::findRow<Proto::model_config>(a.modelId, Proto::mayLack);
                a.model->setScale(factor * (row ? row->scale : 1.0f));
            }
        }
        o->setModelAvatar(a.model);
        a.on = true;
        ++m_showed.avatars;
    }
}

void BattleWorldDisplay::takeOffAvatars(Shown& s) {
    World::GOBaseCreature* o = ready(s);
    for (auto it = s.avatars.rbegin(); it != s.avatars.rend(); ++it) {
        if (it->on && o) {
            o->removeAvatarModel(it->model);
        }
        Global::use<ModelCacheManager>().release(it->model);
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

std::optional<Vector3> BattleWorldDisplay::modelPosition(const BattleCreature& creature) const {
    World::GOBaseCreature* o = ready(creature);
    engine::GameObject* node = o && o->p_Model ? o->p_Model->p_ModelNode() : nullptr;
    if (!node) {
        return std::nullopt;
    }
    return node->transform()->position();
}

void BattleWorldDisplay::unitMadeMidFight(const BattleBaseController& unit) {
    // Loaded now, in the half second before the unit joins, rather than when it first casts.
    BattleFlowHooks::call("battle preload", &BattleFlowServices::preloadUnit, unit);
}

// Actions.

void BattleWorldDisplay::playActionSpeed(BattleCreature& creature, const std::string& action, float speed,
                                         BattleShowStart start) {
    Unit* u = unitOf(creature.Id);
    World::GOBaseCreature* o = u ? ready(u->shown) : nullptr;
    if (!o) {
        // A model that comes later starts on the unit's action of then.
        return;
    }
    if (start == BattleShowStart::AFTER_SHOWN) {
        if (waits(*u)) {
            u->next.push_back(Next{action, speed, 0.0f, std::nullopt});
        } else {
            showClip(*u, *o, action, speed);
        }
        return;
    }
    // What waited for the shown clip loses it: a death fade or a shadow change comes now, an
    // action never.
    std::deque<Next> waiting = std::move(u->next);
    u->next.clear();
    for (const Next& n : waiting) {
        if (n.shadow) {
            o->setShadow(*n.shadow);
        } else if (n.isFade()) {
            startFade(*u, *o, n.fadeSeconds);
        }
    }
    if (u->shown.special != 0) {
        // The special move plays on; the unit shows its latest action when the move ends.
        u->shown.heldAction = std::make_pair(action, speed);
        return;
    }
    showClip(*u, *o, action, speed);
}

bool BattleWorldDisplay::waits(const Unit& u) {
    return u.shown.special != 0 || !u.clipEnded || !u.next.empty();
}

void BattleWorldDisplay::showClip(Unit& u, World::GOBaseCreature& o, const std::string& action, float speed) {
    const uint64_t serial = ++m_serial;
    const int64_t id = u.shown.object ? u.shown.object->Id : 0;
    const uint32_t generation = m_generation;
    u.clip = serial;
    u.clipEnded = false;
    u.waitedMs = 0;
    // A clip the model lacks ends inside this call.
    o.setAction(action,
                engine::whileAlive(
                    this, [this, id, generation, serial](const std::string&) { onClipEnd(id, generation, serial); }),
                1.0f, false, ActionController::NO_DURATION, speed);
}

void BattleWorldDisplay::onClipEnd(int64_t id, uint32_t generation, uint64_t serial) {
    // The controller tells the end again on every later update: only the first counts.
    Unit* u = generation == m_generation ? unitOrLeaving(id) : nullptr;
    if (!u || u->clip != serial || u->clipEnded) {
        return;
    }
    u->clipEnded = true;
    showNext(*u);
}

void BattleWorldDisplay::showNext(Unit& u) {
    World::GOBaseCreature* o = ready(u.shown);
    if (!o) {
        u.next.clear();
        return;
    }
    // A clip shown here may end at once (the model lacks it), and then shows the rest itself.
    while (u.clipEnded && !u.next.empty() && u.shown.special == 0) {
        Next n = std::move(u.next.front());
        u.next.pop_front();
        u.waitedMs = 0;
        if (n.shadow) {
            o->setShadow(*n.shadow);
        } else if (n.isFade()) {
            startFade(u, *o, n.fadeSeconds);
        } else {
            showClip(u, *o, n.action, n.speed);
        }
    }
}

bool BattleWorldDisplay::hasAction(const BattleCreature& creature, const std::string& action) const {
    World::GOBaseCreature* o = ready(creature);
    return o && o->hasAction(action);
}

void BattleWorldDisplay::pauseAction(BattleCreature& creature) {
    Unit* u = unitOf(creature.Id);
    World::GOBaseCreature* o = u ? ready(u->shown) : nullptr;
    if (!o) {
        return;
    }
    // A pause cuts a special move short: the unit stands in its latest action.
    endSpecial(*u);
    o->pauseAction();
}

void BattleWorldDisplay::resumeAction(BattleCreature& creature) {
    if (World::GOBaseCreature* o = ready(creature)) {
        o->resumeAction();
    }
}

void BattleWorldDisplay::playSpecialAction(BattleCreature& creature, int32_t specialActionId, Vector3 wantPos,
                                           float time) {
    Unit* u = unitOf(creature.Id);
    World::GOBaseCreature* o = u ? ready(u->shown) : nullptr;
    if (!o) {
        return;
    }
    const auto* row = Proto::findRowF<Proto::special_skill_action_proto>(static_cast<int64_t>(specialActionId),
                                                                         "unit {} plays no special move", creature.Id);
    if (!row) {
        return;
    }
    endSpecial(*u);
    const uint64_t serial = ++m_serial;
    const int64_t id = creature.Id;
    const uint32_t generation = m_generation;
    u->shown.special = serial;
    u->shown.specialLeftMs = SPECIAL_MOVE_MAX_MS;
    u->shown.heldAction.reset();
    // The move plays a clip of the model's own: none of the display's runs meanwhile.
    u->clip = 0;
    u->clipEnded = false;
    const bool moving =
        o->setSpecialAction(specialActionId, wantPos,
                            engine::whileAlive(this, [this, id, generation, serial](
                                                         const std::string&) { onSpecialEnd(id, generation, serial); }),
                            time);
    if (!moving && u->shown.special == serial) {
        // A move the model cannot make holds nothing: the unit's actions show as they come.
        u->shown.special = 0;
        u->clipEnded = true;
    }
}

void BattleWorldDisplay::onSpecialEnd(int64_t id, uint32_t generation, uint64_t serial) {
    Unit* u = generation == m_generation ? unitOf(id) : nullptr;
    if (u && u->shown.special == serial) {
        endSpecial(*u);
    }
}

void BattleWorldDisplay::endSpecial(Unit& u) {
    Shown& s = u.shown;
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
    u.clipEnded = true;
    if (!u.next.empty()) {
        // The battle has gone on from the action the move stood for: what followed it shows now.
        showNext(u);
    } else if (held) {
        showClip(u, *o, held->first, held->second);
    } else if (auto creature = s.creature.lock(); creature && !creature->currentAction().empty()) {
        showClip(u, *o, creature->currentAction(), creature->currentActionSpeed());
    }
}

// Name plates.

void BattleWorldDisplay::createHead(BattleCreature& c) {
    BattleFlowHooks::call("battle heads", &BattleFlowServices::createHead, c);
}

void BattleWorldDisplay::disposeHead(BattleCreature& c) {
    BattleFlowHooks::call("battle heads", &BattleFlowServices::disposeHead, c);
}

void BattleWorldDisplay::updateHeads() {
    BattleFlowHooks::call("battle heads", &BattleFlowServices::updateHeads);
}

// Sounds.

void BattleWorldDisplay::playSkillSound(BattleCreature& creature, const std::string& sound) {
    if (World::GOBaseCreature* o = ready(creature)) {
        o->playSkillSound(sound, false);
        ++m_showed.sounds;
    }
}

void BattleWorldDisplay::playHurtSound(BattleCreature& creature, const std::string& sound) {
    if (World::GOBaseCreature* o = ready(creature)) {
        o->playHurtSound(sound);
        ++m_showed.sounds;
    }
}

void BattleWorldDisplay::stopSkillSound(BattleCreature& creature) {
    if (World::GOBaseCreature* o = ready(creature)) {
        o->stopSound();
    }
}

void BattleWorldDisplay::playLoopSound(BattleCreature& c, const std::string& name) {
    BattleFlowHooks::call("battle sounds", &BattleFlowServices::playLoopSound, c, name);
}

void BattleWorldDisplay::stopLoopSound(BattleCreature& c) {
    BattleFlowHooks::call("battle sounds", &BattleFlowServices::stopLoopSound, c);
}

// Floating texts.

void BattleWorldDisplay::showBattleFly(BattleCreature& creature, BattleFly::BattleFlyType kind, int64_t v1, int64_t v2,
                                       int64_t v3) {
    World::GOBaseCreature* o = ready(creature);
    if (!o) {
        return;
    }
    FlyWordManager* fly = flyWordManagerIfAny();
    if (!fly) {
        cannotShow("no floating-text service: the battle's numbers are not shown");
        return;
    }
    fly->showBattleFly(o, kind, {v1, v2, v3});
    ++m_showed.numbers;
}

void BattleWorldDisplay::showBattleResistFly(BattleCreature& creature, int32_t effectType, int32_t rateDec) {
    World::GOBaseCreature* o = ready(creature);
    // Only a resistance that took something off has a text.
    if (!o || rateDec <= 0) {
        return;
    }
    FlyWordManager* fly = flyWordManagerIfAny();
    if (!fly) {
        cannotShow("no floating-text service: the battle's numbers are not shown");
        return;
    }
    fly->showBattleResistFly(o, effectType, rateDec);
    ++m_showed.numbers;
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
    BattleFlowHooks::call("battle camera", &BattleFlowServices::cameraFollow, c);
}

void BattleWorldDisplay::cameraStopFollow() {
    BattleFlowHooks::call("battle camera", &BattleFlowServices::cameraStopFollow);
}

// The entrance's leader and the dungeon's lord team are followed by the same world camera.
void BattleWorldDisplay::showCameraFollow(BattleCreature& c) {
    BattleFlowHooks::call("battle camera", &BattleFlowServices::cameraFollow, c);
}

void BattleWorldDisplay::showCameraStopFollow() {
    BattleFlowHooks::call("battle camera", &BattleFlowServices::cameraStopFollow);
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
    BattleFlowHooks::call("battle screen", &BattleFlowServices::disableSkill, isForever);
}

void BattleWorldDisplay::firstplaySkillCd(int32_t cdMs) {
    BattleFlowHooks::call("battle screen", &BattleFlowServices::firstplaySkillCd, cdMs);
}

void BattleWorldDisplay::onCastSkill(int32_t skillId) {
    BattleFlowHooks::call("battle screen", &BattleFlowServices::onCastSkill, skillId);
}

void BattleWorldDisplay::playSkillCd(int32_t skillId, int32_t cdMs) {
    BattleFlowHooks::call("battle screen", &BattleFlowServices::playSkillCd, skillId, cdMs);
}

void BattleWorldDisplay::clearWaitCast(int32_t skillId) {
    BattleFlowHooks::call("battle screen", &BattleFlowServices::clearWaitCast, skillId);
}

void BattleWorldDisplay::addGuildBossDamage(int64_t damage) {
    BattleFlowHooks::call("battle screen", &BattleFlowServices::addGuildBossDamage, damage);
}

void BattleWorldDisplay::systemTip(const std::string& languageKey) {
    BattleScreenHooks::call("battle tips", &BattleScreenServices::flyTip, languageKey);
}

} // namespace kt
