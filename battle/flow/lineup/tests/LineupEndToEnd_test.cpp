// The line-up against the loopback game-server peer: the peer's start-up messages fill the mirror,
// the open window's taps and drags change the peer's world, and a change the peer refuses is
// undone in the client.
#include "battle/flow/lineup/EmBattleRole.h"
#include "battle/flow/lineup/EmBattleWidgets.h"
#include "battle/flow/lineup/EmBattleWnd.h"
#include "battle/flow/lineup/tests/LineupTestSupport.h"
#include "battle/flow/tests/BattlePeerSession.h"
#include "tools/peer/LineupAnswers.h"

#include <gtest/gtest.h>

namespace kt::testing {
namespace {

class LineupEndToEndTest : public BattlePeerTest {
protected:
    void SetUp() override {
        BattlePeerTest::SetUp();
        world.install();
        world.lordSkills = {101, 102, 103};
        layouts.load();
        mgr = EmBattleManager::Instance();
        Global::install<EmBattleManager>(mgr);
        answers = std::make_unique<peer::LineupAnswers>(*peer);
        answers->with([](peer::PeerLineupWorld& w) {
            w.fields = {{1, FRONT_A}, {2, 0}, {3, 0}, {4, BACK_A}};
            w.lordSlots = {{1, 101}, {2, 0}};
            w.defence = {{1, {{1, 0}}}};
        });
        logIn();
        for (const auto& m : answers->initMessages()) {
            net().dispatcher().DispatchEvnet(*m);
        }
    }
    void TearDown() override {
        if (window) {
            engine::Object::DestroyImmediate(window->gameObject());
        }
        Global::slot<EmBattleManager>().reset();
        if (mgr) {
            mgr->doClean();
            mgr.reset();
        }
        BattlePeerTest::TearDown();
        answers.reset();
        world.clear();
    }
    EmBattleWnd* open() {
        window = static_cast<EmBattleWnd*>(mgr->OpenEmBattleWnd(layouts.objects(), {}));
        frames(3);
        return window;
    }
    peer::PeerLineupWorld peerWorld() {
        peer::PeerLineupWorld copy;
        answers->with([&](peer::PeerLineupWorld& w) { copy = w; });
        return copy;
    }
    bool settled() {
        return runUntil([&] { return mgr->pendingCount() == 0; });
    }

    LineupWorld world;
    LineupLayouts layouts;
    std::shared_ptr<EmBattleManager> mgr;
    std::unique_ptr<peer::LineupAnswers> answers;
    EmBattleWnd* window = nullptr;
};

TEST_F(LineupEndToEndTest, TheWindowsChangesReachThePeer) {
    EXPECT_EQ(mgr->getHeroIdByfieldId(4), BACK_A);
    EXPECT_EQ(mgr->getSkillIdBySlot(1, 0), 101);

    // The hero window's placing: the peer places the hero, and its reply places it here.
    mgr->emBattleRole(ALL_A);
    ASSERT_TRUE(runUntil([&] { return mgr->getHeroIdByfieldId(2) == ALL_A; }));
    EXPECT_EQ(peerWorld().fields.at(2), ALL_A);

    ASSERT_TRUE(open());
    // A learned skill tapped in the skill panel goes into the empty slot, here and at the peer.
    window->onOpenSkill();
    window->getLearnSkillCellBySkillId(102)->onCheck();
    ASSERT_TRUE(settled());
    EXPECT_EQ(peerWorld().lordSlots.at(2), 102);
    EXPECT_EQ(mgr->getSkillIdBySlot(2, 0), 102);
    frames(40, 10);

    // The peer refuses the take-out: the slot shows its skill again.
    answers->with([](peer::PeerLineupWorld& w) { w.refuseNext = 42; });
    window->slotCell(2)->onCheck();
    EXPECT_EQ(mgr->getSkillIdBySlot(2, 0), 0);
    ASSERT_TRUE(settled());
    EXPECT_EQ(mgr->getSkillIdBySlot(2, 0), 102);
    EXPECT_EQ(peerWorld().lordSlots.at(2), 102);
    frames(80, 10);

    // A drag from 4 onto position 3 (empty): the peer moves the hero too.
    window->hideskillwnd();
    auto* board = window->m_embattlerole->m_roleicon.get();
    ASSERT_TRUE(board->p_roleEquips.count(BACK_A));
    EmBattleRoleDrag* drag = board->p_roleEquips.at(BACK_A)->m_drag.get();
    drag->origionpos = drag->gameObject()->transform()->localPosition();
    drag->dropOn(board->gameObject()->findChild("RoleDragCell3/containsp"));
    EXPECT_EQ(mgr->getHeroIdByfieldId(3), BACK_A);
    ASSERT_TRUE(settled());
    auto after = peerWorld();
    EXPECT_EQ(after.fields.at(3), BACK_A);
    EXPECT_EQ(after.fields.at(4), 0);

    // The same drag back, refused: both positions return.
    answers->with([](peer::PeerLineupWorld& w) { w.refuseNext = 43; });
    drag = board->p_roleEquips.at(BACK_A)->m_drag.get();
    drag->origionpos = drag->gameObject()->transform()->localPosition();
    drag->dropOn(board->gameObject()->findChild("RoleDragCell4/containsp"));
    EXPECT_EQ(mgr->getHeroIdByfieldId(4), BACK_A);
    ASSERT_TRUE(settled());
    EXPECT_EQ(mgr->getHeroIdByfieldId(3), BACK_A);
    EXPECT_EQ(mgr->getHeroIdByfieldId(4), 0);
}

TEST_F(LineupEndToEndTest, SlotsOpenAndDefenceSetsAndTakingOffReachThePeer) {
    mgr->send_skill_slot_expand_c2s(3);
    ASSERT_TRUE(runUntil([&] { return mgr->getSkillSlotIsOpen(3); }));
    EXPECT_EQ(mgr->getEmBattleData(1)[3], (EmBattleVo{true, 3, 0})) << "the defence set opens it too";

    mgr->equipSkill(103, 1);
    ASSERT_TRUE(settled());
    EXPECT_EQ(peerWorld().defence.at(1).at(1), 103);

    mgr->send_skill_arena_update_c2s(lineupSlot(1, 101));
    mgr->send_field_off_c2s(BACK_A);
    ASSERT_TRUE(settled());
    EXPECT_EQ(mgr->getHeroIdByfieldId(4), 0);
    EXPECT_EQ(peerWorld().fields.at(4), 0);
    auto answered = peerWorld().answered;
    EXPECT_EQ(answered, (std::vector<uint32_t>{768, 1704, 770, 746}));
}

} // namespace
} // namespace kt::testing
