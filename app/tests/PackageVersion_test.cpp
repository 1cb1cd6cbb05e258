// The client runs as the packaged build: the game start reads the package's version code from the
// activity, which on the headless client answers the packaged configuration's, and what is offered
// by build follows it.
#include "core/config/ConfigFileParser.h"
#include "engine/Application.h"
#include "platform/AndroidBridge.h"
#include "platform/FakeActivity.h"
#include "platform/PlatformAdapters.h"
#include "tools/peer/testing/ClientHarness.h"
#include "world/WorldServices.h"

#include <gtest/gtest.h>
#include <string>

namespace kt {
namespace {

class PackageVersionTest : public testing::ClientHarness {};

TEST_F(PackageVersionTest, TheClientRunsAsThePackagedBuildAndOffersWhatItOffers) {
    engine::Application::setVersionCode(0);
    // The store edition: the one whose notification token depends on the build.
    useChannel(std::make_shared<PlatformAndroidGooglePlay>());
    FakeActivity* activity = AndroidBridge::fakeActivity();
    ASSERT_TRUE(activity);
    activity->clearCalls();
    ASSERT_TRUE(bootToWorld()) << trace();

    const std::string packaged =
        ConfigFileParser::Instance().getValue(AppConfig::SECTION_SETTING, FakeActivity::PACKAGE_VERSION_CODE);
    ASSERT_FALSE(packaged.empty()) << "the package names no version code";
    const int32_t code = std::stoi(packaged);
    // A build with the store's game services, the newest of the features offered by build.
    EXPECT_GE(code, 67);
    EXPECT_EQ(engine::Application::versionCode(), code);
    EXPECT_EQ(World::androidVersionCode(), code);
    // The login asked the activity for the notification token, which older builds never do.
    EXPECT_GE(activity->count("get_gcm_token"), 1u) << trace();
}

} // namespace
} // namespace kt
