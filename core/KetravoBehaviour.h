#pragma once
// Base of every behaviour the client attaches to a scene object. The engine's lifecycle events
// become six overridable hooks; DelayCall and StartTween are its two frame-stepped services.
#include "core/BaseTween.h"
#include "engine/Behaviour.h"

#include <functional>
#include <memory>

namespace kt {

class KetravoBehaviour : public engine::Behaviour {
public:
    // Runs `action` once after `time` seconds of scaled game time, on a later frame, never inside
    // the call. Lost when the object is deactivated or destroyed first.
    void DelayCall(float time, std::function<void()> action);
    // Steps `tween` once now and then once per frame until it ends; the handle stops it early.
    engine::Coroutine StartTween(std::shared_ptr<BaseTween> tween);

    virtual void _Awake() {}
    virtual void _OnEnable() {}
    virtual void _Start() {}
    virtual void _Reset() {}
    virtual void _OnDisable() {}
    virtual void _OnDestroy() {}

    // Engine entries. A derived behaviour normally overrides the hooks; a few handle an entry
    // themselves.
    void Awake() override { _Awake(); }
    void OnEnable() override { _OnEnable(); }
    void Start() override { _Start(); }
    void Reset() override { _Reset(); }
    void OnDisable() override { _OnDisable(); }
    void OnDestroy() override { _OnDestroy(); }
};

} // namespace kt
