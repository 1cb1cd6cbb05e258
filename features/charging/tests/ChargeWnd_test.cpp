// The charge window on the layout it ships: which packs each list holds by the store switches and
// in what order, the preselected pack's tab and place, the cells' first-charge tag and a held
// card refused without a purchase, and the gem-shop page's tags whose goods open the buy dialog.
#include "engine/ui/PlayerTap.h"
#include "engine/ui/Tweens.h"
#include "engine/ui/UILabel.h"
#include "features/charging/NewChargeCell.h"
#include "features/charging/NewChargeWnd.h"
#include "features/charging/SlgShopPanel.h"
#include "features/charging/tests/ChargeTestSupport.h"
#include "features/items/testing/ItemEntry.h"
#include "features/shops/BlackBuyWnd.h"
#include "protocol/charge_card.h"
#include "ui/grid/QVGridList.h"
#include "ui/utils/WidgetAccess.h"

#include <gtest/gtest.h>

namespace kt {
namespace {

using testing::ChargeTest;
using K = ChargeCellKey;

// Opens the charge window the way a player's request does, by asking the manager and then
// receiving the server's pack list, and checks what its tabs, cells and badge show. The list rules
// (chargeListKeys, preselectIndex, slgShopGoods) are also called directly, without a window. Taps
// go through the real widgets, and their effect is read from the recording store channel, the tips
// or the dialog that opens. Expected orders and prices come from CHARGE_TABLES unless a test feeds
// its own rows.
constexpr const char* GEM_TABLES = R"({
  "item_proto": {"200": {"name": "Ruby", "type": 4, "quality": 3}},
  "slg_mall_proto": {"61": {"protoId": 200, "count": 1, "price_type": 4, "price_count": 10, "res_type": 200, "order": 3},
                     "62": {"protoId": 200, "count": 1, "price_type": 4, "price_count": 10, "res_type": 200, "order": 1},
                     "63": {"protoId": 200, "count": 1, "price_type": 4, "price_count": 10, "res_type": 200, "order": 2},
                     "64": {"protoId": 100, "count": 1, "price_type": 4, "price_count": 10, "res_type": 15, "order": 1},
                     "65": {"protoId": 100, "count": 1, "price_type": 4, "price_count": 10, "res_type": 19, "order": 1},
                     "66": {"protoId": 100, "count": 1, "price_type": 4, "price_count": 10, "res_type": 13, "order": 1},
                     "67": {"protoId": 100, "count": 1, "price_type": 4, "price_count": 10, "res_type": 100, "order": 1}}
})";

class ChargeWndTest : public ChargeTest {
protected:
    void TearDown() override {
        ChargeTest::TearDown();
        // Last, for a test that took the items' tips in: the item cells close their tips as they go.
        testing::resetItemEntry();
    }
    // Plays both halves of an opening: the request, which leaves the wanted pack, tab and extra
    // value with the manager, then the server's list. The request has to come first, since the
    // answer carries nothing but the pack ids. An argument left at -1 asks for nothing special.
    NewChargeWnd* openWith(std::vector<int32_t> ids, int32_t chargeId = -1, int32_t tab = -1, int32_t extra = -1) {
        charge().onOpenChargeWnd(chargeId, tab, extra);
        qz_net::charge_recharge_wnd_s2c m;
        m.chargeids = std::move(ids);
        receive(m);
        // Waits at most 20 frames for the window, so one that never opens yields null for the
        // caller's ASSERT and not an endless loop.
        for (int i = 0; i < 20 && !charge().m_chargewnd; ++i) {
            frame();
        }
        // A few more frames let the lists fill their cells before a test looks at them.
        frames(3);
        return charge().m_chargewnd.get();
    }
    // Looks through one list, the chest's or the charge's, and skips cells that hold no data. It
    // compares the charge id alone, not the key's first part, so it suits lists where an id stands
    // once. Null means that no filled cell shows the pack.
    static NewChargeCell* cellOf(NewChargeWnd* w, bool chest, int32_t id) {
        for (NewChargeCell* c : w->cellsOf(chest)) {
            if (c->is_havedata && c->key.chargeid == id) {
                return c;
            }
        }
        return nullptr;
    }
};

