/*
 * Feeds numbers of several C++ types with format strings to NumberFormat::format and compares the
 * text, first for pairs that work and then for pairs that must give no result.
 */
#include "core/lang/NumberFormat.h"

#include <any>
#include <cstdint>
#include <gtest/gtest.h>
#include <optional>
#include <string>

using kt::NumberFormat;

namespace {

// std::any keeps the exact C++ type of the number, and the result can depend on it.
struct Case {
    std::any number;
    const char* format;
    const char* want;
};

TEST(NumberFormat, WritesNumbersAsTheInvariantCultureDoes) {
    // -1 as an int gives the eight hex digits "ffffffff", and 0.1f prints "0.1", not the longer
    // digits of its value as a double. Placeholders fill from the right, so 1234 in "00-00" is
    // "12-34". A value that rounds to zero loses its sign, as -0.4 does.
    const Case cases[] = {
        {7, "D2", "07"},
        {-7, "D2", "-07"},
        {int64_t(123), "D2", "123"},
        {7, "00", "07"},
        {-7, "000", "-007"},
        {1234, "00-00", "12-34"},
        {255, "X", "FF"},
        {-1, "x", "ffffffff"},
        {uint16_t(10), "x4", "000a"},
        {1234567, "N0", "1,234,567"},
        {1234.5, "N2", "1,234.50"},
        {1.26, "F1", "1.3"},
        {2.25, "F1", "2.3"}, // halves round away from zero
        {6.5, "00", "07"},
        {-0.4, "F0", "0"},
        {0.001f, "F2", "0.00"},
        {999999.96, "N1", "1,000,000.0"},
        {3, "F2", "3.00"},
        {3.14159, "0.00", "3.14"},
        {1234567, "#,##0", "1,234,567"},
        {2.5, "0.##", "2.5"},
        {2.0, "0.##", "2"},
        {0, "#", ""},
        {0.25, "0%", "25%"},
        {0.25, "P0", "25 %"},
        {-5, "0;(0)", "(5)"},
        {0, "0;(0);zero", "zero"},
        {3, "'#'0", "#3"},
        {1.5f, "", "1.5"},
        {0.1f, "", "0.1"},
        {1.0 / 3.0, "", "0.333333333333333"},
        {1e-5, "", "1E-05"},
        {12345.0, "E2", "1.23E+004"},
        {12345, "G2", "1.2E+04"},
        {INT64_MIN, "", "-9223372036854775808"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NumberFormat::format(c.number, c.format), std::optional<std::string>(c.want)) << c.format;
    }
}

TEST(NumberFormat, AFormatTheNumberCannotTakeOrANonNumberGivesNone) {
    struct Unknown {};
    // want is not read in this test, hence the nulls. The last two cases fail on the value, not on
    // the format.
    const Case cases[] = {
        {1.5, "D2", nullptr},  // whole-number formats take integers only
        {1, "Q", nullptr},     // not a format
        {1, "D100", nullptr},  // a precision beyond two digits
        {1, "'open", nullptr}, // an unclosed literal
        {std::string("1"), "", nullptr},
        {Unknown{}, "", nullptr},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NumberFormat::format(c.number, c.format), std::nullopt) << c.format;
    }
}

} // namespace
