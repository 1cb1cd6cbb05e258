#pragma once
// Scrolls the main texture of the renderer on its object at a constant speed: every frame the
// offset moves by direction x speed x the frame's time. The offset is never wrapped.
//
// Template properties: {"type": "UVAnim", "direction": [1, 0], "speed": 0.5}
#include "core/KetravoBehaviour.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Renderer.h"

namespace kt {

class UVAnim final : public KetravoBehaviour {
public:
    static constexpr const char* MAIN_TEX = "_MainTex";

    // Direction of the scrolling and its speed factor.
    engine::Vector2 Direction;
    float speed = 0.0f;

    void _Awake() override;
    void Update() override;

    engine::Vector2 offset() const { return dir; }

    std::string_view typeName() const override { return "UVAnim"; }
    void loadProperties(const engine::JsonValue& props) override;
    void saveProperties(engine::JsonValue& props) const override;

private:
    engine::Ref<engine::Renderer> rd;
    engine::Vector2 dir;
};

} // namespace kt
