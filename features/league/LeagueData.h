#pragma once
// The player's own league as the server keeps it current (filled at login, changed by attribute
// updates), the league value objects the windows build from the replies, and the rule of what a
// league position may do.
#include "defs/LeagueDefine.h"
#include "protocol/kvobject.h"
#include "protocol/league_admin.h"
#include "protocol/league_membership.h"
#include "protocol/league_state.h"
#include "protocol/records.h"

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace kt {

// A league attribute as `getSelfAttrData` answers it: none for a key outside the table.
using LeagueAttr = std::variant<std::monostate, int32_t, int64_t, std::string>;

class LeagueData {
public:
    void initData(const qz_net::league_init_s2c& msg);
    void reinitData(const qz_net::league_reinit_s2c& msg);
    void updateData(const std::vector<qz_net::kvobject>& keyvalues);
    // False (and nothing stored) for a key outside the league's attributes or a value of another
    // type than its key's range.
    bool updateSelfAttrData(uint32_t key, const qz_net::KvValue& value);
    LeagueAttr getSelfAttrData(int32_t key) const;

    void addInviteLeagueId(int32_t leagueId) { p_be_invited_leagueids.push_back(leagueId); }
    void deleteInviteLeagueId(int32_t leagueId);
    void clearInviteLeagueId() { p_be_invited_leagueids.clear(); }
    bool getIsInviteLeagueId(int32_t leagueId) const;
    bool getIsUnJoinLeagueCheck() const { return p_isCheckLeague; }
    void setIsUnJoinLeagueCheck(bool checkleague) { p_isCheckLeague = checkleague; }
    void updateBeAppliedCount(int32_t count) { p_be_applied_count = count; }
    bool getIsHaveBeAppliedCount() const { return p_be_applied_count > 0; }

    int32_t p_leagueid = 0;
    std::string p_leaguename;
    int64_t p_leaderid = 0;
    std::string p_leadername;
    int32_t p_leader_title = 0;
    int32_t p_position = 0;
    int32_t p_flag = 0;
    int32_t p_member_count = 0;
    std::string p_notice;
    int32_t p_language = 0;
    int64_t p_total_fightforce = 0;
    int32_t p_league_rank_index = 0;
    std::vector<int32_t> p_be_invited_leagueids;
    bool p_isCheckLeague = false;
    int32_t p_be_applied_count = 0;

private:
    template <class M> void _initData(const M& msg);
};

// The rule of league positions (rows of league_pos_proto): whether a position's row lists the
// operation, and whether a holder of `own` may apply it to a holder of `target` (position 1 on
// anyone, else a strictly smaller order). A position without a row holds no rights.
struct LeagueRights {
    using Opt = LeagueDefine::LeagueOptType;
    static bool positionHas(int32_t position, Opt type);
    static bool positionOver(int32_t own, int32_t target, Opt type);
    static std::vector<int32_t> positionsWith(Opt type);
    // The order of a position's row; none (logged) without a row.
    static std::optional<int32_t> orderOf(int32_t position);
};

struct LeagueWarLeagueBaseVo {
    LeagueWarLeagueBaseVo() = default;
    explicit LeagueWarLeagueBaseVo(const qz_net::league_base_data& d)
        : p_ishavedata(true), p_leagueid(d.id), p_name(d.name), p_flag(d.flag), p_force(d.force) {}
    bool p_ishavedata = false;
    int32_t p_leagueid = 0;
    std::string p_name;
    int32_t p_flag = 0;
    int32_t p_force = 0;
};

struct LeagueInfoVo {
    void initData(const qz_net::league_league_info_s2c& msg);
    LeagueWarLeagueBaseVo p_league;
    qz_net::display_role p_leader;
    int32_t p_member_count = 0;
    std::string p_notice;
    int32_t p_language = 0;
    int64_t p_total_fightforce = 0;
    int32_t p_league_rank_index = 0;
};

struct LeagueMemberInfoVo {
    explicit LeagueMemberInfoVo(const qz_net::league_member_info& m)
        : p_roleid(m.roleid), p_role(m.role), p_fightforce(m.fightforce), p_position(m.position), p_medal(m.medal),
          p_offline_time(m.offline_time), p_battle_times(m.battle_times) {}
    bool getIsOnline() const { return p_offline_time == 0; }
    int64_t p_roleid = 0;
    qz_net::display_role p_role;
    int64_t p_fightforce = 0;
    int32_t p_position = 0;
    int32_t p_medal = 0;
    int32_t p_offline_time = 0;
    int32_t p_battle_times = 0;
};

struct LeagueApplyInfoVo {
    explicit LeagueApplyInfoVo(const qz_net::league_apply_data& a)
        : p_roleid(a.roleid), p_roleInfo(a.role), p_fightforce(a.fightforce), p_apply_time(a.apply_time) {}
    int64_t p_roleid = 0;
    qz_net::display_role p_roleInfo;
    int64_t p_fightforce = 0;
    int32_t p_apply_time = 0;
};

struct LeagueApplyListData {
    void initData(const qz_net::league_apply_list_s2c& msg);
    void onDeleteApplyData(int64_t roleid);
    std::vector<LeagueApplyInfoVo> p_be_apply_list;
    LeagueWarLeagueBaseVo p_king_invite_league;
    int32_t p_gatherid = 0;
    int32_t p_gathercity = 0;
};

struct LeaguebinfoVo {
    LeaguebinfoVo(const qz_net::league_binfo& b, int32_t rankindex)
        : p_rankindex(rankindex), p_leagueid(b.leagueid), p_leaguename(b.leaguename), p_flag(b.flag),
          p_leaderid(b.leaderid), p_leadername(b.leadername), p_leader_title(b.leader_title),
          p_member_count(b.member_count), p_total_fightforce(b.total_fightforce), p_notice(b.notice), p_force(b.force),
          p_language(b.language) {}
    int32_t p_rankindex = 0;
    int32_t p_leagueid = 0;
    std::string p_leaguename;
    int32_t p_flag = 0;
    int64_t p_leaderid = 0;
    std::string p_leadername;
    int32_t p_leader_title = 0;
    int32_t p_member_count = 0;
    int64_t p_total_fightforce = 0;
    std::string p_notice;
    int32_t p_force = 0;
    int32_t p_language = 0;
};

struct LeagueLeftPositionVo {
    explicit LeagueLeftPositionVo(const qz_net::league_pos_left& p)
        : p_position(p.position), p_left_count(p.left_count) {}
    int32_t p_position = 0;
    int32_t p_left_count = 0;
};

struct LeagueLogVo {
    explicit LeagueLogVo(const qz_net::league_log& l);
    // The log's time moved on by the real time since it arrived, in whole seconds.
    int32_t getCurrentTimeStamp() const;
    int32_t getMonth() const;
    int32_t getDay() const;
    int32_t p_type = 0;
    int32_t p_subtype = 0;
    int32_t p_timestamp = 0;
    double m_receivetime = 0;
    std::vector<std::string> p_args;
};

struct LeagueLogDayInfoVo {
    int32_t p_month = 0;
    int32_t p_day = 0;
    std::vector<LeagueLogVo> p_loginfos;
};

} // namespace kt
