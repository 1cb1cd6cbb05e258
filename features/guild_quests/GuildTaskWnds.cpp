/*
 * Shows the guild quests in a window with four tabs, a list on the left and an information panel
 * on the right, and runs the window that chooses how many times to dispatch an entry. Selecting a
 * tab loads its records into the grid and selects the first one; a selection passes the record and
 * the tab to the panel, which picks its texts, rewards and buttons by that tab. Clicks send
 * requests through GuildTaskManager and leave the data alone. The manager later calls the delete
 * and update methods here, after changing the data, and these repair the list and the selection.
 */
#include "features/guild_quests/GuildTaskWnds.h"

#include "core/Global.h"
#include "core/lang/TextFamily.h"
#include "core/log/LoggerHelper.h"
#include "core/util/TimeUtils.h"
#include "defs/ExplainDefine.h"
#include "defs/GuildDefine.h"
#include "defs/ResourceTypeDefine.h"
#include "defs/RoleUtil.h"
#include "defs/TaskDefine.h"
#include "defs/WndNameDefine.h"
#include "engine/GameObject.h"
#include "engine/Instantiate.h"
#include "engine/Time.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIWidget.h"
#include "features/chat/ChatUtils.h"
#include "features/guild/GuildManager.h"
#include "features/guild_quests/GuildTaskManager.h"
#include "features/items/ItemTipWidgets.h"
#include "features/items/inspection/CheckOtherManager.h"
#include "features/quests/QuestBoardWnd.h"
#include "tables/FixedRows.h"
#include "tables/RowLookup.h"
#include "tables/guild_boss_war.h"
#include "tables/guild_core.h"
#include "ui/fly/FlyWordManager.h"
#include "ui/grid/GridSetup.h"
#include "ui/grid/QVGridList.h"
#include "ui/grid/RowTaps.h"
#include "ui/text/HtmlUtils.h"
#include "ui/text/PlayerText.h"
#include "ui/text/ResourceTip.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/utils/WidgetEvents.h"
#include "ui/widgets/QVIconTab.h"
#include "ui/widgets/TabSupport.h"
#include "ui/windows/BaseWnd.h"
#include "ui/windows/CloseButton.h"
#include "ui/windows/DialogManager.h"
#include "ui/windows/PopWindowManager.h"
#include "ui/windows/WndTitle.h"

#include <algorithm>
#include <cmath>

