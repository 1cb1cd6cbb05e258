// The item manager's handlers: the bag changes first, then the open windows, the other managers,
// the event bus, the red dot and the tutorial, in the fixed order of each message; the item
// windows' openers with their argument conversions; the relays to the open windows.
#include "features/items/tests/ItemTestSupport.h"

#include "protocol/bag_equipment.h"
#include "protocol/item.h"
#include "protocol/item_use_training.h"

#include <gtest/gtest.h>

namespace kt {
namespace {

using K = ItemAttrKey;

constexpr const char* ITEM_MANAGER_TABLES = R"({
  "item_proto": {
    "1234": {"name": "Sword", "type": 1, "quality": 4, "equipslot": 1, "herotype": 1},
    "2001": {"name": "Exp book", "type": 0, "detailtype": 2},
    "3001": {"name": "Shard", "type": 3},
    "3002": {"name": "Shard B", "type": 3},
    "4001": {"name": "Ruby", "type": 4, "detailtype": 1}
  }
})";

// The windows are made by a factory and take no constructor arguments, so they reach the running
// test's log through this pointer. While it is null, note writes nothing.
std::vector<std::string>* g_managerLog = nullptr;

// An item window that writes what reaches it (every window here, so it takes each interface; what
// it is not asked to write, it leaves).
class RecordingWnd : public ItemWindow, public EquipResultWindow, public BagWindowCalls, public CardUseWindowCalls {
public:
    // The window's name goes in front of the notice. One class stands in for every window here, so
    // the name is what tells the entries apart.
    void note(const std::string& s) {
        if (g_managerLog) {
            g_managerLog->push_back(m_wndName + " " + s);
        }
    }
    void onItemAdd(const ItemVoPtr& item) override {
        // The pointer can be null: when an added item turns out to be a duplicate, the window is
        // still called but gets no item.
        note("add " + (item ? std::to_string(item->int64Or(K::ITEM_ATTR_ID)) : std::string("null")));
    }
    void onItemDelete(const ItemVoPtr& item) override { note("delete " + std::to_string(item->int64Or(1000))); }
    // Writes how many items were removed and not which, so tests check the bag itself for the ids.
    void onItemsDelete(const ItemList& items) override { note("deletes " + std::to_string(items.size())); }
    void onItemUseSuccess(int64_t id) override { note("used " + std::to_string(id)); }
    void updateTipVisible(int32_t type) override { note("tip " + std::to_string(type)); }
    void onEquipEnhanceSuccess(int32_t add) override { note("enhanced " + std::to_string(add)); }
    void onBagEquipEnhanceSuccess() override { note("bag enhanced"); }
    void onGemStoneAutoComposeSuccess(int32_t p, int32_t n) override {
        note("auto compose " + std::to_string(p) + "x" + std::to_string(n));
    }
    void onEquipEnhanceFailed() override {}
    void onTreasureEnhanceSuccess(int32_t) override {}
    void onSoulEnhanceSuccess(int32_t) override {}
    void onEnchantSuccess(int32_t, int32_t) override {}
    void onRemoveEnchantStoneSuc(int32_t, int32_t) override {}
    void onPunchSuccess(int32_t, int32_t) override {}
    void onPunchFail() override {}
    void onItemBuySuccess(int32_t) override {}
    void onGemStoneInlaySuccess(int32_t, int32_t) override {}
    void onGemStoneRemoveSuccess(int32_t, int32_t) override {}
    void onGemStoneComposeInBagSuccess(int64_t) override {}
    void onGemStoneComposeInEquipSuccess(int32_t, int32_t) override {}
    void onEquipSuccess(int32_t) override {}
    void onEquipSellSuccess() override {}
    void onEquipcomposeSuccess() override {}
    void onBuySuccess() override {}
};

class ItemManagerTest : public testing::ItemTest {
protected:
    void SetUp() override {
        ItemTest::SetUp();
        tables.feed(ITEM_MANAGER_TABLES);
        // Windows write into the same list as the rest of the test set-up, which logs the bus, the
        // red dot and the other managers. This single list is what lets a test check the order
        // across all of them.
        g_managerLog = &seen;
        // Ignores the name and answers each one with a recording window, added as a component to
        // the given object. It must be in place before a test opens its first window.
        Services<ItemWindowFactories>::get().make = [](std::string_view, engine::GameObject& go) -> ItemWindow* {
            return go.AddComponent<RecordingWnd>();
        };
    }
    void TearDown() override {
        // Cleared before the base class tears down, so a window that is still called during the
        // teardown finds no log and writes nothing.
        g_managerLog = nullptr;
        ItemTest::TearDown();
    }
};

