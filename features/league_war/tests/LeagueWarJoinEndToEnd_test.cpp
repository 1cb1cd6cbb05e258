// Ways into the war map that wait, from the main city against the loopback peer on the shipped
// content: a player without a camp is shown the camp ranking first and, once he has joined a camp
// from it, enters the map at his camp's big city, with what the join that waited brought (a join
// he gave up for another brings nothing, whether the new one waits too or loads the map at once);
// a join that waits for the city list keeps its completion and its wish to open the city's
// details; and a replay watched from a battle's details leads back to the map at the report's
// city, with the city's report and the watched round shown again: at once, or, when the server
// refused the replay, at the next entry. A join on the map already arrives as one that loads it.
// Over the map's cities only one a league holds shows a flag.
#include "battle/flow/BattleManager.h"
#include "battle/flow/tests/BattleFlowTestSupport.h"
#include "defs/BuildingDefine.h"
#include "defs/WndNameDefine.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UISprite.h"
#include "features/camp/CampManager.h"
#include "features/camp/CampWindows.h"
#include "features/city/map/BuildingEntries.h"
#include "features/league_war/LeagueWarManager.h"
#include "features/league_war/map/LeagueWarCityWnd.h"
#include "features/league_war/reports/LeagueWarDetailResultWnd.h"
#include "features/login/loading/LoadingManager.h"
#include "features/mainui/MainUIWnd.h"
#include "features/mainui/UICenterManager.h"
#include "features/world_map/HeadManager.h"
#include "features/world_map/SceneHeads.h"
#include "features/world_map/testing/WorldEntry.h"
#include "protocol/camp.h"
#include "protocol/league_war_map.h"
#include "protocol/league_war_report.h"
#include "tools/peer/LeagueAnswers.h"
#include "tools/peer/LeagueWarAnswers.h"
#include "tools/peer/PeerDecode.h"
#include "tools/peer/testing/ClientHarness.h"
#include "ui/grid/QVGridList.h"
#include "ui/windows/PopWindowManager.h"
#include "world/scene/SceneManager.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace kt {
namespace league_war_join_end_to_end_test {

constexpr int32_t LANTERNS = 7001;
// The shipped war map's cities: a small and the big city of camp 1, and the king city.
constexpr int32_t SMALL_CITY = 1, BIG_CITY = 2, KING_CITY = 3;
constexpr int32_t REPORT_TIME = 1700000000;
constexpr int32_t REPORT_INDEX = 3;

class LeagueWarJoinEndToEndTest : public testing::ClientHarness {
protected:
    void SetUp() override {
        ClientHarness::SetUp();
        useShippedContent();
        leagues = std::make_unique<peer::LeagueAnswers>(*peer, &world);
        leagues->with([](peer::PeerLeagueWorld& w) {
            peer::PeerLeague l;
            l.info.leagueid = LANTERNS;
            l.info.leaguename = "Lanterns";
            l.info.flag = 10001;
            l.info.force = 1;
            w.leagues.push_back(l);
            w.leagueId = LANTERNS;
            w.position = 3;
            w.force.force = 1;
            w.force.force_position = 5;
        });
        war = std::make_unique<peer::LeagueWarAnswers>(*peer, &world, leagues.get());
        war->with([](peer::PeerLeagueWarWorld& w) {
            for (auto [id, type] : {std::pair{SMALL_CITY, 1}, std::pair{BIG_CITY, 2}, std::pair{KING_CITY, 3}}) {
                peer::PeerWarCity c;
                c.city = id;
                c.type = type;
                c.ownForce = id == KING_CITY ? 0 : 1;
                w.cities.push_back(c);
            }
        });
    }
    void TearDown() override {
        ClientHarness::TearDown();
        war.reset();
        leagues.reset();
    }
    static bool onTheWarMap() {
        return LeagueWarManager::getIsInLeagueWarScene() && !Global::use<SceneManager>().isLoading() &&
               !Global::use<LoadingManager>().isInSceneLoading();
    }
    // The league building's tap, as the main city passes it on.
    static bool tapLeagueBuilding() {
        CityMapBuilding camp;
        camp.type = static_cast<int32_t>(BuildingDefine::BuildingType::LEAGUE);
        return BuildingEntries::run(camp.type, camp);
    }
    // The log from its first error on (empty without one).
    static std::string firstError() {
        const std::string log = logText();
        const size_t error = log.find("[ERROR]");
        return error == std::string::npos ? std::string() : log.substr(error, 600);
    }
    size_t posted(uint32_t id) {
        const std::vector<uint32_t> ids = postedIds();
        return static_cast<size_t>(std::count(ids.begin(), ids.end(), id));
    }
    // The requests of one kind that reached the peer, decoded, in order.
    template <class M> std::vector<M> sent() {
        std::vector<M> out;
        for (const auto& rq : peer->requests()) {
            for (size_t i = 0; i < rq.ids.size() && i < rq.packets.size(); ++i) {
                M m;
                if (rq.ids[i] == M::MSG_ID && peer::decodeInto(m, rq.packets[i])) {
                    out.push_back(m);
                }
            }
        }
        return out;
    }
    peer::PeerLeagueWarWorld peerWar() {
        peer::PeerLeagueWarWorld copy;
        war->with([&](peer::PeerLeagueWarWorld& w) { copy = w; });
        return copy;
    }
    // A battle's duels, one a round for three rounds.
    static std::vector<qz_net::l_war_details> duels() {
        std::vector<qz_net::l_war_details> out;
        for (uint8_t round : {1, 2, 3}) {
            qz_net::l_war_details d;
            d.round = round;
            d.attack.rolename = "Ash" + std::to_string(round);
            d.defense.rolename = "Birch" + std::to_string(round);
            d.attack_result = 1;
            d.videoid = 4240 + round;
            out.push_back(d);
        }
        return out;
    }
    // From the main city into the war map, the duels of a battle of the small city's report, and
    // the replay of the third round's duel asked for from its watch button: until the replay plays,
    // or, when the server no longer has it, until it is asked for.
    void watchTheThirdRound(bool served = true) {
        const BattleInput input = testing::battleInput("battle_normal5v5.json");
        war->with([&](peer::PeerLeagueWarWorld& w) {
            w.details = duels();
            w.replay = testing::replayData(input);
        });
        LeagueWarManager& mgr = Global::use<LeagueWarManager>();
        ASSERT_TRUE(tapLeagueBuilding());
        ASSERT_TRUE(runUntil(onTheWarMap, 10000)) << trace();
        EXPECT_EQ(mgr.focusedCity(), BIG_CITY);
        mgr.packet().send_league_war_battle_details_c2s(SMALL_CITY, REPORT_TIME, REPORT_INDEX);
        ASSERT_TRUE(runUntil([&] { return mgr.m_detailresultwnd && mgr.m_detailresultwnd->getIsReady(); })) << trace();
        EXPECT_EQ(mgr.m_detailresultwnd->jumpedTo(), 0);
        EXPECT_EQ(logText().find("is not a"), std::string::npos) << "opened without a round to show, as it is";
        QVGridList* duels = mgr.m_detailresultwnd->grid();
        QVBaseCell* third = nullptr;
        ASSERT_TRUE(runUntil([&] { return (third = duels->GetCellById(GridDataId(int64_t{3}))) != nullptr; }))
            << trace();
        if (!served) {
            war->with([](peer::PeerLeagueWarWorld& w) { w.details.clear(); });
        }
        tap(third->gameObject()->findChild("watchBtn"));
        EXPECT_EQ(mgr.hintAttacker(), "Ash3");
        ASSERT_TRUE(mgr.lastCheckData());
        EXPECT_EQ(mgr.lastCheckData()->p_cityId, SMALL_CITY);
        EXPECT_EQ(mgr.lastCheckData()->p_round, 3);
        if (!served) {
            ASSERT_TRUE(runUntil([&] { return !peerWar().hints.empty(); })) << trace();
            return;
        }
        BattleManager& flow = *Global::get<BattleManager>();
        ASSERT_TRUE(playBattle([&] { return flow.m_statu != BattleMgrStatu::NULL_STATU; })) << trace();
        EXPECT_EQ(flow.p_battleType, BattleType::LEAGUE_WAR);
        EXPECT_TRUE(mgr.getAllLeagueWarCitys().empty()) << "the map's cities went with the map";
    }
    // Since the peer's records were last cleared: the map was asked for and entered at the
    // report's city, and only then were the city's report and the battle's duels asked for, once
    // each; they show the city's report tab and the duels at the round watched, which is then
    // forgotten.
    void expectTheReportShownAgain() {
        LeagueWarManager& mgr = Global::use<LeagueWarManager>();
        ASSERT_TRUE(runUntil(
            [&] {
                return Global::use<BattleManager>().m_statu == BattleMgrStatu::NULL_STATU && onTheWarMap() &&
                       mgr.m_detailresultwnd && mgr.m_detailresultwnd->getIsReady() && mgr.m_leaguewarcitywnd &&
                       mgr.m_leaguewarcitywnd->getIsReady();
            },
            20000))
            << trace();
        EXPECT_EQ(mgr.focusedCity(), SMALL_CITY);
        EXPECT_EQ(mgr.getAllLeagueWarCitys().size(), 3u);
        const std::vector<uint32_t> ids = postedIds();
        auto at = [&](uint32_t id) { return std::find(ids.begin(), ids.end(), id) - ids.begin(); };
        EXPECT_EQ(posted(qz_net::league_war_query_map_c2s::MSG_ID), 1u);
        EXPECT_LT(at(qz_net::league_war_query_map_c2s::MSG_ID), at(qz_net::league_war_query_report_c2s::MSG_ID));
        EXPECT_LT(at(qz_net::league_war_query_report_c2s::MSG_ID), at(qz_net::league_war_battle_details_c2s::MSG_ID));
        const auto reports = sent<qz_net::league_war_query_report_c2s>();
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_EQ(reports[0].city, SMALL_CITY);
        const auto battles = sent<qz_net::league_war_battle_details_c2s>();
        ASSERT_EQ(battles.size(), 1u);
        EXPECT_EQ(battles[0].city, SMALL_CITY);
        EXPECT_EQ(battles[0].timestamp, REPORT_TIME);
        EXPECT_EQ(battles[0].index, REPORT_INDEX);
        EXPECT_EQ(mgr.m_leaguewarcitywnd->getCityId(), SMALL_CITY);
        EXPECT_EQ(mgr.m_leaguewarcitywnd->currentTab(),
                  static_cast<int32_t>(LeagueDefine::LeagueWarCityWndTab::LeagueLastReport));
        EXPECT_EQ(mgr.m_detailresultwnd->jumpedTo(), 3);
        EXPECT_FALSE(mgr.lastCheckData());
        EXPECT_EQ(sent<qz_net::league_war_city_details_c2s>().size(), 0u);
    }

