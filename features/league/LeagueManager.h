/*
 * Splits the league into three parts: LeaguePacket sends, LeagueData remembers, and LeagueManager
 * joins them for the windows. A request goes from a window through a thin wrapper here to m_packet
 * and returns nothing, so its outcome is not known at the call; server messages come in through
 * the recv_ methods. The inline queries and red dot tests read m_data and store no result of their
 * own. Windows are held as public Refs, and the five comparison functions are static, so they can
 * be used without a manager.
 */
#pragma once
// The player's league: its state kept from the server, every league request, the replies and
// pushes, the league windows, the position rights, the member orderings and the main screen's
// league red dot. Other features reach the league only through this manager.
#include "core/Args.h"
#include "core/BaseManager.h"
#include "defs/LeagueDefine.h"
#include "defs/WndNameDefine.h"
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "features/league/LeagueData.h"
#include "net/ManagerPacket.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kt {

// The windows are only declared here, which is enough for the Ref members below. Code that calls
// into a window has to include that window's own header, as the panels do for the flag window.
class LeagueManager;
class LeagueJoinWnd;
class LeagueChangeFlagWnd;
class LeagueManagerWnd;
class LeagueActionWnd;
class LeagueAppointWnd;
class LeagueDialogWnd;
class LeagueRankWnd;
class LeagueMemberWnd;
class LeaguePositionActionWnd;
class LeagueCheckOtherWnd;

// The sending half of the manager, tied to it by the template argument and the pointer given to
// the constructor. Each method takes the fields of one request and returns nothing, so a caller
// cannot tell from the call whether the server agreed.
class LeaguePacket : public ManagerPacket<LeagueManager> {
public:
    explicit LeaguePacket(LeagueManager* mgr);

    void send_league_enter_c2s();
    void send_league_create_c2s(const std::string& leaguename, int32_t flag, int32_t language);
    void send_league_apply_c2s(int32_t leagueid);
    void send_league_cancel_apply_c2s(int32_t leagueid);
    // Role ids are 64 bits wide and league ids 32. A role id passed where a league id is expected
    // still compiles and is cut down to its low 32 bits, so check the parameter name before adding
    // a call.
    void send_league_invite_other_c2s(int64_t other_roleid);
    void send_league_delete_be_invited_c2s(int32_t leagueid);
    void send_league_accept_invite_c2s(int32_t leagueid);
    void send_league_quit_c2s();
    void send_league_modify_notice_c2s(const std::string& notice);
    // The old password comes first and the new one second. Both are strings, so swapped arguments
    // compile without a warning.
    void send_league_modify_pw_c2s(const std::string& ori_pw, const std::string& new_pw);
    void send_league_disband_c2s(const std::string& password);
    void send_league_change_flag_c2s(int32_t flag);
    void send_league_change_language_c2s(int32_t language);
    void send_league_modify_leaguename_c2s(const std::string& leaguename);
    void send_league_query_rank_c2s();
    void send_league_query_info_c2s();
    void send_league_kick_member_c2s(int64_t roleid);
    void send_league_query_position_left_c2s(int64_t roleid);
    // The role id goes first and the position second. Integer conversions let the two be swapped
    // silently, and the role id would then be narrowed to 32 bits.
    void send_league_appoint_c2s(int64_t roleid, int32_t target_position);
    void send_league_transfer_leader_c2s(int64_t roleid, const std::string& password);
    void send_league_query_members_c2s(int32_t leagueid);
    void send_league_query_apply_list_c2s();
    void send_league_accept_apply_c2s(int64_t roleid);
    void send_league_refuse_apply_c2s(int64_t roleid);
    void send_league_query_log_c2s();
    void send_league_query_league_info_c2s(int32_t leagueid);
};

// The panels reach this object through Global::use<LeagueManager>(), both to send requests and to
// ask about rights. Its methods fall into messages received, requests sent, questions about the
// stored state and the member comparisons.
class LeagueManager : public BaseManager<LeagueManager> {
public:
    using Opt = LeagueDefine::LeagueOptType;
    using TipType = LeagueDefine::LeagueTipUpdateType;

