// The donation window, its record, the guild store and the function window on their shipped
// layouts: the tiers drawn by the day's donation as it changes, the experience bar of the top
// level, the store's goods by their purchases so far (sold out, not listed by the store, a price
// list shorter than its rewards), goods past the view that a drag brings into reach, prices that
// follow the player's contribution, and the function window's ways on.
#include "features/guild/tests/GuildTestSupport.h"
#include "ui/tests/ShownParts.h"

#include "core/testing/RestartCleanUp.h"
#include "defs/AttrKeyDefine.h"
#include "engine/Console.h"
#include "engine/ui/PlayerTap.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "features/guild/GuildConstructionRecordWnd.h"
#include "features/guild/GuildConstructionWnd.h"
#include "features/guild/GuildFuncWnd.h"
#include "features/guild/GuildShopWnd.h"
#include "features/player/testing/WindowParts.h"
#include "ui/grid/QVGridList.h"

#include <gtest/gtest.h>

namespace kt {
namespace guild_store_windows_test {

// Tier ids stand out of order (3, 1, 2), so an ascending row of cells can only come from sorting.
// Goods 11 pairs three rewards with three prices; goods 12 has three rewards but one price, so its
// second purchase has a reward and no price. Level 2 asks 0 experience, which makes it the top
// level.
constexpr const char* STORE_TABLES = R"({
  "guild_donate_proto": {
    "3": {"name": "High", "icon": "d3", "cost_type": 4, "cost_num": 100, "contribution": 90, "addexp": 120, "addphy": 30},
    "1": {"name": "Low", "icon": "d1", "cost_type": 3, "cost_num": 1000, "contribution": 10, "addexp": 20, "addphy": 5},
    "2": {"name": "Middle", "icon": "d2", "cost_type": 3, "cost_num": 5000, "contribution": 30, "addexp": 40, "addphy": 10}
  },
  "guild_level_proto": {"1": {"maxnum": 20, "exp": 200}, "2": {"maxnum": 25, "exp": 0}},
  "guild_store_proto": {
    "11": {"name": "Coins", "icon": "box1", "reward_type": 3, "reward_counts": [100, 200, 300],
           "needres_type": 10, "needres_counts": [10, 20, 30]},
    "12": {"name": "Short", "icon": "box2", "reward_type": 3, "reward_counts": [5, 6, 7],
           "needres_type": 10, "needres_counts": [1]}
  },
  "refresh_time_proto": {"11": {"time": 24}},
  "res_type_proto": {"3": {"des": "Money"}, "10": {"des": "Contribution"}}
})";

