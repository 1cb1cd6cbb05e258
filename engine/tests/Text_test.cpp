/*
 * Pins down the text helpers with tables of input and expected output: Unicode conversion, byte
 * order marks, Base64, hex, percent-encoding and address splitting. These are plain functions, so
 * the tests need no engine fixture. Two policies run through the tables: lenient reading replaces
 * what is malformed and goes on, while toUtf32 and the decoders of encoded data refuse the whole
 * input. Base64 and percent-encoding rows are checked in both directions.
 */
#include "engine/Text.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace text = kt::engine::text;

namespace {

constexpr char32_t R = text::kReplacementCharacter;

// nextCodePoint moves i itself, by a whole sequence when it is well formed and by one byte when it
// is not, so the loop has no increment. The two checks hold it to making progress without passing
// the end.
std::u32string walk(std::string_view s) {
    std::u32string out;
    for (size_t i = 0; i < s.size();) {
        const size_t before = i;
        out += text::nextCodePoint(s, i);
        EXPECT_GT(i, before);
        EXPECT_LE(i, s.size());
    }
    return out;
}

std::vector<uint8_t> bytes(std::string_view s) {
    return {s.begin(), s.end()};
}

std::string chars(const std::vector<uint8_t>& b) {
    return {b.begin(), b.end()};
}

TEST(Text, BadUtf8ReadsAsOneReplacementPerByte) {
    struct Case {
        const char* bytes;
        std::u32string read;
        bool valid;
    };
    // One literal is split before its A because a hex escape swallows every hex digit that
    // follows: \xB8A would be one escape, not a byte and a letter. That row also shows that a
    // broken sequence does not eat the valid character after it.
    const Case cases[] = {
        {"A\xC3\xA9\xE4\xB8\xAD\xF0\x9F\x98\x80", U"A\u00E9\u4E2D\U0001F600", true},
        {"\xF4\x8F\xBF\xBF", U"\U0010FFFF", true},
        {"\xEF\xBF\xBD", {R}, true}, // a replacement character that was in the text
        {"\x80", {R}, false},        // a stray continuation byte
        {"\xFF\xFE", {R, R}, false},
        {"\xC0\xAF", {R, R}, false}, // overlong forms
        {"\xC1\xBF", {R, R}, false},
        {"\xE0\x80\xAF", {R, R, R}, false},
        {"\xF0\x82\x82\xAC", {R, R, R, R}, false},
        {"\xED\xA0\x80", {R, R, R}, false}, // a surrogate
        {"\xED\xBF\xBF", {R, R, R}, false},
        {"\xF4\x90\x80\x80", {R, R, R, R}, false}, // above U+10FFFF
        {"\xF5\x80\x80\x80", {R, R, R, R}, false},
        {"\xE4\xB8", {R, R}, false}, // cut short, at the end and before other text
        {"\xE4\xB8"
         "A",
         {R, R, U'A'},
         false},
        {"\xF0\x9F\x98"
         "\xC3\xA9",
         {R, R, R, 0xE9},
         false},
    };
    for (const auto& c : cases) {
        const std::string_view s = c.bytes;
        EXPECT_EQ(walk(s), c.read) << s;
        EXPECT_EQ(text::isValidUtf8(s), c.valid) << s;
        // The count follows the same reading as walk, so bad bytes count too: \xE4\xB8 gives 2.
        EXPECT_EQ(text::codePointCount(s), c.read.size()) << s;
        // Sanitising writes what the walk reads; valid text comes back as it was.
        EXPECT_EQ(text::sanitizeUtf8(s), text::fromUtf32(c.read)) << s;
        // toUtf32 is the strict way in: one bad byte and there is no result, where walk carries on
        // with replacements.
        EXPECT_EQ(text::toUtf32(s).has_value(), c.valid) << s;
        if (c.valid) {
            EXPECT_EQ(*text::toUtf32(s), c.read) << s;
        }
    }
}

TEST(Text, ValidationFindsABadByteAnywhereInLongAsciiRuns) {
    // Slides a two-byte sequence through 24 ASCII letters, so a validator that skips ASCII in
    // blocks would meet it at different offsets within a block.
    for (size_t at = 0; at < 20; ++at) {
        std::string s(24, 'a');
        s.insert(at, "\xC3\xA9");
        EXPECT_TRUE(text::isValidUtf8(s)) << at;
        s[at + 1] = 'x'; // the continuation byte is gone
        EXPECT_FALSE(text::isValidUtf8(s)) << at;
        // Keeps the letters before the lead byte and the lead byte itself; for at = 0 the text is
        // the single byte C3.
        s.resize(at + 1); // the lead byte ends the text
        EXPECT_FALSE(text::isValidUtf8(s)) << at;
    }
    EXPECT_TRUE(text::isValidUtf8(""));
}

TEST(Text, Utf16CountsAndCuts) {
    const std::string smile = "\xF0\x9F\x98\x80";
    EXPECT_EQ(text::utf16Length("a" + smile + "b"), 4u);
    EXPECT_EQ(text::utf16Length("\xE4\xB8"), 2u); // a bad byte counts as its replacement
    // The letters use 2 of the 3 units and the emoji, above U+FFFF, needs 2 more; it is left out
    // whole instead of being cut into half a pair.
    EXPECT_EQ(text::truncateUtf16("ab" + smile + "c", 3), "ab");
    EXPECT_EQ(text::truncateUtf16("ab" + smile + "c", 4), "ab" + smile);
    EXPECT_EQ(text::truncateUtf16("ab", 9), "ab");
    EXPECT_EQ(text::truncateUtf16("ab", 0), "");

    struct Back {
        std::string s;
        size_t start;
    };
    // The search goes back over continuation bytes to the byte that begins the last character;
    // with no such byte, as in \x80\x80, it ends at 0. Empty text gives 0 too.
    const Back backs[] = {{"", 0}, {"a", 0}, {"ab", 1}, {"a\xC3\xA9", 1}, {"a" + smile, 1}, {"\x80\x80", 0}};
    for (const auto& b : backs) {
        EXPECT_EQ(text::lastCodePointStart(b.s), b.start) << b.s;
    }
}

TEST(Text, OneLeadingByteOrderMarkIsStripped) {
    struct Case {
        std::string_view in, out;
    };
    // A mark counts only when complete and first: two of its three bytes stay, one after a letter
    // stays, and of two in a row the second stays.
    for (const Case& c :
         {Case{"", ""}, Case{"\xEF\xBB\xBF", ""}, Case{"\xEF\xBB\xBF{}", "{}"}, Case{"\xEF\xBB", "\xEF\xBB"},
          Case{"a\xEF\xBB\xBF", "a\xEF\xBB\xBF"}, Case{"\xEF\xBB\xBF\xEF\xBB\xBFx", "\xEF\xBB\xBFx"}}) {
        EXPECT_EQ(text::stripByteOrderMark(c.in), c.out) << text::toHex(c.in);
    }
    const std::vector<uint8_t> bytes{0xEF, 0xBB, 0xBF, 'o', 'k'};
    EXPECT_EQ(text::stripByteOrderMark(bytes), "ok");
}

TEST(Text, ConversionsWriteAReplacementForWhatHasNoUtf8Form) {
    std::string out;
    // One code point for each encoded length from one to four bytes, then three with no UTF-8
    // form: both ends of the surrogate range and the first value past U+10FFFF.
    for (char32_t c : {char32_t(0x41), char32_t(0x7FF), char32_t(0xFFFF), char32_t(0x10FFFF), char32_t(0xD800),
                       char32_t(0xDFFF), char32_t(0x110000)}) {
        text::appendUtf8(out, c);
    }
    EXPECT_EQ(out, "A\xDF\xBF\xEF\xBF\xBF\xF4\x8F\xBF\xBF"
                   "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD");

    struct Case {
        std::u16string units;
        const char* utf8;
    };
    // A pair combines as 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. In the last row the first lead
    // has no trail after it and is replaced alone, leaving the second free to pair.
    const Case cases[] = {
        {u"a\u00E9", "a\xC3\xA9"},
        {{0xD83D, 0xDE00}, "\xF0\x9F\x98\x80"},
        {{0xD83D}, "\xEF\xBF\xBD"},                            // a lead surrogate at the end
        {{0xDE00, 0xD83D, u'x'}, "\xEF\xBF\xBD\xEF\xBF\xBDx"}, // the pair the wrong way round
        {{0xD83D, 0xD83D, 0xDE00}, "\xEF\xBF\xBD\xF0\x9F\x98\x80"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(text::fromUtf16(c.units), c.utf8);
    }
}

TEST(Text, Base64IsStrict) {
    struct Case {
        const char* plain;
        const char* encoded;
    };
    const Case cases[] = {{"", ""},
                          {"f", "Zg=="},
                          {"fo", "Zm8="},
                          {"foo", "Zm9v"},
                          {"foob", "Zm9vYg=="},
                          {"fooba", "Zm9vYmE="},
                          {"foobar", "Zm9vYmFy"},
                          {"\xFF\xFE", "//4="}};
    for (const auto& c : cases) {
        EXPECT_EQ(text::toBase64(bytes(c.plain)), c.encoded);
        auto back = text::fromBase64(c.encoded);
        ASSERT_TRUE(back) << c.encoded;
        EXPECT_EQ(chars(*back), c.plain);
    }
    // Unused low bits of the last character have always been ignored.
    EXPECT_EQ(chars(*text::fromBase64("Zh==")), "f");
    // '9' stands for 61, binary 111101, and '8' for 111100; with one '=' the low two bits carry no
    // data, so both give "fo".
    EXPECT_EQ(chars(*text::fromBase64("Zm9=")), "fo");
    // Missing or misplaced padding, data after padding, white space, the '-' and '_' of the URL
    // alphabet and a byte beyond ASCII each fail.
    for (const char* bad : {"Zg", "Zg=", "Zm9vYg=", "Z===", "====", "Zg=a", "Zg==Zg==", "Zm9v Yg==", "Zm9v\n", "Zm9-",
                            "Zm9_", "Zm\x80v"}) {
        auto r = text::fromBase64(bad);
        EXPECT_FALSE(r) << bad;
        EXPECT_EQ(r.error().kind, kt::ErrorKind::Format);
    }
    // Wrapped text may break between characters, but must end whole and exact.
    EXPECT_EQ(chars(*text::fromWrappedBase64("Zm9v\nYmFy")), "foobar");
    EXPECT_EQ(chars(*text::fromWrappedBase64(" Zg== ")), "f");
    // Leftover bits must be zero here: Zh== is refused although fromBase64 reads it as "f".
    for (const char* bad : {"Zh==", "Zg", "Zm9v!"}) {
        EXPECT_FALSE(text::fromWrappedBase64(bad)) << bad;
    }
}

TEST(Text, HexPairsOnly) {
    // The length is given because the first byte is zero, which would end the text if it were read
    // as a C string.
    EXPECT_EQ(text::toHex(bytes(std::string_view("\x00\xAB\x7F", 3))), "00ab7f");
    EXPECT_EQ(text::toHex(bytes(std::string_view("\x00\xAB\x7F", 3)), text::HexCase::Upper), "00AB7F");
    EXPECT_EQ(text::toHex(""), "");
    EXPECT_EQ(*text::fromHex("00aB7f"), (std::vector<uint8_t>{0x00, 0xAB, 0x7F}));
    EXPECT_TRUE(text::fromHex("")->empty());
    struct Bad {
        const char* text;
        const char* message;
    };
    // The number is the offset where the pair starts: in "00 1" the pair at 0 is good and the one
    // at 2 begins with a space. Prefixes and signs are not skipped.
    const Bad bads[] = {{"abc", "an odd number of hexadecimal digits"},
                        {"4g", "a pair that is not hexadecimal at 0"},
                        {"00 1", "a pair that is not hexadecimal at 2"},
                        {"0x10", "a pair that is not hexadecimal at 0"},
                        {"-1", "a pair that is not hexadecimal at 0"}};
    for (const auto& b : bads) {
        auto r = text::fromHex(b.text);
        ASSERT_FALSE(r) << b.text;
        EXPECT_EQ(r.error().message, b.message);
    }
    for (char c : std::string("09afAF")) {
        EXPECT_GE(text::hexDigitValue(c), 0);
    }
    // The characters just outside each digit range, plus a space and a byte that is negative where
    // char is signed.
    for (char c : std::string("/:@G`g \x80")) {
        EXPECT_EQ(text::hexDigitValue(c), -1);
    }
}

TEST(Text, PercentEncodingKeepsWhatTheCallerAsks) {
    using K = text::PercentKeep;
    struct Case {
        const char* plain;
        K keep;
        text::HexCase digits;
        const char* encoded;
    };
    // K::Nothing escapes even letters, so ok becomes %6f%6b; K::UnreservedAndSlash leaves the
    // slashes of a path as they are.
    const Case cases[] = {
        {"a b&c=\xC3\xA9~-._/?+", K::Unreserved, text::HexCase::Upper, "a%20b%26c%3D%C3%A9~-._%2F%3F%2B"},
        {"dir/a b/\xC3\xA9.zip", K::UnreservedAndSlash, text::HexCase::Upper, "dir/a%20b/%C3%A9.zip"},
        {"ok\n/", K::Nothing, text::HexCase::Lower, "%6f%6b%0a%2f"},
        {"", K::Unreserved, text::HexCase::Upper, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(text::percentEncode(c.plain, c.keep, c.digits), c.encoded);
        EXPECT_EQ(*text::percentDecode(c.encoded), c.plain);
    }
    // Held in a std::string because byte 0 is among the 256 and the round trip must return them
    // all.
    std::string every;
    for (int b = 0; b < 256; ++b) {
        every += static_cast<char>(b);
    }
    for (K keep : {K::Unreserved, K::UnreservedAndSlash, K::Nothing}) {
        EXPECT_EQ(*text::percentDecode(text::percentEncode(every, keep)), every);
    }
    // A plus sign is data here, not a space as in form encoding, and hex digits are read in either
    // case.
    EXPECT_EQ(*text::percentDecode("a+b%2b%2B"), "a+b++");
    for (const char* bad : {"%", "%2", "100%", "%zz", "%%41", "% 41"}) {
        EXPECT_FALSE(text::percentDecode(bad)) << bad;
    }
}

// An address is read as written: the scheme and host in lower case, the host after the last "@",
// the authority ended by a slash, a backslash, a query or a fragment, the port as text after the
// host; nothing decoded.
TEST(Text, AnAddressIsReadIntoItsPartsAsWritten) {
    struct Case {
        const char* url;
        const char* scheme;
        const char* authority;
        bool user;
        const char* host;
        // What the authority holds after the host, colon included. With an unclosed bracket the
        // host is empty and the whole authority lands here.
        const char* afterHost;
        // Comes from urlPort: the written number if it fits 16 bits, the scheme's default when no
        // digits are written, and nothing for malformed text or for a scheme with no default, such
        // as market.
        std::optional<uint16_t> port;
    };
    // The doubled backslash is one character in the address and ends the authority, so the "@"
    // after it marks no user part. An empty authority still gets the scheme's port, so having a
    // port does not prove there is a host.
    const Case cases[] = {
        {"https://Host.Example/a?b#c", "https", "Host.Example", false, "host.example", "", 443},
        {"HTTP://host:8080", "http", "host:8080", false, "host", ":8080", 8080},
        {"http://host:/x", "http", "host:", false, "host", ":", 80},
        {"https://host:0443/", "https", "host:0443", false, "host", ":0443", 443},
        {"https://host:65536/", "https", "host:65536", false, "host", ":65536", std::nullopt},
        {"https://host:4x/", "https", "host:4x", false, "host", ":4x", std::nullopt},
        {"https://host:1:2/", "https", "host:1:2", false, "host", ":1:2", std::nullopt},
        {"https://a@b:c@evil.example:1/", "https", "a@b:c@evil.example:1", true, "evil.example", ":1", 1},
        {"https://good.example\\@evil.example/", "https", "good.example", false, "good.example", "", 443},
        {"https://good.example#@evil.example/", "https", "good.example", false, "good.example", "", 443},
        {"http://[::1]:18480/v", "http", "[::1]:18480", false, "[::1]", ":18480", 18480},
        {"http://[::1/v", "http", "[::1", false, "", "[::1", std::nullopt},
        {"https:///host/a", "https", "", false, "", "", 443},
        {"https://%68ost/", "https", "%68ost", false, "%68ost", "", 443},
        {"market://details?id=1", "market", "details", false, "details", "", std::nullopt},
        {"a b://c d/", "a b", "c d", false, "c d", "", std::nullopt},
    };
    for (const Case& c : cases) {
        const auto parts = text::parseUrl(c.url);
        ASSERT_TRUE(parts) << c.url;
        EXPECT_EQ(parts->scheme, c.scheme) << c.url;
        EXPECT_EQ(parts->rest, std::string(c.url).substr(std::string(c.url).find("://") + 3)) << c.url;
        EXPECT_EQ(parts->authority, c.authority) << c.url;
        EXPECT_EQ(parts->hasUser, c.user) << c.url;
        EXPECT_EQ(parts->host, c.host) << c.url;
        EXPECT_EQ(parts->afterHost, c.afterHost) << c.url;
        EXPECT_EQ(text::urlPort(*parts), c.port) << c.url;
    }
    // These lack "://" or have nothing before it; without a scheme there are no parts to give.
    for (const char* none : {"", "host/a", "://host", "https:/host", "javascript:alert(1)"}) {
        EXPECT_FALSE(text::parseUrl(none)) << none;
    }
}

} // namespace
