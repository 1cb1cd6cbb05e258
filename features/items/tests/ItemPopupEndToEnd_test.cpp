// The item pop-up windows against the loopback peer: selling through the sell window and the
// one-key sell window (the bag messages and the money before the success reply, the open bag
// window told with the bag already changed), and the use, batch use, box choice and enchant
// requests of the other windows.
#include "features/items/ChooseItemWnd.h"
#include "features/items/ItemBatchWnds.h"
#include "features/items/ItemChooseWnd.h"
#include "features/items/PropoTipWnd.h"
#include "features/items/sale/ItemOneKeySellWnd.h"
#include "features/items/sale/ItemSellWnd.h"
#include "features/items/tests/ItemPopupTestSupport.h"
#include "features/player/MessageBox.h"
#include "tools/peer/testing/ClientHarness.h"

#include "engine/ui/UIToggle.h"
#include "tools/peer/ItemAnswers.h"
#include "tools/peer/ItemSellAnswers.h"
#include "ui/grid/QVGridList.h"

#include <gtest/gtest.h>

namespace kt {
// Its own namespace: its window doubles share names with other tests of the same build unit.
namespace item_popup_end_to_end_test {
namespace {

using K = ItemAttrKey;
using A = AttrKeyDefine;

// The Pick box leads to its reward through the group number: use_param 8 picks the item_box_proto
// rows whose type is 8, here one Cap (703). The prices carry the sums the tests expect: two
// Potions at 10 make 20, two Clubs at 15 make 30.
constexpr const char* ITEM_POPUP_END_TO_END_TABLES = R"({
  "item_proto": {
    "31": {"name": "Potion", "type": 0, "quality": 1, "price_type": 4, "price": 10},
    "703": {"name": "Cap", "type": 1, "quality": 4},
    "1101": {"name": "Club", "type": 1, "quality": 1, "price_type": 3, "price": 15, "equipslot": 1},
    "1302": {"name": "Blade", "type": 1, "quality": 3, "price_type": 3, "price": 30, "equipslot": 2},
    "2210": {"name": "Boost", "type": 0, "detailtype": 221},
    "6001": {"name": "Ruby", "type": 13, "quality": 3},
    "9003": {"name": "Pick box", "type": 0, "detailtype": 281, "use_param": [[8]]}
  },
  "item_box_proto": {"1": {"type": 8, "reward_id": 703, "count": 1}},
  "equip_enhance_cost_ratio_slot_proto": {"1": {"costrate": 1000}, "2": {"costrate": 1000}},
  "equip_enhance_cost_ratio_quality_proto": {"0": {"costrate": 1000}}
})";

// The window factory builds BagWnd through AddComponent without arguments, so the fixture hands it
// the log through this pointer. It points at the fixture's seen between SetUp and TearDown, and
// BagWnd writes through it without a null check.
std::vector<std::string>* g_bagWndLog = nullptr;

// The bag window as far as these requests concern it: what the bag holds when it hears the news.
class BagWnd : public ItemWindow, public BagWindowCalls {
public:
    // The news the tests do not follow leaves no line, so the log can be compared as a whole.
    void onItemUseSuccess(int64_t) override {}
    void onItemAdd(const ItemVoPtr&) override {}
    void onItemDelete(const ItemVoPtr&) override {}
    void onEquipSuccess(int32_t) override {}
    void onBagEquipEnhanceSuccess() override {}
    void onEquipcomposeSuccess() override {}
    void updateTipVisible(int32_t) override {}
    // Reads the bag and the purse at the moment of the call, so the line shows whether both had
    // already changed. A stack that is gone counts as 0 potions.
    void onEquipSellSuccess() override {
        auto potion = Global::use<ItemManager>().getItemDataByProto(31);
        g_bagWndLog->push_back("sold, potions " + (potion ? std::to_string(potion->int32Or(K::ITEM_ATTR_COUNT)) : "0") +
                               ", gold " +
                               std::to_string(Global::use<MainCharManager>().getAttrValueInt64(A::ATTR_SELF_GOLD)));
    }
    // The number of waiting tips goes into the line to fix the order: "tips 0" means the success
    // tip had not been shown when the pieces went.
    void onItemsDelete(const ItemList& items) override {
        g_bagWndLog->push_back("removed " + std::to_string(items.size()) + ", tips " +
                               std::to_string(Global::use<FlyWordManager>().m_tipsList.size()));
    }
};

class ItemPopupEndToEndTest : public testing::ItemPopupTest {
protected:
    // The base set-up comes first because it installs the windows and the shipped layouts. The
    // peer must run before the two answer objects are built, since both take *session.peer, and
    // the selling answers also need the item answers.
    void SetUp() override {
        ItemPopupTest::SetUp();
        tables.feed(ITEM_POPUP_END_TO_END_TABLES);
        g_bagWndLog = &seen;
        // Only the name "ItemWnd" gets the double; any other name asked for here yields null.
        Services<ItemWindowFactories>::get().make = [](std::string_view name, engine::GameObject& go) -> ItemWindow* {
            return name == "ItemWnd" ? go.AddComponent<BagWnd>() : nullptr;
        };
        // From a purse of 0, the gold read later is exactly what the sale paid.
        Global::use<MainCharManager>().getMainCharData()->init(A::ATTR_SELF_GOLD, int32_t{0});
        session.wire(scheduler->gameObject());
        // A failed start leaves SetUp here, before session.peer is dereferenced.
        ASSERT_TRUE(session.startPeer());
        answers = std::make_unique<peer::ItemAnswers>(*session.peer);
        selling = std::make_unique<peer::ItemSellAnswers>(*session.peer, *answers);
    }
    // The session ends while the log pointer is still set, so a bag window called during its
    // shutdown can still write its line. The base fixture goes last.
    void TearDown() override {
        session.tearDown();
        g_bagWndLog = nullptr;
        ItemPopupTest::TearDown();
    }
    // Runs frames until the predicate holds. A reply crosses a connection, so the tests wait for
    // its effect and not for a fixed number of frames; the result is false when the effect never
    // came.
    bool runRealTime(const std::function<bool()>& pred) {
        return testing::PeerSession::runRealTime([this](double ms) { frame(ms); }, pred);
    }
    // Matches a whole line, so every number in it has to be right.
    bool saw(const std::string& line) { return std::find(seen.begin(), seen.end(), line) != seen.end(); }
    // Dispatches the peer's opening message straight into the client, which fills the bag before
    // the next line runs. Items have to be added to the answers before this call.
    void loadBag() { QZNetLib::NetMsgDispatch::Instance()->DispatchEvnet(*answers->initMessage()); }

