// Battles played through the flow against the loopback game-server peer: a live campaign battle
// started by the peer's battle data, reported and answered, left through the server; a replay of
// it sent by the peer; and a quit that waits for the server. Each gives the headless runner's
// digest on the same data.
#include "battle/core/HeadlessBattle.h"
#include "battle/flow/tests/BattleFlowTestSupport.h"
#include "battle/flow/tests/BattlePeerSession.h"
#include "tools/peer/BattleAnswers.h"

#include <gtest/gtest.h>

namespace kt::testing {
namespace {

using Statu = BattleMgrStatu;
using Level = BattleFlowDefine::BattleLevelType;
using Finish = BattleFlowDefine::BattleIsFinish;

// The peer's battle data and the headless run both come from this fixture, which is what makes
// their digests comparable.
constexpr const char* FIXTURE = "battle_normal5v5.json";
constexpr int32_t OUTPOST = 12;

// Joins a session with the peer to the recorded flow hooks. The three handlers in SetUp carry the
// peer's messages to the manager, so the tests only send requests, run frames and read the state.
class BattleFlowEndToEndTest : public BattlePeerTest, public FlowRecorder {
protected:
    void SetUp() override {
        BattlePeerTest::SetUp();
        installFlowHooks();
        mgr = BattleManager::Instance();
        input = battleInput(FIXTURE);
        answers = std::make_unique<peer::BattleAnswers>(*peer);
        // The peer answers on its own thread, so the tests reach its world through with() and copy
        // out what they need later.
        answers->with([&](peer::PeerBattleWorld& w) {
            w.live = initMessage(input);
            w.replay = replayData(input);
            w.rewards = {qz_net::rw(5, 2)};
        });
        // What the campaign feature does with its battle messages.
        net().AddHandler(qz_net::battle_data_init_s2c::MSG_ID,
                         QZNetLib::NetMsgHandler([this](const qz_net::base_message& m) {
                             mgr->createBattle(static_cast<const qz_net::battle_data_init_s2c&>(m));
                         }));
        // The handler gets only a reference, while the manager holds the result as a shared
        // pointer, so the message is copied into one.
        net().AddHandler(
            qz_net::outpost_result_s2c::MSG_ID, QZNetLib::NetMsgHandler([this](const qz_net::base_message& m) {
                mgr->onBattleResultRecv(
                    std::make_shared<qz_net::outpost_result_s2c>(static_cast<const qz_net::outpost_result_s2c&>(m)),
                    true);
            }));
        net().AddHandler(qz_net::outpost_hint_s2c::MSG_ID,
                         QZNetLib::NetMsgHandler([this](const qz_net::base_message& m) {
                             // The winning faction is passed as a fixed 1, whoever wins the
                             // replayed fight. The replay test therefore expects result 1 without
                             // looking at the core.
                             const auto& hint = static_cast<const qz_net::outpost_hint_s2c&>(m);
                             mgr->createReplyFromServer(hint.replay_data.instance_protoid, hint.replay_data,
                                                        BattleType::FEILD_1V1, 1, ReplayType::SERVER_REPLAY);
                         }));
        logIn();
        ASSERT_TRUE(settled());
    }
    // The battle is cleaned while the peer and the hooks still exist. The answers were built on
    // the peer, so they go before the base class tears the session down.
    void TearDown() override {
        if (mgr) {
            mgr->cleanBattle();
            mgr->doClean();
            mgr.reset();
        }
        answers.reset();
        resetFlowHooks();
        BattlePeerTest::TearDown();
    }
    bool settled() {
        return runUntil([&] { return net().records().empty(); }, 8000, 30);
    }
    // Battle frames of 30 ms, with the peer answering on its own thread.
    bool play(const std::function<bool()>& pred) { return playBattle(pred); }
    void challenge() { net().SendMsg(qz_net::outpost_challenge_c2s(OUTPOST), true, true); }
    // A failed run records its error and returns an empty string, so the caller's digest
    // comparison has a value to work with instead of reading an absent result.
    std::string headlessDigest() {
        auto r = runHeadlessBattle(contentTables(), contentLayouts(), coreFixture(FIXTURE), true);
        EXPECT_TRUE(r) << r.error().describe();
        return r ? r->digest : std::string();
    }

    std::unique_ptr<peer::BattleAnswers> answers;
    std::shared_ptr<BattleManager> mgr;
    BattleInput input;
};

TEST_F(BattleFlowEndToEndTest, ALiveBattleIsReportedAnsweredAndLeftThroughTheServer) {
    challenge();
    ASSERT_TRUE(play([&] { return mgr->m_statu == Statu::ENDSHOW; }));
    EXPECT_EQ(mgr->digest().hex(), headlessDigest());
    const auto winner = mgr->p_BattleCore->WinFaction;

    // The end show begins before the report is answered, so the window needs a wait of its own.
    ASSERT_TRUE(play([&] { return !windows.empty(); }));
    EXPECT_EQ(windows, std::vector<std::string>{"FieldResultWnd"});
    std::vector<qz_net::battle_result_c2s> results;
    answers->with([&](peer::PeerBattleWorld& w) { results = w.results; });
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].win_faction, static_cast<uint8_t>(winner));
    EXPECT_TRUE(results[0].skill_seqs.empty());
    EXPECT_EQ(resultData.outpostId, OUTPOST);
    // The window's result is 1 when the attack wins and 2 otherwise, while the report above
    // carries the winning faction itself.
    EXPECT_EQ(resultData.result, winner == BattleCoreEnums::AttackStatu::FACTION_ATTACK ? 1 : 2);

