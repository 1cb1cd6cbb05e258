// Timed attribute boosts: the mirror of the server's list, the countdown on the device clock, the
// effect ↔ item mapping, the boost window's list and the answer to using a boost item.
#include "features/city/tests/CityTestSupport.h"

#include "defs/WndNameDefine.h"
#include "engine/ui/UISprite.h"
#include "features/city/alchemy/AttrAddManager.h"
#include "features/items/BaseItem.h"
#include "protocol/city_area.h"
#include "ui/grid/QVGridList.h"

#include <gtest/gtest.h>

namespace kt {
namespace {

// Effects 71 and 73 are granted by item 9201, 72 by 9202; the window lists by order.
constexpr const char* ATTR_ADD_TABLES = R"({
  "item_attradd_proto": {"71": {"protoid": 9201, "order": 3}, "72": {"protoid": 9202, "order": 1},
                         "73": {"protoid": 9201, "order": 2}},
  "item_proto": {"9201": {"name": "BOOST_A", "type": 0, "detailtype": 221},
                 "9202": {"name": "BOOST_B", "type": 0, "detailtype": 221},
                 "9300": {"name": "PLAIN", "type": 0, "detailtype": 1}}
})";

qz_net::attr_add_data boost(int32_t effect, int32_t left) {
    qz_net::attr_add_data d;
    d.attr_effect_id = effect;
    d.left_sec = left;
    return d;
}

class AttrAddTest : public testing::CityTest {
protected:
    void SetUp() override {
        CityTest::SetUp();
        Global::install<AttrAddManager>();
        tables.feed(ATTR_ADD_TABLES);
    }
    AttrAddManager& boosts() { return *Global::get<AttrAddManager>(); }
    static bool grey(const AttrAddShowCell* c) {
        return c->m_itemcell->m_iconSp && c->m_itemcell->m_iconSp->color() == engine::Color(0, 0, 0, 1);
    }
};

TEST_F(AttrAddTest, TheListMirrorsTheServerAndCountsDownUntilDeleted) {
    qz_net::attr_add_init_s2c init;
    init.list = {boost(71, 30), boost(71, 120)};
    receive(init);
    ASSERT_EQ(boosts().getAttrAddNum(), 1);
    EXPECT_EQ(boosts().getAttrAddData(71)->getLeftTime(), 120);
    advanceClock(60);
    EXPECT_EQ(boosts().getAttrAddData(71)->getLeftTime(), 60);
    advanceClock(120);
    EXPECT_EQ(boosts().getAttrAddData(71)->getLeftTime(), 0);
    EXPECT_TRUE(boosts().getIsHaveAttrAdd(71));

    // Unknown effects are ignored by a delete and an update; an add of a listed one restarts it.
    qz_net::attr_add_delete_s2c del;
    del.attr_effect_id = 72;
    receive(del);
    qz_net::attr_add_update_s2c upd;
    upd.data = boost(72, 50);
    receive(upd);
    qz_net::attr_add_add_s2c add;
    add.data = boost(71, 300);
    receive(add);
    EXPECT_EQ(boosts().getAttrAddNum(), 1);
    EXPECT_EQ(boosts().getAttrAddData(71)->getLeftTime(), 300);
    add.data = boost(72, 10);
    receive(add);
    EXPECT_EQ(boosts().getAllAttrAddItemId(), (std::vector<int32_t>{9201, 9202}));
    del.attr_effect_id = 71;
    receive(del);
    EXPECT_FALSE(boosts().getIsHaveAttrAdd(71));
    EXPECT_EQ(boosts().getAttrAddNum(), 1);
}

TEST_F(AttrAddTest, EffectsAndItemsMapBothWays) {
    EXPECT_EQ(AttrAddManager::getItemIdByAttrId(72), 9202);
    EXPECT_EQ(AttrAddManager::getItemIdByAttrId(99), 0);
    // The first row in file order wins for an item two rows name.
    EXPECT_EQ(AttrAddManager::getAttrIdByItemId(9201), 71);
    EXPECT_EQ(AttrAddManager::getAttrIdByItemId(9300), 0);
}

TEST_F(AttrAddTest, TheWindowListsEveryBoostByOrderAndGreysTheInactiveOnes) {
    qz_net::attr_add_init_s2c init;
    init.list = {boost(72, 100)};
    receive(init);
    auto* wnd = dynamic_cast<AttrAddShowWnd*>(openWnd(WndNameDefine::ATTR_ADD_SHOW_WND_NAME));
    ASSERT_TRUE(wnd);
    EXPECT_EQ(wnd->shownEffects(), (std::vector<int32_t>{72, 73, 71}));
    auto* active = dynamic_cast<AttrAddShowCell*>(wnd->m_grid->GetCellById(int64_t{72}));
    auto* inactive = dynamic_cast<AttrAddShowCell*>(wnd->m_grid->GetCellById(int64_t{73}));
    ASSERT_TRUE(active && inactive);
    ASSERT_TRUE(active->isReady() && inactive->isReady());
    EXPECT_FALSE(grey(active));
    EXPECT_TRUE(grey(inactive));

    // An inactive boost's click opens its item's tip window; an active one's does nothing.
    registerWnd(std::string(WndNameDefine::PROPO_TIP_WND_NAME));
    const std::string tip(WndNameDefine::PROPO_TIP_WND_NAME);
    ASSERT_TRUE(tap(active->m_itemcell->m_iconGo.get()));
    ASSERT_TRUE(tap(inactive->m_itemcell->m_iconGo.get()));
    for (int i = 0; i < 5 && openArgs[tip].empty(); ++i) {
        frame();
    }
    ASSERT_EQ(openArgs[tip].size(), 1u);
    EXPECT_EQ(argAt<int32_t>(openArgs[tip][0], 0, 0), 9201);

    // The boost of 9201 starts, then its use is confirmed: the first shown cell of that item
    // turns, the tip window goes and the success floats.
    qz_net::attr_add_add_s2c add;
    add.data = boost(73, 600);
    receive(add);
    boosts().onItemUseSuccess(9201);
    EXPECT_FALSE(grey(inactive));
    EXPECT_FALSE(pw->isOpen(tip));
    EXPECT_EQ(Global::use<FlyWordManager>().m_tipsList.back(), "Boost applied.");

    // Any other item changes nothing here.
    Global::use<FlyWordManager>().m_tipsList.clear();
    boosts().onItemUseSuccess(9300);
    EXPECT_TRUE(Global::use<FlyWordManager>().m_tipsList.empty());
}

} // namespace
} // namespace kt