namespace kt {

namespace {

using W = WndNameDefine;
using TipType = GuildDefine::GuildTipUpdateType;

// These double as positions: initBottom indexes its node names with them, and the tab nodes are
// numbered 0 to 3 in the same order. Reordering them means changing those places too.
constexpr int32_t CANACCEPT = static_cast<int32_t>(TaskDefine::GuildTaskTabType::CANACCEPT);
constexpr int32_t CANDIS = static_cast<int32_t>(TaskDefine::GuildTaskTabType::CANDIS);
constexpr int32_t MYACCEPT = static_cast<int32_t>(TaskDefine::GuildTaskTabType::MYACCEPT);
constexpr int32_t MYDIS = static_cast<int32_t>(TaskDefine::GuildTaskTabType::MYDIS);

// Each tab's caption, and what its list says when it is empty.
const TextFamily TAB_TEXTS{"GUILD_TASK_LANGUAGE_TAG_STR_", CANACCEPT, MYDIS};
const TextFamily EMPTY_TAB_TEXTS{"GUILD_TASK_LANGUAGE_EMPTY_TIP_", CANACCEPT, MYDIS};

using IntList = Proto::TableList<int32_t>;

using widget::keyText;

// May return null; both users then show 0.
const Proto::guild_common_protoItem* commonRow() {
    const auto* row = Proto::fixed_rows::GUILD_COMMON_DATA_TIME.find("its times and prices read 0");
    return row;
}

float yOf(engine::GameObject* go) {
    return go ? go->transform()->localPosition().y : 0.0f;
}

void setY(engine::GameObject* go, float y) {
    if (go) {
        const engine::Vector3 at = go->transform()->localPosition();
        go->transform()->setLocalPosition({at.x, y, at.z});
    }
}

int heightOf(engine::ui::UILabel* label) {
    return label ? label->height() : 0;
}

// Two reward slots from a pair of parallel columns: a slot for each type (two at most); a type
// without its count reads 0 rather than reading past the column.
void showRewards(engine::GameObject* block, const IntList& types, const IntList& counts, int32_t times = 1) {
    if (types.size() > counts.size()) {
        LoggerHelper::ErrorF("guild quests: a reward list has {} types and {} counts; the missing counts read 0",
                             types.size(), counts.size());
    }
    // The block has two slots, named reward1 and reward2; a third type would not be shown.
    for (size_t i = 0; i < 2; ++i) {
        engine::GameObject* slot = widget::childAt(block, "reward" + std::to_string(i + 1));
        const bool used = i < types.size();
        widget::show(slot, used);
        if (!used) {
            continue;
        }
        showResTip(widget::childAt(slot, "iconSp"), types[i], ITEM_TIP_OFFSET_Y);
        // The rewards lie in the information's scroll area: a drag on one scrolls it.
        widget::dragsList(widget::childAt(slot, "iconSp"));
        // Held in 64 bits so that multiplying by times cannot overflow.
        const int64_t each = i < counts.size() ? counts[i] : 0;
        widget::setText(widget::labelAt(slot, "countLb"), std::to_string(each * times));
    }
}

const IntList& noList() {
    // Static, so the reference handed out stays valid. It lets a missing table row be treated as a
    // row with no rewards.
    static const IntList empty;
    return empty;
}

} // namespace

// Information panel.

engine::GameObject* GuildInfoPanel::node(std::string_view path) const {
    return widget::childAt(gameObject(), path);
}

void GuildInfoPanel::init() {
    m_grid = addDetailScroll(node("scroll/content"));
    struct Fixed {
        const char* path;
        const char* key;
    };
    // Texts that do not depend on the record, as a path under the panel and a language key. They
    // are set before the layout below, which measures two of these captions.
    for (const Fixed& f : {
             Fixed{"scroll/content/goal/captionLb", "TASK_LANGUAGE_TASK_GOAL_STR"},
             Fixed{"scroll/content/dis/torolecaptionLb", "GUILD_TASK_LANGUAGE_TASK_TO_STR"},
             Fixed{"scroll/content/dis/toroleLb", "GUILD_TASK_LANGUAGE_TASK_TO_ROLE_STR"},
             Fixed{"scroll/content/dis/myreward/titleLb", "GUILD_TASK_LANGUAGE_TASK_MYREWARD_STR"},
             Fixed{"scroll/content/dis/toreward/titleLb", "GUILD_TASK_LANGUAGE_TASK_TOREWARD_STR"},
             Fixed{"scroll/content/common/reward/titleLb", "GUILD_TASK_LANGUAGE_TASK_REWARD_STR"},
             Fixed{"accept/acceptbtn/btnLb", "TASK_LANGUAGE_ACCEPT_BTN_STR"},
             Fixed{"dispatch/changebtn/btnLb", "GUILD_TASK_LANGUAGE_CHANGE_TASK_BTN_STR"},
             Fixed{"dispatch/disbtn/btnLb", "GUILD_TASK_LANGUAGE_DIS_TASK_BTN_STR"},
             Fixed{"accepted/submitbtn/btnLb", "GUILD_TASK_LANGUAGE_COMMIT_TASK_BTN_STR"},
             Fixed{"accepted/gotipLb", "GUILD_TASK_LANGUAGE_GOTO_FINISH_TIP_STR"},
             Fixed{"accepted/countcaptionLb", "TASK_LANGUAGE_SUBMIT_COUNT_TIME_STR"},
             Fixed{"dispatched/goingtipLb", "GUILD_TASK_LANGUAGE_GOING_TIP_STR"},
             Fixed{"dispatched/getbtn/btnLb", "GUILD_TASK_LANGUAGE_GET_REWARD_TASK_BTN_STR"},
             Fixed{"dispatched/gettipLb", "GUILD_TASK_LANGUAGE_GET_REWARD_TASK_TIP_STR"},
         }) {
        keyText(widget::labelAt(gameObject(), f.path), f.key);
    }
    const auto* common = commonRow();
    // The whole-number division drops the rest: 7200 shows 2 and 5400 shows 1.
    widget::setText(widget::labelAt(gameObject(), "accept/timetipLb"),
                    UIUtils::lanStr("GUILD_TASK_LANGUAGE_COMMIT_TIME_STR",
                                    {std::to_string(common ? common->commit_task_time / 3600 : 0)}));
    // The goal text follows its caption and wraps inside the panel; so does the fixed to-role text.
    auto follow = [](engine::ui::UILabel* caption, engine::ui::UILabel* value, bool wrap) {
        if (!caption || !value) {
            return;
        }
        // The caption's text must be set by now, as its printed width decides the place. A caption
        // at x 10 that is 100 wide puts the value at 116, and a wrapping value then gets a width
        // of 486 - 116 = 370.
        const float x = caption->transform()->localPosition().x + static_cast<float>(caption->printedWidth()) + 6;
        const engine::Vector3 own = value->transform()->localPosition();
        value->transform()->setLocalPosition({x, own.y, own.z});
        if (wrap) {
            // At least 1, so that a very long caption cannot produce a zero or negative width.
            value->setWidth(std::max(1, static_cast<int>(486 - x)));
        }
    };
    follow(widget::labelAt(gameObject(), "scroll/content/goal/captionLb"),
           widget::labelAt(gameObject(), "scroll/content/goal/valueLb"), true);
    follow(widget::labelAt(gameObject(), "scroll/content/dis/torolecaptionLb"),
           widget::labelAt(gameObject(), "scroll/content/dis/toroleLb"), false);
    using Self = GuildInfoPanel;
    widget::onClick(node("accept/acceptbtn"), this, [](Self& p) { p.onClickAccept(); });
    widget::onClick(node("dispatch/changebtn"), this, [](Self& p) { p.onClickChange(); });
    widget::onClick(node("dispatch/disbtn"), this, [](Self& p) { p.onClickDispatch(); });
    widget::onClick(node("accepted/submitbtn"), this, [](Self& p) { p.onClickSubmit(); });
    widget::onClick(node("dispatched/quitbtn"), this, [](Self& p) { p.onClickQuit(); });
    widget::onClick(node("dispatched/getbtn"), this, [](Self& p) { p.onClickGetRewards(); });
    widget::onClick(node("scroll/content/common/roleLb"), this, [](Self& p) { p.onClickRole(); });
}

// The tab must be the one the record was listed under, because the buttons choose their request by
// the tab.
void GuildInfoPanel::setData(const TaskBaseVoPtr& record, int32_t tabtype) {
    m_selectData = record;
    m_tabtype = tabtype;
    dataCame([this] { init(); });
}

// Lays the panel out from top to bottom. Each part is placed by the measured height of the one
// above, so a text has to be set before its height is read. A missing table row leaves the texts
// blank and the numbers at 0.
void GuildInfoPanel::updateRightPanel() {
    if (!m_selectData) {
        return;
    }
    const auto* row = guildQuestRow(m_selectData->getTaskProtoId());
    engine::GameObject* go = gameObject();
    widget::setText(widget::labelAt(go, "nameLb"), row ? std::string(row->name) : std::string());
    auto* des = widget::labelAt(go, "scroll/content/desLb");
    widget::setText(des, row ? std::string(row->des) : std::string());
    engine::GameObject* goal = node("scroll/content/goal");
    auto* goalLb = widget::labelAt(goal, "valueLb");
    auto* tip = widget::labelAt(go, "scroll/content/maxtipLb");
    engine::GameObject* dis = node("scroll/content/dis");
    engine::GameObject* common = node("scroll/content/common");
    const bool isDis = m_tabtype == CANDIS;
    widget::show(dis, isDis);
    widget::show(tip, isDis);
    widget::show(common, !isDis);
    if (isDis) {
        widget::setText(
            tip, UIUtils::lanStr("GUILD_TASK_LANGUAGE_MAX_DIS_TIP_STR", {std::to_string(row ? row->dis_maxnum : 0)}));
        // On the dispatch tab the description hangs below the limit tip: a tip at y -10 and 20
        // high puts it at -36.
        setY(des ? des->gameObject() : nullptr, yOf(tip ? tip->gameObject() : nullptr) - heightOf(tip) - 6);
        widget::setText(goalLb, row ? std::string(row->goal_des) : std::string());
    } else {
        setY(des ? des->gameObject() : nullptr, -7);
        // Fills the goal text, so it has to run before the goal label's height is used below.
        updateMyTaskState();
    }
    // The goal under the description, the tab's block under the goal.
    const float goalY = std::min(-78.0f, yOf(des ? des->gameObject() : nullptr) - heightOf(des) - 10);
    // Lower positions are more negative, so the minimum keeps the goal at -78 or below. A
    // description at -7 that is 30 high gives -47, and -78 is used; one that is 100 high gives
    // -117, which stands.
    setY(goal, goalY);
    engine::GameObject* block = isDis ? dis : common;
    // A goal text lower than 22 counts as 22. With the goal at -117 and a text 44 high, the block
    // lands at -161.
    setY(block, goalY - static_cast<float>(std::max(heightOf(goalLb), 22)));
    // The dispatch tab shows both sides' rewards, the dispatched tab what the dispatcher gets, and
    // the two accept tabs what the accepting player gets.
    if (isDis) {
        showRewards(widget::childAt(dis, "myreward"), row ? row->dis_reward_type : noList(),
                    row ? row->dis_reward_count : noList());
        showRewards(widget::childAt(dis, "toreward"), row ? row->accept_reward_type : noList(),
                    row ? row->accept_reward_count : noList());
    } else if (m_tabtype == MYDIS) {
        showRewards(widget::childAt(common, "reward"), row ? row->dis_reward_type : noList(),
                    row ? row->dis_reward_count : noList());
    } else {
        showRewards(widget::childAt(common, "reward"), row ? row->accept_reward_type : noList(),
                    row ? row->accept_reward_count : noList());
    }
    if (m_grid) {
        // The scroll area must reach past the block: a block at -161 needs 381, and anything
        // shorter than 350 is raised to 350.
        m_grid->setContainerSize(520, static_cast<int>(std::max(350.0f, std::fabs(yOf(block)) + 220)));
    }
    initBottom();
}

// The other party of the quest: its dispatcher on the accept tabs, otherwise its owner. The
// pointer leads into the selected record, so it must not be kept beyond it. A dispatch entry has
// no roles and gives null.
const qz_net::display_role* GuildInfoPanel::shownRole() const {
    const auto* quest = dynamic_cast<const GuildTaskVo*>(m_selectData.get());
    if (!quest) {
        return nullptr;
    }
    return m_tabtype == CANACCEPT || m_tabtype == MYACCEPT ? &quest->p_dispatcher : &quest->p_owner;
}

void GuildInfoPanel::updateMyTaskState() {
    const auto* quest = dynamic_cast<const GuildTaskVo*>(m_selectData.get());
    if (!quest) {
        return;
    }
    const auto* row = guildQuestRow(quest->p_protoId);
    const std::string goal = row ? std::string(row->goal_des) : std::string();
    // A goal of 5 with 2 done ends in (2/5). The dispatched tab shows the goal without progress.
    widget::setText(widget::labelAt(gameObject(), "scroll/content/goal/valueLb"),
                    m_tabtype == MYDIS ? goal
                                       : goal + "(" + std::to_string(quest->p_value) + "/" +
                                             std::to_string(row ? row->goalnum : 0) + ")");
    const bool from = m_tabtype == CANACCEPT || m_tabtype == MYACCEPT;
    keyText(widget::labelAt(gameObject(), "scroll/content/common/rolecaptionLb"),
            from ? "GUILD_TASK_LANGUAGE_FROM_ROLE_STR" : "GUILD_TASK_LANGUAGE_TO_ROLE_STR");
    auto* name = widget::labelAt(gameObject(), "scroll/content/common/roleLb");
    const qz_net::display_role* role = shownRole();
    // A role id of 0 means nobody has the quest yet, so a fixed text stands in for the name.
    if (role && role->roleid != 0) {
        // A player chose the name: it goes into the markup inert.
        widget::setText(name, HtmlUtils::getWidgetUnderLineText(PlayerText::literal(role->rolename)));
        RoleUtil::setRoleNameByTitle(name, role->role_title);
    } else {
        keyText(name, "GUILD_TASK_LANGUAGE_NO_OWNER_STR");
    }
}

// Refreshes texts and buttons without a new layout. The record needs no replacing, because a
// status push updates in place the object the panel already shares.
void GuildInfoPanel::updateFinishState() {
    if (m_tabtype == MYACCEPT || m_tabtype == MYDIS) {
        updateMyTaskState();
        initBottom();
    }
}

// Shows the one button row that belongs to the tab and sets it up from the quest's state. A tab
// outside the four leaves everything as it is.
void GuildInfoPanel::initBottom() {
    if (m_tabtype < CANACCEPT || m_tabtype > MYDIS) {
        return;
    }
    const char* rows[] = {"accept", "dispatch", "accepted", "dispatched"};
    for (int32_t t = CANACCEPT; t <= MYDIS; ++t) {
        widget::show(node(rows[t]), t == m_tabtype);
    }
    const int32_t state = m_selectData ? m_selectData->getTaskState() : 0;
    switch (m_tabtype) {
    case CANDIS: {
        const auto* common = commonRow();
        const auto* row = guildQuestRow(m_selectData ? m_selectData->getTaskProtoId() : 0);
        showResTip(node("dispatch/changecostSp"), ResourceTypeDefine::GOLD, ITEM_TIP_OFFSET_Y);
        widget::setText(widget::labelAt(gameObject(), "dispatch/changecostLb"),
                        std::to_string(common ? common->change_task_cost : 0));
        showResTip(node("dispatch/priceSp"), ResourceTypeDefine::GOLD, ITEM_TIP_OFFSET_Y);
        widget::setText(widget::labelAt(gameObject(), "dispatch/priceLb"), std::to_string(row ? row->dis_price : 0));
        break;
    }
    case MYACCEPT:
        // The submit button and the hint to go and finish the quest exclude each other, so one of
        // them is visible in every state.
        widget::show(node("accepted/submitbtn"), state == GUILD_TASK_FINISHED);
        widget::show(node("accepted/gotipLb"), state != GUILD_TASK_FINISHED);
        break;
    case MYDIS: {
        const auto* quest = dynamic_cast<const GuildTaskVo*>(m_selectData.get());
        auto* quitLb = widget::labelAt(gameObject(), "dispatched/quitbtn/btnLb");
        // One button has two uses. With the quest submitted it collects the reward; with no owner
        // it withdraws the quest; with an owner still at work it is hidden behind the ongoing
        // hint. onClickQuit tests the same state, so the two must change together.
        if (state == GUILD_TASK_SUBMITTED) {
            widget::show(node("dispatched/quitbtn"), true);
            keyText(quitLb, "GUILD_TASK_LANGUAGE_REWARD_TASK_BTN_STR");
            widget::show(node("dispatched/goingtipLb"), false);
        } else if (quest && quest->hasOwner()) {
            widget::show(node("dispatched/quitbtn"), false);
            widget::show(node("dispatched/goingtipLb"), true);
        } else {
            widget::show(node("dispatched/quitbtn"), true);
            keyText(quitLb, "GUILD_TASK_LANGUAGE_QUIT_TASK_BTN_STR");
            widget::show(node("dispatched/goingtipLb"), false);
        }
        break;
    }
    default:
        break;
    }
    // Called for every tab, not just the accepted one, because it also stops a countdown left
    // running from the previous selection.
    countDownTime();
}

void GuildInfoPanel::countDownTime() {
    const auto* quest = dynamic_cast<const GuildTaskVo*>(m_selectData.get());
    if (m_tabtype != MYACCEPT || !quest) {
        istimeDown = false;
        return;
    }
    const int32_t left = quest->getLeftTiem();
    widget::setText(widget::labelAt(gameObject(), "accepted/countLb"), TimeUtils::formatTime(left));
    // At 0 the text stays and the counting stops until a new record or an update starts it again.
    istimeDown = left != 0;
    delteTime = 0;
}

// Redraws the time about once a second. The value is worked out anew from the record, so uneven
// frames can delay a redraw but do not add up to a wrong time.
void GuildInfoPanel::Update() {
    if (!istimeDown) {
        return;
    }
    delteTime += static_cast<float>(engine::Time::deltaTime());
    if (delteTime >= 1.0f) {
        delteTime = 0;
        countDownTime();
    }
}

void GuildInfoPanel::onClickAccept() {
    if (m_selectData && m_tabtype == CANACCEPT) {
        // Just asks; the row leaves the list when the server says the quest is no longer open.
        Global::use<GuildTaskManager>().send_guild_q_accept_c2s(m_selectData->getTaskId());
    }
}

void GuildInfoPanel::onClickChange() {
    Global::use<GuildTaskManager>().send_guild_q_refresh_dispatch_c2s();
}

void GuildInfoPanel::onClickDispatch() {
    // Gives null for a quest record, so only a dispatch entry gets further.
    auto entry = std::dynamic_pointer_cast<GuildIssueVo>(m_selectData);
    if (m_tabtype == CANDIS && entry && entry->p_type == static_cast<int32_t>(TaskDefine::TaskBigType::GUILDISSUEVO) &&
        Global::get<PopWindowManager>()) {
        // Passed as a GuildIssueVoPtr on purpose: the window's registration checks for exactly
        // that type, and the base pointer would be refused.
        Global::use<PopWindowManager>().open(W::GUILD_TASK_DIS_WND_NAME, Args{entry});
    }
}

void GuildInfoPanel::onClickSubmit() {
    if (m_selectData && m_tabtype == MYACCEPT) {
        Global::use<GuildTaskManager>().send_guild_q_delivery_c2s(m_selectData->getTaskId());
    }
}

void GuildInfoPanel::onClickQuit() {
    if (!m_selectData || m_tabtype != MYDIS) {
        return;
    }
    // Copied out because the dialog answers later, when the panel may already show another quest.
    const int64_t id = m_selectData->getTaskId();
    if (m_selectData->getTaskState() == GUILD_TASK_SUBMITTED) {
        Global::use<GuildTaskManager>().send_guild_q_recv_dispatched_rewards_c2s(id);
        return;
    }
    Global::use<DialogManager>().showDialog(
        UIUtils::lanStr("GUILD_TASK_LANGUAGE_QUIT_MYDISTASK_TIP"),
        [id](MessageResult) { Global::use<GuildTaskManager>().send_guild_q_abandon_c2s(id); }, nullptr);
}

void GuildInfoPanel::onClickGetRewards() {
    if (m_tabtype == MYDIS) {
        // Collects the rewards of all waiting quests at once, so no quest id goes along and the
        // selected one does not matter.
        Global::use<GuildTaskManager>().send_guild_q_recv_all_dispatched_rewards_c2s();
    }
}

void GuildInfoPanel::onClickRole() {
    if (m_tabtype == CANDIS) {
        return;
    }
    // The same choice as the displayed name, so the click inspects the role the player sees.
    const qz_net::display_role* role = shownRole();
    if (role && role->roleid != 0) {
        Global::use<CheckOtherManager>().send_inspect_role_base_c2s(role->rolename, 0);
    }
}

// Quest window.

void GuildTaskWnd::setData(const GuildTaskData* data, engine::GameObject* cellTemplate, int32_t firstTab) {
    // Kept as a pointer, and the lists are fetched from it on each tab change, so later pushes are
    // seen.
    m_data = data;
    m_taskCellGo = cellTemplate;
    // The layout is built once; a repeated call renews just the tab bar and the selection.
    if (!m_isinit) {
        init();
    }
    // The bar must exist before a tab is selected, as onSelectTab marks the tab on it. The call is
    // forced because the wanted tab may already be the current one.
    initTab();
    onSelectTab(firstTab, true);
}

void GuildTaskWnd::init() {
    engine::GameObject* go = gameObject();
    if (engine::GameObject* top = widget::childAt(go, "top"); top && Global::get<PopWindowManager>()) {
        // The bar serves for its resources; the window's own close button closes it, so the bar's
        // copy of one is put away rather than left as a second.
        const WndTitleParts parts = attachWndTitle(top, ResourceTypeDefine::MONEY, ResourceTypeDefine::GOLD, 0);
        widget::show(parts.close, false);
    }
    // Without this node there is no information panel; onCellClick tests for that.
    if (engine::GameObject* right = widget::childAt(go, "right")) {
        m_infoPanel = right->AddComponent<GuildInfoPanel>();
    }
    for (int32_t i = 0; i < 4; ++i) {
        widget::setText(widget::labelAt(go, "tabs/tab" + std::to_string(i) + "/btnLb"),
                        UIUtils::lanStr(TAB_TEXTS.key(i)));
    }
    keyText(widget::labelAt(go, "top/explainbtn/btnLb"), "Common_Explain_STR");
    closeOnRelease(widget::childAt(go, "top/btnClose"), W::GUILD_TASK_WND_NAME, CloseSound::Back);
    widget::onClick(widget::childAt(go, "top/explainbtn"), this, [](GuildTaskWnd&) {
        Global::use<PopWindowManager>().open(WndNameDefine::EXPLAIN_WND,
                                             Args{static_cast<int32_t>(ExplainDefine::ExplainType::GUILDTASK)});
    });
    engine::GameObject* content = widget::childAt(go, "left/listpanel/content");
    // The window still works without a list: m_grild stays empty, and the other methods test it.
    if (!content || !m_taskCellGo) {
        LoggerHelper::Error("GuildTaskWnd: no list or no quest cell template; nothing is listed");
    } else {
        auto* grid = content->AddComponent<QVGridList>();
        setUpGrid(*grid, {.direction = QVGridList::ScrollDirection::VERTICAL,
                          .cellW = 500,
                          .cellH = 73,
                          .colNum = 1,
                          .rowNum = 1,
                          .startX = 11,
                          .startY = -56,
                          .riskDis = -10,
                          .totaladd = false,
                          .cellPrefabObj = m_taskCellGo});
        // The callbacks hold this reference and test it, so a cell that reports after the window
        // is gone does nothing.
        engine::Ref<GuildTaskWnd> self(this);
        // Connected before the grid's init, so that no cell is made without its click handler.
        m_subs += grid->OnCreateCell.connect(*this, [self](engine::GameObject* cellGo) {
            // A cell object that already carries the component is left alone and does not get a
            // second one.
            if (!self || !cellGo || cellGo->GetComponent<TaskCell>()) {
                return;
            }
            auto* cell = cellGo->AddComponent<TaskCell>();
            if (engine::GameObject* btn = cellGo->findChild("cell/bgsp")) {
                widget::dragsList(btn, self->m_grild.get());
            }
            cell->onClickCell = [self](TaskCell& c) {
                if (self) {
                    self->onCellClick(c.m_taskdata);
                }
            };
            // Lets a cell ask whether the record it holds is the selected one.
            cell->p_func = [self](const TaskBaseVo& r) { return self && self->getIsSelect(r); };
        });
        grid->init();
        m_grild = grid;
    }
    // Must be set before the two calls below, as updateTipVisible returns at once while it is
    // false.
    m_isinit = true;
    updateTipVisible(static_cast<int32_t>(TipType::MYACCEPTFIN));
    updateTipVisible(static_cast<int32_t>(TipType::MYDISFIN));
}

void GuildTaskWnd::initTab() {
    // The subscription to the old bar goes before the bar itself is replaced, so exactly one bar
    // reports clicks.
    m_tabSubs.clear();
    m_tabbar = std::make_unique<QVIconTab>();
    m_tabbar->isSetEnabled = false;
    addIconTabsAt(*m_tabbar, gameObject(), "tabs/tab", 4, "jiugongge_zuoyeqian_dq", "jiugongge_zuoyeqian_ct", 2);
    m_tabSubs += m_tabbar->OnTabChange.connect(*this, [this](int32_t index) { onclickSelectTab(index); });
}

void GuildTaskWnd::onclickSelectTab(int32_t index) {
    // The position comes from the bar, and m_tanindex translates it into a tab; anything outside
    // that table is ignored.
    if (index < 0 || static_cast<size_t>(index) >= m_tanindex.size()) {
        return;
    }
    const int32_t tab = m_tanindex[static_cast<size_t>(index)];
    if (tab == m_selectTab) {
        return;
    }
    if (tab == CANACCEPT) {
        // The quests open to accept are always shown as the server answers them.
        Global::use<GuildTaskManager>().send_guild_q_can_accept_list_c2s();
        // The tab does not change yet. The answer reaches onSelectTab through the manager, so
        // until then the old tab and its list stay current.
        return;
    }
    onSelectTab(tab, false);
}

std::vector<TaskBaseVoPtr> GuildTaskWnd::recordsOf(int32_t tab) const {
    if (!m_data) {
        return {};
    }
    switch (tab) {
    case CANDIS:
        return m_data->getCanDisData();
    case MYACCEPT:
        return m_data->getCanMyAcceptData();
    case MYDIS:
        return m_data->getCanMyDisData();
    default:
        // Any other number falls back to the quests open to accept.
        return m_data->getCanAcceptData();
    }
}

// Loads a tab's records and selects the first. Reloading the tab that is already showing needs
// forced, which is how the manager's pushes redraw it.
void GuildTaskWnd::onSelectTab(int32_t tab, bool forced) {
    if (tab == m_selectTab && !forced) {
        return;
    }
    // Set before the bar is touched: if marking the tab makes the bar report a change,
    // onclickSelectTab finds the tab already current and returns.
    m_selectTab = tab;
    if (m_tabbar) {
        const auto it = std::find(m_tanindex.begin(), m_tanindex.end(), tab);
        // A tab missing from the table marks the first position.
        m_tabbar->OnSetSelected(it == m_tanindex.end() ? 0 : static_cast<int32_t>(it - m_tanindex.begin()));
    }
    engine::GameObject* go = gameObject();
    // The list area takes the tab's size from its top-left corner, where the rows hang, with the
    // list's own touch area.
    if (m_grild) {
        // The dispatch and dispatched tabs get a list 64 units shorter than the other two.
        m_grild->UpdateComponentSize(480, tab == CANDIS || tab == MYDIS ? 380 : 444);
    }
    const auto records = recordsOf(tab);
    if (records.empty()) {
        onLeftEmpty();
        return;
    }
    // Undoes what onLeftEmpty hid, so the two have to cover the same nodes.
    widget::show(widget::childAt(go, "right"), true);
    widget::show(widget::childAt(go, "left/bgSp"), true);
    widget::show(widget::childAt(go, "left/emptyLb"), false);
    if (m_grild) {
        m_grild->SetData(toGridData(records));
        m_grild->DirectSetPage(1);
    }
    // Needs the cells in place, so it comes after the data and the page are set.
    selectIndex(0);
}

void GuildTaskWnd::onLeftEmpty() {
    engine::GameObject* go = gameObject();
    if (m_grild) {
        m_grild->SetData(GridDataList{});
    }
    widget::show(widget::childAt(go, "left/bgSp"), false);
    auto* empty = widget::labelAt(go, "left/emptyLb");
    widget::show(empty, true);
    widget::setText(empty, UIUtils::lanStr(EMPTY_TAB_TEXTS.key(m_selectTab)));
    // Drops the selection along with the list; otherwise a later click would still look for the
    // old quest's cell.
    p_selectData.reset();
    widget::show(widget::childAt(go, "right"), false);
}

// Returns false when no cell exists at the index, for instance when nothing is there or the row
// has no cell at present. Callers then scroll to the row and try once more.
bool GuildTaskWnd::selectIndex(int32_t index) {
    if (!m_grild) {
        return false;
    }
    auto* cell = dynamic_cast<TaskCell*>(m_grild->GetCellByIndex(index));
    if (!cell || !cell->m_taskdata) {
        return false;
    }
    onCellClick(cell->m_taskdata);
    return true;
}

void GuildTaskWnd::onCellClick(const TaskBaseVoPtr& record) {
    if (!record) {
        return;
    }
    // The old cell is cleared before the new one is marked, so clicking the selected row again
    // leaves it marked. A record without a cell is skipped.
    if (p_selectData && m_grild) {
        if (auto* old = dynamic_cast<TaskCell*>(m_grild->GetCellById(GridDataId(p_selectData->getTaskId())))) {
            old->setSelected(false);
        }
    }
    p_selectData = record;
    if (m_grild) {
        if (auto* now = dynamic_cast<TaskCell*>(m_grild->GetCellById(GridDataId(record->getTaskId())))) {
            now->setSelected(true);
        }
    }
    if (m_infoPanel) {
        m_infoPanel->setData(record, m_selectTab);
    }
}

bool GuildTaskWnd::getIsSelect(const TaskBaseVo& record) const {
    // Compares ids, not pointers, because a refreshed list holds new records for the same quests.
    return p_selectData && p_selectData->getTaskId() == record.getTaskId();
}

namespace {

// The records the list shows, and the index of one of them (-1 when absent).
std::vector<TaskBaseVoPtr> shownRecords(const QVGridList* grid) {
    std::vector<TaskBaseVoPtr> out;
    if (const GridDataList* d = grid ? grid->getDatas() : nullptr) {
        for (const auto& item : *d) {
            // Items that are not quest records are left out.
            if (auto r = item.as<TaskBaseVo>()) {
                out.push_back(std::move(r));
            }
        }
    }
    return out;
}

int32_t indexOf(const std::vector<TaskBaseVoPtr>& list, int64_t id) {
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i] && list[i]->getTaskId() == id) {
            return static_cast<int32_t>(i);
        }
    }
    return -1;
}

} // namespace

