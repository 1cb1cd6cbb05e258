#pragma once
// Local notifications of a player who leaves a running game (stamina full, the meal times, the
// weekly guild war), the push-token registration once per run, and the once-per-account device
// report. The report keeps its request's shape but carries no hardware identifiers.
#include "platform/ChannelHttp.h"

#include <cstdint>
#include <string>

namespace kt {

enum class NotifyType : int32_t { E_Physical_Full = 1, E_Food = 2, E_GuildBattle = 6, E_NEXT = 7 };
enum class NotifyRepeatType : int32_t { E_Once = 0, E_EveryDay = 1, E_EveryWeek = 2 };

class NotificationManager {
public:
    static NotificationManager& Instance();

    static constexpr int32_t TypeGcm = 1;
    static constexpr int32_t TypeApns = 2;
    static constexpr int32_t GuildBattleWeek = 6000000;
    static constexpr int32_t GuildBatleTime = 64800;
    static constexpr int32_t SECONDS_PER_STAMINA = 360;
    static constexpr int32_t TOKEN_MIN_VERSION = 62;

    void ApplicationPauseHook(bool paused);
    void ApplicationExitHook();
    void InitRoleCompleteHook();
    void clearAll();
    void AddNotification(NotifyType type, NotifyRepeatType repeatType, const std::string& message, int32_t seconds);
    // Registers the push token once per run (Google Play edition only).
    void trySendToken();
    void setNotify();

    // The registration request of a token (address, path and signed query).
    static std::string pushUrl(const std::string& account, const std::string& token, const std::string& time);
    bool isSendToken = false;

private:
    void addNotify(int32_t id, NotifyRepeatType repeat, const std::string& message, int32_t time);
    static std::string notifyText(const std::string& key);
};

class DeviceUtils {
public:
    DeviceUtils() = delete;
    static constexpr const char* UpdateDeviceInfoKey = "update_device_info_key";

    // The device's identifiers, as the activity gives them ("" on failure).
    static std::string getImei();
    static std::string getAndroidId();
    static std::string getAdId();
    static std::string getSerial();
    static std::string getIDFA() { return {}; }
    static std::string host();

    // Reports the device once per account (and once per run).
    static void uploadDeviceInfo(const std::string& uid);
    // The report's request: no hardware identifiers go out, only the account.
    static std::string reportUrl(const std::string& base, const std::string& uid);

    static inline bool isUpload = false;
    static inline RetryPolicy retry{6, 2.0f, 60.0f};

    static void resetForTests() { isUpload = false; }

private:
    static void sendToGm(const std::string& uid, const std::string& url, int triesMade);
};

} // namespace kt
