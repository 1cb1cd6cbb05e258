#pragma once
// The league war state the server keeps current for the player (gathered cities, the player's
// gathering, the season, the cities of the war map, the new-report tag), and the records the war
// windows build from the war messages: cities, reports, city details, signed-up teams, gatherings
// with their slots and counters, gathering rows, attackers and invited leagues.
#include "features/league/LeagueData.h"
#include "protocol/league_war_gathering.h"
#include "protocol/league_war_map.h"
#include "protocol/league_war_report.h"
#include "protocol/records.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Proto {
struct league_city_protoItem;
struct league_city_type_protoItem;
} // namespace Proto

namespace kt {

namespace leaguewar {
// The city's row and its type's row; none (logged) when missing.
const Proto::league_city_protoItem* cityRow(int32_t cityId);
const Proto::league_city_type_protoItem* cityTypeRow(int32_t cityId);
// The city's type (LeagueWarCityType), 0 without a row.
int32_t cityType(int32_t cityId);
// The player's league id as the league's attribute 3001 holds it (0: none), and role id.
int32_t selfLeagueId();
int64_t selfRoleId();
// Seconds left of a countdown stamped on receipt: never below 0.
} // namespace leaguewar

struct LeagueWarCityVo {
    explicit LeagueWarCityVo(const qz_net::l_war_city& msg) { UpdateWarCityVo(msg); }
    void UpdateWarCityVo(const qz_net::l_war_city& msg);
    bool getIsSelfForce() const;

    int32_t p_city = 0;
    int32_t p_own_leagueid = 0;
    std::string p_own_leaguename;
    int32_t p_own_league_flag = 0;
    int32_t p_force = 0;
};

struct LeagueWarReportVo {
    LeagueWarReportVo(const qz_net::l_war_report& msg, int32_t city);
    int32_t p_city = 0;
    int32_t p_timestamp = 0;
    int32_t p_index = 0;
    std::string p_attack_leaguename;
    int32_t p_attack_league_flag = 0;
    int32_t p_attack_force = 0;
    std::string p_defense_leaguename;
    int32_t p_defense_league_flag = 0;
    int32_t p_defense_force = 0;
    int32_t p_attack_result = 0;
};

struct LeagueWarReportGroupData {
    explicit LeagueWarReportGroupData(int32_t timestamp) : p_timestamp(timestamp) {}
    int32_t p_timestamp = 0;
    std::vector<LeagueWarReportVo> p_reportdatas;
};

class LeagueWarData {
public:
    void initWarData(const qz_net::league_war_init_s2c& msg);
    void reinitWarData(const qz_net::league_war_reinit_s2c& msg);
    void _initWarData(const std::vector<int32_t>& gathered_citys, int32_t gatherid, int32_t gathercity,
                      int32_t season_day, int32_t is_season_be_going_to_end, int32_t self_report_tag);
    void addGatherCity(int32_t cityid);
    void deleteGatherCity(int32_t cityid);
    bool getSelfForceIsGather(int32_t cityid) const;

    void updateGatherid(int32_t v) { p_gatherid = v; }
    void updateGatherCityid(int32_t v) { p_gathercity = v; }
    void updateSeasonDay(int32_t v) { p_season_day = v; }
    void updateIsBegoingtoend(int32_t v) { p_is_season_be_going_to_end = v; }
    void updateSelfReportTag(int32_t v) { p_self_report_tag = v; }
    int32_t getSelfGatherId() const { return p_gatherid; }
    int32_t getSelfGatherCity() const { return p_gathercity; }
    int32_t getSeasonDay() const { return p_season_day; }
    bool getIsBegoingtoend() const { return p_is_season_be_going_to_end == 1; }
    bool getIsHaveNewSelfReport() const { return p_self_report_tag == 1; }

    void initWarCitys(const qz_net::league_war_map_s2c& msg) { _initWarCitys(msg.citys); }
    void _initWarCitys(const std::vector<qz_net::l_war_city>& citys);
    // Updates the cities the map holds; a record of another city is dropped, so the map never grows.
    void refreshWarCitys(const qz_net::league_war_refresh_map_s2c& msg);
    const LeagueWarCityVo* getLeagueWarCityVoByCityId(int32_t cityId) const;
    void onLeaveCampScene() { p_warcityDatas.clear(); }

    std::vector<int32_t> p_gathered_citys;
    int32_t p_gatherid = 0;
    int32_t p_gathercity = 0;
    int32_t p_season_day = 0;
    int32_t p_is_season_be_going_to_end = 0;
    std::vector<LeagueWarCityVo> p_warcityDatas;
    int32_t p_self_report_tag = 0;
};

// The information tab's data of one city, with its three countdowns stamped on receipt.
class LeagueWarCityDetailsData {
public:
    void initData(const qz_net::league_war_city_details_s2c& gg);
    void updateData(const qz_net::league_war_city_details_update_s2c& gg);
    void _initData(int32_t city, int32_t state, int32_t own_leagueid, const std::string& own_leaguename,
                   int64_t own_league_fightforce, int32_t protect_cd, int32_t gather_left_sec, int32_t own_league_flag,
                   int32_t own_force, int32_t gatherid, int32_t gather_start_sec, int64_t init_roleid);
    int32_t getProtectCd() const;
    int32_t getGatherLeftTime() const;
    int32_t getGatherStartLeftTime() const;
    // The received state, except that a free city that is a big city of another force cannot be
    // gathered at by the player.
    int32_t getMyState() const;
    bool getIsSelfInit() const;

