#pragma once
// Table values several guild windows show: the member limit of a level, a position's name, and
// colours given as 0-255 components.
#include "core/log/LoggerHelper.h"
#include "engine/Math.h"
#include "tables/guild_core.h"

#include <cstdint>
#include <string>

namespace kt::guild::detail {

inline int32_t maxMembers(int32_t level) {
    const auto* row = Proto::guild_level_proto::Instance().Find(int64_t{level});
    if (!row) {
        LoggerHelper::ErrorF("guild_level_proto has no row {}; the member limit reads 0", level);
        return 0;
    }
    return row->maxnum;
}

inline std::string positionName(int32_t position) {
    const auto* row = Proto::guild_pos_proto::Instance().Find(int64_t{position});
    if (!row) {
        LoggerHelper::ErrorF("guild_pos_proto has no row {}; the position is not named", position);
        return {};
    }
    return std::string(row->name);
}

constexpr engine::Color rgb(int r, int g, int b) {
    return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f, 1.0f};
}

} // namespace kt::guild::detail
