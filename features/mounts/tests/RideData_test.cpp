// The mount records and the store: building from the server's record, skill slots and their
// unlocks, advance and awakening materials, the ridden mount and the collection.
#include "features/mounts/RideData.h"
#include "features/mounts/tests/MountsTestSupport.h"

#include <gtest/gtest.h>

namespace kt {
namespace {

using A = AttrKeyDefine;
using testing::horseRec;

// Protos 951 and 952 share five stars while 961 has six, so a test can tell a rule on the proto
// from a rule on the star. Only 951 grants an attribute, 3902 worth 4, which leaves it as the sole
// source of any collection bonus.
constexpr const char* RIDE_DATA_TABLES = R"({
  "servant_hero_proto": {"951": {"star": 5, "herotype": 3, "sell_price": 10, "attr_type": 3902, "attr_value": 4},
                         "952": {"star": 5, "herotype": 3, "sell_price": 10},
                         "961": {"star": 6, "herotype": 3, "sell_price": 10}},
  "horse_level_growup_proto": {"5": {"tostone": 2}},
  "horse_level_proto": {"5_1": {"neednum": 1}, "5_2": {"neednum": 3}, "5_3": {"neednum": 3}}
})";

class RideDataTest : public testing::MountsTest {
protected:
    void SetUp() override {
        MountsTest::SetUp();
        tables.feed(RIDE_DATA_TABLES);
    }
    RideData& store() { return ride().data(); }
};

TEST_F(RideDataTest, RecordIsAlwaysAMountAndSkillUpdatesNeverAddSlots) {
    qz_net::horse h = horseRec(testing::horseOf(7, 951).skill(1, 2).skill(3, 0));
    // The record claims hero type 2, yet the type read back below must be 3: building a mount
    // overwrites what the server sent. The id attribute is not set here either and must come out
    // equal to the horse id.
    h.attrs.push_back(testing::kv(A::ATTR_HERO_TYPE, 2));
    RideVo vo;
    vo.initData(h);
    EXPECT_EQ(vo.p_horseid, 7);
    EXPECT_EQ(vo.p_horseData->getValueInt32(A::ATTR_HERO_TYPE), 3);
    EXPECT_EQ(vo.p_horseData->getValueInt64(A::ATTR_ID), 7);
    qz_net::horse_skill up;
    up.index = 3;
    up.level = 4;
    vo.updataRideSkillData(up);
    // Slot 3 exists and takes the new level, but the record has no slot 5, so this second update
    // must be dropped without growing the list.
    up.index = 5;
    vo.updataRideSkillData(up);
    ASSERT_EQ(vo.p_skills.size(), 2u);
    EXPECT_EQ(vo.p_skills[1]->p_level, 4);
    EXPECT_EQ(vo.getAllSkillDatas()[1], vo.p_skills[1]) << "the list is a copy, its slots are shared";
}

TEST_F(RideDataTest, SkillSlotsOpenAtTheirThresholds) {
    // Slot 1 is open from the start, slot 2 needs level 5, slot 3 weak, slot 4 advance 6 and slot
    // 5 superWeak. Rows with the other values set high show that no condition stands in for
    // another: level 9, advance 9 and superWeak still leave slot 3 closed. Slots 0 and 6 are out
    // of range and stay closed whatever the mount has.
    struct Case {
        int32_t slot, level, advance, weak, superWeak;
        bool open;
    } cases[] = {{1, 1, 0, 0, 0, true},  {2, 4, 0, 0, 0, false}, {2, 5, 0, 0, 0, true}, {3, 1, 0, 1, 0, true},
                 {3, 9, 9, 0, 1, false}, {4, 1, 5, 1, 1, false}, {4, 1, 6, 0, 0, true}, {5, 1, 9, 1, 0, false},
                 {5, 1, 0, 0, 1, true},  {0, 9, 9, 1, 1, false}, {6, 9, 9, 1, 1, false}};
    for (const Case& c : cases) {
        RideVo vo;
        vo.initData(horseRec(testing::horseOf(1, 951).lv(c.level).adv(c.advance).wk(c.weak).swk(c.superWeak)));
        EXPECT_EQ(vo.getIsUnLockSkillByIndex(c.slot), c.open) << "slot " << c.slot << " level " << c.level;
    }
}

