/*
 * Holds the client's copy of the league war: cities, reports, city details, sign-up teams,
 * gatherings and invited leagues, filled from server messages. Init functions replace what is
 * held, while the add, delete and refresh functions change it between full loads. Countdowns are
 * kept as the seconds received plus the time of receipt, and the remaining time is worked out on
 * each read. Questions about what the player may do combine this state with the city tables, the
 * player's league and role, and the camp from CampManager.
 */
#include "features/league_war/LeagueWarData.h"

#include "core/Global.h"
#include "core/PlayerIds.h"
#include "core/log/LoggerHelper.h"
#include "core/util/TimeUtils.h"
#include "defs/AttrKeyDefine.h"
#include "defs/CampDefine.h"
#include "defs/LeagueDefine.h"
#include "features/camp/CampManager.h"
#include "features/league/LeagueManager.h"
#include "features/league/LeagueUtil.h"
#include "features/league_war/LeagueWarManager.h"
#include "features/player/MainCharManager.h"
#include "tables/FixedRows.h"
#include "tables/RowLookup.h"
#include "tables/league.h"

#include <algorithm>

namespace kt {

using D = LeagueDefine;

namespace leaguewar {

// The result is null for a city the table lacks, so each caller tests it before reading a field.
const Proto::league_city_protoItem* cityRow(int32_t cityId) {
    const auto* row = Proto::findRow<Proto::league_city_proto>(int64_t{cityId}, "the city is taken as of no type");
    return row;
}

// Goes from the city to its type and from there to the type's row. The city id is passed along
// only for the lookup's message, so that a missing type can be traced back to the city naming it.
const Proto::league_city_type_protoItem* cityTypeRow(int32_t cityId) {
    const auto* city = cityRow(cityId);
    if (!city) {
        return nullptr;
    }
    const auto* type = Proto::findRowF<Proto::league_city_type_proto>(int64_t{city->type}, "(city {})", cityId);
    return type;
}

// An unknown city gives 0 instead of a null row, so callers can compare the result with a
// LeagueWarCityType directly.
int32_t cityType(int32_t cityId) {
    const auto* row = cityRow(cityId);
    return row ? row->type : 0;
}

// The attribute is a variant that may hold the id in 32 or 64 bits, so both are tried; with any
// other content the player's league counts as 0.
int32_t selfLeagueId() {
    const LeagueAttr v = Global::use<LeagueManager>().getSelfAttrData(D::LEAGUE_ATTR_ID);
    if (const auto* n = std::get_if<int32_t>(&v)) {
        return *n;
    }
    if (const auto* n = std::get_if<int64_t>(&v)) {
        return static_cast<int32_t>(*n);
    }
    return 0;
}

int64_t selfRoleId() {
    return PlayerIds::role().value();
}

} // namespace leaguewar

// Cities and reports.

void LeagueWarCityVo::UpdateWarCityVo(const qz_net::l_war_city& msg) {
    p_city = msg.city;
    p_own_leagueid = msg.own_leagueid;
    p_own_leaguename = msg.own_leaguename;
    p_own_league_flag = msg.own_league_flag;
    p_force = msg.force;
}

bool LeagueWarCityVo::getIsSelfForce() const {
    return Global::use<CampManager>().getMySelfForce() == p_force;
}

// The city is handed in by the caller and stored beside the round's timestamp and index, since all
// three are needed to ask for that round later.
LeagueWarReportVo::LeagueWarReportVo(const qz_net::l_war_report& msg, int32_t city)
    : p_city(city), p_timestamp(msg.timestamp), p_index(msg.index), p_attack_leaguename(msg.attack_leaguename),
      p_attack_league_flag(msg.attack_league_flag), p_attack_force(msg.attack_force),
      p_defense_leaguename(msg.defense_leaguename), p_defense_league_flag(msg.defense_league_flag),
      p_defense_force(msg.defense_force), p_attack_result(msg.attack_result) {}

// The war state.

void LeagueWarData::initWarData(const qz_net::league_war_init_s2c& m) {
    _initWarData(m.gathered_citys, m.gatherid, m.gathercity, m.season_day, m.is_season_be_going_to_end,
                 m.self_report_tag);
}

void LeagueWarData::reinitWarData(const qz_net::league_war_reinit_s2c& m) {
    _initWarData(m.gathered_citys, m.gatherid, m.gathercity, m.season_day, m.is_season_be_going_to_end,
                 m.self_report_tag);
}

// Shared by the first load and the reload, whose messages carry the same fields. The list of
// gathered cities is overwritten, so cities added or deleted one by one since the last load give
// way to the server's list.
void LeagueWarData::_initWarData(const std::vector<int32_t>& gathered_citys, int32_t gatherid, int32_t gathercity,
                                 int32_t season_day, int32_t is_season_be_going_to_end, int32_t self_report_tag) {
    p_gathered_citys = gathered_citys;
    p_gatherid = gatherid;
    p_gathercity = gathercity;
    p_season_day = season_day;
    p_is_season_be_going_to_end = is_season_be_going_to_end;
    p_self_report_tag = self_report_tag;
}

// Adding a city twice leaves one entry, which lets deleteGatherCity erase a single match: from 3
// and 5, adding 5 changes nothing, and deleting 5 then leaves 3.
void LeagueWarData::addGatherCity(int32_t cityid) {
    if (!getSelfForceIsGather(cityid)) {
        p_gathered_citys.push_back(cityid);
    }
}

void LeagueWarData::deleteGatherCity(int32_t cityid) {
    auto it = std::find(p_gathered_citys.begin(), p_gathered_citys.end(), cityid);
    if (it != p_gathered_citys.end()) {
        p_gathered_citys.erase(it);
    }
}

bool LeagueWarData::getSelfForceIsGather(int32_t cityid) const {
    return std::find(p_gathered_citys.begin(), p_gathered_citys.end(), cityid) != p_gathered_citys.end();
}

void LeagueWarData::_initWarCitys(const std::vector<qz_net::l_war_city>& citys) {
    // Clearing destroys the old entries, so pointers obtained from getLeagueWarCityVoByCityId must
    // not be kept across a full load.
    p_warcityDatas.clear();
    for (const auto& c : citys) {
        p_warcityDatas.emplace_back(c);
    }
}

// Updates entries in place and neither adds nor removes any. Cities not yet loaded are skipped, so
// _initWarCitys has to run first; pointers to entries stay valid and show the new values.
void LeagueWarData::refreshWarCitys(const qz_net::league_war_refresh_map_s2c& msg) {
    for (const auto& c : msg.citys) {
        auto it = std::find_if(p_warcityDatas.begin(), p_warcityDatas.end(),
                               [&](const LeagueWarCityVo& v) { return v.p_city == c.city; });
        if (it != p_warcityDatas.end()) {
            it->UpdateWarCityVo(c);
        }
    }
}

// The pointer belongs to this object and is null for a city that is not loaded; the camp map's tap
// uses that to decide whether to ask for details.
const LeagueWarCityVo* LeagueWarData::getLeagueWarCityVoByCityId(int32_t cityId) const {
    auto it = std::find_if(p_warcityDatas.begin(), p_warcityDatas.end(),
                           [&](const LeagueWarCityVo& v) { return v.p_city == cityId; });
    return it == p_warcityDatas.end() ? nullptr : &*it;
}

// City details.

void LeagueWarCityDetailsData::initData(const qz_net::league_war_city_details_s2c& g) {
    _initData(g.city, g.state, g.own_leagueid, g.own_leaguename, g.own_league_fightforce, g.protect_cd,
              g.gather_left_sec, g.own_league_flag, g.own_force, g.gatherid, g.gather_start_sec, g.init_roleid);
}

// An update carries the full set of fields and restarts all three countdowns; it is not a
// difference applied to the earlier values.
void LeagueWarCityDetailsData::updateData(const qz_net::league_war_city_details_update_s2c& g) {
    _initData(g.city, g.state, g.own_leagueid, g.own_leaguename, g.own_league_fightforce, g.protect_cd,
              g.gather_left_sec, g.own_league_flag, g.own_force, g.gatherid, g.gather_start_sec, g.init_roleid);
}

void LeagueWarCityDetailsData::_initData(int32_t city, int32_t state, int32_t own_leagueid,
                                         const std::string& own_leaguename, int64_t own_league_fightforce,
                                         int32_t protect_cd, int32_t gather_left_sec, int32_t own_league_flag,
                                         int32_t own_force, int32_t gatherid, int32_t gather_start_sec,
                                         int64_t init_roleid) {
    // One reading of the clock serves all three countdowns, so they count from the same moment.
    // With 90 seconds received at 1000, getLeftTime is given 1000 and 90 on every read, and
    // nothing has to tick the stored value down.
    const int32_t now = TimeUtils::GetTime();
    p_city = city;
    p_state = state;
    p_own_leagueid = own_leagueid;
    p_own_leaguename = own_leaguename;
    p_own_league_fightforce = own_league_fightforce;
    m_protect_cd = protect_cd;
    m_current_protecttime = now;
    m_gather_left_sec = gather_left_sec;
    m_current_gathertime = now;
    p_own_league_flag = own_league_flag;
    p_own_force = own_force;
    p_gatherid = gatherid;
    m_gather_start_sec = gather_start_sec;
    m_current_gather_start_sec = now;
    p_init_roleid = init_roleid;
    // The type and p_own_cityforce come from the table, not the message. p_own_cityforce is the
    // force the table assigns to the city, whereas p_own_force is the one the server sent; both
    // table values are 0 without a row.
    const auto* row = leaguewar::cityRow(city);
    p_citytype = row ? row->type : 0;
    p_own_cityforce = row ? row->own_force : 0;
}

int32_t LeagueWarCityDetailsData::getProtectCd() const {
    return TimeUtils::getLeftTime(m_current_protecttime, m_protect_cd);
}

int32_t LeagueWarCityDetailsData::getGatherLeftTime() const {
    return TimeUtils::getLeftTime(m_current_gathertime, m_gather_left_sec);
}

int32_t LeagueWarCityDetailsData::getGatherStartLeftTime() const {
    return TimeUtils::getLeftTime(m_current_gather_start_sec, m_gather_start_sec);
}

// Replaces the server's state only where the player's camp rules out gathering. A BIG city
// assigned to force 2 and in state UNGATHER reads as CANNOT_GATHER for a player of force 1, but
// keeps UNGATHER for one of force 2. States other than the two free ones pass through unchanged,
// as do cities of other types.
int32_t LeagueWarCityDetailsData::getMyState() const {
    using S = D::LeagueWarCityState;
    const bool free =
        p_state == static_cast<int32_t>(S::UNGATHER) || p_state == static_cast<int32_t>(S::BELONG_OTHERLEAGUE);
    if (free && p_citytype == static_cast<int32_t>(D::LeagueWarCityType::BIG) &&
        p_own_cityforce != Global::use<CampManager>().getMySelfForce()) {
        return static_cast<int32_t>(S::CANNOT_GATHER);
    }
    return p_state;
}

bool LeagueWarCityDetailsData::getIsSelfInit() const {
    return p_init_roleid == leaguewar::selfRoleId();
}

// Signed-up teams and joining.

bool leagueWarCanJoin(int32_t leagueid, int32_t force, int32_t cityId) {
    // The player's own league is accepted first, whatever the force and city type. For another
    // league the force must match and the city must be SMALL or KING: a team of the same force at
    // a BIG city is refused.
    if (leaguewar::selfLeagueId() == leagueid) {
        return true;
    }
    if (Global::use<CampManager>().getMySelfForce() != force) {
        return false;
    }
    // An unknown city has type 0 here and is judged by the same two comparisons.
    const int32_t type = leaguewar::cityType(cityId);
    return type == static_cast<int32_t>(D::LeagueWarCityType::SMALL) ||
           type == static_cast<int32_t>(D::LeagueWarCityType::KING);
}

LeagueWarCitySignUpTeamVo::LeagueWarCitySignUpTeamVo(const qz_net::l_war_team& m, int32_t city)
    : p_city(city), p_gatherid(m.gatherid), p_faction(m.faction), p_leagueid(m.leagueid), p_leaguename(m.leaguename),
      p_league_flag(m.league_flag), p_total_fightforce(m.total_fightforce), p_member_count(m.member_count),
      p_force(m.force), p_invite_leagueids(m.invite_leagueids) {}

// Only at a KING city does the camp matter; teams at other cities show their action to everyone.
// Whether the player may actually join is a separate question, answered by getIsCanJoin.
bool LeagueWarCitySignUpTeamVo::getIsCanShowAction() const {
    if (leaguewar::cityType(p_city) != static_cast<int32_t>(D::LeagueWarCityType::KING)) {
        return true;
    }
    return p_force == Global::use<CampManager>().getMySelfForce();
}

bool LeagueWarCitySignUpTeamVo::getIsCanJoin() const {
    return leagueWarCanJoin(p_leagueid, p_force, p_city);
}

bool LeagueWarCitySignUpTeamVo::getIsSelfLeague() const {
    return leaguewar::selfLeagueId() == p_leagueid;
}

// Gatherings.

void LeagueWarMemberVo::updateData(const qz_net::l_war_t_member& m) {
    p_index = m.index;
    p_role = m.role;
    p_force_position = m.force_position;
    // Marks the slot as filled by a server member, to tell it from one that was only constructed.
    p_ishaverole = true;
}

// Builds the player's own gathering. Only this constructor sets p_isself, the countdown with its
// start time, and the straight and skill recovery counts.
LeagueWarGatherData::LeagueWarGatherData(const qz_net::league_war_self_gather_s2c& m)
    : p_isself(true), p_city(m.city), p_gatherid(m.gatherid), p_leagueid(m.leagueid), p_leaguename(m.leaguename),
      p_force(m.force), m_gather_left_sec(m.gather_left_sec), m_currenttime(TimeUtils::GetTime()),
      p_straights(m.straights), p_straight_times(m.straight_times), p_skill_recovers(m.skill_recovers),
      p_skill_recover_times(m.skill_recover_times), p_init_roleid(m.init_roleid), p_protect_cd(m.protect_cd),
      p_faction(m.faction) {
    for (const auto& member : m.members) {
        p_members.emplace_back(member);
    }
    for (const auto& head : m.king_heads) {
        p_heads.emplace_back(head);
    }
}

// Builds a gathering from the general message, which fills identity, members and king heads only.
// Code that reads the countdown or the bought counts should therefore deal with the player's own
// gathering.
LeagueWarGatherData::LeagueWarGatherData(const qz_net::league_war_gather_s2c& m)
    : p_city(m.city), p_gatherid(m.gatherid), p_leagueid(m.leagueid), p_leaguename(m.leaguename), p_force(m.force) {
    for (const auto& member : m.members) {
        p_members.emplace_back(member);
    }
    for (const auto& head : m.king_heads) {
        p_heads.emplace_back(head);
    }
}

// Replaces the city, the gathering id and the members; league, king heads, bought counts and
// countdown stay as constructed. Clearing the members ends the life of pointers from
// getMemberDataByIndex.
void LeagueWarGatherData::updateSelfGatherData(const qz_net::league_war_self_gather_update_s2c& m) {
    p_city = m.city;
    p_gatherid = m.gatherid;
    p_members.clear();
    for (const auto& member : m.members) {
        p_members.emplace_back(member);
    }
}

// Counts from the moment of construction, since member updates do not touch the start time.
int32_t LeagueWarGatherData::getGatherLeftTime() const {
    return TimeUtils::getLeftTime(m_currenttime, m_gather_left_sec);
}

// Compares the index the server gave the member, not the position in the list: with members of
// index 1 and 4, asking for 4 finds the second entry and asking for 2 gives null.
const LeagueWarMemberVo* LeagueWarGatherData::getMemberDataByIndex(int32_t index) const {
    for (const auto& m : p_members) {
        if (m.p_index == index) {
            return &m;
        }
    }
    return nullptr;
}

// A forced start is offered at SMALL cities only. There the role that opened the gathering always
// has it, and others need the camp's FORCESTART competence.
bool LeagueWarGatherData::getIsCanShowForceStart() const {
    if (leaguewar::cityType(p_city) != static_cast<int32_t>(D::LeagueWarCityType::SMALL)) {
        return false;
    }
    if (p_init_roleid == leaguewar::selfRoleId()) {
        return true;
    }
    return Global::use<CampManager>().getIshaveCompetence(CampDefine::CampOptType::FORCESTART);
}

bool LeagueWarGatherData::getIsHaveBoughtTimes() const {
    if (!p_isself) {
        return false;
    }
    // Straights count as bought only above the constant's default: if that were 3, then 3 would
    // not count and 4 would. For skill recoveries a single one is enough.
    return p_straights >
               LeagueUtil::getLeagueWarConstValue(Proto::fixed_rows::LEAGUEWAR_CONST_VALUE_MAGIC_WIN_DEFAULT) ||
           p_skill_recovers > 0;
}

LeagueWarGatherVo::LeagueWarGatherVo(const qz_net::l_gather_data& d)
    : p_gatherid(d.gatherid), p_cityid(d.city), p_type(d.type), p_attackbase(d.attack),
      p_attack_member_count(d.attack_member_count), p_defencebase(d.defense),
      p_defense_member_count(d.defense_member_count), p_self_faction(d.self_faction),
      m_gather_left_sec(d.gather_left_sec), m_currenttime(TimeUtils::GetTime()) {}

bool LeagueWarGatherVo::getIsSelfGather() const {
    // Compares with the gathering id held in the manager's war data at the time of the call, so
    // the answer can change without this entry changing.
    return p_gatherid == Global::use<LeagueWarManager>().data().p_gatherid;
}

int32_t LeagueWarGatherVo::getGatherLefttime() const {
    return TimeUtils::getLeftTime(m_currenttime, m_gather_left_sec);
}

LeagueWarAttackGatherVo::LeagueWarAttackGatherVo(const qz_net::l_war_gather& d)
    : p_gatherid(d.gatherid), p_cityid(d.city), p_type(d.type), p_attack(d.attack),
      p_attack_member_count(d.attack_member_count), m_gather_left_sec(d.gather_left_sec),
      m_currenttime(TimeUtils::GetTime()) {}

int32_t LeagueWarAttackGatherVo::getGatherLefttime() const {
    return TimeUtils::getLeftTime(m_currenttime, m_gather_left_sec);
}

// Starts from an empty list, so the message's leagues replace the earlier ones and loading it
// again does not double them.
void LeagueWarInvitedData::initData(const qz_net::league_war_king_invited_leagues_s2c& msg) {
    p_leagues.clear();
    for (const auto& l : msg.leagues) {
        onAddInviteLeague(l);
    }
}

void LeagueWarInvitedData::onAddInviteLeague(const qz_net::league_base_data& league) {
    p_leagues.push_back(std::make_shared<LeagueWarLeagueBaseVo>(league));
}

void LeagueWarInvitedData::onDeleteInviteLeague(int32_t leagueid) {
    // The test of the pointer comes before the id is read, so an empty entry is passed over; an id
    // that is not in the list changes nothing.
    auto it =
        std::find_if(p_leagues.begin(), p_leagues.end(), [&](const auto& l) { return l && l->p_leagueid == leagueid; });
    if (it != p_leagues.end()) {
        p_leagues.erase(it);
    }
}

// Pads a copy with blank entries up to the invitation limit, giving the caller one entry per slot.
// With a limit of 5 and 2 leagues invited, 3 blanks follow; a list already at or over the limit is
// returned uncut. The blanks never enter p_leagues, but the real entries are shared with it, so a
// change to one shows in both.
std::vector<std::shared_ptr<LeagueWarLeagueBaseVo>> LeagueWarInvitedData::getInviteData() const {
    std::vector<std::shared_ptr<LeagueWarLeagueBaseVo>> out = p_leagues;
    const int32_t limit = LeagueUtil::getLeagueWarConstValue(Proto::fixed_rows::LEAGUEWAR_CONST_VALUE_MAX_INVITE);
    for (int64_t n = static_cast<int64_t>(out.size()); n < limit; ++n) {
        out.push_back(std::make_shared<LeagueWarLeagueBaseVo>());
    }
    return out;
}

} // namespace kt
