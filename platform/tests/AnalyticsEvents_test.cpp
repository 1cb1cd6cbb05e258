/*
 * Checks which analytics reports reach the native activity, in what order and how often. Each test
 * calls the reporting helpers, then compares the activity's recorded calls, flattened to text
 * lines by `reports`. Once-only events depend on two memories, one for the run and one in the
 * device store, and the tests clear them separately to tell them apart.
 */
#include "engine/PlayerPrefs.h"
#include "platform/tests/PlatformTestSupport.h"

#include <gtest/gtest.h>

using namespace kt;

namespace {

class AnalyticsTest : public kt::testing::PlatformTest {
protected:
    // The reports that reached the activity: "service event parameter".
    std::vector<std::string> reports() const {
        std::vector<std::string> out;
        for (const auto& c : activity().calls()) {
            std::string line = c.method;
            for (const auto& a : c.args) {
                // An integer and a text with the same digits look alike in the line. An empty
                // parameter still adds its space, hence expected lines such as "firebase_log
                // draw_10 ".
                line += " " + (std::holds_alternative<int32_t>(a) ? std::to_string(nativeInt(a)) : nativeString(a));
            }
            out.push_back(line);
        }
        return out;
    }
};

TEST_F(AnalyticsTest, OnceOnlyEventsReachTheServiceOncePerInstallation) {
    AppsFlyerUtils::log_first_launch();
    AppsFlyerUtils::log_first_launch();
    EXPECT_EQ(reports(), (std::vector<std::string>{"appsflyer_log app_first_launch"}));
    EXPECT_EQ(engine::PlayerPrefs::GetString("app_first_launch"), "1");

    // A new run of the application: the device store still marks it.
    AppsFlyerUtils::forgetRun();
    // With the run's memory gone and the store closed, only the mark kept on the device can stop a
    // second report.
    engine::PlayerPrefs::close();
    AppsFlyerUtils::log_first_launch();
    // The game's class shares the store: the same name is not sent again.
    AppsFlyerUtilsExt::log_first_launch();
    EXPECT_EQ(reports().size(), 1u);
    EXPECT_TRUE(AppsFlyerUtilsExt::handled().contains("app_first_launch"));

    // Asked at every unzip step, sent once.
    for (int i = 0; i < 3; ++i) {
        AppsFlyerUtils::log_unzip_bundle_start();
    }
    // One report for the first launch and one for three unzip calls make two.
    EXPECT_EQ(activity().count("appsflyer_log"), 2u);
    // This helper keeps no mark: both calls go out, raising the count from two to four.
    AppsFlyerUtilsExt::log_repeate("app_levelup_10");
    AppsFlyerUtilsExt::log_repeate("app_levelup_10");
    EXPECT_EQ(activity().count("appsflyer_log"), 4u);
}

TEST_F(AnalyticsTest, ARefusedReportNeverThrowsAndIsTriedAgainNextRun) {
    activity().fail("appsflyer_log", "no SDK");
    activity().fail("firebase_log", "no SDK");
    EXPECT_NO_THROW(AppsFlyerUtils::log_first_launch());
    EXPECT_NO_THROW(FireBaseUtils::join_guild());
    // The mark is stored only after the report went through; a refusal must leave it unset, or the
    // event would be lost for good.
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("app_first_launch"));
    AppsFlyerUtils::log_first_launch(); // this run gave up on it
    // The refused attempt is counted too, so one means that the second call never reached the
    // activity.
    EXPECT_EQ(activity().count("appsflyer_log"), 1u);

    // Both steps are needed: the activity must accept the report again, and the run must forget
    // that it gave up.
    activity().clearScript("appsflyer_log");
    AppsFlyerUtils::forgetRun();
    AppsFlyerUtils::log_first_launch();
    EXPECT_EQ(activity().count("appsflyer_log"), 2u);
    EXPECT_EQ(engine::PlayerPrefs::GetString("app_first_launch"), "1");
}

TEST_F(AnalyticsTest, LordLevelUpsReportInOrder) {
    struct Case {
        int32_t level;
        std::vector<std::string> reports;
    };
    // Each service reacts to its own levels: 20 concerns three receivers, 55 none. The whole list
    // is compared, so the order within a level counts too.
    const Case cases[] = {
        {20, {"appsflyer_log app_levelup_20", "onLevelup 20", "firebase_log level_up 20"}},
        {60, {"firebase_log level_up 60"}},
        {55, {}},
        {9, {"firebase_log tutorial_complete ", "onTutorialComplete"}},
        {15, {"onLevelup 15"}},
        {50, {"appsflyer_log app_levelup_50"}},
        {100, {"firebase_log level_up 100"}},
    };
    for (const Case& c : cases) {
        // Without this, each case would also see the reports of the levels before it.
        activity().clearCalls();
        reportLordLevelUp(c.level);
        EXPECT_EQ(reports(), c.reports) << c.level;
    }
    // The activity's level marks may fail; the reports after them still go out.
    activity().clearCalls();
    activity().fail("onLevelup", "old activity");
    EXPECT_NO_THROW(reportLordLevelUp(20));
    EXPECT_EQ(activity().count("firebase_log"), 1u);
}

TEST_F(AnalyticsTest, AnalyticsEventsCarryTheirParameter) {
    FireBaseUtils::select_sex(2);
    FireBaseUtils::mage_advance(30012);
    FireBaseUtils::draw_10();
    FireBaseUtils::level_up(40);
    FireBaseUtils::level_up(41);
    // Level 41 is missing from the list on purpose: level 40 is reported, 41 is not.
    EXPECT_EQ(reports(), (std::vector<std::string>{"firebase_log select_sex 2", "firebase_log mage_advance 30012",
                                                   "firebase_log draw_10 ", "firebase_log level_up 40"}));
}

} // namespace
