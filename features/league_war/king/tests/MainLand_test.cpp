// The throne: the player's mainland position as the pushes tell it, where each reply goes, the
// appointment and history windows on their shipped layouts, the position list's free places, and
// the king scene's window with the throne's holder as a model.
#include "features/league_war/tests/LeagueWarTestSupport.h"

#include "core/assets/AssetManager.h"
#include "defs/AttrKeyDefine.h"
#include "features/league_war/king/LeagueWarKingUIWnd.h"
#include "features/league_war/king/MainLandManager.h"
#include "features/player/testing/WindowParts.h"
#include "ui/fly/FlyWordManager.h"
#include "ui/grid/QVGridList.h"
#include "world/model/BaseModel.h"
#include "world/model/ModelCacheManager.h"

#include <gtest/gtest.h>

namespace kt {
namespace main_land_test {

using testing::LeagueWarTest;

// The rows stand out of order on purpose: position 4 comes before 3, yet its order value is 3 and
// that of position 3 is 2, so a list that follows the keys as written fails the tests. Positions
// 13, 99 and 7, used below, have no row here.
constexpr const char* MAINLAND_TABLES = R"({
  "mainland_pos_proto": {
    "1": {"namekey": "MAINLAND_POS_1", "tag_icon": "tag_1", "maxnum": 1, "order": 1},
    "4": {"namekey": "FORCE_POS_3", "tag_icon": "tag_4", "maxnum": 2, "order": 3},
    "3": {"namekey": "FORCE_POS_2", "tag_icon": "tag_3", "maxnum": 1, "order": 2}
  },
  "lord_hero_proto": {"501": {"res_id": 9001}, "502": {"res_id": 9002}},
  "force_proto": {"1": {"name_key": "FORCE_NAME_1"}}
})";

class MainLandTest : public LeagueWarTest, protected testing::WindowParts {
protected:
    void SetUp() override {
        LeagueWarTest::SetUp();
        tables.feed(MAINLAND_TABLES);
        Global::install<MainLandManager>();
    }
    MainLandManager& mainland() { return *Global::get<MainLandManager>(); }
    // The slot is taken by reference because it is the manager's own Ref, which turns empty when
    // the window is gone. The wait ends after 30 frames at the latest and does not fail by itself,
    // so a caller that depends on the closing has to check the slot.
    template <class W> void closeAndWait(std::string_view name, engine::Ref<W>& slot) {
        pw->hide(name, {});
        for (int i = 0; i < 30 && slot; ++i) {
            frame();
        }
    }
    static qz_net::display_role role(int64_t id, const std::string& name) {
        qz_net::display_role r;
        r.roleid = id;
        r.rolename = name;
        return r;
    }
    // The medal count depends on the season (40 + 1 = 41 for season 1), so a cell that shows
    // another season's data is noticed. The king's name stays "Rex" even when the id is 0, which
    // means that an undecided season is told by the id and not by an empty name.
    static qz_net::epic season(int32_t n, int64_t king) {
        qz_net::epic e;
        e.season = n;
        e.server_name = "S1";
        e.god = role(king, "Rex");
        e.force_medal = 40 + n;
        e.unity_timestamp = 1700000000; // 2023-11-14 UTC
        return e;
    }
};

// The init and the reinit set both fields, while each update touches one: after the position
// update to 1 the force is still 2 until its own message arrives. Position 13 is a position but
// not the king's, since only 1 counts as king.
TEST_F(MainLandTest, ThePositionFollowsTheInitAndTheUpdates) {
    EXPECT_EQ(mainland().getPosition(), 0);
    EXPECT_FALSE(mainland().getIsKing());
    receive(qz_net::mainland_init_s2c(13, 2));
    EXPECT_EQ(mainland().getPosition(), 13);
    EXPECT_EQ(mainland().getGodForce(), 2);
    receive(qz_net::mainland_position_update_s2c(1));
    EXPECT_TRUE(mainland().getIsKing());
    receive(qz_net::mainland_god_force_update_s2c(1));
    EXPECT_EQ(mainland().getGodForce(), 1);
    receive(qz_net::mainland_reinit_s2c(4, 3));
    EXPECT_EQ(mainland().getPosition(), 4);
    EXPECT_EQ(mainland().getGodForce(), 3);
    EXPECT_EQ(MainLandManager::getKingStr(), "King");
}

