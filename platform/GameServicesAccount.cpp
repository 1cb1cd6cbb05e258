/*
 * Signs the player in to the store's game services on the Google Play channel and opens their
 * pages, which pass through signIn first and are requested from its callback.
 */
#include "platform/GameServicesAccount.h"

#include "core/log/LoggerHelper.h"
#include "platform/AndroidBridge.h"
#include "platform/PlatformManager.h"
#include "platform/PlatformServices.h"

namespace kt {

GameServicesAccount& GameServicesAccount::Instance() {
    static GameServicesAccount account;
    return account;
}

bool GameServicesAccount::supported() const {
    return PlatformManager::Instance().curPlatform().channelType == PlatformChannelType::Android_GooglePlay;
}

bool GameServicesAccount::isSignedIn() const {
    if (!supported()) {
        return false;
    }
    auto answer = AndroidBridge::tryCall("isLogin");
    return answer && nativeInt(*answer) == 1;
}

void GameServicesAccount::signIn(bool showLoading, std::function<void()> done) {
    if (!supported()) {
        return;
    }
    // No overlay and no second login for a player already signed in; done runs before signIn
    // returns.
    if (isSignedIn()) {
        if (done) {
            done();
        }
        return;
    }
    if (showLoading) {
        PlatformHooks::call("loading overlay", &PlatformServices::showLoading, ChannelLoadingType::CONNECT_SERVER);
    }
    PlatformManager::Instance().curPlatform().google_login([showLoading,
                                                            done = std::move(done)](const std::string& account) {
        // The overlay goes away before done runs, so a page opened by done does not sit behind it.
        if (showLoading) {
            PlatformHooks::call("loading overlay", &PlatformServices::hideLoading, ChannelLoadingType::CONNECT_SERVER);
        }
        if (account.empty()) {
            LoggerHelper::Info("game services: the sign-in did not complete");
        }
        // Runs after an incomplete sign-in too, so done must not take success for granted.
        if (done) {
            done();
        }
    });
}

void GameServicesAccount::signOut() {
    PlatformManager::Instance().curPlatform().logout();
}

void GameServicesAccount::showAchievements() {
    signIn(true, [] { AndroidBridge::tryCall("achievementsShow"); });
}

void GameServicesAccount::showLeaderboards() {
    // Capturing this is fine for a late answer because the object from Instance() lives until the
    // program ends. The leaderboard id is read when the callback runs.
    signIn(true, [this] { AndroidBridge::tryCall("leaderboardsShow", leaderboardId); });
}

} // namespace kt
