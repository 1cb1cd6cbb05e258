/*
 * Connects the server's quest messages to the quest data and to what shows it. TaskPacket
 * subscribes the manager's recv_ methods and sends the requests. Those methods write to m_data,
 * whose hooks, set in the TaskManager constructor, call back into the manager to refresh the main
 * screen, the window m_wnd and the tip m_tip. Board changes raise no hook, so a handler that wants
 * them shown refreshes the window itself. Window and tip may be absent, so their pointers are
 * tested before use.
 */
#include "features/quests/QuestBoardManager.h"

#include "core/Global.h"
#include "core/log/LoggerHelper.h"
#include "defs/MainUIDefine.h"
#include "defs/ResourceTypeDefine.h"
#include "features/guide/GuideManager.h"
#include "features/mainui/UICenterManager.h"
#include "features/player/MainCharManager.h"
#include "features/quests/QuestBoardServices.h"
#include "features/quests/QuestBoardSupport.h"
#include "features/quests/QuestBoardWnd.h"
#include "features/quests/QuestTip.h"
#include "net/NetMsgDispatch.h"
#include "net/NetWorkManager.h"
#include "net/SendRequest.h"
#include "protocol/quest.h"
#include "tables/RowLookup.h"
#include "tables/quest_points.h"
#include "ui/fly/FlyWordManager.h"
#include "ui/utils/UIUtils.h"
#include "ui/windows/PopWindowManager.h"
#include "ui/windows/WindowRegistration.h"

