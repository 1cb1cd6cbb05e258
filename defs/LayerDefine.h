#pragma once
// Names of the engine layers that objects are put on; a name is looked up for its layer number.
#include <cstdint>
#include <string_view>

namespace kt {

class LayerDefine {
public:
    static constexpr std::string_view CHARACTER = "Character";
    static constexpr std::string_view CHARACTER_EFFECT = "CharacterEffect";
    static constexpr std::string_view UI_MODEL = "UIModel";
    static constexpr std::string_view UI_EFFECT = "UIEffect";
    static constexpr std::string_view SCENE_EFFECT = "SceneEffect";
    static constexpr std::string_view IGNOR_CHARACTER = "Ignor_Character";
    static constexpr std::string_view IGNOR_CHARACTER_EFFECT = "Ignor_CharacterEffect";
};

} // namespace kt
