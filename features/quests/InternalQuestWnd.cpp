/*
 * Draws the quest window, with one tab for timed quests and one for achievements, and the single
 * achievement cell of the main screen. Small look functions turn a status or star count into
 * sprites, colours and button texts, and the cells and the window apply them. A fill builds row
 * data, hands it to a grid, marks the selected row and then redraws the right side, which shows
 * the rewards and the action button. Clicks go from a cell through its callback to the window, and
 * from the button to CommonTaskManager. The countdowns are refreshed by the Update methods.
 */
#include "features/quests/InternalQuestWnd.h"

#include "core/log/LoggerHelper.h"
#include "core/util/TimeUtils.h"
#include "defs/ColorDefine.h"
#include "defs/ResourceTypeDefine.h"
#include "defs/WndNameDefine.h"
#include "engine/GameObject.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "features/city/queues/ConstructQueueManager.h"
#include "features/items/BaseItem.h"
#include "features/items/ItemPopupSupport.h"
#include "features/items/ItemUtil.h"
#include "features/items/bag/ItemCell.h"
#include "features/login/serverlist/ServerDataTimeManager.h"
#include "protocol/achievement.h"
#include "tables/RowLookup.h"
#include "tables/achievement.h"
#include "tables/growth_misc.h"
#include "ui/fly/FlyWordManager.h"
#include "ui/grid/QVDragScrollView.h"
#include "ui/grid/QVGridList.h"
#include "ui/grid/RowTaps.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/widgets/TabSupport.h"
#include "ui/windows/WindowRegistration.h"
#include "ui/windows/WndTitle.h"

#include <algorithm>

