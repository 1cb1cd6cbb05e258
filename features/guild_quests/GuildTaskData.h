#pragma once
// The guild quests as the client mirrors them: the quests the player accepted, the ones the player
// dispatched, the dispatch entries offered to the player, and the other members' quests open to
// accept. The server moves every quest; the client only adds, updates and removes what it is told,
// one record per id.
#include "defs/TaskDefine.h"
#include "features/quests/QuestBoardData.h"
#include "protocol/guild_quest.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Proto {
struct guild_quest_protoItem;
}

namespace kt {

// The two states a guild quest's record ends in: finished and waiting to be handed in, and handed in.
inline constexpr int32_t GUILD_TASK_FINISHED = static_cast<int32_t>(TaskDefine::TaskState::FINISE);
inline constexpr int32_t GUILD_TASK_SUBMITTED = static_cast<int32_t>(TaskDefine::TaskState::HAD_SUBMIT);

// One quest copy: accepted, dispatched, or open to accept.
class GuildTaskVo : public TaskBaseVo {
public:
    explicit GuildTaskVo(const qz_net::g_q& q) { initData(q); }
    void initData(const qz_net::g_q& q);
    void updateData(const qz_net::g_q& q) { initData(q); }

    int32_t getTaskProtoId() const override { return p_protoId; }
    int64_t getTaskId() const override { return p_questId; }
    int32_t getTaskValue() const override { return p_value; }
    std::string getTaskName() const override;
    int32_t getTaskStar() const override;
    int32_t getRecomentLevel() const override;
    int32_t getTaskState() const override { return p_state; }
    // A quest the player dispatched is complete once its reward waits (4); any other once it may
    // be delivered (1).
    bool getTaskIsComplete() const override;
    bool getIsOverLevel() const override;
    // Seconds left, counted down from when the record was filled; never below 0.
    int32_t getLeftTiem() const;
    bool hasOwner() const { return p_owner.roleid != 0; }

    int64_t p_questId = 0;
    int32_t p_protoId = 0;
    qz_net::display_role p_dispatcher;
    qz_net::display_role p_owner;
    int32_t m_leftsec = 0;
    int32_t m_currentTime = 0;
    int32_t p_state = 0;
    int32_t p_value = 0;
};
using GuildTaskVoPtr = std::shared_ptr<GuildTaskVo>;

// One dispatch entry offered to the player.
class GuildIssueVo : public TaskBaseVo {
public:
    explicit GuildIssueVo(const qz_net::g_dis_q& d);
    int32_t getTaskProtoId() const override { return p_protoId; }
    int64_t getTaskId() const override { return p_Id; }
    std::string getTaskName() const override;
    int32_t getTaskStar() const override;
    int32_t getRecomentLevel() const override;
    bool getIsOverLevel() const override;

    int32_t p_Id = 0;
    int32_t p_protoId = 0;
    int32_t p_dispatched_count = 0;
};
using GuildIssueVoPtr = std::shared_ptr<GuildIssueVo>;

// The guild quest order: complete first, then those with an owner, then the lower quest id.
bool guildTaskBefore(const TaskBaseVoPtr& a, const TaskBaseVoPtr& b);
// Recommended three or more levels above the lord.
bool overLevel(int32_t recommended);
// The tip text of rewards: each as its resource name, its inline icon and its count, joined by
// the full-width comma.
std::string guildTaskRewardText(const std::vector<qz_net::rw>& rewards);
// The quest's table row; none (logged) for an id the table lacks.
const Proto::guild_quest_protoItem* guildQuestRow(int32_t protoId);

class GuildTaskData {
public:
    // The three lists of the world start; the quests open to accept stay.
    void initTaskData(const std::vector<qz_net::g_q>& accepted, const std::vector<qz_net::g_q>& dispatched,
                      const std::vector<qz_net::g_dis_q>& entries);
    void initCanAcceptData(const std::vector<qz_net::g_q>& list);
    void refreshCandisTask(const std::vector<qz_net::g_dis_q>& list);
    void updateCaddisCount(const qz_net::g_dis_q& entry);
    void deleteAndAdd(int32_t id, const qz_net::g_dis_q& entry);
    void deleteCanAccept(int64_t questid);
    void addMyDisTask(const std::vector<qz_net::g_q>& list);
    void addAcceptTask(const qz_net::g_q& quest);
    void deleteDisTask(const std::vector<int64_t>& questids);
    void deleteAcceptTask(int64_t questid);
    // The kind of red dot the update calls for: 3 for an accepted quest, 4 for a dispatched one,
    // 0 when the quest is in neither list (nothing changes). The accepted list is searched first.
    int32_t undateMyTaskState(const qz_net::g_q& quest);

    std::vector<TaskBaseVoPtr> getCanAcceptData() const;
    std::vector<TaskBaseVoPtr> getCanDisData() const;
    std::vector<TaskBaseVoPtr> getCanMyAcceptData() const;
    std::vector<TaskBaseVoPtr> getCanMyDisData() const;

    std::map<int64_t, GuildTaskVoPtr> m_acceptData;
    std::map<int64_t, GuildTaskVoPtr> m_disData;
    std::map<int32_t, GuildIssueVoPtr> m_can_disData;
    std::map<int64_t, GuildTaskVoPtr> m_can_acceptData;
};

} // namespace kt
