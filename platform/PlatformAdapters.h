#pragma once
// The adapters of the distribution channels, each with the channel name of the configuration
// file that selects it (`name`), its channel type and its feature flags. The channels' own
// login, purchase and report flows build on these.
#include "platform/ChannelHttp.h"
#include "platform/PlatformBase.h"

#include <vector>

namespace kt {

// The Android channels start their SDK through the activity's "init", handing it the bridge
// object's name as the receiver of its answers, and report the start as complete at once.
class PlatformAndroidChannel : public PlatformBase {
public:
    void init(Action ActComplete) override;

protected:
    virtual void startSdk();
};

// Device login at the account server, the shared part of the store and test channels.
void deviceLoginOf(PlatformBase& platform, PlatformBase::Action loginComplete, PlatformBase::Action loginFaild);

class PlatformAndroidGooglePlay : public PlatformAndroidChannel {
public:
    static constexpr const char* name = "googleplay";
    PlatformAndroidGooglePlay();

    void uninit() override;
    void login(Action loginComplete, Action loginFaild) override;
    void google_login(TextCallback loginComplete) override;
    void login_cb(const std::string& account) override;
    void fb_login(TextCallback loginComplete) override;
    void fb_login_cb(const std::string& account) override;
    void logout() override;
    // The payload "server@account@role@charge" goes to the store with the product id.
    void charge(const std::string& goodsid, const std::string& chargeid, std::function<void(bool)> callback,
                const Args& list) override;
    void charge_cb(const std::vector<std::string>& list) override;
    void charge_faild() override;
    void create_role() override;
    void join_game() override;
    void tutorial_complete() override;

    // Purchases the store holds unfinished: the purchase record as the only element.
    virtual void faild_orders(const std::vector<std::string>& list);
    void consume(const std::string& sku);
    bool isLogin();

    // The order server's submit address, "{0}" standing for the purchase record.
    static std::string orderSubmitTemplate();
    static std::string purchasePayload(const std::string& chargeid, const Args& list);
    // The order server's answer to a submit: granted with the product to consume, refused, or
    // unreadable (an answer that is no object, or a grant without its product).
    struct SubmitAnswer {
        enum class Kind { Unreadable, Granted, Refused } kind = Kind::Unreadable;
        std::string sku;
    };
    static SubmitAnswer readSubmitAnswer(const std::string& body);
    static constexpr float SUBMIT_WAIT_SECONDS = 100.0f;

    // The order-server address of the last submit that got no answer; empty after an answer.
    std::string mLastUrl;
    // Submits of one purchase; after the last the purchase stays unconsumed, so the store offers it
    // again at the next order check, and the buyer hears false.
    RetryPolicy submitRetry{6, 2.0f, 60.0f};

protected:
    // Store billing starts right after the SDK.
    void startSdk() override;

private:
    void submit(std::string purchase, bool failedOrder);
    void submitOnce(const std::string& purchase, const Retry<SubmitAnswer>::Try& attempt);

    PendingCallback<std::string> m_googleLogin;
    PendingCallback<std::string> m_fbLogin;
    PendingCallback<bool> m_charge;
};

class PlatformiOS : public PlatformBase {
public:
    static constexpr const char* name = "iOS";
    PlatformiOS();
    void login(Action loginComplete, Action loginFaild) override;
    void fb_login(TextCallback loginComplete) override;
    void create_role() override;
    void join_game() override;
    void tutorial_complete() override;
};

// The test build: device login, made-up Google and social accounts, no payment.
class PlatformTest : public PlatformBase {
public:
    static constexpr const char* name = "Test";
    PlatformTest();
    void uninit() override;
    void login(Action loginComplete, Action loginFaild) override;
    void google_login(TextCallback loginComplete) override;
    void fb_login(TextCallback loginComplete) override;
    void logout() override;
    bool isLogin() const { return true; }
};

class PlatformAndroidXq : public PlatformAndroidChannel {
public:
    static constexpr const char* name = "dastor_android";
    PlatformAndroidXq();
    // The publisher SDK owns the quit dialog.
    bool exit() override;
};

class PlatformiOSXq : public PlatformBase {
public:
    static constexpr const char* name = "dastor_iOS";
    PlatformiOSXq();
};

class PlatformAndroidYYB : public PlatformAndroidChannel {
public:
    static constexpr const char* name = "dastor_android_yyb";
    PlatformAndroidYYB();
};

class PlatformAndroidOblin : public PlatformAndroidChannel {
public:
    static constexpr const char* name = "oblin_android";
    PlatformAndroidOblin();
};

class PlatformWebFacebook : public PlatformBase {
public:
    static constexpr const char* name = "fb_web";
    PlatformWebFacebook();
    // Completes once the social SDK is ready.
    void init(Action ActComplete) override;
};

class PlatformAndroidTovik : public PlatformAndroidChannel {
public:
    static constexpr const char* name = "tovik_android";
    PlatformAndroidTovik();
};

class PlatformAndroidZenra : public PlatformAndroidChannel {
public:
    static constexpr const char* name = "zenra_android";
    PlatformAndroidZenra();
};

class PlatformAndroidZenraBT : public PlatformAndroidChannel {
public:
    static constexpr const char* name = "zenra_bt_android";
    // This edition ships its resources whole: the version check never updates them.
    PlatformAndroidZenraBT();
};

} // namespace kt
