#pragma once
// Passwords at rest: sealed with AES-256-GCM under a key of this installation, written as
// standard Base64 of nonce, cipher text and tag. The key lives in a file of its own (mode 0600)
// in the persistent data folder, made from the OS random source on first use and written whole.
// This keeps the passwords out of the settings store itself: a copy of the store alone opens
// nothing. It does not protect against someone who can read the whole data folder as the same
// user, since the key file sits beside it. A key file that is not a key (of another size, or too
// large to be one) is moved aside to "account_key.bin.bad" (never overwritten) before a new key is
// made; one that cannot be read is left where it is, and nothing is sealed or opened until it can
// be read. Either is logged with the path.
#include <optional>
#include <string>
#include <string_view>

namespace kt {

class PasswordSeal {
public:
    // The empty text stays empty. Empty also when no key can be had (logged): nothing is stored in
    // the clear then.
    static std::string seal(std::string_view password);
    // The password of a sealed value; none for a value that does not open (a clear value stored
    // before sealing, a damaged one, or one sealed under another key).
    static std::optional<std::string> open(std::string_view sealed);
    // True for a value of the sealed form (Base64 of more than nonce and tag), whether or not it
    // opens: no password the login window accepts is that long, so anything else is a clear
    // password stored before sealing.
    static bool looksSealed(std::string_view value);
    // True when the key can be read or made. A value that does not open while this is false may
    // still open once the key can be read again: it is kept, not dropped.
    static bool haveKey();
    // The key file's path (under the persistent data folder unless set).
    static std::string keyPath();
    static void setKeyPathForTests(std::string path);
    // Forgets the key read into memory (tests).
    static void reset();
};

// `n` bytes from the OS random source; false when it fails.
bool osRandomBytes(void* out, size_t n);

} // namespace kt
