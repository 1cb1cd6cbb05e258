#pragma once
// Untyped argument arrays (window open arguments, event arguments, dialog callbacks), read
// through checked accessors that log and fall back on a missing or mistyped argument.
#include <any>
#include <cstddef>
#include <string>
#include <vector>

namespace kt {

using Args = std::vector<std::any>;

namespace detail {
void logBadArg(size_t index, size_t count, const char* wanted, const char* held);
}

template <class T> T argAt(const Args& args, size_t i, T fallback = T{}) {
    if (i >= args.size()) {
        detail::logBadArg(i, args.size(), typeid(T).name(), "nothing");
        return fallback;
    }
    if (const T* v = std::any_cast<T>(&args[i])) {
        return *v;
    }
    detail::logBadArg(i, args.size(), typeid(T).name(), args[i].type().name());
    return fallback;
}

// An argument the caller may leave out: the fallback, with nothing logged, when the array is
// shorter; a present argument of another type is logged and falls back, as with argAt.
template <class T> T optionalArg(const Args& args, size_t i, T fallback = T{}) {
    return i < args.size() ? argAt<T>(args, i, fallback) : fallback;
}

// Present and of type T.
template <class T> bool argIs(const Args& args, size_t i) {
    return i < args.size() && std::any_cast<T>(&args[i]) != nullptr;
}

} // namespace kt
