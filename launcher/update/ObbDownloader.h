#pragma once
// Checks for the application's main expansion file and has the activity's download service fetch
// it, showing the progress on the loading screen up to a full bar; at the end the player is asked
// to restart. The start-up sequence does not enter the launcher states that call it.
#include <cstdint>
#include <optional>
#include <string>

namespace kt {

enum class ObbDownLoadState : int32_t {
    EInit = 0,
    ECheckWifi = 1,
    EStart = 2,
    ERuning = 3,
    EComplete = 4,
    EFaild = 5,
    EIdle = 6
};

class ObbDownloader {
public:
    static bool CheckObbExist();
    // "<external storage>/Android/obb/<package>"; none while the storage is not mounted.
    static std::optional<std::string> GetExpansionFilePath();
    // "<folder>/main.<version code>.<package>.obb" when that file exists.
    static std::optional<std::string> GetMainOBBPath(const std::optional<std::string>& folder);
    static void populateOBBData();
    static void DownLoadLoop();
    static void showExitGame();
    static void setProcess(const std::string& text);
    static void setProcess(const std::string& text, double currentKib, double totalKib);
    static ObbDownLoadState state() { return curState; }
    static void resetForTests();

private:
    static inline ObbDownLoadState curState = ObbDownLoadState::EInit;
    static inline double lastCheckTimeStamp = 0;
    static inline float lastProcess = 0;
    static inline std::string obb_package;
    static inline int32_t obb_version = 0;
};

} // namespace kt