// Finds where the selection should go once quests have left, as an index into the fresh list. The
// grid must still show the old list, since the place of the removed quest is read from it.
int32_t GuildTaskWnd::getNearIndex(const std::vector<TaskBaseVoPtr>& fresh, int64_t questid) const {
    const auto shown = shownRecords(m_grild.get());
    const int32_t at = indexOf(shown, questid);
    if (at < 0) {
        return 0;
    }
    if (const int32_t own = indexOf(fresh, questid); own >= 0) {
        // The quest itself survived, perhaps at a new place, so the selection follows it.
        return own;
    }
    // Tries the rows after it first, then those before. With 9, 7, 5 shown, removing 7 finds 5 at
    // index 1 of the fresh list; removing 5 finds nothing after it and goes back to 7, also at
    // index 1.
    for (size_t i = static_cast<size_t>(at); i < shown.size(); ++i) {
        if (const int32_t there = indexOf(fresh, shown[i]->getTaskId()); there >= 0) {
            return there;
        }
    }
    for (int32_t i = at - 1; i >= 0; --i) {
        if (const int32_t there = indexOf(fresh, shown[static_cast<size_t>(i)]->getTaskId()); there >= 0) {
            return there;
        }
    }
    return 0;
}

void GuildTaskWnd::onDeleteCanAccept(int64_t questid) {
    if (m_selectTab != CANACCEPT || !m_grild) {
        return;
    }
    const auto shown = shownRecords(m_grild.get());
    const int32_t found = indexOf(shown, questid);
    // A quest that is not shown counts as index 0, so the first row gets selected.
    const int32_t index = std::max(found, 0);
    LoggerHelper::Debug("onDeleteCanAccept  " + std::to_string(index));
    if (found >= 0) {
        m_grild->RemoveCellByData(GridData(shown[static_cast<size_t>(found)]));
    }
    const int32_t left = static_cast<int32_t>(shownRecords(m_grild.get()).size());
    if (left == 0) {
        onLeftEmpty();
        return;
    }
    // The row that moved up takes the selection. Removing index 0 of three selects index 0 again;
    // removing index 2 of three leaves two rows, so index 1, the new last one, is selected.
    int32_t next = index < left ? index : (index < 2 ? 0 : index - 1);
    selectIndex(std::max(next, 0));
}

