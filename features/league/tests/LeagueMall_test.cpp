// The league shops: the sold-out rules of each shop's goods, the groups and their order, the
// goods cells of a group on the shipped layouts, the single-goods update, a second list reply,
// the countdown line and the purchase success.
#include "features/league/tests/LeagueTestSupport.h"

#include "engine/Console.h"
#include "engine/ui/UILabel.h"
#include "features/league/LeagueMallManager.h"
#include "protocol/player_state.h"
#include "ui/fly/FlyWordManager.h"
#include "ui/grid/QVGridList.h"
#include "ui/utils/UIUtils.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace kt {
namespace league_mall_test {

qz_net::rw rwOf(int32_t id, int32_t count) {
    qz_net::rw r;
    r.protoid = id;
    r.count = count;
    return r;
}

// The goods and the price are fixed, so a test varies only what the shop's rules read. The medals
// double as the key of the group the goods fall into.
qz_net::l_person_mall personal(int32_t id, int32_t medals, int32_t bought, int32_t limit) {
    qz_net::l_person_mall g;
    g.id = id;
    g.goods = {rwOf(20001, 1)};
    g.cost_res = {rwOf(4, 10)};
    g.role_medal_limit = medals;
    g.bought = bought;
    g.count_limit = limit;
    return g;
}

// A camp or mainland goods record, which count their goods alike.
template <class Vo> Vo countedGoods(int32_t limit, int32_t left, uint8_t tag) {
    // Vo has to name its record type as Record and be constructible from one. A tag of 1 marks the
    // goods as bought; the cases below show that 2 does not.
    typename Vo::Record r;
    r.count_limit = limit;
    r.left_count = left;
    r.buy_tag = tag;
    return Vo(r);
}

class LeagueMallTest : public testing::LeagueLayoutTest {
protected:
    // The base class sets up first, then the manager, the layouts and the tables, all before a
    // test sends a list reply. The camp orders make the positions run 2, 3, 1 and the mainland
    // orders 2, 1, so neither agrees with the plain numbers.
    void SetUp() override {
        LeagueLayoutTest::SetUp();
        Global::install<LeagueMallManager>();
        useLayouts("LeagueMall", {"LeagueMallPersonalShopWnd", "LeagueMallForceShopWnd"});
        useLayouts("Item", {"itemCell"});
        tables.feed(R"({
          "force_pos_proto": {"1": {"name_key": "FORCE_POS_1", "order": 3}, "2": {"name_key": "FORCE_POS_2", "order": 1},
                              "3": {"name_key": "FORCE_POS_3", "order": 2}},
          "mainland_pos_proto": {"1": {"namekey": "MAINLAND_POS_1", "order": 2}, "2": {"namekey": "MAINLAND_POS_13", "order": 1}}
        })");
    }
    void TearDown() override {
        // The shop windows' close handlers run within the test, as the harness's do.
        pw->hideAll();
        // A closing that ends on a later frame gets up to twenty here, ahead of the base class's
        // teardown.
        for (int i = 0; i < 20; ++i) {
            frame();
        }
        LeagueLayoutTest::TearDown();
    }
    // Valid only after SetUp has installed the manager, since the pointer is dereferenced
    // unchecked.
    LeagueMallManager& mall() { return *Global::get<LeagueMallManager>(); }
    // There is no direct call to open the window: the list reply opens it. Returns null when it
    // has not appeared within ten frames, so callers assert on the result before using it.
    LeagueMallPersonalShopWnd* openPersonal(std::vector<qz_net::l_person_mall> goods, int32_t endLeft = -1) {
        qz_net::league_mall_person_s2c list;
        list.list = std::move(goods);
        list.end_left_sec = endLeft;
        receive(list);
        for (int i = 0; i < 10 && !mall().m_personalshopwnd; ++i) {
            frame();
        }
        // One more frame after the window appears, so that it is laid out when a test reads its
        // cells.
        frame();
        return mall().m_personalshopwnd.get();
    }
    static std::string text(engine::GameObject* root, std::string_view path) {
        auto* go = root ? root->findChild(path) : nullptr;
        auto* lb = go ? go->GetComponent<engine::ui::UILabel>() : nullptr;
        return lb ? lb->text() : "<none>";
    }
    // Looks in the queue of tips for the exact text, not at what is drawn.
    static bool tipShown(const std::string& text) {
        const auto& queued = Global::use<FlyWordManager>().m_tipsList;
        return std::find(queued.begin(), queued.end(), text) != queued.end();
    }
};