    int32_t p_city = 0;
    int32_t p_citytype = 0;
    int32_t p_own_cityforce = 0;
    int32_t p_state = 0;
    int32_t p_own_leagueid = 0;
    std::string p_own_leaguename;
    int64_t p_own_league_fightforce = 0;
    int32_t m_protect_cd = 0;
    int32_t m_current_protecttime = 0;
    int32_t m_gather_left_sec = 0;
    int32_t m_current_gathertime = 0;
    int32_t p_own_league_flag = 0;
    int32_t p_own_force = 0;
    int32_t p_gatherid = 0;
    int32_t m_gather_start_sec = 0;
    int32_t m_current_gather_start_sec = 0;
    int64_t p_init_roleid = 0;
};

// One gathering signed up for a city.
struct LeagueWarCitySignUpTeamVo {
    LeagueWarCitySignUpTeamVo(const qz_net::l_war_team& msg, int32_t city);
    bool getIsCanShowAction() const;
    bool getIsCanJoin() const;
    bool getIsSelfLeague() const;

    int32_t p_city = 0;
    int32_t p_gatherid = 0;
    int32_t p_faction = 0;
    int32_t p_leagueid = 0;
    std::string p_leaguename;
    int32_t p_league_flag = 0;
    int64_t p_total_fightforce = 0;
    int32_t p_member_count = 0;
    int32_t p_force = 0;
    std::vector<int32_t> p_invite_leagueids;
};

// Whether the player may take a slot of a gathering of that league and force at the city: the
// owning league always; another league of the same force at a small or the king city only.
bool leagueWarCanJoin(int32_t leagueid, int32_t force, int32_t cityId);

struct LeagueWarMemberVo {
    LeagueWarMemberVo() = default;
    explicit LeagueWarMemberVo(const qz_net::l_war_t_member& m) { updateData(m); }
    void updateData(const qz_net::l_war_t_member& m);
    bool p_ishaverole = false;
    int32_t p_index = 0;
    qz_net::display_role p_role;
    int32_t p_force_position = 0;
};

struct LeagueWarGatherHeadVo {
    explicit LeagueWarGatherHeadVo(const qz_net::l_king_gather_head& h)
        : p_leaguename(h.leaguename), p_cur_member_count(h.cur_member_count), p_max_member_count(h.max_member_count) {}
    std::string p_leaguename;
    int32_t p_cur_member_count = 0;
    int32_t p_max_member_count = 0;
};

class LeagueWarGatherData {
public:
    explicit LeagueWarGatherData(const qz_net::league_war_self_gather_s2c& msg);
    explicit LeagueWarGatherData(const qz_net::league_war_gather_s2c& msg);
    void updateSelfGatherData(const qz_net::league_war_self_gather_update_s2c& msg);
    int32_t getGatherLeftTime() const;
    const LeagueWarMemberVo* getMemberDataByIndex(int32_t index) const;
    bool getIsCanShowForceStart() const;
    bool getIsAttack() const { return p_faction == 1; }
    bool getIsCanJoin() const { return leagueWarCanJoin(p_leagueid, p_force, p_city); }
    bool getIsHaveBoughtTimes() const;

    bool p_isself = false;
    int32_t p_city = 0;
    int32_t p_gatherid = 0;
    int32_t p_leagueid = 0;
    std::string p_leaguename;
    int32_t p_force = 0;
    std::vector<LeagueWarMemberVo> p_members;
    int32_t m_gather_left_sec = 0;
    int32_t m_currenttime = 0;
    int32_t p_straights = 0;
    int32_t p_straight_times = 0;
    int32_t p_skill_recovers = 0;
    int32_t p_skill_recover_times = 0;
    int64_t p_init_roleid = 0;
    int32_t p_protect_cd = 0;
    int32_t p_faction = 1;
    std::vector<LeagueWarGatherHeadVo> p_heads;
};

struct LeagueWarGatherVo {
    explicit LeagueWarGatherVo(const qz_net::l_gather_data& d);
    bool getIsSelfGather() const;
    int32_t getGatherLefttime() const;

    int32_t p_gatherid = 0;
    int32_t p_cityid = 0;
    int32_t p_type = 0;
    LeagueWarLeagueBaseVo p_attackbase;
    int32_t p_attack_member_count = 0;
    LeagueWarLeagueBaseVo p_defencebase;
    int32_t p_defense_member_count = 0;
    int32_t p_self_faction = 0;
    int32_t m_gather_left_sec = 0;
    int32_t m_currenttime = 0;
};

struct LeagueWarAttackGatherVo {
    explicit LeagueWarAttackGatherVo(const qz_net::l_war_gather& d);
    int32_t getGatherLefttime() const;

    int32_t p_gatherid = 0;
    int32_t p_cityid = 0;
    int32_t p_type = 0;
    LeagueWarLeagueBaseVo p_attack;
    int32_t p_attack_member_count = 0;
    int32_t m_gather_left_sec = 0;
    int32_t m_currenttime = 0;
};

class LeagueWarInvitedData {
public:
    void initData(const qz_net::league_war_king_invited_leagues_s2c& msg);
    void onAddInviteLeague(const qz_net::league_base_data& league);
    void onDeleteInviteLeague(int32_t leagueid);
    // The invited leagues (the same records), then empty places up to the invitation limit.
    std::vector<std::shared_ptr<LeagueWarLeagueBaseVo>> getInviteData() const;

    std::vector<std::shared_ptr<LeagueWarLeagueBaseVo>> p_leagues;
};

} // namespace kt
