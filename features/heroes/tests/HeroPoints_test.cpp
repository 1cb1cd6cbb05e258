// Attribute points and the experience rush: how many points a hero can still buy, which heroes
// hold bought points, rush prices with a free rush and the discount, rush experience, and the
// activities' time left.
#include "features/heroes/HeroInfoData.h"
#include "features/heroes/tests/HeroTestSupport.h"

#include "engine/Time.h"

#include <gtest/gtest.h>

namespace kt::testing {
namespace {

using A = AttrKeyDefine;
using P = RoleDefine::RolePointAddType;

// Builds one attribute's entry. Normal and super points are separate counts, and the super count
// is 0 unless given.
qz_net::point_data pt(int32_t attr, int32_t point, int32_t superPoint = 0) {
    qz_net::point_data p;
    p.attr_effect_id = attr;
    p.point = point;
    p.super_point = superPoint;
    return p;
}

// Builds a point record. The cases pass hero 0, because the fixture's hero() writes the real id
// over it.
qz_net::hero_points points(int64_t hero, std::vector<qz_net::point_data> list, int32_t leftAttr = 0,
                           int32_t leftPotential = 0, int32_t boughtAttr = 0, int32_t boughtPotential = 0) {
    qz_net::hero_points h;
    h.heroid = hero;
    h.points = std::move(list);
    h.left_attr_point = leftAttr;
    h.left_potential_point = leftPotential;
    h.bought_attr_point = boughtAttr;
    h.bought_potential_point = boughtPotential;
    return h;
}

// Fixture that works on a HeroInfoData directly, with no manager or messages, over a few small
// table rows.
class HeroPointsTest : public HeroTest {
protected:
    // The rows are chosen so that results can be worked out by hand: the point function opens at
    // level 20, and the rush prices differ from row to row, so a wrong row gives a wrong sum.
    void SetUp() override {
        HeroTest::SetUp();
        // Points 1 and 2 are attribute points, 11 and 12 potential points.
        tables.feed(R"({"points_proto": {"1": {"type": 1}, "2": {"type": 1}, "11": {"type": 2}, "12": {"type": 2}},
            "funcopen_proto": {"22": {"level": 20}},
            "times_price_proto": {"0": {"buy_exp_price": [0, 7]}, "5": {"buy_exp_price": [0, 40]},
                                  "6": {"buy_exp_price": [0, 60]}},
            "misc_common_proto": {"1": {"exprush_baseexp": 1000}}})");
    }
    // Sets one hero (10) or the lord (1) at a level, with its point record.
    void hero(int32_t type, int32_t level, const qz_net::hero_points& p) {
        const int64_t id = type == 1 ? 1 : 10;
        data.initAssistantData({heroRec({id, type, 101, level})});
        // The record comes in as const, so a copy takes the id of the hero that was just created.
        qz_net::hero_points q = p;
        q.heroid = id;
        data.initHeroPoints({q});
    }

