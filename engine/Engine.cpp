/*
 * Drives the frame and owns what it works on: scenes, the behaviour list, routines, hooks and
 * pending destructions. Object's static calls forward to the single Engine, which mostly records
 * requests and acts on them at a fixed point of runFrame. User code called from a frame may add or
 * remove behaviours, routines and objects, so the lists are walked by index, removals leave a hole
 * or a flag, and the real clean-up comes after the walk.
 */
#include "engine/Engine.h"

#include "engine/Asset.h"
#include "engine/Console.h"
#include "engine/DeviceSettings.h"
#include "engine/Input.h"
#include "engine/LoadCompletion.h"
#include "engine/Prefab.h"
#include "engine/Random.h"
#include "engine/RenderSettings.h"
#include "engine/SceneLoader.h"
#include "engine/Time.h"
#include "engine/VisualRecorder.h"
#include "engine/WebRequest.h"

#include <algorithm>
#include <cmath>

namespace kt::engine {

namespace {
// Engine::reset leaves this counter running, so objects made after a reset do not repeat earlier
// ids.
int32_t g_nextInstanceId = 1;
}

Object::Object() : m_instanceId(g_nextInstanceId++) {}

Object::~Object() = default;

void Object::Destroy(Object* obj, double delaySeconds) {
    Engine::instance().scheduleDestroy(obj, delaySeconds);
}

void Object::DestroyImmediate(Object* obj) {
    Engine::instance().destroyImmediate(obj);
}

void Object::DontDestroyOnLoad(Object* obj) {
    Engine::instance().dontDestroyOnLoad(obj);
}

Engine& Engine::instance() {
    // Never destroyed: behaviours may still reach the engine while the process exits.
    static Engine* e = new Engine();
    return *e;
}

Engine::Engine() {
    // Held apart from m_scenes, so the loops that empty that list do not touch it.
    m_dontDestroy = std::make_unique<Scene>("DontDestroyOnLoad", -1);
    m_scenes.push_back(std::make_unique<Scene>("Main", 0));
    m_activeScene = m_scenes.back().get();
}

void Engine::reportException(const std::exception& e, const std::string& where) {
    if (m_exceptionHandler) {
        try {
            // Returning inside the try means that only a handler that finishes normally replaces
            // the console line.
            m_exceptionHandler(e, where);
            return;
        } catch (...) {
            // A broken handler must not take the frame down; fall back to the console.
        }
    }
    Console::log(LogType::Exception, where + ": " + e.what());
}

void Engine::registerBehaviour(Behaviour* b) {
    // The slot is the behaviour's index in the list, which lets unregisterBehaviour find it
    // without a search.
    b->m_slot = m_behaviours.size();
    m_behaviours.push_back(b);
}

// Leaves a null in place of the entry, because erasing would shift the others under a running
// forEachBehaviour. The slot is checked against the list first, so a second call, or one after the
// list was cleared, changes nothing in it.
void Engine::unregisterBehaviour(Behaviour* b) {
    if (b->m_slot < m_behaviours.size() && m_behaviours[b->m_slot] == b) {
        m_behaviours[b->m_slot] = nullptr;
        ++m_behaviourHoles;
    }
    b->m_slot = SIZE_MAX;
}

void Engine::compactBehaviours() {
    // Compacts only with at least 64 holes that make up a quarter of the list or more: 64 holes in
    // 256 entries are closed up, 64 in 300 are left.
    if (m_behaviourHoles < 64 || m_behaviourHoles * 4 < m_behaviours.size()) {
        return;
    }
    // The write index never overtakes the read position, so this works in place and keeps the
    // order. It changes slots, so it must not run during a pass over the behaviours.
    size_t w = 0;
    for (Behaviour* b : m_behaviours) {
        if (b) {
            b->m_slot = w;
            m_behaviours[w++] = b;
        }
    }
    m_behaviours.resize(w);
    m_behaviourHoles = 0;
}

template <class F> void Engine::forEachBehaviour(F&& f) {
    // Behaviours added during the pass wait for their Start on a later frame.
    const size_t n = m_behaviours.size();
    // The size is read again each turn because a callback can shrink the list.
    for (size_t i = 0; i < n && i < m_behaviours.size(); ++i) {
        Behaviour* b = m_behaviours[i];
        if (b && b->m_started && b->isActiveAndEnabled()) {
            f(b);
        }
    }
}

Connection Engine::onFrame(FramePhase phase, Hook hook) {
    return hooks(phase).connect(std::move(hook));
}

int Engine::addHook(FramePhase phase, Hook hook) {
    const int id = m_nextHookId++;
    // The map holds the connection, so the hook lasts until its id is erased or the map is
    // cleared.
    m_hookIds.emplace(id, onFrame(phase, std::move(hook)));
    return id;
}

void Engine::removeHook(int id) {
    // The hook may be the one running: its connection is cut, the signal keeps it until the end.
    m_hookIds.erase(id);
}

void Engine::runHooks(FramePhase phase) {
    hooks(phase).emitAs("frame hook");
}

void Engine::runFrame(double ms) {
    if (m_inFrame) {
        Console::error("runFrame called from inside a frame");
        return;
    }
    m_inFrame = true;
    ++m_frame;
    // Milliseconds become whole microseconds: 16.6667 gives 16667. A negative, infinite or NaN
    // value counts as 0, and the frame still runs.
    double micros = std::isfinite(ms) && ms > 0 ? ms * 1000.0 : 0.0;
    Time::advanceFrame(static_cast<int64_t>(std::llround(micros)));

    runHooks(FramePhase::Input);

    // The queue is moved out first, so a behaviour queued while a Start runs waits for the next
    // frame. Entries that are gone, already started or inactive are dropped, not queued again.
    auto starting = std::move(m_startQueue);
    m_startQueue.clear();
    for (auto& r : starting) {
        Behaviour* b = r.get();
        if (b && !b->m_started && b->isActiveAndEnabled()) {
            // Set before the call, so a Start that throws is reported once and not repeated, and
            // the behaviour still gets its updates.
            b->m_started = true;
            guarded("Start", [b] { b->Start(); });
        }
    }

    // The cap limits how many fixed steps a long frame must catch up on. With a step of 0.02 s, a
    // frame of 0.05 s runs two steps and carries 0.01 s over. The 1e-9 lets a sum that rounding
    // left just short of a step still count.
    m_fixedAccumulator += std::min(Time::deltaTime(), Time::maximumDeltaTime);
    const double fixed = Time::fixedDeltaTime();
    while (m_fixedAccumulator + 1e-9 >= fixed) {
        m_fixedAccumulator -= fixed;
        forEachBehaviour([this](Behaviour* b) { guarded("FixedUpdate", [b] { b->FixedUpdate(); }); });
    }

    forEachBehaviour([this](Behaviour* b) { guarded("Update", [b] { b->Update(); }); });
    runHooks(FramePhase::Systems);
    stepRoutines();
    runHooks(FramePhase::Fill);
    forEachBehaviour([this](Behaviour* b) { guarded("LateUpdate", [b] { b->LateUpdate(); }); });
    runHooks(FramePhase::GUI);
    forEachBehaviour([this](Behaviour* b) { guarded("OnGUI", [b] { b->OnGUI(); }); });
    forEachBehaviour([this](Behaviour* b) { guarded("OnEndOfFrame", [b] { b->OnEndOfFrame(); }); });
    runHooks(FramePhase::EndOfFrame);
    // Destruction waits until every pass is over, and compaction follows it so that the holes it
    // makes are counted.
    processDestroys();
    compactBehaviours();
    m_inFrame = false;
}

void Engine::runFrames(int count, double ms) {
    for (int i = 0; i < count; ++i) {
        runFrame(ms);
    }
}

// Routines

bool Engine::applyYield(Routine& r, Yield y) {
    // A routine stopped during its own step stays stopped, whatever that step returned.
    if (r.finished) {
        return false;
    }
    r.wait = std::move(y);
    r.lastStepFrame = m_frame;
    switch (r.wait.kind) {
    case Yield::Kind::Done:
        r.finished = true;
        r.step = nullptr;
        return false;
    case Yield::Kind::Seconds:
        // The deadline is in microseconds of game time: 0.5 s asked for at 2000000 gives 2500000.
        // A negative wait counts as 0, which still lasts until a later frame because of
        // lastStepFrame.
        r.resumeScaled = static_cast<double>(Time::timeMicros() + std::llround(std::max(0.0, r.wait.seconds) * 1e6));
        break;
    case Yield::Kind::RealSeconds:
        r.resumeReal = static_cast<double>(Time::realtimeMicros() + std::llround(std::max(0.0, r.wait.seconds) * 1e6));
        break;
    default:
        break;
    }
    return true;
}

// Runs the first step at once, inside the caller, up to its first wait. The handle is returned
// even when that step already finished or threw; isRoutineRunning then says false.
Coroutine Engine::startRoutine(Behaviour* owner, RoutineStep step) {
    auto r = std::make_unique<Routine>();
    r->id = m_nextRoutineId++;
    r->owner = Ref<Behaviour>(owner);
    r->step = std::move(step);
    r->lastStepFrame = m_frame;
    // The routine lives on the heap, so this pointer holds even if the step starts others and the
    // vector reallocates.
    Routine* raw = r.get();
    m_routines.push_back(std::move(r));
    Yield y;
    try {
        y = raw->step();
    } catch (const std::exception& e) {
        reportException(e, "routine");
        raw->finished = true;
    }
    applyYield(*raw, std::move(y));
    return {raw->id};
}

void Engine::stopRoutine(Coroutine handle) {
    if (!handle) {
        return;
    }
    for (auto& r : m_routines) {
        if (r->id == handle.id) {
            // Only marked here; stepRoutines erases it after its loop, so a routine can be stopped
            // from inside a step.
            r->finished = true;
        }
    }
}

void Engine::stopRoutinesOf(const Behaviour* owner) {
    for (auto& r : m_routines) {
        if (r->owner.get() == owner) {
            r->finished = true;
        }
    }
}

size_t Engine::runningRoutineCount() const {
    // Finished or ownerless routines can stay in the list until the next sweep, so both are
    // tested.
    return static_cast<size_t>(
        std::count_if(m_routines.begin(), m_routines.end(), [](const auto& r) { return !r->finished && r->owner; }));
}

bool Engine::isRoutineRunning(Coroutine handle) const {
    for (auto& r : m_routines) {
        if (r->id == handle.id) {
            return !r->finished && r->owner;
        }
    }
    return false;
}

void Engine::stepRoutines() {
    // Routines added during the pass lie beyond this count and wait for a later frame.
    const size_t n = m_routines.size();
    for (size_t i = 0; i < n && i < m_routines.size(); ++i) {
        Routine& r = *m_routines[i];
        if (r.finished) {
            continue;
        }
        if (!r.owner) {
            r.finished = true;
            continue;
        }
        // A routine started earlier in this frame, say from an Update, has already had its step.
        if (r.lastStepFrame == m_frame) {
            continue;
        }
        bool ready = false;
        switch (r.wait.kind) {
        case Yield::Kind::NextFrame:
            ready = true;
            break;
        case Yield::Kind::Seconds:
            ready = static_cast<double>(Time::timeMicros()) >= r.resumeScaled;
            break;
        case Yield::Kind::RealSeconds:
            ready = static_cast<double>(Time::realtimeMicros()) >= r.resumeReal;
            break;
        case Yield::Kind::Until:
            try {
                // An empty predicate counts as met; one that throws ends the routine.
                ready = !r.wait.until || r.wait.until();
            } catch (const std::exception& e) {
                reportException(e, "routine wait");
                r.finished = true;
                continue;
            }
            break;
        case Yield::Kind::Done:
            r.finished = true;
            continue;
        }
        // Finished is tested again because the predicate may have stopped the routine.
        if (!ready || r.finished) {
            continue;
        }
        Yield y;
        try {
            RoutineStep step = r.step; // the step may stop its own routine
            y = step();
        } catch (const std::exception& e) {
            reportException(e, "routine");
            r.finished = true;
            continue;
        }
        applyYield(r, std::move(y));
    }
    std::erase_if(m_routines, [](const std::unique_ptr<Routine>& r) { return r->finished; });
}

// Destruction

void Engine::scheduleDestroy(Object* obj, double delaySeconds) {
    if (!obj) {
        return;
    }
    // Marked at once, even when the destruction itself is delayed.
    obj->m_destroyPending = true;
    double due = static_cast<double>(Time::timeMicros()) + std::max(0.0, delaySeconds) * 1e6;
    // Without a positive delay the due time is -1, which is before any clock value, so the object
    // goes in the next processDestroys. A delay of 2 s at 1000000 is due at 3000000, in scaled
    // time.
    m_destroys.push_back({Ref<Object>(obj), delaySeconds > 0 ? due : -1.0});
}

void Engine::destroyImmediate(Object* obj) {
    if (obj) {
        obj->destroyNow();
    }
}

// Each round splits the list into due and later before destroying anything, since destroyNow may
// add to m_destroys. The limit of 64 rounds ends a chain in which each destruction asks for
// another; what remains waits for the next frame.
void Engine::processDestroys() {
    // Destroying may ask for more destruction; those due now go in the same pass.
    for (int round = 0; round < 64 && !m_destroys.empty(); ++round) {
        double now = static_cast<double>(Time::timeMicros());
        std::vector<PendingDestroy> due;
        std::vector<PendingDestroy> later;
        for (auto& d : m_destroys) {
            (d.dueScaled <= now ? due : later).push_back(std::move(d));
        }
        m_destroys = std::move(later);
        if (due.empty()) {
            break;
        }
        for (auto& d : due) {
            if (Object* o = d.obj.get()) {
                o->destroyNow();
            }
        }
    }
}

// Scenes

void Engine::dontDestroyOnLoad(Object* obj) {
    // Takes a game object or one of its components; anything else, null included, is ignored.
    GameObject* go = dynamic_cast<GameObject*>(obj);
    if (!go) {
        if (auto* c = dynamic_cast<Component*>(obj)) {
            go = c->gameObject();
        }
    }
    if (!go) {
        return;
    }
    if (go->parent()) {
        Console::warning("DontDestroyOnLoad only works for root objects: " + go->name());
        return;
    }
    if (go->scene() == m_dontDestroy.get()) {
        return;
    }
    // Detaching hands over ownership of the object, which the surviving scene's root list then
    // takes.
    auto owned = go->detach();
    go->setSceneTree(m_dontDestroy.get());
    m_dontDestroy.get()->m_roots.push_back(std::move(owned));
}

void Engine::unloadScene(Scene* s) {
    if (!s || s == m_dontDestroy.get()) {
        return;
    }
    // Takes roots from the end and reads the count afresh each turn, as destroying one may change
    // the list. Every turn must remove a root or the loop would not end, hence the forced pop
    // below.
    while (s->rootCount() > 0) {
        GameObject* root = s->root(s->rootCount() - 1);
        root->destroyNow();
        // A root that refused to go (already being destroyed) is dropped without callbacks.
        if (s->rootCount() > 0 && s->root(s->rootCount() - 1) == root) {
            s->m_roots.pop_back();
        }
    }
    for (auto it = m_scenes.begin(); it != m_scenes.end(); ++it) {
        if (it->get() == s) {
            // Cleared before the scene is freed, so the active pointer does not dangle; the first
            // remaining scene then takes over.
            if (m_activeScene == s) {
                m_activeScene = nullptr;
            }
            m_scenes.erase(it);
            break;
        }
    }
    if (!m_activeScene && !m_scenes.empty()) {
        m_activeScene = m_scenes.front().get();
    }
}

Scene* Engine::replaceScenes(const std::string& name, int buildIndex) {
    // Joins the list only after the old scenes are gone, so the loop can simply run until the list
    // is empty.
    auto fresh = std::make_unique<Scene>(name, buildIndex);
    Scene* raw = fresh.get();
    while (!m_scenes.empty()) {
        unloadScene(m_scenes.back().get());
    }
    m_scenes.push_back(std::move(fresh));
    m_activeScene = raw;
    return raw;
}

Scene* Engine::addScene(const std::string& name, int buildIndex, bool makeActive) {
    m_scenes.push_back(std::make_unique<Scene>(name, buildIndex));
    Scene* s = m_scenes.back().get();
    if (makeActive || !m_activeScene) {
        m_activeScene = s;
    }
    return s;
}

// Scenes are emptied through destroyNow while the engine's lists still exist, and only then are
// the lists cleared and a new "Main" scene made as in the constructor. The routine and hook id
// counters keep counting, so a handle from before the reset does not match a newer routine or
// hook.
void Engine::reset() {
    m_inFrame = false;
    WebRequests::reset();
    SceneLoader::reset();
    while (!m_scenes.empty()) {
        unloadScene(m_scenes.back().get());
    }
    while (m_dontDestroy->rootCount() > 0) {
        GameObject* root = m_dontDestroy->root(m_dontDestroy->rootCount() - 1);
        root->destroyNow();
        if (m_dontDestroy->rootCount() > 0 && m_dontDestroy->root(m_dontDestroy->rootCount() - 1) == root) {
            m_dontDestroy->m_roots.pop_back();
        }
    }
    RenderSettings::reset();
    LightmapSettings::reset();
    Random::reset();
    // Loaded assets go before the behaviour list, so template behaviours leave it properly.
    AssetStore::clear();
    PrefabIO::resetState();
    m_routines.clear();
    m_hookIds.clear();
    for (auto& h : m_hooks) {
        h.clear();
    }
    m_destroys.clear();
    m_startQueue.clear();
    m_behaviours.clear();
    m_behaviourHoles = 0;
    m_exceptionHandler = nullptr;
    m_frame = 0;
    m_fixedAccumulator = 0;
    Time::reset();
    Input::reset();
    DeviceSettings::reset();
    VisualRecorder::clear();
    LoadCompletion::reset();
    m_scenes.push_back(std::make_unique<Scene>("Main", 0));
    m_activeScene = m_scenes.back().get();
}

} // namespace kt::engine
