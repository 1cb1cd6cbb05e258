#include "core/lang/ArabicSupport.h"

#include <gtest/gtest.h>
#include <string>
#include <utf8.h>

using kt::ArabicSupport;

namespace {

// The code points of a UTF-8 text, for readable failures.
std::u32string cps(const std::string& s) {
    std::u32string out;
    utf8::utf8to32(s.begin(), s.end(), std::back_inserter(out));
    return out;
}

std::string u8(const std::u32string& s) {
    std::string out;
    utf8::utf32to8(s.begin(), s.end(), std::back_inserter(out));
    return out;
}

TEST(ArabicSupport, LettersJoinAndTheLineComesOutInVisualOrder) {
    // seen, lam, alef, meem: initial seen, a final lam-alef ligature, isolated meem, reversed.
    EXPECT_EQ(cps(ArabicSupport::shape("سلام")), (std::u32string{0xFEE1, 0xFEFC, 0xFEB3}));
    // Vowel marks are left out.
    EXPECT_EQ(ArabicSupport::shape("سَلامٌ"), ArabicSupport::shape("سلام"));
    // Digits stay Western and in reading order; brackets are mirrored.
    EXPECT_EQ(cps(ArabicSupport::shape("ب 12 (ج)")), (std::u32string{'(', 0xFE9D, ')', ' ', '1', '2', ' ', 0xFE8F}));
}

TEST(ArabicSupport, ItemsAndMarkupSurviveShaping) {
    const std::string word = u8({0xFE94, 0xFEC4, 0xFED8, 0xFEE7}); // "نقطة" shaped and reversed
    EXPECT_EQ(ArabicSupport::shape("{0} نقطة"), word + " {0}");
    EXPECT_EQ(ArabicSupport::shape("{1:00} نقطة"), word + " {1:00}");
    EXPECT_EQ(ArabicSupport::shape("[ff0000]نقطة[-]"), "[ff0000]" + word + "[-]");
    EXPECT_EQ(ArabicSupport::shape("نقطة\nنقطة"), word + "\n" + word);
}

TEST(ArabicSupport, OtherTextIsLeftAlone) {
    for (const std::string s : {"", "Plain text {0}", "日本語", "\xFF\xFE broken"}) {
        EXPECT_EQ(ArabicSupport::shape(s), s);
    }
    EXPECT_TRUE(ArabicSupport::hasArabicLetters("abc ب"));
    EXPECT_FALSE(ArabicSupport::hasArabicLetters("abc שלום"));
    EXPECT_FALSE(ArabicSupport::hasArabicLetters("abc"));
}

} // namespace
