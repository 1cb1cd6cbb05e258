#pragma once
// Render layers by name, as the project's layer table names them. Code asks for a layer by its
// name ("UI", "Character", "UIModel"); cameras cull by the layer's bit.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace kt::engine {

class LayerMask {
public:
    static constexpr int32_t COUNT = 32;
    // The layer of that name, -1 for a name the table lacks.
    static int32_t NameToLayer(std::string_view name);
    // The name of a layer, empty for an unnamed or out-of-range one.
    static std::string LayerToName(int32_t layer);
    // The bits of the named layers; unknown names add nothing.
    static int32_t GetMask(std::initializer_list<std::string_view> names);
};

} // namespace kt::engine
