#pragma once
// The guild war's state as the server tells it: the own guild's applications and team, the war
// map's points, the round being shown with its fights by section, and the bought win-streak
// extensions; and the objects built from single messages for the windows and the show. The client
// computes no outcome: every fight arrives decided, and is only kept and replayed.
#include "defs/GroupBattleDefine.h"
#include "protocol/guild_war_battle.h"
#include "protocol/guild_war_map.h"
#include "protocol/guild_war_team.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace kt {

// A guild as the war messages describe it.
struct GuildBattleApplyVo {
    int64_t p_guildId = 0;
    std::string p_guildname;
    int32_t p_level = 0;
    int64_t p_fightforce = 0;
    int32_t p_badge = 0;
    // In a league war: the force (camp) of the league.
    int32_t p_ext_data = 0;

    void initData(const qz_net::g_war_g_base& msg);
};

struct GuildMapPointVo {
    int32_t p_protoid = 0;
    int64_t p_own_guildid = 0;
    std::string p_own_guildname;
    int32_t p_own_guild_badge = 0;
    int32_t p_is_in_battle = 0;

    void initData(const qz_net::g_war_p_data& msg);
};

struct GuildDetailPointVo {
    int32_t p_protoid = 0;
    int32_t p_state = 0;
    int64_t p_own_guildid = 0;
    std::string p_own_guildname;
    int32_t p_own_guildlevel = 0;
    int64_t p_own_guild_fightforce = 0;
    int32_t m_apply_left_sec = 0;
    int32_t m_war_left_sec = 0;
    int32_t m_currenttime = 0;

    void initData(const qz_net::guild_war_point_details_s2c& msg);
    int32_t getApplyLeftTime() const;
    int32_t getWarLeftTime() const;
};

struct GuildBattlePointStraightVo {
    int32_t p_protoid = 0;
    int32_t p_bought_times = 0;

    void updateBoughtTimes(int32_t times) { p_bought_times = times; }
};

struct GuildBattleTeamRoleVo {
    bool p_ishaverole = false;
    qz_net::display_role p_role;
    int64_t p_fightforce = 0;
    int32_t p_position = 0;
    int32_t p_team_index = 0;

    void initData(const qz_net::g_war_t_member& msg) { updateData(msg); }
    void updateData(const qz_net::g_war_t_member& msg);
};

struct GuildBattleTeamVo {
    bool p_isselfguild = false;
    int64_t p_guildId = 0;
    int32_t p_protoid = 0;
    int32_t p_teamid = 0;
    int32_t m_apply_left_sec = 0;
    int32_t m_currenttime = 0;
    std::vector<GuildBattleTeamRoleVo> p_roledatas;

    void initApplyLeftTime(int32_t lefttime);
    void initMembers(const std::vector<qz_net::g_war_t_member>& members);
    void updateOneMember(const qz_net::g_war_t_member& member);
    // Sorted in place by slot index.
    std::vector<GuildBattleTeamRoleVo>& getOrderRoleDatas();
    GuildBattleTeamRoleVo* getRoleDataByIndex(int32_t index);
    int32_t getApplyLeftTime() const;
};

struct GuildBattleToBeginData {
    bool p_isBattleing = false;
    int32_t p_protoid = 0;
    int32_t p_next_index = 0;
    GuildBattleApplyVo p_attack_guild;
    std::vector<GuildBattleTeamRoleVo> p_attackroledatas;
    GuildBattleApplyVo p_defense_guild;
    std::vector<GuildBattleTeamRoleVo> p_defensekroledatas;
    int32_t m_war_left_sec = 0;
    int32_t m_curenttime = 0;
    int32_t p_type = static_cast<int32_t>(GroupBattleDefine::GroupBattleType::GuildBattle);

    void initData(const qz_net::guild_war_about_to_begin_s2c& msg);
    void initBattleData(const qz_net::guild_war_battle_overview_s2c& msg);
    int32_t getLeftTime() const;
    void removeAttackRole(const std::vector<int64_t>& roleIds);
    void removeDefRole(const std::vector<int64_t>& roleIds);
    // The most members a side may have; 0 (logged) without the rows that say.
    int32_t getMaxMemberNum() const;
};

// One side of one fight, with the hit-point shares the show draws.
struct GuildBattleOverviewBattleVo {
    int64_t p_roleid = 0;
    std::string p_rolename;
    std::vector<qz_net::g_war_m_hero> p_heros;
    std::vector<qz_net::g_war_dead> p_herodeads;
    int32_t p_result = 0;
    int32_t p_straight = 0;
    float p_startHpRate = 0.0f;
    float p_halfHpRate = 0.0f;
    float p_endHpRate = 0.0f;
    int64_t m_hpmaxbefore = 0;
    int64_t m_hpmaxbeforefull = 0;
    int64_t m_hpmaxafter = 0;
    int64_t m_hpmaxafterfull = 0;
    int64_t p_damageHalf = 0;
    int64_t p_damageLast = 0;
    int32_t p_straight_max = 0;

