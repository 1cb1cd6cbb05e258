// The buy-money window: the sums of the chosen exchanges over the table (the last row repeating),
// the 32-bit money product, the choices and the purchase, the manager's updates, and the rising
// critical labels with their pool.
#include "defs/AttrKeyDefine.h"
#include "defs/WndNameDefine.h"
#include "engine/ui/Tweens.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "features/shops/BuyMoneyWnd.h"
#include "features/shops/tests/ShopTestSupport.h"
#include "protocol/offer_fund_giftcard.h"

#include <gtest/gtest.h>

#include <string>

namespace kt::testing {
namespace {

// Fifty rows: exchange k costs k gold and gives level x 3 x 2 x k money.
std::string moneyTable() {
    std::string rows;
    for (int k = 1; k <= 50; ++k) {
        rows += (k > 1 ? "," : "") + std::string("\"") + std::to_string(k) + "\": {\"goldnum\": " + std::to_string(k) +
                ", \"ratio\": 2, \"basenum\": 3}";
    }
    return R"({"gold_to_money_proto": {)" + rows + "}}";
}

class BuyMoneyTest : public ShopTest {
protected:
    void SetUp() override {
        ShopTest::SetUp();
        tables.feed(moneyTable());
        setLordLevel(10);
    }
    // The window pops up growing to its size; the player taps it once it stands still.
    BuyMoneyWnd* open(bool unenough) {
        BaseWnd* wnd = openWnd(WndNameDefine::BUY_MONEY_WND, Args{unenough});
        const auto* grow = wnd ? wnd->gameObject()->findComponent<engine::ui::TweenScale>() : nullptr;
        for (int i = 0; i < 60 && grow && grow->enabled(); ++i) {
            frame();
        }
        return prompts().m_buymoneyWnd.get();
    }
    void made(uint16_t n) {
        qz_net::gold_to_money_update_s2c m;
        m.buy_times = n;
        receive(m);
    }
    // The critical labels shown now, in their order under the parent.
    std::vector<std::string> shownCrits(BuyMoneyWnd& w) {
        std::vector<std::string> out;
        for (size_t i = 0; i < w.m_flypos->childCount(); ++i) {
            engine::GameObject* c = w.m_flypos->child(i);
            if (c != w.m_flygo.get() && c->activeSelf()) {
                out.push_back(c->GetComponent<engine::ui::UILabel>()->text());
            }
        }
        return out;
    }
};

TEST_F(BuyMoneyTest, ExchangesAreSummedOverTheirRowsAndThePastTheLastRepeatTheLast) {
    struct Case {
        int32_t made, n, level;
        int64_t gold, money;
    };
    // Rows k..: gold k, money level x 6 x k.
    auto tri = [](int64_t a, int64_t b) { return (a + b) * (b - a + 1) / 2; };
    const Case cases[] = {
        {0, 1, 10, 1, 60},
        {0, 10, 10, tri(1, 10), 60 * tri(1, 10)},
        {0, 100, 10, tri(1, 49) + 51 * 50, 60 * (tri(1, 49) + 51 * 50)},
        {48, 10, 1, 49 + 9 * 50, 6 * (49 + 9 * 50)},
        {0, 0, 10, 0, 0},
        {0, -5, 10, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.made) + "+" + std::to_string(c.n));
        const GoldMoneySum sum = goldAndMoneyOf(c.made, c.n, c.level);
        EXPECT_EQ(sum.gold, c.gold);
        EXPECT_EQ(sum.money, c.money);
    }
}

TEST_F(BuyMoneyTest, TheMoneyProductWrapsAt32Bits) {
    // 50 x 3 x 2 x 10,000,000 = 3,000,000,000, which wraps to -1,294,967,296.
    EXPECT_EQ(moneyOfRow(50, 10'000'000), int64_t{-1'294'967'296});
    EXPECT_EQ(moneyOfRow(51, 10), 0);
}

TEST_F(BuyMoneyTest, AnEmptyTableCostsAndGivesNothing) {
    tables.feed(R"({"gold_to_money_proto": {}})");
    const GoldMoneySum sum = goldAndMoneyOf(0, 10, 10);
    EXPECT_EQ(sum.gold, 0);
    EXPECT_EQ(sum.money, 0);
}

TEST_F(BuyMoneyTest, TheWindowShowsTheChosenExchangesAndBuysThem) {
    made(2);
    BuyMoneyWnd* w = open(true);
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->m_unenoughLb->gameObject()->activeSelf());
    EXPECT_EQ(w->m_unenoughLb->text(), "Not enough gold");
    EXPECT_EQ(w->m_desLb->text(), "Bought today: 2");
    EXPECT_EQ(w->m_currentchoose, 1);
    EXPECT_EQ(w->m_glodLb->text(), "3");
    EXPECT_EQ(w->m_moneyLb->text(), "180");
    ASSERT_EQ(w->m_chooseCells.size(), 3u);
    EXPECT_EQ(w->m_chooseCells[1]->m_nameLb->text(), "Buy 10x");
    EXPECT_TRUE(w->m_chooseCells[0]->m_checkSp->gameObject()->activeSelf());

    click(w->m_chooseCells[1]->m_bgSp->gameObject());
    EXPECT_EQ(w->m_currentchoose, 10);
    EXPECT_FALSE(w->m_chooseCells[0]->m_checkSp->gameObject()->activeSelf());
    EXPECT_TRUE(w->m_chooseCells[1]->m_checkSp->gameObject()->activeSelf());
    EXPECT_EQ(w->m_glodLb->text(), std::to_string(3 + 4 + 5 + 6 + 7 + 8 + 9 + 10 + 11 + 12));
    const size_t mark = logMark();
    click(w->m_sureBtn.get());
    EXPECT_TRUE(sentFrom(mark, "gold_to_money_buy_c2s"));
    EXPECT_TRUE(pw->isOpen(WndNameDefine::BUY_MONEY_WND)) << "the window stays for the next purchase";

    // The server's count moves the sums on.
    made(12);
    EXPECT_EQ(w->m_desLb->text(), "Bought today: 12");
    EXPECT_EQ(w->m_glodLb->text(), std::to_string(13 + 14 + 15 + 16 + 17 + 18 + 19 + 20 + 21 + 22));

    release(w->m_cancelBtn.get());
    for (int i = 0; i < 30 && prompts().m_buymoneyWnd; ++i) {
        frame();
    }
    EXPECT_FALSE(prompts().m_buymoneyWnd);
    EXPECT_FALSE(callsLike("sound back.mp3").empty());
    // Reopened, the first choice is chosen again, and without the missing-money line.
    w = open(false);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->m_currentchoose, 1);
    EXPECT_FALSE(w->m_unenoughLb->gameObject()->activeSelf());
}

TEST_F(BuyMoneyTest, TheCriticalGroupFollowsTheActivityTag) {
    BuyMoneyWnd* w = open(false);
    ASSERT_TRUE(w);
    EXPECT_FALSE(w->m_baojiactform->activeSelf());
    qz_net::gold_to_money_activity_update_s2c m;
    m.act_tag = 1;
    m.left_sec = 0;
    receive(m);
    EXPECT_TRUE(w->m_baojiactform->activeSelf());
    EXPECT_EQ(w->m_baojiactLb->text(), "Critical rush: purchases may crit!");
    m.act_tag = 0;
    m.left_sec = 500;
    receive(m);
    EXPECT_FALSE(w->m_baojiactform->activeSelf());
}

TEST_F(BuyMoneyTest, CriticalMultiplesRiseOneByOneAndTheirLabelsAreReused) {
    BuyMoneyWnd* w = open(false);
    ASSERT_TRUE(w);
    qz_net::gold_to_money_buy_success_s2c ok;
    ok.add_times = 3;
    ok.crit_multiple_list = {2, 3, 2};
    receive(ok);
    EXPECT_EQ(tips(), std::vector<std::string>{"Money bought"});
    ok.crit_multiple_list = {5};
    receive(ok); // queued behind the first three
    tips();

    for (int i = 0; i < 80; ++i) {
        frame(20);
    }
    // All have risen and faded: hidden and back in the pool.
    EXPECT_TRUE(w->m_critnums.empty());
    EXPECT_TRUE(shownCrits(*w).empty());
    EXPECT_EQ(w->m_FlyCaches.size(), 4u);
    const size_t made = w->m_flypos->childCount();
    EXPECT_EQ(made, 5u) << "the template and the four labels";
    ok.crit_multiple_list = {7};
    receive(ok);
    tips();
    frame(20);
    EXPECT_EQ(shownCrits(*w), std::vector<std::string>{"Critical x7!"});
    EXPECT_EQ(w->m_flypos->childCount(), made) << "a pooled label is reused";
    for (int i = 0; i < 80; ++i) {
        frame(20);
    }

    // A success with no multiples shows none, though the tip is still flown.
    ok.crit_multiple_list = {};
    receive(ok);
    EXPECT_EQ(tips(), std::vector<std::string>{"Money bought"});
    frame(200);
    EXPECT_TRUE(shownCrits(*w).empty());
}

TEST_F(BuyMoneyTest, CriticalLabelsKeepTheirOrderAndSpacing) {
    BuyMoneyWnd* w = open(false);
    ASSERT_TRUE(w);
    qz_net::gold_to_money_buy_success_s2c ok;
    ok.crit_multiple_list = {2, 3, 2};
    receive(ok);
    std::vector<std::pair<double, std::string>> starts;
    double t = 0;
    size_t seen = 0;
    for (int i = 0; i < 40; ++i) {
        frame(10);
        t += 10;
        const size_t queued = w->m_critnums.size();
        if (3 - queued > seen) {
            seen = 3 - queued;
            starts.emplace_back(t, "");
        }
    }
    ASSERT_EQ(starts.size(), 3u);
    EXPECT_GE(starts[1].first - starts[0].first, 100);
    EXPECT_GE(starts[2].first - starts[1].first, 100);
    std::vector<std::string> texts = shownCrits(*w);
    EXPECT_EQ(texts, (std::vector<std::string>{"Critical x2!", "Critical x3!", "Critical x2!"}));
}

} // namespace
} // namespace kt::testing
