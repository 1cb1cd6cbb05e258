// Ordered bag lists and their comparators (strict weak orders, also with equal items), slot
// wearers and suits, wearing rules, the hero window's tips, and sale and reward values.
#include "features/items/ItemTables.h"
#include "features/items/ItemUtil.h"
#include "features/items/tests/ItemTestSupport.h"

#include <gtest/gtest.h>

namespace kt {
namespace {

using K = ItemAttrKey;

// Takes the ids in list order, so one comparison with a literal vector checks both which items a
// list holds and how they are sorted.
std::vector<int64_t> ids(const ItemList& l) {
    std::vector<int64_t> out;
    for (const auto& it : l) {
        out.push_back(it->int64Or(K::ITEM_ATTR_ID));
    }
    return out;
}

// The axioms std::sort relies on, over every pair and triple: irreflexive, antisymmetric,
// transitive, and equivalence transitive.
void expectStrictWeakOrder(const ItemList& items, ItemUtil::Compare cmp, const char* name) {
    // The comparators give a signed number, and a negative one puts the first item ahead. Both
    // lambdas are built on that sign, so two items are equivalent when neither is less than the
    // other.
    auto less = [&](size_t a, size_t b) { return cmp(*items[a], *items[b]) < 0; };
    auto equiv = [&](size_t a, size_t b) { return !less(a, b) && !less(b, a); };
    const size_t n = items.size();
    for (size_t a = 0; a < n; ++a) {
        // An ASSERT in a void helper ends this helper and not the test that called it, so after a
        // failure the caller still goes on to sort with the same comparator.
        ASSERT_FALSE(less(a, a)) << name;
        for (size_t b = 0; b < n; ++b) {
            // This asks for more than opposite signs: the sizes must match too, so a comparator
            // giving 1 one way and -2 the other fails. With a equal to b it also forces the result
            // to be zero.
            ASSERT_EQ(cmp(*items[a], *items[b]), -cmp(*items[b], *items[a])) << name;
            for (size_t c = 0; c < n; ++c) {
                if (less(a, b) && less(b, c)) {
                    ASSERT_TRUE(less(a, c)) << name;
                }
                // Ties must carry over as well. If a ties with b and b with c while a sorts before
                // c, std::sort has no consistent order to produce and its behaviour is undefined.
                if (equiv(a, b) && equiv(b, c)) {
                    ASSERT_TRUE(equiv(a, c)) << name;
                }
            }
        }
    }
}

class ItemListsTest : public testing::ItemTest {
protected:
    // Looks the item up in the manager by id, so a test reads and changes the held item and not
    // the record it sent.
    ItemVoPtr bagItem(int64_t id) { return mgr().getItemData(id); }
    // The order of arguments differs from itemRec, which takes the count before the slot. Here the
    // count comes last, so rec(7, 201, 0, 0, 4) is a stack of four in slot 0 with no enhancement.
    qz_net::i rec(int64_t id, int32_t proto, int32_t slot = 0, int32_t enhance = 0, int32_t count = 1) {
        return testing::itemRec(id, proto, count, slot, enhance);
    }
};

TEST_F(ItemListsTest, EveryComparatorIsAStrictWeakOrderAndTheTabsComeInTheirOrder) {
    tables.feed(R"({
      "item_proto": {
        "101": {"type": 1, "quality": 3, "equipslot": 1, "detailtype": 1},
        "102": {"type": 1, "quality": 5, "equipslot": 2, "detailtype": 1},
        "103": {"type": 1, "quality": 5, "equipslot": 1, "detailtype": 2},
        "201": {"type": 3, "quality": 5}, "202": {"type": 3, "quality": 2},
        "301": {"type": 13, "starlevel": 2, "detailtype": 3}, "302": {"type": 13, "starlevel": 2, "detailtype": 1},
        "303": {"type": 13, "starlevel": 1, "detailtype": 3},
        "401": {"type": 11}, "501": {"type": 0}, "502": {"type": 0}, "601": {"type": 5, "quality": 2},
        "701": {"type": 14}, "801": {"type": 10}, "901": {"type": 4}, "902": {"type": 4}
      },
      "equip_suit_proto": {"103": {"suitId": 9}},
      "equip_compose_proto": {"201": {"needcount": 10}, "202": {"needcount": 3}},
      "gem_stone_compose_proto": {"901": {"nextid": 902}, "902": {"preid": 901}}
    })");
    // The bag holds ties on purpose: 3 and 4 differ in nothing but their id, and so do 5 and 6,
    // and 19 and 20. Item 1 is the one worn piece. Of the fragments, 7 has 4 of the 10 it needs
    // and 8 has exactly its 3.
    addToBag({rec(1, 101, 21),   rec(2, 102),          rec(3, 103),          rec(4, 103),  rec(5, 102, 0, 3),
              rec(6, 102, 0, 3), rec(7, 201, 0, 0, 4), rec(8, 202, 0, 0, 3), rec(9, 301),  rec(10, 302),
              rec(11, 303),      rec(12, 401),         rec(13, 501),         rec(14, 502), rec(15, 601),
              rec(16, 701),      rec(17, 801),         rec(18, 901),         rec(19, 902), rec(20, 902)});
    ItemList all = *mgr().getItemByKeys({});
    // Each comparator is run over the whole mixed bag and not just the item type it is meant for,
    // so it must also stay consistent when it meets two different types.
    const std::pair<ItemUtil::Compare, const char*> cmps[] = {
        {&ItemUtil::compareEquip, "equip"},        {&ItemUtil::compareTreasure, "treasure"},
        {&ItemUtil::compareFragment, "fragment"},  {&ItemUtil::compareTask, "task"},
        {&ItemUtil::compareGemStone, "gem"},       {&ItemUtil::compareEnchantStone, "enchant"},
        {&ItemUtil::compareSelectEquip, "select"}, {&ItemUtil::compareWithSuit, "suit"},
    };
    for (const auto& [cmp, name] : cmps) {
        expectStrictWeakOrder(all, cmp, name);
        // Sorting a fresh copy gives each comparator the same starting order, whatever the one
        // before it did.
        ItemList sorted = all;
        ItemUtil::sortItems(sorted, cmp);
        // Comparing neighbours is enough, because transitivity over the same items has just been
        // tested. Ties give 0 and pass, so their order is left open.
        for (size_t i = 1; i < sorted.size(); ++i) {
            EXPECT_LE(cmp(*sorted[i - 1], *sorted[i]), 0) << name;
        }
    }

