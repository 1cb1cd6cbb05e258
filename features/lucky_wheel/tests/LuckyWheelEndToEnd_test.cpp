// The lucky wheel against the loopback peer: the spun levels come with the world, the wheel's start
// button asks for a spin, the pointer turns onto the slot the peer names, the reward window shows
// its reward (the gold reaches the player), and its closing turns the cells over to the next wheel.
#include "defs/AttrKeyDefine.h"
#include "defs/ItemAttrKey.h"
#include "engine/ui/PlayerTap.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "features/items/BaseItem.h"
#include "features/items/ItemVo.h"
#include "features/lucky_wheel/TurnTableManager.h"
#include "features/lucky_wheel/TurnTableWnds.h"
#include "features/mainui/MainUIServices.h"
#include "features/player/MainCharManager.h"
#include "tools/peer/LuckyWheelAnswers.h"
#include "tools/peer/testing/ClientHarness.h"
#include "ui/grid/QVGridList.h"
#include "ui/tests/ShownParts.h"
#include "ui/windows/PopWindowManager.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace kt {
namespace {

// A peer wheel: item 4 with a count in the first slot, then five single items numbered up from
// firstItem + 1. wheelOf(50, 5000) gives 4 x 50, then 5001 to 5005 once each.
std::vector<qz_net::rw> wheelOf(int32_t goldFirst, int32_t firstItem) {
    std::vector<qz_net::rw> out{qz_net::rw(4, goldFirst)};
    for (int32_t i = 1; i < 6; ++i) {
        out.emplace_back(firstItem + i, 1);
    }
    return out;
}

// Runs the client against a peer whose wheels are set in SetUp. The peer decides the slot and pays
// the reward, while the client draws its cells from the fed table, so both must describe the same
// wheels.
class LuckyWheelEndToEndTest : public testing::ClientHarness {
protected:
    void SetUp() override {
        ClientHarness::SetUp();
        // The windows tapped here are the shipped ones, on their own layouts.
        useShippedContent();
        for (const char* name : {"ZhuanPanWnd", "ZhuanPanRewardPreWnd"}) {
            assets->fixtures[std::string("Prefabs/UI/ZhuanPan/") + name + ".prefab"] =
                kt::testing::contentDir() + "/Prefabs/UI/ZhuanPan/" + name + ".prefab";
        }
        // Mirrors the wheels given to the peer below; a change to one needs the same change to the
        // other, or the cells would show something else than what is paid.
        tables.feed(R"({"turntable_proto": {
            "5": {"rewards": [4, 5001, 5002, 5003, 5004, 5005], "rewardcounts": [50, 1, 1, 1, 1, 1]},
            "10": {"rewards": [4, 5011, 5012, 5013, 5014, 5015], "rewardcounts": [80, 1, 1, 1, 1, 1]}}})");
        wheel = std::make_unique<peer::LuckyWheelAnswers>(*peer, &world);
        wheel->with([](peer::PeerLuckyWheelWorld& w) {
            w.wheels[5] = wheelOf(50, 5000);
            w.wheels[10] = wheelOf(80, 5010);
            // Fixes the slot so the spin has a known end angle (-2520) and a known reward (item 4,
            // count 50 on wheel 5).
            w.nextSlot = 1;
        });
        // The role is changed under the world's mutex, as the peer shares this state.
        std::lock_guard lock(world.mu);
        // Level 12 reaches both wheels, 5 and 10, so two spins are open at the start.
        world.rolesOf("1001").front().level = 12;
    }
    void TearDown() override {
        ClientHarness::TearDown();
        // The answers object was built on the peer and the world, and is kept until the harness
        // has finished its own teardown.
        wheel.reset();
        PopWindowManager::dropInstance();
    }
    // Evaluates the predicate inside with(), so the wheel world is only touched there and just the
    // bool comes out.
    template <class Fn> bool peerSays(Fn fn) {
        bool ok = false;
        wheel->with([&](peer::PeerLuckyWheelWorld& w) { ok = fn(w); });
        return ok;
    }
    static int64_t gold() { return Global::use<MainCharManager>().getAttrValueInt64(AttrKeyDefine::ATTR_SELF_GOLD); }
    // Gives 0 for a missing cell, an empty cell, or an item without the attribute, so a comparison
    // fails plainly instead of crashing.
    static int32_t protoOf(BaseItem* cell) {
        return cell && cell->item() ? cell->item()->int32Or(ItemAttrKey::ITEM_ATTR_PROTO) : 0;
    }
    std::unique_ptr<peer::LuckyWheelAnswers> wheel;
};

