#pragma once
// The quest board's manager: sends the quest requests, keeps the quest data up to date from the
// server's quest messages, opens the quest board window when the board list arrives, forwards
// changes of the player's own quests to the open window and the main screen, and answers the
// board's rules (whether a quest may be accepted, its goals and rewards, the quest entry's dot).
#include "core/BaseManager.h"
#include "defs/TaskDefine.h"
#include "defs/WndNameDefine.h"
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "features/quests/QuestBoardData.h"
#include "net/ManagerPacket.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qz_net {
struct quest_error_s2c;
struct quest_return_list_s2c;
struct quest_list_init_s2c;
struct quest_list_remove_s2c;
struct quest_list_add_s2c;
struct quest_statu_update_s2c;
struct quest_delete_q_s2c;
struct quest_update_q_s2c;
struct quest_accept_result_s2c;
struct quest_deliver_success_s2c;
struct quest_remove_success_s2c;
struct quest_delete_all_q_s2c;
} // namespace qz_net

namespace kt {

class TaskMainUITip;
class TaskManager;
class TaskWnd;

class TaskPacket : public ManagerPacket<TaskManager> {
public:
    explicit TaskPacket(TaskManager* mgr);
    void send_quest_query_list_c2s();
    void send_quest_accept_quest_c2s(int64_t questId, int32_t protoId);
    void send_quest_deliver_quest_c2s(int64_t questid);
    void send_quest_list_remove_c2s(int64_t questid);
    void send_quest_close_wnd_c2s();
};

class TaskManager : public BaseManager<TaskManager> {
public:
    TaskManager();

    // --- Requests. The board window opens when the board list arrives.
    void OpenWnd() { m_packet.send_quest_query_list_c2s(); }
    void send_quest_query_list_c2s() { m_packet.send_quest_query_list_c2s(); }
    void send_quest_accept_quest_c2s(int64_t questId, int32_t protoId) {
        m_packet.send_quest_accept_quest_c2s(questId, protoId);
    }
    void send_quest_deliver_quest_c2s(int64_t questid) { m_packet.send_quest_deliver_quest_c2s(questid); }
    void send_quest_list_remove_c2s(int64_t questid) { m_packet.send_quest_list_remove_c2s(questid); }
    void send_quest_close_wnd_c2s() { m_packet.send_quest_close_wnd_c2s(); }

    // --- Rules.
    static std::vector<std::pair<int32_t, int32_t>> getTaskGoals(int32_t protoId) { return questGoals(protoId); }
    static std::vector<std::pair<int32_t, int32_t>> getTaskRewards(int32_t protoId) { return questRewards(protoId); }
    // Whether the player can put up the quest's deposit.
    bool getReguardCondition(const TaskVo& quest) const;
    TaskDefine::TaskConditionResult getTaskCanGet(const TaskVo& quest) const;
    static int32_t CompareFunc(const TaskVo* a, const TaskVo* b) { return questCompare(a, b); }

    TaskVoPtr getTaskShowData(int64_t lastquest) const { return m_data.getMyShowData(lastquest); }
    std::vector<TaskVoPtr> getMyTaskData() const { return m_data.getMyTaskData(); }
    bool getIshaveTaskByProtoId(int32_t protoId) const { return m_data.getIshaveTaskByProtoId(protoId); }
    bool getIshaveListTaskByProtoId(int32_t protoId) const { return m_data.getIshaveListTaskByProtoId(protoId); }
    bool getIsSubmit() const { return m_data.getIsSubmit(); }
    bool getIsHaveFinishTask() const { return m_data.getIsHaveFinishTask(); }
    bool getTaskGoalIsFinish(int64_t questId) const { return m_data.getTaskIsfinish(questId); }
    bool getTaskIsOverTime(int64_t questId) const { return m_data.getTaskIsOverTime(questId); }
    // The red dot of the main screen's quest entry.
    bool getTipVisible() const;

    // --- Change hooks of the data and of the guild quests.
    void updateMyTaskWndOnAdd(int64_t questid);
    void updateMyTaskWndOnDelete(int64_t questid);
    void updateMyTaskStatu(const TaskVoPtr& data);
    void updateTipVisible(TaskDefine::TaskTipUpdateType type);

    // --- Server messages.
    void recv_quest_error_s2c(const qz_net::quest_error_s2c& msg);
    void recv_quest_return_list_s2c(const qz_net::quest_return_list_s2c& msg);
    void recv_quest_list_init_s2c(const qz_net::quest_list_init_s2c& msg);
    void recv_quest_list_remove_s2c(const qz_net::quest_list_remove_s2c& msg);
    void recv_quest_list_add_s2c(const qz_net::quest_list_add_s2c& msg);
    void recv_quest_statu_update_s2c(const qz_net::quest_statu_update_s2c& msg);
    void recv_quest_delete_q_s2c(const qz_net::quest_delete_q_s2c& msg);
    void recv_quest_update_q_s2c(const qz_net::quest_update_q_s2c& msg);
    void recv_quest_accept_result_s2c(const qz_net::quest_accept_result_s2c& msg);
    void recv_quest_deliver_success_s2c(const qz_net::quest_deliver_success_s2c& msg);
    void recv_quest_remove_success_s2c(const qz_net::quest_remove_success_s2c& msg);
    void recv_quest_delete_all_q_s2c(const qz_net::quest_delete_all_q_s2c& msg);

    // The finish tip's two arguments: each reward's icon marker, amount and a full-width comma,
    // and the deposit's marker and amount.
    static std::pair<std::string, std::string> finishTipArgs(int32_t protoId);

    TaskData& data() { return m_data; }
    const TaskData& data() const { return m_data; }

    engine::Ref<TaskWnd> m_wnd;
    // The main screen's quest tip, refilled when the own quests arrive or the first one is added,
    // its red dot and shown name kept current as the quests change.
    engine::Ref<TaskMainUITip> m_tip;

private:
    TaskData m_data;
    TaskPacket m_packet;
};

} // namespace kt
