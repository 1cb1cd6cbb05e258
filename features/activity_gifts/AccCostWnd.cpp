/*
 * Shows the gold spending grades in a scrolling list where each reached grade can be claimed.
 * Opening the window hands it the item template, which leads to a one-column grid whose cells each
 * build their own reward slots from that template. Cells and window keep no copy of what was spent
 * or taken: they ask ActivityManager at every refresh, so a change there shows once one of the
 * On... methods runs. A change of the activity refills the whole list, while a change of gold or
 * of a claimed grade only refreshes existing cells.
 */
#include "features/activity_gifts/AccCostWnd.h"

#include "core/log/LoggerHelper.h"
#include "defs/ActivityDefine.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "features/activity/ActivityManager.h"
#include "features/activity_gifts/GiftRules.h"
#include "features/items/BaseItem.h"
#include "tables/RowIds.h"
#include "tables/RowLookup.h"
#include "tables/accumulated_reward.h"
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

#include <string>
#include <vector>

namespace kt {

namespace {

constexpr int32_t ACC_COST_TYPE = static_cast<int32_t>(ActivityDefine::ActivityType::ACCCOST);
constexpr float SLOT_STEP = 120.f;

// One slot shared by the registration, which hands out its address, and openAccCostWnd, which
// reads it, so both see the same window.
engine::Ref<ActivityAccCostWnd>& accCostSlot() {
    static engine::Ref<ActivityAccCostWnd> wnd;
    return wnd;
}

// Rows whose id is not a decimal number are left out, so every grade returned came from a numeric
// table id.
std::vector<int32_t> grades() {
    std::vector<int32_t> out;
    Proto::acccost_proto::Instance().ListItem([&](const Proto::acccost_protoItem& row) {
        if (auto id = Proto::decimalRowId<Proto::acccost_proto>(row.id)) {
            out.push_back(static_cast<int32_t>(*id));
        }
    });
    return gifts::sortedGrades(std::move(out));
}

} // namespace

// --- The grade cell.

void ActivityAccCostCell::init() {
    // Both setCellsObject and SetData call this, in whichever order they come. The flag keeps the
    // click handler from being added twice.
    if (is_init) {
        return;
    }
    is_init = true;
    engine::GameObject* go = gameObject();
    engine::GameObject* get = widget::childAt(go, "getBtn");
    if (auto* glow = widget::childAt(go, "getBtn/glowSp")) {
        m_glow = glow->GetOrAddComponent<QVSpriteAnimation>();
        widget::show(glow, false);
    }
    widget::setText(widget::labelAt(go, "getBtn/btnLb"), UIUtils::lanStr("Common_Receive_Str"));
    widget::setText(widget::labelAt(go, "hadGet/hadGetLb"), UIUtils::lanStr("NEWGIFT_LANGUAGE_HAD_GET_STR"));
    // The grade is read when the button is clicked, not when the handler is added, so a cell that
    // has been given another grade claims the one it shows now.
    widget::onRowClick(get, this,
                       [this](auto&) { Global::use<ActivityManager>().send_acc_consume_gold_reward_c2s(m_grade); });
}

void ActivityAccCostCell::setCellsObject(engine::GameObject* itemTemplate) {
    init();
    // Slots are built for the first template only; a second call would otherwise put another set
    // on top. The four slots get offsets 0, 120, 240 and 360.
    if (!templateHasCome()) {
        engine::GameObject* anchor = widget::childAt(gameObject(), "itemPos");
        for (size_t i = 0; i < m_itemcells.size(); ++i) {
            m_itemcells[i] = activity_widgets::addItemCell(itemTemplate, anchor, SLOT_STEP * static_cast<float>(i));
        }
    }
    // Comes after the slots are stored, because the drawing that waits for the template fills
    // them.
    templateCame();
}

void ActivityAccCostCell::SetData(const GridData& data) {
    // Data that is not a number becomes grade 0. The grade is set before dataCame because
    // drawWhenReady looks up its row by it.
    m_grade = static_cast<int32_t>(data.asNumber().value_or(0));
    init();
    dataCame();
}

void ActivityAccCostCell::drawWhenReady() {
    const auto* row = Proto::findRow<Proto::acccost_proto>(int64_t{m_grade}, "the grade shows empty");
    if (!row) {
        return;
    }
    widget::setText(widget::labelAt(gameObject(), "titleLb"),
                    UIUtils::lanStr("ACTIVITY_ACC_COST_CONDITION_STR", {std::to_string(row->accgold)}));
    size_t shown = 0;
    for (const auto& pair : row->rewards) {
        // A malformed reward takes no slot, so the next good one moves up: with the second of
        // three malformed, the other two land in slots 0 and 1.
        if (!pair || pair->size() < 2) {
            LoggerHelper::ErrorF("ActivityAccCostGoldWnd: a reward of grade {} is not an [id, count] pair", m_grade);
            continue;
        }
        // Tested after the malformed entries are skipped, so four good rewards and a broken fifth
        // log the error above but not this warning.
        if (shown >= m_itemcells.size()) {
            LoggerHelper::WarningF(
                "ActivityAccCostGoldWnd: grade {} has more than four rewards; the rest are not shown", m_grade);
            break;
        }
        // A slot without an item cell still counts as used, so later rewards keep their places.
        if (BaseItem* cell = m_itemcells[shown].get()) {
            widget::show(cell->gameObject(), true);
            activity_widgets::showItem(cell, pair->list[0], pair->list[1], ActivityAccCostWnd::NAME);
            cell->setCountFontSize(26);
            cell->setCountPos(44, -33);
            cell->setNameFontSize(30);
        }
        ++shown;
    }
    // The cell may have shown a grade with more rewards before. With two rewards now, slots 2 and
    // 3 are hidden so that old items don't linger.
    for (size_t i = shown; i < m_itemcells.size(); ++i) {
        if (m_itemcells[i]) {
            widget::show(m_itemcells[i]->gameObject(), false);
        }
    }
    onStateUpdate();
}

// Puts the cell in exactly one of three states: taken, claimable, or still short with its progress
// text. With 300 gold spent, an unclaimed grade at 200 gets the button and a grade at 800 reads
// "300/800". It leaves titles and rewards alone, so it is cheap enough to run for every cell when
// the gold changes.
void ActivityAccCostCell::onStateUpdate() {
    engine::GameObject* go = gameObject();
    auto& mgr = Global::use<ActivityManager>();
    const bool taken = mgr.getAccCostIsReceved(m_grade);
    // Taken wins over claimable, so a grade already claimed can't show its button even though the
    // gold still reaches it.
    const bool claimable = !taken && mgr.getIsCanGetAccCostRewardByGrade(m_grade);
    widget::show(widget::childAt(go, "hadGet"), taken);
    widget::show(widget::childAt(go, "getBtn"), claimable);
    auto* cond = widget::labelAt(go, "conditionLb");
    widget::show(cond, !taken && !claimable);
    if (!taken && !claimable) {
        // A gold change can refresh a cell whose grade has no table row; the lookup allows for
        // that and the target then reads 0.
        const auto* row = Proto::findRow<Proto::acccost_proto>(m_grade, Proto::mayLack);
        widget::setText(cond,
                        std::to_string(mgr.getAccCostConsumeGold()) + "/" + std::to_string(row ? row->accgold : 0));
    }
    gifts::setButtonGlow(m_glow.get(), claimable);
}

// --- The window.

void ActivityAccCostWnd::setData(engine::GameObject* itemTemplate) {
    // Stored before dataCame because the grid's cell handler set up in init reads it.
    m_itemGo = itemTemplate;
    dataCame([this] { init(); });
}

void ActivityAccCostWnd::init() {
    engine::GameObject* go = gameObject();
    activity_widgets::addTopBar(widget::childAt(go, "topTitle"));
    engine::GameObject* cellGo = widget::childAt(go, "CostRewardCell");
    if (auto* content = widget::childAt(go, "scroll/content"); content && cellGo) {
        auto* grid = addGrid(content, cellGo,
                             {.direction = QVGridList::ScrollDirection::VERTICAL,
                              .cellW = 560,
                              .cellH = 145,
                              .colNum = 1,
                              .rowNum = 1,
                              .startX = 279,
                              .startY = -30,
                              .riskDis = -10,
                              .changePageDis = 150,
                              .totaladd = false,
                              .dampen = GridSetup::Dampen{15, 70, 50}});
        if (grid) {
            // Attached before the grid's init, so a cell created during init also gets its
            // component. The check keeps a cell that already has one from getting a second.
            grid->OnCreateCell.add([this](engine::GameObject* cell) {
                if (!cell->GetComponent<ActivityAccCostCell>()) {
                    cell->AddComponent<ActivityAccCostCell>()->setCellsObject(m_itemGo.get());
                }
            });
            grid->init();
            m_grid = grid;
        }
    }
    widget::setText(widget::labelAt(go, "titleLb"), gifts::activityTitle(ACC_COST_TYPE));
    widget::setText(widget::labelAt(go, "timeTitleLb"), UIUtils::lanStr("COMMON_COUNT_TIME_WITH_OUT_MAOHAO_STR"));
    widget::setText(widget::labelAt(go, "contentLb"), UIUtils::lanStr("ACTIVITY_ACC_COST_CONTENT_STR"));
    widget::setText(widget::labelAt(go, "hadCostTitleLb"), UIUtils::lanStr("ACTIVITY_ACC_COST_HADCOST_STR"));
    m_time.bind(widget::labelAt(go, "timeLb"));
    closeOnRelease(widget::childAt(go, "closeBtn"), NAME, CloseSound::Back);
}

// Redraws everything that depends on the activity and sets the grid's list anew, which also moves
// it to the computed start position. Changes that should leave the player's scrolling alone go
// through the narrower handlers below.
void ActivityAccCostWnd::fill() {
    engine::GameObject* go = gameObject();
    auto& mgr = Global::use<ActivityManager>();
    widget::show(widget::childAt(go, "contentLb"), mgr.getIsInAccCostAct());
    widget::setText(widget::labelAt(go, "hadCostLb"), std::to_string(mgr.getAccCostConsumeGold()));
    updateTime();
    const auto list = grades();
    // The flags run parallel to the sorted grades: flag i belongs to grade i of the list, and the
    // start position is worked out from the two together.
    std::vector<bool> claimable;
    claimable.reserve(list.size());
    for (int32_t g : list) {
        claimable.push_back(mgr.getIsCanGetAccCostRewardByGrade(g));
    }
    m_startPos = gifts::accCostStartPos(list, claimable);
    if (m_grid) {
        m_grid->SetData(toGridData(list), m_startPos, true, true);
    }
}

// Before the template arrives there is nothing to draw on. A change dropped here isn't lost, since
// the first fill reads the manager's current state.
void ActivityAccCostWnd::OnAccCostActChange() {
    if (templateHasCome()) {
        fill();
    }
}

// Refreshes the total and the cells in place without setting the grid's data again, so the list
// isn't sent back to its start position.
void ActivityAccCostWnd::OnCostGoldChange() {
    if (!templateHasCome()) {
        return;
    }
    widget::setText(widget::labelAt(gameObject(), "hadCostLb"),
                    std::to_string(Global::use<ActivityManager>().getAccCostConsumeGold()));
    if (m_grid) {
        for (QVBaseCell* cell : m_grid->GetAllCells()) {
            if (auto* c = dynamic_cast<ActivityAccCostCell*>(cell)) {
                c->onStateUpdate();
            }
        }
    }
}

void ActivityAccCostWnd::OnAddNewRevevedGrade(int32_t grade) {
    if (!templateHasCome() || !m_grid) {
        return;
    }
    // A grade with no cell at the moment needs nothing here: when a cell is given that grade,
    // drawing it ends in onStateUpdate, which asks whether it was taken.
    if (auto* c = dynamic_cast<ActivityAccCostCell*>(m_grid->GetCellById(int64_t{grade}))) {
        c->onStateUpdate();
    }
}

void ActivityAccCostWnd::updateTime() {
    m_time.refresh(Global::use<ActivityManager>().getIsInAccCostAct(),
                   Global::use<ActivityManager>().getAccCostLeftTime());
}

void ActivityAccCostWnd::Update() {
    // Update runs often, so the countdown decides when the label needs a new text.
    if (m_time.due()) {
        updateTime();
    }
}

void installAccCostWnd() {
    LayoutWindowCalls<ActivityAccCostWnd> calls;
    calls.opened = [](ActivityAccCostWnd& wnd, const std::vector<engine::GameObject*>& objs, const Args&) {
        // The second loaded object is the item template. A shorter list passes null instead of
        // reading past its end.
        wnd.setData(objs.size() > 1 ? objs[1] : nullptr);
    };
    registerWindow<ActivityAccCostWnd, ActivityAccCostWnd>(
        Global::use<PopWindowManager>(), ActivityAccCostWnd::NAME, WindowLayer::Wnd, [] { return &accCostSlot(); },
        std::move(calls));
}

// Only reads the slot filled through the registration; despite its name it opens nothing.
ActivityAccCostWnd* openAccCostWnd() {
    return accCostSlot().get();
}

} // namespace kt
