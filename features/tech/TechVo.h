#pragma once
// One technology of the player: its id, the level reached and whether a level is being researched.
// Records are shared: windows keep the record they were given, and updates change it in place.
#include "defs/TechDefine.h"

#include <cstdint>
#include <memory>

namespace qz_net {
struct tech;
}

namespace kt {

class TechVo {
public:
    // A record of a technology the player has none of: level 0, status EMPTY.
    explicit TechVo(int32_t id) : p_id(id) {}
    explicit TechVo(const qz_net::tech& rec);

    void updateData(const qz_net::tech& rec);
    bool getIsEmptyTech() const { return p_status == static_cast<int32_t>(TechDefine::TechState::EMPTY); }
    bool getIsInConstructQueue() const { return p_status == static_cast<int32_t>(TechDefine::TechState::UPGRADEING); }
    // The key of the level row that describes the next level.
    int32_t getLevelUpProtoKey() const;
    // Whether the level reached is at (or beyond) the technology's maximum level.
    bool getIsArriveMaxLevel() const;

    int32_t p_id = 0;
    int32_t p_level = 0;
    int32_t p_status = static_cast<int32_t>(TechDefine::TechState::EMPTY);
};

using TechVoPtr = std::shared_ptr<TechVo>;

// The key of the level row of a technology and level (id × 10000 + level), wrapped to 32 bits as
// the server's keys are.
int32_t techLevelKey(int32_t id, int32_t level);

} // namespace kt