TEST_F(ItemManagerTest, AnAddedItemIsStoredThenTheWindowTheOtherManagersTheBusAndTheTutorialHearInOrder) {
    // The window has to be open to be told, and the log is cleared afterwards so that entries from
    // opening it do not mix with those of the message.
    ASSERT_TRUE(openWnd("ItemWnd"));
    seen.clear();

    qz_net::add_item_s2c add;
    add.item_attr = testing::itemRec(10, 1234);
    receive(add);
    // The window hears twice: first that the red dot should be looked at again, then of the item.
    // The bus and the tutorial come last, when the bag and the window are up to date.
    EXPECT_EQ(seen, (std::vector<std::string>{"hero tip 1", "ItemWnd tip 2", "tips PacketBtnTip", "ItemWnd add 10",
                                              "ITEM_ADD 10", "trigger 5 1234"}));
    ASSERT_TRUE(mgr().getItemData(10));

    // A duplicate keeps the held item: the red dot and the window hear of it, nothing else.
    seen.clear();
    // The id stays 10 and only the prototype changes, so the final check can tell which of the two
    // records the bag kept.
    add.item_attr.protoid = 3001;
    receive(add);
    // Compared with the first add, the hero tip, the bus event and the tutorial trigger are
    // missing.
    EXPECT_EQ(seen, (std::vector<std::string>{"ItemWnd tip 2", "tips PacketBtnTip", "ItemWnd add null"}));
    EXPECT_EQ(mgr().getItemData(10)->int32Or(K::ITEM_ATTR_PROTO), 1234);
}

TEST_F(ItemManagerTest, EachMessageGivesItsNoticesInItsOwnOrder) {
    // The cases below work through this one bag in turn: 1 is updated and then deleted, 2 and 3 go
    // in the batch, and 4 and 5 stay to the end.
    addToBag({testing::itemRec(1, 2001, 3), testing::itemRec(2, 3001, 1), testing::itemRec(3, 3002, 1),
              testing::itemRec(4, 1234), testing::itemRec(5, 4001)});
    ASSERT_TRUE(openWnd("ItemWnd"));

    // A case pairs a message with the complete list of notices it may cause, so an extra notice
    // fails it just as a missing one does. The name is printed to show which case failed.
    struct Case {
        const char* name;
        std::function<void()> send;
        std::vector<std::string> expected;
    };
    qz_net::update_item_s2c unknown;
    unknown.itemid = 99;
    unknown.attrs = {testing::kv(K::ITEM_ATTR_COUNT, 1)};
    qz_net::update_item_s2c count;
    count.itemid = 1;
    count.attrs = {testing::kv(K::ITEM_ATTR_COUNT, 2)};
    qz_net::delete_item_s2c delExp;
    delExp.itemid = 1;
    qz_net::batch_delete_item_s2c batch;
    // Id 77 is not in the bag. The window is told of two items, so unknown ids are left out of the
    // list it receives.
    batch.itemids = {2, 3, 77};
    qz_net::update_item_list_s2c list;
    list.item_attrs.resize(2);
    // Item 4 is equipment and moves to slot 1, while item 5 is a gem in slot 0. The hero tip
    // follows once, after the notices for both items.
    list.item_attrs[0].itemid = 4;
    list.item_attrs[0].attrs = {testing::kv(K::ITEM_ATTR_SLOT, 1)};
    list.item_attrs[1].itemid = 5;
    list.item_attrs[1].attrs = {testing::kv(K::ITEM_ATTR_SLOT, 0)};
    qz_net::item_update_gem_stone_info_s2c gems;
    gems.itemid = 4;
    gems.stones = {qz_net::gem_stone(1, 4001)};
    qz_net::use_item_result_s2c used;
    used.itemid = 5;
    used.protoid = 4001;
    qz_net::use_item_result_s2c refused;
    // Only the error number is set. A refused use gives no notice to the windows or the boost
    // handling.
    refused.err_no = 10032;

    // The order of the rows matters, since each case starts from the bag the previous one left. A
    // single update tells the bus before the exp notice, while the list and gem messages do it the
    // other way round.
    const Case cases[] = {
        {"update of an unknown id", [&] { receive(unknown); }, {"ITEM_UPDATE 99"}},
        {"update of a consumable", [&] { receive(count); }, {"ITEM_UPDATE 1", "exp item change 2001"}},
        {"delete of an exp item", [&] { receive(delExp); }, {"ITEM_DELETE 1", "ItemWnd delete 1", "exp item delete 1"}},
        {"batch delete of two fragments", [&] { receive(batch); }, {"ItemWnd deletes 2"}},
        {"list update with equipment",
         [&] { receive(list); },
         {"exp item change 1234", "ITEM_UPDATE 4", "exp item change 4001", "ITEM_UPDATE 5", "hero tip 1"}},
        {"gem stones", [&] { receive(gems); }, {"exp item change 1234", "ITEM_UPDATE 4"}},
        {"use result", [&] { receive(used); }, {"ItemWnd used 5", "boost 4001"}},
        {"refused use", [&] { receive(refused); }, {}},
    };
    for (const Case& c : cases) {
        // Without this the notices of earlier cases would pile up in front of the expected ones.
        seen.clear();
        c.send();
        EXPECT_EQ(seen, c.expected) << c.name;
    }
    // The log gave just a number for the batch, so the bag is asked whether item 2 is gone. The
    // next check shows that the gem message was stored on item 4.
    EXPECT_FALSE(mgr().getItemData(2));
    EXPECT_EQ(mgr().getItemData(4)->find(K::ITEM_ATTR_STONE)->stones()->size(), 1u);
}

