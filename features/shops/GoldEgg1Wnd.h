#pragma once
// The cross-server rush buy's window logic on a gold-egg style layout: the goods by their order
// with count left, price and a rush button, the activity's time line with a refresh countdown that
// asks for the refreshed pool once when it reaches 0, and progress marks. No window name opens it.
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "features/shops/CrossLimit.h"
#include "protocol/vip_turntable.h"

#include <array>
#include <cstdint>
#include <vector>

namespace kt {

namespace engine::ui {
class UILabel;
class UISprite;
} // namespace engine::ui
class GoldEgg1Wnd : public RushBuyPoolWnd {
public:
    static constexpr int32_t PROGRESS_MARKS = 7;
    // From this many seconds down the refresh shows in the special block.
    static constexpr int32_t SPECIAL_FROM = 10;

    std::string_view typeName() const override { return "GoldEgg1Wnd"; }

    // The pool to list and the item cell the rows copy their rewards from.
    void setData(std::vector<qz_net::x_svr_rush_buy_pool_data> pool, engine::GameObject* itemcellgo);
    void onRefreshBought();
    void initWnd();

    std::vector<qz_net::x_svr_rush_buy_pool_data> m_pool;
    engine::Ref<engine::GameObject> m_itemcellGo, m_closeBtn, m_topTitle, m_rewardBtn, m_detailBtn, m_rankBtn,
        m_normalform, m_specialform;
    engine::Ref<engine::ui::UISprite> m_eggSp;
    engine::Ref<engine::ui::UILabel> m_titleLb, m_timeLb, m_normalTimeLb, m_specialLb, m_eggCountLb, m_rankLb;
    std::vector<engine::Ref<engine::ui::UISprite>> m_finishs;

private:
    void drawWhenReady() override { initWnd(); }
    void bind();
    void updateLeftTime() override;
    void updateRefreshTime() override;
    engine::Connections m_subs;
};

} // namespace kt
