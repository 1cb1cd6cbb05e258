// The VIP windows on their shipped layouts: the privileges window's two columns and their paging,
// and the charge window's VIP page with its header, its level paging and its gift cells' buy
// states as purchases and VIP changes arrive.
#include "features/vip/tests/VipTestSupport.h"

#include "engine/GameObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "features/charging/NewChargeWnd.h"
#include "features/vip/NewVIPWnd.h"
#include "features/vip/VIPEffectWnd.h"
#include "protocol/charge_card.h"
#include "ui/grid/QVGridList.h"
#include "ui/text/QVSpriteAnimation.h"
#include "ui/utils/WidgetAccess.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace kt {
namespace {

using testing::VipTest;

// Fixture for both windows. The open helpers go through the managers and return the pointer a
// manager holds, which is null if nothing opened, so a test asserts it before use.
class VipWindowsTest : public VipTest {
protected:
    VIPEffectWnd* openEffect(const Args& args = {}) {
        openWnd(VIPManager::EFFECT_WND, args);
        return vip().m_vipeffectwnd.get();
    }
    static std::string text(engine::GameObject* root, const char* path) {
        auto* l = widget::labelAt(root, path);
        return l ? l->text() : "<none>";
    }
    // The page is not ready when the open call returns: the charge reply is fed in by hand, then
    // frames run until the window exists, with three more for it to settle.
    NewVIPWnd* openPanel(int32_t level = -1) {
        charge().onOpenChargeWnd(level, NewChargeWnd::VIP_TAB_INDEX, -1);
        qz_net::charge_recharge_wnd_s2c m;
        m.chargeids = {1};
        receive(m);
        // Bounded, so a window that never appears ends the wait after 20 frames instead of hanging
        // the test.
        for (int i = 0; i < 20 && !charge().m_chargewnd; ++i) {
            frame();
        }
        frames(3);
        return vip().pannel();
    }
    // Searches only the page now shown, so a gift of another level gives null, as does an unknown
    // id.
    static NewVIPCell* cellOf(NewVIPWnd* panel, int32_t gift) {
        for (NewVIPCell* c : panel->page()->cells()) {
            if (c->getVipGiftId() == gift) {
                return c;
            }
        }
        return nullptr;
    }
};

TEST_F(VipWindowsTest, ThePrivilegesWindowShowsTwoNeighbouringLevelsAndPagesWithinTheTable) {
    // Level 1 with 150 experience out of 300, which is why the bar below stands at 0.5.
    standing(1, 150);
    VIPEffectWnd* w = openEffect();
    ASSERT_TRUE(w);
    engine::GameObject* root = w->gameObject();
    EXPECT_EQ(w->currentLevel(), 1) << "without an argument the player's own level";
    EXPECT_EQ(text(root, "header/currentLb"), "V1");
    EXPECT_EQ(text(root, "header/nextLb"), "V2");
    EXPECT_EQ(text(root, "header/expLb"), "150/300");
    EXPECT_FLOAT_EQ(UIUtils::componentAt<engine::ui::UIProgressBar>(root, "header/expBar")->value(), 0.5f);
    EXPECT_EQ(text(root, "leftTitleLb"), "VIP 1");
    EXPECT_EQ(text(root, "rightTitleLb"), "VIP 2");
    const std::string lines = text(root, "scroll/content/leftLb");
    // Two line breaks make three lines of privileges.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), '\n'), 2);
    // The columns lie on a drag area as tall as the taller column.
    QVGridList* area = w->dragArea();
    ASSERT_TRUE(area);
    EXPECT_EQ(area->gameObject(), root->findChild("scroll/content"));
    EXPECT_EQ(area->direction, QVGridList::ScrollDirection::VERTICAL);
    EXPECT_EQ(area->m_riskdis, 2);
    EXPECT_FALSE(area->getDatas());
    const int tallest = std::max(widget::labelAt(root, "scroll/content/leftLb")->height(),
                                 widget::labelAt(root, "scroll/content/rightLb")->height());
    EXPECT_GT(tallest, 0);
    EXPECT_EQ(area->container()->height(), tallest);

    // Paging right goes from 1 to 2 and stays there, because the pair 2 and 3 already reaches the
    // top. Three steps left then go 1, 0 and 0, so the last one tests the lower bound.
    w->onRight();
    EXPECT_EQ(w->currentLevel(), 2) << "the last pair is the top beside the level below it";
    w->onRight();
    EXPECT_EQ(w->currentLevel(), 2);
    w->onLeft();
    w->onLeft();
    w->onLeft();
    EXPECT_EQ(w->currentLevel(), 0);

    // The window must be gone before the next open, or the argument would not be tested on a fresh
    // one. The earlier root belongs to the closed window and is not used again.
    pw->hide(VIPManager::EFFECT_WND, {});
    frames(3);
    EXPECT_FALSE(vip().m_vipeffectwnd);
    standing(3, 700);
    w = openEffect({int32_t(2)});
    ASSERT_TRUE(w);
    EXPECT_EQ(w->currentLevel(), 2) << "an argument chooses the level whatever the player's";
    // Level 2 is shown here, yet the next level is hidden, because the header follows the player's
    // level 3 and not the paged level.
    EXPECT_FALSE(w->gameObject()->findChild("header/nextLb")->activeSelf()) << "at the top no next level";
    pw->hide(VIPManager::EFFECT_WND, {});
    frames(3);
    w = openEffect();
    ASSERT_TRUE(w);
    EXPECT_EQ(text(w->gameObject(), "scroll/content/rightLb"), "") << "the level past the top has no lines";
}

TEST_F(VipWindowsTest, AGiftCellShowsItsBuyStateByTheLevelAndWhatIsBought) {
    using S = VipGiftState;
    struct Case {
        int32_t player, cell;
        bool bought;
        S state;
    };
    // The level is tested before the purchase: a gift marked as bought still reads Locked for a
    // player at level 0 when it needs level 1.
    const Case cases[] = {
        {0, 1, false, S::Locked}, {0, 1, true, S::Locked}, {1, 1, true, S::Bought}, {2, 1, false, S::Buyable}};
    for (const Case& c : cases) {
        EXPECT_EQ(vipGiftState(c.player, c.cell, c.bought), c.state) << c.player << " " << c.cell;
    }
}

TEST_F(VipWindowsTest, TheVipPageFollowsPurchasesAndVipChanges) {
    // Starts at level 0 with exactly 10 experience waiting. The tip wants more than 10 and so
    // keeps its general text, while the button already offers the claim.
    standing(0, 40, {}, 10);
    NewVIPWnd* panel = openPanel();
    ASSERT_TRUE(panel) << "the charge window's VIP page registers its panel";
    engine::GameObject* root = panel->gameObject();
    EXPECT_EQ(panel->shownLevel(), 1) << "the lowest level with a gift not bought";
    EXPECT_EQ(text(root, "tipLb"), "VIP EXP from top-ups shows here once over 10.");
    EXPECT_EQ(text(root, "getBtn/btnLb"), "Claim");
    QVSpriteAnimation* glow = panel->takeEffect();
    ASSERT_TRUE(glow);
    EXPECT_EQ(glow->gameObject(), root->findChild("getBtn/effect"));
    EXPECT_TRUE(glow->gameObject()->activeSelf());
    EXPECT_TRUE(glow->isPlaying());
    EXPECT_EQ(glow->framesPerSecond(), 15);
    EXPECT_FALSE(glow->framesFix());
    // The privileges lie on a drag area as tall as their text.
    auto* privileges = UIUtils::componentAt<QVGridList>(root, "page/leftContent/content");
    ASSERT_TRUE(privileges);
    EXPECT_FALSE(privileges->getDatas());
    EXPECT_EQ(privileges->direction, QVGridList::ScrollDirection::VERTICAL);
    EXPECT_GT(widget::labelAt(root, "page/leftContent/content/effectLb")->height(), 0);
    EXPECT_EQ(privileges->container()->height(), widget::labelAt(root, "page/leftContent/content/effectLb")->height());
    NewVIPCell* gift11 = cellOf(panel, 11);
    ASSERT_TRUE(gift11);
    EXPECT_EQ(gift11->state(), VipGiftState::Locked);
    EXPECT_EQ(gift11->itemsShown(), 2) << "entries 1 and 3 fill views 0 and 1";
    EXPECT_EQ(text(gift11->gameObject(), "conditionLb"), "Requires VIP 1");

    auto* price = widget::labelAt(gift11->gameObject(), "buyBtn/priceLb");
    ASSERT_TRUE(price);
    EXPECT_EQ(price->text(), "50");
    // Colour channels run from 0 to 1, so a channel of 96 is compared as 96/255, about 0.376.
    EXPECT_FLOAT_EQ(price->gradientBottom().r, 96.0f / 255.0f) << "the price greyed below the level";
    // The cell and price pointers taken earlier are used again after this message, so the test
    // also relies on the page refreshing its cells in place rather than making new ones.
    receive(qz_net::vip_update_s2c(1, 120));
    EXPECT_EQ(gift11->state(), VipGiftState::Buyable) << "a level rise opens the shown level's gifts";
    EXPECT_FLOAT_EQ(price->gradientBottom().g, 219.0f / 255.0f) << "and the price golden";
    // The click only sends the request. The cell still reads Buyable afterwards, since a gift
    // turns Bought when the server's update arrives.
    click(gift11->gameObject()->findChild("buyBtn"));
    EXPECT_EQ(sent("vip_buy_gift_c2s"), 1u);
    receive(qz_net::vip_gift_update_s2c(21));
    EXPECT_EQ(gift11->state(), VipGiftState::Buyable) << "a gift of another level changes no cell";
    receive(qz_net::vip_gift_update_s2c(12));
    EXPECT_EQ(cellOf(panel, 12)->state(), VipGiftState::Bought);

    // 11 is the first amount above the limit of 10, so the tip changes from the general text to
    // the amount.
    receive(qz_net::vip_can_rec_exp_update_s2c(11));
    EXPECT_EQ(text(root, "tipLb"), "VIP EXP waiting to be claimed: 11 (over 10)");
    receive(qz_net::vip_can_rec_exp_update_s2c(0));
    EXPECT_EQ(text(root, "getBtn/btnLb"), "Claimed");
    EXPECT_FALSE(glow->isPlaying()) << "nothing to take: the glow pauses";
    EXPECT_FALSE(glow->gameObject()->activeSelf());
    click(root->findChild("getBtn"));
    EXPECT_EQ(sent("vip_receive_exp_c2s"), 1u) << "the button asks even with nothing waiting";

    // One step left from level 1 reaches 0, and the second must be held there.
    panel->onLeft();
    panel->onLeft();
    EXPECT_EQ(panel->shownLevel(), 0);
    // Three steps lead from 0 to the top level 3; the other two check that paging stops there.
    for (int i = 0; i < 5; ++i) {
        panel->onRight();
    }
    EXPECT_EQ(panel->shownLevel(), 3);
    // V1 comes from the level update received earlier, not from the level 3 now on the page.
    EXPECT_EQ(text(root, "currentLb"), "V1") << "paging leaves the header on the player's own level";

    // The panel and everything taken from it may be gone after these frames, so only the manager
    // is asked from here on.
    pw->hide(ChargeManager::WND, {});
    frames(3);
    EXPECT_FALSE(vip().pannel()) << "closing the charge window lets the panel go";
}

} // namespace
} // namespace kt
