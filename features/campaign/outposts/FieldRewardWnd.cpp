/*
 * Shows one outpost level before it is fought, with its model, drops, cost and tries left, and
 * turns its buttons into challenges, sweeps and purchases. setLevelId stores the level and passes
 * bind on as the set-up step; bind creates the grids, slots and handlers that initWnd then fills
 * from the level's table row. The player type that initWnd reads from that row steers nearly
 * everything after it: the two unlock kinds go to AreaUnlockManager, treasure outposts to their
 * service hooks, the rest to OutPostManager. Counts are read afresh at each use, so updateRecord
 * and the stamina watch need only rewrite the labels.
 */
#include "features/campaign/outposts/FieldRewardWnd.h"
#include "core/sound/SoundManager.h"
#include "defs/SoundDefine.h"
#include "features/campaign/common/FieldResReward.h"

#include "core/Global.h"
#include "core/log/LoggerHelper.h"
#include "defs/AttrKeyDefine.h"
#include "defs/CommonValueDefine.h"
#include "defs/ExplainDefine.h"
#include "defs/FunctionOpenDefine.h"
#include "defs/GuideDefine.h"
#include "defs/ModelDefine.h"
#include "defs/OutPostDefine.h"
#include "defs/ResourceTypeDefine.h"
#include "defs/WndNameDefine.h"
#include "engine/GameObject.h"
#include "engine/Instantiate.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "features/campaign/CampaignLookups.h"
#include "features/campaign/OutPostManager.h"
#include "features/campaign/common/TeamInstanceWidgets.h"
#include "features/campaign/outposts/TreasureOutpostServices.h"
#include "features/campaign/tower/TowerServices.h"
#include "features/city/BuildingManager.h"
#include "features/city/map/AreaUnlockManager.h"
#include "features/guide/GuideManager.h"
#include "features/items/BaseItem.h"
#include "features/items/ItemVo.h"
#include "features/player/FunctionOpenManager.h"
#include "features/player/MainCharManager.h"
#include "tables/ConstantTables.h"
#include "tables/FixedRows.h"
#include "tables/RowLookup.h"
#include "tables/shared_constant.h"
#include "tables/wild_map.h"
#include "ui/fly/FlyWordHooks.h"
#include "ui/fly/FlyWordManager.h"
#include "ui/grid/BaseResCell.h"
#include "ui/grid/GridSetup.h"
#include "ui/grid/QVGridList.h"
#include "ui/text/ResourceTip.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/utils/WidgetEvents.h"
#include "ui/windows/CloseButton.h"
#include "ui/windows/PopWindowManager.h"
#include "world/model/UIModelShow.h"

#include <algorithm>

