// Levelling treasures and souls against the loopback peer: on the shipped layouts, a treasure and
// a soul the lord wears, levelled from the detail window their slot's picture opens in the hero
// window, show their new level in the open hero window's tabs at once; a soul fed from the bag's
// item tip window comes back to the tip window (choice emptied, success sound, effect and result
// tip) and to the open bag.
#include "tools/peer/testing/ClientHarness.h"
#include "tools/peer/testing/HeardSounds.h"

#include "defs/ItemAttrKey.h"
#include "defs/RoleDefine.h"
#include "engine/ui/UIEventListener.h"
#include "features/equipment/EquipInfoPanel.h"
#include "features/equipment/EquipInfoWnd.h"
#include "features/equipment/NewItemTipsSoulPanel.h"
#include "features/equipment/NewItemTipsTreasurePanel.h"
#include "features/equipment/NewItemTipsWnd.h"
#include "features/equipment/RoleEquipCell.h"
#include "features/hero_window/RoleTabFrame.h"
#include "features/hero_window/RoleWnd.h"
#include "features/hero_window/slots/RoleSlotPanels.h"
#include "features/items/ItemCostChooseWnd.h"
#include "features/items/ItemDetailPanels.h"
#include "features/items/ItemManager.h"
#include "features/items/ItemPopupSupport.h"
#include "features/items/bag/ItemBagWnd.h"
#include "features/items/bag/ItemCell.h"
#include "tools/peer/EquipAnswers.h"
#include "tools/peer/ItemAnswers.h"
#include "ui/grid/QVGridList.h"
#include "ui/utils/UIUtils.h"
#include "ui/windows/PopWindowManager.h"
#include "ui/windows/UIServices.h"

#include <gtest/gtest.h>

namespace kt {
namespace {

using K = ItemAttrKey;

constexpr int32_t TREASURE_TAB = static_cast<int32_t>(RoleDefine::RoleMainTag::TREASURE);
constexpr int32_t SOUL_TAB = static_cast<int32_t>(RoleDefine::RoleMainTag::SOUL);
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
          "4001": {"name": "Wisp", "type": 12, "equipslot": 1, "quality": 4},
          "4002": {"name": "Shade", "type": 12, "equipslot": 1, "quality": 7}},
          "soul_enhance_level_proto": {
            "0": {"green_need": 20, "blue_need": 30, "purple_need": 100, "gold_need": 200, "red_need": 300},
            "1": {"green_need": 40, "blue_need": 60, "purple_need": 150, "gold_need": 300, "red_need": 400},
            "2": {"green_need": 60, "blue_need": 90, "purple_need": 200, "gold_need": 400, "red_need": 500}}})");
        items = std::make_unique<peer::ItemAnswers>(*peer);
        equips = std::make_unique<peer::EquipAnswers>(*peer, *items);
        announcePushConnection();
        // The sound manager plays the interface sounds; the test hears what was asked of it.
        addSetUp([this] { testing::hearUISounds(services); });
    }
    void TearDown() override {
        ClientHarness::TearDown();
        equips.reset();
        items.reset();
    }
    // The hero window on the lord, its tab `tab` shown by a tap on that tab's button.
    RoleSlotPanel* openTab(int32_t tab) {
        PopWindowManager& pw = Global::use<PopWindowManager>();
        if (!pw.getWndByname("RoleWnd")) {
            pw.open("RoleWnd", {});
        }
        RoleWnd* wnd = nullptr;
        if (!runUntil([&] {
                wnd = dynamic_cast<RoleWnd*>(pw.getWndByname("RoleWnd"));
                return wnd && wnd->tabFrame() && settled();
            })) {
            ADD_FAILURE() << "no hero window";
            return nullptr;
        }
        RoleRight* right = wnd->tabFrame();
        if (!tap(wnd->gameObject()->findChildExact("Right/lefttoppanel/lefttag/Main/btn" + std::to_string(tab + 1)))) {
            ADD_FAILURE() << "tab " << tab << " cannot be tapped";
            return nullptr;
        }
        runUntil([&] { return right->panelOf(RoleRight::LORD, tab) != nullptr && settled(); });
        return dynamic_cast<RoleSlotPanel*>(right->panelOf(RoleRight::LORD, tab));
    }
    // The equipment detail window a tap on the picture of the panel's first slot opens, once its
    // equipment panel shows.
    EquipInfoPanel* openFirstSlot(const RoleSlotPanel& panel) {
        auto* cell = dynamic_cast<RoleEquipSlotCell*>(panel.cells().at(0).get());
        if (!cell || !tap(cell->m_iconGo.get())) {
            ADD_FAILURE() << "the slot's picture cannot be tapped";
            return nullptr;
        }
        EquipInfoPanel* info = nullptr;
        if (!runUntil([&] {
                auto* wnd = dynamic_cast<EquipInfoWnd*>(Global::use<PopWindowManager>().getWndByname("EquipInfoWnd"));
                info = wnd ? wnd->equipPanel() : nullptr;
                return info && settled();
            })) {
            ADD_FAILURE() << "no equipment detail window";
            return nullptr;
        }
        return info;
    }
    bool closeDetailWindow() {
        auto* wnd = dynamic_cast<EquipInfoWnd*>(Global::use<PopWindowManager>().getWndByname("EquipInfoWnd"));
        if (!wnd || !tap(wnd->gameObject()->findChildExact("node/toppanel/btnClose"))) {
            return false;
        }
        return runUntil([this] { return !Global::use<PopWindowManager>().getWndByname("EquipInfoWnd") && settled(); });
    }
    // The player's choice of a soul to feed: the first material slot tapped, the soul's row ticked
    // in the chooser it opens, and the chooser's confirm button.
    bool chooseFood(NewItemTipsSoulPanel& feed, int64_t id) {
        QVBaseCell* slot = feed.m_grid ? feed.m_grid->GetCellByIndex(0) : nullptr;
        if (!slot || !tap(slot->gameObject()->findChild("bgsp"))) {
            ADD_FAILURE() << "no material slot to tap";
            return false;
        }
        ItemCostChooseWnd* chooser = nullptr;
        if (!runUntil([&] {
                chooser = dynamic_cast<ItemCostChooseWnd*>(Global::use<ItemManager>().m_itemcostchoosewnd.get());
                return chooser && chooser->m_grid;
            })) {
            ADD_FAILURE() << "no chooser";
            return false;
        }
        QVBaseCell* row = chooser->m_grid->GetCellById(GridDataId(id));
        if (!row || !tap(row->gameObject()->findChild("bgsp"))) {
            ADD_FAILURE() << "no row for " << id;
            return false;
        }
        return tap(chooser->gameObject()->findChild("sureBtn"));
    }
    static std::string level(int32_t n) { return lan("Common_LevelSymbol_Str", {std::to_string(n)}); }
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
};

