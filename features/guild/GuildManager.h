/*
 * Binds the guild's network traffic, its kept state and its windows in one manager. A request
 * passes from a window through a thin send method to the packet object; what the server answers
 * comes back later through a recv method, separate from the call that asked. State lives in one
 * GuildData, which the queries read and which can also be reached directly through data(). Windows
 * are held by reference and may be absent, so queries that depend on one need an answer for that
 * case too.
 */
#pragma once
// The player's guild: its state kept from the server, every guild request, the replies and
// pushes, the guild windows by name, the position rights, the guild red dot shared with the
// guild's later features, the way into the guild window over the guild hall of the main city,
// and the way back after a position challenge. Other features reach the guild only through
// this manager.
#include "core/Args.h"
#include "core/BaseManager.h"
#include "defs/GuildDefine.h"
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "features/guild/GuildData.h"
#include "net/ManagerPacket.h"
#include "protocol/guild_donation.h"
#include "protocol/guild_info.h"
#include "protocol/guild_membership.h"
#include "protocol/guild_promotion.h"
#include "tables/FixedRows.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace kt {

// Declarations are enough here because the manager only holds engine::Ref handles to these
// windows. Code that calls a method on one of them has to include that window's own header, which
// keeps this header free of the window headers, while they and their sources can include it in
// turn.
class GuildManager;
class GuildWnd;
class GuildJoinWnd;
class GuildCreateSuccessWnd;
class GuildConstructionWnd;
class GuildConstructionRecordWnd;
class GuildShopWnd;
class GuildFuncWnd;
class GuildChangePasswordWnd;
class GuildQuitTipWnd;
class GuildDisbandTipWnd;
class GuildTransWnd;
class GuildLogWnd;
class GuildMangerWnd;
class GuildRankWnd;
class GuildWelfareWnd;
class GuildAppointWnd;
class GuildMemberListWnd;
class GuildExchangenoticeWnd;
class GuildPositionWnd;
class GuildAbdicateWnd;
class GuildChangeFlagWnd;
class GuildActivityWnd;
class GuildActionWnd;

// The sending half of the guild protocol, with one method for each client request. The manager
// holds it by value and repeats its methods under the same names, so a new request needs an entry
// in both classes.
class GuildPacket : public ManagerPacket<GuildManager> {
public:
    explicit GuildPacket(GuildManager* mgr);

    void send_guild_enter_building_c2s();
    void send_guild_serach_guild_c2s(const std::string& name);
    // Guild ids and role ids are both plain int64_t, so the compiler accepts one in place of the
    // other. Check the parameter name in each request: applying names a guild, while accepting or
    // refusing an application names a role.
    void send_guild_apply_c2s(int64_t guildid);
    void send_guild_cancel_apply_c2s(int64_t guildid);
    void send_guild_create_c2s(const std::string& guildname, int32_t badge);
    void send_guild_query_members_c2s(int64_t guildid);
    void send_guild_accept_invite_c2s(int64_t guildid);
    void send_guild_query_info_c2s();
    void send_guild_accept_apply_c2s(int64_t roleid);
    void send_guild_refuse_apply_c2s(int64_t roleid);
    void send_guild_kick_member_c2s(int64_t roleid);
    void send_guild_query_position_left_c2s(int64_t roleid);
    void send_guild_appoint_c2s(int64_t roleid, int32_t target_position);
    void send_guild_transfer_leader_c2s(int64_t roleid, const std::string& password);
    void send_guild_query_rank_c2s();
    void send_guild_query_log_c2s();
    void send_guild_query_own_pay_badge_c2s();
    // The badge comes first and the name second, the reverse of send_guild_create_c2s.
    void send_guild_change_badge_c2s(int32_t badge, const std::string& guildname);
    // Both arguments are strings, so a swapped pair compiles: the present password goes first, the
    // new one second.
    void send_guild_modify_pw_c2s(const std::string& ori_pw, const std::string& new_pw);
    void send_guild_modify_notice_c2s(const std::string& notice);
    void send_guild_quit_c2s();
    void send_guild_disband_c2s(const std::string& password);
    void send_guild_donate_c2s(int32_t donate_tag);
    void send_guild_query_donate_info_c2s();
    void send_guild_query_welfare_info_c2s();
    void send_guild_welfare_receive_c2s();
    void send_guild_store_buy_c2s(int32_t id);
    void send_guild_invite_other_c2s(int64_t roleid);
    void send_guild_be_invited_guildids_delete_c2s(int64_t guildid);
    void send_guild_query_promote_info_c2s();
    void send_guild_promote_up_c2s();
    void send_guild_promote_challenge_c2s(int64_t roleid, int32_t target_pos);
    void send_guild_abdicate_c2s(int64_t roleid);
    void send_guild_modify_claim_c2s(const std::string& claim);
};

