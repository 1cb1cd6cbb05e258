#pragma once
// The city's internal quests: the short list the server offers, the one quest that runs in a
// construct queue of the quest kind, and collecting its rewards. The same manager answers the
// achievement tasks shown beside them with one action, collect or go, and keeps the two guide
// flags the building and technology windows read while a go-to leads the player to a level-up.
// Every state change is the server's; the client only asks and shows.
#include "core/BaseManager.h"
#include "defs/CommonTaskDefine.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "features/quests/InternalQuestServices.h"
#include "net/ManagerPacket.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace qz_net {
struct internal_quest;
struct internal_quest_error_s2c;
struct internal_quest_init_s2c;
struct internal_quest_reinit_s2c;
struct internal_quest_update_s2c;
struct internal_quest_start_s2c;
struct ac;
} // namespace qz_net

namespace kt {

class CommonTaskManager;
class CommonTaskWnd;

// One internal quest: the server's slot and status with its table row's name, grade, duration
// and rewards.
struct CommonTaskVo {
    using Rewards = std::vector<std::pair<int32_t, int32_t>>;
    int32_t p_type = static_cast<int32_t>(CommonTaskDefine::TaskTypeDefine::INTERNAL);
    std::string p_id;
    int32_t p_protoId = 0; // the quest row, read again for the reward cells
    int32_t p_status = static_cast<int32_t>(CommonTaskDefine::Status::CAN_NOT_ACCEPT);
    uint16_t p_index = 0;
    std::string p_name;
    int32_t p_star = 0;
    int32_t p_totalTime = 0;
    Rewards p_specialRewards;
    Rewards p_normalRewards;
    int32_t p_leftTime = 0;

    // A record of the quest row `protoid`; none (logged) when the row is missing.
    static std::shared_ptr<CommonTaskVo> fromServer(const qz_net::internal_quest& rec);
};
using CommonTaskVoPtr = std::shared_ptr<CommonTaskVo>;

class CommonTaskData {
public:
    void initInternalTaskData(const std::vector<qz_net::internal_quest>& list, int32_t refreshleft);
    // Seconds until the server refreshes the list (never below 0); 0 for the achievement tab.
    int32_t getRefreshLeftTime(int32_t taskType) const;
    const std::vector<CommonTaskVoPtr>& getInternalTaskData() const { return m_internalQuestList; }
    CommonTaskVoPtr getProcessTaskVo(int32_t index) const { return index == 0 ? m_internalProcessTaskVo : nullptr; }
    // The running quest or the listed one in that slot; none for an unknown slot.
    CommonTaskVoPtr getInternalCommonTaskVo(int32_t index) const;
    bool CanRewardTask() const;

    int32_t m_refreshLeft = 0;
    int32_t m_lastSyncTime = 0;
    std::vector<CommonTaskVoPtr> m_internalQuestList;
    CommonTaskVoPtr m_internalProcessTaskVo;
};

class CommonTaskPacket : public ManagerPacket<CommonTaskManager> {
public:
    explicit CommonTaskPacket(CommonTaskManager* mgr);
    void send_internal_quest_accept_c2s(uint16_t index);
    void send_internal_quest_reward_c2s(uint16_t index);
    void send_internal_quest_refresh_c2s();
};

class CommonTaskManager : public BaseManager<CommonTaskManager> {
public:
    CommonTaskManager();

    void AcceptTask(uint16_t index) { m_packet.send_internal_quest_accept_c2s(index); }
    void rewardTask(uint16_t index, engine::Vector3 startPos);
    void refreshTask() { m_packet.send_internal_quest_refresh_c2s(); }
    CommonTaskVoPtr getProcessTaskVo(int32_t tabIndex) const { return m_data.getProcessTaskVo(tabIndex); }
    CommonTaskVoPtr getInternalTaskVo(int32_t index) const { return m_data.getInternalCommonTaskVo(index); }
    int32_t getCurSelectedTabIndex() const;
    bool getTipVisible() const;

    // Achievement changes, forwarded to the open window.
    void UpdateAchieveTaskProgress(const std::vector<qz_net::ac>& changed);
    void UpdateAchieveTaskUI();
    void ResetAchieveTaskGuide();

    // Collect a finished achievement, or take the player where it is advanced.
    void RewardAchieveOrGoto(const AchievementVo* vo, engine::Vector3 startPos);
    bool getIsNeedBackMainCity(const AchievementVo& vo) const;
    void goToFinish(const AchievementVo& vo);

    void recv_internal_quest_init_s2c(const qz_net::internal_quest_init_s2c& msg);
    void recv_internal_quest_reinit_s2c(const qz_net::internal_quest_reinit_s2c& msg);
    void recv_internal_quest_update_s2c(const qz_net::internal_quest_update_s2c& msg);
    void recv_internal_quest_start_s2c(const qz_net::internal_quest_start_s2c& msg);

    CommonTaskData& data() { return m_data; }
    const CommonTaskData& data() const { return m_data; }

    bool p_inBuildingLevelUpGuide = false;
    bool p_intechLevelUpGuide = false;
    int32_t p_curGuideCondition = 0;
    engine::Ref<CommonTaskWnd> m_commontaskwnd;
    engine::Vector3 m_flyEffectStartPos;

private:
    CommonTaskPacket m_packet;
    CommonTaskData m_data;
    engine::Connections m_tips;
};

} // namespace kt
