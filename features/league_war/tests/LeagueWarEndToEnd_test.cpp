// From the main city against the loopback peer: a league leader opens a city of the war map and
// signs the league up for it by gathering there (the peer pushes the applied city, the gathering
// id and the city's new state before its success), sees the gathering in the city's sign-up tab,
// calls the camp, then opens the gathering window from the main screen, whose board tab shows the
// camp's letter board, posts on it and sees the post come back. A camp member of another league
// takes a slot of a gathering at a small city and is refused one at a big city. A leader's own
// gathering opens in detail, buys a win streak with gold and starts the battle early. A duel of a
// battle's details replays the battle the client fought live, to the same digest. A camp chief
// invites a league to help at the king city and withdraws it again. A member claims a camp quest's
// reward from the quest window. The king city's button enters the king scene as it ships, whose
// window shows the throne's holder standing at the scene's place for him, opens the throne's
// history and, closed, leads back to the war map; while there the chief invites a league to help.
// The king gives a member of the league a mainland position and is refused a second one where no
// place is left. A league's help invitation leads to the inviting league's gathering; leaving the
// league on the war map closes its windows; the battle-start notice leads to the city's report.
#include "battle/flow/BattleManager.h"
#include "battle/flow/tests/BattleFlowTestSupport.h"
#include "battle/flow/ui/BattleScreenView.h"
#include "defs/BuildingDefine.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "features/camp/CampManager.h"
#include "features/camp/CampPositionWnds.h"
#include "features/city/map/BuildingEntries.h"
#include "features/items/ItemManager.h"
#include "features/league/LeagueManager.h"
#include "features/league/LeagueManagerPanels.h"
#include "features/league/LeagueManagerWnd.h"
#include "features/league_war/CampTouch.h"
#include "features/league_war/LeagueWarManager.h"
#include "features/league_war/king/LeagueWarKingUIWnd.h"
#include "features/league_war/king/MainLandManager.h"
#include "features/league_war/map/LeagueWarCheckTeamWnd.h"
#include "features/league_war/map/LeagueWarCityWnd.h"
#include "features/league_war/map/LeagueWarGatherWnd.h"
#include "features/league_war/map/LeagueWarInviteWnd.h"
#include "features/league_war/reports/LeagueWarDetailResultWnd.h"
#include "features/league_war/tasks/LeagueWarTaskManager.h"
#include "features/login/loading/LoadingManager.h"
#include "features/mainui/MainUIServices.h"
#include "features/mainui/UICenterManager.h"
#include "features/player/MessageBox.h"
#include "features/world_map/HeadManager.h"
#include "features/world_map/SceneHeads.h"
#include "features/world_map/testing/WorldEntry.h"
#include "net/NetMsgDispatch.h"
#include "protocol/league_state.h"
#include "tools/peer/BattleAnswers.h"
#include "tools/peer/ItemAnswers.h"
#include "tools/peer/LeagueAnswers.h"
#include "tools/peer/LeagueHelpInviteAnswers.h"
#include "tools/peer/LeagueWarAnswers.h"
#include "tools/peer/PeerDecode.h"
#include "tools/peer/testing/ClientHarness.h"
#include "tools/peer/testing/ShownDialog.h"
#include "ui/grid/QVGridList.h"
#include "ui/windows/DialogManager.h"
#include "world/camera/CameraManager.h"
#include "world/camera/GroundFocus.h"
#include "world/model/BaseModel.h"
#include "world/scene/SceneManager.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <optional>

namespace kt {
namespace league_war_end_to_end_test {

// Both leagues are put into the peer's world by SetUp. A test makes one of them the player's own
// through memberOf and lets the other act as the foreign one. The id 7003 used further down
// belongs to neither, so it is known only as a candidate for help.
constexpr int32_t LANTERNS = 7001;
constexpr int32_t MARSH = 7002;
// A lord of the shipped tables and the model he is shown with.
constexpr int32_t SHIPPED_LORD = 1;
// Holds only under useShippedContent. The throne test sends SHIPPED_LORD as the holder's
// godProtoid and expects this model id on the figure, so the pair has to be changed together when
// the shipped tables change.
constexpr int32_t SHIPPED_LORD_MODEL = 3;

// Fixture that joins a booted client to a loopback peer whose answers are split by subject:
// leagues, war, bag and help invitations. A test shapes the peer's worlds through with(), boots
// with enterCity, drives the client by taps or sends, waits with runUntil, and then checks both
// sides: what the client shows and what the peer recorded.
class LeagueWarEndToEndTest : public testing::ClientHarness {
protected:
    // The base set-up has to run first, because assets, tables, peer and world are used right
    // after it. The league answers are built before makeWar, which hands their pointer to the war
    // answers.
    void SetUp() override {
        ClientHarness::SetUp();
        // The tests reach buttons and labels by child paths such as "bottom/gathernode/gatherBtn",
        // so these windows need their content layouts. A test that opens a further window adds
        // that window's layout itself before booting.
        assets->useContentLayouts("LeagueWar", {"LeagueWarCityWnd", "LeagueWarGatherWnd", "LeagueMessagePanel",
                                                "LeagueWarCheckSingleTeamWnd", "LeagueWarBuyTimesWnd",
                                                "LeagueSelfBuyNode", "LeagueTeamMemberCell"});
        // These two cells lie outside the LeagueWar folder, so each is mapped by its full path
        // instead of through useContentLayouts.
        assets->fixtures["Prefabs/UI/League/LeagueFlagCell.prefab"] =
            kt::testing::contentPath("Prefabs/UI/League/LeagueFlagCell.prefab");
        assets->fixtures["Prefabs/UI/Role/BaseRoleCell.prefab"] =
            kt::testing::contentPath("Prefabs/UI/Role/BaseRoleCell.prefab");
        // City 101 is of type 1, the small kind, and 102 of type 2, the big kind; both have
        // own_force 1, the player's camp as set below. Item 5001 is the one the gathering item
        // tests charge. Camp position 5 has an empty authority list, while 3 holds 4 and 5.
        tables.feed(R"({
          "league_city_proto": {"101": {"namekey": "LEAGUE_CITY_1", "own_force": 1, "type": 1},
                                "102": {"namekey": "LEAGUE_CITY_2", "own_force": 1, "type": 2}},
          "league_city_type_proto": {"1": {"explain": "TYPE_SMALL", "gathertime": 600, "maxlimit": 10,
                                           "conquer_rewards": [[5001, 2]], "daily_rewards": [120]},
                                     "2": {"explain": "TYPE_BIG", "gathertime": 900, "maxlimit": 20}},
          "league_war_common_proto": {"3": {"values": [5001]}, "14": {"values": [20]}, "18": {"values": [100]},
                                      "23": {"values": [3]}},
          "force_common_proto": {"8": {"values": [25]}},
          "force_pos_proto": {"1": {"name_key": "FORCE_POS_1", "authority": [1, 2, 3, 4, 5], "order": 1},
                              "3": {"name_key": "FORCE_POS_3", "authority": [4, 5], "order": 3},
                              "5": {"name_key": "FORCE_POS_5", "authority": [], "order": 5}}
        })");
        // The league answers also serve the war: makeWar passes them on as a raw pointer, so they
        // have to outlive every LeagueWarAnswers built here.
        leagues = std::make_unique<peer::LeagueAnswers>(*peer, &world);
        leagues->with([](peer::PeerLeagueWorld& w) {
            // The player belongs to camp 1 at camp position 3. This is a separate rank from the
            // position in the league that memberOf sets; tests that need a camp chief raise
            // force_position to 1 themselves.
            w.force.force = 1;
            w.force.force_position = 3;
            // Both leagues get force 1, so they are of the player's camp. That lets a Marsh member
            // join a Lanterns gathering, and a Lanterns leader invite Marsh or be invited by it.
            for (auto [id, name] : {std::pair{LANTERNS, "Lanterns"}, std::pair{MARSH, "Marsh"}}) {
                peer::PeerLeague l;
                l.info.leagueid = id;
                l.info.leaguename = name;
                l.info.flag = 10001;
                l.info.force = 1;
                w.leagues.push_back(l);
            }
        });
        // The default war has no bag. A test that needs one calls makeWar again with it.
        makeWar(nullptr);
    }
    // Builds the war answers afresh with the default cities and board. Everything set earlier
    // through war->with is lost, so a test calls this first and only then changes the war's world,
    // as the gathering item test does with gatherItem.
    void makeWar(peer::ItemAnswers* bag) {
        // The old answers are destroyed before the new ones are built. Assigning the new pointer
        // alone would construct the second set while the first was still attached to the same
        // peer.
        war.reset();
        war = std::make_unique<peer::LeagueWarAnswers>(*peer, &world, leagues.get(), bag);
        war->with([](peer::PeerLeagueWarWorld& w) {
            peer::PeerWarCity small;
            small.city = 101;
            small.type = 1;
            small.ownForce = 1;
            peer::PeerWarCity big;
            big.city = 102;
            big.type = 2;
            big.ownForce = 1;
            // The order matters to tests that read by index: cities[0] is the small city 101,
            // whose state is checked after a refused gathering. The king city is appended by its
            // own test.
            w.cities = {small, big};
            // One post already stands on the board, so the board test starts at one entry and can
            // tell a new post from an old one. Its id is 1 and nextBoardId is 2, which keeps the
            // next post's id distinct.
            qz_net::force_board old;
            old.id = 1;
            old.role.roleid = 900;
            old.role.rolename = "Scout";
            old.content = "hold the bridge";
            old.timestamp = 1000;
            old.force_position = 5;
            old.mainland_position = 13;
            w.boards = {old};
            w.nextBoardId = 2;
        });
    }
    // The client is taken down first, while the answers still exist. Then the answers go before
    // what they were built on: help was given *leagues, and war was given the pointers of leagues
    // and bag, so both go ahead of those two.
    void TearDown() override {
        ClientHarness::TearDown();
        help.reset();
        war.reset();
        leagues.reset();
        bag.reset();
    }
    // Sets the player's league and position in the peer's world only; the client learns of it when
    // it boots, so call this before enterCity. Position 1 is the leader the gathering and inviting
    // tests need, while 3 and 5 stand for members.
    void memberOf(int32_t league, int32_t position) {
        leagues->with([&](peer::PeerLeagueWorld& w) {
            w.leagueId = league;
            w.position = position;
        });
    }
    // Boots the client until the main city is shown and returns whether it got there, so that a
    // test can stop with the trace when it did not. The peer's world should be complete by then,
    // since state told at log-in is taken from it.
    bool enterCity() { return bootToCity({}, testing::cityShown); }
    static std::string labelText(engine::GameObject* go, std::string_view path) {
        engine::GameObject* child = go ? go->findChild(path) : nullptr;
        auto* lb = child ? child->GetComponent<engine::ui::UILabel>() : nullptr;
        return lb ? lb->text() : std::string("<none>");
    }