    // The player belongs to no camp, three camps are ranked by their medals, and the city shows.
    void inTheCityWithoutACamp() {
        leagues->with([](peer::PeerLeagueWorld& w) { w.force = {}; });
        war->with([](peer::PeerLeagueWarWorld& w) {
            for (uint8_t force : {1, 2, 3}) {
                qz_net::force_rank r;
                r.force = force;
                r.medal = 100 * force;
                w.campRanking.push_back(r);
                w.campInfos.push_back(qz_net::force_info(force, 0));
            }
        });
        ASSERT_TRUE(bootToCity({}, testing::cityShown)) << trace();
    }
    bool rankingShown() {
        CampManager& camp = Global::use<CampManager>();
        QVGridList* ranking =
            camp.m_joinwnd && camp.m_joinwnd->listPanel() ? camp.m_joinwnd->listPanel()->grid() : nullptr;
        return ranking && ranking->GetCellById(GridDataId(int64_t{3}));
    }
    // A completion that notes each of its runs: whose, and whether the map was loaded by then.
    std::function<void()> completion(std::string who) {
        return [this, who] {
            const bool loaded = LeagueWarManager::getIsInLeagueWarScene() && !Global::use<SceneManager>().isLoading();
            completions.push_back(who + (loaded ? " on the map" : " elsewhere"));
        };
    }
    // A player without a camp asks for the war map at the small city, with the "abandoned"
    // completion and the city's details; the camp ranking opens and he closes it by its close
    // button. The join waits on until another join takes its place.
    void closeTheRankingOfAJoinWaitingForACamp() {
        ASSERT_NO_FATAL_FAILURE(inTheCityWithoutACamp());
        CampManager& camp = Global::use<CampManager>();
        Global::use<LeagueWarManager>().JoinCampScene(SMALL_CITY, completion("abandoned"), true);
        ASSERT_TRUE(runUntil([this] { return rankingShown(); })) << trace();
        // Its close button closes on release.
        engine::GameObject* close = camp.m_joinwnd->gameObject()->findChild("node/toppanel/btnClose");
        ASSERT_TRUE(close);
        ASSERT_TRUE(tap(close));
        ASSERT_TRUE(runUntil([&] { return !camp.m_joinwnd; })) << trace();
    }

