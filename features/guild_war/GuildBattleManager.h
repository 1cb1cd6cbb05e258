/*
 * Pairs a packet sender, with one method per request, with the manager that owns it and takes in
 * the server's answers. Callers use the manager's thin send methods; an answer arrives at a recv
 * method, and the manager works from the data, the war map and the show handle, which it holds by
 * value. The map calls and the round flow share this state with the window slots, so a change to
 * one member can reach both.
 */
#pragma once
// The guild war: every war request and the handling of the family's replies and pushes; the war
// map (entered, left, the camera focused on a point, the point heads kept current); the guild's
// three war red dots; the purchase of extra win streaks; and the round flow that takes the player
// into the show scene and feeds the battle show section by section until the result.
#include "core/Args.h"
#include "core/BaseManager.h"
#include "defs/SceneDefine.h"
#include "defs/WndNameDefine.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "features/guild_war/GuildBattleData.h"
#include "features/guild_war/GuildBattleShowHandle.h"
#include "features/war/WarMap.h"
#include "net/ManagerPacket.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace kt {

namespace engine::ui {
// Declared inside kt, so this names kt::engine::ui::UILabel. The same declaration at global scope
// would name a different type, and initResultLb would not match its callers.
class UILabel;
}
// The manager has to be named ahead of its definition because the packet class passes it to its
// base as a template argument. The windows are only named as well, since the slots hold them
// through engine::Ref; code that calls into a window needs that window's own header.
class GuildBattleManager;
class GuildBattleUIWnd;
class GuildPointInfoWnd;
class GuildBattleScheduleWnd;
class GuildCheckTeamWnd;
class GuildBattleSelfApplyWnd;
class GuildBattleBeginWnd;
class GuildBattleCheckResultWnd;
class GuildBattleLastRecordWnd;
class GuildBattleDetailResultWnd;
class GuildBattleApplyListWnd;
class GuildBattleApplyExplainWnd;
class GuildBattleResultWnd;
class GuildBattleEndWnd;

// Defined ahead of the manager, which keeps one by value and so needs the complete type. The base
// is instantiated while the manager is still incomplete, so nothing in this class body may use the
// manager's members.
class GuildBattlePacket : public ManagerPacket<GuildBattleManager> {
public:
    // The constructor is explicit, so a bare manager pointer never turns into a second sender by
    // accident.
    explicit GuildBattlePacket(GuildBattleManager* mgr);

    void send_guild_war_query_map_c2s();
    void send_guild_war_refresh_map_c2s();
    void send_guild_war_point_details_c2s(int32_t protoid);
    void send_guild_war_check_ongoing_battle_c2s(int32_t protoid);
    void send_guild_war_check_team_c2s(int32_t protoid, int64_t guildid);
    void send_guild_war_query_applied_c2s(int32_t protoid);
    void send_guild_war_apply_c2s(int32_t protoid);
    void send_guild_war_cancel_apply_c2s(int32_t protoid);
    void send_guild_war_self_team_c2s(int32_t protoid);
    void send_guild_war_join_team_c2s(int32_t teamid, int32_t index);
    void send_guild_war_quit_team_c2s();
    void send_guild_war_quit_and_join_team_c2s(int32_t new_teamid, int32_t index);
    void send_guild_war_query_guild_applied_c2s();
    void send_guild_war_query_last_report_c2s(int32_t protoid);
    // A round is named by the pair of point id and round index, here and in the overview request
    // below. Both numbers are int32_t, so swapping them compiles and asks for another round.
    void send_guild_war_battle_details_c2s(int32_t protoid, int32_t index);
    void send_guild_war_battle_overview_c2s(int32_t protoid, int32_t index);
    // Carries nothing but the video id. The manager's method of the same name also takes the two
    // fighters' names, for which this request has no parameter.
    void send_guild_war_hint_c2s(int64_t videoid);
    void send_guild_war_kick_in_team_c2s(int32_t teamid, int64_t roleid);
    void send_guild_war_query_self_report_c2s();
    void send_guild_war_straight_buy_c2s(int32_t protoid, int32_t add_times);
};