// Brings requests, replies, state and windows together. A window asks for something through a send
// method and reads the state through the queries, without touching the packet object, which is
// private.
class GuildManager : public BaseManager<GuildManager> {
public:
    using Opt = GuildDefine::GuildOptType;
    using TipType = GuildDefine::GuildTipUpdateType;

    GuildManager();
    // Not defined inline, because the window types are only declared here. The references to them
    // can then be destroyed where those types are complete.
    ~GuildManager() override;

    // Replies and pushes.
    void recv_guild_init_s2c(const qz_net::guild_init_s2c& msg);
    // Each handler gets its message by const reference. One that needs the message after it
    // returns has to keep its own copy, which is the purpose a holder such as m_changePosResult
    // can serve.
    void recv_guild_update_info_s2c(const qz_net::guild_update_info_s2c& msg);
    void recv_guild_be_invited_guildids_init_s2c(const qz_net::guild_be_invited_guildids_init_s2c& msg);
    void recv_guild_be_invited_guildids_update_s2c(const qz_net::guild_be_invited_guildids_update_s2c& msg);
    void recv_guild_be_invited_guildids_add_s2c(const qz_net::guild_be_invited_guildids_add_s2c& msg);
    void recv_guild_invite_other_success_s2c(const qz_net::guild_invite_other_success_s2c& msg);
    void recv_guild_be_invited_guildids_delete_s2c(const qz_net::guild_be_invited_guildids_delete_s2c& msg);
    void recv_guild_accept_invite_success_s2c(const qz_net::guild_accept_invite_success_s2c& msg);
    void recv_guild_enter_building_ok_s2c(const qz_net::guild_enter_building_ok_s2c& msg);
    void recv_guild_send_apply_success_s2c(const qz_net::guild_send_apply_success_s2c& msg);
    void recv_guild_delete_apply_s2c(const qz_net::guild_delete_apply_s2c& msg);
    void recv_guild_create_success_s2c(const qz_net::guild_create_success_s2c& msg);
    void recv_guild_list_s2c(const qz_net::guild_list_s2c& msg);
    void recv_guild_serach_result_s2c(const qz_net::guild_serach_result_s2c& msg);
    void recv_guild_members_s2c(const qz_net::guild_members_s2c& msg);
    void recv_guild_info_s2c(const qz_net::guild_info_s2c& msg);
    void recv_guild_apply_list_s2c(const qz_net::guild_apply_list_s2c& msg);
    void recv_guild_be_applied_count_init_s2c(const qz_net::guild_be_applied_count_init_s2c& msg);
    void recv_guild_be_applied_count_update_s2c(const qz_net::guild_be_applied_count_update_s2c& msg);
    void recv_guild_accept_apply_success_s2c(const qz_net::guild_accept_apply_success_s2c& msg);
    void recv_guild_info_add_member_s2c(const qz_net::guild_info_add_member_s2c& msg);
    void recv_guild_delete_apply_data_s2c(const qz_net::guild_delete_apply_data_s2c& msg);
    void recv_guild_log_list_s2c(const qz_net::guild_log_list_s2c& msg);
    void recv_guild_rank_s2c(const qz_net::guild_rank_s2c& msg);
    void recv_guild_quit_success_s2c(const qz_net::guild_quit_success_s2c& msg);
    void recv_guild_modify_claim_success_s2c(const qz_net::guild_modify_claim_success_s2c& msg);
    void recv_guild_modify_pw_success_s2c(const qz_net::guild_modify_pw_success_s2c& msg);
    void recv_guild_disband_success_s2c(const qz_net::guild_disband_success_s2c& msg);
    void recv_guild_own_pay_badge_s2c(const qz_net::guild_own_pay_badge_s2c& msg);
    void recv_guild_change_badge_success_s2c(const qz_net::guild_change_badge_success_s2c& msg);
    void recv_guild_delete_member_data_s2c(const qz_net::guild_delete_member_data_s2c& msg);
    void recv_guild_position_left_s2c(const qz_net::guild_position_left_s2c& msg);
    void recv_guild_update_member_position_s2c(const qz_net::guild_update_member_position_s2c& msg);
    void recv_guild_appoint_success_s2c(const qz_net::guild_appoint_success_s2c& msg);
    void recv_guild_transfer_leader_success_s2c(const qz_net::guild_transfer_leader_success_s2c& msg);
    void recv_guild_modify_notice_success_s2c(const qz_net::guild_modify_notice_success_s2c& msg);
    void recv_guild_kick_member_success_s2c(const qz_net::guild_kick_member_success_s2c& msg);
    void recv_guild_donate_info_s2c(const qz_net::guild_donate_info_s2c& msg);
    void recv_guild_donate_update_s2c(const qz_net::guild_donate_update_s2c& msg);
    void recv_guild_donate_log_update_s2c(const qz_net::guild_donate_log_update_s2c& msg);
    void recv_guild_donate_success_s2c(const qz_net::guild_donate_success_s2c& msg);
    void recv_guild_welfare_info_s2c(const qz_net::guild_welfare_info_s2c& msg);
    void recv_guild_welfare_update_stat_s2c(const qz_net::guild_welfare_update_stat_s2c& msg);
    void recv_guild_welfare_update_info_s2c(const qz_net::guild_welfare_update_info_s2c& msg);
    void recv_guild_welfare_rewards_s2c(const qz_net::guild_welfare_rewards_s2c& msg);
    void recv_guild_store_init_s2c(const qz_net::guild_store_init_s2c& msg);
    void recv_guild_store_update_s2c(const qz_net::guild_store_update_s2c& msg);
    void recv_guild_store_update_data_s2c(const qz_net::guild_store_update_data_s2c& msg);
    void recv_guild_store_buy_success_s2c(const qz_net::guild_store_buy_success_s2c& msg);
    void recv_guild_promote_info_s2c(const qz_net::guild_promote_info_s2c& msg);
    // The same message type is taken by onShowRobResult and held in m_changePosResult, so the
    // result of a promotion can be kept and shown at a later moment than its arrival.
    void recv_guild_promote_up_success_s2c(const qz_net::guild_promote_up_success_s2c& msg);
    void recv_guild_promote_info_update_s2c(const qz_net::guild_promote_info_update_s2c& msg);
    void recv_guild_promote_battle_data_s2c(const qz_net::guild_promote_battle_data_s2c& msg);
    void recv_guild_abdicate_info_s2c(const qz_net::guild_abdicate_info_s2c& msg);
    void recv_guild_abdicate_info_update_s2c(const qz_net::guild_abdicate_info_update_s2c& msg);
    void recv_guild_abdicate_success_s2c(const qz_net::guild_abdicate_success_s2c& msg);
    // Requests.
    void send_guild_enter_building_c2s() { m_packet.send_guild_enter_building_c2s(); }
    // The send methods forward their arguments unchanged and check nothing: no right, no guild
    // membership, no empty text. A caller that wants the player told at once why something is
    // refused has to test first, as the badge button of the guild's management window does with
    // getIshaveCompetence. They return nothing, so the outcome can only be learned from a recv
    // method.
    void send_guild_serach_guild_c2s(const std::string& name) { m_packet.send_guild_serach_guild_c2s(name); }
    void send_guild_apply_c2s(int64_t guildid) { m_packet.send_guild_apply_c2s(guildid); }
    void send_guild_cancel_apply_c2s(int64_t guildid) { m_packet.send_guild_cancel_apply_c2s(guildid); }
    void send_guild_create_c2s(const std::string& guildname, int32_t badge) {
        m_packet.send_guild_create_c2s(guildname, badge);
    }
    void send_guild_query_members_c2s(int64_t guildid) { m_packet.send_guild_query_members_c2s(guildid); }
    void send_guild_accept_invite_c2s(int64_t guildid) { m_packet.send_guild_accept_invite_c2s(guildid); }
    void send_guild_query_info_c2s() { m_packet.send_guild_query_info_c2s(); }
    void send_guild_accept_apply_c2s(int64_t roleid) { m_packet.send_guild_accept_apply_c2s(roleid); }
    void send_guild_refuse_apply_c2s(int64_t roleid) { m_packet.send_guild_refuse_apply_c2s(roleid); }
    void send_guild_kick_member_c2s(int64_t roleid) { m_packet.send_guild_kick_member_c2s(roleid); }
    void send_guild_query_position_left_c2s(int64_t roleid) { m_packet.send_guild_query_position_left_c2s(roleid); }
    void send_guild_appoint_c2s(int64_t roleid, int32_t target_position) {
        m_packet.send_guild_appoint_c2s(roleid, target_position);
    }
    void send_guild_transfer_leader_c2s(int64_t roleid, const std::string& password) {
        m_packet.send_guild_transfer_leader_c2s(roleid, password);
    }
    void send_guild_query_rank_c2s() { m_packet.send_guild_query_rank_c2s(); }
    void send_guild_query_log_c2s() { m_packet.send_guild_query_log_c2s(); }
    void send_guild_query_own_pay_badge_c2s() { m_packet.send_guild_query_own_pay_badge_c2s(); }
    // Keeps the packet's order, badge before name, unlike the create request above.
    void send_guild_change_badge_c2s(int32_t badge, const std::string& guildname) {
        m_packet.send_guild_change_badge_c2s(badge, guildname);
    }
    // Old password before new. Neither is compared or checked for length here, so that belongs to
    // the caller.
    void send_guild_modify_pw_c2s(const std::string& ori_pw, const std::string& new_pw) {
        m_packet.send_guild_modify_pw_c2s(ori_pw, new_pw);
    }
    void send_guild_modify_notice_c2s(const std::string& notice) { m_packet.send_guild_modify_notice_c2s(notice); }
    void send_guild_quit_c2s() { m_packet.send_guild_quit_c2s(); }
    void send_guild_disband_c2s(const std::string& password) { m_packet.send_guild_disband_c2s(password); }
    void send_guild_donate_c2s(int32_t donate_tag) { m_packet.send_guild_donate_c2s(donate_tag); }
    void send_guild_query_donate_info_c2s() { m_packet.send_guild_query_donate_info_c2s(); }
    void send_guild_query_welfare_info_c2s() { m_packet.send_guild_query_welfare_info_c2s(); }
    void send_guild_welfare_receive_c2s() { m_packet.send_guild_welfare_receive_c2s(); }
    void send_guild_store_buy_c2s(int32_t id) { m_packet.send_guild_store_buy_c2s(id); }
    void send_guild_invite_other_c2s(int64_t roleid) { m_packet.send_guild_invite_other_c2s(roleid); }
    void send_guild_be_invited_guildids_delete_c2s(int64_t guildid) {
        m_packet.send_guild_be_invited_guildids_delete_c2s(guildid);
    }
    void send_guild_query_promote_info_c2s() { m_packet.send_guild_query_promote_info_c2s(); }
    void send_guild_promote_up_c2s() { m_packet.send_guild_promote_up_c2s(); }
    void send_guild_promote_challenge_c2s(int64_t roleid, int32_t target_pos) {
        m_packet.send_guild_promote_challenge_c2s(roleid, target_pos);
    }
    void send_guild_abdicate_c2s(int64_t roleid) { m_packet.send_guild_abdicate_c2s(roleid); }
    // Queries.
    bool GetIsHaveGuild() const { return m_data.p_guildid != 0; }
    // An id of 0 stands for having no guild, which is exactly what GetIsHaveGuild tests. Code that
    // compares another guild's id with this one should bear in mind that 0 is no real id.
    int64_t GetMyGuildId() const { return m_data.p_guildid; }
    const std::string& GetMyGuildName() const { return m_data.p_guildname; }
    int32_t GetMyGuildLevel() const { return m_data.p_guild_level; }
    int32_t GetMySelfPosition() const { return m_data.p_position; }
    int32_t GetGuildBagge() const { return m_data.p_badge; }
    // Looks at the position alone and not at the guild id, so the answer is as current as
    // p_position. Whatever changes the player's position or takes the player out of the guild has
    // to keep that field in step.
    bool IsGuildLeader() const { return m_data.p_position == static_cast<int32_t>(GuildDefine::Position::PRESIDENT); }
    int32_t GetConstructionTag() const { return m_data.p_donate_tag; }
    // Returns a reference to the list inside m_data rather than a copy, so a caller should not
    // hold on to it, or to iterators from it, while the roster may change. It is not const, unlike
    // the single lookup below, and cannot be called through a const manager.
    const std::vector<GuildMemberInfoVoPtr>& getGuildMemberInfos() { return m_data.getGuildMemberInfos(); }
    // Gives a shared handle to one member's record, so the record outlives its removal from the
    // roster for as long as the caller keeps the handle.
    GuildMemberInfoVoPtr getGuildMemberInfo(int64_t roleId) const { return m_data.getGuildMemberInfo(roleId); }
    const std::vector<GuildApplyInfoVoPtr>& getGuildApplyInfos() { return m_data.getGuildApplyInfos(); }
    bool getIsBoughtBadge(int32_t badgeId) const { return m_data.getIsBoughtBadge(badgeId); }
    int32_t GetBoughtTimes(int32_t shopId) const { return m_data.getBoughtTimes(shopId); }
    // Only while the join window is open: false, none or empty otherwise.
    bool getGuildIsApply(int64_t guildId) const;
    // The pointer lets a caller tell a closed join window, which gives null, from an open one
    // whose list is empty. Test it before reading the list.
    const std::vector<GuildinfoVoPtr>* getGuildListData() const;
    // Returned by value, so the result can be kept. An empty vector does not tell a closed join
    // window from an open one without invitations.
    std::vector<GuildinfoVoPtr> getGuildInviteListData() const;

