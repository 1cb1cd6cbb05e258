#pragma once
// The league war: every league war request, the replies and pushes, the war state of the player,
// the war windows it opens (the city window, its reward rules, the gathering window), the entry to
// the war map, and the war's red dots. Other features reach the war through this manager.
#include "core/Args.h"
#include "core/BaseManager.h"
#include "defs/LeagueDefine.h"
#include "defs/SceneDefine.h"
#include "defs/WndNameDefine.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "features/league_war/LeagueWarData.h"
#include "features/war/WarMap.h"
#include "net/ManagerPacket.h"
#include "protocol/camp.h"
#include "protocol/mainland.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kt {

namespace engine {
class Transform;
}

class LeagueWarManager;
class LeagueWarCityWnd;
class LeagueWarCityRewardRuleWnd;
class LeagueWarGatherWnd;
class LeagueWarCheckTeamWnd;
class LeagueWarBuyTimesWnd;
class LeagueWarSelfReportWnd;
class LeagueWarDetailResultWnd;
class LeagueWarSeasonEndWnd;
class LeagueWarAttackGatherListWnd;
class LeagueWarInviteWnd;
class LeagueWarInviteListWnd;
class LeagueWarKingUIWnd;

// The league war's panel names (its windows are named by their WndNameDefine constants, its tips
// by their MainUIDefine ones).
struct LeagueWarKeys {
    // The board panel that the gathering window loads for its first tab.
    static constexpr std::string_view MESSAGE_PANEL = "LeagueMessagePanel";
};

class LeagueWarPacket : public ManagerPacket<LeagueWarManager> {
public:
    explicit LeagueWarPacket(LeagueWarManager* mgr);

    void send_league_war_query_map_c2s();
    void send_league_war_refresh_map_c2s();
    void send_league_war_city_details_c2s(int32_t city);
    void send_league_war_gather_c2s(int32_t city);
    void send_league_war_join_gather_c2s(int32_t gatherid, int32_t index);
    void send_league_war_query_gather_list_c2s(int32_t city);
    void send_league_war_query_gather_c2s(int32_t gatherid, int32_t city);
    void send_league_war_quit_and_join_gather_c2s(int32_t gatherid, int32_t index);
    void send_league_war_quit_gather_c2s();
    void send_league_war_query_report_c2s(int32_t city);
    void send_league_war_battle_overview_c2s(int32_t city, int32_t timestamp, int32_t index);
    void send_league_war_battle_details_c2s(int32_t city, int32_t timestamp, int32_t index);
    void send_league_war_hint_c2s(int64_t videoid);
    void send_league_war_start_battle_c2s(int32_t gatherid);
    void send_league_war_buy_straight_c2s(int32_t gatherid, int32_t straights, int32_t straight_times);
    void send_league_war_buy_skill_recover_c2s(int32_t gatherid, int32_t skill_recovers, int32_t skill_recover_times);
    void send_league_war_query_self_report_c2s();
    void send_league_war_query_self_gather_list_c2s();
    void send_league_war_query_king_invited_leagues_c2s();
    void send_league_war_query_can_invite_leagues_c2s();
    void send_league_war_invite_league_to_help_c2s(int32_t leagueid);
    void send_league_war_delete_invited_league_c2s(int32_t leagueid);
    void send_league_war_kick_gather_member_c2s(int32_t gatherid, int64_t roleid);
    void send_league_war_query_gather_attack_list_c2s(int32_t gatherid);
    void send_league_war_call_league_c2s(int32_t gatherid, int32_t city, int32_t call_type);
};

// The last battle whose replay the player chose to watch.
struct LeagueWarLastCheckData {
    int32_t p_cityId = 0;
    int32_t p_timestamp = 0;
    int32_t p_index = 0;
    int32_t p_round = 0;
};

class LeagueWarManager : public BaseManager<LeagueWarManager>, public engine::Anchored {
public:
    using TipType = LeagueDefine::LeagueWarTipUpdateType;
    static constexpr int32_t LEAGUE_WAR_SCENE_ID = SceneDefine::SCENE_ID_CAMP;
    static constexpr int32_t KING_SCENE_ID = SceneDefine::SCENE_ID_CAMPKING;

    LeagueWarManager();
    ~LeagueWarManager() override;

