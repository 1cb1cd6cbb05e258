// The card use window: what each kind of card covers and costs, what its buttons send, and that a
// point count below 1 never reaches a request.
#include "features/items/carduse/ItemCarduseWnd.h"
#include "features/items/tests/ItemPopupTestSupport.h"

#include "defs/ColorDefine.h"
#include "defs/ResourceTypeDefine.h"
#include "features/player/MultiUseWnd.h"
#include "protocol/bag_equipment.h"
#include "protocol/records.h"
#include "ui/utils/UIUtils.h"

#include <gtest/gtest.h>

namespace kt {
namespace {

using K = ItemAttrKey;
using Node = CardUsePrices::CardNode;

// The amounts are picked to expose rounding and range handling: 1001 and 3 do not divide evenly,
// and the three-entry price list is shorter than the number of purchases reported by the fixture.
constexpr const char* ITEM_CARDUSE_WND_TABLES = R"({
  "res_type_proto": {"4": {"des": "Gold", "smallicon": "gold_s"}, "7": {"des": "Stone"}},
  "item_proto": {
    "2011": {"name": "Magic card", "type": 0, "detailtype": 11},
    "2026": {"name": "Rebate card", "type": 0, "detailtype": 26},
    "2041": {"name": "Book card", "type": 0, "detailtype": 41},
    "2053": {"name": "Half draw", "type": 0, "detailtype": 53},
    "2071": {"name": "Half college", "type": 0, "detailtype": 71},
    "2072": {"name": "Half sundry", "type": 0, "detailtype": 72},
    "2081": {"name": "Point card", "type": 0, "detailtype": 81},
    "2083": {"name": "Super card", "type": 0, "detailtype": 83},
    "2091": {"name": "Advance card", "type": 0, "detailtype": 91},
    "2211": {"name": "Treasure card", "type": 0, "detailtype": 211},
    "2231": {"name": "Fate card", "type": 0, "detailtype": 231},
    "8001": {"name": "Relic", "type": 8, "quality": 3}
  },
  "skill_school_proto": {"301": {"resource_type": 4, "resource_count": 1001}},
  "library_proto": {"401": {"costtype": 4, "costnum": 80}},
  "bar_draw_proto": {"2": {"cost_type": 5}},
  "college_mall_goods_proto": {"501": {"pricetype": 5}},
  "sundry_mall_goods_proto": {"601": {"needres_type": 4, "needres_count": 90}},
  "points_common_proto": {"1": {"buypoint_cost_type": 5, "buypoint_cost": 20}},
  "dungeon_common_proto": {"1": {"value": 300}},
  "bm_res_mall_goods_proto": {"701": {"need_restype": 4, "need_rescount": [10, 20, 40]}},
  "treasure_common_proto": {"4": {"value": 50}},
  "treasure_enhance_cost_proto": {"3": {"blue": 3}},
  "servant_hero_proto": {"7001": {"name": "Aria", "quality": 4}}
})";

