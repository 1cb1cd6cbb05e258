// From the main city against the loopback peer: a gem stone from the bag is set into the drilled
// socket of an equipment item through the equipment windows' own request, and taken out again.
// The peer changes the item's sockets and the bag and pushes both before each success, so the
// client's item shows the stone in the socket, then the socket drilled and empty with the stone
// back in the bag. Taking a stone out of an empty socket is refused and changes nothing.
#include "features/equipment/EquipCommon.h"
#include "features/items/ItemManager.h"
#include "features/treasures/GemStoneManager.h"
#include "features/world_map/testing/WorldEntry.h"
#include "net/NetMsgDispatch.h"
#include "protocol/item.h"
#include "tools/peer/EquipAnswers.h"
#include "tools/peer/ItemAnswers.h"
#include "tools/peer/TreasureAnswers.h"
#include "tools/peer/testing/ClientHarness.h"

#include <gtest/gtest.h>

namespace kt {
namespace gem_stone_end_to_end_test {
namespace {

constexpr int32_t BLADE = 2001;
constexpr int32_t RUBY = 5001;
constexpr int32_t BLADE_SLOT = 1; // worn by the lord
constexpr int32_t RUBY_SLOT = 201;

class GemStoneEndToEndTest : public testing::ClientHarness {
protected:
    void SetUp() override {
        ClientHarness::SetUp();
        tables.feed(R"({"item_proto": {
          "2001": {"name": "Blade", "type": 1, "equipslot": 1, "herotype": 1, "quality": 3},
          "5001": {"name": "Ruby", "type": 4, "detailtype": 1}}})");
        items = std::make_unique<peer::ItemAnswers>(*peer);
        equips = std::make_unique<peer::EquipAnswers>(*peer, *items);
        treasures = std::make_unique<peer::TreasureAnswers>(*peer, &world, nullptr, items.get());
        blade = items->addItem(BLADE, 1, BLADE_SLOT, 3, 1);
        items->addItem(RUBY, 1, RUBY_SLOT);
        items->with([&](peer::PeerItemWorld& w) {
            for (auto& it : w.items) {
                if (it.rec.itemid == blade) {
                    qz_net::gem_stone drilled;
                    drilled.index = 1;
                    it.rec.stones = {drilled};
                }
            }
        });
    }
    void TearDown() override {
        ClientHarness::TearDown();
        treasures.reset();
        equips.reset();
        items.reset();
    }
    GemStoneVo socket1() { return GemStoneVo{1, Global::use<ItemManager>().getItemData(blade)}; }
    bool settled() { return !Global::get<HttpClientManager>()->inFlight(); }

    std::unique_ptr<peer::ItemAnswers> items;
    std::unique_ptr<peer::EquipAnswers> equips;
    std::unique_ptr<peer::TreasureAnswers> treasures;
    int64_t blade = 0;
};

TEST_F(GemStoneEndToEndTest, AStoneIsSetIntoASocketAndTakenOutAgain) {
    ASSERT_TRUE(bootToCity({}, testing::cityShown)) << trace();
    QZNetLib::NetMsgDispatch::Instance()->DispatchEvnet(*items->initMessage());
    ASSERT_TRUE(Global::use<ItemManager>().getItemData(blade));
    EXPECT_TRUE(gemsocket::getIsGemStoneOpen(socket1()));
    EXPECT_FALSE(gemsocket::getIsHaveGemStone(socket1()));
    EXPECT_EQ(Global::use<ItemManager>().getItemNumByProto(RUBY), 1);

    // The requests go as the equipment windows send them, through what the feature installed.
    EquipHooks::call("gem stones", &EquipServices::send_gem_stone_inlay_c2s, BLADE_SLOT, RUBY_SLOT, uint8_t{1});
    ASSERT_TRUE(runUntil([&] { return settled() && gemsocket::getIsHaveGemStone(socket1()); })) << trace();
    ASSERT_TRUE(gemsocket::getGemStone(socket1()));
    EXPECT_EQ(gemsocket::getGemStone(socket1())->protoid, RUBY);
    EXPECT_EQ(Global::use<ItemManager>().getItemNumByProto(RUBY), 0);

    EquipHooks::call("gem stones", &EquipServices::sendGemStoneRemove, BLADE_SLOT, 1);
    ASSERT_TRUE(runUntil([&] {
        return settled() && !gemsocket::getIsHaveGemStone(socket1()) &&
               Global::use<ItemManager>().getItemNumByProto(RUBY) == 1;
    })) << trace();
    // Still drilled, now empty.
    EXPECT_TRUE(gemsocket::getIsGemStoneOpen(socket1()));
    EXPECT_FALSE(gemsocket::getIsNextOpen(socket1()));
    std::vector<std::pair<int32_t, int32_t>> removals;
    treasures->with([&](peer::PeerTreasureWorld& w) { removals = w.gemRemovals; });
    EXPECT_EQ(removals, (std::vector<std::pair<int32_t, int32_t>>{{BLADE_SLOT, 1}}));
    bool peerEmpty = false;
    items->with([&](peer::PeerItemWorld& w) {
        for (const auto& it : w.items) {
            if (it.rec.itemid == blade) {
                peerEmpty = it.rec.stones.size() == 1 && it.rec.stones[0].protoid == 0;
            }
        }
    });
    EXPECT_TRUE(peerEmpty);

    // An empty socket has nothing to take out: refused, and the bag is as it was.
    EquipHooks::call("gem stones", &EquipServices::sendGemStoneRemove, BLADE_SLOT, 1);
    ASSERT_TRUE(runUntil([&] {
        treasures->with([&](peer::PeerTreasureWorld& w) { removals = w.gemRemovals; });
        return removals.size() == 2 && settled();
    })) << trace();
    EXPECT_EQ(Global::use<ItemManager>().getItemNumByProto(RUBY), 1);
    EXPECT_TRUE(gemsocket::getIsGemStoneOpen(socket1()));
}

} // namespace
} // namespace gem_stone_end_to_end_test
} // namespace kt
