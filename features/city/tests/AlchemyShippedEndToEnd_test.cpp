// The alchemy room and the attribute boosts on the package's own tables and layouts, against the
// loopback peer: a tap on the alchemy room opens its window, whose drug button shows both drug
// lines with the potion and the unlock level the packaged building effects give; and the line-up
// window's boost button lists the packaged boost, whose item the player holds, and using it from
// its tip window asks the server to use it. No table is fed, so what shows is what ships.
#include "features/city/tests/CityTestSupport.h"

#include "defs/BuildingDefine.h"
#include "defs/ItemAttrKey.h"
#include "defs/WndNameDefine.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "features/city/alchemy/AlchemyManager.h"
#include "features/city/alchemy/AlchemyWnds.h"
#include "features/city/alchemy/AttrAddManager.h"
#include "features/city/map/BaseBuildingObject.h"
#include "features/city/map/BuildingMapControl.h"
#include "features/items/BaseItem.h"
#include "features/items/ItemManager.h"
#include "features/items/ItemUtil.h"
#include "protocol/item.h"
#include "tools/peer/AlchemyAnswers.h"
#include "tools/peer/CityAnswers.h"
#include "tools/peer/ItemAnswers.h"
#include "tools/peer/testing/ClientHarness.h"
#include "tools/peer/testing/ShippedTables.h"
#include "ui/grid/QVGridList.h"

#include <gtest/gtest.h>

namespace kt {
namespace alchemy_shipped_end_to_end_test {

constexpr int64_t T0 = 1767225600;
constexpr int32_t ROOM = 10; // the alchemy room's location
constexpr int32_t ROOM_TYPE = static_cast<int32_t>(BuildingDefine::BuildingType::LIANJINSHI);
constexpr int32_t USE_ITEM = 162; // the request that uses a bag item

// An integer of a shipped row: rows.<row>.<column>[index...], 0 when it is not there.
int64_t shippedInt(std::string_view table, std::string_view row, std::string_view column,
                   std::initializer_list<size_t> path = {}) {
    const engine::JsonValue rows = testing::shippedRows(table);
    const engine::JsonValue* v = rows.get(row);
    v = v ? v->get(column) : nullptr;
    for (size_t i : path) {
        v = v ? v->at(i) : nullptr;
    }
    EXPECT_TRUE(v) << table << " " << row << " " << column;
    return v ? v->asInt() : 0;
}

class AlchemyShippedEndToEndTest : public testing::ClientHarness {
protected:
    void SetUp() override {
        ClientHarness::SetUp();
        useShippedContent();
        holdClock(T0);
        {
            // A lord the package has, as the line-up window shows it.
            std::lock_guard lock(world.mu);
            peer::PeerRole& role = world.rolesOf("1001").front();
            role.lordProto = 1;
            role.displayId = 3;
        }
        city = std::make_unique<peer::CityAnswers>(*peer, &world);
        city->with([](peer::PeerCityWorld& w) {
            w.buildings = peer::CityAnswers::starterBuildings();
            w.buildings.push_back(testing::buildingRec(ROOM, ROOM_TYPE, 1));
            w.now = T0;
        });
        // Both drugs brewing, so a tap on the room opens its window rather than collecting.
        alchemy = std::make_unique<peer::AlchemyAnswers>(*peer, &world);
        alchemy->with([](peer::PeerAlchemyWorld& w) {
            w.now = T0;
            w.drugs = {{5, 0, T0 + 600}, {6, 0, T0 + 1200}};
        });
        items = std::make_unique<peer::ItemAnswers>(*peer);
        announcePushConnection();
    }
    void TearDown() override {
        ClientHarness::TearDown();
        items.reset();
        alchemy.reset();
        city.reset();
    }
    bool inCity() {
        return bootToCity({}, [] {
            BuildingMapControl* map = BuildingMapControl::current();
            BaseBuildingObject* room = map ? map->buildingAt(ROOM) : nullptr;
            return room && room->buildSprite();
        });
    }
    static std::string text(engine::ui::UILabel* l) { return l ? l->text() : "<none>"; }
    // A normal road logs no warning and no error.
    static void expectQuietLog() {
        const std::string log = logText();
        EXPECT_EQ(log.find("[ERROR]"), std::string::npos) << log;
        EXPECT_EQ(log.find("[WARNING]"), std::string::npos) << log;
    }

