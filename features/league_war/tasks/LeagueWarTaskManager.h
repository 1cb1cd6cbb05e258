/*
 * Keeps the player's camp quests as the server reports them and shows them in a window with a list
 * of rows and a details panel. The manager takes the server's messages, stores the quests in its
 * LeagueWarTaskData and passes claims on to its packet object. The window gets a raw pointer to
 * that data, while single quest records are shared pointers, so the list, a row, the selection and
 * the details panel can all hold the same record. Rows reach the window only through their
 * callbacks, one for a click and one asking whether the row's quest is selected.
 */
#pragma once
// The camp member quests: the list with the time left until they reset, the reward claims and the
// rewards received, the quests' red dot, and the quest window with its list and details.
#include "core/BaseManager.h"
#include "defs/LeagueDefine.h"
#include "defs/WndNameDefine.h"
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "net/ManagerPacket.h"
#include "protocol/camp.h"
#include "ui/grid/QVBaseCell.h"
#include "ui/widgets/QVIconTab.h"
#include "ui/windows/BaseWnd.h"
#include "ui/windows/WndDrawsWhenReady.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace kt {

class BaseItem;
class LeagueWarTaskManager;
class LeagueWarTaskWnd;
class QVGridList;

struct LeagueWarTaskVo {
    // The default member values below are set before this body runs, so updateQuest already reads
    // a valid id and an unset log mark.
    explicit LeagueWarTaskVo(const qz_net::f_quest& q) { updateQuest(q); }
    void updateQuest(const qz_net::f_quest& q) {
        // This must run before p_id is overwritten, because it compares the new id with the old
        // one. A record of quest 7 that has logged its missing row stays quiet when quest 7 is
        // updated, but logs again if it is turned into quest 8.
        m_rowMissingLogged = m_rowMissingLogged && q.id == p_id;
        p_id = q.id;
        p_cur_value = q.cur_value;
        p_recved = q.recved;
    }
    // Only the value 1 counts as claimed; any other value, 0 or 2 alike, leaves the quest
    // unclaimed.
    bool getIsHadGet() const { return p_recved == 1; }
    // Reached the target of its row; a quest without a row is never complete (logged).
    bool getTaskIsComplete() const;

    int32_t p_id = 0;
    int32_t p_cur_value = 0;
    int32_t p_recved = 0;

private:
    // Mutable because getTaskIsComplete is const and still has to remember that it logged. Sorting
    // and the red dot both ask for completeness again and again, and without the mark each call
    // would log.
    mutable bool m_rowMissingLogged = false;
};

class LeagueWarTaskData {
public:
    void _initData(const std::vector<qz_net::f_quest>& quests, int32_t left_sec);
    void updateOneQuest(const qz_net::f_quest& quest);
    // Counts down on the wall clock from the moment the list was stored and stops at zero: 100
    // seconds read 60 after 40 seconds and 0 after 500.
    int32_t getLeftTime() const;
    // Claimable first, then in progress, then claimed; each by id.
    const std::vector<std::shared_ptr<LeagueWarTaskVo>>& getOrderTaskData();
    bool getIsHaveCanGetReward() const;
    static bool ComPareTask(const LeagueWarTaskVo& a, const LeagueWarTaskVo& b);

    std::vector<std::shared_ptr<LeagueWarTaskVo>> p_taskdatas;
    int32_t m_left_sec = 0;
    int32_t m_currenttime = 0;
};

class LeagueWarTaskPacket : public ManagerPacket<LeagueWarTaskManager> {
public:
    explicit LeagueWarTaskPacket(LeagueWarTaskManager* mgr);
    void send_force_member_quest_rewards_c2s(int32_t id);
    void send_force_member_quest_one_key_rewards_c2s();
};

class LeagueWarTaskManager : public BaseManager<LeagueWarTaskManager>, public engine::Anchored {
public:
    static constexpr std::string_view TASK_WND = WndNameDefine::LEAGUEWARTASK_WND_NAME;
    static constexpr int32_t PERSON = static_cast<int32_t>(LeagueDefine::LeagueWarTaskTipType::PERSON);

    LeagueWarTaskManager();
    ~LeagueWarTaskManager() override;

