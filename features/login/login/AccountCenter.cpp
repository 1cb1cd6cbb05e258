// The operator's account centre (form posts answered by {"result", "info"}) and the two small
// services that remember each account's last server.
#include "core/KetravoBehaviour.h"
#include "core/config/ConfigFileParser.h"
#include "core/log/LoggerHelper.h"
#include "core/web/WWWLoader.h"
#include "engine/Json.h"
#include "engine/Time.h"
#include "features/login/LoginWeb.h"
#include "features/login/loading/LoadingManager.h"
#include "features/login/login/LoginManager.h"

#include <charconv>

namespace kt {
namespace {

// Read anew at each call; nothing is cached here.
std::string setting(const char* key) {
    return ConfigFileParser::Instance().getValue("SETTING", key);
}

// Accepts a text only if the whole of it is a 32-bit decimal number. "-3" gives -3, while "",
// "+5", "12a" and "3000000000" give none.
std::optional<int32_t> int32Of(std::string_view s) {
    int32_t v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // from_chars stops at the first character it can't use and still reports success, so the end
    // pointer must be compared too: "12a" would otherwise read as 12.
    if (s.empty() || ec != std::errc() || end != s.data() + s.size()) {
        return std::nullopt;
    }
    return v;
}

// The "result" and "info" of an answer; none when it is not such an object.
std::optional<std::pair<std::string, std::string>> resultOf(const std::string& text) {
    auto doc = engine::parseJson(text);
    if (!doc || !doc->isObject()) {
        return std::nullopt;
    }
    auto result = login::jsonText(doc->get("result"));
    auto info = login::jsonText(doc->get("info"));
    // Both fields are required; the callers turn a missing one into ServerError, just like an
    // answer that is not JSON.
    if (!result || !info) {
        return std::nullopt;
    }
    return std::make_pair(*result, *info);
}

// Runs one account-centre request on `behaviour`, a frame at a time: the post, then the answer
// or the time limit (tested first), with exactly one call of `done`.
void runRoutine(KetravoBehaviour* behaviour, const std::string& url, const engine::WWWForm& form,
                std::function<void(std::optional<std::string> text, bool timedOut)> done) {
    // A caller without a behaviour of its own borrows the web loader's to carry the coroutine.
    if (!behaviour) {
        behaviour = WWWLoader::Instance();
    }
    // Nothing is sent in this case and `done` runs before this function returns, so callers must
    // be ready for their callback inside the call itself. With timedOut false it is reported as
    // ServerError.
    if (!behaviour || !login::acceptableAccountUrl(url)) {
        done(std::nullopt, false);
        return;
    }
    auto www = engine::WWW::Post(url, form);
    // Real time, so a paused or slowed game clock does not stretch the limit.
    const double start = engine::Time::realtimeSinceStartup();
    bool first = true;
    // The lambda is run again from its top at each step. `first` is its own mutable copy and
    // carries over between steps, and `www` is held by the capture until the routine ends.
    behaviour->StartCoroutine([www, url, start, first, done]() mutable -> engine::Yield {
        if (first) {
            first = false;
            return engine::Yield::nextFrame();
        }
        // Since this comes before the isDone test, an answer that arrives in the very frame the
        // limit is reached still counts as timed out.
        if (engine::Time::realtimeSinceStartup() - start >= LoginManager::REQ_TIME_OUT) {
            www->Dispose();
            done(std::nullopt, true);
            return engine::Yield::done();
        }
        if (!www->isDone()) {
            return engine::Yield::nextFrame();
        }
        // A failed transfer gives no text and timedOut false, which the callers report as
        // ServerError. The address goes through forLog before it is written to the log.
        if (auto e = www->error()) {
            LoggerHelper::ErrorF("request url {} error {}", login::forLog(url), *e);
            done(std::nullopt, false);
        } else {
            done(www->text(), false);
        }
        // Disposed after `done` here, because the text is read from the request; the time-out
        // branch needs nothing from it and disposes first.
        www->Dispose();
        return engine::Yield::done();
    });
}

// The end of a registration or binding: the new user id, or the account and the outcome.
std::function<void(std::optional<std::string>, bool)>
accountDone(const std::string& account, LoginManager::AccountRequest kind, LoginManager::AccountCallback callback) {
    // Account and callback are captured by value, as the answer comes frames after the caller has
    // returned.
    return [account, kind, callback = std::move(callback)](std::optional<std::string> text, bool timedOut) {
        if (!callback) {
            return;
        }
        if (!text) {
            callback(account, timedOut ? LoginError::TimeOut : LoginError::ServerError);
            return;
        }
        std::string uid;
        const LoginError e = LoginManager::readAccountAnswer(*text, kind, uid);
        // The first argument changes meaning with the outcome: the new user id on Ok, the account
        // as it was passed in otherwise. Receivers must look at the error before using it.
        callback(e == LoginError::Ok ? uid : account, e);
    };
}

} // namespace

std::string LoginManager::getAccountLoginUrl() {
    return setting("CONFIG_OF_ACCOUNT_SERVER") + "/login/client";
}
std::string LoginManager::getAccountRegistUrl() {
    return setting("CONFIG_OF_ACCOUNT_SERVER") + "/regist/regist";
}
std::string LoginManager::getAccountRegistVisitUrl() {
    return setting("CONFIG_OF_ACCOUNT_SERVER") + "/regist/visit";
}
std::string LoginManager::getAccountRegistBindUrl() {
    return setting("CONFIG_OF_ACCOUNT_SERVER") + "/regist/bind";
}
// This setting and the next hold a complete address, with no path added. The callers below take an
// empty one as the service not being set up.
std::string LoginManager::getAccountLastServerUrl() {
    return setting("CONFIG_OF_GET_LAST_SERVER_URL");
}
std::string LoginManager::getAccountUpdateLastServerUrl() {
    return setting("CONFIG_OF_SEND_ACCOUNT_SELECT_SERVER_URL");
}

// On "ok" the info is itself a JSON text, holding uid, time and sign; otherwise it is an error
// code. An info of {"uid": "7", "time": "100", "sign": "s"} gives the list "7", "100", "s".
LoginError LoginManager::readLoginAnswer(const std::string& text, std::vector<std::string>& out) {
    auto r = resultOf(text);
    if (!r) {
        return LoginError::ServerError;
    }
    if (r->first == "ok") {
        auto inner = engine::parseJson(r->second);
        if (!inner || !inner->isObject()) {
            return LoginError::ServerError;
        }
        // Collected in a local list first, so `out` is untouched unless all three values are
        // there.
        std::vector<std::string> list;
        // The receiver gets the values by position, so this order is part of the contract.
        for (const char* key : {"uid", "time", "sign"}) {
            auto v = login::jsonText(inner->get(key));
            if (!v) {
                return LoginError::ServerError;
            }
            list.push_back(*v);
        }
        out = std::move(list);
        return LoginError::Ok;
    }
    // An unreadable code becomes 0 and so falls to the default: "-3" gives PasswordError, "abc"
    // gives ServerError.
    switch (int32Of(r->second).value_or(0)) {
    case -1:
        return LoginError::AccountError;
    case -2:
        return LoginError::InputFormatError;
    case -3:
        return LoginError::PasswordError;
    default:
        return LoginError::ServerError;
    }
}

// The codes are not those of the login: -1 means a taken account here and a wrong account there,
// so the two readers can't share one table. `uid` is written only on Ok.
LoginError LoginManager::readAccountAnswer(const std::string& text, AccountRequest kind, std::string& uid) {
    auto r = resultOf(text);
    if (!r) {
        return LoginError::ServerError;
    }
    if (r->first == "ok") {
        uid = r->second;
        return LoginError::Ok;
    }
    switch (int32Of(r->second).value_or(0)) {
    case -1:
        return LoginError::RepeatedAccount;
    case -2:
        return LoginError::InputFormatError;
    case -3:
        // Code -3 has a meaning of its own for a binding only; after a registration it is treated
        // like an unknown code.
        return kind == AccountRequest::Bind ? LoginError::BindError : LoginError::ServerError;
    default:
        return LoginError::ServerError;
    }
}

void LoginManager::loginToAccountCenter(KetravoBehaviour* behaviour, const std::string& account,
                                        const std::string& digest, AccountLoginCallback callback) {
    engine::WWWForm form;
    form.AddField("account", account);
    form.AddField("password", digest);
    runRoutine(behaviour, getAccountLoginUrl(), form,
               [account, callback](std::optional<std::string> text, bool timedOut) {
                   // The callback is optional; without one the request is still sent and its
                   // answer dropped.
                   if (!callback) {
                       return;
                   }
                   if (!text) {
                       callback(account, std::nullopt, timedOut ? LoginError::TimeOut : LoginError::ServerError);
                       return;
                   }
                   std::vector<std::string> list;
                   const LoginError e = readLoginAnswer(*text, list);
                   // The list is passed on only with Ok, so a receiver may take an empty optional
                   // as failure and read the reason from the error.
                   callback(account, e == LoginError::Ok ? std::optional(list) : std::nullopt, e);
               });
}

void LoginManager::registAccount(KetravoBehaviour* behaviour, const std::string& account, const std::string& digest,
                                 const std::string& mobile, bool isVisit, AccountCallback callback) {
    engine::WWWForm form;
    form.AddField("account", account);
    form.AddField("password", digest);
    form.AddField("mobile", mobile);
    // isVisit changes the address alone: the fields sent and the reading of the answer are the
    // same for both kinds of registration.
    runRoutine(behaviour, isVisit ? getAccountRegistVisitUrl() : getAccountRegistUrl(), form,
               accountDone(account, AccountRequest::Regist, std::move(callback)));
}

// Sends the old account and digest along with the new ones. AccountRequest::Bind is what lets code
// -3 come back as BindError.
void LoginManager::bindAccount(KetravoBehaviour* behaviour, const std::string& oldAccount, const std::string& oldDigest,
                               const std::string& account, const std::string& digest, const std::string& mobile,
                               AccountCallback callback) {
    engine::WWWForm form;
    form.AddField("oldaccount", oldAccount);
    form.AddField("oldpassword", oldDigest);
    form.AddField("account", account);
    form.AddField("password", digest);
    form.AddField("mobile", mobile);
    runRoutine(behaviour, getAccountRegistBindUrl(), form,
               accountDone(account, AccountRequest::Bind, std::move(callback)));
}

void LoginManager::getLastServerFromServer(const std::string& account,
                                           std::function<void(const std::string&, const std::string&)> onSuccess,
                                           std::function<void(const std::string&)> onError) {
    const std::string base = getAccountLastServerUrl();
    // Holds its own copies, as both web handlers below may call it long after this function has
    // returned.
    auto fail = [account, onError] {
        if (onError) {
            onError(account);
        }
    };
    // Tested before the loading job is shown, so this early exit has no job to take back.
    if (base.empty() || !login::acceptableAccountUrl(base)) {
        fail();
        return;
    }
    // Each of the two endings below must hide this job, and does so before calling out: a callback
    // that shows a MSG job of its own would otherwise lose it, as jobs are one per type.
    Global::use<LoadingManager>().ShowLoading(LoadingType::MSG);
    login::webGet(
        login::appendQuery(base, {{"account", account}}), 10.0f,
        [account, onSuccess, fail](const std::string& text) {
            Global::use<LoadingManager>().HideLoading(LoadingType::MSG);
            if (auto s = readLastServerAnswer(text)) {
                if (onSuccess) {
                    onSuccess(account, *s);
                }
                return;
            }
            fail();
        },
        [fail](const std::string&) {
            Global::use<LoadingManager>().HideLoading(LoadingType::MSG);
            fail();
        });
}

std::optional<std::string> LoginManager::readLastServerAnswer(const std::string& text) {
    // An empty array is the answer for no remembered server. It would end as none further down
    // too, but with a log line for something that is no error.
    if (text == "[]") {
        return std::nullopt;
    }
    auto doc = engine::parseJson(text);
    const auto* v = doc && doc->isObject() ? doc->get("last_server") : nullptr;
    auto s = login::jsonText(v);
    // The number is checked but the text is returned: "12" comes back as "12", while "s12" gives
    // none.
    if (s && int32Of(*s)) {
        return s;
    }
    LoggerHelper::Debug("last server: unreadable answer");
    return std::nullopt;
}

// Sent and forgotten: no loading job is shown and no handlers are given, so the caller never
// learns whether it arrived.
void LoginManager::sendLastServerToServer(const std::string& account, const std::string& uniqueServerid) {
    const std::string base = getAccountUpdateLastServerUrl();
    if (base.empty() || !login::acceptableAccountUrl(base)) {
        return;
    }
    login::webGet(login::appendQuery(base, {{"account", account}, {"last_server_id", uniqueServerid}}), 10.0f, nullptr,
                  nullptr);
}

} // namespace kt
