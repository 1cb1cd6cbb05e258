/*
 * Draws one group of achievements as a window of two parts: rows with show index 0 stand fixed at
 * the top, the others scroll in a grid below. setData stores the shared list and the group, init
 * builds the grid, and initWnd then fills both parts from the list. Later add, replace, delete and
 * progress calls read that same list again, so it must already hold the change when they run. Each
 * row is a cell that takes an icon template and an achievement record, and its button passes the
 * record on to CommonTaskManager.
 */
#include "features/achievements/AchievementWnd.h"

#include "core/Global.h"
#include "core/log/LoggerHelper.h"
#include "defs/EffectDefine.h"
#include "defs/WndNameDefine.h"
#include "engine/Instantiate.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "features/items/BaseItem.h"
#include "features/items/ItemVo.h"
#include "features/quests/InternalQuestManager.h"
#include "tables/RowLookup.h"
#include "tables/achievement.h"
#include "ui/grid/GridSetup.h"
#include "ui/grid/QVGridList.h"
#include "ui/grid/RowTaps.h"
#include "ui/text/QVSpriteAnimation.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/utils/WidgetEvents.h"
#include "ui/windows/CloseButton.h"

#include <algorithm>
#include <string>

namespace kt {

namespace {

using engine::GameObject;

constexpr int32_t FIX_TAG = 1;
constexpr int32_t SCROLL_TAG = 0;
constexpr int32_t DUNGEON_GROUP = static_cast<int32_t>(AchievementDefine::AchievementShowType::DUNGEON);
constexpr float FIX_CELL_STEP = 118.0f;
// The most fixed rows the window's layout gives the list a view for.
constexpr int32_t MOST_FIXED_ROWS = 3;

// Show index 0 doubles as the marker for a fixed row, so changing an entry's index from 0 to 5 in
// the table moves it into the scrolling list.
bool fixedRow(const Proto::achieve_protoItem& row) {
    return row.show_index == 0;
}

// The list order of the scrolling entries: by show index alone; ties keep the stored order.
void sortByShowIndex(std::vector<AchievementVoPtr>& list) {
    // stable_sort is what keeps ties in stored order: indexes 3, 1, 3 become 1, 3, 3 with the two
    // 3s as they were. The fallback of 0 keeps the comparison defined for an entry without a row,
    // though fillGrid has already filtered those out.
    std::stable_sort(list.begin(), list.end(), [](const AchievementVoPtr& a, const AchievementVoPtr& b) {
        const auto* ra = AchievementData::row(a->p_protoId);
        const auto* rb = AchievementData::row(b->p_protoId);
        return (ra ? ra->show_index : 0) < (rb ? rb->show_index : 0);
    });
}

} // namespace

// Decides whether an entry that can't be claimed yet still has a working button. The dungeon group
// and type 1 never do; type 6 does unless its detail type is 610, so 6 with 611 passes and 6 with
// 610 doesn't.
bool getIsNeedShowGoBtn(const Proto::achieve_protoItem& row) {
    if (row.show_type == DUNGEON_GROUP) {
        return false;
    }
    if (row.type == 1) {
        return false;
    }
    return !(row.type == 6 && row.detalitype == 610);
}

// Cell.

GridDataId AchievementCell::GetDataId() {
    // The id must be built just as in the window's GetCellById calls, from the proto id widened to
    // 64 bits, or progress changes wouldn't find their cell. A cell without a record has an empty
    // id.
    return m_achieveData ? GridDataId(int64_t{m_achieveData->p_protoId}) : GridDataId{};
}

void AchievementCell::init() {
    // The flag limits the button wiring to one run per cell, however often init is called.
    if (is_init) {
        return;
    }
    is_init = true;
    GameObject* go = gameObject();
    widget::onRowClick(widget::childAt(go, "goBtn"), this, [](AchievementCell& s) { s.onGoField(); });
    if (GameObject* fx = widget::childAt(go, "goBtn/effectSp")) {
        fx->GetOrAddComponent<QVSpriteAnimation>();
        // The effect starts hidden; updateRight turns it on once the entry can be claimed.
        fx->SetActive(false);
    }
}

void AchievementCell::setItemCellGo(GameObject* itemCellTemplate) {
    // One icon per cell: a second call returns here before it could instantiate another under the
    // same place.
    if (templateHasCome()) {
        return;
    }
    init();
    GameObject* place = widget::childAt(gameObject(), "itemposform");
    if (itemCellTemplate && place) {
        GameObject* icon = engine::Instantiate(itemCellTemplate, place);
        icon->SetActive(true);
        icon->transform()->setLocalPosition(engine::Vector3::zero());
        icon->transform()->setLocalScale(engine::Vector3::one());
        auto* item = icon->GetOrAddComponent<BaseItem>();
        item->is_needShowCount = true;
        item->is_needShowName = false;
        m_itemcell = item;
    } else {
        LoggerHelper::Error("AchievementCell: no item cell template; the reward is not shown");
    }
    // Reached on the failure path too, so a missing template costs the cell its reward icon and
    // not its text and button; drawWhenReady tests m_itemcell for that case.
    templateCame();
}

void AchievementCell::SetData(const GridData& data) {
    // A row of another type leaves m_achieveData null, which is why drawing, updating and clicking
    // each test it first.
    m_achieveData = data.as<AchievementVo>();
    if (!m_achieveData) {
        LoggerHelper::Error("AchievementCell: a row that is not an achievement is not shown");
    }
    dataCame();
}

void AchievementCell::drawWhenReady() {
    if (!m_achieveData) {
        return;
    }
    GameObject* go = gameObject();
    const auto* row = Proto::findRow<Proto::achieve_proto>(m_achieveData->p_protoId, "the cell is not drawn");
    if (!row) {
        return;
    }
    if (const auto* kind = Proto::findRow<Proto::achieve_type_proto>(row->name_type, "the category is not shown")) {
        widget::setSprite(widget::spriteAt(go, "iconSp"), kind->icon.str());
        widget::setText(widget::labelAt(go, "nameLb"), kind->name.str());
    }
    widget::setText(widget::labelAt(go, "desLb"), row->des.str());
    if (BaseItem* item = m_itemcell.get()) {
        const auto& first = row->rewards.size() > 0 ? row->rewards[0] : std::nullopt;
        // Only the first reward is shown, and it needs at least two numbers, the item's proto id
        // and its count. Setting the icon active either way lets a cell given new data switch
        // between having a reward and having none.
        const bool has = first && first->size() >= 2;
        item->gameObject()->SetActive(has);
        if (has) {
            auto vo = std::make_shared<ItemVo>();
            if (Status s = vo->initDataByProtoId(first->at(0), first->at(1), 0); !s) {
                LoggerHelper::ErrorF("achievement {}: reward {} cannot be shown: {}", m_achieveData->p_protoId,
                                     first->at(0), s.error().message);
            }
            item->SetData(vo);
        }
    }
    updateRight();
    // These backgrounds are hidden here and not shown again by this method. Fixed rows therefore
    // use cells of their own, made by initFixCell, and don't share cells with the scrolling grid.
    if (fixedRow(*row)) {
        widget::show(widget::childAt(go, "bgSp"), false);
        widget::show(widget::childAt(go, "iconbgSp"), false);
        UIUtils::changeSpriteToFixNormal(widget::spriteAt(go, "iconSp"), 1.0f);
    }
}

// Redraws just what depends on state and value, so a progress change needn't rebuild the icon and
// texts.
void AchievementCell::updateRight() {
    if (!m_achieveData) {
        return;
    }
    GameObject* go = gameObject();
    const auto* row = AchievementData::row(m_achieveData->p_protoId);
    if (!row) {
        return;
    }
    const bool claimable = m_achieveData->p_state == AchievementVo::FINISH;
    // Three outcomes follow. A claimable entry has an enabled button with the reward caption, an
    // unfinished one with a go-to has an enabled button with the go caption, and an unfinished one
    // without a go-to has a disabled button with the reward caption.
    const bool enabled = claimable || getIsNeedShowGoBtn(*row);
    if (auto* btn = UIUtils::componentAt<engine::ui::UIButton>(go, "goBtn")) {
        btn->setIsEnabled(enabled);
    }
    const bool goes = !claimable && enabled;
    widget::setText(widget::labelAt(go, "goBtn/goLb"),
                    UIUtils::lanStr(goes ? "RACING_LANGUAGE_GOCHANGLE_STR" : "RACING_LANGUAGE_GETREWARD_STR"));
    widget::show(widget::childAt(go, "progress"), !claimable);
    widget::show(widget::childAt(go, "progressLb"), !claimable);
    if (!claimable) {
        widget::setText(widget::labelAt(go, "progressLb"),
                        std::to_string(m_achieveData->p_value) + "/" + std::to_string(row->goal_value));
        if (auto* bar = UIUtils::componentAt<engine::ui::UIProgressBar>(go, "progress")) {
            // A goal of 0 or less in the content reads as reached.
            const float f = row->goal_value > 0
                                ? static_cast<float>(m_achieveData->p_value) / static_cast<float>(row->goal_value)
                                : 1.0f;
            // With value 30 and goal 120 the bar stands at 0.25; with 150 and 120 the ratio 1.25
            // is cut to 1, while the label still reads 150/120.
            bar->setValue(std::clamp(f, 0.0f, 1.0f));
        }
    }
    GameObject* fx = widget::childAt(go, "goBtn/effectSp");
    widget::show(fx, claimable);
    if (auto* anim = fx ? fx->GetComponent<QVSpriteAnimation>() : nullptr) {
        if (claimable) {
            UIUtils::setUIEffectShow(anim, static_cast<int32_t>(EffectDefine::EffectUIEffectType::BTN), true);
            anim->Play();
        } else {
            anim->Pause();
        }
    }
}

void AchievementCell::onProgressChange() {
    // The record is shared with the list and already carries the new value. A cell not yet ready
    // can skip the update, since drawWhenReady calls updateRight itself.
    if (readyToDraw()) {
        updateRight();
    }
}

void AchievementCell::onGoField() {
    if (!m_achieveData) {
        return;
    }
    GameObject* btn = widget::childAt(gameObject(), "goBtn");
    // The same click serves claiming and going; the state isn't examined here. A layout without
    // the button still works, with a default position.
    const engine::Vector3 pos = btn ? btn->transform()->position() : engine::Vector3{};
    // The record may be replaced while the go-to runs; the quest board takes it by value.
    const AchievementVoPtr held = m_achieveData;
    Global::use<CommonTaskManager>().RewardAchieveOrGoto(held.get(), pos);
}

// Window.

void AchievementWnd::setData(GameObject* itemcellgo, std::shared_ptr<AchievementData> data, int32_t showtype) {
    // Without a list nothing is stored and dataCame isn't called, so this call doesn't lead to
    // init.
    if (!data) {
        LoggerHelper::Error("AchievementWnd: opened without the achievement list; nothing is shown");
        return;
    }
    m_itemcellgo = itemcellgo;
    m_data = std::move(data);
    m_showtype = showtype;
    dataCame([this] { init(); });
}

void AchievementWnd::init() {
    GameObject* root = gameObject();
    m_colseBtn = widget::childAt(root, "closeBtn");
    m_xianSp = widget::childAt(root, "xianSp");
    m_contentpanel = widget::childAt(root, "contentpanel");
    m_contentbgsp = widget::childAt(root, "contentbgSp");
    m_contentwg = widget::childAt(root, "contentpanel/contentwg");
    m_achievecellgo = widget::childAt(root, "achievecell");
    m_tipLb = widget::childAt(root, "tipLb");
    m_wndtitleLb = widget::childAt(root, "titleLb");
    m_topform = widget::childAt(root, "topform");
    m_topparent = widget::childAt(root, "topform/topparent");
    m_fixcells.clear();
    widget::setText(widget::labelAt(root, "tipLb"), UIUtils::lanStr("ACHIEVEMENT_LANGUAGE_FINISH_TIP_STR"));
    widget::setText(widget::labelAt(root, "titleLb"), UIUtils::lanStr("ACHIEVEMENT_LANGUAGE_WNDTITLE_STR"));
    // When either widget is missing m_grid stays unset, and the methods that use the grid check
    // for that before touching it.
    if (m_contentwg && m_achievecellgo) {
        auto* grid = addGrid(m_contentwg.get(), m_achievecellgo.get(),
                             {.direction = QVGridList::ScrollDirection::VERTICAL,
                              .cellW = 700,
                              .cellH = 108,
                              .colNum = 1,
                              .rowNum = 1,
                              .startX = 6,
                              .startY = -2,
                              .riskDis = -10,
                              .changePageDis = 150,
                              .totaladd = false,
                              .dampen = GridSetup::Dampen{15.0f, 70.0f, 50.0f}});
        engine::Ref<AchievementWnd> self(this);
        // Connected before grid->init() so that cells created from then on get their
        // AchievementCell. The Ref is tested on each call in case the window is gone by then.
        grid->OnCreateCell.add([self](GameObject* c) {
            if (self) {
                self->onCreateCell(c);
            }
        });
        grid->init();
        m_grid = grid;
    } else {
        LoggerHelper::Error("AchievementWnd: the layout has no list or no cell template");
    }
    closeOnRelease(m_colseBtn.get(), WndNameDefine::ACHIEVEMENT_WND_NAME, CloseSound::Back);
}

void AchievementWnd::onCreateCell(GameObject* go) {
    // The component test keeps a cell object from getting a second AchievementCell. Only the
    // template is handed over here; the record comes separately through SetData.
    if (!go || go->GetComponent<AchievementCell>()) {
        return;
    }
    auto* cell = go->AddComponent<AchievementCell>();
    cell->p_parent = this;
    cell->setItemCellGo(m_itemcellgo.get());
}

std::vector<AchievementVoPtr> AchievementWnd::groupEntries() const {
    return m_data ? m_data->getAchieveData(m_showtype) : std::vector<AchievementVoPtr>{};
}

std::vector<AchievementVoPtr> AchievementWnd::getAchieveDatasByTag(const std::vector<AchievementVoPtr>& alldatas,
                                                                   int32_t tag) {
    std::vector<AchievementVoPtr> out;
    for (const auto& vo : alldatas) {
        // Entries without a row match neither tag, so they appear in neither part of the window.
        const auto* row = AchievementData::row(vo->p_protoId);
        if (row && fixedRow(*row) == (tag == FIX_TAG)) {
            out.push_back(vo);
        }
    }
    return out;
}

bool AchievementWnd::isHaveFixTag(int32_t protoId, int32_t tag) {
    // Looks in the table and not in the stored list, so it still answers for an id that has just
    // been deleted or replaced. The group isn't checked, so a change in another group may refill
    // this window with the entries it already had.
    const auto* row = AchievementData::row(protoId);
    return row && fixedRow(*row) == (tag == FIX_TAG);
}

bool AchievementWnd::isHaveFixTag(const std::vector<qz_net::ac>& entries, int32_t tag) {
    return std::any_of(entries.begin(), entries.end(),
                       [tag](const qz_net::ac& a) { return isHaveFixTag(a.protoid, tag); });
}

void AchievementWnd::onNoAchieve() {
    widget::show(m_tipLb.get(), true);
    widget::show(m_xianSp.get(), false);
}

void AchievementWnd::fillGrid(const std::vector<AchievementVoPtr>& all, bool fromTop) {
    if (!m_grid) {
        return;
    }
    std::vector<AchievementVoPtr> scrolling = getAchieveDatasByTag(all, SCROLL_TAG);
    // Sorts a filtered copy; the list shared with the manager keeps its received order.
    sortByShowIndex(scrolling);
    if (fromTop) {
        m_grid->SetData(toGridData(scrolling), 1, true, true);
    } else {
        m_grid->SetData(toGridData(scrolling), 0, false, false);
    }
}

void AchievementWnd::initWnd() {
    const std::vector<AchievementVoPtr> all = groupEntries();
    if (all.empty()) {
        onNoAchieve();
        return;
    }
    // The fixed rows go first because their count decides the grid's view and position through
    // updateGridSize, which should be settled before fillGrid supplies the data.
    initFixCell(getAchieveDatasByTag(all, FIX_TAG));
    widget::show(m_tipLb.get(), false);
    fillGrid(all, true);
}

void AchievementWnd::initFixCell(const std::vector<AchievementVoPtr>& fixdatas) {
    m_fixcells.clear();
    if (GameObject* parent = m_topparent.get()) {
        // Counts down because DestroyImmediate removes the child at once and shifts the later
        // indexes; counting up would skip every other child.
        for (size_t i = parent->childCount(); i > 0; --i) {
            engine::Object::DestroyImmediate(parent->child(i - 1));
        }
    }
    if (fixdatas.empty()) {
        widget::show(m_topform.get(), false);
    } else {
        widget::show(m_topform.get(), true);
        for (size_t i = 0; i < fixdatas.size(); ++i) {
            if (!m_achievecellgo || !m_topparent) {
                break;
            }
            GameObject* go = engine::Instantiate(m_achievecellgo.get(), m_topparent.get());
            go->SetActive(true);
            go->transform()->setLocalScale(engine::Vector3::one());
            go->transform()->setLocalPosition({0.0f, -FIX_CELL_STEP * static_cast<float>(i), 0.0f});
            auto* cell = go->AddComponent<AchievementCell>();
            cell->p_parent = this;
            cell->setItemCellGo(m_itemcellgo.get());
            cell->SetData(GridData(fixdatas[i]));
            m_fixcells.emplace_back(cell);
        }
    }
    // Also runs with 0, which puts the list back to its full size after the last fixed row goes.
    updateGridSize(static_cast<int32_t>(fixdatas.size()));
}

void AchievementWnd::updateGridSize(int32_t n) {
    if (m_grid) {
        // The layout gives the list's view for each count of fixed rows above it, up to the three
        // the window has room for.
        GameObject* frame = nullptr;
        if (n > 0) {
            const int32_t laid = std::min(n, MOST_FIXED_ROWS);
            if (laid < n) {
                LoggerHelper::ErrorF("achievements: {} fixed entries, the window has room for {}; the list keeps "
                                     "the view of {}",
                                     n, MOST_FIXED_ROWS, MOST_FIXED_ROWS);
            }
            frame = widget::childAt(gameObject(), "viewsizes/fixed" + std::to_string(laid));
        }
        m_grid->showViewOf(frame);
    }
    if (auto* bg = m_contentbgsp ? m_contentbgsp->GetComponent<engine::ui::UISprite>() : nullptr) {
        // Each fixed row takes 96 units from the list. With two rows the background height is 452
        // - 192 = 260, the panel sits at y 164 - 192 = -28 and the separator at -24, so it stays 4
        // above the panel for any n.
        bg->setHeight(452 - 96 * n);
    }
    if (GameObject* panel = m_contentpanel.get()) {
        const auto p = panel->transform()->localPosition();
        panel->transform()->setLocalPosition({p.x, static_cast<float>(164 - 96 * n), 0.0f});
    }
    // The separator stays just above the list, under the fixed rows, as the list moves down for
    // them.
    if (GameObject* line = m_xianSp.get()) {
        const auto p = line->transform()->localPosition();
        line->transform()->setLocalPosition({p.x, static_cast<float>(168 - 96 * n), 0.0f});
    }
}

void AchievementWnd::onProgressChange(const std::vector<qz_net::ac>& changedata) {
    if (!m_grid) {
        return;
    }
    for (const auto& a : changedata) {
        // An id the grid has no cell for gives null, which dynamic_cast passes through, so such
        // entries are skipped.
        if (auto* cell = dynamic_cast<AchievementCell*>(m_grid->GetCellById(GridDataId(int64_t{a.protoid})))) {
            cell->onProgressChange();
        }
    }
}

void AchievementWnd::onAddAchieve(const std::vector<qz_net::ac>& data) {
    const std::vector<AchievementVoPtr> all = groupEntries();
    // The two tests are independent: one batch may hold both kinds, and then both parts are
    // rebuilt, fixed rows first.
    if (isHaveFixTag(data, FIX_TAG)) {
        initFixCell(getAchieveDatasByTag(all, FIX_TAG));
    }
    if (isHaveFixTag(data, SCROLL_TAG)) {
        fillGrid(all, false);
    }
}

void AchievementWnd::onReplaceAchieve(const std::vector<qz_net::ac>& data, int32_t origionId) {
    const std::vector<AchievementVoPtr> all = groupEntries();
    // The old id counts as well as the new entries. If a fixed entry is replaced by a scrolling
    // one, the old id triggers the rebuild that removes its row, and the new entry triggers the
    // refill of the grid.
    if (isHaveFixTag(data, FIX_TAG) || isHaveFixTag(origionId, FIX_TAG)) {
        initFixCell(getAchieveDatasByTag(all, FIX_TAG));
    }
    if (isHaveFixTag(data, SCROLL_TAG) || isHaveFixTag(origionId, SCROLL_TAG)) {
        fillGrid(all, false);
    }
}

void AchievementWnd::onDeleteAchieve(int32_t protoId) {
    if (isHaveFixTag(protoId, FIX_TAG)) {
        const std::vector<AchievementVoPtr> all = groupEntries();
        initFixCell(getAchieveDatasByTag(all, FIX_TAG));
        // Losing a fixed row changes the grid's view, so the grid is refilled even though its own
        // entries are the same.
        fillGrid(all, true);
        return;
    }
    if (!m_grid || !m_grid->getDatas()) {
        return;
    }
    const GridDataList& items = *m_grid->getDatas();
    // The grid's own data is searched because the shared list has already dropped the entry. Not
    // finding it, as for an achievement of another group, ends the call without a change.
    auto it = std::find_if(items.begin(), items.end(), [protoId](const GridData& d) {
        const auto vo = d.as<AchievementVo>();
        return vo && vo->p_protoId == protoId;
    });
    if (it == items.end()) {
        return;
    }
    // Copied before the removal: the iterator points into the grid's list, which RemoveCellByData
    // changes.
    const GridData item = *it;
    m_grid->RemoveCellByData(item);
    if (!m_grid->getDatas() || m_grid->getDatas()->empty()) {
        onNoAchieve();
    }
}

// The argument is a proto id, not a position. Only the grid is searched, so a fixed row, like an
// unknown id, gives null.
GameObject* AchievementWnd::getWidgetByIndex(int32_t protoId) const {
    if (!m_grid) {
        return nullptr;
    }
    QVBaseCell* cell = m_grid->GetCellById(GridDataId(int64_t{protoId}));
    return cell ? widget::childAt(cell->gameObject(), "goBtn") : nullptr;
}

} // namespace kt
