#pragma once
// The model actions the fight itself sets, as the strings the creatures compare their action with.
#include "defs/ActionNameDefine.h"

#include <string>

namespace kt::battle_actions {

inline const std::string IDLE(ActionNameDefine::ACTION_IDLE);
inline const std::string RUN(ActionNameDefine::ACTION_MOVE);
inline const std::string ATTACK(ActionNameDefine::ACTION_ATTACK);

} // namespace kt::battle_actions
