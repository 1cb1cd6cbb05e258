#pragma once
// Upward calls. A lower layer that needs something of a higher one (the transport showing the
// loading overlay, the table loader asking for a restart dialog, a feature reaching one that is
// built after it) declares a plain struct of std::function members saying what it needs; the
// higher layer installs that struct at set-up, as a whole or member by member; callers go
// through `call`, which answers a fallback and logs "not available" (once per hook) while
// nothing is installed.
//
//     struct ChatServices { std::function<void(int64_t)> inspectPlayer; };
//     Services<ChatServices>::get().inspectPlayer = [](int64_t id) { ... };  // set-up
//     Services<ChatServices>::call("inspect", &ChatServices::inspectPlayer, id); // caller
//
// A lower layer that has an answer of its own until a higher one takes over gives the struct a
// `static S standIns()`: a hook left empty (or emptied again) is then answered by its stand-in,
// quietly, since nothing is missing. `reset` empties every hook and makes the stand-ins afresh,
// so stand-ins that keep state start over.
//
// Every struct is listed in the ServiceCatalog the first time its Services are used, with a way to
// tell which of its hooks nothing answers.
#include "core/ServiceCatalog.h"
#include "core/log/LoggerHelper.h"

#include <functional>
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
    // Every hook unset and fresh stand-ins (tests, and a restart that builds the services anew).
    static void reset() {
        instance() = S{};
        if constexpr (kHasStandIns) {
            standInSlot() = S::standIns();
        }
        detail::forgetMissingReports();
    }

    // Calls `hook` of the installed struct, else its stand-in; with neither, answers `fallback`
    // (a default value for hooks that answer) and logs once that `what` is not available.
    // The arguments take the hook's own parameter types, so braces and conversions work as in a
    // direct call.
    template <class R, class... P>
    static R callOr(const char* what, std::function<R(P...)> S::*hook, std::type_identity_t<R> fallback,
                    std::type_identity_t<P>... args) {
        if (const auto* fn = find(hook)) {
            return (*fn)(std::forward<P>(args)...);
        }
        reportMissing(what, &(instance().*hook));
        return fallback;
    }
    template <class R, class... P>
    static R call(const char* what, std::function<R(P...)> S::*hook, std::type_identity_t<P>... args) {
        if (const auto* fn = find(hook)) {
            return (*fn)(std::forward<P>(args)...);
        }
        reportMissing(what, &(instance().*hook));
        if constexpr (!std::is_void_v<R>) {
            return R{};
        }
    }
    // Whether a higher layer installed the hook (a stand-in does not count).
    template <class R, class... P> static bool has(std::function<R(P...)> S::*hook) {
        return static_cast<bool>(instance().*hook);
    }

private:
    static constexpr bool kHasStandIns = requires { S::standIns(); };

    static S& instance() {
        static_cast<void>(&m_listed); // instantiates the listing with the first use
        static S s;
        return s;
    }
    static std::vector<ServiceCatalog::Hook> hooks() {
        return detail::fields::hooksOf(instance(), standInSlot());
    }
    static std::function<void()> saved() {
        return [copy = instance()] { instance() = copy; };
    }
    static inline const bool m_listed = ServiceCatalog::add(typeid(S), &Services::hooks, &Services::saved);
    static S& standInSlot() {
        static S s = [] {
            if constexpr (kHasStandIns) {
                return S::standIns();
            } else {
                return S{};
            }
        }();
        return s;
    }
    template <class F> static const F* find(F S::*hook) {
        if (const F& fn = instance().*hook) {
            return &fn;
        }
        if constexpr (kHasStandIns) {
            if (const F& fn = standInSlot().*hook) {
                return &fn;
            }
        }
        return nullptr;
    }
    static void reportMissing(const char* what, const void* hook) {
        if (detail::firstMissingReport(hook)) {
            LoggerHelper::WarningF("{}: not available", what ? what : "service");
        }
    }
};

} // namespace kt
