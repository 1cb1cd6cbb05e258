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
        CompositeFormat::resetLogged();
    }
};

struct Case {
    const char* pattern;
    Args args;
    const char* want;
};

TEST_F(CompositeFormatTest, FillsItemsAsTheInvariantCultureWritesThem) {
    const Case cases[] = {
        {"{0} of {1}", {5, std::string("ten")}, "5 of ten"},
        {"{1}{0}{1}", {"a", "b"}, "bab"},
        {"{{0}} {{ }}", {1}, "{0} { }"},
        {"{0:D2}", {7}, "07"},
        {"{0:D2}", {-7}, "-07"},
        {"{0:D2}", {int64_t(123)}, "123"},
        {"{0:00}", {7}, "07"},
        {"{0:000}", {-7}, "-007"},
        {"{0:00-00}", {1234}, "12-34"},
        {"{0:X}", {255}, "FF"},
        {"{0:x}", {-1}, "ffffffff"},
        {"{0:x4}", {uint16_t(10)}, "000a"},
        {"{0:N0}", {1234567}, "1,234,567"},
        {"{0:N2}", {1234.5}, "1,234.50"},
        {"{0:F1}", {1.26}, "1.3"},
        {"{0:F1}", {2.25}, "2.3"}, // halves round away from zero
        {"{0:00}", {6.5}, "07"},
        {"{0:F0}", {-0.4}, "0"},
        {"{0:F2}", {0.001f}, "0.00"},
        {"{0:N1}", {999999.96}, "1,000,000.0"},
        {"{0:F2}", {3}, "3.00"},
        {"{0:0.00}", {3.14159}, "3.14"},
        {"{0:#,##0}", {1234567}, "1,234,567"},
        {"{0:0.##}", {2.5}, "2.5"},
        {"{0:0.##}", {2.0}, "2"},
        {"{0:#}", {0}, ""},
        {"{0:0%}", {0.25}, "25%"},
        {"{0:P0}", {0.25}, "25 %"},
        {"{0:0;(0)}", {-5}, "(5)"},
        {"{0:0;(0);zero}", {0}, "zero"},
        {"{0:'#'0}", {3}, "#3"},
        {"{0,5}|{1,-4}|", {"ab", "cd"}, "   ab|cd  |"},
        {"{0}", {1.5f}, "1.5"},
        {"{0}", {0.1f}, "0.1"},
        {"{0}", {1.0 / 3.0}, "0.333333333333333"},
        {"{0}", {1e-5}, "1E-05"},
        {"{0:E2}", {12345.0}, "1.23E+004"},
        {"{0:G2}", {12345}, "1.2E+04"},
        {"{0}", {true}, "True"},
        {"{0}", {std::any()}, ""},
        {"{0:D2}", {std::string("x")}, "x"},
        {"{0}", {INT64_MIN}, "-9223372036854775808"},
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
        {"{0:D100}", {1}, "{0:D100}"},
        {"{0:'open}", {1}, "{0:'open}"},
        {"{0}", {Unknown{}}, "{0}"},
        {"{99999999999}", {1}, "{99999999999}"},
        {"{0,99999999}", {1}, "{0,99999999}"},
        {"{-1}", {1}, "{-1}"},
        {"}", {}, "}"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CompositeFormat::format(c.pattern, c.args), c.want) << c.pattern;
    }
    CompositeFormat::format("{3} again", {1});
    CompositeFormat::format("{3} again", {1});
    std::string log = logText();
    size_t first = log.find("{3} again");
    ASSERT_NE(first, std::string::npos);
    EXPECT_EQ(log.find("{3} again", first + 1), std::string::npos);
}

TEST_F(CompositeFormatTest, ArbitraryTextNeverThrowsOrReadsPastItsInput) {
    std::mt19937 rng(12345);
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
