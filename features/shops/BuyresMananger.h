#pragma once
// The ways to get more of a resource the player runs short of: the stamina purchase dialog, the
// buy-money window, the gold, stone and score shortfall dialogs and the dispatch by resource type.
// It keeps what the server reports of the two purchases (stamina bought, gold-to-money exchanges
// made) and of their discount activities, which the activity hub and the main screen read.
#include "core/BaseManager.h"
#include "core/Services.h"
#include "defs/ActivityDefine.h"
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "features/shops/BlackMarketData.h"
#include "features/shops/BlackMarketManager.h"
#include "net/ManagerPacket.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace qz_net {
struct physical_error_s2c;
struct physical_buy_times_s2c;
struct physical_act_init_s2c;
struct physical_act_reinit_s2c;
struct physical_act_update_s2c;
struct gold_to_money_error_s2c;
struct gold_to_money_init_s2c;
struct gold_to_money_update_s2c;
struct gold_to_money_buy_success_s2c;
struct gold_to_money_activity_init_s2c;
struct gold_to_money_activity_reinit_s2c;
struct gold_to_money_activity_update_s2c;
} // namespace qz_net

namespace kt {

class BuyresMananger;
class BuyMoneyWnd;

// What the prompts ask of features built after the shops: the score table's way to the tavern's
// draw page. Until it is installed the score dialog's confirm only logs.
// Filled by score_table.
struct BuyResServices {
    Hook<void()> onGoToBarToDraw;
};
using BuyResHooks = Services<BuyResServices>;

struct BuyresData {
    // -1 until the server's first report after login.
    int32_t p_physicalBuyTime = -1;
    int32_t p_goldBuyTime = 0;
    int32_t m_phy_act_tag = 0;
    LeftTime m_phy_act;
    int32_t m_gold_to_money_act_tag = 0;
    LeftTime m_gold_to_money_act;

    bool getIsInPhyAct() const { return m_phy_act_tag == 1; }
    int32_t getPhyActLeftTime() const { return m_phy_act.now(); }
    bool getIsInGTMAct() const { return m_gold_to_money_act_tag == 1; }
    int32_t getGTMActLeftTime() const { return m_gold_to_money_act.now(); }
};

// The stamina purchase as the dialog offers it.
struct PhysicalOffer {
    int32_t price = 0;
    int32_t amount = 0;
    bool discounted = false;
    std::string counter; // "made/20"
};

class BuyresPacket : public ManagerPacket<BuyresMananger> {
public:
    explicit BuyresPacket(BuyresMananger* mgr);
    void send_physical_buy_c2s();
    void send_money_buy_c2s(int32_t addtimes);
};

class BuyresMananger : public BaseManager<BuyresMananger>, public engine::Anchored {
public:
    // The stamina discount's activity type.
    static constexpr int32_t BUYPHYDISCOUNT = static_cast<int32_t>(ActivityDefine::ActivityType::BUYPHYDISCOUNT);

    BuyresMananger();

    void openBuyPhysicalWnd(bool isauto);
    void openBuyStoneWnd(bool isselfauto);
    void openBuyGoldWnd(bool isselfauto);
    void openBuyMoneyTipWnd();
    void openBuyMoneyWnd(bool isauto);
    void openGetScoreTipWnd(bool isselfauto);
    void onBuyResByType(int32_t restype);

    void send_physical_buy_c2s() { m_packet.send_physical_buy_c2s(); }
    void send_money_buy_c2s(int32_t addtimes) { m_packet.send_money_buy_c2s(addtimes); }

    // The next stamina purchase: its table row (the next purchase's, else "0"), the discount while
    // it runs, the amount; none (logged) when the rows it needs are missing.
    std::optional<PhysicalOffer> physicalOffer() const;

    BuyresData& getBuyData() { return m_data; }
    const BuyresData& getBuyData() const { return m_data; }
    bool getIsInPhyAct() const { return m_data.getIsInPhyAct(); }
    int32_t getPhyActLeftTime() const { return m_data.getPhyActLeftTime(); }
    bool getIsInGTMAct() const { return m_data.getIsInGTMAct(); }
    int32_t getGTMActLeftTime() const { return m_data.getGTMActLeftTime(); }

    void recv_physical_buy_times_s2c(const qz_net::physical_buy_times_s2c& msg);
    void recv_physical_act_init_s2c(const qz_net::physical_act_init_s2c& msg);
    void recv_physical_act_reinit_s2c(const qz_net::physical_act_reinit_s2c& msg);
    void recv_physical_act_update_s2c(const qz_net::physical_act_update_s2c& msg);
    void recv_gold_to_money_init_s2c(const qz_net::gold_to_money_init_s2c& msg);
    void recv_gold_to_money_update_s2c(const qz_net::gold_to_money_update_s2c& msg);
    void recv_gold_to_money_buy_success_s2c(const qz_net::gold_to_money_buy_success_s2c& msg);
    void recv_gold_to_money_activity_init_s2c(const qz_net::gold_to_money_activity_init_s2c& msg);
    void recv_gold_to_money_activity_reinit_s2c(const qz_net::gold_to_money_activity_reinit_s2c& msg);
    void recv_gold_to_money_activity_update_s2c(const qz_net::gold_to_money_activity_update_s2c& msg);

    engine::Ref<BuyMoneyWnd> m_buymoneyWnd;

private:
    // The stone dialog's two routes: to the market's stone keeper, or the tavern's sell page.
    void goForStone(bool toShop);

    BuyresPacket m_packet;
    BuyresData m_data;
    engine::Connections m_tips;
};

// "BuymoneyWnd", with the window manager of the start that runs it.
void registerBuyResWindows();

// The shop state the activity hub reads (the stamina and gold-to-money discounts, the college
// discount), installed by the hub's set-up into its own services.
template <class Hub> void answerShopActivityQueries(Hub& hub) {
    hub.getIsInPhyAct = [] { return Global::use<BuyresMananger>().getIsInPhyAct(); };
    hub.getIsInGTMAct = [] { return Global::use<BuyresMananger>().getIsInGTMAct(); };
    hub.getIsInCollegeDisCountAct = [] { return Global::use<BlackMarketManager>().getIsInCollegeDisCountAct(); };
}

} // namespace kt
