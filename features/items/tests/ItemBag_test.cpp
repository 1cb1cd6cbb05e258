// The item model (fill, update, kind-sensitive equality, reads that fail without changing the
// item) and the bag store (order, counts, searches, duplicates, unknown ids).
#include "features/items/tests/ItemTestSupport.h"

#include <gtest/gtest.h>

namespace kt {
namespace {

using K = ItemAttrKey;

// Id 30 is in both the item and the resource table, to show which one wins. Id 31 is only an item
// and 3 only a resource. The fragment 3001 needs 5 pieces.
constexpr const char* ITEM_BAG_TABLES = R"({
  "item_proto": {
    "30": {"name": "Thirty", "type": 0, "quality": 2, "icon": "i30"},
    "31": {"name": "Potion", "type": 0, "detailtype": 101, "quality": 1, "icon": "i31", "price": 5},
    "1234": {"name": "Sword", "des": "sharp", "type": 1, "quality": 4, "icon": "sword", "equipslot": 1,
             "baseattrtype_1": 1, "baseattrvalue_1": 100},
    "5001": {"name": "Stone", "type": 4, "detailtype": 2, "quality": 3, "icon": "stone"},
    "3001": {"name": "Shard", "type": 3, "quality": 2, "icon": "shard"}
  },
  "res_type_proto": {
    "3": {"des": "Money", "showdes": "coins", "icon": "money", "quality": 2},
    "30": {"des": "Res30", "showdes": "r30", "icon": "r30", "quality": 1}
  },
  "equip_compose_proto": {"3001": {"needcount": 5, "targetId": 1234}}
})";

class ItemBagTest : public testing::ItemTest {
protected:
    void SetUp() override {
        ItemTest::SetUp();
        tables.feed(ITEM_BAG_TABLES);
    }
};

// Covers the ways an item is filled: by prototype from the resource or the item table, and from a
// server record.
TEST_F(ItemBagTest, FillsBagItemsTableOnlyItemsAndResourcesWithTheirKinds) {
    ItemVo res;
    ASSERT_TRUE(res.initDataByProtoId(30, 5, 0));
    EXPECT_EQ(res.stringOr(K::ITEM_ATTR_NAME), "Res30"); // 30 is a resource here
    // The type of a resource is stored as an ItemType, not as a plain number. Conditions compare
    // the kind too, so this matters to searches.
    EXPECT_EQ(*res.get(K::ITEM_ATTR_TYPE), ItemValue(ItemType::RES));
    EXPECT_FALSE(res.has(K::ITEM_ATTR_DETAILTYPE));
    EXPECT_TRUE(res.getIsProtoData());

    ItemVo table;
    ASSERT_TRUE(table.initDataByProtoId(31, 5, 0));
    EXPECT_EQ(table.stringOr(K::ITEM_ATTR_NAME), "Potion");
    // An item made from the table has the id key, with the value 0, so reading it succeeds.
    EXPECT_EQ(*table.getValueInt64(K::ITEM_ATTR_ID), 0);

    ItemVo bag;
    // The id 2^40 is 1099511627776, far beyond 32 bits. The 64-bit read returns it whole and the
    // 32-bit read has to fail.
    qz_net::i rec = testing::itemRec(int64_t{1} << 40, 1234, 1, 21, 3);
    ASSERT_TRUE(bag.initDataByServer(rec));
    EXPECT_FALSE(bag.getIsProtoData());
    EXPECT_EQ(*bag.getValueInt64(K::ITEM_ATTR_ID), int64_t{1} << 40);
    EXPECT_FALSE(bag.getValueInt32(K::ITEM_ATTR_ID)); // does not fit 32 bits: an error, not a wrap
    ASSERT_TRUE(bag.has(K::ITEM_ATTR_STONE));         // present although empty
    EXPECT_TRUE(bag.find(K::ITEM_ATTR_STONE)->stones()->empty());
    // The prototype is held as a number and is turned into text on reading.
    EXPECT_EQ(*bag.getValueString(K::ITEM_ATTR_PROTO), std::optional<std::string>("1234"));

    // A prototype without a row fails; the keys put before the look-up stay, no table key is set.
    ItemVo broken;
    EXPECT_FALSE(broken.initDataByServer(testing::itemRec(9, 777)));
    EXPECT_TRUE(broken.has(K::ITEM_ATTR_COUNT));
    EXPECT_FALSE(broken.has(K::ITEM_ATTR_NAME));
}

