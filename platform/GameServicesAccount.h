#pragma once
// The player's account with the store's game services (sign-in state, sign-in and sign-out, the
// achievements and leaderboards pages), as far as the channel layer knows it. Only the Google
// Play edition offers the service; elsewhere every operation does nothing and the player reads
// as signed out. The state is the native side's own: it is asked at every question, never kept.
#include <functional>
#include <string>

namespace kt {

class GameServicesAccount {
public:
    static GameServicesAccount& Instance();

    // The leaderboard the lord level is shown on (an operator value).
    std::string leaderboardId = "ketravo_lord_level";

    bool supported() const;
    bool isSignedIn() const;
    // Signs in unless signed in (with the waiting overlay when asked), then runs `done`; on a
    // channel without the service nothing happens and `done` never runs.
    void signIn(bool showLoading, std::function<void()> done);
    // The channel's own sign-out.
    void signOut();
    // Signs in when needed, then shows the service's page.
    void showAchievements();
    void showLeaderboards();

private:
    GameServicesAccount() = default;
};

} // namespace kt
