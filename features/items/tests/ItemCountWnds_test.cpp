// The item windows that count before they act: batch use and batch buy (one shared counter), the
// sell window and the one-key sell window's reckoning, on their shipped layouts.
#include "features/items/BaseItem.h"
#include "features/items/ItemBatchWnds.h"
#include "features/items/sale/ItemOneKeySellWnd.h"
#include "features/items/sale/ItemSellWnd.h"
#include "features/items/tests/ItemPopupTestSupport.h"

#include "engine/ui/UIToggle.h"
#include "features/player/MessageBox.h"

#include <gtest/gtest.h>

namespace kt {
namespace {

using K = ItemAttrKey;

// Rows are chosen so each sell rule has one item that shows it: 1100 has a price of 0, 1302 is
// priced in resource 4 and 1303 in resource 3. Row 5 of gem_stone_common_proto names the drill
// 4001 that the buy window shows, and row 6 holds its price of 100. With both ratio rows at 1000,
// the enhancement refund at level 1 comes out as the base cost of 50.
constexpr const char* ITEM_COUNT_WNDS_TABLES = R"({
  "item_proto": {
    "31": {"name": "Potion", "type": 0, "quality": 1, "price_type": 4, "price": 10},
    "32": {"name": "Ration", "type": 0, "detailtype": 271, "quality": 1},
    "1100": {"name": "Rusty", "type": 1, "quality": 1, "price_type": 4, "price": 0},
    "1101": {"name": "Club", "type": 1, "quality": 1, "price_type": 4, "price": 10},
    "1201": {"name": "Spear", "type": 1, "quality": 2, "price_type": 4, "price": 20},
    "1302": {"name": "Blade", "type": 1, "quality": 3, "price_type": 4, "price": 30, "equipslot": 2},
    "1303": {"name": "Crown", "type": 1, "quality": 3, "price_type": 3, "price": 40},
    "3101": {"name": "Shard", "type": 3, "quality": 1, "price_type": 4, "price": 5},
    "4001": {"name": "Drill", "type": 0}
  },
  "equip_enhance_cost_base_proto": {"1": {"cost": 50}},
  "equip_enhance_cost_ratio_slot_proto": {"2": {"costrate": 1000}},
  "equip_enhance_cost_ratio_quality_proto": {"0": {"costrate": 1000}},
  "gem_stone_common_proto": {"5": {"value": 4001}, "6": {"value": 100}}
})";

class ItemCountWndsTest : public testing::ItemPopupTest {
protected:
    void SetUp() override {
        ItemPopupTest::SetUp();
        tables.feed(ITEM_COUNT_WNDS_TABLES);
    }
    void setGold(int32_t gold) {
        Global::use<MainCharManager>().getMainCharData()->init(AttrKeyDefine::ATTR_SELF_GOLD, gold);
    }
    // Returns the object the item manager holds under the record's id, so the window is opened on
    // the bag's own item.
    ItemVoPtr ownedRec(qz_net::i rec) {
        const int64_t id = rec.itemid;
        addToBag({rec});
        return mgr().getItemData(id);
    }
};

