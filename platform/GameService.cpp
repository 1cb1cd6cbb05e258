/*
 * Hands out the installed game service, or the one that forwards each request to the Android
 * activity by method name when the slot is empty.
 */
#include "platform/GameService.h"

#include "platform/AndroidBridge.h"

namespace kt {

namespace {

std::shared_ptr<GameService>& installed() {
    static std::shared_ptr<GameService> service;
    return service;
}

} // namespace

GameService& GameService::current() {
    if (const auto& s = installed()) {
        // The reference does not keep the service alive: a later install may destroy it, so ask
        // again instead of storing it.
        return *s;
    }
    static BridgeGameService bridge;
    return bridge;
}

void GameService::install(std::shared_ptr<GameService> service) {
    installed() = std::move(service);
}

bool BridgeGameService::isSignedIn() {
    const auto answer = AndroidBridge::tryCall("isLogin");
    // A failed call has no answer and reads as signed out; only the number 1 means signed in.
    return answer && nativeInt(*answer) == 1;
}

void BridgeGameService::unlockAchievement(const std::string& storeAchievementId) {
    AndroidBridge::tryCall("achievementsUnlock", storeAchievementId);
}

void BridgeGameService::showAchievements() {
    AndroidBridge::tryCall("achievementsShow");
}

void BridgeGameService::showLeaderboard(const std::string& leaderboardId) {
    AndroidBridge::tryCall("leaderboardsShow", leaderboardId);
}

void BridgeGameService::submitScore(const std::string& leaderboardId, int32_t score) {
    AndroidBridge::tryCall("submitScore", leaderboardId, score);
}

void BridgeGameService::showVideoOverlay() {
    AndroidBridge::tryCall("showVideoOverlay");
}

} // namespace kt
