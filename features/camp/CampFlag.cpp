/*
 * Packs and splits flag ids and tints a flag's background in its camp's colour. The drawing call
 * finishes its lookups before it touches the sprite, so a failure never leaves a new image with an
 * old tint.
 */
#include "features/camp/CampFlag.h"

#include "core/log/LoggerHelper.h"
#include "engine/ui/UISprite.h"
#include "tables/RowLookup.h"
#include "tables/camp.h"
#include "tables/league.h"
#include "tables/shared_constant.h"

#include <algorithm>
#include <climits>
#include <string>

namespace kt::CampFlag {

int32_t makeFlagId(int32_t bgId, int32_t iconId) {
    // Computed in 64 bits: 12 and 34 give 120034, while a background of 300000 would give
    // 3000000000 and is clamped to INT32_MAX.
    const int64_t id = int64_t{bgId} * FLAG_BASE + iconId;
    return static_cast<int32_t>(std::clamp<int64_t>(id, INT32_MIN, INT32_MAX));
}

void splitFlagId(int32_t flagId, int32_t& bgId, int32_t& iconId) {
    // Reverses makeFlagId only for emblem ids from 0 to 9999: 120034 gives back 12 and 34, but 1
    // with 10000 packs to 20000 and splits into 2 and 0.
    bgId = flagId / FLAG_BASE;
    iconId = flagId % FLAG_BASE;
}

std::optional<engine::Color> forceColor(int32_t forceId) {
    const auto* force = Proto::findRow<Proto::force_proto>(int64_t{forceId}, "the flag has no camp colour");
    if (!force) {
        return std::nullopt;
    }
    const auto* color =
        Proto::findRowF<Proto::color_proto>(force->color, "the flag of camp {} has no camp colour", forceId);
    if (!color) {
        return std::nullopt;
    }
    if (color->color.size() < 3) {
        LoggerHelper::ErrorF("color_proto has no colour in row {} (camp {}); the flag has no camp colour", force->color,
                             forceId);
        return std::nullopt;
    }
    return engine::Color(static_cast<float>(color->color[0]) / 255.0f, static_cast<float>(color->color[1]) / 255.0f,
                         static_cast<float>(color->color[2]) / 255.0f, 1.0f);
}

bool setFlagBgSp(engine::ui::UISprite* flagbgSp, int32_t flagbgId, int32_t forceId) {
    if (!flagbgSp) {
        return false;
    }
    // Both lookups run before either result is tested, so one call logs every missing part.
    const auto* row = Proto::findRow<Proto::league_flag_bottom_proto>(flagbgId, "the flag background is not drawn");
    const std::optional<engine::Color> tint = forceColor(forceId);
    if (!row) {
        return false;
    }
    if (!tint) {
        return false;
    }
    flagbgSp->setSpriteName(std::string(row->icon));
    flagbgSp->setColor(*tint);
    return true;
}

} // namespace kt::CampFlag
