#pragma once
// Upward calls. A lower layer that needs something of a higher one (the transport showing the
// loading overlay, the table loader asking for a restart dialog, a feature reaching one that is
// built after it) declares a plain struct of std::function members saying what it needs; the
// higher layer installs that struct once at set-up; callers go through `call`, which answers a
// fallback and logs "not available" (once per hook) while nothing is installed.
//
//     struct ChatServices { std::function<void(int64_t)> inspectPlayer; };
//     Services<ChatServices>::get().inspectPlayer = [](int64_t id) { ... };  // set-up
//     Services<ChatServices>::call("inspect", &ChatServices::inspectPlayer, id); // caller
#include "core/log/LoggerHelper.h"

#include <functional>
#include <set>
#include <string>
#include <type_traits>
#include <utility>

namespace kt {

namespace detail {
// True the first time a hook is reported missing; later calls stay quiet.
bool firstMissingReport(const void* hook);
void forgetMissingReports();
} // namespace detail

template <class S> class Services {
public:
    Services() = delete;

    // The installed struct; set-up fills it member by member or as a whole.
    static S& get() { return instance(); }
    static void install(S services) { instance() = std::move(services); }
    // Every hook unset (tests, and a restart that builds the services anew).
    static void reset() {
        instance() = S{};
        detail::forgetMissingReports();
    }

    // Calls `hook` of the installed struct; without one, answers `fallback` (a default value for
    // hooks that answer), and logs once that `what` is not available.
    template <class R, class... P, class... A>
    static R callOr(const char* what, std::function<R(P...)> S::*hook, std::type_identity_t<R> fallback, A&&... args) {
        const auto& fn = instance().*hook;
        if (!fn) {
            reportMissing(what, &fn);
            return fallback;
        }
        return fn(std::forward<A>(args)...);
    }
    template <class R, class... P, class... A>
    static R call(const char* what, std::function<R(P...)> S::*hook, A&&... args) {
        const auto& fn = instance().*hook;
        if (!fn) {
            reportMissing(what, &fn);
            if constexpr (!std::is_void_v<R>) {
                return R{};
            } else {
                return;
            }
        }
        return fn(std::forward<A>(args)...);
    }
    template <class R, class... P> static bool has(std::function<R(P...)> S::*hook) {
        return static_cast<bool>(instance().*hook);
    }

private:
    static S& instance() {
        static S s;
        return s;
    }
    static void reportMissing(const char* what, const void* hook) {
        if (detail::firstMissingReport(hook)) {
            LoggerHelper::WarningF("{}: not available", what ? what : "service");
        }
    }
};

} // namespace kt
