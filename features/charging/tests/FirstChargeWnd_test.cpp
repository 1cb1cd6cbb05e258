// The first-charge window on its shipped layout: the rewards in a row, and the button by the
// first-charge state (to the charge window, take the reward, or taken and closed).
#include "engine/GameObject.h"
#include "engine/ui/UILabel.h"
#include "features/charging/FirstChargeWnd.h"
#include "features/charging/tests/ChargeTestSupport.h"
#include "features/items/BaseItem.h"
#include "protocol/charge_card.h"
#include "ui/text/QVSpriteAnimation.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/windows/PopWindowManager.h"

#include <gtest/gtest.h>

namespace kt {
namespace {

// Drives the window through the real window manager and the game's own messages, not by calling
// its setters. A test feeds the config table first, opens the window, then sends state messages
// and reads the widgets by path. The fixture's helpers run a few frames after each step, so the
// checks see the window after it has had time to react.
class FirstChargeWndTest : public testing::ChargeTest {
protected:
    // The pointer comes from current(), not from the manager's open call, so it may be null and
    // each test asserts it before use.
    FirstChargeWnd* open() {
        Global::use<PopWindowManager>().open(FirstChargeWnd::NAME, {});
        frames(5);
        return FirstChargeWnd::current();
    }
    void setState(uint8_t state) {
        qz_net::charge_first_state_update_s2c m;
        m.state = state;
        receive(m);
        frames(3);
    }
    // A missing child counts as hidden, so a false result does not prove that the path exists. The
    // effect's path is proved by the later check that expects it shown.
    static bool shown(FirstChargeWnd* w, const char* path) {
        engine::GameObject* go = widget::childAt(w->gameObject(), path);
        return go && go->activeSelf();
    }
};

TEST_F(FirstChargeWndTest, TheRewardsStandInARow) {
    // Item 100 comes twice with different counts: equal ids must still give separate cells.
    tables.feed(R"({"first_charge_proto": {"1": {"rewards": [[100, 2], [2071, 1], [100, 5]]}}})");
    FirstChargeWnd* w = open();
    ASSERT_TRUE(w);
    engine::GameObject* anchor = widget::childAt(w->gameObject(), "itemPos");
    ASSERT_TRUE(anchor);
    std::vector<float> xs;
    for (size_t i = 0; i < anchor->childCount(); ++i) {
        engine::GameObject* go = anchor->child(i);
        EXPECT_TRUE(go->GetComponent<BaseItem>());
        xs.push_back(go->transform()->localPosition().x);
    }
    // Cells stand 120 apart from the anchor: indexes 0, 1 and 2 give 0, 120 and 240.
    EXPECT_EQ(xs, (std::vector<float>{0, 120, 240}));
}

TEST_F(FirstChargeWndTest, TheButtonFollowsTheFirstChargeState) {
    tables.feed(R"({"first_charge_proto": {"1": {"rewards": []}}})");
    FirstChargeWnd* w = open();
    ASSERT_TRUE(w);
    EXPECT_EQ(widget::childAt(w->gameObject(), "itemPos")->childCount(), 0u);
    EXPECT_TRUE(shown(w, "chargeBtn"));
    EXPECT_FALSE(shown(w, "hadgetSp"));
    EXPECT_EQ(widget::labelAt(w->gameObject(), "chargeBtn/label")->text(), "Top Up");
    EXPECT_FALSE(shown(w, "chargeBtn/effect"));

    setState(1);
    // The same object must react in place, otherwise w would be stale for the checks below.
    ASSERT_EQ(FirstChargeWnd::current(), w);
    EXPECT_EQ(widget::labelAt(w->gameObject(), "chargeBtn/label")->text(), "Claim");
    EXPECT_TRUE(shown(w, "chargeBtn/effect"));
    EXPECT_TRUE(w->m_btnEffect->isPlaying());
    // Taken before the click, so that only messages sent after it count.
    const size_t mark = logMark();
    w->onClickCharge();
    EXPECT_TRUE(sentFrom(mark, "charge_first_rewards_c2s"));

    setState(2);
    EXPECT_FALSE(Global::use<PopWindowManager>().isOpen(FirstChargeWnd::NAME));
}

} // namespace
} // namespace kt
