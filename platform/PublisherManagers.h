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
    // The check at the account server: CONFIG_OF_ACCOUNT_SERVER + path + query.
    void loginCheck(const std::string& pathAndQuery, std::function<void(const engine::JsonValue&)> onOk = nullptr);
    // A login check at a full address: on "ok" with the three keys the account, sign and time
    // are kept, `onOk` runs and the waiting login is answered true; anything else answers false.
    void sendLoginCheck(const std::string& url, std::function<void(const engine::JsonValue&)> onOk = nullptr);
    // The order request at the charge server (path, the charge suffix when `suffix`, then the
    // query). A granted order becomes the waiting payment (its id and `chargeId` kept) and `pay`
    // starts the SDK's payment; anything else answers `callback` false at once.
    void orderThenPay(const std::string& path, bool suffix, const std::string& query, const std::string& chargeId,
                      std::function<void(bool)> callback, std::function<void(const engine::JsonValue&)> pay);

public:
    // A granted login check: the three kept values and the whole reply.
    struct LoginCheck {
        std::string account;
        std::string login_sign;
        std::string logintime;
        engine::JsonValue reply;
    };
    // The login check's answer when it grants the login ("ok" with the three keys); none otherwise.
    static std::optional<LoginCheck> readLoginCheck(const std::string& body);
    // The order service's answer when it grants the order ("ok" with "orderid"); none otherwise.
    static std::optional<engine::JsonValue> readOrder(const std::string& body);

protected:
    // "?roleid=&product_id=&serverid=&account=" of the publisher editions' order requests.
    static std::string orderQuery(const RoleValues& r, const std::string& serverId, const std::string& productId);
    void answerLogin(bool ok) { m_loginCb.answer(ok); }
    bool answerPay(bool ok) { return m_paycb.answer(ok); }
    // The charge report `call` with the order id (the last granted one for that charge, else
    // time and id), the goods name and the price.
    void reportCharge(const char* call, int32_t chargeid, const std::string& goodname, int32_t price) const;

    PendingCallback<bool> m_loginCb;
    PendingCallback<bool> m_paycb;
};

// The running manager of a class, and its attaching to the bridge object.
template <class Self, class Base> class ChannelMgrOf : public Base {
public:
    static Self* Instance() { return s_instance.get(); }
    static Self* addToScene(engine::GameObject* go) { return go->template AddComponent<Self>(); }
    void _Awake() override { s_instance = engine::Ref<Self>(static_cast<Self*>(this)); }

private:
    static inline engine::Ref<Self> s_instance;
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

protected:
    // The names of an edition's SDK messages; none where the edition has no such message.
    struct EditionMessages {
        const char* loginSuccess;
        const char* loginFailed;
        const char* paySuccess;
        const char* payFailed;
        const char* payCancel;
        const char* switchAccount;
        const char* exit;
        // The SDK's payment success also hides the connecting overlay.
        bool hideOverlayOnPay = false;
    };
    // Handles an edition's messages; `checkOf` turns the login message's JSON into the check's
    // path and query.
    bool onEditionMessage(const EditionMessages& names, const std::string& method, const std::string& payload,
                          const std::function<std::string(const engine::JsonValue&)>& checkOf);
};

class PlatformZenraMgr : public ChannelMgrOf<PlatformZenraMgr, PublisherChannelMgr> {
public:
    void login(std::function<void(bool)> loginCb) override;
    void pay(const std::string& product_id, const std::string& product_name, int32_t rmb_money,
             std::function<void(bool)> callback) override;
    void pay_complete(int32_t chargeid, const std::string& goodname, int32_t price) override;
    bool exitgame_hook() override;
    void entrygame(bool isFirst) override;
    void levelup(int32_t newLevel) override;
    bool onNativeMessage(const std::string& method, const std::string& payload) override;
    // The login check's path and query for the SDK's login message, its values escaped.
    static std::string loginCheckOf(const engine::JsonValue& login);
};

class PlatformZenraBTMgr : public ChannelMgrOf<PlatformZenraBTMgr, PublisherChannelMgr> {
public:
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
    // The login check's path and query for the SDK's login message, its values escaped.
    static std::string loginCheckOf(const engine::JsonValue& login);
};

class PlatformTovikMgr : public ChannelMgrOf<PlatformTovikMgr, PublisherChannelMgr> {
public:
    void login(std::function<void(bool)> loginCb) override;
    void pay(const std::string& product_id, const std::string& product_name, int32_t rmb_money,
             std::function<void(bool)> callback) override;
    void pay_complete(int32_t chargeid, const std::string& goodname, int32_t price) override;
    bool exitgame_hook() override;
    void entrygame(bool isFirst) override;
    bool onNativeMessage(const std::string& method, const std::string& payload) override;
    // The login check's path and query for the SDK's login message, its values escaped.
    static std::string loginCheckOf(const engine::JsonValue& login);
};

class PlatformXqMgr : public ChannelMgrOf<PlatformXqMgr, PublisherChannelMgr> {
public:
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
    // The login check's path and query for the SDK's login message, its values escaped.
    static std::string loginCheckOf(const engine::JsonValue& login);

    std::string authcode;
    // The order id of the last granted order, kept for the charge report.
    static inline std::string s_lastOrderId;
};

} // namespace kt