TEST_F(LeagueMallTest, EachShopHasItsOwnSoldOutRule) {
    struct Case {
        const char* what;
        bool soldOut;
        bool bought;
    };
    // For the normal shop a limit of 0 means no limit, so 50 bought with limit 0 is not sold out
    // while 3 of 3 is.
    auto normal = [](int32_t limit, int32_t bought) {
        qz_net::l_normal_mall r;
        r.day_limit = limit;
        r.today_bought = bought;
        return LeagueNormalMallVo(r);
    };
    // Naming the template with its type gives a plain function to call: force(5, 2, 1) is limit 5,
    // 2 left, tag 1.
    auto force = countedGoods<LeagueForceMallVo>;
    auto mainland = countedGoods<LeagueMainLandMallVo>;
    // The personal shop reads a limit of 0 the other way from the normal one: nothing may be
    // bought, so the goods are sold out at once. With 2 bought of 3, one is left.
    const LeaguePersonalMallVo personalZero(personal(1, 0, 0, 0));
    const LeaguePersonalMallVo personalLeft(personal(1, 0, 2, 3));
    // The camp shop goes by what is left, even with a limit of 0, whereas the mainland shop never
    // sells out at limit 0. The third column is a plain false for the shops whose goods are not
    // asked whether they were bought.
    const Case cases[] = {
        {"normal without a limit", normal(0, 50).getIsSellOut(), false},
        {"normal at its limit", normal(3, 3).getIsSellOut(), false},
        {"personal with a limit of 0", personalZero.getIsSellOut(), false},
        {"personal with one left", personalLeft.getIsSellOut(), false},
        {"force with none left, limit 0", force(0, 0, 0).getIsSellOut(), force(0, 0, 0).getIsBought()},
        {"force bought and left", force(5, 2, 1).getIsSellOut(), force(5, 2, 1).getIsBought()},
        {"force tag 2", force(5, 2, 2).getIsSellOut(), force(5, 2, 2).getIsBought()},
        {"mainland with a limit of 0", mainland(0, 0, 0).getIsSellOut(), false},
        {"mainland with none left", mainland(2, 0, 0).getIsSellOut(), false},
    };
    // Matched to the cases by index, sold out first and bought second; a case added or moved above
    // needs the same change here.
    const bool expected[][2] = {{false, false}, {true, false},  {true, false},  {false, false}, {true, false},
                                {false, true},  {false, false}, {false, false}, {true, false}};
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(cases[i].soldOut, expected[i][0]) << cases[i].what;
        EXPECT_EQ(cases[i].bought, expected[i][1]) << cases[i].what;
    }
    // With a limit of 2 and none bought, 2 are left.
    EXPECT_TRUE(normal(0, 0).getIsLimit() == false && normal(2, 0).getLeftCount() == 2);
}

TEST_F(LeagueMallTest, GroupsComeInTheirShopsOrder) {
    using K = ShopDefine::SHOP_TYPE;
    struct Case {
        K kind;
        std::vector<int32_t> keys;
        std::vector<int32_t> order;
    };
    // Each shop sorts its keys by its own rule: the daily-limit group first, the personal shop by
    // rising medals, the camp and mainland shops by the order column of their tables. Camp
    // positions 1, 2, 3 have orders 3, 1, 2 and so come out as 2, 3, 1.
    const Case cases[] = {
        {K::LEAGUEMALL_NORMALSHOP, {2, 1}, {1, 2}},
        {K::LEAGUEMALL_NORMALSHOP, {2}, {2}},
        {K::LEAGUEMALL_PERSONALSHOP, {300, 100, 200}, {100, 200, 300}},
        {K::LEAGUEMALL_FORCESHOP, {1, 2, 3}, {2, 3, 1}},
        {K::LEAGUEMALL_FORCESHOP, {9, 1}, {1, 9}}, // a position without a row last
        {K::LEAGUEMALL_MAINLANDSHOP, {0, 1, 2}, {2, 1, 0}},
        {K::LEAGUEMALL_MAINLANDSHOP, {0, 7}, {7, 0}}, // everybody's group after a position without a row
    };
    for (const Case& c : cases) {
        EXPECT_EQ(orderMallGroups(c.keys, static_cast<int32_t>(c.kind)), c.order);
    }
    // The normal shop splits by the daily limit, in reply order inside a group.
    std::vector<std::shared_ptr<LeagueNormalMallVo>> goods;
    // Goods 2 and 4 have a daily limit and go to the first group with 2 leading; goods 1 and 3
    // have none and make up the second.
    for (auto [id, limit] : {std::pair{1, 0}, {2, 3}, {3, 0}, {4, 1}}) {
        qz_net::l_normal_mall r;
        r.id = id;
        r.day_limit = limit;
        goods.push_back(std::make_shared<LeagueNormalMallVo>(r));
    }
    const auto groups = makeMallGroups(goods, static_cast<int32_t>(K::LEAGUEMALL_NORMALSHOP));
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0]->key, LeagueMallShopKind::LIMIT);
    EXPECT_EQ(groups[0]->p_goods[0]->p_id, 2);
    EXPECT_EQ(groups[1]->p_goods.size(), 2u);
    // A group is 56 high plus 240 for each started row of five: 5 goods give 296, 6 give 56 + 2 *
    // 240 = 536, and 11 need three rows, 776. An empty group keeps the 56.
    for (auto [count, height] : {std::pair{size_t{0}, 56}, {1, 296}, {5, 296}, {6, 536}, {11, 776}}) {
        EXPECT_EQ(mallGroupHeight(count), height) << count;
    }
}