// The first part of a key tells the pack's source: 0 for the ordinary recharge rows, 1 for MyCard,
// 2 for BluePay. By their order values 1, 2 and 5, packs 2, 1 and 3 make up the plain charge list,
// and pack 5 of type 5 goes to the chest. MyCard drops pack 1 of type 0 and puts 102 (price 90)
// before 101 (price 150). The chest stays the same under each switch.
TEST_F(ChargeWndTest, TheListsHoldThePacksOfTheStoreSwitchesInTableOrder) {
    struct Case {
        const char* what;
        bool myCard, bluePay, chest;
        std::vector<K> keys;
    };
    const std::vector<int32_t> server{1, 2, 3, 5};
    const Case cases[] = {
        {"plain charge", false, false, false, {{0, 2}, {0, 1}, {0, 3}}},
        {"plain chest", false, false, true, {{0, 5}}},
        // MyCard: gold packs give way to the MyCard packs, cheapest first, between orders 3 and 4.
        {"MyCard charge", true, false, false, {{0, 2}, {1, 102}, {1, 101}, {0, 3}}},
        {"MyCard chest", true, false, true, {{0, 5}}},
        {"BluePay charge", false, true, false, {{2, 1}, {2, 2}}},
        {"BluePay chest", false, true, true, {{0, 5}}},
    };
    for (const Case& c : cases) {
        StoreSwitches s;
        s.myCard = c.myCard;
        s.bluePay = c.bluePay;
        EXPECT_EQ(chargeListKeys(server, c.chest, s), c.keys) << c.what;
    }
    // The result is a place counted from 1, with 0 for a pack that is not in the list. Pack 2
    // stands first and gives 1; pack 1 passes over the MyCard key in second place and gives 3.
    const std::vector<K> keys{{0, 2}, {1, 1}, {0, 1}};
    EXPECT_EQ(preselectIndex(keys, 2), 1);
    EXPECT_EQ(preselectIndex(keys, 1), 3); // never the MyCard pack of the same id
    EXPECT_EQ(preselectIndex(keys, 9), 0);
    EXPECT_EQ(preselectIndex(keys, -1), 0);
}

TEST_F(ChargeWndTest, APreselectedGroupPurchaseOpensTheChestTab) {
    // No tab is passed, so the chest tab follows from pack 5 alone.
    NewChargeWnd* w = openWith({1, 2, 3, 5}, 5);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->m_currentTab, NewChargeWnd::CHEST_TAB_INDEX);
    EXPECT_EQ(w->m_chestKeys, (std::vector<K>{{0, 5}}));
    pw->hideAll();
    // openWith stops waiting as soon as the manager has a window, so the first one gets time to go
    // before the second is asked for.
    frames(20);
    w = openWith({1, 2, 3, 5}, 3);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->m_currentTab, NewChargeWnd::CHARGE_TAB_INDEX);
    EXPECT_EQ(preselectIndex(w->m_chargeKeys, 3), 3);
}

