#pragma once
// A rigid body headless: nothing is simulated; whether gravity pulls it and whether physics
// moves it are kept for code that switches them.
//
// Prefab properties: {"type": "Rigidbody", "useGravity": true, "isKinematic": false}
#include "engine/GameObject.h"

#include <string_view>

namespace kt::engine {

class Rigidbody final : public Component {
public:
    bool useGravity = true;
    bool isKinematic = false;

    std::string_view typeName() const override { return "Rigidbody"; }
    void loadProperties(const JsonValue& props) override;
    void saveProperties(JsonValue& props) const override;
    // Prefabs may name it, and blank nodes add it on demand.
    static void registerType();
};

} // namespace kt::engine
