// The item rules on small tables: the worked examples of the attribute, gem, enhancement and soul
// rules, the guards on looping gem lines and a zero compose count, and the display predicates.
#include "features/items/ItemTables.h"
#include "features/items/ItemUtil.h"
#include "features/items/tests/ItemTestSupport.h"

#include "core/lang/GameLanguageManager.h"
#include "ui/utils/UIUtils.h"

#include <gtest/gtest.h>

namespace kt {
namespace {

using K = ItemAttrKey;
using ExpAndLevel = std::pair<int32_t, int32_t>;

// Each test feeds its own small tables and then fills the bag, in that order, so the rows an item
// refers to exist by the time the rules look them up.
class ItemRulesTest : public testing::ItemTest {
protected:
    // Goes through the item manager, so it finds only ids that addToBag has put there. The tests
    // dereference the result without a check, so a mistyped id would break the test itself, not
    // just one expectation.
    ItemVoPtr bagItem(int64_t id) { return mgr().getItemData(id); }
    ItemVo tableItem(int32_t proto, int32_t level = 0) {
        ItemVo v;
        EXPECT_TRUE(v.initDataByProtoId(proto, 1, level));
        return v;
    }
};

// The last argument of itemRec is the enhancement level, so bag item 1 is equipment at level 4,
// and items 2 and 3 are the same treasure at levels 12 and 9.
TEST_F(ItemRulesTest, EquipmentAttributesAtALevelAndTheNextAndTreasureUnlocks) {
    tables.feed(R"({
      "item_proto": {
        "100": {"type": 1, "growth": 3, "herotype": 1, "equipslot": 1,
                "baseattrtype_1": 1, "baseattrvalue_1": 100, "baseattrtype_2": 5, "baseattrvalue_2": 50},
        "200": {"type": 8}, "300": {"type": 4}, "301": {"type": 4}
      },
      "equip_attr_contrast_proto": {"1": {"phyaddeffect": [1, 12], "magicaddeffect": [3]}},
      "equip_enhance_grow_base_proto": {"1": {"blue": 8}},
      "treasure_attr_proto": {"200": {"growtype": 1, "baseattr": [[1, 10]],
                              "lock_5": [[1, 1]], "lock_10": [[1, 2], [7, 3]], "lock_15": [[1, 100]],
                              "lock_50": [[9, 9]]}},
      "treasure_grow_proto": {"1": {"addattrs": [[1, 5]]}},
      "gem_stone_attr_proto": {"300": {"attrs": [[2, 30]]}},
      "gem_stone_compose_proto": {"300": {"preid": 0, "nextid": 0}}
    })");
    addToBag({testing::itemRec(1, 100, 1, 0, 4), testing::itemRec(2, 200, 1, 0, 12), testing::itemRec(3, 200, 1, 0, 9),
              testing::itemRec(4, 300)});
    // Attribute 1 grows by 8 a level from its base: 100 + 4 × 8 = 132. Attribute 5 has a base but
    // no growth and stays at 50. The enhancement list on its own leaves out both 5 and 12.
    EXPECT_EQ(ItemUtil::getFinalAttrKV(*bagItem(1)), (AttrList{{1, 132}, {5, 50}, {12, 8}}));
    EXPECT_EQ(ItemUtil::getEnhanceAttrKV(*bagItem(1)), (AttrList{{1, 132}}));
    // This is the whole value one level on, not the gain: 100 + 5 × 8 = 140.
    EXPECT_EQ(ItemUtil::getEnhanceAttrKVPreNextLevel(*bagItem(1)), (AttrList{{1, 140}}));