    // Members are destroyed in reverse order of declaration, which would take bag before war
    // although war may hold its pointer. TearDown therefore resets them by hand, and a new set of
    // answers needs its place there too.
    std::unique_ptr<peer::LeagueAnswers> leagues;
    std::unique_ptr<peer::LeagueWarAnswers> war;
    std::unique_ptr<peer::ItemAnswers> bag;
    std::unique_ptr<peer::LeagueHelpInviteAnswers> help;
};

// The city passes a tap on the league building to the war, which takes the player to the camp's map.
TEST_F(LeagueWarEndToEndTest, ATapOnTheLeagueBuildingEntersTheWarMap) {
    // Position 5 is enough: entering the war map asks for membership of a league, not for its
    // lead.
    memberOf(LANTERNS, 5);
    ASSERT_TRUE(enterCity()) << trace();
    CityMapBuilding camp;
    // Only the type is filled in. It serves both as the key under which the city's entry is looked
    // up and as the building handed to that entry.
    camp.type = static_cast<int32_t>(BuildingDefine::BuildingType::LEAGUE);
    ASSERT_TRUE(BuildingEntries::run(camp.type, camp));
    // The tap only starts the way to the map; the scene id changes some frames later. Scene
    // changes get the longer limit of 5000 in this and the other tests.
    ASSERT_TRUE(
        runUntil([&] { return Global::use<SceneManager>().SceneId() == LeagueWarManager::LEAGUE_WAR_SCENE_ID; }, 5000))
        << trace();
    EXPECT_TRUE(Global::use<LeagueWarManager>().getIsInLeagueWarScene());
}

// A war map without a city is entered as it is: asked for once, shown once, the overlay down.
TEST_F(LeagueWarEndToEndTest, AWarMapWithoutCitiesIsEnteredWithoutAskingForItAgain) {
    memberOf(LANTERNS, 5);
    // Removes the cities makeWar put there. This has to happen before the boot and the entry, so
    // that the first map answer the client gets is already an empty one.
    war->with([](peer::PeerLeagueWarWorld& w) { w.cities.clear(); });
    ASSERT_TRUE(enterCity()) << trace();
    CityMapBuilding camp;
    camp.type = static_cast<int32_t>(BuildingDefine::BuildingType::LEAGUE);
    ASSERT_TRUE(BuildingEntries::run(camp.type, camp));
    // The scene id alone is not enough here, because the point of the test is that loading ends.
    // The wait covers the id, the scene manager's own loading and the loading overlay's state.
    ASSERT_TRUE(runUntil(
        [&] {
            return Global::use<SceneManager>().SceneId() == LeagueWarManager::LEAGUE_WAR_SCENE_ID &&
                   !Global::use<SceneManager>().isLoading() && !Global::use<LoadingManager>().isInSceneLoading();
        },
        5000))
        << trace();
    // Runs on for a while after the map has settled. A client that took the empty list for a
    // missing answer would ask again in these frames, and the count below would then be above one.
    frames(30);
    const std::vector<uint32_t> posted = postedIds();
    // Exactly one map query over the whole run, counted from the ids of every posted message,
    // shows that the empty answer was accepted as an answer.
    EXPECT_EQ(std::count(posted.begin(), posted.end(), qz_net::league_war_query_map_c2s::MSG_ID), 1);
    EXPECT_TRUE(Global::use<LoadingManager>().getLoading().empty()) << "no overlay is left up";
    EXPECT_TRUE(Global::use<LeagueWarManager>().data().p_warcityDatas.empty());
    // The empty map is also reported in the log. The wording is part of the check, so a change of
    // the message has to be made here as well.
    EXPECT_NE(logText().find("league war: the map has no cities; it is entered without heads"), std::string::npos);
}

// Focusing a city of the shipped war map brings its "BottomPos" to the middle of the view, the
// camera sliding level and staying within the map's bounds.
TEST_F(LeagueWarEndToEndTest, AFocusedCitysBottomComesToTheMiddleOfTheViewAtTheCamerasHeight) {
    useShippedContent();
    // The shipped map's three cities, the middle one the camp's big city.
    tables.feed(R"({"league_city_proto": {"1": {"namekey": "CITY_1", "own_force": 1, "type": 1},
                                          "2": {"namekey": "CITY_2", "own_force": 1, "type": 2},
                                          "3": {"namekey": "CITY_3", "own_force": 1, "type": 1}}})");
    // The ids 1, 2 and 3 are not free to choose: the test finds the cities as the scene objects
    // "LeagueWarCity_1" to "LeagueWarCity_3", and the heads are matched by the same ids.
    war->with([](peer::PeerLeagueWarWorld& w) {
        w.cities.clear();
        for (int32_t id : {1, 2, 3}) {
            peer::PeerWarCity c;
            c.city = id;
            c.type = id == 2 ? 2 : 1;
            c.ownForce = 1;
            w.cities.push_back(c);
        }
    });
    memberOf(LANTERNS, 5);
    ASSERT_TRUE(enterCity()) << trace();
    LeagueWarManager& mgr = Global::use<LeagueWarManager>();
    // Goes to the map directly, without the league building, since the way in is covered by the
    // tap test above and only the camera matters here.
    mgr.JoinCampScene(-1, nullptr, false);
    // The touch handler is part of the condition because the cast after the wait relies on it, and
    // the camera bounds are read from it.
    ASSERT_TRUE(runUntil(
        [&] {
            return mgr.getIsInLeagueWarScene() && !Global::use<SceneManager>().isLoading() &&
                   dynamic_cast<CampTouch*>(Global::use<UICenterManager>().getCampTouch());
        },
        5000))
        << trace();
    auto* touch = dynamic_cast<CampTouch*>(Global::use<UICenterManager>().getCampTouch());
    engine::Camera* cam = Global::use<CameraManager>().GetWorldCamera();
    // The test measures the world camera, so the handler that does the focusing must be moving
    // that same camera; otherwise the positions below would prove nothing.
    ASSERT_TRUE(cam && touch->worldCamera() == cam);
    engine::GameObject* ground = Global::use<SceneManager>().root();
    ASSERT_TRUE(ground);
    // Taken once, before the first focus. Each case compares against this value, so a small drop
    // that adds up over several moves would be noticed too.
    const float height = cam->transform()->position().y;
    // Collects the ids of all city heads that carry the focus mark, skipping heads of other kinds
    // by the cast. Comparing the result with a list of one id shows both that the new city is
    // marked and that the former one no longer is.
    auto marked = [] {
        std::vector<int32_t> ids;
        for (const auto& head : Global::use<HeadManager>().getAllhead()) {
            if (auto* city = dynamic_cast<LeagueWarCityHead*>(head.get()); city && city->isFocus()) {
                ids.push_back(city->getCityId());
            }
        }
        return ids;
    };
    // The rectangle lies on the ground: its x and width run along the world's x axis, its y and
    // height along the world's z axis. The clamped case below depends on this reading.
    const engine::Rect bounds = touch->restrictRect();
    // The cities are visited as 1, 3, 2, 3, so the focus changes in every step. The moved case
    // stands last because the city is not put back afterwards.
    struct Case {
        int32_t city;
        std::optional<engine::Vector3> movedTo; // the city moved far beyond the map's corners
    } cases[] = {{1, {}}, {3, {}}, {2, {}}, {3, engine::Vector3{500, 0, 400}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.city);
        // Looked up anew for each case under the scene's prefab root, by exact name. Its child
        // "BottomPos" is the point that is to be centred, so both are required before going on.
        engine::GameObject* go =
            Global::use<SceneManager>().prefabRoot()->findChildExact("LeagueWarCity_" + std::to_string(c.city));
        ASSERT_TRUE(go && go->findChildExact("BottomPos"));
        if (c.movedTo) {
            go->transform()->setPosition(*c.movedTo);
        }
        // Read after the possible move, since the child travels with its city.
        const engine::Vector3 aim = go->findChildExact("BottomPos")->transform()->position();
        // No frame runs between this call and the checks, so with these arguments the camera has
        // to be at its goal when the call returns.
        mgr.setFocusToPointId(c.city, true);
        EXPECT_EQ(mgr.focusedCity(), c.city);
        EXPECT_EQ(marked(), std::vector<int32_t>{c.city}) << "the mark moves to the focused city";
        const engine::Vector3 p = cam->transform()->position();
        EXPECT_FLOAT_EQ(p.y, height) << "the camera keeps its height";
        // With the city at x 500 and z 400 the wanted camera position lies outside the bounds on
        // both axes, so the camera must stop at the far corner: x plus width, and y plus height.
        // The city is then not in the middle of the view, which is why the centring check is
        // skipped.
        if (c.movedTo) {
            EXPECT_FLOAT_EQ(p.x, bounds.x + bounds.width) << "the camera stays within the map";
            EXPECT_FLOAT_EQ(p.z, bounds.y + bounds.height);
            continue;
        }
        // The city's bottom, not its origin, lies at the middle of the view.
        const engine::Vector3 centre = Module::rayOnGround(p, cam->forward(), ground->transform()->position());
        // Only x and z are compared, because the point comes from cutting the view ray with the
        // ground's height, which need not be the height of BottomPos. The small tolerance allows
        // for rounding in that calculation.
        EXPECT_NEAR(centre.x, aim.x, 1e-3f);
        EXPECT_NEAR(centre.z, aim.z, 1e-3f);
    }
}

