/*
 * Maps layer names to numbers and back through one fixed table, where a layer's number is its
 * index. GetMask sends each name through NameToLayer and sets one bit for each layer found.
 */
#include "engine/Layers.h"

#include <array>

namespace kt::engine {
namespace {
// The engine's built-in layers, then the project's own from 8 on.
constexpr std::array<std::string_view, LayerMask::COUNT> kNames = {
    "Default",
    "TransparentFX",
    "Ignore Raycast",
    "",
    "Water",
    "UI",
    "",
    "",
    "Character",
    "CharacterEffect",
    "UIModel",
    "UIEffect",
    "SceneEffect",
    "Ignor_Character",
    "Ignor_CharacterEffect",
};
} // namespace

int32_t LayerMask::NameToLayer(std::string_view name) {
    // Slots past the listed names hold empty views, so an empty name would otherwise match one of
    // them.
    if (name.empty()) {
        return -1;
    }
    for (int32_t i = 0; i < COUNT; ++i) {
        if (kNames[static_cast<size_t>(i)] == name) {
            return i;
        }
    }
    return -1;
}

std::string LayerMask::LayerToName(int32_t layer) {
    if (layer < 0 || layer >= COUNT) {
        return {};
    }
    return std::string(kNames[static_cast<size_t>(layer)]);
}

int32_t LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    uint32_t mask = 0;
    for (std::string_view n : names) {
        int32_t l = NameToLayer(n);
        // "UI" is 5 and "Character" is 8, so the pair gives 32 + 256 = 288. The shift is unsigned
        // so that layer 31 fits.
        if (l >= 0) {
            mask |= 1u << static_cast<uint32_t>(l);
        }
    }
    return static_cast<int32_t>(mask);
}

} // namespace kt::engine
