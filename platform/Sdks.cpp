/*
 * Records calls made to fake vendor SDKs, plays back scripted answers, and keeps the set of SDK
 * objects in use. A call is written as text through record(); where the caller expects a reply, a
 * closure goes to answer(), which runs it at once or queues it until release(). The ads fake
 * differs: its replies are events fired on the videos it creates, so hold does not delay them.
 * PlatformSdks hands out objects from one shared set, which install() changes slot by slot and
 * resetForTests() replaces whole.
 */
#include "platform/Sdks.h"

#include <fmt/format.h>
#include <stdexcept>

namespace kt {

// Matches the method name plus its opening bracket, which keeps names with a common beginning
// apart: "init" counts "init()" but not "initialize(app1)".
size_t SdkRecorder::count(const std::string& method) const {
    size_t n = 0;
    for (const std::string& c : m_calls) {
        if (c.compare(0, method.size() + 1, method + "(") == 0) {
            ++n;
        }
    }
    return n;
}

std::string SdkRecorder::last(const std::string& method) const {
    for (auto it = m_calls.rbegin(); it != m_calls.rend(); ++it) {
        if (it->compare(0, method.size() + 1, method + "(") == 0) {
            return *it;
        }
    }
    return {};
}

void SdkRecorder::record(const std::string& method, const std::vector<std::string>& args) {
    // Arguments are joined by bare commas without quoting, so the lists {"a,b"} and {"a", "b"}
    // leave the same record, "m(a,b)".
    m_calls.push_back(fmt::format("{}({})", method, fmt::join(args, ",")));
}

void SdkRecorder::answer(std::function<void()> fn) {
    if (hold) {
        m_held.push_back(std::move(fn));
    } else if (fn) {
        fn();
    }
}

void SdkRecorder::release() {
    while (!m_held.empty()) {
        // The batch is moved out before it runs, because a callback may call the SDK again and,
        // with hold still on, append to m_held, which would break an iteration over it. The outer
        // loop picks up such additions. The clear() is needed because the content of a moved-from
        // vector is unspecified.
        auto held = std::move(m_held);
        m_held.clear();
        for (auto& fn : held) {
            if (fn) {
                fn();
            }
        }
    }
}

// ---- social ----

void FakeFacebookSdk::init(std::function<void()> onReady) {
    record("init");
    answer(std::move(onReady));
}

void FakeFacebookSdk::logInWithReadPermissions(const std::vector<std::string>& permissions,
                                               std::function<void(bool)> done) {
    record("logInWithReadPermissions", permissions);
    // The outcome is read when the answer runs, not when the login is asked for: with hold on, a
    // change of loginSucceeds before release() still counts, and currentUserId() keeps its old
    // answer until then.
    answer([this, done = std::move(done)] {
        m_loggedIn = loginSucceeds;
        if (done) {
            done(m_loggedIn);
        }
    });
}

void FakeFacebookSdk::logOut() {
    record("logOut");
    m_loggedIn = false;
}

std::string FakeFacebookSdk::currentUserId() {
    return m_loggedIn ? userId : std::string();
}

void FakeFacebookSdk::graphGet(const std::string& path, std::function<void(const FacebookGraphResult&)> done) {
    record("graphGet", {path});
    auto it = graph.find(path);
    // The scripted result is copied at the time of the call, so later edits to graph do not reach
    // an answer already queued. The share, request and payment dialogs below copy their results in
    // the same way.
    FacebookGraphResult r = it == graph.end() ? FacebookGraphResult{"not scripted", ""} : it->second;
    answer([done = std::move(done), r] {
        if (done) {
            done(r);
        }
    });
}

void FakeFacebookSdk::shareLink(const std::string& url, const std::string& title, const std::string& content,
                                const std::string& imageUrl, std::function<void(const FacebookDialogResult&)> done) {
    record("shareLink", {url, title, content, imageUrl});
    answer([done = std::move(done), r = shareResult] {
        if (done) {
            done(r);
        }
    });
}

void FakeFacebookSdk::appRequest(const std::string& message, std::function<void(const FacebookDialogResult&)> done) {
    record("appRequest", {message});
    answer([done = std::move(done), r = requestResult] {
        if (done) {
            done(r);
        }
    });
}

void FakeFacebookSdk::logAppEvent(const std::string& name) {
    record("logAppEvent", {name});
}

void FakeFacebookSdk::logPurchase(double amount, const std::string& currency) {
    record("logPurchase", {fmt::format("{}", amount), currency});
}

void FakeFacebookSdk::canvasPay(const std::string& product, const std::string& action, int32_t quantity,
                                const std::string& requestId, std::function<void(const FacebookDialogResult&)> done) {
    record("canvasPay", {product, action, std::to_string(quantity), requestId});
    answer([done = std::move(done), r = payResult] {
        if (done) {
            done(r);
        }
    });
}

// ---- ads ----

void FakeRewardedAd::setServerSideVerification(const std::string& user, const std::string& custom) {
    userId = user;
    customData = custom;
}

// Just notes the request and fires no event. A test calls the fire methods itself or uses the
// videos made by FakeMobileAds, which follow its script.
void FakeRewardedAd::load(const std::string& testDeviceId) {
    testDevice = testDeviceId;
    ++loads;
}

void FakeRewardedAd::show() {
    ++shows;
}

namespace {
void fire(const std::function<void(RewardedAd&)>& fn, RewardedAd& sender) {
    if (fn) {
        fn(sender);
    }
}
} // namespace

void FakeRewardedAd::fireLoaded() {
    // Raised before the event goes out, so a handler that asks isLoaded() at once sees the video
    // as ready.
    loadedFlag = true;
    fire(events.loaded, *this);
}
void FakeRewardedAd::fireFailedToLoad() {
    fire(events.failedToLoad, *this);
}
void FakeRewardedAd::fireOpening() {
    fire(events.opening, *this);
}
void FakeRewardedAd::fireFailedToShow() {
    fire(events.failedToShow, *this);
}
void FakeRewardedAd::fireEarned() {
    fire(events.earnedReward, *this);
}
void FakeRewardedAd::fireClosed() {
    fire(events.closed, *this);
}

namespace {

// The fake video of the fake network: it follows the network's script.
class ScriptedRewardedAd : public FakeRewardedAd {
public:
    // The script flags are read through this reference at each load or show, so changes made after
    // the video was created still count. The network object must outlive such calls.
    explicit ScriptedRewardedAd(FakeMobileAds& owner) : m_owner(owner) {}
    void load(const std::string& testDeviceId) override {
        FakeRewardedAd::load(testDeviceId);
        if (m_owner.loadsAtOnce) {
            fireLoaded();
        }
    }
    void show() override {
        FakeRewardedAd::show();
        if (m_owner.playsThrough) {
            // The whole sequence runs inside show(), before the caller gets control back. With
            // earns off, the handlers see opening and closed and no reward.
            fireOpening();
            if (m_owner.earns) {
                fireEarned();
            }
            fireClosed();
        }
    }

private:
    FakeMobileAds& m_owner;
};

} // namespace

void FakeMobileAds::initialize(const std::string& appId) {
    record("initialize", {appId});
    if (initFails) {
        throw std::runtime_error("ads SDK failed to start");
    }
}

std::shared_ptr<RewardedAd> FakeMobileAds::createRewardedAd(const std::string& adUnitId, RewardedAd::Events events) {
    record("createRewardedAd", {adUnitId});
    auto ad = std::make_shared<ScriptedRewardedAd>(*this);
    ad->adUnitId = adUnitId;
    // The handlers must be in place before the video is returned, since load() may fire at once.
    // The pointer kept in m_ads lets tests inspect the video after the caller has dropped it.
    ad->events = std::move(events);
    m_ads.push_back(ad);
    return ad;
}

// ---- customer service ----

void FakeCustomerService::init(const std::string& appKey, const std::string& domain, const std::string& appId) {
    record("init", {appKey, domain, appId});
}
void FakeCustomerService::setUserId(const std::string& id) {
    record("setUserId", {id});
}
void FakeCustomerService::setUserName(const std::string& name) {
    record("setUserName", {name});
}
void FakeCustomerService::setServerId(const std::string& id) {
    record("setServerId", {id});
}
void FakeCustomerService::showElva(const std::string& name, const std::string& id, const std::string& server,
                                   const std::string& extra, const std::string& showConversation,
                                   const CsCustomData& data) {
    record("showElva", {name, id, server, extra, showConversation});
    // The custom data is not part of the text record; lastData holds that of the latest chat or
    // FAQ list call.
    lastData = data;
}
void FakeCustomerService::showFAQList(const CsCustomData& data) {
    record("showFAQList");
    lastData = data;
}
void FakeCustomerService::showFAQSection(const std::string& sectionId) {
    record("showFAQSection", {sectionId});
}

void FakeWebPage::call(const std::string& function, const std::vector<std::string>& args) {
    // The page function's own name becomes the recorded method, so count() and last() are asked
    // for that name, not for "call".
    record(function, args);
}

// ---- Game Center ----

void FakeGameCenter::authenticateLocalPlayer(Done done) {
    record("authenticateLocalPlayer");
    // The script is copied and queued as one step: two scripted answers call done twice in a row
    // within the same release.
    answer([script = answers, done = std::move(done)] {
        for (const Answer& a : script) {
            if (done) {
                done(a.ok, a.playerId, a.displayName);
            }
        }
    });
}

// ---- installed SDKs ----

namespace {
// The slots start filled and must stay non-null, because the accessors dereference them without a
// check.
struct Installed {
    std::shared_ptr<FacebookSdk> facebook = std::make_shared<FakeFacebookSdk>();
    std::shared_ptr<GameCenterSdk> gameCenter = std::make_shared<FakeGameCenter>();
    std::shared_ptr<MobileAdsSdk> ads = std::make_shared<FakeMobileAds>();
    std::shared_ptr<CustomerServiceSdk> cs = std::make_shared<FakeCustomerService>();
    std::shared_ptr<WebPage> page = std::make_shared<FakeWebPage>();
};
Installed& installedSdks() {
    static Installed i;
    return i;
}
} // namespace

// The reference holds until the slot is replaced; the old SDK is destroyed then unless someone
// else also owns it.
FacebookSdk& PlatformSdks::facebook() {
    return *installedSdks().facebook;
}
GameCenterSdk& PlatformSdks::gameCenter() {
    return *installedSdks().gameCenter;
}
MobileAdsSdk& PlatformSdks::ads() {
    return *installedSdks().ads;
}
CustomerServiceSdk& PlatformSdks::customerService() {
    return *installedSdks().cs;
}
WebPage& PlatformSdks::webPage() {
    return *installedSdks().page;
}
void PlatformSdks::install(std::shared_ptr<FacebookSdk> sdk) {
    // A null pointer is ignored and the current SDK stays, here and in the other overloads.
    if (sdk) {
        installedSdks().facebook = std::move(sdk);
    }
}
void PlatformSdks::install(std::shared_ptr<GameCenterSdk> sdk) {
    if (sdk) {
        installedSdks().gameCenter = std::move(sdk);
    }
}
void PlatformSdks::install(std::shared_ptr<MobileAdsSdk> sdk) {
    if (sdk) {
        installedSdks().ads = std::move(sdk);
    }
}
void PlatformSdks::install(std::shared_ptr<CustomerServiceSdk> sdk) {
    if (sdk) {
        installedSdks().cs = std::move(sdk);
    }
}
void PlatformSdks::install(std::shared_ptr<WebPage> page) {
    if (page) {
        installedSdks().page = std::move(page);
    }
}
FakeFacebookSdk* PlatformSdks::fakeFacebook() {
    // The cast gives null when the installed object is of another type, so callers must test the
    // result.
    return dynamic_cast<FakeFacebookSdk*>(installedSdks().facebook.get());
}
FakeGameCenter* PlatformSdks::fakeGameCenter() {
    return dynamic_cast<FakeGameCenter*>(installedSdks().gameCenter.get());
}
FakeMobileAds* PlatformSdks::fakeAds() {
    return dynamic_cast<FakeMobileAds*>(installedSdks().ads.get());
}
FakeCustomerService* PlatformSdks::fakeCustomerService() {
    return dynamic_cast<FakeCustomerService*>(installedSdks().cs.get());
}
FakeWebPage* PlatformSdks::fakeWebPage() {
    return dynamic_cast<FakeWebPage*>(installedSdks().page.get());
}
void PlatformSdks::resetForTests() {
    // Records, scripts and queued answers of the old fakes are dropped with them, so fetch fake
    // pointers again after this call.
    installedSdks() = Installed{};
}

} // namespace kt