    // Replies and pushes. Those that reach the windows in the slots below (whose files lie in the
    // folders, which include this one) are defined by LeagueWarWindowsSetup.cpp, with the windows'
    // registration and the gathering tip, which asks the message manager.
    void recv_league_war_error_s2c(const qz_net::league_war_error_s2c& msg);
    void recv_league_war_init_s2c(const qz_net::league_war_init_s2c& msg);
    void recv_league_war_reinit_s2c(const qz_net::league_war_reinit_s2c& msg);
    void recv_league_war_gathercity_update_s2c(const qz_net::league_war_gathercity_update_s2c& msg);
    void recv_league_war_add_applied_city_s2c(const qz_net::league_war_add_applied_city_s2c& msg);
    void recv_league_war_delete_applied_city_s2c(const qz_net::league_war_delete_applied_city_s2c& msg);
    void recv_league_war_map_s2c(const qz_net::league_war_map_s2c& msg);
    void recv_league_war_refresh_map_s2c(const qz_net::league_war_refresh_map_s2c& msg);
    void recv_league_war_city_details_s2c(const qz_net::league_war_city_details_s2c& msg);
    void recv_league_war_city_details_update_s2c(const qz_net::league_war_city_details_update_s2c& msg);
    void recv_league_war_gather_success_s2c(const qz_net::league_war_gather_success_s2c& msg);
    void recv_league_war_self_gather_s2c(const qz_net::league_war_self_gather_s2c& msg);
    void recv_league_war_self_gather_update_s2c(const qz_net::league_war_self_gather_update_s2c& msg);
    void recv_league_war_join_gather_success_s2c(const qz_net::league_war_join_gather_success_s2c& msg);
    void recv_league_war_kick_gather_member_success_s2c(const qz_net::league_war_kick_gather_member_success_s2c&);
    void recv_league_war_gather_list_s2c(const qz_net::league_war_gather_list_s2c& msg);
    void recv_league_war_gather_s2c(const qz_net::league_war_gather_s2c& msg);
    void recv_league_war_quit_gather_success_s2c(const qz_net::league_war_quit_gather_success_s2c& msg);
    void recv_league_war_update_gatherid_s2c(const qz_net::league_war_update_gatherid_s2c& msg);
    void recv_league_war_report_s2c(const qz_net::league_war_report_s2c& msg);
    void recv_league_war_hint_s2c(const qz_net::league_war_hint_s2c& msg);
    void recv_league_war_battle_details_s2c(const qz_net::league_war_battle_details_s2c& msg);
    void recv_league_war_battle_start_s2c(const qz_net::league_war_battle_start_s2c& msg);
    void recv_league_war_return_self_report_s2c(const qz_net::league_war_return_self_report_s2c& msg);
    void recv_league_war_self_gather_list_s2c(const qz_net::league_war_self_gather_list_s2c& msg);
    void recv_league_war_gather_attack_list_s2c(const qz_net::league_war_gather_attack_list_s2c& msg);
    void recv_league_war_season_end_s2c(const qz_net::league_war_season_end_s2c& msg);
    void recv_league_war_season_day_update_s2c(const qz_net::league_war_season_day_update_s2c& msg);
    void recv_league_war_season_is_be_going_to_end_update_s2c(
        const qz_net::league_war_season_is_be_going_to_end_update_s2c& msg);
    void recv_league_war_update_straight_s2c(const qz_net::league_war_update_straight_s2c& msg);
    void recv_league_war_buy_straight_success_s2c(const qz_net::league_war_buy_straight_success_s2c& msg);
    void recv_league_war_update_skill_recover_s2c(const qz_net::league_war_update_skill_recover_s2c& msg);
    void recv_league_war_buy_skill_recover_success_s2c(const qz_net::league_war_buy_skill_recover_success_s2c& msg);
    void recv_league_war_king_invited_leagues_s2c(const qz_net::league_war_king_invited_leagues_s2c& msg);
    void recv_league_war_can_invite_leagues_s2c(const qz_net::league_war_can_invite_leagues_s2c& msg);
    void recv_league_war_add_invited_league_s2c(const qz_net::league_war_add_invited_league_s2c& msg);
    void recv_league_war_delete_invited_league_s2c(const qz_net::league_war_delete_invited_league_s2c& msg);
    void
    recv_league_war_invite_league_to_help_success_s2c(const qz_net::league_war_invite_league_to_help_success_s2c& msg);
    void
    recv_league_war_delete_invited_league_success_s2c(const qz_net::league_war_delete_invited_league_success_s2c& msg);
    void recv_league_war_call_league_success_s2c(const qz_net::league_war_call_league_success_s2c& msg);
    void recv_leaguw_war_self_report_tag_update_s2c(const qz_net::leaguw_war_self_report_tag_update_s2c& msg);

