#include "defs/ChatColor.h"
#include "defs/ColorDefine.h"

#include <gtest/gtest.h>

namespace kt {
namespace {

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

TEST(ColorDefineTest, ColoursAreTheBytesOver255) {
    const engine::Color w = ColorDefine::WHITE; // #FFF1DA
    EXPECT_FLOAT_EQ(w.r, 1.0f);
    EXPECT_FLOAT_EQ(w.g, 241.0f / 255.0f);
    EXPECT_FLOAT_EQ(w.b, 218.0f / 255.0f);
    EXPECT_FLOAT_EQ(w.a, 1.0f);
    EXPECT_EQ(ColorDefine::HadGetConditionColor, engine::Color(0, 0, 0, 1));
    EXPECT_EQ(ColorDefine::BLUE_NORMAL, engine::Color(0, 0, 1, 1));
    EXPECT_EQ(ColorDefine::FinishConditionColor, ColorDefine::GREEN);
    EXPECT_EQ(ColorDefine::LeftTab2Select_OutLineColor, ColorDefine::LeftTab2Normal_OutLineColor);
}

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

} // namespace
} // namespace kt