    void recv_force_member_quest_init_s2c(const qz_net::force_member_quest_init_s2c& msg);
    void recv_force_member_quest_reinit_s2c(const qz_net::force_member_quest_reinit_s2c& msg);
    void recv_force_member_quest_update_s2c(const qz_net::force_member_quest_update_s2c& msg);
    void recv_force_member_quest_update_data_s2c(const qz_net::force_member_quest_update_data_s2c& msg);
    void recv_force_member_quest_rewards_success_s2c(const qz_net::force_member_quest_rewards_success_s2c& msg);
    void recv_force_member_quest_one_key_rewards_success_s2c(
        const qz_net::force_member_quest_one_key_rewards_success_s2c& msg);

    void send_force_member_quest_rewards_c2s(int32_t id) { m_packet.send_force_member_quest_rewards_c2s(id); }
    void send_force_member_quest_one_key_rewards_c2s() { m_packet.send_force_member_quest_one_key_rewards_c2s(); }
    bool getTipVisible() const { return m_data.getIsHaveCanGetReward(); }
    bool getIsHaveCanGetReward() const { return m_data.getIsHaveCanGetReward(); }
    void updateTipVisible(int32_t type);

    LeagueWarTaskData& data() { return m_data; }
    engine::Ref<LeagueWarTaskWnd> m_taskwnd;

private:
    LeagueWarTaskPacket m_packet;
    LeagueWarTaskData m_data;
    // Declared last and therefore destroyed first, while m_data and m_packet still exist.
    engine::Connections m_tips;
};

class LeagueWarTaskCell : public QVBaseCell {
public:
    static constexpr std::string_view SELECTPATH = "jiugongge_xuanfuxuanzhong";
    static constexpr std::string_view NORMALPATH = "jiugongge_xuanfudi";
    std::string_view typeName() const override { return "LeagueWarTaskCell"; }
    void SetData(const GridData& data) override;
    GridData GetData() override { return GridData(m_data); }
    GridDataId GetDataId() override;
    void setSelected(bool on);
    void onTaskUpdata();
    std::function<void(const std::shared_ptr<LeagueWarTaskVo>&)> onClickCell;
    // The row keeps no selection state of its own but asks through this callback, whose signature
    // matches LeagueWarTaskWnd::getIsSelect.
    std::function<bool(const LeagueWarTaskVo&)> p_getIsSelect;

private:
    void updateUI();
    bool m_isinit = false;
    std::shared_ptr<LeagueWarTaskVo> m_data;
};

class LeagueWarTaskInfoPanel : public KetravoBehaviour {
public:
    std::string_view typeName() const override { return "LeagueWarTaskInfoPanel"; }
    void setData(const std::shared_ptr<LeagueWarTaskVo>& data);
    const LeagueWarTaskVo* shown() const { return m_data.get(); }
    QVGridList* grid() const { return m_grid.get(); }
    engine::Ref<engine::GameObject> p_itemcellgo;
    // Finds the panel's parts and binds its claim button, once; `p_itemcellgo` is set before.
    void init();

private:
    bool m_isinit = false;
    std::shared_ptr<LeagueWarTaskVo> m_data;
    engine::Ref<QVGridList> m_grid;
};

class LeagueWarTaskWnd : public BaseWnd, public WndDrawsWhenReady {
public:
    std::string_view typeName() const override { return "LeagueWarTaskWnd"; }
    void setData(LeagueWarTaskData* data, engine::GameObject* itemcellgo);
    void onSelectPanel();
    void onRefresh();
    void onUpdateTask(int32_t questId);
    void updateTipVisible(int32_t type);
    void onCellClick(const std::shared_ptr<LeagueWarTaskVo>& taskdata);
    bool getIsSelect(const LeagueWarTaskVo& taskdata) const;
    bool getIsReady() const { return readyToDraw(); }
    const LeagueWarTaskVo* selected() const { return p_selectData.get(); }
    LeagueWarTaskInfoPanel* infoPanel() const { return m_infoPanel.get(); }
    QVGridList* grid() const { return m_grid.get(); }

protected:
    void Update() override;

private:
    void init();
    void drawWhenReady() override;
    void updateCountdown();
    int32_t m_currentTab = -1;
    LeagueWarTaskData* m_data = nullptr;
    // Shares ownership of the record, so the selected quest stays alive even when a new list
    // replaces the data's records. It is null until a quest has been selected.
    std::shared_ptr<LeagueWarTaskVo> p_selectData;
    engine::Ref<engine::GameObject> m_itemcellgo;
    engine::Ref<LeagueWarTaskInfoPanel> m_infoPanel;
    engine::Ref<QVGridList> m_grid;
    std::unique_ptr<QVIconTab> m_tabbar = std::make_unique<QVIconTab>();
    float delteTime = 0.0f;
    engine::Connections m_subs;
};

} // namespace kt
