/*
 * Copies the server's guild war messages into the client's own objects and answers questions from
 * them. Countdowns are kept as seconds left plus the local time of arrival, and both go to
 * TimeUtils when the remaining time is asked for. A round is loaded by
 * GuildBattleOverviewData::initData and then stepped through by section, each OrganNextBattleData
 * call moving on by one. Hit-point shares are derived when a fight's side is built and can be
 * rescaled if the member fights again. The small lists are searched from the front by id or slot.
 */
#include "features/guild_war/GuildBattleData.h"

#include "core/util/TimeUtils.h"
#include "defs/GuildBattleDefine.h"
#include "features/league/LeagueUtil.h"
#include "tables/RowLookup.h"
#include "tables/guild_boss_war.h"
#include "tables/guild_core.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <tuple>

namespace kt {

namespace {

using Result = GuildBattleDefine::GUILD_RESULT_TYPE;

// A share of a side's hit points; a side without full hit points has none left to show.
float share(int64_t part, int64_t full) {
    // Dividing by zero here would give infinity or NaN and spread into the rates built from it.
    // Both operands are made float before the division, so 30 of 120 gives 0.25 and not an integer
    // 0.
    if (full == 0) {
        return 0.0f;
    }
    return static_cast<float>(part) / static_cast<float>(full);
}

// Casting NaN, infinity or a float beyond the int64 range is undefined behaviour, so non-finite
// input becomes 0 and the rest is clamped first. INT64_MAX would not do as the limit: as a float
// it rounds up to 2^63, one past the range.
int64_t truncToInt64(float v) {
    if (!std::isfinite(v)) {
        return 0;
    }
    constexpr float LIMIT = 9.2233715e18f; // just below 2^63
    return static_cast<int64_t>(std::clamp(v, -LIMIT, LIMIT));
}

// Erases at most one member per listed id, the first that matches, and keeps the order of the
// others. Ids that are not in the list are skipped.
void removeByRoleIds(std::vector<GuildBattleTeamRoleVo>& roles, const std::vector<int64_t>& ids) {
    for (int64_t id : ids) {
        auto it = std::find_if(roles.begin(), roles.end(), [id](const auto& r) { return r.p_role.roleid == id; });
        if (it != roles.end()) {
            roles.erase(it);
        }
    }
}

} // namespace

void GuildBattleApplyVo::initData(const qz_net::g_war_g_base& msg) {
    p_guildId = msg.guildid;
    p_guildname = msg.guildname;
    p_level = msg.level;
    p_fightforce = msg.fightforce;
    p_badge = msg.badge;
    p_ext_data = msg.ext_data;
}

void GuildMapPointVo::initData(const qz_net::g_war_p_data& msg) {
    p_protoid = msg.protoid;
    p_own_guildid = msg.own_guildid;
    p_own_guildname = msg.own_guildname;
    p_own_guild_badge = msg.own_guild_badge;
    p_is_in_battle = msg.is_in_battle;
}

void GuildDetailPointVo::initData(const qz_net::guild_war_point_details_s2c& msg) {
    p_protoid = msg.protoid;
    p_state = msg.state;
    p_own_guildid = msg.own_guildid;
    p_own_guildname = msg.own_guildname;
    p_own_guildlevel = msg.own_guildlevel;
    p_own_guild_fightforce = msg.own_guild_fightforce;
    // Seconds left mean nothing without the moment they were counted from, so m_currenttime has to
    // be stamped whenever these values are replaced. Both countdowns share the one stamp.
    m_apply_left_sec = msg.apply_left_sec;
    m_war_left_sec = msg.war_left_sec;
    m_currenttime = TimeUtils::GetTime();
}

int32_t GuildDetailPointVo::getApplyLeftTime() const {
    return TimeUtils::getLeftTime(m_currenttime, m_apply_left_sec);
}

int32_t GuildDetailPointVo::getWarLeftTime() const {
    return TimeUtils::getLeftTime(m_currenttime, m_war_left_sec);
}

void GuildBattleTeamRoleVo::updateData(const qz_net::g_war_t_member& msg) {
    p_role = msg.role;
    p_fightforce = msg.fightforce;
    p_position = msg.position;
    p_team_index = msg.team_index;
    // A default-built object counts as an empty slot until a message reaches this line.
    p_ishaverole = true;
}

void GuildBattleTeamVo::initApplyLeftTime(int32_t lefttime) {
    m_apply_left_sec = lefttime;
    m_currenttime = TimeUtils::GetTime();
}

void GuildBattleTeamVo::initMembers(const std::vector<qz_net::g_war_t_member>& members) {
    p_roledatas.clear();
    for (const auto& m : members) {
        GuildBattleTeamRoleVo role;
        role.initData(m);
        p_roledatas.push_back(std::move(role));
    }
}

// The match is by slot and not by role id, so a different member sent for the same slot overwrites
// the one there. A slot that p_roledatas does not hold is ignored, not added.
void GuildBattleTeamVo::updateOneMember(const qz_net::g_war_t_member& member) {
    if (GuildBattleTeamRoleVo* role = getRoleDataByIndex(member.team_index)) {
        role->updateData(member);
    }
}

// Reorders p_roledatas itself and returns a reference to it, not a copy. A pointer taken earlier
// from getRoleDataByIndex then points at whichever member landed in that place.
std::vector<GuildBattleTeamRoleVo>& GuildBattleTeamVo::getOrderRoleDatas() {
    std::stable_sort(p_roledatas.begin(), p_roledatas.end(),
                     [](const auto& a, const auto& b) { return ComppareRoleByIndex(a, b) < 0; });
    return p_roledatas;
}

// The result points into the vector and is null when no member has the slot. It must not be kept
// across initMembers, which clears the list.
GuildBattleTeamRoleVo* GuildBattleTeamVo::getRoleDataByIndex(int32_t index) {
    auto it = std::find_if(p_roledatas.begin(), p_roledatas.end(),
                           [index](const auto& r) { return r.p_team_index == index; });
    return it == p_roledatas.end() ? nullptr : &*it;
}

int32_t GuildBattleTeamVo::getApplyLeftTime() const {
    return TimeUtils::getLeftTime(m_currenttime, m_apply_left_sec);
}

void GuildBattleToBeginData::initData(const qz_net::guild_war_about_to_begin_s2c& msg) {
    p_isBattleing = false;
    p_protoid = msg.protoid;
    p_next_index = msg.next_index;
    p_attack_guild.initData(msg.attack_guild);
    p_defense_guild.initData(msg.defense_guild);
    m_war_left_sec = msg.war_left_sec;
    m_curenttime = TimeUtils::GetTime();
    // The same object may be filled more than once, and emplace_back only appends, so the old
    // members have to go first.
    p_attackroledatas.clear();
    p_defensekroledatas.clear();
    for (const auto& m : msg.attack) {
        p_attackroledatas.emplace_back().initData(m);
    }
    for (const auto& m : msg.defense) {
        p_defensekroledatas.emplace_back().initData(m);
    }
    p_type = static_cast<int32_t>(GroupBattleDefine::GroupBattleType::GuildBattle);
}

// Fills the same fields as initData, but for a round whose fights are known: there is no wait
// left, so the countdown is zero. The type comes from the message, whereas initData fixes it to
// GuildBattle.
void GuildBattleToBeginData::initBattleData(const qz_net::guild_war_battle_overview_s2c& msg) {
    p_isBattleing = true;
    p_protoid = msg.protoid;
    p_next_index = msg.index;
    p_attack_guild.initData(msg.attack_guild);
    p_defense_guild.initData(msg.defense_guild);
    m_war_left_sec = 0;
    m_curenttime = TimeUtils::GetTime();
    p_attackroledatas.clear();
    p_defensekroledatas.clear();
    for (const auto& m : msg.attack_members) {
        p_attackroledatas.emplace_back().initData(m);
    }
    for (const auto& m : msg.defense_members) {
        p_defensekroledatas.emplace_back().initData(m);
    }
    p_type = msg.type;
}

int32_t GuildBattleToBeginData::getLeftTime() const {
    return TimeUtils::getLeftTime(m_curenttime, m_war_left_sec);
}

void GuildBattleToBeginData::removeAttackRole(const std::vector<int64_t>& roleIds) {
    removeByRoleIds(p_attackroledatas, roleIds);
}

void GuildBattleToBeginData::removeDefRole(const std::vector<int64_t>& roleIds) {
    removeByRoleIds(p_defensekroledatas, roleIds);
}

// p_protoid is looked up as a city in a league war and as a war point otherwise, so p_type must be
// right before this is called. The second path goes from the point's row to the row of its type,
// and if either is absent the 0 means unknown, not a limit.
int32_t GuildBattleToBeginData::getMaxMemberNum() const {
    if (p_type == static_cast<int32_t>(GroupBattleDefine::GroupBattleType::LeagueWar)) {
        return LeagueUtil::getLeagueWarCityMaxMemberByCity(p_protoid);
    }
    const auto* point = Proto::findRow<Proto::guild_war_point_proto>(p_protoid, "no member cap is known");
    const auto* type = point ? Proto::findRowF<Proto::guild_war_point_type_proto>(
                                   point->type, "point {}: no member cap is known", p_protoid)
                             : nullptr;
    if (!type) {
        return 0;
    }
    return type->max_limit;
}

GuildBattleOverviewBattleVo::GuildBattleOverviewBattleVo(const qz_net::g_war_battle_m& msg)
    : p_roleid(msg.roleid), p_rolename(msg.rolename), p_heros(msg.heros), p_herodeads(msg.dead_list),
      p_result(msg.result), p_straight(msg.straight), m_hpmaxbefore(msg.hpmax_before),
      m_hpmaxbeforefull(msg.hpmax_full_before), m_hpmaxafter(msg.hpmax_after), m_hpmaxafterfull(msg.hpmax_full_after),
      p_straight_max(msg.straight_max) {
    // Needs the hit-point fields set by the initialisers above. The damage is the share lost,
    // times the full value before the fight, split in two: 750 of 1000 falling to 250 of 1000
    // gives shares 0.75 and 0.25, so each half is 1000 * 0.5 * 0.5 = 250. Truncation can drop a
    // fraction from each half.
    caclHpRates();
    const float start = p_startHpRate;
    const float end = p_endHpRate;
    const float damage = static_cast<float>(m_hpmaxbeforefull) * (start - end) * 0.5f;
    p_damageHalf = truncToInt64(damage);
    p_damageLast = p_damageHalf;
}

void GuildBattleOverviewBattleVo::caclHpRates() {
    p_startHpRate = share(m_hpmaxbefore, m_hpmaxbeforefull);
    p_endHpRate = share(m_hpmaxafter, m_hpmaxafterfull);
    // The midpoint of the other two shares: 0.75 and 0.25 give 0.5.
    p_halfHpRate = p_endHpRate + (p_startHpRate - p_endHpRate) * 0.5f;
}

void GuildBattleOverviewBattleVo::adjustHpRate(float lastLeftRate) {
    // Starting again from the stored hit points keeps repeated calls from piling one factor on
    // another.
    caclHpRates();
    if (lastLeftRate == 1.0f) {
        return;
    }
    // A side that started with nothing keeps its own shares: there is nothing to scale.
    if (p_startHpRate == 0.0f) {
        // A zero start share cannot be a divisor, so only the start is replaced; the half and end
        // shares stay as just computed.
        p_startHpRate = lastLeftRate;
        return;
    }
    // The factor must be taken before the start share is overwritten. With shares 0.8, 0.6 and 0.4
    // and a last rate of 0.4, k is 0.5 and they become 0.4, 0.3 and 0.2. The damage figures set in
    // the constructor are not rescaled.
    const float k = lastLeftRate / p_startHpRate;
    p_startHpRate = lastLeftRate;
    p_halfHpRate = k * p_halfHpRate;
    p_endHpRate = k * p_endHpRate;
}

// A winner leaves too once its run equals the cap: with a cap of 3 it stays at 2 and goes at 3.
bool GuildBattleOverviewBattleVo::getIsWillRemove() const {
    return p_result == static_cast<int32_t>(Result::LOSE) || p_straight == p_straight_max;
}

GuildBattleOverviewVo::GuildBattleOverviewVo(const qz_net::g_war_b_overview& msg)
    : p_room(msg.room), p_section(msg.section), p_time(msg.battle_time), p_attack(msg.attack), p_defense(msg.defense) {}

void GuildBattleOverviewData::initData(const qz_net::guild_war_battle_overview_s2c& msg) {
    p_overview.clear();
    // Back to the state before the first section, so the next OrganNextBattleData call returns
    // section 1 of the new round.
    m_currentsection = 0;
    p_winguildId = msg.win_guildid;
    p_attackguild.initData(msg.attack_guild);
    p_defguild.initData(msg.defense_guild);
    p_index = msg.index;
    p_protoId = msg.protoid;
    for (const auto& r : msg.list) {
        // Fights are shared and const: a list handed out earlier outlives the clear above, and
        // adjustHpRate can only be used on a copy.
        p_overview.push_back(std::make_shared<const GuildBattleOverviewVo>(r));
    }
    p_type = msg.type;
    p_timestamp = msg.timestamp;
}

std::vector<GuildBattleOverviewPtr> GuildBattleOverviewData::getBattleData(int32_t section) const {
    std::vector<GuildBattleOverviewPtr> out;
    for (const auto& fight : p_overview) {
        if (fight->p_section == section) {
            out.push_back(fight);
        }
    }
    std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a->p_room < b->p_room; });
    return out;
}

