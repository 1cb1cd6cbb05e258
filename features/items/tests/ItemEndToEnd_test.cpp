// The item requests against the loopback game-server peer: the real transport and dispatcher, the
// peer's bag. The peer puts the bag messages before the success reply (or after, when asked); the
// client applies them in the order they arrive, so an open bag window hears of the success with
// the bag already changed.
#include "features/items/tests/ItemTestSupport.h"
#include "tools/peer/testing/ClientHarness.h"

#include "protocol/PacketStream.h"
#include "protocol/inspection.h"
#include "tools/peer/ItemAnswers.h"

#include <gtest/gtest.h>

namespace kt {
namespace {

using K = ItemAttrKey;

// The sword's equipslot of 2 decides where it ends up on a hero, and the shard is what the compose
// test turns into a second sword.
constexpr const char* ITEM_END_TO_END_TABLES = R"({
  "item_proto": {
    "31": {"name": "Potion", "type": 0, "quality": 1},
    "1234": {"name": "Sword", "type": 1, "quality": 4, "equipslot": 2, "herotype": 1},
    "3001": {"name": "Shard", "type": 3, "quality": 2},
    "6001": {"name": "Enchant", "type": 13, "quality": 3}
  }
})";

// Points to the running test's log. The window is created by type through the factory and cannot
// be given the log, so it reaches it here. It is valid only between SetUp and TearDown.
std::vector<std::string>* g_log = nullptr;

// Turns the manager's calls into lines of text, so a test can compare both which calls came and in
// what order. They land in the same list as the event lines that the fixture writes.
class BagWnd : public ItemWindow, public BagWindowCalls {
public:
    // Left empty because single additions and deletions already appear in the log as ITEM_ADD and
    // ITEM_DELETE lines.
    void onItemAdd(const ItemVoPtr&) override {}
    void onItemDelete(const ItemVoPtr&) override {}
    void updateTipVisible(int32_t) override {}
    void onItemUseSuccess(int64_t id) override {
        // What the window would redraw from: the bag as it stands when the success arrives.
        auto item = Global::use<ItemManager>().getItemData(id);
        // Reading the count inside the call is the point: count 2 after using one of three means
        // the bag message was applied first, and "gone" means that the last piece had already been
        // removed.
        g_log->push_back("used " + std::to_string(id) + " count " +
                         (item ? std::to_string(item->int32Or(K::ITEM_ATTR_COUNT)) : std::string("gone")));
    }
    void onEquipSellSuccess() override { g_log->push_back("sold"); }
    void onEquipSuccess(int32_t slot) override { g_log->push_back("equipped " + std::to_string(slot)); }
    void onBagEquipEnhanceSuccess() override { g_log->push_back("enhanced"); }
    void onEquipcomposeSuccess() override { g_log->push_back("composed"); }
    // Writes one line for the whole batch, with the number of records and not of pieces.
    void onItemsDelete(const ItemList& items) override { g_log->push_back("removed " + std::to_string(items.size())); }
};

// Connects the item manager to a real peer. The log is set before any window can open, the session
// is wired before the peer starts, and the answers come last because they are built on the running
// peer.
class ItemEndToEndTest : public testing::ItemTest {
protected:
    void SetUp() override {
        ItemTest::SetUp();
        tables.feed(ITEM_END_TO_END_TABLES);
        g_log = &seen;
        Services<ItemWindowFactories>::get().make = [](std::string_view name, engine::GameObject& go) -> ItemWindow* {
            // Any other window name gets null, so only the bag window can be opened here.
            return name == "ItemWnd" ? go.AddComponent<BagWnd>() : nullptr;
        };
        session.wire(scheduler->gameObject());
        ASSERT_TRUE(session.startPeer());
        answers = std::make_unique<peer::ItemAnswers>(*session.peer);
    }
    void TearDown() override {
        // The session goes first, so no late reply can reach a window after the log pointer has
        // been cleared.
        session.tearDown();
        g_log = nullptr;
        ItemTest::TearDown();
    }
    // Replies travel through the real transport, so waiting means running frames while actual time
    // passes, until the condition holds or the wait gives up.
    bool runRealTime(const std::function<bool()>& pred) {
        return testing::PeerSession::runRealTime([this](double ms) { frame(ms); }, pred);
    }
    // Compares whole lines, so the expected text must include the id and the count.
    bool sawLine(const std::string& line) { return std::find(seen.begin(), seen.end(), line) != seen.end(); }
    // The log-in's bag list from the peer's world.
    void loadBag() { QZNetLib::NetMsgDispatch::Instance()->DispatchEvnet(*answers->initMessage()); }

    testing::PeerSession session;
    std::unique_ptr<peer::ItemAnswers> answers;
};

