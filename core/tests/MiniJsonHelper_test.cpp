/*
 * Checks the conversions from JSON values to integers, floats, texts, lists and vectors, and that
 * the engine's tree and a simdjson document give the same answers. Most cases go through
 * expectBoth, which parses one text into both forms, runs the conversion on each and compares the
 * value or the error kind. Unavailable stands for null, Format for text that does not read as the
 * target, Range for a number out of bounds and Refused for a container in the wrong place. A
 * separate test holds the fifteen-digit shortcut against the standard library's shortest digits.
 */
#include "core/tables/MiniJsonHelper.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <random>
#include <simdjson.h>
#include <string>
#include <variant>
#include <vector>

namespace kt {
namespace {

using Kind = ErrorKind;

// Every case runs on both value representations: the engine tree and the simdjson document.
struct Both {
    // The simdjson element points into its parser's memory, so both live in one object; the
    // element is good only while that parser lives and parses nothing else.
    explicit Both(const std::string& json) : text(json) {
        auto r = engine::parseJson(json);
        EXPECT_TRUE(r) << json;
        tree = *r;
        auto err = parser.parse(text).get(element);
        EXPECT_FALSE(err) << json;
    }
    std::string text;
    engine::JsonValue tree;
    simdjson::dom::parser parser;
    simdjson::dom::element element;
};

// The caller names T, which lets a plain value or an error kind convert to the variant. want holds
// either the value both forms must give or the kind of error both must report.
template <class T, class F> void expectBoth(const std::string& json, F conv, std::variant<T, Kind> want) {
    Both b(json);
    const Expected<T> fromTree = conv(&b.tree);
    const Expected<T> fromDoc = conv(&b.element);
    EXPECT_EQ(fromTree.ok(), fromDoc.ok()) << json;
    if (std::holds_alternative<Kind>(want)) {
        EXPECT_FALSE(fromTree.ok()) << json;
        EXPECT_EQ(fromTree.error().kind, std::get<Kind>(want)) << json << ": " << fromTree.error().message;
        EXPECT_EQ(fromDoc.error().kind, std::get<Kind>(want)) << json << ": " << fromDoc.error().message;
        EXPECT_FALSE(fromTree.error().message.empty());
    } else {
        ASSERT_TRUE(fromTree.ok()) << json << ": " << fromTree.error().message;
        EXPECT_EQ(*fromTree, std::get<T>(want)) << json;
        EXPECT_EQ(fromDoc.valueOr(T{}), std::get<T>(want)) << json;
    }
}

// A generic lambda, because the function to call depends on the pointer type, which is known only
// inside expectBoth, once for each form.
#define CONV(fn) [](const auto* v) { return MiniJsonHelper::fn(v); }

TEST(MiniJsonHelper, IntegersGoThroughTheTextForm) {
    struct Case {
        const char* json;
        std::variant<int32_t, Kind> want;
    };
    // A number is first written as text with at most 15 digits, and that text is read as an
    // integer. So 12.0 becomes "12" and passes, 1.5 keeps its point and is a Format error, and
    // 1e15 fails on its exponent before its size can matter.
    const Case cases[] = {
        {"12", 12},
        {"\"12\"", 12},
        {"12.0", 12},
        {"1e2", 100},
        {"\" -3 \"", -3},
        {"\"+5\"", 5},
        {"-2147483648", INT32_MIN},
        {"2.0000000000000004", 2}, // its 15-digit text is "2"
        {"1.5", Kind::Format},
        {"\"abc\"", Kind::Format},
        {"\"\"", Kind::Format},
        {"\"1 2\"", Kind::Format},
        {"true", Kind::Format},
        {"1e15", Kind::Format}, // written "1E+15"
        {"null", Kind::Unavailable},
        {"2147483648", Kind::Range},
        {"\"-2147483649\"", Kind::Range},
        {"18446744073709551615", Kind::Range},
        {"[1]", Kind::Refused},
        {"{}", Kind::Refused},
    };
    for (const auto& c : cases) {
        expectBoth<int32_t>(c.json, CONV(ToInt), c.want);
    }
    expectBoth<int64_t>("2147483648", CONV(ToInt64), int64_t{2147483648});
    expectBoth<int64_t>("\"-9223372036854775808\"", CONV(ToInt64), INT64_MIN);
    expectBoth<int64_t>("9223372036854775808", CONV(ToInt64), Kind::Range);
    // Fifteen digits are still written without an exponent, so this float passes.
    expectBoth<int64_t>("123456789012345.0", CONV(ToInt64), int64_t{123456789012345});
}

TEST(MiniJsonHelper, FloatsAndTexts) {
    struct FCase {
        const char* json;
        std::variant<float, Kind> want;
    };
    // The text "1e400" is already too large for a double and gives Range, while "1e-400" is too
    // small and becomes 0 without an error. Spaces around the number, or no digit on one side of
    // the point, are accepted.
    const FCase floats[] = {
        {"1.5", 1.5f},
        {"\"2.5\"", 2.5f},
        {"2", 2.0f},
        {"\"1e3\"", 1000.0f},
        {"\" .5 \"", 0.5f},
        {"\"-1.\"", -1.0f},
        {"0.1", 0.1f},
        {"\"abc\"", Kind::Format},
        {"\"--1\"", Kind::Format},
        {"\"1e\"", Kind::Format},
        {"true", Kind::Format},
        {"null", Kind::Unavailable},
        {"\"1e400\"", Kind::Range},
        {"\"1e-400\"", 0.0f},
        {"[]", Kind::Refused},
    };
    for (const auto& c : floats) {
        expectBoth<float>(c.json, CONV(ToFloat), c.want);
    }
    // Beyond the float range the narrowing gives infinity instead of undefined behaviour.
    expectBoth<float>("1e300", CONV(ToFloat), std::numeric_limits<float>::infinity());

    struct SCase {
        const char* json;
        std::variant<std::string, Kind> want;
    };
    // At most 15 significant digits are written, so 0.30000000000000004 comes out as "0.3".
    // Exponents get a sign and at least two digits, and booleans start with a capital.
    const SCase texts[] = {
        {"\"a\"", std::string("a")},    {"1", std::string("1")},         {"-7", std::string("-7")},
        {"3.0", std::string("3")},      {"2.5", std::string("2.5")},     {"0.1", std::string("0.1")},
        {"1e20", std::string("1E+20")}, {"1e-5", std::string("1E-05")},  {"0.30000000000000004", std::string("0.3")},
        {"true", std::string("True")},  {"false", std::string("False")}, {"null", Kind::Unavailable},
        {"[]", Kind::Refused},          {"{}", Kind::Refused},
    };
    for (const auto& c : texts) {
        expectBoth<std::string>(c.json, CONV(ToString), c.want);
    }
}

TEST(MiniJsonHelper, FlatListsTakeALoneValueAsOneElement) {
    using IL = std::vector<int32_t>;
    expectBoth<IL>("[1,\"2\",3.0]", CONV(ToIntList), IL{1, 2, 3});
    expectBoth<IL>("7", CONV(ToIntList), IL{7});
    expectBoth<IL>("\"5\"", CONV(ToIntList), IL{5});
    // null in place of the list is an empty list, but a null inside one fails the whole
    // conversion; no shortened list comes back.
    expectBoth<IL>("null", CONV(ToIntList), IL{});
    expectBoth<IL>("[]", CONV(ToIntList), IL{});
    expectBoth<IL>("[1,null]", CONV(ToIntList), Kind::Unavailable);
    expectBoth<IL>("[1,\"x\"]", CONV(ToIntList), Kind::Format);
    expectBoth<IL>("[[1]]", CONV(ToIntList), Kind::Refused);
    expectBoth<IL>("true", CONV(ToIntList), Kind::Format);
    expectBoth<IL>("{}", CONV(ToIntList), Kind::Refused);

    using FL = std::vector<float>;
    expectBoth<FL>("2", CONV(ToFloatList), FL{2.0f});
    expectBoth<FL>("2.5", CONV(ToFloatList), FL{2.5f});
    expectBoth<FL>("[1,\"2.5\"]", CONV(ToFloatList), FL{1.0f, 2.5f});
    expectBoth<FL>("null", CONV(ToFloatList), FL{});
    expectBoth<FL>("[null]", CONV(ToFloatList), Kind::Unavailable);

    using SL = std::vector<std::string>;
    expectBoth<SL>("\"a\"", CONV(ToStringList), SL{"a"});
    expectBoth<SL>("[1,\"b\"]", CONV(ToStringList), SL{"1", "b"});
    expectBoth<SL>("7", CONV(ToStringList), SL{"7"});
    expectBoth<SL>("null", CONV(ToStringList), SL{});
    expectBoth<SL>("[null]", CONV(ToStringList), Kind::Unavailable);
    expectBoth<SL>("{}", CONV(ToStringList), Kind::Refused);
}

// A list of lists keeps one entry per item of its array; anything but an array is no entries at
// all, where a flat list takes a lone value as its one element (above), and is never an error.
TEST(MiniJsonHelper, ListsOfListsKeepOneEntryPerItemAndAreEmptyForAnythingButAnArray) {
    using ILL = MiniJsonHelper::IntListList;
    auto il = [](std::vector<int32_t> v) { return std::optional(Proto::IntegerList::WrapIntegerList(std::move(v))); };
    expectBoth<ILL>("[[1,2],3,[4]]", CONV(ToIntListList), ILL{il({1, 2}), std::nullopt, il({4})});
    expectBoth<ILL>("[[1],\"x\",true,{},null]", CONV(ToIntListList),
                    ILL{il({1}), std::nullopt, std::nullopt, std::nullopt, std::nullopt});
    // An empty inner array is a present, empty entry, unlike the nullopt of an item that is no
    // array.
    expectBoth<ILL>("[[]]", CONV(ToIntListList), ILL{il({})});
    // A bad element inside an inner array fails the whole call, though a bad item beside that
    // array would only give nullopt.
    expectBoth<ILL>("[[1,\"a\"]]", CONV(ToIntListList), Kind::Format);

    using SLL = MiniJsonHelper::StringListList;
    auto sl = [](std::vector<std::string> v) { return std::optional(Proto::StringList::WrapStringList(std::move(v))); };
    // An item that is a lone value is the one element of its list; only a null item has none.
    expectBoth<SLL>("[[\"x\"],\"y\",null,3,true]", CONV(ToStringListList),
                    SLL{sl({"x"}), sl({"y"}), std::nullopt, sl({"3"}), sl({"True"})});
    // An object item is an error here, while the integer form above gives nullopt for it.
    expectBoth<SLL>("[{}]", CONV(ToStringListList), Kind::Refused);

    // Not an array: a number, a text, a boolean, an object, null.
    for (const char* notArray : {"5", "2.5", "\"7\"", "\"none\"", "true", "{}", "{\"a\":[1]}", "null"}) {
        expectBoth<ILL>(notArray, CONV(ToIntListList), ILL{});
        expectBoth<SLL>(notArray, CONV(ToStringListList), SLL{});
    }
}

TEST(MiniJsonHelper, Vector2NeverFails) {
    struct Case {
        const char* json;
        float x, y;
    };
    // A member that is missing or not a number gives 0 for that axis alone: "a" leaves x at 0
    // while y is still read as 2.
    const Case cases[] = {
        {"{\"x\":1.5}", 1.5f, 0.0f},
        {"{\"x\":\"a\",\"y\":2}", 0.0f, 2.0f},
        {"{\"x\":1,\"x\":3}", 3.0f, 0.0f}, // a repeated member: the last value
        {"null", 0.0f, 0.0f},
        {"[1,2]", 0.0f, 0.0f},
    };
    for (const auto& c : cases) {
        Both b(c.json);
        for (auto v : {MiniJsonHelper::ToVector2(&b.tree), MiniJsonHelper::ToVector2(&b.element)}) {
            EXPECT_EQ(v.x, c.x) << c.json;
            EXPECT_EQ(v.y, c.y) << c.json;
        }
    }
    // The cast is needed, since a bare nullptr would not say which value form is meant.
    EXPECT_EQ(MiniJsonHelper::ToVector2(static_cast<const engine::JsonValue*>(nullptr)).x, 0.0f);
}

// The digit test decides whether a float skips the text form, so it must agree exactly with the
// shortest digits that read back: checked against them on decimals of 1 to 17 digits, their
// neighbours, powers of two and ten, and random doubles across the whole range.
TEST(MiniJsonHelper, FifteenDigitTestAgreesWithTheShortestDigits) {
    // to_chars without a precision writes the fewest digits that read back to the same double.
    // Counting stops at the exponent: 0.1 is "1e-01", one digit, and fits; 0.30000000000000004
    // needs 17 and does not.
    auto shortestFits = [](double d) {
        char buf[64];
        auto r = std::to_chars(buf, buf + sizeof buf, d, std::chars_format::scientific);
        int digits = 0;
        for (const char* p = buf; p != r.ptr && *p != 'e'; ++p) {
            digits += (*p >= '0' && *p <= '9') ? 1 : 0;
        }
        return digits <= 15;
    };
    std::mt19937_64 rng(7);
    size_t checked = 0;
    size_t fits = 0;
    auto check = [&](double d) {
        ASSERT_EQ(MiniJsonHelper::fitsFifteenDigits(d), shortestFits(d)) << std::hexfloat << d;
        ++checked;
        fits += shortestFits(d) ? 1 : 0;
    };
    for (int i = 0; i < 60000; ++i) {
        const int digits = 1 + static_cast<int>(rng() % 17);
        uint64_t mantissa = rng();
        uint64_t limit = 1;
        for (int k = 0; k < digits; ++k) {
            limit *= 10;
        }
        mantissa %= limit;
        const double d = std::stod(fmt::format("{}e{}", mantissa, static_cast<int>(rng() % 40) - 20));
        check(d);
        check(std::nextafter(d, 0.0));
        check(std::nextafter(d, 1e300));
        check(-d);
        // Clears the sign bit and takes the other bits as they come. About one pattern in 2048 is
        // a NaN or infinity, whose text has no digits, so the helper is expected to answer true
        // for it.
        check(std::bit_cast<double>(rng() & ~(uint64_t{1} << 63)));
    }
    for (int k = -60; k < 60; ++k) {
        for (double d : {std::ldexp(1.0, k), std::pow(10.0, k / 3)}) {
            check(d);
            check(std::nextafter(d, 0.0));
            check(std::nextafter(d, 1e300));
        }
    }
    // Makes sure the samples contain both answers. The drawn decimals and their negatives are two
    // of the five checks per round and fit for 15 of the 17 lengths, about 2/5 * 15/17 = 35
    // percent, above the quarter asked for.
    EXPECT_GT(fits, checked / 4);
    EXPECT_LT(fits, checked);
}

TEST(MiniJsonHelper, ToObjectAnswersOnlyAnObject) {
    auto obj = MiniJsonHelper::ToObject("\xEF\xBB\xBF{\"b\":1,\"a\":2}");
    ASSERT_TRUE(obj);
    ASSERT_EQ(obj->members().size(), 2u);
    EXPECT_EQ(obj->members()[0].first, "b");
    auto bad = MiniJsonHelper::ToObject("[1]");
    EXPECT_FALSE(bad);
    EXPECT_EQ(bad.error().kind, Kind::Refused);
    bad = MiniJsonHelper::ToObject("{");
    EXPECT_FALSE(bad);
    EXPECT_EQ(bad.error().kind, Kind::Format);
    // 0xC3 starts a two-byte UTF-8 character and 0x28 cannot continue it; invalid UTF-8 is a
    // Format error, like broken JSON.
    bad = MiniJsonHelper::ToObject("{\"a\":\"\xC3\x28\"}");
    EXPECT_FALSE(bad);
    EXPECT_EQ(bad.error().kind, Kind::Format);
}

} // namespace
} // namespace kt
