/*
 * Sends shares, invitations and the page-like check either to the Android activity or to the
 * social SDK, chosen by the running platform. FaceBookUtil keeps one callback slot per feature: a
 * request fills its slot, and the later answer looks there for the function to run. A second
 * request of the same kind therefore takes the slot over from one still pending. FacebookHelper
 * puts the channel's SupportFB switch in front of the SDK for start, login, events and link
 * sharing. Small JSON readers turn the SDK's raw answers into ids, a yes or no, or a name.
 */
#include "platform/Facebook.h"

#include "core/config/AppConfig.h"
#include "core/config/ConfigFileParser.h"
#include "core/log/LoggerHelper.h"
#include "engine/Application.h"
#include "engine/Json.h"
#include "engine/Random.h"
#include "platform/AndroidBridge.h"
#include "platform/PlatformManager.h"
#include "platform/PlatformServices.h"
#include "platform/PlatformSupport.h"
#include "platform/Sdks.h"

namespace kt {

namespace {

using engine::RuntimePlatform;

bool onAndroid() {
    return engine::Application::platform() == RuntimePlatform::Android;
}
bool onIPhone() {
    return engine::Application::platform() == RuntimePlatform::IPhonePlayer;
}
bool onWeb() {
    return engine::Application::platform() == RuntimePlatform::WebGLPlayer;
}

using platform_detail::setting;

} // namespace

bool FaceBookUtil::isFacebookShow() {
    // 0 means not read yet, 1 shown, 2 hidden. Only the exact text "1" hides the entries, so an
    // empty setting gives 1 and shows them.
    if (FacebookOpenState == 0) {
        FacebookOpenState = setting(AppConfig::CONFIG_OF_FACEBOOK_CLOSE) == "1" ? 2 : 1;
    }
    return FacebookOpenState == 1;
}

std::string FaceBookUtil::linkurl() {
    std::string v = setting(AppConfig::CONFIG_OF_FACEBOOK_LINK_URL);
    return v.empty() ? PlatformSettings::get().facebookLinkUrl : v;
}

std::string FaceBookUtil::imgurl() {
    return PlatformSettings::get().facebookImageUrl;
}

bool FaceBookUtil::share(const std::string& imageUrl, const std::string& title, const std::string& text,
                         BoolCb callback) {
    // Stored before anything is started, because the answer handlers carry no callback of their
    // own and read this slot.
    m_shareCB = std::move(callback);
    if (onAndroid()) {
        return share_android(imageUrl, title, text);
    }
    if (onIPhone() || onWeb()) {
        share_iOS(imageUrl, title, text);
        return true;
    }
    // No social network here: nothing was shared.
    LoggerHelper::Info("share: no social network on this platform");
    if (m_shareCB) {
        // The copy lets the callback start another share: that assigns m_shareCB, which would
        // otherwise replace the function while it is still running. The other handlers copy their
        // slots for the same reason.
        BoolCb cb = m_shareCB;
        cb(false);
    }
    return false;
}

bool FaceBookUtil::invite(const std::string& message, TextCb callback) {
    m_inviteCB = std::move(callback);
    if (onAndroid()) {
        invite_android(message);
        return true;
    }
    if (onIPhone() || onWeb()) {
        invite_iOS(message);
        return true;
    }
    // No social network here: nobody was invited.
    LoggerHelper::Info("invite: no social network on this platform");
    if (m_inviteCB) {
        TextCb cb = m_inviteCB;
        // An empty id list stands for "nobody invited", the same answer invite_iOS gives for a
        // cancelled dialog.
        cb(std::string());
    }
    return false;
}

// The return value says nothing about the like itself; that comes only through the callback, which
// may run before this returns.
bool FaceBookUtil::checkPageLike(BoolCb callback) {
    m_pageLikeCallBack = std::move(callback);
    if (onAndroid()) {
        checkPageLike_Android();
    } else if (onIPhone()) {
        checkPageLike_iOS();
    } else if (m_pageLikeCallBack) {
        // No social network here: the page is not liked.
        BoolCb cb = m_pageLikeCallBack;
        cb(false);
    }
    return true;
}

bool FaceBookUtil::facebook_is_login() {
    return nativeBool(AndroidBridge::call("facebook_is_login"));
}

bool FaceBookUtil::share_android(const std::string& imageUrl, const std::string& title, const std::string& text) {
    // Version code 41 ends here with false and the activity is not called; 42 goes on.
    if (engine::Application::versionCode() < SHARE_MIN_VERSION) {
        return false;
    }
    // Registered ahead of the call, so an answer cannot arrive before there is a handler for it.
    AndroidBridge::setShareCallBack([](const std::string& answer) {
        if (m_shareCB) {
            BoolCb cb = m_shareCB;
            cb(answer == AndroidBridge::str_Success);
        }
    });
    AndroidBridge::call("facebook_share", linkurl(), imageUrl, title, text);
    return true;
}

void FaceBookUtil::invite_android(const std::string& message) {
    AndroidBridge::setInviteCallBack([](const std::string& ids) {
        if (m_inviteCB) {
            TextCb cb = m_inviteCB;
            cb(ids);
        }
    });
    if (engine::Application::versionCode() >= INVITE_MIN_VERSION) {
        // The method name has to match the activity's spelling letter for letter. FakeActivity
        // lists it in this form, and a name changed here alone would throw there.
        AndroidBridge::call("facebook_firends_invite", message, linkurl(), imgurl());
    }
}

void FaceBookUtil::checkPageLike_Android() {
    AndroidBridge::setPageLikeCallBack([](const std::string& answer) {
        if (m_pageLikeCallBack) {
            BoolCb cb = m_pageLikeCallBack;
            cb(answer == AndroidBridge::str_Success);
        }
    });
    if (engine::Application::versionCode() >= INVITE_MIN_VERSION) {
        AndroidBridge::call("facebook_check_pagelike");
    }
}

void FaceBookUtil::share_iOS(const std::string& imageUrl, const std::string& title, const std::string& text) {
    // A channel without social support also ends in this handler, since shareLink then answers
    // false.
    FacebookHelper::instance().shareLink(linkurl(), title, text, imageUrl, [](bool ok) {
        if (m_shareCB) {
            BoolCb cb = m_shareCB;
            cb(ok);
        }
    });
}

void FaceBookUtil::invite_iOS(const std::string& message) {
    PlatformSdks::facebook().appRequest(message, [](const FacebookDialogResult& r) {
        if (!m_inviteCB) {
            return;
        }
        TextCb cb = m_inviteCB;
        // A missing answer, an error and a cancelled dialog all become the empty list, so the
        // caller cannot tell them apart.
        if (r.missing || !r.error.empty() || r.cancelled) {
            cb(std::string());
            return;
        }
        if (r.raw.empty()) {
            return;
        }
        cb(facebookInvitedIds(r.raw));
    });
}

// With {"to":["12",34,"5,6"]} the result is "12,34,": the number is written as text and the third
// entry is skipped for its comma. The comma after the last id stays. Unreadable JSON, or no "to"
// array, gives an empty text.
std::string facebookInvitedIds(const std::string& raw) {
    std::string ids;
    if (auto parsed = engine::parseJson(raw); parsed && parsed->isObject()) {
        if (const engine::JsonValue* to = parsed->get("to"); to && to->isArray()) {
            for (const engine::JsonValue& e : to->items()) {
                // An id is a text or a whole number. Anything else, or a text that is empty or holds
                // the list's comma, would read as no id or as several where the list is cut.
                std::string id = e.isString() ? e.asString() : (e.isIntegral() ? engine::toJsonText(e) : "");
                if (id.empty() || id.find(',') != std::string::npos) {
                    LoggerHelper::WarningF("invitation: an unreadable id in the answer is skipped: {}",
                                           engine::toJsonText(e).substr(0, 64));
                    continue;
                }
                ids += id + ",";
            }
        }
    }
    return ids;
}

void FaceBookUtil::checkPageLike_iOS() {
    // The path narrows the question to one page, so the reader only has to see whether anything
    // came back.
    PlatformSdks::facebook().graphGet(
        "me/likes/" + PlatformSettings::get().facebookPageId, [](const FacebookGraphResult& r) {
            if (!m_pageLikeCallBack) {
                return;
            }
            BoolCb cb = m_pageLikeCallBack;
            if (!r.error.empty()) {
                cb(false);
                return;
            }
            cb(facebookPageLiked(r.raw));
        });
}

// {"data":[{"id":"7"}]} gives true and {"data":[]} false; the id itself is not compared. The data
// pointer points into parsed, so parsed has to live until the return.
bool facebookPageLiked(const std::string& raw) {
    auto parsed = engine::parseJson(raw);
    const engine::JsonValue* data = parsed && parsed->isObject() ? parsed->get("data") : nullptr;
    return data && data->isArray() && data->size() > 0;
}

void FaceBookUtil::resetForTests() {
    FacebookOpenState = 0;
    m_shareCB = nullptr;
    m_inviteCB = nullptr;
    m_pageLikeCallBack = nullptr;
}

FacebookHelper& FacebookHelper::instance() {
    static FacebookHelper helper;
    return helper;
}

// Runs once, at the first instance() call, so the configuration must be loaded by then; a later
// change does not reach FaceBookId.
FacebookHelper::FacebookHelper() : FaceBookId(PlatformSettings::get().facebookAppId) {
    std::string configured = setting(AppConfig::CONFIG_OF_FACEBOOK_APP_ID);
    if (!configured.empty()) {
        FaceBookId = configured;
    }
}

bool FacebookHelper::facebookOpen() {
    return PlatformManager::Instance().curPlatform().SupportFB;
}

void FacebookHelper::initFB(std::function<void()> callback) {
    // The callback has to run here too, or a start that continues from it would stall on a channel
    // without social support.
    if (!facebookOpen()) {
        if (callback) {
            callback();
        }
        return;
    }
    // The web edition's start waits for this: the callback runs once the SDK is ready.
    PlatformSdks::facebook().init(std::move(callback));
}

// Coming back to the foreground starts the SDK again, with no callback because nobody waits for
// it. Pausing does nothing.
void FacebookHelper::onPause(bool paused) {
    if (!paused && facebookOpen()) {
        initFB(nullptr);
    }
}

// Works in two steps: the SDK login gives the id, then a profile request gives the name. User 77
// named Ann is answered as "77#Ann"; if only the profile request fails, the login still counts and
// the answer is "77#unknown".
void FacebookHelper::login(std::function<void(const std::string&)> callback) {
    // Holds the callback by value, since the SDK may answer after login has returned, and lets the
    // later steps answer without checking for a null callback.
    auto answer = [callback](const std::string& account) {
        if (callback) {
            callback(account);
        }
    };
    if (!facebookOpen()) {
        answer(std::string());
        return;
    }
    PlatformSdks::facebook().logInWithReadPermissions({"public_profile"}, [answer](bool loggedIn) {
        const std::string id = PlatformSdks::facebook().currentUserId();
        // Both checks are needed: a reported login without an id would otherwise be answered as
        // "#name", which looks like an account.
        if (!loggedIn || id.empty()) {
            answer(std::string());
            return;
        }
        PlatformSdks::facebook().graphGet("me?fields=name", [answer, id](const FacebookGraphResult& r) {
            std::optional<std::string> name = r.error.empty() ? facebookUserName(r.raw) : std::nullopt;
            answer(id + "#" + name.value_or("unknown"));
        });
    });
}

std::optional<std::string> facebookUserName(const std::string& raw) {
    if (auto parsed = engine::parseJson(raw); parsed && parsed->isObject()) {
        if (const engine::JsonValue* n = parsed->get("name"); n && n->isString()) {
            return n->asString();
        }
    }
    return std::nullopt;
}

void FacebookHelper::logout() {
    if (facebookOpen()) {
        PlatformSdks::facebook().logOut();
    }
}

void FacebookHelper::appEvent(const std::string& name) {
    if (facebookOpen()) {
        PlatformSdks::facebook().logAppEvent(name);
    }
}

void FacebookHelper::payEvent(double amount) {
    // The amount is booked as US dollars with no conversion here, so the caller must pass it in
    // that currency.
    if (facebookOpen()) {
        PlatformSdks::facebook().logPurchase(amount, "USD");
    }
}

void FacebookHelper::shareLink(const std::string& url, const std::string& title, const std::string& content,
                               const std::string& imageUrl, std::function<void(bool)> callback) {
    if (!facebookOpen()) {
        if (callback) {
            callback(false);
        }
        return;
    }
    PlatformSdks::facebook().shareLink(url, title, content, imageUrl, [callback](const FacebookDialogResult& r) {
        if (callback) {
            callback(!r.missing && !r.cancelled && r.error.empty());
        }
    });
}

} // namespace kt
