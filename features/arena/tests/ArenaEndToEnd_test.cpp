// From the main city against the loopback peer: the arena building's way in asks for rivals and the
// main window opens on them; a rival card's challenge starts the live arena battle, which is won;
// the peer applies the win (the rival's better rank, one challenge used) and pushes it before the
// result, which the result window shows; leaving the battle goes back to the city and the arena
// window comes back with the new rank; with no challenge left now, the card opens the purchase,
// whose confirmation buys two. The record button lists the peer's records of the player's fights in
// the peer's order, and a row's watch button replays the recorded fight through the battle flow. The
// rules and the records close quietly on a tap of their close, and not on a drag from it.
#include "battle/flow/BattleManager.h"
#include "battle/flow/tests/BattleFlowTestSupport.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UILabel.h"
#include "features/arena/ArenaCells.h"
#include "features/arena/ArenaManager.h"
#include "features/arena/ArenaRecordWnds.h"
#include "features/arena/ArenaWnd.h"
#include "features/campaign/OutPostManager.h"
#include "features/campaign/outposts/FieldResultWnd.h"
#include "features/guide/GuideServices.h"
#include "features/world_map/testing/WorldEntry.h"
#include "tools/peer/ArenaAnswers.h"
#include "tools/peer/BattleAnswers.h"
#include "tools/peer/RankAnswers.h"
#include "tools/peer/testing/ClientHarness.h"
#include "tools/peer/testing/HeardSounds.h"
#include "ui/grid/QVGridList.h"
#include "ui/tests/CloseTaps.h"
#include "ui/utils/UIUtils.h"

#include <gtest/gtest.h>

#include <set>

namespace kt {
namespace arena_end_to_end_test {
namespace {

constexpr int64_t RIVAL = 7001;
constexpr int32_t RIVAL_RANK = 50;
constexpr int32_t OWN_RANK = 120;

qz_net::arena_rival rival(int64_t id, int32_t rank) {
    qz_net::arena_rival r;
    r.roleid = id;
    r.rank = rank;
    r.fightforce = 900;
    r.role.roleid = id;
    r.role.rolename = "Rival" + std::to_string(id);
    return r;
}

constexpr int64_t VIDEO = 880001;

qz_net::arena_record record(int64_t videoid, int32_t before, int32_t after, int32_t result) {
    qz_net::arena_record r;
    r.videoid = videoid;
    r.role.roleid = RIVAL;
    r.role.rolename = "Rival";
    r.rank_before_change = before;
    r.rank_after_change = after;
    r.time = 120;
    r.battle_result = result;
    return r;
}

class ArenaEndToEndTest : public testing::CloseTaps<testing::ClientHarness> {
protected:
    void SetUp() override {
        ClientHarness::SetUp();
        addSetUp([this] { testing::hearUISounds(services); });
        // The windows on the layouts the package ships, where a finger meets what a player's does.
        useShippedContent();
        tables.feed(R"({
          "arena_day_reward_proto": {"1": {"rankarea": [1, 100], "goldnum": 10, "honornum": 5, "moneynum": 1}}
        })");
        battle = std::make_unique<peer::BattleAnswers>(*peer);
        arena = std::make_unique<peer::ArenaAnswers>(*peer, &world, battle.get());
        const auto input = testing::battleInput("battle_normal5v5.json");
        arena->with([&](peer::PeerArenaWorld& w) {
            w.curRank = OWN_RANK;
            w.bestRank = OWN_RANK;
            w.challengeTimes = 4;
            w.rivals = {{{rival(RIVAL, RIVAL_RANK), rival(RIVAL + 1, 60)}, {rival(RIVAL + 2, 70)}, {}, {}}};
            w.live = testing::initMessage(input);
            w.rewards = {qz_net::rw(3, 40)};
            w.records = {record(VIDEO, 200, 150, 1), record(VIDEO + 1, 150, 180, 0)};
            w.videos[VIDEO] = {testing::replayData(input), 1};
        });
    }
    void TearDown() override {
        ClientHarness::TearDown();
        arena.reset();
        battle.reset();
    }
    bool play(const std::function<bool()>& pred) { return playBattle(pred); }
    static std::string text(engine::GameObject* root, std::string_view path) {
        auto* lb = UIUtils::componentAt<engine::ui::UILabel>(root, path);
        return lb ? lb->text() : std::string("<none>");
    }
    void press(engine::GameObject* go) {
        ASSERT_TRUE(go);
        ASSERT_TRUE(tap(go)) << trace();
    }