    // The lowest unlock row is lock_5, so level 4 gets an empty map and not zero entries.
    EXPECT_TRUE(ItemUtil::getTreasureLevelUnLockAttrsByLevel(200, 4).empty());
    // Every unlock row reached so far counts, and equal attributes add up. At level 12, lock_5
    // gives 1 and lock_10 gives 2 of attribute 1, making 3. At level 60, lock_15 adds 100 more and
    // lock_50 brings in attribute 9.
    EXPECT_EQ(ItemUtil::getTreasureLevelUnLockAttrsByLevel(200, 12), (AttrMap{{1, 3}, {7, 3}}));
    EXPECT_EQ(ItemUtil::getTreasureLevelUnLockAttrsByLevel(200, 60), (AttrMap{{1, 103}, {7, 3}, {9, 9}}));
    // Level 12: base 10 + 12 × 5, plus the unlocks of lock_5 and lock_10.
    EXPECT_EQ(ItemUtil::getFinalAttrKV(*bagItem(2)), (AttrList{{1, 73}, {7, 3}}));
    // A level-9 treasure's next level still carries only the lock_5 unlocks.
    EXPECT_EQ(ItemUtil::getEnhanceAttrKVPreNextLevel(*bagItem(3)), (AttrList{{1, 10 + 10 * 5 + 1}}));
    // A gem at the top of its line has no gains.
    EXPECT_EQ(ItemUtil::getFinalAttrKV(*bagItem(4)), ItemUtil::getBaseAttrKV(300));
}

// Attributes 12 and 101 are stored in tenths of a percent, so 15 reads as 1.5%, and a whole result
// drops its decimal: 20 reads as 2%. Attribute 1 is a plain number. The change id 3928 is stored
// in thousandths of a second, so -500 reads as -0.5s.
TEST_F(ItemRulesTest, AttributeTextsInEveryLanguageDirection) {
    struct Case {
        std::string text;
        std::string expected;
    } cases[] = {
        {ItemUtil::getAttrEffectStr(12, 15), "Critical +1.5%"},
        {ItemUtil::getAttrEffectStr(12, -15), "Critical -1.5%"},
        {ItemUtil::getAttrEffectStr(1, 230), "Physical Attack +230"},
        {ItemUtil::getAttrEffectShowNumStr(101, 35), "3.5%"},
        {ItemUtil::getAttrEffectShowNumStr(12, 20), "2%"},
        {ItemUtil::getAttrChangeStr(3928, -500), "Attack Interval -0.5s"},
        {ItemUtil::getAttrChangeStr(3916, 25), "Critical +2.5%"},
        {ItemUtil::getAttrChangeStr(3934, 25), "Physical Attack +25"},
    };
    // The texts were already built when the array was initialised, before the language switch
    // below, so they all use the language the test started in.
    for (const Case& c : cases) {
        EXPECT_EQ(c.text, c.expected);
    }
    // The language belongs to a shared singleton and would leak into later tests, so it is saved
    // here and put back at the end. The checks in between use EXPECT, which carries on after a
    // failure; an ASSERT would return early and skip the restore.
    const ELanguage before = GameLanguageManager::Instance().Lan();
    GameLanguageManager::Instance().setLan(ELanguage::AR);
    // In Arabic the effect text puts the number before the name, with a plus sign after the number
    // but a minus still in front. The change text keeps the name first and moves only the plus.
    EXPECT_EQ(ItemUtil::getAttrEffectStr(12, 15), "1.5%+ Critical");
    EXPECT_EQ(ItemUtil::getAttrEffectStr(12, -15), "-1.5% Critical");
    EXPECT_EQ(ItemUtil::getAttrChangeStr(3916, 25), "Critical 2.5%+");
    GameLanguageManager::Instance().setLan(before);
}

TEST_F(ItemRulesTest, ComposableGemsClimbTheLineCarryingWhatLowerLevelsMake) {
    tables.feed(R"({
      "item_proto": {"11": {"type": 4, "detailtype": 1}, "12": {"type": 4, "detailtype": 1},
                     "13": {"type": 4, "detailtype": 1}},
      "gem_stone_common_proto": {"1": {"value": 4}, "2": {"value": 2}, "3": {"value": 1}},
      "gem_stone_compose_proto": {"11": {"preid": 0, "nextid": 12}, "12": {"preid": 11, "nextid": 13},
                                  "13": {"preid": 12, "nextid": 0}}
    })");
    addToBag({testing::itemRec(1, 11, 7), testing::itemRec(2, 12, 1)});
    std::map<int32_t, int32_t> needs;
    // One step takes three gems, the table's 2 plus one. Two of gem 13 would need six of gem 12.
    // The bag has one, and its seven of gem 11 make two more using six, so three are at hand and
    // one gem 13 can be made. The needs list counts bag gems only, not those made on the way.
    EXPECT_EQ(ItemUtil::getEquipGemStoneCanComposeNumsAndNeeds(13, 2, needs), 1);
    EXPECT_EQ(needs, (std::map<int32_t, int32_t>{{11, 6}, {12, 1}}));
    // The map still holds the entries of the call before, so this also shows that it is cleared
    // even when nothing can be composed.
    EXPECT_EQ(ItemUtil::getEquipGemStoneCanComposeNumsAndNeeds(13, 0, needs), 0);
    EXPECT_TRUE(needs.empty());
    EXPECT_EQ(ItemUtil::getEquipGemStoneCanComposeNumsAndNeeds(11, 5, needs), 0); // the bottom of the line
    // A gem's level is its place in the line counted from the bottom, and the maximum level is the
    // same whichever gem of the line is asked.
    EXPECT_EQ(ItemUtil::getEquipGemStoneLevel(13), 3);
    EXPECT_EQ(ItemUtil::getEquipGemStoneMaxLevel(11), 3);
    // Two steps of three gems each: 3 × 3 = 9. Asked in the other direction, a higher gem is no
    // ingredient of a lower one and the answer is 0.
    EXPECT_EQ(ItemUtil::getEquipGemStoneConposeNeedProto(13, 11), 9);
    EXPECT_EQ(ItemUtil::getEquipGemStoneConposeNeedProto(11, 13), 0);
}