    LeagueManager();
    ~LeagueManager() override;

    // Replies and pushes.
    void recv_league_init_s2c(const qz_net::league_init_s2c& msg);
    void recv_league_reinit_s2c(const qz_net::league_reinit_s2c& msg);
    void recv_league_create_success_s2c(const qz_net::league_create_success_s2c& msg);
    void recv_league_apply_success_s2c(const qz_net::league_apply_success_s2c& msg);
    void recv_league_update_info_s2c(const qz_net::league_update_info_s2c& msg);
    void recv_league_enter_ok_s2c(const qz_net::league_enter_ok_s2c& msg);
    void recv_league_list_s2c(const qz_net::league_list_s2c& msg);
    void recv_league_add_be_invited_s2c(const qz_net::league_add_be_invited_s2c& msg);
    void recv_league_add_applied_s2c(const qz_net::league_add_applied_s2c& msg);
    void recv_league_delete_applied_s2c(const qz_net::league_delete_applied_s2c& msg);
    void recv_league_cancel_apply_success_s2c(const qz_net::league_cancel_apply_success_s2c& msg);
    void recv_league_be_invited_delete_s2c(const qz_net::league_be_invited_delete_s2c& msg);
    void recv_league_accept_invite_success_s2c(const qz_net::league_accept_invite_success_s2c& msg);
    void recv_league_be_invited_clear_s2c(const qz_net::league_be_invited_clear_s2c& msg);
    void recv_league_invite_other_success_s2c(const qz_net::league_invite_other_success_s2c& msg);
    void recv_league_log_list_s2c(const qz_net::league_log_list_s2c& msg);
    void recv_league_quit_success_s2c(const qz_net::league_quit_success_s2c& msg);
    void recv_league_modify_notice_success_s2c(const qz_net::league_modify_notice_success_s2c& msg);
    void recv_league_modify_pw_success_s2c(const qz_net::league_modify_pw_success_s2c& msg);
    void recv_league_disband_success_s2c(const qz_net::league_disband_success_s2c& msg);
    void recv_league_change_flag_success_s2c(const qz_net::league_change_flag_success_s2c& msg);
    void recv_league_change_language_success_s2c(const qz_net::league_change_language_success_s2c& msg);
    void recv_league_modify_leaguename_success_s2c(const qz_net::league_modify_leaguename_success_s2c& msg);
    void recv_league_query_rank_s2c(const qz_net::league_query_rank_s2c& msg);
    void recv_league_info_s2c(const qz_net::league_info_s2c& msg);
    void recv_league_add_memeber_s2c(const qz_net::league_add_memeber_s2c& msg);
    void recv_league_delete_member_data_s2c(const qz_net::league_delete_member_data_s2c& msg);
    void recv_league_kick_member_success_s2c(const qz_net::league_kick_member_success_s2c& msg);
    void recv_league_position_left_s2c(const qz_net::league_position_left_s2c& msg);
    void recv_league_update_member_position_s2c(const qz_net::league_update_member_position_s2c& msg);
    void recv_league_appoint_success_s2c(const qz_net::league_appoint_success_s2c& msg);
    void recv_league_transfer_leader_success_s2c(const qz_net::league_transfer_leader_success_s2c& msg);
    void recv_league_members_s2c(const qz_net::league_members_s2c& msg);
    void recv_league_apply_list_s2c(const qz_net::league_apply_list_s2c& msg);
    void recv_league_accept_apply_success_s2c(const qz_net::league_accept_apply_success_s2c& msg);
    void recv_league_delete_apply_data_s2c(const qz_net::league_delete_apply_data_s2c& msg);
    void recv_league_league_info_s2c(const qz_net::league_league_info_s2c& msg);
    void recv_league_be_applied_count_update_s2c(const qz_net::league_be_applied_count_update_s2c& msg);

