#pragma once
// The time-limited packs: which packs are on offer while the pack activity runs, each with its
// countdown on the device clock and its bought state, ordered for display; the main screen's pack
// button and its red dot (until the pack window is first opened); the rewards of a purchase, and
// the purchase notice held until its reward window closes, so that the pack window animates the
// purchase after the rewards were seen. A pack is bought through the charge manager.
#include "core/BaseManager.h"
#include "defs/RewardGetDefine.h"
#include "defs/WndNameDefine.h"
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "net/ManagerPacket.h"
#include "protocol/activity.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace kt {

class LimitPacketManager;
class LimitPacketWnd;

class LimitPacketInfoVo {
public:
    explicit LimitPacketInfoVo(const qz_net::tl_pack_info& info);
    LimitPacketInfoVo(int32_t chargeId, int32_t tag, int32_t leftSec);
    // Never below 0.
    int32_t getLeftTime() const;
    bool getIsBought() const { return p_tag == 1; }

    int32_t p_chargeid = 0;
    int32_t p_tag = 0;
    int32_t m_left_sec = 0;
    int32_t m_current_sec = 0;
};
using LimitPacketInfoPtr = std::shared_ptr<LimitPacketInfoVo>;

class LimitPacketData {
public:
    void initData(const qz_net::time_limit_pack_init_s2c& msg);
    void reinitData(const qz_net::time_limit_pack_reinit_s2c& msg);
    void updateData(const qz_net::time_limit_pack_update_s2c& msg);
    // Sorts the packs in place for display and gives the same list.
    const std::vector<LimitPacketInfoPtr>& getOrderedPackInfos();
    // The display order of packs whose remaining times were read once, before the sort: more
    // time left first, then the smaller table order; packs equal in both keep their places.
    struct SortKey {
        int32_t left = 0;
        int32_t order = 0;
    };
    static bool CompareChargeOrder(const SortKey& one, const SortKey& two);
    // The table order of a pack; a pack without its row sorts after the others of its time.
    static int32_t tableOrder(int32_t chargeId);
    bool getLimitPacketIsCharged(int32_t chargeId) const;
    bool getIsInActivity() const { return p_act_tag == 1; }
    bool getIsCanBuy() const { return p_buy_tag == 1; }
    bool getIsCheckedLimit() const { return p_check_tag; }
    bool getIsOpenCheck() const { return p_open_tag; }
    void setOpenCheck() { p_open_tag = true; }
    void setCheckedLimit() { p_check_tag = true; }
    bool getIsHaveUnBought() const;

    int32_t p_act_tag = 0;
    std::vector<LimitPacketInfoPtr> p_packinfos;
    int32_t p_buy_tag = 0;
    bool p_check_tag = false;
    bool p_open_tag = false;

private:
    void _initData(int32_t acttag, const std::vector<qz_net::tl_pack_info>& packinfos);
};

class LimitPacketPacket : public ManagerPacket<LimitPacketManager> {
public:
    explicit LimitPacketPacket(LimitPacketManager* mgr);
};

class LimitPacketManager : public BaseManager<LimitPacketManager> {
public:
    static constexpr std::string_view WND = WndNameDefine::LIMITPACKET_WND_NAME;
    // The reward window type of a pack purchase; its closing releases the purchase notice.
    static constexpr int32_t REWARD_TYPE = static_cast<int32_t>(RewardGetDefine::RewardGetType::FROM_LIMIT_PACKET);

    LimitPacketManager();

    bool getIsInActivity() const { return m_data.getIsInActivity(); }
    bool getLimitPacketIsCharged(int32_t chargeId) const { return m_data.getLimitPacketIsCharged(chargeId); }
    bool getIsCheckedLimit() const { return m_data.getIsCheckedLimit() && m_data.getIsCanBuy(); }
    void setCheckedLimit() { m_data.setCheckedLimit(); }
    bool getIsOpenCheck() const { return m_data.getIsOpenCheck(); }
    void setOpenCheck();
    bool getTipsVisible() const { return !m_data.getIsOpenCheck() && m_data.getIsHaveUnBought(); }
    void onCloseRewardWnd();

    void recv_time_limit_pack_init_s2c(const qz_net::time_limit_pack_init_s2c& msg);
    void recv_time_limit_pack_reinit_s2c(const qz_net::time_limit_pack_reinit_s2c& msg);
    void recv_time_limit_pack_update_s2c(const qz_net::time_limit_pack_update_s2c& msg);
    void recv_time_limit_pack_rewards_s2c(const qz_net::time_limit_pack_rewards_s2c& msg);
    void recv_time_limit_pack_buy_s2c(const qz_net::time_limit_pack_buy_s2c& msg);

    LimitPacketData& data() { return m_data; }
    const LimitPacketData& data() const { return m_data; }
    const std::optional<qz_net::time_limit_pack_buy_s2c>& pendingBuy() const { return m_msgdata; }

    engine::Ref<LimitPacketWnd> m_wnd;

private:
    void afterListChange();
    LimitPacketPacket m_packet;
    LimitPacketData m_data;
    std::optional<qz_net::time_limit_pack_buy_s2c> m_msgdata;
    engine::Connections m_tips;
};

// The pack window, with each start's window manager.
void registerLimitPacketWindows();

} // namespace kt
