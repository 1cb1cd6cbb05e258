// The server clock: now from the last server time and the real time since, the UTC calendar,
// and the fixed duration and date texts.
#include "features/login/serverlist/ServerDataTimeManager.h"

#include "core/Global.h"
#include "core/testing/CoreFixture.h"
#include "engine/Time.h"
#include "net/NetMsgDispatch.h"
#include "protocol/role_entry.h"
#include "ui/tests/ShippedTexts.h"
#include "ui/windows/UIServices.h"

#include <gtest/gtest.h>

#include <cmath>

namespace kt {
namespace {

class ServerClockTest : public testing::CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        Global::m_managerList.emplace();
        texts.emplace();
        clock = Global::install<ServerDataTimeManager>();
    }
    void TearDown() override {
        clock.reset();
        for (auto& m : *Global::m_managerList) {
            m->doClean();
        }
        Global::m_managerList.reset();
        QZNetLib::NetMsgDispatch::dropInstance();
        Services<ServerTimeServices>::reset();
        texts.reset();
        resetUIServices();
        CoreTest::TearDown();
    }
    // Real time moves on by that many seconds (virtual time).
    static void pass(double seconds) { engine::Time::advanceFrame(static_cast<int64_t>(seconds * 1e6)); }
    // Server time `t` arriving now.
    void serverSays(int32_t t) {
        qz_net::server_day_init_s2c m;
        m.timestamp = t;
        QZNetLib::NetMsgDispatch::Instance()->DispatchEvnet(m);
    }
    std::shared_ptr<ServerDataTimeManager> clock;
    std::optional<testing::ShippedTexts> texts;
};

TEST_F(ServerClockTest, NowIsTheServerTimePlusWholeRealSecondsSinceItArrived) {
    EXPECT_EQ(clock->getCurrentTimeStamp(), static_cast<int32_t>(engine::Time::realtimeSinceStartup()));
    pass(100.0 - engine::Time::realtimeSinceStartup());
    serverSays(1'700'000'000);
    pass(30.9);
    EXPECT_EQ(clock->getCurrentTimeStamp(), 1'700'000'030);

    // The day change replaces the base (backwards too) and tells the sign-in feature.
    int dayChanges = 0;
    Services<ServerTimeServices>::get().onDayChange = [&] { ++dayChanges; };
    qz_net::server_day_change_s2c change;
    change.timestamp = 1'600'000'000;
    QZNetLib::NetMsgDispatch::Instance()->DispatchEvnet(change);
    EXPECT_EQ(clock->getCurrentTimeStamp(), 1'600'000'000);
    EXPECT_EQ(dayChanges, 1);
}

TEST_F(ServerClockTest, AHundredDaysOfUptimeKeepSecondPrecision) {
    // In single precision the elapsed time would step by a whole second after about 97 days; the
    // receive time is kept in double precision.
    const int32_t base = 1'700'000'000;
    pass(100.0 - engine::Time::realtimeSinceStartup());
    serverSays(base);
    double elapsed = 0.0;
    for (int hour = 0; hour < 100 * 24; ++hour) {
        pass(3600.0);
        elapsed += 3600.0;
    }
    for (double extra : {0.4, 0.5, 0.1, 0.9, 0.05}) {
        pass(extra);
        elapsed += extra;
        EXPECT_EQ(clock->getCurrentTimeStamp(), base + static_cast<int32_t>(std::floor(elapsed + 1e-9)))
            << "after " << elapsed << " s";
    }
}

TEST_F(ServerClockTest, CalendarValuesAreUtc) {
    struct Case {
        int32_t now;  // server time
        int32_t hour; // for getLeftTimeToFixTime
        int32_t left;
        int32_t maxDay;
        const char* hm;
    };
    // 2024-02-10 04:30:00, 05:00:00 and 06:00:00 UTC; 2023-02-10 (not a leap year); 2024-04-30.
    const Case cases[] = {
        {1'707'539'400, 5, 1'800, 29, "04:30"},  {1'707'541'200, 5, 86'400, 29, "05:00"},
        {1'707'544'800, 5, 82'800, 29, "06:00"}, {1'676'003'400, 5, 1'800, 28, "04:30"},
        {1'714'451'400, 0, 70'200, 30, "04:30"},
    };
    for (const Case& c : cases) {
        serverSays(c.now);
        EXPECT_EQ(clock->getLeftTimeToFixTime(c.hour), c.left) << c.now;
        EXPECT_EQ(clock->getCurrentMaxDay(), c.maxDay) << c.now;
        EXPECT_EQ(clock->getCurrentTimeHM(), c.hm) << c.now;
    }
    serverSays(1'707'539'400);
    EXPECT_EQ(clock->getCurrentYear(), 2024);
    EXPECT_EQ(clock->getCurrentMonth(), 2);
    EXPECT_EQ(clock->getCurrentDay(), 10);
    // Earlier the same UTC day: its time; one second before that day's midnight: the date.
    EXPECT_EQ(clock->getDateTimeStrExcetyToday(1'707'523'200 + 60), "00:01");
    EXPECT_EQ(clock->getDateTimeStrExcetyToday(1'707'523'199), "February 9th");
    EXPECT_EQ(clock->getofflineTimeByTimeStamp(1'707'539'400 + 500), "0 min ago");
}

TEST_F(ServerClockTest, DurationTextsHaveFixedForms) {
    using M = ServerDataTimeManager;
    const std::string day = "d ";
    struct Case {
        std::string (*fn)(int64_t);
        int64_t s;
        std::string text;
    };
    const Case cases[] = {
        {&M::getHaveDayInfoTime, 86'400, "24:00:00"},
        {&M::getHaveDayInfoTime, 90'061, "1" + day + "01:01:01"},
        {&M::getHaveDayInfoTime, 0, "00:00:00"},
        {&M::getDateTimeMinShowStr, 59, "00:59"},
        {&M::getDateTimeMinShowStr, 3'600, "60:00"},
        {&M::getDateTimeMinShowStr, 3'601, "01:00:01"},
        {&M::getDateTimeMinShowStr, 172'861, "2" + day + "00:01:01"},
        {&M::getDateTimeShortestShowStr, 3'599, "59:59"},
        {&M::getDateTimeShortestShowStr, 86'400, "24:00:00"},
        {&M::getDateTimeShortestShowStr, 172'800, "2" + day},
        {&M::getDateTimeStr, 0, "0"},
        {&M::getDateTimeStr, 3'661, "1h 1m 1s"},
        {&M::getDateTimeStr, 86'400, "1d "},
        {&M::getofflineTime, 59, "0 min ago"},
        {&M::getofflineTime, 3'600, "1 h ago"},
        {&M::getofflineTime, 86'400, "1 d ago"},
        {&M::getofflineTime, 2'591'999, "29 d ago"},
        {&M::getofflineTime, 2'592'000, "1 months ago"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.fn(c.s), c.text) << c.s;
    }
}

} // namespace
} // namespace kt
