// The shortfall and top-up windows: their offers, how they follow the bag, their modes and tabs.
#include "features/city/queues/tests/CityQueueTestSupport.h"

#include "defs/ItemAttrKey.h"

#include "engine/ui/UISprite.h"
#include "features/city/alchemy/AlchemyManager.h"
#include "features/city/resources/ResUnenougthWnds.h"
#include "protocol/bag_equipment.h"
#include "protocol/building.h"
#include "protocol/item_use_training.h"

#include <gtest/gtest.h>

namespace kt {
namespace {

using testing::bagRec;

// Renders each offer as its kind and id, such as "use 601" or "buy 4", so one vector comparison
// checks kind, id and order together. A "use" id is the held item's, while a "buy" id is the shop
// good's.
std::vector<std::string> resOffersOf(const std::vector<ResUnenougthCellDataPtr>& offers) {
    std::vector<std::string> out;
    for (const auto& o : offers) {
        out.push_back((o->p_ishaveitem ? "use " : "buy ") + std::to_string(o->p_goodsId));
    }
    return out;
}

class ResWindowsTest : public testing::CityQueueTest {
protected:
    // Reads the same text from the grid's cells, so the tests check what the window lists and not
    // just what the offer builder returns. A cell without data gives "?", which fails the
    // comparison instead of dereferencing null.
    std::vector<std::string> rows(QVGridList* grid) {
        std::vector<std::string> out;
        for (auto* c : cellsOf<ResUnenougthCell>(grid)) {
            out.push_back(c->m_data ? (c->m_data->p_ishaveitem ? "use " : "buy ") + std::to_string(c->m_data->p_goodsId)
                                    : "?");
        }
        return out;
    }
};

TEST_F(ResWindowsTest, HeldItemsSmallestFirstThenShopGoodsOfTheItemsNotHeldInShopOrder) {
    // With an empty bag both goods are offered. Holding 601 below replaces good 3 and holding 602
    // replaces good 4, so an item is never offered both ways.
    EXPECT_EQ(resOffersOf(buildResOffers(17)), (std::vector<std::string>{"buy 3", "buy 4"}));
    addToBag({bagRec(100, 601, 2, 1)});
    EXPECT_EQ(resOffersOf(buildResOffers(17)), (std::vector<std::string>{"use 601", "buy 4"}));
    addToBag({bagRec(101, 602, 1, 2)});
    // 602 comes first although it was added later and has the higher id, so neither arrival nor id
    // sets the order.
    EXPECT_EQ(resOffersOf(buildResOffers(17)), (std::vector<std::string>{"use 602", "use 601"}));
    // The bag still holds both items here, so the empty result comes from the resource type.
    EXPECT_TRUE(buildResOffers(16).empty());
}

TEST_F(ResWindowsTest, TheShortfallWindowFollowsTheBagInPlace) {
    addToBag({bagRec(100, 601, 2, 1), bagRec(101, 602, 1, 2)});
    // Two arguments: the shortfall mode.
    auto* w = open<ResUnenougthWnd>(ResUnenougthWnd::WND, {int32_t{17}, int64_t{5000}});
    ASSERT_TRUE(w);
    EXPECT_EQ(w->m_openType, ResUnenougthWnd::OPEN_SHORTFALL);
    engine::GameObject* node = at(w, "Node");
    EXPECT_TRUE(shown(node, "resform"));
    EXPECT_FALSE(shown(node, "alchemyNode"));
    EXPECT_EQ(textAt(node, "titleLb"), "Build");
    EXPECT_EQ(rows(w->m_grid.get()), (std::vector<std::string>{"use 602", "use 601"}));

    // A use of one of them refreshes that row only; the order stays.
    qz_net::update_item_s2c upd;
    // 100 is the bag record's id, not the item id 601. That item is in the second row, hence
    // cells[1] below.
    upd.itemid = 100;
    upd.attrs = {qz_net::kvobject(ItemAttrKey::ITEM_ATTR_COUNT, qz_net::KvValue(int32_t{1}))};
    receive(upd);
    auto cells = cellsOf<ResUnenougthCell>(w->m_grid.get());
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_EQ(textAt(cells[1]->gameObject(), "item/owncountLb"), "Owned: 1");
    EXPECT_EQ(rows(w->m_grid.get()), (std::vector<std::string>{"use 602", "use 601"}));

    // The last of an item gone: it is offered from the shop at the end.
    receive(qz_net::delete_item_s2c(101, 0));
    // Record 101 was item 602. Its row leaves the front, and good 4, which stands in for it, goes
    // after the remaining held item.
    EXPECT_EQ(rows(w->m_grid.get()), (std::vector<std::string>{"use 601", "buy 4"}));
    // Fetched again because the deletion changed the rows: index 1 is now the shop good, not item
    // 601.
    cells = cellsOf<ResUnenougthCell>(w->m_grid.get());
    engine::GameObject* good = cells.at(1)->gameObject();
    EXPECT_FALSE(shown(good, "haditem"));
    EXPECT_TRUE(shown(good, "unhaditem"));
    EXPECT_EQ(textAt(good, "unhaditem/buyBtn/costLb"), "5");
    click(good->findChild("unhaditem/buyBtn"));
    EXPECT_NE(logText().find("construct queue request 3283"), std::string::npos);

    release(node->findChild("closebtn"));
    // The window is checked only after these frames, as closing is not expected to be complete at
    // the release itself.
    frames(20);
    EXPECT_FALSE(queues().m_resunenougthwnd);
    EXPECT_EQ(callsLike("sound back.mp3").size(), 1u);
}

TEST_F(ResWindowsTest, TheAlchemyModeListsHeldSpeedUpItemsAndCountsTheDrugDown) {
    // Item 601 has a row under both effects. Only the 600 seconds of effect 41 give the "10 min"
    // expected below; the row of effect 42 would give 1 minute.
    tables.feed(R"({"building_alchemy_speedup_proto": {
        "1": {"effect": 41, "prop": 602, "seconds": 1800}, "2": {"effect": 41, "prop": 601, "seconds": 600},
        "3": {"effect": 42, "prop": 601, "seconds": 60}}})");
    Global::install<AlchemyManager>();
    // The third argument selects the alchemy mode, in which the first is a drug effect and not a
    // resource type.
    auto* w = open<ResUnenougthWnd>(ResUnenougthWnd::WND, {int32_t{41}, int64_t{0}, int32_t{1}});
    ASSERT_TRUE(w);
    engine::GameObject* node = at(w, "Node");
    EXPECT_FALSE(shown(node, "resform"));
    EXPECT_TRUE(shown(node, "alchemyNode"));
    EXPECT_EQ(textAt(node, "titleLb"), "Speed Up");
    EXPECT_TRUE(rows(w->m_grid.get()).empty()); // none held: no offers, no shop goods
    EXPECT_EQ(textAt(node, "alchemyNode/lefttimeLb"), "Ready in 00:00:00");
    frame();
    EXPECT_EQ(textAt(node, "alchemyNode/lefttimeLb"), "Ready in 00:00:00");

