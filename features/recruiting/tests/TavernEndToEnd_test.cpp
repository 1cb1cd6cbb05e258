// The tavern against the loopback game-server peer: the real transport and dispatcher, the peer's
// tavern. The peer sends the collection and countdown changes before the draw's success, so the
// result window opens on a store that already holds the new heroes.
#include "tools/peer/testing/ClientHarness.h"
#include "features/recruiting/tests/RecruitingTestSupport.h"

#include "tools/peer/TavernAnswers.h"

#include <gtest/gtest.h>

namespace kt {
namespace {

class TavernEndToEndTest : public testing::RecruitingTest {
protected:
    void SetUp() override {
        RecruitingTest::SetUp();
        tables.feed(R"({"item_proto": {"2053": {"name": "Half draw", "type": 0, "detailtype": 53}},
                        "bar_draw_proto": {"2": {"ten_cost": 2800}}})");
        session.wire(scheduler->gameObject());
        ASSERT_TRUE(session.startPeer());
        answers = std::make_unique<peer::TavernAnswers>(*session.peer);
    }
    void TearDown() override {
        session.tearDown();
        RecruitingTest::TearDown();
    }
    bool runRealTime(const std::function<bool()>& pred) {
        return testing::PeerSession::runRealTime([this](double ms) { frame(ms); }, pred);
    }
    void start() {
        for (const auto& m : answers->initMessages()) {
            QZNetLib::NetMsgDispatch::Instance()->DispatchEvnet(*m);
        }
    }
    NewBarWindow* result() { return bar().m_successwnd.get(); }

    testing::PeerSession session;
    std::unique_ptr<peer::TavernAnswers> answers;
};

TEST_F(TavernEndToEndTest, TenDrawFillsTheCollectionBeforeTheResultWindowOpens) {
    start();
    EXPECT_TRUE(bar().getTipVisible()) << "the normal draw is free at start";
    bar().onRecruitDraw(2, 10);
    ASSERT_TRUE(runRealTime([&] { return result() && result()->m_openValid; }));
    EXPECT_EQ(result()->m_open.protoids.size(), 10u);
    EXPECT_EQ(result()->m_open.drawType, 2);
    EXPECT_EQ(result()->m_open.useCard, 0);
    EXPECT_TRUE(bar().GetIsHadCollected(1203));
    EXPECT_TRUE(bar().GetIsNewHeroProto(1201));
    EXPECT_FALSE(bar().getDrawTypeIsFirst(2));
    answers->with([](peer::PeerTavernWorld& w) {
        ASSERT_EQ(w.draws.size(), 1u);
        EXPECT_EQ(w.draws[0].type, 2);
        EXPECT_EQ(w.draws[0].times, 10);
        EXPECT_EQ(w.draws[0].card_slot, 0);
    });

    // Seen: the peer clears the prompts and the red dot follows.
    bar().send_recruit_check_collect_c2s();
    ASSERT_TRUE(runRealTime([&] { return !bar().GetIsHaveNewHero(); }));
}

TEST_F(TavernEndToEndTest, FreeTenDrawSkipsTheCardAndTheFreeOneDrawRestartsItsCountdown) {
    answers->with([](peer::PeerTavernWorld& w) {
        w.freeTenRunning = true;
        w.freeTenLeft[2] = 0;
    });
    start();
    addToBag({testing::itemRec(91, 2053, 1, 7)});
    bar().onRecruitDraw(2, 10);
    ASSERT_TRUE(runRealTime([&] { return result() && result()->m_openValid; }));
    EXPECT_EQ(bar().getFree10DrawLeftTimes(2), 3);
    EXPECT_FALSE(pw->getWndByname("CarduseWnd"));
    pw->hide("BarRecruitSuccessWnd", {});
    frame();

    EXPECT_EQ(bar().GetfreeTime(1), 0);
    bar().onRecruitDraw(1, 1);
    ASSERT_TRUE(runRealTime([&] { return result() && result()->m_openValid; }));
    // The wall clock runs with the real frames: a second boundary may pass meanwhile.
    EXPECT_GE(bar().GetfreeTime(1), 599);
    EXPECT_LE(bar().GetfreeTime(1), 600);
    EXPECT_EQ(result()->m_open.protoids, std::vector<int32_t>{1101});
}

} // namespace
} // namespace kt
