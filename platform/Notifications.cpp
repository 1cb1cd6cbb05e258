/*
 * Schedules local notifications through the Android activity when a running game is paused or
 * closed, and wipes them on resume or once the role is ready. setNotify rebuilds the whole set
 * from the player's switches, stamina and meal times, which it reads through platform hooks that
 * may have no answer yet. Apart from that, the code registers the push token and reports the
 * device over HTTP; isSendToken and isUpload keep these from being repeated within a run, and the
 * device report also leaves a stored mark per account.
 */
#include "platform/Notifications.h"

#include "core/Global.h"
#include "core/config/AppConfig.h"
#include "core/config/ConfigFileParser.h"
#include "core/log/LoggerHelper.h"
#include "core/util/KeepSettings.h"
#include "core/util/TimeUtils.h"
#include "defs/AttrKeyDefine.h"
#include "engine/Application.h"
#include "engine/PlayerPrefs.h"
#include "net/HostUtil.h"
#include "platform/AndroidBridge.h"
#include "platform/PlatformManager.h"
#include "platform/PlatformServices.h"
#include "platform/PlatformSupport.h"
#include "platform/SignedRequests.h"

namespace kt {

namespace {

using platform_detail::setting;

bool gaming() {
    return Global::gameState == GameState::GAMING;
}

} // namespace

NotificationManager& NotificationManager::Instance() {
    static NotificationManager instance;
    return instance;
}

void NotificationManager::ApplicationPauseHook(bool paused) {
    if (!gaming()) {
        return;
    }
    if (paused) {
        setNotify();
    } else {
        clearAll();
    }
}

void NotificationManager::ApplicationExitHook() {
    if (gaming()) {
        setNotify();
    }
}

// Unlike the pause and exit hooks this one does not look at the game state, so notifications set
// by an earlier run go as soon as the role is ready.
void NotificationManager::InitRoleCompleteHook() {
    clearAll();
}

// A failing native call is logged and goes no further, so setNotify can still add its
// notifications after a failed reset.
void NotificationManager::clearAll() {
    try {
        AndroidBridge::call("reset_notify");
    } catch (const std::exception& e) {
        LoggerHelper::ErrorF("reset_notify: {}", e.what());
    }
}

void NotificationManager::addNotify(int32_t id, NotifyRepeatType repeat, const std::string& message, int32_t time) {
    try {
        // The activity takes its arguments by position as id, text, time, repeat, which is not the
        // order of this method's own parameters.
        AndroidBridge::call("add_notify", id, message, time, static_cast<int32_t>(repeat));
    } catch (const std::exception& e) {
        LoggerHelper::ErrorF("add_notify: {}", e.what());
    }
}

void NotificationManager::AddNotification(NotifyType type, NotifyRepeatType repeatType, const std::string& message,
                                          int32_t seconds) {
    addNotify(static_cast<int32_t>(type), repeatType, message, seconds);
}

// Arabic reads its words from the localization table, and a word missing there gives an empty
// text; the other languages go through channelText. When the language hook has no answer, the text
// is treated as not Arabic.
std::string NotificationManager::notifyText(const std::string& key) {
    if (PlatformHooks::callOr("language", &PlatformServices::isArabic, false)) {
        return PlatformHooks::callOr("localization table", &PlatformServices::localizationWord, std::nullopt, key)
            .value_or("");
    }
    return channelText(key);
}

void NotificationManager::setNotify() {
    // The player's switches exist once the settings manager does.
    auto fullOpen = PlatformHooks::callOr("notice switches", &PlatformServices::phyFullNoticeOpen, std::nullopt);
    auto getOpen = PlatformHooks::callOr("notice switches", &PlatformServices::phyGetNoticeOpen, std::nullopt);
    // Leaves before clearAll, so while the switches or the texts are not available, whatever was
    // scheduled earlier stays untouched.
    if (!fullOpen || !getOpen || !PlatformHooks::has(&PlatformServices::languageText)) {
        return;
    }
    // Clearing first makes the call repeatable: a pause followed by an exit runs setNotify twice,
    // and the second run replaces the first set instead of adding to it.
    clearAll();
    if (*fullOpen) {
        int64_t seconds = 0;
        // Without a known maximum, seconds stays 0 and no stamina notification is set.
        if (auto max = PlatformHooks::callOr("lord stamina", &PlatformServices::maxPhysical, std::nullopt)) {
            const int64_t cur = PlatformHooks::callOr("player attributes", &PlatformServices::playerAttrInt,
                                                      std::nullopt, AttrKeyDefine::ATTR_SELF_PHYSICAL)
                                    .value_or(0);
            // Time until the bar is full: with a maximum of 120 and 100 now, 20 * 360 = 7200
            // seconds. A missing current value counts as 0. The product is taken in 64 bits and
            // cut to the int32_t range only when it is passed on.
            seconds = (static_cast<int64_t>(*max) - cur) * SECONDS_PER_STAMINA;
        }
        // Stamina at or above the maximum gives zero or less, and then there is nothing to
        // announce.
        if (seconds > 0) {
            addNotify(static_cast<int32_t>(NotifyType::E_Physical_Full), NotifyRepeatType::E_Once,
                      notifyText("NOTIFY_PHY_FULL_STR"), static_cast<int32_t>(std::min<int64_t>(seconds, INT32_MAX)));
        }
    }
    if (*getOpen) {
        const auto times =
            PlatformHooks::callOr("meal times", &PlatformServices::mealTimes, std::vector<std::vector<int32_t>>{});
        for (size_t i = 0; i < times.size(); ++i) {
            const auto& t = times[i];
            // A short row is filled up with zeros, so {12, 30} reads as 12:30:00 and gives 12 *
            // 3600 + 30 * 60 = 45000 seconds.
            const int32_t h = t.size() > 0 ? t[0] : 0;
            const int32_t m = t.size() > 1 ? t[1] : 0;
            const int32_t s = t.size() > 2 ? t[2] : 0;
            // Each meal gets its own id counting up from E_Food, so four rows use ids 2 to 5, just
            // below E_GuildBattle at 6.
            addNotify(static_cast<int32_t>(NotifyType::E_Food) + static_cast<int32_t>(i), NotifyRepeatType::E_EveryDay,
                      notifyText("NOTIFY_PHY_FOOD_STR"), h * 3600 + m * 60 + s);
        }
    }
    // Depends on neither switch's value, only on both being known. The two constants add up to
    // 6064800, which is passed with the weekly repeat.
    addNotify(static_cast<int32_t>(NotifyType::E_GuildBattle), NotifyRepeatType::E_EveryWeek,
              notifyText("NOTIFY_GUILD_WAR_PRE_STR"), GuildBattleWeek + GuildBatleTime);
}

std::string NotificationManager::pushUrl(const std::string& account, const std::string& token,
                                         const std::string& time) {
    // An address in the settings file wins over the built-in default.
    std::string base = setting(AppConfig::CONFIG_OF_PUSH_SERVER_URL);
    if (base.empty()) {
        base = PlatformSettings::get().defaultPushServerUrl;
    }
    return SignedRequests::url(SignedOp::PushRegister, base,
                               {{"account", account},
                                {"token", token},
                                {"type", std::to_string(TypeGcm)},
                                {"time", time},
                                {"channel", setting(AppConfig::CONFIG_OF_CHANNEL_NAME)}});
}

void NotificationManager::trySendToken() {
    // These tests come first so that other channels, old packages and a token already sent cost no
    // native call.
    if (isSendToken ||
        PlatformManager::Instance().curPlatform().channelType != PlatformChannelType::Android_GooglePlay) {
        return;
    }
    if (engine::Application::versionCode() < TOKEN_MIN_VERSION) {
        return;
    }
    auto usable = AndroidBridge::tryCall("checkPlayServices");
    auto token = AndroidBridge::tryCall("get_gcm_token");
    const std::string tokenText = token ? nativeString(*token) : std::string();
    // Both answers are needed: a missing result, a result that is not a true boolean or an empty
    // token ends the attempt with isSendToken still false, so a later call tries again.
    if (!usable || !nativeBool(*usable) || tokenText.empty()) {
        LoggerHelper::Info("Get Token NULL");
        return;
    }
    // Set before the request goes out, so a second call made while the first is under way sends
    // nothing. The failure callback takes it back.
    isSendToken = true;
    const std::string account =
        PlatformHooks::callOr("current account", &PlatformServices::currentAccountRecord, std::nullopt).value_or("");
    ChannelHttp::get(
        pushUrl(account, tokenText, std::to_string(TimeUtils::GetTime())), 10.0f, [](const std::string&) {},
        [](const std::string&) {
            // The next entry into the game tries again.
            NotificationManager::Instance().isSendToken = false;
        });
}

namespace {
std::string deviceId(const char* method) {
    auto v = AndroidBridge::tryCall(method);
    return v ? nativeString(*v) : std::string();
}
} // namespace

std::string DeviceUtils::getImei() {
    return deviceId("get_imei");
}
std::string DeviceUtils::getAndroidId() {
    return deviceId("get_android_id");
}
std::string DeviceUtils::getAdId() {
    return deviceId("get_ad_id");
}
std::string DeviceUtils::getSerial() {
    return deviceId("get_serial");
}

std::string DeviceUtils::host() {
    return setting(AppConfig::CONFIG_OF_UPLOAD_DEVICE_URL);
}

std::string DeviceUtils::reportUrl(const std::string& base, const std::string& uid) {
    // The keys stay for the server; the values of the hardware identifiers are never read.
    return base + ChannelHttp::fill("?idfa={0}&imei={1}&adid={2}&androidid={3}&serial={4}&account={5}",
                                    {"", "", "", "", "", uid});
}

void DeviceUtils::uploadDeviceInfo(const std::string& uid) {
    // The flag covers the run, whatever the account: after one report, another account logging in
    // during the same run is not reported until a later one.
    if (isUpload) {
        return;
    }
    // The mark is kept per account, for example "update_device_info_key42" for uid 42. Finding it
    // also sets the run's flag, which spares later lookups.
    if (engine::PlayerPrefs::HasKey(std::string(UpdateDeviceInfoKey) + uid)) {
        isUpload = true;
        return;
    }
    sendToGm(uid, host(), 0);
}

// Makes one attempt and, on failure, schedules the next with the count raised by one. The first
// call passes 0 and so counts as try 1.
void DeviceUtils::sendToGm(const std::string& uid, const std::string& base, int triesMade) {
    const int tries = triesMade + 1;
    ChannelHttp::get(
        reportUrl(base, uid), 10.0f,
        [uid](const std::string&) {
            // Both marks wait for an answer. If the tries run out, neither is set and the account
            // stays due for a report.
            isUpload = true;
            engine::PlayerPrefs::SetString(std::string(UpdateDeviceInfoKey) + uid, "1");
            keepSettingsNow("the device report's mark");
        },
        [uid, base, tries](const std::string&) {
            if (!retry.mayRetry(tries)) {
                LoggerHelper::ErrorF("device report: no answer after {} tries; the next login reports again", tries);
                return;
            }
            // The next address is worked out from the configured host and the address that just
            // failed. The delayed call captures its values by copy because this function has long
            // returned when it runs.
            const std::string next = HostUtil::fetchUrl(host(), base);
            ChannelHttp::after(retry.delayAfter(tries), [uid, next, tries] { sendToGm(uid, next, tries); });
        });
}

} // namespace kt