    std::unique_ptr<peer::BattleAnswers> battle;
    std::unique_ptr<peer::ArenaAnswers> arena;
};

TEST_F(ArenaEndToEndTest, AChallengeFromTheMainWindowIsWonAndTheWindowComesBackWithTheNewRank) {
    ASSERT_TRUE(bootToCity({}, testing::cityShown)) << trace();
    ArenaManager& mgr = Global::use<ArenaManager>();
    EXPECT_EQ(mgr.data().p_cur_rank, OWN_RANK);
    EXPECT_EQ(mgr.getLeftCount(), 1);

    // The building's way in, as the main screen's tap takes it.
    GuideHooks::get().arenaOpenWnd(false);
    ASSERT_TRUE(runUntil([&] { return bool(mgr.m_wnd); })) << trace();
    ArenaWnd& wnd = *mgr.m_wnd;
    EXPECT_EQ(text(wnd.gameObject(), "rank/rankLb"), std::to_string(OWN_RANK));
    ASSERT_EQ(wnd.m_challengeCells.size(), 4u);
    EXPECT_EQ(wnd.m_challengeCells[0]->m_challengedata->p_roleid, RIVAL);
    EXPECT_TRUE(wnd.m_challengeCells[1]->gameObject()->activeSelf());
    EXPECT_FALSE(wnd.m_challengeCells[2]->gameObject()->activeSelf());

    press(wnd.getGuideWidget(1));
    BattleManager& flow = *Global::get<BattleManager>();
    ASSERT_TRUE(play([&] { return flow.m_statu != BattleMgrStatu::NULL_STATU; })) << trace();
    EXPECT_EQ(flow.p_battleType, BattleType::ARENA);
    OutPostManager& outposts = Global::use<OutPostManager>();
    ASSERT_TRUE(play([&] { return bool(outposts.m_resultWnd); })) << trace();
    EXPECT_EQ(outposts.m_resultWnd->p_data.battleType, static_cast<int32_t>(BattleType::ARENA));
    EXPECT_EQ(outposts.m_resultWnd->p_data.result, 1);
    ASSERT_EQ(outposts.m_resultWnd->p_data.rewards.size(), 1u);
    // The pushes came before the result: the new rank and counters are the client's already.
    EXPECT_EQ(mgr.data().p_cur_rank, RIVAL_RANK);
    EXPECT_EQ(mgr.data().p_best_rank, RIVAL_RANK);
    EXPECT_TRUE(mgr.getIsHaveWin());
    EXPECT_EQ(mgr.getLeftCount(), 0);
    std::vector<int64_t> challenges;
    arena->with([&](peer::PeerArenaWorld& w) { challenges = w.challenges; });
    EXPECT_EQ(challenges, std::vector<int64_t>{RIVAL});

    // Leaving goes to the city, which asks for rivals again; the window shows the new rank.
    outposts.m_resultWnd->onClickSure();
    ASSERT_TRUE(play([&] { return flow.m_statu == BattleMgrStatu::NULL_STATU && mgr.m_wnd; })) << trace();
    EXPECT_EQ(text(mgr.m_wnd->gameObject(), "rank/rankLb"), std::to_string(RIVAL_RANK));
    int32_t requests = 0;
    arena->with([&](peer::PeerArenaWorld& w) { requests = w.rivalRequests; });
    EXPECT_EQ(requests, 2);

    // The last challenge is used: the card now opens the purchase instead, and its confirmation
    // buys two.
    watchOpens("FieldBuyLeftCountWnd");
    press(mgr.m_wnd->getGuideWidget(1));
    ASSERT_TRUE(runUntil([&] { return !opensOf("FieldBuyLeftCountWnd").empty(); })) << trace();
    const Args buy = opensOf("FieldBuyLeftCountWnd")[0];
    ASSERT_EQ(buy.size(), 4u);
    EXPECT_EQ(std::any_cast<int32_t>(buy[1]), 2);
    EXPECT_EQ(std::any_cast<int32_t>(buy[2]), 7);
    std::any_cast<std::function<void(int32_t)>>(buy[3])(2);
    ASSERT_TRUE(runUntil([&] { return mgr.getLeftCount() == 2; })) << trace();
    std::vector<int32_t> purchases;
    arena->with([&](peer::PeerArenaWorld& w) {
        challenges = w.challenges;
        purchases = w.purchases;
    });
    EXPECT_EQ(challenges, std::vector<int64_t>{RIVAL});
    EXPECT_EQ(purchases, std::vector<int32_t>{2});
    ASSERT_TRUE(mgr.m_wnd);
    EXPECT_EQ(text(mgr.m_wnd->gameObject(), "bottom/leftLb"), "2");
}

TEST_F(ArenaEndToEndTest, TheRecordButtonListsThePeersRecordsAndARowReplaysItsFight) {
    ASSERT_TRUE(bootToCity({}, testing::cityShown)) << trace();
    ArenaManager& mgr = Global::use<ArenaManager>();
    GuideHooks::get().arenaOpenWnd(false);
    ASSERT_TRUE(runUntil([&] { return bool(mgr.m_wnd); })) << trace();

    press(mgr.m_wnd->gameObject()->findChildExact("buttons/recordBtn"));
    ASSERT_TRUE(runUntil([&] { return bool(mgr.m_recordWnd); })) << trace();
    ArenaRecordWnd& records = *mgr.m_recordWnd;
    ASSERT_EQ(records.m_data.size(), 2u);
    EXPECT_EQ(records.m_data[0].p_videoid, VIDEO);
    EXPECT_EQ(records.m_data[1].p_videoid, VIDEO + 1);
    EXPECT_FALSE(records.gameObject()->findChildExact("emptyLb")->activeSelf());
    ASSERT_TRUE(records.m_grid);
    ArenaRecordCell* first = nullptr;
    for (QVBaseCell* c : records.m_grid->GetAllCells()) {
        auto* cell = dynamic_cast<ArenaRecordCell*>(c);
        if (cell && cell->m_data && cell->m_data->p_videoid == VIDEO) {
            first = cell;
        }
    }
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->getIsReady());

