#pragma once
// The data of the one battle the battle manager runs, beyond what the core builds from: the result
// message, the leaders shown while a multi-team battle loads, and who the player is in it.
#include "battle/core/BattleData.h"
#include "protocol/base_message.h"

#include <compare>
#include <cstdint>
#include <string>
#include <vector>

namespace kt {

class BattleFlowData : public BattleData {
public:
    // One attacking team's leader.
    struct LoaderInfo {
        int32_t protoid = 0;
        int32_t iconid = 0;
        int32_t frameid = 0;
        int32_t title = 0;
        int32_t level = 0;
        std::string name;
        int32_t teamIndex = 0;
        int64_t fight = 0;
        // Ordered by team index.
        int32_t CompareTo(const LoaderInfo& other) const {
            return teamIndex > other.teamIndex ? 1 : (teamIndex < other.teamIndex ? -1 : 0);
        }
    };

    // The result message of the battle (from the server, or made for a replay); none while empty.
    qz_net::MessagePtr p_result;

    std::vector<LoaderInfo> getAttackLeaders() const;
    // Whether the player (by role id) owns an attacking / a defending record.
    bool getIsAttack(int64_t playerRoleId) const;
    bool getIsDefence(int64_t playerRoleId) const;
    bool getIsSelfBattle(int64_t playerRoleId) const { return getIsAttack(playerRoleId) || getIsDefence(playerRoleId); }
    // The opponent's role id: the first attacker for a defending player, else the first defender
    // for an attacking one; 0 when the player takes no part or that side has no record.
    int64_t getEnemyRoleId(int64_t playerRoleId) const;
    int64_t getAttackRoleId() const { return p_attack.empty() ? 0 : p_attack.front().roleid; }
    int64_t getDefenceRoleId() const { return p_defense.empty() ? 0 : p_defense.front().roleid; }
    std::vector<int32_t> getAttackAddEffectIds() const;
    std::vector<int32_t> getDefenceAddEffectIds() const;
    void recordAction(int32_t time, int32_t teamIndex, int32_t skillid) {
        p_actions.emplace_back(time, teamIndex, skillid);
    }
    // Empties everything but the forced winner.
    void onClean();
};

} // namespace kt
