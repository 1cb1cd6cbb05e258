/*
 * Shows guild bounties as four tabbed lists on the left and the detail of the picked record on the
 * right. GuildDissuasionWnd builds a panel per tab area plus the detail panel, and onSelectTab
 * activates one list and hands it the cell template. That panel fills its grid from
 * GuildDissuasionManager and reports a pick through p_parent to the window, which passes the
 * record to the detail panel, or hides the detail for a null record. The buttons for refreshing,
 * publishing, verifying and claiming just send requests; the lists change later through the
 * window's notification methods, which act on a panel that is on screen. A hidden panel catches up
 * when its tab is selected.
 */
#include "features/guild_bounty/GuildDissuasionWnd.h"

#include "core/Global.h"
#include "core/log/LoggerHelper.h"
#include "core/util/TimeUtils.h"
#include "defs/ColorDefine.h"
#include "defs/ExplainDefine.h"
#include "defs/GuildDefine.h"
#include "defs/ResourceTypeDefine.h"
#include "defs/WndNameDefine.h"
#include "engine/GameObject.h"
#include "engine/Instantiate.h"
#include "engine/Time.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIWidget.h"
#include "features/chat/ChatUtils.h"
#include "features/evaluate/EvaluateManager.h"
#include "features/guild/GuildManager.h"
#include "features/guild_bounty/GuildDissuasionManager.h"
#include "features/items/ItemTipWidgets.h"
#include "features/items/inspection/CheckOtherManager.h"
#include "features/login/serverlist/ServerDataTimeManager.h"
#include "tables/guild_boss_war.h"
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
#include "ui/windows/CloseButton.h"
#include "ui/windows/DialogManager.h"
#include "ui/windows/PopWindowManager.h"

#include <algorithm>
#include <cmath>

