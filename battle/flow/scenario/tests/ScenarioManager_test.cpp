/*
 * Checks the runner itself: trigger keys, the wait between actions, the order of starts and the
 * handling of bad rows. The actions come from one script file that is fed before each test, and
 * the numbers passed to runAction are row ids in it. Tests start a row, step the runner by 30 ms
 * and compare the ids still listed, which shows when an action was added or removed.
 */
#include "battle/flow/scenario/tests/ScenarioTestSupport.h"
#include "world/model/BaseModel.h"

#include <gtest/gtest.h>

namespace kt::testing {
namespace {

class ScenarioRunner : public ScenarioTest {
protected:
    void SetUp() override {
        ScenarioTest::SetUp();
        feed(scenarioFixture("scenario_script.json"));
    }
};

TEST_F(ScenarioRunner, TriggerKeysByKind) {
    struct Case {
        int32_t type;
        int32_t value;
        const char* key;
    };
    // Kinds 1 and 3 ignore the value. The others join kind and value, even for a kind outside the
    // enum and a negative value.
    for (const Case& c : {Case{1, 0, "1"}, Case{1, 77, "1"}, Case{3, 9, "3"}, Case{2, 3000, "2_3000"},
                          Case{2, 0, "2_0"}, Case{4, -5, "4_-5"}}) {
        EXPECT_EQ(ScenarioManager::triggerKey(c.type, c.value), c.key) << c.type << "/" << c.value;
    }
    EXPECT_TRUE(runner().trigger(ScenarioManager::ScenarioStart));
    EXPECT_TRUE(runner().trigger(ScenarioManager::ScenarioBattleEnd, 123));
    EXPECT_EQ(actionIds(), (std::vector<std::string>{"100", "300"}));
    // An unscripted battle time starts nothing and says so.
    EXPECT_FALSE(runner().trigger(ScenarioManager::Battle, 3030));
}

TEST_F(ScenarioRunner, BattleTimeTriggersFireOnlyAtStepTimes) {
    // Tried after every 30 ms step with the exact battle time: 2_3000 after the 100th step, and
    // 2_3010 never.
    std::vector<int32_t> fired;
    // The key must match exactly. Step 100 gives 100 * 30 = 3000, while 3010 is no multiple of 30
    // and is passed over between 3000 and 3030.
    for (int32_t step = 1; step <= 200; ++step) {
        if (runner().trigger(ScenarioManager::Battle, step * 30)) {
            fired.push_back(step);
        }
    }
    EXPECT_EQ(fired, std::vector<int32_t>{100});
    EXPECT_EQ(actionIds(), std::vector<std::string>{"200"});
}

TEST_F(ScenarioRunner, NextActionWaitsNexttimeAfterTheFinish) {
    struct Case {
        const char* first;
        int32_t nexttime;
        int updatesBeforeNext; // 0: it starts together with the finish
    };
    // The next action starts once the time waited exceeds nexttime, not when it equals it: 29 is
    // passed at 30 after one update, 30 only at 60 after two, and 60 at 90 after three. The wait
    // begins at 0, which already exceeds -1, so that one needs no update.
    for (const Case& c :
         {Case{"10", -1, 0}, Case{"11", 0, 1}, Case{"12", 29, 1}, Case{"13", 30, 2}, Case{"14", 60, 3}}) {
        ScenarioManager fresh(battle().core());
        fresh.runAction(std::stoi(c.first));
        int updates = 0;
        auto started = [&] {
            for (const auto& a : fresh.actions()) {
                if (std::string_view(a->data().id) == "19") {
                    return true;
                }
            }
            return false;
        };
        // Looks before the first update too, so a next action that started together with the
        // finish counts as 0.
        while (!started() && updates < 10) {
            fresh.onUpdate(30);
            ++updates;
        }
        EXPECT_EQ(updates, c.updatesBeforeNext) << "nexttime " << c.nexttime;
    }
}

TEST_F(ScenarioRunner, ConcurrentActionsStartDepthFirst) {
    runner().runAction(20);
    // An action's own concurrent actions come before its later siblings, and the list keeps the
    // order of starting.
    EXPECT_EQ(actionIds(), (std::vector<std::string>{"20", "21", "22", "23", "24"}));
}

TEST_F(ScenarioRunner, NextReachedDuringAPassStartsAfterIt) {
    runner().runAction(30);
    ASSERT_TRUE(runner().onUpdate(30));
    // 30 went in this pass; 31 started after it, so the pass did not step it: its wait is at 0.
    EXPECT_EQ(actionIds(), std::vector<std::string>{"31"});
    EXPECT_EQ(action("31")->fininshTime(), 0);
    EXPECT_FALSE(runner().isUpdating());
    // At 90 ms action 31 is still waiting; the fourth pass brings it to 120 and lets 32 take over.
    for (int32_t waited : {30, 60, 90}) {
        runner().onUpdate(30);
        ASSERT_TRUE(has("31"));
        EXPECT_EQ(action("31")->fininshTime(), waited);
    }
    runner().onUpdate(30);
    EXPECT_EQ(actionIds(), std::vector<std::string>{"32"});
}

TEST_F(ScenarioRunner, TheLastFinishedActionEndsPlayback) {
    // Without a next action an action is over at its finish, whatever its wait.
    runner().runAction(40);
    // Already over before any pass, but it stays in the list until the next one removes it.
    EXPECT_TRUE(action("40")->isDispose());
    EXPECT_FALSE(runner().onUpdate(30));
    EXPECT_TRUE(runner().actions().empty());

    runner().runAction(41);
    EXPECT_TRUE(runner().onUpdate(30)); // 42 started
    EXPECT_FALSE(runner().onUpdate(30));
    EXPECT_FALSE(runner().onUpdate(30));
}

TEST_F(ScenarioRunner, BadLinesStartNothingButTheirConcurrentActions) {
    for (int32_t id : {50, 51, 52}) {
        ScenarioManager fresh(battle().core());
        fresh.runAction(id);
        // The bad line itself is not listed; only its concurrent action 59 was started.
        ASSERT_EQ(fresh.actions().size(), 1u) << id;
        EXPECT_EQ(std::string_view(fresh.actions()[0]->data().id), "59") << id;
    }
    // A missing row among the concurrent ids is skipped.
    runner().runAction(53);
    EXPECT_EQ(actionIds(), (std::vector<std::string>{"53", "59"}));
    runner().runAction(404);
    // Still the two actions from row 53, so the missing row 404 added nothing.
    EXPECT_EQ(actionIds().size(), 2u);
    const std::string log = logText();
    EXPECT_NE(log.find("unknown command \"FOO\""), std::string::npos);
    EXPECT_NE(log.find("scenario_proto has no row 404; the scenario action does not start"), std::string::npos);
}

TEST_F(ScenarioRunner, ARingOfStartsIsCutOff) {
    runner().runAction(55);
    // Each nested start adds an action until the depth limit drops the next one, which leaves
    // exactly 64.
    EXPECT_EQ(runner().actions().size(), static_cast<size_t>(ScenarioManager::MAX_START_DEPTH));
    EXPECT_NE(logText().find("start one another in a ring"), std::string::npos);
    EXPECT_FALSE(runner().onUpdate(30));
}

TEST_F(ScenarioRunner, CreatureIdsNameTeamAndPosition) {
    BattleUnitPtr leader = runner().getBattleCreature(25);
    ASSERT_TRUE(leader);
    // 25 is team 2, position 5, and the test battle numbers that unit 205.
    EXPECT_EQ(leader->id(), 205);
    EXPECT_EQ(runner().getBattleCreature(13)->id(), 103);
    EXPECT_FALSE(runner().getBattleCreature(37));
    // A battle unit's model comes from the battle flow.
    auto model = World::BaseModel::create(7, 0, World::BaseModel::ModelType::BATTLE, World::BaseModel::NO_SCALE, 0, 0);
    // Only unit 101 has a model here. Creature 12 therefore exists as a unit but yields no model.
    // The hook refers to the local variable, so it must not be called after this test.
    ScenarioHooks::get().unitModel = [&](const BattleBaseController& u) { return u.id() == 101 ? model : nullptr; };
    EXPECT_EQ(runner().getCreature(11), model);
    EXPECT_EQ(runner().getCreature(12), nullptr);
    // Ids above 1000 name the script's own models.
    EXPECT_EQ(runner().getCreature(1001), nullptr);
    auto made = World::BaseModel::create(8, 0, World::BaseModel::ModelType::NORMAL, World::BaseModel::NO_SCALE, 0, 0);
    runner().setScenarioCreature(1001, made);
    EXPECT_EQ(runner().getCreature(1001), made);
    runner().removeScenarioCreature(1001);
    EXPECT_EQ(runner().getCreature(1001), nullptr);
    // The entry itself is gone, not just emptied.
    EXPECT_EQ(runner().scenarioCreatureCount(), 0u);
}

} // namespace
} // namespace kt::testing
