/*
 * Holds the client's picture of team play: the teams listed for a level, the members of the
 * current team, the levels passed and the box countdowns. Server messages are turned into value
 * objects here, and the init methods replace a collection while the add and update methods change
 * single entries. Each change to the team list ends in a sort, and members are stamped with the
 * group and leader ids stored by initMembers, which therefore has to come first.
 */
#include "features/campaign/team/TeamInstanceData.h"

#include "core/log/LoggerHelper.h"
#include "defs/MutilPlayerIntanceDefine.h"
#include "protocol/team_instance.h"
#include "protocol/team_lobby.h"
#include "tables/RowLookup.h"
#include "tables/wild_map.h"

#include <algorithm>
#include <tuple>

namespace kt {

// Lower ranks are listed first: teams of two, then one, then three, then any other count.
int32_t TeamListVo::rank(int32_t memberNum) {
    switch (memberNum) {
    case 2:
        return 1;
    case 1:
        return 2;
    case 3:
        return 3;
    default:
        return 4;
    }
}

// The id breaks ties within a rank. Team 9 with two members precedes team 4 with one, which
// precedes team 1 with three.
bool operator<(const TeamListVo& a, const TeamListVo& b) {
    return std::make_tuple(TeamListVo::rank(a.MemberNum), a.ID) < std::make_tuple(TeamListVo::rank(b.MemberNum), b.ID);
}

InvFriendVo InvFriendVo::fromRecord(const qz_net::group_f& f) {
    InvFriendVo v;
    v.RoleId = f.roleid;
    v.Name = f.role.rolename;
    v.Level = f.role.rolelevel;
    v.Power = f.fightforce;
    v.IconId = f.role.icon;
    v.InvTag = f.invite_tag == 1;
    v.Title = f.role.role_title;
    v.FrameId = f.role.frame;
    return v;
}

// InvTag is compared ascending, so it outweighs power: an untagged friend with power 50 comes
// before a tagged one with power 900.
bool operator<(const InvFriendVo& a, const InvFriendVo& b) {
    // Descending on power, level and id: compare b's against a's.
    return std::make_tuple(a.InvTag, b.Power, b.Level, b.RoleId) <
           std::make_tuple(b.InvTag, a.Power, a.Level, a.RoleId);
}

// Passed levels and box countdowns survive this reset.
void MutilPlayerInstanceData::resetLevelData() {
    m_levelId = 0;
    resetTeamData();
}

void MutilPlayerInstanceData::resetTeamData() {
    m_groupId = 0;
    m_leaderId = 0;
    curTeamList.clear();
    curTeamMembers.clear();
}

// Copies the members into a map keyed by Index instead of role id, so iteration follows their
// battle location. If two share an Index, the one visited last remains.
std::map<int32_t, TeamMemberVo> MutilPlayerInstanceData::getTeamMembers() const {
    std::map<int32_t, TeamMemberVo> out;
    for (const auto& [id, m] : curTeamMembers) {
        out[m.Index] = m;
    }
    return out;
}

// The pointer leads into curTeamMembers and goes stale once addMemeber replaces that member or the
// map is cleared.
const TeamMemberVo* MutilPlayerInstanceData::getTeamMember(int64_t roleId) const {
    auto it = curTeamMembers.find(roleId);
    return it == curTeamMembers.end() ? nullptr : &it->second;
}

void MutilPlayerInstanceData::sortList() {
    std::stable_sort(curTeamList.begin(), curTeamList.end());
}

// Use the pointer before the list is next changed or sorted; after that it may be invalid or point
// at another team.
TeamListVo* MutilPlayerInstanceData::findTeam(int64_t id) {
    auto it = std::find_if(curTeamList.begin(), curTeamList.end(), [id](const TeamListVo& t) { return t.ID == id; });
    return it == curTeamList.end() ? nullptr : &*it;
}

namespace {
TeamListVo listEntry(const qz_net::group_o& g) {
    return TeamListVo(g.leadername, g.member_count, g.groupid, Module::MutilPlayerIntanceDefine::MaxMemberNum);
}
} // namespace

void MutilPlayerInstanceData::initTeamList(int32_t levelId, const std::vector<qz_net::group_o>& groups) {
    m_levelId = levelId;
    curTeamList.clear();
    for (const auto& g : groups) {
        curTeamList.push_back(listEntry(g));
    }
    sortList();
}

// A known id is overwritten in place and logged, so adding does not create a second entry for it.
void MutilPlayerInstanceData::addTeam(const qz_net::group_o& group) {
    if (TeamListVo* t = findTeam(group.groupid)) {
        t->Name = group.leadername;
        t->MemberNum = group.member_count;
        LoggerHelper::Error("find dup team id = " + std::to_string(group.groupid));
    } else {
        curTeamList.push_back(listEntry(group));
    }
    // Needed even when only the count changed: going from one member to two moves a team from rank
    // 2 to rank 1.
    sortList();
}

// An unknown team is logged but still added, so the list ends up holding the reported state either
// way.
void MutilPlayerInstanceData::updateTeam(const qz_net::group_o& group) {
    if (TeamListVo* t = findTeam(group.groupid)) {
        t->Name = group.leadername;
        t->MemberNum = group.member_count;
    } else {
        LoggerHelper::Error("can't find team id = " + std::to_string(group.groupid));
        curTeamList.push_back(listEntry(group));
    }
    sortList();
}

void MutilPlayerInstanceData::deleteTeam(int64_t id) {
    auto it = std::find_if(curTeamList.begin(), curTeamList.end(), [id](const TeamListVo& t) { return t.ID == id; });
    if (it == curTeamList.end()) {
        LoggerHelper::Error("can't find team id = " + std::to_string(id));
        return;
    }
    curTeamList.erase(it);
    sortList();
}

TeamMemberVo MutilPlayerInstanceData::makeMember(const qz_net::group_member_o& m) const {
    TeamMemberVo v;
    v.RoleId = m.roleid;
    v.Name = m.rolename;
    v.Zhanli = m.fightforce;
    v.IsReady = m.ready_tag == 1;
    v.Index = static_cast<uint8_t>(m.battle_location);
    // Leader and team ids come from this object rather than the message, so both must be current
    // before the call.
    v.LeaderId = m_leaderId;
    v.TeamId = m_groupId;
    v.Title = m.title;
    return v;
}

void MutilPlayerInstanceData::initMembers(int64_t groupId, const std::vector<qz_net::group_member_o>& members) {
    m_groupId = groupId;
    curTeamMembers.clear();
    m_leaderId = 0;
    // Without a member of identity 1 the method stops with an empty member map and leader id 0,
    // while the new group id stays set.
    auto leader = std::find_if(members.begin(), members.end(), [](const auto& m) { return m.identity == 1; });
    if (leader == members.end()) {
        LoggerHelper::Error("can't find leader team id " + std::to_string(groupId));
        return;
    }
    // Must precede the loop, as makeMember copies it into each member.
    m_leaderId = leader->roleid;
    for (const auto& m : members) {
        curTeamMembers[m.roleid] = makeMember(m);
    }
}

void MutilPlayerInstanceData::addMemeber(const qz_net::group_member_o& member) {
    // emplace leaves an existing key untouched, so the old entry has to go first for the new data
    // to take effect.
    curTeamMembers.erase(member.roleid);
    curTeamMembers.emplace(member.roleid, makeMember(member));
}

// Merges by role id: members absent from the message stay, and the stored leader id is unchanged.
void MutilPlayerInstanceData::updateMembers(const std::vector<qz_net::group_member_o>& members) {
    for (const auto& m : members) {
        addMemeber(m);
    }
}

void MutilPlayerInstanceData::addPassLevelId(int32_t id) {
    if (!isTeamLevelPassed(id)) {
        passLevelData.push_back(id);
    }
}

bool MutilPlayerInstanceData::isTeamLevelPassed(int32_t id) const {
    return std::find(passLevelData.begin(), passLevelData.end(), id) != passLevelData.end();
}

// Stores the seconds left together with the time they were received, so getBoxLeftTime can work
// out the countdown without a ticking timer.
void MutilPlayerInstanceData::initBox(const std::vector<qz_net::group_outpost_box>& boxes, int32_t now) {
    m_mutilBox.clear();
    for (const auto& b : boxes) {
        m_mutilBox.push_back(MutilBoxVo{b.box_id, b.left_sec, now});
    }
}

// Restarts the countdown from the new values; an id that is not stored is ignored.
void MutilPlayerInstanceData::updateBox(const qz_net::group_outpost_box& box, int32_t now) {
    for (auto& b : m_mutilBox) {
        if (b.p_boxId == box.box_id) {
            b.p_left_sec = box.left_sec;
            b.p_timestamp = now;
        }
    }
}

// With 100 seconds left stored at time 1000, a call at 1030 gives 100 + 1000 - 1030 = 70, and one
// at 1200 gives -100, clamped to 0. An unknown box also returns 0, just like one that has run out.
int32_t MutilPlayerInstanceData::getBoxLeftTime(int32_t boxId, int32_t now) const {
    auto it = std::find_if(m_mutilBox.begin(), m_mutilBox.end(), [boxId](const auto& b) { return b.p_boxId == boxId; });
    if (it == m_mutilBox.end()) {
        return 0;
    }
    // In 64 bits: a server's seconds near the limit must not wrap into a negative count.
    const int64_t left = int64_t{it->p_left_sec} + it->p_timestamp - now;
    return static_cast<int32_t>(std::clamp<int64_t>(left, 0, INT32_MAX));
}

// An empty result means the table has no row for the box, which keeps that case apart from any
// level id.
std::optional<int32_t> MutilPlayerInstanceData::boxLevelId(int32_t boxId) {
    const auto* row = Proto::findRow<Proto::wild_box_proto>(boxId, Proto::mayLack);
    if (!row) {
        return std::nullopt;
    }
    return row->levelid;
}

} // namespace kt