// Gems 21 and 22 point at each other both ways, and 23 leads into that loop from outside, so walks
// up and down the line both meet it. The value -1 plus one gives a step size of 0, the divisor
// that has to be guarded.
TEST_F(ItemRulesTest, ALoopingGemLineStopsWithALogLineAndAZeroComposeCountNeverDivides) {
    tables.feed(R"({
      "item_proto": {"21": {"type": 4}, "22": {"type": 4}, "23": {"type": 4}},
      "gem_stone_common_proto": {"2": {"value": -1}},
      "gem_stone_compose_proto": {"21": {"preid": 22, "nextid": 22}, "22": {"preid": 21, "nextid": 21},
                                  "23": {"preid": 0, "nextid": 21}}
    })");
    addToBag({testing::itemRec(1, 21, 50), testing::itemRec(2, 22, 50)});
    // A loop has no true level or first gem, so the checks ask only that each walk ends with a
    // non-zero answer, not for an exact number.
    EXPECT_GT(ItemUtil::getEquipGemStoneLevel(21), 0);
    EXPECT_GT(ItemUtil::getEquipGemStoneMaxLevel(23), 0);
    EXPECT_NE(ItemUtil::getEquipGemStoneFirstProto(21), 0);
    EXPECT_NE(logText().find("has a loop"), std::string::npos);
    std::map<int32_t, int32_t> needs;
    EXPECT_EQ(ItemUtil::getEquipGemStoneComposeNeedAllProtoNum(), 0);
    EXPECT_EQ(ItemUtil::getEquipGemStoneCanComposeNumsAndNeeds(21, 3, needs), 0);

    // With a step size of three again the division guard no longer applies, and the walk itself
    // has to end. The item and compose tables from the first feed stay in force.
    tables.feed(R"({"gem_stone_common_proto": {"2": {"value": 2}}})");
    EXPECT_GE(ItemUtil::getEquipGemStoneCanComposeNumsAndNeeds(21, 3, needs), 0); // bounded by the step limit
}

