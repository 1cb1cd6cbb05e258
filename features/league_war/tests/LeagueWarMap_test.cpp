// The war map: its touch area's bounds, zoom, city taps and minute refresh, and the focus mark
// moving from city to city.
#include "features/league_war/tests/LeagueWarTestSupport.h"

#include "engine/Time.h"
#include "features/league_war/CampTouch.h"
#include "features/world_map/HeadManager.h"
#include "features/world_map/SceneHeads.h"

#include <gtest/gtest.h>

namespace kt {
namespace league_war_map_test {

using testing::LeagueWarTest;

// In whole seconds. The tests add seconds to it and multiply by 1000 only when they hand it to
// setWallClock.
constexpr int64_t T0 = 1800000000;

// Gives each test the same starting wall clock and a list of the objects it made, so that neither
// a time nor a named object carries over into the next test.
class LeagueWarMapTest : public LeagueWarTest {
protected:
    void SetUp() override {
        LeagueWarTest::SetUp();
        engine::Time::setWallClock(T0 * 1000, 0);
    }
    void TearDown() override {
        // Tests place objects by fixed names such as colliderLeftBottom, so one left behind could
        // be picked up by a later test's lookup.
        for (engine::GameObject* go : made) {
            engine::Object::DestroyImmediate(go);
        }
        engine::Time::useSystemWallClock();
        LeagueWarTest::TearDown();
    }
    // The fixture owns what this returns: TearDown destroys every object in the list, so a test
    // must not destroy one itself.
    engine::GameObject* make(const std::string& name, engine::Vector3 at = {}) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->transform()->setPosition(at);
        made.push_back(go);
        return go;
    }
    std::vector<engine::GameObject*> made;
};

TEST_F(LeagueWarMapTest, TheCameraStaysWithinTheCornersGivenInAnyOrder) {
    // Without a scene the corners go by their bare names; the right-up one may lie anywhere.
    make("colliderLeftBottom", {50, 0, -20});
    // Its x is below that of the left-bottom corner, so the bounds have to come from the smaller
    // and larger value on each axis: x from -30 to 50, z from -20 to 40.
    make("colliderRightUp", {-30, 0, 40});
    CampTouch* touch = make("touch")->AddComponent<CampTouch>();
    touch->initDrag();
    engine::GameObject* camera = make("camera");
    struct Case {
        engine::Vector3 asked, placed;
    } cases[] = {
        {{0, 12, 0}, {0, 12, 0}},
        {{-90, 12, 0}, {-30, 12, 0}},
        {{90, 7, 100}, {50, 7, 40}},
        {{10, 30, -60}, {10, 30, -20}},
    };
    // Only x and z are held to the bounds: asking for (90, 7, 100) gives (50, 7, 40), with x and z
    // cut to their upper ends and the height 7 untouched.
    for (const Case& c : cases) {
        touch->initCameraPosRestrictly(camera->transform(), c.asked);
        const engine::Vector3 p = camera->transform()->position();
        EXPECT_FLOAT_EQ(p.x, c.placed.x) << c.asked.x;
        EXPECT_FLOAT_EQ(p.y, c.placed.y) << "the height stays as asked";
        EXPECT_FLOAT_EQ(p.z, c.placed.z) << c.asked.z;
    }
}

TEST_F(LeagueWarMapTest, ZoomStaysBetweenSeventyPercentAndTheBaseView) {
    // Each 20 units of dis take one degree off the view, and the result is held between 28 and 40
    // for a base of 40. So 40 with 100 gives 35, 35 with 1000 would give -15 and stops at 28, and
    // 30 with -400 would give 50 and stops at 40.
    struct Case {
        float current, dis, result;
    } cases[] = {{40, 100, 35}, {35, 1000, 28}, {30, -400, 40}, {28, 10, 28}, {40, -10, 40}};
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(CampTouch::zoomedFov(c.current, c.dis, 40), c.result) << c.current << " " << c.dis;
    }
}

