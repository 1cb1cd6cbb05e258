// The battle screen on its own layout: built once both layout and battle values are there, the
// skill bar, cooldowns remembered before the build, waves, the boss head, the auto switch, pause,
// the side panels by battle type and the end of the screen.
#include "battle/flow/ui/BattleSideWnds.h"
#include "battle/flow/ui/BattleUIWnd.h"
#include "battle/flow/ui/tests/BattleScreenTestSupport.h"
#include "core/assets/PathManager.h"
#include "defs/AttrKeyDefine.h"
#include "engine/Camera.h"
#include "engine/Time.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "ui/tests/PlayerTextChecks.h"
#include "ui/tests/ShownParts.h"

#include <gtest/gtest.h>

namespace kt {
namespace {

using engine::GameObject;
using A = AttrKeyDefine;

// Most tests go through built(), which makes a HUD from the shipped layout and completes both
// halves of its setup. What the HUD shows is largely decided during that build, so view fields are
// set before it, and a test that changes the battle type builds a new HUD.
class BattleUIWndTest : public testing::BattleScreenTest {
protected:
    void SetUp() override {
        BattleScreenTest::SetUp();
        // Two skills mean two buttons, in slots 0 and 1. Tests that need another number replace
        // the list before building.
        view.skills = {101, 102};
    }
    BattleUIWnd* makeHud() {
        GameObject* go = contentLayout("Battle/BattleUI");
        return go->AddComponent<BattleUIWnd>();
    }
    // The layout and its templates handed over, then the battle values.
    BattleUIWnd* built(int32_t maxWave = 1, GameObject* panel = nullptr) {
        BattleUIWnd* hud = makeHud();
        hud->setHelperWnd(itemCell(), panel, nullptr);
        // The 1 is the wave the battle starts with and maxWave the number of waves; together they
        // make the "(1/3)" of the wave counter.
        hud->logicInit(view.boss, 1, maxWave);
        return hud;
    }
    // Created on first use and shared by all the HUDs of a test, so building several of them does
    // not leave a template behind for each.
    GameObject* itemCell() {
        if (!m_item) {
            m_item = GameObject::Create("itemCell");
            m_item->AddComponent<engine::ui::UIWidget>();
        }
        return m_item;
    }
    // Looks at the node's own switch, not at its parents', and treats a node that is not found as
    // off.
    static bool on(GameObject* go) { return go && go->activeSelf(); }
    // Gives null when the path leads nowhere or the node has no label; callers use the result
    // directly, so the path must exist in the layout.
    static engine::ui::UILabel* label(BattleUIWnd* hud, std::string_view path) {
        GameObject* n = hud->node(path);
        return n ? n->GetComponent<engine::ui::UILabel>() : nullptr;
    }
    static engine::ui::UIButton* autoBtn(BattleUIWnd* hud) {
        return hud->node("TopRight/autoBtn")->GetComponent<engine::ui::UIButton>();
    }
    GameObject* m_item = nullptr;
};

// Neither half of the setup may assume the other has run. The first HUD gets the battle values
// before the templates, the second the other way round, and both end with two buttons.
TEST_F(BattleUIWndTest, TheScreenIsBuiltByWhicheverOfLayoutAndBattleValuesComesSecond) {
    BattleUIWnd* first = makeHud();
    first->logicInit(false, 1, 1);
    EXPECT_FALSE(first->getIsReady());
    EXPECT_EQ(first->keyBoardCount(), 0u);
    first->setHelperWnd(itemCell(), nullptr, nullptr);
    EXPECT_TRUE(first->getIsReady());
    EXPECT_TRUE(first->gameObject()->activeSelf());
    EXPECT_EQ(first->keyBoardCount(), 2u);

    BattleUIWnd* second = makeHud();
    second->setHelperWnd(itemCell(), nullptr, nullptr);
    // With the templates but no battle values, the HUD keeps itself hidden until it has something
    // to show.
    EXPECT_FALSE(second->gameObject()->activeSelf());
    EXPECT_EQ(second->keyBoardCount(), 0u);
    // Calls before the build do nothing.
    second->setBattleLeftTime(42);
    second->FlyBattleWave(2);
    // The layout's own text is still there: the 42 seconds passed in before the build left no
    // trace.
    EXPECT_EQ(label(second, "TopLeft/timebgsp/timeLb")->text(), "03:00");
    second->logicInit(false, 1, 1);
    EXPECT_TRUE(second->gameObject()->activeSelf());
    EXPECT_EQ(second->keyBoardCount(), 2u);
    second->setBattleLeftTime(75);
    // After the build the same call works: 75 seconds is one minute and fifteen seconds.
    EXPECT_EQ(label(second, "TopLeft/timebgsp/timeLb")->text(), "01:15");
    // The template itself stays hidden; each button sits in its slot.
    EXPECT_FALSE(on(second->node("SkillGo")));
    KeyBoard* kb = second->getKeyBoardBySkillId(102);
    ASSERT_TRUE(kb);
    // Slots count from 0 in the order of the view's skill list, so 102, the second skill, sits in
    // skill_1.
    EXPECT_EQ(kb->transform()->parent()->gameObject()->name(), "skill_1");
    EXPECT_EQ(second->getSkillWidgetByIndex(102), kb->skillWidget());
    // The argument is a skill id in spite of the method's name: 102 finds its button, while 1, a
    // valid position, finds nothing.
    EXPECT_EQ(second->getSkillWidgetByIndex(1), nullptr);
}

// The game start arrives between the two halves of the setup, when there are no buttons yet. The
// HUD has to keep the cooldown and play it once the buttons exist, and each button takes its uses
// from the view.
TEST_F(BattleUIWndTest, ACooldownBeforeTheBuildIsPlayedOnEveryButtonWithItsOwnUses) {
    view.uses = {{101, 2}, {102, 0}};
    BattleUIWnd* hud = makeHud();
    hud->setHelperWnd(itemCell(), nullptr, nullptr);
    hud->onGameStart(4000);
    // Clearing a waiting cast before the build must neither fail nor drop the remembered cooldown.
    hud->clearWaitCast(0);
    hud->logicInit(false, 1, 1);
    KeyBoard* a = hud->getKeyBoardBySkillId(101);
    KeyBoard* b = hud->getKeyBoardBySkillId(102);
    EXPECT_TRUE(a->isCDing());
    EXPECT_EQ(a->leftTimes(), 2);
    // Skill 102 has no uses left, so there is nothing to cool down for. It shows its type label
    // instead of running the 4000 of the others.
    EXPECT_FALSE(b->isCDing());
    EXPECT_EQ(b->leftTimes(), 0);
    EXPECT_TRUE(b->typeLb()->gameObject()->activeSelf());
}

// Casting is tracked per skill, but the cooldown is common: a cooldown reported for 101 starts on
// 102 as well.
TEST_F(BattleUIWndTest, OneCastPutsEveryButtonIntoTheSameCooldownAndTheLordsDeathDisablesAll) {
    BattleUIWnd* hud = built();
    hud->onCastSkill(101);
    // Passing false disables nothing and leaves the cast just begun untouched.
    hud->disableSkill(false);
    EXPECT_TRUE(hud->getKeyBoardBySkillId(101)->isCasting());
    EXPECT_FALSE(hud->getKeyBoardBySkillId(102)->isCasting());
    hud->playSkillCd(101, 3000);
    for (int32_t id : {101, 102}) {
        KeyBoard* k = hud->getKeyBoardBySkillId(id);
        EXPECT_TRUE(k->isCDing()) << id;
        // The countdown picture is chosen by the time left: 3000 starts on the one ending in 3, on
        // both buttons.
        EXPECT_EQ(k->oneTimeSp()->spriteName(), "daojishi_3");
    }
    hud->onCastSkill(999); // no button shows it
    hud->disableSkill(true);
    EXPECT_TRUE(hud->getKeyBoardBySkillId(101)->isSkillDisable());
    EXPECT_TRUE(hud->getKeyBoardBySkillId(102)->isSkillDisable());
}

TEST_F(BattleUIWndTest, SkillsBeyondTheLayoutsSlotsGetNoButton) {
    // Seven skills are more than the bar has slots for. The list is used from the front, so the
    // last one, 107, is left out.
    view.skills = {101, 102, 103, 104, 105, 106, 107};
    BattleUIWnd* hud = built();
    EXPECT_EQ(hud->keyBoardCount(), static_cast<size_t>(BattleUIWnd::SHOW_NUM));
    EXPECT_EQ(hud->getKeyBoardBySkillId(107), nullptr);
}

TEST_F(BattleUIWndTest, TheWaveCounterAndTheFlyingBanner) {
    // With a single wave there is nothing to count, and the counter is hidden.
    BattleUIWnd* one = built(1);
    EXPECT_FALSE(on(one->node("TopLeft/wavenode")));

    BattleUIWnd* three = built(3);
    EXPECT_TRUE(on(three->node("TopLeft/wavenode")));
    EXPECT_EQ(label(three, "TopLeft/wavenode/waveLb")->text(), "(1/3)");
    // Changes the counter alone. The banner is a separate call, so the two are checked one after
    // the other.
    three->setBattleWave(2);
    EXPECT_EQ(label(three, "TopLeft/wavenode/waveLb")->text(), "(2/3)");
    three->FlyBattleWave(2);
    GameObject* banner = three->node("toppanel/wavenode");
    EXPECT_TRUE(on(banner));
    EXPECT_EQ(label(three, "toppanel/wavenode/waveLb")->text(), "Wave 2");
    // Five steps of 100 leave the banner up; after 35 more, 4000 in all, it has taken itself down
    // without a further call.
    frames(5, 100.0);
    EXPECT_TRUE(on(banner));
    frames(35, 100.0);
    EXPECT_FALSE(on(banner));
}

TEST_F(BattleUIWndTest, TheBossHeadShowsTheMaximumFirstAndTheCurrentHpFromTheFirstHit) {
    auto boss = std::make_shared<World::BaseData>();
    boss->init(A::ATTR_HP, World::AttrValue(int64_t{1000}));
    boss->init(A::ATTR_HPMAX, World::AttrValue(int64_t{1000}));
    boss->init(A::ATTR_NAME, World::AttrValue(std::string("Ogre")));
    view.boss = true;
    view.bossBag = boss;
    // The boss must be in the view before the build, which is when the head is filled in and
    // starts to listen to the HP.
    BattleUIWnd* hud = built();
    EXPECT_TRUE(on(hud->node("TopLeft/BoosHead")));
    EXPECT_EQ(label(hud, "TopLeft/BoosHead/NameLabel")->text(), "Ogre");
    EXPECT_EQ(label(hud, "TopLeft/BoosHead/HPLabel")->text(), "1000/1000");
    boss->update(A::ATTR_HP, World::AttrValue(int64_t{400}));
    // No frame has passed since the update: unlike the team panel, the boss head follows each
    // change at once. The bar is at 400 / 1000 = 0.4.
    EXPECT_EQ(label(hud, "TopLeft/BoosHead/HPLabel")->text(), "400/1000");
    auto* fill = hud->node("TopLeft/BoosHead/HpSp")->GetComponent<engine::ui::UISprite>();
    EXPECT_FLOAT_EQ(fill->fillAmount(), 0.4f);
    // A wave without a boss hides the head; the old boss no longer reaches the screen.
    view.boss = false;
    // A new wave asks the view for its boss again. With the flag cleared the view returns none,
    // although the old bag is still set.
    hud->setBattleWave(2);
    EXPECT_FALSE(on(hud->node("TopLeft/BoosHead")));
    hud->toDestory();
    frame();
    // The test still holds the bag, so a listener left behind by the HUD would show up in this
    // count.
    EXPECT_EQ(boss->listenerCount(A::ATTR_HP), 0u);
}

// A server replay without the look-only flag, and a scenario, have no button. A look-only battle
// shows it switched on and locked, also in a replay, and a click yields only a tip. An ordinary
// battle shows it off and free to use.
TEST_F(BattleUIWndTest, TheAutoButtonByReplayAndLookOnly) {
    struct Case {
        ReplayType replay;
        bool lookOnly;
        BattleType type;
        bool shown;
        bool autoOn;
        bool locked;
        const char* tip;
    } cases[] = {
        {ReplayType::SERVER_REPLAY, false, BattleType::FEILD_1V1, false, false, false, nullptr},
        {ReplayType::NULL_TYPE, false, BattleType::SCENARIO, false, false, false, nullptr},
        {ReplayType::SERVER_REPLAY, true, BattleType::ARENA, true, true, true, "tip BATTLE_ERROR_SCENE_ONLY_AUTO"},
        {ReplayType::NULL_TYPE, true, BattleType::ROBMINE, true, true, true, "tip BATTLE_ERROR_SCENE_ONLY_AUTO"},
        {ReplayType::NULL_TYPE, false, BattleType::FEILD_1V1, true, false, false, nullptr},
    };
    for (const auto& c : cases) {
        view.replay = c.replay;
        view.lookOnly = c.lookOnly;
        view.type = c.type;
        // The view and the call log outlive the HUD of each case, so both are emptied before the
        // next is built.
        view.autoSwitches.clear();
        calls.clear();
        BattleUIWnd* hud = built();
        EXPECT_EQ(on(hud->node("TopRight/autoBtn")), c.shown) << static_cast<int>(c.type);
        EXPECT_EQ(hud->isAuto(), c.autoOn);
        EXPECT_EQ(on(hud->node("TopRight/autoBtn/Lock")), c.locked);
        // Checked before the click, so the entry can only come from the build: a look-only battle
        // switches auto on by itself, and the others send nothing.
        EXPECT_EQ(view.autoSwitches, c.autoOn ? std::vector<bool>{true} : std::vector<bool>{});
        // The click is made in every case, also where the button is hidden, and a tip is expected
        // solely from the locked ones.
        hud->onAuto();
        EXPECT_EQ(callsLike("tip"), c.tip ? std::vector<std::string>{c.tip} : std::vector<std::string>{});
    }
}

TEST_F(BattleUIWndTest, AnAutoClickWhileFightingRemembersAndSwitchesTheSetting) {
    BattleUIWnd* hud = built();
    ASSERT_FALSE(hud->isAuto());
    hud->onAuto();
    EXPECT_TRUE(hud->isAuto());
    // The setting is remembered as 1 for on and 2 for off, not as 1 and 0.
    EXPECT_EQ(callsLike("autoTag"), std::vector<std::string>{"autoTag 1"});
    const int32_t key = hud->autoButtonFx();
    // Zero would mean that no effect was started for the button.
    ASSERT_NE(key, 0);
    auto fx = Global::use<UIParticleEffectManager>().getFXByKey(key);
    EXPECT_EQ(fx->p_fxName, BattleUIWnd::AUTO_FX);
    EXPECT_EQ(fx->p_wndName, "BattleUI");
    EXPECT_EQ(fx->p_duration, 0);
    EXPECT_EQ(autoBtn(hud)->normalSprite(), "zidongshifa");
    hud->onAuto();
    EXPECT_FALSE(hud->isAuto());
    EXPECT_EQ(callsLike("autoTag").back(), "autoTag 2");
    // Switching off hides the effect and keeps it. Switching on again shows the same one under the
    // same key, so repeated clicks do not pile up effects.
    EXPECT_TRUE(Global::use<UIParticleEffectManager>().isHide(key));
    hud->onAuto();
    EXPECT_EQ(hud->autoButtonFx(), key);
    EXPECT_FALSE(Global::use<UIParticleEffectManager>().isHide(key));
    // The battle is told of every change: on, off, on.
    EXPECT_EQ(view.autoSwitches, (std::vector<bool>{true, false, true}));

    // Outside the fight, or with the feature locked, nothing changes.
    view.fighting = false;
    hud->onAuto();
    EXPECT_TRUE(hud->isAuto());
    view.fighting = true;
    autoOpen = false;
    // Emptied so that the entries checked below come from the next click alone.
    calls.clear();
    hud->onAuto();
    // A closed feature blocks the click but does not undo the present state: auto was on and stays
    // on.
    EXPECT_TRUE(hud->isAuto());
    EXPECT_EQ(callsLike("check"), std::vector<std::string>{"check 11"});
    EXPECT_TRUE(callsLike("autoTag").empty());
}

// Auto starts on only when it was remembered and the feature is open; one of the two is not
// enough. The view here is an ordinary battle, where nothing else switches it on.
TEST_F(BattleUIWndTest, TheRememberedAutoSettingSwitchesItOnAtTheStartOnceTheFeatureIsOpen) {
    const std::tuple<bool, bool, bool> cases[] = {
        {true, true, true}, {true, false, false}, {false, true, false}, {false, false, false}};
    for (const auto& [remembered, open, on] : cases) {
        autoRemembered = remembered;
        autoOpen = open;
        EXPECT_EQ(built()->isAuto(), on) << remembered << open;
    }
}

TEST_F(BattleUIWndTest, PauseOpensThePauseWindowAndPausesTheGameOnlyWhileFighting) {
    BattleUIWnd* hud = built();
    // Outside the fight the click must leave both parts undone. Pausing the scheduler without
    // opening the window would leave the player without a way to resume.
    view.fighting = false;
    hud->onPause();
    EXPECT_TRUE(callsLike("open").empty());
    EXPECT_FALSE(scheduler->isPaused());
    view.fighting = true;
    hud->onPause();
    EXPECT_EQ(callsLike("open"), std::vector<std::string>{"open BattlePauseWnd"});
    EXPECT_TRUE(scheduler->isPaused());
    // Leaves the scheduler running before the fixture is taken down.
    scheduler->resumeGame();
}

TEST_F(BattleUIWndTest, ABattleThatCannotBeQuitHasNoPauseButtonAndMovesItsTimer) {
    view.canQuit = false;
    BattleUIWnd* hud = built();
    EXPECT_FALSE(on(hud->node("TopLeft/pauseBtn")));
    // The clock moves from its place in the layout when the pause button beside it is missing.
    EXPECT_EQ(hud->node("TopLeft/timebgsp")->transform()->localPosition(), (engine::Vector3{-25.0f, 7.0f, 0.0f}));
    view.canQuit = true;
    view.type = BattleType::SCENARIO;
    // The button and clock are arranged during the build, so the changed view needs a new HUD. A
    // scenario keeps the pause button and loses the clock.
    hud = built();
    EXPECT_TRUE(on(hud->node("TopLeft/pauseBtn")));
    EXPECT_FALSE(on(hud->node("TopLeft/timebgsp")));
}

// The shipped battle screen of each kind of battle with a side panel, with its shipped panels (and
// the team chat of a three-against-one battle), and of a battle that cannot be quit: every part it
// draws lies on the screen, the clock too where such a battle moves it, and no panel lies over the
// clock or the wave counter.
TEST_F(BattleUIWndTest, EachBattlesScreenShowsWholeWithItsPanelsAndItsClock) {
    struct Case {
        BattleType type;
        bool canQuit;
        const char* panel;
        bool chat;
    };
    const Case cases[] = {
        {BattleType::FEILD_1V1, true, nullptr, false},
        {BattleType::FEILD_1V1, false, nullptr, false},
        {BattleType::ONLINE3V1, false, "MutilPlayerIntance/MutilContainer", true},
        {BattleType::GUILDBATTLE_SINGLE, true, "GuildBattle/GuildBattleSingleBattleWnd", false},
        {BattleType::LEAGUE_WAR, true, "GuildBattle/GuildBattleSingleBattleWnd", false},
        {BattleType::GUILDBOSS, false, "GuildBoss/GuildBossBattleUIWnd", false},
    };
    // The texts a player reads, so that a label is as wide as it shows.
    const testing::ShippedTexts texts;
    BattleScreenHooks::get().duelNames = [](BattleType) { return std::make_pair(std::string("Ann"), std::string("Bob")); };
    // Does nothing, so the chat is measured as its layout draws it.
    BattleScreenHooks::get().attachMiniChat = [](GameObject&, int32_t) {};
    BattleFlowData::LoaderInfo lord;
    lord.teamIndex = 1;
    lord.name = "me";
    view.leaders = {lord};
    view.lordTeam = 1;
    // The three-against-one case places the arc camera during its build and needs the points by
    // then.
    battleMapWithCameraPoints();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.type)) + (c.canQuit ? "" : ", cannot be quit"));
        view.type = c.type;
        view.canQuit = c.canQuit;
        // Both kinds of guild duel are watched rather than played, which decides whether the skill
        // bar and auto button are there to be measured.
        view.lookOnly = c.type == BattleType::GUILDBATTLE_SINGLE || c.type == BattleType::LEAGUE_WAR;
        GameObject* chat = c.chat ? contentLayout("MainUI/MiniChat") : nullptr;
        BattleUIWnd* hud = makeHud();
        hud->setHelperWnd(itemCell(), c.panel ? contentLayout(c.panel) : nullptr, chat);
        // Three waves, so that the wave counter is shown and has a box to compare with; with one
        // wave it would be hidden.
        hud->logicInit(false, 1, 3);
        ASSERT_EQ(hud->helperWnd() != nullptr, c.panel != nullptr);
        GameObject* root = hud->gameObject();
        // The result names the parts that reach past the screen, so a failure says which ones. The
        // box is 1136 x 640 around the HUD's origin.
        EXPECT_EQ(testing::partsPast(root, *root, testing::Box{-568, -320, 568, 320}), std::vector<std::string>{});
        const auto clock = testing::drawnBox(hud->node("TopLeft/timebgsp"), *root);
        const auto wave = testing::drawnBox(hud->node("TopLeft/wavenode"), *root);
        ASSERT_TRUE(clock && wave);
        if (c.panel) {
            const auto panel = testing::drawnBox(hud->helperWnd()->gameObject(), *root);
            ASSERT_TRUE(panel);
            EXPECT_FALSE(panel->overlaps(*clock)) << panel->text() << " over the clock " << clock->text();
            EXPECT_FALSE(panel->overlaps(*wave)) << panel->text() << " over the waves " << wave->text();
        }
        if (c.chat) {
            // The HUD hangs the chat under its lower left corner, where it is found as the first
            // child.
            GameObject* shown = hud->node("LeftBottom")->child(0);
            const auto box = testing::drawnBox(shown, *root);
            ASSERT_TRUE(box) << "the team chat draws nothing";
            EXPECT_FALSE(box->overlaps(*testing::drawnBox(hud->helperWnd()->gameObject(), *root)));
        }
    }
}

