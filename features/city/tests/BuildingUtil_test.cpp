// The building rules on a small set of tables: the gold price of time by shop packs, level-up
// costs and times, the iron threshold, the special cost of a new building, picture thresholds,
// building counts and the effect texts, with the guards against bad content.
#include "features/city/tests/CityTestSupport.h"

#include "engine/ui/UISprite.h"

#include <gtest/gtest.h>

#include <functional>

namespace kt {
namespace {

using testing::buildingRec;
using testing::kavOf;
using testing::queueRec;

// Each test reads the rules through the static calls of BuildingUtil. The numbers they expect come
// from the tables fed in SetUp, so a changed row there changes the expected values below.
class BuildingUtilTest : public testing::CityTest {
protected:
    void SetUp() override {
        CityTest::SetUp();
        // Rows are keyed by type and level: 70011 and 70012 are type 7 at levels 11 and 12. Effect
        // 12_0 goes from 90 to 150 between them, so the step to level 12 adds 60, and effect 9_17
        // first appears at 12, its open level. Level 12 is also the maximum of type 7, so nothing
        // follows it. The build_com_proto lists hold the picture thresholds (1), the iron
        // threshold (3) and the queue types refused free time (6).
        tables.feed(R"({
            "item_proto": {"9001": {"type": 0, "detailtype": 241}, "9002": {"type": 0, "detailtype": 241},
                           "9003": {"type": 5, "detailtype": 241}},
            "slg_mall_proto": {
                "1": {"protoId": 9002, "res_type": 19, "res_count": 60, "price_count": 1},
                "2": {"protoId": 9001, "res_type": 19, "res_count": 3600, "price_count": 10},
                "3": {"protoId": 9003, "res_type": 19, "res_count": 1, "price_count": 999},
                "4": {"protoId": 9001, "res_type": 19, "res_count": 0, "price_count": 5},
                "5": {"protoId": 9001, "res_type": 14, "res_count": 1000, "price_count": 3}},
            "res_type_proto": {"4": {"togold": 1}, "7": {"togold": 3}},
            "build_proto": {"7": {"max_level": 12}, "1": {"max_level": 30}},
            "building_cost_ratio_proto": {
                "7": {"cost_grain": 1, "cost_wood": 2, "cost_rock": 3, "cost_iron": 4, "cost_rate": 10,
                      "special_cost": [[4, 50]]},
                "8": {"cost_grain": 100000, "cost_rate": 100000}},
            "building_cost_base_proto": {"1": {"time_base": 61, "res_base": 100}, "9": {"time_base": 60, "res_base": 1},
                                         "10": {"time_base": 60, "res_base": 1}},
            "build_com_proto": {"1": {"values": [1, 5, 10]}, "3": {"values": [10]}, "6": {"values": [2]}},
            "build_level_proto": {"7_1": {"build_icon": "pic_7_1"}, "7_5": {"build_icon": "pic_7_5"}},
            "building_count_proto": {"70001": {"magictower_level": 1}, "70002": {"magictower_level": 5}},
            "building_effect_proto": {"70011": {"effect": [[12, 0, 90]]}, "70012": {"effect": [[12, 0, 150], [9, 17, 40]]}},
            "building_effect_show_proto": {"12_0": {"des": "EFFECT_HERO_TRANSFER_CD", "levelupdes": "EFFECT_RESEARCH_SPEED"}}
        })");
    }
    // The default place 50 has to match the place in the queue records of the cases below. A
    // record made with another location would not find its queue.
    BaseBuildingVo rec(int32_t type, int32_t level, int32_t status = 1, int32_t location = 50) {
        BaseBuildingVo r;
        r.p_locationId = location;
        r.p_buildtype = type;
        r.p_buildlevel = level;
        r.p_buildstatus = status;
        return r;
    }
    // Keeps the order in which forEach visits the cost, so comparing the result checks the column
    // order as well as the amounts.
    static std::vector<std::pair<int32_t, int64_t>> entries(const BuildingCost& c) {
        std::vector<std::pair<int32_t, int64_t>> out;
        c.forEach([&](int32_t k, int64_t v) { out.emplace_back(k, v); });
        return out;
    }
    // Writes the amount straight into the player's data, without any server message.
    void hold(int32_t attr, int64_t amount) { Global::use<MainCharManager>().getMainCharData()->init(attr, amount); }
};

// All cases share one fixture and run in the order they are listed. Effects, gold and queues set
// by one case are still there for the next ones unless they set them anew.
TEST_F(BuildingUtilTest, EdgeCases) {
    // The results are widened to int64_t so that counts, times, flags and gold fit one table.
    // std::function lets a case capture the fixture when it has to prepare state first.
    struct Case {
        const char* what;
        std::function<int64_t()> got;
        int64_t want;
    };
    // For 3601 s the large pack costs 10 and the 1 s left over pays the smallest price, 1, which
    // makes 11. The expected 60 for 3600 s is sixty packs of 60 s at 1 each.
    const Case cases[] = {
        // Packs of 3600 s for 10 and of 60 s for 1 (a pack of another item kind and an empty pack
        // are left out).
        {"7200 s: two large packs", [] { return BuildingUtil::getTimeCostGold(7200); }, 20},
        {"3600 s passes the large pack", [] { return BuildingUtil::getTimeCostGold(3600); }, 60},
        {"3601 s: a large pack and the smallest price once", [] { return BuildingUtil::getTimeCostGold(3601); }, 11},
        {"59 s: the smallest price once", [] { return BuildingUtil::getTimeCostGold(59); }, 1},
        {"no time", [] { return BuildingUtil::getTimeCostGold(0); }, 0},
        {"negative time", [] { return BuildingUtil::getTimeCostGold(-200); }, 0},
        {"a resource without packs", [] { return BuildingUtil::getSpecialResToGold(15, 500); }, 0},
        {"resources: packs, togold rounded up, unpriced",
         [] {
             // 2500 holds two whole packs of 1000 at 3 each, and the remaining 500 pays one more
             // pack, so this part is 9. With 4 for the next resource and 0 for the last, the sum
             // is 13.
             BuildingCost c;
             c.put(14, 2500); // 2 x 3 + 3
             c.put(7, 10);    // ceil(10 / 3)
             c.put(6, 1000);  // no togold row
             return BuildingUtil::getResCostGold(c);
         },
         13},
        // Time: cost_rate 10 x time_base 61 = 610, less 15 %: ceil(518.5).
        {"level-up time with its cut",
         [this] {
             // Effect 16 counts in tenths of a percent, so 150 is 15 %. 610 x 0.85 = 518.5 has a
             // fraction, which is what makes the rounding up visible.
             setEffects({kavOf(16, 0, 150)});
             return int64_t{BuildingUtil::getBuildingLevelUpCostTime(7, 1)};
         },
         519},
        {"base time without a row", [] { return int64_t{BuildingUtil::getBuildingLevelUpCostOrigionTime(7, 2)}; }, 0},
        // Costs compute in 32 bits and wrap: 100000 x 100000 x 1.
        {"32-bit wrap of a cost", [] { return *BuildingUtil::getBuildingLevelUpCostRes(8, 9).find(17); },
         static_cast<int32_t>(static_cast<uint32_t>(10000000000LL))},
        {"no iron before its level", [] { return int64_t{BuildingUtil::getBuildingLevelUpCostRes(7, 9).contains(16)}; },
         0},
        {"iron from its level", [] { return *BuildingUtil::getBuildingLevelUpCostRes(7, 10).find(16); }, 40},
        {"special cost only at level 1",
         [] { return int64_t{BuildingUtil::getBuildingLevelUpCostRes(7, 9).contains(4)}; }, 0},
        // A new building's gold is paid in full even when the player holds more.
        {"shortfall holds the whole gold",
         [this] {
             // The held 5000 of each resource covers the 1000 grain, 2000 wood and 3000 rock of
             // level 1. Only the special cost of 50 under key 4 is left, and it stays although
             // 1000 gold is held.
             setGold(1000);
             hold(AttrKeyDefine::ATTR_SELF_GRAIN, 5000);
             hold(AttrKeyDefine::ATTR_SELF_WOOD, 5000);
             hold(AttrKeyDefine::ATTR_SELF_ROCK, 5000);
             return BuildingUtil::getBuildingLevelUpImmatiateResCostGold(rec(7, 0));
         },
         50},
        // The free time exceeds what is left: the time costs nothing.
        {"negative left time costs nothing",
         [this] {
             // The queue has 100 s left and the free time is 300 s. The record needs status 3 and
             // place 50 to be matched with this queue.
             setEffects({kavOf(12, 0, 300)});
             setQueues({queueRec(1, 1, 100, {50})});
             return BuildingUtil::getBuildingLevelUpImmatiateTimeCostGold(rec(7, 3, 3));
         },
         0},
        {"left time with free time may go negative",
         [this] {
             // The same state as in the case before, set again so that this case stands by itself.
             // Here the difference 100 - 300 is returned as it is, while the gold price stops at
             // 0.
             setEffects({kavOf(12, 0, 300)});
             setQueues({queueRec(1, 1, 100, {50})});
             return int64_t{BuildingUtil::getBuildingLevelUpLeftWithFreeTime(rec(7, 3, 3))};
         },
         -200},
        {"count rows 70001, 70002", [] { return int64_t{BuildingUtil::getBuildingCanBuildMaxNum(7)}; }, 2},
        {"no count rows", [] { return int64_t{BuildingUtil::getBuildingCanBuildMaxNum(9)}; }, 1},
        {"next-level effects at the maximum",
         [this] { return int64_t(BuildingUtil::getBuildingNextLevelAddEffect(rec(7, 12)).size()); }, 0},
        {"next-level effect: a changed value gives the difference",
         [this] { return int64_t{*BuildingUtil::getBuildingNextLevelAddEffect(rec(7, 11)).find("12_0")}; }, 60},
        {"effect value without an entry", [] { return int64_t{BuildingUtil::getBuildingEffectValue(7, 9, 11, 17)}; },
         -1},
        {"effect open level", [] { return int64_t{BuildingUtil::getBuildingEffectOpenLevel(7, 9)}; }, 12},
    };
    // EXPECT rather than ASSERT, so one failing case does not hide those after it. The text of the
    // case tells which one failed.
    for (const Case& c : cases) {
        EXPECT_EQ(c.got(), c.want) << c.what;
    }
}

TEST_F(BuildingUtilTest, ANewBuildingCostsInColumnOrderWithItsSpecialCostLast) {
    // Level 0 is priced as the step to level 1: the ratios 1, 2 and 3 times cost_rate 10 times
    // res_base 100. Iron is absent because its threshold is level 10, and the special cost is
    // added as it stands.
    EXPECT_EQ(entries(BuildingUtil::getBuildingLevelUpCostRes(rec(7, 0))),
              (std::vector<std::pair<int32_t, int64_t>>{{17, 1000}, {14, 2000}, {15, 3000}, {4, 50}}));
    // Type 99 has no ratio row, and the result is an empty cost rather than a failure.
    EXPECT_TRUE(BuildingUtil::getBuildingLevelUpCostRes(99, 1).empty());
}

TEST_F(BuildingUtilTest, PicturesChangeAtTheirThresholds) {
    // The key uses the highest threshold of 1, 5 and 10 that the level has reached: 7 gives 5, and
    // 4 gives 1.
    EXPECT_EQ(BuildingUtil::getBuildingPictureKey(7, 7), "7_5");
    EXPECT_EQ(BuildingUtil::getBuildingPictureKey(7, 4), "7_1");
    EXPECT_EQ(BuildingUtil::getBuildingPictureKey(7, 12), "7_1"); // no row for 10: the first picture
    // Type 9 has no picture row even for the first threshold, so there is no key to fall back on.
    EXPECT_FALSE(BuildingUtil::getBuildingPictureKey(9, 3));
    auto* go = engine::GameObject::Create("sp");
    auto* sp = go->AddComponent<engine::ui::UISprite>();
    sp->setSpriteName("before");
    BuildingUtil::setBuildingSp(*sp, 9, 3, false);
    EXPECT_EQ(sp->spriteName(), "before"); // no picture: left as it was
    BuildingUtil::setBuildingSp(*sp, 7, 7, true);
    EXPECT_EQ(sp->spriteName(), "pic_7_5");
    // The object was created by hand, so the test removes it itself. sp belongs to it and must not
    // be used after this line.
    engine::GameObject::DestroyImmediate(go);
}

TEST_F(BuildingUtilTest, EffectTextsCarryTheirUnits) {
    // The effect's name stands alone as a column title, so the join puts the space between name
    // and amount.
    EXPECT_EQ(BuildingUtil::getSlgEffectLevelUpDesStr("12_0", 90), "Research speed -1.5m");
    // The table row has two texts: des for the current effect and levelupdes for the gain of a
    // level. The same 90 s therefore appears under two different names.
    EXPECT_EQ(BuildingUtil::getSlgEffectDesStr(12, 0, 90), "Hero transfer cooldown 1.5m");
    EXPECT_EQ(BuildingUtil::getSlgEffectOnlyStr("12_0"), "Research speed");
    // The effect id decides the unit: 16 is a share in tenths of a percent, 4 and 12 are seconds
    // shown in hours or minutes, and 9 is a plain number.
    EXPECT_EQ(BuildingUtil::getSlgEffectValueStr(16, 0, 155), "15.5%");
    EXPECT_EQ(BuildingUtil::getSlgEffectValueStr(4, 0, 5400), "1.5h");
    EXPECT_EQ(BuildingUtil::getSlgEffectValueStr(9, 17, 40), "40");
    // The string key is the effect id and its parameter joined by an underscore, the form the
    // effect tables use.
    EXPECT_EQ(BuildingUtil::getEffectIdAndParamsOneByStrkey("9_17"), std::make_pair(9, 17));
}

TEST_F(BuildingUtilTest, FreeTimeIsRefusedToTheListedQueueTypes) {
    EXPECT_TRUE(BuildingUtil::getIsCanUseFreeSpeedupTime(1));
    // The refused types come from list 6 of build_com_proto, which holds only 2 here.
    EXPECT_FALSE(BuildingUtil::getIsCanUseFreeSpeedupTime(2));
}

} // namespace
} // namespace kt
