/*
 * Keeps the member quests of the league war, shows them in a window and claims their rewards.
 * Server packets go through LeagueWarTaskPacket to the manager, which changes its one
 * LeagueWarTaskData and then tells the open window and the red dots. The window reads that same
 * data through a pointer, lists the quests in sorted order and passes the selected one to the
 * details panel. A claim goes from the panel to the server, and its answer opens the reward
 * window. The data must be changed before the window or the dots are refreshed, as both read it
 * directly.
 */
#include "features/league_war/tasks/LeagueWarTaskManager.h"

#include "core/Global.h"
#include "core/log/LoggerHelper.h"
#include "core/util/TimeUtils.h"
#include "defs/ColorDefine.h"
#include "defs/MainUIDefine.h"
#include "defs/ResourceTypeDefine.h"
#include "defs/WndNameDefine.h"
#include "engine/Instantiate.h"
#include "engine/Time.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UILabel.h"
#include "features/items/BaseItem.h"
#include "features/items/ItemVo.h"
#include "features/mainui/UICenterManager.h"
#include "features/player/TipSources.h"
#include "net/NetMsgDispatch.h"
#include "net/SendRequest.h"
#include "tables/RowLookup.h"
#include "tables/camp.h"
#include "ui/fly/ErrorTips.h"
#include "ui/grid/GridSetup.h"
#include "ui/grid/QVGridList.h"
#include "ui/grid/RowTaps.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/utils/WidgetEvents.h"
#include "ui/windows/CloseButton.h"
#include "ui/windows/PopWindowManager.h"
#include "ui/windows/RewardWnd.h"
#include "ui/windows/UIServices.h"
#include "ui/windows/WindowRegistration.h"
#include "ui/windows/WndTitle.h"

#include <algorithm>