    // Requests the windows send.
    LeagueWarPacket& packet() { return m_packet; }
    void send_league_war_refresh_map_c2s() { m_packet.send_league_war_refresh_map_c2s(); }
    void send_league_war_city_details_c2s(int32_t city) { m_packet.send_league_war_city_details_c2s(city); }
    void send_league_war_gather_c2s(int32_t city) { m_packet.send_league_war_gather_c2s(city); }
    void send_league_war_query_gather_list_c2s(int32_t city) { m_packet.send_league_war_query_gather_list_c2s(city); }
    void send_league_war_query_gather_c2s(int32_t gatherid, int32_t city) {
        m_packet.send_league_war_query_gather_c2s(gatherid, city);
    }
    void send_league_war_query_report_c2s(int32_t city) { m_packet.send_league_war_query_report_c2s(city); }
    void send_league_war_join_gather_c2s(int32_t gatherid, int32_t index) {
        m_packet.send_league_war_join_gather_c2s(gatherid, index);
    }
    void send_league_war_quit_and_join_gather_c2s(int32_t gatherid, int32_t index) {
        m_packet.send_league_war_quit_and_join_gather_c2s(gatherid, index);
    }
    void send_league_war_quit_gather_c2s() { m_packet.send_league_war_quit_gather_c2s(); }
    void send_league_war_kick_gather_member_c2s(int32_t gatherid, int64_t roleid) {
        m_packet.send_league_war_kick_gather_member_c2s(gatherid, roleid);
    }
    void send_league_war_battle_overview_c2s(int32_t city, int32_t timestamp, int32_t index) {
        m_packet.send_league_war_battle_overview_c2s(city, timestamp, index);
    }
    void send_league_war_battle_details_c2s(int32_t city, int32_t timestamp, int32_t index) {
        m_packet.send_league_war_battle_details_c2s(city, timestamp, index);
    }
    void send_league_war_query_gather_attack_list_c2s(int32_t gatherid) {
        m_packet.send_league_war_query_gather_attack_list_c2s(gatherid);
    }
    void send_league_war_call_league_c2s(int32_t gatherid, int32_t city, int32_t call_type) {
        m_packet.send_league_war_call_league_c2s(gatherid, city, call_type);
    }
    void send_league_war_start_battle_c2s(int32_t gatherid) { m_packet.send_league_war_start_battle_c2s(gatherid); }
    void send_league_war_buy_straight_c2s(int32_t gatherid, int32_t straights, int32_t straight_times) {
        m_packet.send_league_war_buy_straight_c2s(gatherid, straights, straight_times);
    }
    void send_league_war_buy_skill_recover_c2s(int32_t gatherid, int32_t skill_recovers, int32_t times) {
        m_packet.send_league_war_buy_skill_recover_c2s(gatherid, skill_recovers, times);
    }
    void send_league_war_query_king_invited_leagues_c2s() { m_packet.send_league_war_query_king_invited_leagues_c2s(); }
    void send_league_war_query_can_invite_leagues_c2s() { m_packet.send_league_war_query_can_invite_leagues_c2s(); }
    void send_league_war_invite_league_to_help_c2s(int32_t leagueid) {
        m_packet.send_league_war_invite_league_to_help_c2s(leagueid);
    }
    void send_league_war_delete_invited_league_c2s(int32_t leagueid) {
        m_packet.send_league_war_delete_invited_league_c2s(leagueid);
    }
    void send_league_war_query_self_gather_list_c2s() { m_packet.send_league_war_query_self_gather_list_c2s(); }
    void send_league_war_query_self_report_c2s() { m_packet.send_league_war_query_self_report_c2s(); }
    void send_league_war_hint_c2s(int64_t videoid, const std::string& hintAttacker, const std::string& hintDefencer);
    void recordWatchData(int32_t cityId, int32_t timestamp, int32_t index, int32_t round);

    // Queries.
    bool getIsSelfGatherId(int32_t gatherId) const { return gatherId == m_data.p_gatherid; }
    bool getIsHaveGather() const { return m_data.p_gatherid != 0; }
    bool getIsBegoingtoend() const { return m_data.getIsBegoingtoend(); }
    // The force medals that gathering at the king city needs on this season day; INT32_MAX without
    // a row for the day.
    int32_t getKingCityGatherNeedForceMedal() const;
    int32_t getSelfForceBigCity() const;
    const LeagueWarCityVo* getLeagueWarCityVoByCityId(int32_t cityId) const {
        return m_data.getLeagueWarCityVoByCityId(cityId);
    }
    static bool getIsInLeagueWarScene();
    static bool getIsInKingScene();
    bool getGatherTip() const;

    // The city window's sign-up tab afresh, to help another league's gathering.
    void onGoToHelpLeagueGather();
    void onGatherDisBand();
    // The board, forwarded to the open gathering window.
    void onRecvBoardMessage(const std::shared_ptr<const qz_net::force_letter_board_message_s2c>& msg);
    void onRecvAddBoardMessage(const qz_net::force_board& board);
    void updateTipVisible(TipType type);