TEST_F(LeagueWarEndToEndTest, ALeaderSignsTheLeagueUpForACityCallsTheCampAndPostsOnTheBoard) {
    // League position 1 is needed for gathering; the camp position stays at the fixture's 3, which
    // is the one the board check further down speaks of.
    memberOf(LANTERNS, 1);
    ASSERT_TRUE(enterCity()) << trace();
    LeagueWarManager& mgr = Global::use<LeagueWarManager>();

    // The city's details open its window on the information tab, free to gather.
    mgr.send_league_war_city_details_c2s(101);
    // The window exists before its information panel does, and the panel before it is ready. All
    // three are awaited because the code below taps children of the panel.
    ASSERT_TRUE(runUntil([&] {
        return mgr.m_leaguewarcitywnd && mgr.m_leaguewarcitywnd->infoPanel() &&
               mgr.m_leaguewarcitywnd->infoPanel()->getIsReady();
    })) << trace();
    LeagueWarCityWnd& city = *mgr.m_leaguewarcitywnd;
    engine::GameObject* info = city.infoPanel()->gameObject();
    // The gather button's node is shown only while the city is free for the league. It is checked
    // before the tap and again after the sign-up, when it has given way to the mark for a
    // gathering already held.
    ASSERT_TRUE(info->findChild("bottom/gathernode")->activeSelf());
    tap(info->findChild("bottom/gathernode/gatherBtn"));

    // The state comes before the success: the applied city, the gathering and the city's state.
    ASSERT_TRUE(runUntil([&] { return tipSeen("Gathering started"); })) << trace();
    // No waiting is needed from here on: since the pushes precede the success, everything must
    // already be in place when the tip appears. Waiting here would hide a wrong order.
    EXPECT_TRUE(mgr.data().getSelfForceIsGather(101));
    EXPECT_TRUE(mgr.getIsHaveGather());
    EXPECT_EQ(mgr.data().p_gathercity, 101);
    // State 3 is that of a city with a gathering. The refusal test further down finds the same
    // city still at 2.
    EXPECT_EQ(city.infoPanel()->data()->p_state, 3);
    EXPECT_TRUE(info->findChild("left/hadgathersp")->activeSelf());
    EXPECT_FALSE(info->findChild("bottom/gathernode")->activeSelf());
    // The id is given out by the peer, so it is read from there and then compared with the
    // client's. A failed ASSERT inside the lambda leaves only the lambda; the id would then stay 0
    // and the checks after it would fail in turn.
    int32_t gatherId = 0;
    war->with([&](peer::PeerLeagueWarWorld& w) {
        ASSERT_EQ(w.gatherings.size(), 1u);
        gatherId = w.gatherings[0].gatherId;
        EXPECT_EQ(w.gatherings[0].leagueId, LANTERNS);
        EXPECT_EQ(w.gathers, std::vector<int32_t>{101});
    });
    EXPECT_EQ(mgr.data().p_gatherid, gatherId);

    // The gathering's team window opened over the city: the player closes it.
    Global::use<PopWindowManager>().hide(WndNameDefine::LEAGUEWAR_CHECKSINGLETEAM_WND, {});
    // The sign-up tab lists the league's gathering, to be joined.
    tap(city.gameObject()->findChild("node/lefttag/btn2"));
    ASSERT_TRUE(runUntil([&] { return city.currentTab() == 1; })) << trace();
    LeagueWarCitySignUpPanel* signUp = city.signUpPanel();
    ASSERT_TRUE(signUp && signUp->grid());
    // The tab turns before its list has been answered and drawn. The cell is awaited by its id,
    // which the grid keys as a 64-bit value, hence the widening.
    ASSERT_TRUE(runUntil([&] { return signUp->grid()->GetCellById(GridDataId(int64_t{gatherId})) != nullptr; }));
    auto* row = dynamic_cast<LeagueWarCitySignUpCell*>(signUp->grid()->GetCellById(GridDataId(int64_t{gatherId})));
    ASSERT_TRUE(row && row->data());
    // The gathering was started by the player's own league, so its row has to offer joining even
    // though the player is already the one who began it.
    EXPECT_TRUE(row->data()->getIsCanJoin());

    // Back on the information tab the leader calls the camp, once within thirty seconds.
    tap(city.gameObject()->findChild("node/lefttag/btn1"));
    ASSERT_TRUE(runUntil([&] { return city.currentTab() == 0; })) << trace();
    // The call button opens a small choice of whom to call, and the camp's button in it sends the
    // call. Sending closes the choice, so each call takes both taps.
    tap(info->findChild("bottom/callBtn"));
    tap(info->findChild("bottom/callnode/forceBtn"));
    // The sent call closed the choice; the player opens it again for a second call.
    tap(info->findChild("bottom/callBtn"));
    tap(info->findChild("bottom/callnode/forceBtn"));
    ASSERT_TRUE(runUntil([&] { return tipSeen("Call sent"); })) << trace();
    // Two calls were tapped but the peer has seen one, so the second was held back by the client.
    // The recorded call_type 2 is what the camp's button sends, and the id ties the call to the
    // gathering just started.
    war->with([&](peer::PeerLeagueWarWorld& w) {
        ASSERT_EQ(w.calls.size(), 1u);
        EXPECT_EQ(w.calls[0].call_type, 2);
        EXPECT_EQ(w.calls[0].gatherid, gatherId);
    });
    Global::use<PopWindowManager>().hide(WndNameDefine::LEAGUEWAR_CITY_WND, {});

    // The main screen's camp battle button opens the gathering window, whose board tab waits for
    // the camp's board.
    ASSERT_TRUE(MainUIHooks::get().send_league_war_query_self_gather_list_c2s);
    MainUIHooks::get().send_league_war_query_self_gather_list_c2s();
    // The window opens first and the board panel becomes ready later, once the board has been
    // answered; reading the posts sooner would find no panel.
    ASSERT_TRUE(runUntil([&] {
        return mgr.m_gatherwnd && mgr.m_gatherwnd->boardPanel() && mgr.m_gatherwnd->boardPanel()->getIsReady();
    })) << trace();
    LeagueWarGatherWnd& gather = *mgr.m_gatherwnd;
    LeagueWarMessagePanel& board = *gather.boardPanel();
    // The single entry is the post seeded by makeWar. It fixes the starting count for the two
    // posts that follow.
    ASSERT_EQ(board.datas().size(), 1u);
    EXPECT_EQ(board.datas()[0]->p_content, "hold the bridge");
    ASSERT_TRUE(board.bottom()->activeSelf()) << "camp position 3 may leave messages";
    board.input()->setValue("Gather at the small city");
    tap(board.bottom()->findChild("SendButton"));
    // The field is emptied by the sending itself, not by the answer, so this is checked without
    // waiting.
    EXPECT_EQ(board.input()->value(), "");
    // The post appears only after its round trip through the peer, and it is added at the end: the
    // old post keeps index 0 and the new ones take 1 and 2.
    ASSERT_TRUE(runUntil([&] { return board.datas().size() == 2u; })) << trace();
    EXPECT_EQ(board.datas()[1]->p_content, "Gather at the small city");
    // A post in Arabic letters goes as typed: shaping is for display only.
    const std::string arabic = "\u062A\u062C\u0645\u0639\u0648\u0627 \u0639\u0646\u062F \u0627\u0644\u062C\u0633\u0631";
    // Sent through the same field and button as the first post, so that any reshaping for display
    // on the way from the input to the message would change the text the peer stores.
    board.input()->setValue(arabic);
    tap(board.bottom()->findChild("SendButton"));
    ASSERT_TRUE(runUntil([&] { return board.datas().size() == 3u; })) << trace();
    EXPECT_EQ(board.datas()[2]->p_content, arabic);
    // The peer's record is the proof of what went over the wire: two posts in the order typed, and
    // a board of three with the seeded one.
    war->with([&](peer::PeerLeagueWarWorld& w) {
        EXPECT_EQ(w.posts, (std::vector<std::string>{"Gather at the small city", arabic}));
        EXPECT_EQ(w.boards.size(), 3u);
    });

    // The gathering tab lists the player's own gathering first.
    tap(gather.gameObject()->findChild("node/toppanel/lefttag/btn2"));
    ASSERT_TRUE(runUntil([&] { return gather.currentTab() == 1; })) << trace();
    // The grid's data is a pointer that may still be null while the tab has nothing to show, so it
    // is checked before its size is read.
    ASSERT_TRUE(gather.gatherPanel() && gather.gatherPanel()->grid()->getDatas());
    EXPECT_EQ(gather.gatherPanel()->grid()->getDatas()->size(), 1u);
    EXPECT_TRUE(gather.gatherTip()->activeSelf());
}

TEST_F(LeagueWarEndToEndTest, ACampMemberTakesASlotAtASmallCityButNotAtABigOne) {
    // The player is in Marsh while both gatherings belong to Lanterns. They share camp 1, so what
    // decides between joining and refusal is the kind of city.
    memberOf(MARSH, 3);
    war->with([](peer::PeerLeagueWarWorld& w) {
        // The big city comes first, so gatherings[0] is 8102 at city 102 and gatherings[1] is 8101
        // at city 101. The last check reads index 1 and depends on this order.
        for (int32_t city : {102, 101}) {
            peer::PeerGathering g;
            g.gatherId = 8000 + city;
            g.city = city;
            g.leagueId = LANTERNS;
            g.leagueName = "Lanterns";
            g.force = 1;
            w.gatherings.push_back(g);
        }
    });
    ASSERT_TRUE(enterCity()) << trace();
    LeagueWarManager& mgr = Global::use<LeagueWarManager>();
    mgr.packet().send_league_war_join_gather_c2s(8102, 2);
    // A refused join leaves nothing in the client's state to wait for. The wait therefore ends
    // when the peer has recorded the attempt and no request is in flight, so that the refusal has
    // arrived before the state is checked.
    ASSERT_TRUE(runUntil([&] {
        int joins = 0;
        war->with([&](peer::PeerLeagueWarWorld& w) { joins = static_cast<int>(w.joins.size()); });
        return joins == 1 && !Global::get<HttpClientManager>()->inFlight();
    })) << trace();
    EXPECT_FALSE(mgr.getIsHaveGather());

    // The same slot at the small city. Because the first attempt left no gathering behind, this
    // one starts from a clean state and its success is due to the city alone.
    mgr.packet().send_league_war_join_gather_c2s(8101, 2);
    ASSERT_TRUE(runUntil([&] { return tipSeen("You joined the gathering."); })) << trace();
    EXPECT_EQ(mgr.data().p_gatherid, 8101);
    EXPECT_EQ(mgr.data().p_gathercity, 101);
    war->with([&](peer::PeerLeagueWarWorld& w) {
        EXPECT_EQ(w.gatherId, 8101);
        // The seeded gatherings had no members, so the one member is the player who just joined.
        EXPECT_EQ(w.gatherings[1].members.size(), 1u);
    });
}

