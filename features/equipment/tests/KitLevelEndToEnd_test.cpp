// The treasure and soul tabs of the open hero window against the loopback peer: a treasure and a
// soul the lord wears are levelled through the peer, and each slot of the tab shows its new level
// at once.
#include "tools/peer/testing/ClientHarness.h"

#include "features/equipment/EquipCommon.h"
#include "features/equipment/RoleEquipCell.h"
#include "features/hero_window/RoleSlotPanels.h"
#include "features/hero_window/RoleTabFrame.h"
#include "features/hero_window/RoleWnd.h"
#include "features/items/ItemManager.h"
#include "features/items/ItemPopupSupport.h"
#include "protocol/connection.h"
#include "tools/peer/EquipAnswers.h"
#include "tools/peer/ItemAnswers.h"
#include "ui/widgets/QVIconTab.h"
#include "ui/windows/PopWindowManager.h"

#include <gtest/gtest.h>

namespace kt {
namespace {

using K = ItemAttrKey;

constexpr int32_t TREASURE_TAB = 2;
constexpr int32_t SOUL_TAB = 4;
// The lord stands on position 5: his first treasure and soul slots.
constexpr int32_t LORD_TREASURE_SLOT = 10041;
constexpr int32_t LORD_SOUL_SLOT = 11041;
constexpr int32_t FOOD_SLOT = 202;

class KitLevelEndToEndTest : public testing::ClientHarness {
protected:
    void SetUp() override {
        ClientHarness::SetUp();
        tables.feed(R"({"item_proto": {
          "3002": {"name": "Charm", "type": 8, "quality": 3},
          "4001": {"name": "Wisp", "type": 12, "equipslot": 1, "quality": 4}}})");
        items = std::make_unique<peer::ItemAnswers>(*peer);
        equips = std::make_unique<peer::EquipAnswers>(*peer, *items);
        charm = items->addItem(3002, 1, LORD_TREASURE_SLOT, 3);
        wisp = items->addItem(4001, 1, LORD_SOUL_SLOT, 4, 1);
        food = items->addItem(4001, 1, FOOD_SLOT, 4, 1);
        peer->addToNextReply(std::make_shared<qz_net::tcp_connect_s2c>(peer::GameServerPeer::HOST, peer->tcpPort(), 1));
    }
    void TearDown() override {
        ClientHarness::TearDown();
        equips.reset();
        items.reset();
    }
    // The hero window on the lord, its tab `tab` chosen and loaded.
    RoleSlotPanel* openTab(int32_t tab) {
        if (!Global::use<PopWindowManager>().getWndByname("RoleWnd")) {
            Global::use<PopWindowManager>().open("RoleWnd", {});
            if (!runUntil([] { return Global::use<PopWindowManager>().getWndByname("RoleWnd") != nullptr; })) {
                return nullptr;
            }
        }
        auto* wnd = dynamic_cast<RoleWnd*>(Global::use<PopWindowManager>().getWndByname("RoleWnd"));
        RoleRight* right = wnd ? wnd->tabFrame() : nullptr;
        if (!right) {
            return nullptr;
        }
        right->tabBar(RoleRight::LORD)->SetCrtTabIndex(tab);
        runUntil([&] { return right->panelOf(RoleRight::LORD, tab) != nullptr; });
        return dynamic_cast<RoleSlotPanel*>(right->panelOf(RoleRight::LORD, tab));
    }
    static std::string level(int32_t n) { return item_popup::lan("Common_LevelSymbol_Str", {std::to_string(n)}); }
    static std::string levelShown(const RoleSlotPanel& panel) {
        auto* cell = dynamic_cast<RoleEquipSlotCell*>(panel.cells().at(0).get());
        return cell && cell->m_levelLb ? cell->m_levelLb->text() : "<no cell>";
    }
    int32_t enhanceOf(int64_t id) {
        ItemVoPtr it = Global::use<ItemManager>().getItemData(id);
        return it ? it->int32Or(K::ITEM_ATTR_ENHANCE) : -1;
    }

    std::unique_ptr<peer::ItemAnswers> items;
    std::unique_ptr<peer::EquipAnswers> equips;
    int64_t charm = 0, wisp = 0, food = 0;
};

TEST_F(KitLevelEndToEndTest, ALevelledTreasureAndSoulShowTheirNewLevelInTheOpenHeroWindow) {
    ASSERT_TRUE(bootToWorld()) << trace();
    QZNetLib::NetMsgDispatch::Instance()->DispatchEvnet(*items->initMessage());

    RoleSlotPanel* treasures = openTab(TREASURE_TAB);
    ASSERT_TRUE(treasures) << trace();
    ASSERT_EQ(treasures->cells().size(), 6u);
    // The tab's slots are the equipment rules' own cells.
    ASSERT_TRUE(dynamic_cast<RoleTreasureEquipCell*>(treasures->cells()[0].get()));
    EXPECT_EQ(treasures->cells()[0]->getSolt(), LORD_TREASURE_SLOT);
    EXPECT_EQ(levelShown(*treasures), level(0));
    EquipHooks::call("treasures", &EquipServices::send_treasure_enhance_c2s, LORD_TREASURE_SLOT, 0);
    ASSERT_TRUE(runUntil([&] { return enhanceOf(charm) == 1 && levelShown(*treasures) == level(1); }))
        << levelShown(*treasures) << trace();

    RoleSlotPanel* souls = openTab(SOUL_TAB);
    ASSERT_TRUE(souls) << trace();
    ASSERT_TRUE(dynamic_cast<RoleSoulEquipCell*>(souls->cells().at(0).get()));
    EXPECT_EQ(souls->cells()[0]->getSolt(), LORD_SOUL_SLOT);
    EXPECT_EQ(levelShown(*souls), level(0));
    EquipHooks::call("souls", &EquipServices::send_soul_enhance_c2s, LORD_SOUL_SLOT, std::vector<int32_t>{FOOD_SLOT});
    ASSERT_TRUE(runUntil([&] { return enhanceOf(wisp) == 1 && levelShown(*souls) == level(1); }))
        << levelShown(*souls) << trace();
    EXPECT_FALSE(Global::use<ItemManager>().getItemData(food));
}

} // namespace
} // namespace kt