    // The war map: entered focused on a city (-1: the force's big city), left again. A join may
    // wait for the camp or for the city list; what it waits for takes it on (continueJoinAfterCamp,
    // the list's answer) with its completion and its wish to open the city's details. Any other
    // join is a new one: a join still waiting is abandoned, and nothing of it rides on the new one.
    void JoinCampScene(int32_t focuscityId, std::function<void()> endcall, bool needopenwnd);
    // The way back to the map: at the duel watched last (its report and round shown again), else at
    // the city left last.
    void JoinLastCityCampScene(std::function<void()> endcall);
    // A camp was joined: the join that waited for one goes on, focused as asked (-1: the camp's big
    // city); with none waiting, a plain entry.
    void continueJoinAfterCamp(int32_t focuscityId);
    void JoinKingScene(const qz_net::mainland_god_s2c& gg, std::function<void()> endcall);
    void leaveCampScene(bool backToCity);
    void setFocusToPointId(int32_t cityId, bool mark);
    // Within the map's bounds while the camp map's touch handling exists, else as asked.
    void initCameraPosSafely(engine::Transform* cameraT, engine::Vector3 pos);
    // The city heads over the war map: made for every city the map shows, refreshed, marked.
    void cerateAllHead();
    void updateLeagueWarCityHead(int32_t cityId);
    void updateCampHeadFocus(int32_t cityId, bool visible);
    void clearTargetLevelId();
    const std::vector<LeagueWarCityVo>& getAllLeagueWarCitys() const { return m_data.p_warcityDatas; }
    void cleanRecordWatchData() { m_lastcheckData.reset(); }

    LeagueWarData& data() { return m_data; }
    const LeagueWarData& data() const { return m_data; }
    const std::optional<LeagueWarLastCheckData>& lastCheckData() const { return m_lastcheckData; }
    int32_t lastCityId() const { return m_lastcityId; }
    int32_t focusedCity() const { return m_map.focusedId(); }
    const std::string& hintAttacker() const { return m_hintAttacker; }
    const std::string& hintDefencer() const { return m_hintDefencer; }

    engine::Ref<LeagueWarCityWnd> m_leaguewarcitywnd;
    engine::Ref<LeagueWarCityRewardRuleWnd> m_rewardrulewnd;
    engine::Ref<LeagueWarGatherWnd> m_gatherwnd;
    engine::Ref<LeagueWarCheckTeamWnd> m_checkteamwnd;
    engine::Ref<LeagueWarBuyTimesWnd> m_buytimeswnd;
    engine::Ref<LeagueWarSelfReportWnd> m_selfreportwnd;
    engine::Ref<LeagueWarDetailResultWnd> m_detailresultwnd;
    engine::Ref<LeagueWarSeasonEndWnd> m_seasonendwnd;
    engine::Ref<LeagueWarAttackGatherListWnd> m_attackgatherwnd;
    engine::Ref<LeagueWarInviteWnd> m_invitewnd;
    engine::Ref<LeagueWarInviteListWnd> m_invitelistwnd;
    engine::Ref<LeagueWarKingUIWnd> m_warkingUI;

private:
    void registerWindows();
    void onCampSceneLoaded(int32_t focuscityId, const std::function<void()>& endcall, bool needopenwnd);
    // The player is on the map: the city (-1: the camp's big city) focused, its details asked for
    // when the join opens its window, and no city left waiting.
    void arriveAtCity(int32_t focuscityId, bool needopenwnd);
    // `toLastDuel`: the join goes back to the duel watched last, whose report and round are asked
    // for again once the player is on the map (ahead of the join's own completion).
    void joinCamp(int32_t focuscityId, std::function<void()> endcall, bool needopenwnd, bool toLastDuel);
    void joinLastCity(std::function<void()> endcall);
    void deferJoin(int32_t focuscityId, std::function<void()> endcall, bool needopenwnd);
    void abandonWaitingJoin();
    void onBattleStartDialog(int32_t city);

    LeagueWarPacket m_packet;
    LeagueWarData m_data;
    std::optional<LeagueWarLastCheckData> m_lastcheckData;
    int32_t m_lastcityId = -1;
    // A join that waits for the camp or the map: its completion and whether it opens the focused
    // city's details (its focus waits in m_lastcityId).
    std::function<void()> m_endcallfunc;
    bool m_isneedopencity = false;
    // The war map's cities: their objects, the focus and the map's last answer.
    WarMap m_map;
    std::string m_hintAttacker;
    std::string m_hintDefencer;
    engine::Connections m_tips;
};

} // namespace kt
