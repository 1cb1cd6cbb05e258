/*
 * Records a team's starting places from the scene at construction, so its formation node can be
 * put back later.
 */
#include "battle/core/TeamInfo.h"

#include "battle/core/BattleLayout.h"

namespace kt {

TeamInfo::TeamInfo(BattleScene& scene, int32_t wavesn, int32_t index, Faction faction)
    : p_wavesn(wavesn), p_index(index), p_faction(faction), m_scene(scene) {
    p_origionpos = scene.teamPosition(index).value_or(engine::Vector3{});
    location = Vector3Ext(p_origionpos);
    for (int32_t k = 0; k <= 7; ++k) {
        // A point the scene lacks gets no key, not a default position.
        if (auto p = scene.pointPosition(index, k)) {
            p_initPos[k] = Vector3Ext(*p);
        }
    }
}

void TeamInfo::setMember(int32_t location, BattleUnitPtr unit) {
    // Position 7 fills slot 6; 0 or 8 is ignored.
    if (location >= 1 && location <= 7) {
        m_members[static_cast<size_t>(location - 1)] = std::move(unit);
    }
}

void TeamInfo::reInitTeamPos() {
    m_scene.setTeamPosition(p_index, p_origionpos);
    // A copy apart from the scene's, so it is reset too.
    location = Vector3Ext(p_origionpos);
}

} // namespace kt
