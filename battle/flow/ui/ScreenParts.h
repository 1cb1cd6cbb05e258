#pragma once
// What the battle screen's behaviours share: the window name their interface effects are grouped
// under.
#include "defs/WndNameDefine.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

#include <string>

namespace kt::battle_screen {

inline const std::string& wndName() {
    static const std::string name(WndNameDefine::BATTLE_UI);
    return name;
}

} // namespace kt::battle_screen