void GuildTaskWnd::onDeleteMyAcceptTask(int64_t questid) {
    if (m_selectTab != MYACCEPT || !m_grild || !m_data) {
        return;
    }
    const auto fresh = m_data->getCanMyAcceptData();
    if (fresh.empty()) {
        onLeftEmpty();
        return;
    }
    const auto shown = shownRecords(m_grild.get());
    const int32_t found = indexOf(shown, questid);
    // Worked out before the row is removed below, because getNearIndex needs the quest still on
    // show.
    const int32_t near = found >= 0 ? getNearIndex(fresh, questid) : 0;
    if (found >= 0) {
        m_grild->RemoveCellByData(GridData(shown[static_cast<size_t>(found)]));
    }
    if (!selectIndex(near)) {
        // The target row may have no cell yet, so the list is moved to it before the second
        // attempt.
        m_grild->DirectToIndex(std::max(near, 0));
        selectIndex(near);
    }
}

void GuildTaskWnd::onDeleteMyDisTask() {
    if (m_selectTab != MYDIS || !m_grild || !m_data) {
        return;
    }
    const auto fresh = m_data->getCanMyDisData();
    if (fresh.empty()) {
        onLeftEmpty();
        return;
    }
    // One push can remove several quests, so the whole list is replaced instead of single rows.
    // The index is taken first, while the grid still holds the old list; a selected quest that
    // remains keeps its selection.
    const int32_t index = p_selectData ? getNearIndex(fresh, p_selectData->getTaskId()) : 0;
    m_grild->SetData(toGridData(fresh), index, true, true);
    if (!selectIndex(index)) {
        m_grild->DirectToIndex(std::max(index, 0));
        selectIndex(index);
    }
}