// Advances first and fetches after, so the section returned is the one getCurrentSection then
// reports. Past the last section the list is empty while the counter still moves; the check only
// stops it from overflowing.
std::vector<GuildBattleOverviewPtr> GuildBattleOverviewData::OrganNextBattleData() {
    if (m_currentsection < std::numeric_limits<int32_t>::max()) {
        ++m_currentsection;
    }
    return getBattleData(m_currentsection);
}

// Counts by getIsWillRemove, so winners at their cap are included along with the losers. A type
// that is neither attack nor defence gives 0.
int32_t GuildBattleOverviewData::getRoleDeadBySection(int32_t type, int32_t section) const {
    using Side = GuildBattleDefine::GUILD_AKT_DEF_TYPE;
    const bool attack = type == static_cast<int32_t>(Side::ATTACK);
    if (!attack && type != static_cast<int32_t>(Side::DEF)) {
        return 0;
    }
    int32_t count = 0;
    for (const auto& fight : p_overview) {
        if (fight->p_section != section) {
            continue;
        }
        const GuildBattleOverviewBattleVo& side = attack ? fight->p_attack : fight->p_defense;
        if (side.getIsWillRemove()) {
            ++count;
        }
    }
    return count;
}

// Serves both the first message and later updates, so the applied points are replaced as a whole
// and not merged.
void GuildBattleData::initSelfData(const std::vector<int32_t>& applied, int32_t teamid, int32_t reportTag) {
    p_applied_points = applied;
    p_war_teamid = teamid;
    p_new_self_report_tag = reportTag;
}

