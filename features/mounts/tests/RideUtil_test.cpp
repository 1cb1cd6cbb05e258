// The mount rules over the mount tables.
#include "features/mounts/RideUtil.h"
#include "features/mounts/tests/MountsTestSupport.h"

#include <gtest/gtest.h>

namespace kt {
namespace {

using A = AttrKeyDefine;
using testing::heroRecord;

// Checks the mount rules as plain functions over a small set of tables, with no window taking
// part. The rows have gaps, such as a skill id of 0, a missing add-on level and a star without its
// first level, and the tests pin down what the rules return there. Expected numbers are read off
// these rows, so changing one can touch several tests.
constexpr const char* RIDE_UTIL_TABLES = R"({
  "servant_hero_proto": {"951": {"star": 5, "herotype": 3, "resId": 300, "force": 10, "magic": 7, "endurance": 100},
                         "601": {"star": 6, "herotype": 2}},
  "horse_to_skill_proto": {"951": {"skill_1": 11, "skill_2": 0, "skill_3": 13, "skill_4": 14, "skill_5": 15}},
  "horse_skill_develop_proto": {"13_1": {"addid": 131}, "13_3": {"addid": 133}},
  "horse_skill_cost_proto": {"1": {"cost_1": 5, "cost_4": 8, "cost_5": 9}, "2": {"cost_5": 19}},
  "horse_upgrade_proto": {"951_2": {"modelid": 302}},
  "horse_level_proto": {"5_1": {}, "5_2": {}, "5_3": {}, "5_4": {}, "5_5": {}, "5_6": {}, "5_7": {}, "5_8": {},
                        "5_9": {}, "5_10": {}, "6_2": {}}
})";

class RideUtilTest : public testing::MountsTest {
protected:
    void SetUp() override {
        MountsTest::SetUp();
        tables.feed(RIDE_UTIL_TABLES);
    }
    // Puts the experience and the need per level into the record itself, because the level-up rule
    // reads both from there.
    static World::BaseDataPtr mount(int32_t proto, int32_t level, int32_t exp, int32_t perLevel) {
        auto d = heroRecord(1, proto, level, 0, 3);
        d->init(A::ATTR_SELF_EXP, World::AttrValue(exp));
        d->init(A::ATTR_SELF_UPEXP, World::AttrValue(perLevel));
        return d;
    }
};

TEST_F(RideUtilTest, SkillIdsCostsAndAddOns) {
    EXPECT_EQ(RideUtil::getRideSkillId(951, 1), 11);
    EXPECT_EQ(RideUtil::getRideSkillId(951, 4), 14);
    // Slot 7 gets the fifth slot's skill, and slot 0 below gets the fifth slot's cost: slot
    // numbers outside the known ones end up at the fifth.
    EXPECT_EQ(RideUtil::getRideSkillId(951, 7), 15);
    EXPECT_EQ(RideUtil::getRideSkillUpCost(1, 4), 8);
    EXPECT_EQ(RideUtil::getRideSkillUpCost(1, 0), 9);
    EXPECT_EQ(RideUtil::getRideSkillUpCost(3, 1), 0) << "beyond the cost table";
    EXPECT_EQ(RideUtil::getRideMaxSkillLevel(), 2);
    // Collects the add-ons from level 1 up to the given one. Level 2 has no row and is skipped
    // without ending the search, so both 131 and 133 are found.
    EXPECT_EQ(RideUtil::getRideSkillAddIds(13, 3), (std::vector<int32_t>{131, 133}));
    EXPECT_TRUE(RideUtil::getRideSkillAddIds(13, 0).empty());
}