    GuildBattleOverviewBattleVo() = default;
    explicit GuildBattleOverviewBattleVo(const qz_net::g_war_battle_m& msg);
    // The member fights again: its head showed `lastLeftRate`, which the new shares continue from.
    void adjustHpRate(float lastLeftRate);
    // The side leaves the round: it lost, or its run reached its cap.
    bool getIsWillRemove() const;

private:
    void caclHpRates();
};

struct GuildBattleOverviewVo {
    int32_t p_room = 0;
    int32_t p_section = 0;
    int32_t p_time = 0;
    GuildBattleOverviewBattleVo p_attack;
    GuildBattleOverviewBattleVo p_defense;

    GuildBattleOverviewVo() = default;
    explicit GuildBattleOverviewVo(const qz_net::g_war_b_overview& msg);
};

using GuildBattleOverviewPtr = std::shared_ptr<const GuildBattleOverviewVo>;

class GuildBattleOverviewData {
public:
    std::vector<GuildBattleOverviewPtr> p_overview;
    int64_t p_winguildId = 0;
    GuildBattleApplyVo p_attackguild;
    GuildBattleApplyVo p_defguild;
    int32_t p_index = 0;
    int32_t p_protoId = 0;
    int32_t m_currentsection = 0;
    int32_t p_type = 0;
    int32_t p_timestamp = 0;

    void initData(const qz_net::guild_war_battle_overview_s2c& msg);
    // The fights of a section, by room.
    std::vector<GuildBattleOverviewPtr> getBattleData(int32_t section) const;
    std::vector<GuildBattleOverviewPtr> getNextBattleData() const { return getBattleData(m_currentsection + 1); }
    std::vector<GuildBattleOverviewPtr> OrganNextBattleData();
    int32_t getCurrentSection() const { return m_currentsection; }
    // How many members of a side (1 attack, 2 defence) leave the round in a section.
    int32_t getRoleDeadBySection(int32_t type, int32_t section) const;
};

class GuildBattleData {
public:
    std::vector<int32_t> p_applied_points;
    int32_t p_war_teamid = 0;
    int32_t p_new_self_report_tag = 0;
    std::vector<GuildMapPointVo> p_mappointDatas;
    GuildBattleOverviewData p_battleoverviewData;
    std::vector<GuildBattlePointStraightVo> p_pointStraightData;

    void initSelfData(const qz_net::guild_war_init_s2c& msg) {
        initSelfData(msg.applied_points, msg.war_teamid, msg.new_self_report_tag);
    }
    void ReinitSelfData(const qz_net::guild_war_update_s2c& msg) {
        initSelfData(msg.applied_points, msg.war_teamid, msg.new_self_report_tag);
    }
    void initSelfData(const std::vector<int32_t>& applied, int32_t teamid, int32_t reportTag);
    void addAppliedPoint(int32_t point) { p_applied_points.push_back(point); }
    void deleteAppliedPoint(int32_t point);
    void updateSelfTeamId(int32_t teamid) { p_war_teamid = teamid; }
    void updateIsNewReport(int32_t tag) { p_new_self_report_tag = tag; }
    bool getIsHaveNewReport() const { return p_new_self_report_tag == 1; }

    void reInitMapData(const std::vector<qz_net::g_war_p_data>& points);
    void initMapData(const qz_net::guild_war_map_s2c& msg) { reInitMapData(msg.point_list); }
    void refreshMapData(const qz_net::guild_war_refresh_map_s2c& msg) { reInitMapData(msg.point_list); }
    const GuildMapPointVo* getMapPointVoByProtoId(int32_t protoId) const;

    void initBattleData(const qz_net::guild_war_battle_overview_s2c& msg) { p_battleoverviewData.initData(msg); }
    std::vector<GuildBattleOverviewPtr> OrganNextBattleData() { return p_battleoverviewData.OrganNextBattleData(); }
    int32_t getRoleDeadBySection(int32_t type, int32_t section) const {
        return p_battleoverviewData.getRoleDeadBySection(type, section);
    }

    void _initStraightData(const std::vector<qz_net::g_war_point_straight>& list);
    void addStraightData(const qz_net::g_war_point_straight& data);
    void updateStraightData(const qz_net::g_war_point_straight& data);
    void deleteStraightData(int32_t protoid);
    int32_t getStraingtBoughtTimes(int32_t protoid) const;
};

// Member orders: by slot index; and the own applications window's order (occupied slots first,
// the higher position, the smaller power, the larger role id).
int32_t ComppareRoleByIndex(const GuildBattleTeamRoleVo& one, const GuildBattleTeamRoleVo& two);
int32_t ComppareRole(const GuildBattleTeamRoleVo& one, const GuildBattleTeamRoleVo& two);
// Sorts by the applications window's order with a strict weak order: equal members keep their
// places, and a member whose position has no row goes after those whose position has one.
void sortRolesForApplications(std::vector<GuildBattleTeamRoleVo>& roles);

} // namespace kt