// Replaces the request hooks with recorders that write one line of text per request. The tests
// compare those lines in seen, so a request that should not have been sent shows up as an extra
// entry.
class CarduseTest : public testing::ItemPopupTest {
protected:
    void SetUp() override {
        ItemPopupTest::SetUp();
        tables.feed(ITEM_CARDUSE_WND_TABLES);
        auto& h = ItemPopupHooks::get();
        // An odd cost, so that the half-price card shows rounding down: 2501 gives 1250.
        h.getTenDrawCost = [](int32_t) { return int64_t{2501}; };
        h.getCollegeShopGoodPrice = [](int32_t) { return int64_t{50}; };
        // Five purchases against a list of three prices forces the lookup to stop at the last
        // entry, 40.
        h.getResBoughtTimes = [](int32_t) { return 5; };
        h.getCostStoneByHeroId = [](int64_t) { return int64_t{40}; };
        h.getCostHeroNum = [](int64_t) { return 2; };
        h.send_school_study_c2s = [this](int32_t id, int32_t slot) { note("study", id, slot); };
        h.send_recruit_draw_c2s = [this](int32_t type, int32_t times, int32_t slot) {
            note("draw x" + std::to_string(times), type, slot);
        };
        h.send_treasure_enhance_c2s = [this](int32_t at, int32_t slot) { note("treasure", at, slot); };
        // Writes out both point fields, so a count placed in the wrong one fails the comparison.
        // The size check returns from the lambda early and keeps p[0] from being read on an empty
        // list.
        h.send_point_dispatch_c2s = [this](int64_t hero, int32_t distype, const std::vector<qz_net::point_data>& p,
                                           int32_t slot) {
            ASSERT_EQ(p.size(), 1u);
            record(fmt::format("dispatch hero {} type {} key {} point {} super {} slot {}", hero, distype,
                               p[0].attr_effect_id, p[0].point, p[0].super_point, slot));
        };
        h.send_point_buy_c2s = [this](int64_t hero, int32_t types, int32_t n, int32_t slot) {
            record(fmt::format("buy hero {} type {} count {} slot {}", hero, types, n, slot));
        };
    }
    void note(const std::string& what, int64_t a, int32_t slot) {
        record(what + " " + std::to_string(a) + " slot " + std::to_string(slot));
    }
    // Uses the slot as the item id as well, which lets a test delete a card by the same number it
    // was given.
    ItemVoPtr card(int32_t proto, int32_t slot = 60) { return owned(slot, proto, 1, slot); }
};

