// expect: compiles
// Panels bound by what they declare: their own operations, an inherited one, and none at all.
#include "features/hero_window/RoleTabFrame.h"

namespace kt {

class SlotsBase : public RoleBasePanel {
public:
    void updateCellTips() {}
};

class BoundPanel : public SlotsBase {
public:
    static constexpr RoleTabResults TAB_RESULTS{RoleTabResult::UpdateLeftPoint, RoleTabResult::UpdateEquipWnd,
                                                RoleTabResult::UpdateCellTips};
    void updateLeftPoint(int32_t) {}
    void updateEquipWnd(const std::vector<int32_t>&) {}

private:
    // Private operations are the panel's own business: the frame never reaches them.
    void initWnd() {}
};

class QuietPanel : public RoleBasePanel {
public:
    static constexpr RoleTabResults TAB_RESULTS{};
};

void bindAll() {
    addRoleTabPanel<BoundPanel>("BoundPanel");
    addRoleTabPanel<QuietPanel>("QuietPanel");
}

} // namespace kt