TEST_F(LeagueMallTest, AGroupLaysOutItsGoodsByIdFiveToARow) {
    std::vector<qz_net::l_person_mall> goods;
    // Sent out of order, so the ascending ids further down come from the window's own sorting.
    for (int32_t id : {16, 11, 15, 12, 14, 13}) {
        goods.push_back(personal(id, 100, 0, 2));
    }
    // Last in the reply but with fewer medals, so its group has to move to the front.
    goods.push_back(personal(21, 50, 0, 0));
    LeagueMallPersonalShopWnd* w = openPersonal(goods);
    ASSERT_TRUE(w && w->grid());
    // Groups are looked up by key, here the number of medals, and not by their place in the grid.
    auto* small = w->groupCell(50);
    auto* big = w->groupCell(100);
    ASSERT_TRUE(small && big);
    EXPECT_EQ(w->grid()->GetCellByIndex(0), small) << "fewer medals first";
    EXPECT_EQ(text(big->gameObject(), "titleLb"), "Requires 100 medals");
    EXPECT_EQ(big->GetContentHeight(), 536);
    ASSERT_EQ(big->cells().size(), 6u);
    std::vector<int64_t> ids;
    for (const auto& c : big->cells()) {
        ids.push_back(std::get<int64_t>(c->GetDataId()));
    }
    EXPECT_EQ(ids, (std::vector<int64_t>{11, 12, 13, 14, 15, 16}));
    // The sixth goods opens the second row: back to x 0 and one row height of 240 down, where y
    // grows negative. The fifth ends the first row at 672, four steps of 168.
    const auto sixth = big->cells()[5]->transform()->localPosition();
    EXPECT_FLOAT_EQ(sixth.x, 0.0f);
    EXPECT_FLOAT_EQ(sixth.y, -240.0f);
    EXPECT_FLOAT_EQ(big->cells()[4]->transform()->localPosition().x, 672.0f);
    // A personal goods shows its limit line always; one with a limit of 0 is marked sold out.
    engine::GameObject* zero = small->cells()[0]->gameObject();
    EXPECT_TRUE(zero->findChild("bigbgsp/selloutnode")->activeSelf());
    EXPECT_EQ(text(zero, "bigbgsp/limitnode/limitLb"), "Left: 0/0");
    EXPECT_TRUE(w->gameObject()->findChild("contentnode/toppanel/rowform")->activeSelf()) << "two groups";
}

TEST_F(LeagueMallTest, AnUpdateRedrawsItsGoodsAndASecondListChangesNothing) {
    LeagueMallPersonalShopWnd* w = openPersonal({personal(11, 100, 0, 1), personal(12, 100, 0, 3)});
    ASSERT_TRUE(w);
    // Goods 11 has the lowest id and so the first cell. The node is kept across the update, which
    // shows that the cell is redrawn in place and not replaced.
    engine::GameObject* cell = w->groupCell(100)->cells()[0]->gameObject();
    EXPECT_FALSE(cell->findChild("bigbgsp/selloutnode")->activeSelf());

    qz_net::league_mall_person_update_data_s2c up;
    // Now 1 bought of 1, which turns the sold-out mark on and the line to 0 left of 1.
    up.data = personal(11, 100, 1, 1);
    receive(up);
    EXPECT_TRUE(cell->findChild("bigbgsp/selloutnode")->activeSelf());
    EXPECT_EQ(text(cell, "bigbgsp/limitnode/limitLb"), "Left: 0/1");
    up.data = personal(99, 100, 1, 1); // a goods the window does not hold
    receive(up);

    qz_net::league_mall_person_s2c again;
    // A list that arrives while the window is open neither reopens nor refills it: the same window
    // still holds two goods, and the bought count of 1 from the update survives. The unknown goods
    // 99 was not added either.
    again.list = {personal(30, 5, 0, 1)};
    receive(again);
    frame();
    EXPECT_EQ(mall().m_personalshopwnd.get(), w);
    ASSERT_EQ(w->goods().size(), 2u);
    EXPECT_EQ(w->goods()[0]->p_bought, 1);

    // A tap on sold-out goods only tips; the success tip is the same for every shop.
    click(cell->findChild("bigbgsp"));
    EXPECT_TRUE(tipShown("You have already bought this."));
    receive(qz_net::league_mall_force_buy_success_s2c{});
    EXPECT_TRUE(tipShown("Purchase successful"));
}

