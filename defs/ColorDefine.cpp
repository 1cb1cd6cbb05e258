/*
 * Turns small numbers from game data into colours: a quality into a list entry, a name type into a
 * text code, an attack or position type into a whole label style. The two label setters only
 * choose a LabelStyle and an outline width; applyStyle then does the work on the label for both.
 * No state is kept between calls, and unknown numbers fall to a default colour.
 */
#include "defs/ColorDefine.h"

#include "core/log/LoggerHelper.h"
#include "engine/ui/UILabel.h"

namespace kt {

namespace {

struct LabelStyle {
    uint32_t top;
    uint32_t bottom;
    uint32_t edge;
};

void applyStyle(engine::ui::UILabel* label, const LabelStyle& style, float distance, const char* what) {
    if (label == nullptr) {
        LoggerHelper::ErrorF("{}: no label to style", what);
        return;
    }
    label->setApplyGradient(true);
    label->setEffectStyle(engine::ui::UILabel::Effect::Outline8);
    label->setEffectDistance(engine::Vector2(distance, distance));
    label->setGradientTop(detail::colorRgb(style.top));
    label->setGradientBottom(detail::colorRgb(style.bottom));
    label->setEffectColor(detail::colorRgb(style.edge));
}

} // namespace

engine::Color ColorDefine::getQualityColorColor(int32_t quality) {
    // The test runs on the signed number before the cast: quality 0 would otherwise become -1 and
    // wrap to a huge index. Quality 7 reads entry 6, quality 8 falls back to entry 0.
    if (quality < 1 || quality > static_cast<int32_t>(COLOR_QUALTYS.size())) {
        return COLOR_QUALTYS[0];
    }
    return COLOR_QUALTYS[static_cast<size_t>(quality - 1)];
}

std::string_view ColorDefine::getQualityColor(int32_t quality) {
    // Qualities come from tables and servers; an unknown one must not index past the list.
    if (quality < 1 || quality > static_cast<int32_t>(QUALTYS.size())) {
        return QUALTYS[0];
    }
    return QUALTYS[static_cast<size_t>(quality - 1)];
}

std::string_view ColorDefine::getFieldNameColor(int32_t type) {
    switch (type) {
    case 2:
        return "00ff00";
    case 3:
        return "00ffff";
    case 4:
        return "ff5dee";
    default:
        return "ffffff";
    }
}

void ColorDefine::setAttackTypeColor(engine::ui::UILabel* label, int32_t type) {
    static constexpr LabelStyle PHYSICAL{0xFFF228, 0xE36262, 0x431F1F};
    static constexpr LabelStyle MAGIC{0x28FCFF, 0x25B9EB, 0x261F43};
    applyStyle(label, type == 1 ? PHYSICAL : MAGIC, 1.5f, "setAttackTypeColor");
}

void ColorDefine::setPosTypeColor(engine::ui::UILabel* label, int32_t type) {
    static constexpr LabelStyle FRONT{0xC8FFF6, 0x07FFAC, 0x191600};
    static constexpr LabelStyle BACK{0xCCFBFF, 0x1E96F0, 0x191602};
    static constexpr LabelStyle ALL{0xFEFDE0, 0xFF7817, 0x1B1500};
    static constexpr LabelStyle OTHER{0xFFFF9A, 0xFFC600, 0x360D00};
    // The numbers 1 to 3 match EMBATTLE_POS_TYPE in EmBattleDefine, so keep both in step; type 0
    // or 4 ends at OTHER.
    const LabelStyle& style = type == 1 ? FRONT : type == 2 ? BACK : type == 3 ? ALL : OTHER;
    applyStyle(label, style, 2.0f, "setPosTypeColor");
}

} // namespace kt
