#pragma once
// The quest board's data: one quest record (TaskVo), the player's own quests and the board list
// last sent by the server, split into its tutorial, common, VIP and already-held sets, and the
// one quest order every list of the board and the main screen's tip uses.
//
// The data tells its owner through `QuestBoardDataEvents` after each change of the player's own
// quests; the board list changes silently (the window shows it again on its own occasions).
#include "defs/TaskDefine.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace Proto {
struct quest_protoItem;
}
namespace qz_net {
struct q;
}

namespace kt {

// What a quest cell needs of any quest record (the board's and the guild's).
class TaskBaseVo {
public:
    virtual ~TaskBaseVo() = default;
    int32_t p_type = 0; // TaskDefine::TaskBigType

    virtual int32_t getTaskProtoId() const { return 0; }
    virtual int64_t getTaskId() const { return 0; }
    virtual bool getIsSpecial() const { return false; }
    virtual int32_t getSpecialValue() const { return 0; }
    virtual int32_t getTaskValue() const { return 0; }
    virtual std::string getTaskName() const { return {}; }
    virtual int32_t getTaskStar() const { return 0; }
    virtual int32_t getVipLevel() const { return 0; }
    virtual int32_t getRecomentLevel() const { return 0; }
    virtual int32_t getTaskState() const { return 0; }
    virtual bool getTaskIsComplete() const { return false; }
    virtual bool getIsOverLevel() const { return false; }
};
using TaskBaseVoPtr = std::shared_ptr<TaskBaseVo>;

class TaskVo : public TaskBaseVo {
public:
    TaskVo() { p_type = static_cast<int32_t>(TaskDefine::TaskBigType::TASKVO); }
    explicit TaskVo(const qz_net::q& rec);

    int64_t p_questId = 0;
    int32_t p_protoId = 0;
    int64_t p_ownerid = 0;
    std::string p_ownername;
    int32_t m_leftsec = 0;
    int32_t m_currentTime = 0;
    int32_t p_state = 0;
    std::vector<int32_t> p_values;
    int32_t p_specialvalue = 0;

    void initData(const qz_net::q& rec);
    // The quest's table row; none (logged) for a proto id the table lacks.
    const Proto::quest_protoItem* row() const;

    int64_t getTaskId() const override { return p_questId; }
    bool getIsSpecial() const override { return p_specialvalue != 0; }
    int32_t getSpecialValue() const override { return p_specialvalue; }
    std::string getTaskName() const override;
    int32_t getTaskStar() const override;
    int32_t getVipLevel() const override;
    int32_t getRecomentLevel() const override;
    int32_t getTaskState() const override { return p_state; }
    bool getTaskIsComplete() const override { return p_state == static_cast<int32_t>(TaskDefine::TaskState::FINISE); }
    // Recommended for at least three levels above the lord.
    bool getIsOverLevel() const override;
    // Whether the quest's field scene is open.
    bool getIsMapOpen() const;

    // Seconds left on the device clock since reception, never below 0.
    int32_t getLeftTiem() const;
    void setLeftTiem(int32_t time);
};
using TaskVoPtr = std::shared_ptr<TaskVo>;

// Goals (item id, required amount) and rewards (resource type, amount) of a quest row; pairs
// whose id is 0 are left out. None for a proto id without a row.
std::vector<std::pair<int32_t, int32_t>> questGoals(int32_t protoId);
std::vector<std::pair<int32_t, int32_t>> questRewards(int32_t protoId);

// What the data asks of the rest of the client: the lord's level, whether a field scene is open,
// and the change hooks of its owner. Unset members read 0 / false and do nothing.
struct QuestBoardDataEvents {
    std::function<void(int64_t questId)> onAdd;
    std::function<void(int64_t questId)> onDelete;
    std::function<void(const TaskVoPtr& quest)> onUpdate;
    // The main screen's refresh, and the red dot of the player's own quests.
    std::function<void()> refreshMainScreen;
    std::function<void()> updateTipVisible;
};

class TaskData {
public:
    TaskData();

    QuestBoardDataEvents events;

    // --- The player's own quests.
    void initTaskData(const std::vector<qz_net::q>& quests, uint8_t issubmit);
    void addTaskData(const qz_net::q& quest);
    void deleteTaskData(int64_t questid);
    void updateTaskData(const qz_net::q& quest);
    std::vector<TaskVoPtr> getMyTaskData() const;
    TaskVoPtr getMyTask(int64_t questId) const;
    bool getTaskIsOverTime(int64_t questId) const;
    bool getTaskIsfinish(int64_t questId) const;
    bool getIsHaveFinishTask() const;
    bool getIshaveTaskByProtoId(int32_t protoId) const;
    TaskVoPtr getMyShowData(int64_t lastquestId) const;
    bool getIsSubmit() const { return m_isSubmit; }
    void setSubmit() { m_isSubmit = true; }

    // --- The board list.
    void initGlobalTaskData(const std::vector<qz_net::q>& quests, int32_t next_sec, int32_t refreshtype);
    void updateGlobalTaskData(const qz_net::q& quest);
    void deleteGlobalTaskData(int64_t id);
    void clearGlobalData();
    TaskVoPtr getTaskVoById(int64_t id) const;
    std::vector<TaskVoPtr> getGlobalTask(const std::set<int64_t>& ids) const;
    std::vector<TaskVoPtr> getGlobalCommonTasks() const;
    std::vector<TaskVoPtr> getGlobalVipTasks() const { return getGlobalTask(m_VipList); }
    std::vector<TaskVoPtr> getOtherTasks() const { return getGlobalTask(m_OtherList); }
    bool getIshaveListTaskByProtoId(int32_t protoId) const;
    int32_t NextSec() const { return m_next_sec; }
    int32_t LastInitTime() const { return m_lastInitTime; }
    int32_t getMyRefreshType() const { return m_refreshtype; }

    const std::set<int64_t>& guideList() const { return m_guideList; }
    const std::set<int64_t>& commonList() const { return m_CommonList; }
    const std::set<int64_t>& vipList() const { return m_VipList; }
    const std::set<int64_t>& otherList() const { return m_OtherList; }

private:
    std::set<int64_t>& setFor(const TaskVo& quest);
    void putGlobal(const qz_net::q& quest);

    std::map<int64_t, TaskVoPtr> m_taskData;
    bool m_isSubmit = false;
    std::map<int64_t, TaskVoPtr> m_globalData;
    std::set<int64_t> m_guideList;
    std::set<int64_t> m_CommonList;
    std::set<int64_t> m_VipList;
    std::set<int64_t> m_OtherList;
    int32_t m_next_sec = 0;
    int32_t m_lastInitTime = 0;
    int32_t m_refreshtype = 0;
};

// The quest order: negative when a comes first. Tutorial quests first, then by state, higher
// recommended level, more stars, higher VIP level and higher id. A quest without a table row goes
// after every quest with one (by id among themselves), so that the order stays total.
int32_t questCompare(const TaskVo* a, const TaskVo* b);
// Sorted copy of a list in quest order.
std::vector<TaskVoPtr> sortedByQuestOrder(std::vector<TaskVoPtr> list);

} // namespace kt
