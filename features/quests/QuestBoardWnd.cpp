/*
 * Draws a quest list with a detail panel, in one of two forms chosen by setData's flag: the board
 * with three tabs and a refresh countdown, or the player's own quests alone. setData stores its
 * inputs before init binds the widgets, and drawWhenReady picks the first tab. From there
 * onSelectTab, onSelectPanel and onCellClick carry a sorted list to the grid, a row and the info
 * panel. p_lastType tells the change hooks whether own quests are on show, and p_selectData tells
 * redrawn cells whether to light up. After a change, RefreshWndAfterQuest and
 * updateMyTaskPanelOnDelete look for a nearby row to select.
 */
#include "features/quests/QuestBoardWnd.h"

#include "core/Global.h"
#include "core/lang/TextFamily.h"
#include "core/log/LoggerHelper.h"
#include "core/util/TimeUtils.h"
#include "defs/ColorDefine.h"
#include "defs/OutPostDefine.h"
#include "defs/ResourceTypeDefine.h"
#include "defs/WndNameDefine.h"
#include "engine/Instantiate.h"
#include "engine/Time.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "features/campaign/OutPostManager.h"
#include "features/guide/GuideManager.h"
#include "features/items/ItemPopupSupport.h"
#include "features/quests/QuestBoardManager.h"
#include "features/quests/QuestBoardSupport.h"
#include "features/quests/QuestInfoPanel.h"
#include "tables/RowLookup.h"
#include "tables/field_outpost.h"
#include "tables/quest_points.h"
#include "tables/wild_map.h"
#include "ui/grid/GridSetup.h"
#include "ui/grid/QVDragScrollView.h"
#include "ui/grid/QVGridList.h"
#include "ui/grid/RowTaps.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/windows/CloseButton.h"
#include "ui/windows/PopWindowManager.h"
#include "ui/windows/WndTitle.h"

#include <algorithm>
#include <cmath>

