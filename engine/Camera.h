#pragma once
// A scene camera, as far as code places its picture: the part of the screen it draws into, as a
// normalised rectangle from (0, 0) at the bottom left to (1, 1) at the top right.
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Math.h"

namespace kt::engine {

class Camera : public Component {
public:
    Rect rect{0, 0, 1, 1};

    // Makes "Camera" known to prefabs and scenes; calling it again does nothing.
    static void registerType();

    std::string_view typeName() const override { return "Camera"; }
    void loadProperties(const JsonValue& p) override;
    void saveProperties(JsonValue& p) const override;
};

} // namespace kt::engine
