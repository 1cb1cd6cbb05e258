// The main screen's button of the accumulated gold spending, in the client as the launcher composes
// it against the loopback peer: it shows while the activity runs, its dot while a grade waits to be
// claimed, and it goes when the server ends the activity.
#include "features/activity/ActivityManager.h"
#include "features/mainui/MainUIWnd.h"
#include "features/mainui/UICenterManager.h"
#include "features/mainui/tests/MainUITestSupport.h"
#include "protocol/acc_charge_activity.h"
#include "tools/peer/ActivityGiftAnswers.h"
#include "tools/peer/testing/ClientHarness.h"

#include <gtest/gtest.h>

namespace kt {
namespace {

// Sets a running activity with 300 gold spent against grades at 200 and 800, so grade 1 is reached
// and unclaimed while grade 2 is still out of reach.
class SpendingButtonEndToEndTest : public testing::ClientHarness {
protected:
    void SetUp() override {
        ClientHarness::SetUp();
        testing::loadMainScreenLayouts(*assets);
        // The client's own table carries the same thresholds as the peer's world below, so both
        // sides judge the grades alike.
        tables.feed(R"({"acccost_proto": {"1": {"accgold": 200}, "2": {"accgold": 800}}})");
        gifts = std::make_unique<peer::ActivityGiftAnswers>(*peer, &world);
        gifts->with([](peer::PeerGiftWorld& w) {
            w.accCostTag = 1;
            w.accCostLeftSec = 3600;
            w.accCostGold = 300;
            w.accCostGrades = {{1, {200, {}}}, {2, {800, {}}}};
        });
        announcePushConnection();
    }
    // The harness shuts down first, so the answers object is still alive during that shutdown.
    void TearDown() override {
        ClientHarness::TearDown();
        gifts.reset();
    }
    // Null until the manager and its main window both exist, which lets the boot wait below poll
    // it from the start.
    MainUIWnd* screen() {
        return Global::get<UICenterManager>() ? Global::get<UICenterManager>()->getMainWnd() : nullptr;
    }
    // A missing button counts as not shown, so the last step passes whether the button is hidden
    // or gone.
    bool buttonShown() {
        engine::GameObject* b = screen() ? screen()->button(HudNode::CityEvent, "feedbackBtn") : nullptr;
        return b && b->activeSelf();
    }
    bool dotShown() {
        engine::GameObject* d = screen() ? screen()->tipOf(HudNode::CityEvent, "feedbackBtn") : nullptr;
        return d && d->activeSelf();
    }

    std::unique_ptr<peer::ActivityGiftAnswers> gifts;
};

TEST_F(SpendingButtonEndToEndTest, TheButtonShowsWhileTheActivityRunsWithItsDotWhileAGradeWaits) {
    ASSERT_TRUE(bootToCity({}, [this] { return screen() != nullptr; })) << trace();
    ASSERT_TRUE(Global::use<ActivityManager>().getIsInAccCostAct());
    ASSERT_TRUE(runUntil([this] { return buttonShown(); })) << trace();
    EXPECT_TRUE(dotShown()) << "grade 1 waits";

    // The updates travel over the push connection, so the client must be on it before the first
    // one is sent.
    ASSERT_TRUE(runUntil([this] { return peer->hasTcpClient(); })) << "no push connection";
    struct Step {
        uint8_t tag;
        std::vector<uint8_t> taken;
        bool button;
        bool dot;
    };
    // Taking grade 1 leaves only grade 2, and 300 is below 800, so the dot goes while the button
    // stays. Tag 0 then ends the activity and the button goes too.
    for (const Step& s : {Step{1, {1}, true, false}, Step{0, {1}, false, false}}) {
        SCOPED_TRACE(static_cast<int>(s.tag));
        qz_net::acc_consume_gold_update_s2c up;
        up.act_tag = s.tag;
        up.left_sec = s.tag ? 3000 : 0;
        up.acc_consume_gold = 300;
        up.reced_grade_list = s.taken;
        ASSERT_TRUE(peer->push(up));
        // The dot is compared only when the button should show; once the button is meant to be
        // gone, its dot no longer matters.
        EXPECT_TRUE(runUntil([&] { return buttonShown() == s.button && (!s.button || dotShown() == s.dot); }))
            << "button " << buttonShown() << " dot " << dotShown();
    }
    EXPECT_EQ(logText().find("unanswered: tip key FeedBackTip"), std::string::npos);
}

} // namespace
} // namespace kt
