// expect: error a tab panel class declares the results it takes
// A panel class says what it takes, even when it takes nothing.
#include "features/hero_window/RoleTabFrame.h"

namespace kt {

class SilentPanel : public RoleBasePanel {};

void bind() {
    addRoleTabPanel<SilentPanel>("SilentPanel");
}

} // namespace kt
