#pragma once
// The store's game service as the game uses it: the player's sign-in state, unlocking one of the
// store's achievements, the service's own achievement and leaderboard pages, and a score for a
// leaderboard. The sign-in itself goes through the channel adapter (google_login).
//
// The shipped service reaches the native side by method name through the Android bridge (on the
// headless client and in tests that is the recording FakeActivity); `install` puts another in
// its place. The state is the native side's: every question asks it again.
#include <cstdint>
#include <memory>
#include <string>

namespace kt {

class GameService {
public:
    virtual ~GameService() = default;

    // Signed in to the service.
    virtual bool isSignedIn() = 0;
    virtual void unlockAchievement(const std::string& storeAchievementId) = 0;
    virtual void showAchievements() = 0;
    virtual void showLeaderboard(const std::string& leaderboardId) = 0;
    virtual void submitScore(const std::string& leaderboardId, int32_t score) = 0;
    virtual void showVideoOverlay() = 0;

    // The service in use: the bridge's unless another was installed.
    static GameService& current();
    // None puts the bridge's back.
    static void install(std::shared_ptr<GameService> service);
};

// The service through the Android bridge: "isLogin" (1 when signed in), "achievementsUnlock",
// "achievementsShow", "leaderboardsShow", "submitScore" and "showVideoOverlay". A failing call is
// logged by the bridge and reads as signed out; the other results are not used.
class BridgeGameService final : public GameService {
public:
    bool isSignedIn() override;
    void unlockAchievement(const std::string& storeAchievementId) override;
    void showAchievements() override;
    void showLeaderboard(const std::string& leaderboardId) override;
    void submitScore(const std::string& leaderboardId, int32_t score) override;
    void showVideoOverlay() override;
};

} // namespace kt
