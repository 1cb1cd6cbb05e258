#pragma once
// The charging feature's manager: the charging state and its messages, the purchase of a charge
// pack through the channel's store (one pending caller at a time), the price text of a pack by
// channel and store switches, the charge log to the store side, and the charge window.
#include "core/BaseManager.h"
#include "core/Services.h"
#include "defs/WndNameDefine.h"
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "features/charging/ChargeData.h"
#include "features/charging/ChargeStore.h"
#include "net/ManagerPacket.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>

namespace Proto {
struct recharge_protoItem;
}

namespace qz_net {
struct charge_error_s2c;
struct charge_first_state_s2c;
struct charge_first_rewards_s2c;
struct charge_recharge_wnd_s2c;
struct charge_first_state_update_s2c;
struct charge_recharge_wnd_update_s2c;
struct charge_success_s2c;
struct charge_restrict_gift_init_s2c;
struct charge_restrict_gift_update_s2c;
struct charge_restrict_gift_reward_s2c;
struct charge_double_vip_exp_act_init_s2c;
struct charge_double_vip_exp_act_reinit_s2c;
struct charge_double_vip_exp_act_update_s2c;
struct card_error_s2c;
struct card_init_s2c;
struct card_mcard_rewards_s2c;
struct card_gcard_rewards_s2c;
struct card_update_s2c;
struct card_pcard_rewards_s2c;
struct card_double_left_day_update_s2c;
struct fresh_restrict_error_s2c;
struct fresh_restrict_init_s2c;
struct fresh_restrict_reinit_s2c;
struct fresh_restrict_update_s2c;
struct fresh_restrict_add_bought_id_s2c;
struct fresh_restrict_rewards_s2c;
struct charge_gift_init_s2c;
struct charge_gift_reinit_s2c;
struct charge_gift_update_s2c;
} // namespace qz_net

namespace kt {

class ChargeManager;
class NewChargeWnd;
namespace engine {
class GameObject;
}

// What charging asks of the features built after it: the activity hub's red dots and pages, its
// group purchases, and the VIP panel of the charge window's VIP tab.
struct ChargeServices {
    // Filled by activity.
    Hook<void(int32_t updateType)> activityUpdateTipVisible;
    Hook<void()> activityOnRestrictStateChange;
    Hook<void()> activityOnCardUpdate;
    Hook<bool(int32_t chargeId)> getIsGrouppurchaseCanBuy;
    Hook<int32_t(int32_t chargeId)> getGrouppurchaseLeftTime;
    // Filled by vip.
    // Builds the VIP panel on the page at a level (-1 its own default) and registers it.
    Hook<void(engine::GameObject* page, engine::GameObject* itemgo, int32_t level)> attachVipPanel;
    Hook<void()> clearVipPanel;
};
using ChargeHooks = Services<ChargeServices>;

class ChargePacket : public ManagerPacket<ChargeManager> {
public:
    explicit ChargePacket(ChargeManager* mgr);
};

class ChargeManager : public BaseManager<ChargeManager>, public engine::Anchored {
public:
    static constexpr std::string_view WND = WndNameDefine::CHARGE_WND_NAME;
    ChargeManager();

    // The charge window, preselecting a charge id, a tab and an extra value (-1: none each).
    void onOpenChargeWnd(int32_t chooseChargeId, int32_t chooseTabIndex, int32_t additionparames);
    // Buys a charge pack through the channel's store; `callback` gets the store's result once. A
    // second purchase before the first result replaces the first caller, who is never called.
    void doCharge(int32_t chargeid, std::function<void(bool)> callback);
    void proc_callback(bool ok);
    void force_heartbeat();

    std::string getChargeCost(int32_t chargeid);
    // The price the channel's own store gives a charge row (`chargeid` its id); empty where the
    // channel has no store price or the store has not told it, and the default price is shown.
    std::string getStoreLocalPrice(const Proto::recharge_protoItem& row, int32_t chargeid) const;
    std::string getDefaultPrice(const Proto::recharge_protoItem& row) const;
    std::string getGooglePlayItemLocalPrice(const std::string& goodsId, const std::string& chargeid) const;
    std::string getAppleStoreLocalPrice(const std::string& goodsId) const;
    void initLocalItemPrice();
    void initGooglePlayGoods();
    void checkGooglePlayOrder();
    void charge_log(int32_t chargeid);

    void send_charge_recharge_wnd_c2s();
    void send_charge_first_rewards_c2s();
    void send_card_receive_mcard_c2s();
    void send_card_receive_gcard_c2s();
    void send_card_pcard_rewards_c2s();
    void send_charge_restrict_gift_reward_c2s();

    void updateWnd();
    void onGrouppurchaseUpdate(int32_t chargeId);
    void updateonBuyCard();
    void updateVipInfo() {}
    void setCheckedLimit() { isCheckLimit = true; }
    bool getIsCheckedLimit() const { return isCheckLimit; }

