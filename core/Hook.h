#pragma once
// A hook: one member of a hook struct (see core/Services.h), a std::function that remembers where
// its answer was written. The line of the install and the owner whose set-up was running then
// travel with the answer, and every assignment tells the ServiceCatalog, which so learns who
// installs, replaces or empties each hook, wherever in the client that happens:
//
//     struct ChatServices { Hook<void(int64_t)> inspectPlayer; };
//     ChatHooks::get().inspectPlayer = [](int64_t id) { ... }; // noted as this line's
//
// A copy carries the line of the answer it copies: putting a saved answer back is no new install.
#include <cstddef>
#include <functional>
#include <source_location>
#include <type_traits>
#include <utility>

namespace kt {

namespace ServiceCatalog {

// Where an answer was written. None for an answer nobody wrote: an empty hook as made, or a
// struct reset as a whole.
struct Site {
    const char* file = nullptr;
    unsigned line = 0;
    // The owner whose set-up was running (a feature's entry, a layer's wiring), or none.
    const char* owner = nullptr;
};

// The owner whose set-up runs now (the innermost OwnerScope), or none.
const char* currentOwner();
// Told by every hook after an assignment; hooks outside the listed structs are ignored.
void noteWrite(const void* hook, const Site& site);

} // namespace ServiceCatalog

template <class Sig> class Hook;

template <class R, class... A> class Hook<R(A...)> : public std::function<R(A...)> {
    using Function = std::function<R(A...)>;

    static ServiceCatalog::Site siteOf(const std::source_location& at) {
        return {at.file_name(), at.line(), ServiceCatalog::currentOwner()};
    }

public:
    Hook() noexcept = default;
    // The location is the caller's: these run where an answer is assigned or an aggregate is
    // initialised with one.
    Hook(std::nullptr_t, std::source_location at = std::source_location::current()) noexcept : m_site(siteOf(at)) {}
    // A constraint of separate clauses, checked in turn: a copy of a hook stops at the first, and
    // nothing that cannot be called gets as far as the result type (some are only declared where a
    // struct of hooks is listed).
    template <class F>
        requires(!std::is_same_v<std::remove_cvref_t<F>, Hook>) &&
                (!std::is_same_v<std::remove_cvref_t<F>, std::nullptr_t>) &&
                std::is_invocable_v<std::decay_t<F>&, A...> && std::is_constructible_v<Function, F>
    Hook(F&& answer, std::source_location at = std::source_location::current())
        : Function(std::forward<F>(answer)), m_site(siteOf(at)) {}
    Hook(const Hook&) = default;
    Hook(Hook&&) noexcept = default;
    ~Hook() = default;

    // Every assignment, of a new answer, of none or of another hook's answer, goes through here.
    Hook& operator=(Hook other) {
        Function::swap(other);
        std::swap(m_site, other.m_site);
        ServiceCatalog::noteWrite(this, m_site);
        return *this;
    }

    const ServiceCatalog::Site& site() const { return m_site; }

private:
    ServiceCatalog::Site m_site;
};

} // namespace kt