TEST_F(BattleUIWndTest, AGuildDuelShowsTheNamesWithoutSkillBarOrAutoButton) {
    for (BattleType type : {BattleType::GUILDBATTLE_SINGLE, BattleType::LEAGUE_WAR}) {
        view.type = type;
        view.lookOnly = true;
        BattleScreenHooks::get().duelNames = [](BattleType t) {
            // The name carries the battle type's number, which proves that the hook was asked with
            // the type of the current battle.
            return std::make_pair(std::string("Ann ") + std::to_string(static_cast<int>(t)), std::string("Bob"));
        };
        BattleUIWnd* hud = built(1, fixtureLayout("GuildBattleSingleBattleWnd"));
        auto* duel = dynamic_cast<GuildBattleSingleWnd*>(hud->helperWnd());
        ASSERT_TRUE(duel);
        EXPECT_EQ(duel->attackerLb()->text(), "Ann " + std::to_string(static_cast<int>(type)));
        EXPECT_EQ(duel->defencerLb()->text(), "Bob");
        EXPECT_EQ(duel->transform()->localPosition(), (engine::Vector3{510.0f, 0.0f, 0.0f}));
        EXPECT_EQ(duel->transform()->parent()->gameObject(), hud->node("TopLeft"));
        EXPECT_FALSE(on(hud->node("RightBottom")));
        // The view still lists two skills; it is the battle type that leaves the bar out.
        EXPECT_EQ(hud->keyBoardCount(), 0u);
        EXPECT_FALSE(on(hud->node("TopRight/autoBtn")));
        // The look-only flag is set here too, yet auto stays off: a duel differs in this from the
        // look-only battles that show a locked button.
        EXPECT_FALSE(hud->isAuto());
    }
}

