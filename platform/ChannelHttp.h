#pragma once
// The web requests of the channel layer (account server, order server, login checks, advert info,
// push, device report): GETs and form POSTs through the web loader with a time limit, each ending
// in exactly one of its two callbacks on a later frame. Addresses must be https outside a debug
// build; a refused address fails the request without sending it. Addresses are logged without
// their query, which carries ids, tokens and signs. Also the JSON reads of their replies and the
// query building; requests that are tried again go through the core's bounded retry (Retry.h).
#include "core/util/Retry.h"
#include "engine/Json.h"
#include "engine/WebRequest.h"

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kt {

class WWWLoader;

class ChannelHttp {
public:
    ChannelHttp() = delete;

    // Gets the reply body; the request is already released.
    using OnText = std::function<void(const std::string& body)>;
    // Gets the error text (empty after a time-out).
    using OnError = std::function<void(const std::string& error)>;

    static void get(const std::string& url, float waitSeconds, OnText onText, OnError onError);
    static void post(const std::string& url, const engine::WWWForm& form, float waitSeconds, OnText onText,
                     OnError onError);
    // https, or http in a debug build.
    static bool acceptable(const std::string& url);
    // The address as log lines show it: no user, query or fragment.
    static std::string forLog(const std::string& url);

    // Runs `action` after `seconds` of game time on a later frame (nothing when the loader is gone).
    static void after(float seconds, std::function<void()> action);

    // "?k1=v1&k2=v2" with every value escaped for a query.
    static std::string query(std::initializer_list<std::pair<std::string_view, std::string_view>> params);
    // `path` with "{0}", "{1}", ... replaced by the escaped values, in order.
    static std::string fill(std::string_view pattern, const std::vector<std::string>& values);

private:
    // Sends through the loader unless the address is refused; `start` gets the loader, the
    // success handler and the error handler and answers the request's key.
    static void send(
        const std::string& url, OnText onText, OnError onError,
        const std::function<std::string(WWWLoader&, std::function<void(const std::shared_ptr<engine::WWW>&)>, OnError)>&
            start);

public:
    // The reply as a JSON object; none for another value or text that is no JSON.
    static std::optional<engine::JsonValue> parseObject(const std::string& body);
    // A member as text: a string as it is, a number in decimal, a bool as "true"/"false"; none when
    // missing; "" for null.
    static std::optional<std::string> text(const engine::JsonValue& obj, std::string_view key);
    // Several members as text, in the order of `keys`; none when one is missing.
    static std::optional<std::vector<std::string>> texts(const engine::JsonValue& obj,
                                                         std::initializer_list<std::string_view> keys);
    // The member "result" is the text "ok".
    static bool isOk(const engine::JsonValue& obj);
};

// One pending answer per operation: a new request answers the one still waiting with its
// superseded value (and logs it) instead of dropping it, and each answer is given at most once.
template <class... A> class PendingCallback {
public:
    using Fn = std::function<void(A...)>;

    // Keeps `cb`; a callback still waiting is first answered with `superseded...`.
    void replace(Fn cb, const char* what, A... superseded);
    // Calls the waiting callback once and forgets it; false when none waited.
    bool answer(A... args) {
        if (!m_fn) {
            return false;
        }
        Fn fn = std::move(m_fn);
        m_fn = nullptr;
        fn(args...);
        return true;
    }
    bool pending() const { return static_cast<bool>(m_fn); }
    void drop() { m_fn = nullptr; }

private:
    Fn m_fn;
};

void logSuperseded(const char* what);

template <class... A> void PendingCallback<A...>::replace(Fn cb, const char* what, A... superseded) {
    if (m_fn) {
        logSuperseded(what);
        answer(superseded...);
    }
    m_fn = std::move(cb);
}

} // namespace kt
