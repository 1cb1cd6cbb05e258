/*
 * Shows the task activity as a list of star levels that fold open to their reward rows. The
 * window's init builds the grid and equips each created cell as a title row; initWnd then feeds it
 * the star numbers. A title row makes its reward rows at the first unfold and keeps them
 * afterwards. Replies travel from the hooks to the window, on to the title row of the star
 * concerned and from there to its reward rows. Finished counts and taken rewards stay in
 * ActivityManager and are read again at each redraw, so the rows hold ids and not progress.
 */
#include "features/activity_panels/ActivityTaskWnd.h"

#include "core/log/LoggerHelper.h"
#include "defs/ActivityDefine.h"
#include "defs/ColorDefine.h"
#include "defs/WndNameDefine.h"
#include "engine/Instantiate.h"
#include "engine/ui/Tweens.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIWidget.h"
#include "features/activity/ActivityManager.h"
#include "features/activity/ActivityPanelCalls.h"
#include "features/activity_panels/PanelRules.h"
#include "features/items/BaseItem.h"
#include "features/quests/QuestBoardManager.h"
#include "tables/FixedRows.h"
#include "tables/RowIds.h"
#include "tables/RowLookup.h"
#include "tables/accumulated_reward.h"
#include "tables/activity.h"
#include "ui/grid/GridSetup.h"
#include "ui/grid/QVGridList.h"
#include "ui/grid/RowTaps.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/utils/WidgetEvents.h"
#include "ui/windows/CloseButton.h"
#include "ui/windows/PopWindowManager.h"
#include "ui/windows/WindowRegistration.h"

#include <algorithm>
#include <string>