class GuildStoreWindowsTest : public testing::GuildTest, protected testing::WindowParts {
protected:
    // The base set-up goes first, because it installs the guild manager and feeds the shared
    // tables that these rows follow. Console capture starts before a window can open, so the
    // tear-down sees what the binding logs. Joining leaves the player an ordinary member (position
    // 6) of guild 70 at level 1, whose experience limit is 200.
    void SetUp() override {
        GuildTest::SetUp();
        tables.feed(STORE_TABLES);
        engine::Console::setCapture(true);
        assets->useContentLayouts(
            "Guild", {"GuildConstructionWnd", "GuildConstructionRecordWnd", "GuildShopWnd", "GuildFuncWnd"});
        joinGuild(70, 6);
    }
    // A layout path that a window binds but its prefab lacks fails the test here, even if no
    // assertion touched that part. The scan runs before the base tear-down.
    void TearDown() override {
        for (const auto& e : engine::Console::captured()) {
            EXPECT_EQ(e.text.find("no child"), std::string::npos) << "a bound part is missing: " << e.text;
        }
        GuildTest::TearDown();
    }
    // Searches the whole log so far, so a hit does not tell which step wrote it. With no server, a
    // request that goes out shows up here by its message name.
    static bool logged(const std::string& part) { return logText().find(part) != std::string::npos; }
    // Delivers the day's donation as the server would: the tag is the id of the tier given, 0 for
    // none.
    void donated(int32_t tag) {
        qz_net::guild_donate_update_s2c up;
        up.donate_tag = tag;
        receive(up);
    }
    // Takes pairs of goods id and purchase count. The message stands for the whole list: goods
    // left out of it count as not bought, whatever an earlier list said.
    void bought(std::vector<std::pair<int32_t, int32_t>> list) {
        qz_net::guild_store_init_s2c init;
        for (auto [id, n] : list) {
            qz_net::gstore s;
            s.id = id;
            s.bought_times = n;
            init.bought_list.push_back(s);
        }
        receive(init);
    }
    // Writes the attribute straight into the player's data, with no message and no call to a
    // window, so a redraw after it can only come from a listener on the attribute.
    void holdContribution(int64_t amount) {
        Global::use<MainCharManager>().getMainCharData()->update(AttrKeyDefine::ATTR_SELF_CONTRIBUTE,
                                                                 World::AttrValue(amount));
    }
    // Gives null when the window did not open or is of another type, so each caller asserts the
    // result first. The frame lets the window finish its first layout before parts are read.
    template <class Wnd> Wnd* open(std::string_view name) {
        auto* w = dynamic_cast<Wnd*>(openWnd(name));
        frame();
        return w;
    }
    GuildConstructionWnd* openDonation() { return open<GuildConstructionWnd>("GuildConstructionWnd"); }
    GuildShopWnd* openStore() { return open<GuildShopWnd>("GuildShopWnd"); }
};

TEST_F(GuildStoreWindowsTest, TiersFollowTheDaysDonation) {
    donated(2);
    GuildConstructionWnd* w = openDonation();
    ASSERT_TRUE(w);
    ASSERT_EQ(w->cells().size(), 3u);
    // The tiers by ascending id, whatever the file's order.
    for (int32_t i = 0; i < 3; ++i) {
        EXPECT_EQ(w->cells()[i]->constructionId(), i + 1);
        // The steps are 203 wide from -43: the three cells stand at -43, 160 and 363.
        EXPECT_FLOAT_EQ(w->cells()[i]->gameObject()->transform()->localPosition().x, static_cast<float>(i * 203 - 43));
    }
    engine::GameObject* middle = w->cells()[1]->gameObject();
    EXPECT_EQ(text(middle, "nameLb"), "Middle");
    EXPECT_EQ(text(middle, "contributeLb"), "+30");
    EXPECT_EQ(text(middle, "costnode/costLb"), "5000");

    // One row of expectations per tag. The enabled flag is read only for a tier that is not done,
    // since a done tier hides its button; for tag 2 the middle flag is there just to fill the
    // array.
    struct State {
        int32_t tag;
        std::array<bool, 3> done;
        std::array<bool, 3> enabled;
    };
    // One donation uses up the day: with tag 2 the middle tier shows its marker, while tiers 1 and
    // 3 keep their buttons but disabled. The order matters, as the 0 between 2 and 3 tests the way
    // back from blocked to free in the same open window.
    const State states[] = {
        {2, {false, true, false}, {false, false, false}},
        // The day's tag falling back while the window is open frees every tier.
        {0, {false, false, false}, {true, true, true}},
        {3, {false, false, true}, {false, false, false}},
    };
    for (const State& s : states) {
        donated(s.tag);
        for (size_t i = 0; i < 3; ++i) {
            engine::GameObject* cell = w->cells()[i]->gameObject();
            EXPECT_EQ(shown(cell, "hadSp"), s.done[i]) << "tag " << s.tag << " tier " << i + 1;
            EXPECT_EQ(shown(cell, "constructionbtn"), !s.done[i]) << "tag " << s.tag << " tier " << i + 1;
            if (!s.done[i]) {
                auto* btn = cell->findChild("constructionbtn")->GetComponent<engine::ui::UIButton>();
                ASSERT_TRUE(btn);
                EXPECT_EQ(btn->isEnabled(), s.enabled[i]) << "tag " << s.tag << " tier " << i + 1;
                // The red channel alone tells the two label colours apart: 1.0 on an enabled
                // button, 128/255 (about 0.5) on a disabled one.
                const float shade =
                    cell->findChild("constructionbtn/btnLb")->GetComponent<engine::ui::UILabel>()->color().r;
                EXPECT_FLOAT_EQ(shade, s.enabled[i] ? 1.0f : 128.0f / 255.0f);
            }
        }
    }
    // The last state left tag 3, under which no button is enabled, so the day is freed before the
    // click.
    donated(0);
    click(w->cells()[0]->gameObject()->findChild("constructionbtn"));
    EXPECT_TRUE(logged("guild_donate_c2s"));
}