    // Worn first; then quality; the lower slot; the higher enhancement; equal items in any order.
    ItemList equip = ItemUtil::getOrderedEquipItem();
    // Items 1 to 6 are the ones of type 1. Item 1 has the lowest quality, 3, and still leads
    // because it is worn.
    ASSERT_EQ(equip.size(), 6u);
    EXPECT_EQ(ids(equip)[0], 1);
    // Among the quality 5 pieces, 103 has slot 1 and 102 has slot 2, so items 3 and 4 take places
    // 1 and 2 in either order. The check reads the prototype and not the id because the two tie.
    EXPECT_EQ(equip[1]->int32Or(K::ITEM_ATTR_PROTO), 103);
    // Places 3 to 5 belong to prototype 102. Items 5 and 6 with enhancement 3 go ahead of item 2
    // with none, so place 3 holds one of the two enhanced pieces.
    EXPECT_EQ(equip[3]->int32Or(K::ITEM_ATTR_ENHANCE), 3);
    ItemList select = ItemUtil::bagByKeys({{K::ITEM_ATTR_TYPE, 1}});
    ItemUtil::sortItems(select, &ItemUtil::compareSelectEquip);
    EXPECT_EQ(ids(select).back(), 1); // in the change panel the bag comes first

    // A composable fragment precedes a better one that is not; enchant-stone fragments lead.
    EXPECT_EQ(ids(ItemUtil::getOrderedFragmentItem()), (std::vector<int64_t>{16, 8, 7}));
    // The props tab: enchant stones (more stars, then the lower detail type), fashion, consumables
    // by prototype (higher first), task items.
    EXPECT_EQ(ids(ItemUtil::getOrderedCostItem()), (std::vector<int64_t>{10, 9, 11, 12, 14, 13, 15}));
    // The argument is the detail type: 301 and 303 have 3 and come out by stars, 2 before 1, while
    // item 10 has detail type 1 and is left out.
    EXPECT_EQ(ids(ItemUtil::getOrderedEnchantStoneItem(3)), (std::vector<int64_t>{9, 11}));
    // Items 19 and 20 are both prototype 902, so either may be in front. What is fixed is that 902
    // comes before 901, the stone it is composed from.
    EXPECT_EQ(ItemUtil::getOrderedGemStoneItem().front()->int32Or(K::ITEM_ATTR_PROTO), 902);
    // Item 17, of type 10, is in the bag during this loop, so a tab that let its type through
    // would show it here.
    for (int32_t tab = 0; tab <= 6; ++tab) {
        for (const auto& it : ItemUtil::getOrderedItemsByTab(tab)) {
            EXPECT_NE(it->int32Or(K::ITEM_ATTR_TYPE), 10) << "skill books show in no tab";
        }
    }
    EXPECT_TRUE(ItemUtil::getOrderedItemsByTab(6).empty());
}

// The numbers here rest on the slot layout: hero 42 stands in position 2 and wears slots from 21
// up, while the lord, id 900, stands in position 5 and wears slots from 1 up.
TEST_F(ItemListsTest, SlotWearersSuitCountsAndSuitTexts) {
    tables.feed(R"({
      "item_proto": {"701": {"type": 1}, "702": {"type": 1}, "703": {"type": 1}, "704": {"type": 1},
                     "705": {"type": 1}, "706": {"type": 1}, "709": {"type": 1}, "810": {"type": 12}},
      "equip_suit_proto": {"701": {"suitId": 7}, "702": {"suitId": 7}, "703": {"suitId": 7}, "704": {"suitId": 7},
                           "705": {"suitId": 7}, "706": {"suitId": 7}, "750": {"suitId": 8}},
      "equip_suit_effect_proto": {"7": {"effect_2_des": "two", "effect_3_des": "three", "effect_4_des": "four",
                                        "effect_6_des": "six"}},
      "soul_base_proto": {"810": {"suitid": 3}},
      "soul_suit_proto": {"30002": {"effect_des": "SOUL_SUIT_1_2"}, "30008": {"effect_des": "SOUL_SUIT_1_4"}}
    })");
    // Maps a hero id to a line-up position. The position decides which block of slots belongs to
    // the hero, so without this entry slot 23 would have no wearer to resolve to.
    positions = {{900, 5}, {42, 2}};
    // The lord's own id must be set as well, because slot 0 is answered with the lord and belongs
    // to no position.
    Global::use<MainLordManager>().getMainLordData()->init(AttrKeyDefine::ATTR_ID, int64_t{900});
    // Hero 42 wears suit pieces in 21, 23, 26 and 27 and a piece without a suit in 22. The lord
    // wears one piece in slot 1, and the last one lies in the bag.
    addToBag({rec(1, 701, 21), rec(2, 709, 22), rec(3, 702, 23), rec(4, 703, 26), rec(5, 704, 27), rec(6, 705, 1),
              rec(7, 706, 0)});
    EXPECT_EQ(ItemUtil::getEquipRoleIdBySlot(23, true), 42);
    EXPECT_EQ(ItemUtil::getEquipRoleIdBySlot(100, true), 0);
    EXPECT_EQ(ItemUtil::getEquipRoleIdBySlot(0, true), 900); // the bag resolves to the lord
    EXPECT_EQ(ItemUtil::getEquipRoleIdBySlot(5, true), 900);
    EXPECT_EQ(ItemUtil::getSuitNum(*bagItem(1), true), 3); // 21, 23, 26; slot 27 is never looked at
    // Item 7 lies in slot 0, which resolves to the lord, and the lord wears a single piece of suit
    // 7, item 6. The unworn piece does not add itself to the count.
    EXPECT_EQ(ItemUtil::getSuitNum(*bagItem(7), true), 1); // an unworn piece counts the lord's
    // One piece is too few for the suit to take effect and three are enough; the smallest effect
    // in the table is for two.
    EXPECT_FALSE(ItemUtil::getSuitIsUse(*bagItem(7), true));
    EXPECT_TRUE(ItemUtil::getSuitIsUse(*bagItem(1), true));
    EXPECT_FALSE(ItemUtil::getSuitIsFull(*bagItem(1), true)); // 3 of 6
    // Six prototypes carry suit 7. Prototype 750 belongs to suit 8 and stays out.
    EXPECT_EQ(ItemUtil::getSuitPieces(7).size(), 6u);

