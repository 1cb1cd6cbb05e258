// The monthly sign-in against the loopback peer: the month's state comes with the world, the
// calendar's today signs the day and the reward window shows what the peer gave (the gold reaches
// the player), then the box that the signed days opened is taken from its dialog.
#include "defs/AttrKeyDefine.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UILabel.h"
#include "features/activity/ActivityServices.h"
#include "features/player/MainCharManager.h"
#include "features/sign_in/ActivitySignWnd.h"
#include "features/sign_in/SignCells.h"
#include "features/sign_in/SignManager.h"
#include "features/sign_in/SignWnds.h"
#include "tools/peer/SignInAnswers.h"
#include "tools/peer/testing/ClientHarness.h"
#include "ui/grid/QVGridList.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/windows/PopWindowManager.h"

#include <chrono>
#include <gtest/gtest.h>

namespace kt {
namespace {

class SignInEndToEndTest : public testing::ClientHarness {
protected:
    void SetUp() override {
        ClientHarness::SetUp();
        // The windows tapped here are the shipped ones, on their own layouts.
        useShippedContent();
        for (const char* name : {"SignWnd", "RepairSignWnd", "SignAccWnd"}) {
            assets->fixtures[std::string("Prefabs/UI/Sign/") + name + ".prefab"] =
                kt::testing::contentDir() + "/Prefabs/UI/Sign/" + name + ".prefab";
        }
        assets->fixtures["Prefabs/UI/Activity/ActivitySignWnd.prefab"] =
            kt::testing::contentPath("Prefabs/UI/Activity/ActivitySignWnd.prefab");
        std::string days;
        for (int d = 1; d <= 31; ++d) {
            days +=
                (d > 1 ? "," : "") + ("\"" + std::to_string(d) + "\": {\"rewards\": [[4, 10]], \"remedy_cost\": 5}");
        }
        tables.feed(R"({"sign_in_proto": {)" + days + R"(},
            "sign_in_acc_proto": {
              "3": {"rewards": [[4, 20]], "order": 1, "des": "Three", "unopenpath": "c", "openpath": "o"},
              "7": {"rewards": [[4, 40]], "order": 2, "des": "Seven", "unopenpath": "c", "openpath": "o"}}})");
        signIn = std::make_unique<peer::SignInAnswers>(*peer, &world);
    }
    void TearDown() override {
        ClientHarness::TearDown();
        signIn.reset();
        PopWindowManager::dropInstance();
    }
    template <class Fn> bool peerSays(Fn fn) {
        bool ok = false;
        signIn->with([&](peer::PeerSignInWorld& w) { ok = fn(w); });
        return ok;
    }
    static int64_t gold() { return Global::use<MainCharManager>().getAttrValueInt64(AttrKeyDefine::ATTR_SELF_GOLD); }
    std::unique_ptr<peer::SignInAnswers> signIn;
};

TEST_F(SignInEndToEndTest, SignTodayFromTheCalendarThenTakeTheBoxItOpened) {
    // Today by the clock the peer's server time comes from (UTC), and two other days signed already.
    const auto ymd =
        std::chrono::year_month_day(std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now()));
    const auto today = static_cast<int32_t>(static_cast<unsigned>(ymd.day()));
    const std::vector<int32_t> before = today <= 2 ? std::vector<int32_t>{3, 4} : std::vector<int32_t>{1, 2};
    signIn->with([&](peer::PeerSignInWorld& w) {
        w.today = today;
        w.signedDays = before;
        w.boxes[3] = {3, {qz_net::rw(4, 20)}};
        w.boxes[7] = {7, {qz_net::rw(4, 40)}};
    });
    ASSERT_TRUE(bootToWorld()) << trace();
    ASSERT_EQ(signToday(), today);
    SignManager& mgr = Global::use<SignManager>();
    ASSERT_TRUE(runUntil([&] { return mgr.getAccSignNum() == 2; })) << trace();
    EXPECT_TRUE(ActivityHooks::get().signTipVisible()) << "today is not signed";
    const int64_t goldBefore = gold();

