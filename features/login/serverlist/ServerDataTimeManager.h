#pragma once
// The server's clock. The server sends its time when the role enters and again at each change of
// its day; every read extends the last value by the device's real-time counter since it arrived,
// which the player cannot set (the device's date can be changed, and game time stops while
// paused). The manager also writes the duration and date texts that about twenty features show.
// Every calendar value is taken in UTC.
#include "core/BaseManager.h"
#include "core/Services.h"
#include "core/util/TimeUtils.h"
#include "engine/Signal.h"
#include "net/ManagerPacket.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace qz_net {
struct server_day_init_s2c;
struct server_day_change_s2c;
} // namespace qz_net

namespace kt {

// What the clock asks of the sign-in feature, built later, installed by it at set-up.
// Filled by sign_in.
struct ServerTimeServices {
    // The server's day changed: the sign-in window, the activities' day change and the sign-in tip.
    Hook<void()> onDayChange;
};

class ServerDataTimeManager;

// Binds the clock's two messages for as long as it lives.
class ServerDataTimePacket : public ManagerPacket<ServerDataTimeManager> {
public:
    explicit ServerDataTimePacket(ServerDataTimeManager* mgr);

    void recv_server_day_init_s2c(const qz_net::server_day_init_s2c& msg);
    void recv_server_day_change_s2c(const qz_net::server_day_change_s2c& msg);
};

class ServerDataTimeManager : public BaseManager<ServerDataTimeManager> {
public:
    static constexpr int64_t SECONDS_PER_DAY = 86400;
    static constexpr int64_t SECONDS_PER_MONTH = 30 * SECONDS_PER_DAY;

    ServerDataTimeManager();

    // What both messages do: the base becomes `timestamp`, received now.
    void setServerTime(int32_t timestamp);

    // Now: the last server time plus the whole real seconds since it arrived (truncated).
    int32_t getCurrentTimeStamp() const;
    DateTime getCurrentDateTime() const;
    int32_t getCurrentYear() const { return getCurrentDateTime().year; }
    int32_t getCurrentMonth() const { return getCurrentDateTime().month; }
    int32_t getCurrentDay() const { return getCurrentDateTime().day; }
    // "HH:mm" of now.
    std::string getCurrentTimeHM() const;
    // The number of days of now's month.
    int32_t getCurrentMaxDay() const;
    // Seconds until the next `hour`:00:00; a full day at that very second.
    int32_t getLeftTimeToFixTime(int32_t hour) const;

    // "... ago" of a time, never negative.
    std::string getofflineTimeByTimeStamp(int64_t time) const;
    // "... ago" of a count of seconds: minutes, hours, days or 30-day months.
    static std::string getofflineTime(int64_t seconds);
    // Up to a day the long form; above it the day count, the day word and the long form of the rest.
    static std::string getHaveDayInfoTime(int64_t seconds);
    // Up to an hour the short form, up to a day the long form, above it as getHaveDayInfoTime.
    static std::string getDateTimeMinShowStr(int64_t seconds);
    // Up to an hour the short form, up to a day the long form, above it the day count and the day word.
    static std::string getDateTimeShortestShowStr(int64_t seconds);
    // Days, hours, minutes and seconds, each part left out when 0; "0" when all are.
    static std::string getDateTimeStr(int64_t seconds);
    // "HH:mm" of a time on now's date, else its month and day.
    std::string getDateTimeStrExcetyToday(int64_t time) const;
    // The month and day of a time followed by its "HH:mm".
    static std::string getDateTimeStrWittData(int64_t time);

    // The last server time (0 until the first message) and the real time it arrived at, in seconds
    // since start-up. The receive time is kept in double precision: a single-precision counter
    // coarsens to whole seconds after about 97 days and would then lose up to a second per read.
    int32_t m_timestamp = 0;
    double m_receivetime = 0.0;

private:
    std::unique_ptr<ServerDataTimePacket> m_packet;
};

} // namespace kt