TEST_F(LeagueWarEndToEndTest, TheGatheringSpendsOneGatheringItemFromTheBag) {
    memberOf(LANTERNS, 1);
    // The client needs a definition of item 5001 to count it in the bag; the fixture's tables name
    // the id only as a value.
    tables.feed(R"({"item_proto": {"5001": {"name": "WAR_HORN", "type": 3, "maxpile": 99, "icon": "horn"}}})");
    // The bag has to exist before makeWar, which receives its pointer, and gatherItem is set after
    // makeWar, which would otherwise wipe it.
    bag = std::make_unique<peer::ItemAnswers>(*peer);
    const int64_t horn = bag->addItem(5001, 2, 200);
    makeWar(bag.get());
    war->with([](peer::PeerLeagueWarWorld& w) { w.gatherItem = 5001; });
    ASSERT_TRUE(enterCity()) << trace();
    // The bag's opening content is handed straight to the client's message dispatch. The count of
    // 2 is then checked first, so that the later 1 can only come from the gathering.
    QZNetLib::NetMsgDispatch::Instance()->DispatchEvnet(*bag->initMessage());
    ASSERT_EQ(Global::use<ItemManager>().getItemNumByProto(5001), 2);
    LeagueWarManager& mgr = Global::use<LeagueWarManager>();
    mgr.send_league_war_gather_c2s(101);
    ASSERT_TRUE(runUntil([&] { return tipSeen("Gathering started"); })) << trace();
    // Both sides are compared: the peer's own record went from 2 to 1, and the client's count
    // followed.
    EXPECT_EQ(bag->item(horn)->rec.count, 1);
    EXPECT_EQ(Global::use<ItemManager>().getItemNumByProto(5001), 1) << "the bag's push reaches the client";
}

TEST_F(LeagueWarEndToEndTest, WithoutTheGatheringItemTheGatheringIsRefusedAndTheShopIsOffered) {
    memberOf(LANTERNS, 1);
    // The war demands an item while there is no bag behind it, as the fixture built it with
    // nullptr, so the peer has to refuse.
    war->with([](peer::PeerLeagueWarWorld& w) { w.gatherItem = 5001; });
    ASSERT_TRUE(enterCity()) << trace();
    LeagueWarManager& mgr = Global::use<LeagueWarManager>();
    mgr.send_league_war_gather_c2s(101);
    // Finds the refusal's dialog by its text and gives null for any other dialog or none. It is
    // called anew at each use instead of keeping the pointer, since the shown dialog may change
    // between frames.
    auto shown = [&] {
        auto* box = dynamic_cast<MessageBox*>(Global::use<DialogManager>().commonDialog());
        return box && box->data() &&
                       box->data()->info == "You need a Rally Banner to gather. Buy one in the league shop?"
                   ? box
                   : nullptr;
    };
    ASSERT_TRUE(runUntil([&] { return shown() != nullptr; })) << trace();
    EXPECT_FALSE(mgr.getIsHaveGather());
    // The refusal must leave no trace at the peer: no gathering was recorded, and city 101 is
    // still in state 2 instead of the 3 a gathering brings.
    war->with([](peer::PeerLeagueWarWorld& w) {
        EXPECT_TRUE(w.gatherings.empty());
        EXPECT_EQ(w.cities[0].state, 2);
    });
    // Its button opens the camp window on its shops, the normal shop marked.
    watchOpens("CampJoinWnd");
    ASSERT_TRUE(shown()->data()->btnLeftFunc);
    // Runs the left button's function directly in place of a tap; the window it opens is caught by
    // the watch set before it.
    shown()->data()->btnLeftFunc({});
    ASSERT_TRUE(runUntil([&] { return !opensOf("CampJoinWnd").empty(); })) << trace();
    // The arguments are the window's tab and the shop on it. any_cast demands the exact type, so
    // passing an enum or another integer type here would throw even when the number is right.
    const Args& args = opensOf("CampJoinWnd")[0];
    ASSERT_EQ(args.size(), 2u);
    EXPECT_EQ(std::any_cast<int>(args[0]), 0);
    EXPECT_EQ(std::any_cast<int>(args[1]), 4);
}

TEST_F(LeagueWarEndToEndTest, TheOwnGatheringBuysAWinStreakAndStartsEarly) {
    memberOf(LANTERNS, 1);
    ASSERT_TRUE(enterCity()) << trace();
    LeagueWarManager& mgr = Global::use<LeagueWarManager>();
    mgr.send_league_war_gather_c2s(101);
    // The team window opens by itself after the player's own gathering begins; the test does not
    // ask for it.
    ASSERT_TRUE(runUntil([&] { return mgr.m_checkteamwnd && mgr.m_checkteamwnd->getIsReady(); })) << trace();
    LeagueWarCheckTeamWnd& team = *mgr.m_checkteamwnd;
    ASSERT_TRUE(team.data()->p_isself);
    ASSERT_TRUE(team.buyNode() && team.buyNode()->getIsReady());
    EXPECT_EQ(team.ownSlot(), 1) << "the starter holds the first slot";
    engine::GameObject* node = team.buyNode()->gameObject();
    // Three win streaks are held out of at most twenty. This is the starting point for the
    // purchase: after one more the same label reads "(4/20)".
    EXPECT_EQ(node->findChild("straightsnode/straightsmaxLb")->GetComponent<engine::ui::UILabel>()->text(), "(3/20)");

    // One unit of the win streak for its gold; the new counter comes back to the node.
    tap(node->findChild("straightsnode/straightsaddBtn"));
    ASSERT_TRUE(runUntil([&] { return mgr.m_buytimeswnd && mgr.m_buytimeswnd->getIsReady(); })) << trace();
    engine::GameObject* buy = mgr.m_buytimeswnd->gameObject();
    // The add button is pressed twice on purpose, to show that the second press is held back by
    // what the player can pay.
    tap(buy->findChild("firstnode/buttonnode/addonebtn"));
    tap(buy->findChild("firstnode/buttonnode/addonebtn"));
    EXPECT_EQ(mgr.m_buytimeswnd->firstCount(), 1) << "the player's gold pays for one";
    tap(buy->findChild("bottom/buyBtn"));
    // Waits for the tip and for the window to be gone. After that mgr.m_buytimeswnd is empty, so
    // buy must not be used any more; node belongs to the team window and stays valid.
    ASSERT_TRUE(runUntil([&] { return tipSeen("Win streaks bought") && !mgr.m_buytimeswnd; })) << trace();
    EXPECT_EQ(node->findChild("straightsnode/straightsmaxLb")->GetComponent<engine::ui::UILabel>()->text(), "(4/20)");
    war->with([](peer::PeerLeagueWarWorld& w) {
        ASSERT_EQ(w.straightBuys.size(), 1u);
        EXPECT_EQ(w.straightBuys[0].straights, 1) << "the units added, not the new total";
        EXPECT_EQ(w.straights, 4);
    });

    // The early start, confirmed, starts the battle: the window goes and the battle's dialog shows.
    ASSERT_TRUE(team.gameObject()->findChild("bottom/selfbottom/startBtn")->activeInHierarchy());
    tap(team.gameObject()->findChild("bottom/selfbottom/startBtn"));
    auto* box = dynamic_cast<MessageBox*>(Global::use<DialogManager>().commonDialog());
    // The dialog is shown some frames after the tap, so box is assigned inside the condition and
    // is the found dialog once the wait succeeds.
    ASSERT_TRUE(runUntil(
        [&] { return (box = dynamic_cast<MessageBox*>(Global::use<DialogManager>().commonDialog())) != nullptr; }));
    ASSERT_TRUE(box->data() && box->data()->btnLeftFunc);
    EXPECT_EQ(box->data()->info, "Start the battle now, without waiting for more members?");
    // The function is copied out first, because the dialog and its data are not to be touched once
    // the window has been hidden.
    auto confirm = box->data()->btnLeftFunc;
    Global::use<PopWindowManager>().hide("common_dialog", {}); // as its button does before the call
    // Lets the old dialog go before the confirmation is sent. The start notice uses the same
    // common dialog, and the two could otherwise overlap.
    runUntil([&] { return Global::use<DialogManager>().commonDialog() == nullptr; });
    confirm({});
    // The notice is told from the confirmation by its text. Its arrival together with the closed
    // team window marks the end of the early start.
    ASSERT_TRUE(runUntil([&] {
        auto* b = dynamic_cast<MessageBox*>(Global::use<DialogManager>().commonDialog());
        return !mgr.m_checkteamwnd && b && b->data() && b->data()->info == "The battle has begun!";
    })) << trace();
    EXPECT_FALSE(mgr.getIsHaveGather());
    war->with([](peer::PeerLeagueWarWorld& w) { EXPECT_TRUE(w.gatherings.empty()); });
}

