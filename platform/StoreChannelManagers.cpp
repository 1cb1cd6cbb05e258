/*
 * Runs login and payment for two store editions by passing requests to the native SDK and taking
 * its answers in onNativeMessage(). In the YYB edition the SDK's login keys are read afresh before
 * a login check or a charge. A charge then goes from pay() through confirm() to a result report,
 * whose end answers the buyer's callback. Charge reports that get no readable answer are stored in
 * the player settings and sent again from joinGameHook(). The Oblin edition leaves its order and
 * login requests to shared helpers and adds a timed token refresh.
 */
#include "platform/StoreChannelManagers.h"

#include "core/Global.h"
#include "core/config/AppConfig.h"
#include "core/config/ConfigFileParser.h"
#include "core/log/LoggerHelper.h"
#include "core/util/KeepSettings.h"
#include "core/util/TimeUtils.h"
#include "defs/AttrKeyDefine.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/PlayerPrefs.h"
#include "net/HostUtil.h"
#include "platform/AndroidBridge.h"
#include "platform/PlatformManager.h"
#include "platform/PlatformServices.h"
#include "platform/PlatformSupport.h"

namespace kt {

namespace {

using platform_detail::restartGame;
using platform_detail::setting;

std::string message(const char* key) {
    return ConfigFileParser::Instance().getValue(AppConfig::SECTION_MESSAGE, key);
}

std::string now() {
    return std::to_string(TimeUtils::GetTime());
}

// Takes the key of a configured message, not the text itself.
void tip(const char* messageKey) {
    PlatformHooks::call("floating tips", &PlatformServices::showSystemTips, message(messageKey));
}

// Replaces the first "{0}" and leaves any later one: "Pay {0}" with "6" gives "Pay 6". A text
// without the mark comes back unchanged, so a translation that lacks it still shows.
std::string replaceFirstArg(std::string text, const std::string& value) {
    if (size_t at = text.find("{0}"); at != std::string::npos) {
        text.replace(at, 3, value);
    }
    return text;
}

} // namespace

// ---- YYB store edition ----

std::optional<PlatformYYBMgr::LoginInfo> PlatformYYBMgr::parseLoginInfo(const std::string& text) {
    // Empty text means that the SDK had no login to give. That is an ordinary case, so unlike
    // broken text it is not logged.
    if (text.empty()) {
        return std::nullopt;
    }
    auto obj = ChannelHttp::parseObject(text);
    if (!obj) {
        LoggerHelper::Error("store login info is no JSON object");
        return std::nullopt;
    }
    auto v = ChannelHttp::texts(*obj, {"openid", "openkey", "paytoken", "nickname", "platform", "pf", "pfkey"});
    if (!v) {
        LoggerHelper::Error("store login info lacks a key");
        return std::nullopt;
    }
    // The fields are filled by position, so the key list above must stay in the order of the
    // LoginInfo members.
    return LoginInfo{(*v)[0], (*v)[1], (*v)[2], (*v)[3], (*v)[4], (*v)[5], (*v)[6]};
}

// Copies the SDK's current login into the members that the requests are built from. They change
// together and only after the whole answer has been read; on failure the earlier values stay, so
// callers must act on the result.
bool PlatformYYBMgr::readLoginInfo() {
    auto info = AndroidBridge::tryCall("getLoginInfo");
    auto read = parseLoginInfo(info ? nativeString(*info) : std::string());
    if (!read) {
        return false;
    }
    m_openid = std::move(read->openid);
    m_openkey = std::move(read->openkey);
    m_paykey = std::move(read->paytoken);
    m_nickname = std::move(read->nickname);
    m_platfrom = std::move(read->platform);
    m_pf = std::move(read->pf);
    m_pfkey = std::move(read->pfkey);
    return true;
}

// Gives the sign and the login time when the reply is ok and holds both. A refusal, broken JSON
// and a missing field look the same to the caller, which retries in each case.
std::optional<std::pair<std::string, std::string>> PlatformYYBMgr::readSignAndTime(const std::string& body) {
    auto reply = ChannelHttp::parseObject(body);
    if (!reply || !ChannelHttp::isOk(*reply)) {
        return std::nullopt;
    }
    auto sign = ChannelHttp::text(*reply, "login_sign");
    auto time = ChannelHttp::text(*reply, "logintime");
    if (!sign || !time) {
        return std::nullopt;
    }
    return std::make_pair(std::move(*sign), std::move(*time));
}

PlatformYYBMgr::OrderAnswer PlatformYYBMgr::readOrderAnswer(const std::string& body) {
    OrderAnswer answer;
    auto reply = ChannelHttp::parseObject(body);
    if (!reply) {
        return answer;
    }
    answer.result = ChannelHttp::text(*reply, "result").value_or("");
    // An unreadable body leaves the result as it was built and a refusal keeps the server's word,
    // such as "process", which pay() uses to choose its message. Order number and money are read
    // for "ok" alone.
    if (answer.result != "ok") {
        return answer;
    }
    answer.orderId = ChannelHttp::text(*reply, "orderid").value_or("");
    const engine::JsonValue* money = reply->get("money");
    // The amount may come as a number or as text: 60 and "60" both give 60. The value matters
    // beyond display, since confirm() takes 0 to mean that the store balance covers the charge.
    if (money && money->isNumber()) {
        answer.money = static_cast<int32_t>(money->asInt());
    } else if (money && money->isString()) {
        answer.money = static_cast<int32_t>(std::strtol(money->asString().c_str(), nullptr, 10));
    }
    return answer;
}

// Sorts the answer by what the sender must do next. Unreadable is the one outcome worth another
// try; the other three are real answers. For example, result "error" with code "1" is
// LoginExpired, while "error" with another code is Refused.
PlatformYYBMgr::ReportAnswer PlatformYYBMgr::readReportAnswer(const std::string& body) {
    auto reply = ChannelHttp::parseObject(body);
    if (!reply) {
        return ReportAnswer::Unreadable;
    }
    const std::string result = ChannelHttp::text(*reply, "result").value_or("");
    if (result == "ok") {
        return ReportAnswer::Taken;
    }
    if (result == "error" && ChannelHttp::text(*reply, "code").value_or("") == "1") {
        return ReportAnswer::LoginExpired;
    }
    return ReportAnswer::Refused;
}

// Asking also refreshes the stored login keys, because the answer comes from reading them anew.
bool PlatformYYBMgr::isClientLogin() {
    return readLoginInfo();
}

void PlatformYYBMgr::startSdkLogin(std::function<void(bool)> loginCb, int32_t platform) {
    m_loginCb.replace(std::move(loginCb), "store login", false);
    // Raised before the native call so that the answer, which comes back through
    // onNativeMessage(), finds the login waiting.
    isWaitingCb = true;
    AndroidBridge::call("login", platform);
}

void PlatformYYBMgr::login_qq(std::function<void(bool)> loginCb) {
    startSdkLogin(std::move(loginCb), PLATFORM_QQ);
}

void PlatformYYBMgr::login_wx(std::function<void(bool)> loginCb) {
    startSdkLogin(std::move(loginCb), PLATFORM_WX);
}

// Logs in with the login the SDK already has, without opening its login screen. If there is none,
// the callback gets false at once.
void PlatformYYBMgr::login(std::function<void(bool)> loginCb) {
    m_loginCb.replace(std::move(loginCb), "store login", false);
    isWaitingCb = true;
    if (readLoginInfo()) {
        sendLoginCheck();
    } else {
        answerYybLogin(false);
    }
}

void PlatformYYBMgr::logout() {
    AndroidBridge::call("logout");
}

// The common end of the login paths. The callback is answered only while a login is waiting; after
// that it is dropped, so a second native message for the same login has no one left to reach.
void PlatformYYBMgr::answerYybLogin(bool ok) {
    if (isWaitingCb) {
        m_loginCb.answer(ok);
    }
    isWaitingCb = false;
    m_loginCb.drop();
}

void PlatformYYBMgr::sendLoginCheck() {
    using Check = Retry<std::pair<std::string, std::string>>;
    // Each try after the first goes to the host after the one it replaces, without a pause.
    auto base = std::make_shared<std::string>();
    // The policy counts all tries, hence the one added to the number of retries. The pauses are
    // zero, so no timer function is passed.
    Check::run(
        RetryPolicy{LOGIN_CHECK_TRIES + 1, 0.0f, 0.0f}, nullptr,
        [this, base](const Check::Try& attempt) {
            // The shared base string remembers the host of the previous try. It is empty on the
            // first try, which uses the configured host; later tries pass the previous one to
            // fetchUrl() to get the next. The time in the query is also taken anew for each try.
            const std::string configured = setting(AppConfig::CONFIG_OF_ACCOUNT_SERVER);
            *base = base->empty() ? configured : HostUtil::fetchUrl(configured, *base);
            const std::string url = *base + "/api/yyb/login/check" +
                                    ChannelHttp::fill("?openid={0}&openkey={1}&platform={2}&time={3}",
                                                      {m_openid, m_openkey, m_platfrom, now()});
            ChannelHttp::get(url, REQUEST_WAIT_SECONDS,
                             engine::whileAlive(this,
                                                [attempt](const std::string& body) {
                                                    if (auto granted = readSignAndTime(body)) {
                                                        attempt.done(std::move(*granted));
                                                    } else {
                                                        attempt.failed("the login check was not granted");
                                                    }
                                                }),
                             engine::whileAlive(this, [attempt](const std::string& error) { attempt.failed(error); }));
        },
        engine::whileAlive(this, [this](RetryEnd<std::pair<std::string, std::string>> end) {
            if (!end) {
                answerYybLogin(false);
                return;
            }
            // Both values are stored before the callback is answered, so that it can already read
            // them.
            login_sign = std::move(end.value->first);
            logintime = std::move(end.value->second);
            answerYybLogin(true);
        }));
}

void PlatformYYBMgr::reLoginDialog() {
    DialogArgs args;
    args.info = message(AppConfig::CONFIG_OF_YYB_RELOGIN);
    args.btnMidstr = message(AppConfig::VERSION_MSG_OK_BUTTON);
    args.showBtnType = DialogShowBtnType::ONE;
    // Confirming and closing both restart the game, so the player cannot go on with a login the
    // store no longer accepts.
    args.btnMidFunc = [](MessageResult) { restartGame(); };
    args.closeFunc = [](MessageResult) { restartGame(); };
    PlatformHooks::call("top dialog", &PlatformServices::showTopDialog, args);
}

void PlatformYYBMgr::pay(const std::string& chargeid, std::function<void(bool)> callback) {
    auto refuse = [callback] {
        if (callback) {
            callback(false);
        }
    };
    // One charge at a time: m_orderId and m_chargeCb have room for a single order. The new request
    // is refused and the open one is left untouched.
    if (isWaitingPayCb) {
        refuse();
        tip(AppConfig::CONFIG_OF_YYB_PROCESS_MSG);
        return;
    }
    // The order request carries the SDK's keys, so they are read again rather than taken from the
    // last login. Without them the buyer has to log in again.
    if (!readLoginInfo()) {
        refuse();
        reLoginDialog();
        return;
    }
    const std::string serverId =
        PlatformHooks::callOr("chosen server", &PlatformServices::serverId, std::nullopt).value_or("");
    const std::string url =
        setting(AppConfig::CONFIG_OF_CHARGE_SERVER) + "/api/yyb/order/get" +
        ChannelHttp::fill("?serverid={0}&openid={1}&roleid={2}&chargeid={3}&time={4}&openkey={5}&paykey={6}&pf={7}"
                          "&pfkey={8}&platform={9}",
                          {serverId, m_openid, std::to_string(playerRoleId()), chargeid, now(), m_openkey, m_paykey,
                           m_pf, m_pfkey, m_platfrom});
    ChannelHttp::get(url, REQUEST_WAIT_SECONDS,
                     engine::whileAlive(this,
                                        [this, callback, refuse](const std::string& body) {
                                            const OrderAnswer answer = readOrderAnswer(body);
                                            if (answer.result == "ok") {
                                                // The charge is open from here. The order, the
                                                // callback and the flag must be set before
                                                // confirm(), because confirm() may call the charge
                                                // off at once, and that report needs the order
                                                // number and, at its end, the callback.
                                                m_orderId = answer.orderId;
                                                m_chargeCb = callback;
                                                isWaitingPayCb = true;
                                                confirm(answer.money);
                                                return;
                                            }
                                            refuse();
                                            tip(answer.result == "process"
                                                    ? AppConfig::CONFIG_OF_YYB_PROCESS_MSG
                                                    : AppConfig::CONFIG_OF_YYB_GEN_ORDER_FIALD_MSG);
                                        }),
                     [refuse](const std::string&) {
                         // This handler does not use the manager, so it needs no whileAlive() and
                         // refuses the charge even if the manager is gone.
                         refuse();
                         tip(AppConfig::CONFIG_OF_YYB_GEN_ORDER_FIALD_MSG);
                     });
}

void PlatformYYBMgr::confirm(int32_t money) {
    DialogArgs args;
    args.btnLeftstr = message(AppConfig::VERSION_MSG_OK_BUTTON);
    args.btnRightstr = message(AppConfig::VERSION_MSG_CANCEL_BUTTON);
    // Cancelling and closing the dialog do not simply drop the charge: the order server is told
    // that the order was not paid, and the callback is answered when that report ends.
    auto cancel = engine::whileAlive(this, [this](MessageResult) { sendReport(false); });
    args.btnRightFunc = cancel;
    args.closeFunc = cancel;
    if (money != 0) {
        args.info = replaceFirstArg(message(AppConfig::CONFIG_OF_YYB_CHARGE_MSG), std::to_string(money));
        const std::string serverId =
            PlatformHooks::callOr("chosen server", &PlatformServices::serverId, std::nullopt).value_or("");
        // The server is the one chosen when the dialog opened. The result is not known here; it
        // arrives later as yyb_pay_success or yyb_pay_faild.
        args.btnLeftFunc = [serverId, money](MessageResult) {
            AndroidBridge::call("pay", serverId, std::to_string(money));
        };
    } else {
        // The store balance covers the charge; the order server checks the balance itself.
        args.info = message(AppConfig::CONFIG_OF_YYB_USE_BALANCE_MSG);
        args.btnLeftFunc = engine::whileAlive(this, [this](MessageResult) { sendReport(true); });
    }
    if (!PlatformHooks::callOr("top dialog", &PlatformServices::showTopDialog, false, args)) {
        // Another top dialog holds the screen: nothing was paid, so the charge is called off.
        LoggerHelper::Warning("store charge: the confirmation could not open; the charge is called off");
        sendReport(false);
    }
}

void PlatformYYBMgr::sendReport(bool success) {
    startReport(m_orderId, success, true);
}

// Sends the outcome of one order to the charge server until an answer can be read or the tries run
// out. forCharge tells the two uses apart: true for the charge the buyer is waiting on, false for
// a stored report from an earlier start. A stored report never calls answerCharge(), so it cannot
// end a charge that happens to be open at the same time.
void PlatformYYBMgr::startReport(const std::string& orderId, bool success, bool forCharge) {
    using Report = Retry<ReportAnswer>;
    Report::run(
        reportRetry,
        [this](float seconds, std::function<void()> next) {
            ChannelHttp::after(seconds, engine::whileAlive(this, std::move(next)));
        },
        [this, orderId, success](const Report::Try& attempt) {
            // The address is built inside the try, so each one carries the current time and the
            // current keys. The order and the outcome are captured copies and stay the same: a
            // paid order goes out with op 1 on all tries, a cancelled one with op 0.
            const std::string url =
                setting(AppConfig::CONFIG_OF_CHARGE_SERVER) + "/api/yyb/order/update" +
                ChannelHttp::fill(
                    "?orderid={0}&openid={1}&openkey={2}&time={3}&op={4}&paykey={5}&pf={6}&pfkey={7}"
                    "&platform={8}",
                    {orderId, m_openid, m_openkey, now(), success ? "1" : "0", m_paykey, m_pf, m_pfkey, m_platfrom});
            ChannelHttp::get(url, REQUEST_WAIT_SECONDS,
                             engine::whileAlive(this,
                                                [attempt](const std::string& body) {
                                                    const ReportAnswer answer = readReportAnswer(body);
                                                    // Only an unreadable body counts as a failed try. A
                                                    // refusal is an answer, and sending the same report
                                                    // again would not be a response to it.
                                                    if (answer == ReportAnswer::Unreadable) {
                                                        attempt.failed("an unreadable answer");
                                                        return;
                                                    }
                                                    attempt.done(answer);
                                                }),
                             engine::whileAlive(this, [attempt](const std::string& error) { attempt.failed(error); }));
        },
        engine::whileAlive(this, [this, orderId, success, forCharge](RetryEnd<ReportAnswer> end) {
            if (!end) {
                if (!forCharge) {
                    // Still kept: the next start of play sends it again.
                    LoggerHelper::InfoF("store charge: the kept result report of order {} went unanswered {} times "
                                        "({}); it stays for the next start of play",
                                        orderId, end.tries, end.failure);
                    return;
                }
                // The store may have taken the money: the report is kept for the next start of play,
                // and the buyer hears now that the result is pending (not that the charge failed).
                LoggerHelper::ErrorF("store charge: the result report of order {} went unanswered {} times ({}); it "
                                     "goes out again at the next start of play",
                                     orderId, end.tries, end.failure);
                // A report without an order number is not kept. A cancelled outcome is kept like a
                // paid one, since the server has not heard of either.
                if (!orderId.empty()) {
                    keepReport(KeptReport{orderId, m_openid, success});
                }
                // The check covers the message as well: without it the notice of a pending result
                // would also appear when no charge is waiting.
                if (isWaitingPayCb) {
                    answerCharge(false);
                    tip(AppConfig::CONFIG_OF_YYB_RESULT_PENDING_MSG);
                }
                return;
            }
            if (!forCharge) {
                if (*end.value == ReportAnswer::LoginExpired) {
                    // The order service did not take it: it waits for a start with a fresh login.
                    LoggerHelper::InfoF("store charge: the kept result report of order {} needs a fresh login; it "
                                        "stays for the next start of play",
                                        orderId);
                    return;
                }
                LoggerHelper::InfoF("store charge: the kept result report of order {} was answered", orderId);
                // Taken and Refused both end a stored report, since either way the server has
                // given its answer.
                dropKeptReport(orderId);
                return;
            }
            if (*end.value == ReportAnswer::Taken) {
                // The order service took the report: the charge went through only when the report
                // said so.
                answerCharge(success);
                return;
            }
            // A readable answer other than Taken means no charge, whatever the report said. An
            // expired login also has to be renewed before the buyer can try again.
            answerCharge(false);
            if (*end.value == ReportAnswer::LoginExpired) {
                reLoginDialog();
            }
        }));
}

// Reads the stored list, which looks like [{"orderid":"A17","openid":"u1","op":true}]. A broken
// entry is skipped so that it does not cost the others. keepReport() writes back what this returns
// plus its own entry, so skipped entries are gone after the next write.
std::vector<PlatformYYBMgr::KeptReport> PlatformYYBMgr::keptReports() {
    std::vector<KeptReport> out;
    if (!engine::PlayerPrefs::HasKey(KEPT_REPORTS_KEY)) {
        return out;
    }
    auto doc = engine::parseJson(engine::PlayerPrefs::GetString(KEPT_REPORTS_KEY));
    if (!doc || !doc->isArray()) {
        LoggerHelper::Error("store charge: the kept result reports are unreadable");
        return out;
    }
    for (const engine::JsonValue& item : doc->items()) {
        // The type is tested before a field is read, so an array item that is no object falls into
        // the unreadable case below.
        const auto fields = item.isObject() ? ChannelHttp::texts(item, {"orderid", "openid"}) : std::nullopt;
        const engine::JsonValue* op = item.isObject() ? item.get("op") : nullptr;
        if (!fields || !op || !op->isBool()) {
            LoggerHelper::Error("store charge: a kept result report is unreadable; it is left out");
            continue;
        }
        out.push_back(KeptReport{(*fields)[0], (*fields)[1], op->asBool()});
    }
    return out;
}

namespace {

void storeKeptReports(const std::vector<PlatformYYBMgr::KeptReport>& reports) {
    if (reports.empty()) {
        // An empty list removes the key instead of storing "[]", so keptReports() can stop at its
        // first test.
        engine::PlayerPrefs::DeleteKey(PlatformYYBMgr::KEPT_REPORTS_KEY);
    } else {
        // The order and the store user only: the keys the report is sent with are the SDK's of the
        // start that sends it.
        engine::JsonValue list = engine::JsonValue::array();
        for (const auto& r : reports) {
            engine::JsonValue item = engine::JsonValue::object();
            item.set("orderid", engine::JsonValue(r.orderId));
            item.set("openid", engine::JsonValue(r.openid));
            item.set("op", engine::JsonValue(r.success));
            list.push(std::move(item));
        }
        engine::PlayerPrefs::SetString(PlatformYYBMgr::KEPT_REPORTS_KEY, engine::toJsonText(list));
    }
    // Runs after both branches, so that a removal is written out just like an addition; otherwise
    // a settled report could come back at the next start.
    keepSettingsNow("the kept store result reports");
}

} // namespace

void PlatformYYBMgr::keepReport(const KeptReport& report) {
    std::vector<KeptReport> all = keptReports();
    // Keeps at most one entry per order. If A17 is stored as unpaid and is now reported as paid,
    // the old entry goes and the new outcome stands at the end.
    std::erase_if(all, [&](const KeptReport& r) { return r.orderId == report.orderId; });
    all.push_back(report);
    storeKeptReports(all);
}

void PlatformYYBMgr::dropKeptReport(const std::string& orderId) {
    std::vector<KeptReport> all = keptReports();
    // The settings are written only if an entry was really removed.
    if (std::erase_if(all, [&](const KeptReport& r) { return r.orderId == orderId; }) > 0) {
        storeKeptReports(all);
    }
}

void PlatformYYBMgr::answerCharge(bool ok) {
    if (!isWaitingPayCb) {
        return;
    }
    // The callback is moved out and the charge closed before the call, so the callback may start a
    // new charge without being refused as busy or having its state wiped afterwards. When no
    // charge is open, as with a second report for the same order, the call does nothing.
    auto cb = std::move(m_chargeCb);
    m_chargeCb = nullptr;
    isWaitingPayCb = false;
    if (cb) {
        cb(ok);
    }
}

// Sends the stored reports and asks for an order refresh when play begins. The login is read first
// because the comparison below needs the current m_openid and the requests need fresh keys.
void PlatformYYBMgr::joinGameHook() {
    if (PlatformManager::Instance().curPlatform().channelType != PlatformChannelType::Android_Dastor_YYB ||
        !readLoginInfo()) {
        return;
    }
    // A report is sent with the keys of the store user it was made for; another user's waits.
    for (const KeptReport& kept : keptReports()) {
        // The loop runs over a copy of the stored list, so a report that is settled and removed
        // meanwhile does not disturb it.
        if (kept.openid == m_openid) {
            startReport(kept.orderId, kept.success, false);
        }
    }
    sendRefresh();
}

void PlatformYYBMgr::sendRefresh() {
    using Refresh = Retry<>;
    Refresh::run(
        RetryPolicy{REFRESH_TRIES + 1, 0.0f, 0.0f}, nullptr,
        [this](const Refresh::Try& attempt) {
            const std::string serverId =
                PlatformHooks::callOr("chosen server", &PlatformServices::serverId, std::nullopt).value_or("");
            const std::string url =
                setting(AppConfig::CONFIG_OF_CHARGE_SERVER) + "/api/yyb/order/refresh" +
                ChannelHttp::fill("?serverid={0}&openid={1}&roleid={2}&time={3}&openkey={4}&paykey={5}&pf={6}"
                                  "&pfkey={7}&platform={8}",
                                  {serverId, m_openid, std::to_string(playerRoleId()), now(), m_openkey, m_paykey, m_pf,
                                   m_pfkey, m_platfrom});
            ChannelHttp::get(url, REQUEST_WAIT_SECONDS,
                             engine::whileAlive(this,
                                                [attempt](const std::string& body) {
                                                    // This answer is compared as plain text and must be
                                                    // exactly "ok"; unlike the other replies it is not
                                                    // JSON.
                                                    if (body == "ok") {
                                                        attempt.done();
                                                    } else {
                                                        attempt.failed("the answer is not ok");
                                                    }
                                                }),
                             engine::whileAlive(this, [attempt](const std::string& error) { attempt.failed(error); }));
        },
        [](const RetryEnd<>& end) {
            if (!end) {
                // Nothing waits on the refresh: the order service settles the orders it names by itself.
                LoggerHelper::InfoF("store charge: the order refresh was not confirmed after {} tries ({})", end.tries,
                                    end.failure);
            }
        });
}

// Handles the native messages of this edition and returns false for a name it does not know, so
// that the caller can tell it was not handled.
bool PlatformYYBMgr::onNativeMessage(const std::string& method, const std::string& payload) {
    if (method == "yyb_login_success") {
        // The SDK's success is just the first half. The keys are read and the account server must
        // confirm them before the login callback hears true.
        if (readLoginInfo()) {
            sendLoginCheck();
        } else {
            answerYybLogin(false);
        }
    } else if (method == "yyb_login_faild") {
        // A failure that nobody asked for during play means that the running login has gone, so
        // the player is sent to log in again. The test must come before answerYybLogin(), which
        // clears isWaitingCb.
        if (!isWaitingCb && Global::gameState == GameState::GAMING) {
            reLoginDialog();
        }
        answerYybLogin(false);
    } else if (method == "yyb_logout") {
        restartGame();
    } else if (method == "yyb_pay_success") {
        // The payload "0" stands for a paid charge; another value is reported as unpaid. A paid
        // message is passed on only while a charge is open.
        if (payload != "0") {
            sendReport(false);
        } else if (isWaitingPayCb) {
            sendReport(true);
        }
    } else if (method == "yyb_pay_faild") {
        sendReport(false);
    } else if (method == "yyb_nickname") {
        m_nickname = payload;
        PlatformHooks::call("login window", &PlatformServices::updateNickname, payload);
    } else {
        return false;
    }
    return true;
}

// ---- Oblin edition ----

void PlatformOblinMgr::Update() {
    // A login time of 0 means that nobody is logged in, and the flag means that a refresh is
    // already on its way. Without the flag, each update after the limit would ask again.
    if (m_lastLogintime == 0 || m_isRefreshToken) {
        return;
    }
    // The comparison is strict: after a login at 1000, the refresh is asked for once the clock is
    // past 1000 plus the lifetime, not when it reaches it.
    if (TimeUtils::GetTime() - m_lastLogintime > TOKEN_LIFETIME_SECONDS) {
        refreshToken();
        m_isRefreshToken = true;
    }
}

void PlatformOblinMgr::login(std::function<void(bool)> loginCb) {
    startLogin(std::move(loginCb), "login");
}

void PlatformOblinMgr::logout() {
    AndroidBridge::call("logout");
}

void PlatformOblinMgr::refreshToken() {
    AndroidBridge::call("refreshtoken");
}

// Asks first, then merely logs out. The rest follows from the SDK's logout message, which restarts
// the game when no login is pending.
void PlatformOblinMgr::switchAccount() {
    DialogArgs args;
    args.info = channelText("Account_Switch_tips2_str");
    args.btnLeftFunc = engine::whileAlive(this, [this](MessageResult) { logout(); });
    PlatformHooks::call("common dialog", &PlatformServices::showCommonDialog, args);
}

void PlatformOblinMgr::ClickAccount() {
    DialogArgs args;
    args.info = channelText("Common_notice_text_0007");
    args.btnLeftstr = channelText("DIALOG_RETURN_LOGIN");
    args.btnRightstr = channelText("Account_Switch_Account_Btn_Str");
    args.btnLeftFunc = [](MessageResult) {
        PlatformHooks::call("restart prompt", &PlatformServices::showRestartGameTips);
    };
    args.btnRightFunc = [](MessageResult) {
        // The manager is looked up when the button is pressed rather than captured, and the press
        // does nothing if there is none by then.
        if (PlatformOblinMgr* mgr = Instance()) {
            mgr->switchAccount();
        }
    };
    PlatformHooks::call("common dialog", &PlatformServices::showCommonDialog, args);
}

// Asks the game's server for an order and hands the SDK its number and notify address together
// with the store product. The order is made for chargeid, whereas product_id is used in the SDK
// call alone. The outcome arrives as oblinPayCB.
void PlatformOblinMgr::pay(const std::string& product_id, const std::string& chargeid,
                           std::function<void(bool)> callback) {
    const RoleValues r = RoleValues::now();
    orderThenPay("/api/oblin/order/getid", false,
                 ChannelHttp::fill("?roleid={0}&chargeid={1}&serverid={2}&account={3}",
                                   {r.roleId, chargeid, r.serverId, r.account}),
                 chargeid, std::move(callback), [product_id](const engine::JsonValue& reply) {
                     AndroidBridge::call("pay", ChannelHttp::text(reply, "orderid").value_or(""), product_id,
                                         ChannelHttp::text(reply, "notify_uri").value_or(""), std::string());
                 });
}

// Missing fields become empty text and an unreadable payload leaves the answer as it was built, so
// the pay and refresh branches need no error path: what is not "success" counts as failure.
PlatformOblinMgr::SdkAnswer PlatformOblinMgr::readSdkAnswer(const std::string& payload) {
    SdkAnswer answer;
    auto obj = ChannelHttp::parseObject(payload);
    if (!obj) {
        return answer;
    }
    answer.result = ChannelHttp::text(*obj, "result").value_or("");
    answer.token = ChannelHttp::text(*obj, "token").value_or("");
    answer.id = ChannelHttp::text(*obj, "id").value_or("");
    return answer;
}

// Gives the path and query without a host. The SDK's user id goes out as userId and its token as
// access_token.
std::string PlatformOblinMgr::loginCheckOf(const std::string& id, const std::string& token) {
    return "/api/oblin/login/check" + ChannelHttp::fill("?userId={0}&access_token={1}", {id, token});
}

bool PlatformOblinMgr::onNativeMessage(const std::string& method, const std::string& payload) {
    // Parses on demand, for the branches that need nothing but the result word.
    auto result = [&payload] { return readSdkAnswer(payload).result; };
    if (method == "oblinLoginCB") {
        const SdkAnswer answer = readSdkAnswer(payload);
        const std::string& r = answer.result;
        if (r == "success") {
            token = answer.token;
            account = answer.id;
            // The token's age is counted from the SDK's answer, before the server has checked the
            // login. The callback is not answered here, since loginCheck() is still to decide.
            m_lastLogintime = TimeUtils::GetTime();
            m_isRefreshToken = false;
            loginCheck(loginCheckOf(account, token));
        } else if (r == "abort" || r == "failure") {
            answerLogin(false);
        }
    } else if (method == "oblinLogoutCB") {
        // Clearing the time stops the refreshes in Update(). A logout during a pending login ends
        // that login with false; at other times the game restarts.
        m_lastLogintime = 0;
        if (loginPending()) {
            answerLogin(false);
        } else {
            restartGame();
        }
    } else if (method == "oblinReTokenCB") {
        // The time is moved on only while someone is logged in, so an answer that arrives after a
        // logout does not start the refreshes again.
        if (m_lastLogintime != 0 && result() == "success") {
            m_lastLogintime = TimeUtils::GetTime();
        }
        // Cleared on failure too. The old login time then still stands, so the next Update() asks
        // for another refresh.
        m_isRefreshToken = false;
    } else if (method == "oblinPayCB") {
        answerPay(result() == "success");
    } else if (method == "oblinPayConsumeCB") {
        // Nothing to do: the store consumed the purchase.
    } else {
        return false;
    }
    return true;
}

} // namespace kt
