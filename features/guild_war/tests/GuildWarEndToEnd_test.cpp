// From the main city against the loopback peer, on the shipped content: the guild's war button asks
// for the map, the war map loads with a head on each point and the camera focuses a point; the
// server's notice of an ongoing battle names the point, and the check of it brings the round's
// fights: the show scene loads and the show plays both sections (a winner below his cap keeps his
// room and his hit points) on the scene's team places to the result window; leaving goes back to
// the war map, focused on the point. A map without points is entered once and not asked for again.
#include "battle/flow/BattleManager.h"
#include "battle/flow/tests/BattleFlowTestSupport.h"
#include "battle/flow/ui/BattleScreenView.h"
#include "defs/SceneDefine.h"
#include "defs/WndNameDefine.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "features/campaign/OutPostManager.h"
#include "features/campaign/outposts/FieldResultWnd.h"
#include "features/guild/GuildServices.h"
#include "features/guild_war/GuildBattleBeginWnd.h"
#include "features/guild_war/GuildBattleEndWnds.h"
#include "features/guild_war/GuildBattleManager.h"
#include "features/guild_war/GuildBattleWindows.h"
#include "features/guild_war/testing/WarRounds.h"
#include "features/login/loading/LoadingManager.h"
#include "features/mainui/UICenterManager.h"
#include "features/world_map/HeadManager.h"
#include "features/world_map/SceneHeads.h"
#include "features/world_map/testing/WorldEntry.h"
#include "protocol/camp.h"
#include "protocol/guild_war_battle.h"
#include "protocol/league_war_report.h"
#include "tools/peer/GuildWarAnswers.h"
#include "tools/peer/testing/ClientHarness.h"
#include "ui/grid/QVGridList.h"
#include "ui/windows/DialogManager.h"
#include "ui/windows/PopWindowManager.h"
#include "ui/windows/UIServices.h"
#include "world/camera/CameraManager.h"
#include "world/scene/SceneManager.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <map>
#include <vector>

namespace kt {
namespace guild_war_end_to_end_test {

using S = GuildBattleShowHandle;
// The shipped war map's point.
constexpr int32_t POINT = 1;

qz_net::g_war_p_data point(int32_t id, int64_t guild, const char* name) {
    return testing::warPoint(id, guild, name);
}

qz_net::g_war_battle_m side(int64_t role, uint8_t result, int64_t before, int64_t after, uint8_t straight) {
    return testing::warFighter(role, result, before, after, straight);
}

qz_net::g_war_b_overview fight(int32_t room, int32_t section, qz_net::g_war_battle_m a, qz_net::g_war_battle_m d) {
    qz_net::g_war_b_overview f;
    f.room = room;
    f.section = section;
    f.attack = std::move(a);
    f.defense = std::move(d);
    f.battle_time = 10;
    return f;
}

class GuildWarEndToEndTest : public testing::ClientHarness {
protected:
    void SetUp() override {
        ClientHarness::SetUp();
        useShippedContent();
        war = std::make_unique<peer::GuildWarAnswers>(*peer, &world);
        war->with([](peer::PeerGuildWarWorld& w) {
            w.points = {point(POINT, 77, "Wolves")};
            peer::PeerGuildWarRound round = testing::fightingRound(POINT);
            round.overview.list = {
                // Section 1: 11 beats 21 and stays; 12 beats 22.
                fight(1, 1, side(11, 1, 1000, 600, 1), side(21, 2, 900, 0, 0)),
                fight(2, 1, side(12, 1, 1000, 800, 1), side(22, 2, 500, 0, 0)),
                // Section 2: 11 fights again in room 1, against 23.
                fight(1, 2, side(11, 1, 600, 400, 2), side(23, 2, 1000, 0, 0)),
            };
            w.rounds[POINT] = round;
        });
        addSetUp([this] {
            Services<UIFactories>::get().messageBox = [this](engine::GameObject& go, std::shared_ptr<DialogVo> vo) {
                dialogs.push_back(vo);
                return go.AddComponent<BaseWnd>();
            };
        });
    }
    void TearDown() override {
        ClientHarness::TearDown();
        war.reset();
    }
    // The loaded scene's own objects: the scene template's and the map template's.
    static engine::GameObject* sceneObject(std::string_view path) {
        return Global::use<SceneManager>().root() ? Global::use<SceneManager>().root()->findChildExact(path) : nullptr;
    }
    static engine::GameObject* mapObject(std::string_view path) {
        engine::GameObject* map = Global::use<SceneManager>().prefabRoot();
        return map ? map->findChildExact(path) : nullptr;
    }
    bool play(const std::function<bool()>& pred) { return playBattle(pred); }
    peer::PeerGuildWarWorld peerWorld() {
        peer::PeerGuildWarWorld copy;
        war->with([&](peer::PeerGuildWarWorld& w) { copy = w; });
        return copy;
    }
    static bool inScene(int32_t id) {
        return Global::use<SceneManager>().SceneId() == id && !Global::use<SceneManager>().isLoading();
    }
    static size_t pointHeads() {
        size_t n = 0;
        for (const auto& h : Global::use<HeadManager>().getAllhead()) {
            n += dynamic_cast<GuildBattleHead*>(h.get()) ? 1 : 0;
        }
        return n;
    }