TEST_F(LeagueWarEndToEndTest, ADuelWatchedFromABattlesDetailsReplaysItsLiveRun) {
    assets->useContentLayouts("LeagueWar", {"LeagueWarDetailResultWnd"});
    // The same input feeds the live battle and the recorded replay, so both runs have the same
    // starting data and their digests can be compared.
    const BattleInput input = testing::battleInput("battle_normal5v5.json");
    peer::BattleAnswers battles(*peer);
    battles.with([&](peer::PeerBattleWorld& w) { w.live = testing::initMessage(input); });
    war->with([&](peer::PeerLeagueWarWorld& w) {
        // One duel of the report. Its names, round and video id are each looked for again below:
        // "Ash" and 2 in what the manager kept of the request, 4242 in the peer's list of asked
        // replays.
        qz_net::l_war_details d;
        d.round = 2;
        d.attack.rolename = "Ash";
        d.defense.rolename = "Birch";
        d.attack_result = 1;
        d.videoid = 4242;
        w.details = {d};
        w.replay = testing::replayData(input);
    });
    memberOf(LANTERNS, 3);
    ASSERT_TRUE(enterCity()) << trace();
    BattleManager& flow = *Global::get<BattleManager>();
    auto play = [&](const std::function<bool()>& pred) { return playBattle(pred); };

    // The battle as it was fought.
    flow.createBattle(testing::initMessage(input));
    // The fight is run to its closing show before the digest is read, so that the value covers the
    // whole battle. The replay is read at the same point.
    ASSERT_TRUE(play([&] { return flow.m_statu == BattleMgrStatu::ENDSHOW; })) << trace();
    const std::string live = flow.digest().hex();
    // Two empty digests would compare equal, so the later comparison is worth something only if
    // this one is not empty.
    ASSERT_FALSE(live.empty());
    flow.cleanBattle();
    // The flow has to be back at NULL_STATU before the replay starts. Otherwise the wait for
    // ENDSHOW below could be met by the first battle still standing there.
    ASSERT_TRUE(play([&] { return flow.m_statu == BattleMgrStatu::NULL_STATU; })) << trace();

    // Its report's details, and the duel's replay.
    LeagueWarManager& mgr = Global::use<LeagueWarManager>();
    mgr.packet().send_league_war_battle_details_c2s(101, 1700000000, 1);
    ASSERT_TRUE(runUntil([&] { return mgr.m_detailresultwnd && mgr.m_detailresultwnd->getIsReady(); })) << trace();
    // The grid holds its rows as general data; as() gives the duel's own type, and an empty result
    // stops the test before it is dereferenced.
    auto duel = mgr.m_detailresultwnd->grid()->getDatas()->at(0).as<LeagueWarDetailRecordVo>();
    ASSERT_TRUE(duel);
    mgr.m_detailresultwnd->onWatchCallFunc(*duel);
    ASSERT_TRUE(play([&] { return flow.m_statu == BattleMgrStatu::ENDSHOW; })) << trace();
    // These two show that the second run really came as a league war replay from the server, so
    // the equal digest is not just the live battle seen twice.
    EXPECT_EQ(flow.p_battleType, BattleType::LEAGUE_WAR);
    EXPECT_EQ(flow.p_replayType, ReplayType::SERVER_REPLAY);
    EXPECT_EQ(flow.digest().hex(), live);
    EXPECT_EQ(mgr.hintAttacker(), "Ash");
    // The battle screen names the duel's sides as the league war's request kept them.
    EXPECT_EQ(BattleScreenHooks::get().duelNames(BattleType::LEAGUE_WAR).first, "Ash");
    ASSERT_TRUE(mgr.lastCheckData());
    EXPECT_EQ(mgr.lastCheckData()->p_round, 2);
    // The peer was asked for exactly one replay, and by the video id of the duel that was chosen.
    war->with([](peer::PeerLeagueWarWorld& w) { EXPECT_EQ(w.hints, std::vector<int64_t>{4242}); });
    flow.cleanBattle();
}

TEST_F(LeagueWarEndToEndTest, AChiefInvitesALeagueToHelpAndWithdrawsItAgain) {
    assets->useContentLayouts("LeagueWar", {"LeagueWarInviteWnd", "LeagueWarInviteListWnd"});
    assets->fixtures["Prefabs/UI/League/LeagueCell.prefab"] =
        kt::testing::contentPath("Prefabs/UI/League/LeagueCell.prefab");
    // Entry 13 holds 2, in agreement with the two free places expected in the invitation window.
    tables.feed(R"({"league_war_common_proto": {"3": {"values": [5001]}, "13": {"values": [2]}}})");
    // Inviting is a matter of the camp, so the camp position is raised to 1; being leader of the
    // league, set further down, is a separate thing.
    leagues->with([](peer::PeerLeagueWorld& w) { w.force.force_position = 1; });
    // The peer offers two leagues as candidates. Both are of camp 1, and neither is the player's
    // own.
    war->with([](peer::PeerLeagueWarWorld& w) {
        for (int32_t id : {MARSH, 7003}) {
            qz_net::league_base_data l;
            l.id = id;
            l.name = "Helper" + std::to_string(id);
            l.flag = 10001;
            l.force = 1;
            w.invitable.push_back(l);
        }
    });
    memberOf(LANTERNS, 1);
    ASSERT_TRUE(enterCity()) << trace();
    LeagueWarManager& mgr = Global::use<LeagueWarManager>();
    mgr.send_league_war_query_king_invited_leagues_c2s();
    ASSERT_TRUE(runUntil([&] { return mgr.m_invitewnd && mgr.m_invitewnd->getIsReady(); })) << trace();
    LeagueWarInviteWnd& invite = *mgr.m_invitewnd;
    // Free places are rows too: the grid has two entries before anyone is invited, and an
    // invitation fills a row instead of adding one.
    ASSERT_EQ(invite.grid()->getDatas()->size(), 2u) << "two free places";
    // The data is there before the cells are made, so the cell itself is awaited before its button
    // is tapped. A free place's button leads to the list of candidates.
    ASSERT_TRUE(runUntil([&] { return invite.grid()->GetCellByIndex(0) != nullptr; }));
    tap(invite.grid()->GetCellByIndex(0)->gameObject()->findChild("actionBtn"));
    ASSERT_TRUE(runUntil([&] { return mgr.m_invitelistwnd && mgr.m_invitelistwnd->getIsReady(); })) << trace();
    LeagueWarInviteListWnd& list = *mgr.m_invitelistwnd;
    ASSERT_EQ(list.candidates().size(), 2u);
    ASSERT_TRUE(runUntil([&] { return list.grid()->GetCellById(GridDataId(int64_t{MARSH})) != nullptr; }));
    tap(list.grid()->GetCellById(GridDataId(int64_t{MARSH}))->gameObject()->findChild("actionBtn"));
    ASSERT_TRUE(runUntil([&] { return tipSeen("Invitation sent"); })) << trace();
    // The candidate list and the window beneath it are both open, and each has to follow the
    // peer's push: one marks the league, the other puts it into the first place.
    EXPECT_TRUE(list.getIsInvited(MARSH));
    EXPECT_EQ(invite.grid()->getDatas()->at(0).as<LeagueWarLeagueBaseVo>()->p_leagueid, MARSH)
        << "the push reaches both windows";
    war->with([](peer::PeerLeagueWarWorld& w) { EXPECT_EQ(w.invited, std::vector<int32_t>{MARSH}); });

    // The same button now withdraws, since the league is marked as invited. The cell is fetched
    // again, because the grid may have refreshed it after the push.
    tap(list.grid()->GetCellById(GridDataId(int64_t{MARSH}))->gameObject()->findChild("actionBtn"));
    ASSERT_TRUE(runUntil([&] { return tipSeen("Invitation withdrawn"); })) << trace();
    EXPECT_FALSE(list.getIsInvited(MARSH));
    // The row stays and becomes a free place again, which shows as p_ishavedata being false.
    EXPECT_FALSE(invite.grid()->getDatas()->at(0).as<LeagueWarLeagueBaseVo>()->p_ishavedata);
    war->with([](peer::PeerLeagueWarWorld& w) { EXPECT_TRUE(w.invited.empty()); });
}

TEST_F(LeagueWarEndToEndTest, AMemberClaimsACompleteCampQuestFromTheQuestWindow) {
    assets->fixtures["Prefabs/UI/LeagueWar/LeagueWarTaskWnd.prefab"] =
        kt::testing::contentPath("Prefabs/UI/LeagueWar/LeagueWarTaskWnd.prefab");
    assets->fixtures["Prefabs/UI/Item/itemCell.prefab"] = kt::testing::contentPath("Prefabs/UI/Item/itemCell.prefab");
    tables.feed(
        R"({"force_member_quest_proto": {"1": {"target": 5, "title": "FORCE_QUEST_TITLE_1", "explain": "FORCE_QUEST_EXPLAIN_1"},
                                                 "2": {"target": 3, "title": "Q2", "explain": "E2"}}})");
    war->with([](peer::PeerLeagueWarWorld& w) {
        // Quest 1 stands at 6 of a target of 5 and can be claimed; quest 2 stands at 1 of 3 and
        // cannot. The open quest is sent first, so the window must pick quest 1 for another reason
        // than its place in the list.
        w.quests = {qz_net::f_quest(2, 1, 0), qz_net::f_quest(1, 6, 0)};
        // The peer judges a claim by its own targets, so they repeat the numbers of the client's
        // table above. If the two differed, the client could offer a claim that the peer refuses.
        w.questTargets = {{1, 5}, {2, 3}};
        w.questRewards = {qz_net::rw(3, 50)};
    });
    memberOf(LANTERNS, 3);
    ASSERT_TRUE(enterCity()) << trace();
    LeagueWarTaskManager& tasks = Global::use<LeagueWarTaskManager>();
    // The hint is already up after the boot, before the quest window has been opened.
    EXPECT_TRUE(tasks.getTipVisible()) << "quest 1 is complete";
    watchOpens("BoxSuccessWnd");
    Global::use<PopWindowManager>().open(LeagueWarTaskManager::TASK_WND, {});
    ASSERT_TRUE(runUntil([&] { return tasks.m_taskwnd && tasks.m_taskwnd->getIsReady(); })) << trace();
    LeagueWarTaskWnd& w = *tasks.m_taskwnd;
    // The window chooses a quest by itself when it opens; the claim button acts on that choice, so
    // it is checked before the tap.
    ASSERT_TRUE(w.selected());
    EXPECT_EQ(w.selected()->p_id, 1);
    tap(w.gameObject()->findChild("movenode/Right/getBtn"));
    // The reward window is caught by the watch set above and marks the success of the claim.
    ASSERT_TRUE(runUntil([&] { return !opensOf("BoxSuccessWnd").empty(); })) << trace();
    EXPECT_FALSE(tasks.getTipVisible()) << "the claimed quest is pushed back";
    war->with([](peer::PeerLeagueWarWorld& w) {
        EXPECT_EQ(w.questClaims, std::vector<int32_t>{1});
        // Index 1 is quest 1, because the quests were seeded in the order 2, 1.
        EXPECT_EQ(w.quests[1].recved, 1);
    });
}