TEST_F(ItemEndToEndTest, UseAndSellApplyTheBagMessagesBeforeTheSuccessReply) {
    const int64_t potion = answers->addItem(31, 3, 200);
    const int64_t sword = answers->addItem(1234, 1, 201, 4, 2);
    loadBag();
    ASSERT_TRUE(openWnd("ItemWnd"));
    // Drops what loading the bag and opening the window wrote, leaving only the lines of the
    // request that follows.
    seen.clear();

    // The request names the bag slot, 200, while the log lines name the item's id.
    mgr().send_use_item_c2s(200, 0);
    ASSERT_TRUE(runRealTime([&] { return sawLine("used " + std::to_string(potion) + " count 2"); }));
    // The whole sequence is compared, so the update must stand before the success. The boost line
    // comes after it but before the wait can end.
    EXPECT_EQ(seen, (std::vector<std::string>{"ITEM_UPDATE " + std::to_string(potion), "exp item change 31",
                                              "used " + std::to_string(potion) + " count 2", "boost 31"}));

    seen.clear();
    mgr().send_sell_item_c2s(201, 1);
    ASSERT_TRUE(runRealTime([&] { return sawLine("sold"); }));
    // The only sword was sold, so its record is deleted and not updated, again before the success.
    EXPECT_EQ(seen, (std::vector<std::string>{"ITEM_DELETE " + std::to_string(sword), "hero tip 1", "sold"}));
    EXPECT_FALSE(mgr().getItemData(sword));
    EXPECT_FALSE(answers->item(sword));
}

TEST_F(ItemEndToEndTest, BatchSellRemovesTheUnwornItemsOfTheQualitiesInOneMessage) {
    // One record for each side of the rule: two unworn stacks of quality 1, a worn sword of the
    // same quality, and a shard of quality 2. The stacks hold 2 and 1 pieces, so "removed 2"
    // counts stacks.
    const int64_t a = answers->addItem(31, 2, 0, 1);
    const int64_t worn = answers->addItem(1234, 1, 21, 1, 2);
    const int64_t b = answers->addItem(31, 1, 205, 1);
    const int64_t kept = answers->addItem(3001, 1, 206, 2);
    loadBag();
    ASSERT_TRUE(openWnd("ItemWnd"));
    seen.clear();
    mgr().send_batch_sell_item_c2s({1});
    ASSERT_TRUE(runRealTime([&] { return sawLine("removed 2"); }));
    EXPECT_EQ(seen, std::vector<std::string>{"removed 2"}); // no per-item events for a batch
    EXPECT_FALSE(mgr().getItemData(a));
    EXPECT_FALSE(mgr().getItemData(b));
    EXPECT_TRUE(mgr().getItemData(worn));
    EXPECT_TRUE(mgr().getItemData(kept));
}

TEST_F(ItemEndToEndTest, WithTheReplyFirstTheWindowHearsBeforeTheBagChanges) {
    // A single potion, so using it deletes the record.
    const int64_t potion = answers->addItem(31, 1, 200);
    loadBag();
    // The order has to be switched before the request is sent, since the peer follows it when
    // answering.
    answers->with([](peer::PeerItemWorld& w) { w.bagFirst = false; });
    ASSERT_TRUE(openWnd("ItemWnd"));
    seen.clear();
    mgr().send_use_item_c2s(200, 0);
    // Waits for the deletion, which is the later of the two messages here, so that both have
    // arrived before the order is judged.
    ASSERT_TRUE(runRealTime([&] { return sawLine("ITEM_DELETE " + std::to_string(potion)); }));
    ASSERT_FALSE(seen.empty());
    // The count is still 1: the window was told of the success while the bag held the potion.
    EXPECT_EQ(seen.front(), "used " + std::to_string(potion) + " count 1");
}

