#pragma once
// Two small arena windows: the rules (the player's rank and its daily reward, the explanation and
// the table of every daily reward band, in one scrolling page) and the notice of a new best rank
// (the previous best, the new one, the gain and up to two rewards that come by mail).
#include "defs/WndNameDefine.h"
#include "engine/Ref.h"
#include "protocol/arena.h"
#include "ui/windows/BaseWnd.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace kt {

class ArenaData;
class ArenaExplainRewardCell;

class ArenaExplainWnd : public NewBaseWnd {
public:
    static constexpr std::string_view NAME = WndNameDefine::ARENA_EXPLAIN_WND_NAME;
    static constexpr float BAND_ROW_H = 52;
    static constexpr int32_t PAGE_WIDTH = 540;
    static constexpr int32_t PAGE_EXTRA = 180;

    std::string_view typeName() const override { return "ArenaExplainWnd"; }
    using NewBaseWnd::setData;
    void setData(ArenaData& data);
    void initWnd() override;

    ArenaData* m_data = nullptr;
    std::vector<engine::Ref<ArenaExplainRewardCell>> m_rows;
    // The page height given to the scrolling container at the last fill.
    int32_t m_pageHeight = 0;

private:
    void build();
};

class ArenaBreakWnd : public NewBaseWnd {
public:
    static constexpr std::string_view NAME = WndNameDefine::ARENA_BREAK_WND_NAME;
    static constexpr float REWARD_GAP = 30;
    static constexpr float AMOUNT_GAP = 23;

    std::string_view typeName() const override { return "ArenaBreakWnd"; }
    using NewBaseWnd::setData;
    void setData(const qz_net::arena_break_best_rank_s2c& msg);
    void initWnd() override;

    qz_net::arena_break_best_rank_s2c m_data;

private:
    void build();
};

} // namespace kt
