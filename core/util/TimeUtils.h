#pragma once
// Small time helpers every feature calls: the current Unix time, a millisecond clock since
// start-up, UTC dates of Unix timestamps, countdown arithmetic and the usual countdown texts.
#include <cstdint>
#include <string>
#include <string_view>

namespace kt {

// A calendar date-time without a zone; what it means (UTC or local) is the caller's.
struct DateTime {
    int year = 1970, month = 1, day = 1, hour = 0, minute = 0, second = 0, millisecond = 0;
    friend bool operator==(const DateTime&, const DateTime&) = default;
    // Seconds from 1970-01-01 00:00:00 of the same (zone-less) calendar.
    int64_t toEpochSeconds() const;
    static DateTime fromEpochSeconds(int64_t seconds);
};

class TimeUtils {
public:
    // 1970-01-01 00:00:00, the base of GetTime.
    static constexpr DateTime timeStamp{};

    // Whole seconds since 1970-01-01 UTC. Unix times here are signed 32-bit; later times saturate.
    static int32_t GetTime();
    // The same without the 2038 limit, for the places that keep or compare it in 64 bits.
    static int64_t GetTime64();
    // Milliseconds since start-up, real (`isreal`) or scaled game time. Counted in 64 bits inside,
    // so the clock neither coarsens nor wraps on a long run; the 32-bit value saturates.
    static int32_t GetTimeStampMS(bool isreal);
    static int64_t GetTimeStampMS64(bool isreal);

    // The UTC date-time of a Unix timestamp written with a pattern (yyyy, yy, MM, dd, HH, mm, ss;
    // other characters copied), trimmed of white space at both ends.
    static std::string formatTime(std::string_view format, int64_t timeStamp);
    static DateTime getDateTime(int64_t timeStamp);
    // "{0:00}:{1:00}:{2:00}" of hours, minutes and seconds; hours are not capped.
    static std::string formatTime(int64_t timeSec);
    // "{0:00}:{1:00}" of minutes and seconds; minutes are not capped.
    static std::string formatShotTime(int64_t timeSec);
    // Unix time of a local date-time, with the device's offset.
    static int64_t getUnixTimeInt(const DateTime& time);
    static int32_t GetCostByTime(int32_t totalCost, int32_t totalTime, int32_t leftTime);
    // Seconds still left of a countdown synchronised at `lastSynTime`, never below 0.
    static int32_t getLeftTime(int64_t lastSynTime, int64_t totalLeftTime);
    // The same at a given `now`, for the data that keeps its own clock.
    static int32_t getLeftTime(int64_t lastSynTime, int64_t totalLeftTime, int64_t now);
};

} // namespace kt
