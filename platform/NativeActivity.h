#pragma once
// The Android activity as the game reaches it: public methods called by name with positional
// text, 32-bit integer and boolean arguments, some answering a text, an integer or a boolean.
// A method the activity lacks, or one that fails, raises NativeCallError in the caller.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace kt {

// An argument or a result: nothing, a text, an int or a bool.
using NativeValue = std::variant<std::monostate, std::string, int32_t, bool>;
using NativeArgs = std::vector<NativeValue>;

class NativeCallError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Typed reads of a result; a result of another kind answers the fallback.
std::string nativeString(const NativeValue& v, std::string fallback = {});
int32_t nativeInt(const NativeValue& v, int32_t fallback = 0);
bool nativeBool(const NativeValue& v, bool fallback = false);
// "s", "i", "b" per argument ("" for none): the shape a method is called with.
std::string nativeShape(const NativeArgs& args);

class NativeActivity {
public:
    virtual ~NativeActivity() = default;
    // A method of the running activity.
    virtual NativeValue call(const std::string& method, const NativeArgs& args) = 0;
    // A static method of the activity's class.
    virtual NativeValue callStatic(const std::string& method, const NativeArgs& args) = 0;
    // The ISO 639-2 code of the device's default locale ("" when it has none).
    virtual std::string defaultLocaleISO3() = 0;
    // The installed package's version code, as the package manager gives it; 0 when it cannot be read.
    virtual int32_t packageVersionCode() = 0;
};

// Boxing of the argument kinds the activity takes.
inline NativeValue toNative(std::string s) {
    return NativeValue(std::move(s));
}
inline NativeValue toNative(const char* s) {
    return NativeValue(std::string(s));
}
inline NativeValue toNative(std::string_view s) {
    return NativeValue(std::string(s));
}
inline NativeValue toNative(int32_t i) {
    return NativeValue(i);
}
inline NativeValue toNative(bool b) {
    return NativeValue(b);
}
template <class... A> NativeArgs nativeArgs(A&&... args) {
    return NativeArgs{toNative(std::forward<A>(args))...};
}

} // namespace kt
