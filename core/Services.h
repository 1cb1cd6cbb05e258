#pragma once
// Upward calls. A lower layer that needs something of a higher one (the transport showing the
// loading overlay, the table loader asking for a restart dialog, a feature reaching one that is
// built after it) declares a plain struct of Hook members saying what it needs (std::functions that
// remember who wrote them, core/Hook.h); the layer or feature that owns the answer installs it at
// set-up, as a whole or member by member;
// callers go through `call`, which answers a fallback while nothing is installed and logs
// "unanswered: Struct::member" once.
//
//     struct ChatServices { Hook<void(int64_t)> inspectPlayer; };
//     using ChatHooks = Services<ChatServices>;                      // beside the struct
//     ChatHooks::get().inspectPlayer = [](int64_t id) { ... };      // set-up
//     ChatHooks::call("inspect", &ChatServices::inspectPlayer, id); // caller
//
// A struct goes by one name everywhere: the alias its header declares beside it where there is
// one (and then by nothing else, no file's own shorter name either), otherwise Services<S> itself.
// tools/layers/check_hooks_names.py holds the tree to that.
//
// Its header says who fills each hook, on a line of its own: "// Filled by <owner>." right above
// the struct for all of its hooks, or inside it for the hooks from that line to the next one. The
// owner is named as the composition names it (a feature, "the core wiring", ...).
// tools/layers/check_hook_fillers.py holds every struct to saying it, and the launcher's tests
// hold each line to the owner that installs the hooks as the client runs.
//
// No member carries a default of its own: an answer that only a placeholder gave would hide that
// its owner never came. A hook this edition leaves without an answer on purpose is declared
// optional in the one list of the composition (ServiceCatalog::declareOptional), with its reason;
// its fallback is then taken quietly.
//
// Every struct is listed in the ServiceCatalog the first time its Services are used, with a way to
// tell which of its hooks nothing answers and who installed each.
#include "core/ServiceCatalog.h"

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>

namespace kt {

namespace detail {
// True the first time a hook is reported missing; later calls stay quiet.
bool firstMissingReport(const void* hook);
void forgetMissingReports();
// "unanswered: <Type>::<member> (<what>)", unless the hook is declared optional.
void reportUnansweredHook(const std::type_info& type, std::string_view member, const char* what);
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

    // Calls `hook` of the installed struct; with none, answers `fallback` (a default value for
    // hooks that answer) and reports once that nothing answered (`what` says what the caller
    // wanted). The arguments take the hook's own parameter types, so braces and conversions work
    // as in a direct call.
    template <class R, class... P>
    static R callOr(const char* what, Hook<R(P...)> S::*hook, std::type_identity_t<R> fallback,
                    std::type_identity_t<P>... args) {
        if (const auto& fn = instance().*hook) {
            return fn(std::forward<P>(args)...);
        }
        reportMissing(what, &(instance().*hook));
        return fallback;
    }
    template <class R, class... P>
    static R call(const char* what, Hook<R(P...)> S::*hook, std::type_identity_t<P>... args) {
        if (const auto& fn = instance().*hook) {
            return fn(std::forward<P>(args)...);
        }
        reportMissing(what, &(instance().*hook));
        if constexpr (!std::is_void_v<R>) {
            return R{};
        }
    }
    // Whether the hook is installed.
    template <class R, class... P> static bool has(Hook<R(P...)> S::*hook) {
        return static_cast<bool>(instance().*hook);
    }

private:
    static S& instance() {
        static_cast<void>(&m_listed); // instantiates the listing with the first use
        static S s;
        return s;
    }
    static std::vector<ServiceCatalog::Hook> hooks() { return detail::fields::hooksOf(instance()); }
    static std::function<void()> saved() {
        return [copy = instance()] { instance() = copy; };
    }
    static std::string_view memberAt(const void* hook) { return detail::fields::memberNameAt(instance(), hook); }
    static inline const bool m_listed = ServiceCatalog::add(typeid(S), &Services::hooks, &Services::saved,
                                                            {&instance(), sizeof(S), &Services::memberAt});
    static void reportMissing(const char* what, const void* hook) {
        if (detail::firstMissingReport(hook)) {
            detail::reportUnansweredHook(typeid(S), detail::fields::memberNameAt(instance(), hook), what);
        }
    }
};

} // namespace kt