    press(first->gameObject()->findChildExact("replayBtn"));
    BattleManager& flow = *Global::get<BattleManager>();
    ASSERT_TRUE(play([&] { return flow.m_statu != BattleMgrStatu::NULL_STATU; })) << trace();
    EXPECT_EQ(flow.p_battleType, BattleType::ARENA);
    ASSERT_TRUE(play([&] { return bool(Global::use<OutPostManager>().m_resultWnd); })) << trace();
    std::vector<int64_t> asked;
    arena->with([&](peer::PeerArenaWorld& w) { asked = w.videoRequests; });
    EXPECT_EQ(asked, std::vector<int64_t>{VIDEO});
}

// The shipped English line of a top fight with two ordinary names wraps to three lines in its row;
// the row's watch button still takes a player's tap, not the names' links.
TEST_F(ArenaEndToEndTest, ATopFightsWatchButtonTakesATapBesideItsWrappedLine) {
    arena->with([&](peer::PeerArenaWorld& w) {
        qz_net::arena_top_record r;
        r.timestamp = 200;
        r.attack.roleid = 11;
        r.attack.rolename = "Aleksandra";
        r.attack_before_rank = 9;
        r.defense.roleid = 12;
        r.defense.rolename = "Bartholomew";
        r.defense_before_rank = 3;
        r.attack_result = 1;
        r.attack_after_rank = 3;
        r.videoid = VIDEO;
        w.topRecords = {r};
    });
    ASSERT_TRUE(bootToCity({}, testing::cityShown)) << trace();
    ArenaManager& mgr = Global::use<ArenaManager>();
    GuideHooks::get().arenaOpenWnd(false);
    ASSERT_TRUE(runUntil([&] { return bool(mgr.m_wnd); })) << trace();

    press(mgr.m_wnd->gameObject()->findChildExact("buttons/topRankBtn"));
    ASSERT_TRUE(runUntil([&] { return bool(mgr.m_topRecordWnd); })) << trace();
    ArenaTopRecordWnd& top = *mgr.m_topRecordWnd;
    ArenaTopRecordCell* row = nullptr;
    ASSERT_TRUE(runUntil([&] {
        for (QVBaseCell* c : top.m_grid->GetAllCells()) {
            if (auto* cell = dynamic_cast<ArenaTopRecordCell*>(c); cell && cell->m_data) {
                row = cell;
            }
        }
        return row != nullptr;
    })) << trace();
    std::set<float> lines;
    engine::GameObject* content = row->gameObject()->findChildExact("info/msgContent");
    ASSERT_TRUE(content);
    for (size_t i = 0; i < content->childCount(); ++i) {
        if (engine::GameObject* go = content->child(i); go->activeSelf()) {
            lines.insert(go->transform()->localPosition().y);
        }
    }
    EXPECT_GE(lines.size(), 3u) << "the line no longer wraps as far as it did";

    press(row->gameObject()->findChildExact("watchBtn"));
    std::vector<int64_t> asked;
    ASSERT_TRUE(runUntil([&] {
        arena->with([&](peer::PeerArenaWorld& w) { asked = w.videoRequests; });
        return !asked.empty();
    })) << trace();
    EXPECT_EQ(asked, std::vector<int64_t>{VIDEO});
}

TEST_F(ArenaEndToEndTest, TheRankingButtonOpensTheArenaRankingList) {
    peer::RankAnswers ranks(*peer, &world);
    qz_net::msg_rank_info first;
    first.index = 1;
    first.roleid = RIVAL;
    first.role.roleid = RIVAL;
    first.role.rolename = "Ann";
    ranks.with([&](peer::PeerRankWorld& w) { w.lists[1] = {{first}, 0}; });
    watchOpens("RankDetailWnd");
    ASSERT_TRUE(bootToCity({}, testing::cityShown)) << trace();
    ArenaManager& mgr = Global::use<ArenaManager>();
    GuideHooks::get().arenaOpenWnd(false);
    ASSERT_TRUE(runUntil([&] { return bool(mgr.m_wnd); })) << trace();

    press(mgr.m_wnd->gameObject()->findChildExact("buttons/rankBtn"));
    ASSERT_TRUE(runUntil([&] { return !opensOf("RankDetailWnd").empty(); })) << trace();
    std::vector<int32_t> asked;
    ranks.with([&](peer::PeerRankWorld& w) { asked = w.asked; });
    EXPECT_EQ(asked, std::vector<int32_t>{1});
}

TEST_F(ArenaEndToEndTest, TheRulesAndTheRecordsCloseQuietlyOnATapAndNotOnADrag) {
    ASSERT_TRUE(bootToCity({}, testing::cityShown)) << trace();
    ArenaManager& mgr = Global::use<ArenaManager>();
    GuideHooks::get().arenaOpenWnd(false);
    ASSERT_TRUE(runUntil([&] { return bool(mgr.m_wnd); })) << trace();
    const std::pair<const char*, std::string_view> cases[] = {
        {"buttons/ruleBtn", WndNameDefine::ARENA_EXPLAIN_WND_NAME},
        {"buttons/recordBtn", WndNameDefine::ARENA_RECORD_WND_NAME},
    };
    PopWindowManager& windows = Global::use<PopWindowManager>();
    for (const auto& [button, wnd] : cases) {
        SCOPED_TRACE(wnd);
        press(mgr.m_wnd->gameObject()->findChildExact(button));
        ASSERT_TRUE(runUntil([&] { return windows.getWndByname(wnd) != nullptr; })) << trace();
        expectClosesOnTapOnly(wnd, windows.getWndByname(wnd)->gameObject()->findChildExact("closeBtn"),
                              CloseSound::None);
    }
}

} // namespace
} // namespace arena_end_to_end_test
} // namespace kt
