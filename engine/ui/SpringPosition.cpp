/*
 * Eases a transform towards a target over many frames, then switches itself off. `begin` reuses or
 * adds the component, sets its goal and enables it; Update does the moving.
 */
#include "engine/ui/SpringPosition.h"

#include "engine/Time.h"
#include "engine/ui/UIProps.h"

#include <cmath>

namespace kt::engine::ui {

SpringPosition* SpringPosition::begin(GameObject* go, Vector3 pos, float strength) {
    if (!go) {
        return nullptr;
    }
    auto* sp = go->GetOrAddComponent<SpringPosition>();
    sp->target = pos;
    sp->strength = strength;
    // Clears what an earlier run left, so that `pos` counts as local and old listeners do not hear
    // of the new move. `ignoreTimeScale` is kept as it was.
    sp->worldSpace = false;
    sp->onFinished.clear();
    sp->setEnabled(true);
    return sp;
}

void SpringPosition::Update() {
    float dt = static_cast<float>(ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime());
    Transform* t = transform();
    Vector3 cur = worldSpace ? t->position() : t->localPosition();
    // With strength 10 and a frame of 0.1 s, k is about 0.63, so 100 units left become about 37. A
    // strength of zero or less jumps to the target at once, and otherwise a frame without time
    // moves nothing.
    float k = strength > 0 && dt > 0 ? 1.0f - std::exp(-strength * dt) : (strength <= 0 ? 1.0f : 0.0f);
    Vector3 next = cur + (target - cur) * k;
    bool done = (target - next).magnitude() < 0.01f;
    if (done) {
        next = target;
    }
    if (worldSpace) {
        t->setPosition(next);
    } else {
        t->setLocalPosition(next);
    }
    if (done) {
        // Disabled before the listeners run, so that one which enables the spring again is not
        // undone afterwards.
        setEnabled(false);
        onFinished.emitAs("spring finished");
    }
}

void SpringPosition::loadProperties(const JsonValue& p) {
    props::loadEnabled(*this, p);
    target = props::getVec3(p, "target", target);
    strength = props::getFloat(p, "strength", strength);
    worldSpace = props::getBool(p, "worldSpace", worldSpace);
    ignoreTimeScale = props::getBool(p, "ignoreTimeScale", ignoreTimeScale);
}

void SpringPosition::saveProperties(JsonValue& p) const {
    props::saveEnabled(*this, p);
    p.set("target", props::vec3(target));
    p.set("strength", static_cast<double>(strength));
    if (worldSpace) {
        p.set("worldSpace", true);
    }
    if (ignoreTimeScale) {
        p.set("ignoreTimeScale", true);
    }
}

} // namespace kt::engine::ui
