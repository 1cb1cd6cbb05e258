#pragma once
// The vendor SDKs the channel layer calls outside the Android activity: the social SDK of the
// iPhone and web editions, the iPhone edition's Game Center sign-in, the rewarded-video ads SDK,
// the customer-service chat SDK and the hosting web page. Each is an interface with a recording fake that the headless client and the
// tests run with unless a real one is installed. A fake records every call and answers as its
// script says; with `hold` on, answers wait until `release()` (answers that come later).
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace kt {

// What every fake shares: the call record and the held answers.
class SdkRecorder {
public:
    // "method(arg1,arg2)" per call, in order.
    const std::vector<std::string>& calls() const { return m_calls; }
    size_t count(const std::string& method) const;
    // The latest record of a method ("" when it was not called).
    std::string last(const std::string& method) const;
    void clearCalls() { m_calls.clear(); }
    bool hold = false;
    // Runs the held answers in order; answers given meanwhile run too.
    void release();

protected:
    void record(const std::string& method, const std::vector<std::string>& args = {});
    void answer(std::function<void()> fn);

private:
    std::vector<std::string> m_calls;
    std::vector<std::function<void()>> m_held;
};

// ---- Social SDK (iPhone and web editions) ----

struct FacebookDialogResult {
    bool missing = false; // no result object at all
    bool cancelled = false;
    std::string error;
    std::string raw;
};

struct FacebookGraphResult {
    std::string error;
    std::string raw; // the JSON answer
};

class FacebookSdk {
public:
    virtual ~FacebookSdk() = default;
    virtual void init(std::function<void()> onReady) = 0;
    // Answers whether a user is logged in afterwards.
    virtual void logInWithReadPermissions(const std::vector<std::string>& permissions,
                                          std::function<void(bool loggedIn)> done) = 0;
    virtual void logOut() = 0;
    // The user id of the current access token ("" when none).
    virtual std::string currentUserId() = 0;
    virtual void graphGet(const std::string& path, std::function<void(const FacebookGraphResult&)> done) = 0;
    virtual void shareLink(const std::string& url, const std::string& title, const std::string& content,
                           const std::string& imageUrl, std::function<void(const FacebookDialogResult&)> done) = 0;
    virtual void appRequest(const std::string& message, std::function<void(const FacebookDialogResult&)> done) = 0;
    virtual void logAppEvent(const std::string& name) = 0;
    virtual void logPurchase(double amount, const std::string& currency) = 0;
    virtual void canvasPay(const std::string& product, const std::string& action, int32_t quantity,
                           const std::string& requestId, std::function<void(const FacebookDialogResult&)> done) = 0;
};

class FakeFacebookSdk : public FacebookSdk, public SdkRecorder {
public:
    // Script.
    bool loginSucceeds = true;
    std::string userId = "100200300";
    // Graph answers by path; an unscripted path answers the error "not scripted".
    std::map<std::string, FacebookGraphResult> graph;
    FacebookDialogResult shareResult;
    FacebookDialogResult requestResult;
    FacebookDialogResult payResult;

    void init(std::function<void()> onReady) override;
    void logInWithReadPermissions(const std::vector<std::string>& permissions,
                                  std::function<void(bool loggedIn)> done) override;
    void logOut() override;
    std::string currentUserId() override;
    void graphGet(const std::string& path, std::function<void(const FacebookGraphResult&)> done) override;
    void shareLink(const std::string& url, const std::string& title, const std::string& content,
                   const std::string& imageUrl, std::function<void(const FacebookDialogResult&)> done) override;
    void appRequest(const std::string& message, std::function<void(const FacebookDialogResult&)> done) override;
    void logAppEvent(const std::string& name) override;
    void logPurchase(double amount, const std::string& currency) override;
    void canvasPay(const std::string& product, const std::string& action, int32_t quantity,
                   const std::string& requestId, std::function<void(const FacebookDialogResult&)> done) override;

private:
    bool m_loggedIn = false;
};

// ---- Game Center sign-in (iPhone edition) ----

class GameCenterSdk {
public:
    // Success with the local player's id and display name, or failure. The service may answer more
    // than once; a caller takes the first answer.
    using Done = std::function<void(bool ok, const std::string& playerId, const std::string& displayName)>;
    virtual ~GameCenterSdk() = default;
    virtual void authenticateLocalPlayer(Done done) = 0;
};

class FakeGameCenter : public GameCenterSdk, public SdkRecorder {
public:
    struct Answer {
        bool ok = false;
        std::string playerId;
        std::string displayName;
    };
    // Script: what the service answers to a sign-in, in order (none: it never answers).
    std::vector<Answer> answers = {{true, "G:1002003004", "Local Player"}};

    void authenticateLocalPlayer(Done done) override;
};

// ---- Rewarded-video ads SDK ----

class RewardedAd {
public:
    // Each event names the video it comes from, so that one handler set can serve many videos.
    struct Events {
        std::function<void(RewardedAd&sender)> loaded, failedToLoad, opening, failedToShow, earnedReward, closed;
    };
    virtual ~RewardedAd() = default;
    virtual void setServerSideVerification(const std::string& userId, const std::string& customData) = 0;
    // Loads with a request naming one test device.
    virtual void load(const std::string& testDeviceId) = 0;
    virtual bool isLoaded() const = 0;
    virtual void show() = 0;
};

class MobileAdsSdk {
public:
    virtual ~MobileAdsSdk() = default;
    virtual void initialize(const std::string& appId) = 0;
    virtual std::shared_ptr<RewardedAd> createRewardedAd(const std::string& adUnitId, RewardedAd::Events events) = 0;
};

class FakeRewardedAd : public RewardedAd {
public:
    std::string adUnitId;
    std::string userId;
    std::string customData;
    std::string testDevice;
    int loads = 0;
    int shows = 0;
    bool loadedFlag = false;
    Events events;

    void setServerSideVerification(const std::string& user, const std::string& custom) override;
    void load(const std::string& testDeviceId) override;
    bool isLoaded() const override { return loadedFlag; }
    void show() override;
    // The network's events, as tests fire them.
    void fireLoaded();
    void fireFailedToLoad();
    void fireOpening();
    void fireFailedToShow();
    void fireEarned();
    void fireClosed();
};

class FakeMobileAds : public MobileAdsSdk, public SdkRecorder {
public:
    // Script: a loaded video reports itself loaded within the load call; showing plays it through
    // (opening, earned when `earns`, closed).
    bool loadsAtOnce = true;
    bool playsThrough = true;
    bool earns = true;
    // A failing initialisation throws.
    bool initFails = false;

    void initialize(const std::string& appId) override;
    std::shared_ptr<RewardedAd> createRewardedAd(const std::string& adUnitId, RewardedAd::Events events) override;
    const std::vector<std::shared_ptr<FakeRewardedAd>>& ads() const { return m_ads; }

private:
    std::vector<std::shared_ptr<FakeRewardedAd>> m_ads;
};

// ---- Customer-service chat SDK and the hosting web page ----

// The customer data of the chat and FAQ pages: plain values and the list "hs-tags".
struct CsCustomData {
    std::map<std::string, std::string> values;
    std::vector<std::string> tags;
};

class CustomerServiceSdk {
public:
    virtual ~CustomerServiceSdk() = default;
    virtual void init(const std::string& appKey, const std::string& domain, const std::string& appId) = 0;
    virtual void setUserId(const std::string& id) = 0;
    virtual void setUserName(const std::string& name) = 0;
    virtual void setServerId(const std::string& id) = 0;
    virtual void showElva(const std::string& name, const std::string& id, const std::string& server,
                          const std::string& extra, const std::string& showConversation, const CsCustomData& data) = 0;
    virtual void showFAQList(const CsCustomData& data) = 0;
    virtual void showFAQSection(const std::string& sectionId) = 0;
};

class FakeCustomerService : public CustomerServiceSdk, public SdkRecorder {
public:
    CsCustomData lastData;
    void init(const std::string& appKey, const std::string& domain, const std::string& appId) override;
    void setUserId(const std::string& id) override;
    void setUserName(const std::string& name) override;
    void setServerId(const std::string& id) override;
    void showElva(const std::string& name, const std::string& id, const std::string& server, const std::string& extra,
                  const std::string& showConversation, const CsCustomData& data) override;
    void showFAQList(const CsCustomData& data) override;
    void showFAQSection(const std::string& sectionId) override;
};

class WebPage {
public:
    virtual ~WebPage() = default;
    // Calls a function of the hosting page.
    virtual void call(const std::string& function, const std::vector<std::string>& args) = 0;
};

class FakeWebPage : public WebPage, public SdkRecorder {
public:
    void call(const std::string& function, const std::vector<std::string>& args) override;
};

// The installed SDKs; each is its fake until another is installed.
class PlatformSdks {
public:
    PlatformSdks() = delete;
    static FacebookSdk& facebook();
    static GameCenterSdk& gameCenter();
    static MobileAdsSdk& ads();
    static CustomerServiceSdk& customerService();
    static WebPage& webPage();
    static void install(std::shared_ptr<FacebookSdk> sdk);
    static void install(std::shared_ptr<GameCenterSdk> sdk);
    static void install(std::shared_ptr<MobileAdsSdk> sdk);
    static void install(std::shared_ptr<CustomerServiceSdk> sdk);
    static void install(std::shared_ptr<WebPage> page);
    // The fakes, when they are the installed ones (else none).
    static FakeFacebookSdk* fakeFacebook();
    static FakeGameCenter* fakeGameCenter();
    static FakeMobileAds* fakeAds();
    static FakeCustomerService* fakeCustomerService();
    static FakeWebPage* fakeWebPage();
    // Fresh fakes (tests).
    static void resetForTests();
};

} // namespace kt