namespace kt {

using quest_board::nextGuideStep;
using widget::spriteAt;

using engine::GameObject;
using widget::labelAt;
using widget::setText;
using widget::show;

namespace {

// The tab values are kept as plain ints because the index reported by the tab bar is used directly
// as one of them.
constexpr int32_t CANACCEPT = static_cast<int32_t>(TaskDefine::TaskTabType::CANACCEPT);
constexpr int32_t VIP = static_cast<int32_t>(TaskDefine::TaskTabType::VIP);
constexpr int32_t MINE = static_cast<int32_t>(TaskDefine::TaskTabType::MINE);
// Row height, used both to lay the grid out and to turn its scroll offset into a row number in
// RefreshWndAfterQuest. Both uses must agree.
constexpr int32_t CELL_H = 64;
// The kind of a scene's boss level in the outpost table.
constexpr int32_t BOSS_LEVEL_TYPE = static_cast<int32_t>(OutPostDefine::OutPostType::SUPERBOSS);

// A grid row may carry a TaskVo or only its base record, so the fuller type is tried first. The
// result is null when the data holds neither.
TaskBaseVoPtr recordOf(const GridData& data) {
    if (auto vo = data.as<TaskVo>()) {
        return vo;
    }
    return data.as<TaskBaseVo>();
}

// Gives 0 for data without a quest record.
int64_t idOf(const GridData& data) {
    TaskBaseVoPtr vo = recordOf(data);
    return vo ? vo->getTaskId() : 0;
}

// Adapts the three-way questCompare to the yes-or-no order the grid wants. Only a negative result
// counts as less, so two equal quests are not less than each other, as a sort requires.
GridDataLess questLess() {
    return [](const GridData& a, const GridData& b) {
        return questCompare(a.as<TaskVo>().get(), b.as<TaskVo>().get()) < 0;
    };
}

// Whether the quest's field is open and its boss level beaten: the board starts at the first
// quest the player can go and do.
bool sceneDone(int32_t sceneId) {
    // Without an outpost manager there is no progress to ask for, so the scene counts as not done.
    if (!Global::get<OutPostManager>()) {
        return false;
    }
    OutPostManager& op = Global::use<OutPostManager>();
    if (!op.getWorldMapIsOpen(sceneId)) {
        return false;
    }
    // The scene's own boss level decides when it is set. A scene with no row, or with a
    // bosslevelid of 0, falls through to the search of the outpost table.
    const auto* scene = Proto::findRow<Proto::out_scene_proto>(sceneId, Proto::mayLack);
    if (scene && scene->bosslevelid != 0) {
        return op.getLevelIsOpen(scene->bosslevelid);
    }
    bool done = false;
    Proto::wild_outpost_proto::Instance().ListItem([&](const Proto::wild_outpost_protoItem& row) {
        // Once one boss row of the scene passes, the remaining rows are skipped by the test on
        // done, as the lambda gives ListItem nothing that could end the walk. Row ids are text and
        // are parsed as decimal numbers.
        if (!done && row.sceneId == sceneId && row.type == BOSS_LEVEL_TYPE) {
            done = op.getLevelIsOpen(static_cast<int32_t>(std::strtol(row.id.str().c_str(), nullptr, 10)));
        }
    });
    return done;
}

} // namespace

// ---------------------------------------------------------------- cell

void TaskCell::_Awake() {
    QVBaseCell::_Awake();
    init();
}

// Runs its body once, whether _Awake or SetData comes first. The flag is set before the drawing at
// the end, which serves a cell that already has its record by then.
void TaskCell::init() {
    if (is_init) {
        return;
    }
    GameObject* root = gameObject();
    m_cell = root->findChild("cell");
    m_bgSp = spriteAt(root, "cell/bgsp");
    m_nameLb = labelAt(root, "cell/tasknameLb");
    m_finishtagSp = spriteAt(root, "cell/finishtagsp");
    m_vipbgSp = spriteAt(root, "cell/vipbgsp");
    m_vipLb = labelAt(root, "cell/vipbgsp/vipLb");
    m_starLb = labelAt(root, "cell/starLb");
    m_starSp = spriteAt(root, "cell/starSp");
    m_recommentLb = labelAt(root, "cell/recommentLb");
    if (GameObject* btn = root->findChild("cell/bgsp")) {
        // The callback is read when the click happens, so the window may set onClickCell after the
        // cell has been bound.
        widget::onRowClick(btn, this, [](TaskCell& c) {
            if (c.onClickCell) {
                c.onClickCell(c);
            }
        });
    }
    is_init = true;
    if (m_taskdata) {
        updateUI();
    }
}

void TaskCell::SetData(const GridData& data) {
    if (!is_init) {
        init();
    }
    m_taskdata = recordOf(data);
    if (m_taskdata && is_init) {
        updateUI();
    }
}

GridDataId TaskCell::GetDataId() {
    return m_taskdata ? GridDataId(m_taskdata->getTaskId()) : GridDataId{};
}

// Needs a non-null m_taskdata, which it dereferences at once; both callers test it first. Because
// a cell can be given new data, whatever depends on the record is set again here, including hiding
// what the new quest lacks.
void TaskCell::updateUI() {
    const TaskBaseVo& d = *m_taskdata;
    setText(m_nameLb.get(), d.getTaskName());
    if (m_vipbgSp) {
        show(m_vipbgSp->gameObject(), d.getVipLevel() != 0);
    }
    // A quest of VIP level 3 reads "V3". At level 0 the label keeps its old text, which does not
    // show because its parent badge was hidden just above.
    if (d.getVipLevel() != 0) {
        setText(m_vipLb.get(), "V" + std::to_string(d.getVipLevel()));
    }
    const int32_t star = d.getTaskStar();
    setText(m_starLb.get(), UIUtils::lanStr("TASK_LANGUAGE_STR_COUNT_STR", {std::to_string(star)}));
    // The five-star look is the starting value, so a star count other than three or four ends up
    // orange with the five-star sprite.
    engine::Color colour = ColorDefine::ORANGE;
    std::string sprite(TaskDefine::TASK_FIVE_STAR);
    if (star == THREE_COUNT) {
        colour = ColorDefine::BLUE;
        sprite = TaskDefine::TASK_THREE_STAR;
    } else if (star == FORE_COUNT) {
        colour = ColorDefine::PURPUSE;
        sprite = TaskDefine::TASK_FOUR_STAR;
    }
    if (m_starLb) {
        m_starLb->setColor(colour);
    }
    if (m_starSp) {
        m_starSp->setSpriteName(sprite);
    }
    setText(m_recommentLb.get(),
            UIUtils::lanStr("TASK_LANGUAGE_RECOMMENT_LEVEL_STR", {std::to_string(d.getRecomentLevel())}));
    if (m_recommentLb) {
        m_recommentLb->setColor(d.getIsOverLevel() ? ColorDefine::UnFinishConditionColor
                                                   : ColorDefine::FinishConditionColor);
    }
    updateFinishState();
    // The highlight comes from the window's selection rather than from the cell, so a cell redrawn
    // with another quest does not keep the previous one's highlight. Without a p_func the cell is
    // drawn unselected.
    setSelected(p_func && p_func(d));
}

void TaskCell::updateFinishState() {
    if (!m_taskdata || !m_finishtagSp) {
        return;
    }
    // Completion is tested before expiry, so a quest that is both complete and out of date shows
    // the finish tag. In other states the tag is hidden.
    if (m_taskdata->getTaskIsComplete()) {
        show(m_finishtagSp->gameObject(), true);
        m_finishtagSp->setSpriteName(std::string(FINISHTAGPATH));
    } else if (m_taskdata->getTaskState() == static_cast<int32_t>(TaskDefine::TaskState::OUTOFDATA)) {
        show(m_finishtagSp->gameObject(), true);
        m_finishtagSp->setSpriteName(std::string(OUTDATAPATH));
    } else {
        show(m_finishtagSp->gameObject(), false);
    }
}

void TaskCell::setSelected(bool isselect) {
    const std::string name(isselect ? SELECTPATH : NORMALPATH);
    if (m_bgSp) {
        m_bgSp->setSpriteName(name);
        // The button holds a normal sprite name of its own, so it is given the same one as the
        // sprite to keep the two in agreement.
        if (auto* btn = m_bgSp->gameObject()->GetComponent<engine::ui::UIButton>()) {
            btn->setNormalSprite(name);
        }
    }
}

// ---------------------------------------------------------------- window

void TaskWnd::setData(GameObject* itemcellgo, TaskData* data, bool ismytaskwnd) {
    m_itemcellgo = itemcellgo;
    m_data = data;
    m_ismytaskwnd = ismytaskwnd;
    // The fields are stored before this call because init passes m_itemcellgo to the info panel
    // and ends with a dot update that reads the other two.
    dataCame([this] { init(); });
}

void TaskWnd::init() {
    GameObject* root = gameObject();
    if (const WndTitleParts parts =
            attachWndTitle(root->findChild("top"), ResourceTypeDefine::MONEY, ResourceTypeDefine::GOLD, 0);
        parts.bar) {
        setText(parts.title, UIUtils::lanStr("ITEM_LANGUAGE_TAG_STR_5"));
        m_closeBtn = parts.close;
    }

    m_explainBtn = root->findChild("top/explainbtn");
    m_tabBtn1 = root->findChild("lefttag/btn1");
    m_tabBtn3 = root->findChild("lefttag/btn3");
    m_tabLb3 = labelAt(root, "lefttag/btn3/btnLb");
    m_redDot = root->findChild("lefttag/btn3/tipsp");
    m_rightNode = root->findChild("movenode/Right");
    m_timenode = root->findChild("movenode/Left/timenode");
    m_lefttimestrLb = labelAt(root, "movenode/Left/timenode/lefttiemstrLb");
    m_lefttimeLb = labelAt(root, "movenode/Left/timenode/lefttiemLb");
    m_timetipLb = labelAt(root, "movenode/Left/timenode/tipLb");
    m_emptyTipsLb = labelAt(root, "movenode/toppanel/tipsLb");
    m_gogetBtn = root->findChild("movenode/toppanel/gogetbtn");
    m_leftNode = root->findChild("movenode/Left");
    m_listBgSp = spriteAt(root, "movenode/Left/bgsp");
    m_taskpanel = root->findChild("movenode/Left/taskpanel");
    GameObject* content = root->findChild("movenode/Left/taskpanel/taskcontent");
    GameObject* cellTmpl = root->findChild("TaskCell");
    // The template is only a pattern for the grid's rows, so it is hidden itself.
    show(cellTmpl, false);

    if (m_rightNode) {
        auto* panel = m_rightNode->GetOrAddComponent<TaskInfoPanel>();
        panel->setItemCellGo(m_itemcellgo.get());
        m_infoPanel = panel;
    }

    setText(m_lefttimestrLb.get(), UIUtils::lanStr("TASK_LANGUAGE_SHOW_LEFT_TIME_TIP"));
    setText(labelAt(root, "lefttag/btn1/btnLb"), UIUtils::lanStr("TASK_LANGUAGE_TAG_STR_1"));
    setText(labelAt(root, "lefttag/btn2/btnLb"), UIUtils::lanStr("TASK_LANGUAGE_TAG_STR_2"));
    setText(labelAt(root, "movenode/toppanel/gogetbtn/btnLb"), UIUtils::lanStr("TASK_LANGUAGE_GO_GET_TASK"));
    setText(labelAt(root, "top/explainbtn/btnLb"), UIUtils::lanStr("Common_Explain_STR"));
    // The time is placed right after its caption, so the caption's text must be set before its
    // width is measured. A caption at x -100 that prints 80 wide puts the time at -100 + 80 + 2 =
    // -18.
    if (m_lefttimeLb && m_lefttimestrLb) {
        GameObject* cap = m_lefttimestrLb->gameObject();
        m_lefttimeLb->gameObject()->transform()->setLocalPosition(
            {cap->transform()->localPosition().x + static_cast<float>(m_lefttimestrLb->printedWidth()) + 2.0f,
             m_lefttimeLb->gameObject()->transform()->localPosition().y, 0.0f});
    }

    if (content && cellTmpl) {
        auto* g = content->AddComponent<QVGridList>();
        setUpGrid(*g, {.direction = QVGridList::ScrollDirection::VERTICAL,
                       .cellW = 500,
                       .cellH = CELL_H,
                       .colNum = 1,
                       .rowNum = 1,
                       .startX = 8,
                       .startY = -32,
                       .riskDis = -10,
                       .totaladd = false,
                       .cellPrefabObj = cellTmpl});
        // The callbacks hold a Ref to the window and test it before use, so they do nothing once
        // it reads empty.
        engine::Ref<TaskWnd> self(this);
        g->OnCreateCell.add([self](GameObject* go) {
            // An object that already has a TaskCell is left alone; adding a second would bind its
            // click twice.
            if (!self || go->GetComponent<TaskCell>()) {
                return;
            }
            auto* cell = go->AddComponent<TaskCell>();
            cell->onClickCell = [self](TaskCell& c) {
                if (self) {
                    self->onCellClick(c);
                }
            };
            cell->p_func = [self](const TaskBaseVo& r) { return self && self->getIsSelect(r); };
        });
        // Comes after the OnCreateCell handler is added, so rows created from here on receive
        // their TaskCell.
        g->init();
        m_grild = g;
    } else {
        LoggerHelper::Error("TaskWnd: no list content or no \"TaskCell\" template");
    }

    m_tabbar = std::make_unique<QVIconTab>();
    for (const char* name : {"btn1", "btn2", "btn3"}) {
        GameObject* tab = root->findChild(std::string("lefttag/") + name);
        auto* btn = tab ? tab->GetOrAddComponent<engine::ui::UIButton>() : nullptr;
        if (!btn) {
            continue;
        }
        m_tabbar->addBtn(QVIconButton(btn, labelAt(tab, "btnLb"), spriteAt(tab, "iconsp"), "zuoyeqian_dangqian",
                                      "zuoyeqian_changtai", 1));
    }
    engine::Ref<TaskWnd> self(this);
    // The index is passed on as a TaskTabType, so the order of the buttons and the values of the
    // enum must stay in step.
    m_tabbar->OnTabChange.add([self](int32_t index) {
        if (self) {
            self->onSelectTab(index, false);
        }
    });

    widget::onRelease(m_closeBtn.get(), this, [](TaskWnd&) {
        closeWindow(WndNameDefine::TASK_WND_NAME);
        nextGuideStep();
    });
    widget::onClick(m_explainBtn.get(), this,
                    [](TaskWnd&) { Global::use<PopWindowManager>().open(WndNameDefine::EXPLAIN_WND, {int32_t{1}}); });
    widget::onClick(m_gogetBtn.get(), this, [](TaskWnd&) {
        // This window goes away first, since OpenWnd only sends a request and the board appears
        // later, when its list arrives.
        Global::use<PopWindowManager>().hide(WndNameDefine::TASK_WND_NAME, {});
        Global::use<TaskManager>().OpenWnd();
    });
    updateTipVisible(TaskDefine::TaskTipUpdateType::PERSON);
}

void TaskWnd::drawWhenReady() {
    // In the own-quests form the third tab is the only one left, so it moves up to the height of
    // the hidden first tab. Reading that tab's position still works after it has been hidden.
    if (m_ismytaskwnd) {
        setText(m_tabLb3.get(), UIUtils::lanStr("TASK_LANGUAGE_MY_TAG_STR_1"));
        onSelectTab(MINE, true);
        show(m_tabBtn1.get(), false);
        show(gameObject()->findChild("lefttag/btn2"), false);
        if (m_tabBtn1 && m_tabBtn3) {
            m_tabBtn3->transform()->setLocalPosition(
                {m_tabBtn3->transform()->localPosition().x, m_tabBtn1->transform()->localPosition().y, 0.0f});
        }
    } else {
        setText(m_tabLb3.get(), UIUtils::lanStr("TASK_LANGUAGE_TAG_STR_4"));
        onSelectTab(CANACCEPT, true);
    }
    nextGuideStep();
}

// Returns the tab's quests in quest order, so that an index into the list is also a row of the
// grid. An unknown tab number falls to the player's own quests, and missing data gives an empty
// list.
std::vector<TaskVoPtr> TaskWnd::tabList(int32_t tab) const {
    if (!m_data) {
        return {};
    }
    switch (tab) {
    case CANACCEPT:
        return sortedByQuestOrder(m_data->getGlobalCommonTasks());
    case VIP:
        return sortedByQuestOrder(m_data->getGlobalVipTasks());
    default:
        return sortedByQuestOrder(m_data->getMyTaskData());
    }
}

void TaskWnd::onSelectTab(int32_t index, bool isfirst) {
    onSelectPanel(index, tabList(index));
    if (m_tabbar) {
        // Only the look: choosing a tab is what brought us here.
        m_tabbar->OnSetSelected(index);
    }
    // The first selection comes from drawWhenReady, which advances the tutorial itself; doing so
    // here as well would move it on two steps.
    if (!isfirst) {
        nextGuideStep();
    }
}

// Fills the list for a tab and restarts everything tied to it: the viewport, the countdown, the
// selection and the remembered tab. The list must already be sorted, because startIndex works on
// its order.
void TaskWnd::onSelectPanel(int32_t type, const std::vector<TaskVoPtr>& list) {
    const bool mine = type == MINE;
    if (m_grild) {
        m_grild->showViewOf(mine ? widget::childAt(gameObject(), "movenode/Left/mineview") : nullptr);
    }
    if (m_taskpanel) {
        // The own quests have no time line above them, so their list sits 96 units higher, at 246
        // instead of 150.
        m_taskpanel->transform()->setLocalPosition(
            {m_taskpanel->transform()->localPosition().x, mine ? 246.0f : 150.0f, 0.0f});
    }
    // Seconds left until the next refresh, worked out afresh from the clock at each tab change.
    // With 600 seconds to go counted from time 1000, a clock at 1200 leaves 600 + 1000 - 1200 =
    // 400. m_gotime then counts the seconds passed since.
    m_lefttime = m_data ? m_data->NextSec() + m_data->LastInitTime() - TimeUtils::GetTime() : 0;
    m_gotime = 0;
    // Cleared before the grid is filled, so rows drawn from the new list do not light up for the
    // old tab's quest.
    p_selectData = nullptr;
    p_lastType = type;
    if (list.empty()) {
        showEmpty(type);
    } else {
        if (m_infoPanel) {
            show(m_infoPanel->gameObject(), true);
        }
        putEmptyFormAway();
        if (m_grild) {
            m_grild->SetData(toGridData(list), 0, true, true);
        }
        // The list is scrolled to the starting row before the row is selected, because selectIndex
        // needs the grid to have a cell for it.
        const int32_t start = startIndex(type, list);
        if (m_grild) {
            m_grild->DirectToIndex(start);
        }
        selectIndex(start);
    }
    if (!mine) {
        show(m_timenode.get(), true);
        setText(m_timetipLb.get(),
                UIUtils::lanStr("TASK_LANGUAGE_SHOW_TIP",
                                {std::to_string(type == CANACCEPT ? TaskDefine::TASK_COMMON_TOTALNUM
                                                                  : TaskDefine::TASK_VIP_TOTALNUM)}));
        showLeftTime();
        // Drops the fraction of a second left from the previous tab, so the first tick here takes
        // a full second.
        delteTime = 0;
        istimeDown = true;
    } else {
        show(m_timenode.get(), false);
        istimeDown = false;
    }
}

// Picks the row a tab opens on. Own quests start at the first finished one, or at the top if none
// is. The other tabs start at the first quest whose area passes sceneDone, or at the last row if
// none does: with five such quests, row 4. For those tabs the list must not be empty, as the
// result would be -1.
int32_t TaskWnd::startIndex(int32_t type, const std::vector<TaskVoPtr>& sorted) const {
    if (type == MINE) {
        for (size_t i = 0; i < sorted.size(); ++i) {
            if (m_data && m_data->getTaskIsfinish(sorted[i]->p_questId)) {
                return static_cast<int32_t>(i);
            }
        }
        return 0;
    }
    for (size_t i = 0; i < sorted.size(); ++i) {
        const Proto::quest_protoItem* row = sorted[i]->row();
        if (row && sceneDone(row->area)) {
            return static_cast<int32_t>(i);
        }
    }
    return static_cast<int32_t>(sorted.size()) - 1;
}

void TaskWnd::selectIndex(int32_t index) {
    if (!m_grild) {
        return;
    }
    // An index for which the grid has no TaskCell changes nothing, so the selection stays as the
    // caller left it.
    if (auto* cell = dynamic_cast<TaskCell*>(m_grild->GetCellByIndex(index))) {
        onCellClick(*cell);
    }
}

// What an empty tab's list says, for the tabs that list quests.
const TextFamily EMPTY_TAB_TIPS{"TASK_LANGUAGE_EMPTY_TIP_",
                                std::vector<int64_t>{static_cast<int64_t>(TaskDefine::TaskTabType::CANACCEPT),
                                                     static_cast<int64_t>(TaskDefine::TaskTabType::VIP),
                                                     static_cast<int64_t>(TaskDefine::TaskTabType::MINE)}};

// The list's background back, the empty tab's note and the go-get button away.
void TaskWnd::putEmptyFormAway() {
    if (m_listBgSp) {
        show(m_listBgSp->gameObject(), true);
    }
    if (m_emptyTipsLb) {
        show(m_emptyTipsLb->gameObject(), false);
    }
    show(m_gogetBtn.get(), false);
}

// Swaps the list for a note. Outside the refresh period the two board tabs say so and leave the
// list background alone; in the other cases the tab's own note is shown and the background is
// hidden. The go-get button belongs to the own-quests form.
void TaskWnd::showEmpty(int32_t type) {
    if (m_emptyTipsLb) {
        show(m_emptyTipsLb->gameObject(), true);
    }
    if (m_grild) {
        m_grild->SetData(GridDataList{});
    }
    if (m_infoPanel) {
        show(m_infoPanel->gameObject(), false);
    }
    const bool idle =
        m_data && m_data->getMyRefreshType() == static_cast<int32_t>(TaskDefine::TaskRefreshType::NOT_REFRESH);
    if (idle && type != MINE) {
        setText(m_emptyTipsLb.get(), UIUtils::lanStr("TASK_LANGUAGE_NOT_IN_REFRESHTIME_TIP"));
    } else {
        setText(m_emptyTipsLb.get(), UIUtils::lanStr(EMPTY_TAB_TIPS.key(type)));
        if (m_listBgSp) {
            show(m_listBgSp->gameObject(), false);
        }
    }
    show(m_gogetBtn.get(), m_ismytaskwnd);
}

void TaskWnd::showLeftTime() {
    // Held at 0, so a start of 5 seconds with 7 passed shows zero rather than a negative time.
    setText(m_lefttimeLb.get(), TimeUtils::formatTime(std::max(m_lefttime - m_gotime, 0)));
}

void TaskWnd::onCellClick(TaskCell& cell) {
    // The old row is looked up by quest id, not by a kept cell pointer, since the cell may be
    // showing another quest by now. If the grid finds no cell for it, there is nothing to unlight.
    if (p_selectData && m_grild) {
        if (auto* old = dynamic_cast<TaskCell*>(m_grild->GetCellById(GridDataId(p_selectData->p_questId)))) {
            old->setSelected(false);
        }
    }
    // A row that carries only a base record leaves the selection null, and the info panel is given
    // that null.
    p_selectData = std::dynamic_pointer_cast<TaskVo>(cell.m_taskdata);
    cell.setSelected(true);
    if (m_infoPanel) {
        m_infoPanel->setData(p_selectData, this);
    }
}

bool TaskWnd::getIsSelect(const TaskBaseVo& record) const {
    return p_selectData && p_selectData->p_questId == record.getTaskId();
}

// Redraws the tab on show from new data. The own-quests form ignores the call.
void TaskWnd::RefreshWnd(TaskData* data) {
    if (m_ismytaskwnd) {
        return;
    }
    m_data = data;
    onSelectTab(p_lastType, false);
}

// Refills the current tab after a quest has changed, keeping the scroll position and the selection
// close to where they were. The old order of ids is read from the grid, so this must happen before
// SetData replaces it.
void TaskWnd::RefreshWndAfterQuest(TaskData* data, int64_t questId) {
    m_data = data;
    const std::vector<TaskVoPtr> list = tabList(p_lastType);
    if (list.empty()) {
        showEmpty(p_lastType);
        return;
    }
    std::vector<int64_t> present;
    if (m_grild && m_grild->getDatas()) {
        for (const GridData& d : *m_grild->getDatas()) {
            present.push_back(idOf(d));
        }
    }
    const auto indexIn = [&list](int64_t id) -> int32_t {
        for (size_t i = 0; i < list.size(); ++i) {
            if (list[i]->p_questId == id) {
                return static_cast<int32_t>(i);
            }
        }
        return -1;
    };
    auto at = std::find(present.begin(), present.end(), questId);
    // A quest that was not on show gives 0 for both indexes, so the first row is selected and the
    // scroll position barely moves.
    const int32_t oldIndex = at == present.end() ? 0 : static_cast<int32_t>(at - present.begin());
    int32_t nearIdx = 0;
    if (at != present.end()) {
        if (int32_t i = indexIn(questId); i >= 0) {
            nearIdx = i;
        } else {
            // The quest has left the list, so the nearest old row that still exists takes its
            // place, first looking down, then up. If C leaves A, B, C, D, the old index is 2, D is
            // found next, and D's new index is also 2.
            bool found = false;
            for (size_t k = static_cast<size_t>(oldIndex); k < present.size() && !found; ++k) {
                if (int32_t i = indexIn(present[k]); i >= 0) {
                    nearIdx = i;
                    found = true;
                }
            }
            for (int32_t k = oldIndex - 1; k >= 0 && !found; --k) {
                if (int32_t i = indexIn(present[static_cast<size_t>(k)]); i >= 0) {
                    nearIdx = i;
                    found = true;
                }
            }
        }
    }
    const int32_t first =
        m_grild ? static_cast<int32_t>(std::ceil(m_grild->getContainerPos().y / static_cast<float>(CELL_H))) : 0;
    // Shifts the first row in view by as much as the selected row moved, plus one, and keeps it
    // within the list. An offset of 70 gives ceil(70 / 64) = 2; with old and new index 2 that
    // makes 3, which a list of three rows limits to 2. The list is known not to be empty here, so
    // the upper bound is at least 0.
    const int32_t start = std::clamp(first + nearIdx - oldIndex + 1, 0, static_cast<int32_t>(list.size()) - 1);
    p_selectData = nullptr;
    if (!m_grild) {
        return;
    }
    m_grild->SetData(toGridData(list), start, true, true);
    // Scrolling to start is good enough if the row to select has a cell. Otherwise the list goes
    // straight to that row, since selectIndex could not select it without one.
    if (m_grild->GetCellByIndex(nearIdx)) {
        m_grild->DirectToIndex(start);
    } else {
        m_grild->DirectToIndex(std::max(0, nearIdx));
    }
    selectIndex(nearIdx);
}

// Acts only while own quests are on show; other tabs read the data afresh when they are chosen.
// The row goes in at its sorted place, and the current selection is left as it is.
void TaskWnd::updateMyTaskWndOnAdd(int64_t questid) {
    if (p_lastType != MINE || !m_data || !m_grild) {
        return;
    }
    if (TaskVoPtr vo = m_data->getMyTask(questid)) {
        // The first quest of an empty tab: its rows take the place where the empty form stood.
        const GridDataList* items = m_grild->getDatas();
        if (!items || items->empty()) {
            putEmptyFormAway();
        }
        m_grild->AddData(GridData(vo), false, questLess());
    }
}

void TaskWnd::updateMyTaskPanelOnDelete(int64_t questid) {
    if (p_lastType != MINE || !m_grild) {
        return;
    }
    // The position is noted before the removal, because the rows below move up afterwards.
    int32_t pos = 0;
    GridData item;
    if (const GridDataList* items = m_grild->getDatas()) {
        for (size_t i = 0; i < items->size(); ++i) {
            if (idOf((*items)[i]) == questid) {
                pos = static_cast<int32_t>(i);
                item = (*items)[i];
            }
        }
    }
    if (item) {
        m_grild->RemoveCellByData(item);
    }
    const int32_t left = m_grild->getDatas() ? static_cast<int32_t>(m_grild->getDatas()->size()) : 0;
    if (left == 0) {
        m_grild->SetData(GridDataList{});
        if (m_emptyTipsLb) {
            show(m_emptyTipsLb->gameObject(), true);
        }
        setText(m_emptyTipsLb.get(), UIUtils::lanStr("TASK_LANGUAGE_EMPTY_TIP_2"));
        p_selectData = nullptr;
        if (m_infoPanel) {
            show(m_infoPanel->gameObject(), false);
        }
        // The go-get button leads to the board, so it is offered only in the form that is not the
        // board.
        if (m_ismytaskwnd) {
            show(m_gogetBtn.get(), true);
        }
        return;
    }
    // The row that moved into the gap is selected, or the new last row when the end was removed.
    // Taking row 2 out of three leaves two, so row 1 is chosen.
    selectIndex(pos < left ? pos : left - 1);
}

void TaskWnd::updateMyTaskStatu(const TaskVoPtr& data) {
    if (p_lastType != MINE || !data || !m_grild) {
        return;
    }
    if (auto* cell = dynamic_cast<TaskCell*>(m_grild->GetCellById(GridDataId(data->p_questId)))) {
        cell->updateFinishState();
    }
    // A new state can change the quest's place in the order, so the rows are sorted again after
    // the tag is updated.
    m_grild->ReOrderCells(questLess());
    // The info panel is redrawn only when it shows the changed quest. The selection takes over the
    // passed record so that both use the same one.
    if (p_selectData && p_selectData->p_questId == data->p_questId) {
        p_selectData = data;
        if (m_infoPanel) {
            m_infoPanel->setData(p_selectData, this);
        }
    }
}

void TaskWnd::updateTipVisible(TaskDefine::TaskTipUpdateType type) {
    // From the binding on: the window's parts are found before it asks.
    if (!dataHasCome() || type != TaskDefine::TaskTipUpdateType::PERSON || !m_ismytaskwnd || !m_data) {
        return;
    }
    show(m_redDot.get(), m_data->getIsHaveFinishTask());
}

void TaskWnd::setDepth(int32_t depth) {
    BaseWnd::setDepth(depth);
    // The offsets stack the panels above the window's own, which sits at depth + 1. With a depth
    // of 10 the window gets 11, the quest details 12, the list 13 and the top panel 14.
    const std::pair<const char*, int32_t> panels[] = {
        {"movenode/Right/taskinfosw", 2}, {"movenode/Left/taskpanel", 3}, {"movenode/toppanel", 4}};
    if (auto* own = gameObject()->GetComponent<engine::ui::UIPanel>()) {
        own->setDepth(depth + 1);
    }
    for (const auto& [path, add] : panels) {
        GameObject* go = gameObject()->findChild(path);
        if (auto* p = go ? go->GetComponent<engine::ui::UIPanel>() : nullptr) {
            p->setDepth(depth + add);
        }
    }
}

// The argument is a quest's table id, not a row number. Rows that are inactive in the scene are
// passed over, and null means no visible row shows that quest.
GameObject* TaskWnd::getWidgetByIndex(int32_t taskprotoId) const {
    if (!m_grild) {
        return nullptr;
    }
    for (QVBaseCell* c : m_grild->GetAllCells()) {
        auto* cell = dynamic_cast<TaskCell*>(c);
        auto vo = cell ? std::dynamic_pointer_cast<TaskVo>(cell->m_taskdata) : nullptr;
        if (vo && vo->p_protoId == taskprotoId && cell->gameObject()->activeInHierarchy()) {
            return cell->gameObject()->findChild("cell/bgsp");
        }
    }
    return nullptr;
}

GameObject* TaskWnd::getRewardWidgetByIndex() const {
    return m_infoPanel ? m_infoPanel->getWidget() : nullptr;
}

// Adds up frame times and counts one second each time they reach 1, but only on the tabs with a
// countdown. The count stops at zero; choosing a tab computes the time again and restarts it.
void TaskWnd::Update() {
    BaseWnd::Update();
    if (!istimeDown) {
        return;
    }
    delteTime += static_cast<float>(engine::Time::deltaTime());
    if (delteTime < 1.0f) {
        return;
    }
    delteTime = 0;
    if (p_lastType != CANACCEPT && p_lastType != VIP) {
        return;
    }
    ++m_gotime;
    showLeftTime();
    if (m_lefttime - m_gotime <= 0) {
        istimeDown = false;
    }
}

// Only the board form reports its closing, and only while a manager exists to send it; the base
// class is torn down last.
void TaskWnd::toDestory() {
    // The server keeps the board open for the player until told.
    if (!m_ismytaskwnd && Global::get<TaskManager>()) {
        Global::get<TaskManager>()->send_quest_close_wnd_c2s();
    }
    BaseWnd::toDestory();
}

} // namespace kt
