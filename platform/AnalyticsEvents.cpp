/*
 * Passes event names to the activity through one helper that turns an exception into a false
 * result. Once-only events go through two gates, the names of this run and then the device store,
 * while a lord level fans out to both services and the activity's own marks.
 */
#include "platform/AnalyticsEvents.h"

#include "core/log/LoggerHelper.h"
#include "core/util/KeepSettings.h"
#include "engine/PlayerPrefs.h"
#include "platform/AndroidBridge.h"

namespace kt {

namespace {

bool report(const char* method, const NativeArgs& args) {
    try {
        AndroidBridge::activity().call(method, args);
        return true;
    } catch (const std::exception& e) {
        LoggerHelper::WarningF("{}: the report was refused: {}", method, e.what());
        return false;
    }
}

} // namespace

template <int Which> bool AppsFlyerLog<Which>::log(const std::string& name) {
    return report("appsflyer_log", nativeArgs(name));
}

template <int Which> void AppsFlyerLog<Which>::log_once(const std::string& name) {
    if (key_dict.contains(name)) {
        return;
    }
    if (!engine::PlayerPrefs::HasKey(name)) {
        // The mark follows a report that went through, so a refused one is tried again next run.
        if (log(name)) {
            engine::PlayerPrefs::SetString(name, "1");
            keepSettingsNow("a reported event's mark");
        }
    }
    // Added even after a refusal, so an event gets one attempt per run; the store mark alone would
    // let a refused one repeat at each call.
    key_dict.insert(name);
}

// The member bodies live in this source file, so a further value of Which needs its own
// instantiation here to link.
template class AppsFlyerLog<0>;
template class AppsFlyerLog<1>;

bool FireBaseUtils::log(const std::string& name, const std::string& parameter) {
    return report("firebase_log", nativeArgs(name, parameter));
}

void FireBaseUtils::level_up(int32_t level) {
    if (level == 20 || level == 40 || level == 60 || level == 80 || level == 100) {
        log(LEVEL_UP, std::to_string(level));
    }
}

// Level 20 sends "app_levelup_20", then onLevelup with 20, then the analytics event; level 60
// sends only the last.
void reportLordLevelUp(int32_t level) {
    if (level >= 1 && level <= 50 && level % 10 == 0) {
        AppsFlyerUtilsExt::log_repeate("app_levelup_" + std::to_string(level));
    }
    if (level == 9) {
        FireBaseUtils::tutorial_complete();
        AndroidBridge::tryCall("onTutorialComplete");
    } else if (level == 15 || level == 18 || level == 20) {
        AndroidBridge::tryCall("onLevelup", level);
    }
    FireBaseUtils::level_up(level);
}

} // namespace kt
