/*
 * Draws the event window, with its reward steps, ranking and countdown, and the preview of rank
 * rewards. Each window takes the shared event data and an item cell template in setData, builds
 * its grids, and fills them with row objects made by the data object. The grids attach a cell
 * component to every row object they create; step and band cells then receive the template and
 * build their reward icons from it. Claiming only sends a request, and the rows change when the
 * manager calls UpdateContent after the answer. Callbacks and templates have to be in place before
 * a grid's init runs.
 */
#include "features/speedup_gift/SpeedUpGiftWnds.h"

#include "core/log/LoggerHelper.h"
#include "core/util/TimeUtils.h"
#include "defs/ColorDefine.h"
#include "defs/EffectDefine.h"
#include "defs/SpeedUpGiftDefine.h"
#include "defs/WndNameDefine.h"
#include "engine/Instantiate.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "features/items/BaseItem.h"
#include "features/items/ItemVo.h"
#include "features/login/serverlist/ServerDataTimeManager.h"
#include "ui/grid/GridSetup.h"
#include "ui/grid/QVGridList.h"
#include "ui/grid/RowTaps.h"
#include "ui/text/HtmlUtils.h"
#include "ui/text/QVSpriteAnimation.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/utils/WidgetEvents.h"
#include "ui/windows/PopWindowManager.h"