TEST_F(GuildStoreWindowsTest, ExperienceBarAndTheTopLevel) {
    // Set before the window opens, so the first draw must read it: 50 of level 1's 200 fills a
    // quarter of the bar.
    guild().data().p_guild_exp = 50;
    GuildConstructionWnd* w = openDonation();
    ASSERT_TRUE(w);
    auto* bar = w->gameObject()->findChild("left/expbar")->GetComponent<engine::ui::UIProgressBar>();
    EXPECT_EQ(text(w->gameObject(), "left/expLb"), "50/200");
    EXPECT_FLOAT_EQ(bar->value(), 0.25f);
    // The top level needs no more experience: a full bar, not a division by zero.
    guild().data().p_guild_level = 2;
    // The level was written straight into the data, so the window is told by hand to draw again.
    // The label still prints the plain numbers, 50/0, while the bar takes the full value instead
    // of 50 divided by 0.
    w->onConstructionStateChange();
    EXPECT_EQ(text(w->gameObject(), "left/expLb"), "50/0");
    EXPECT_FLOAT_EQ(bar->value(), 1.0f);
}

TEST_F(GuildStoreWindowsTest, RecordListsDonationsInTheRepliesOrder) {
    qz_net::guild_donate_info_s2c info;
    // Role 5 comes before role 3, so a list sorted by id would put Al first and fail the check on
    // the first record.
    for (auto [id, name, exp] : {std::tuple{5, "Bo", 40}, std::tuple{3, "Al", 120}}) {
        qz_net::gdonate_log log;
        log.roleid = id;
        log.rolename = name;
        log.add_gexp = exp;
        info.logs.push_back(log);
    }
    receive(info);
    // The reply itself opens the window, but not at once; the wait is bounded so that a window
    // that stays away fails the assertion below instead of hanging.
    for (int i = 0; i < 10 && !guild().m_constructionrecordwnd; ++i) {
        frame();
    }
    GuildConstructionRecordWnd* w = guild().m_constructionrecordwnd.get();
    ASSERT_TRUE(w);
    frame();
    ASSERT_EQ(w->records().size(), 2u);
    EXPECT_EQ(w->records()[0]->p_rolename, "Bo");
    // The grid keys its rows by role id, not by position, so 5 finds Bo's row with his 40
    // experience.
    QVBaseCell* first = w->grid()->GetCellById(GridDataId(int64_t{5}));
    ASSERT_TRUE(first);
    EXPECT_EQ(text(first->gameObject(), "recordLb"), "Guild experience +40");

    // An empty reply must clear the open window. The grid's data is checked for being there and
    // being empty, because a grid with no data list at all would be a different state from an
    // emptied one.
    receive(qz_net::guild_donate_info_s2c{});
    frame();
    EXPECT_TRUE(w->records().empty());
    ASSERT_TRUE(w->grid()->getDatas());
    EXPECT_TRUE(w->grid()->getDatas()->empty());
}