TEST_F(LeagueWarMapTest, OnlyATapOnAKnownCityAsksForItsDetails) {
    war().data()._initWarCitys({city(101, 5, "Mine", 1)});
    CampTouch* touch = make("touch")->AddComponent<CampTouch>();
    // The id is read after the marker, which may have text before it. 102 reads well but is not
    // among the war's cities, an empty or non-numeric tail gives no id, and Tree_101 lacks the
    // marker.
    struct Case {
        const char* name;
        int sent;
    } cases[] = {
        {"LeagueWarCity_101", 1}, {"LeagueWarCity_102", 0}, {"LeagueWarCity_", 0},
        {"LeagueWarCity_x1", 0},  {"Tree_101", 0},          {"mapLeagueWarCity_101", 1},
    };
    // The count of sent requests runs on through the loop, so a rejected tap must leave it where
    // the previous case did.
    int total = 0;
    for (const Case& c : cases) {
        touch->onClickCollider(make(c.name));
        total += c.sent;
        EXPECT_EQ(sends("league_war_city_details_c2s"), total) << c.name;
    }
}

TEST_F(LeagueWarMapTest, TheMapIsRefreshedOnceSixtyOneWholeSecondsHavePassed) {
    CampTouch* touch = make("touch")->AddComponent<CampTouch>();
    // The wait is counted from here, at T0, so the seconds below are the time since onInit.
    touch->onInit();
    for (int64_t s : {1, 59, 60}) {
        engine::Time::setWallClock((T0 + s) * 1000, 0);
        touch->onLastUpdate();
    }
    EXPECT_EQ(sends("league_war_refresh_map_c2s"), 0);
    engine::Time::setWallClock((T0 + 61) * 1000, 0);
    touch->onLastUpdate();
    // A second update at the same moment sends nothing, because the refresh has restarted the
    // wait.
    touch->onLastUpdate();
    EXPECT_EQ(sends("league_war_refresh_map_c2s"), 1);
    // 122 is 61 seconds after the refresh at 61, the next moment at which one is due.
    engine::Time::setWallClock((T0 + 122) * 1000, 0);
    touch->onLastUpdate();
    EXPECT_EQ(sends("league_war_refresh_map_c2s"), 2);
}

TEST_F(LeagueWarMapTest, FocusMovesTheMarkFromThePreviousCity) {
    Global::install<HeadManager>();
    std::vector<std::shared_ptr<LeagueWarCityHead>> heads;
    for (int32_t id : {101, 102}) {
        heads.push_back(
            std::dynamic_pointer_cast<LeagueWarCityHead>(Global::use<HeadManager>().createLeagueWarCityHeader(
                make("LeagueWarCity_" + std::to_string(id)), LeagueWarCityHeadData{id, true, 10001, 1})));
        ASSERT_TRUE(heads.back());
    }
    // Reads both marks together, 101 first and 102 second, so each check also shows that the other
    // city is right.
    auto marks = [&] { return std::vector<bool>{heads[0]->isFocus(), heads[1]->isFocus()}; };
    war().setFocusToPointId(101, true);
    EXPECT_EQ(marks(), (std::vector<bool>{true, false}));
    war().setFocusToPointId(102, true);
    EXPECT_EQ(marks(), (std::vector<bool>{false, true})) << "the previous city is unmarked first";
    // Focusing the focused city without the mark leaves the mark as it was.
    war().setFocusToPointId(102, false);
    EXPECT_EQ(marks(), (std::vector<bool>{false, true}));
    // Another city without the mark still takes the mark off the previous one.
    war().setFocusToPointId(101, false);
    EXPECT_EQ(marks(), (std::vector<bool>{false, false}));
    EXPECT_EQ(war().focusedCity(), 101);
}

TEST_F(LeagueWarMapTest, FocusOnACityWithoutItsObjectKeepsTheMarkAndLogs) {
    war().setFocusToPointId(0, true);
    EXPECT_EQ(war().focusedCity(), 0) << "city 0 is no city";
    // No object was made for 101, so there is nothing to mark; the city is still stored as the
    // focus and the miss goes to the log.
    war().setFocusToPointId(101, true);
    EXPECT_EQ(war().focusedCity(), 101);
    EXPECT_NE(logText().find(" NOT FOUND pointId 101"), std::string::npos);
    // Clearing leaves -1, not the 0 read at the start, so code that tests for "no focus" has to
    // allow for both values.
    war().clearTargetLevelId();
    EXPECT_EQ(war().focusedCity(), -1);
}

} // namespace league_war_map_test
} // namespace kt