class GuildBattleManager : public BaseManager<GuildBattleManager>, public engine::Anchored {
public:
    // The war map and the battle show are separate scenes with separate ids. The show's id is
    // taken from the show handle, so the manager and the handle cannot disagree about it.
    static constexpr int32_t WAR_MAP_SCENE = SceneDefine::SCENE_ID_GUILDBATTLE;
    static constexpr int32_t SHOW_SCENE = GuildBattleShowHandle::SCENE_ID;

    GuildBattleManager();
    ~GuildBattleManager() override;

    // Replies and pushes.
    void recv_guild_war_init_s2c(const qz_net::guild_war_init_s2c& msg);
    void recv_guild_war_update_s2c(const qz_net::guild_war_update_s2c& msg);
    void recv_guild_war_add_applied_point_s2c(const qz_net::guild_war_add_applied_point_s2c& msg);
    void recv_guild_war_delete_applied_point_s2c(const qz_net::guild_war_delete_applied_point_s2c& msg);
    void recv_guild_war_update_teamid_s2c(const qz_net::guild_war_update_teamid_s2c& msg);
    void recv_guild_war_map_s2c(const qz_net::guild_war_map_s2c& msg);
    void recv_guild_war_refresh_map_s2c(const qz_net::guild_war_refresh_map_s2c& msg);
    void recv_guild_war_state_update_s2c(const qz_net::guild_war_state_update_s2c& msg);
    void recv_guild_war_point_details_s2c(const qz_net::guild_war_point_details_s2c& msg);
    void recv_guild_war_check_team_s2c(const qz_net::guild_war_check_team_s2c& msg);
    void recv_guild_war_applied_guilds_s2c(const qz_net::guild_war_applied_guilds_s2c& msg);
    void recv_guild_war_schedule_s2c(const qz_net::guild_war_schedule_s2c& msg);
    void recv_guild_war_apply_success_s2c(const qz_net::guild_war_apply_success_s2c& msg);
    void recv_guild_war_cancel_apply_success_s2c(const qz_net::guild_war_cancel_apply_success_s2c& msg);
    void recv_guild_war_self_team_s2c(const qz_net::guild_war_self_team_s2c& msg);
    void recv_guild_war_self_team_update_s2c(const qz_net::guild_war_self_team_update_s2c& msg);
    void recv_guild_war_kick_in_team_success_s2c(const qz_net::guild_war_kick_in_team_success_s2c& msg);
    void recv_guild_war_be_kick_from_team_s2c(const qz_net::guild_war_be_kick_from_team_s2c& msg);
    void recv_guild_war_team_member_update_s2c(const qz_net::guild_war_team_member_update_s2c& msg);
    void recv_guild_war_join_team_success_s2c(const qz_net::guild_war_join_team_success_s2c& msg);
    void recv_guild_war_quit_team_success_s2c(const qz_net::guild_war_quit_team_success_s2c& msg);
    void recv_guild_war_guild_applied_list_s2c(const qz_net::guild_war_guild_applied_list_s2c& msg);
    // The last-rounds window expects this message type as its first open argument. When passing
    // the message on, keep it as this exact type: a pointer to it or a converted copy would fail
    // the window's argument check.
    void recv_guild_war_query_last_report_s2c(const qz_net::guild_war_query_last_report_s2c& msg);
    void recv_guild_war_about_to_begin_s2c(const qz_net::guild_war_about_to_begin_s2c& msg);
    void recv_guild_war_battle_overview_s2c(const qz_net::guild_war_battle_overview_s2c& msg);
    // This type is likewise the open argument of the single-fights window, whose rows are built
    // from the message's details.
    void recv_guild_war_battle_details_s2c(const qz_net::guild_war_battle_details_s2c& msg);
    void recv_guild_war_battle_ongoing_s2c(const qz_net::guild_war_battle_ongoing_s2c& msg);
    void recv_guild_war_hint_s2c(const qz_net::guild_war_hint_s2c& msg);
    void recv_guild_war_battle_end_s2c(const qz_net::guild_war_battle_end_s2c& msg);
    // The reports window reads both of its tabs from this one message, the guild's reports and the
    // player's own.
    void recv_guild_war_return_self_report_s2c(const qz_net::guild_war_return_self_report_s2c& msg);
    void recv_guild_war_self_report_new_tag_update_s2c(const qz_net::guild_war_self_report_new_tag_update_s2c& msg);
    void recv_guild_war_straight_init_s2c(const qz_net::guild_war_straight_init_s2c& msg);
    void recv_guild_war_straight_reinit_s2c(const qz_net::guild_war_straight_reinit_s2c& msg);
    void recv_guild_war_straight_update_s2c(const qz_net::guild_war_straight_update_s2c& msg);
    void recv_guild_war_straight_add_s2c(const qz_net::guild_war_straight_add_s2c& msg);
    void recv_guild_war_straight_update_one_data_s2c(const qz_net::guild_war_straight_update_one_data_s2c& msg);
    void recv_guild_war_straight_delete_one_data_s2c(const qz_net::guild_war_straight_delete_one_data_s2c& msg);

