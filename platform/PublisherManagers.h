#pragma once
// The publisher channel managers of the four publisher editions. Each sits on the bridge object,
// starts its SDK's login through the activity, has the edition's login-check service turn the
// SDK's answer into the game account, login sign and time, gets an order id from the edition's
// order service before the SDK's payment, and reports role creation, entry, level-ups, the exit
// and confirmed charges to the SDK.
//
// One login and one payment wait at a time: a newer one answers the waiting one false (logged as
// superseded) instead of leaving it unanswered.
#include "core/KetravoBehaviour.h"
#include "engine/Json.h"
#include "platform/ChannelHttp.h"
#include "platform/NativeMessages.h"
#include "platform/PlatformBaseManager.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kt {

// The role values the reports and orders read, at the moment of reading.
struct RoleValues {
    std::string roleId;
    std::string roleName;
    int32_t level = 0;
    std::string gold;
    std::string vip;
    std::optional<std::string> guild;
    std::string serverId;
    std::string strippedServerId; // every "s" and "S" removed
    std::string serverName;
    std::string account;
    bool hasRoleId = false;
    static RoleValues now();
};

// What every channel manager on the bridge object shares: the kept account, sign and time, the
// waiting login and payment, the login check and the order request.
class ChannelMgrBase : public KetravoBehaviour, public NativeReceiver {
public:
    static constexpr float REQUEST_WAIT_SECONDS = 10.0f;

    bool loginPending() const { return m_loginCb.pending(); }
    bool payPending() const { return m_paycb.pending(); }

    std::string account;
    std::string login_sign;
    std::string logintime;
    std::string lastOrderId;
    std::string lastChargeId;

protected:
    // Keeps the login callback and starts the SDK's login with `call`.
    void startLogin(std::function<void(bool)> loginCb, const char* call);
    // The check at the account server: CONFIG_OF_ACCOUNT_SERVER + path + query. On "ok" the
    // account, sign and time are kept, `onOk` runs, and the waiting login is answered true.
    void loginCheck(const std::string& pathAndQuery, std::function<void(const engine::JsonValue&)> onOk = nullptr);
    // The order request at the charge server; `onOk` gets the granted reply; anything else
    // answers `callback` false.
    void orderRequest(const std::string& path, bool suffix, const std::string& query,
                      std::function<void(bool)> callback, std::function<void(const engine::JsonValue&)> onOk);
    // Keeps a granted order's callback as the waiting payment.
    void keepPayment(std::function<void(bool)> callback);
    void answerLogin(bool ok) { m_loginCb.answer(ok); }
    bool answerPay(bool ok) { return m_paycb.answer(ok); }
    // The order id of a charge report: the last granted one for that charge, else time and id.
    std::string reportOrderId(int32_t chargeid) const;

    PendingCallback<bool> m_loginCb;
    PendingCallback<bool> m_paycb;
};

class PublisherChannelMgr : public ChannelMgrBase, public PlatformBaseManager::IPlatform {
public:
    std::string Account() const override { return account; }
    std::string LoginSign() const override { return login_sign; }
    std::string LoginTime() const override { return logintime; }
    void switchAccount() override {}
    void exitgame() override {}
    bool supportFB() const override { return false; }
    bool supportGoogle() const override { return false; }
    bool supportCS() const override { return false; }
    bool supportCustomCS() const override { return false; }
    void showCS() override {}
    bool supportUC() const override { return false; }
    void showUC() override {}
    void levelup(int32_t /*newLevel*/) override {}
};

class PlatformZenraMgr : public PublisherChannelMgr {
public:
    static PlatformZenraMgr* Instance() { return s_instance.get(); }
    static PlatformZenraMgr* addToScene(engine::GameObject* go);
    void _Awake() override;

    void login(std::function<void(bool)> loginCb) override;
    void pay(const std::string& product_id, const std::string& product_name, int32_t rmb_money,
             std::function<void(bool)> callback) override;
    void pay_complete(int32_t chargeid, const std::string& goodname, int32_t price) override;
    bool exitgame_hook() override;
    void entrygame(bool isFirst) override;
    void levelup(int32_t newLevel) override;
    bool onNativeMessage(const std::string& method, const std::string& payload) override;

private:
    static inline engine::Ref<PlatformZenraMgr> s_instance;
};

class PlatformZenraBTMgr : public PublisherChannelMgr {
public:
    static PlatformZenraBTMgr* Instance() { return s_instance.get(); }
    static PlatformZenraBTMgr* addToScene(engine::GameObject* go);
    void _Awake() override;

    void login(std::function<void(bool)> loginCb) override;
    void switchAccount() override;
    void pay(const std::string& product_id, const std::string& product_name, int32_t rmb_money,
             std::function<void(bool)> callback) override;
    void pay_complete(int32_t chargeid, const std::string& goodname, int32_t price) override;
    bool exitgame_hook() override;
    void entrygame(bool isFirst) override;
    void levelup(int32_t newLevel) override;
    void exitgame() override;
    bool onNativeMessage(const std::string& method, const std::string& payload) override;

private:
    static inline engine::Ref<PlatformZenraBTMgr> s_instance;
};

class PlatformTovikMgr : public PublisherChannelMgr {
public:
    static PlatformTovikMgr* Instance() { return s_instance.get(); }
    static PlatformTovikMgr* addToScene(engine::GameObject* go);
    void _Awake() override;

    void login(std::function<void(bool)> loginCb) override;
    void pay(const std::string& product_id, const std::string& product_name, int32_t rmb_money,
             std::function<void(bool)> callback) override;
    void pay_complete(int32_t chargeid, const std::string& goodname, int32_t price) override;
    bool exitgame_hook() override;
    void entrygame(bool isFirst) override;
    bool onNativeMessage(const std::string& method, const std::string& payload) override;

private:
    static inline engine::Ref<PlatformTovikMgr> s_instance;
};

class PlatformXqMgr : public PublisherChannelMgr {
public:
    static PlatformXqMgr* Instance() { return s_instance.get(); }
    static PlatformXqMgr* addToScene(engine::GameObject* go);
    void _Awake() override;

    void login(std::function<void(bool)> loginCb) override;
    void pay(const std::string& product_id, const std::string& product_name, int32_t rmb_money,
             std::function<void(bool)> callback) override;
    void pay_complete(int32_t chargeid, const std::string& goodname, int32_t price) override;
    bool exitgame_hook() override;
    void entrygame(bool isFirst) override;
    bool supportCustomCS() const override { return true; }
    void showCS() override;
    bool supportUC() const override { return true; }
    void showUC() override;
    void logout();
    void showUserCenter();
    bool onNativeMessage(const std::string& method, const std::string& payload) override;

    std::string authcode;
    // The order id of the last granted order, kept for the charge report.
    static inline std::string s_lastOrderId;

private:
    static inline engine::Ref<PlatformXqMgr> s_instance;
};

} // namespace kt
