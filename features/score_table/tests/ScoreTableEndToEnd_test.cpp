// The score table against the loopback peer: the event comes with the world, the main screen's
// button opens the window (which asks for the turn records), one turn costs its score, the ring
// turns to the prize the peer landed on, and the reward window opens with it, its rare flag set; a
// reached times box is received through its reward window, and the detail button brings the
// sequence window with the peer's numbers. From a field, the way to the tavern returns to the city
// before the tavern opens.
#include "defs/AttrKeyDefine.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UISprite.h"
#include "features/campaign/FiledManager.h"
#include "features/gold_egg/GoldEggManager.h"
#include "features/gold_egg/RewardWithGiftWnds.h"
#include "features/mainui/MainUIServices.h"
#include "features/player/MainCharManager.h"
#include "features/recruiting/NewBarServices.h"
#include "features/score_table/ScoreTableManager.h"
#include "features/score_table/ScoreTableSeqWnd.h"
#include "features/score_table/ScoreTableWnd.h"
#include "features/score_table/tests/ScoreTableRecords.h"
#include "features/world_map/testing/WorldEntry.h"
#include "tools/peer/ScoreTableAnswers.h"
#include "tools/peer/testing/ClientHarness.h"
#include "ui/windows/PopWindowManager.h"
#include "world/scene/SceneManager.h"

#include <gtest/gtest.h>

