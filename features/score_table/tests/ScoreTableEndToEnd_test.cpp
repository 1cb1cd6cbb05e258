// The score table against the loopback peer: the event comes with the world, the main screen's
// button opens the window (which asks for the turn records), one turn costs its score, the ring
// turns to the prize the peer landed on, and the reward window opens with it, its rare flag set.
#include "defs/AttrKeyDefine.h"
#include "engine/ui/UIEventListener.h"
#include "features/mainui/MainUIServices.h"
#include "features/player/MainCharManager.h"
#include "features/score_table/ScoreTableManager.h"
#include "features/score_table/ScoreTableWnd.h"
#include "features/world_map/testing/WorldEntry.h"
#include "tools/peer/ScoreTableAnswers.h"
#include "tools/peer/testing/ClientHarness.h"
#include "ui/windows/PopWindowManager.h"

#include <gtest/gtest.h>

namespace kt {
namespace {

qz_net::score_table_pool prize(int32_t index, int32_t protoId, bool rare) {
    qz_net::score_table_pool p;
    p.index = static_cast<uint8_t>(index);
    p.protoid = protoId;
    p.count = 2;
    p.is_rare = rare ? 1 : 0;
    return p;
}

class ScoreTableEndToEndTest : public testing::ClientHarness {
protected:
    void SetUp() override {
        ClientHarness::SetUp();
        assets->fixtures["Prefabs/UI/ScoreTable/ScoreTableWnd.prefab"] =
            "../../../content/Prefabs/UI/ScoreTable/ScoreTableWnd.prefab";
        tables.feed(R"({"score_cost_proto": {"1": {"times": 1, "cost": 10}, "2": {"times": 10, "cost": 90}},
                        "item_proto": {"5001": {"name": "Ruby", "type": 4}, "5002": {"name": "Opal", "type": 4}}})");
        table = std::make_unique<peer::ScoreTableAnswers>(*peer, &world);
        table->with([](peer::PeerScoreTableWorld& w) {
            w.score = 25;
            w.pool.clear();
            for (int32_t k = 1; k <= 8; ++k) {
                w.pool.push_back(prize(k, k == 3 ? 5001 : 5002, k == 3));
            }
            w.landings = {3};
        });
    }
    void TearDown() override {
        ClientHarness::TearDown();
        table.reset();
        if (PopWindowManager::hasInstance()) {
            PopWindowManager::Instance()->doClean();
        }
    }
    template <class Fn> bool peerSays(Fn fn) {
        bool ok = false;
        table->with([&](peer::PeerScoreTableWorld& w) { ok = fn(w); });
        return ok;
    }
    std::unique_ptr<peer::ScoreTableAnswers> table;
};

TEST_F(ScoreTableEndToEndTest, OpenTurnOnceAndReceiveThePrize) {
    ASSERT_TRUE(bootToCity({}, testing::cityShown)) << trace();
    ScoreTableManager& mgr = scoreTableManager();
    ASSERT_TRUE(runUntil([&] { return mgr.getIsInActivity(); })) << trace();
    EXPECT_EQ(mgr.data().p_pool.size(), 8u);

    watchOpens("BoxSuccessWnd");
    MainUIHooks::get().scoreTableOpenWnd();
    ASSERT_TRUE(runUntil([&] { return bool(mgr.m_scoretablewnd); })) << trace();
    ScoreTableWnd& wnd = *mgr.m_scoretablewnd;
    EXPECT_EQ(wnd.rewardCells().size(), 8u);
    ASSERT_TRUE(runUntil([&] { return wnd.records() != nullptr; })) << trace();
    EXPECT_TRUE(peerSays([](auto& w) { return w.opens == 1; }));

    engine::GameObject* one = wnd.gameObject()->findChild("left/center/normal/one/turnBtn");
    ASSERT_NE(one, nullptr);
    engine::ui::UIEventListener::get(one)->onClick(one);
    ASSERT_TRUE(runUntil([&] { return wnd.isPlaying(); }))
        << trace() << peerSays([](auto& w) { return !w.turns.empty(); });
    ASSERT_TRUE(runUntil([&] { return !opensOf("BoxSuccessWnd").empty(); }, 15000)) << trace();
    EXPECT_FALSE(wnd.isPlaying());
    const Args& shown = opensOf("BoxSuccessWnd").front();
    ASSERT_EQ(shown.size(), 5u);
    const auto& rewards = std::any_cast<const std::vector<qz_net::rw>&>(shown[1]);
    ASSERT_EQ(rewards.size(), 1u);
    EXPECT_EQ(rewards[0].protoid, 5001);
    EXPECT_EQ(std::any_cast<const std::vector<bool>&>(shown[4]), std::vector<bool>{true});

    EXPECT_EQ(mgr.getSelfTurnTimes(), 1);
    EXPECT_EQ(mainCharManager().getAttrValueInt64(AttrKeyDefine::ATTR_SELF_SCORE), 15);
    EXPECT_TRUE(peerSays([](auto& w) { return w.turns == std::vector<int32_t>{1} && w.records.size() == 1u; }));
}

} // namespace
} // namespace kt
