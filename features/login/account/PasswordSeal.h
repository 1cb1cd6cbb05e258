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
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kt {

// One sealing key in a file of its own, with the rules above (made on first use, written whole,
// a foreign file moved aside, an unreadable one left alone). The password key is one; another may
// stand beside it for what must be kept sealed when that one cannot be read.
class SealKey {
public:
    // `label` starts its log lines; `fileName` is the key's file beside the password key (empty:
    // the password key itself). With `makeToOpen` false, opening never makes a key: a key made
    // now opens nothing anyway.
    SealKey(std::string label, std::string fileName, bool makeToOpen);
    // Empty for the empty text, and when no key can be had (logged).
    std::string seal(std::string_view text);
    // None for a value that does not open under this key.
    std::optional<std::string> open(std::string_view sealed);
    // True when the key can be read or made.
    bool haveKey();
    // True when a key file stands but cannot be read (or is not a key) now; what it sealed may
    // open once it can. Never makes a key.
    bool unreadable();
    std::string keyPath() const;
    // Forgets the key read into memory.
    void reset();

private:
    using Key = std::array<uint8_t, 32>;
    const Key* key(bool make);
    void problem(const std::string& line);
    bool moveAside(const std::string& path, const std::string& what);

    std::string m_label;
    std::string m_fileName;
    bool m_makeToOpen;
    std::optional<Key> m_key;
    std::string m_keyFile; // where m_key was read or made: a key moved elsewhere is read again
    std::string m_told;    // the key problem last logged
};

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
