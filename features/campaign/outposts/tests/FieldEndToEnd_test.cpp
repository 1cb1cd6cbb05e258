// From the main city against the loopback peer: an outpost of a field is won, the result window
// shows its stars, the lord's experience and the rewards, the lord levels up (the peer applied the
// experience and pushed the new level) and the level-up window opens over the result; closing it
// leaves the battle back to the field. And a sweep of the outpost: the peer answers one reward list
// per fight after the record and the rewards, and the results window lists them one after another;
// the rewards reach the lord, the heroes of the line-up, the money and the bag.
// And the battle as the player sees it: its screen with the lord's skill buttons, a tapped skill
// cast by the lord and reported to the peer with the result.
#include "battle/flow/BattleManager.h"
#include "battle/flow/tests/BattleFlowTestSupport.h"
#include "battle/flow/ui/BattleUIWnd.h"
#include "battle/flow/ui/KeyBoard.h"
#include "defs/AttrKeyDefine.h"
#include "features/campaign/FiledManager.h"
#include "features/campaign/OutPostManager.h"
#include "features/campaign/field/FieldUI.h"
#include "features/campaign/outposts/FieldResultWnd.h"
#include "features/campaign/outposts/FieldSwapResultWnd.h"
#include "features/campaign/outposts/RoleLevelUpWnd.h"
#include "features/heroes/HeroInfoManager.h"
#include "features/items/ItemManager.h"
#include "features/login/loading/LoadingManager.h"
#include "features/mainui/MainUIPanels.h"
#include "features/mainui/UICenterManager.h"
#include "features/player/MainCharManager.h"
#include "features/player/MainLordManager.h"
#include "features/player/PlayerServices.h"
#include "features/world_map/WorldMapServices.h"
#include "features/world_map/testing/WorldEntry.h"
#include "tables/tests/FedTables.h"
#include "tools/peer/BattleAnswers.h"
#include "tools/peer/CampaignAnswers.h"
#include "tools/peer/HeroAnswers.h"
#include "tools/peer/ItemAnswers.h"
#include "tools/peer/LineupAnswers.h"
#include "tools/peer/PeerFamily.h"
#include "tools/peer/testing/ClientHarness.h"
#include "world/scene/SceneManager.h"

#include <gtest/gtest.h>
#include <tuple>

namespace kt {
namespace {

constexpr int32_t MEADOW_FIELD = 2;
constexpr int32_t MEADOW_LEVEL = 101;
constexpr int32_t MEADOW_NEXT = 102;
constexpr int32_t ITEM = 300044; // an item of the package's tables
constexpr int64_t HERO = 5001;

// The families these battles use, made by their own set-up as the program makes them.
constexpr const peer::PeerFamily* kFieldBattleFamilies[] = {&peer::HeroAnswers::family, &peer::LineupAnswers::family,
                                                            &peer::BattleAnswers::family,
                                                            &peer::CampaignAnswers::family, &peer::ItemAnswers::family};

class FieldEndToEndTest : public testing::ClientHarness {
protected:
    void SetUp() override {
        ClientHarness::SetUp();
        tables.feed(R"({
          "out_scene_proto": {"2": {"fieldtype": 1, "mapid": 12001, "rolelevel_restrict": 1, "worldid": 1, "name": "Meadow"}},
          "wild_outpost_proto": {
            "101": {"sceneId": 2, "player_type": 1, "type": 1, "totalcount": 5, "is_effect": 1, "instanceId": 1, "model_id": 1},
            "102": {"sceneId": 2, "player_type": 1, "type": 1, "totalcount": 5, "is_effect": 1, "instanceId": 1, "model_id": 1}},
          "outpost_process_proto": {"1": {"star": 3}},
          "wild_box_proto": {"31": {"sceneid": 2, "type": 1, "process": 3, "levelid": 101},
                             "32": {"sceneid": 2, "type": 1, "process": 9, "levelid": 102}},
          "map_monsterproto": {"101": {"posx": 1.5, "posz": 2.5, "scax": 1, "level": 101},
                               "102": {"posx": 6, "posz": 2.5, "scax": 1, "level": 102}},
          "level_proto": {"1": {"max_phy": 80}, "2": {"max_phy": 90}},
          "levelattr_growup_proto": {"1": {"addphy": 3}}
        })");
        families = std::make_unique<peer::PeerFamilies>(*peer, world, peer::PeerKeys{},
                                                        peer::PeerFamilies::Scope::Program, kFieldBattleFamilies);
        battle = &families->get<peer::BattleAnswers>();
        campaign = &families->get<peer::CampaignAnswers>();
        heroes = &families->get<peer::HeroAnswers>();
        lineup = &families->get<peer::LineupAnswers>();
        const auto input = testing::battleInput("battle_normal5v5.json");
        battle->with([&](peer::PeerBattleWorld& w) {
            w.live = testing::initMessage(input);
            w.live.battle_type = 0;
            // 150 experience for the lord (120 + 30), 160 for a hero (120 + 40), an item and money.
            w.rewards = {qz_net::rw(1, 120), qz_net::rw(9, 30), qz_net::rw(2, 40), qz_net::rw(ITEM, 2),
                         qz_net::rw(3, 50)};
        });
        campaign->with([&](peer::PeerCampaignWorld& w) {
            w.progress.next_outpostid = MEADOW_LEVEL;
            w.sceneOf = {{MEADOW_LEVEL, MEADOW_FIELD}, {MEADOW_NEXT, MEADOW_FIELD}};
            w.nextOf = {{MEADOW_LEVEL, MEADOW_NEXT}};
            w.expPerLevel = 100;
            w.stamina = 50;
            w.sweepRewards = {qz_net::rw(1, 10), qz_net::rw(3, 20), qz_net::rw(ITEM, 1)};
        });
    }
    void TearDown() override {
        testing::FlowRecorder::resetFlowHooks();
        WorldMapHooks::reset();
        PlayerHooks::reset();
        ClientHarness::TearDown();
        families.reset();
    }
    bool enterCity() {
        return bootToCity({}, testing::cityShown);
    }
    bool play(const std::function<bool()>& pred) { return playBattle(pred); }
    bool inField() {
        return runUntil(
            [] { return Global::use<FiledManager>().IsInField() && !Global::use<FiledManager>().isLoading(); });
    }