    // Members are destroyed in reverse order: the selling answers before the item answers, and
    // both before the session they were built on.
    testing::PeerSession session;
    std::unique_ptr<peer::ItemAnswers> answers;
    std::unique_ptr<peer::ItemSellAnswers> selling;
};

// The window starts at one piece, so one press of the add button makes two: 2 x 10 shows 20, and 5
// - 2 leaves 3 potions.
TEST_F(ItemPopupEndToEndTest, SellingTwoPiecesThroughTheSellWindow) {
    const int64_t potion = answers->addItem(31, 5, 200);
    // The peer pays by its own price list, set here to the same 10 as the item table, so the shown
    // and the paid sums agree.
    selling->setPrice(31, {{A::ATTR_SELF_GOLD, 10}});
    loadBag();
    ASSERT_TRUE(openWnd("ItemWnd"));
    auto* w = open<ItemSellWnd>("ItemSellWnd", {mgr().getItemData(potion)});
    ASSERT_TRUE(w);
    click(at(w, "addoneBtn"));
    EXPECT_EQ(textAt(w, "oneprice/priceLb"), "20");
    // Drops the lines from loading and opening, so that seen.front() below is the first effect of
    // the sale.
    seen.clear();
    click(at(w, "sellBtn"));
    // This one line proves the order: the success call already found 3 potions and 20 gold.
    ASSERT_TRUE(runRealTime([&] { return saw("sold, potions 3, gold 20"); }));
    EXPECT_EQ(seen.front(), "ITEM_UPDATE " + std::to_string(potion));
    EXPECT_EQ(selling->purse(A::ATTR_SELF_GOLD), 20);
    EXPECT_EQ(answers->item(potion)->rec.count, 3);
    frames(20);
    EXPECT_FALSE(pw->isOpen("ItemSellWnd")); // the success closed it
}

// Of four pieces only a and b may go. The third Club has the same prototype but sits in slot 3 as
// a worn piece, and the Blade has quality 3.
TEST_F(ItemPopupEndToEndTest, SellingTheWhitePiecesThroughTheOneKeySellWindow) {
    const int64_t a = answers->addItem(1101, 1, 201, 1, 1);
    const int64_t b = answers->addItem(1101, 1, 202, 1, 1);
    const int64_t worn = answers->addItem(1101, 1, 3, 1, 1);
    const int64_t blue = answers->addItem(1302, 1, 203, 3, 2);
    selling->setPrice(1101, {{A::ATTR_SELF_GOLD, 15}});
    loadBag();
    ASSERT_TRUE(openWnd("ItemWnd"));
    auto* w = open<ItemOneKeySellWnd>("OneKeySellWnd");
    ASSERT_TRUE(w);
    ASSERT_TRUE(tap(w->m_whiteToggle->gameObject()));
    click(at(w, "sellBtn"));
    // Gives the confirmation up to ten frames to appear and stops as soon as it is there. If it
    // never comes, the cast below yields null and the assertion reports it.
    for (int i = 0; i < 10 && !Global::use<DialogManager>().commonDialog(); ++i) {
        frame();
    }
    auto* box = dynamic_cast<MessageBox*>(Global::use<DialogManager>().commonDialog());
    ASSERT_TRUE(box);
    EXPECT_EQ(box->data()->info, "Sell 2 x White for <3>30?");
    // Empties the collected tips, because the "removed" line counts them: a leftover tip would
    // turn the expected "tips 0" into something else.
    tips();
    seen.clear();
    box->onLeft();
    // Searches the list directly, since the helper tips() would clear it at every poll.
    ASSERT_TRUE(runRealTime([&] {
        return std::find(Global::use<FlyWordManager>().m_tipsList.begin(),
                         Global::use<FlyWordManager>().m_tipsList.end(),
                         "Items sold") != Global::use<FlyWordManager>().m_tipsList.end();
    }));
    // The pieces went before the success tip.
    EXPECT_EQ(seen, (std::vector<std::string>{"hero tip 1", "removed 2, tips 0"}));
    EXPECT_FALSE(mgr().getItemData(a));
    EXPECT_FALSE(mgr().getItemData(b));
    EXPECT_TRUE(mgr().getItemData(worn));
    EXPECT_TRUE(mgr().getItemData(blue));
    EXPECT_EQ(Global::use<MainCharManager>().getAttrValueInt64(A::ATTR_SELF_GOLD), 30);
    EXPECT_TRUE(pw->isOpen("OneKeySellWnd")); // it neither closes nor recounts
}

// Four windows share one bag, and each part waits for its reply to change the client before the
// next begins. The counts go from 2 to 1 boosts, 5 to 3 potions, 1 to 0 boxes and 0 to 1 caps.
TEST_F(ItemPopupEndToEndTest, TheUseBoxAndEnchantWindowsReachThePeer) {
    const int64_t boost = answers->addItem(2210, 2, 300);
    const int64_t potion = answers->addItem(31, 5, 301);
    const int64_t box = answers->addItem(9003, 1, 302);
    const int64_t sword = answers->addItem(1302, 1, 22, 3, 2);
    const int64_t ruby = answers->addItem(6001, 1, 303);
    loadBag();

    // The props tip uses the boost item and stays open.
    auto* tip = open<PropoTipWnd>("PropoTipsWnd", {int32_t{2210}});
    ASSERT_TRUE(tip);
    click(at(tip, "sureBtn"));
    ASSERT_TRUE(runRealTime([&] { return saw("boost 2210"); }));
    EXPECT_EQ(mgr().getItemData(boost)->int32Or(K::ITEM_ATTR_COUNT), 1);
    closeAll();

    // Batch use of two potions; the success closes the window.
    auto* batch = open<ItemBatchuseWnd>("BatchuseWnd", {mgr().getItemData(potion)});
    ASSERT_TRUE(batch);
    // One press raises the count from one to two, which leaves 5 - 2 = 3 potions.
    click(at(batch, "addOneBtn"));
    click(at(batch, "actionBtn"));
    ASSERT_TRUE(runRealTime([&] { return !pw->isOpen("BatchuseWnd"); }));
    EXPECT_EQ(mgr().getItemData(potion)->int32Or(K::ITEM_ATTR_COUNT), 3);

    // The chosen reward of a box.
    auto* choose = open<ItemChooseWnd>("ItemChooseWnd", {mgr().getItemData(box)});
    ASSERT_TRUE(choose);
    // Picks the reward by calling the window's handler, without a tap on a cell; 703 is the one
    // reward in the box's group.
    choose->onChooseCell(703, true);
    click(at(choose, "chooseBtn"));
    // The reward and the closing are waited for separately, so the test does not depend on which
    // of them comes first.
    ASSERT_TRUE(runRealTime([&] { return mgr().getItemNumByProto(703) == 1; }));
    ASSERT_TRUE(runRealTime([&] { return !pw->isOpen("ItemChooseWnd"); }));
    EXPECT_FALSE(mgr().getItemData(box));

    // An enchant stone set into the worn sword.
    auto* stones = open<ChooseItemWnd>("ChooseItemWnd", {int32_t{13}, ItemList{mgr().getItemData(ruby)}, int32_t{22}});
    ASSERT_TRUE(stones);
    stones->onItemSelected(mgr().getItemData(ruby));
    click(at(stones, "chooseBtn"));
    // The sword stores the stone's prototype, 6001, and not the id of the bag item.
    ASSERT_TRUE(runRealTime([&] { return mgr().getItemData(sword)->int32Or(K::ITEM_ATTR_ENCHANT_STONE) == 6001; }));
}

} // namespace
} // namespace item_popup_end_to_end_test
} // namespace kt
