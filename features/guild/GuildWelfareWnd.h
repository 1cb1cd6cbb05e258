#pragma once
// The guild's welfare: the guild level, the player's position and today's contribution, the base
// reward and the reward for the war points the guild holds (with the counts of held points by
// size), and the claim while the server marks the welfare claimable.
#include "engine/Ref.h"
#include "protocol/guild_donation.h"
#include "ui/windows/BaseWnd.h"

#include <cstdint>
#include <vector>

namespace kt {

class BaseItem;
class GuildData;
class QVGridList;

class GuildWelfareWnd : public BaseWnd {
public:
    static constexpr float ITEM_STEP = 126.0f;
    // Rewards a row holds at their full size; more share the row, each smaller.
    static constexpr size_t ROW_FULL = 4;
    // The right side's content, which scrolls in its view.
    static constexpr int CONTENT_W = 500;
    static constexpr int CONTENT_H = 350;
    std::string_view typeName() const override { return "GuildWelfareWnd"; }

    // A missing guild or reply is refused (logged).
    void setData(GuildData* data, std::shared_ptr<const qz_net::guild_welfare_info_s2c> msg,
                 engine::GameObject* itemCell);
    void updateSelfWelfareState();
    void updateWelfareReward(const qz_net::guild_welfare_update_info_s2c& msg);

    const std::vector<engine::Ref<BaseItem>>& baseCells() const { return m_baseCells; }
    const std::vector<engine::Ref<BaseItem>>& pointCells() const { return m_pointCells; }
    QVGridList* scroll() const { return m_scroll.get(); }

private:
    void init();
    void drawRewards();
    void drawRow(std::vector<engine::Ref<BaseItem>>& cells, const std::vector<qz_net::rw>& rewards, const char* holder);
    void drawCounts();

    GuildData* m_data = nullptr;
    engine::Ref<engine::GameObject> m_itemCell;
    std::vector<qz_net::rw> m_base;
    std::vector<qz_net::rw> m_points;
    int32_t m_small = 0;
    int32_t m_middle = 0;
    int32_t m_big = 0;
    std::vector<engine::Ref<BaseItem>> m_baseCells;
    std::vector<engine::Ref<BaseItem>> m_pointCells;
    engine::Ref<QVGridList> m_scroll;
    bool m_isinit = false;
};

} // namespace kt