void GuildTaskWnd::onUpdateTaskSate(int64_t questid) {
    if (m_selectTab != MYACCEPT && m_selectTab != MYDIS) {
        return;
    }
    if (m_grild) {
        if (auto* cell = dynamic_cast<TaskCell*>(m_grild->GetCellById(GridDataId(questid)))) {
            // Redraws the row where it is. A quest that has just become complete moves to the top
            // at the next load of the list.
            cell->updateFinishState();
        }
    }
    if (m_infoPanel) {
        // Runs even if another quest is selected; the panel then merely draws its own record
        // again.
        m_infoPanel->updateFinishState();
    }
}

void GuildTaskWnd::updateTipVisible(int32_t type) {
    if (!m_isinit) {
        return;
    }
    engine::GameObject* go = gameObject();
    // The answer comes from the guild manager, which is the same source the guild's own dots use.
    // Kinds that belong to neither of these tabs are ignored.
    switch (static_cast<TipType>(type)) {
    case TipType::MYDISFIN:
        widget::show(widget::childAt(go, "tabs/tab3/redSp"),
                     Global::get<GuildManager>() && Global::use<GuildManager>().getIshaveMyDisFin());
        break;
    case TipType::MYACCEPTFIN:
        widget::show(widget::childAt(go, "tabs/tab2/redSp"),
                     Global::get<GuildManager>() && Global::use<GuildManager>().getIshaveMyAcceptFin());
        break;
    default:
        break;
    }
}