    Global::use<PopWindowManager>().open("SignWnd", Args{});
    ASSERT_TRUE(runUntil([&] { return mgr.m_signwnd && mgr.m_signwnd->isFilled(); })) << trace();
    SignWnd& wnd = *mgr.m_signwnd;
    ASSERT_TRUE(runUntil([&] { return wnd.grid()->GetCellById(GridDataId(int64_t{today})) != nullptr; }));
    auto* cell = dynamic_cast<SignCell*>(wnd.grid()->GetCellById(GridDataId(int64_t{today})));
    ASSERT_TRUE(cell);
    EXPECT_NE(cell->fxKey(), 0) << "today waits to be signed";

    watchOpens("BoxSuccessWnd");
    tap(cell->gameObject()->findChild("bgsp"));
    ASSERT_TRUE(runUntil([&] { return !opensOf("BoxSuccessWnd").empty(); })) << trace();
    EXPECT_TRUE(mgr.getIsSignByDay(today));
    EXPECT_EQ(cell->fxKey(), 0);
    {
        const Args& shown = opensOf("BoxSuccessWnd").front();
        ASSERT_EQ(shown.size(), 3u);
        EXPECT_EQ(std::any_cast<int32_t>(shown[0]), 8);
        const auto& rewards = std::any_cast<const std::vector<qz_net::rw>&>(shown[1]);
        ASSERT_EQ(rewards.size(), 1u);
        EXPECT_EQ(rewards[0].protoid, 4);
    }
    ASSERT_TRUE(runUntil([&] { return gold() == goldBefore + 10; })) << "the day's gold reached the player";
    EXPECT_TRUE(peerSays([&](auto& w) { return w.signs == std::vector<int32_t>{today} && w.signedDays.size() == 3; }));
    Global::use<PopWindowManager>().hide("BoxSuccessWnd", Args{});

    // Three signed days open the first box; its dialog takes it.
    ASSERT_GE(wnd.boxes().size(), 1u);
    SignAccCell& box = *wnd.boxes()[0];
    EXPECT_EQ(box.getData(), 3);
    EXPECT_NE(box.m_glow.key(), 0);
    tap(box.gameObject());
    ASSERT_TRUE(runUntil([&] { return bool(mgr.m_accrewardwnd); })) << trace();
    engine::GameObject* take = mgr.m_accrewardwnd->gameObject()->findChild("bode/getBtn");
    ASSERT_NE(take, nullptr);
    ASSERT_TRUE(take->activeSelf());
    tap(take);
    ASSERT_TRUE(runUntil([&] { return !mgr.m_accrewardwnd && opensOf("BoxSuccessWnd").size() >= 2; })) << trace();
    EXPECT_EQ(mgr.getAccReceiveRewardType(3), SignDefine::SignAccRewardType::HADGET);
    EXPECT_EQ(box.m_glow.key(), 0);
    ASSERT_TRUE(runUntil([&] { return gold() == goldBefore + 30; }));
    EXPECT_TRUE(peerSays([](auto& w) { return w.takenBoxes == std::vector<int32_t>{3}; }));
    EXPECT_FALSE(ActivityHooks::get().signTipVisible()) << "today signed and nothing else to take";

    // Today again: the day dialog, and no second sign.
    tap(cell->gameObject()->findChild("bgsp"));
    ASSERT_TRUE(runUntil([&] { return bool(mgr.m_signrepairwnd); })) << trace();
    EXPECT_EQ(mgr.m_signrepairwnd->m_repairday, today);
    EXPECT_TRUE(peerSays([](auto& w) { return w.signs.size() == 1; }));

    // The hub's sign-in window, opened by its name, shows the same month.
    Global::use<PopWindowManager>().open("ActivitySignWnd", Args{});
    ASSERT_TRUE(runUntil([&] { return openActivitySignWnd() != nullptr; })) << trace();
    ActivitySignWnd& hub = *openActivitySignWnd();
    ASSERT_TRUE(runUntil([&] { return hub.grid()->GetCellById(GridDataId(int64_t{today})) != nullptr; }));
    auto* hubToday = dynamic_cast<SignCell*>(hub.grid()->GetCellById(GridDataId(int64_t{today})));
    ASSERT_TRUE(hubToday);
    EXPECT_EQ(hubToday->fxKey(), 0) << "today is signed there too";
    ASSERT_GE(hub.boxes().size(), 1u);
    EXPECT_EQ(hub.boxes()[0]->getData(), 3);
    EXPECT_EQ(hub.boxes()[0]->m_glow.key(), 0);
}

