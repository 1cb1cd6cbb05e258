#pragma once
// The team instances' store: the open teams of the level being looked at, the player's own team,
// the team levels passed, today's team challenges and the daily team boxes with their timers.
// Every value comes from a server message; the team manager is its only writer.
#include "core/util/TimeUtils.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace qz_net {
struct group_o;
struct group_member_o;
struct group_f;
struct group_outpost_box;
} // namespace qz_net

namespace kt {

// An open team of a level.
struct TeamListVo {
    std::string Name;
    int32_t MemberNum = 0;
    int64_t ID = 0;
    int32_t TotalNum = 0;

    TeamListVo() = default;
    TeamListVo(std::string name, int32_t memberNum, int64_t id, int32_t total)
        : Name(std::move(name)), MemberNum(memberNum), ID(id), TotalNum(total) {}
    // Teams that need one more member come first, then those with one member, then full teams,
    // then any other count; equal ranks by ascending id.
    static int32_t rank(int32_t memberNum);
    friend bool operator<(const TeamListVo& a, const TeamListVo& b);
};

// A member of the player's own team.
struct TeamMemberVo {
    int64_t RoleId = 0;
    std::string Name;
    int64_t Zhanli = 0;
    bool IsReady = false;
    uint8_t Index = 0; // battle position 1 to 3
    int64_t LeaderId = 0;
    int64_t TeamId = 0;
    int32_t Title = 1;
};

// A friend the leader may invite.
struct InvFriendVo {
    int64_t RoleId = 0;
    std::string Name;
    int32_t Level = 0;
    int64_t Power = 0;
    int32_t IconId = 0;
    bool InvTag = false;
    int32_t Title = 0;
    int32_t FrameId = 0;

    static InvFriendVo fromRecord(const qz_net::group_f& f);
    // Not yet invited first, then power, level and role id, each descending.
    friend bool operator<(const InvFriendVo& a, const InvFriendVo& b);
};

// A daily team box: the seconds its timer had left when the record was stored, and when.
struct MutilBoxVo {
    int32_t p_boxId = 0;
    int32_t p_left_sec = 0;
    int32_t p_timestamp = 0;
};

class MutilPlayerInstanceData {
public:
    int32_t LevelId() const { return m_levelId; }
    void setLevelId(int32_t levelId) { m_levelId = levelId; }
    int64_t GroupId() const { return m_groupId; }
    int64_t LeaderId() const { return m_leaderId; }

    void reset() { resetLevelData(); }
    void resetLevelData();
    void resetTeamData();

    void initChallengeTimes(int32_t n) { m_challengeTimes = n; }
    void updateChallengeTimes(int32_t n) { m_challengeTimes = n; }
    int32_t getChallengeTimes() const { return m_challengeTimes; }

    const std::vector<TeamListVo>& getTeamList() const { return curTeamList; }
    // The members by battle position; a later member on a taken position replaces the earlier.
    std::map<int32_t, TeamMemberVo> getTeamMembers() const;
    const TeamMemberVo* getTeamMember(int64_t roleId) const;
    bool hasTeam() const { return m_groupId != 0; }

    void initTeamList(int32_t levelId, const std::vector<qz_net::group_o>& groups);
    void addTeam(const qz_net::group_o& group);
    void updateTeam(const qz_net::group_o& group);
    void deleteTeam(int64_t id);

    void initMembers(int64_t groupId, const std::vector<qz_net::group_member_o>& members);
    void addMemeber(const qz_net::group_member_o& member);
    void updateMembers(const std::vector<qz_net::group_member_o>& members);
    void deleteMember(int64_t roleId) { curTeamMembers.erase(roleId); }

    void setPassLevelIds(const std::vector<int32_t>& ids) { passLevelData = ids; }
    void addPassLevelId(int32_t id);
    const std::vector<int32_t>& getPassLevelIds() const { return passLevelData; }
    bool isTeamLevelPassed(int32_t id) const;

    void initBox(const std::vector<qz_net::group_outpost_box>& boxes, int32_t now = TimeUtils::GetTime());
    void updateBox(const qz_net::group_outpost_box& box, int32_t now = TimeUtils::GetTime());
    // The seconds left on a box's timer, counted on the device clock; 0 for an unknown box.
    int32_t getBoxLeftTime(int32_t boxId, int32_t now = TimeUtils::GetTime()) const;
    // The level a box opens with (its table row's), none without a row.
    static std::optional<int32_t> boxLevelId(int32_t boxId);
    const std::vector<MutilBoxVo>& boxes() const { return m_mutilBox; }

private:
    TeamMemberVo makeMember(const qz_net::group_member_o& m) const;
    void sortList();
    TeamListVo* findTeam(int64_t id);

    std::vector<TeamListVo> curTeamList;
    std::map<int64_t, TeamMemberVo> curTeamMembers;
    int32_t m_levelId = 0;
    int64_t m_groupId = 0;
    int64_t m_leaderId = 0;
    std::vector<int32_t> passLevelData;
    int32_t m_challengeTimes = 0;
    std::vector<MutilBoxVo> m_mutilBox;
};

} // namespace kt