// One sword goes through the whole chain, and each step depends on the one before: it must be worn
// in slot 22 to be enhanced and enchanted there.
TEST_F(ItemEndToEndTest, EquipEnhanceComposeAndEnchantChangeTheBagAsThePeerSays) {
    const int64_t sword = answers->addItem(1234, 1, 201, 4, 2);
    const int64_t shard = answers->addItem(3001, 6, 202);
    const int64_t stone = answers->addItem(6001, 1, 203);
    // Five shards make one sword, so 1 of the 6 shards is left over.
    answers->with([](peer::PeerItemWorld& w) { w.compose[3001] = {5, 1234}; });
    loadBag();
    ASSERT_TRUE(openWnd("ItemWnd"));
    std::vector<int32_t> heroSlots;
    ItemHooks::get().updateEquipWnd = [&](const std::vector<int32_t>& slots, const std::vector<qz_net::kvobject>&) {
        heroSlots = slots;
    };

    mgr().send_item_equip_c2s(201, 2); // the hero at position 2: its second equipment slot is 22
    ASSERT_TRUE(runRealTime([&] { return sawLine("equipped 22"); }));
    EXPECT_EQ(mgr().getItemData(sword)->int32Or(K::ITEM_ATTR_SLOT), 22);
    // The hero side is told about the same slot as the bag window.
    EXPECT_EQ(heroSlots, std::vector<int32_t>{22});

    mgr().send_equip_enhance_c2s(22, 0, 0); // a count below 1 goes as 1
    ASSERT_TRUE(runRealTime([&] { return sawLine("enhanced"); }));
    EXPECT_EQ(mgr().getItemData(sword)->int32Or(K::ITEM_ATTR_ENHANCE), 1);

    // The first number is the bag slot of the stone, the second the equipment slot of the sword.
    mgr().attachEnchantStone(203, 22);
    // The window has no call for an enchantment, so the bag itself is watched: first the stone's
    // prototype appears on the sword, then the stone's record disappears.
    ASSERT_TRUE(runRealTime([&] { return mgr().getItemData(sword)->int32Or(K::ITEM_ATTR_ENCHANT_STONE) == 6001; }));
    ASSERT_TRUE(runRealTime([&] { return !mgr().getItemData(stone); }));

    seen.clear();
    mgr().send_equip_compose_c2s(3001);
    ASSERT_TRUE(runRealTime([&] { return sawLine("composed"); }));
    EXPECT_EQ(mgr().getItemData(shard)->int32Or(K::ITEM_ATTR_COUNT), 1);
    EXPECT_EQ(mgr().getItemNumByProto(1234), 2); // the new sword came before the success
    // The new sword's id is not known beforehand, so the line is found by its beginning.
    auto added =
        std::find_if(seen.begin(), seen.end(), [](const std::string& s) { return s.rfind("ITEM_ADD", 0) == 0; });
    auto composed = std::find(seen.begin(), seen.end(), "composed");
    // Also fails if no addition was logged, because the search then returns the end of the list,
    // which is not before the success.
    EXPECT_LT(added, composed);
}

TEST_F(ItemEndToEndTest, AnInspectionReplyIsKeptAndAnsweredAndAnErrorLeavesItAsItWas) {
    auto reply = std::make_shared<qz_net::inspect_role_base_s2c>();
    reply->d_role.rolename = "Other";
    qz_net::i worn = testing::itemRec(500, 1234, 1, 2);
    reply->items.push_back(worn);
    answers->with([&](peer::PeerItemWorld& w) { w.inspectReply = reply; });
    inBattle = true; // no window: the answers still change
    Global::use<CheckOtherManager>().send_inspect_role(77, 0);
    ASSERT_TRUE(runRealTime([&] { return Global::use<CheckOtherManager>().otherData() != nullptr; }));
    EXPECT_EQ(Global::use<CheckOtherManager>().getLordName(), "Other");
    // The worn record was sent with slot 2 and must be found under that slot.
    ASSERT_TRUE(Global::use<CheckOtherManager>().getItemVoBySlot(2));
    EXPECT_EQ(Global::use<CheckOtherManager>().getItemVoBySlot(2)->int64Or(K::ITEM_ATTR_ID), 500);

    // In the league-war scenes a by-id inspection of type 0 goes as type 2; by name it stays 0.
    ItemHooks::get().getIsInLeagueWarScene = [] { return true; };
    ItemHooks::get().getIsInLeagueWarKingScene = [] { return false; };
    // Removes the earlier requests, so the first one recorded is the one sent next.
    session.peer->clearRecords();
    Global::use<CheckOtherManager>().send_inspect_role(77, 0);
    ASSERT_TRUE(runRealTime([&] { return !session.peer->requests().empty(); }));
    qz_net::inspect_role_base_generic_c2s sent;
    // A local copy, which keeps the reference to the packet below valid.
    const std::vector<peer::PeerRequest> requests = session.peer->requests();
    ASSERT_FALSE(requests.front().packets.empty());
    const std::vector<uint8_t>& packet = requests.front().packets.front();
    // Skips the three bytes that stand before the message body.
    auto ps = qz_net::PacketStream::view(std::span<const uint8_t>(packet).subspan(3));
    ASSERT_TRUE(sent.decode(ps));
    EXPECT_EQ(sent.roleid, 77);
    EXPECT_EQ(sent.type, 2);

    // Without a prepared reply the peer answers with an error. The list of answers is emptied so
    // that its next entry belongs to the request by name.
    answers->with([](peer::PeerItemWorld& w) {
        w.inspectReply.reset();
        w.answered.clear();
    });
    Global::use<CheckOtherManager>().send_inspect_role_base_c2s("nobody", 0);
    // Copies the list inside the call and judges the copy outside, so the peer's world is not held
    // while frames run.
    ASSERT_TRUE(runRealTime([&] {
        std::vector<uint32_t> ids;
        answers->with([&](peer::PeerItemWorld& w) { ids = w.answered; });
        return ids.size() == 1;
    }));
    // The peer has answered, but the client may not have read it yet. These frames let the error
    // arrive before the old profile is checked.
    frames(5);
    EXPECT_EQ(Global::use<CheckOtherManager>().getLordName(), "Other");
}

} // namespace
} // namespace kt
