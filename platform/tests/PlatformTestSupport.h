/*
 * Clears process-wide platform state both before and after a test, so that a script, an adapter or
 * a setting does not leak from one test into the next.
 */
#pragma once
// A fresh activity, channel and configuration for each platform test.
#include "core/config/AppConfig.h"
#include "core/config/ConfigFileParser.h"
#include "core/testing/CoreFixture.h"
#include "platform/AnalyticsEvents.h"
#include "platform/AndroidBridge.h"
#include "platform/PlatformManager.h"

namespace kt::testing {

class PlatformTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        reset();
    }
    // Platform state is cleared while the core fixture is still up, in the reverse of the SetUp
    // order.
    void TearDown() override {
        reset();
        CoreTest::TearDown();
    }
    static void reset() {
        AndroidBridge::resetForTests();
        PlatformManager::Instance().resetForTests();
        AppsFlyerUtils::forgetRun();
        AppsFlyerUtilsExt::forgetRun();
        ConfigFileParser::Instance().clear();
        // Set by hand because choosing zenra_bt_android turns it off.
        AppConfig::IS_NEED_UPDATE = true;
    }
    static FakeActivity& activity() { return *AndroidBridge::fakeActivity(); }
    static void configure(const std::string& section, const std::string& key, const std::string& value) {
        ConfigFileParser::Instance().addValue(section, key, value);
    }
};

} // namespace kt::testing