// Player names may contain markup, and both labels have to show it as plain characters.
TEST_F(BattleUIWndTest, AGuildDuelShowsBothNamesAsWritten) {
    view.type = BattleType::GUILDBATTLE_SINGLE;
    view.lookOnly = true;
    const std::string a = std::string(testing::MARKUP_NAME) + "A";
    const std::string d = std::string(testing::MARKUP_NAME) + "D";
    BattleScreenHooks::get().duelNames = [&](BattleType) { return std::make_pair(a, d); };
    BattleUIWnd* hud = built(1, fixtureLayout("GuildBattleSingleBattleWnd"));
    auto* duel = dynamic_cast<GuildBattleSingleWnd*>(hud->helperWnd());
    ASSERT_TRUE(duel);
    EXPECT_TRUE(testing::showsLiterally(duel->attackerLb(), a));
    EXPECT_TRUE(testing::showsLiterally(duel->defencerLb(), d));
}

TEST_F(BattleUIWndTest, TheGuildBossPanelCountsTheDamageOfThisBattle) {
    view.type = BattleType::GUILDBOSS;
    BattleUIWnd* hud = built(1, fixtureLayout("GuildBossBattleUIWnd"));
    auto* panel = dynamic_cast<GuildBossBattleWnd*>(hud->helperWnd());
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->transform()->localPosition(), (engine::Vector3{514.0f, -271.0f, 0.0f}));
    EXPECT_EQ(panel->damageLb()->text(), "0");
    hud->addGuildBossDamage(1200);
    // Larger than 32 bits can hold, so the running total must be 64 bits wide: 1200 + 5000000000 =
    // 5000001200.
    hud->addGuildBossDamage(int64_t{5000000000});
    EXPECT_EQ(panel->damageLb()->text(), "5000001200");
    hud->setMultiOffLine(1); // not a multi-team panel: nothing
    EXPECT_FALSE(on(hud->node("TopRight/autoBtn")));
    // Another battle type has no panel, and the forwards do nothing.
    view.type = BattleType::FEILD_1V1;
    // A panel template is handed over all the same; the battle type decides whether it is used.
    BattleUIWnd* plain = built(1, fixtureLayout("GuildBossBattleUIWnd"));
    EXPECT_EQ(plain->helperWnd(), nullptr);
    plain->addGuildBossDamage(5);
}

