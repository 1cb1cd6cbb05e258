/*
 * Converts between Unix seconds and calendar dates with integer arithmetic alone, and builds the
 * clock, countdown and text helpers on top of that. Dates pass through a day count relative to
 * 1970-01-01, so the same two helpers serve formatting and the reverse conversion. Clock values
 * are computed in 64 bits and clamped only where a 32-bit result is returned. Nothing is cached:
 * the current time is read from the engine clock on each call that needs it.
 */
#include "core/util/TimeUtils.h"

#include "engine/Time.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <limits>

namespace kt {
namespace {

// Days since 1970-01-01 of a proleptic Gregorian date.
int64_t daysFromCivil(int64_t y, unsigned m, unsigned d) {
    // Years are counted from March, so January and February belong to the year before and the leap
    // day falls at the year's end.
    y -= m <= 2;
    // Rounds down for negative years too, which keeps yoe within 0 to 399.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // Days since 1 March. The -3 wraps as unsigned, but the sum wraps back to the right month
    // index. For 1970-01-01 the index is 10 and doy 306; with era 4 and yoe 369 the total is
    // 719468, so the function returns 0.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

// The inverse of daysFromCivil, using the same March-based year and 400-year eras of 146097 days.
void civilFromDays(int64_t z, int& y, int& m, int& d) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // The divisions take the leap days out of the day count before it is split into years of 365
    // days.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t yy = static_cast<int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    // Month indexes 10 and 11 are January and February, which belong to the next calendar year.
    y = static_cast<int>(yy + (m <= 2));
}

int32_t saturate32(int64_t v) {
    return static_cast<int32_t>(
        std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

std::string twoDigits(int64_t v) {
    char buf[32];
    // Two is a minimum width: 7 gives "07" and 125 stays "125".
    std::snprintf(buf, sizeof buf, "%02lld", static_cast<long long>(v));
    return buf;
}

} // namespace

// The millisecond field does not count. The 64-bit operands keep the products from overflowing
// int.
int64_t DateTime::toEpochSeconds() const {
    return daysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) * 86400 +
           int64_t{hour} * 3600 + int64_t{minute} * 60 + second;
}

DateTime DateTime::fromEpochSeconds(int64_t seconds) {
    // Rounds down, so times before 1970 keep a non-negative rest: -1 gives day -1 and 86399
    // seconds, that is 1969-12-31 23:59:59.
    int64_t days = seconds >= 0 ? seconds / 86400 : (seconds - 86399) / 86400;
    int64_t rest = seconds - days * 86400;
    DateTime t;
    civilFromDays(days, t.year, t.month, t.day);
    t.hour = static_cast<int>(rest / 3600);
    t.minute = static_cast<int>(rest % 3600 / 60);
    t.second = static_cast<int>(rest % 60);
    return t;
}

int32_t TimeUtils::GetTime() {
    return saturate32(GetTime64());
}

int64_t TimeUtils::GetTime64() {
    return engine::Time::utcNowMs() / 1000;
}

int64_t TimeUtils::GetTimeStampMS64(bool isreal) {
    return (isreal ? engine::Time::realtimeMicros() : engine::Time::timeMicros()) / 1000;
}

int32_t TimeUtils::GetTimeStampMS(bool isreal) {
    return saturate32(GetTimeStampMS64(isreal));
}

DateTime TimeUtils::getDateTime(int64_t ts) {
    return DateTime::fromEpochSeconds(ts);
}

std::string TimeUtils::formatTime(std::string_view format, int64_t ts) {
    DateTime t = getDateTime(ts);
    std::string out;
    for (size_t i = 0; i < format.size();) {
        auto starts = [&](std::string_view tok) { return format.substr(i, tok.size()) == tok; };
        char buf[16];
        // The four-letter token has to be tested before "yy", or a year would be written as two
        // short ones. Near the end of the pattern substr returns fewer characters, so a partial
        // token does not match and is copied as it is.
        if (starts("yyyy")) {
            std::snprintf(buf, sizeof buf, "%04d", t.year);
            out += buf;
            i += 4;
        } else if (starts("yy")) {
            // The second remainder keeps the result within 0 to 99 for negative years.
            std::snprintf(buf, sizeof buf, "%02d", ((t.year % 100) + 100) % 100);
            out += buf;
            i += 2;
        } else if (starts("MM")) {
            out += twoDigits(t.month);
            i += 2;
        } else if (starts("dd")) {
            out += twoDigits(t.day);
            i += 2;
        } else if (starts("HH")) {
            out += twoDigits(t.hour);
            i += 2;
        } else if (starts("mm")) {
            out += twoDigits(t.minute);
            i += 2;
        } else if (starts("ss")) {
            out += twoDigits(t.second);
            i += 2;
        } else {
            out += format[i++];
        }
    }
    size_t b = 0, e = out.size();
    // isspace is undefined for negative char values, hence the cast.
    while (b < e && std::isspace(static_cast<unsigned char>(out[b]))) {
        ++b;
    }
    while (e > b && std::isspace(static_cast<unsigned char>(out[e - 1]))) {
        --e;
    }
    return out.substr(b, e - b);
}

std::string TimeUtils::formatTime(int64_t timeSec) {
    return twoDigits(timeSec / 3600) + ":" + twoDigits(timeSec % 3600 / 60) + ":" + twoDigits(timeSec % 60);
}

// 3725 seconds give "62:05".
std::string TimeUtils::formatShotTime(int64_t timeSec) {
    return twoDigits(timeSec / 60) + ":" + twoDigits(timeSec % 60);
}

int64_t TimeUtils::getUnixTimeInt(const DateTime& time) {
    // The device offset is the one the wall clock reports now, so a local date-time maps to its
    // Unix time even when the offset differs from the one of 1970.
    return time.toEpochSeconds() - engine::Time::localOffsetSeconds();
}

int32_t TimeUtils::GetCostByTime(int32_t totalCost, int32_t totalTime, int32_t leftTime) {
    if (totalTime == 0) {
        return 0;
    }
    // A started hour counts in full. With totalCost 100, totalTime 8 and 3700 seconds left, hours
    // is 2 and the cost 100 * 2 / 8 = 25.
    float hours = std::ceil(static_cast<float>(leftTime) / 3600.0f);
    float cost = std::ceil(static_cast<float>(totalCost) * hours / static_cast<float>(totalTime));
    if (!std::isfinite(cost)) {
        return 0;
    }
    // Clamped in double because INT32_MAX has no exact float value.
    return saturate32(static_cast<int64_t>(std::clamp<double>(cost, INT32_MIN, INT32_MAX)));
}

int32_t TimeUtils::getLeftTime(int64_t lastSynTime, int64_t totalLeftTime) {
    return getLeftTime(lastSynTime, totalLeftTime, GetTime64());
}

int32_t TimeUtils::getLeftTime(int64_t lastSynTime, int64_t totalLeftTime, int64_t now) {
    // Synchronised at 1000 with 60 seconds to go, a `now` of 1045 leaves 15 and one of 1100 leaves
    // 0. A `now` before the synchronisation gives more than the full time.
    return saturate32(std::max<int64_t>(0, lastSynTime + totalLeftTime - now));
}

} // namespace kt