// A group-purchase pack turns over at a tap on its face; on its back each reward shows its item's
// tip while a finger holds it, and the back button turns the pack face up again.
TEST_F(ChargeWndTest, AGroupPurchasesBackShowsItsRewardsTipsAndTurnsBack) {
    // Without the item entry a held reward has no tip to show; TearDown takes it out again.
    testing::installItemEntry();
    // Both rewards of pack 5 are item 100, in counts of 1 and 2, so one row names both tips.
    tables.feed(R"({"item_proto": {"100": {"name": "Scroll", "type": 2}}})");
    NewChargeWnd* w = openWith({1, 2, 3, 5}, 5);
    ASSERT_TRUE(w);
    NewChargeCell* c = cellOf(w, true, 5);
    ASSERT_TRUE(c);
    engine::GameObject* front = c->gameObject()->findChild("front");
    engine::GameObject* back = c->gameObject()->findChild("back");
    ASSERT_TRUE(tap(front->findChild("bgSp")));
    // Enough frames for the turn to finish, since the faces are compared by which one is active.
    frames(60);
    ASSERT_TRUE(back->activeSelf());
    EXPECT_FALSE(front->activeSelf());
    size_t held = 0;
    for (size_t i = 0; i < back->findChild("itemPos")->childCount(); ++i) {
        engine::GameObject* item = back->findChild("itemPos")->child(i);
        // Reward places the pack does not use are inactive and show no tip.
        if (!item->activeSelf()) {
            continue;
        }
        engine::GameObject* icon = item->findChild("item/iconsp");
        ASSERT_TRUE(fingerDown(icon));
        EXPECT_EQ(testing::openItemTipName(), "Scroll") << engine::ui::PlayerTap::pathOf(icon);
        fingerUp();
        EXPECT_EQ(testing::openItemTipName(), std::nullopt);
        ++held;
    }
    // Guards the loop above, which would pass without checking anything if no reward place were
    // active.
    EXPECT_EQ(held, 2u) << "the pack's two rewards";
    ASSERT_TRUE(tap(back->findChild("backBtn")));
    frames(60);
    EXPECT_TRUE(front->activeSelf());
    EXPECT_FALSE(back->activeSelf());
}

TEST_F(ChargeWndTest, APreselectedPackOnALaterLineOpensInView) {
    // Three packs a line and one line in view: packs 2, 1, 3 on the first line, 6 and 7 on the second.
    tables.feed(R"({"recharge_proto": {
        "1": {"type": 0, "price": 6, "itemdes": "Gold 60", "order": 2, "goolgleplay_id": "gem_6"},
        "2": {"type": 1, "price": 30, "itemdes": "Month card", "order": 1, "goolgleplay_id": "card_m"},
        "3": {"type": 2, "price": 98, "itemdes": "Super card", "order": 5, "goolgleplay_id": "card_s"},
        "6": {"type": 0, "price": 12, "itemdes": "Gold 120", "order": 6, "goolgleplay_id": "gem_12"},
        "7": {"type": 0, "price": 18, "itemdes": "Gold 180", "order": 7, "goolgleplay_id": "gem_18"}}})");
    struct Case {
        int32_t chargeId;
        int page;
    };
    // In table order the packs stand at places 1 to 5 as 2, 1, 3, 6, 7. With three a line, pack 3
    // at place 3 is the last of page 1 and pack 6 at place 4 the first of page 2, so both sides of
    // the line break are covered.
    for (const Case& c : {Case{2, 1}, Case{3, 1}, Case{6, 2}, Case{7, 2}}) {
        SCOPED_TRACE(c.chargeId);
        NewChargeWnd* w = openWith({1, 2, 3, 6, 7}, c.chargeId);
        ASSERT_TRUE(w && w->m_chargegrid);
        ASSERT_EQ(w->m_currentTab, NewChargeWnd::CHARGE_TAB_INDEX);
        EXPECT_EQ(w->m_chargegrid->CrtPage(), c.page);
        NewChargeCell* cell = cellOf(w, false, c.chargeId);
        ASSERT_TRUE(cell);
        // The chosen pack's cell stands inside the view (its centre between the view's top and bottom).
        const float centre = cell->gameObject()->transform()->localPosition().y + w->m_chargegrid->getContainerPos().y;
        EXPECT_LT(centre, 0.0f);
        EXPECT_GT(centre, -w->m_chargegrid->m_height);
        pw->hideAll();
        frames(20);
    }
}