void GuildBattleData::deleteAppliedPoint(int32_t point) {
    auto it = std::find(p_applied_points.begin(), p_applied_points.end(), point);
    if (it != p_applied_points.end()) {
        p_applied_points.erase(it);
    }
}

void GuildBattleData::reInitMapData(const std::vector<qz_net::g_war_p_data>& points) {
    // Pointers obtained from getMapPointVoByProtoId dangle after this, so look the point up again
    // after each map message.
    p_mappointDatas.clear();
    for (const auto& p : points) {
        p_mappointDatas.emplace_back().initData(p);
    }
}

const GuildMapPointVo* GuildBattleData::getMapPointVoByProtoId(int32_t protoId) const {
    auto it = std::find_if(p_mappointDatas.begin(), p_mappointDatas.end(),
                           [protoId](const auto& p) { return p.p_protoid == protoId; });
    return it == p_mappointDatas.end() ? nullptr : &*it;
}

void GuildBattleData::_initStraightData(const std::vector<qz_net::g_war_point_straight>& list) {
    p_pointStraightData.clear();
    for (const auto& s : list) {
        addStraightData(s);
    }
}

void GuildBattleData::addStraightData(const qz_net::g_war_point_straight& data) {
    p_pointStraightData.push_back({data.protoid, data.bought_times});
}

