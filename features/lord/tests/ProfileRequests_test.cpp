// What tapping an icon or a frame sends, against the loopback peer: nothing for the icon worn, a
// change for an owned icon, a purchase only after the dialog's OK (and the bought icon is not worn
// by it), a change for a frame owned even when it is worn, and only a tip for a frame not owned.
#include "features/lord/tests/LordTestSupport.h"
#include "tools/peer/testing/ClientHarness.h"

#include "engine/ui/UIEventListener.h"
#include "features/lord/BuyIconWnd.h"
#include "features/lord/ChangeRoleWnds.h"
#include "protocol/frame_function_ctrl.h"
#include "protocol/profile_icon.h"
#include "tools/peer/LordAnswers.h"
#include "ui/grid/QVGridList.h"
#include "ui/windows/DialogManager.h"

#include <gtest/gtest.h>

namespace kt {
namespace {

using A = AttrKeyDefine;

// Runs icon and frame taps over a real request round trip: the peer session carries the messages,
// and LordAnswers plays the server and keeps the ids of the requests it answered. The tests
// compare that list to tell a request from a purely local reaction.
class ProfileRequestsTest : public testing::LordTest {
protected:
    // The order matters. LordAnswers is built on the session's peer, so startPeer comes first, and
    // the peer's world is filled before initMessages is asked for the state to hand to the client.
    void SetUp() override {
        LordTest::SetUp();
        tables.feed(R"({"icon_proto": {"1": {"is_charge": 0, "gender": 2}, "2": {"is_charge": 0, "gender": 2},
                                       "7": {"is_charge": 1, "gender": 2, "price": 50}},
                        "frame_proto": {"1": {"path": "f1"}, "2": {"path": "f2", "des": "Win a league war"}}})");
        session.wire(scheduler->gameObject());
        ASSERT_TRUE(session.startPeer());
        answers = std::make_unique<peer::LordAnswers>(*session.peer);
        // Icon 7 costs 50 and is not yet bought. Frame 1 is owned and frame 2 is not, which gives
        // the frame test one cell of each kind.
        answers->with([](peer::PeerLordWorld& w) {
            w.iconPrices = {{7, 50}};
            w.frames = {1};
        });
        // The opening messages go straight to the dispatcher, so the managers hold their state
        // before a window opens, with no wait on the network.
        for (const auto& m : answers->initMessages()) {
            QZNetLib::NetMsgDispatch::Instance()->DispatchEvnet(*m);
        }
        // The lord starts out wearing icon 1 and frame 1, the baseline for the taps on something
        // already worn.
        setAttrs({qz_net::kvobject(A::ATTR_ICON, qz_net::KvValue(int32_t{1})),
                  qz_net::kvobject(A::ATTR_ICON_FRAME, qz_net::KvValue(int32_t{1}))});
    }
    void TearDown() override {
        session.tearDown();
        LordTest::TearDown();
    }
    bool runRealTime(const std::function<bool()>& pred) {
        return testing::PeerSession::runRealTime([this](double ms) { frame(ms); }, pred);
    }
    // Copies the list out inside the callback, so a test compares a snapshot and not the peer's
    // own vector.
    std::vector<uint32_t> answered() {
        std::vector<uint32_t> out;
        answers->with([&](peer::PeerLordWorld& w) { out = w.answered; });
        return out;
    }
    // Runs until no request is in flight and none is queued. An assertion that nothing was sent
    // means little before this, since a request could still be on its way.
    void settle() {
        runRealTime([] {
            return !Global::get<HttpClientManager>()->inFlight() && Global::get<HttpClientManager>()->queue().empty();
        });
    }

    testing::PeerSession session;
    std::unique_ptr<peer::LordAnswers> answers;
};