    // Requests.
    GuildBattlePacket& packet() { return m_packet; }
    // The inline senders pass their arguments on unchanged and touch no other member of the
    // manager. Checks that depend on the state of the war therefore belong to the caller.
    void send_guild_war_query_map_c2s() { m_packet.send_guild_war_query_map_c2s(); }
    void send_guild_war_refresh_map_c2s() { m_packet.send_guild_war_refresh_map_c2s(); }
    void send_guild_war_point_details_c2s(int32_t protoid) { m_packet.send_guild_war_point_details_c2s(protoid); }
    void send_guild_war_check_ongoing_battle_c2s(int32_t protoid) {
        m_packet.send_guild_war_check_ongoing_battle_c2s(protoid);
    }
    void send_guild_war_check_team_c2s(int32_t protoid, int64_t guildid) {
        m_packet.send_guild_war_check_team_c2s(protoid, guildid);
    }
    void send_guild_war_query_applied_c2s(int32_t protoid) { m_packet.send_guild_war_query_applied_c2s(protoid); }
    void send_guild_war_apply_c2s(int32_t protoid) { m_packet.send_guild_war_apply_c2s(protoid); }
    void send_guild_war_cancel_apply_c2s(int32_t protoid) { m_packet.send_guild_war_cancel_apply_c2s(protoid); }
    void send_guild_war_self_team_c2s(int32_t protoid) { m_packet.send_guild_war_self_team_c2s(protoid); }
    void send_guild_war_join_team_c2s(int32_t teamid, int32_t index) {
        m_packet.send_guild_war_join_team_c2s(teamid, index);
    }
    void send_guild_war_quit_team_c2s() { m_packet.send_guild_war_quit_team_c2s(); }
    void send_guild_war_quit_and_join_team_c2s(int32_t newteamid, int32_t index) {
        m_packet.send_guild_war_quit_and_join_team_c2s(newteamid, index);
    }
    void send_guild_war_query_guild_applied_c2s() { m_packet.send_guild_war_query_guild_applied_c2s(); }
    void send_guild_war_query_last_report_c2s(int32_t protoid) {
        m_packet.send_guild_war_query_last_report_c2s(protoid);
    }
    void send_guild_war_battle_details_c2s(int32_t protoid, int32_t index) {
        m_packet.send_guild_war_battle_details_c2s(protoid, index);
    }
    void send_guild_war_battle_overview_c2s(int32_t protoid, int32_t index) {
        m_packet.send_guild_war_battle_overview_c2s(protoid, index);
    }
    // Not a plain forward like the others, as it takes two names that the packet's request has no
    // place for. The fight row passes the attacker's name first and the defender's second; both
    // are strings, so a swapped order compiles unnoticed.
    void send_guild_war_hint_c2s(int64_t videoid, const std::string& attacker, const std::string& defencer);
    void send_guild_war_kick_in_team_c2s(int32_t teamid, int64_t roleid) {
        m_packet.send_guild_war_kick_in_team_c2s(teamid, roleid);
    }
    void send_guild_war_query_self_report_c2s() { m_packet.send_guild_war_query_self_report_c2s(); }
    void send_guild_war_straight_buy_c2s(int32_t protoid, int32_t add_times) {
        m_packet.send_guild_war_straight_buy_c2s(protoid, add_times);
    }