namespace kt {

using engine::GameObject;
using TaskStatus = CommonTaskDefine::Status;

namespace {

constexpr const char* COLLECT_KEY = "MAIL_LANGUAGE_MAIL_GETBTNLB_STR";
constexpr const char* START_KEY = "BUILDING_INTERNAL_TASK_START";
constexpr const char* GO_KEY = "GUIDE_LANGUAGE_TOUCH_GO_STR";
constexpr const char* TAB_ON = "zuoyeqian_dangqian";
constexpr const char* TAB_OFF = "zuoyeqian_changtai";

} // namespace

// Looks.

TaskStarLook taskStarLook(int32_t stars) {
    // Two, three and four stars have looks of their own. Any other count, such as 1, 5 or 0, takes
    // the orange default, so an unexpected number still gets a valid sprite.
    switch (stars) {
    case 2:
        return {"xingxinglv", ColorDefine::GREEN};
    case 3:
        return {"rwb_lanxingxing", ColorDefine::BLUE};
    case 4:
        return {"xingxingzi", ColorDefine::PURPUSE};
    default:
        return {"xingxing", ColorDefine::ORANGE};
    }
}

// A finished quest turns on the bar, the overlay and the finished text together, and an offered
// one turns on none of them. An unknown status is drawn like an offered one but in grey.
TaskTimeLook taskTimeLook(int32_t status) {
    switch (static_cast<TaskStatus>(status)) {
    case TaskStatus::HAS_FINISHED:
        return {true, true, true, ColorDefine::WHITE};
    case TaskStatus::CAN_ACCEPT:
        return {false, false, false, ColorDefine::WHITE};
    case TaskStatus::HAS_ACCEPT:
        return {true, false, false, ColorDefine::WHITE};
    default:
        return {false, false, false, ColorDefine::GREY};
    }
}

// An empty result means the quest has no action at the moment, as while it is running, and
// updateSelectedTaskInfo then hides the button. Only a finished quest asks for the glow.
std::optional<TaskActionLook> taskActionLook(int32_t status) {
    switch (static_cast<TaskStatus>(status)) {
    case TaskStatus::HAS_FINISHED:
        return TaskActionLook{COLLECT_KEY, true};
    case TaskStatus::CAN_ACCEPT:
        return TaskActionLook{START_KEY, false};
    default:
        return std::nullopt;
    }
}

// Row one is reserved for the running quest and is null when none runs, so the list is never
// empty. selectRow counts from one: with a quest running it is 1, otherwise 2, the first offer. It
// stays 2 even when there are no offers, so the caller must clamp it to the list's size.
TaskRows taskRows(const CommonTaskData& data) {
    TaskRows out;
    CommonTaskVoPtr running = data.getProcessTaskVo(0);
    out.rows.push_back(running); // the empty row when none runs
    for (const auto& vo : data.getInternalTaskData()) {
        out.rows.push_back(vo);
    }
    out.selectRow = running ? 1 : 2;
    return out;
}

// The returned row counts from one. With the states unfinished, finished at the top of the list,
// the second row is chosen and the grid is told not to scroll. Every other list, including one
// with a single entry, gives the first row with scrolling.
AchieveSelect achieveInitialSelect(const std::vector<AchievementVo>& list) {
    if (list.size() >= 2 && list[0].p_state == AchievementVo::UNFINISH && list[1].p_state == AchievementVo::FINISH) {
        return {2, false};
    }
    return {1, true};
}

// Quest cell.

void CommonTaskCell::findParts() {
    // The parts are looked up and the click is attached on the first call only, so SetData may
    // call this on every refill.
    if (m_found) {
        return;
    }
    m_found = true;
    GameObject* root = gameObject();
    m_taskGo = widget::childAt(root, "task");
    m_emptyGo = widget::childAt(root, "empty");
    m_emptyLb = UIUtils::componentAt<engine::ui::UILabel>(root, "empty/emptyLb");
    m_nameLb = UIUtils::componentAt<engine::ui::UILabel>(root, "task/nameLb");
    m_starLb = UIUtils::componentAt<engine::ui::UILabel>(root, "task/starLb");
    m_starSp = UIUtils::componentAt<engine::ui::UISprite>(root, "task/starSp");
    m_timeLb = UIUtils::componentAt<engine::ui::UILabel>(root, "task/timeLb");
    m_bar = UIUtils::componentAt<engine::ui::UIProgressBar>(root, "task/bar");
    m_finishGo = widget::childAt(root, "task/finish");
    m_selectGo = widget::childAt(root, "select");
    m_speedBtn = widget::childAt(root, "task/speedBtn");
    widget::show(m_speedBtn.get(), false);
    widget::setText(m_emptyLb.get(), UIUtils::lanStr("BUILDING_INTERNAL_TASK_NO_TASK"));
    if (GameObject* bg = widget::childAt(root, "bg")) {
        // The click handler reads p_onclickCell when the click comes, so the window may set or
        // replace that callback after the parts have been found.
        widget::onRowClick(bg, this, [](CommonTaskCell& c) {
            if (c.p_onclickCell) {
                c.p_onclickCell(c);
            }
        });
    }
}

void CommonTaskCell::SetData(const GridData& data) {
    m_data = data;
    // The cell keeps its own copy: it may show the quest finished before the server says so.
    CommonTaskVoPtr vo = data.as<CommonTaskVo>();
    // The order matters from here: the queue lookup needs the index in m_vo, and initCell draws
    // into the widgets that findParts collects.
    m_vo = vo ? std::make_shared<CommonTaskVo>(*vo) : nullptr;
    UpdateTaskConstructQueueVo();
    findParts();
    initCell();
}

// The queue is looked up by the quest's index. Without one Update has nothing to count down, so
// this has to run again when a quest gets its queue, which the window does through updateTaskCell.
void CommonTaskCell::UpdateTaskConstructQueueVo() {
    m_queuevo = m_vo ? Global::use<ConstructQueueManager>().getQueueByTyepAndDetailid(
                           ConstructQueueDefine::ConstructType::TASK, m_vo->p_index)
                     : nullptr;
}

// A row without a quest has a default id, so looking a cell up by quest index is meant for rows
// that hold a quest.
GridDataId CommonTaskCell::GetDataId() {
    return m_vo ? GridDataId{int64_t{m_vo->p_index}} : GridDataId{};
}

// Filling a cell clears its selection mark, so the window must mark the chosen row after it has
// given the grid its data, as fillTaskList does.
void CommonTaskCell::initCell() {
    widget::show(m_emptyGo.get(), !m_vo);
    widget::show(m_taskGo.get(), static_cast<bool>(m_vo));
    setSelected(false);
    if (!m_vo) {
        return;
    }
    widget::setText(m_nameLb.get(), UIUtils::lanStr(m_vo->p_name.c_str()));
    setStarText(m_vo->p_star);
    UpdateCDUI();
}

void CommonTaskCell::setSelected(bool isSelected) {
    widget::show(m_selectGo.get(), isSelected);
}

void CommonTaskCell::setStarText(int32_t count) {
    const TaskStarLook look = taskStarLook(count);
    if (m_starLb) {
        m_starLb->setText(UIUtils::lanStr("TASK_LANGUAGE_STR_COUNT_STR", {std::to_string(count)}));
        m_starLb->setColor(look.colour);
    }
    if (m_starSp) {
        m_starSp->setSpriteName(look.sprite);
    }
}

// Draws the state that holds between ticks. A running quest starts with an empty bar and its total
// time as text; Update replaces both once it has a queue to read the time left from.
void CommonTaskCell::UpdateCDUI() {
    if (!m_vo) {
        return;
    }
    const TaskTimeLook look = taskTimeLook(m_vo->p_status);
    widget::show(m_bar, look.bar);
    widget::show(m_finishGo.get(), look.finishedOverlay);
    if (m_bar && m_vo->p_status == static_cast<int32_t>(TaskStatus::HAS_ACCEPT)) {
        m_bar->setValue(0.0f);
    }
    if (m_timeLb) {
        m_timeLb->setText(look.finishedText ? UIUtils::lanStr("BUILDING_INTERNAL_TASK_FINISHED")
                                            : ServerDataTimeManager::getHaveDayInfoTime(m_vo->p_totalTime));
        m_timeLb->setColor(look.colour);
    }
}

void CommonTaskCell::Update() {
    if (!is_init && !m_found) {
        return;
    }
    if (!m_queuevo || !m_vo) {
        return;
    }
    const int32_t left = m_queuevo->getLeftTime();
    if (left < 1) {
        // The queue is spent: the quest shows finished at once; its action waits for the server's list.
        if (m_vo->p_status != static_cast<int32_t>(TaskStatus::HAS_FINISHED)) {
            m_vo->p_status = static_cast<int32_t>(TaskStatus::HAS_FINISHED);
            UpdateCDUI();
        }
        return;
    }
    const int32_t now = TimeUtils::GetTime();
    // The bar and text are redrawn only when the clock value has moved on, not on every frame.
    if (now == m_lastTime) {
        return;
    }
    m_lastTime = now;
    // The bar shows the share of time already spent: with a total of 600 and 150 left it is 450 /
    // 600 = 0.75. A total of zero is skipped to avoid dividing by it, and a time left above the
    // total, such as 610, is held at 0 instead of going negative.
    if (m_bar && m_vo->p_totalTime > 0) {
        m_bar->setValue(static_cast<float>(std::max(0, m_vo->p_totalTime - left)) /
                        static_cast<float>(m_vo->p_totalTime));
    }
    widget::setText(m_timeLb.get(), ServerDataTimeManager::getHaveDayInfoTime(left));
}

void CommonTaskCell::_OnDestroy() {
    m_queuevo = nullptr;
    NewQVBaseCell::_OnDestroy();
}

// Achievement cell.

void AchieveTaskCell::findParts() {
    if (m_found) {
        return;
    }
    m_found = true;
    GameObject* root = gameObject();
    m_normalGo = widget::childAt(root, "normal");
    m_featureGo = widget::childAt(root, "feature");
    // Both looks get the same click handler because one cell may show a normal achievement on one
    // fill and a feature on another.
    for (const char* bg : {"normal/bg", "feature/bg"}) {
        if (GameObject* go = widget::childAt(root, bg)) {
            widget::onRowClick(go, this, [](AchieveTaskCell& c) {
                if (c.p_onclickCell) {
                    c.p_onclickCell(c);
                }
            });
        }
    }
}

void AchieveTaskCell::SetData(const GridData& data) {
    m_data = data;
    // Unlike the quest cell, this one makes no copy of its own. The entry is the one
    // fillAchieveList put in the row, which the window's selection also refers to.
    m_vo = data.as<AchievementVo>();
    findParts();
    UpdateCell();
}

GridDataId AchieveTaskCell::GetDataId() {
    return m_vo ? GridDataId{int64_t{m_vo->p_protoId}} : GridDataId{};
}

// Feature rows are taller than normal ones. The two heights are why initGrid sets irregularity on
// the achievement grid, and a cell without data counts as a normal row.
int AchieveTaskCell::GetContentHeight() {
    return m_vo && m_vo->p_isFeature ? 98 : 64;
}

void AchieveTaskCell::UpdateCell() {
    if (!m_vo) {
        return;
    }
    // Without its table row the cell returns before touching any widget, so it keeps its earlier
    // drawing instead of showing a half-filled one.
    const auto* row = Proto::findRow<Proto::achieve_proto>(m_vo->p_protoId, "the achievement cell keeps what it shows");
    if (!row) {
        return;
    }
    widget::show(m_normalGo.get(), !m_vo->p_isFeature);
    widget::show(m_featureGo.get(), m_vo->p_isFeature);
    const bool finished = m_vo->p_state == AchievementVo::FINISH;
    // A finished achievement shows the goal as its progress whatever value is stored: with a goal
    // of 10 and a value of 7 it reads 10 out of 10.
    const int32_t current = finished ? row->goal_value : m_vo->p_value;
    const std::string progress =
        UIUtils::lanStr("COMMON_FENSHUWITHKUOHAO_STR", {std::to_string(current), std::to_string(row->goal_value)});
    GameObject* root = gameObject();
    if (const auto* icon = Proto::findRow<Proto::achieve_type_proto>(row->name_type, Proto::mayLack)) {
        if (auto* sp = UIUtils::componentAt<engine::ui::UISprite>(root, "feature/icon")) {
            sp->setSpriteName(std::string(icon->icon.str()));
        }
    }
    // The texts go into both looks, while the two show calls above decide which one is visible.
    for (const char* look : {"normal", "feature"}) {
        GameObject* base = widget::childAt(root, look);
        widget::setText(UIUtils::componentAt<engine::ui::UILabel>(base, "nameLb"), std::string(row->des.str()));
        widget::setText(UIUtils::componentAt<engine::ui::UILabel>(base, "progressLb"), progress);
        widget::show(widget::childAt(base, "finishTag"), finished);
    }
}

// The mark sits under the look in use, so p_isFeature decides which of the two select objects is
// switched.
void AchieveTaskCell::setSelected(bool isSelected) {
    if (!m_vo) {
        return;
    }
    widget::show(widget::childAt(gameObject(), m_vo->p_isFeature ? "feature/select" : "normal/select"), isSelected);
}

// Changes for another achievement are ignored. A match writes through m_vo, so whoever shares that
// entry sees the new state as well, and then the cell is redrawn.
void AchieveTaskCell::onProgressChange(const AchievementVo& changed) {
    if (m_vo && m_vo->p_protoId == changed.p_protoId) {
        m_vo->p_state = changed.p_state;
        m_vo->p_value = changed.p_value;
        UpdateCell();
    }
}

// Main-screen achievement cell.

void MainUIAchieveTaskCell::setData(const AchievementVo& data) {
    // The data is copied before dataCame is called, because drawWhenReady draws nothing while
    // m_data is empty. The caller's object need not outlive this call.
    m_data = data;
    dataCame([this] { bind(); });
}

void MainUIAchieveTaskCell::bind() {
    GameObject* root = gameObject();
    m_desLb = UIUtils::componentAt<engine::ui::UILabel>(root, "desLb");
    m_btn = widget::childAt(root, "handleBtn");
    m_btnSp = UIUtils::componentAt<engine::ui::UISprite>(root, "handleBtn");
    m_btnLb = UIUtils::componentAt<engine::ui::UILabel>(root, "handleBtn/label");
    m_glow = widget::childAt(root, "handleBtn/glow");
    widget::onClick(m_btn.get(), this, [](MainUIAchieveTaskCell& c) {
        if (c.m_data) {
            // The manager gets a pointer into this cell's own m_data, so it must not be kept
            // longer than the cell or past the next setData. The position is that of the whole
            // cell, not of the button.
            Global::use<CommonTaskManager>().RewardAchieveOrGoto(&*c.m_data, c.gameObject()->transform()->position());
        }
    });
}

void MainUIAchieveTaskCell::drawWhenReady() {
    if (!m_data) {
        return;
    }
    const auto* row =
        Proto::findRow<Proto::achieve_proto>(m_data->p_protoId, "the main-screen achievement cell keeps what it shows");
    if (!row) {
        return;
    }
    // One flag drives every part of the look: a finished achievement has a green text, the collect
    // label and a glow, an unfinished one a white text and the go label.
    const bool finished = m_data->p_state == AchievementVo::FINISH;
    if (m_desLb) {
        m_desLb->setText(std::string(row->des.str()));
        m_desLb->setColor(finished ? ColorDefine::HIGHT_GREEN_DES : ColorDefine::WHITE);
    }
    if (m_btnSp) {
        m_btnSp->setSpriteName(finished ? "jiugongge_jz_duijianrenwu" : "jiugongge_jz_duijianrenwu2");
    }
    widget::setText(m_btnLb.get(), UIUtils::lanStr(finished ? COLLECT_KEY : GO_KEY));
    widget::show(m_glow.get(), finished);
}

// Window.

void CommonTaskWnd::findParts() {
    if (m_found) {
        return;
    }
    m_found = true;
    GameObject* root = gameObject();
    // The title comes first because initTitle sets m_titleLb, which receives its text further
    // down.
    initTitle();
    m_tab0Btn = widget::childAt(root, "tabs/btn1");
    m_tab1Btn = widget::childAt(root, "tabs/btn2");
    m_tab0Sp = UIUtils::componentAt<engine::ui::UISprite>(root, "tabs/btn1");
    m_tab1Sp = UIUtils::componentAt<engine::ui::UISprite>(root, "tabs/btn2");
    m_tab0Dot = widget::childAt(root, "tabs/btn1/dot");
    m_tab1Dot = widget::childAt(root, "tabs/btn2/dot");
    m_hintGo = widget::childAt(root, "left/hint");
    m_taskView = widget::childAt(root, "left/taskView");
    m_achieveView = widget::childAt(root, "left/achieveView");
    m_countdownGo = widget::childAt(root, "left/countdown");
    m_countdownLb = UIUtils::componentAt<engine::ui::UILabel>(root, "left/countdown/timeLb");
    m_countdownCaption = UIUtils::componentAt<engine::ui::UILabel>(root, "left/countdown/captionLb");
    m_acceptBtn = widget::childAt(root, "right/acceptBtn");
    m_acceptLb = UIUtils::componentAt<engine::ui::UILabel>(root, "right/acceptBtn/label");
    m_glowGo = widget::childAt(root, "right/acceptBtn/glow");
    m_noRewardGo = widget::childAt(root, "right/noRewardLb");
    m_noRewardLb = UIUtils::componentAt<engine::ui::UILabel>(root, "right/noRewardLb");
    widget::setText(m_titleLb.get(), UIUtils::lanStr("NEW_MAINUI_TASK_BTN_STR"));
    widget::setText(UIUtils::componentAt<engine::ui::UILabel>(root, "right/specialTitleLb"),
                    UIUtils::lanStr("PATA_LANGUAGE_BOX_REWARD_TITLE_STR"));
    widget::setText(UIUtils::componentAt<engine::ui::UILabel>(root, "right/normalTitleLb"),
                    UIUtils::lanStr("BUILDING_INTERNAL_TASK_NORMAL_REWARD"));
    widget::setText(UIUtils::componentAt<engine::ui::UILabel>(root, "tabs/btn1/label"),
                    UIUtils::lanStr("TASK_LANGUAGE_MY_TAG_STR_4"));
    widget::setText(UIUtils::componentAt<engine::ui::UILabel>(root, "tabs/btn2/label"),
                    UIUtils::lanStr("BUILDING_TASK_NAME"));
    widget::setText(m_countdownCaption.get(), UIUtils::lanStr("BUILDING_INTERNAL_NEXT_TASK_NOTICE"));
    widget::setText(UIUtils::componentAt<engine::ui::UILabel>(root, "left/hint"),
                    UIUtils::lanStr("BUILDING_TASK_FEATURE_TASK"));
    widget::setText(m_noRewardLb.get(), UIUtils::lanStr("COMMON_TASK_NO_REWARD_TIPS"));
}

void CommonTaskWnd::initTitle() {
    // The shared title bar counts money and gold; its close button and title are the window's.
    const WndTitleParts title = attachWndTitle(widget::childAt(gameObject(), "topform"), ResourceTypeDefine::MONEY,
                                               ResourceTypeDefine::GOLD, 0);
    m_wndTitle = title.bar;
    m_titleLb = title.title;
    if (title.close) {
        m_closeBtn = title.close->GetComponent<engine::ui::UIButton>();
    }
}

// The reward grids are built from the cell templates that setData stores, so those have to be in
// place before this runs. findParts does nothing on a repeated call.
void CommonTaskWnd::init() {
    findParts();
    initRewardGrids();
    NewBaseWnd::init();
}

void CommonTaskWnd::initRewardGrids() {
    GameObject* root = gameObject();
    m_itemGrid = makeVerticalGrid(widget::childAt(root, "right/specialView/content"), {4, 1, 110, 105, 55, -52, false},
                                  m_itemCellGo.get(), [](GameObject* go) {
                                      // The cell component is added only where it is absent, so a
                                      // template that already carries one does not end up with
                                      // two.
                                      if (!go->GetComponent<BaseItem>()) {
                                          go->AddComponent<BaseItem>();
                                      }
                                  });
    m_resGrid = makeVerticalGrid(widget::childAt(root, "right/normalView/content"), {2, 2, 200, 50, 100, -25, false},
                                 m_resCellGo.get(), [](GameObject* go) {
                                     if (!go->GetComponent<RewardResCell>()) {
                                         go->AddComponent<RewardResCell>();
                                     }
                                 });
}

void CommonTaskWnd::setData(const Args& list) {
    // An argument of another type counts as absent. The match is on the exact pointer type, so
    // callers must pass a CommonTaskData* and not a pointer to const.
    m_data = argIs<CommonTaskData*>(list, 0) ? std::any_cast<CommonTaskData*>(list[0]) : nullptr;
    if (!m_data) {
        LoggerHelper::Error("CommconTaskWnd: opened without the quest data");
        return;
    }
    // The two templates are stored before the base class takes over, since initRewardGrids reads
    // them. Either may be null, but without the quest data the method has already returned and the
    // base class is not called.
    m_itemCellGo = argIs<GameObject*>(list, 1) ? std::any_cast<GameObject*>(list[1]) : nullptr;
    m_resCellGo = argIs<GameObject*>(list, 2) ? std::any_cast<GameObject*>(list[2]) : nullptr;
    NewBaseWnd::setData(list);
}

namespace {

// A one-column list whose cells call back into the window while it lives.
template <class Cell, class Owner>
QVGridList* makeGrid(GameObject* at, GameObject* cellTemplate, Owner* owner, void (Owner::*onClick)(Cell&)) {
    // The callbacks hold a Ref to the window instead of a bare pointer. Once the window is gone
    // the Ref gives null and a late click is dropped.
    engine::Ref<Owner> self(owner);
    // The rows hang from their middles under the view's top-left corner.
    return makeVerticalGrid(at, {1, 6, 400, 64, 200, -32, false}, cellTemplate, [self, onClick](GameObject* go) {
        Cell* cell = go->GetComponent<Cell>();
        if (!cell) {
            cell = go->AddComponent<Cell>();
        }
        cell->p_onclickCell = [self, onClick](Cell& c) {
            if (Owner* o = self.get()) {
                (o->*onClick)(c);
            }
        };
    });
}

} // namespace

void CommonTaskWnd::initGrid() {
    GameObject* root = gameObject();
    m_taskGrid = makeGrid<CommonTaskCell>(widget::childAt(root, "left/taskView/content"),
                                          widget::childAt(root, "left/taskCell"), this, &CommonTaskWnd::onCellClick);
    m_achieveGrid = makeGrid<AchieveTaskCell>(widget::childAt(root, "left/achieveView/content"),
                                              widget::childAt(root, "left/achieveCell"), this,
                                              &CommonTaskWnd::onAchieveTaskCellClick);
    if (m_achieveGrid) {
        m_achieveGrid->irregularity = true;
    }
    // The templates are part of the window's own layout and would otherwise show as extra rows.
    // They are hidden after both grids have received them.
    widget::show(widget::childAt(root, "left/taskCell"), false);
    widget::show(widget::childAt(root, "left/achieveCell"), false);
}

// Opening starts on the quest tab, and selectTab also fills its list, so no separate fill is
// needed here.
void CommonTaskWnd::initWnd() {
    updateTabTips();
    selectTab(0);
}

void CommonTaskWnd::registEvent() {
    NewBaseWnd::registEvent();
    if (m_acceptBtn) {
        widget::onClick(m_acceptBtn.get(), this, [](CommonTaskWnd& w) { w.onClickAccept(); });
    }
    for (int32_t i : {0, 1}) {
        if (GameObject* btn = (i == 0 ? m_tab0Btn : m_tab1Btn).get()) {
            btn->GetOrAddComponent<TabButton>();
            // The tab number is captured by value, because the loop variable is gone by the time a
            // click arrives.
            widget::onClick(btn, this, [i](CommonTaskWnd& w) { w.selectTab(i); });
        }
    }
}

// The name passed in is ignored: the window closes under its own registered name whatever the
// caller sends. Flying effects are stopped before the base class closes it.
void CommonTaskWnd::CloseWnd(const std::string&) {
    Global::use<FlyWordManager>().StopFlyObjectEffect();
    NewBaseWnd::CloseWnd(std::string(WndNameDefine::COMMONTASK_WND_NAME));
}

void CommonTaskWnd::selectTab(int32_t i) {
    // The index is set before the fill, because fillTaskList tests it and would empty the grid if
    // it still named the other tab. Choosing a tab again refills it and returns the selection to
    // its starting row.
    p_index = i;
    const bool quests = i == 0;
    widget::show(m_taskView.get(), quests);
    widget::show(m_countdownGo.get(), quests);
    widget::show(m_achieveView.get(), !quests);
    widget::show(m_hintGo.get(), !quests);
    if (quests) {
        fillTaskList();
    } else {
        Global::use<CommonTaskManager>().ResetAchieveTaskGuide();
        fillAchieveList();
    }
    if (m_tab0Sp) {
        m_tab0Sp->setSpriteName(quests ? TAB_ON : TAB_OFF);
    }
    if (m_tab1Sp) {
        m_tab1Sp->setSpriteName(quests ? TAB_OFF : TAB_ON);
    }
}

void CommonTaskWnd::updateTabTips() {
    // The dots are found only once the layout is there, so an earlier call leaves them alone.
    // initWnd calls this again when the window is set up.
    if (!templateHasCome()) {
        return;
    }
    widget::show(m_tab0Dot.get(), m_data && m_data->CanRewardTask());
    widget::show(m_tab1Dot.get(), InternalQuestHooks::callOr(
                                      "achievements", &InternalQuestServices::achieveHaveCanGetReward, false,
                                      static_cast<int32_t>(AchievementDefine::AchievementShowType::BUILDING_TASK)));
}

void CommonTaskWnd::fillTaskList() {
    // The old selection is dropped before any early return, so the right side cannot keep showing
    // a quest from the previous list.
    p_selectData = nullptr;
    hideRightSide();
    if (!m_taskGrid || !m_data) {
        return;
    }
    if (p_index != 0) {
        m_taskGrid->SetData(GridDataList{});
        return;
    }
    TaskRows rows = taskRows(*m_data);
    GridDataList list;
    for (const auto& vo : rows.rows) {
        // An empty row carries a boxed integer in place of a quest. The cell then finds no
        // CommonTaskVo in its data and shows its empty look.
        list.push_back(vo ? GridData(vo) : GridData(std::make_shared<int32_t>(0)));
    }
    // The selected row is the running quest, else the first offered one (when there is one).
    const int32_t selected = std::min<int32_t>(rows.selectRow, static_cast<int32_t>(rows.rows.size()));
    m_taskGrid->SetData(list, selected - 1, true, true);
    p_selectData = rows.rows[static_cast<size_t>(selected - 1)];
    if (p_selectData) {
        // The grid may have no cell for this id, in which case the cast gives null and only the
        // mark is left out. The selection itself stays.
        if (auto* c = dynamic_cast<CommonTaskCell*>(m_taskGrid->GetCellById(int64_t{p_selectData->p_index}))) {
            c->setSelected(true);
        }
    }
    updateSelectedTaskInfo();
}

void CommonTaskWnd::onCellClick(CommonTaskCell& cell) {
    // The old row is found through p_selectData, so its mark has to be removed before that pointer
    // changes. Clicking the selected row again clears its mark and sets it once more.
    if (p_selectData && m_taskGrid) {
        if (auto* old = dynamic_cast<CommonTaskCell*>(m_taskGrid->GetCellById(int64_t{p_selectData->p_index}))) {
            old->setSelected(false);
        }
    }
    p_selectData = cell.vo();
    if (p_selectData) {
        cell.setSelected(true);
    }
    updateSelectedTaskInfo();
}

void CommonTaskWnd::hideRightSide() {
    widget::show(m_itemGrid, false);
    widget::show(m_resGrid, false);
    widget::show(m_noRewardGo.get(), false);
    widget::show(m_acceptBtn.get(), false);
    widget::show(m_glowGo.get(), false);
}

// A quest without a table row still gets its action button, but both reward grids are hidden and
// the no-reward text appears. That text depends on the special items alone, so it can stand beside
// a filled resource grid.
void CommonTaskWnd::updateSelectedTaskInfo() {
    if (!p_selectData) {
        hideRightSide();
        return;
    }
    const auto* row = Proto::findRow<Proto::internal_quest_proto>(p_selectData->p_protoId, Proto::mayLack);
    const bool hasItems = row && showRewards(&row->special_rewards, false, &row->rewards, p_selectData->p_star);
    if (!row) {
        widget::show(m_itemGrid, false);
        widget::show(m_resGrid, false);
    }
    widget::show(m_noRewardGo.get(), !hasItems);
    const std::optional<TaskActionLook> look = taskActionLook(p_selectData->p_status);
    widget::show(m_acceptBtn.get(), look.has_value());
    widget::show(m_glowGo.get(), look && look->glow);
    if (look) {
        widget::setText(m_acceptLb.get(), UIUtils::lanStr(look->labelKey));
    }
}

// Fills both reward grids and returns whether there were any items. The item grid hides when it
// has none, while the resource grid is shown even when empty. Both grids get their list in either
// case, so cells from the previous selection do not linger.
bool CommonTaskWnd::showRewards(const Proto::IntegerListList* items, bool exceptResItem,
                                const Proto::IntegerListList* res, int32_t resStar) {
    GridDataList itemCells;
    // A missing result becomes an empty list. value_or returns by value, so the loop owns the list
    // it walks and does not depend on the temporary optional.
    for (const ItemVoPtr& item : ItemUtil::getItemVoListByProto(items, 0, exceptResItem).value_or(ItemList{})) {
        itemCells.push_back(GridData(item));
    }
    GridDataList resCells;
    for (const RewardResCellVo& r :
         ItemUtil::getRewardCellVoListByProto(res, resStar).value_or(std::vector<RewardResCellVo>{})) {
        resCells.push_back(GridData(std::make_shared<RewardResCellVo>(r)));
    }
    const bool hasItems = !itemCells.empty();
    widget::show(m_itemGrid, hasItems);
    if (m_itemGrid) {
        m_itemGrid->SetData(itemCells);
    }
    widget::show(m_resGrid, true);
    if (m_resGrid) {
        m_resGrid->SetData(resCells);
    }
    return hasItems;
}

void CommonTaskWnd::fillAchieveList() {
    p_achieveTaskSelectData = nullptr;
    hideRightSide();
    if (!m_achieveGrid) {
        return;
    }
    const std::vector<AchievementVo> data =
        InternalQuestHooks::callOr("achievements", &InternalQuestServices::getDisplayAchieveTaskData, {},
                                   static_cast<int32_t>(AchievementDefine::AchievementShowType::BUILDING_TASK));
    if (data.empty()) {
        m_achieveGrid->SetData(GridDataList{});
        return;
    }
    GridDataList list;
    for (const auto& a : data) {
        // Each entry is copied into an object of its own, so later progress changes touch the
        // window's rows and not the list the hook returned.
        list.push_back(GridData(std::make_shared<AchievementVo>(a)));
    }
    const AchieveSelect sel = achieveInitialSelect(data);
    m_achieveGrid->SetData(list, sel.row - 1, sel.scroll, true);
    // The index is within range: the list is not empty here, and achieveInitialSelect answers row
    // 2 only for two or more entries.
    p_achieveTaskSelectData = list[static_cast<size_t>(sel.row - 1)].as<AchievementVo>();
    if (auto* c =
            dynamic_cast<AchieveTaskCell*>(m_achieveGrid->GetCellById(int64_t{p_achieveTaskSelectData->p_protoId}))) {
        c->setSelected(true);
    }
    updateSelectedAchieveInfo();
}

void CommonTaskWnd::onAchieveTaskCellClick(AchieveTaskCell& cell) {
    if (p_achieveTaskSelectData && m_achieveGrid) {
        if (auto* old = dynamic_cast<AchieveTaskCell*>(
                m_achieveGrid->GetCellById(int64_t{p_achieveTaskSelectData->p_protoId}))) {
            old->setSelected(false);
        }
    }
    p_achieveTaskSelectData = cell.achievement();
    // No null test is needed before marking, because setSelected returns by itself when the cell
    // has no achievement.
    cell.setSelected(true);
    updateSelectedAchieveInfo();
}

void CommonTaskWnd::updateSelectedAchieveInfo() {
    if (!p_achieveTaskSelectData) {
        hideRightSide();
        return;
    }
    widget::show(m_noRewardGo.get(), false);
    // Without its row the reward grids keep what they show.
    if (const auto* row = Proto::findRow<Proto::achieve_proto>(p_achieveTaskSelectData->p_protoId, Proto::mayLack)) {
        // The same reward list feeds both grids. exceptResItem is true, so resource items are left
        // out of the item grid and the resource grid is the place for them.
        showRewards(&row->rewards, true, &row->rewards, 0);
    }
    updateAchieveAction();
}

// Kept apart from the rewards so that onProgressChange can refresh only the button. An achievement
// always has an action, either collect or go, so the button is shown for both states.
void CommonTaskWnd::updateAchieveAction() {
    if (!p_achieveTaskSelectData) {
        return;
    }
    const bool finished = p_achieveTaskSelectData->p_state == AchievementVo::FINISH;
    widget::show(m_acceptBtn.get(), true);
    widget::show(m_glowGo.get(), finished);
    widget::setText(m_acceptLb.get(), UIUtils::lanStr(finished ? COLLECT_KEY : GO_KEY));
}

void CommonTaskWnd::onClickAccept() {
    if (p_index == 0) {
        if (!p_selectData) {
            return;
        }
        // A finished quest is rewarded and any other status is sent as an accept. For a running
        // quest the button is hidden, so a click normally means the quest is on offer.
        if (p_selectData->p_status == static_cast<int32_t>(TaskStatus::HAS_FINISHED)) {
            Global::use<CommonTaskManager>().rewardTask(p_selectData->p_index, m_acceptBtn->transform()->position());
        } else {
            Global::use<CommonTaskManager>().AcceptTask(p_selectData->p_index);
        }
        return;
    }
    Global::use<CommonTaskManager>().RewardAchieveOrGoto(p_achieveTaskSelectData.get(), engine::Vector3{});
}

void CommonTaskWnd::updateUI() {
    updateTabTips();
    if (p_index == 0) {
        fillTaskList();
    } else if (m_taskGrid) {
        // While the achievements are open the quest grid is emptied instead of refilled. Going
        // back to the first tab builds it anew through selectTab.
        m_taskGrid->SetData(GridDataList{});
    }
}

void CommonTaskWnd::updateTaskCell(uint16_t index) {
    if (!m_taskGrid) {
        return;
    }
    if (auto* cell = dynamic_cast<CommonTaskCell*>(m_taskGrid->GetCellById(int64_t{index}))) {
        // Only the queue reference is renewed. The cell's next Update reads the time left from it
        // and redraws the bar and text.
        cell->UpdateTaskConstructQueueVo();
    }
}

void CommonTaskWnd::onProgressChange(const std::vector<qz_net::ac>& changed) {
    if (!m_achieveGrid) {
        return;
    }
    // The row's cell and the selection are updated separately, because the selected achievement
    // may have no cell in the grid at the moment. Row order, selection and tab dots stay as they
    // are.
    for (const auto& rec : changed) {
        AchievementVo vo;
        vo.p_protoId = rec.protoid;
        vo.p_state = rec.state;
        vo.p_value = rec.value;
        if (auto* cell = dynamic_cast<AchieveTaskCell*>(m_achieveGrid->GetCellById(int64_t{rec.protoid}))) {
            cell->onProgressChange(vo);
        }
        if (p_achieveTaskSelectData && p_achieveTaskSelectData->p_protoId == rec.protoid) {
            p_achieveTaskSelectData->p_state = rec.state;
            p_achieveTaskSelectData->p_value = rec.value;
            // Progress changes the action only; the rewards stay as they are.
            updateAchieveAction();
        }
    }
}

void CommonTaskWnd::updateAchieveTaskUI() {
    updateTabTips();
    // The list is built again from the hook, so the order may differ and the selection returns to
    // the row achieveInitialSelect picks.
    fillAchieveList();
}

void CommonTaskWnd::Update() {
    if (!templateHasCome() || p_index != 0 || !m_data) {
        return;
    }
    const int32_t left = m_data->getRefreshLeftTime(p_index);
    const int32_t now = TimeUtils::GetTime();
    // The text changes at most once for each clock value. When the time has run out the last text
    // stays until a new refresh time arrives.
    if (left <= 0 || now == m_lastTime) {
        return;
    }
    m_lastTime = now;
    widget::setText(m_countdownLb.get(), ServerDataTimeManager::getDateTimeMinShowStr(left));
    UIUtils::SetNameLevelPos(m_countdownLb.get(), m_countdownCaption.get(), 0);
}

void registerCommonTaskWnd() {
    LayoutWindowCalls<CommonTaskWnd> calls;
    calls.opened = [](CommonTaskWnd& w, const std::vector<GameObject*>& objs, const Args&) {
        GameObject* item = objs.size() > 1 ? objs[1] : nullptr;
        GameObject* res = objs.size() > 2 ? objs[2] : nullptr;
        // The window receives a plain pointer to the manager's own data, so the manager must
        // outlive it. A missing template is passed as a null GameObject*, which keeps the type
        // that setData tests for.
        w.setData(Args{&Global::use<CommonTaskManager>().data(), item, res});
    };
    registerWindow<CommonTaskWnd>(WndNameDefine::COMMONTASK_WND_NAME, WindowLayer::Wnd,
                                  &CommonTaskManager::m_commontaskwnd, calls);
}

} // namespace kt