    // Rights.
    bool getIshaveCompetence(Opt type) const;
    // Takes a position besides the kind of right, for actions whose permission depends on whom
    // they are aimed at and not only on who performs them.
    bool getIshaveCompetenceToPosition(Opt type, int32_t position) const;
    // Depends on the type alone and not on the player: it lists the position numbers that carry
    // the right, whichever position the player holds. To ask about the player, use
    // getIshaveCompetence.
    std::vector<int32_t> getOptList(Opt type) const { return GuildRights::positionsWith(type); }
    bool getFuncIsopen(int32_t funcId) const;
    // The same, of a function the client names by its fixed key.
    bool getFuncIsopen(const Proto::FixedRow<Proto::guild_func_proto>& func) const;
    bool checkandFlyTip(int32_t funcId) const;
    void FlyupOpenTip(int32_t funcId) const;

    // Red dots.
    void updateTipVisible(TipType type);
    bool getTipVisible() const;
    // The management window draws the dot on its applications tab from this, each time it is told
    // that the APPLY tip changed.
    bool getIshaveApply() const;
    bool getIshaveInvite() const;
    bool getIshaveCangetMelfare() const;
    bool getIshaveMyAcceptFin() const;
    bool getIshaveMyDisFin() const;
    void updateApplyNum(int32_t count);

