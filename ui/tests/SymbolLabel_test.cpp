#include "ui/text/SymbolLabel.h"

#include "ui/text/ResourceTip.h"
#include "ui/tests/WidgetTestSupport.h"

#include <gtest/gtest.h>

namespace kt {
namespace {

using engine::GameObject;
using engine::ui::UILabel;
using engine::ui::UISprite;

struct Tip {
    std::string name;
    int32_t id;
    int32_t offset;
    bool needsp;
};

// The items' resource tip as the label gives it its resource.
class RecordedTip : public BaseResTipsBase {
public:
    std::vector<Tip>* tips = nullptr;
    void setProtoId(int32_t protoId, int32_t posydis, bool needsp) override {
        tips->push_back({gameObject()->name(), protoId, posydis, needsp});
    }
};

class SymbolLabelTest : public testing::WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        Services<ResourceTypeServices>::get().resIcon = [](int32_t type) -> std::optional<std::string> {
            return "res_icon_" + std::to_string(type);
        };
        ResCellHooks::get().addResTips = [this](GameObject& icon) -> BaseResTipsBase* {
            auto* tip = icon.AddComponent<RecordedTip>();
            tip->tips = &tips;
            return tip;
        };
        GameObject* go = child(layer, "Symbol");
        symbol = go->AddComponent<SymbolLabel>();
        GameObject* lbGo = child(layer, "Label", {50, 50, 0});
        label = lbGo->AddComponent<UILabel>();
        label->setPivot(engine::ui::Pivot::Left);
        GameObject* icon = child(layer, "Icon");
        auto* s = icon->AddComponent<UISprite>();
        s->setDimensions(24, 24);
        symbol->setLabelAndSprite(label, icon);
        iconTemplate = icon;
    }
    void TearDown() override {
        ResCellHooks::reset();
        WidgetTest::TearDown();
    }

    // The glyph vertices of the last build of the label.
    const std::vector<engine::Vector3>& verts() const { return label->vertices(); }
    float alphaOfGlyph(size_t glyph) const { return label->colors().at(glyph * 4).a; }

    std::vector<Tip> tips;
    SymbolLabel* symbol = nullptr;
    UILabel* label = nullptr;
    GameObject* iconTemplate = nullptr;
};

TEST_F(SymbolLabelTest, TheLabelMovesUnderTheComponentAndTheTemplateIsSwitchedOff) {
    EXPECT_EQ(label->gameObject()->parent(), symbol->gameObject());
    EXPECT_EQ(label->transform()->localPosition(), engine::Vector3());
    EXPECT_FALSE(iconTemplate->activeSelf());
    symbol->setLabelbunding(engine::Color(0.1f, 0.2f, 0.3f, 1));
    EXPECT_EQ(label->effectStyle(), UILabel::Effect::Outline8);
    EXPECT_EQ(label->effectDistance(), engine::Vector2(1.7f, 1.7f));
}

TEST_F(SymbolLabelTest, OneCharacterMarkersWinOverTwoCharacterOnes) {
    symbol->setText("pay <3> or <12>");
    ASSERT_EQ(symbol->m_ressps.size(), 1u);
    EXPECT_EQ(symbol->m_ressps[0]->spriteName(), "res_icon_3");
    ASSERT_EQ(tips.size(), 1u);
    EXPECT_EQ(tips[0].id, 3);
    EXPECT_EQ(tips[0].offset, 80);
    EXPECT_TRUE(tips[0].needsp);

    symbol->setText("pay <12> now");
    ASSERT_EQ(symbol->m_ressps.size(), 1u);
    EXPECT_EQ(symbol->m_ressps[0]->spriteName(), "res_icon_12");
    EXPECT_EQ(label->text(), "pay <12> now");
    EXPECT_EQ(symbol->text(), "pay <12> now");
}

TEST_F(SymbolLabelTest, UnknownMarkersStayVisibleAsText) {
    // A number above 20, a letter, and a CJK character (a word character too) are candidates but
    // not accepted markers; with a one-character candidate present, "<12>" is not looked for.
    symbol->setText("<21> <a> <\xE4\xB8\xAD> <12>");
    frame();
    EXPECT_TRUE(symbol->m_ressps.empty());
    ASSERT_FALSE(verts().empty());
    for (size_t g = 0; g < verts().size() / 4; ++g) {
        EXPECT_EQ(alphaOfGlyph(g), 1.0f) << g;
    }
}

