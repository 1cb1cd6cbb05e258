#pragma once
// The cross-server rush buy: a timed activity whose players of several servers buy from one shared
// pool of limited goods. The manager keeps the activity's state and the player's bought list and
// opens "CrossLimitWnd" with the pool; the window lists the goods by their order with count left,
// price and a rush button, counts the activity and the next refresh down and asks for the
// refreshed pool once when that countdown reaches 0.
#include "core/BaseManager.h"
#include "defs/WndNameDefine.h"
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "features/shops/BlackMarketData.h"
#include "net/ManagerPacket.h"
#include "protocol/vip_turntable.h"
#include "ui/grid/QVBaseCell.h"
#include "ui/windows/BaseWnd.h"
#include "ui/windows/WndDrawsWhenReady.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace kt {

namespace engine::ui {
class UILabel;
}
class BaseItem;
class CrossLimitManager;
class CrossLimitWnd;
class QVGridList;

struct CrossLimitPoolVo {
    int32_t p_id = 0;
    int32_t p_count = 0;
};

class CrossLimitData {
public:
    int32_t m_act_tag = 0;
    LeftTime m_left;
    std::vector<int32_t> p_bought_list;
    LeftTime m_refresh;

    void initData(uint8_t actTag, int32_t leftSec, const std::vector<int32_t>& bought, int32_t refreshLeftSec);
    bool getIsInActivity() const { return m_act_tag == 1; }
    int32_t getActivityLeftTime() const { return m_left.now(); }
    int32_t getActivityRefreshLeftTime() const { return m_refresh.now(); }
    bool getIsBought(int32_t id) const;
};

class CrossLimitPacket : public ManagerPacket<CrossLimitManager> {
public:
    explicit CrossLimitPacket(CrossLimitManager* mgr);
};

class CrossLimitManager : public BaseManager<CrossLimitManager>, public engine::Anchored {
public:
    CrossLimitManager();

    void openWnd() { send_x_svr_rush_buy_query_pool_c2s(); }
    void send_x_svr_rush_buy_query_pool_c2s();
    void send_x_svr_rush_buy_refresh_pool_c2s();
    void send_x_svr_rush_buy_do_c2s(int32_t id);
    bool getIsInActivity() const { return m_data.getIsInActivity(); }
    int32_t getActivityLeftTime() const { return m_data.getActivityLeftTime(); }
    int32_t getActivityRefreshLeftTime() const { return m_data.getActivityRefreshLeftTime(); }
    bool getIsBought(int32_t id) const { return m_data.getIsBought(id); }
    bool getTipsVisible() const { return m_data.getIsInActivity() && !m_ischeck; }
    void setIsChecked(bool checked);
    CrossLimitData& data() { return m_data; }

    void recv_x_svr_rush_buy_init_s2c(const qz_net::x_svr_rush_buy_init_s2c& msg);
    void recv_x_svr_rush_buy_reinit_s2c(const qz_net::x_svr_rush_buy_reinit_s2c& msg);
    void recv_x_svr_rush_buy_update_s2c(const qz_net::x_svr_rush_buy_update_s2c& msg);
    void recv_x_svr_rush_buy_bought_list_update_s2c(const qz_net::x_svr_rush_buy_bought_list_update_s2c& msg);
    void recv_x_svr_rush_buy_do_success_s2c(const qz_net::x_svr_rush_buy_do_success_s2c& msg);
    void recv_x_svr_rush_buy_add_bought_s2c(const qz_net::x_svr_rush_buy_add_bought_s2c& msg);
    void recv_x_svr_rush_buy_return_pool_s2c(const qz_net::x_svr_rush_buy_return_pool_s2c& msg);
    void recv_x_svr_rush_buy_update_one_data_s2c(const qz_net::x_svr_rush_buy_update_one_data_s2c& msg);
    void recv_x_svr_rush_buy_refresh_pool_s2c(const qz_net::x_svr_rush_buy_refresh_pool_s2c& msg);

    engine::Ref<CrossLimitWnd> m_wnd;
    bool m_ischeck = false;

private:
    CrossLimitPacket m_packet;
    CrossLimitData m_data;
    engine::Connections m_tips;
};

void registerCrossLimitWindows();

class CrossLimitRewardCell : public QVBaseCell, public DrawsWhenReady {
public:
    static constexpr int32_t MAX_REWARDS = 5;
    std::string_view typeName() const override { return "CrossLimitRewardCell"; }
    void setCellsObject(engine::GameObject* cellgo);
    void SetData(const GridData& data) override;
    GridData GetData() override { return m_grid; }
    GridDataId GetDataId() override;
    void onBuySuccess();
    void onBuyUpdate(const qz_net::x_svr_rush_buy_pool_data& data);
    void updateLeftCount();
    void updateRight();

    std::optional<CrossLimitPoolVo> m_data;
    std::vector<engine::Ref<BaseItem>> m_itemcells;
    engine::Ref<engine::ui::UILabel> m_leftcountLb, m_costLb, m_getBtnLb, m_hadgetLb;
    engine::Ref<engine::GameObject> m_getBtn, m_hadgetform;
    bool is_init = false;

private:
    void init();
    void drawWhenReady() override;
    bool ready() const { return is_init && readyToDraw(); }
    GridData m_grid;
};

// A window listing the rush buy's pool (the rush-buy window, and the same logic on a gold-egg
// layout): its rows found by their ids, and its countdowns redrawn once a second while they run.
class RushBuyPoolWnd : public BaseWnd, public WndDrawsWhenReady {
public:
    void onBuySuccess(int32_t rewardid);
    void onBuyUpdate(const qz_net::x_svr_rush_buy_pool_data& data);
    void Update() override;

    engine::Ref<QVGridList> m_grid;
    bool m_timecount = false;
    bool m_ishadsend = false;
    int32_t m_lastTime = 0;

protected:
    virtual void updateLeftTime() = 0;
    virtual void updateRefreshTime() = 0;
    CrossLimitRewardCell* rowOf(int32_t id) const;
};

class CrossLimitWnd : public RushBuyPoolWnd {
public:
    static constexpr std::string_view NAME = WndNameDefine::CROSSLIMIT_WND_NAME;
    // From this many seconds down the refresh shows as a large bare number.
    static constexpr int32_t SPECIAL_FROM = 10;

    std::string_view typeName() const override { return "CrossLimitWnd"; }

    void setData(std::vector<qz_net::x_svr_rush_buy_pool_data> pool, engine::GameObject* itemcellgo);
    void onRefreshPool(std::vector<qz_net::x_svr_rush_buy_pool_data> pool);
    void onRefreshBought();

    // The pool in the table's order (equal orders keep the pool's).
    static std::vector<CrossLimitPoolVo> sortedPool(const std::vector<qz_net::x_svr_rush_buy_pool_data>& pool);

    std::vector<qz_net::x_svr_rush_buy_pool_data> m_pool;
    engine::Ref<engine::GameObject> m_itemcellGo, m_closeBtn, m_normalform, m_specialform;
    engine::Ref<engine::ui::UILabel> m_titleLb, m_tipsLb, m_leftTimeLb, m_leftCaptionLb, m_refreshCaptionLb,
        m_refreshTimeLb, m_specialLb;

private:
    // Every pool given lists from the top; a refresh of the pool keeps the list where the player scrolled it.
    void drawWhenReady() override { initWnd(true); }
    void bind();
    void initWnd(bool isfirst);
    void updateLeftTime() override;
    void updateRefreshTime() override;
    void onRefreshCountDown();
    engine::Connections m_subs;
};

} // namespace kt
