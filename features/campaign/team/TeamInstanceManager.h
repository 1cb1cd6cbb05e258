#pragma once
// The team instances: the team windows, the team store, every team request and server message,
// the way the team window closes (through the server), the wait for a team battle and the way
// back to the team window after it, the chat and friend invitations, and the daily team boxes.
#include "core/BaseManager.h"
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "features/campaign/team/TeamInstanceData.h"
#include "features/campaign/team/TeamInstanceWnd.h"
#include "net/ManagerPacket.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace qz_net {
class base_message;
struct group_error_s2c;
struct group_list_s2c;
struct group_add_s2c;
struct group_update_s2c;
struct group_delete_s2c;
struct group_self_data_s2c;
struct group_inner_info_s2c;
struct group_add_inner_info_s2c;
struct group_update_inner_info_s2c;
struct group_delete_inner_info_s2c;
struct group_disband_s2c;
struct group_be_kick_s2c;
struct group_can_invite_friends_s2c;
struct group_invite_friend_s2c;
struct group_quit_success_s2c;
struct group_enquire_s2c;
struct group_click_exit_wnd_s2c;
struct group_outpost_error_s2c;
struct group_outpost_beat_init_s2c;
struct group_outpost_today_record_s2c;
struct group_outpost_update_record_s2c;
struct group_outpost_box_status_s2c;
struct group_outpost_open_box_success_s2c;
struct group_outpost_result_s2c;
struct group_outpost_beat_add_s2c;
struct group_outpost_box_init_s2c;
struct group_outpost_box_update_s2c;
struct group_outpost_one_open_boxs_success_s2c;
} // namespace qz_net

namespace kt {

class MutilPlayerInstanceManager;

class MutilPlayerInstancePacket : public ManagerPacket<MutilPlayerInstanceManager> {
public:
    explicit MutilPlayerInstancePacket(MutilPlayerInstanceManager* mgr);
    void send(const qz_net::base_message& msg, bool lock) const;

    // Where requests go: the network manager unless replaced (the tests record them).
    std::function<void(const qz_net::base_message& msg, bool lock)> sender;
};

class MutilPlayerInstanceManager : public BaseManager<MutilPlayerInstanceManager>, public engine::Anchored {
public:
    MutilPlayerInstanceManager();

    void Open_MutilPlayerWnd(int32_t levelId, bool needCheckTimes);
    MutilPlayerInstanceData& getData() { return m_data; }
    const MutilPlayerInstanceData& getData() const { return m_data; }
    bool IsMultiWatting() const { return m_isMultiWait; }
    void setIsMultting(bool value) { m_isMultiWait = value; }

    // A team level counts as passed when it is 0, beaten in the campaign, or passed by a team.
    bool getLevelIsPass(int32_t levelId) const;
    bool getLevelCanChanllenge(int32_t levelId, bool isErrorFly) const;
    void GoinTeam(int32_t levelId, int64_t groupId);
    bool checkPhy(int32_t levelId) const;
    // The server counts the challenges left and refuses with a purchase; the client does not.
    bool checkTimes(int32_t) const { return true; }
    void buyTimes(int32_t, int32_t) {}

    // Requests.
    void send_query_list(int32_t levelId);
    void send_create_group();
    void send_join_group(int64_t groupId);
    void send_join_group(int32_t levelId, int64_t groupId);
    void send_quit_group();
    void send_disband_group();
    void send_group_ready();
    void send_group_cancel_ready();
    void send_start_battle();
    void send_kick_out(int64_t memberId);
    void adjust_battle_location(int64_t memberId, uint8_t newIndex);
    void send_close_wnd(bool isJoinBattle);
    void requestCloseWnd();
    void sendCloseRequest();
    void send_group_outpost_buy_times_c2s(int32_t levelId, int32_t times, bool isLock);
    void send_buy_times_c2s(int32_t levelId, int32_t times) { send_group_outpost_buy_times_c2s(levelId, times, true); }
    void showBuySuccess();
    void RegistSceneChangedCallBack();

