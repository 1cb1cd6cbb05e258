#pragma once
// The social features: sharing a link, inviting friends, the page-like check and the switch that
// hides every social entry (FaceBookUtil), and the social login, app events and link sharing
// through the social SDK (FacebookHelper). On Android they go through the activity; on the iPhone
// and web editions through the SDK. Anywhere else there is no social network, so sharing, inviting
// and the page-like check report failure.
#include <functional>
#include <optional>
#include <string>

namespace kt {

class FaceBookUtil {
public:
    FaceBookUtil() = delete;
    using BoolCb = std::function<void(bool)>;
    using TextCb = std::function<void(const std::string&)>;

    // Read once per run: SETTING/CONFIG_OF_FACEBOOK_CLOSE "1" hides the social entries.
    static bool isFacebookShow();
    // Whether the share was started.
    static bool share(const std::string& imageUrl, const std::string& title, const std::string& text, BoolCb callback);
    static bool invite(const std::string& message, TextCb callback);
    static bool checkPageLike(BoolCb callback);
    static bool facebook_is_login();

    // The link every share and invitation carries, and the invitation image.
    static std::string linkurl();
    static std::string imgurl();

    static constexpr int32_t SHARE_MIN_VERSION = 42;
    static constexpr int32_t INVITE_MIN_VERSION = 43;

    // Forgets the read switch and the callbacks (tests).
    static void resetForTests();

private:
    static bool share_android(const std::string& imageUrl, const std::string& title, const std::string& text);
    static void invite_android(const std::string& message);
    static void checkPageLike_Android();
    static void share_iOS(const std::string& imageUrl, const std::string& title, const std::string& text);
    static void invite_iOS(const std::string& message);
    static void checkPageLike_iOS();

    static inline int32_t FacebookOpenState = 0;
    static inline BoolCb m_shareCB;
    static inline TextCb m_inviteCB;
    static inline BoolCb m_pageLikeCallBack;
};

class FacebookHelper {
public:
    static FacebookHelper& instance();

    // The social app id: the configured one when set.
    std::string FaceBookId;

    // The channel supports the social features.
    static bool facebookOpen();
    // Without social support the callback runs at once; with it, once the SDK is ready.
    void initFB(std::function<void()> callback);
    // The application paused (true) or came back.
    void onPause(bool paused);
    // "id#name" of the logged-in user, "" without one; the name "unknown" when it cannot be read.
    void login(std::function<void(const std::string&)> callback);
    void logout();
    void appEvent(const std::string& name);
    void payEvent(double amount);
    void shareLink(const std::string& url, const std::string& title, const std::string& content,
                   const std::string& imageUrl, std::function<void(bool)> callback);

private:
    FacebookHelper();
};

// The social SDK's answers as the client reads them: the ids of an invitation dialog's "to" list,
// each followed by ","; whether a page-like answer lists the page; the name of a profile answer
// (none when it has no text name).
std::string facebookInvitedIds(const std::string& raw);
bool facebookPageLiked(const std::string& raw);
std::optional<std::string> facebookUserName(const std::string& raw);

} // namespace kt
