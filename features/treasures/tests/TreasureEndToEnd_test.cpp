// From the main city against the loopback peer: the treasure state arrives with the world; a
// fragment's owners are asked for, one of them is robbed; the peer applies the rob (one rob used,
// the fragment won) and pushes it before the result and the fight, which the battle flow replays;
// leaving it goes back to the city, where the won fragment's reward box opens. With no rob left
// the peer's refusal opens the purchase of robs. And a treasure outpost's live battle is won: the
// chain moves on and one try is used. In the fragment window a treasure is composed: the peer
// takes its fragments, puts the treasure in the bag and pushes both before the success, and the
// window shows the fragments gone; a second compose, with a fragment missing, is refused.
#include "battle/flow/BattleManager.h"
#include "battle/flow/tests/BattleFlowTestSupport.h"
#include "defs/GemDefine.h"
#include "engine/Console.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UILabel.h"
#include "features/campaign/OutPostManager.h"
#include "features/campaign/outposts/FieldResultWnd.h"
#include "features/items/ItemManager.h"
#include "features/treasures/GemFragmentWnd.h"
#include "features/treasures/GemManager.h"
#include "features/treasures/GemRobWnd.h"
#include "features/world_map/testing/WorldEntry.h"
#include "tools/peer/BattleAnswers.h"
#include "tools/peer/ItemAnswers.h"
#include "tools/peer/TreasureAnswers.h"
#include "tools/peer/testing/ClientHarness.h"
#include "ui/utils/UIUtils.h"
#include "ui/windows/PopWindowManager.h"

#include <gtest/gtest.h>

namespace kt {
namespace treasure_end_to_end_test {
namespace {

constexpr int32_t FRAGMENT = 801;
constexpr int32_t TREASURE = 9001;
constexpr int64_t OWNER = 6001;

class TreasureEndToEndTest : public testing::ClientHarness {
protected:
    void SetUp() override {
        ClientHarness::SetUp();
        tables.feed(R"({
          "treasure_compose_proto": {"9001": {"fragmentlist": [801, 802]}},
          "item_proto": {"9001": {"type": 8, "starlevel": 6}, "801": {"type": 9}, "802": {"type": 9}},
          "wild_outpost_proto": {
            "1": {"sceneId": 4001, "player_type": 6, "totalcount": 2, "per_levelid": 0, "next_levelid": 2, "is_effect": 1},
            "2": {"sceneId": 4001, "player_type": 6, "totalcount": 2, "per_levelid": 1, "next_levelid": 0, "is_effect": 1}}
        })");
        battle = std::make_unique<peer::BattleAnswers>(*peer);
        items = std::make_unique<peer::ItemAnswers>(*peer);
        treasures = std::make_unique<peer::TreasureAnswers>(*peer, &world, battle.get(), items.get());
        const auto input = testing::battleInput("battle_normal5v5.json");
        treasures->with([&](peer::PeerTreasureWorld& w) {
            w.robTimes = 1;
            qz_net::t_chip_owner owner;
            owner.role.roleid = OWNER;
            owner.role.rolename = "Holder";
            owner.fightforce = 800;
            w.owners[FRAGMENT] = {owner};
            w.robBattle = testing::replayData(input);
            w.nextOutpostId = 1;
            w.totalOf = {{1, 2}, {2, 2}};
            w.nextOf = {{1, 2}};
            w.live = testing::initMessage(input);
        });
    }
    void TearDown() override {
        ClientHarness::TearDown();
        treasures.reset();
        items.reset();
        battle.reset();
    }
    bool play(const std::function<bool()>& pred) { return playBattle(pred); }

