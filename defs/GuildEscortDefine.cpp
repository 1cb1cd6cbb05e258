/*
 * Picks the background sprite for cargo by quality: 2 to 5 have their own, any other number gets
 * "jiugongge_bai".
 */
#include "defs/GuildEscortDefine.h"

namespace kt {

std::string_view GuildEscortDefine::GetGoodsBgSp(int32_t quality) {
    switch (quality) {
    case 2:
        return "jiugongge_lv";
    case 3:
        return "jiugongge_lan";
    case 4:
        return "jiugongge_zi";
    case 5:
        return "jiugongge_jin";
    default:
        return "jiugongge_bai";
    }
}

} // namespace kt
