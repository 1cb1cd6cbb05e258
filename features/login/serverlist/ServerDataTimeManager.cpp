/*
 * Keeps the last server time together with the moment it arrived, and derives the current time
 * from that pair. Both server messages store their timestamp through setServerTime, and the
 * calendar getters, the countdown and the "ago" texts for a timestamp all read it back through
 * getCurrentTimeStamp. The static formatters depend only on the seconds or time they are given.
 */
#include "features/login/serverlist/ServerDataTimeManager.h"

#include "core/lang/StringUtils.h"
#include "engine/Time.h"
#include "net/NetMsgDispatch.h"
#include "protocol/role_entry.h"
#include "ui/utils/UIUtils.h"

#include <cmath>
#include <limits>

namespace kt {
namespace {

std::string dayWord() {
    return lan("GUILDBATTLE_LANGUAGE_DAY_STR");
}

// 2024 and 2000 are leap years, 1900 is not.
bool isLeapYear(int32_t y) {
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

std::string monthAndDay(const DateTime& t) {
    return lan("GUILD_LANGUAGE_LOG_BIGCELL_TITLE_STR",
               {StringUtils::getMonthShortStr(t.month), StringUtils::getDayShortStr(t.day)});
}

} // namespace

// The manager owns this packet, so the m_mgr pointer the handlers use without a check stays valid
// while the packet lives.
ServerDataTimePacket::ServerDataTimePacket(ServerDataTimeManager* mgr) : ManagerPacket(mgr) {
    auto dispatch = QZNetLib::NetMsgDispatch::Instance();
    m_subs += dispatch->on(this, &ServerDataTimePacket::recv_server_day_init_s2c);
    m_subs += dispatch->on(this, &ServerDataTimePacket::recv_server_day_change_s2c);
}

void ServerDataTimePacket::recv_server_day_init_s2c(const qz_net::server_day_init_s2c& msg) {
    m_mgr->setServerTime(msg.timestamp);
}

void ServerDataTimePacket::recv_server_day_change_s2c(const qz_net::server_day_change_s2c& msg) {
    m_mgr->setServerTime(msg.timestamp);
    // Called after the time is stored, so handlers that read the clock already see the new day.
    Services<ServerTimeServices>::call("sign-in day change", &ServerTimeServices::onDayChange);
}

ServerDataTimeManager::ServerDataTimeManager() : m_packet(std::make_unique<ServerDataTimePacket>(this)) {}

// The two fields must change together: a new timestamp with an old receive time would count the
// elapsed seconds twice.
void ServerDataTimeManager::setServerTime(int32_t timestamp) {
    m_timestamp = timestamp;
    m_receivetime = engine::Time::realtimeSinceStartup();
}

// A timestamp of 1000 received at 50.0 and read at 53.9 gives 1000 + 3 = 1003. The sum is made in
// double, which holds every 32-bit value exactly, so the range checks come before the cast.
int32_t ServerDataTimeManager::getCurrentTimeStamp() const {
    const double elapsed = std::trunc(engine::Time::realtimeSinceStartup() - m_receivetime);
    const double now = static_cast<double>(m_timestamp) + elapsed;
    // A server time near the end of the 32-bit range saturates instead of wrapping.
    if (now >= static_cast<double>(std::numeric_limits<int32_t>::max())) {
        return std::numeric_limits<int32_t>::max();
    }
    if (now <= static_cast<double>(std::numeric_limits<int32_t>::min())) {
        return std::numeric_limits<int32_t>::min();
    }
    return static_cast<int32_t>(now);
}

DateTime ServerDataTimeManager::getCurrentDateTime() const {
    return TimeUtils::getDateTime(getCurrentTimeStamp());
}

std::string ServerDataTimeManager::getCurrentTimeHM() const {
    return TimeUtils::formatTime("HH:mm", getCurrentTimeStamp());
}

int32_t ServerDataTimeManager::getCurrentMaxDay() const {
    static constexpr int32_t DAYS[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const DateTime now = getCurrentDateTime();
    if (now.month == 2 && isLeapYear(now.year)) {
        return 29;
    }
    // Months run from 1, the table from 0; February of a leap year has already returned.
    return DAYS[(now.month - 1) % 12];
}

// At 14:30:00, hour 16 gives 7200 - 1800 = 5400. Hour 14 gives -1800, which has already passed
// today, so a day is added: 84600. For hours 0 to 24 the result lies between 1 and 86400.
int32_t ServerDataTimeManager::getLeftTimeToFixTime(int32_t hour) const {
    const DateTime now = getCurrentDateTime();
    const int32_t left = (hour - now.hour) * 3600 - now.minute * 60 - now.second;
    return now.hour < hour ? left : left + static_cast<int32_t>(SECONDS_PER_DAY);
}

std::string ServerDataTimeManager::getofflineTimeByTimeStamp(int64_t time) const {
    const int64_t passed = static_cast<int64_t>(getCurrentTimeStamp()) - time;
    // A time ahead of the server's clock counts as zero seconds ago.
    return getofflineTime(passed < 0 ? 0 : passed);
}

// Units are cut, not rounded: 3599 gives 59 minutes, 3600 gives 1 hour and 45 days give 1 month.
// Anything under a minute gives 0 minutes. Despite its name, the key with MONTY is the one used
// for hours.
std::string ServerDataTimeManager::getofflineTime(int64_t s) {
    if (s < 3600) {
        return lan("ARENA_LANGUAGE_CHALLENGE_TIME_MINUTE_STR", {std::to_string(s / 60)});
    }
    if (s < SECONDS_PER_DAY) {
        return lan("ARENA_LANGUAGE_CHALLENGE_TIME_MONTY_STR", {std::to_string(s / 3600)});
    }
    if (s >= SECONDS_PER_MONTH) {
        return lan("ARENA_LANGUAGE_CHALLENGE_TIME_MONTH_STR", {std::to_string(s / SECONDS_PER_MONTH)});
    }
    return lan("ARENA_LANGUAGE_CHALLENGE_TIME_DAY_STR", {std::to_string(s / SECONDS_PER_DAY)});
}

// Exactly 86400 still takes the plain form; 90000 gives 1, the day word and the form of the
// remaining 3600.
std::string ServerDataTimeManager::getHaveDayInfoTime(int64_t s) {
    if (s <= SECONDS_PER_DAY) {
        return TimeUtils::formatTime(s);
    }
    return std::to_string(s / SECONDS_PER_DAY) + dayWord() + TimeUtils::formatTime(s % SECONDS_PER_DAY);
}

std::string ServerDataTimeManager::getDateTimeMinShowStr(int64_t s) {
    if (s <= 3600) {
        return TimeUtils::formatShotTime(s);
    }
    return getHaveDayInfoTime(s);
}

std::string ServerDataTimeManager::getDateTimeShortestShowStr(int64_t s) {
    if (s <= 3600) {
        return TimeUtils::formatShotTime(s);
    }
    if (s <= SECONDS_PER_DAY) {
        return TimeUtils::formatTime(s);
    }
    // The rest of the day is dropped: 90000 shows just 1 and the day word.
    return std::to_string(s / SECONDS_PER_DAY) + dayWord();
}

// 90061 splits into 1 day, 1 hour, 1 minute and 1 second; 3605 shows only 1 hour and 5 seconds.
// KEYS must stay in the same order as parts.
std::string ServerDataTimeManager::getDateTimeStr(int64_t s) {
    const int64_t days = s / SECONDS_PER_DAY;
    const int64_t rest = s % SECONDS_PER_DAY;
    const int64_t parts[] = {days, rest / 3600, rest % 3600 / 60, rest % 60};
    static const char* const KEYS[] = {"SIGN_LANGUAGE_DAY_STR", "SIGN_LANGUAGE_HOUR_STR", "SIGN_LANGUAGE_MIN_STR",
                                       "SIGN_LANGUAGE_SEC_STR"};
    std::string out;
    for (size_t i = 0; i < 4; ++i) {
        if (parts[i] != 0) {
            out += lan(KEYS[i], {std::to_string(parts[i])});
        }
    }
    return out.empty() ? "0" : out;
}

std::string ServerDataTimeManager::getDateTimeStrExcetyToday(int64_t time) const {
    const DateTime t = TimeUtils::getDateTime(time);
    const DateTime now = getCurrentDateTime();
    // All three fields are compared, since the same day number recurs in other months and years.
    if (t.year == now.year && t.month == now.month && t.day == now.day) {
        return TimeUtils::formatTime("HH:mm", time);
    }
    return monthAndDay(t);
}

// The two texts are joined with no separator between them.
std::string ServerDataTimeManager::getDateTimeStrWittData(int64_t time) {
    return monthAndDay(TimeUtils::getDateTime(time)) + TimeUtils::formatTime("HH:mm", time);
}

} // namespace kt