namespace kt {
namespace {

// The count is fixed at 2, so the prizes a test serves differ only in index, item and rarity.
qz_net::score_table_pool servedPrize(int32_t index, int32_t protoId, bool rare) {
    return testing::poolPrize(index, protoId, rare, 2);
}

// Each test starts from a peer world that SetUp fills before the client boots. A test that needs
// other boxes, sequences or turn counts changes that world through table->with, and feeds its
// extra table rows, before it calls bootToCity, because the event's state reaches the client with
// the world.
class ScoreTableEndToEndTest : public testing::ClientHarness {
protected:
    void SetUp() override {
        ClientHarness::SetUp();
        // The window is built from its content prefab, so the child paths that the tests look up
        // and tap are those of the real layout.
        assets->fixtures["Prefabs/UI/ScoreTable/ScoreTableWnd.prefab"] =
            kt::testing::contentPath("Prefabs/UI/ScoreTable/ScoreTableWnd.prefab");
        tables.feed(R"({"item_proto": {"5001": {"name": "Ruby", "type": 4}, "5002": {"name": "Opal", "type": 4}}})");
        table = std::make_unique<peer::ScoreTableAnswers>(*peer, &world);
        table->with([](peer::PeerScoreTableWorld& w) {
            // One turn costs 10 here: the first test starts from 25 and ends at 15.
            w.score = 25;
            w.pool.clear();
            for (int32_t k = 1; k <= 8; ++k) {
                // Only index 3 holds item 5001 and is rare; the other seven hold 5002 and are not.
                // A reward of 5001 with its rare flag set therefore proves that the turn landed on
                // index 3.
                w.pool.push_back(servedPrize(k, k == 3 ? 5001 : 5002, k == 3));
            }
            // The peer lands the turn on prize 3, so the outcome is fixed and not random.
            w.landings = {3};
        });
    }
    // The client is torn down first, while the score table's answers still exist; they go next,
    // and the window manager's instance last, so that no window state is carried into the next
    // test.
    void TearDown() override {
        ClientHarness::TearDown();
        table.reset();
        PopWindowManager::dropInstance();
    }
    // Runs a check on the peer's own world and hands its result back through a captured flag. The
    // flag starts false, so a check that never ran counts as failed. The callback has to finish
    // before with returns, as the flag is read straight after.
    template <class Fn> bool peerSays(Fn fn) {
        bool ok = false;
        table->with([&](peer::PeerScoreTableWorld& w) { ok = fn(w); });
        return ok;
    }
    std::unique_ptr<peer::ScoreTableAnswers> table;
};

TEST_F(ScoreTableEndToEndTest, OpenTurnOnceAndReceiveThePrize) {
    ASSERT_TRUE(bootToCity({}, testing::cityShown)) << trace();
    ScoreTableManager& mgr = Global::use<ScoreTableManager>();
    // The city being shown does not prove that the event has arrived, so the test waits for it
    // before reading the pool.
    ASSERT_TRUE(runUntil([&] { return mgr.getIsInActivity(); })) << trace();
    EXPECT_EQ(mgr.data().p_pool.size(), 8u);

    // The watch is set before anything can open the window, since opensOf is asked about it later.
    watchOpens("BoxSuccessWnd");
    MainUIHooks::get().scoreTableOpenWnd();
    // The manager's reference is empty until the window exists; it is dereferenced only after this
    // wait.
    ASSERT_TRUE(runUntil([&] { return bool(mgr.m_scoretablewnd); })) << trace();
    ScoreTableWnd& wnd = *mgr.m_scoretablewnd;
    EXPECT_EQ(wnd.rewardCells().size(), 8u);
    // The records stay null until the peer's reply arrives, so a non-null pointer shows that the
    // request went out and was answered. The peer's count then shows that it was asked just once.
    ASSERT_TRUE(runUntil([&] { return wnd.records() != nullptr; })) << trace();
    EXPECT_TRUE(peerSays([](auto& w) { return w.opens == 1; }));

    engine::GameObject* one = wnd.gameObject()->findChild("left/center/normal/one/turnBtn");
    ASSERT_NE(one, nullptr);
    ASSERT_TRUE(tap(one));
    // Playing starts with the peer's answer to the tap. On failure the message also prints whether
    // the peer received a turn at all, which tells a lost tap or request from an answer that did
    // not start the ring.
    ASSERT_TRUE(runUntil([&] { return wnd.isPlaying(); }))
        << trace() << peerSays([](auto& w) { return !w.turns.empty(); });
    // This wait spans the whole run of the ring, hence its own, longer limit. By the time the
    // reward window opens, the ring must have stopped.
    ASSERT_TRUE(runUntil([&] { return !opensOf("BoxSuccessWnd").empty(); }, 15000)) << trace();
    EXPECT_FALSE(wnd.isPlaying());
    const Args& shown = opensOf("BoxSuccessWnd").front();
    // The arguments are read by position: 1 holds the rewards and 4 the rare flags, one flag for
    // each reward. The size is asserted first because the indexing below is unchecked, and
    // any_cast throws unless the stored type matches exactly.
    ASSERT_EQ(shown.size(), 5u);
    const auto& rewards = std::any_cast<const std::vector<qz_net::rw>&>(shown[1]);
    ASSERT_EQ(rewards.size(), 1u);
    EXPECT_EQ(rewards[0].protoid, 5001);
    EXPECT_EQ(std::any_cast<const std::vector<bool>&>(shown[4]), std::vector<bool>{true});

    // The client's own turn count and score must have moved with the turn: 25 less the cost of 10
    // leaves 15.
    EXPECT_EQ(mgr.getSelfTurnTimes(), 1);
    EXPECT_EQ(Global::use<MainCharManager>().getAttrValueInt64(AttrKeyDefine::ATTR_SELF_SCORE), 15);
    // The peer must have seen a single request, for one turn, and kept one record of it.
    EXPECT_TRUE(peerSays([](auto& w) { return w.turns == std::vector<int32_t>{1} && w.records.size() == 1u; }));
}

// The tavern's ten-draw price is the score table's to say while the event runs.
TEST_F(ScoreTableEndToEndTest, TheTavernTakesItsTenDrawDiscountFromTheRunningEvent) {
    // The discount row has to be in the tables before the client boots and the tavern's price is
    // asked for.
    tables.feed(R"({"score_act_ten_recruit_discount_proto": {"1": {"discount": 800}}})");
    ASSERT_TRUE(bootToCity({}, testing::cityShown)) << trace();
    ASSERT_TRUE(runUntil([&] { return Global::use<ScoreTableManager>().getIsInActivity(); })) << trace();
    // The call goes through the hook, as the tavern would make it. The expected 800 is the fed
    // row's discount and differs from both numbers passed in, so it can only have come from the
    // table.
    EXPECT_EQ(NewBarHooks::callOr("score table", &NewBarServices::getTenRecruitDisCount, 1000, 1), 800);
}

TEST_F(ScoreTableEndToEndTest, AReachedBoxIsReceivedThroughItsWindowAndTheSequencesOpenFromTheDetailButton) {
    for (const char* name : {"GoldEgg/GoldEggTargetRewardWnd", "ScoreTable/ScoreTableSeqWnd"}) {
        assets->fixtures[std::string("Prefabs/UI/") + name + ".prefab"] =
            kt::testing::contentDir() + "/Prefabs/UI/" + name + ".prefab";
    }
    // The boxes below point at this row through box_des_type 1. Its three values are the sprite
    // names for the three states, and "taken" is checked after the claim.
    tables.feed(R"({"box_show_type": {"1": {"unopenpath": "shut", "openpath": "open", "hadgetpath": "taken"}}})");
    table->with([](peer::PeerScoreTableWorld& w) {
        // Three turns are already made, so box 1, at 2 turns, is reached, while box 2, at 10, is
        // not.
        w.turnTimes = 3;
        qz_net::score_table_times_box b;
        b.id = 1;
        b.turn_times = 2;
        b.box_des_type = 1;
        qz_net::rw r;
        r.protoid = 5001;
        r.count = 4;
        b.normal_rewards = {r};
        // Both boxes start as the same record; only the id and the turns of the second are
        // changed, so they share rewards and picture row.
        w.boxes = {b, b};
        w.boxes[1].id = 2;
        w.boxes[1].turn_times = 10;
        qz_net::score_table_seq_proto s;
        s.seq_id = 7;
        // With no heroes or mounts listed, the sequence needs no hero rows in the tables.
        s.hero_horse_ids = {};
        w.sequences = {s};
        qz_net::score_table_seq_no n;
        n.seq_id = 7;
        n.number = 3;
        w.seqNumbers = {n};
    });
    ASSERT_TRUE(bootToCity({}, testing::cityShown)) << trace();
    ScoreTableManager& mgr = Global::use<ScoreTableManager>();
    ASSERT_TRUE(runUntil([&] { return mgr.getIsInActivity(); })) << trace();
    MainUIHooks::get().scoreTableOpenWnd();
    ASSERT_TRUE(runUntil([&] { return bool(mgr.m_scoretablewnd); })) << trace();
    ScoreTableWnd& wnd = *mgr.m_scoretablewnd;
    ASSERT_EQ(wnd.progressCells().size(), 2u);
    // The bar holds the boxes from the highest turns down: box 1, with the lower mark, is the
    // second cell. The id is asserted so that a change of order fails here and not at the tap.
    ScoreTableBoxProgressCell& reached = *wnd.progressCells()[1];
    ASSERT_EQ(reached.getData()->p_id, 1);

    watchOpens("BoxSuccessWnd");
    engine::GameObject* box = reached.gameObject()->findChild("boxBtn");
    ASSERT_TRUE(tap(box));
    GoldEggManager& egg = Global::use<GoldEggManager>();
    // The box's reward window belongs to the gold egg manager, so that is where its reference
    // appears.
    ASSERT_TRUE(runUntil([&] { return bool(egg.m_targetrewardwnd); })) << trace();
    engine::GameObject* claim = egg.m_targetrewardwnd->gameObject()->findChild("content/getBtn");
    ASSERT_NE(claim, nullptr);
    ASSERT_TRUE(claim->activeSelf()) << "the box is reached and not received";
    // One cell is expected because the box carries a single reward record; its count of 4 adds no
    // cells.
    EXPECT_EQ(egg.m_targetrewardwnd->cells().size(), 1u);
    ASSERT_TRUE(tap(claim));
    ASSERT_TRUE(runUntil([&] { return !opensOf("BoxSuccessWnd").empty(); })) << trace();
    EXPECT_TRUE(runUntil([&] { return !egg.m_targetrewardwnd; })) << "the claim closes the box's window";
    // The claim is checked in three places: the manager's received state, the picture on the bar
    // cell that was already open, and the peer's own list.
    EXPECT_TRUE(mgr.getBoxTurnTimesRewardIsGet(1));
    EXPECT_EQ(reached.gameObject()->findChild("boxBtn")->GetComponent<engine::ui::UISprite>()->spriteName(), "taken");
    EXPECT_TRUE(peerSays([](auto& w) { return w.recvedBoxes == std::vector<int32_t>{1}; }));

    engine::GameObject* detail = wnd.gameObject()->findChild("top/info/detailBtn");
    ASSERT_TRUE(tap(detail));
    ASSERT_TRUE(runUntil([&] { return bool(mgr.m_scoretableseqwnd); })) << trace();
    ASSERT_EQ(mgr.m_scoretableseqwnd->datas().size(), 1u);
    // The 3 comes from the peer's seqNumbers entry for sequence 7. A fromType of 1 marks a window
    // asked for from the score table.
    EXPECT_EQ(mgr.m_scoretableseqwnd->datas()[0]->p_number, 3);
    EXPECT_EQ(mgr.m_scoretableseqwnd->fromType(), 1);
}

// From a field, the window's way to the tavern goes back to the city first, and the tavern opens
// on its recruiting once the city is there.
TEST_F(ScoreTableEndToEndTest, FromAFieldTheGoButtonOpensTheTavernOnceBackInTheCity) {
    world.newRoleLevel = 20; // the tavern is open to the lord
    // The scenes load from the package, each in its own time, as on the device.
    useShippedContent();
    ASSERT_TRUE(bootToCity({}, testing::cityShown)) << trace();
    ScoreTableManager& mgr = Global::use<ScoreTableManager>();
    ASSERT_TRUE(runUntil([&] { return mgr.getIsInActivity(); })) << trace();
    FiledManager& fields = Global::use<FiledManager>();
    fields.showField(2, 0);
    // Both conditions are needed: the field id alone does not show that the field has finished
    // loading.
    ASSERT_TRUE(runUntil([&] { return fields.FieldId() == 2 && !fields.isLoading(); }, 30000)) << trace();

    MainUIHooks::get().scoreTableOpenWnd();
    ASSERT_TRUE(runUntil([&] { return bool(mgr.m_scoretablewnd); })) << trace();
    watchOpens("BarWnd");
    engine::GameObject* go = mgr.m_scoretablewnd->gameObject()->findChild("top/info/goBtn");
    ASSERT_NE(go, nullptr);
    ASSERT_TRUE(tap(go));
    // The tavern waits for the city: the scene shown when it opens is the city's.
    int32_t sceneAtOpen = 0;
    ASSERT_TRUE(runUntil(
        [&] {
            // This runs on each poll, and the zero check makes it record the scene only once, at
            // the first poll that sees the tavern open. Later scene changes cannot overwrite it,
            // so a tavern opened too early, while still in the field, would be caught.
            if (!opensOf("BarWnd").empty() && sceneAtOpen == 0) {
                sceneAtOpen = Global::use<SceneManager>().SceneId();
            }
            return sceneAtOpen != 0 && inMainCity();
        },
        30000))
        << trace();
    EXPECT_EQ(sceneAtOpen, 10002);
    EXPECT_FALSE(fields.IsInField());
    // A single opening is expected, so a second one on the way back to the city would fail.
    ASSERT_EQ(opensOf("BarWnd").size(), 1u);
    const Args& bar = opensOf("BarWnd").front();
    // The last values given here and below, 0 and true, are the opposite of what is expected, so
    // falling back on them could not pass the check.
    EXPECT_EQ(argAt<int32_t>(bar, 0, 0), 1) << "the recruiting entry";
    EXPECT_FALSE(argAt<bool>(bar, 1, true)) << "no tutorial resumes";
}

} // namespace
} // namespace kt
