/*
 * Stores the player's league as the server reports it, answers single attributes by key, and turns
 * league replies into the objects the windows use. A full message overwrites the stored fields
 * through _initData; later changes come as key and value pairs through updateData, which passes
 * each to updateSelfAttrData. Questions about rights go to the position table and do not read the
 * stored league. Log entries also remember when they arrived, so their time can be moved on at
 * each reading.
 */
#include "features/league/LeagueData.h"

#include "core/log/LoggerHelper.h"
#include "core/util/TimeUtils.h"
#include "engine/Time.h"
#include "tables/PositionRights.h"
#include "tables/league.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>

namespace kt {

namespace {
using D = LeagueDefine;
} // namespace

// A template because the first and the repeated message are different types with the same field
// names. The invitation list is replaced, not added to, while p_isCheckLeague is not set here and
// so keeps its value through a reinit.
template <class M> void LeagueData::_initData(const M& msg) {
    p_leagueid = msg.leagueid;
    p_leaguename = msg.leaguename;
    p_leaderid = msg.leaderid;
    p_leadername = msg.leadername;
    p_leader_title = msg.leader_title;
    p_position = msg.position;
    p_flag = msg.flag;
    p_member_count = msg.member_count;
    p_notice = msg.notice;
    p_language = msg.language;
    p_total_fightforce = msg.total_fightforce;
    p_league_rank_index = msg.league_rank_index;
    p_be_invited_leagueids = msg.be_invited_leagueids;
    p_be_applied_count = msg.be_applied_count;
}

void LeagueData::initData(const qz_net::league_init_s2c& msg) {
    _initData(msg);
}

void LeagueData::reinitData(const qz_net::league_reinit_s2c& msg) {
    _initData(msg);
}

// Pairs are applied in order, so the last accepted value for a repeated key stands. A refused pair
// does not stop those after it.
void LeagueData::updateData(const std::vector<qz_net::kvobject>& keyvalues) {
    for (const auto& kv : keyvalues) {
        updateSelfAttrData(kv.key, kv.value);
    }
}

bool LeagueData::updateSelfAttrData(uint32_t key, const qz_net::KvValue& value) {
    const auto* i32 = value.get_if<int32_t>();
    const auto* i64 = value.get_if<int64_t>();
    const auto* str = value.get_if<std::string>();
    // The type must match exactly: a member count sent as an int64 is refused even when the number
    // would fit, and the field keeps its old value.
    auto set32 = [&](int32_t& field) {
        if (!i32) {
            return false;
        }
        field = *i32;
        return true;
    };
    bool stored = false;
    // A key above INT32_MAX turns negative here, while the log lines below print the key as it
    // came.
    const int32_t k = static_cast<int32_t>(key);
    switch (k) {
    case D::LEAGUE_ATTR_ID:
        stored = set32(p_leagueid);
        break;
    case D::LEAGUE_ATTR_LEADERTITLE:
        stored = set32(p_leader_title);
        break;
    case D::LEAGUE_ATTR_POSITION:
        stored = set32(p_position);
        break;
    case D::LEAGUE_ATTR_FLAG:
        stored = set32(p_flag);
        break;
    case D::LEAGUE_ATTR_MEMBERCOUNT:
        stored = set32(p_member_count);
        break;
    case D::LEAGUE_ATTR_LANGUAGE:
        stored = set32(p_language);
        break;
    case D::LEAGUE_ATTR_RANKINDEX:
        stored = set32(p_league_rank_index);
        break;
    case D::LEAGUE_ATTR_LEADERID:
        if (i64) {
            p_leaderid = *i64;
            stored = true;
        }
        break;
    case D::LEAGUE_ATTR_TOTALFIGHTFORCE:
        if (i64) {
            p_total_fightforce = *i64;
            stored = true;
        }
        break;
    case D::LEAGUE_ATTR_LEAGUENAME:
    case D::LEAGUE_ATTR_LEADERNAME:
    case D::LEAGUE_ATTR_NOTICE:
        if (str) {
            // The last arm takes whatever the first two do not name. A further text key added to
            // these labels needs its own arm here, or it would overwrite the notice.
            std::string& field = k == D::LEAGUE_ATTR_LEAGUENAME   ? p_leaguename
                                 : k == D::LEAGUE_ATTR_LEADERNAME ? p_leadername
                                                                  : p_notice;
            field = *str;
            stored = true;
        }
        break;
    default:
        LoggerHelper::WarningF("league: attribute {} is not a league attribute; it is skipped", key);
        // Returns at once so that an unknown key is not also logged as a type mismatch.
        return false;
    }
    if (!stored) {
        LoggerHelper::ErrorF("league: attribute {} came with a value of another type; it is skipped", key);
    }
    return stored;
}

// The alternative in the answer follows the field's type, so a caller must test for it, as
// LeagueChangeFlagWnd::fill does for the flag. A new attribute needs a case both here and in
// updateSelfAttrData.
LeagueAttr LeagueData::getSelfAttrData(int32_t key) const {
    switch (key) {
    case D::LEAGUE_ATTR_ID:
        return p_leagueid;
    case D::LEAGUE_ATTR_LEADERTITLE:
        return p_leader_title;
    case D::LEAGUE_ATTR_POSITION:
        return p_position;
    case D::LEAGUE_ATTR_FLAG:
        return p_flag;
    case D::LEAGUE_ATTR_MEMBERCOUNT:
        return p_member_count;
    case D::LEAGUE_ATTR_LANGUAGE:
        return p_language;
    case D::LEAGUE_ATTR_RANKINDEX:
        return p_league_rank_index;
    case D::LEAGUE_ATTR_LEADERID:
        return p_leaderid;
    case D::LEAGUE_ATTR_TOTALFIGHTFORCE:
        return p_total_fightforce;
    case D::LEAGUE_ATTR_LEAGUENAME:
        return p_leaguename;
    case D::LEAGUE_ATTR_LEADERNAME:
        return p_leadername;
    case D::LEAGUE_ATTR_NOTICE:
        return p_notice;
    default:
        return std::monostate{};
    }
}

// Only the first match goes, so one call undoes one addInviteLeagueId: deleting 4 from {4, 7, 4}
// leaves {7, 4}. An id that is not in the list changes nothing.
void LeagueData::deleteInviteLeagueId(int32_t leagueId) {
    auto it = std::find(p_be_invited_leagueids.begin(), p_be_invited_leagueids.end(), leagueId);
    if (it != p_be_invited_leagueids.end()) {
        p_be_invited_leagueids.erase(it);
    }
}

bool LeagueData::getIsInviteLeagueId(int32_t leagueId) const {
    return std::find(p_be_invited_leagueids.begin(), p_be_invited_leagueids.end(), leagueId) !=
           p_be_invited_leagueids.end();
}

// Rights.

namespace {
using Positions = Proto::PositionRights<Proto::league_pos_proto, Proto::league_pos_protoItem,
                                        &Proto::league_pos_protoItem::authority>;
} // namespace

bool LeagueRights::positionHas(int32_t position, Opt type) {
    return Positions::has(position, static_cast<int32_t>(type));
}

bool LeagueRights::positionOver(int32_t own, int32_t target, Opt type) {
    // PositionRights is told here which position is the league's chief, as the alias above names
    // only the table, its row type and the authority field.
    return Positions::over(own, target, static_cast<int32_t>(type), static_cast<int32_t>(D::Position::ARMY_CHIEF));
}

std::vector<int32_t> LeagueRights::positionsWith(Opt type) {
    return Positions::with(static_cast<int32_t>(type));
}

std::optional<int32_t> LeagueRights::orderOf(int32_t position) {
    return Positions::orderOf(position);
}

// Value objects.

void LeagueInfoVo::initData(const qz_net::league_league_info_s2c& msg) {
    // Building the base from a message sets its p_ishavedata, which tells a filled object from a
    // default one.
    p_league = LeagueWarLeagueBaseVo(msg.league);
    p_leader = msg.leader;
    p_member_count = msg.member_count;
    p_notice = msg.notice;
    p_language = msg.language;
    p_total_fightforce = msg.total_fightforce;
    p_league_rank_index = msg.rank_index;
}

void LeagueApplyListData::initData(const qz_net::league_apply_list_s2c& msg) {
    // Cleared first so that a repeated reply replaces the applicants instead of doubling them.
    p_be_apply_list.clear();
    for (const auto& a : msg.be_apply_list) {
        p_be_apply_list.emplace_back(a);
    }
    p_king_invite_league = LeagueWarLeagueBaseVo(msg.king_invite_league);
    p_gatherid = msg.gatherid;
    p_gathercity = msg.gathercity;
}

// Removes the first applicant with this role id and keeps the order of the rest; an unknown id is
// ignored.
void LeagueApplyListData::onDeleteApplyData(int64_t roleid) {
    auto it = std::find_if(p_be_apply_list.begin(), p_be_apply_list.end(),
                           [&](const LeagueApplyInfoVo& a) { return a.p_roleid == roleid; });
    if (it != p_be_apply_list.end()) {
        p_be_apply_list.erase(it);
    }
}

// The arrival time is taken at construction, so the object has to be built when the message comes
// in; a copy keeps the first arrival time.
LeagueLogVo::LeagueLogVo(const qz_net::league_log& l)
    : p_type(l.type), p_subtype(l.subtype), p_timestamp(l.timestamp),
      m_receivetime(engine::Time::realtimeSinceStartup()), p_args(l.args) {}

int32_t LeagueLogVo::getCurrentTimeStamp() const {
    const double elapsed = std::max(0.0, engine::Time::realtimeSinceStartup() - m_receivetime);
    // The cap comes before the cast because converting a double too large for int64 is undefined.
    // A log stamped 1000 that arrived at 20.0 and is read at 25.9 has 5.9 seconds elapsed, cut to
    // 5, giving 1005.
    const int64_t whole = static_cast<int64_t>(std::trunc(std::min(elapsed, 1e9)));
    // Added in 64 bits and then clamped: 2147483600 plus 100 would overflow int32 and gives
    // 2147483647 instead.
    return static_cast<int32_t>(std::clamp<int64_t>(int64_t{p_timestamp} + whole, INT32_MIN, INT32_MAX));
}

// Worked out anew at each call, so a log kept over the end of a month changes its month.
int32_t LeagueLogVo::getMonth() const {
    return TimeUtils::getDateTime(getCurrentTimeStamp()).month;
}

// Uses the moved-on time too: a log stamped ten seconds before midnight and held for twenty gives
// the next day.
int32_t LeagueLogVo::getDay() const {
    return TimeUtils::getDateTime(getCurrentTimeStamp()).day;
}

} // namespace kt