namespace kt {

namespace {

// The window takes its title from this fixed row, so a row id that drifts from the activity type
// must stop the build.
static_assert(Proto::fixed_rows::ACTIVITY_ACCTASK.id() == static_cast<int32_t>(ActivityDefine::ActivityType::ACCTASK),
              "the window's activity row is its activity type");
// Shared by the content's scaling and the arrow's turn, so that both end together.
constexpr float FOLD_SECONDS = 0.1f;

engine::Ref<ActivityTaskWnd>& taskSlot() {
    static engine::Ref<ActivityTaskWnd> wnd;
    return wnd;
}

using Row = Proto::acc_quest_reward_protoItem;

// A missing row is accepted here and callers test for null; updateUI uses findRowF instead, with a
// message for the row it cannot draw.
const Row* rewardRow(int32_t id) {
    return Proto::findRow<Proto::acc_quest_reward_proto>(id, Proto::mayLack);
}

// The reward ids of a star level, in file order, and the level's greatest target.
std::vector<int32_t> idsOfStar(int32_t star) {
    std::vector<int32_t> ids;
    Proto::acc_quest_reward_proto::Instance().ListItem([&](const Row& r) {
        if (r.star != star) {
            return;
        }
        // An id that gives no decimal number is left out, so it gets no reward row.
        if (auto id = Proto::decimalRowId<Proto::acc_quest_reward_proto>(r.id)) {
            ids.push_back(*id);
        }
    });
    return ids;
}

int32_t maxTargetOfStar(int32_t star) {
    // The level's bar uses the highest target as its full mark: targets 5, 10 and 20 give 20.
    // Without a row for the star it stays 0.
    int32_t max = 0;
    Proto::acc_quest_reward_proto::Instance().ListItem([&](const Row& r) {
        if (r.star == star) {
            max = std::max(max, r.targetnum);
        }
    });
    return max;
}

} // namespace

// --- A reward row.

void ActivityTaskContentCell::init() {
    // Both SetItemCellGo and SetData call init, whichever comes first, so the flag keeps the
    // scaling, texts and click binding to one run.
    if (is_init) {
        return;
    }
    is_init = true;
    engine::GameObject* go = gameObject();
    if (engine::GameObject* pos = widget::childAt(go, "itempos")) {
        pos->transform()->setLocalScale(engine::Vector3(0.8f, 0.8f, 0.8f));
    }
    widget::setText(widget::labelAt(go, "getwg/getBtn/btnLb"), UIUtils::lanStr("Common_Receive_Str"));
    widget::setText(widget::labelAt(go, "hadwg/hadLb"), UIUtils::lanStr("VIP_LANGUAGE_HAD_GET_BTN_STR"));
    // The handler reads m_rewardId at the tap, so a row that was given another reward claims the
    // one it shows now.
    widget::onRowClick(widget::childAt(go, "getwg/getBtn"), this, [](ActivityTaskContentCell& s) {
        // The server judges the claim, also before the target is reached.
        Global::use<ActivityManager>().send_acc_quest_rewards_c2s(s.m_rewardId);
    });
}

// The item cell and the reward id may arrive in either order, and the later one draws the row.
// updateTaskContent passes the item cell first, so there the drawing falls to SetData.
void ActivityTaskContentCell::SetItemCellGo(engine::GameObject* itemcellGo) {
    init();
    if (!is_cellready) {
        m_itemcell = activity_widgets::addItemCell(itemcellGo, widget::childAt(gameObject(), "itempos"));
        is_cellready = m_itemcell.get() != nullptr;
    }
    if (is_havedata) {
        updateUI();
    }
}

void ActivityTaskContentCell::SetData(const GridData& data) {
    const auto id = data.asNumber();
    // Data that is not a number leaves the row as it was.
    if (!id) {
        return;
    }
    init();
    m_rewardId = static_cast<int32_t>(*id);
    is_havedata = true;
    if (is_cellready) {
        updateUI();
    }
}

void ActivityTaskContentCell::updateUI() {
    const Row* row = Proto::findRowF<Proto::acc_quest_reward_proto>(m_rewardId, "{}: the reward is not drawn",
                                                                    WndNameDefine::ACTIVITY_TASK_WND_NAME);
    if (!row) {
        return;
    }
    engine::GameObject* go = gameObject();
    UIUtils::setTaskStar(row->star, widget::spriteAt(go, "starSp"), widget::labelAt(go, "starLb"));
    widget::setText(widget::labelAt(go, "targetLb"), "x" + std::to_string(row->targetnum));
    activity_widgets::showItem(m_itemcell.get(), row->rewardid, row->rewardnum,
                               WndNameDefine::ACTIVITY_TASK_WND_NAME.data());
    updateGetState();
}

void ActivityTaskContentCell::updateGetState() {
    engine::GameObject* go = gameObject();
    // The taken and the claimable group exclude each other. The progress label lies inside getwg,
    // so a taken reward needs no progress update.
    const bool taken = Global::use<ActivityManager>().getAccTaskRewardIsGet(m_rewardId);
    widget::show(widget::childAt(go, "hadwg"), taken);
    widget::show(widget::childAt(go, "getwg"), !taken);
    if (!taken) {
        updateProgress();
    }
}

void ActivityTaskContentCell::updateProgress() {
    const Row* row = rewardRow(m_rewardId);
    if (!row) {
        return;
    }
    // The finished count belongs to the star level, so all rows of a level show the same first
    // number against their own target. With 5 finished, a target of 5 reads "5/5" in the finished
    // colour, while a target of 10 reads "5/10" in the unfinished one.
    const int32_t f = Global::use<ActivityManager>().getAccTaskFinishNum(row->star);
    auto* lb = widget::labelAt(gameObject(), "getwg/progressLb");
    widget::setText(lb, std::to_string(f) + "/" + std::to_string(row->targetnum));
    if (lb) {
        lb->setColor(f < row->targetnum ? ColorDefine::UnFinishConditionColor : ColorDefine::FinishConditionColor);
    }
}

// --- A star level.

void ActivityTaskTitleCell::SetContentGo(engine::GameObject* contentGo, engine::GameObject* itemcellGo,
                                         QVGridList* grid) {
    // These must be set before the level is unfolded: the row template and item cell are used when
    // reward rows are made, and the grid is told to lay out its cells after each fold.
    m_contentGo = contentGo;
    m_itemcellGo = itemcellGo;
    m_grid = grid;
}

void ActivityTaskTitleCell::init() {
    if (is_init) {
        return;
    }
    is_init = true;
    widget::onRowClick(widget::childAt(gameObject(), "bgSp"), this,
                       [](ActivityTaskTitleCell& s) { s._updateVisible(!s.m_isshow); });
}

void ActivityTaskTitleCell::SetData(const GridData& data) {
    const auto star = data.asNumber();
    if (!star) {
        return;
    }
    init();
    m_starnum = static_cast<int32_t>(*star);
    is_havedata = true;
    updateUI();
}

void ActivityTaskTitleCell::updateUI() {
    engine::GameObject* go = gameObject();
    UIUtils::setTaskStar(m_starnum, widget::spriteAt(go, "starSp"), widget::labelAt(go, "starLb"));
    updateFinCount();
    // Reward rows are only filled for an unfolded level, and before contentwg is shown.
    if (m_isshow) {
        updateTaskContent();
    }
    widget::show(widget::childAt(go, "contentwg"), m_isshow);
    updateTip();
}

void ActivityTaskTitleCell::updateFinCount() {
    const int32_t max = maxTargetOfStar(m_starnum);
    const int32_t f = Global::use<ActivityManager>().getAccTaskFinishNum(m_starnum);
    engine::GameObject* go = gameObject();
    // A level without rewards has no target to divide by: its bar stays empty.
    if (auto* bar = UIUtils::componentAt<engine::ui::UIProgressBar>(go, "progress")) {
        bar->setValue(activity_panels::questBar(f, max));
    }
    widget::setText(widget::labelAt(go, "progress/progressLb"), std::to_string(f) + "/" + std::to_string(max));
}

void ActivityTaskTitleCell::updateTip() {
    // The window calls this on every title row in its grid, which may include one that has no star
    // number yet.
    if (!is_init || !is_havedata) {
        return;
    }
    widget::show(widget::childAt(gameObject(), "tipSp"),
                 Global::use<ActivityManager>().getIsHaveCanGetAccTaskRewardByStar(m_starnum));
}

// Folds or unfolds the level. Unfolding calls _OnTweenEnd at once, so the rows exist and are
// visible while the content grows from height 0. Folding leaves that call to the tween's end, so
// the rows stay visible while they shrink. Without a content object there is no tween to wait for,
// so it is called directly.
void ActivityTaskTitleCell::_updateVisible(bool show) {
    if (show == m_isshow) {
        return;
    }
    // Set before the tweens start, because _OnTweenEnd and the finish callback read it to learn
    // which way the row is going.
    m_isshow = show;
    engine::GameObject* content = widget::childAt(gameObject(), "contentwg");
    engine::GameObject* arrow = widget::childAt(gameObject(), "arrowSp");
    const engine::Vector3 open(1, 1, 1);
    const engine::Vector3 shut(1, 0, 1);
    if (content) {
        auto* scale = engine::ui::TweenScale::begin(content, FOLD_SECONDS, show ? open : shut);
        scale->from = show ? shut : open;
        scale->to = show ? open : shut;
        scale->delay = 0;
        // The finish callback runs later, so it tests this reference before using the row.
        engine::Ref<ActivityTaskTitleCell> self(this);
        // Only a fold waits for its tween; an unfold that overtakes it keeps the rows shown.
        scale->setOnFinished([self] {
            if (self && !self->m_isshow) {
                self->_OnTweenEnd();
            }
        });
        // Starts from the full open or shut scale set above, so a tap in mid-tween does not
        // continue from the half-way size. The arrow does the same below.
        scale->resetToBeginning();
        scale->playForward();
    }
    if (arrow) {
        // Unfolding turns the arrow from 0 to -90 degrees, folding turns it back.
        auto* turn = engine::ui::TweenRotation::begin(arrow, FOLD_SECONDS, engine::Vector3(0, 0, show ? -90.f : 0.f));
        turn->from = engine::Vector3(0, 0, show ? 0.f : -90.f);
        turn->to = engine::Vector3(0, 0, show ? -90.f : 0.f);
        turn->delay = 0;
        turn->resetToBeginning();
        turn->playForward();
    }
    if (show || !content) {
        _OnTweenEnd();
    }
}

void ActivityTaskTitleCell::_OnTweenEnd() {
    widget::show(widget::childAt(gameObject(), "contentwg"), m_isshow);
    // The rows are built at the first unfold only; later unfolds just show them, as replies keep
    // built rows current even while folded.
    if (m_isshow && !m_iscreate) {
        updateTaskContent();
    }
    if (m_grid) {
        // A fold changes the height this level takes up, so the grid must place its cells again or
        // the levels below would overlap or leave a gap.
        m_grid->UpdateCellPos();
    }
}

// Matches the reward rows to the star's ids by position: existing rows are reused, lacking ones
// are made and surplus ones destroyed. With 5 old rows and 3 ids, rows 0 to 2 get new data and
// rows 3 and 4 go.
void ActivityTaskTitleCell::updateTaskContent() {
    m_iscreate = true;
    const std::vector<int32_t> ids = idsOfStar(m_starnum);
    m_shownums = static_cast<int32_t>(ids.size());
    engine::GameObject* holder = widget::childAt(gameObject(), "contentwg/holder");
    std::vector<engine::Ref<ActivityTaskContentCell>> cells;
    for (size_t i = 0; i < ids.size(); ++i) {
        ActivityTaskContentCell* cell = i < m_taskcells.size() ? m_taskcells[i].get() : nullptr;
        if (!cell && holder) {
            // Without a row template a bare object takes its place; the widget lookups on it then
            // find nothing, but the row still holds its reward id.
            engine::GameObject* go = m_contentGo ? engine::Instantiate(m_contentGo.get(), holder)
                                                 : engine::GameObject::Create("contentCell", holder);
            // Switched on explicitly, so the copy shows whatever state the template is in.
            go->SetActive(true);
            go->transform()->setLocalScale(engine::Vector3::one());
            cell = go->AddComponent<ActivityTaskContentCell>();
            cell->SetItemCellGo(m_itemcellGo.get());
        }
        if (!cell) {
            continue;
        }
        cell->SetData(GridData(ids[i]));
        // Row i sits i row heights below the holder, so row 2 is at -2 * BASE_HEIGHT. The index is
        // made signed first, because a negative integer multiplied by a size_t would wrap to a
        // huge value.
        cell->transform()->setLocalPosition(
            engine::Vector3(0, static_cast<float>(-ActivityTaskContentCell::BASE_HEIGHT * static_cast<int32_t>(i)), 0));
        cells.emplace_back(cell);
    }
    // Must run before m_taskcells is replaced below, which drops the references to the surplus
    // rows while their objects would stay in the scene.
    for (size_t i = ids.size(); i < m_taskcells.size(); ++i) {
        if (m_taskcells[i]) {
            engine::GameObject::Destroy(m_taskcells[i]->gameObject());
        }
    }
    m_taskcells = std::move(cells);
    if (auto* bg = UIUtils::componentAt<engine::ui::UIWidget>(gameObject(), "contentwg/bgSp")) {
        // The height follows the number of ids: 3 rewards give 3 * BASE_HEIGHT + 30, and none
        // leave 30.
        bg->setHeight(ActivityTaskContentCell::BASE_HEIGHT * m_shownums + 30);
    }
}

void ActivityTaskTitleCell::onAccTaskGetReward(int32_t rewardId) {
    // A level that was never unfolded has no rows, so nothing happens here; its rows read the
    // taken state when they are made.
    for (auto& cell : m_taskcells) {
        if (cell && cell->GetDataId() == GridDataId(int64_t{rewardId})) {
            cell->updateGetState();
            return;
        }
    }
}

void ActivityTaskTitleCell::onAccTaskUpdateCount() {
    // The level's own bar is visible when folded too, so it is updated whether or not reward rows
    // exist.
    updateFinCount();
    for (auto& cell : m_taskcells) {
        if (cell) {
            cell->updateProgress();
        }
    }
}

// --- The window.

void ActivityTaskWnd::setData(engine::GameObject* itemcellGo) {
    // Stored before dataCame, because the cell callback that init installs reads it for each title
    // row.
    m_itemcellGo = itemcellGo;
    dataCame([this] { init(); });
}

void ActivityTaskWnd::init() {
    engine::GameObject* go = gameObject();
    activity_widgets::addTopBar(widget::childAt(go, "topbar"), WndNameDefine::ACTIVITY_TASK_WND_NAME.data());
    engine::GameObject* content = widget::childAt(go, "listview/content");
    engine::GameObject* titleTmpl = widget::childAt(go, "ActivityTaskTitleCell");
    engine::GameObject* contentTmpl = widget::childAt(go, "ActivityTaskContentCell");
    if (content && titleTmpl) {
        auto* grid = content->AddComponent<QVGridList>();
        setUpGrid(*grid, {.direction = QVGridList::ScrollDirection::VERTICAL,
                          .cellH = 100,
                          .colNum = 1,
                          .rowNum = 1,
                          .startX = 330,
                          .startY = -30,
                          .riskDis = -8,
                          .totaladd = true,
                          .irregularity = true,
                          .cellPrefabObj = engine::Ref<engine::GameObject>(titleTmpl),
                          .dampen = GridSetup::Dampen{.speed = 15, .maxMomentum = 70, .amount = 50}});
        engine::Ref<ActivityTaskWnd> self(this);
        engine::Ref<engine::GameObject> rowTmpl(contentTmpl);
        engine::Ref<QVGridList> gridRef(grid);
        // Has to be added before the grid is initialised and filled, as a cell created earlier
        // would lack its title component. The component check leaves a cell that already has one
        // unchanged.
        grid->OnCreateCell.add([self, rowTmpl, gridRef](engine::GameObject* cellGo) {
            if (!self || !cellGo || cellGo->GetComponent<ActivityTaskTitleCell>()) {
                return;
            }
            cellGo->AddComponent<ActivityTaskTitleCell>()->SetContentGo(rowTmpl.get(), self->m_itemcellGo.get(),
                                                                        gridRef.get());
        });
        grid->init();
        m_grid = grid;
    } else {
        // m_grid stays empty in this case, so its later users test it; the title, count-down and
        // buttons still work.
        LoggerHelper::ErrorF("{}: the layout has no list or no row template; no star level is shown",
                             WndNameDefine::ACTIVITY_TASK_WND_NAME);
    }
    const auto* row = Proto::fixed_rows::ACTIVITY_ACCTASK.find("the title is left blank");
    widget::setText(widget::labelAt(go, "titleLb"), row ? row->name.str() : std::string());
    widget::setText(widget::labelAt(go, "timeTitleLb"), UIUtils::lanStr("COMMON_COUNT_TIME_WITH_OUT_MAOHAO_STR"));
    widget::setText(widget::labelAt(go, "goBtn/btnLb"), UIUtils::lanStr("ACTIVITY_ACCTASK_GOTASK_STR"));
    closeOnRelease(widget::childAt(go, "closeBtn"), NAME, CloseSound::Back);
    widget::onClick(widget::childAt(go, "goBtn"), this, [](auto&) { Global::use<TaskManager>().OpenWnd(); });
}

void ActivityTaskWnd::initWnd() {
    updateTime();
    if (m_grid) {
        using S = ActivityDefine::ActivityAccTaskType;
        // Each value serves twice: it is the star number the title row receives, and the id by
        // which titleCell finds that row again.
        m_grid->SetData(GridDataList{static_cast<int32_t>(S::STAR_3), static_cast<int32_t>(S::STAR_4),
                                     static_cast<int32_t>(S::STAR_5)});
    }
    // Comes after the grid has its data, since a title row without a star number skips its tip.
    updateTip();
}

void ActivityTaskWnd::updateTime() {
    m_count.bind(widget::labelAt(gameObject(), "timeLb"));
    m_count.refresh(Global::use<ActivityManager>().getIsInAccTaskActivity(),
                    Global::use<ActivityManager>().getAccTaskLeftTimes());
}

void ActivityTaskWnd::updateTip() {
    if (!m_grid) {
        return;
    }
    for (QVBaseCell* cell : m_grid->GetAllCells()) {
        if (auto* title = dynamic_cast<ActivityTaskTitleCell*>(cell)) {
            title->updateTip();
        }
    }
}

ActivityTaskTitleCell* ActivityTaskWnd::titleCell(int32_t star) const {
    // Null when there is no grid or when it has no title row for this star; callers must test for
    // it.
    return m_grid ? dynamic_cast<ActivityTaskTitleCell*>(m_grid->GetCellById(GridDataId(int64_t{star}))) : nullptr;
}

void ActivityTaskWnd::onAccTaskGetReward(int32_t rewardId) {
    // A reply can arrive while the window is registered as open but its layout is not there yet.
    // Nothing is lost by leaving, because the first draw reads the current state.
    if (!templateHasCome()) {
        return;
    }
    if (const Row* row = rewardRow(rewardId)) {
        if (ActivityTaskTitleCell* cell = titleCell(row->star)) {
            cell->onAccTaskGetReward(rewardId);
        }
    }
    // Runs even if the reward has no table row or its level no cell, since taking a reward may
    // change which levels still have one to claim.
    updateTip();
}

void ActivityTaskWnd::onAccTaskOpenCloseUpdate() {
    if (!templateHasCome()) {
        return;
    }
    updateTime();
    updateTip();
}

// The second argument, the new count, goes unnamed because the rows ask ActivityManager for the
// number themselves.
void ActivityTaskWnd::onAccTaskUpdateCount(int32_t star, int32_t) {
    if (!templateHasCome()) {
        return;
    }
    if (ActivityTaskTitleCell* cell = titleCell(star)) {
        cell->onAccTaskUpdateCount();
    }
    updateTip();
}

void ActivityTaskWnd::Update() {
    if (m_count.due()) {
        updateTime();
    }
}

void installActivityTaskWnd() {
    LayoutWindowCalls<ActivityTaskWnd> calls;
    calls.opened = [](ActivityTaskWnd& wnd, const std::vector<engine::GameObject*>& objs, const Args&) {
        // The item cell template is the second loaded object. If it is missing the window still
        // opens, with null passed on as the template.
        engine::GameObject* item = objs.size() > 1 ? objs[1] : nullptr;
        if (!item) {
            LoggerHelper::ErrorF("{}: the item cell template did not load; rewards show blank cells",
                                 WndNameDefine::ACTIVITY_TASK_WND_NAME);
        }
        wnd.setData(item);
    };
    registerWindow<ActivityTaskWnd, ActivityTaskWnd>(
        Global::use<PopWindowManager>(), ActivityTaskWnd::NAME, WindowLayer::Wnd, [] { return &taskSlot(); },
        std::move(calls));
}

ActivityTaskWnd* openActivityTaskWnd() {
    return taskSlot().get();
}

void installAccTaskCalls() {
    // Each hook looks the window up when the reply arrives, so a reply that comes while the window
    // is closed is simply dropped.
    auto& calls = ActivityPanelHooks::get();
    calls.accTaskGetReward = [](int32_t rewardId) {
        if (auto* wnd = openActivityTaskWnd()) {
            wnd->onAccTaskGetReward(rewardId);
        }
    };
    calls.accTaskOpenCloseUpdate = [] {
        if (auto* wnd = openActivityTaskWnd()) {
            wnd->onAccTaskOpenCloseUpdate();
        }
    };
    calls.accTaskUpdateCount = [](int32_t star, int32_t count) {
        if (auto* wnd = openActivityTaskWnd()) {
            wnd->onAccTaskUpdateCount(star, count);
        }
    };
}

} // namespace kt
