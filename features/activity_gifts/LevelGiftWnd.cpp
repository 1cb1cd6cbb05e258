/*
 * Runs the level gift window: one cell per gift pack, with its rewards side by side and a button
 * to take them. The window hands the pack ids to the list, and each cell finds its table row by
 * that id. Claims and claim states go by the row's level instead, so both keys are in use. A press
 * that passes the level check only sends a request; the cell changes when onLevelGiftStateChange()
 * turns the level back into a pack id and has that cell read its state from ActivityManager.
 */
#include "features/activity_gifts/LevelGiftWnd.h"

#include "core/Global.h"
#include "core/log/LoggerHelper.h"
#include "defs/ActivityDefine.h"
#include "defs/AttrKeyDefine.h"
#include "defs/WndNameDefine.h"
#include "engine/ui/UILabel.h"
#include "features/activity/ActivityManager.h"
#include "features/activity_gifts/GiftWidgets.h"
#include "features/items/BaseItem.h"
#include "features/player/MainLordManager.h"
#include "tables/RowIds.h"
#include "tables/RowLookup.h"
#include "tables/lord_level.h"
#include "ui/fly/FlyWordManager.h"
#include "ui/grid/GridCells.h"
#include "ui/grid/GridSetup.h"
#include "ui/grid/QVGridList.h"
#include "ui/grid/RowTaps.h"
#include "ui/text/QVSpriteAnimation.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/utils/WidgetEvents.h"
#include "ui/windows/CloseButton.h"
#include "ui/windows/PopWindowManager.h"
#include "ui/windows/WindowRegistration.h"

#include <optional>
#include <string>
#include <utility>