    std::unique_ptr<peer::GuildWarAnswers> war;
    std::vector<std::shared_ptr<DialogVo>> dialogs;
};

// A war map that does not load (no map row for it: the package ships one, so the test's table
// leaves it out) leaves the player in the city with its screen and the guild window back, and no
// war window or point heads.
TEST_F(GuildWarEndToEndTest, AWarMapThatDoesNotLoadGivesTheCityAndTheGuildWindowBack) {
    tables.feed(testing::shippedTableWithout("map_proto", {"11003"}));
    ASSERT_TRUE(bootToCity({}, testing::cityShown)) << trace();
    UICenterManager& center = Global::use<UICenterManager>();
    PopWindowManager& windows = Global::use<PopWindowManager>();
    const int32_t mode = center.mainMode();
    ASSERT_NE(mode, 0);
    windows.open(WndNameDefine::GUILD_WND_NAME, {});
    ASSERT_TRUE(runUntil([&] { return windows.getWndByname(WndNameDefine::GUILD_WND_NAME) != nullptr; })) << trace();

    // The guild window's war button.
    GuildHooks::get().send_guild_war_query_map_c2s();
    ASSERT_TRUE(runUntil([&] { return logText().find("guild war: scene 11003 did not load") != std::string::npos; }))
        << trace();
    ASSERT_TRUE(runUntil([&] {
        return !Global::use<LoadingManager>().isInSceneLoading() && center.getMainWnd() &&
               windows.getWndByname(WndNameDefine::GUILD_WND_NAME);
    })) << trace();
    frames(10);
    EXPECT_EQ(Global::use<SceneManager>().SceneId(), SceneDefine::SCENE_ID_MAINCITY);
    EXPECT_EQ(center.mainMode(), mode);
    EXPECT_FALSE(windows.isOpen(WndNameDefine::GUILDBATTLE_UI_WND_NAME));
    EXPECT_EQ(pointHeads(), 0u);
}

TEST_F(GuildWarEndToEndTest, TheWarMapIsEnteredAndARoundIsShownToItsResult) {
    ASSERT_TRUE(bootToCity({}, testing::cityShown)) << trace();
    GuildBattleManager& mgr = Global::use<GuildBattleManager>();

    // The guild window's war button.
    GuildHooks::get().send_guild_war_query_map_c2s();
    ASSERT_TRUE(play([&] { return inScene(GuildBattleManager::WAR_MAP_SCENE) && peerWorld().refreshes > 0; }))
        << trace();
    EXPECT_EQ(peerWorld().mapQueries, 1);
    ASSERT_NE(mgr.getMapPointVoByProtoId(POINT), nullptr);
    EXPECT_EQ(mgr.getMapPointVoByProtoId(POINT)->p_own_guildname, "Wolves");
    EXPECT_EQ(pointHeads(), 1u);
    ASSERT_NE(mapObject("GuildBattle_1"), nullptr);
    EXPECT_FALSE(mapObject("GuildBattle_1")->isBlank());
    mgr.setFocusToPointId(POINT, true);
    EXPECT_EQ(mgr.focusId(), POINT);

    // The server's notice of the ongoing round names the point and asks the player to go; going
    // checks the round, which brings the fights.
    war->pushOngoing(POINT);
    ASSERT_TRUE(play([&] { return mgr.lastProtoId() == POINT && !dialogs.empty(); })) << trace();
    EXPECT_EQ(dialogs[0]->info, "A battle is under way at this point. Watch it now?");
    ASSERT_TRUE(dialogs[0]->btnLeftFunc);
    dialogs[0]->btnLeftFunc(MessageResult{});
    ASSERT_TRUE(play([&] { return inScene(GuildBattleManager::SHOW_SCENE) && mgr.schedulerHandle() != 0; })) << trace();
    EXPECT_EQ(peerWorld().ongoingChecks, std::vector<int32_t>{POINT});
    EXPECT_EQ(mgr.groupBattleType(), 1);
    EXPECT_EQ(pointHeads(), 0u) << "the war map's heads went with it";

    S& show = mgr.showHandle();
    std::vector<std::string> streaks;
    // The manager's own handler still runs, so its way to the about-to-begin window stays covered.
    show.onWinFly = [&, managers = show.onWinFly](int32_t room, int32_t serise, engine::Vector3 at, bool isAttack,
                                                  int32_t max) {
        streaks.push_back(fmt::format("room {} x{} of {} {}", room, serise, max, isAttack ? "attack" : "defense"));
        if (managers) {
            managers(room, serise, at, isAttack, max);
        }
    };
    ASSERT_TRUE(play([&] { return show.p_showStatu == S::CACL1; })) << trace();
    ASSERT_EQ(show.m_curshowBattle.size(), 3u);
    GuildBattleRoom& room1 = *show.m_curshowBattle[0];
    ASSERT_TRUE(room1.p_attackteam && room1.p_defenseteam);
    EXPECT_TRUE(show.m_curshowBattle[2]->IsEmpty);
    GuildBattleTeam* winner = room1.p_attackteam.get();
    // The sides stand on the show scene's places of their room.
    EXPECT_EQ(winner->root(), sceneObject("TeamPoints1/Team1"));
    EXPECT_EQ(room1.p_defenseteam->root(), sceneObject("TeamPoints1/Team2"));
    EXPECT_EQ(winner->models().size(), 2u);
    ASSERT_NE(winner->head(), nullptr);
    EXPECT_FLOAT_EQ(winner->head()->getHpRate(), 0.8f) << "after the first hit: half way from 1.0 to 0.6";
    EXPECT_EQ(room1.p_defenseteam->fadedCount(), 1u) << "the hero who fell at the first hit";
    EXPECT_FALSE(winner->needMove());
    EXPECT_TRUE(streaks.empty()) << "streaks show at the second hit";

    // The second hit and the end of the fight: the loser fades whole and loses his head.
    ASSERT_TRUE(play([&] { return show.p_showStatu == S::CACL2; })) << trace();
    EXPECT_FLOAT_EQ(winner->head()->getHpRate(), 0.6f);
    EXPECT_EQ(room1.p_defenseteam->fadedCount(), 2u);
    EXPECT_EQ(room1.p_defenseteam->head(), nullptr);
    EXPECT_EQ(winner->fadedCount(), 0u);
    EXPECT_EQ(streaks, (std::vector<std::string>{"room 1 x1 of 3 attack", "room 2 x1 of 3 attack"}));

    // The second section: the winner keeps his room, his team and his share.
    ASSERT_TRUE(play([&] {
        return mgr.data().p_battleoverviewData.getCurrentSection() == 2 && show.p_showStatu >= S::FORWARD;
    })) << trace();
    EXPECT_EQ(room1.p_attackteam.get(), winner);
    EXPECT_FALSE(winner->needMove()) << "he does not walk in again";
    EXPECT_FLOAT_EQ(winner->info().p_startHpRate, 0.6f);
    EXPECT_EQ(room1.p_defenseteam->info().p_roleid, 23);
    EXPECT_TRUE(show.m_curshowBattle[1]->IsEmpty);

    // The last section played: the result window gets the round.
    auto& result = Global::use<GuildBattleManager>().m_resultwnd;
    ASSERT_TRUE(play([&] { return bool(result); })) << trace();
    EXPECT_EQ(mgr.schedulerHandle(), 0);
    EXPECT_EQ(result->data().p_winguildId, 77);

    // Leaving the show goes back to the war map, focused on the point.
    mgr.leaveGuildBattleInBattleScene(true);
    ASSERT_TRUE(play([&] { return inScene(GuildBattleManager::WAR_MAP_SCENE); })) << trace();
    EXPECT_EQ(mgr.focusId(), POINT);
    EXPECT_EQ(peerWorld().mapQueries, 1) << "the points were kept: only a refresh";
}

TEST_F(GuildWarEndToEndTest, FocusingAPointStopsTheGlideAndKeepsTheCameraOverTheMap) {
    ASSERT_TRUE(bootToCity({}, testing::cityShown)) << trace();
    GuildBattleManager& mgr = Global::use<GuildBattleManager>();
    mgr.send_guild_war_query_map_c2s();
    auto& ui = Global::use<GuildBattleManager>().m_uiwnd;
    ASSERT_TRUE(play([&] { return inScene(GuildBattleManager::WAR_MAP_SCENE) && ui && ui->p_touch; })) << trace();
    frame();
    GuildBattleTouch* touch = ui->p_touch.get();
    // The map's camera, as the scene brought it.
    engine::Camera* cam = Global::use<CameraManager>().GetWorldCamera();
    ASSERT_NE(cam, nullptr);
    ASSERT_EQ(touch->worldCamera(), cam);
    const float height = cam->transform()->position().y;
    // The map's corners keep the camera over x and z from -20 to 20. The point, moved far beyond
    // them, is focused while a glide is under way.
    ASSERT_NE(mapObject("GuildBattle_1"), nullptr);
    mapObject("GuildBattle_1")->transform()->setPosition({500, 0, 400});
    touch->onTouchBegin();
    ASSERT_TRUE(touch->isMoving());
    mgr.setFocusToPointId(POINT, false);
    EXPECT_FALSE(touch->isMoving()) << "the glide ends with the focus";
    const engine::Vector3 p = cam->transform()->position();
    EXPECT_FLOAT_EQ(p.x, 20.0f);
    EXPECT_FLOAT_EQ(p.z, 20.0f);
    EXPECT_FLOAT_EQ(p.y, height);
}

TEST_F(GuildWarEndToEndTest, APointsDetailsInTheShowSceneLeadBackToTheMapAndOpenThePointWindow) {
    ASSERT_TRUE(bootToCity({}, testing::cityShown)) << trace();
    GuildBattleManager& mgr = Global::use<GuildBattleManager>();
    mgr.send_guild_war_query_map_c2s();
    ASSERT_TRUE(play([&] { return inScene(GuildBattleManager::WAR_MAP_SCENE); })) << trace();
    mgr.send_guild_war_check_ongoing_battle_c2s(POINT);
    ASSERT_TRUE(play([&] { return inScene(GuildBattleManager::SHOW_SCENE) && mgr.schedulerHandle() != 0; })) << trace();

    mgr.send_guild_war_point_details_c2s(POINT);
    auto& info = Global::use<GuildBattleManager>().m_pointinfownd;
    ASSERT_TRUE(play([&] { return inScene(GuildBattleManager::WAR_MAP_SCENE) && info && info->hasData(); })) << trace();
    EXPECT_EQ(mgr.lastProtoId(), POINT);
    EXPECT_EQ(mgr.focusId(), POINT);
    EXPECT_EQ(mgr.schedulerHandle(), 0) << "the show stopped with its scene";
    EXPECT_TRUE(mgr.showHandle().m_curshowBattle.empty());
    EXPECT_EQ(info->data().p_protoid, POINT);
    EXPECT_EQ(info->data().p_state, 1) << "not applied for";
}

TEST_F(GuildWarEndToEndTest, TheWarsEndTakesThePlayerToTheShowSceneAndItsWindow) {
    war->with([](peer::PeerGuildWarWorld& w) {
        auto& round = w.rounds[POINT];
        round.stage = peer::PeerGuildWarRound::Stage::Ended;
        round.end.protoid = POINT;
        round.end.last_index = 3;
        round.end.final_win_guild.guildname = "Wolves";
        round.end.apply_begin_sec = 600;
    });
    ASSERT_TRUE(bootToCity({}, testing::cityShown)) << trace();
    GuildBattleManager& mgr = Global::use<GuildBattleManager>();
    mgr.send_guild_war_check_ongoing_battle_c2s(POINT);
    auto& end = Global::use<GuildBattleManager>().m_endwnd;
    ASSERT_TRUE(play([&] { return inScene(GuildBattleManager::SHOW_SCENE) && end; })) << trace();
    EXPECT_EQ(mgr.groupBattleType(), 1);
    EXPECT_EQ(end->data().final_win_guild.guildname, "Wolves");
    EXPECT_TRUE(end->counting()) << "600 seconds to the next applications";
    EXPECT_EQ(mgr.schedulerHandle(), 0) << "no show runs for the war's end";
}

TEST_F(GuildWarEndToEndTest, AFightsReplayNamesItsSidesAndLeadsBackToTheWarMap) {
    const auto input = testing::battleInput("battle_normal5v5.json");
    war->with([&](peer::PeerGuildWarWorld& w) { w.replays[9001] = testing::replayData(input); });
    ASSERT_TRUE(bootToCity({}, testing::cityShown)) << trace();
    GuildBattleManager& mgr = Global::use<GuildBattleManager>();
    mgr.send_guild_war_query_map_c2s();
    ASSERT_TRUE(play([&] { return inScene(GuildBattleManager::WAR_MAP_SCENE); })) << trace();
    const int32_t refreshes = peerWorld().refreshes;

    // The fight-details cell's watch button.
    mgr.send_guild_war_hint_c2s(9001, "Reds", "Blues");
    BattleManager& flow = *Global::get<BattleManager>();
    ASSERT_TRUE(play([&] { return flow.m_statu != BattleMgrStatu::NULL_STATU; })) << trace();
    EXPECT_EQ(flow.p_battleType, BattleType::GUILDBATTLE_SINGLE);
    EXPECT_EQ(peerWorld().hints, std::vector<int64_t>{9001});
    const auto names = BattleScreenHooks::get().duelNames(BattleType::GUILDBATTLE_SINGLE);
    EXPECT_EQ(names.first, "Reds");
    EXPECT_EQ(names.second, "Blues");

    OutPostManager& outposts = Global::use<OutPostManager>();
    ASSERT_TRUE(play([&] { return bool(outposts.m_resultWnd); })) << trace();
    outposts.m_resultWnd->onClickSure();
    ASSERT_TRUE(play([&] {
        return flow.m_statu == BattleMgrStatu::NULL_STATU && inScene(GuildBattleManager::WAR_MAP_SCENE) &&
               peerWorld().refreshes > refreshes;
    })) << trace();
}

TEST_F(GuildWarEndToEndTest, ALeagueWarCitysRoundIsShownAndLeavingItDoesNotGoToTheGuildWarMap) {
    war->with([](peer::PeerGuildWarWorld& w) { w.rounds[POINT].overview.type = 2; });
    ASSERT_TRUE(bootToCity({}, testing::cityShown)) << trace();
    GuildBattleManager& mgr = Global::use<GuildBattleManager>();
    mgr.send_guild_war_check_ongoing_battle_c2s(POINT);
    ASSERT_TRUE(play([&] { return inScene(GuildBattleManager::SHOW_SCENE) && mgr.schedulerHandle() != 0; })) << trace();
    EXPECT_EQ(mgr.groupBattleType(), 2);
    mgr.leaveGuildBattleInBattleScene(true);
    runUntil([] { return false; }, 300);
    EXPECT_EQ(mgr.schedulerHandle(), 0);
    EXPECT_NE(Global::use<SceneManager>().SceneId(), GuildBattleManager::WAR_MAP_SCENE);
    EXPECT_EQ(peerWorld().mapQueries, 0);
    EXPECT_EQ(peerWorld().refreshes, 0);
    // The league war's way back asks for the player's camp first.
    const auto ids = postedIds();
    EXPECT_NE(std::find(ids.begin(), ids.end(), qz_net::force_query_rank_c2s::MSG_ID), ids.end());
}

// A league-war city's round ends in the guild war's result window: its buttons ask the league war
// for the fight's duels and its replay, and its close asks for no following guild war, which a
// league-war city's round does not have.
TEST_F(GuildWarEndToEndTest, ALeagueWarCitysRoundResultAsksTheLeagueWarForItsFightsAndNoGuildWarAfter) {
    war->with([](peer::PeerGuildWarWorld& w) { w.rounds[POINT].overview.type = 2; });
    ASSERT_TRUE(bootToCity({}, testing::cityShown)) << trace();
    GuildBattleManager& mgr = Global::use<GuildBattleManager>();
    mgr.send_guild_war_check_ongoing_battle_c2s(POINT);
    auto& result = Global::use<GuildBattleManager>().m_resultwnd;
    ASSERT_TRUE(play([&] { return bool(result); })) << trace();
    EXPECT_EQ(result->data().p_type, 2);
    auto count = [this](uint32_t id) {
        const auto ids = postedIds();
        return std::count(ids.begin(), ids.end(), id);
    };
    tap(result->gameObject()->findChild("detailBtn"));
    tap(result->gameObject()->findChild("replayBtn"));
    ASSERT_TRUE(play([&] {
        return count(qz_net::league_war_battle_details_c2s::MSG_ID) == 1 &&
               count(qz_net::league_war_battle_overview_c2s::MSG_ID) == 1;
    })) << trace();
    EXPECT_EQ(count(qz_net::guild_war_battle_details_c2s::MSG_ID), 0);
    EXPECT_EQ(count(qz_net::guild_war_battle_overview_c2s::MSG_ID), 0);

    // Its close asks for no following guild war at the point: the only check is the test's own.
    ASSERT_TRUE(result);
    ASSERT_TRUE(tap(result->gameObject()->findChild("closeBtn"))) << trace();
    ASSERT_TRUE(play([&] { return !result; })) << trace();
    runUntil([] { return false; }, 300);
    EXPECT_EQ(count(qz_net::guild_war_check_ongoing_battle_c2s::MSG_ID), 1);
    EXPECT_EQ(peerWorld().ongoingChecks, std::vector<int32_t>{POINT});
}

TEST_F(GuildWarEndToEndTest, ApplyingJoiningAndBuyingStreaksReachTheServersWorldAndComeBack) {
    war->with([](peer::PeerGuildWarWorld& w) { w.teamIds[POINT] = 31; });
    ASSERT_TRUE(bootToCity({}, testing::cityShown)) << trace();
    GuildBattleManager& mgr = Global::use<GuildBattleManager>();
    mgr.send_guild_war_apply_c2s(POINT);
    ASSERT_TRUE(play([&] { return mgr.getPointIsApply(POINT); })) << trace();
    mgr.send_guild_war_join_team_c2s(31, 2);
    ASSERT_TRUE(play([&] { return mgr.getSelfTeamId() == 31; })) << trace();
    mgr.send_guild_war_straight_buy_c2s(POINT, 2);
    ASSERT_TRUE(play([&] { return mgr.getStraingtBoughtTimes(POINT) == 2; })) << trace();
    mgr.send_guild_war_straight_buy_c2s(POINT, 1);
    ASSERT_TRUE(play([&] { return mgr.getStraingtBoughtTimes(POINT) == 3; })) << trace();
    mgr.send_guild_war_cancel_apply_c2s(POINT);
    ASSERT_TRUE(play([&] { return !mgr.getPointIsApply(POINT); })) << trace();

    const auto w = peerWorld();
    EXPECT_TRUE(w.applied.empty());
    EXPECT_EQ(w.teamId, 31);
    ASSERT_EQ(w.teams.at(POINT).size(), 1u);
    EXPECT_EQ(w.teams.at(POINT)[0].team_index, 2);
    ASSERT_EQ(w.straights.size(), 1u) << "the second purchase updates the point's entry";
    EXPECT_EQ(w.straights[0].bought_times, 3);
    // Refusals come back as the family's error.
    mgr.send_guild_war_apply_c2s(999);
    const std::string refused = "That point cannot be found.";
    ASSERT_TRUE(play([&] { return !tipsShown().empty() && tipsShown().back() == refused; })) << trace();
}

TEST_F(GuildWarEndToEndTest, AMapWithoutPointsIsEnteredOnceAndNotAskedForAgain) {
    war->with([](peer::PeerGuildWarWorld& w) { w.points.clear(); });
    ASSERT_TRUE(bootToCity({}, testing::cityShown)) << trace();
    Global::use<GuildBattleManager>().send_guild_war_query_map_c2s();
    ASSERT_TRUE(play([&] { return inScene(GuildBattleManager::WAR_MAP_SCENE); })) << trace();
    runUntil([] { return false; }, 300);
    EXPECT_EQ(peerWorld().mapQueries, 1);
    EXPECT_EQ(peerWorld().refreshes, 0) << "a map without points has nothing to refresh";
    EXPECT_EQ(pointHeads(), 0u);
}

TEST_F(GuildWarEndToEndTest, ARefusedCheckShowsTheServersError) {
    ASSERT_TRUE(bootToCity({}, testing::cityShown)) << trace();
    Global::use<GuildBattleManager>().send_guild_war_check_ongoing_battle_c2s(999);
    ASSERT_TRUE(play([&] { return !tipsShown().empty(); })) << trace();
    EXPECT_EQ(tipsShown().back(), "No round is being fought now.");
    EXPECT_NE(Global::use<SceneManager>().SceneId(), GuildBattleManager::SHOW_SCENE);
}

// Before the round: the about-to-begin window lists both sides' members; each side's list folds
// away towards its edge and unfolds back to where the layout shows it.
TEST_F(GuildWarEndToEndTest, EachSidesMemberListFoldsAwayAndBackToItsPlace) {
    war->with([](peer::PeerGuildWarWorld& w) {
        auto& round = w.rounds[POINT];
        round.stage = peer::PeerGuildWarRound::Stage::AboutToBegin;
        round.begin.protoid = POINT;
        round.begin.next_index = 2;
        round.begin.attack_guild.guildid = 77;
        round.begin.attack_guild.guildname = "Wolves";
        round.begin.defense_guild.guildid = 88;
        round.begin.defense_guild.guildname = "Bears";
        for (int64_t id : {11, 12, 13}) {
            qz_net::g_war_t_member m;
            m.role.roleid = id;
            m.role.rolename = "R" + std::to_string(id);
            (id == 13 ? round.begin.defense : round.begin.attack).push_back(m);
        }
        round.begin.war_left_sec = 600;
    });
    ASSERT_TRUE(bootToCity({}, testing::cityShown)) << trace();
    GuildBattleManager& mgr = Global::use<GuildBattleManager>();
    mgr.send_guild_war_check_ongoing_battle_c2s(POINT);
    auto& begin = mgr.m_beginwnd;
    ASSERT_TRUE(play([&] {
        return inScene(GuildBattleManager::SHOW_SCENE) && begin && begin->rightGrid() &&
               begin->rightGrid()->GetCellById(GridDataId(int64_t{13}));
    })) << trace();
    engine::GameObject* root = begin->gameObject();
    // Where a node stands in the window, whatever its group's own place.
    auto inWindow = [root](engine::GameObject* go) {
        engine::Vector3 at{0, 0, 0};
        for (; go && go != root; go = go->transform()->parent() ? go->transform()->parent()->gameObject() : nullptr) {
            const engine::Vector3 p = go->transform()->localPosition();
            at = {at.x + p.x, at.y + p.y, at.z + p.z};
        }
        return at;
    };
    struct Side {
        const char* list;
        const char* unfold;
        float towards;
    } const sides[] = {{"leftlist", "leftshowBtn", -1.0f}, {"rightlist", "rightshowBtn", 1.0f}};
    for (const Side& side : sides) {
        engine::GameObject* group = root->findChildExact(side.list);
        engine::GameObject* rows = root->findChildExact(std::string(side.list) + "/contentview");
        engine::GameObject* unfold = root->findChildExact(side.unfold);
        ASSERT_TRUE(group && rows && unfold) << side.list;
        const engine::Vector3 home = inWindow(rows);
        ASSERT_TRUE(group->activeInHierarchy()) << side.list;

        tap(root->findChildExact(std::string(side.list) + "/putawayBtn"));
        frame();
        EXPECT_TRUE(group->activeSelf()) << side.list << ": hidden only once folded";
        ASSERT_TRUE(play([&] { return !group->activeSelf(); })) << side.list;
        const engine::Vector3 folded = inWindow(rows);
        EXPECT_FLOAT_EQ(folded.x, home.x + side.towards * 252.0f) << side.list;
        EXPECT_FLOAT_EQ(folded.y, home.y) << side.list;

        tap(unfold);
        EXPECT_TRUE(group->activeSelf()) << side.list << ": shown as it starts to unfold";
        frames(40);
        const engine::Vector3 back = inWindow(rows);
        EXPECT_FLOAT_EQ(back.x, home.x) << side.list;
        EXPECT_FLOAT_EQ(back.y, home.y) << side.list;
    }
    EXPECT_TRUE(begin->leftGrid()->GetCellById(GridDataId(int64_t{11})));
    EXPECT_TRUE(begin->leftGrid()->GetCellById(GridDataId(int64_t{12})));
    EXPECT_EQ(begin->attackNum(), 2);
    EXPECT_EQ(begin->defNum(), 1);
}

} // namespace guild_war_end_to_end_test
} // namespace kt
