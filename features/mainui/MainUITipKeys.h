#pragma once
// The keys under which features answer the main screen's questions in the TipSources registry.
// A tip key of MainUIDefine ("TaskTip", ...) answers whether that key's red dot shows; the same
// key with `BUTTON_SUFFIX` answers whether its feature button is shown at all. Rows that ask two
// questions take a second key for the second. A key nobody answers reads false: the dot is off,
// the button hidden.
#include "defs/MainUIDefine.h"

#include <string>
#include <string_view>

namespace kt {

struct MainUITipKeys {
    static constexpr std::string_view BUTTON_SUFFIX = "/btn";
    // "heroBtn/specialtipsp": a better equipment waits for a hero (it wins over the hero's dot).
    static constexpr std::string_view ROLE_EQUIP = "RoleBtnTip/equip";
    // The city plate of the activity building ("huodong"); the plain key is the recharge button's.
    static constexpr std::string_view ACTIVITY_CITY = "ActivityBtnTip/city";

    static std::string button(std::string_view key) { return std::string(key) + std::string(BUTTON_SUFFIX); }
};

} // namespace kt