    // For equipment the piece count comes from the column name, so effect_4_des lands under 4.
    // There is no column for five pieces here, and the map has no entry for it.
    EXPECT_EQ(ItemUtil::getSuitEffectStrs(701),
              (std::map<int32_t, std::string>{{2, "two"}, {3, "three"}, {4, "four"}, {6, "six"}}));
    // For souls the count is part of the row id: suit 3 with 2 pieces is 3 * 10000 + 2 = 30002,
    // and with 8 pieces 30008. The rows hold text keys, which come back as the finished texts.
    EXPECT_EQ(ItemUtil::getSuitEffectStrs(810), (std::map<int32_t, std::string>{{2, "Life +50"}, {8, "Life +150"}}));

    // The inspected player: the same rules on the inspection's answers (none yet: no pieces).
    EXPECT_EQ(ItemUtil::getSuitNum(*bagItem(1), false), 0);

    // The suit index follows a table load.
    tables.feed(R"({"equip_suit_proto": {"701": {"suitId": 7}, "702": {"suitId": 7}}})");
    // The suit had six pieces a moment ago. An index kept from before the load would still answer
    // 6.
    EXPECT_EQ(ItemUtil::getSuitPieces(7).size(), 2u);
}

TEST_F(ItemListsTest, WearingCandidatesAndTheTreasureDuplicateRule) {
    tables.feed(R"({
      "item_proto": {"101": {"type": 1, "equipslot": 3, "herotype": 1}, "102": {"type": 1, "equipslot": 3, "herotype": 2},
                     "301": {"type": 8, "quality": 4}, "302": {"type": 8, "quality": 4}, "303": {"type": 8},
                     "401": {"type": 12, "equipslot": 7}, "500": {"type": 4, "equipslot": 1}}
    })");
    positions = {{900, 5}, {42, 2}};
    // Hero 42 has attack type 1, which is matched with the prototype's herotype. That is why item
    // 3, made for type 2, is missing from the candidates below.
    attackTypes = {{42, 1}};
    // For slot 10011, which holds 301 at enhancement 2, item 12 qualifies with 3 and item 13 does
    // not with 2. Item 14 is a copy of the treasure in 10012, so it stays out even with 9, and
    // item 15 is a prototype the hero does not wear.
    addToBag({rec(1, 101), rec(2, 101, 53), rec(3, 102), rec(10, 301, 10011, 2), rec(11, 302, 10012),
              rec(12, 301, 0, 3), rec(13, 301, 0, 2), rec(14, 302, 0, 9), rec(15, 303), rec(16, 401)});
    // Slot 23 is place 3 of position 2, so prototypes with equipslot 3 fit. Item 2 is offered
    // although it already sits in slot 53: being worn elsewhere does not exclude a piece here.
    EXPECT_EQ(ids(ItemUtil::getAllCanEquipItemWithEquiped(42, 23)), (std::vector<int64_t>{1, 2}));
    // Neither the bag slot 0 nor 200 is a place where the hero can wear something, so both give an
    // empty list.
    EXPECT_TRUE(ItemUtil::getAllCanEquipItemWithEquiped(42, 0).empty());
    EXPECT_TRUE(ItemUtil::getAllCanEquipItemWithEquiped(42, 200).empty());
    // For slot 10011 (treasure X): other prototypes, and copies of X with more enhancement.
    EXPECT_EQ(ids(ItemUtil::getAllCanEquipItemWithEquiped(42, 10011)), (std::vector<int64_t>{12, 15}));
    // For the empty slot 10013: no copy of X or Y at all.
    EXPECT_EQ(ids(ItemUtil::getAllCanEquipItemWithEquiped(42, 10013)), (std::vector<int64_t>{15}));
    EXPECT_TRUE(ItemUtil::getAllCanEquipItemWithEquiped(77, 10011).empty()); // not in the line-up
    // Both slots end in place 7, and the answer follows that place: id 1 has no position in the
    // line-up and still gets the same souls as hero 42.
    EXPECT_EQ(ids(ItemUtil::getAllCanEquipSoulWithEquipedAtSlot(1, 11047)),
              ids(ItemUtil::getAllCanEquipSoulWithEquipedAtSlot(42, 11017)));

    // Position 5 starts at slot 1 for equipment, so its second place is slot 2. For treasures it
    // starts at 10041, where position 2 starts at 10011.
    EXPECT_EQ(ItemUtil::getStartSlotByField(5, RoleEquipType::EQUIP) + 1, 2);
    EXPECT_EQ(ItemUtil::getStartSlotByField(5, RoleEquipType::TREASURE), 10041);
    EXPECT_EQ(ItemUtil::getTreasureEquipSlotbySlot(10013), 3);
    EXPECT_EQ(ItemUtil::getSoulEquipSlotbySlot(11018), 8);
    // Slot 15 lies outside the treasure block, and 0 is the answer for that case.
    EXPECT_EQ(ItemUtil::getTreasureEquipSlotbySlot(15), 0);
    // Prototype 500 is neither a treasure nor a soul, and what is neither counts as equipment,
    // even a type 4 item.
    EXPECT_EQ(ItemUtil::getEquipTypeByProtoId(500), RoleEquipType::EQUIP);
    // Whatever lies in the slot the prototype would take counts, of any prototype.
    EXPECT_FALSE(ItemUtil::getIsHaveEquipedProtoId(42, 101));
    // For hero 42, prototype 101 with equipslot 3 would go to slot 23. Putting 102 there is enough
    // to turn the answer for 101 to true.
    addToBag({rec(30, 102, 23)});
    EXPECT_TRUE(ItemUtil::getIsHaveEquipedProtoId(42, 101));
}

