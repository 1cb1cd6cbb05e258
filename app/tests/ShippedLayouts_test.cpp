// Every window the running client can open loads a layout that content/ ships. A window whose
// layout is missing loads a blank in the client, on which every look-up finds a made-up child, so
// it shows nothing and no window test can see it: this walks what the client registers once it
// stands in the city, as the launcher composes it.
#include "core/assets/PathManager.h"
#include "features/activity/ActivityPanels.h"
#include "features/world_map/testing/WorldEntry.h"
#include "tools/peer/testing/ClientHarness.h"
#include "ui/windows/PopWindowManager.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace kt {
namespace {

class ShippedLayoutsTest : public testing::ClientHarness {};

TEST_F(ShippedLayoutsTest, EveryRegisteredWindowShipsTheLayoutsItLoads) {
    ASSERT_TRUE(bootToCity({}, testing::cityShown)) << trace();
    const auto awaited = awaitedActivityPanels();
    const std::filesystem::path content = std::filesystem::path(kt::testing::contentDir());
    std::string missing;
    size_t checked = 0;
    for (const std::string& name : Global::use<PopWindowManager>().registeredNames()) {
        if (std::find(awaited.begin(), awaited.end(), name) != awaited.end()) {
            continue; // opens nothing until its panel is built
        }
        // A window the client can open is never one the registration says nothing opens: the
        // content check would not ask for its layouts.
        EXPECT_FALSE(PathManager::neverOpened(name)) << name << " has an open function but is marked never opened";
        for (const std::string& path : PathManager::Instance()->getWndPrefabPath(name)) {
            if (path.empty()) {
                continue; // built from other windows' templates
            }
            ++checked;
            if (!std::filesystem::exists(content / path)) {
                missing += "\n  " + name + ": " + path;
            }
        }
    }
    EXPECT_GT(checked, 0u) << "no window was registered";
    EXPECT_TRUE(missing.empty()) << "windows whose layouts content/ does not ship:" << missing;
}

} // namespace
} // namespace kt