    std::unique_ptr<peer::CityAnswers> city;
    std::unique_ptr<peer::AlchemyAnswers> alchemy;
    std::unique_ptr<peer::ItemAnswers> items;
};

TEST_F(AlchemyShippedEndToEndTest, TheRoomsDrugLinesShowTheirPotionsAndUnlockLevel) {
    ASSERT_TRUE(inCity()) << trace();
    AlchemyManager& mgr = Global::use<AlchemyManager>();
    ASSERT_TRUE(runUntil([&] { return mgr.getAlchemyLeftTime(6) > 0; })) << trace();

    // A tap on the room's picture reaches the map as a collider's click does.
    BuildingMapControl* map = BuildingMapControl::current();
    map->onClickBuildingCollider(map->buildingAt(ROOM)->buildSprite()->gameObject());
    ASSERT_TRUE(runUntil([&] { return bool(mgr.m_alchemywnd); })) << trace();
    tap(mgr.m_alchemywnd->gameObject()->findChild("alchemyBtn"));
    ASSERT_TRUE(runUntil([&] {
        return mgr.m_alchemydrugwnd && mgr.m_alchemydrugwnd->m_grid && mgr.m_alchemydrugwnd->m_grid->GetCellByIndex(1);
    })) << trace();

    // Each drug's potion as the room's packaged first level names it: [effect, potion, count].
    const std::string level1 = std::to_string(ROOM_TYPE * 10000 + 1);
    for (size_t line = 0; line < 2; ++line) {
        SCOPED_TRACE("drug line " + std::to_string(line));
        auto* cell =
            dynamic_cast<AlchemyDrugCell*>(mgr.m_alchemydrugwnd->m_grid->GetCellByIndex(static_cast<int>(line)));
        ASSERT_TRUE(cell && cell->m_vo);
        const int32_t potion = static_cast<int32_t>(shippedInt("building_effect_proto", level1, "effect", {line, 1}));
        EXPECT_EQ(cell->m_vo->p_effectid,
                  static_cast<int32_t>(shippedInt("building_effect_proto", level1, "effect", {line, 0})));
        EXPECT_EQ(cell->m_vo->p_itemid, potion);
        EXPECT_EQ(cell->m_vo->p_unlockLevel, 1);
        EXPECT_FALSE(cell->m_vo->p_isLock);
        // The potion is an item of the package, shown by its icon and name.
        const engine::JsonValue shippedItems = testing::shippedRows("item_proto");
        const engine::JsonValue* row = shippedItems.get(std::to_string(potion));
        ASSERT_TRUE(row) << "item_proto ships no potion " << potion;
        ASSERT_TRUE(cell->m_itemSp);
        EXPECT_EQ(cell->m_itemSp->spriteName(), row->get("icon")->asString());
        EXPECT_NE(text(cell->m_drugNameLb.get()).find(row->get("name")->asString()), std::string::npos)
            << text(cell->m_drugNameLb.get());
    }
    expectQuietLog();
}

TEST_F(AlchemyShippedEndToEndTest, TheBoostWindowListsThePackagedBoostAndItsUseAsksTheServer) {
    ASSERT_TRUE(inCity()) << trace();
    // The player holds one of the item the packaged boost names.
    const int32_t boostItem = static_cast<int32_t>(shippedInt("item_attradd_proto", "1", "protoid"));
    ASSERT_TRUE(ItemUtil::getIsAttrAddItem(boostItem)) << boostItem << " is not a boost item";
    items->addItem(boostItem, 1, 201);
    ASSERT_TRUE(runUntil([this] { return peer->hasTcpClient(); })) << "no push connection";
    ASSERT_TRUE(peer->push(*items->initMessage()));
    ASSERT_TRUE(runUntil([&] { return Global::use<ItemManager>().getItemNumByProto(boostItem) == 1; })) << trace();

    // The line-up window's boost button opens the boost window.
    pw->open(WndNameDefine::EMBATTLE_WND_NAME, {});
    ASSERT_TRUE(runUntil([&] { return pw->getWndByname(WndNameDefine::EMBATTLE_WND_NAME) != nullptr; })) << trace();
    tap(pw->getWndByname(WndNameDefine::EMBATTLE_WND_NAME)
            ->gameObject()
            ->findChildExact("content/emRole/attradd/attrBtn"));
    AttrAddManager& boosts = Global::use<AttrAddManager>();
    ASSERT_TRUE(runUntil([&] {
        return boosts.m_showwnd && boosts.m_showwnd->m_grid && boosts.m_showwnd->m_grid->GetCellById(int64_t{1});
    })) << trace();
    EXPECT_EQ(boosts.m_showwnd->shownEffects(), std::vector<int32_t>{1});
    auto* cell = dynamic_cast<AttrAddShowCell*>(boosts.m_showwnd->m_grid->GetCellById(int64_t{1}));
    ASSERT_TRUE(cell && cell->isReady() && cell->m_itemcell);
    ASSERT_TRUE(cell->m_itemcell->item());
    EXPECT_EQ(cell->m_itemcell->item()->int32Or(ItemAttrKey::ITEM_ATTR_PROTO), boostItem);

    // Not running: a tap opens the item's tip window, whose button uses the held item.
    watchOpens(WndNameDefine::PROPO_TIP_WND_NAME);
    tap(cell->m_itemcell->m_iconGo.get());
    ASSERT_TRUE(runUntil([&] { return pw->getWndByname(WndNameDefine::PROPO_TIP_WND_NAME) != nullptr; })) << trace();
    ASSERT_EQ(opensOf(WndNameDefine::PROPO_TIP_WND_NAME).size(), 1u);
    EXPECT_EQ(argAt<int32_t>(opensOf(WndNameDefine::PROPO_TIP_WND_NAME)[0], 0, 0), boostItem);
    tap(pw->getWndByname(WndNameDefine::PROPO_TIP_WND_NAME)->gameObject()->findChild("sureBtn"));
    // The boost's answer to the use closes the tip window (another item's use leaves it open).
    ASSERT_TRUE(runUntil([&] { return !pw->isOpen(WndNameDefine::PROPO_TIP_WND_NAME); })) << trace();
    items->with([&](peer::PeerItemWorld& w) {
        EXPECT_EQ(std::count(w.answered.begin(), w.answered.end(), USE_ITEM), 1);
        EXPECT_TRUE(w.items.empty()) << "the held boost was used";
    });
    expectQuietLog();
}

} // namespace alchemy_shipped_end_to_end_test
} // namespace kt
