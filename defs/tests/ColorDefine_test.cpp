/*
 * Checks that a quality, field type, attack type or position type picks the expected colour, given
 * as an engine colour, a hex code or a label style. The first three tests compare constants and
 * plain lookups and need no engine objects. The label styles run under LabelStyleTest instead,
 * because they are written onto a UILabel component and read back from it. Expected values are
 * literals, so a colour changed in the definitions has to be changed here too.
 */
#include "defs/ChatColor.h"
#include "defs/ColorDefine.h"
#include "engine/GameObject.h"
#include "engine/testing/EngineFixture.h"
#include "engine/ui/UILabel.h"

#include <gtest/gtest.h>

namespace kt {
namespace {

// One row checks both lookups, so the engine colour and the hex code of a quality can't drift
// apart. Values outside 1 to 7, the int32 extremes among them, fall back to white: 8 gives FFF1DA
// just as 1 does.
TEST(ColorDefineTest, QualityColoursAndCodes) {
    struct Case {
        int32_t quality;
        engine::Color colour;
        std::string_view code;
    };
    const Case cases[] = {
        {1, ColorDefine::WHITE, "FFF1DA"},         {2, ColorDefine::GREEN, "85BB5A"},
        {3, ColorDefine::BLUE, "4F7DB6"},          {4, ColorDefine::PURPUSE, "B277E3"},
        {5, ColorDefine::ORANGE, "F7B528"},        {6, ColorDefine::QUALITYRED, "E22B2B"},
        {7, ColorDefine::ORANGE, "F7B528"}, // the seventh repeats the fifth
        {0, ColorDefine::WHITE, "FFF1DA"},         {8, ColorDefine::WHITE, "FFF1DA"},
        {-1, ColorDefine::WHITE, "FFF1DA"},        {INT32_MIN, ColorDefine::WHITE, "FFF1DA"},
        {INT32_MAX, ColorDefine::WHITE, "FFF1DA"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ColorDefine::getQualityColorColor(c.quality), c.colour) << c.quality;
        EXPECT_EQ(ColorDefine::getQualityColor(c.quality), c.code) << c.quality;
    }
}

// The hex pairs divide by 255: FF is 255 and gives 1, F1 is 241, DA is 218. Alpha is 1 although
// the code has no digits for it.
TEST(ColorDefineTest, ColoursAreTheBytesOver255) {
    const engine::Color w = ColorDefine::WHITE; // #FFF1DA
    EXPECT_FLOAT_EQ(w.r, 1.0f);
    EXPECT_FLOAT_EQ(w.g, 241.0f / 255.0f);
    EXPECT_FLOAT_EQ(w.b, 218.0f / 255.0f);
    EXPECT_FLOAT_EQ(w.a, 1.0f);
    EXPECT_EQ(ColorDefine::HadGetConditionColor, engine::Color(0, 0, 0, 1));
    EXPECT_EQ(ColorDefine::BLUE_NORMAL, engine::Color(0, 0, 1, 1));
    // These pairs must stay equal; changing one name alone fails here.
    EXPECT_EQ(ColorDefine::FinishConditionColor, ColorDefine::GREEN);
    EXPECT_EQ(ColorDefine::LeftTab2Select_OutLineColor, ColorDefine::LeftTab2Normal_OutLineColor);
}

// Codes are compared as text, so letter case counts. The fallback ffffff is also the code of type
// 1, so the result alone can't tell an unknown type from type 1.
TEST(ColorDefineTest, FieldNameColours) {
    const std::pair<int32_t, std::string_view> cases[] = {
        {1, "ffffff"}, {2, "00ff00"}, {3, "00ffff"}, {4, "ff5dee"}, {0, "ffffff"}, {5, "ffffff"}, {-2, "ffffff"},
    };
    for (auto& [type, code] : cases) {
        EXPECT_EQ(ColorDefine::getFieldNameColor(type), code) << type;
    }
    EXPECT_EQ(ChatColor::CHAT_TEAM_CHANNEL, ChatColor::CHAT_ROLE_NAME);
    EXPECT_EQ(ChatColor::CHAT_ROLE_CONTENT, "EFC47F");
}

class LabelStyleTest : public kt::testing::EngineTest {
protected:
    // A new object for each call, so a style set by one case can't satisfy the checks of the next.
    engine::ui::UILabel* label() { return engine::GameObject::Create("label")->AddComponent<engine::ui::UILabel>(); }
};

TEST_F(LabelStyleTest, AttackAndPositionTypeStyles) {
    using detail::colorRgb;
    using engine::ui::UILabel;
    struct Case {
        bool attack; // else position type
        int32_t type;
        uint32_t top, bottom, edge;
        float distance;
    };
    const Case cases[] = {
        {true, 1, 0xFFF228, 0xE36262, 0x431F1F, 1.5f},  // physical
        {true, 2, 0x28FCFF, 0x25B9EB, 0x261F43, 1.5f},  // magic
        {true, 0, 0x28FCFF, 0x25B9EB, 0x261F43, 1.5f},  // anything else is magic too
        {false, 1, 0xC8FFF6, 0x07FFAC, 0x191600, 2.0f}, // front
        {false, 2, 0xCCFBFF, 0x1E96F0, 0x191602, 2.0f}, // back
        {false, 3, 0xFEFDE0, 0xFF7817, 0x1B1500, 2.0f}, // all
        {false, 4, 0xFFFF9A, 0xFFC600, 0x360D00, 2.0f}, // the lord and anything else
        {false, 0, 0xFFFF9A, 0xFFC600, 0x360D00, 2.0f},
    };
    for (const auto& c : cases) {
        UILabel* l = label();
        if (c.attack) {
            ColorDefine::setAttackTypeColor(l, c.type);
        } else {
            ColorDefine::setPosTypeColor(l, c.type);
        }
        SCOPED_TRACE(::testing::Message() << (c.attack ? "attack " : "position ") << c.type);
        EXPECT_TRUE(l->applyGradient());
        EXPECT_EQ(l->effectStyle(), UILabel::Effect::Outline8);
        // One distance serves both axes: 1.5 for the attack types, 2 for the position types.
        EXPECT_EQ(l->effectDistance(), engine::Vector2(c.distance, c.distance));
        EXPECT_EQ(l->gradientTop(), colorRgb(c.top));
        EXPECT_EQ(l->gradientBottom(), colorRgb(c.bottom));
        EXPECT_EQ(l->effectColor(), colorRgb(c.edge));
    }
    // A missing label is logged and left alone.
    ColorDefine::setAttackTypeColor(nullptr, 1);
    ColorDefine::setPosTypeColor(nullptr, 1);
}

} // namespace
} // namespace kt
