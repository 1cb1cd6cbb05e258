/*
 * Computes MD5 digests, DES-CBC text encryption, hex and percent codings, and the identifier that
 * names this device to the servers. The state that outlives a call sits in one mutex-guarded
 * object: the DES initialisation vector, the cached device identifier, the request counter and the
 * Wi-Fi address path. Functions copy what they need under the lock and work without it. The device
 * identifier starts from the engine's id, falls back to the installed platform sources and then
 * the address file, and is hashed before it is checked against the refused digests and cached.
 */
#include "core/config/ConfigFileParser.h"
#include "core/log/LoggerHelper.h"
#include "core/util/UtilsGame.h"
#include "engine/SystemInfo.h"
#include "engine/Text.h"

#include <algorithm>
#include <fstream>
#include <mutex>
#include <nettle/cbc.h>
#include <nettle/des.h>
#include <nettle/md5.h>

namespace kt {
namespace {

// An engine id equal to this value is not used; DeviceId builds one from the platform sources
// instead.
constexpr const char* kBadEngineId = "cd9e459ea708a948d5c2f5a6ca8838cf";
constexpr const char* kWifiAddressPath = "/sys/class/net/wlan0/address";

// `mu` guards every other field. It is not recursive, so no function may call another one that
// locks it while holding it.
struct Identity {
    std::mutex mu;
    std::array<uint8_t, 8> iv{0x12, 0x34, 0x56, 0x78, 0x90, 0xAB, 0xCD, 0xEF};
    std::string uuid;
    int32_t uniqueNum = 0;
    std::string wifiAddressPath = kWifiAddressPath;
};

// Built on first use, which C++ makes thread-safe, so it also works during static initialisation.
Identity& identity() {
    static Identity id;
    return id;
}

// The view borrows the vector's storage, so it must not outlive the vector or a change of its
// size.
std::string_view asChars(const std::vector<uint8_t>& bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

std::array<uint8_t, MD5_DIGEST_SIZE> md5(std::string_view s) {
    md5_ctx ctx;
    md5_init(&ctx);
    md5_update(&ctx, s.size(), reinterpret_cast<const uint8_t*>(s.data()));
    std::array<uint8_t, MD5_DIGEST_SIZE> d{};
    md5_digest(&ctx, d.size(), d.data());
    return d;
}

// The first 8 characters of a key as its 8 bytes; none unless they are 8 single-byte characters.
std::optional<std::array<uint8_t, 8>> desKey(std::string_view key) {
    if (key.size() < 8) {
        return std::nullopt;
    }
    std::array<uint8_t, 8> k{};
    // A byte from 0x80 up belongs to a multi-byte UTF-8 character, where 8 characters would no
    // longer be 8 bytes. Anything after the eighth byte is ignored: "abcdefgh1" and "abcdefgh2"
    // give the same key.
    for (size_t i = 0; i < 8; ++i) {
        auto c = static_cast<uint8_t>(key[i]);
        if (c >= 0x80) {
            return std::nullopt;
        }
        k[i] = c;
    }
    return k;
}

std::optional<des_ctx> desContext(std::string_view key) {
    auto k = desKey(key);
    if (!k) {
        return std::nullopt;
    }
    des_ctx ctx;
    // A known weak key is refused, as the usual DES providers do.
    if (!des_set_key(&ctx, k->data())) {
        return std::nullopt;
    }
    return ctx;
}

} // namespace

std::string UtilsGame::MD5Encrypt(std::string_view strText) {
    return engine::text::toHex(md5(strText));
}

std::string UtilsGame::MD5Encrypt16(std::string_view ConvertString) {
    auto d = md5(ConvertString);
    // These are characters 8 to 23 of MD5Encrypt's text, in upper case.
    return engine::text::toHex(std::span(d).subspan(4, 8), engine::text::HexCase::Upper);
}

// Text has to be decrypted under the vector it was encrypted with; in CBC another vector garbles
// the first 8 bytes.
void UtilsGame::setDesIV(const std::array<uint8_t, 8>& iv) {
    std::lock_guard lock(identity().mu);
    identity().iv = iv;
}

std::array<uint8_t, 8> UtilsGame::desIV() {
    std::lock_guard lock(identity().mu);
    return identity().iv;
}

std::optional<std::string> UtilsGame::tryEncryptDES(std::string_view plain, std::string_view key) {
    auto ctx = desContext(key);
    if (!ctx) {
        return std::nullopt;
    }
    // The padding is 1 to 8 bytes, never 0: 5 bytes of text get 3, while 8 bytes or an empty text
    // get 8. Decryption can therefore always read the length from the last byte.
    size_t pad = DES_BLOCK_SIZE - plain.size() % DES_BLOCK_SIZE;
    std::vector<uint8_t> buf(plain.begin(), plain.end());
    buf.insert(buf.end(), pad, static_cast<uint8_t>(pad));
    // A copy is needed because cbc_encrypt overwrites the vector it is given with the last cipher
    // block.
    auto iv = desIV();
    std::vector<uint8_t> out(buf.size());
    cbc_encrypt(&*ctx, reinterpret_cast<nettle_cipher_func*>(des_encrypt), DES_BLOCK_SIZE, iv.data(), buf.size(),
                out.data(), buf.data());
    return engine::text::toBase64(out);
}

std::optional<std::string> UtilsGame::tryDecryptDES(std::string_view encoded, std::string_view key) {
    auto ctx = desContext(key);
    if (!ctx) {
        return std::nullopt;
    }
    auto decoded = engine::text::fromWrappedBase64(encoded);
    if (!decoded) {
        return std::nullopt;
    }
    const std::vector<uint8_t>& cipher = *decoded;
    // Encryption yields at least one whole block, so other lengths cannot be its output. Refusing
    // the empty case also keeps `plain.back()` below valid.
    if (cipher.empty() || cipher.size() % DES_BLOCK_SIZE != 0) {
        return std::nullopt;
    }
    auto iv = desIV();
    std::vector<uint8_t> plain(cipher.size());
    cbc_decrypt(&*ctx, reinterpret_cast<nettle_cipher_func*>(des_decrypt), DES_BLOCK_SIZE, iv.data(), cipher.size(),
                plain.data(), cipher.data());
    // The last byte names the padding length, and that many final bytes must all hold it: 16 bytes
    // ending in 03 03 03 leave 13. The range test comes first so that the loop's start index
    // cannot wrap below zero.
    uint8_t pad = plain.back();
    if (pad == 0 || pad > DES_BLOCK_SIZE || pad > plain.size()) {
        return std::nullopt;
    }
    for (size_t i = plain.size() - pad; i < plain.size(); ++i) {
        if (plain[i] != pad) {
            return std::nullopt;
        }
    }
    plain.resize(plain.size() - pad);
    return engine::text::sanitizeUtf8(asChars(plain));
}

// An empty answer here means failure, since even an empty text encrypts to one block.
std::string UtilsGame::EncryptDES(std::string_view encryptString, std::string_view encryptKey) {
    if (auto r = tryEncryptDES(encryptString, encryptKey)) {
        return *r;
    }
    LoggerHelper::Error("encryption failed: the key needs 8 single-byte characters and must not be weak");
    return {};
}

// An empty answer may also be a correctly decrypted empty text; tryDecryptDES tells the two apart.
std::string UtilsGame::DecryptDES(std::string_view decryptString, std::string_view decryptKey) {
    if (auto r = tryDecryptDES(decryptString, decryptKey)) {
        return *r;
    }
    LoggerHelper::Error("decryption failed: wrong key or damaged text");
    return {};
}

std::string UtilsGame::UrlEncode(std::string_view str) {
    return engine::text::percentEncode(str, engine::text::PercentKeep::Nothing, engine::text::HexCase::Lower);
}

std::string UtilsGame::UrlEncode2(std::string_view str) {
    return engine::text::toHex(str);
}

// Reads the output of UrlEncode2, not of UrlEncode: "414" is cut to "41" and gives "A", but "%41"
// is cut to "%4" and gives none.
std::optional<std::string> UtilsGame::UrlDecode(std::string_view str) {
    // An odd last character is ignored.
    auto bytes = engine::text::fromHex(str.substr(0, str.size() - str.size() % 2));
    if (!bytes) {
        LoggerHelper::Error("hex text has " + bytes.error().message);
        return std::nullopt;
    }
    return engine::text::sanitizeUtf8(asChars(*bytes));
}

std::string UtilsGame::UrlEscapeQueryValue(std::string_view str) {
    return engine::text::percentEncode(str);
}

// DeviceId compares these with its final hashed text, so an entry must be the lower-case MD5 of an
// identifier, not the identifier itself.
const std::vector<std::string>& UtilsGame::blackList() {
    static const std::vector<std::string> list = {
        "96f2cbfab1b962d5721757202247f467", "9386d0187d252b97e753cc7f09ad435f", "5cb18ab72db2dc5208ee2293251a952a",
        "68428b8a9b0bbd6069b6b78f1c257cff", "76154376fdd861aed165cf137a5bd496", "84600b593e33be66f7312f0e37ff60a3",
        "6544c69acef62c312d1cdf3804df125d", "10a98a93ba3e153b06cadb673b69ebd1", "99df3ae893559a1d189dc94216e32442"};
    return list;
}

void UtilsGame::setWifiAddressPath(std::string path) {
    std::lock_guard lock(identity().mu);
    identity().wifiAddressPath = std::move(path);
}

std::string UtilsGame::generateDeviceUniqueIdentifier(bool oldBehavior) {
    std::string wifiAddressPath;
    {
        std::lock_guard lock(identity().mu);
        wifiAddressPath = identity().wifiAddressPath;
    }
    using Source = Hook<std::optional<std::string>()> DeviceIdSources::*;
    // A missing value and an exception both count as failed; an empty text from a source that
    // answered does not. The choice of the next source depends on that difference.
    auto ask = [](const char* what, Source source, bool& failed) -> std::string {
        failed = false;
        try {
            auto v = Services<DeviceIdSources>::call(what, source);
            if (!v) {
                failed = true;
                return {};
            }
            return *v;
        } catch (const std::exception&) {
            failed = true;
            return {};
        }
    };
    bool telephonyFailed = false, ignored = false;
    std::string s = ask("device id: telephony", &DeviceIdSources::telephonyDeviceId, telephonyFailed);
    // The old behaviour asks for the android id when telephony answered with an empty text, the
    // new one when telephony failed. In the opposite cases the android id is skipped and an empty
    // `s` goes on to the address file.
    if ((oldBehavior && !telephonyFailed && s.empty()) || (!oldBehavior && telephonyFailed)) {
        s = ask("device id: android id", &DeviceIdSources::androidId, ignored);
    }
    if (s.empty()) {
        // The zeros remain only if the file cannot be opened or holds no line. Otherwise its first
        // line is used without the line break, even when that line is empty.
        s = std::string(32, '0');
        std::ifstream in(wifiAddressPath);
        std::string line;
        if (in && std::getline(in, line)) {
            s = line;
        }
    }
    return MD5Encrypt(s);
}

std::string UtilsGame::getUUID() {
    try {
        auto v = Services<DeviceIdSources>::call("device id: activity", &DeviceIdSources::activityUUID);
        return v ? MD5Encrypt(*v) : std::string();
    } catch (const std::exception&) {
        return {};
    }
}

std::string UtilsGame::DeviceId() {
    std::string uuid;
    {
        std::lock_guard lock(identity().mu);
        uuid = identity().uuid;
    }
    // The lock is released by now because generateDeviceUniqueIdentifier takes it again. An empty
    // stored value counts as not computed, so a run that ended with no identifier tries again on
    // the next call.
    if (uuid.empty()) {
        std::string engineId = engine::SystemInfo::deviceUniqueIdentifier();
        if (engineId == kBadEngineId) {
            engineId = generateDeviceUniqueIdentifier(true);
        }
        // A generated id is already an MD5 text and is hashed a second time here; changing that
        // would change the identifier of such devices.
        uuid = MD5Encrypt(engineId);
    }
    // This test also runs on a cached identifier, so with IS_DEBUG at "1" each call asks the
    // activity's source again. The answer may be empty when that source gives nothing.
    const auto& bl = blackList();
    if (std::find(bl.begin(), bl.end(), uuid) != bl.end() ||
        ConfigFileParser::Instance().getValue("SETTING", "IS_DEBUG") == "1") {
        uuid = getUUID();
    }
    std::lock_guard lock(identity().mu);
    identity().uuid = uuid;
    return uuid;
}

std::string UtilsGame::GetUniqueID() {
    std::lock_guard lock(identity().mu);
    int32_t n = identity().uniqueNum;
    // Adding as unsigned avoids signed overflow: 2147483647 is followed by -2147483648.
    identity().uniqueNum = static_cast<int32_t>(static_cast<uint32_t>(n) + 1u);
    return std::to_string(n);
}

// The DES vector is left as it was last set.
void UtilsGame::resetIdentity() {
    std::lock_guard lock(identity().mu);
    identity().uuid.clear();
    identity().uniqueNum = 0;
    identity().wifiAddressPath = kWifiAddressPath;
    Services<DeviceIdSources>::reset();
}

} // namespace kt