// Five heroes are offered at a time, and a smaller number is taken when they would reach the
// highest level: the need per level times the levels left, less the experience already there. For
// the 601 that gives 1 × (0 - 1) - 0 = -1, which is raised to 0.
TEST_F(RideUtilTest, MostHeroesOneLevelUpTakesNeverGoesBelowZero) {
    struct Case {
        int32_t proto, level, exp, perLevel, expected;
    } cases[] = {
        {951, 1, 0, 4, 5},  // (0 + 5) / 4 = 1 level, far below 10
        {951, 8, 0, 3, 5},  // 8 + 1 < 10
        {951, 9, 1, 3, 2},  // 9 + 2 reaches 10: 3 x 1 - 1
        {951, 10, 1, 3, 0}, // at the top 3 x 0 - 1 would be -1: none taken
        {951, 3, 7, 0, 5},  // no per-level need: no level counted
        {601, 1, 0, 1, 0},  // a star without a level-1 row: highest level 0
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RideUtil::getRideLevelUpMaxCostCount(*mount(c.proto, c.level, c.exp, c.perLevel)), c.expected)
            << c.level << " " << c.exp << " " << c.perLevel;
    }
    // Star 5 has rows 5_1 to 5_10, so the count has to go by number; compared as text, 5_10 would
    // come before 5_2.
    EXPECT_EQ(RideUtil::getRideMaxLevel(*mount(951, 1, 0, 1)), 10);
}

TEST_F(RideUtilTest, ModelsStarsAndTableOnlyMounts) {
    EXPECT_EQ(RideUtil::getRideResId(951, 0), 300);
    // Advance 2 has its own row with model 302; advance 3 has none and falls back to the mount's
    // base model, 300.
    EXPECT_EQ(RideUtil::getRideResId(951, 2), 302);
    EXPECT_EQ(RideUtil::getRideResId(951, 3), 300);
    EXPECT_EQ(RideUtil::getRideResId(0, 2), 0);
    EXPECT_TRUE(RideUtil::getIsRideByProtoId(951));
    EXPECT_FALSE(RideUtil::getIsRideByProtoId(601));

    RideVoPtr vo = RideUtil::getProtoRideVo(951, 2, 3, 1, 1);
    const World::BaseData& b = *vo->p_horseData;
    EXPECT_EQ(vo->p_horseid, 0);
    // Power is four times the table's value, defence three times and health forty times: force 10
    // gives 40 and 30, magic 7 gives 28 and 21, endurance 100 gives 4000.
    EXPECT_EQ(b.getValueInt32(A::ATTR_FORCE_POWER), 40);
    EXPECT_EQ(b.getValueInt32(A::ATTR_FORCE_DEFENSE), 30);
    EXPECT_EQ(b.getValueInt32(A::ATTR_MAGIC_POWER), 28);
    EXPECT_EQ(b.getValueInt32(A::ATTR_MAGIC_DEFENSE), 21);
    EXPECT_EQ(b.getValueInt32(A::ATTR_HPMAX), 4000);
    EXPECT_EQ(b.getValueInt32(A::ATTR_UPGRADE_LEVEL), 2);
    EXPECT_FALSE(b.has(A::ATTR_HERO_TYPE));
    // Its kind is unset, so its stars are plain whatever its awakening.
    EXPECT_EQ(RideUtil::getStarSpriteName(b), "xingxing");
    // skill_2 is 0 in the table and gets no entry, so slots 1, 3, 4 and 5 remain. Position and
    // slot number part ways from there on: position 1 holds slot 3.
    ASSERT_EQ(vo->p_skills.size(), 4u);
    EXPECT_EQ(vo->p_skills[1]->p_index, 3);
    EXPECT_EQ(vo->p_skills[1]->p_level, 0);
    EXPECT_EQ(RideUtil::getMaxUpGrade(b), 5);
    EXPECT_FALSE(RideUtil::getIsMaxUpGrade(b));
    // A proto without a row still yields an entry, just one without skills, so the result can be
    // used without a null check here.
    EXPECT_TRUE(RideUtil::getProtoRideVo(4242, 0, 0, 0, 0)->p_skills.empty());
}

} // namespace
} // namespace kt
