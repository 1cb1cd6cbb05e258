// expect: error a tab panel declares UpdateLeftPoint in TAB_RESULTS but has no updateLeftPoint(int32_t)
// A declared result whose operation's signature drifted (a wider type) is no silent non-relay.
#include "features/hero_window/RoleTabFrame.h"

namespace kt {

class DriftedPanel : public RoleBasePanel {
public:
    static constexpr RoleTabResults TAB_RESULTS{RoleTabResult::UpdateLeftPoint};
    void updateLeftPoint(int64_t) {}
};

void bind() {
    addRoleTabPanel<DriftedPanel>("DriftedPanel");
}

} // namespace kt