    // Invitations and daily boxes.
    bool sendInvitToChat(bool isWorld);
    void send_group_invite_broadcast(uint8_t type);
    void clearInvTime() { m_timeInvitWorld = m_timeInvitGroup = 0; }
    void send_inv_friend(int64_t roleid);
    void show_beInvWnd(int32_t levelId, int64_t groupId, const std::string& rolename);
    void send_group_outpost_query_box_c2s(int32_t boxId);
    void send_group_outpost_open_box_c2s(int32_t boxId);
    void send_group_outpost_one_key_open_box_c2s();
    bool getBoxIsOpen(int32_t boxId) const;
    int32_t getBoxLeftTime(int32_t boxId) const { return m_data.getBoxLeftTime(boxId); }

    // Handlers.
    void recv_group_list_s2c(const qz_net::group_list_s2c& msg);
    void recv_group_add_s2c(const qz_net::group_add_s2c& msg);
    void recv_group_update_s2c(const qz_net::group_update_s2c& msg);
    void recv_group_delete_s2c(const qz_net::group_delete_s2c& msg);
    void recv_group_self_data_s2c(const qz_net::group_self_data_s2c& msg);
    void recv_group_inner_info_s2c(const qz_net::group_inner_info_s2c& msg);
    void recv_group_add_inner_info_s2c(const qz_net::group_add_inner_info_s2c& msg);
    void recv_group_update_inner_info_s2c(const qz_net::group_update_inner_info_s2c& msg);
    void recv_group_delete_inner_info_s2c(const qz_net::group_delete_inner_info_s2c& msg);
    void recv_group_be_kick_s2c(const qz_net::group_be_kick_s2c& msg);
    void recv_group_disband_s2c(const qz_net::group_disband_s2c& msg);
    void recv_group_quit_success_s2c(const qz_net::group_quit_success_s2c& msg);
    void recv_group_enquire_s2c(const qz_net::group_enquire_s2c& msg);
    void recv_group_click_exit_wnd_s2c(const qz_net::group_click_exit_wnd_s2c& msg);
    void recv_can_invite_friends_s2c(const qz_net::group_can_invite_friends_s2c& msg);
    void recv_invite_friend_s2c(const qz_net::group_invite_friend_s2c& msg);
    void recv_group_outpost_beat_init_s2c(const qz_net::group_outpost_beat_init_s2c& msg);
    void recv_group_outpost_today_record_s2c(const qz_net::group_outpost_today_record_s2c& msg);
    void recv_group_outpost_update_record_s2c(const qz_net::group_outpost_update_record_s2c& msg);
    void recv_group_outpost_beat_add_s2c(const qz_net::group_outpost_beat_add_s2c& msg);
    void recv_group_outpost_box_status_s2c(const qz_net::group_outpost_box_status_s2c& msg);
    void recv_group_outpost_open_box_success_s2c(const qz_net::group_outpost_open_box_success_s2c& msg);
    void recv_group_outpost_one_open_boxs_success_s2c(const qz_net::group_outpost_one_open_boxs_success_s2c& msg);
    void recv_group_outpost_box_init_s2c(const qz_net::group_outpost_box_init_s2c& msg);
    void recv_group_outpost_box_update_s2c(const qz_net::group_outpost_box_update_s2c& msg);
    void recv_group_outpost_result_s2c(const qz_net::group_outpost_result_s2c& msg);

    MutilPlayerInstancePacket m_Packet;
    engine::Ref<MutilPlayerInstanceWnd> m_wnd;
    engine::Ref<MutilPlayerJoinWnd> m_showWnd;
    engine::Ref<MutilPlayerInstanceInvFriendWnd> m_invWnd;
    engine::Ref<EveryDayBoxRewardWnd> m_boxWnd;
    float m_timeInvitWorld = 0;
    float m_timeInvitGroup = 0;
    std::optional<std::string> m_lastTips;
    // Set when the server gives a team while no team window is open: the opening it starts keeps
    // that team rather than clearing it.
    bool m_keepTeamOnOpen = false;

    int64_t selfId() const;
    // Real seconds since start-up, the clock of the chat invitations' cooldown (the tests set it).
    std::function<float()> realSecondsSinceStart;

private:
    void trulyCloseWnd();
    void onTeamLeft(const char* tipKey);
    void refreshWnd();

    MutilPlayerInstanceData m_data;
    bool m_isMultiWait = false;
};

// Fills the campaign's and the chat's team questions from the team manager.
void installTeamInstanceServices();

} // namespace kt