TEST_F(ItemListsTest, BetterEquipmentAndEnhancementTips) {
    tables.feed(R"({
      "item_proto": {"101": {"type": 1, "equipslot": 1, "herotype": 1}, "301": {"type": 8}, "302": {"type": 8},
                     "401": {"type": 12, "equipslot": 7}},
      "common_data_proto": {"5": {"value": 30}}
    })");
    positions = {{900, 5}, {42, 2}, {43, 3}};
    attackTypes = {{42, 1}, {43, 1}};
    auto equip = [&](int64_t id, int32_t slot, int32_t quality, int32_t enhance) {
        qz_net::i r = rec(id, 101, slot, enhance);
        addToBag({r});
        // The quality is set on the held item, since the items share prototype 101, which has none
        // in the table. The item must be in the bag first, or there is nothing to update.
        ASSERT_TRUE(bagItem(id)->update(K::ITEM_ATTR_QUALITY, ItemValue(quality)));
    };
    equip(1, 21, 4, 5); // the hero's sword
    EXPECT_FALSE(ItemUtil::getIsHaveBatterEquipByType(42, RoleEquipType::EQUIP));
    equip(2, 0, 4, 5);
    EXPECT_FALSE(ItemUtil::getIsHaveBatterEquipAtSlot(42, 1, RoleEquipType::EQUIP)); // equal is not better
    equip(3, 31, 5, 0);                                                              // worn by another hero
    EXPECT_FALSE(ItemUtil::getIsHaveBatterEquipAtSlot(42, 1, RoleEquipType::EQUIP));
    // Same quality as the sword and one enhancement more, 6 against 5, and lying in the bag: this
    // is what counts as better.
    equip(4, 0, 4, 6);
    EXPECT_TRUE(ItemUtil::getIsHaveBatterEquipAtSlot(42, 1, RoleEquipType::EQUIP));
    EXPECT_FALSE(ItemUtil::getIsHaveBatterEquipByType(77, RoleEquipType::EQUIP)); // not in the line-up

    // Treasures: a copy of Y (worn elsewhere) does not count for X's slot, a better copy of X does.
    auto treasure = [&](int64_t id, int32_t proto, int32_t slot, int32_t star, int32_t enhance) {
        // The record has no field for stars, so they are written to the held item afterwards, as
        // the quality is above.
        addToBag({rec(id, proto, slot, enhance)});
        ASSERT_TRUE(bagItem(id)->update(K::ITEM_ATTR_STARLEVEL, ItemValue(star)));
    };
    treasure(10, 301, 10011, 2, 2);
    treasure(11, 302, 10012, 2, 2);
    treasure(12, 302, 0, 2, 9);
    EXPECT_FALSE(ItemUtil::getIsHaveBatterEquipAtSlot(42, 1, RoleEquipType::TREASURE));
    treasure(13, 301, 0, 1, 9); // a lower star never beats
    EXPECT_FALSE(ItemUtil::getIsHaveBatterEquipAtSlot(42, 1, RoleEquipType::TREASURE));
    // Stars are compared before enhancement: item 13 with 1 star and enhancement 9 lost to 2 stars
    // and 2, while this copy ties on stars and wins with 3 against 2.
    treasure(14, 301, 0, 2, 3);
    EXPECT_TRUE(ItemUtil::getIsHaveBatterEquipAtSlot(42, 1, RoleEquipType::TREASURE));

    // An empty soul slot 7 of any hero shows a dot for any unworn soul of that slot.
    EXPECT_FALSE(ItemUtil::getIsHaveBatterEquipAtSlot(43, 7, RoleEquipType::SOUL));
    // Hero 43 wears no soul, so there is nothing to compare with. One unworn soul whose equipslot
    // is 7 is enough.
    addToBag({rec(20, 401)});
    EXPECT_TRUE(ItemUtil::getIsHaveBatterEquipAtSlot(43, 7, RoleEquipType::SOUL));

    // Enhancement tip with T = 30: the lord needs level 10; at 30 never.
    setLordLevel(9);
    EXPECT_FALSE(ItemUtil::getIsHaveNeedTipEquipAtSlot(42, 1));
    // Levels 9 and 10 stand on both sides of the limit, with the sword still at enhancement 5.
    setLordLevel(10);
    EXPECT_TRUE(ItemUtil::getIsHaveNeedTipEquipAtSlot(42, 1));
    // The enhancement now equals T, and the limit is inclusive: at 30 the tip is gone although the
    // lord's level is still high enough.
    ASSERT_TRUE(bagItem(1)->update(K::ITEM_ATTR_ENHANCE, ItemValue(int32_t{30})));
    EXPECT_FALSE(ItemUtil::getIsHaveNeedTipEquip(42));
}