    std::vector<std::string> completions;
    std::unique_ptr<peer::LeagueAnswers> leagues;
    std::unique_ptr<peer::LeagueWarAnswers> war;
};

TEST_F(LeagueWarJoinEndToEndTest, WithoutACampTheRankingComesFirstAndTheJoinedCampsBigCityAfter) {
    ASSERT_NO_FATAL_FAILURE(inTheCityWithoutACamp());
    CampManager& camp = Global::use<CampManager>();
    LeagueWarManager& mgr = Global::use<LeagueWarManager>();
    ASSERT_FALSE(camp.getIsHaveForce());

    // The building asks for the ranking, which opens the join window on it; the map waits.
    ASSERT_TRUE(tapLeagueBuilding());
    QVGridList* ranking = nullptr;
    ASSERT_TRUE(runUntil([&] {
        ranking = camp.m_joinwnd && camp.m_joinwnd->listPanel() ? camp.m_joinwnd->listPanel()->grid() : nullptr;
        return ranking && ranking->GetCellById(GridDataId(int64_t{3}));
    })) << trace();
    EXPECT_EQ(peerWar().campRankingsAsked, 1);
    EXPECT_EQ(posted(qz_net::league_war_query_map_c2s::MSG_ID), 0u);
    EXPECT_FALSE(LeagueWarManager::getIsInLeagueWarScene());

    // The ranking's join button shows the first camp; its action joins it.
    tap(camp.m_joinwnd->listPanel()->gameObject()->findChild("actionBtn"));
    ASSERT_TRUE(runUntil([&] { return camp.m_campinfownd && camp.m_campinfownd->currentForce() == 1; })) << trace();
    tap(camp.m_campinfownd->gameObject()->findChild("node/actionnode/actionBtn"));

    // Joined, the camp's windows close and the map is asked for and entered at the camp's big city.
    ASSERT_TRUE(runUntil(onTheWarMap, 10000)) << trace();
    EXPECT_EQ(peerWar().campJoins, std::vector<int32_t>{1});
    EXPECT_EQ(camp.getMySelfForce(), 1);
    EXPECT_FALSE(camp.m_joinwnd);
    EXPECT_FALSE(camp.m_campinfownd);
    EXPECT_EQ(posted(qz_net::league_war_query_map_c2s::MSG_ID), 1u);
    EXPECT_EQ(mgr.getAllLeagueWarCitys().size(), 3u);
    EXPECT_EQ(mgr.focusedCity(), BIG_CITY);
    EXPECT_EQ(mgr.lastCityId(), -1);
    EXPECT_EQ(Global::use<UICenterManager>().mainMode(), 6);
    EXPECT_TRUE(Global::use<LoadingManager>().getLoading().empty()) << "no overlay is left up";
    EXPECT_EQ(posted(qz_net::league_war_city_details_c2s::MSG_ID), 0u) << "no city's details were asked for";
    // The camp's window found every camp setting it shows, and no city's head looked up a flag.
    EXPECT_EQ(firstError(), "");
}

// A player without a camp asks for the war map at a city, with a completion and its details; the
// camp ranking opens and he closes it. Asked again with another completion, that join takes the
// waiting one's place; he joins a camp from the ranking, and the new join goes on through the wait
// for the city list: its completion runs once, on the loaded map at the camp's big city, the
// abandoned one never, and no city's details are asked for.
TEST_F(LeagueWarJoinEndToEndTest, AJoinWaitingForACampGoesOnOnceOneIsJoinedAndAnAbandonedOneLeavesNothing) {
    ASSERT_NO_FATAL_FAILURE(closeTheRankingOfAJoinWaitingForACamp());
    CampManager& camp = Global::use<CampManager>();
    LeagueWarManager& mgr = Global::use<LeagueWarManager>();

    mgr.JoinCampScene(-1, completion("joined"), false);
    ASSERT_TRUE(runUntil([this] { return rankingShown(); })) << trace();
    tap(camp.m_joinwnd->listPanel()->gameObject()->findChild("actionBtn"));
    ASSERT_TRUE(runUntil([&] { return camp.m_campinfownd && camp.m_campinfownd->currentForce() == 1; })) << trace();
    tap(camp.m_campinfownd->gameObject()->findChild("node/actionnode/actionBtn"));
    ASSERT_TRUE(runUntil([&] { return onTheWarMap() && !completions.empty(); }, 10000)) << trace();
    frames(20);

    EXPECT_EQ(completions, std::vector<std::string>{"joined on the map"});
    EXPECT_EQ(camp.getMySelfForce(), 1);
    EXPECT_EQ(mgr.focusedCity(), BIG_CITY);
    EXPECT_EQ(posted(qz_net::league_war_query_map_c2s::MSG_ID), 1u);
    EXPECT_EQ(posted(qz_net::league_war_city_details_c2s::MSG_ID), 0u) << "the abandoned join's wish went with it";
    EXPECT_EQ(firstError(), "");
}

// A join that loads the map at once, with no wait, after one he gave up waiting for a camp: the
// server puts the player in a camp while the client holds the map's cities (as a load of the map
// that the scene manager refused leaves them), and a join with no completion and no wish of its
// own takes him to a city of the map without asking the server for anything. Nothing of the
// abandoned join rides on it: its completion never runs and no city's details are asked for.
TEST_F(LeagueWarJoinEndToEndTest, AJoinThatLoadsAtOnceAfterAnAbandonedWaitBringsNothingOfIt) {
    announcePushConnection();
    ASSERT_NO_FATAL_FAILURE(closeTheRankingOfAJoinWaitingForACamp());
    ASSERT_TRUE(runUntil([this] { return peer->hasTcpClient(); })) << "no push connection";
    CampManager& camp = Global::use<CampManager>();
    LeagueWarManager& mgr = Global::use<LeagueWarManager>();
    leagues->with([](peer::PeerLeagueWorld& w) { w.force.force = 1; });
    qz_net::force_update_s2c inACamp;
    inACamp.force = 1;
    ASSERT_TRUE(peer->push(inACamp));
    ASSERT_TRUE(runUntil([&] { return camp.getMySelfForce() == 1; })) << trace();
    qz_net::league_war_map_s2c map;
    for (const peer::PeerWarCity& c : peerWar().cities) {
        qz_net::l_war_city city;
        city.city = c.city;
        map.citys.push_back(city);
    }
    mgr.data().initWarCitys(map);
    ASSERT_TRUE(completions.empty());
    peer->clearRecords();

    mgr.JoinCampScene(KING_CITY, nullptr, false);
    ASSERT_TRUE(runUntil(onTheWarMap, 10000)) << trace();
    frames(20);
    EXPECT_EQ(mgr.focusedCity(), KING_CITY);
    EXPECT_EQ(completions, std::vector<std::string>{}) << "the abandoned join's completion went with it";
    EXPECT_EQ(posted(qz_net::league_war_city_details_c2s::MSG_ID), 0u) << "the abandoned join's wish went with it";
    EXPECT_EQ(posted(qz_net::league_war_query_map_c2s::MSG_ID), 0u) << "the map loaded at once";
    EXPECT_EQ(posted(qz_net::force_query_rank_c2s::MSG_ID), 0u);
    EXPECT_EQ(mgr.lastCityId(), -1);
    EXPECT_EQ(firstError(), "");
}

// A join from the main city that opens a city's details and brings its own completion waits for
// the city list; the list's answer enters the map at that city, asks for its details (which open
// its window) and runs the completion once, after the load.
TEST_F(LeagueWarJoinEndToEndTest, AJoinThatWaitsForTheCityListKeepsItsCompletionAndOpensTheCity) {
    ASSERT_TRUE(bootToCity({}, testing::cityShown)) << trace();
    LeagueWarManager& mgr = Global::use<LeagueWarManager>();
    ASSERT_TRUE(mgr.getAllLeagueWarCitys().empty());
    // Each run of the completion: whether the map was loaded by then.
    std::vector<bool> completions;
    mgr.JoinCampScene(
        SMALL_CITY,
        [&] {
            completions.push_back(LeagueWarManager::getIsInLeagueWarScene() &&
                                  !Global::use<SceneManager>().isLoading());
        },
        true);
    EXPECT_FALSE(LeagueWarManager::getIsInLeagueWarScene()) << "the map waits for its cities";
    EXPECT_TRUE(completions.empty());

    ASSERT_TRUE(runUntil(
        [&] { return onTheWarMap() && mgr.m_leaguewarcitywnd && mgr.m_leaguewarcitywnd->getIsReady(); }, 10000))
        << trace();
    EXPECT_EQ(completions, std::vector<bool>{true}) << "once, on the loaded map";
    EXPECT_EQ(mgr.focusedCity(), SMALL_CITY);
    EXPECT_EQ(mgr.m_leaguewarcitywnd->getCityId(), SMALL_CITY);
    const auto details = sent<qz_net::league_war_city_details_c2s>();
    ASSERT_EQ(details.size(), 1u);
    EXPECT_EQ(details[0].city, SMALL_CITY);
    EXPECT_EQ(posted(qz_net::league_war_query_map_c2s::MSG_ID), 1u);

    // A later entry from the map itself brings nothing saved with it.
    frames(20);
    mgr.JoinCampScene(BIG_CITY, nullptr, false);
    frames(20);
    EXPECT_EQ(mgr.focusedCity(), BIG_CITY);
    EXPECT_EQ(completions.size(), 1u);
    EXPECT_EQ(sent<qz_net::league_war_city_details_c2s>().size(), 1u);
}

// On the map already, a join arrives at its city as a join that loads the map does: the city is
// focused (the camp's big city for none), its details are asked for only when the join opens a
// city the map holds, no city is left waiting, and the completion runs at once.
TEST_F(LeagueWarJoinEndToEndTest, AJoinOnTheShownMapArrivesAsOneThatLoadsIt) {
    ASSERT_TRUE(bootToCity({}, testing::cityShown)) << trace();
    LeagueWarManager& mgr = Global::use<LeagueWarManager>();
    ASSERT_TRUE(tapLeagueBuilding());
    ASSERT_TRUE(runUntil(onTheWarMap, 10000)) << trace();
    frames(20);
    struct Case {
        int32_t city;
        bool open;
        int32_t focused;
        bool details;
    };
    const Case cases[] = {
        {SMALL_CITY, true, SMALL_CITY, true}, {SMALL_CITY, false, SMALL_CITY, false}, {-1, true, BIG_CITY, false},
        {KING_CITY, true, KING_CITY, true},   {-1, false, BIG_CITY, false},
    };
    for (const Case& c : cases) {
        const size_t asked = sent<qz_net::league_war_city_details_c2s>().size();
        int completions = 0;
        mgr.JoinCampScene(
            c.city, [&] { ++completions; }, c.open);
        EXPECT_EQ(completions, 1) << c.city;
        EXPECT_EQ(mgr.focusedCity(), c.focused) << c.city;
        EXPECT_EQ(mgr.lastCityId(), -1) << c.city;
        if (c.details) {
            ASSERT_TRUE(runUntil([&] { return sent<qz_net::league_war_city_details_c2s>().size() == asked + 1; }))
                << c.city << trace();
            EXPECT_EQ(sent<qz_net::league_war_city_details_c2s>().back().city, c.city);
        } else {
            frames(20);
            EXPECT_EQ(sent<qz_net::league_war_city_details_c2s>().size(), asked) << c.city;
        }
        frames(20);
    }
    EXPECT_EQ(posted(qz_net::league_war_query_map_c2s::MSG_ID), 1u) << "the map was entered once";
}

// From the war map, a battle's details in a city's report; a duel's replay watched from them and
// left again: the map, whose cities went with it, is asked for again and entered at the report's
// city, and only then are the city's report and the battle's details asked for, which show the
// city's report tab and the battle's duels at the round watched.
TEST_F(LeagueWarJoinEndToEndTest, LeavingAWatchedReplayReturnsToTheReportsCityAndItsRound) {
    ASSERT_TRUE(bootToCity({}, testing::cityShown)) << trace();
    ASSERT_NO_FATAL_FAILURE(watchTheThirdRound());
    // The battle's result, left by its confirmation.
    engine::GameObject* sure = nullptr;
    ASSERT_TRUE(playBattle([&] {
        BaseWnd* result = Global::use<PopWindowManager>().getWndByname(WndNameDefine::FIELD_RESULT_WND);
        sure = result ? result->gameObject()->findChildExact("bottom/sureBtn") : nullptr;
        return sure && sure->activeInHierarchy();
    })) << trace();
    peer->clearRecords();
    tap(sure);
    ASSERT_NO_FATAL_FAILURE(expectTheReportShownAgain());
}

// A duel whose replay the server no longer has is refused, and the player goes back to the main
// city: the duel stays the one watched, so the next entry of the war map, from the league
// building, leads back to its city, its report and its round.
TEST_F(LeagueWarJoinEndToEndTest, ARefusedReplaysDuelIsShownAgainAtTheNextEntry) {
    ASSERT_TRUE(bootToCity({}, testing::cityShown)) << trace();
    ASSERT_NO_FATAL_FAILURE(watchTheThirdRound(false));
    ASSERT_TRUE(runUntil([&] { return tipSeen("That gathering no longer exists."); })) << trace();
    EXPECT_EQ(Global::use<BattleManager>().m_statu, BattleMgrStatu::NULL_STATU);
    EXPECT_TRUE(onTheWarMap());

    // The report lies over the map's buttons: the player closes it, then goes home.
    Global::use<PopWindowManager>().hide(WndNameDefine::LEAGUEWAR_DETAILRESULT_WND, {});
    tap(Global::use<UICenterManager>().getMainWnd()->button(HudNode::LeftCamp, "backTownBtn"));
    ASSERT_TRUE(runUntil([&] { return inMainCity() && settled(); }, 20000)) << trace();
    ASSERT_TRUE(Global::use<LeagueWarManager>().lastCheckData());
    war->with([&](peer::PeerLeagueWarWorld& w) { w.details = duels(); });

    peer->clearRecords();
    ASSERT_TRUE(tapLeagueBuilding());
    ASSERT_NO_FATAL_FAILURE(expectTheReportShownAgain());
}

// On the shipped map the small city is held by the player's league and the others by none: the
// held city's head shows the league's flag, its background in the camp's colour, and a city no
// league holds shows no flag and looks none up, so entering the map logs no error.
TEST_F(LeagueWarJoinEndToEndTest, OnlyACityALeagueHoldsShowsAFlagAndTheMapLogsNoError) {
    war->with([](peer::PeerLeagueWarWorld& w) {
        for (peer::PeerWarCity& c : w.cities) {
            if (c.city == SMALL_CITY) {
                c.ownLeagueId = LANTERNS;
                c.ownLeagueName = "Lanterns";
                c.ownLeagueFlag = 10001;
                c.ownLeagueForce = 1;
            }
        }
    });
    ASSERT_TRUE(bootToCity({}, testing::cityShown)) << trace();
    ASSERT_TRUE(tapLeagueBuilding());
    std::vector<LeagueWarCityHead*> heads;
    ASSERT_TRUE(runUntil(
        [&] {
            heads.clear();
            for (const auto& head : Global::use<HeadManager>().getAllhead()) {
                if (auto* city = dynamic_cast<LeagueWarCityHead*>(head.get()); city && city->m_head) {
                    heads.push_back(city);
                }
            }
            return onTheWarMap() && heads.size() == 3;
        },
        10000))
        << trace();
    for (LeagueWarCityHead* head : heads) {
        SCOPED_TRACE(head->getCityId());
        engine::GameObject* flag = head->m_head->findChildExact("footdown/flagnode");
        ASSERT_TRUE(flag);
        EXPECT_EQ(flag->activeSelf(), head->getCityId() == SMALL_CITY);
    }
    auto* held = *std::find_if(heads.begin(), heads.end(), [](auto* h) { return h->getCityId() == SMALL_CITY; });
    auto sprite = [&](std::string_view path) {
        engine::GameObject* go = held->m_head->findChildExact(path);
        return go ? go->GetComponent<engine::ui::UISprite>() : nullptr;
    };
    auto* bg = sprite("footdown/flagnode/LeagueFlagCell/flagbgsp");
    auto* icon = sprite("footdown/flagnode/LeagueFlagCell/flagsp");
    ASSERT_TRUE(bg && icon);
    EXPECT_EQ(bg->spriteName(), "flag_bottom_1");
    EXPECT_EQ(bg->color(), (engine::Color{200.0f / 255.0f, 40.0f / 255.0f, 40.0f / 255.0f, 1.0f})) << "camp 1's colour";
    EXPECT_EQ(icon->spriteName(), "flag_top_1");
    EXPECT_EQ(firstError(), "");
}

} // namespace league_war_join_end_to_end_test
} // namespace kt