// The window's panel, then the information's scroll area, then the list, then the top bar.
void GuildTaskWnd::setDepth(int32_t depth) {
    m_depth = depth;
    engine::GameObject* go = gameObject();
    // A depth of 10 gives the four panels 11, 12, 13 and 14.
    if (auto* own = go->GetComponent<engine::ui::UIPanel>()) {
        own->setDepth(depth + 1);
    }
    if (auto* p = UIUtils::componentAt<engine::ui::UIPanel>(go, "right/scroll")) {
        p->setDepth(depth + 2);
    }
    if (auto* p = UIUtils::componentAt<engine::ui::UIPanel>(go, "left/listpanel")) {
        p->setDepth(depth + 3);
    }
    if (auto* p = UIUtils::componentAt<engine::ui::UIPanel>(go, "top")) {
        p->setDepth(depth + 4);
    }
}

void GuildTaskWnd::_OnDestroy() {
    // Cut before the base class tears the window down, so neither the bar nor the grid can call
    // into it any more.
    m_tabSubs.clear();
    m_subs.clear();
    BaseWnd::_OnDestroy();
}

// Dispatch window.

void GuildTaskDisWnd::setData(const GuildIssueVoPtr& entry) {
    if (!entry) {
        LoggerHelper::Error("GuildTaskDisWnd: no dispatch entry; the window stays empty");
        return;
    }
    // Must be set before dataCame, because initWnd uses the entry without testing it; that is also
    // why a null entry is turned away above.
    m_data = entry;
    dataCame([this] { init(); });
}