TEST_F(LeagueWarEndToEndTest, TheKingCityLeadsToTheThroneWhoseWindowShowsItsHolderAndHistory) {
    // The throne's scene, its windows and the king's model as they ship.
    useShippedContent();
    // Adds the king city of type 3, which belongs to no camp, and the tables behind its window:
    // the name of camp 1 for the holder's camp and the positions of the mainland.
    tables.feed(R"({
      "league_city_proto": {"104": {"namekey": "LEAGUE_CITY_3", "own_force": 0, "type": 3}},
      "league_city_type_proto": {"3": {"explain": "TYPE_KING", "gathertime": 0, "maxlimit": 30}},
      "league_war_common_proto": {"3": {"values": [5001]}, "13": {"values": [2]}},
      "mainland_pos_proto": {"1": {"namekey": "MAINLAND_POS_1", "maxnum": 1, "order": 1}},
      "force_proto": {"1": {"name_key": "FORCE_NAME_1"}}
    })");
    leagues->with([](peer::PeerLeagueWorld& w) { w.force.force_position = 1; });
    war->with([](peer::PeerLeagueWarWorld& w) {
        peer::PeerWarCity king;
        king.city = 104;
        king.type = 3;
        // Appended, so the two cities of the fixture keep their indices.
        w.cities.push_back(king);
        w.god.roleid = 990;
        w.god.rolename = "Rex";
        // The proto id decides the figure: the client turns this lord into SHIPPED_LORD_MODEL
        // through the shipped tables.
        w.godProtoid = SHIPPED_LORD;
        w.godLeague.id = MARSH;
        w.godLeague.name = "Marsh";
        w.godLeague.flag = 10001;
        w.godLeague.force = 1;
        w.godForce = 1;
        // Two finished seasons. The history is expected to show three rows, these two and the
        // season now running.
        for (int32_t s : {1, 2}) {
            qz_net::epic e;
            e.season = s;
            e.server_name = "S1";
            e.god.roleid = 980 + s;
            e.god.rolename = "Old" + std::to_string(s);
            w.epics.push_back(e);
        }
        qz_net::league_base_data helper;
        helper.id = 7003;
        helper.name = "Oaks";
        helper.flag = 10001;
        helper.force = 1;
        w.invitable = {helper};
    });
    memberOf(LANTERNS, 1);
    ASSERT_TRUE(enterCity()) << trace();
    LeagueWarManager& mgr = Global::use<LeagueWarManager>();
    mgr.send_league_war_city_details_c2s(104);
    ASSERT_TRUE(runUntil([&] {
        return mgr.m_leaguewarcitywnd && mgr.m_leaguewarcitywnd->infoPanel() &&
               mgr.m_leaguewarcitywnd->infoPanel()->getIsReady();
    })) << trace();
    engine::GameObject* info = mgr.m_leaguewarcitywnd->infoPanel()->gameObject();
    // This button is the way to the throne and has to be offered for the king city's window.
    ASSERT_TRUE(info->findChild("left/gokingBtn")->activeSelf());
    tap(info->findChild("left/gokingBtn"));

    // Every window closes, the king scene loads, and its window shows the peer's holder.
    ASSERT_TRUE(runUntil([&] { return mgr.m_warkingUI && mgr.m_warkingUI->getIsReady(); }, 5000)) << trace();
    EXPECT_EQ(Global::use<SceneManager>().SceneId(), LeagueWarManager::KING_SCENE_ID);
    EXPECT_FALSE(mgr.m_leaguewarcitywnd);
    LeagueWarKingUIWnd& king = *mgr.m_warkingUI;
    auto text = [](engine::GameObject* go, std::string_view path) {
        auto* lb = go->findChild(path)->GetComponent<engine::ui::UILabel>();
        return lb ? lb->text() : std::string("<none>");
    };
    EXPECT_EQ(text(king.gameObject(), "kingnameLb"), "Rex");
    EXPECT_EQ(text(king.gameObject(), "left/leagueLb"), "Marsh");
    // The label shows the name of the holder's camp, 1, which here is also the player's own camp.
    EXPECT_EQ(text(king.gameObject(), "left/countryLb"), "Crimson Camp");
    ASSERT_TRUE(king.kingModel());
    EXPECT_EQ(king.kingModel()->p_modelId, SHIPPED_LORD_MODEL);
    // The king stands where the throne's scene puts him.
    engine::GameObject* kingPos = Global::use<SceneManager>().prefabRoot()
                                      ? Global::use<SceneManager>().prefabRoot()->findChildExact("KingPos")
                                      : nullptr;
    ASSERT_NE(kingPos, nullptr);
    // The model is loaded apart from the window. Its node is compared with the scene's place only
    // after loading is over, as it may not have been put there before.
    ASSERT_TRUE(runUntil([&] { return king.kingModel()->p_ModelNode() && !king.kingModel()->IsLoadingModel; }));
    // Compared exactly, without a tolerance, because the place is meant to be taken over from
    // KingPos and not calculated.
    EXPECT_EQ(king.kingModel()->p_ModelNode()->transform()->position(), kingPos->transform()->position());
    EXPECT_EQ(king.kingModel()->p_ModelNode()->transform()->localEulerAngles(),
              kingPos->transform()->localEulerAngles());

    // The history: the peer's two seasons and the running third.
    MainLandManager& mainland = Global::use<MainLandManager>();
    tap(king.gameObject()->findChild("right/historyBtn"));
    ASSERT_TRUE(runUntil([&] { return mainland.m_historywnd && mainland.m_historywnd->getIsReady(); })) << trace();
    // Two seasons from the peer plus the running one give 3, and the running one stands last.
    ASSERT_EQ(mainland.m_historywnd->grid()->getDatas()->size(), 3u);
    EXPECT_EQ(mainland.m_historywnd->grid()->getDatas()->back().as<MainLandEpicVo>()->p_season, 3);
    Global::use<PopWindowManager>().hide(WndNameDefine::MAINLAND_HISTORY_WND, {});
    ASSERT_TRUE(runUntil([&] { return !mainland.m_historywnd; }));

    // The throne's help: a free place leads to the candidates, one is invited.
    mgr.send_league_war_query_king_invited_leagues_c2s();
    ASSERT_TRUE(runUntil([&] { return mgr.m_invitewnd && mgr.m_invitewnd->getIsReady(); })) << trace();
    // From here the steps are those of the invitation test, but over the throne's window, to show
    // that the help windows work in the king scene as well.
    ASSERT_TRUE(runUntil([&] { return mgr.m_invitewnd->grid()->GetCellByIndex(0) != nullptr; }));
    tap(mgr.m_invitewnd->grid()->GetCellByIndex(0)->gameObject()->findChild("actionBtn"));
    ASSERT_TRUE(runUntil([&] { return mgr.m_invitelistwnd && mgr.m_invitelistwnd->getIsReady(); })) << trace();
    ASSERT_TRUE(
        runUntil([&] { return mgr.m_invitelistwnd->grid()->GetCellById(GridDataId(int64_t{7003})) != nullptr; }));
    tap(mgr.m_invitelistwnd->grid()->GetCellById(GridDataId(int64_t{7003}))->gameObject()->findChild("actionBtn"));
    ASSERT_TRUE(runUntil([&] { return tipSeen("Invitation sent"); })) << trace();
    war->with([](peer::PeerLeagueWarWorld& w) { EXPECT_EQ(w.invited, std::vector<int32_t>{7003}); });
    EXPECT_EQ(mgr.m_invitewnd->grid()->getDatas()->at(0).as<LeagueWarLeagueBaseVo>()->p_leagueid, 7003);
    Global::use<PopWindowManager>().hide(WndNameDefine::LEAGUEWAR_INVITELIST_WND, {});
    Global::use<PopWindowManager>().hide(WndNameDefine::LEAGUEWAR_INVITE_WND, {});
    // Both help windows must be gone before the king's window is closed, so that its own survival
    // is checked with nothing left above it.
    ASSERT_TRUE(runUntil([&] { return !mgr.m_invitewnd && !mgr.m_invitelistwnd; }));
    ASSERT_TRUE(mgr.m_warkingUI) << "the king's window outlives the windows over it";

    // Closed, it leads back to the war map.
    engine::GameObject* close = king.gameObject()->findChild("closeBtn");
    ASSERT_TRUE(tap(close));
    ASSERT_TRUE(
        runUntil([&] { return Global::use<SceneManager>().SceneId() == LeagueWarManager::LEAGUE_WAR_SCENE_ID; }, 5000))
        << trace();
    // The scene changes first and the window is gone some frames later. Since the loss of the
    // king's window in the king scene itself leads to the war map, the scene is looked at once
    // more after the window has gone.
    ASSERT_TRUE(runUntil([&] { return !mgr.m_warkingUI; })) << trace();
    EXPECT_EQ(Global::use<SceneManager>().SceneId(), LeagueWarManager::LEAGUE_WAR_SCENE_ID) << "no second way back";
}

