#pragma once
// The player's relations with other players: the mirror of the server's relation stores, the
// requests that change them, the stamina gifts between friends, the applications received, the
// recommendations, and the invitation code with its reward tiers. The friend window, the private
// chat window and the invitation gift window are opened by name and told of every change while
// they show.
#include "core/BaseManager.h"
#include "defs/WndNameDefine.h"
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "features/chat/ChatVo.h"
#include "features/friends/FriendData.h"
#include "net/ManagerPacket.h"

#include <cstdint>
#include <string>
#include <vector>

namespace kt {

class FriendManager;
class FriendWnd;
class FriendChatWnd;
class FriendGiftWnd;

class FriendPacket : public ManagerPacket<FriendManager> {
public:
    explicit FriendPacket(FriendManager* mgr);
    void send_add_friend_c2s(int32_t type, const std::string& name);
    void send_delete_friend_c2s(int64_t roleId, int32_t type);
    void send_friend_opt_apply_c2s(int64_t roleId, int32_t opt);
    void send_friend_receive_physical_c2s(int64_t roleId);
    void send_friend_send_physical_c2s(int64_t roleId);
    void send_friend_recommend_c2s(int32_t type);
    void send_friend_send_all_and_rec_phy_c2s();
    void send_friend_invite_submit_c2s(const std::string& code);
    void send_friend_invite_reward_c2s(int32_t rewardId);
};

class FriendManager : public BaseManager<FriendManager>, public engine::Anchored {
public:
    static constexpr std::string_view WND = WndNameDefine::FRIEND_WND_NAME;
    static constexpr std::string_view CHAT_WND = WndNameDefine::FRIEND_CHAT_NAME;
    static constexpr std::string_view GIFT_WND = WndNameDefine::FRIEND_GIFT_WND_NAME;

    FriendManager();

    void send_add_friend_c2s(int32_t type, const std::string& name) { m_packet.send_add_friend_c2s(type, name); }
    void send_delete_friend_c2s(int64_t roleId, int32_t type) { m_packet.send_delete_friend_c2s(roleId, type); }
    void send_friend_opt_apply_c2s(int64_t roleId, int32_t opt) { m_packet.send_friend_opt_apply_c2s(roleId, opt); }
    void send_friend_receive_physical_c2s(int64_t id) { m_packet.send_friend_receive_physical_c2s(id); }
    void send_friend_send_physical_c2s(int64_t id) { m_packet.send_friend_send_physical_c2s(id); }
    void send_friend_recommend_c2s(int32_t type) { m_packet.send_friend_recommend_c2s(type); }
    void send_friend_send_all_and_rec_phy_c2s() { m_packet.send_friend_send_all_and_rec_phy_c2s(); }
    void send_friend_invite_submit_c2s(const std::string& code) { m_packet.send_friend_invite_submit_c2s(code); }
    void send_friend_invite_reward_c2s(int32_t id) { m_packet.send_friend_invite_reward_c2s(id); }

    // A friend row's gift button: take the friend's gift, else send one, else say it was sent.
    void onGiftButton(const FriendVo& vo);

    bool getIsFriend(int64_t roleId) const { return m_data.m_FriendList.contains(roleId); }
    FriendVoPtr getFriendVo(int64_t roleId) const { return m_data.find(roleId, 1); }
    FriendVoPtr getStrangeVo(int64_t roleId) const { return m_data.find(roleId, 2); }
    bool getIsHaveRealtion(int64_t roleId, int32_t type) const;
    FriendList getRealtionDataByType(int32_t type) const { return m_data.getRealtionDataByType(type); }
    FriendList getApplyFriednData() const;
    const FriendList* getSearchFriendData(int32_t type) const;
    void ClearSearchData() { m_data.m_tempScarchList.clear(); }
    std::vector<int32_t> getFriendTotalAndMaxNum() const;
    std::vector<int32_t> getEnemyTotalAndMaxNum() const;
    std::vector<int32_t> getFriendOnlineAndTotalNum() const;
    bool getIsHaveGift() const;
    bool getIsHaveCanShow() const { return getIsHaveGift() && m_data.p_leftTime > 0; }
    int32_t getLeftGiftTime() const { return m_data.p_leftTime; }
    bool getHaveApplyData() const { return !m_data.m_ApplyFriendList.empty(); }
    bool getFriendHadNewChatByType(int32_t type) const;
    bool getFriendHadNewChat() const { return getFriendHadNewChatByType(1) || getFriendHadNewChatByType(2); }
    bool getTipVisible() const { return getHaveApplyData() || getIsHaveCanShow() || getFriendHadNewChat(); }
    const std::string& getInventCode() const { return m_data.p_code; }
    int32_t getInventCount() const { return m_data.p_invite_count; }
    const std::string& getInventRoleName() const { return m_data.p_invite_rolename; }
    bool getIsSubmit() const { return m_data.p_submit_tag == 1; }
    bool getGiftIsHadGet(int32_t giftId) const;
    bool getGiftIsCanget(int32_t giftId) const { return m_data.p_invite_count >= giftId; }
    bool getHaveCangetGift() const;