TEST_F(ChargeWndTest, TheSaleBadgeBobsAboveItsOwnPlaceHoweverOftenTheActivityIsReported) {
    NewChargeWnd* w = openWith({1, 2, 3, 5});
    ASSERT_TRUE(w);
    engine::GameObject* badge = w->gameObject()->findChild("tabForm/btn1/goldTip");
    ASSERT_TRUE(badge);
    EXPECT_FALSE(badge->activeSelf());
    // Taken while the badge is still hidden and at rest; later readings would include part of the
    // bob.
    const engine::Vector3 base = badge->transform()->localPosition();
    qz_net::charge_gift_update_s2c on;
    on.act_tag = 1;
    on.left_sec = 3600;
    qz_net::charge_gift_update_s2c off;
    off.act_tag = 0;
    // Covers a first report, a repeat while the badge is moving, the end of the activity and a new
    // start.
    for (const auto* m : {&on, &on, &off, &on}) {
        receive(*m);
        frames(7); // part-way up the bob
        ASSERT_EQ(badge->activeSelf(), m == &on);
        if (m == &on) {
            auto* bob = badge->GetComponent<engine::ui::TweenPosition>();
            ASSERT_TRUE(bob);
            // Both ends are measured from the resting place. If a repeated report took the badge's
            // current height as its start, the badge would climb a little each time.
            EXPECT_EQ(bob->from, base);
            EXPECT_EQ(bob->to, engine::Vector3(base.x, base.y + 10, base.z));
            EXPECT_GE(badge->transform()->localPosition().y, base.y);
            EXPECT_LE(badge->transform()->localPosition().y, base.y + 10);
            EXPECT_EQ(widget::labelAt(badge, "discountLb")->text(), "Sale");
        }
    }
}

TEST_F(ChargeWndTest, AnOpenWindowRefillsFromTheManagerThatHoldsThePacksNow) {
    NewChargeWnd* w = openWith({1, 2, 3, 5});
    ASSERT_TRUE(w);
    ASSERT_EQ(w->m_currentTab, NewChargeWnd::CHARGE_TAB_INDEX);
    EXPECT_EQ(w->m_chargeKeys, (std::vector<K>{{0, 2}, {0, 1}, {0, 3}}));

    // A new manager (a new game start) replaces the one whose packs the window showed.
    auto fresh = Global::install(std::make_shared<ChargeManager>());
    fresh->data().initChargeIds({1, 2});
    w->updateWnd();
    frame();
    EXPECT_EQ(w->m_chargeKeys, (std::vector<K>{{0, 2}, {0, 1}}));
}

TEST_F(ChargeWndTest, CellsShowTheFirstChargeTagAndRefuseAHeldCard) {
    auto store = useChannel(PlatformChannelType::Android_GooglePlay);
    NewChargeWnd* w = openWith({1, 2, 3, 5});
    ASSERT_TRUE(w);
    NewChargeCell* gold = cellOf(w, false, 1);
    NewChargeCell* month = cellOf(w, false, 2);
    ASSERT_TRUE(gold);
    ASSERT_TRUE(month);
    auto shown = [](NewChargeCell* c, std::string_view path) {
        engine::GameObject* go = c->gameObject()->findChildExact(path);
        return go && go->activeSelf();
    };
    // Pack 1's row has a limit of 1 and gets the first-charge tag with its double label; the month
    // card has no limit in its row and shows its card mark instead.
    EXPECT_TRUE(shown(gold, "front/tag"));
    EXPECT_TRUE(shown(gold, "front/get/doubleLb"));
    EXPECT_FALSE(shown(month, "front/tag"));
    EXPECT_TRUE(shown(month, "front/card"));

    qz_net::card_update_s2c cards;
    cards.mcard_state = 2;
    cards.mcard_left_days = 12;
    receive(cards);
    // Reading the tips also empties them, so the next check sees just the refusal.
    tips();
    ASSERT_TRUE(tap(month->gameObject()->findChildExact("front/bgSp")));
    EXPECT_EQ(tips(), std::vector<std::string>{"You already have an active Monthly Card."});
    // The refusal has to come before the store is reached. The purchase of pack 1 below shows that
    // the same channel does record one when a pack may be bought.
    EXPECT_TRUE(store->purchases.empty());
    ASSERT_TRUE(tap(gold->gameObject()->findChildExact("front/bgSp/buyBtn")));
    ASSERT_EQ(store->purchases.size(), 1u);
    EXPECT_EQ(store->purchases[0].goodsid, "gem_6");
    store->answer(true);
    EXPECT_EQ(tips(), std::vector<std::string>{"Top-up complete"});
}