TEST_F(KitLevelEndToEndTest, ALevelledTreasureAndSoulShowTheirNewLevelInTheOpenHeroWindow) {
    const int64_t charm = items->addItem(3002, 1, LORD_TREASURE_SLOT, 3);
    const int64_t wisp = items->addItem(4001, 1, LORD_SOUL_SLOT, 4, 1);
    const int64_t food = items->addItem(4001, 1, FOOD_SLOT, 4, 1);
    // The hero window, the detail window and the chooser as the package ships them.
    useShippedContent();
    ASSERT_TRUE(bootToWorld()) << trace();
    QZNetLib::NetMsgDispatch::Instance()->DispatchEvnet(*items->initMessage());
    ASSERT_TRUE(closeLoginNotice());

    RoleSlotPanel* treasures = openTab(TREASURE_TAB);
    ASSERT_TRUE(treasures) << trace();
    ASSERT_EQ(treasures->cells().size(), 6u);
    // The tab's slots are the equipment rules' own cells.
    ASSERT_TRUE(dynamic_cast<RoleTreasureEquipCell*>(treasures->cells()[0].get()));
    EXPECT_EQ(treasures->cells()[0]->getSolt(), LORD_TREASURE_SLOT);
    EXPECT_EQ(levelShown(*treasures), level(0));
    // The charm's picture opens its detail window on the treasure's level-up; no half-price card
    // is held, so the level-up button asks the peer at once.
    EquipInfoPanel* info = openFirstSlot(*treasures);
    ASSERT_TRUE(info) << trace();
    ASSERT_TRUE(info->m_treasurePanel);
    ASSERT_TRUE(tap(info->m_treasurePanel->gameObject()->findChildExact("Bottom/levelupbtn"))) << trace();
    ASSERT_TRUE(runUntil([&] { return enhanceOf(charm) == 1 && levelShown(*treasures) == level(1); }))
        << levelShown(*treasures) << trace();
    ASSERT_TRUE(closeDetailWindow()) << trace();

    RoleSlotPanel* souls = openTab(SOUL_TAB);
    ASSERT_TRUE(souls) << trace();
    ASSERT_TRUE(dynamic_cast<RoleSoulEquipCell*>(souls->cells().at(0).get()));
    EXPECT_EQ(souls->cells()[0]->getSolt(), LORD_SOUL_SLOT);
    EXPECT_EQ(levelShown(*souls), level(0));
    // The wisp's picture opens its detail window on the soul's feeding; the food is chosen in the
    // chooser and the level-up pressed.
    info = openFirstSlot(*souls);
    ASSERT_TRUE(info) << trace();
    ASSERT_TRUE(info->m_soulPanel && info->m_soulPanel->isSetUp());
    ASSERT_TRUE(chooseFood(*info->m_soulPanel, food)) << trace();
    ASSERT_TRUE(tap(info->m_soulPanel->gameObject()->findChildExact("Bottom/levelupbtn"))) << trace();
    ASSERT_TRUE(runUntil([&] { return enhanceOf(wisp) == 1 && levelShown(*souls) == level(1); }))
        << levelShown(*souls) << trace();
    EXPECT_FALSE(Global::use<ItemManager>().getItemData(food));
}

