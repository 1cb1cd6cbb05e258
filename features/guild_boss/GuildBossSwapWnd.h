#pragma once
// The results of a boss sweep, played out one after another: each fight's entry is added, its
// background pops in and its rewards come one by one; after the last a closing entry follows with
// a sound. A tap on the quick area shows everything at once; a tap after the end closes the window.
#include "core/KetravoBehaviour.h"
#include "engine/Ref.h"
#include "protocol/guild_boss.h"
#include "ui/windows/BaseWnd.h"
#include "ui/windows/DrawsWhenReady.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace kt {

// One entry of the list: a fight's position from 0 and its result, or −1 for the closing entry.
struct GuildBossSwapData {
    int32_t index = -1;
    std::optional<qz_net::g_b_sweep_result> swapresult;
};

// Draws once both its window's reward icon template and its entry have come.
class GuildBossSwapCell : public KetravoBehaviour, public DrawsWhenReady {
public:
    static constexpr float STEP_SEC = 0.15f;
    static constexpr int32_t innerwidth = 160;
    static constexpr int32_t FINISH_HEIGHT = 250;
    static constexpr int32_t RESULT_HEIGHT = 175;
    std::string_view typeName() const override { return "GuildBossSwapCell"; }

    void SetItemCellGo(engine::GameObject* itemCell, std::function<void()> endCall);
    void SetData(const GuildBossSwapData& data);
    int32_t GetContentHeight() const;
    int32_t GetDataId() const { return m_data ? m_data->index : -1; }
    void Update() override;

    std::optional<GuildBossSwapData> m_data;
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
    // How far the list is scrolled to keep the newest entry in view (list units).
    float p_scroll = 0.0f;
    static constexpr float VIEW_HEIGHT = 440.0f;

private:
    void init();
    GuildBossSwapCell* append(GuildBossSwapData data);

    engine::Ref<engine::GameObject> m_itemcellgo;
    float m_nextY = 0.0f;
    float m_contentY = 0.0f;
    bool m_isinit = false;
};

} // namespace kt
