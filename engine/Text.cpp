/*
 * Converts text between UTF-8, UTF-16, UTF-32, Base64, hexadecimal and percent-encoding, and takes
 * URLs apart. utfcpp steps through code points and nettle does the byte codecs, while the code
 * around them settles what happens to bad input. The functions that walk UTF-8 with nextCodePoint
 * take a bad byte as U+FFFD and go on; the Base64, hexadecimal and percent decoders refuse the
 * whole input with a Format error.
 */
#include "engine/Text.h"

#include "engine/Files.h"

#include <algorithm>
#include <cstring>
#include <fmt/format.h>
#include <iterator>
#include <nettle/base16.h>
#include <nettle/base64.h>
#include <utf8.h>

namespace kt::engine::text {

namespace {

// utfcpp's non-throwing step: on a bad sequence it leaves `it` where it was.
template <class It> bool stepUtf8(It& it, It end, uint32_t& cp) {
    return utf8::internal::validate_next(it, end, cp) == utf8::internal::UTF8_OK;
}

bool hasCodePoint(char32_t c) {
    // Surrogates are numbers below the limit that UTF-8 may not carry, so they are excluded along
    // with anything above U+10FFFF.
    return c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF);
}

size_t utf16Units(char32_t c) {
    // From U+10000 on, UTF-16 needs a surrogate pair: U+1F600 takes two units, U+20AC one.
    return c >= 0x10000 ? 2 : 1;
}

constexpr std::string_view kBase64Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int base64Value(char c) {
    // The position is the six-bit value: 'A' is 0, 'a' is 26, '/' is 63. The padding '=' is not in
    // the alphabet and gives -1.
    const size_t at = kBase64Alphabet.find(c);
    return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

// Nettle's decoders share one shape: init, update into room for `room` bytes, final.
template <class Ctx>
kt::Expected<std::vector<uint8_t>> nettleDecode(std::string_view text, size_t room, void (*init)(Ctx*),
                                                int (*update)(Ctx*, size_t*, uint8_t*, size_t, const char*),
                                                int (*final)(Ctx*), const char* refusal) {
    Ctx ctx;
    init(&ctx);
    std::vector<uint8_t> out(room);
    size_t n = out.size();
    // update refuses a bad character, final an input that stops partway through a group. n comes
    // back as the number of bytes written, and the spare room is cut off below.
    if (!update(&ctx, &n, out.data(), text.size(), text.data()) || !final(&ctx)) {
        return kt::fail(ErrorKind::Format, refusal);
    }
    out.resize(n);
    return out;
}

bool isUnreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

} // namespace

// UTF-8

char32_t detail::nextMultiByteCodePoint(std::string_view s, size_t& i) {
    const char* it = s.data() + i;
    uint32_t cp = 0;
    if (!stepUtf8(it, s.data() + s.size(), cp)) {
        // Moving on by a single byte keeps every walk advancing and lets it pick up again at the
        // next good byte: E2 82 41 gives U+FFFD twice, then 'A'.
        ++i;
        return kReplacementCharacter;
    }
    i = static_cast<size_t>(it - s.data());
    return cp;
}

bool isValidUtf8(std::string_view s) {
    const char* p = s.data();
    const char* end = p + s.size();
    while (p != end) {
        // Runs of ASCII, eight bytes at a time: most of what the client reads is ASCII.
        while (end - p >= 8) {
            uint64_t w;
            // Copied because the text need not be aligned for a 64-bit read. The mask tests the
            // top bit of all eight bytes at once, so byte order does not matter; if one is set,
            // the steps below take a single code point and the loop returns here.
            std::memcpy(&w, p, 8);
            if ((w & 0x8080808080808080ULL) != 0) {
                break;
            }
            p += 8;
        }
        if (p == end) {
            break;
        }
        if (static_cast<unsigned char>(*p) < 0x80) {
            ++p;
            continue;
        }
        uint32_t cp = 0;
        if (!stepUtf8(p, end, cp)) {
            return false;
        }
    }
    return true;
}

std::string sanitizeUtf8(std::string_view s) {
    if (isValidUtf8(s)) {
        return std::string(s);
    }
    std::string out;
    // Each bad byte grows to the three bytes of U+FFFD, so the result can be longer than the
    // input; the extra eight bytes leave room for a few.
    out.reserve(s.size() + 8);
    for (size_t i = 0; i < s.size();) {
        const size_t start = i;
        const char32_t c = nextCodePoint(s, i);
        // A U+FFFD that was in the text is kept as it was written; a bad byte advanced by one.
        if (c == kReplacementCharacter && i == start + 1) {
            appendUtf8(out, c);
        } else {
            out.append(s, start, i - start);
        }
    }
    return out;
}

void appendUtf8(std::string& out, char32_t c) {
    // utf8::append throws on a surrogate or a number above U+10FFFF, so such a value is replaced
    // before the call.
    utf8::append(hasCodePoint(c) ? c : kReplacementCharacter, std::back_inserter(out));
}

size_t codePointCount(std::string_view s) {
    size_t n = 0;
    // In malformed text each bad byte counts as one code point.
    for (size_t i = 0; i < s.size(); ++n) {
        nextCodePoint(s, i);
    }
    return n;
}

size_t lastCodePointStart(std::string_view s) {
    if (s.empty()) {
        return 0;
    }
    size_t k = s.size() - 1;
    // Steps back over continuation bytes only, without checking the sequence: in 61 E2 82 AC it
    // goes from index 3 to 1. Text made only of continuation bytes gives 0.
    while (k > 0 && utf8::internal::is_trail(s[k])) {
        --k;
    }
    return k;
}

size_t utf16Length(std::string_view s) {
    size_t n = 0;
    for (size_t i = 0; i < s.size();) {
        n += utf16Units(nextCodePoint(s, i));
    }
    return n;
}

std::string truncateUtf16(std::string_view s, size_t maxUnits) {
    size_t units = 0;
    for (size_t i = 0; i < s.size();) {
        const size_t at = i;
        units += utf16Units(nextCodePoint(s, i));
        // Cuts before the code point that goes over, so a surrogate pair is not split: for "a" and
        // U+1F600 with a limit of 2, units goes 1, 3 and "a" is returned.
        if (units > maxUnits) {
            return std::string(s.substr(0, at));
        }
    }
    return std::string(s);
}

std::optional<std::u32string> toUtf32(std::string_view s) {
    if (!isValidUtf8(s)) {
        return std::nullopt;
    }
    std::u32string out;
    out.reserve(s.size());
    // The unchecked conversion does not test its input or where it ends, so it relies on the
    // validity check above.
    utf8::unchecked::utf8to32(s.begin(), s.end(), std::back_inserter(out));
    return out;
}

std::string fromUtf32(std::u32string_view s) {
    std::string out;
    out.reserve(s.size());
    for (char32_t c : s) {
        appendUtf8(out, c);
    }
    return out;
}

std::string fromUtf16(std::u16string_view s) {
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size(); ++i) {
        char32_t c = s[i];
        if (utf8::internal::is_lead_surrogate(c) && i + 1 < s.size() && utf8::internal::is_trail_surrogate(s[i + 1])) {
            // Each half carries ten bits: D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600. The
            // index then skips the second half, which would otherwise be written again as U+FFFD.
            c = 0x10000 + ((c - 0xD800) << 10) + (s[i + 1] - 0xDC00);
            ++i;
        }
        appendUtf8(out, c); // a lone surrogate is written as U+FFFD
    }
    return out;
}

