// The tavern's state: countdowns against the device clock, the collection lists, the activities
// and the discount offers.
#include "features/recruiting/tests/RecruitingTestSupport.h"

#include "protocol/hero_discount_shop.h"
#include "protocol/hero_recruit.h"

#include <gtest/gtest.h>

namespace kt {
namespace {

// Works on a bare NewBarData, without manager or windows, so each result comes from the data and
// the prototype table alone. Two attribute types are used, so that sums kept per type can be told
// apart.
class NewBarDataTest : public testing::RecruitingTest {
protected:
    void SetUp() override {
        RecruitingTest::SetUp();
        tables.feed(R"({"servant_hero_proto": {
            "501": {"star": 5, "herotype": 2, "attr_type": 3902, "attr_value": 10},
            "502": {"star": 5, "herotype": 2, "attr_type": 3904, "attr_value": 7},
            "401": {"star": 4, "herotype": 2, "attr_type": 3902, "attr_value": 3}}})");
    }
    NewBarData data;
};

TEST_F(NewBarDataTest, CountdownsRunAgainstTheDeviceClockAndStopAtZero) {
    struct Case {
        int32_t left;
        int64_t elapsed;
        int32_t expected;
    } cases[] = {{100, 0, 100},
                 {100, 40, 60},
                 {100, 100, 0},
                 {100, 500, 0},
                 {0, 0, 0},
                 {-5, 0, 0},
                 // A clock set back moves the countdown by as much, never past what was sent plus
                 // the difference.
                 {100, -30, 130}};
    // The clock is put back before each update, because the countdown runs from the device time at
    // which the value arrived. 100 sent and read 40 seconds later gives 60; read 500 seconds later
    // it gives 0, not -400.
    for (const Case& c : cases) {
        setClock(testing::kClock);
        data.UpdateLeftTime(1, c.left);
        setClock(testing::kClock + c.elapsed);
        EXPECT_EQ(data.GetfreeTime(1), c.expected) << c.left << " after " << c.elapsed;
    }
    // Far-apart values never overflow.
    setClock(testing::kClock);
    data.UpdateLeftTime(1, INT32_MAX);
    EXPECT_EQ(data.GetfreeTime(1), INT32_MAX);
}

TEST_F(NewBarDataTest, InitFillsBothTypesAndTypeOtherThanOneIsLuxury) {
    // The normal and luxury values differ in each pair, so reading a type from the wrong slot
    // shows. Types 3, 7 and 9 below all have to land on the luxury slot.
    qz_net::recruit_init_s2c m;
    m.left_sec_normal = 0;
    m.left_sec_luxury = 300;
    m.collect_protoids = {501, 401};
    m.prompt_protoids = {501};
    m.normal_cost_draw_tag = 1;
    m.luxury_cost_draw_tag = 0;
    data.InitData(m);
    EXPECT_EQ(data.GetfreeTime(1), 0);
    EXPECT_EQ(data.GetfreeTime(2), 300);
    EXPECT_EQ(data.GetfreeTime(3), 300);
    // A tag of 1 means the first paid draw of that type is used up, and 0 means it is still to
    // come.
    EXPECT_FALSE(data.getDrawTypeIsFirst(1));
    EXPECT_TRUE(data.getDrawTypeIsFirst(7));
    // Written through type 3 and read through type 2: both must reach the same luxury entry.
    data.UpdateFirstCostDraw(3, 1);
    EXPECT_FALSE(data.getDrawTypeIsFirst(2));
    data.updatefree10drawlefttimes(9, 4);
    EXPECT_EQ(data.getFree10DrawLeftTimes(2), 4);
    EXPECT_EQ(data.getFree10DrawLeftTimes(1), 0);
    EXPECT_EQ(data.GetCollectNum(), 2);
    EXPECT_TRUE(data.GetIsNewHeroProto(501));
}

TEST_F(NewBarDataTest, CollectionKeepsRepeatsButMarksEachNewIdOnce) {
    qz_net::recruit_add_collect_protoids_s2c add;
    // 501 comes twice: the collection grows to three entries, while the new marks hold 501 and 502
    // once each.
    add.collect_protoids = {501, 501, 502};
    data.AddNewProto(add);
    EXPECT_EQ(data.GetCollectNum(), 3);
    EXPECT_EQ(data.promptProtoids(), (std::vector<int32_t>{501, 502}));
    // The bonus counts a repeat again; a prototype without a row adds nothing.
    add.collect_protoids = {999};
    data.AddNewProto(add);
    auto bonus = data.GetAddAttrs();
    ASSERT_NE(bonus.find(3902), nullptr);
    // The collection is now 501, 501, 502 and 999. The two 501s give 10 + 10 = 20 for type 3902
    // and 502 gives 7 for 3904, so exactly two types are present.
    EXPECT_EQ(*bonus.find(3902), 20);
    EXPECT_EQ(*bonus.find(3904), 7);
    EXPECT_EQ(bonus.size(), 2u);

    EXPECT_TRUE(data.GetIsHaveNewProtoByStar(5));
    EXPECT_FALSE(data.GetIsHaveNewProtoByStar(4));
    // 777 was never marked and must simply be passed over. 999 has no row and so no star, but it
    // is named too, because GetIsHaveNewHero turns false only when no mark is left.
    data.DeletePromptProtos({501, 502, 777, 999});
    EXPECT_FALSE(data.GetIsHaveNewHero());
    EXPECT_FALSE(data.GetIsHaveNewProtoByStar(5));
    // Deleting the marks leaves the collection itself alone.
    EXPECT_TRUE(data.GetIsHadCollected(501));
}

TEST_F(NewBarDataTest, ActivitiesAndOffers) {
    qz_net::recruit_limit_act_update_s2c act;
    act.status = 7;
    act.left_sec = 60;
    data.updateActData(act);
    EXPECT_TRUE(data.getIsInActivity());
    // Exactly the 60 seconds sent have passed, so this is the boundary: with nothing left, the
    // activity is already over.
    setClock(testing::kClock + 60);
    // It ends on the client without any message.
    EXPECT_FALSE(data.getIsInActivity());

    qz_net::hero_discount_update_s2c offers;
    offers.list = {qz_net::h_discount{}, qz_net::h_discount{}};
    offers.list[0].num = 1;
    offers.list[0].protoid = 501;
    offers.list[0].left_count = 1;
    offers.cd = 30;
    data.updateDiscountData(offers);
    ASSERT_EQ(data.getDiscountData().size(), 2u);
    EXPECT_EQ(data.getDiscountData()[0].protoid, 501);
    EXPECT_EQ(data.getDiscountLeftTime(), 30);
    // An update replaces the whole list, so an empty one withdraws the offers instead of leaving
    // the old ones.
    offers.list.clear();
    data.updateDiscountData(offers);
    EXPECT_TRUE(data.getDiscountData().empty());

    qz_net::recruit_free_10_draw_update_s2c ten;
    ten.activity_tag = 1;
    ten.left_sec = 10;
    ten.left_times_luxury = 2;
    ten.left_times_normal = 5;
    data.updateFree10DrawDatas(ten);
    EXPECT_TRUE(data.getIsInFree10DrawActivity());
    // The two counts differ, 5 for normal and 2 for luxury, so a swap of the fields would be
    // caught.
    EXPECT_EQ(data.getFree10DrawLeftTimes(1), 5);
    EXPECT_EQ(data.getFree10DrawLeftTimes(2), 2);
    EXPECT_FALSE(data.getIsFree10DrawCheck());
}

} // namespace
} // namespace kt
