// The change panel against the loopback game-server peer: wearing from "SelectEquipWnd" moves the
// item as the peer says, and the success reply closes the window; a treasure and a soul worn, a
// treasure and a soul levelled, and a hole punched and filled change the bag the same way.
#include "features/equipment/EquipInfoChangePanel.h"
#include "features/equipment/EquipSelectWnd.h"
#include "features/equipment/tests/EquipTestSupport.h"
#include "tools/peer/testing/ClientHarness.h"

#include "net/NetWorkManager.h"
#include "protocol/gem_stone.h"
#include "protocol/soul.h"
#include "protocol/treasure_fragment.h"
#include "tools/peer/EquipAnswers.h"
#include "tools/peer/ItemAnswers.h"
#include "ui/grid/QVGridList.h"

namespace kt {
namespace {

using E = RoleDefine::RoleEquipType;
using K = ItemAttrKey;

constexpr const char* EQUIP_END_TO_END_TABLES = R"({"item_proto": {
  "2001": {"name": "Blade", "type": 1, "equipslot": 1, "herotype": 1, "quality": 3},
  "3002": {"name": "Charm", "type": 8, "quality": 3},
  "4001": {"name": "Wisp", "type": 12, "equipslot": 3, "quality": 4},
  "5001": {"name": "Ruby", "type": 4, "detailtype": 1}
}})";

// Client and peer each keep their own view of the items here. A test adds items on the peer,
// copies them over with loadBag(), sends a request, and then waits until the client's bag shows
// the outcome.
class EquipEndToEndTest : public testing::EquipTest {
protected:
    void SetUp() override {
        EquipTest::SetUp();
        tables.feed(EQUIP_END_TO_END_TABLES);
        session.wire(scheduler->gameObject());
        // The peer must be running before the two answer objects below are built, since both take
        // a reference to it. A failed assertion here ends SetUp, and the test body is then not
        // run.
        ASSERT_TRUE(session.startPeer());
        items = std::make_unique<peer::ItemAnswers>(*session.peer);
        equips = std::make_unique<peer::EquipAnswers>(*session.peer, *items);
        // The peer's own record of who stands where: hero 9 on position 1. It has to agree with
        // placeHeroes below, or the two sides would work with different positions.
        items->with([](peer::PeerItemWorld& w) { w.heroField = {{9, 1}}; });
        // What the treasure, dungeon and gem-stone features will send, sent as they will.
        auto& e = EquipHooks::get();
        // Each hook looks up the network manager when it is called, not when it is set, and sends
        // a real message, so requests reach the peer instead of a recorder.
        e.send_treasure_equip_c2s = [](int32_t s, int32_t d) {
            Global::get<NetWorkManager>()->SendMsg(qz_net::treasure_equip_c2s(s, d));
        };
        e.send_soul_wear_c2s = [](int32_t s, int32_t f) {
            Global::get<NetWorkManager>()->SendMsg(qz_net::soul_wear_c2s(s, f));
        };
        e.send_treasure_enhance_c2s = [](int32_t s, int32_t c) {
            Global::get<NetWorkManager>()->SendMsg(qz_net::treasure_enhance_c2s(s, c));
        };
        e.send_soul_enhance_c2s = [](int32_t s, const std::vector<int32_t>& c) {
            Global::get<NetWorkManager>()->SendMsg(qz_net::soul_enhance_c2s(s, c));
        };
        e.send_gem_stone_punch_c2s = [](int32_t s) {
            Global::get<NetWorkManager>()->SendMsg(qz_net::gem_stone_punch_c2s(s));
        };
        e.send_gem_stone_inlay_c2s = [](int32_t s, int32_t g, uint8_t h) {
            Global::get<NetWorkManager>()->SendMsg(qz_net::gem_stone_inlay_c2s(s, g, h));
        };
        placeHeroes({{{9, 2, 101}, 1}});
        attackTypes = {{9, 1}, {LORD, 2}};
    }
    void TearDown() override {
        // The equipment answers refer to both the item answers and the peer, so they go before the
        // session is torn down. The base fixture comes last.
        equips.reset();
        session.tearDown();
        EquipTest::TearDown();
    }
    // Replies arrive over a real connection, so a fixed number of frames would not do. Frames are
    // run until the condition holds, and callers assert the returned value so that a missing reply
    // fails the test.
    bool runRealTime(const std::function<bool()>& pred) {
        return testing::PeerSession::runRealTime([this](double ms) { frame(ms); }, pred);
    }
    // Hands the peer's full item list directly to the client's dispatcher. Call it after the last
    // addItem and before the bag is read, as items added later would not be in this message.
    void loadBag() { QZNetLib::NetMsgDispatch::Instance()->DispatchEvnet(*items->initMessage()); }
    // Gives -1 for an item that is no longer in the bag, so a wait on a slot can keep polling
    // without a null check.
    int32_t slotOf(int64_t id) {
        const ItemVoPtr it = mgr().getItemData(id);
        return it ? it->int32Or(K::ITEM_ATTR_SLOT) : -1;
    }