// The two other windows are opened by hand and the appointment window by its own reply, so that
// all three are up when the success arrives. The tip is counted and not just looked for, because a
// second copy would be a failure too.
TEST_F(MainLandTest, AnAppointmentsSuccessClosesItsWindowsOpenOrNot) {
    for (const char* name : {"LeaguePositionActionWnd", "CheckRoleWnd"}) {
        registerWnd(name);
        openShown(name);
    }
    qz_net::mainland_position_left_s2c left;
    left.roleid = 77;
    receive(left);
    ASSERT_TRUE(waitFor(mainland().m_appointwnd));
    receive(qz_net::mainland_position_appoint_success_s2c{});
    for (int i = 0; i < 30 && mainland().m_appointwnd; ++i) {
        frame();
    }
    EXPECT_FALSE(mainland().m_appointwnd);
    EXPECT_FALSE(pw->isOpen("LeaguePositionActionWnd"));
    EXPECT_FALSE(pw->isOpen("CheckRoleWnd"));
    const auto& queued = Global::use<FlyWordManager>().m_tipsList;
    EXPECT_EQ(std::count(queued.begin(), queued.end(), "Appointment made"), 1);
}

// In the second case the message brings 4, 3 and 99. The order values 2 and 3 put position 3
// before 4, position 99 has no row and follows them, and MEMBER (13) closes the list. With nothing
// in the message MEMBER is still offered.
TEST_F(MainLandTest, TheAppointmentListGoesByOrderEndsWithMemberAndAsksTheServerForAnyChoice) {
    struct Case {
        std::vector<qz_net::league_pos_left> left;
        std::vector<int32_t> positions;
    } cases[] = {
        {{}, {13}},
        {{qz_net::league_pos_left(4, 0), qz_net::league_pos_left(3, 1), qz_net::league_pos_left(99, 2)},
         {3, 4, 99, 13}},
    };
    for (const Case& c : cases) {
        qz_net::mainland_position_left_s2c msg;
        msg.roleid = 4242;
        msg.list = c.left;
        receive(msg);
        MainLandAppointWnd* w = waitFor(mainland().m_appointwnd);
        ASSERT_TRUE(w && w->getIsReady());
        EXPECT_EQ(text(w->gameObject(), "titleLb"), "Appoint");
        std::vector<int32_t> shownPositions;
        for (const auto& d : *w->grid()->getDatas()) {
            shownPositions.push_back(d.as<MainLandLeftPosLeftVo>()->p_position);
        }
        EXPECT_EQ(shownPositions, c.positions);
        // The window has to be gone before the next case. Otherwise waitFor could find the slot
        // still filled with the window of the case before, and the test would read the old list.
        closeAndWait(WndNameDefine::MAINLAND_APPOINT_WND, mainland().m_appointwnd);
    }

    // The last list: a full position is asked for too, MEMBER shows no free places.
    MainLandAppointWnd* w = nullptr;
    qz_net::mainland_position_left_s2c msg;
    msg.roleid = 4242;
    msg.list = {qz_net::league_pos_left(4, 0)};
    receive(msg);
    w = waitFor(mainland().m_appointwnd);
    ASSERT_TRUE(w);
    // The id must be built from an int64_t, the type the cell's GetDataId uses for its position.
    auto* full = dynamic_cast<MainLandAppointCell*>(w->grid()->GetCellById(GridDataId(int64_t{4})));
    auto* member = dynamic_cast<MainLandAppointCell*>(w->grid()->GetCellById(GridDataId(int64_t{13})));
    ASSERT_TRUE(full && member);
    EXPECT_EQ(text(full->gameObject(), "posBtn/btnLb"), "Army General");
    EXPECT_EQ(text(full->gameObject(), "leftLb"), "Places left: 0");
    EXPECT_FALSE(shown(member->gameObject(), "leftLb"));
    click(full->gameObject()->findChild("posBtn"));
    click(member->gameObject()->findChild("posBtn"));
    // One request comes from the full position and one from MEMBER, so a count of 1 would mean
    // that one of the two buttons was held back on the client.
    EXPECT_EQ(sends("mainland_position_appoint_c2s"), 2);
    EXPECT_TRUE(mainland().m_appointwnd) << "the window stays until the server's success";
}