TEST_F(ItemManagerTest, TheBagRedDotFollowsComposableFragments) {
    // Shard 3001 now needs five pieces. Holding four keeps the dot off, and reaching exactly five
    // turns it on.
    tables.feed(R"({"item_proto": {"3001": {"type": 3}}, "equip_compose_proto": {"3001": {"needcount": 5}}})");
    addToBag({testing::itemRec(2, 3001, 4)});
    EXPECT_FALSE(TipSources::getTipVisible("PacketBtnTip"));
    qz_net::update_item_s2c more;
    more.itemid = 2;
    more.attrs = {testing::kv(K::ITEM_ATTR_COUNT, 5)};
    receive(more);
    EXPECT_TRUE(TipSources::getTipVisible("PacketBtnTip"));
    // Looks for the one entry and leaves the rest of the log open, because the full order of an
    // update is checked in the test above.
    EXPECT_NE(std::find(seen.begin(), seen.end(), "tips PacketBtnTip"), seen.end()); // the fragment notice
}

TEST_F(ItemManagerTest, ANameWithoutAWindowClassOpensNothingAndSaysSo) {
    // As the item feature's set-up answers a name no window class is installed for.
    Services<ItemWindowFactories>::get().make = &refuseItemWindow;
    // The count is taken before the attempt, so the check holds whatever else the layer already
    // contains.
    const size_t before = wndLayer()->childCount();
    EXPECT_FALSE(openWnd("SuitWnd", {int32_t{1}, int32_t{0}}));
    // Lets a few frames pass so that work put off to a later frame is done before the manager, the
    // window list and the layer are checked.
    frames(3);
    EXPECT_FALSE(mgr().m_suitwnd);
    EXPECT_FALSE(pw->isOpen("SuitWnd"));
    EXPECT_EQ(wndLayer()->childCount(), before) << "no copy of its layout is left behind";
    EXPECT_NE(logText().find("item window SuitWnd: no window class is installed for it"), std::string::npos);
}

TEST_F(ItemManagerTest, OpenersConvertTheirArgumentsAndRelaysReachOnlyOpenWindows) {
    // A plain number is taken as a prototype id, so the window gets no held item. The showinfo and
    // onlyshow values checked below were not passed and come from the opener itself.
    auto* tipWnd = dynamic_cast<ItemWindow*>(openWnd("EquipTipsWnd", {int32_t{1234}}));
    ASSERT_TRUE(tipWnd);
    EXPECT_EQ(tipWnd->m_open.protoId, 1234);
    EXPECT_FALSE(tipWnd->m_open.item);
    EXPECT_TRUE(tipWnd->m_open.showinfo);
    EXPECT_EQ(tipWnd->m_open.onlyshow, 5);
    EXPECT_EQ(mgr().m_equiptipwnd.get(), tipWnd);

    // A null item is still a valid argument: the window opens without a preview, and the choice
    // stays unset, which differs from a choice set to some value.
    auto* choose = dynamic_cast<ItemWindow*>(openWnd("ItemChooseWnd", {ItemVoPtr()}));
    ASSERT_TRUE(choose);
    EXPECT_FALSE(choose->m_open.preview);
    EXPECT_FALSE(choose->m_open.choose.has_value());

    ASSERT_TRUE(openWnd("EquipGemStoneInfoWnd", {}));
    EXPECT_EQ(mgr().m_gemstoneinfownd->m_open.equipInfoType, 2);
    // Opened so that it could hear the relay below. Its absence from the log then shows that it is
    // passed over and not merely closed.
    ASSERT_TRUE(openWnd("EquipInfoWnd", {}));

    seen.clear();
    mgr().onGemStoneAutoComposeSuccess(4001, 2); // not the equipment window
    EXPECT_EQ(seen, (std::vector<std::string>{"EquipTipsWnd auto compose 4001x2",
                                              "EquipGemStoneInfoWnd auto compose 4001x2"}));

    pw->hide("EquipTipsWnd", {});
    pw->hide("EquipGemStoneInfoWnd", {});
    pw->hide("EquipInfoWnd", {});
    // Hiding is followed by a few frames before the manager's pointer is checked; by then it must
    // be empty, or the relay would call into a window that is gone.
    frames(3);
    EXPECT_FALSE(mgr().m_equiptipwnd);
    seen.clear();
    mgr().onGemStoneAutoComposeSuccess(4001, 2);
    // ItemChooseWnd was not hidden and is still open, so this also shows that the relay does not
    // reach it.
    EXPECT_TRUE(seen.empty());
    // The enhance relays tell the hero window whatever is open.
    bool told = false;
    // The hook stands in for the hero window. It is called although the three windows above are
    // closed, because this relay does not depend on them.
    ItemHooks::get().onTreasuerEnhanceSuccess = [&] { told = true; };
    mgr().onTreasureEnhanceSuccess(1);
    EXPECT_TRUE(told);
}

} // namespace
} // namespace kt
