// The skill button on the battle screen's own layout: cooldown mask and seconds from battle time,
// remaining uses, the lord's death, press and drag, and what a click asks of the core.
#include "battle/flow/ui/KeyBoard.h"
#include "battle/flow/ui/tests/BattleScreenTestSupport.h"
#include "defs/ColorDefine.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"

#include <gtest/gtest.h>

namespace kt {
namespace {

using engine::GameObject;

// Builds a skill button from the battle screen's own layout and checks what it shows and what it
// asks of the faked battle view. Tests set up view first and then call makeButton(), because the
// button already reads battle state while it is initialised. After that they call the button's
// methods directly, or use at() to move battle time and run a frame. What the button causes is
// read back from view.casts, from the calls log and from the particle manager. Loops over cases
// share these, so they clear the logs before each new button.
class KeyBoardTest : public testing::BattleScreenTest {
protected:
    KeyBoard* makeButton(int32_t skill) {
        GameObject* hud = contentLayout("Battle/BattleUI");
        GameObject* slot = hud->findChild("RightBottom/skill/equipskillview/skill_0");
        // The layout holds one skill cell as a template; a copy goes into the first slot and is
        // switched on before the component is added.
        GameObject* cell = engine::Instantiate(hud->findChild("SkillGo"), slot);
        cell->SetActive(true);
        auto* kb = cell->AddComponent<KeyBoard>();
        kb->initBySkill(skill);
        return kb;
    }
    static bool on(GameObject* go) { return go && go->activeSelf(); }
    // For components, by way of their object. Both overloads accept null, and activeSelf is the
    // object's own flag: a sprite under a hidden parent still counts as on, so seconds() has to
    // ask the two-digit node first.
    template <class T> static bool on(T* c) { return c && c->gameObject()->activeSelf(); }
    static std::string digit(engine::ui::UISprite* sp) { return on(sp) ? sp->spriteName() : "-"; }
    // What the seconds display shows: one digit, two digits, or nothing.
    static std::string seconds(KeyBoard& kb) {
        if (on(kb.twoTimeNode())) {
            return digit(kb.timeLeftSp()) + "|" + digit(kb.timeRightSp());
        }
        return digit(kb.oneTimeSp());
    }
    // Time is set before the frame runs, so the button's update already sees the new value.
    void at(int32_t ms) {
        view.time = ms;
        frame();
    }
};

TEST_F(KeyBoardTest, ACooldownCountsDownFromBattleTimeAndStandsStillWhileNotFighting) {
    KeyBoard& kb = *makeButton(101);
    EXPECT_EQ(kb.skillIcon()->spriteName(), "skill_fire");
    kb.playCD(5500, 1);
    // Before the first frame the seconds are rounded down, 5500 ms giving 5; updates round up, so
    // the same cooldown shows 6 at time 0 and 4500 ms left shows 5.
    EXPECT_EQ(seconds(kb), "daojishi_5");
    EXPECT_FALSE(kb.button()->isEnabled());
    EXPECT_FLOAT_EQ(kb.mask()->fillAmount(), 1.0f);
    at(0);
    EXPECT_EQ(seconds(kb), "daojishi_6");
    at(1000);
    EXPECT_EQ(seconds(kb), "daojishi_5");
    EXPECT_NEAR(kb.mask()->fillAmount(), 1.0f - 1000.0f / 5500.0f, 1e-6);
    // A paused battle keeps the display where it was.
    view.fighting = false;
    at(3000);
    EXPECT_EQ(seconds(kb), "daojishi_5");
    view.fighting = true;
    // The remainder comes from battle time, not from summed frames: 5500 - 4600 = 900 ms shows 1,
    // although the button did not update during the pause.
    at(4600);
    EXPECT_EQ(seconds(kb), "daojishi_1");
    // Exactly at its length the cooldown still runs and shows 1, not 0; it ends on a frame past
    // that point.
    at(5500);
    EXPECT_TRUE(kb.isCDing());
    EXPECT_EQ(seconds(kb), "daojishi_1");
    at(5530);
    EXPECT_FALSE(kb.isCDing());
    EXPECT_TRUE(kb.button()->isEnabled());
    EXPECT_FLOAT_EQ(kb.mask()->fillAmount(), 0.0f);
    EXPECT_EQ(seconds(kb), "-");
    // The end of the cooldown notifies the tutorial once, not again on later frames.
    EXPECT_EQ(callsLike("guide.show").size(), 1u);
}

TEST_F(KeyBoardTest, TheSecondsUseOneOrTwoDigitSprites) {
    struct Case {
        int32_t cd;
        const char* shown;
    } cases[] = {
        {9000, "daojishi_9"},
        {12000, "daojishi_1|daojishi_2"},
        {10999, "daojishi_1|daojishi_0"},
        // Two sprites cannot show more; the count starts at 99.
        {150000, "daojishi_9|daojishi_9"},
    };
    KeyBoard& kb = *makeButton(101);
    for (const auto& c : cases) {
        // No frame runs between the cases, so this is the rounded-down starting display: 10999 ms
        // gives 10, not 11. The button is reused, so a call during a running cooldown must replace
        // it.
        kb.playCD(c.cd, 1);
        EXPECT_EQ(seconds(kb), c.shown) << c.cd;
    }
    // A cooldown cut short by one of no length leaves no digits standing.
    kb.playCD(12000, 1);
    kb.playCD(0, 1);
    EXPECT_EQ(seconds(kb), "-");
    EXPECT_TRUE(kb.button()->isEnabled());
}

TEST_F(KeyBoardTest, ASkillWithNoUseLeftIsShownUsedUpAndIgnoresLaterCooldowns) {
    view.type = BattleType::FEILD_3WAVE;
    // Has to be set before makeButton(), since the used-up look is expected right after
    // initialisation.
    view.disabled[101] = true;
    KeyBoard& kb = *makeButton(101);
    EXPECT_EQ(kb.leftTimes(), 0);
    EXPECT_EQ(kb.leftCountLb()->text(), "0");
    EXPECT_EQ(kb.leftCountLb()->color(), ColorDefine::UnFinishConditionColor);
    EXPECT_TRUE(on(kb.typeLb()));
    EXPECT_EQ(kb.typeLb()->text(), "Used");
    EXPECT_FLOAT_EQ(kb.mask()->fillAmount(), 1.0f);
    EXPECT_FALSE(kb.button()->isEnabled());
    // Neither the cooldown nor the new count of 2 may bring a used-up skill back.
    kb.playCD(3000, 2);
    EXPECT_FALSE(kb.isCDing());
    EXPECT_EQ(kb.leftTimes(), 0);
    EXPECT_FLOAT_EQ(kb.mask()->fillAmount(), 1.0f);
}

TEST_F(KeyBoardTest, TheUseCounterShowsOnlyInBattlesWithLimitedUses) {
    const std::pair<BattleType, bool> cases[] = {
        {BattleType::FEILD_3WAVE, true},
        {BattleType::REAL_OUTPOST, true},
        {BattleType::FEILD_1V1, false},
        {BattleType::ARENA, false},
    };
    for (const auto& [type, shown] : cases) {
        view.type = type;
        KeyBoard& kb = *makeButton(101);
        EXPECT_EQ(on(kb.leftCountForm()), shown) << static_cast<int>(type);
        // The second argument is the number of uses left. Text and colour are updated even where
        // the counter's form is hidden.
        kb.playCD(1000, 3);
        EXPECT_EQ(kb.leftCountLb()->text(), "3");
        EXPECT_EQ(kb.leftCountLb()->color(), ColorDefine::NORMALNUMCOLOR);
    }
}

TEST_F(KeyBoardTest, TheLordsDeathDuringACooldownFreezesTheButtonForGood) {
    KeyBoard& kb = *makeButton(101);
    kb.playCD(5000, 2);
    at(1000);
    // Death sets the uses to 0 and covers the whole icon, whatever was left of the cooldown.
    kb.setDisable(true);
    EXPECT_EQ(kb.leftCountLb()->text(), "0");
    EXPECT_EQ(seconds(kb), "-");
    EXPECT_FLOAT_EQ(kb.mask()->fillAmount(), 1.0f);
    // Well past the 5000 ms end: the old cooldown must not finish and enable the button again.
    at(9000);
    EXPECT_EQ(seconds(kb), "-");
    EXPECT_FLOAT_EQ(kb.mask()->fillAmount(), 1.0f);
    EXPECT_FALSE(kb.button()->isEnabled());
    kb.playCD(1000, 1);
    EXPECT_EQ(seconds(kb), "-");
    EXPECT_EQ(kb.leftTimes(), 0);
}

TEST_F(KeyBoardTest, PressingHighlightsUntilReleasedOrDraggedSideways) {
    KeyBoard& kb = *makeButton(101);
    kb.OnPressed(true);
    EXPECT_TRUE(on(kb.selectSp()));
    EXPECT_NE(kb.pressFxKey(), 0);
    EXPECT_EQ(effectsTagged("101"), 1u);
    // Vertical movement does not count towards letting go, however large.
    kb.onDrag({0.0f, 100.0f});
    EXPECT_TRUE(on(kb.selectSp()));
    kb.onDrag({40.0f, 0.0f});
    // Sideways moves add up by size, not by sign: 40 + 21 = 61 drops the highlight, while the net
    // shift would be only 19. The 50 dragged below is still too little.
    kb.onDrag({-21.0f, 0.0f});
    EXPECT_FALSE(on(kb.selectSp()));
    // Key 0 means that no press effect is playing; the effect has to go together with the
    // highlight.
    EXPECT_EQ(kb.pressFxKey(), 0);
    EXPECT_EQ(effectsTagged("101"), 0u);
    // A new press starts its own drag count; releasing drops the highlight.
    kb.OnPressed(true);
    kb.onDrag({50.0f, 0.0f});
    EXPECT_TRUE(on(kb.selectSp()));
    kb.OnPressed(false);
    EXPECT_FALSE(on(kb.selectSp()));
    // No highlight while cooling down.
    kb.playCD(2000, 1);
    kb.OnPressed(true);
    EXPECT_FALSE(on(kb.selectSp()));
}

TEST_F(KeyBoardTest, ARefusedClickInAReplayOrALookOnlyBattleShowsItsTip) {
    struct Case {
        ReplayType replay;
        bool lookOnly;
        const char* tip;
    } cases[] = {
        {ReplayType::SERVER_REPLAY, false, "tip BATTLE_ERROR_IS_REPLAY"},
        {ReplayType::SINGLE_REPLAY, false, "tip BATTLE_ERROR_IS_REPLAY"},
        {ReplayType::NULL_TYPE, true, "tip BATTLE_ERROR_SCENE_ONLY_AUTO"},
        {ReplayType::SERVER_REPLAY, true, "tip BATTLE_ERROR_SCENE_ONLY_AUTO"},
    };
    // In the last case both reasons apply, and the look-only tip wins over the replay one.
    for (const auto& c : cases) {
        view.replay = c.replay;
        view.lookOnly = c.lookOnly;
        view.canSet = false;
        calls.clear();
        view.casts.clear();
        KeyBoard& kb = *makeButton(101);
        kb.OnPressed(true);
        // A replay also suppresses the press highlight; for a look-only battle without replay the
        // highlight is left unchecked.
        if (c.replay != ReplayType::NULL_TYPE) {
            EXPECT_FALSE(on(kb.selectSp()));
        }
        kb.onClickSkill();
        EXPECT_EQ(callsLike("tip"), std::vector<std::string>{c.tip});
        EXPECT_TRUE(view.casts.empty());
    }
}

TEST_F(KeyBoardTest, AClickCastsOrPresetsAndShowsTheWaitingLookWhenTheCoreTakesIt) {
    using S = BattleScreenView::BattleStatu;
    struct Case {
        BattleType type;
        S statu;
        bool guiding;
        int32_t answer;
        std::vector<std::pair<int32_t, bool>> casts;
        bool waiting;
        std::vector<std::string> guide;
    } cases[] = {
        {BattleType::FEILD_1V1, S::BATTLE, false, 0, {{101, false}}, true, {"guide.next", "guide.hide"}},
        {BattleType::FEILD_1V1, S::BATTLE, false, 5, {{101, false}}, false, {}},
        {BattleType::FEILD_1V1, S::PLAYSHOW, false, 0, {{101, true}}, true, {}},
        {BattleType::FEILD_1V1, S::PLAYSHOW, false, 2, {{101, true}}, false, {}},
        // A tutorial during the entrance casts at once.
        {BattleType::FEILD_1V1, S::PLAYSHOW, true, 0, {{101, false}}, true, {"guide.next", "guide.hide"}},
        // A scripted battle only moves its tutorial on.
        {BattleType::SCENARIO, S::BATTLE, true, 0, {}, false, {"guide.next"}},
        {BattleType::SCENARIO, S::BATTLE, false, 0, {}, false, {}},
    };
    // The flag in casts tells a preset (true) from a cast (false). Answer 0 means that the core
    // accepted; any other answer leaves the button as it was, without a tip. The tutorial advances
    // and hides only after an accepted cast, not after a preset.
    for (const auto& c : cases) {
        view.type = c.type;
        view.statu = c.statu;
        view.castAnswer = c.answer;
        guiding = c.guiding;
        view.casts.clear();
        calls.clear();
        KeyBoard& kb = *makeButton(101);
        kb.onClickSkill();
        EXPECT_EQ(view.casts, c.casts) << static_cast<int>(c.statu) << " " << c.answer;
        EXPECT_EQ(on(kb.waitNode()), c.waiting);
        // Waiting covers the icon completely although no cooldown is running.
        EXPECT_FLOAT_EQ(kb.mask()->fillAmount(), c.waiting ? 1.0f : 0.0f);
        EXPECT_EQ(callsLike("guide."), c.guide);
        EXPECT_TRUE(callsLike("tip").empty());
    }
}

TEST_F(KeyBoardTest, ACastRunsFromWaitingToCastingToTheLordsCooldown) {
    KeyBoard& kb = *makeButton(101);
    kb.onClickSkill();
    ASSERT_TRUE(on(kb.waitNode()));
    // The cast begins: waiting ends, the cast effect plays, the button is off meanwhile.
    kb.clearWaitCast();
    kb.onCastSkill();
    // Clearing the disabled state must not switch the button on while the cast is still running.
    kb.setDisable(false);
    EXPECT_FALSE(on(kb.waitNode()));
    EXPECT_TRUE(kb.isCasting());
    EXPECT_FALSE(kb.button()->isEnabled());
    auto fx = Global::use<UIParticleEffectManager>().getUIParticlesByWndName("BattleUI", "101");
    // The button is never pressed in this test, so the one effect under the skill's tag is the
    // cast effect and not the press highlight's.
    ASSERT_EQ(fx.size(), 1u);
    EXPECT_EQ(fx[0]->p_fxName, KeyBoard::CAST_FX);
    EXPECT_EQ(fx[0]->p_duration, 3000);
    // While casting a click goes on to the core, which refuses it.
    view.castAnswer = 4;
    kb.onClickSkill();
    EXPECT_TRUE(callsLike("tip").empty());
    // The cooldown ends the casting state; the two do not overlap.
    kb.playCD(2000, 1);
    EXPECT_FALSE(kb.isCasting());
    EXPECT_TRUE(kb.isCDing());
    // 30 ms past the 2000 ms cooldown, so the button is usable again.
    at(2030);
    EXPECT_TRUE(kb.button()->isEnabled());
}

} // namespace
} // namespace kt
