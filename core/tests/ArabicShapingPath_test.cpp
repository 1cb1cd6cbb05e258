// The quick way of putting right-to-left lines in order must give, byte for byte, what the
// library's full bidirectional algorithm gives: checked over the shipped Arabic overlay texts, the
// Arabic inputs the fuzz seeds hold, a table of hand-picked hard cases and many texts mixed at
// random from the pieces that change the algorithm's answer.
#include "core/lang/ArabicShapingPath.h"
#include "core/lang/ArabicSupport.h"
#include "core/tests/Utf32Text.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>
#include <string>
#include <utf8.h>
#include <vector>

namespace kt {
namespace {

namespace fs = std::filesystem;

using testing::u8;

std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Both ways, every option: the same answer and the same text.
void expectSameBothWays(const std::string& text) {
    for (int options = 0; options < 4; ++options) {
        const bool vowels = options & 1;
        const bool digits = options & 2;
        std::string quick;
        std::string full;
        const bool quickChanged = shapeIntoVia(BidiPath::Auto, text, quick, vowels, digits);
        const bool fullChanged = shapeIntoVia(BidiPath::LibraryOnly, text, full, vowels, digits);
        ASSERT_EQ(quickChanged, fullChanged) << text << " options " << options;
        if (quickChanged) {
            ASSERT_EQ(quick, full) << text << " options " << options;
        }
    }
    // The public entry takes the quick way.
    EXPECT_EQ(ArabicSupport::shape(text), [&] {
        std::string full;
        return shapeIntoVia(BidiPath::LibraryOnly, text, full) ? full : text;
    }());
}

void collectStrings(const nlohmann::json& j, std::vector<std::string>& out) {
    if (j.is_string()) {
        out.push_back(j.get<std::string>());
    } else if (j.is_structured()) {
        for (const auto& v : j) {
            collectStrings(v, out);
        }
    }
}

TEST(ArabicShapingPath, ShippedOverlayTextsAndFuzzSeedsShapeTheSame) {
    std::vector<std::string> texts;
    for (const auto& e : fs::directory_iterator(fs::path(kt::testing::contentDir()) / "GameData")) {
        if (e.path().filename().string().ends_with("_language_ar.bytes")) {
            collectStrings(nlohmann::json::parse(readFile(e.path()), nullptr, false, true), texts);
        }
    }
    ASSERT_FALSE(texts.empty());
    const fs::path fuzz = fs::path(KT_SOURCE_DIR) / "fuzz" / "corpus";
    for (const char* seed : {"tables/arabic_markup.json", "markup/arabic.txt", "ini/arabic_message.ini"}) {
        const std::string text = readFile(fuzz / seed);
        texts.push_back(text);
        collectStrings(nlohmann::json::parse(text, nullptr, false, true), texts);
    }
    for (const auto& t : texts) {
        expectSameBothWays(t);
    }
}

TEST(ArabicShapingPath, HardCasesShapeTheSame) {
    const std::u32string word = U"\u0645\u0631\u062D\u0628\u0627"; // joins on both sides
    const std::u32string cases[] = {
        word,
        U"\u0644\u0627 \u0644\u0623\u0628",                         // lam-alef ligatures
        word + U" (" + word + U") [" + word + U"] <" + word + U">", // mirrored brackets
        word + U"!? .,:; \u060C\u061F \"" + word + U"\"",           // punctuation, Arabic comma and question mark
        word + U" 12 " + word,                                      // digits
        word + U" \u0661\u0662 " + word,                            // Arabic-Indic digits
        word + U" 5% $3 +4 -2 #1",                                  // number terminators and separators
        word + U" % $ + - # / ",                                    // the same without numbers
        U"abc " + word,                                             // left-to-right first
        word + U" abc",                                             // left-to-right inside
        U"\u05E9\u05DC\u05D5\u05DD " + word,                        // Hebrew with Arabic
        U"[ff0000]" + word + U"[-] {0}",                            // markup and a placeholder
        U"{1:00} [b]" + word + U"[/b] {2}",                         // a formatted placeholder and a bold tag
        U"[url=a]" + word + U"[/url][ff00ff]" + word,               // a link and an unclosed colour
        word + U"\n" + word + U" abc\n\n" + word,                   // lines, one mixed, one empty
        word + U"\t" + word + U"\r" + word,                         // tab and carriage return
        word + U"\u064E\u0650" + word + U"\u0670",                  // vowel marks
        word + U"\u0610\u06D6" + word,                              // marks that are never dropped
        word + U"\u200D" + word + U"\u200C\u200F\u200E",            // joiners and direction marks
        U"\u202B" + word + U"\u202C \u2067" + word + U"\u2069",     // embeddings and isolates
        U"\uFEFF" + word + U"\u00A0" + word + U"\u2028",            // no-break and separators
        U"\u0640\u0640" + word + U" \u0640",                        // tatweel
        U"  " + word + U"   ",                                      // spaces at the ends
        U"... " + word + U" ...",                                   // neutrals at the ends
        U"\u06CC\u06A9\u06AF\u067E \u0698",                         // Persian letters
        U"\uFB50\uFE8E\uFEFB",                                      // presentation forms already
    };
    for (const auto& c : cases) {
        expectSameBothWays(u8(c));
    }
}

TEST(ArabicShapingPath, RandomMixturesShapeTheSame) {
    // Pieces that each steer the algorithm differently, mixed at random (a fixed seed).
    const std::u32string pieces[] = {
        U"\u0645\u0631\u062D\u0628\u0627",
        U"\u0644\u0627",
        U"\u0628",
        U"\u0629",
        U"\u0621",
        U"\u0647",
        U" ",
        U"  ",
        U"\n",
        U"\t",
        U".",
        U"!",
        U"(",
        U")",
        U"[",
        U"]",
        U"{",
        U"}",
        U"<",
        U">",
        U"\"",
        U"'",
        U"-",
        U"+",
        U"%",
        U"$",
        U"#",
        U"/",
        U":",
        U",",
        U"\u060C",
        U"\u061F",
        U"1",
        U"23",
        U"\u0663",
        U"abc",
        U"Z",
        U"\u05D0",
        U"\u064E",
        U"\u0670",
        U"\u0610",
        U"\u200D",
        U"\u200F",
        U"\u200E",
        U"\u202B",
        U"\u202C",
        U"\u2067",
        U"\u2069",
        U"\u00A0",
        U"\u0640",
        U"[ff0000]",
        U"[-]",
        U"[b]",
        U"[/b]",
        U"{0}",
        U"{1:00}",
        U"\uFEFF",
        U"\u2028",
        U"\u00AB",
        U"\u00BB",
        U"\u2026",
        U"\u06F4",
    };
    std::mt19937 rng(19);
    for (int n = 0; n < 20000; ++n) {
        std::u32string text;
        const int count = 1 + static_cast<int>(rng() % 12);
        for (int k = 0; k < count; ++k) {
            text += pieces[rng() % std::size(pieces)];
        }
        // Most texts also get a right-to-left word, so the quick way is tried often.
        if (rng() % 4 != 0) {
            text.insert(rng() % (text.size() + 1), U"\u0633\u0644\u0627\u0645");
        }
        expectSameBothWays(u8(text));
    }
}

// Lines of right-to-left letters are joined and shaped from tables read off the library: words
// of letters from anywhere below U+0800 (the Arabic block and its neighbours, lam before every
// letter for the ligatures, tatweel, marks), between spaces and punctuation, shape as the
// library shapes them.
TEST(ArabicShapingPath, RandomRightToLeftWordsShapeTheSame) {
    std::mt19937 rng(23);
    const std::u32string between[] = {U" ",      U"  ",     U".", U"!",  U"(",     U")",
                                      U"\u060C", U"\u061F", U"-", U"\"", U"\u0640"};
    for (int n = 0; n < 20000; ++n) {
        std::u32string text;
        const int words = 1 + static_cast<int>(rng() % 5);
        for (int w = 0; w < words; ++w) {
            if (w > 0 || rng() % 4 == 0) {
                text += between[rng() % std::size(between)];
            }
            const int letters = 1 + static_cast<int>(rng() % 6);
            for (int k = 0; k < letters; ++k) {
                char32_t c = 0;
                switch (rng() % 4) {
                case 0:
                    c = 0x0644; // lam, before whatever comes next
                    break;
                case 1:
                    c = 0x0621 + rng() % (0x064B - 0x0621); // the basic letters
                    break;
                case 2:
                    c = 0x0600 + rng() % 0x100; // the whole block
                    break;
                default:
                    c = 0x0590 + rng() % (0x0800 - 0x0590); // Hebrew to NKo
                    break;
                }
                text += c;
            }
        }
        expectSameBothWays(u8(text));
    }
}

} // namespace
} // namespace kt