    // Windows.
    void openGuildWnd(int32_t firstindex);
    void onExitGuild();

    // The position challenge.
    void onChangePosBattleBack();
    void onShowRobResult(const qz_net::guild_promote_up_success_s2c& msg);
    // True from the moment a promotion result is stored until the pointer is reset. A null pointer
    // means that nothing is waiting to be shown.
    bool hasHeldChangePosResult() const { return m_changePosResult != nullptr; }

    // Hands out the live state for writing. A change made through it passes by the manager's own
    // methods, so whoever makes it must also see to the windows and red dots that depend on the
    // changed value.
    GuildData& data() { return m_data; }
    const GuildData& data() const { return m_data; }

    // One reference for each guild window. They are public, so code outside the class can reach a
    // window, and each has to be tested before use, because the window need not be open.
    engine::Ref<GuildWnd> m_wnd;
    engine::Ref<GuildJoinWnd> m_jionwnd;
    engine::Ref<GuildCreateSuccessWnd> m_createsuccesswnd;
    engine::Ref<GuildConstructionWnd> m_constructionwnd;
    engine::Ref<GuildConstructionRecordWnd> m_constructionrecordwnd;
    engine::Ref<GuildShopWnd> m_shopwnd;
    engine::Ref<GuildFuncWnd> m_funcwnd;
    engine::Ref<GuildChangePasswordWnd> m_passwordwnd;
    engine::Ref<GuildExchangenoticeWnd> m_noticewnd;
    engine::Ref<GuildQuitTipWnd> m_quitwnd;
    engine::Ref<GuildDisbandTipWnd> m_disbandwnd;
    engine::Ref<GuildTransWnd> m_transwnd;
    engine::Ref<GuildLogWnd> m_logwnd;
    engine::Ref<GuildMangerWnd> m_mamgerwnd;
    engine::Ref<GuildRankWnd> m_rankwnd;
    engine::Ref<GuildMemberListWnd> m_memberlistwnd;
    engine::Ref<GuildWelfareWnd> m_welfarewnd;
    engine::Ref<GuildAppointWnd> m_appointwnd;
    engine::Ref<GuildPositionWnd> m_changeposwnd;
    engine::Ref<GuildAbdicateWnd> m_abdicatewnd;
    engine::Ref<GuildChangeFlagWnd> m_changeflagwnd;
    engine::Ref<GuildActivityWnd> m_activitywnd;
    engine::Ref<GuildActionWnd> m_actionwnd;

private:
    void registerWindows();
    // The guild hall loaded over the reloaded city, then `open`.
    void preloadHallThen(std::function<void()> open);

    // Declared ahead of m_data, hence built before it and destroyed after it. The packet's
    // constructor must therefore not read the guild state through the manager it is given.
    GuildPacket m_packet;
    GuildData m_data;
    // Shared and read-only, so whoever shows the result can keep it alive even if this field is
    // reset meanwhile. Null while no result is held.
    std::shared_ptr<const qz_net::guild_promote_up_success_s2c> m_changePosResult;
    // The last member, so it is destroyed first, ahead of the data, the packet and the window
    // references that a connected handler might use. Keep it last when adding fields.
    engine::Connections m_tips;
};

// Opens a guild window by name; one that is not built yet is logged as not available and not
// opened.
void openGuildWindow(std::string_view name, const Args& args);
// Lets a caller ask beforehand whether a name can be opened, for instance to choose another way,
// where openGuildWindow would only log and do nothing.
bool isGuildWindowBuilt(std::string_view name);

// The text a store purchase's rewards read as: each reward's description, its type in angle
// brackets and its count, joined by full-width commas.
std::string guildRewardText(const std::vector<qz_net::rw>& rewards);

} // namespace kt
