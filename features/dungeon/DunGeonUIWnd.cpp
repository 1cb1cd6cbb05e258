/*
 * Draws the dungeon's state from the dungeon manager and turns presses into window openings or
 * server requests. build finds the widgets and gathers the progress cells, and initWnd then gives
 * each cell its box id and draws the rest. Later changes arrive through the onUpdate and
 * on...Change methods, which redraw just the parts concerned. Those return early while the layout
 * has not come, and nothing is lost by that, because initWnd reads the current values itself. The
 * cells guard themselves the same way and also need their box id before they draw.
 */
#include "features/dungeon/DunGeonUIWnd.h"

#include "core/Global.h"
#include "core/log/LoggerHelper.h"
#include "defs/AchievementDefine.h"
#include "defs/ColorDefine.h"
#include "defs/DunGeonDefine.h"
#include "defs/ExplainDefine.h"
#include "defs/ResourceTypeDefine.h"
#include "defs/RewardGetDefine.h"
#include "defs/SoundDefine.h"
#include "defs/WndNameDefine.h"
#include "engine/GameObject.h"
#include "engine/Instantiate.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "features/dungeon/DunGeonManager.h"
#include "features/dungeon/DunGeonScene.h"
#include "features/mainui/ResourceBars.h"
#include "features/quests/InternalQuestServices.h"
#include "tables/ConstantTables.h"
#include "tables/FixedRows.h"
#include "tables/RowLookup.h"
#include "tables/dungeon.h"
#include "ui/effects/UIParticleEffectManager.h"
#include "ui/fly/FlyWordManager.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/utils/WidgetEvents.h"
#include "ui/windows/CloseButton.h"
#include "ui/windows/DialogManager.h"
#include "ui/windows/PopWindowManager.h"
#include "ui/windows/UIServices.h"
#include "ui/windows/WindowRegistration.h"
#include "ui/windows/WndTitle.h"