TEST_F(ProfileRequestsTest, IconTapsWearBuyOrDoNothing) {
    auto& icons = Global::use<BuyIconManager>();
    auto* shop = dynamic_cast<BuyIconWnd*>(openWnd("BuyIconWnd"));
    ASSERT_TRUE(shop);
    // The picture a player taps on the shop's cell of an icon.
    const auto picture = [shop](int32_t icon) -> engine::GameObject* {
        // Cells are matched by icon id and not by position, so the test does not depend on the
        // shop's order.
        for (const auto& cell : shop->m_iconcells) {
            if (cell && cell->getIconId() == icon) {
                return cell->gameObject()->findChildExact("iconbgsp/iconSp");
            }
        }
        ADD_FAILURE() << "the shop shows no icon " << icon;
        return nullptr;
    };
    click(picture(1)); // worn
    settle();
    EXPECT_TRUE(answered().empty());
    click(picture(2)); // free
    // The worn icon changes to 2 after the peer's answer, so waiting on the attribute covers the
    // whole round trip. The list then holds one entry, which also confirms that the first tap sent
    // nothing.
    ASSERT_TRUE(runRealTime([&] { return Global::use<MainCharManager>().getAttrValueInt32(A::ATTR_ICON) == 2; }));
    EXPECT_EQ(answered(), std::vector<uint32_t>{qz_net::icon_change_c2s::MSG_ID});

    click(picture(7)); // paid, not bought: the dialog first
    // The dialog may take some frames to appear; ten is the limit before the assertion below
    // fails.
    for (int i = 0; i < 10 && !Global::use<DialogManager>().commonDialog(); ++i) {
        frame();
    }
    ASSERT_TRUE(Global::use<DialogManager>().commonDialog());
    // With the dialog still open, the count stays at the one earlier icon change: the tap alone
    // buys nothing.
    settle();
    EXPECT_EQ(answered().size(), 1u);
    engine::GameObject* ok = Global::use<DialogManager>().commonDialog()->gameObject()->findChild("bgsp/Bottom/BtnOk");
    ASSERT_TRUE(ok);
    ASSERT_TRUE(tap(ok));
    ASSERT_TRUE(runRealTime([&] { return icons.getIconIsBought(7); }));
    EXPECT_EQ(answered().back(), qz_net::icon_buy_c2s::MSG_ID);
    // Buying and wearing are separate requests, so icon 2 stays on after icon 7 is bought.
    EXPECT_EQ(Global::use<MainCharManager>().getAttrValueInt32(A::ATTR_ICON), 2);
    EXPECT_TRUE(icons.getIconIsHave(7));
}

TEST_F(ProfileRequestsTest, FrameTapsSendForOwnedFramesOnly) {
    auto* wnd = dynamic_cast<ChangeRoleFrameWnd*>(openWnd("ChooseRoleFrameWnd"));
    ASSERT_TRUE(wnd);
    auto* worn = dynamic_cast<ChangeRoleFrameCell*>(wnd->m_list.grid()->GetCellById(GridDataId(int64_t{1})));
    auto* locked = dynamic_cast<ChangeRoleFrameCell*>(wnd->m_list.grid()->GetCellById(GridDataId(int64_t{2})));
    ASSERT_TRUE(worn && locked);
    EXPECT_EQ(text(locked->gameObject(), "desLb"), "Win a league war");
    ASSERT_TRUE(tap(locked->gameObject()->findChild("iconbgsp")));
    // The tip is checked right after the tap, with no frames run for an answer, so the refusal has
    // to come from the client itself.
    EXPECT_EQ(Global::use<FlyWordManager>().m_tipsList.back(), "You do not own this frame.");
    ASSERT_TRUE(tap(worn->gameObject()->findChild("iconbgsp")));
    ASSERT_TRUE(runRealTime([&] { return Global::use<FlyWordManager>().m_tipsList.back() == "Frame changed"; }));
    // One entry for two taps: the worn frame sent its update and the locked one added nothing.
    EXPECT_EQ(answered(), std::vector<uint32_t>{qz_net::frame_update_c2s::MSG_ID});
}

} // namespace
} // namespace kt