    std::unique_ptr<peer::BattleAnswers> battle;
    std::unique_ptr<peer::ItemAnswers> items;
    std::unique_ptr<peer::TreasureAnswers> treasures;
};

TEST_F(TreasureEndToEndTest, AFragmentIsRobbedTheFightReplayedAndTheRewardShownBackInTheCity) {
    ASSERT_TRUE(bootToCity({}, testing::cityShown)) << trace();
    GemManager& gems = Global::use<GemManager>();
    EXPECT_EQ(gems.getClipRobLeftTimes(), 2);
    watchOpens("GemRobWnd");
    watchOpens("BoxSuccessWnd");

    gems.send_treasure_chip_query_owner_c2s(FRAGMENT, static_cast<int32_t>(GemDefine::GemRobIsBattleBack::UNBACK));
    std::vector<int32_t> queries;
    ASSERT_TRUE(runUntil([&] {
        treasures->with([&](peer::PeerTreasureWorld& w) { queries = w.ownerQueries; });
        return !queries.empty() && !Global::get<HttpClientManager>()->inFlight();
    })) << trace();
    EXPECT_EQ(queries, std::vector<int32_t>{FRAGMENT});
    // The owners open the rob window; its refresh asks the peer again.
    ASSERT_TRUE(runUntil([&] { return bool(gems.m_gemrobwnd); })) << trace();
    gems.m_gemrobwnd->onClickRefresh();
    ASSERT_TRUE(runUntil([&] {
        treasures->with([&](peer::PeerTreasureWorld& w) { queries = w.ownerQueries; });
        return queries.size() == 2 && !Global::get<HttpClientManager>()->inFlight();
    })) << trace();
    ASSERT_EQ(gems.m_gemrobwnd->m_owners.size(), 1u);
    EXPECT_EQ(gems.m_gemrobwnd->m_owners[0].role.roleid, OWNER);

    gems.send_treasure_chip_rob_c2s(OWNER, FRAGMENT);
    BattleManager& flow = *Global::get<BattleManager>();
    ASSERT_TRUE(play([&] { return flow.m_statu != BattleMgrStatu::NULL_STATU; })) << trace();
    EXPECT_EQ(flow.p_battleType, BattleType::TREASURE_ROB);
    // The pushes came first: one rob fewer, the fragment held, the rob recorded as won.
    EXPECT_EQ(gems.getClipRobLeftTimes(), 1);
    ASSERT_TRUE(gems.getTreasureClipDatabyProtoId(FRAGMENT));
    EXPECT_EQ(gems.getTreasureClipDatabyProtoId(FRAGMENT)->p_count, 1);
    const GemRobBattleData& rob = gems.robBattleData();
    EXPECT_EQ(rob.p_battletype, static_cast<int32_t>(GemDefine::GemRobBattleType::ROB));
    EXPECT_EQ(rob.p_result, static_cast<int32_t>(GemDefine::GemRobResult::WIN));
    EXPECT_EQ(rob.p_targetid, TREASURE);
    EXPECT_EQ(rob.p_toRoleId, OWNER);

    // The replay ends in the result window; leaving it goes to the city, where the reward box of
    // the won fragment opens.
    OutPostManager& outposts = Global::use<OutPostManager>();
    ASSERT_TRUE(play([&] { return bool(outposts.m_resultWnd); })) << trace();
    outposts.m_resultWnd->onClickSure();
    ASSERT_TRUE(play([&] { return flow.m_statu == BattleMgrStatu::NULL_STATU && !opensOf("BoxSuccessWnd").empty(); }))
        << trace();
    const Args box = opensOf("BoxSuccessWnd")[0];
    ASSERT_EQ(box.size(), 3u);
    EXPECT_EQ(std::any_cast<int32_t>(box[0]), GemManager::BOX_SUCCESS_TREASURE);
    const auto rewards = std::any_cast<std::vector<qz_net::rw>>(box[1]);
    ASSERT_EQ(rewards.size(), 1u);
    EXPECT_EQ(rewards[0].protoid, FRAGMENT);
    std::vector<std::pair<int64_t, int32_t>> robs;
    treasures->with([&](peer::PeerTreasureWorld& w) { robs = w.robs; });
    EXPECT_EQ(robs, (std::vector<std::pair<int64_t, int32_t>>{{OWNER, FRAGMENT}}));
}

TEST_F(TreasureEndToEndTest, WithNoRobLeftTheRefusalOpensThePurchaseOfRobs) {
    treasures->with([](peer::PeerTreasureWorld& w) { w.robTimes = 3; });
    ASSERT_TRUE(bootToCity({}, testing::cityShown)) << trace();
    GemManager& gems = Global::use<GemManager>();
    EXPECT_EQ(gems.getClipRobLeftTimes(), 0);
    watchOpens("FieldBuyLeftCountWnd");
    gems.send_treasure_chip_rob_c2s(OWNER, FRAGMENT);
    ASSERT_TRUE(runUntil([&] { return !opensOf("FieldBuyLeftCountWnd").empty(); })) << trace();
    const Args buy = opensOf("FieldBuyLeftCountWnd")[0];
    ASSERT_EQ(buy.size(), 4u);
    EXPECT_EQ(std::any_cast<int32_t>(buy[1]), 2);
    EXPECT_EQ(std::any_cast<int32_t>(buy[2]), 13);
    std::any_cast<std::function<void(int32_t)>>(buy[3])(1);
    ASSERT_TRUE(runUntil([&] { return gems.getClipRobLeftTimes() == 1; })) << trace();
    EXPECT_EQ(Global::get<BattleManager>()->m_statu, BattleMgrStatu::NULL_STATU);
}

TEST_F(TreasureEndToEndTest, AWonTreasureOutpostMovesTheChainOnAndUsesATry) {
    ASSERT_TRUE(bootToCity({}, testing::cityShown)) << trace();
    GemManager& gems = Global::use<GemManager>();
    EXPECT_EQ(gems.getNextOutPostId(), 1);
    EXPECT_TRUE(gems.getOutPostIsOpen(1));
    EXPECT_FALSE(gems.getOutPostIsOpen(2));
    EXPECT_EQ(gems.getLeftChallengeTimes(1), 2);
    gems.send_treasure_outpost_challenge_c2s(1);
    BattleManager& flow = *Global::get<BattleManager>();
    ASSERT_TRUE(play([&] { return flow.m_statu != BattleMgrStatu::NULL_STATU; })) << trace();
    EXPECT_EQ(flow.p_battleType, BattleType::TREASURE_OUTPOST);
    OutPostManager& outposts = Global::use<OutPostManager>();
    ASSERT_TRUE(play([&] { return bool(outposts.m_resultWnd); })) << trace();
    EXPECT_EQ(outposts.m_resultWnd->p_data.outpostId, 1);
    EXPECT_EQ(outposts.m_resultWnd->p_data.result, 1);
    EXPECT_EQ(gems.getNextOutPostId(), 2);
    EXPECT_TRUE(gems.getOutPostIsChallenged(1));
    EXPECT_EQ(gems.getLeftChallengeTimes(1), 1);
}

} // namespace
} // namespace treasure_end_to_end_test
} // namespace kt