    // Requests.
    void onClickLeague() { send_league_enter_c2s(); }
    // This wrapper and those below hand their arguments to m_packet unchanged and test nothing
    // first, neither league membership nor rights. A window that offers an action therefore has to
    // decide beforehand whether to show it, as the member panel does with getIshaveCompetence for
    // its disband button.
    void send_league_enter_c2s() { m_packet.send_league_enter_c2s(); }
    void send_league_create_c2s(const std::string& leaguename, int32_t flag, int32_t language) {
        m_packet.send_league_create_c2s(leaguename, flag, language);
    }
    void send_league_apply_c2s(int32_t leagueid) { m_packet.send_league_apply_c2s(leagueid); }
    void send_league_cancel_apply_c2s(int32_t leagueid) { m_packet.send_league_cancel_apply_c2s(leagueid); }
    void send_league_invite_other_c2s(int64_t other_roleid) { m_packet.send_league_invite_other_c2s(other_roleid); }
    void send_league_delete_be_invited_c2s(int32_t leagueid) { m_packet.send_league_delete_be_invited_c2s(leagueid); }
    void send_league_accept_invite_c2s(int32_t leagueid) { m_packet.send_league_accept_invite_c2s(leagueid); }
    void send_league_quit_c2s() { m_packet.send_league_quit_c2s(); }
    void send_league_modify_notice_c2s(const std::string& notice) { m_packet.send_league_modify_notice_c2s(notice); }
    void send_league_modify_pw_c2s(const std::string& ori_pw, const std::string& new_pw) {
        m_packet.send_league_modify_pw_c2s(ori_pw, new_pw);
    }
    void send_league_disband_c2s(const std::string& password) { m_packet.send_league_disband_c2s(password); }
    void send_league_change_flag_c2s(int32_t flag) { m_packet.send_league_change_flag_c2s(flag); }
    void send_league_change_language_c2s(int32_t language) { m_packet.send_league_change_language_c2s(language); }
    void send_league_modify_leaguename_c2s(const std::string& leaguename) {
        m_packet.send_league_modify_leaguename_c2s(leaguename);
    }
    void send_league_query_rank_c2s() { m_packet.send_league_query_rank_c2s(); }
    void send_league_query_info_c2s() { m_packet.send_league_query_info_c2s(); }
    void send_league_kick_member_c2s(int64_t roleid) { m_packet.send_league_kick_member_c2s(roleid); }
    void send_league_query_position_left_c2s(int64_t roleid) { m_packet.send_league_query_position_left_c2s(roleid); }
    void send_league_appoint_c2s(int64_t roleid, int32_t target_position) {
        m_packet.send_league_appoint_c2s(roleid, target_position);
    }
    void send_league_transfer_leader_c2s(int64_t roleid, const std::string& password) {
        m_packet.send_league_transfer_leader_c2s(roleid, password);
    }
    // Takes a league id, unlike send_league_query_info_c2s, because member lists are not limited
    // to the player's own league: the member panel also has a mode for another league, with
    // p_isself false.
    void send_league_query_members_c2s(int32_t leagueid) { m_packet.send_league_query_members_c2s(leagueid); }
    void send_league_query_apply_list_c2s() { m_packet.send_league_query_apply_list_c2s(); }
    void send_league_accept_apply_c2s(int64_t roleid) { m_packet.send_league_accept_apply_c2s(roleid); }
    void send_league_refuse_apply_c2s(int64_t roleid) { m_packet.send_league_refuse_apply_c2s(roleid); }
    void send_league_query_log_c2s() { m_packet.send_league_query_log_c2s(); }
    void send_league_query_league_info_c2s(int32_t leagueid) { m_packet.send_league_query_league_info_c2s(leagueid); }