TEST_F(LeagueMallTest, TheCampShopCountdownOrItsCondition) {
    qz_net::l_force_mall g;
    g.id = 1;
    g.goods = {rwOf(20001, 1)};
    // Position 2 is the group's key and gives the name in its title.
    g.force_pos = 2;
    g.count_limit = 1;
    g.left_count = 1;
    // Only -1 means that there is no countdown and shows the condition instead; 0 still counts as
    // a countdown, one with no time left. 3725 seconds are 1 hour, 2 minutes and 5 seconds.
    for (int32_t endLeft : {-1, 0, 3725}) {
        qz_net::league_mall_force_s2c list;
        list.list = {g};
        list.end_left_sec = endLeft;
        receive(list);
        for (int i = 0; i < 10 && !mall().m_forceshopwnd; ++i) {
            frame();
        }
        LeagueMallForceShopWnd* w = mall().m_forceshopwnd.get();
        ASSERT_TRUE(w);
        engine::GameObject* top = w->gameObject()->findChild("Top");
        EXPECT_EQ(top->findChild("conditionLb")->activeSelf(), endLeft == -1) << endLeft;
        EXPECT_EQ(top->findChild("timenode")->activeSelf(), endLeft != -1) << endLeft;
        if (endLeft != -1) {
            // Only the word after the time is compared, so the check does not depend on how the
            // time itself is written.
            EXPECT_NE(text(top, "timenode/lefttimeLb").find(" left"), std::string::npos);
        }
        EXPECT_EQ(text(w->groupCell(2)->gameObject(), "titleLb"), "For Army Adviser and above");
        // The window must be gone before the next round, because the next list reply has to open a
        // new one; the assertion stops the test if it is still there.
        release(w->gameObject()->findChild("btnClose"));
        frame();
        ASSERT_FALSE(mall().m_forceshopwnd);
    }
}

TEST_F(LeagueMallTest, ThePersonalShopsMedalLineStandsAfterItsLabelAndFollowsTheMedals) {
    // Set before the window opens, so the first amount drawn is 1234; the update at the end then
    // has to reach a window that is already open.
    Global::use<MainCharManager>().getMainCharData()->init(AttrKeyDefine::ATTR_SELF_MEDAL, int64_t{1234});
    LeagueMallPersonalShopWnd* w = openPersonal({personal(11, 100, 0, 1)});
    ASSERT_TRUE(w);
    engine::GameObject* res = w->gameObject()->findChild("Top/resnode");
    auto* caption = res->findChild("resdesLb")->GetComponent<engine::ui::UILabel>();
    engine::GameObject* icon = res->findChild("ressp");
    engine::GameObject* amount = res->findChild("resLb");
    const float iconY = icon->transform()->localPosition().y;
    // With a width of 0 the positions below would say nothing about the text, so the test stops
    // here in that case.
    ASSERT_GT(caption->printedWidth(), 0);
    // The medals stand past where the caption's text ends as drawn, whatever its box.
    const float iconX = UIUtils::drawnRightIn(caption, res->transform()) + 36.0f;
    // The icon stands 36 past the end of the text and the amount 66 past the icon, 102 from the
    // text in all.
    EXPECT_FLOAT_EQ(icon->transform()->localPosition().x, iconX);
    EXPECT_FLOAT_EQ(amount->transform()->localPosition().x, iconX + 66.0f);
    EXPECT_FLOAT_EQ(icon->transform()->localPosition().y, iconY);
    EXPECT_EQ(text(res, "resLb"), "1234");
    qz_net::object_update_s2c more;
    // The new value comes as a 32-bit number where the first was 64-bit; the line has to follow
    // either.
    more.attrs = {qz_net::kvobject(AttrKeyDefine::ATTR_SELF_MEDAL, qz_net::KvValue(int32_t{1300}))};
    receive(more);
    EXPECT_EQ(text(res, "resLb"), "1300");
}

} // namespace league_mall_test
} // namespace kt