namespace kt {
namespace treasure_end_to_end_test {
namespace {

std::string labelText(engine::GameObject* root, std::string_view path) {
    auto* lb = UIUtils::componentAt<engine::ui::UILabel>(root, path);
    return lb ? lb->text() : std::string("<none>");
}

TEST_F(TreasureEndToEndTest, ATreasureIsComposedFromItsFragmentsInTheFragmentWindow) {
    treasures->with([](peer::PeerTreasureWorld& w) {
        w.chips = {qz_net::treasure_chip(801, 2), qz_net::treasure_chip(802, 1)};
        w.composeOf = {{TREASURE, {801, 802}}};
    });
    // The window on the layouts it ships, the shared item cell among them.
    for (const char* n : {"Gem/GemFragmentWnd", "Item/itemCell"}) {
        assets->fixtures[std::string("Prefabs/UI/") + n + ".prefab"] =
            kt::testing::contentDir() + "/Prefabs/UI/" + n + ".prefab";
    }
    engine::Console::setCapture(true);
    world.newRoleLevel = 40;
    ASSERT_TRUE(bootToCity({}, testing::cityShown)) << trace();
    GemManager& gems = Global::use<GemManager>();
    Global::use<PopWindowManager>().open(GemFragmentWnd::WND, {});
    ASSERT_TRUE(runUntil([&] { return bool(gems.m_gemfragmentwnd); })) << trace() << [] {
        std::string all;
        for (const auto& e : engine::Console::captured()) {
            all += e.text + "\n";
        }
        return all;
    }();
    GemFragmentWnd& wnd = *gems.m_gemfragmentwnd;
    engine::GameObject* root = wnd.gameObject();
    EXPECT_EQ(labelText(root, "middle/countLb"), "2/2");
    EXPECT_EQ(Global::use<ItemManager>().getItemNumByProto(TREASURE), 0);

    ASSERT_TRUE(tap(root->findChildExact("middle/composeBtn")));
    ASSERT_TRUE(runUntil([&] { return wnd.m_composeEffects == 1 && !Global::get<HttpClientManager>()->inFlight(); }))
        << trace();
    // The pushes came before the success: one of each fragment taken, the treasure in the bag.
    ASSERT_TRUE(gems.getTreasureClipDatabyProtoId(801));
    EXPECT_EQ(gems.getTreasureClipDatabyProtoId(801)->p_count, 1);
    EXPECT_FALSE(gems.getTreasureClipDatabyProtoId(802));
    EXPECT_EQ(Global::use<ItemManager>().getItemNumByProto(TREASURE), 1);
    EXPECT_EQ(labelText(root, "middle/countLb"), "1/2");
    EXPECT_EQ(labelText(root, "middle/fragments/cell_2/countLb"), "0");

    // With a fragment missing the peer refuses and nothing changes.
    ASSERT_TRUE(tap(root->findChildExact("middle/composeBtn")));
    std::vector<int32_t> composes;
    ASSERT_TRUE(runUntil([&] {
        treasures->with([&](peer::PeerTreasureWorld& w) { composes = w.composes; });
        return composes.size() == 2 && !Global::get<HttpClientManager>()->inFlight();
    })) << trace();
    EXPECT_EQ(composes, (std::vector<int32_t>{TREASURE, TREASURE}));
    EXPECT_EQ(wnd.m_composeEffects, 1);
    EXPECT_EQ(gems.getTreasureClipDatabyProtoId(801)->p_count, 1);
    EXPECT_EQ(Global::use<ItemManager>().getItemNumByProto(TREASURE), 1);
    for (const auto& e : engine::Console::captured()) {
        EXPECT_EQ(e.text.find("GemFragmentWnd.prefab: no child"), std::string::npos) << e.text;
        EXPECT_EQ(e.text.find("no component type"), std::string::npos) << e.text;
    }
}

} // namespace
} // namespace treasure_end_to_end_test
} // namespace kt