TEST_F(ItemListsTest, SalePricesTreasureValuesFragmentTargetsAndRewards) {
    tables.feed(R"({
      "item_proto": {"100": {"type": 1, "price_type": 4, "price": 100, "equipslot": 1, "growth": 2},
                     "101": {"type": 1, "price_type": 3, "price": 100, "equipslot": 1, "growth": 2},
                     "200": {"type": 8, "quality": 2, "price_type": 7, "price": 40},
                     "300": {"type": 3}, "301": {"type": 3}, "400": {"type": 9}, "500": {"type": 0, "use_param": [[3, 100], [500, 2], 7]}},
      "equip_enhance_cost_base_proto": {"1": {"cost": 50}, "2": {"cost": 70}},
      "equip_enhance_cost_ratio_slot_proto": {"1": {"costrate": 1500}},
      "equip_enhance_cost_ratio_quality_proto": {"2": {"costrate": 1000}},
      "treasure_common_proto": {"4": {"value": 2}, "5": {"value": 5}},
      "treasure_enhance_cost_proto": {"1": {"green": 10}, "2": {"green": 20}},
      "equip_compose_proto": {"300": {"targetId": 0, "goldtargets": [777, 778]}, "301": {"targetId": 100}},
      "treasure_compose_proto": {"900": {"fragmentlist": [403, 400]}, "901": {"fragmentlist": [400]}},
      "res_type_proto": {"3": {"des": "Money"}},
      "internal_quest_refresh_proto": {"1": {"star_rewards": [[2, 4]]}},
      "building_effect_proto": {"310010": {"effect": [[9, 17, 20]]}}
    })");
    // Items 1 to 3 are equipment that differs in price type or enhancement; 4 and 5 are the same
    // treasure with and without enhancement.
    addToBag({rec(1, 100, 0, 2), rec(2, 101, 0, 2), rec(3, 100, 0, 0), rec(4, 200, 0, 3), rec(5, 200, 0, 0)});
    using Sale = std::vector<std::pair<int32_t, int64_t>>;
    // The price and the refunded enhancement cost are separate entries. Two levels cost 50 + 70 =
    // 120, the slot rate 1500 makes that 180 and the rate 1000 leaves it there, so rates are in
    // thousandths. The refund is paid in resource 3.
    EXPECT_EQ(ItemUtil::getSellRes(*bagItem(1)), (Sale{{4, 100}, {3, 180}}));
    // This price is already in resource 3, so price and refund merge into one entry: 100 + 180 =
    // 280.
    EXPECT_EQ(ItemUtil::getSellRes(*bagItem(2)), (Sale{{3, 280}}));
    // Without enhancement the refund is 0, but its entry stays in the list. Code that shows the
    // result must expect a zero amount.
    EXPECT_EQ(ItemUtil::getSellRes(*bagItem(3)), (Sale{{4, 100}, {3, 0}}));
    // The sum is made of the enhancement costs alone; the price of 40 is not part of it.
    EXPECT_EQ(ItemUtil::getSellRes(*bagItem(4)), (Sale{{7, 10 + 20 + 20}})); // levels above the cap cost the cap's
    EXPECT_EQ(ItemUtil::getTreasureSellMoneyNum(*bagItem(5)), 40);
    ASSERT_TRUE(bagItem(5)->update(K::ITEM_ATTR_ENHANCE, ItemValue(int32_t{2})));
    // The value grows with enhancement by the factor 1 + 2 * 5 = 11, with the 5 taken from the
    // common table. At enhancement 0 the factor is 1, which gave the plain 40 above.
    EXPECT_EQ(ItemUtil::getTreasureSellMoneyNum(*bagItem(5)), 11 * 40);

    // A targetId of 0 means that the targets are in goldtargets, and the first one is taken.
    // Fragment 301 names its target directly, and an id without a compose row is its own target.
    EXPECT_EQ(ItemUtil::getTargetId(300), 777);
    EXPECT_EQ(ItemUtil::getTargetId(301), 100);
    EXPECT_EQ(ItemUtil::getTargetId(100), 100);
    EXPECT_EQ(ItemUtil::getTreasureClipTargetId(400), 900); // the first row that lists it
    EXPECT_EQ(ItemUtil::getTreasureClipTargetId(555), 555);
    EXPECT_EQ(ItemUtil::getTreasureClipIndex(403), 3);

    // A reward column as a table holds it: [3, 100], [500, 2] and an entry that is no list.
    const Proto::IntegerListList& rewards = Proto::item_proto::Instance().Find(int64_t{500})->use_param;
    // Of the three entries only [3, 100] becomes a cell: 3 is a resource type, while 500 is an
    // item prototype and 7 is no list.
    auto cells = ItemUtil::getRewardCellVoListByProto(&rewards, 0);
    ASSERT_TRUE(cells);
    ASSERT_EQ(cells->size(), 1u);
    EXPECT_EQ((*cells)[0].p_resType, 3);
    EXPECT_EQ(ItemUtil::getItemVoListByProto(&rewards, 0, true)->size(), 1u);
    // The last argument changes how many entries are kept: false gives both lists, true just one
    // of them. The bare 7 is counted in neither.
    EXPECT_EQ(ItemUtil::getItemVoListByProto(&rewards, 0, false)->size(), 2u);
    // A null column gives a null result and not an empty list, so callers have to test the pointer
    // before they use it.
    EXPECT_FALSE(ItemUtil::getItemVoListByProto(nullptr, 0, false));

    // The reward depends on a building level, which the hook supplies here as 10 for whatever type
    // is asked.
    ItemHooks::get().getFirstBuildingLevelByType = [](int32_t) { return std::optional<int32_t>(10); };
    // The middle term follows the second argument: 2 has an entry in star_rewards and gives 3 * 65
    // = 195. 7 has none, so the term is 0 and the result 180. With 0 the amount comes back
    // unchanged.
    EXPECT_EQ(ItemUtil::getRewardsByCal(3, 2), 3 * (10 + 5 + 50));
    EXPECT_EQ(ItemUtil::getRewardsByCal(3, 0), 3);
    EXPECT_EQ(ItemUtil::getRewardsByCal(3, 7), 3 * (10 + 0 + 50));
}

} // namespace
} // namespace kt