    // Again: the same battle replayed from what was recorded, with no tutorial trigger, no second
    // report, and the stored result shown again.
    std::vector<int32_t> guide;
    // Hooked only now, after the live fight, so whatever lands in the list comes from the replay.
    BattleFlowHooks::get().guideTrigger = [&](int32_t e, int32_t) { guide.push_back(e); };
    // Without this the wait for a window below would end at once on the one from the live battle.
    windows.clear();
    mgr->createBattleReply();
    EXPECT_EQ(mgr->p_replayType, ReplayType::SINGLE_REPLAY);
    ASSERT_TRUE(play([&] { return mgr->m_statu == Statu::ENDSHOW; }));
    EXPECT_EQ(mgr->digest().hex(), headlessDigest());
    ASSERT_TRUE(play([&] { return !windows.empty(); }));
    EXPECT_EQ(resultData.outpostId, OUTPOST);
    EXPECT_TRUE(guide.empty());

    // Leaving a re-run asks the server, and the scene goes once it answers.
    mgr->onLeaveBattle(Finish::FINISH, Level::NORMAL);
    ASSERT_TRUE(play([&] { return mgr->m_statu == Statu::NULL_STATU; }));
    EXPECT_EQ(calls, std::vector<std::string>{"backToMainCity"});
    // Still one report after two fights. The finished battle leaves with a 1 and counts no quit;
    // the unfinished one in the last test leaves with a 0 and counts one.
    answers->with([&](peer::PeerBattleWorld& w) {
        EXPECT_EQ(w.results.size(), 1u);
        EXPECT_EQ(w.leaves, std::vector<int32_t>{1});
        EXPECT_EQ(w.quits, 0);
    });
}

TEST_F(BattleFlowEndToEndTest, AServerReplayPlaysTheSameBattleShowsItsResultAndLeavesAtOnce) {
    net().SendMsg(qz_net::outpost_hint_c2s(OUTPOST, 0), true, true);
    ASSERT_TRUE(play([&] { return mgr->m_statu == Statu::ENDSHOW; }));
    EXPECT_EQ(mgr->p_replayType, ReplayType::SERVER_REPLAY);
    EXPECT_EQ(mgr->digest().hex(), headlessDigest());
    ASSERT_TRUE(play([&] { return !windows.empty(); }));
    EXPECT_EQ(resultData.result, 1);
    // This id comes from the recorder's replayOutpostId hook, not from the outpost asked for,
    // which is 12.
    EXPECT_EQ(resultData.outpostId, 1201);
    mgr->onLeaveBattle(Finish::FINISH, Level::NORMAL);
    // No frame runs between leaving and this check: a server replay does not wait for an answer,
    // unlike the re-run of a live battle.
    EXPECT_EQ(mgr->m_statu, Statu::NULL_STATU);
    // Lets pending traffic finish first, so that the empty lists below cannot just mean a message
    // still under way.
    ASSERT_TRUE(settled());
    answers->with([&](peer::PeerBattleWorld& w) {
        EXPECT_TRUE(w.results.empty());
        EXPECT_TRUE(w.leaves.empty());
    });
}

TEST_F(BattleFlowEndToEndTest, QuittingALiveBattleWaitsInTheBattleForTheServersAnswer) {
    // The peer still notes the leave request but sends no answer, which holds the manager in
    // EXITTING.
    answers->with([](peer::PeerBattleWorld& w) { w.answerLeave = false; });
    challenge();
    ASSERT_TRUE(play([&] { return mgr->m_statu == Statu::FIGHTING; }));
    mgr->onLeaveBattle(Finish::UNFINISH, Level::NORMAL);
    EXPECT_EQ(mgr->m_statu, Statu::EXITTING);
    ASSERT_TRUE(settled());
    // Read after settled(), which may itself run frames. The 20 frames that follow make 600 ms,
    // enough for 20 steps if the battle were still running.
    const int32_t t = mgr->p_BattleCore->BattleTime();
    frames(20, 30.0);
    // The battle stands still in its scene.
    EXPECT_EQ(mgr->m_statu, Statu::EXITTING);
    EXPECT_EQ(mgr->p_BattleCore->BattleTime(), t);
    EXPECT_TRUE(calls.empty());
    answers->with([&](peer::PeerBattleWorld& w) {
        EXPECT_EQ(w.quits, 1);
        EXPECT_EQ(w.leaves, std::vector<int32_t>{0});
    });
}

} // namespace
} // namespace kt::testing
