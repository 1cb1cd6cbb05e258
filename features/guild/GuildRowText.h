#pragma once
// Table values several guild windows show: the member limit of a level, a position's name, and
// colours given as 0-255 components.
#include "core/log/LoggerHelper.h"
#include "engine/Math.h"
#include "tables/RowLookup.h"
#include "tables/guild_core.h"

#include <cstdint>
#include <string>

namespace kt::guild::detail {

inline int32_t maxMembers(int32_t level) {
    const auto* row = Proto::findRow<Proto::guild_level_proto>(int64_t{level}, "the member limit reads 0");
    if (!row) {
        return 0;
    }
    return row->maxnum;
}

inline std::string positionName(int32_t position) {
    const auto* row = Proto::findRow<Proto::guild_pos_proto>(int64_t{position}, "the position is not named");
    if (!row) {
        return {};
    }
    return std::string(row->name);
}

constexpr engine::Color rgb(int r, int g, int b) {
    return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f, 1.0f};
}

} // namespace kt::guild::detail
