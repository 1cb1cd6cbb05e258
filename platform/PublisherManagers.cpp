#include "platform/PublisherManagers.h"

#include "core/PlayerIds.h"
#include "core/config/AppConfig.h"
#include "core/config/ConfigFileParser.h"
#include "core/log/LoggerHelper.h"
#include "core/util/TimeUtils.h"
#include "defs/AttrKeyDefine.h"
#include "engine/GameObject.h"
#include "platform/AndroidBridge.h"
#include "platform/PlatformServices.h"
#include "platform/PlatformSupport.h"

#include <algorithm>
#include <fmt/format.h>

namespace kt {

namespace {

using platform_detail::setting;
using platform_detail::restartGame;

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
    const RoleId role = PlayerIds::role();
    r.hasRoleId = role.known();
    r.roleId = role.text();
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
    sendLoginCheck(setting(AppConfig::CONFIG_OF_ACCOUNT_SERVER) + pathAndQuery, std::move(onOk));
}

void ChannelMgrBase::sendLoginCheck(const std::string& url, std::function<void(const engine::JsonValue&)> onOk) {
    ChannelHttp::get(url, REQUEST_WAIT_SECONDS,
                     engine::whileAlive(this,
                                        [this, onOk](const std::string& body) {
                                            auto granted = readLoginCheck(body);
                                            if (!granted) {
                                                LoggerHelper::Info("channel login check refused");
                                                answerLogin(false);
                                                return;
                                            }
                                            account = granted->account;
                                            login_sign = granted->login_sign;
                                            logintime = granted->logintime;
                                            if (onOk) {
                                                onOk(granted->reply);
                                            }
                                            answerLogin(true);
                                        }),
                     engine::whileAlive(this, [this](const std::string&) { answerLogin(false); }));
}

std::optional<ChannelMgrBase::LoginCheck> ChannelMgrBase::readLoginCheck(const std::string& body) {
    auto reply = ChannelHttp::parseObject(body);
    if (!reply || !ChannelHttp::isOk(*reply)) {
        return std::nullopt;
    }
    auto kept = ChannelHttp::texts(*reply, {"account", "login_sign", "logintime"});
    if (!kept) {
        return std::nullopt;
    }
    return LoginCheck{std::move((*kept)[0]), std::move((*kept)[1]), std::move((*kept)[2]), std::move(*reply)};
}

std::optional<engine::JsonValue> ChannelMgrBase::readOrder(const std::string& body) {
    auto reply = ChannelHttp::parseObject(body);
    if (!reply || !ChannelHttp::isOk(*reply) || !ChannelHttp::text(*reply, "orderid")) {
        return std::nullopt;
    }
    return reply;
}

std::string ChannelMgrBase::orderQuery(const RoleValues& r, const std::string& serverId, const std::string& productId) {
    return ChannelHttp::fill("?roleid={0}&product_id={1}&serverid={2}&account={3}",
                             {r.roleId, productId, serverId, r.account});
}

void ChannelMgrBase::orderThenPay(const std::string& path, bool suffix, const std::string& query,
                                  const std::string& productId, std::function<void(bool)> callback,
                                  std::function<void(const engine::JsonValue&)> pay) {
    const std::string url =
        setting(AppConfig::CONFIG_OF_CHARGE_SERVER) + path + (suffix ? chargeSuffix() : std::string()) + query;
    auto refuse = [callback] {
        if (callback) {
            callback(false);
        }
    };
    ChannelHttp::get(url, REQUEST_WAIT_SECONDS,
                     engine::whileAlive(this,
                                        [this, refuse, callback, productId, pay](const std::string& body) {
                                            auto reply = readOrder(body);
                                            if (!reply) {
                                                refuse();
                                                return;
                                            }
                                            m_paycb.replace(callback, "channel payment", false);
                                            lastOrderId = member(*reply, "orderid");
                                            lastChargeId = productId;
                                            pay(*reply);
                                        }),
                     [refuse](const std::string&) { refuse(); });
}

void ChannelMgrBase::reportCharge(const char* call, int32_t chargeid, const std::string& goodname,
                                  int32_t price) const {
    const std::string orderId = lastChargeId == std::to_string(chargeid)
                                    ? lastOrderId
                                    : std::to_string(TimeUtils::GetTime()) + std::to_string(chargeid);
    AndroidBridge::call(call, orderId, goodname, std::to_string(price));
}

bool PublisherChannelMgr::onEditionMessage(const EditionMessages& names, const std::string& method,
                                           const std::string& payload,
                                           const std::function<std::string(const engine::JsonValue&)>& checkOf) {
    auto is = [&method](const char* name) { return name && method == name; };
    if (is(names.loginSuccess)) {
        auto obj = payloadObject(payload);
        if (!obj) {
            LoggerHelper::ErrorF("{}: the payload is no JSON object", method);
            answerLogin(false);
        } else {
            loginCheck(checkOf(*obj));
        }
    } else if (is(names.loginFailed)) {
        answerLogin(false);
    } else if (is(names.paySuccess)) {
        if (answerPay(true) && names.hideOverlayOnPay) {
            PlatformHooks::call("loading overlay", &PlatformServices::hideLoading, ChannelLoadingType::CONNECT_SERVER);
        }
    } else if (is(names.payFailed) || is(names.payCancel)) {
        answerPay(false);
    } else if (is(names.switchAccount)) {
        restartGame();
    } else if (is(names.exit)) {
        quitGame();
    } else {
        return false;
    }
    return true;
}

namespace {

// Role reports: the first edition sends eight values, the second nine, the account first.
void zenraRole(const char* call, const RoleValues& r, int32_t level) {
    AndroidBridge::call(call, r.roleId, r.roleName, std::to_string(level), r.strippedServerId, r.serverName, r.gold,
                        r.vip, r.guild.value_or(""));
}

std::string guildOrNone(const RoleValues& r) {
    return r.guild ? *r.guild : std::string("无");
}

void zenraBtRole(const char* call, const RoleValues& r, int32_t level) {
    AndroidBridge::call(call, r.account, r.roleId, r.roleName, std::to_string(level), r.strippedServerId, r.serverName,
                        r.gold, r.vip, guildOrNone(r));
}

int32_t intOf(const engine::JsonValue& reply, std::string_view key) {
    const engine::JsonValue* v = reply.get(key);
    if (v && v->isNumber()) {
        return static_cast<int32_t>(v->asInt());
    }
    return v && v->isString() ? static_cast<int32_t>(std::strtol(v->asString().c_str(), nullptr, 10)) : 0;
}

} // namespace

// ---- first Zenra edition ----

void PlatformZenraMgr::login(std::function<void(bool)> loginCb) {
    LoggerHelper::Debug("start login");
    startLogin(std::move(loginCb), "zenra_login");
}

void PlatformZenraMgr::pay(const std::string& product_id, const std::string& product_name, int32_t /*rmb_money*/,
                           std::function<void(bool)> callback) {
    const RoleValues r = RoleValues::now();
    orderThenPay("/api/zenra/order/getid", true, orderQuery(r, r.strippedServerId, product_id), product_id,
                 std::move(callback), [this, product_id, product_name, r](const engine::JsonValue& reply) {
                     AndroidBridge::call("zenra_pay", product_id, product_name, lastOrderId, member(reply, "price"),
                                         r.roleId, r.roleName, std::to_string(r.level), r.strippedServerId,
                                         r.serverName, member(reply, "istest"));
                 });
}

void PlatformZenraMgr::pay_complete(int32_t chargeid, const std::string& goodname, int32_t price) {
    reportCharge("zenra_paysuccess", chargeid, goodname, price);
}

bool PlatformZenraMgr::exitgame_hook() {
    AndroidBridge::call("zenra_exitgame");
    return true;
}

void PlatformZenraMgr::entrygame(bool isFirst) {
    const RoleValues r = RoleValues::now();
    zenraRole(isFirst ? "zenra_createrole" : "zenra_enterserver", r, r.level);
}

void PlatformZenraMgr::levelup(int32_t newLevel) {
    zenraRole("zenra_levelup", RoleValues::now(), newLevel);
}

bool PlatformZenraMgr::onNativeMessage(const std::string& method, const std::string& payload) {
    static const EditionMessages names{
        "zenra_login_success", "zenra_login_faild",    "zenra_pay_success", "zenra_pay_faild",
        "zenra_pay_cancel",    "zenra_switch_account", "zenra_exit",        true};
    return onEditionMessage(names, method, payload, &PlatformZenraMgr::loginCheckOf);
}

std::string PlatformZenraMgr::loginCheckOf(const engine::JsonValue& login) {
    return "/api/zenra/login/check" + ChannelHttp::fill("?uid={0}&token={1}&time={2}&sessid={3}",
                                                        {member(login, "uid"), member(login, "token"),
                                                         member(login, "time"), member(login, "sessid")});
}

// ---- second Zenra edition ----

void PlatformZenraBTMgr::login(std::function<void(bool)> loginCb) {
    LoggerHelper::Debug("start login");
    startLogin(std::move(loginCb), "zenra_login");
}

void PlatformZenraBTMgr::switchAccount() {
    AndroidBridge::call("zenra_switchaccount");
}

void PlatformZenraBTMgr::pay(const std::string& product_id, const std::string& product_name, int32_t /*rmb_money*/,
                             std::function<void(bool)> callback) {
    const RoleValues r = RoleValues::now();
    orderThenPay("/api/zenra/btorder/getid", false, orderQuery(r, r.strippedServerId, product_id), product_id,
                 std::move(callback), [this, product_id, product_name, r](const engine::JsonValue& reply) {
                     AndroidBridge::call("zenra_pay", product_id, product_name, lastOrderId, intOf(reply, "price"),
                                         r.roleId, r.roleName, r.level, r.strippedServerId, r.serverName, r.account,
                                         "vip" + r.vip, guildOrNone(r));
                 });
}

void PlatformZenraBTMgr::pay_complete(int32_t chargeid, const std::string& goodname, int32_t price) {
    reportCharge("zenra_paysuccess", chargeid, goodname, price);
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
    static const EditionMessages names{"zenrabt_login_success", "zenrabt_login_faild", "zenrabt_pay_success",
                                       "zenrabt_pay_faild",     "zenrabt_pay_cancel",  "zenrabt_switch_account",
                                       "zenrabt_exit"};
    return onEditionMessage(names, method, payload, &PlatformZenraBTMgr::loginCheckOf);
}

std::string PlatformZenraBTMgr::loginCheckOf(const engine::JsonValue& login) {
    return "/api/zenra/btlogin/check" +
           ChannelHttp::fill("?uid={0}&sessid={1}", {member(login, "userid"), member(login, "sessionid")});
}

// ---- Tovik edition ----

void PlatformTovikMgr::login(std::function<void(bool)> loginCb) {
    startLogin(std::move(loginCb), "jx_login");
}

void PlatformTovikMgr::pay(const std::string& product_id, const std::string& product_name, int32_t /*rmb_money*/,
                           std::function<void(bool)> callback) {
    const RoleValues r = RoleValues::now();
    orderThenPay("/api/marhun/order/getid", true, orderQuery(r, r.serverId, product_id), product_id,
                 std::move(callback), [this, product_name, r](const engine::JsonValue& reply) {
                     AndroidBridge::call("jx_pay", product_name, lastOrderId, member(reply, "price"), r.roleId,
                                         r.serverId);
                 });
}

void PlatformTovikMgr::pay_complete(int32_t chargeid, const std::string& goodname, int32_t price) {
    reportCharge("jx_pay_success", chargeid, goodname, price);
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
    static const EditionMessages names{"jx_login_success", "jx_login_faild",    "jx_pay_success", "jx_pay_faild",
                                       "jx_pay_cancel",    "jx_switch_account", nullptr};
    return onEditionMessage(names, method, payload, &PlatformTovikMgr::loginCheckOf);
}

std::string PlatformTovikMgr::loginCheckOf(const engine::JsonValue& login) {
    return "/api/marhun/login/check" + ChannelHttp::fill("?userid={0}", {member(login, "userid")});
}

// ---- Dastor edition ----

void PlatformXqMgr::login(std::function<void(bool)> loginCb) {
    startLogin(std::move(loginCb), "login");
}

void PlatformXqMgr::pay(const std::string& product_id, const std::string& product_name, int32_t rmb_money,
                        std::function<void(bool)> callback) {
    const RoleValues r = RoleValues::now();
    orderThenPay("/api/dastor/order/getid", true, orderQuery(r, r.serverId, product_id), product_id,
                 std::move(callback), [product_id, product_name, rmb_money, r](const engine::JsonValue& reply) {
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

std::string PlatformXqMgr::loginCheckOf(const engine::JsonValue& login) {
    return "/api/dastor/login/check" + ChannelHttp::fill("?authcode={0}", {member(login, "auth_code")});
}

bool PlatformXqMgr::onNativeMessage(const std::string& method, const std::string& payload) {
    if (method == "dastorLoginCb") {
        auto obj = payloadObject(payload);
        const std::string op = obj ? member(*obj, "op") : std::string();
        if (op == "onSuccess") {
            authcode = member(*obj, "auth_code");
            loginCheck(loginCheckOf(*obj), [](const engine::JsonValue& reply) {
                AndroidBridge::call("set_token", member(reply, "token"));
            });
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