TEST_F(ChargeWndTest, CellsShowTheChannelStorePriceAndTheDefaultWhereTheStoreGaveNone) {
    auto price = [](NewChargeCell* c) {
        auto* l = c ? widget::labelAt(c->gameObject(), "front/bgSp/buyBtn/priceLb") : nullptr;
        return l ? l->text() : std::string("<no label>");
    };
    useChannel(PlatformChannelType::Android_GooglePlay);
    // The store's list is keyed by product id: pack 1 is gem_6 and finds its price, while pack 2
    // is card_m, has none and falls back to its us_price of 4.99.
    charge().googlePlayGoodsList["gem_6"] = "€1,09";
    NewChargeWnd* w = openWith({1, 2});
    ASSERT_TRUE(w);
    EXPECT_EQ(price(cellOf(w, false, 1)), "€1,09");
    EXPECT_EQ(price(cellOf(w, false, 2)), "$4.99");

    // Off a store channel the store's price is not asked for.
    useChannel(PlatformChannelType::Test);
    // The cells keep the text they were filled with, so the window has to be refilled after the
    // channel changes.
    w->updateWnd();
    frames(3);
    EXPECT_EQ(price(cellOf(w, false, 1)), "$0.99");
}

TEST_F(ChargeWndTest, TheGemShopOpensOnGemStonesAndItsGoodsOpenTheBuyDialog) {
    tables.feed(GEM_TABLES);
    // Goods 61, 62 and 63 share a res_type and have orders 3, 1 and 2, which gives 62, 63, 61.
    // Goods 66 and 67 appear on none of the three pages.
    EXPECT_EQ(slgShopGoods(0), (std::vector<int32_t>{62, 63, 61}));
    EXPECT_EQ(slgShopGoods(1), (std::vector<int32_t>{64}));
    EXPECT_EQ(slgShopGoods(2), (std::vector<int32_t>{65}));

    NewChargeWnd* w = openWith({1}, -1, NewChargeWnd::SLGSHOP_TAB_INDEX, 2);
    ASSERT_TRUE(w);
    ASSERT_TRUE(w->m_slgshopPanel);
    SlgShopPanel* panel = w->m_slgshopPanel.get();
    EXPECT_EQ(panel->m_currentTab, 0);
    // The extra value is used up by the opening and back at -1, so it cannot affect a later one.
    EXPECT_EQ(w->m_additionparams, -1);
    frames(3);
    std::vector<int32_t> shown;
    for (SlgShopCell* c : panel->cells()) {
        if (c->is_havedata) {
            shown.push_back(c->m_goodsId);
        }
    }
    EXPECT_EQ(shown, (std::vector<int32_t>{62, 63, 61}));
    ASSERT_FALSE(panel->cells().empty());
    // The front cell shows goods 62, the lowest order, and the dialog must carry that same id.
    ASSERT_TRUE(tap(panel->cells().front()->gameObject()->findChildExact("bg")));
    frames(20);
    auto* dialog = dynamic_cast<BlackBuyWnd*>(pw->getWndByname(BlackBuyWnd::NAME));
    // The cast gives null both when no window of that name exists and when it is of another type,
    // so this check must precede the field reads.
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->m_shoptype, 5);
    EXPECT_EQ(dialog->m_goodsId, 62);
}

} // namespace
} // namespace kt
