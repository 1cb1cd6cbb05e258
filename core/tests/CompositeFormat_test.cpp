/*
 * Formats patterns with positional items such as {0:D2} through the static CompositeFormat::format
 * and compares the text with a wanted string. One table holds well-formed items, a second holds
 * items that cannot be filled and must come back as written, and a last test feeds in random text.
 * The once-only logging is read back through the log of the core fixture.
 */
#include "core/lang/CompositeFormat.h"
#include "core/testing/CoreFixture.h"

#include <gtest/gtest.h>
#include <random>
#include <string>

using kt::Args;
using kt::CompositeFormat;

namespace {

class CompositeFormatTest : public kt::testing::CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        // The check for a single log entry needs this: a text already recorded as logged by an
        // earlier test would not be logged again.
        CompositeFormat::resetLogged();
    }
};

struct Case {
    const char* pattern;
    Args args;
    const char* want;
};

TEST_F(CompositeFormatTest, FillsItemsWithTheirArgumentsFormatsAndWidths) {
    const Case cases[] = {
        {"{0} of {1}", {5, std::string("ten")}, "5 of ten"},
        {"{1}{0}{1}", {"a", "b"}, "bab"},
        {"{{0}} {{ }}", {1}, "{0} { }"},
        {"{0:D2}", {7}, "07"},
        {"{0:0;(0)}", {-5}, "(5)"},
        {"{0:'#'0}", {3}, "#3"},
        {"{0,5}|{1,-4}|", {"ab", "cd"}, "   ab|cd  |"},
        {"{0,4}|", {1.5}, " 1.5|"},
        // Widths count UTF-16 units: one for an accented letter, two for a character beyond the BMP.
        {"{0,4}|{1,-3}|", {std::string("\xC3\xA9"), std::string("\xF0\x9F\x98\x80")}, "   \xC3\xA9|\xF0\x9F\x98\x80 |"},
        {"{0}", {true}, "True"},
        {"{0}", {std::any()}, ""},
        {"{0:D2}", {std::string("x")}, "x"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CompositeFormat::format(c.pattern, c.args), c.want) << c.pattern;
    }
}

TEST_F(CompositeFormatTest, ABadItemStaysLiteralAndTheTextIsLoggedOnce) {
    struct Unknown {};
    const Case cases[] = {
        {"{0", {1}, "{0"},
        {"{2} {0}", {1}, "{2} 1"},
        {"{x} {0}", {1}, "{x} 1"},
        {"a}b{0}", {1}, "a}b1"},
        {"{0:D2}", {1.5}, "{0:D2}"},
        {"{0:Q}", {1}, "{0:Q}"},
        {"{0}", {Unknown{}}, "{0}"},
        {"{99999999999}", {1}, "{99999999999}"},
        {"{0,99999999}", {1}, "{0,99999999}"},
        {"{-1}", {1}, "{-1}"},
        {"}", {}, "}"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CompositeFormat::format(c.pattern, c.args), c.want) << c.pattern;
    }
    // Index 3 is out of range for one argument, so both calls meet the same bad item and the
    // second must add nothing to the log.
    CompositeFormat::format("{3} again", {1});
    CompositeFormat::format("{3} again", {1});
    std::string log = logText();
    size_t first = log.find("{3} again");
    ASSERT_NE(first, std::string::npos);
    EXPECT_EQ(log.find("{3} again", first + 1), std::string::npos);
}

TEST_F(CompositeFormatTest, ArbitraryTextNeverThrowsOrReadsPastItsInput) {
    // A fixed seed yields the same 5000 patterns on each run, so a failure can be repeated.
    std::mt19937 rng(12345);
    // Mostly characters with a meaning in items and number formats, so random strings often come
    // close to valid ones. Lengths run from 0 to 23.
    const std::string alphabet = "{}0123456789:,-#.;%'\\ DXNFaE";
    const Args args = {1, -2.5, std::string("s"), int64_t(7)};
    for (int n = 0; n < 5000; ++n) {
        std::string p;
        const size_t len = rng() % 24;
        for (size_t i = 0; i < len; ++i) {
            p += alphabet[rng() % alphabet.size()];
        }
        EXPECT_NO_THROW(CompositeFormat::format(p, args)) << p;
    }
}

} // namespace
