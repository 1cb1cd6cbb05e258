#pragma once
// The attribution and analytics events, handed to the activity's two reporting methods. Neither
// service answers. The senders never throw: a failing report is logged and the caller goes on, so
// the launcher's very first step cannot be stopped by it.
//
// Once-only attribution events are marked in the device store under the event name itself (value
// "1"), so they reach the service once per installation; each class also remembers the names it
// handled in this run.
#include <cstdint>
#include <set>
#include <string>

namespace kt {

// The shared shape of the two attribution classes; each instantiation keeps its own run set.
template <int Which> class AppsFlyerLog {
public:
    AppsFlyerLog() = delete;

    static constexpr const char* FIRST_LAUNCH_KEY = "app_first_launch";
    static constexpr const char* DOWNLOAD_RES_KEY = "app_download_res";
    static constexpr const char* DOWNLOAD_RES_COMPLETE_KEY = "app_download_res_complete";
    static constexpr const char* UNZIP_RES_START_KEY = "app_unzip_res_start";
    static constexpr const char* UNZIP_RES_COMPLETE_KEY = "app_unzip_res_complete";

    // Reports the event; false when the activity refused it.
    static bool log(const std::string& name);
    // Reports the event unless this run handled it already or the device store marks it.
    static void log_once(const std::string& name);
    static void log_repeate(const std::string& name) { log(name); }

    static void log_first_launch() { log_once(FIRST_LAUNCH_KEY); }
    static void log_download_bundle() { log_once(DOWNLOAD_RES_KEY); }
    static void log_download_complete() { log_once(DOWNLOAD_RES_COMPLETE_KEY); }
    static void log_unzip_bundle_start() { log_once(UNZIP_RES_START_KEY); }
    static void log_unzip_bundle_end() { log_once(UNZIP_RES_COMPLETE_KEY); }
    static void log_game_start() {}

    // The names handled in this run.
    static const std::set<std::string>& handled() { return key_dict; }
    static void forgetRun() { key_dict.clear(); }

private:
    static inline std::set<std::string> key_dict;
};

// The launcher's and the updater's events.
using AppsFlyerUtils = AppsFlyerLog<0>;

// The game's events.
class AppsFlyerUtilsExt : public AppsFlyerLog<1> {
public:
    static constexpr const char* START_SCENARIO = "app_start_scenario";
    static constexpr const char* END_SCENARIO = "app_end_scenario";
    static void log_start_scenario() { log_once(START_SCENARIO); }
    static void log_end_scenario() { log_once(END_SCENARIO); }
};

class FireBaseUtils {
public:
    FireBaseUtils() = delete;

    static constexpr const char* JOIN_GUILD = "join_guild";
    static constexpr const char* LEVEL_UP = "level_up";
    static constexpr const char* SELECT_SEX = "select_sex";
    static constexpr const char* TUTORIAL_COMPLETE = "tutorial_complete";
    static constexpr const char* MAGE_ADVANCE = "mage_advance";
    static constexpr const char* DRAW_10 = "draw_10";

    // Reports the event with its parameter (empty for events without one); false when refused.
    static bool log(const std::string& name, const std::string& parameter);
    static void join_guild() { log(JOIN_GUILD, ""); }
    static void tutorial_complete() { log(TUTORIAL_COMPLETE, ""); }
    static void draw_10() { log(DRAW_10, ""); }
    static void select_sex(int32_t sex) { log(SELECT_SEX, std::to_string(sex)); }
    static void mage_advance(int32_t level) { log(MAGE_ADVANCE, std::to_string(level)); }
    // Only the levels 20, 40, 60, 80 and 100 are reported.
    static void level_up(int32_t level);
};

// The lord's level-up reports of the platform layer, in their order: the attribution event of the
// levels 10 to 50 in tens, the tutorial mark at level 9, the activity's level marks at 15, 18 and
// 20, then the analytics level event. (The leaderboard comes before them and the publisher
// channel's report after them, from their own subsystems.)
void reportLordLevelUp(int32_t level);

extern template class AppsFlyerLog<0>;
extern template class AppsFlyerLog<1>;

} // namespace kt