namespace kt {

using quest_board::nextGuideStep;
using quest_board::stopGuide;

namespace {

bool guideRunning() {
    return Global::get<GuideManager>() && Global::get<GuideManager>()->getIsGuiding();
}

void registerTaskWnd() {
    LayoutWindowCalls<TaskWnd> calls;
    calls.opened = [](TaskWnd& w, const std::vector<engine::GameObject*>& objs, const Args& list) {
        // Own-quests mode when the first argument says so; a board window otherwise.
        const bool mine = argIs<bool>(list, 0) && argAt<bool>(list, 0);
        TaskManager& mgr = Global::use<TaskManager>();
        // The second object is passed on only if there is one, otherwise null. The window gets a
        // pointer to the manager's own data, not a copy, so it reads later changes too.
        w.setData(objs.size() > 1 ? objs[1] : nullptr, &mgr.data(), mine);
    };
    registerWindow<TaskWnd>(WndNameDefine::TASK_WND_NAME, WindowLayer::Wnd, &TaskManager::m_wnd, std::move(calls));
}

} // namespace

// Packet.

TaskPacket::TaskPacket(TaskManager* mgr) : ManagerPacket(mgr) {
    auto d = QZNetLib::NetMsgDispatch::Instance();
    // Each message is tied to the manager method of the same name, and the subscriptions are
    // gathered in m_subs. A new recv_ method needs its own line here to be reached.
    m_subs += d->on(m_mgr, &M::recv_quest_error_s2c);
    m_subs += d->on(m_mgr, &M::recv_quest_return_list_s2c);
    m_subs += d->on(m_mgr, &M::recv_quest_list_init_s2c);
    m_subs += d->on(m_mgr, &M::recv_quest_list_remove_s2c);
    m_subs += d->on(m_mgr, &M::recv_quest_list_add_s2c);
    m_subs += d->on(m_mgr, &M::recv_quest_statu_update_s2c);
    m_subs += d->on(m_mgr, &M::recv_quest_delete_q_s2c);
    m_subs += d->on(m_mgr, &M::recv_quest_update_q_s2c);
    m_subs += d->on(m_mgr, &M::recv_quest_accept_result_s2c);
    m_subs += d->on(m_mgr, &M::recv_quest_deliver_success_s2c);
    m_subs += d->on(m_mgr, &M::recv_quest_remove_success_s2c);
    m_subs += d->on(m_mgr, &M::recv_quest_delete_all_q_s2c);
}

void TaskPacket::send_quest_query_list_c2s() {
    sendRequest(qz_net::quest_query_list_c2s(), true);
}

void TaskPacket::send_quest_accept_quest_c2s(int64_t questId, int32_t protoId) {
    sendRequest(qz_net::quest_accept_quest_c2s(questId, protoId), true);
}

void TaskPacket::send_quest_deliver_quest_c2s(int64_t questid) {
    sendRequest(qz_net::quest_deliver_quest_c2s(questid), true);
}

void TaskPacket::send_quest_list_remove_c2s(int64_t questid) {
    sendRequest(qz_net::quest_list_remove_c2s(questid), true);
}

void TaskPacket::send_quest_close_wnd_c2s() {
    sendRequest(qz_net::quest_close_wnd_c2s(), false);
}

// Manager.

TaskManager::TaskManager() : m_packet(this) {
    // The hooks capture this, so the manager must stay at one address for as long as m_data can
    // call them.
    m_data.events.onAdd = [this](int64_t id) { updateMyTaskWndOnAdd(id); };
    m_data.events.onDelete = [this](int64_t id) { updateMyTaskWndOnDelete(id); };
    m_data.events.onUpdate = [this](const TaskVoPtr& vo) { updateMyTaskStatu(vo); };
    m_data.events.refreshMainScreen = [] {
        // Looked up at each call, since the manager may not exist yet when the data changes.
        if (Global::get<UICenterManager>()) {
            Global::get<UICenterManager>()->ReupdateShow();
        }
    };
    m_data.events.updateTipVisible = [this] { updateTipVisible(TaskDefine::TaskTipUpdateType::PERSON); };
    registerTaskWnd();
}

bool TaskManager::getReguardCondition(const TaskVo& quest) const {
    const Proto::quest_protoItem* row = quest.row();
    if (!row) {
        return false;
    }
    // The deposit's resource type is turned into the attribute that holds the player's amount.
    // Having exactly the deposit is enough: for 500, an amount of 500 passes and 499 does not.
    // Without a MainCharManager the amount counts as 0.
    const int32_t attr = ResourceTypeDefine::getTabType(row->margintype);
    const int64_t have = Global::get<MainCharManager>() ? Global::use<MainCharManager>().getAttrValueInt64(attr) : 0;
    return have >= row->marginnum;
}

TaskDefine::TaskConditionResult TaskManager::getTaskCanGet(const TaskVo& quest) const {
    using R = TaskDefine::TaskConditionResult;
    const int32_t vip = quest.getVipLevel();
    // A quest without a VIP level is judged by the deposit alone, one with a VIP level by that
    // level alone. A quest needing VIP 3 gives VIP_UNCONDITION to a player at 2 and FINISH at 3. A
    // quest without a table row reads as VIP 0 and ends as GUARD_UNCONDITION.
    if (vip < 1) {
        return getReguardCondition(quest) ? R::FINISH : R::GUARD_UNCONDITION;
    }
    const int32_t mine = QuestBoardHooks::callOr("VIP level", &QuestBoardServices::getVipLevel, 0);
    return mine < vip ? R::VIP_UNCONDITION : R::FINISH;
}

bool TaskManager::getTipVisible() const {
    // Own quests are asked first; the guild's are asked only when none of the own ones is
    // finished.
    return m_data.getIsHaveFinishTask() ||
           QuestBoardHooks::callOr("guild quests", &QuestBoardServices::getIshaveMyAcceptFin, false);
}

void TaskManager::updateMyTaskWndOnAdd(int64_t questid) {
    if (m_wnd) {
        m_wnd->updateMyTaskWndOnAdd(questid);
    }
    // A tip that had nothing to show would otherwise stay hidden; one that turns finds the new
    // quest on its own.
    if (m_tip && m_tip->m_currentTaskId == 0) {
        m_tip->ReupdateShow();
    }
}

void TaskManager::updateMyTaskWndOnDelete(int64_t questid) {
    if (m_wnd) {
        m_wnd->updateMyTaskPanelOnDelete(questid);
    }
}

void TaskManager::updateMyTaskStatu(const TaskVoPtr& data) {
    if (m_wnd) {
        m_wnd->updateMyTaskStatu(data);
    }
    // The tip needs the record itself, so a null one is stopped here.
    if (m_tip && data) {
        m_tip->refreshShown(*data);
    }
}

void TaskManager::updateTipVisible(TaskDefine::TaskTipUpdateType type) {
    // The main screen's mark is updated whatever the type; only the window is told which kind of
    // quest changed.
    if (Global::get<UICenterManager>()) {
        Global::get<UICenterManager>()->UpdataTips(std::string(MainUIDefine::TASKTIP), false);
    }
    // An id of 0 means that the tip shows no quest, so there is nothing to mark.
    if (m_tip && m_tip->m_currentTaskId != 0) {
        m_tip->SetTipVisible(getIsHaveFinishTask());
    }
    if (m_wnd) {
        m_wnd->updateTipVisible(type);
    }
}

void TaskManager::recv_quest_error_s2c(const qz_net::quest_error_s2c& msg) {
    // An error ends the tutorial through stopGuide, where a successful accept or delivery calls
    // nextGuideStep.
    Global::use<FlyWordManager>().showSystemError(msg.err_no);
    stopGuide();
}

void TaskManager::recv_quest_return_list_s2c(const qz_net::quest_return_list_s2c& msg) {
    // The data is replaced before the window is refreshed or opened, so either one shows the new
    // list.
    m_data.initGlobalTaskData(msg.quests, msg.next_sec, msg.is_idle);
    if (m_wnd) {
        // A board window shows its tab again (which runs the tutorial's next step); the
        // own-quests window does not show the board.
        m_wnd->RefreshWnd(&m_data);
        return;
    }
    // The empty arguments make the handler in registerTaskWnd choose the board; the own-quests
    // window needs true as its first argument.
    Global::use<PopWindowManager>().open(WndNameDefine::TASK_WND_NAME, {});
}

void TaskManager::recv_quest_list_init_s2c(const qz_net::quest_list_init_s2c& msg) {
    // Loading the full list calls no hook, so the tip has to be refreshed by hand below.
    m_data.initTaskData(msg.quests, msg.is_submitted);
    if (m_tip) {
        m_tip->ReupdateShow();
    }
}

void TaskManager::recv_quest_list_remove_s2c(const qz_net::quest_list_remove_s2c& msg) {
    // The quest_list_ messages for adding and removing concern the player's own quests, whereas
    // the ones ending in _q_s2c change the board. The hooks of deleteTaskData then update the
    // window, the main screen and the tip.
    m_data.deleteTaskData(msg.questid);
}

void TaskManager::recv_quest_list_add_s2c(const qz_net::quest_list_add_s2c& msg) {
    m_data.addTaskData(msg.quest);
    Global::use<FlyWordManager>().showSystemTips(UIUtils::lanStr("TASK_LANGUAGE_ACCEPT_SUCCESS_TIP"));
}

void TaskManager::recv_quest_statu_update_s2c(const qz_net::quest_statu_update_s2c& msg) {
    m_data.updateTaskData(msg.quest);
}

void TaskManager::recv_quest_delete_q_s2c(const qz_net::quest_delete_q_s2c& msg) {
    // Changes the data silently; an open window is not told here.
    m_data.deleteGlobalTaskData(msg.questid);
}

void TaskManager::recv_quest_update_q_s2c(const qz_net::quest_update_q_s2c& msg) {
    m_data.updateGlobalTaskData(msg.quest);
}

void TaskManager::recv_quest_accept_result_s2c(const qz_net::quest_accept_result_s2c& msg) {
    // With no window open the tutorial does not advance either, as the return skips nextGuideStep.
    if (!m_wnd) {
        return;
    }
    // Only refreshes the window. The accepted quest enters the own list, and its success message
    // appears, through recv_quest_list_add_s2c.
    m_wnd->RefreshWndAfterQuest(&m_data, msg.questid);
    nextGuideStep();
}

std::pair<std::string, std::string> TaskManager::finishTipArgs(int32_t protoId) {
    std::string rewards;
    for (const auto& [type, num] : getTaskRewards(protoId)) {
        // Each reward is written as its type in angle brackets and then the amount, so type 2 with
        // 100 gives <2>100. The separator follows every entry, the last one included.
        rewards += "<" + std::to_string(type) + ">" + std::to_string(num) + "\xEF\xBC\x8C";
    }
    std::string deposit;
    // The deposit has the same form without a separator and stays empty when the quest has no
    // table row.
    if (const auto* row = Proto::findRow<Proto::quest_proto>(protoId, Proto::mayLack)) {
        deposit = "<" + std::to_string(row->margintype) + ">" + std::to_string(row->marginnum);
    }
    return {rewards, deposit};
}

void TaskManager::recv_quest_deliver_success_s2c(const qz_net::quest_deliver_success_s2c& msg) {
    // The delivered quest is not taken out of the own list here; recv_quest_list_remove_s2c does
    // that.
    auto [rewards, deposit] = finishTipArgs(msg.protoid);
    Global::use<FlyWordManager>().showSystemTips(
        UIUtils::lanStr("TASK_LANGUAGE_FINISH_TASK_TIPS_STR", {rewards, deposit}));
    nextGuideStep();
    m_data.setSubmit();
}

void TaskManager::recv_quest_remove_success_s2c(const qz_net::quest_remove_success_s2c&) {
    Global::use<FlyWordManager>().showSystemTips(UIUtils::lanStr("TASK_LANGUAGE_CANCEL_SUCCESS"));
}

void TaskManager::recv_quest_delete_all_q_s2c(const qz_net::quest_delete_all_q_s2c&) {
    m_data.clearGlobalData();
    // Showing the board again would run the tutorial's next step, so the window is left alone
    // while a tutorial is running. The own-quests window does not show the board and needs no
    // refresh.
    if (m_wnd && !guideRunning() && !m_wnd->m_ismytaskwnd) {
        m_wnd->RefreshWnd(&m_data);
    }
}

} // namespace kt