TEST_F(LeagueWarEndToEndTest, TheKingGivesALeagueMemberAMainlandPositionUntilNoPlaceIsLeft) {
    assets->fixtures["Prefabs/UI/MainLand/MainLandAppointWnd.prefab"] =
        kt::testing::contentPath("Prefabs/UI/MainLand/MainLandAppointWnd.prefab");
    tables.feed(R"({"mainland_pos_proto": {"1": {"namekey": "MAINLAND_POS_1", "maxnum": 1, "order": 1},
                                           "4": {"namekey": "FORCE_POS_3", "maxnum": 1, "order": 2}}})");
    leagues->with([](peer::PeerLeagueWorld& w) {
        // Mainland position 1 is the king's. It is set before the boot because the client is told
        // of it at log-in.
        w.mainlandPosition = 1;
        qz_net::league_member_info m;
        m.roleid = 77;
        m.role.roleid = 77;
        m.role.rolename = "Squire";
        w.members.push_back(m);
        // One place is left for position 4, matching its maxnum of 1 in the table; the first
        // appointment uses it up.
        w.mainlandPlacesLeft = {qz_net::league_pos_left(4, 1)};
    });
    memberOf(LANTERNS, 1);
    ASSERT_TRUE(enterCity()) << trace();
    MainLandManager& mainland = Global::use<MainLandManager>();
    EXPECT_TRUE(mainland.getIsKing()) << "told at log-in";
    mainland.send_mainland_query_position_left_c2s(77);
    ASSERT_TRUE(runUntil([&] { return mainland.m_appointwnd && mainland.m_appointwnd->getIsReady(); })) << trace();
    EXPECT_EQ(mainland.m_appointwnd->roleId(), 77);
    // The cell is keyed by the position's id, 4, not by its row.
    ASSERT_TRUE(
        runUntil([&] { return mainland.m_appointwnd->grid()->GetCellById(GridDataId(int64_t{4})) != nullptr; }));
    tap(mainland.m_appointwnd->grid()->GetCellById(GridDataId(int64_t{4}))->gameObject()->findChild("posBtn"));
    ASSERT_TRUE(runUntil([&] { return tipSeen("Appointment made"); })) << trace();
    ASSERT_TRUE(runUntil([&] { return !mainland.m_appointwnd; })) << "the success closes the window";
    // The peer has made the appointment: one seat, held by the chosen member, and the places left
    // for position 4 went from 1 to 0.
    leagues->with([](peer::PeerLeagueWorld& w) {
        ASSERT_EQ(w.mainlandSeats.size(), 1u);
        EXPECT_EQ(w.mainlandSeats[0].position, 4);
        EXPECT_EQ(w.mainlandSeats[0].role.rolename, "Squire");
        EXPECT_EQ(w.mainlandPlacesLeft[0].left_count, 0);
    });

    // Another member for the position now full: the client asks, the peer refuses.
    leagues->with([](peer::PeerLeagueWorld& w) {
        qz_net::league_member_info m;
        m.roleid = 78;
        m.role.roleid = 78;
        w.members.push_back(m);
    });
    mainland.send_mainland_query_position_left_c2s(78);
    ASSERT_TRUE(runUntil([&] { return mainland.m_appointwnd && mainland.m_appointwnd->getIsReady(); })) << trace();
    ASSERT_TRUE(
        runUntil([&] { return mainland.m_appointwnd->grid()->GetCellById(GridDataId(int64_t{4})) != nullptr; }));
    tap(mainland.m_appointwnd->grid()->GetCellById(GridDataId(int64_t{4}))->gameObject()->findChild("posBtn"));
    ASSERT_TRUE(runUntil([&] { return tipSeen("No place left for that position."); })) << trace();
    EXPECT_TRUE(mainland.m_appointwnd) << "a refusal leaves the window open";
    // The refused request changed nothing: there is still one seat and it still belongs to member
    // 77.
    leagues->with([](peer::PeerLeagueWorld& w) {
        ASSERT_EQ(w.mainlandSeats.size(), 1u);
        EXPECT_EQ(w.mainlandSeats[0].role.roleid, 77);
    });
}

TEST_F(LeagueWarEndToEndTest, TheMainlandTabListsEveryPlaceWithTheFreeOnesUpToEachPositionsMaximum) {
    assets->fixtures["Prefabs/UI/Camp/CampPositionListWnd.prefab"] =
        kt::testing::contentPath("Prefabs/UI/Camp/CampPositionListWnd.prefab");
    tables.feed(R"({"mainland_pos_proto": {"1": {"namekey": "MAINLAND_POS_1", "maxnum": 1, "order": 1},
                                           "4": {"namekey": "FORCE_POS_3", "maxnum": 3, "order": 2}}})");
    // The lower ranking seat is put first on purpose, so that the list can come out right only if
    // the client orders it by the table.
    leagues->with([](peer::PeerLeagueWorld& w) {
        qz_net::mainland_position king;
        king.position = 1;
        king.role.roleid = 990;
        king.role.rolename = "Rex";
        // A copy of the king's entry with another position and role id. The name stays the same,
        // but the check below reads only position and id.
        qz_net::mainland_position general = king;
        general.position = 4;
        general.role.roleid = 991;
        w.mainlandSeats = {general, king};
    });
    memberOf(LANTERNS, 1);
    ASSERT_TRUE(enterCity()) << trace();
    // The window opens on the camp's tab; its mainland tab asks the mainland for its list.
    CampManager& camp = Global::use<CampManager>();
    camp.send_force_query_position_list_c2s();
    ASSERT_TRUE(runUntil([&] { return camp.m_camplistwnd && camp.m_camplistwnd->getIsReady(); })) << trace();
    tap(camp.m_camplistwnd->gameObject()->findChild("node/toppanel/lefttag/btn2"));
    // The tab's panel, its grid and the grid's data appear one after the other, the last with the
    // mainland's answer, so the whole chain is awaited.
    ASSERT_TRUE(runUntil([&] {
        return camp.m_camplistwnd && camp.m_camplistwnd->mainlandPanel() &&
               camp.m_camplistwnd->mainlandPanel()->grid() && camp.m_camplistwnd->mainlandPanel()->grid()->getDatas();
    })) << trace();
    const std::vector<uint32_t> posted = postedIds();
    // Turning to the tab asks for the mainland's list exactly once, and nothing asked for it
    // before.
    EXPECT_EQ(std::count(posted.begin(), posted.end(), qz_net::mainland_position_list_c2s::MSG_ID), 1);
    std::vector<std::pair<int32_t, int64_t>> seats;
    for (const auto& d : *camp.m_camplistwnd->mainlandPanel()->grid()->getDatas()) {
        auto s = d.as<MainLandPosVo>();
        ASSERT_TRUE(s);
        seats.emplace_back(s->p_position, s->p_role.roleid);
    }
    // Position 1 allows one holder and has him. Position 4 allows three and has one, so two rows
    // with role id 0 fill it up: 1 + 3 = 4 rows, the king first by the table's order.
    EXPECT_EQ(seats, (std::vector<std::pair<int32_t, int64_t>>{{1, 990}, {4, 991}, {4, 0}, {4, 0}}));
}

TEST_F(LeagueWarEndToEndTest, TheKingsWindowTakenAwayInTheKingSceneLeadsBackToTheWarMap) {
    useShippedContent();
    memberOf(LANTERNS, 1);
    ASSERT_TRUE(enterCity()) << trace();
    LeagueWarManager& mgr = Global::use<LeagueWarManager>();
    // Asking for the throne's holder is enough to enter the king scene; neither the war map nor
    // the king city's window is needed first.
    Global::use<MainLandManager>().send_mainland_query_god_c2s();
    ASSERT_TRUE(runUntil([&] { return mgr.m_warkingUI && mgr.m_warkingUI->getIsReady(); }, 5000)) << trace();
    // No holder was seeded in this test, so the window must also cope with an empty throne.
    EXPECT_EQ(labelText(mgr.m_warkingUI->gameObject(), "kingnameLb"), "No king yet");
    // The window is hidden from outside instead of by its close button. The player would otherwise
    // be left in the king scene without a way out, so losing the window has to lead back as well.
    Global::use<PopWindowManager>().hide(WndNameDefine::LEAGUEWAR_KINGUI_WND, {});
    ASSERT_TRUE(
        runUntil([&] { return Global::use<SceneManager>().SceneId() == LeagueWarManager::LEAGUE_WAR_SCENE_ID; }, 5000))
        << trace();
}

