#pragma once
// Every hook struct the binary uses, with the state of each of its hooks. `Services<S>` adds S
// here the first time it is instantiated, so the list holds exactly the structs some linked code
// reaches; a set-up check can then name every hook that nothing answers.
//
// The hooks of a struct are found without a reflection library: an aggregate's fields are counted
// by initialising it from values that convert to anything, bound by a structured binding, and
// named by the compiler's own spelling of a template argument that points at the field of an
// object that only ever appears in constant expressions.
//
// It also knows who owns each hook: every hook tells it of each assignment (core/Hook.h), with the
// line that wrote the answer and the owner whose set-up was running, so a second owner is seen
// wherever and whenever it comes; the keyed registries tell it who registers each key.
#include "core/Hook.h"

#include <array>
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <source_location>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

namespace kt {

namespace ServiceCatalog {

// One Hook member of a hook struct. Fields of other types are no hooks and are left out.
struct Hook {
    std::string_view name;
    bool installed = false; // set by the layer or feature that owns the answer
    // The type of the callable installed (none while empty, and for a single member).
    const std::type_info* callable = nullptr;
    // Nothing answers a call: it logs "unanswered: ..." and takes its fallback.
    bool empty() const { return !installed; }
};

using HookLister = std::function<std::vector<Hook>()>;
// A copy of the struct as installed now, which puts itself back when called.
using Saver = std::function<void()> (*)();

struct Entry {
    std::string type; // demangled, with its namespaces
    HookLister hooks;
    Saver save = nullptr;
};

// Where a listed struct lives, so that an assignment to one of its hooks is named.
struct Placement {
    const void* at = nullptr;
    std::size_t size = 0;
    // The name of the hook at that address inside the struct.
    std::string_view (*memberAt)(const void* hook) = nullptr;
};

// Called by Services<S> once per struct; a second call for the same type is ignored (one struct
// seen from several libraries), but for a placement it did not know.
bool add(const std::type_info& type, HookLister hooks, Saver save = nullptr, Placement placement = {});
// A hook that is a single member of a class rather than a struct of hooks (a callback field a
// manager carries): listed under `type` with the one member `member`, installed while `installed`
// says so; `hook`, the member itself, tells who assigns it.
bool addMember(std::string type, std::string_view member, bool (*installed)(), const void* hook = nullptr);

// Every struct listed so far as it stands now. `restoreEmptied` installs again each saved struct
// that has no hook installed now (one reset meanwhile), and leaves alone the structs that hold an
// installed hook: a set-up made once is put back after a test reset part of it, without undoing
// what a later set-up installed. Structs first used after the snapshot keep their state.
struct Saved {
    HookLister hooks;
    std::function<void()> put;
};
using Snapshot = std::vector<Saved>;
Snapshot snapshot();
void restoreEmptied(const Snapshot& saved);
// Every struct added so far, by type name.
std::vector<Entry> entries();

// One owner per hook and per key of a keyed registry. Every install names its owner: the owner
// whose set-up is running (a feature's entry, a layer's wiring: an OwnerScope), else the file that
// writes it (a manager made at the registry's set-up, a start step, a behaviour that installs as
// it wakes). An install is a line that writes the hook: run again, it is the same owner; two
// lines, even in one file, or one line run by two named owners, are two owners. A second owner gets
// a warning line naming both, since which of them answers would depend on the order in which the
// client runs them. An install written in test code (a file in a tests or
// testing folder, the fuzz targets, the benchmarks) is a stand-in and owns nothing, unless a test
// names its owner.
class OwnerScope {
public:
    // `owner` lives as long as the program (a literal, a feature's name).
    explicit OwnerScope(const char* owner);
    ~OwnerScope();
    OwnerScope(const OwnerScope&) = delete;
    OwnerScope& operator=(const OwnerScope&) = delete;

private:
    const char* m_outer;
};
// Notes an install of the key `name` ("city building type 31", as its unanswered look-up is
// reported) at `where`; a keyed registry calls it from its `add`.
void noteKey(std::string name, const std::source_location& where);
// The first owner of the hook ("Type::member") or key, or none.
std::optional<std::string> ownerOf(std::string_view name);
// "Type::member: <first owner>, then <second owner>" for every hook that two owners installed,
// replaced or emptied, sorted; an owner named twice is told apart by its file and line.
std::vector<std::string> sharedHooks();
// The same for the keys of the keyed registries: "<registry key>: <first owner>, then ...".
std::vector<std::string> sharedKeys();
// Drops what was noted (tests).
void forgetOwners();

// Hooks and keys that this edition of the client leaves without an answer on purpose: a service the
// channel does not have. Each carries the reason and what the caller does without it. A call of a
// declared hook takes its fallback quietly; every other unanswered call logs "unanswered: ...".
// `name` is "Type::member" with the type's namespaces, or "registry key" for a keyed look-up.
void declareOptional(std::string name, std::string reason);
// The reason, or none when the name is not declared.
std::optional<std::string> optionalReason(std::string_view name);
std::vector<std::pair<std::string, std::string>> optionals();
// Drops the declarations (tests).
void clearOptionals();

// "Type::member" of every hook nothing answers and that is not declared optional, sorted; the
// namespaces of the type are kept.
std::vector<std::string> unansweredHooks();

// Reports, once until `forgetReports`, that a hook or a keyed look-up found no answer: one warning
// line "unanswered: <what>", unless `what` is declared optional. `what` names the hook
// ("kt::ChatServices::inspectPlayer") or the registry and the key ("tip key FeedBackTip").
void reportUnanswered(std::string_view what, std::string_view context = {});
// What was reported since the last `forgetReports`, sorted.
std::vector<std::string> reportedUnanswered();
void forgetReports();

} // namespace ServiceCatalog

namespace detail::fields {

// The most fields a hook struct may have; a larger one fails to compile.
inline constexpr std::size_t kMaxFields = 64;

// Converts to any field type, so that `T{AnyField{}...}` is valid for up to as many values as T
// has fields. Never defined: it only appears in unevaluated operands.
struct AnyField {
    template <class F> operator F() const;
};

template <class T, std::size_t... I> constexpr bool initialisableWith(std::index_sequence<I...>) {
    return requires {
        T{(static_cast<void>(I), AnyField{})...};
    };
}

template <class T, std::size_t N = 0> constexpr std::size_t fieldCount() {
    if constexpr (!initialisableWith<T>(std::make_index_sequence<N + 1>{})) {
        return N;
    } else if constexpr (N < kMaxFields) {
        return fieldCount<T, N + 1>();
    } else {
        static_assert(N < kMaxFields, "a hook struct with more fields than the catalogue binds");
        return N;
    }
}

// clang-format off
#define KT_FIELDS_1(X) X(0)
#define KT_FIELDS_2(X) KT_FIELDS_1(X), X(1)
#define KT_FIELDS_3(X) KT_FIELDS_2(X), X(2)
#define KT_FIELDS_4(X) KT_FIELDS_3(X), X(3)
#define KT_FIELDS_5(X) KT_FIELDS_4(X), X(4)
#define KT_FIELDS_6(X) KT_FIELDS_5(X), X(5)
#define KT_FIELDS_7(X) KT_FIELDS_6(X), X(6)
#define KT_FIELDS_8(X) KT_FIELDS_7(X), X(7)
#define KT_FIELDS_9(X) KT_FIELDS_8(X), X(8)
#define KT_FIELDS_10(X) KT_FIELDS_9(X), X(9)
#define KT_FIELDS_11(X) KT_FIELDS_10(X), X(10)
#define KT_FIELDS_12(X) KT_FIELDS_11(X), X(11)
#define KT_FIELDS_13(X) KT_FIELDS_12(X), X(12)
#define KT_FIELDS_14(X) KT_FIELDS_13(X), X(13)
#define KT_FIELDS_15(X) KT_FIELDS_14(X), X(14)
#define KT_FIELDS_16(X) KT_FIELDS_15(X), X(15)
#define KT_FIELDS_17(X) KT_FIELDS_16(X), X(16)
#define KT_FIELDS_18(X) KT_FIELDS_17(X), X(17)
#define KT_FIELDS_19(X) KT_FIELDS_18(X), X(18)
#define KT_FIELDS_20(X) KT_FIELDS_19(X), X(19)
#define KT_FIELDS_21(X) KT_FIELDS_20(X), X(20)
#define KT_FIELDS_22(X) KT_FIELDS_21(X), X(21)
#define KT_FIELDS_23(X) KT_FIELDS_22(X), X(22)
#define KT_FIELDS_24(X) KT_FIELDS_23(X), X(23)
#define KT_FIELDS_25(X) KT_FIELDS_24(X), X(24)
#define KT_FIELDS_26(X) KT_FIELDS_25(X), X(25)
#define KT_FIELDS_27(X) KT_FIELDS_26(X), X(26)
#define KT_FIELDS_28(X) KT_FIELDS_27(X), X(27)
#define KT_FIELDS_29(X) KT_FIELDS_28(X), X(28)
#define KT_FIELDS_30(X) KT_FIELDS_29(X), X(29)
#define KT_FIELDS_31(X) KT_FIELDS_30(X), X(30)
#define KT_FIELDS_32(X) KT_FIELDS_31(X), X(31)
#define KT_FIELDS_33(X) KT_FIELDS_32(X), X(32)
#define KT_FIELDS_34(X) KT_FIELDS_33(X), X(33)
#define KT_FIELDS_35(X) KT_FIELDS_34(X), X(34)
#define KT_FIELDS_36(X) KT_FIELDS_35(X), X(35)
#define KT_FIELDS_37(X) KT_FIELDS_36(X), X(36)
#define KT_FIELDS_38(X) KT_FIELDS_37(X), X(37)
#define KT_FIELDS_39(X) KT_FIELDS_38(X), X(38)
#define KT_FIELDS_40(X) KT_FIELDS_39(X), X(39)
#define KT_FIELDS_41(X) KT_FIELDS_40(X), X(40)
#define KT_FIELDS_42(X) KT_FIELDS_41(X), X(41)
#define KT_FIELDS_43(X) KT_FIELDS_42(X), X(42)
#define KT_FIELDS_44(X) KT_FIELDS_43(X), X(43)
#define KT_FIELDS_45(X) KT_FIELDS_44(X), X(44)
#define KT_FIELDS_46(X) KT_FIELDS_45(X), X(45)
#define KT_FIELDS_47(X) KT_FIELDS_46(X), X(46)
#define KT_FIELDS_48(X) KT_FIELDS_47(X), X(47)
#define KT_FIELDS_49(X) KT_FIELDS_48(X), X(48)
#define KT_FIELDS_50(X) KT_FIELDS_49(X), X(49)
#define KT_FIELDS_51(X) KT_FIELDS_50(X), X(50)
#define KT_FIELDS_52(X) KT_FIELDS_51(X), X(51)
#define KT_FIELDS_53(X) KT_FIELDS_52(X), X(52)
#define KT_FIELDS_54(X) KT_FIELDS_53(X), X(53)
#define KT_FIELDS_55(X) KT_FIELDS_54(X), X(54)
#define KT_FIELDS_56(X) KT_FIELDS_55(X), X(55)
#define KT_FIELDS_57(X) KT_FIELDS_56(X), X(56)
#define KT_FIELDS_58(X) KT_FIELDS_57(X), X(57)
#define KT_FIELDS_59(X) KT_FIELDS_58(X), X(58)
#define KT_FIELDS_60(X) KT_FIELDS_59(X), X(59)
#define KT_FIELDS_61(X) KT_FIELDS_60(X), X(60)
#define KT_FIELDS_62(X) KT_FIELDS_61(X), X(61)
#define KT_FIELDS_63(X) KT_FIELDS_62(X), X(62)
#define KT_FIELDS_64(X) KT_FIELDS_63(X), X(63)
#define KT_FIELD_NAME(i) f##i
#define KT_BIND_FIELDS(n)                                                                          \
    else if constexpr (count == n) {                                                               \
        auto& [KT_FIELDS_##n(KT_FIELD_NAME)] = t;                                                  \
        return fn(KT_FIELDS_##n(KT_FIELD_NAME));                                                   \
    }

// Calls fn with every field of `t`, in declaration order.
template <class T, class Fn> constexpr decltype(auto) withFields(T& t, Fn&& fn) {
    constexpr std::size_t count = fieldCount<std::remove_cv_t<T>>();
    if constexpr (count == 0) {
        return fn();
    }
    KT_BIND_FIELDS(1) KT_BIND_FIELDS(2) KT_BIND_FIELDS(3) KT_BIND_FIELDS(4) KT_BIND_FIELDS(5)
    KT_BIND_FIELDS(6) KT_BIND_FIELDS(7) KT_BIND_FIELDS(8) KT_BIND_FIELDS(9) KT_BIND_FIELDS(10)
    KT_BIND_FIELDS(11) KT_BIND_FIELDS(12) KT_BIND_FIELDS(13) KT_BIND_FIELDS(14) KT_BIND_FIELDS(15)
    KT_BIND_FIELDS(16) KT_BIND_FIELDS(17) KT_BIND_FIELDS(18) KT_BIND_FIELDS(19) KT_BIND_FIELDS(20)
    KT_BIND_FIELDS(21) KT_BIND_FIELDS(22) KT_BIND_FIELDS(23) KT_BIND_FIELDS(24) KT_BIND_FIELDS(25)
    KT_BIND_FIELDS(26) KT_BIND_FIELDS(27) KT_BIND_FIELDS(28) KT_BIND_FIELDS(29) KT_BIND_FIELDS(30)
    KT_BIND_FIELDS(31) KT_BIND_FIELDS(32) KT_BIND_FIELDS(33) KT_BIND_FIELDS(34) KT_BIND_FIELDS(35)
    KT_BIND_FIELDS(36) KT_BIND_FIELDS(37) KT_BIND_FIELDS(38) KT_BIND_FIELDS(39) KT_BIND_FIELDS(40)
    KT_BIND_FIELDS(41) KT_BIND_FIELDS(42) KT_BIND_FIELDS(43) KT_BIND_FIELDS(44) KT_BIND_FIELDS(45)
    KT_BIND_FIELDS(46) KT_BIND_FIELDS(47) KT_BIND_FIELDS(48) KT_BIND_FIELDS(49) KT_BIND_FIELDS(50)
    KT_BIND_FIELDS(51) KT_BIND_FIELDS(52) KT_BIND_FIELDS(53) KT_BIND_FIELDS(54) KT_BIND_FIELDS(55)
    KT_BIND_FIELDS(56) KT_BIND_FIELDS(57) KT_BIND_FIELDS(58) KT_BIND_FIELDS(59) KT_BIND_FIELDS(60)
    KT_BIND_FIELDS(61) KT_BIND_FIELDS(62) KT_BIND_FIELDS(63) KT_BIND_FIELDS(64)
}
#undef KT_BIND_FIELDS
#undef KT_FIELD_NAME
// clang-format on

#if defined(__clang__)
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wundefined-var-template" // named, never read
#pragma clang diagnostic ignored "-Wundefined-internal"     // so too for a test's local types
#endif
// An object of T that is only named in constant expressions, never defined: the template
// argument that points at one of its fields spells the field's name.
template <class T> struct Named { T value; };
template <class T> extern const Named<T> kNamed;

// The address travels inside a struct: clang takes a pointer to a subobject as a template
// argument only that way.
template <class P> struct Address { P pointer; };
template <class P> constexpr Address<P> addressOf(P pointer) {
    return {pointer};
}

// The compiler's text of this function spells A, the address of a field: "...value.S::member)}"
// (GCC) or "{&kNamed.value.member}" (clang).
template <auto A> std::string_view spelledAddress() {
    return __PRETTY_FUNCTION__;
}
std::string_view fieldNameIn(std::string_view spelled);

// Evaluated only while compiling: an unoptimised build would otherwise keep a table of these
// addresses, and with it a reference to the object that is never defined.
template <class T, std::size_t I> consteval const void* fieldAddress() {
    return fields::withFields(kNamed<T>.value, [](const auto&... f) {
        return std::array<const void*, sizeof...(f)>{std::addressof(f)...};
    })[I];
}

template <class T, std::size_t I> std::string_view fieldName() {
    return fieldNameIn(spelledAddress<addressOf(fieldAddress<T, I>())>());
}
#if defined(__clang__)
#pragma clang diagnostic pop
#endif

template <class F> struct IsHook : std::false_type {};
template <class Sig> struct IsHook<kt::Hook<Sig>> : std::true_type {};
template <class F> struct IsFunction : std::false_type {};
template <class Sig> struct IsFunction<std::function<Sig>> : std::true_type {};

template <class T, std::size_t I, class F> void addHook(std::vector<ServiceCatalog::Hook>& out, const F& live) {
    static_assert(!IsFunction<F>::value, "a hook struct declares its hooks as kt::Hook, so that the catalogue sees "
                                         "who installs them");
    if constexpr (IsHook<F>::value) {
        const bool installed = static_cast<bool>(live);
        out.push_back({fieldName<T, I>(), installed, installed ? &live.target_type() : nullptr});
    }
}

// The hooks of `live`. A struct that is no aggregate lists no hooks.
template <class T> std::vector<ServiceCatalog::Hook> hooksOf(const T& live) {
    std::vector<ServiceCatalog::Hook> out;
    if constexpr (std::is_aggregate_v<T>) {
        // Qualified calls (and std::addressof): an argument-dependent look-up would complete every
        // type that a hook's signature names, and some are only declared where the hooks are used.
        fields::withFields(live, [&](const auto&... l) {
            [&]<std::size_t... I>(std::index_sequence<I...>) {
                (fields::addHook<T, I>(out, l), ...);
            }
            (std::make_index_sequence<sizeof...(l)>{});
        });
    }
    return out;
}

// The name of the member of `object` that lives at `member`; empty when none does.
template <class T> std::string_view memberNameAt(const T& object, const void* member) {
    std::string_view found;
    if constexpr (std::is_aggregate_v<T>) {
        fields::withFields(object, [&](const auto&... f) {
            [&]<std::size_t... I>(std::index_sequence<I...>) {
                ((static_cast<const void*>(std::addressof(f)) == member ? (found = fieldName<T, I>(), 0) : 0), ...);
            }
            (std::make_index_sequence<sizeof...(f)>{});
        });
    }
    return found;
}

} // namespace detail::fields

} // namespace kt