// An update may change the values of an item but never its set of keys, which is why the key count
// is taken first and compared again later.
TEST_F(ItemBagTest, UpdatesOnlyHeldKeysAndANewPrototypeRefreshesTheTableKeys) {
    ItemVo bag;
    ASSERT_TRUE(bag.initDataByServer(testing::itemRec(7, 31, 2)));
    const size_t keys = bag.size();

    // The server fill does not set this key, so the update is refused and logged, and the item
    // does not grow.
    EXPECT_FALSE(bag.update(K::ITEM_ATTR_NEWADD, ItemValue(int32_t{1})));
    EXPECT_NE(logText().find(" The key not had:1017"), std::string::npos);
    EXPECT_EQ(bag.size(), keys);

    // The prototype key is special: writing it also reads the name, description, type and other
    // table values again from the new row.
    ASSERT_TRUE(bag.update(K::ITEM_ATTR_PROTO, ItemValue(int32_t{1234})));
    EXPECT_EQ(bag.stringOr(K::ITEM_ATTR_NAME), "Sword");
    EXPECT_EQ(bag.stringOr(K::ITEM_ATTR_DES), "sharp");
    EXPECT_EQ(bag.int32Or(K::ITEM_ATTR_TYPE), 1);
    EXPECT_EQ(bag.size(), keys); // refill never adds a key

    // A prototype without a row leaves the item whole.
    EXPECT_FALSE(bag.update(K::ITEM_ATTR_PROTO, ItemValue(int32_t{999})));
    // Prototype 999 has no row. The old id must survive the failed update, or the item would carry
    // an id that does not fit its name and type.
    EXPECT_EQ(bag.int32Or(K::ITEM_ATTR_PROTO), 1234);

    // A resource refreshes only its own six table keys.
    ItemVo res;
    ASSERT_TRUE(res.initDataByProtoId(3, 1, 0));
    // The new prototype is an ordinary item, and its row fills the keys that the resource already
    // has.
    ASSERT_TRUE(res.update(K::ITEM_ATTR_PROTO, ItemValue(int32_t{1234})));
    EXPECT_EQ(res.stringOr(K::ITEM_ATTR_NAME), "Sword");
    EXPECT_EQ(res.int32Or(K::ITEM_ATTR_QUALITY), 4);
    // The sword's row has an equipslot, but the resource never held that key, so it is not added.
    EXPECT_FALSE(res.has(K::ITEM_ATTR_EQUIPSLOT));
}

TEST_F(ItemBagTest, ConditionsCompareKindAndValueAndAnAbsentKeyIsAnError) {
    ItemVo bag;
    ASSERT_TRUE(bag.initDataByServer(testing::itemRec(5, 1234)));
    ItemVo res;
    ASSERT_TRUE(res.initDataByProtoId(3, 1, 0));
    // `ok` tells whether the comparison could be made at all, and `match` is its answer. When `ok`
    // is false, as for the slot that a resource lacks, `match` is not looked at.
    struct Case {
        const ItemVo* item;
        ItemFindCondition cond;
        bool ok;
        bool match;
    } cases[] = {
        {&bag, {K::ITEM_ATTR_PROTO, ItemValue(int32_t{1234})}, true, true},
        {&bag, {K::ITEM_ATTR_PROTO, ItemValue(int64_t{1234})}, true, false},
        {&bag, {K::ITEM_ATTR_ID, ItemValue(int32_t{5})}, true, false}, // the bag id is 64-bit
        {&bag, {K::ITEM_ATTR_ID, ItemValue(int64_t{5})}, true, true},
        {&bag, {K::ITEM_ATTR_NAME, ItemValue("Sword")}, true, true},
        {&res, {K::ITEM_ATTR_TYPE, ItemValue(int32_t{999})}, true, false}, // an item type is no plain number
        {&res, {K::ITEM_ATTR_TYPE, ItemValue(ItemType::RES)}, true, true},
        {&res, {K::ITEM_ATTR_SLOT, ItemValue(int32_t{0})}, false, false},
    };
    for (const Case& c : cases) {
        auto m = c.cond.matches(*c.item);
        ASSERT_EQ(m.ok(), c.ok) << c.cond.key;
        // A failed result holds no value, so it is dereferenced only when success was expected.
        if (c.ok) {
            EXPECT_EQ(*m, c.match) << c.cond.key;
        }
    }
    // Lists are equal only when they are the same instance.
    const ItemValue* stones = bag.find(K::ITEM_ATTR_STONE);
    const ItemFindCondition same{K::ITEM_ATTR_STONE, *stones};
    // This list is empty, just like the item's own, so only the difference of instance can make
    // the match fail.
    const ItemFindCondition equalContent{K::ITEM_ATTR_STONE, ItemValue(std::make_shared<const GemStoneList>())};
    EXPECT_TRUE(*same.matches(bag));
    EXPECT_FALSE(*equalContent.matches(bag));
}