void GuildTaskDisWnd::init() {
    engine::GameObject* go = gameObject();
    keyText(widget::labelAt(go, "toptipLb"), "GUILD_TASK_DIS_LANGUAGE_TOP_TIP_STR");
    keyText(widget::labelAt(go, "disbtn/btnLb"), "GUILD_TASK_DIS_LANGUAGE_SURE_BTN_STR");
    widget::setText(widget::labelAt(go, "pricestrLb"),
                    UIUtils::lanStr("Common_Total_Price_Str") + UIUtils::lanStr("Common_ChineseMaohao_STR"));
    keyText(widget::labelAt(go, "reward/titleLb"), "GUILD_TASK_DIS_LANGUAGE_REWARD_STR");
    widget::setText(widget::labelAt(go, "minusonebtn/btnLb"), "-1");
    widget::setText(widget::labelAt(go, "minustenbtn/btnLb"), "-10");
    widget::setText(widget::labelAt(go, "plusonebtn/btnLb"), "+1");
    widget::setText(widget::labelAt(go, "plustenbtn/btnLb"), "+10");
    showResTip(widget::childAt(go, "priceSp"), ResourceTypeDefine::GOLD, ITEM_TIP_OFFSET_Y);
    using Self = GuildTaskDisWnd;
    widget::onClick(widget::childAt(go, "minusonebtn"), this, [](Self& w) { w.onMinusOne(); });
    widget::onClick(widget::childAt(go, "minustenbtn"), this, [](Self& w) { w.onMinusTen(); });
    widget::onClick(widget::childAt(go, "plusonebtn"), this, [](Self& w) { w.onPlusOne(); });
    widget::onClick(widget::childAt(go, "plustenbtn"), this, [](Self& w) { w.onPlusTen(); });
    widget::onClick(widget::childAt(go, "disbtn"), this, [](Self& w) { w.onClickDispatch(); });
    closeOnRelease(widget::childAt(go, "btnClose"), W::GUILD_TASK_DIS_WND_NAME, CloseSound::Back);
}