TEST_F(BattleUIWndTest, AThreeAgainstOneBattleAddsTheTeamPanelTheTeamChatAndTheArcCamera) {
    view.type = BattleType::ONLINE3V1;
    view.lookOnly = true;
    // The player's own team picks the camera point: team 2 starts at the second point, index 1 in
    // the array.
    view.lordTeam = 2;
    BattleFlowData::LoaderInfo lord;
    lord.teamIndex = 2;
    lord.name = "me";
    view.leaders = {lord};
    engine::Camera* cam = battleMapWithCameraPoints();
    std::vector<std::pair<std::string, int32_t>> chats;
    BattleScreenHooks::get().attachMiniChat = [&](GameObject& node, int32_t channel) {
        // Notes the parent's name at the moment of the call, so the chat must already hang in its
        // corner when the hook runs.
        chats.emplace_back(node.transform()->parent()->gameObject()->name(), channel);
    };
    GameObject* chat = GameObject::Create("MiniChat");
    BattleUIWnd* hud = makeHud();
    hud->setHelperWnd(itemCell(), fixtureLayout("MutilContainer"), chat);
    hud->logicInit(false, 1, 1);
    auto* panel = dynamic_cast<MultiBattleWnd*>(hud->helperWnd());
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->transform()->parent()->gameObject(), hud->node("TopLeft"));
    EXPECT_TRUE(panel->teamShow(2));
    EXPECT_EQ(chats, (std::vector<std::pair<std::string, int32_t>>{{"LeftBottom", 5}}));
    GameObject* touch = hud->node("touchCollider");
    EXPECT_TRUE(on(touch));
    EXPECT_TRUE(touch->GetComponent<MultiInstanceUITouch>());
    EXPECT_EQ(cam->transform()->position(), CAMERA_POINTS[1]);
    // The boost tip stays hidden in these battles; the auto button is on and locked.
    EXPECT_FALSE(on(hud->node("TopLeft/attradd")));
    EXPECT_TRUE(hud->isAuto());
    // On a multi-team panel the call is passed on to the shown team; here it has to run through
    // without failing.
    hud->setMultiOffLine(2);
}

