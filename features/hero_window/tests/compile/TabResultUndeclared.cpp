// expect: error a tab panel has updateCellTips but leaves UpdateCellTips out of TAB_RESULTS
// An operation named for a result the panel does not declare would never be called.
#include "features/hero_window/RoleTabFrame.h"

namespace kt {

class ForgetfulPanel : public RoleBasePanel {
public:
    static constexpr RoleTabResults TAB_RESULTS{};
    void updateCellTips() {}
};

void bind() {
    addRoleTabPanel<ForgetfulPanel>("ForgetfulPanel");
}

} // namespace kt