namespace kt {

namespace {

using engine::GameObject;
using widget::setText;

constexpr int32_t ACHIEVE_TYPE = static_cast<int32_t>(AchievementDefine::AchievementShowType::DUNGEON);
constexpr int32_t CELLS = 3;

const Proto::dungeon_box_protoItem* boxRow(int32_t id) {
    // The result can be null for an id without a row; updateBoxState then leaves the box picture
    // as it is.
    return Proto::findRow<Proto::dungeon_box_proto>(id, "the dungeon box is not drawn");
}

// Shared by every reset dialog; it captures no window.
const DialogCallback& resetConfirmed() {
    // The result is ignored because the callback is bound to the dialog's left button alone. The
    // static object is built on the first call and lives on, so the returned reference stays
    // valid.
    static const DialogCallback call = [](MessageResult) {
        Global::use<DunGeonManager>().send_dungeon_reset_dungeon_c2s();
    };
    return call;
}

} // namespace

// A progress segment.

void DunGeonProgressCell::init() {
    widget::onClick(widget::childAt(gameObject(), "boxSp"), this, [](DunGeonProgressCell& s) { s.onClickBox(); });
}

void DunGeonProgressCell::setDate(int32_t boxId) {
    // The id is stored before dataCame, because the drawing that follows reads m_boxId.
    m_boxId = boxId;
    dataCame([this] { init(); });
}

void DunGeonProgressCell::initUI() {
    setText(widget::labelAt(gameObject(), "numLb"), std::to_string(m_boxId));
    updateProgress();
    updateBoxState();
}

void DunGeonProgressCell::onBoxStateChange(int32_t boxId) {
    // Both conditions are needed: without the layout there are no widgets to change, and without
    // data m_boxId is still 0. A notice about another box is ignored.
    if (templateHasCome() && dataHasCome() && boxId == m_boxId) {
        updateBoxState();
    }
}

void DunGeonProgressCell::onBoxProgressChange() {
    if (templateHasCome() && dataHasCome()) {
        updateProgress();
        // The box is redrawn with the bar, since beating a level can turn a closed box into one
        // that can be claimed.
        updateBoxState();
    }
}

int32_t DunGeonProgressCell::getLastBoxId(int32_t boxId) {
    return dungeon::lastBoxId(boxId);
}

void DunGeonProgressCell::updateProgress() {
    GameObject* root = gameObject();
    const int32_t last = Global::use<DunGeonManager>().getLastBeatIndex();
    // Reaching the milestone exactly counts: with 10 levels beaten, box 10 is reached and box 15
    // is not.
    const bool reached = last >= m_boxId;
    widget::show(widget::childAt(root, "reachSp"), reached);
    if (auto* num = widget::labelAt(root, "numLb")) {
        num->setColor(reached ? ColorDefine::FinishConditionColor : ColorDefine::UnFinishConditionColor);
    }
    if (auto* bar = UIUtils::componentAt<engine::ui::UIProgressBar>(root, "bar")) {
        // The fraction covers the stretch from the previous box to this one. With boxes 5, 10 and
        // 15 and 7 levels beaten, the bars show 1, (7 - 5) / (10 - 5) = 0.4 and 0.
        bar->setValue(dungeon::boxFraction(last, m_boxId));
    }
}

void DunGeonProgressCell::updateBoxState() {
    const auto* row = boxRow(m_boxId);
    if (!row) {
        return;
    }
    DunGeonManager& mgr = Global::use<DunGeonManager>();
    auto* sp = widget::spriteAt(gameObject(), "boxSp");
    // The three states exclude one another and the claimed one is asked first. Just the claimable
    // state carries the glow, so both other branches take it off before they set their picture.
    if (mgr.getBoxIsHadGet(m_boxId)) {
        removeEffect();
        widget::setSprite(sp, row->hadgetpath);
    } else if (mgr.getBoxIsCanGet(m_boxId)) {
        if (sp) {
            m_glow.show(FX_WND, sp->gameObject(), 0.0f, true);
        }
        widget::setSprite(sp, row->openpath);
    } else {
        removeEffect();
        widget::setSprite(sp, row->unopenpath);
    }
}

void DunGeonProgressCell::removeEffect() {
    m_glow.hide();
}

void DunGeonProgressCell::onClickBox() {
    // Before setDate the id is 0, which stands for no box, so a press then opens nothing.
    if (dataHasCome()) {
        Global::use<PopWindowManager>().open(
            WndNameDefine::COMMON_BOX_REWARD_WND_WITH_RANDOM_NAME,
            Args{static_cast<int32_t>(RewardGetDefine::BoxRewardGetType::FROM_DUNGEON_BOX), Args{m_boxId}});
    }
}

void DunGeonProgressCell::_OnDestroy() {
    removeEffect();
    KetravoBehaviour::_OnDestroy();
}

// The screen.

void DunGeonUIWnd::setData() {
    takeData(&DunGeonUIWnd::build);
}

void DunGeonUIWnd::build() {
    GameObject* root = gameObject();
    attachResourceBar(widget::childAt(root, "top"), ResourceTypeDefine::PHYSICAL, ResourceTypeDefine::SOUL,
                      ResourceTypeDefine::GOLD, typeName());
    // Emptied first, so that building again does not append the same bars a second time.
    m_progresscells.clear();
    for (int i = 1; i <= CELLS; ++i) {
        // A bar the layout lacks gets no cell. initWnd hands out box ids by position in this
        // vector, so the bars after a missing one would each take an earlier box.
        if (GameObject* go = widget::childAt(root, "progress/bar" + std::to_string(i))) {
            m_progresscells.emplace_back(go->GetOrAddComponent<DunGeonProgressCell>());
        }
    }
    setText(widget::labelAt(root, "finish/finishLb"), UIUtils::lanStr("DUNGEON_TODAY_FIONISH_TIP_STR"));
    setText(widget::labelAt(root, "buttons/explainBtn/btnLb"), UIUtils::lanStr("Common_Explain_STR"));
    setText(widget::labelAt(root, "buttons/achieveBtn/btnLb"), UIUtils::lanStr("ACHIEVEMENT_LANGUAGE_WNDTITLE_STR"));
    setText(widget::labelAt(root, "buttons/shopBtn/btnLb"), UIUtils::lanStr("DUNGEON_SHOP_BTN_STR"));
    setText(widget::labelAt(root, "buttons/statisticBtn/btnLb"), UIUtils::lanStr("DUNGEON_STATISTICS_BTN_STR"));
    setText(widget::labelAt(root, "buttons/embattleBtn/btnLb"), UIUtils::lanStr("MAIN_UI_TEXT_EMBATTLE"));
    setText(widget::labelAt(root, "canGetTipLb"), UIUtils::lanStr("FIELD_BOX_CAN_GET_TIPS"));
    setText(widget::labelAt(root, "resetBtn/resetLb"), UIUtils::lanStr("ROLE_LANGUAGE_POINT_RESET_TITLE_STR"));
    if (GameObject* touch = widget::childAt(root, "touch")) {
        m_touch = touch->GetOrAddComponent<DunGeonTouch>();
    }
    widget::onRelease(widget::childAt(root, "buttons/closeBtn"), this, [](DunGeonUIWnd& s) { s.onClickWnd(); });
    widget::onClick(widget::childAt(root, "buttons/explainBtn"), this, [](auto&) {
        Global::use<PopWindowManager>().open(WndNameDefine::EXPLAIN_WND,
                                             Args{static_cast<int32_t>(ExplainDefine::ExplainType::DUNGEON)});
    });
    widget::onClick(widget::childAt(root, "buttons/achieveBtn"), this, [](auto&) {
        Global::use<PopWindowManager>().open(WndNameDefine::ACHIEVEMENT_WND_NAME, Args{int32_t{ACHIEVE_TYPE}});
    });
    widget::onClick(widget::childAt(root, "buttons/shopBtn"), this,
                    [](auto&) { Global::use<PopWindowManager>().open(WndNameDefine::DUNGEON_SHOP_WND_NAME, {}); });
    widget::onClick(widget::childAt(root, "buttons/statisticBtn"), this,
                    [](auto&) { Global::use<DunGeonManager>().send_dungeon_query_statistaics_c2s(); });
    widget::onClick(widget::childAt(root, "buttons/embattleBtn"), this,
                    [](auto&) { Global::use<PopWindowManager>().open(WndNameDefine::EMBATTLE_WND_NAME, {}); });
    widget::onClick(widget::childAt(root, "buttons/topRankBtn"), this,
                    [](auto&) { Global::use<DunGeonManager>().send_dungeon_query_top_records_c2s(); });
    widget::onClick(widget::childAt(root, "resetBtn"), this, [](DunGeonUIWnd& s) { s.onClickReset(); });
}

void DunGeonUIWnd::initWnd() {
    const std::vector<int32_t> boxes = dungeon::boxIds();
    for (size_t i = 0; i < m_progresscells.size(); ++i) {
        // The ids come in ascending order, so the first bar gets the lowest milestone. With fewer
        // boxes than bars the shortage is logged once and the remaining cells stay without data,
        // hence undrawn. Boxes beyond the last bar are not shown.
        if (i >= boxes.size()) {
            LoggerHelper::ErrorF("dungeon: dungeon_box_proto has {} boxes; bar {} shows none", boxes.size(), i + 1);
            break;
        }
        if (m_progresscells[i]) {
            m_progresscells[i]->setDate(boxes[i]);
        }
    }
    drawProgress();
    drawFate();
    drawFinish();
    // The kind has to be ACHIEVEMENT, because updateTips returns at once for another one.
    updateTips(static_cast<int32_t>(DunGeonDefine::DunGeonUpdateTipType::ACHIEVEMENT));
    drawReset();
}

void DunGeonUIWnd::drawProgress() {
    // The total is a value from the common table, for example 15, giving "7/15". It is display
    // text: whether the dungeon is passed is asked separately through getIsPassedAll.
    setText(widget::labelAt(gameObject(), "progressLb"),
            std::to_string(Global::use<DunGeonManager>().getLastBeatIndex()) + "/" +
                std::to_string(Proto::DungeonCommon::value(Proto::fixed_rows::COMMON_PROTO_TOTAL_LEVEL_KEY)));
}

void DunGeonUIWnd::drawFate() {
    setText(widget::labelAt(gameObject(), "fateLb"), dungeon::fateText(Global::use<DunGeonManager>().getSureFateId()));
}

void DunGeonUIWnd::drawFinish() {
    widget::show(widget::childAt(gameObject(), "finish"), Global::use<DunGeonManager>().getIsPassedAll());
}

void DunGeonUIWnd::drawReset() {
    if (auto* sp = widget::spriteAt(gameObject(), "resetBtn")) {
        // Grey is a look and not a lock: the button still takes the press, and onClickReset
        // answers it with a tip.
        if (Global::use<DunGeonManager>().getdungeonIsCanReset()) {
            UIUtils::setSpNormal(sp);
        } else {
            UIUtils::setSpGray(sp);
        }
    }
}

void DunGeonUIWnd::onUpdateProgress() {
    if (!templateHasCome()) {
        return;
    }
    for (auto& cell : m_progresscells) {
        if (cell) {
            cell->onBoxProgressChange();
        }
    }
    drawProgress();
}

void DunGeonUIWnd::onBoxStateChange(int32_t boxId) {
    if (!templateHasCome()) {
        return;
    }
    for (auto& cell : m_progresscells) {
        if (cell) {
            cell->onBoxStateChange(boxId);
        }
    }
}

void DunGeonUIWnd::onUpdateBoxes() {
    if (!templateHasCome()) {
        return;
    }
    for (auto& cell : m_progresscells) {
        if (cell) {
            // Passing a cell its own id satisfies the comparison in the cell, so all boxes that
            // have data are redrawn, whichever of them changed.
            cell->onBoxStateChange(cell->getData());
        }
    }
}

void DunGeonUIWnd::onResetChange() {
    if (templateHasCome()) {
        // Progress, boxes and fate are not redrawn here; they have their own paths.
        drawFinish();
        drawReset();
    }
}

void DunGeonUIWnd::updateTips(int32_t tiptype) {
    if (!templateHasCome() || tiptype != static_cast<int32_t>(DunGeonDefine::DunGeonUpdateTipType::ACHIEVEMENT)) {
        return;
    }
    GameObject* btn = widget::childAt(gameObject(), "buttons/achieveBtn");
    // The button goes once every achievement of the dungeon's kind is finished.
    if (InternalQuestHooks::callOr("achievements", &InternalQuestServices::getIsFinishAchieve, false, ACHIEVE_TYPE)) {
        widget::show(btn, false);
        // The dot may keep its old state here, since it is a child of the button and disappears
        // with it.
        return;
    }
    widget::show(btn, true);
    const bool dot = InternalQuestHooks::callOr("achievements", &InternalQuestServices::achieveHaveCanGetReward, false,
                                                ACHIEVE_TYPE);
    widget::show(widget::childAt(gameObject(), "buttons/achieveBtn/tipSp"), dot);
}

// The requested depth is ignored. The screen takes the main UI layer's panel depth minus one, so a
// layer at 600 puts it at 599; without that layer or its panel it takes DEFAULT_DEPTH. m_depth is
// set as well, so that it agrees with the panel.
void DunGeonUIWnd::setDepth(int32_t) {
    int32_t depth = DEFAULT_DEPTH;
    if (GameObject* layer = windowLayer(WindowLayer::MainUI)) {
        if (auto* panel = layer->GetComponent<engine::ui::UIPanel>()) {
            depth = panel->depth() - 1;
        }
    }
    if (auto* own = gameObject()->GetComponent<engine::ui::UIPanel>()) {
        own->setDepth(depth);
    }
    m_depth = depth;
}

void DunGeonUIWnd::onClickWnd() {
    closeWindow(NAME);
    // Closing this screen also means leaving the dungeon scene, not just hiding the buttons over
    // it.
    Global::use<DunGeonManager>().leaveDunGeonScene(true);
}

void DunGeonUIWnd::onClickReset() {
    DunGeonManager& mgr = Global::use<DunGeonManager>();
    // Asked again at the press, because the button stays pressable when grey. The tip then
    // replaces the dialog and nothing is sent.
    if (!mgr.getdungeonIsCanReset()) {
        Global::use<FlyWordManager>().showSystemTipsWithLanguageKey("DUNGEON_HAD_RESET_TIP_STR");
        return;
    }
    DialogArgs args;
    // The cost is read from the table when the dialog is made and serves as text alone; the
    // request sent on confirmation carries no amount.
    args.info =
        UIUtils::lanStr("DUNGEON_RESET_TIP_STR",
                        {std::to_string(Proto::DungeonCommon::value(Proto::fixed_rows::COMMON_PROTO_RESET_COST_KEY))});
    args.btnLeftFunc = resetConfirmed();
    Global::use<DialogManager>().ShowCommonDialog(args);
}

} // namespace kt
