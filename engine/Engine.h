#pragma once
// The headless engine: owns the scenes, drives the frame and steps the routines.
//
// A frame, in order: input hooks, Start of new behaviours, FixedUpdate at the fixed rate,
// Update, system hooks (web and load polls), routine steps, fill hooks (widget geometry),
// LateUpdate, GUI, the end-of-frame pass, deferred destruction.
#include "engine/Behaviour.h"
#include "engine/Coroutine.h"
#include "engine/Scene.h"
#include "engine/Signal.h"

#include <array>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace kt::engine {

enum class FramePhase { Input, Systems, Fill, GUI, EndOfFrame };
inline constexpr size_t FRAME_PHASE_COUNT = static_cast<size_t>(FramePhase::EndOfFrame) + 1;

class Engine {
public:
    static Engine& instance();

    // Advances the clocks by `ms` of real time and runs one frame.
    void runFrame(double ms);
    // Runs `count` frames of `ms` each.
    void runFrames(int count, double ms);
    // Destroys everything and restores the start state: every scene, routine, hook and clock.
    void reset();

    Scene* activeScene() const { return m_activeScene; }
    Scene* dontDestroyScene() const { return m_dontDestroy.get(); }
    const std::vector<std::unique_ptr<Scene>>& scenes() const { return m_scenes; }
    // Unloads every loaded scene but the one that survives loads and makes a new empty active scene.
    Scene* replaceScenes(const std::string& name, int buildIndex);
    // Adds a scene beside the loaded ones; it becomes active when `makeActive`.
    Scene* addScene(const std::string& name, int buildIndex, bool makeActive);
    void setActiveScene(Scene* s) { m_activeScene = s; }
    void unloadScene(Scene* s);
    void dontDestroyOnLoad(Object* obj);

    // Frame hooks run in the order they were connected; one connected while its phase runs first
    // runs in the next frame. A reset cuts every hook.
    using Hook = std::function<void()>;
    Connection onFrame(FramePhase phase, Hook hook);
    // The id form: the hook stays until removed (or the engine is reset).
    int addHook(FramePhase phase, Hook hook);
    void removeHook(int id);

    // Every exception caught at an engine boundary (a lifecycle event, a routine step, a hook) lands here.
    using ExceptionHandler = std::function<void(const std::exception& e, const std::string& where)>;
    void setExceptionHandler(ExceptionHandler h) { m_exceptionHandler = std::move(h); }
    void reportException(const std::exception& e, const std::string& where);
    template <class F> void guarded(const char* where, F&& f) {
        try {
            f();
        } catch (const std::exception& e) {
            reportException(e, where);
        } catch (...) {
            reportException(std::runtime_error("unknown exception"), where);
        }
    }

    // Routines.
    Coroutine startRoutine(Behaviour* owner, RoutineStep step);
    void stopRoutine(Coroutine handle);
    void stopRoutinesOf(const Behaviour* owner);
    size_t runningRoutineCount() const;
    bool isRoutineRunning(Coroutine handle) const;

    // Destruction.
    void scheduleDestroy(Object* obj, double delaySeconds);
    void destroyImmediate(Object* obj);

    uint64_t frameCount() const { return m_frame; }
    bool inFrame() const { return m_inFrame; }

private:
    friend class Behaviour;
    friend class GameObject;
    Engine();
    void registerBehaviour(Behaviour* b);
    void unregisterBehaviour(Behaviour* b);
    void queueStart(Behaviour* b) { m_startQueue.emplace_back(b); }
    void runHooks(FramePhase phase);
    Signal<>& hooks(FramePhase phase) { return m_hooks[static_cast<size_t>(phase)]; }
    void stepRoutines();
    void processDestroys();
    void compactBehaviours();
    template <class F> void forEachBehaviour(F&& f);

    struct Routine {
        uint64_t id;
        Ref<Behaviour> owner;
        RoutineStep step;
        Yield wait;
        double resumeScaled = 0;
        double resumeReal = 0;
        uint64_t lastStepFrame = 0;
        bool finished = false;
    };
    struct PendingDestroy {
        Ref<Object> obj;
        double dueScaled;
    };
    bool applyYield(Routine& r, Yield y);

    std::vector<std::unique_ptr<Scene>> m_scenes;
    std::unique_ptr<Scene> m_dontDestroy;
    Scene* m_activeScene = nullptr;
    std::vector<Behaviour*> m_behaviours;
    size_t m_behaviourHoles = 0;
    std::vector<Ref<Behaviour>> m_startQueue;
    std::vector<std::unique_ptr<Routine>> m_routines;
    uint64_t m_nextRoutineId = 1;
    std::array<Signal<>, FRAME_PHASE_COUNT> m_hooks;
    std::unordered_map<int, Connection> m_hookIds;
    int m_nextHookId = 1;
    std::vector<PendingDestroy> m_destroys;
    ExceptionHandler m_exceptionHandler;
    uint64_t m_frame = 0;
    double m_fixedAccumulator = 0;
    bool m_inFrame = false;
};

} // namespace kt::engine