namespace kt {

namespace {

using engine::GameObject;
using GiftStatus = SpeedUpGiftDefine::Status;

std::shared_ptr<SpeedUpGiftData> dataArg(const Args& list, std::string_view wnd) {
    auto data = argAt<std::shared_ptr<SpeedUpGiftData>>(list, 0, nullptr);
    // Both setData methods stop on a null result before calling the base, so the window's later
    // steps have to cope with missing data.
    if (!data) {
        LoggerHelper::ErrorF("{}: opened without the event's data; nothing is shown", wnd);
    }
    return data;
}

} // namespace

// Reward rows.

void SpeedUpRewardRow::make(GameObject* itemTemplate, GameObject* pos, float step, float scale) {
    if (m_made) {
        return;
    }
    // Set before the check, so a missing template or place is logged once and not tried again on
    // later calls.
    m_made = true;
    if (!itemTemplate || !pos) {
        LoggerHelper::Error("speed-up gift: no item cell template or place; the rewards are not shown");
        return;
    }
    for (size_t i = 0; i < CELLS; ++i) {
        GameObject* go = engine::Instantiate(itemTemplate, pos);
        go->SetActive(true);
        // Cells are laid out from the left edge of the place: with a step of 98 they stand at 0,
        // 98, 196 and so on. The scale shrinks the cell but not the step.
        go->transform()->setLocalPosition({step * static_cast<float>(i), 0.0f, 0.0f});
        go->transform()->setLocalScale({scale, scale, scale});
        auto* item = go->GetOrAddComponent<BaseItem>();
        item->is_needShowName = false;
        m_itemcells.emplace_back(item);
    }
}

void SpeedUpRewardRow::show(const std::vector<std::shared_ptr<ItemVo>>& items, int32_t countFontSize) {
    if (items.size() > CELLS) {
        LoggerHelper::WarningF("speed-up gift: {} rewards in a row; the ones past the fifth are not shown",
                               items.size());
    }
    // Runs over the cells made, not over the items, so cells left from a longer row are hidden
    // when a row object is reused. With two items, cells 0 and 1 are shown and the others switched
    // off. If make produced no cells, nothing happens.
    for (size_t i = 0; i < m_itemcells.size(); ++i) {
        BaseItem* cell = m_itemcells[i].get();
        if (!cell) {
            continue;
        }
        // A null item hides its cell and leaves a gap; the items after it do not move up.
        const bool has = i < items.size() && items[i];
        cell->gameObject()->SetActive(has);
        if (has) {
            // Zero or less keeps the cell's own font size.
            if (countFontSize > 0) {
                cell->setCountFontSize(countFontSize);
            }
            cell->SetData(items[i]);
        }
    }
}

// Step cell.

void SpeedUpContentCell::init() {
    GameObject* go = gameObject();
    widget::setText(widget::labelAt(go, "hadget/label"), UIUtils::lanStr("COMMON_HAD_CLAMINED_STR"));
    widget::setText(widget::labelAt(go, "getBtn/label"), UIUtils::lanStr("Common_Receive_Str"));
    if (GameObject* fx = widget::childAt(go, "getBtn/effectSp")) {
        // The animation is added here because addEffect and removeEffect only look it up and do
        // nothing with it when it is absent.
        fx->GetOrAddComponent<QVSpriteAnimation>();
    }
    NewQVBaseCell::init();
}

void SpeedUpContentCell::registEvent() {
    // The click handler reads m_vo when the tap comes, so a reused cell claims the step it shows
    // at that moment.
    widget::onRowClick(widget::childAt(gameObject(), "getBtn"), this, [](SpeedUpContentCell& c) { c.onReward(); });
}

void SpeedUpContentCell::SetData(const GridData& data) {
    // Stored before the base call, since initCell draws from m_vo. A row of the wrong type leaves
    // it null and skips the base, and from then on onReward sends nothing.
    m_vo = data.as<SpeedUpContentCellVo>();
    if (!m_vo) {
        LoggerHelper::Error("SpeedUpContentCell: a row that is not a reward step is not shown");
        return;
    }
    NewQVBaseCell::SetData(data);
}

void SpeedUpContentCell::setCellsObject(GameObject* itemTemplate) {
    // The cell may get its template before the grid has initialised it, so the set-up is done here
    // if it is still due.
    if (!is_init) {
        init();
    }
    m_rewards.make(itemTemplate, widget::childAt(gameObject(), "itempos"), 98.0f, 0.8f);
    // If the row's data came before the template, it was drawn without icons; drawing again fills
    // the cells just made.
    if (is_havedata) {
        initCell();
    }
}

void SpeedUpContentCell::initCell() {
    // Drawing can be asked for before the cell is ready or has a step, from setCellsObject among
    // others, so both are checked.
    if (!getIsReady() || !m_vo) {
        return;
    }
    GameObject* go = gameObject();
    m_rewards.show(m_vo->p_itemlist, 22);
    // The step's time in seconds becomes one text, used in both the title and the notice.
    const std::string time = ServerDataTimeManager::getDateTimeStr(m_vo->p_time);
    widget::setText(widget::labelAt(go, "titleLb"), UIUtils::lanStr("SPEEDUP_GIFT_CELL_TITLE", {time}));
    widget::setText(widget::labelAt(go, "desLb"), UIUtils::lanStr("SPEEDUP_GIFT_CELL_DES", {time}));
    updateRight();
}

void SpeedUpContentCell::updateRight() {
    GameObject* go = gameObject();
    // Each call sets all three parts, so a reused row cannot keep the button or the claimed mark
    // of its former step. In every case exactly one of the three is visible.
    auto set = [go](bool notice, bool button, bool claimed) {
        widget::show(widget::childAt(go, "desLb"), notice);
        widget::show(widget::childAt(go, "getBtn"), button);
        widget::show(widget::childAt(go, "hadget"), claimed);
    };
    switch (static_cast<GiftStatus>(m_vo->p_status)) {
    case GiftStatus::NOT_ACHIEVE:
        set(true, false, false);
        break;
    case GiftStatus::ACHIEVED:
        set(false, true, false);
        break;
    case GiftStatus::REWARDED:
        set(false, false, true);
        break;
    // getSpeedUpCellData yields only the three states above; any other value would leave the parts
    // as they are.
    default:
        break;
    }
}

void SpeedUpContentCell::onReward() {
    if (m_vo) {
        // Only the step's id is sent. The button stays until the answer brings the new claimed
        // list.
        Global::use<SpeedUpGiftManager>().rewardGift(m_vo->p_id);
    }
}

void SpeedUpContentCell::addEffect() {
    GameObject* fx = widget::childAt(gameObject(), "getBtn/effectSp");
    widget::show(fx, true);
    // Without the effect object both the lookup and the playback are skipped, so a layout that
    // lacks it still works.
    if (auto* anim = fx ? fx->GetComponent<QVSpriteAnimation>() : nullptr) {
        UIUtils::setUIEffectShow(anim, static_cast<int32_t>(EffectDefine::EffectUIEffectType::BTN), false);
        anim->Play();
    }
}

void SpeedUpContentCell::removeEffect() {
    GameObject* fx = widget::childAt(gameObject(), "getBtn/effectSp");
    widget::show(fx, false);
    if (auto* anim = fx ? fx->GetComponent<QVSpriteAnimation>() : nullptr) {
        // Paused as well as hidden; addEffect shows the object and calls Play again.
        anim->Pause();
    }
}

// Band cell.

void SpeedUpPreviewCell::SetData(const GridData& data) {
    m_vo = data.as<SpeedUpPreviewCellVo>();
    if (!m_vo) {
        LoggerHelper::Error("SpeedUpPreviewCell: a row that is not a rank band is not shown");
        return;
    }
    NewQVBaseCell::SetData(data);
}

void SpeedUpPreviewCell::setCellsObject(GameObject* itemTemplate) {
    if (!is_init) {
        init();
    }
    // The item cell's icon is 84 high and the bands follow each other 78 apart: at nine tenths the
    // icons of neighbouring bands do not meet, so a tap near a band's edge reaches that band's own.
    m_rewards.make(itemTemplate, widget::childAt(gameObject(), "itempos"), 118.0f, 0.9f);
    // Same order question as in the step cell: data that came first is drawn again once the icons
    // exist.
    if (is_havedata) {
        initCell();
    }
}

void SpeedUpPreviewCell::initCell() {
    if (!getIsReady() || !m_vo) {
        return;
    }
    m_rewards.show(m_vo->p_itemlist, 22);
    widget::setText(widget::labelAt(gameObject(), "titleLb"), m_vo->p_ranktitle);
}

// Ranking cell.

void SpeedUpRankCell::SetData(const GridData& data) {
    m_vo = data.as<SpeedUpRankCellVo>();
    if (!m_vo) {
        LoggerHelper::Error("SpeedUpRankCell: a row that is not a ranked player is not shown");
        return;
    }
    NewQVBaseCell::SetData(data);
}

void SpeedUpRankCell::initCell() {
    // Unlike the other two cells this one has no reward icons and waits for no template, so the
    // row object is all it needs.
    if (!m_vo) {
        return;
    }
    GameObject* go = gameObject();
    widget::setText(widget::labelAt(go, "rankLb"), std::to_string(m_vo->p_rank));
    // Another player's name: the label reads markup, so the name cannot bring its own.
    widget::setPlayerText(widget::labelAt(go, "nameLb"), m_vo->p_name);
    // The ranking value is the player's total in seconds, formatted like the step times.
    widget::setText(widget::labelAt(go, "timeLb"), ServerDataTimeManager::getDateTimeStr(m_vo->p_time));
}

// Event window.

void SpeedUpGiftWnd::setData(const Args& list) {
    m_data = dataArg(list, WndNameDefine::SPEEDUPGIFT_WND_NAME);
    if (!m_data) {
        return;
    }
    // Taken before the base call, because the step grid's callback passes it to every new cell.
    m_itemCellGo = argAt<GameObject*>(list, 1, nullptr);
    NewBaseWnd::setData(list);
}

void SpeedUpGiftWnd::init() {
    GameObject* root = gameObject();
    m_closeBtn = UIUtils::componentAt<engine::ui::UIButton>(root, "top/closeBtn");
    initRankGrid();
    // Labels and text keys are matched by position, seven of each, so a label added to one list
    // needs its key at the same place in the other.
    initFixLb({widget::labelAt(root, "rank/emptyLb"), widget::labelAt(root, "previewBtn/label"),
               widget::labelAt(root, "rank/myCaptionLb"), widget::labelAt(root, "cdCaptionLb"),
               widget::labelAt(root, "top/titleLb"), widget::labelAt(root, "rank/titleLb"),
               widget::labelAt(root, "tipsLb")},
              {"ROBMINE_LANGUAGE_RECORD_EMPTY_STR", "Common_Reward_Preview_STR",
               "GUILDBOSS_LANGUAGE_DAMAGERANK_MY_RANK_STR", "RACING_LANGUAGE_COUNT_TIME_STR", "SPEEDUP_GIFT_TITLE",
               "SPEEDUP_GIFT_RANK_TITLE_NAME", "SPEEDUP_GIFT_TIPS_NAME"});
    NewBaseWnd::init();
}

void SpeedUpGiftWnd::initRankGrid() {
    GameObject* root = gameObject();
    auto* grid = addGrid(widget::childAt(root, "rank/view/content"), widget::childAt(root, "rankcell"),
                         {.direction = QVGridList::ScrollDirection::VERTICAL,
                          .cellW = 400,
                          .cellH = 71,
                          .colNum = 1,
                          .rowNum = 1,
                          .startX = 460,
                          .startY = -85,
                          .totaladd = false});
    // Without the grid m_rankGrid stays unset; updateRank then skips the rows but still writes the
    // player's own rank.
    if (!grid) {
        LoggerHelper::Error("SpeedUpGiftWnd: the layout has no ranking list or no ranking row");
        return;
    }
    // Added before the grid's init, so that rows created during it get their component too. The
    // check keeps a row object from getting a second one.
    grid->OnCreateCell.add([](GameObject* c) {
        if (c && !c->GetComponent<SpeedUpRankCell>()) {
            c->AddComponent<SpeedUpRankCell>();
        }
    });
    grid->init();
    m_rankGrid = grid;
}

void SpeedUpGiftWnd::initGrid() {
    GameObject* root = gameObject();
    auto* grid = addGrid(widget::childAt(root, "content/view/content"), widget::childAt(root, "contentcell"),
                         {.direction = QVGridList::ScrollDirection::VERTICAL,
                          .cellW = 620,
                          .cellH = 148,
                          .colNum = 1,
                          .rowNum = 1,
                          .startX = 52,
                          .startY = -96,
                          .totaladd = false});
    if (!grid) {
        LoggerHelper::Error("SpeedUpGiftWnd: the layout has no step list or no step row");
        return;
    }
    // The callback holds a Ref instead of a bare pointer, so it can tell that the window is gone
    // and do nothing.
    engine::Ref<SpeedUpGiftWnd> self(this);
    grid->OnCreateCell.add([self](GameObject* c) {
        if (!self || !c || c->GetComponent<SpeedUpContentCell>()) {
            return;
        }
        // The component is given the template as soon as it is added, which builds the row's
        // reward cells before it is used.
        c->AddComponent<SpeedUpContentCell>()->setCellsObject(self->m_itemCellGo.get());
    });
    grid->init();
    m_grid = grid;
}

void SpeedUpGiftWnd::registEvent() {
    if (GameObject* btn = widget::childAt(gameObject(), "previewBtn")) {
        widget::onClick(btn, this, [](SpeedUpGiftWnd& s) { s.onOpenPreviewUI(); });
    }
    NewBaseWnd::registEvent();
}

void SpeedUpGiftWnd::initWnd() {
    if (!m_data) {
        return;
    }
    // The total is coloured first and then placed in a sentence that gets its own colour, so the
    // number keeps yellow inside the blue text.
    const std::string total = HtmlUtils::getWidgetColorText(
        ServerDataTimeManager::getDateTimeStr(m_data->getSpeedUpTotalTime()), ColorDefine::NUM_YELLOW_HTML);
    widget::setText(widget::labelAt(gameObject(), "totalLb"),
                    HtmlUtils::getWidgetColorText(UIUtils::lanStr("SPEEDUP_GIFT_TOTAL_TIME_NAME", {total}),
                                                  ColorDefine::HINT_BLUE_TEXT_COLOR_STR));
    UpdateContent(true);
    updateRank();
}

void SpeedUpGiftWnd::UpdateContent(bool isinit) {
    if (!m_data || !m_grid) {
        return;
    }
    // The rows are rebuilt from the whole step table on each call, so a refresh picks up new
    // totals and claimed steps alike. The first fill and a refresh differ only in the arguments
    // given to the grid.
    GridDataList rows = toGridData(m_data->getSpeedUpCellData());
    if (isinit) {
        m_grid->SetData(std::move(rows), 1, true, true);
    } else {
        m_grid->SetData(std::move(rows), 0, false, false);
    }
}

void SpeedUpGiftWnd::updateRank() {
    if (!m_data) {
        return;
    }
    GameObject* root = gameObject();
    const auto rows = m_data->getSpeedUpRankData();
    if (m_rankGrid) {
        // The rows are passed without being moved, because the empty notice below still asks the
        // same list.
        m_rankGrid->SetData(toGridData(rows));
    }
    widget::show(widget::childAt(root, "rank/emptyLb"), rows.empty());
    const int32_t mine = m_data->getMyRank();
    // A rank of 0 means the player is not in the ranking and shows the unranked text; a rank of 3
    // shows "3".
    widget::setText(widget::labelAt(root, "rank/myRankLb"),
                    mine == 0 ? UIUtils::lanStr("GUILDBOSS_LANGUAGE_DAMAGERANK_MY_RANK_UNRANK_STR")
                              : std::to_string(mine));
}

void SpeedUpGiftWnd::onOpenPreviewUI() {
    if (Global::get<PopWindowManager>()) {
        Global::use<PopWindowManager>().open(WndNameDefine::SPEEDUPPREVIEW_WND_NAME, {m_data});
    }
}

void SpeedUpGiftWnd::UpdateCDUI() {
    widget::setText(widget::labelAt(gameObject(), "cdLb"), UIUtils::lanStr("RACING_LANGUAGE_IS_OVER_TIME"));
}

void SpeedUpGiftWnd::setCDLeftTime(int32_t left) {
    widget::setText(widget::labelAt(gameObject(), "cdLb"), ServerDataTimeManager::getDateTimeMinShowStr(left));
}

void SpeedUpGiftWnd::Update() {
    NewBaseWnd::Update();
    if (!templateHasCome() || !m_data) {
        return;
    }
    const int32_t left = m_data->getActivityLeftTime();
    // The end text is written again on every frame while the time is 0. If a new state message
    // brings time again, the next frames go past this branch and the countdown resumes.
    if (left == 0) {
        UpdateCDUI();
        return;
    }
    const int32_t now = TimeUtils::GetTime();
    // The label is rewritten at most once a second: with m_lastTime at 100, frames at 100 change
    // nothing and the first one at 101 writes the new time.
    if (now - m_lastTime >= 1) {
        setCDLeftTime(left);
        m_lastTime = now;
    }
}

void SpeedUpGiftWnd::CloseWnd(const std::string&) {
    // The argument is ignored; the window always closes under its own registered name.
    NewBaseWnd::CloseWnd(std::string(WndNameDefine::SPEEDUPGIFT_WND_NAME));
}

// Rank-reward preview.

void SpeedUpGiftPreviewWnd::setData(const Args& list) {
    m_data = dataArg(list, WndNameDefine::SPEEDUPPREVIEW_WND_NAME);
    if (!m_data) {
        return;
    }
    // Kept for the band cells, which get it when the grid creates them.
    m_itemcellGo = argAt<GameObject*>(list, 1, nullptr);
    NewBaseWnd::setData(list);
}

void SpeedUpGiftPreviewWnd::init() {
    GameObject* root = gameObject();
    m_closeBtn = UIUtils::componentAt<engine::ui::UIButton>(root, "closeBtn");
    // Paired by position, as in the event window.
    initFixLb({widget::labelAt(root, "titleLb"), widget::labelAt(root, "tipsLb")},
              {"Common_Reward_Preview_STR", "SPEEDUP_GIFT_PREVIEW_TIPS"});
    NewBaseWnd::init();
}

void SpeedUpGiftPreviewWnd::initGrid() {
    GameObject* root = gameObject();
    auto* grid = addGrid(widget::childAt(root, "view/content"), widget::childAt(root, "previewcell"),
                         {.direction = QVGridList::ScrollDirection::VERTICAL,
                          .cellW = 560,
                          .cellH = 78,
                          .colNum = 1,
                          .rowNum = 1,
                          .startX = 275,
                          .startY = -30,
                          .totaladd = false});
    if (!grid) {
        LoggerHelper::Error("SpeedUpGiftPreviewWnd: the layout has no list or no band row");
        return;
    }
    // As with the step grid, the Ref lets a callback that outlives the window end without touching
    // it.
    engine::Ref<SpeedUpGiftPreviewWnd> self(this);
    grid->OnCreateCell.add([self](GameObject* c) {
        if (!self || !c || c->GetComponent<SpeedUpPreviewCell>()) {
            return;
        }
        c->AddComponent<SpeedUpPreviewCell>()->setCellsObject(self->m_itemcellGo.get());
    });
    grid->init();
    m_grid = grid;
}

void SpeedUpGiftPreviewWnd::initWnd() {
    if (m_data && m_grid) {
        // The bands come from the table alone, so no server message has to refresh this list while
        // it is open.
        m_grid->SetData(toGridData(m_data->getSpeedUpPreviewData()));
    }
}

void SpeedUpGiftPreviewWnd::CloseWnd(const std::string&) {
    NewBaseWnd::CloseWnd(std::string(WndNameDefine::SPEEDUPPREVIEW_WND_NAME));
}

} // namespace kt
