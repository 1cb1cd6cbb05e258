/*
 * Shows a level-up in two phases: the sound and a growing animation first, then the numbers.
 * setData stores the levels gained and the current stamina and starts the show; the tween's end,
 * or a missing animation object, leads to showNumbers. Meanwhile Update runs a separate clock that
 * decides when a tap may close the window. The show changes the camera setting, and destroying the
 * window puts it back.
 */
#include "features/campaign/outposts/RoleLevelUpWnd.h"

#include "battle/flow/BattleManager.h"
#include "core/Global.h"
#include "core/log/LoggerHelper.h"
#include "defs/AttrKeyDefine.h"
#include "defs/ResourceTypeDefine.h"
#include "defs/SoundDefine.h"
#include "defs/WndNameDefine.h"
#include "engine/Time.h"
#include "engine/ui/Tweens.h"
#include "engine/ui/UIEventListener.h"
#include "features/items/ItemUtil.h"
#include "features/player/MainLordManager.h"
#include "tables/FixedRows.h"
#include "tables/RowLookup.h"
#include "tables/lord_level.h"
#include "ui/utils/ScreenCover.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/utils/WidgetEvents.h"
#include "ui/windows/PopWindowManager.h"
#include "ui/windows/UIServices.h"
#include "world/camera/CameraManager.h"

namespace kt {

namespace {

// A level without a row in the table gives 0, so the window still opens with a cap of 0 instead of
// failing.
int64_t maxPhyOf(int32_t level) {
    const auto* row = Proto::findRow<Proto::level_proto>(int64_t{level}, "its stamina cap shows 0");
    if (!row) {
        return 0;
    }
    return row->max_phy;
}

} // namespace

// Works the earlier values out backwards from the current ones. If a level granted 5 stamina, then
// 2 levels gained with 60 now would give 60 − 5 × 2 = 50 before. The caps are looked up in the
// table, for level now less levels gained and for level now.
RoleLevelUpWnd::Numbers RoleLevelUpWnd::numbersOf(int32_t levelNow, int32_t addLevel, int32_t nowPhy) {
    Numbers n;
    n.level = levelNow;
    const auto* grow = Proto::fixed_rows::LEVEL_UP_STAMINA.find("the stamina before shows the stamina now");
    // Without the row the gain per level is 0, so the stamina before equals the stamina now.
    const int64_t perLevel = grow ? grow->addphy : 0;
    n.phyNow = nowPhy;
    n.phyBefore = int64_t{nowPhy} - perLevel * addLevel;
    n.maxBefore = maxPhyOf(levelNow - addLevel);
    n.maxNow = maxPhyOf(levelNow);
    return n;
}

void RoleLevelUpWnd::initWidgets() {
    engine::GameObject* root = gameObject();
    widget::setText(widget::labelAt(root, "levelBlock/max/captionLb"), UIUtils::lanStr("Common_MaxPhy_Str"));
    widget::setText(widget::labelAt(root, "levelBlock/phy/captionLb"),
                    UIUtils::lanStr("Common_Current_Str", {ItemUtil::getItemName(ResourceTypeDefine::PHYSICAL)}));
    if (engine::GameObject* tap = widget::childAt(root, "tapArea")) {
        widget::onClick(tap, this, [](RoleLevelUpWnd& s) { s.onCloseWnd(); });
        // A tap anywhere closes the window, on a screen wider or taller than the layout's too.
        coverScreen(tap);
    }
}

// The two numbers are stored first because showNumbers reads them later, possibly only after the
// animation.
void RoleLevelUpWnd::setData(int32_t addLevel, int32_t nowPhy) {
    p_levels = addLevel;
    p_stamina = nowPhy;
    takeData(&RoleLevelUpWnd::initWidgets);
    show();
}

void RoleLevelUpWnd::show() {
    // Lets Update's clock run; until then the step is −1 and no time is counted.
    m_step = 0;
    m_delaytime = 0.0f;
    if (Global::get<CameraManager>()) {
        // Paired with resumeCameraBelowUI in _OnDestroy; a new way of ending the window has to
        // keep that pair intact.
        Global::get<CameraManager>()->setTmpCameraBelowUI();
    }
    widget::playSound(SoundDefine::LEVELUP);
    engine::GameObject* root = gameObject();
    widget::show(widget::childAt(root, "levelBlock"), false);
    engine::GameObject* anim = widget::childAt(root, "anim");
    // Without the animation object no tween would ever call back, so the numbers are shown at
    // once.
    if (!anim) {
        showNumbers();
        return;
    }
    // The animation of the layout plays forward; the numbers come when it has finished.
    auto* tween = UIUtils::addScaleTween(anim, 0, ANIMATION_SEC, 0.0f, 0.0f, 1.0f, UIUtils::Method::Linear);
    engine::Ref<RoleLevelUpWnd> self(this);
    tween->setOnFinished([self] {
        if (self) {
            self->showNumbers();
        }
    });
}

void RoleLevelUpWnd::showNumbers() {
    // The level is read when the numbers appear, not when the window was opened, while the stamina
    // is the value handed to setData. Without the lord's manager the level reads 0.
    const int32_t level = Global::get<MainLordManager>()
                              ? Global::get<MainLordManager>()->getAttrValueInt32(AttrKeyDefine::ATTR_LEVEL)
                              : 0;
    const Numbers n = numbersOf(level, p_levels, p_stamina);
    engine::GameObject* root = gameObject();
    widget::show(widget::childAt(root, "levelBlock"), true);
    widget::setText(widget::labelAt(root, "levelBlock/levelLb"), std::to_string(n.level));
    widget::setText(widget::labelAt(root, "levelBlock/phy/beforeLb"), std::to_string(n.phyBefore));
    widget::setText(widget::labelAt(root, "levelBlock/phy/nowLb"), std::to_string(n.phyNow));
    widget::setText(widget::labelAt(root, "levelBlock/max/beforeLb"), std::to_string(n.maxBefore));
    widget::setText(widget::labelAt(root, "levelBlock/max/nowLb"), std::to_string(n.maxNow));
    p_numbersShown = true;
}

void RoleLevelUpWnd::Update() {
    if (m_step != 0) {
        return;
    }
    m_delaytime += static_cast<float>(engine::Time::deltaTime());
    if (m_delaytime > CLOSABLE_AFTER_SEC) {
        // Stays true once set. The clock goes on from 0 afterwards, but that has no further effect
        // on closing.
        m_effectOver = true;
        m_delaytime = 0.0f;
    }
}

void RoleLevelUpWnd::onCloseWnd() {
    // In a battle scene the tap does not wait for m_effectOver: the window is hidden first, then
    // the battle is left as finished. Elsewhere a tap within the first half second is dropped and
    // has to be repeated.
    if (Global::get<BattleManager>() && Global::get<BattleManager>()->IsInbattleScene()) {
        Global::use<PopWindowManager>().hide(WndNameDefine::ROLE_LEVEL_UP_WND, {});
        Global::get<BattleManager>()->onLeaveBattle(BattleFlowDefine::BattleIsFinish::FINISH,
                                                    BattleFlowDefine::BattleLevelType::NORMAL);
        return;
    }
    if (m_effectOver) {
        Global::use<PopWindowManager>().hide(WndNameDefine::ROLE_LEVEL_UP_WND, {});
    }
}

void RoleLevelUpWnd::_OnDestroy() {
    if (Global::get<CameraManager>()) {
        Global::get<CameraManager>()->resumeCameraBelowUI();
    }
    CampaignWnd::_OnDestroy();
}

} // namespace kt