// Calls pricesOf directly with no window open, so only the calculation is under test.
TEST_F(CarduseTest, ThePriceTableOfEachKind) {
    // The treasure lies in slot 10002, which is the target of the treasure case. Its next level is
    // 3, whose cost is 3 stones.
    addToBag({testing::itemRec(91, 8001, 1, 10002, 2)}); // a treasure at level 2
    struct Case {
        const char* name;
        CardKind kind;
        int32_t cardProto;
        std::any target;
        int32_t count;
        Node node;
        std::optional<int64_t> card, full;
        int32_t res;
    };
    using std::nullopt;
    // An empty amount means the price is not shown. Three college goods at 50 make 150 and halve
    // to 75; the rebate is 1001 * 7 / 10 = 700; the resource shop uses its last price, 40, and
    // halves it to 20.
    const Case cases[] = {
        {"magic card", CardKind::SKILL, 2011, int32_t{301}, 1, Node::OneCard, nullopt, 1001, 4},
        {"rebate card: 70 % rounded down", CardKind::SKILL, 2026, int32_t{301}, 1, Node::Hidden, 700, 1001, 4},
        {"book card", CardKind::LIBRARY, 2041, int32_t{401}, 1, Node::OneCard, nullopt, 80, 4},
        {"half ten-draw", CardKind::BAR, 2053, int32_t{2}, 1, Node::Hidden, 1250, 2501, 5},
        {"half college, 3 goods", CardKind::BLACKMARKET_COLLEGE, 2071, int32_t{501}, 3, Node::Hidden, 75, 150, 5},
        {"half sundry", CardKind::BLACKMARKET_MALL, 2072, int32_t{601}, 1, Node::Hidden, 45, 90, 4},
        {"attribute points", CardKind::POINT_ATTR, 2081, int64_t{900}, 1, Node::OwnedCards, nullopt, 20, 5},
        {"advance", CardKind::ADVANCE, 2091, int64_t{900}, 1, Node::OwnedCards, nullopt, 40, 7},
        {"treasure: half rounded up", CardKind::TREAUSRE, 2211, int32_t{10002}, 1, Node::Hidden, 2, 3, 7},
        {"fate change", CardKind::FATE_CHANGE, 2231, int32_t{60}, 1, Node::OwnedCards, nullopt, 300, 4},
        {"resource shop past its list", CardKind::BLACKMARKET_RES, 2072, int32_t{701}, 1, Node::Hidden, 20, 40, 4},
        {"super points", CardKind::POINT_SUPER_ATTR, 2083, int64_t{900}, 1, Node::OwnedCards, nullopt, nullopt, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Of the card only the detail type matters to pricesOf, so its id just has to be distinct
        // from the treasure's and its slot is irrelevant.
        auto cardItem = owned(100 + c.cardProto, c.cardProto, 1, 0);
        CardUsePrices p = ItemCarduseWnd::pricesOf(c.kind, cardItem.get(), c.target, c.count);
        EXPECT_EQ(p.node, c.node);
        EXPECT_EQ(p.card, c.card);
        EXPECT_EQ(p.full, c.full);
        EXPECT_EQ(p.resType, c.res);
    }
}

TEST_F(CarduseTest, TheWindowShowsThePricesAndSendsWithOrWithoutTheCard) {
    // 1000 lies between the two prices, 700 and 1001, so the two labels must take different
    // colours.
    Global::use<MainCharManager>().getMainCharData()->init(ResourceTypeDefine::getTabType(4), int32_t{1000});
    auto* w = open<ItemCarduseWnd>("CarduseWnd", {int32_t{1}, card(2026, 61), int32_t{301}});
    ASSERT_TRUE(w);
    EXPECT_EQ(textAt(w, "desLb"), "Use Rebate card to learn this skill without paying the cost.");
    EXPECT_EQ(textAt(w, "titleLb"), "Notice");
    // The rebate card shows a reduced price and therefore no card form.
    EXPECT_FALSE(shown(w, "cardform"));
    EXPECT_EQ(textAt(w, "cardprice/numLb"), "700");
    EXPECT_EQ(textAt(w, "fullprice/numLb"), "1001");
    // 1,000 held: the card price can be paid, the full price not.
    EXPECT_EQ(w->m_cardPriceLb->color(), ColorDefine::FinishConditionColor);
    EXPECT_EQ(w->m_fullPriceLb->color(), ColorDefine::UnFinishConditionColor);
    EXPECT_EQ(textAt(w, "noCardBtn/label"), "Use Gold");
    EXPECT_FALSE(shown(w, "herocostLb"));
    // Both buttons are pressed in the same window, which works only because sending does not close
    // it. The requests differ in the slot alone: 61 with the card, 0 without.
    click(at(w, "useCardBtn"));
    click(at(w, "noCardBtn"));
    EXPECT_EQ(seen, (std::vector<std::string>{"study 301 slot 61", "study 301 slot 0"}));
    EXPECT_TRUE(pw->isOpen("CarduseWnd")); // the feature closes it on success
    closeAll();

    // Kind 8: the duplicate heroes, a white full price when the stones suffice, no caption.
    ItemHooks::get().getHeroDataById = [](int64_t) {
        return std::optional<ItemHeroBrief>(ItemHeroBrief{"Aria", 7001});
    };
    // Exactly the 40 stones the hook asks for, so this also checks that an equal amount counts as
    // enough.
    Global::use<MainCharManager>().getMainCharData()->init(ResourceTypeDefine::getTabType(7), int32_t{40});
    w = open<ItemCarduseWnd>("CarduseWnd", {int32_t{8}, card(2091, 62), int64_t{900}});
    ASSERT_TRUE(w);
    EXPECT_TRUE(shown(w, "herocostLb"));
    // The 2 comes from the getCostHeroNum hook and the name from the hero brief set above.
    EXPECT_EQ(textAt(w, "herocostLb"), "Requires 2 x Aria");
    EXPECT_EQ(w->m_fullPriceLb->color(), engine::Color::white());
    EXPECT_FLOAT_EQ(at(w, "fullprice")->transform()->localPosition().y, -92.0f);
    // The caption goes but the button stays, so the action remains possible without the card.
    EXPECT_FALSE(shown(w, "noCardBtn/label"));
    EXPECT_TRUE(shown(w, "noCardBtn"));
    EXPECT_EQ(textAt(w, "cardform/numLb"), "1");
    closeAll();

    // Kinds 12 and 13: the card alone, centred.
    w = open<ItemCarduseWnd>("CarduseWnd", {int32_t{12}, card(2083, 63), int64_t{900}, int32_t{1}, int32_t{2001}});
    ASSERT_TRUE(w);
    EXPECT_FALSE(shown(w, "fullprice"));
    EXPECT_FALSE(shown(w, "noCardBtn"));
    EXPECT_FLOAT_EQ(at(w, "useCardBtn")->transform()->localPosition().x, 0.0f);
    EXPECT_FLOAT_EQ(at(w, "cardform")->transform()->localPosition().x, 138.0f);
}

TEST_F(CarduseTest, APointCountBelowOneNeverReachesARequest) {
    struct Case {
        CardKind kind;
        int32_t n;
        const char* sent; // nullptr: nothing
    };
    // Covers both sides of the limit of 1 and both point fields. In the recorded text type 1 is an
    // attribute and type 2 potential, and only the super kind fills the super field.
    const Case cases[] = {
        {CardKind::POINT_ATTR, 0, nullptr},
        {CardKind::POINT_ATTR, -3, nullptr},
        {CardKind::POINT_ATTR, 2, "dispatch hero 900 type 1 key 2001 point 2 super 0 slot 64"},
        {CardKind::POINT_POTENTIAL, 1, "dispatch hero 900 type 2 key 2001 point 1 super 0 slot 64"},
        {CardKind::POINT_SUPER_ATTR, 3, "dispatch hero 900 type 1 key 2001 point 0 super 3 slot 64"},
        {CardKind::POINT_SUPER_POTENTIAL, 0, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        seen.clear();
        // Called without any window, the way the chooser's callback reaches it once this window is
        // hidden.
        ItemCarduseWnd::sendPointCard(c.kind, 900, 2001, 64, c.n);
        EXPECT_EQ(seen, c.sent ? std::vector<std::string>{c.sent} : std::vector<std::string>{});
    }
    seen.clear();
    // The purchase path has a guard of its own, so it is checked separately from the card path.
    ItemCarduseWnd::buyPoints(900, 1, 0);
    EXPECT_TRUE(seen.empty());

    // Through the quantity chooser: a limit of 0 makes the maximum 0, and the use sends nothing.
    ItemPopupHooks::get().getHeroCanBuyPointBySpecialType = [](int64_t, int32_t, int32_t) {
        return std::pair<int32_t, int32_t>{0, 1};
    };
    auto* w = open<ItemCarduseWnd>("CarduseWnd", {int32_t{6}, card(2081, 64), int64_t{900}, int32_t{1}, int32_t{2001}});
    ASSERT_TRUE(w);
    click(at(w, "useCardBtn"));
    // The chooser may take some frames to appear. The loop gives up after ten, so a failure ends
    // at the assertion below and does not hang the test.
    for (int i = 0; i < 10 && !pw->getWndByname("MultiUseWnd"); ++i) {
        frame();
    }
    auto* chooser = dynamic_cast<MultiUseWnd*>(pw->getWndByname("MultiUseWnd"));
    ASSERT_TRUE(chooser);
    // Lets further frames pass before checking that the hidden card window has really closed.
    frames(20);
    EXPECT_FALSE(pw->isOpen("CarduseWnd"));
    chooser->onAddMax();
    chooser->onClickUseBtn();
    EXPECT_TRUE(seen.empty());
}

TEST_F(CarduseTest, ThePointChooserTellsWhichLimitStoppedIt) {
    struct Case {
        CardKind kind;
        std::pair<int32_t, int32_t> limit;
        bool lord;
        const char* text;
    };
    // Flag 1 is the normal cap and flag 2 the super cap. The third case pairs a super kind with
    // flag 1, which does not match, so the lord text appears; the last has no cap and no lord and
    // gets the general text.
    const Case cases[] = {
        {CardKind::POINT_ATTR, {0, 1}, false, "An attribute holds at most 500 normal points."},
        {CardKind::POINT_SUPER_ATTR, {0, 2}, false, "An attribute holds at most 1000 points in all."},
        {CardKind::POINT_SUPER_ATTR, {0, 1}, true, "Your lord cannot take more attribute points."},
        {CardKind::POINT_POTENTIAL, {4, 0}, false, "This hero cannot take more potential."},
    };
    // One stack of three cards, which is the owned count expected of every case.
    owned(70, 2081, 3, 70);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ItemPopupHooks::get().getHeroCanBuyPointBySpecialType = [&c](int64_t, int32_t, int32_t) { return c.limit; };
        ItemPopupHooks::get().isHeroLord = [&c](int64_t) { return c.lord; };
        auto vo = ItemCarduseWnd::pointChooserVo(c.kind, 900, 2001, 2081);
        EXPECT_EQ(vo->p_useLimtStr, c.text);
        EXPECT_EQ(vo->p_useLimitNum, c.limit.first);
        EXPECT_EQ(vo->p_haveNum, 3);
    }
}

TEST_F(CarduseTest, APointPurchaseRefreshesTheWindowOrClosesItWhenNoCardIsLeft) {
    auto cardItem = card(2081, 65);
    auto* w = open<ItemCarduseWnd>("CarduseWnd", {int32_t{6}, cardItem, int64_t{900}, int32_t{1}, int32_t{2001}});
    ASSERT_TRUE(w);
    EXPECT_EQ(textAt(w, "cardform/captionLb"), "Cards owned:");
    EXPECT_EQ(textAt(w, "cardform/numLb"), "1");
    // A second stack in another slot: the count has to add both, 1 + 2 = 3, though the window was
    // opened with the first card.
    owned(66, 2081, 2, 66);
    mgr().onPointBuySuccess();
    EXPECT_EQ(textAt(w, "cardform/numLb"), "3");
    qz_net::delete_item_s2c gone;
    // Removes both stacks by id, which equals the slot here. Only with the count at 0 does the
    // next success message close the window instead of redrawing it.
    for (int64_t id : {65, 66}) {
        gone.itemid = id;
        receive(gone);
    }
    mgr().onPointBuySuccess();
    frames(20);
    EXPECT_FALSE(pw->isOpen("CarduseWnd"));

    // Without the card the normal points are bought in the purchase window.
    Args bought;
    // Registers an opener for the purchase window that only keeps its arguments and creates no
    // window, so the callback can be taken out and called by hand.
    pw->registFunc(
        "FieldBuyLeftCountWnd",
        [&](const std::vector<engine::GameObject*>&, const Args& a) -> BaseWnd* {
            bought = a;
            return nullptr;
        },
        [](const Args&) {});
    w = open<ItemCarduseWnd>("CarduseWnd", {int32_t{6}, card(2081, 67), int64_t{900}, int32_t{1}, int32_t{2001}});
    ASSERT_TRUE(w);
    click(at(w, "noCardBtn"));
    frames(20);
    ASSERT_EQ(bought.size(), 5u);
    // Index 1 is the purchase category and index 2 the kind of points to buy; the callback follows
    // at index 3.
    EXPECT_EQ(argAt<int32_t>(bought, 1), 2);
    EXPECT_EQ(argAt<int32_t>(bought, 2), 10);
    auto buy = argAt<std::function<void(int32_t)>>(bought, 3);
    ASSERT_TRUE(buy);
    seen.clear();
    // The count of 0 is refused before any request, so the single recorded line must come from the
    // call with 4.
    buy(0);
    buy(4);
    EXPECT_EQ(seen, std::vector<std::string>{"buy hero 900 type 1 count 4 slot 0"});
}

} // namespace
} // namespace kt