    HeroInfoData data;
};

// Checks how many points can still be bought, for a whole kind and for one attribute, and when the
// call reports that a cap was reached.
TEST_F(HeroPointsTest, BuyLimitsAndCaps) {
    struct Case {
        const char* name;
        int32_t type; // 1 the lord
        int32_t level;
        P kind;
        std::optional<int32_t> attr; // one attribute, else all
        qz_net::hero_points rec;
        int32_t want;
        int32_t resultType; // starts at −1
    };
    // The attribute rows fit three points a level for a hero and six for the lord, up to 1500:
    // level 400 gives 1200, and the lord has 1500 at 250. Points held are taken off. In the
    // potential row 15 + 5 assigned and 5 unassigned leave 85 of 110, and the 9 on attribute 1 do
    // not count. In the super row only the 4 super points of attribute 1 are taken from 30, not
    // the 6 unassigned ones.
    const std::vector<Case> cases = {
        {"attribute, below the cap", 2, 400, P::ATTR, {}, points(0, {}), 1200, -1},
        {"attribute, at the cap", 2, 500, P::ATTR, {}, points(0, {}), 1500, 1},
        {"the lord reaches the cap at half the level", 1, 250, P::ATTR, {}, points(0, {}), 1500, 1},
        {"potential less unassigned and assigned",
         2,
         10,
         P::PROTENT,
         {},
         points(0, {pt(11, 15), pt(12, 5), pt(1, 9)}, 0, 5),
         85,
         -1},
        {"super attribute sums super points only",
         2,
         10,
         P::SUPER_ATTR,
         {},
         points(0, {pt(1, 3, 4), pt(11, 0, 9)}, 6),
         26,
         -1},
        {"never below 0", 2, 1, P::ATTR, {}, points(0, {pt(1, 50)}), 0, -1},
        {"another kind", 2, 10, static_cast<P>(7), {}, points(0, {}), 0, -1},
        {"one attribute", 2, 100, P::ATTR, 1, points(0, {pt(1, 30), pt(2, 40)}, 5), 65, -1},
        {"one attribute at its cap", 2, 600, P::PROTENT, 12, points(0, {pt(12, 100)}), 400, 1},
        {"one super attribute before its cap is reached", 2, 300, P::SUPER_ATTR, 1, points(0, {}), 0, -1},
        {"one super attribute of the lord at 500", 1, 500, P::SUPER_PROTENT, 11, points(0, {pt(11, 0, 20)}), 480, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        hero(c.type, c.level, c.rec);
        const int64_t id = c.type == 1 ? 1 : 10;
        // Starts at -1 so that an untouched result can be told from a written one. The rows expect
        // 1 for a normal cap and 2 for a super one.
        int32_t resultType = -1;
        // A row that names an attribute goes through the call for that attribute; the others ask
        // about the whole kind.
        const int32_t got = c.attr ? data.getHeroCanBuyPointBySpecialType(id, c.kind, *c.attr, resultType)
                                   : data.getHeroCanBuyPoint(id, c.kind, resultType);
        EXPECT_EQ(got, c.want);
        EXPECT_EQ(resultType, c.resultType);
    }
    int32_t resultType = -1;
    // An unknown hero gives 0 instead of failing.
    EXPECT_EQ(data.getHeroCanBuyPoint(99, P::ATTR, resultType), 0);
    // A second data object has the hero but was never given point records, which is a different
    // path to 0 from the unknown hero above.
    HeroInfoData fresh;
    fresh.initAssistantData({heroRec({10, 2, 101, 10})});
    EXPECT_EQ(fresh.getHeroCanBuyPoint(10, P::ATTR, resultType), 0); // no point record
}

TEST_F(HeroPointsTest, PointReadsAndTheBoughtPointTest) {
    hero(2, 30, points(0, {pt(1, 6), pt(2, 3), pt(11, 0)}, 2, 0));
    EXPECT_TRUE(data.getIshavePoint(10));
    EXPECT_EQ(data.getLeftPointByType(10, 1), 2);
    // Type 3 is neither of the two kinds of points, so it reads as 0.
    EXPECT_EQ(data.getLeftPointByType(10, 3), 0);
    EXPECT_TRUE(data.getIshavePointByType(10, 1));
    EXPECT_FALSE(data.getIshavePointByType(10, 2)); // an entry of 0 points does not count
    // Attributes 1 and 2 are both of type 1, so 6 + 3 gives 9 assigned; the next line adds the 2
    // unassigned ones for 11.
    EXPECT_EQ(data.getPointByType(10, 1), 9);
    EXPECT_EQ(data.getAllPointsByType(10, 1), 11);

    // Level 30, the function opens at 20: 11 points of a type are earned, 12 are not.
    struct Case {
        const char* name;
        int32_t level;
        qz_net::hero_points rec;
        bool want;
    };
    // Assigned and unassigned points count together: 9 + 2 is within the 11 earned, 10 + 2 is not.
    // A bought count above 0 is enough by itself. Exactly at the open level a single assigned
    // point already reads as bought.
    const std::vector<Case> cases = {
        {"11 attribute points at 30", 30, points(0, {pt(1, 9)}, 2, 0), false},
        {"12 attribute points at 30", 30, points(0, {pt(1, 10)}, 2, 0), true},
        {"11 potential points at 30", 30, points(0, {pt(11, 11)}), false},
        {"one bought point", 30, points(0, {}, 0, 0, 0, 1), true},
        {"at the open level with a point", 20, points(0, {pt(2, 1)}), true},
        {"below the open level without points", 5, points(0, {}), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        hero(2, c.level, c.rec);
        EXPECT_EQ(data.checkHeroHadBoughtAttr(10), c.want);
    }

    // Untouched duplicates: level 1, never advanced, no bought points; the flag changes nothing.
    data.initAssistantData({heroRec({20, 2, 101, 1}), heroRec({21, 2, 101, 2}), heroRec({22, 2, 101, 1, 1}),
                            heroRec({23, 2, 101, 1}), heroRec({24, 2, 102, 1})});
    // This leaves hero 20 as the only match: 21 is level 2, 22 is advanced, 23 now has a bought
    // point and 24 has another proto id.
    data.initHeroPoints({points(23, {}, 0, 0, 1)});
    EXPECT_EQ(data.getCountByProtoId(101, false), 1);
    EXPECT_EQ(data.getCountByProtoId(101, true), 1);

    // Removing a hero must take its point record along, or the record would outlive its owner.
    data.deleteAssistantData({23});
    EXPECT_FALSE(data.getHeroPoint(23));
}

TEST_F(HeroPointsTest, RushPricesWithTheFreeRushAndTheDiscount) {
    data.initAssistantData({heroRec({10, 2, 101, 10}), heroRec({11, 2, 101, 10}), heroRec({12, 2, 101, 10})});
    // For each hero the second number is the rushes already made and the third is the free ones
    // left.
    data.initHeroExpRush(
        {qz_net::exp_rush_data(10, 4, 1), qz_net::exp_rush_data(11, 4, 0), qz_net::exp_rush_data(12, 9, 0)});
    struct Case {
        const char* name;
        int64_t hero;
        int32_t times;
        int32_t want;
    };
    // The price row is the rushes made plus one, and it holds for the whole batch. Hero 10 has
    // made 4, so row 5 costs 40; three rushes with one free cost 2 × 40 = 80, not 40 + 60. Hero 12
    // would need row 10, which is not in the table, so row 0 gives 2 × 7 = 14.
    const std::vector<Case> cases = {
        {"three with one free: two at the row of the next rush", 10, 3, 80},
        {"one, free", 10, 1, 0},
        {"none", 11, 0, 0},
        {"three paid", 11, 3, 120},
        {"a row that is missing takes row 0", 12, 2, 14},
        {"no rush record", 99, 3, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(data.getExpRushCostByHeroIdAndTimes(c.hero, c.times), c.want);
        // With no activity running, the activity price has to match the plain one in every row.
        EXPECT_EQ(data.getExpRushCostByHeroIdAndTimesWithActivity(c.hero, c.times), c.want); // no activity
    }
    EXPECT_EQ(data.getExpRushCostByHeroId(10), 0); // free, whatever the count
    // The next single rush of hero 11 takes row 5 and has no free one to use.
    EXPECT_EQ(data.getExpRushCostByHeroId(11), 40);

    // The activity hub (built after the heroes) prices the rush with the experience rush's discount.
    const auto rush = [](int32_t percent) {
        // The discount row is recognised by its address, so the percentage is returned only when
        // the caller passes that very row by reference; any other rate gets 0. The percentage is
        // captured by value and outlives the outer call.
        return [percent](const auto& rate) {
            return &rate == &Proto::fixed_rows::ACTIVITY_DISCOUNT_EXPRUSH ? percent : 0;
        };
    };
    HeroHooks::get().getActivityDiscountByType = rush(80);
    // The hook alone changes nothing in the price; the activity also has to be on.
    data.setExprushAct(1, 100);
    EXPECT_EQ(data.getExpRushCostByHeroIdAndTimesWithActivity(10, 3), 64); // floor(80 × 0.8)
    EXPECT_EQ(data.getExpRushCostByHeroIdAndTimesWithActivity(12, 3), 16); // floor(21 × 0.8)
    HeroHooks::get().getActivityDiscountByType = rush(55);
    // 40 × 0.55 is exactly 22, so rounding down must not turn it into 21.
    EXPECT_EQ(data.getExpRushCostByHeroIdAndTimesWithActivity(11, 1), 22);

    // One rush gives 5% of the experience the next level needs, plus the base.
    data.getHeroDataById(10)->init(A::ATTR_SELF_UPEXP, int64_t{1999});
    EXPECT_EQ(data.getExpRushAddExpByHeroId(10), 99 + 1000);
    EXPECT_EQ(data.getExpRushAddExpByHeroId(99), 0);
    // An empty list replaces the old records. Hero 10 still exists, but without a rush record its
    // gain is 0.
    data.initHeroExpRush({});
    EXPECT_EQ(data.getExpRushAddExpByHeroId(10), 0);
}

TEST_F(HeroPointsTest, ActivityTimeLeftCountsDownFromTheReport) {
    engine::Time::setWallClock(1'700'000'000'000, 0);
    data.setExprushAct(1, 100);
    // Tag 0 marks the critical activity as off, yet its 50 seconds are stored and count down all
    // the same.
    data.setExprushCrtAct(0, 50);
    EXPECT_TRUE(data.getIsInExpRushAct());
    EXPECT_FALSE(data.getIsInExpRushCrtAct());
    // The clock is in milliseconds and the time left in seconds: 30 000 ms later, 100 becomes 70
    // and 50 becomes 20.
    engine::Time::setWallClock(1'700'000'030'000, 0);
    EXPECT_EQ(data.getExpRushActLeftTime(), 70);
    EXPECT_EQ(data.getExpRushCrtActLeftTime(), 20);
    // 200 seconds after the report the 100 have run out, and the time left stops at 0 instead of
    // going negative.
    engine::Time::setWallClock(1'700'000'200'000, 0);
    EXPECT_EQ(data.getExpRushActLeftTime(), 0);
}

} // namespace
} // namespace kt::testing