TEST_F(SymbolLabelTest, TheIconCoversTheMarkerAndItsCharactersVanish) {
    // Font size 16: every character is 8 units wide. The space before the marker has no glyph.
    symbol->setText("ab <3>c");
    frame();
    ASSERT_EQ(symbol->m_ressps.size(), 1u);
    UISprite* icon = symbol->m_ressps[0].get();
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->gameObject()->parent(), label->gameObject());
    EXPECT_TRUE(icon->gameObject()->activeSelf());
    EXPECT_EQ(icon->pivot(), engine::ui::Pivot::Left);
    // Glyphs: a b < 3 > c; the marker starts at glyph 2 (vertex 8).
    ASSERT_EQ(verts().size(), 6u * 4);
    EXPECT_EQ(icon->transform()->localPosition(), engine::Vector3(verts()[8].x, verts()[8].y, 0));
    EXPECT_FLOAT_EQ(verts()[8].x - verts()[0].x, 24.0f);
    // Three characters of 8 over an icon 24 wide.
    EXPECT_FLOAT_EQ(icon->transform()->localScale().x, 1.0f);
    EXPECT_EQ(icon->transform()->localScale().z, 1.0f);
    EXPECT_EQ(alphaOfGlyph(1), 1.0f);
    EXPECT_EQ(alphaOfGlyph(2), 0.0f);
    EXPECT_EQ(alphaOfGlyph(3), 0.0f);
    EXPECT_EQ(alphaOfGlyph(4), 0.0f);
    EXPECT_EQ(alphaOfGlyph(5), 1.0f);
}

TEST_F(SymbolLabelTest, AMarkerBrokenAcrossLinesIsPlacedFromItsLastCharacter) {
    label->setOverflowMethod(UILabel::Overflow::ResizeHeight);
    label->setWidth(40); // five characters a line
    symbol->setText("abcd<3>");
    frame();
    ASSERT_EQ(label->processedText(), "abcd<\n3>");
    ASSERT_EQ(verts().size(), 7u * 4);
    UISprite* icon = symbol->m_ressps.at(0).get();
    ASSERT_TRUE(icon);
    // e = first vertex of ">" (glyph 6); w = x(e) - x(e - 4); the icon starts 2 w left of ">".
    const auto& v = verts();
    float w = v[24].x - v[20].x;
    EXPECT_FLOAT_EQ(w, 8.0f);
    EXPECT_EQ(icon->transform()->localPosition(), engine::Vector3(v[24].x - 2 * w, v[24].y, 0));
    EXPECT_EQ(alphaOfGlyph(4), 0.0f);
    EXPECT_EQ(alphaOfGlyph(6), 0.0f);
}

TEST_F(SymbolLabelTest, ALabelThatCutsItsTextIsReadOnlyAsFarAsItsGlyphsReach) {
    // Laid out from the whole value (resize-height), but drawn on one line only.
    label->setOverflowMethod(UILabel::Overflow::ResizeHeight);
    label->setWidth(40);
    label->setMaxLineCount(1);
    symbol->setText("abcd <3> efgh <4>");
    frame();
    // Only "abcd" is drawn: the markers have no glyphs and nothing is read past the list.
    EXPECT_EQ(verts().size(), 4u * 4);
    EXPECT_EQ(symbol->m_ressps.size(), 2u);
    for (size_t g = 0; g < 4; ++g) {
        EXPECT_EQ(alphaOfGlyph(g), 1.0f);
    }
}

TEST_F(SymbolLabelTest, ASecondTextTakesTheIconsOfTheFirstAway) {
    symbol->setText("<1><2>");
    ASSERT_EQ(symbol->m_ressps.size(), 2u);
    engine::Ref<UISprite> first = symbol->m_ressps[0];
    symbol->setText("<5>");
    frame();
    EXPECT_FALSE(first);
    ASSERT_EQ(symbol->m_ressps.size(), 1u);
    EXPECT_EQ(symbol->m_ressps[0]->spriteName(), "res_icon_5");

    symbol->setText("");
    frame();
    EXPECT_TRUE(symbol->m_ressps.empty());
    EXPECT_EQ(label->text(), "");
    EXPECT_EQ(symbol->text(), "");
}

} // namespace
} // namespace kt
