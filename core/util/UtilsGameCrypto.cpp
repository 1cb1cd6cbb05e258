#include "core/config/ConfigFileParser.h"
#include "core/log/LoggerHelper.h"
#include "core/util/UtilsGame.h"
#include "engine/Hex.h"
#include "engine/SystemInfo.h"

#include <algorithm>
#include <fstream>
#include <mutex>
#include <nettle/base64.h>
#include <nettle/cbc.h>
#include <nettle/des.h>
#include <nettle/md5.h>

namespace kt {
namespace {

constexpr const char* kBadEngineId = "cd9e459ea708a948d5c2f5a6ca8838cf";
constexpr const char* kWifiAddressPath = "/sys/class/net/wlan0/address";

using Sources = Services<DeviceIdSources>;

struct Identity {
    std::mutex mu;
    std::array<uint8_t, 8> iv{0x12, 0x34, 0x56, 0x78, 0x90, 0xAB, 0xCD, 0xEF};
    std::string uuid;
    int32_t uniqueNum = 0;
    std::string wifiAddressPath = kWifiAddressPath;
};

Identity& identity() {
    static Identity id;
    return id;
}

std::string hex(const uint8_t* p, size_t n, bool upper) {
    static const char* lo = "0123456789abcdef";
    static const char* up = "0123456789ABCDEF";
    const char* digits = upper ? up : lo;
    std::string out;
    out.reserve(n * 2);
    for (size_t i = 0; i < n; ++i) {
        out += digits[p[i] >> 4];
        out += digits[p[i] & 15];
    }
    return out;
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

// Replaces invalid UTF-8 sequences with U+FFFD.
std::string sanitizeUtf8(const std::string& in) {
    std::string out;
    out.reserve(in.size());
    size_t i = 0;
    const auto* s = reinterpret_cast<const unsigned char*>(in.data());
    while (i < in.size()) {
        unsigned char c = s[i];
        size_t len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        bool ok = len > 0 && i + len <= in.size();
        uint32_t cp = len == 1 ? c : len == 2 ? (c & 0x1F) : len == 3 ? (c & 0x0F) : (c & 0x07);
        for (size_t j = 1; ok && j < len; ++j) {
            ok = (s[i + j] & 0xC0) == 0x80;
            cp = (cp << 6) | (s[i + j] & 0x3F);
        }
        if (ok) {
            ok = !(len == 2 && cp < 0x80) && !(len == 3 && cp < 0x800) &&
                 !(len == 4 && (cp < 0x10000 || cp > 0x10FFFF)) && !(cp >= 0xD800 && cp <= 0xDFFF);
        }
        if (ok) {
            out.append(in, i, len);
            i += len;
        } else {
            out += "\xEF\xBF\xBD";
            ++i;
        }
    }
    return out;
}

} // namespace

std::string UtilsGame::MD5Encrypt(std::string_view strText) {
    auto d = md5(strText);
    return hex(d.data(), d.size(), false);
}

std::string UtilsGame::MD5Encrypt16(std::string_view ConvertString) {
    auto d = md5(ConvertString);
    return hex(d.data() + 4, 8, true);
}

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
    size_t pad = DES_BLOCK_SIZE - plain.size() % DES_BLOCK_SIZE;
    std::vector<uint8_t> buf(plain.begin(), plain.end());
    buf.insert(buf.end(), pad, static_cast<uint8_t>(pad));
    auto iv = desIV();
    std::vector<uint8_t> out(buf.size());
    cbc_encrypt(&*ctx, reinterpret_cast<nettle_cipher_func*>(des_encrypt), DES_BLOCK_SIZE, iv.data(), buf.size(),
                out.data(), buf.data());
    std::string b64(BASE64_ENCODE_RAW_LENGTH(out.size()), '\0');
    base64_encode_raw(reinterpret_cast<char*>(b64.data()), out.size(), out.data());
    return b64;
}

std::optional<std::string> UtilsGame::tryDecryptDES(std::string_view encoded, std::string_view key) {
    auto ctx = desContext(key);
    if (!ctx) {
        return std::nullopt;
    }
    base64_decode_ctx b64;
    base64_decode_init(&b64);
    std::vector<uint8_t> cipher(BASE64_DECODE_LENGTH(encoded.size()) + 1);
    size_t n = cipher.size();
    if (!base64_decode_update(&b64, &n, cipher.data(), encoded.size(), encoded.data()) || !base64_decode_final(&b64)) {
        return std::nullopt;
    }
    cipher.resize(n);
    if (cipher.empty() || cipher.size() % DES_BLOCK_SIZE != 0) {
        return std::nullopt;
    }
    auto iv = desIV();
    std::vector<uint8_t> plain(cipher.size());
    cbc_decrypt(&*ctx, reinterpret_cast<nettle_cipher_func*>(des_decrypt), DES_BLOCK_SIZE, iv.data(), cipher.size(),
                plain.data(), cipher.data());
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
    return sanitizeUtf8(std::string(plain.begin(), plain.end()));
}

std::string UtilsGame::EncryptDES(std::string_view encryptString, std::string_view encryptKey) {
    if (auto r = tryEncryptDES(encryptString, encryptKey)) {
        return *r;
    }
    LoggerHelper::Error("encryption failed: the key needs 8 single-byte characters and must not be weak");
    return {};
}

std::string UtilsGame::DecryptDES(std::string_view decryptString, std::string_view decryptKey) {
    if (auto r = tryDecryptDES(decryptString, decryptKey)) {
        return *r;
    }
    LoggerHelper::Error("decryption failed: wrong key or damaged text");
    return {};
}

std::string UtilsGame::UrlEncode(std::string_view str) {
    static const char* lo = "0123456789abcdef";
    std::string out;
    out.reserve(str.size() * 3);
    for (unsigned char c : str) {
        out += '%';
        out += lo[c >> 4];
        out += lo[c & 15];
    }
    return out;
}

std::string UtilsGame::UrlEncode2(std::string_view str) {
    return hex(reinterpret_cast<const uint8_t*>(str.data()), str.size(), false);
}

std::optional<std::string> UtilsGame::UrlDecode(std::string_view str) {
    std::string bytes;
    bytes.reserve(str.size() / 2);
    for (size_t i = 0; i + 1 < str.size(); i += 2) {
        int hi = engine::hexDigitValue(str[i]), lo = engine::hexDigitValue(str[i + 1]);
        if (hi < 0 || lo < 0) {
            LoggerHelper::ErrorF("hex text has a pair that is not hexadecimal at {}", i);
            return std::nullopt;
        }
        bytes += static_cast<char>(hi * 16 + lo);
    }
    return sanitizeUtf8(bytes);
}

std::string UtilsGame::UrlEscapeQueryValue(std::string_view str) {
    static const char* up = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : str) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
            c == '_' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += up[c >> 4];
            out += up[c & 15];
        }
    }
    return out;
}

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
    using Source = std::function<std::optional<std::string>()> DeviceIdSources::*;
    auto ask = [](const char* what, Source source, bool& failed) -> std::string {
        failed = false;
        try {
            auto v = Sources::call(what, source);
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
    if ((oldBehavior && !telephonyFailed && s.empty()) || (!oldBehavior && telephonyFailed)) {
        s = ask("device id: android id", &DeviceIdSources::androidId, ignored);
    }
    if (s.empty()) {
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
        auto v = Sources::call("device id: activity", &DeviceIdSources::activityUUID);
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
    if (uuid.empty()) {
        std::string engineId = engine::SystemInfo::deviceUniqueIdentifier();
        if (engineId == kBadEngineId) {
            engineId = generateDeviceUniqueIdentifier(true);
        }
        uuid = MD5Encrypt(engineId);
    }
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
    identity().uniqueNum = static_cast<int32_t>(static_cast<uint32_t>(n) + 1u);
    return std::to_string(n);
}

void UtilsGame::resetIdentity() {
    std::lock_guard lock(identity().mu);
    identity().uuid.clear();
    identity().uniqueNum = 0;
    identity().wifiAddressPath = kWifiAddressPath;
    Sources::reset();
}

} // namespace kt