TEST_F(ItemRulesTest, HolesFittingGemsBetterGemsAndTheGemBonus) {
    // Two lines: 71 > 72 > 73 > 74 and 81 > 82 > 83; kinds by detail type.
    tables.feed(R"({
      "item_proto": {"100": {"type": 1},
                     "71": {"type": 4, "detailtype": 1}, "72": {"type": 4, "detailtype": 4},
                     "73": {"type": 4, "detailtype": 1}, "74": {"type": 4, "detailtype": 5},
                     "81": {"type": 4, "detailtype": 2}, "82": {"type": 4, "detailtype": 2},
                     "83": {"type": 4, "detailtype": 2}, "43": {"type": 4, "detailtype": 3},
                     "60": {"type": 0, "detailtype": 251}},
      "gem_stone_common_proto": {"1": {"value": 4}, "2": {"value": 2}},
      "gem_stone_compose_proto": {"71": {"nextid": 72}, "72": {"preid": 71, "nextid": 73},
                                  "73": {"preid": 72, "nextid": 74}, "74": {"preid": 73},
                                  "81": {"nextid": 82}, "82": {"preid": 81, "nextid": 83}, "83": {"preid": 82},
                                  "43": {}},
      "gem_stone_attr_proto": {"73": {"attrs": [[1, 20]]}, "43": {"attrs": [[1, 19]]}},
      "gem_stone_add_proto": {"2": {"addpercent": 50}}
    })");
    // Hole 1 holds gem 73 of kind 1 and hole 2 holds gem 43 of kind 3. Each hole's list leaves out
    // the kinds sitting in the other holes, so the two gems together decide what fits where.
    qz_net::i equip = testing::itemRec(1, 100, 1, 21);
    equip.stones = {qz_net::gem_stone(1, 73), qz_net::gem_stone(2, 43)};
    addToBag({equip, testing::itemRec(2, 83), testing::itemRec(3, 72), testing::itemRec(4, 60, 10)});
    const ItemVo& e = *bagItem(1);
    // Keeps the order of the list, so the comparisons below also pin the sorting: gem 83, third in
    // its line, comes before gem 72, second in its line.
    auto protos = [](const ItemList& l) {
        std::vector<int32_t> out;
        for (const auto& it : l) {
            out.push_back(it->int32Or(K::ITEM_ATTR_PROTO));
        }
        return out;
    };
    // Hole 1 takes kinds 1, 2, 4, 5 (its own gem does not block kind 1); hole 3 kinds 2, 4, 5.
    EXPECT_EQ(protos(ItemUtil::getEquipGemStoneCanInlayItems(e, 1)), (std::vector<int32_t>{83, 72}));
    EXPECT_EQ(protos(ItemUtil::getEquipGemStoneCanInlayItems(e, 3)), (std::vector<int32_t>{83, 72}));
    EXPECT_FALSE(ItemUtil::getEquipGemStoneHaveBatterInlayByIndex(e, 1)); // level 3 and 2 against a level 3
    EXPECT_TRUE(ItemUtil::getEquipGemStoneHaveBatterInlayByIndex(e, 3));  // an empty hole: any fitting gem
    addToBag({testing::itemRec(5, 74)});
    EXPECT_TRUE(ItemUtil::getEquipGemStoneHaveBatterInlayByIndex(e, 1)); // a level 4 of another fitting kind

    EXPECT_EQ(ItemUtil::getEquipGemStone(bagItem(1)).size(), 4u); // every hole, punched or not
    EXPECT_EQ(ItemUtil::getEquipHadGemStonePunchNums(e), 2);
    // The single entry of proto 60 holds ten pieces and still counts once.
    EXPECT_EQ(ItemUtil::getPunchItemNums(), 1); // bag entries, not pieces
    EXPECT_EQ(ItemUtil::getEquipGemStoneInlayIndexByProtoId(e, 43), 2);
    // Bonus: 2 holes filled, 50 per mille of the summed 39, floored.
    auto effect = ItemUtil::getEquipGemStoneEffect(e);
    // An ASSERT, because the next line reads element 0 and must not run on an empty list. The pair
    // holds the sum first and the bonus second: 20 + 19 = 39, and 39 × 50 / 1000 = 1.95 becomes 1.
    ASSERT_EQ(effect.size(), 1u);
    EXPECT_EQ(effect[0], (std::pair<int32_t, std::pair<int32_t, int32_t>>{1, {39, 1}}));
}

