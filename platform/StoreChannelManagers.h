#pragma once
// The managers of the YYB store edition and of the Oblin edition. Neither is a publisher channel
// manager: the login window and flows of the YYB edition call its manager directly, and nothing
// in the client uses the Oblin manager yet; both sit on the bridge object to hear their SDK.
#include "platform/PublisherManagers.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

namespace kt {

class PlatformYYBMgr : public ChannelMgrOf<PlatformYYBMgr, ChannelMgrBase> {
public:
    static constexpr int32_t PLATFORM_QQ = 1;
    static constexpr int32_t PLATFORM_WX = 2;
    // The login check tries the configured host and then up to five alternatives.
    static constexpr int32_t LOGIN_CHECK_TRIES = 5;
    static constexpr int32_t REFRESH_TRIES = 10;

    bool isClientLogin();
    std::string Account() const { return m_openid; }
    std::string NickName() const { return m_nickname; }
    std::string LoginSign() const { return login_sign; }
    std::string LoginTime() const { return logintime; }

    void login_qq(std::function<void(bool)> loginCb);
    void login_wx(std::function<void(bool)> loginCb);
    // Logs in with the user the SDK already holds.
    void login(std::function<void(bool)> loginCb);
    void logout();
    void reLoginDialog();
    void pay(const std::string& chargeid, std::function<void(bool)> callback);
    // The refresh at the start of play; a result report still unconfirmed goes out again first.
    void joinGameHook();
    bool onNativeMessage(const std::string& method, const std::string& payload) override;

    bool chargeInProgress() const { return isWaitingPayCb; }
    // A result report whose tries ran out, kept for the next start of play.
    bool reportKept() const { return m_keptReport >= 0; }
    // Result reports of one charge; when they run out the charge stays in progress and the report
    // waits for the next start of play, since the store may have taken the money.
    RetryPolicy reportRetry{8, 2.0f, 60.0f};

    std::string m_openid, m_openkey, m_paykey, m_nickname, m_platfrom, m_pf, m_pfkey;
    std::string m_orderId;

    // The SDK's login info: a JSON object with all seven keys, or none.
    struct LoginInfo {
        std::string openid, openkey, paytoken, nickname, platform, pf, pfkey;
    };
    static std::optional<LoginInfo> parseLoginInfo(const std::string& text);
    // The login check's sign and time when it grants the login; none otherwise.
    static std::optional<std::pair<std::string, std::string>> readSignAndTime(const std::string& body);
    // The order service's answer: its result ("" when unreadable), and for "ok" the order id and
    // the money the store still has to take (0 when the balance covers it).
    struct OrderAnswer {
        std::string result;
        std::string orderId;
        int32_t money = 0;
    };
    static OrderAnswer readOrderAnswer(const std::string& body);
    // The order service's answer to a result report.
    enum class ReportAnswer { Unreadable, Taken, Refused, LoginExpired };
    static ReportAnswer readReportAnswer(const std::string& body);

private:
    bool readLoginInfo();
    void startSdkLogin(std::function<void(bool)> loginCb, int32_t platform);
    void answerYybLogin(bool ok);
    void sendLoginCheck();
    void confirm(int32_t money);
    void sendReport(bool success);
    void answerCharge(bool ok);
    void sendRefresh();

    bool isWaitingCb = false;
    bool isWaitingPayCb = false;
    std::function<void(bool)> m_chargeCb;
    // The op of a kept result report, -1 for none.
    int32_t m_keptReport = -1;
};

class PlatformOblinMgr : public ChannelMgrOf<PlatformOblinMgr, ChannelMgrBase> {
public:
    static constexpr int64_t TOKEN_LIFETIME_SECONDS = 3600;

    void Update() override;

    void login(std::function<void(bool)> loginCb);
    void logout();
    void refreshToken();
    void switchAccount();
    static void ClickAccount();
    void pay(const std::string& product_id, const std::string& chargeid, std::function<void(bool)> callback);
    std::string Account() const { return account; }
    std::string LoginSign() const { return login_sign; }
    std::string LoginTime() const { return logintime; }
    bool onNativeMessage(const std::string& method, const std::string& payload) override;

    // An SDK message's payload: its result, token and user id ("" where missing or unreadable).
    struct SdkAnswer {
        std::string result, token, id;
    };
    static SdkAnswer readSdkAnswer(const std::string& payload);
    // The login check's path and query for a user and token, the values escaped.
    static std::string loginCheckOf(const std::string& id, const std::string& token);

    std::string token;
    int64_t m_lastLogintime = 0;
    bool m_isRefreshToken = false;
};

} // namespace kt
