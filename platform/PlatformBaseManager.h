#pragma once
// The publisher channel interface: the editions with a publisher SDK of their own (and the web
// edition) have a channel manager that the rest of the client asks first for login, payment,
// customer service, the user centre and the role reports. `initPF` attaches the manager that fits
// the channel to the bridge object, where the SDK's messages arrive.
//
// Also the idle relay layer of a further publisher SDK: nothing selects it, and its native calls
// do nothing.
#include "core/KetravoBehaviour.h"
#include "platform/NativeMessages.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace kt {

class PlatformBaseManager {
public:
    class IPlatform {
    public:
        virtual ~IPlatform() = default;
        // True once Account, LoginSign and LoginTime are valid; false on failure or cancel.
        virtual void login(std::function<void(bool)> loginCb) = 0;
        virtual void switchAccount() = 0;
        virtual void pay(const std::string& product_id, const std::string& product_name, int32_t rmb_money,
                         std::function<void(bool)> callback) = 0;
        virtual std::string Account() const = 0;
        virtual std::string LoginSign() const = 0;
        virtual std::string LoginTime() const = 0;
        virtual void pay_complete(int32_t chargeid, const std::string& goodname, int32_t price) = 0;
        // True when the SDK takes the quit request over.
        virtual bool exitgame_hook() = 0;
        virtual void entrygame(bool isFirst) = 0;
        virtual void levelup(int32_t newLevel) = 0;
        virtual void exitgame() = 0;
        virtual bool supportFB() const = 0;
        virtual bool supportGoogle() const = 0;
        virtual bool supportCS() const = 0;
        virtual bool supportCustomCS() const = 0;
        virtual void showCS() = 0;
        virtual bool supportUC() const = 0;
        virtual void showUC() = 0;
    };

    static PlatformBaseManager& Instance();
    // The current manager; none on channels without one.
    IPlatform* PF() const { return curPF; }
    // Attaches the channel's manager to `go` (the bridge object); a channel without one keeps the
    // current manager.
    void initPF(engine::GameObject* go);
    // No manager again (tests).
    void resetForTests() { curPF = nullptr; }

private:
    IPlatform* curPF = nullptr;
};

// ---- The idle relay layer ----

class PlatformProtocol {
public:
    virtual ~PlatformProtocol() = default;
    virtual void initSDK() {}
    virtual void onInitResult(const std::string& /*msg*/) {}
    virtual void login(const std::string& /*customInfo*/) {}
    virtual void onLoginSuccess(const std::string& /*msg*/) {}
    virtual void onLoginFailed(const std::string& /*msg*/) {}
    virtual void logout(const std::string& /*customInfo*/) {}
    virtual void onLogout(const std::string& /*msg*/) {}
    virtual void pay(int32_t /*totalPrice*/, const std::string& /*name*/, int32_t /*chargeId*/, int32_t /*count*/) {}
    virtual void onPaySuccess(const std::string& /*msg*/) {}
    virtual void onPayFailed(const std::string& /*msg*/) {}
    virtual void switchAccount() {}
    virtual void onSwitchAccount() {}
    virtual const std::string* getUserInfo() { return nullptr; }
    virtual void loginServerLog(const std::string& /*loginServerID*/) {}
    virtual void getAntiAddictionQuery(const std::string& /*info*/) {}
    virtual void doRealNameRegister(const std::string& /*info*/) {}
    virtual void pause() {}
    virtual void exit() {}
    virtual void createFloatButton() {}
    virtual void showFloatButton() {}
    virtual void hideFloatButton() {}
};

struct PlatformType {
    static constexpr const char* PLATFORM_TYPE_NO_PLATFORM = "NO_PLATFORM";
    static constexpr const char* PLATFORM_TYPE_PELMAR = "Pelmar";
    static constexpr const char* CHARGE_ID = "CHARGE_ID";
    static constexpr const char* CHARGE_NAME = "CHARGE_NAME";
    static constexpr const char* CHARGE_PRICE = "CHARGE_PRICE";
};

class PlatformInterface : public KetravoBehaviour {
public:
    static constexpr const char* msgHandlerName = "PlatformMsgHandler";
    static PlatformInterface* Instance() { return s_instance.get(); }

    void _Awake() override;
    void _OnDestroy() override;

    // "Pelmar" installs that SDK's protocol; any other name is only kept.
    void setPlatformProtocal(const std::string& platformname);
    bool isNoPlatform() const { return !m_platformProtocol; }
    const std::string& platformName() const { return m_platformName; }
    engine::GameObject* msgHandler() const { return m_msgHandler; }
    void Destory() {}

    void initSDK();
    void onInitResult(const std::string& msg);
    void login(const std::string& customInfo);
    void onLoginSuccess(const std::string& msg);
    void onLoginFailed(const std::string& msg);
    void logout(const std::string& customInfo);
    void onLogout(const std::string& msg);
    void pay(int32_t totalPrice, const std::string& name, int32_t chargeId, int32_t count);
    void onPaySuccess(const std::string& msg);
    void onPayFailed(const std::string& msg);
    void switchAccount();
    const std::string* getUserInfo();
    void loginServerLog(const std::string& loginServerID);
    void getAntiAddictionQuery(const std::string& info);
    void doRealNameRegister(const std::string& info);
    void pause();
    void exit();
    void createFloatButton();
    void showFloatButton();
    void hideFloatButton();

    // The native side of this layer is not wired: both forms do nothing.
    void callAndroidFunc(const std::string& methodName, const std::vector<std::string>& args = {});
    template <class T>
    T callAndroidFuncWithResult(const std::string& methodName, const std::vector<std::string>& args = {}) {
        callAndroidFunc(methodName, args);
        return T{};
    }
    void showToast(const std::string& message) { callAndroidFunc("showToast", {message}); }
    // The relayed native calls so far (tests).
    int relayedCalls() const { return m_relayed; }

private:
    std::unique_ptr<PlatformProtocol> m_platformProtocol;
    std::string m_platformName;
    engine::GameObject* m_msgHandler = nullptr;
    int m_relayed = 0;
    static inline engine::Ref<PlatformInterface> s_instance;
};

class PlatformInterface_Pelmar : public PlatformProtocol {
public:
    static constexpr int32_t SDK_INIT_SUCCESSED = 1;
    static constexpr int32_t SDK_INIT_FAILED = 2;
    static constexpr int32_t VERSION_UPDATE_EVENT = 3;

    explicit PlatformInterface_Pelmar(PlatformInterface* platform) : m_platform(platform) {}
    void initSDK() override;
    void onInitResult(const std::string& msg) override;
    void login(const std::string& customInfo) override;
    void logout(const std::string& customInfo) override;
    void pay(int32_t totalPrice, const std::string& name, int32_t chargeId, int32_t count) override;
    void switchAccount() override;
    void loginServerLog(const std::string& loginServerID) override;
    void pause() override;
    void exit() override;
    void createFloatButton() override;
    void showFloatButton() override;
    void hideFloatButton() override;

private:
    void relay(const char* method, std::vector<std::string> args = {});
    PlatformInterface* m_platform;
};

// Receives that SDK's callbacks by name on the handler object.
class PlatformMsgHandler_Pelmar : public KetravoBehaviour, public NativeReceiver {
public:
    bool onNativeMessage(const std::string& method, const std::string& payload) override;
};

} // namespace kt