// Another league's gathering asks the player's league for help: the invitation tab of the league's
// applications shows the inviting league and its message, and its go button closes the windows and
// asks for that gathering, whose window opens.
TEST_F(LeagueWarEndToEndTest, AHelpInvitationsGoButtonLeadsToTheInvitingLeaguesGathering) {
    assets->useContentLayouts("League", {"LeagueManagerWnd", "LeagueMemberPanelCell"});
    // Has to stay constexpr: the lambda below captures nothing and may use the name only because
    // it is a constant.
    constexpr int32_t GATHERING = 8802;
    war->with([](peer::PeerLeagueWarWorld& w) {
        peer::PeerGathering g;
        g.gatherId = GATHERING;
        g.city = 102;
        g.leagueId = MARSH;
        g.leagueName = "Marsh";
        g.leagueFlag = 10001;
        g.force = 1;
        g.gatherLeftSec = 300;
        w.gatherings = {g};
    });
    // Built on the league answers, so it is made after them and TearDown drops it before them. The
    // invitation is placed before the boot, so it already waits when the player opens the league's
    // window.
    help = std::make_unique<peer::LeagueHelpInviteAnswers>(*peer, *leagues);
    qz_net::league_base_data marsh;
    marsh.id = MARSH;
    marsh.name = "Marsh";
    marsh.flag = 10001;
    marsh.force = 1;
    help->invite(marsh, GATHERING, 102);
    memberOf(LANTERNS, 1);
    ASSERT_TRUE(enterCity()) << trace();
    ASSERT_TRUE(MainUIHooks::get().leagueOnClick);
    // Calls the hook behind the main screen's league button, so the test needs no main screen
    // layout of its own.
    MainUIHooks::get().leagueOnClick();
    LeagueManager& leagueMgr = Global::use<LeagueManager>();
    ASSERT_TRUE(runUntil([&] { return bool(leagueMgr.m_managerwnd); })) << trace();
    LeagueManagerWnd& manager = *leagueMgr.m_managerwnd;
    tap(manager.gameObject()->findChild("toppanel/lefttag/btn3"));
    // The third button must lead to the applications tab, and that panel must have its data before
    // its inner tabs can be tapped.
    ASSERT_TRUE(runUntil([&] {
        return manager.currentTab() == LeagueManagerWnd::LeagueApply && manager.applyPanel() &&
               manager.applyPanel()->data();
    })) << trace();
    LeagueManagerApplyPanel& apply = *manager.applyPanel();
    tap(apply.gameObject()->findChild("tag/battleBtn"));
    ASSERT_TRUE(runUntil([&] { return apply.leaguePanel() && apply.leaguePanel()->getIsReady(); })) << trace();
    engine::GameObject* panel = apply.leaguePanel()->gameObject();
    // With an invitation at hand the empty hint is off, while the go button and the inviting
    // league's cell are on.
    EXPECT_FALSE(panel->findChild("emptytipLb")->activeSelf());
    ASSERT_TRUE(panel->findChild("goBtn")->activeSelf());
    EXPECT_TRUE(panel->findChild("InfoCell")->activeSelf());
    EXPECT_EQ(labelText(panel, "goBtn/btnLb"), "Go");

    tap(panel->findChild("goBtn"));
    LeagueWarManager& mgr = Global::use<LeagueWarManager>();
    // The gathering's window is the end of a chain: the go button closes the league's windows and
    // sends the query, and the answer opens this one. The variables panel and apply must not be
    // used after it.
    ASSERT_TRUE(runUntil([&] { return mgr.m_checkteamwnd && mgr.m_checkteamwnd->getIsReady(); })) << trace();
    EXPECT_EQ(mgr.m_checkteamwnd->data()->p_gatherid, GATHERING);
    EXPECT_EQ(mgr.m_checkteamwnd->data()->p_city, 102);
    EXPECT_FALSE(leagueMgr.m_managerwnd) << "the league's windows closed on the way";
    // The client's requests are searched for the query, since the opened window alone would not
    // show how often or with what it was asked. One request can carry several packets, with ids
    // and bodies at the same index.
    std::vector<qz_net::league_war_query_gather_c2s> asked;
    for (const auto& rq : peer->requests()) {
        for (size_t i = 0; i < rq.ids.size() && i < rq.packets.size(); ++i) {
            if (rq.ids[i] == qz_net::league_war_query_gather_c2s::MSG_ID) {
                qz_net::league_war_query_gather_c2s m;
                ASSERT_TRUE(peer::decodeInto(m, rq.packets[i]));
                asked.push_back(m);
            }
        }
    }
    // Asked once, and with the ids that came with the invitation.
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].gatherid, GATHERING);
    EXPECT_EQ(asked[0].city, 102);
}

// The server takes the player out of the league: on the war map every window but the scene's own
// closes; in the main city the open windows stay.
TEST_F(LeagueWarEndToEndTest, LeavingTheLeagueOnTheWarMapClosesItsWindows) {
    // Has to come before the boot so that the client learns of the push connection as it logs in.
    // The later pushes need a connected client, which is awaited separately.
    announcePushConnection();
    memberOf(LANTERNS, 5);
    ASSERT_TRUE(enterCity()) << trace();
    ASSERT_TRUE(runUntil([this] { return peer->hasTcpClient(); })) << "no push connection";
    LeagueWarManager& mgr = Global::use<LeagueWarManager>();
    // Builds the update that changes the player's league, carried under key 3001. The value 0
    // takes him out of any league and LANTERNS brings him back.
    auto leagueIs = [](int32_t id) {
        qz_net::league_update_info_s2c up;
        up.keyvalues = {qz_net::kvobject(3001, qz_net::KvValue(int32_t{id}))};
        return up;
    };
    auto openCity = [&] {
        mgr.send_league_war_city_details_c2s(101);
        return runUntil([&] { return mgr.m_leaguewarcitywnd && mgr.m_leaguewarcitywnd->getIsReady(); });
    };
    ASSERT_TRUE(openCity()) << trace();
    ASSERT_TRUE(peer->push(leagueIs(0)));
    ASSERT_TRUE(runUntil([] { return !Global::use<LeagueManager>().GetIsHaveLeague(); })) << trace();
    // The window is expected to stay, and nothing announces that. A few more frames give a wrongly
    // closing window the time to close before it is checked.
    frames(5);
    EXPECT_TRUE(mgr.m_leaguewarcitywnd) << "outside the war map the window stays";
    // The player is put back into the league because the way to the war map needs one, and the
    // second half has to start with a membership to lose.
    ASSERT_TRUE(peer->push(leagueIs(LANTERNS)));
    ASSERT_TRUE(runUntil([] { return Global::use<LeagueManager>().GetIsHaveLeague(); })) << trace();
    Global::use<PopWindowManager>().hide(WndNameDefine::LEAGUEWAR_CITY_WND, {});

    CityMapBuilding camp;
    camp.type = static_cast<int32_t>(BuildingDefine::BuildingType::LEAGUE);
    ASSERT_TRUE(BuildingEntries::run(camp.type, camp));
    // The map must have settled before the window is opened, so that its closing afterwards can be
    // put down to the leaving and not to the change of scene.
    ASSERT_TRUE(runUntil([&] { return mgr.getIsInLeagueWarScene() && settled(); }, 5000)) << trace();
    ASSERT_TRUE(openCity()) << trace();
    ASSERT_TRUE(peer->push(leagueIs(0)));
    ASSERT_TRUE(runUntil([&] { return !mgr.m_leaguewarcitywnd; })) << trace();
    // Looks at the window manager as well as at the league war's own reference, so that neither
    // still counts the window as open.
    EXPECT_FALSE(wndOpen(WndNameDefine::LEAGUEWAR_CITY_WND));
}

// The battle-start notice's button shows the city's report: in the city window when it shows that
// city, which asks for the report afresh; otherwise through the report's answer, which opens it.
TEST_F(LeagueWarEndToEndTest, TheBattleStartNoticeLeadsToTheCitysReport) {
    announcePushConnection();
    memberOf(LANTERNS, 5);
    ASSERT_TRUE(enterCity()) << trace();
    ASSERT_TRUE(runUntil([this] { return peer->hasTcpClient(); })) << "no push connection";
    LeagueWarManager& mgr = Global::use<LeagueWarManager>();
    // Counts the report queries posted so far. The count runs over the whole test, so the first
    // notice brings it to 1 and the second to 2.
    auto reportsAsked = [&] {
        const auto ids = postedIds();
        return std::count(ids.begin(), ids.end(), qz_net::league_war_query_report_c2s::MSG_ID);
    };
    // Pushes the start of a battle at a city and returns the dialog shown after the wait, or null
    // when there is none, which the caller has to check. The push is tested with EXPECT because
    // ASSERT can be used only in functions that return nothing.
    auto notice = [&](int32_t city) -> MessageBox* {
        qz_net::league_war_battle_start_s2c m;
        m.city = city;
        EXPECT_TRUE(peer->push(m));
        runUntil([] {
            MessageBox* b = testing::shownDialog();
            return b && b->data()->info == "The battle has begun!";
        });
        return testing::shownDialog();
    };

    // No city window: the button closes the notice and the report's answer opens the window on it.
    MessageBox* box = notice(101);
    ASSERT_TRUE(box) << trace();
    EXPECT_EQ(box->data()->btnMidstr, "View Log");
    ASSERT_TRUE(testing::pressDialogButton(box->m_midBtn.get()));
    // With no window open, the button only asks for the report, and the report's answer opens the
    // window. It must open on the report's tab and for the notice's city.
    ASSERT_TRUE(runUntil([&] { return mgr.m_leaguewarcitywnd && mgr.m_leaguewarcitywnd->getIsReady(); })) << trace();
    EXPECT_EQ(mgr.m_leaguewarcitywnd->getCityId(), 101);
    EXPECT_EQ(mgr.m_leaguewarcitywnd->currentTab(),
              static_cast<int32_t>(LeagueDefine::LeagueWarCityWndTab::LeagueLastReport));
    EXPECT_FALSE(testing::shownDialog());
    EXPECT_EQ(reportsAsked(), 1);

    // The window of that city on another tab: it turns to the report and asks for it again.
    tap(mgr.m_leaguewarcitywnd->gameObject()->findChild("node/lefttag/btn1"));
    // The window is moved off the report first; otherwise the second notice would have nothing to
    // turn.
    ASSERT_TRUE(runUntil([&] { return mgr.m_leaguewarcitywnd->currentTab() == 0; })) << trace();
    // Remembers this very window, so that the end of the test can tell a window that turned its
    // tab from a new one opened in its place.
    engine::Ref<LeagueWarCityWnd> shown(mgr.m_leaguewarcitywnd.get());
    box = notice(101);
    ASSERT_TRUE(box) << trace();
    ASSERT_TRUE(testing::pressDialogButton(box->m_midBtn.get()));
    const auto report = static_cast<int32_t>(LeagueDefine::LeagueWarCityWndTab::LeagueLastReport);
    // Both have to happen: a second query goes out, and the same window changes to the report.
    // Being on the tab alone could mean that it shows the old report.
    ASSERT_TRUE(runUntil([&] { return reportsAsked() == 2 && shown && shown->currentTab() == report; })) << trace();
    // Lets the second report's answer arrive and be handled, as it could still open another window
    // or close this one.
    frames(5);
    EXPECT_TRUE(shown && mgr.m_leaguewarcitywnd.get() == shown.get()) << "the same window";
    EXPECT_TRUE(wndOpen(WndNameDefine::LEAGUEWAR_CITY_WND));
    EXPECT_FALSE(testing::shownDialog());
}

} // namespace league_war_end_to_end_test
} // namespace kt
