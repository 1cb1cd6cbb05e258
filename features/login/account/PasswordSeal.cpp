/*
 * Seals and opens texts with AES-256-GCM under a key that is kept in a file and cached in memory.
 * Sealing, opening and the key checks all go through one routine, which returns the cached key,
 * reads the file or, if its caller allows it, makes a new key. The static password functions
 * forward to one shared key object, apart from the check of a value's form, which needs no key.
 */
#include "features/login/account/PasswordSeal.h"

#include "core/log/LoggerHelper.h"
#include "engine/Application.h"
#include "engine/Files.h"
#include "engine/Text.h"

#include <fmt/format.h>
#include <nettle/aes.h>
#include <nettle/gcm.h>
#include <nettle/memops.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace kt {
namespace {

constexpr size_t KEY_SIZE = 32;
constexpr size_t NONCE_SIZE = GCM_IV_SIZE; // 12
constexpr size_t TAG_SIZE = GCM_DIGEST_SIZE;

using Key = std::array<uint8_t, KEY_SIZE>;
static_assert(sizeof(Key) == KEY_SIZE);

struct PathOverride {
    std::string path;
};
PathOverride& pathOverride() {
    static PathOverride p;
    return p;
}

// Writes the key whole: a temporary file of mode 0600 beside it, synced, then renamed over.
bool writeKeyFile(const std::string& label, const std::string& path, const Key& key) {
    std::error_code ec;
    // The error code is not looked at: if the folder is missing, the open below fails and is
    // logged.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    const std::string tmp = path + ".tmp";
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        LoggerHelper::ErrorF("{}: cannot create {}: {}", label, tmp, std::strerror(errno));
        return false;
    }
    // The mode given to open counts only when the file is created, so fchmod also covers a
    // temporary file left from an earlier run. A short write counts as failure. The sync comes
    // before the rename, so that the key's name does not come to stand for contents not yet on
    // disk.
    bool ok = ::fchmod(fd, 0600) == 0 && ::write(fd, key.data(), key.size()) == static_cast<ssize_t>(key.size()) &&
              ::fsync(fd) == 0;
    // close stands first in the expression so that the descriptor is released even when an earlier
    // step failed.
    ok = (::close(fd) == 0) && ok;
    if (!ok || ::rename(tmp.c_str(), path.c_str()) != 0) {
        LoggerHelper::ErrorF("{}: cannot write {}: {}", label, path, std::strerror(errno));
        ::unlink(tmp.c_str());
        return false;
    }
    engine::syncParentFolder(path);
    return true;
}

// The first free "<key>.bad", "<key>.bad.1", ... beside the key.
std::string asidePath(const std::string& path) {
    std::string candidate = path + ".bad";
    for (int i = 1; i < 1000 && ::access(candidate.c_str(), F_OK) == 0; ++i) {
        candidate = path + ".bad." + std::to_string(i);
    }
    return candidate;
}

} // namespace

// Logs a key problem once while it lasts, since every seal and open asks for the key again.
void SealKey::problem(const std::string& line) {
    // The text includes the system's reason, so a changed reason is logged anew. Getting a key
    // clears m_told, and the same problem is then told again if it returns.
    if (m_told != line) {
        m_told = line;
        LoggerHelper::Error(line);
    }
}

// Moves what lies at `path` aside; false (logged) when it cannot be moved.
bool SealKey::moveAside(const std::string& path, const std::string& what) {
    const std::string aside = asidePath(path);
    if (::rename(path.c_str(), aside.c_str()) != 0) {
        problem(fmt::format("{}: {} {}, and cannot be moved aside: {}; nothing is sealed or opened", m_label, path,
                            what, std::strerror(errno)));
        return false;
    }
    engine::syncParentFolder(path);
    LoggerHelper::ErrorF("{}: {} {}; moved to {}, a new key is made", m_label, path, what, aside);
    return true;
}

