#pragma once
// Scripted components: the lifecycle events and the frame-stepped tasks bound to them.
#include "engine/Coroutine.h"
#include "engine/GameObject.h"

namespace kt::engine {

class Behaviour : public Component {
public:
    Behaviour() = default;
    ~Behaviour() override;

    bool enabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    bool isActiveAndEnabled() const;
    bool hasStarted() const { return m_started; }

    // Engine events. Awake when the behaviour is first created on an active object (or when its
    // object is first activated), OnEnable/OnDisable as it becomes enabled and active or stops
    // being so, Start before its first Update, OnDestroy when it is destroyed after an Awake.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnGUI() {}
    // After every update of the frame (the timer scheduler's pass runs here).
    virtual void OnEndOfFrame() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // An editor action; never raised headless.
    virtual void Reset() {}

    // The first step runs inside the call. Refused (empty handle) on an inactive object.
    Coroutine StartCoroutine(RoutineStep step);
    void StopCoroutine(Coroutine handle);
    void StopAllCoroutines();

protected:
    void onAttached() override;

private:
    friend class Engine;
    void engineActivate() override;
    void engineDeactivate() override;
    void engineDestroy() override;

    bool m_enabled = true;
    bool m_awoken = false;
    bool m_started = false;
    bool m_enableCalled = false;
    bool m_destroyed = false;
    size_t m_slot = SIZE_MAX;
};

} // namespace kt::engine
