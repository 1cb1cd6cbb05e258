/*
 * Steps single battle shows by hand in 30 ms updates and checks when each one ends, what it calls
 * and where it leaves the units. The fixture builds a prepared battle from a plain input, with a
 * display that records looping sounds. Each test then makes its own handle on that shared core,
 * starts one action with run and drives it through onUpdate. No battle loop runs in between, so
 * the step counts are exact.
 */
#include "battle/flow/BattleShowHandle.h"
#include "battle/flow/tests/BattleFlowTestSupport.h"

#include <gtest/gtest.h>

namespace kt::testing {
namespace {

using ActionType = BattleCoreEnums::BattleActionType;

// Counts the walking sounds the shows start.
class SoundDisplay final : public NullBattleDisplay {
public:
    explicit SoundDisplay(BattleDeferred& d) : NullBattleDisplay(d) {}
    void playLoopSound(BattleCreature&, const std::string& name) override { sounds.push_back(name); }
    std::vector<std::string> sounds;
};

class BattleShowHandleTest : public BattleFlowTest {
protected:
    void SetUp() override {
        BattleFlowTest::SetUp();
        BattleInput in = battleInput("battle_plain.json");
        const MapLayout* layout = contentLayouts().find(in.mapId);
        ASSERT_TRUE(layout);
        BattleSettings settings;
        settings.showsMoveLogic = true;
        // The order matters: the display is built on the context's deferred queue and the core on
        // the context, and the display is set before prepareBattle so that it is in place for the
        // flush.
        ctx = std::make_unique<BattleContext>(contentTables(), *layout, in.data, settings);
        display = std::make_unique<SoundDisplay>(ctx->deferred());
        ctx->setDisplay(display.get());
        core = std::make_unique<BattleCore>(*ctx);
        ASSERT_TRUE(core->prepareBattle(BattleCoreEnums::CombatType::TYPE_1v1, false));
        ctx->deferred().flush();
        core->updateInitPercent();
    }
    // Steps until the handle is finished; the number of steps taken.
    static int stepsToFinish(BattleShowHandle& h, int limit = 1000) {
        int n = 0;
        while (!h.IsFininsh() && n < limit) {
            h.onUpdate(30);
            ++n;
        }
        return n;
    }

    // Members are destroyed in reverse order, so the core and the display go before the context
    // they were built on.
    std::unique_ptr<BattleContext> ctx;
    std::unique_ptr<SoundDisplay> display;
    std::unique_ptr<BattleCore> core;
};

TEST_F(BattleShowHandleTest, TheTransferAndTheWaveMoveLastTheirFixedSteps) {
    BattleShowHandle transfer(*core, 0);
    transfer.run(ActionType::SHOWTRANSFER);
    // 26 steps make 780 ms and leave the transfer running; the 27th, at 810 ms, both finishes it
    // and makes its one call.
    for (int i = 0; i < 26; ++i) {
        transfer.onUpdate(30);
    }
    EXPECT_FALSE(transfer.IsFininsh());
    EXPECT_TRUE(calls.empty());
    transfer.onUpdate(30);
    EXPECT_TRUE(transfer.IsFininsh());
    EXPECT_FALSE(transfer.hasAction());
    EXPECT_EQ(calls, std::vector<std::string>{"showLoadTransfer"});
    // A finished handle stays finished and does nothing more.
    transfer.onUpdate(30);
    EXPECT_EQ(calls.size(), 1u);

    BattleShowHandle move(*core, 1);
    move.run(ActionType::MOVETONEXWAVE);
    EXPECT_EQ(stepsToFinish(move), 67);
}

TEST_F(BattleShowHandleTest, TheEntranceMovesTheLogicPositionToTheFormationPoint) {
    // Already on its points: finished in the first step, without a walking sound.
    BattleShowHandle still(*core, 1);
    still.run(ActionType::MOVETOBATTLE);
    EXPECT_EQ(stepsToFinish(still), 1);
    EXPECT_TRUE(display->sounds.empty());

    // Puts the units away from their formation points, so this second entrance has a way to walk.
    core->initTeamBornPos();
    BattleShowHandle run(*core, 1);
    run.run(ActionType::MOVETOBATTLE);
    EXPECT_GT(stepsToFinish(run), 1);
    // One sound for the whole entrance, not one for each of the five units checked below.
    EXPECT_EQ(display->sounds, std::vector<std::string>{"walk"});
    for (int32_t p = 1; p <= 5; ++p) {
        BattleUnitPtr u = core->getCreatureInPos(1, p);
        ASSERT_TRUE(u) << p;
        const auto point = core->getTeamMemberWorldPos(1, p);
        ASSERT_TRUE(point);
        const Vector3Ext expected(*point);
        ASSERT_TRUE(u->p_creature->getLogicLocation());
        // Compared exactly, so the last step must land on the point rather than near it.
        EXPECT_EQ(u->p_creature->getLogicLocation()->x, expected.x) << p;
        EXPECT_EQ(u->p_creature->getLogicLocation()->z, expected.z) << p;
    }
}

TEST_F(BattleShowHandleTest, AClearedHandleDropsItsActionUnfinished) {
    BattleShowHandle h(*core, 1);
    h.run(ActionType::MOVETONEXWAVE);
    h.onUpdate(30);
    h.clear();
    h.onUpdate(30);
    // Clearing is not finishing: a loop waiting on IsFininsh alone would not end after clear, so
    // hasAction has to be asked as well.
    EXPECT_FALSE(h.IsFininsh());
    EXPECT_FALSE(h.hasAction());
}

} // namespace
} // namespace kt::testing
