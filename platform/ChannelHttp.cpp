/*
 * Channel requests share one path: get and post wrap their loader call in a small function, and
 * send checks the address, finds the loader and runs that function with both handlers attached.
 * The success handler releases the request through a key it shares with send; the error handler
 * first notes the failure as a cause for RoadReport. Replies are then read with parseObject and
 * the text helpers, while query and fill build addresses with escaped values.
 */
#include "platform/ChannelHttp.h"

#include "core/log/LoggerHelper.h"
#include "core/road/RoadReport.h"
#include "core/util/UtilsGame.h"
#include "core/web/WWWLoader.h"
#include "engine/Files.h"
#include "net/NetSettings.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace kt {

namespace {

// Hands the body over and releases the request under its key.
WWWLoader::OnSuccess textOf(const std::shared_ptr<std::string>& key, ChannelHttp::OnText onText) {
    // The key is shared by pointer because this handler is built before the loader has given out a
    // key; send writes it in afterwards and the handler reads it when the reply arrives.
    return [key, onText = std::move(onText)](const std::shared_ptr<engine::WWW>& request) {
        // The text is copied out first, since the request is released before onText runs; a null
        // request reads as an empty body.
        std::string body = request ? request->text() : std::string();
        if (auto* loader = WWWLoader::Instance()) {
            loader->disposeByKey(*key);
        }
        if (onText) {
            onText(body);
        }
    };
}

// Fails a request that was not sent, on a later frame as every answer comes.
void refuse(const std::string& url, const std::string& why, ChannelHttp::OnError onError) {
    LoggerHelper::ErrorF("channel request {} refused: {}", ChannelHttp::forLog(url), why);
    ChannelHttp::after(0.0f, [onError = std::move(onError), why] {
        if (onError) {
            onError(why);
        }
    });
}

} // namespace

bool ChannelHttp::acceptable(const std::string& url) {
    return NetSettings::acceptableUrl(url);
}

std::string ChannelHttp::forLog(const std::string& url) {
    return engine::redactUrl(url);
}

void ChannelHttp::send(
    const std::string& url, OnText onText, OnError onError,
    const std::function<std::string(WWWLoader&, std::function<void(const std::shared_ptr<engine::WWW>&)>, OnError)>&
        start) {
    // A failed channel request is the likely reason of whatever stop its caller reports next.
    onError = [where = forLog(url), onError = std::move(onError)](const std::string& why) {
        RoadReport::noteCause("channel request " + where + ": " + why);
        if (onError) {
            onError(why);
        }
    };
    if (!acceptable(url)) {
        refuse(url, "not an https address", std::move(onError));
        return;
    }
    WWWLoader* loader = WWWLoader::Instance();
    if (!loader) {
        // With no loader there is no later frame to wait on, so the error handler runs here,
        // before send returns.
        LoggerHelper::ErrorF("channel request {}: no web loader", forLog(url));
        if (onError) {
            onError("no web loader");
        }
        return;
    }
    auto key = std::make_shared<std::string>();
    *key = start(*loader, textOf(key, std::move(onText)), std::move(onError));
}

void ChannelHttp::get(const std::string& url, float waitSeconds, OnText onText, OnError onError) {
    // The address can be captured by reference because send runs this function before it returns;
    // the same holds for the form in post.
    send(url, std::move(onText), std::move(onError), [&url, waitSeconds](WWWLoader& l, auto ok, OnError err) {
        return l.load(url, std::move(ok), std::move(err), waitSeconds);
    });
}

void ChannelHttp::post(const std::string& url, const engine::WWWForm& form, float waitSeconds, OnText onText,
                       OnError onError) {
    send(url, std::move(onText), std::move(onError), [&url, &form, waitSeconds](WWWLoader& l, auto ok, OnError err) {
        return l.post(url, form, std::move(ok), std::move(err), waitSeconds);
    });
}

void ChannelHttp::after(float seconds, std::function<void()> action) {
    if (auto* loader = WWWLoader::Instance()) {
        loader->DelayCall(seconds, std::move(action));
    } else {
        LoggerHelper::Warning("channel: no web loader to wait on; a retry is dropped");
    }
}

std::string ChannelHttp::query(std::initializer_list<std::pair<std::string_view, std::string_view>> params) {
    std::string out;
    for (const auto& [k, v] : params) {
        // An empty result marks the first pair, so the pairs a, 1 and b, 2 give "?a=1&b=2" and an
        // empty list gives no "?" at all. Only values are escaped; keys go in as they are.
        out += out.empty() ? '?' : '&';
        out += k;
        out += '=';
        out += UtilsGame::UrlEscapeQueryValue(v);
    }
    return out;
}

std::string ChannelHttp::fill(std::string_view pattern, const std::vector<std::string>& values) {
    std::string out;
    out.reserve(pattern.size());
    for (size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '{') {
            size_t close = pattern.find('}', i);
            // Only a closed, non-empty run of digits counts as a placeholder; "{}", "{id}" or an
            // unclosed "{" is copied as it stands.
            if (close != std::string_view::npos && close > i + 1) {
                std::string_view digits = pattern.substr(i + 1, close - i - 1);
                if (std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) {
                    size_t n = std::stoul(std::string(digits));
                    // A number beyond the list leaves nothing behind: "/a/{0}/{1}" with the single
                    // value "7" becomes "/a/7/". Inserted text is not scanned again, so a value
                    // cannot bring in a placeholder.
                    if (n < values.size()) {
                        out += UtilsGame::UrlEscapeQueryValue(values[n]);
                    }
                    i = close;
                    continue;
                }
            }
        }
        out += pattern[i];
    }
    return out;
}

std::optional<engine::JsonValue> ChannelHttp::parseObject(const std::string& body) {
    auto parsed = engine::parseJson(body);
    if (!parsed || !parsed->isObject()) {
        return std::nullopt;
    }
    return std::move(*parsed);
}

std::optional<std::string> ChannelHttp::text(const engine::JsonValue& obj, std::string_view key) {
    const engine::JsonValue* v = obj.get(key);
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
    case engine::JsonValue::Type::Bool:
        return std::string(v->asBool() ? "true" : "false");
    case engine::JsonValue::Type::Null:
        return std::string();
    // Doubles, arrays and objects end up here: 3.0 gives "3", 2.5 its JSON text. The 1e15 bound
    // keeps the cast within int64_t and rules out infinity.
    default:
        // A whole double reads as its integer; other values as compact JSON.
        if (v->isNumber() && std::trunc(v->asDouble()) == v->asDouble() && std::fabs(v->asDouble()) < 1e15) {
            return std::to_string(static_cast<int64_t>(v->asDouble()));
        }
        return engine::toJsonText(*v);
    }
}

std::optional<std::vector<std::string>> ChannelHttp::texts(const engine::JsonValue& obj,
                                                           std::initializer_list<std::string_view> keys) {
    std::vector<std::string> out;
    for (std::string_view k : keys) {
        // A member that is present but null still counts, as an empty text; only an absent one
        // voids the whole list.
        auto t = text(obj, k);
        if (!t) {
            return std::nullopt;
        }
        out.push_back(std::move(*t));
    }
    return out;
}

bool ChannelHttp::isOk(const engine::JsonValue& obj) {
    const engine::JsonValue* r = obj.get("result");
    // Only a JSON string matches: the bool true, a number or "OK" does not count as success.
    return r && r->isString() && r->asString() == "ok";
}

void logSuperseded(const char* what) {
    LoggerHelper::InfoF("{}: a newer request supersedes the one still waiting; it is answered as failed",
                        what ? what : "channel");
}

} // namespace kt
