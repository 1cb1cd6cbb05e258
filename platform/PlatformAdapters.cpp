/*
 * Gives each store or publisher edition its channel type and feature flags, and routes login,
 * sign-out, purchases and game events to the Android activity, the Facebook helper or, in the test
 * edition, made-up answers. On Google Play the native answers come back through the _cb methods,
 * which complete the callback stored when the request was made. A purchase runs from charge
 * through charge_cb to submit, which asks the order server with retries and consumes the product
 * only after a grant. faild_orders enters the same path with no buyer waiting.
 */
#include "platform/PlatformAdapters.h"

#include "core/config/AppConfig.h"
#include "core/config/ConfigFileParser.h"
#include "core/log/LoggerHelper.h"
#include "core/util/UtilsGame.h"
#include "engine/Random.h"
#include "net/HostUtil.h"
#include "platform/AndroidBridge.h"
#include "platform/Facebook.h"

#include <algorithm>

namespace kt {

namespace {

// Filled by position in the constructors, so the order of the fields is part of their meaning: a
// reordering would silently change every edition's features.
struct Flags {
    bool accountSystem;
    bool fetchObb;
    bool fb;
    bool bind;
    bool autoLogin;
};

void setUp(PlatformBase& p, PlatformChannelType type, Flags f) {
    p.channelType = type;
    p.NeedAccountSystem = f.accountSystem;
    p.NeedFetchObb = f.fetchObb;
    p.SupportFB = f.fb;
    p.NeedBindAccount = f.bind;
    p.AutoLogin = f.autoLogin;
}

// The publisher editions log in and pay through their own SDKs only.
constexpr Flags kPublisher{false, false, false, false, false};

// An element of the charge list as text ("" when missing or of another kind).
std::string listText(const Args& list, size_t i) {
    if (i >= list.size()) {
        return {};
    }
    const std::any& a = list[i];
    // any_cast matches the exact stored type, so a string literal kept as const char* is not found
    // as std::string and needs its own branch. A kind not listed here, such as a double, gives an
    // empty text.
    if (const auto* s = std::any_cast<std::string>(&a)) {
        return *s;
    }
    if (const auto* c = std::any_cast<const char*>(&a)) {
        // A stored null pointer reads as empty, as a std::string must not be built from null.
        return *c ? *c : "";
    }
    if (const auto* v = std::any_cast<int64_t>(&a)) {
        return std::to_string(*v);
    }
    if (const auto* v = std::any_cast<int32_t>(&a)) {
        return std::to_string(*v);
    }
    return {};
}

} // namespace

// Shared by the editions that log in with the device account. The success callback is tied to the
// platform's lifetime because it writes to the platform when the answer arrives. The failure's
// number is dropped, since the callers' callback takes no argument.
void deviceLoginOf(PlatformBase& platform, PlatformBase::Action loginComplete, PlatformBase::Action loginFaild) {
    platform.bindAccountInfo->deviceLogin(engine::whileAlive(&platform,
                                                             [&platform, loginComplete](const std::string& account) {
                                                                 // Set before loginComplete runs, so that code
                                                                 // reacting to the login already finds the account.
                                                                 platform.Account = account;
                                                                 if (loginComplete) {
                                                                     loginComplete();
                                                                 }
                                                             }),
                                          [loginFaild](int32_t) {
                                              if (loginFaild) {
                                                  loginFaild();
                                              }
                                          });
}

// ActComplete runs as soon as startSdk returns, without waiting for any later message from the
// native side. If the native call raises, it does not run.
void PlatformAndroidChannel::init(Action ActComplete) {
    startSdk();
    if (ActComplete) {
        ActComplete();
    }
}

void PlatformAndroidChannel::startSdk() {
    AndroidBridge::call("init", AndroidBridge::str_ObjName);
}

PlatformAndroidGooglePlay::PlatformAndroidGooglePlay() {
    setUp(*this, PlatformChannelType::Android_GooglePlay, {false, true, true, true, true});
}

// The common start goes first; if it raises, init_Iab is not called.
void PlatformAndroidGooglePlay::startSdk() {
    PlatformAndroidChannel::startSdk();
    AndroidBridge::call("init_Iab");
}

void PlatformAndroidGooglePlay::uninit() {
    logout();
}

void PlatformAndroidGooglePlay::login(Action loginComplete, Action loginFaild) {
    deviceLoginOf(*this, std::move(loginComplete), std::move(loginFaild));
}

void PlatformAndroidGooglePlay::google_login(TextCallback loginComplete) {
    // Stored before the native call, so that login_cb finds it however soon the answer comes.
    // fb_login and charge keep the same order.
    m_googleLogin.replace(std::move(loginComplete), "google login", std::string());
    AndroidBridge::call("login");
}

void PlatformAndroidGooglePlay::login_cb(const std::string& account) {
    m_googleLogin.answer(account);
}

void PlatformAndroidGooglePlay::fb_login(TextCallback loginComplete) {
    m_fbLogin.replace(std::move(loginComplete), "social login", std::string());
    AndroidBridge::call("facebook_login");
}

void PlatformAndroidGooglePlay::fb_login_cb(const std::string& account) {
    m_fbLogin.answer(account);
}

void PlatformAndroidGooglePlay::logout() {
    // Cleared before the native call, so the account is gone on this side even when that call
    // raises.
    Account = std::string();
    AndroidBridge::call("logout");
}

// Joins three list elements and the charge id with "@". Missing elements leave their place empty
// and keep the separators, so the id stays in fourth place: a list of "a" and 7 with the id "c9"
// gives "a@7@@c9".
std::string PlatformAndroidGooglePlay::purchasePayload(const std::string& chargeid, const Args& list) {
    return listText(list, 0) + "@" + listText(list, 1) + "@" + listText(list, 2) + "@" + chargeid;
}

void PlatformAndroidGooglePlay::charge(const std::string& goodsid, const std::string& chargeid,
                                       std::function<void(bool)> callback, const Args& list) {
    m_charge.replace(std::move(callback), "purchase", false);
    AndroidBridge::call("purchase", goodsid, purchasePayload(chargeid, list));
}

void PlatformAndroidGooglePlay::charge_cb(const std::vector<std::string>& list) {
    // An answer without purchase data counts as a failed purchase; otherwise only the first
    // element is used, and the buyer's callback waits until submit ends.
    if (list.empty()) {
        m_charge.answer(false);
        return;
    }
    submit(list.front(), false);
}

void PlatformAndroidGooglePlay::charge_faild() {
    m_charge.answer(false);
}

void PlatformAndroidGooglePlay::create_role() {
    AndroidBridge::call("onCreateRole");
}

void PlatformAndroidGooglePlay::join_game() {
    AndroidBridge::call("onJoinGame");
}

void PlatformAndroidGooglePlay::tutorial_complete() {
    // Uses tryCall, whose empty result on failure is ignored here, so a failing event does not
    // interrupt the tutorial's end.
    AndroidBridge::tryCall("onTutorialComplete");
}

void PlatformAndroidGooglePlay::faild_orders(const std::vector<std::string>& list) {
    if (list.empty()) {
        return;
    }
    // Passing true keeps submit away from m_charge: the order comes from an earlier purchase, and
    // answering would wrongly settle one the buyer may be making now.
    submit(list.front(), true);
}

void PlatformAndroidGooglePlay::consume(const std::string& sku) {
    AndroidBridge::call("consume", sku);
}

bool PlatformAndroidGooglePlay::isLogin() {
    // The activity answers with an integer, and only 1 means signed in. A result of another kind
    // reads as 0 and so as signed out.
    return nativeInt(AndroidBridge::call("isLogin")) == 1;
}

std::string PlatformAndroidGooglePlay::orderSubmitTemplate() {
    auto& cfg = ConfigFileParser::Instance();
    std::string suffix = cfg.getValue(AppConfig::SECTION_SETTING, AppConfig::CONFIG_OF_CHARGE_SUFFIX);
    // The suffix becomes part of a path segment without its dots: "1.2" turns into "12" and the
    // segment into "igp112". The {0} stays in the text for submitOnce to fill with the purchase.
    suffix.erase(std::remove(suffix.begin(), suffix.end(), '.'), suffix.end());
    return cfg.getValue(AppConfig::SECTION_SETTING, AppConfig::CONFIG_OF_CHARGE_SERVER) + "/api/order/igp1" + suffix +
           "/sumbit?info={0}";
}

// Runs submitOnce until it yields an answer or the retry policy gives up, then settles the
// purchase once. The delayed tries and the ending are bound to this object's lifetime, because
// both can come long after the call.
void PlatformAndroidGooglePlay::submit(std::string purchase, bool failedOrder) {
    using Submit = Retry<SubmitAnswer>;
    Submit::run(
        submitRetry,
        [this](float seconds, std::function<void()> next) {
            ChannelHttp::after(seconds, engine::whileAlive(this, std::move(next)));
        },
        [this, purchase](const Submit::Try& attempt) { submitOnce(purchase, attempt); },
        engine::whileAlive(this, [this, failedOrder](RetryEnd<SubmitAnswer> end) {
            if (!end) {
                // The store keeps an unconsumed purchase and offers it again at the next order
                // check; the buyer is told now rather than left behind the overlay.
                LoggerHelper::ErrorF("order submit: {} after {} tries; the purchase stays for the next order check",
                                     end.failure, end.tries);
                if (!failedOrder) {
                    m_charge.answer(false);
                }
                return;
            }
            // Consuming waits for the grant because a consumed product is no longer offered at the
            // order check; doing it earlier could lose a paid order. A refusal is a final answer
            // too: it is not retried, and the product is left unconsumed.
            if (end.value->kind == SubmitAnswer::Kind::Granted) {
                consume(end.value->sku);
                if (!failedOrder) {
                    m_charge.answer(true);
                }
            } else if (!failedOrder) {
                m_charge.answer(false);
            }
        }));
}

void PlatformAndroidGooglePlay::submitOnce(const std::string& purchase, const Retry<SubmitAnswer>::Try& attempt) {
    std::string base = orderSubmitTemplate();
    // mLastUrl holds the address of the last try that got no reply. While it is set, fetchUrl
    // works out the next address from it and the configured one. What is kept is the template with
    // {0} unfilled, so it can serve for another purchase.
    if (!mLastUrl.empty()) {
        base = HostUtilInternal::fetchUrl(base, mLastUrl);
    }
    mLastUrl = base;
    ChannelHttp::get(ChannelHttp::fill(base, {purchase}), SUBMIT_WAIT_SECONDS,
                     engine::whileAlive(this,
                                        [this, attempt](const std::string& body) {
                                            // Any reply shows that the address works, even one
                                            // that cannot be read, so the next try starts from the
                                            // configured address again.
                                            mLastUrl.clear();
                                            SubmitAnswer answer = readSubmitAnswer(body);
                                            if (answer.kind == SubmitAnswer::Kind::Unreadable) {
                                                LoggerHelper::Error("order submit: the reply is unreadable");
                                                // An unreadable reply does not tell whether the
                                                // order was granted, so it counts as a failed try
                                                // and may be repeated; a refusal goes to done
                                                // instead.
                                                attempt.failed("unreadable replies");
                                                return;
                                            }
                                            attempt.done(std::move(answer));
                                        }),
                     engine::whileAlive(this, [attempt](const std::string& error) {
                         LoggerHelper::InfoF("order submit failed: {}", error.empty() ? "time-out" : error);
                         attempt.failed("no answer");
                     }));
}

PlatformAndroidGooglePlay::SubmitAnswer PlatformAndroidGooglePlay::readSubmitAnswer(const std::string& body) {
    auto reply = ChannelHttp::parseObject(body);
    if (!reply) {
        return {};
    }
    // Refusal is tested before the product is looked up, so a refusing reply need not name one.
    if (!ChannelHttp::isOk(*reply)) {
        return {SubmitAnswer::Kind::Refused, {}};
    }
    // A grant without the product to consume cannot finish the purchase.
    auto sku = ChannelHttp::text(*reply, "sku");
    if (!sku) {
        return {};
    }
    return {SubmitAnswer::Kind::Granted, std::move(*sku)};
}

PlatformiOS::PlatformiOS() {
    setUp(*this, PlatformChannelType::IOS, {false, false, true, true, true});
}

void PlatformiOS::login(Action loginComplete, Action loginFaild) {
    deviceLoginOf(*this, std::move(loginComplete), std::move(loginFaild));
}

void PlatformiOS::fb_login(TextCallback loginComplete) {
    // No callback is stored here: the helper receives it directly, so this edition needs no
    // matching fb_login_cb.
    FacebookHelper::instance().login(std::move(loginComplete));
}

void PlatformiOS::create_role() {
    FacebookHelper::instance().appEvent("RoleCreating");
}

void PlatformiOS::join_game() {
    FacebookHelper::instance().appEvent("Login");
}

void PlatformiOS::tutorial_complete() {
    FacebookHelper::instance().appEvent("fb_mobile_tutorial_completion");
}

PlatformTest::PlatformTest() {
    setUp(*this, PlatformChannelType::Test, {false, true, false, false, true});
}

void PlatformTest::uninit() {
    logout();
}

void PlatformTest::login(Action loginComplete, Action loginFaild) {
    deviceLoginOf(*this, std::move(loginComplete), std::move(loginFaild));
}

void PlatformTest::google_login(TextCallback loginComplete) {
    // One number is drawn and used on both sides of the "#", so the two halves of the made-up
    // account match. The callback runs before the method returns, unlike on Google Play, where the
    // answer comes through login_cb.
    const std::string n = std::to_string(engine::Random::Range(10000, 99999));
    if (loginComplete) {
        loginComplete(n + "@gmail.com#" + n);
    }
}

void PlatformTest::fb_login(TextCallback loginComplete) {
    const std::string n = std::to_string(engine::Random::Range(10000, 99999));
    if (loginComplete) {
        // For 48213 the text starts "48213#name H48213" and ends in non-ASCII characters, so code
        // handling the name meets multi-byte text as well.
        loginComplete(n + "#name H" + n + "中文");
    }
}

void PlatformTest::logout() {
    Account = std::string();
}

PlatformAndroidXq::PlatformAndroidXq() {
    setUp(*this, PlatformChannelType::Android_Dastor, kPublisher);
}

// Returns true as soon as the activity has been asked, without waiting for an outcome.
bool PlatformAndroidXq::exit() {
    AndroidBridge::call("exitGame");
    return true;
}

PlatformiOSXq::PlatformiOSXq() {
    setUp(*this, PlatformChannelType::IOS_Dastor, kPublisher);
}

// Shares kPublisher with the other publisher editions, so a change to that constant reaches all of
// them at once.
PlatformAndroidYYB::PlatformAndroidYYB() {
    setUp(*this, PlatformChannelType::Android_Dastor_YYB, kPublisher);
}

PlatformAndroidOblin::PlatformAndroidOblin() {
    setUp(*this, PlatformChannelType::Android_Oblin, kPublisher);
}

PlatformWebFacebook::PlatformWebFacebook() {
    setUp(*this, PlatformChannelType::Web_Facebook, {false, false, true, false, false});
}

void PlatformWebFacebook::init(Action ActComplete) {
    // The helper takes over the completion callback and decides when it runs, whereas the Android
    // init runs it itself right after starting the SDK.
    FacebookHelper::instance().initFB(std::move(ActComplete));
}

PlatformAndroidTovik::PlatformAndroidTovik() {
    setUp(*this, PlatformChannelType::Android_Tovik, kPublisher);
}

PlatformAndroidZenra::PlatformAndroidZenra() {
    setUp(*this, PlatformChannelType::Android_Zenra, kPublisher);
}

PlatformAndroidZenraBT::PlatformAndroidZenraBT() {
    setUp(*this, PlatformChannelType::Android_Zenra_BT, kPublisher);
    // This is a setting of the whole program, not of the object: merely constructing this edition
    // turns it off, and nothing here turns it back on.
    AppConfig::IS_NEED_UPDATE = false;
}

} // namespace kt
