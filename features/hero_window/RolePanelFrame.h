#pragma once
// The tab frame of the windows that show one hero, the lord or one mount (the hero window's right
// half, the mount window's): its panels are role panels, shown with the record of the one shown.
#include "features/hero_window/RoleBasePanel.h"
#include "ui/widgets/TabPanelFrame.h"
#include "world/data/BaseData.h"

namespace kt {

using RolePanelFrame = TabPanelFrame<RoleBasePanel, World::BaseDataPtr>;

} // namespace kt
