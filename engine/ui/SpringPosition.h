#pragma once
// Moves an object towards a target position, fast at first and slower as it nears: each frame
// it covers the fraction 1 - e^(-strength x frame time) of the distance left, and it snaps to the
// target (then disables itself and runs its finish list) once closer than 0.01 units.
#include "engine/Behaviour.h"
#include "engine/Signal.h"

namespace kt::engine::ui {

class SpringPosition : public Behaviour {
public:
    Vector3 target;
    float strength = 10.0f;
    bool worldSpace = false;
    bool ignoreTimeScale = false;
    Signal<> onFinished;

    // Gets or adds the spring on `go`, aims it at a local position and enables it.
    static SpringPosition* begin(GameObject* go, Vector3 pos, float strength);

    void Update() override;

    std::string_view typeName() const override { return "SpringPosition"; }
    void loadProperties(const JsonValue& props) override;
    void saveProperties(JsonValue& props) const override;
};

} // namespace kt::engine::ui
