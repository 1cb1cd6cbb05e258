#pragma once
// The one result type of the client's fallible helpers and decoders: a value, or an error with a
// kind and a message. Failures that come from outside (a file, an archive, a document, a reply)
// travel as values, never as exceptions, so a caller cannot mistake a half-done result for a good
// one.
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>

namespace kt {

enum class ErrorKind {
    Io,          // a file or folder could not be read, written or found
    Format,      // bytes or text that do not parse
    Range,       // a count, size or value beyond what is allowed
    Refused,     // input that is well formed but not accepted (an unsafe path, an unknown key)
    Network,     // a transfer that failed or timed out
    Unavailable, // a service or resource that is not there
    Internal,    // a broken assumption of the client itself
};

const char* errorKindName(ErrorKind kind);

struct Error {
    ErrorKind kind = ErrorKind::Internal;
    std::string message;

    // "format: unexpected end of input"
    std::string describe() const { return std::string(errorKindName(kind)) + ": " + message; }
};

// What a failing function returns: `return fail(ErrorKind::Io, "...")` converts to any Expected.
struct Unexpected {
    Error error;
};
inline Unexpected fail(ErrorKind kind, std::string message) {
    return Unexpected{Error{kind, std::move(message)}};
}
inline Unexpected fail(Error error) {
    return Unexpected{std::move(error)};
}

// Thrown only by value() on an error: a programming fault, never a way to report input errors.
class BadExpectedAccess : public std::logic_error {
public:
    explicit BadExpectedAccess(const Error& e) : std::logic_error("value of a failed result: " + e.describe()) {}
};

template <class T> class [[nodiscard]] Expected {
public:
    static_assert(!std::is_reference_v<T>, "Expected holds values");
    using value_type = T;

    Expected(T value) : m_value(std::move(value)) {}
    Expected(Unexpected u) : m_error(std::move(u.error)) {}
    template <class U>
    requires(std::is_constructible_v<T, U&&> && !std::is_same_v<std::remove_cvref_t<U>, Expected> &&
             !std::is_same_v<std::remove_cvref_t<U>, Unexpected> && !std::is_same_v<std::remove_cvref_t<U>, T>)
        Expected(U&& v)
        : m_value(T(std::forward<U>(v))) {}

    bool ok() const { return m_value.has_value(); }
    explicit operator bool() const { return ok(); }

    T& value() & {
        check();
        return *m_value;
    }
    const T& value() const& {
        check();
        return *m_value;
    }
    T&& value() && {
        check();
        return std::move(*m_value);
    }
    T& operator*() & { return value(); }
    const T& operator*() const& { return value(); }
    T&& operator*() && { return std::move(*this).value(); }
    T* operator->() { return &value(); }
    const T* operator->() const { return &value(); }
    template <class U> T valueOr(U&& fallback) const& { return ok() ? *m_value : T(std::forward<U>(fallback)); }
    template <class U> T valueOr(U&& fallback) && { return ok() ? std::move(*m_value) : T(std::forward<U>(fallback)); }

    // The error of a failed result (empty for a good one).
    const Error& error() const { return m_error; }

private:
    void check() const {
        if (!m_value) {
            throw BadExpectedAccess(m_error);
        }
    }
    std::optional<T> m_value;
    Error m_error;
};

template <> class [[nodiscard]] Expected<void> {
public:
    Expected() = default;
    Expected(Unexpected u) : m_failed(true), m_error(std::move(u.error)) {}

    bool ok() const { return !m_failed; }
    explicit operator bool() const { return ok(); }
    void value() const {
        if (m_failed) {
            throw BadExpectedAccess(m_error);
        }
    }
    const Error& error() const { return m_error; }

private:
    bool m_failed = false;
    Error m_error;
};

using Status = Expected<void>;

} // namespace kt

// Propagation, each a statement of its own inside a function that returns an Expected or a Status.
//
//     KT_TRY(writeAll(path, text));           // returns writeAll's failure, goes on otherwise
//     KT_TRY_ASSIGN(auto root, parse(text));  // declares root with the value, or returns the failure
//     KT_TRY_ASSIGN(m_size, readSize(bytes)); // assigns an existing place
#define KT_TRY(expr)                                                                                                   \
    do {                                                                                                               \
        if (auto&& kt_try_result_ = (expr); !kt_try_result_) {                                                         \
            return ::kt::fail(kt_try_result_.error());                                                                 \
        }                                                                                                              \
    } while (false)

#define KT_TRY_ASSIGN(lhs, expr) KT_TRY_ASSIGN_AT_(KT_TRY_JOIN_(kt_try_value_, __LINE__), lhs, expr)
#define KT_TRY_JOIN_(a, b) KT_TRY_JOIN2_(a, b)
#define KT_TRY_JOIN2_(a, b) a##b
#define KT_TRY_ASSIGN_AT_(tmp, lhs, expr)                                                                              \
    auto tmp = (expr);                                                                                                 \
    if (!tmp) {                                                                                                        \
        return ::kt::fail(tmp.error());                                                                                \
    }                                                                                                                  \
    lhs = std::move(tmp).value()