// The HUD's effects are kept by a manager outside it, so destroying the HUD's object is not
// enough; they have to be removed by window name. The two counted first come from the auto button
// and from the cast, which is tagged with its skill id.
TEST_F(BattleUIWndTest, TheEndRemovesTheScreensEffectsReleasesTheButtonLayoutAndDestroysIt) {
    BattleUIWnd* hud = built();
    hud->onAuto();
    hud->onCastSkill(101);
    // An empty tag counts every tag of the screen.
    ASSERT_EQ(effectsTagged(""), 2u);
    hud->hideAllBattleUIEffect();
    EXPECT_EQ(effectsTagged(""), 0u);
    // Starts an effect again after the clearing, so that toDestory has one of its own to remove.
    hud->onCastSkill(101);
    // Follows the object without keeping it alive, which makes it possible to ask afterwards
    // whether it is gone.
    engine::Ref<GameObject> go(hud->gameObject());
    hud->toDestory();
    // The HUD stops being ready at once, while the object itself goes with the next frame.
    EXPECT_FALSE(hud->getIsReady());
    EXPECT_EQ(effectsTagged("101"), 0u);
    ASSERT_FALSE(callsLike("release").empty());
    EXPECT_EQ(callsLike("release").back(), "release " + PathManager::getUIPrefabPath("Battle/SkillGo"));
    frame();
    EXPECT_FALSE(go);
}

} // namespace
} // namespace kt