// The hub's sign-in window open on its own (the calendar window closed): each change the server
// sends reaches it through the activity hub. Today signed from its calendar, the box that opened
// taken from its dialog, and the month's state sent again.
TEST_F(SignInEndToEndTest, TheHubsSignInWindowHearsEachChangeThroughTheHub) {
    const auto ymd =
        std::chrono::year_month_day(std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now()));
    const auto today = static_cast<int32_t>(static_cast<unsigned>(ymd.day()));
    signIn->with([&](peer::PeerSignInWorld& w) {
        w.today = today;
        w.signedDays = today <= 2 ? std::vector<int32_t>{3, 4} : std::vector<int32_t>{1, 2};
        w.boxes[3] = {3, {qz_net::rw(4, 20)}};
        w.boxes[7] = {7, {qz_net::rw(4, 40)}};
    });
    announcePushConnection();
    ASSERT_TRUE(bootToWorld()) << trace();
    SignManager& mgr = Global::use<SignManager>();
    ASSERT_TRUE(runUntil([&] { return mgr.getAccSignNum() == 2; })) << trace();
    auto days = [](int32_t n) { return UIUtils::lanStr("SIGN_LANGUAGE_DAY_STR", {std::to_string(n)}); };
    auto label = [](ActivitySignWnd& w, const char* path) {
        auto* lb = widget::labelAt(w.gameObject(), path);
        return lb ? lb->text() : std::string("<none>");
    };
    auto todayCell = [today](ActivitySignWnd& w) {
        return dynamic_cast<SignCell*>(w.grid()->GetCellById(GridDataId(int64_t{today})));
    };

    Global::use<PopWindowManager>().open("ActivitySignWnd", Args{});
    ASSERT_TRUE(runUntil([&] { return openActivitySignWnd() && todayCell(*openActivitySignWnd()); })) << trace();
    ActivitySignWnd& hub = *openActivitySignWnd();
    ASSERT_FALSE(mgr.m_signwnd) << "only the hub's window is open";
    EXPECT_EQ(label(hub, "signLb"), days(2));
    EXPECT_NE(todayCell(hub)->fxKey(), 0) << "today waits to be signed";
    ASSERT_GE(hub.boxes().size(), 1u);
    SignAccCell& box = *hub.boxes()[0];
    EXPECT_EQ(box.getData(), 3);
    EXPECT_EQ(box.m_glow.key(), 0) << "two days open no box";

    // A sign: the day, the count and the box that three days open.
    tap(todayCell(hub)->gameObject()->findChild("bgsp"));
    ASSERT_TRUE(runUntil([&] { return mgr.getIsSignByDay(today); })) << trace();
    EXPECT_EQ(todayCell(hub)->fxKey(), 0);
    EXPECT_EQ(label(hub, "signLb"), days(3));
    EXPECT_NE(box.m_glow.key(), 0) << "three days open the first box";
    Global::use<PopWindowManager>().hide("BoxSuccessWnd", Args{});

    // The box taken from its dialog closes on the hub's window too.
    tap(box.gameObject());
    ASSERT_TRUE(runUntil([&] { return bool(mgr.m_accrewardwnd); })) << trace();
    engine::GameObject* take = mgr.m_accrewardwnd->gameObject()->findChild("bode/getBtn");
    ASSERT_TRUE(take && take->activeSelf());
    tap(take);
    ASSERT_TRUE(runUntil([&] { return mgr.getAccReceiveRewardType(3) == SignDefine::SignAccRewardType::HADGET; }))
        << trace();
    EXPECT_EQ(box.m_glow.key(), 0);

    // The month's state sent again, with nothing signed and nothing taken: the window is laid out
    // again from it.
    ASSERT_TRUE(runUntil([this] { return peer->hasTcpClient(); })) << "no push connection";
    ASSERT_TRUE(peer->push(qz_net::sign_in_update_s2c()));
    ASSERT_TRUE(runUntil([&] { return mgr.getAccSignNum() == 0 && label(hub, "signLb") == days(0); })) << trace();
    ASSERT_TRUE(runUntil([&] { return todayCell(hub) && todayCell(hub)->fxKey() != 0; }))
        << "today waits to be signed again";
    EXPECT_EQ(openActivitySignWnd(), &hub);
}

} // namespace
} // namespace kt