// Base64

std::string toBase64(std::span<const uint8_t> bytes) {
    // Sized exactly, padding included, as the raw encoder writes straight into the string: one
    // byte takes four characters.
    std::string out(BASE64_ENCODE_RAW_LENGTH(bytes.size()), '\0');
    base64_encode_raw(out.data(), bytes.size(), bytes.data());
    return out;
}

kt::Expected<std::vector<uint8_t>> fromWrappedBase64(std::string_view text) {
    // Nettle skips white space while decoding, so text broken into lines is accepted here;
    // fromBase64 refuses it.
    return nettleDecode<base64_decode_ctx>(text, BASE64_DECODE_LENGTH(text.size()), base64_decode_init,
                                           base64_decode_update, base64_decode_final, "not Base64");
}

kt::Expected<std::vector<uint8_t>> fromBase64(std::string_view text) {
    if (text.size() % 4 != 0) {
        return kt::fail(ErrorKind::Format, "Base64 of a length that is not a multiple of four");
    }
    const size_t pad = text.ends_with("==") ? 2 : text.ends_with("=") ? 1 : 0;
    // An '=' anywhere but in the last two places stays among the data and fails the alphabet test.
    // When there is padding the length is at least four, so data is at least two and the index
    // below is in range.
    const size_t data = text.size() - pad;
    if (!std::all_of(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(data),
                     [](char c) { return base64Value(c) >= 0; })) {
        return kt::fail(ErrorKind::Format, "not Base64");
    }
    if (pad == 0) {
        return fromWrappedBase64(text);
    }
    // Nettle refuses set bits below the last whole byte; this form has always ignored them.
    std::string copy(text);
    char& last = copy[data - 1];
    // Two '=' leave two used bits in the last character, one '=' leaves four. In "QR==", 'R' is
    // 17, masked with 0x30 it is 16, so "QQ==" is decoded and gives the byte 0x41.
    last = kBase64Alphabet[static_cast<size_t>(base64Value(last) & (pad == 2 ? 0x30 : 0x3C))];
    return fromWrappedBase64(copy);
}

// Hexadecimal

