#include "defs/ColorDefine.h"

namespace kt {

engine::Color ColorDefine::getQualityColorColor(int32_t quality) {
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

} // namespace kt