    // Queries.
    bool GetIsHaveLeague() const { return m_data.p_leagueid != 0; }
    LeagueAttr getSelfAttrData(int32_t attrkey) const { return m_data.getSelfAttrData(attrkey); }
    bool getIsInviteLeagueId(int32_t leagueId) const { return m_data.getIsInviteLeagueId(leagueId); }
    // Only while the join window is open; false otherwise.
    bool getLeagueIsApply(int32_t leagueId) const;
    // The member panel asks this with DISBAND each time it draws, and hides the button on a false
    // answer.
    bool getIshaveCompetence(Opt type) const;
    bool getIshaveCompetenceToPosition(Opt type, int32_t position) const;
    // Works in the opposite direction to the two tests above: it starts from a right and returns
    // the positions that hold it. It takes nothing from m_data.
    std::vector<int32_t> getOptList(Opt type) const { return LeagueRights::positionsWith(type); }

    // Red dots.
    bool getTipVisible() const { return getIsUnJoinLeagueTipShow() || getIsHaveMemberApply(); }
    // Both conditions must hold. With p_leagueid 0 and p_isCheckLeague false the answer is true; a
    // league id of 12 makes it false whatever the flag says, and so does the flag once set.
    // getTipVisible needs just this half or the application half to light the dot.
    bool getIsUnJoinLeagueTipShow() const { return !GetIsHaveLeague() && !m_data.p_isCheckLeague; }
    // Like the other half, this is worked out from m_data at the moment of the call. Code that
    // drew the dot earlier has to ask again after the data changes.
    bool getIsHaveMemberApply() const { return m_data.getIsHaveBeAppliedCount(); }
    void updateTipVisible(TipType type);
    void setIsUnJoinLeagueCheck(bool leaguecheck);

    void onExitLeague();

    // Member orderings: negative when the first sorts first, positive when the second does.
    static int32_t ComPareMemberByPosition(const LeagueMemberInfoVo& a, const LeagueMemberInfoVo& b);
    // orderMembers keeps its choice among these five in one plain function pointer, so they must
    // stay static and share this signature. They also feed std::sort, so swapping the arguments
    // must swap the sign; zero means a tie, which orderMembers settles by role id.
    static int32_t ComPareMemberByLevel(const LeagueMemberInfoVo& a, const LeagueMemberInfoVo& b);
    static int32_t ComPareMemberByFight(const LeagueMemberInfoVo& a, const LeagueMemberInfoVo& b);
    static int32_t ComPareMemberByBattleTime(const LeagueMemberInfoVo& a, const LeagueMemberInfoVo& b);
    static int32_t ComPareMemberByOffLine(const LeagueMemberInfoVo& a, const LeagueMemberInfoVo& b);

    // Gives out the live state, not a copy. A change made through this reference shows at once in
    // the queries above, but the call itself does nothing to refresh a window or the red dot.
    LeagueData& data() { return m_data; }
    const LeagueData& data() const { return m_data; }

    // getLeagueIsApply depends on this window being open.
    engine::Ref<LeagueJoinWnd> m_jionwnd;
    engine::Ref<LeagueChangeFlagWnd> m_changeflagwnd;
    engine::Ref<LeagueManagerWnd> m_managerwnd;
    engine::Ref<LeagueActionWnd> m_actionwnd;
    engine::Ref<LeagueAppointWnd> m_appointwnd;
    engine::Ref<LeagueRankWnd> m_leaguerankwnd;
    engine::Ref<LeagueMemberWnd> m_leaguememberwnd;
    engine::Ref<LeaguePositionActionWnd> m_posactionwnd;
    engine::Ref<LeagueCheckOtherWnd> m_checkotherwnd;
    // The rename, password, disband, quit and transfer dialogs, in that order.
    std::array<engine::Ref<LeagueDialogWnd>, 5> m_dialogs;

private:
    void registerWindows();
    void registerDialogs();

    // Declared before m_data and m_tips, so it is built before them and destroyed after them.
    // While its constructor runs, the manager it points to has no usable data yet.
    LeaguePacket m_packet;
    // A p_leagueid of 0 in here stands for having no league; GetIsHaveLeague tests nothing else.
    LeagueData m_data;
    // As the last member it is destroyed first, while m_data and m_packet still exist. Keep it
    // below whatever its slots use.
    engine::Connections m_tips;
};

} // namespace kt
