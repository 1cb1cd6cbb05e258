/*
 * Turns UTC milliseconds and a zone offset into calendar fields, moves such a stamp by whole days,
 * and prints it. The offset is added first and the sum is then read as if it were UTC, so the C
 * library's own time zone plays no part.
 */
#pragma once
// Local date and time of the device wall clock, as the log stamps and names its files.
#include "engine/Time.h"

#include <cstdint>
#include <ctime>
#include <string>

namespace kt {

struct LocalStamp {
    int year = 1970, month = 1, day = 1, hour = 0, minute = 0, second = 0, millis = 0;

    static LocalStamp fromUtcMs(int64_t utcMs, int32_t offsetSeconds) {
        int64_t localMs = utcMs + static_cast<int64_t>(offsetSeconds) * 1000;
        // Rounds down for times before 1970 too, which keeps millis within 0 to 999: -1 ms gives
        // second -1 and millis 999, where plain division would give second 0 and millis -1.
        int64_t secs = localMs >= 0 ? localMs / 1000 : (localMs - 999) / 1000;
        LocalStamp s;
        s.millis = static_cast<int>(localMs - secs * 1000);
        std::time_t t = static_cast<std::time_t>(secs);
        std::tm tm{};
        gmtime_r(&t, &tm);
        s.year = tm.tm_year + 1900;
        s.month = tm.tm_mon + 1;
        s.day = tm.tm_mday;
        s.hour = tm.tm_hour;
        s.minute = tm.tm_min;
        s.second = tm.tm_sec;
        return s;
    }
    static LocalStamp now() { return fromUtcMs(engine::Time::utcNowMs(), engine::Time::localOffsetSeconds()); }

    LocalStamp plusDays(int days) const {
        std::tm tm{};
        tm.tm_year = year - 1900;
        tm.tm_mon = month - 1;
        // The day may fall outside the month, as timegm carries it over: 3 March less 7 days is
        // day -4, which becomes 24 February, or 25 in a leap year.
        tm.tm_mday = day + days;
        tm.tm_hour = 12;
        std::time_t t = timegm(&tm);
        std::tm out{};
        gmtime_r(&t, &out);
        LocalStamp s = *this;
        s.year = out.tm_year + 1900;
        s.month = out.tm_mon + 1;
        s.day = out.tm_mday;
        return s;
    }

    // "yyyy-MM-dd HH:mm:ss,fff"
    std::string text() const {
        char buf[64];
        std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d,%03d", year, month, day, hour, minute, second,
                      millis);
        return buf;
    }
};

} // namespace kt