// For seasons 5 and 3 the list runs 3, 5 and then 3 again: two records make the running season
// number 2 + 1 = 3, although 5 is the highest. Season numbers can therefore repeat in the list,
// and the placeholder is told apart by its missing data.
TEST_F(MainLandTest, TheHistoryListsTheSeasonsThenTheRunningOneNumberedByTheCount) {
    struct Case {
        std::vector<int32_t> seasons;
        std::vector<int32_t> shownSeasons;
    } cases[] = {
        {{}, {1}},
        {{5, 3}, {3, 5, 3}}, // the placeholder counts the records, not the highest season
        {{1, 2}, {1, 2, 3}},
    };
    for (const Case& c : cases) {
        qz_net::mainland_epic_s2c msg;
        for (int32_t s : c.seasons) {
            msg.list.push_back(season(s, 900 + s));
        }
        const auto list = mainlandHistoryList(msg);
        std::vector<int32_t> got;
        for (const auto& e : list) {
            got.push_back(e.p_season);
        }
        EXPECT_EQ(got, c.shownSeasons);
        EXPECT_FALSE(list.back().p_ishavedata);
        EXPECT_EQ(list.back().getShowTime(), "");
    }

    // On the window: a decided season, a season without a king, the running one.
    qz_net::mainland_epic_s2c msg;
    // Season 2 has a record but its king's id is 0, so it takes the "No king" line. The third cell
    // comes from no record at all and takes "In progress".
    msg.list = {season(1, 900), season(2, 0)};
    receive(msg);
    MainLandHistoryWnd* w = waitFor(mainland().m_historywnd);
    ASSERT_TRUE(w && w->getIsReady());
    EXPECT_EQ(text(w->gameObject(), "captions/kingLb"), "King");
    // Cells are fetched by index, which works here because seasons 1 to 3 stand at indexes 0 to 2.
    // The lambda dereferences the cell unchecked, so the last one is asserted to exist before the
    // first use.
    auto cell = [&](int32_t s) { return w->grid()->GetCellByIndex(s - 1)->gameObject(); };
    ASSERT_TRUE(w->grid()->GetCellByIndex(2));
    EXPECT_TRUE(shown(cell(1), "resultnode"));
    EXPECT_FALSE(shown(cell(1), "unresultnode"));
    EXPECT_EQ(text(cell(1), "resultnode/kingLb"), "S1 Rex");
    EXPECT_EQ(text(cell(1), "resultnode/medalLb"), "41");
    EXPECT_EQ(text(cell(1), "resultnode/timeLb"), "23/11/14");
    EXPECT_EQ(text(cell(2), "unresultnode/tipLb"), "No king");
    EXPECT_EQ(text(cell(3), "seasonLb"), "3");
    EXPECT_EQ(text(cell(3), "unresultnode/tipLb"), "In progress");
}

// With no holders the maxima alone give the seats: one for position 1, one for 3 and two for 4. In
// the last case position 4 has three holders against a maximum of 2 and all three are kept, with
// no free seat added, while the holder of position 7, which has no row, is left out.
TEST_F(MainLandTest, EveryPositionShowsItsHoldersThenFreePlacesUpToItsMaximum) {
    auto held = [](int32_t position, int64_t id) {
        qz_net::mainland_position p;
        p.position = position;
        p.role = role(id, "R" + std::to_string(id));
        return p;
    };
    struct Case {
        std::vector<qz_net::mainland_position> list;
        std::vector<std::pair<int32_t, int64_t>> seats; // position, holder (0: free)
    } cases[] = {
        {{}, {{1, 0}, {3, 0}, {4, 0}, {4, 0}}},
        {{held(4, 20), held(1, 10)}, {{1, 10}, {3, 0}, {4, 20}, {4, 0}}},
        {{held(4, 22), held(4, 21), held(4, 20), held(7, 5)}, {{1, 0}, {3, 0}, {4, 20}, {4, 21}, {4, 22}}},
    };
    for (const Case& c : cases) {
        qz_net::mainland_position_list_s2c msg;
        msg.list = c.list;
        std::vector<std::pair<int32_t, int64_t>> got;
        for (const auto& s : mainlandPositionSeats(msg)) {
            got.emplace_back(s.p_position, s.p_role.roleid);
        }
        EXPECT_EQ(got, c.seats);
    }
}

