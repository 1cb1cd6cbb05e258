/*
 * Adds each frame's movement to a running offset and writes it to the renderer's material, with
 * direction and speed read from the template.
 */
#include "world/effect/UVAnim.h"

#include "engine/Json.h"
#include "engine/Time.h"

namespace kt {

void UVAnim::_Awake() {
    rd = GetComponent<engine::Renderer>();
}

void UVAnim::Update() {
    engine::Renderer* r = rd.get();
    if (!r) {
        return;
    }
    const float dt = static_cast<float>(engine::Time::deltaTime());
    // Scaled by frame time, so the pace does not depend on the frame rate: direction (1, 0), speed
    // 0.5 and a 0.02 s frame add 0.01 to x.
    dir = dir + Direction * speed * dt;
    if (engine::Material* m = r->material()) {
        m->properties().setTextureOffset(MAIN_TEX, dir);
    }
}

void UVAnim::loadProperties(const engine::JsonValue& props) {
    // A direction that is no array of at least two numbers leaves the present one.
    if (const engine::JsonValue* d = props.get("direction"); d && d->isArray() && d->size() >= 2) {
        Direction = {static_cast<float>(d->at(0)->asDouble()), static_cast<float>(d->at(1)->asDouble())};
    }
    if (const engine::JsonValue* s = props.get("speed")) {
        speed = static_cast<float>(s->asDouble());
    }
}

void UVAnim::saveProperties(engine::JsonValue& props) const {
    props.set("direction", engine::JsonValue::numbers({Direction.x, Direction.y}));
    props.set("speed", static_cast<double>(speed));
}

} // namespace kt