    std::unique_ptr<peer::PeerFamilies> families;
    peer::BattleAnswers* battle = nullptr;
    peer::CampaignAnswers* campaign = nullptr;
    peer::HeroAnswers* heroes = nullptr;
    peer::LineupAnswers* lineup = nullptr;
};

TEST_F(FieldEndToEndTest, AWonOutpostShowsItsStarsExperienceAndRewardsAndTheLordLevelsUp) {
    ASSERT_TRUE(enterCity()) << trace();
    OutPostManager& outposts = Global::use<OutPostManager>();
    EXPECT_EQ(Global::use<MainLordManager>().getAttrValueInt32(AttrKeyDefine::ATTR_LEVEL), 1);
    Global::use<FiledManager>().showField(MEADOW_FIELD, MEADOW_LEVEL);
    ASSERT_TRUE(inField()) << trace();
    outposts.send_outpost_challenge_c2s(MEADOW_LEVEL);

    BattleManager& flow = *Global::get<BattleManager>();
    ASSERT_TRUE(play([&] { return bool(outposts.m_resultWnd); })) << trace();
    FieldResultWnd& result = *outposts.m_resultWnd;
    EXPECT_EQ(result.p_data.result, 1);
    EXPECT_EQ(result.p_data.stars, 3);
    EXPECT_EQ(FieldResultWnd::starEffect(result.p_data.stars), "huodexingxing_3xing_FX");
    ASSERT_EQ(result.p_data.rewards.size(), 5u);

    // The lord's row counts the experience of the win, and the full fill of its level-up opens the
    // level-up window over the result.
    ASSERT_TRUE(play([&] { return bool(outposts.m_roleLevelUpWnd); })) << trace();
    ASSERT_EQ(result.p_roleCells.size(), 1u);
    EXPECT_EQ(result.p_roleCells[0]->addExpValue, 150);
    EXPECT_EQ(result.p_roleCells[0]->addlevel, 1);
    EXPECT_EQ(outposts.m_roleLevelUpWnd->p_levels, 1);
    EXPECT_EQ(outposts.m_roleLevelUpWnd->p_stamina, 53);
    // The peer applied what it answered: the lord is one level up with the rest of the experience,
    // the money reached the player.
    EXPECT_EQ(Global::use<MainLordManager>().getAttrValueInt32(AttrKeyDefine::ATTR_LEVEL), 2);
    EXPECT_EQ(Global::use<MainLordManager>().getAttrValueInt64(AttrKeyDefine::ATTR_SELF_EXP), 50);
    EXPECT_EQ(Global::use<MainCharManager>().getAttrValueInt64(AttrKeyDefine::ATTR_SELF_COPPER), 5050);
    EXPECT_EQ(Global::use<ItemManager>().getItemNumByProto(ITEM), 2) << "the item won is in the bag";

    // The rewards other than experience follow, one cell each.
    ASSERT_TRUE(play([&] { return result.p_rewardCells.size() == 2; })) << trace();
    EXPECT_EQ(result.p_rewardCells[0]->m_data.reward.protoid, ITEM);
    EXPECT_EQ(result.p_rewardCells[1]->m_data.reward.protoid, 3);
    EXPECT_TRUE(result.p_bottomShown);

    // The level-up's numbers, then a tap in the battle scene closes it and leaves the battle.
    RoleLevelUpWnd& up = *outposts.m_roleLevelUpWnd;
    ASSERT_TRUE(play([&] { return up.p_numbersShown; })) << trace();
    const auto n = RoleLevelUpWnd::numbersOf(2, 1, 53);
    using Four = std::tuple<int64_t, int64_t, int64_t, int64_t>;
    EXPECT_EQ(Four(n.phyBefore, n.phyNow, n.maxBefore, n.maxNow), Four(50, 53, 80, 90));
    up.onCloseWnd();
    ASSERT_TRUE(play([&] {
        return flow.m_statu == BattleMgrStatu::NULL_STATU && Global::use<FiledManager>().FieldId() == MEADOW_FIELD &&
               !Global::use<FiledManager>().isLoading();
    })) << trace();
    EXPECT_FALSE(outposts.m_roleLevelUpWnd);
    EXPECT_EQ(outposts.getFieldProgress(MEADOW_FIELD), 3);

    // Back on the field, the win's three stars fly onto the bar, and the first box can be claimed.
    ASSERT_TRUE(runUntil([] { return FieldUI::current() && FieldUI::current()->is_data; })) << trace();
    FieldUI& screen = *FieldUI::current();
    EXPECT_EQ(screen.m_needFlyOutPostId, MEADOW_LEVEL);
    EXPECT_EQ(screen.m_needFlyStar, 3);
    ASSERT_TRUE(play([&] { return screen.m_hasFlyStar == 3 && screen.m_leftFlyStar == 0; })) << trace();
    EXPECT_EQ(screen.m_partStars, (std::vector<int32_t>{3, 9}));
    EXPECT_EQ(screen.p_tipCell, 0);
}

TEST_F(FieldEndToEndTest, TheOutpostBattlePlaysOnItsScreenAndATappedSkillIsCastAndReported) {
    // The battle screen's skill buttons come from its shipped layout.
    assets->shipped = true;
    // A fight whose lord has a skill to cast by hand.
    battle->with([](peer::PeerBattleWorld& w) {
        w.live = testing::initMessage(testing::battleInput("battle_plain.json"));
        w.live.battle_type = 0;
    });
    ASSERT_TRUE(enterCity()) << trace();
    OutPostManager& outposts = Global::use<OutPostManager>();
    Global::use<FiledManager>().showField(MEADOW_FIELD, MEADOW_LEVEL);
    ASSERT_TRUE(inField()) << trace();
    outposts.send_outpost_challenge_c2s(MEADOW_LEVEL);

    BattleManager& flow = *Global::get<BattleManager>();
    BattleUIWnd* hud = nullptr;
    ASSERT_TRUE(play([&] {
        BattleHud* shown = Global::use<UICenterManager>().getBattleWnd();
        hud = shown ? shown->gameObject()->GetComponent<BattleUIWnd>() : nullptr;
        return hud && hud->getIsReady() && flow.p_BattleCore &&
               flow.p_BattleCore->Statu() == BattleCoreEnums::BattleStatu::BATTLE;
    })) << trace();
    const std::vector<int32_t> skills = flow.p_BattleCore->getPlayerControllerSkillids();
    ASSERT_FALSE(skills.empty());
    EXPECT_EQ(hud->keyBoardCount(), skills.size());
    KeyBoard* kb = hud->getKeyBoardBySkillId(skills.front());
    ASSERT_TRUE(kb);
    // The player taps until the lord takes the skill up (it waits while no target is in reach).
    ASSERT_TRUE(play([&] {
        if (!kb->isCasting() && !(kb->waitNode() && kb->waitNode()->activeSelf())) {
            kb->onClickSkill();
        }
        return kb->isCasting();
    })) << trace();

    ASSERT_TRUE(play([&] { return bool(outposts.m_resultWnd); })) << trace();
    std::vector<qz_net::battle_result_c2s> results;
    battle->with([&](peer::PeerBattleWorld& w) { results = w.results; });
    ASSERT_EQ(results.size(), 1u);
    ASSERT_FALSE(results[0].skill_seqs.empty()) << "the cast is in the reported fight";
    EXPECT_EQ(results[0].skill_seqs.front().skillid, skills.front());
    // The result window shows what the peer answered: this fight is the defence's (faction 1 is
    // the attackers'), and a lost fight brings no rewards.
    EXPECT_NE(results[0].win_faction, 1);
    EXPECT_EQ(outposts.m_resultWnd->p_data.result, 2);
    EXPECT_TRUE(outposts.m_resultWnd->p_data.rewards.empty());
}

TEST_F(FieldEndToEndTest, ASweepListsEachFightsRewardsAndTheRewardsReachThePlayer) {
    // A hero in the line-up takes the shared and the heroes' experience of every fight.
    heroes->with([](peer::PeerHeroWorld& w) {
        qz_net::ho hero;
        hero.objectid = HERO;
        hero.attrs = {{1004, qz_net::KvValue(uint8_t(2))}, {2002, qz_net::KvValue(int16_t(3))},
                      {3014, qz_net::KvValue(int32_t(601))}, {4001, qz_net::KvValue(int64_t(7))}};
        w.heroes = {hero};
    });
    lineup->with([](peer::PeerLineupWorld& w) { w.fields[1] = HERO; });
    campaign->with([](peer::PeerCampaignWorld& w) {
        w.sweepRewards = {qz_net::rw(1, 10), qz_net::rw(2, 5), qz_net::rw(3, 20), qz_net::rw(ITEM, 1)};
    });
    ASSERT_TRUE(enterCity()) << trace();
    ASSERT_TRUE(Global::use<HeroInfoManager>().getHeroDataById(HERO));
    OutPostManager& outposts = Global::use<OutPostManager>();
    Global::use<FiledManager>().showField(MEADOW_FIELD, MEADOW_LEVEL);
    ASSERT_TRUE(inField()) << trace();
    outposts.data().m_chooseOutPostId = MEADOW_LEVEL;
    outposts.send_outpost_sweep_c2s(3);
    ASSERT_TRUE(play([&] { return bool(outposts.m_swapWnd); })) << trace();
    FieldSwapResultWnd& swap = *outposts.m_swapWnd;
    ASSERT_EQ(swap.p_rewards.size(), 3u);
    EXPECT_EQ(swap.p_rewards[0].outpost_id, MEADOW_LEVEL);
    // The entries come one after another; the closing entry ends the list.
    ASSERT_TRUE(play([&] { return swap.m_isfinish; })) << trace();
    ASSERT_EQ(swap.p_cells.size(), 4u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(swap.p_cells[i]->m_data.index, static_cast<int32_t>(i));
        EXPECT_EQ(swap.p_cells[i]->rewardaddnum, 1) << i;
    }
    EXPECT_EQ(swap.p_cells[3]->m_data.index, -1);
    EXPECT_EQ(outposts.data().getLeftCountByLevelId(MEADOW_LEVEL), 2);
    EXPECT_EQ(Global::use<MainLordManager>().getAttrValueInt64(AttrKeyDefine::ATTR_SELF_EXP), 30);
    EXPECT_EQ(Global::use<MainCharManager>().getAttrValueInt64(AttrKeyDefine::ATTR_SELF_COPPER), 5060);
    EXPECT_EQ(Global::use<ItemManager>().getItemNumByProto(ITEM), 3) << "one item of each fight is in the bag";
    EXPECT_EQ(Global::use<HeroInfoManager>().getHeroDataById(HERO)->getValueInt64(AttrKeyDefine::ATTR_SELF_EXP),
              7 + 3 * 15);
    std::vector<std::pair<int32_t, int32_t>> sweeps;
    campaign->with([&](peer::PeerCampaignWorld& w) { sweeps = w.sweeps; });
    EXPECT_EQ(sweeps, (std::vector<std::pair<int32_t, int32_t>>{{MEADOW_LEVEL, 3}}));

    // A tap on the finished list closes it.
    swap.onClickTap();
    ASSERT_TRUE(runUntil([&] { return !outposts.m_swapWnd; })) << trace();
}

} // namespace
} // namespace kt
