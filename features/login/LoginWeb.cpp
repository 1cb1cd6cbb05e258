/*
 * Turns the web loader's GET and form POST into calls that deal in plain text and error strings.
 * Both kinds of request wrap their callbacks in the same two adapters, one taking the text out of
 * the finished request, the other tidying the error. The remaining helpers build, shorten and
 * check addresses and read JSON values as text. No state is kept: the loader is fetched anew at
 * each use.
 */
#include "features/login/LoginWeb.h"

#include "core/config/ConfigFileParser.h"
#include "core/log/LoggerHelper.h"
#include "core/web/WWWLoader.h"
#include "engine/Files.h"
#include "engine/Text.h"
#include "net/NetSettings.h"

#include <fmt/format.h>

namespace kt::login {
namespace {

WWWLoader::OnSuccess deliverText(OnText onText) {
    return [onText = std::move(onText)](const std::shared_ptr<engine::WWW>& www) {
        const std::string text = www ? www->text() : std::string();
        // The text is copied out before the request is disposed of, so the callback does not
        // depend on the request object. A null request reaches the callback as an empty text.
        if (WWWLoader* l = WWWLoader::Instance(); l && www) {
            l->dispose(www->url());
        }
        if (onText) {
            onText(text);
        }
    };
}

WWWLoader::OnError errorOf(OnError onError) {
    return [onError = std::move(onError)](const std::string& e) {
        if (onError) {
            onError(e.empty() ? std::string("timed out") : e);
        }
    };
}

} // namespace

void webGet(const std::string& url, float waitSeconds, OnText onText, OnError onError) {
    WWWLoader* l = WWWLoader::Instance();
    if (!l) {
        LoggerHelper::ErrorF("no web loader for {}", forLog(url));
        return;
    }
    l->load(url, deliverText(std::move(onText)), errorOf(std::move(onError)), waitSeconds);
}

void webPost(const std::string& url, const engine::WWWForm& form, float waitSeconds, OnText onText, OnError onError) {
    WWWLoader* l = WWWLoader::Instance();
    if (!l) {
        LoggerHelper::ErrorF("no web loader for {}", forLog(url));
        return;
    }
    l->post(url, form, deliverText(std::move(onText)), errorOf(std::move(onError)), waitSeconds);
}

// Each pair starts with '&', so `base` must already hold its '?'. Keys go in as they are: "p?a=1"
// with ("b", "x&y") gives "p?a=1&b=x%26y".
std::string appendQuery(std::string base, const std::vector<std::pair<std::string_view, std::string>>& params) {
    for (const auto& [k, v] : params) {
        base += '&';
        base += k;
        base += '=';
        base += engine::text::percentEncode(v);
    }
    return base;
}

std::string forLog(std::string_view url) {
    return engine::redactUrl(url);
}

std::optional<std::string> jsonText(const engine::JsonValue* v) {
    if (!v) {
        return std::nullopt;
    }
    switch (v->type()) {
    case engine::JsonValue::Type::String:
        return v->asString();
    case engine::JsonValue::Type::Int:
        return std::to_string(v->asInt());
    case engine::JsonValue::Type::UInt:
        return std::to_string(v->asUInt());
    case engine::JsonValue::Type::Double:
        // fmt writes the shortest digits that read back to the same number: 0.1 stays "0.1", where
        // std::to_string would give "0.100000".
        return fmt::format("{}", v->asDouble());
    default:
        return std::nullopt;
    }
}

bool isDebug() {
    return NetSettings::isDebugMode();
}

bool acceptableAccountUrl(const std::string& url) {
    if (NetSettings::acceptableUrl(url)) {
        return true;
    }
    LoggerHelper::ErrorF("account service address refused (https is required off this machine): {}", forLog(url));
    return false;
}

} // namespace kt::login