// The steps share one bag and build on each other: the later lists of ids depend on the earlier
// adds, refusals and deletions.
TEST_F(ItemBagTest, TheBagKeepsAddOrderAnswersItsQueriesAndRefusesDuplicatesAndUnknownIds) {
    ItemData bag;
    ASSERT_TRUE(bag.addItemData(testing::itemRec(1, 31, 3, 200), false));
    ASSERT_TRUE(bag.addItemData(testing::itemRec(2, 1234, 1, 21), false));
    ASSERT_TRUE(bag.addItemData(testing::itemRec(3, 31, 7, 201), false));
    // The duplicate has another prototype and a count of 9, so a replaced or merged item would
    // show in the checks that follow.
    EXPECT_FALSE(bag.addItemData(testing::itemRec(2, 31, 9), false));
    EXPECT_NE(logText().find("Have had this item Id:2"), std::string::npos);
    EXPECT_EQ(bag.getItemData(2)->int32Or(K::ITEM_ATTR_PROTO), 1234); // the held item is untouched
    EXPECT_FALSE(bag.addItemData(testing::itemRec(4, 777), false));   // no row: not stored

    // 3 from item 1 plus 7 from item 3. Had the refused duplicate been stored, its 9 would have
    // raised the total.
    EXPECT_EQ(bag.getItemNumByProto(31), 10);
    // Two stacks have this prototype, and the one added first is the answer.
    EXPECT_EQ(bag.getItemDataByProto(31)->int64Or(K::ITEM_ATTR_ID), 1);
    EXPECT_EQ(bag.getItemDataBySlot(21)->int64Or(K::ITEM_ATTR_ID), 2);
    EXPECT_FALSE(bag.getItemDataBySlot(5));

    auto ids = [](const std::vector<ItemVoPtr>& l) {
        std::vector<int64_t> out;
        for (const auto& it : l) {
            out.push_back(it->int64Or(K::ITEM_ATTR_ID));
        }
        return out;
    };
    // All conditions have to hold for an item to be listed. Both potions pass and the sword fails
    // on its type.
    auto cost = bag.getItemByKeys(
        {{K::ITEM_ATTR_TYPE, ItemValue(int32_t{0})}, {K::ITEM_ATTR_DETAILTYPE, ItemValue(int32_t{101})}});
    ASSERT_TRUE(cost);
    EXPECT_EQ(ids(*cost), (std::vector<int64_t>{1, 3}));
    // With no conditions every item passes, so this call lists the whole bag in the order of
    // adding.
    EXPECT_EQ(ids(*bag.getItemByKeys({})), (std::vector<int64_t>{1, 2, 3}));
    // No item here holds the key, and that makes the whole search fail. An empty result means an
    // error, unlike a list with nothing in it.
    EXPECT_FALSE(bag.getItemByKeys({{K::ITEM_ATTR_NEWADD, ItemValue(int32_t{0})}})); // no partial list

    ASSERT_TRUE(bag.deleteItemData(2));
    // Taking out the middle item leaves the order of the others as it was.
    EXPECT_EQ(ids(*bag.getItemByKeys({})), (std::vector<int64_t>{1, 3}));
    EXPECT_FALSE(bag.deleteItemData(2));
    // An update never creates an item: the unknown id gives an empty result and a log line.
    EXPECT_FALSE(bag.updateItemData(99, {testing::kv(K::ITEM_ATTR_COUNT, 1)}));
    EXPECT_NE(logText().find(" Don not have this Item 99"), std::string::npos);

    // An update keeps the update's kind: a 32-bit count still matches a 32-bit condition.
    ItemVoPtr one = bag.updateItemData(1, {testing::kv(K::ITEM_ATTR_NEWADD, 1), testing::kv(K::ITEM_ATTR_COUNT, 4)});
    ASSERT_TRUE(one);
    EXPECT_EQ(one->int32Or(K::ITEM_ATTR_COUNT), 4); // the unknown key before it did not stop the loop
    // Item 3 still has a count of 7, so only item 1 matches. A count stored in 64 bits would not
    // have matched this condition.
    EXPECT_EQ(ids(*bag.getItemByKeys({{K::ITEM_ATTR_COUNT, ItemValue(int32_t{4})}})), (std::vector<int64_t>{1}));
}

// The steps approach the limit from below: 50 potions do not count, since they are no fragments, 4
// of the 5 needed pieces are too few, and exactly 5 are enough.
TEST_F(ItemBagTest, TheComposeCheckLooksOnlyAtFragments) {
    ItemData bag;
    ASSERT_TRUE(bag.addItemData(testing::itemRec(1, 31, 50), false));
    EXPECT_FALSE(bag.getIsHaveCanComposeFragment());
    ASSERT_TRUE(bag.addItemData(testing::itemRec(2, 3001, 4), false));
    EXPECT_FALSE(bag.getIsHaveCanComposeFragment());
    ASSERT_TRUE(bag.updateItemData(2, {testing::kv(K::ITEM_ATTR_COUNT, 5)}));
    EXPECT_TRUE(bag.getIsHaveCanComposeFragment());
}

} // namespace
} // namespace kt