// Works on the bare counter without a window: the presses are replayed on a fresh counter that
// starts at 1, and an add that returns false counts as a limit reached.
TEST_F(ItemCountWndsTest, TheCounterStepsWithinOneAndTheMaximum) {
    struct Case {
        const char* name;
        int32_t max;
        std::string presses; // - one down, _ ten down, + one up, # ten up
        // The count after each press, in order, so a wrong step that a later press would cover up
        // still shows.
        std::vector<int32_t> counts;
        int limits;
    };
    // A ten step that can move at all goes as far as the maximum and still succeeds: with a cap of
    // 20 the count runs 1, 11, 20, and only the following + is refused. With a maximum of 0 both
    // adds are refused, yet the count never falls below 1. Stepping down is bounded by 1 without
    // being reported as a limit.
    const Case cases[] = {
        {"a stack of 7", 7, "#+_", {7, 7, 1}, 1},       {"a stack of 50 (cap 20)", 20, "##+", {11, 20, 20}, 1},
        {"an action cap of 3", 3, "#+", {3, 3}, 1},     {"nine affordable", 9, "#+", {9, 9}, 1},
        {"nothing affordable", 0, "+#-", {1, 1, 1}, 2}, {"down from 12", 20, "#+-_", {11, 12, 11, 1}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ItemBatchCounter counter;
        std::vector<int32_t> counts;
        int limits = 0;
        for (char p : c.presses) {
            switch (p) {
            case '-':
                counter.reduceOne();
                break;
            case '_':
                counter.reduceTen();
                break;
            case '+':
                limits += counter.addOne(c.max) ? 0 : 1;
                break;
            default:
                limits += counter.addTen(c.max) ? 0 : 1;
                break;
            }
            counts.push_back(counter.n);
        }
        EXPECT_EQ(counts, c.counts);
        EXPECT_EQ(limits, c.limits);
    }
}

TEST_F(ItemCountWndsTest, BatchUseSpeaksOnlyWhenTheActionCapStopsIt) {
    // The hook answers 3 for any item and stays installed for the second half of the test. The
    // potion there still reaches 7, which shows that the cap applies to the ration's row and not
    // to usable items in general.
    ItemPopupHooks::get().getMaxActionOrEnergyCanUsedNums = [](const ItemVo&) { return 3; };
    auto* w = open<ItemBatchuseWnd>("BatchuseWnd", {owned(1, 32, 10, 0)});
    ASSERT_TRUE(w);
    EXPECT_EQ(textAt(w, "titleLb"), "Notice");
    EXPECT_EQ(textAt(w, "desLb"), "Choose how many to use.");
    EXPECT_EQ(textAt(w, "actionBtn/label"), "Use");
    EXPECT_EQ(textAt(w, "countLb"), "1");
    // Ten are owned but only 3 may be used, so the step from 1 stops at 3.
    click(at(w, "addTenBtn"));
    EXPECT_EQ(textAt(w, "countLb"), "3");
    click(at(w, "addOneBtn"));
    // Exactly one tip: the ten step that was cut short at 3 said nothing, and only the refused
    // single step spoke. Reading the tips also clears them, which the empty check further down
    // relies on.
    EXPECT_EQ(tips(), std::vector<std::string>{"Action is already full."});
    closeAll();

    // An ordinary stack stops at its size without a word.
    w = open<ItemBatchuseWnd>("BatchuseWnd", {owned(2, 31, 7, 0)});
    ASSERT_TRUE(w);
    click(at(w, "addTenBtn"));
    click(at(w, "addOneBtn"));
    EXPECT_EQ(textAt(w, "countLb"), "7");
    EXPECT_TRUE(tips().empty());
    // The chooser's close is every close button's: on the tap's release, with the back sound.
    const size_t backs = callsLike("sound back.mp3").size();
    release(at(w, "closeBtn"));
    // Gives the close time to run its course before the window is looked up.
    frames(20);
    EXPECT_FALSE(pw->isOpen("BatchuseWnd"));
    EXPECT_EQ(callsLike("sound back.mp3").size() - backs, 1u);
}

TEST_F(ItemCountWndsTest, BatchBuyIsBoundByTheGoldAndPricesTheCount) {
    struct Case {
        int32_t gold;
        std::string afterTen, price;
    };
    // At 100 each, 950 gold pays for 9, so the ten step from 1 ends at 9 and costs 900. With 50
    // gold the maximum is 0, and the count stays at 1 with the price of one drill.
    const Case cases[] = {{950, "9", "900"}, {50, "1", "100"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gold);
        setGold(c.gold);
        std::vector<int32_t> bought;
        // Set anew in each pass because it writes to that pass's own list.
        ItemPopupHooks::get().send_gem_stone_buy_drill_c2s = [&](int32_t n) { bought.push_back(n); };
        auto data = std::make_shared<ItemBatchBuyData>();
        data->p_type = ItemBatchBuyData::TYPE_DRILL;
        auto* w = open<ItemBatchBuyWnd>("ItemBatchBuyWnd", {data});
        ASSERT_TRUE(w);
        EXPECT_EQ(textAt(w, "desLb"), "Choose how many drills to buy.");
        EXPECT_EQ(textAt(w, "priceLb"), "100");
        ASSERT_TRUE(w->m_itemcell && w->m_itemcell->item());
        EXPECT_EQ(w->m_itemcell->item()->int32Or(K::ITEM_ATTR_PROTO), 4001);
        click(at(w, "addTenBtn"));
        EXPECT_EQ(textAt(w, "countLb"), c.afterTen);
        EXPECT_EQ(textAt(w, "priceLb"), c.price);
        // Empties the tips first: with 50 gold the ten step was already refused, and its tip must
        // not mix with the one expected from the next click.
        tips();
        click(at(w, "addOneBtn"));
        EXPECT_EQ(tips(), std::vector<std::string>{"You cannot buy more."});
        click(at(w, "actionBtn"));
        // The request carries the displayed count. In the 50 gold case that is 1, since the
        // maximum bounds the steps and not the send.
        EXPECT_EQ(bought, std::vector<int32_t>{std::stoi(c.afterTen)});
        closeAll();
    }
    // Another kind counts and does nothing.
    auto other = std::make_shared<ItemBatchBuyData>();
    other->p_type = 2;
    auto* w = open<ItemBatchBuyWnd>("ItemBatchBuyWnd", {other});
    ASSERT_TRUE(w);
    // With a kind other than the drill there is nothing to price, so the maximum is 0 whatever
    // gold the last case left.
    EXPECT_EQ(w->maxNum(), 0);
}

// Covers the count's two ends and its price on a plain stack, then the one or two prices that a
// piece of equipment brings.
TEST_F(ItemCountWndsTest, TheSellCountStaysWithinThePiecesOwnedAndPricesEachResource) {
    auto* w = open<ItemSellWnd>("ItemSellWnd", {owned(1, 31, 5, 0)});
    ASSERT_TRUE(w);
    EXPECT_EQ(textAt(w, "itemnameLb"), "Potion");
    EXPECT_EQ(textAt(w, "itemcountLb"), "Owned: 5");
    EXPECT_EQ(textAt(w, "countLb"), "1");
    EXPECT_EQ(textAt(w, "oneprice/priceLb"), "10");
    EXPECT_FALSE(shown(w, "twoprice"));
    // Six clicks against five pieces: four take the count from 1 to 5 and the last two must change
    // nothing. The price follows the count, 5 x 10 = 50. The loop below does the same downwards,
    // ending at 1.
    for (int i = 0; i < 6; ++i) {
        click(at(w, "addoneBtn"));
    }
    EXPECT_EQ(textAt(w, "countLb"), "5");
    EXPECT_EQ(textAt(w, "oneprice/priceLb"), "50");
    for (int i = 0; i < 6; ++i) {
        click(at(w, "reduceoneBtn"));
    }
    EXPECT_EQ(textAt(w, "countLb"), "1");
    click(at(w, "addmaxBtn"));
    EXPECT_EQ(textAt(w, "countLb"), "5");
    ASSERT_TRUE(fingerDown(at(w, "closeBtn")));
    // Enough frames for a close to show if the press alone had started one.
    frames(20);
    EXPECT_TRUE(pw->isOpen("ItemSellWnd")); // a press alone does nothing
    // Lifts the finger so that no press is still held when the next windows are opened.
    fingerUp();
    closeAll();

    // Equipment paid in another resource also refunds its enhancement in money; paid in money, one.
    struct Case {
        qz_net::i rec;
        std::string one, two; // "": hidden
    };
    // The last argument is the enhancement level, here 1, which is what brings the refund of 50.
    qz_net::i enhanced = testing::itemRec(2, 1302, 1, 0, 1);
    // The blade gives its price of 30 first and the refund of 50 second. The crown is priced at 40
    // in resource 3 and carries no enhancement, so its second price is hidden.
    const Case cases[] = {{enhanced, "30", "50"}, {testing::itemRec(3, 1303, 1, 0), "40", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rec.protoid);
        w = open<ItemSellWnd>("ItemSellWnd", {ownedRec(c.rec)});
        ASSERT_TRUE(w);
        EXPECT_EQ(textAt(w, "oneprice/priceLb"), c.one);
        EXPECT_EQ(shown(w, "twoprice"), !c.two.empty());
        if (!c.two.empty()) {
            EXPECT_EQ(textAt(w, "twoprice/priceLb"), c.two);
        }
        closeAll();
    }
}

TEST_F(ItemCountWndsTest, TheOneKeySaleCountsOnlyUnwornSellableEquipmentOfTheChosenQualities) {
    qz_net::i withStone = testing::itemRec(6, 1101, 1, 0);
    // The stone alone keeps this club out of the sale: it is unworn and priced just like clubs 1
    // and 2, yet the text below counts two.
    withStone.enchant_stone = 6001;
    // Of the eight records, clubs 1 and 2 and the blade qualify for white and blue. The spear
    // would qualify too, but its quality is not chosen.
    addToBag({testing::itemRec(1, 1101, 1, 0), testing::itemRec(2, 1101, 1, 0), testing::itemRec(3, 1302, 1, 0, 1),
              testing::itemRec(4, 1101, 1, 5) /* worn */, testing::itemRec(5, 1100, 1, 0) /* no price */, withStone,
              testing::itemRec(7, 3101, 1, 0) /* a fragment */, testing::itemRec(8, 1201, 1, 0) /* green */});
    // The flags stand in order of quality, so the first and third give qualities 1 and 3.
    OneKeySellReckoning r = ItemOneKeySellWnd::reckon(true, false, true, false);
    EXPECT_EQ(r.qualities, (std::vector<uint8_t>{1, 3}));
    // Each entry ends with a space, and the question in the message box relies on it to separate
    // the last entry from the word after it.
    EXPECT_EQ(r.piecesText(), "2 x White "
                              "1 x Blue ");
    // Resource 4 adds up two clubs at 10 and the blade at 30, which makes 50. The 50 of resource 3
    // is the blade's enhancement refund.
    EXPECT_EQ(r.returnText(), "<4>50,<3>50");
    // A chosen quality without a qualifying piece adds nothing to the text.
    EXPECT_EQ(ItemOneKeySellWnd::reckon(false, false, false, true).piecesText(), "");

    auto* w = open<ItemOneKeySellWnd>("OneKeySellWnd");
    ASSERT_TRUE(w);
    EXPECT_EQ(textAt(w, "whiteToggle/label"), "Unworn white");
    click(at(w, "sellBtn"));
    EXPECT_EQ(tips(), std::vector<std::string>{"Choose at least one quality."});
    // Nothing purple is owned, so this choice passes the first check and fails the second, which
    // has its own tip.
    ASSERT_TRUE(tap(w->m_purpuseToggle->gameObject()));
    EXPECT_TRUE(w->m_purposechoose);
    click(at(w, "sellBtn"));
    EXPECT_EQ(tips(), std::vector<std::string>{"You have no items of those qualities to sell."});
    // A second tap takes the purple choice back. Blue is then tapped before white, but the
    // question still names white first, because the order comes from the qualities and not from
    // the taps.
    ASSERT_TRUE(tap(w->m_purpuseToggle->gameObject()));
    ASSERT_TRUE(tap(w->m_blueToggle->gameObject()));
    ASSERT_TRUE(tap(w->m_whiteToggle->gameObject()));
    click(at(w, "sellBtn"));
    // The question opens over the following frames, not necessarily within the click.
    frames(5);
    auto* box = dynamic_cast<MessageBox*>(Global::use<DialogManager>().commonDialog());
    ASSERT_TRUE(box && box->data());
    // The same two texts that the reckoning gave above, so the player is asked about exactly what
    // was counted.
    EXPECT_EQ(box->data()->info, "Sell 2 x White 1 x Blue for <4>50,<3>50?");
}

} // namespace
} // namespace kt
