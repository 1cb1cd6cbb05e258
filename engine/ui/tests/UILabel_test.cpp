#include "engine/ui/UILabel.h"
#include "engine/ui/tests/UITestSupport.h"

#include <string>

#include <gtest/gtest.h>

using namespace kt::engine;
using namespace kt::engine::ui;

namespace {

class UILabelTest : public kt::testing::UITest {
protected:
    UILabel* label(UILabel::Overflow o, int w, int h, std::string text) {
        auto* l = child(layer, "label")->AddComponent<UILabel>();
        l->setFontSize(20);
        l->setOverflowMethod(o);
        l->setDimensions(w, h);
        l->setText(std::move(text));
        return l;
    }
};

TEST_F(UILabelTest, SizesInEachOverflowMode) {
    struct Case {
        UILabel::Overflow overflow;
        int w, h;
        const char* text;
        int wantW, wantH;
        const char* processed;
        int finalSize;
    };
    using O = UILabel::Overflow;
    const Case cases[] = {
        {O::ResizeFreely, 10, 10, "Hello\nWorld!", 60, 40, "Hello\nWorld!", 20},
        {O::ResizeFreely, 10, 10, "aaa bbb ccc", 110, 20, "aaa bbb ccc", 20},
        {O::ResizeHeight, 45, 10, "aaa bbb ccc", 45, 60, "aaa\nbbb\nccc", 20},
        {O::ResizeHeight, 45, 10, "abcdefgh", 45, 40, "abcd\nefgh", 20},
        {O::ClampContent, 45, 45, "aaa bbb ccc", 45, 45, "aaa\nbbb", 20},
        // One line of height: 7 characters must fit 45 wide, so the size drops to 12 (42 wide).
        {O::ShrinkContent, 45, 20, "aaa bbb", 45, 20, "aaa bbb", 12},
        // Two lines fit at 20 already.
        {O::ShrinkContent, 45, 40, "aaa bbb", 45, 40, "aaa\nbbb", 20},
    };
    for (const auto& c : cases) {
        UILabel* l = label(c.overflow, c.w, c.h, c.text);
        EXPECT_EQ(l->width(), c.wantW) << c.text;
        EXPECT_EQ(l->height(), c.wantH) << c.text;
        EXPECT_EQ(l->processedText(), c.processed) << c.text;
        EXPECT_EQ(l->finalFontSize(), c.finalSize) << c.text;
    }
}

TEST_F(UILabelTest, SizeFollowsLaterChangesAndMaxLines) {
    UILabel* l = label(UILabel::Overflow::ResizeHeight, 45, 10, "aaa bbb ccc");
    EXPECT_EQ(l->height(), 60);
    l->setWidth(75);
    EXPECT_EQ(l->processedText(), "aaa bbb\nccc");
    EXPECT_EQ(l->height(), 40);
    l->setMaxLineCount(1);
    EXPECT_EQ(l->processedText(), "aaa bbb");
    EXPECT_EQ(l->height(), 20);
    l->setSpacingY(5);
    l->setMaxLineCount(0);
    EXPECT_EQ(l->height(), 45);
    l->setText("");
    EXPECT_EQ(l->height(), 0);
    EXPECT_EQ(l->lineCount(), 0);
}

TEST_F(UILabelTest, GlyphQuadsSkipWhitespaceAndCarryMarkupAcrossLines) {
    UILabel* l = label(UILabel::Overflow::ResizeHeight, 45, 10, "[ff0000]abcd efgh[-] i");
    l->setRawPivot(Pivot::TopLeft);
    EXPECT_EQ(l->processedText(), "[ff0000]abcd\nefgh[-]\ni");
    frame();
    const auto& v = l->vertices();
    const auto& c = l->colors();
    ASSERT_EQ(v.size(), 9u * 4u);
    // The fifth visible character ("e") starts line 2: bottom-left at (0, -40).
    EXPECT_EQ(v[16], Vector3(0, -40, 0));
    EXPECT_EQ(v[17], Vector3(0, -20, 0));
    EXPECT_EQ(v[18], Vector3(10, -20, 0));
    // The colour opened on line 1 still holds on line 2, and ends before "i".
    EXPECT_EQ(c[16], Color(1, 0, 0, 1));
    EXPECT_EQ(c[28], Color(1, 0, 0, 1));
    EXPECT_EQ(c[32], Color(1, 1, 1, 1));
}

// What the label draws (of an ASCII text): its characters in order, and whether each is in the
// label's own colour, unstyled.
struct Drawn {
    std::string chars;
    bool plain = true;
};
Drawn drawn(const UILabel& l) {
    kt::engine::ui::text::Printed printed;
    kt::engine::ui::text::print(l.textSettings(), l.text(), l.color(), printed);
    Drawn d;
    for (const kt::engine::ui::text::Glyph& g : printed.glyphs) {
        d.chars += static_cast<char>(g.ch);
        d.plain = d.plain && g.color == l.color() && !g.bold && !g.italic && !g.underline && !g.strike;
    }
    return d;
}

TEST_F(UILabelTest, PlayerTextIsDrawnAsWrittenWithMarkupOnOrOff) {
    // Colour and its end, an alpha code that hides the rest, styles, the escape itself (no spaces:
    // whitespace draws no glyph).
    const char* const written[] = {"[ff0000]Red[-]", "[00000000]Gone", "[b]B[/b][u]U[/u]", "[[]x", "Lia[sup]2"};
    for (bool markup : {true, false}) {
        for (const char* w : written) {
            SCOPED_TRACE(std::string(w) + (markup ? " with markup" : " without markup"));
            UILabel* l = label(UILabel::Overflow::ResizeFreely, 10, 10, "");
            l->setSupportEncoding(markup);
            l->setPlayerText(w);
            const Drawn d = drawn(*l);
            EXPECT_EQ(d.chars, w);
            EXPECT_TRUE(d.plain);
            // Markup switched afterwards leaves the player's text as written.
            l->setSupportEncoding(!markup);
            EXPECT_EQ(drawn(*l).chars, w);
            EXPECT_TRUE(drawn(*l).plain);
        }
    }
}

TEST_F(UILabelTest, TheClientsOwnTextAfterAPlayersIsMarkupAgain) {
    UILabel* l = label(UILabel::Overflow::ResizeFreely, 10, 10, "");
    l->setPlayerText("[ff0000]Red");
    l->setText("[ff0000]Red");
    EXPECT_EQ(drawn(*l).chars, "Red");
    EXPECT_FALSE(drawn(*l).plain);
    // Switching markup off and on does not turn the client's text into a player's.
    l->setSupportEncoding(false);
    l->setSupportEncoding(true);
    EXPECT_EQ(l->text(), "[ff0000]Red");
}

TEST_F(UILabelTest, AlignmentFollowsPivotAndGradientTintsVertices) {
    UILabel* l = label(UILabel::Overflow::ClampContent, 100, 20, "ab");
    l->setRawPivot(Pivot::Right);
    l->setApplyGradient(true);
    l->setGradientTop(Color(1, 1, 0, 1));
    l->setGradientBottom(Color(0, 0, 1, 1));
    frame();
    const auto& v = l->vertices();
    ASSERT_EQ(v.size(), 8u);
    // Right pivot: the rectangle spans x -100..0 and the line ends at 0.
    EXPECT_EQ(v[0].x, -20.0f);
    EXPECT_EQ(v[7].x, 0.0f);
    EXPECT_EQ(v[0].y, -10.0f); // centred vertically in the 20-high rectangle
    EXPECT_EQ(l->colors()[0], Color(0, 0, 1, 1));
    EXPECT_EQ(l->colors()[1], Color(1, 1, 0, 1));
}

TEST_F(UILabelTest, PostFillCallbackSeesFreshGeometryAndMayRecolour) {
    UILabel* l = label(UILabel::Overflow::ResizeFreely, 0, 0, "<3> x");
    int calls = 0;
    l->onPostFill = [&](UIWidget*, std::vector<Vector3>& verts, std::vector<Vector2>&, std::vector<Color>& cols) {
        ++calls;
        EXPECT_EQ(verts.size(), 16u); // "<", "3", ">", "x"
        for (size_t i = 0; i < 12 && i < cols.size(); ++i) {
            cols[i].a = 0;
        }
    };
    frame();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(l->colors()[0].a, 0.0f);
    EXPECT_EQ(l->colors()[12].a, 1.0f);
    frame();
    EXPECT_EQ(calls, 1); // nothing changed, nothing rebuilt
    l->markChanged();
    frame();
    EXPECT_EQ(calls, 2);
}

TEST_F(UILabelTest, WrapAsTheLabelWrapsAndWithItsFont) {
    UILabel* l = label(UILabel::Overflow::ResizeHeight, 45, 10, "");
    std::string out;
    EXPECT_TRUE(l->wrap("aaa bbb", out));
    EXPECT_EQ(out, "aaa\nbbb");
    text::WrapOptions o;
    o.width = 45;
    o.wordWrap = false;
    o.reopenMarkup = true;
    l->wrapText("[ff0000]aaa bbb[-]", o, out);
    EXPECT_EQ(out, "[ff0000]aaa [-]\n[ff0000]bbb[-]");
}

} // namespace