std::string toHex(std::span<const uint8_t> bytes, HexCase digits) {
    std::string out(BASE16_ENCODE_LENGTH(bytes.size()), '\0');
    base16_encode_update(out.data(), bytes.size(), bytes.data());
    if (digits == HexCase::Upper) {
        // Nettle writes lower-case digits, so only the letters need changing.
        std::transform(out.begin(), out.end(), out.begin(), [](char c) { return c >= 'a' ? char(c - 'a' + 'A') : c; });
    }
    return out;
}

kt::Expected<std::vector<uint8_t>> fromHex(std::string_view text) {
    if (text.size() % 2 != 0) {
        return kt::fail(ErrorKind::Format, "an odd number of hexadecimal digits");
    }
    // Nettle skips white space; here every character must be a digit.
    for (size_t i = 0; i < text.size(); i += 2) {
        // The even length checked above keeps i + 1 in range.
        if (hexDigitValue(text[i]) < 0 || hexDigitValue(text[i + 1]) < 0) {
            return kt::fail(ErrorKind::Format, fmt::format("a pair that is not hexadecimal at {}", i));
        }
    }
    return nettleDecode<base16_decode_ctx>(text, BASE16_DECODE_LENGTH(text.size()), base16_decode_init,
                                           base16_decode_update, base16_decode_final, "not hexadecimal");
}

// Percent-encoding

std::string percentEncode(std::string_view s, PercentKeep keep, HexCase digits) {
    std::string out;
    out.reserve(s.size());
    for (unsigned char c : s) {
        // Works on bytes, not code points: U+00E9 is stored as C3 A9 and becomes "%C3%A9". With
        // PercentKeep::Nothing even letters and digits are encoded.
        const bool kept =
            keep != PercentKeep::Nothing && (isUnreserved(c) || (keep == PercentKeep::UnreservedAndSlash && c == '/'));
        if (kept) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += toHex(std::span(&c, 1), digits);
        }
    }
    return out;
}

kt::Expected<std::string> percentDecode(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '%') {
            out += s[i];
            continue;
        }
        const auto byte = fromHex(s.substr(i + 1, 2));
        // Near the end substr gives fewer than two characters: "%4" fails as an odd length, but a
        // final "%" gives empty text, which decodes to no bytes and is caught by the size test.
        if (!byte || byte->size() != 1) {
            return kt::fail(ErrorKind::Format, fmt::format("a \"%\" without two hexadecimal digits at {}", i));
        }
        out += static_cast<char>(byte->front());
        i += 2;
    }
    return out;
}

// Addresses

std::optional<UrlParts> parseUrl(std::string_view url) {
    const size_t sep = url.find("://");
    if (sep == std::string_view::npos || sep == 0) {
        return std::nullopt;
    }
    UrlParts p;
    p.scheme = toLowerAscii(url.substr(0, sep));
    const std::string_view rest = url.substr(sep + 3);
    p.rest = std::string(rest);
    // A browser ends the authority at a backslash as at a slash.
    std::string_view authority = rest.substr(0, rest.find_first_of("/?#\\"));
    p.authority = std::string(authority);
    // The last '@' ends the user part, so "a@b@host" has the host "host". p.authority was copied
    // before this and keeps the user part.
    if (const size_t at = authority.rfind('@'); at != std::string_view::npos) {
        p.hasUser = true;
        authority.remove_prefix(at + 1);
    }
    size_t hostEnd = 0;
    if (!authority.empty() && authority.front() == '[') {
        // Brackets hold an address with colons of its own: "[::1]:8080" splits into "[::1]" and
        // ":8080". Without the closing bracket the host is empty and everything goes to afterHost.
        const size_t close = authority.find(']');
        hostEnd = close == std::string_view::npos ? 0 : close + 1;
    } else {
        // Without a colon, find gives npos and min turns that into the whole length.
        hostEnd = std::min(authority.find(':'), authority.size());
    }
    p.host = toLowerAscii(authority.substr(0, hostEnd));
    p.afterHost = std::string(authority.substr(hostEnd));
    return p;
}

std::optional<uint16_t> urlPort(const UrlParts& parts) {
    std::string_view written = parts.afterHost;
    // A bare ":" counts as no port written, so the scheme's default applies; other schemes have
    // none.
    if (written.empty() || written == ":") {
        if (parts.scheme == "http") {
            return uint16_t{80};
        }
        if (parts.scheme == "https") {
            return uint16_t{443};
        }
        return std::nullopt;
    }
    if (written.front() != ':') {
        return std::nullopt;
    }
    written.remove_prefix(1);
    uint32_t port = 0;
    for (char c : written) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        port = port * 10 + static_cast<uint32_t>(c - '0');
        // Tested after each digit, so the number cannot pass 655359 and overflow, however many
        // digits follow.
        if (port > 65535) {
            return std::nullopt;
        }
    }
    return static_cast<uint16_t>(port);
}

bool isWebAddress(std::string_view url) {
    const auto parts = parseUrl(url);
    // A host must follow the scheme: "https:///x" names none.
    return parts && (parts->scheme == "https" || parts->scheme == "http") && !parts->authority.empty();
}

} // namespace kt::engine::text
