/*
 * Turns activation, enabling and destruction into lifecycle events, each run through
 * Engine::guarded. m_enableCalled marks an OnEnable still awaiting its OnDisable, which keeps the
 * two paired whether the behaviour's own switch or its object's activity changes first. Start is
 * only queued here.
 */
#include "engine/Behaviour.h"

#include "engine/Console.h"
#include "engine/Engine.h"

namespace kt::engine {

Behaviour::~Behaviour() {
    Engine::instance().unregisterBehaviour(this);
}

void Behaviour::onAttached() {
    Engine::instance().registerBehaviour(this);
}

bool Behaviour::isActiveAndEnabled() const {
    return m_enabled && !m_destroyed && gameObject() && gameObject()->activeInHierarchy();
}

void Behaviour::setEnabled(bool enabled) {
    if (m_enabled == enabled) {
        return;
    }
    m_enabled = enabled;
    GameObject::noteTreeChange();
    // On an inactive object only the flag changes; engineActivate reads it later.
    if (m_destroyed || !gameObject() || !gameObject()->activeInHierarchy()) {
        return;
    }
    if (enabled) {
        engineActivate();
    } else if (m_enableCalled) {
        // Cleared before the callback, so disabling again from inside OnDisable does not raise it
        // twice.
        m_enableCalled = false;
        Engine::instance().guarded("OnDisable", [this] { OnDisable(); });
    }
}

void Behaviour::engineActivate() {
    if (m_destroyed) {
        return;
    }
    Engine& eng = Engine::instance();
    // A callback may destroy this behaviour. `self` must be tested before m_destroyed, which could
    // otherwise be read from a dead object.
    Ref<Behaviour> self(this);
    if (!m_awoken) {
        m_awoken = true;
        eng.guarded("Awake", [this] { Awake(); });
        if (!self || m_destroyed) {
            return;
        }
    }
    // Checked after Awake, which may itself have disabled the behaviour. A disabled one still gets
    // its Awake.
    if (m_enabled && !m_enableCalled && gameObject()->activeInHierarchy()) {
        m_enableCalled = true;
        eng.guarded("OnEnable", [this] { OnEnable(); });
        if (!self || m_destroyed) {
            return;
        }
        if (!m_started) {
            eng.queueStart(this);
        }
    }
}

void Behaviour::engineDeactivate() {
    Engine& eng = Engine::instance();
    if (m_enableCalled) {
        m_enableCalled = false;
        eng.guarded("OnDisable", [this] { OnDisable(); });
    }
    // Routines end with their object's activity, as the engine's do.
    eng.stopRoutinesOf(this);
}

void Behaviour::engineDestroy() {
    if (m_destroyed) {
        return;
    }
    // Must precede setting m_destroyed, so OnDisable and the end of the routines come before
    // OnDestroy.
    engineDeactivate();
    m_destroyed = true;
    if (m_awoken) {
        Engine::instance().guarded("OnDestroy", [this] { OnDestroy(); });
    }
}

Coroutine Behaviour::StartCoroutine(RoutineStep step) {
    if (m_destroyed || !gameObject() || !gameObject()->activeInHierarchy()) {
        Console::error("a routine cannot start on an inactive or destroyed object: " +
                       (gameObject() ? gameObject()->name() : std::string("?")));
        return {};
    }
    return Engine::instance().startRoutine(this, std::move(step));
}

void Behaviour::StopCoroutine(Coroutine handle) {
    Engine::instance().stopRoutine(handle);
}

void Behaviour::StopAllCoroutines() {
    Engine::instance().stopRoutinesOf(this);
}

} // namespace kt::engine