// Changes an existing entry only; a point without one has to go through addStraightData. The
// lookup in getStraingtBoughtTimes reads such a point as 0 bought times.
void GuildBattleData::updateStraightData(const qz_net::g_war_point_straight& data) {
    auto it = std::find_if(p_pointStraightData.begin(), p_pointStraightData.end(),
                           [&](const auto& s) { return s.p_protoid == data.protoid; });
    if (it != p_pointStraightData.end()) {
        it->updateBoughtTimes(data.bought_times);
    }
}

void GuildBattleData::deleteStraightData(int32_t protoid) {
    auto it = std::find_if(p_pointStraightData.begin(), p_pointStraightData.end(),
                           [&](const auto& s) { return s.p_protoid == protoid; });
    if (it != p_pointStraightData.end()) {
        p_pointStraightData.erase(it);
    }
}

int32_t GuildBattleData::getStraingtBoughtTimes(int32_t protoid) const {
    auto it = std::find_if(p_pointStraightData.begin(), p_pointStraightData.end(),
                           [&](const auto& s) { return s.p_protoid == protoid; });
    return it == p_pointStraightData.end() ? 0 : it->p_bought_times;
}

// Compares instead of subtracting, so indexes far apart cannot overflow the result.
int32_t ComppareRoleByIndex(const GuildBattleTeamRoleVo& one, const GuildBattleTeamRoleVo& two) {
    if (one.p_team_index > two.p_team_index) {
        return 1;
    }
    return one.p_team_index < two.p_team_index ? -1 : 0;
}