TEST_F(ItemRulesTest, EnhancementCostsStagesAndTheLevelCap) {
    tables.feed(R"({
      "item_proto": {"100": {"type": 1, "equipslot": 1, "growth": 2, "sthrengthId": 7},
                     "101": {"type": 1, "equipslot": 1, "growth": 3}, "102": {"type": 1, "equipslot": 0}},
      "equip_enhance_cost_base_proto": {"1": {"cost": 1000}, "2": {"cost": 333}},
      "equip_enhance_cost_ratio_slot_proto": {"1": {"costrate": 1200}},
      "equip_enhance_cost_ratio_quality_proto": {"2": {"costrate": 1500}, "3": {"costrate": 1001}},
      "equip_enhance_common_proto": {"1": {"leveldis": 10}},
      "equip_enhance_unlock_proto": {"7": {"unlock_1": 1, "unlock_2": 2, "unlock_3": 3, "unlock_4": 4,
                                           "unlock_10": 10}}
    })");
    // Slot 9 gets a rate of 1000, which is a factor of exactly 1, for the rounding case further
    // down.
    tables.feed(R"({"equip_enhance_cost_ratio_slot_proto": {"1": {"costrate": 1200}, "9": {"costrate": 1000}}})");
    addToBag({testing::itemRec(1, 100, 1, 0, 0), testing::itemRec(2, 102), testing::itemRec(3, 100, 1, 0, 2),
              testing::itemRec(4, 100, 1, 0, 19), testing::itemRec(5, 100, 1, 0, 20),
              testing::itemRec(6, 100, 1, 0, 95)});
    // The rates are per mille and the item's growth picks the quality row: 1000 × 1.2 × 1.5 =
    // 1800. An item at level 0 pays row 1, the level it is about to reach.
    EXPECT_EQ(ItemUtil::getSthrengthCost(bagItem(1).get()), 1800);
    EXPECT_EQ(ItemUtil::getSthrengthCost(bagItem(2).get()), -1); // no equipment slot
    EXPECT_EQ(ItemUtil::getSthrengthCost(bagItem(3).get()), -1); // the last level of the cost table
    EXPECT_EQ(ItemUtil::getSthrengthCost(nullptr), -1);
    EXPECT_TRUE(ItemUtil::getIsStrengthToEnd(2));
    EXPECT_FALSE(ItemUtil::getIsStrengthToEnd(1));

    // Stages are ten levels long, so level 19 is in stage 1. The next effect is read two columns
    // past the stage: unlock_3 at level 19 and unlock_4 at level 20. The row's values equal their
    // column numbers, so each answer shows which column was used.
    EXPECT_EQ(ItemUtil::getCurrentStrengthLevel(*bagItem(4)), 1);
    EXPECT_EQ(ItemUtil::getStrengthNextEffect(*bagItem(4)), 3);
    EXPECT_EQ(ItemUtil::getStrengthNextEffect(*bagItem(5)), 4);
    // Stage 9 would lead to column 11, past the last one, so the answer stays at unlock_10.
    EXPECT_EQ(ItemUtil::getStrengthNextEffect(*bagItem(6)), 10);
    EXPECT_NE(logText().find("Don not have this strength level"), std::string::npos);

    // 333 × 1.0 × 1.001 in single precision, floored.
    tables.feed(R"({"item_proto": {"101": {"type": 1, "equipslot": 9, "growth": 3}},
                    "equip_enhance_cost_base_proto": {"1": {"cost": 333}}})");
    // The product is 333.333, which comes down to 333. The rates for slot 9 and growth 3 come from
    // the earlier feeds, since a feed leaves the tables it does not name alone.
    addToBag({testing::itemRec(7, 101)});
    EXPECT_EQ(ItemUtil::getSthrengthCost(bagItem(7).get()), 333);

    // A stage size of 0 never divides.
    tables.feed(R"({"equip_enhance_common_proto": {"1": {"leveldis": 0}}})");
    // The same item answered 1 while a stage was ten levels long.
    EXPECT_EQ(ItemUtil::getCurrentStrengthLevel(*bagItem(4)), 0);

    // The cap shown after the slash follows the lord's level: 20 gives 60.
    setLordLevel(20);
    EXPECT_EQ(ItemUtil::getEnhanceShowString(12, true), "(12/60)");
}

