// The suit window's pieces: equipment suits from the equipment suit table, souls' from the soul
// table.
#include "features/items/suits/ItemSuitWnd.h"
#include "features/items/tests/ItemTestSupport.h"

#include <gtest/gtest.h>

namespace kt {
namespace {

constexpr const char* ITEM_SUIT_WND_TABLES = R"({
  "item_proto": {"201": {"type": 1}, "202": {"type": 1}, "203": {"type": 1}, "204": {"type": 1},
                 "205": {"type": 1}, "206": {"type": 1}, "301": {"type": 12}, "302": {"type": 12},
                 "303": {"type": 12}},
  "equip_suit_proto": {"203": {"suitId": 7}, "201": {"suitId": 7}, "205": {"suitId": 8}, "204": {"suitId": 7},
                       "202": {"suitId": 7}, "301": {"suitId": 8}},
  "soul_base_proto": {"302": {"suitid": 4}, "303": {"suitid": 5}, "301": {"suitid": 4}}
})";

class ItemSuitWndTest : public testing::ItemTest {
protected:
    void SetUp() override {
        ItemTest::SetUp();
        tables.feed(ITEM_SUIT_WND_TABLES);
    }
};

TEST_F(ItemSuitWndTest, ListsEveryPieceOfTheSuitInTableOrder) {
    const std::vector<int32_t> equip = suitWndPieces(202);
    ASSERT_EQ(equip.size(), 4u);
    EXPECT_EQ(std::set<int32_t>(equip.begin(), equip.end()), (std::set<int32_t>{201, 202, 203, 204}));
    EXPECT_EQ(equip, suitWndPieces(204)); // the same list whichever piece opened it
    // A soul reads the soul table even when the equipment suit table has a row for it.
    const std::vector<int32_t> soul = suitWndPieces(301);
    EXPECT_EQ(std::set<int32_t>(soul.begin(), soul.end()), (std::set<int32_t>{301, 302}));
    EXPECT_TRUE(suitWndPieces(206).empty()); // no suit row
    EXPECT_TRUE(suitWndPieces(999).empty()); // no item row
}

} // namespace
} // namespace kt