// A negative result puts the first member ahead. The tests run from the strongest criterion to the
// weakest, and two empty slots are equal.
int32_t ComppareRole(const GuildBattleTeamRoleVo& one, const GuildBattleTeamRoleVo& two) {
    if (&one == &two) {
        return 0;
    }
    if (one.p_ishaverole != two.p_ishaverole) {
        return one.p_ishaverole ? -1 : 1;
    }
    if (!one.p_ishaverole) {
        return 0;
    }
    const auto* a = Proto::findRow<Proto::guild_pos_proto>(one.p_position, Proto::mayLack);
    const auto* b = Proto::findRow<Proto::guild_pos_proto>(two.p_position, Proto::mayLack);
    // A member without a position row ties with everyone it reaches here, even with two members
    // that differ from each other. Such ties are not transitive, which a standard sort requires,
    // so sortRolesForApplications builds its own keys.
    if (!a || !b) {
        return 0;
    }
    if (a->order != b->order) {
        return a->order > b->order ? -1 : 1;
    }
    if (one.p_fightforce != two.p_fightforce) {
        return one.p_fightforce < two.p_fightforce ? -1 : 1;
    }
    if (one.p_role.roleid != two.p_role.roleid) {
        return one.p_role.roleid > two.p_role.roleid ? -1 : 1;
    }
    return 1;
}

void sortRolesForApplications(std::vector<GuildBattleTeamRoleVo>& roles) {
    // One key per member, so that the order is a strict weak one whatever the rows say.
    auto key = [](const GuildBattleTeamRoleVo& r) {
        const auto* row =
            r.p_ishaverole ? Proto::findRow<Proto::guild_pos_proto>(r.p_position, Proto::mayLack) : nullptr;
        const bool ranked = row != nullptr;
        // Tuples compare field by field and false sorts before true, so occupied slots and known
        // positions lead. Negating the order puts higher ones first, widened beforehand so that
        // the negation cannot overflow. The complement reverses role ids: 9 becomes -10 and 5
        // becomes -6, so 9 comes first. Empty slots get zeros and keep their places.
        return std::make_tuple(!r.p_ishaverole, !ranked, ranked ? -int64_t{row->order} : 0,
                               r.p_ishaverole ? r.p_fightforce : 0, r.p_ishaverole ? ~r.p_role.roleid : 0);
    };
    // The call inside decltype is never evaluated, so an empty list is harmless here, ahead of the
    // check.
    std::vector<std::pair<decltype(key(roles.front())), size_t>> keyed;
    if (roles.empty()) {
        return;
    }
    keyed.reserve(roles.size());
    for (size_t i = 0; i < roles.size(); ++i) {
        keyed.emplace_back(key(roles[i]), i);
    }
    // Only the key is compared, not the index stored beside it; stability keeps equal members in
    // their old order.
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<GuildBattleTeamRoleVo> sorted;
    sorted.reserve(roles.size());
    for (const auto& k : keyed) {
        // Each index occurs once in keyed, so no member is moved from twice.
        sorted.push_back(std::move(roles[k.second]));
    }
    roles = std::move(sorted);
}

} // namespace kt
