#pragma once
// One team of a battle: its side, wave and index, its seven slots (index = position - 1), and the
// formation it stands in, whose points' starting places it records.
#include "battle/core/BattleTypes.h"
#include "core/util/Vector3Ext.h"
#include "engine/Math.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>

namespace kt {

class BattleBaseController;
class BattleScene;
using BattleUnitPtr = std::shared_ptr<BattleBaseController>;

class TeamInfo {
public:
    using Faction = BattleCoreEnums::Faction;

    // Records the formation node's place and, for points 0 to 7 that exist, their world positions.
    TeamInfo(BattleScene& scene, int32_t wavesn, int32_t index, Faction faction);

    const std::array<BattleUnitPtr, 7>& getMembersWithNull() const { return m_members; }
    // The unit in a position 1 to 7; none for an empty slot or another position.
    const BattleUnitPtr& getMember(int32_t location) const {
        return location >= 1 && location <= 7 ? m_members[static_cast<size_t>(location - 1)] : NO_MEMBER;
    }
    void setMember(int32_t location, BattleUnitPtr unit);
    // The formation node goes back where it started.
    void reInitTeamPos();

    Vector3Ext location;
    engine::Vector3 p_origionpos;
    int32_t p_beAttackRangeMM = 0;
    int32_t p_wavesn = 0;
    int32_t p_index = 0;
    Faction p_faction = Faction::NULL_FACTION;
    bool p_isDown = false;
    std::map<int32_t, Vector3Ext> p_initPos;

private:
    static inline const BattleUnitPtr NO_MEMBER{};
    BattleScene& m_scene;
    std::array<BattleUnitPtr, 7> m_members;
};

} // namespace kt