    // Friend-list order: a strict weak order (ties compare equal).
    static bool CompareFunc(const FriendVoPtr& a, const FriendVoPtr& b);

    // Red dots: the open friend window's, then the main screen's friend button.
    void updateTipVisible(int32_t kind);
    // A private message filed by the chat (the player's own included).
    void addChatCell(const ChatVoPtr& chat);

    void recv_init_friend_s2c(const qz_net::init_friend_s2c& msg);
    void recv_update_friend_s2c(const qz_net::update_friend_s2c& msg);
    void recv_add_friend_s2c(const qz_net::add_friend_s2c& msg);
    void recv_delete_friend_s2c(const qz_net::delete_friend_s2c& msg);
    void recv_lookup_role_s2c(const qz_net::lookup_role_s2c&) {}
    void recv_friend_invite_be_sent_s2c(const qz_net::friend_invite_be_sent_s2c& msg);
    void recv_friend_be_apply_s2c(const qz_net::friend_be_apply_s2c& msg);
    void recv_friend_init_be_apply_s2c(const qz_net::friend_init_be_apply_s2c& msg);
    void recv_friend_recommend_s2c(const qz_net::friend_recommend_s2c& msg);
    void recv_friend_delete_be_apply_s2c(const qz_net::friend_delete_be_apply_s2c& msg);
    void recv_friend_update_phy_left_times_s2c(const qz_net::friend_update_phy_left_times_s2c& msg);
    void recv_friend_receive_phy_success_s2c(const qz_net::friend_receive_phy_success_s2c& msg);
    void recv_friend_send_all_and_rec_phy_success_s2c(const qz_net::friend_send_all_and_rec_phy_success_s2c& msg);
    void recv_friend_add_success_s2c(const qz_net::friend_add_success_s2c& msg);
    void recv_friend_delete_success_s2c(const qz_net::friend_delete_success_s2c& msg);
    void recv_friend_send_physical_success_s2c(const qz_net::friend_send_physical_success_s2c& msg);
    void recv_friend_invite_init_s2c(const qz_net::friend_invite_init_s2c& msg);
    void recv_friend_invite_submit_success_s2c(const qz_net::friend_invite_submit_success_s2c& msg);
    void recv_friend_invite_update_s2c(const qz_net::friend_invite_update_s2c& msg);
    void recv_friend_invite_add_received_s2c(const qz_net::friend_invite_add_received_s2c& msg);
    void recv_friend_invite_reward_s2c(const qz_net::friend_invite_reward_s2c& msg);

    // The attribute notices a role's update raised, in order (one per record changed and key).
    struct AttrNotice {
        int64_t roleId;
        int32_t key;
    };
    // Told of each attribute applied (the open friend window refreshes the row).
    void undateOnAttrChange(int64_t roleId, int32_t key);

    FriendData& data() { return m_data; }
    const FriendData& data() const { return m_data; }

    engine::Ref<FriendWnd> m_wnd;
    engine::Ref<FriendChatWnd> m_friendchatwnd;
    engine::Ref<FriendGiftWnd> m_giftwnd;

private:
    FriendPacket m_packet;
    FriendData m_data;
    engine::Connections m_tips;
};

// The code-entry reward text: "<" + type + ">" + the resource's description + count.
std::string friendInviteRewardText();

// The friend feature's windows, with the window manager of the start that runs it.
void registerFriendWindows();

} // namespace kt
