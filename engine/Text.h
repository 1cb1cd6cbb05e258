#pragma once
// Text encodings, written once for every module: UTF-8 walking, counting and conversion (on
// utfcpp), Base64 and hexadecimal (on Nettle), percent-encoding of URL parts, and the one reading
// of an address's scheme, host and port.
//
// Bad UTF-8 has one reading everywhere: a byte that does not start a well-formed sequence (a
// stray continuation byte, an overlong form, a surrogate, a value above U+10FFFF, a sequence cut
// short) reads as U+FFFD and the walk goes on at the next byte.
#include "engine/Expected.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kt::engine::text {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

// UTF-8

namespace detail {
char32_t nextMultiByteCodePoint(std::string_view s, size_t& i); // the rest of nextCodePoint
}

// The code point at `i` (which must be inside `s`), with `i` advanced past it; a bad byte reads as
// U+FFFD and advances by one. ASCII, the common case of the layout loops, is read in line.
inline char32_t nextCodePoint(std::string_view s, size_t& i) {
    const auto b = static_cast<unsigned char>(s[i]);
    if (b < 0x80) {
        ++i;
        return b;
    }
    return detail::nextMultiByteCodePoint(s, i);
}

// Well formed throughout: no overlong forms, no surrogates, nothing above U+10FFFF, nothing cut.
bool isValidUtf8(std::string_view s);
inline bool isValidUtf8(const uint8_t* data, size_t size) {
    return isValidUtf8(std::string_view(reinterpret_cast<const char*>(data), size));
}
// Every bad byte replaced by U+FFFD; valid text comes back unchanged.
std::string sanitizeUtf8(std::string_view s);
// A surrogate or a value above U+10FFFF has no UTF-8 form: it is written as U+FFFD.
void appendUtf8(std::string& out, char32_t c);
size_t codePointCount(std::string_view s);
// Where the last code point of a non-empty text starts: back over its continuation bytes, never
// before the first byte.
size_t lastCodePointStart(std::string_view s);

// The text without a leading UTF-8 byte-order mark (files and answers written by some editors and
// servers begin with one; it is never part of the content).
constexpr std::string_view stripByteOrderMark(std::string_view s) {
    return s.starts_with("\xEF\xBB\xBF") ? s.substr(3) : s;
}
inline std::string_view stripByteOrderMark(std::span<const uint8_t> bytes) {
    return stripByteOrderMark(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

// UTF-16 code units, the unit the client's character counts and limits are in.
size_t utf16Length(std::string_view s);
// The longest prefix of at most `maxUnits` UTF-16 units that ends on a code point boundary.
std::string truncateUtf16(std::string_view s, size_t maxUnits);

// Conversions. Text that is not valid UTF-8 has no UTF-32 form.
std::optional<std::u32string> toUtf32(std::string_view s);
std::string fromUtf32(std::u32string_view s);
// A lone surrogate becomes U+FFFD.
std::string fromUtf16(std::u16string_view s);

// Base64 (standard alphabet)

std::string toBase64(std::span<const uint8_t> bytes);
// Strict: a length that is a multiple of four, nothing but the alphabet, "=" only as the last one
// or two characters. The unused low bits of the last character are ignored.
kt::Expected<std::vector<uint8_t>> fromBase64(std::string_view text);
// As wrapped text carries it: white space between the characters is skipped; the padding is still
// required and the unused low bits must be zero.
kt::Expected<std::vector<uint8_t>> fromWrappedBase64(std::string_view text);

// Hexadecimal

// The value of one hexadecimal digit, either case; -1 for any other character.
constexpr int hexDigitValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

enum class HexCase { Lower, Upper };

// Two digits per byte.
std::string toHex(std::span<const uint8_t> bytes, HexCase digits = HexCase::Lower);
inline std::string toHex(std::string_view bytes, HexCase digits = HexCase::Lower) {
    return toHex(std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()), digits);
}
// Pairs of digits, either case; refused for an odd count or a character that is not a digit.
kt::Expected<std::vector<uint8_t>> fromHex(std::string_view text);

// Percent-encoding

// The bytes that pass unencoded.
enum class PercentKeep {
    Unreserved,         // letters, digits and "-._~": a query key or value
    UnreservedAndSlash, // those and "/": a path whose components are encoded
    Nothing,            // every byte is encoded
};

// Every other byte as "%" and two hex digits.
std::string percentEncode(std::string_view s, PercentKeep keep = PercentKeep::Unreserved,
                          HexCase digits = HexCase::Upper);
// "%" and two hex digits (either case) back to their byte, every other character as it is ("+"
// included); refused for a "%" without two hex digits after it.
kt::Expected<std::string> percentDecode(std::string_view s);

// Addresses

// The parts of an address "scheme://authority/path?query#fragment" as it writes them: nothing is
// decoded or normalised but the letter case of the scheme and the host. Each check of the client
// reads these and applies its own rule.
struct UrlParts {
    std::string scheme;    // the text before the first "://", lower case
    std::string rest;      // everything after that "://"
    std::string authority; // `rest` up to the first "/", "?", "#" or "\"
    // The authority holds a user part ("user@host"), which can make an address look like one on
    // another host. The host is read after the last "@".
    bool hasUser = false;
    // Lower case; an IPv6 address keeps its brackets; empty when the authority names none (or an
    // IPv6 address is not closed).
    std::string host;
    // What follows the host in the authority: empty, or ":" and the port as written.
    std::string afterHost;
};

// None when there is no "://" or nothing before it.
std::optional<UrlParts> parseUrl(std::string_view url);
// The port an address names: the one written, else its scheme's (80 for http, 443 for https); none
// when the written port is not a number up to 65535 or the scheme has no port of its own.
std::optional<uint16_t> urlPort(const UrlParts& parts);

// An http or https address (the scheme in any letter case) that names a host: the only kind of
// address the client hands to a browser, a store page or an SDK.
bool isWebAddress(std::string_view url);

} // namespace kt::engine::text
