#pragma once
// What the client test harness asks of the world map when it boots to the main city:
//
//     ASSERT_TRUE(bootToCity({}, testing::cityShown)) << trace();
#include "core/Global.h"
#include "features/world_map/WorldManager.h"

namespace kt::testing {

// The world manager's city show has ended.
inline bool cityShown() {
    return Global::get<WorldManager>() && !Global::get<WorldManager>()->isShowingCity();
}

} // namespace kt::testing