// Adds what a figure needs to the throne's fixture: a started model cache, an asset manager and
// the model rows 9001 and 9002, which the two hero rows point to.
class KingWindowTest : public MainLandTest {
protected:
    void SetUp() override {
        MainLandTest::SetUp();
        ModelCacheManager::resetInstance();
        Global::use<ModelCacheManager>().start();
        assetsGo = engine::GameObject::Create("Assets");
        assetsGo->AddComponent<AssetManager>();
        // The kings' figures build (their parts come as blanks); a figure that cannot be built is let go.
        tables.feed(
            R"({"model_config": {"9001": {"prefab": "king_a", "scale": 1}, "9002": {"prefab": "king_b", "scale": 1}}})");
    }
    // The order matters: the window goes first and gets one more frame while the model cache and
    // the asset manager still exist, then the cache is reset, and the assets object is destroyed
    // before the base fixture is taken down. The cache is a singleton, so its models would
    // otherwise reach the next test.
    void TearDown() override {
        closeAndWait(WndNameDefine::LEAGUEWAR_KINGUI_WND, war().m_warkingUI);
        frame();
        ModelCacheManager::resetInstance();
        engine::Object::DestroyImmediate(assetsGo);
        MainLandTest::TearDown();
    }
    static std::shared_ptr<qz_net::mainland_god_s2c> god(int64_t id, int32_t protoid) {
        auto m = std::make_shared<qz_net::mainland_god_s2c>();
        m->god = role(id, "Rex");
        m->god_protoid = protoid;
        m->league.id = 5;
        m->league.name = "Lanterns";
        m->league.flag = 10001;
        m->league.force = 1;
        m->force = 1;
        return m;
    }
    engine::GameObject* assetsGo = nullptr;
};

TEST_F(KingWindowTest, TheKingsModelStaysForTheSameFigureAndGoesForAnotherOrAnEmptyThrone) {
    // The pointer is converted to one to const before it goes into Args, so that the argument is
    // stored under that type.
    pw->open(WndNameDefine::LEAGUEWAR_KINGUI_WND, Args{std::shared_ptr<const qz_net::mainland_god_s2c>(god(900, 501))});
    LeagueWarKingUIWnd* w = waitFor(war().m_warkingUI);
    ASSERT_TRUE(w && w->getIsReady());
    engine::GameObject* go = w->gameObject();
    EXPECT_EQ(text(go, "kingnameLb"), "Rex");
    EXPECT_EQ(text(go, "left/leagueLb"), "Lanterns");
    EXPECT_EQ(text(go, "left/countryLb"), "Crimson Camp");
    EXPECT_EQ(text(go, "left/leaguestrLb"), "League:");
    EXPECT_EQ(text(go, "right/historyBtn/btnLb"), "History");
    auto first = w->kingModel();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->p_modelId, 9001);
    EXPECT_EQ(first->getDataValue(AttrKeyDefine::ATTR_ARM_DISPLAYID), World::AttrValue(int32_t{300004}));

    // The holder changes from 900 to 901 but both use hero 501, so the model object itself must be
    // the same one. Hero 502 leads to model 9002 and needs a new one. Role id 0 empties the throne
    // even though the message still names hero 502.
    w->setData(god(901, 501), nullptr);
    EXPECT_EQ(w->kingModel(), first) << "the same figure keeps its model";
    w->setData(god(902, 502), nullptr);
    ASSERT_TRUE(w->kingModel());
    EXPECT_EQ(w->kingModel()->p_modelId, 9002);
    w->setData(god(0, 502), nullptr);
    EXPECT_FALSE(w->kingModel());
    EXPECT_EQ(text(go, "kingnameLb"), "No king yet");

    // The stand inspects nobody on an empty throne; the history asks for the seasons.
    click(go->findChild("kingstand"));
    click(go->findChild("right/historyBtn"));
    EXPECT_EQ(sends("mainland_epic_c2s"), 1);
}

} // namespace main_land_test
} // namespace kt
