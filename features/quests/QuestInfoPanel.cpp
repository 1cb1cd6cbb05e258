/*
 * Draws the details of the selected quest and turns its three buttons into accept, deliver and
 * remove requests sent through TaskManager. The window hands a quest and itself to setData, which
 * builds the nodes on first use, lays the groups out from top to bottom and then picks the bottom
 * part from the window's current tab. Drawing works on m_selectData, while the button handlers and
 * the countdown read the window's p_selectData afresh. setItemCellGo has to run before the first
 * setData, because the goal cells made during setup take their item icon from that template.
 */
#include "features/quests/QuestInfoPanel.h"

#include "core/Global.h"
#include "core/log/LoggerHelper.h"
#include "core/util/TimeUtils.h"
#include "defs/AttrKeyDefine.h"
#include "defs/ColorDefine.h"
#include "defs/EffectDefine.h"
#include "defs/ResourceTypeDefine.h"
#include "defs/WndNameDefine.h"
#include "engine/Instantiate.h"
#include "engine/Time.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "features/guide/GuideManager.h"
#include "features/items/BaseItem.h"
#include "features/items/ItemManager.h"
#include "features/items/ItemPopupSupport.h"
#include "features/quests/QuestBoardManager.h"
#include "features/quests/QuestBoardServices.h"
#include "features/quests/QuestBoardSupport.h"
#include "features/quests/QuestBoardWnd.h"
#include "tables/RowLookup.h"
#include "tables/field_outpost.h"
#include "tables/quest_points.h"
#include "ui/fly/FlyWordManager.h"
#include "ui/grid/GridSetup.h"
#include "ui/grid/QVGridList.h"
#include "ui/grid/RowTaps.h"
#include "ui/text/QVSpriteAnimation.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/utils/WidgetEvents.h"
#include "ui/windows/DialogManager.h"
#include "ui/windows/PopWindowManager.h"

