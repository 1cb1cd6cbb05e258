/*
 * Picks the publisher manager that fits the current channel's type and, apart from that, runs a
 * relay between the game and one native SDK. Game calls go from PlatformInterface to the installed
 * protocol, which turns them into a method name with text arguments for callAndroidFunc. Native
 * messages arrive by name at the handler component, which finds the interface through its static
 * instance. The interface has to wake before setPlatformProtocal, because _Awake creates the
 * object that carries the handler.
 */
#include "platform/PlatformBaseManager.h"

#include "core/log/LoggerHelper.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "platform/PlatformManager.h"
#include "platform/PublisherManagers.h"
#include "platform/WebChannel.h"

namespace kt {

PlatformBaseManager& PlatformBaseManager::Instance() {
    static PlatformBaseManager instance;
    return instance;
}

void PlatformBaseManager::initPF(engine::GameObject* go) {
    if (!go) {
        LoggerHelper::Error("publisher channel: no object to attach the manager to");
        return;
    }
    using T = PlatformChannelType;
    IPlatform* pf = nullptr;
    // The type is read at the moment of the call, so the channel must be chosen before; the
    // default adapter's type 0 matches no case.
    switch (PlatformManager::Instance().curPlatform().channelType) {
    case T::Android_Dastor:
    case T::IOS_Dastor:
        pf = PlatformXqMgr::addToScene(go);
        break;
    case T::Web_Facebook:
        pf = PlatformWebFBMgr::addToScene(go);
        break;
    case T::Android_Tovik:
        pf = PlatformTovikMgr::addToScene(go);
        break;
    case T::Android_Zenra:
        pf = PlatformZenraMgr::addToScene(go);
        break;
    case T::Android_Zenra_BT:
        pf = PlatformZenraBTMgr::addToScene(go);
        break;
    // Types such as Android_Dastor_YYB (9) and Android_Oblin (10) end here, and pf stays null.
    default:
        break;
    }
    if (pf) {
        curPF = pf;
    }
}

// ---- relay layer ----

void PlatformInterface::_Awake() {
    engine::Object::DontDestroyOnLoad(gameObject());
    s_instance = engine::Ref<PlatformInterface>(this);
    m_msgHandler = engine::GameObject::Create(msgHandlerName, gameObject());
}

void PlatformInterface::_OnDestroy() {
    // A newer instance may have taken the slot in its own _Awake. If A wakes, then B, destroying A
    // has to leave B registered.
    if (s_instance.get() == this) {
        s_instance.reset();
    }
}

void PlatformInterface::setPlatformProtocal(const std::string& platformname) {
    m_platformName = platformname;
    if (platformname == PlatformType::PLATFORM_TYPE_PELMAR) {
        // The protocol keeps a raw pointer back to this object. That holds because this object
        // owns the protocol, which therefore cannot outlive it.
        m_platformProtocol = std::make_unique<PlatformInterface_Pelmar>(this);
        if (m_msgHandler) {
            m_msgHandler->AddComponent<PlatformMsgHandler_Pelmar>();
        }
    }
}

// The argument is a whole call, pasted after the arrow, and the expansion is a complete if block,
// so uses need no semicolon. Without a protocol the call is dropped silently.
#define KT_RELAY(call)                                                                                                 \
    if (m_platformProtocol) {                                                                                          \
        m_platformProtocol->call;                                                                                      \
    }

void PlatformInterface::initSDK() {
    KT_RELAY(initSDK())
}
void PlatformInterface::onInitResult(const std::string& msg) {
    KT_RELAY(onInitResult(msg))
}
void PlatformInterface::login(const std::string& customInfo) {
    KT_RELAY(login(customInfo))
}
// PlatformInterface_Pelmar does not override this, so with it installed the message ends in the
// empty body of PlatformProtocol.
void PlatformInterface::onLoginSuccess(const std::string& msg) {
    KT_RELAY(onLoginSuccess(msg))
}
void PlatformInterface::onLoginFailed(const std::string& msg) {
    KT_RELAY(onLoginFailed(msg))
}
void PlatformInterface::logout(const std::string& customInfo) {
    KT_RELAY(logout(customInfo))
}
void PlatformInterface::onLogout(const std::string& msg) {
    KT_RELAY(onLogout(msg))
}
void PlatformInterface::pay(int32_t totalPrice, const std::string& name, int32_t chargeId, int32_t count) {
    KT_RELAY(pay(totalPrice, name, chargeId, count))
}
void PlatformInterface::onPaySuccess(const std::string& msg) {
    KT_RELAY(onPaySuccess(msg))
}
void PlatformInterface::onPayFailed(const std::string& msg) {
    KT_RELAY(onPayFailed(msg))
}
void PlatformInterface::switchAccount() {
    KT_RELAY(switchAccount())
}
// Written out because it returns a value, which the macro cannot; null means no protocol or a
// protocol without user information.
const std::string* PlatformInterface::getUserInfo() {
    return m_platformProtocol ? m_platformProtocol->getUserInfo() : nullptr;
}
void PlatformInterface::loginServerLog(const std::string& id) {
    KT_RELAY(loginServerLog(id))
}
void PlatformInterface::getAntiAddictionQuery(const std::string& info) {
    KT_RELAY(getAntiAddictionQuery(info))
}
void PlatformInterface::doRealNameRegister(const std::string& info) {
    KT_RELAY(doRealNameRegister(info))
}
void PlatformInterface::pause() {
    KT_RELAY(pause())
}
void PlatformInterface::exit() {
    KT_RELAY(exit())
}
void PlatformInterface::createFloatButton() {
    KT_RELAY(createFloatButton())
}
void PlatformInterface::showFloatButton() {
    KT_RELAY(showFloatButton())
}
void PlatformInterface::hideFloatButton() {
    KT_RELAY(hideFloatButton())
}

#undef KT_RELAY

void PlatformInterface::callAndroidFunc(const std::string& /*methodName*/, const std::vector<std::string>& /*args*/) {
    ++m_relayed;
}

void PlatformInterface_Pelmar::relay(const char* method, std::vector<std::string> args) {
    if (m_platform) {
        m_platform->callAndroidFunc(method, args);
    }
}

void PlatformInterface_Pelmar::initSDK() {
    relay("initSDK");
}

// For example, an eventType of 2 asks for the start again, 1 relays onInitSuccess, and 3 or
// another number does nothing.
void PlatformInterface_Pelmar::onInitResult(const std::string& msg) {
    auto parsed = engine::parseJson(msg);
    // The pointer refers into parsed, so parsed has to stay in scope while type is read. Text that
    // does not parse, a non-object and a missing key all end up as null.
    const engine::JsonValue* type = parsed && parsed->isObject() ? parsed->get("eventType") : nullptr;
    if (!type || !type->isNumber()) {
        return;
    }
    if (type->asInt() == SDK_INIT_FAILED) {
        initSDK();
    } else if (type->asInt() == SDK_INIT_SUCCESSED) {
        relay("onInitSuccess");
    }
}

void PlatformInterface_Pelmar::login(const std::string& customInfo) {
    relay("login", {customInfo});
}
void PlatformInterface_Pelmar::logout(const std::string& customInfo) {
    relay("logout", {customInfo});
}
// Arguments travel as text in this fixed order: pay(600, "gems", 7, 2) is relayed as "600",
// "gems", "7", "2".
void PlatformInterface_Pelmar::pay(int32_t totalPrice, const std::string& name, int32_t chargeId, int32_t count) {
    relay("pay", {std::to_string(totalPrice), name, std::to_string(chargeId), std::to_string(count)});
}
void PlatformInterface_Pelmar::switchAccount() {
    relay("switchAccount");
}
void PlatformInterface_Pelmar::loginServerLog(const std::string& loginServerID) {
    relay("loginServerLog", {loginServerID});
}
void PlatformInterface_Pelmar::pause() {
    relay("pause");
}
void PlatformInterface_Pelmar::exit() {
    relay("exit");
}
void PlatformInterface_Pelmar::createFloatButton() {
    relay("createFloatButton");
}
void PlatformInterface_Pelmar::showFloatButton() {
    relay("showFloatButton");
}
void PlatformInterface_Pelmar::hideFloatButton() {
    relay("hideFloatButton");
}

// True means that the name was recognised and handed on, not that the payload was usable: an
// onInitResult with unreadable text still gives true. Names are compared exactly, and another one
// gives false.
bool PlatformMsgHandler_Pelmar::onNativeMessage(const std::string& method, const std::string& payload) {
    PlatformInterface* pi = PlatformInterface::Instance();
    if (!pi) {
        return false;
    }
    if (method == "onLoginSuccess") {
        pi->onLoginSuccess(payload);
    } else if (method == "onLoginFailed") {
        pi->onLoginFailed(payload);
    } else if (method == "onLogout") {
        pi->onLogout(payload);
    } else if (method == "onInitResult") {
        pi->onInitResult(payload);
    } else {
        return false;
    }
    return true;
}

} // namespace kt
