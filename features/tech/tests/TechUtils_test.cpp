// The technology rules on a small table: maximum level, research time after the city's cut, gold
// to finish at once, the research conditions, and what the levels add.
#include "features/tech/TechUtils.h"
#include "features/tech/tests/TechTestSupport.h"

#include "defs/ResourceTypeDefine.h"
#include "features/city/queues/ConstructQueueManager.h"
#include "protocol/construct_queue.h"

#include <gtest/gtest.h>

namespace kt {
namespace tech_utils_test {
namespace {

using A = AttrKeyDefine;

// 201: levels 1, 2, 3 and 5 (a gap at 4); 202 needs 201 at level 2; 203 has no level rows.
constexpr const char* TECH_UTILS_TABLES = R"({
  "tech_proto": {"201": {"type": 1}, "202": {"type": 1, "preids": [201], "prelevels": [2]}, "203": {"type": 2}},
  "tech_level_proto": {
    "2010001": {"needtime": 3600, "needlevel": 1, "needres": [[4, 100], [14, 500]], "effects": [[15, 1, 50]]},
    "2010002": {"needtime": 7200, "needlevel": 3, "effects": [[15, 1, 100], [15, 3, 50]]},
    "2010003": {"needtime": 200, "needlevel": 5, "effects": [[15, 1, 150], [15, 3, 50], [15, 5, 20]]},
    "2010005": {"needtime": 1, "needlevel": 1},
    "2020001": {"needtime": 60, "needlevel": 1, "needres": [[14, 10]], "effects": [[15, 1, 7], [2, 0, 3]]}
  }
})";

class TechUtilsTest : public testing::TechTest {
protected:
    void SetUp() override {
        TechTest::SetUp();
        tables.feed(TECH_UTILS_TABLES);
    }
    using U = TechUtils;
};

TEST_F(TechUtilsTest, MaximumLevelStopsAtTheFirstMissingRow) {
    EXPECT_EQ(U::getTechProtoMaxLevel(201), 3);
    EXPECT_EQ(U::getTechProtoMaxLevel(203), 1);
    initTechs({testing::techRec(201, 3)});
    EXPECT_TRUE(tech().getTechDataByTechId(201)->getIsArriveMaxLevel());
    EXPECT_TRUE(U::getTechNextLevelAddEffect(*tech().getTechDataByTechId(201)).empty());
    // At the maximum there is no next row: no building condition, no cost, no time.
    EXPECT_FALSE(U::getTechIsGradeUpConditionAchieve(201));
    EXPECT_FALSE(U::getTechLevelUpIsTechBuildingReady(*tech().getTechDataByTechId(201)));
    EXPECT_TRUE(U::getTechLevelUpCostRes(201, 4).empty());
}

TEST_F(TechUtilsTest, ResearchTimeIsCutByTheCityEffectInSinglePrecision) {
    struct Case {
        int32_t seconds;
        int64_t cut;
        int32_t expected;
    };
    for (const Case& c : {Case{3600, 150, 3060}, Case{3600, 0, 3600}, Case{3601, 150, 3061}, Case{7200, 1000, 0},
                          Case{3600, 2000, -3600}, Case{0, 150, 0}, Case{999, 333, 667},
                          // A cut no 32-bit time can hold leaves the time as it is.
                          Case{2000000000, 1000000, 2000000000}}) {
        EXPECT_EQ(U::timeAfterCut(c.seconds, c.cut), c.expected) << c.seconds << " s, " << c.cut << " per mille";
    }
    effects[{2, 0}] = 150;
    EXPECT_EQ(U::getTechLevelUpLeftTimeOrigionCostTime(201, 1), 3600);
    EXPECT_EQ(U::getTechLevelUpLeftTimeCostTime(201, 1), 3060);
    EXPECT_EQ(U::getTechLevelUpLeftTimeCostTime(203, 1), 0);

    // A queue working on the technology gives its own time left; free time may go below zero.
    TechVo vo(201);
    EXPECT_EQ(U::getTechLevelUpLeftTime(vo), 3060);
    Global::install<ConstructQueueManager>();
    qz_net::construct_queue_add_data_s2c research;
    research.data.id = 1;
    research.data.type = 3;
    research.data.duration = 600;
    research.data.target_left_sec = 200;
    research.data.extra_data = {201};
    receive(research);
    freeTime = 300;
    EXPECT_EQ(U::getTechLevelUpLeftWithFreeTime(vo), -100);
    EXPECT_EQ(U::getTechLevelUpImmatiateTimeCostGold(vo), 0);
    EXPECT_TRUE(pricedTime.empty());
    freeTimeAllowed = false;
    EXPECT_EQ(U::getTechLevelUpLeftWithFreeTime(vo), 200);
}

TEST_F(TechUtilsTest, GoldToFinishPricesAllGoldAndOnlyTheShortfallOfOtherResources) {
    setResources({qz_net::kvobject(A::ATTR_SELF_GOLD, int32_t(1000)),
                  qz_net::kvobject(ResourceTypeDefine::getTabType(14), int64_t(200))});
    TechVo vo(201);
    EXPECT_EQ(U::geTechLevelUpImmatiateResCostGold(vo), 400);
    EXPECT_EQ(pricedRes, (std::vector<std::pair<int32_t, int64_t>>{{4, 100}, {14, 300}}));
    // Plus the research time after free time.
    freeTime = 600;
    EXPECT_EQ(U::getTechLevelUpImmatiateCostGold(vo), 400 + 3000);
}

TEST_F(TechUtilsTest, ResearchConditionsCheckQueueBuildingPrerequisitesAndResources) {
    setResources({qz_net::kvobject(ResourceTypeDefine::getTabType(14), int64_t(10))});
    TechVo fresh(202);
    EXPECT_FALSE(U::getTechIsUnLocked(202));
    EXPECT_FALSE(U::getTechIsCanLevelUp(fresh));
    initTechs({testing::techRec(201, 2), testing::techRec(202, 0, 0)});
    EXPECT_TRUE(U::getTechIsUnLocked(202));
    EXPECT_TRUE(U::getTechIsCanLevelUp(fresh));
    EXPECT_TRUE(U::getTechIsCanImmitilyLevelUp(fresh));

    // Every research queue busy: no research, whatever else holds.
    queueFree = false;
    EXPECT_FALSE(U::getTechIsCanLevelUp(fresh));
    queueFree = true;
    // Too little of a resource, or too low a building.
    setResources({qz_net::kvobject(ResourceTypeDefine::getTabType(14), int64_t(9))});
    EXPECT_FALSE(U::getTechIsCanLevelUp(fresh));
    techBuildingLevel = 0;
    EXPECT_FALSE(U::getTechLevelUpIsTechBuildingReady(fresh));
    EXPECT_EQ(U::getTechGradeUpNeedKeJILevel(fresh), 1);

    // A stored record with status EMPTY counts as unlocked but checks its prerequisites here.
    initTechs({testing::techRec(201, 1), testing::techRec(202, 0, 0)});
    EXPECT_TRUE(U::getTechIsUnLocked(202));
    EXPECT_FALSE(U::getTechLevelUpIsPreTechReady(*tech().getTechDataByTechId(202)));
}

TEST_F(TechUtilsTest, WhatTheNextLevelAddsAndTheTotalsOfAType) {
    initTechs({testing::techRec(201, 2), testing::techRec(202, 1)});
    const TechVo& two = *tech().getTechDataByTechId(201);
    auto add = U::getTechNextLevelAddEffect(two);
    EXPECT_EQ(add.keys(), (std::vector<std::string>{"15_1", "15_5"}));
    EXPECT_EQ(*add.find("15_1"), 50);
    EXPECT_EQ(*add.find("15_5"), 20);
    auto cmp = U::getTechNextLevelAddEffectCompare(two);
    EXPECT_EQ(cmp.keys(), (std::vector<std::string>{"15_1", "15_3", "15_5"}));
    EXPECT_EQ(*cmp.find("15_1"), (std::array<int32_t, 2>{100, 150}));
    EXPECT_EQ(*cmp.find("15_3"), (std::array<int32_t, 2>{0, 50}));
    EXPECT_EQ(*cmp.find("15_5"), (std::array<int32_t, 2>{0, 20}));

    // Level 0: the whole first level, every pair from 0.
    TechVo zero(201);
    auto first = U::getTechNextLevelAddEffectCompare(zero);
    EXPECT_EQ(first.keys(), std::vector<std::string>{"15_1"});
    EXPECT_EQ(*first.find("15_1"), (std::array<int32_t, 2>{0, 50}));

    int32_t attack = -1;
    int32_t defence = -1;
    int64_t life = -1;
    U::getTechHeroTypeAllEffect(attack, defence, life);
    EXPECT_EQ(attack, 100 + 7);
    EXPECT_EQ(defence, 50);
    EXPECT_EQ(life, 0);

    auto rows = U::getTechDetailInfo(two);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[1].p_contentStrList, (std::vector<std::string>{"2", "100", "50"}));
    EXPECT_TRUE(rows[1].p_iscurrent);
    EXPECT_FALSE(rows[0].p_iscurrent);
    auto title = U::getTechDetailTitleInfo(two);
    EXPECT_TRUE(title.p_istitle);
    EXPECT_EQ(title.p_contentStrList, (std::vector<std::string>{"Level", "Physical and Magic Attack"}));
    EXPECT_EQ(U::getEffectOnlyStr("15_3"), "Physical Defense:");
}

} // namespace
} // namespace tech_utils_test
} // namespace kt