TEST_F(ItemRulesTest, TheNextLevelsPriceAndTheBoughtLevelsRefundTakeTheSameRatios) {
    tables.feed(R"({
      "item_proto": {"100": {"type": 1, "equipslot": 1, "growth": 2}, "101": {"type": 1, "equipslot": 2, "growth": 2},
                     "102": {"type": 1, "equipslot": 1, "growth": 9}},
      "equip_enhance_cost_base_proto": {"1": {"cost": 1000}, "2": {"cost": 333}},
      "equip_enhance_cost_ratio_slot_proto": {"1": {"costrate": 1200}},
      "equip_enhance_cost_ratio_quality_proto": {"2": {"costrate": 1500}}
    })");
    // All three items are at level 1, so each has one level to refund and one to pay for. Item 2
    // sits in slot 2 and item 3 has growth 9, and neither of those has a ratio row.
    addToBag({testing::itemRec(1, 100, 1, 0, 1), testing::itemRec(2, 101, 1, 0, 1), testing::itemRec(3, 102, 1, 0, 1)});
    // Level 2 costs 333 × 1.2 × 1.5 = 599.4, floored; level 1 bought refunds 1000 × 1.2 × 1.5.
    EXPECT_EQ(ItemUtil::getSthrengthCost(bagItem(1).get()), 599);
    EXPECT_EQ(ItemUtil::getSthengthHadCost(*bagItem(1)), 1800);
    // Without the slot's or the grade's ratio row: no price, nothing refunded, the missing row named.
    EXPECT_EQ(ItemUtil::getSthrengthCost(bagItem(2).get()), -1);
    EXPECT_EQ(ItemUtil::getSthengthHadCost(*bagItem(2)), 0);
    EXPECT_NE(logText().find("equip_enhance_cost_ratio_slot_proto"), std::string::npos);
    EXPECT_EQ(ItemUtil::getSthrengthCost(bagItem(3).get()), -1);
    EXPECT_EQ(ItemUtil::getSthengthHadCost(*bagItem(3)), 0);
    EXPECT_NE(logText().find("equip_enhance_cost_ratio_quality_proto"), std::string::npos);
}

TEST_F(ItemRulesTest, SoulExperienceLevelsBoughtAndTheFeedValue) {
    tables.feed(R"({
      "item_proto": {"800": {"type": 12, "quality": 2}, "801": {"type": 12, "quality": 1}},
      "soul_enhance_level_proto": {"1": {"green_need": 100}, "2": {"green_need": 200}, "3": {"green_need": 300}},
      "soul_base_proto": {"800": {"base_exp": 100}}
    })");
    // The record carries the level, while the progress towards the next one is set separately in
    // enhance_proc. This soul has 40 of the 100 it needs to leave level 1.
    qz_net::i soul = testing::itemRec(1, 800, 1, 0, 1);
    soul.enhance_proc = 40;
    qz_net::i top = testing::itemRec(2, 800, 1, 0, 4);
    qz_net::i white = testing::itemRec(3, 801, 1, 0, 1);
    qz_net::i food = testing::itemRec(4, 800, 1, 0, 0);
    food.enhance_proc = 35;
    qz_net::i food2 = testing::itemRec(5, 800, 1, 0, 2);
    addToBag({soul, top, white, food, food2});
    const ItemVo& s = *bagItem(1);
    // The pairs sit on the thresholds. The first level needs 100 - 40 = 60, so 59 buys nothing.
    // The next two cost 200 and 300, reached at 260 and 560, and anything beyond that buys no
    // fourth level.
    for (auto [exp, levels] :
         {ExpAndLevel{59, 0}, ExpAndLevel{60, 1}, ExpAndLevel{260, 2}, ExpAndLevel{560, 3}, ExpAndLevel{10000, 3}}) {
        EXPECT_EQ(ItemUtil::getExpCanAddLevelToSoul(s, exp), levels) << exp;
    }
    EXPECT_EQ(ItemUtil::getSoulMaxLevelCostExp(s), 560);
    EXPECT_EQ(ItemUtil::getExpCanAddLevelToSoul(*bagItem(2), 1000), 0);
    EXPECT_EQ(ItemUtil::getSoulMaxLevelCostExp(*bagItem(2)), 0);
    EXPECT_EQ(ItemUtil::getExpCanAddLevelToSoul(*bagItem(3), 0), 3); // white souls need nothing
    // This is the last row of the level table, not the highest level a soul can have: row 3 pays
    // for the step from level 3 to level 4.
    EXPECT_EQ(ItemUtil::getMaxEnhanceLevel(), 3);

    // A fed soul is worth its base experience plus its unfinished progress: 100 + 35 = 135.
    EXPECT_EQ(ItemUtil::getSoulAddExp(*bagItem(4)), 135);
    EXPECT_EQ(ItemUtil::getSoulAddExp(*bagItem(5)), 100 + 0 + 100); // levels 0 and 1
    // Over the maximum (560 missing): equal is not over, one more is.
    tables.feed(R"({"soul_base_proto": {"800": {"base_exp": 525}, "801": {"base_exp": 526}}})");
    qz_net::i exact = testing::itemRec(6, 800, 1, 0, 0);
    exact.enhance_proc = 35; // 525 + 35 = 560
    qz_net::i oneMore = testing::itemRec(7, 800, 1, 0, 0);
    oneMore.enhance_proc = 36;
    addToBag({exact, oneMore});
    EXPECT_FALSE(ItemUtil::getSoulIsOverMaxExp(s, {bagItem(6)}));
    EXPECT_TRUE(ItemUtil::getSoulIsOverMaxExp(s, {bagItem(7)}));
    // At the top level nothing is missing, so any experience at all is already too much.
    EXPECT_TRUE(ItemUtil::getSoulIsOverMaxExp(*bagItem(2), {bagItem(6)})); // a soul at its top level
}

