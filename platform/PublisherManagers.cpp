#include "platform/PublisherManagers.h"

#include "core/config/AppConfig.h"
#include "core/config/ConfigFileParser.h"
#include "core/log/LoggerHelper.h"
#include "core/util/TimeUtils.h"
#include "defs/AttrKeyDefine.h"
#include "engine/GameObject.h"
#include "platform/AndroidBridge.h"
#include "platform/PlatformServices.h"

#include <algorithm>
#include <fmt/format.h>

namespace kt {

namespace {

std::string setting(const char* key) {
    return ConfigFileParser::Instance().getValue(AppConfig::SECTION_SETTING, key);
}

std::string chargeSuffix() {
    std::string s = setting(AppConfig::CONFIG_OF_CHARGE_SUFFIX);
    s.erase(std::remove(s.begin(), s.end(), '.'), s.end());
    return s;
}

std::optional<engine::JsonValue> payloadObject(const std::string& payload) {
    return ChannelHttp::parseObject(payload);
}

std::string member(const engine::JsonValue& obj, std::string_view key) {
    return ChannelHttp::text(obj, key).value_or("");
}

void restartGame() {
    PlatformHooks::call("game restart", &PlatformServices::restartGame, false);
}

void quitGame() {
    PlatformHooks::call("game exit", &PlatformServices::exitGame, true);
}

// "6" -> "6.00".
std::string money(int32_t v) {
    return fmt::format("{}.00", v);
}

} // namespace

RoleValues RoleValues::now() {
    RoleValues r;
    auto attrInt = [](int32_t key) {
        return PlatformHooks::callOr("player attributes", &PlatformServices::playerAttrInt, std::nullopt, key);
    };
    auto id = attrInt(AttrKeyDefine::ATTR_ID);
    r.hasRoleId = id.has_value();
    r.roleId = std::to_string(id.value_or(0));
    r.roleName = playerRoleName();
    r.level = playerLevel();
    r.gold = std::to_string(attrInt(AttrKeyDefine::ATTR_SELF_GOLD).value_or(0));
    r.vip = std::to_string(PlatformHooks::callOr("vip level", &PlatformServices::vipLevel, 0));
    r.guild = PlatformHooks::callOr("guild name", &PlatformServices::guildName, std::nullopt);
    r.serverId = PlatformHooks::callOr("chosen server", &PlatformServices::serverId, std::nullopt).value_or("");
    r.strippedServerId = r.serverId;
    r.strippedServerId.erase(std::remove_if(r.strippedServerId.begin(), r.strippedServerId.end(),
                                            [](char c) { return c == 's' || c == 'S'; }),
                             r.strippedServerId.end());
    r.serverName = PlatformHooks::callOr("chosen server", &PlatformServices::serverName, std::nullopt).value_or("");
    r.account = PlatformHooks::callOr("current account", &PlatformServices::currentAccount, std::string());
    return r;
}

// ---- shared shape ----

void ChannelMgrBase::startLogin(std::function<void(bool)> loginCb, const char* call) {
    m_loginCb.replace(std::move(loginCb), "channel login", false);
    AndroidBridge::call(call);
}

void ChannelMgrBase::loginCheck(const std::string& pathAndQuery, std::function<void(const engine::JsonValue&)> onOk) {
    const std::string url = setting(AppConfig::CONFIG_OF_ACCOUNT_SERVER) + pathAndQuery;
    ChannelHttp::get(url, REQUEST_WAIT_SECONDS,
                     engine::whileAlive(this,
                                        [this, onOk](const std::string& body) {
                                            auto reply = ChannelHttp::parseObject(body);
                                            std::optional<std::string> acc, sign, time;
                                            if (reply && ChannelHttp::isOk(*reply)) {
                                                acc = ChannelHttp::text(*reply, "account");
                                                sign = ChannelHttp::text(*reply, "login_sign");
                                                time = ChannelHttp::text(*reply, "logintime");
                                            }
                                            if (!acc || !sign || !time) {
                                                LoggerHelper::Info("channel login check refused");
                                                answerLogin(false);
                                                return;
                                            }
                                            account = *acc;
                                            login_sign = *sign;
                                            logintime = *time;
                                            if (onOk) {
                                                onOk(*reply);
                                            }
                                            answerLogin(true);
                                        }),
                     engine::whileAlive(this, [this](const std::string&) { answerLogin(false); }));
}

void ChannelMgrBase::orderRequest(const std::string& path, bool suffix, const std::string& query,
                                  std::function<void(bool)> callback,
                                  std::function<void(const engine::JsonValue&)> onOk) {
    const std::string url =
        setting(AppConfig::CONFIG_OF_CHARGE_SERVER) + path + (suffix ? chargeSuffix() : std::string()) + query;
    auto refuse = [callback] {
        if (callback) {
            callback(false);
        }
    };
    ChannelHttp::get(url, REQUEST_WAIT_SECONDS,
                     engine::whileAlive(this,
                                        [refuse, onOk](const std::string& body) {
                                            auto reply = ChannelHttp::parseObject(body);
                                            if (!reply || !ChannelHttp::isOk(*reply) ||
                                                !ChannelHttp::text(*reply, "orderid")) {
                                                refuse();
                                                return;
                                            }
                                            onOk(*reply);
                                        }),
                     [refuse](const std::string&) { refuse(); });
}

void ChannelMgrBase::keepPayment(std::function<void(bool)> callback) {
    m_paycb.replace(std::move(callback), "channel payment", false);
}

std::string ChannelMgrBase::reportOrderId(int32_t chargeid) const {
    if (lastChargeId == std::to_string(chargeid)) {
        return lastOrderId;
    }
    return std::to_string(TimeUtils::GetTime()) + std::to_string(chargeid);
}

// ---- first Zenra edition ----

PlatformZenraMgr* PlatformZenraMgr::addToScene(engine::GameObject* go) {
    return go->AddComponent<PlatformZenraMgr>();
}

void PlatformZenraMgr::_Awake() {
    s_instance = engine::Ref<PlatformZenraMgr>(this);
}

void PlatformZenraMgr::login(std::function<void(bool)> loginCb) {
    LoggerHelper::Debug("start login");
    startLogin(std::move(loginCb), "zenra_login");
}

void PlatformZenraMgr::pay(const std::string& product_id, const std::string& product_name, int32_t /*rmb_money*/,
                           std::function<void(bool)> callback) {
    const RoleValues r = RoleValues::now();
    orderRequest("/api/zenra/order/getid", true,
                 ChannelHttp::fill("?roleid={0}&product_id={1}&serverid={2}&account={3}",
                                   {r.roleId, product_id, r.strippedServerId, r.account}),
                 callback, [this, callback, product_id, product_name, r](const engine::JsonValue& reply) {
                     keepPayment(callback);
                     lastOrderId = member(reply, "orderid");
                     lastChargeId = product_id;
                     AndroidBridge::call("zenra_pay", product_id, product_name, lastOrderId, member(reply, "price"),
                                         r.roleId, r.roleName, std::to_string(r.level), r.strippedServerId,
                                         r.serverName, member(reply, "istest"));
                 });
}

void PlatformZenraMgr::pay_complete(int32_t chargeid, const std::string& goodname, int32_t price) {
    AndroidBridge::call("zenra_paysuccess", reportOrderId(chargeid), goodname, std::to_string(price));
}

bool PlatformZenraMgr::exitgame_hook() {
    AndroidBridge::call("zenra_exitgame");
    return true;
}

namespace {
void zenraRole(const char* call, const RoleValues& r, int32_t level) {
    AndroidBridge::call(call, r.roleId, r.roleName, std::to_string(level), r.strippedServerId, r.serverName, r.gold,
                        r.vip, r.guild.value_or(""));
}
} // namespace

void PlatformZenraMgr::entrygame(bool isFirst) {
    const RoleValues r = RoleValues::now();
    zenraRole(isFirst ? "zenra_createrole" : "zenra_enterserver", r, r.level);
}

void PlatformZenraMgr::levelup(int32_t newLevel) {
    zenraRole("zenra_levelup", RoleValues::now(), newLevel);
}

bool PlatformZenraMgr::onNativeMessage(const std::string& method, const std::string& payload) {
    if (method == "zenra_login_success") {
        auto obj = payloadObject(payload);
        if (!obj) {
            LoggerHelper::Error("zenra_login_success: the payload is no JSON object");
            answerLogin(false);
            return true;
        }
        loginCheck("/api/zenra/login/check" + ChannelHttp::fill("?uid={0}&token={1}&time={2}&sessid={3}",
                                                                {member(*obj, "uid"), member(*obj, "token"),
                                                                 member(*obj, "time"), member(*obj, "sessid")}));
    } else if (method == "zenra_login_faild") {
        answerLogin(false);
    } else if (method == "zenra_pay_success") {
        if (answerPay(true)) {
            PlatformHooks::call("loading overlay", &PlatformServices::hideLoading, ChannelLoadingType::CONNECT_SERVER);
        }
    } else if (method == "zenra_pay_faild" || method == "zenra_pay_cancel") {
        answerPay(false);
    } else if (method == "zenra_switch_account") {
        restartGame();
    } else if (method == "zenra_exit") {
        quitGame();
    } else {
        return false;
    }
    return true;
}

// ---- second Zenra edition ----

PlatformZenraBTMgr* PlatformZenraBTMgr::addToScene(engine::GameObject* go) {
    return go->AddComponent<PlatformZenraBTMgr>();
}

void PlatformZenraBTMgr::_Awake() {
    s_instance = engine::Ref<PlatformZenraBTMgr>(this);
}

void PlatformZenraBTMgr::login(std::function<void(bool)> loginCb) {
    LoggerHelper::Debug("start login");
    startLogin(std::move(loginCb), "zenra_login");
}

void PlatformZenraBTMgr::switchAccount() {
    AndroidBridge::call("zenra_switchaccount");
}

namespace {
std::string guildOrNone(const RoleValues& r) {
    return r.guild ? *r.guild : std::string("无");
}

void zenraBtRole(const char* call, const RoleValues& r, int32_t level) {
    AndroidBridge::call(call, r.account, r.roleId, r.roleName, std::to_string(level), r.strippedServerId, r.serverName,
                        r.gold, r.vip, guildOrNone(r));
}
} // namespace

void PlatformZenraBTMgr::pay(const std::string& product_id, const std::string& product_name, int32_t /*rmb_money*/,
                             std::function<void(bool)> callback) {
    const RoleValues r = RoleValues::now();
    orderRequest("/api/zenra/btorder/getid", false,
                 ChannelHttp::fill("?roleid={0}&product_id={1}&serverid={2}&account={3}",
                                   {r.roleId, product_id, r.strippedServerId, r.account}),
                 callback, [this, callback, product_id, product_name, r](const engine::JsonValue& reply) {
                     keepPayment(callback);
                     lastOrderId = member(reply, "orderid");
                     lastChargeId = product_id;
                     const engine::JsonValue* price = reply.get("price");
                     int32_t amount = 0;
                     if (price && price->isNumber()) {
                         amount = static_cast<int32_t>(price->asInt());
                     } else if (price && price->isString()) {
                         amount = static_cast<int32_t>(std::strtol(price->asString().c_str(), nullptr, 10));
                     }
                     AndroidBridge::call("zenra_pay", product_id, product_name, lastOrderId, amount, r.roleId,
                                         r.roleName, r.level, r.strippedServerId, r.serverName, r.account,
                                         "vip" + r.vip, guildOrNone(r));
                 });
}

void PlatformZenraBTMgr::pay_complete(int32_t chargeid, const std::string& goodname, int32_t price) {
    AndroidBridge::call("zenra_paysuccess", reportOrderId(chargeid), goodname, std::to_string(price));
}

bool PlatformZenraBTMgr::exitgame_hook() {
    AndroidBridge::call("zenra_exitgame");
    return true;
}

void PlatformZenraBTMgr::entrygame(bool isFirst) {
    const RoleValues r = RoleValues::now();
    zenraBtRole(isFirst ? "zenra_createrole" : "zenra_enterserver", r, r.level);
}

void PlatformZenraBTMgr::levelup(int32_t newLevel) {
    zenraBtRole("zenra_levelup", RoleValues::now(), newLevel);
}

void PlatformZenraBTMgr::exitgame() {
    const RoleValues r = RoleValues::now();
    if (r.hasRoleId) {
        zenraBtRole("zenra_exitGameLog", r, r.level);
    }
}

bool PlatformZenraBTMgr::onNativeMessage(const std::string& method, const std::string& payload) {
    if (method == "zenrabt_login_success") {
        auto obj = payloadObject(payload);
        if (!obj) {
            LoggerHelper::Error("zenrabt_login_success: the payload is no JSON object");
            answerLogin(false);
            return true;
        }
        loginCheck("/api/zenra/btlogin/check" +
                   ChannelHttp::fill("?uid={0}&sessid={1}", {member(*obj, "userid"), member(*obj, "sessionid")}));
    } else if (method == "zenrabt_login_faild") {
        answerLogin(false);
    } else if (method == "zenrabt_pay_success") {
        answerPay(true);
    } else if (method == "zenrabt_pay_faild" || method == "zenrabt_pay_cancel") {
        answerPay(false);
    } else if (method == "zenrabt_switch_account") {
        restartGame();
    } else if (method == "zenrabt_exit") {
        quitGame();
    } else {
        return false;
    }
    return true;
}

// ---- Tovik edition ----

PlatformTovikMgr* PlatformTovikMgr::addToScene(engine::GameObject* go) {
    return go->AddComponent<PlatformTovikMgr>();
}

void PlatformTovikMgr::_Awake() {
    s_instance = engine::Ref<PlatformTovikMgr>(this);
}

void PlatformTovikMgr::login(std::function<void(bool)> loginCb) {
    startLogin(std::move(loginCb), "jx_login");
}

void PlatformTovikMgr::pay(const std::string& product_id, const std::string& product_name, int32_t /*rmb_money*/,
                           std::function<void(bool)> callback) {
    const RoleValues r = RoleValues::now();
    orderRequest("/api/marhun/order/getid", true,
                 ChannelHttp::fill("?roleid={0}&product_id={1}&serverid={2}&account={3}",
                                   {r.roleId, product_id, r.serverId, r.account}),
                 callback, [this, callback, product_id, product_name, r](const engine::JsonValue& reply) {
                     keepPayment(callback);
                     lastOrderId = member(reply, "orderid");
                     lastChargeId = product_id;
                     AndroidBridge::call("jx_pay", product_name, lastOrderId, member(reply, "price"), r.roleId,
                                         r.serverId);
                 });
}

void PlatformTovikMgr::pay_complete(int32_t chargeid, const std::string& goodname, int32_t price) {
    AndroidBridge::call("jx_pay_success", reportOrderId(chargeid), goodname, std::to_string(price));
}

bool PlatformTovikMgr::exitgame_hook() {
    AndroidBridge::call("jx_exitgame");
    return true;
}

void PlatformTovikMgr::entrygame(bool /*isFirst*/) {
    const RoleValues r = RoleValues::now();
    AndroidBridge::call("jx_roleinfo", r.roleId, r.roleName, std::to_string(r.level), r.serverId, "s" + r.serverId);
}

bool PlatformTovikMgr::onNativeMessage(const std::string& method, const std::string& payload) {
    if (method == "jx_login_success") {
        auto obj = payloadObject(payload);
        if (!obj) {
            LoggerHelper::Error("jx_login_success: the payload is no JSON object");
            answerLogin(false);
            return true;
        }
        loginCheck("/api/marhun/login/check" + ChannelHttp::fill("?userid={0}", {member(*obj, "userid")}));
    } else if (method == "jx_login_faild") {
        answerLogin(false);
    } else if (method == "jx_pay_success") {
        answerPay(true);
    } else if (method == "jx_pay_faild" || method == "jx_pay_cancel") {
        answerPay(false);
    } else if (method == "jx_switch_account") {
        restartGame();
    } else {
        return false;
    }
    return true;
}

// ---- Dastor edition ----

PlatformXqMgr* PlatformXqMgr::addToScene(engine::GameObject* go) {
    return go->AddComponent<PlatformXqMgr>();
}

void PlatformXqMgr::_Awake() {
    s_instance = engine::Ref<PlatformXqMgr>(this);
}

void PlatformXqMgr::login(std::function<void(bool)> loginCb) {
    startLogin(std::move(loginCb), "login");
}

void PlatformXqMgr::pay(const std::string& product_id, const std::string& product_name, int32_t rmb_money,
                        std::function<void(bool)> callback) {
    const RoleValues r = RoleValues::now();
    orderRequest("/api/dastor/order/getid", true,
                 ChannelHttp::fill("?roleid={0}&product_id={1}&serverid={2}&account={3}",
                                   {r.roleId, product_id, r.serverId, r.account}),
                 callback, [this, callback, product_id, product_name, rmb_money, r](const engine::JsonValue& reply) {
                     keepPayment(callback);
                     s_lastOrderId = member(reply, "orderid");
                     AndroidBridge::call("pay", money(rmb_money), s_lastOrderId, r.roleId, member(reply, "notify_uri"),
                                         product_name, product_id, r.roleName);
                 });
}

void PlatformXqMgr::pay_complete(int32_t /*chargeid*/, const std::string& /*goodname*/, int32_t price) {
    AndroidBridge::call("pay_complete", money(price), s_lastOrderId);
}

bool PlatformXqMgr::exitgame_hook() {
    AndroidBridge::call("exitGame");
    return true;
}

void PlatformXqMgr::entrygame(bool isFirst) {
    const RoleValues r = RoleValues::now();
    engine::JsonValue info = engine::JsonValue::object();
    info.set("gameService", engine::JsonValue(r.serverId));
    info.set("userId", engine::JsonValue(r.roleId));
    info.set("roleName", engine::JsonValue(r.roleName));
    info.set("vipLevel", engine::JsonValue(r.vip));
    AndroidBridge::call("setUserInfo", engine::toJsonText(info));
    AndroidBridge::call("xq_logingame", r.roleId, r.level, r.serverId, isFirst);
}

void PlatformXqMgr::showCS() {
    AndroidBridge::call("showCS");
}

void PlatformXqMgr::showUC() {
    showUserCenter();
}

void PlatformXqMgr::logout() {
    AndroidBridge::call("logout");
}

void PlatformXqMgr::showUserCenter() {
    AndroidBridge::call("showUserCenter");
}

bool PlatformXqMgr::onNativeMessage(const std::string& method, const std::string& payload) {
    if (method == "dastorLoginCb") {
        auto obj = payloadObject(payload);
        const std::string op = obj ? member(*obj, "op") : std::string();
        if (op == "onSuccess") {
            authcode = member(*obj, "auth_code");
            loginCheck(
                "/api/dastor/login/check" + ChannelHttp::fill("?authcode={0}", {authcode}),
                [](const engine::JsonValue& reply) { AndroidBridge::call("set_token", member(reply, "token")); });
        } else if (op == "onLogout") {
            if (loginPending()) {
                answerLogin(false);
            } else {
                restartGame();
            }
        } else if (op == "onFailed" || op == "onCancel") {
            answerLogin(false);
        } else if (op == "onSwitchAccount") {
            restartGame();
        }
    } else if (method == "dastorPayCb") {
        auto obj = payloadObject(payload);
        const std::string op = obj ? member(*obj, "op") : std::string();
        if (op == "onSuccess") {
            answerPay(true);
        } else if (op == "onFailed" || op == "onCancel") {
            answerPay(false);
        }
    } else if (method == "dastorExitCb") {
        quitGame();
    } else {
        return false;
    }
    return true;
}

} // namespace kt