namespace kt {

using quest_board::stopGuide;
using widget::spriteAt;

using engine::GameObject;
using widget::labelAt;
using widget::setText;
using widget::show;

namespace {

// Cast to int32_t because tabs travel as plain integers here, both in the window's p_lastType and
// in a goal cell's m_tasktype.
constexpr int32_t MINE_TAB = static_cast<int32_t>(TaskDefine::TaskTabType::MINE);
constexpr int32_t GUIDE_QUEST = static_cast<int32_t>(TaskDefine::TaskGlobalType::GUIDE);

// Takes a null node, so the layout code can place groups that the prefab lacks. Sets z to 0 as
// well as x and y.
void placeAt(GameObject* go, float x, float y) {
    if (go) {
        go->transform()->setLocalPosition({x, y, 0.0f});
    }
}

// A missing node counts as x = 0, which keeps the offset sums below usable.
float xOf(GameObject* go) {
    return go ? go->transform()->localPosition().x : 0.0f;
}

// Measures the text the label holds now, so the caption has to be set before this is called.
int32_t widthOf(const engine::ui::UILabel* lb) {
    return lb ? lb->printedWidth() : 0;
}

std::string leftTimeText(const TaskVo& quest) {
    return TimeUtils::formatTime(quest.getLeftTiem());
}

// A quest without its table row counts as an ordinary one and is therefore judged by its time
// left.
bool isGuideQuest(const TaskVo& quest) {
    const Proto::quest_protoItem* row = quest.row();
    return row && row->type == GUIDE_QUEST;
}

} // namespace

// ---------------------------------------------------------------- goal cell

void TaskGoalCell::_init() {
    GameObject* root = gameObject();
    m_itempos = root->findChild("iteppos");
    m_countLb = labelAt(root, "countLb");
    m_effectSp = root->findChild("effect");
    if (m_effectSp) {
        m_effectAni = m_effectSp->GetOrAddComponent<QVSpriteAnimation>();
    }
    is_init = true;
}

// Puts the item icon into the cell, looking up the child nodes first if that has not happened yet.
// Without a template or an "iteppos" node it logs an error and leaves is_cellready false; setData
// then stores its values but draws nothing.
void TaskGoalCell::setItemCellGo(GameObject* tmpl) {
    if (!is_init) {
        _init();
    }
    if (!tmpl || !m_itempos) {
        LoggerHelper::Error("TaskGoalCell: no item-cell template or no \"iteppos\"");
        return;
    }
    GameObject* go = engine::Instantiate(tmpl, m_itempos.get());
    go->SetActive(true);
    auto* icon = go->AddComponent<BaseItem>();
    // The icon's own name and count stay off, since m_countLb shows the owned and required amounts
    // together.
    icon->is_needShowName = false;
    icon->is_needShowCount = false;
    widget::onClick(icon, this, &TaskGoalCell::onClickItemCell);
    // The goals scroll with the quest's details: a drag that starts on the item's picture drags them.
    widget::dragsList(go->findChild("item/iconsp"));
    m_itemcell = icon;
    is_cellready = true;
}

// The type is the tab the quest is shown under, not a kind of item; it decides the highlight and
// what the obtain window is told. Values that arrive before the icon is ready are kept without
// being drawn.
void TaskGoalCell::setData(int32_t type, int32_t id, int32_t allnum, int32_t currentnum) {
    m_tasktype = type;
    m_taskrewardId = id;
    m_taskrewardallnum = allnum;
    m_taskrewardcurrentnum = currentnum;
    is_havedata = true;
    if (is_cellready && is_init) {
        updateUI();
    }
}

// Compares the amount ItemManager reports with the required amount. Owning 3 of 5 shows "3/5" in
// the pale colour, plus the highlight on the own-quests tab; owning 7 of 5 shows "7/5" in green,
// as the count is not capped. Without an ItemManager the player counts as owning 0.
void TaskGoalCell::updateUI() {
    if (ItemVoPtr item = item_popup::tableItem(m_taskrewardId, 0, 0); item && m_itemcell) {
        m_itemcell->SetData(item);
    }
    const int32_t have = Global::get<ItemManager>() ? Global::use<ItemManager>().getItemNumByProto(m_taskrewardId) : 0;
    if (m_countLb) {
        m_countLb->setText(std::to_string(have) + "/" + std::to_string(m_taskrewardallnum));
    }
    if (have < m_taskrewardallnum) {
        if (m_countLb) {
            m_countLb->setColor({222.0f / 255.0f, 247.0f / 255.0f, 247.0f / 255.0f, 1.0f});
        }
        setHighlight(m_tasktype == MINE_TAB);
    } else {
        if (m_countLb) {
            m_countLb->setColor({0.0f, 253.0f / 255.0f, 0.0f, 1.0f});
        }
        setHighlight(false);
    }
}

// Turning it on rewinds the animation before playing, so a cell reused for another quest starts
// from the first frame. Turning it off pauses the animation before its node is hidden.
void TaskGoalCell::setHighlight(bool on) {
    if (on) {
        show(m_effectSp.get(), true);
        if (m_effectAni) {
            UIUtils::setUIEffectShow(m_effectAni.get(), static_cast<int32_t>(EffectDefine::EffectUIEffectType::ICON),
                                     false);
            m_effectAni->ResetToBeginning();
            m_effectAni->Play();
        }
        return;
    }
    if (m_effectAni) {
        m_effectAni->Pause();
    }
    show(m_effectSp.get(), false);
}

// Reads the item id at the moment of the tap, so a cell that was refilled for another quest opens
// the item it shows now.
void TaskGoalCell::onClickItemCell() {
    // The obtain window offers its go-to buttons only for the player's own quests.
    Global::use<PopWindowManager>().open(WndNameDefine::TASK_OBATIN_WND_NAME, {m_taskrewardId, m_tasktype == MINE_TAB});
}

// ---------------------------------------------------------------- panel

int32_t TaskInfoPanel::currentTab() const {
    // Gives -1 without a window, the same value p_lastType holds before a tab is chosen.
    return m_parent ? m_parent->p_lastType : -1;
}

// Asks the window instead of using m_selectData, so an action applies to what is selected now even
// if the panel was drawn earlier.
TaskVoPtr TaskInfoPanel::selected() const {
    return m_parent ? m_parent->p_selectData : nullptr;
}

// The parent is stored first because drawing asks it for the current tab. A null quest clears
// m_selectData and leaves the nodes as they were last drawn.
void TaskInfoPanel::setData(const TaskVoPtr& data, TaskWnd* parent) {
    m_parent = parent;
    m_selectData = data;
    is_havedata = true;
    if (!is_init) {
        init();
    }
    if (m_selectData) {
        updateRightPanel(m_selectData);
    }
}

// Runs once, from the first setData. The order matters: nodes are found, captions are filled in,
// and then the values are placed by the measured caption widths.
void TaskInfoPanel::init() {
    GameObject* root = gameObject();
    m_nameLb = labelAt(root, "tasknameLb");
    m_scroll = root->findChild("taskinfosw/content");
    m_content = root->findChild("taskinfosw/content/contentnode");
    // Without its content node the panel lays its groups out below its own root.
    GameObject* c = m_content ? m_content.get() : root;
    m_rewardGroup = c->findChild("taskreward");
    m_rewardstrLb = labelAt(c, "taskreward/rewardstrLb");
    // Three entries are added even if a slot is missing from the prefab, so index i stays reward i
    // and users have to check for null.
    for (const char* slot : {"taskreward/reward_1", "taskreward/reward_2", "taskreward/reward_3"}) {
        m_rewardNodes.emplace_back(c->findChild(slot));
    }
    m_guardNode = c->findChild("guardnode");
    m_guardstrLb = labelAt(c, "guardnode/guardstrLb");
    m_guardGroup = c->findChild("guardnode/guard");
    m_guardSp = spriteAt(c, "guardnode/guard/guardSp");
    m_guardLb = labelAt(c, "guardnode/guard/guardLb");
    m_goalGroup = c->findChild("taskgole");
    m_goalPos = c->findChild("taskgole/taskgolepos");
    m_fromNode = c->findChild("taskfromnode");
    m_areastrLb = labelAt(c, "taskfromnode/areastrLb");
    m_rolestrLb = labelAt(c, "taskfromnode/rolestrLb");
    m_roleLb = labelAt(c, "taskfromnode/roleLb");
    m_areaLb = labelAt(c, "taskfromnode/areaLb");
    m_acceptNode = root->findChild("bottom/acceptnode");
    m_acceptBtn = root->findChild("bottom/acceptnode/acceptBtn");
    m_unacceptNode = root->findChild("bottom/unacceptnode");
    m_mytaskNode = root->findChild("bottom/mytasknode");
    m_commitNode = root->findChild("bottom/mytasknode/commitnode");
    m_overtimeNode = root->findChild("bottom/mytasknode/overtimenode");
    m_lefttimeLb = labelAt(root, "bottom/mytasknode/commitnode/mytasklefttimeLb");
    m_commitBtn = root->findChild("bottom/mytasknode/commitnode/commitBtn");
    m_commitBtnLb = labelAt(root, "bottom/mytasknode/commitnode/commitBtn/btnLb");
    m_commitTipLb = root->findChild("bottom/mytasknode/commitnode/mytasktipLb");
    m_cancelBtn = root->findChild("bottom/mytasknode/overtimenode/cancelBtn");
    m_goalCellTmpl = root->findChild("TaskGoleCell");

    const std::pair<const char*, const char*> fixed[] = {
        {"taskinfosw/content/contentnode/taskreward/rewardstrLb", "TASK_LANGUAGE_TASK_REWARD_STR"},
        {"taskinfosw/content/contentnode/guardnode/guardstrLb", "TASK_LANGUAGE_TASK_GUARD_STR"},
        {"taskinfosw/content/contentnode/guardnode/guard/guardbackstrLb", "TASK_LANGUAGE_TASK_GUARD_BACK_STR"},
        {"taskinfosw/content/contentnode/taskgole/golestrLb", "TASK_LANGUAGE_TASK_GOAL_STR"},
        {"taskinfosw/content/contentnode/taskgole/golecheckLb", "TASK_LANGUAGE_TASK_CHECK_GOAL_STR"},
        {"taskinfosw/content/contentnode/taskfromnode/areastrLb", "TASK_LANGUAGE_TASK_AREA_STR"},
        {"taskinfosw/content/contentnode/taskfromnode/rolestrLb", "TASK_LANGUAGE_TASK_ISSUE_STR"},
        {"bottom/acceptnode/acceptBtn/acceptLb", "TASK_LANGUAGE_ACCEPT_BTN_STR"},
        {"bottom/acceptnode/acceptstrLb", "TASK_LANGUAGE_ACCEPT_TIP_STR"},
        {"bottom/mytasknode/commitnode/mytasklefttimestrLb", "TASK_LANGUAGE_SUBMIT_COUNT_TIME_STR"},
        {"bottom/mytasknode/commitnode/mytasktipLb", "TASK_LANGUAGE_MYTASK_TIP_STR"},
        {"bottom/mytasknode/commitnode/commitBtn/btnLb", "TASK_LANGUAGE_SUBMIT_TASK_BTN_STR"},
        {"bottom/mytasknode/overtimenode/overtimestrLb", "TASK_LANGUAGE_TASK_OUT_DATA_STR"},
        {"bottom/mytasknode/overtimenode/cancelBtn/btnLb", "TASK_LANGUAGE_COMMIT_STATE_UNOPEN"},
    };
    // Has to come before the width measurements below, which depend on the translated text.
    // setBottom replaces the commit button's caption once the goals are met.
    for (const auto& [path, key] : fixed) {
        setText(labelAt(root, path), UIUtils::lanStr(key));
    }

    // Rewards and the deposit line up after the wider of their two captions.
    const float w = static_cast<float>(std::max(widthOf(m_rewardstrLb.get()), widthOf(m_guardstrLb.get())));
    // With the reward caption at x = 10 and caption widths of 80 and 95, the rewards start at 10 +
    // 95 + 6 = 111. The deposit group uses the same width from its own caption's x, so the two
    // columns line up if the captions do.
    const float rewardX = (m_rewardstrLb ? xOf(m_rewardstrLb->gameObject()) : 0.0f) + w + 6.0f;
    for (auto& slot : m_rewardNodes) {
        if (slot) {
            auto p = slot->transform()->localPosition();
            slot->transform()->setLocalPosition({rewardX, p.y, p.z});
        }
    }
    if (m_guardGroup) {
        auto p = m_guardGroup->transform()->localPosition();
        m_guardGroup->transform()->setLocalPosition(
            {(m_guardstrLb ? xOf(m_guardstrLb->gameObject()) : 0.0f) + w + 6.0f, p.y, p.z});
    }
    // The area and issuer values each follow their own caption by 6 units, without sharing a
    // common width.
    if (m_areaLb && m_areastrLb) {
        auto p = m_areaLb->gameObject()->transform()->localPosition();
        m_areaLb->gameObject()->transform()->setLocalPosition(
            {xOf(m_areastrLb->gameObject()) + static_cast<float>(widthOf(m_areastrLb.get())) + 6.0f, p.y, p.z});
    }
    if (m_roleLb && m_rolestrLb) {
        auto p = m_roleLb->gameObject()->transform()->localPosition();
        m_roleLb->gameObject()->transform()->setLocalPosition(
            {xOf(m_rolestrLb->gameObject()) + static_cast<float>(widthOf(m_rolestrLb.get())) + 6.0f, p.y, p.z});
    }

    m_grid = addDetailScroll(m_scroll.get());

    widget::onClick(m_acceptBtn.get(), this, [](TaskInfoPanel& p) { p.onAcceptTask(); });
    widget::onClick(m_commitBtn.get(), this, [](TaskInfoPanel& p) { p.onCommitTask(); });
    widget::onClick(m_cancelBtn.get(), this, [](TaskInfoPanel& p) { p.onCancelTask(); });
    // Redraws the deposit colour when the player's copper changes. The listener is bound to this
    // panel, so _OnDestroy has to stop it.
    if (Global::get<MainCharManager>()) {
        m_moneyWatch.start(hud::playerStore(), AttrKeyDefine::ATTR_SELF_COPPER,
                           World::AttrListener::of(this, &TaskInfoPanel::onMoney));
    }

    show(m_goalCellTmpl.get(), false);
    // Builds a fixed set of cells in one row at x = 0, 120, 240 and so on, which later quests
    // reuse. They stay inactive until updateRightPanel knows how many goals there are. If the
    // template or its parent node is missing, a bare object takes the cell's place.
    for (int32_t i = 0; i < TaskDefine::GOALNUM; ++i) {
        GameObject* go = m_goalCellTmpl && m_goalPos ? engine::Instantiate(m_goalCellTmpl.get(), m_goalPos.get())
                                                     : GameObject::Create("TaskGoleCell", m_goalPos.get());
        placeAt(go, static_cast<float>(120 * i), 0.0f);
        go->transform()->setLocalScale({1.0f, 1.0f, 1.0f});
        go->SetActive(false);
        auto* cell = go->AddComponent<TaskGoalCell>();
        cell->setItemCellGo(p_itemcellgo.get());
        m_goalCells.emplace_back(cell);
    }
    is_init = true;
}

// The old and new values are ignored, because TaskManager judges the deposit condition afresh.
void TaskInfoPanel::onMoney(int32_t, const World::AttrValue&, const World::AttrValue&) {
    updateGuardColor();
}

// Asks TaskManager about the deposit just for tabs 0 and 1, and uses the fulfilled colour on other
// tabs. The early return matters because the money watch can fire while no quest is set.
void TaskInfoPanel::updateGuardColor() {
    if (!m_guardLb || !m_selectData) {
        return;
    }
    const int32_t tab = currentTab();
    const bool lacking = (tab == 0 || tab == 1) && !Global::use<TaskManager>().getReguardCondition(*m_selectData);
    m_guardLb->setColor(lacking ? ColorDefine::UnFinishConditionColor : ColorDefine::FinishConditionColor);
}

// Lays the groups out with h as a running y position that falls with each group. Starting at 0,
// two rewards bring it to -100, a deposit label 24 high to -100 - 84 = -184 where the goals go,
// and the goals to -374 where the area and issuer go.
void TaskInfoPanel::updateRightPanel(const TaskVoPtr& quest) {
    m_selectData = quest;
    const Proto::quest_protoItem* row = quest ? quest->row() : nullptr;
    if (!row) {
        // Without its table row the quest cannot be laid out; the bottom still follows the tab.
        setBottom();
        return;
    }
    float h = 0;
    setText(m_nameLb.get(), row->name.str());
    if (m_rewardGroup) {
        // The reward group is put back at this same y below, so repeated calls do not make the
        // layout drift.
        h = m_rewardGroup->transform()->localPosition().y;
    }
    setText(m_roleLb.get(), row->issuerole.str());
    placeAt(m_rewardGroup.get(), xOf(m_rewardGroup.get()), h);

    // The slots are reused, so a quest with fewer rewards than the one before must not keep the
    // old ones visible.
    for (auto& slot : m_rewardNodes) {
        show(slot.get(), false);
    }
    const auto rewards = TaskManager::getTaskRewards(quest->p_protoId);
    // Rewards beyond the available slots are not shown and take no height; each one shown lowers
    // the following groups by 50.
    for (size_t i = 0; i < rewards.size() && i < m_rewardNodes.size(); ++i) {
        GameObject* slot = m_rewardNodes[i].get();
        show(slot, true);
        if (auto* sp = spriteAt(slot, "rewardSp")) {
            sp->setSpriteName(ResourceTypeDefine::getRespath(rewards[i].first));
        }
        setText(labelAt(slot, "rewaldLb"), std::to_string(rewards[i].second));
        h -= 50;
    }

    placeAt(m_guardNode.get(), xOf(m_guardNode.get()), h);
    if (m_guardSp) {
        m_guardSp->setSpriteName(ResourceTypeDefine::getRespath(row->margintype));
    }
    setText(m_guardLb.get(), std::to_string(row->marginnum));
    // Places the amount half the icon's width plus 2 from the icon's x; an icon 30 wide gives an
    // offset of 17.
    if (m_guardLb && m_guardSp) {
        auto p = m_guardLb->gameObject()->transform()->localPosition();
        m_guardLb->gameObject()->transform()->setLocalPosition(
            {xOf(m_guardSp->gameObject()) + static_cast<float>(m_guardSp->width() / 2 + 2), p.y, p.z});
    }
    updateGuardColor();
    h -= static_cast<float>((m_guardLb ? m_guardLb->height() : 0) + 60);

    placeAt(m_goalGroup.get(), xOf(m_goalGroup.get()), h);
    const auto goals = TaskManager::getTaskGoals(quest->p_protoId);
    const int32_t tab = currentTab();
    // Each cell is switched on or off by the goal count, which hides those left from a quest with
    // more goals. Goals beyond the number of cells are not drawn.
    for (size_t i = 0; i < m_goalCells.size(); ++i) {
        TaskGoalCell* cell = m_goalCells[i].get();
        if (!cell) {
            continue;
        }
        cell->gameObject()->SetActive(i < goals.size());
        if (i < goals.size()) {
            // Progress is passed on for own quests alone, and the length check covers a quest that
            // carries fewer values than goals.
            const int32_t current = tab == MINE_TAB && i < quest->p_values.size() ? quest->p_values[i] : 0;
            cell->setData(tab, goals[i].first, goals[i].second, current);
        }
    }
    // A fixed height is enough here, since the goal cells sit side by side in one row.
    h -= 190;

    placeAt(m_fromNode.get(), xOf(m_goalGroup.get()), h);
    const auto* scene =
        Proto::findRowF<Proto::out_scene_proto>(row->area, "quest {} shows no area name", quest->p_questId);
    setText(m_areaLb.get(), scene ? scene->name.str() : std::string{});
    m_height = h;

    setBottom();
    if (m_grid) {
        // h is below zero by now, so subtracting it gives a positive height: h = -374 makes the
        // container 80 + 374 = 454 high. On the own-quests tab the grid is also moved by -h, here
        // 374.
        m_grid->setContainerSize(320, static_cast<int>(80 - h));
        if (tab == MINE_TAB) {
            m_grid->MoveRelative(-h);
        }
    }
}

// Chooses the bottom part by tab and, for own quests, by time left. The countdown is stopped
// first, so every early return leaves it off and just the deliverable state at the end turns it on
// again.
void TaskInfoPanel::setBottom() {
    istimeDown = false;
    const int32_t tab = currentTab();
    if (tab != MINE_TAB) {
        show(m_mytaskNode.get(), false);
        show(m_unacceptNode.get(), false);
        show(m_acceptNode.get(), true);
        return;
    }
    show(m_mytaskNode.get(), true);
    show(m_acceptNode.get(), false);
    show(m_unacceptNode.get(), false);
    if (!m_selectData) {
        return;
    }
    const bool guide = isGuideQuest(*m_selectData);
    // Guide quests are exempt from expiry: they keep the deliver part and show a fixed text in
    // place of the time.
    if (m_selectData->getLeftTiem() <= 0 && !guide) {
        show(m_commitNode.get(), false);
        show(m_overtimeNode.get(), true);
        return;
    }
    show(m_commitNode.get(), true);
    show(m_overtimeNode.get(), false);
    setText(m_lefttimeLb.get(), guide ? UIUtils::lanStr("TASK_LANGUAGE_GUIDE_STR") : leftTimeText(*m_selectData));
    // The deliver button and the hint exclude each other: unfinished goals show the hint, finished
    // ones the button.
    const bool finished = Global::use<TaskManager>().getTaskGoalIsFinish(m_selectData->p_questId);
    show(m_commitBtn.get(), finished);
    show(m_commitTipLb.get(), !finished);
    if (finished) {
        setText(m_commitBtnLb.get(), UIUtils::lanStr("TASK_LANGUAGE_COMMIT_STATE_OPEN"));
    }
    istimeDown = true;
    // Starting from zero puts the first refresh a full second after the text was drawn.
    delteTime = 0;
}

// Adds up frame times and refreshes the text about once a second. What exceeds the second is
// dropped, which does not build up an error because the time left is read from the quest each
// time.
void TaskInfoPanel::Update() {
    if (!istimeDown) {
        return;
    }
    delteTime += static_cast<float>(engine::Time::deltaTime());
    if (delteTime < 1.0f) {
        return;
    }
    delteTime = 0;
    TaskVoPtr quest = selected();
    if (currentTab() != MINE_TAB || !quest || isGuideQuest(*quest)) {
        return;
    }
    setText(m_lefttimeLb.get(), leftTimeText(*quest));
    // Ends the ticking at zero; the change to the expired part is made by setBottom the next time
    // the panel is drawn.
    if (quest->getLeftTiem() < 1) {
        istimeDown = false;
    }
}

// Sends the accept request at once if TaskManager reports no unmet condition and the quest's field
// is open. The other outcomes stop the guide and show a tip or a dialog instead.
void TaskInfoPanel::onAcceptTask() {
    TaskVoPtr quest = selected();
    if (!m_parent || !quest) {
        return;
    }
    TaskManager& mgr = Global::use<TaskManager>();
    using R = TaskDefine::TaskConditionResult;
    switch (mgr.getTaskCanGet(*quest)) {
    case R::VIP_UNCONDITION:
        Global::use<FlyWordManager>().showSystemTips(UIUtils::lanStr("TASK_LANGUAGE_ACCEPT_CONDITION_VIP"));
        stopGuide();
        return;
    // When the deposit cannot be paid, the purchase window matching its currency is opened, and
    // the tip is shown for any currency.
    case R::GUARD_UNCONDITION: {
        const Proto::quest_protoItem* row = quest->row();
        const int32_t type = row ? row->margintype : 0;
        if (type == ResourceTypeDefine::GOLD) {
            QuestBoardHooks::call("gold purchase", &QuestBoardServices::openBuyGoldWnd, true);
        } else if (type == ResourceTypeDefine::MONEY) {
            QuestBoardHooks::call("money purchase", &QuestBoardServices::openBuyMoneyWnd, true);
        }
        Global::use<FlyWordManager>().showSystemTips(UIUtils::lanStr("TASK_LANGUAGE_ACCEPT_CONDITION_GUARD"));
        stopGuide();
        return;
    }
    case R::FINISH:
        break;
    }
    // Copied out of the quest because the dialog's callback runs later, when the selection may
    // have changed or the panel may be gone. The callback captures these two numbers and not the
    // panel.
    const int64_t id = quest->p_questId;
    const int32_t proto = quest->p_protoId;
    if (quest->getIsMapOpen()) {
        mgr.send_quest_accept_quest_c2s(id, proto);
        return;
    }
    stopGuide();
    // The quest's field is not open yet: the player confirms before taking it anyway.
    Global::use<DialogManager>().showDialog(
        UIUtils::lanStr("TASK_UN_OPEN_TIP_STR"),
        [id, proto](MessageResult) {
            Global::use<PopWindowManager>().hide(WndNameDefine::COMMON_DIALOG, {});
            Global::use<TaskManager>().send_quest_accept_quest_c2s(id, proto);
        },
        nullptr);
}

// Checks the goals again, as the button's visibility dates from the last setBottom and the
// player's items may have changed since.
void TaskInfoPanel::onCommitTask() {
    TaskVoPtr quest = selected();
    if (quest && Global::use<TaskManager>().getTaskGoalIsFinish(quest->p_questId)) {
        Global::use<TaskManager>().send_quest_deliver_quest_c2s(quest->p_questId);
    }
}

// Sends the removal request and leaves the panel as it is. The button sits in the expired part,
// which setBottom shows for own quests whose time has run out.
void TaskInfoPanel::onCancelTask() {
    if (TaskVoPtr quest = selected()) {
        Global::use<TaskManager>().send_quest_list_remove_c2s(quest->p_questId);
    }
}

// Gives the first goal cell's background node, or null while the panel is not set up or that cell
// is not visible in the hierarchy, so callers have to expect null.
engine::GameObject* TaskInfoPanel::getWidget() const {
    if (!is_init || m_goalCells.empty() || !m_goalCells[0] || !m_goalCells[0]->gameObject()->activeInHierarchy()) {
        return nullptr;
    }
    return m_goalCells[0]->gameObject()->findChild("bgSp");
}

void TaskInfoPanel::_OnDestroy() {
    isdestroy = true;
    // Stopped before the base class tears down, so that a later money change does not call into a
    // destroyed panel.
    m_moneyWatch.stop();
    KetravoBehaviour::_OnDestroy();
}

} // namespace kt
