// The charge cards and the VIP experience gift on their shipped layouts: each card's look by its
// state, its button's request, the state updates redrawing the open window; the experience row by
// the amount waiting.
#include "features/activity_gifts/tests/GiftSupport.h"

#include "engine/Application.h"
#include "engine/Console.h"
#include "features/charging/ChargeManager.h"
#include "features/vip/VIPManager.h"
#include "protocol/charge_card.h"
#include "protocol/vip_turntable.h"

namespace kt {
namespace {

using testing::GiftTest;

// Runs both windows against small tables and hand-made server messages. Requests do not reach a
// server here; the tests recognise them by the console line that says they were not sent.
class CardAndVipWndsTest : public GiftTest {
protected:
    void SetUp() override {
        GiftTest::SetUp();
        // Row 204 has a type without a privilege card and stands between the card rows on purpose
        // of the list check: the window must skip it and still keep the order of the others. The
        // types 1, 2 and 13 are the keys of the card table.
        tables.feed(R"({"recharge_proto": {"201": {"type": 1, "itemdes": "Month", "icon": "m", "getgoldnum": 300},
                                           "204": {"type": 3, "itemdes": "Gold", "icon": "g", "getgoldnum": 60},
                                           "202": {"type": 2, "itemdes": "Super", "icon": "s", "getgoldnum": 980},
                                           "203": {"type": 13, "itemdes": "Stamina", "icon": "p", "getgoldnum": 120}},
                        "privilege_card_proto": {"1": {"rewards": [[4, 100]]}, "2": {"rewards": [[4, 200]]},
                                                 "13": {"rewards": [[6, 50]]}},
                        "snack_physical_proto": {"1": {"physical": 60}, "2": {"physical": 70},
                                                 "3": {"physical": 80}}})");
        Global::install<ChargeManager>();
        // Capturing has to be on before a button is clicked, because sent counts the captured
        // lines.
        engine::Console::setCapture(true);
        engine::Application::setPlatform(engine::RuntimePlatform::WindowsEditor);
    }
    void TearDown() override {
        // The experience test brings VIPManager up through Global::use. Dropping it here keeps the
        // amount it holds from reaching a later test.
        VIPManager::dropInstance();
        GiftTest::TearDown();
    }
    // Sends the same five values either as the first state or as a change. In the tests below,
    // state 0 is a card not owned, 1 a reward ready to take and 2 a reward already taken; -1
    // double days means no double period.
    void cards(uint8_t m, int32_t mDays, uint8_t g, uint8_t p, int32_t doubleDays, bool update = false) {
        if (update) {
            qz_net::card_update_s2c u;
            u.mcard_state = m;
            u.mcard_left_days = mDays;
            u.gcard_state = g;
            u.pcard_state = p;
            u.card_double_left_day = doubleDays;
            receive(u);
            // The charging service passes a card change to the hub.
            Global::use<ActivityManager>().onCardUpdate();
            return;
        }
        qz_net::card_init_s2c i;
        i.mcard_state = m;
        i.mcard_left_days = mDays;
        i.gcard_state = g;
        i.pcard_state = p;
        i.card_double_left_day = doubleDays;
        receive(i);
    }
    // Counts over the whole test so far, not since the last click. A captured entry adds at most
    // 1, even if it held the name twice.
    static size_t sent(std::string_view name) {
        size_t n = 0;
        for (const auto& e : engine::Console::captured()) {
            n += e.text.find(std::string(name) + " is not sent") != std::string::npos ? 1 : 0;
        }
        return n;
    }
    static std::string at(ActivityCardCell* c, const char* path) { return text(c->gameObject()->findChild(path)); }
    static bool on(ActivityCardCell* c, const char* path) { return c->gameObject()->findChild(path)->activeSelf(); }
};

