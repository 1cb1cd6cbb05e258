#pragma once
// The results of a boss sweep, played out one after another in a scrolling list: each fight's
// entry is added, its background pops in and its rewards come one by one; after the last a closing
// entry follows with a sound. A tap on the quick area shows everything at once; a tap after the end
// closes the window. Once the entries have all come the player drags the list back to any of them.
#include "engine/Ref.h"
#include "protocol/guild_boss.h"
#include "ui/grid/QVBaseCell.h"
#include "ui/windows/BaseWnd.h"
#include "ui/windows/DrawsWhenReady.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace kt {

// One entry of the list: a fight's position from 0 and its result, or −1 for the closing entry.
struct GuildBossSwapData {
    int32_t index = -1;
    std::optional<qz_net::g_b_sweep_result> swapresult;
};

class QVGridList;

// Draws once both its window's reward icon template and its entry have come.
class GuildBossSwapCell : public QVBaseCell, public DrawsWhenReady {
public:
    static constexpr float STEP_SEC = 0.15f;
    static constexpr int32_t innerwidth = 160;
    static constexpr int32_t FINISH_HEIGHT = 250;
    static constexpr int32_t RESULT_HEIGHT = 175;
    std::string_view typeName() const override { return "GuildBossSwapCell"; }

    void SetItemCellGo(engine::GameObject* itemCell, std::function<void()> endCall);
    // The entry, a GuildBossSwapData; another kind is refused with a log line.
    void SetData(const GridData& data) override;
    GridData GetData() override { return GridData(m_entry); }
    // The list stacks its entries by these heights: 0 before data, the closing entry's or a result's.
    int GetContentHeight() override;
    GridDataId GetDataId() override;
    void Update() override;

    std::optional<GuildBossSwapData> m_data;
    std::shared_ptr<GuildBossSwapData> m_entry;
    int32_t rewardnum = 0;
    int32_t rewardaddnum = 0;
    int32_t m_step = -1;
    float m_delaytime = 0.0f;
    std::vector<engine::Ref<engine::GameObject>> p_items;

private:
    void init();
    void drawWhenReady() override;
    void addNextReward();
    void finish();

    engine::Ref<engine::GameObject> m_itemgo;
    std::function<void()> m_endCall;
    bool is_init = false;
};

class GuildBossSwapWnd : public BaseWnd {
public:
    std::string_view typeName() const override { return "GuildBossSwapWnd"; }
    void setData(engine::GameObject* itemCell, const std::optional<qz_net::guild_boss_sweep_success_s2c>& msg);
    void addNextCell();
    void stopPlay();
    void addFinishCell();
    void onQuickShow();

    qz_net::guild_boss_sweep_success_s2c m_data;
    int32_t m_index = 0;
    bool m_quick = false;
    bool m_isfinish = false;
    std::vector<engine::Ref<GuildBossSwapCell>> p_cells;
    engine::Ref<QVGridList> m_grid;

private:
    void init();
    void initList();
    // Adds an entry to the list, the list moving to it or not; its cell, when the list made one.
    GuildBossSwapCell* append(GuildBossSwapData data, bool follow);

    engine::Ref<engine::GameObject> m_itemcellgo;
    std::vector<std::shared_ptr<GuildBossSwapData>> m_entries;
    bool m_isinit = false;
};

} // namespace kt
