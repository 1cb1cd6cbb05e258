#pragma once
// Developer mode: a flag kept on the device. While it is set the launcher reads its debug
// configuration and marks its version label; a hidden gesture asks openDebugWnd whether this
// device may switch the flag. The permission check asks an endpoint, whose address and success
// word are settings shared with that endpoint (the launcher fills them from its packaged
// configuration); with either empty no device is granted the switch by the endpoint.
#include <functional>
#include <string>

namespace kt {

class DebugUtil {
public:
    DebugUtil() = delete;

    // The flag's key in the device store; the flag is set when the key is present at all.
    static constexpr const char* key = "DebugFlagKey";
    // The permission-check endpoint, answered by a GET with a short text.
    static inline std::string getidurl;
    // The whole answer that grants the switch, compared exactly (case and line breaks count).
    static inline std::string successWord;

    static bool isDebug();
    // Writes the flag (the integer 1) and saves the store at once.
    static void openDebugVersion();
    // Deletes the flag and saves the store at once.
    static void closeDebugVersion();
    // Whether the developer switch may be offered: true at once when the flag is set; otherwise
    // the endpoint is asked (10 s at most) and `result` gets true for the success word, false for
    // a failed or timed-out request, and is not called for any other answer.
    static void openDebugWnd(std::function<void(bool)> result);
};

} // namespace kt