// How many more may be dispatched: a limit of 10 with 3 already out leaves 7, and 12 out gives 0
// instead of a negative number. Read afresh on each press, so a pushed count applies at once.
int32_t GuildTaskDisWnd::maxCount() const {
    const auto* row = m_data ? guildQuestRow(m_data->p_protoId) : nullptr;
    const int64_t left = int64_t{row ? row->dis_maxnum : 0} - (m_data ? m_data->p_dispatched_count : 0);
    return static_cast<int32_t>(std::clamp<int64_t>(left, 0, INT32_MAX));
}

// Puts the count back to its default and draws what the count does not affect, such as the reward
// icons. Numbers that depend on it are left to updatePrice.
void GuildTaskDisWnd::initWnd() {
    m_buycount = m_defaultnum;
    engine::GameObject* go = gameObject();
    widget::setText(widget::labelAt(go, "leftLb"),
                    UIUtils::lanStr("GUILD_TASK_DIS_LANGUAGE_LEFT_TIP_STR", {std::to_string(maxCount())}));
    const auto* row = guildQuestRow(m_data->p_protoId);
    const auto& types = row ? row->dis_reward_type : noList();
    for (size_t i = 0; i < 2; ++i) {
        engine::GameObject* slot = widget::childAt(go, "reward/reward" + std::to_string(i + 1));
        const bool used = i < types.size();
        widget::show(slot, used);
        if (used) {
            showResTip(widget::childAt(slot, "iconSp"), types[i], ITEM_TIP_OFFSET_Y);
        }
    }
    updatePrice();
}

// Draws everything that follows from m_buycount, so each method that changes the count ends with
// it. At a price of 20, a count of 3 shows 60; the products are 64-bit to avoid overflow.
void GuildTaskDisWnd::updatePrice() {
    engine::GameObject* go = gameObject();
    const auto* row = m_data ? guildQuestRow(m_data->p_protoId) : nullptr;
    widget::setText(widget::labelAt(go, "countbg/countLb"), std::to_string(m_buycount));
    widget::setText(widget::labelAt(go, "priceLb"), std::to_string(int64_t{m_buycount} * (row ? row->dis_price : 0)));
    const auto& types = row ? row->dis_reward_type : noList();
    const auto& counts = row ? row->dis_reward_count : noList();
    for (size_t i = 0; i < 2 && i < types.size(); ++i) {
        // A type without its count reads 0 rather than reading past the column.
        const int64_t each = i < counts.size() ? counts[i] : 0;
        widget::setText(widget::labelAt(go, "reward/reward" + std::to_string(i + 1) + "/countLb"),
                        std::to_string(each * m_buycount));
    }
}

void GuildTaskDisWnd::tipMax() {
    Global::use<FlyWordManager>().showSystemTips(UIUtils::lanStr("GUILD_TASK_DIS_LANGUAGE_EXTEND_MAX_DIS_TIP_STR"));
}

void GuildTaskDisWnd::onMinusOne() {
    // The count does not go below 1.
    if (m_buycount > 1) {
        --m_buycount;
    }
    updatePrice();
}

void GuildTaskDisWnd::onMinusTen() {
    // From 15 it goes to 5, and from 8 to 1 instead of -2.
    m_buycount = std::max(m_buycount - 10, 1);
    updatePrice();
}

void GuildTaskDisWnd::onPlusOne() {
    // With 7 left and 7 chosen, 8 would be too many: the tip appears and the count stays.
    if (m_buycount + 1 > maxCount()) {
        tipMax();
        return;
    }
    ++m_buycount;
    updatePrice();
}

void GuildTaskDisWnd::onPlusTen() {
    const int32_t max = maxCount();
    if (m_buycount >= max) {
        tipMax();
        return;
    }
    // A step past the limit stops at it: with 25 left, presses go 1, 11, 21, 25, and the next one
    // shows the tip.
    m_buycount = m_buycount + 10 > max ? std::max(max, 1) : m_buycount + 10;
    updatePrice();
}

void GuildTaskDisWnd::onClickDispatch() {
    if (m_data) {
        // Sends the entry's own id, not the quest's proto id. The window stays open until the
        // success reply closes it.
        Global::use<GuildTaskManager>().send_guild_q_dispatch_c2s(m_data->p_Id, m_buycount);
    }
}

} // namespace kt
