#pragma once
// One row of the hero window's attribute list: an attribute's name and value and, for the three
// main attributes, the share the mount adds. The attribute tab owns the row and its object.
#include "core/Services.h"
#include "engine/Ref.h"
#include "world/data/BaseData.h"

#include <cstdint>
#include <functional>

namespace kt {

namespace engine {
class GameObject;
}
namespace engine::ui {
class UILabel;
}

// The mount the player rides, asked of the mount feature (installed at its set-up); none while
// unset or when the player rides none.
// Filled by mounts.
struct RoleAttrServices {
    Hook<World::BaseDataPtr()> getCurrentRideData;
};

class RoleAttrCell {
public:
    void setCellGo(engine::GameObject* cellgo);
    // isself: the hero is the player's own; otherwise the inspected player's mount counts.
    void setAttrType(int32_t attrkey, const World::BaseData& record, bool isself);

    engine::Ref<engine::GameObject> p_cellgo;
    engine::Ref<engine::ui::UILabel> p_attrstrLb;
    engine::Ref<engine::ui::UILabel> p_attrLb;
    engine::Ref<engine::ui::UILabel> p_attrAddLb;
};

} // namespace kt
