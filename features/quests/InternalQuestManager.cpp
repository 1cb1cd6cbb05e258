/*
 * Turns the server's quest messages into a list of quests and the one that is running, and sends
 * the player's accept, collect and refresh requests. Each list message rebuilds that data from
 * scratch through the same function, and sending a request changes none of it. Achievement tasks
 * take a separate path: a finished one is collected through a hook, another leads the player to
 * where it advances, by way of the main city if its route needs that. The window reference can be
 * empty, so it is tested before each use.
 */
#include "features/quests/InternalQuestManager.h"

#include "core/Global.h"
#include "core/log/LoggerHelper.h"
#include "core/util/TimeUtils.h"
#include "defs/CommonTaskDefine.h"
#include "defs/MainUIDefine.h"
#include "defs/WndNameDefine.h"
#include "features/mainui/UICenterManager.h"
#include "features/player/TipSources.h"
#include "features/quests/InternalQuestGoto.h"
#include "features/quests/InternalQuestWnd.h"
#include "net/NetMsgDispatch.h"
#include "net/NetWorkManager.h"
#include "net/SendRequest.h"
#include "protocol/achievement.h"
#include "protocol/internal_quest.h"
#include "tables/RowLookup.h"
#include "tables/growth_misc.h"
#include "ui/fly/ErrorTips.h"
#include "ui/fly/FlyWordManager.h"
#include "ui/windows/WindowRegistration.h"

#include <algorithm>