TEST_F(GuildStoreWindowsTest, GoodsShowTheirNextPurchaseOrSellOut) {
    // Reward and price are compared only while the goods are on sale, so sold-out cases leave them
    // blank. The counter text also names the case in failure messages.
    struct Case {
        std::vector<std::pair<int32_t, int32_t>> list;
        int32_t id;
        bool onSale;
        const char* reward;
        const char* price;
        const char* left;
    };
    // The purchase count is the index of the next offer: after 1 purchase goods 11 offers reward
    // 200 at price 20, and after 3 the index is past both lists. The counter's total is the number
    // of rewards, so goods 12 reads 1/3 when sold out although it has a single price.
    const Case cases[] = {
        {{{11, 0}, {12, 0}}, 11, true, "100", "10", "Bought: 0/3"},
        {{{11, 1}, {12, 0}}, 11, true, "200", "20", "Bought: 1/3"},
        {{{11, 3}, {12, 0}}, 11, false, "", "", "Bought: 3/3"},
        // Goods the store's list leaves out read as not bought yet.
        {{{12, 0}}, 11, true, "100", "10", "Bought: 0/3"},
        // Past the end of a short price list the goods sell out instead of reading beyond it.
        {{{11, 0}, {12, 1}}, 12, false, "", "", "Bought: 1/3"},
    };
    GuildShopWnd* w = openStore();
    ASSERT_TRUE(w);
    // The hour comes from the 24 in the refresh table's row 11.
    EXPECT_EQ(text(w->gameObject(), "refreshLb"), "Restocks daily at 24:00");
    for (const Case& c : cases) {
        bought(c.list);
        w->refreshWnd();
        // The cell is looked up again after each redraw instead of being kept from one case to the
        // next.
        GuildShopCell* cell = w->cellOf(c.id);
        ASSERT_TRUE(cell) << c.id;
        engine::GameObject* go = cell->gameObject();
        // Exactly one of the two nodes may show, so both are checked against the same flag.
        EXPECT_EQ(shown(go, "salenode"), c.onSale) << c.left;
        EXPECT_EQ(shown(go, "sellout"), !c.onSale) << c.left;
        EXPECT_EQ(text(go, "leftLb"), c.left);
        if (c.onSale) {
            EXPECT_EQ(text(go, "salenode/rewardLb"), c.reward) << c.left;
            EXPECT_EQ(text(go, "salenode/priceLb"), c.price) << c.left;
        }
    }
}

// The goods, on sale and sold out, lie inside the store's view, names and boxes included.
TEST_F(GuildStoreWindowsTest, GoodsLieInsideTheStoresView) {
    // Goods 11 is on sale and goods 12, past its only price, is sold out, so one opening measures
    // both looks of a cell.
    bought({{11, 0}, {12, 1}});
    GuildShopWnd* w = openStore();
    ASSERT_TRUE(w);
    frame();
    ASSERT_TRUE(w->cellOf(11) && w->cellOf(12));
    // Each fault is added as its own failure, so one run names all the parts that stick out.
    for (const std::string& fault : testing::rowsPastTheirReach(w->grid())) {
        ADD_FAILURE() << fault;
    }
}