TEST_F(KitLevelEndToEndTest, AFedSoulComesBackToTheTipWindowAndTheOpenBag) {
    const int64_t shade = items->addItem(4002, 1, 201, 7, 1);
    const int64_t food = items->addItem(4001, 1, FOOD_SLOT, 4, 1);
    // The bag, the item tip window and the material chooser on the layouts the package ships.
    assets->useContentLayouts("Item", {"NewItemWnd", "itemCell", "NewTipsWnd"});
    assets->useContentLayouts("Equip", {"EquipInfoTip", "GemStonecell", "ItemCostChooseWnd"});
    ASSERT_TRUE(bootToWorld()) << trace();
    QZNetLib::NetMsgDispatch::Instance()->DispatchEvnet(*items->initMessage());
    ASSERT_TRUE(closeLoginNotice());

    // The bag on its soul tab, the shade chosen: its panel shows level 0 and leads to the tip window.
    Global::use<PopWindowManager>().open("ItemWnd", {});
    ItemWnd* bag = nullptr;
    ASSERT_TRUE(runUntil([&] {
        bag = dynamic_cast<ItemWnd*>(Global::use<ItemManager>().m_wnd.get());
        return bag && bag->m_grild;
    })) << trace();
    ASSERT_TRUE(tap(bag->gameObject()->findChild("left/tagscroll/tagcontent/tab" +
                                                 std::to_string(static_cast<int32_t>(ItemDefine::ItemTabIndex::SOUL)))))
        << trace();
    frames(2);
    auto* cell = dynamic_cast<ItemCell*>(bag->m_grild->GetCellById(GridDataId(shade)));
    ASSERT_TRUE(cell);
    ASSERT_TRUE(tap(cell->gameObject()->findChild("qualitysp"))) << trace();
    auto* bagSoul = dynamic_cast<ItemSoulPanel*>(bag->currentPanel());
    ASSERT_TRUE(bagSoul);
    auto bagLevel = [&] { return bagSoul->m_levelLb ? bagSoul->m_levelLb->text() : std::string("<none>"); };
    EXPECT_EQ(bagLevel(), UIUtils::lanStr("Common_LevelSymbol_Str", {"0"}));
    ASSERT_TRUE(tap(bagSoul->m_strengthBtn.get())) << trace();
    NewItemTipsSoulPanel* feed = nullptr;
    EquipInfoPanel* info = nullptr;
    ASSERT_TRUE(runUntil([&] {
        auto* tip = dynamic_cast<NewItemTipsWnd*>(Global::use<ItemManager>().m_equiptipwnd.get());
        info = tip ? tip->m_infopanel.get() : nullptr;
        feed = info ? info->m_soulPanel.get() : nullptr;
        return feed && feed->isSetUp();
    })) << trace();

    // The material list clips its own view, so its touch area lies over no control of the tip.
    ASSERT_TRUE(feed->m_grid);
    EXPECT_EQ(feed->m_grid->layoutViewFault(), "");
    // The food chosen and the level-up pressed: the dungeon's request goes, the peer levels the shade.
    ASSERT_TRUE(chooseFood(*feed, food)) << trace();
    ASSERT_EQ(feed->m_selectcostitemdatas.size(), 1u);
    engine::GameObject* levelUp = feed->gameObject()->findChild("Bottom/levelupbtn");
    ASSERT_TRUE(levelUp);
    ASSERT_TRUE(tap(levelUp)) << trace();
    ASSERT_TRUE(runUntil([&] { return !callsLike("sound hammerSuccess.mp3").empty(); })) << trace();
    EXPECT_FALSE(Global::use<ItemManager>().getItemData(food));
    EXPECT_EQ(Global::use<ItemManager>().getItemData(shade)->int32Or(K::ITEM_ATTR_ENHANCE), 1);
    // The tip window: the eaten soul is no longer chosen, the level reads anew, the result tip flies.
    EXPECT_TRUE(feed->m_selectcostitemdatas.empty());
    EXPECT_EQ(feed->m_levelLb ? feed->m_levelLb->text() : std::string(), "1");
    ASSERT_TRUE(runUntil([&] { return info->strength().m_playnum > 0; })) << trace();
    // The bag's soul panel shows the new level.
    EXPECT_EQ(bagLevel(), UIUtils::lanStr("Common_LevelSymbol_Str", {"1"}));
}

} // namespace
} // namespace kt