namespace kt {

namespace {

constexpr int32_t LEVEL_GIFT_TYPE = static_cast<int32_t>(ActivityDefine::ActivityType::LEVELGIFT);
using GiftState = ActivityDefine::ActivityLevelGiftType;
// The reward cells stand side by side in the cell's reward holder.
constexpr float LEVEL_GIFT_REWARD_STEP = 110.f;

engine::Ref<ActivityLevelGiftWnd>& levelGiftSlot() {
    static engine::Ref<ActivityLevelGiftWnd> wnd;
    return wnd;
}

// Gives 0 without the lord's manager, so a press on any pack above level 0 ends in the tip and
// sends nothing.
int32_t giftLordLevel() {
    return Global::get<MainLordManager>() ? Global::use<MainLordManager>().getAttrValueInt32(AttrKeyDefine::ATTR_LEVEL)
                                          : 0;
}

const Proto::level_pack_protoItem* levelPackRow(int32_t packId) {
    const auto* row = Proto::findRow<Proto::level_pack_proto>(int64_t{packId});
    return row;
}

// The rewards of a pack, slots 1 to 4 in order, without the empty ones.
std::vector<std::pair<int32_t, int32_t>> levelPackRewards(const Proto::level_pack_protoItem& row) {
    const std::pair<int32_t, int32_t> slots[] = {{row.reward_type_1, row.reward_count_1},
                                                 {row.reward_type_2, row.reward_count_2},
                                                 {row.reward_type_3, row.reward_count_3},
                                                 {row.reward_type_4, row.reward_count_4}};
    std::vector<std::pair<int32_t, int32_t>> out;
    for (const auto& s : slots) {
        // Only the type marks a slot as empty. Later rewards move up: types 5, 0, 7, 0 give two
        // rewards, drawn in the first two cells.
        if (s.first != 0) {
            out.push_back(s);
        }
    }
    return out;
}

// Every pack id, in file order.
std::vector<int32_t> levelPackIds() {
    std::vector<int32_t> ids;
    Proto::level_pack_proto::Instance().ListItem([&](const Proto::level_pack_protoItem& row) {
        if (auto id = Proto::decimalRowId<Proto::level_pack_proto>(row.id)) {
            ids.push_back(static_cast<int32_t>(*id));
        }
    });
    return ids;
}

} // namespace

// --- The gift cell.

void ActivityGiftCell::init() {
    // Reached from both setCellsObject() and SetData(); the flag keeps the button from getting its
    // click handler twice.
    if (is_init) {
        return;
    }
    is_init = true;
    engine::GameObject* go = gameObject();
    if (auto* glow = widget::childAt(go, "getBtn/glowSp")) {
        m_glow = glow->GetOrAddComponent<QVSpriteAnimation>();
        widget::show(glow, false);
    }
    widget::setText(widget::labelAt(go, "hadGet/hadGetLb"), UIUtils::lanStr("COMMON_HAD_CLAMINED_STR"));
    widget::setText(widget::labelAt(go, "getBtn/btnLb"), UIUtils::lanStr("Common_Receive_Str"));
    widget::onRowClick(widget::childAt(go, "getBtn"), this, [](auto& s) { s.onGetReward(); });
}

void ActivityGiftCell::setCellsObject(engine::GameObject* itemTemplate) {
    init();
    // The reward cells are made once and reused for each pack the cell shows. They stand at
    // offsets 0, 110, 220 and so on in the holder.
    if (!templateHasCome()) {
        engine::GameObject* holder = widget::childAt(gameObject(), "itemPos");
        for (size_t i = 0; i < REWARD_SLOTS; ++i) {
            m_items[i] =
                activity_widgets::addItemCell(itemTemplate, holder, LEVEL_GIFT_REWARD_STEP * static_cast<float>(i));
        }
    }
    templateCame();
}

void ActivityGiftCell::SetData(const GridData& data) {
    init();
    m_packId = static_cast<int32_t>(data.asNumber().value_or(0));
    dataCame();
}

void ActivityGiftCell::drawWhenReady() {
    engine::GameObject* go = gameObject();
    const auto* row = levelPackRow(m_packId);
    // Cleared before the row is tested, so rewardCells() gives none for a pack without a row.
    m_shown = 0;
    if (!row) {
        // The cell may have shown another pack before, so its rewards, button and mark are hidden
        // rather than left standing.
        for (auto& item : m_items) {
            widget::show(item ? item->gameObject() : nullptr, false);
        }
        widget::show(widget::childAt(go, "getBtn"), false);
        widget::show(widget::childAt(go, "hadGet"), false);
        return;
    }
    // Kept because onStateChange() asks for the claim state by level, not by pack id.
    m_level = row->level;
    const std::string level = std::to_string(m_level);
    widget::setText(widget::labelAt(go, "titleLb"), UIUtils::lanStr("ACTIVITY_LANGUAGE_LEVELGIFT_TITLE_STR", {level}));
    widget::setText(widget::labelAt(go, "conditionLb"),
                    UIUtils::lanStr("ACTIVITY_LANGUAGE_LEVELGIFT_CONDITION_STR", {level}));
    const auto rewards = levelPackRewards(*row);
    // Runs over all the slots, not just the rewards, so that cells left over from a pack with more
    // rewards are hidden.
    for (size_t i = 0; i < REWARD_SLOTS; ++i) {
        BaseItem* cell = m_items[i].get();
        const bool used = i < rewards.size();
        widget::show(cell ? cell->gameObject() : nullptr, used);
        if (used) {
            activity_widgets::showItem(cell, rewards[i].first, rewards[i].second,
                                       WndNameDefine::ACTIVITY_LEVEL_GIFT_WND_NAME);
        }
    }
    m_shown = rewards.size();
    // Comes after m_level is set, which the state lookup depends on.
    onStateChange();
}

void ActivityGiftCell::onStateChange() {
    // Without data m_level does not yet belong to a pack, so there is no state to look up.
    if (!dataHasCome() || !Global::get<ActivityManager>()) {
        return;
    }
    engine::GameObject* go = gameObject();
    // Three outcomes: a claimed gift shows the mark without the button, a claimable one the
    // glowing button, and any other state the button without glow.
    const auto tag = static_cast<GiftState>(Global::use<ActivityManager>().getLevelGiftDataTag(m_level));
    const bool claimed = tag == GiftState::HADGET;
    widget::show(widget::childAt(go, "hadGet"), claimed);
    // A gift not yet claimable keeps its button: the press tells the player the level is not reached.
    widget::show(widget::childAt(go, "getBtn"), !claimed);
    gifts::setButtonGlow(m_glow.get(), tag == GiftState::CANGET);
}

void ActivityGiftCell::onGetReward() {
    const auto* row = levelPackRow(m_packId);
    if (!row) {
        return;
    }
    // For a pack of level 15, a lord of level 14 gets the tip and no request is sent; at level 15
    // the request goes out.
    if (giftLordLevel() < row->level) {
        if (Global::get<FlyWordManager>()) {
            Global::use<FlyWordManager>().showSystemTips(
                UIUtils::lanStr("ACTIVITY_LANGUAGE_LEVELGIFT_HADNOT_ARRIVE_LEVEL_STR"));
        }
        return;
    }
    // The request carries the pack's level, not its id.
    Global::use<ActivityManager>().send_level_pack_receive_c2s(row->level);
}

std::vector<BaseItem*> ActivityGiftCell::rewardCells() const {
    std::vector<BaseItem*> out;
    // levelPackRewards() leaves no gaps, so the cells in use are the first m_shown ones.
    for (size_t i = 0; i < m_shown && i < REWARD_SLOTS; ++i) {
        out.push_back(m_items[i].get());
    }
    return out;
}

// --- The window.

void ActivityLevelGiftWnd::setData(engine::GameObject* itemcellgo) {
    // Must be stored before dataCame(), as init() hands this member to the list.
    m_itemGo = itemcellgo;
    dataCame([this] { init(); });
}

void ActivityLevelGiftWnd::drawWhenReady() {
    if (m_grid) {
        // The ids go in as they stand in the table, with no sorting by level and no start
        // position.
        m_grid->SetData(toGridData(levelPackIds()));
    }
}

void ActivityLevelGiftWnd::init() {
    engine::GameObject* go = gameObject();
    activity_widgets::addTopBar(widget::childAt(go, "topTitle"));
    engine::GameObject* cellGo = widget::childAt(go, "giftCell");
    // Cells read the template through the address of m_itemGo when they are made, so the member
    // has to outlive the list's use of it.
    if (auto* grid = gifts::addGiftList<ActivityGiftCell>(go, cellGo, 130, m_itemGo)) {
        m_grid = grid;
    }
    widget::setText(widget::labelAt(go, "titleLb"), gifts::activityTitle(LEVEL_GIFT_TYPE));
    closeOnRelease(widget::childAt(go, "closeBtn"), WndNameDefine::ACTIVITY_LEVEL_GIFT_WND_NAME, CloseSound::Back);
}

ActivityGiftCell* ActivityLevelGiftWnd::cellOfPack(int32_t packId) const {
    return cellOf<ActivityGiftCell>(m_grid.get(), packId);
}

void ActivityLevelGiftWnd::onLevelGiftStateChange(int32_t level, int32_t /*tag*/) {
    if (!templateHasCome() || !m_grid) {
        return;
    }
    // The cell reads the state it shows from the stored gifts; the pack of the level is the last
    // row of that level.
    std::optional<int32_t> pack;
    // The walk does not stop at a match, so a later row replaces an earlier one: ids 3 and 7 both
    // at level 20 give 7.
    Proto::level_pack_proto::Instance().ListItem([&](const Proto::level_pack_protoItem& row) {
        if (row.level == level) {
            if (auto id = Proto::decimalRowId<Proto::level_pack_proto>(row.id)) {
                pack = static_cast<int32_t>(*id);
            }
        }
    });
    // A level without a pack has no cell to redraw.
    if (!pack) {
        return;
    }
    if (auto* c = cellOfPack(*pack)) {
        c->onStateChange();
    }
}

void installLevelGiftWnd() {
    LayoutWindowCalls<ActivityLevelGiftWnd> calls;
    calls.opened = [](ActivityLevelGiftWnd& wnd, const std::vector<engine::GameObject*>& objs, const Args&) {
        engine::GameObject* item = objs.size() > 1 ? objs[1] : nullptr;
        // A missing template is logged but does not stop the window: titles, conditions and
        // buttons do not depend on it.
        if (!item) {
            LoggerHelper::Error("level gifts: the item cell template did not load; the rewards show blank cells");
        }
        wnd.setData(item);
    };
    registerWindow<ActivityLevelGiftWnd, ActivityLevelGiftWnd>(
        Global::use<PopWindowManager>(), WndNameDefine::ACTIVITY_LEVEL_GIFT_WND_NAME, WindowLayer::Wnd,
        [] { return &levelGiftSlot(); }, std::move(calls));
}

// Null while no window is in the slot.
ActivityLevelGiftWnd* openLevelGiftWnd() {
    return levelGiftSlot().get();
}

} // namespace kt