// A store of more goods than its view shows side by side: a finger dragging the goods brings the
// last one's buy button into reach, and a tap on it buys that goods.
TEST_F(GuildStoreWindowsTest, AFingerDragsTheLastGoodsIntoReach) {
    tables.feed(R"({"guild_store_proto": {
      "21": {"name": "A", "icon": "box1", "reward_type": 3, "reward_counts": [1], "needres_type": 10, "needres_counts": [1]},
      "22": {"name": "B", "icon": "box1", "reward_type": 3, "reward_counts": [1], "needres_type": 10, "needres_counts": [1]},
      "23": {"name": "C", "icon": "box1", "reward_type": 3, "reward_counts": [1], "needres_type": 10, "needres_counts": [1]},
      "24": {"name": "D", "icon": "box1", "reward_type": 3, "reward_counts": [1], "needres_type": 10, "needres_counts": [1]},
      "25": {"name": "E", "icon": "box1", "reward_type": 3, "reward_counts": [1], "needres_type": 10, "needres_counts": [1]}
    }})");
    // With an empty purchase list all five goods count as not bought, so each is on sale and has a
    // buy button to aim at.
    bought({});
    // 10 held covers the price of 1, so the contribution does not stand in the way of the
    // purchase.
    holdContribution(10);
    GuildShopWnd* w = openStore();
    ASSERT_TRUE(w && w->grid());
    frame();
    // Goods without a cell give null, which the next helper counts as out of reach.
    auto buyOf = [&](int32_t id) {
        GuildShopCell* cell = w->cellOf(id);
        return cell ? cell->gameObject()->findChild("salenode/buybtn") : nullptr;
    };
    // Asks whether a player's tap aimed at the button would land on it, which is stricter than the
    // button merely being active.
    auto reachable = [](const engine::GameObject* go) { return go && engine::ui::PlayerTap::aim(go).lands; };
    ASSERT_TRUE(reachable(buyOf(21)));
    // Without this the loop below could end before its first drag, and the test would pass with a
    // grid that does not scroll.
    ASSERT_FALSE(reachable(buyOf(25))) << "the last goods lies in the view already";
    for (int i = 0; i < 10 && !reachable(buyOf(25)); ++i) {
        engine::GameObject* from = nullptr;
        // A finger can only start on something in view, so each drag starts from the lowest id
        // whose button is reachable at that moment; once 21 has moved out, a later one takes its
        // place.
        for (int32_t id = 21; id <= 25 && !from; ++id) {
            from = reachable(buyOf(id)) ? buyOf(id) : nullptr;
        }
        ASSERT_TRUE(from) << "no goods under a finger";
        // Dragging left by 400 brings the goods on the right into the view.
        ASSERT_TRUE(drag(from, {-400.0f, 0.0f}));
        // The grid may coast or spring back after the finger lifts. Aiming again before it rests
        // would test a position that is still changing; 300 frames bound the wait.
        for (int f = 0; f < 300 && (w->grid()->isTweening() || w->grid()->isCoasting()); ++f) {
            frame();
        }
    }
    ASSERT_TRUE(reachable(buyOf(25))) << "the drags never brought the last goods into reach";
    // Each drag began on a buy button, so a release taken for a click would have sent a request.
    // The check also proves the log free of one before the tap, so the hit after it belongs to the
    // tap.
    EXPECT_FALSE(logged("guild_store_buy_c2s")) << "a drag buys nothing";
    ASSERT_TRUE(tap(buyOf(25)));
    EXPECT_TRUE(logged("guild_store_buy_c2s"));
}

TEST_F(GuildStoreWindowsTest, PricesFollowThePlayersContributionAndPurchasesRedrawTheirGoods) {
    bought({{11, 0}, {12, 0}});
    holdContribution(5);
    GuildShopWnd* w = openStore();
    ASSERT_TRUE(w);
    // Finds the label anew at each call, so it reads the cell as it is after a redraw. A red
    // channel above one half counts as the colour of a price out of the player's means.
    auto priceRed = [&] {
        auto* lb = w->cellOf(11)->gameObject()->findChild("salenode/priceLb")->GetComponent<engine::ui::UILabel>();
        return lb->color().r > 0.5f;
    };
    EXPECT_TRUE(priceRed()) << "5 held, 10 asked";
    // Exactly the price is enough: 10 held against 10 asked. No refresh and no frame comes between
    // this line and the check.
    holdContribution(10);
    EXPECT_FALSE(priceRed()) << "redrawn on the attribute alone";

    click(w->cellOf(11)->gameObject()->findChild("salenode/buybtn"));
    EXPECT_TRUE(logged("guild_store_buy_c2s"));
    // Plays the server's answer to the purchase. Count 1 moves goods 11 to its second price, 20,
    // and as 10 is still held the price turns red again.
    qz_net::guild_store_update_data_s2c after;
    after.info.id = 11;
    after.info.bought_times = 1;
    receive(after);
    EXPECT_EQ(text(w->cellOf(11)->gameObject(), "salenode/priceLb"), "20");
    EXPECT_TRUE(priceRed());
}