    // The war map.
    void JoinGuildBattleScene(bool needupdate, int32_t focusId, std::function<void()> endcall);
    // Asks for an update and focuses on m_lastprotoId, which starts at -1. Called before a point
    // has been recorded there, it passes -1 on as the focus id. The callback is moved, so it is
    // handed over without a copy.
    void JoinLastGuildBattleScene(std::function<void()> endcall) {
        JoinGuildBattleScene(true, m_lastprotoId, std::move(endcall));
    }
    void leaveGuildBattleScene(bool isActive);
    void setFocusToPointId(int32_t pointId, bool needshowtag);
    // Through the war map's drag while the interface window is open, else directly.
    void initCameraPosSafely(engine::Transform* cameraT, engine::Vector3 pos);
    void cerateAllHead();
    void updateGuildBattleHead(int32_t protoId);
    void updateGuildBattleHeadFocus(int32_t protoId, bool visible);

    // Queries.
    int32_t getSelfTeamId() const { return m_data.p_war_teamid; }
    bool getPointIsApply(int32_t protoId) const;
    // The pointer comes straight from m_data and is not the caller's to delete. Look the point up
    // again after a map message rather than keeping the pointer.
    const GuildMapPointVo* getMapPointVoByProtoId(int32_t protoId) const {
        return m_data.getMapPointVoByProtoId(protoId);
    }
    int32_t getStraingtBoughtTimes(int32_t protoid) const { return m_data.getStraingtBoughtTimes(protoid); }
    // The hint getters return references to the manager's own strings, so a caller that holds one
    // sees the text change with the next hint. Copy the string to keep a name.
    const std::string& getHintAttacker() const { return m_hintAttacker; }
    const std::string& getHintDefencer() const { return m_hintDefencer; }
    bool getIsHavaCanJoinTeam() const;
    bool getIsHavaCanApplyPoint() const;
    bool getIsHavaNewReport() const;
    void updateTipVisible(int32_t type);

    // The win-streak purchase, and the buy window's answer.
    void buyMaxWinTimes(int32_t protoid);
    // Only a count comes back, not the point it is for, while the purchase request needs both. The
    // point must therefore be remembered between opening the buy window and this call.
    void callbackBuyTimes(int32_t count);
    // Static, so a row can fill its label without a manager at hand. The callers pass the result
    // code of the side the label belongs to, so a defender's label gets the attacker's code
    // flipped first.
    static void initResultLb(engine::ui::UILabel* label, int32_t resule);

    // The round flow.
    void onRecvBattleDataUpdate(std::shared_ptr<GuildBattleToBeginData> data);
    void startShowTimer();
    void stopShowTimer();
    void onUpdate(int32_t duration, int32_t time);
    void updateBattleShowNext(bool isStart);
    void updateBattleShowDecRole(const std::vector<GuildBattleOverviewPtr>& fights);
    void stopBattleShow();
    void onHideGuildBattleWnd();
    void leaveGuildBattleInBattleScene(bool isActive);
    // What the about-to-begin window does once it has its data: a round under way starts the show
    // at its first section.
    void onBeginWndData(const GuildBattleToBeginData& data);