    // Declared in order of dependence: members are destroyed in reverse, so what refers to the
    // session goes before it.
    testing::PeerSession session;
    std::unique_ptr<peer::ItemAnswers> items;
    std::unique_ptr<peer::EquipAnswers> equips;
};

TEST_F(EquipEndToEndTest, WearingFromTheSelectionWindowMovesTheItemAndClosesTheWindow) {
    const int64_t blade = items->addItem(2001, 1, 200, 3, 1);
    loadBag();
    auto* w = dynamic_cast<EquipSelectWnd*>(openWnd("SelectEquipWnd", {int32_t(1), int32_t(1), E::EQUIP}));
    ASSERT_TRUE(w && w->m_panel);
    frames(2);
    auto* cell = dynamic_cast<EquipSelectCell*>(w->m_panel->m_equipgrid->GetCellByIndex(0));
    ASSERT_TRUE(cell);
    ASSERT_TRUE(tap(cell->gameObject()->findChild("equipBtn")));
    // The window closes on the success reply, so its absence marks the end of the round trip.
    // After that both the client's copy and the peer's record must read 11, place 1 of position 1.
    ASSERT_TRUE(runRealTime([&] { return !pw->getWndByname("SelectEquipWnd"); }));
    EXPECT_EQ(slotOf(blade), 11);
    EXPECT_EQ(items->item(blade)->rec.slot, 11);
}

TEST_F(EquipEndToEndTest, TreasuresSoulsAndHolesChangeTheBagAsThePeerSays) {
    // The last arguments repeat the table's quality and equipslot, for instance 4 and 3 for
    // prototype 4001. The two 4001 souls differ by slot alone: 201 is worn and 202 is later
    // consumed.
    const int64_t charm = items->addItem(3002, 1, 200, 3);
    const int64_t wisp = items->addItem(4001, 1, 201, 4, 3);
    const int64_t food = items->addItem(4001, 1, 202, 4, 3);
    const int64_t blade = items->addItem(2001, 1, 203, 3, 1);
    const int64_t ruby = items->addItem(5001, 1, 204);
    loadBag();
    EquipInfoChangePanel* p = layout("Equip/EquipChange")->AddComponent<EquipInfoChangePanel>();
    p->initCellGo(itemCellTemplate());
    p->setData(2, 1, E::TREASURE);
    p->onWearEquip(mgr().getItemData(charm));
    // Each step waits for its result before the next is sent, because later requests address items
    // by the slot they have moved to: 10002 for the charm, 11003 for the worn soul.
    ASSERT_TRUE(runRealTime([&] { return slotOf(charm) == 10002; }));
    p->setData(3, 1, E::SOUL);
    p->onWearEquip(mgr().getItemData(wisp));
    ASSERT_TRUE(runRealTime([&] { return slotOf(wisp) == 11003; }));

    EquipHooks::call("t", &EquipServices::send_treasure_enhance_c2s, 10002, 0);
    ASSERT_TRUE(runRealTime([&] { return mgr().getItemData(charm)->int32Or(K::ITEM_ATTR_ENHANCE) == 1; }));
    // The list holds bag slots, not item ids. Slot 202 is the second soul, and its disappearance
    // shows that the peer accepted it as material.
    EquipHooks::call("t", &EquipServices::send_soul_enhance_c2s, 11003, std::vector<int32_t>{202});
    ASSERT_TRUE(runRealTime([&] { return !mgr().getItemData(food); }));
    EXPECT_EQ(mgr().getItemData(wisp)->int32Or(K::ITEM_ATTR_ENHANCE), 1);

    EquipHooks::call("t", &EquipServices::send_gem_stone_punch_c2s, 203);
    ASSERT_TRUE(runRealTime([&] { return ItemUtil::getEquipHadGemStonePunchNums(*mgr().getItemData(blade)) == 1; }));
    // The arguments are the blade's slot, the ruby's slot and the hole. Hole 1 exists only because
    // of the punch just confirmed; the stone leaves the bag and its prototype, 5001, then shows in
    // the hole.
    EquipHooks::call("t", &EquipServices::send_gem_stone_inlay_c2s, 203, 204, uint8_t{1});
    ASSERT_TRUE(runRealTime([&] { return !mgr().getItemData(ruby); }));
    EXPECT_EQ(ItemUtil::getEquipGemStoneProtoIdByIndex(*mgr().getItemData(blade), 1), 5001);

    // A hole that is not there is refused; nothing changes.
    EquipHooks::call("t", &EquipServices::send_gem_stone_inlay_c2s, 203, 201, uint8_t{3});
    std::vector<uint32_t> answered;
    ASSERT_TRUE(runRealTime([&] {
        equips->with([&](peer::PeerEquipWorld& w) { answered = w.answered; });
        // Seven counts every request of this test: two wears, two enhancements, one punch and two
        // inlays. The refused one is included, so the wait ends once the peer has dealt with it.
        return answered.size() == 7;
    }));
    frames(5);
    EXPECT_EQ(slotOf(wisp), 11003);
}

} // namespace
} // namespace kt