TEST_F(GuildStoreWindowsTest, StoreTornDownAfterTheRestartsCleanUpMakesNoPlayerStoreAndLeavesNoListenerBehind) {
    bought({{11, 0}, {12, 0}});
    // The shared pointer keeps the player manager alive through the clean-up, so the reference to
    // its data below stays valid and its listeners can still be counted at the end.
    const std::shared_ptr<MainCharManager> store = Global::get<MainCharManager>();
    ASSERT_TRUE(store);
    const World::BaseDataPtr& held = store->getMainCharData();
    // The count before the store opens is the baseline, as other listeners may already be there.
    const size_t idle = held->listenerCount(AttrKeyDefine::ATTR_SELF_CONTRIBUTE);
    GuildShopWnd* w = openStore();
    ASSERT_TRUE(w && w->cellOf(11));
    // Opening must add a listener, or the equality at the end would hold without anything having
    // been removed.
    ASSERT_GT(held->listenerCount(AttrKeyDefine::ATTR_SELF_CONTRIBUTE), idle);
    // The order is the point of the test: the managers go first, then the window is destroyed with
    // none of them left to ask.
    testing::restartCleanUp();
    engine::Object::DestroyImmediate(w->gameObject());
    // A tear-down that fetched the player manager through a call that makes it on demand would
    // leave a new one in this list.
    EXPECT_TRUE(Global::m_managerList->empty()) << "the next session would take up what was made here";
    EXPECT_FALSE(Global::get<MainCharManager>());
    // Counted on the old data, so the window has to take its listener off the very object it
    // registered with, not off one looked up again.
    EXPECT_EQ(held->listenerCount(AttrKeyDefine::ATTR_SELF_CONTRIBUTE), idle)
        << "the old store would call into destroyed cells";
}

TEST_F(GuildStoreWindowsTest, FunctionWindowLeadsToTheDonationAndShowsTheWelfareDot) {
    // Set before the window opens, so the dot must be right from the first draw.
    guild().data().p_welfare_stat = static_cast<int32_t>(GuildDefine::GuildWelfareState::CANGET);
    auto* w = open<GuildFuncWnd>("GuildFuncWnd");
    ASSERT_TRUE(w);
    EXPECT_TRUE(shown(w->gameObject(), "welfare/gobtn/tipsp"));
    EXPECT_FALSE(shown(w->gameObject(), "task/gobtn/tipsp")) << "no bounties without their feature";
    guild().data().p_welfare_stat = 1;
    // The state was written straight into the data; this call is what makes the open window look
    // at it again.
    guild().updateTipVisible(GuildDefine::GuildTipUpdateType::WELFARE);
    EXPECT_FALSE(shown(w->gameObject(), "welfare/gobtn/tipsp"));

    click(w->gameObject()->findChild("construction/gobtn"));
    for (int i = 0; i < 10 && !guild().m_constructionwnd; ++i) {
        frame();
    }
    ASSERT_TRUE(guild().m_constructionwnd);
    // The donation window lies over the function window until the player closes it.
    const engine::Ref<engine::GameObject> donation(guild().m_constructionwnd->gameObject());
    release(donation->findChild("btnClose"));
    for (int i = 0; i < 10 && donation; ++i) {
        frame();
    }
    ASSERT_FALSE(donation);
    // This comes only after the donation window is gone. The button asks the server for the
    // welfare information, and the test ends at that request.
    click(w->gameObject()->findChild("welfare/gobtn"));
    EXPECT_TRUE(logged("guild_query_welfare_info_c2s"));
}

} // namespace guild_store_windows_test
} // namespace kt
