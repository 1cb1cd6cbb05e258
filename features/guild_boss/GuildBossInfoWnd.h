#pragma once
// The window of one boss, opened by a tap on it in the boss scene: its model, level and health
// bonus, the stamina a fight costs, the rewards of hitting it and of killing it, the player's
// highest damage today, and the challenge and the two sweeps. A boss not reached yet cannot be
// challenged.
#include "engine/Ref.h"
#include "ui/windows/BaseWnd.h"

#include <cstdint>
#include <vector>

namespace kt {

class GuildBossInfoWnd : public BaseWnd {
public:
    static constexpr size_t TOP_REWARD_SLOTS = 3;
    static constexpr float KILL_REWARD_STEP = 140.0f;
    static constexpr size_t KILL_REWARDS_PER_LINE = 3;

    std::string_view typeName() const override { return "GuildBossInfoWnd"; }
    void setData(int32_t bossId, engine::GameObject* itemCell);
    void onChallenge();
    int32_t bossId() const { return m_bossId; }
    const std::vector<engine::Ref<engine::GameObject>>& killRewardCells() const { return m_rewardcells; }

private:
    void init();
    void initWnd();
    void initTopReward();
    void initRewardCells();

    int32_t m_bossId = 0;
    engine::Ref<engine::GameObject> m_itemcellgo;
    std::vector<engine::Ref<engine::GameObject>> m_rewardcells;
    bool m_isinit = false;
};

} // namespace kt
