#include "core/lang/ArabicSupport.h"
#include "core/tests/Utf32Text.h"

#include <gtest/gtest.h>
#include <iterator>
#include <utf8.h>

namespace kt {
namespace {

using testing::u8;

// "marhaba" in logical order, and its display form: joined presentation forms, right to left.
const std::string kHello = u8(U"\u0645\u0631\u062D\u0628\u0627");
const std::string kHelloShaped = u8(U"\uFE8E\uFE92\uFEA3\uFEAE\uFEE3");

TEST(ArabicSupportForms, ShapesAndReordersKeepingMarkupAndPlaceholders) {
    struct Case {
        std::string in;
        std::string want;
    };
    const Case cases[] = {
        {kHello, kHelloShaped},
        // Colour markup keeps enclosing the same letters; the placeholder stays fillable.
        {"[ff0000]" + kHello + "[-] {0}", "{0} [ff0000]" + kHelloShaped + "[-]"},
        {"{1:00} " + kHello + " [b]abc[/b] 12", "[b]abc[/b] 12 " + kHelloShaped + " {1:00}"},
        {"[ff0000]" + kHello + " abc[-]", "[ff0000]abc " + kHelloShaped + "[-]"},
        // Each line on its own, lines in their order.
        {kHello + "\nabc " + kHello, kHelloShaped + "\nabc " + kHelloShaped},
        // Lam and alef join into one ligature.
        {u8(U"\u0644\u0627"), u8(U"\uFEFB")},
        // Vowel marks are dropped.
        {u8(U"\u0645\u064E\u0631"), u8(U"\uFEAE\uFEE3")},
        // Text without right-to-left letters is left alone, markup and all.
        {"skill_icon_01", "skill_icon_01"},
        {"[ff0000]abc[-] {0}", "[ff0000]abc[-] {0}"},
        {"", ""},
        {"\xC3\x28 broken", "\xC3\x28 broken"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ArabicSupport::shape(c.in), c.want) << c.in;
    }
}

TEST(ArabicSupportForms, OptionsForVowelsAndDigits) {
    EXPECT_EQ(ArabicSupport::shape(kHello + " 12", false, true), u8(U"\u0661\u0662 ") + kHelloShaped);
    EXPECT_EQ(ArabicSupport::shape(kHello + " 12"), "12 " + kHelloShaped);
    // With vowels shown the mark stays in the text.
    EXPECT_NE(ArabicSupport::shape(u8(U"\u0645\u064E\u0631"), true, false).find(u8(U"\u064E")), std::string::npos);
}

} // namespace
} // namespace kt
