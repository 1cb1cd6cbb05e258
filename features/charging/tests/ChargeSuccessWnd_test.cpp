// The charge result window: its text by the pack's row (none, limited, unlimited, cards), the VIP
// line only on a change, and a second result while open leaving the text as shown.
#include "engine/GameObject.h"
#include "engine/ui/UILabel.h"
#include "features/charging/ChargeSuccessWnd.h"
#include "features/charging/tests/ChargeTestSupport.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/windows/PopWindowManager.h"

#include <gtest/gtest.h>

namespace kt {
namespace {

// Checks the charge result from two sides: chargeSuccessText is called directly with hand-built
// messages, then the same kind of message is received as if from the server and the open window's
// label is read back. The recharge rows fed in SetUp decide the wording, so the ids and amounts in
// the cases have to match them. Frames must pass after each message or hide before the window's
// state is read.
class ChargeSuccessWndTest : public testing::ChargeTest {
protected:
    void SetUp() override {
        ChargeTest::SetUp();
        // Fed after ChargeTest::SetUp, which feeds its own recharge_proto with the same ids; the
        // bonus amounts the texts need are only in these rows.
        tables.feed(R"({"recharge_proto": {
          "1": {"type": 0, "limit": 1, "getgoldnum": 60, "givegoldnum": 6},
          "2": {"type": 1, "limit": 0, "getgoldnum": 300, "givegoldnum": 900},
          "3": {"type": 2, "limit": 0, "getgoldnum": 980},
          "13": {"type": 13, "limit": 0, "getgoldnum": 180},
          "5": {"type": 5, "limit": 0, "getgoldnum": 120}}})");
    }
    static qz_net::charge_success_s2c success(int32_t id, int32_t oriVip, int32_t newVip, int32_t gold) {
        qz_net::charge_success_s2c m;
        m.chargeid = id;
        m.ori_vip_level = oriVip;
        m.new_vip_level = newVip;
        m.change_gold = gold;
        return m;
    }
    // Gives a marker text when the window or its label is absent, so a comparison fails readably
    // instead of following a null pointer.
    static std::string shown() {
        ChargeSuccessWnd* w = ChargeSuccessWnd::current();
        auto* label = w ? widget::labelAt(w->gameObject(), "contentLb") : nullptr;
        return label ? label->text() : std::string("<no window>");
    }
};

// Pack 99 has no row, so the message's own 77 gold is shown. Pack 1 has limit 1, so its bonus
// counts: 60 + 6 = 66. Pack 2 has limit 0, so neither its givegoldnum of 900 nor the message's
// 1200 appears, just the row's 300. Types 1, 2 and 13 each add a card line, type 5 adds none.
TEST_F(ChargeSuccessWndTest, TheTextFollowsThePacksRow) {
    const std::string start = "Top-up complete!\n";
    const std::string finish = "Thank you!";
    struct Case {
        qz_net::charge_success_s2c msg;
        std::string text;
    } cases[] = {
        {success(99, 3, 3, 77), start + "You received 77 gold.\n" + finish},
        {success(1, 0, 1, 66),
         start + "You received 60 gold plus 6 bonus gold, 66 in all.\nYou are now VIP 1.\n" + finish},
        {success(2, 2, 2, 1200), start + "You received 300 gold.\nYou bought the month card!\n" + finish},
        {success(3, 2, 2, 980), start + "You received 980 gold.\nYou bought the super card!\n" + finish},
        {success(13, 2, 2, 180), start + "You received 180 gold.\nYou bought the stamina card!\n" + finish},
        {success(5, 2, 2, 120), start + "You received 120 gold.\n" + finish},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(chargeSuccessText(c.msg), c.text) << c.msg.chargeid;
    }
}

TEST_F(ChargeSuccessWndTest, ASuccessOpensTheWindowOnceAndASecondLeavesItsText) {
    receive(success(1, 0, 1, 66));
    frames(3);
    ASSERT_TRUE(ChargeSuccessWnd::current());
    const std::string first = shown();
    // The label holds the plain text inside a colour tag, so the expected value is built from
    // chargeSuccessText and not written out again.
    EXPECT_EQ(first, "[78AACA]" + chargeSuccessText(success(1, 0, 1, 66)) + "[-]");
    engine::GameObject* root = ChargeSuccessWnd::current()->gameObject();
    EXPECT_EQ(widget::labelAt(root, "titleLb")->text(), "Top Up");
    EXPECT_EQ(widget::labelAt(root, "confirmBtn/label")->text(), "OK");

    // Pack 2's text differs from pack 1's, so an unchanged label proves that the second message
    // did not refill the window.
    receive(success(2, 1, 1, 1200));
    frames(3);
    EXPECT_EQ(shown(), first);
    // A success that added no gold opens nothing.
    Global::use<PopWindowManager>().hide(ChargeSuccessWnd::NAME, {});
    frames(3);
    receive(success(2, 1, 1, 0));
    frames(3);
    // A hidden window may still exist, so either no window or an inactive one counts as closed.
    EXPECT_FALSE(ChargeSuccessWnd::current() && ChargeSuccessWnd::current()->gameObject()->activeSelf());
}

} // namespace
} // namespace kt