    // On a non-const manager this hands out the data for writing, so a caller can change state the
    // manager relies on. The const overload gives read access only.
    GuildBattleData& data() { return m_data; }
    const GuildBattleData& data() const { return m_data; }
    GuildBattleShowHandle& showHandle() { return m_showHandle; }
    int32_t groupBattleType() const { return m_groupbattletype; }
    int32_t schedulerHandle() const { return m_schedulerHandle; }
    int32_t lastProtoId() const { return m_lastprotoId; }
    // The focus is asked of the map and not copied into a member here, so there is one value to
    // keep right. It is independent of m_lastprotoId, and the two may differ.
    int32_t focusId() const { return m_map.focusedId(); }
    int32_t chooseBuyProtoId() const { return m_choosebuyprotoId; }
    // The about-to-begin window's data while it is open.
    const std::shared_ptr<GuildBattleToBeginData>& beginData() const { return m_beginData; }

    static int32_t currentScene();

    // The war's windows while they are open (empty otherwise): each registration keeps its own,
    // and the manager's refresh calls reach a window only through its slot.
    engine::Ref<GuildBattleUIWnd> m_uiwnd;
    // The slots are public because the window registrations name them as member pointers, such as
    // &GuildBattleManager::m_reportswnd. A slot's type must stay engine::Ref of exactly the
    // registered window class. Since a slot can be empty, test it before calling through it.
    engine::Ref<GuildPointInfoWnd> m_pointinfownd;
    engine::Ref<GuildBattleScheduleWnd> m_schedulewnd;
    engine::Ref<GuildCheckTeamWnd> m_checkteamwnd;
    engine::Ref<GuildBattleSelfApplyWnd> m_selfapplywnd;
    engine::Ref<GuildBattleBeginWnd> m_beginwnd;
    engine::Ref<GuildBattleCheckResultWnd> m_reportswnd;
    engine::Ref<GuildBattleLastRecordWnd> m_lastrecordwnd;
    engine::Ref<GuildBattleDetailResultWnd> m_detailresultwnd;
    engine::Ref<GuildBattleApplyListWnd> m_applylistwnd;
    engine::Ref<GuildBattleApplyExplainWnd> m_applyexplainwnd;
    engine::Ref<GuildBattleResultWnd> m_resultwnd;
    engine::Ref<GuildBattleEndWnd> m_endwnd;

private:
    // Takes the same focus id and callback that JoinGuildBattleScene is given, for the part of the
    // work that has to wait for the scene.
    void onWarMapLoaded(int32_t focusId, const std::function<void()>& endcall);
    void openBeginWnd(std::shared_ptr<GuildBattleToBeginData> data);
    void tips109();

    // Members are built from here downwards and destroyed in reverse, so the show handle is built
    // first and outlives the packet, the data and the map. Reordering these lines changes that.
    GuildBattleShowHandle m_showHandle;
    // Its constructor takes a pointer to this manager while m_data and the members below it are
    // not yet built, so that constructor must not read them.
    GuildBattlePacket m_packet;
    GuildBattleData m_data;
    // Null while no about-to-begin window is open, so test it before use. Ownership is shared: a
    // caller that copied the pointer keeps the data alive after this member is reset.
    std::shared_ptr<GuildBattleToBeginData> m_beginData;
    int32_t m_groupbattletype = 0;
    std::string m_hintAttacker;
    std::string m_hintDefencer;
    int32_t m_schedulerHandle = 0;
    int32_t m_lastprotoId = -1;
    // The war map's points: their objects, the focus and the map's last answer.
    WarMap m_map;
    // Starts at -1, as m_lastprotoId does, so that having chosen no point cannot be mistaken for
    // point 0.
    int32_t m_choosebuyprotoId = -1;
};

} // namespace kt
