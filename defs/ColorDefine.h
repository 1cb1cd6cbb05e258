/*
 * Fixes colours at compile time in two forms: engine::Color values for tinting widgets and hex
 * strings for building markup. colorRgb makes the values from 0xRRGGBB literals, while the strings
 * are typed out on their own, so a colour held in both forms has to be changed in both places. The
 * quality lists gather named entries for the lookups, which bring any number into range, and the
 * label setters write a gradient and an outline onto the label they are given.
 */
#pragma once
// The palette of the screens: quality codes and colours, text, tab, button and fight-force colours,
// and the quality and label-style helpers every feature window uses. A colour code is the text
// put inside "[...]" of rich-text markup; a colour has components in 0..1.
#include "engine/Math.h"

namespace kt::engine::ui {
// UILabel is only passed by pointer here, so a declaration is enough and users of the palette do
// not pull in the label's header through this one.
class UILabel;
}

#include <array>
#include <cstdint>
#include <string_view>

namespace kt {

namespace detail {
// 0xRRGGBB to an opaque colour whose components are the bytes over 255.
constexpr engine::Color colorRgb(uint32_t rgb) {
    // Bits above the low 24 are masked off, so 0xFF85BB5A and 0x85BB5A give the same colour.
    // 0x85BB5A splits into 133, 187 and 90, which become about 0.52, 0.73 and 0.35. The function
    // stands outside ColorDefine because a class's own constexpr functions cannot be called in its
    // static member initialisers, where the class is still incomplete.
    return engine::Color(static_cast<float>((rgb >> 16) & 0xFFu) / 255.0f,
                         static_cast<float>((rgb >> 8) & 0xFFu) / 255.0f, static_cast<float>(rgb & 0xFFu) / 255.0f,
                         1.0f);
}
} // namespace detail

class ColorDefine {
public:
    static constexpr std::string_view QUALTY_1 = "FFF1DA";
    static constexpr std::string_view QUALTY_2 = "85BB5A";
    static constexpr std::string_view QUALTY_3 = "4F7DB6";
    static constexpr std::string_view QUALTY_4 = "B277E3";
    static constexpr std::string_view QUALTY_5 = "F7B528";
    static constexpr std::string_view QUALTY_6 = "E22B2B";
    static constexpr std::string_view QUALTY_7 = "F7B528";
    // Entry i is quality i + 1 and has to show the same colour as entry i of COLOR_QUALTYS:
    // quality 4 is B277E3 in both. Qualities 5 and 7 share F7B528, so a quality cannot be read
    // back from its code.
    static constexpr std::array<std::string_view, 7> QUALTYS = {QUALTY_1, QUALTY_2, QUALTY_3, QUALTY_4,
                                                                QUALTY_5, QUALTY_6, QUALTY_7};
    static constexpr engine::Color WHITE = detail::colorRgb(0xFFF1DA);
    static constexpr engine::Color GREEN = detail::colorRgb(0x85BB5A);
    static constexpr engine::Color BLUE = detail::colorRgb(0x4F7DB6);
    static constexpr engine::Color PURPUSE = detail::colorRgb(0xB277E3);
    static constexpr engine::Color ORANGE = detail::colorRgb(0xF7B528);
    static constexpr engine::Color QUALITYRED = detail::colorRgb(0xE22B2B);
    // Each lookup checks against the length of its own list. A new quality needs an entry in both;
    // added to QUALTYS alone, it would get its own text code but the first entry's colour here.
    static constexpr std::array<engine::Color, 7> COLOR_QUALTYS = {WHITE,  GREEN,      BLUE,  PURPUSE,
                                                                   ORANGE, QUALITYRED, ORANGE};
    static constexpr engine::Color GREY = detail::colorRgb(0x8D8D8D);
    // These three equal the physical style inside setAttackTypeColor, which holds its own copy, so
    // a change here does not reach that label style.
    static constexpr engine::Color FIGHT_TOP = detail::colorRgb(0xFFF228);
    static constexpr engine::Color FIGHT_BOTTOM = detail::colorRgb(0xE36262);
    static constexpr engine::Color FIGHT_EDGE = detail::colorRgb(0x431F1F);
    // Full-strength hues start here, unlike the softer quality shades above: PURPLE is FF00FF
    // while the quality colour PURPUSE is B277E3, and RED is FF0000 while QUALITYRED is E22B2B.
    static constexpr engine::Color PURPLE = detail::colorRgb(0xFF00FF);
    static constexpr engine::Color RED = detail::colorRgb(0xFF0000);
    static constexpr engine::Color YELLOW = detail::colorRgb(0xFFFF00);
    static constexpr engine::Color BLUE_NORMAL = detail::colorRgb(0x0000FF);
    // Eight digits, RRGGBB plus a trailing FF, where most codes here have six; code that cuts or
    // compares codes must not assume one length.
    static constexpr std::string_view NUM_YELLOW_HTML = "FFBA00FF";
    static constexpr std::string_view CONDITIONFINISH = "00ff00";
    static constexpr std::string_view CONDITIONUNFINISH = "e60012";
    static constexpr std::string_view COUNT_DOWN_HTML = "FFB9B9FF";
    static constexpr std::string_view HIGHGREEN_HTML = "85BB5A";
    static constexpr std::string_view HIGHLIGHTGREEN_HTML = "80E426";
    static constexpr std::string_view HIGHRED_HTML = "FF1B1B";
    // The same colour as NUMBLUECOLOR, written in lower case, so a case-sensitive comparison with
    // an upper-case code would fail.
    static constexpr std::string_view RESOURCEVALUECOLOR = "2afafc";
    static constexpr engine::Color NUMBLUECOLOR = detail::colorRgb(0x2AFAFC);
    static constexpr std::string_view BROWNCOLOR_HTML = "FFD800";
    // By its components this is a strong yellow: 255, 216, 0.
    static constexpr engine::Color BROWNCOLOR = detail::colorRgb(0xFFD800);
    static constexpr std::string_view NORMALWHITELIGHTCOLOR = "FFFFBE";
    static constexpr std::string_view NORMALYELLOWWHITE_COLOR = "FFE5C6";
    static constexpr engine::Color NORMALDESCOLORVEC = detail::colorRgb(0x78AACA);
    static constexpr std::string_view NORMALDESCOLOR = "78AACA";
    static constexpr engine::Color NORMALNUMCOLOR = detail::colorRgb(0xEEC47E);
    static constexpr std::string_view NORMALNUMCOLOR_HTML = "EEC47E";
    static constexpr engine::Color NORMALNUMEDGECOLOR = detail::colorRgb(0x220915);
    static constexpr engine::Color ZONGSE_RED_COLOR = detail::colorRgb(0xFF9385);
    // Not interchangeable with the text code CONDITIONFINISH: this is 85BB5A, that one 00ff00.
    static constexpr engine::Color FinishConditionColor = detail::colorRgb(0x85BB5A);
    static constexpr engine::Color UnFinishConditionColor = detail::colorRgb(0xFF1B1B);
    static constexpr engine::Color ItemFinishConditionColor = detail::colorRgb(0x85BB5A);
    static constexpr engine::Color BookFinishConditionColor = detail::colorRgb(0x19670E);
    // Opaque black, since colorRgb sets alpha to 1; it does not mean "no colour".
    static constexpr engine::Color HadGetConditionColor = detail::colorRgb(0x000000);
    static constexpr engine::Color LeftTabSelectColor = detail::colorRgb(0xFFEDA3);
    static constexpr engine::Color LeftTabNormalColor = detail::colorRgb(0x8F8960);
    static constexpr engine::Color LeftTabSelect_OutLineColor = detail::colorRgb(0x442B1A);
    static constexpr engine::Color LeftTabNormal_OutLineColor = detail::colorRgb(0x25160C);
    static constexpr engine::Color LeftTab2SelectColor = detail::colorRgb(0xFFCB39);
    static constexpr engine::Color LeftTab2NormalColor = detail::colorRgb(0x8D8D8D);
    static constexpr engine::Color LeftTab2Select_OutLineColor = detail::colorRgb(0x3F0D16);
    // The outline is the same for both states of this tab style, so only the text colour marks the
    // selected tab; the LeftTab style above changes both.
    static constexpr engine::Color LeftTab2Normal_OutLineColor = detail::colorRgb(0x3F0D16);
    static constexpr engine::Color TopTabSelectColor = detail::colorRgb(0xF6C279);
    static constexpr engine::Color TopTabNormalColor = detail::colorRgb(0xA27A76);
    static constexpr std::string_view BlueBtnBigPath = "jiugongge_daanniu_jiuguan";
    static constexpr std::string_view YellowBtnBigPath = "jiugongge_daanniu_lan";
    static constexpr std::string_view BlueBtnSmallPath = "jiugongge_xiaoanniu_lan";
    static constexpr engine::Color BlueBtnBandingColor = detail::colorRgb(0x080C3B);
    static constexpr engine::Color BlueBtnPressedColor = detail::colorRgb(0x8D8D8D);
    static constexpr std::string_view YellowBtnSmallPath = "jiugongge_xiaoanniu_huang";
    static constexpr engine::Color YellowBtnBandingColor = detail::colorRgb(0x521002);
    static constexpr engine::Color YellowBtnPressedColor = detail::colorRgb(0xB7A37B);
    // A second fight gradient: its edge equals FIGHT_EDGE, but top and bottom differ from
    // FIGHT_TOP and FIGHT_BOTTOM.
    static constexpr engine::Color FIGHTTOPCOLOR = detail::colorRgb(0xFFEB46);
    static constexpr engine::Color FIGHTBOTTOMCOLOR = detail::colorRgb(0xC25252);
    static constexpr engine::Color FIGHTEFFECTCOLOR = detail::colorRgb(0x431F1F);
    static constexpr engine::Color BTN_LB_OUTLINE_COLOR = detail::colorRgb(0x521002);
    static constexpr engine::Color BTN_LB_COLOR = detail::colorRgb(0xFDFCD6);
    static constexpr std::string_view HINT_BLUE_TEXT_COLOR_STR = "78AACAFF";
    static constexpr std::string_view NUM_GREEN_COLOR_STR = "85BB5AFF";
    static constexpr engine::Color GOLD_GRADIENTTOP_COLOR = detail::colorRgb(0xFBE496);
    static constexpr engine::Color GOLD_GRADIENTBOTTOM_COLOR = detail::colorRgb(0xFFBA00);
    static constexpr engine::Color GOLD_GRADIENTEDGE_COLOR = detail::colorRgb(0x220915);
    static constexpr engine::Color NORBTN_PRESSED_COLOR = detail::colorRgb(0xB7A37B);
    static constexpr engine::Color HIGHT_GREEN_DES = detail::colorRgb(0x92FF3C);

    // The colour of quality 1..7; any other quality gives the first entry.
    static engine::Color getQualityColorColor(int32_t quality);
    // The colour code of quality 1..7; any other quality gives the first entry, like its sister.
    static std::string_view getQualityColor(int32_t quality);
    // The colour code of an outpost or stage name by the colour type of its table row.
    static std::string_view getFieldNameColor(int32_t type);

    // Gradient and eight-direction outline in the colours of an attack type: 1 physical, any
    // other magic.
    static void setAttackTypeColor(engine::ui::UILabel* label, int32_t type);
    // Gradient and eight-direction outline in the colours of a line-up position type: 1 front,
    // 2 back, 3 all; any other type has colours of its own.
    static void setPosTypeColor(engine::ui::UILabel* label, int32_t type);
};

} // namespace kt