TEST_F(LuckyWheelEndToEndTest, SpinTheWheelReceiveTheSlotsRewardAndTurnOverToTheNextLevel) {
    ASSERT_TRUE(bootToWorld()) << trace();
    TurnTableManager& mgr = Global::use<TurnTableManager>();
    ASSERT_EQ(TurnTableManager::lordLevel(), 12);
    auto& button = MainUIHooks::get();
    EXPECT_FALSE(button.turnTableIsAllFinish());
    EXPECT_EQ(button.turnTableLeftTimes(), 2) << "levels 5 and 10 are reached";
    const int64_t goldBefore = gold();

    Global::use<PopWindowManager>().open("ZhuanPanWnd", Args{});
    ASSERT_TRUE(runUntil([&] { return mgr.m_wnd && mgr.m_wnd->isInit(); })) << trace();
    TurnTableWnd& wnd = *mgr.m_wnd;
    ASSERT_EQ(wnd.cells().size(), 6u);
    // Cell 1 is watched throughout because its item differs between the wheels (5001, then 5011);
    // cell 0 holds item 4 on both.
    EXPECT_EQ(protoOf(wnd.cells()[1].get()), 5001);

    // Set before the tap so that the opening at the end of the spin cannot be missed.
    watchOpens("BoxSuccessWnd");
    engine::GameObject* start = wnd.gameObject()->findChild("content/row/rowsp");
    ASSERT_NE(start, nullptr);
    ASSERT_TRUE(tap(start));
    ASSERT_TRUE(runUntil([&] { return wnd.isPlaying(); })) << trace();
    // The level changes with the reply although the pointer has only just started; the cells
    // follow much later.
    EXPECT_EQ(mgr.getCurrentLevel(), 10) << "the wheel moves on at the reply";
    // The limit must exceed the 6 s spin plus the 0.5 s pause, 6500 ms in all.
    ASSERT_TRUE(runUntil([&] { return !opensOf("BoxSuccessWnd").empty(); }, 8000)) << trace();
    EXPECT_EQ(wnd.gameObject()->findChild("content/row")->transform()->localEulerAngles().z, -2520.0f)
        << "slot 1 after seven whole turns";
    {
        const Args& shown = opensOf("BoxSuccessWnd").front();
        ASSERT_EQ(shown.size(), 3u);
        // The first argument is the reward type, 10 for the wheel, and the second is the list from
        // the peer's reply.
        EXPECT_EQ(std::any_cast<int32_t>(shown[0]), 10);
        const auto& rewards = std::any_cast<const std::vector<qz_net::rw>&>(shown[1]);
        ASSERT_EQ(rewards.size(), 1u);
        EXPECT_EQ(rewards[0].protoid, 4);
        EXPECT_EQ(rewards[0].count, 50);
    }
    // Waited for separately, since the player's gold is a different value from the rewards handed
    // to the window.
    ASSERT_TRUE(runUntil([&] { return gold() == goldBefore + 50; })) << "the slot's gold reached the player";
    // One request and one spun level show that the single tap did not lead to a second spin.
    EXPECT_TRUE(peerSays([](auto& w) { return w.spun == std::vector<int32_t>{5} && w.requests.size() == 1; }));
    EXPECT_EQ(button.turnTableLeftTimes(), 1);
    EXPECT_EQ(protoOf(wnd.cells()[1].get()), 5001) << "the spun wheel stays until the reward window closes";

    // The recorded open can come before the window itself exists, and hide needs the window to be
    // there.
    ASSERT_TRUE(runUntil([&] { return Global::use<PopWindowManager>().getWndByname("BoxSuccessWnd") != nullptr; }))
        << trace();
    Global::use<PopWindowManager>().hide("BoxSuccessWnd", Args{});
    // Both conditions are needed: cell 1 swaps in its own callback, while the turning flag is
    // cleared by cell 0.
    ASSERT_TRUE(runUntil([&] { return protoOf(wnd.cells()[1].get()) == 5011 && wnd.getIsCanAction(); })) << trace();
}

// The wheel's preview button opens the preview, whose every level shows its title and its six
// rewards whole inside the row the list gives it, which lies inside the list's view; the rewards of
// the row in view take a finger there.
TEST_F(LuckyWheelEndToEndTest, ThePreviewShowsEveryLevelsTitleAndSixRewardsInsideTheView) {
    ASSERT_TRUE(bootToWorld()) << trace();
    TurnTableManager& mgr = Global::use<TurnTableManager>();
    Global::use<PopWindowManager>().open("ZhuanPanWnd", Args{});
    ASSERT_TRUE(runUntil([&] { return mgr.m_wnd && mgr.m_wnd->isInit(); })) << trace();
    ASSERT_TRUE(tap(mgr.m_wnd->gameObject()->findChild("preBtn")));
    ASSERT_TRUE(runUntil([&] {
        // Waits for the row of level 10, the last of the two, so that the whole list is laid out
        // before it is measured.
        return mgr.m_prewnd && mgr.m_prewnd->grid() && mgr.m_prewnd->grid()->GetCellById(GridDataId(int64_t{10}));
    })) << trace();
    const QVGridList& levels = *mgr.m_prewnd->grid();
    // The helper returns the names of rows reaching past their places, so an empty list is the
    // pass, and a failure prints the offenders.
    EXPECT_EQ(testing::rowsPastTheirPlaces(levels), std::vector<std::string>{});
    auto* first = dynamic_cast<TurnTablePreCell*>(levels.GetCellById(GridDataId(int64_t{5})));
    ASSERT_TRUE(first);
    ASSERT_EQ(first->cells().size(), 6u);
    for (const auto& cell : first->cells()) {
        ASSERT_TRUE(cell && cell->m_iconGo);
        // Aims at the icon as a finger would; lands is false when something else takes the touch,
        // and the message then names it.
        const engine::ui::PlayerTap::Aim aim = engine::ui::PlayerTap::aim(cell->m_iconGo.get());
        EXPECT_TRUE(aim.lands) << engine::ui::PlayerTap::pathOf(cell->m_iconGo.get()) << " lies under "
                               << engine::ui::PlayerTap::pathOf(aim.hit);
    }
}

} // namespace
} // namespace kt
