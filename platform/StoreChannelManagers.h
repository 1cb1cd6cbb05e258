#pragma once
// The managers of the YYB store edition and of the Oblin edition. Neither is a publisher channel
// manager: the login window and flows of the YYB edition call its manager directly, and nothing
// in the client uses the Oblin manager yet; both sit on the bridge object to hear their SDK.
#include "platform/PublisherManagers.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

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
    // Result reports of one charge. When they run out the store may still have taken the money:
    // the report is kept in the device store and goes out again at the next start of play (of
    // the same store user), and the buyer is answered now, with the "result pending" tip rather
    // than a failure.
    RetryPolicy reportRetry{8, 2.0f, 60.0f};
    // A result report kept for a later start: the order, the store user it was made for and its op.
    struct KeptReport {
        std::string orderId;
        std::string openid;
        bool success = false;
    };
    // The kept reports, as the device store holds them (unreadable entries left out).
    static std::vector<KeptReport> keptReports();
    static constexpr const char* KEPT_REPORTS_KEY = "yyb_kept_result_reports";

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
    // One result report of an order; `forCharge` when the charge in progress waits on it.
    void startReport(const std::string& orderId, bool success, bool forCharge);
    static void keepReport(const KeptReport& report);
    static void dropKeptReport(const std::string& orderId);
    void answerCharge(bool ok);
    void sendRefresh();

    bool isWaitingCb = false;
    bool isWaitingPayCb = false;
    std::function<void(bool)> m_chargeCb;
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