namespace kt {

using TaskStatus = CommonTaskDefine::Status;

namespace {

// A finished quest still counts as running, so it keeps the running slot while its reward waits to
// be collected.
bool isRunning(int32_t status) {
    return status == static_cast<int32_t>(TaskStatus::HAS_ACCEPT) ||
           status == static_cast<int32_t>(TaskStatus::HAS_FINISHED);
}

// Keeps the first two numbers of each entry in table order and ignores the rest: an entry of 5,
// 100, 7 becomes the pair (5, 100). The result can be shorter than the column, because bad entries
// are dropped.
CommonTaskVo::Rewards rewardPairs(const Proto::IntegerListList& list, std::string_view column, int32_t id) {
    CommonTaskVo::Rewards out;
    for (const auto& entry : list) {
        if (!entry || entry->size() < 2) {
            LoggerHelper::ErrorF("internal quests: a short {} entry of quest {} skipped", column, id);
            continue;
        }
        out.emplace_back(entry->at(0), entry->at(1));
    }
    return out;
}

} // namespace

// Records.

CommonTaskVoPtr CommonTaskVo::fromServer(const qz_net::internal_quest& rec) {
    const auto* row = Proto::findRow<Proto::internal_quest_proto>(rec.protoid, "the quest is left out of the list");
    if (!row) {
        // A quest the tables do not know cannot be shown or started; the rest of the list stands.
        return nullptr;
    }
    // The time left stays 0 here; initInternalTaskData sets it once it knows whether the quest is
    // running.
    auto vo = std::make_shared<CommonTaskVo>();
    vo->p_id = std::to_string(rec.protoid);
    vo->p_protoId = rec.protoid;
    vo->p_status = rec.status;
    vo->p_index = rec.index;
    vo->p_name = std::string(row->name.str());
    vo->p_star = row->star;
    vo->p_totalTime = row->seconds;
    vo->p_normalRewards = rewardPairs(row->rewards, "rewards", rec.protoid);
    vo->p_specialRewards = rewardPairs(row->special_rewards, "special_rewards", rec.protoid);
    return vo;
}

// Builds new records instead of changing the old ones. A caller that still holds an earlier
// CommonTaskVoPtr keeps that record alive, but it is no longer part of this data.
void CommonTaskData::initInternalTaskData(const std::vector<qz_net::internal_quest>& list, int32_t refreshleft) {
    m_internalQuestList.clear();
    m_internalProcessTaskVo = nullptr;
    for (const auto& rec : list) {
        CommonTaskVoPtr vo = CommonTaskVo::fromServer(rec);
        if (!vo) {
            continue;
        }
        if (isRunning(vo->p_status)) {
            // The time comes from the quest queues, not from the quest record, and is read once
            // per list message, so the stored value does not count down. It is 0 while the hook is
            // not installed.
            vo->p_leftTime =
                InternalQuestHooks::callOr("quest queues", &InternalQuestServices::taskQueueMinLeftTime, 0);
            m_internalProcessTaskVo = vo; // a later running record replaces an earlier one
        } else {
            vo->p_leftTime = 0;
            m_internalQuestList.push_back(vo);
        }
    }
    // These two belong together: the seconds left, and the client time at which that number was
    // received. getRefreshLeftTime needs both, so set them in the same place.
    m_refreshLeft = refreshleft;
    m_lastSyncTime = TimeUtils::GetTime();
}

int32_t CommonTaskData::getRefreshLeftTime(int32_t taskType) const {
    if (taskType != static_cast<int32_t>(CommonTaskDefine::TaskTypeDefine::INTERNAL)) {
        return 0;
    }
    return std::max(0, TimeUtils::getLeftTime(m_lastSyncTime, m_refreshLeft));
}

// The running quest is not in the list, so it has to be checked separately. With slot 2 running
// and slots 1 and 3 listed, index 2 is found by the first test, 3 by the loop, and 4 gives null.
CommonTaskVoPtr CommonTaskData::getInternalCommonTaskVo(int32_t index) const {
    if (m_internalProcessTaskVo && m_internalProcessTaskVo->p_index == index) {
        return m_internalProcessTaskVo;
    }
    for (const auto& vo : m_internalQuestList) {
        if (vo->p_index == index) {
            return vo;
        }
    }
    return nullptr;
}

bool CommonTaskData::CanRewardTask() const {
    return m_internalProcessTaskVo &&
           m_internalProcessTaskVo->p_status == static_cast<int32_t>(TaskStatus::HAS_FINISHED);
}

// Packet.

CommonTaskPacket::CommonTaskPacket(CommonTaskManager* mgr) : ManagerPacket(mgr) {
    auto d = QZNetLib::NetMsgDispatch::Instance();
    onErrorTips<qz_net::internal_quest_error_s2c>(m_mgr, m_subs);
    m_subs += d->on(m_mgr, &M::recv_internal_quest_init_s2c);
    m_subs += d->on(m_mgr, &M::recv_internal_quest_reinit_s2c);
    m_subs += d->on(m_mgr, &M::recv_internal_quest_update_s2c);
    m_subs += d->on(m_mgr, &M::recv_internal_quest_start_s2c);
}

void CommonTaskPacket::send_internal_quest_accept_c2s(uint16_t index) {
    sendRequest(qz_net::internal_quest_accept_c2s(index));
}

void CommonTaskPacket::send_internal_quest_reward_c2s(uint16_t index) {
    sendRequest(qz_net::internal_quest_reward_c2s(index));
}

void CommonTaskPacket::send_internal_quest_refresh_c2s() {
    sendRequest(qz_net::internal_quest_refresh_c2s());
}

// Manager.

CommonTaskManager::CommonTaskManager() : m_packet(this) {
    registerCommonTaskWnd();
    // The callback captures this, so its connection is kept in a member of the manager.
    m_tips += TipSources::add(MainUIDefine::COMMONTASKTIP, [this] { return getTipVisible(); });
}

// The request carries only the slot, so the start position is stored until the update message
// brings the items. Only the latest position is kept.
void CommonTaskManager::rewardTask(uint16_t index, engine::Vector3 startPos) {
    m_flyEffectStartPos = startPos;
    m_packet.send_internal_quest_reward_c2s(index);
}

// Without a window the answer is 0, the one index for which getProcessTaskVo returns the running
// quest.
int32_t CommonTaskManager::getCurSelectedTabIndex() const {
    return m_commontaskwnd ? m_commontaskwnd->p_index : 0;
}

bool CommonTaskManager::getTipVisible() const {
    return InternalQuestHooks::callOr("achievements", &InternalQuestServices::achieveHaveCanGetReward, false,
                                      static_cast<int32_t>(AchievementDefine::AchievementShowType::BUILDING_TASK)) ||
           m_data.CanRewardTask();
}

void CommonTaskManager::UpdateAchieveTaskProgress(const std::vector<qz_net::ac>& changed) {
    if (m_commontaskwnd) {
        m_commontaskwnd->onProgressChange(changed);
    }
}

void CommonTaskManager::UpdateAchieveTaskUI() {
    if (m_commontaskwnd) {
        m_commontaskwnd->updateAchieveTaskUI();
    }
}

// Leaves p_curGuideCondition as it was, so read that value only while one of the flags is set.
void CommonTaskManager::ResetAchieveTaskGuide() {
    p_inBuildingLevelUpGuide = false;
    p_intechLevelUpGuide = false;
}

// The finished state is tested first, so collecting never sends the player anywhere.
void CommonTaskManager::RewardAchieveOrGoto(const AchievementVo* vo, engine::Vector3 startPos) {
    if (vo && vo->p_state == AchievementVo::FINISH) {
        InternalQuestHooks::call("achievements", &InternalQuestServices::sendAchieveRewards, vo->p_protoId, startPos);
        return;
    }
    if (!vo) {
        LoggerHelper::Warning("internal quests: collect or go without an achievement");
        return;
    }
    if (!getIsNeedBackMainCity(*vo)) {
        goToFinish(*vo);
        return;
    }
    // The go-to runs once the main city has been entered.
    AchievementVo copy = *vo;
    // The callback may run after the caller's record is gone, so it holds its own copy instead of
    // the pointer.
    InternalQuestHooks::call("the way back to the city", &InternalQuestServices::backToMainCityThen,
                             [copy] { Global::use<CommonTaskManager>().goToFinish(copy); });
}

bool CommonTaskManager::getIsNeedBackMainCity(const AchievementVo& vo) const {
    return achieveGotoNeedsMainCity(vo.p_protoId);
}

void CommonTaskManager::goToFinish(const AchievementVo& vo) {
    InternalQuestHooks::call("windows", &InternalQuestServices::hideWnd, WndNameDefine::COMMONTASK_WND_NAME);
    const AchieveGotoResult r = runAchieveGoto(vo.p_protoId);
    // A result of Guide::None leaves the flags and the condition untouched. A Tech result with
    // condition 12 sets p_intechLevelUpGuide and stores 12.
    if (r.guide == AchieveGotoResult::Guide::Building) {
        p_inBuildingLevelUpGuide = true;
        p_curGuideCondition = r.guideCondition;
    } else if (r.guide == AchieveGotoResult::Guide::Tech) {
        p_intechLevelUpGuide = true;
        p_curGuideCondition = r.guideCondition;
    }
}

void CommonTaskManager::recv_internal_quest_init_s2c(const qz_net::internal_quest_init_s2c& msg) {
    m_data.initInternalTaskData(msg.quest_list, msg.refresh_left);
}

void CommonTaskManager::recv_internal_quest_reinit_s2c(const qz_net::internal_quest_reinit_s2c& msg) {
    m_data.initInternalTaskData(msg.quest_list, msg.refresh_left);
}

void CommonTaskManager::recv_internal_quest_update_s2c(const qz_net::internal_quest_update_s2c& msg) {
    // An update without items still replaces the list below; only the flying icons are skipped.
    if (!msg.items.empty()) {
        std::vector<ItemFlyVo> flies;
        flies.reserve(msg.items.size());
        for (const auto& item : msg.items) {
            flies.emplace_back(item.protoid, m_flyEffectStartPos, nullptr);
        }
        Global::use<FlyWordManager>().FlyitemSp(flies);
    }
    // The data must be replaced before the window and the tip are refreshed, or they could show
    // the previous list.
    m_data.initInternalTaskData(msg.quest_list, msg.refresh_left);
    if (m_commontaskwnd) {
        m_commontaskwnd->updateUI();
    }
    if (Global::get<UICenterManager>()) {
        Global::get<UICenterManager>()->UpdataTips(std::string(MainUIDefine::COMMONTASKTIP), false);
    }
}

// Redraws one cell and leaves the quest data as it is.
void CommonTaskManager::recv_internal_quest_start_s2c(const qz_net::internal_quest_start_s2c& msg) {
    if (m_commontaskwnd) {
        m_commontaskwnd->updateTaskCell(msg.index);
    }
}

} // namespace kt
