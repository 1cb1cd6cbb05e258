/*
 * Carries the two switches of a rigid body to and from prefab properties: loading leaves a field
 * as it stood when its key is absent, saving writes both keys.
 */
#include "engine/Rigidbody.h"

#include "engine/Json.h"
#include "engine/NamedComponent.h"

namespace kt::engine {

void Rigidbody::loadProperties(const JsonValue& props) {
    if (const JsonValue* v = props.get("useGravity")) {
        useGravity = v->asBool(true);
    }
    if (const JsonValue* v = props.get("isKinematic")) {
        isKinematic = v->asBool(false);
    }
}

void Rigidbody::saveProperties(JsonValue& props) const {
    props.set("useGravity", useGravity);
    props.set("isKinematic", isKinematic);
}

void Rigidbody::registerType() {
    registerNamedComponent<Rigidbody>("Rigidbody");
}

} // namespace kt::engine