TEST_F(ItemRulesTest, DisplayAndSlotPredicates) {
    tables.feed(R"({
      "item_proto": {"30": {"name": "Item30", "quality": 7}, "800": {"type": 12, "quality": 5},
                     "245": {"type": 0, "detailtype": 245, "use_param": [[19, 5400]]},
                     "246": {"type": 0, "detailtype": 245, "use_param": [[3, 5400]]},
                     "247": {"type": 0, "detailtype": 245, "use_param": [[19]]}},
      "res_type_proto": {"29": {"des": "Res29", "quality": 1}}
    })");
    EXPECT_EQ(ItemUtil::getItemName(29), "Res29");
    EXPECT_EQ(ItemUtil::getItemName(30), "Item30");
    // The answer comes from the id's range, not from a table: 30 has a row in item_proto and none
    // in res_type_proto, yet it counts as a resource, and 31 does not.
    EXPECT_TRUE(ItemUtil::getIsResProto(30));
    EXPECT_FALSE(ItemUtil::getIsResProto(31));
    EXPECT_EQ(ItemUtil::getItemBgSpName(800), "putonglinghun_kuang");
    EXPECT_EQ(ItemUtil::getItemBgSpName(30), "wupinkuang_jin");
    // The first number of the use_param pair picks the format: 19 shows the second as a time, 3
    // shows it as a count. A pair without its second number gives an empty text.
    EXPECT_EQ(ItemUtil::getShowItemEffectStr(245), UIUtils::getItemTimeShow(5400));
    EXPECT_EQ(ItemUtil::getShowItemEffectStr(246), UIUtils::getItemEffectCountShow(5400));
    EXPECT_EQ(ItemUtil::getShowItemEffectStr(247), "");
    for (int32_t slot : {7, 17, 10009, 11058}) {
        EXPECT_TRUE(ItemUtil::getIsFashionBySolt(slot)) << slot;
    }
    for (int32_t slot : {6, 100, 0, 10100}) {
        EXPECT_FALSE(ItemUtil::getIsFashionBySolt(slot)) << slot;
    }
    // Slot 10000 has no type at all, although 10009 just above it counts as fashion.
    EXPECT_EQ(ItemUtil::getEquipTypeBySlot(100), RoleEquipType::EQUIP);
    EXPECT_EQ(ItemUtil::getEquipTypeBySlot(10000), RoleEquipType::NULL_);
    EXPECT_EQ(ItemUtil::getEquipTypeBySlot(11100), RoleEquipType::SOUL);
}

} // namespace
} // namespace kt