namespace kt {

using namespace team_ui;

namespace {

using PT = OutPostDefine::OutPostLevelPlayerType;
using RT = OutPostDefine::OutPostRewardType;
// Hex colour that initResReward puts in square brackets as label markup.
constexpr const char* FIRST_DROP_COLOR = "ff0000";
// The order matters: initResReward gives its i-th resource line to the i-th path, whatever the
// resource, so a slot's name does not tie it to one.
constexpr std::string_view SLOT_PATHS[] = {"res/expSlot", "res/moneySlot", "res/firstSlot"};

// Player types come from the table rows as plain integers, so the enum is cast for the comparison,
// not the row's value.
bool is(int32_t playerType, PT t) {
    return playerType == static_cast<int32_t>(t);
}

bool isRow(int32_t type, RT t) {
    return type == static_cast<int32_t>(t);
}

// The result is null for a level that has no row, so each caller has to test it before reading a
// field.
const Proto::wild_outpost_protoItem* checkedLevelRow(int32_t levelId) {
    const auto* row = Proto::findRow<Proto::wild_outpost_proto>(int64_t{levelId});
    return row;
}

using campaign::detail::nextGuide;
using campaign::detail::placeX;

} // namespace

// The drop cell.

std::string FieldRewardGridCell::kindKey(int32_t rewardType) {
    // A type without a case, such as the NONE that treasure drops carry, gives an empty key, and
    // SetData then hides the label.
    switch (static_cast<RT>(rewardType)) {
    case RT::NORMAL:
        return "FIELD_REWARD_DROP_TYPE_2";
    case RT::TASK:
        return "FIELD_REWARD_DROP_TYPE_5";
    case RT::RANDOM:
        return "FIELD_REWARD_DROP_PROPOTITY_STR";
    case RT::FIRST:
        return "FIELD_FIRST_DROP_REWARD_STR";
    default:
        return {};
    }
}

void FieldRewardGridCell::SetData(const GridData& data) {
    auto entry = data.as<FieldRewardGridCellData>();
    // The cast gives null when the grid data holds no drop; the cell then logs it and keeps what
    // it showed before.
    if (!entry) {
        LoggerHelper::Error("FieldRewardWnd: a drop cell was given no drop");
        return;
    }
    SetData(entry);
}

// Fills the cell, which the grid may fill many times. The item is created on the first call only
// and reused later, so p_itemcellGo has to be set before that call; bind does this when the cell
// is created. The data must not be null, as it is read without a test.
void FieldRewardGridCell::SetData(const std::shared_ptr<FieldRewardGridCellData>& data) {
    m_data = data;
    engine::GameObject* root = gameObject();
    if (!m_item) {
        engine::GameObject* anchor = widget::childAt(root, "itemAnchor");
        // With no item template a bare object takes its place, and with no anchor the cell's own
        // root is the parent, so BaseItem has an object to sit on in either case.
        engine::GameObject* go = p_itemcellGo ? engine::Instantiate(p_itemcellGo.get(), anchor ? anchor : root)
                                              : engine::GameObject::Create("itemCell", anchor ? anchor : root);
        go->SetActive(true);
        go->transform()->setLocalScale(engine::Vector3::one());
        auto* item = go->GetOrAddComponent<BaseItem>();
        item->is_needShowCount = false;
        m_item = item;
    }
    // An entry without item data leaves the item as it was. getRewardEntries gives each entry an
    // ItemVo, even one whose set-up failed.
    if (m_data->p_itemdata) {
        m_item->SetData(m_data->p_itemdata);
    }
    const std::string key = kindKey(m_data->p_rewardtype);
    engine::GameObject* kind = widget::childAt(root, "kindLb");
    // Set both ways, because a reused cell may have had its label hidden by the drop it showed
    // before.
    widget::show(kind, !key.empty());
    if (!key.empty()) {
        write(kind, UIUtils::lanStr(key));
    }
}

// What the window computes.

int32_t FieldRewardWnd::swapCount(int32_t leftCount, int64_t stamina, int32_t cost) {
    // The sweep count is the least of the tries left, the tries the stamina pays for and the fixed
    // cap. With 8 tries, 45 stamina and a cost of 10, 45 / 10 gives 4, so the result is 4 if the
    // cap is not lower. The work is done in 64 bits because the stamina is 64-bit.
    int64_t n = leftCount;
    // A cost of zero would divide by zero; it means here that stamina sets no limit.
    if (cost != 0) {
        n = std::min<int64_t>(n, stamina / cost);
    }
    n = std::min<int64_t>(OutPostDefine::MAX_SWAP_TIMES, n);
    // The day's count is not held at zero (more used than free and bought): no sweep then.
    return static_cast<int32_t>(std::max<int64_t>(0, n));
}

// Each kind of outpost keeps its progress in another place, so the player type picks whom to ask.
// Where the treasure service gives no answer the level counts as not beaten, and its first-win
// drops stay on show.
bool FieldRewardWnd::getLevelIsBeaten(int32_t levelId, int32_t playerType) {
    if (is(playerType, PT::AREA_UNLOCK)) {
        return Global::use<AreaUnlockManager>().getoutpostIdIsBeaten(levelId);
    }
    if (is(playerType, PT::TREASURE)) {
        return TowerHooks::callOr("treasure outposts", &TowerServices::getOutPostIsChallenged, false, levelId);
    }
    if (is(playerType, PT::BUILDING_UNLOCK)) {
        return Global::use<AreaUnlockManager>().getBuildingoutpostIdIsBeaten(levelId);
    }
    // For the remaining kinds the manager's open state of the level is taken as beaten.
    return Global::use<OutPostManager>().getLevelIsOpen(levelId);
}

std::vector<FieldResReward> FieldRewardWnd::getResReward(int32_t levelId, int32_t playerType) {
    // Asked once, before the rows are walked, so that all of them are judged by the same state.
    // The predicate matches the kind that does not fit that state: FIRSTEXCEPT rows before the
    // first win, FIRST rows after it.
    const bool beaten = getLevelIsBeaten(levelId, playerType);
    return sumResourceRewards(levelId, [beaten](int32_t kind) {
        return (isRow(kind, RT::FIRSTEXCEPT) && !beaten) || (isRow(kind, RT::FIRST) && beaten);
    });
}

// Collects the item drops in table order, with the task item last. The size of the result also
// decides in initRewardCells whether the grid or the still row is used.
std::vector<FieldRewardGridCellData> FieldRewardWnd::getRewardEntries(int32_t levelId, int32_t playerType) {
    const bool treasure = is(playerType, PT::TREASURE);
    // First-win items are listed only for treasure and unlock outposts that are not beaten yet.
    // For other kinds the && stops early and the progress is not asked for.
    const bool firstShown = (treasure || is(playerType, PT::AREA_UNLOCK) || is(playerType, PT::BUILDING_UNLOCK)) &&
                            !getLevelIsBeaten(levelId, playerType);
    std::vector<FieldRewardGridCellData> out;
    auto add = [&out](int32_t protoId, int32_t count, RT kind) {
        FieldRewardGridCellData d;
        d.p_protoId = protoId;
        d.p_count = count;
        d.p_rewardtype = static_cast<int32_t>(kind);
        d.p_itemdata = std::make_shared<ItemVo>();
        // A drop whose item data cannot be set up is logged but still added, so it keeps its place
        // in the list and counts for the layout.
        if (Status s = d.p_itemdata->initDataByProtoId(protoId, count, 0); !s) {
            LoggerHelper::ErrorF("FieldRewardWnd: drop {} cannot be shown: {}", protoId, s.error().message);
        }
        out.push_back(std::move(d));
    };
    Proto::wild_outpost_rewards_proto::Instance().ListItem([&](const Proto::wild_outpost_rewards_protoItem& row) {
        // The whole reward table is walked on each call; a reward id of 0 marks a row that gives
        // nothing.
        if (row.outpostId != levelId || row.rewardId == 0) {
            return;
        }
        // Random rows are handed on as NORMAL, or as NONE for treasure, where the cell then shows
        // no kind label.
        if (isRow(row.outposttype, RT::RANDOM)) {
            add(row.rewardId, row.rewardcount, treasure ? RT::NONE : RT::NORMAL);
        } else if (isRow(row.outposttype, RT::FIRST) && row.rewardId > ResourceTypeDefine::MAXVALUE && firstShown) {
            // The test above is strict: an id equal to MAXVALUE or below it is taken as a resource
            // and left to the slots that getResReward feeds.
            add(row.rewardId, row.rewardcount, RT::FIRST);
        }
    });
    // This lookup allows for a missing row, and a taskgoodsId of 0 means the level has no task
    // item. A task item has a count of 1.
    if (const auto* row = Proto::findRow<Proto::wild_outpost_proto>(levelId, Proto::mayLack);
        row && row->taskgoodsId != 0) {
        add(row->taskgoodsId, 1, RT::TASK);
    }
    return out;
}

// Relies on m_playerType, so it is right only once initWnd has read the row. Unlock outposts have
// no tries to count and give 0, which makes their sweep count 0 as well.
int32_t FieldRewardWnd::getLeftCount() const {
    if (isUnlockKind()) {
        return 0;
    }
    if (is(m_playerType, PT::TREASURE)) {
        return TreasureOutpostHooks::callOr("treasure outposts", &TreasureOutpostServices::getLeftCount, 0, m_levelId);
    }
    return Global::use<OutPostManager>().getLeftCountLevelId(m_levelId);
}

int32_t FieldRewardWnd::getCurrentCanSwapMaxTimes() const {
    const auto* row = Proto::findRow<Proto::wild_outpost_proto>(m_levelId, Proto::mayLack);
    // Stamina is read at the moment of the call. A level without a row counts as costing 0, so
    // only the tries and the cap limit it then.
    return swapCount(getLeftCount(),
                     Global::use<MainCharManager>().getAttrValueInt64(AttrKeyDefine::ATTR_SELF_PHYSICAL),
                     row ? row->cost : 0);
}

// These two kinds have neither a count area nor sweep buttons, and their challenges check neither
// stamina nor tries.
bool FieldRewardWnd::isUnlockKind() const {
    return is(m_playerType, PT::AREA_UNLOCK) || is(m_playerType, PT::BUILDING_UNLOCK);
}

engine::GameObject* FieldRewardWnd::at(std::string_view path) const {
    return widget::childAt(gameObject(), path);
}

// Set-up and filling.

void FieldRewardWnd::_Awake() {
    CampaignWnd::_Awake();
    // The layout is bound on the first level given.
}

// The item template is stored before bind is handed over, since the cells made by bind's grids
// take it from m_itemcellGo.
void FieldRewardWnd::setLevelId(int32_t levelId, engine::GameObject* itemCell) {
    m_levelId = levelId;
    m_itemcellGo = itemCell;
    takeData(&FieldRewardWnd::bind);
}

// Prepares what is the same for every level: grids, fixed texts, slots, clicks and the stamina
// watch. Whatever depends on the level is left to initWnd.
void FieldRewardWnd::bind() {
    engine::GameObject* entry = at("entryTmpl");
    engine::Ref<FieldRewardWnd> self(this);
    auto giveCells = [&](QVGridList* grid) {
        // Connected before init, so that the cells created from then on have their component and
        // item template by the time they are first filled. The test for an existing component
        // keeps an object from getting a second one.
        m_subs += grid->OnCreateCell.connect(*this, [self](engine::GameObject* go) {
            if (go && self && !go->GetComponent<FieldRewardGridCell>()) {
                go->AddComponent<FieldRewardGridCell>()->p_itemcellGo = self->m_itemcellGo;
            }
        });
        grid->init(nullptr, nullptr);
    };
    // Many drops scroll along the grid.
    if (QVGridList* grid = addGrid(at("rewardGrid/content"), entry,
                                   {.direction = QVGridList::ScrollDirection::HORIZONTAL,
                                    .cellW = ENTRY_W,
                                    .cellH = ENTRY_W,
                                    .colNum = 1,
                                    .rowNum = 1,
                                    .startX = 160,
                                    .startY = -50,
                                    .totaladd = true,
                                    .dampen = GridSetup::Dampen{15.0f, 70.0f, 50.0f}})) {
        // If addGrid gives nothing, m_grid stays null and initRewardCells passes over it; the
        // row's grid below is handled alike.
        giveCells(grid);
        m_grid = grid;
    }
    // A few stand still in the row's places, which the row's move brings under the right column.
    if (QVGridList* grid = addGrid(at(ROW_PATH + std::string("/content")), entry,
                                   {.direction = QVGridList::ScrollDirection::HORIZONTAL,
                                    .cellW = ENTRY_W,
                                    .cellH = ENTRY_W,
                                    .colNum = 1,
                                    .rowNum = 1,
                                    .startX = ENTRY_W / 2,
                                    .startY = -50,
                                    .canDrag = false})) {
        giveCells(grid);
        m_rowGrid = grid;
    }
    write(at("rewardTitleLb"), UIUtils::lanStr("FIELD_REWARD_WIN_TITLE_STR"));
    write(at("dropStrLb"), UIUtils::lanStr("FIELD_REWARD_DROP_PROPOTITY_STR"));
    write(at("taskTipLb"), UIUtils::lanStr("FIELD_REWARD_TASK_TIP_STR"));
    write(at("countArea/normal/leftStrLb"), UIUtils::lanStr("FIELD_REWARD_TODAY_LEFT_COUNT_STR"));
    write(at("countArea/costStrLb"), UIUtils::lanStr("FIELD_REWARD_PHY_COST_STR"));
    write(at("sweepOnceBtn/btnLb"), UIUtils::lanStr("FIELD_REWARD_SWAP_ONCE_STR"));
    write(at("strategyBtn/btnLb"), UIUtils::lanStr("Common_Strategy_Str"));
    write(at("challengeBtn/btnLb"), UIUtils::lanStr("Common_Fight_Str"));
    if (engine::GameObject* view = at("modelView")) {
        m_model = view->GetOrAddComponent<RotateModel>();
        m_model->p_needaction = false;
    }
    m_toprewards.clear();
    for (std::string_view path : SLOT_PATHS) {
        engine::GameObject* slot = at(path);
        widget::show(slot, false);
        // A slot is stored even when its widget is not found, so that indexes keep matching
        // SLOT_PATHS; initResReward tests for the null.
        m_toprewards.emplace_back(slot);
    }
    // The handler gets the window as an argument from widget::onClick and captures only the method
    // pointer, not this.
    auto click = [this](std::string_view path, void (FieldRewardWnd::*fn)()) {
        widget::onClick(at(path), this, [fn](FieldRewardWnd& w) { (w.*fn)(); });
    };
    click("challengeBtn", &FieldRewardWnd::onChallenge);
    click("strategyBtn", &FieldRewardWnd::onStrategy);
    click("sweepOnceBtn", &FieldRewardWnd::onSwapOnce);
    click("sweepMoreBtn", &FieldRewardWnd::onSwapMore);
    click("countArea/buyBtn", &FieldRewardWnd::onBuyChallenge);
    click("countArea/nightmare/explainBtn", &FieldRewardWnd::onExplain);
    widget::onRelease(widget::childAt(gameObject(), "closeBtn"), this, [](FieldRewardWnd& w) { w.onCloseWnd(); });
    // Stamina can change while the window is open, and the number on the sweep button depends on
    // it. _OnDestroy stops the watch.
    m_physicalWatch.start(hud::playerStore(), AttrKeyDefine::ATTR_SELF_PHYSICAL,
                          World::AttrListener::of(this, &FieldRewardWnd::onPhysicalChanged));
}

// The old and new values go unused, because getCurrentCanSwapMaxTimes reads the stamina itself.
void FieldRewardWnd::onPhysicalChanged(int32_t, const World::AttrValue&, const World::AttrValue&) {
    updateSwapLabel();
}

// Fills the window from the level's row; without a row it leaves everything as bind set it up.
void FieldRewardWnd::initWnd() {
    const auto* row = checkedLevelRow(m_levelId);
    if (!row) {
        return;
    }
    // Must come before the calls below: isUnlockKind, getLeftCount and the reward lists all go by
    // this type.
    m_playerType = row->player_type;
    if (m_model) {
        m_model->setData(row->model_id, nullptr, 0, nullptr,
                         static_cast<int32_t>(ModelDefine::ModelShowRateType::NORMAL));
    }
    write(at("titleLb"), std::string(row->name));
    write(at("fightLb"), std::to_string(row->battlelevel));
    write(at("countArea/costLb"), std::to_string(row->cost));
    if (isUnlockKind()) {
        widget::show(at("countArea"), false);
        widget::show(at("sweepOnceBtn"), false);
        widget::show(at("sweepMoreBtn"), false);
    } else {
        initLeftCount();
        // Where no tries can be bought, the buy button goes. Treasure outposts are exempt whatever
        // their row says. A nightmare outpost loses only that button, while the other kinds also
        // lose the multiple sweep, and the single sweep moves to ONE_SWEEP_X to stand alone.
        if (!is(m_playerType, PT::TREASURE) && row->can_buy_times == 0) {
            widget::show(at("countArea/buyBtn"), false);
            if (!is(m_playerType, PT::FIELD_NIGHTMARE_SINGLE)) {
                widget::show(at("sweepMoreBtn"), false);
                placeX(at("sweepOnceBtn"), ONE_SWEEP_X);
            }
        }
    }
    updateSwapLabel();
    initResReward();
    initRewardCells();
}

// Nightmare outposts show the wins had against a common limit, a figure that does not depend on
// the level; the others show the tries left for this level.
void FieldRewardWnd::initLeftCount() {
    const bool nightmare = is(m_playerType, PT::FIELD_NIGHTMARE_SINGLE);
    widget::show(at("countArea/nightmare"), nightmare);
    widget::show(at("countArea/normal"), !nightmare);
    if (nightmare) {
        const int32_t limit = Proto::CommonData::value(Proto::fixed_rows::COMMON_NIGHTMARE_MAXCHANLLENGE_VALUE);
        write(at("countArea/nightmare/captionLb"), UIUtils::lanStr("OUTPOST_NIGHTMARE_WINTIMES_STR"));
        write(at("countArea/nightmare/valueLb"),
              UIUtils::lanStr(
                  "COMMON_FENSHUWITHKUOHAO_STR",
                  {std::to_string(Global::use<OutPostManager>().getNightmareHadWinTimes()), std::to_string(limit)}));
        // The value is placed right after the caption, whose width depends on the language, so the
        // caption has to be written before it is measured. A caption at x 10 with a printed width
        // of 80 puts the value at 90 plus NIGHTMARE_GAP.
        auto* caption = widget::labelAt(gameObject(), "countArea/nightmare/captionLb");
        if (engine::GameObject* value = at("countArea/nightmare/valueLb"); caption && value) {
            placeX(value, caption->gameObject()->transform()->localPosition().x +
                              static_cast<float>(caption->printedWidth()) + NIGHTMARE_GAP);
        }
        write(at("countArea/nightmare/tipLb"), UIUtils::lanStr("OUTPOST_NIGHTMARE_TIP_STR"));
        write(at("countArea/nightmare/explainBtn/btnLb"), UIUtils::lanStr("Common_Explain_STR"));
    } else {
        write(at("countArea/normal/leftLb"), std::to_string(getLeftCount()));
    }
}

void FieldRewardWnd::updateSwapLabel() {
    // Unlock outposts have no sweep count, so their label takes a fixed number; initWnd hides the
    // button anyway.
    const int32_t n = isUnlockKind() ? UNLOCK_SWEEP_LABEL : getCurrentCanSwapMaxTimes();
    write(at("sweepMoreBtn/btnLb"), UIUtils::lanStr("FIELD_REWARD_SWAP_BTN_STR", {std::to_string(n)}));
}

// Refreshes the counts only; the drops stay as they are. A call before the template has come can
// be dropped, since there is nothing to write to and initWnd reads the counts afresh when it fills
// the window.
void FieldRewardWnd::updateRecord() {
    if (!templateHasCome()) {
        return;
    }
    if (!isUnlockKind()) {
        initLeftCount();
    }
    updateSwapLabel();
}

// All slots are hidden first, so that a refill with fewer resources leaves no old one on show.
void FieldRewardWnd::initResReward() {
    m_topRewardId.clear();
    for (const auto& slot : m_toprewards) {
        widget::show(slot.get(), false);
    }
    const std::vector<FieldResReward> lines = getResReward(m_levelId, m_playerType);
    for (size_t i = 0; i < lines.size(); ++i) {
        m_topRewardId.push_back(lines[i].restype);
        // There may be more lines than slots. With three slots a fourth line, i = 3, gets null
        // here: its resource type is still kept in m_topRewardId, but nothing is drawn.
        engine::GameObject* slot = i < m_toprewards.size() ? m_toprewards[i].get() : nullptr;
        if (!slot) {
            continue;
        }
        slot->SetActive(true);
        if (engine::GameObject* icon = widget::childAt(slot, "iconSp")) {
            widget::setSprite(icon->GetComponent<engine::ui::UISprite>(),
                              ResourceTypeDefine::getRespath(lines[i].restype));
            // A press shows the resource's tip above the slot, the release takes it down.
            if (BaseResTipsBase* tip = addResTips(*icon)) {
                tip->setProtoId(lines[i].restype, ITEM_TIP_OFFSET_Y, false);
            }
        }
        std::string text = std::to_string(lines[i].resvalue);
        // A first-win amount of 500 becomes "500[ff0000]", the translated mark and "[-]"; the
        // closing tag ends the colour, so only the mark is tinted.
        if (lines[i].first) {
            text += "[" + std::string(FIRST_DROP_COLOR) + "]" + UIUtils::lanStr("FIELD_REWARD_FIRST_DROP_STR") + "[-]";
        }
        write(widget::childAt(slot, "numLb"), text);
    }
}

void FieldRewardWnd::initRewardCells() {
    m_entries = getRewardEntries(m_levelId, m_playerType);
    engine::GameObject* row = at(ROW_PATH);
    // From GRID_FROM drops on, the scrolling grid is used; below that, the still row.
    const bool useGrid = m_entries.size() >= GRID_FROM;
    widget::show(at("rewardGrid"), useGrid);
    widget::show(row, !useGrid);
    std::vector<std::shared_ptr<FieldRewardGridCellData>> data;
    for (const auto& e : m_entries) {
        // Each cell's data is a shared copy of its own, so the grids do not point into m_entries,
        // which the next refill replaces.
        data.push_back(std::make_shared<FieldRewardGridCellData>(e));
    }
    // The list not shown is emptied, so that a refill with another count leaves no cell behind.
    if (m_grid) {
        m_grid->SetData(useGrid ? toGridData(data) : GridDataList{}, 0, true, true);
    }
    if (m_rowGrid) {
        m_rowGrid->SetData(useGrid ? GridDataList{} : toGridData(data), 0, true, true);
    }
    if (!useGrid && row) {
        const size_t n = m_entries.size();
        // The row is moved as a whole to suit its number of cells. Any count other than 1 or 2
        // that is below GRID_FROM, zero included, takes THREE_ENTRY_X.
        placeX(row, n == 1 ? ONE_ENTRY_X : n == 2 ? TWO_ENTRY_X : THREE_ENTRY_X);
    }
}

// Actions.

void FieldRewardWnd::openBuyChallenge(int32_t buyLeftType) {
    // The treasure service needs the level as well as the purchase type; the manager's window is
    // opened with the type alone.
    if (is(m_playerType, PT::TREASURE)) {
        TreasureOutpostHooks::call("treasure outposts", &TreasureOutpostServices::openBuyChallengeWnd, buyLeftType,
                                   m_levelId);
    } else {
        Global::use<OutPostManager>().openBuyChallengeWnd(static_cast<OutPostDefine::OutPostBuyLeftType>(buyLeftType));
    }
}

// The order of the tests decides what the player sees. Unlock outposts are sent at once, without a
// look at stamina or tries. For the rest stamina comes before tries, so a player short of both is
// offered stamina first. Stamina equal to the cost is enough.
void FieldRewardWnd::onChallenge() {
    const auto* row = checkedLevelRow(m_levelId);
    if (!row) {
        return;
    }
    constexpr int32_t AUTO = static_cast<int32_t>(OutPostDefine::OutPostBuyLeftType::AUTO);
    if (is(m_playerType, PT::BUILDING_UNLOCK)) {
        Global::use<AreaUnlockManager>().send_grid_unlock_challenge_c2s(m_levelId);
    } else if (is(m_playerType, PT::AREA_UNLOCK)) {
        Global::use<AreaUnlockManager>().send_area_unlock_challenge_c2s(m_levelId);
    } else if (Global::use<MainCharManager>().getAttrValueInt64(AttrKeyDefine::ATTR_SELF_PHYSICAL) < row->cost) {
        Services<FlyWordHooks>::call("buy stamina", &FlyWordHooks::openBuyPhysicalWnd, false);
    } else if (is(m_playerType, PT::TREASURE)) {
        // Tested as below 1 and not as equal to 0, so that a count under zero also leads to the
        // purchase.
        if (getLeftCount() < 1) {
            openBuyChallenge(AUTO);
        } else {
            TreasureOutpostHooks::call("treasure outposts", &TreasureOutpostServices::sendChallenge, m_levelId);
        }
    } else if (Global::use<OutPostManager>().getLeftCountLevelId(m_levelId) >= 1) {
        Global::use<OutPostManager>().send_outpost_challenge_c2s(m_levelId);
    } else if (row->can_buy_times != 0) {
        // Opened with BEAUTO here, while the treasure branch and the buy button use AUTO.
        Global::use<OutPostManager>().openBuyChallengeWnd(OutPostDefine::OutPostBuyLeftType::BEAUTO);
    } else {
        Global::use<FlyWordManager>().showSystemTips(UIUtils::lanStr("FIELD_LANGUAGE_LEFT_COUNT_TIPS_STR"));
    }
    // Reached from each branch, even when only a tip or a purchase window came up; only a missing
    // row skips it.
    nextGuide();
}

// Sends a single sweep as soon as the function is open; unlike onSwapMore it works out no count
// first.
void FieldRewardWnd::onSwapOnce() {
    if (!Global::use<FunctionOpenManager>().checkandFlyTip(FunctionOpenDefine::FUNCTION_OPEN_ID_SWAPONE)) {
        return;
    }
    if (is(m_playerType, PT::TREASURE)) {
        TreasureOutpostHooks::call("treasure outposts", &TreasureOutpostServices::sendSweep, m_levelId, 1);
    } else {
        Global::use<OutPostManager>().send_outpost_sweep_c2s(1);
    }
}

void FieldRewardWnd::onSwapMore() {
    if (!Global::use<FunctionOpenManager>().checkandFlyTip(FunctionOpenDefine::FUNCTION_OPEN_ID_SWAPTEN)) {
        return;
    }
    // Worked out again rather than taken from the label. With 5 tries, 25 stamina and a cost of 10
    // it is 2, if the cap allows. With 7 stamina it is 0 although tries are left, which leads to
    // the stamina window; with no tries left it leads to buying some.
    const int32_t n = getCurrentCanSwapMaxTimes();
    if (n != 0) {
        if (is(m_playerType, PT::TREASURE)) {
            TreasureOutpostHooks::call("treasure outposts", &TreasureOutpostServices::sendSweep, m_levelId, n);
        } else {
            // The narrowing to 8 bits comes after swapCount has applied its cap and its floor of
            // zero.
            Global::use<OutPostManager>().send_outpost_sweep_c2s(static_cast<uint8_t>(n));
        }
        return;
    }
    if (getLeftCount() != 0) {
        // Tries are left: the stamina is short.
        Services<FlyWordHooks>::call("buy stamina", &FlyWordHooks::openBuyPhysicalWnd, false);
    } else {
        openBuyChallenge(static_cast<int32_t>(OutPostDefine::OutPostBuyLeftType::AUTO));
    }
}

void FieldRewardWnd::onBuyChallenge() {
    openBuyChallenge(static_cast<int32_t>(OutPostDefine::OutPostBuyLeftType::AUTO));
}

void FieldRewardWnd::onStrategy() {
    // Only requests the hint list for this level; no window is opened here.
    Global::use<OutPostManager>().send_outpost_hint_list_c2s(m_levelId);
}

void FieldRewardWnd::onExplain() {
    Global::use<PopWindowManager>().open(WndNameDefine::EXPLAIN_WND,
                                         Args{static_cast<int32_t>(ExplainDefine::ExplainType::NIGHTMARE_EXPLAIN)});
}

void FieldRewardWnd::onCloseWnd() {
    closeWindow(WndNameDefine::FIELD_REWARD);
    // nextGuide is a free function that uses nothing of the window, so it can run after the close.
    nextGuide();
}

void FieldRewardWnd::completedOpen() {
    CampaignWnd::completedOpen();
    if (Global::get<GuideManager>()) {
        // The level id is part of the trigger's name, so a guide step can wait for one particular
        // level: level 12 gives the window's name followed by "_12".
        Global::get<GuideManager>()->TriggerEvent(
            Module::GuideDefine::GuideTriggerType::OpenWnd,
            Args{std::string(WndNameDefine::FIELD_REWARD) + "_" + std::to_string(m_levelId)});
    }
}

void FieldRewardWnd::_OnDestroy() {
    // Stopped before anything else, so that no stamina change calls into a window being torn down.
    m_physicalWatch.stop();
    // An area-unlock window tells the building side that its area is left. The manager is tested
    // first because it may not exist at this point, and the base class is torn down last.
    if (is(m_playerType, PT::AREA_UNLOCK) && Global::get<BuildingManager>()) {
        Global::use<BuildingManager>().onQuitFromArea(AreaUnlockManager::getAreaIdByOutpostId(m_levelId));
    }
    CampaignWnd::_OnDestroy();
}

} // namespace kt
