// The war state as the server keeps it (gathered cities, the war map and its refresh, season
// flags), the king city's medal requirement, the city state as the player sees it, and the
// gathering records' rules: joining, starting early, bought times, countdowns and invitation
// places.
#include "features/league_war/tests/LeagueWarTestSupport.h"

#include "engine/Time.h"

#include <climits>
#include <gtest/gtest.h>

namespace kt {
namespace league_war_data_test {

using testing::LeagueWarTest;
using S = LeagueDefine::LeagueWarCityState;

class LeagueWarDataTest : public LeagueWarTest {
protected:
    void SetUp() override {
        LeagueWarTest::SetUp();
        // Pins the wall clock to a fixed moment, so countdowns move only when a test calls advance
        // and no result depends on how fast the test runs.
        engine::Time::setWallClock(int64_t{1800000000} * 1000, 0);
    }
    void TearDown() override {
        // The wall clock is static state shared by the whole process; without this, later tests
        // would go on running at the pinned time.
        engine::Time::useSystemWallClock();
        LeagueWarTest::TearDown();
    }
    // Moves on from the current pinned time, so calls add up: 29 and then 500 make 529 seconds.
    // The seconds are widened before the multiplication, since as 32-bit milliseconds anything
    // above 2147483 seconds would overflow.
    void advance(int32_t seconds) { engine::Time::setWallClock(engine::Time::utcNowMs() + int64_t{seconds} * 1000, 0); }
    static qz_net::l_war_t_member member(uint16_t index, int64_t role) {
        qz_net::l_war_t_member m;
        m.index = index;
        m.role.roleid = role;
        return m;
    }
};

TEST_F(LeagueWarDataTest, TheGatheredCitiesKeepRepeatsOfTheInitAndAddOrDeleteOneAtATime) {
    qz_net::league_war_init_s2c init;
    init.gathered_citys = {101, 102, 101};
    init.gatherid = 7;
    // The two flags get different values on purpose: 2 must read as not set and 1 as set.
    init.is_season_be_going_to_end = 2;
    init.self_report_tag = 1;
    receive(init);
    // The reference is taken once and read after each later message, so those messages have to
    // change this same object.
    LeagueWarData& d = war().data();
    EXPECT_EQ(d.p_gathered_citys, (std::vector<int32_t>{101, 102, 101}));

    struct Step {
        bool add;
        int32_t city;
        std::vector<int32_t> after;
    };
    // The steps build on each other: each `after` is the list the next step starts from, so their
    // order matters. Deleting 101 twice removes first one repeat and later the other.
    const Step steps[] = {
        {false, 101, {102, 101}},     // the first of the repeats goes
        {true, 102, {102, 101}},      // a city held already is not added again
        {false, 999, {102, 101}},     // nothing to delete
        {true, 103, {102, 101, 103}}, // a new city goes at the end
        {false, 101, {102, 103}},
    };
    for (const Step& s : steps) {
        if (s.add) {
            receive(qz_net::league_war_add_applied_city_s2c(s.city));
        } else {
            receive(qz_net::league_war_delete_applied_city_s2c(s.city));
        }
        EXPECT_EQ(d.p_gathered_citys, s.after) << (s.add ? "add " : "delete ") << s.city;
    }
    EXPECT_TRUE(d.getSelfForceIsGather(103));
    EXPECT_FALSE(d.getSelfForceIsGather(101));

    // The season flags count only the value 1; a reinit replaces the whole list.
    EXPECT_FALSE(war().getIsBegoingtoend());
    EXPECT_TRUE(d.getIsHaveNewSelfReport());
    receive(qz_net::league_war_season_is_be_going_to_end_update_s2c(uint8_t{1}));
    EXPECT_TRUE(war().getIsBegoingtoend());
    qz_net::league_war_reinit_s2c again;
    // The gathering id is left unset in this message, and the 7 from the init does not survive it:
    // getIsHaveGather is false at the end.
    again.gathered_citys = {104};
    again.self_report_tag = 3;
    receive(again);
    EXPECT_EQ(d.p_gathered_citys, std::vector<int32_t>{104});
    EXPECT_FALSE(d.getIsHaveNewSelfReport());
    EXPECT_FALSE(war().getIsHaveGather());
}

TEST_F(LeagueWarDataTest, ARefreshUpdatesTheCitiesOfTheMapAndNeverGrowsIt) {
    LeagueWarData& d = war().data();
    d._initWarCitys({city(101, 0, "", 1), city(102, 5, "Lanterns", 1)});
    qz_net::league_war_refresh_map_s2c refresh;
    // The refresh names the cities in another order than the map and adds 555, which the map does
    // not hold. Cities are matched by id, so 101 stays at place 0 and 102 at place 1, and 555 is
    // dropped.
    refresh.citys = {city(102, 9, "Harbor", 2), city(555, 1, "Ghost", 1), city(101, 5, "Lanterns", 1)};
    receive(refresh);
    ASSERT_EQ(d.p_warcityDatas.size(), 2u);
    EXPECT_EQ(d.p_warcityDatas[0].p_own_leaguename, "Lanterns");
    EXPECT_EQ(d.p_warcityDatas[1].p_own_leagueid, 9);
    EXPECT_EQ(d.p_warcityDatas[1].p_force, 2);
    EXPECT_EQ(d.getLeagueWarCityVoByCityId(555), nullptr);
    // The player belongs to camp 1. City 102 has just moved to camp 2 in the refresh, so only city
    // 101 still counts as the own camp's.
    EXPECT_TRUE(d.p_warcityDatas[0].getIsSelfForce());
    EXPECT_FALSE(d.p_warcityDatas[1].getIsSelfForce());
    // Leaving the map empties it; the next entry asks for the map again.
    war().leaveCampScene(false);
    EXPECT_TRUE(d.p_warcityDatas.empty());
}

TEST_F(LeagueWarDataTest, TheKingCityMedalsAreReadFromTheFirstGatheringDayOnAndFallBackToTheLargestNumber) {
    struct Case {
        int32_t day;
        int32_t need;
    };
    // Days before the first gathering day read that day's number, which is why days 0 and 1 need
    // the same 500 as day 3. Day 4 has its own number, and day 5 finds none, so the largest int
    // makes the requirement impossible to reach.
    const Case cases[] = {{0, 500}, {1, 500}, {3, 500}, {4, 650}, {5, INT32_MAX}};
    for (const Case& c : cases) {
        receive(qz_net::league_war_season_day_update_s2c(c.day));
        EXPECT_EQ(war().getKingCityGatherNeedForceMedal(), c.need) << "day " << c.day;
    }
    // Without the gathering row the season day is taken as it is.
    tables.feed(R"({"league_gather_proto": {}})");
    receive(qz_net::league_war_season_day_update_s2c(1));
    // The same day 1 gave 500 above. Now nothing raises it to the first gathering day, and day 1
    // itself has no number.
    EXPECT_EQ(war().getKingCityGatherNeedForceMedal(), INT32_MAX);
}

TEST_F(LeagueWarDataTest, AFreeBigCityOfAnotherCampCannotBeGatheredAt) {
    struct Case {
        int32_t city;
        S state;
        S seen;
    };
    // City 103 is a big city of camp 2, while the player is in camp 1. Only its two free states,
    // UNGATHER and BELONG_OTHERLEAGUE, turn into CANNOT_GATHER; a gathering already made or a
    // defence passes through unchanged. The other cities keep whatever state they are given.
    const Case cases[] = {
        {103, S::UNGATHER, S::CANNOT_GATHER}, {103, S::BELONG_OTHERLEAGUE, S::CANNOT_GATHER},
        {103, S::HADGATHER, S::HADGATHER},    {103, S::DEFENCE, S::DEFENCE},
        {102, S::UNGATHER, S::UNGATHER},      {102, S::BELONG_OTHERLEAGUE, S::BELONG_OTHERLEAGUE},
        {101, S::UNGATHER, S::UNGATHER},      {104, S::UNGATHER, S::UNGATHER},
    };
    for (const Case& c : cases) {
        LeagueWarCityDetailsData d;
        d._initData(c.city, static_cast<int32_t>(c.state), 0, "", 0, 0, 0, 0, 0, 0, 0, 0);
        EXPECT_EQ(d.getMyState(), static_cast<int32_t>(c.seen)) << "city " << c.city << " state " << int(c.state);
    }
    // The player's camp decides: in camp 2 the big city of camp 2 is free.
    setCamp(2, 5);
    LeagueWarCityDetailsData d;
    d._initData(103, static_cast<int32_t>(S::UNGATHER), 0, "", 0, 0, 0, 0, 0, 0, 0, 0);
    // City and state are those of the first case above, which gave CANNOT_GATHER; only the
    // player's camp differs.
    EXPECT_EQ(d.getMyState(), static_cast<int32_t>(S::UNGATHER));
}

TEST_F(LeagueWarDataTest, CountdownsRunFromReceiptOnTheDeviceClockAndStopAtZero) {
    LeagueWarCityDetailsData d;
    // The 100 and the 30 are the protection and the gathering countdown in seconds, both counted
    // from this call.
    d._initData(101, 3, 0, "", 0, 100, 30, 0, 0, 0, 5, 0);
    EXPECT_EQ(d.getProtectCd(), 100);
    EXPECT_EQ(d.getGatherLeftTime(), 30);
    advance(29);
    EXPECT_EQ(d.getGatherLeftTime(), 1);
    EXPECT_EQ(d.getGatherStartLeftTime(), 0);
    // Together with the 29 seconds before, the clock is now 529 seconds on, far past both
    // countdowns, so they must stop at 0 and not go negative.
    advance(500);
    EXPECT_EQ(d.getProtectCd(), 0);
    EXPECT_EQ(d.getGatherLeftTime(), 0);

    qz_net::league_war_gather_s2c seen;
    seen.city = 101;
    const LeagueWarGatherData other(seen);
    EXPECT_EQ(other.getGatherLeftTime(), 0);
    qz_net::l_gather_data row;
    row.gather_left_sec = 10;
    const LeagueWarGatherVo vo(row);
    // The record was built after the clock had moved 529 seconds and still has its full 10,
    // because each record counts from its own creation.
    EXPECT_EQ(vo.getGatherLefttime(), 10);
    advance(11);
    EXPECT_EQ(vo.getGatherLefttime(), 0);
}

TEST_F(LeagueWarDataTest, WhoMayJoinAGathering) {
    struct Case {
        int32_t league;
        int32_t force;
        int32_t city;
        bool join;
    };
    // The player is in league 5 and camp 1. The rows for city 101 differ only in the camp, so they
    // show that the camp is checked before the kind of city matters.
    const Case cases[] = {
        {5, 2, 103, true},                      // the owning league, whatever the camp and the city
        {5, 1, 102, true},  {9, 2, 101, false}, // another camp
        {9, 1, 101, true},                      // another league of the camp: small city
        {9, 1, 104, true},                      //   and the king city
        {9, 1, 102, false},                     //   not a big city
        {9, 1, 777, false},                     //   nor a city without a row
    };
    for (const Case& c : cases) {
        qz_net::league_war_gather_s2c m;
        m.city = c.city;
        m.leagueid = c.league;
        m.force = static_cast<uint8_t>(c.force);
        EXPECT_EQ(LeagueWarGatherData(m).getIsCanJoin(), c.join) << "league " << c.league << " city " << c.city;
        qz_net::l_war_team t;
        // The same rule is checked on a signed-up team. The team's record is given its city as a
        // separate constructor argument, while the gathering reads it from the message.
        t.leagueid = c.league;
        t.force = static_cast<uint8_t>(c.force);
        EXPECT_EQ(LeagueWarCitySignUpTeamVo(t, c.city).getIsCanJoin(), c.join) << "signed-up team, city " << c.city;
    }
}

TEST_F(LeagueWarDataTest, OnlySmallCitiesStartEarlyByTheirStarterOrTheForceStartRight) {
    struct Case {
        int32_t city;
        int64_t starter;
        uint8_t position;
        bool early;
    };
    // The player's role id is 77, so a starter of 12 is somebody else. The last two rows give the
    // player every right there is, which leaves the kind of city as the only reason for the
    // refusal.
    const Case cases[] = {
        {101, 77, 5, true},  // the starter
        {101, 12, 3, true},  // a position with the force-start right
        {101, 12, 5, false}, // neither
        {102, 77, 1, false}, // big city, even for the starter with the right
        {104, 77, 1, false}, // king city
    };
    for (const Case& c : cases) {
        setCamp(1, c.position);
        qz_net::league_war_self_gather_s2c m;
        m.city = c.city;
        m.init_roleid = c.starter;
        EXPECT_EQ(LeagueWarGatherData(m).getIsCanShowForceStart(), c.early) << "city " << c.city;
    }
}

TEST_F(LeagueWarDataTest, OwnGatheringsKeepTheirCountersAndSlotsAreFoundByNumber) {
    qz_net::league_war_self_gather_s2c own;
    own.city = 101;
    own.gatherid = 9;
    own.straights = 3;
    own.skill_recovers = 0;
    own.faction = 2;
    // Two members share slot 2, so the lookup below has to settle on one of them; slot 3 stays
    // empty and must give null.
    own.members = {member(2, 77), member(4, 12), member(2, 13)};
    own.king_heads.resize(1);
    LeagueWarGatherData d(own);
    EXPECT_TRUE(d.p_isself);
    EXPECT_FALSE(d.getIsAttack());
    EXPECT_FALSE(d.getIsHaveBoughtTimes()) << "the streak cap without buying";
    // More straights than the cap of 3 or at least one skill recovery each count as bought times
    // on their own. The streak goes back to 3 before the recovery is tried, so each reason is
    // tested alone.
    d.p_straights = 4;
    EXPECT_TRUE(d.getIsHaveBoughtTimes());
    d.p_straights = 3;
    d.p_skill_recovers = 1;
    EXPECT_TRUE(d.getIsHaveBoughtTimes());
    ASSERT_NE(d.getMemberDataByIndex(2), nullptr);
    EXPECT_EQ(d.getMemberDataByIndex(2)->p_role.roleid, 77) << "the first of two on one slot";
    EXPECT_EQ(d.getMemberDataByIndex(3), nullptr);

    // The update names another city and carries no members, so both must be replaced. The recovery
    // count, the faction and the head list have to keep their earlier values of 1, 2 and one
    // entry.
    qz_net::league_war_self_gather_update_s2c empty;
    empty.city = 102;
    empty.gatherid = 10;
    d.updateSelfGatherData(empty);
    EXPECT_TRUE(d.p_members.empty());
    EXPECT_EQ(d.p_city, 102);
    EXPECT_EQ(d.p_skill_recovers, 1);
    EXPECT_EQ(d.p_faction, 2);
    EXPECT_EQ(d.p_heads.size(), 1u);

    // A gathering that is only looked at is not marked as the player's own; its faction reads 1
    // and it reports no bought times.
    qz_net::league_war_gather_s2c seen;
    seen.members = {member(1, 77)};
    const LeagueWarGatherData looked(seen);
    EXPECT_FALSE(looked.p_isself);
    EXPECT_EQ(looked.p_faction, 1);
    EXPECT_FALSE(looked.getIsHaveBoughtTimes());
}

TEST_F(LeagueWarDataTest, InvitationPlacesFillUpToTheLimitAndNeverCut) {
    auto base = [](int32_t id) {
        qz_net::league_base_data b;
        b.id = id;
        return b;
    };
    LeagueWarInvitedData d;
    // With no league invited there are still three places, all of them fillers.
    EXPECT_EQ(d.getInviteData().size(), 3u);
    qz_net::league_war_king_invited_leagues_s2c msg;
    msg.leagues = {base(1), base(2), base(3), base(4)};
    d.initData(msg);
    auto shown = d.getInviteData();
    ASSERT_EQ(shown.size(), 4u);
    // This compares pointers, not contents: the places hold the stored records themselves, so a
    // change to one is seen in both lists.
    EXPECT_EQ(shown[0], d.p_leagues[0]) << "the same records";
    d.onDeleteInviteLeague(99);
    EXPECT_EQ(d.p_leagues.size(), 4u);
    // An empty message clears the four leagues from before, so the counts below start from
    // nothing.
    d.initData({});
    d.onAddInviteLeague(base(7));
    // Adding the same league again does not create a second entry that survives: after one delete,
    // exactly one of the two is left.
    d.onAddInviteLeague(base(7));
    d.onDeleteInviteLeague(7);
    ASSERT_EQ(d.p_leagues.size(), 1u);
    shown = d.getInviteData();
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_TRUE(shown[0]->p_ishavedata);
    // Fillers are told apart by p_ishavedata, so code that walks the places must check it before
    // using a league's details.
    EXPECT_FALSE(shown[2]->p_ishavedata);
}

TEST_F(LeagueWarDataTest, TheLetterFlagsCountOnlyTheValueOne) {
    LeagueWarMsgManager& letters = *Global::get<LeagueWarMsgManager>();
    struct Case {
        uint8_t board;
        uint8_t event;
        bool tip;
    };
    const Case cases[] = {{0, 0, false}, {1, 0, true}, {0, 1, true}, {2, 2, false}};
    for (const Case& c : cases) {
        qz_net::force_letter_reinit_s2c m;
        m.board_tag = c.board;
        m.event_tag = c.event;
        receive(m);
        EXPECT_EQ(letters.getTipVisible(), c.tip) << int(c.board) << "/" << int(c.event);
        // An event alone, as in the third case, lights the letters' dot but not the gathering dot,
        // which looks at the board flag only.
        EXPECT_EQ(war().getGatherTip(), c.board == 1) << "the gathering dot follows a new board";
    }
    // The last case left the board flag at 2 and the gathering dot off, so it is the new gathering
    // id that lights it here.
    receive(qz_net::league_war_update_gatherid_s2c(4));
    EXPECT_TRUE(war().getGatherTip());
}

} // namespace league_war_data_test
} // namespace kt