    // The drug's effect starts with 91 seconds to run, 90 by the time its count is next read.
    qz_net::building_alchemy_collect_init_s2c drugs;
    drugs.output_list = {qz_net::alchemy_output(41, 91)};
    receive(drugs);
    addToBag({bagRec(100, 601, 1, 1), bagRec(101, 602, 1, 2)});
    receive(qz_net::delete_item_s2c(999, 0)); // any bag deletion rebuilds the list
    // 601 cuts 600 seconds and 602 cuts 1800, so the shorter speed-up leads, the reverse of the
    // table's row order.
    EXPECT_EQ(rows(w->m_grid.get()), (std::vector<std::string>{"use 601", "use 602"}));
    EXPECT_EQ(textAt(cellsOf<ResUnenougthCell>(w->m_grid.get()).at(0)->gameObject(), "desLb"),
              "[EEC47E]Brew [85BB5A]10 min[-] min faster[-]");
    // 91 seconds less this one leaves 90, shown as 00:01:30 once the frame has refreshed the
    // label.
    advanceClock(1);
    frame();
    EXPECT_EQ(textAt(node, "alchemyNode/lefttimeLb"), "Ready in 00:01:30");
}

TEST_F(ResWindowsTest, TheTopUpWindowHasATabPerCityResource) {
    addToBag({bagRec(100, 601, 1, 1)});
    auto* w = open<ResUseAddWnd>(ResUseAddWnd::WND, {int32_t{7}});
    ASSERT_TRUE(w);
    engine::GameObject* tabs = at(w, "Node/tagform");
    // Returns a tab's background sprite name, which tells the selected tab (ending "_dq") from the
    // others ("_ct").
    auto spriteOf = [&](int i) {
        auto* sp = tabs->findChild("tagbtn_" + std::to_string(i))->GetComponent<engine::ui::UISprite>();
        return sp ? sp->spriteName() : std::string("?");
    };
    ASSERT_EQ(w->m_restagcells.size(), 5u);
    for (int i = 1; i <= 5; ++i) {
        EXPECT_EQ(spriteOf(i), "jiugongge_shangyeqian_ct") << i; // a type outside the five selects none
    }
    EXPECT_TRUE(rows(w->m_grid.get()).empty());
    click(tabs->findChild("tagbtn_1")); // grain
    EXPECT_EQ(w->m_currentrestype, 17);
    EXPECT_EQ(spriteOf(1), "jiugongge_shangyeqian_dq");
    EXPECT_EQ(spriteOf(2), "jiugongge_shangyeqian_ct");
    // Only 601 is held, so good 4 fills in for 602 and good 3 is left out.
    EXPECT_EQ(rows(w->m_grid.get()), (std::vector<std::string>{"use 601", "buy 4"}));
    EXPECT_EQ(textAt(tabs, "tagbtn_1/resLb"), "0");
}

} // namespace
} // namespace kt
