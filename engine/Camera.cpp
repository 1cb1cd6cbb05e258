#include "engine/Camera.h"

#include "engine/ComponentRegistry.h"

namespace kt::engine {

void Camera::registerType() {
    if (!ComponentRegistry::has("Camera")) {
        ComponentRegistry::registerType<Camera>("Camera");
    }
}

void Camera::loadProperties(const JsonValue& p) {
    const JsonValue* r = p.get("rect");
    if (!r || !r->isArray() || r->size() != 4) {
        return;
    }
    auto at = [r](size_t i) { return static_cast<float>(r->at(i)->asDouble(0.0)); };
    rect = Rect{at(0), at(1), at(2), at(3)};
}

void Camera::saveProperties(JsonValue& p) const {
    JsonValue r = JsonValue::array();
    for (float v : {rect.x, rect.y, rect.width, rect.height}) {
        r.push(static_cast<double>(v));
    }
    p.set("rect", std::move(r));
}

} // namespace kt::engine