    // Read-only queries over the charging state.
    int32_t getFirstChargeState() const { return m_data.getfirstChargeState(); }
    bool getFirstChargeIsGet() const { return m_data.getfirstChargeState() == 2; }
    bool getTipVisible() const { return m_data.getfirstChargeState() == 1; }
    std::shared_ptr<const std::vector<int32_t>> getChargeIds() const { return m_data.getChargeIds(); }
    bool getIshaveCard(int32_t type) const;
    int32_t getCardstate(int32_t type) const;
    int32_t getMonthLeftDay() const { return m_data.getMcardLeftDay(); }
    bool getIshaveUngetCard() const;
    int32_t getCardDoubleLeftday() const { return m_data.getCardDoubleLeftday(); }
    bool getIsInDoubleCard() const { return m_data.getIsInDoubleCard(); }
    int32_t getRestrictGiftState() const { return m_data.getRestrictState(); }
    static bool getIsGrouppurchaseByChargeId(int32_t chargeId);
    static bool getIsCardByChargeId(int32_t chargeId);
    bool getIsInDoubleVipExpAct() const { return m_data.getIsInDoubleVipExpAct(); }
    int32_t getDoubleVipExpActLeftTime() const { return m_data.getDoubleVipExpActLeftTime(); }
    bool getIsInChargeSendGoldAct() const { return m_data.getIsInChargeSendGoldAct(); }
    int32_t getChargeSendGoldActLeftTime() const { return m_data.getChargeSendGoldActLeftTime(); }
    bool getNewLimitIsCharged(int32_t chargeId) const { return m_data.getNewLimitIsCharged(chargeId); }
    bool getIsHaveUnCharged() const;
    bool getIsChargeVisible() const { return getIsHaveUnCharged() || getFirstChargeState() != 2; }

    void recv_charge_error_s2c(const qz_net::charge_error_s2c& msg);
    void recv_charge_first_state_s2c(const qz_net::charge_first_state_s2c& msg);
    void recv_charge_first_rewards_s2c(const qz_net::charge_first_rewards_s2c& msg);
    void recv_charge_recharge_wnd_s2c(const qz_net::charge_recharge_wnd_s2c& msg);
    void recv_charge_first_state_update_s2c(const qz_net::charge_first_state_update_s2c& msg);
    void recv_charge_recharge_wnd_update_s2c(const qz_net::charge_recharge_wnd_update_s2c& msg);
    void recv_charge_success_s2c(const qz_net::charge_success_s2c& msg);
    void recv_charge_restrict_gift_init_s2c(const qz_net::charge_restrict_gift_init_s2c& msg);
    void recv_charge_restrict_gift_update_s2c(const qz_net::charge_restrict_gift_update_s2c& msg);
    void recv_charge_restrict_gift_reward_s2c(const qz_net::charge_restrict_gift_reward_s2c& msg);
    void recv_charge_double_vip_exp_act_init_s2c(const qz_net::charge_double_vip_exp_act_init_s2c& msg);
    void recv_charge_double_vip_exp_act_reinit_s2c(const qz_net::charge_double_vip_exp_act_reinit_s2c& msg);
    void recv_charge_double_vip_exp_act_update_s2c(const qz_net::charge_double_vip_exp_act_update_s2c& msg);
    void recv_card_init_s2c(const qz_net::card_init_s2c& msg);
    void recv_card_mcard_rewards_s2c(const qz_net::card_mcard_rewards_s2c& msg);
    void recv_card_gcard_rewards_s2c(const qz_net::card_gcard_rewards_s2c& msg);
    void recv_card_update_s2c(const qz_net::card_update_s2c& msg);
    void recv_card_pcard_rewards_s2c(const qz_net::card_pcard_rewards_s2c& msg);
    void recv_card_double_left_day_update_s2c(const qz_net::card_double_left_day_update_s2c& msg);
    void recv_fresh_restrict_init_s2c(const qz_net::fresh_restrict_init_s2c& msg);
    void recv_fresh_restrict_reinit_s2c(const qz_net::fresh_restrict_reinit_s2c& msg);
    void recv_fresh_restrict_update_s2c(const qz_net::fresh_restrict_update_s2c& msg);
    void recv_fresh_restrict_add_bought_id_s2c(const qz_net::fresh_restrict_add_bought_id_s2c& msg);
    void recv_fresh_restrict_rewards_s2c(const qz_net::fresh_restrict_rewards_s2c& msg);
    void recv_charge_gift_init_s2c(const qz_net::charge_gift_init_s2c& msg);
    void recv_charge_gift_reinit_s2c(const qz_net::charge_gift_reinit_s2c& msg);
    void recv_charge_gift_update_s2c(const qz_net::charge_gift_update_s2c& msg);

    ChargeData& data() { return m_data; }
    const ChargeData& data() const { return m_data; }

    engine::Ref<NewChargeWnd> m_chargewnd;
    int32_t m_chooseChargeId = -1;
    int32_t m_chooseTabIndex = -1;
    int32_t m_additionparams = -1;
    std::map<std::string, std::string> googlePlayGoodsList;
    bool isInitPrice = false;
    bool isCheckLimit = false;
    bool defaultRmb = false;

private:
    void hideOverlay();
    ChargePacket m_packet;
    ChargeData m_data;
    PurchaseCaller m_callBack;
    engine::Connections m_tips;
};

// The charging windows, with the window manager of the start that runs it.
void registerChargeWindows();

} // namespace kt
