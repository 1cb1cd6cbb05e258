/*
 * Drives one skill button through press, cast, cooldown and exhaustion. A click goes to the battle
 * screen's castSkill and, if taken, shows the waiting mark; the screen then reports back through
 * onCastSkill, playCD, setDisable and clearWaitCast. A cooldown is held as a start time and a
 * length in battle milliseconds, and Update redraws the mask and digits from them until
 * onCdFinished. The remaining uses decide whether the button then wakes or stays spent. A cooldown
 * that arrives before the widgets can be drawn is remembered and replayed by initUI.
 */
#include "battle/flow/ui/KeyBoard.h"

#include "battle/flow/ui/BattleScreenView.h"
#include "battle/flow/ui/ScreenParts.h"
#include "core/log/LoggerHelper.h"
#include "defs/ColorDefine.h"
#include "defs/WndNameDefine.h"
#include "engine/GameObject.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "tables/RowLookup.h"
#include "tables/skill_college.h"
#include "ui/effects/UIParticleEffectManager.h"
#include "ui/grid/RowTaps.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/utils/WidgetEvents.h"
#include "ui/windows/UIServices.h"

#include <algorithm>
#include <cmath>

namespace kt {

namespace {

using engine::GameObject;
using engine::ui::UIButton;
using engine::ui::UILabel;
using engine::ui::UISprite;

void guideShow() {
    Services<UIServices>::call("tutorial", &UIServices::ShowCurGuideShow);
}

// Without an answer from the tutorial service, the button behaves as if no tutorial were running.
bool isGuiding() {
    return Services<UIServices>::callOr("tutorial", &UIServices::getIsGuiding, false);
}

} // namespace

void KeyBoard::_init() {
    GameObject* root = gameObject();
    m_skillbg = engine::Ref<GameObject>(root->findChild("skillbg"));
    m_skillBtn = UIUtils::componentAt<UIButton>(root, "skillbg");
    m_skillSp = UIUtils::componentAt<UISprite>(root, "skillbg/skillicon");
    m_maskSp = UIUtils::componentAt<UISprite>(root, "skillbg/SkillMask");
    m_selectSp = UIUtils::componentAt<UISprite>(root, "skillbg/selectsp");
    m_typeLb = UIUtils::componentAt<UILabel>(root, "skillbg/typeLb");
    m_onetimeSp = UIUtils::componentAt<UISprite>(root, "skillbg/timesp");
    m_twotimeNode = engine::Ref<GameObject>(root->findChild("skillbg/twonode"));
    m_timeletfSp = UIUtils::componentAt<UISprite>(root, "skillbg/twonode/timeleftsp");
    m_timerightSp = UIUtils::componentAt<UISprite>(root, "skillbg/twonode/timerightsp");
    m_waitNode = engine::Ref<GameObject>(root->findChild("skillbg/WaitLabel"));
    m_leftcountform = engine::Ref<GameObject>(root->findChild("lefttimes"));
    m_leftcountLb = UIUtils::componentAt<UILabel>(root, "lefttimes/leftLb");
    if (!m_skillbg) {
        LoggerHelper::ErrorF("KeyBoard: the skill button's layout lacks skillbg");
    } else {
        // The button sits in a scrolling bar, so drags that start on it have to reach the list as
        // well.
        widget::dragsList(m_skillbg.get());
    }
    if (m_typeLb) {
        m_typeLb->setText(UIUtils::lanStr("BATTLE_SKILL_HAD_USE_BUTTON"));
    }
    if (UILabel* wait = m_waitNode ? m_waitNode->GetComponent<UILabel>() : nullptr) {
        wait->setText(UIUtils::lanStr("BATTLE_SKILL_BUTTON"));
    }
    // Every state mark starts hidden; later calls show only what the button's state asks for.
    widget::show(m_selectSp, false);
    widget::show(m_typeLb, false);
    widget::show(m_onetimeSp, false);
    widget::show(m_twotimeNode.get(), false);
    widget::show(m_waitNode.get(), false);
    const BattleType type = battleScreen().battleType();
    // The count of remaining uses is shown in these two battle types only, though setLeftTimes
    // keeps its text current in all of them.
    widget::show(m_leftcountform.get(), type == BattleType::FEILD_3WAVE || type == BattleType::REAL_OUTPOST);
}

void KeyBoard::initBySkill(int32_t skillId) {
    // The id is stored first because drawing reads it for the icon and for the disabled check.
    m_skillId = skillId;
    dataCame([this] { _init(); });
}

void KeyBoard::SetData(const GridData& data) {
    const auto id = data.asNumber();
    if (!id) {
        LoggerHelper::Error("KeyBoard: its data is a skill id");
        return;
    }
    m_skillId = static_cast<int32_t>(*id);
    // The button binds its widgets only with a skill of its own (initBySkill); until then a row's
    // data is only kept.
    dataCame();
}

GridDataId KeyBoard::GetDataId() {
    return int64_t{m_skillId};
}

void KeyBoard::initUI() {
    if (GameObject* bg = m_skillbg.get()) {
        widget::onRowClick(bg, this, &KeyBoard::onClickSkill);
        widget::onPress(bg, this, &KeyBoard::OnPressed);
        engine::Ref<KeyBoard> self(this);
        // The drag handler keeps a Ref and tests it on each call instead of relying on a bare
        // this.
        engine::ui::UIEventListener::get(bg)->onDrag = [self](GameObject*, engine::Vector2 delta) {
            if (self) {
                self->onDrag(delta);
            }
        };
    }
    if (UISprite* icon = m_skillSp.get()) {
        if (const auto* row = Proto::findRow<Proto::skill_proto>(m_skillId, "the skill button shows no icon")) {
            icon->setSpriteName(row->icon);
        }
    }
    setMask(0.0f);
    BattleScreenView& view = battleScreen();
    // A skill the battle forbids is drawn as used up: zero uses lead through onCdFinished to a
    // disabled button with its label. The replay below then returns at once, since playCD ignores
    // a button without uses.
    if (view.isDisableSkill(m_skillId)) {
        playCD(0, 0);
    }
    if (m_hadPlay) {
        // Cleared before the call, because playCD sets the flag again if the button still can't
        // draw.
        m_hadPlay = false;
        playCD(m_CDTime, view.skillUseTimes(m_skillId));
    }
}

void KeyBoard::playCD(int32_t cdtime, int32_t lefttimes) {
    // A spent button stays spent: nothing raises m_lefttimes once it is below 1, so later
    // cooldowns sent to all buttons don't wake it.
    if (m_lefttimes < 1 || m_isSkillDisable) {
        return;
    }
    m_isCasting = false;
    m_CDTime = cdtime;
    setLeftTimes(lefttimes);
    // The cooldown is counted from the battle time of this call, so one replayed by initUI starts
    // anew at its full length.
    m_startTime = battleScreen().battleTime();
    m_isCDing = true;
    // A cooldown of no length (or a negative one from bad data) is over at once.
    if (cdtime <= 0 || lefttimes < 1) {
        onCdFinished();
        return;
    }
    if (getIsAllReady()) {
        // Shows the seconds and the full mask right away; Update takes over on the next frame of
        // fighting.
        setTime(cdtime / 1000);
        setBtnEnable(false);
    } else {
        m_hadPlay = true;
    }
}

void KeyBoard::setLeftTimes(int32_t n) {
    m_lefttimes = n;
    if (UILabel* lb = m_leftcountLb.get()) {
        lb->setText(std::to_string(n));
        lb->setColor(n != 0 ? ColorDefine::NORMALNUMCOLOR : ColorDefine::UnFinishConditionColor);
    }
}

void KeyBoard::Update() {
    // A start time of -1 means that no cooldown is running.
    if (m_startTime == -1 || m_isSkillDisable) {
        return;
    }
    BattleScreenView& view = battleScreen();
    if (!view.isFighting()) {
        return;
    }
    const int32_t now = view.battleTime();
    const int32_t elapsed = now - m_startTime;
    // The comparison is strict, so at exactly the full length the mask is empty but the cooldown
    // ends only on a later reading.
    if (m_CDTime < elapsed) {
        onCdFinished();
        return;
    }
    // For a cooldown of 12000 begun at 5000, battle time 7500 gives 2500 elapsed, a mask of about
    // 0.79 and 9.5 seconds left, shown as 10.
    setMask(1.0f - static_cast<float>(elapsed) / static_cast<float>(m_CDTime));
    const double left = std::ceil(static_cast<double>(m_CDTime + m_startTime - now) / 1000.0);
    // Rounding up and the floor of 1 keep a zero from showing while the button is still locked.
    setTime(std::max(1, static_cast<int32_t>(left)));
}

void KeyBoard::setTime(int32_t t) {
    t = std::clamp(t, 0, MAX_SHOWN_SECONDS);
    // One digit uses the single centred sprite and two digits the pair, so exactly one of the
    // displays is visible. 37 shows 3 on the left and 7 on the right; 120 is first cut to 99.
    if (t < 10) {
        widget::show(m_twotimeNode.get(), false);
        widget::show(m_onetimeSp, true);
        if (UISprite* sp = m_onetimeSp.get()) {
            sp->setSpriteName(timestr + std::to_string(t));
        }
        return;
    }
    widget::show(m_twotimeNode.get(), true);
    widget::show(m_onetimeSp, false);
    if (UISprite* sp = m_timeletfSp.get()) {
        sp->setSpriteName(timestr + std::to_string(t / 10));
    }
    if (UISprite* sp = m_timerightSp.get()) {
        sp->setSpriteName(timestr + std::to_string(t % 10));
    }
}

void KeyBoard::onCdFinished() {
    m_isCDing = false;
    m_startTime = -1;
    widget::show(m_onetimeSp, false);
    // The two-digit display goes too, or a cooldown cut short would leave its seconds standing.
    widget::show(m_twotimeNode.get(), false);
    // With no uses left the button stays dark and shows the used-up label instead of waking.
    if (m_lefttimes < 1) {
        setBtnEnable(false);
        widget::show(m_typeLb, true);
        return;
    }
    setBtnEnable(true);
    guideShow();
}

void KeyBoard::setMask(float fill) {
    if (UISprite* m = m_maskSp.get()) {
        m->setFillAmount(fill);
    }
}

void KeyBoard::setBtnEnable(bool enable) {
    if (UIButton* b = m_skillBtn.get()) {
        b->setIsEnabled(enable);
    }
    // The mask follows the enabled state: clear when usable, full when not. playCD relies on this
    // for the full mask a cooldown starts from.
    setMask(enable ? 0.0f : 1.0f);
    if (!enable) {
        // A press effect must not go on playing on a button that can no longer be used.
        dropHighlight();
    }
}

void KeyBoard::setDisable(bool isForever) {
    m_isSkillDisable = isForever;
    // A passing disable leaves a spent button alone, since that one is already dark; a permanent
    // one darkens it in any case.
    if (m_lefttimes > 0 || isForever) {
        setBtnEnable(false);
    }
    // Update stops for a disabled button, so a running cooldown's digits would freeze on screen
    // unless they were hidden here.
    if (isForever && m_isCDing) {
        setLeftTimes(0);
        widget::show(m_onetimeSp, false);
        widget::show(m_twotimeNode.get(), false);
    }
}

void KeyBoard::clearWaitCast() {
    // During a cooldown the mask and the enabled state belong to Update and onCdFinished, so only
    // the waiting label is removed then.
    if (m_lefttimes > 0 && !m_isCDing) {
        m_isCasting = false;
        setBtnEnable(true);
        guideShow();
    }
    widget::show(m_waitNode.get(), false);
}

void KeyBoard::onCastSkill() {
    // Blocks further presses through canClickSkill until playCD or clearWaitCast resets it.
    m_isCasting = true;
    // Unlike the press effect, this one is given a duration and its key isn't kept, so nothing
    // here removes it.
    Global::use<UIParticleEffectManager>().addUIParticleFX(battle_screen::wndName(), std::to_string(m_skillId), CAST_FX,
                                                           m_skillbg.get(), CAST_FX_MS, 0, 0, 0, true, nullptr, nullptr,
                                                           1, 1.0f, false, false);
}

// The cooldown isn't part of this test; OnPressed checks it separately.
bool KeyBoard::canClickSkill() const {
    const BattleScreenView& view = battleScreen();
    if (view.battleType() == BattleType::SCENARIO || m_isCasting || m_isSkillDisable || m_lefttimes < 1 ||
        !view.hasCore()) {
        return false;
    }
    return view.isCanSetSkill();
}

void KeyBoard::OnPressed(bool pressed) {
    if (battleScreen().isReplay()) {
        return;
    }
    // Reset on press and on release, so each gesture measures its own drag.
    m_dragDis = 0.0f;
    if (!pressed) {
        dropHighlight();
        return;
    }
    if (!m_isCDing && canClickSkill()) {
        showHighlight();
    }
}

void KeyBoard::onDrag(engine::Vector2 delta) {
    // Adds up the sideways path, not the distance from the start: 40 to the right and 30 back
    // makes 70 and passes the limit of 60. Vertical movement doesn't count.
    m_dragDis += std::fabs(delta.x);
    if (m_dragDis > DRAG_CANCEL) {
        dropHighlight();
    }
}

void KeyBoard::showHighlight() {
    // A key of 0 means that no effect is playing; the check keeps a second press from starting
    // another one whose predecessor could no longer be removed.
    if (m_pressFxKey == 0) {
        m_pressFxKey = Global::use<UIParticleEffectManager>().addUIParticleFX(
            battle_screen::wndName(), std::to_string(m_skillId), PRESS_FX, m_skillbg.get(), 0, 0, 0, 0, true, nullptr,
            nullptr, 1, 1.0f, false, false);
    }
    widget::show(m_selectSp, true);
}

void KeyBoard::dropHighlight() {
    if (m_pressFxKey != 0) {
        Global::use<UIParticleEffectManager>().removeFXByKey(m_pressFxKey);
        m_pressFxKey = 0;
    }
    widget::show(m_selectSp, false);
}

void KeyBoard::onSkillPreset() {
    // Covers the icon without disabling the button; clearWaitCast takes the label down again.
    setMask(1.0f);
    widget::show(m_waitNode.get(), true);
}

void KeyBoard::onClickSkill() {
    dropHighlight();
    BattleScreenView& view = battleScreen();
    if (!canClickSkill()) {
        if (view.isLookOnly()) {
            BattleScreenHooks::call("floating tip", &BattleScreenServices::flyTip, "BATTLE_ERROR_SCENE_ONLY_AUTO");
            return;
        }
        if (view.isReplay()) {
            BattleScreenHooks::call("floating tip", &BattleScreenServices::flyTip, "BATTLE_ERROR_IS_REPLAY");
            return;
        }
    }
    // In a scenario battle a click never casts; it only moves a running tutorial forward.
    if (view.battleType() == BattleType::SCENARIO) {
        if (isGuiding()) {
            Services<UIServices>::call("tutorial", &UIServices::execuitNextGuide);
        }
        return;
    }
    // During the entrance show the skill is pre-set instead of cast, unless a tutorial is guiding
    // the player, in which case the normal cast below is tried.
    if (view.coreStatu() == BattleScreenView::BattleStatu::PLAYSHOW && !isGuiding()) {
        if (view.castSkill(m_skillId, true) == 0) {
            onSkillPreset();
        }
        return;
    }
    // A result of 0 means the cast was taken. Only then does the waiting mark appear and the
    // tutorial advance, so a refused click leaves both as they were.
    if (view.castSkill(m_skillId, false) == 0) {
        onSkillPreset();
        Services<UIServices>::call("tutorial", &UIServices::execuitNextGuide);
        Services<UIServices>::call("tutorial", &UIServices::HideCurGuideShow);
    }
}

GameObject* KeyBoard::skillWidget() const {
    return m_skillbg.get();
}

void KeyBoard::_OnDestroy() {
    // The effect manager may already be gone during teardown, so it is looked up first;
    // dropHighlight makes no such check.
    if (m_pressFxKey != 0 && Global::get<UIParticleEffectManager>()) {
        Global::use<UIParticleEffectManager>().removeFXByKey(m_pressFxKey);
    }
    m_pressFxKey = 0;
}

} // namespace kt