namespace kt {

namespace {

// Returns null for a quest missing from the table, so callers must be ready to draw without its
// text, target and rewards.
const Proto::force_member_quest_protoItem* questRow(int32_t id) {
    const auto* row =
        Proto::findRow<Proto::force_member_quest_proto>(int64_t{id}, "the quest is shown without its text");
    return row;
}

using widget::keyText;

} // namespace

// Data.

bool LeagueWarTaskVo::getTaskIsComplete() const {
    // Asked in every sort and red-dot refresh: a missing row is logged the first time only.
    const auto* row =
        m_rowMissingLogged ? Proto::findRow<Proto::force_member_quest_proto>(p_id, Proto::mayLack) : questRow(p_id);
    // Once set, the flag stays set for this object, and later calls use the lookup that accepts a
    // missing row.
    m_rowMissingLogged = m_rowMissingLogged || !row;
    // Reaching the target is enough: with a target of 10, a value of 10 or 12 is complete and 9 is
    // not. A quest without a row never counts as complete, so it raises no red dot.
    return row && p_cur_value >= row->target;
}

// Replaces the whole list with new objects. Rows and the window's selection may still hold the old
// ones, which is why quests are matched by id and not by pointer.
void LeagueWarTaskData::_initData(const std::vector<qz_net::f_quest>& quests, int32_t left_sec) {
    p_taskdatas.clear();
    for (const auto& q : quests) {
        p_taskdatas.push_back(std::make_shared<LeagueWarTaskVo>(q));
    }
    m_left_sec = left_sec;
    // The remaining seconds are true only at the moment of the packet, so that moment is stored
    // beside them and getLeftTime() works from the pair.
    m_currenttime = TimeUtils::GetTime();
}

// Changes the existing object in place, so whoever shares it sees the new progress. An id that is
// not in the list is ignored, not added.
void LeagueWarTaskData::updateOneQuest(const qz_net::f_quest& quest) {
    for (auto& t : p_taskdatas) {
        if (t->p_id == quest.id) {
            t->updateQuest(quest);
        }
    }
}

int32_t LeagueWarTaskData::getLeftTime() const {
    return TimeUtils::getLeftTime(m_currenttime, m_left_sec);
}

// Unclaimed quests come before claimed ones, then complete before incomplete, then the lower id.
// With 3 unfinished, 5 complete and unclaimed, and 7 claimed, the order is 5, 3, 7. Completion is
// compared only between quests with the same claimed state, so a claimed quest stays at the bottom
// although it is complete.
bool LeagueWarTaskData::ComPareTask(const LeagueWarTaskVo& a, const LeagueWarTaskVo& b) {
    if (a.getIsHadGet() != b.getIsHadGet()) {
        return !a.getIsHadGet();
    }
    const bool ca = a.getTaskIsComplete();
    const bool cb = b.getTaskIsComplete();
    if (ca != cb) {
        return ca;
    }
    return a.p_id < b.p_id;
}

// Sorts the stored list itself and returns a reference to it, so the result is good only until the
// next packet refills the list.
const std::vector<std::shared_ptr<LeagueWarTaskVo>>& LeagueWarTaskData::getOrderTaskData() {
    std::stable_sort(p_taskdatas.begin(), p_taskdatas.end(),
                     [](const auto& a, const auto& b) { return ComPareTask(*a, *b); });
    return p_taskdatas;
}

// The same condition as the finish mark of a row: complete and not yet claimed. One such quest is
// enough for the red dot.
bool LeagueWarTaskData::getIsHaveCanGetReward() const {
    return std::any_of(p_taskdatas.begin(), p_taskdatas.end(),
                       [](const auto& t) { return t->getTaskIsComplete() && !t->getIsHadGet(); });
}

// Packet.

LeagueWarTaskPacket::LeagueWarTaskPacket(LeagueWarTaskManager* mgr) : ManagerPacket(mgr) {
    auto d = QZNetLib::NetMsgDispatch::Instance();
    onErrorTips<qz_net::force_member_quest_error_s2c>(m_mgr, m_subs);
    m_subs += d->on(m_mgr, &M::recv_force_member_quest_init_s2c);
    m_subs += d->on(m_mgr, &M::recv_force_member_quest_reinit_s2c);
    m_subs += d->on(m_mgr, &M::recv_force_member_quest_update_s2c);
    m_subs += d->on(m_mgr, &M::recv_force_member_quest_update_data_s2c);
    m_subs += d->on(m_mgr, &M::recv_force_member_quest_rewards_success_s2c);
    m_subs += d->on(m_mgr, &M::recv_force_member_quest_one_key_rewards_success_s2c);
}

void LeagueWarTaskPacket::send_force_member_quest_rewards_c2s(int32_t id) {
    sendRequest(qz_net::force_member_quest_rewards_c2s(id), true);
}

void LeagueWarTaskPacket::send_force_member_quest_one_key_rewards_c2s() {
    sendRequest(qz_net::force_member_quest_one_key_rewards_c2s{}, true);
}

// Manager.

LeagueWarTaskManager::LeagueWarTaskManager() : m_packet(this) {
    LayoutWindowCalls<LeagueWarTaskWnd> task;
    // Runs when the window's layouts are loaded. The second loaded object is the item cell for the
    // rewards; without it null is passed on, and the details panel leaves the rewards out.
    task.opened = [this](LeagueWarTaskWnd& w, const std::vector<engine::GameObject*>& objs, const Args&) {
        w.setMyWndname(std::string(TASK_WND));
        // The window gets a pointer to the manager's data, not a copy, so later packets reach it
        // without another setData. The data must therefore outlive the window.
        w.setData(&m_data, objs.size() > 1 ? objs[1] : nullptr);
    };
    registerWindow<LeagueWarTaskWnd>(TASK_WND, WindowLayer::Wnd, &LeagueWarTaskManager::m_taskwnd, std::move(task));
    m_tips += TipSources::add(MainUIDefine::LEAGUETASKTIP,
                              [] { return Global::use<LeagueWarTaskManager>().getTipVisible(); });
}

LeagueWarTaskManager::~LeagueWarTaskManager() = default;

void LeagueWarTaskManager::recv_force_member_quest_init_s2c(const qz_net::force_member_quest_init_s2c& msg) {
    m_data._initData(msg.quests, msg.left_sec);
}

void LeagueWarTaskManager::recv_force_member_quest_reinit_s2c(const qz_net::force_member_quest_reinit_s2c& msg) {
    m_data._initData(msg.quests, msg.left_sec);
    updateTipVisible(PERSON);
}

void LeagueWarTaskManager::recv_force_member_quest_update_s2c(const qz_net::force_member_quest_update_s2c& msg) {
    m_data._initData(msg.quests, msg.left_sec);
    // The packet has replaced every quest object, so the list is filled again. A window that is
    // not ready yet is skipped here and reads the current data when it draws.
    if (m_taskwnd && m_taskwnd->getIsReady()) {
        m_taskwnd->onSelectPanel();
    }
    updateTipVisible(PERSON);
}

void LeagueWarTaskManager::recv_force_member_quest_update_data_s2c(
    const qz_net::force_member_quest_update_data_s2c& msg) {
    // The quest is updated first, because the row redraw and the red dots below both read it.
    m_data.updateOneQuest(msg.quest);
    if (m_taskwnd) {
        m_taskwnd->onUpdateTask(msg.quest.id);
    }
    updateTipVisible(PERSON);
}

// The reply only opens the reward window. The claimed state is not changed here; it comes with the
// quest packets.
void LeagueWarTaskManager::recv_force_member_quest_rewards_success_s2c(
    const qz_net::force_member_quest_rewards_success_s2c& msg) {
    openRewardWnd(msg.rewards);
}

void LeagueWarTaskManager::recv_force_member_quest_one_key_rewards_success_s2c(
    const qz_net::force_member_quest_one_key_rewards_success_s2c& msg) {
    openRewardWnd(msg.rewards);
}

// Refreshes two marks: the one in the main interface and the one on the window's tab. Either may
// be absent, so each is checked separately.
void LeagueWarTaskManager::updateTipVisible(int32_t type) {
    if (Global::get<UICenterManager>()) {
        Global::get<UICenterManager>()->UpdataTips(std::string(MainUIDefine::LEAGUETASKTIP), false);
    }
    if (m_taskwnd) {
        m_taskwnd->updateTipVisible(type);
    }
}

// Quest cell.

void LeagueWarTaskCell::SetData(const GridData& data) {
    // A row of another type leaves the cell with its earlier quest.
    auto vo = data.as<LeagueWarTaskVo>();
    if (!vo) {
        LoggerHelper::Error("LeagueWarTaskCell: a row that is no quest is not shown");
        return;
    }
    m_data = std::move(vo);
    if (!m_isinit) {
        m_isinit = true;
        if (engine::GameObject* bg = widget::childAt(gameObject(), "bgsp")) {
            // Attached once per cell. The handler reads m_data and onClickCell at the tap, so it
            // also serves a quest given to the cell later.
            widget::onRowClick(bg, this, [](LeagueWarTaskCell& s) {
                if (s.m_data && s.onClickCell) {
                    s.onClickCell(s.m_data);
                }
            });
        }
    }
    updateUI();
}

GridDataId LeagueWarTaskCell::GetDataId() {
    return GridDataId(int64_t{m_data ? m_data->p_id : 0});
}

void LeagueWarTaskCell::setSelected(bool on) {
    widget::setSprite(widget::spriteAt(gameObject(), "bgsp"), std::string(on ? SELECTPATH : NORMALPATH));
}

// An update may reach a cell that has no quest yet, and updateUI() reads m_data without a check.
void LeagueWarTaskCell::onTaskUpdata() {
    if (m_isinit && m_data) {
        updateUI();
    }
}

void LeagueWarTaskCell::updateUI() {
    engine::GameObject* go = gameObject();
    const auto* row = questRow(m_data->p_id);
    widget::setText(widget::labelAt(go, "titleLb"), row ? UIUtils::lanStr(row->title.str()) : std::string());
    const bool complete = m_data->getTaskIsComplete();
    auto* progress = widget::labelAt(go, "progressLb");
    // The label takes the current value and the target, for example 3 and 5. Without a table row
    // the target is shown as 0.
    widget::setText(progress, UIUtils::lanStr("COMMON_FENSHUWITHKUOHAO_STR", {std::to_string(m_data->p_cur_value),
                                                                              std::to_string(row ? row->target : 0)}));
    if (progress) {
        progress->setColor(complete ? ColorDefine::FinishConditionColor : ColorDefine::UnFinishConditionColor);
    }
    widget::show(widget::childAt(go, "finishsp"), complete && !m_data->getIsHadGet());
    // The highlight is set on every redraw, so a cell given another quest does not keep the look
    // of the previous one. Without a selection callback the row is drawn as not selected.
    setSelected(p_getIsSelect && p_getIsSelect(*m_data));
}

// Details.

void LeagueWarTaskInfoPanel::init() {
    // Both the window's init() and setData() call this; the guard keeps the second call from
    // adding another grid and another click handler.
    if (m_isinit) {
        return;
    }
    m_isinit = true;
    engine::GameObject* go = gameObject();
    if (engine::GameObject* btn = widget::childAt(go, "getBtn")) {
        widget::onClick(btn, this, [](LeagueWarTaskInfoPanel& s) {
            // The quest is read at the tap, so the claim goes out for whichever quest the panel
            // shows at that time.
            if (s.m_data && Global::get<LeagueWarTaskManager>()) {
                Global::use<LeagueWarTaskManager>().send_force_member_quest_rewards_c2s(s.m_data->p_id);
            }
        });
    }
    keyText(widget::labelAt(go, "namestrLb"), "LEAGUEWAR_TASK_NAME_STR");
    keyText(widget::labelAt(go, "rewardstrLb"), "LEAGUEWAR_TASK_REWARD_STR");
    keyText(widget::labelAt(go, "getBtn/btnLb"), "Common_Receive_Str");
    keyText(widget::labelAt(go, "hadgetLb"), "FIELD_BOX_HAD_GET_STR");
    engine::GameObject* content = widget::childAt(go, "rewardnode/contentview/content");
    // p_itemcellgo must be set before the first init(). The guard is already set here, so a later
    // call does not try again: the panel keeps its texts and button but has no reward grid.
    if (!content || !p_itemcellgo) {
        LoggerHelper::Error("LeagueWarTaskInfoPanel: no reward list or no item cell; the rewards are not shown");
        return;
    }
    auto* grid = content->AddComponent<QVGridList>();
    setUpGrid(*grid, {.direction = QVGridList::ScrollDirection::VERTICAL,
                      .cellW = 128,
                      .cellH = 132,
                      .colNum = 3,
                      .rowNum = 1,
                      .startX = 84,
                      .startY = -57,
                      .riskDis = -10,
                      .changePageDis = 150,
                      .totaladd = false,
                      .cellPrefabObj = p_itemcellgo,
                      .dampen = GridSetup::Dampen{15.0f, 70.0f, 50.0f}});
    // The listener is added before the grid's init(), so cells created from then on get their item
    // component. The check keeps a cell that already has one from getting a second.
    grid->OnCreateCell.add([](engine::GameObject* cellGo) {
        if (cellGo && !cellGo->GetComponent<BaseItem>()) {
            cellGo->AddComponent<BaseItem>()->is_needShowName = false;
        }
    });
    grid->init();
    m_grid = grid;
}

void LeagueWarTaskInfoPanel::setData(const std::shared_ptr<LeagueWarTaskVo>& data) {
    if (!data) {
        return;
    }
    m_data = data;
    init();
    engine::GameObject* go = gameObject();
    const auto* row = questRow(data->p_id);
    widget::setText(widget::labelAt(go, "explainLb"), row ? UIUtils::lanStr(row->explain.str()) : std::string());
    std::vector<ItemVoPtr> rewards;
    if (row) {
        for (const auto& pair : row->rewards) {
            // Both the item and the count are read below, so an entry with fewer than two numbers
            // is logged and skipped, while the quest's other rewards are still shown.
            if (!pair || pair->size() < 2) {
                LoggerHelper::ErrorF("force_member_quest_proto: a reward of quest {} is no [item, count] pair",
                                     data->p_id);
                continue;
            }
            auto vo = std::make_shared<ItemVo>();
            // An item that cannot be set up from its id is left out of the list.
            if (vo->initDataByProtoId(pair->at(0), pair->at(1), 0)) {
                rewards.push_back(std::move(vo));
            }
        }
    }
    if (m_grid) {
        // Set even when there are no rewards, so those of the quest shown before disappear.
        m_grid->SetData(toGridData(rewards));
    }
    const bool got = data->getIsHadGet();
    widget::show(widget::childAt(go, "hadgetLb"), got);
    engine::GameObject* btn = widget::childAt(go, "getBtn");
    // The button and the "already received" label exclude each other: a claimed quest shows the
    // label, any other the button.
    widget::show(btn, !got);
    // Greyed until complete but still clickable: the server refuses an unfinished quest.
    if (auto* b = btn ? btn->GetComponent<engine::ui::UIButton>() : nullptr) {
        if (data->getTaskIsComplete()) {
            UIUtils::setBtnNormalOnly(b);
        } else {
            UIUtils::setBtnGrayOnly(b);
        }
    }
}

// Window.

void LeagueWarTaskWnd::init() {
    engine::GameObject* go = gameObject();
    if (engine::GameObject* top = widget::childAt(go, "top")) {
        const WndTitleParts title = attachWndTitle(top, ResourceTypeDefine::MONEY, ResourceTypeDefine::GOLD, 0);
        widget::setText(title.title, UIUtils::lanStr("LEAGUEWAR_TASK_WND_TITLE_STR"));
        closeOnRelease(title.close, LeagueWarTaskManager::TASK_WND, CloseSound::Back,
                       [] { Services<UIServices>::call("tutorial", &UIServices::execuitNextGuide); });
    }
    keyText(widget::labelAt(go, "top/explainbtn/btnLb"), "Common_Explain_STR");
    // The quests have no explanation to show: a button that answers a tap with nothing is not offered.
    widget::show(widget::childAt(go, "top/explainbtn"), false);
    engine::GameObject* left = widget::childAt(go, "movenode/Left");
    if (engine::GameObject* right = widget::childAt(go, "movenode/Right")) {
        m_infoPanel = right->AddComponent<LeagueWarTaskInfoPanel>();
        // Must come before init(), which builds the reward grid from this cell.
        m_infoPanel->p_itemcellgo = m_itemcellgo;
        m_infoPanel->init();
    }
    auto* caption = widget::labelAt(left, "timenode/lefttiemstrLb");
    keyText(caption, "LEAGUEWAR_TASK_REFRESH_TIME_STR");
    if (auto* time = widget::labelAt(left, "timenode/lefttiemLb"); time && caption) {
        const engine::Vector3 c = caption->gameObject()->transform()->localPosition();
        const engine::Vector3 t = time->gameObject()->transform()->localPosition();
        // Places the time 2 units after the printed caption, whose width depends on the language.
        // A caption at x = -100 that prints 80 wide puts the time at -100 + 80 + 2 = -18. The
        // caption's text has to be set before this, or the wrong width is measured.
        time->gameObject()->transform()->setLocalPosition({c.x + caption->printedSize().x + 2.0f, t.y, t.z});
    }
    keyText(widget::labelAt(left, "tipLb"), "LEAGUEWAR_TASK_TIP_STR");
    keyText(widget::labelAt(go, "lefttag/btn1/btnLb"), "LEAGUEWAR_TASK_SINGLE_TAG_STR");
    keyText(widget::labelAt(left, "tipsLb"), "FRIEND_LANGUAGE_GUILD_EMPTY");
    engine::GameObject* tmpl = widget::childAt(go, "TaskCell");
    engine::GameObject* content = widget::childAt(left, "contentview/content");
    if (tmpl && content) {
        // The quest row in the layout serves only as the template for the grid's cells, so it is
        // hidden itself.
        tmpl->SetActive(false);
        auto* grid = content->AddComponent<QVGridList>();
        setUpGrid(*grid, {.direction = QVGridList::ScrollDirection::VERTICAL,
                          .cellW = 500,
                          .cellH = 64,
                          .colNum = 1,
                          .rowNum = 1,
                          .startX = 8,
                          .startY = -32,
                          .riskDis = -10,
                          .totaladd = false,
                          .cellPrefabObj = tmpl});
        // The grid and its cells keep these callbacks, so each holds a Ref to the window and tests
        // it before use, in case the window is gone by then.
        engine::Ref<LeagueWarTaskWnd> self(this);
        grid->OnCreateCell.add([self](engine::GameObject* cellGo) {
            if (!cellGo || !self) {
                return;
            }
            auto* cell = cellGo->GetOrAddComponent<LeagueWarTaskCell>();
            cell->onClickCell = [self](const std::shared_ptr<LeagueWarTaskVo>& t) {
                if (self) {
                    self->onCellClick(t);
                }
            };
            cell->p_getIsSelect = [self](const LeagueWarTaskVo& t) { return self && self->getIsSelect(t); };
        });
        grid->init();
        m_grid = grid;
    } else {
        LoggerHelper::Error("LeagueWarTaskWnd: the layout has no list or no quest row; no quest is listed");
    }
    engine::GameObject* btnGo = widget::childAt(go, "lefttag/btn1");
    if (auto* btn = btnGo ? btnGo->GetComponent<engine::ui::UIButton>() : nullptr) {
        m_tabbar->addBtn(QVIconButton(btn, widget::labelAt(btnGo, "btnLb"), widget::spriteAt(btnGo, "iconsp"),
                                      "zuoyeqian_dangqian", "zuoyeqian_changtai", 1));
    }
    m_tabbar->isSetEnabled = false;
    m_subs += m_tabbar->OnTabChange.connect(*this, [this](int32_t i) {
        // Filling the list also selects its first quest, so a tap on the tab already shown is
        // ignored and the player's selection stays.
        if (i != m_currentTab) {
            m_currentTab = i;
            onSelectPanel();
            m_tabbar->OnSetSelected(i);
        }
    });
}

void LeagueWarTaskWnd::setData(LeagueWarTaskData* data, engine::GameObject* itemcellgo) {
    // Stored before dataCame(), because init() hands the item cell to the details panel.
    m_itemcellgo = itemcellgo;
    m_data = data;
    if (!m_data) {
        LoggerHelper::Error("LeagueWarTaskWnd: opened without its quests; nothing is shown");
        return;
    }
    dataCame([this] { init(); });
}

// Does not fill the list itself: choosing the tab leads to onSelectPanel() through the handler
// connected in init().
void LeagueWarTaskWnd::drawWhenReady() {
    updateTipVisible(LeagueWarTaskManager::PERSON);
    m_tabbar->SetCrtTabIndex(0);
}

// Fills the list in sorted order and then selects its first quest, whichever one was selected
// before. With claimable quests sorted to the top, that is the one whose details appear.
void LeagueWarTaskWnd::onSelectPanel() {
    if (!m_data) {
        return;
    }
    const auto& quests = m_data->getOrderTaskData();
    GridDataList rows;
    for (const auto& q : quests) {
        rows.emplace_back(q);
    }
    if (m_grid) {
        m_grid->SetData(std::move(rows));
    }
    engine::GameObject* empty = widget::childAt(gameObject(), "movenode/Left/tipsLb");
    widget::show(empty, quests.empty());
    if (!quests.empty() && m_grid) {
        // The quest is taken from the first cell. If the grid has no such cell, the selection
        // stays as it was.
        if (auto* first = dynamic_cast<LeagueWarTaskCell*>(m_grid->GetCellByIndex(0))) {
            if (auto vo = first->GetData().as<LeagueWarTaskVo>()) {
                onCellClick(vo);
            }
        }
    }
    updateCountdown();
}

void LeagueWarTaskWnd::onRefresh() {
    if (getIsReady()) {
        onSelectPanel();
    }
}

// Redraws only the row of this quest, at its present place; sorting happens in onSelectPanel(). A
// quest without a cell in the grid needs no redraw.
void LeagueWarTaskWnd::onUpdateTask(int32_t questId) {
    if (!getIsReady() || !m_grid) {
        return;
    }
    if (auto* cell = dynamic_cast<LeagueWarTaskCell*>(m_grid->GetCellById(GridDataId(int64_t{questId})))) {
        cell->onTaskUpdata();
    }
}

// Only the PERSON type has a tab here, so other types change nothing. Before the window is ready
// the call is dropped, and drawWhenReady() makes it again.
void LeagueWarTaskWnd::updateTipVisible(int32_t type) {
    if (getIsReady() && type == LeagueWarTaskManager::PERSON && m_data) {
        widget::show(widget::childAt(gameObject(), "lefttag/btn1/tipsp"), m_data->getIsHaveCanGetReward());
    }
}

void LeagueWarTaskWnd::onCellClick(const std::shared_ptr<LeagueWarTaskVo>& taskdata) {
    if (!taskdata) {
        return;
    }
    // The old row is unmarked before the new one is marked. When the same quest is tapped again,
    // both steps meet the same row and it ends up selected. The old row may no longer be in the
    // grid, and then there is nothing to unmark.
    if (p_selectData && m_grid) {
        if (auto* old =
                dynamic_cast<LeagueWarTaskCell*>(m_grid->GetCellById(GridDataId(int64_t{p_selectData->p_id})))) {
            old->setSelected(false);
        }
    }
    p_selectData = taskdata;
    if (m_grid) {
        if (auto* now = dynamic_cast<LeagueWarTaskCell*>(m_grid->GetCellById(GridDataId(int64_t{taskdata->p_id})))) {
            now->setSelected(true);
        }
    }
    if (m_infoPanel) {
        m_infoPanel->setData(taskdata);
    }
}

bool LeagueWarTaskWnd::getIsSelect(const LeagueWarTaskVo& taskdata) const {
    // Compared by id, because a full quest packet creates new objects for the same quests.
    return p_selectData && p_selectData->p_id == taskdata.p_id;
}

void LeagueWarTaskWnd::updateCountdown() {
    if (m_data) {
        widget::setText(widget::labelAt(gameObject(), "movenode/Left/timenode/lefttiemLb"),
                        TimeUtils::formatTime(int64_t{m_data->getLeftTime()}));
    }
}

void LeagueWarTaskWnd::Update() {
    if (!getIsReady()) {
        return;
    }
    // Frame times add up to about one second between redraws. With frames of 0.4 the sum goes 0.4,
    // 0.8, 1.2, then the label is redrawn and the sum returns to 0. The dropped 0.2 does not make
    // the countdown drift, since the label is computed from the stored packet time and not from
    // this sum.
    delteTime += static_cast<float>(engine::Time::deltaTime());
    if (delteTime >= 1.0f) {
        delteTime = 0.0f;
        updateCountdown();
    }
}

} // namespace kt
