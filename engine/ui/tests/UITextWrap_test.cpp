#include "engine/ui/UITextWrap.h"

#include <gtest/gtest.h>

using namespace kt::engine::ui;

namespace {

const text::Settings kSize20{.fontSize = 20}; // Latin advances 10, wide characters 20

std::string wrapped(std::string_view in, text::WrapOptions o, const text::Settings& s = kSize20) {
    std::string out;
    text::wrap(s, in, o, out);
    return out;
}

TEST(UITextWrap, BreaksWhereTheWidthRunsOut) {
    struct Case {
        const char* in;
        float width;
        bool wordWrap;
        const char* out;
    };
    const Case cases[] = {
        {"aaa bbb ccc", 45, true, "aaa\nbbb\nccc"}, // the space at a break becomes the break
        {"aaa bbb", 75, true, "aaa bbb"},
        {"abcdefgh", 45, true, "abcd\nefgh"}, // a word longer than the line breaks at the character
        {"aaa bbbbbb", 45, true, "aaa\nbbbb\nbb"},
        {"aaa bbb", 45, false, "aaa \nbbb"},  // breaking at spaces off: where the width runs out
        {"中文字符", 45, true, "中文\n字符"}, // wide characters break anywhere
        {"ab中文", 45, true, "ab中\n文"},
        {"one\ntwo", 0, true, "one\ntwo"},
    };
    for (const auto& c : cases) {
        text::WrapOptions o;
        o.width = c.width;
        o.wordWrap = c.wordWrap;
        EXPECT_EQ(wrapped(c.in, o), c.out) << c.in;
    }
}

TEST(UITextWrap, CutsAtHeightAndLineCount) {
    text::WrapOptions o;
    o.width = 45;
    o.height = 45; // two lines of 20 fit
    std::string out;
    EXPECT_FALSE(text::wrap(kSize20, "aaa bbb ccc", o, out));
    EXPECT_EQ(out, "aaa\nbbb");
    o.height = 0;
    o.maxLines = 1;
    EXPECT_FALSE(text::wrap(kSize20, "aaa bbb ccc", o, out));
    EXPECT_EQ(out, "aaa");
    o.maxLines = 3;
    EXPECT_TRUE(text::wrap(kSize20, "aaa bbb ccc", o, out));
}

TEST(UITextWrap, ReopensMarkupOnEachLineWhenAsked) {
    text::WrapOptions o;
    o.width = 45;
    EXPECT_EQ(wrapped("[ff0000]abcdefgh[-]", o), "[ff0000]abcd\nefgh[-]");
    o.reopenMarkup = true;
    EXPECT_EQ(wrapped("[u][ff0000]abcdefgh[-][/u] x", o), "[u][ff0000]abcd[-][/u]\n[u][ff0000]efgh[-][/u]\nx");
    // Closed codes are not reopened.
    EXPECT_EQ(wrapped("[ff0000]ab[-]cdefgh", o), "[ff0000]ab[-]cd\nefgh");
}

} // namespace