// Gives the key, or null when there is none to use. The pointer leads into m_key and holds only
// until the next reset or reload. `make` allows both creating a first key and moving a wrong-sized
// file aside; a file that cannot be read gives null either way.
const SealKey::Key* SealKey::key(bool make) {
    const std::string path = keyPath();
    if (m_key && m_keyFile == path) {
        return &*m_key;
    }
    m_key.reset();
    Key k{};
    struct stat st {};
    // lstat looks at the link itself, so a symbolic link with a missing target counts as a
    // standing file and is not taken for a first use. Only ENOENT means that no key exists; after
    // another error a key may still be there.
    if (::lstat(path.c_str(), &st) != 0) {
        if (errno != ENOENT) {
            problem(fmt::format("{}: {} cannot be looked at: {}; nothing is sealed or opened until it can", m_label,
                                path, std::strerror(errno)));
            return nullptr;
        }
        if (!make) {
            return nullptr;
        }
        // No key yet: the first one is made below.
    } else {
        // A 16-byte file is read but has the wrong size, and a 40-byte one fails with a Range
        // error; both count as not being a key. Other errors say nothing about the contents.
        auto bytes = engine::readWholeFile(path, KEY_SIZE);
        if (bytes && bytes->size() == KEY_SIZE) {
            std::memcpy(k.data(), bytes->data(), KEY_SIZE);
            m_key = k;
            m_keyFile = path;
            m_told.clear();
            return &*m_key;
        }
        if (!bytes && bytes.error().kind != ErrorKind::Range) {
            // A key that cannot be read may still be the one that sealed everything: it is left
            // in place, and nothing is sealed until it can be read.
            problem(fmt::format("{}: {} cannot be read ({}); it is left as it is, and nothing is sealed or opened "
                                "until it can be read",
                                m_label, path, bytes.error().message));
            return nullptr;
        }
        if (!make) {
            return nullptr;
        }
        // A damaged or foreign key is kept beside, never overwritten: it may still open what it sealed.
        const std::string what = bytes ? fmt::format("has {} bytes, not {}", bytes->size(), KEY_SIZE)
                                       : fmt::format("is larger than {} bytes", KEY_SIZE);
        if (!moveAside(path, what)) {
            return nullptr;
        }
    }
    // The key is cached only once it is on disk. Otherwise values could be sealed under a key that
    // is lost when the program ends.
    if (!osRandomBytes(k.data(), k.size()) || !writeKeyFile(m_label, path, k)) {
        return nullptr;
    }
    m_key = k;
    m_keyFile = path;
    m_told.clear();
    return &*m_key;
}

bool osRandomBytes(void* out, size_t n) {
    auto* p = static_cast<uint8_t*>(out);
    // getrandom may return fewer bytes than asked or be interrupted by a signal. If 20 of 32 bytes
    // arrive, the next call asks for 12 at p + 20.
    while (n > 0) {
        ssize_t got = ::getrandom(p, n, 0);
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            LoggerHelper::ErrorF("random source: {}", std::strerror(errno));
            return false;
        }
        p += got;
        n -= static_cast<size_t>(got);
    }
    return true;
}

SealKey::SealKey(std::string label, std::string fileName, bool makeToOpen)
    : m_label(std::move(label)), m_fileName(std::move(fileName)), m_makeToOpen(makeToOpen) {}

std::string SealKey::keyPath() const {
    // Beside the password key, wherever that is.
    if (m_fileName.empty()) {
        return pathOverride().path.empty() ? engine::Application::persistentDataPath() + "/account_key.bin"
                                           : pathOverride().path;
    }
    // With the password key at "/a/account_key.bin", a file name "k.bin" gives "/a/k.bin". The
    // password key itself has an empty file name, so this does not call itself again.
    return (std::filesystem::path(PasswordSeal::keyPath()).parent_path() / m_fileName).string();
}

void SealKey::reset() {
    m_key.reset();
    m_told.clear();
}

bool SealKey::haveKey() {
    return key(true) != nullptr;
}

// A null key can mean a missing file or an unusable one, and the second look tells them apart:
// only ENOENT answers false.
bool SealKey::unreadable() {
    if (key(false)) {
        return false;
    }
    struct stat st {};
    return ::lstat(keyPath().c_str(), &st) == 0 || errno != ENOENT;
}

