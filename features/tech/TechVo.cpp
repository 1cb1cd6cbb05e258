/*
 * Builds and updates a technology record from the server's message, and derives level-row keys
 * from it.
 */
#include "features/tech/TechVo.h"

#include "features/tech/TechUtils.h"
#include "protocol/technology.h"

namespace kt {

int32_t techLevelKey(int32_t id, int32_t level) {
    // Unsigned arithmetic wraps where signed would be undefined. Id 12 at level 3 gives 120003.
    const uint32_t key = static_cast<uint32_t>(id) * 10000u + static_cast<uint32_t>(level);
    return static_cast<int32_t>(key);
}

TechVo::TechVo(const qz_net::tech& rec) : p_id(rec.id), p_level(rec.level), p_status(rec.status) {}

void TechVo::updateData(const qz_net::tech& rec) {
    // The id is left alone, so the caller must pick the matching record.
    p_level = rec.level;
    p_status = rec.status;
}

int32_t TechVo::getLevelUpProtoKey() const {
    return techLevelKey(p_id, static_cast<int32_t>(static_cast<uint32_t>(p_level) + 1u));
}

bool TechVo::getIsArriveMaxLevel() const {
    return p_level >= TechUtils::getTechProtoMaxLevel(p_id);
}

} // namespace kt
