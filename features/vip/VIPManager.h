#pragma once
// The player's VIP standing as the server reports it: level, experience towards the next level,
// the VIP gifts bought and the experience waiting to be taken. Many features read it; the two VIP
// requests (buy a gift, take the waiting experience) start here, and the VIP panel shown in the
// charge window is told of every change while it lives.
#include "core/BaseManager.h"
#include "defs/RewardGetDefine.h"
#include "defs/WndNameDefine.h"
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "net/ManagerPacket.h"

#include <cstdint>
#include <string>
#include <vector>

namespace qz_net {
struct vip_error_s2c;
struct vip_init_s2c;
struct vip_gift_update_s2c;
struct vip_update_s2c;
struct init_vip_effect_left_value_s2c;
struct update_vip_effect_left_value_s2c;
struct vip_can_rec_exp_update_s2c;
struct vip_receive_exp_s2c;
struct vip_gift_rewards_s2c;
} // namespace qz_net

namespace kt {

class NewVIPWnd;
class VIPEffectWnd;
class VIPManager;

struct VIPData {
    int32_t p_vipLevel = 0;
    int32_t p_currency = 0;
    std::vector<int32_t> p_received_gift_ids;
    int32_t p_can_rec_vip_exp = 0;

    void initVipData(const qz_net::vip_init_s2c& msg);
    void updateVipData(const qz_net::vip_update_s2c& msg);
    void updateVipCangetExp(int32_t expnum) { p_can_rec_vip_exp = expnum; }
    void addReceiveGift(int32_t giftId) { p_received_gift_ids.push_back(giftId); }
    bool getGiftIsBuy(int32_t giftId) const;
};

class VIPPacket : public ManagerPacket<VIPManager> {
public:
    explicit VIPPacket(VIPManager* mgr);
};

class VIPManager : public BaseManager<VIPManager>, public engine::Anchored {
public:
    static constexpr std::string_view EFFECT_WND = WndNameDefine::VIP_EFFECT_WND_NAME;
    static constexpr int32_t FROM_COMMON = static_cast<int32_t>(RewardGetDefine::RewardGetType::FROM_COMMON);

    VIPManager();

    int32_t getVipLevel() const { return m_data.p_vipLevel; }
    static std::string getVipString(int32_t viplevel) { return "V" + std::to_string(viplevel); }
    // The top level: one row per level from 0, so the row count less one (0 without rows).
    static int32_t getMaxVipLevel();
    bool getIsVipFill() const { return m_data.p_vipLevel >= getMaxVipLevel(); }
    int32_t getCurrency() const { return m_data.p_currency; }
    // The experience of the next level's row (at the top, of the level's own row); 0 without a row.
    int32_t getNeedCurrency() const;
    // The bar's fraction: full at the top or when no need is known, never a division by zero.
    float getExpFraction() const;
    int32_t getVipCanGetExp() const { return m_data.p_can_rec_vip_exp; }
    bool getGiftIsBuy(int32_t giftId) const { return m_data.getGiftIsBuy(giftId); }
    static int32_t getVipLevelByGift(int32_t giftId);
    int32_t getHadnotGetVipGiftlevel() const;
    int32_t getVipEffectByEffectId(int32_t effectId, int32_t argone) const;
    // The privilege lines of a level, one line each; empty for a level without a row.
    static std::string privilegeText(int32_t level);

    void send_vip_buy_gift_c2s(int32_t vip_level, int32_t giftid);
    void send_vip_receive_exp_c2s();
    void setPannel(NewVIPWnd* wnd);
    NewVIPWnd* pannel() const { return m_pannel.get(); }

    void recv_vip_init_s2c(const qz_net::vip_init_s2c& msg);
    void recv_vip_gift_update_s2c(const qz_net::vip_gift_update_s2c& msg);
    void recv_vip_update_s2c(const qz_net::vip_update_s2c& msg);
    void recv_init_vip_effect_left_value_s2c(const qz_net::init_vip_effect_left_value_s2c&) {}
    void recv_update_vip_effect_left_value_s2c(const qz_net::update_vip_effect_left_value_s2c&) {}
    void recv_vip_can_rec_exp_update_s2c(const qz_net::vip_can_rec_exp_update_s2c& msg);
    void recv_vip_receive_exp_s2c(const qz_net::vip_receive_exp_s2c& msg);
    void recv_vip_gift_rewards_s2c(const qz_net::vip_gift_rewards_s2c& msg);

    const VIPData& data() const { return m_data; }
    engine::Ref<VIPEffectWnd> m_vipeffectwnd;

private:
    VIPPacket m_packet;
    VIPData m_data;
    engine::Ref<NewVIPWnd> m_pannel;
};

void registerVipWindows();

} // namespace kt