std::string SealKey::seal(std::string_view text) {
    if (text.empty()) {
        return {};
    }
    const Key* k = key(true);
    // Each seal draws a new nonce, since GCM loses its protection when a nonce is used twice under
    // one key. Sealing the same text twice therefore gives different values.
    std::array<uint8_t, NONCE_SIZE> nonce{};
    if (!k || !osRandomBytes(nonce.data(), nonce.size())) {
        LoggerHelper::ErrorF("{}: no key, the text is not sealed (and not stored)", m_label);
        return {};
    }
    gcm_aes256_ctx ctx;
    gcm_aes256_set_key(&ctx, k->data());
    gcm_aes256_set_iv(&ctx, nonce.size(), nonce.data());
    // Nonce, cipher text and tag lie end to end, the cipher text being as long as the text. 8
    // characters give 12 + 8 + 16 = 36 bytes, or 48 characters of Base64.
    std::vector<uint8_t> out(NONCE_SIZE + text.size() + TAG_SIZE);
    std::memcpy(out.data(), nonce.data(), NONCE_SIZE);
    gcm_aes256_encrypt(&ctx, text.size(), out.data() + NONCE_SIZE, reinterpret_cast<const uint8_t*>(text.data()));
    gcm_aes256_digest(&ctx, TAG_SIZE, out.data() + NONCE_SIZE + text.size());
    return engine::text::toBase64(out);
}

std::optional<std::string> SealKey::open(std::string_view sealed) {
    if (sealed.empty()) {
        return std::string();
    }
    auto bytes = engine::text::fromBase64(sealed);
    // Checked before the key is asked for, so a value of another form never causes a key to be
    // made. It also keeps the subtraction for `n` from wrapping below zero.
    if (!bytes || bytes->size() <= NONCE_SIZE + TAG_SIZE) {
        return std::nullopt;
    }
    const Key* k = key(m_makeToOpen);
    if (!k) {
        return std::nullopt;
    }
    const size_t n = bytes->size() - NONCE_SIZE - TAG_SIZE;
    gcm_aes256_ctx ctx;
    gcm_aes256_set_key(&ctx, k->data());
    gcm_aes256_set_iv(&ctx, NONCE_SIZE, bytes->data());
    std::string plain(n, '\0');
    gcm_aes256_decrypt(&ctx, n, reinterpret_cast<uint8_t*>(plain.data()), bytes->data() + NONCE_SIZE);
    std::array<uint8_t, TAG_SIZE> tag{};
    gcm_aes256_digest(&ctx, TAG_SIZE, tag.data());
    // The tag can be computed only after decryption, so `plain` is unverified until this
    // comparison and is dropped on a mismatch. memeql_sec takes the same time wherever the bytes
    // differ.
    if (!memeql_sec(tag.data(), bytes->data() + NONCE_SIZE + n, TAG_SIZE)) {
        return std::nullopt;
    }
    return plain;
}

namespace {
// Made on first use and shared by all the static functions. With `true`, opening a value of the
// sealed form may also create the key file.
SealKey& passwordKey() {
    static SealKey k("password key", "", true);
    return k;
}
} // namespace

std::string PasswordSeal::keyPath() {
    return passwordKey().keyPath();
}

void PasswordSeal::setKeyPathForTests(std::string path) {
    pathOverride().path = std::move(path);
    reset();
}

void PasswordSeal::reset() {
    passwordKey().reset();
}

std::string PasswordSeal::seal(std::string_view password) {
    return passwordKey().seal(password);
}

// Looks at length alone: 40 Base64 characters without padding are 30 bytes and pass, while 36 hold
// at most 27 and do not.
bool PasswordSeal::looksSealed(std::string_view value) {
    auto bytes = engine::text::fromBase64(value);
    return bytes && bytes->size() > NONCE_SIZE + TAG_SIZE;
}

bool PasswordSeal::haveKey() {
    return passwordKey().haveKey();
}

std::optional<std::string> PasswordSeal::open(std::string_view sealed) {
    return passwordKey().open(sealed);
}

} // namespace kt