TEST_F(RideDataTest, AdvanceSpendsTheCheapestCopyAndAwakeningTakesAnyMountOfTheStar) {
    initHorses({
        testing::horseOf(1, 951).lv(3),        // the mount to advance
        testing::horseOf(2, 951).lv(2),        // lower level: spent first
        testing::horseOf(3, 951).lv(1).rid(1), // ridden: no material
        testing::horseOf(4, 951).lv(1).adv(1), // advanced: no material
        testing::horseOf(5, 951).lv(2),        // as cheap as 2, larger id
        testing::horseOf(6, 952).lv(1),        // other proto, same star
        testing::horseOf(7, 961).lv(1),        // other star
        testing::horseOf(8, 951).lv(1).swk(1), // super-awakened: no material
    });
    const World::BaseData& m = *store().getOneRideData(1)->p_horseData;
    // Only mounts 2 and 5 count: the target itself, the ridden, the advanced and the
    // super-awakened are barred, and 6 and 7 are of other protos.
    EXPECT_EQ(store().getCanAdvanceCount(m), 2);
    ASSERT_TRUE(store().getAdvanceCostData(m));
    // Both candidates are at level 2, so the tie falls to the larger id, 5.
    EXPECT_EQ(store().getAdvanceCostData(m)->getValueInt64(A::ATTR_ID), 5);
    // Awakening drops the proto condition but keeps the other bars, so mount 6 joins, while 7
    // stays out with its six stars.
    EXPECT_EQ(ids(store().getCanAwakeRideDatas(m)), (std::vector<int64_t>{2, 5, 6}));
    // Mount 7 is the only 961, so there is no copy to spend and the result is empty; callers must
    // test it before dereferencing.
    EXPECT_FALSE(store().getAdvanceCostData(*store().getOneRideData(7)->p_horseData));
    // Equal ids compare equal; otherwise the comparison is antisymmetric.
    auto a = store().getOneRideData(2)->p_horseData, b = store().getOneRideData(5)->p_horseData;
    EXPECT_EQ(RideData::ComparewithCost(a, b), -RideData::ComparewithCost(b, a));
    EXPECT_EQ(RideData::ComparewithCost(a, a), 0);

    EXPECT_EQ(store().getCurrentRideData()->getValueInt64(A::ATTR_ID), 3);
    EXPECT_TRUE(store().getRideSkillDatas(42).empty());
    EXPECT_FALSE(store().deleteRideData(42));
    // Deleting hands back the removed record. Mount 3 was the ridden one, so the store must have
    // no current mount afterwards.
    EXPECT_EQ(store().deleteRideData(3)->p_horseid, 3);
    EXPECT_FALSE(store().getCurrentRideData());
}

TEST_F(RideDataTest, CollectionCountsRepeatsAndOnlyTheInitSetsPrompts) {
    qz_net::horse_collect_init_s2c init;
    init.collect_protoids = {951};
    init.prompt_protoids = {961};
    receive(init);
    EXPECT_TRUE(ride().GetIsHaveNewProtoByStar(6));
    qz_net::horse_add_collect_protoids_s2c add;
    // The repeated 951 counts again: one from the init plus two here makes 3. The bonus follows
    // the copies, 2 x 4 = 8, and 952 adds nothing to it.
    add.collect_protoids = {951, 952};
    receive(add);
    EXPECT_EQ(ride().GetCollectNum(), 3);
    ASSERT_TRUE(ride().GetAllAddAttrs().find(3902));
    EXPECT_EQ(*ride().GetAllAddAttrs().find(3902), 8);
    EXPECT_FALSE(ride().GetIsNewRideProto(952));
    qz_net::horse_collect_delete_prompt_s2c del;
    // The same id twice checks that the second removal, which finds no prompt left, does no harm.
    del.protoids = {961, 961};
    receive(del);
    EXPECT_FALSE(ride().GetIsHaveNewRide());
    // Both changes of the collection refresh the tavern's red dots.
    EXPECT_EQ(std::count(seen.begin(), seen.end(), "building tip 101 0"), 2);
}

} // namespace
} // namespace kt
