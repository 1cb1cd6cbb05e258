/*
 * Splits the feature between a packet object, which talks to the network, and a manager, which
 * owns the data and is the one place other code calls. Requests go from the manager's send methods
 * to the packet; messages come back from the dispatcher straight to the manager's recv methods,
 * which update the private lists and then the window. Readers get the lists through data() or
 * getBountyDatasByType and cannot change them from outside the manager.
 */
#pragma once
// The guild bounties' manager: the bounty lists, the six requests and every reply and push, the
// red dots the guild asks for, the settings of the bounty tables, and the bounty window kept
// current while it is open. The window opens on the answer to the ongoing query.
#include "core/BaseManager.h"
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "features/guild_bounty/GuildDissuasionData.h"
#include "net/ManagerPacket.h"

#include <cstdint>

namespace kt {

class GuildDissuasionManager;
// A forward declaration is enough for the m_wnd reference; code that calls the window needs its
// full header.
class GuildDissuasionWnd;

// Holds the subscriptions and the sending side, but no bounty data.
class GuildDissuasionPacket : public ManagerPacket<GuildDissuasionManager> {
public:
    explicit GuildDissuasionPacket(GuildDissuasionManager* mgr);
    void send_guild_bounty_publish_c2s(int32_t index);
    void send_guild_bounty_query_ongoing_c2s();
    void send_guild_bounty_refresh_publish_list_c2s();
    void send_guild_bounty_reward_c2s(int64_t bountyid);
    void send_guild_bounty_verify_c2s(int64_t bountyid, int32_t verifyType);
    void send_guild_bounty_one_key_reward_c2s();
};

class GuildDissuasionManager : public BaseManager<GuildDissuasionManager> {
public:
    GuildDissuasionManager();

    std::vector<GuildBountyCellDataPtr> getBountyDatasByType(GuildDissuasionTag tag) const {
        return m_data.getBountyDatasByType(tag);
    }
    // The settings of guild_bounty_common_proto (0, logged, for a missing row).
    static int32_t getBountyPublishCost();
    static int32_t getBountyPublishRefreshTime();
    static int32_t getBountyPublishNeedVipLevel();
    // The gold a bounty of this id costs to publish, by its star.
    static int32_t getBountyPublishCostByProtoId(int32_t protoId);

    // One dot covers three causes, and any of them lights it: with no rewards and nothing pending,
    // an ongoing tag of 1 is still enough. Publishable slots do not count.
    bool getIsHaveTips() const { return getIshaveCanRewardData() || getIshavePendingData() || getIshaveGoingData(); }
    bool getIshaveCanRewardData() const { return m_data.getIshaveCanRewardData(); }
    bool getIshavePendingData() const { return m_data.getIshavePendingData(); }
    bool getIshaveGoingData() const { return m_data.getIsHaveGoingTag(); }
    void updateTipVisible(int32_t type);
    // Opens nothing itself. The window appears when the reply reaches
    // recv_guild_bounty_return_ongoing_s2c, so without a reply there is no window.
    void onOpenWnd() { send_guild_bounty_query_ongoing_c2s(); }

    void send_guild_bounty_query_ongoing_c2s() { m_packet.send_guild_bounty_query_ongoing_c2s(); }
    void send_guild_bounty_publish_c2s(int32_t index) { m_packet.send_guild_bounty_publish_c2s(index); }
    void send_guild_bounty_refresh_publish_list_c2s() { m_packet.send_guild_bounty_refresh_publish_list_c2s(); }
    void send_guild_bounty_reward_c2s(int64_t bountyid) { m_packet.send_guild_bounty_reward_c2s(bountyid); }
    void send_guild_bounty_verify_c2s(int64_t bountyid, int32_t verifyType) {
        m_packet.send_guild_bounty_verify_c2s(bountyid, verifyType);
    }
    void send_guild_bounty_one_key_reward_c2s() { m_packet.send_guild_bounty_one_key_reward_c2s(); }

    // Replaces the lists and the tag only; neither the window nor the dots are called from here,
    // nor from the reinit handler below.
    void recv_guild_bounty_init_s2c(const qz_net::guild_bounty_init_s2c& msg) { m_data.initData(msg); }
    void recv_guild_bounty_reinit_s2c(const qz_net::guild_bounty_reinit_s2c& msg) { m_data.reinitData(msg); }
    void recv_guild_bounty_publish_success_s2c(const qz_net::guild_bounty_publish_success_s2c& msg);
    void recv_guild_bounty_delete_publish_data_s2c(const qz_net::guild_bounty_delete_publish_data_s2c& msg);
    void recv_guild_bounty_return_ongoing_s2c(const qz_net::guild_bounty_return_ongoing_s2c& msg);
    void recv_guild_bounty_publish_list_update_s2c(const qz_net::guild_bounty_publish_list_update_s2c& msg);
    void recv_guild_bounty_add_reward_data_s2c(const qz_net::guild_bounty_add_reward_data_s2c& msg);
    void recv_guild_bounty_delete_reward_data_s2c(const qz_net::guild_bounty_delete_reward_data_s2c& msg);
    void recv_guild_bounty_reward_success_s2c(const qz_net::guild_bounty_reward_success_s2c& msg);
    void recv_guild_bounty_delete_pending_s2c(const qz_net::guild_bounty_delete_pending_s2c& msg);
    void recv_guild_bounty_add_pending_s2c(const qz_net::guild_bounty_add_pending_s2c& msg);
    void recv_guild_bounty_verify_success_s2c(const qz_net::guild_bounty_verify_success_s2c& msg);
    void recv_guild_bounty_can_reward_list_update_s2c(const qz_net::guild_bounty_can_reward_list_update_s2c& msg);
    void recv_guild_bounty_pending_list_update_s2c(const qz_net::guild_bounty_pending_list_update_s2c& msg);
    void recv_guild_bounty_ongoing_tag_s2c(const qz_net::guild_bounty_ongoing_tag_s2c& msg);
    void recv_guild_bounty_one_key_reward_success_s2c(const qz_net::guild_bounty_one_key_reward_success_s2c& msg);

    const GuildDissuasionData& data() const { return m_data; }
    // Empty while no bounty window exists, so it is tested before each use. The window
    // registration is given this member, which is why it is public.
    engine::Ref<GuildDissuasionWnd> m_wnd;

private:
    // Built before m_data, in the order of declaration, and handed the manager while that is still
    // under construction. Its constructor may therefore bind handlers but must not read the lists.
    GuildDissuasionPacket m_packet;
    GuildDissuasionData m_data;
};

// The bounty window's name with each start's window manager.
void registerGuildDissuasionWindows();

} // namespace kt