TEST_F(CardAndVipWndsTest, EachCardShowsItsStateAndItsButtonAsksForWhatItMayDo) {
    // One card in each state: the month card taken with 20 days left, the super card ready, the
    // stamina card not owned.
    cards(2, 20, 1, 0, -1);
    auto* wnd = open<ActivityCardWnd>(ActivityCardWnd::NAME);
    ASSERT_TRUE(wnd);
    EXPECT_EQ(wnd->chargeIds(), (std::vector<int32_t>{201, 202, 203})) << "cards only, in file order";
    EXPECT_EQ(text(wnd, "tipLb"), "The day's meals give 60, 70 and 80 stamina.");
    EXPECT_FALSE(shown(wnd, "doubleNode"));
    ActivityCardCell* month = wnd->cell(0);
    ActivityCardCell* super = wnd->cell(1);
    ActivityCardCell* stamina = wnd->cell(2);
    ASSERT_TRUE(month && super && stamina);
    EXPECT_FLOAT_EQ(stamina->gameObject()->transform()->localPosition().x, 620.f);
    // Taken today.
    EXPECT_TRUE(on(month, "hadGet"));
    EXPECT_FALSE(on(month, "getBtn"));
    EXPECT_EQ(at(month, "tipLb"), "20 days left");
    EXPECT_EQ(at(month, "cardNode/effectLb"), "Extra gold every day for 30 days");
    // Ready to take.
    EXPECT_TRUE(on(super, "getBtn"));
    EXPECT_EQ(at(super, "getBtn/btnLb"), "Claim");
    EXPECT_TRUE(on(super, "getBtn/glowSp"));
    EXPECT_TRUE(on(super, "getBtn/tipSp"));
    EXPECT_EQ(at(super, "cardNode/tipNode/goldLb"), "980");
    // Not owned: the stamina card takes the super card's texts but its own daily text.
    EXPECT_EQ(at(stamina, "getBtn/btnLb"), "Buy");
    EXPECT_EQ(at(stamina, "tipLb"), "Buy the card to claim its reward every day.");
    EXPECT_EQ(at(stamina, "cardNode/dayRewardLb"), "50 stamina every day");
    EXPECT_EQ(at(stamina, "cardNode/effectLb"), "A daily reward that never expires");
    EXPECT_FALSE(on(stamina, "getBtn/glowSp"));

    // The super card is in state 1, so its button asks for the reward; for the unowned stamina
    // card the same button would read "Buy".
    click(super->gameObject()->findChild("getBtn"));
    EXPECT_EQ(sent("card_receive_gcard_c2s"), 1u);
    // A card taken today shows no button to ask again.
    EXPECT_FALSE(month->gameObject()->findChild("getBtn")->activeInHierarchy());
    EXPECT_EQ(sent("card_receive_mcard_c2s"), 0u);

    // The day's reward taken and a double period begun: only the super card changes its look.
    cards(2, 20, 2, 0, 3, true);
    EXPECT_TRUE(on(super, "hadGet"));
    EXPECT_EQ(at(super, "tipLb"), "Claim your reward every day.");
    EXPECT_FALSE(on(super, "getBtn/tipSp"));
    EXPECT_TRUE(shown(wnd, "doubleNode"));
    EXPECT_EQ(text(wnd, "doubleNode/leftLb"), "Double rewards: 3 days left");
    EXPECT_TRUE(on(month, "doubleNode"));
    // The card states are the same as in the update before, so only the change from 3 days to -1
    // can hide the line and the marks.
    cards(2, 20, 2, 0, -1, true);
    EXPECT_FALSE(shown(wnd, "doubleNode")) << "the period's end hides the line and the cards' marks";
    EXPECT_FALSE(on(month, "doubleNode"));
}

// The amount's row shows only above ten, and its icon shows the gold's tip while held.
TEST_F(CardAndVipWndsTest, TheVipExperienceRowShowsOnlyAboveTen) {
    Global::use<VIPManager>();
    auto* wnd = open<ActivitySendGoldWnd>(ActivitySendGoldWnd::NAME);
    ASSERT_TRUE(wnd);
    EXPECT_EQ(text(wnd, "titleLb"), "VIP Experience") << "the window names what it offers";
    EXPECT_EQ(text(wnd, "sendgold/tipLb"), "+10 VIP experience");
    EXPECT_FALSE(shown(wnd, "sendgold/price")) << "nothing waiting";
    // The values 11 and 10 lie on both sides of the limit. Shown and hidden alternate, so each
    // message has to change the row and a row left over from the step before would fail the check.
    for (auto [exp, row] : {std::pair{11, true}, std::pair{10, false}, std::pair{250, true}, std::pair{0, false}}) {
        receive(qz_net::vip_can_rec_exp_update_s2c(exp));
        EXPECT_EQ(shown(wnd, "sendgold/price"), row) << exp;
        if (row) {
            EXPECT_EQ(text(wnd, "sendgold/price/priceLb"), std::to_string(exp));
        }
    }
    // The amount's gold icon shows the gold's tip while a finger holds it.
    tables.feed(R"({"res_type_proto": {"4": {"des": "Gold"}}})");
    // An amount of 40 is above ten, so the row and its icon are visible again after the loop ended
    // on 0; a hidden icon could not take the finger.
    receive(qz_net::vip_can_rec_exp_update_s2c(40));
    ASSERT_TRUE(fingerDown(child(wnd, "sendgold/price/priceSp")));
    EXPECT_EQ(testing::openItemTipName(), "Gold");
    fingerUp();
    EXPECT_EQ(testing::openItemTipName(), std::nullopt);

    click(child(wnd, "sendgold/getBtn"));
    // Accepts either way of reaching the charge window: a logged request or a recorded opening.
    // The map's count is 0 or 1, and the sum must be 1, so exactly one of the two has to happen.
    EXPECT_EQ(sent("charge_recharge_wnd_c2s") + (openArgs.count("ChargeWnd") ? 1u : 0u), 1u)
        << "the button leads to the charge window whatever the amount";
}

} // namespace
} // namespace kt