namespace kt {

namespace {

using W = WndNameDefine;
using Tag = GuildDissuasionTag;
using TipType = GuildDefine::GuildTipUpdateType;

// The layout names its slots reward1 to reward4, so raising this number needs matching nodes in
// both reward blocks.
constexpr int32_t REWARD_SLOTS = 4;
// The list areas of the four tabs, by tab index.
constexpr std::array<const char*, 4> PANEL_PATHS = {"left/going", "left/publish", "left/pending", "left/reward"};

using widget::keyText;

// A countdown text: the time in the highlight green inside the caption's plain colour.
std::string countdownText(const char* key, int64_t seconds) {
    // The time gets its own colour first and is then put into the caption, so the outer colour
    // wraps text that already carries the inner one.
    const std::string time =
        HtmlUtils::getWidgetColorText(ServerDataTimeManager::getHaveDayInfoTime(seconds), ColorDefine::HIGHGREEN_HTML);
    return HtmlUtils::getWidgetColorText(UIUtils::lanStr(key, {time}), ColorDefine::NORMALDESCOLOR);
}

// The [id, count] pairs of a reward column; an entry that is no pair is left out (logged).
std::vector<std::vector<int32_t>> rewardPairs(const Proto::IntegerListList& column) {
    std::vector<std::vector<int32_t>> out;
    for (const auto& entry : column) {
        // The null test must stand first, because the size is read through the entry. A list of
        // one number is dropped as well.
        if (!entry || entry->size() < 2) {
            LoggerHelper::Error("guild bounty: a reward that is no [id, count] pair is not shown");
            continue;
        }
        // Numbers after the second are ignored: an entry of 5, 20, 7 becomes 5, 20.
        out.push_back({entry->list[0], entry->list[1]});
    }
    return out;
}
} // namespace

// Cell.

void GuildDissuasionCell::init() {
    // Binding happens once for a cell object. The grid hands the same cell new records through
    // SetData, and binding again there would add another handler each time.
    is_init = true;
    if (engine::GameObject* btn = widget::childAt(gameObject(), "cell/btn")) {
        // The handler reads onClickCell and m_data at the moment of the tap, so it reports the
        // record the cell shows then, not the one it had when it was bound.
        widget::onRowClick(btn, this, [](GuildDissuasionCell& cell) {
            if (cell.onClickCell) {
                cell.onClickCell(cell.m_data);
            }
        });
    }
}

// Takes the record before the one-time binding and the redraw, since updateUI reads m_data.
void GuildDissuasionCell::SetData(const GridData& data) {
    // Every list hands its records to the grid as the common record.
    m_data = data.as<GuildBountyCellData>();
    if (!is_init) {
        init();
    }
    updateUI();
}

void GuildDissuasionCell::updateUI() {
    engine::GameObject* go = gameObject();
    // The visibility of these parts is set at each redraw, so the result does not depend on how
    // the template was saved.
    widget::show(widget::childAt(go, "cell"), true);
    widget::show(widget::childAt(go, "title"), false);
    widget::show(widget::childAt(go, "cell/recommendLb"), false);
    widget::show(widget::childAt(go, "cell/finishSp"), false);
    // Without a record of the expected type the cell keeps its former name, stars and highlight.
    if (!m_data) {
        return;
    }
    widget::setText(widget::labelAt(go, "cell/nameLb"), m_data->getTaskName());
    setStarText(m_data->getTaskStar());
    // The owning panel decides the highlight through p_func, so a cell that is given another
    // record while scrolling shows the right state. Without p_func the cell is drawn as not
    // selected.
    setSelected(p_func && p_func(m_data));
}

void GuildDissuasionCell::setSelected(bool on) {
    engine::GameObject* go = gameObject();
    const char* path = on ? SELECTPATH : NORMALPATH;
    widget::setSprite(widget::spriteAt(go, "cell/bgSp"), path);
    // The button keeps a normal sprite of its own. It has to match the background, or the button
    // could put the other picture back when its state changes.
    if (auto* btn = UIUtils::componentAt<engine::ui::UIButton>(go, "cell/btn")) {
        btn->setNormalSprite(path);
    }
}

void GuildDissuasionCell::setStarText(int32_t count) {
    engine::GameObject* go = gameObject();
    // Orange and its star are the starting values. TWO_COUNT, THREE_COUNT and FORE_COUNT replace
    // them; another count, FIVE_COUNT included, stays orange.
    engine::Color colour = ColorDefine::ORANGE;
    const char* sprite = "xingxing";
    switch (count) {
    case TWO_COUNT:
        colour = ColorDefine::GREEN;
        sprite = "xingxinglv";
        break;
    case THREE_COUNT:
        colour = ColorDefine::BLUE;
        sprite = "rwb_lanxingxing";
        break;
    case FORE_COUNT:
        colour = ColorDefine::PURPUSE;
        sprite = "xingxingzi";
        break;
    default:
        break;
    }
    if (auto* lb = widget::labelAt(go, "cell/starLb")) {
        lb->setText(UIUtils::lanStr("TASK_LANGUAGE_STR_COUNT_STR", {std::to_string(count)}));
        lb->setColor(colour);
    }
    widget::setSprite(widget::spriteAt(go, "cell/starSp"), sprite);
}

// List panels.

void GuildDissuasionBasePanel::setData(const Args& list) {
    // The template arrives as the first argument and must be stored as exactly
    // engine::GameObject*, because any_cast does not convert. Another type or an empty list leaves
    // the template null, and init then builds no grid.
    engine::GameObject* tmpl = nullptr;
    if (!list.empty()) {
        if (const auto* go = std::any_cast<engine::GameObject*>(&list[0])) {
            tmpl = *go;
        }
    }
    m_taskCellGo = tmpl;
    // The grid is built on the first call only, while initUI runs on each one. Selecting a tab
    // therefore rereads the records and picks the first one again.
    if (!m_isinit) {
        init();
    }
    initUI();
}

void GuildDissuasionBasePanel::init() {
    engine::GameObject* go = gameObject();
    m_emptyLb = widget::labelAt(go, "emptyLb");
    engine::GameObject* content = widget::childAt(go, "contentview/content");
    GridSetup setup{
        .direction = QVGridList::ScrollDirection::VERTICAL,
        .cellW = 500,
        .cellH = 58,
        .colNum = 1,
        .rowNum = 1,
        .startX = 6,
        .startY = -40,
        .riskDis = -10,
    };
    if (addsTotal()) {
        setup.totaladd = true;
    }
    // The template belongs to the window, which every panel copies from: it stays hidden.
    auto* grid = content && m_taskCellGo ? content->AddComponent<QVGridList>() : nullptr;
    if (!grid) {
        LoggerHelper::ErrorF("{}: no list or no cell template; nothing is listed", typeName());
    } else {
        setup.cellPrefabObj = m_taskCellGo;
        setUpGrid(*grid, setup);
        // The callbacks are kept by the grid and its cells, so they hold a Ref to the panel and
        // test it before each use instead of relying on a bare this.
        engine::Ref<GuildDissuasionBasePanel> self(this);
        // Connected before grid->init(), so that cells created during that call are also given
        // their script.
        m_subs += grid->OnCreateCell.connect(*this, [self](engine::GameObject* cellGo) {
            // A cell object that already has the script is skipped; a second one would bind the
            // tap twice.
            if (!self || !cellGo || cellGo->GetComponent<GuildDissuasionCell>()) {
                return;
            }
            auto* cell = cellGo->AddComponent<GuildDissuasionCell>();
            cell->onClickCell = [self](const GuildBountyCellDataPtr& r) {
                if (self) {
                    self->onCellClick(r);
                }
            };
            // Asked at each redraw of a cell, so it answers from the panel's current p_selectData.
            cell->p_func = [self](const GuildBountyCellDataPtr& r) { return self && self->getIsSelect(r); };
        });
        grid->init();
        m_grid = grid;
    }
    // A subclass binds its own labels and buttons here, before m_isinit is set and before the
    // first initUI writes to them.
    initExtra();
    m_isinit = true;
}

// Reloads the grid from the manager's list for this panel's tag and leaves the selection alone.
// The result tells whether the manager has records, even when there is no grid to show them.
bool GuildDissuasionBasePanel::fillGrid() {
    const auto records = Global::use<GuildDissuasionManager>().getBountyDatasByType(tag());
    if (m_grid) {
        m_grid->SetData(toGridData(records));
    }
    return !records.empty();
}

void GuildDissuasionBasePanel::showEmpty(bool empty) {
    // The label is shown or hidden on both paths, so a hint left from an earlier empty list goes
    // away as soon as records exist.
    widget::show(m_emptyLb, empty);
    if (empty) {
        widget::setText(m_emptyLb, UIUtils::lanStr(emptyKey()));
    }
}

void GuildDissuasionBasePanel::initUI() {
    // While the grid fills, cells may still be drawn against the former selection. The onCellClick
    // call below then moves the highlight.
    const bool any = fillGrid();
    showEmpty(!any);
    if (!any) {
        // A null record clears the selection and makes the window hide the detail.
        onCellClick(nullptr);
        return;
    }
    const auto records = Global::use<GuildDissuasionManager>().getBountyDatasByType(tag());
    // The first record is selected only if the grid has a cell for it. The list is known to hold
    // records here, since the empty case has returned above, so front() is valid.
    if (m_grid && m_grid->GetCellById(GridDataId(records.front()->getTaskId()))) {
        onCellClick(records.front());
    }
}

void GuildDissuasionBasePanel::onCellClick(const GuildBountyCellDataPtr& record) {
    // The window is told first, then the highlight moves. A null record is passed on too, as that
    // is how the detail gets closed.
    if (p_parent) {
        p_parent->onCellClick(record);
    }
    auto draw = [this](const GuildBountyCellDataPtr& r, bool on) {
        if (!r || !m_grid) {
            return;
        }
        // Grid cells are looked up by task id. A record whose cell cannot be found is skipped;
        // when that cell is drawn later, p_func gives it the right highlight.
        if (auto* cell = dynamic_cast<GuildDissuasionCell*>(m_grid->GetCellById(GridDataId(r->getTaskId())))) {
            cell->setSelected(on);
        }
    };
    // The old cell is switched off before the new one is switched on. When the same record is
    // picked again, this order leaves it highlighted; the reverse order would leave it dark.
    draw(p_selectData, false);
    p_selectData = record;
    draw(p_selectData, true);
}

bool GuildDissuasionBasePanel::getIsSelect(const GuildBountyCellDataPtr& record) const {
    // Compares task ids and not pointers, so the selection survives when the manager delivers a
    // new object for the same task. With nothing selected, no record matches.
    return p_selectData && record && p_selectData->getTaskId() == record->getTaskId();
}

void GuildDissuasionPublishPanel::initExtra() {
    engine::GameObject* go = gameObject();
    m_conditionLb = widget::labelAt(go, "conditionLb");
    m_counttimeLb = widget::labelAt(go, "counttimeLb");
    m_costLb = widget::labelAt(go, "costLb");
    showResTip(widget::childAt(go, "costSp"), ResourceTypeDefine::GOLD, ITEM_TIP_OFFSET_Y);
    keyText(widget::labelAt(go, "refreshbtn/btnLb"), "FRIEND_LANGUAGE_REFRESH_BTN_STR");
    widget::onClick(widget::childAt(go, "refreshbtn"), this,
                    [](GuildDissuasionPublishPanel& p) { p.onClickRefresh(); });
}

void GuildDissuasionPublishPanel::initCells() {
    // The base version is named explicitly. A plain initUI() would reach this class's own version,
    // which calls initCells again, and the two would recurse without end.
    GuildDissuasionBasePanel::initUI();
}

void GuildDissuasionPublishPanel::initUI() {
    // Only the list part is in initCells, so a refreshed or shortened list can be redrawn without
    // writing the cost, the VIP condition and the countdown again.
    initCells();
    updateleftTime();
    widget::setText(m_costLb, std::to_string(GuildDissuasionManager::getBountyPublishCost()));
    widget::setText(m_conditionLb,
                    UIUtils::lanStr("GUILD_PUBLISH_NEED_VIP_LEVEL",
                                    {std::to_string(GuildDissuasionManager::getBountyPublishNeedVipLevel())}));
}

void GuildDissuasionPublishPanel::updateleftTime() {
    // Without the server time manager the countdown shows zero seconds.
    int64_t left = 0;
    if (Global::get<ServerDataTimeManager>()) {
        left = Global::get<ServerDataTimeManager>()->getLeftTimeToFixTime(
            GuildDissuasionManager::getBountyPublishRefreshTime());
    }
    widget::setText(m_counttimeLb, countdownText("GUILD_BOUNTY_PULISH_COUNT_TIME_STR", left));
}

void GuildDissuasionPublishPanel::Update() {
    if (!m_isinit) {
        return;
    }
    const int32_t now = TimeUtils::GetTime();
    // GetTime gives whole numbers, so the label is rewritten only when that number has grown, not
    // on each frame. The remaining time is computed afresh at each rewrite and not counted down
    // here, so missed frames do not make it drift.
    if (now > m_lasttime) {
        m_lasttime = now;
        updateleftTime();
    }
}

bool GuildDissuasionPublishPanel::getIshaveNeedTip() const {
    const auto records = Global::use<GuildDissuasionManager>().getBountyDatasByType(Tag::PUBLISH);
    // True as soon as one record on offer has at least FIVE_COUNT stars; an empty list gives
    // false. onClickRefresh uses this to decide whether to ask first.
    return std::any_of(records.begin(), records.end(), [](const GuildBountyCellDataPtr& r) {
        return r->getTaskStar() >= GuildDissuasionCell::FIVE_COUNT;
    });
}

void GuildDissuasionPublishPanel::onClickRefresh() {
    // With no such record at stake the request goes out at once. Otherwise it is sent from the
    // dialog's left button.
    if (!getIshaveNeedTip()) {
        Global::use<GuildDissuasionManager>().send_guild_bounty_refresh_publish_list_c2s();
        return;
    }
    DialogArgs args;
    args.info = UIUtils::lanStr("EVALUATE_LANGUAGE_REFRESH_TIP_STR");
    // The handler captures nothing from the panel, so it still works if the window is closed while
    // the dialog is open.
    args.btnLeftFunc = [](MessageResult) {
        Global::use<GuildDissuasionManager>().send_guild_bounty_refresh_publish_list_c2s();
    };
    Global::use<DialogManager>().ShowTopDialog(args);
}

void GuildDissuasionPublishPanel::onDeletePublishData(int32_t index) {
    if (!m_isinit) {
        return;
    }
    // The index is compared with task ids. If the selected record is the one that went, initCells
    // picks the first remaining record or closes the detail.
    if (p_selectData && p_selectData->getTaskId() == index) {
        initCells();
        return;
    }
    // Another record went, so the list is refilled and the detail stays as it is. fillGrid reads
    // the manager, which must therefore have dropped the record before this call.
    showEmpty(!fillGrid());
}

void GuildDissuasionPendingPanel::onAddPendingData(const GuildBountyCellDataPtr& record) {
    if (!m_isinit || !m_grid || !record) {
        return;
    }
    // The record is appended to the grid directly, without a refill, so the selection and the open
    // detail stay as they are.
    m_grid->AddData(GridData(record));
    showEmpty(false);
}

void GuildDissuasionPendingPanel::onDeletePendingData(int64_t id) {
    if (!m_isinit || !m_grid) {
        return;
    }
    // The position is noted before the removal, because it tells which record moves up into the
    // gap.
    int position = 0;
    GuildBountyCellDataPtr removed;
    if (const GridDataList* datas = m_grid->getDatas()) {
        for (size_t i = 0; i < datas->size(); ++i) {
            auto r = (*datas)[i].as<GuildBountyCellData>();
            if (r && r->getTaskId() == id) {
                removed = r;
                position = static_cast<int>(i);
                break;
            }
        }
    }
    // An id that is not in the grid removes nothing and leaves the selection untouched.
    if (removed) {
        m_grid->RemoveCellByData(GridData(removed));
    }
    // Losing a record that was not selected does not disturb the detail on the right.
    if (!removed || !getIsSelect(removed)) {
        return;
    }
    const GridDataList* left = m_grid->getDatas();
    if (left && !left->empty()) {
        // After the removal the same position holds the next record. With records A, B, C and B
        // deleted at position 1, the cell there now shows C, and C is selected.
        if (auto* cell = dynamic_cast<GuildDissuasionCell*>(m_grid->GetCellByIndex(position))) {
            if (auto next = cell->GetData().as<GuildBountyCellData>()) {
                onCellClick(next);
                return;
            }
        }
    }
    // Reached when the list is empty or no cell stands at the old position, for instance after
    // deleting the last of three at position 2. It reloads from the manager and picks the first
    // record or shows the empty hint.
    initUI();
}

void GuildDissuasionRewardPanel::initExtra() {
    engine::GameObject* go = gameObject();
    keyText(widget::labelAt(go, "getrewardbtn/btnLb"), "FRIEND_LANGUAGE_BTN_GET_ALL_STR");
    widget::onClick(widget::childAt(go, "getrewardbtn"), this, [](GuildDissuasionRewardPanel&) {
        Global::use<GuildDissuasionManager>().send_guild_bounty_one_key_reward_c2s();
    });
}

void GuildDissuasionRewardPanel::initUI() {
    GuildDissuasionBasePanel::initUI();
    // The claim-all button follows the manager's answer about claimable records, so it must be set
    // again whenever the list is rebuilt.
    widget::show(widget::childAt(gameObject(), "getrewardbtn"),
                 Global::use<GuildDissuasionManager>().data().getIshaveCanRewardData());
}

void GuildDissuasionRewardPanel::onAddRewardData(const GuildBountyCellDataPtr& record) {
    if (!m_isinit || !m_grid || !record) {
        return;
    }
    m_grid->AddData(GridData(record));
    showEmpty(false);
    // A claimable record has just arrived, so the button is shown without asking the manager.
    widget::show(widget::childAt(gameObject(), "getrewardbtn"), true);
}

void GuildDissuasionRewardPanel::onDeleteRewardData(const std::vector<int64_t>& ids) {
    if (!m_isinit) {
        return;
    }
    // Several records can go at once, as after claiming all. If the selected one is among them,
    // the full initUI chooses a new selection; otherwise only the grid, the hint and the button
    // are brought up to date.
    if (p_selectData && std::find(ids.begin(), ids.end(), p_selectData->getTaskId()) != ids.end()) {
        initUI();
        return;
    }
    const bool any = fillGrid();
    showEmpty(!any);
    widget::show(widget::childAt(gameObject(), "getrewardbtn"), any);
}

// Detail panel.

engine::GameObject* GuildDissuasionInfoPanel::node(std::string_view path) const {
    return widget::childAt(gameObject(), path);
}

void GuildDissuasionInfoPanel::init() {
    struct Caption {
        const char* block;
        const char* key;
    };
    for (const Caption& c : {Caption{"scroll/content/goal", "TASK_LANGUAGE_TASK_GOAL_STR"},
                             Caption{"scroll/content/progress", "GUILD_BOUNTY_TASK_TARGET_STR"},
                             Caption{"scroll/content/publisher", "GUILD_TASK_LANGUAGE_FROM_ROLE_STR"}}) {
        engine::GameObject* block = node(c.block);
        auto* caption = widget::labelAt(block, "captionLb");
        auto* value = widget::labelAt(block, "valueLb");
        // The caption text is set before printedWidth is read below, because the value's position
        // depends on the width of the caption in the current language.
        keyText(caption, c.key);
        if (caption && value) {
            const engine::Vector3 at = caption->transform()->localPosition();
            const engine::Vector3 own = value->transform()->localPosition();
            // The value starts 6 units after the printed caption: a caption at 10 that prints 80
            // wide puts the value at 96.
            const float x = at.x + static_cast<float>(caption->printedWidth()) + 6;
            const bool isPublisher = std::string_view(c.block).ends_with("publisher");
            // The publisher's value takes the height of its caption, while the goal and progress
            // values keep their own.
            value->transform()->setLocalPosition({x, isPublisher ? at.y : own.y, 0});
            if (std::string_view(c.block).ends_with("goal")) {
                // Long goals wrap inside the panel.
                value->setWidth(std::max(1, static_cast<int>(360 - x)));
            }
        }
    }
    keyText(widget::labelAt(node("publishrow"), "publishbtn/btnLb"), "GUILD_BOUNTY_TAG_PUBLISH_STR");
    keyText(widget::labelAt(node("pendingrow"), "passbtn/btnLb"), "GUILD_BOUNTY_PENDING_PASS_BTN_STR");
    keyText(widget::labelAt(node("pendingrow"), "refusebtn/btnLb"), "GUILD_BOUNTY_PENDING_REFUSE_BTN_STR");
    keyText(widget::labelAt(node("rewardrow"), "getbtn/btnLb"), "Common_Receive_Str");
    using Self = GuildDissuasionInfoPanel;
    widget::onClick(node("publishrow/publishbtn"), this, [](Self& p) { p.onClickPublish(); });
    widget::onClick(node("pendingrow/passbtn"), this, [](Self& p) {
        p.onClickVerify(static_cast<int32_t>(GuildDissuasionDefine::GuildDissuasionVerifyType::PASS));
    });
    widget::onClick(node("pendingrow/refusebtn"), this, [](Self& p) {
        p.onClickVerify(static_cast<int32_t>(GuildDissuasionDefine::GuildDissuasionVerifyType::REFUSE));
    });
    widget::onClick(node("rewardrow/getbtn"), this, [](Self& p) { p.onClickReward(); });
    // The scroll must exist before the next call, which passes it on so that drags on the name
    // reach it.
    m_grid = addDetailScroll(node("scroll/content"));
    // The publisher's name is a link; a drag that starts on it scrolls the detail.
    widget::onRowClick(
        node("scroll/content/publisher/valueLb"), this, [](Self& p) { p.onClickPublisher(); }, m_grid.get());
}

void GuildDissuasionInfoPanel::initEvaluate(engine::GameObject* evaluateTemplate) {
    // The like button may come before the first record: the panel binds its parts for it.
    if (!templateHasCome()) {
        init();
        templateCame();
    }
    engine::GameObject* pos = node("scroll/content/publisher/evaluatePos");
    if (!pos || !evaluateTemplate) {
        LoggerHelper::Error("GuildDissuasionWnd: no place or no layout for the like button; none is shown");
        return;
    }
    // The panel works on its own copy placed under the publisher block, so the template itself is
    // not changed.
    engine::GameObject* copy = engine::Instantiate(evaluateTemplate, pos);
    copy->SetActive(true);
    m_evaluteTip = copy->AddComponent<BaseEvaluateTip>();
}

void GuildDissuasionInfoPanel::setData(const GuildBountyCellDataPtr& record, int32_t tabtype) {
    m_selectData = record;
    m_tabtype = tabtype;
    // The record and tab are stored before this call, since drawing the detail reads them.
    dataCame([this] { init(); });
}

float GuildDissuasionInfoPanel::rewardRows(size_t n) {
    // Rewards stand two to a row, and the first row is already part of the base height of 80. One
    // or two rewards give 80, three or four give (3 - 1) / 2 = 1 extra row and so 130. Zero is
    // handled apart because n - 1 would wrap around in an unsigned type.
    const size_t rows = n == 0 ? 0 : (n - 1) / 2;
    return static_cast<float>(rows) * 50 + 80;
}

void GuildDissuasionInfoPanel::place(engine::GameObject* block) {
    if (!block) {
        return;
    }
    const engine::Vector3 at = block->transform()->localPosition();
    // Moves a block down by the height used so far. With m_goalY at -60 and m_height at 56 the
    // block lands at y -116. m_height must be raised after each block, or the next one covers it.
    block->transform()->setLocalPosition({at.x, m_goalY - m_height, at.z});
}

void GuildDissuasionInfoPanel::updateRightPanel() {
    if (!m_selectData) {
        return;
    }
    const Tag tag = m_selectData->tag();
    engine::GameObject* goal = node("scroll/content/goal");
    // The goal's position is read once and serves as the origin of the stack. The goal block
    // itself is not moved, so later records start from the same place.
    if (goal && m_goalY == 0) {
        m_goalY = goal->transform()->localPosition().y;
    }
    m_height = 0;
    widget::setText(widget::labelAt(gameObject(), "scroll/content/nameLb"), m_selectData->getTaskName());
    auto* goalLb = widget::labelAt(goal, "valueLb");
    widget::setText(goalLb, m_selectData->getTaskTargetDes());
    // A goal label 40 high brings m_height to 56, gap of 16 included, and the next visible block
    // starts there.
    m_height += static_cast<float>(goalLb ? goalLb->height() : 0) + 16;

    engine::GameObject* progress = node("scroll/content/progress");
    // A block that is hidden for this tag adds nothing to m_height, so the ones below close the
    // gap.
    widget::show(progress, tag == Tag::GOING);
    if (tag == Tag::GOING) {
        place(progress);
        auto* lb = widget::labelAt(progress, "valueLb");
        if (auto going = std::dynamic_pointer_cast<GuildBountyGoingVo>(m_selectData)) {
            widget::setText(lb, going->getProgressStr());
        }
        m_height += static_cast<float>(lb ? lb->height() : 0) + 16;
    }

    engine::GameObject* publisher = node("scroll/content/publisher");
    widget::show(publisher, tag != Tag::PUBLISH);
    if (tag != Tag::PUBLISH) {
        place(publisher);
        auto* name = widget::labelAt(publisher, "valueLb");
        // The publisher may be absent. The block then keeps its room, but the name, link area and
        // like button are not updated.
        if (const qz_net::display_role* role = m_selectData->getPublishRole()) {
            // A player chose the name: it goes into the markup inert.
            widget::setText(name, HtmlUtils::getWidgetUnderLineText(PlayerText::literal(role->rolename)));
            // The link takes the taps on the name as it reads, so that the like button after it
            // takes its own.
            if (auto* box = name ? name->gameObject()->GetComponent<engine::ui::BoxCollider>() : nullptr) {
                const auto w = static_cast<float>(name->width());
                const auto h = static_cast<float>(name->height());
                box->setSize({w, h, 0});
                // The box covers the text to the right of and below the label's origin: a name 120
                // wide and 24 high gets its centre at 60, -12. The name must be set before,
                // because width and height are read from the label.
                box->setCenter({w / 2, -h / 2, 0});
            }
            if (engine::GameObject* pos = widget::childAt(publisher, "evaluatePos"); pos && name) {
                const engine::Vector3 at = name->transform()->localPosition();
                const engine::Vector3 own = pos->transform()->localPosition();
                pos->transform()->setLocalPosition({at.x + static_cast<float>(name->width()) + 40, own.y, own.z});
            }
            if (m_evaluteTip) {
                m_evaluteTip->setEvaluateData(role->roleid, 1, 0, false);
            }
        }
        m_height += static_cast<float>(name ? name->height() : 0) + 16;
    }

    // Must come before the sizes below, since it places the reward blocks and adds their height to
    // m_height.
    initDisReward();
    // An ongoing bounty has no buttons under its detail, which takes their room.
    m_viewHeight = tag == Tag::GOING ? 460.0f : 350.0f;
    if (m_grid) {
        m_grid->UpdateComponentSize(520, static_cast<int>(m_viewHeight));
        // The blocks stack from the goal block, which stands under the name at the content's top:
        // the content reaches from its top to the last block's end, and a new record shows from
        // its top.
        m_grid->setContainerSize(480, static_cast<int>(std::ceil(std::fabs(m_goalY) + m_height)));
    }
    initBottom();
}

void GuildDissuasionInfoPanel::initDisReward() {
    // Without a table row both lists are empty. The slots are then hidden, and each block shown
    // still takes its base height of 80.
    const auto* row = m_selectData->row();
    const auto self = row ? rewardPairs(row->publishrewards) : std::vector<std::vector<int32_t>>{};
    const auto all = row ? rewardPairs(row->allrewards) : std::vector<std::vector<int32_t>>{};
    engine::GameObject* first = node("scroll/content/reward1");
    engine::GameObject* second = node("scroll/content/reward2");
    place(first);
    // A bounty ready to be claimed shows one block with what this player gets: the publisher's
    // rewards if the player published it, otherwise the rewards of the other list. The early
    // return skips the second block, which is hidden first because an earlier record may have
    // shown it.
    if (m_selectData->tag() == Tag::CANREWARD) {
        keyText(widget::labelAt(first, "titleLb"), "GUILD_BOUNTY_REWARD_SELF_TITLE_STR");
        widget::show(second, false);
        const auto& shown = m_selectData->getIsSelfPublish() ? self : all;
        initRewardCells(first, shown);
        m_height += rewardRows(shown.size());
        return;
    }
    initRewardCells(first, self);
    // The first block's height is added before the second is placed. With two rewards that is 80 +
    // 15 = 95 units further down.
    m_height += rewardRows(self.size()) + 15;
    widget::show(second, true);
    place(second);
    keyText(widget::labelAt(second, "titleLb"), "GUILD_BOUNTY_REWARD_ALL_TITLE_STR");
    initRewardCells(second, all);
    m_height += rewardRows(all.size()) + 20;
    // The first title speaks to the player when the bounty is on offer or was published by the
    // player; otherwise it names the reward as the publisher's.
    const bool selfTitle = m_selectData->tag() == Tag::PUBLISH || m_selectData->getIsSelfPublish();
    keyText(widget::labelAt(first, "titleLb"),
            selfTitle ? "GUILD_BOUNTY_REWARD_SELF_TITLE_STR" : "GUILD_BOUNTY_REWARD_PUBLISH_TITLE_STR");
}

void GuildDissuasionInfoPanel::initRewardCells(engine::GameObject* block,
                                               const std::vector<std::vector<int32_t>>& rewards) {
    for (int32_t i = 0; i < REWARD_SLOTS; ++i) {
        engine::GameObject* slot = widget::childAt(block, "reward" + std::to_string(i + 1));
        // The same slots serve one record after another, so those past the end of the list have to
        // be hidden. With two rewards, reward3 and reward4 disappear. Entries beyond REWARD_SLOTS
        // are not drawn.
        const bool used = static_cast<size_t>(i) < rewards.size() && rewards[i].size() >= 2;
        widget::show(slot, used);
        if (!used) {
            continue;
        }
        showResTip(widget::childAt(slot, "iconSp"), rewards[i][0], ITEM_TIP_OFFSET_Y);
        // The icon takes touches for its tip, so it is also linked to the scroll to let a drag
        // that starts on it move the detail.
        widget::dragsList(widget::childAt(slot, "iconSp"), m_grid.get());
        widget::setText(widget::labelAt(slot, "countLb"), std::to_string(rewards[i][1]));
    }
}

void GuildDissuasionInfoPanel::initBottom() {
    // The four rows are hidden before the one for the current tag is shown, so no buttons remain
    // from the previous record.
    for (const char* row : {"goingrow", "publishrow", "pendingrow", "rewardrow"}) {
        widget::show(node(row), false);
    }
    // The countdown is stopped here for each record and started again only in the pending case.
    istimeDown = false;
    switch (m_selectData->tag()) {
    case Tag::GOING:
        widget::show(node("goingrow"), true);
        break;
    case Tag::PUBLISH:
        widget::show(node("publishrow"), true);
        showResTip(node("publishrow/costSp"), ResourceTypeDefine::GOLD, ITEM_TIP_OFFSET_Y);
        widget::setText(
            widget::labelAt(node("publishrow"), "costLb"),
            std::to_string(GuildDissuasionManager::getBountyPublishCostByProtoId(m_selectData->getTaskProtoId())));
        break;
    case Tag::PENDINT: {
        widget::show(node("pendingrow"), true);
        istimeDown = true;
        delteTime = 0;
        // Drawn at once, since Update waits a full second before its first redraw and would show
        // the previous record's time until then.
        drawLeftTime();
        // Members without the verify right still see the row with its countdown, but neither of
        // the two buttons. A missing GuildManager counts as having no right.
        const bool mayVerify = Global::get<GuildManager>() && Global::use<GuildManager>().getIshaveCompetence(
                                                                  GuildDefine::GuildOptType::BOUNTY_VERIFY);
        widget::show(node("pendingrow/passbtn"), mayVerify);
        widget::show(node("pendingrow/refusebtn"), mayVerify);
        break;
    }
    case Tag::CANREWARD:
        widget::show(node("rewardrow"), true);
        break;
    }
}

void GuildDissuasionInfoPanel::drawLeftTime() {
    // The cast gives null for an empty selection as well as for another kind of record, so both
    // leave the label alone.
    auto pending = std::dynamic_pointer_cast<GuildBountyPendingVo>(m_selectData);
    if (!pending) {
        return;
    }
    widget::setText(widget::labelAt(node("pendingrow"), "timeLb"),
                    countdownText("GUILD_BOUNTY_PENDING_COUNT_TIME_STR", pending->getLeftTime()));
}

void GuildDissuasionInfoPanel::Update() {
    if (!istimeDown) {
        return;
    }
    delteTime += static_cast<float>(engine::Time::deltaTime());
    if (delteTime < 1.0f) {
        return;
    }
    // The time beyond one second is dropped. That does not distort the text, because drawLeftTime
    // asks the record for the time left and does not count seconds itself.
    delteTime = 0;
    if (m_selectData && m_selectData->tag() == Tag::PENDINT) {
        drawLeftTime();
    } else {
        // The selection is no longer a pending record, so the timer switches itself off.
        istimeDown = false;
    }
}

void GuildDissuasionInfoPanel::onClickPublish() {
    // The request needs p_index, which is read from the publish record, so the cast also serves as
    // the check that such a record is selected.
    if (auto p = std::dynamic_pointer_cast<GuildBountyPublishVo>(m_selectData)) {
        Global::use<GuildDissuasionManager>().send_guild_bounty_publish_c2s(p->p_index);
    }
}

void GuildDissuasionInfoPanel::onClickVerify(int32_t verifyType) {
    // The tag is checked again at the tap, as the request makes sense only for a record that is
    // still pending.
    if (m_selectData && m_selectData->tag() == Tag::PENDINT) {
        Global::use<GuildDissuasionManager>().send_guild_bounty_verify_c2s(m_selectData->getTaskId(), verifyType);
    }
}

void GuildDissuasionInfoPanel::onClickReward() {
    if (m_selectData && m_selectData->tag() == Tag::CANREWARD) {
        Global::use<GuildDissuasionManager>().send_guild_bounty_reward_c2s(m_selectData->getTaskId());
    }
}

void GuildDissuasionInfoPanel::onClickPublisher() {
    if (!m_selectData || m_selectData->tag() == Tag::PUBLISH) {
        return;
    }
    if (const qz_net::display_role* role = m_selectData->getPublishRole()) {
        Global::use<CheckOtherManager>().send_inspect_role_base_c2s(role->rolename, 0);
    }
}

// Window.

void GuildDissuasionWnd::setData(engine::GameObject* evaluateGo, int32_t firstIndex) {
    // Stored before init, because initScript hands the template to the detail panel while building
    // it.
    m_evaluateGo = evaluateGo;
    if (!m_isinit) {
        init();
    }
    initTab();
    // Forced, so that opening on the index already held in m_selectTab still activates the panel
    // and loads its list. The tab bar has to exist by now to be marked.
    onSelectTab(firstIndex, true);
}

void GuildDissuasionWnd::init() {
    engine::GameObject* go = gameObject();
    m_taskCellGo = widget::childAt(go, "TaskCell");
    // The template is hidden but kept, as the panels' grids make their cells from it.
    widget::show(m_taskCellGo.get(), false);
    initScript();
    keyText(widget::labelAt(go, "titleLb"), "GUILD_BOUNTY_TITLE_STR");
    const std::array<const char*, 4> tabKeys = {"GUILD_BOUNTY_TAG_GOINGON_STR", "GUILD_BOUNTY_TAG_PUBLISH_STR",
                                                "GUILD_BOUNTY_TAG_PEDING_STR", "GUILD_BOUNTY_TAG_CANREWARD_STR"};
    for (size_t i = 0; i < tabKeys.size(); ++i) {
        keyText(widget::labelAt(go, "tabs/tab" + std::to_string(i) + "/btnLb"), tabKeys[i]);
    }
    keyText(widget::labelAt(go, "explainbtn/btnLb"), "Common_Explain_STR");
    closeOnRelease(widget::childAt(go, "btnClose"), W::GUILDDISSUASION_WND_NAME, CloseSound::Back);
    widget::onClick(widget::childAt(go, "explainbtn"), this, [](auto&) {
        Global::use<PopWindowManager>().open(WndNameDefine::EXPLAIN_WND,
                                             Args{static_cast<int32_t>(ExplainDefine::ExplainType::GUILDDIS)});
    });
    // Set before the loop, because updateTipVisible returns early while it is false and the red
    // dots would not get their first state.
    m_isinit = true;
    for (TipType t : {TipType::GUILD_DIS_CAN_REWARD, TipType::GUILD_DIS_HAVE_PENDING, TipType::GUILD_DIS_HAVE_GOING}) {
        updateTipVisible(static_cast<int32_t>(t));
    }
}

void GuildDissuasionWnd::initScript() {
    engine::GameObject* go = gameObject();
    for (size_t i = 0; i < PANEL_PATHS.size(); ++i) {
        engine::GameObject* area = widget::childAt(go, PANEL_PATHS[i]);
        if (!area) {
            continue;
        }
        GuildDissuasionBasePanel* p = nullptr;
        // The position in PANEL_PATHS is used as the tag value, so the order of the paths, the
        // tabs and GuildDissuasionTag must agree.
        switch (static_cast<Tag>(i)) {
        case Tag::GOING:
            p = area->AddComponent<GuildDissuasionGoingPanel>();
            break;
        case Tag::PUBLISH:
            p = area->AddComponent<GuildDissuasionPublishPanel>();
            break;
        case Tag::PENDINT:
            p = area->AddComponent<GuildDissuasionPendingPanel>();
            break;
        case Tag::CANREWARD:
            p = area->AddComponent<GuildDissuasionRewardPanel>();
            break;
        }
        // Set before setData can run on the panel, since its first selection is already reported
        // through p_parent.
        p->p_parent = this;
        m_panels[static_cast<int32_t>(i)] = p;
    }
    if (engine::GameObject* right = widget::childAt(go, "right/info")) {
        m_infoPanel = right->AddComponent<GuildDissuasionInfoPanel>();
        m_infoPanel->initEvaluate(m_evaluateGo.get());
    }
}

void GuildDissuasionWnd::initTab() {
    // A new bar is made at each setData and replaces the former one, so the tab handler has to be
    // connected again.
    m_tabbar = std::make_unique<QVIconTab>();
    m_tabbar->isSetEnabled = false;
    addIconTabsAt(*m_tabbar, gameObject(), "tabs/tab", 4, "2ji_yeqian_di", "jiugongge_touming_di", 2);
    m_subs += m_tabbar->OnTabChange.connect(*this, [this](int32_t index) { onclickSelectTab(index); });
}

void GuildDissuasionWnd::onclickSelectTab(int32_t index) {
    if (index == m_selectTab) {
        return;
    }
    if (index == static_cast<int32_t>(Tag::GOING)) {
        // The ongoing tab shows what the server answers.
        Global::use<GuildDissuasionManager>().send_guild_bounty_query_ongoing_c2s();
        return;
    }
    onSelectTab(index, false);
}

void GuildDissuasionWnd::onSelectTab(int32_t index, bool forced) {
    if (index == m_selectTab && !forced) {
        return;
    }
    // Stored before the bar is marked. If the bar reports this selection back, onclickSelectTab
    // finds the index unchanged and stops, which avoids a loop or another query.
    m_selectTab = index;
    if (m_tabbar) {
        m_tabbar->OnSetSelected(index);
    }
    auto it = m_panels.find(index);
    if (it == m_panels.end() || !it->second) {
        return;
    }
    for (auto& [i, p] : m_panels) {
        if (p) {
            p->gameObject()->SetActive(false);
        }
    }
    // Activated before setData, so the grid is built and filled on an active object. setData
    // selects a record and through it also updates the right side.
    it->second->gameObject()->SetActive(true);
    it->second->setData(Args{m_taskCellGo.get()});
}

void GuildDissuasionWnd::onCellClick(const GuildBountyCellDataPtr& record) {
    engine::GameObject* go = gameObject();
    if (record) {
        widget::show(widget::childAt(go, "right/bgSp"), true);
        widget::show(widget::childAt(go, "left/bgSp"), true);
        // The detail is shown before it receives the record, so its labels are active when they
        // are measured for the layout.
        widget::show(m_infoPanel.get(), true);
        if (m_infoPanel) {
            m_infoPanel->setData(record, m_selectTab);
        }
        return;
    }
    widget::show(widget::childAt(go, "left/bgSp"), false);
    widget::show(m_infoPanel.get(), false);
    // On the publish tab the right background stays even without a record; on the other tabs it
    // goes with the detail.
    widget::show(widget::childAt(go, "right/bgSp"), m_selectTab == static_cast<int32_t>(Tag::PUBLISH));
}

void GuildDissuasionWnd::updateTipVisible(int32_t type) {
    // May be called before the window is built. Nothing is lost then, as init sets the three dots
    // itself.
    if (!m_isinit) {
        return;
    }
    const GuildDissuasionManager& mgr = Global::use<GuildDissuasionManager>();
    engine::GameObject* go = gameObject();
    switch (static_cast<TipType>(type)) {
    case TipType::GUILD_DIS_CAN_REWARD:
        // The tab number in the path is the tab's index: tab3 for claimable, tab2 for pending and
        // tab0 for ongoing records.
        widget::show(widget::childAt(go, "tabs/tab3/redSp"), mgr.getIshaveCanRewardData());
        break;
    case TipType::GUILD_DIS_HAVE_PENDING:
        widget::show(widget::childAt(go, "tabs/tab2/redSp"), mgr.getIshavePendingData());
        break;
    case TipType::GUILD_DIS_HAVE_GOING:
        widget::show(widget::childAt(go, "tabs/tab0/redSp"), mgr.getIshaveGoingData());
        break;
    default:
        break;
    }
}

GuildDissuasionBasePanel* GuildDissuasionWnd::panel(GuildDissuasionTag tag) const {
    auto it = m_panels.find(static_cast<int32_t>(tag));
    // Null when the tab's area was not found in the layout, so callers have to test the result.
    return it == m_panels.end() ? nullptr : it->second.get();
}

template <class P> P* GuildDissuasionWnd::shownPanel(GuildDissuasionTag tag) const {
    auto* p = dynamic_cast<P*>(panel(tag));
    // Gives the panel only while it is on screen. Notifications for a hidden list can be dropped,
    // because selecting its tab calls setData, which reads the manager's records again.
    return p && p->gameObject()->activeInHierarchy() ? p : nullptr;
}

void GuildDissuasionWnd::onDeletePublishData(int32_t index) {
    if (auto* p = shownPanel<GuildDissuasionPublishPanel>(Tag::PUBLISH)) {
        p->onDeletePublishData(index);
    }
}

void GuildDissuasionWnd::onRefreshPublishData() {
    // isInit is tested here because initCells, unlike onDeletePublishData, has no such test of its
    // own.
    if (auto* p = shownPanel<GuildDissuasionPublishPanel>(Tag::PUBLISH); p && p->isInit()) {
        p->initCells();
    }
}

void GuildDissuasionWnd::onAddRewardData(const GuildBountyCellDataPtr& record) {
    if (auto* p = shownPanel<GuildDissuasionRewardPanel>(Tag::CANREWARD)) {
        p->onAddRewardData(record);
    }
}

void GuildDissuasionWnd::onDeleteRewardData(const std::vector<int64_t>& ids) {
    if (auto* p = shownPanel<GuildDissuasionRewardPanel>(Tag::CANREWARD)) {
        p->onDeleteRewardData(ids);
    }
}

void GuildDissuasionWnd::onReinitRewardData() {
    if (auto* p = shownPanel<GuildDissuasionRewardPanel>(Tag::CANREWARD); p && p->isInit()) {
        // A full redraw: the first record becomes the selection and the claim-all button is set
        // again.
        p->initUI();
    }
}

void GuildDissuasionWnd::onAddPendingData(const GuildBountyCellDataPtr& record) {
    if (auto* p = shownPanel<GuildDissuasionPendingPanel>(Tag::PENDINT)) {
        p->onAddPendingData(record);
    }
}

void GuildDissuasionWnd::onDeletePendingData(int64_t id) {
    if (auto* p = shownPanel<GuildDissuasionPendingPanel>(Tag::PENDINT)) {
        p->onDeletePendingData(id);
    }
}

void GuildDissuasionWnd::onReInitPendingData() {
    if (auto* p = shownPanel<GuildDissuasionPendingPanel>(Tag::PENDINT); p && p->isInit()) {
        // Used when the pending list as a whole has changed, so the selection starts again at the
        // first record.
        p->initUI();
    }
}

// The window's own clip first, then the lists' clips, then the detail's scroll view above them.
void GuildDissuasionWnd::setDepth(int32_t depth) {
    m_depth = depth;
    engine::GameObject* go = gameObject();
    if (auto* own = go->GetComponent<engine::ui::UIPanel>()) {
        // A window depth of 10 gives 11 here, 12 for the lists and 13 for the detail. The lists
        // can share one depth, since onSelectTab shows one of them at a time.
        own->setDepth(depth + 1);
    }
    for (const char* path : PANEL_PATHS) {
        if (auto* p = UIUtils::componentAt<engine::ui::UIPanel>(go, std::string(path) + "/contentview")) {
            p->setDepth(depth + 2);
        }
    }
    if (auto* p = UIUtils::componentAt<engine::ui::UIPanel>(go, "right/info/scroll")) {
        p->setDepth(depth + 3);
    }
}

void GuildDissuasionWnd::_OnDestroy() {
    // The subscriptions go first, so that no grid or tab event reaches this window while the base
    // class takes it down.
    m_subs.clear();
    BaseWnd::_OnDestroy();
}

} // namespace kt
